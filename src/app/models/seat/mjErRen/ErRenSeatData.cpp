/*
 * Sets up the two-player table and checks each outgoing request against the table's task. The base
 * step of willRequestAction runs first, then the actor's double count goes with the task and the
 * request to completesTask, and a yes is written back onto the request.
 */
#include "app/models/seat/mjErRen/ErRenSeatData.h"

#include <algorithm>

#include "app/configs/SeatTaskIdConfig.h"
#include "app/models/seat/mjErRen/ErRenSeatPlayerCardsData.h"
#include "app/utils/Log.h"

namespace mj {

SeatPlayerCardsData::Ptr ErRenSeatData::newPlayerCardsData(const Value& entry) const {
  return ErRenSeatPlayerCardsData::create(entry);
}

std::unique_ptr<DealCardManager> ErRenSeatData::newDealCardManager(std::optional<int>) const {
  return std::make_unique<ErRenDealCardManager>();
}

// The task's value is read by its kind: a tile id for the meld and win-card tasks, an entry of the
// win's points for kWinPoint, a count for kDouble.
bool ErRenSeatData::completesTask(const SeatTaskData& task, const SeatActionData& action, int doubles) {
  const std::int64_t v = task.getValue();
  const MjAction code = action.getAction();
  const int first = action.getFirstCardId();
  switch (task.getId()) {
    case SeatTaskId::kChow: return code == MjAction::kChow && first == v;
    case SeatTaskId::kPeng: return code == MjAction::kPeng && first == v;
    case SeatTaskId::kGang: return action.isGangAction() && first == v;
    case SeatTaskId::kWinCard: return action.isWinAction() && first == v;
    case SeatTaskId::kWinPoint: {
      if (!action.isWinAction()) return false;
      for (const SeatWinData& w : action.getWinDataArr()) {
        // Wins of other players are skipped, but an action without a uid can't be matched to one,
        // so then every win entry is looked at.
        if (w.getUid() != action.getUid() && action.hasUid()) continue;
        const auto& points = w.getPoints();
        if (points && std::find(points->begin(), points->end(), v) != points->end()) return true;
      }
      return false;
    }
    // The request itself is counted on top of `doubles`: with 1 passed in, this double completes a
    // task of value 2.
    case SeatTaskId::kDouble: return code == MjAction::kDouble && doubles + 1 == v;
    default: return false;
  }
}

void ErRenSeatData::willRequestAction(const SeatActionData* action, std::int64_t number) {
  GuoBiaoSeatData::willRequestAction(action, number);
  // The base step has already run with the null action; only the task check is left out.
  if (!action) {
    print_manager("Warning: ErRenSeatData:willRequestAction actionData == nil");
    return;
  }
  auto cards = getPlayerCardsDataWithUid(action->getUid());
  if (!cards) {
    print_manager("Warning: ErRenSeatData:willRequestAction playerCardsData == nil");
    return;
  }
  const auto& task = getTaskData();
  if (!task || cards->getDoneTask()) return;
  // The request is the caller's own record (never a constant one); the outcome travels with it.
  if (completesTask(*task, *action, cards->getDouble())) const_cast<SeatActionData*>(action)->setDoneTask(true);
}

Value ErRenSeatData::createPlayerCardsWithPlayers(const Value& players) const {
  Value out = Value::list();
  for (const Value& p : players.items()) {
    out.push(Value::map({{"host", false},
                         {"ready", true},
                         {"ting", false},
                         {"uid", p["uid"]},
                         {"isRobot", p["isRobot"].truthy()},
                         {"double", 0},
                         {"maxDouble", kMaxDouble}}));
  }
  return out;
}

}  // namespace mj
