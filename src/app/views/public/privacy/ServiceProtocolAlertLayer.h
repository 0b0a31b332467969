#pragma once
// ServiceProtocolAlertLayer: the terms of service and privacy policy (alert id kServiceProtocol),
// read from the shipped text kTermsFile.
//
// A frame 802 x 535 titled "使用条款和隐私政策" with a close button; inside, a bouncing scroll
// view 802 x 450. Each line of the text (up to and including a line break, trimmed at both
// ends) becomes a label of size 20, 742 wide, left aligned and wrapping; an empty line is a gap
// 46 high; what follows the last line break is not shown. The lines stack from the top down.
// Five lines are made when the dialog is made; then, from the second frame on, five more a frame
// until the text is used up, the view keeping what it shows while the content grows.
//
// The close button hides at once; the back key and a tap outside close it with the animation
// (not during the 0.2 s show). A missing or empty file leaves the frame empty.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class ServiceProtocolAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr const char* kTermsFile = "txt/SeviceProtocal.txt";
  static constexpr float kWidth = 802.0f;
  static constexpr float kHeight = 535.0f;
  static constexpr float kAreaHeight = 450.0f;
  static constexpr float kTextWidth = 742.0f;
  static constexpr float kEmptyLineHeight = 46.0f;
  static constexpr int kLinesPerStep = 5;

  static std::shared_ptr<ServiceProtocolAlertLayer> create(const Value& = Value()) {
    return makeView<ServiceProtocolAlertLayer>();
  }
  const char* getDescription() const override { return "ServiceProtocolAlertLayer"; }
  void init() override;

  // Makes the label of the next line of `rest` below the others in `content` (height so far
  // `height`); false when no line break is left (nothing made).
  bool doLoadLabel(std::string& rest, std::vector<std::shared_ptr<eng::Label>>& labels, float& height,
                   eng::Node& content);
  // Up to `count` more lines; false once the text is used up.
  bool loadLines(int count);

  void frameNodeDidClickedClose(NodeBase& frame) override;

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<eng::ScrollView>& getTextArea() const { return area_; }
  const std::vector<std::shared_ptr<eng::Label>>& getLabels() const { return labels_; }
  float getContentHeight() const { return height_; }
  bool isLoading() const { return loader_ != nullptr; }

 private:
  void step();
  void stopLoading();

  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::ScrollView> area_;
  std::shared_ptr<eng::Node> content_;
  std::vector<std::shared_ptr<eng::Label>> labels_;
  std::string rest_;
  float height_ = 0.0f;
  bool usedUp_ = false;
  bool firstStep_ = true;
  eng::ActionPtr loader_;
};

}  // namespace mj
