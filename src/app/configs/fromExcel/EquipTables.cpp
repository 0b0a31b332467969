/*
 * Builds six equipment and fragment tables from their rows and bundles them in EquipTables, which
 * loads them together and joins their problems into one list. Each constructor stores a row only
 * after its checks, and the first row with a given key stays. The finders return pointers into the
 * tables, null without a row, so the pointers must not outlive the table. Merge plans and charm
 * sums are worked out from the stored rows and change nothing.
 */
#include "app/configs/fromExcel/EquipTables.h"

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

EquipPartTable::EquipPartTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    EquipPartRow p;
    p.id = r.integer("id");
    p.type = r.integer("type");
    p.name = r.text("name");
    p.icon = r.textOr("icon", "");
    if (!r.ok()) return;
    if (find(p.id)) {
      r.problem("part " + std::to_string(p.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(p));
  });
}

const EquipPartRow* EquipPartTable::find(std::int64_t partId) const {
  for (const auto& p : rows_) {
    if (p.id == partId) return &p;
  }
  return nullptr;
}

// Compares ids instead of taking the first match, so the order of the rows does not matter.
const EquipPartRow* EquipPartTable::partOfType(std::int64_t itemType) const {
  const EquipPartRow* best = nullptr;
  for (const auto& p : rows_) {
    if (p.type == itemType && (!best || p.id < best->id)) best = &p;
  }
  return best;
}

// One pass finds the lowest and highest part taking the type; without any, the result is empty.
std::optional<std::int64_t> EquipPartTable::partToEquip(std::int64_t itemType,
                                                        const std::function<bool(std::int64_t)>& isFree) const {
  const EquipPartRow* low = nullptr;
  const EquipPartRow* high = nullptr;
  for (const auto& p : rows_) {
    if (p.type != itemType) continue;
    if (!low || p.id < low->id) low = &p;
    if (!high || p.id > high->id) high = &p;
  }
  if (!low) return std::nullopt;
  // If parts 3 and 4 take the type, 4 is chosen while free, else 3, whether or not 3 is free. With
  // a single part, or an empty isFree, nothing is asked and the lower is returned.
  if (high != low && isFree && isFree(high->id)) return high->id;
  return low->id;
}

EquipBuffTable::EquipBuffTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    EquipBuffRow b;
    b.id = r.integer("id");
    b.buffDetail = r.text("buffDetail");
    // An effect left out reads as 0 or false, which the count below takes as no effect.
    b.settleExpAddPer = r.integerOr("settleExpAddPer", 0);
    b.settleWinGoldAddPer = r.integerOr("settleWinGoldAddPer", 0);
    b.seatDiamondPer = r.integerOr("seatDiamondPer", 0);
    b.drawWinPer = r.integerOr("drawWinPer", 0);
    b.addMaxDoubleTimes = r.integerOr("addMaxDoubleTimes", 0);
    b.enableShowWinHint = r.booleanOr("enableShowWinHint", false);
    if (!r.ok()) return;
    // Each comparison adds 0 or 1, and negative values count too. A row with settleExpAddPer 10
    // and drawWinPer 5 states 2 effects; it gets a note.
    const int effects = (b.settleExpAddPer != 0) + (b.settleWinGoldAddPer != 0) + (b.seatDiamondPer != 0) +
                        (b.drawWinPer != 0) + (b.addMaxDoubleTimes != 0) + (b.enableShowWinHint ? 1 : 0);
    if (effects != 1) r.note("states " + std::to_string(effects) + " effects, not one");
    if (byId_.contains(b.id)) {
      r.problem("item " + std::to_string(b.id) + " appears twice");
      return;
    }
    // std::move is only a cast here: the key is read from b.id before the assignment empties b.
    byId_[b.id] = std::move(b);
  });
}

const EquipBuffRow* EquipBuffTable::find(std::int64_t itemId) const {
  auto it = byId_.find(itemId);
  return it == byId_.end() ? nullptr : &it->second;
}

EquipEvaluationTable::EquipEvaluationTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto id = r.integer("id");
    const auto evaluation = r.integer("evaluation");
    if (!r.ok()) return;
    if (charm_.contains(id)) {
      r.problem("item " + std::to_string(id) + " appears twice");
      return;
    }
    charm_[id] = evaluation;
  });
}

// The 0 for an unknown item lets charmSum add every id without a check first.
std::int64_t EquipEvaluationTable::charmOf(std::int64_t itemId) const {
  auto it = charm_.find(itemId);
  return it == charm_.end() ? 0 : it->second;
}

// An id given twice counts twice, and an empty span gives 0.
std::int64_t EquipEvaluationTable::charmSum(std::span<const std::int64_t> equippedItemIds) const {
  std::int64_t sum = 0;
  for (auto id : equippedItemIds) sum += charmOf(id);
  return sum;
}

// Row 0 is read like the others: currentDesk(0) finds a cloth only through a row with that id.
DeskTable::DeskTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    DeskRow d;
    d.id = r.integer("id");
    d.bigImage = r.text("bigImage");
    d.smallImage = r.text("smallImage");
    if (!r.ok()) return;
    if (find(d.id)) {
      r.problem("table cloth " + std::to_string(d.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(d));
  });
}

const DeskRow* DeskTable::find(std::int64_t id) const {
  for (const auto& d : rows_) {
    if (d.id == id) return &d;
  }
  return nullptr;
}

// Gives a format, not a finished name: id 3 makes "majiang_bg_%02d_3.png", with the id unpadded
// and the placeholder still to be filled.
std::string CardBackRow::frameFormat() const { return "majiang_bg_%02d_" + std::to_string(id) + ".png"; }

CardBackgroundTable::CardBackgroundTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    CardBackRow b;
    // The id is all a tile back needs, since frameFormat derives its sprite names from it.
    b.id = r.integer("id");
    if (!r.ok()) return;
    if (find(b.id)) {
      r.problem("tile back " + std::to_string(b.id) + " appears twice");
      return;
    }
    rows_.push_back(b);
  });
}

const CardBackRow* CardBackgroundTable::find(std::int64_t id) const {
  for (const auto& b : rows_) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

MergeTable::MergeTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    MergeRecipe m;
    m.fragmentId = r.integer("fragmentId");
    m.count = r.integer("count");
    m.mergeId = r.integer("mergeId");
    m.mergeCount = r.integer("mergeCount");
    m.fragmentName = r.textOr("fragmentName", "");
    if (!r.ok()) return;
    // mergeAll divides by `count`, and a `mergeCount` of 0 would use up fragments for nothing. The
    // repeat check still runs after this one, so a row can report both.
    if (m.count <= 0 || m.mergeCount <= 0) r.problem("`count` and `mergeCount` must be above 0");
    if (byFragment_.contains(m.fragmentId)) r.problem("fragment " + std::to_string(m.fragmentId) + " appears twice");
    if (r.ok()) byFragment_[m.fragmentId] = std::move(m);
  });
}

const MergeRecipe* MergeTable::find(std::int64_t fragmentId) const {
  auto it = byFragment_.find(fragmentId);
  return it == byFragment_.end() ? nullptr : &it->second;
}

// Tests the count again because any recipe can be passed in, not only one from the table. With
// count 10 and mergeCount 2, holding 25 gives 1 merge, 10 fragments and a result of 2.
std::optional<MergePlan> MergeTable::mergeOnce(const MergeRecipe& recipe, std::int64_t held) {
  if (recipe.count <= 0 || held < recipe.count) return std::nullopt;
  return MergePlan{1, recipe.count, recipe.mergeCount};
}

std::optional<MergePlan> MergeTable::mergeAll(const MergeRecipe& recipe, std::int64_t held) {
  if (recipe.count <= 0 || held < recipe.count) return std::nullopt;
  // Whole merges only: count 10, mergeCount 2 and 25 held give 2 merges, 20 fragments and a result
  // of 4, with 5 pieces left over.
  const std::int64_t n = held / recipe.count;
  return MergePlan{n, n * recipe.count, n * recipe.mergeCount};
}

EquipTables EquipTables::load() {
  // The order must match the constructor's parameters. All six are plain Values, so the compiler
  // would accept two swapped tables.
  EquipTables t(table(EquipPartTable::kModule), table(EquipBuffTable::kModule), table(EquipEvaluationTable::kModule),
                table(DeskTable::kModule), table(CardBackgroundTable::kModule), table(MergeTable::kModule));
  logProblems(t.problems());
  return t;
}

EquipTables::EquipTables(const Value& parts, const Value& buffs, const Value& evaluations, const Value& desks,
                         const Value& backs, const Value& merges)
    : parts_(parts), buffs_(buffs), evaluations_(evaluations), desks_(desks), backs_(backs), merges_(merges) {}

// Joins the lists into a new one on each call, in the order of the constructor's parameters. load
// logs only this result, so a table left out of the list here would have its problems go unlogged.
Problems EquipTables::problems() const {
  Problems p;
  for (const Problems* from : {&parts_.problems(), &buffs_.problems(), &evaluations_.problems(), &desks_.problems(),
                               &backs_.problems(), &merges_.problems()}) {
    p.insert(p.end(), from->begin(), from->end());
  }
  return p;
}

}  // namespace mj::excel
