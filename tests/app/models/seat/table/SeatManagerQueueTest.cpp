// The table manager's queue and requests: actions applied strictly in number order, requests
// checked and either sent or settled on the device, the answers and the repair of server errors.

#include <gtest/gtest.h>

#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/table/SeatManagerTestSupport.h"
#include "app/network/NetCode.h"

namespace mj {
namespace {

using test::BusRecorder;
using test::json;
using test::seatTable;
using test::tile;

// Drives the table manager through messages and requests and checks the table, the posted events
// and the requests handed out for sending. One fixture starts tables run on the device, the other
// starts tables run by a server. In queue tests a shadow table, built from the same value as the
// current one, decides the next action, which is then pushed to the manager; in request tests the
// recorded requests are completed by hand to play the server's answer. A recorder has to exist
// before the step it watches, and applied actions show up only after the step scheduler has been
// run.
class SeatManagerQueueTest : public test::SeatManagerFixture {
 protected:
  // An offline table made current the way the offline game manager starts one.
  SeatData::Ptr startOffline(int gameType = 2) {
    // The room is registered and set on the manager before the game is created. The created table
    // is only a value; it becomes current when it is posted as a start message, the same message a
    // server-run table arrives by.
    usePayingTables(gameType);
    const auto r = test::room(kGameSingleMode, gameType);
    rooms_.push_back(r);
    manager_->setRoomData(r);
    const Value t = manager_->createSingleGame(-1000, joining(r));
    sendMsg(ON_SEAT_START, Value::map({{"data", t}}));
    return manager_->getSeatData();
  }

  // The next action of a copy of the table, settled as the device settles claims and applied to
  // the copy at once: what a server would push next.
  static Value nextOn(SeatData& shadow) {
    // The number and the list of players are taken before anything is applied, because applying
    // the winner moves the table's last action on. Starting from action 1, every claim asked for
    // in this loop carries number 2.
    const auto& last = shadow.getLastActionData();
    const std::int64_t n = last->getNumber() + 1;
    for (std::int64_t uid : std::vector<std::int64_t>(last->getNextUids())) {
      auto a = SeatPlainPlayer::nextAction(shadow, uid);
      // A player with nothing to do at this point is passed over.
      if (!a) continue;
      a->setNumber(n);
      // The drawn tile is fixed here, before the claim is entered, so the returned action and the
      // shadow table agree on the same tile.
      if (a->isDrawAction()) a->setFirstCardId(shadow.getOneRemainCardId(a->getFirstCardId()));
      shadow.willRequestAction(a.get(), n);
      // No winner comes back while another claimant still has to answer, so the loop goes on to
      // the next player with the same number. The claim that settles the round yields the winner,
      // which may belong to an earlier player.
      if (auto winner = shadow.competeAction(a)) {
        const Value table = winner->toTable();
        // The winner is turned into a value and built anew before it is applied, so the shadow
        // takes the action in the same form as the manager receives it.
        EXPECT_TRUE(shadow.immediateActionData(SeatActionData::create(table)));
        return table;
      }
    }
    ADD_FAILURE() << "no next action";
    return Value();
  }

  // The message is handled within the call: the queue can be inspected right after it, while the
  // action itself needs scheduler steps to finish.
  void push(const Value& action) { sendMsg(ON_SEAT_LAST_ACTION, Value::map({{"data", action}})); }
};

TEST_F(SeatManagerQueueTest, ActionsAreAppliedOneByOneInNumberOrder) {
  auto seat = startOffline();
  ASSERT_TRUE(seat);
  auto shadow = SeatData::create(seat->toTable());
  std::vector<Value> pushes;
  // The start action has number 1, so these are numbers 2 to 5 and pushes[i] carries number i + 2.
  // Number 5 is held back for the out-of-order part below.
  for (int i = 0; i < 4; ++i) pushes.push_back(nextOn(*shadow));
  BusRecorder events({EVENT_PUBLISH_LAST_ACTION});
  // 2, 3 and 4 arrive together: each waits in the queue until the one before is applied.
  push(pushes[0]);
  push(pushes[1]);
  push(pushes[2]);
  // Of the three pushed, number 2 was taken up at once and is under way, so only 3 and 4 are left
  // waiting.
  EXPECT_EQ(manager_->getTmpActionDataArr().size(), 2u);
  EXPECT_TRUE(manager_->getIsActioning());
  settle();
  ASSERT_EQ(events.events.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(events.events[static_cast<std::size_t>(i)].msg["actionData"]["number"], Value(i + 2));
  EXPECT_EQ(manager_->getNumber(), 4);
  EXPECT_FALSE(manager_->getIsActioning());

  // 6 before 5: 6 is dropped, 5 applied, and 6 sent again is applied.
  const Value six = nextOn(*shadow);
  // The manager stands at 4 and expects 5. The shadow has already applied 5, which is why it can
  // produce a valid 6 that is early only for the manager.
  push(six);
  settle();
  EXPECT_EQ(manager_->getNumber(), 4) << "an early action is dropped, not kept";
  EXPECT_EQ(events.events.size(), 3u);
  push(pushes[3]);
  settle();
  push(six);
  settle();
  EXPECT_EQ(manager_->getNumber(), 6);
  // Three events from the first batch plus one each for 5 and the second 6; the dropped 6
  // published nothing.
  EXPECT_EQ(events.events.size(), 5u);
  // Both tables stand at 6 here, so their cards can be compared. This has to come before the next
  // call of nextOn, which moves the shadow on to 7.
  EXPECT_EQ(seat->toTable()["playerCards"], shadow->toTable()["playerCards"]);

  // An action of a player the table does not seat, and one repeating a number, change nothing.
  Value stranger = nextOn(*shadow);
  Value repeated = stranger;
  // This action keeps the expected number 7, so only its unknown player can be the reason it is
  // refused.
  stranger.set("uid", 77);
  push(stranger);
  // Here the player is a seated one and the number is the one already applied, so the number alone
  // is at fault.
  repeated.set("number", 6);
  push(repeated);
  settle();
  EXPECT_EQ(manager_->getNumber(), 6);
  EXPECT_EQ(events.events.size(), 5u);
}

// The end of an action begun on a table that is no longer current publishes nothing and leaves
// the worker of the table current by then alone; the old table's own step still runs to its end.
TEST_F(SeatManagerQueueTest, TheEndOfAnActionOfATableNoLongerCurrentIsIgnored) {
  struct Case {
    const char* name;
    bool replaced;  // another table is made current; otherwise a restart of the manager drops it
  };
  for (const Case& c : {Case{"another table made current", true}, Case{"the manager restarted", false}}) {
    SCOPED_TRACE(c.name);
    auto first = startOffline();
    ASSERT_TRUE(first);
    auto shadow = SeatData::create(first->toTable());
    BusRecorder events({EVENT_PUBLISH_LAST_ACTION});
    push(nextOn(*shadow));
    // The action must still be under way when the table is replaced or dropped; if it had already
    // ended, the test would prove nothing.
    ASSERT_TRUE(manager_->getIsActioning());
    SeatData::Ptr second;
    if (c.replaced) {
      second = startOffline();
      ASSERT_TRUE(second);
      ASSERT_NE(second, first);
      // The second table needs a shadow of its own, since an action decided on the first table's
      // cards would not fit it.
      auto secondShadow = SeatData::create(second->toTable());
      push(nextOn(*secondShadow));
    } else {
      manager_->init();
    }
    // A fixed number of steps is run, enough for the steps of both tables to end, including the
    // one the manager no longer follows.
    steps_.run(40);
    // The test's own pointer keeps the first table alive, and its action 2 is still applied to it.
    EXPECT_EQ(first->getLastActionData()->getNumber(), 2);
    if (c.replaced) {
      // The first table's step ends while the second's is under way.
      ASSERT_EQ(events.events.size(), 1u);
      EXPECT_EQ(events.events[0].msg["actionData"]["number"], Value(2));
      EXPECT_EQ(second->getLastActionData()->getNumber(), 2);
      EXPECT_EQ(manager_->getNumber(), 2);
      EXPECT_FALSE(manager_->getIsActioning());
    } else {
      EXPECT_TRUE(events.events.empty());
      EXPECT_FALSE(manager_->getSeatData());
    }
  }
}

TEST_F(SeatManagerQueueTest, ALocalClaimIsDecidedWhenTheLastClaimantAnswers) {
  // The banker discards a 5 of characters that the next player may chow and the one across may
  // pung.
  usePayingTables(2);
  const auto r = test::room(kGameSingleMode, 2);
  manager_->setRoomData(r);
  // The hands are fixed so that the discarded 5 opens two claims: -1001 holds 4 and 6 for a chow,
  // and -1002 holds a pair of 5s for a pung. The banker starts with 14 tiles because a discard
  // comes first; the others have 13.
  sendMsg(ON_SEAT_START,
          Value::map({{"data", seatTable(roomJson(r), -1000,
                                         {{-1000, 0, R"("handList":[1,2,3,5,10,11,12,19,20,21,28,28,29,30])"},
                                          {-1001, 0, R"("handList":[4,6,13,14,15,22,23,24,31,31,32,32,33])"},
                                          {-1002, 0, R"("handList":[5,5,16,17,18,25,26,27,33,34,34,7,8])"},
                                          {-1003, 0, R"("handList":[9,9,9,1,2,3,4,6,7,8,13,16,17])"}},
                                         R"({"action":1,"number":1})", "", 321)}}));
  auto seat = manager_->getSeatData();
  ASSERT_TRUE(seat);
  BusRecorder events({EVENT_RESPONSE_ACTION, EVENT_PUBLISH_LAST_ACTION});
  ASSERT_EQ(manager_->requestAction(SeatActionData::createWillDiscard(*seat, -1000, tile(5)), 2),
            std::optional<bool>(true));
  settle();
  EXPECT_EQ(seat->getLastActionData()->getNextUids(), (std::vector<std::int64_t>{-1001, -1002}));
  // The next player's draw waits for the pung's owner.
  auto next = seat->getPlayerCardsDataWithUid(-1001);
  auto across = seat->getPlayerCardsDataWithUid(-1002);
  ASSERT_TRUE(next->getEnableDraw());
  ASSERT_TRUE(across->getEnablePeng());
  // Drawing is this player's way of passing on the chow. Number 3 is shared by all answers to
  // discard 2, so the draw and the pung compete for the same number.
  auto draw = SeatActionData::createWillDraw(*seat, -1001, tile(7));
  EXPECT_EQ(manager_->requestAction(draw, 3), std::optional<bool>(true));
  EXPECT_EQ(events.of(EVENT_RESPONSE_ACTION).size(), 1u);
  EXPECT_EQ(events.of(EVENT_RESPONSE_ACTION)[0]["code"], Value(200));
  EXPECT_EQ(manager_->getNumber(), 2) << "nothing applied while the pung is open";
  // EXPECT_FALSE on an optional<bool> asks whether it holds a value. A refused request gives an
  // empty optional; an answer of optional(false) would fail this check.
  EXPECT_FALSE(manager_->requestAction(SeatActionData::createWillDraw(*seat, -1001, tile(7)), 3))
      << "one request per number";
  EXPECT_EQ(draw->getCards(), (std::vector<int>{7})) << "the wanted tile is in the wall";
  // This is the last open claim, so it settles the round, and the pung beats the draw that was
  // entered first.
  ASSERT_EQ(manager_->requestAction(SeatActionData::createWillPeng(*seat, -1002, across->getPeng(tile(5))), 3),
            std::optional<bool>(true));
  settle();
  EXPECT_EQ(manager_->getNumber(), 3);
  EXPECT_EQ(seat->getLastActionData()->getAction(), MjAction::kPeng);
  EXPECT_EQ(seat->getLastActionData()->getUid(), -1002);
  // One event is the discard with number 2 and the other the pung with number 3. The losing draw
  // is never published.
  ASSERT_EQ(events.of(EVENT_PUBLISH_LAST_ACTION).size(), 2u);
  // 7 is the value kPeng has in the published message; the enum itself was checked on the table
  // above.
  EXPECT_EQ(events.of(EVENT_PUBLISH_LAST_ACTION)[1]["actionData"]["action"], Value(7));
  EXPECT_TRUE(sent_.empty()) << "a device-run table sends nothing";
  EXPECT_TRUE(weakSaves_.empty()) << "an offline table is not kept";
}

TEST_F(SeatManagerQueueTest, CheckingAnAction) {
  auto seat = startOffline();
  ASSERT_TRUE(seat);
  const std::int64_t banker = seat->getBid();
  auto bankerCards = seat->getPlayerCardsDataWithUid(banker);
  const auto tileOfBanker = bankerCards->getHandCardDataArr()->front();
  struct Case {
    const char* what;
    std::optional<std::int64_t> number;
    std::int64_t uid;
    std::optional<bool> answer;
  };
  // The table stands at number 1, so 2 is the only number accepted. With no number given, the
  // check picks the next one itself.
  const Case cases[] = {{"a wrong number", 5, banker, false},
                        {"no player-cards record", std::nullopt, 4242, false},
                        {"the next number", 2, banker, true},
                        {"no number: the next one", std::nullopt, banker, true}};
  for (const Case& c : cases) {
    // Each case gets a fresh action, because a successful check writes the number into it and that
    // must not carry over to the next case.
    auto a = SeatActionData::make(MjAction::kDiscard, c.uid, {tileOfBanker.getId()});
    EXPECT_EQ(manager_->checkActionData(a, c.number), c.answer) << c.what;
    if (c.answer.value_or(false)) { EXPECT_EQ(a->getNumber(), 2) << c.what; }
  }
  // A null action is answered with false and not dereferenced.
  EXPECT_EQ(manager_->checkActionData(nullptr, 2), std::optional<bool>(false));
  // A request in flight for this number refuses a second one.
  auto first = SeatActionData::make(MjAction::kDiscard, banker, {tileOfBanker.getId()});
  // This marks number 2 as requested by the banker. The mark lives on the table's record of the
  // player, so it blocks the check until requestActionFailed clears it.
  seat->willRequestAction(first.get(), 2);
  EXPECT_EQ(manager_->checkActionData(first, 2), std::optional<bool>(false));
  seat->requestActionFailed(first.get());
  EXPECT_EQ(manager_->checkActionData(first, 2), std::optional<bool>(true));
  // Without a room nothing is decided.
  manager_->setRoomData(std::nullopt);
  // An empty optional means that no decision could be made, which differs from false, a refusal.
  // Here the table is still there and only the room is gone.
  EXPECT_EQ(manager_->checkActionData(first, 2), std::nullopt);
  EXPECT_EQ(manager_->requestAction(first, 2), std::nullopt);
  // A new manager has had neither a table nor a room set, and its answer is false, so the missing
  // table counts before the missing room.
  SeatManager bare;
  EXPECT_EQ(bare.checkActionData(first, 1), std::optional<bool>(false)) << "no table";
}

TEST_F(SeatManagerQueueTest, ADrawTakesTheWantedTileOrARandomWallTile) {
  auto seat = startOffline();
  const std::int64_t banker = seat->getBid();
  auto bankerCards = seat->getPlayerCardsDataWithUid(banker);
  ASSERT_EQ(
      manager_->requestAction(SeatActionData::createWillDiscard(*seat, banker, bankerCards->getDrawCardData()), 2),
      std::optional<bool>(true));
  settle();
  // The next player (and any claimant) answer; the drawer asks for tiles one by one.
  const auto& last = seat->getLastActionData();
  std::int64_t drawer = 0;
  for (std::int64_t uid : last->getNextUids()) {
    // Several players may be waiting to answer the discard, but only one that may draw can be used
    // for the draw checks.
    if (seat->getPlayerCardsDataWithUid(uid)->getEnableDraw()) drawer = uid;
  }
  ASSERT_NE(drawer, 0);
  // Soon after the deal there may be no tile kind that has run out. Then this stays empty, and its
  // case below becomes the same as the one without a wish.
  std::optional<int> absent;
  for (int id = 1; id <= 34 && !absent; ++id) {
    if (seat->getRemainCountWithCardId(id) == 0) absent = id;
  }
  struct Case {
    std::optional<int> wanted;
    bool keepsWanted;
  };
  std::optional<int> present;
  for (int id = 1; id <= 34 && !present; ++id) {
    if (seat->getRemainCountWithCardId(id) > 0) present = id;
  }
  const Case cases[] = {{present, true}, {absent, false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    // A missing wish is passed as tile id 0, which is outside the ids 1 to 34 walked above.
    auto draw = SeatActionData::make(MjAction::kDraw, drawer, {c.wanted.value_or(0)});
    // Checking alone neither marks the number as requested nor applies anything, so number 3 can
    // be checked again for each case.
    ASSERT_EQ(manager_->checkActionData(draw, 3), std::optional<bool>(true));
    ASSERT_TRUE(draw->getFirstCard());
    EXPECT_GT(seat->getRemainCountWithCardId(draw->getFirstCardId()), 0) << "a wall tile";
    if (c.keepsWanted) { EXPECT_EQ(draw->getFirstCardId(), *c.wanted); }
  }
  // In debug builds a forced draw of the drawer's direction wins over the wish.
  const int direction = seat->getPlayerCardsDataWithUid(drawer)->getDirection();
  // The services are set as one bundle, so the scheduler and the room lookup are supplied along
  // with the debug value.
  SeatServices s;
  s.debugValue = [&](const std::string& key) {
    return key == "debugDrawCard" + std::to_string(direction) ? Value(*present) : Value();
  };
  s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler_; };
  s.roomWithHallAndRoom = [this](std::int64_t, std::int64_t) { return std::optional<excel::RoomRow>(rooms_.back()); };
  setSeatServices(std::move(s));
  // The wish is 0, so the tile expected below can be relied on only because the debug value names
  // it.
  auto forced = SeatActionData::make(MjAction::kDraw, drawer, {0});
  ASSERT_EQ(manager_->checkActionData(forced, 3), std::optional<bool>(true));
  EXPECT_EQ(forced->getFirstCardId(), *present);
}

TEST_F(SeatManagerQueueTest, ADebugDiscardRewritesTheDiscard) {
  auto seat = startOffline();
  const std::int64_t banker = seat->getBid();
  auto cards = seat->getPlayerCardsDataWithUid(banker);
  const auto& hand = *cards->getHandCardDataArr();
  const int wanted = hand.front().getId();
  // The tile asked for must differ from the forced one, or the rewrite could not be seen. The
  // sixth tile is taken, or the seventh if the sixth is of the same kind as the first.
  const int other = hand[5].getId() == wanted ? hand[6].getId() : hand[5].getId();
  SeatServices s;
  s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler_; };
  s.roomWithHallAndRoom = [this](std::int64_t, std::int64_t) { return std::optional<excel::RoomRow>(rooms_.back()); };
  s.debugValue = [&](const std::string& key) {
    return key == "debugDiscardCard" + std::to_string(cards->getDirection()) ? Value(wanted) : Value();
  };
  setSeatServices(std::move(s));
  auto discard = SeatActionData::createWillDiscard(*seat, banker, tile(other));
  ASSERT_EQ(manager_->checkActionData(discard, 2), std::optional<bool>(true));
  EXPECT_EQ(discard->getCards(), (std::vector<int>{wanted}));
  // The action was built for the other tile, so swapping the tile is not enough: the players who
  // may claim it and the waiting-to-win flag must also be worked out again for the forced tile.
  EXPECT_EQ(discard->getNextUids(), seat->getOtherEnableShangUids(banker, MjAction::kGameStart, tile(wanted)));
  EXPECT_EQ(discard->getIsWaitWin(), std::optional<bool>(cards->getIsWaitWinForDiscard(tile(wanted))));
}

// Starts a server-run table and reads what the manager hands out for sending from sent_. Calling
// complete on a recorded request plays the server's answer, so no socket is needed.
class SeatManagerOnlineRequestsTest : public test::SeatManagerFixture {
 protected:
  // Only the user's hand is given; the other three players are bare uids. The user is the banker
  // with 14 tiles and may discard at once with number 2.
  SeatData::Ptr startOnline() {
    const auto r = test::room(kGameOnlineMode, 2);
    rooms_.push_back(r);
    sendMsg(ON_SEAT_START,
            Value::map({{"data", seatTable(roomJson(r), kOwnUid,
                                           {{kOwnUid, 0, R"("handList":[1,2,3,5,10,11,12,19,20,21,28,28,29,30])"},
                                            {1000008},
                                            {1000009},
                                            {1000010}},
                                           R"({"action":1,"number":1})", "", 555)}}));
    return manager_->getSeatData();
  }
  // Searches from the newest request backwards, since sent_ also holds the equipment requests of
  // the start and any earlier requests of the same name. Returns null if there is none.
  std::shared_ptr<RequestBase> lastSent(std::string_view name) {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)->getName() == name) return *it;
    }
    return nullptr;
  }
};

TEST_F(SeatManagerOnlineRequestsTest, AnOnlineActionIsSentAndARefusalFreesTheNumber) {
  auto seat = startOnline();
  ASSERT_TRUE(seat);
  EXPECT_FALSE(manager_->isLocalPublish());
  EXPECT_EQ(sent_.size(), 3u) << "equipment of every other player (the bag knows the own)";
  BusRecorder events({EVENT_RESPONSE_ACTION, EVENT_SEAT_ERROR, EVENT_RESPONSE_RESTORE});
  auto discard = SeatActionData::createWillDiscard(*seat, kOwnUid, tile(30));
  ASSERT_EQ(manager_->requestAction(discard, 2), std::optional<bool>(true));
  auto request = lastSent(REQUEST_SEAT_ACTION);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->getRequestModel()["cards"], Value::list({30}));
  EXPECT_EQ(request->getRequestModel()["number"], Value(2));
  // Number 2 is still waiting for the server's answer, so the second request is refused with an
  // empty optional and nothing is sent for it.
  EXPECT_FALSE(manager_->requestAction(SeatActionData::createWillDiscard(*seat, kOwnUid, tile(30)), 2));
  // The server refuses with a wrong-number code: the number is free again and a restore asked.
  request->complete(Value::map({{"code", NetCode::SEAT::SEAT_NUMBER_ERROR}}));
  ASSERT_EQ(events.of(EVENT_RESPONSE_ACTION).size(), 1u);
  EXPECT_EQ(events.of(EVENT_RESPONSE_ACTION)[0]["code"], Value(1006));
  ASSERT_EQ(events.of(EVENT_SEAT_ERROR).size(), 1u);
  EXPECT_EQ(events.of(EVENT_SEAT_ERROR)[0], json(R"({"code":1006,"data":{}})"));
  auto restore = lastSent(REQUEST_SEAT_RESTORE);
  ASSERT_TRUE(restore);
  EXPECT_EQ(restore->getRequestModel(), json("{\"uid\":1000007}"));
  EXPECT_EQ(restoreReports_, (std::vector<std::string>{"真联网|"}));
  // The same number is accepted again, which shows that the error answer cleared the mark left by
  // the first request.
  EXPECT_EQ(manager_->requestAction(SeatActionData::createWillDiscard(*seat, kOwnUid, tile(30)), 2),
            std::optional<bool>(true));
  // A sending that fails frees the number at once.
  sendWorks_ = false;
  // The request just accepted still holds number 2. It has to be released first, or the next one
  // would be refused as a second request and never reach the failing send.
  seat->requestActionFailed(discard.get());
  // optional(false) means that the request passed the check but could not be sent, unlike the
  // empty optional of a refused one.
  EXPECT_EQ(manager_->requestAction(SeatActionData::createWillDiscard(*seat, kOwnUid, tile(30)), 2),
            std::optional<bool>(false));
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(kOwnUid)->getWillActionNumber());
}

TEST_F(SeatManagerOnlineRequestsTest, ServerErrorCodesAreRepaired) {
  startOnline();
  struct Case {
    int code;
    bool restore;
    bool profile;
    bool event;
  };
  namespace S = NetCode::SEAT;
  // The columns are code, restore asked, profile asked and event posted. The three gold codes ask
  // for the user's profile and no restore, DRAW_CARD_FLOW does nothing at all, and a code without
  // a name, 4444, still posts the event.
  const Case cases[] = {{S::DRAW_CARD_FLOW, false, false, false},     {S::ALREADY_ENTER, true, false, true},
                        {S::NOT_ENTER, false, false, true},           {S::LEVAE_FAILURE, false, false, true},
                        {S::SEAT_START, true, false, true},           {S::SEAT_NOT_START, false, false, true},
                        {S::SEAT_NUMBER_ERROR, true, false, true},    {S::LACK_OF_GOLD, false, true, true},
                        {S::TREASURE_UNFINISHED, false, false, true}, {S::TOO_MUCH_GOLD, false, true, true},
                        {S::GOLD_MISMATCHING, false, true, true},     {S::ACTION_FAILURE, true, false, true},
                        {S::POP_CARD_NOT_EXIST, true, false, true},   {4444, false, false, true}};
  for (const Case& c : cases) {
    // Without clearing, the restore of an earlier case would be found again and count for this
    // one.
    sent_.clear();
    userInfoAsked_.clear();
    BusRecorder errors({EVENT_SEAT_ERROR});
    manager_->handleError(c.code);
    EXPECT_EQ(lastSent(REQUEST_SEAT_RESTORE) != nullptr, c.restore) << c.code;
    EXPECT_EQ(!userInfoAsked_.empty(), c.profile) << c.code;
    if (c.profile) { EXPECT_EQ(userInfoAsked_, (std::vector<std::int64_t>{kOwnUid})); }
    ASSERT_EQ(errors.events.size(), c.event ? 1u : 0u) << c.code;
    if (c.event) { EXPECT_EQ(errors.events[0].msg, Value::map({{"code", c.code}, {"data", Value::map()}})); }
    // Let the restore's answer come, so the next code may restore again.
    if (auto r = lastSent(REQUEST_SEAT_RESTORE)) r->complete(Value::map({{"code", 500}}));
  }
}

TEST_F(SeatManagerOnlineRequestsTest, ARestoreOnItsWayIsNotAskedTwice) {
  startOnline();
  auto first = manager_->requestRestore(kOwnUid);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->sent);
  EXPECT_TRUE(manager_->getIsRestoring());
  const auto second = manager_->requestRestore(kOwnUid);
  ASSERT_TRUE(second);
  // The second call also reports success although no request goes out for it; the count below
  // proves that only one was sent.
  EXPECT_TRUE(second->sent);
  EXPECT_EQ(second->message, "正在恢复牌局");
  // Requests are counted by name because sent_ also holds the three equipment requests from the
  // start.
  std::size_t restores = 0;
  for (const auto& r : sent_) restores += r->getName() == REQUEST_SEAT_RESTORE ? 1 : 0;
  EXPECT_EQ(restores, 1u);
  // The connection is lost before the answer: a later restore is asked again.
  BusRecorder stops({EVENT_STOP_GAMEAI, EVENT_STOP_AICHAT_MODE});
  // Closing the socket clears the restoring state, because the answer can no longer come.
  // Otherwise each later restore would be taken for a repeat.
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  EXPECT_FALSE(manager_->getIsRestoring());
  EXPECT_EQ(stops.names(),
            (std::vector<std::string>{std::string(EVENT_STOP_AICHAT_MODE), std::string(EVENT_STOP_GAMEAI)}));
  // A sending that fails leaves no restore on its way either.
  sendWorks_ = false;
  // This call gets as far as sending only because the close above ended the first restore; a
  // pending one would have been reported as sent.
  const auto failed = manager_->requestRestore(kOwnUid);
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->sent);
  EXPECT_EQ(failed->message, "网络未连接无法请求");
  EXPECT_FALSE(manager_->getIsRestoring());
}

TEST_F(SeatManagerOnlineRequestsTest, RestoreAnswers) {
  auto seat = startOnline();
  BusRecorder events({EVENT_RESPONSE_RESTORE});
  // A table at number 9 comes back: it becomes current without a deal animation.
  Value table = seat->toTable();
  table.slot("lastAction").set("number", 9);
  // Set to true on purpose: the restored table must say false, so the manager has to override what
  // the server's value says.
  table.set("needDeal", true);
  manager_->requestRestore(kOwnUid);
  // The restore was the last request made, so it is at the back of sent_.
  sent_.back()->complete(Value::map({{"code", 200}, {"seat", table}}));
  ASSERT_TRUE(manager_->getSeatData());
  EXPECT_NE(manager_->getSeatData(), seat);
  EXPECT_FALSE(manager_->getSeatData()->getNeedDeal());
  EXPECT_EQ(manager_->getNumber(), 9);
  EXPECT_EQ(loadingHidden_, 1);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].msg["code"], Value(200));
  EXPECT_EQ(events.events[0].msg["data"]["lastAction"]["number"], Value(9));
  // 200 without a table leaves no table and no data.
  manager_->requestRestore(kOwnUid);
  sent_.back()->complete(Value::map({{"code", 200}}));
  // The table at number 9 is dropped as well: a successful answer without a table means there is
  // no game to go back to, and the number falls to 0.
  EXPECT_FALSE(manager_->getSeatData());
  EXPECT_EQ(manager_->getNumber(), 0);
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_TRUE(events.events[1].msg["data"].isAbsent());
  // A table that does not validate is refused: no table.
  Value broken = table;
  // The hand holds tile id 99, while tile ids run from 1 to 34, so no table can be built from this
  // value although the answer's code is 200.
  broken.set("playerCards", Value::list({json(R"({"uid":1000007,"handList":[99]})")}));
  manager_->requestRestore(kOwnUid);
  sent_.back()->complete(Value::map({{"code", 200}, {"seat", broken}}));
  EXPECT_FALSE(manager_->getSeatData());
  EXPECT_TRUE(events.events[2].msg["data"].isAbsent());
}

TEST_F(SeatManagerOnlineRequestsTest, SeatRequestsGoOutAsGivenAndAnswersArePosted) {
  startOnline();
  BusRecorder events({EVENT_RESPONSE_HOST, EVENT_RESPONSE_NOHOST, EVENT_RESPONSE_LACK, EVENT_RESPONSE_CONFIRM_LOSE});
  struct Case {
    // The request is a callable, so it is made inside the loop and not when the array is built.
    // Only then is sent_.back() the request of the case at hand.
    std::function<SeatManager::SendResult()> request;
    std::string_view name;
    Value data;
    std::string_view answer;
  };
  // The last case passes no uid, and the request goes out with the user's own, 1000007.
  const Case cases[] = {
      {[this] { return manager_->requestHost(1000008); }, REQUEST_SEAT_HOST, json(R"({"uid":1000008})"),
       EVENT_RESPONSE_HOST},
      {[this] { return manager_->requestNohost(1000008); }, REQUEST_SEAT_NOHOST, json(R"({"uid":1000008})"),
       EVENT_RESPONSE_NOHOST},
      {[this] { return manager_->requestLack(1000009, 2); }, REQUEST_SEAT_LACK, json(R"({"uid":1000009,"lack":2})"),
       EVENT_RESPONSE_LACK},
      {[this] { return manager_->requestConfirmLose(std::nullopt, true, 300); }, REQUEST_SEAT_CONFIRM_LOSE,
       json(R"({"uid":1000007,"lose":true,"gold":300})"), EVENT_RESPONSE_CONFIRM_LOSE},
  };
  for (const Case& c : cases) {
    const auto r = c.request();
    EXPECT_TRUE(r.sent) << c.name;
    ASSERT_EQ(sent_.back()->getName(), c.name);
    EXPECT_EQ(sent_.back()->getRequestModel(), c.data) << c.name;
    sent_.back()->complete(Value::map({{"code", 200}}));
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.back().name, c.answer);
    EXPECT_EQ(events.events.back().msg["code"], Value(200));
  }
  // Uid 0 and no uid are both refused before anything is sent.
  EXPECT_EQ(manager_->requestEquipInfo(0).message, "未知UID");
  EXPECT_FALSE(manager_->requestEquipInfo(std::nullopt).sent);
  EXPECT_EQ(manager_->getGiveUpRechargeGoodsId(20406), 209);
  // An id that is not known gives 0.
  EXPECT_EQ(manager_->getGiveUpRechargeGoodsId(99999), 0);
}

TEST_F(SeatManagerOnlineRequestsTest, EquipmentOfThePlayersIsAskedAndKeptOnTheirRecords) {
  auto seat = startOnline();
  ASSERT_EQ(sent_.size(), 3u) << "the own equipment comes from the bag";
  BusRecorder events({"responseEquipInfo"});
  for (const auto& r : sent_) {
    EXPECT_EQ(r->getName(), REQUEST_BAG_EQUIP_INFO);
    r->complete(Value::map({{"code", 200}, {"equips", Value::list({json(R"({"id":7,"pos":1})")})}}));
  }
  ASSERT_EQ(events.events.size(), 3u);
  // The answer carries only a code and the list, so the uid in the event comes from the request it
  // belongs to.
  EXPECT_EQ(events.events[0].msg["uid"], Value(1000008));
  EXPECT_EQ(events.events[0].msg["code"], Value(200));
  EXPECT_EQ(events.events[0].msg["data"], Value::list({json(R"({"id":7,"pos":1})")}));
  // The list is kept on the player's record in the current table, not only posted.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(1000009)->getEquipDataArr());
  // The same table restored asks no more.
  sent_.clear();
  // Equipment lists do not survive the trip through toTable, so the three other players' records
  // in the rebuilt table are empty and each is asked for again.
  manager_->startRestoreSeatData(SeatData::create(seat->toTable()));
  std::size_t equipAsks = 0;
  for (const auto& r : sent_) equipAsks += r->getName() == REQUEST_BAG_EQUIP_INFO ? 1 : 0;
  EXPECT_EQ(equipAsks, 3u) << "a rebuilt table has no lists yet";
}

TEST_F(SeatManagerQueueTest, LocalSeatRequestsArePostedAsPushes) {
  auto seat = startOffline();
  BusRecorder events({EVENT_PUBLISH_HOST, EVENT_PUBLISH_NOHOST, EVENT_PUBLISH_LACK, EVENT_PUBLISH_CONFIRM_LOSE});
  EXPECT_TRUE(manager_->requestHost(-1001).sent);
  // A device-run table has no answer to wait for: the flag has changed by the time the call
  // returns.
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1001)->getHost());
  EXPECT_TRUE(manager_->requestNohost(-1001).sent);
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1001)->getHost());
  EXPECT_TRUE(manager_->requestLack(-1002, 3).sent);
  EXPECT_TRUE(manager_->requestConfirmLose(std::nullopt, false, 10).sent);
  EXPECT_EQ(events.names(),
            (std::vector<std::string>{std::string(EVENT_PUBLISH_HOST), std::string(EVENT_PUBLISH_NOHOST),
                                      std::string(EVENT_PUBLISH_LACK), std::string(EVENT_PUBLISH_CONFIRM_LOSE)}));
  EXPECT_EQ(events.events[2].msg, json(R"({"uid":-1002,"lack":3})"));
  // With no uid given, the user's offline uid -1000 is filled in. The gold amount of 10 is left
  // out of the push, whereas the request to a server carries it.
  EXPECT_EQ(events.events[3].msg, json(R"({"uid":-1000,"lose":false})"));
  EXPECT_FALSE(manager_->requestRestore(-1000)) << "a device-run table is never restored from the server";
  EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace mj
