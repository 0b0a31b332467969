#pragma once
// manager_card_ev: the tile evaluation data of the game types. Each game type reads its value
// table ("wf%02d_card_ev_config", numbered by the game type's deal id) and its special-pattern
// thresholds ("wf%02d_special_point_config", numbered by its point id) from the engine's config
// folder once, and keeps them in typed form for the run of its engine.
//
// A value table maps a row key of CARD_EV_TYPE to named numeric columns: the four value columns
// and their companions (see card_ev_config.h). A missing row or column counts 0. The thresholds
// module holds one row per number of tiles left in the wall, keyed by that number, with the
// optional columns qys, zys, qdz and pph.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/mahjong-zn/configs/card_ev_config.h"
#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

struct ZnEvTable {
  // The additions of the big-hand aims a value is read with: one bit for each of one suit (Qys),
  // seven pairs (Qdz) and all pungs (Pph).
  static constexpr std::size_t kAimSets = 8;
  static constexpr std::size_t aimSet(bool qys, bool qdz, bool pph) {
    return (qys ? 1u : 0u) | (qdz ? 2u : 0u) | (pph ? 4u : 0u);
  }

  std::array<std::array<std::array<double, kEvSlotCount>, kEvColumnCount>, kCardEvRowCount> values{};
  std::array<bool, kCardEvRowCount> hasRow{};
  // Every row's value in each column and form with each set of the aims' additions, summed once
  // when the values are set (sumAims). A term reads the rows of its column, form and aims, each
  // with one load rather than one and three tests.
  using AimedRows = std::array<double, kCardEvRowCount>;
  std::array<std::array<std::array<AimedRows, kAimSets>, kEvSlotCount>, kEvColumnCount> withAims{};

  double at(CardEvRow row, EvColumn column, EvColumnSlot slot) const {
    return values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)][static_cast<std::size_t>(slot)];
  }
  // The rows read in `column` and `slot`, plus the one-suit, seven-pairs and all-pungs additions
  // of the aims in `aims` (aimSet), added in that order.
  const AimedRows& rowsWithAims(EvColumn column, EvColumnSlot slot, std::size_t aims) const {
    return withAims[static_cast<std::size_t>(column)][static_cast<std::size_t>(slot)][aims];
  }
  // Whether a column's values read how many tiles of a tile's type are held: its same-type row is
  // not 0 in some form with some aims (where it is 0 the term adds nothing, whatever the count).
  std::array<bool, kEvColumnCount> typeCountRead{};
  bool readsTypeCount(EvColumn column) const { return typeCountRead[static_cast<std::size_t>(column)]; }
  bool has(CardEvRow row) const { return hasRow[static_cast<std::size_t>(row)]; }
  // Sums `withAims` from `values` and marks `typeCountRead`; whoever sets the values calls it.
  void sumAims();
  // Rows with unknown keys and non-numeric entries are ignored (and logged).
  static ZnEvTable fromRows(const Value& rows);
};

// The big-hand thresholds at one wall count: the smallest count of the leading suit (qys) or of
// honours (zys) at which a one-type hand is aimed for, the smallest pair count for seven pairs,
// the largest distance to all pungs for all pungs. Absent: that aim is not taken.
struct ZnSpecialPointRow {
  std::optional<double> qys;
  std::optional<double> zys;
  std::optional<double> qdz;
  std::optional<double> pph;
};

class manager_card_ev {
 public:
  explicit manager_card_ev(ZnEngine& engine) : engine_(engine) {}

  // The game type's value table; an empty one (every value 0) when the module is missing.
  const ZnEvTable& getCardEvaluationMapWithWfId(std::int64_t wfId);
  // The thresholds row for the wall count; nothing when the module has no such row.
  const ZnSpecialPointRow* getSpecialPointRow(std::int64_t wfId, int remainCount);

  static std::vector<std::optional<ZnSpecialPointRow>> parseSpecialPoints(const Value& rows);

 private:
  using SpecialPoints = std::vector<std::optional<ZnSpecialPointRow>>;

  ZnEngine& engine_;
  // By game type; the tables are shared with the other engines (ZnConfig::sharedTable).
  std::map<std::int64_t, std::shared_ptr<const ZnEvTable>> tables_;
  std::map<std::int64_t, std::shared_ptr<const SpecialPoints>> points_;
};

}  // namespace mj::zn
