#pragma once
// SuitShapes: what the tiles of one suit can still become, for every count vector of its nine
// numbers that a hand can hold (at most 14 tiles). An entry says whether the tiles are complete
// as they stand (3n tiles splitting into melds, or 3n+2 into melds and exactly one pair), which
// numbers complete them with one more tile (3n+1 tiles: melds and a pair; 3n+2 tiles: melds
// only) and their count modulo 3. The win test and the waits of a hand then read one entry
// per suit; no trial hand is ever split.
//
// The table holds only what a hand can reach: every count vector of at most 14 tiles, about
// 400,000 entries of two bytes, small enough to stay in the core's cache while hands are
// analysed. A vector's place is the sum of two small reads: one by the counts of numbers 1-4,
// one by those of numbers 5-9 (each read as a base-5 number). The second part ranks its
// vectors by their tile count first, so that the vectors that fit beside a given first part
// are the first ones of that ranking and the places are dense. The places are worked out by the
// compiler. The entries are worked out in rank order, each from the vectors its melds and pair
// leave, by the builder (SuitShapesBuild.cpp); the build runs it once (tools/suittable) and the
// program carries its entries as constant data, so no start pays for them and the shared table
// needs no first-use test.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "app/models/seat/mahjongLogic/SuitKey.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

struct SuitShape {
  std::uint16_t bits = 0;

  // Bits 0-8: the numbers one more tile of which completes the suit (bit n-1: number n); bit 9:
  // complete as it stands; bits 10-11: the tile count modulo 3; bit 12: some one tile completes.
  // The empty entry (no tiles a hand can hold) reads as three tiles that nothing completes.
  static constexpr std::uint16_t kWinNumbers = 0x1ff;
  static constexpr int kCompleteShift = 9;
  static constexpr int kRestShift = 10;
  static constexpr int kCompletableShift = 12;
  // Bits 9-12 as one number: what the hand analysis counts the suit as (HandUnits).
  static constexpr int kKindShift = 9;
  static constexpr int kKinds = 16;

  constexpr bool complete() const { return ((bits >> kCompleteShift) & 1u) != 0; }
  constexpr std::uint16_t winNumbers() const { return static_cast<std::uint16_t>(bits & kWinNumbers); }
  // The tile count modulo 3.
  constexpr int rest() const { return (bits >> kRestShift) & 3; }
  constexpr unsigned kind() const { return static_cast<unsigned>(bits >> kKindShift); }
};

// Where each count vector's entry stands: by the base-5 number of the counts of numbers 1-4, the
// first place of the vectors that start so; by that of numbers 5-9, its place among the vectors of
// numbers 5-9, ranked by tile count and then by that number; and how many vectors there are.
struct SuitShapePlaces {
  static constexpr int kMaxTiles = 14;

  std::array<std::uint32_t, 625> lowStart{};
  std::array<std::uint16_t, 3125> highPlace{};
  std::uint32_t total = 0;

  static constexpr SuitShapePlaces make() {
    SuitShapePlaces p;
    // Numbers 5-9: every vector by tile count, then by its base-5 number; `upTo[t]` of them hold
    // at most t tiles. Each key's tile count is worked out once, from the key a fifth its size.
    std::array<std::uint8_t, 3125> highTiles{};
    for (std::uint32_t key = 1; key < highTiles.size(); ++key)
      highTiles[key] = static_cast<std::uint8_t>(highTiles[key / 5] + key % 5);
    std::array<std::uint32_t, 4 * 5 + 1> upTo{};
    std::array<std::uint32_t, 4 * 5 + 1> ofTiles{};
    for (const std::uint8_t tiles : highTiles) ++ofTiles[tiles];
    std::array<std::uint32_t, 4 * 5 + 1> next{};
    std::uint32_t place = 0;
    for (std::size_t tiles = 0; tiles < ofTiles.size(); ++tiles) {
      next[tiles] = place;
      place += ofTiles[tiles];
      upTo[tiles] = place;
    }
    // Keys ascending within each tile count: the order of a pass per count, in one pass.
    for (std::uint32_t key = 0; key < p.highPlace.size(); ++key)
      p.highPlace[key] = static_cast<std::uint16_t>(next[highTiles[key]]++);
    // Numbers 1-4: each first part is followed by the second parts that fit beside it.
    for (std::uint32_t key = 0; key < p.lowStart.size(); ++key) {
      p.lowStart[key] = p.total;
      const int tiles = highTiles[key];  // a key below 625 counts the same tiles in either part
      if (tiles <= kMaxTiles) p.total += upTo[static_cast<std::size_t>(kMaxTiles - tiles)];
    }
    return p;
  }
};

inline constexpr SuitShapePlaces kSuitShapePlaces = SuitShapePlaces::make();

class SuitShapes {
 public:
  static constexpr int kMaxTiles = SuitShapePlaces::kMaxTiles;
  // Every count vector of at most 14 tiles has one entry.
  static constexpr std::size_t kEntryCount = kSuitShapePlaces.total;
  using Entries = std::array<SuitShape, kEntryCount>;

  // The shared table: the carried entries, read through constant places (always inlined: every
  // hand asks for it).
  [[gnu::always_inline]] static const SuitShapes& shared() {
    static constexpr SuitShapes table;
    return table;
  }

  // The entries in place order, worked out afresh by the builder: what the build tool writes
  // out as the carried entries, and what a test holds them to.
  static std::vector<SuitShape> build();

  // The entry of `suit` (1-3) of a hand; an empty entry when that suit holds more than 14
  // tiles or a count above 4.
  SuitShape ofSuit(const TileCounts& counts, int suit) const {
    const std::size_t first = firstOf(suit);
    int held = 0;
    for (std::size_t n = 0; n < 9; ++n) {
      const int c = counts[first + n];
      if (c > 4 || held + c > kMaxTiles) return {};
      held += c;
    }
    int tiles = 0;
    return ofHeldSuit(counts, suit, tiles);
  }

  // The entry of `suit` of a hand already known to hold at most 4 of each tile (an analysed
  // hand), read without the count checks of ofSuit; `tiles` receives the suit's tile count. A
  // suit of more than 14 tiles (only a hand too long to play holds one) has the empty entry.
  SuitShape ofHeldSuit(const TileCounts& counts, int suit, int& tiles) const {
    const SuitKey key = suitKeyOf(counts, firstOf(suit));
    tiles = key.tiles;
    if (tiles > kMaxTiles) return {};
    return entryAt(key);
  }

  // The entries of the three suits of a hand whose suits hold at most 14 tiles each, each count
  // at most 4 (any analysed hand not too long to play), read without any check. An analysis
  // copies its counts in as the sixteen bytes of ids 0-15, 16-31 and 27-42 (kCountStores), and
  // every word read here lies within one of those: a word just written is then forwarded from
  // its one store, where a word across two of them would wait for both to be written. Suits 1
  // and 2 are read from the aligned words of ids 0-7, 8-15 and 16-23, suit 3 from the word of
  // ids 19-26 and the count of id 27.
  std::array<SuitShape, 3> ofSuitsOfHand(const TileCounts& counts) const {
    const std::uint64_t w0 = countsWord(counts, 0), w1 = countsWord(counts, 8), w2 = countsWord(counts, 16);
    return {entryOf(w0, w1, 0), entryOf(w1, w2, 1), lastSuitEntry(counts)};
  }
  // The entry of `suit` (1-3) alone, read as ofSuitsOfHand reads it.
  SuitShape ofSuitOfHand(const TileCounts& counts, int suit) const {
    if (suit == 3) return lastSuitEntry(counts);
    const auto s = static_cast<std::size_t>(suit - 1);
    return entryOf(countsWord(counts, 8 * s), countsWord(counts, 8 * s + 8), s);
  }

  // Where an analysis stores its counts: three runs of sixteen bytes, the last overlapping the
  // second so that nothing past the counts is written.
  static constexpr std::array<std::size_t, 3> kCountStores = {0, 16, sizeof(TileCounts) - 16};

  // The entry of nine counts (index 0 is number 1); an empty entry past 14 tiles or with a
  // count outside 0-4.
  SuitShape ofNumbers(const std::array<int, 9>& numbers) const;

  // The entries in place order.
  std::span<const SuitShape, kEntryCount> entries() const { return kCarried; }
  std::size_t size() const { return kEntryCount; }

 private:
  constexpr SuitShapes() = default;

  // The entries the build tool wrote from build(), defined in the source it generates.
  static const Entries kCarried;

  static std::size_t firstOf(int suit) { return static_cast<std::size_t>(9 * (suit - 1) + 1); }

  static SuitShape entryAt(const SuitKey& key) {
    return kCarried[kSuitShapePlaces.lowStart[key.low] + kSuitShapePlaces.highPlace[key.high]];
  }

  // Counts `first` to first+7 as one little-endian word.
  static std::uint64_t countsWord(const TileCounts& counts, std::size_t first) {
    static_assert(std::endian::native == std::endian::little, "counts are read as little-endian words");
    static_assert(sizeof(TileCounts) >= 32, "the suits' words lie within the counts");
    std::uint64_t v = 0;
    std::memcpy(&v, counts.data() + first, sizeof v);
    return v;
  }
  static_assert(sizeof(TileCounts) - 16 == 27, "the last store starts at number 9 of suit 3");
  // Suit 3: ids 19-26 lie in the store of ids 16-31, id 27 is the first of the last store.
  static SuitShape lastSuitEntry(const TileCounts& counts) {
    return entryAt(suitKeyOfWord(countsWord(counts, 19), counts[27]));
  }
  // The entry of suit s (0-1) from the words s and s+1 of the counts: it starts at id 9s+1,
  // byte s+1 of word s.
  static SuitShape entryOf(std::uint64_t first, std::uint64_t second, std::size_t s) {
    const auto at = static_cast<unsigned>(8 * (s + 1));
    return entryAt(
        suitKeyOfWord((first >> at) | (second << (64 - at)), static_cast<std::uint32_t>((second >> at) & 0xffu)));
  }
};

}  // namespace mj
