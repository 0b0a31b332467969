// The split table's builder: the table text by the content rule, its reader, and the indexes
// made from the lines read. It needs nothing but the headers, so that the build tool that writes
// the carried tables (tools/fenzutable) compiles it on its own; the program itself reads a text
// only when one is handed to it (tests), the shared tables being the tool's output.

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/SuitKey.h"

namespace mj {

// What a table read from text owns: the tables its views show, and the shifts and single
// entries (`shape`) that go into them as they are.
struct MjFenZu::Built {
  struct Line {
    std::uint32_t key = 0;
    std::vector<FenZuSplit> splits;
  };

  std::vector<std::uint32_t> lineKeys;
  std::vector<std::uint32_t> lineStarts;
  std::vector<FenZuSplit> lineSplits;
  std::vector<std::uint32_t> slotKeys;
  std::vector<std::uint32_t> slotLines;
  std::vector<SuitEntry> suitSlots;
  std::vector<SuitSplit> suitSplits;
  Tables shape;

  void addLines(const std::vector<Line>& lines);
  void buildIndex();
  void buildSuitIndex(const std::vector<Line>& lines);
  Tables views() const {
    Tables t = shape;
    t.lineKeys = lineKeys;
    t.lineStarts = lineStarts;
    t.lineSplits = lineSplits;
    t.slotKeys = slotKeys;
    t.slotLines = slotLines;
    t.suitSlots = suitSlots;
    t.suitSplits = suitSplits;
    return t;
  }
};

namespace {

using Numbers = std::vector<int>;

// Sets in the order of the content rule: depth-first, a list before its own extensions.
void listSets(int from, int last, bool distinct, std::size_t maxSize, Numbers& current, std::vector<Numbers>& out) {
  for (int n = from; n <= last; ++n) {
    current.push_back(n);
    out.push_back(current);
    if (current.size() < maxSize) listSets(distinct ? n + 1 : n, last, distinct, maxSize, current, out);
    current.pop_back();
  }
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

// A line as a run can meet it: its counts from number 1 on with no number left out between.
struct RunLine {
  std::uint32_t line = 0;
  std::uint32_t key = 0;
  int span = 0;  // numbers covered
  int tiles = 0;
};

// A split code read as its kind and number (tens and units), for every byte a code can hold.
constexpr std::array<FenZuMeld, 256> kCodeMelds = [] {
  std::array<FenZuMeld, 256> t{};
  for (int code = 0; code < 256; ++code)
    t[static_cast<std::size_t>(code)] = {static_cast<std::uint8_t>(code / 10), static_cast<std::uint8_t>(code % 10)};
  return t;
}();

}  // namespace

std::uint32_t MjFenZu::runKeyOf(const std::array<int, 10>& counts) {
  std::uint32_t key = 0;
  for (int n = 1; n <= 9; ++n) key += static_cast<std::uint32_t>(counts[n]) * kPow5[n - 1];
  return key;
}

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
    const std::uint32_t key = runKeyOf(counts);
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
  std::vector<Built::Line> lines;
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
    const std::uint32_t key = runKeyOf(countsOf(splits.front()));
    if (auto it = lineOfKey.find(key); it != lineOfKey.end()) {
      lines[it->second].splits = std::move(splits);
    } else {
      lineOfKey[key] = lines.size();
      lines.push_back({key, std::move(splits)});
    }
  }
  auto built = std::make_shared<Built>();
  built->addLines(lines);
  built->buildIndex();
  built->buildSuitIndex(lines);
  MjFenZu table(built->views());
  table.built_ = std::move(built);
  return table;
}

void MjFenZu::Built::addLines(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    lineKeys.push_back(line.key);
    lineStarts.push_back(static_cast<std::uint32_t>(lineSplits.size()));
    lineSplits.insert(lineSplits.end(), line.splits.begin(), line.splits.end());
  }
  lineStarts.push_back(static_cast<std::uint32_t>(lineSplits.size()));
}

void MjFenZu::Built::buildIndex() {
  // At least four slots a line, so that a lookup rarely probes past its first slot.
  std::uint32_t bits = 12;
  while ((std::size_t{1} << bits) < 4 * lineKeys.size() && bits < 31) ++bits;
  shape.slotShift = 32 - bits;
  slotKeys.assign(std::size_t{1} << bits, 0);
  slotLines.assign(std::size_t{1} << bits, kNoLine);
  const std::size_t mask = slotKeys.size() - 1;
  for (std::size_t i = 0; i < lineKeys.size(); ++i) {
    std::size_t slot = keySlot(lineKeys[i], shape.slotShift);
    while (slotLines[slot] != kNoLine) slot = (slot + 1) & mask;
    slotKeys[slot] = lineKeys[i];
    slotLines[slot] = static_cast<std::uint32_t>(i);
  }
}

void MjFenZu::Built::buildSuitIndex(const std::vector<Line>& lines) {
  // The lines a run can look up, by the numbers they cover, fewest tiles first.
  std::array<std::vector<RunLine>, 10> bySpan{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    RunLine r{static_cast<std::uint32_t>(i), lines[i].key, 0, 0};
    std::uint32_t rest = r.key;
    while (rest % 5 != 0) {
      r.tiles += static_cast<int>(rest % 5);
      ++r.span;
      rest /= 5;
    }
    // A key with a number left out, or not starting at number 1, is no run's.
    if (r.span == 0 || rest != 0) continue;
    bySpan[static_cast<std::size_t>(r.span)].push_back(r);
  }
  for (auto& ofSpan : bySpan)
    std::stable_sort(ofSpan.begin(), ofSpan.end(),
                     [](const RunLine& a, const RunLine& b) { return a.tiles < b.tiles; });

  // Every vector of runs, each a line placed at a start, with a number left free between runs
  // (touching runs would be one run), at most 14 tiles and at most one run of 3n+2 tiles. Each
  // vector has one cut into runs, so it is reached once.
  struct Placed {
    std::uint32_t line = 0;
    int start = 0;  // number - 1 of the run's first tile
  };
  std::vector<SuitEntry> entries;
  std::array<Placed, 9> placed{};
  std::vector<SuitSplit> product, next;
  // The entry of the suit whose splits `product` holds: the one split itself when it fits the
  // entry, else its splits listed. Only a hand's first four splits are ever made, which take
  // no unit past its fourth choice, so a count above what the entry holds is held at that.
  static_assert(SuitEntry::kMaxKept * sizeof(FenZuMeld) == sizeof(SuitEntry{}.split));
  auto entryOf = [&](std::uint32_t key, int pairRuns) {
    SuitEntry e{key, static_cast<std::uint8_t>(pairRuns)};
    const SuitSplit& only = product.front();
    if (product.size() == 1 && only.size >= 1 && only.size <= SuitEntry::kMaxKept) {
      e.kept = only.size;
      e.count = 1;
      std::memcpy(&e.split, only.melds.data(), sizeof e.split);
      return e;
    }
    e.count = static_cast<std::uint8_t>(std::min<std::size_t>(product.size(), 255));
    e.split = suitSplits.size();
    suitSplits.insert(suitSplits.end(), product.begin(), product.end());
    return e;
  };
  auto record = [&](std::size_t runs, std::uint32_t key, int pairRuns) {
    // The product of the runs' splits, the first run varying slowest.
    product.assign(1, SuitSplit{});
    for (std::size_t i = 0; i < runs; ++i) {
      const auto& splits = lines[placed[i].line].splits;
      next.clear();
      for (const SuitSplit& before : product)
        for (const FenZuSplit& s : splits) {
          SuitSplit joined = before;
          for (std::size_t k = 0; k < s.size && joined.size < joined.melds.size(); ++k) {
            const FenZuMeld m = kCodeMelds[s.codes[k]];
            joined.melds[joined.size++] = {m.kind, static_cast<std::uint8_t>(m.id + placed[i].start)};
          }
          next.push_back(joined);
        }
      product.swap(next);
    }
    entries.push_back(entryOf(key, pairRuns));
  };
  auto place = [&](auto& self, int from, std::size_t runs, int tilesLeft, std::uint32_t key, int pairRuns) -> void {
    for (int start = from; start < 9; ++start)
      for (int span = 1; span <= 9 - start; ++span)
        for (const RunLine& r : bySpan[static_cast<std::size_t>(span)]) {
          if (r.tiles > tilesLeft) break;
          const int pairs = pairRuns + (r.tiles % 3 == 2 ? 1 : 0);
          if (pairs > 1) continue;
          placed[runs] = {r.line, start};
          const std::uint32_t withRun = key + r.key * kPow5[static_cast<std::size_t>(start)];
          record(runs + 1, withRun, pairs);
          self(self, start + span + 1, runs + 1, tilesLeft - r.tiles, withRun, pairs);
        }
  };
  place(place, 0, 0, kMaxTiles, 0, 0);

  // At least two slots an entry.
  std::uint32_t bits = 4;
  while ((std::size_t{1} << bits) < 2 * entries.size() && bits < 31) ++bits;
  shape.suitShift = 32 - bits;
  suitSlots.assign(std::size_t{1} << bits, SuitEntry{});
  const std::size_t mask = suitSlots.size() - 1;
  for (const SuitEntry& e : entries) {
    std::size_t slot = keySlot(e.key, shape.suitShift);
    while (suitSlots[slot].key != 0) slot = (slot + 1) & mask;
    suitSlots[slot] = e;
    // A key of at most 4 is number 1 alone: the splits of an honour held that many times.
    if (e.key < shape.singleEntry.size()) shape.singleEntry[e.key] = e;
  }
}

namespace {

// Entries written as initialisers: an entry equal to the empty one as "{}", so that the many
// empty slots of the open-addressing tables cost three bytes of source each.
void appendNumber(std::string& text, std::uint64_t n) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(n));
  text += digits;
}

template <typename T, typename Write>
void appendArray(std::string& text, const char* type, const char* name, std::span<const T> items, Write write) {
  text += "  static constexpr ";
  text += type;
  text += ' ';
  text += name;
  text += '[';
  // An array may not be empty; a table with no entries of a kind still has one unread.
  appendNumber(text, std::max<std::size_t>(items.size(), 1));
  text += "] = {";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i % 16 == 0) text += "\n    ";
    write(text, items[i]);
    text += ',';
  }
  text += "\n  };\n";
}

void appendBytes(std::string& text, const std::uint8_t* bytes, std::size_t size) {
  text += '{';
  for (std::size_t i = 0; i < size; ++i) {
    if (i) text += ',';
    appendNumber(text, bytes[i]);
  }
  text += '}';
}

}  // namespace

std::string MjFenZu::tablesSource() const {
  const Tables& t = tables_;
  const auto number = [](std::string& text, std::uint32_t n) { appendNumber(text, n); };
  const auto entry = [](std::string& text, const SuitEntry& e) {
    if (e == SuitEntry{}) {
      text += "{}";
      return;
    }
    text += '{';
    appendNumber(text, e.key);
    text += ',';
    appendNumber(text, e.pairRuns);
    text += ',';
    appendNumber(text, e.kept);
    text += ',';
    appendNumber(text, e.count);
    text += ',';
    appendNumber(text, e.split);
    text += "u}";
  };
  std::string text =
      "// Written by the build (tools/fenzutable) from the split table's own builder; not to be edited.\n"
      "#include \"app/models/seat/mahjongLogic/MjFenZu.h\"\n\n"
      "namespace mj {\n\n"
      "struct MjFenZu::Carried {\n";
  appendArray(text, "std::uint32_t", "lineKeys", t.lineKeys, number);
  appendArray(text, "std::uint32_t", "lineStarts", t.lineStarts, number);
  appendArray(text, "FenZuSplit", "lineSplits", t.lineSplits, [](std::string& out, const FenZuSplit& s) {
    out += '{';
    appendNumber(out, s.size);
    out += ',';
    appendBytes(out, s.codes.data(), s.codes.size());
    out += '}';
  });
  appendArray(text, "std::uint32_t", "slotKeys", t.slotKeys, number);
  appendArray(text, "std::uint32_t", "slotLines", t.slotLines, number);
  appendArray(text, "SuitEntry", "suitSlots", t.suitSlots, entry);
  appendArray(text, "SuitSplit", "suitSplits", t.suitSplits, [](std::string& out, const SuitSplit& s) {
    out += '{';
    appendNumber(out, s.size);
    out += ",{{";
    for (std::size_t i = 0; i < s.melds.size(); ++i) {
      if (i) out += ',';
      out += '{';
      appendNumber(out, s.melds[i].kind);
      out += ',';
      appendNumber(out, s.melds[i].id);
      out += '}';
    }
    out += "}}}";
  });
  appendArray(text, "SuitEntry", "singleEntry", std::span<const SuitEntry>(t.singleEntry), entry);
  text += "};\n\n";
  // Spans of the lengths written, not of the arrays: an empty table's placeholder entry is not
  // one of its entries.
  const auto view = [&](const char* name, std::size_t size) {
    text += "    .";
    text += name;
    text += " = {Carried::";
    text += name;
    text += ", ";
    appendNumber(text, size);
    text += "},\n";
  };
  text += "constinit const MjFenZu MjFenZu::kShared{Tables{\n";
  view("lineKeys", t.lineKeys.size());
  view("lineStarts", t.lineStarts.size());
  view("lineSplits", t.lineSplits.size());
  view("slotKeys", t.slotKeys.size());
  view("slotLines", t.slotLines.size());
  text += "    .slotShift = ";
  appendNumber(text, t.slotShift);
  text += ",\n";
  view("suitSlots", t.suitSlots.size());
  view("suitSplits", t.suitSplits.size());
  text += "    .suitShift = ";
  appendNumber(text, t.suitShift);
  text += ",\n    .singleEntry = std::to_array(Carried::singleEntry),\n}};\n\n}  // namespace mj\n";
  return text;
}

}  // namespace mj
