// The rules that move K, its factors and the prepared-hand weights on the app's events. They pace
// the user's luck by his day in the app (day 1 the day of registration), by whether and when he
// paid, by his winning runs and by his moves between rooms; the first day has a scheme of its
// own in each A/B group.

#include <algorithm>
#include <array>
#include <optional>

#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/utils/RZTime.h"

namespace mj {

namespace {

// Robot maps always carry 11, 12, 13 and 0, zero weights included.
DealIdWeights robotMap(std::int64_t w11, std::int64_t w12, std::int64_t w13, std::int64_t w0) {
  // The weight of 0 is the last argument though it is the first key: (2, 14, 4, 80) gives 80 to no
  // prepared hand, 2 to id 11, 14 to 12 and 4 to 13.
  return {{0, w0}, {11, w11}, {12, w12}, {13, w13}};
}

DealIdWeights userMap(std::int64_t w21, std::int64_t w22, std::int64_t w23, std::int64_t w0) {
  return {{0, w0}, {21, w21}, {22, w22}, {23, w23}};
}

// Describes the user's state before the purchase at hand, not after it.
enum class ChargeCase { kFirst, kBeforeNotToday, kBeforeAlsoToday };

// An empty `factorStep` or `robot` leaves the stored values alone, whereas `user` is set by every
// rule.
struct ChargeRule {
  bool firstDay = false;
  ChargeCase charge = ChargeCase::kFirst;
  double kStep = 0;
  std::optional<double> factorStep;  // loseY and winZ, bounded by their minimum and default
  std::optional<DealIdWeights> robot;
  DealIdWeights user;
};

// The six rows cover both values of `firstDay` with each of the three charge cases, so every
// purchase matches exactly one. A new case needs a row for both.
const std::array<ChargeRule, 6>& chargeRules() {
  static const std::array<ChargeRule, 6> rules = {{
      {true, ChargeCase::kFirst, -5, -0.3, robotMap(0, 0, 0, 100), userMap(12, 42, 6, 40)},
      {true, ChargeCase::kBeforeNotToday, -3, std::nullopt, robotMap(0, 0, 0, 100), userMap(1, 7, 2, 90)},
      {true, ChargeCase::kBeforeAlsoToday, -3, std::nullopt, robotMap(0, 0, 0, 100), userMap(1, 7, 2, 90)},
      {false, ChargeCase::kFirst, -5, -0.3, std::nullopt, userMap(10, 35, 5, 50)},
      {false, ChargeCase::kBeforeNotToday, -3, -0.2, std::nullopt, userMap(2, 14, 4, 80)},
      {false, ChargeCase::kBeforeAlsoToday, -3, std::nullopt, std::nullopt, userMap(0, 7, 3, 90)},
  }};
  return rules;
}

// A first-day band of held gold and gold multiple at the start of a hand.
struct StartBand {
  double goldMax = 0;  // gold from 0 up to this
  double pointAbove = 0;
  double pointUpTo = 0;
  double kCap = 0;
  DealIdWeights user;
};

// The day's first 8 hands of a new user in group 2.
const std::array<StartBand, 3>& firstHandBands() {
  // The point ranges are open below and closed above, so they meet without overlap: a point of 12
  // falls in the first band and 12.5 in the second. Above 50 none applies.
  static const std::array<StartBand, 3> bands = {{
      {25000, 0, 12, -10, userMap(20, 60, 20, 0)},
      {25000, 12, 25, -9, userMap(0, 50, 50, 0)},
      {25000, 25, 50, -8, userMap(0, 0, 100, 0)},
  }};
  return bands;
}

// The first two hands after a move up, within the day's protected hands.
const std::array<StartBand, 2>& upRoomBands() {
  static const std::array<StartBand, 2> bands = {{
      {120000, 0, 15, -3, userMap(0, 0, 80, 20)},
      {120000, 15, 30, -3, userMap(0, 0, 50, 50)},
  }};
  return bands;
}

template <std::size_t N>
const StartBand* matchBand(const std::array<StartBand, N>& bands, double gold, double point) {
  for (const StartBand& band : bands) {
    if (gold >= 0 && gold <= band.goldMax && point > band.pointAbove && point <= band.pointUpTo) return &band;
  }
  return nullptr;
}

}  // namespace

void AiKParamsManager::initGame() {
  // The day's steps run on the first call of a day; the robot weights at the end are worked out on
  // every call.
  if (!getTodayDidInitAi()) {
    setTodayValueForKey(kAkTodayDidInitAi, true);
    // Counted up before the tests below, so the fifth daily start after a purchase already reads
    // as 5. `didCharge` sets it back to 0.
    const std::int64_t noChargeDay = getNoChargeDay() + 1;
    setNoChargeDay(noChargeDay);
    const std::int64_t day = getRegisterDay();
    const bool paid = isDidCharge();
    if (day >= 33) {
      if (!paid) {
        updateQkWithDelta(getAB() == 2 ? 1.7 : 1);
      } else if (noChargeDay >= 5) {
        updateQkWithDelta(1);
      }
    }
    if (day == 1) {
      setK(-8);
      setPlayerDealIdWeight(std::nullopt);
    } else if (day == 2) {
      setK(-6);
    } else if (day < 8) {
      setK(randomWithPro(50, rng_) ? -6 : 6);
      updateLoseYWithDelta(0.05);
      updateWinZWithDelta(0.05);
    } else {
      // From day 8 on, the low K of -6 is drawn with 60 for a user who has paid and with 30 for
      // one who has not; otherwise K starts at 6.
      setK(randomWithPro(paid ? 60 : 30, rng_) ? -6 : 6);
      updateLoseYWithDelta(0.1);
      updateWinZWithDelta(0.1);
      updateHallMapWithDelta(paid ? config_.kDidChargeHallDelta : config_.kNotChargeHallDelta);
    }
  }
  updateRobotDealIdWeight();
}

void AiKParamsManager::updateRobotDealIdWeight() {
  updateRobotDealIdWeight({.winGold = getTodayWinGold(), .winPoint = getTodayWinPoint(), .wins = getTodayWins()});
}

void AiKParamsManager::updateRobotDealIdWeight(const DaySums& day) {
  // Stays empty when no rule matches and is stored even so. Robot weights set earlier by
  // `didCharge` or `willStartGame` therefore last only until the next call.
  std::optional<DealIdWeights> robot;
  if (getAB() == 2 && getRegisterDay() == 1) {
    if (day.winPoint > 80 && day.winPoint <= 120) {
      robot = robotMap(0, 0, 20, 80);
    } else if (day.winPoint > 120 && day.winPoint <= 99999) {
      robot = robotMap(0, 20, 30, 50);
    }
    // Tested last so that a run of wins overrides the point bands: 130 points with 5 wins gives 70
    // for id 13, not 30.
    if (day.wins >= 5) robot = robotMap(0, 0, 70, 30);
  } else if (day.wins >= 5) {
    robot = robotMap(2, 14, 4, 80);
  } else if (day.winGold >= 150000) {
    robot = robotMap(2, 6, 2, 90);
  }
  setRobotDealIdWeight(robot);
}

void AiKParamsManager::didLogin() {
  const std::int64_t now = RZTime::GetCurrentTime();
  // The first login time is kept; later logins change just the last login time.
  if (!getRegisterTime()) setRegisterTime(now);
  setLastLoginTime(now);
}

void AiKParamsManager::didCharge(std::int64_t /*goodsId*/, std::optional<double> rmb) {
  // The case is read before anything of this purchase is stored.
  const ChargeCase charge = !isDidCharge()       ? ChargeCase::kFirst
                            : isDidTodayCharge() ? ChargeCase::kBeforeAlsoToday
                                                 : ChargeCase::kBeforeNotToday;
  const bool firstDay = getRegisterDay() == 1;
  for (const ChargeRule& rule : chargeRules()) {
    if (rule.firstDay != firstDay || rule.charge != charge) continue;
    updateKWithDelta(rule.kStep);
    if (rule.factorStep) {
      // The default serves as the upper bound here, so a purchase cannot leave either factor above
      // it. With the built-in values, a step of -0.3 takes loseY from -0.5 to -0.8, and winZ from
      // 0.5 to its minimum of 0.2.
      updateLoseYWithDelta(*rule.factorStep, config_.kMinY, config_.kDefaultY);
      updateWinZWithDelta(*rule.factorStep, config_.kMinZ, config_.kDefaultZ);
    }
    if (rule.robot) setRobotDealIdWeight(rule.robot);
    setPlayerDealIdWeight(rule.user);
    break;
  }

  const std::int64_t now = RZTime::GetCurrentTime();
  if (!getFirstChargeTime()) setFirstChargeTime(now);
  setLastChargeTime(now);
  // The day's purchase sums must be stored before `updateKWithCharge`, which reads them back. A
  // purchase without an amount still adds to the count.
  setTodayValueForKey(kAkTodayRealChargeTimes, getTodayRealChargeTimes() + 1);
  if (rmb) setTodayValueForKey(kAkTodayRealChargeRmb, getTodayRealChargeRmb() + *rmb);
  updateKWithCharge();
  // With qk at 0 the control draw gets q = 0, so the qk weights are passed over until later daily
  // starts raise qk again.
  setQk(0);
  setNoChargeDay(0);
}

void AiKParamsManager::updateKWithCharge() {
  const double rmb = getTodayRealChargeRmb();
  const auto times = static_cast<double>(getTodayRealChargeTimes());
  // Either minimum is enough, but both maximums must hold. With the built-in values, one purchase
  // of 6 from day 3 on sets the day's K range to -11 to 2, while two that add up to 700 remove it.
  const bool inWindow = getRegisterDay() > 2 && (rmb >= config_.kChargeMinRmb || times >= config_.kChargeMinTimes) &&
                        rmb <= config_.kChargeMaxRmb && times <= config_.kChargeMaxTimes;
  if (inWindow) {
    setTodayMinK(config_.kChargeMinK);
    setTodayMaxK(config_.kChargeMaxK);
  } else {
    setTodayMinK(std::nullopt);
    setTodayMaxK(std::nullopt);
  }
}

// Lowers K but never raises it: -9 capped at -3 stays -9. The caller's copy is updated too, so
// several caps in one call build on each other.
void AiKParamsManager::kAtMost(double& runningK, double cap) {
  runningK = std::min(runningK, cap);
  setK(runningK);
}

void AiKParamsManager::willStartGame(double gold, const std::optional<AiKRoom>& room) {
  if (!room) {
    log("error: AiKParamsManager:willStartGame not roomData");
    return;
  }
  // The base divides the gold below; written this way, the test also turns away a NaN.
  if (!(room->base > 0)) {
    log("error: AiKParamsManager:willStartGame room " + std::to_string(room->roomId) + " has no positive base");
    return;
  }
  double k = getK();
  const std::int64_t handsToday = getTodayGameCount();
  std::int64_t upCount = getDidUpRoomGameCount();
  const std::int64_t maxN = getTodayMaxN();
  // The last room and game type must be read before they are overwritten further down, or no move
  // up could be seen.
  const std::int64_t lastRoomId = getLastRoomId();
  const std::int64_t lastGameType = getLastGameType();
  bool didUp = getDidUpRoom();
  const auto coefficients = getRoomConfigWithRoomId(room->roomId);
  const double goldK = coefficients ? coefficients->goldK : 1;
  // With 20000 gold, a base of 1000 and a coefficient of 1, the point is 20, which falls in the
  // second first-hand band.
  const double point = gold / room->base * goldK;

  // A move up means a higher room id within the same game type, so the ids must rise with the
  // rooms. `didExitGame` clears the last room, and the next one entered is then no move.
  const bool movedUp = room->gameType == lastGameType && lastRoomId > 0 && lastRoomId < room->roomId;
  if (movedUp) {
    didUp = true;
    upCount = 0;
    setDidUpRoom(true);
    setDidUpRoomGameCount(0);
  }
  // The count goes from 0 to 1 on the hand of the move itself, so the later test for 1 or 2 covers
  // that hand and the next.
  if (didUp) setDidUpRoomGameCount(++upCount);
  setLastRoomId(room->roomId);
  setLastGameType(room->gameType);

  // The room tracking above is kept for every group and day; the rest is the first-day scheme for
  // users outside group 1.
  if (getAB() == 1 || getRegisterDay() != 1) return;

  // The stored count grows when a hand settles, so the hand about to start is one more.
  const std::int64_t hand = handsToday + 1;
  if (hand >= 1 && hand <= 8) {
    if (const StartBand* band = matchBand(firstHandBands(), gold, point)) {
      kAtMost(k, band->kCap);
      setRobotDealIdWeight(robotMap(0, 0, 0, 100));
      setPlayerDealIdWeight(band->user);
    }
  }
  // This and the next block may both follow the first-hand bands. K keeps the lowest cap, whereas
  // the weights written last are the ones that stay.
  if (movedUp) {
    kAtMost(k, handsToday > maxN ? 0 : -3);
    setRobotDealIdWeight(robotMap(0, 0, 0, 100));
  }
  if (didUp && handsToday <= maxN && (upCount == 1 || upCount == 2)) {
    if (const StartBand* band = matchBand(upRoomBands(), gold, point)) {
      kAtMost(k, band->kCap);
      setRobotDealIdWeight(robotMap(0, 0, 0, 100));
      setPlayerDealIdWeight(band->user);
    }
  }
}

void AiKParamsManager::didSettle(int winStatus, double oldGold, double deltaGold, const std::optional<AiKRoom>& room) {
  // The day's sums written here are carried on rather than read back from the day store.
  addGameCount();
  const std::int64_t handsToday = addTodayGameCount();
  DaySums day{.winGold = getTodayWinGold() + deltaGold, .winPoint = getTodayWinPoint()};
  setTodayWinGold(day.winGold);
  day.wins = updateTodayWins(deltaGold > 0);
  setTodayValueForKey(kAkTodayRealWinGold, getTodayRealWinGold() + deltaGold);
  // These are runs, not totals: a win clears the losing run, a loss the winning one, and a hand
  // with no change clears both.
  setTodayValueForKey(kAkTodayRealWins, deltaGold > 0 ? getTodayRealWins() + 1 : 0);
  setTodayValueForKey(kAkTodayRealLoses, deltaGold < 0 ? getTodayRealLoses() + 1 : 0);
  // The user's weights hold for one settled hand, so `willStartGame` or a purchase has to set them
  // anew.
  setPlayerDealIdWeight(std::nullopt);
  setLastGameTime(RZTime::GetCurrentTime());

  // Without a usable room, K and the points stay as they were, but the counts, the gold sums and
  // the robot weights are still updated.
  if (room && !(room->base > 0)) {
    log("error: AiKParamsManager:didSettle room " + std::to_string(room->roomId) + " has no positive base");
  } else if (room) {
    const auto coefficients = getRoomConfigWithRoomId(room->roomId);
    const double pointK = coefficients ? coefficients->winK : 1;
    day.winPoint += deltaGold / room->base * pointK;
    setTodayWinPoint(day.winPoint);

    // Group 1 resets a new user's K after his third hand of the first day.
    if (getRegisterDay() == 1 && getAB() == 1 && handsToday == 3) {
      setK(0);
    } else {
      updateK(winStatus, oldGold, deltaGold, room->base, room->hallId);
    }

    const double goldAfter = oldGold + deltaGold;
    // Runs after K has moved, so the limits apply to the new K. One branch at most is taken, and a
    // room maximum of 0 means no upper limit.
    if (goldAfter < 1000) {
      didBroken();
    } else if (goldAfter < room->min) {
      didDownRoom();
    } else if (room->max > 0 && goldAfter > room->max) {
      didUpRoom();
    }
  }

  // A hand whose robot was dealt its prepared hand by the control draw starts the day's win
  // sums afresh, so the rules on them do not fire again at once.
  if (hasBestRobot_) {
    hasBestRobot_ = false;
    // The carried sums are cleared along with the stored ones, because the call below works from
    // `day`.
    day.winGold = 0;
    day.winPoint = 0;
    setTodayWinGold(0);
    setTodayWinPoint(0);
  }
  updateRobotDealIdWeight(day);
}

void AiKParamsManager::updateK(int /*winStatus*/, double oldGold, double deltaGold, std::optional<double> base,
                               std::int64_t hallId) {
  // The held gold is a divisor below, so a hand without positive gold leaves K alone.
  if (!(oldGold > 0)) return;
  const HallFactors f = getHallConfig(hallId).value_or(HallFactors{});
  // Applies to wins only: 100000 won on 5000000 counts as a tenth of the built-in cap of 1000000,
  // not as a fiftieth.
  if (deltaGold > 0 && oldGold > config_.kMaxOldGold) oldGold = config_.kMaxOldGold;
  const double perBase = base && *base > 0 ? *base : 1;
  const double step = deltaGold > 0 ? getWinZ() : deltaGold < 0 ? getLoseY() : 0;
  // With weights of 1 and the default factors, winning 5000 on 10000 gold at base 1000 gives 0.5 +
  // 0.5 + 0.05 = 1.05; losing the same gives -1.05.
  const double delta =
      f.a * step + f.b * (deltaGold / oldGold) * getAdjustX() + f.c * (deltaGold / perBase) * getAdjustX2();
  updateKWithDelta(delta);
}

void AiKParamsManager::didBroken() {
  // This is a ceiling, so a K already below it is kept.
  if (getK() > config_.kBrokenMax) setK(config_.kBrokenMax);
}

void AiKParamsManager::didDownRoom() {
  if (getK() > config_.kDownRoomMax) setK(config_.kDownRoomMax);
}

void AiKParamsManager::didUpRoom() {
  // The first day's low K is not lifted for winning past a room's limit.
  if (getRegisterDay() == 1) return;
  if (getK() < config_.kUpRoomMin) setK(config_.kUpRoomMin);
}

void AiKParamsManager::didExitGame() {
  setLastRoomId(std::nullopt);
  setLastGameType(std::nullopt);
}

}  // namespace mj
