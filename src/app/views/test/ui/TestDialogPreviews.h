#pragma once
// Previews of the game's dialogs and messages, without the situations that bring them up
// (TestLayerBase panels):
//   TestAlertLayer         steps round every row of the alert table as the standard message
//                          dialog, by hand, by picker or automatically every 0.5 s; the dialog
//                          shows the row as the table holds it (no placeholder filled) and stays
//                          whatever button is tapped, until the browser replaces it
//   TestAddressLayer       the province, city and district picker; its cancel closes the panel
//   TestToastLayer         numbered toasts, the server's marquee lines, and the stored switch of
//                          the debug toasts of server result codes
//   TestReliefEffectLayer  the bean relief dialog with a made-up offer (its gift boxes still
//                          claim the relief that is really due)

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NormalAlertLayer.h"
#include "app/views/public/area/AreaSelectNode.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace eng {
class Label;
class LayerColor;
}  // namespace eng

namespace mj {

class TestAlertLayer : public TestLayerBase,
                       public ItemPickerDidChangeValue,
                       public AlertDidClickedLeft,
                       public AlertDidClickedRight,
                       public AlertDidClickedClose {
 public:
  static constexpr const char* kViewName = "test.ui.TestAlertLayer";
  static constexpr const char* kSheet = "texture/bag.plist";
  static constexpr float kToolbarHeight = 80.0f;
  static constexpr double kAutoSeconds = 0.5;
  static constexpr int kAutoTag = 0x7e57a1;

  explicit TestAlertLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAlertLayer"; }
  void init() override;

  // The rows of the alert table in table order, each as the table holds it now.
  static Value alertRows();
  // The row shown: position ((index - 1) mod count) + 1, wrapping both ways.
  Value shownRow() const;
  void previousOnClicked();
  void nextOnClicked();
  void autoOnClicked();
  void stopOnClicked();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  void alertDidClickedLeft(AlertLayerBase&, RZButton&) override {}
  void alertDidClickedRight(AlertLayerBase&, RZButton&) override {}
  void alertDidClickedClose(AlertLayerBase&) override {}

  std::int64_t getIndex() const { return index_; }
  bool getAuto() const { return auto_; }
  const Value& getRows() const { return rows_; }
  const std::shared_ptr<NormalAlertLayer>& getPreview() const { return preview_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<eng::LayerColor>& getToolbar() const { return toolbar_; }

 private:
  void showRow();
  void scheduleStep();

  Value rows_ = Value::list();
  std::int64_t index_ = 1;
  bool auto_ = false;
  std::shared_ptr<NormalAlertLayer> preview_;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<eng::LayerColor> toolbar_;
};

class TestAddressLayer : public TestLayerBase, public AreaSelectClose {
 public:
  static constexpr const char* kViewName = "test.ui.TestAddressLayer";
  explicit TestAddressLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAddressLayer"; }
  void init() override;
  void closeOnClicked(AreaSelectNode& picker, const std::vector<std::string>& names) override;
  const std::shared_ptr<AreaSelectNode>& getAreaPicker() const { return picker_; }

 private:
  std::shared_ptr<AreaSelectNode> picker_;
};

class TestToastLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestToastLayer";
  static constexpr const char* kToastText = "角解体罗曼蒂克回归顶起回归顶起回归顶起 ";
  explicit TestToastLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestToastLayer"; }
  void init() override;

  void toastOnClicked();
  void marqueeOnClicked();
  void debugToastOnClicked();
  int getCounter() const { return counter_; }
  const std::shared_ptr<eng::Label>& getDebugToastLabel() const { return debugLabel_; }

 private:
  int counter_ = 0;
  std::shared_ptr<eng::Label> debugLabel_;
};

class TestReliefEffectLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestReliefEffectLayer";
  static constexpr std::int64_t kBeanId = 901;
  explicit TestReliefEffectLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestReliefEffectLayer"; }
  void init() override;

  // The made-up offer: two of five reliefs taken, four bean amounts, a random one of them won.
  static Value madeUpOffer();
  const std::shared_ptr<AlertLayerBase>& getReliefDialog() const { return dialog_; }

 private:
  std::shared_ptr<AlertLayerBase> dialog_;
};

}  // namespace mj
