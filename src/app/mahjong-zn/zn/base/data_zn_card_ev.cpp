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
      typeCounts_{
          0, typeCount<1>(cards), typeCount<2>(cards), typeCount<3>(cards), typeCount<4>(cards), typeCount<5>(cards)},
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
