// The online mode: the seating requests and their answers, the error recovery by seat code,
// the pushes (ready, delayed leave, settlement, chat), hall visits, and the weak-network game's
// seat file: what is reported at login, the settlement messages and the restore.

#include <gtest/gtest.h>

#include "app/models/game/GameRoomData.h"
#include "app/modes/ModesTestSupport.h"
#include "app/network/NetCode.h"

namespace mj::modestest {
namespace {

// Drives the online mode with recorded requests: a test calls the manager, completes the last
// request of a name by hand, and reads what was sent, posted or stored. Pushes come in through
// sendMsg, and delays pass by ticking the table step. The weak-network tests write the seat file
// through saveWeakGame, saveWeakSettle and saveWillStartGame, then look at what login or a restore
// makes of it. Clearing a manager and asking for it again stands for a restart, and flushSaves has
// to come before it so that the new manager finds the state in the file.
class GameOnlineManagerTest : public ModesTest {
 protected:
  RoomDataPtr room20301() { return rooms().getRoomWithRoomId(20301); }
  // Completes the latest request of that name on the spot, so its effects can be checked on the
  // next line. The assertion leaves only this helper: after a failure the calling test still runs
  // on.
  void answer(std::string_view name, const std::string& text) {
    auto r = lastSent(name);
    ASSERT_TRUE(r) << name;
    r->complete(json(text));
  }
  // A started step counts as a whole one, and the floating sum may add one more tick. Tests
  // therefore keep a margin around a deadline instead of stopping exactly on it.
  void runFor(double seconds) {
    for (double t = 0; t < seconds; t += SeatData::kStepInterval) tick();
  }
  // A kept weak-network table of game `gameId`.
  Value keptTable(std::int64_t gameId, std::optional<std::int64_t> lastTime, int ownCharge = 0) {
    Value t = json(R"({"room":{"hall":203,"room":20301},"minGold":1200,"aiMode2":1,"playerCards":[]})");
    t.set("gameId", gameId);
    // Without a last time the key is left out rather than set to zero, which is what the "no last
    // action" case of the login test needs.
    if (lastTime) t.set("lastTime", *lastTime);
    Value cards = Value::list();
    // Only the player's own status varies. The other player stays at 0, so a case that passes 2 or
    // 3 shows that the own entry decides.
    cards.push(Value::map({{"uid", kOwnUid}, {"chargeStatus", ownCharge}}));
    cards.push(Value::map({{"uid", 12}, {"chargeStatus", 0}}));
    t.set("playerCards", cards);
    return t;
  }
};

// Entering a room is local: it sets up the player list and the table manager's room. The request
// goes out with startGame, and since nobody else is at the table it is an enter and not a ready.
TEST_F(GameOnlineManagerTest, EnterPreparesThePlayerAloneAndStartSendsTheEnter) {
  EXPECT_FALSE(online().startGame());
  EXPECT_FALSE(online().changeGame());
  EXPECT_TRUE(sent_.empty()) << "nothing without a prepared room";

  const auto room = room20301();
  // Set before the start because the enter carries it: it is the "ab":1 in the request expected
  // below.
  aiModeSwitches().kAiMode2 = 1;
  const auto status = online().enterRoomWithData(room, true);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  ASSERT_EQ(online().getPlayerDataArr().size(), 1u);
  EXPECT_EQ(online().getPlayerDataArr()[0]->getUid(), kOwnUid);
  EXPECT_EQ(seats().getRoomData()->roomId, 20301) << "the table manager knows the room";
  EXPECT_FALSE(online().getIsWaitReady());

  ASSERT_TRUE(online().startGame());
  auto r = lastSent(REQUEST_SEAT_ENTER);
  ASSERT_TRUE(r);
  // The model is compared whole, so an extra or missing field fails as well as a wrong value.
  EXPECT_EQ(r->getRequestModel(), json(R"({"ai":0,"net":0,"uid":1000007,"hall":203,"room":20301,"ab":1})"));
  EXPECT_EQ(online().getSeatFile()["requestStartTime"], Value(kNow));
}

// The status is 0 for a fitting balance, -1 for one too low and 1 for one too high. The flag
// decides what follows: with true a misfit keeps the previous game room, with false the new room
// is taken although the status is still 1.
TEST_F(GameOnlineManagerTest, ABalanceOutsideTheRoomStopsOnRequest) {
  online().enterRoomWithData(room20301(), false);
  const auto before = online().getGameRoomData();
  gold_ = 100;
  EXPECT_EQ(online().enterRoomWithData(room20301(), true), -1);
  EXPECT_EQ(online().getGameRoomData(), before) << "the previous game room stays";
  gold_ = 60000;
  EXPECT_EQ(online().enterRoomWithData(room20301(), true), 1);
  EXPECT_EQ(online().enterRoomWithData(room20301(), false), 1);
  EXPECT_NE(online().getGameRoomData(), before);
}

// Six enters are answered and the first one fails. If failures did not count, the sixth answer
// would bring the count to 5, which is not enough for a most visited hall; the expected 6 and hall
// 204 need the failed one too.
TEST_F(GameOnlineManagerTest, EveryAnsweredEnterCountsAVisitFailedOnesToo) {
  BusRecorder events({EVENT_RESPONSE_ENTER});
  for (int i = 0; i < 5; ++i) {
    online().requestEnter(kOwnUid, 204, 20401);
    answer(REQUEST_SEAT_ENTER, i == 0 ? R"({"code":500})" : R"({"code":200})");
  }
  EXPECT_EQ(online().getLateHallId(), 204);
  EXPECT_FALSE(online().getEnterMostHall()) << "five visits are not enough";
  online().requestEnter(kOwnUid, 204, 20401);
  answer(REQUEST_SEAT_ENTER, R"({"code":200})");
  EXPECT_EQ(online().getEnterMostHall(), 204);
  EXPECT_EQ(getValue(kHallEnterInfoDict)["204"]["count"], Value(6));
  ASSERT_EQ(events.of(EVENT_RESPONSE_ENTER).size(), 6u);
  EXPECT_EQ(events.of(EVENT_RESPONSE_ENTER)[0]["code"], Value(500));
}

// The same code leads to different follow-ups depending on the request that failed. "Already
// entered" goes on to ready after an enter but to a restore after a change. "Not entered" sends an
// enter after a ready, but nothing after an enter, which would otherwise repeat itself for as long
// as the server refused. The two gold codes send nothing and ask for the user's profile again.
TEST_F(GameOnlineManagerTest, SeatErrorsRecoverByTheirCode) {
  namespace seat = NetCode::SEAT;
  online().enterRoomWithData(room20301(), false);
  struct Case {
    int code;
    std::string_view request;  // the failed request
    std::string_view follow;   // what it sends next, empty for nothing
    bool asksProfile;
  } cases[] = {
      {seat::ALREADY_ENTER, REQUEST_SEAT_ENTER, REQUEST_SEAT_READY, false},
      {seat::ALREADY_ENTER, REQUEST_SEAT_CHANGE, REQUEST_SEAT_RESTORE, false},
      {seat::NOT_ENTER, REQUEST_SEAT_READY, REQUEST_SEAT_ENTER, false},
      {seat::NOT_ENTER, REQUEST_SEAT_ENTER, "", false},
      {seat::SEAT_START, REQUEST_SEAT_ENTER, REQUEST_SEAT_RESTORE, false},
      {seat::LACK_OF_GOLD, REQUEST_SEAT_ENTER, "", true},
      {seat::GOLD_MISMATCHING, REQUEST_SEAT_READY, "", true},
      {seat::LEVAE_FAILURE, REQUEST_SEAT_ENTER, "", false},
  };
  for (const Case& c : cases) {
    if (c.request == REQUEST_SEAT_ENTER) online().requestEnter(kOwnUid, 203, 20301);
    if (c.request == REQUEST_SEAT_READY) online().requestReady(kOwnUid, 203, 20301);
    if (c.request == REQUEST_SEAT_CHANGE) online().requestChange(kOwnUid, 203, 20301);
    auto failed = lastSent(c.request);
    // Both counts are taken after the request went out and before it fails, so the difference is
    // what the recovery alone did.
    const std::size_t before = sent_.size();
    const std::size_t asked = userInfoAsked_.size();
    // A new recorder for each case, so that exactly one error event is expected each time.
    BusRecorder events({EVENT_SEAT_ERROR});
    failed->complete(json("{\"code\":" + std::to_string(c.code) + "}"));
    if (c.follow.empty()) {
      EXPECT_EQ(sent_.size(), before) << c.code << " " << c.request;
    } else {
      ASSERT_EQ(sent_.size(), before + 1) << c.code << " " << c.request;
      EXPECT_EQ(sent_.back()->getName(), c.follow) << c.code << " " << c.request;
    }
    EXPECT_EQ(userInfoAsked_.size(), asked + (c.asksProfile ? 1 : 0)) << c.code;
    if (c.follow == REQUEST_SEAT_RESTORE) {
      // A fresh table manager: the restore on its way would refuse the next one.
      gMgr().clearManager(ManagerPath::kSeatManager);
      // The new manager has no subscriptions of its own yet; they have to be set up again as they
      // were for the old one.
      seats().initPublishListener();
    }
    ASSERT_EQ(events.of(EVENT_SEAT_ERROR).size(), 1u);
    EXPECT_EQ(events.of(EVENT_SEAT_ERROR)[0]["code"], Value(c.code));
    EXPECT_EQ(events.of(EVENT_SEAT_ERROR)[0]["data"]["isEnter"].truthy(), c.request == REQUEST_SEAT_ENTER);
  }
}

// Once a second player has been set, the room waits for ready even after its list is cleared, so
// startGame sends a ready where a freshly entered room sends an enter.
TEST_F(GameOnlineManagerTest, ChangeClearsThePlayersAndMarksThePlayerReady) {
  online().enterRoomWithData(room20301(), false);
  auto room = online().getGameRoomData();
  room->setPlayers({user_->toTable(), json(R"({"uid":12,"nickname":"r"})")});
  room->clearPlayerDataArr();
  EXPECT_TRUE(online().getIsWaitReady());
  ASSERT_TRUE(online().startGame());
  EXPECT_TRUE(lastSent(REQUEST_SEAT_READY)) << "others wait at the table: ready";
  ASSERT_TRUE(online().changeGame());
  EXPECT_TRUE(lastSent(REQUEST_SEAT_CHANGE));
  ASSERT_EQ(online().getPlayerDataArr().size(), 1u);
  EXPECT_TRUE(online().getPlayerDataArr()[0]->getReady());

  // The player is still marked ready from the successful change above. The false expected below
  // shows that a change drops the old mark even when its request can't be sent.
  sendWorks_ = false;
  EXPECT_FALSE(online().changeGame());
  EXPECT_FALSE(online().getPlayerDataArr()[0]->getReady()) << "not marked when nothing was sent";
}

// Each push runs its own delay. The first arrives at 0 s and the second at 1 s; at 2.5 s nothing
// is posted, at 3.2 s the first is out, and at 4.4 s the second, due at 4 s. A single shared timer
// or uid would lose one of them or post the wrong player.
TEST_F(GameOnlineManagerTest, LeavePushesAreHandledThreeSecondsLaterEachWithItsUid) {
  online().enterRoomWithData(room20301(), false);
  // Set by hand so that its fall can be seen: it holds while the leave is pending and drops when
  // the first one is handled.
  online().setKeepalive(true);
  BusRecorder events({EVENT_PUBLISH_LEAVE});
  sendMsg(ON_SEAT_LEAVE, Value::map({{"data", Value::map({{"uid", 12}})}}));
  runFor(1.0);
  sendMsg(ON_SEAT_LEAVE, Value::map({{"data", Value::map({{"uid", 34}})}}));
  runFor(1.5);
  EXPECT_TRUE(events.of(EVENT_PUBLISH_LEAVE).empty());
  EXPECT_TRUE(online().getKeepalive());
  runFor(0.7);
  ASSERT_EQ(events.of(EVENT_PUBLISH_LEAVE).size(), 1u);
  EXPECT_FALSE(online().getKeepalive());
  runFor(1.2);
  ASSERT_EQ(events.of(EVENT_PUBLISH_LEAVE).size(), 2u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_LEAVE)[0]["uid"], Value(12));
  EXPECT_EQ(events.of(EVENT_PUBLISH_LEAVE)[1]["uid"], Value(34));
}

TEST_F(GameOnlineManagerTest, ReadyAndChatPushes) {
  online().enterRoomWithData(room20301(), false);
  BusRecorder events({EVENT_PUBLISH_READY, EVENT_PUBLISH_CHAT});
  sendMsg(ON_SEAT_READY, Value::map({{"data", Value::map({{"uid", kOwnUid}})}}));
  EXPECT_TRUE(online().getPlayerDataArr()[0]->getReady());
  sendMsg(ON_SEAT_READY, Value::map());
  ASSERT_EQ(events.of(EVENT_PUBLISH_READY).size(), 2u) << "a push without data still posts";

  // Content that can't be parsed does not stop the event. It is posted with the uid but without
  // chatData, so a listener has to check for the key.
  sendMsg(ON_SEAT_CHAT, Value::map({{"data", Value::map({{"uid", 12}, {"content", "{not json"}})}}));
  ASSERT_EQ(events.of(EVENT_PUBLISH_CHAT).size(), 1u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_CHAT)[0]["uid"], Value(12));
  EXPECT_FALSE(events.of(EVENT_PUBLISH_CHAT)[0].has("chatData"));

  // At a table with the player alone chat never reaches the server and still shows.
  ChatData chat;
  chat.tagId = 3;
  chat.content = Value("你好");
  const auto result = online().requestChat(kOwnUid, chat);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->sent);
  EXPECT_FALSE(lastSent(REQUEST_SEAT_CHAT));
  ASSERT_EQ(events.of(EVENT_PUBLISH_CHAT).size(), 2u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_CHAT)[1]["chatData"], chat.totable());
}

// The table is game 555 and the settlement names game 777 in the same room, so the game id alone
// makes the difference. The table must stay unchanged as a whole, while the event and the mini
// game notice still go out, the latter with the current table.
TEST_F(GameOnlineManagerTest, ASettlementOfAnotherGameIsDroppedButStillPosted) {
  useSettlingTables(3);
  seats().setRoomData(*room20301());
  Value start =
      test::seatTable("{\"hall\":203,\"room\":20301}", 0,
                      {{kOwnUid}, {std::int64_t{12}}, {std::int64_t{345}}, {std::int64_t{999999}}}, "", "", 555);
  seats().onPublishStart(start);
  auto seat = online().getSeatData();
  ASSERT_TRUE(seat);
  EXPECT_TRUE(online().getIsWeakGame()) << "every other player is a server robot";
  EXPECT_TRUE(online().getSeatFile().has("seat")) << "a weak-network table is kept from its start";
  const Value before = seat->toTable();
  BusRecorder events({EVENT_PUBLISH_SETTLE});
  sendMsg(ON_SEAT_SETTLE,
          Value::map({{"data",
                       json(R"({"gameId":777,"roomId":20301,"settles":[{"uid":1000007,"gold":1,"deltaGold":-5}]})")}}));
  EXPECT_EQ(seat->toTable(), before);
  EXPECT_EQ(events.of(EVENT_PUBLISH_SETTLE).size(), 1u);
  ASSERT_EQ(miniGameSettles_.size(), 1u);
  EXPECT_EQ(miniGameSettles_[0], seat);
}

// The result is the game id of a kept settlement or table, -1 for a start that is recent but has
// no table yet, and 0 for nothing to report. Game ids are also times in seconds here, which is why
// a table without a last action can be judged by its id.
TEST_F(GameOnlineManagerTest, TheGameReportedAtLogin) {
  struct Case {
    const char* name;
    std::optional<Value> settle;
    std::optional<Value> seat;
    std::optional<std::int64_t> startTime;
    std::optional<double> background;
    std::int64_t expected;
  } cases[] = {
      {"nothing", {}, {}, {}, {}, 0},
      {"a settlement before any table", json(R"({"gameId":42})"), keptTable(99, kNow - 5000), {}, {}, 42},
      {"last action 90 s back", {}, keptTable(kNow - 500, kNow - 90), {}, {}, kNow - 500},
      {"last action 91 s back", {}, keptTable(kNow - 500, kNow - 91), {}, {}, 0},
      {"clock moved back", {}, keptTable(kNow - 500, kNow + 10), {}, {}, 0},
      {"no last action: the game id", {}, keptTable(kNow - 30, std::nullopt), {}, {}, kNow - 30},
      {"given up long ago", {}, keptTable(kNow - 5000, kNow - 5000, 2), {}, {}, kNow - 5000},
      {"finished long ago", {}, keptTable(kNow - 5000, kNow - 5000, 3), {}, {}, kNow - 5000},
      {"background after the start", {}, keptTable(kNow - 500, kNow - 400), {}, double(kNow - 60), kNow - 500},
      {"a start 30 s old", {}, {}, kNow - 30, {}, -1},
      {"a start 91 s old", {}, {}, kNow - 91, {}, 0},
  };
  for (const Case& c : cases) {
    // All three entries and the background time are written for every case, the empty ones too, so
    // nothing from the previous case remains in the file.
    online().saveWeakSettle(c.settle);
    online().saveWeakGame(c.seat);
    online().saveWillStartGame(c.startTime);
    bgTime_ = c.background;
    EXPECT_EQ(online().getWeakGameId(), c.expected) << c.name;
  }
}

// Without a kept table the minimum is 0 and there are no switches. With one, a missing second
// switch reads as 0, and roomAb is read where aiMode2 is absent.
TEST_F(GameOnlineManagerTest, AKeptTableGivesItsMinimumAndEngineSwitches) {
  EXPECT_EQ(online().getMinGold(), 0);
  EXPECT_FALSE(online().getOldAb());
  Value t = keptTable(5, 5);
  online().saveWeakGame(t);
  EXPECT_EQ(online().getMinGold(), 1200);
  EXPECT_EQ(online().getOldAb(), std::make_pair(std::int64_t{1}, std::int64_t{0}));
  t.erase("aiMode2");
  t.set("roomAb", 1);
  t.set("aiMode3", 1);
  online().saveWeakGame(t);
  EXPECT_EQ(online().getOldAb(), std::make_pair(std::int64_t{1}, std::int64_t{1})) << "older files name it roomAb";
}

// The settlement takes the table's place in the file as soon as it is requested, so a lost answer
// or a restart can't lose it. A refusal leaves it there, and only a success removes it.
TEST_F(GameOnlineManagerTest, ASettlementIsKeptUntilItsSuccessfulAnswer) {
  turnOfLuck_ = 3007;
  online().saveWeakGame(keptTable(88, kNow));
  const Value settle = json(R"({"gameId":88,"roomId":20301,"settles":[{"uid":1000007,"gold":9100,"deltaGold":1100},
      {"uid":12,"gold":100,"deltaGold":-1100}],"clearUids":[]})");
  BusRecorder events({EVENT_RESPONSE_SETTLE});
  ASSERT_TRUE(online().requestSettle(settle, true).sent);
  EXPECT_FALSE(online().getSeatFile().has("seat"));
  EXPECT_EQ(online().getSeatFile()["settle"], settle);
  EXPECT_EQ(gold_, 9100) << "the player's gold follows at once";
  auto sentSettle = lastSent(REQUEST_SEAT_SETTLE);
  ASSERT_TRUE(sentSettle);
  EXPECT_EQ(sentSettle->getRequestModel()["keepalive"], Value(true));
  EXPECT_EQ(sentSettle->getRequestModel()["zhuanyunId"], Value(3007));
  EXPECT_TRUE(online().getKeepalive());

  sentSettle->complete(json(R"({"code":500})"));
  EXPECT_TRUE(online().getSeatFile().has("settle")) << "a refused settlement stays";
  // The table is already gone from the file, so this 88 comes from the settlement.
  EXPECT_EQ(online().getWeakGameId(), 88);

  // It goes again before the next enter, and the success answer clears the file.
  online().requestEnter(kOwnUid, 203, 20301);
  ASSERT_EQ(sentCount(REQUEST_SEAT_SETTLE), 2u);
  EXPECT_EQ(lastSent(REQUEST_SEAT_SETTLE)->getRequestModel()["keepalive"], Value(false));
  lastSent(REQUEST_SEAT_SETTLE)->complete(json(R"({"code":200,"keepalive":true})"));
  EXPECT_FALSE(online().getSeatFile().has("settle"));
  EXPECT_FALSE(online().getSeatFile().has("seat"));
  // The resend asked with false and the answer says true; the value of the answer is the one
  // expected.
  EXPECT_TRUE(online().getKeepalive());
  EXPECT_EQ(events.of(EVENT_RESPONSE_SETTLE).size(), 2u);
  EXPECT_EQ(treasureChecks_, 2);

  // The file holds what was written for the next run.
  flushSaves();
  gMgr().clearManager(ManagerPath::kGameOnlineManager);
  EXPECT_FALSE(online().getSeatFile().has("settle"));
  // An empty file would have no settlement either. The start time shows that the file was really
  // read back.
  EXPECT_EQ(online().getSeatFile()["requestStartTime"], Value(kNow));
}

// The player's gold comes from the single settlement's answer, 7000. The later settlement of the
// whole table names 9999 for the same player and must not overwrite it.
TEST_F(GameOnlineManagerTest, APlayerSettledAloneIsNotSettledAgain) {
  useSettlingTables(3);
  seats().setRoomData(*room20301());
  seats().onPublishStart(test::seatTable("{\"hall\":203,\"room\":20301}", 0,
                                         {{kOwnUid}, {std::int64_t{12}}, {std::int64_t{34}}, {std::int64_t{56}}}, "",
                                         "", kNow - 100));
  ASSERT_TRUE(online().getSeatData());
  online().requestUserSettle(json(R"({"gameId":1,"roomId":20301,"settle":{"uid":1000007,"gold":7000}})"));
  answer(GameOnlineManager::kRequestUserSettle, R"({"code":200,"settle":{"uid":1000007,"gold":7000}})");
  EXPECT_EQ(gold_, 7000);
  EXPECT_TRUE(settledAlone_.count(kOwnUid));
  online().requestSettle(json(R"({"gameId":1,"roomId":20301,"settles":[{"uid":1000007,"gold":9999}]})"), false);
  EXPECT_EQ(gold_, 7000) << "already settled alone";
}

// The order of precedence is a loading already on screen, then a kept settlement, then a kept
// table, then the server. The loading is shown only for the question to the server, so sending the
// settlement leaves its count at 0.
TEST_F(GameOnlineManagerTest, RestoreTakesUpTheSettlementOrAsksTheServer) {
  loadingShown_ = true;
  online().restoreSeatData();
  EXPECT_TRUE(sent_.empty()) << "nothing while the restore loading shows";
  loadingShown_ = false;

  online().saveWeakSettle(json(R"({"gameId":5,"settles":[]})"));
  online().restoreSeatData();
  EXPECT_TRUE(lastSent(REQUEST_SEAT_SETTLE));
  EXPECT_EQ(loadingShows_, 0);

  online().saveWeakSettle(std::nullopt);
  online().restoreSeatData();
  EXPECT_EQ(loadingShows_, 1);
  EXPECT_TRUE(lastSent(REQUEST_SEAT_RESTORE));

  // A kept table without a room stays as it is.
  const std::size_t before = sent_.size();
  online().saveWeakGame(json(R"({"gameId":9})"));
  online().restoreSeatData();
  EXPECT_EQ(sent_.size(), before);
  EXPECT_TRUE(online().getSeatFile().has("seat"));
  EXPECT_TRUE(restoreReports_.empty());
}

}  // namespace
}  // namespace mj::modestest

namespace mj::modestest {
namespace {

// A suite of its own that borrows the helpers; the tests of the base fixture are not run again
// under this name.
class WeakGameRestoreTest : public GameOnlineManagerTest {};

TEST_F(WeakGameRestoreTest, AKeptWeakTableIsTakenUpAfterARestart) {
  useSettlingTables(3);
  seats().setRoomData(*room20301());
  seats().onPublishStart(test::seatTable("{\"hall\":203,\"room\":20301}", kOwnUid,
                                         {{kOwnUid}, {std::int64_t{12}}, {std::int64_t{345}}, {std::int64_t{999999}}},
                                         "", "", kNow - 20));
  // Holding the first table keeps it alive after its managers are cleared, so its tiles can be
  // compared with the restored ones.
  auto first = online().getSeatData();
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->getIsWeakGame());
  settle();
  EXPECT_EQ(online().getWeakGameId(), kNow - 20);

  // The app is closed and opened again: the kept table comes from the file.
  flushSaves();
  gMgr().clearManager(ManagerPath::kGameOnlineManager);
  gMgr().clearManager(ManagerPath::kSeatManager);
  // Both managers are new, so both need their push listeners again before the restore.
  seats().initPublishListener();
  online().initPublishListener();
  ASSERT_EQ(online().getSeatFile()["seat"]["gameId"], Value(kNow - 20));
  online().restoreSeatData();
  ASSERT_EQ(restoreReports_.size(), 1u);
  EXPECT_EQ(restoreReports_[0], std::make_pair(kNow - 20, std::int64_t{20301}));
  auto restored = seats().getSeatData();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->getGameId(), kNow - 20);
  EXPECT_FALSE(restored->getNeedDeal()) << "a restored table is not dealt again";
  EXPECT_EQ(online().getSeatData(), restored);
  EXPECT_EQ(restored->getPlayerCardsDataWithUid(kOwnUid)->getHandCardDataArr(),
            first->getPlayerCardsDataWithUid(kOwnUid)->getHandCardDataArr())
      << "the same tiles as before the restart";
}

// Here the room is present but the players are text instead of a list. Such a table is removed
// from the file, unlike one without a room, which stays.
TEST_F(WeakGameRestoreTest, ADamagedKeptTableIsDropped) {
  online().saveWeakGame(json(R"({"gameId":77,"room":{"hall":203,"room":20301},"players":"x"})"));
  online().restoreSeatData();
  EXPECT_FALSE(online().getSeatFile().has("seat"));
  EXPECT_EQ(seats().getSeatData(), nullptr);
}

}  // namespace
}  // namespace mj::modestest
