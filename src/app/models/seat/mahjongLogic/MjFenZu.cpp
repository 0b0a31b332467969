/*
 * Decides whether a mahjong hand splits into pungs, sequences and one pair, and lists the splits,
 * by cutting it at its gaps and looking each run up in a prepared table. Counts go through cutRuns
 * and runsMayWin to canSplitHand; lists of ids are sorted, cut by patchCardIdList, shifted to
 * start at 1, looked up, shifted back and multiplied together by cheng. Both routes refuse a hand
 * by its tile count, run count and pair runs before any lookup, and both read the table through
 * splitsOfRunKey.
 */
#include "app/models/seat/mahjongLogic/MjFenZu.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

// Spans have no equality of their own, so lengths and contents are compared, not addresses. The
// shifts count too, since they decide which slot a key hashes to.
bool MjFenZu::sameTablesAs(const MjFenZu& other) const {
  const Tables& a = tables_;
  const Tables& b = other.tables_;
  const auto same = [](auto x, auto y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  return same(a.lineKeys, b.lineKeys) && same(a.lineStarts, b.lineStarts) && same(a.lineSplits, b.lineSplits) &&
         same(a.slotKeys, b.slotKeys) && same(a.slotLines, b.slotLines) && a.slotShift == b.slotShift &&
         same(a.suitSlots, b.suitSlots) && same(a.suitSplits, b.suitSplits) && a.suitShift == b.suitShift &&
         a.singleEntry == b.singleEntry;
}

// Linear probing over a power-of-two number of slots, which is what lets the mask wrap the index.
// The search for an absent key ends only at a free slot, so the table must never be full. The
// result is a view into the table's storage, not a copy.
std::span<const FenZuSplit> MjFenZu::splitsOfRunKey(std::uint32_t key) const {
  const Tables& t = tables_;
  if (t.slotKeys.empty()) return {};
  const std::size_t mask = t.slotKeys.size() - 1;
  for (std::size_t slot = keySlot(key, t.slotShift);; slot = (slot + 1) & mask) {
    const std::uint32_t line = t.slotLines[slot];
    // Tested before the key, because a free slot's key is 0 and would otherwise match a lookup of
    // 0.
    if (line == kNoLine) return {};
    if (t.slotKeys[slot] == key)
      return t.lineSplits.subspan(t.lineStarts[line], t.lineStarts[line + 1] - t.lineStarts[line]);
  }
}

namespace {

// One stretch of touching tiles. The key is in base 5, counted from `first`; once `overfull` is
// set the key lacks some tiles and must not be looked up.
struct Run {
  std::uint32_t key = 0;
  std::uint8_t first = 0;   // first tile id
  std::uint8_t length = 0;  // tiles
  bool overfull = false;
};

// A hand that can split (at most 14 tiles) has at most five runs, one a set or a pair each at
// least. One slot more takes the rest of a hand with more, which then cannot split.
constexpr std::size_t kMaxRuns = 14 / 3 + 1;

struct Runs {
  std::array<Run, kMaxRuns + 1> runs{};
  std::size_t size = 0;
  int tiles = 0;
};

// The ids that continue the run of the id before them when both are held: the suited ids past
// the first number of their suit. Every other held id starts a run (each honour is one).
constexpr std::uint64_t kContinuesRun = [] {
  std::uint64_t ids = 0;
  for (int id = 2; id <= 27; ++id)
    if (tile::typeOf(id) == tile::typeOf(id - 1)) ids |= std::uint64_t{1} << id;
  return ids;
}();

Runs cutRuns(const TileCounts& counts) {
  Runs r;
  // Only the held ids; id 0 is no tile.
  TileMask held = heldIds(counts);
  held.reset(0);
  // A held id starts a run unless the id before it is held and both are in one suit: holding 3, 4,
  // 5 and 7 of a suit leaves 3 and 7 as starts.
  const std::uint64_t starts = held.bits & ~((held.bits << 1) & kContinuesRun);
  // The run being read is kept apart and stored when the next one starts; past the last slot
  // a run is marked overfull and takes in the rest.
  Run run;
  bool reading = false;
  int tiles = 0;
  held.forEach([&](int id) {
    const int n = counts[static_cast<std::size_t>(id)];
    tiles += n;
    if ((starts >> id) & 1u) {
      if (!reading) {
        run.first = static_cast<std::uint8_t>(id);
        reading = true;
      } else if (r.size + 1 < r.runs.size()) {
        r.runs[r.size++] = run;
        run = Run{0, static_cast<std::uint8_t>(id), 0, false};
      } else {
        run.overfull = true;
      }
    }
    const int offset = id - run.first;
    // A base-5 digit holds 0-4, so a fifth copy would carry into the next number's digit. An
    // offset above 8 arises when the last slot takes in the rest of the hand, and would index past
    // the nine powers a run uses.
    if (n > 4 || offset > 8) run.overfull = true;
    else run.key += static_cast<std::uint32_t>(n) * kPow5[static_cast<std::size_t>(offset)];
    run.length = static_cast<std::uint8_t>(run.length + n);
  });
  // The loop stores a run only when the next one starts, so the last is still pending here.
  if (reading) r.runs[r.size++] = run;
  r.tiles = tiles;
  return r;
}

// The count, the number of runs and one pair run, before the runs are looked up.
bool runsMayWin(const Runs& r) {
  if (r.tiles > 14 || r.tiles % 3 != 2) {
    logicLog("Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 %d", r.tiles);
    return false;
  }
  // Each run needs at least one set or the pair: 14 tiles allow 14 / 3 + 1 = 5 runs. This also
  // refuses every hand that filled the sixth slot.
  if (static_cast<std::size_t>(r.tiles / 3 + 1) < r.size) return false;
  int pairRuns = 0;
  for (std::size_t i = 0; i < r.size; ++i)
    if (r.runs[i].length % 3 == 2) ++pairRuns;
  // Runs of 3n+1 tiles are not refused here: lengths 4, 4, 4 and 2 pass, and the table lookup has
  // to turn them down.
  return pairRuns == 1;
}

}  // namespace

bool MjFenZu::canSplitHand(const TileCounts& counts) const {
  const Runs r = cutRuns(counts);
  if (!runsMayWin(r)) return false;
  // Runs split independently, so one split for each is enough.
  for (std::size_t i = 0; i < r.size; ++i)
    if (r.runs[i].overfull || splitsOfRunKey(r.runs[i].key).empty()) return false;
  return true;
}

// --- list forms ---------------------------------------------------------------------------

MjFenZu::Split MjFenZu::codesToSplit(const FenZuSplit& s, int offset) {
  Split split;
  for (std::size_t i = 0; i < s.size; ++i) {
    // Tens give the kind, units the number: code 35 with offset 9 becomes 13, 14, 15.
    const int kind = s.codes[i] / 10;
    const int n = s.codes[i] % 10;
    if (kind == 1) split.push_back({n + offset, n + offset});
    else if (kind == 2) split.push_back({n + offset, n + offset, n + offset});
    else split.push_back({n - 1 + offset, n + offset, n + 1 + offset});
  }
  return split;
}

std::vector<std::vector<int>> MjFenZu::patchCardIdList(const std::vector<int>& sortedIds) {
  std::vector<std::vector<int>> runs;
  for (std::size_t i = 0; i < sortedIds.size(); ++i) {
    const int id = sortedIds[i];
    // Equal ids join, and so do neighbours within a suit; 9 and 10 are in different suits, and ids
    // above 27 join only their own copies. The input must be sorted.
    const bool joins = i > 0 && (id == sortedIds[i - 1] || (id <= 27 && id == sortedIds[i - 1] + 1 &&
                                                            getCardType(id) == getCardType(sortedIds[i - 1])));
    if (!joins) runs.emplace_back();
    runs.back().push_back(id);
  }
  return runs;
}

std::optional<MjFenZu::SplitList> MjFenZu::getMatchSuitArrListWithNumIdList(const std::vector<int>& numbers) const {
  std::array<int, 10> counts{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n < 1 || n > 9 || (i > 0 && n < numbers[i - 1])) return std::nullopt;
    // Five 1s would give key 5, the same as a single 2, so a fifth copy is refused before the key
    // is made.
    if (++counts[n] > 4) return std::nullopt;
  }
  const auto splits = splitsOfRunKey(runKeyOf(counts));
  if (splits.empty()) return std::nullopt;
  SplitList out;
  for (const auto& s : splits) out.push_back(codesToSplit(s, 0));
  return out;
}

MjFenZu::SplitList MjFenZu::getMatchSuitArrListWithPacth(const std::vector<int>& run) const {
  if (run.empty()) return {};
  // Moves the run's lowest id to 1, as the table expects: 12, 13, 14 is looked up as 1, 2, 3 and
  // gets 11 added back afterwards.
  const int offset = run.front() - 1;
  std::vector<int> numbers;
  for (int id : run) numbers.push_back(id - offset);
  auto found = getMatchSuitArrListWithNumIdList(numbers);
  if (!found) return {};
  for (auto& split : *found)
    for (auto& meld : split)
      for (int& id : meld) id += offset;
  return *found;
}

// Joins every split of `a` with every split of `b`, `a` varying slowest. If either list is empty,
// so is the result.
MjFenZu::SplitList MjFenZu::cheng(const SplitList& a, const SplitList& b) {
  SplitList out;
  for (const Split& x : a) {
    for (const Split& y : b) {
      Split joined = x;
      joined.insert(joined.end(), y.begin(), y.end());
      out.push_back(std::move(joined));
    }
  }
  return out;
}

MjFenZu::SplitList MjFenZu::getMatchSuitArrListWithCardIdList(std::vector<int>& ids) const {
  const int n = static_cast<int>(ids.size());
  if (n > 14 || n % 3 != 2) {
    logicLog("Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 %d", n);
    return {};
  }
  // Reorders the caller's list; a hand refused for its size returns before this.
  std::sort(ids.begin(), ids.end());
  const auto runs = patchCardIdList(ids);
  if (static_cast<std::size_t>(n / 3 + 1) < runs.size()) return {};
  int pairRuns = 0;
  for (const auto& run : runs)
    if (run.size() % 3 == 2) ++pairRuns;
  if (pairRuns != 1) return {};
  // Starts from one empty split, the neutral element of cheng; an empty list would make every
  // product empty.
  SplitList product{Split{}};
  for (const auto& run : runs) {
    SplitList found = getMatchSuitArrListWithPacth(run);
    if (found.empty()) return {};
    product = cheng(product, found);
  }
  return product;
}

// Same checks as the listing form, but it stops at the first run without a split and never
// multiplies the runs together.
bool MjFenZu::checkEnableWinWithCardIdList(std::vector<int>& ids) const {
  const int n = static_cast<int>(ids.size());
  if (n > 14 || n % 3 != 2) {
    logicLog("Error:MjFenZu:getMatchSuitArrListWithCardIdList 牌数量不对 %d", n);
    return false;
  }
  std::sort(ids.begin(), ids.end());
  const auto runs = patchCardIdList(ids);
  if (static_cast<std::size_t>(n / 3 + 1) < runs.size()) return false;
  int pairRuns = 0;
  for (const auto& run : runs)
    if (run.size() % 3 == 2) ++pairRuns;
  if (pairRuns != 1) return false;
  for (const auto& run : runs)
    if (getMatchSuitArrListWithPacth(run).empty()) return false;
  return true;
}

// Reads pairs of digits, at most five codes: "1132" gives {1,1} and {1,2,3}. A number outside 1-9
// skips its code, a kind other than 1 or 2 counts as a sequence, and an odd last character is
// ignored.
MjFenZu::Split MjFenZu::stringToSuitArr(std::string_view text) {
  FenZuSplit s;
  for (std::size_t i = 0; i + 1 < text.size() && s.size < s.codes.size(); i += 2) {
    int kind = text[i] - '0';
    const int n = text[i + 1] - '0';
    if (n < 1 || n > 9) continue;
    if (kind != 1 && kind != 2) kind = 3;
    s.codes[s.size++] = static_cast<std::uint8_t>(kind * 10 + n);
  }
  return codesToSplit(s, 0);
}

std::string MjFenZu::suitArrToString(const Split& split) {
  std::string text;
  for (const Meld& m : split) {
    // The second tile is the code's number for all three kinds, being the middle one of a
    // sequence. Melds of other sizes are left out.
    if (m.size() == 2) text += "1" + std::to_string(m[1]);
    else if (m.size() == 3 && m[0] == m[1]) text += "2" + std::to_string(m[1]);
    else if (m.size() == 3) text += "3" + std::to_string(m[1]);
  }
  return text;
}

std::vector<int> MjFenZu::suitArrToNumList(const Split& split) {
  std::vector<int> numbers;
  for (const Meld& m : split) numbers.insert(numbers.end(), m.begin(), m.end());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Depends on the tiles alone, not on how they are split: three pungs of 1, 2, 3 and three
// sequences 1-2-3 both give "111222333".
std::string MjFenZu::getKey(const Split& split) {
  std::string key;
  for (int n : suitArrToNumList(split)) key += std::to_string(n);
  return key;
}

std::optional<MjFenZu::Meld> MjFenZu::getDuiziSuit(int n) {
  if (n < 1 || n > 9) return std::nullopt;
  return Meld{n, n};
}

std::optional<MjFenZu::Meld> MjFenZu::getSantiaoSuit(int n) {
  if (n < 1 || n > 9) return std::nullopt;
  return Meld{n, n, n};
}

std::optional<MjFenZu::Meld> MjFenZu::getShunziSuit(int n) {
  // `n` is the middle tile, so 1 and 9 lack a neighbour on one side.
  if (n < 2 || n > 8) return std::nullopt;
  return Meld{n - 1, n, n + 1};
}

}  // namespace mj
