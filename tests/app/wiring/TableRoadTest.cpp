// Hands at the table through the real start-up: a settled offline hand reaches both K engines,
// the streaks and statistics; a purchase during a hand tilts the table, adds its marquee line,
// writes its statistics records and tells the mini-game; the app going to the background and
// coming back pauses and resumes the hand; the launch stage's update dialogs wait for its end; a
// broke robot's relief and recharge come from the VIP and goods tables.
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"
#include "app/models/vip/VipManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/LaunchToApp.h"
#include "app/utils/Stores.h"
#include "app/wiring/RealClientSupport.h"
#include "engine/Director.h"
#include "fakes/ScriptedHost.h"

namespace mj::wiringtest {
namespace {

constexpr std::int64_t kGuoBiaoOfflineHall = 102;

class TableRoadTest : public RealClientTest {
 protected:
  // An offline hand as the player's quick start makes it, the own seat on trusteeship; the
  // computer players move only once `play` is set.
  SeatData::Ptr startHand(bool play) {
    gMgr().getRobotManager().setRobotBean(RobotManager::kSelfRobotId, 1000000);
    GameSingleManager& single = gMgr().getGameSingleManager();
    single.initSeatData();
    if (!single.quickEnterRoomWithHallId(kGuoBiaoOfflineHall, false) || !single.startGame()) return nullptr;
    auto seat = gMgr().getSeatManager().getSeatData();
    if (!seat) return nullptr;
    gMgr().getSeatManager().requestHost(seat->getSelfUid());
    if (play) sendMsg(EVENT_START_GAMEAI);
    return seat;
  }

  bool playToTheEnd(const SeatData::Ptr& seat, int maxFrames = 60 * 60 * 20) {
    clock_.until([&] { return seat->getStatus() == kSeatEnd; }, maxFrames);
    // A batch of records sent meanwhile is out of the queue until its answer (with no log
    // server, a refusal) puts it back; on a loaded machine that answer can come after the hand's
    // last frame, and the checks read the queue. Under the sanitizers on a busy machine the
    // refusal was seen to take over 8 seconds: the wait is long, and a batch still out fails here.
    const bool recordsBack = peer_.until([] { return gRZSTMgr().pendingBatches() == 0; }, std::chrono::seconds(60));
    return recordsBack && seat->getStatus() == kSeatEnd;
  }

  static std::size_t recordsOf(int eventId) {
    std::size_t n = 0;
    for (const StRecord& r : gRZSTMgr().getAllEvent()) n += r.id == eventId ? 1 : 0;
    return n;
  }
};

TEST_F(TableRoadTest, ASettledOfflineHandReachesBothKEnginesTheStreaksAndStatistics) {
  const std::int64_t olderHands = AiKParamsManager::getInstance().getTodayGameCount();
  const std::int64_t smartHands = zn::lib_zn::engine().k().getTodayGameCount();
  const std::size_t settleRecords = recordsOf(kLESeatLocalSettle);
  auto seat = startHand(true);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(playToTheEnd(seat));

  const int own = seat->getLocalSettleData()->getWinStatusWithUid(seat->getSelfUid());
  EXPECT_EQ(AiKParamsManager::getInstance().getTodayGameCount(), olderHands + 1) << "the older K engine counted it";
  EXPECT_EQ(zn::lib_zn::engine().k().getTodayGameCount(), smartHands + 1) << "the cadence engine counted it";
  EXPECT_EQ(getValue(StStoreKey::kSingleWins).asInt(0), own == kWinStatus ? 1 : 0);
  EXPECT_EQ(getValue(StStoreKey::kSingleLoses).asInt(0), own == kLoseStatus ? 1 : 0);
  EXPECT_EQ(recordsOf(kLESeatLocalSettle), settleRecords + 1) << "the local settlement is recorded once";
}

TEST_F(TableRoadTest, TheStartAndLocalSettlementRecordsNameEachPlayersEngineLevel) {
  auto seat = startHand(true);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(playToTheEnd(seat));

  auto split = [](const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
      if (c == separator) parts.emplace_back();
      else parts.back() += c;
    }
    return parts;
  };
  auto lastLabel = [](int eventId) {
    std::string label;
    for (const StRecord& r : gRZSTMgr().getAllEvent()) {
      if (r.id == eventId) label = r.label;
    }
    return label;
  };
  // Both labels start with the gold, the game and the room, then one field per direction: the
  // start record has the level third in its seat's field, the local settlement tenth.
  const auto start = split(lastLabel(kLESeatStart), ';');
  const auto settle = split(lastLabel(kLESeatLocalSettle), ';');
  ASSERT_GE(start.size(), 7u);
  ASSERT_GE(settle.size(), 7u);
  int compared = 0;
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    auto cards = seat->getPlayerCardsDataWithDirection(d);
    if (!cards) continue;
    const auto params = seat->getAiParamsDataWithUid(cards->getUid());
    if (!params || !params->isMap() || (*params)["level"].isAbsent()) continue;
    const std::string level = st::fieldText((*params)["level"]);
    const auto startSeat = split(start[static_cast<std::size_t>(3 + d)], ',');
    const auto settleSeat = split(settle[static_cast<std::size_t>(3 + d)], ',');
    ASSERT_GE(startSeat.size(), 8u);
    ASSERT_GE(settleSeat.size(), 12u);
    EXPECT_EQ(startSeat[0], std::to_string(cards->getUid()));
    EXPECT_EQ(startSeat[2], level);
    EXPECT_EQ(settleSeat[0], std::to_string(cards->getUid()));
    EXPECT_EQ(settleSeat[9], level);
    // Each record prints its own share of the parameters: the start the deal's, the settlement
    // the chicken's, beside the player's ready hand.
    const struct {
      const std::vector<std::string>& fields;
      std::size_t at;
      const char* key;
    } printed[] = {{startSeat, 3, "dealId"},
                   {startSeat, 6, "dealCount"},
                   {startSeat, 7, "dealControlType"},
                   {settleSeat, 10, "zhuojiPro"},
                   {settleSeat, 11, "isZhuoji"}};
    for (const auto& p : printed) EXPECT_EQ(p.fields[p.at], st::fieldText((*params)[p.key])) << p.key;
    EXPECT_EQ(settleSeat[5], st::fieldText(Value(seat->getIsXiaJiaoWithUid(cards->getUid()))));
    ++compared;
  }
  EXPECT_GE(compared, 3) << "the computer players have engine parameters";
}

TEST_F(TableRoadTest, APurchaseTiltsTheTableAddsTheMarqueeLineWritesTheRecordsAndTellsTheMiniGame) {
  auto schemas = nettest::shippedSchemas();
  fakes::FakeHttpServer payServer(schemas->schema());
  serverEndpoints().PayBaseUrl = payServer.url("");
  setValue(kUid, 1000007);
  const std::string orderId = "ORDER-E2E-000001";
  payServer.setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}, {"payname", "alipay"}})}})
          .toJson());
  gMgr().getMiniGamesManager().setGame202Info(Value::map());

  auto seat = startHand(false);
  ASSERT_TRUE(seat);
  ASSERT_FALSE(seat->getIsChargeProtect());
  const std::size_t marqueeLines = gMgr().getMarqueeManager().getMessageCount();
  const std::size_t results = recordsOf(kLEPayResult);

  // The host reports the submitted payment of 85000 gold (30 yuan, a marquee-worthy amount); the
  // pay server, asked 5 s later, says it is paid.
  ASSERT_TRUE(fakes::ScriptedHost::sendPay({"200", "msg", "1000007", "204", "3000", "2", orderId, "", "", ""}));
  ASSERT_TRUE(peer_.until(
      [&] {
        auto order = gMgr().getPayManager().getProperOrderData(orderId);
        return order && order->getStatus() == OrderStatus::kPaySucceeded;
      },
      std::chrono::milliseconds(15000)));

  EXPECT_TRUE(seat->getIsChargeProtect()) << "the table in play favours the player";
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (cards->getRobot()) { EXPECT_FALSE(cards->getDealCards()) << "no robot keeps a prepared hand"; }
  }
  EXPECT_GT(gMgr().getMarqueeManager().getMessageCount(), marqueeLines);
  EXPECT_EQ(recordsOf(kLEPayResult), results + 1);
  EXPECT_FALSE(gMgr().getMiniGamesManager().getGame202Info().empty()) << "the mini-game's engine heard of it";
}

TEST_F(TableRoadTest, BackgroundAndForegroundPauseAndResumeAnOfflineHand) {
  HeardOnBus heard({EVENT_PAUSE_TABLE_SEAT, APP_ENTER_FOREGROUND_EVENT});
  auto seat = startHand(true);
  ASSERT_TRUE(seat);
  frames(120);
  eng::Director& director = eng::Director::instance();

  director.enterBackground();
  EXPECT_TRUE(director.isPaused());
  EXPECT_EQ(heard.count(EVENT_PAUSE_TABLE_SEAT), 1u);
  EXPECT_TRUE(application().getOutTime()) << "the moment is kept for the return";
  EXPECT_FALSE(AiManager::getInstance().getEnableGameAi()) << "the computer players stopped";
  const std::int64_t number = gMgr().getSeatManager().getNumber();
  frames(600);
  EXPECT_EQ(gMgr().getSeatManager().getNumber(), number) << "nothing moves in the background";

  director.enterForeground();
  EXPECT_FALSE(director.isPaused());
  frames(10);  // the return step runs 0.1 s later
  EXPECT_EQ(heard.count(APP_ENTER_FOREGROUND_EVENT), 1u);
  EXPECT_TRUE(AiManager::getInstance().getEnableGameAi()) << "an offline table's players start again";
  ASSERT_TRUE(playToTheEnd(seat)) << "the computer players took the offline hand up again";
}

TEST_F(TableRoadTest, TheLaunchersUpdateDialogWaitsForTheEndOfAHandAndItsToastsReachTheTable) {
  struct LaunchHeard : MsgListener {
    int shows = 0;
  } launch;
  regLaunchMsg(
      launch, [&launch](const MsgEvent&) { ++launch.shows; }, kLaunchAutoShowAlertEvent);

  auto seat = startHand(false);
  ASSERT_TRUE(seat);
  application().enterScene("GameSingleScene", Value(), std::string(), 0.0);
  frames(5);
  ASSERT_TRUE(ControllerBase::current());
  EXPECT_FALSE(LaunchToApp::shouldAutoShowUpdateAlert()) << "a hand is in play";
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_EQ(launch.shows, 0);

  LaunchToApp::showToast("新版本下载中");
  const auto& toasts = ControllerBase::current()->getToastRootLayer();
  ASSERT_TRUE(toasts);
  EXPECT_FALSE(toasts->getStackNode()->getChildren().empty()) << "the launcher's toast shows on the table";

  sendMsg(EVENT_START_GAMEAI);
  ASSERT_TRUE(playToTheEnd(seat));
  EXPECT_TRUE(LaunchToApp::shouldAutoShowUpdateAlert());
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_EQ(launch.shows, 1);
  unregLaunchMsg(launch, kLaunchAutoShowAlertEvent);
}

TEST_F(TableRoadTest, ABrokeRobotsReliefAndRechargeComeFromTheVipAndGoodsTables) {
  const SeatServices& table = seatServices();
  // Every VIP level's bonuses, as the VIP table gives them.
  std::size_t withBonus = 0;
  for (const auto& vip : gMgr().getVipManager().getAllVipData()) {
    SCOPED_TRACE(vip->getLevel());
    const auto bonus = table.vipBonus(vip->getLevel());
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->reliefGoldPer, vip->getReliefGoldPer());
    EXPECT_EQ(bonus->shopGoldAddPer, vip->getShopGoldAddPer());
    withBonus += bonus->reliefGoldPer > 0 || bonus->shopGoldAddPer > 0 ? 1 : 0;
  }
  EXPECT_GT(withBonus, 0u) << "some level brings a bonus";
  EXPECT_EQ(table.vipBonus.unboundCalls(), 0u);

  // An online room's recharge is its goods' gold, not the fallback amount.
  auto room = gMgr().getRoomManager().getRoomWithHallIdAndRoomLevel(203, 1);
  ASSERT_TRUE(room);
  const std::int64_t goodsId = table.giveUpRechargeGoodsId(room->roomId);
  ASSERT_GT(goodsId, 0);
  const auto gain = table.goodsGain(goodsId);
  ASSERT_TRUE(gain) << "the goods manager knows goods " << goodsId;
  EXPECT_GT(gain->gold, 0);
}

}  // namespace
}  // namespace mj::wiringtest
