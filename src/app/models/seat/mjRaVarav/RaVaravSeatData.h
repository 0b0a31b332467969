#pragma once
// RaVaravSeatData: the table of the RaVarav family, base of the XueLiuChengHe, FengKuangXueZhan
// and XueZhanDaoDi tables. Over the table model it adds:
// - a lack phase before play, in which every player declares one suit void;
// - play that goes on after a win, until at most one player still plays or the wall is empty
//   (whether a winner stays in the hand is the variant's getEnableWinMore);
// - a payment for every kong and win at once (RaVaravRealTimeSettleData), with the refund of a
//   kong robbed or won on right after it;
// - the hold of the whole hand while a player whose gold ran out decides to recharge or give up;
// - three end checks at an empty wall (flower pig, not ready, and the refund of the kong money
//   of those caught);
// - at online tables, the early settle of the signed-in user who leaves the hand.
// Local tables (offline and weak-network games) make the payments themselves; server tables
// receive them as pushes and move no gold themselves.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"

namespace mj {

class RaVaravSeatData : public SeatData {
 public:
  // ---- hooks of the table model ---------------------------------------------------------------
  bool getIsRaVaravGame() const override { return true; }
  bool getEnableWinMore() const override { return true; }
  std::span<const int> getAllCardId() const override;
  std::optional<SeatScoredWin> scoreWin(const SeatWinContext& ctx) override;
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override;
  SeatLocalSettleData::Ptr newLocalSettleData() const override;
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int> gameType) const override;
  // A new local hand starts with every player declaring his void suit.
  int getStartStatus() const override { return kSeatLack; }
  void didFlow() override;
  std::optional<bool> lack(std::int64_t uid, int suit) override;
  bool getIsAllLack() const override;
  std::optional<bool> confirmLose(std::int64_t uid, bool lose, std::optional<std::int64_t> gold) override;
  bool getIsAllConfirmLose() const override;
  UidList getWinNextUids(const SeatActionData& action) const override;
  bool checkRealTimeSettle(const Value& payment) const override;
  void addRealTimeSettle(const Value& payment) override;
  void addWeakGameRealTimeSettle(const Value& payment) override;
  void didAddRealTimeSettle() override;
  std::int64_t getRealTimeSettleTotalWithUid(std::int64_t uid) const override;
  // The payments that have a row for the uid.
  std::vector<std::shared_ptr<SeatRealTimeSettle>> getRealTimeSettleListWithUid(std::int64_t uid) const override;
  std::vector<int> ai_beChowWinCardIdList(const SeatPlayerCardsData::Ptr& asker) override;

  // ---- payments --------------------------------------------------------------------------------
  const std::vector<RaVaravRealTimeSettleData::Ptr>& getPayments() const { return payments_; }
  // The uid's display rows of every payment that has one, in payment order.
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> getRealTimeSettlePlayerDataListWithUid(std::int64_t uid) const;
  // A payment this client made (local games) / one the server pushed.
  void addWeakGameRealTimeSettle(RaVaravRealTimeSettleData::Ptr payment);
  void addRealTimeSettle(RaVaravRealTimeSettleData::Ptr payment);
  // The payments of the last applied action (local games only).
  void realTimeSettle();
  // The empty-wall checks, in the order didFlow runs them.
  void chaHuaZhu();
  void chaDaJiao();
  void tuiShui();

  // ---- early and final settles -----------------------------------------------------------------
  // The table's room when its hands are settled (not a tutorial's).
  const excel::RoomRow* settledRoom();
  std::optional<Value> getSettleGameInfo();
  // The uid's settle line: built once from `settle` (this table's settlement class when none is
  // given) and kept, so the line a player settled alone is the one the hand's end sends again.
  std::optional<SeatSettleLine> getSettleLineByUid(const SeatLocalSettleData* settle, std::int64_t uid);
  void userSettle(std::int64_t uid);
  bool getUserSettleFlagByUid(std::int64_t uid) const;
  void setUserSettleFlagByUid(std::int64_t uid, bool settled);
  // The server accepted the uid's early settle: later payments no longer move his gold.
  void didUserSettle(std::int64_t uid);

  // The players whose tiles still play, in table order.
  int getPlayingCount() const;

 protected:
  void initData() override;
  std::optional<SeatSettleSummary> makeSettleSummary() override;
  bool validate() override;
  SeatAcceptOutcome acceptActionStep(const SeatActionData::Ptr& action, bool immediate) override;

 private:
  void appendPayment(const RaVaravRealTimeSettleData::Ptr& payment);
  void initRealTimeSettle();
  void selfSettleAfterWin(const SeatActionData& win);
  bool isRestoring() const;

  std::vector<RaVaravRealTimeSettleData::Ptr> payments_{};
  std::vector<RaVaravRealTimeSettleData::Ptr> storedPayments_{};
  std::map<std::int64_t, SeatSettleLine> userSettles_{};
  std::map<std::int64_t, bool> userSettleFlags_{};
};

// Registers the tables of game types 3 (XueLiuChengHe), 4 (FengKuangXueZhan) and 6
// (XueZhanDaoDi) for the table model's factory and the table manager's class-level operations.
void registerRaVaravSeatDataFactories();

}  // namespace mj
