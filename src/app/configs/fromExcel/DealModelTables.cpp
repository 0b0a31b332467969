/*
 * Reads deal models, draws one by its weight for a deal id and turns it into tiles. A game type
 * selects the table and, through fullCopies, the tiles that exist; buildTiles then takes its
 * groups from those copies, with the suits moved by a permutation such as randomSuits gives. The
 * copies belong to the caller and shrink with each call, so a second hand built from the same
 * array gets only what the first left. All chance comes from the generator passed in.
 */
#include "app/configs/fromExcel/DealModelTables.h"

#include <algorithm>
#include <numeric>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {
namespace {

constexpr std::array<std::int64_t, 6> kDealIds = {11, 12, 13, 21, 22, 23};

bool contains(const std::vector<std::int64_t>& list, std::int64_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The candidate tiles of a group row: the union of its classes, sorted and without repeats,
// kept when `numbers` allows them. For a run, `numbers` holding 8 or 9 also admits a first tile
// of rank 7, so {1, 9} means the runs 1-2-3 and 7-8-9.
std::vector<int> candidates(const DealGroupRow& row, const SuitMap& suits, bool forRun) {
  std::vector<std::int64_t> classes = row.cardTypes;
  // These four classes cover the same 34 tiles as class 7, but since the first is 1, `numbers` is
  // still read as ranks.
  if (classes.empty()) classes = {1, 2, 3, 4};
  // The first class alone decides. As ranks, `numbers` {1} allows tiles 1, 10, 19 and 28; as ids
  // it allows tile 1 only.
  const bool numbersAreIds = classes.front() == 7;
  std::vector<int> tiles;
  // Only the suit classes move: with suits {3, 1, 2}, class 1 becomes 3 and gives tiles 19-27.
  // Classes 4-7 stay put, so the green tiles are the same under every permutation.
  for (auto c : classes) appendTilesOfClass(c >= 1 && c <= 3 ? suits[static_cast<std::size_t>(c - 1)] : c, tiles);
  std::sort(tiles.begin(), tiles.end());
  // Classes can overlap, as 1 and 6 do on tiles 1 and 9; a repeat would double that tile's chance.
  // unique drops only neighbours, so the sort must come first.
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  if (row.numbers.empty()) return tiles;
  std::vector<int> kept;
  for (int t : tiles) {
    const std::int64_t key = numbersAreIds ? t : tileRank(t);
    bool keep = contains(row.numbers, key);
    // Honour 34 also has rank 7 and can get through here; buildTiles drops it, since runs stop at
    // tile 27.
    if (!keep && forRun && !numbersAreIds && tileRank(t) == 7)
      keep = contains(row.numbers, 8) || contains(row.numbers, 9);
    if (keep) kept.push_back(t);
  }
  return kept;
}

}  // namespace

// Appends without clearing or checking for repeats, so a caller can join several classes; a class
// outside 1-7 adds nothing.
void appendTilesOfClass(std::int64_t tileClass, std::vector<int>& out) {
  auto range = [&](int first, int last) {
    for (int t = first; t <= last; ++t) out.push_back(t);
  };
  switch (tileClass) {
    case 1: range(1, 9); break;
    case 2: range(10, 18); break;
    case 3: range(19, 27); break;
    case 4: range(28, 34); break;
    case 5: out.insert(out.end(), {11, 12, 13, 15, 17, 33}); break;
    case 6:
      out.insert(out.end(), {1, 9, 10, 18, 19, 27});
      range(28, 34);
      break;
    case 7: range(1, 34); break;
    default: break;
  }
}

std::int64_t DealModel::weightFor(std::int64_t dealId) const {
  auto it = dealIdWeight.find(dealId);
  return it == dealIdWeight.end() ? 0 : it->second;
}

// Each round settles on copies or a run, lists the first tiles that `copies` can still serve,
// draws one and takes its group. The list is made anew each round because the round before has
// used up tiles.
std::vector<int> DealModel::buildTiles(TileCopies& copies, const SuitMap& suits, Random& rng) const {
  std::vector<int> tiles;
  std::vector<std::int64_t> weights;
  std::vector<int> picks;
  for (const auto& row : groups) {
    const int count = static_cast<int>(row.count);
    // A count of 0 would divide by zero in the weights below and add groups without tiles.
    if (count < 1) continue;
    // A single tile is treated as copies even in a kRun row, so runs always have at least two
    // tiles. A kCopiesOrRun row with count 3 starts with both kinds open.
    bool copiesOpen = row.pairType != DealGroupRow::kRun || count == 1;
    bool runsOpen = row.pairType != DealGroupRow::kCopies && count > 1;
    std::int64_t made = 0;
    // Every group takes at least one tile and every failure closes a kind, so this ends.
    while (made < row.repeatTimes && (copiesOpen || runsOpen)) {
      // With both kinds open each has an even chance, however many tiles could serve it; with one
      // left no number is drawn.
      const bool run = copiesOpen && runsOpen ? uniformInt(0, 1, rng) == 1 : runsOpen;
      picks.clear();
      weights.clear();
      for (int t : candidates(row, suits, run)) {
        if (run) {
          // Keeps a run inside its suit: for count 3 the first rank is at most 7, so 7-8-9 fits
          // and 8-9 never runs on into the next suit.
          if (t > 27 || tileRank(t) > 10 - count) continue;
          bool whole = true;
          for (int i = 0; i < count && whole; ++i) whole = copies[static_cast<std::size_t>(t + i)] > 0;
          if (whole) picks.push_back(t);
        } else if (copies[static_cast<std::size_t>(t)] >= count) {
          // Each tile enters the draw once per whole group its copies still make.
          picks.push_back(t);
          // With 4 copies left a pair weighs 2, with 3 left it weighs 1. The weights stay in step
          // with picks, so one index serves both.
          weights.push_back(copies[static_cast<std::size_t>(t)] / count);
        }
      }
      // Copies only ever go down, so a kind that finds nothing now would find nothing later in
      // this row and can be closed for good.
      if (picks.empty()) {
        (run ? runsOpen : copiesOpen) = false;
        continue;
      }
      std::size_t chosen = 0;
      if (run) {
        chosen = static_cast<std::size_t>(uniformInt(0, static_cast<std::int64_t>(picks.size()) - 1, rng));
      } else {
        chosen = pickWeighted(weights, rng).value_or(0);
      }
      const int first = picks[chosen];
      for (int i = 0; i < count; ++i) {
        const int t = run ? first + i : first;
        --copies[static_cast<std::size_t>(t)];
        tiles.push_back(t);
      }
      ++made;
    }
  }
  return tiles;
}

// Types 3, 4 and 6 share one table; a type outside 1-6 gives an empty name.
std::string_view DealModelTable::moduleForGameType(std::int64_t gameType) {
  switch (gameType) {
    case 1: return kGuobiaoTwo;
    case 2: return kGuobiaoFour;
    case 5: return kGuiYang;
    case 3:
    case 4:
    case 6: return kRavarav;
    default: return {};
  }
}

// Type 1 has 16 kinds of tile, type 2 has 34, and every other value the 27 suited ones.
std::vector<int> DealModelTable::tilesInPlay(std::int64_t gameType) {
  std::vector<int> tiles;
  if (gameType == 1) {
    appendTilesOfClass(1, tiles);
    appendTilesOfClass(4, tiles);
  } else if (gameType == 2) {
    appendTilesOfClass(7, tiles);
  } else {
    for (int c = 1; c <= 3; ++c) appendTilesOfClass(c, tiles);
  }
  return tiles;
}

TileCopies DealModelTable::fullCopies(std::int64_t gameType) {
  // Zeroed first, so tiles out of play fail the availability tests in buildTiles: a bamboo group
  // finds nothing in game type 1.
  TileCopies copies{};
  for (int t : tilesInPlay(gameType)) copies[static_cast<std::size_t>(t)] = 4;
  return copies;
}

// Two draws, from three and then two values, give the six orders equal chances. Drawing 0 and then
// 1 turns {1, 2, 3} into {3, 2, 1}.
SuitMap DealModelTable::randomSuits(Random& rng) {
  SuitMap suits = kSameSuits;
  // Fisher-Yates on the generator, so a seed fixes the permutation on every platform.
  for (std::int64_t i = 2; i > 0; --i) {
    std::swap(suits[static_cast<std::size_t>(i)], suits[static_cast<std::size_t>(uniformInt(0, i, rng))]);
  }
  return suits;
}

DealModelTable DealModelTable::load(std::string_view module) {
  DealModelTable t(table(module), module);
  logProblems(t.problems());
  return t;
}

DealModelTable::DealModelTable(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    // Compares with the last stored model only: rows with ids 5, none, 5, 6 make two models, the
    // first with three groups. An earlier id that comes back opens a model again and is caught
    // below as a repeat.
    const bool opensModel = r.has("id") && (models_.empty() || r.raw("id").asInt() != models_.back().id);
    DealModel head;
    if (opensModel) {
      head.id = r.integer("id");
      head.name = r.textOr("name", "");
      head.dealIdWeight = r.integerMap("dealIdWeight");
      head.enableShang = r.booleanOr("enableShang", false);
    }
    DealGroupRow g;
    g.count = r.integer("count");
    g.pairType = r.integer("pairType");
    g.repeatTimes = r.integer("repeatTimes");
    g.cardTypes = r.integersOr("cardTypes");
    g.numbers = r.integersOr("numbers");
    if (g.count < 1) r.problem("`count` below 1");
    if (g.pairType < 0 || g.pairType > 2) r.problem("`pairType` is not 0, 1 or 2");
    if (g.repeatTimes < 0) r.problem("`repeatTimes` below 0");
    for (auto c : g.cardTypes) {
      if (c < 1 || c > 7) r.problem("tile class " + std::to_string(c) + " is not 1-7");
    }
    if (opensModel) {
      // A missing deal id weighs 0 for this model and for no other, so the model stays usable.
      for (auto id : kDealIds) {
        if (!head.dealIdWeight.contains(id))
          r.note("model " + std::to_string(head.id) + " lists no weight for deal id " + std::to_string(id));
      }
      if (findModel(head.id)) r.problem("model id " + std::to_string(head.id) + " appears twice");
    } else if (models_.empty()) {
      r.problem("a group row before any model's head row");
    }
    // Nothing is stored before this test, so a refused row leaves no trace. After it
    // models_.back() exists: either the head is pushed first, or the check above found a model.
    if (!r.ok()) return;
    if (opensModel) models_.push_back(std::move(head));
    models_.back().groups.push_back(std::move(g));
  });
}

const DealModel* DealModelTable::findModel(std::int64_t id) const {
  auto it = std::find_if(models_.begin(), models_.end(), [&](const DealModel& m) { return m.id == id; });
  return it == models_.end() ? nullptr : &*it;
}

// A deal id listed with weight 0 still counts as named here, though weightFor gives 0 for it as
// for a missing one.
bool DealModelTable::hasDealId(std::int64_t dealId) const {
  return std::any_of(models_.begin(), models_.end(),
                     [&](const DealModel& m) { return m.dealIdWeight.contains(dealId); });
}

const DealModel* DealModelTable::pickModel(std::int64_t dealId, Random& rng) const {
  if (!hasDealId(dealId)) return nullptr;
  std::vector<std::int64_t> weights;
  weights.reserve(models_.size());
  for (const auto& m : models_) weights.push_back(m.weightFor(dealId));
  auto picked = pickWeighted(weights, rng);
  // The weights follow the order of models_, so the index fits both. hasDealId was true, so there
  // is a first model to fall back on.
  return &models_[picked.value_or(0)];
}

}  // namespace mj::excel
