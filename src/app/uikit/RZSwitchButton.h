#pragma once
// RZSwitchButton: the on/off slider. A tap toggles it; a horizontal drag moves its thumb and
// its sliding content with the finger and, on release, sets it by the direction of the last
// horizontal movement. It takes every touch that begins on it while it is visible (it has no
// disabled state) and hides them from the nodes below.
//
// Built from a mark node (its size is the switch's, and it is the clipping stencil), an off and
// an on node (the sliding content: with the content at its left limit the off node fills the
// mask, at its right limit the on node does), and optional off and on thumbs and frames. With
// T the off thumb's width and W the mark's, the content and the thumb slide between T / 2 and
// W - T / 2.

#include <functional>
#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class ClippingNode;
}

namespace mj {

inline constexpr float kSwitchTapDistance = 3.0f;

class RZSwitchButton : public NodeBase {
 public:
  using Listener = std::function<void(RZSwitchButton&)>;

  // The built switch, or nothing (and a warning naming the missing node) without a mark, off or
  // on node.
  static std::shared_ptr<RZSwitchButton> create(std::shared_ptr<eng::Node> markNode, std::shared_ptr<eng::Node> offNode,
                                                std::shared_ptr<eng::Node> onNode,
                                                std::shared_ptr<eng::Node> offThumbNode = nullptr,
                                                std::shared_ptr<eng::Node> onThumbNode = nullptr,
                                                std::shared_ptr<eng::Node> offFrameNode = nullptr,
                                                std::shared_ptr<eng::Node> onFrameNode = nullptr);
  RZSwitchButton();
  const char* getDescription() const override { return "RZSwitchButton"; }
  using NodeBase::init;
  // Builds the switch from the seven nodes; false when a required one is missing.
  bool init(std::shared_ptr<eng::Node> markNode, std::shared_ptr<eng::Node> offNode, std::shared_ptr<eng::Node> onNode,
            std::shared_ptr<eng::Node> offThumbNode, std::shared_ptr<eng::Node> onThumbNode,
            std::shared_ptr<eng::Node> offFrameNode, std::shared_ptr<eng::Node> onFrameNode);

  bool getOn() const { return on_; }
  // Sets the value and moves everything to its place at once; the listener is not called.
  void setOn(bool on);
  // Called after a touch changed the value.
  void setChangeValueListener(Listener listener) { listener_ = std::move(listener); }
  void playButtonEffect();

  const std::shared_ptr<eng::ClippingNode>& getClippingNode() const { return clipping_; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  const std::shared_ptr<eng::Node>& getFrameNode() const { return frame_; }
  const std::shared_ptr<eng::Node>& getThumbNode() const { return thumb_; }
  const std::shared_ptr<eng::Node>& getOnNode() const { return onNode_; }
  const std::shared_ptr<eng::Node>& getOffNode() const { return offNode_; }
  const std::shared_ptr<eng::Node>& getOnThumbNode() const { return onThumb_; }
  const std::shared_ptr<eng::Node>& getOffThumbNode() const { return offThumb_; }
  const std::shared_ptr<eng::Node>& getOnFrameNode() const { return onFrame_; }
  const std::shared_ptr<eng::Node>& getOffFrameNode() const { return offFrame_; }
  float getMinX() const { return minX_; }
  float getMaxX() const { return maxX_; }

 private:
  bool touchBegan(eng::Vec2 p);
  void touchMoved(eng::Vec2 p);
  void touchEnded(eng::Vec2 p);
  void trackDirection(eng::Vec2 p);

  std::shared_ptr<eng::ClippingNode> clipping_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> frame_;
  std::shared_ptr<eng::Node> thumb_;
  std::shared_ptr<eng::Node> onNode_;
  std::shared_ptr<eng::Node> offNode_;
  std::shared_ptr<eng::Node> onThumb_;
  std::shared_ptr<eng::Node> offThumb_;
  std::shared_ptr<eng::Node> onFrame_;
  std::shared_ptr<eng::Node> offFrame_;
  bool on_ = false;
  float minX_ = 0.0f;
  float maxX_ = 0.0f;
  eng::Vec2 begin_;
  eng::Vec2 last_;
  bool moved_ = false;
  bool rightward_ = true;
  float rootBeginX_ = 0.0f;
  float thumbBeginX_ = 0.0f;
  Listener listener_;
};

}  // namespace mj
