// The controller answers around purchases: the ranked-match sign-up with its waiting overlay,
// the achievement dialog's share, and package 07's buy and close answers.

#include "PurchaseTestSupport.h"
#include "app/ManagerPaths.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/protocals/AchievementCompleteProtocal.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/surpass/SurpassManager.h"

namespace mj::purchasetest {
namespace {

// A dialog offering goods, as package 07's dialog is to its answers.
class GoodsProbe : public scenetest::ProbeDialog, public GoodsDialog {
 public:
  // The goods handed in here come back unchanged from getGoodsData, so a test decides what an
  // answer finds when it asks the dialog for its goods.
  explicit GoodsProbe(GoodsDataPtr goods) : ProbeDialog(std::nullopt), goods_(std::move(goods)) {}
  GoodsDataPtr getGoodsData() const override { return goods_; }

 private:
  GoodsDataPtr goods_;
};

// Game-mode requests and screen shares end in this fixture's own vectors, modeRequests and shares,
// where a test can read them back. Everything else, such as the bridge and the commerce server,
// comes from PurchaseTest.
class PurchaseAnswersTest : public PurchaseTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it installs scene services of its own, and the copy taken
    // below keeps them and changes just shareScreen.
    PurchaseTest::SetUp();
    GameModeLinks links = gameModeLinks();
    links.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      // The flag is read on each call, so a test can go offline after its scene has been entered.
      // A refused request is not recorded, and its reason travels back in the answer for the
      // caller to show.
      if (!modesOnline) return RequestSent{false, "网络未连接无法请求"};
      modeRequests.push_back(r);
      return RequestSent{true, {}};
    };
    setGameModeLinks(std::move(links));
    SceneServices s = sceneServices();
    s.shareScreen = [this](bool webLink) { shares.push_back(webLink); };
    setSceneServices(s);
  }
  void TearDown() override {
    // The surpass and ranked-match managers are not in kPurchaseManagers, so the base class would
    // leave their state to the next test. They are cleared here.
    gMgr().clearManager(ManagerPath::kSurpassManager);
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    resetDailyLinks();
    // The game-mode link holds a lambda that captured this fixture, so it has to be replaced
    // before the fixture is destroyed.
    resetGameModeLinks();
    PurchaseTest::TearDown();
  }
  std::shared_ptr<LoadingLayer> loading(const ControllerBase& controller) {
    return controller.getLoadingRootLayer()->getLoadingLayer();
  }

  // This switch covers the game-mode link alone. Commerce requests go through MemoryServer, which
  // has its own online flag.
  bool modesOnline = true;
  std::vector<std::shared_ptr<RequestBase>> modeRequests;
  std::vector<bool> shares;
};

TEST_F(PurchaseAnswersTest, SigningUpWaitsBehindABlockingOverlayThatGivesUpAfterFifteenSeconds) {
  auto c = enter("HomeScene");
  ASSERT_NE(c, nullptr);
  // The alert routing finds the sign-up on the controller's components.
  auto* signup = offeredBy<RankmatchSignup>(*c, "signupRankmatch");
  ASSERT_NE(signup, nullptr);
  // The home screen asks the game server for its own data on entry; only the sign-up counts here.
  modeRequests.clear();
  // Three different numbers are passed, so two swapped arguments would show up in the id, modelId
  // and roundId checks below.
  signup->signupRankmatch(Value(3), Value(7), Value(12));
  ASSERT_EQ(modeRequests.size(), 1u);
  EXPECT_EQ(modeRequests[0]->getName(), REQUEST_RANKMATCH_SIGN_UP);
  const Value& asked = modeRequests[0]->getRequestModel();
  EXPECT_EQ(asked["id"].asInt(), 3);
  EXPECT_EQ(asked["modelId"].asInt(), 7);
  EXPECT_EQ(asked["roundId"].asInt(), 12);

  // The overlay is fetched from the controller's loading layer, the same place the later checks
  // look to see whether it is still there.
  auto overlay = loading(*c);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getString(), "请求报名中...");
  EXPECT_TRUE(overlay->getNeedBlock());
  EXPECT_DOUBLE_EQ(overlay->getDelayShowTime(), 1.0);
  EXPECT_TRUE(overlay->hasTimeout());
  frames(56, 0.25);  // 14 s (a frame moves at most a quarter second)
  // At 14 s the request is still unanswered and the limit has not been reached, so neither a toast
  // nor a removed overlay is acceptable yet.
  EXPECT_TRUE(toastTexts(*c).empty());
  EXPECT_NE(loading(*c), nullptr);
  // Six more frames bring the total to 62 x 0.25 = 15.5 s, just beyond the fifteen seconds of the
  // limit.
  frames(6, 0.25);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"请求报名超时"});
  // An overlay that is gone, invisible or on its way out counts as dropped, since hiding may take
  // some frames. The null test stands first because the other two dereference the layer.
  EXPECT_TRUE(loading(*c) == nullptr || !loading(*c)->isVisible() || loading(*c)->getHiding());
}

TEST_F(PurchaseAnswersTest, ASignUpThatCannotBeSentSaysWhyAndDropsTheOverlay) {
  auto c = enter("HomeScene");
  // The link goes offline after the scene was entered, so the home screen's own requests are not
  // refused and add no toast of their own.
  modesOnline = false;
  modeRequests.clear();
  c->signupRankmatch(3, 7, 12);
  EXPECT_TRUE(modeRequests.empty());
  // The toast is the very text the link gave with its refusal, compared as the whole list, so a
  // second message would fail as well.
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"网络未连接无法请求"});
  EXPECT_TRUE(loading(*c) == nullptr || !loading(*c)->isVisible() || loading(*c)->getHiding());
  // No time-out toast follows later.
  frames(64, 0.25);
  // 64 frames of 0.25 s make 16 s, past the limit of 15 s. The refusal toast may or may not still
  // be on screen by then, so the loop rules out one text and leaves the rest of the list open.
  for (const auto& text : toastTexts(*c)) EXPECT_NE(text, "请求报名超时");
}

TEST_F(PurchaseAnswersTest, TheAchievementShareKeepsTheDialogAndSharesTheLinkByTheSwitch) {
  auto c = enter("StoreScene");
  // Both positions of the switch are tried in one scene, which shows that it is read at each share
  // and not remembered from the first.
  for (bool link : {true, false}) {
    switches_[std::string(kConfigShareIsHasLink)] = link;
    // Each pass needs a fresh probe, because the confirm answer at its end hides the dialog.
    auto dialog = probe(*c);
    c->achievementCompleteAlertDidClickedShare(*dialog);
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), link);
    EXPECT_FALSE(dialog->getHiding());
    c->achievementCompleteAlertDidClickedConfirm(*dialog);
    EXPECT_TRUE(dialog->getHiding());
  }
  // One share for each of the two passes: the confirm answer shares nothing.
  EXPECT_EQ(shares.size(), 2u);
}

class Package07Test : public PurchaseAnswersTest {
 protected:
  void SetUp() override {
    PurchaseAnswersTest::SetUp();
    // A value in params wins over ConfigDefaultValueMap in param(), so the purchase here does not
    // depend on the configured default.
    params[std::string(kConfigSmsIsNeedConfirm)] = false;
    c = enter("HomeScene");
    ASSERT_NE(c, nullptr);
    dialog = makeView<GoodsProbe>(goods(404));
    // The dialog lies on the controller's own alert stack, so a confirmation opened later comes
    // after it and is found at the back.
    c->getAlertRootLayer()->pushAlertLayer(dialog);
    frames(1);
  }
  // A running surpass challenge in hall 103 from level 3 while the player sits in room
  // `level` of that hall and holds gold for room `fits`.
  void sitInSurpassHall(std::int64_t level, std::int64_t fits) {
    // The end time is one hour ahead of the current time, so the challenge cannot run out while
    // the test is under way.
    gMgr().getSurpassManager().setSurpassGameInfo(Value::map({{"surpassStatus", SurpassManager::kRunning},
                                                              {"endTime", RZTime::GetCurrentTime() + 3600},
                                                              {"hallId", 103},
                                                              {"roomLevel", 3}}));
    DailyLinks links = dailyLinks();
    links.hasGameRoom = [] { return true; };
    // The room id follows from the level: level 3 gives room 10303 in hall 103.
    links.onlineRoom = [level] { return std::optional<OnlineRoomRef>(OnlineRoomRef{103, 10300 + level, level}); };
    links.selfGold = [] { return std::int64_t{5000}; };
    // The answer ignores both arguments and returns `fits`, so the case table decides the room the
    // gold is good for, whatever the 5000 above would mean.
    links.roomLevelForGold = [fits](std::int64_t, std::int64_t) { return std::optional<std::int64_t>(fits); };
    setDailyLinks(std::move(links));
  }
  std::shared_ptr<ControllerBase> c;
  std::shared_ptr<GoodsProbe> dialog;
};

TEST_F(Package07Test, BuyingMarksThePackageAndKeepsTheDialog) {
  c->package07OnGetClicked(*dialog, nullptr);
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 404);
  // The bridge returns payAnswer as the result of the payment, and the order is found under that
  // same text, which ties the order to this call.
  const auto order = gMgr().getPayManager().getProperOrderData(bridge->payAnswer);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->getReason(), "转运大礼包");
  // The mark is read from goods looked up again in the goods manager, not from the dialog, so it
  // must have reached the managed record.
  EXPECT_EQ(goods(404)->getPackageId(), PackageAlertProtocal::kPackage07);
  EXPECT_FALSE(dialog->getHiding());
  const auto clicked = stLabels(kLEPayAlertButtonClicked);
  ASSERT_FALSE(clicked.empty());
  EXPECT_NE(clicked.back().find("转运大礼包;404;"), std::string::npos) << clicked.back();
  EXPECT_NE(clicked.back().find("立即购买"), std::string::npos) << clicked.back();
}

TEST_F(Package07Test, ClosingAsksAgainWithTheConfirmationOfTheRoomSituation) {
  struct Case {
    const char* what;
    std::int64_t level, fits;  // -1: away from a table
    int confirmation;
  };
  const Case cases[] = {
      {"away from a table", -1, -1, AlertId::kTirggerPackageSecondConfirm},
      {"in the challenge's room with gold for it", 3, 3, AlertId::kTirggerPackageSecondConfirm},
      {"about to drop out of the challenge's rooms", 3, 2, AlertId::kSurpassTPSecondConfirm},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The case away from a table has to come first. The challenge and the links set here last
    // until TearDown, so a later case without a room would still find the player seated.
    if (k.level >= 0) sitInSurpassHall(k.level, k.fits);
    // Records stay queued between passes, so the count is taken before the click and must grow by
    // exactly one.
    const std::size_t before = stLabels(kLEPayAlertButtonClicked).size();
    c->package07FrameNodeDidClickedClose(*dialog);
    const auto& alerts = c->getAlertRootLayer()->getAlertArr();
    ASSERT_FALSE(alerts.empty());
    auto confirmation = alerts.back();
    EXPECT_EQ(confirmation->getId(), k.confirmation);
    EXPECT_FALSE(dialog->getHiding());
    // The confirmation keeps the package dialog for the routing's answers.
    ASSERT_NE(alertContextOf(*confirmation), nullptr);
    // The context refers to the dialog weakly, so it must be locked, and it yields the dialog only
    // as long as something else keeps that alive.
    EXPECT_EQ(alertContextOf(*confirmation)->packageAlert.lock(), dialog);
    const auto clicked = stLabels(kLEPayAlertButtonClicked);
    ASSERT_EQ(clicked.size(), before + 1);
    EXPECT_NE(clicked.back().find("关闭"), std::string::npos) << clicked.back();
    // The confirmation is removed before the next pass, so that the last alert is then the newly
    // opened one and not this leftover.
    confirmation->hide(false);
    frames(2);
  }
}

}  // namespace
}  // namespace mj::purchasetest
