#include "app/models/seat/mahjongLogic/MjFenZu.h"

#include <algorithm>
#include <map>

#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

namespace {

using Numbers = std::vector<int>;

// Sets in the order of the content rule: depth-first, a list before its own extensions.
void listSets(int from, int last, bool distinct, std::size_t maxSize, Numbers& current,
              std::vector<Numbers>& out) {
  for (int n = from; n <= last; ++n) {
    current.push_back(n);
    out.push_back(current);
    if (current.size() < maxSize) listSets(distinct ? n + 1 : n, last, distinct, maxSize, current, out);
    current.pop_back();
  }
}

std::uint32_t keyOf(const std::array<int, 10>& counts) {
  std::uint32_t key = 0;
  for (int n = 1; n <= 9; ++n) key += static_cast<std::uint32_t>(counts[n]) * kPow5[n - 1];
  return key;
}

// Numbers 1-9 covered by a split, counted.
std::array<int, 10> countsOf(const FenZuSplit& s) {
  std::array<int, 10> counts{};
  for (std::size_t i = 0; i < s.size; ++i) {
    const int kind = s.codes[i] / 10;
    const int n = s.codes[i] % 10;
    if (kind == 1) {
      counts[n] += 2;
    } else if (kind == 2) {
      counts[n] += 3;
    } else if (n >= 2 && n <= 8) {
      ++counts[n - 1];
      ++counts[n];
      ++counts[n + 1];
    }
  }
  return counts;
}

// The codes as text, two digits each.
void appendCodes(std::string& text, const FenZuSplit& s) {
  for (std::size_t i = 0; i < s.size; ++i) {
    text += static_cast<char>('0' + s.codes[i] / 10);
    text += static_cast<char>('0' + s.codes[i] % 10);
  }
}

}  // namespace

std::string MjFenZu::generateConfigText() {
  std::vector<Numbers> pungSets{{}};
  std::vector<Numbers> sequenceSets{{}};
  Numbers scratch;
  listSets(1, 9, true, 4, scratch, pungSets);
  listSets(2, 8, false, 4, scratch, sequenceSets);

  // The pungs and sequences that may start a run, as the codes of a split without its pair
  // (pungs, then sequences ascending), each with the numbers it covers.
  struct Combo {
    FenZuSplit melds;
    std::array<int, 10> counts{};
  };
  auto comboOf = [](const Numbers& pungs, const Numbers& sequences) {
    Combo c;
    for (int p : pungs) c.melds.codes[c.melds.size++] = static_cast<std::uint8_t>(20 + p);
    for (int q : sequences) c.melds.codes[c.melds.size++] = static_cast<std::uint8_t>(30 + q);
    c.counts = countsOf(c.melds);
    return c;
  };
  auto startsLow = [](int lowest) { return lowest == 1 || lowest == 2; };
  std::vector<Combo> combos;
  for (const Numbers& p : pungSets) {
    if (p.size() == 4) {
      if (startsLow(p[0])) combos.push_back(comboOf(p, {}));
      continue;
    }
    for (const Numbers& q : sequenceSets) {
      if (p.empty() && q.empty()) {
        combos.push_back(Combo{});
        continue;
      }
      const bool low = (!p.empty() && startsLow(p[0])) || (!q.empty() && startsLow(q[0] - 1));
      if (low && p.size() + q.size() <= 4) combos.push_back(comboOf(p, q));
    }
  }

  // Every pair with every combination, then the combinations without a pair; a split is kept
  // when its numbers make one run from 1 with at most four of each.
  std::vector<std::uint32_t> order;
  std::map<std::uint32_t, std::vector<FenZuSplit>> byKey;
  auto consider = [&](int pair, const Combo& c) {
    std::array<int, 10> counts = c.counts;
    if (pair) counts[static_cast<std::size_t>(pair)] += 2;
    if (counts[1] == 0) return;
    for (int n = 1; n <= 9; ++n) {
      if (counts[n] > 4) return;
      if (n > 1 && counts[n] > 0 && counts[n - 1] == 0) return;
    }
    FenZuSplit s;
    if (pair) s.codes[s.size++] = static_cast<std::uint8_t>(10 + pair);
    for (std::size_t i = 0; i < c.melds.size; ++i) s.codes[s.size++] = c.melds.codes[i];
    const std::uint32_t key = keyOf(counts);
    auto [it, added] = byKey.try_emplace(key);
    if (added) order.push_back(key);
    it->second.push_back(s);
  };
  for (int pair = 1; pair <= 9; ++pair)
    for (const Combo& c : combos) consider(pair, c);
  for (const Combo& c : combos) consider(0, c);

  std::string text;
  text.reserve(32 * 1024);
  for (std::uint32_t key : order) {
    const auto& splits = byKey[key];
    for (std::size_t i = 0; i < splits.size(); ++i) {
      if (i) text += ';';
      appendCodes(text, splits[i]);
    }
    text += '\n';
  }
  return text;
}

MjFenZu MjFenZu::fromConfigText(std::string_view text) {
  MjFenZu table;
  std::map<std::uint32_t, std::size_t> lineOfKey;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    std::vector<FenZuSplit> splits;
    std::size_t pieceStart = 0;
    while (pieceStart <= line.size()) {
      std::size_t pieceEnd = line.find(';', pieceStart);
      if (pieceEnd == std::string_view::npos) pieceEnd = line.size();
      const std::string_view piece = line.substr(pieceStart, pieceEnd - pieceStart);
      pieceStart = pieceEnd + 1;
      FenZuSplit s;
      for (std::size_t i = 0; i + 1 < piece.size() && s.size < s.codes.size(); i += 2) {
        int kind = piece[i] - '0';
        const int n = piece[i + 1] - '0';
        if (n < 1 || n > 9) continue;
        if (kind != 1 && kind != 2) kind = 3;
        s.codes[s.size++] = static_cast<std::uint8_t>(kind * 10 + n);
      }
      if (s.size) splits.push_back(s);
    }
    if (splits.empty()) continue;
    const std::uint32_t key = keyOf(countsOf(splits.front()));
    if (auto it = lineOfKey.find(key); it != lineOfKey.end()) {
      table.lines_[it->second].splits = std::move(splits);
    } else {
      lineOfKey[key] = table.lines_.size();
      table.lines_.push_back({key, std::move(splits)});
    }
  }
  table.buildIndex();
  return table;
}

namespace {

constexpr std::uint32_t kEmptySlot = 0xffffffffu;

}  // namespace

void MjFenZu::buildIndex() {
  splitTotal_ = 0;
  for (const Line& line : lines_) splitTotal_ += line.splits.size();
  // At least four slots a line, so that a lookup rarely probes past its first slot.
  std::uint32_t bits = 12;
  while ((std::size_t{1} << bits) < 4 * lines_.size() && bits < 31) ++bits;
  slotShift_ = 32 - bits;
  slotKeys_.assign(std::size_t{1} << bits, 0);
  slotLines_.assign(std::size_t{1} << bits, kEmptySlot);
  const std::size_t mask = slotKeys_.size() - 1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::size_t slot = keySlot(lines_[i].key, slotShift_);
    while (slotLines_[slot] != kEmptySlot) slot = (slot + 1) & mask;
    slotKeys_[slot] = lines_[i].key;
    slotLines_[slot] = static_cast<std::uint32_t>(i);
  }
  buildSuitIndex();
}

namespace {

// Built out of line, so that the accessor every analysis calls is a test of the guard and a load
// instead of the build's own frame (six registers saved and restored on every call).
[[gnu::noinline]] MjFenZu buildSharedTable() {
  logicLog("MjFenZu: building the split table");
  MjFenZu t = MjFenZu::fromConfigText(MjFenZu::generateConfigText());
  logicLog("inited fenzu");
  return t;
}

}  // namespace

const MjFenZu& MjFenZu::shared() {
  static const MjFenZu table = buildSharedTable();
  return table;
}

std::span<const FenZuSplit> MjFenZu::splitsOfRunKey(std::uint32_t key) const {
  if (slotKeys_.empty()) return {};
  const std::size_t mask = slotKeys_.size() - 1;
  for (std::size_t slot = keySlot(key, slotShift_);; slot = (slot + 1) & mask) {
    if (slotLines_[slot] == kEmptySlot) return {};
    if (slotKeys_[slot] == key) return lines_[slotLines_[slot]].splits;
  }
}

namespace {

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
    if (n > 4 || offset > 8) run.overfull = true;
    else run.key += static_cast<std::uint32_t>(n) * kPow5[static_cast<std::size_t>(offset)];
    run.length = static_cast<std::uint8_t>(run.length + n);
  });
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
  if (static_cast<std::size_t>(r.tiles / 3 + 1) < r.size) return false;
  int pairRuns = 0;
  for (std::size_t i = 0; i < r.size; ++i)
    if (r.runs[i].length % 3 == 2) ++pairRuns;
  return pairRuns == 1;
}

}  // namespace

bool MjFenZu::canSplitHand(const TileCounts& counts) const {
  const Runs r = cutRuns(counts);
  if (!runsMayWin(r)) return false;
  for (std::size_t i = 0; i < r.size; ++i)
    if (r.runs[i].overfull || splitsOfRunKey(r.runs[i].key).empty()) return false;
  return true;
}

// --- list forms ---------------------------------------------------------------------------

MjFenZu::Split MjFenZu::codesToSplit(const FenZuSplit& s, int offset) {
  Split split;
  for (std::size_t i = 0; i < s.size; ++i) {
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
    const bool joins = i > 0 && (id == sortedIds[i - 1] ||
                                 (id <= 27 && id == sortedIds[i - 1] + 1 && getCardType(id) == getCardType(sortedIds[i - 1])));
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
    if (++counts[n] > 4) return std::nullopt;
  }
  const auto splits = splitsOfRunKey(keyOf(counts));
  if (splits.empty()) return std::nullopt;
  SplitList out;
  for (const auto& s : splits) out.push_back(codesToSplit(s, 0));
  return out;
}

MjFenZu::SplitList MjFenZu::getMatchSuitArrListWithPacth(const std::vector<int>& run) const {
  if (run.empty()) return {};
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
  std::sort(ids.begin(), ids.end());
  const auto runs = patchCardIdList(ids);
  if (static_cast<std::size_t>(n / 3 + 1) < runs.size()) return {};
  int pairRuns = 0;
  for (const auto& run : runs)
    if (run.size() % 3 == 2) ++pairRuns;
  if (pairRuns != 1) return {};
  SplitList product{Split{}};
  for (const auto& run : runs) {
    SplitList found = getMatchSuitArrListWithPacth(run);
    if (found.empty()) return {};
    product = cheng(product, found);
  }
  return product;
}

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
  if (n < 2 || n > 8) return std::nullopt;
  return Meld{n - 1, n, n + 1};
}

}  // namespace mj
