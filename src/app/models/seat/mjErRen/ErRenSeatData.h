#pragma once
// ErRenSeatData: the two-player GuoBiao table: 16 tile kinds (characters and honours, 64 tiles),
// two seats facing each other, doubling, and the in-table task checked on every request.

#include <array>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"

namespace mj {

class ErRenSeatData : public GuoBiaoSeatData {
 public:
  static constexpr int kMaxDouble = 3;

  int getPlayerCount() const override { return 2; }
  std::span<const int> getDirectionList() const override { return kDirections; }
  std::span<const int> getAllCardId() const override { return ErRenCardIdConfig; }
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override;
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int> gameType) const override;
  // The base step, then: when the table has a task the actor has not completed, whether this
  // request completes it (stored on the request as its `doneTask`).
  void willRequestAction(const SeatActionData* action, std::int64_t number) override;

  // Whether `action` by a player who has doubled `doubles` times completes the task.
  static bool completesTask(const SeatTaskData& task, const SeatActionData& action, int doubles);
  // The player-tiles entries of a table made on the device: {host false, ready true, ting
  // false, uid, isRobot, double 0, maxDouble 3} per player record {uid, isRobot}, in order.
  Value createPlayerCardsWithPlayers(const Value& players) const override;

 private:
  static constexpr std::array<int, 2> kDirections = {kBottomIndex, kTopIndex};
};

}  // namespace mj
