#pragma once
// The ids of game 202's cadence parameters and events, by the name each has in the engine's
// tables: K_KEY the lifetime, per-power and live parameters, K_TODAY_KEY the parameters that
// start again each day, K_EVENT_KEY the moments at which the rules run.

#include <cstdint>

namespace mj::game202::GAME202_KeyCode {

namespace K_KEY {
inline constexpr std::int64_t registerDay = 101;
inline constexpr std::int64_t lstBase = 102;
inline constexpr std::int64_t curRoundShotTimes = 201;
inline constexpr std::int64_t roundTimes = 301;
inline constexpr std::int64_t basesRoundTimes = 302;
inline constexpr std::int64_t payedRoundTimes = 304;
inline constexpr std::int64_t mjSettleTimes = 305;
inline constexpr std::int64_t chargeTimes = 401;
inline constexpr std::int64_t curBaseWinPoint = 502;
inline constexpr std::int64_t curGold = 503;
inline constexpr std::int64_t curPoint = 504;
inline constexpr std::int64_t rndDropRatio = 901;
inline constexpr std::int64_t dropRatio = 902;
}  // namespace K_KEY

namespace K_TODAY_KEY {
inline constexpr std::int64_t isDidInitCadence = 1;
inline constexpr std::int64_t roundTimes = 303;
inline constexpr std::int64_t curWinGold = 501;
inline constexpr std::int64_t curWinPoint = 505;
}  // namespace K_TODAY_KEY

namespace K_EVENT_KEY {
inline constexpr std::int64_t didEnter = 1;
inline constexpr std::int64_t didShot = 2;
inline constexpr std::int64_t didSettle = 3;
inline constexpr std::int64_t didCharge = 4;
inline constexpr std::int64_t didMJSettle = 5;
}  // namespace K_EVENT_KEY

}  // namespace mj::game202::GAME202_KeyCode
