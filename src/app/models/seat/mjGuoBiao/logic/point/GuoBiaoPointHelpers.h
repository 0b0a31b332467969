#pragma once
// Small counting helpers the GuoBiao pattern tests share, and the macros that define a half's
// catalogue and its one-pass match from its (id, class) list.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {

// The most copies of one id in the list (a list of sequence middles: the repeats of a chow).
inline int mostRepeats(std::span<const std::uint8_t> ids) {
  int most = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    int n = 0;
    for (auto other : ids) n += other == ids[i];
    most = n > most ? n : most;
  }
  return most;
}

// Some id twice in the list.
inline bool anyRepeat(std::span<const std::uint8_t> ids) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t k = i + 1; k < ids.size(); ++k)
      if (ids[k] == ids[i]) return true;
  return false;
}

// How many (suit, number) places the masks hold (index 1-3, bit n-1 for number n): a table
// read per suit, since the target has no population-count instruction.
inline int placesHeld(const std::array<std::uint16_t, 4>& m) {
  static constexpr auto kBits = [] {
    std::array<std::uint8_t, 512> t{};
    for (unsigned v = 0; v < t.size(); ++v) t[v] = static_cast<std::uint8_t>(std::popcount(v));
    return t;
  }();
  return kBits[m[1] & 0x1ffu] + kBits[m[2] & 0x1ffu] + kBits[m[3] & 0x1ffu];
}

// The number questions over suit masks (index 1-3, bit n-1 for number n), answered for every
// starting number at once: bit n-1 of a combined mask is the answer for number n, and `from`
// and `to` bound the starting numbers the pattern asks about.
using SuitNums = std::array<std::uint16_t, 4>;

constexpr unsigned startsFrom(int from, int to) { return ((1u << to) - 1) & ~((1u << (from - 1)) - 1); }

// In one suit, numbers n and n + step.
inline bool pairInOneSuit(SuitLanes m, int step, int from, int to) {
  return (m.bits & (m.bits >> step) & inEveryLane(startsFrom(from, to))) != 0;
}
inline bool pairInOneSuit(const SuitNums& m, int step, int from, int to) {
  return pairInOneSuit(lanesOf(m), step, from, to);
}

// In one suit, numbers n, n + step and n + 2 * step.
inline bool runInOneSuit(SuitLanes m, int step, int from, int to) {
  return (m.bits & (m.bits >> step) & (m.bits >> 2 * step) & inEveryLane(startsFrom(from, to))) != 0;
}
inline bool runInOneSuit(const SuitNums& m, int step, int from, int to) {
  return runInOneSuit(lanesOf(m), step, from, to);
}

// Number n in all three suits: the first lane and the two moved onto it.
inline bool inThreeSuits(SuitLanes m, int from, int to) {
  constexpr int w = SuitLanes::kLaneWidth;
  return (m.bits & (m.bits >> w) & (m.bits >> 2 * w) & startsFrom(from, to)) != 0;
}
inline bool inThreeSuits(const SuitNums& m, int from, int to) { return inThreeSuits(lanesOf(m), from, to); }

// Number n in two suits at least: suits 1 and 2 and suits 2 and 3 met by a shift of one lane
// (in the first two lanes), suits 1 and 3 by a shift of two (in the first).
inline bool inTwoSuits(SuitLanes m, int from, int to) {
  constexpr int w = SuitLanes::kLaneWidth;
  const std::uint64_t starts = startsFrom(from, to);
  return (((m.bits & (m.bits >> w)) | (m.bits & (m.bits >> 2 * w))) & (starts | starts << w)) != 0;
}
inline bool inTwoSuits(const SuitNums& m, int from, int to) { return inTwoSuits(lanesOf(m), from, to); }

// Numbers n, n + step and n + 2 * step in three different suits, one each, in any order of
// the suits.
inline bool runAcrossSuits(const SuitNums& m, int step, int from, int to) {
  // The six orders of the suits, each suit's first number taken out of the two orders that
  // start with it: the same answer with the shifts and tests shared.
  const unsigned one1 = m[1] >> step, one2 = m[2] >> step, one3 = m[3] >> step;
  const unsigned two1 = m[1] >> 2 * step, two2 = m[2] >> 2 * step, two3 = m[3] >> 2 * step;
  const unsigned any = (m[1] & ((one2 & two3) | (one3 & two2))) | (m[2] & ((one1 & two3) | (one3 & two1))) |
                       (m[3] & ((one1 & two2) | (one2 & two1)));
  return (any & startsFrom(from, to)) != 0;
}

}  // namespace mj::guobiao_point

namespace mj::guobiao_point::gate {
// A count of the frame that a pattern's test requires, so that the match tries a whole family
// of tests behind one branch on it: most frames have neither seven pairs nor two pungs nor two
// sequences, and every test of those families is then skipped at once. A gate must follow
// from the test itself (the catalogue asks the tests ungated, and the match is held to it).
// kRule: the pattern is a rule over the frame summary, answered from the rule tables.
enum Gate { kAny, kSevenPairs, kTwoKes, kThreeKes, kTwoChows, kThreeChows, kRule };
}  // namespace mj::guobiao_point::gate

namespace mj::guobiao_point {
// The facts of a win as one number, bit i for the fact at byte i of WinFacts (so a fact's bit
// is offsetof(WinFacts, fact)): each eight facts' bytes (0 or 1) are gathered into one byte by
// a multiply that moves byte i's low bit to bit 56 + i, where no other product lands and from
// which none carries.
static_assert(sizeof(WinFacts) == 16 && std::is_trivially_copyable_v<WinFacts>, "sixteen one-byte facts");
static_assert(std::endian::native == std::endian::little, "byte i of a word read from memory is its bits 8i to 8i + 7");
inline std::uint32_t packWinFacts(const WinFacts& f) {
  std::uint64_t low = 0, high = 0;
  std::memcpy(&low, &f, 8);
  std::memcpy(&high, reinterpret_cast<const unsigned char*>(&f) + 8, 8);
  constexpr std::uint64_t kGather = 0x0102040810204080ull;
  return static_cast<std::uint32_t>((low * kGather) >> 56 | ((high * kGather) >> 56) << 8);
}
}  // namespace mj::guobiao_point

namespace mj::guobiao_point {
// A pattern of a rule over the frame summary (a class with a constexpr SummaryRule `rule`):
// its test reads the rule, condition by condition.
template <typename T>
struct ByRule {
  static bool test(const FrameFacts& f) { return T::rule.holds(f.summary); }
};
template <typename T>
constexpr const SummaryRule* ruleOf() {
  if constexpr (requires { T::rule; }) return &T::rule;
  else return nullptr;
}
}  // namespace mj::guobiao_point

// Defines a half's registerX (the catalogue: class name, test and rule per id) and matchX
// (every test of no rule inlined in one pass, no call through the catalogue per pattern) from
// its (id, class, gate) list. The chicken hand and the card hog are given by the scoring loop
// itself, so matchX skips them; the patterns of a rule are read from the rule tables
// (matchAll). A class's test reads the frame's facts; its catalogue entry works them out for
// the one frame. The matches gather in a local set stored once at the end: the caller's set
// could be any of the frame's 64-bit fields as far as the compiler knows, so that every fact
// read after a store to it would be read again.
#define MJ_GUOBIAO_REGISTER_PATTERN(id, T, G) \
  t[id] = {#T, [](const MjData& d) { return T::test(FrameFacts(d)); }, ruleOf<T>()};
// A test's answer is or-ed into its bit rather than branched on: which patterns a frame matches
// follows no pattern, so a jump per test would often be guessed wrong.
#define MJ_GUOBIAO_MATCH_PATTERN(id, T)                                             \
  if constexpr (id != PointIdConfig::CHICKEN_HAND && id != PointIdConfig::CARD_HOG) \
    found.words[static_cast<std::size_t>(id >> 6)] |= std::uint64_t{T::test(f)} << (id & 63);
// A list's patterns of one gate: the constant kGate in scope names it, so one expansion of the
// list serves every gate. A pattern of a rule must say so: the match would not ask it.
#define MJ_GUOBIAO_MATCH_GATED(id, T, G)                                                              \
  static_assert((gate::G == gate::kRule) == (ruleOf<T>() != nullptr), #T ": a rule's gate is kRule"); \
  if constexpr (gate::G == kGate) MJ_GUOBIAO_MATCH_PATTERN(id, T)
#define MJ_GUOBIAO_MATCH_GATE(LIST, WHICH)    \
  {                                           \
    constexpr gate::Gate kGate = gate::WHICH; \
    LIST(MJ_GUOBIAO_MATCH_GATED)              \
  }
#define MJ_GUOBIAO_DEFINE_HALF(Half, LIST)                                             \
  void register##Half(GuoBiaoPointClassTable& t) { LIST(MJ_GUOBIAO_REGISTER_PATTERN) } \
  void match##Half(const FrameFacts& f, PointIdSet& matched) {                         \
    PointIdSet found;                                                                  \
    MJ_GUOBIAO_MATCH_GATE(LIST, kAny)                                                  \
    if (f.melds == 7) MJ_GUOBIAO_MATCH_GATE(LIST, kSevenPairs)                         \
    if (f.kes >= 2) {                                                                  \
      MJ_GUOBIAO_MATCH_GATE(LIST, kTwoKes)                                             \
      if (f.kes >= 3) MJ_GUOBIAO_MATCH_GATE(LIST, kThreeKes)                           \
    }                                                                                  \
    if (f.chows >= 2) {                                                                \
      MJ_GUOBIAO_MATCH_GATE(LIST, kTwoChows)                                           \
      if (f.chows >= 3) MJ_GUOBIAO_MATCH_GATE(LIST, kThreeChows)                       \
    }                                                                                  \
    matched |= found;                                                                  \
  }
