#pragma once
// The mini-game manager's typed records: one shot of game 202 as it waits for settlement, the
// totals of a visit, and the settlement entries built from the waiting shots.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

// One shot, paid locally, not yet booked by the server.
struct MiniGameOperateRecord {
  std::int64_t seq = 0;      // one more than the previous record's
  std::int64_t awardId = 0;  // the prize struck, 0 for none
  std::int64_t base = 0;     // the shot's cost (the cannon power)
  std::int64_t getStar = 0;  // gold won, 0 when nothing was caught
  std::int64_t time = 0;     // server-synchronised seconds

  Value toValue() const;
  // Nothing unless `seq`, `base` and `getStar` are whole numbers (`awardId` and `time` read 0
  // when absent).
  static std::optional<MiniGameOperateRecord> fromValue(const Value& record);
};

using MiniGameOperateRecords = std::vector<MiniGameOperateRecord>;

// The stored list, refused whole (nothing, `reason` set) when it is not a list, holds a
// malformed record or its seqs do not ascend. Absent reads as an empty list.
std::optional<MiniGameOperateRecords> parseOperateRecords(const Value& list, std::string* reason = nullptr);
Value operateRecordsToValue(const MiniGameOperateRecords& records);
// Sum of getStar minus sum of base.
std::int64_t netOfRecords(const MiniGameOperateRecords& records);

// The settlement entries, one per cannon power in the given order: {baseGold, shotCount, gold
// (sum of getStar), deltaGold (sum of getStar - base)}. A record of another cost counts nowhere.
Value buildSettleEntries(const MiniGameOperateRecords& records, std::span<const std::int64_t> powers);

// What the current visit of a mini-game added up to, for the exit summary.
struct MiniGameTotals {
  std::int64_t getStar = 0;
  std::int64_t hitCount = 0;
  std::int64_t shotCount = 0;
  std::int64_t useStar = 0;

  Value toValue() const;
  bool operator==(const MiniGameTotals&) const = default;
};

}  // namespace mj
