#include "app/mahjong-zn/cadence/manager_k.h"

#include <cmath>

#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/util_cadence_event.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/cadence/util_cadence_room.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {
namespace {

namespace KK = CadenceConfig::K_KEY;
namespace KT = CadenceConfig::K_TODAY_KEY;
namespace KW = CadenceConfig::K_WF_KEY;

// Events of the cadence.
constexpr std::int64_t kEventDailyInit = 1;
constexpr std::int64_t kEventCharge = 2;
constexpr std::int64_t kEventSettle = 3;
constexpr std::int64_t kEventStartGame = 4;
constexpr std::int64_t kEventUpRoom = 5;
constexpr std::int64_t kEventRelief = 6;
constexpr std::int64_t kEventRobotDeal = 7;
constexpr std::int64_t kEventUserDeal = 8;
constexpr std::int64_t kEventExitTable = 9;

// A returning user is one whose previous daily init lies this many days back or more.
constexpr std::int64_t kBackUserDays = 7;

double number(const Value& v) { return v.toNumber().value_or(0); }

template <class Map>
const typename Map::mapped_type* findIn(const Map& map, std::int64_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

std::map<std::int64_t, data_k_player> readPlayerRows(const Value& rows, const std::string& module) {
  std::map<std::int64_t, data_k_player> out;
  if (!rows.isList()) {
    print_zn("Error: no K table %s", module);
    return out;
  }
  const excel::RobotKTable table(rows, module);
  excel::logProblems(table.problems());
  for (const auto& [k, row] : table.rows()) out[k] = data_k_player::fromRow(row);
  return out;
}

std::vector<EvSection> readSections(const Value& rows, const std::string& module) {
  std::vector<EvSection> out;
  if (!rows.isList()) return out;
  excel::Problems problems;
  excel::forEachRow(module, rows, problems, [&](excel::RowReader& r, std::size_t) {
    EvSection s{r.number("min"), r.number("max")};
    if (r.ok()) out.push_back(s);
  });
  if (out.size() != 4) problems.push_back(module + ": not one section per draw level 1-4");
  excel::logProblems(problems);
  return out;
}

std::vector<double> readCardWeights(const Value& rows, const std::string& module) {
  std::vector<double> out;
  if (!rows.isList()) return out;
  const excel::CardLevelTable table(rows, module);
  excel::logProblems(table.problems());
  const auto& sums = table.sums();
  for (std::size_t level = 1; level < sums.size(); ++level)
    out.push_back(static_cast<double>(sums[level] - sums[level - 1]));
  return out;
}

}  // namespace

// ---- the user data -------------------------------------------------------------------------

std::int64_t manager_k::now() { return engine_.adapter().getCurrentTime(); }

Value& manager_k::getUserdata(const Value& uid) {
  Value& data = engine_.adapter().getUserdata(uid);
  // Asked several times a hand: the clock is read once, and the day's stamp found once.
  const std::int64_t t = now();
  const Value& today = data["today"];
  const Value& stamp = today["__time"];
  if (!today.isMap() || !util_zn::isSameDay(stamp.isNumber() ? std::optional(stamp.asInt()) : std::nullopt, t)) {
    data.set("today", Value::map({{"__time", t}}));
    for (const auto& line : initCadence()) print_zn(line);
  }
  return data;
}

void manager_k::setUserdata(Value& userData) { engine_.adapter().setUserdata(userData); }

void manager_k::log(std::string_view line) {
  if constexpr (kKeepCadenceLog) engine_.utils().addLog(std::string(line));
}

ZnLogLines manager_k::logLines() const { return *engine_.utils().getLog(); }

Value manager_k::read(ParamId id, const Value& userData, const Value& paramMap) {
  return engine_.params().getParams(id, userData, paramMap);
}

void manager_k::set(ParamId id, Value value, Value& userData, Value& paramMap) {
  engine_.params().doAction(CadenceAction{id, "=", std::move(value), 0}, userData, paramMap);
}

void manager_k::add(ParamId id, Value value, Value& userData, Value& paramMap) {
  engine_.params().doAction(CadenceAction{id, "+", std::move(value), 0}, userData, paramMap);
}

void manager_k::reset(ParamId id, Value& userData, Value& paramMap) {
  engine_.params().doAction(CadenceAction{id, "=", Value(), 0}, userData, paramMap);
}

void manager_k::store(ParamId id, Value value, Value& userData) {
  engine_.params().setParams(id, std::move(value), userData, Value());
}

// ---- events --------------------------------------------------------------------------------

ZnLogLines manager_k::initCadence() {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  if (getIsDidInitCadence(data)) {
    log("今天已初始化节奏");
    return logLines();
  }
  Value paramMap = Value::map();
  setIsDidInitCadence(data, true);
  log("每天首次初始化节奏数据处理");
  const std::int64_t t = now();
  const Value lastLaunch = read(KK::lastLaunchTime, data);
  if (number(lastLaunch) > 0 && util_zn::getDeltaDay(t, lastLaunch.asInt()) >= kBackUserDays) {
    set(KT::isBackUser, true, data, paramMap);
  }
  addActiveDay(data);
  set(KK::lastLaunchTime, t, data, paramMap);
  add(KK::activeDay, 1, data, paramMap);
  engine_.event().touchEvent(kEventDailyInit, data, paramMap);
  setUserdata(data);
  return logLines();
}

ZnLogLines manager_k::didLogin(const Value& params) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  log("登录后数据处理");
  Value paramMap = params.isMap() ? params : Value::map();
  if (number(params["registerTime"]) > 0) set(KK::registerTime, params["registerTime"], data, paramMap);
  if (number(params["loginTime"]) > 0) set(KK::lastLoginTime, params["loginTime"], data, paramMap);
  setUserdata(data);
  return logLines();
}

ZnLogLines manager_k::didCharge(const Value& params) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  log("充值后处理数据");
  Value paramMap = Value::map({{"goodsId", params["goodsId"]}, {"rmb", params["rmb"]}});
  const double rmb = number(params["rmb"]);
  addActiveDayChargeTime(data);
  addActiveDayChargeRmb(data, rmb);
  const std::int64_t t = now();
  if (!getIsDidCharge(data)) set(KK::firstChargeTime, t, data, paramMap);
  set(KK::lastChargeTime, t, data, paramMap);
  set(KK::lastChargeRmb, rmb, data, paramMap);
  add(KK::chargeTimes, 1, data, paramMap);
  add(KK::chargeRmb, rmb, data, paramMap);
  add(KT::chargeTimes, 1, data, paramMap);
  add(KT::chargeRmb, rmb, data, paramMap);
  reset(KT::gameCount, data, paramMap);
  reset(KK::afterPayGameCount, data, paramMap);
  reset(KT::winPoint, data, paramMap);
  reset(KK::qk, data, paramMap);
  engine_.event().touchEvent(kEventCharge, data, paramMap);
  setUserdata(data);
  return logLines();
}

HandStartNotice manager_k::startNoticeOf(const Value& params) {
  return HandStartNotice{params["base"], params["gold"], params["hallId"], params["roomId"], params["wfId"]};
}

ZnLogLines manager_k::willStartGame(const Value& params) { return willStartGame(startNoticeOf(params)); }

ZnLogLines manager_k::willStartGame(HandStartNotice start) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  const LastRoom room{start.hallId.asInt(), start.roomId.asInt()};
  // Each entry is put at the map's end in key order: no search, no copy of a list of entries.
  Value::Map entries;
  entries.emplace_hint(entries.end(), "base", start.base);
  entries.emplace_hint(entries.end(), "gold", std::move(start.gold));
  entries.emplace_hint(entries.end(), "hallId", start.hallId);
  entries.emplace_hint(entries.end(), "roomId", start.roomId);
  entries.emplace_hint(entries.end(), "wfId", start.wfId);
  Value paramMap(std::move(entries));
  if (checkUpRoom(lastRoom_, room)) didUpRoom(data, paramMap);
  lastRoom_ = room;
  log("将要开局处理数据");
  set(KK::lastBase, std::move(start.base), data, paramMap);
  set(KK::lastHallId, std::move(start.hallId), data, paramMap);
  set(KK::lastRoomId, std::move(start.roomId), data, paramMap);
  set(KK::lastWfId, std::move(start.wfId), data, paramMap);
  add(KK::gameCount, 1, data, paramMap);
  add(KT::realGameCount, 1, data, paramMap);
  add(KT::gameCount, 1, data, paramMap);
  if (getIsDidCharge(data)) add(KK::afterPayGameCount, 1, data, paramMap);
  if (getIsDidUpRoom(data)) add(KK::afterUpRoomGameCount, 1, data, paramMap);
  if (getIsDidRelief(data)) add(KT::afterReliefGameCount, 1, data, paramMap);
  reset(KK::isRobotMustGiveup, data, paramMap);
  engine_.event().touchEvent(kEventStartGame, data, paramMap);
  setUserdata(data);
  return logLines();
}

void manager_k::didUpRoom(Value& data, Value& paramMap) {
  setIsDidUpRoom(data, true);
  log("升场后处理数据");
  reset(KK::afterUpRoomGameCount, data, paramMap);
  engine_.event().touchEvent(kEventUpRoom, data, paramMap);
}

void manager_k::didTouchRobotDeal(Value& data, Value& paramMap) {
  log("机器人发牌结算后处理数据");
  reset(KT::winGold, data, paramMap);
  engine_.event().touchEvent(kEventRobotDeal, data, paramMap);
}

void manager_k::didTouchUserDeal(Value& data, Value& paramMap) {
  log("用户发牌结算后处理数据");
  engine_.event().touchEvent(kEventUserDeal, data, paramMap);
}

HandSettleNotice manager_k::settleNoticeOf(const Value& params) {
  return HandSettleNotice{params["base"],
                          params["deltaGold"],
                          params["gold"],
                          params["hallId"],
                          params["oldGold"],
                          params["roomId"],
                          params["wfId"],
                          params["isRobotDeal"].truthy(),
                          params["isUserDeal"].truthy()};
}

ZnLogLines manager_k::didSettleGame(const Value& params) { return didSettleGame(settleNoticeOf(params)); }

ZnLogLines manager_k::didSettleGame(HandSettleNotice settle) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  const double deltaGold = number(settle.deltaGold);
  const double base = number(settle.base);
  const int winStatus = deltaGold > 0 ? 1 : deltaGold == 0 ? 0 : -1;
  const double winK = engine_.room().getSettlePointK(settle.roomId.asInt()).value_or(1);
  // A base of 0 turns no gold into points (the K step says so in the log).
  const double deltaPoint = base != 0 ? deltaGold / base * winK : 0;
  const bool robotDeal = settle.isRobotDeal;
  const bool userDeal = settle.isUserDeal;
  // Each entry is put at the map's end in key order: no search, no copy of a list of entries.
  Value::Map entries;
  entries.emplace_hint(entries.end(), "base", std::move(settle.base));
  entries.emplace_hint(entries.end(), "deltaGold", std::move(settle.deltaGold));
  entries.emplace_hint(entries.end(), "deltaPoint", deltaPoint);
  entries.emplace_hint(entries.end(), "gold", std::move(settle.gold));
  entries.emplace_hint(entries.end(), "hallId", std::move(settle.hallId));
  entries.emplace_hint(entries.end(), "isRobotDeal", robotDeal);
  entries.emplace_hint(entries.end(), "isUserDeal", userDeal);
  entries.emplace_hint(entries.end(), "oldGold", std::move(settle.oldGold));
  entries.emplace_hint(entries.end(), "roomId", std::move(settle.roomId));
  entries.emplace_hint(entries.end(), "wfId", std::move(settle.wfId));
  entries.emplace_hint(entries.end(), "winStatus", winStatus);
  Value paramMap(std::move(entries));
  if (robotDeal) didTouchRobotDeal(data, paramMap);
  if (userDeal) didTouchUserDeal(data, paramMap);
  log("结算后处理数据");
  store(KK::lastSettleTime, now(), data);
  updateK(data, paramMap);
  add(KT::realWinGold, deltaGold, data, paramMap);
  add(KT::winGold, deltaGold, data, paramMap);
  add(KT::realWinPoint, deltaPoint, data, paramMap);
  add(KT::winPoint, deltaPoint, data, paramMap);
  if (winStatus == 1) {
    add(KK::winTimes, 1, data, paramMap);
    set(KK::loseTimes, 0, data, paramMap);
  } else if (winStatus == -1) {
    set(KK::winTimes, 0, data, paramMap);
    add(KK::loseTimes, 1, data, paramMap);
  }
  engine_.event().touchEvent(kEventSettle, data, paramMap);
  setUserdata(data);
  return logLines();
}

void manager_k::updateK(Value& data, Value& paramMap) {
  const double oldGold = number(paramMap["oldGold"]);
  const double base = number(paramMap["base"]);
  if (oldGold == 0) {
    log("bug: 开局时金币 为0");
    return;
  }
  if (base == 0) {
    log("bug: 底注 为0");
    return;
  }
  util_cadence_params& params = engine_.params();
  const double deltaGold = number(paramMap["deltaGold"]);
  const int winStatus = static_cast<int>(paramMap["winStatus"].asInt());
  const double step = winStatus == 1 ? number(read(KK::kW, data)) : winStatus == -1 ? number(read(KK::kL, data)) : 0;
  const ZnParamRow* goldRow = params.getZnParam(KK::oldGold);
  const double g = number(util_cadence_params::exchangeValue(oldGold, goldRow ? &goldRow->bounds : nullptr));
  const std::int64_t wfId = paramMap["wfId"].asInt();
  const double a = number(params.getParams(KW::kA, data, paramMap, wfId));
  const double b = number(params.getParams(KW::kB, data, paramMap, wfId));
  const double c = number(params.getParams(KW::kC, data, paramMap, wfId));
  const double m = number(read(KK::maxB, data));
  double ratio = g != 0 ? deltaGold / g * b : 0;
  ratio = ratio >= 0 ? std::min(ratio, m) : std::max(ratio, -m);
  const ZnParamRow* deltaRow = params.getZnParam(KK::deltaK);
  const Value deltaK = util_cadence_params::exchangeValue(step * a + ratio + deltaGold / base * c,
                                                          deltaRow ? &deltaRow->bounds : nullptr);
  add(KK::k, deltaK, data, paramMap);
}

ZnLogLines manager_k::didRelief(const Value&) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  Value paramMap = Value::map();
  setIsDidRelief(data, true);
  log("领救济后处理数据");
  reset(KT::afterReliefGameCount, data, paramMap);
  engine_.event().touchEvent(kEventRelief, data, paramMap);
  setUserdata(data);
  return logLines();
}

ZnLogLines manager_k::didExitTable(const Value& params) {
  Value& data = getUserdata();
  engine_.utils().clearLog();
  lastRoom_.reset();
  log("退出牌桌后处理数据");
  Value paramMap = params.isMap() ? params : Value::map();
  engine_.event().touchEvent(kEventExitTable, data, paramMap);
  setUserdata(data);
  return logLines();
}

// ---- reads and flags -----------------------------------------------------------------------

double manager_k::getK() { return number(read(KK::k, getUserdata())); }
std::int64_t manager_k::getGameCount() { return read(KK::gameCount, getUserdata()).asInt(); }
std::int64_t manager_k::getTodayGameCount() { return read(KT::realGameCount, getUserdata()).asInt(); }

bool manager_k::getIsDidInitCadence(const Value& d) { return read(KT::isDidInitCadence, d).truthy(); }
void manager_k::setIsDidInitCadence(Value& d, bool on) { store(KT::isDidInitCadence, on, d); }
bool manager_k::getIsDidUpRoom(const Value& d) { return read(KK::isDidUpRoom, d).truthy(); }
void manager_k::setIsDidUpRoom(Value& d, bool on) { store(KK::isDidUpRoom, on, d); }
bool manager_k::getIsDidRelief(const Value& d) { return read(KT::isDidRelief, d).truthy(); }
void manager_k::setIsDidRelief(Value& d, bool on) { store(KT::isDidRelief, on, d); }
bool manager_k::getIsDidCharge(const Value& d) { return number(read(KK::chargeTimes, d)) > 0; }

bool manager_k::checkUpRoom(const std::optional<LastRoom>& last, const LastRoom& next) {
  return last && last->hallId == next.hallId && last->roomId < next.roomId;
}

void manager_k::addActiveDay(Value& data) {
  Value& list = data.slot("activeDayList");
  if (!list.isList()) list = Value::list();
  list.push(Value::list({0, 0}));
}

namespace {

Value& lastActiveDay(Value& data) {
  Value& list = data.slot("activeDayList");
  if (!list.isList() || list.empty()) list = Value::list({Value::list({0, 0})});
  Value& last = list.mutableItems().back();
  if (!last.isList()) last = Value::list({0, 0});
  while (last.size() < 2) last.push(0);
  return last;
}

}  // namespace

void manager_k::addActiveDayChargeTime(Value& data) {
  Value& entry = lastActiveDay(data).mutableItems()[0];
  entry = number(entry) + 1;
}

void manager_k::addActiveDayChargeRmb(Value& data, double amount) {
  Value& entry = lastActiveDay(data).mutableItems()[1];
  entry = number(entry) + amount;
}

// ---- tables --------------------------------------------------------------------------------

const std::map<std::int64_t, WfZnRow>& manager_k::getWfZnConfig() {
  if (!wfLoaded_) {
    wfLoaded_ = true;
    const std::string_view set = currentConfigSet();
    const std::string module = ZnConfig::modulePath(set, "wf_zn_config");
    excel::Problems problems;
    for (const auto& [key, row] : engine_.config().module(set, "wf_zn_config").entries()) {
      excel::RowReader r(module + " key " + key, row, problems);
      WfZnRow w{r.integer("k"), r.integer("deal"), r.integer("point")};
      auto id = excel::parseIdKey(key);
      if (!id) r.problem("the key is not a game type");
      if (r.ok()) wfRows_[*id] = w;
    }
    excel::logProblems(problems);
  }
  return wfRows_;
}

const WfZnRow* manager_k::getWfConfigWithWfId(std::int64_t wfId) { return findIn(getWfZnConfig(), wfId); }

std::optional<std::int64_t> manager_k::getKIdWithWfId(std::int64_t wfId) {
  const WfZnRow* row = getWfConfigWithWfId(wfId);
  return row ? std::optional(row->k) : std::nullopt;
}

std::optional<std::int64_t> manager_k::getDealIdWithWfId(std::int64_t wfId) {
  const WfZnRow* row = getWfConfigWithWfId(wfId);
  return row ? std::optional(row->deal) : std::nullopt;
}

std::optional<std::int64_t> manager_k::getPointIdWithWfId(std::int64_t wfId) {
  const WfZnRow* row = getWfConfigWithWfId(wfId);
  return row ? std::optional(row->point) : std::nullopt;
}

const manager_k::KTables* manager_k::tablesFor(std::int64_t wfId) {
  const auto kId = getKIdWithWfId(wfId);
  if (!kId) return nullptr;
  auto& slot = tables_[*kId];
  if (slot) return slot.get();
  ZnConfig& config = engine_.config();
  const std::string_view set = currentConfigSet();
  // Sections serve only the smart engine's own set, card weights only the older set.
  const std::string_view own = GetZnConfigPath();
  auto file = [&](std::string_view suffix) { return ZnConfig::numberedFile(*kId, suffix); };
  auto path = [&](std::string_view folder, std::string_view suffix) {
    return ZnConfig::modulePath(folder, file(suffix));
  };
  const std::string key = file("_k") + "|" + std::string(set) + "|" + std::string(own);
  slot = config.sharedTable<KTables>(key, [&] {
    KTables tables;
    excel::Problems problems;
    const std::string kModule = path(set, "_k_config");
    const Value& kRows = config.module(set, file("_k_config"));
    if (!kRows.isList()) print_zn("Error: no K table %s", kModule);
    excel::forEachRow(kModule, kRows.isList() ? kRows : Value::list(), problems, [&](excel::RowReader& r, std::size_t) {
      data_k row = data_k::fromRow(r);
      if (r.ok()) tables.k[row.getK()] = std::move(row);  // a later row of the same K replaces it
    });
    excel::logProblems(problems);
    tables.normalUser =
        readPlayerRows(config.module(set, file("_k_normal_user_config")), path(set, "_k_normal_user_config"));
    tables.tingUser = readPlayerRows(config.module(set, file("_k_ting_user_config")), path(set, "_k_ting_user_config"));
    tables.normalRobot =
        readPlayerRows(config.module(set, file("_k_normal_robot_config")), path(set, "_k_normal_robot_config"));
    tables.tingRobot =
        readPlayerRows(config.module(set, file("_k_ting_robot_config")), path(set, "_k_ting_robot_config"));
    tables.normalSections =
        readSections(config.module(own, file("_k_normal_ev_section_config")), path(own, "_k_normal_ev_section_config"));
    tables.tingSections =
        readSections(config.module(own, file("_k_ting_ev_section_config")), path(own, "_k_ting_ev_section_config"));
    tables.normalCardWeights = readCardWeights(config.module(kConfigFolderOld, file("_k_normal_card_config")),
                                               path(kConfigFolderOld, "_k_normal_card_config"));
    tables.tingCardWeights = readCardWeights(config.module(kConfigFolderOld, file("_k_ting_card_config")),
                                             path(kConfigFolderOld, "_k_ting_card_config"));
    return tables;
  });
  return slot.get();
}

const std::map<std::int64_t, data_k>* manager_k::getKDataDictWithWfId(std::int64_t wfId) {
  const KTables* t = tablesFor(wfId);
  return t ? &t->k : nullptr;
}

const data_k* manager_k::getKDataWithWfIdAndK(std::int64_t wfId, std::int64_t k) {
  const auto* dict = getKDataDictWithWfId(wfId);
  return dict ? findIn(*dict, k) : nullptr;
}

#define MJ_ZN_PLAYER_TABLE(Getter, RowGetter, member)                                 \
  const std::map<std::int64_t, data_k_player>* manager_k::Getter(std::int64_t wfId) { \
    const KTables* t = tablesFor(wfId);                                               \
    return t ? &t->member : nullptr;                                                  \
  }                                                                                   \
  const data_k_player* manager_k::RowGetter(std::int64_t wfId, std::int64_t k) {      \
    const auto* dict = Getter(wfId);                                                  \
    return dict ? findIn(*dict, k) : nullptr;                                         \
  }
MJ_ZN_PLAYER_TABLE(getNormalKUserDataDictWithWfId, getNormalKUserDataWithWfIdAndK, normalUser)
MJ_ZN_PLAYER_TABLE(getTingKUserDataDictWithWfId, getTingKUserDataWithWfIdAndK, tingUser)
MJ_ZN_PLAYER_TABLE(getNormalKRobotDataDictWithWfId, getNormalKRobotDataWithWfIdAndK, normalRobot)
MJ_ZN_PLAYER_TABLE(getTingKRobotDataDictWithWfId, getTingKRobotDataWithWfIdAndK, tingRobot)
#undef MJ_ZN_PLAYER_TABLE

const std::vector<EvSection>* manager_k::getNormalEvSectionListWithWfId(std::int64_t wfId) {
  const KTables* t = tablesFor(wfId);
  return t ? &t->normalSections : nullptr;
}

const std::vector<EvSection>* manager_k::getTingEvSectionListWithWfId(std::int64_t wfId) {
  const KTables* t = tablesFor(wfId);
  return t ? &t->tingSections : nullptr;
}

const std::vector<double>* manager_k::getNormalCardWeightListWithWfId(std::int64_t wfId) {
  const KTables* t = tablesFor(wfId);
  return t ? &t->normalCardWeights : nullptr;
}

const std::vector<double>* manager_k::getTingCardWeightListWithWfId(std::int64_t wfId) {
  const KTables* t = tablesFor(wfId);
  return t ? &t->tingCardWeights : nullptr;
}

}  // namespace mj::zn
