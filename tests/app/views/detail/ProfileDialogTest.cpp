// The profile dialog on the home screen with the real sprite sheets: the panel's rows for a
// profile and without one, the online switches, the save button following the edits, the
// nickname's checks and what reaches the game server, the closing rule with the save alert, the
// buttons that open the forms, the answers on the bus, the head's review band and the choice of
// the picture's source.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/models/account/AccountNames.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/TableWidgets.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/views/detail/CameraChoiceAlertLayer.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"
#include "app/views/detail/PasswordForms.h"
#include "app/views/detail/SwitchAccountLayer.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// Opens the dialog by its registered id and feeds it as the running program would: a profile
// through the user manager, edits through the panel's inputs, answers through the bus or the test
// game server. The login state, the switches and the stored values are set by each test before the
// step that reads them.
class ProfileDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The dialogs are shown by id, so the views are registered before a test opens one.
    registerSwitchAccountForm();
    registerProfileViews();
    // With these on, the optional controls exist by default, and a test turns off just the one it
    // is about. The switch that hides the area row is left alone, since it works the other way
    // round.
    for (std::string_view key : {kConfigChangeHeadOpen, kConfigChangeNicknameOpen, kConfigBindPhoneOpen,
                                 kConfigCertificationOpen, kConfigChangeAccountOpen, kConfigChangePasswordOpen})
      switches_[std::string(key)] = true;
    LobbyDialogServices s;
    s.uid = [] { return std::optional<std::int64_t>(kUidValue); };
    s.accountPassword = [] { return std::string("device-given"); };
    s.setPassword = [this](std::int64_t, const std::string& newPassword, const std::string& oldPassword) {
      passwords_.push_back(oldPassword + ">" + newPassword);
    };
    setLobbyDialogServices(std::move(s));
  }
  void TearDown() override {
    // Drops the lambda that holds `this` before the fixture is destroyed.
    setLobbyDialogServices({});
    DialogsTest::TearDown();
  }
  // The player's own profile as the game server pushes it.
  static void giveProfile(Value extra = Value::map()) {
    Value user = Value::map({{"uid", kUidValue},
                             {"nickname", "雀神小王"},
                             {"sex", kMale},
                             {"lv", 12},
                             {"exp", 340},
                             {"maxExp", 900},
                             {"maxGold", 88000},
                             {"wins", 7},
                             {"city", "贵阳"},
                             {"maxLv", 50}});
    for (const auto& [k, v] : extra.entries()) user.set(k, v);
    gMgr().getUserManager().onPublishUserInfo(Value::map({{"user", user}}));
    ASSERT_NE(gMgr().getUserManager().getUserData(), nullptr);
  }
  // Binds `phone` through the game server, as a successful binding does.
  void bindPhone(const std::string& phone) {
    // Tests that never talk to the server need no connection, so it is made on demand and an
    // existing one is reused.
    if (!gameServer_) connectGameServer();
    gameServer_->respond("user_sms_submit_verification_code", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
    ASSERT_TRUE(
        gMgr().getUserManager().requestSubmitSmsVerificationCode(kUidValue, phone, "123456", kSmsCodeTypeBindPhone));
    // Returns only once the manager holds the number, so callers can open or inspect a panel
    // straight away.
    ASSERT_TRUE(
        nettest::pumpUntil(headless(), [&] { return gMgr().getUserManager().getBindingPhoneNumber() == phone; }));
  }
  std::shared_ptr<DetailedInfoAlertLayer> open(ControllerBase& c) {
    auto d = std::dynamic_pointer_cast<DetailedInfoAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kDetailedInfoAlertLayer, Value::map()));
    settleDialogs();
    return d;
  }
  // Calls the edit handler after setting the text, which is the step where the panel compares the
  // nickname with the loaded one and sets the save button.
  static void typeNickname(DetailedInfoNode& panel, const std::string& text) {
    panel.getNicknameInput()->setText(text);
    panel.onNicknameEdit();
  }
  template <class T>
  static std::shared_ptr<T> topOf(ControllerBase& c) {
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    // Null both when nothing is open and when the top alert is of another class, so a comparison
    // with null covers either case.
    return alerts.empty() ? nullptr : std::dynamic_pointer_cast<T>(alerts.back());
  }
  // A dialog that is on its way out can still have a parent, so one that is hiding counts as
  // closed. Checks made only two frames after a press rely on this.
  static bool isOpen(const AlertLayerBase& d) { return d.getParent() != nullptr && !d.getHiding(); }
  std::vector<std::string> passwords_;
};

TEST_F(ProfileDialogTest, TheRowsShowTheProfileOrAskForALogin) {
  struct Case {
    const char* what;
    bool profile;
    Value extra;
    const char* level;
    bool fullBadge;
    bool titleIcon;
    const char* phone;
    bool bind;
    bool change;
  };
  // At the maximum level the badge takes the place of the level text. A bound number swaps the
  // bind button for the change button, and without a profile neither is shown. None of the rows
  // has a title icon, not even the one with "newtitle" 0.
  const Case cases[] = {
      {"plain profile", true, Value::map(), "12级", false, false, "", true, false},
      {"full level, title, bound phone", true,
       Value::map({{"lv", 50}, {"newtitle", 0}, {"bindingPhone", "13812345678"}}), "", true, false, "138*****678",
       false, true},
      {"no profile", false, Value::map(), DetailedInfoNode::kNeedLogin, false, false, "", false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Removes the profile and bound number of the previous row, which would otherwise reach the
    // row without a profile.
    gMgr().clearManager(ManagerPath::kUserManager);
    // The stored nickname is set in every row, to show that it is used only when there is no
    // profile and that the profile's own name wins.
    setValue(kNickname, Value("存的昵称"));
    if (k.profile) {
      giveProfile(k.extra);
      if (k.extra["bindingPhone"].isString()) bindPhone(k.extra["bindingPhone"].asString());
    }
    auto c = enter("HomeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    const auto& panel = *d->getInfoNode();
    // The account number is shown in the row without a profile too, where most other fields ask
    // for a login.
    EXPECT_EQ(panel.getAccountLabel()->getString(), std::to_string(kUidValue));
    EXPECT_EQ(panel.getNicknameInput()->getText(), k.profile ? "雀神小王" : "存的昵称");
    if (k.fullBadge) {
      EXPECT_FALSE(panel.getLevelLabel()->isVisible());
    } else {
      EXPECT_EQ(panel.getLevelLabel()->getString(), k.level);
    }
    EXPECT_EQ(panel.getFullLevelFlag()->isVisible(), k.fullBadge);
    EXPECT_EQ(panel.getExpLabel()->getString(), k.profile ? "340/900" : DetailedInfoNode::kNeedLogin);
    EXPECT_EQ(panel.getAreaLabel()->getString(), k.profile ? "贵阳" : DetailedInfoNode::kNeedLogin);
    EXPECT_EQ(panel.getMaxGoldLabel()->getString(), k.profile ? "88000" : DetailedInfoNode::kNeedLogin);
    EXPECT_EQ(panel.getWinLabel()->getString(), k.profile ? "7" : DetailedInfoNode::kNeedLogin);
    EXPECT_EQ(panel.getTitleIcon()->isVisible(), k.titleIcon);
    EXPECT_TRUE(panel.getTitleLabel()->isVisible());
    EXPECT_EQ(panel.getPhoneNumberLabel()->getString(), k.phone);
    EXPECT_EQ(panel.getBindPhoneButton()->isVisible(), k.bind);
    EXPECT_EQ(panel.getChangePhoneButton()->isVisible(), k.change);
    // Filling the panel must not count as an edit, so saving starts disabled.
    EXPECT_FALSE(panel.getSaveInfoButton()->getEnabled());
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, TheOnlineSwitchesDecideWhichControlsExist) {
  struct Case {
    std::string_view key;
    bool on;  // the switch's setting in this case
    std::function<bool(const DetailedInfoAlertLayer&)> present;
  };
  // `on` is the setting under which the control is missing, not the one that enables it. For six
  // switches that is off, and the control is then not created at all, hence the null checks. The
  // last switch hides the area row when it is on, and there the label exists but is invisible.
  const std::vector<Case> cases = {
      {kConfigChangeHeadOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getHeadNode()->getChangeHeadButton() != nullptr; }},
      {kConfigChangeNicknameOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getNicknameInput() != nullptr; }},
      {kConfigBindPhoneOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getBindPhoneButton() != nullptr; }},
      {kConfigCertificationOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getCertificationButton() != nullptr; }},
      {kConfigChangeAccountOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getChangeAccountButton() != nullptr; }},
      {kConfigChangePasswordOpen, false,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getPasswordButton() != nullptr; }},
      {kConfigShenHeOpen, true,
       [](const DetailedInfoAlertLayer& d) { return d.getInfoNode()->getAreaLabel()->isVisible(); }},
  };
  giveProfile();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key));
    // First the setting that removes the control, then the one that brings it back, so each row
    // ends with the control present and the next differs in one switch only.
    for (const bool setting : {k.on, !k.on}) {
      switches_[std::string(k.key)] = setting;
      auto c = enter("HomeScene");
      auto d = open(*c);
      ASSERT_NE(d, nullptr);
      // For the bind switch, `k.on` is false: setting false gives false, so the button must be
      // missing; setting true gives true, so it must exist.
      EXPECT_EQ(k.present(*d), setting != k.on) << "switch " << setting;
      c->getAlertRootLayer()->popAllAlertLayer(true);
      frames(20);
    }
    switches_[std::string(k.key)] = !k.on;
  }
}

TEST_F(ProfileDialogTest, TheNicknameOffOnlyShowsItAndThePhoneOffMovesTheRealNameButtonToTheRowStart) {
  giveProfile();
  auto c = enter("HomeScene");
  auto withPhone = open(*c);
  // Kept as a plain number, because the dialog it is read from is closed before the second one
  // opens.
  const float after = withPhone->getInfoNode()->getCertificationButton()->getPositionX();
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(20);
  // Changed while the scene stays the same: the dialog reads the switches each time it is built,
  // not when the screen is entered.
  switches_[std::string(kConfigBindPhoneOpen)] = false;
  switches_[std::string(kConfigChangeNicknameOpen)] = false;
  auto d = open(*c);
  // Without the phone controls in front of it, the button moves left to the start of the row.
  EXPECT_LT(d->getInfoNode()->getCertificationButton()->getPositionX(), after);
  // With the switch off there is no input, and a plain label carries the name instead.
  ASSERT_NE(d->getInfoNode()->getNicknameLabel(), nullptr);
  EXPECT_EQ(d->getInfoNode()->getNicknameLabel()->getString(), "雀神小王");
}

TEST_F(ProfileDialogTest, SaveIsEnabledExactlyWhileSomethingDiffersFromTheLoadedProfile) {
  giveProfile();
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto& panel = *d->getInfoNode();
  const auto& save = *panel.getSaveInfoButton();
  // The profile from `giveProfile` is male, so that box is the chosen one before any press.
  EXPECT_EQ(panel.getCurrentSexButton(), panel.getMaleButton());
  EXPECT_FALSE(panel.getMaleButton()->getEnabled()) << "the chosen box cannot be pressed again";
  typeNickname(panel, "新名字");
  EXPECT_TRUE(save.getEnabled());
  // Typing the loaded name again undoes the edit: what counts is the difference from the loaded
  // profile, not the fact that something was typed.
  typeNickname(panel, "雀神小王");
  EXPECT_FALSE(save.getEnabled());
  tapNode(*panel.getFemaleButton());
  EXPECT_TRUE(save.getEnabled());
  EXPECT_TRUE(panel.getMaleButton()->getEnabled());
  typeNickname(panel, "新名字");
  // Puts the sex back to the loaded one while the nickname still differs. The two edits are
  // tracked apart, and saving is off only when neither is left.
  tapNode(*panel.getMaleButton());
  EXPECT_TRUE(save.getEnabled()) << "the nickname is still edited";
  typeNickname(panel, "雀神小王");
  EXPECT_FALSE(save.getEnabled());
  EXPECT_FALSE(panel.isChangedInfo());
}

TEST_F(ProfileDialogTest, TheNicknameIsCheckedBeforeAnythingIsSent) {
  struct Case {
    std::string nickname;
    bool sent;
    std::string toastPart;  // "" when sent
  };
  // The rows fit a width of 12 in which a Chinese character takes two and a letter one: six
  // characters make 12 and pass, seven make 14 and fail, twelve letters pass and thirteen fail,
  // and five characters with two letters make 12. Blanks alone count as empty, but blanks around a
  // name are accepted.
  const Case cases[] = {
      {"   ", false, DetailedInfoNode::kEmptyNickname},
      {"一二三四五六", true, ""},
      {"一二三四五六七", false, "toast14"},
      {"abcdefghijkl", true, ""},
      {"abcdefghijklm", false, "toast14"},
      {"一二三四五ab", true, ""},
      {"  空格  ", true, ""},
  };
  connectGameServer();
  giveProfile();
  // Without a login the save is refused before it reaches the server, and the accepted rows could
  // not be seen there.
  isLogin_ = true;
  std::size_t sent = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nickname);
    auto c = enter("HomeScene");
    auto d = open(*c);
    auto& panel = *d->getInfoNode();
    typeNickname(panel, k.nickname);
    tapNode(*panel.getSaveInfoButton());
    if (k.sent) {
      ++sent;
      ASSERT_TRUE(received("user_setting_info", sent));
      const Value body = lastReceived("user_setting_info");
      EXPECT_EQ(body["nickname"].asString(), k.nickname) << "sent as typed, spaces included";
      EXPECT_EQ(body["uid"].asInt(), kUidValue);
    } else {
      // Time for a wrongly sent request to arrive before the count is compared with that of the
      // earlier rows.
      frames(10);
      EXPECT_EQ(gameServer_->count("user_setting_info"), sent);
      const auto toasts = toastTexts(*c);
      ASSERT_EQ(toasts.size(), 1u);
      // "toast14" is only a marker in the table for the length failure. Its wording is not pinned;
      // it just must not be the toast for an empty name.
      if (k.toastPart == "toast14") {
        EXPECT_NE(toasts[0], DetailedInfoNode::kEmptyNickname);
      } else {
        EXPECT_EQ(toasts[0], k.toastPart);
      }
      EXPECT_TRUE(panel.getSaveInfoButton()->getEnabled()) << "the edits stay";
    }
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, ASexChangeIsSentAloneAndNotLoggedInNothingIsSent) {
  connectGameServer();
  giveProfile();
  auto c = enter("HomeScene");
  auto d = open(*c);
  tapNode(*d->getInfoNode()->getFemaleButton());
  tapNode(*d->getInfoNode()->getSaveInfoButton());
  frames(10);
  // The refusal is a toast and nothing more: the edit survives it, so the same dialog can be saved
  // below.
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{DetailedInfoAlertLayer::kNoLoginSave});
  EXPECT_EQ(gameServer_->count("user_setting_info"), 0u);
  // Changed with the dialog already open. The login is looked up at the press, so the second try
  // goes through without opening the dialog again.
  isLogin_ = true;
  tapNode(*d->getInfoNode()->getSaveInfoButton());
  ASSERT_TRUE(received("user_setting_info"));
  const Value body = lastReceived("user_setting_info");
  // The default of -1 keeps a missing field from being taken for a real sex.
  EXPECT_EQ(body["sex"].asInt(-1), kFemale);
  // The nickname was not edited, so it is left out of the request.
  EXPECT_FALSE(body["nickname"].isString());
}

TEST_F(ProfileDialogTest, ClosingWithEditsAsksToSaveOnlyWhenLoggedIn) {
  giveProfile();
  auto c = enter("HomeScene");
  {
    auto d = open(*c);
    typeNickname(*d->getInfoNode(), "改了");
    d->close();
    frames(20);
    EXPECT_FALSE(isOpen(*d)) << "not logged in: the edits are dropped";
    // Edits are dropped without a question here, since someone who is not logged in could not save
    // them anyway.
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile), nullptr);
  }
  isLogin_ = true;
  {
    // Logged in but without an edit: shows that the login alone does not bring up the alert.
    auto d = open(*c);
    d->close();
    frames(20);
    EXPECT_FALSE(isOpen(*d)) << "nothing edited: it simply closes";
  }
  // The close button, the back key and a touch outside each lead to the save alert.
  struct Way {
    const char* what;
    std::function<void(DetailedInfoAlertLayer&)> close;
  };
  // The three ways a player can leave the dialog. The blocks above call `close` directly; these go
  // through the input that leads there.
  const std::vector<Way> ways = {
      {"close button", [this](DetailedInfoAlertLayer& d) { tapNode(*d.getFrame()->getCloseButton()); }},
      {"back key", [](DetailedInfoAlertLayer& d) { d.backKeyOnClicked(); }},
      {"outside",
       [this](DetailedInfoAlertLayer&) {
         tap({20.0f, 20.0f});
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    auto d = open(*c);
    typeNickname(*d->getInfoNode(), "改了");
    w.close(*d);
    frames(20);
    auto alert = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(hasText(alert, "保存提示"));
    // The question is put on top of the profile, which must stay open because the edits live in
    // its panel.
    EXPECT_TRUE(isOpen(*d));
    // The back key must not dismiss the question, so the player has to choose one of its buttons.
    EXPECT_FALSE(alert->getEnableBackKeyToClose());
    // Removes both dialogs without pressing a button of the alert, so nothing is saved or sent
    // between the rows.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, TheSaveAlertsButtonsDropOrSaveTheEdits) {
  connectGameServer();
  giveProfile();
  isLogin_ = true;
  auto c = enter("HomeScene");
  // Left: both close at once, nothing sent.
  {
    auto d = open(*c);
    typeNickname(*d->getInfoNode(), "新名字");
    d->close();
    frames(20);
    auto alert =
        std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile));
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->getLeftButton(), nullptr);
    tapNode(*alert->getLeftButton());
    // Two frames are too few for a closing to finish; the checks below pass because a hiding
    // dialog already counts as closed.
    frames(2);
    EXPECT_FALSE(isOpen(*d));
    EXPECT_FALSE(isOpen(*alert));
    EXPECT_EQ(gameServer_->count("user_setting_info"), 0u);
  }
  // Right with a blank nickname: one toast, nothing sent, the profile stays with its edits.
  {
    auto d = open(*c);
    typeNickname(*d->getInfoNode(), "  ");
    d->close();
    frames(20);
    auto alert =
        std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile));
    ASSERT_NE(alert, nullptr);
    // Saving from the alert runs the same nickname check as the save button. The alert closes even
    // though the check fails, and the profile is left for the player to correct.
    tapNode(*alert->getRightButton());
    frames(2);
    EXPECT_FALSE(isOpen(*alert));
    EXPECT_TRUE(isOpen(*d));
    EXPECT_TRUE(d->getInfoNode()->isChangedInfo());
    // Exactly one toast, so the check must not report twice on its way from the alert to the
    // panel.
    EXPECT_EQ(toastTexts(*c), std::vector<std::string>{DetailedInfoNode::kEmptyNickname});
    EXPECT_EQ(gameServer_->count("user_setting_info"), 0u);
    // Right with a valid one: sent, the profile stays.
    typeNickname(*d->getInfoNode(), "新名字");
    // The failed save left the edits in place, so closing asks again and a new alert has to be
    // fetched.
    d->close();
    frames(20);
    alert =
        std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSaveProfile));
    ASSERT_NE(alert, nullptr);
    tapNode(*alert->getRightButton());
    ASSERT_TRUE(received("user_setting_info"));
    EXPECT_EQ(lastReceived("user_setting_info")["nickname"].asString(), "新名字");
    // The request is only on its way, so the profile stays open after a successful press too.
    EXPECT_TRUE(isOpen(*d));
  }
}

TEST_F(ProfileDialogTest, EachButtonOpensItsFormOrRefusesWithoutALogin) {
  giveProfile();
  struct Case {
    const char* what;
    bool login;
    bool knownPassword;
    std::function<RZButton&(DetailedInfoAlertLayer&)> button;
    std::function<bool(ControllerBase&)> opened;  // nothing opened when null
    const char* toast;
  };
  // `knownPassword` decides which password form opens: the first password when it is false, the
  // change when it is true. Without a login the password and head buttons only show a toast, while
  // switching accounts and the real name form open regardless. A row without `opened` is a refusal
  // and must have a toast text.
  const std::vector<Case> cases = {
      {"switch account", false, false,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getInfoNode()->getChangeAccountButton(); },
       [](ControllerBase& c) { return topOf<SwitchAccountLayer>(c) != nullptr; }, nullptr},
      {"first password", true, false,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getInfoNode()->getPasswordButton(); },
       [](ControllerBase& c) { return topOf<OriginalPasswordLayer>(c) != nullptr; }, nullptr},
      {"change password", true, true,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getInfoNode()->getPasswordButton(); },
       [](ControllerBase& c) { return topOf<ChangePasswordLayer>(c) != nullptr; }, nullptr},
      {"password without a login", false, true,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getInfoNode()->getPasswordButton(); }, nullptr,
       DetailedInfoAlertLayer::kNoLoginPassword},
      {"head", true, false,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getHeadNode()->getChangeHeadButton(); },
       [](ControllerBase& c) { return topOf<CameraChoiceAlertLayer>(c) != nullptr; }, nullptr},
      {"head without a login", false, false,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getHeadNode()->getChangeHeadButton(); }, nullptr,
       DetailedInfoAlertLayer::kNoLoginHead},
      {"real name", false, false,
       [](DetailedInfoAlertLayer& d) -> RZButton& { return *d.getInfoNode()->getCertificationButton(); },
       [](ControllerBase& c) { return topOf<CertificationAlertLayer>(c) != nullptr; }, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Both values are set before the dialog opens, so the row holds whether they are read on
    // opening or on the press.
    isLogin_ = k.login;
    setValue(kOriginalPwd, Value(k.knownPassword));
    auto c = enter("HomeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    tapNode(k.button(*d));
    frames(20);
    if (k.opened) {
      EXPECT_TRUE(k.opened(*c));
      EXPECT_TRUE(toastTexts(*c).empty());
    } else {
      // One alert means just the profile itself: the refused press has put nothing on top.
      EXPECT_EQ(c->getAlertRootLayer()->getAlertArr().size(), 1u);
      EXPECT_EQ(toastTexts(*c), std::vector<std::string>{k.toast});
    }
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, TheAnswersOnTheBusBecomeToastsAndRefreshes) {
  struct Case {
    std::string_view event;
    int code;
    const char* toast;
    bool closesAll;
  };
  // A changed password and a login close the profile together with the form above it. A saved
  // profile only shows a toast here, and each failure leaves both open so the player can try
  // again. A wrong old password has its own text, apart from the general failure.
  const Case cases[] = {
      {kEventResponseSetUserInfo, NetCode::OK, DetailedInfoAlertLayer::kSetOk, false},
      {kEventResponseSetUserInfo, 500, DetailedInfoAlertLayer::kSetFailed, false},
      {kEventResponseSetPassword, NetCode::OK, DetailedInfoAlertLayer::kSetOk, true},
      {kEventResponseSetPassword, NetCode::USR::LOGIN_PASSWORD_ERROR, DetailedInfoAlertLayer::kOldPasswordWrong, false},
      {kEventResponseSetPassword, 500, DetailedInfoAlertLayer::kSetFailed, false},
      {kEventDidResponseLogin, NetCode::OK, DetailedInfoAlertLayer::kLoginOk, true},
      {kEventDidResponseLogin, 1003, DetailedInfoAlertLayer::kLoginFailed, false},
  };
  giveProfile();
  isLogin_ = true;
  // Marks the password as known, so the button opens the change form and the cast below finds it.
  setValue(kOriginalPwd, Value(true));
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.event) + " " + std::to_string(k.code));
    auto c = enter("HomeScene");
    auto d = open(*c);
    tapNode(*d->getInfoNode()->getPasswordButton());
    frames(5);
    auto form = topOf<ChangePasswordLayer>(*c);
    ASSERT_NE(form, nullptr);
    // Put on the bus directly, with no request before it: the dialog reacts to the event and its
    // code, whoever caused it.
    sendMsg(k.event, Value::map({{"code", k.code}, {"data", Value::map()}}));
    frames(20);
    // The whole list is compared, so a second toast for the same answer would fail the test.
    EXPECT_EQ(toastTexts(*c), std::vector<std::string>{k.toast});
    EXPECT_EQ(isOpen(*d), !k.closesAll);
    EXPECT_EQ(isOpen(*form), !k.closesAll);
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, ASavedProfileReloadsThePanelAndAFailedOneKeepsTheEdits) {
  giveProfile();
  isLogin_ = true;
  auto c = enter("HomeScene");
  auto d = open(*c);
  typeNickname(*d->getInfoNode(), "新名字");
  sendMsg(kEventResponseSetUserInfo, Value::map({{"code", 500}}));
  frames(2);
  // A refused save must not reload, because that would throw away the name the player typed.
  EXPECT_TRUE(d->getInfoNode()->isChangedInfo());
  EXPECT_EQ(d->getInfoNode()->getNicknameInput()->getText(), "新名字");
  // The server took it: the profile now carries the new name, the reload shows it and stores it.
  gMgr().getUserManager().getUserData()->setNickname("新名字");
  // The answer carries no profile data. The panel reloads from the user manager, which is why the
  // name is changed there first; loading it also makes it the new base, and the edit is no longer
  // a difference.
  sendMsg(kEventResponseSetUserInfo, Value::map({{"code", 200}}));
  frames(2);
  EXPECT_FALSE(d->getInfoNode()->isChangedInfo());
  EXPECT_FALSE(d->getInfoNode()->getSaveInfoButton()->getEnabled());
  // The stored copy is what the panel shows when there is no profile, so it has to follow the
  // saved name.
  EXPECT_EQ(getValue(kNickname).asString(), "新名字");
}

TEST_F(ProfileDialogTest, OnlyASuccessfulBindingReloadsThePanel) {
  giveProfile();
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto& panel = *d->getInfoNode();
  ASSERT_TRUE(panel.getBindPhoneButton()->isVisible());
  // A reload discards pending edits: an edit that survives an answer shows that nothing reloaded.
  typeNickname(panel, "改了");
  struct Case {
    int type;
    int code;
  };
  // One answer has the right code but the verifying type, the other the binding type but a failure
  // code. Neither alone is enough for a reload.
  for (const Case& k : {Case{kSmsCodeTypeVerifyPhone, 200}, Case{kSmsCodeTypeBindPhone, 15203}}) {
    // Puts both numbers into one for the trace: type 1 with code 15203 reads 115203.
    SCOPED_TRACE(k.type * 100000 + k.code);
    sendMsg(kEventResponseSubmitSmsVerificationCode,
            Value::map({{"code", k.code}, {"data", Value::map({{"phone", "13912345678"}, {"smsCode", k.type}})}}));
    frames(2);
    EXPECT_TRUE(panel.isChangedInfo());
  }
  // A binding through the manager and not a bare message, because the panel takes the number it
  // shows from there.
  bindPhone("13912345678");
  frames(2);
  // The pending nickname is gone, which proves that the panel was loaded again.
  EXPECT_FALSE(panel.isChangedInfo());
  EXPECT_EQ(panel.getPhoneNumberLabel()->getString(), "139*****678");
  EXPECT_TRUE(panel.getChangePhoneButton()->isVisible());
  EXPECT_FALSE(panel.getBindPhoneButton()->isVisible());
}

TEST_F(ProfileDialogTest, AHeadUnderReviewIsShownWithItsBandAndTheButtonOff) {
  giveProfile(Value::map({{"icon", "own.jpg"}}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto& head = *d->getHeadNode();
  // A copy, since the head is about to show another picture and the old address is needed for
  // comparison.
  const std::string own = head.getShownUrl();
  EXPECT_FALSE(head.getReviewBand()->isVisible());
  EXPECT_TRUE(head.getChangeHeadButton()->getEnabled());
  // Arrives while the dialog is open: the head has to follow the change by itself, without being
  // opened again.
  gMgr().getUserManager().onPublishUserIconChange(Value::map({{"reviewIcon", "waiting.jpg"}}));
  frames(2);
  EXPECT_NE(head.getShownUrl(), own);
  // Searches for the file name only, because the shown address may contain more than the name that
  // was pushed.
  EXPECT_NE(head.getShownUrl().find("waiting.jpg"), std::string::npos);
  EXPECT_TRUE(head.getReviewBand()->isVisible());
  EXPECT_EQ(head.getReviewLabel()->getString(), DetailedInfoHeadNode::kReviewText);
  // The button stays off during the review, so a second picture cannot be chosen on top of the
  // waiting one.
  EXPECT_FALSE(head.getChangeHeadButton()->getEnabled());
  // The picture choice shows the picture under review too.
  auto choice = std::dynamic_pointer_cast<CameraChoiceAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kCameraChoiceAlertLayer, Value::map()));
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->getShownUrl(), head.getShownUrl());
}

TEST_F(ProfileDialogTest, WithoutAProfileTheHeadIsTheDefaultOfTheStoredSex) {
  for (const int sex : {kMale, kFemale}) {
    SCOPED_TRACE(sex);
    // No profile is given in this test, so the stored sex is the only source for the default
    // picture and for the chosen box.
    setValue(kSex, Value(sex));
    auto c = enter("HomeScene");
    auto d = open(*c);
    const char* expected = sex == kMale ? DetailedInfoHeadNode::kMaleDefault : DetailedInfoHeadNode::kFemaleDefault;
    EXPECT_EQ(d->getHeadNode()->getShownPlaceholder(), expected);
    // An empty address shows that no picture is requested and the placeholder is what the player
    // sees.
    EXPECT_EQ(d->getHeadNode()->getShownUrl(), "");
    // The default picture is drawn at no more than its own pixels: blown up, its letter shows
    // blocky steps in the large square.
    {
      const auto& picture = d->getHeadNode()->getImageNode()->getHeadImage()->getSprite();
      ASSERT_NE(picture, nullptr);
      EXPECT_LE(picture->getScaleX(), 1.0f) << "the default head is stretched from " << picture->getContentSize().width;
      EXPECT_LE(picture->getScaleY(), 1.0f);
    }
    auto choice = std::dynamic_pointer_cast<CameraChoiceAlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kCameraChoiceAlertLayer, Value::map()));
    EXPECT_EQ(choice->getShownPlaceholder(), expected);
    EXPECT_EQ(d->getInfoNode()->getCurrentSexButton(),
              sex == kMale ? d->getInfoNode()->getMaleButton() : d->getInfoNode()->getFemaleButton());
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

TEST_F(ProfileDialogTest, OnTheDesktopEitherSourceOpensTheUploadOnItsOwnPicture) {
  giveProfile();
  auto c = enter("HomeScene");
  auto d = open(*c);
  tapNode(*d->getHeadNode()->getChangeHeadButton());
  frames(20);
  // The first press is made without a login and must not open the choice; the same button works
  // below once the login is set.
  EXPECT_EQ(topOf<CameraChoiceAlertLayer>(*c), nullptr) << "not logged in";
  isLogin_ = true;
  tapNode(*d->getHeadNode()->getChangeHeadButton());
  frames(20);
  auto choice = topOf<CameraChoiceAlertLayer>(*c);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->getTarget().get(), static_cast<ViewTarget*>(d.get()));
  // On the desktop both buttons lead to the same upload layer. The choice must survive the first
  // round, since its camera button is pressed in the second.
  for (const auto& button : {choice->getAlbumButton(), choice->getCameraButton()}) {
    tapNode(*button);
    frames(30);
    bool upload = false;
    // The upload layer is looked for in the whole list by its description, as the profile and the
    // choice are open at the same time.
    for (const auto& a : c->getAlertRootLayer()->getAlertArr())
      upload = upload || std::string(a->getDescription()) == "UploadHeadLayer";
    EXPECT_TRUE(upload);
    EXPECT_TRUE(isOpen(*choice)) << "the choice stays while the picture is uploaded";
    // Closes the upload alone and leaves the other two dialogs, so the next button can be reached.
    for (const auto& a : c->getAlertRootLayer()->getAlertArr())
      if (std::string(a->getDescription()) == "UploadHeadLayer") a->close();
    frames(30);
  }
}

TEST_F(ProfileDialogTest, TheFullLevelBadgeOpensTheLevelAlertWithTheMaximum) {
  // The badge is visible only when the level equals the maximum, and the tap below needs it
  // visible.
  giveProfile(Value::map({{"lv", 50}, {"maxLv", 50}}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  const auto& badge = d->getInfoNode()->getFullLevelFlag();
  ASSERT_TRUE(badge->isVisible());
  tapNode(*badge);
  frames(20);
  auto alert =
      std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kUserLevelDesc));
  ASSERT_NE(alert, nullptr);
  const std::string msg = alert->getData().msg;
  // The 50 comes from the profile's "maxLv"; only this part of the message is checked, with the
  // full text printed on a failure.
  EXPECT_NE(msg.find("最高可升到50级"), std::string::npos) << msg;
}

TEST_F(ProfileDialogTest, TheDialogReportsHowLongItWasOpen) {
  auto c = enter("HomeScene");
  auto d = open(*c);
  d->close();
  // The report is looked for after the closing has had time to run; nothing is read while the
  // dialog is open.
  frames(30);
  const auto labels = stLabels(218);
  // Exactly one report per opening, and the count also guards the access to `labels[0]`.
  ASSERT_EQ(labels.size(), 1u);
  // Only the dialog's name and the separator are checked, not what the rest of the label says
  // about the time.
  EXPECT_NE(labels[0].find("个人信息;"), std::string::npos) << labels[0];
}

}  // namespace
}  // namespace mj::dialogtest
