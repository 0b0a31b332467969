// The built-in panels of the activity centre on the scene framework: the exchange centre (the
// redeem against a loopback game server, the tips of refused codes and their 3 seconds, the entry
// box's limit and its place off the screen while another tab shows) and the daily draw (the
// report and the closing of the centre).

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityCommentGuideLayer.h"
#include "app/views/activity/ActivityExchangeCodeLayer.h"
#include "app/views/activity/ActivitySignLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// A phone whose market app opens (or not) and that remembers what it was asked.
class MarketBridge : public AppMiddleManager {
 public:
  bool rateToMarketApp(std::string_view app, std::string_view market) override {
    asked.push_back(std::string(app) + "|" + std::string(market));
    return opens;
  }
  bool opens = true;
  std::vector<std::string> asked;
};

class ActivityPanelsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerActivityViews();
  }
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
    if (!d || d->getSelectedTabId() != id) return nullptr;
    return std::dynamic_pointer_cast<Panel>(d->getCurrentContentLayer());
  }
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
  const std::vector<Case> cases = {{"USED-1", 2009, ActivityExchangeCodeLayer::kUsedTip},
                                   {"AGAIN-1", 2010, ActivityExchangeCodeLayer::kAlreadyTip},
                                   {"OLD-1", 2011, ActivityExchangeCodeLayer::kTimeoutTip},
                                   {"WRONG-1", 2015, ActivityExchangeCodeLayer::kWrongTip},
                                   {"  ", 500, ActivityExchangeCodeLayer::kWrongTip},
                                   {"GIFT-1", 200, nullptr}};
  gameServer_->respond("user_exchange_code", [cases](const Value& body) -> std::optional<Value> {
    for (const Case& k : cases) {
      if (body["code"].asString() == k.code) {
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
    ASSERT_TRUE(received("user_exchange_code", ++sent));
    EXPECT_EQ(lastReceived("user_exchange_code")["code"].asString(), k.code);  // as typed
    EXPECT_EQ(lastReceived("user_exchange_code")["uid"].asInt(), kUidValue);
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->getRedeemButton()->getEnabled(); }));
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
  redeem(*tab, "");
  EXPECT_EQ(tab->getTipLabel()->getString(), ActivityExchangeCodeLayer::kEmptyTip);
  EXPECT_TRUE(tab->getTipLabel()->isVisible());
  EXPECT_TRUE(tab->getRedeemButton()->getEnabled());
  frames(120);  // 2 s
  tab->setTipLabelTxt(ActivityExchangeCodeLayer::kWrongTip);
  frames(120);  // 2 s after the second tip: still shown
  EXPECT_TRUE(tab->getTipLabel()->isVisible());
  EXPECT_EQ(tab->getTipLabel()->getString(), ActivityExchangeCodeLayer::kWrongTip);
  frames(70);
  EXPECT_FALSE(tab->getTipLabel()->isVisible());
  // At most 30 characters are taken.
  EXPECT_EQ(tab->getInput()->getMaxLength(), ActivityExchangeCodeLayer::kMaxLength);
  // Without a connection no answer comes: the button waits disabled.
  redeem(*tab, "CODE-1");
  frames(60);
  EXPECT_FALSE(tab->getRedeemButton()->getEnabled());
}

TEST_F(ActivityPanelsTest, TheEntryBoxLeavesTheScreenWhileAnotherTabShowsAndComesBack) {
  auto c = enter("HomeScene");
  auto d = open(*c, kExchangeCodeId);
  ASSERT_NE(d, nullptr);
  auto tab = std::dynamic_pointer_cast<ActivityExchangeCodeLayer>(d->getCurrentContentLayer());
  ASSERT_NE(tab, nullptr);
  const eng::Vec2 place = tab->getInput()->getPosition();
  auto sign = d->getTabMenuNode()->cellOf(kSignId);
  ASSERT_NE(sign, nullptr);
  d->getTabMenuNode()->cellOnClicked(*sign);
  EXPECT_FALSE(tab->isVisible());
  EXPECT_FLOAT_EQ(tab->getInput()->getPositionX(), screenSize().width / 2.0f * 3.0f);
  d->getTabMenuNode()->cellOnClicked(*d->getTabMenuNode()->cellOf(kExchangeCodeId));
  EXPECT_TRUE(tab->isVisible());
  EXPECT_EQ(tab->getInput()->getPosition(), place);
  EXPECT_EQ(d->getCurrentContentLayer(), tab);
}

TEST_F(ActivityPanelsTest, TheDrawButtonReportsTheMenuAndClosesTheCentre) {
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivitySignLayer>(*c, kSignId);
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(tab->getOpenButton(), nullptr);
  EXPECT_EQ(tab->getOpenButton()->getParent(), tab.get());
  tapNode(*tab->getOpenButton());
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
  bool reported = false;
  for (const std::string& label : stLabels(110)) reported = reported || label.find("每日抽奖;false") != std::string::npos;
  EXPECT_TRUE(reported);
}

class CommentGuidePanelTest : public ActivityPanelsTest {
 protected:
  void SetUp() override {
    ActivityPanelsTest::SetUp();
    bridge_ = new MarketBridge();
    previous_ = setAppMiddleMgr(std::unique_ptr<AppMiddleMgr>(bridge_));
  }
  void TearDown() override {
    setAppMiddleMgr(std::move(previous_));
    ActivityPanelsTest::TearDown();
  }
  static void record(int flag) {
    gMgr().getActivityManager().setCommentGuideInfo(
        Value::map({{"id", 7}, {"banner", ""}, {"commentFlag", flag}, {"time", 30},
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
  for (const Case& k : {Case{true, 40, true, false}, Case{true, 30, true, false}, Case{true, 10, false, true},
                        Case{false, 40, false, false}}) {
    SCOPED_TRACE(std::to_string(k.away) + (k.marketOpens ? " opened" : " not opened"));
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
    stores_.deviceNow += k.away;
    sendMsg("APP_ENTER_FOREGROUND_EVENT");
    frames(1);
    EXPECT_EQ(tab->getClaimButton()->isVisible(), k.claimable);
    EXPECT_EQ(tab->getGoButton()->isVisible(), !k.claimable);
    EXPECT_EQ(getValue("kAppCommentFlag").asInt(0), k.claimable ? 1 : 0);
    EXPECT_EQ(gMgr().getActivityManager().getCommentGuideInfo()["commentFlag"].asInt(0), k.claimable ? 1 : 0);
    const auto toasts = toastTexts(*c);
    EXPECT_EQ(std::find(toasts.begin(), toasts.end(), ActivityCommentGuideLayer::kTooShortToast) != toasts.end(), k.toast);
    EXPECT_EQ(tab->getLeftAt(), 0);
    // Back again without going to the market: nothing changes.
    sendMsg("APP_ENTER_FOREGROUND_EVENT");
    EXPECT_EQ(tab->getClaimButton()->isVisible(), k.claimable);
  }
}

TEST_F(CommentGuidePanelTest, AKeptFlagOpensOnTheClaimAndAFailedClaimEnablesItAgain) {
  connectGameServer();
  record(1);
  auto c = enter("HomeScene");
  auto tab = tabOf<ActivityCommentGuideLayer>(*c, kCommentGuide);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->getClaimButton()->isVisible());
  EXPECT_FALSE(tab->getGoButton()->isVisible());
  tapNode(*tab->getClaimButton());
  EXPECT_FALSE(tab->getClaimButton()->getEnabled());
  ASSERT_TRUE(received("activity_tcp_beg_praise_award"));
  EXPECT_EQ(lastReceived("activity_tcp_beg_praise_award")["id"].asInt(), 7);
  sendMsg("responseGetCommentAward", Value::map({{"code", 500}}));
  EXPECT_TRUE(tab->getClaimButton()->getEnabled());
  EXPECT_TRUE(tab->getClaimButton()->isVisible());
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
