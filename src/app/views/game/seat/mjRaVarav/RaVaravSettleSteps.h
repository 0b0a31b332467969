#pragma once
// How the RaVarav tables play back the payments of a hand above the seats. The seat layer
// gathers the records that arrive close together into one batch; the batch becomes steps, each
// shown as one gold plate per player involved (1.4 s a step):
// - the kong and win payments of the batch as one merged step: one line per player, with the
//   status of his first line and the sum of his gold, under the action of the last such record;
// - then one step per transfer (呼叫转移), per flower-pig check (查花猪), per wait check (查大叫)
//   and per refund (退税), in that order, each group in batch order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"

namespace mj {

struct RaVaravSettleStep {
  int action = 0;
  std::vector<RaVaravSettleRow> settles;
  bool operator==(const RaVaravSettleStep&) const = default;
};

std::vector<RaVaravSettleStep> raVaravSettleSteps(const std::vector<RaVaravRealTimeSettleData::Ptr>& batch);

// Whether a batch holds a kong payment or a win (the plates then wait for the action's word).
bool raVaravBatchHasWinOrGang(const std::vector<RaVaravRealTimeSettleData::Ptr>& batch);

// The headline word of a step ("" for none) and its voice ("" for none).
std::string raVaravSettleWord(int action);
std::string raVaravSettleVoice(int action);

}  // namespace mj
