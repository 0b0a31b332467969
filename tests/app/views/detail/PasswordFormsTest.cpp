// The two password forms on the home screen: the checks of each input in their order, the tips
// emptied five seconds after the press, a valid press locking the inputs and handing the
// passwords to the home controller (the first password with the account's own password as the
// old one), cancelling, and a screen whose controller has no answer.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/detail/PasswordForms.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// Replaces the lobby services with small lambdas, so a valid press ends in `sent_` and not in a
// real request. Each entry reads uid, old password, new password, for example
// "1001:device-given>a_B_c1".
class PasswordFormsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    LobbyDialogServices s;
    s.uid = [] { return std::optional<std::int64_t>(kUidValue); };
    s.accountPassword = [] { return std::string("device-given"); };
    // The new password comes before the old one in the arguments, while the recorded text puts the
    // old one first. A form that swapped the two would therefore produce a different string.
    s.setPassword = [this](std::int64_t uid, const std::string& newPassword, const std::string& oldPassword) {
      sent_.push_back(std::to_string(uid) + ":" + oldPassword + ">" + newPassword);
    };
    setLobbyDialogServices(std::move(s));
  }
  void TearDown() override {
    // The `setPassword` lambda holds `this`, so the services are emptied before the fixture goes
    // away.
    setLobbyDialogServices({});
    DialogsTest::TearDown();
  }
  template <class Form>
  std::shared_ptr<Form> push(ControllerBase& c) {
    auto form = Form::create();
    // Goes straight to the alert layer, without the profile dialog, so the controller of the scene
    // alone decides what a confirm can reach.
    c.getAlertRootLayer()->pushAlertLayer(form);
    frames(2);
    return form;
  }
  static void type(PasswordFormBase& form, const std::vector<std::string>& texts) {
    // Fills the inputs by position; the caller must not pass more texts than the form has inputs.
    for (std::size_t i = 0; i < texts.size(); ++i) form.getInputs()[i]->setText(texts[i]);
  }
  static std::vector<std::string> tips(const PasswordFormBase& form) {
    std::vector<std::string> out;
    for (const auto& tip : form.getTips()) out.push_back(tip->getString());
    return out;
  }
  std::vector<std::string> sent_;
};

TEST_F(PasswordFormsTest, TheFirstPasswordIsCheckedInOrder) {
  using P = OriginalPasswordLayer;
  struct Case {
    const char* password;
    const char* confirmation;
    std::vector<std::string> tips;
    bool sent;
  };
  const std::string ok;
  // Two empty inputs get a tip each, but one empty input beside a filled one counts as a mismatch.
  // The comparison also precedes the length check: "abc12" and "abc13" are both five long, yet the
  // tip is the mismatch. Six Chinese characters are long enough and fail on the character set,
  // which takes letters, digits and underscores here. The last row has sixteen characters and
  // still passes.
  const Case cases[] = {
      {"", "", {P::kEmpty, P::kEmptyConfirmation}, false},
      {"", "abc123", {P::kMismatch, P::kMismatch}, false},
      {"abc12", "abc12", {P::kTooShort, ok}, false},
      {"abc12", "abc13", {P::kMismatch, P::kMismatch}, false},
      {"一二三四五六", "一二三四五六", {P::kIllegal, ok}, false},
      {"abc 123", "abc 123", {P::kIllegal, ok}, false},
      {"abc-123", "abc-123", {P::kIllegal, ok}, false},
      {"a_B_c1", "a_B_c1", {ok, ok}, true},
      {"abcdefgh12345678", "abcdefgh12345678", {ok, ok}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.password) + " / " + k.confirmation);
    sent_.clear();
    auto c = enter("HomeScene");
    auto form = push<OriginalPasswordLayer>(*c);
    EXPECT_EQ(form->getInputs().size(), 2u);
    EXPECT_TRUE(hasText(form, "设置密码"));
    type(*form, {k.password, k.confirmation});
    tapNode(*form->getConfirmButton());
    EXPECT_EQ(tips(*form), k.tips);
    // Stops the test on a wrong count, because the next line reads `sent_[0]`.
    ASSERT_EQ(sent_.size(), k.sent ? 1u : 0u);
    if (k.sent) { EXPECT_EQ(sent_[0], "1001:device-given>" + std::string(k.password)); }
    EXPECT_EQ(form->getInputs()[0]->isEnabled(), !k.sent);
    EXPECT_EQ(form->getInputs()[1]->isEnabled(), !k.sent);
    EXPECT_NE(form->getParent(), nullptr) << "the form waits for the answer";
  }
}

TEST_F(PasswordFormsTest, AChangeIsCheckedInOrder) {
  using P = ChangePasswordLayer;
  struct Case {
    std::vector<std::string> texts;
    std::vector<std::string> tips;
    bool sent;
  };
  const std::string ok;
  // The old password is checked for being empty and nothing more: "old" is shorter than a new one
  // may be, and "any old text!" holds characters a new one may not. An empty old password blocks
  // the press even when the new pair is valid, as the second row shows.
  const Case cases[] = {
      {{"", "", ""}, {P::kEmptyOld, P::kEmpty, P::kEmptyConfirmation}, false},
      {{"", "newpass1", "newpass1"}, {P::kEmptyOld, ok, ok}, false},
      {{"old", "new12", "new12"}, {ok, P::kTooShort, ok}, false},
      {{"old", "new123", "new124"}, {ok, P::kMismatch, P::kMismatch}, false},
      {{"old", "new#123", "new#123"}, {ok, P::kIllegal, ok}, false},
      {{"any old text!", "new_123", "new_123"}, {ok, ok, ok}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.texts[0] + " / " + k.texts[1] + " / " + k.texts[2]);
    sent_.clear();
    auto c = enter("HomeScene");
    auto form = push<ChangePasswordLayer>(*c);
    EXPECT_TRUE(hasText(form, "修改密码"));
    type(*form, k.texts);
    tapNode(*form->getConfirmButton());
    EXPECT_EQ(tips(*form), k.tips);
    ASSERT_EQ(sent_.size(), k.sent ? 1u : 0u);
    // Here the old password is the typed one; the account's own password from the services plays
    // no part.
    if (k.sent) { EXPECT_EQ(sent_[0], "1001:" + k.texts[0] + ">" + k.texts[1]); }
    for (const auto& input : form->getInputs()) EXPECT_EQ(input->isEnabled(), !k.sent);
  }
}

TEST_F(PasswordFormsTest, TheTipsVanishFiveSecondsAfterThePressAndInputsAreMasked) {
  auto c = enter("HomeScene");
  auto form = push<ChangePasswordLayer>(*c);
  for (const auto& input : form->getInputs()) {
    EXPECT_EQ(input->getInputFlag(), eng::EditBoxInputFlag::Password);
    EXPECT_EQ(input->getMaxLength(), 16);
  }
  tapNode(*form->getConfirmButton());
  // At 60 frames a second this is four seconds, so the tips must still be there. The 65 frames
  // below bring the total to 305, just past five seconds.
  frames(60 * 4);
  EXPECT_EQ(form->getTips()[0]->getString(), ChangePasswordLayer::kEmptyOld);
  frames(60 + 5);
  EXPECT_EQ(tips(*form), (std::vector<std::string>{"", "", ""}));
}

TEST_F(PasswordFormsTest, CancelClosesAndOnAScreenWithoutTheAnswerNothingIsSent) {
  // The services from `SetUp` are in place for both scenes, so any difference comes from the
  // controller: the home one takes the passwords, the probe one does not.
  for (const char* scene : {"HomeScene", "ProbeScene"}) {
    SCOPED_TRACE(scene);
    sent_.clear();
    auto c = enter(scene);
    auto first = push<OriginalPasswordLayer>(*c);
    tapNode(*first->getCancelButton());
    frames(20);
    EXPECT_EQ(first->getParent(), nullptr);
    auto change = push<ChangePasswordLayer>(*c);
    type(*change, {"old", "new_123", "new_123"});
    tapNode(*change->getConfirmButton());
    frames(20);
    // On the home screen a valid confirm sends once and the form stays for the answer. On the
    // other screen nothing is recorded and the form is gone after the same 20 frames.
    const bool home = std::string(scene) == "HomeScene";
    EXPECT_EQ(sent_.size(), home ? 1u : 0u);
    EXPECT_EQ(change->getParent() != nullptr, home) << "without the answer a confirm only closes the form";
  }
}

TEST_F(PasswordFormsTest, NeitherTheBackKeyNorATouchOutsideClosesAForm) {
  auto c = enter("HomeScene");
  auto form = push<OriginalPasswordLayer>(*c);
  EXPECT_FALSE(form->backKeyOnClicked());
  // A point near the corner, outside the form's panel. The 20 frames after it are as long as the
  // cancel test gives a form to close, so a closing would show.
  tap({10.0f, 10.0f});
  frames(20);
  EXPECT_NE(form->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
