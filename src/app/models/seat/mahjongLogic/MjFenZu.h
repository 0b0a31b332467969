#pragma once
// MjFenZu: the suit decomposition. A concealed hand is cut into runs of touching tiles; each run,
// shifted to start at 1, is looked up in the split table (FenzuConfig), which lists every split
// of every possible run into pungs, sequences and at most one pair; a hand's splits are the
// product of its runs' splits. Nothing is searched at run time: the products are made once per
// suit, for every count vector of a suit whose runs all have a line, so that a hand's splits
// are read one suit at a time.
//
// The table text is generated in code by the content rule (generateConfigText) and read back by
// the same reader a shipped text would go through (MjFenZuBuild.cpp). The build runs that builder
// once (tools/fenzutable) and the program carries the tables it makes as constant data: the
// shared object is those tables, ready before any code runs, so no start builds them and no
// hand is ever analysed against a half-built table.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

// One split of a run: up to four melds and a pair, as two-digit codes (10+n pair, 20+n pung,
// 30+n sequence with middle n), the pair first, then pungs, then sequences ascending.
struct FenZuSplit {
  std::uint8_t size = 0;
  std::array<std::uint8_t, 5> codes{};
  friend bool operator==(const FenZuSplit&, const FenZuSplit&) = default;
};

// A meld of a hand split: kind 1 pair, 2 pung, 3 sequence; id is the pair's or pung's tile, or
// the sequence's middle tile.
struct FenZuMeld {
  std::uint8_t kind = 0;
  std::uint8_t id = 0;
  friend bool operator==(const FenZuMeld&, const FenZuMeld&) = default;
};

struct FenZuHandSplit {
  std::array<FenZuMeld, 7> melds{};
  std::uint8_t size = 0;
};

// Every split of a hand; a hand of at most 14 tiles has at most four (fourteen tiles of one
// suit; across suits the product of fewer). Room for exactly those, so that a new list is
// cleared by a few wide stores rather than by a string store, whose start costs more than the
// clearing itself.
struct FenZuHandSplits {
  static constexpr std::size_t kCapacity = 4;
  std::array<FenZuHandSplit, kCapacity> splits{};
  std::uint8_t size = 0;
};

class MjFenZu {
 public:
  // An empty table: no run splits.
  MjFenZu() = default;
  using Meld = std::vector<int>;
  using Split = std::vector<Meld>;
  using SplitList = std::vector<Split>;

  // The shared decomposition: the carried tables.
  static const MjFenZu& shared() { return kShared; }

  // The table text by the content rule: one line per splittable run pattern, splits separated
  // by ";", each split written as its two-digit codes.
  static std::string generateConfigText();
  // Reads a table text; lines whose first split repeats an earlier key replace that line.
  static MjFenZu fromConfigText(std::string_view text);

  std::size_t lineCount() const { return tables_.lineKeys.size(); }
  std::size_t splitCount() const { return tables_.lineSplits.size(); }
  // Whether every table of the two is the same, entry for entry and slot for slot (the carried
  // tables against a fresh build).
  bool sameTablesAs(const MjFenZu& other) const;
  // The tables as the source of constant data: what the build tool writes as the carried ones.
  std::string tablesSource() const;

  // --- hot path ---------------------------------------------------------------------------
  // The key of a run: sum of count[n] * 5^(n-1) over numbers 1-9.
  // Splits of the run pattern with this key (the run starting at 1); empty when none.
  std::span<const FenZuSplit> splitsOfRunKey(std::uint32_t key) const;
  // Every split of the held tiles (3n+2 of them, at most 14), first run varying slowest; false
  // when they cannot be split. Read suit by suit from the suit index (MjFenZuSuits.cpp), with
  // the same splits in the same order as the product run by run.
  bool splitHand(const TileCounts& counts, FenZuHandSplits& out) const;
  // The same for counts already known to hold 0-4 copies of each id from 1 on, `tiles` of them
  // there (as an analysis keeps its hand): the counts are not summed and checked again.
  bool splitCountedHand(const TileCounts& counts, int tiles, FenZuHandSplits& out) const;
  // The win test of the normal form without building the product.
  bool canSplitHand(const TileCounts& counts) const;

  // --- list forms -------------------------------------------------------------------------
  // Splits of a hand as lists of tile-id melds; sorts `ids` in place.
  SplitList getMatchSuitArrListWithCardIdList(std::vector<int>& ids) const;
  bool checkEnableWinWithCardIdList(std::vector<int>& ids) const;
  static std::vector<std::vector<int>> patchCardIdList(const std::vector<int>& sortedIds);
  SplitList getMatchSuitArrListWithPacth(const std::vector<int>& run) const;
  // The splits of the numbers as they stand (the caller passes them sorted); nothing when the
  // table has no line for them.
  std::optional<SplitList> getMatchSuitArrListWithNumIdList(const std::vector<int>& numbers) const;
  static SplitList cheng(const SplitList& a, const SplitList& b);
  static int getCardType(int id) { return (id - 1) / 9 + 1; }
  static Split stringToSuitArr(std::string_view text);
  static std::string suitArrToString(const Split& split);
  static std::vector<int> suitArrToNumList(const Split& split);
  static std::string getKey(const Split& split);
  static std::optional<Meld> getDuiziSuit(int n);
  static std::optional<Meld> getSantiaoSuit(int n);
  static std::optional<Meld> getShunziSuit(int n);

 private:
  // One split of one suit's tiles: the melds of its runs in run order, each id the number in
  // the suit (at most the seven melds a hand split holds).
  struct SuitSplit {
    std::uint8_t size = 0;
    std::array<FenZuMeld, 7> melds{};
    friend bool operator==(const SuitSplit&, const SuitSplit&) = default;
  };
  // A suit's count vector and its splits in one slot, so that a suit held costs one read: its
  // base-5 key (0 for an empty slot), its runs of 3n+2 tiles (0 or 1: more never splits), and
  // then either its one split itself, for a suit that splits only one way into at most four
  // melds (nearly every suit a hand holds), or where its splits are listed in suitSplits.
  struct SuitEntry {
    static constexpr std::size_t kMaxKept = 4;
    std::uint32_t key = 0;
    std::uint8_t pairRuns = 0;
    std::uint8_t kept = 0;    // melds of the split kept in `split`; 0 when the splits are listed
    std::uint8_t count = 0;   // splits (1 when kept)
    std::uint64_t split = 0;  // kept: its melds as FenZuMeld bytes; listed: the first's place
    friend bool operator==(const SuitEntry&, const SuitEntry&) = default;
  };
  // Every table a lookup reads, as views: of the carried constant data for the shared object,
  // of the storage a table read from text owns (Built) otherwise.
  struct Tables {
    // The lines in text order: their keys, and the splits of line i from lineStarts[i] to
    // lineStarts[i + 1] of lineSplits.
    std::span<const std::uint32_t> lineKeys;
    std::span<const std::uint32_t> lineStarts;
    std::span<const FenZuSplit> lineSplits;
    // Open addressing by key, for lookups: a slot holds a line's key and index (or kNoLine).
    std::span<const std::uint32_t> slotKeys;
    std::span<const std::uint32_t> slotLines;
    std::uint32_t slotShift = 32;
    // The suit index, by open addressing on the suit's key.
    std::span<const SuitEntry> suitSlots;
    std::span<const SuitSplit> suitSplits;
    std::uint32_t suitShift = 32;
    // The entry of a single number held 0-4 times (an honour's run, its splits read as those of
    // number 1), empty for none.
    std::array<SuitEntry, 5> singleEntry{};
  };
  struct Built;
  // The carried tables' arrays (in the source the build tool writes).
  struct Carried;
  static constexpr std::uint32_t kNoLine = 0xffffffffu;
  static constexpr int kMaxTiles = 14;  // a hand that splits holds at most 14 tiles

  constexpr explicit MjFenZu(const Tables& tables) : tables_(tables) {}

  // The key of a run's counts of numbers 1-9.
  static std::uint32_t runKeyOf(const std::array<int, 10>& counts);
  const SuitEntry* suitEntry(std::uint32_t key) const;
  static Split codesToSplit(const FenZuSplit& s, int offset);

  // The tables the build tool wrote (defined in the source it generates).
  static const MjFenZu kShared;

  Tables tables_;
  // What the views show, for a table read from text: shared, never changed, so that a copy
  // keeps the views valid. Null for the carried tables.
  std::shared_ptr<const Built> built_;
};

}  // namespace mj
