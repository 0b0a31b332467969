// The privilege sign-in dialog and its rules on the scene framework with the real sprite sheets:
// the three states by the day's record and the launch from the game centre, the dialog without a
// record, the reward row's width, the cells' names, each button's fallback and report, the
// reward card, the report of the showing and of the time open, and how the rules close.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/customized/CustomizedSignAlertLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "engine/nodes/Label.h"

namespace mj::dialogtest {
namespace {

// Builds a reward list of n items: the first has firstId, the rest id 201, and counts rise by 100.
// For example rewards(3) gives 101 x 100, 201 x 200 and 201 x 300, and n of 0 gives an empty list.
Value rewards(int n, std::int64_t firstId = 101) {
  Value items = Value::list();
  for (int i = 0; i < n; ++i) items.push(Value::map({{"id", i == 0 ? firstId : 201}, {"count", 100 * (i + 1)}}));
  return items;
}

// A test calls record() before open(), since the dialog takes its state and rewards from what the
// manager holds by then. A test that loops over records also clears the manager at the start of
// each pass and calls disconnect() at its end.
class CustomizedSignTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerSignViews();
    registerCustomizedViews();
    AccountLinks links;
    links.stEvent = [](int id, const std::string& label) { gRZSTMgr().addEvent(Value(id), Value(label)); };
    setAccountLinks(std::move(links));
  }
  void TearDown() override {
    // The links are set through a free function and so outlive the fixture; without the reset the
    // next test would start with this one's lambda.
    resetAccountLinks();
    DialogsTest::TearDown();
  }
  CustomizedManager& customized() { return gMgr().getCustomizedManager(); }
  // The day's record as the game server answers it, and whether this run came from the centre.
  void record(bool enableAward, bool launched, const Value& items) {
    // Written on every call, false included, so that a launch flag from an earlier pass does not
    // leak into the next.
    setValue(kDebugLaunchFromCenter, launched);
    ASSERT_NO_FATAL_FAILURE(connectGameServer());
    // The handler captures by value because it stays registered after record() returns, when a
    // temporary list passed as items is already gone.
    gameServer_->respond("activity_tcp_oppo_sign_info", [enableAward, items](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"enableAward", enableAward}, {"resVer", "1.0"}, {"items", items}});
    });
    ASSERT_TRUE(customized().requestCustomizedSignInfo(kUidValue));
    // The request only starts the exchange; the record is there once the manager's data is
    // non-null. Data left from an earlier pass would end this wait at once, before the new answer,
    // which is why looping tests clear the manager first.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return customized().getCustomizedSignData() != nullptr; }));
  }
  // Gives null when the registered view is not of the expected type, so callers check the result
  // before using it.
  std::shared_ptr<CustomizedSignAlertLayer> open(ControllerBase& c, bool isAuto = false) {
    auto d = std::dynamic_pointer_cast<CustomizedSignAlertLayer>(
        c.getAlertRootLayer()->showRegisteredView("CustomizedSignAlertLayer", Value::map({{"isAuto", isAuto}})));
    settleDialogs();
    return d;
  }
  // Counts the cells in the whole grid, scrolled out of view or not: seven rewards give seven
  // cells though the row is narrower than that.
  static std::vector<std::shared_ptr<CustomizedSignItemCell>> cells(const CustomizedSignAlertLayer& d) {
    return findAll<CustomizedSignItemCell>(d.getGrid());
  }
  // The client's socket closes before the server object goes; the next record() connects again.
  void disconnect() {
    gSocketClient().close();
    gameServer_.reset();
  }
  // Compares by address. The caller still holds the dialog's shared pointer, so the address cannot
  // be reused by another layer after the dialog leaves the stack.
  bool isOpen(ControllerBase& c, const AlertLayerBase& d) {
    for (const auto& a : c.getAlertRootLayer()->getAlertArr()) {
      if (a.get() == &d) return true;
    }
    return false;
  }
};

TEST_F(CustomizedSignTest, TheRecordAndTheLaunchChooseTheState) {
  using State = CustomizedSignAlertLayer::State;
  struct Case {
    bool enable;
    bool launched;
    State state;
    const char* upper;
    const char* award;
    // Also decides the go-to button and its hint, which are expected to show exactly when the
    // confirm button does not.
    bool confirm;
    bool light;
    const char* shown;  // the showing's report: received;isAuto;launched
  };
  // An award still enabled counts as received when the game was launched from the centre and as
  // not launched otherwise; an award no longer enabled is the taken state. The report's first
  // field is thus true only in the last row, and its middle field is true throughout because the
  // dialog is opened with isAuto set.
  const Case cases[] = {
      {true, true, State::kReceived, "您已从OPPO游戏中心启动游戏！", "恭喜您获得以下奖励：", true, true,
       "false;true;true"},
      {true, false, State::kNotLaunched, "每天从OPPO游戏中心启动游戏，即可领取以下OPPO特权奖励！",
       "您今天还未从OPPO游戏中心启动过游戏", false, false, "false;true;false"},
      {false, true, State::kTaken, "每天从OPPO游戏中心启动游戏，即可领取以下OPPO特权奖励！",
       "您今日已领取奖励，明天登录可继续领取以下奖励", true, false, "true;true;true"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shown);
    gMgr().clearManager(ManagerPath::kCustomizedManager);
    ASSERT_NO_FATAL_FAILURE(record(k.enable, k.launched, rewards(3)));
    auto c = enter("ProbeScene");
    // Reports pile up over the passes, so each pass measures from the count it started with.
    const std::size_t before = stLabels(CustomizedManager::kStAlertShowed).size();
    auto d = open(*c, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getState(), k.state);
    EXPECT_EQ(d->getUpperLine()->getString(), k.upper);
    EXPECT_EQ(d->getAwardLine()->getString(), k.award);
    EXPECT_EQ(d->getConfirmButton()->isVisible(), k.confirm);
    EXPECT_EQ(d->getGotoButton()->isVisible(), !k.confirm);
    EXPECT_EQ(d->getGotoHint()->isVisible(), !k.confirm);
    EXPECT_EQ(d->getLight() != nullptr, k.light);
    EXPECT_NE(d->getRuleButton(), nullptr);
    EXPECT_EQ(cells(*d).size(), 3u);
    // The showing is reported once per dialog.
    d->reloadData(true);
    const auto shown = tails(stLabels(CustomizedManager::kStAlertShowed));
    // One more than before, although both the opening and the reload above could have reported.
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back(), k.shown);
    disconnect();
  }
}

TEST_F(CustomizedSignTest, WithoutARecordOnlyTheFixedPartsShow) {
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // The state is empty here, not one of the enum's values.
  EXPECT_FALSE(d->getState());
  EXPECT_EQ(d->getUpperLine()->getString(), "");
  EXPECT_EQ(d->getAwardLine()->getString(), "");
  EXPECT_TRUE(d->getConfirmButton()->isVisible());
  EXPECT_NE(d->getRuleButton(), nullptr);
  EXPECT_NE(d->getCloseButton(), nullptr);
  EXPECT_TRUE(cells(*d).empty());
  // Opening alone reports nothing; the showing's report needs a record.
  EXPECT_TRUE(stLabels(CustomizedManager::kStAlertShowed).empty());
  EXPECT_FALSE(d->getEnableBackKeyToClose());
  EXPECT_FALSE(d->getEnableOutside());
}

TEST_F(CustomizedSignTest, TheRewardRowFitsFourCellsAndScrollsBeyond) {
  // Each cell takes 170 points: one gives 170 and four give 680. Five would need 850, so the view
  // stops at 704 and the rest is reached by scrolling.
  for (const auto& [n, width] :
       {std::pair{1, 170.0f}, std::pair{4, 680.0f}, std::pair{5, 704.0f}, std::pair{7, 704.0f}}) {
    SCOPED_TRACE(n);
    gMgr().clearManager(ManagerPath::kCustomizedManager);
    ASSERT_NO_FATAL_FAILURE(record(true, true, rewards(n, 424242)));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->getGrid()->getViewSize().width, width);
    EXPECT_EQ(cells(*d).size(), static_cast<std::size_t>(n));
    // An item the table does not know has no name; gold has its own.
    for (const auto& cell : cells(*d)) {
      EXPECT_EQ(cell->getNameLabel()->getString(), cell->getData()->id == 424242 ? "" : "钻石");
    }
    disconnect();
  }
}

TEST_F(CustomizedSignTest, ButtonsWithoutAnAnsweringTargetHideTheDialogAndReport) {
  struct Case {
    const char* label;
    bool launched;  // the go-to button shows when not launched
    // A getter rather than a button, because every pass opens a new dialog and the button exists
    // only after that.
    std::function<std::shared_ptr<RZButton>(CustomizedSignAlertLayer&)> button;
  };
  const Case cases[] = {
      {"查看规则", true, [](CustomizedSignAlertLayer& d) { return d.getRuleButton(); }},
      {"确定", true, [](CustomizedSignAlertLayer& d) { return d.getConfirmButton(); }},
      {"关闭", true, [](CustomizedSignAlertLayer& d) { return d.getCloseButton(); }},
      {"去领福利", false, [](CustomizedSignAlertLayer& d) { return d.getGotoButton(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    gMgr().clearManager(ManagerPath::kCustomizedManager);
    ASSERT_NO_FATAL_FAILURE(record(true, k.launched, rewards(2)));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    auto b = k.button(*d);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    tapNode(*b);
    frames(10);
    EXPECT_FALSE(isOpen(*c, *d));
    const auto labels = tails(stLabels(CustomizedManager::kStAlertMenuClicked), 0);
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(labels.empty());
    EXPECT_NE(labels.back().find(k.label), std::string::npos) << labels.back();
    disconnect();
  }
  // The removal reports how long the dialog was open.
  frames(10);
  const auto durations = tails(stLabels(kLEAlertDuration));
  ASSERT_FALSE(durations.empty());
  // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
  // measured time open.
  EXPECT_EQ(durations.back().rfind("特权;", 0), 0u) << durations.back();
}

TEST_F(CustomizedSignTest, ARewardOpensItsCardBesideTheIcon) {
  ASSERT_NO_FATAL_FAILURE(record(true, true, rewards(2)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto list = cells(*d);
  ASSERT_EQ(list.size(), 2u);
  tapNode(*list.front()->getItemNode());
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  // The card must be the topmost layer; if the tap opened nothing, the top is still the sign-in
  // dialog and the cast gives null.
  auto card = std::dynamic_pointer_cast<SignCellInfoLayer>(alerts.back());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getItemId(), list.front()->getData()->id);
  const eng::Rect icon = worldBox(*list.front()->getItemNode());
  const eng::Rect box = worldBox(*card->getFrameNode());
  // The card may stand on either side of the icon, its near edge within 2 points of the icon's.
  // For an icon from x 300 to 380, a card starting at 381 or ending at 299 passes.
  EXPECT_TRUE(std::abs(box.getMinX() - icon.getMaxX()) < 2.0f || std::abs(box.getMaxX() - icon.getMinX()) < 2.0f);
}

TEST_F(CustomizedSignTest, TheRulesShowTheTableAndCloseByTheBackKeyOrOutside) {
  auto c = enter("ProbeScene");
  // Both passes share one scene, so the first help layer has to be gone before the second opens.
  for (bool backKey : {true, false}) {
    auto help = std::dynamic_pointer_cast<CustomizedSignHelpLayer>(
        c->getAlertRootLayer()->showRegisteredView("CustomizedSignHelpLayer", Value::map()));
    settleDialogs();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getTitle()->getString(), "OPPO特权活动规则");
    EXPECT_NE(help->getDetail()->getString().find("customized_my_game.jpg"), std::string::npos);
    if (backKey) {
      EXPECT_TRUE(help->backKeyOnClicked());
    } else {
      // A point near the screen's corner, outside the rules' panel.
      tap(eng::Vec2{6.0f, 6.0f});
    }
    frames(10);
    EXPECT_FALSE(isOpen(*c, *help));
  }
}

TEST_F(CustomizedSignTest, TheReceivedStateIsDrawnWithItsLight) {
  ASSERT_NO_FATAL_FAILURE(record(true, true, rewards(3)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  frames(2);
  auto shot = screenshot("customized_sign");
  ASSERT_TRUE(shot->ok());
  // The frame's light body, the yellow confirm button, the rewards' icons in the row.
  const eng::Rect frame = worldBox(*d->getRootNode());
  // The strip is inset 40 points from each side of the frame; a plain, empty body would not reach
  // this many colours.
  EXPECT_GT(shot->colours({frame.getMinX() + 40.0f, frame.getMinY() + 200.0f, frame.size.width - 80.0f, 190.0f}), 8);
  const eng::Color4B confirm =
      shot->at(worldBox(*d->getConfirmButton()).getMidX(), worldBox(*d->getConfirmButton()).getMidY() - 15.0f);
  // High red with low blue tells yellow from a white or grey surface, which would fail the blue
  // check.
  EXPECT_GT(confirm.r, 180) << int(confirm.r) << "," << int(confirm.g) << "," << int(confirm.b);
  EXPECT_LT(confirm.b, 120) << int(confirm.r) << "," << int(confirm.g) << "," << int(confirm.b);
}

}  // namespace
}  // namespace mj::dialogtest
