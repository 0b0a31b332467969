// The table the loopback service runs for several real players: its deal, the numbering and
// the senders it takes, the settling of claims on a tile, the draws from its wall and the
// settlement of a win and of a draw game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/configs/CardIdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "fakes/LoopbackTable.h"

namespace mj::fakes {
namespace {

// The four uids also fix the seat order used throughout: A, B, first robot, second robot. The turn
// passes in that order and wraps, and playerCards is indexed by it, so index 2 is the first robot.
constexpr std::int64_t kA = 2000001;  // the banker
constexpr std::int64_t kB = 2000002;
constexpr std::int64_t kRobot1 = 101;
constexpr std::int64_t kRobot2 = 102;

// Seats two humans and two robots, with the banker first. The deal follows from gameId, so two
// calls with the same id give equal hands and tests can compare or replay them. The first robot's
// 500 gold is kept below one 800 payment on purpose of the win test; raising it would remove the
// capped case there.
LoopbackTable fourSeats(std::int64_t gameId = 7, std::int64_t base = 100) {
  return LoopbackTable(gameId, LoopbackTable::Room{202, 20201, 2, base, 20},
                       {{kA, false, "甲", 0, 5000, 1},
                        {kB, false, "乙", 1, 5000, 1},
                        {kRobot1, true, "清风徐来", 0, 500, 1},
                        {kRobot2, true, "一筒到底", 1, 500000, 1}});
}

// Builds the wire form of a move. The uid here is the player who moves; who sends it is given
// apart, as the first argument of request(), and the two differ when a human's client moves a
// robot.
Value action(std::int64_t uid, MjAction code, int number, Value cards = Value::list(), Value nextUids = Value()) {
  Value a = Value::map({{"uid", uid}, {"action", toInt(code)}, {"number", number}, {"cards", std::move(cards)}});
  // An absent nextUids leaves the key out altogether, which is not the same as sending an empty
  // list.
  if (!nextUids.isAbsent()) a.set("nextUids", std::move(nextUids));
  return a;
}

TEST(LoopbackTable, DealsThirteenToEachAndFourteenToTheBankerTheSameForTheSameGame) {
  const LoopbackTable t = fourSeats();
  EXPECT_EQ(t.handOf(kA).size(), 14u);
  for (std::int64_t uid : {kB, kRobot1, kRobot2}) EXPECT_EQ(t.handOf(uid).size(), 13u);
  // 53 tiles are dealt, 14 + 3 × 13, out of 34 kinds × 4 = 136, so 83 stay in the wall.
  EXPECT_EQ(t.wallCount(), 136 - 53);
  std::map<int, int> copies;
  for (std::int64_t uid : {kA, kB, kRobot1, kRobot2}) {
    for (int tile : t.handOf(uid)) ++copies[tile];
  }
  for (const auto& [tile, n] : copies) {
    EXPECT_GE(tile, 1);
    EXPECT_LE(tile, 34);
    EXPECT_LE(n, 4);
  }
  const Value table = t.table();
  EXPECT_EQ(table["bid"].asInt(), kA);
  EXPECT_EQ(table["lastAction"]["action"].asInt(), toInt(MjAction::kGameStart));
  // The banker already holds his fourteenth tile, so he is the one expected to move first, with a
  // discard and no draw before it.
  EXPECT_EQ(table["lastAction"]["nextUids"][0].asInt(), kA);
  EXPECT_EQ(table["playerCards"][0]["draw"].asInt(), table["lastAction"]["cards"][0].asInt());
  EXPECT_TRUE(table["needDeal"].asBool());
  // The same game id must give the same hand and another id a different one; the tests that build
  // a second table rely on the first half.
  EXPECT_EQ(fourSeats(7).handOf(kB), t.handOf(kB));
  EXPECT_NE(fourSeats(8).handOf(kB), t.handOf(kB));
  EXPECT_EQ(t.humans(), (std::vector<std::int64_t>{kA, kB}));
}

TEST(LoopbackTable, TheTwoPlayerTableDealsOnlyTheTwoPlayerGamesTiles) {
  // Game type 1 plays characters and honours: a client refuses a table holding any other tile.
  const LoopbackTable t(7, LoopbackTable::Room{201, 20101, 1, 100, 20},
                        {{kA, false, "甲", 0, 5000, 1}, {kB, false, "乙", 1, 5000, 1}});
  EXPECT_EQ(t.handOf(kA).size(), 14u);
  EXPECT_EQ(t.handOf(kB).size(), 13u);
  // Nine kinds of characters and seven of honours make 16 × 4 = 64 tiles; 14 + 13 = 27 are dealt
  // and 37 are left.
  EXPECT_EQ(t.wallCount(), 64 - 27);
  const std::set<int> played(ErRenCardIdConfig.begin(), ErRenCardIdConfig.end());
  std::map<int, int> copies;
  for (std::int64_t uid : {kA, kB}) {
    for (int tile : t.handOf(uid)) {
      EXPECT_TRUE(played.count(tile)) << tile;
      ++copies[tile];
    }
  }
  for (const auto& [tile, n] : copies) EXPECT_LE(n, 4) << tile;
  // Every draw comes from the same wall: drawing it empty gives only those tiles too.
  LoopbackTable drawn = t;
  // The deal itself holds number 1, so the first discard goes out as 2 through the pre-increment.
  // A discard and a draw use two numbers a round, and both must be accepted or the count here runs
  // apart from the table's.
  int number = 1;
  std::int64_t turn = kA;
  // Each round takes one tile from the wall. The loop stops as the wall reaches zero, so the draw
  // from an empty wall is not asked for here.
  while (drawn.wallCount() > 0 && !drawn.ended()) {
    const int tile = drawn.handOf(turn).back();
    const std::int64_t next = turn == kA ? kB : kA;
    ASSERT_EQ(
        drawn.request(turn, action(turn, MjAction::kDiscard, ++number, Value::list({tile}), Value::list({next}))).code,
        200);
    const auto outcome = drawn.request(next, action(next, MjAction::kDraw, ++number, Value::list({0})));
    ASSERT_EQ(outcome.code, 200);
    for (const Value& applied : outcome.applied) {
      for (const Value& card : applied["cards"].items())
        EXPECT_TRUE(played.count(card.asInt32()) || card.asInt32() == 0);
    }
    turn = next;
  }
}

TEST(LoopbackTable, TakesTheNextNumberFromAPlayerExpectedAndRobotsFromAnyHuman) {
  LoopbackTable t = fourSeats();
  const int tile = t.handOf(kA).front();
  const Value discard = action(kA, MjAction::kDiscard, 2, Value::list({tile}), Value::list({kB}));
  struct Case {
    const char* what;
    std::int64_t from;
    Value request;
    int code;
  };
  // The cases run one after another on the same table, and the valid discard below still goes
  // through as number 2. A refused request must therefore change nothing: no number used, no tile
  // moved. Code 1006 answers a wrong number, 1011 a sender or player who may not make the move.
  const Case refused[] = {
      {"a number already used", kA, action(kA, MjAction::kDiscard, 1, Value::list({tile})), 1006},
      {"a number ahead", kA, action(kA, MjAction::kDiscard, 3, Value::list({tile})), 1006},
      {"a player not expected", kB, action(kB, MjAction::kDiscard, 2, Value::list({t.handOf(kB).front()})), 1011},
      {"another human's move", kB, discard, 1011},
      {"a sender not at the table", 2000009, discard, 1011},
  };
  for (const Case& k : refused) {
    const auto out = t.request(k.from, k.request);
    EXPECT_EQ(out.code, k.code) << k.what;
    EXPECT_TRUE(out.applied.empty()) << k.what;
  }
  const auto out = t.request(kA, discard);
  EXPECT_EQ(out.code, 200);
  ASSERT_EQ(out.applied.size(), 1u);
  EXPECT_EQ(out.applied[0]["number"].asInt(), 2);
  EXPECT_EQ(t.handOf(kA).size(), 13u);
  // B draws: the tile he names, which the wall holds.
  int wanted = 0;
  // Looks for the lowest kind with a copy still in the wall: fewer than four in the hands means at
  // least one is left there. The kind just discarded is skipped, because its copy on the table is
  // in no hand and the count would come out one short.
  for (int kind = 1; kind <= 34 && wanted == 0; ++kind) {
    int held = 0;
    for (std::int64_t uid : {kA, kB, kRobot1, kRobot2}) {
      const auto hand = t.handOf(uid);
      held += static_cast<int>(std::count(hand.begin(), hand.end(), kind));
    }
    if (kind != tile && held < 4) wanted = kind;
  }
  const auto drawn = t.request(kB, action(kB, MjAction::kDraw, 3, Value::list({wanted}), Value::list({kB})));
  ASSERT_EQ(drawn.applied.size(), 1u);
  EXPECT_EQ(drawn.applied[0]["cards"][0].asInt(), wanted);
  // Only the draw touches the wall: 53 dealt and 1 drawn leave 82.
  EXPECT_EQ(t.wallCount(), 136 - 54);
  EXPECT_EQ(t.handOf(kB).size(), 14u);
  // A robot's move may come from either human's client.
  const int next = t.handOf(kB).front();
  ASSERT_EQ(t.request(kB, action(kB, MjAction::kDiscard, 4, Value::list({next}), Value::list({kRobot1}))).code, 200);
  // B's client sent the discard before this, yet A's client may send the robot's answer to it.
  EXPECT_EQ(t.request(kA, action(kRobot1, MjAction::kDraw, 5, Value::list({0}), Value::list({kRobot1}))).code, 200);
  EXPECT_EQ(t.lastNumber(), 5);
}

TEST(LoopbackTable, ClaimsOnADiscardWaitForEveryCandidateAndTheHighestCodeWins) {
  LoopbackTable t = fourSeats();
  const int tile = t.handOf(kA).front();
  // After A's discard B may draw or chow, the first robot may pung.
  ASSERT_EQ(t.request(kA, action(kA, MjAction::kDiscard, 2, Value::list({tile}), Value::list({kB, kRobot1}))).code,
            200);
  // Both answers to the discard carry number 3, since a claim that waits uses up no number. The
  // weaker claim is sent first, so the result shows that the code decides and not the order of
  // arrival.
  Value draw = action(kB, MjAction::kDraw, 3, Value::list({0}), Value::list({kB}));
  draw.set("competeUids", Value::list({kRobot1}));
  auto first = t.request(kB, draw);
  EXPECT_EQ(first.code, 200);
  EXPECT_TRUE(first.applied.empty()) << "the robot has not answered";
  Value pung = action(kRobot1, MjAction::kPeng, 3, Value::list({tile, tile, tile}), Value::list({kRobot1}));
  auto second = t.request(kA, pung);
  ASSERT_EQ(second.applied.size(), 1u);
  EXPECT_EQ(second.applied[0]["action"].asInt(), toInt(MjAction::kPeng));
  EXPECT_EQ(second.applied[0]["uid"].asInt(), kRobot1);
  // competeUids serves only the settling of claims and must not reach the clients in the applied
  // move.
  EXPECT_FALSE(second.applied[0].has("competeUids"));
  EXPECT_EQ(t.table()["playerCards"][2]["pairList"].size(), 1u);
  EXPECT_TRUE(t.table()["playerCards"][0]["outList"].empty()) << "the claimed tile left A's discards";

  // Everybody who may answer passes: the next player draws.
  LoopbackTable u = fourSeats();
  const int t2 = u.handOf(kA).front();
  ASSERT_EQ(u.request(kA, action(kA, MjAction::kDiscard, 2, Value::list({t2}), Value::list({kRobot1, kRobot2}))).code,
            200);
  EXPECT_TRUE(u.request(kA, action(kRobot1, MjAction::kPass, 3)).applied.empty());
  // The last pass settles the round. The table then makes the draw itself, with a real tile, for
  // B, who sits after the discarder although he was not among those asked.
  const auto passed = u.request(kB, action(kRobot2, MjAction::kPass, 3));
  ASSERT_EQ(passed.applied.size(), 1u);
  EXPECT_EQ(passed.applied[0]["action"].asInt(), toInt(MjAction::kDraw));
  EXPECT_EQ(passed.applied[0]["uid"].asInt(), kB);
  EXPECT_GT(passed.applied[0]["cards"][0].asInt(), 0);
}

// The day task of kongs counts each kong once: a pung that grows into a kong is one kong.
TEST(LoopbackTable, CountsEachPlayersKongsOnceAMeld) {
  LoopbackTable t = fourSeats();
  const int tile = t.handOf(kA).front();
  ASSERT_EQ(t.request(kA, action(kA, MjAction::kDiscard, 2, Value::list({tile}), Value::list({kRobot1}))).code, 200);
  ASSERT_EQ(
      t.request(kA, action(kRobot1, MjAction::kPeng, 3, Value::list({tile, tile, tile}), Value::list({kRobot1}))).code,
      200);
  EXPECT_EQ(t.kongsOf(kRobot1), 0) << "a pung is no kong";
  // Adding the fourth tile names just that one tile. The count goes from 0 to 1 here, as the
  // existing meld changes its kind and no second one is added.
  ASSERT_EQ(t.request(kA, action(kRobot1, MjAction::kMingGang, 4, Value::list({tile}), Value::list({kRobot1}))).code,
            200);
  EXPECT_EQ(t.kongsOf(kRobot1), 1) << "the pung grown into a kong";
  const std::vector<int> hand = t.handOf(kRobot1);
  // Guards the indexing below, which reads hand[0] to hand[3].
  ASSERT_GE(hand.size(), 4u);
  const Value four = Value::list({hand[0], hand[1], hand[2], hand[3]});
  ASSERT_EQ(t.request(kA, action(kRobot1, MjAction::kAnGang, 5, four, Value::list({kRobot1}))).code, 200);
  EXPECT_EQ(t.kongsOf(kRobot1), 2) << "and a concealed one";
  EXPECT_EQ(t.kongsOf(kA), 0);
  EXPECT_EQ(t.kongsOf(999), 0) << "nobody at the table";
}

TEST(LoopbackTable, AWinEndsTheHandAndEachWinnerIsPaidNoMoreThanThePayerHolds) {
  struct Case {
    const char* what;
    MjAction code;
    std::int64_t from;  // 0: self-drawn
    // The changes of a case add up to zero. Self-drawn, the winner gets 800 + 500 + 800 = 2100,
    // what the payers really gave, and not 3 × 800. On a discard only the discarder pays.
    std::map<std::int64_t, std::int64_t> delta;
  };
  // 8 points at base 100: 800 from each payer; the first robot holds only 500.
  const Case cases[] = {
      {"self-drawn", MjAction::kDrawWin, 0, {{kA, 2100}, {kB, -800}, {kRobot1, -500}, {kRobot2, -800}}},
      {"on B's discard", MjAction::kChowWin, kB, {{kA, 800}, {kB, -800}, {kRobot1, 0}, {kRobot2, 0}}},
  };
  // A win ends its table, so each case needs a new one.
  for (const Case& k : cases) {
    LoopbackTable t = fourSeats();
    Value win = action(kA, k.code, 2, Value::list({t.handOf(kA).back()}), Value::list());
    win.set("fromUid", k.from);
    win.set("hu", Value::map({{"action", toInt(k.code)},
                              {"uid", kA},
                              {"fromUid", k.from},
                              {"points", Value::list({1})},
                              {"allPoint", 8}}));
    const auto out = t.request(kA, win);
    ASSERT_EQ(out.applied.size(), 1u) << k.what;
    ASSERT_TRUE(out.settle) << k.what;
    EXPECT_TRUE(t.ended());
    for (const Value& row : (*out.settle)["settles"].items()) {
      // at() throws for a uid the case does not list, so a settlement row for a stranger fails the
      // test too.
      EXPECT_EQ(row["deltaGold"].asInt(), k.delta.at(row["uid"].asInt())) << k.what << " " << row["uid"].asInt();
    }
    // Number 3 would be the right next one, so 1005 can come only from the hand being over and not
    // from the numbering.
    EXPECT_EQ(t.request(kA, action(kA, MjAction::kDiscard, 3, Value::list({1}))).code, 1005) << "the hand is over";
  }
}

TEST(LoopbackTable, AnEmptyWallMakesTheDrawEmptyAndTheHandADrawGame) {
  LoopbackTable t = fourSeats();
  // Play discards and draws until the wall runs out.
  std::int64_t turn = kA;
  const std::vector<std::int64_t> order{kA, kB, kRobot1, kRobot2};
  std::optional<LoopbackTable::Outcome> last;
  // The wall of 83 lasts 83 rounds and the 84th draw finds it empty, so 400 is only a stop against
  // a table that does not end.
  for (int guard = 0; guard < 400 && !t.ended(); ++guard) {
    const std::size_t i = static_cast<std::size_t>(std::find(order.begin(), order.end(), turn) - order.begin());
    const std::int64_t next = order[(i + 1) % order.size()];
    const int tile = t.handOf(turn).back();
    // A sends every discard here, B's included, which must come back as 1011. That refusal leaves
    // lastNumber() as it was, so B can send the same move again below with the same number.
    ASSERT_EQ(
        t.request(kA, action(turn, MjAction::kDiscard, t.lastNumber() + 1, Value::list({tile}), Value::list({next})))
            .code,
        turn == kB ? 1011 : 200)
        << "B's moves come from B";
    if (turn == kB) {
      ASSERT_EQ(
          t.request(kB, action(turn, MjAction::kDiscard, t.lastNumber() + 1, Value::list({tile}), Value::list({next})))
              .code,
          200);
    }
    // The draw belongs to the next player, so its sender is chosen by next and not by turn: B
    // draws for himself, A sends for himself and the robots.
    const std::int64_t from = next == kB ? kB : kA;
    last = t.request(from, action(next, MjAction::kDraw, t.lastNumber() + 1, Value::list({0}), Value::list({next})));
    ASSERT_EQ(last->code, 200);
    turn = next;
  }
  ASSERT_TRUE(t.ended());
  // last is tested before it is read, as it stays empty if the loop never runs. flow marks the
  // draw game.
  ASSERT_TRUE(last && last->flow);
  EXPECT_TRUE(last->applied.back()["cards"].empty());
  ASSERT_TRUE(last->settle);
  // A draw game is still settled, with a row of zero change for the players it lists.
  for (const Value& row : (*last->settle)["settles"].items()) EXPECT_EQ(row["deltaGold"].asInt(), 0);
  EXPECT_EQ(t.wallCount(), 0);
}

}  // namespace
}  // namespace mj::fakes
