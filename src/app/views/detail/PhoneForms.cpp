/*
 * Takes a phone number and an SMS code from the boxes to the target, and turns the answers from
 * the message bus into toasts, a retry or the next step. A submitting press reads the boxes with
 * readPhone and readCode, stores the number, disables its button and then tells the target;
 * handleSubmitAnswer accepts an answer if its type and number match what was stored. Tips change
 * through setTip and the code button through startCountdown and stopCountdown, which own the
 * pending timers. addInputRows must run first, because these helpers use the widgets without a
 * null test.
 */
#include "app/views/detail/PhoneForms.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/account/AccountNames.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/detail/FormParts.h"
#include "app/views/detail/ProfileReports.h"
#include "app/views/detail/ProfileToast.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr eng::Size kInputSize{250, 50};
constexpr eng::Color3B kStepGreen{16, 152, 68};
constexpr eng::Color3B kBlack{0, 0, 0};

std::shared_ptr<eng::EditBox> numberBox(const char* placeholder, int maxLength) {
  return forms::input(
      {.size = kInputSize, .placeholder = placeholder, .mode = eng::EditBoxInputMode::Numeric, .maxLength = maxLength});
}

// The failure toasts of a binding (type 1) and of a verification (type 2).
std::string bindFailure(std::int64_t code, bool alsoBound) {
  namespace S = NetCode::ALI_SMS;
  if (code == S::PHONE_MISTAKE) return "绑定失败，手机号码错误";
  if (code == S::VERIFY_CODE_ERROR) return "绑定失败，验证码错误";
  if (code == S::VERIFY_CODE_TIMEOUT) return "绑定失败，验证码已过期";
  // The bind form passes false, so there an already bound number gets the general text at the end;
  // the change form passes true and names the cause.
  if (alsoBound && code == S::PHONE_BINDING_ALREADY) return "绑定失败，该手机号已绑定过";
  return "绑定失败";
}

// Shown when step 1 of the change form fails. Codes without a text of their own, an already bound
// number among them, fall through to the plain "验证失败".
std::string verifyFailure(std::int64_t code) {
  namespace S = NetCode::ALI_SMS;
  if (code == S::PHONE_MISTAKE) return "验证失败，手机号码错误";
  if (code == S::VERIFY_CODE_ERROR) return "验证失败，验证码错误";
  if (code == S::VERIFY_CODE_TIMEOUT) return "验证失败，验证码已过期";
  return "验证失败";
}

// Names and centres a button, then adds it at order 3, above the rows at 2. A null button comes
// back as null with nothing added. The parent and the caller's member both hold the button
// afterwards.
std::shared_ptr<RZButton> placed(std::shared_ptr<RZButton> b, eng::Node& parent, float x, float y, const char* name) {
  if (!b) return b;
  b->setName(name);
  b->setAnchorPoint({0.5f, 0.5f});
  b->setPosition(x, y);
  parent.addChild(b, 3);
  return b;
}

}  // namespace

// ---- what both forms share

void PhoneFormBase::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The pointers name virtual methods, so the derived form's override receives the message.
  // Listening lasts from the end of the opening transition to the start of the closing one;
  // answers outside that span don't reach the form.
  dialogs::listen(*this, kEventResponseSubmitSmsVerificationCode, &PhoneFormBase::handleSubmitAnswer);
  dialogs::listen(*this, kEventResponseGetSmsVerificationCode, &PhoneFormBase::handleCodeAnswer);
}

void PhoneFormBase::onExitTransitionStart() {
  // Drops both listeners before the base starts the exit, so a late answer can't toast or touch
  // buttons on a form that is closing.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// Places the phone row at `top`, the code row 90 below it and each tip 40 below its input. The
// bind form passes 440 - 120 = 320, which puts the code row at 230 and the tips at 280 and 190.
void PhoneFormBase::addInputRows(eng::Node& parent, float width, float top) {
  const float labelRight = 150.0f;
  const float inputLeft = 165.0f;
  const auto row = [&](const char* caption, float y) {
    auto label = dialogs::label(caption, 26);
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(labelRight, y);
    parent.addChild(label, 2);
  };
  row("手机号:", top);
  phoneNumberInput_ = numberBox("输入11位手机号", 11);
  phoneNumberInput_->setPosition(inputLeft, top);
  parent.addChild(phoneNumberInput_, 2);
  phoneNumberTips_ = forms::tip();
  phoneNumberTips_->setPosition(inputLeft, top - 40.0f);
  parent.addChild(phoneNumberTips_, 2);

  const float codeY = top - 90.0f;
  row("验证码:", codeY);
  verificationCodeInput_ = numberBox("输入6位验证码", 6);
  const float codeWidth = 190.0f;
  // Narrower than the phone box, to leave room for the code button on the same row.
  verificationCodeInput_->setContentSize({codeWidth, kInputSize.height});
  verificationCodeInput_->setPosition(inputLeft, codeY);
  parent.addChild(verificationCodeInput_, 2);
  verificationCodeTips_ = forms::tip();
  verificationCodeTips_->setPosition(inputLeft, codeY - 40.0f);
  parent.addChild(verificationCodeTips_, 2);
  verificationCodeBtn_ =
      placed(dialogs::button(*this, kA4YellowButton, kCodeTitle, 125.0f, &PhoneFormBase::onGetVerificationCodeClicked),
             parent, std::min(width - 72.0f, inputLeft + codeWidth + 78.0f), codeY, "getCode");
}

// Each tip has its own pending clear, so a message under one input doesn't disturb the other. With
// `timed` false the text stays until the next call for that tip.
void PhoneFormBase::setTip(const std::shared_ptr<eng::Label>& tip, const std::string& text, bool timed) {
  eng::ActionPtr& pending = tip == phoneNumberTips_ ? phoneTipClear_ : codeTipClear_;
  // The old clear must go first: a tip written at 0 s and again at 3 s would otherwise be emptied
  // at 5 s instead of 8 s.
  if (pending) stopAction(pending);
  pending.reset();
  tip->setString(text);
  if (!timed) return;
  // The delayed call holds the label weakly, so it neither keeps the label alive nor touches one
  // that is gone.
  std::weak_ptr<eng::Label> weak = tip;
  pending = performWithDelay(
      *this,
      [weak] {
        if (auto label = weak.lock()) label->setString("");
      },
      kTipSeconds);
}

void PhoneFormBase::clearTip(const std::shared_ptr<eng::Label>& tip) { setTip(tip, "", false); }

// Checks run from empty to format to refused, and the first failure writes the single tip. An
// empty `refused` turns the last check off; a non-empty one needs a non-null `refusedTip`, since
// the tip text is built from it.
std::optional<std::string> PhoneFormBase::readPhone(const std::string& refused, const char* refusedTip) {
  const std::string text = phoneNumberInput_->getText();
  if (text.empty()) {
    setTip(phoneNumberTips_, kEmptyPhone, true);
    return std::nullopt;
  }
  if (!CheckIsMobile(text)) {
    setTip(phoneNumberTips_, kBadPhone, true);
    return std::nullopt;
  }
  if (!refused.empty() && text == refused) {
    setTip(phoneNumberTips_, refusedTip, true);
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> PhoneFormBase::readCode() {
  const std::string text = verificationCodeInput_->getText();
  if (text.empty()) {
    setTip(verificationCodeTips_, kEmptyCode, true);
    return std::nullopt;
  }
  // Only the length is tested here: "12345" gets the tip, "123456" passes.
  if (text.size() != 6) {
    setTip(verificationCodeTips_, kBadCode, true);
    return std::nullopt;
  }
  return text;
}

std::optional<PhoneFormBase::Submission> PhoneFormBase::readSubmission(const std::string& refused,
                                                                       const char* refusedTip) {
  // The code isn't looked at until the phone passes, so one press writes at most one tip. Tips are
  // cleared only after both pass; with a good phone and a bad code, an earlier phone tip runs out
  // its own wait.
  const auto phone = readPhone(refused, refusedTip);
  if (!phone) return std::nullopt;
  const auto code = readCode();
  if (!code) return std::nullopt;
  clearTip(phoneNumberTips_);
  clearTip(verificationCodeTips_);
  return Submission{*phone, *code};
}

void PhoneFormBase::startCountdown() {
  // Ends any running countdown first, since two timers would both lower remaining_. It also puts
  // the plain title back, so the counting title has to be set after it.
  stopCountdown(false);
  remaining_ = kCountdownSeconds;
  char title[32];
  std::snprintf(title, sizeof title, "重新发送(%d)", remaining_);
  verificationCodeBtn_->setTitleForAllState(title);
  std::weak_ptr<PhoneFormBase> weak = weakSelfAs<PhoneFormBase>();
  countdown_ = schedule(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Lowers before testing: the first tick shows 59, the 59th shows 1, and the 60th reaches 0
        // and gives the button back without ever showing "(0)".
        if (--self->remaining_ <= 0) {
          self->stopCountdown(true);
          return;
        }
        char text[32];
        std::snprintf(text, sizeof text, "重新发送(%d)", self->remaining_);
        self->verificationCodeBtn_->setTitleForAllState(text);
      },
      1.0);
  verificationCodeBtn_->setEnabled(false);
}

// May be called with no countdown running; title and enabled state are set either way.
void PhoneFormBase::stopCountdown(bool enabled) {
  if (countdown_) stopAction(countdown_);
  countdown_.reset();
  verificationCodeBtn_->setTitleForAllState(kCodeTitle);
  verificationCodeBtn_->setEnabled(enabled);
}

// ---- binding a phone

void BindPhoneAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kBindPhoneAlertLayer);
  auto root = forms::openFramed(*this, {.title = "绑定手机", .size = kSize, .closeName = "bindPhoneClose"}).root;
  addInputRows(*root, kSize.width, kSize.height - 120.0f);
  auto note = dialogs::label("通过手机短信获取验证码，不会产生任何费用", 20);
  note->setPosition(kSize.width / 2.0f, 125.0f);
  root->addChild(note, 2);
  submitBtn_ =
      placed(dialogs::button(*this, kNewYellowButton, "提  交", std::nullopt, &BindPhoneAlertLayer::onSubmitClicked),
             *root, kSize.width / 2.0f, 62.0f, "bindSubmit");
}

void BindPhoneAlertLayer::onGetVerificationCodeClicked(RZButton&) {
  const auto phone = readPhone();
  if (!phone) return;
  clearTip(phoneNumberTips_);
  // The countdown starts before the report and doesn't depend on the target or the answer, so a
  // failed request still waits out the full minute.
  startCountdown();
  if (auto* t = targetAs<BindPhoneAlertReports>()) t->bindPhoneAlertOnGetVerificationCodeClicked(*phone);
}

void BindPhoneAlertLayer::onSubmitClicked(RZButton&) {
  const auto submission = readSubmission();
  if (!submission) return;
  // Stored before the report so the answer can be matched even if it comes during that call. The
  // inputs stay editable, so the box may hold another number by then.
  submitPhoneNumber_ = submission->phone;
  submitBtn_->setEnabled(false);
  if (auto* t = targetAs<BindPhoneAlertReports>())
    t->bindPhoneAlertOnSubmitClicked(submission->phone, submission->code);
}

void BindPhoneAlertLayer::handleSubmitAnswer(const Value& msg) {
  const Value& request = msg["data"];
  if (request["smsCode"].asInt() != kSmsCodeTypeBindPhone) return;
  // The empty test keeps an answer without a number from matching a form that has submitted
  // nothing yet.
  if (submitPhoneNumber_.empty() || valueText(request["phone"]) != submitPhoneNumber_) return;
  const std::int64_t code = msg["code"].asInt();
  if (code == NetCode::OK) {
    profile::toast(kBound);
    hide(true);
    return;
  }
  profile::toast(bindFailure(code, false));
  submitBtn_->setEnabled(true);
}

// ---- changing the bound phone

void ChangePhoneAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kChangePhoneAlertLayer);
  addPlist("texture/profile.plist");
  auto root = forms::openFramed(*this, {.title = "修改手机", .size = kSize, .closeName = "changePhoneClose"}).root;

  // The step marks across the top, joined by two lines.
  const char* names[3] = {"验证手机", "输入新手机", "修改成功"};
  const char* marks[3] = {"#btn_checkbox_3_1_on.png", "#btn_checkbox_3_2_normal.png", "#btn_checkbox_3_3_normal.png"};
  const float markY = kSize.height - 112.0f;
  for (int i = 0; i < 3; ++i) {
    // Marks stand at 110, 283 and 456. A line starts 30 past its mark and is 113 long, so the
    // first runs from 140 to 253, 30 short of the second mark.
    const float x = 110.0f + 173.0f * static_cast<float>(i);
    stepMarks_[i] = newSprite(marks[i]);
    stepMarks_[i]->setPosition(x, markY);
    root->addChild(stepMarks_[i], 3);
    stepLabels_[i] = dialogs::label(names[i], 20, i == 0 ? kStepGreen : kBlack);
    stepLabels_[i]->setPosition(x, markY - 40.0f);
    root->addChild(stepLabels_[i], 3);
    if (i < 2) {
      lines_[i] = eng::LayerColor::create({0, 0, 0, 150}, 113.0f, 4.0f);
      lines_[i]->setPosition(x + 30.0f, markY - 2.0f);
      root->addChild(lines_[i], 2);
    }
  }

  setpPanel_ = eng::Node::create();
  // Both panels have the frame's size, so positions inside them read as positions on the root, and
  // hiding a panel hides everything on it.
  setpPanel_->setContentSize(kSize);
  root->addChild(setpPanel_, 2);
  addInputRows(*setpPanel_, kSize.width, kSize.height - 205.0f);
  nextSetpBtn_ = placed(
      dialogs::button(*this, kNewYellowButton, "下一步", std::nullopt, &ChangePhoneAlertLayer::onNextSetpClicked),
      *setpPanel_, kSize.width / 2.0f, 62.0f, "nextStep");
  submitBtn_ =
      placed(dialogs::button(*this, kNewYellowButton, "提  交", std::nullopt, &ChangePhoneAlertLayer::onSubmitClicked),
             *setpPanel_, kSize.width / 2.0f, 62.0f, "changeSubmit");
  // Shares its place with the next-step button; showNextSetp swaps which of the two is visible.
  submitBtn_->setVisible(false);

  setpDonePanel_ = eng::Node::create();
  setpDonePanel_->setContentSize(kSize);
  setpDonePanel_->setVisible(false);
  root->addChild(setpDonePanel_, 2);
  auto tick = newSprite("#btn_checkbox_3_3_on.png");
  tick->setPosition(kSize.width / 2.0f, kSize.height - 215.0f);
  setpDonePanel_->addChild(tick, 1);
  auto done = dialogs::label("恭喜您，绑定成功！", 33);
  done->setPosition(kSize.width / 2.0f, kSize.height - 275.0f);
  setpDonePanel_->addChild(done, 1);
  auto hint = dialogs::label("可在个人信息界面修改绑定手机号", 19);
  hint->setPosition(kSize.width / 2.0f, kSize.height - 318.0f);
  setpDonePanel_->addChild(hint, 1);
  confirmBtn_ =
      placed(dialogs::button(*this, kNewYellowButton, "确  定", std::nullopt, &ChangePhoneAlertLayer::onConfirmClicked),
             *setpDonePanel_, kSize.width / 2.0f, 62.0f, "changeDone");
}

// Writes the tip itself when it refuses. If no bound number is known locally, any number passes
// and the server's answer decides.
bool ChangePhoneAlertLayer::refusesAsNotTheBound(const std::string& phone) {
  const std::string& bound = gMgr().getUserManager().getBindingPhoneNumber();
  if (bound.empty() || bound == phone) return false;
  setTip(phoneNumberTips_, kNotTheBound, true);
  return true;
}

void ChangePhoneAlertLayer::onGetVerificationCodeClicked(RZButton&) {
  // oldPhoneNumber_ is empty until a next-step press passes its checks, so the same-number refusal
  // is off at first; in step 2 it holds the verified number.
  const auto phone = readPhone(oldPhoneNumber_, kSameAsOld);
  if (!phone) return;
  if (oldPhoneNumber_.empty() && refusesAsNotTheBound(*phone)) return;
  clearTip(phoneNumberTips_);
  startCountdown();
  if (auto* t = targetAs<ChangePhoneAlertReports>()) t->changePhoneAlertOnGetVerificationCodeClicked(*phone, setp_);
}

void ChangePhoneAlertLayer::onNextSetpClicked(RZButton&) {
  const auto phone = readPhone(oldPhoneNumber_, kSameAsOld);
  // readSubmission can't be used here: the bound-number check has to come between the phone and
  // the code, so that a wrong number is reported before a missing code.
  if (!phone || refusesAsNotTheBound(*phone)) return;
  const auto code = readCode();
  if (!code) return;
  clearTip(phoneNumberTips_);
  clearTip(verificationCodeTips_);
  // Kept before the answer is known, because handleSubmitAnswer matches on it; a failed
  // verification empties it again.
  oldPhoneNumber_ = *phone;
  nextSetpBtn_->setEnabled(false);
  if (auto* t = targetAs<ChangePhoneAlertReports>()) t->changePhoneAlertOnNextSetpClicked(*phone, *code);
}

void ChangePhoneAlertLayer::onSubmitClicked(RZButton&) {
  const auto submission = readSubmission(oldPhoneNumber_, kSameAsOld);
  if (!submission) return;
  submitPhoneNumber_ = submission->phone;
  submitBtn_->setEnabled(false);
  if (auto* t = targetAs<ChangePhoneAlertReports>())
    t->changePhoneAlertOnSubmitClicked(submission->phone, submission->code);
}

void ChangePhoneAlertLayer::onConfirmClicked(RZButton&) { hide(true); }

void ChangePhoneAlertLayer::handleCodeAnswer(const Value& msg) {
  // Untimed: the tip stays until a later press rewrites or clears it, and a clear still pending
  // from an earlier tip is cancelled so it can't wipe this one.
  if (msg["code"].asInt() == NetCode::ALI_SMS::PHONE_MISTAKE) setTip(phoneNumberTips_, kNotTheBound, false);
}

void ChangePhoneAlertLayer::handleSubmitAnswer(const Value& msg) {
  const Value& request = msg["data"];
  const std::int64_t type = request["smsCode"].asInt();
  const std::string phone = valueText(request["phone"]);
  const std::int64_t code = msg["code"].asInt();
  if (type == kSmsCodeTypeBindPhone && !submitPhoneNumber_.empty() && phone == submitPhoneNumber_) {
    if (code == NetCode::OK) {
      showSubmitDone();
    } else {
      profile::toast(bindFailure(code, true));
      submitBtn_->setEnabled(true);
    }
    return;
  }
  // The step test makes a repeated verification answer harmless once step 2 is showing, where it
  // would otherwise empty the boxes again.
  if (type == kSmsCodeTypeVerifyPhone && !oldPhoneNumber_.empty() && phone == oldPhoneNumber_ && setp_ == 1) {
    if (code == NetCode::OK) {
      showNextSetp();
    } else {
      // Without this, pressing again with the same number would be refused by readPhone as
      // kSameAsOld.
      oldPhoneNumber_.clear();
      profile::toast(verifyFailure(code));
      nextSetpBtn_->setEnabled(true);
    }
  }
}

void ChangePhoneAlertLayer::reachStep(int step) {
  const int i = step - 1;
  reached_[i] = true;
  showSpriteSource(*stepMarks_[i], step == 2 ? "#btn_checkbox_3_2_on.png" : "#btn_checkbox_3_3_on.png");
  stepLabels_[i]->setColor(kStepGreen);
  lines_[i - 1]->setColor(kStepGreen);
}

void ChangePhoneAlertLayer::showNextSetp() {
  setp_ = 2;
  reachStep(2);
  phoneNumberInput_->setText("");
  verificationCodeInput_->setText("");
  // The new number needs its own code, so the button is freed at once instead of waiting out the
  // first number's countdown.
  stopCountdown(true);
  nextSetpBtn_->setVisible(false);
  submitBtn_->setVisible(true);
}

void ChangePhoneAlertLayer::showSubmitDone() {
  reachStep(3);
  phoneNumberInput_->setText("");
  verificationCodeInput_->setText("");
  // Stops the timer, which would otherwise keep retitling a button on the hidden panel; the button
  // stays disabled because nothing more can be requested.
  stopCountdown(false);
  setpPanel_->setVisible(false);
  setpDonePanel_->setVisible(true);
}

// ---- the notice of a bound phone

void BindPhoneSuccessfulAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kBindPhoneSuccessfulAlertLayer);
  addPlist("texture/profile.plist");
  // No close name is given, unlike in the two forms, and touches outside are ignored, so the
  // confirm button below is this class's own way to close.
  auto root = forms::openFramed(*this, {.title = "绑定提示", .size = kSize}).root;
  auto tick = newSprite("#btn_checkbox_1_on.png");
  tick->setPosition(kSize.width / 2.0f - 150.0f, kSize.height - 140.0f);
  root->addChild(tick, 2);
  auto done = dialogs::label("恭喜您，绑定成功！", 33);
  done->setPosition(kSize.width / 2.0f + 20.0f, kSize.height - 140.0f);
  root->addChild(done, 2);
  auto hint = dialogs::label("可在个人信息界面修改绑定手机号", 19);
  hint->setPosition(kSize.width / 2.0f, kSize.height - 200.0f);
  root->addChild(hint, 2);
  confirm_ = placed(dialogs::button(*this, kNewYellowButton, "确  定", std::nullopt,
                                    &BindPhoneSuccessfulAlertLayer::onConfirmClicked),
                    *root, kSize.width / 2.0f, 62.0f, "boundConfirm");
}

}  // namespace mj
