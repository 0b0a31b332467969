// The switch-account form on the home screen: the checks of its two inputs, the tips emptied five
// seconds after a press, the login handed to the home controller with the inputs locked, a failed
// login reopening the form with its tip, cancelling, and a screen without the answer.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/detail/SwitchAccountLayer.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// Exercises the switch-account form without a server: the login service is replaced by a recorder
// that stores what the form hands over and reports success at once. A test enters a scene, opens
// the form through that scene's controller, fills the inputs and taps a button, then reads the
// tips, the input locks and the recorded logins. The recorder never delivers an outcome, so a
// failed login has to be sent as an event. Time passes through counted frames, which is how the
// tests reach the form's timers and closing.
struct Login {
  std::string account;
  std::string password;
};

class SwitchAccountLayerTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerSwitchAccountForm();
    LobbyDialogServices s;
    // The account arrives as a string_view and is copied into a string, since the view need not
    // outlive the call.
    s.switchAccount = [this](std::string_view account, const std::string& password) {
      logins_.push_back({std::string(account), password});
      return true;
    };
    setLobbyDialogServices(std::move(s));
  }
  void TearDown() override {
    // The installed service captures this fixture, so it is replaced with an empty set before the
    // fixture goes away.
    setLobbyDialogServices({});
    DialogsTest::TearDown();
  }
  std::shared_ptr<SwitchAccountLayer> open(ControllerBase& c) {
    // The cast gives null when no dialog was shown or it is of another type.
    auto form = std::dynamic_pointer_cast<SwitchAccountLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kSwitchAccount, Value::map(), false));
    settleDialogs();
    return form;
  }
  static void type(SwitchAccountLayer& form, const std::string& account, const std::string& password) {
    form.getAccountInput()->setText(account);
    form.getPasswordInput()->setText(password);
  }
  std::vector<Login> logins_;
};

TEST_F(SwitchAccountLayerTest, EmptyInputsAreNamedUnderThemAndOnlyAFullFormLogsIn) {
  struct Case {
    const char* account;
    const char* password;
    const char* accountTip;
    const char* passwordTip;
    bool sent;
  };
  // All four combinations of empty and filled inputs; an empty tip means that label must stay
  // blank.
  const Case cases[] = {
      {"", "", "账号不能为空!", "密码不能为空!", false},
      {"2000001", "", "", "密码不能为空!", false},
      {"", "secret", "账号不能为空!", "", false},
      {"2000001", "secret", "", "", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.account) + " / " + k.password);
    // The cases share one fixture, so the record is emptied for each; the scene and form are
    // opened anew as well.
    logins_.clear();
    auto c = enter("HomeScene");
    auto form = open(*c);
    ASSERT_NE(form, nullptr);
    type(*form, k.account, k.password);
    tapNode(*form->getConfirmButton());
    EXPECT_EQ(form->getAccountTips()->getString(), k.accountTip);
    EXPECT_EQ(form->getPasswordTips()->getString(), k.passwordTip);
    // Fatal on a mismatch, because logins_[0] is read below.
    ASSERT_EQ(logins_.size(), k.sent ? 1u : 0u);
    // An accepted press locks both inputs while the login runs; a refused one leaves them open for
    // correction.
    EXPECT_EQ(form->getAccountInput()->isEnabled(), !k.sent);
    EXPECT_EQ(form->getPasswordInput()->isEnabled(), !k.sent);
    if (k.sent) {
      EXPECT_EQ(logins_[0].account, "2000001");
      EXPECT_EQ(logins_[0].password, "secret");
      EXPECT_EQ(form->getParent() != nullptr, true) << "the form waits for the outcome";
    }
  }
}

TEST_F(SwitchAccountLayerTest, TheTipsAreEmptiedFiveSecondsAfterThePress) {
  auto c = enter("HomeScene");
  auto form = open(*c);
  tapNode(*form->getConfirmButton());
  // At 60 frames a second this is four seconds, so the tip must still show. The next 65 frames
  // bring the total to 305, just past the 300 that make five seconds.
  frames(60 * 4);
  EXPECT_EQ(form->getAccountTips()->getString(), SwitchAccountLayer::kEmptyAccount);
  frames(60 * 1 + 5);
  EXPECT_EQ(form->getAccountTips()->getString(), "");
  EXPECT_EQ(form->getPasswordTips()->getString(), "");
}

TEST_F(SwitchAccountLayerTest, AFailedLoginReopensTheFormWithItsTip) {
  auto c = enter("HomeScene");
  auto form = open(*c);
  type(*form, "2000001", "wrong");
  tapNode(*form->getConfirmButton());
  // Proves the form was locked before the failure is sent, so that finding it enabled afterwards
  // means the failure reopened it.
  ASSERT_FALSE(form->getAccountInput()->isEnabled());
  // The login road's failure, as the connection component hears it.
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 1003}, {"needDisconnect", false}}));
  frames(2);
  EXPECT_TRUE(form->getAccountInput()->isEnabled());
  EXPECT_TRUE(form->getPasswordInput()->isEnabled());
  EXPECT_EQ(form->getAccountTips()->getString(), SwitchAccountLayer::kLoginFailed);
  EXPECT_NE(form->getParent(), nullptr);
  // The press's own emptying still runs out.
  frames(60 * 5 + 5);
  EXPECT_EQ(form->getAccountTips()->getString(), "");
}

TEST_F(SwitchAccountLayerTest, CancelClosesTheFormAndSendsNothing) {
  auto c = enter("HomeScene");
  auto form = open(*c);
  type(*form, "2000001", "secret");
  tapNode(*form->getCancelButton());
  // Leaves half a second for the closing to finish; a null parent then means the form has left the
  // scene, while the test's own pointer keeps it alive to be asked.
  frames(30);
  EXPECT_EQ(form->getParent(), nullptr);
  EXPECT_TRUE(logins_.empty());
}

TEST_F(SwitchAccountLayerTest, OnAScreenWithoutTheAnswerAConfirmOnlyClosesTheForm) {
  auto c = enter("ProbeScene");
  auto form = open(*c);
  // The form is filled completely, so the empty record can't be put down to the input checks; the
  // scene makes the difference.
  type(*form, "2000001", "secret");
  tapNode(*form->getConfirmButton());
  frames(30);
  EXPECT_EQ(form->getParent(), nullptr);
  EXPECT_TRUE(logins_.empty());
}

TEST_F(SwitchAccountLayerTest, NeitherTheBackKeyNorATouchOutsideClosesIt) {
  auto c = enter("HomeScene");
  auto form = open(*c);
  pressBack();
  frames(5);
  tap({10, 10});
  frames(30);
  EXPECT_NE(form->getParent(), nullptr);
  // Checks that closing has not even begun, which the parent alone would not tell.
  EXPECT_FALSE(form->getHiding());
}

}  // namespace
}  // namespace mj::dialogtest
