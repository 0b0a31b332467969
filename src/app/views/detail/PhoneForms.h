#pragma once
// The two phone forms the profile dialog opens (it makes itself their target and sends the
// account requests they report).
//
// Both read the phone box (empty: "请输入手机号后获取验证码!"; not a mobile number — eleven
// digits, "1", then 3 to 8: "输入号码格式不对!") and the code box (empty: "验证码不能为空!"; not
// six characters: "请输入正确的验证码!"); a tip written by a failed press is emptied 5 seconds later
// (a new failure restarts the wait), a press that passes empties the tips it checked at once.
// "获取验证码" with a number it accepts counts down "重新发送(60)" .. "重新发送(1)" disabled, then
// takes its title back 60 seconds after the press, whatever the answer. Both are modal: a
// dimmer; only the close button (or their own buttons) closes them.
//
// BindPhoneAlertLayer (kBindPhoneAlertLayer, "绑定手机"): "提  交" keeps the number, disables
// itself and reports bindPhoneAlertOnSubmitClicked; the answer to that number's binding (type 1)
// toasts "绑定成功" and closes the form, or toasts the failure and enables "提  交" again.
//
// ChangePhoneAlertLayer (kChangePhoneAlertLayer, "修改手机", 566 x 470): step 1 proves the bound
// number ("下一步", a code of type 2), step 2 binds a new one ("提  交", type 1), then the done
// panel ("确  定" closes). A number other than the bound one is refused in step 1 with
// "请输入原来绑定的手机号"; in step 2 the verified number with "不能输入原手机号!". Only answers
// for the form's own numbers and types count.
//
// BindPhoneSuccessfulAlertLayer (kBindPhoneSuccessfulAlertLayer, "绑定提示"): the notice that a
// phone is bound; "确  定" closes it.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class EditBox;
class Label;
class LayerColor;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;

class PhoneFormBase : public AlertLayerBase, public FrameNodeDidClickedClose, public MsgListener {
 public:
  static constexpr double kTipSeconds = 5.0;
  static constexpr int kCountdownSeconds = 60;
  static constexpr const char* kCodeTitle = "获取验证码";
  static constexpr const char* kEmptyPhone = "请输入手机号后获取验证码!";
  static constexpr const char* kBadPhone = "输入号码格式不对!";
  static constexpr const char* kEmptyCode = "验证码不能为空!";
  static constexpr const char* kBadCode = "请输入正确的验证码!";

  void frameNodeDidClickedClose(NodeBase&) override { hide(true); }
  void blockLayerDidClicked(BlockLayer&) override {}
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::shared_ptr<eng::EditBox>& getPhoneInput() const { return phoneNumberInput_; }
  const std::shared_ptr<eng::EditBox>& getCodeInput() const { return verificationCodeInput_; }
  const std::shared_ptr<eng::Label>& getPhoneTips() const { return phoneNumberTips_; }
  const std::shared_ptr<eng::Label>& getCodeTips() const { return verificationCodeTips_; }
  const std::shared_ptr<RZButton>& getCodeButton() const { return verificationCodeBtn_; }

  virtual void onGetVerificationCodeClicked(RZButton& button) = 0;
  virtual void handleSubmitAnswer(const Value& msg) = 0;
  virtual void handleCodeAnswer(const Value&) {}

 protected:
  // The phone and code rows and the code button, their top at `top` on `parent`.
  void addInputRows(eng::Node& parent, float width, float top);
  // The number, or nothing after writing the phone tip (`refused` is refused with `refusedTip`).
  std::optional<std::string> readPhone(const std::string& refused = {}, const char* refusedTip = nullptr);
  std::optional<std::string> readCode();
  // The number, then the code; both tips emptied when both pass.
  struct Submission {
    std::string phone;
    std::string code;
  };
  std::optional<Submission> readSubmission(const std::string& refused = {}, const char* refusedTip = nullptr);
  void setTip(const std::shared_ptr<eng::Label>& tip, const std::string& text, bool timed);
  void clearTip(const std::shared_ptr<eng::Label>& tip);
  void startCountdown();
  // Stops the countdown: the button takes its title back, enabled or not.
  void stopCountdown(bool enabled);

  std::shared_ptr<eng::EditBox> phoneNumberInput_;
  std::shared_ptr<eng::EditBox> verificationCodeInput_;
  std::shared_ptr<eng::Label> phoneNumberTips_;
  std::shared_ptr<eng::Label> verificationCodeTips_;
  std::shared_ptr<RZButton> verificationCodeBtn_;

 private:
  eng::ActionPtr phoneTipClear_;
  eng::ActionPtr codeTipClear_;
  eng::ActionPtr countdown_;
  int remaining_ = 0;
};

class BindPhoneAlertLayer : public PhoneFormBase {
 public:
  static constexpr eng::Size kSize{566, 440};
  static constexpr const char* kBound = "绑定成功";

  static std::shared_ptr<BindPhoneAlertLayer> create() { return makeView<BindPhoneAlertLayer>(); }
  const char* getDescription() const override { return "BindPhoneAlertLayer"; }
  void init() override;
  void onGetVerificationCodeClicked(RZButton& button) override;
  void onSubmitClicked(RZButton& button);
  void handleSubmitAnswer(const Value& msg) override;

  const std::shared_ptr<RZButton>& getSubmitButton() const { return submitBtn_; }

 private:
  std::shared_ptr<RZButton> submitBtn_;
  std::string submitPhoneNumber_;
};

class ChangePhoneAlertLayer : public PhoneFormBase {
 public:
  static constexpr eng::Size kSize{566, 470};
  static constexpr const char* kNotTheBound = "请输入原来绑定的手机号";
  static constexpr const char* kSameAsOld = "不能输入原手机号!";

  static std::shared_ptr<ChangePhoneAlertLayer> create() { return makeView<ChangePhoneAlertLayer>(); }
  const char* getDescription() const override { return "ChangePhoneAlertLayer"; }
  void init() override;
  void onGetVerificationCodeClicked(RZButton& button) override;
  void onNextSetpClicked(RZButton& button);
  void onSubmitClicked(RZButton& button);
  void onConfirmClicked(RZButton& button);
  void handleSubmitAnswer(const Value& msg) override;
  void handleCodeAnswer(const Value& msg) override;

  int getStep() const { return setp_; }
  const std::string& getOldPhoneNumber() const { return oldPhoneNumber_; }
  const std::shared_ptr<RZButton>& getNextButton() const { return nextSetpBtn_; }
  const std::shared_ptr<RZButton>& getSubmitButton() const { return submitBtn_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirmBtn_; }
  const std::shared_ptr<eng::Node>& getStepPanel() const { return setpPanel_; }
  const std::shared_ptr<eng::Node>& getDonePanel() const { return setpDonePanel_; }
  // The step marks 1..3 and their texts.
  const std::shared_ptr<eng::Label>& getStepLabel(int step) const { return stepLabels_[step - 1]; }
  bool isStepReached(int step) const { return reached_[step - 1]; }

 private:
  // The bound number refuses another one in step 1.
  bool refusesAsNotTheBound(const std::string& phone);
  void reachStep(int step);
  void showNextSetp();
  void showSubmitDone();

  int setp_ = 1;
  std::string oldPhoneNumber_;
  std::string submitPhoneNumber_;
  std::shared_ptr<RZButton> nextSetpBtn_;
  std::shared_ptr<RZButton> submitBtn_;
  std::shared_ptr<RZButton> confirmBtn_;
  std::shared_ptr<eng::Node> setpPanel_;
  std::shared_ptr<eng::Node> setpDonePanel_;
  std::shared_ptr<eng::Label> stepLabels_[3];
  std::shared_ptr<eng::Sprite> stepMarks_[3];
  std::shared_ptr<eng::LayerColor> lines_[2];
  bool reached_[3] = {true, false, false};
};

class BindPhoneSuccessfulAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kSize{520, 360};
  static std::shared_ptr<BindPhoneSuccessfulAlertLayer> create() { return makeView<BindPhoneSuccessfulAlertLayer>(); }
  const char* getDescription() const override { return "BindPhoneSuccessfulAlertLayer"; }
  void init() override;
  void blockLayerDidClicked(BlockLayer&) override {}
  void onConfirmClicked(RZButton&) { hide(true); }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }

 private:
  std::shared_ptr<RZButton> confirm_;
};

}  // namespace mj
