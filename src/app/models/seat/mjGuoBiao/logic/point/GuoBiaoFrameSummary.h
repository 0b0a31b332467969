#pragma once
// GuoBiaoFrameSummary: the frame's facts that most GuoBiao patterns ask, packed into sixteen
// bytes (two counts a byte where they fit, else a byte of flags), and the rules written over
// them. A pattern of this form is a few conditions, each on one byte of the summary (a count
// in a range, a flag set or clear, a field's value in a set), all of which must hold. Because
// each condition reads one byte only, the scorer answers every such pattern at once from one
// table per byte (GuoBiaoRuleTables.h): the entry of a byte's value holds the patterns whose
// conditions on that byte the value meets, and the and of the sixteen entries is the patterns
// matched. A pattern's own test reads the same rule condition by condition.

#include <array>
#include <cstdint>

namespace mj::guobiao_point {

// The bytes of the summary.
namespace summary_byte {
inline constexpr int kMeldsKes = 0;           // melds (low nibble), pungs and kongs (high)
inline constexpr int kChowsAnKes = 1;         // sequences, concealed pungs and kongs
inline constexpr int kGangs = 2;              // kongs, concealed kongs
inline constexpr int kExposedClaimed = 3;     // exposed kongs, declared melds
inline constexpr int kWindDragonKes = 4;      // pungs of winds, of dragons
inline constexpr int kHonourTerminalKes = 5;  // pungs of honours, of terminals or honours
inline constexpr int kEvenKesSeven = 6;       // pungs of even numbers; seven pairs' honour flags
inline constexpr int kPair = 7;               // what the pair's tile is
inline constexpr int kWinLow = 8;             // the win's facts (packWinFacts), bits 0-7
inline constexpr int kWinHigh = 9;            // and 8-15
inline constexpr int kEveryLow = 10;          // meld facts every meld has, bits 0-7
inline constexpr int kEveryHigh = 11;         // bits 8-12, and two facts some meld has
inline constexpr int kTypes = 12;             // the melds' tile types; a knitted straight held
inline constexpr int kKinds = 13;             // the melds' tile kinds; the wait around the win tile
inline constexpr int kKeShapes = 14;          // how the pungs' numbers lie across the suits
inline constexpr int kChowShapes = 15;        // how the sequences' numbers lie
inline constexpr int kCount = 16;
}  // namespace summary_byte

struct FrameSummary {
  std::array<std::uint8_t, summary_byte::kCount> bytes{};
};

// A field of the summary: `width` bits of one byte from bit `shift`.
struct SummaryField {
  int byte = 0;
  int shift = 0;
  int width = 1;

  constexpr unsigned of(unsigned byteValue) const { return (byteValue >> shift) & ((1u << width) - 1); }
  constexpr unsigned read(const FrameSummary& s) const { return of(s.bytes[static_cast<std::size_t>(byte)]); }
  // Places a value in the field (its bits past the width dropped).
  constexpr std::uint8_t place(unsigned value) const {
    return static_cast<std::uint8_t>((value & ((1u << width) - 1)) << shift);
  }
};

// One condition: the values of one byte it admits.
struct ByteCondition {
  int byte = -1;  // -1: no condition
  std::array<std::uint64_t, 4> admits{};

  constexpr bool holds(unsigned byteValue) const { return ((admits[byteValue >> 6] >> (byteValue & 63)) & 1u) != 0; }
};

// A condition on the field's value: the byte values whose field meets `test`.
template <typename Test>
constexpr ByteCondition fieldWhere(SummaryField f, Test test) {
  ByteCondition c{f.byte, {}};
  for (unsigned v = 0; v < 256; ++v)
    if (test(f.of(v))) c.admits[v >> 6] |= std::uint64_t{1} << (v & 63);
  return c;
}

// Conditions read as the comparisons they stand for: `kes == 4`, `chows >= 3`, `has(flag)`.
struct CountField {
  SummaryField f;
};
constexpr ByteCondition operator==(CountField c, unsigned n) {
  return fieldWhere(c.f, [n](unsigned v) { return v == n; });
}
constexpr ByteCondition operator>=(CountField c, unsigned n) {
  return fieldWhere(c.f, [n](unsigned v) { return v >= n; });
}
constexpr ByteCondition has(SummaryField flag) {
  return fieldWhere(flag, [](unsigned v) { return v != 0; });
}
constexpr ByteCondition lacks(SummaryField flag) {
  return fieldWhere(flag, [](unsigned v) { return v == 0; });
}

// A pattern's rule: every condition holds (at most four; unused ones have no byte).
struct SummaryRule {
  std::array<ByteCondition, 4> all{};

  constexpr bool holds(const FrameSummary& s) const {
    for (const ByteCondition& c : all)
      if (c.byte >= 0 && !c.holds(s.bytes[static_cast<std::size_t>(c.byte)])) return false;
    return true;
  }
  // The rule's conditions on one byte, met by the value `v`.
  constexpr bool holdsAt(int byte, unsigned v) const {
    for (const ByteCondition& c : all)
      if (c.byte == byte && !c.holds(v)) return false;
    return true;
  }
};
template <typename... C>
constexpr SummaryRule allOf(C... conditions) {
  static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 4);
  return SummaryRule{{conditions...}};
}

// The fields, by name.
namespace summary {
using namespace summary_byte;
inline constexpr CountField melds{{kMeldsKes, 0, 4}}, kes{{kMeldsKes, 4, 4}};
inline constexpr CountField chows{{kChowsAnKes, 0, 4}}, anKes{{kChowsAnKes, 4, 4}};
inline constexpr CountField gangs{{kGangs, 0, 4}}, anGangs{{kGangs, 4, 4}};
inline constexpr CountField exposedGangs{{kExposedClaimed, 0, 4}}, claimed{{kExposedClaimed, 4, 4}};
inline constexpr CountField windKes{{kWindDragonKes, 0, 4}}, dragonKes{{kWindDragonKes, 4, 4}};
inline constexpr CountField honourKes{{kHonourTerminalKes, 0, 4}}, terminalKes{{kHonourTerminalKes, 4, 4}};
inline constexpr CountField evenKes{{kEvenKesSeven, 0, 4}};
// Seven pairs holding a pair of each dragon, of each wind.
inline constexpr SummaryField sevenDragons{kEvenKesSeven, 4}, sevenWinds{kEvenKesSeven, 5};
// The pair's tile.
inline constexpr SummaryField pairWind{kPair, 0}, pairDragon{kPair, 1}, pairTerminal{kPair, 2}, pairOrdinal{kPair, 3},
    pairEven{kPair, 4}, pair258{kPair, 5};
// Every meld has (meld_fact bits 0-12), some meld has.
inline constexpr SummaryField everyGreen{kEveryLow, 0}, everyHonour{kEveryLow, 2}, everyOutside{kEveryLow, 3},
    everySimple{kEveryLow, 4}, everyUpper{kEveryLow, 5}, everyMiddle{kEveryLow, 6}, everyLower{kEveryLow, 7};
inline constexpr SummaryField everyUpperFour{kEveryHigh, 0}, everyLowerFour{kEveryHigh, 1},
    everyReversible{kEveryHigh, 2}, everyFive{kEveryHigh, 3}, everyNotHonourType{kEveryHigh, 4},
    someTerminal{kEveryHigh, 5}, someHonour{kEveryHigh, 6};
// The melds' representative tiles' types (bit t for type t) and kinds (meld_fact's kinds).
inline constexpr SummaryField types{kTypes, 0, 6}, knittedStraight{kTypes, 6};
inline constexpr SummaryField kinds{kKinds, 0, 6}, edgeWait{kKinds, 6}, closedWait{kKinds, 7};
// Pungs: numbers n, n+1, n+2 in one suit; n in three suits; n, n+1, n+2 across three suits; n
// in two suits.
inline constexpr SummaryField keRunInSuit{kKeShapes, 0}, keInThreeSuits{kKeShapes, 1}, keRunAcrossSuits{kKeShapes, 2},
    keInTwoSuits{kKeShapes, 3};
// Sequences (by their middles): 2, 5, 8 in one suit; n, n+1, n+2 or n, n+2, n+4 in one suit;
// 2, 5, 8 across three suits; n in three suits; n, n+1, n+2 across three suits; n in two
// suits; n and n+3 in one suit; 2 and 8 in one suit.
inline constexpr SummaryField chowStraightInSuit{kChowShapes, 0}, chowShiftedInSuit{kChowShapes, 1},
    chowStraightAcrossSuits{kChowShapes, 2}, chowInThreeSuits{kChowShapes, 3}, chowShiftedAcrossSuits{kChowShapes, 4},
    chowInTwoSuits{kChowShapes, 5}, chowShortStraight{kChowShapes, 6}, chowTwoTerminal{kChowShapes, 7};
// The win's facts by their place in WinFacts.
constexpr SummaryField winFact(std::size_t at) { return {at < 8 ? kWinLow : kWinHigh, static_cast<int>(at % 8)}; }
}  // namespace summary

}  // namespace mj::guobiao_point
