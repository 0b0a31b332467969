// The GuiYang table: the chicken tile of a flip, the flip itself (by copies left, steered for a
// favoured player, forced by the debug setting, skipped at the last tile), the chicken counts,
// the readiness checks at a win and at an empty wall, the stored seat table and the dealer.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/GameApp.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;
using Cards = GuiYangZhuoJiSeatPlayerCardsData;

// An outList entry holding every tile of 1-27 not in `held` and not in `wall`, so the wall
// holds exactly `wall`.
std::string fillerOuts(const std::vector<int>& held, const std::vector<int>& wall) {
  // Starts from four copies of each of the 27 tiles and takes away what is accounted for
  // elsewhere. With held {1,2,3,9} and wall {4,4,4,7}, 108 - 8 = 100 discards are written.
  std::map<int, int> left;
  for (int id = 1; id <= 27; ++id) left[id] = 4;
  for (int id : held) --left[id];
  // A tile listed more than four times would go below zero and simply write nothing, and the wall
  // would then not match the request.
  for (int id : wall) --left[id];
  std::string out = R"("outList":[)";
  bool first = true;
  for (const auto& [id, n] : left) {
    for (int i = 0; i < n; ++i) {
      if (!first) out += ",";
      out += R"({"card":)" + std::to_string(id) + R"(,"status":0})";
      first = false;
    }
  }
  return out + "]";
}

class GuiYangTableTest : public test::VariantFixture {
 protected:
  // The first seat's uid is the one the table is built for, so seats must not be empty. A table
  // that fails to build is a test failure here; tests that want a refusal call tableOf directly.
  std::shared_ptr<GuiYangZhuoJiSeatData> table(std::vector<SeatSpec> seats, const std::string& last = "",
                                               const std::string& extra = "", int mode = kGameSingleMode) {
    auto seat = tableOf<GuiYangZhuoJiSeatData>(
        kGuiYangZhuoJiGame, seatTable(roomJson(test::room(mode, 5)), seats.front().uid, seats, last, extra));
    EXPECT_TRUE(seat);
    return seat;
  }
  // A finished win of -1000 on -1001's 9 with the wall holding `wall`; -1002 holds `c2`.
  std::shared_ptr<GuiYangZhuoJiSeatData> wonWithWall(const std::vector<int>& wall, const std::string& c2 = "",
                                                     const std::vector<int>& c2Tiles = {}) {
    // The tiles of the winner and the discarded 9. Those named in c2 must be repeated in c2Tiles,
    // copy by copy, with a pung as three. Otherwise the filler discards them too and the wall no
    // longer holds just the wanted tiles.
    std::vector<int> held{1, 2, 3, 9};
    held.insert(held.end(), c2Tiles.begin(), c2Tiles.end());
    return table(
        {{-1000, 0, R"("handList":[1,2,3],"isJiaoZui":true)"},
         {-1001, 0, R"("outList":[{"card":9,"status":32}])"},
         {-1002, 0, c2},
         {-1003, 0, fillerOuts(held, wall)}},
        R"({"uid":-1000,"action":11,"cards":[9],"fromUid":-1001,"number":40,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})");
  }
};

TEST_F(GuiYangTableTest, TheChickenTileFollowsTheFlippedTileInItsSuit) {
  // Suits are runs of nine ids (1-9, 10-18, 19-27). The chicken is the next id, and the last of a
  // suit wraps to its first: 23 gives 24, but 18 gives 10.
  struct Case {
    int flipped, chicken;
  } cases[] = {{18, 10}, {9, 1}, {27, 19}, {23, 24}, {1, 2}, {10, 11}, {17, 18}};
  for (const Case& c : cases) EXPECT_EQ(GuiYangZhuoJiSeatData::toZhuojiCardId(c.flipped), c.chicken) << c.flipped;
}

TEST_F(GuiYangTableTest, TheFlipTakesAWallTileInProportionToItsCopies) {
  // A flipped 4 makes 5 the chicken and a flipped 7 makes 8, so three copies against one should
  // give these chickens at 3 : 1.
  auto seat = wonWithWall({4, 4, 4, 7});
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->getRemainCount(), 4);
  std::map<int, int> chickens;
  for (std::uint32_t s = 1; s <= 2000; ++s) {
    // A fixed range of seeds makes the sample the same on each run. The tolerance below covers the
    // spread of 2000 draws.
    seat->setRandomSeed(s);
    // Can be repeated on one seat because the flip does not remove the tile from the wall.
    seat->zhuoJi();
    ++chickens[seat->getZhuoJiCardId()];
  }
  ASSERT_EQ(chickens.size(), 2u);
  EXPECT_NEAR(static_cast<double>(chickens[5]) / chickens[8], 3.0, 0.45);
  EXPECT_EQ(seat->getRemainCount(), 4) << "the flipped tile stays in the wall";
}

TEST_F(GuiYangTableTest, AFavouredPlayerGetsAFlipThatGainsHimChickens) {
  // -1000 (favoured, ready) holds two 5s; a flipped 4 makes the 5 the chicken, a flipped 7 the 8.
  for (int mode3 : {0, 1}) {
    aiModeSwitches().kAiMode3 = mode3;
    // The switch decides which block of the player's data is read for the flag: znParams with
    // kAiMode3 at 1, aiParams with 0.
    const std::string flag = mode3 == 1 ? R"("znParams":{"isZhuoji":true})" : R"("aiParams":{"isZhuoji":true})";
    std::vector<int> held{5, 5, 9, 1};
    auto seat = table(
        {{-1000, 0, R"("handList":[5,5,1],"isJiaoZui":true,)" + flag},
         {-1001, 0, R"("outList":[{"card":9,"status":32}])"},
         {-1002},
         {-1003, 0, fillerOuts(held, {4, 4, 4, 7})}},
        R"({"uid":-1000,"action":11,"cards":[9],"fromUid":-1001,"number":40,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})");
    ASSERT_TRUE(seat);
    EXPECT_EQ(GuiYangZhuoJiSeatData::getAiZhuojiUid(seat->getPlayerCardsDataArr()), std::optional<std::int64_t>(-1000));
    for (std::uint32_t s = 1; s <= 40; ++s) {
      seat->setRandomSeed(s);
      seat->zhuoJi();
      // Each seed has to give 5. A draw by copies would let the 8 through about one time in four;
      // the steering prefers the 4 because it turns his two 5s into chickens.
      EXPECT_EQ(seat->getZhuoJiCardId(), 5) << "engine " << mode3;
    }
  }
  // Back to 0 before the next table, which stores its flag in aiParams.
  aiModeSwitches().kAiMode3 = 0;
  // Not ready, he has the distinct wall ids at even chances, whatever their copies.
  std::vector<int> held{5, 5, 9, 1};
  auto seat = table(
      {{-1000, 0, R"("handList":[5,5,1],"aiParams":{"isZhuoji":true})"},
       {-1001, 0, R"("outList":[{"card":9,"status":32}])"},
       {-1002},
       {-1003, 0, fillerOuts(held, {4, 4, 4, 7})}},
      R"({"uid":-1000,"action":11,"cards":[9],"fromUid":-1001,"number":40,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})");
  std::map<int, int> chickens;
  for (std::uint32_t s = 1; s <= 2000; ++s) {
    seat->setRandomSeed(s);
    seat->zhuoJi();
    ++chickens[seat->getZhuoJiCardId()];
  }
  // Near 1 instead of 3: the three 4s count as a single candidate beside the 7.
  EXPECT_NEAR(static_cast<double>(chickens[5]) / chickens[8], 1.0, 0.2);
  // With no candidate that gains him anything, any candidate may come.
  auto players = seat->getGuiYangPlayers();
  // He is made ready so that chickens could count for him. He holds none of 13, 14 and 15, so
  // neither candidate gains him anything and both must turn up.
  players[0]->setIsJiaoZui(true);
  std::map<int, int> picks;
  for (std::uint32_t s = 1; s <= 200; ++s) {
    seat->setRandomSeed(s);
    ++picks[*seat->calculateBestFanJi(-1000, players, 9, MjAction::kChowWin, {13, 14})];
  }
  EXPECT_EQ(picks.size(), 2u);
  // With no candidates there is no pick, and the result is empty.
  EXPECT_FALSE(seat->calculateBestFanJi(-1000, players, 9, MjAction::kChowWin, {}));
}

TEST_F(GuiYangTableTest, TheFlipEventAndTheDebugSetting) {
  test::EventRecorder flips(EVENT_ZHUO_JI);
  // The forced 17 is not among the wall's 4, 4 and 7: the setting overrides the draw and does not
  // need the tile to be there.
  debugSettings_[std::string(GuiYangZhuoJiSeatData::kDebugZhuoJiCardKey)] = Value(17);
  auto seat = wonWithWall({4, 4, 7}, R"("handList":[18],"isJiaoZui":true,"pairList":[{"action":7,"cards":[18]}])",
                          {18, 18, 18, 18});
  ASSERT_TRUE(seat);
  seat->zhuoJi();
  EXPECT_EQ(seat->getZhuoJiCardId(), 18);
  ASSERT_EQ(flips.events.size(), 1u);
  // The event names the flipped tile, 17, while the seat stores the chicken that follows from it,
  // 18.
  EXPECT_EQ(flips.events[0]["data"]["zhuoJiCard"], Value(17));
  EXPECT_EQ(flips.events[0]["data"]["zhuoJiArr"]["2"], Value(4)) << "a pung and one in hand";
  EXPECT_EQ(flips.events[0]["data"]["zhuoJiArr"]["0"], Value(0));
}

TEST_F(GuiYangTableTest, ChickenCounts) {
  auto seat = wonWithWall({4, 4});
  // This player sits at no table; the seat only lends the counting method. Two discards of 5
  // differ in status, and only the one with status 0 is counted.
  auto p = Cards::create(
      json(R"({"uid":5,"isJiaoZui":true,"handList":[5,5,1],"outList":[{"card":5,"status":0},{"card":5,"status":8}],
      "pairList":[{"action":9,"cards":[7]}]})"));
  ASSERT_TRUE(p);
  EXPECT_EQ(seat->calculateFanJiNum(*p, 5, 9, MjAction::kChowWin), 3) << "two in hand and one shown discard";
  // The kong of 7 counts as four tiles, unless the win robs that very 7, as the next check shows.
  EXPECT_EQ(seat->calculateFanJiNum(*p, 7, 9, MjAction::kChowWin), 4);
  EXPECT_EQ(seat->calculateFanJiNum(*p, 7, 7, MjAction::kQiangGangWin), 0) << "his robbed kong counts nothing";
  p->setIsCalculateJi(false);
  // Clearing this flag brings the count to 0 even though he is still ready and holds the same
  // tiles.
  EXPECT_EQ(seat->calculateFanJiNum(*p, 5, 9, MjAction::kChowWin), 0);
  auto notReady = Cards::create(json(R"({"uid":5,"handList":[5,5]})"));
  EXPECT_EQ(seat->calculateFanJiNum(*notReady, 5, 9, MjAction::kChowWin), 0);
}

TEST_F(GuiYangTableTest, AWinWithTheLastTileInTheWallFlipsNothing) {
  test::EventRecorder flips(EVENT_ZHUO_JI);
  // B waits on 5 (4 and 6) and C discards the 5 with one tile left in the wall.
  const std::vector<int> hands{1, 2, 3, 4, 6, 11, 12, 13, 14, 15, 16, 20, 21, 22, 27, 27, 5};
  auto seat = table({{-1000, 0, R"("handList":[1,2,3])"},
                     {-1001, 0, R"("handList":[4,6,11,12,13,14,15,16,20,21,22,27,27])"},
                     {-1002, 0, R"("outList":[{"card":5,"status":0}])"},
                     {-1003, 0, fillerOuts(hands, {8})}},
                    R"({"uid":-1002,"action":4,"cards":[5],"nextUids":[-1001],"number":40})");
  ASSERT_TRUE(seat);
  ASSERT_EQ(seat->getRemainCount(), 1);
  ASSERT_TRUE(play(*seat, -1001, MjAction::kWin));
  // 0 stands for no chicken tile. The win still ends the hand and still runs the readiness check:
  // B is ready, and the three tiles of -1000 are not a ready hand.
  EXPECT_EQ(seat->getZhuoJiCardId(), 0);
  EXPECT_TRUE(flips.events.empty());
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_TRUE(std::dynamic_pointer_cast<Cards>(seat->getPlayerCardsDataWithUid(-1001))->getIsJiaoZui());
  EXPECT_FALSE(std::dynamic_pointer_cast<Cards>(seat->getPlayerCardsDataWithUid(-1000))->getIsJiaoZui());
}

TEST_F(GuiYangTableTest, AnEmptyWallChecksBestPointsOnlyWhereTheDeviceSettles) {
  for (int mode : {kGameSingleMode, kGameOnlineMode}) {
    // Logs in as the first player before the table is built, so that he is the device's own player
    // in the online run.
    if (mode == kGameOnlineMode) loggedIn(1000001);
    const std::int64_t first = mode == kGameOnlineMode ? 1000001 : -1000;
    // Four triplets and a single 20, waiting on the second 20. Offline this is worth 8 points at
    // best; online the check leaves 0 and not ready.
    auto seat = table({{first, 0, R"("handList":[1,1,1,4,4,4,7,7,7,11,11,11,20])"},
                       {first + (mode == kGameOnlineMode ? 1 : -1)},
                       {first + (mode == kGameOnlineMode ? 2 : -2)},
                       {first + (mode == kGameOnlineMode ? 3 : -3)}},
                      "", "", mode);
    ASSERT_TRUE(seat);
    seat->didFlow();
    EXPECT_EQ(seat->getStatus(), kSeatEnd);
    auto own = std::dynamic_pointer_cast<Cards>(seat->getPlayerCardsDataWithUid(first));
    EXPECT_EQ(own->getCanTingMaxPoint(), mode == kGameSingleMode ? 8 : 0) << mode;
    EXPECT_EQ(own->getIsJiaoZui(), mode == kGameSingleMode) << mode;
    EXPECT_EQ(seat->getZhuoJiCardId(), 0);
  }
}

TEST_F(GuiYangTableTest, TheStoredSeatTable) {
  auto seat = table({{-1000}, {-1001}, {-1002}, {-1003}}, "",
                    R"("isDiscardCFJ":true,"zhuoJiCardId":11,"isChargeProtect":true)");
  ASSERT_TRUE(seat);
  EXPECT_TRUE(seat->getIsDiscardCFJ());
  EXPECT_EQ(seat->getZhuoJiCardId(), 11);
  const Value t = seat->toTable();
  EXPECT_EQ(t["isDiscardCFJ"], Value(true));
  EXPECT_EQ(t["zhuoJiCardId"], Value(11));
  // The field is accepted on loading but not written back, and the same holds for the round trip
  // below, which compares the output with a second load of it.
  EXPECT_FALSE(t.has("isChargeProtect"));
  EXPECT_TRUE(t["room"].has("base"));
  EXPECT_FALSE(t["room"].has("fee"));
  auto again = SeatData::createAs<GuiYangZhuoJiSeatData>(t);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->toTable(), t);
  // Tile ids end at 27 in this game, so a chicken of 40 refuses the whole table, just as a 28 in
  // hand does.
  EXPECT_FALSE(tableOf<GuiYangZhuoJiSeatData>(
      kGuiYangZhuoJiGame,
      seatTable(roomJson(test::room(kGameSingleMode, 5)), -1000, {{-1000}}, "", R"("zhuoJiCardId":40)")));
  EXPECT_FALSE(tableOf<GuiYangZhuoJiSeatData>(kGuiYangZhuoJiGame, seatTable(roomJson(test::room(kGameSingleMode, 5)),
                                                                            -1000, {{-1000, 0, R"("handList":[28])"}})))
      << "no honours in this game";
}

TEST_F(GuiYangTableTest, TheDealer) {
  struct Case {
    int mode2, mode3;
    const char* path;
  } cases[] = {{0, 1, "DealCardModelGYZJConfig"},
               {1, 0, "app.mahjong-zn.configs.from_excel_old.DealCardModelGYZJConfig"},
               {1, 1, "app.mahjong-zn.configs.from_excel.wf05_deal_config"}};
  for (const Case& c : cases) {
    // The two switches are set before the dealer is created, as the config path follows from them;
    // each combination must also load at least one model.
    aiModeSwitches() = AiModeSwitches{c.mode2, c.mode3, 0};
    GuiYangZhuoJiDealCardManager dealer;
    EXPECT_EQ(dealer.getConfigFilePath(), c.path);
    EXPECT_FALSE(dealer.getAllModel().empty());
  }
  aiModeSwitches() = AiModeSwitches{};
  GuiYangZhuoJiDealCardManager dealer;
  excel::Random rng(3);
  // The first three targets must be a permutation of the suits 1 to 3, so that no two suits fall
  // together.
  const auto transform = dealer.randomCardTypeTransform(rng);
  ASSERT_TRUE(transform);
  std::vector<int> order{transform->to[1], transform->to[2], transform->to[3]};
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dealer.getCardIdMap()[27], 4);
  EXPECT_EQ(dealer.getCardIdMap()[28], 0);
  // 111, 234, 567 and 888 are complete and 19 is single, so only another 19 wins. One of its four
  // copies is in the hand, which leaves the three that are returned.
  const std::vector<int> hand{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 19};
  // A copy, so taking out the hand's tiles does not change the dealer's own map.
  DealCountMap free = dealer.getCardIdMap();
  for (int id : hand) --free[static_cast<std::size_t>(id)];
  EXPECT_EQ(dealer.getDealWinCard(free, hand, 10, rng).dealWinCards, (std::vector<int>{19, 19, 19}));
  const std::int64_t id = dealer.getAllModel().back().getId();
  // The setting holds the model id as text. The last model is chosen, and the draw must return it
  // instead of a random one.
  debugSettings_[*dealer.getDebugModelSettingKey()] = Value(std::to_string(id));
  ASSERT_TRUE(dealer.randomDealCardModel(0, rng));
  EXPECT_EQ(dealer.randomDealCardModel(0, rng)->getId(), id);
  EXPECT_TRUE(dynamic_cast<GuiYangZhuoJiDealCardManager*>(
      table({{-1000}, {-1001}, {-1002}, {-1003}})->getDealCardManager().get()));
}

}  // namespace
}  // namespace mj
