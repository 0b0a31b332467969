/*
 * Loads the evaluation values and big-hand thresholds of a game type on first request and answers
 * later requests from memory. A lookup tries this object's own map, then gets a file number for
 * the game type from manager_k and takes the parsed table from the config's shared store, handing
 * it the parser as a callback. Parsing skips and logs bad rows instead of failing. A game type
 * without a number gets an empty table, which is kept like a real one.
 */
#include "app/mahjong-zn/zn/base/manager_card_ev.h"

#include <string>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/configs/ZnConfig.h"

namespace mj::zn {
namespace {

std::optional<double> numberOf(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asDouble();
}

}  // namespace

// Cells that are absent or not numeric stay 0 from the value initialisation; a row counts as
// present even if all its cells are skipped.
ZnEvTable ZnEvTable::fromRows(const Value& rows) {
  ZnEvTable t;
  if (!rows.isMap()) return t;
  for (const auto& [key, row] : rows.entries()) {
    const auto r = rowOfKey(key);
    if (!r || !row.isMap()) {
      print_zn("Error: card evaluation row %s is not a known row", key);
      continue;
    }
    t.hasRow[static_cast<std::size_t>(*r)] = true;
    for (std::size_t c = 0; c < kEvColumnCount; ++c) {
      for (std::size_t s = 0; s < kEvSlotCount; ++s) {
        std::string column(kEvColumnNames[c]);
        column += kEvSlotSuffixes[s];
        const Value& v = row[column];
        if (v.isAbsent()) continue;
        if (!v.isNumber()) {
          print_zn("Error: card evaluation %s.%s is not a number", key, column);
          continue;
        }
        t.values[static_cast<std::size_t>(*r)][c][s] = v.asDouble();
      }
    }
  }
  // Must follow the last write to values, as rowsWithAims and readsTypeCount read only what is
  // summed here.
  t.sumAims();
  return t;
}

void ZnEvTable::sumAims() {
  // The loop only ever sets these flags to true, so a repeated call has to clear them first.
  typeCountRead = {};
  for (std::size_t r = 0; r < kCardEvRowCount; ++r) {
    for (std::size_t c = 0; c < kEvColumnCount; ++c) {
      const auto& forms = values[r][c];
      for (std::size_t s = 0; s < kEvSlotCount; ++s) {
        // Each number from 0 to 7 is a set of aim bits: 5 is 1 + 4, so the Qys and Pph additions
        // are added to the form's own value.
        for (std::size_t aims = 0; aims < kAimSets; ++aims) {
          double v = forms[s];
          if (aims & aimSet(true, false, false)) v += forms[static_cast<std::size_t>(EvColumnSlot::Qys)];
          if (aims & aimSet(false, true, false)) v += forms[static_cast<std::size_t>(EvColumnSlot::Qdz)];
          if (aims & aimSet(false, false, true)) v += forms[static_cast<std::size_t>(EvColumnSlot::Pph)];
          withAims[c][s][aims][r] = v;
          if (r == static_cast<std::size_t>(CardEvRow::TONG_HUA) && v != 0) typeCountRead[c] = true;
        }
      }
    }
  }
}

std::vector<std::optional<ZnSpecialPointRow>> manager_card_ev::parseSpecialPoints(const Value& rows) {
  std::vector<std::optional<ZnSpecialPointRow>> out;
  if (!rows.isMap()) return out;
  // Bounds the key, and with it the size of the vector, to 145 entries.
  constexpr std::int64_t kMostWallTiles = 144;
  for (const auto& [key, row] : rows.entries()) {
    const auto wall = excel::parseIdKey(key);
    if (!wall || *wall < 0 || *wall > kMostWallTiles || !row.isMap()) {
      print_zn("Error: special point row %s is not a wall count", key);
      continue;
    }
    // The index is the wall count, so the vector grows to the largest key and gaps stay empty:
    // keys 10 and 60 alone give 61 entries, 59 of them without a row.
    if (out.size() <= static_cast<std::size_t>(*wall)) out.resize(static_cast<std::size_t>(*wall) + 1);
    out[static_cast<std::size_t>(*wall)] =
        ZnSpecialPointRow{numberOf(row["qys"]), numberOf(row["zys"]), numberOf(row["qdz"]), numberOf(row["pph"])};
  }
  return out;
}

const ZnEvTable& manager_card_ev::getCardEvaluationMapWithWfId(std::int64_t wfId) {
  if (auto it = tables_.find(wfId); it != tables_.end()) return *it->second;
  std::shared_ptr<const ZnEvTable> table;
  if (const auto id = engine_.k().getDealIdWithWfId(wfId)) {
    ZnConfig& config = engine_.config();
    const std::string_view own = GetZnConfigPath();
    const std::string file = ZnConfig::numberedFile(*id, "_card_ev_config");
    table = config.sharedTable<ZnEvTable>(std::string(own) + file,
                                          [&] { return ZnEvTable::fromRows(config.module(own, file)); });
  } else {
    print_zn("Error: game type %d has no card evaluation table", wfId);
    table = std::make_shared<const ZnEvTable>();
  }
  // Storing the empty table too means the error above is logged once per game type. The reference
  // stays valid as the map grows, because the entry shares ownership of the table.
  return *tables_.emplace(wfId, std::move(table)).first->second;
}

const ZnSpecialPointRow* manager_card_ev::getSpecialPointRow(std::int64_t wfId, int remainCount) {
  auto it = points_.find(wfId);
  if (it == points_.end()) {
    std::shared_ptr<const SpecialPoints> rows;
    if (const auto id = engine_.k().getPointIdWithWfId(wfId)) {
      ZnConfig& config = engine_.config();
      const std::string_view own = GetZnConfigPath();
      const std::string file = ZnConfig::numberedFile(*id, "_special_point_config");
      rows = config.sharedTable<SpecialPoints>(std::string(own) + file,
                                               [&] { return parseSpecialPoints(config.module(own, file)); });
    } else {
      rows = std::make_shared<const SpecialPoints>();
    }
    it = points_.emplace(wfId, std::move(rows)).first;
  }
  const SpecialPoints& points = *it->second;
  // A count past the largest row gives null, just as a gap between rows does.
  if (remainCount < 0 || static_cast<std::size_t>(remainCount) >= points.size()) return nullptr;
  const auto& row = points[static_cast<std::size_t>(remainCount)];
  return row ? &*row : nullptr;
}

}  // namespace mj::zn
