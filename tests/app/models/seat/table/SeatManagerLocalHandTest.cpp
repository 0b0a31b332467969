// Whole hands the device runs, through the table manager: an offline hand created locally,
// dealt from a seed and played to its end by scripted robots (requests, local claim
// settlement, pushes posted on the bus), the same seed giving the same hand, a hand restored
// mid-way from its saved form finishing identically, and a weak-network hand dealt on the
// device, kept in the seat file after every action and taken up again from the file.

#include <gtest/gtest.h>

#include <optional>

#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/table/SeatManagerTestSupport.h"
#include "app/utils/UtilsTestSupport.h"

namespace mj {
namespace {

using test::BusRecorder;
using test::json;

// What one run of a hand gave: the start table, each applied action and the final table.
struct HandRun {
  Value start;
  std::vector<Value> actions;
  Value end;
};

// The saved form without the time of the last change (which the clock stamps).
Value withoutTime(Value t) {
  t.erase("lastTime");
  return t;
}

class SeatManagerLocalHandTest : public test::SeatManagerFixture {
 protected:
  excel::RoomRow offlineRoom() {
    auto r = test::room(kGameSingleMode, 2);
    if (rooms_.empty()) rooms_.push_back(r);
    return r;
  }

  // The offline game manager's start: the room, a new dealt hand, the start push.
  SeatData::Ptr startOffline(std::uint32_t seed) {
    usePayingTables(2);
    rng_.seed(seed);
    const auto r = offlineRoom();
    manager_->setRoomData(r);
    const Value t = manager_->createSingleGame(-1000, joining(r));
    sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
    return manager_->getSeatData();
  }

  HandRun playOffline(std::uint32_t seed, int stopAfter = 1000) {
    HandRun run;
    BusRecorder events({EVENT_PUBLISH_START, EVENT_PUBLISH_LAST_ACTION});
    auto seat = startOffline(seed);
    EXPECT_TRUE(seat);
    if (!seat) return run;
    run.start = events.of(EVENT_PUBLISH_START).at(0)["data"];
    playOn(stopAfter);
    for (const Value& e : events.of(EVENT_PUBLISH_LAST_ACTION)) run.actions.push_back(e["actionData"]);
    run.end = withoutTime(seat->toTable());
    return run;
  }
};

// A start the device made reaches the manager's own push object alone without a push, and
// with other listeners as the push: either way the same table is installed, marked for its
// deal and announced, with the players' engine parameters as given.
TEST_F(SeatManagerLocalHandTest, ALocalStartInstallsTheSameTableWithOrWithoutItsPush) {
  usePayingTables(2);
  const auto r = offlineRoom();
  manager_->setRoomData(r);
  rng_.seed(11);
  Value t = manager_->createSingleGame(-1000, joining(r));
  Value::List& cards = t.slot("playerCards").mutableItems();
  ASSERT_EQ(cards.size(), 4u);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i].set("aiParams", Value::map({{"level", static_cast<std::int64_t>(i)}}));
    cards[i].set("znParams", Value::list({Value::map({{"seat", static_cast<std::int64_t>(i)}})}));
  }
  struct Case {
    bool otherListener;
  } cases[] = {{true}, {false}};
  std::vector<Value> installed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.otherListener);
    BusRecorder announced({EVENT_PUBLISH_START});
    std::optional<BusRecorder> pushes;
    if (c.otherListener) pushes.emplace(std::initializer_list<std::string_view>{ON_SEAT_START});
    else ASSERT_EQ(appMsgBus().registrationCount(ON_SEAT_START), 1u) << "the manager's own push object alone";
    manager_->postLocalStart(Value(t));
    if (pushes) {
      ASSERT_EQ(pushes->of(ON_SEAT_START).size(), 1u);
      EXPECT_EQ(pushes->of(ON_SEAT_START)[0]["data"], t) << "the push carries the whole table";
    }
    auto seat = manager_->getSeatData();
    ASSERT_TRUE(seat);
    EXPECT_TRUE(seat->getNeedDeal());
    ASSERT_EQ(announced.of(EVENT_PUBLISH_START).size(), 1u);
    EXPECT_EQ(announced.of(EVENT_PUBLISH_START)[0]["data"], seat->toTable());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(seat->getPlayerCardsDataArr()[i]->getAiParams(), cards[i]["aiParams"]) << i;
      EXPECT_EQ(seat->getPlayerCardsDataArr()[i]->getZnParams(), cards[i]["znParams"]) << i;
    }
    installed.push_back(withoutTime(seat->toTable()));
  }
  EXPECT_EQ(installed[0], installed[1]);
}

TEST_F(SeatManagerLocalHandTest, AnOfflineHandIsDealtFromASeedAndPlayedToItsEnd) {
  plain_.claimPungs = true;
  BusRecorder events({EVENT_PUBLISH_START, EVENT_PUBLISH_LAST_ACTION, EVENT_RESPONSE_ACTION, EVENT_SEAT_END});
  auto seat = startOffline(7);
  ASSERT_TRUE(seat);
  ASSERT_EQ(events.of(EVENT_PUBLISH_START).size(), 1u);
  EXPECT_TRUE(seat->getNeedDeal()) << "a start plays the deal";
  EXPECT_TRUE(manager_->isLocalPublish());
  EXPECT_EQ(manager_->getNumber(), 1);
  EXPECT_EQ(seat->getRemainCount(), 136 - 53);

  const auto numbers = playOn();
  ASSERT_GT(numbers.size(), 8u);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<std::int64_t>(i) + 2);
  const auto applied = events.of(EVENT_PUBLISH_LAST_ACTION);
  ASSERT_EQ(applied.size(), numbers.size()) << "one event per applied action";
  for (std::size_t i = 0; i < applied.size(); ++i) EXPECT_EQ(applied[i]["actionData"]["number"], Value(numbers[i]));
  EXPECT_EQ(events.names().front(), EVENT_PUBLISH_START);
  EXPECT_EQ(events.of(EVENT_SEAT_END).size(), 1u);
  EXPECT_EQ(std::static_pointer_cast<test::PayingSeatData>(seat)->savedPlayers, 1) << "the beans are stored once";
  EXPECT_TRUE(sent_.empty());
  EXPECT_TRUE(weakSaves_.empty()) << "an offline hand is not kept";
  EXPECT_EQ(seat->getShowCardCount(), 136) << "every tile is somewhere";
  const auto& last = seat->getLastActionData();
  if (last->isWinAction()) {
    ASSERT_EQ(last->getWinDataArr().size(), 1u);
    const auto& win = last->getWinDataArr()[0];
    EXPECT_GT(seat->getGoldWithUid(win.getUid()), 5000);
  } else {
    EXPECT_TRUE(last->isDrawAction());
    EXPECT_FALSE(last->getFirstCard()) << "a flow: the wall ran out";
    EXPECT_EQ(seat->getRemainCount(), 0);
  }
}

TEST_F(SeatManagerLocalHandTest, OneSeedGivesTheSameDealAndTheSameActions) {
  const HandRun a = playOffline(31);
  newManager();
  const HandRun b = playOffline(31);
  newManager();
  const HandRun c = playOffline(32);
  ASSERT_FALSE(a.actions.empty());
  EXPECT_EQ(withoutTime(a.start), withoutTime(b.start));
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_EQ(a.end, b.end);
  EXPECT_NE(a.start["playerCards"], c.start["playerCards"]);
  EXPECT_NE(a.actions, c.actions);
}

TEST_F(SeatManagerLocalHandTest, ActionPushesAreOnTheBusForAnyOtherListenerAndTheHandIsTheSame) {
  plain_.claimPungs = true;
  const HandRun unheard = playOffline(11);
  ASSERT_GT(unheard.actions.size(), 8u);

  newManager();
  // Listening under the name written in another case, which the bus takes for the same name.
  BusRecorder pushes({"ON_SEAT_LAST_ACTION"});
  const HandRun heard = playOffline(11);
  EXPECT_EQ(heard.actions, unheard.actions);
  EXPECT_EQ(heard.end, unheard.end);
  const auto posted = pushes.of(ON_SEAT_LAST_ACTION);
  ASSERT_EQ(posted.size(), heard.actions.size()) << "one push per applied action";
  for (std::size_t i = 0; i < posted.size(); ++i) {
    for (const char* key : {"number", "action", "uid", "cards"})
      EXPECT_EQ(posted[i]["data"][key], heard.actions[i][key]) << i;
  }
}

// A listener of the action push that comes or goes in the middle of a hand hears exactly the
// actions applied while it listens, and the hand goes on as it would unheard.
TEST_F(SeatManagerLocalHandTest, AListenerJoiningOrLeavingMidHandHearsTheActionsAppliedMeanwhile) {
  plain_.claimPungs = true;
  const HandRun unheard = playOffline(11);
  ASSERT_GT(unheard.actions.size(), 16u);

  newManager();
  BusRecorder applied({EVENT_PUBLISH_LAST_ACTION});
  auto seat = startOffline(11);
  ASSERT_TRUE(seat);
  ASSERT_EQ(playOn(5).size(), 5u);
  std::optional<BusRecorder> pushes(std::in_place, std::initializer_list<std::string_view>{ON_SEAT_LAST_ACTION});
  ASSERT_EQ(playOn(6).size(), 6u);
  const std::vector<Value> heard = pushes->of(ON_SEAT_LAST_ACTION);
  pushes.reset();
  playOn();
  std::vector<Value> actions;
  for (const Value& e : applied.of(EVENT_PUBLISH_LAST_ACTION)) actions.push_back(e["actionData"]);
  EXPECT_EQ(actions, unheard.actions);
  EXPECT_EQ(withoutTime(seat->toTable()), unheard.end);
  ASSERT_EQ(heard.size(), 6u) << "one push per action applied while listening";
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i]["data"]["number"], unheard.actions[5 + i]["number"]) << i;
  }
}

// A won claim or draw comes to the manager's handler as a copy with its wins, or read back from
// its table when anything else hears the push: the hand, its wins and its settlement agree.
TEST_F(SeatManagerLocalHandTest, WonHandsAreTheSameWhetherTheirActionsAreCopiedOrReadBack) {
  plain_.claimPungs = true;
  int won = 0;
  // Robots that keep what they deal themselves seldom win: the seeds are searched for hands
  // that end with a win.
  for (std::uint32_t seed = 1; seed <= 600 && won < 2; ++seed) {
    newManager();
    const HandRun copied = playOffline(seed);
    ASSERT_FALSE(copied.actions.empty()) << seed;
    const Value& last = copied.actions.back();
    if (!last.has("hu") && !last.has("huList")) continue;
    ++won;
    newManager();
    const BusRecorder pushes({ON_SEAT_LAST_ACTION});
    const HandRun readBack = playOffline(seed);
    EXPECT_EQ(copied.actions, readBack.actions) << seed;
    EXPECT_EQ(copied.end, readBack.end) << seed;
    EXPECT_EQ(pushes.of(ON_SEAT_LAST_ACTION).back()["data"]["huList"], last["huList"]) << seed;
  }
  EXPECT_EQ(won, 2) << "too few of these seeds give a won hand";
}

TEST_F(SeatManagerLocalHandTest, AHandRestoredMidWayFromItsSavedFormFinishesIdentically) {
  plain_.claimPungs = true;
  const HandRun whole = playOffline(5);
  ASSERT_GT(whole.actions.size(), 12u);

  newManager();
  const HandRun firstHalf = playOffline(5, 12);
  ASSERT_EQ(firstHalf.actions.size(), 12u);
  const Value saved = manager_->getSeatData()->toTable();

  // After a restart: the saved table is rebuilt and taken up again.
  newManager();
  BusRecorder events({EVENT_PUBLISH_LAST_ACTION, EVENT_RESPONSE_RESTORE});
  auto cls = manager_->getSeatDataClassWithRoomId(saved["room"]["room"].asInt());
  ASSERT_TRUE(cls);
  manager_->startRestoreSeatData(cls->create(saved));
  ASSERT_TRUE(manager_->getSeatData());
  EXPECT_EQ(manager_->getNumber(), 13);
  EXPECT_TRUE(manager_->isLocalPublish());
  EXPECT_TRUE(events.of(EVENT_RESPONSE_RESTORE).empty()) << "an offline table is not caught up";
  playOn();
  std::vector<Value> rest;
  for (const Value& e : events.of(EVENT_PUBLISH_LAST_ACTION)) rest.push_back(e["actionData"]);
  const std::vector<Value> expected(whole.actions.begin() + 12, whole.actions.end());
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(withoutTime(manager_->getSeatData()->toTable()), whole.end);
}

class SeatManagerWeakHandTest : public test::SeatManagerFixture {
 protected:
  void SetUp() override {
    SeatManagerFixture::SetUp();
    previousFolder_ = userDataSavePath();
    previousDelay_ = delayScheduler();
    setUserDataSavePath(dir_.path());
    delay_ = std::make_shared<testing::ManualScheduler>();
    setDelayScheduler(delay_);
    keepInSeatFile_ = true;
    room_ = test::room(kGameOnlineMode, 2);
    room_.actionTime = 15;
    rooms_.push_back(room_);
  }
  void TearDown() override {
    setDelayScheduler(previousDelay_);
    setUserDataSavePath(previousFolder_);
    SeatManagerFixture::TearDown();
  }
  void extendManager(SeatManagerServices& m) override {
    m.aiWillStartGame = [this](std::int64_t gold, const excel::RoomRow& room) {
      engineNotices_.push_back({gold, room});
      return std::vector<std::string>{"k=3"};
    };
    m.updateCatalogueRoom = [this](const excel::RoomRow& room) { updatedRooms_.push_back(room); };
    m.getBean = [] { return std::int64_t{4321}; };
    m.saveWillStartGame = [this] { ++willStartForgotten_; };
  }

  // The server's start of a game against three of its robots: no tiles yet.
  Value serverStart() const {
    std::string players, cards;
    for (std::int64_t uid : {kOwnUid, std::int64_t{12}, std::int64_t{345}, std::int64_t{999999}}) {
      if (!players.empty()) {
        players += ",";
        cards += ",";
      }
      players += "{\"uid\":" + std::to_string(uid) + ",\"nickname\":\"n" + std::to_string(uid) + "\",\"gold\":8000}";
      cards += "{\"uid\":" + std::to_string(uid) + "}";
    }
    return json("{\"gameId\":1699999000,\"status\":2,\"room\":{\"hall\":" + std::to_string(room_.hallId) +
                ",\"room\":" + std::to_string(room_.roomId) + ",\"base\":20},\"players\":[" + players +
                "],\"playerCards\":[" + cards + "]}");
  }

  std::vector<Value> lastActions(const BusRecorder& events) const {
    std::vector<Value> out;
    for (const Value& e : events.of(EVENT_PUBLISH_LAST_ACTION)) out.push_back(e["actionData"]);
    return out;
  }

  std::vector<std::pair<std::int64_t, excel::RoomRow>> engineNotices_;
  std::vector<excel::RoomRow> updatedRooms_;
  int willStartForgotten_ = 0;
  testing::TempDir dir_;
  std::string previousFolder_;
  std::shared_ptr<DelayScheduler> previousDelay_;
  std::shared_ptr<testing::ManualScheduler> delay_;
  excel::RoomRow room_;
};

TEST_F(SeatManagerWeakHandTest, AWeakGameIsDealtKeptAfterEveryActionAndTakenUpFromTheSeatFile) {
  ASSERT_TRUE(SeatManager::isWeakGameWithSeatTable(serverStart()));
  usePayingTables(static_cast<int>(room_.gameType));
  // The uninterrupted hand.
  rng_.seed(99);
  BusRecorder whole({EVENT_PUBLISH_LAST_ACTION});
  sendMsg(ON_SEAT_START, Value::map({{"data", serverStart()}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  EXPECT_TRUE(manager_->getIsWeakGame());
  EXPECT_TRUE(manager_->isLocalPublish());
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(seat->getBid())->getHandCount(), 14) << "dealt on the device";
  ASSERT_EQ(weakSaves_.size(), 1u) << "kept at once";
  const auto all = playOn();
  ASSERT_GT(all.size(), 12u);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  for (const auto& r : sent_) EXPECT_NE(r->getName(), REQUEST_SEAT_ACTION) << "its actions never reach the server";
  // Kept after every action applied while it was playing (not after the last one).
  EXPECT_EQ(weakSaves_.size(), all.size());
  EXPECT_EQ(weakSettles_.size(), 1u) << "its settlement is asked of the server";
  const std::vector<Value> expected = lastActions(whole);

  // The same start again, interrupted after 10 actions.
  newManager();
  rng_.seed(99);
  weakSaves_.clear();
  sendMsg(ON_SEAT_START, Value::map({{"data", serverStart()}}));
  ASSERT_EQ(playOn(10).size(), 10u);
  delay_->advance(0.2);
  const auto kept = loadWeakGameFromSeatFile();
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, weakSaves_.back());
  EXPECT_EQ((*kept)["lastAction"]["number"], Value(11));

  // The next run of the app takes it up from the file at once.
  newManager();
  BusRecorder restored({EVENT_PUBLISH_LAST_ACTION, EVENT_RESPONSE_RESTORE});
  Value table = *kept;
  table.set("needDeal", false);
  auto cls = manager_->getSeatDataClassWithRoomId((*kept)["room"]["room"].asInt());
  ASSERT_TRUE(cls);
  manager_->startRestoreSeatData(cls->create(table));
  ASSERT_TRUE(manager_->getIsRestoringForWeakGame());
  EXPECT_EQ(aiStopped_, 1);
  EXPECT_EQ(loadingShown_, 1);
  // The catch-up ticks every 0.1 s: two step ticks.
  tick();
  EXPECT_TRUE(restored.of(EVENT_RESPONSE_RESTORE).empty());
  tick();
  ASSERT_EQ(restored.of(EVENT_RESPONSE_RESTORE).size(), 1u) << "nothing to replay: no time passed";
  EXPECT_EQ(restored.of(EVENT_RESPONSE_RESTORE)[0]["code"], Value(200));
  EXPECT_FALSE(manager_->getIsRestoringForWeakGame());
  EXPECT_EQ(loadingHidden_, 1);
  playOn();
  const std::vector<Value> tail(expected.begin() + 10, expected.end());
  EXPECT_EQ(lastActions(restored), tail);
  EXPECT_EQ(withoutTime(manager_->getSeatData()->toTable()), withoutTime(seat->toTable()));
}

TEST_F(SeatManagerWeakHandTest, StartPushesByKindOfTable) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> uids;
    bool weak;
  };
  const Case cases[] = {{"three server robots", {kOwnUid, 12, 345, 999999}, true},
                        {"a human among them", {kOwnUid, 12, 1000000}, false},
                        {"all humans", {kOwnUid, 1000001}, false},
                        {"offline robots", {-1000, -1001, -1007, -1013}, false},
                        {"nobody", {}, false}};
  for (const Case& c : cases) {
    Value players = Value::list();
    for (auto uid : c.uids) players.push(Value::map({{"uid", uid}}));
    EXPECT_EQ(SeatManager::isWeakGameWithSeatTable(Value::map({{"players", players}})), c.weak) << c.what;
  }
  BusRecorder events({EVENT_ON_SURPASS_INVITE, EVENT_ON_SURPASS_NEWSTART, EVENT_PUBLISH_START});
  Value start = serverStart();
  start.set("surpassInfo", json(R"({"id":3})"));
  sendMsg(ON_SEAT_START, Value::map({{"data", start}}));
  EXPECT_EQ(events.names(),
            (std::vector<std::string>{std::string(EVENT_ON_SURPASS_INVITE), std::string(EVENT_PUBLISH_START)}));
  events.events.clear();
  sendMsg(ON_SEAT_START, Value::map({{"data", serverStart()}}));
  EXPECT_EQ(events.names(),
            (std::vector<std::string>{std::string(EVENT_ON_SURPASS_NEWSTART), std::string(EVENT_PUBLISH_START)}));
  // A game type without a table class creates no table.
  events.events.clear();
  auto odd = test::room(kGameOnlineMode, 7);
  rooms_.push_back(odd);
  Value seven = serverStart();
  seven.slot("room").set("room", odd.roomId);
  sendMsg(ON_SEAT_START, Value::map({{"data", seven}}));
  ASSERT_EQ(events.of(EVENT_PUBLISH_START).size(), 1u);
  EXPECT_TRUE(events.of(EVENT_PUBLISH_START)[0]["data"].isAbsent());
  EXPECT_TRUE(manager_->getSeatData()) << "the last table stays";
  sendMsg(ON_SEAT_START, Value::map({{"data", "not a table"}}));
  EXPECT_TRUE(events.of(EVENT_PUBLISH_START)[1]["data"].isAbsent());
}

TEST_F(SeatManagerWeakHandTest, TheEnginesAreToldOfStartsAndHintsAreResetAtEveryStart) {
  // An online start: the catalogue room takes the start's values; the engines learn the
  // player's gold in it.
  Value start = serverStart();
  start.slot("room").set("playerCount", 4);
  start.slot("room").set("actionTime", 12);
  store_[std::string(kRecommendDiscardSelected)] = Value(false);
  store_[std::string(kDidShowDraftDiscardGuide)] = Value(true);
  store_[std::string(kDidDraftedCard)] = Value(1);
  recommendOpen_ = true;
  registerDay_ = 1;
  sendMsg(ON_SEAT_START, Value::map({{"data", start}}));
  ASSERT_EQ(engineNotices_.size(), 1u);
  EXPECT_EQ(engineNotices_[0].first, 8000);
  EXPECT_EQ(engineNotices_[0].second.base, 20);
  EXPECT_EQ(engineNotices_[0].second.actionTime, 12);
  ASSERT_EQ(updatedRooms_.size(), 1u);
  EXPECT_EQ(updatedRooms_[0].roomId, room_.roomId);
  EXPECT_EQ(willStartForgotten_, 1);
  EXPECT_EQ(store_[std::string(kRecommendDiscardSelected)], Value(true)) << "offered again on the register day";
  EXPECT_EQ(store_[std::string(kDidShowDraftDiscardGuide)], Value(false)) << "the guide may show again";
  EXPECT_EQ(store_[std::string(kDidDraftedCard)], Value(0));

  // Past the register day, or after three closes, the recommendation stays off.
  struct Case {
    std::optional<std::int64_t> day;
    std::int64_t closes;
    bool selected;
  };
  const Case cases[] = {{2, 0, false}, {1, 3, false}, {std::nullopt, 0, true}, {0, 2, true}};
  for (const Case& c : cases) {
    registerDay_ = c.day;
    store_[std::string(kRecommendDiscardSelected)] = Value(false);
    store_[std::string(kRecommendDiscardCloseNum)] = Value(c.closes);
    sendMsg(ON_SEAT_START, Value::map({{"data", serverStart()}}));
    EXPECT_EQ(store_[std::string(kRecommendDiscardSelected)], Value(c.selected))
        << c.day.value_or(-1) << " " << c.closes;
  }

  // An offline hand tells the engines at its creation with the beans, and nothing at its push.
  engineNotices_.clear();
  usePayingTables(2);
  const auto offline = test::room(kGameSingleMode, 2);
  rooms_.push_back(offline);
  manager_->setRoomData(offline);
  BusRecorder surpass({EVENT_ON_SURPASS_INVITE, EVENT_ON_SURPASS_NEWSTART});
  const std::size_t sent = sent_.size();
  const Value t = manager_->createSingleGame(-1000, joining(offline));
  ASSERT_EQ(engineNotices_.size(), 1u);
  EXPECT_EQ(engineNotices_[0].first, 4321);
  sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
  EXPECT_EQ(engineNotices_.size(), 1u);
  EXPECT_TRUE(surpass.events.empty());
  EXPECT_EQ(sent_.size(), sent) << "no equipment is asked at an offline table";
  EXPECT_TRUE(manager_->getIsSingle());
  EXPECT_EQ(manager_->getSelfUid(), -1000);
}

// ---- the catch-up of a restored weak-network table ---------------------------------------------

// Players whose part ends when they give up, each with a best void suit, at a table whose void
// suit choice opens the play once everybody has chosen.
class CatchUpCards : public SeatPlayerCardsData {
 public:
  bool getIsPlaying() const override { return chargeStatus_ == 0; }
  std::optional<int> getBestLackCardType(const SeatData&) const override { return 3; }
};

class CatchUpSeat : public test::PayingSeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto c = std::make_shared<CatchUpCards>();
    if (!c->construct(entry)) return nullptr;
    return c;
  }
  std::optional<bool> lack(std::int64_t uid, int suit) override {
    auto c = getPlayerCardsDataWithUid(uid);
    if (!c) return std::nullopt;
    c->lack(suit);
    lacked.push_back(uid);
    return true;
  }
  std::vector<std::int64_t> lacked;
};

class SeatManagerCatchUpTest : public SeatManagerWeakHandTest {
 protected:
  // A weak table the player left `away` seconds ago right after his discard: three robots with
  // hands of lone tiles that can neither claim nor win, so each robot turn is a draw and the
  // discard of the drawn tile, and the player's next real choice is his discard after seven
  // steps (three robots' draws and discards, his own draw).
  SeatData::Ptr leftTable(std::int64_t away, int status = kSeatPlaying, int ownCharge = 0) {
    registerSeatDataClass(room_.gameType, [] { return std::make_shared<CatchUpSeat>(); });
    registeredClasses_.push_back(static_cast<int>(room_.gameType));
    const std::string cards =
        "[{\"uid\":1000007,\"chargeStatus\":" + std::to_string(ownCharge) +
        ",\"handList\":[1,4,7,10,13,16,19,22,25,30,31,33,34],\"outList\":[{\"card\":28,\"status\":0}]},"
        "{\"uid\":12,\"handList\":[1,4,7,10,13,16,19,22,25,28,29,30,31]},"
        "{\"uid\":345,\"handList\":[2,5,8,11,14,17,20,23,26,32,33,34,28]},"
        "{\"uid\":999999,\"handList\":[3,6,9,12,15,18,21,24,27,29,30,31,32]}]";
    const std::string players =
        "[{\"uid\":1000007,\"gold\":8000},{\"uid\":12,\"gold\":8000},{\"uid\":345,\"gold\":8000},{\"uid\":999999,"
        "\"gold\":8000}]";
    const std::int64_t now = 1700000000;
    Value t = json(
        "{\"bid\":1000007,\"status\":" + std::to_string(status) +
        ",\"gameId\":1699990000,\"room\":{\"hall\":" + std::to_string(room_.hallId) +
        ",\"room\":" + std::to_string(room_.roomId) + "},\"players\":" + players + ",\"playerCards\":" + cards +
        ",\"lastAction\":{\"uid\":1000007,\"action\":4,\"cards\":[28],\"nextUids\":[12],\"number\":10},\"lastTime\":" +
        std::to_string(now - away) + "}");
    auto cls = manager_->getSeatDataClassWithRoomId(room_.roomId);
    return cls ? cls->create(t) : nullptr;
  }

  // Runs the catch-up to its end; the number of its ticks.
  int catchUp(BusRecorder& events) {
    int ticks = 0;
    while (events.of(EVENT_RESPONSE_RESTORE).empty() && ticks < 200) {
      tick();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(SeatManagerCatchUpTest, TheCatchUpStopsAtThePlayersTurnWhileHisTimeRuns) {
  auto seat = leftTable(10);
  ASSERT_TRUE(seat);
  ASSERT_TRUE(seat->getIsWeakGame());
  BusRecorder events({EVENT_RESPONSE_RESTORE, EVENT_PUBLISH_LAST_ACTION});
  manager_->startRestoreSeatData(seat);
  catchUp(events);
  EXPECT_EQ(manager_->getNumber(), 17) << "seven steps of one second";
  auto self = seat->getPlayerCardsDataWithUid(kOwnUid);
  EXPECT_TRUE(self->getEnableDiscard()) << "his turn, with 3 of his 15 s left";
  EXPECT_FALSE(self->getHost());
  EXPECT_EQ(seat->getLastTime(), std::optional<std::int64_t>(1700000000 - 3));
  EXPECT_TRUE(events.of(EVENT_PUBLISH_LAST_ACTION).empty()) << "replayed at once, without the views";
  EXPECT_EQ(events.of(EVENT_RESPONSE_RESTORE)[0]["data"]["lastAction"]["number"], Value(17));
  EXPECT_FALSE(manager_->getIsRestoringForWeakGame());
  EXPECT_EQ(enteredTable_, 0) << "already on a table screen";
}

TEST_F(SeatManagerCatchUpTest, AnExpiredTurnPutsThePlayerInTrusteeshipAndTheReplayGoesOn) {
  auto seat = leftTable(25);
  BusRecorder events({EVENT_RESPONSE_RESTORE, EVENT_PUBLISH_HOST});
  manager_->startRestoreSeatData(seat);
  catchUp(events);
  // Seven seconds to his turn, 15 spent on it (the trustee discards), three more steps.
  EXPECT_EQ(manager_->getNumber(), 10 + 7 + 1 + 3);
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(kOwnUid)->getHost()) << "he stays in trusteeship";
  EXPECT_EQ(seat->getLastTime(), std::optional<std::int64_t>(1700000000));
  EXPECT_EQ(events.of(EVENT_RESPONSE_RESTORE)[0]["code"], Value(200));
  EXPECT_TRUE(events.of(EVENT_PUBLISH_HOST).empty());
}

TEST_F(SeatManagerCatchUpTest, TheVoidSuitPhaseIsCreditedFiveSeconds) {
  auto seat = leftTable(10, kSeatLack);
  ASSERT_TRUE(seat);
  auto* table = static_cast<CatchUpSeat*>(seat.get());
  BusRecorder events({EVENT_RESPONSE_RESTORE});
  manager_->startRestoreSeatData(seat);
  EXPECT_EQ(table->lacked.size(), 4u) << "every player without a void suit gets his best";
  EXPECT_EQ(seat->getStatus(), kSeatPlaying);
  // The options open with the play: recompute them as a void-suit table does.
  for (const auto& c : seat->getPlayerCardsDataArr()) c->didAction(seat->getLastActionData().get(), false);
  catchUp(events);
  EXPECT_EQ(manager_->getNumber(), 15) << "10 - 5 seconds: five steps";
  EXPECT_EQ(seat->getLastTime(), std::optional<std::int64_t>(1700000000));
}

TEST_F(SeatManagerCatchUpTest, APlayerWhoGaveUpIsSettledWhenRestoredFromTheLobby) {
  onTableScreen_ = false;
  auto seat = leftTable(40, kSeatPlaying, 2);
  ASSERT_TRUE(seat);
  manager_->startRestoreSeatData(seat);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_EQ(weakSettles_.size(), 1u);
  EXPECT_EQ(aiStopped_, 0) << "no catch-up";
  EXPECT_EQ(enteredTable_, 0) << "no table screen";
  // Still playing, from the lobby: the online table screen is entered.
  auto playing = leftTable(0);
  BusRecorder events({EVENT_RESPONSE_RESTORE});
  manager_->startRestoreSeatData(playing);
  EXPECT_EQ(enteredTable_, 1);
  catchUp(events);
  EXPECT_EQ(manager_->getNumber(), 10);
}

TEST_F(SeatManagerCatchUpTest, PushesChangeTheTableButPostNothingWhileCatchingUp) {
  auto seat = leftTable(30);
  manager_->startRestoreSeatData(seat);
  ASSERT_TRUE(manager_->getIsRestoringForWeakGame());
  BusRecorder events({EVENT_PUBLISH_HOST, EVENT_PUBLISH_NOHOST, EVENT_PUBLISH_CONFIRM_LOSE, "onPublishUserGold"});
  sendMsg(ON_SEAT_HOST, Value::map({{"data", Value::map({{"uid", 12}})}}));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(12)->getHost());
  sendMsg(ON_SEAT_NOHOST, Value::map({{"data", Value::map({{"uid", 12}})}}));
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(12)->getHost());
  EXPECT_TRUE(events.events.empty());
  // A gold push is always posted; for a uid not at the table it changes nothing.
  sendMsg(ON_USER_GOLD, Value::map({{"data", json(R"({"uid":4242,"gold":1,"owe":0})")}}));
  sendMsg(ON_USER_GOLD, Value::map({{"data", json(R"({"uid":345,"gold":77,"owe":0})")}}));
  EXPECT_EQ(events.of("onPublishUserGold").size(), 2u);
  EXPECT_EQ(seat->getGoldWithUid(345), 77);
  EXPECT_EQ(seat->getGoldWithUid(12), 8000);
  // Another table stops the catch-up.
  manager_->setSeatData(nullptr);
  EXPECT_FALSE(manager_->getIsRestoringForWeakGame());
  const std::int64_t number = manager_->getNumber();
  steps_.run(5);
  EXPECT_EQ(manager_->getNumber(), number);
  sendMsg(ON_SEAT_HOST, Value::map({{"data", Value::map({{"uid", 12}})}}));
  EXPECT_EQ(events.of(EVENT_PUBLISH_HOST).size(), 1u) << "posted again once the catch-up is over";
}

}  // namespace
}  // namespace mj
