/*
 * Keeps a player's difficulty value K, the factors around it, counters and times in two key-value
 * stores, and serves cached lookups from the hall, tile-level and room tables. Reads of numbers
 * pass through getRZDataNumberValue for the lasting store and getToayNumberValue for the day
 * store, which put a default in place of a missing or non-numeric entry; writes go back through
 * saveRZData and setTodayValueForKey. K is stored unbounded and held within today's band when it
 * is read, so the band can change without rewriting K. The tile-level lookups depend on setHallId
 * having chosen a hall first, and a change of hall drops what was built for the previous one.
 */
#include "app/models/seat/ai/AiKParamsManager.h"

#include <algorithm>
#include <random>
#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(AiKParamsManager)

namespace {

// DIDINITAIGAME: the daily init of the run's first manager has run.
bool& didInitAiGame() {
  // A function-local static is built on first call, so the flag is ready even when a manager is
  // created during static initialisation of another source file.
  static bool done = false;
  return done;
}

// The one set of services shared by the run. The default constructor copies from it, so hooks have
// to be bound here before the manager is created to reach that manager through its constructor.
AiKServices& installedServices() {
  static AiKServices services;
  return services;
}

// The low bound is applied first and the high bound second, so if low ever exceeds high the result
// is high. std::clamp would have undefined behaviour for such bounds.
double holdWithin(double v, double low, double high) {
  if (v < low) v = low;
  if (v > high) v = high;
  return v;
}

std::optional<double> numberOf(const Value& v) {
  // Booleans are turned away before the conversion, so a stored flag is never taken for a number
  // and the caller's default applies instead.
  if (v.isBool()) return std::nullopt;
  return v.toNumber();
}

std::string hallKey(std::int64_t hallId) { return std::string(kAkHallMap) + std::to_string(hallId); }

// The hall ids of an earlier numbering whose stored factors are still honoured.
std::optional<std::int64_t> earlierHallId(std::int64_t hallId) {
  // Pairs of current id and earlier id: hall 201 may still have its factors stored under 20.
  // getHallConfig consults this only when nothing usable is stored under the current id.
  static constexpr std::pair<std::int64_t, std::int64_t> kEarlier[] = {{101, 10}, {102, 11}, {103, 12}, {201, 20},
                                                                       {202, 30}, {203, 31}, {204, 32}};
  for (const auto& [now, before] : kEarlier) {
    if (now == hallId) return before;
  }
  return std::nullopt;
}

// Builds the generator either from the seed hook, which makes the draws repeatable, or from the
// system's entropy. It runs once, in the constructor; setServices does not reseed, so a seed hook
// given later has no effect on an existing manager.
AiRandom seededGenerator(const AiKServices& services) {
  if (services.seed) {
    const std::uint64_t s = services.seed();
    // std::seed_seq keeps only 32 bits of each element, so the 64-bit seed is split into its low
    // and high halves. Passed whole, two seeds that differ only in their upper half would give the
    // same sequence.
    std::seed_seq seq{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s >> 32)};
    return AiRandom(seq);
  }
  std::random_device device;
  std::seed_seq seq{device(), device()};
  return AiRandom(seq);
}

}  // namespace

// A field that is missing or not a number becomes 0, so a record without a base yields a room that
// counts as not valid. The ids pass through double and lose any fraction.
AiKRoom AiKRoom::fromValue(const Value& room) {
  AiKRoom out;
  out.roomId = static_cast<std::int64_t>(numberOf(room["roomId"]).value_or(0));
  out.hallId = static_cast<std::int64_t>(numberOf(room["hallId"]).value_or(0));
  out.gameType = static_cast<std::int64_t>(numberOf(room["gameType"]).value_or(0));
  out.base = numberOf(room["base"]).value_or(0);
  out.min = numberOf(room["min"]).value_or(0);
  out.max = numberOf(room["max"]).value_or(0);
  return out;
}

AiKParamsManager::AiKParamsManager() : AiKParamsManager(AiKConfig::load(), installedServices()) {}

// The generator is seeded from the member services_, not from the parameter, which has been moved
// from by then. This relies on services_ being declared before rng_ in the class, since members
// are initialised in declaration order.
AiKParamsManager::AiKParamsManager(AiKConfig config, AiKServices services)
    : config_(std::move(config)), services_(std::move(services)), rng_(seededGenerator(services_)) {}

AiKParamsManager& AiKParamsManager::getInstance() { return gMgr().getAiKParamsManager(); }

void AiKParamsManager::installServices(AiKServices services) { installedServices() = std::move(services); }

AiKServices& AiKParamsManager::appServices() { return installedServices(); }

void AiKParamsManager::resetForTests() { didInitAiGame() = false; }

void AiKParamsManager::init() {
  // The flag belongs to the run and not to the object, so a second manager made in the same run
  // skips the daily init.
  if (didInitAiGame()) return;
  // Set before initGame runs, so that a nested call to init from inside it returns at once instead
  // of starting the daily init again.
  didInitAiGame() = true;
  initGame();
}

void AiKParamsManager::log(std::string_view line) const {
  if (services_.log) {
    services_.log(line);
  } else {
    print_ai(line);
  }
}

// ---- stores -------------------------------------------------------------------------------

const Value& AiKParamsManager::storedRZData(std::string_view key) const {
  const auto& store = gUserDefaultMgr();
  return store ? store->valueForKey(key) : Value::absent();
}

Value AiKParamsManager::getRZDataValue(std::string_view key, const Value& def) const {
  const Value& v = storedRZData(key);
  // Returns a copy, whereas storedRZData hands out a reference to the value in the store. The
  // numeric getters do not come through here; they test for a number rather than for truth.
  return v.truthy() ? v : def;
}

std::optional<double> AiKParamsManager::getRZDataNumber(std::string_view key) const {
  return numberOf(storedRZData(key));
}

// The default applies only when the entry is missing or not a number. A stored 0 is a valid number
// and is returned as 0.
double AiKParamsManager::getRZDataNumberValue(std::string_view key, double def) const {
  return getRZDataNumber(key).value_or(def);
}

void AiKParamsManager::saveRZData(std::string_view key, Value value) {
  if (const auto& store = gUserDefaultMgr()) {
    // The value is moved away only in this branch, so the other branch can still examine it.
    // Removing a key while there is no store is silently dropped, because there is nothing to
    // remove.
    store->setValueIfChanged(key, std::move(value));
  } else if (!value.isAbsent()) {
    mj::setValue(key, std::move(value));  // reports the store that is not there yet
  }
}

Value AiKParamsManager::getTodayValue(std::string_view key, const Value& def) const {
  return mj::getTodayValue(key, def);
}

// Combines the day store with the same number test as the lasting store: an entry that holds a
// boolean or is missing gives the default. Counters pass 0 and the K band passes the configured
// limits.
double AiKParamsManager::getToayNumberValue(std::string_view key, double def) const {
  return numberOf(mj::getTodayValue(key)).value_or(def);
}

void AiKParamsManager::setTodayValueForKey(std::string_view key, Value value) {
  mj::setTodayValue(key, std::move(value));
}

// Nothing stored stays distinct from a stored 0. isDidCharge depends on this, as it asks only
// whether a first charge time exists, and getRegisterDay gives 1 when no time is there.
std::optional<std::int64_t> AiKParamsManager::readTime(std::string_view key) const {
  const auto n = getRZDataNumber(key);
  if (!n) return std::nullopt;
  return static_cast<std::int64_t>(*n);
}

// Accepts two stored forms: a map, used directly, and JSON text, which is the form writeWeights
// produces. An empty string, unparseable text or any other type counts as not stored, so callers
// fall back instead of working with broken weights.
std::optional<DealIdWeights> AiKParamsManager::readWeights(std::string_view key) const {
  const Value& stored = storedRZData(key);
  if (stored.isMap()) return dealIdWeightsFromValue(stored);
  if (!stored.isString() || stored.str().empty()) return std::nullopt;
  const auto parsed = Value::parseJson(stored.str());
  if (!parsed) return std::nullopt;
  return dealIdWeightsFromValue(*parsed);
}

void AiKParamsManager::writeWeights(std::string_view key, const std::optional<DealIdWeights>& weights) {
  // Absent weights become an absent Value, which makes saveRZData remove the key; the next
  // readWeights then reports nothing.
  saveRZData(key, weights ? Value(dealIdWeightsToValue(*weights).toJson()) : Value());
}

// ---- K and its band -----------------------------------------------------------------------

double AiKParamsManager::getTodayMinK() const { return getToayNumberValue(kAkTodayMinKline, config_.kMinK); }

// With no limit stored for today, the configured one applies, so a band narrowed on one day does
// not carry over into the next.
double AiKParamsManager::getTodayMaxK() const { return getToayNumberValue(kAkTodayMaxKline, config_.kMaxK); }

void AiKParamsManager::setTodayMinK(std::optional<double> k) {
  setTodayValueForKey(kAkTodayMinKline, k ? Value(*k) : Value());
}

void AiKParamsManager::setTodayMaxK(std::optional<double> k) {
  setTodayValueForKey(kAkTodayMaxKline, k ? Value(*k) : Value());
}

// Holds a K within today's band. With a band of 30 to 60, 75 gives 60, 10 gives 30 and 45 is
// returned unchanged. The lower limit is read from the day store only when the upper one has not
// already decided the result.
double AiKParamsManager::bandedK(double k) const {
  const double high = getTodayMaxK();
  if (k > high) return high;
  const double low = getTodayMinK();
  if (k < low) return low;
  return k;
}

double AiKParamsManager::getK() const {
  double k = getRZDataNumberValue(kAkKline, config_.kDefaultK);
  if (debugAllowed()) {
    // The test value replaces the stored K before the band is applied, so it too is limited to
    // today's band. It is never written back to the stored K.
    if (const auto test = getRZDataNumber(kAkTestK)) k = *test;
  }
  return bandedK(k);
}

std::optional<double> AiKParamsManager::getSK() const {
  const auto sk = getRZDataNumber(kAkSKline);
  if (!sk) return std::nullopt;
  return bandedK(*sk);
}

// The band is not applied here. A value outside it stays in the store and is cut only on reading,
// so it can show in full again once the band widens.
void AiKParamsManager::setK(double k) { saveRZData(kAkKline, k); }

void AiKParamsManager::setSK(std::optional<double> k) { saveRZData(kAkSKline, k ? Value(*k) : Value()); }

void AiKParamsManager::updateKWithDelta(std::optional<double> step) {
  if (!step || *step == 0) return;
  // The step starts from the banded K, not the stored one. With 80 stored, a band ending at 60 and
  // an allowed step of -5, the new stored value is 55 and not 75. The sum itself is stored without
  // a bound, since getK applies the band on the next read.
  setK(getK() + holdWithin(*step, config_.kMinDeltaK, config_.kMaxDeltaK));
}

// Only the result is bounded, not the step: with limits 0 to 2, a current value of 1.5 and a step
// of 1 store 2. A current value already outside the limits is pulled back inside, even with a step
// of 0.
void AiKParamsManager::stepFactor(std::string_view key, double current, double step, double low, double high) {
  saveRZData(key, holdWithin(current + step, low, high));
}

void AiKParamsManager::updateWinZWithDelta(double step, std::optional<double> low, std::optional<double> high) {
  // Each missing limit is replaced on its own, so a caller may tighten one side and keep the
  // configured bound on the other. The three factor updates below work the same way.
  stepFactor(kAkWinZ, getWinZ(), step, low.value_or(config_.kMinZ), high.value_or(config_.kMaxZ));
}

void AiKParamsManager::updateLoseYWithDelta(double step, std::optional<double> low, std::optional<double> high) {
  stepFactor(kAkLoseY, getLoseY(), step, low.value_or(config_.kMinY), high.value_or(config_.kMaxY));
}

void AiKParamsManager::updateAdjustXWithDelta(double step, std::optional<double> low, std::optional<double> high) {
  stepFactor(kAkAdjustX, getAdjustX(), step, low.value_or(config_.kMinX), high.value_or(config_.kMaxX));
}

void AiKParamsManager::updateAdjustX2WithDelta(double step, std::optional<double> low, std::optional<double> high) {
  stepFactor(kAkAdjustX2, getAdjustX2(), step, low.value_or(config_.kMinX2), high.value_or(config_.kMaxX2));
}

void AiKParamsManager::updateQkWithDelta(std::optional<double> step) {
  if (!step || *step == 0) return;
  // The same pair of limits bounds the step first and then the sum, so one large step cannot
  // exceed the limits and repeated steps cannot drift past them.
  const double bounded = holdWithin(*step, config_.kQkMin, config_.kQkMax);
  setQk(holdWithin(getQk() + bounded, config_.kQkMin, config_.kQkMax));
}

// ---- factors and counters -----------------------------------------------------------------

double AiKParamsManager::getQk() const { return getRZDataNumberValue(kAkQk, 0); }
void AiKParamsManager::setQk(double qk) { saveRZData(kAkQk, qk); }
double AiKParamsManager::getWinZ() const { return getRZDataNumberValue(kAkWinZ, config_.kDefaultZ); }
void AiKParamsManager::setWinZ(double z) { saveRZData(kAkWinZ, z); }
double AiKParamsManager::getLoseY() const { return getRZDataNumberValue(kAkLoseY, config_.kDefaultY); }
void AiKParamsManager::setLoseY(double y) { saveRZData(kAkLoseY, y); }
double AiKParamsManager::getAdjustX() const { return getRZDataNumberValue(kAkAdjustX, config_.kDefaultX); }
void AiKParamsManager::setAdjustX(double x) { saveRZData(kAkAdjustX, x); }
double AiKParamsManager::getAdjustX2() const { return getRZDataNumberValue(kAkAdjustX2, config_.kDefaultX2); }
void AiKParamsManager::setAdjustX2(double x2) { saveRZData(kAkAdjustX2, x2); }

std::int64_t AiKParamsManager::getNoChargeDay() const {
  return static_cast<std::int64_t>(getRZDataNumberValue(kAkNoChargeDay, 0));
}
void AiKParamsManager::setNoChargeDay(std::int64_t days) { saveRZData(kAkNoChargeDay, days); }
std::int64_t AiKParamsManager::getGameCount() const {
  return static_cast<std::int64_t>(getRZDataNumberValue(kAkRealGameCount, 0));
}
// Reads, adds one and writes back. A missing count reads as 0, so the first call stores 1.
void AiKParamsManager::addGameCount() { saveRZData(kAkRealGameCount, getGameCount() + 1); }

std::optional<std::int64_t> AiKParamsManager::getRegisterTime() const { return readTime(kAkRegisterTime); }
void AiKParamsManager::setRegisterTime(std::int64_t time) { saveRZData(kAkRegisterTime, time); }
std::optional<std::int64_t> AiKParamsManager::getLastLoginTime() const { return readTime(kAkLastLoginTime); }
void AiKParamsManager::setLastLoginTime(std::int64_t time) { saveRZData(kAkLastLoginTime, time); }
std::optional<std::int64_t> AiKParamsManager::getFirstChargeTime() const { return readTime(kAkFirstChargeTime); }
void AiKParamsManager::setFirstChargeTime(std::int64_t time) { saveRZData(kAkFirstChargeTime, time); }
std::optional<std::int64_t> AiKParamsManager::getLastChargeTime() const { return readTime(kAkLastChargeTime); }
void AiKParamsManager::setLastChargeTime(std::int64_t time) { saveRZData(kAkLastChargeTime, time); }
std::optional<std::int64_t> AiKParamsManager::getLastGameTime() const { return readTime(kAkLastGameTime); }
void AiKParamsManager::setLastGameTime(std::int64_t time) { saveRZData(kAkLastGameTime, time); }

// 0 stands for no room remembered: setLastRoomId with nothing removes the key, and this getter
// then gives 0. The last game type follows the same pattern.
std::int64_t AiKParamsManager::getLastRoomId() const {
  return static_cast<std::int64_t>(getRZDataNumberValue(kAkLastRoomId, 0));
}
void AiKParamsManager::setLastRoomId(std::optional<std::int64_t> roomId) {
  saveRZData(kAkLastRoomId, roomId ? Value(*roomId) : Value());
}
std::int64_t AiKParamsManager::getLastGameType() const {
  return static_cast<std::int64_t>(getRZDataNumberValue(kAkLastGameType, 0));
}
void AiKParamsManager::setLastGameType(std::optional<std::int64_t> gameType) {
  saveRZData(kAkLastGameType, gameType ? Value(*gameType) : Value());
}
bool AiKParamsManager::getDidUpRoom() const { return getRZDataValue(kAkDidUpRoom, false).truthy(); }
void AiKParamsManager::setDidUpRoom(bool up) { saveRZData(kAkDidUpRoom, up); }
std::int64_t AiKParamsManager::getDidUpRoomGameCount() const {
  return static_cast<std::int64_t>(getRZDataNumberValue(kAkDidUpRoomGameCount, 0));
}
void AiKParamsManager::setDidUpRoomGameCount(std::int64_t count) { saveRZData(kAkDidUpRoomGameCount, count); }

std::optional<DealIdWeights> AiKParamsManager::getPlayerDealIdWeight() const {
  return readWeights(kAkPlayerDealIdWeight);
}
void AiKParamsManager::setPlayerDealIdWeight(const std::optional<DealIdWeights>& weights) {
  writeWeights(kAkPlayerDealIdWeight, weights);
}
std::optional<DealIdWeights> AiKParamsManager::getRobotDealIdWeight() const {
  return readWeights(kAkRobotDealIdWeight);
}
void AiKParamsManager::setRobotDealIdWeight(const std::optional<DealIdWeights>& weights) {
  writeWeights(kAkRobotDealIdWeight, weights);
}
// The configured weights also apply when the stored text is empty or cannot be parsed, so callers
// get a usable map either way. The player and robot getters report nothing in those cases and
// leave the choice to the caller.
DealIdWeights AiKParamsManager::getQkDealIdWeight() const {
  return readWeights(kAkQkDealIdWeight).value_or(config_.kQkDealIdWeight);
}
void AiKParamsManager::setQkDealIdWeight(const std::optional<DealIdWeights>& weights) {
  writeWeights(kAkQkDealIdWeight, weights);
}

bool AiKParamsManager::getTodayDidInitAi() const { return getTodayValue(kAkTodayDidInitAi).truthy(); }
std::int64_t AiKParamsManager::getTodayGameCount() const {
  return static_cast<std::int64_t>(getToayNumberValue(kAkTodayGameCount, 0));
}
std::int64_t AiKParamsManager::addTodayGameCount() {
  const std::int64_t count = getTodayGameCount() + 1;
  setTodayValueForKey(kAkTodayGameCount, count);
  return count;
}
double AiKParamsManager::getTodayWinGold() const { return getToayNumberValue(kAkTodayWinGold, 0); }
void AiKParamsManager::setTodayWinGold(double gold) { setTodayValueForKey(kAkTodayWinGold, gold); }
double AiKParamsManager::getTodayWinPoint() const { return getToayNumberValue(kAkTodayWinPoint, 0); }
void AiKParamsManager::setTodayWinPoint(double point) { setTodayValueForKey(kAkTodayWinPoint, point); }
std::int64_t AiKParamsManager::getTodayWins() const {
  return static_cast<std::int64_t>(getToayNumberValue(kAkTodayWins, 0));
}
std::int64_t AiKParamsManager::updateTodayWins(bool won) {
  // Counts consecutive wins: after three wins in a row the value is 3, a lost hand sets it to 0
  // and the next win gives 1.
  const std::int64_t wins = won ? getTodayWins() + 1 : 0;
  setTodayValueForKey(kAkTodayWins, wins);
  return wins;
}
double AiKParamsManager::getTodayRealWinGold() const { return getToayNumberValue(kAkTodayRealWinGold, 0); }
std::int64_t AiKParamsManager::getTodayRealWins() const {
  return static_cast<std::int64_t>(getToayNumberValue(kAkTodayRealWins, 0));
}
std::int64_t AiKParamsManager::getTodayRealLoses() const {
  return static_cast<std::int64_t>(getToayNumberValue(kAkTodayRealLoses, 0));
}
double AiKParamsManager::getTodayRealChargeRmb() const { return getToayNumberValue(kAkTodayRealChargeRmb, 0); }
std::int64_t AiKParamsManager::getTodayRealChargeTimes() const {
  return static_cast<std::int64_t>(getToayNumberValue(kAkTodayRealChargeTimes, 0));
}

// ---- hall factors -------------------------------------------------------------------------

std::optional<HallFactors> AiKParamsManager::getHallConfig(std::int64_t hallId) const {
  const auto bounds = config_.kHallMap.find(hallId);
  // The defaults serve two purposes: they fill in for a hall with nothing stored, and they are
  // handed to fromValue as the fallback for a stored map. A hall without bounds uses
  // default-constructed factors for the second purpose.
  const HallFactors fallback = bounds == config_.kHallMap.end() ? HallFactors{} : bounds->second.defaults();
  // The order is the hall's own key, then its earlier id, then the configured defaults. For hall
  // 201 the entry under 201 is tried first and the one under 20 only if the first is not a map, so
  // factors saved under the current id win.
  const Value* stored = &storedRZData(hallKey(hallId));
  if (!stored->isMap()) {
    if (const auto earlier = earlierHallId(hallId)) stored = &storedRZData(hallKey(*earlier));
  }
  if (stored->isMap()) return HallFactors::fromValue(*stored, fallback);
  if (bounds != config_.kHallMap.end()) return fallback;
  return std::nullopt;
}

void AiKParamsManager::setHallConfig(std::int64_t hallId, const HallFactors& factors) {
  saveRZData(hallKey(hallId), factors.toValue());
}

void AiKParamsManager::updateHallMapWithDelta(const std::map<std::int64_t, HallFactors>& increments) {
  for (const auto& [hallId, inc] : increments) {
    const auto bounds = config_.kHallMap.find(hallId);
    // Without bounds a daily increment would grow the factor without end: such a hall keeps
    // its factors.
    if (bounds == config_.kHallMap.end()) {
      log("Error: AiKParamsManager:updateHallMapWithDelta no hallMap bounds for hall " + std::to_string(hallId));
      continue;
    }
    // getHallConfig may have found these factors under an earlier id, while setHallConfig writes
    // under the current one. The first increment therefore carries them over, and later reads no
    // longer reach the earlier entry.
    const HallFactors current = getHallConfig(hallId).value_or(bounds->second.defaults());
    const HallFactorBounds& b = bounds->second;
    setHallConfig(hallId,
                  {holdWithin(current.a + inc.a, b.a.min, b.a.max), holdWithin(current.b + inc.b, b.b.min, b.b.max),
                   holdWithin(current.c + inc.c, b.c.min, b.c.max)});
  }
}

// ---- user facts ---------------------------------------------------------------------------

std::int64_t AiKParamsManager::getRegisterDay() const {
  const auto registered = getRegisterTime();
  if (!registered) return 1;
  // The added 1 makes the count start at 1 on the day of registration, so a user who registered
  // yesterday is on day 2.
  return RZTime::getDeltaDay(RZTime::GetCurrentTime(), *registered) + 1;
}

bool AiKParamsManager::isDidCharge() const { return getFirstChargeTime().has_value(); }

bool AiKParamsManager::isDidTodayCharge() const {
  const auto last = getLastChargeTime();
  return last && RZTime::IsToday(*last);
}

int AiKParamsManager::getAB() {
  // The group is settled once per manager. Without this a parameter that changes during the run
  // could switch the user's group midway, and the statistics event would be sent on every call.
  if (group_) return *group_;
  const std::string value = services_.aiMode1 ? services_.aiMode1() : std::string("1");
  int group = 1;
  if (value == "1") {
    group = 1;
  } else if (value == "2") {
    group = 2;
  } else {
    const auto uid = static_cast<std::int64_t>(numberOf(mj::getValue(kUid)).value_or(0));
    // For any parameter value other than 1 or 2, the last digit of the uid decides: a uid ending
    // in 1 joins group 2 and the others group 1, so 10021 gets 2 and 10020 gets 1. A missing uid
    // reads as 0 and gives group 1.
    group = uid % 10 == 1 ? 2 : 1;
  }
  if (services_.reportAiMode1) services_.reportAiMode1(value, group);
  group_ = group;
  return group;
}

// ---- hall tables --------------------------------------------------------------------------

const std::map<std::int64_t, HallAiData>& AiKParamsManager::getHallAiDict() {
  if (!hallAiDict_) {
    std::map<std::int64_t, HallAiData> dict;
    const excel::HallAiTable halls(excel::table(excel::HallAiTable::kModule));
    for (const std::string& p : halls.problems()) log(p);
    for (const auto& [hallId, row] : halls.rows()) dict[hallId] = HallAiData::fromRow(row);
    hallAiDict_ = std::move(dict);
  }
  return *hallAiDict_;
}

const HallAiData* AiKParamsManager::getHallAiDataWithHallId(std::int64_t hallId) {
  const auto& dict = getHallAiDict();
  auto it = dict.find(hallId);
  return it == dict.end() ? nullptr : &it->second;
}

void AiKParamsManager::setHallId(std::int64_t hallId) {
  // Setting the same hall again keeps the caches; dropping them would rebuild the tables for no
  // change.
  if (hallId_ && *hallId_ == hallId) return;
  hallId_ = hallId;
  initAllConfig();
}

void AiKParamsManager::initAllConfig() {
  // The sums and K rows depend on the hall's table names, so they are dropped before the names
  // change. They are rebuilt lazily on the next request. References handed out by
  // getCardLevelWeightList must not be kept across this call.
  cardLevelSums_.reset();
  cardLevelTingSums_.reset();
  playerK_.reset();
  playerKTing_.reset();
  robotK_.reset();
  robotKTing_.reset();
  if (!hallId_) return;
  // A hall without a row (the tutorial halls) plays with the names of the hall before it.
  if (const HallAiData* names = getHallAiDataWithHallId(*hallId_)) hallNames_ = *names;
}

const std::vector<std::int64_t>& AiKParamsManager::getCardLevelWeightList(bool afterTing) {
  // Separate caches for before and after ting, because the hall names a different table for each.
  auto& cache = afterTing ? cardLevelTingSums_ : cardLevelSums_;
  if (cache) return *cache;
  const std::optional<std::string>* name = nullptr;
  if (hallNames_) name = afterTing ? &hallNames_->cardLevelTingWeightList : &hallNames_->cardLevelWeightList;
  if (!name || !*name) {
    log(afterTing ? "Error: AiKParamsManager:getCardLevelWeightList no ting config"
                  : "Error: AiKParamsManager:getCardLevelWeightList no config");
    // An empty list is cached as well, so the error is logged once per hall and not on every tile
    // choice. Readers then get 0 for every level.
    cache.emplace();
    return *cache;
  }
  const excel::CardLevelTable levels(excel::table(excel::modulePath(**name)), **name);
  for (const std::string& p : levels.problems()) log(p);
  std::vector<std::int64_t> sums;
  // Levels count from 1 while the cached list counts from 0, so level 1 lands at index 0;
  // getCardLevelWeightWithLevel subtracts the 1 again.
  for (int level = 1; level <= excel::CardLevelTable::kLevels; ++level) sums.push_back(levels.sums()[level]);
  cache = std::move(sums);
  return *cache;
}

std::int64_t AiKParamsManager::getCardLevelWeightWithLevel(int level, bool afterTing) {
  const auto& sums = getCardLevelWeightList(afterTing);
  // A level outside the list gives 0 instead of reading past its end. This also covers the empty
  // list of a hall without a table name.
  if (level < 1 || static_cast<std::size_t>(level) > sums.size()) return 0;
  return sums[static_cast<std::size_t>(level - 1)];
}

std::int64_t AiKParamsManager::getCardLevelWeightSum(bool afterTing) {
  const std::int64_t sum = getCardLevelWeightWithLevel(excel::CardLevelTable::kLevels, afterTing);
  // The sum is used as a divisor in getCardListWithLevel, so it must not be 0.
  return sum > 0 ? sum : 1;
}

// Maps the level's share of the weights onto positions in the list. With running sums 40, 70, 90,
// 100 and ten entries, level 2 starts at 40 * 10 / 100 + 1 = 5 and ends at 70 * 10 / 100 = 7,
// giving the fifth to seventh entries. The result is a view into the caller's list, which must
// outlive it.
std::span<const int> AiKParamsManager::getCardListWithLevel(std::span<const int> list, int level, bool afterTing) {
  if (list.size() <= 1) return list;
  const auto n = static_cast<std::int64_t>(list.size());
  const std::int64_t total = getCardLevelWeightSum(afterTing);
  const std::int64_t below = level > 1 ? getCardLevelWeightWithLevel(level - 1, afterTing) : 0;
  const std::int64_t upTo = getCardLevelWeightWithLevel(level, afterTing);
  const std::int64_t first = std::clamp<std::int64_t>(below * n / total + 1, 1, n);
  // Integer division can put the end before the start, so first is the lower limit here and the
  // slice keeps at least one entry. With the same sums and three entries, level 3 starts at 3 but
  // its end works out as 2; the clamp raises it to 3. If all sums are 0, every level gives the
  // first entry.
  const std::int64_t last = std::clamp<std::int64_t>(upTo * n / total, first, n);
  return list.subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

const excel::AiRoomTable& AiKParamsManager::roomTable() {
  if (!rooms_) {
    rooms_.emplace(excel::table(excel::AiRoomTable::kModule));
    for (const std::string& p : rooms_->problems()) log(p);
  }
  return *rooms_;
}

std::optional<excel::AiRoomCoefficients> AiKParamsManager::getRoomConfigWithRoomId(std::int64_t roomId) {
  // Only the most recent room is remembered, and a room without a row is remembered too, so asking
  // for it again does not repeat the scan of the table.
  if (lastRoom_ && lastRoom_->first == roomId) return lastRoom_->second;
  std::optional<excel::AiRoomCoefficients> found;
  for (const auto& [id, coefficients] : roomTable().rows()) {
    if (id == roomId) {
      found = coefficients;
      break;
    }
  }
  lastRoom_.emplace(roomId, found);
  return found;
}

// ---- the parameters' map form ---------------------------------------------------------------

Value HandAiParams::toValue() const {
  Value out = Value::map();
  if (k) out.set("k", *k);
  // The list is set even when it holds no players, so readers of the map can rely on the key being
  // there, unlike the optional fields.
  Value list = Value::list();
  for (const Value& entry : aiParamsList) list.push(entry);
  out.set("aiParamsList", std::move(list));
  const auto put = [&out](std::string_view key, const auto& field) {
    if (field) out.set(key, *field);
  };
  put("robotDealId", robotDealId);
  put("robotDealCount", robotDealCount);
  put("robotDealWinCount", robotDealWinCount);
  put("robotDrawPro", robotDrawPro);
  put("robotDrawWinPro", robotDrawWinPro);
  put("playerDealId", playerDealId);
  put("playerDealCount", playerDealCount);
  return out;
}

std::vector<std::optional<AiParamsData>> HandAiParams::aiParamsData() const {
  std::vector<std::optional<AiParamsData>> out;
  out.reserve(aiParamsList.size());
  // An entry for which create gives nothing still takes up its place, so index i in the result
  // belongs to the same player as index i in aiParamsList.
  for (const Value& entry : aiParamsList) out.push_back(AiParamsData::create(entry));
  return out;
}

}  // namespace mj
