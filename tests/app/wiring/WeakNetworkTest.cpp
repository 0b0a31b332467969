// A weak-network RaVarav hand through the real start-up (the server's start against its robots,
// dealt and run on the device): a player who gives up while the others play on is settled alone
// with "seat_weak_user_settle", and a restored hand is caught up behind its guard and the
// overlay "正在回到牌局..."; leaving the app during the hand and coming back soon asks for the
// table again, coming back after more than 30 s counts as a lost connection.
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/login/LoginManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/wiring/RealClientSupport.h"
#include "engine/Director.h"

namespace mj::wiringtest {
namespace {

constexpr std::int64_t kPlayer = 1000007;
constexpr std::int64_t kXueLiuOnlineHall = 203;

class WeakNetworkTest : public RealClientTest {
 protected:
  void SetUp() override {
    RealClientTest::SetUp();
    startServers();
    serveLogin(kPlayer, Value::map({{"uid", kPlayer}, {"nickname", "阿明"}, {"lv", 3}, {"gold", 50000}}));
    gameServer_->respond("seat_weak_user_settle", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
    ASSERT_TRUE(gMgr().getLoginManager().quickLoginRegister());
    ASSERT_TRUE(
        peer_.until([] { return gMgr().getLoginManager().getIsLogin() && gMgr().getUserManager().getUserData(); }));
  }

  // The server's start of a hand against three of its robots, in the hall's lowest room.
  Value serverStart() {
    auto room = gMgr().getRoomManager().getRoomWithHallIdAndRoomLevel(kXueLiuOnlineHall, 1);
    EXPECT_TRUE(room);
    Value players = Value::list();
    Value cards = Value::list();
    for (std::int64_t uid : {kPlayer, std::int64_t{12}, std::int64_t{345}, std::int64_t{999999}}) {
      players.push(Value::map({{"uid", uid}, {"nickname", "n" + std::to_string(uid)}, {"gold", 50000}}));
      cards.push(Value::map({{"uid", uid}}));
    }
    return Value::map(
        {{"gameId", 1699999000},
         {"status", 2},
         {"room", Value::map({{"hall", kXueLiuOnlineHall}, {"room", room ? room->roomId : 0}, {"base", 20}})},
         {"players", players},
         {"playerCards", cards}});
  }

  std::shared_ptr<RaVaravSeatData> startWeakHand() {
    SeatManager& seats = gMgr().getSeatManager();
    sendMsg(ON_SEAT_START, Value::map({{"data", serverStart()}}));
    auto seat = std::dynamic_pointer_cast<RaVaravSeatData>(seats.getSeatData());
    if (!seat || !seats.getIsWeakGame()) return nullptr;
    // The void suits are chosen by the computer players (the player's seat on trusteeship).
    seats.requestHost(kPlayer);
    sendMsg(EVENT_START_GAMEAI);
    clock_.until([&] { return seat->getStatus() == kSeatPlaying; }, 60 * 30);
    sendMsg(EVENT_STOP_GAMEAI);
    return seat->getStatus() == kSeatPlaying ? seat : nullptr;
  }
};

TEST_F(WeakNetworkTest, APlayerWhoGivesUpWhileTheOthersPlayOnIsSettledAlone) {
  auto seat = startWeakHand();
  ASSERT_TRUE(seat);
  seat->confirmLose(kPlayer, true, std::nullopt);
  ASSERT_TRUE(peer_.until([this] { return gameServer_->count("seat_weak_user_settle") > 0; }));
  const auto sent = gameServer_->received();
  const auto settle =
      std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.name == "seat_weak_user_settle"; });
  ASSERT_NE(settle, sent.end());
  EXPECT_EQ(settle->body["gameId"].asInt(), 1699999000);
  EXPECT_EQ(settle->body["settle"]["uid"].asInt(), kPlayer);
  EXPECT_EQ(gameServer_->count("seat_weak_user_settle"), 1u) << "settled alone once";
}

TEST_F(WeakNetworkTest, ARestoredHandIsCaughtUpBehindItsGuardAndTheRestoreOverlay) {
  auto seat = startWeakHand();
  ASSERT_TRUE(seat);
  SeatManager& seats = gMgr().getSeatManager();
  const Value saved = seat->toTable();
  auto cls = seats.getSeatDataClassWithRoomId(saved["room"]["room"].asInt());
  ASSERT_TRUE(cls);
  seats.startRestoreSeatData(cls->create(saved));
  HeardOnBus heard({EVENT_RESPONSE_RESTORE});
  ASSERT_TRUE(seats.getIsRestoringForWeakGame());
  EXPECT_TRUE(variantServices().isRestoringForWeakGame()) << "the variant tables hold back their payment events";
  // The overlay went up on the screen being left; the flag stays until the catch-up ends.
  EXPECT_TRUE(kRestoreLoading()) << "the restore overlay was shown";

  ASSERT_TRUE(peer_.until([&heard] { return heard.count(EVENT_RESPONSE_RESTORE) > 0; }));
  EXPECT_EQ(heard.events.back().msg["code"].asInt(), 200);
  EXPECT_FALSE(seats.getIsRestoringForWeakGame());
  EXPECT_FALSE(variantServices().isRestoringForWeakGame());
  EXPECT_FALSE(kRestoreLoading()) << "the overlay goes when the hand is caught up";
}

TEST_F(WeakNetworkTest, LeavingTheAppDuringAnOnlineHandAsksForTheTableOnReturnOrCountsAsALostConnection) {
  auto seat = startWeakHand();
  ASSERT_TRUE(seat);
  SeatManager& seats = gMgr().getSeatManager();
  ASSERT_FALSE(seats.getIsSingle());
  std::int64_t deviceNow = RZTime::deviceTime();
  RZTime::setDeviceClock([&deviceNow] { return deviceNow; });
  struct ClockBack {
    ~ClockBack() { RZTime::setDeviceClock(nullptr); }
  } clockBack;
  HeardOnBus heard({EVENT_SOCKET_CONNECT_FAIL, EVENT_RESPONSE_RESTORE});
  eng::Director& director = eng::Director::instance();

  // Back after 5 s: the table is asked for again (the weak game's kept table is restored).
  director.enterBackground();
  deviceNow += 5;
  director.enterForeground();
  frames(10);  // the return step runs 0.1 s later
  EXPECT_EQ(heard.count(EVENT_SOCKET_CONNECT_FAIL), 0u);
  ASSERT_TRUE(peer_.until([&heard] { return heard.count(EVENT_RESPONSE_RESTORE) > 0; })) << "the hand was restored";
  ASSERT_EQ(seats.getSeatData() ? seats.getSeatData()->getStatus() : -1, kSeatPlaying);

  // Back after 31 s: the hand is treated as a lost connection.
  director.enterBackground();
  deviceNow += 31;
  director.enterForeground();
  frames(10);
  EXPECT_EQ(heard.count(EVENT_SOCKET_CONNECT_FAIL), 1u);
}

}  // namespace
}  // namespace mj::wiringtest
