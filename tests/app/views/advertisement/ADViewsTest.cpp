// The ad views: the ad dialog's backgrounds, events, confirmation and closing, the banner holder's
// rules, and the desktop test ad with its events and countdown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../room/RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/advertisement/ADViews.h"
#include "engine/nodes/Label.h"

namespace mj::roomtest {
namespace {

class ADViewsTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    SceneServices services = sceneServices();
    const SceneServices real = defaultSceneServices();
    services.loadAtlas = real.loadAtlas;
    services.fullPath = real.fullPath;
    setSceneServices(std::move(services));
    registerAdViews();
    // Position 1: a native ad of scheme 1 with a reward; 4: a video; 9: a banner of scheme 3.
    Value units = Value::list({Value::map({{"adNo", 1}, {"adId", "n"}, {"adType", 1}}),
                               Value::map({{"adNo", 3}, {"adId", "b"}, {"adType", 3}}),
                               Value::map({{"adNo", 5}, {"adId", "v"}, {"adType", 5}})});
    auto pos = [](std::int64_t id, std::int64_t adNo, std::int64_t ui, Value extra) {
      Value p = Value::map({{"id", 9000 + id},
                            {"positionId", id},
                            {"infoList", Value::list({Value::map({{"adNo", adNo}, {"weight", 1}, {"uiId", ui}})})}});
      for (const auto& [k, v] : extra.entries()) p.set(k, v);
      return p;
    };
    Value gold = Value::list({Value::map({{"id", 101}, {"count", 500}})});
    gMgr().getAdvertisementManager().setAdsInfo(
        Value::map({{"posList", Value::list({pos(1, 1, 1, Value::map({{"items", gold}})),
                                             pos(4, 5, 1, Value::map({{"items", gold}})), pos(9, 3, 3, Value::map())})},
                    {"adInfoList", units},
                    {"maxAwardTimes", 3}}));
    controller_ = enter("StoreScene");
  }
  void TearDown() override {
    controller_.reset();
    RoomScreensTest::TearDown();
  }
  // The ad dialog as the controller opens it: a unit drawn for the position, the dialog pushed.
  std::shared_ptr<ADAlertLayer> openAd(std::int64_t position, std::int64_t adType, std::int64_t ui) {
    gMgr().getAdvertisementManager().getAndModAdInfoByPosition(position);
    auto dialog = std::dynamic_pointer_cast<ADAlertLayer>(controller_->getAlertRootLayer()->showRegisteredView(
        "ADAlertLayer", Value::map({{"positionId", position}, {"adType", adType}, {"uiId", ui}, {"hasBlock", true}}),
        false));
    frames(2);
    return dialog;
  }
  static Value event(std::int64_t position, int code = 200) {
    return Value::map({{"code", code}, {"positionId", position}, {"msg", "a##b##c##" + std::to_string(position)}});
  }
  std::shared_ptr<ControllerBase> controller_;
};

TEST_F(ADViewsTest, TheNativeDialogShowsOnItsFirstShowEventAndClosesOnAClick) {
  // No desktop stand-in here: it would answer with a show event at once.
  ControllerBase::registerAdView("ADTestNode", [](const Value&) { return std::shared_ptr<eng::Node>(); });
  auto dialog = openAd(1, 1, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kAdAlertLayer);
  ASSERT_NE(dialog->getBackground(), nullptr);
  EXPECT_EQ(std::string(dialog->getBackground()->getDescription()), "ADUiBg1Layer");
  EXPECT_FALSE(dialog->getBackground()->isVisible());
  // The ad goes into the background's panel, without its own close control.
  EXPECT_EQ(dialog->getAdPanelInfo()["needClose"], Value(false));
  EXPECT_GT(dialog->getAdPanelInfo()["adSize"]["width"].asDouble(), 100.0);
  sendMsg("e_middle_ad_showed", event(9));  // another position's
  EXPECT_FALSE(dialog->getBackground()->isVisible());
  sendMsg("e_middle_ad_showed", event(1));
  EXPECT_TRUE(dialog->getBackground()->isVisible());
  sendMsg("e_middle_ad_clicked", event(1));
  EXPECT_TRUE(dialog->isClosed());
  frames(20);
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kAdAlertLayer), nullptr);
}

TEST_F(ADViewsTest, OnTheDesktopTheStandInAnswersAndTheDialogShows) {
  auto dialog = openAd(1, 1, 1);
  EXPECT_TRUE(dialog->getBackground()->isVisible());
  EXPECT_NE(controller_->getAlertRootLayer()->getChildByTag(10001), nullptr);
}

TEST_F(ADViewsTest, WithoutAShowEventTheBackgroundShowsAfterTwoSecondsAndAFailedShowCloses) {
  ControllerBase::registerAdView("ADTestNode", [](const Value&) { return std::shared_ptr<eng::Node>(); });
  auto dialog = openAd(1, 1, 1);
  frames(60);
  EXPECT_FALSE(dialog->getBackground()->isVisible());
  frames(70);
  EXPECT_TRUE(dialog->getBackground()->isVisible());
  sendMsg("e_middle_ad_showed", event(1, 500));
  EXPECT_TRUE(dialog->isClosed());
}

TEST_F(ADViewsTest, ClosingARewardedSchemeOneAdAsksFirstAndGivingUpClosesIt) {
  auto dialog = openAd(1, 1, 1);
  ASSERT_TRUE(dialog->needsConfirmation());
  dialog->closeOnClicked();
  EXPECT_FALSE(dialog->isClosed());
  auto warning = controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kADDidClosedWarming);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(alertExtrasOf(*warning)["positionId"], Value(1));
  sendMsg("abandonAdChance", Value::map({{"positionId", 1}}));
  EXPECT_TRUE(dialog->isClosed());
}

TEST_F(ADViewsTest, ARewardedVideoShowsAtOnceIgnoresClicksAndClosesWhenItPlayedToItsEnd) {
  auto dialog = openAd(4, 5, 1);
  EXPECT_TRUE(dialog->getBackground()->isVisible());
  ASSERT_NE(dialog->getBackground()->getVideoButton(), nullptr) << "the watch-video button";
  sendMsg("e_middle_ad_clicked", event(4));
  sendMsg("e_middle_ad_closed", event(4));
  EXPECT_FALSE(dialog->isClosed());
  sendMsg("e_middle_ad_play_end", event(4));
  EXPECT_TRUE(dialog->isClosed());
  // Position 4 is the sign-in wheel's: its warning is 149.
  auto again = openAd(4, 5, 1);
  again->closeOnClicked();
  EXPECT_NE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSignADDidClosedWarming), nullptr);
}

TEST_F(ADViewsTest, ADialogWithoutAPositionRecordClosesAtOnce) {
  auto dialog = openAd(77, 1, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isClosed());
}

TEST_F(ADViewsTest, TheSchemeThreeBackgroundTakesThePositionsRectangle) {
  auto search = ADUiBg3Layer::create(Value::map({{"positionId", 9}, {"adType", 3}}));
  const Value& info = search->getAdPanelInfo();
  EXPECT_EQ(info["adSize"]["width"], Value(520));
  EXPECT_EQ(info["adSize"]["height"], Value(86));
  EXPECT_EQ(info["adPos"]["x"], Value(0));
  auto other = ADUiBg3Layer::create(Value::map({{"positionId", 14}, {"adType", 3}}));
  EXPECT_EQ(other->getAdPanelInfo()["adPos"]["y"], Value(0));
  EXPECT_EQ(other->getAdPanelInfo()["adSize"]["width"], Value(540));
}

TEST_F(ADViewsTest, BannerHoldersRefreshOnlyTheHomeAndTableNativeBannersAndHideWithDialogs) {
  struct Case {
    std::int64_t position;
    std::int64_t adType;
    double refresh;
    bool hides;
  };
  const Case cases[] = {{5, 1, 30, true}, {6, 4, 30, true},  {5, 3, 0, true},
                        {9, 3, 0, true},  {10, 3, 0, false}, {12, 1, 0, false}};
  for (const Case& k : cases) {
    auto holder = ADNormalLayer::create(Value::map({{"positionId", k.position}, {"adType", k.adType}}));
    EXPECT_DOUBLE_EQ(holder->getRefreshTime(), k.refresh) << k.position;
    EXPECT_EQ(holder->hidesWithDialogs(), k.hides) << k.position;
  }
  // Made while a dialog is open, a hiding holder starts with the wish to stay hidden.
  probe(*controller_);
  EXPECT_FALSE(ADNormalLayer::create(Value::map({{"positionId", 5}, {"adType", 1}}))->getWish());
  EXPECT_TRUE(ADNormalLayer::create(Value::map({{"positionId", 5}, {"adType", 1}, {"isTest", true}}))->getWish());
  // The desktop has no ad service: the holder stops once it has entered.
  auto holder = ADNormalLayer::create(Value::map({{"positionId", 9}, {"adType", 3}}));
  controller_->getSceneRootLayer()->addChild(holder);
  frames(2);
  EXPECT_TRUE(holder->isStopped());
}

TEST_F(ADViewsTest, TheDesktopTestAdNamesItsPositionAndPostsTheAdEvents) {
  std::vector<std::string> events;
  MsgListener guard;
  for (const char* name : {"e_middle_ad_showed", "e_middle_ad_clicked", "e_middle_ad_closed"})
    appMsgBus().regMsg(
        guard, [&events, name](const MsgEvent&) { events.emplace_back(name); }, name);
  gMgr().getAdvertisementManager().getAndModAdInfoByPosition(1);
  controller_->loadAndShowAd(1, adPanelInfo({100, 100}, {540, 90}));
  frames(2);
  auto node = std::dynamic_pointer_cast<ADTestNode>(controller_->getAlertRootLayer()->getChildByTag(10001));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getKindLabel()->getString(), "展位1 原生广告，点我呀");
  EXPECT_EQ(node->getEventData()["msg"], Value(" ## ## ##1"));
  EXPECT_EQ(events, std::vector<std::string>{"e_middle_ad_showed"});
  tap(centreOf(*node->getBoxButton()));
  frames(1);
  EXPECT_EQ(events.back(), "e_middle_ad_clicked");
  // Clearing the position's ad removes the test ad.
  gMgr().getAdvertisementManager().clearAd(1);
  frames(1);
  EXPECT_EQ(controller_->getAlertRootLayer()->getChildByTag(10001), nullptr);
}

TEST_F(ADViewsTest, ATestVideoCountsDownFromFiveAndPostsPlayEndAfterSixSeconds) {
  std::vector<std::string> ends;
  MsgListener guard;
  appMsgBus().regMsg(
      guard, [&ends](const MsgEvent& e) { ends.push_back(e.msg["positionId"].toString()); }, "e_middle_ad_play_end");
  auto node = ADTestNode::create(Value::map({{"positionId", 4}, {"adType", 5}}));
  controller_->getAlertRootLayer()->addChild(node, 1000);
  std::vector<std::string> shown{node->getCountdownLabel()->getString()};
  for (int s = 0; s < 6; ++s) {
    frames(60);
    if (node->getParent()) shown.push_back(node->getCountdownLabel()->getString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", "0s"}));
  frames(5);
  EXPECT_EQ(ends, std::vector<std::string>{"4"});
  EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ADViewsTest, TheControllerPresentsEachAdByItsTypeAndScheme) {
  // Position 12: a rewarded video of scheme 4, played by the native host itself.
  Value units = Value::list({Value::map({{"adNo", 1}, {"adId", "n"}, {"adType", 1}}),
                             Value::map({{"adNo", 3}, {"adId", "b"}, {"adType", 3}}),
                             Value::map({{"adNo", 5}, {"adId", "v"}, {"adType", 5}})});
  auto pos = [](std::int64_t id, std::int64_t adNo, std::int64_t ui) {
    return Value::map({{"id", 9000 + id},
                       {"positionId", id},
                       {"infoList", Value::list({Value::map({{"adNo", adNo}, {"weight", 1}, {"uiId", ui}})})}});
  };
  gMgr().getAdvertisementManager().setAdsInfo(
      Value::map({{"posList", Value::list({pos(1, 1, 1), pos(9, 3, 3), pos(12, 5, 4)})}, {"adInfoList", units}}));
  struct Case {
    std::int64_t position;
    bool shown;
    bool panel;   // the in-panel view comes back for the caller
    bool dialog;  // the ad dialog opens
    bool native;  // the native host shows it (the desktop's stand-in)
  };
  const Case cases[] = {
      {77, false, false, false, false},  // no ad assigned
      {1, true, false, true, false},     // native ad, scheme 1: the blocking dialog
      {9, true, true, false, false},     // banner, scheme 3: in the caller's panel
      {12, true, false, false, true},    // rewarded video, scheme 4: straight to the host
  };
  const Value panelInfo = adPanelInfo({100, 100}, {540, 90});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const auto result = controller_->showAdvertisement(c.position, false, panelInfo);
    frames(2);
    EXPECT_EQ(result.shown, c.shown);
    auto panel = std::dynamic_pointer_cast<ADNormalLayer>(result.panel);
    EXPECT_EQ(panel != nullptr, c.panel);
    if (panel) {
      EXPECT_EQ(panel->getPositionId(), c.position);
      EXPECT_EQ(panel->getAdPanelInfo(), panelInfo);
    }
    std::shared_ptr<ADAlertLayer> dialog;
    for (const auto& a : controller_->getAlertRootLayer()->getAlertArr())
      if (auto d = std::dynamic_pointer_cast<ADAlertLayer>(a)) dialog = d;
    EXPECT_EQ(dialog != nullptr, c.dialog);
    if (dialog) { EXPECT_EQ(dialog->getPositionId(), c.position); }
    // (The ad dialog asks the host for its ad itself; only the other presentations are checked.)
    if (!c.dialog) {
      EXPECT_EQ(controller_->getAlertRootLayer()->getChildByTag(static_cast<int>(10000 + c.position)) != nullptr,
                c.native);
    }
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(20);
  }
}

// A phone as the bridge shows it: an ad SDK, and a screen with `pointsPerDip` design points to a
// device-independent pixel; the banners it was asked to show, as fractions of the screen.
class PhoneAdBridge : public AppMiddleManager {
 public:
  struct Banner {
    std::int64_t positionId = 0;
    double width = 0, height = 0;
  };
  explicit PhoneAdBridge(double pointsPerDip) : pointsPerDip_(pointsPerDip) {}
  bool ad_getIsHasSdk() override { return true; }
  double getDipXToDesignXPx(double x) override { return x * pointsPerDip_; }
  double getDipYToDesignYPx(double y) override { return y * pointsPerDip_; }
  void ad_loadAndShowBanner(std::string_view, std::int64_t positionId, double width, double height, double, double,
                            bool) override {
    banners.push_back({positionId, width, height});
  }
  std::vector<Banner> banners;

 private:
  double pointsPerDip_ = 1.0;
};

class PhoneADViewsTest : public ADViewsTest {
 protected:
  void install(double pointsPerDip) {
    auto bridge = std::make_unique<PhoneAdBridge>(pointsPerDip);
    bridge_ = bridge.get();
    bridge_->init();
    previous_ = setAppMiddleMgr(std::move(bridge));
    LiveOpsServices& l = liveOpsServices();
    l.paramSwitch = [](std::string_view key) { return key == kConfigAdOpen; };
  }
  void TearDown() override {
    if (previous_) setAppMiddleMgr(std::move(previous_));
    resetLiveOpsServices();
    ADViewsTest::TearDown();
  }
  // The ad information as the server answers it: the matchmaking search's banner (position 9,
  // scheme 3) and, for the shop's entry (16), the candidates given.
  static void serverAnswer(const Value& shopCandidates) {
    Value units = Value::list({Value::map({{"adNo", 2}, {"adId", "i"}, {"adType", 2}}),
                               Value::map({{"adNo", 3}, {"adId", "b"}, {"adType", 3}})});
    Value search = Value::map({{"id", 9009},
                               {"positionId", 9},
                               {"infoList", Value::list({Value::map({{"adNo", 3}, {"weight", 1}, {"uiId", 3}})})}});
    Value shop = Value::map({{"id", 9016}, {"positionId", 16}, {"infoList", shopCandidates}});
    gMgr().getAdvertisementManager().setAdsInfo(
        Value::map({{"posList", Value::list({std::move(search), std::move(shop)})}, {"adInfoList", units}}));
  }
  PhoneAdBridge* bridge_ = nullptr;
  std::unique_ptr<AppMiddleMgr> previous_;
};

// The search screen's banner holder asks for its 520 x 86 box. A banner is never smaller than
// 300 x 50 device-independent pixels when both sides fall short: on a screen of two design
// points a pixel that is 600 x 100; where only one side falls short, or none, the box stands.
TEST_F(PhoneADViewsTest, ABannerShortOfThreeHundredByFiftyPixelsOnBothSidesIsShownAtThatSize) {
  struct Case {
    double pointsPerDip;
    float width, height;
  };
  // 1.73 points a pixel: 519 x 86.5 is the minimum, the height alone falls short and the box stands.
  for (const Case c : {Case{2.0, 600, 100}, Case{1.73, 520, 86}, Case{1.0, 520, 86}}) {
    SCOPED_TRACE(c.pointsPerDip);
    install(c.pointsPerDip);
    serverAnswer(Value::list());
    const auto shown = controller_->showAdvertisement(9, false, adPanelInfo({0, 554}, {520, 86}));
    ASSERT_TRUE(shown.shown);
    ASSERT_TRUE(shown.panel);
    controller_->getSceneRootLayer()->addChild(shown.panel);
    frames(2);
    // The desktop stand-in of the native banner, and what the phone's ad SDK was asked for.
    auto placeholder = std::dynamic_pointer_cast<ADTestNode>(controller_->getAlertRootLayer()->getChildByTag(10009));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getBoxButton()->getContentSize(), (eng::Size{c.width, c.height}));
    ASSERT_EQ(bridge_->banners.size(), 1u);
    const eng::Size screen = screenSize();
    EXPECT_NEAR(bridge_->banners[0].width * screen.width, c.width, 0.01);
    EXPECT_NEAR(bridge_->banners[0].height * screen.height, c.height, 0.01);
    shown.panel->removeFromParent();
    controller_->getAlertRootLayer()->removeChildByTag(10009);
    setAppMiddleMgr(std::move(previous_));
  }
}

// The shop's entry ad (position 16) as the server assigns it: an interstitial under UI scheme 3
// is a pair without a presentation, dropped when the answer is read, so the shop opens without
// an ad, a mismatch toast or a failure; beside a banner candidate the banner is always the one
// drawn.
TEST_F(PhoneADViewsTest, TheShopsEntryNeverDrawsAnAdWhoseSchemeDoesNotFitItsType) {
  install(1.0);
  const Value mismatched = Value::map({{"adNo", 2}, {"weight", 1000}, {"uiId", 3}});
  serverAnswer(Value::list({mismatched}));
  EXPECT_FALSE(gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(16));
  auto store = enter("StoreScene");
  ASSERT_TRUE(store);
  frames(30);
  EXPECT_TRUE(toastTexts(*store).empty()) << toastTexts(*store).front();
  EXPECT_EQ(store->getAlertRootLayer()->getChildByTag(10016), nullptr);
  EXPECT_TRUE(bridge_->banners.empty());

  serverAnswer(Value::list({mismatched, Value::map({{"adNo", 3}, {"weight", 1}, {"uiId", 1}})}));
  for (int i = 0; i < 5; ++i) {
    const Value* drawn = gMgr().getAdvertisementManager().getAndModAdInfoByPosition(16);
    ASSERT_TRUE(drawn);
    EXPECT_EQ((*drawn)["adType"], Value(3));
  }
}

}  // namespace
}  // namespace mj::roomtest
