#pragma once
// One player's parameters for one local hand in the older engine: his K, AI level, prepared
// hand and its draw chances, and the two K rows that govern him before and after his hand is
// ready. The table model keeps the source map (`aiParams`) with the seat table and rebuilds the
// record from it; the rows are each player's own copies, so one robot row shared by the map
// of every robot never ties two players together.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/models/DataBase.h"
#include "app/models/seat/ai/KParamsData.h"
#include "platform/value/Value.h"

namespace mj {

struct AiParamsData {
  static constexpr std::string_view kClassName = "AiParamsData";

  // The record of `t`, with its two rows built (Algorithms of the rows: the six fields k,
  // aiLevel, bestDrawPro, bestDrawWinPro, isZhuoji and isRobotMustGiveup come from the record,
  // an absent one giving the row's default). Nothing for anything but a map.
  static std::optional<AiParamsData> create(const Value& t);

  // The thirteen properties from k to isRobotMustGiveup that have a value; never the built rows.
  Value totable() const;

  // The row in force: after ready once the player's hand is ready, else before.
  const KParamsData* kParamsFor(bool afterTing) const {
    const auto& row = afterTing ? afterTingKParamsData : beforeTingKParamsData;
    return row ? &*row : nullptr;
  }

  double k = 0;
  Value beforeTing;  // a K row in table form, absent when none
  Value afterTing;
  std::int64_t level = 0;                       // 0 the user, 1 best (holds a prepared hand), 2 good, 3 normal, 4 bad
  std::int64_t dealId = 0;                      // 0 none, 10-19 a robot's prepared hand, 20-29 the user's
  std::optional<std::int64_t> dealControlType;  // smart engine: 1 pacing, 2 K row, 3 debug
  std::int64_t dealCount = 0;
  std::int64_t robotDealWinCount = 0;
  double bestDrawPro = 0;
  double bestDrawWinPro = 0;
  std::optional<double> zhuojiPro;
  std::optional<bool> isZhuoji;
  std::optional<bool> isRobotMustGiveup;

  std::optional<KParamsData> beforeTingKParamsData;
  std::optional<KParamsData> afterTingKParamsData;

  static constexpr auto kProperties = data::properties(
      data::prop("k", &AiParamsData::k), data::prop("beforeTing", &AiParamsData::beforeTing),
      data::prop("afterTing", &AiParamsData::afterTing), data::prop("level", &AiParamsData::level),
      data::prop("dealId", &AiParamsData::dealId), data::prop("dealControlType", &AiParamsData::dealControlType),
      data::prop("dealCount", &AiParamsData::dealCount),
      data::prop("robotDealWinCount", &AiParamsData::robotDealWinCount),
      data::prop("bestDrawPro", &AiParamsData::bestDrawPro),
      data::prop("bestDrawWinPro", &AiParamsData::bestDrawWinPro), data::prop("zhuojiPro", &AiParamsData::zhuojiPro),
      data::prop("isZhuoji", &AiParamsData::isZhuoji),
      data::prop("isRobotMustGiveup", &AiParamsData::isRobotMustGiveup));

 private:
  std::optional<KParamsData> buildRow(const Value& row) const;
};

// The `aiParams` source map of one player from the smart engine's per-player parameters:
// k, beforeTing <- normalKPlayer, afterTing <- tingKPlayer, level, dealId, dealControlType,
// dealCount, robotDealWinCount, bestDrawPro <- robotDrawPro, bestDrawWinPro <- robotDrawWinPro,
// zhuojiPro, isZhuoji, isRobotMustGiveup. Absent fields stay absent; an absent input gives an
// empty map.
Value aiParamsSourceFromZnParams(const Value& znParams);

}  // namespace mj
