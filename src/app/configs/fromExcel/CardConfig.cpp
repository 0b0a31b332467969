/*
 * Reads the tile rows on first use and hands out pointers into that one lasting list.
 */
#include "app/configs/fromExcel/CardConfig.h"

#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::CardConfig {
namespace {

std::vector<CardConfigRow> load() {
  std::vector<CardConfigRow> out;
  const Value& table = excel::table("CardConfig");
  for (const Value& row : table.items()) {
    CardConfigRow r;
    r.id = row["id"].asInt32();
    r.type = row["type"].asInt32();
    r.num = row["num"].asInt32();
    r.name = row["name"].asString();
    r.icon = row["icon"].asString();
    out.push_back(std::move(r));
  }
  if (out.empty()) std::fprintf(stderr, "[CardConfig] no tile rows\n");
  return out;
}

}  // namespace

const std::vector<CardConfigRow>& rows() {
  // An empty result is kept too: the table is not read a second time.
  static const std::vector<CardConfigRow> all = load();
  return all;
}

const CardConfigRow* rowAt(int id) {
  const auto& all = rows();
  // Id 1 is element 0. The test for ids below 1 comes first, as the cast would turn a negative id
  // into a huge one.
  if (id < 1 || static_cast<std::size_t>(id) > all.size()) return nullptr;
  return &all[static_cast<std::size_t>(id - 1)];
}

}  // namespace mj::CardConfig
