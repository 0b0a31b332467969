#include "app/configs/fromExcel/MjGYZJPointConfig.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::MjGYZJPointConfig {
namespace {

std::vector<MjGYZJPointConfigRow> load() {
  std::vector<MjGYZJPointConfigRow> out;
  for (const Value& row : excel::table("MjGYZJPointConfig").items()) {
    MjGYZJPointConfigRow r;
    if (readPointTableRow(row, r, "MjGYZJPointConfig")) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

const std::vector<MjGYZJPointConfigRow>& rows() {
  static const std::vector<MjGYZJPointConfigRow> all = load();
  return all;
}

const MjGYZJPointConfigRow* row(int id) {
  // The rows stand in sortId order, and a settlement asks for a row for every payment line:
  // they are found through an index by id, made once, that keeps the first row of an id first.
  static const std::vector<const MjGYZJPointConfigRow*> byId = [] {
    std::vector<const MjGYZJPointConfigRow*> index;
    for (const auto& r : rows()) index.push_back(&r);
    std::stable_sort(index.begin(), index.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return index;
  }();
  auto it = std::lower_bound(byId.begin(), byId.end(), id, [](const auto* r, int wanted) { return r->id < wanted; });
  return it != byId.end() && (*it)->id == id ? *it : nullptr;
}

int combinedRowId(std::span<const int> pointIds) {
  if (pointIds.empty() || pointIds.size() > 3) return 0;
  if (pointIds.size() == 1) return pointIds[0];
  int pattern = 0;
  int id = 2000;
  for (int p : pointIds) {
    if (p >= 2005 && p <= 2012) {
      if (pattern != 0) return 0;
      pattern = p;
    } else if (p == 2001) {
      id += 100;
    } else if (p >= 2002 && p <= 2004) {
      id += (p - 2000) * (pointIds.size() == 2 ? 100 : 10);
    } else {
      return 0;
    }
  }
  if (pattern == 0) return 0;
  return id + (pattern - 2005);
}

}  // namespace mj::MjGYZJPointConfig
