#pragma once
// NoticeAlertLayer: the notice board (alert id kNotice): the server's current notice as a
// scrolling list of styled texts, pictures and gaps, with an optional button that jumps to a
// place in the app; one link of the home screen's start-up chain.
//
// Parameters {content, btnTitle, actionInfo}: `content` the decoded list, each element an object
// whose first key of "text", "image", "space" decides its kind (none of them: nothing added):
//   text  {text, size = 24, color = "#402418", align "居中" | "左对齐" | "右对齐" (left)}: a label
//         wrapped at 898;
//   image {image (a URL, or a file name made an icon URL), width, height}: a network image of
//         that size over the loading placeholder;
//   space {space}: an empty gap of that height, 948 wide.
// The elements are built one per frame after the dialog is made; each one re-stacks the block
// from the top, every node centred on the area's middle. A block lower than the area hangs from
// its top.
//
// Frame 975 x 592 with the title "公  告" and a close button. The content area is 948 wide, 13.5
// from the left: 396 high and 129 above the bottom with the button, 496 high and 20 above the
// bottom without. The button (only with a non-empty `btnTitle`) reads the title when the
// controller knows the action id, else "确   定"; it reports "点击前往", then jumps (the dialog
// hides, then the controller runs the action) or, for an unknown action, closes as the close
// button does. The close button reports "关闭" and closes: the target's alertDidClickedClose, or
// a plain hide. Neither the back key nor an outside tap closes it; it appears at once.

#include <memory>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "engine/actions/Action.h"

namespace eng {
class ScrollView;
}

namespace mj {

class RZButton;

class NoticeAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 975.0f;
  static constexpr float kHeight = 592.0f;
  static constexpr float kAreaWidth = 948.0f;
  static constexpr float kAreaLeft = 13.5f;
  static constexpr float kTextWidth = 898.0f;

  static std::shared_ptr<NoticeAlertLayer> create(const Value& params) { return makeView<NoticeAlertLayer>(params); }
  explicit NoticeAlertLayer(const Value& params);
  const char* getDescription() const override { return "NoticeAlertLayer"; }
  void init() override;

  void actionOnClicked(RZButton& button);
  void closeOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The target's alertDidClickedClose, else a plain hide.
  void close() override;

  // Builds the next element; false when all are built (the per-frame step).
  bool buildNext();

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<RZButton>& getActionButton() const { return button_; }
  const std::shared_ptr<eng::ScrollView>& getContentArea() const { return area_; }
  // The nodes built so far, in list order, and the block holding them.
  const std::vector<std::shared_ptr<eng::Node>>& getContentNodes() const { return nodes_; }
  const std::shared_ptr<eng::Node>& getContentBlock() const { return block_; }
  float getContentHeight() const { return total_; }

 private:
  std::shared_ptr<eng::Node> makeElement(const Value& element, float& height) const;
  void restack();
  void stopBuilding();

  Value content_;
  std::string btnTitle_;
  Value action_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<eng::ScrollView> area_;
  std::shared_ptr<eng::Node> block_;
  std::vector<std::shared_ptr<eng::Node>> nodes_;
  std::vector<float> heights_;
  float total_ = 0.0f;
  std::size_t next_ = 0;
  eng::ActionPtr builder_;
};

}  // namespace mj
