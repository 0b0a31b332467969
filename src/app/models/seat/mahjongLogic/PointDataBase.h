#pragma once
// PointDataBase: a scoring pattern's record as the settlement lines and views show it (id,
// name, value, description, headline flag and rank), filled from the family's pattern table.
// The scoring loops work on ids and fixed tables; records are made where a row's facts are
// wanted.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/configs/fromExcel/PointTableRow.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "platform/value/Value.h"

namespace mj {

struct PointDataBase {
  int id = 0;
  std::string name;
  int point = 0;
  std::string desc;
  bool isBestShow = false;
  int sortId = 0;

  static PointDataBase fromRow(const PointTableRow& row) {
    return {row.id, row.name, row.point, row.desc, row.isBestShow, row.sortId};
  }
  Value toTable() const { return Value::map({{"id", Value(id)}, {"name", Value(name)}}); }
  std::string tostring() const {
    char head[32];
    std::snprintf(head, sizeof head, "%3d番 | %2d | ", point, id);
    return head + name;
  }
};

// MjCalculate's shared operation: the ids of a pattern list, in order, repeats kept.
struct MjCalculate {
  static std::vector<int> getAllPointId(const PointList& points) {
    std::vector<int> ids;
    for (auto id : points.view()) ids.push_back(id);
    return ids;
  }
};

// The headline pattern of a win: among records with isBestShow, the lowest sortId; null if none.
template <typename Record>
const Record* bestShow(std::span<const Record> records) {
  const Record* best = nullptr;
  for (const Record& r : records)
    if (r.isBestShow && (!best || r.sortId < best->sortId)) best = &r;
  return best;
}

// Optional debug override of the chosen patterns (non-release builds): the app wires it to its
// settings store; it answers the pattern id to report, or 0.
using TestWinPointSource = int (*)();

// The patterns a win reports: `points`, or, in a non-release build whose `source` answers a
// pattern the family's table has a row for (`hasRow`), that pattern alone. A win without
// patterns stays without.
inline PointList reportedPoints(const PointList& points, TestWinPointSource source, bool (*hasRow)(int)) {
#ifndef MJ_RELEASE
  if (source && !points.empty()) {
    const int id = source();
    if (id > 0 && hasRow(id)) {
      PointList only;
      only.push(id);
      return only;
    }
  }
#endif
  return points;
}

}  // namespace mj
