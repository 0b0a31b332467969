#include "app/models/minigame/MiniGameRecords.h"

namespace mj {

Value MiniGameOperateRecord::toValue() const {
  return Value::map({{"seq", seq}, {"awardId", awardId}, {"base", base}, {"getStar", getStar}, {"time", time}});
}

std::optional<MiniGameOperateRecord> MiniGameOperateRecord::fromValue(const Value& record) {
  if (!record.isMap() || !record["seq"].isInt() || !record["base"].isInt() || !record["getStar"].isInt())
    return std::nullopt;
  const Value& awardId = record["awardId"];
  const Value& time = record["time"];
  if ((!awardId.isAbsent() && !awardId.isInt()) || (!time.isAbsent() && !time.isInt())) return std::nullopt;
  return MiniGameOperateRecord{record["seq"].asInt(), awardId.asInt(), record["base"].asInt(),
                               record["getStar"].asInt(), time.asInt()};
}

std::optional<MiniGameOperateRecords> parseOperateRecords(const Value& list, std::string* reason) {
  MiniGameOperateRecords records;
  if (list.isAbsent()) return records;
  auto refuse = [&](std::string why) -> std::optional<MiniGameOperateRecords> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  if (!list.isList()) return refuse("the records are not a list");
  for (const Value& item : list.items()) {
    auto record = MiniGameOperateRecord::fromValue(item);
    if (!record) return refuse("record " + std::to_string(records.size() + 1) + " is malformed");
    if (!records.empty() && record->seq <= records.back().seq) {
      return refuse("record " + std::to_string(records.size() + 1) + " does not follow its predecessor's seq");
    }
    records.push_back(*record);
  }
  return records;
}

Value operateRecordsToValue(const MiniGameOperateRecords& records) {
  Value list = Value::list();
  for (const auto& r : records) list.push(r.toValue());
  return list;
}

std::int64_t netOfRecords(const MiniGameOperateRecords& records) {
  std::int64_t net = 0;
  for (const auto& r : records) net += r.getStar - r.base;
  return net;
}

Value buildSettleEntries(const MiniGameOperateRecords& records, std::span<const std::int64_t> powers) {
  Value entries = Value::list();
  for (std::int64_t power : powers) {
    std::int64_t count = 0, gold = 0, delta = 0;
    for (const auto& r : records) {
      if (r.base != power) continue;
      ++count;
      gold += r.getStar;
      delta += r.getStar - r.base;
    }
    entries.push(Value::map({{"baseGold", power}, {"shotCount", count}, {"gold", gold}, {"deltaGold", delta}}));
  }
  return entries;
}

Value MiniGameTotals::toValue() const {
  return Value::map({{"getStar", getStar}, {"hitCount", hitCount}, {"shotCount", shotCount}, {"useStar", useStar}});
}

}  // namespace mj
