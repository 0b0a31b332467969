/*
 * Turns server answers and shots into the game's state. Prize and rule lists are checked in local
 * copies and installed when the whole list passes. The draw walks the installed weights, while the
 * hit test scales a prize's odds by two ratios read from the engine. addOperateRecord closes a
 * shot: it feeds the engine's settle first, then the settle count and the catch list. The catch
 * list is sorted by time when loaded, and each insertion relies on that order. Answers come back
 * through a shared cell that the destructor blanks.
 */
#include "app/models/minigame/game202/GameManager.h"

#include <algorithm>
#include <random>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"

namespace mj::game202 {
namespace {

// Compares by time alone, so records of the same second count as equal and keep their order of
// arrival in both the stable sort and the insertion.
bool caughtBefore(const Value& a, const Value& b) { return a["time"].asInt(0) < b["time"].asInt(0); }

// Drops the oldest records beyond the limit.
void keepLatest(Value::List& records) {
  // The list must already be oldest first, since the cut is made at the front: of 23 records the
  // first 3 go.
  if (records.size() > GameManager::kMaxMyRecords) {
    records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(GameManager::kMaxMyRecords));
  }
}

// The stored catch records, refused whole unless each is {time, info, item {id, count}}; in time
// order (a list stored before they were kept so is put in order), the 20 latest.
std::optional<Value> catchRecordsFrom(const Value& stored) {
  // Nothing stored yet is a normal start and gives an empty list; nullopt is kept for data that is
  // present but malformed.
  if (stored.isAbsent()) return Value::list();
  if (!stored.isList()) return std::nullopt;
  for (const Value& r : stored.items()) {
    const Value& item = r["item"];
    if (!r.isMap() || !r["time"].isInt() || !r["info"].isString() || !item["id"].isInt() || !item["count"].isInt()) {
      return std::nullopt;
    }
  }
  Value kept = stored;
  auto& items = kept.mutableItems();
  std::stable_sort(items.begin(), items.end(), caughtBefore);
  keepLatest(items);
  return kept;
}

}  // namespace

GameManager::GameManager() : GameManager(gMgr().getMiniGamesManager(), std::random_device{}()) {}

GameManager::GameManager(MiniGamesManager& miniGames, std::uint32_t seed)
    : ManagerBase(miniGames.bus()), miniGames_(miniGames), random_(seed) {}

// Request callbacks share this cell, so blanking it turns an answer that arrives after destruction
// into a no-op.
GameManager::~GameManager() { *self_ = nullptr; }

void GameManager::init() {
  ManagerBase::init();
  const Value level = miniGames_.getValueForKey(MiniGamesManager::kCurPaotLevelKey, kMinPaotLevel);
  // A stored level that is not a whole number from 1 to 4 falls back to 1, so curPaotLevel_ starts
  // in range whatever the file holds.
  curPaotLevel_ =
      level.isInt() && level.asInt() >= kMinPaotLevel && level.asInt() <= kMaxPaotLevel ? level.asInt() : kMinPaotLevel;
  if (auto records = catchRecordsFrom(miniGames_.getValueForKey(MiniGamesManager::kMyRecordKey, Value::list()))) {
    myRecord_ = std::move(*records);
  } else {
    printError("game 202: stored catch records refused; starting with none");
    myRecord_ = Value::list();
  }
  // Cleared before the request goes out, so that an answer fills empty state and is not wiped.
  // Until a list is installed the weight sums are 0 and every draw gives 0, no prize.
  awardList_.clear();
  awardDataDict_.clear();
  normalTotalWeight_ = newPlayerTotalWeight_ = 0;
  requestAwardList();
  cadence().cadenceDidEnter();
}

bool GameManager::setCurPaotLevel(std::int64_t level) {
  if (level < kMinPaotLevel || level > kMaxPaotLevel) {
    printError("game 202: cannon level %d refused", level);
    return false;
  }
  curPaotLevel_ = level;
  miniGames_.setValueForKey(MiniGamesManager::kCurPaotLevelKey, level);
  return true;
}

MiniGamesManager::GameRecord GameManager::getGameInfo() const {
  return miniGames_.getGameInfo(MiniGamesManager::kGame202Id);
}

std::int64_t GameManager::getSettleCount() const {
  const auto info = getGameInfo();
  return info ? (*info)["settleCount"].asInt(0) : 0;
}

bool GameManager::isNewPlayer() const {
  const auto info = getGameInfo();
  if (!info) return false;
  // With newPlayerCount 3, a player is new at settle counts 0, 1 and 2 and stops being new at 3.
  // With both counts missing, 0 < 0 makes the player not new.
  return (*info)["settleCount"].asInt(0) < (*info)["newPlayerCount"].asInt(0);
}

// ---- prizes -----------------------------------------------------------------------------------

bool GameManager::setAwardList(const Value& awards) {
  excel::Problems problems;
  if (!awards.isAbsent() && !awards.isList()) problems.push_back("the prize list is not a list");
  // List, index and sums are built in locals, so a refusal further down leaves the installed
  // prizes as they were.
  std::vector<Game202Award> list;
  std::map<std::int64_t, std::size_t> byId;
  std::int64_t normalSum = 0, newSum = 0;
  std::size_t n = 0;
  for (const Value& row : awards.items()) {
    excel::RowReader r("prize " + std::to_string(++n), row, problems);
    Game202Award a;
    a.id = r.integer("id");
    a.awardId = a.id;
    a.normalWeight = r.integerOr("normalWeight", 0);
    a.newPlayerWeight = r.integerOr("newPlayerWeight", 0);
    a.normalOdds = r.integerOr("normalOdds", 0);
    a.rate = r.integerOr("rate", 0);
    a.message = r.textOr("message", "");
    a.lianziId = r.integerOr("lianziId", 0);
    if (!r.ok()) continue;
    if (a.normalWeight < 0 || a.newPlayerWeight < 0 || a.normalOdds < 0 || a.rate < 0) {
      r.problem("a weight, the odds or the rate is negative");
      continue;
    }
    // The index holds one position per id, so a second row with the same id could not be found by
    // getAwardInfo, though it would still take part in the draw.
    if (byId.contains(a.id)) {
      r.problem("prize " + std::to_string(a.id) + " is listed twice");
      continue;
    }
    // The size before the push is the position this prize is about to take, so the index entry
    // must be made before push_back.
    byId.emplace(a.id, list.size());
    normalSum += a.normalWeight;
    newSum += a.newPlayerWeight;
    list.push_back(std::move(a));
  }
  if (!problems.empty()) {
    printError("game 202: prize list refused: %s", problems.front());
    return false;
  }
  // These four change together: the index holds positions in awardList_, and the draw divides that
  // list's weights by the sums.
  awardList_ = std::move(list);
  awardDataDict_ = std::move(byId);
  normalTotalWeight_ = normalSum;
  newPlayerTotalWeight_ = newSum;
  return true;
}

// The pointer leads into awardList_, so it holds until the next installed list or init; don't keep
// it across either.
const Game202Award* GameManager::getAwardInfo(std::int64_t awardId) const {
  auto it = awardDataDict_.find(awardId);
  return it == awardDataDict_.end() ? nullptr : &awardList_[it->second];
}

std::int64_t GameManager::getAwardIdByRandom() {
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  return awardIdForDraw(uniform(random_));
}

std::int64_t GameManager::awardIdForDraw(double r) const {
  const bool newPlayer = isNewPlayer();
  const std::int64_t sum = newPlayer ? newPlayerTotalWeight_ : normalTotalWeight_;
  if (sum <= 0 || awardList_.empty()) return 0;
  double share = 0;
  for (const Game202Award& a : awardList_) {
    const std::int64_t weight = newPlayer ? a.newPlayerWeight : a.normalWeight;
    share += static_cast<double>(weight) / static_cast<double>(sum);
    if (weight > 0 && share > r) return a.id;
  }
  // Reached when r is not below the final share, which floating-point rounding can leave slightly
  // under 1.
  return 0;
}

// A value that is not a number counts as 1, which leaves the odds unscaled. Reading through the
// engine also runs its day check.
double GameManager::dropRatio(std::int64_t paramId) const {
  const Value v = cadence().getParamData(paramId);
  return v.isNumber() ? v.asDouble() : 1.0;
}

bool GameManager::isCanCatchAward(std::int64_t awardId) {
  return isCanCatchAwardWithDraw(awardId, excel::uniformInt(1, kOddsScale, random_));
}

// With normalOdds 2500 and ratios 2 and 1 the chance is 5000: a draw of 4999 catches, 5000 misses,
// and lstDropRatio_ becomes 0.25 to 0.5. A chance above 10000 catches on every draw from 1 to
// 10000. The early return leaves lstDropRatio_ from the previous test.
bool GameManager::isCanCatchAwardWithDraw(std::int64_t awardId, std::int64_t r) {
  const Game202Award* award = getAwardInfo(awardId);
  if (!award || !getGameInfo()) return false;
  namespace K = GAME202_KeyCode::K_KEY;
  const double chance = static_cast<double>(award->normalOdds) * dropRatio(K::rndDropRatio) * dropRatio(K::dropRatio);
  lstDropRatio_ = DropRatioChange{static_cast<double>(award->normalOdds) / kOddsScale, chance / kOddsScale};
  return static_cast<double>(r) < chance;
}

// ---- shots ------------------------------------------------------------------------------------

TraceLines GameManager::cadenceDidShot(bool struck, std::int64_t cost) {
  return cadence().cadenceDidShot(
      Value::map({{"shotOk", struck}, {"curBase", cost}, {"gold", miniGames_.getGameStar()}}));
}

TraceLines GameManager::cadenceDidSettle(std::int64_t cost, std::int64_t net) {
  return cadence().cadenceDidSettle(Value::map({{"curBase", cost}, {"deltaGold", net}}));
}

// A shot costing 100 that wins 300 settles with net 200, and a miss with -100. The engine's settle
// runs for both; the part below it needs a prize and gold won.
void GameManager::addOperateRecord(std::int64_t cost, std::int64_t won, std::int64_t awardId, bool struck) {
  miniGames_.add202OperateRecord(cost, won, awardId, struck);
  cadenceDidSettle(cost, won - cost);
  if (awardId > 0 && won > 0) {
    if (const auto info = getGameInfo()) {
      // The pointer leads to the mini-game manager's own record, so the raised count is what
      // isNewPlayer reads at the next draw. It rises even when the prize id is unknown and
      // addCatchRecord then adds nothing.
      info->set("settleCount", (*info)["settleCount"].asInt(0) + 1);
      addCatchRecord(awardId, cost, won);
    }
  }
}

// With 300 won, "Got %s, 50%% of %s" becomes "Got 300, 50% of %s": the first placeholder is
// filled, a double percent sign shrinks to one, and later placeholders are copied as they stand.
std::string GameManager::formatPrizeMessage(std::string_view message, std::int64_t won) {
  std::string out;
  // The extra 20 bytes hold the longest 64-bit number, sign included.
  out.reserve(message.size() + 20);
  bool filled = false;
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    // A percent sign at the very end has no following character to read, so it is copied as plain
    // text.
    if (c == '%' && i + 1 < message.size()) {
      const char next = message[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (!filled && (next == 's' || next == 'd')) {
        out += std::to_string(won);
        filled = true;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// The binary search for the insertion point needs myRecord_ in time order, so a list handed to
// setMyRecord must be sorted too.
void GameManager::addCatchRecord(std::int64_t awardId, std::int64_t cost, std::int64_t won) {
  (void)cost;
  const Game202Award* award = getAwardInfo(awardId);
  if (!award) return;
  Value record = Value::map({{"time", miniGames_.currentTime()},
                             {"info", formatPrizeMessage(award->message, won)},
                             {"item", Value::map({{"id", kGoldItemId}, {"count", won}})}});
  auto& items = myRecord_.mutableItems();
  // After every catch of the same second or earlier: in order however the clock moved.
  items.insert(std::upper_bound(items.begin(), items.end(), record, caughtBefore), std::move(record));
  // Trimmed after the insertion: in a full list, a catch timed before all the others is itself the
  // one dropped.
  keepLatest(items);
  miniGames_.setValueForKey(MiniGamesManager::kMyRecordKey, myRecord_);
  bus().sendMsg(kEventResponseMyRecord, Value::map({{"code", NetCode::OK}, {"data", myRecord_}}));
}

// ---- messages ---------------------------------------------------------------------------------

std::shared_ptr<RequestBase> GameManager::makeRequest(std::string_view name, Value data,
                                                      void (GameManager::*handler)(RequestBase&)) {
  // The callback holds the shared cell, not a bare this, because the request can outlive the
  // manager; a blanked cell skips the handler.
  return std::make_shared<RequestBase>(
      std::move(data),
      [alive = self_, handler](RequestBase& done) {
        if (GameManager* self = *alive) (self->*handler)(done);
      },
      std::string(name));
}

bool GameManager::requestAwardList() {
  return miniGames_.sendGameServer(makeRequest(kRequestAwardList, Value::map(), &GameManager::responseAwardList));
}

void GameManager::responseAwardList(RequestBase& request) {
  int code = request.getCode();
  // An answer that arrived well but whose list is refused is reported as NO_ANSWER. The event goes
  // out in both cases, so listeners hear of failures too.
  if (code == NetCode::OK && !setAwardList(request.getResponseModel()["awards"])) code = NetCode::NO_ANSWER;
  bus().sendMsg(kEventResponseAwardList, Value::map({{"code", code}}));
}

bool GameManager::requestDropConfig() {
  return miniGames_.sendGameServer(
      makeRequest(kRequestDropConfig, Value::map({{"uid", miniGames_.uid()}}), &GameManager::responseDropConfig));
}

// Works on the answer alone and touches no state. A condition {id 503, min 10} becomes [503, 10],
// and an action {id 901, action "=", value "2"} becomes [901, "=", 2].
std::optional<Value> GameManager::rulesFromServer(const Value& thythmList, std::string* reason) {
  auto refuse = [&](std::string why) -> std::optional<Value> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  if (!thythmList.isList()) return refuse("the rule list is not a list");
  Value rules = Value::list();
  std::size_t n = 0;
  for (const Value& rule : thythmList.items()) {
    const std::string where = "rule " + std::to_string(++n);
    if (!rule.isMap() || !rule["id"].isInt() || !rule["eventId"].isInt() || !rule["seq"].isInt()) {
      return refuse(where + " lacks id, eventId or seq");
    }
    Value conditions = Value::list();
    for (const Value& c : rule["conditionList"].items()) {
      // The upper bound may be left out, which gives a two-element condition; one that is present
      // must be a whole number.
      if (!c["id"].isInt() || !c["min"].isInt() || (!c["max"].isAbsent() && !c["max"].isInt())) {
        return refuse(where + " has a condition that is not {id, min, max}");
      }
      Value condition = Value::list({c["id"], c["min"]});
      if (!c["max"].isAbsent()) condition.push(c["max"]);
      conditions.push(std::move(condition));
    }
    Value actions = Value::list();
    for (const Value& a : rule["actionList"].items()) {
      if (!a["id"].isInt() || !a["action"].isString() || !a["value"].isString()) {
        return refuse(where + " has an action that is not {id, action, value}");
      }
      // The operand arrives as JSON text inside a string, so "2" turns into the number 2, while
      // text that does not parse refuses the whole list.
      auto operand = Value::parseJson(a["value"].str());
      if (!operand) return refuse(where + " has an action value that is not JSON");
      actions.push(Value::list({a["id"], a["action"], std::move(*operand)}));
    }
    rules.push(Value::map({{"id", rule["id"]},
                           {"eventId", rule["eventId"]},
                           {"seq", rule["seq"]},
                           {"conditionList", std::move(conditions)},
                           {"actionList", std::move(actions)}}));
  }
  return rules;
}

void GameManager::responseDropConfig(RequestBase& request) {
  int code = request.getCode();
  if (code == NetCode::OK) {
    std::string reason;
    // Stays false when the conversion fails or when the engine refuses the converted rules; either
    // way the event below carries NO_ANSWER.
    bool installed = false;
    if (auto rules = rulesFromServer(request.getResponseModel()["thythmList"], &reason)) {
      cadence().setCadenceConfig(*rules, &installed);
    } else {
      printError("game 202: drop rules refused: %s", reason);
    }
    if (!installed) code = NetCode::NO_ANSWER;
  }
  bus().sendMsg(kEventResponseDropConfig, Value::map({{"code", code}}));
}

}  // namespace mj::game202
