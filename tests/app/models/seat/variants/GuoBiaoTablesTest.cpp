// The national-rules tables: classes by game type, the two-player tile set and seats, doubling,
// the in-table task, the withheld draws while a robot holds a prepared hand, and the dealers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/GameApp.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SeatTaskIdConfig.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatPlayerCardsData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::seatTable;
using test::tile;

// The tile ids a draw map holds back, with their copies.
std::map<int, int> heldBack(const SeatPlayerCardsData::DrawCountMap& counts) {
  // The index of the count map is the tile id. Ids with a count of zero are dropped, so a test can
  // compare the whole result with a short map, and an id held back by mistake makes the comparison
  // fail.
  std::map<int, int> out;
  for (std::size_t id = 0; id < counts.size(); ++id) {
    if (counts[id] > 0) out[static_cast<int>(id)] = counts[id];
  }
  return out;
}

// The two arguments of the helper are pieces of JSON for the hands of -1000 and -1001. Without a
// last action the table stands at the opening action, number 1. The result is null when the table
// refuses a hand, which one test relies on.
class GuoBiaoTablesTest : public test::VariantFixture {
 protected:
  std::shared_ptr<ErRenSeatData> erRen(const std::string& a, const std::string& b, const std::string& last = "",
                                       const std::string& extra = "") {
    return tableOf<ErRenSeatData>(
        kGuoBiaoErRenGame, seatTable(roomJson(test::room(kGameSingleMode, 1)), -1000, {{-1000, 0, a}, {-1001, 0, b}},
                                     last.empty() ? R"({"action":1,"number":1})" : last, extra));
  }
};

TEST_F(GuoBiaoTablesTest, GameTypesOneAndTwoMakeTheFamilyClasses) {
  const Value two = seatTable(roomJson(test::room(kGameSingleMode, 1)), -1000, {{-1000}, {-1001}});
  // The factory is given the game type and returns a general table, so the casts are what prove
  // that the table, its player hands and its dealer all belong to the same family.
  auto a = createSeatDataForGameType(kGuoBiaoErRenGame, two);
  ASSERT_TRUE(std::dynamic_pointer_cast<ErRenSeatData>(a));
  EXPECT_TRUE(std::dynamic_pointer_cast<ErRenSeatPlayerCardsData>(a->getPlayerCardsDataArr()[0]));
  EXPECT_TRUE(dynamic_cast<ErRenDealCardManager*>(a->getDealCardManager().get()));
  const Value four = seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000, {{-1000}, {-1001}, {-1002}, {-1003}});
  auto b = createSeatDataForGameType(kGuoBiaoDaZhongGame, four);
  ASSERT_TRUE(std::dynamic_pointer_cast<DaZhongSeatData>(b));
  EXPECT_TRUE(std::dynamic_pointer_cast<DaZhongSeatPlayerCardsData>(b->getPlayerCardsDataArr()[3]));
  EXPECT_TRUE(dynamic_cast<DaZhongDealCardManager*>(b->getDealCardManager().get()));
  // Four players do not fit a two-player table.
  EXPECT_FALSE(createSeatDataForGameType(kGuoBiaoErRenGame, four));
}

TEST_F(GuoBiaoTablesTest, TheTwoPlayerGameHoldsCharactersAndHonoursOnTwoFacingSeats) {
  auto seat = erRen("", "");
  ASSERT_TRUE(seat);
  // The 64 tiles are four copies of nine characters, 36, and four of seven honours, 28. No hand
  // was dealt, so the whole set still counts as remaining.
  const auto all = seat->getAllCardData();
  EXPECT_EQ(all.size(), 64u);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const CardData& c) { return c.getType() == 1; }), 36);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const CardData& c) { return c.getType() == 4; }), 28);
  EXPECT_EQ(seat->getRemainCount(), 64);
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getDirection(), kBottomIndex);
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1001)->getDirection(), kTopIndex);
  // A hand holding bamboo is refused: the game does not play it.
  EXPECT_FALSE(erRen(R"("handList":[10])", ""));
}

TEST_F(GuoBiaoTablesTest, DoublingIsOfferedWithAWinWhileDoublesAreLeft) {
  // A has drawn a 9 to 111 234 567 282828 9: a self-drawn win.
  const std::string hand = R"("handList":[1,1,1,2,3,4,5,6,7,9,9,28,28,28],"draw":9,"outList":[{"card":33,"status":0}])";
  // The last action has to be the draw of the same 9 that the hand names as drawn, since the offer
  // is made to the player who has just drawn.
  const std::string lastDraw = R"({"uid":-1000,"action":2,"cards":[9],"number":4})";
  // Each text starts with a comma because it is appended to the fields of the hand. The offer
  // stands while the count is below the limit: 2 of 3 is offered, 3 of 3 is not. A limit of -1, or
  // none given, sets no bound, so even a player with 7 doubles may go on.
  struct Case {
    std::string doubles;
    bool offered;
  } cases[] = {
      {R"(,"double":0,"maxDouble":3)", true},
      {R"(,"double":2,"maxDouble":3)", true},
      {R"(,"double":3,"maxDouble":3)", false},
      {R"(,"double":7,"maxDouble":-1)", true},
      {R"(,"double":7)", true},
  };
  for (const Case& c : cases) {
    auto seat = erRen(hand + c.doubles, R"("handList":[2,2,3,3,4,4,29,29,30,30,31,32,34])", lastDraw);
    ASSERT_TRUE(seat) << c.doubles;
    auto a = seat->getPlayerCardsDataWithUid(-1000);
    // Running out of doubles must not take the win away, so this holds in every case, including
    // the one where doubling is refused.
    EXPECT_TRUE(a->getEnableWin()) << c.doubles;
    EXPECT_EQ(a->getEnableDouble(), c.offered) << c.doubles;
  }
  // The four-player game never doubles.
  auto four = tableOf<DaZhongSeatData>(
      kGuoBiaoDaZhongGame, seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                     {{-1000, 0, hand + R"(,"maxDouble":-1)"}, {-1001}, {-1002}, {-1003}}, lastDraw));
  // The hand, the draw and the unlimited setting are those that allow doubling in the two-player
  // game, so the refusal comes from the kind of table alone.
  ASSERT_TRUE(four);
  EXPECT_TRUE(four->getPlayerCardsDataWithUid(-1000)->getEnableWin());
  EXPECT_FALSE(four->getPlayerCardsDataWithUid(-1000)->getEnableDouble());
}

TEST_F(GuoBiaoTablesTest, TheTaskTestByKindAndValue) {
  // A win record is attached just when fans are given. It is set both as the single win and in the
  // list of wins, so the action looks complete whichever of the two is read.
  auto action = [](MjAction code, std::vector<int> cards, std::vector<int> points = {}) {
    auto a = SeatActionData::make(code, -1000, std::move(cards));
    if (!points.empty()) {
      SeatWinData w;
      w.setUid(-1000);
      w.setAction(toInt(code));
      w.setPoints(points);
      a->setHu(w);
      a->setWinDataArr({w});
    }
    return a;
  };
  // The multiplier is the same in all the tasks because the test is about completing one, not
  // about what it pays.
  auto task = [](std::int64_t id, std::int64_t value) {
    return *SeatTaskData::create(Value::map({{"id", id}, {"value", value}, {"double", 2}}));
  };
  // The doubles field is the number taken before the action. A task of value 2 is met when that
  // number plus one equals 2, so the third double does not count. For a chow the claimed tile is
  // the first in the list, which is why 5, 4, 6 meets a task on 5 and 4, 5, 6 does not. A fan task
  // looks for its id anywhere among the fans.
  struct Case {
    const char* what;
    SeatTaskData task;
    SeatActionData::Ptr action;
    int doubles;
    bool done;
  } cases[] = {
      {"chow claiming the 5", task(SeatTaskId::kChow, 5), action(MjAction::kChow, {5, 4, 6}), 0, true},
      {"chow claiming the 4", task(SeatTaskId::kChow, 5), action(MjAction::kChow, {4, 5, 6}), 0, false},
      {"pung of 7", task(SeatTaskId::kPeng, 7), action(MjAction::kPeng, {7, 7, 7}), 0, true},
      {"pung of 5 for a kong task", task(SeatTaskId::kGang, 5), action(MjAction::kPeng, {5, 5, 5}), 0, false},
      {"added kong of 5", task(SeatTaskId::kGang, 5), action(MjAction::kMingGang, {5, 5, 5, 5}), 0, true},
      {"concealed kong of 5", task(SeatTaskId::kGang, 5), action(MjAction::kAnGang, {5, 5, 5, 5}), 0, true},
      {"win on 9", task(SeatTaskId::kWinCard, 9), action(MjAction::kChowWin, {9}, {72}), 0, true},
      {"self-drawn win on 9", task(SeatTaskId::kWinCard, 9), action(MjAction::kDrawWin, {9}, {72}), 0, true},
      {"discard of 9", task(SeatTaskId::kWinCard, 9), action(MjAction::kDiscard, {9}), 0, false},
      {"win with fan 72", task(SeatTaskId::kWinPoint, 72), action(MjAction::kChowWin, {9}, {72, 89}), 0, true},
      {"win without fan 72", task(SeatTaskId::kWinPoint, 72), action(MjAction::kChowWin, {9}, {89}), 0, false},
      {"first double", task(SeatTaskId::kDouble, 2), action(MjAction::kDouble, {9}), 0, false},
      {"second double", task(SeatTaskId::kDouble, 2), action(MjAction::kDouble, {9}), 1, true},
      {"third double", task(SeatTaskId::kDouble, 2), action(MjAction::kDouble, {9}), 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ErRenSeatData::completesTask(c.task, *c.action, c.doubles), c.done) << c.what;
}

TEST_F(GuoBiaoTablesTest, ARequestCompletingTheTaskCarriesItAndAPlayerWhoDidIsNotTestedAgain) {
  const std::string hand =
      R"("handList":[1,1,1,2,3,4,5,6,7,9,9,28,28,28],"draw":9,"outList":[{"card":33,"status":0}],"maxDouble":3)";
  const std::string lastDraw = R"({"uid":-1000,"action":2,"cards":[9],"number":4})";
  const std::string task = R"("task":{"id":6,"value":1,"double":3})";
  auto seat = erRen(hand, R"("handList":[2,2,3,3,4,4,29,29,30,30,31,32,34])", lastDraw, task);
  ASSERT_TRUE(seat);
  auto doubling = SeatActionData::createWillDouble(*seat, -1000);
  ASSERT_TRUE(doubling);
  // Preparing the request does two things checked here: it marks the action when it would complete
  // the task, and it notes the action number on the player. The mark travels with the action, and
  // the player himself is checked for it after the action is played.
  seat->willRequestAction(doubling.get(), 5);
  EXPECT_TRUE(doubling->getDoneTask());
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getWillActionNumber(), std::optional<std::int64_t>(5));
  ASSERT_TRUE(play(*seat, doubling));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getDoneTask());
  EXPECT_EQ(seat->getPlayerCardsDataWithUid(-1000)->getDouble(), 1);

  // The same double with the same task, except that the player's hand already says the task is
  // done. The action must stay unmarked, so a task is credited once.
  auto done = erRen(hand + R"(,"doneTask":true)", R"("handList":[2,2,3,3,4,4,29,29,30,30,31,32,34])", lastDraw, task);
  auto again = SeatActionData::createWillDouble(*done, -1000);
  done->willRequestAction(again.get(), 5);
  EXPECT_FALSE(again->getDoneTask());
  // Without a task nothing is marked.
  auto noTask = erRen(hand, R"("handList":[2,2,3,3,4,4,29,29,30,30,31,32,34])", lastDraw);
  auto plain = SeatActionData::createWillDouble(*noTask, -1000);
  noTask->willRequestAction(plain.get(), 5);
  EXPECT_FALSE(plain->getDoneTask());
}

TEST_F(GuoBiaoTablesTest, LocalTwoPlayerTilesStartWithNoDoublesAndThreeAllowed) {
  const Value players = test::json(R"([{"uid":-1000,"isRobot":false},{"uid":-1001,"isRobot":true}])");
  // Called on an empty table, since the starting fields are worked out from the list of players
  // alone.
  const Value cards = ErRenSeatData().createPlayerCardsWithPlayers(players);
  ASSERT_EQ(cards.size(), 2u);
  // The whole value is compared, so a field added to or missing from the starting hand shows up
  // here. A new field has to be entered in this text too.
  EXPECT_EQ(
      cards[1],
      test::json(R"({"host":false,"ready":true,"ting":false,"uid":-1001,"isRobot":true,"double":0,"maxDouble":3})"));
  EXPECT_EQ(cards[0]["isRobot"], Value(false));
}

TEST_F(GuoBiaoTablesTest, WhileARobotHoldsAPreparedHandNobodyElseDrawsAWinningTile) {
  // The robot -1001 holds prepared tiles 1,1,1,2,2 of which it has 1,1,1 and waits for 5 and 8.
  const std::string robot =
      R"("isRobot":true,"handList":[1,1,1,30,30,31,31,32,32,33,33,34,34],"dealCards":[1,1,1,2,2],"dealWinCards":[5,8])";
  // The human -1002 waits on 3 and 6 (he holds 1... no: 4,5 with runs).
  const std::string human = R"("handList":[4,5,11,12,13,20,21,22,27,27,27,28,28])";
  // The first seat is the own player, so the robot with the prepared hand is one of the others.
  // That matters, because the last part of this test shows that the own player's prepared hand has
  // no such effect.
  auto seat = tableOf<DaZhongSeatData>(kGuoBiaoDaZhongGame,
                                       seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                                 {{-1000}, {-1001, 0, robot}, {-1002, 0, human}, {-1003}}));
  ASSERT_TRUE(seat);
  auto robotCards = seat->getPlayerCardsDataWithUid(-1001);
  EXPECT_TRUE(robotCards->ai_isDealCardPlayer());
  // Five prepared tiles less the three 1s already held leaves two 2s to keep for him. Each of his
  // winning tiles, 5 and 8, is held back once.
  EXPECT_EQ(heldBack(robotCards->ai_disabelDrawCardCountMap()), (std::map<int, int>{{2, 2}, {5, 1}, {8, 1}}));
  auto humanCards = seat->getPlayerCardsDataWithUid(-1002);
  // The human's own waits are added to the robot's reserve. With 4 and 5 in hand he would win on 3
  // or 6, and all four copies of both are withheld, while the entries for 2, 5 and 8 stay as they
  // were.
  EXPECT_EQ(heldBack(seat->ai_disabelDrawCardCountMap(humanCards)),
            (std::map<int, int>{{2, 2}, {3, 4}, {5, 1}, {6, 4}, {8, 1}}));
  EXPECT_TRUE(heldBack(seat->ai_disabelDrawCardCountMap(robotCards)).empty()) << "the robot draws unrestricted";
  // A prepared hand of the own player withholds nothing.
  auto own = tableOf<DaZhongSeatData>(
      kGuoBiaoDaZhongGame,
      seatTable(
          roomJson(test::room(kGameSingleMode, 2)), -1000,
          {{-1000, 0, R"("isRobot":true,"dealCards":[1,1],"handList":[1,1])"}, {-1001}, {-1002, 0, human}, {-1003}}));
  ASSERT_TRUE(own);
  EXPECT_TRUE(heldBack(own->ai_disabelDrawCardCountMap(own->getPlayerCardsDataWithUid(-1002))).empty());
}

TEST_F(GuoBiaoTablesTest, TheFourPlayerDealerPlacesSuitsInEachOrderAboutEquallyAndNeverMovesHonours) {
  DaZhongDealCardManager dealer;
  // The generator has a fixed seed, so the counts are the same on each run and the tolerance below
  // cannot make the test fail by chance.
  excel::Random rng(12345);
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    const auto transform = dealer.randomCardTypeTransform(rng);
    ASSERT_TRUE(transform);
    // The entries 1 to 3 say where each suit goes. Sorting them must give 1, 2, 3 again: two suits
    // sent to the same place would ask for more copies of a tile than the wall holds.
    const std::vector<int> order{transform->to[1], transform->to[2], transform->to[3]};
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    ++seen[order];
  }
  // Three suits can be ordered in six ways. Spread over 6000 draws that is about 1000 each, and an
  // order off by more than 150 points to a biased shuffle.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 150);
  // A model of one suit with honours: the suit moves, the honours stay.
  dealer.initConfigWithRows(test::json(R"([{"id":9,"name":"m","dealIdWeight":{"11":1},"count":3,"pairType":1,
      "repeatTimes":1,"cardTypes":[1],"numbers":[5]},{"count":2,"pairType":1,"repeatTimes":1,"cardTypes":[4],"numbers":[1]}])"));
  // The second row has no id of its own and joins the model of the row before it, so two rows make
  // one model: three tiles of one suit and a pair of honours, five tiles together.
  ASSERT_EQ(dealer.getAllModel().size(), 1u);
  std::set<int> suitsOfFive;
  for (int i = 0; i < 60; ++i) {
    const auto tiles = dealer.getCardIdListWithModel(&dealer.getAllModel()[0], nullptr, rng);
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->size(), 5u);
    EXPECT_EQ(std::count(tiles->begin(), tiles->end(), 28), 2);
    for (int id : *tiles) {
      if (id != 28) suitsOfFive.insert(id);
    }
  }
  // Suits lie nine ids apart, so number 5 is tile 5, 14 or 23. Sixty deals are plenty to meet all
  // three, and any other id would mean that the number had changed along with the suit.
  EXPECT_EQ(suitsOfFive, (std::set<int>{5, 14, 23}));
  ErRenDealCardManager two;
  // With characters as its one suit, the two-player game has nothing to exchange, and its dealer
  // reports that by returning no transform.
  EXPECT_FALSE(two.randomCardTypeTransform(rng));
}

TEST_F(GuoBiaoTablesTest, DealModelTablesByTheSwitchesOfComputerPlay) {
  // The switches build on each other. Without the first, the second changes nothing and the plain
  // name is used. The first alone picks the old tables, the first two the newer ones, and all
  // three the b set.
  struct Case {
    int mode2, mode3, mode4;
    const char* four;
    const char* two;
  } cases[] = {
      {0, 0, 0, "DealCardModelGuobiaoFourConfig", "DealCardModelGuobiaoTwoConfig"},
      {0, 1, 0, "DealCardModelGuobiaoFourConfig", "DealCardModelGuobiaoTwoConfig"},
      {1, 0, 0, "app.mahjong-zn.configs.from_excel_old.DealCardModelGuobiaoFourConfig",
       "app.mahjong-zn.configs.from_excel_old.DealCardModelGuobiaoTwoConfig"},
      {1, 1, 0, "app.mahjong-zn.configs.from_excel.wf02_deal_config",
       "app.mahjong-zn.configs.from_excel.wf01_deal_config"},
      {1, 1, 1, "app.mahjong-zn.configs.from_excel_b.wf02_deal_config",
       "app.mahjong-zn.configs.from_excel_b.wf01_deal_config"},
  };
  // Counted before any switch is touched, as the yardstick for each case below. Both must be above
  // zero, or equal counts could simply mean that nothing was loaded.
  const std::size_t fourModels = DaZhongDealCardManager().getAllModel().size();
  const std::size_t twoModels = ErRenDealCardManager().getAllModel().size();
  ASSERT_GT(fourModels, 0u);
  ASSERT_GT(twoModels, 0u);
  for (const Case& c : cases) {
    // Set before the two dealers are constructed, so both the path and the loaded models come from
    // a dealer made under these switches.
    aiModeSwitches() = AiModeSwitches{c.mode2, c.mode3, c.mode4};
    DaZhongDealCardManager four;
    ErRenDealCardManager two;
    EXPECT_EQ(four.getConfigFilePath(), c.four) << c.mode2 << c.mode3 << c.mode4;
    EXPECT_EQ(two.getConfigFilePath(), c.two) << c.mode2 << c.mode3 << c.mode4;
    // Every path reads the rows of the family's spreadsheet table.
    EXPECT_EQ(four.getAllModel().size(), fourModels) << c.four;
    EXPECT_EQ(two.getAllModel().size(), twoModels) << c.two;
  }
}

TEST_F(GuoBiaoTablesTest, TheDebugModelSettingForcesAModelThatExists) {
  DaZhongDealCardManager dealer;
  ASSERT_GE(dealer.getAllModel().size(), 2u);
  // The second model is forced, not the first, so a dealer that just falls back to the front of
  // its list would be caught.
  const std::int64_t second = dealer.getAllModel()[1].getId();
  const std::string key = *dealer.getDebugModelSettingKey();
  excel::Random rng(7);
  // The setting may be text or a number. Text that is no number, an id that no model has, and an
  // empty value are all ignored and do not raise an error.
  struct Case {
    Value setting;
    bool forced;
  } cases[] = {{Value(std::to_string(second)), true},
               {Value(second), true},
               {Value("x"), false},
               {Value("999"), false},
               {Value(), false}};
  for (const Case& c : cases) {
    debugSettings_[key] = c.setting;
    // Deal id 0 names no model, so only a forced model comes out.
    const DealCardModelData* model = dealer.randomDealCardModel(0, rng);
    if (c.forced) {
      ASSERT_TRUE(model) << c.setting.toString();
      EXPECT_EQ(model->getId(), second);
    } else {
      EXPECT_FALSE(model) << c.setting.toString();
    }
  }
  // Without a deal id there is no model either. The last case left an empty setting behind, so
  // nothing is forced at this point.
  EXPECT_FALSE(dealer.randomDealCardModel(std::nullopt, rng));
  debugSettings_.clear();
  // The two-player supply: four of each character and honour.
  const auto copies = ErRenDealCardManager().getCardIdMap();
  // The map is indexed by tile id. Ids 10 and 27 are the ends of the two suits this game leaves
  // out, so they have no copies.
  EXPECT_EQ(copies[1], 4);
  EXPECT_EQ(copies[34], 4);
  EXPECT_EQ(copies[10], 0);
  EXPECT_EQ(copies[27], 0);
}

TEST_F(GuoBiaoTablesTest, APreparedHandsWinningTilesComeFromTheGuoBiaoAnalysis) {
  DaZhongDealCardManager dealer;
  const std::vector<int> hand{1, 2, 3, 4, 5, 6, 7, 8, 9, 28, 28, 32, 32};
  // The supply has to be reduced by the hand first, so that tiles already held are not counted as
  // free. Two of the four 28s and two of the four 32s remain.
  DealCountMap free = dealer.getCardIdMap();
  for (int id : hand) --free[static_cast<std::size_t>(id)];
  excel::Random rng(1);
  const DealWinCards won = dealer.getDealWinCard(free, hand, 10, rng);
  EXPECT_EQ(won.dealCards, hand);
  // Three runs and two pairs wait on either pair becoming a triplet. Each free copy is listed
  // separately, hence two 28s and two 32s.
  EXPECT_EQ(won.dealWinCards, (std::vector<int>{28, 28, 32, 32}));
  // Two tiles are no hand to analyse, and the answer is an empty list and not a failure.
  EXPECT_TRUE(dealer.getDealWinCard(free, std::vector<int>{1, 2}, 10, rng).dealWinCards.empty());
}

TEST_F(GuoBiaoTablesTest, APlayerWhoseDiscardIsWonOnIsMarked) {
  auto seat = tableOf<DaZhongSeatData>(
      kGuoBiaoDaZhongGame,
      seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                {{-1000, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31],"outList":[{"card":5,"status":0}])"},
                 {-1001, 0, R"("handList":[4,6,11,12,13,20,21,22,26,26,26,27,27])"},
                 {-1002},
                 {-1003}},
                R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1001],"number":5})"));
  ASSERT_TRUE(seat);
  // Checked before the win as well, so the mark is shown to come from the win and not from the
  // discard. The 5 fits between the 4 and 6 of -1001, who is the one player the action names as
  // next.
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1000)->getIsBeWin());
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  EXPECT_TRUE(seat->getPlayerCardsDataWithUid(-1000)->getIsBeWin());
  // The mark belongs to the discarder. The winner must stay without it.
  EXPECT_FALSE(seat->getPlayerCardsDataWithUid(-1001)->getIsBeWin());
}

}  // namespace
}  // namespace mj
