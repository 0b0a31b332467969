// The computer players' questions of one player's tiles: per-tile tests, the special-hand marks
// with their thresholds, the prepared-hand bookkeeping and whether a step needs a decision.

#include <gtest/gtest.h>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj::seat_robot_queries_test {
namespace {

using test::json;
using test::tile;

// The fields are raw JSON members placed after the uid and the robot flag, and the comma is added
// only when there are some, so an empty string still gives valid JSON. A refused record is
// reported here, but the null pointer is still returned to the caller.
SeatPlayerCardsData::Ptr player(const std::string& fields) {
  auto p =
      SeatPlayerCardsData::create(json("{\"uid\":-1001,\"isRobot\":true" + (fields.empty() ? "" : "," + fields) + "}"));
  EXPECT_TRUE(p) << fields;
  return p;
}

// A record whose options a test sets directly.
class OptionsPlayer : public SeatPlayerCardsData {
 public:
  struct Flags {
    bool discard = false, chow = false, peng = false, gang = false, ting = false, dbl = false, win = false;
    bool didWin = false;
  };
  // The options are overwritten directly, without the rules that would normally derive them.
  // didWin works one way: true records a win on tile 7, while false leaves earlier wins in place.
  void set(const Flags& f) {
    enableDiscard_ = f.discard;
    enableChow_ = f.chow;
    enablePeng_ = f.peng;
    enableGang_ = f.gang;
    enableTing_ = f.ting;
    enableDouble_ = f.dbl;
    enableWin_ = f.win;
    if (f.didWin) setDidWinCardDataArr(CardList{*CardData::create(7)});
  }
};

// Built through construct rather than player(), because the test needs the derived type to reach
// set().
std::shared_ptr<OptionsPlayer> optionsPlayer(const std::string& fields) {
  auto p = std::make_shared<OptionsPlayer>();
  EXPECT_TRUE(p->construct(json("{\"uid\":-1000" + (fields.empty() ? "" : "," + fields) + "}")));
  return p;
}

TEST(SeatRobotQueries, PerTileTests) {
  // Hand: 1 2 2 3 3 3 9 of characters, the 2 of bamboo, the 8 and 9 of dots, the east, red.
  auto p = player(R"("handList":[1,2,2,3,3,3,9,11,26,27,28,32,32],"pairList":[{"action":7,"cards":[5]}])");
  // The expected answers for one offered tile. In these rows anGang needs three copies in hand, ke
  // two and pair exactly one; shunzi needs two tiles that complete a run, while kang is satisfied
  // by a single tile of the suit one or two steps away.
  struct Case {
    int id;
    bool anGang, ke, shunzi, pair, kang, mingGang;
    int sameType;
  };
  // The sameType column counts hand tiles of the offered tile's suit: seven characters, one
  // bamboo, two dots and three honours make the 13. The exposed pung of 5 is not included, and it
  // is also what makes 5 the one added kong.
  const Case cases[] = {
      {3, true, false, true, false, true, false, 7},    // three 3s in hand: a kong; 1-2 beside it
      {2, false, true, true, false, true, false, 7},    // two 2s: a pung; 1 and 3 around it
      {1, false, false, true, true, true, false, 7},    // one 1: a pair; 2-3 above it
      {4, false, false, true, false, true, false, 7},   // 2-3 below it
      {5, false, false, false, false, true, true, 7},   // an exposed pung of 5: an added kong
      {7, false, false, false, false, true, false, 7},  // the 9 two above
      {8, false, false, false, false, true, false, 7},  // the 9 one above
      {10, false, false, false, false, true, false,
       1},  // 1 of bamboo: the 2 of bamboo beside it, not the 9 of characters
      {19, false, false, false, false, false, false, 2},  // 1 of dots: its neighbours are absent
      {25, false, false, true, false, true, false, 2},    // 7 of dots: 8-9 above it
      {29, false, false, false, false, false, false, 3},  // honours make no chows
      {32, false, true, false, false, false, false, 3},
  };
  for (const Case& c : cases) {
    const auto t = tile(c.id);
    EXPECT_EQ(p->ai_canAnGang(t), c.anGang) << c.id;
    EXPECT_EQ(p->ai_canBeKe(t), c.ke) << c.id;
    EXPECT_EQ(p->ai_canBeShunzi(t), c.shunzi) << c.id;
    EXPECT_EQ(p->ai_canBePair(t), c.pair) << c.id;
    EXPECT_EQ(p->ai_canBeKang(t), c.kang) << c.id;
    EXPECT_EQ(p->ai_canMingGang(t), c.mingGang) << c.id;
    EXPECT_EQ(p->ai_sameTypeCount(t), c.sameType) << c.id;
    EXPECT_FALSE(p->ai_canTing(t));
    EXPECT_FALSE(p->ai_isLack(t));
  }
  // With no tile offered, the queries answer no or 0 instead of failing.
  EXPECT_FALSE(p->ai_canAnGang(std::nullopt));
  EXPECT_EQ(p->ai_sameTypeCount(std::nullopt), 0);
  // The 9 of dots with only the east beside it in id order makes no partial chow.
  EXPECT_FALSE(player(R"("handList":[28,29])")->ai_canBeKang(tile(27)));
  // 9 and 10 are neighbouring ids in different suits, so a plain distance test would be wrong
  // here.
  EXPECT_FALSE(player(R"("handList":[9])")->ai_canBeKang(tile(10)));
  // Four in hand is not a concealed kong to make with another tile.
  EXPECT_FALSE(player(R"("handList":[4,4,4,4])")->ai_canAnGang(tile(4)));
}

// Declaring ting locks the hand, and the meld questions then answer no whatever the tiles are.
// With three 1s and three 9s, the same hand unlocked could make concealed kongs of 1 and 9.
TEST(SeatRobotQueries, ALockedHandAnswersNo) {
  auto locked = player(R"("handList":[1,1,1,2,3,4,5,6,7,8,9,9,9],"ting":true)");
  // If the hand were not locked, the answers below would test something else, so the test stops
  // here.
  ASSERT_TRUE(locked->getOnlyEnableDiscardDrawCard());
  for (int id : {1, 2, 3, 9}) {
    EXPECT_FALSE(locked->ai_canAnGang(tile(id)));
    EXPECT_FALSE(locked->ai_canBeKe(tile(id)));
    EXPECT_FALSE(locked->ai_canBeShunzi(tile(id)));
    EXPECT_FALSE(locked->ai_canBePair(tile(id)));
    EXPECT_FALSE(locked->ai_canBeKang(tile(id)));
    EXPECT_EQ(locked->ai_sameTypeCount(tile(id)), 0);
  }
  // The waiting tiles still answer.
  EXPECT_TRUE(locked->ai_canWin(tile(1)));
  EXPECT_FALSE(locked->ai_canWin(tile(28)));
}

// The three measures come from the same tiles but follow different rules: the one-suit count
// includes melds of the suit, the pair count needs a full hand, and the pung figure says how many
// tiles are still missing.
TEST(SeatRobotQueries, CountsTowardsTheSpecialHands) {
  struct Case {
    const char* what;
    std::string fields;
    int count, type, pairs, pungMissing;
  };
  // The missing-tile figures fit a start of 9, two for each of four pungs and one for the pair,
  // less 2 for a pung and 1 for a pair. Two exposed pungs leave 9 - 4 = 5, five pairs leave 4, and
  // 5555 666 77 leaves 9 - 2 - 2 - 1 = 4. A chow makes the hand impossible, marked by 100.
  const Case cases[] = {
      {"mixed melds stop the one-suit count",
       R"("handList":[1,2,3,4],"pairList":[{"action":7,"cards":[5]},{"action":7,"cards":[22]}])", 0, 0, 0, 5},
      {"melds of one suit count three each",
       R"("handList":[1,2,3,10],"pairList":[{"action":6,"cards":[2,3,4]},{"action":9,"cards":[7]}])", 9, 1, 0, 100},
      {"pairs of five ids", R"("handList":[1,1,2,2,3,3,10,10,19,19,28,29,30])", 6, 1, 5, 4},
      {"a four counts as two pairs", R"("handList":[5,5,5,5,6,6,6,7,7,20,21,22,23])", 9, 1, 4, 4},
      {"fewer than 13 tiles make no pairs", R"("handList":[1,1,2,2,3,3,4,4,5,5])", 10, 1, 0, 4},
      {"equal counts take the lower type", R"("handList":[10,11,12,19,20,21])", 3, 2, 0, 9},
      {"no tiles", "", 0, 0, 0, 9},
  };
  for (const Case& c : cases) {
    auto p = player(c.fields);
    // Type 1 is characters and type 2 bamboo here; type 0 goes with a count of 0. In the second
    // case the chow and the kong add three each to the three characters in hand, which gives 9,
    // and the 10 is left out.
    const auto mark = p->ai_qingyiseCountAndType();
    EXPECT_EQ(mark.count, c.count) << c.what;
    EXPECT_EQ(mark.type, c.type) << c.what;
    EXPECT_EQ(p->ai_duiziCount(), c.pairs) << c.what;
    EXPECT_EQ(p->ai_pengpenghuNeedCount(), c.pungMissing) << c.what;
  }
}

// The model hand loses the tiles of declared melds first, and what remains is compared with the
// real hand. That leaves one 2 and two 3s to be drawn.
TEST(SeatRobotQueries, APreparedHandsRemainderNeedsAndHeldBackTiles) {
  // Prepared: 1 1 1 2 2 2 3 3 3 4 4 4 5 (+ held back 5, 5); the pung of 1 is declared, the hand
  // holds 2 2 3 4 4 4 and 5 of the rest.
  auto p = player(R"("handList":[2,2,3,4,4,4,5,28,29,30],"pairList":[{"action":7,"cards":[1]}],
                      "dealCards":[1,1,1,2,2,2,3,3,3,4,4,4,5],"dealWinCards":[5,5])");
  EXPECT_TRUE(p->ai_isDealCardPlayer());
  EXPECT_EQ(test::ids(p->ai_getRemainDealHandCardDataArr()), (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 4, 5}));
  EXPECT_EQ(p->ai_getNeedNeedBestDrawCardIdList(), (std::vector<int>{2, 3, 3}));
  // The held-back count of an id is the copies the hand still needs plus the copies kept as
  // winning tiles: 2 has 1 + 0, 3 has 2 + 0 and 5 has 0 + 2.
  const auto held = p->ai_disabelDrawCardCountMap();
  EXPECT_EQ(held[2], 1);
  EXPECT_EQ(held[3], 2);
  EXPECT_EQ(held[4], 0);
  EXPECT_EQ(held[5], 2) << "the hand covers the model's 5; both held-back 5s stay";
  EXPECT_EQ(held[1], 0);
  // A human with prepared tiles is not steered.
  auto human = SeatPlayerCardsData::create(json(R"({"uid":1000001,"isRobot":false,"dealCards":[1,1]})"));
  EXPECT_FALSE(human->ai_isDealCardPlayer());
  EXPECT_FALSE(player("")->ai_isDealCardPlayer());
  EXPECT_TRUE(player("")->ai_getRemainDealHandCardDataArr().empty());
}

// A step is immediate when there is nothing to choose: the player is hosted, his discard is locked
// to the drawn tile, or no option is open. A win needs a decision the first time but not after an
// earlier win.
TEST(SeatRobotQueries, WhetherTheNextStepNeedsADecision) {
  using F = OptionsPlayer::Flags;
  struct Case {
    const char* what;
    std::string fields;
    F flags;
    bool immediate;
  };
  const Case cases[] = {
      {"a hosted player with a chow", R"("host":true)", F{.chow = true}, true},
      {"a free discard", "", F{.discard = true}, false},
      {"a locked discard", R"("ting":true,"handList":[1,2,3,4])", F{.discard = true}, true},
      {"a pung to decide", "", F{.peng = true}, false},
      {"a double to decide", "", F{.dbl = true}, false},
      {"a first win", "", F{.win = true}, false},
      {"a later win that may not change the hand", "", F{.win = true, .didWin = true}, true},
      {"nothing to do", "", F{}, true},
  };
  for (const Case& c : cases) {
    auto p = optionsPlayer(c.fields);
    // The flags are set after construction so that they replace whatever options the record worked
    // out for itself.
    p->set(c.flags);
    EXPECT_EQ(p->ai_isImmediateAction(), c.immediate) << c.what;
  }
}

class SeatRobotMarksTest : public test::SeatServicesFixture {
 protected:
  // The threshold callbacks read the members at the time of the call, so a test can change a
  // threshold in the middle. The one-suit callback also logs its arguments, which lets the test
  // tell a fresh computation from a kept mark.
  void extend(SeatServices& s) override {
    s.qysCount = [this](int remain, std::int64_t hall, bool honours) -> std::optional<int> {
      asked.push_back({remain, hall, honours ? 1 : 0});
      return qys;
    };
    s.qdzCount = [this](int, std::int64_t) { return qdz; };
    s.pphCount = [this](int, std::int64_t) { return pph; };
  }
  std::vector<std::array<std::int64_t, 3>> asked;
  // Empty by default, which stands for a service that has no threshold to give.
  std::optional<int> qys, qdz, pph;
};

TEST_F(SeatRobotMarksTest, MarksFollowTheThresholdsAndLastUntilTheOwnNextAction) {
  const auto r = test::room(kGameSingleMode, 2);
  // The robot holds six pairs of characters and one honour: 12 tiles of one suit, 6 pairs and 9 -
  // 6 = 3 tiles missing for the pungs. The thresholds below are chosen right around these figures.
  auto seat =
      SeatData::create(test::seatTable(roomJson(r), -1000,
                                       {{-1000, 0, R"("handList":[1,2,3,4,5,6,7,8,9,10,11,12,13,14])"},
                                        {-1001, 0, R"("handList":[1,1,2,2,3,3,4,4,5,5,6,6,28],"isRobot":true)"}},
                                       R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  auto robot = seat->getPlayerCardsDataWithUid(-1001);
  qys = 12;
  qdz = 6;
  pph = 2;
  EXPECT_EQ(seat->ai_isDoQingyise(robot), (SeatPlayerCardsData::QingyiseMark{12, 1}));
  ASSERT_EQ(asked.size(), 1u);
  // The wall size passed on is 136 less the 14 and 13 tiles in the two hands.
  EXPECT_EQ(asked[0], (std::array<std::int64_t, 3>{136 - 27, r.hallId, 0}));
  EXPECT_TRUE(seat->ai_isDoQiduizi(robot));
  EXPECT_FALSE(seat->ai_isDoPengpenghu(robot)) << "3 tiles missing, more than 2";
  // The marks are kept while the thresholds change.
  qys = 13;
  qdz = 7;
  EXPECT_EQ(robot->ai_isDoQingyise(*seat).count, 12);
  EXPECT_TRUE(robot->ai_isDoQiduizi(*seat));
  EXPECT_EQ(asked.size(), 1u);
  pph = 3;
  EXPECT_FALSE(robot->ai_isDoPengpenghu(*seat)) << "kept";
  // Marks are forgotten together, and the next question compares against the current thresholds:
  // 12 is below 13 and 6 below 7, so two marks fall away, while 3 missing tiles now fit the limit
  // of 3.
  robot->ai_clearSpecialPointMark();
  EXPECT_EQ(robot->ai_isDoQingyise(*seat), (SeatPlayerCardsData::QingyiseMark{}));
  EXPECT_FALSE(robot->ai_isDoQiduizi(*seat));
  EXPECT_TRUE(robot->ai_isDoPengpenghu(*seat));
  // Without a threshold these two marks are refused, however good the hand is.
  qys.reset();
  qdz.reset();
  robot->ai_clearSpecialPointMark();
  EXPECT_EQ(robot->ai_isDoQingyise(*seat), (SeatPlayerCardsData::QingyiseMark{})) << "no threshold: 1000";
  EXPECT_FALSE(robot->ai_isDoQiduizi(*seat)) << "no threshold: never";
  // The robot's own action forgets the marks.
  qys = 12;
  robot->ai_clearSpecialPointMark();
  const auto mark = robot->ai_isDoQingyise(*seat);
  EXPECT_EQ(mark, (SeatPlayerCardsData::QingyiseMark{12, 1}));
  const std::size_t before = asked.size();
  // Discarding the lone honour leaves the 12 characters, so the mark itself comes out the same.
  // Only the extra logged question shows that it was computed again.
  auto discard = SeatActionData::make(MjAction::kDiscard, -1001, {28});
  ASSERT_TRUE(robot->action(discard.get(), seat->getLastActionData().get()));
  EXPECT_EQ(robot->ai_isDoQingyise(*seat), (SeatPlayerCardsData::QingyiseMark{12, 1}));
  EXPECT_EQ(asked.size(), before + 1) << "worked out again after the discard";
  // The seat's versions accept a null player and give the empty answer.
  EXPECT_EQ(seat->ai_isDoQingyise(nullptr), (SeatPlayerCardsData::QingyiseMark{}));
  EXPECT_FALSE(seat->ai_isDoPengpenghu(nullptr));
}

}  // namespace
}  // namespace mj::seat_robot_queries_test
