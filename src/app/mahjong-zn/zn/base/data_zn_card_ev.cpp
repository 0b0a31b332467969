#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"

#include <cstdint>
#include <cstring>

namespace mj::zn {
namespace {

// The ids of a type follow one another: characters 1-9, bamboo 10-18, dots 19-27, honours 28-34,
// flowers 35-42. A type's count is the sum over its run, whose fixed bounds let the compiler
// unroll it (a view is made for every player of every evaluation).
struct TypeRun {
  int first = 0;
  int last = 0;
};
constexpr std::array<TypeRun, 6> kTypeRuns = {{{0, -1}, {1, 9}, {10, 18}, {19, 27}, {28, 34}, {35, kMaxTileId}}};

constexpr bool runsFollowTypes() {
  for (int id = 1; id <= kMaxTileId; ++id) {
    const TypeRun& run = kTypeRuns[static_cast<std::size_t>(tile::typeOf(id))];
    if (id < run.first || id > run.last) return false;
  }
  return true;
}
static_assert(runsFollowTypes(), "every tile id lies in the run of its type");

// The sum of the eight counts from `first` on, added within one word: in pairs, fours, then the
// two halves (a count is a byte, so no lane of a partial sum overflows).
int sumOfEight(const TileCounts& counts, int first) {
  std::uint64_t x = 0;
  std::memcpy(&x, counts.data() + first, sizeof x);
  x = (x & 0x00FF00FF00FF00FFull) + ((x >> 8) & 0x00FF00FF00FF00FFull);
  x = (x & 0x0000FFFF0000FFFFull) + ((x >> 16) & 0x0000FFFF0000FFFFull);
  return static_cast<int>((x & 0xFFFFFFFFull) + (x >> 32));
}

// The ids from `first` on among the eight that hold a copy, one bit each: a byte's high bit is
// set when it is not zero (no count reaches the high bit, so no carry leaves its byte), and the
// eight bits are gathered into the low byte by one multiplication.
std::uint64_t heldOfEight(const TileCounts& counts, int first) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  std::uint64_t x = 0;
  std::memcpy(&x, counts.data() + first, sizeof x);
  const std::uint64_t nonZero = ((((x & kLow7) + kLow7) | x) >> 7) & 0x0101010101010101ull;
  return (nonZero * 0x0102040810204080ull) >> 56;
}

TileMask heldIdsOf(const TileCounts& counts) {
  TileMask held{};
  int id = 0;
  for (; id + 8 <= static_cast<int>(counts.size()); id += 8) held.bits |= heldOfEight(counts, id) << id;
  for (; id < static_cast<int>(counts.size()); ++id) {
    if (counts[static_cast<std::size_t>(id)] > 0) held.set(id);
  }
  return held;
}

template <std::size_t Type>
int typeCount(const TileCounts& counts) {
  int n = 0;
  int id = kTypeRuns[Type].first;
  for (; id + 7 <= kTypeRuns[Type].last; id += 8) n += sumOfEight(counts, id);
  for (; id <= kTypeRuns[Type].last; ++id) n += counts[static_cast<std::size_t>(id)];
  return n;
}

}  // namespace

data_zn_card_ev::data_zn_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType)
    : counts_(cards),
      held_(heldIdsOf(cards)),
      typeCounts_{0, typeCount<1>(cards), typeCount<2>(cards), typeCount<3>(cards), typeCount<4>(cards),
                  typeCount<5>(cards)},
      maxCount_(maxCount),
      maxType_(maxType) {
  for (const PairData& p : melds) {
    if (p.getAction() == MjPairType::kPeng) pengs_.set(p.getCardId());
  }
}

data_zn_draw_card_ev::data_zn_draw_card_ev(bool enableControlHandCard, const TileCounts& hand,
                                           std::span<const PairData> melds, TileMask enableWinCardList, int maxCount,
                                           int maxType)
    : data_zn_card_ev(hand, melds, maxCount, maxType),
      enableControlHandCard_(enableControlHandCard),
      enableWin_(enableWinCardList) {}

}  // namespace mj::zn
