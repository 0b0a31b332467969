// The suit index of the split table and the hand split read from it. A suit's runs of touching
// numbers split independently, so the splits of a suit's tiles are the product of its runs'
// lines (the first run varying slowest), and a hand's are the product of its suits' and its
// honours' (each honour a run of its own) in id order: the very splits, in the very order, of
// the product taken run by run over the whole hand. The suit products are made once, when the
// table is read, for every count vector of a suit that a hand can split; a hand then costs one
// lookup per suit held.

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

const MjFenZu::SuitEntry* MjFenZu::suitEntry(std::uint32_t key) const {
  const Tables& t = tables_;
  if (t.suitSlots.empty()) return nullptr;
  const std::size_t mask = t.suitSlots.size() - 1;
  for (std::size_t slot = keySlot(key, t.suitShift);; slot = (slot + 1) & mask) {
    const SuitEntry& e = t.suitSlots[slot];
    if (e.key == key) return &e;
    if (e.key == 0) return nullptr;
  }
}

bool MjFenZu::splitHand(const TileCounts& counts, FenZuHandSplits& out) const {
  out.size = 0;
  // The tiles of ids 1 and up (id 0 is no tile); a count above 4 makes a run no line has.
  const CountsSummary summary = summarise(counts);
  int tiles = summary.tiles - counts[0];
  bool aboveFour = false;
  if (summary.anyAboveFour) {
    tiles = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      tiles += counts[static_cast<std::size_t>(id)];
      aboveFour = aboveFour || counts[static_cast<std::size_t>(id)] > 4;
    }
  }
  if (aboveFour) {
    if (tiles > kMaxTiles || tiles % 3 != 2)
      logicLog("Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 %d", tiles);
    return false;
  }
  return splitCountedHand(counts, tiles, out);
}

bool MjFenZu::splitCountedHand(const TileCounts& counts, int tiles, FenZuHandSplits& out) const {
  out.size = 0;
  if (tiles > kMaxTiles || tiles % 3 != 2) {
    logicLog("Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 %d", tiles);
    return false;
  }

  // The units of the product in id order: the suits held, then each honour held (a run of its
  // own, split as number 1 of a suit). A hand of 14 tiles has at most seven units. A unit that
  // splits one way has its melds made ids when it is taken, once for every split of the hand.
  static_assert(std::endian::native == std::endian::little, "a meld is read as its kind byte, then its id byte");
  static_assert(sizeof(FenZuMeld) == 2 && sizeof(SuitSplit) == 1 + 7 * sizeof(FenZuMeld));
  constexpr std::uint64_t kLanes = 0x0001000100010001u;  // a one at the kind byte of each of four melds
  // Each unit's kept split as ids, and how its splits are read; two records of at most eight
  // bytes a unit, so that each is cleared by a few wide stores rather than a string store.
  struct UnitForm {
    std::uint32_t first = 0;  // a listed unit's first split in suitSplits
    std::uint8_t count = 0;   // splits
    std::uint8_t kept = 0;    // a kept split's melds; 0 for a listed unit
    std::uint8_t offset = 0;  // added to a split's number for its tile id
  };
  std::array<std::uint64_t, 7> keptMelds{};
  std::array<UnitForm, 7> units{};
  const auto take = [&](std::size_t at, const SuitEntry& e, std::size_t offset) {
    const std::uint64_t lift = (std::uint64_t{offset} << 8) * kLanes;
    keptMelds[at] = e.split + lift;
    units[at] = {static_cast<std::uint32_t>(e.split), e.count, e.kept, static_cast<std::uint8_t>(offset)};
  };
  std::size_t size = 0;
  int pairRuns = 0;
  // Every suit is looked up, an absent one too (its empty key finds an empty slot), and only a
  // held suit takes a unit: whether a suit is held follows no pattern, so a jump on it would
  // often be guessed wrong.
  for (int suit = 1; suit <= 3; ++suit) {
    const std::size_t first = static_cast<std::size_t>(9 * (suit - 1) + 1);
    const SuitKey key = suitKeyOf(counts, first);
    const bool held = key.tiles != 0;
    const SuitEntry* e = suitEntry(key.whole());
    if (e == nullptr) {
      if (held) return false;
      continue;
    }
    take(size, *e, first - 1);
    // Counted under a mask of the suit's being held, not chosen by a jump on it.
    const int heldMask = -static_cast<int>(held);
    size += held;
    pairRuns += e->pairRuns & heldMask;
  }
  TileMask past = heldIds(counts);
  past.bits &= ~((std::uint64_t{1} << 28) - 1);
  bool fits = true;
  past.forEach([&](int id) {
    const SuitEntry& e = tables_.singleEntry[counts[static_cast<std::size_t>(id)]];
    if (e.key == 0 || size == units.size()) {
      fits = false;
      return;
    }
    take(size++, e, static_cast<std::size_t>(id - 1));
    pairRuns += e.pairRuns;
  });
  // Every run holds two tiles at least and every run but one of 3n+2 tiles three at least, so
  // with that one run the runs are never more than the tiles' melds.
  if (!fits || pairRuns != 1) return false;

  // Mixed-radix walk over the units' choices, the last unit varying fastest. A split's melds
  // are gathered in a buffer with room for a whole unit past the seven a split keeps: a unit's
  // split is copied whole (a listed one's numbers made ids by one add per four melds), and the
  // end moved by its size (held at seven: what lies past the seventh meld is dropped, as it
  // would be meld by meld).
  constexpr std::size_t kKept = FenZuHandSplit{}.melds.size();
  std::array<std::uint16_t, 2 * kKept> buffer{};
  std::array<std::uint16_t, 7> choice{};
  for (;;) {
    if (out.size == FenZuHandSplits::kCapacity) {
      logicLog("Warning: MjFenZu.splitHand more splits than %zu", FenZuHandSplits::kCapacity);
      return true;
    }
    FenZuHandSplit& split = out.splits[out.size++];
    // The count is kept in a local: a meld's bytes stored into the split could be a store into
    // its count as far as the compiler knows, which would have it read again per meld.
    std::size_t melds = 0;
    // A kept unit and a listed one are written alike, the words chosen without a jump:
    // which units of a hand are kept follows no pattern. A kept unit reads a listed split it
    // does not use (the first, there whenever a split is walked): the melds 3-6 of that are
    // written first, so that its own melds 0-3 then stand, and what lies past them is written
    // over by the next unit or dropped at the end.
    for (std::size_t i = 0; i < size; ++i) {
      const UnitForm& u = units[i];
      const bool listed = u.kept == 0;
      const SuitSplit& s = tables_.suitSplits[listed ? u.first + choice[i] : 0];
      // Melds 0-3 and 3-6 as two words; each id byte gains the unit's offset (no id passes a
      // byte).
      const std::uint64_t lift = (std::uint64_t{u.offset} << 8) * kLanes;
      std::uint64_t low = 0, high = 0;
      std::memcpy(&low, s.melds.data(), sizeof low);
      std::memcpy(&high, s.melds.data() + 3, sizeof high);
      low = listed ? low + lift : keptMelds[i];
      high += lift;
      std::memcpy(buffer.data() + melds + 3, &high, sizeof high);
      std::memcpy(buffer.data() + melds, &low, sizeof low);
      melds = std::min(melds + (listed ? s.size : u.kept), kKept);
    }
    static_assert(std::is_trivially_copyable_v<FenZuMeld>);
    std::memcpy(static_cast<void*>(split.melds.data()), buffer.data(), sizeof split.melds);
    split.size = static_cast<std::uint8_t>(melds);
    std::size_t i = size;
    for (;;) {
      if (i == 0) return true;
      --i;
      if (++choice[i] < units[i].count) break;
      choice[i] = 0;
    }
  }
}

}  // namespace mj
