// Each local hand's parameters in the older engine: the K rows of every player before and after
// his hand is ready, the robots' AI levels, and whether one robot or the user holds a prepared
// hand. Here K becomes the user's luck: his row weighs his draws, the robots' row of the same K
// weighs theirs, and the pacing weights left by the rules are drawn first.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <type_traits>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"

namespace mj {

namespace {

// Ids 10 to 19 are robot hands and 20 to 29 user hands. 0 lies in neither range and stands for no
// prepared hand.
bool isRobotDealId(std::int64_t id) { return id >= 10 && id <= 19; }
bool isPlayerDealId(std::int64_t id) { return id >= 20 && id <= 29; }

std::optional<double> numberOf(const Value& v) {
  if (v.isBool()) return std::nullopt;
  return v.toNumber();
}

// The cast drops the fraction, so 12.9 reads as 12.
std::optional<std::int64_t> wholeOf(const Value& v) {
  const auto n = numberOf(v);
  if (!n) return std::nullopt;
  return static_cast<std::int64_t>(*n);
}

// The flag may be a boolean or a number. Anything else, a missing flag included, makes the player
// count as a user.
bool isRobotPlayer(const Value& player) {
  const Value& robot = player["robot"];
  if (robot.isBool()) return robot.asBool();
  return robot.isNumber() && robot.asDouble() != 0;
}

template <class Row, class Convert>
std::map<std::int64_t, Row> kRowsOf(const Value& rows, const std::string& name, Convert convert,
                                    const std::function<void(std::string_view)>& log) {
  using Table = std::conditional_t<std::is_same_v<Row, PlayerKParamsData>, excel::PlayerKTable, excel::RobotKTable>;
  // `Row` picks the table type, so `convert` must accept that table's rows. Problems are logged
  // but do not stop the rows that were read from being used.
  const Table table(rows, name);
  for (const std::string& p : table.problems()) log(p);
  std::map<std::int64_t, Row> out;
  for (const auto& [k, row] : table.rows()) out.emplace(k, convert(row));
  return out;
}

}  // namespace

const std::map<std::int64_t, PlayerKParamsData>& AiKParamsManager::getPlayerKParamsDict(bool afterTing) {
  auto& cache = afterTing ? playerKTing_ : playerK_;
  // The cache is an optional map, so an empty result counts as loaded too. A hall without a table
  // therefore logs its error once, not on each lookup, until the slot is reset.
  if (cache) return *cache;
  // There are two ways to have no name: no hall names at all leaves this pointer null, and a hall
  // without this table leaves the optional it points to empty. Both end in the empty map below.
  const std::optional<std::string>* name = nullptr;
  if (hallNames_) name = afterTing ? &hallNames_->playerKTingDict : &hallNames_->playerKDict;
  if (!name || !*name) {
    log(afterTing ? "Error: AiKParamsManager:getPlayerKParamsDict no ting config"
                  : "Error: AiKParamsManager:getPlayerKParamsDict no config");
    cache.emplace();
    return *cache;
  }
  cache = kRowsOf<PlayerKParamsData>(
      excel::table(excel::modulePath(**name)), **name,
      [](const excel::PlayerKRow& r) { return PlayerKParamsData::fromRow(r); },
      [this](std::string_view line) { log(line); });
  return *cache;
}

// Works as `getPlayerKParamsDict` does, with its own pair of cache slots and the robots' table
// names.
const std::map<std::int64_t, KParamsData>& AiKParamsManager::getRobotKParamsDict(bool afterTing) {
  auto& cache = afterTing ? robotKTing_ : robotK_;
  if (cache) return *cache;
  const std::optional<std::string>* name = nullptr;
  if (hallNames_) name = afterTing ? &hallNames_->robotKTingDict : &hallNames_->robotKDict;
  if (!name || !*name) {
    log(afterTing ? "Error: AiKParamsManager:getRobotKParamsDict no ting config"
                  : "Error: AiKParamsManager:getRobotKParamsDict not config");
    cache.emplace();
    return *cache;
  }
  cache = kRowsOf<KParamsData>(
      excel::table(excel::modulePath(**name)), **name,
      [](const excel::RobotKRow& r) { return KParamsData::fromRow(r); }, [this](std::string_view line) { log(line); });
  return *cache;
}

// A K without a row, or a hall without a table, gives the normal row. The row is returned by
// value, so it does not depend on the cache staying in place.
PlayerKParamsData AiKParamsManager::getPlayerKParamsWithK(std::int64_t k, bool afterTing) {
  const auto& rows = getPlayerKParamsDict(afterTing);
  auto it = rows.find(k);
  return it == rows.end() ? getNormalPlayerKParams() : it->second;
}

KParamsData AiKParamsManager::getRobotKParamsWithK(std::int64_t k, bool afterTing) {
  const auto& rows = getRobotKParamsDict(afterTing);
  auto it = rows.find(k);
  return it == rows.end() ? getNormalRobotKParams() : it->second;
}

std::int64_t AiKParamsManager::getRandomControlDealId() { return getRandomControlDealId(rng_); }

// Tries its sources in a fixed order: debug setting, qk pressure, robot weights, user weights. The
// first positive id wins, and a draw of 0 from the qk or robot weights passes on to the next
// source. A final 0 means that no source chose a prepared hand.
std::int64_t AiKParamsManager::getRandomControlDealId(AiRandom& rng) {
  if (debugAllowed()) {
    // The robot key comes first, so it wins when both debug ids are set.
    for (std::string_view key : {kAkDebugRobotDealId, kAkDebugPlayerDealId}) {
      const auto forced = getRZDataNumber(key);
      if (forced && *forced > 0) return static_cast<std::int64_t>(*forced);
    }
  }
  // The longer a user goes without paying, the more often robots get prepared hands.
  double q = 0;
  // With qk at 3 and the built-in factors, a user who never paid gets q = 24, or 36 in group 2.
  // One who paid gets 15 from the fifth day without a purchase, and 0 before that, which skips the
  // qk draw.
  if (!isDidCharge()) {
    q = getQk() * (getAB() == 2 ? 12 : config_.kAkNoChargeQ);
  } else if (getNoChargeDay() >= 5) {
    q = getQk() * config_.kAkLongNoChargeQ;
  }
  if (q > 0 && randomWithPro(q, rng)) {
    const std::int64_t id = randomWithWeightMap(getQkDealIdWeight(), rng).value_or(0);
    if (id > 0) return id;
  }
  if (const auto robot = getRobotDealIdWeight()) {
    const std::int64_t id = randomWithWeightMap(*robot, rng).value_or(0);
    if (id > 0) return id;
  }
  // This is the last source, so its 0 is returned as it is.
  if (const auto user = getPlayerDealIdWeight()) return randomWithWeightMap(*user, rng).value_or(0);
  return 0;
}

RandomAiParams AiKParamsManager::getRandomAiParams(const PlayerKParamsData& userRow, int playerCount,
                                                   std::int64_t seed) {
  // A seeded hand draws on its own generator, so one game id repeats its draws and the run's
  // other random numbers do not follow from it.
  std::optional<AiRandom> seeded;
  if (seed > 0) {
    const auto s = static_cast<std::uint64_t>(seed);
    // `seed_seq` works on 32-bit words, so both halves of the id go in; otherwise ids that differ
    // in the upper half alone would draw alike.
    std::seed_seq seq{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s >> 32)};
    seeded.emplace(seq);
  }
  // Later draws must go through `rng`, not `rng_`, or a game id would stop repeating its hand.
  // Their order counts as well: a draw added or moved changes what the same id yields.
  AiRandom& rng = seeded ? *seeded : rng_;

  RandomAiParams out;
  const std::int64_t control = getRandomControlDealId(rng);
  if (isRobotDealId(control)) out.robotDealId = control;
  if (isPlayerDealId(control)) out.playerDealId = control;
  // Set before the row gets its chance to draw, so a robot hand that comes from the user's row
  // does not count. `didSettle` reads this flag to decide whether to clear the day's win sums.
  hasBestRobot_ = out.robotDealId > 0;
  // The row draws when the control draw gave no usable id, which includes an id outside both
  // ranges.
  if (out.robotDealId == 0 && out.playerDealId == 0) {
    const std::int64_t fromRow = userRow.getRandomDealId(rng);
    if (isRobotDealId(fromRow)) out.robotDealId = fromRow;
    if (isPlayerDealId(fromRow)) out.playerDealId = fromRow;
  }
  out.robotDealCount = userRow.bestDealCount;
  out.robotDrawPro = userRow.getBestDrawPro(services_.releaseBuild);
  out.robotDrawWinPro = userRow.getBestDrawWinPro(services_.releaseBuild);
  out.playerDealCount = userRow.playerDealCount;

  const bool bestRobotSeat = out.robotDealId > 0 && playerCount >= 2;
  // The list should end up with one level per player. With four players and a prepared robot hand,
  // it holds the user's 0, two drawn levels and the inserted 1; without one, the 0 and three drawn
  // levels. The floor of 0 covers a player count below one.
  const int drawn = std::max(0, bestRobotSeat ? playerCount - 2 : playerCount - 1);
  out.aiLevelList.reserve(static_cast<std::size_t>(drawn) + 2);
  out.aiLevelList.push_back(0);
  for (int i = 0; i < drawn; ++i) out.aiLevelList.push_back(userRow.getRandomAiLevel(rng));
  if (bestRobotSeat) {
    // Any robot seat, the drawn levels keeping their order.
    const auto position = excel::uniformInt(2, static_cast<std::int64_t>(out.aiLevelList.size()) + 1, rng);
    // `position` counts from 1. For four players the list holds three levels here, so positions 2
    // to 4 become offsets 1 to 3: the user stays at the front, and the last offset appends.
    out.aiLevelList.insert(out.aiLevelList.begin() + (position - 1), 1);
  }
  return out;
}

HandAiParams AiKParamsManager::newAiParams(std::int64_t gameId, std::int64_t hallId, int playerCount) {
  // The hall must be set before any row lookup, because the table names come from the hall.
  setHallId(hallId);
  const auto sk = getSK();
  // A stored `SK` takes the place of K for this hand. The raw value is reported in `out.k`, while
  // the rows are looked up by the whole-number key made from it.
  const double kRaw = sk ? *sk : getK();
  const std::int64_t k = excel::kKey(kRaw);
  // The row itself is kept as well as its table form, since `getRandomAiParams` draws from it. The
  // draws use the row from before the ready hand only.
  const PlayerKParamsData userBefore = getPlayerKParamsWithK(k, false);
  const Value userBeforeTable = userBefore.toTable();
  const Value userAfterTable = getPlayerKParamsWithK(k, true).toTable();
  const Value robotBeforeTable = getRobotKParamsWithK(k, false).toTable();
  const Value robotAfterTable = getRobotKParamsWithK(k, true).toTable();

  // The game id serves as the seed, so zero or a negative id falls back to the shared generator.
  const RandomAiParams drawn = getRandomAiParams(userBefore, playerCount, gameId);

  HandAiParams out;
  out.k = kRaw;
  out.aiParamsList.reserve(drawn.aiLevelList.size());
  for (std::size_t seat = 0; seat < drawn.aiLevelList.size(); ++seat) {
    const int level = drawn.aiLevelList[seat];
    Value entry = Value::map({{"k", k}, {"level", level}});
    // Index 0 is the user, matching the 0 that `getRandomAiParams` puts first. His `dealId` is
    // written even when it is 0.
    if (seat == 0) {
      entry.set("dealId", drawn.playerDealId);
      entry.set("beforeTing", userBeforeTable);
      entry.set("afterTing", userAfterTable);
    } else {
      entry.set("beforeTing", robotBeforeTable);
      entry.set("afterTing", robotAfterTable);
      // Level 1 is what marks the seat for the prepared robot hand, so the inserted level in
      // `getRandomAiParams` and this test must change together.
      if (level == 1) {
        entry.set("dealId", drawn.robotDealId);
        entry.set("bestDrawPro", drawn.robotDrawPro);
        entry.set("bestDrawWinPro", drawn.robotDrawWinPro);
      }
    }
    out.aiParamsList.push_back(std::move(entry));
  }
  out.robotDealId = drawn.robotDealId;
  out.robotDealCount = drawn.robotDealCount;
  out.robotDrawPro = drawn.robotDrawPro;
  out.robotDrawWinPro = drawn.robotDrawWinPro;
  out.playerDealId = drawn.playerDealId;
  out.playerDealCount = drawn.playerDealCount;
  lastAiParams_ = out.toValue();
  return out;
}

std::optional<std::int64_t> AiKParamsManager::gameTypeOfHall(std::int64_t hallId) {
  // A supplied service answers alone: when it finds no game type, neither the catalogue nor the
  // last digit is tried.
  if (services_.hallGameType) return services_.hallGameType(hallId);
  if (!halls_) halls_.emplace(excel::table(excel::HallTable::kModule));
  if (const excel::HallRow* hall = halls_->find(hallId)) return hall->gameType;
  // A hall the catalogue lacks still names its game type in its last digit.
  const std::int64_t lastDigit = hallId % 10;
  // Hall 204 gives 4, while 207 and 210 give nothing.
  if (hallId > 0 && lastDigit >= 1 && lastDigit <= 6) return lastDigit;
  return std::nullopt;
}

HandAiParams AiKParamsManager::newAiParamsEx(std::int64_t /*gameId*/, std::int64_t hallId, int /*playerCount*/,
                                             const Value& players, const Value& debug) {
  // Stays null when the game type or the engine is lacking. The call below still runs, so the
  // result and `lastAiParams_` are replaced on that path too.
  Value znParamsList;
  const auto gameType = gameTypeOfHall(hallId);
  if (!gameType) {
    log("Error: AiKParamsManager:newAiParamsEx no game type for hall " + std::to_string(hallId));
  } else if (!services_.smartHandParams) {
    log("Error: AiKParamsManager:newAiParamsEx no smart engine to ask");
  } else {
    znParamsList = services_.smartHandParams(players, *gameType, debug);
  }
  return newAiParamsFromZnParams(players, znParamsList);
}

HandAiParams AiKParamsManager::newAiParamsFromZnParams(const Value& players, const Value& znParamsList) {
  HandAiParams out;
  out.aiParamsList.reserve(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Parameters are matched to players by index, so both lists must be in the same table order.
    const Value& zn = znParamsList.at(i);
    out.aiParamsList.push_back(aiParamsSourceFromZnParams(zn));
    const auto dealId = wholeOf(zn["dealId"]);
    // The seat's entry has already been added, so skipping here leaves out just the summary fields
    // for the prepared hand.
    if (!dealId || *dealId <= 0) continue;
    // Should two players of one kind hold one, the last in table order counts.
    if (isRobotPlayer(players.at(i))) {
      // These fields are overwritten together, so they describe one robot and not a mix of two.
      out.robotDealId = dealId;
      out.robotDealCount = wholeOf(zn["dealCount"]);
      out.robotDealWinCount = wholeOf(zn["robotDealWinCount"]);
      out.robotDrawPro = numberOf(zn["robotDrawPro"]);
      out.robotDrawWinPro = numberOf(zn["robotDrawWinPro"]);
    } else {
      out.playerDealId = dealId;
      out.playerDealCount = wholeOf(zn["dealCount"]);
    }
  }
  // Keeps the flag in step on this road as well, as `didSettle` does not know which one produced
  // the hand.
  hasBestRobot_ = out.robotDealId && *out.robotDealId > 0;
  lastAiParams_ = out.toValue();
  return out;
}

// ---- special-hand thresholds --------------------------------------------------------------

namespace {

const SpecialPointTable& loadSpecial(std::optional<SpecialPointTable>& slot, std::string_view module,
                                     const std::function<void(std::string_view)>& log) {
  // The table is read on first use and kept, so its problems are logged once per load.
  if (!slot) {
    slot.emplace(excel::table(module), module);
    for (const std::string& p : slot->problems()) log(p);
  }
  return *slot;
}

}  // namespace

const SpecialPointTable& AiKParamsManager::getQysDict() {
  return loadSpecial(qys_, SpecialPointTable::kQys, [this](std::string_view line) { log(line); });
}

const SpecialPointTable& AiKParamsManager::getQdzDict() {
  return loadSpecial(qdz_, SpecialPointTable::kQdz, [this](std::string_view line) { log(line); });
}

const SpecialPointTable& AiKParamsManager::getPphDict() {
  return loadSpecial(pph_, SpecialPointTable::kPph, [this](std::string_view line) { log(line); });
}

// No row for this wall count gives nullopt, which a caller must tell apart from a count of 0. Of
// the three lookups this one alone passes `honour` on; the other two pass false.
std::optional<double> AiKParamsManager::getQysCount(std::int64_t wallCount, std::int64_t hallId, bool honour) {
  const SpecialPointAiData* row = getQysDict().find(wallCount);
  if (!row) return std::nullopt;
  return row->getCountWithHallId(hallId, honour);
}

std::optional<double> AiKParamsManager::getQdzCount(std::int64_t wallCount, std::int64_t hallId) {
  const SpecialPointAiData* row = getQdzDict().find(wallCount);
  if (!row) return std::nullopt;
  return row->getCountWithHallId(hallId, false);
}

std::optional<double> AiKParamsManager::getPphCount(std::int64_t wallCount, std::int64_t hallId) {
  const SpecialPointAiData* row = getPphDict().find(wallCount);
  if (!row) return std::nullopt;
  return row->getCountWithHallId(hallId, false);
}

}  // namespace mj
