/*
 * Builds tiles from ids, takes them out of lists, and turns id lists into counts or sorted copies.
 * Ids pass tile::isValid before a tile is built or a count touched, so the private constructor
 * checks nothing itself. Removal and sorting compare ids alone, ignoring discard marks.
 */
#include "app/models/seat/mahjongLogic/CardData.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/LogicLog.h"

namespace mj {

namespace {
// The getters return references, so their fallback text has to outlive the call.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

CardData::CardData(int id) : id_(id), type_(tile::typeOf(id)), num_(tile::numOf(id)) {
  if (const CardConfigRow* row = CardConfig::rowAt(id)) {
    type_ = row->type;
    num_ = row->num;
  }
}

std::optional<CardData> CardData::create(int id) {
  if (!tile::isValid(id)) return std::nullopt;
  return CardData(id);
}

std::optional<CardData> CardData::fromTable(const Value& v) {
  if (!v.isInt() || !tile::isValid(v.asInt32())) {
    logicLog("Warning: CardData.fromTable refused %s", v.toString().c_str());
    return std::nullopt;
  }
  return CardData(v.asInt32());
}

const std::string& CardData::getName() const {
  const CardConfigRow* row = CardConfig::rowAt(id_);
  return row ? row->name : emptyText();
}

const std::string& CardData::getIcon() const {
  const CardConfigRow* row = CardConfig::rowAt(id_);
  return row ? row->icon : emptyText();
}

CardData::Removed CardData::removeFromArr(std::vector<CardData>& list) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].id_ == id_) {
      Removed r{list[i], i + 1};
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return r;
    }
  }
  return {};
}

std::vector<CardData> CardData::removeCardDataArrFromArr(std::vector<CardData>& list,
                                                         const std::vector<CardData>& toRemove) {
  if (list.empty() || toRemove.empty()) return {};
  // On the copy each repeated id uses up its own tile: asking for 5, 5 from a list with one 5
  // fails at the second, before the real list changes.
  std::vector<CardData> trial = list;
  for (const CardData& c : toRemove)
    if (!c.removeFromArr(trial).card) return {};
  std::vector<CardData> removed;
  for (const CardData& c : toRemove) removed.push_back(*c.removeFromArr(list).card);
  return removed;
}

std::optional<TileCounts> tileCountsFromTable(const Value& ids) {
  if (!ids.isList()) {
    logicLog("Warning: tileCountsFromTable refused %s", ids.toString().c_str());
    return std::nullopt;
  }
  TileCounts counts{};
  for (const Value& v : ids.items()) {
    // The range check comes first because the id indexes counts; a fifth copy refuses the whole
    // list.
    if (!v.isInt() || !tile::isValid(v.asInt32()) || ++counts[static_cast<std::size_t>(v.asInt32())] > 4) {
      logicLog("Warning: tileCountsFromTable refused %s", ids.toJson().c_str());
      return std::nullopt;
    }
  }
  return counts;
}

std::vector<CardData> sortedByIdCopy(const std::vector<CardData>& tiles) {
  std::vector<CardData> out = tiles;
  // Tiles of one id can carry different discard marks, so a stable sort keeps their given order.
  std::stable_sort(out.begin(), out.end(), [](const CardData& a, const CardData& b) { return a.getId() < b.getId(); });
  return out;
}

std::vector<CardData> sortAndRemoveDuplicate(const std::vector<CardData>& tiles) {
  if (tiles.size() <= 1) return tiles;
  std::vector<CardData> out;
  for (const CardData& c : tiles) {
    // Since out stays sorted, this finds either the duplicate or the insertion point: 7, 3, 7
    // gives 7, then 3, 7, and the last 7 is skipped.
    auto at = std::find_if(out.begin(), out.end(), [&](const CardData& o) { return o.getId() >= c.getId(); });
    if (at != out.end() && at->getId() == c.getId()) continue;
    out.insert(at, c);
  }
  return out;
}

}  // namespace mj
