#pragma once
// ChatCommonNode: the phrase bubble beside a player's head. playAnim(text) sets the text
// (size 20, black, wrapped at 160; no text, or only blanks, shows no bubble), sizes the bubble
// to the text plus 12 on every side, grows it sideways out of the corner its owner anchored it
// at (horizontal scale 0 to 1 over 0.1 s) and hides it 3 s later, or hands it to the callback
// instead. A replay within 3 s does not cancel the earlier hide.
//
// While one of the table's controls lies where the bubble stands (a claim row, the ting choice's
// "返回", the start buttons), the bubble gives way: it is not drawn over the control, and comes
// back if the control goes within its 3 s. The phrase is heard all the same.
//
// The bubble picture is a nine-slice of "public_qipao_bg_07.png" turned by the rotation given at
// creation (90 for heads in the left half of the table, 270 in the right half), so it is given
// the bubble's size with width and height swapped; the text sits 3 points towards the head's
// side of the tail (right at 90, left at 270).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class ChatCommonNode : public NodeBase {
 public:
  static constexpr float kTextWidth = 160.0f;
  static constexpr float kMargin = 12.0f;
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kGrowSeconds = 0.1;
  static constexpr const char* kBubbleFrame = "#public_qipao_bg_07.png";

  static std::shared_ptr<ChatCommonNode> create(eng::Rect rect, float rotation) {
    return makeView<ChatCommonNode>(rect, rotation);
  }
  ChatCommonNode(eng::Rect rect, float rotation) : rect_(rect), rotation_(rotation) {}
  const char* getDescription() const override { return "ChatCommonNode"; }
  void init() override;

  static constexpr double kGiveWayCheckSeconds = 0.1;
  // The boxes (world points) of the table's controls shown now.
  using ControlsShown = std::function<std::vector<eng::Rect>()>;

  void playAnim(const std::optional<std::string>& text, std::function<void(ChatCommonNode&)> callback = {});
  void clear();
  void setGiveWayTo(ControlsShown controls) { giveWayTo_ = std::move(controls); }
  // Whether the bubble is drawn: shown and not giving way to a control.
  bool isDrawn() const;
  // Where the grown bubble stands (world points).
  eng::Rect getBubbleRect() const;

  float getRotationAngle() const { return rotation_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBgNode() const { return bgNode_; }
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }

 private:
  eng::Rect rect_;
  float rotation_ = 90.0f;
  std::shared_ptr<eng::Scale9Sprite> bgNode_;
  std::shared_ptr<eng::Label> label_;
  ControlsShown giveWayTo_;
  // Draws the bubble only while no control lies under it.
  void giveWay();
  void stopGivingWay();
};

}  // namespace mj
