#pragma once
// What the older engine knows of a hall: the names of its six K and tile-level tables
// (HallAiData), and one row of a special-hand threshold table (SpecialPointAiData), keyed by
// the number of tiles left in the wall, with one threshold per kind of hall.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/RowReader.h"
#include "platform/value/Value.h"

namespace mj {

struct HallAiData {
  static HallAiData fromRow(const excel::HallAiRow& row);

  std::int64_t hallId = 0;
  std::optional<std::string> cardLevelWeightList;      // tile levels before the hand is ready
  std::optional<std::string> cardLevelTingWeightList;  // and after
  std::optional<std::string> playerKDict;
  std::optional<std::string> playerKTingDict;
  std::optional<std::string> robotKDict;
  std::optional<std::string> robotKTingDict;
};

struct SpecialPointAiData {
  // The two-player GuoBiao halls (101, 201) and the four-player ones (102, 202).
  static bool isTwo(std::int64_t hallId);
  static bool isFour(std::int64_t hallId);

  // The threshold of the hall's kind: in a two-player hall `ziyise` when the aim is a hand of
  // honours, else `two`; in a four-player GuoBiao hall `four`; in every other hall `ravarav`.
  double getCountWithHallId(std::int64_t hallId, bool honour) const;

  double count = 0;  // tiles left in the wall: the row's key
  double two = 0;
  double four = 0;
  double ravarav = 0;
  double ziyise = 0;
};

// A special-hand threshold table by its wall count; a later row of one count replaces an
// earlier one, and a row without a count is refused.
class SpecialPointTable {
 public:
  static constexpr std::string_view kQys = "SpecialPointQysConfig";  // full flush
  static constexpr std::string_view kQdz = "SpecialPointQdzConfig";  // seven pairs
  static constexpr std::string_view kPph = "SpecialPointPphConfig";  // all pungs

  SpecialPointTable() = default;
  SpecialPointTable(const Value& rows, std::string_view module);

  const SpecialPointAiData* find(std::int64_t wallCount) const;
  const std::map<std::int64_t, SpecialPointAiData>& rows() const { return rows_; }
  const excel::Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, SpecialPointAiData> rows_;
  excel::Problems problems_;
};

}  // namespace mj
