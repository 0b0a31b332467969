// The per-hand engine parameters of manager_k: for every seat of a local hand the K it plays
// with, the hand's prepared deal and who gets it, the seat's play level, the steered chicken
// flip and the draw rows before and after ting.
#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"

namespace mj::zn {
namespace {

namespace KK = CadenceConfig::K_KEY;

constexpr std::int64_t kDefaultHumanLevel = 4;
constexpr int kControlFromCadence = 1;
constexpr int kControlFromKRow = 2;
constexpr int kControlFromDebug = 3;
// The last hand's parameters are a record to look at in debug builds; nothing in a release
// build reads them, and their copy of every seat's parameters is not made there.
constexpr bool kKeepLastZnParams = !kIsRelease;

std::int64_t roundHalfUp(double k) { return static_cast<std::int64_t>(std::floor(k + 0.5)); }

Value optionalToValue(const std::optional<std::int64_t>& v) { return v ? Value(*v) : Value(); }

// A deal-id key drawn from a weight map, as a number; 0 when none or not numeric.
std::int64_t drawDealId(const Value& weights, ZnRandom& rng) {
  if (!weights.isMap()) return 0;
  auto pick = util_zn::randomWithWeightMap(weights, rng);
  if (!pick.key) return 0;
  auto n = Value(*pick.key).toNumber();
  return n ? static_cast<std::int64_t>(*n) : 0;
}

}  // namespace

bool manager_k::checkIsRobotDealId(std::optional<std::int64_t> id) { return id && *id >= 10 && *id <= 19; }

bool manager_k::checkIsUserDealId(std::optional<std::int64_t> id) { return id && *id >= 20 && *id <= 29; }

std::int64_t manager_k::calculateControlDealId(const Value& robotWeights, const Value& userWeights) {
  ZnRandom& rng = engine_.random();
  if (robotWeights.isMap()) {
    // A draw of "0" from the robot weights falls through to the user weights.
    const std::int64_t id = drawDealId(robotWeights, rng);
    if (id > 0) return id;
  }
  if (userWeights.isMap()) return drawDealId(userWeights, rng);
  return 0;
}

std::optional<std::int64_t> manager_k::calculateDealId(std::vector<ZnSeatEntry>& entries, std::int64_t wfId,
                                                       const Value& debug) {
  ZnRandom& rng = engine_.random();
  std::vector<ZnSeatEntry*> humans;
  std::vector<ZnSeatEntry*> robots;
  for (auto& e : entries) (e.robot ? robots : humans).push_back(&e);

  if (robots.empty()) {
    // Nobody can take a robot deal.
    for (ZnSeatEntry* h : humans) {
      if (checkIsRobotDealId(h->controlDealId)) h->controlDealId = 0;
      if (checkIsRobotDealId(h->kDealId)) h->kDealId = 0;
    }
  } else {
    double sum = 0;
    bool mustGiveup = false;
    for (ZnSeatEntry* h : humans) {
      sum += static_cast<double>(h->k);
      mustGiveup = mustGiveup || h->isRobotMustGiveup;
    }
    const std::int64_t mean = humans.empty() ? 0 : roundHalfUp(sum / static_cast<double>(humans.size()));
    for (ZnSeatEntry* r : robots) {
      r->k = mean;
      r->dealId = 0;
      r->isRobotMustGiveup = mustGiveup;
    }
  }

  std::optional<std::int64_t> chosen;
  int type = 0;
  std::vector<ZnSeatEntry*> candidates;
  const bool debugDeal = ISDEBUGZN() && debug["dealId"].isNumber();
  if (debugDeal) {
    chosen = debug["dealId"].asInt();
    type = kControlFromDebug;
    candidates = humans;
  } else {
    auto smallestPositive = [&](auto member) {
      std::optional<std::int64_t> best;
      for (ZnSeatEntry* h : humans) {
        const std::int64_t id = h->*member;
        if (id > 0 && (!best || id < *best)) best = id;
      }
      return best;
    };
    auto holders = [&](auto member, std::int64_t id) {
      std::vector<ZnSeatEntry*> out;
      for (ZnSeatEntry* h : humans) {
        if (h->*member == id) out.push_back(h);
      }
      return out;
    };
    // Cadence ids come before K-row ids; among one source the smallest wins.
    if (auto id = smallestPositive(&ZnSeatEntry::controlDealId)) {
      chosen = id;
      type = kControlFromCadence;
      candidates = holders(&ZnSeatEntry::controlDealId, *id);
    } else if (auto kid = smallestPositive(&ZnSeatEntry::kDealId)) {
      chosen = kid;
      type = kControlFromKRow;
      candidates = holders(&ZnSeatEntry::kDealId, *kid);
    }
  }
  if (!chosen) return std::nullopt;

  const bool debugOn = ISDEBUGZN();
  auto debugReplace = [&](std::string_view key, Value& target) {
    if (debugOn && !debug[key].isAbsent()) target = debug[key];
  };

  if (checkIsRobotDealId(chosen)) {
    // A robot deal with no robot at the table deals nobody.
    if (robots.empty()) return chosen;
    ZnSeatEntry* robot =
        robots[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(robots.size()) - 1, rng))];
    robot->dealId = *chosen;
    ZnSeatEntry* source = nullptr;
    for (ZnSeatEntry* c : candidates) {
      if (!source || c->k > source->k) source = c;
    }
    if (source) {
      robot->k = source->k;
      const data_k* row = getKDataWithWfIdAndK(wfId, source->k);
      if (row) {
        robot->dealCount = optionalToValue(row->getRobotDealCount());
        robot->robotDealWinCount = optionalToValue(row->getRandomDealWinCount(rng));
        robot->zhuojiPro = optionalToValue(row->getRobotZhuojiPro());
        robot->dealRobotDrawPro = optionalToValue(row->getRobotDrawPro());
        robot->dealRobotDrawWinPro = optionalToValue(row->getRobotDrawWinPro());
      }
      if (type == kControlFromCadence) {
        if (!source->robotDealCount.isAbsent()) robot->dealCount = source->robotDealCount;
        if (source->cadenceRobotDealWinCount) robot->robotDealWinCount = *source->cadenceRobotDealWinCount;
        if (!source->robotZhuojiPro.isAbsent()) robot->zhuojiPro = source->robotZhuojiPro;
        if (!source->robotDrawPro.isAbsent()) robot->dealRobotDrawPro = source->robotDrawPro;
        if (!source->robotDrawWinPro.isAbsent()) robot->dealRobotDrawWinPro = source->robotDrawWinPro;
      }
    }
    debugReplace("dealCount", robot->dealCount);
    debugReplace("robotDealWinCount", robot->robotDealWinCount);
    debugReplace("zhuojiPro", robot->zhuojiPro);
    debugReplace("robotDrawPro", robot->dealRobotDrawPro);
    debugReplace("robotDrawWinPro", robot->dealRobotDrawWinPro);
    robot->dealControlType = type;
  } else if (checkIsUserDealId(chosen) && !candidates.empty()) {
    std::int64_t lowest = candidates.front()->k;
    for (ZnSeatEntry* c : candidates) lowest = std::min(lowest, c->k);
    std::vector<ZnSeatEntry*> lowestOnes;
    for (ZnSeatEntry* c : candidates) {
      if (c->k == lowest) lowestOnes.push_back(c);
    }
    ZnSeatEntry* user = lowestOnes[static_cast<std::size_t>(
        excel::uniformInt(0, static_cast<std::int64_t>(lowestOnes.size()) - 1, rng))];
    user->dealId = *chosen;
    const data_k* row = user->kData;
    user->dealCount = row ? optionalToValue(row->getUserDealCount()) : Value();
    user->zhuojiPro = row ? optionalToValue(row->getUserZhuojiPro()) : Value();
    if (type == kControlFromCadence) {
      if (!user->userDealCount.isAbsent()) user->dealCount = user->userDealCount;
      if (!user->userZhuojiPro.isAbsent()) user->zhuojiPro = user->userZhuojiPro;
    }
    debugReplace("dealCount", user->dealCount);
    debugReplace("zhuojiPro", user->zhuojiPro);
    user->dealControlType = type;
  }
  return chosen;
}

Value manager_k::randomZnParams(const ZnSeatEntry& entry, std::int64_t wfId, std::int64_t humanLevel,
                                bool robotDealFlag) {
  ZnRandom& rng = engine_.random();
  const bool smart = aiModeSwitches().kAiMode3 == 1;
  // The game type's tables, found once for the seat's K row, both draw rows and their lists.
  const KTables* tables = tablesFor(wfId);
  auto rowOf = [&](const auto& byK) {
    auto it = byK.find(entry.k);
    return it == byK.end() ? nullptr : &it->second;
  };
  const data_k* row = tables ? rowOf(tables->k) : nullptr;
  // The draws in their order: the level, then the chicken flip.
  std::int64_t level = humanLevel;
  if (entry.robot) {
    if (entry.dealId > 0) {
      level = 1;
    } else {
      // The older play logic keeps the bad level even when a robot holds the deal.
      level = row ? row->getRandomAiLevel(smart && robotDealFlag, rng) : 0;
    }
  }
  const bool dealt = entry.dealId > 0;
  std::optional<bool> isZhuoji;
  if (dealt && entry.zhuojiPro.isNumber()) isZhuoji = util_zn::randomWithPro(entry.zhuojiPro.asInt(), rng);

  auto attach = [&](const data_k_player* base, bool afterTing) {
    if (!base) return Value();
    const std::vector<EvSection>* sections = !smart      ? nullptr
                                             : afterTing ? &tables->tingSections
                                                         : &tables->normalSections;
    const std::vector<double>* weights = smart       ? nullptr
                                         : afterTing ? &tables->tingCardWeights
                                                     : &tables->normalCardWeights;
    // The row and the list live in the game type's tables, kept for the manager's life: the same
    // three always make the same map, and most seats of a hand (the robots share one K) ask again.
    auto [it, fresh] = attachedRows_.try_emplace(AttachedRowKey{base, sections, weights});
    if (fresh) {
      data_k_player copy = *base;
      if (sections) copy.setEvSectionList(*sections);
      if (weights) copy.setCardWeightList(*weights);
      it->second = copy.totable();
    }
    return it->second;
  };
  const data_k_player* normal = tables ? rowOf(entry.robot ? tables->normalRobot : tables->normalUser) : nullptr;
  const data_k_player* ting = tables ? rowOf(entry.robot ? tables->tingRobot : tables->tingUser) : nullptr;

  // Each member goes in at the map's end in key order: no search for its place. Absent values are
  // left out rather than stored as absent members.
  Value::Map m;
  auto put = [&m](std::string_view key, Value v) {
    if (!v.isAbsent()) m.emplace_hint(m.end(), key, std::move(v));
  };
  if (entry.dealControlType) put("dealControlType", *entry.dealControlType);
  if (dealt) put("dealCount", entry.dealCount);
  put("dealId", entry.dealId);
  if (robotDealFlag) put("isControlWin", true);
  if (entry.robot) put("isRobotMustGiveup", entry.isRobotMustGiveup);
  if (isZhuoji) put("isZhuoji", *isZhuoji);
  put("k", entry.k);
  put("level", level);
  put("normalKPlayer", attach(normal, false));
  if (dealt && entry.robot) {
    put("robotDealWinCount", entry.robotDealWinCount);
    put("robotDrawPro", entry.dealRobotDrawPro);
    put("robotDrawWinPro", entry.dealRobotDrawWinPro);
  }
  put("tingKPlayer", attach(ting, true));
  put("uid", entry.uid);
  if (dealt) put("zhuojiPro", entry.zhuojiPro);
  return Value(std::move(m));
}

void manager_k::initGameZnParams(Value& players, std::int64_t wfId, const Value& debugIn) {
  std::vector<HandSeat> seats;
  seats.reserve(players.size());
  for (const auto& seat : players.items()) seats.push_back({seat["uid"], seat["robot"].truthy()});
  std::vector<Value> params = initGameZnParams(seats, wfId, debugIn);
  auto& entries = players.mutableItems();
  for (std::size_t i = 0; i < params.size() && i < entries.size(); ++i)
    entries[i].set("znParams", std::move(params[i]));
}

std::vector<Value> manager_k::initGameZnParams(std::span<const HandSeat> seats, std::int64_t wfId,
                                               const Value& debugIn) {
  ZnRandom& rng = engine_.random();
  const Value& debug = ISDEBUGZN() ? debugIn : Value::absent();
  std::vector<ZnSeatEntry> entries;
  entries.reserve(seats.size());
  const data_k* lastHumanRow = nullptr;
  for (const HandSeat& seat : seats) {
    // Filled where it is kept (the list is reserved): an entry is a score of values, each moved
    // and destroyed once more when built aside.
    ZnSeatEntry& e = entries.emplace_back();
    e.uid = seat.uid;
    e.robot = seat.robot;
    if (!e.robot) {
      Value& data = getUserdata(e.uid);
      const Value none = Value::map();
      auto cadence = [&](ParamId id) { return engine_.params().getParams(id, data, none); };
      e.k = roundHalfUp(cadence(KK::k).toNumber().value_or(0));
      e.robotDealIdWeight = cadence(KK::robotDealIdWeight);
      e.userDealIdWeight = cadence(KK::userDealIdWeight);
      e.robotDealCount = cadence(KK::robotDealCount);
      e.robotDrawPro = cadence(KK::robotDrawPro);
      e.robotDrawWinPro = cadence(KK::robotDrawWinPro);
      e.robotZhuojiPro = cadence(KK::robotZhuojiPro);
      e.userDealCount = cadence(KK::userDealCount);
      e.userZhuojiPro = cadence(KK::userZhuojiPro);
      e.isRobotMustGiveup = cadence(KK::isRobotMustGiveup).truthy();
      const Value range = cadence(KK::robotDealWinCountRange);
      if (range.isList() && range.size() == 2 && range[0].isNumber() && range[1].isNumber()) {
        e.cadenceRobotDealWinCount = excel::uniformInt(range[0].asInt(), range[1].asInt(), rng);
      }
      if (debug["k"].isNumber()) e.k = roundHalfUp(debug["k"].asDouble());
      e.controlDealId = calculateControlDealId(e.robotDealIdWeight, e.userDealIdWeight);
      e.kData = getKDataWithWfIdAndK(wfId, e.k);
      e.kDealId = e.kData ? e.kData->getRandomDealId(rng) : 0;
      e.dealId = 0;
      lastHumanRow = e.kData;
    }
  }

  const auto chosen = calculateDealId(entries, wfId, debug);
  const bool robotDealFlag = checkIsRobotDealId(chosen);
  const std::int64_t humanLevel =
      debug["debugAutoZnLevel"].isNumber() ? debug["debugAutoZnLevel"].asInt() : kDefaultHumanLevel;

  Value list = Value::list();
  std::vector<Value> made;
  made.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Value params = randomZnParams(entries[i], wfId, humanLevel, robotDealFlag);
    if constexpr (kKeepLastZnParams) list.push(params);
    made.push_back(std::move(params));
  }
  if constexpr (!kKeepLastZnParams) {
    lastZnParams_ = Value();
    return made;
  }
  // Set one by one: a brace list would copy every seat's params once more.
  Value last = Value::map({{"wfId", wfId}});
  last.set("znParamsList", std::move(list));
  if (lastHumanRow) last.set("kData", lastHumanRow->totable());
  lastZnParams_ = std::move(last);
  return made;
}

}  // namespace mj::zn
