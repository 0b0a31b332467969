// The bind-phone and change-phone forms opened from the profile dialog on the home screen: the
// checks of the number and the code, the tips' emptying, the code button's countdown, what the
// profile dialog sends to the game server for each press, and the answers that move the forms on
// (only those for their own numbers and types).

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"
#include "app/views/detail/PhoneForms.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

constexpr const char* kBound = "13812345678";

// The forms are reached through the profile dialog, which is their target and does the sending.
// Requests then pass through the user manager to the test game server, whose answers come back as
// bus messages that the forms match against their own number and type.
class PhoneFormsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerProfileViews();
    // The bind button is created only while this switch is on, so it is set before a dialog opens.
    switches_[std::string(kConfigBindPhoneOpen)] = true;
    connectGameServer();
    // Both handlers read `answer_` when a request arrives, so a test changes the next outcome by
    // assigning the field, without registering a handler again.
    for (const char* name : {"user_sms_verification_code", "user_sms_submit_verification_code"})
      gameServer_->respond(name, [this](const Value&) -> std::optional<Value> {
        return Value::map({{"code", answer_}});
      });
    // Without a profile the panel shows neither the bind button nor the change button, and
    // `openFrom` would have nothing to press.
    gMgr().getUserManager().onPublishUserInfo(
        Value::map({{"user", Value::map({{"uid", kUidValue}, {"nickname", "甲"}})}}));
  }
  // Binds through the manager and the server, as a real binding does. It uses up the first
  // submission on the server, so tests that start with it count their own submissions from two.
  void bindFirst(const std::string& phone) {
    answer_ = 200;
    ASSERT_TRUE(
        gMgr().getUserManager().requestSubmitSmsVerificationCode(kUidValue, phone, "123456", kSmsCodeTypeBindPhone));
    // The number appears in the manager only after the successful answer has come back, hence the
    // wait on the number itself.
    ASSERT_TRUE(
        nettest::pumpUntil(headless(), [&] { return gMgr().getUserManager().getBindingPhoneNumber() == phone; }));
    frames(2);
  }
  template <class Form>
  std::shared_ptr<Form> openFrom(ControllerBase& c, bool change) {
    profile_ = std::dynamic_pointer_cast<DetailedInfoAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kDetailedInfoAlertLayer, Value::map()));
    settleDialogs();
    auto& panel = *profile_->getInfoNode();
    tapNode(change ? *panel.getChangePhoneButton() : *panel.getBindPhoneButton());
    settleDialogs();
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    auto form = std::dynamic_pointer_cast<Form>(alerts.back());
    // The presses are reported to this target, so a form without it would have nobody to send its
    // requests.
    if (form) { EXPECT_EQ(form->getTarget().get(), static_cast<ViewTarget*>(profile_.get())); }
    return form;
  }
  static void type(PhoneFormBase& form, const std::string& phone, const std::string& code) {
    form.getPhoneInput()->setText(phone);
    form.getCodeInput()->setText(code);
  }
  // The last body of `name` that reached the game server, after waiting for the n-th.
  Value sent(const std::string& name, std::size_t n) {
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns one. `n` counts from the start of the test, not from the last call.
    EXPECT_TRUE(received(name, n));
    return lastReceived(name);
  }
  std::string codeTitle(const PhoneFormBase& form) {
    return form.getCodeButton()->getTitleForState(kNormalButtonState).value_or("");
  }
  int answer_ = 200;
  std::shared_ptr<DetailedInfoAlertLayer> profile_;
};

TEST_F(PhoneFormsTest, TheNumberAndTheCodeAreCheckedBeforeAnythingIsSent) {
  struct Case {
    const char* phone;
    const char* code;
    const char* phoneTip;
    const char* codeTip;
    bool sent;
  };
  // Each refused row has a single bad field, and the other tip must stay empty. "1381234567" has
  // ten digits; the numbers starting with 128 and 198 have eleven but a prefix the check refuses.
  // A code needs exactly six digits, so five and seven both fail. The accepted row is last because
  // its answer binds the number, after which the panel no longer offers binding.
  const Case cases[] = {
      {"", "123456", PhoneFormBase::kEmptyPhone, "", false},
      {"1381234567", "123456", PhoneFormBase::kBadPhone, "", false},
      {"12812345678", "123456", PhoneFormBase::kBadPhone, "", false},
      {"19812345678", "123456", PhoneFormBase::kBadPhone, "", false},
      {"13812345678", "", "", PhoneFormBase::kEmptyCode, false},
      {"13812345678", "12345", "", PhoneFormBase::kBadCode, false},
      {"13812345678", "1234567", "", PhoneFormBase::kBadCode, false},
      {"15812345678", "654321", "", "", true},
  };
  // The server's count runs through the whole table, so the expected number is carried from row to
  // row and grows only with an accepted one.
  std::size_t submissions = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.phone) + " / " + k.code);
    auto c = enter("HomeScene");
    auto form = openFrom<BindPhoneAlertLayer>(*c, false);
    ASSERT_NE(form, nullptr);
    type(*form, k.phone, k.code);
    tapNode(*form->getSubmitButton());
    EXPECT_EQ(form->getPhoneTips()->getString(), k.phoneTip);
    EXPECT_EQ(form->getCodeTips()->getString(), k.codeTip);
    if (k.sent) {
      const Value body = sent("user_sms_submit_verification_code", ++submissions);
      EXPECT_EQ(body["phone"].asString(), k.phone);
      EXPECT_EQ(body["verifyCode"].asString(), k.code);
      // `smsCode` is the kind of request, not the code the player typed; that one travels in
      // `verifyCode`.
      EXPECT_EQ(body["smsCode"].asInt(), kSmsCodeTypeBindPhone);
      EXPECT_EQ(body["uid"].asInt(), kUidValue);
    } else {
      // Gives a request sent by mistake time to reach the server before the count is compared.
      frames(5);
      EXPECT_EQ(gameServer_->count("user_sms_submit_verification_code"), submissions);
    }
  }
}

TEST_F(PhoneFormsTest, ATipVanishesFiveSecondsAfterItsLastFailure) {
  auto c = enter("HomeScene");
  auto form = openFrom<BindPhoneAlertLayer>(*c, false);
  tapNode(*form->getCodeButton());
  frames(60 * 3);
  // The second press comes three seconds after the first. Three seconds later the first wait would
  // have run out at five, yet the tip is still there; it goes 310 frames after the second press.
  tapNode(*form->getCodeButton());  // a new failure starts a new wait
  frames(60 * 3);
  EXPECT_EQ(form->getPhoneTips()->getString(), PhoneFormBase::kEmptyPhone);
  frames(60 * 2 + 10);
  EXPECT_EQ(form->getPhoneTips()->getString(), "");
}

TEST_F(PhoneFormsTest, TheCodeButtonCountsDownSixtySecondsWhateverTheAnswer) {
  // A refusal, to show that the countdown depends on the press and not on the answer.
  answer_ = NetCode::ALI_SMS::PHONE_MISTAKE;
  auto c = enter("HomeScene");
  auto form = openFrom<BindPhoneAlertLayer>(*c, false);
  // The code stays empty: asking for a code needs only a valid number.
  type(*form, "13912345678", "");
  tapNode(*form->getCodeButton());
  const Value body = sent("user_sms_verification_code", 1);
  EXPECT_EQ(body["phone"].asString(), "13912345678");
  EXPECT_EQ(body["smsCode"].asInt(), kSmsCodeTypeBindPhone);
  EXPECT_EQ(codeTitle(*form), "重新发送(60)");
  EXPECT_FALSE(form->getCodeButton()->getEnabled());
  // Frames since the press, give or take the few spent waiting: 65 make one second and show 59;
  // 3480 more make 3545, about 59 seconds, and show 1; the last 65 pass 3600 and bring the title
  // and the button back.
  frames(60 * 1 + 5);
  EXPECT_EQ(codeTitle(*form), "重新发送(59)");
  frames(60 * 58);
  EXPECT_EQ(codeTitle(*form), "重新发送(1)");
  EXPECT_FALSE(form->getCodeButton()->getEnabled());
  frames(60 + 5);
  EXPECT_EQ(codeTitle(*form), PhoneFormBase::kCodeTitle);
  EXPECT_TRUE(form->getCodeButton()->getEnabled());
}

TEST_F(PhoneFormsTest, TheBindingAnswerForTheFormsNumberDecides) {
  struct Case {
    int code;
    const char* toast;
    bool closed;
  };
  // The success last: it binds the number, and the panel then offers "修 改" instead.
  std::size_t submissions = 0;
  // The first three refusals name their reason in the toast, while a number that is already bound
  // gets the plain failure text.
  const Case cases[] = {
      {NetCode::ALI_SMS::PHONE_MISTAKE, "绑定失败，手机号码错误", false},
      {NetCode::ALI_SMS::VERIFY_CODE_ERROR, "绑定失败，验证码错误", false},
      {NetCode::ALI_SMS::VERIFY_CODE_TIMEOUT, "绑定失败，验证码已过期", false},
      {NetCode::ALI_SMS::PHONE_BINDING_ALREADY, "绑定失败", false},
      {200, BindPhoneAlertLayer::kBound, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    auto c = enter("HomeScene");
    auto form = openFrom<BindPhoneAlertLayer>(*c, false);
    ASSERT_NE(form, nullptr);
    // The server holds its answer while answers for another number or type arrive.
    gameServer_->respond("user_sms_submit_verification_code",
                         [](const Value&) -> std::optional<Value> { return std::nullopt; });
    type(*form, "13912345678", "123456");
    tapNode(*form->getSubmitButton());
    // The button is locked from the press until the matching answer, which makes it the sign below
    // that the two foreign answers were ignored.
    EXPECT_FALSE(form->getSubmitButton()->getEnabled());
    ASSERT_TRUE(received("user_sms_submit_verification_code", ++submissions));
    // Right type, wrong number; the next message has the right number and the wrong type. Both
    // carry code 200, so a form that took either would close.
    sendMsg(kEventResponseSubmitSmsVerificationCode,
            Value::map({{"code", 200}, {"data", Value::map({{"phone", "13700000000"}, {"smsCode", 1}})}}));
    sendMsg(kEventResponseSubmitSmsVerificationCode,
            Value::map({{"code", 200}, {"data", Value::map({{"phone", "13912345678"}, {"smsCode", 2}})}}));
    frames(2);
    EXPECT_FALSE(form->getSubmitButton()->getEnabled()) << "no answer for the number yet";
    EXPECT_NE(form->getParent(), nullptr);
    // Requests of earlier rows are still in the list, so the loop keeps the session of the latest
    // submission, and the reply goes to that one.
    std::int64_t session = 0;
    for (const auto& r : gameServer_->received())
      if (r.name == "user_sms_submit_verification_code" && r.session) session = *r.session;
    gameServer_->reply("user_sms_submit_verification_code", session, Value::map({{"code", k.code}}));
    // The reply travels over the connection, so the test waits for its toast and not for a fixed
    // number of frames.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return !toastTexts(*c).empty(); }));
    frames(20);
    EXPECT_EQ(toastTexts(*c), std::vector<std::string>{k.toast});
    EXPECT_EQ(form->getParent() == nullptr, k.closed);
    // After a refusal the form stays open and can be submitted again.
    if (!k.closed) { EXPECT_TRUE(form->getSubmitButton()->getEnabled()); }
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(PhoneFormsTest, TheChangeVerifiesTheBoundNumberThenBindsANewOne) {
  bindFirst(kBound);
  auto c = enter("HomeScene");
  auto form = openFrom<ChangePhoneAlertLayer>(*c, true);
  ASSERT_NE(form, nullptr);
  // Step 1: only the bound number is accepted, by both buttons.
  type(*form, "13912345678", "123456");
  // This number is well formed and would pass in the bind form; it is refused here only because it
  // is not the bound one.
  tapNode(*form->getCodeButton());
  EXPECT_EQ(form->getPhoneTips()->getString(), ChangePhoneAlertLayer::kNotTheBound);
  tapNode(*form->getNextButton());
  EXPECT_EQ(form->getPhoneTips()->getString(), ChangePhoneAlertLayer::kNotTheBound);
  frames(5);
  EXPECT_EQ(gameServer_->count("user_sms_verification_code"), 0u);
  type(*form, kBound, "");
  tapNode(*form->getCodeButton());
  // Codes asked for in step 1 are of the verifying type, in step 2 of the binding type; the server
  // sees the difference only in this field.
  EXPECT_EQ(sent("user_sms_verification_code", 1)["smsCode"].asInt(), kSmsCodeTypeVerifyPhone);
  EXPECT_FALSE(form->getCodeButton()->getEnabled());
  // A failed verification forgets the number and lets the player try again.
  answer_ = NetCode::ALI_SMS::VERIFY_CODE_ERROR;
  type(*form, kBound, "111111");
  tapNode(*form->getNextButton());
  Value body = sent("user_sms_submit_verification_code", 2);  // the first was the binding above
  EXPECT_EQ(body["smsCode"].asInt(), kSmsCodeTypeVerifyPhone);
  EXPECT_EQ(body["verifyCode"].asString(), "111111");
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return form->getNextButton()->getEnabled(); }));
  EXPECT_EQ(form->getOldPhoneNumber(), "");
  EXPECT_EQ(form->getStep(), 1);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"验证失败，验证码错误"});
  // Verified: step 2 with the code button free again mid-countdown.
  answer_ = 200;
  type(*form, kBound, "222222");
  tapNode(*form->getNextButton());
  // The step changes when the answer arrives, not on the press, so the test waits for it before
  // looking at the buttons.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return form->getStep() == 2; }));
  EXPECT_TRUE(form->isStepReached(2));
  EXPECT_FALSE(form->getNextButton()->isVisible());
  EXPECT_TRUE(form->getSubmitButton()->isVisible());
  // The code request above started a countdown that is far from over. Entering step 2 ends it, or
  // the player would have to wait before asking for a code for the new number.
  EXPECT_TRUE(form->getCodeButton()->getEnabled());
  EXPECT_EQ(codeTitle(*form), PhoneFormBase::kCodeTitle);
  EXPECT_EQ(form->getPhoneInput()->getText(), "");
  // Step 2 refuses the verified number and asks codes of type 1.
  type(*form, kBound, "333333");
  tapNode(*form->getSubmitButton());
  EXPECT_EQ(form->getPhoneTips()->getString(), ChangePhoneAlertLayer::kSameAsOld);
  type(*form, "15012345678", "");
  tapNode(*form->getCodeButton());
  // The second code request of the test: one in step 1 and this one. The presses refused in
  // between or before were never sent.
  EXPECT_EQ(sent("user_sms_verification_code", 2)["smsCode"].asInt(), kSmsCodeTypeBindPhone);
  type(*form, "15012345678", "444444");
  tapNode(*form->getSubmitButton());
  // The fourth submission: the first binding, the failed verification, the good verification and
  // now the new number.
  body = sent("user_sms_submit_verification_code", 4);
  EXPECT_EQ(body["smsCode"].asInt(), kSmsCodeTypeBindPhone);
  EXPECT_EQ(body["phone"].asString(), "15012345678");
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return form->getDonePanel()->isVisible(); }));
  EXPECT_FALSE(form->getStepPanel()->isVisible());
  EXPECT_TRUE(form->isStepReached(3));
  EXPECT_FALSE(form->getCodeButton()->getEnabled());
  // The profile shows the new number; "确  定" closes the form.
  EXPECT_EQ(profile_->getInfoNode()->getPhoneNumberLabel()->getString(), "150*****678");
  tapNode(*form->getConfirmButton());
  frames(20);
  EXPECT_EQ(form->getParent(), nullptr);
}

TEST_F(PhoneFormsTest, TheChangeShowsTheFailuresOfItsOwnAnswersOnly) {
  bindFirst(kBound);
  auto c = enter("HomeScene");
  auto form = openFrom<ChangePhoneAlertLayer>(*c, true);
  // A code request refused for the number: the tip stays (no timer).
  sendMsg(kEventResponseGetSmsVerificationCode, Value::map({{"code", NetCode::ALI_SMS::PHONE_MISTAKE}}));
  // Six seconds, longer than the five after which a tip from a failed input check is emptied.
  frames(60 * 6);
  EXPECT_EQ(form->getPhoneTips()->getString(), ChangePhoneAlertLayer::kNotTheBound);
  // A verification answer before "下一步" was pressed, or for a binding, changes nothing.
  sendMsg(kEventResponseSubmitSmsVerificationCode,
          Value::map({{"code", 200}, {"data", Value::map({{"phone", kBound}, {"smsCode", 2}})}}));
  // Type 1 is a binding answer. It carries the bound number and a success, but in step 1 it must
  // not bring up the final panel.
  sendMsg(kEventResponseSubmitSmsVerificationCode,
          Value::map({{"code", 200}, {"data", Value::map({{"phone", kBound}, {"smsCode", 1}})}}));
  frames(2);
  EXPECT_EQ(form->getStep(), 1);
  EXPECT_FALSE(form->getDonePanel()->isVisible());
}

TEST_F(PhoneFormsTest, TheCloseButtonClosesAndNothingElseDoes) {
  auto c = enter("HomeScene");
  // Binding goes first: once `bindFirst` has run, the panel offers the change button in place of
  // the bind button.
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    if (change) bindFirst(kBound);
    std::shared_ptr<PhoneFormBase> form;
    if (change) {
      form = openFrom<ChangePhoneAlertLayer>(*c, true);
    } else {
      form = openFrom<BindPhoneAlertLayer>(*c, false);
    }
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->backKeyOnClicked());
    tap({10.0f, 10.0f});
    frames(20);
    ASSERT_NE(form->getParent(), nullptr);
    std::shared_ptr<RZButton> close;
    // The close button has no getter used here, so it is found by its name, which differs between
    // the two forms.
    for (const auto& b : findAll<RZButton>(form))
      if (b->getName() == (change ? "changePhoneClose" : "bindPhoneClose")) close = b;
    ASSERT_NE(close, nullptr);
    tapNode(*close);
    frames(20);
    EXPECT_EQ(form->getParent(), nullptr);
    // Closing the form leaves the profile dialog under it, so that is removed before the next
    // round opens a new one.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

}  // namespace
}  // namespace mj::dialogtest
