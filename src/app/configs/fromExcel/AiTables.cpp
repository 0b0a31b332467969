/*
 * Loads the weights and coefficients that steer the AI and makes the weighted random choices based
 * on them. AiTableSet is the entry point for a hall: setHallId picks the row that names the hall's
 * tables, and each table is then loaded at its first request and kept until the hall changes. The
 * constructors check the rows and collect problems, while lookups fall back to neutral rows,
 * default coefficients or fixed levels, so callers get a usable value even from an incomplete
 * table. Randomness comes from the Random passed in.
 */
#include "app/configs/fromExcel/AiTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

// Rounds to the nearest whole number with halves going up: 2.5 gives 3 and -2.5 gives -2, where
// std::round would give -3.
std::int64_t kKey(double k) { return static_cast<std::int64_t>(std::floor(k + 0.5)); }

HallAiTable HallAiTable::load() {
  HallAiTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

HallAiTable::HallAiTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    HallAiRow h;
    // A row without a hall id is filed under hall 0.
    h.hallId = r.integerOr("hallId", 0);
    h.cardLevelWeightList = r.text("cardLevelWeightList");
    h.cardLevelTingWeightList = r.text("cardLevelTingWeightList");
    h.playerKDict = r.text("playerKDict");
    h.playerKTingDict = r.text("playerKTingDict");
    h.robotKDict = r.text("robotKDict");
    h.robotKTingDict = r.text("robotKTingDict");
    // A later row for the same hall replaces the earlier one.
    if (r.ok()) byHall_[h.hallId] = std::move(h);
  });
}

// The pointer refers into this table's own map, so it must not outlive the table.
const HallAiRow* HallAiTable::find(std::int64_t hallId) const {
  auto it = byHall_.find(hallId);
  return it == byHall_.end() ? nullptr : &it->second;
}

AiRoomTable AiRoomTable::load() {
  AiRoomTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

AiRoomTable::AiRoomTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const std::int64_t roomId = r.integer("roomId");
    AiRoomCoefficients c{r.number("goldK"), r.number("winK")};
    if (r.ok()) rows_.emplace_back(roomId, c);
  });
}

AiRoomCoefficients AiRoomTable::coefficients(std::int64_t roomId) const {
  for (const auto& [id, c] : rows_) {
    // With duplicate rooms the first row wins, unlike in HallAiTable.
    if (id == roomId) return c;
  }
  return {};
}

// A room without a positive base (a server row can carry anything) turns no gold into a
// multiple, rather than into an infinite one.
double AiRoomTable::heldGoldMultiple(std::int64_t roomId, std::int64_t gold, std::int64_t base) const {
  if (base <= 0) return 0;
  // Both amounts become double before the division, so fractions survive: 1500 gold at base 1000
  // with goldK 2 gives 3.0, where whole-number division would give 2.0.
  return static_cast<double>(gold) / static_cast<double>(base) * coefficients(roomId).goldK;
}

double AiRoomTable::wonMultiple(std::int64_t roomId, std::int64_t goldChange, std::int64_t base) const {
  if (base <= 0) return 0;
  return static_cast<double>(goldChange) / static_cast<double>(base) * coefficients(roomId).winK;
}

int drawLevel(const DrawWeights& weights, Random& rng) {
  auto picked = pickWeighted(weights, rng);
  // The picked index is 0-based and levels start at 1, so the five weights give levels 1 to 5.
  // When nothing can be picked, the level is 1.
  return picked ? static_cast<int>(*picked) + 1 : 1;
}

CardLevelTable::CardLevelTable(const Value& rows, std::string_view module) {
  std::array<std::int64_t, kLevels> weights{};
  std::size_t count = 0;
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    const std::int64_t w = r.integer("weight");
    if (!r.ok()) return;
    if (w < 0) r.problem("a negative weight");
    // Weights are placed by row number, so a skipped row leaves 0 at its own level without
    // shifting the others. A negative weight is stored as 0, which keeps the running sums from
    // falling. Rows past the fourth are only counted.
    if (n <= kLevels) weights[n - 1] = std::max<std::int64_t>(w, 0);
    ++count;
  });
  if (rows.isList() && count != kLevels) {
    problems_.push_back(std::string(module) + ": " + std::to_string(count) + " rows, not one per level 1-4");
  }
  // Running sums with sums_[0] as the start: weights 10, 20, 30, 40 give 10, 30, 60, 100. slice()
  // takes the bounds of a level from two neighbours.
  for (int level = 1; level <= kLevels; ++level) sums_[level] = sums_[level - 1] + weights[level - 1];
}

// Cuts n items into consecutive parts sized by the level weights and returns the 1-based,
// inclusive part of one level. With weights 10, 20, 30, 40 and n = 20, level 2 gets 10*20/100+1 =
// 3 to 30*20/100 = 6.
CardLevelTable::Slice CardLevelTable::slice(int level, std::size_t n) const {
  // One item cannot be divided and an unknown level has no part, so both get the full range; n = 0
  // gives {1, 0}, which is empty.
  if (n <= 1 || level < 1 || level > kLevels) return {1, n};
  // Avoids a division by zero when all weights are 0; the clamps below then give {1, 1}.
  const std::int64_t total = sums_[kLevels] > 0 ? sums_[kLevels] : 1;
  const auto count = static_cast<std::int64_t>(n);
  std::int64_t first = sums_[level - 1] * count / total + 1;
  std::int64_t last = sums_[level] * count / total;
  first = std::clamp<std::int64_t>(first, 1, count);
  // Clamping against first keeps at least one item in the slice. With 3 items and the weights
  // above, level 1 computes 1 to 0 and becomes 1 to 1, so the slices of neighbouring levels can
  // overlap on short lists.
  last = std::clamp<std::int64_t>(last, first, count);
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

PlayerKRow PlayerKRow::neutral() {
  PlayerKRow row;
  row.normalAiWeight = 100;
  // All the weight sits on the last column, `randomDrawWeight`, which drawLevel() reports as level
  // 5.
  row.drawWeights[4] = 100;
  row.controlRobotCount = 3;
  return row;
}

std::int64_t PlayerKRow::getRandomDealId(Random& rng) const {
  auto picked = pickWeightedBy(
      dealIdWeight, [](const auto& entry) { return entry.second; }, rng);
  // The pick is a position in the list, not an id, hence the second lookup. 0 stands for no pick,
  // and readRow accepts 0 as a deal id as well.
  return picked ? dealIdWeight[*picked].first : 0;
}

int PlayerKRow::getRandomAiLevel(Random& rng) const {
  const std::array<std::int64_t, 3> weights{goodAiWeight, normalAiWeight, badAiWeight};
  auto picked = pickWeighted(weights, rng);
  // Good, normal and bad map to levels 2, 3 and 4; without a pick the level is normal, 3.
  return picked ? static_cast<int>(*picked) + 2 : 3;
}

RobotKRow RobotKRow::neutral() {
  RobotKRow row;
  row.drawWeights[4] = 100;
  row.maxPointDouble = 60;
  row.minPointWin = 100;
  return row;
}

// Three bands: below maxPointDouble the answer is yes, up to and including minPointWin it is a
// doublePro percent chance, and above that no. With the neutral 60 and 100, a value of 59 doubles,
// 60 to 100 is left to chance and 101 does not.
bool RobotKRow::getDoubleRandom(double winValue, Random& rng) const {
  if (winValue < static_cast<double>(maxPointDouble)) return true;
  if (winValue <= static_cast<double>(minPointWin)) return chancePercent(doublePro, rng);
  return false;
}

namespace {

// The order fixes the meaning of each DrawWeights index, and so of the levels from drawLevel() and
// of index 4 in the neutral rows.
constexpr std::array<std::string_view, kDrawLevelCount> kDrawColumns = {
    "bestDrawWeight", "goodDrawWeight", "normalDrawWeight", "badDrawWeight", "randomDrawWeight"};

DrawWeights readDrawWeights(RowReader& r) {
  DrawWeights w{};
  for (std::size_t i = 0; i < kDrawColumns.size(); ++i) w[i] = r.integerOr(kDrawColumns[i], 0);
  const auto sum = std::accumulate(w.begin(), w.end(), std::int64_t{0});
  // Missing columns count as 0, so a row without any draw weight is reported too.
  if (sum != 100) r.problem("draw weights sum to " + std::to_string(sum) + ", not 100");
  return w;
}

void readRow(RowReader& r, PlayerKRow& row) {
  row.drawWeights = readDrawWeights(r);
  row.goodAiWeight = r.integerOr("goodAiWeight", 0);
  row.normalAiWeight = r.integerOr("normalAiWeight", 0);
  row.badAiWeight = r.integerOr("badAiWeight", 0);
  for (const auto& [id, w] : r.integerMapOr("dealIdWeight")) row.dealIdWeight.emplace_back(id, w);
  row.bestDealCount = r.integerOr("bestDealCount", 0);
  row.playerDealCount = r.integerOr("playerDealCount", 0);
  row.bestDrawPro = r.integerOr("bestDrawPro", 0);
  row.bestDrawWinPro = r.integerOr("bestDrawWinPro", 0);
  row.controlRobotCount = r.integerOr("controlRobotCount", 0);
  const std::int64_t ai = row.goodAiWeight + row.normalAiWeight + row.badAiWeight;
  // The sum is checked only when the row has a `normalAiWeight` column; rows without it may leave
  // the AI weights at 0.
  if (r.has("normalAiWeight") && ai != 100) r.problem("AI weights sum to " + std::to_string(ai) + ", not 100");
  std::int64_t deal = 0;
  for (const auto& [id, w] : row.dealIdWeight) {
    deal += w;
    if (id != 0 && !(id >= 10 && id <= 29))
      r.problem("deal id " + std::to_string(id) + " is neither a robot's nor the user's");
  }
  // Deal-id weights are parts of 10000, not percentages, and an absent map is allowed.
  if (!row.dealIdWeight.empty() && deal != 10000)
    r.problem("deal-id weights sum to " + std::to_string(deal) + ", not 10000");
}

void readRow(RowReader& r, RobotKRow& row) {
  row.drawWeights = readDrawWeights(r);
  const std::int64_t keep = r.integerOr("notBeChowWin", 0);
  if (keep != 0 && keep != 1) r.problem("`notBeChowWin` is neither 0 nor 1");
  row.notBeChowWin = keep == 1;
  row.doublePro = r.integerOr("doublePro", 0);
  row.maxPointDouble = r.integerOr("maxPointDouble", 0);
  row.minPointWin = r.integerOr("minPointWin", 0);
}

}  // namespace

template <class Row>
KTable<Row>::KTable(const Value& rows, std::string_view module) {
  std::int64_t expected = -11;
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t) {
    Row row;
    row.k = r.integer("k");
    // The overload is chosen by the Row type, so another kind of K table needs its own readRow and
    // neutral().
    readRow(r, row);
    if (!r.ok()) return;
    // Comes after the ok() test, so a row out of sequence is reported but still stored.
    if (row.k != expected) r.problem("k " + std::to_string(row.k) + " where " + std::to_string(expected) + " belongs");
    // Continues from the row just read, so one gap gives one problem: after -11, a -9 is reported
    // and a following -8 is not.
    expected = row.k + 1;
    rows_[row.k] = std::move(row);
  });
  // 23 is the number of keys from -11 to 11 with 0 included. Duplicates overwrite each other in
  // the map and so make it too small.
  if (rows.isList() && (!rows_.contains(-11) || !rows_.contains(11) || rows_.size() != 23)) {
    problems_.push_back(std::string(module) + ": not one row per K from -11 to 11");
  }
}

template <class Row>
const Row& KTable<Row>::row(std::int64_t key) const {
  // One shared static per Row type, which makes the returned reference valid for missing keys too.
  static const Row kNeutral = Row::neutral();
  auto it = rows_.find(key);
  return it == rows_.end() ? kNeutral : it->second;
}

// The template bodies are in this source file, so other sources can link only against the row
// types instantiated here.
template class KTable<PlayerKRow>;
template class KTable<RobotKRow>;

AiTableSet::AiTableSet(HallAiTable halls, Log log) : halls_(std::move(halls)), log_(std::move(log)) {
  // A string_view need not end in a zero byte, so the default log passes its length along.
  if (!log_)
    log_ = [](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); };
}

void AiTableSet::setHallId(std::int64_t hallId) {
  // Setting the same hall again keeps the loaded tables and the record of complaints.
  if (hallId_ && *hallId_ == hallId) return;
  hallId_ = hallId;
  // Destroys the loaded tables, so references obtained from cardLevels(), playerK() or robotK()
  // must not be kept across a change of hall.
  cardLevels_.reset();
  playerK_.reset();
  playerKTing_.reset();
  robotK_.reset();
  robotKTing_.reset();
  // Each slot may complain once more for the new hall.
  complained_ = {};
  // A hall without a row leaves names_ as it was: the names of the last hall found stay in use, or
  // none if there has been no match yet.
  if (const HallAiRow* row = halls_.find(hallId)) names_ = *row;
}

void AiTableSet::complainOnce(Slot slot, std::string_view line) {
  if (complained_[slot]) return;
  complained_[slot] = true;
  log_(line);
}

namespace {

// The table's problems are logged only when the slot is first filled; later calls return the
// stored table.
template <class Table>
const Table& loadNamed(std::optional<Table>& slot, const std::string& name) {
  if (!slot) {
    slot.emplace(table(modulePath(name)), name);
    logProblems(slot->problems());
  }
  return *slot;
}

}  // namespace

// Before any hall has matched, this complains once and returns an empty shared table instead of
// failing.
const CardLevelTable& AiTableSet::cardLevels() {
  static const CardLevelTable kNone;
  if (!names_) {
    complainOnce(kCardLevels, "Error: AiKParamsManager:getCardLevelWeightList no config");
    return kNone;
  }
  return loadNamed(cardLevels_, names_->cardLevelWeightList);
}

const PlayerKTable& AiTableSet::playerK(bool afterReady) {
  static const PlayerKTable kNone;
  if (!names_) {
    // The two variants have separate slots, so a complaint about one does not silence the other.
    complainOnce(afterReady ? kPlayerKTing : kPlayerK,
                 afterReady ? "Error: AiKParamsManager:getPlayerKParamsDict no ting config"
                            : "Error: AiKParamsManager:getPlayerKParamsDict no config");
    return kNone;
  }
  return afterReady ? loadNamed(playerKTing_, names_->playerKTingDict) : loadNamed(playerK_, names_->playerKDict);
}

const RobotKTable& AiTableSet::robotK(bool afterReady) {
  static const RobotKTable kNone;
  if (!names_) {
    complainOnce(afterReady ? kRobotKTing : kRobotK, afterReady
                                                         ? "Error: AiKParamsManager:getRobotKParamsDict no ting config"
                                                         : "Error: AiKParamsManager:getRobotKParamsDict not config");
    return kNone;
  }
  return afterReady ? loadNamed(robotKTing_, names_->robotKTingDict) : loadNamed(robotK_, names_->robotKDict);
}

}  // namespace mj::excel
