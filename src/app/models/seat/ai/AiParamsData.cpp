/*
 * Turns one player's parameters from table form into a record whose two K rows are ready to use,
 * and renames the smart engine's fields into that table form. The renamed map is what create
 * reads, so its keys must match kProperties.
 */
#include "app/models/seat/ai/AiParamsData.h"

#include <array>
#include <utility>

namespace mj {

std::optional<AiParamsData> AiParamsData::create(const Value& t) {
  if (!t.isMap()) return std::nullopt;
  auto record = data::create<AiParamsData>(t);
  if (!record) return std::nullopt;
  // Rows are built last because buildRow copies k, level and the draw chances out of the filled
  // record; changing those later does not reach the rows.
  record->beforeTingKParamsData = record->buildRow(record->beforeTing);
  record->afterTingKParamsData = record->buildRow(record->afterTing);
  return record;
}

std::optional<KParamsData> AiParamsData::buildRow(const Value& row) const {
  if (row.isAbsent()) return std::nullopt;
  // A row that cannot be built leaves the record valid, and kParamsFor then returns null for that
  // phase.
  auto built = KParamsData::create(row);
  if (!built) return std::nullopt;
  built->k = k;
  built->setAILevel(level);
  built->bestDrawPro = bestDrawPro;
  built->bestDrawWinPro = bestDrawWinPro;
  built->isZhuoji = isZhuoji.value_or(false);
  built->isRobotMustGiveup = isRobotMustGiveup.value_or(false);
  return built;
}

Value AiParamsData::totable() const { return data::totable(*this); }

Value aiParamsSourceFromZnParams(const Value& znParams) {
  // {key in aiParams, key in the smart engine's per-player parameters}
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kFields = {{
      {"k", "k"},
      {"beforeTing", "normalKPlayer"},
      {"afterTing", "tingKPlayer"},
      {"level", "level"},
      {"dealId", "dealId"},
      {"dealControlType", "dealControlType"},
      {"dealCount", "dealCount"},
      {"robotDealWinCount", "robotDealWinCount"},
      {"bestDrawPro", "robotDrawPro"},
      {"bestDrawWinPro", "robotDrawWinPro"},
      {"zhuojiPro", "zhuojiPro"},
      {"isZhuoji", "isZhuoji"},
      {"isRobotMustGiveup", "isRobotMustGiveup"},
  }};
  Value out = Value::map();
  for (const auto& [to, from] : kFields) {
    const Value& v = znParams[from];
    // {normalKPlayer: R, robotDrawPro: 0.3} becomes {beforeTing: R, bestDrawPro: 0.3}, with no
    // other keys.
    if (!v.isAbsent()) out.set(to, v);
  }
  return out;
}

}  // namespace mj
