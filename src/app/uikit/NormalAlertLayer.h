#pragma once
// NormalAlertLayer: the standard message dialog, built from one alert-data record: an optional
// title, a message in plain or rich text, up to two styled buttons, an optional close button,
// and whether the back key and a tap outside close it. It decides nothing: its buttons, close
// button, back key and outside taps are reported to its target (the scene controller), whose
// answer hides it; a target without the answer leaves the dialog to hide itself.
//
// Layout (578 wide, 300 to 500 high): a top band of 56 with a title, 28 without; 30 below it
// the message area, 498 wide and 40 in from each side; the button row 88 high, 30 above the
// bottom, the two buttons 130 either side of the centre (a single one on the centre); 10
// between the message area and the buttons. A message taller than its area scrolls.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/configs/fromExcel/AlertTables.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"

namespace eng {
class ScrollView;
}

namespace mj {

class RZButton;

// An alert-data record: a row of the alert configuration, or built in code.
struct AlertData : excel::AlertText {
  std::optional<std::int64_t> id{};
  // The fields of a row (absent ones take the defaults).
  static AlertData fromRow(const Value& row);
};

// The answers of a dialog's target.
class AlertDidClickedLeft {
 public:
  virtual ~AlertDidClickedLeft() = default;
  virtual void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) = 0;
};
class AlertDidClickedRight {
 public:
  virtual ~AlertDidClickedRight() = default;
  virtual void alertDidClickedRight(AlertLayerBase& alert, RZButton& button) = 0;
};
class AlertDidClickedClose {
 public:
  virtual ~AlertDidClickedClose() = default;
  virtual void alertDidClickedClose(AlertLayerBase& alert) = 0;
};

// A press on a dialog's left or right button or its close control, reported to the dialog's
// target by the answer above; a target without that answer leaves the dialog to hide itself
// (animated). Every dialog answered this way reports its presses through these.
void reportLeftPress(AlertLayerBase& alert, RZButton& button);
void reportRightPress(AlertLayerBase& alert, RZButton& button);
void reportClosePress(AlertLayerBase& alert);

class NormalAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 578.0f;
  static constexpr float kMinHeight = 300.0f;
  static constexpr float kMaxHeight = 500.0f;
  static constexpr float kMessageWidth = 498.0f;
  static constexpr float kButtonOffset = 130.0f;

  static std::shared_ptr<NormalAlertLayer> create(AlertData data) {
    return makeView<NormalAlertLayer>(std::move(data));
  }
  explicit NormalAlertLayer(AlertData data);
  const char* getDescription() const override { return "NormalAlertLayer"; }
  // Builds the layout, then shows itself (animated).
  void init() override;

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  void setFrameNode(std::shared_ptr<AlertFrameNode> frame) { frame_ = std::move(frame); }
  const std::shared_ptr<RZButton>& getLeftButton() const { return left_; }
  void setLeftButton(std::shared_ptr<RZButton> button) { left_ = std::move(button); }
  const std::shared_ptr<RZButton>& getRightButton() const { return right_; }
  void setRightButton(std::shared_ptr<RZButton> button) { right_ = std::move(button); }
  bool isSingleButton() const { return singleButton_; }
  const std::shared_ptr<eng::Node>& getMessageLabel() const { return message_; }
  const std::shared_ptr<eng::ScrollView>& getMessageArea() const { return area_; }
  const AlertData& getData() const { return data_; }

  void leftOnClicked(RZButton& button);
  void rightOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // Asks the target (alertDidClickedClose), else hides with animation.
  void close() override;
  // An outside tap closes when allowed (the dimmer swallows taps while it fades in).
  void blockLayerDidClicked(BlockLayer& layer) override;

 private:
  void makeMessage();
  void placeMessage(float areaBottom, float areaHeight);

  AlertData data_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<RZButton> left_;
  std::shared_ptr<RZButton> right_;
  bool singleButton_ = false;
  std::shared_ptr<eng::Node> message_;
  std::shared_ptr<eng::ScrollView> area_;
};

}  // namespace mj
