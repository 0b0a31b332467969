#pragma once
// Debug panels that show widgets and device input without touching the account:
//   TestItemLayer           steps through the item table and shows each item at once in every
//                           item widget and in the two item detail layers ("上一个", "下一个",
//                           "自动" every 0.5 s until "停止", or a row chosen in the picker); the
//                           count is the typed quantity, or a random one from 1 to 999999
//   TestItemTimeOverLayer   opens the expired-items dialog with a fixed list
//   TestAccelerometerLayer  the accelerometer's readings, their running range, and whether a
//                           shake strong enough both ways on one axis has been seen; the desktop
//                           has no accelerometer, which the panel says on screen

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

class BagItemCell;
class ItemMiddleNode;
class ItemNode;
class ItemSmallNode;
class SignItemNode;

class TestItemLayer : public TestLayerBase,
                      public ItemPickerDidChangeValue,
                      public ItemDetailDidClicked,
                      public ItemDetailLayerDidClickedClose,
                      public ItemDetailDidClickedClose {
 public:
  static constexpr const char* kViewName = "test.bag.TestItemLayer";
  static constexpr double kAutoSeconds = 0.5;
  static constexpr int kAutoTag = 0x7e57;

  explicit TestItemLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestItemLayer"; }
  void init() override;

  // The row at a position: positions wrap at both ends of the table.
  static std::size_t rowIndexOf(std::int64_t position, std::size_t rows);
  void reloadData();
  void previousOnClicked();
  void nextOnClicked();
  void autoOnClicked();
  void stopOnClicked();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;
  void itemDetailDidClicked(ItemDetailLayer& popup, ItemDetailAction action) override;
  void itemDetailDidClickedClose(ItemDetailLayer& popup) override;
  void itemDetailDidClickedClose(SignCellInfoLayer& card) override;

  std::int64_t getPosition() const { return position_; }
  const Value& getItemShown() const { return shown_; }
  bool isAutoStepping() const { return auto_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestInputNode>& getCountInput() const { return count_; }
  const std::shared_ptr<ItemDetailLayer>& getDetail() const { return detail_; }
  const std::shared_ptr<SignCellInfoLayer>& getCard() const { return card_; }

 private:
  void stepAndShow(int by);
  void scheduleAuto();

  Value rows_ = Value::list();
  std::int64_t position_ = 1;
  Value shown_;
  bool auto_ = false;
  std::shared_ptr<ItemNode> itemNode_;
  std::shared_ptr<ItemMiddleNode> middleNode_;
  std::shared_ptr<ItemSmallNode> smallNode_;
  std::shared_ptr<BagItemCell> bagCell_;
  std::shared_ptr<SignItemNode> signNode_;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestInputNode> count_;
  std::shared_ptr<eng::Node> lower_;
  std::shared_ptr<ItemDetailLayer> detail_;
  std::shared_ptr<SignCellInfoLayer> card_;
};

class TestItemTimeOverLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.bag.TestItemTimeOverLayer";
  explicit TestItemTimeOverLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestItemTimeOverLayer"; }
  void init() override;
  static Value expiredItems();
  void showOnClicked();
};

class TestAccelerometerLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.bag.TestAccelerometerLayer";
  static constexpr const char* kCondition =
      "满足 (minX < -3 and maxX >= 3) or (minY < -3 and maxY >= 3) or (minZ < -3 and maxZ >= 3) 条件";
  static constexpr const char* kNoSensor = "本机没有加速度传感器（桌面版），读不到读数";

  explicit TestAccelerometerLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAccelerometerLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // One reading (while listening).
  void onAcceleration(double x, double y, double z, double timestamp);
  bool isListening() const { return listening_; }
  // Whether the device reports an accelerometer (the phones do; the desktop does not).
  static bool hasSensor();
  std::string sampleText() const;
  std::string rangeText() const;
  std::string conditionText() const;

 private:
  std::array<double, 3> min_{0, 0, 0};
  std::array<double, 3> max_{0, 0, 0};
  bool listening_ = false;
  std::shared_ptr<eng::Label> sample_;
  std::shared_ptr<eng::Label> range_;
  std::shared_ptr<eng::Label> condition_;
};

}  // namespace mj
