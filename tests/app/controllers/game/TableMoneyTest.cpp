// The online and offline table controllers, on their real scenes with the shipped room catalogue,
// and the player's money against the room: the check on entering the table (relief first, then
// the broke ad of a level-1 room), the move after a refused purchase between hands (down to the
// room the money fits, or to the lowest room with the broke handling a second later, or off the
// table), and the online table's answer to a declined broke ad.

#include <gtest/gtest.h>

#include <set>

#include "../../views/room/RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/game/GameControllers.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/relief/ReliefData.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/seat/SeatData.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/advertisement/ADViews.h"

namespace mj::roomtest {
namespace {

// A phone with an ad service.
class AdPhone : public AppMiddleManager {
 public:
  bool ad_getIsHasSdk() override { return true; }
};

// Dialogs the table opens whose own views are other screens' work: each keeps its id.
const std::int64_t kProbed[] = {AlertId::kOnlineBroke,   AlertId::kOnlineDownRoom, AlertId::kBrokePackage,
                                AlertId::kSingleBroke,   AlertId::kSingleDownRoom, AlertId::kGoldNotEnough,
                                AlertId::kBeanNotEnough, AlertId::kSurpassBroke,   AlertId::kSurpassDownRoom,
                                AlertId::kXueZhanBroke};

class TableMoneyTest : public RoomScreensTest {
 protected:
  std::vector<int> probedIds() const override { return {kProbed, kProbed + std::size(kProbed)}; }

  void SetUp() override {
    RoomScreensTest::SetUp();
    SceneServices s = sceneServices();
    // The relief and recharge dialogs are filled from the real dialog catalogue.
    s.alertData = defaultSceneServices().alertData;
    s.isLogin = [] { return true; };
    setSceneServices(std::move(s));
    auto phone = std::make_unique<AdPhone>();
    phone->init();
    previousBridge_ = setAppMiddleMgr(std::move(phone));
    savedLiveOps_ = liveOpsServices();
    LiveOpsServices adsOn = savedLiveOps_;
    adsOn.paramSwitch = [](std::string_view key) {
      return key == kConfigAdOpen || ConfigDefaultValueMap()[key].truthy();
    };
    setLiveOpsServices(adsOn);
    registerAdViews();
    giveProfile(0);
  }
  void TearDown() override {
    gMgr().getGameOnlineManager().setSeatData(nullptr);
    gMgr().getGameSingleManager().setSeatData(nullptr);
    gMgr().getReliefManager().setReliefData(nullptr);
    gMgr().getAdvertisementManager().setAdsInfo(Value());
    table_.reset();
    eng::Director::instance().shutdown();
    setLiveOpsServices(savedLiveOps_);
    setAppMiddleMgr(std::move(previousBridge_));
    for (std::string_view path : {ManagerPath::kReliefManager, ManagerPath::kPackageManager}) gMgr().clearManager(path);
    RoomScreensTest::TearDown();
  }

  // The broke ad of position 2 assigned (a native ad of scheme 1), or no ad at all.
  void assignBrokeAd(bool assigned) {
    if (!assigned) {
      gMgr().getAdvertisementManager().setAdsInfo(Value());
      return;
    }
    gMgr().getAdvertisementManager().setAdsInfo(Value::map(
        {{"posList", Value::list({Value::map(
                         {{"id", 9002},
                          {"positionId", 2},
                          {"infoList", Value::list({Value::map({{"adNo", 1}, {"weight", 1}, {"uiId", 1}})})}})})},
         {"adInfoList", Value::list({Value::map({{"adNo", 1}, {"adId", "n"}, {"adType", 1}})})}}));
  }
  // A gold relief the player can claim now (one of three taken), or none.
  void offerGoldRelief(bool offered) {
    gMgr().getReliefManager().setReliefData(
        offered ? ReliefData::make(Value::map({{"relief", Value::list({1000, 2000, 3000, 4000, 5000})},
                                               {"show", Value::list({4, 5})},
                                               {"index", 2},
                                               {"didAwardTimes", 1},
                                               {"maxAwardTimes", 3}}))
                : nullptr);
    ASSERT_EQ(gMgr().getReliefManager().checkNetRelief(), offered);
  }
  void useUpBeanReliefs() {
    ReliefManager& relief = gMgr().getReliefManager();
    for (int i = 0; i < 50 && relief.checkSingleRelief(); ++i) relief.doGetSingleRelief();
    ASSERT_FALSE(relief.checkSingleRelief());
  }

  // A hand of that room: between hands (`playing` false) or one in play.
  // `inDebt`: the own seat waits for a recharge (its gold fell to nothing during the hand).
  static SeatData::Ptr hand(const RoomData& room, std::int64_t self, bool playing, bool inDebt = false) {
    std::string players, cards;
    const std::int64_t uids[] = {self, 2, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string uid = std::to_string(uids[i]);
      players += std::string(i ? "," : "") + "{\"uid\":" + uid + ",\"nickname\":\"p" + std::to_string(i) +
                 "\",\"gold\":5000,\"online\":true}";
      cards += std::string(i ? "," : "") + "{\"uid\":" + uid + (i == 0 && inDebt ? ",\"chargeStatus\":1" : "") + "}";
    }
    const auto table = Value::parseJson("{\"bid\":" + std::to_string(self) + ",\"status\":" + (playing ? "2" : "0") +
                                        ",\"gameId\":7,\"players\":[" + players + "],\"playerCards\":[" + cards +
                                        "],\"room\":{\"hall\":" + std::to_string(room.hallId) +
                                        ",\"room\":" + std::to_string(room.roomId) + "}}");
    EXPECT_TRUE(table.has_value());
    return table ? SeatData::create(*table) : nullptr;
  }

  // Seats the player in `roomId` with that money (gold online, beans offline) and enters the
  // table's scene, which runs the check on entering.
  template <class Controller>
  std::shared_ptr<Controller> sitDown(std::int64_t roomId, std::int64_t money, std::optional<bool> playing = {},
                                      bool inDebt = false) {
    auto room = rooms().getRoomWithRoomId(roomId);
    EXPECT_TRUE(room) << roomId;
    if (!room) return nullptr;
    const bool single = room->isSingle;
    // Off the table first: leaving a table drops its manager's room and hand.
    gMgr().getGameOnlineManager().setSeatData(nullptr);
    gMgr().getGameSingleManager().setSeatData(nullptr);
    table_ = enter("ProbeScene");
    frames(2);
    GameManagerBase& manager =
        single ? static_cast<GameManagerBase&>(gMgr().getGameSingleManager()) : gMgr().getGameOnlineManager();
    manager.setGameRoomData(std::make_shared<GameRoomData>(room, std::vector<Value>{}));
    manager.setSeatData(playing ? hand(*room, single ? RobotManager::kSelfRobotId : kOwnUid, *playing, inDebt)
                                : nullptr);
    if (single) {
      gMgr().getRobotManager().setBean(money);
    } else {
      gMgr().getUserManager().setGold(money);
    }
    table_ = enter(single ? "GameSingleScene" : "GameOnlineScene");
    auto controller = std::dynamic_pointer_cast<Controller>(table_);
    EXPECT_TRUE(controller) << "the real table controller";
    frames(2);
    requests_.clear();
    fades_.clear();
    return controller;
  }

  int countOpen(std::int64_t id) const {
    int n = 0;
    for (const auto& a : table_->getAlertRootLayer()->getAlertArr()) n += a->getId() == id ? 1 : 0;
    return n;
  }
  bool adDialogOpen() const {
    for (const auto& a : table_->getAlertRootLayer()->getAlertArr())
      if (auto d = std::dynamic_pointer_cast<ADAlertLayer>(a); d && d->getPositionId() == 2) return true;
    return false;
  }
  std::int64_t roomNow(const GameManagerBase& manager) const {
    auto room = manager.getRoomData();
    return room ? room->roomId : 0;
  }
  bool wentTo(std::string_view scene) const {
    for (const auto& r : requests_)
      if (r.name == scene) return true;
    for (const auto& f : fades_)
      if (f.name == scene) return true;
    return false;
  }

  std::shared_ptr<ControllerBase> table_;
  std::unique_ptr<AppMiddleMgr> previousBridge_;
  LiveOpsServices savedLiveOps_;
};

// Hall 201 (online): 20101 takes 1000..50000 gold, 20102 5000..120000, 20103 15000..300000.
TEST_F(TableMoneyTest, EnteringAnOnlineTableShortOfGoldOffersReliefElseTheBrokeAdOfALevelOneRoom) {
  struct Case {
    const char* what;
    std::int64_t roomId;
    std::int64_t gold;
    bool relief;
    bool ad;
    std::optional<bool> playing;
    bool reliefShown;
    bool adShown;
  };
  const Case cases[] = {
      {"short, relief to claim", 20101, 500, true, true, {}, true, false},
      {"short, no relief, level 1", 20101, 500, false, true, {}, false, true},
      {"short, no relief, no ad", 20101, 500, false, false, {}, false, false},
      {"short, no relief, level 2", 20102, 3000, false, true, {}, false, false},
      {"enough gold", 20101, 5000, true, true, {}, false, false},
      {"short between hands", 20101, 500, true, true, false, true, false},
      {"short while a hand runs", 20101, 500, true, true, true, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    offerGoldRelief(k.relief);
    assignBrokeAd(k.ad);
    auto table = sitDown<GameOnlineController>(k.roomId, k.gold, k.playing);
    ASSERT_TRUE(table);
    frames(20);
    EXPECT_EQ(countOpen(AlertId::kGoldRelief), k.reliefShown ? 1 : 0);
    EXPECT_EQ(adDialogOpen(), k.adShown);
    if (k.reliefShown) {
      // A second check while the relief dialog is open pushes no second one.
      table->checkGoldEnough();
      frames(5);
      EXPECT_EQ(countOpen(AlertId::kGoldRelief), 1);
    }
  }
}

// Hall 102 (offline): 10201 takes 2000..60000 beans.
TEST_F(TableMoneyTest, EnteringAnOfflineTableShortOfBeansOffersTheBeanReliefWhileOneIsLeft) {
  auto table = sitDown<GameSingleController>(10201, 500);
  ASSERT_TRUE(table);
  frames(20);
  ASSERT_TRUE(gMgr().getReliefManager().checkSingleRelief()) << "a fresh day has bean reliefs";
  EXPECT_EQ(countOpen(AlertId::kBeanRelief), 1);
  table->checkGoldEnough();
  frames(5);
  EXPECT_EQ(countOpen(AlertId::kBeanRelief), 1) << "not a second one";

  useUpBeanReliefs();
  table = sitDown<GameSingleController>(10201, 500);
  frames(20);
  EXPECT_EQ(countOpen(AlertId::kBeanRelief), 0);
  table = sitDown<GameSingleController>(10201, 500, true);
  frames(20);
  EXPECT_EQ(countOpen(AlertId::kBeanRelief), 0) << "nothing while a hand runs";
}

TEST_F(TableMoneyTest, ARefusedPurchaseBetweenOnlineHandsMovesTheTableToTheRoomTheGoldFits) {
  struct Case {
    const char* what;
    std::int64_t roomId;
    std::int64_t gold;
    Value goods;
    bool atTable;
    std::int64_t roomAfter;
  };
  const Value plain = Value::map({{"id", 1}});
  const Value package37 = Value::map({{"id", 1}, {"packageId", PackageIdConfig::kPackage37}});
  const Case cases[] = {
      // 20102 admits 110000 to 660000, 20103 330000 and up.
      {"down to the highest room the gold admits", 20103, 200000, plain, false, 20102},
      {"enough gold stays", 20103, 400000, plain, false, 20103},
      {"package 37 refused", 20103, 200000, package37, false, 20103},
      {"refused at the table", 20103, 200000, plain, true, 20103},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    offerGoldRelief(false);
    assignBrokeAd(false);
    auto table = sitDown<GameOnlineController>(k.roomId, k.gold, false);
    ASSERT_TRUE(table);
    table->didCancelPay(k.goods, k.atTable);
    frames(5);
    EXPECT_EQ(roomNow(gMgr().getGameOnlineManager()), k.roomAfter);
    EXPECT_FALSE(wentTo("HomeScene"));
  }
  // While a hand runs nothing moves.
  auto table = sitDown<GameOnlineController>(20103, 200000, true);
  table->didCancelPay(plain, false);
  frames(5);
  EXPECT_EQ(roomNow(gMgr().getGameOnlineManager()), 20103);
}

TEST_F(TableMoneyTest, TooLittleGoldEvenForTheLowestRoomMovesThereAndTheBrokeHandlingFollowsASecondLater) {
  offerGoldRelief(true);
  assignBrokeAd(false);
  auto table = sitDown<GameOnlineController>(20103, 500, false);
  ASSERT_TRUE(table);
  // The entry check already offered the relief; it is answered before the refusal.
  table->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(30);
  ASSERT_EQ(countOpen(AlertId::kGoldRelief), 0);
  table->didCancelPay(Value::map({{"id", 1}}), false);
  frames(2);
  EXPECT_EQ(roomNow(gMgr().getGameOnlineManager()), 20101) << "down to the lowest room at once";
  EXPECT_EQ(countOpen(AlertId::kGoldRelief), 0) << "the broke handling waits";
  frames(70);
  EXPECT_EQ(countOpen(AlertId::kGoldRelief), 1) << "a second later: the relief";
}

TEST_F(TableMoneyTest, ARefusedPurchaseInTheLowestRoomOffersReliefThenTheAdThenLeaves) {
  struct Case {
    const char* what;
    bool relief;
    bool ad;
    bool reliefShown;
    bool adShown;
    bool leaves;
  };
  const Case cases[] = {
      {"relief to claim", true, true, true, false, false},
      {"no relief, the broke ad", false, true, false, true, false},
      {"nothing left to offer", false, false, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    offerGoldRelief(false);
    assignBrokeAd(false);
    auto table = sitDown<GameOnlineController>(20101, 500, false);
    ASSERT_TRUE(table);
    frames(10);
    offerGoldRelief(k.relief);
    assignBrokeAd(k.ad);
    table->didCancelPay(Value::map({{"id", 1}}), false);
    frames(10);
    EXPECT_EQ(countOpen(AlertId::kGoldRelief), k.reliefShown ? 1 : 0);
    EXPECT_EQ(adDialogOpen(), k.adShown);
    EXPECT_EQ(wentTo("HomeScene"), k.leaves);
    EXPECT_EQ(roomNow(gMgr().getGameOnlineManager()), 20101) << "no room below the lowest";
  }
}

TEST_F(TableMoneyTest, ARefusedPurchaseBetweenOfflineHandsMovesDownOrLeavesForTheHallList) {
  // Broke in the lowest room with a bean relief left: the relief, and the table stays.
  auto first = sitDown<GameSingleController>(10201, 500, false);
  ASSERT_TRUE(first);
  first->getAlertRootLayer()->popAllAlertLayer(false, false);
  frames(30);
  ASSERT_EQ(countOpen(AlertId::kBeanRelief), 0);
  first->didCancelPay(Value::map({{"id", 1}}), false);
  frames(5);
  EXPECT_EQ(countOpen(AlertId::kBeanRelief), 1);
  EXPECT_FALSE(wentTo("RoomScene"));

  useUpBeanReliefs();
  // Hall 102: 10202 takes 10000..120000 beans, 10203 30000..300000.
  auto table = sitDown<GameSingleController>(10203, 12000, false);
  ASSERT_TRUE(table);
  table->didCancelPay(Value::map({{"id", 1}}), false);
  frames(5);
  EXPECT_EQ(roomNow(gMgr().getGameSingleManager()), 10202);

  table = sitDown<GameSingleController>(10203, 12000, false);
  table->didCancelPay(Value::map({{"id", 1}}), true);
  frames(5);
  EXPECT_EQ(roomNow(gMgr().getGameSingleManager()), 10203) << "refused at the table: no move";

  table = sitDown<GameSingleController>(10201, 500, false);
  table->didCancelPay(Value::map({{"id", 1}}), false);
  frames(5);
  EXPECT_TRUE(wentTo("RoomScene")) << "broke in the lowest room with no relief left: the offline hall list";
}

TEST_F(TableMoneyTest, ADeclinedBrokeAdBetweenHandsRunsTheTablesChecksAgain) {
  struct Case {
    const char* what;
    Value event;
    std::optional<bool> playing;
    bool inDebt;
    std::int64_t roomId;
    bool reliefShown;
    bool giveUpShown;
  };
  // 20301 is the lowest room of a RaVarav hall, whose hands go on while a player is in debt.
  const Case cases[] = {
      {"position 2 between hands", Value::map({{"positionId", 2}}), false, false, 20101, true, false},
      {"another position", Value::map({{"positionId", 3}}), false, false, 20101, false, false},
      {"no position", Value::map(), false, false, 20101, false, false},
      {"position 2 while a hand runs, in debt", Value::map({{"positionId", 2}}), true, true, 20301, false, true},
      {"another position while a hand runs, in debt", Value::map({{"positionId", 5}}), true, true, 20301, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    offerGoldRelief(false);
    assignBrokeAd(false);
    auto table = sitDown<GameOnlineController>(k.roomId, 500, k.playing, k.inDebt);
    ASSERT_TRUE(table);
    frames(10);
    offerGoldRelief(true);
    sendMsg("abandonAdChance", k.event);
    frames(10);
    // Broke in the lowest room: the checks between hands offer the relief.
    EXPECT_EQ(countOpen(AlertId::kGoldRelief), k.reliefShown ? 1 : 0);
    // In debt during the hand: the give-up dialog, after its two seconds.
    frames(150);
    EXPECT_EQ(countOpen(AlertId::kXueZhanBroke), k.giveUpShown ? 1 : 0);
    EXPECT_EQ(countOpen(AlertId::kGoldRelief), k.reliefShown ? 1 : 0);
  }
}

}  // namespace
}  // namespace mj::roomtest
