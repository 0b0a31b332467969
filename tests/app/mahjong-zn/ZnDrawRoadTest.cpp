// The draw's short cuts against the plain road. The engine works the wall's allowed tiles on
// counts, judges each distinct tile once, stops judging once every level holds a tile unless the
// pick falls on one of the four levels, and lists only the level it picks; the plain road below
// lists every wall copy, drops held-back copies one by one and lists all four levels from the
// candidates of every allowed copy. Over seeded random tables of several game types, at every
// level, with prepared hands and a dealt robot's control, both roads give the same allowed list
// and hand out the same tile from the same random state.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "ZnSmartTestSupport.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"

namespace mj::zn {
namespace {

using namespace testing;

std::string listOf(const char* key, const std::vector<int>& ids) {
  std::string text = "\"" + std::string(key) + "\":[";
  for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
  return text + "]";
}

std::vector<int> toVector(const ZnTileList& list) { return {list.begin(), list.end()}; }

// The allowed wall tiles copy by copy, as the wall lists them.
ZnTileList plainAllowed(data_zn& d, SeatData& seat) {
  const ZnTileList pool = util_zn_game::getPoolCards(seat);
  CardCountMap held = util_zn_game::getDisableDrawCardCountMap(seat);
  ZnTileList kept;
  for (int id : pool) {
    auto& n = held[static_cast<std::size_t>(id)];
    if (n > 0) {
      --n;
      continue;
    }
    kept.push(id);
  }
  if (kept.empty()) kept = pool;
  if (d.isControlWin(seat) && !util_zn_game::getIsPlayerTimesSettle(seat)) {
    const bool dealtRobot = d.getData() && d.getData()->getLevel() == 1;
    ZnTileList allowed;
    for (std::size_t i = kept.size(); i > 0; --i) {
      const int id = kept[i - 1];
      if (d.isBeWin(id)) continue;
      if (!dealtRobot && d.getEnableWinCardList().test(id)) continue;
      allowed.push(id);
    }
    if (!allowed.empty()) kept = allowed;
  }
  return kept;
}

// The draw with the four levels listed from a candidate for every allowed copy.
int plainDraw(data_zn& d, SeatData& seat, SeatPlayerCardsData& player, ZnRandom& rng) {
  const ZnTileList allowed = d.getEnableDrawCardList(seat, player);
  static const std::vector<EvSection> kNone;
  const data_k_player* row = allowed.empty() ? nullptr : d.getKPlayer(player);
  const auto& sections = row && row->getEvSectionList() ? *row->getEvSectionList() : kNone;
  ZnDrawCandidates candidates;
  if (row) {
    TileMask judged{};
    for (int id : allowed) judged.set(id);
    const ZnEvMap map = d.drawEvaluationMap(seat, player, judged);
    for (int id : allowed) candidates.push({id, map.find(id)->ev});
  }
  std::array<ZnTileList, 4> levels;
  for (int level = 1; level <= 4; ++level) {
    levels[static_cast<std::size_t>(level - 1)] =
        data_zn::getEvaluationTableListWithLevel(sections, candidates.view(), level);
  }
  ZnTileList pick;
  if (!allowed.empty()) {
    int level = 0;
    if (row) {
      const std::array<bool, 4> held = {!levels[0].empty(), !levels[1].empty(), !levels[2].empty(), !levels[3].empty()};
      level = row->getDrawLevel(held, rng).level;
    }
    pick = level >= 1 && level <= 4 ? levels[static_cast<std::size_t>(level - 1)] : allowed;
  } else {
    pick = util_zn_game::getPoolCards(seat);
  }
  if (pick.empty()) return 0;
  return pick[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(pick.size()) - 1, rng))];
}

class ZnDrawRoadTest : public ZnTableTest {
 protected:
  struct Dealt {
    std::shared_ptr<SeatData> seat;
    int level = 0;
  };

  // A random table of game type `wf`: four dealt hands, the user's discard, a wall cut to a
  // random size; robot 1 of `level` with random draw weights and perhaps the control of a dealt
  // robot's wins; robot 2 perhaps holding a prepared hand, perhaps owed a winning tile.
  std::shared_ptr<SeatData> randomTable(int wf, int level, std::mt19937& rng) {
    const int lastId = wf == 2 ? 34 : 27;
    std::vector<int> deck;
    for (int id = 1; id <= lastId; ++id) deck.insert(deck.end(), 4, id);
    std::shuffle(deck.begin(), deck.end(), rng);
    auto take = [&](std::size_t n) {
      std::vector<int> out(deck.end() - static_cast<std::ptrdiff_t>(n), deck.end());
      deck.resize(deck.size() - n);
      return out;
    };
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    std::uniform_int_distribution<int> weight(0, 100);
    const std::string row = kRow({weight(rng), weight(rng), weight(rng), weight(rng), weight(rng)});
    const std::string control = chance(50) ? "\"isControlWin\":true" : "";
    const std::vector<int> user = take(13);
    const std::vector<int> r1 = take(13);
    const std::vector<int> r2 = take(13);
    const std::vector<int> r3 = take(13);
    const int discard = take(1)[0];
    std::string r2Cards = listOf("handList", r2);
    if (chance(60)) {
      // Prepared tiles: some from his hand, some still in the wall.
      std::vector<int> prepared(r2.begin(), r2.begin() + 2);
      const std::vector<int> waiting = {deck[0], deck[1], deck[2]};
      prepared.insert(prepared.end(), waiting.begin(), waiting.end());
      r2Cards += "," + listOf("dealCards", prepared);
      if (chance(50)) r2Cards += "," + listOf("dealWinCards", {deck[3]});
    }
    r2Cards += "," + params(chance(50) ? 1 : 3, chance(50) ? "\"isControlWin\":true" : "");
    auto seat = table(wf,
                      {{kUser, 0, listOf("handList", user) + "," + params(4)},
                       {kR1, 0, listOf("handList", r1) + "," + params(level, control, row)},
                       {kR2, 0, r2Cards},
                       {kR3, 0, listOf("handList", r3) + "," + params(2)}},
                      discardAction(kUser, discard, {kR1}));
    if (!seat) return seat;
    // Cut the wall at random, sometimes down to a handful.
    const int keep = chance(20) ? 1 + static_cast<int>(rng() % 6) : 5 + static_cast<int>(rng() % 60);
    for (int tries = 0; seat->getRemainCount() > keep && tries < 2000; ++tries) {
      seat->removeRemainCard(1 + static_cast<int>(rng() % static_cast<unsigned>(lastId)));
    }
    return seat;
  }
};

TEST_F(ZnDrawRoadTest, AllowedTilesAndTheDrawnTileFollowThePlainRoadAtEveryLevel) {
  int cases = 0;
  int levelDraws = 0;
  for (int wf : {2, 3, 5}) {
    for (int level = 1; level <= 4; ++level) {
      for (std::uint32_t s = 1; s <= 25; ++s) {
        std::mt19937 rng(s * 977u + static_cast<std::uint32_t>(wf * 31 + level));
        auto seat = randomTable(wf, level, rng);
        ASSERT_TRUE(seat) << "wf " << wf << " level " << level << " seed " << s;
        SeatPlayerCardsData& p = player(*seat, kR1);
        auto d = zn(*seat, kR1);
        d->updateStatus(*seat, p);
        const std::string where =
            "wf " + std::to_string(wf) + " level " + std::to_string(level) + " seed " + std::to_string(s);
        const ZnTileList allowed = d->getEnableDrawCardList(*seat, p);
        ASSERT_EQ(toVector(allowed), toVector(plainAllowed(*d, *seat))) << where;
        // The level classes' shared draw, whichever draw the level itself makes.
        seed(s);
        const int fast = d->data_zn::getDrawCard(*seat, p);
        seed(s);
        const int plain = plainDraw(*d, *seat, p, engine().random());
        EXPECT_EQ(fast, plain) << where;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), fast), allowed.end()) << where;
        ++cases;
        levelDraws += d->getKPlayer(p) ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(cases, 3 * 4 * 25);
  EXPECT_EQ(levelDraws, cases) << "every robot 1 has a K row, so every draw goes through the levels";
}

TEST_F(ZnDrawRoadTest, HeldBackAndControlledTilesMakeADifferenceInTheSeededTables) {
  // The road comparison above is only as strong as its tables: some must hold back prepared
  // copies, and some must run under a dealt robot's control and lose tiles to it.
  int heldBack = 0;
  int controlled = 0;
  for (std::uint32_t s = 1; s <= 25; ++s) {
    std::mt19937 rng(s * 977u + static_cast<std::uint32_t>(2 * 31 + 3));
    auto seat = randomTable(2, 3, rng);
    ASSERT_TRUE(seat);
    SeatPlayerCardsData& p = player(*seat, kR1);
    auto d = zn(*seat, kR1);
    d->updateStatus(*seat, p);
    const int wall = seat->getRemainCount();
    const CardCountMap held = util_zn_game::getDisableDrawCardCountMap(*seat);
    if (std::accumulate(held.begin(), held.end(), 0) > 0 &&
        static_cast<int>(d->getEnableDrawCardList(*seat, p).size()) < wall) {
      ++heldBack;
    }
    if (d->isControlWin(*seat)) ++controlled;
  }
  EXPECT_GT(heldBack, 0);
  EXPECT_GT(controlled, 0);
}

TEST(ZnFixedLists, CopiesCarryTheirEntriesOnly) {
  ZnTileList a;
  for (int id : {5, 9, 9, 27}) a.push(id);
  ZnTileList b;
  for (int id : {1, 2, 3, 4, 5, 6}) b.push(id);
  const ZnTileList copy(a);
  EXPECT_EQ(toVector(copy), (std::vector<int>{5, 9, 9, 27}));
  b = a;  // a longer list takes a shorter one's entries and length
  EXPECT_EQ(toVector(b), (std::vector<int>{5, 9, 9, 27}));
  ZnTileList& self = b;
  b = self;
  EXPECT_EQ(toVector(b), (std::vector<int>{5, 9, 9, 27}));
  b.push(30);
  EXPECT_EQ(toVector(a), (std::vector<int>{5, 9, 9, 27})) << "a copy is its own list";
  EXPECT_EQ(b[4], 30);
}

// Lists of options (items with member initialisers) keep to their counts in the same way: a push
// past the bound is dropped, an erase keeps the order, copies carry the entries only.
TEST(ZnFixedLists, OptionListsKeepTheirEntriesInOrder) {
  ZnFixedList<ZnGangOption, 3> kongs;
  EXPECT_TRUE(kongs.empty());
  EXPECT_EQ(kongs.begin(), kongs.end());
  const ZnGangOption pushed[] = {{5, OPERATE_STATUS::AN_GANG},
                                 {9, OPERATE_STATUS::WAN_GANG},
                                 {12, OPERATE_STATUS::ZHI_GANG},
                                 {30, OPERATE_STATUS::AN_GANG}};
  for (const ZnGangOption& g : pushed) kongs.push(g);
  auto cards = [](std::span<const ZnGangOption> list) {
    std::vector<int> out;
    for (const ZnGangOption& g : list) out.push_back(g.card);
    return out;
  };
  EXPECT_EQ(cards(kongs.view()), (std::vector<int>{5, 9, 12})) << "the fourth is past the bound";
  const ZnFixedList<ZnGangOption, 3> copy = kongs;
  kongs.eraseAt(0);
  kongs.eraseAt(7);  // no such entry
  EXPECT_EQ(cards(kongs.view()), (std::vector<int>{9, 12}));
  EXPECT_EQ(kongs[1].status, OPERATE_STATUS::ZHI_GANG);
  EXPECT_EQ(cards(copy.view()), (std::vector<int>{5, 9, 12})) << "a copy is its own list";
  ZnFixedList<ZnGangOption, 3> again;
  again.push({1, OPERATE_STATUS::AN_GANG});
  again = kongs;
  EXPECT_EQ(cards(again.view()), (std::vector<int>{9, 12}));
  again.clear();
  EXPECT_TRUE(again.view().empty());
  again.push({2, OPERATE_STATUS::WAN_GANG});
  EXPECT_EQ(cards(again.view()), (std::vector<int>{2}));
}

}  // namespace
}  // namespace mj::zn
