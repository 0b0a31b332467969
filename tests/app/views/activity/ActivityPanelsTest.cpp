// The built-in panels of the activity centre on the scene framework: the exchange centre (the
// redeem against a loopback game server, the tips of refused codes and their 3 seconds, the entry
// box's limit and its place off the screen while another tab shows) and the daily draw (the
// report, the closing of the centre, and the wheel it opens in the art of the player's register
// day).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityCommentGuideLayer.h"
#include "app/views/activity/ActivityExchangeCodeLayer.h"
#include "app/views/activity/ActivityPackageLayer.h"
#include "app/views/activity/ActivitySignLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/sign/SignAlertLayer.h"
#include "app/views/sign/SignViews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// A phone whose market app opens (or not) and that remembers what it was asked.
class MarketBridge : public AppMiddleManager {
 public:
  // The request is noted before the answer is given, so the tests can see what was asked even when
  // the market is set not to open.
  bool rateToMarketApp(std::string_view app, std::string_view market) override {
    asked.push_back(std::string(app) + "|" + std::string(market));
    return opens;
  }
  bool opens = true;
  std::vector<std::string> asked;
};

// Registers only the activity views. The test that goes on to the sign-in wheel has to register
// the sign views itself.
class ActivityPanelsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerActivityViews();
  }
  // Opens the centre with `tabId` as its starting tab and waits for the dialogs to settle. The
  // result is null if the dialog shown is not an activity centre, so callers check it.
  std::shared_ptr<ActivityAlertLayer> open(ControllerBase& c, std::int64_t tab) {
    auto d = std::dynamic_pointer_cast<ActivityAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", tab}})));
    settleDialogs();
    return d;
  }
  // The panel of tab `id` of a centre opened on it; nothing when the tab is not the selected one.
  template <class Panel>
  std::shared_ptr<Panel> tabOf(ControllerBase& c, std::int64_t id) {
    auto d = open(c, id);
    // The centre may open on another tab than the one asked for. Checking the id first keeps a
    // test from working on the wrong panel.
    if (!d || d->getSelectedTabId() != id) return nullptr;
    return std::dynamic_pointer_cast<Panel>(d->getCurrentContentLayer());
  }
  // Puts the text straight into the entry box and then taps the button, so the code passes through
  // the panel's own reading of the box.
  void redeem(ActivityExchangeCodeLayer& tab, const std::string& code) {
    tab.getInput()->setText(code);
    tapNode(*tab.getRedeemButton());
  }
};

TEST_F(ActivityPanelsTest, ARedeemedCodeShowsItsRewardOrTheTipOfItsRefusal) {
  connectGameServer();
  struct Case {
    const char* code;
    int answer;
    const char* tip;  // nullptr: the reward dialog
  };
  // Three answers have tips of their own; 2012, 2015 and 500 share the wrong-code tip. The code of
  // two spaces counts as typed text and is sent. The accepted code stands last, so no later tap
  // has to reach the panel under the reward dialog.
  const std::vector<Case> cases = {{"USED-1", 2011, ActivityExchangeCodeLayer::kUsedTip},
                                   {"AGAIN-1", 2016, ActivityExchangeCodeLayer::kAlreadyTip},
                                   {"OLD-1", 2017, ActivityExchangeCodeLayer::kTimeoutTip},
                                   {"ASKED-1", 2012, ActivityExchangeCodeLayer::kWrongTip},
                                   {"WRONG-1", 2015, ActivityExchangeCodeLayer::kWrongTip},
                                   {"  ", 500, ActivityExchangeCodeLayer::kWrongTip},
                                   {"GIFT-1", 200, nullptr}};
  // The table is captured by copy, so the responder does not depend on the life of the test's
  // local variable.
  gameServer_->respond("user_exchange_code", [cases](const Value& body) -> std::optional<Value> {
    for (const Case& k : cases) {
      if (body["code"].asString() == k.code) {
        // Refused codes are answered with items too. The panel therefore has to decide by the code
        // alone and must not show a reward because items are present.
        return Value::map({{"code", k.answer}, {"items", Value::list({Value::map({{"id", 101}, {"count", 500}})})}});
      }
    }
    return Value::map({{"code", 999}});
  });
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivityExchangeCodeLayer>(*c, kExchangeCodeId);
  ASSERT_NE(tab, nullptr);
  std::size_t sent = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    redeem(*tab, k.code);
    // The counter rises with each case, so this waits for the new request; an earlier one cannot
    // satisfy it.
    ASSERT_TRUE(received("user_exchange_code", ++sent));
    EXPECT_EQ(lastReceived("user_exchange_code")["code"].asString(), k.code);  // as typed
    EXPECT_EQ(lastReceived("user_exchange_code")["uid"].asInt(), kUidValue);
    // The button comes back once the answer has been handled, so it serves as the signal that the
    // box and the tip can be checked.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->getRedeemButton()->getEnabled(); }));
    // The box is emptied after refused codes as well as after the accepted one.
    EXPECT_EQ(tab->getInput()->getText(), "");
    if (k.tip) {
      EXPECT_TRUE(tab->getTipLabel()->isVisible());
      EXPECT_EQ(tab->getTipLabel()->getString(), k.tip);
    } else {
      settleDialogs();
      EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
    }
  }
}

TEST_F(ActivityPanelsTest, AnEmptyCodeIsNotSentATipLastsThreeSecondsFromItsLatestShowingAndAnUnansweredCodeWaits) {
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivityExchangeCodeLayer>(*c, kExchangeCodeId);
  ASSERT_NE(tab, nullptr);
  // An empty box gives its tip at once and leaves the button enabled, because no request is on its
  // way. Compare the two spaces above, which are sent.
  redeem(*tab, "");
  EXPECT_EQ(tab->getTipLabel()->getString(), ActivityExchangeCodeLayer::kEmptyTip);
  EXPECT_TRUE(tab->getTipLabel()->isVisible());
  EXPECT_TRUE(tab->getRedeemButton()->getEnabled());
  frames(120);  // 2 s
  // The second tip comes 2 s after the first and must start the three seconds anew. Checked 2 s
  // later, at 4 s in all, it is still there, although the first tip's time would have ended at 3
  // s.
  tab->setTipLabelTxt(ActivityExchangeCodeLayer::kWrongTip);
  frames(120);  // 2 s after the second tip: still shown
  EXPECT_TRUE(tab->getTipLabel()->isVisible());
  EXPECT_EQ(tab->getTipLabel()->getString(), ActivityExchangeCodeLayer::kWrongTip);
  // 120 + 70 frames make 190, about 3.2 s after the second tip, which is just past its end.
  frames(70);
  EXPECT_FALSE(tab->getTipLabel()->isVisible());
  // At most 30 characters are taken.
  EXPECT_EQ(tab->getInput()->getMaxLength(), ActivityExchangeCodeLayer::kMaxLength);
  // Without a connection no answer comes: the button waits disabled.
  redeem(*tab, "CODE-1");
  // One second passes with no answer. The button must not come back by itself, since that would
  // let the same code be sent twice.
  frames(60);
  EXPECT_FALSE(tab->getRedeemButton()->getEnabled());
}

TEST_F(ActivityPanelsTest, TheEntryBoxLeavesTheScreenWhileAnotherTabShowsAndComesBack) {
  auto c = enter("HomeScene");
  auto d = open(*c, kExchangeCodeId);
  ASSERT_NE(d, nullptr);
  auto tab = std::dynamic_pointer_cast<ActivityExchangeCodeLayer>(d->getCurrentContentLayer());
  ASSERT_NE(tab, nullptr);
  // The place is remembered before the switch, because the box has to return to exactly this
  // position later.
  const eng::Vec2 place = tab->getInput()->getPosition();
  auto sign = d->getTabMenuNode()->cellOf(kSignId);
  ASSERT_NE(sign, nullptr);
  // Calls the cell's click handler directly, so the switch does not depend on where the cell lies
  // on the screen.
  d->getTabMenuNode()->cellOnClicked(*sign);
  EXPECT_FALSE(tab->isVisible());
  // Hiding the panel is not enough for the entry box, which is moved as well. Its x becomes one
  // and a half screen widths: 1500 for a width of 1000.
  EXPECT_FLOAT_EQ(tab->getInput()->getPositionX(), screenSize().width / 2.0f * 3.0f);
  d->getTabMenuNode()->cellOnClicked(*d->getTabMenuNode()->cellOf(kExchangeCodeId));
  EXPECT_TRUE(tab->isVisible());
  EXPECT_EQ(tab->getInput()->getPosition(), place);
  // The same panel has to come back, as a new one would have lost what the player had typed.
  EXPECT_EQ(d->getCurrentContentLayer(), tab);
}

TEST_F(ActivityPanelsTest, TheDrawButtonReportsTheMenuAndClosesTheCentre) {
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivitySignLayer>(*c, kSignId);
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(tab->getOpenButton(), nullptr);
  EXPECT_EQ(tab->getOpenButton()->getParent(), tab.get());
  tapNode(*tab->getOpenButton());
  // The centre needs some frames to close after the tap, so its absence is checked only after 20.
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
  bool reported = false;
  // Other events may have been reported under the same id, so the labels are searched through
  // instead of reading just the last one.
  for (const std::string& label : stLabels(110))
    reported = reported || label.find("每日抽奖;false") != std::string::npos;
  EXPECT_TRUE(reported);
}

// The frame names of the sprites under `node`.
void collectFrames(const eng::Node& node, std::vector<std::string>& out) {
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node); sprite && sprite->getSpriteFrame()) {
    out.push_back(sprite->getSpriteFrame()->getName());
  }
  for (const auto& child : node.getChildren()) collectFrames(*child, out);
}

// The daily-draw tab opens the one sign-in wheel; a player in his first seven register days sees
// it in the newcomers' art (its title plate reads "新手签到"), every other player in the daily art.
TEST_F(ActivityPanelsTest, TheDrawButtonOpensTheWheelInTheArtOfTheRegisterDay) {
  // The wheel belongs to the sign views, which the fixture does not register. Without this the tap
  // would have no dialog to open.
  registerSignViews();
  struct Case {
    const char* name;
    std::optional<std::int64_t> daysAgo;  // registered so many days before now; none: not known
    bool newcomersArt;
  };
  // The register day counts from 1: registered 0 days ago is day 1, 6 days ago is day 7 and still
  // gets the newcomers' art, 7 days ago is day 8 and does not. An unknown time counts as an older
  // player.
  for (const Case& k : {Case{"registered today", 0, true}, Case{"register day 7", 6, true},
                        Case{"register day 8", 7, false}, Case{"no register time", std::nullopt, false}}) {
    SCOPED_TRACE(k.name);
    if (k.daysAgo) {
      setValue(kAkRegisterTime, Value(RZTime::GetCurrentTime() - *k.daysAgo * RZTime::kSecondsPerDay));
    } else {
      // Stores an absent value so that the register time of the case before does not carry over
      // into this one.
      setValue(kAkRegisterTime, Value());
    }
    auto c = enter("HomeScene");
    auto tab = tabOf<ActivitySignLayer>(*c, kSignId);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getOpenButton(), nullptr);
    tapNode(*tab->getOpenButton());
    frames(20);
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
    auto wheel = std::dynamic_pointer_cast<SignAlertLayer>(
        c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kShouQiHongBaoAlertLayer));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->usesNewPlayerArt(), k.newcomersArt);
    std::vector<std::string> shown;
    collectFrames(*wheel, shown);
    // Both the title and the background are checked in each art, present and absent, so a wheel
    // that mixed the two sets or drew both would fail.
    const auto has = [&](const char* name) { return std::find(shown.begin(), shown.end(), name) != shown.end(); };
    EXPECT_EQ(has("sign_title_02.png"), k.newcomersArt);
    EXPECT_EQ(has("sign_title_01.png"), !k.newcomersArt);
    EXPECT_EQ(has("sign_bg_02.png"), k.newcomersArt);
    EXPECT_EQ(has("sign_bg_01.png"), !k.newcomersArt);
  }
}

// The first item is plain gold without `isGift`; the gifts are added behind it. With no gifts the
// panel must show no cells, which proves that the plain item stays out of the gift row.
Value packageRecord(const Value& gifts, const std::string& giftText) {
  Value items = Value::list({Value::map({{"id", 101}, {"count", 60000}})});
  for (const Value& g : gifts.items()) items.push(g);
  return Value::map({{"id", 1001},
                     {"name", "6元礼包"},
                     {"rmb", 6},
                     {"packageDesc", "超值六元礼包"},
                     {"packageGiftDesc", giftText},
                     {"items", items}});
}

TEST_F(ActivityPanelsTest, TheRechargePackageShowsItsGiftsInOneRowUnderTheirText) {
  struct Case {
    Value gifts;
    std::string giftText;
    std::size_t cells;
    const char* shown;  // the gift text, or nullptr for none
  };
  const Value gold = Value::map({{"id", 101}, {"count", 1000}, {"isGift", true}});
  const Value diamonds = Value::map({{"id", 201}, {"count", 5}, {"isGift", true}});
  // An empty gift text falls back to `kGiftText`, a given one is shown as it is, and without gifts
  // there is no label at all, only the buy button.
  for (const Case& k :
       {Case{Value::list(), "", 0, nullptr}, Case{Value::list({gold}), "", 1, ActivityPackageLayer::kGiftText},
        Case{Value::list({gold, diamonds}), "再送两样", 2, "再送两样"}}) {
    SCOPED_TRACE(k.cells);
    // The panel is checked without being added to a scene, so what is tested here has to exist as
    // soon as `create` returns.
    auto layer = ActivityPackageLayer::create(activityPanelArgs({690, 460}, packageRecord(k.gifts, k.giftText)));
    ASSERT_NE(layer->getPackage(), nullptr);
    EXPECT_EQ(layer->getGiftCells().size(), k.cells);
    if (k.shown) {
      ASSERT_NE(layer->getGiftTextLabel(), nullptr);
      EXPECT_EQ(std::dynamic_pointer_cast<eng::Label>(layer->getGiftTextLabel())->getString(), k.shown);
    } else {
      EXPECT_EQ(layer->getGiftTextLabel(), nullptr);
    }
    ASSERT_NE(layer->getBuyButton(), nullptr);
  }
  // The row's first cell and step, from the panel's middle, by the number of gifts.
  struct Row {
    std::size_t count;
    float first, step;
  };
  // Two gifts stand at -40 and at -40 + 130 = 90. A single one needs no step, so its step is 0.
  // From 5 gifts on the row keeps the same start and step, as 5 and 8 show.
  for (const Row& r :
       {Row{1, 25, 0}, Row{2, -40, 130}, Row{3, -60, 125}, Row{4, -90, 120}, Row{5, -80, 130}, Row{8, -80, 130}}) {
    EXPECT_EQ(ActivityPackageLayer::giftRow(r.count), std::make_pair(r.first, r.step)) << r.count;
  }
  // Without a record nothing is built and the button does nothing.
  EXPECT_EQ(ActivityPackageLayer::create(activityPanelArgs({690, 460}, Value()))->getBuyButton(), nullptr);
}

TEST_F(ActivityPanelsTest, TheRechargePackagesBuyStaysEnabledAndAnOrderUpdateReadsTheCurrentPackage) {
  auto c = enter("HomeScene");
  auto layer = ActivityPackageLayer::create(activityPanelArgs(
      {690, 460}, packageRecord(Value::list({Value::map({{"id", 101}, {"count", 1000}, {"isGift", true}})}), "")));
  c->getSceneRootLayer()->addChild(layer, 500);
  frames(2);
  // The count is taken before the tap, because labels from opening the scene may already be there;
  // only the one added by the tap matters.
  const std::size_t before = stLabels(kLEPackageMenuClicked).size();
  tapNode(*layer->getBuyButton());
  EXPECT_EQ(stLabels(kLEPackageMenuClicked).size(), before + 1);
  // This button stays enabled after the tap. It is the order update that makes the panel look at
  // the current package again.
  EXPECT_TRUE(layer->getBuyButton()->getEnabled());
  // No current package in the manager any more: the order update disables the button.
  sendMsg("kDidUpdateOrderResult", Value::map());
  EXPECT_FALSE(layer->getBuyButton()->getEnabled());
  frames(20);
  auto shot = screenshot("activity_package");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*layer->getGiftCells().front())), 3);
}

// Replaces the platform bridge with one that records the market requests, so the tests choose
// whether the market opens and how long the player stays away.
class CommentGuidePanelTest : public ActivityPanelsTest {
 protected:
  void SetUp() override {
    ActivityPanelsTest::SetUp();
    // Ownership passes to `setAppMiddleMgr` in the next line. The plain pointer is kept only so
    // that the tests can reach `opens` and `asked`.
    bridge_ = new MarketBridge();
    previous_ = setAppMiddleMgr(std::unique_ptr<AppMiddleMgr>(bridge_));
  }
  void TearDown() override {
    // Puts the former bridge back before the base class cleans up. The recording bridge is
    // released here, so `bridge_` must not be used afterwards.
    setAppMiddleMgr(std::move(previous_));
    ActivityPanelsTest::TearDown();
  }
  // The `time` of 30 is the stay in seconds that earns the claim, and the flag chooses the button:
  // 0 for going to the market, 1 for the claim.
  static void record(int flag) {
    gMgr().getActivityManager().setCommentGuideInfo(
        Value::map({{"id", 7},
                    {"banner", ""},
                    {"commentFlag", flag},
                    {"time", 30},
                    {"actionInfo", Value::map({{"appPkg", "com.game"}, {"marketPkg", "com.market"}})}}));
  }
  MarketBridge* bridge_ = nullptr;
  std::unique_ptr<AppMiddleMgr> previous_;
};

TEST_F(CommentGuidePanelTest, ComingBackAfterTheMarketTurnsTheButtonIntoTheClaimOnlyAfterALongEnoughStay) {
  struct Case {
    bool marketOpens;
    std::int64_t away;
    bool claimable;
    bool toast;
  };
  // A stay of exactly 30 s is enough, 10 s is too short and brings the toast. If the market did
  // not open, even 40 s earns nothing, and no toast appears because no stay was being timed.
  for (const Case& k : {Case{true, 40, true, false}, Case{true, 30, true, false}, Case{true, 10, false, true},
                        Case{false, 40, false, false}}) {
    SCOPED_TRACE(std::to_string(k.away) + (k.marketOpens ? " opened" : " not opened"));
    // A successful case leaves the flag at 1 in both the manager and the store, so both go back to
    // 0 before the next one opens the panel.
    record(0);
    setValue("kAppCommentFlag", Value(0));
    bridge_->opens = k.marketOpens;
    auto c = enter("HomeScene");
    auto tab = tabOf<ActivityCommentGuideLayer>(*c, kCommentGuide);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->getGoButton()->isVisible());
    EXPECT_FALSE(tab->getClaimButton()->isVisible());
    tapNode(*tab->getGoButton());
    ASSERT_FALSE(bridge_->asked.empty());
    EXPECT_EQ(bridge_->asked.back(), "com.game|com.market");
    // The stay is measured on the device clock, so moving the clock forward is enough and no
    // frames have to pass. The message then stands for the player's return.
    stores_.deviceNow += k.away;
    sendMsg("APP_ENTER_FOREGROUND_EVENT");
    frames(1);
    EXPECT_EQ(tab->getClaimButton()->isVisible(), k.claimable);
    EXPECT_EQ(tab->getGoButton()->isVisible(), !k.claimable);
    // The flag has to be written in both places: the store keeps it, and the manager's record is
    // what a panel opened later starts from.
    EXPECT_EQ(getValue("kAppCommentFlag").asInt(0), k.claimable ? 1 : 0);
    EXPECT_EQ(gMgr().getActivityManager().getCommentGuideInfo()["commentFlag"].asInt(0), k.claimable ? 1 : 0);
    const auto toasts = toastTexts(*c);
    EXPECT_EQ(std::find(toasts.begin(), toasts.end(), ActivityCommentGuideLayer::kTooShortToast) != toasts.end(),
              k.toast);
    // The leaving time is cleared on return, whatever the outcome, so a later return cannot be
    // measured from the old one.
    EXPECT_EQ(tab->getLeftAt(), 0);
    // Back again without going to the market: nothing changes.
    sendMsg("APP_ENTER_FOREGROUND_EVENT");
    EXPECT_EQ(tab->getClaimButton()->isVisible(), k.claimable);
  }
}

TEST_F(CommentGuidePanelTest, AKeptFlagOpensOnTheClaimAndAFailedClaimEnablesItAgain) {
  connectGameServer();
  // The record has to be in the manager before the centre opens, since the panel chooses between
  // its two buttons when it is built.
  record(1);
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivityCommentGuideLayer>(*c, kCommentGuide);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->getClaimButton()->isVisible());
  EXPECT_FALSE(tab->getGoButton()->isVisible());
  tapNode(*tab->getClaimButton());
  // The claim is disabled until an answer comes, so the award cannot be asked for twice meanwhile.
  EXPECT_FALSE(tab->getClaimButton()->getEnabled());
  ASSERT_TRUE(received("activity_tcp_beg_praise_award"));
  EXPECT_EQ(lastReceived("activity_tcp_beg_praise_award")["id"].asInt(), 7);
  // The refusal is sent as a message, without waiting for the server. The claim must then be
  // enabled again and the centre must stay open, so that the player can try once more.
  sendMsg("responseGetCommentAward", Value::map({{"code", 500}}));
  EXPECT_TRUE(tab->getClaimButton()->getEnabled());
  EXPECT_TRUE(tab->getClaimButton()->isVisible());
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
