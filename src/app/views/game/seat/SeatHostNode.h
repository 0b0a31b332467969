#pragma once
// SeatHostNode: the trustee panel. While the computer plays the player's turns it covers the
// bottom of the screen (a strip as wide as the screen, 138 points high, anchored at its bottom
// centre on the design area's centre line) and offers one button, "取消托管". It takes every
// touch that lands on it, so the hand below cannot be touched while it is shown.
//
// show() moves the strip to the bottom of the screen; hide() moves it 1.5 strip heights below
// the design area's bottom edge plus the screen's extra margin, where it starts. Neither
// animates nor changes visibility; showing twice or hiding twice does nothing. The button tells
// the target hostNodeDidClickedCancel(panel).

#include <memory>

#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace mj {

class SeatHostNode;

struct HostNodeDidClickedCancel {
  virtual ~HostNodeDidClickedCancel() = default;
  virtual void hostNodeDidClickedCancel(SeatHostNode& panel) = 0;
};

class SeatHostNode : public NodeBase {
 public:
  static constexpr float kHeight = 138.0f;

  static std::shared_ptr<SeatHostNode> create() { return makeView<SeatHostNode>(); }
  const char* getDescription() const override { return "SeatHostNode"; }
  void init() override;

  void show();
  void hide();
  bool isShown() const { return shown_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }

 private:
  bool shown_ = false;
  std::shared_ptr<RZButton> cancel_;
};

}  // namespace mj
