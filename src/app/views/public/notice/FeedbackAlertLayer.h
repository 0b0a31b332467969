#pragma once
// FeedbackAlertLayer, "联系我们": a text box for the player's opinion, a submit button and a
// button for the customer-service hotline. No alert id; shown with the animated show when it is
// made.
//
// Frame 618 x 459 with the title "联系我们" and a close button. The text box (550 x 168, its left
// edge 34 from the frame's left and its top 75 below the frame's top, on a stretched panel
// 556 x 230) takes at most 140 characters, placeholder "请输入您的宝贵意见", drawn at half
// opacity. Under its right end the count of characters typed ("12/140") tells the player how
// much room is left; it turns red at the limit, and reaching the limit (typed or pasted, when
// the rest is dropped) says so once in a toast (tooLongToast). "提  交" (yellow) stands 130
// right of the middle and "客服热线" (green) 130 left, their bottoms 40 above the frame's bottom.
//
// Submit refuses an empty text (toast kInputFeedback) and a text with a banned word (toast
// kInputFeedbackError), keeping the dialog and the text; otherwise it asks the target's
// feedbackAlertDidClickedSend (dialog, text). The hotline asks feedbackAlertDidClickedCallService,
// the close button and the back key feedbackAlertDidClickedClose; a target without the answer
// leaves the dialog to hide itself. A tap outside does not close it. When it leaves the screen
// it reports how long it was open ("联系我们", whole seconds).

#include <memory>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class RZButton;

// The answers of the feedback dialog's target (the home screen's feedback component).
class FeedbackAlertDidClickedSend {
 public:
  virtual ~FeedbackAlertDidClickedSend() = default;
  virtual void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) = 0;
};
class FeedbackAlertDidClickedCallService {
 public:
  virtual ~FeedbackAlertDidClickedCallService() = default;
  virtual void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) = 0;
};
class FeedbackAlertDidClickedClose {
 public:
  virtual ~FeedbackAlertDidClickedClose() = default;
  virtual void feedbackAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

class FeedbackAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 618.0f;
  static constexpr float kHeight = 459.0f;
  static constexpr int kMaxLength = 140;
  static constexpr const char* kPanel = "#alert_bg_block_06.png";
  static constexpr const char* kDurationName = "联系我们";
  // "反馈内容最多140个字，超出的部分不会录入"
  static std::string tooLongToast();

  static std::shared_ptr<FeedbackAlertLayer> create(const Value& params = Value()) {
    return makeView<FeedbackAlertLayer>(params);
  }
  explicit FeedbackAlertLayer(const Value&) {}
  const char* getDescription() const override { return "FeedbackAlertLayer"; }
  void init() override;

  void sendOnClicked(RZButton& button);
  void callServiceOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The close button and the back key.
  void close() override;

  const std::shared_ptr<eng::EditBox>& getEditBox() const { return editBox_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return count_; }
  const std::shared_ptr<RZButton>& getSendButton() const { return send_; }
  const std::shared_ptr<RZButton>& getCallButton() const { return call_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }

  void onExit() override;

 private:
  void toast(std::int64_t toastId);
  // The count under the box, after every change of the text.
  void textChanged();

  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::EditBox> editBox_;
  std::shared_ptr<eng::Label> count_;
  bool atLimit_ = false;
  std::shared_ptr<RZButton> send_;
  std::shared_ptr<RZButton> call_;
  bool reported_ = false;
};

}  // namespace mj
