/*
 * Reads recipe lines and models from table rows and draws tiles for them from a stock of free
 * copies. A draw turns a line's types into tile ids, narrows them by number and then by what is
 * still free, picks one with the caller's generator and lowers the counts. The lines of a model
 * run in order on the same counts, so an earlier line leaves less for a later one. A stock that
 * runs short gives fewer tiles, not an error.
 */
#include "app/models/seat/DealCardModel.h"

#include <algorithm>

#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr int kMaxDealTile = 34;
constexpr int kMaxSuitTile = 27;

// Place of a tile in its block of nine: id 10 gives 9 % 9 + 1 = 1, id 27 gives 9, and the honours
// 28-34 give 1-7.
int numberOf(int id) { return (id - 1) % 9 + 1; }

bool listed(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::optional<int> intField(const Value& row, std::string_view key, const char* what) {
  const Value& v = row[key];
  if (v.isAbsent()) return std::nullopt;
  if (v.isInt()) return static_cast<int>(v.asInt());
  print_manager("Warning: DealCardModelSubData %s `%s` is not a whole number", what, std::string(key));
  return std::nullopt;
}

std::optional<std::vector<int>> intListField(const Value& row, std::string_view key) {
  const Value& v = row[key];
  if (v.isAbsent()) return std::nullopt;
  // An empty map passes as an empty list. For `numbers` that differs from an absent field: an
  // empty list lets no tile through, while an absent one sets no limit.
  if (!v.isList() && !(v.isMap() && v.empty())) {
    print_manager("Warning: DealCardModelSubData `%s` is not a list", std::string(key));
    return std::nullopt;
  }
  std::vector<int> out;
  for (const Value& e : v.items()) {
    if (!e.isInt()) {
      print_manager("Warning: DealCardModelSubData `%s` holds an entry that is not a whole number", std::string(key));
      // One bad entry drops the whole list, so `cardTypes` falls back to the default types and
      // `numbers` stops limiting.
      return std::nullopt;
    }
    out.push_back(static_cast<int>(e.asInt()));
  }
  return out;
}

}  // namespace

// ---- one recipe line ---------------------------------------------------------------------------

DealCardModelSubData DealCardModelSubData::fromRow(const Value& row) {
  DealCardModelSubData s;
  if (!row.isMap()) {
    print_manager("Warning: DealCardModelSubData a recipe line is not a table");
    return s;
  }
  s.id_ = intField(row, "id", "line").value_or(0);
  s.cardTypes_ = intListField(row, "cardTypes").value_or(std::vector<int>{});
  s.pairType_ = intField(row, "pairType", "line").value_or(0);
  s.numbers_ = intListField(row, "numbers");
  s.count_ = intField(row, "count", "line").value_or(0);
  s.repeatTimes_ = intField(row, "repeatTimes", "line").value_or(0);
  return s;
}

std::vector<int> DealCardModelSubData::getCardIdListWithCardType(int type) {
  std::vector<int> out;
  auto range = [&](int first, int last) {
    for (int id = first; id <= last; ++id) out.push_back(id);
  };
  switch (type) {
    case 1: range(1, 9); break;
    case 2: range(10, 18); break;
    case 3: range(19, 27); break;
    case 4: range(28, 34); break;
    case 5: out = {11, 12, 13, 15, 17, 33}; break;
    case 6:
      // The assignment replaces the contents of out, so it has to come before range appends the
      // honours.
      out = {1, 9, 10, 18, 19, 27};
      range(28, 34);
      break;
    case 7: range(1, kMaxDealTile); break;
    default: break;
  }
  return out;
}

std::vector<int> DealCardModelSubData::cardIdListWithCardTypes(std::span<const int> types) {
  // Marking ids in a table removes duplicates and sorts them: types 6 and 1 both hold tiles 1 and
  // 9, yet each comes out once. Picks are made by position, so this order also decides which tile
  // a seed gives.
  std::array<bool, kMaxDealTile + 1> seen{};
  for (int type : types) {
    for (int id : getCardIdListWithCardType(type)) seen[static_cast<std::size_t>(id)] = true;
  }
  std::vector<int> out;
  for (int id = 1; id <= kMaxDealTile; ++id) {
    if (seen[static_cast<std::size_t>(id)]) out.push_back(id);
  }
  return out;
}

std::vector<int> DealCardModelSubData::initCardTypes(const DealCardTypeTransform* transform) const {
  std::vector<int> types = cardTypes_;
  if (transform) {
    for (int& t : types) t = transform->apply(t);
  }
  // Filled in after the transform, so the default suits are not remapped. The result is never
  // empty, which lets callers read types.front().
  if (types.empty()) types = {1, 2, 3, 4};
  return types;
}

bool DealCardModelSubData::filterCardIdListWithNumberEx(int id, int kind, bool numbersAreIds) const {
  if (!numbers_) return true;
  if (numbersAreIds) return listed(*numbers_, id);
  // For runs of three with numbers {9}, tile 7 passes and gives 7, 8, 9; tile 9 passes too, but
  // the caller drops it because the run would leave the suit.
  const int n = numberOf(id);
  if (listed(*numbers_, n)) return true;
  // A run that should reach an 8 or a 9 starts at the 7.
  return kind == kRun && n == 7 && (listed(*numbers_, 8) || listed(*numbers_, 9));
}

std::vector<int> DealCardModelSubData::filterCardIdListWithNumber(std::span<const int> base, int kind,
                                                                  const DealCountMap& counts,
                                                                  bool numbersAreIds) const {
  // Needs a count_ of at least 1, since the copies are divided by it below. A single tile is
  // handled as a copy, whatever the kind.
  const int c = count_;
  if (c <= 1) kind = kSame;
  std::vector<int> out;
  for (int id : base) {
    if (!filterCardIdListWithNumberEx(id, kind, numbersAreIds)) continue;
    if (kind == kSame) {
      // Whole groups in the free copies: with count_ 2, four copies list the id twice, three list
      // it once and one leaves it out. The later pick is uniform over positions, so these repeats
      // are the weights.
      const int times = counts[static_cast<std::size_t>(id)] / c;
      for (int i = 0; i < times; ++i) out.push_back(id);
    } else if (numberOf(id) <= 10 - c && id <= kMaxSuitTile) {
      // The bound keeps a run inside its suit: for three tiles the number may be at most 7, so id
      // 16 gives 16-18 but 17 is left out. Honours never start a run.
      out.push_back(id);
    }
  }
  return out;
}

std::vector<int> DealCardModelSubData::filterCardIdListWithCardIdMap(std::span<const int> candidates, int kind,
                                                                     const DealCountMap& counts) const {
  std::vector<int> out;
  for (int id : candidates) {
    bool free = true;
    if (kind == kSame) {
      free = counts[static_cast<std::size_t>(id)] >= count_;
    } else {
      for (int i = 0; i < count_ && free; ++i) {
        const int t = id + i;
        // The id bound is tested first so that counts is not read past tile 34.
        free = t <= kMaxDealTile && counts[static_cast<std::size_t>(t)] > 0;
      }
    }
    if (free) out.push_back(id);
  }
  return out;
}

std::vector<int> DealCardModelSubData::getCardIdList(DealCountMap& counts, const DealCardTypeTransform* transform,
                                                     excel::Random& rng) const {
  std::vector<int> out;
  // A kind outside 0-2 must stop here, because the kind later indexes cached.
  if (count_ < 1 || pairType_ < kEither || pairType_ > kRun) return out;
  const std::vector<int> types = initCardTypes(transform);
  const bool numbersAreIds = types.front() == kAllTilesType;
  const std::vector<int> base = cardIdListWithCardTypes(types);

  // A kind that finds no free group never reopens, as counts only fall during the draw. Each
  // failed pass closes one kind, so the loop ends.
  bool sameOpen = true;
  bool runOpen = true;
  // Candidates of a group of more than two tiles are listed once per kind and kept.
  std::optional<std::vector<int>> cached[3];
  int k = 0;
  for (;;) {
    ++k;
    int kind = pairType_;
    if (!sameOpen && !runOpen) break;
    if (!sameOpen) {
      if (pairType_ == kSame) break;
      kind = kRun;
    } else if (!runOpen) {
      if (pairType_ == kRun) break;
      kind = kSame;
    } else if (pairType_ == kEither) {
      // The generator is asked for a kind only while both are open; an extra or missing call would
      // shift the later picks of the same seed.
      kind = static_cast<int>(excel::uniformInt(kSame, kRun, rng));
    }
    std::vector<int> fresh;
    const std::vector<int>* candidates = nullptr;
    // Relisting makes the weights follow the counts: a tile with four copies is listed twice for
    // pairs, and once after a pair is taken.
    if (count_ <= 2) {
      fresh = filterCardIdListWithNumber(base, kind, counts, numbersAreIds);
      candidates = &fresh;
    } else {
      auto& slot = cached[kind];
      if (!slot) slot = filterCardIdListWithNumber(base, kind, counts, numbersAreIds);
      candidates = &*slot;
    }
    // A group of one tile is a copy of one tile whatever the kind says.
    const int freeKind = count_ <= 1 ? kSame : kind;
    const std::vector<int> free = filterCardIdListWithCardIdMap(*candidates, freeKind, counts);
    if (!free.empty()) {
      const auto pick = static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(free.size()) - 1, rng));
      const int id = free[pick];
      for (int i = 0; i < count_; ++i) {
        const int t = freeKind == kSame ? id : id + i;
        out.push_back(t);
        --counts[static_cast<std::size_t>(t)];
      }
    } else {
      (kind == kSame ? sameOpen : runOpen) = false;
      // A failed attempt gives its turn back: with kEither and no run left, the group is tried
      // again as copies.
      --k;
    }
    // Tested after the draw, so a repeatTimes_ of 0 still makes one attempt.
    if (k >= repeatTimes_) break;
  }
  return out;
}

void DealCardModelSubData::test() const {
  DealCountMap full{};
  // The filters run on a local map of four copies per tile, so no deal's counts are touched.
  for (int id = 1; id <= kMaxDealTile; ++id) full[static_cast<std::size_t>(id)] = 4;
  const std::vector<int> types = initCardTypes(nullptr);
  const bool numbersAreIds = types.front() == kAllTilesType;
  const std::vector<int> base = cardIdListWithCardTypes(types);
  for (int kind : {kSame, kRun}) {
    const auto candidates = filterCardIdListWithNumber(base, kind, full, numbersAreIds);
    const auto free = filterCardIdListWithCardIdMap(candidates, kind, full);
    Value c = Value::list();
    for (int id : candidates) c.push(id);
    Value f = Value::list();
    for (int id : free) f.push(id);
    print_manager("DealCardModelSubData:test kind=%d candidates=%s free=%s", kind, c.toJson(), f.toJson());
  }
}

// ---- one model ---------------------------------------------------------------------------------

std::optional<DealCardModelData> DealCardModelData::create(const Value& row) {
  if (!row.isMap()) {
    print_manager("Warning: DealCardModelData a model row is not a table");
    return std::nullopt;
  }
  DealCardModelData m;
  const Value& id = row["id"];
  if (id.isInt()) m.id_ = id.asInt();
  else if (!id.isAbsent()) print_manager("Warning: DealCardModelData `id` is not a whole number");
  const Value& name = row["name"];
  if (name.isString()) m.name_ = name.str();
  const Value& shang = row["enableShang"];
  if (shang.isBool()) m.enableShang_ = shang.asBool();
  const Value& subs = row["subs"];
  if (subs.isList()) {
    m.subs_.emplace();
    // A line that is not a table is kept as a default line that draws nothing, so positions still
    // match the rows.
    for (const Value& line : subs.items()) m.subs_->push_back(DealCardModelSubData::fromRow(line));
  }
  return m;
}

std::vector<int> DealCardModelData::getCardIdList(DealCountMap& counts, const DealCardTypeTransform* transform,
                                                  excel::Random& rng) const {
  std::vector<int> out;
  if (!subs_) return out;
  for (const auto& line : *subs_) {
    const std::vector<int> tiles = line.getCardIdList(counts, transform, rng);
    out.insert(out.end(), tiles.begin(), tiles.end());
  }
  return out;
}

}  // namespace mj
