#pragma once
// TestMiddleAdLayer: drives the device bridge's ad operations one placement at a time and toasts
// the ad callbacks (5 s each). A placement is chosen in the picker ("广告位ID"); "[加载展示]" loads
// and shows it at the position typed in "广告位置", "[清除]" clears it, "[隐藏]" / "[显示]" switch a
// sized kind's visibility. Native, banner and native-template ads take a size ("广告宽高", empty
// for the placement's default) drawn as a frame near the bottom; the bridge gets the frame's size
// and lower-left corner as fractions of the visible design area. Leaving the panel clears every
// ad on the screen (ad_clearAll).
//
// The variants differ only in their placements: the Tencent, OPPO and vivo ad networks' test
// placements, and the ad units the advertisement manager holds now (TestNormalAdLayer).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace eng {
class DrawNode;
}

namespace mj {

class TestMiddleAdLayer : public TestLayerBase, public ItemPickerDidChangeValue, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddleAdLayer";
  static constexpr float kDefaultWidth = 500.0f;
  static constexpr float kDefaultHeight = 100.0f;
  static constexpr double kToastSeconds = 5.0;
  static constexpr const char* kNativeStyle = "1;#ffffff;100;#333333;#666666";

  explicit TestMiddleAdLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestMiddleAdLayer"; }
  // The base panel; a variant's init sets its placements and builds the controls.
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void initLayout();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& entry) override;
  void loadShowAd();
  void closeAd();
  void setVisible(bool visible);
  void drawBox(float width, float height);
  void handleAdEvent(std::string_view event, const Value& data);

  // The kind's name in the toasts ("原生广告" ...), empty for another number.
  static std::string kindName(std::int64_t kind);
  static bool isSized(std::int64_t kind) { return kind == 1 || kind == 3 || kind == 4; }

  const Value& getPlacements() const { return adIds_; }
  const std::optional<std::string>& getChosenId() const { return chosenId_; }
  std::int64_t getChosenKind() const { return chosenKind_; }
  bool getCloseFlag() const { return needClose_; }
  bool getLastAdFlag() const { return showLastAd_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestInputNode>& getPositionInput() const { return position_; }
  const std::shared_ptr<TestInputNode>& getWidthInput() const { return width_; }
  const std::shared_ptr<TestInputNode>& getHeightInput() const { return height_; }
  const std::shared_ptr<RZButton>& getCloseSwitch() const { return closeSwitch_; }
  const std::shared_ptr<RZButton>& getLastAdSwitch() const { return lastAdSwitch_; }
  const std::shared_ptr<RZButton>& getHideButton() const { return hide_; }
  const std::shared_ptr<RZButton>& getShowButton() const { return show_; }
  const std::shared_ptr<eng::Node>& getFrame() const { return frame_; }
  const std::shared_ptr<eng::Node>& getSizeRow() const { return sizeRow_; }
  std::string getFrameSizeText() const;

 protected:
  void setPlacements(Value placements) { adIds_ = std::move(placements); }

 private:
  std::optional<std::int64_t> positionId() const;
  // The typed width and height, the defaults for empty inputs; nothing when one is no number.
  std::optional<std::pair<float, float>> typedSize() const;
  void sizeChanged();

  Value adIds_ = Value::list();
  std::optional<std::string> chosenId_;
  std::int64_t chosenKind_ = 0;
  float defaultWidth_ = kDefaultWidth;
  float defaultHeight_ = kDefaultHeight;
  bool needClose_ = false;
  bool showLastAd_ = false;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestInputNode> position_;
  std::shared_ptr<RZButton> hide_;
  std::shared_ptr<RZButton> show_;
  std::shared_ptr<eng::Node> sizeRow_;
  std::shared_ptr<TestInputNode> width_;
  std::shared_ptr<TestInputNode> height_;
  std::shared_ptr<RZButton> closeSwitch_;
  std::shared_ptr<RZButton> lastAdSwitch_;
  std::shared_ptr<eng::Node> frame_;
  std::shared_ptr<eng::DrawNode> lines_;
  std::shared_ptr<eng::Label> frameSize_;
  std::shared_ptr<eng::Label> framePosition_;
  std::shared_ptr<eng::Label> framePlacement_;
};

class TestGdtAdLayer : public TestMiddleAdLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestGdtAdLayer";
  using TestMiddleAdLayer::TestMiddleAdLayer;
  const char* getDescription() const override { return "TestGdtAdLayer"; }
  void init() override;
  static Value placements();
};

class TestOppoAdLayer : public TestMiddleAdLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestOppoAdLayer";
  using TestMiddleAdLayer::TestMiddleAdLayer;
  const char* getDescription() const override { return "TestOppoAdLayer"; }
  void init() override;
  static Value placements();
};

class TestVivoAdLayer : public TestMiddleAdLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestVivoAdLayer";
  using TestMiddleAdLayer::TestMiddleAdLayer;
  const char* getDescription() const override { return "TestVivoAdLayer"; }
  void init() override;
  static Value placements();
};

class TestNormalAdLayer : public TestMiddleAdLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestNormalAdLayer";
  using TestMiddleAdLayer::TestMiddleAdLayer;
  const char* getDescription() const override { return "TestNormalAdLayer"; }
  void init() override;
  // One entry per ad unit of the advertisement manager.
  static Value placements();
};

}  // namespace mj
