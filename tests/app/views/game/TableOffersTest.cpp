// What the table does between two hands with the player's money against the room: start again,
// the forced move up, relief, the broke and down-room recharges of the offline and the online
// table, the online table's package 37 and its move-up hint; and the gold shortfall offered when
// a relief dialog closes during a charge status.
#include <gtest/gtest.h>

#include <set>

#include "app/GameApp.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/advertisement/ADViews.h"
#include "app/views/game/GameOnlineRootLayer.h"
#include "app/views/game/GameSingleRootLayer.h"
#include "app/views/game/TablePackageReports.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/ui/GameSingleUiLayer.h"
#include "app/views/game/ui/TableUiTestSupport.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::kOwnUid;
using tableuitest::TableUiTest;

// A purchase or package dialog that keeps what its opener passed.
class RecordingDialog : public AlertLayerBase, public OfferDialog, public PackageCloseNeedStart {
 public:
  RecordingDialog(std::int64_t id, Value args) : args(std::move(args)) { setId(id); }
  const char* getDescription() const override { return "RecordingDialog"; }
  void init() override {
    AlertLayerBase::init();
    addBlockLayer();
  }
  std::shared_ptr<GoodsData> getGoodsData() const override {
    return args["goodsId"].isNumber() ? gMgr().getGoodsManager().getGoodsWithId(args["goodsId"].asInt()) : nullptr;
  }
  void setCloseNeedStart(bool on) override { closeNeedStart = on; }
  bool getCloseNeedStart() const override { return closeNeedStart.value_or(false); }

  Value args;
  std::optional<bool> closeNeedStart;
};

const std::int64_t kRecordedIds[] = {AlertId::kSingleBroke,    AlertId::kSingleDownRoom,      AlertId::kOnlineBroke,
                                     AlertId::kOnlineDownRoom, AlertId::kSurpassBroke,        AlertId::kSurpassDownRoom,
                                     AlertId::kBrokePackage,   AlertId::kPackage37AlertLayer, AlertId::kGoldNotEnough,
                                     AlertId::kBeanNotEnough,  AlertId::kSingleXueZhanBroke,  AlertId::kXueZhanBroke};

// A game manager that really moves to the room it is sent to, as the table's managers do.
class MovingGameManager : public FakeGameManager {
 public:
  EnterResult enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) override {
    if (room && getGameRoomData()) getGameRoomData()->setRoomData(room);
    return FakeGameManager::enterRoomWithData(room, stopOnMismatch);
  }
};

// A phone with an ad service that counts the ads the table asks it to show.
class AdCountingBridge : public AppMiddleManager {
 public:
  bool ad_getIsHasSdk() override { return true; }
  void ad_loadAndShowNative(std::string_view, std::int64_t, double, double, double, double, std::string_view, bool,
                            bool) override {
    ++shows;
  }
  void ad_loadAndShowNativeExpress(std::string_view, std::int64_t, double, double, double, double, bool,
                                   bool) override {
    ++shows;
  }
  void ad_loadAndShowBanner(std::string_view, std::int64_t, double, double, double, double, bool) override { ++shows; }
  int shows = 0;
};

// Uses up today's bean reliefs (each one adds its beans; the caller sets the money after).
void useUpSingleReliefs() {
  ReliefManager& relief = gMgr().getReliefManager();
  for (int i = 0; i < 50 && relief.checkSingleRelief(); ++i) relief.doGetSingleRelief();
}

class TableOffersTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    // The recharge dialogs are filled from the real dialog catalogue.
    SceneServices services = sceneServices();
    services.alertData = defaultSceneServices().alertData;
    // Online hands start only for a logged-in player.
    services.isLogin = [] { return true; };
    setSceneServices(services);
    for (std::int64_t id : kRecordedIds) {
      AlertRootLayer::registerDialog(id, [id](const Value& args) -> std::shared_ptr<AlertLayerBase> {
        return makeView<RecordingDialog>(id, args);
      });
    }
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist"}) addPVRSpriteFrames(sheet);
  }
  void TearDown() override {
    for (std::int64_t id : kRecordedIds) AlertRootLayer::registerDialog(id, nullptr);
    root_.reset();
    gMgr().clearManager(ManagerPath::kPackageManager);
    TableUiTest::TearDown();
  }

  // The table of a catalogue room with the own player and three others seated, on the screen.
  template <class Root>
  void makeRoot(std::int64_t roomId) {
    const auto r = catalogueRoom(roomId);
    manager_.mode = r.isSingle ? kGameSingleMode : kGameOnlineMode;
    const std::int64_t self = r.isSingle ? RobotManager::kSelfRobotId : kOwnUid;
    manager_.setGameRoomData(gameRoom(r, {self, 2, 3, 4}));
    manager_.setSeatData(seat(r, {self, 2, 3, 4}, kSeatEnd));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager_;
    root_ = Root::create(params);
    controller_->setSceneRootLayer(root_);
    settle();
    root_->immediateReloadData(false);
    ASSERT_TRUE(root_->getSeatLayer());
  }
  void setMoney(std::int64_t money) {
    if (manager_.mode == kGameOnlineMode) {
      gold_ = money;
    } else {
      gMgr().getRobotManager().setBean(money);
    }
  }
  // The settlement closed by its continue (true) or return (false) button, then the 0.5 s clearing.
  void closeSettlement(bool continueButton) {
    root_->seatLayerDidShowedSettle(*root_->getSeatLayer(), continueButton);
    wait(0.6);
  }
  std::set<std::int64_t> openIds() const {
    std::set<std::int64_t> ids;
    for (const auto& a : controller_->getAlertRootLayer()->getAlertArr()) {
      if (a->getId()) ids.insert(*a->getId());
    }
    return ids;
  }
  RecordingDialog* recorded(std::int64_t id) const {
    return dynamic_cast<RecordingDialog*>(controller_->getAlertRootLayer()->getAlertLayerWithId(id).get());
  }

  MovingGameManager manager_;
  std::shared_ptr<GameRootLayerBase> root_;
};

TEST_F(TableOffersTest, TheOfflineTableChoosesBetweenStartingMovingAndRecharging) {
  struct Case {
    const char* what;
    std::int64_t roomId;
    std::int64_t beans;
    bool continueButton;
    int starts;                  // new hands requested
    std::set<std::int64_t> ids;  // dialogs open afterwards
    bool reliefsUsedUp = true;
  };
  // Hall 102: 10201 takes 2000..60000 beans, 10202 10000..120000, 10205 150000 and up.
  const Case cases[] = {
      // (today's reliefs are used up from the second case on)
      {"broke with a relief left: the relief comes instead", 10201, 500, true, 0, {}, false},
      {"fits, continue", 10202, 20000, true, 1, {}},
      {"exactly the minimum fits", 10202, 10000, true, 1, {}},
      {"exactly the maximum fits", 10202, 120000, true, 1, {}},
      {"fits, return", 10202, 20000, false, 0, {}},
      {"above the maximum", 10202, 200000, true, 0, {AlertId::kForceUpRoom}},
      {"a room without maximum never forces up", 10205, 5000000, true, 1, {}},
      {"broke in the lowest room", 10201, 500, true, 0, {AlertId::kSingleBroke}},
      {"short in a higher room", 10202, 3000, true, 0, {AlertId::kSingleDownRoom}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    makeRoot<GameSingleRootLayer>(k.roomId);
    ASSERT_TRUE(dynamic_cast<GameSingleUiLayer*>(root_->getUiLayer().get()));
    if (k.reliefsUsedUp) useUpSingleReliefs();
    ASSERT_EQ(gMgr().getReliefManager().checkSingleRelief(), !k.reliefsUsedUp);
    setMoney(k.beans);
    manager_.starts = 0;
    closeSettlement(k.continueButton);
    EXPECT_EQ(manager_.starts, k.starts);
    EXPECT_EQ(openIds(), k.ids);
    controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
    wait(0.5);
  }
}

TEST_F(TableOffersTest, TheOfflineRechargesNameTheirReasonAndTheShortfallsGoods) {
  makeRoot<GameSingleRootLayer>(10202);
  setMoney(3000);
  closeSettlement(true);
  auto* down = recorded(AlertId::kSingleDownRoom);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->args["reason"].asString(), "常规-单机降场快充");
  auto expected = gMgr().getGoodsManager().getGoodsWithDeltaBean(7000.0);
  ASSERT_TRUE(expected);
  EXPECT_EQ(down->args["goodsId"].asInt(), expected->getId()) << "the bean goods for the 7000 missing";
  EXPECT_EQ(down->getGoodsData()->getPackageId(), 0);

  makeRoot<GameSingleRootLayer>(10201);
  useUpSingleReliefs();
  setMoney(0);
  closeSettlement(true);
  auto* broke = recorded(AlertId::kSingleBroke);
  ASSERT_TRUE(broke);
  EXPECT_EQ(broke->args["reason"].asString(), "常规-单机破产快充");
  EXPECT_EQ(broke->args["goodsId"].asInt(), gMgr().getGoodsManager().getGoodsWithDeltaBean(0.0)->getId());
}

TEST_F(TableOffersTest, TheForcedMoveUpCarriesTheRoomTheMoneyFitsAndItsConfirmMovesAndStarts) {
  makeRoot<GameSingleRootLayer>(10202);
  setMoney(200000);
  closeSettlement(true);
  auto dialog = controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kForceUpRoom);
  ASSERT_TRUE(dialog);
  const auto* context = alertContextOf(*dialog);
  ASSERT_TRUE(context && context->roomData);
  EXPECT_EQ(context->roomData->roomId, 10205) << "the highest room of the hall that fits 200000 beans";
  // The dialog's confirm (the alert routing) moves up; the hand starts after the animation.
  auto* moving = dynamic_cast<RoomMoving*>(root_.get());
  ASSERT_TRUE(moving);
  manager_.starts = 0;
  moving->upRoom(context->roomData, true);
  ASSERT_TRUE(manager_.getRoomData());
  EXPECT_EQ(manager_.getRoomData()->roomId, 10205);
  wait(1.0);
  EXPECT_EQ(manager_.starts, 0) << "not before the animation ends";
  wait(1.5);
  EXPECT_EQ(manager_.starts, 1);
}

// The forced move up names the money of the hall it happens in: beans at the offline table, gold
// online.
TEST_F(TableOffersTest, TheForcedMoveUpNamesTheMoneyOfItsHall) {
  auto message = [&]() -> std::string {
    auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(
        controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kForceUpRoom));
    return dialog ? dialog->getData().msg : std::string("(no dialog)");
  };
  makeRoot<GameSingleRootLayer>(10202);
  setMoney(200000);
  closeSettlement(true);
  EXPECT_EQ(message(), "您的金豆已超过本房间的上限，系统将为您切换到更高级的房间。");
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  wait(0.5);

  makeRoot<GameOnlineRootLayer>(20102);
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage37, Value::map({{"gid", 3701}}));
  setMoney(1000000);  // over 20102's 660000
  closeSettlement(true);
  EXPECT_EQ(message(), "您的金币已超过本房间的上限，系统将为您切换到更高级的房间。");
}

TEST_F(TableOffersTest, TheOnlineTableOffersPackage37FirstAndStartsOnlyAfterItCloses) {
  makeRoot<GameOnlineRootLayer>(20102);
  ASSERT_TRUE(dynamic_cast<GameOnlineUiLayer*>(root_->getUiLayer().get()));
  setMoney(200000);
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage37, Value::map({{"endTime", 99999999999}}));
  manager_.starts = 0;
  closeSettlement(true);
  auto* package = recorded(AlertId::kPackage37AlertLayer);
  ASSERT_TRUE(package);
  EXPECT_EQ(package->args["pid"].asInt(), PackageIdConfig::kPackage37);
  EXPECT_EQ(package->closeNeedStart, true);
  EXPECT_EQ(manager_.starts, 0) << "the dialog comes before the new hand";
  EXPECT_TRUE(gMgr().getPackageManager().isPackageAlertLayerShowed(PackageIdConfig::kPackage37));
  // Its close runs the flow again through its target with the kept flag.
  auto* reset = dynamic_cast<TableGameReset*>(package->getTarget().get());
  ASSERT_TRUE(reset);
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  reset->resetGame(package->getCloseNeedStart());
  wait(0.6);
  EXPECT_EQ(manager_.starts, 1);
  EXPECT_FALSE(recorded(AlertId::kPackage37AlertLayer)) << "shown once";
}

TEST_F(TableOffersTest, ABoughtPackage37OrAForcedMoveUpSkipsTheOffer) {
  makeRoot<GameOnlineRootLayer>(20102);
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage37, Value::map({{"gid", 3701}}));
  setMoney(200000);
  closeSettlement(true);
  EXPECT_EQ(openIds(), std::set<std::int64_t>{}) << "a bought tier";
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage37, Value::map({{"endTime", 99999999999}}));
  setMoney(1000000);  // over 20102's 660000
  closeSettlement(true);
  EXPECT_EQ(openIds(), std::set<std::int64_t>{AlertId::kForceUpRoom});
}

TEST_F(TableOffersTest, TheOnlineMoveUpHintShowsOncePerTableThenTheStartMenuOffersIt) {
  makeRoot<GameOnlineRootLayer>(20101);
  setMoney(200000);  // fits 20101 (1000..220000); 20102 (110000..) is the highest room it reaches
  // On the day of registration (outside AI mode 2) the start menu offers the move, no hint.
  closeSettlement(false);
  EXPECT_FALSE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSeatUpRoomHint));
  ASSERT_TRUE(manager_.getCanUpRoomData());
  EXPECT_EQ(manager_.getCanUpRoomData()->roomId, 20102);
  wait(0.5);
  aiModeSwitches().kAiMode2 = 1;
  closeSettlement(false);
  auto hint = controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSeatUpRoomHint);
  ASSERT_TRUE(hint);
  const auto* context = alertContextOf(*hint);
  ASSERT_TRUE(context && context->upRoomData && context->currRoomData);
  EXPECT_EQ(context->currRoomData->roomId, 20101);
  const std::int64_t up = context->upRoomData->roomId;
  EXPECT_GT(up, 20101);
  EXPECT_FALSE(manager_.getCanUpRoomData()) << "the hint instead of the button";
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  wait(0.5);
  closeSettlement(false);
  EXPECT_FALSE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSeatUpRoomHint)) << "once per table";
  ASSERT_TRUE(manager_.getCanUpRoomData());
  EXPECT_EQ(manager_.getCanUpRoomData()->roomId, up);
  // Declining the hint (the alert routing) keeps the move up on offer.
  auto* offer = dynamic_cast<UpRoomOffer*>(root_.get());
  ASSERT_TRUE(offer);
  offer->keepUpRoomOffer(nullptr);
  EXPECT_FALSE(manager_.getCanUpRoomData());
}

TEST_F(TableOffersTest, OnlineBrokeAndShortOffersCountTheBrokeRecharges) {
  makeRoot<GameOnlineRootLayer>(20101);
  setMoney(0);
  auto& packages = gMgr().getPackageManager();
  const std::int64_t before = packages.getDidShowNormalBrokeChargeTimes();
  closeSettlement(true);
  auto* broke = recorded(AlertId::kOnlineBroke);
  ASSERT_TRUE(broke) << "no relief and no advertisement left: the broke recharge";
  EXPECT_EQ(broke->args["reason"].asString(), "常规-联机破产快充");
  EXPECT_EQ(broke->getGoodsData()->getPackageId(), PackageIdConfig::kPoChanKuaiChong);
  EXPECT_EQ(packages.getDidShowNormalBrokeChargeTimes(), before + 1);

  makeRoot<GameOnlineRootLayer>(20103);
  setMoney(325000);  // 20103 takes 330000
  closeSettlement(true);
  auto* down = recorded(AlertId::kOnlineDownRoom);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->args["reason"].asString(), "常规-联机降场快充");
  EXPECT_EQ(down->args["goodsId"].asInt(), gMgr().getGoodsManager().getGoodsWithDeltaGold(5000.0)->getId());
  EXPECT_EQ(down->getGoodsData()->getPackageId(), 0);
}

TEST_F(TableOffersTest, ABrokePlayerResetTwiceBetweenHandsGetsOneBrokeOffer) {
  makeRoot<GameOnlineRootLayer>(20101);
  setMoney(0);
  auto& packages = gMgr().getPackageManager();
  const std::int64_t before = packages.getDidShowNormalBrokeChargeTimes();
  // The settlement's continue, then its return: both reset the table.
  closeSettlement(true);
  closeSettlement(false);
  int broke = 0;
  for (const auto& a : controller_->getAlertRootLayer()->getAlertArr()) {
    if (a->getId() == AlertId::kOnlineBroke || a->getId() == AlertId::kBrokePackage) ++broke;
  }
  EXPECT_EQ(broke, 1);
  EXPECT_EQ(packages.getDidShowNormalBrokeChargeTimes(), before + 1);
}

// Short of a higher room's minimum, online or offline, a table reset twice between hands offers
// the move-down recharge once, and an offline player broke in the lowest room with no relief
// left the broke recharge once: a second one would only stand over the first with the same offer.
TEST_F(TableOffersTest, AShortPlayerResetTwiceBetweenHandsGetsOneOfferOfEachKind) {
  struct Case {
    const char* what;
    bool online;
    std::int64_t roomId;
    std::int64_t money;
    std::int64_t offer;
  };
  for (const Case& k : {Case{"online, a higher room", true, 20103, 10000, AlertId::kOnlineDownRoom},
                        Case{"offline, a higher room", false, 10202, 5000, AlertId::kSingleDownRoom},
                        Case{"offline, broke in the lowest room", false, 10201, 0, AlertId::kSingleBroke}}) {
    SCOPED_TRACE(k.what);
    if (k.online) {
      makeRoot<GameOnlineRootLayer>(k.roomId);
    } else {
      makeRoot<GameSingleRootLayer>(k.roomId);
    }
    if (k.offer == AlertId::kSingleBroke) useUpSingleReliefs();
    setMoney(k.money);
    closeSettlement(true);
    closeSettlement(false);
    int offers = 0;
    for (const auto& a : controller_->getAlertRootLayer()->getAlertArr()) offers += a->getId() == k.offer ? 1 : 0;
    EXPECT_EQ(offers, 1);
    controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
    wait(0.5);
  }
}

TEST_F(TableOffersTest, AReliefClosedDuringAChargeStatusOffersTheRoomsShortfall) {
  makeRoot<GameOnlineRootLayer>(20103);
  gMgr().getUserManager().onPublishUserInfo(Value::map({{"user", Value::map({{"uid", kOwnUid}, {"gold", 5000}})}}));
  const auto r = catalogueRoom(20103);  // 330000 and up; the seat table gives everyone 5000
  auto table = seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying,
                    {"\"chargeStatus\":" + std::to_string(static_cast<int>(ChargeStatus::kCharge))});
  manager_.setSeatData(table);
  ASSERT_EQ(table->getPlayerCardsDataWithUid(kOwnUid)->getChargeStatus(), ChargeStatus::kCharge);
  auto* closing = dynamic_cast<ReliefClosing*>(root_.get());
  ASSERT_TRUE(closing);
  closing->closeRelief();
  auto* shortfall = recorded(AlertId::kGoldNotEnough);
  ASSERT_TRUE(shortfall) << "a relief opened elsewhere: the gold the room asks for";
  EXPECT_EQ(shortfall->args["reason"].asString(), "金币不足");
  const std::int64_t missing = r.min - table->getGoldWithUid(kOwnUid);
  ASSERT_EQ(missing, 325000);
  EXPECT_EQ(shortfall->args["goodsId"].asInt(),
            gMgr().getGoodsManager().getGoodsWithDeltaGold(static_cast<double>(missing))->getId());

  // Out of a charge status nothing is offered.
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying));
  closing->closeRelief();
  EXPECT_EQ(openIds(), std::set<std::int64_t>{});
}

// Each flow between hands starts by releasing the settling lock, also when it is not the
// settlement that closed (a declined broke advertisement resets the table directly).
TEST_F(TableOffersTest, TheOnlineResetReleasesTheSettlingLockAndClearsTheTable) {
  makeRoot<GameOnlineRootLayer>(20101);
  setMoney(20000);
  root_->handleSeatEnd();
  ASSERT_TRUE(root_->getIsSettling());
  root_->resetGame(false);
  EXPECT_FALSE(root_->getIsSettling());
  EXPECT_FALSE(manager_.getSeatData()) << "the finished hand is dropped";
  wait(0.6);
  EXPECT_FALSE(root_->getIsSettling());
}

// The banner at the top of the online table is made once; at every later hand start the banner
// re-checks and shows its own ad again instead of a new one being drawn and thrown away.
TEST_F(TableOffersTest, AtEachHandStartTheTableBannerShowsItsAdAgain) {
  auto bridge = std::make_unique<AdCountingBridge>();
  AdCountingBridge* phone = bridge.get();
  auto previous = setAppMiddleMgr(std::move(bridge));
  const LiveOpsServices services = liveOpsServices();
  LiveOpsServices adsOn = services;
  adsOn.paramSwitch = [](std::string_view key) {
    return key == kConfigAdOpen || ConfigDefaultValueMap()[key].truthy();
  };
  setLiveOpsServices(adsOn);
  registerAdViews();
  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  ads.setAdsInfo(Value::map(
      {{"posList", Value::list({Value::map(
                       {{"id", 9006},
                        {"positionId", 6},
                        {"infoList", Value::list({Value::map({{"adNo", 4}, {"weight", 1}, {"uiId", 3}})})}})})},
       {"adInfoList", Value::list({Value::map({{"adNo", 4}, {"adId", "t"}, {"adType", 4}})})}}));

  makeRoot<GameOnlineRootLayer>(20101);
  frames(2);
  auto* online = dynamic_cast<GameOnlineRootLayer*>(root_.get());
  ASSERT_TRUE(online);
  const auto banner = online->getAdLayer();
  ASSERT_TRUE(banner) << "entering the table puts up the banner";
  const int shown = phone->shows;
  EXPECT_GE(shown, 1);
  for (int hand = 1; hand <= 2; ++hand) {
    // What the controller does at a hand start.
    ads.setAdClickedByPositionId(6, false);
    ads.setAdClosedByPositionId(6, false);
    online->reloadAdvertisement(6);
    frames(1);
    EXPECT_EQ(online->getAdLayer(), banner) << "still the one banner";
    EXPECT_EQ(phone->shows, shown + hand) << "hand " << hand << ": the banner shows its ad again";
  }
  int banners = 0;
  for (const auto& child : root_->getChildren()) banners += child->getDescription() == std::string("ADNormalLayer");
  EXPECT_EQ(banners, 1);

  root_.reset();
  setLiveOpsServices(services);
  setAppMiddleMgr(std::move(previous));
}

// The relief of a player gone broke during a blood-battle hand comes 1.5 s later, but never
// over claim buttons the player is being timed on: it waits until the claim is answered.
TEST_F(TableOffersTest, TheReliefOfAChargeStatusWaitsUntilTheClaimOnScreenIsAnswered) {
  AlertRootLayer::registerView(kReliefView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return makeView<RecordingDialog>(AlertId::kBeanRelief, args);
  });
  struct Case {
    const char* what;
    bool claimOnScreen;
  };
  for (const Case& k : {Case{"no claim: at once after 1.5 s", false}, Case{"a claim on screen: after it", true}}) {
    SCOPED_TRACE(k.what);
    makeRoot<GameSingleRootLayer>(10201);
    ASSERT_TRUE(gMgr().getReliefManager().checkSingleRelief());
    setMoney(0);
    const auto r = catalogueRoom(10201);
    manager_.setSeatData(seat(r, {RobotManager::kSelfRobotId, 2, 3, 4}, kSeatPlaying,
                              {"\"chargeStatus\":" + std::to_string(static_cast<int>(ChargeStatus::kCharge))}));
    const auto& menu = root_->getSeatLayer()->getActionMenuNode();
    ASSERT_TRUE(menu);
    root_->handleOnChangeChargeStatus();
    wait(0.5);
    // A discard the player may claim comes in while the relief waits its 1.5 s.
    if (k.claimOnScreen) menu->show({MjAction::kPeng, MjAction::kPass});
    wait(1.1);
    if (k.claimOnScreen) {
      EXPECT_FALSE(recorded(AlertId::kBeanRelief)) << "the claim buttons stay uncovered";
      wait(3.0);
      EXPECT_FALSE(recorded(AlertId::kBeanRelief));
      menu->hide();
      wait(0.15);
    }
    EXPECT_TRUE(recorded(AlertId::kBeanRelief));
    controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
    wait(0.5);
  }
  AlertRootLayer::registerView(kReliefView, nullptr);
}

// A blood-battle hand that ends while the relief of the player's charge status waits its 1.5 s:
// the relief does not open under the hand's result and settlement. Once the settlement closes,
// the flow between hands decides: in the hall's lowest room one relief, in a higher room the
// move-down recharge alone.
TEST_F(TableOffersTest, TheReliefOfAChargeStatusAtTheHandsEndWaitsForTheSettlementToClose) {
  AlertRootLayer::registerView(kReliefView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return makeView<RecordingDialog>(AlertId::kBeanRelief, args);
  });
  struct Case {
    const char* what;
    std::int64_t roomId;
    std::set<std::int64_t> afterClose;
  };
  for (const Case& k : {Case{"the lowest room", 10201, {AlertId::kBeanRelief}},
                        Case{"a higher room", 10202, {AlertId::kSingleDownRoom}}}) {
    SCOPED_TRACE(k.what);
    makeRoot<GameSingleRootLayer>(k.roomId);
    ASSERT_TRUE(gMgr().getReliefManager().checkSingleRelief());
    setMoney(0);
    const auto r = catalogueRoom(k.roomId);
    manager_.setSeatData(seat(r, {RobotManager::kSelfRobotId, 2, 3, 4}, kSeatPlaying,
                              {"\"chargeStatus\":" + std::to_string(static_cast<int>(ChargeStatus::kCharge))}));
    root_->handleOnChangeChargeStatus();
    wait(0.5);
    root_->handleSeatEnd();
    wait(4.0);
    EXPECT_EQ(openIds(), std::set<std::int64_t>{}) << "nothing opens under the result and the settlement";
    manager_.setSeatData(seat(r, {RobotManager::kSelfRobotId, 2, 3, 4}, kSeatEnd));
    closeSettlement(true);
    wait(0.5);
    EXPECT_EQ(openIds(), k.afterClose);
    controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
    wait(0.5);
  }
  AlertRootLayer::registerView(kReliefView, nullptr);
}

// A relief of the charge status still open when the hand ends is closed by the hand's end. The
// give-up offer its close leads to is for a hand that is over: it does not open under the result
// and settlement, and when the settlement closes the flow between hands decides without it.
TEST_F(TableOffersTest, AReliefClosedByTheHandsEndOpensNoGiveUpOfferUnderTheSettlement) {
  AlertRootLayer::registerView(kReliefView, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return makeView<RecordingDialog>(AlertId::kBeanRelief, args);
  });
  makeRoot<GameSingleRootLayer>(10601);
  // A player with a profile: the relief's close looks at the charge status only then.
  gMgr().getUserManager().onPublishUserInfo(Value::map({{"user", Value::map({{"uid", kOwnUid}, {"gold", 0}})}}));
  ASSERT_TRUE(gMgr().getReliefManager().checkSingleRelief());
  setMoney(0);
  const auto r = catalogueRoom(10601);
  manager_.setSeatData(seat(r, {RobotManager::kSelfRobotId, 2, 3, 4}, kSeatPlaying,
                            {"\"chargeStatus\":" + std::to_string(static_cast<int>(ChargeStatus::kCharge))}));
  root_->handleOnChangeChargeStatus();
  wait(2.0);
  ASSERT_TRUE(recorded(AlertId::kBeanRelief));
  auto* closing = dynamic_cast<ReliefClosing*>(root_.get());
  ASSERT_TRUE(closing);
  // The hand ends: its result closes the dialogs, the relief with its close answer.
  root_->handleSeatEnd();
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  closing->closeRelief();
  wait(4.0);
  EXPECT_EQ(openIds(), std::set<std::int64_t>{}) << "nothing opens under the result and the settlement";
  manager_.setSeatData(seat(r, {RobotManager::kSelfRobotId, 2, 3, 4}, kSeatEnd));
  closeSettlement(true);
  wait(0.5);
  EXPECT_FALSE(recorded(AlertId::kSingleXueZhanBroke)) << "the ended hand's give-up offer";
  controller_->getAlertRootLayer()->popAllAlertLayer(true, false);
  wait(0.5);
  AlertRootLayer::registerView(kReliefView, nullptr);
}

}  // namespace
}  // namespace mj
