#pragma once
// The in-play payments of a RaVarav hand. Every payment (a kong, a win, the refund of a kong, an
// end-of-wall check, a transfer) is one RaVaravRealTimeSettleData: what caused it, its points and
// multiplier, and one settle row {uid, status, deltaGold} per player involved. The table builds
// them in local games with the builders below and receives them as server pushes in server
// games; the list is stored with the seat table and is the source of the end settlement.
// Each payment also keeps one display row per player (RaVaravRealTimeSettlePlayerData) with the
// text, multiplier, gold change and counterpart names the real-time settlement views show.
//
// Amounts: base is the room's base; a payer never pays more than his gold unless the table
// allows gold below zero, and is short (listed in beClearUids) when his gold is below what he
// owes; receivers share what was really paid in proportion to what each was owed (shareOut:
// half up where that adds up, and never more or less in all than was paid).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;
class RaVaravRealTimeSettleData;

// One player's part in one payment.
struct RaVaravSettleRow {
  std::int64_t uid = 0;
  int status = 0;  // kWinStatus for a receiver, kLoseStatus for a payer
  std::int64_t deltaGold = 0;
  bool operator==(const RaVaravSettleRow&) const = default;
};

class RaVaravRealTimeSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<RaVaravRealTimeSettlePlayerData>;

  // The display row of `uid` in `payment`; nothing (logged) without a table, payment or uid.
  static Ptr createWithSeatData(const SeatData* seat, const RaVaravRealTimeSettleData* payment,
                                std::optional<std::int64_t> uid);

  std::int64_t getUid() const { return uid_; }
  const std::vector<std::int64_t>& getFromUids() const { return fromUids_; }
  const std::string& getFromName() const { return fromName_; }
  int getAction() const { return action_; }
  int getStatus() const { return status_; }
  std::int64_t getDeltaGold() const { return deltaGold_; }
  // The records of the payment's point ids, made on first use: only the payment screens read
  // them, and a hand makes several payments of four rows each.
  const std::vector<RaVaravPointDataBase>& getPointDataArr() const;
  std::int64_t getAllPoint() const { return allPoint_; }
  bool getIsWinAction() const { return isWinAction_; }

  // The point ids of pointDataArr, computed once.
  const std::vector<int>& getPointList() const;
  // The row's text ("自摸(清一色 2根)", "被刮风", "点炮", ...), computed once.
  const std::string& getPointName() const;
  // "<text> <multiplier>倍  <gold>金币 <names>".
  std::string tostring() const;

 private:
  std::int64_t uid_ = 0;
  std::vector<std::int64_t> fromUids_{};
  std::string fromName_{};
  int action_ = 0;
  int status_ = 0;
  std::int64_t deltaGold_ = 0;
  std::vector<int> pointIds_{};
  mutable std::optional<std::vector<RaVaravPointDataBase>> pointDataArr_{};
  std::int64_t allPoint_ = 0;
  bool isWinAction_ = false;
  mutable std::optional<std::vector<int>> pointList_{};
  mutable std::optional<std::string> pointName_{};
};

class RaVaravRealTimeSettleData : public SeatRealTimeSettle {
 public:
  using Ptr = std::shared_ptr<RaVaravRealTimeSettleData>;
  using UidList = std::vector<std::int64_t>;

  RaVaravRealTimeSettleData() = default;
  // From the stored or pushed record; nothing (logged) for a record that is not a payment.
  static Ptr create(const Value& record);
  // {uid, action, points, allPoint, beClearUids, settles, isWinAction}.
  Value toTable() const override;

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t v) { uid_ = v; }
  int getAction() const { return action_; }
  void setAction(int v) { action_ = v; }
  const std::optional<std::vector<int>>& getPoints() const { return points_; }
  void setPoints(std::optional<std::vector<int>> v) { points_ = std::move(v); }
  std::int64_t getAllPoint() const { return allPoint_; }
  void setAllPoint(std::int64_t v) { allPoint_ = v; }
  const std::map<std::int64_t, bool>& getBeClearMap() const { return beClear_; }
  void setBeClearMap(std::map<std::int64_t, bool> v) { beClear_ = std::move(v); }
  UidList getBeClearUids() const;
  const std::vector<RaVaravSettleRow>& getSettles() const { return settles_; }
  void setSettles(std::vector<RaVaravSettleRow> v) { settles_ = std::move(v); }
  bool getIsWinAction() const { return isWinAction_; }
  void setIsWinAction(bool v) { isWinAction_ = v; }
  const std::map<std::int64_t, RaVaravSettleRow>& getSettleMap() const { return settleMap_; }
  void setSettleMap(std::map<std::int64_t, RaVaravSettleRow> v) { settleMap_ = std::move(v); }
  const std::map<std::int64_t, RaVaravRealTimeSettlePlayerData::Ptr>& getSettlePlayerDataDict() const { return rows_; }
  void setSettlePlayerDataDict(std::map<std::int64_t, RaVaravRealTimeSettlePlayerData::Ptr> v) { rows_ = std::move(v); }

  // Builds the settle map and one display row per settle row (rows that cannot be built are
  // left out).
  void initSettlePlayerData(const SeatData& seat);
  RaVaravRealTimeSettlePlayerData::Ptr getSettlePlayerDataWithUid(std::int64_t uid) const;
  std::int64_t getDeltaGoldWithUid(std::int64_t uid) const override;
  std::optional<int> getStatusWithUid(std::int64_t uid) const;
  // In settle-row order.
  UidList getUidsWithStatus(int status) const;
  // A receiver's payers, a payer's receivers; nothing for a uid without a row of either kind.
  std::optional<UidList> getFromUids(std::int64_t uid) const;
  bool isGangAction() const;
  static bool isWinAction(int code);
  static std::int64_t enableLoseGold(const SeatData& seat, std::int64_t gold, std::int64_t owed);

  // ---- builders: each gives a payment whose display rows are built, or nothing (logged) ----
  static Ptr createGangWithSeatData(SeatData& seat, const SeatActionData& kong);
  static std::vector<Ptr> createWinWithSeatData(SeatData& seat, const SeatActionData& win);
  static Ptr createTuiShui(SeatData& seat, const RaVaravRealTimeSettleData& kong);
  static Ptr createHuJiaoZhuanYiWithSeatData(SeatData& seat, const RaVaravRealTimeSettleData& kong,
                                             const SeatActionData& win);
  static Ptr createHuaZhuWithSeatData(SeatData& seat, const UidList& pigs, const UidList& others);
  static Ptr createDaJiaoWithSeatData(SeatData& seat, const UidList& notReady, const UidList& ready);
  static Ptr createTuiShuiWithSeatData(SeatData& seat, const UidList& refunders, const UidList& others);

  // The point balance of a win action by uid (every player of the table, 0 when untouched).
  static std::map<std::int64_t, std::int64_t> getWinPointMap(SeatData& seat, const SeatActionData& win);
  // The uids of one win: the winner and his payers (for a self-draw every other player still
  // playing normally, else the discarder).
  static UidList getAllUidWithWinData(SeatData& seat, const SeatWinData& win);
  static UidList getWinUidList(const SeatActionData& win);

 private:
  static Ptr createEndCheck(SeatData& seat, const UidList& payers, const UidList& receivers, int multiplier,
                            MjAction code, const char* builder);

  std::int64_t uid_ = 0;
  int action_ = 0;
  std::optional<std::vector<int>> points_{};
  std::int64_t allPoint_ = 0;
  std::map<std::int64_t, bool> beClear_{};
  std::vector<RaVaravSettleRow> settles_{};
  bool isWinAction_ = false;
  std::map<std::int64_t, RaVaravSettleRow> settleMap_{};
  std::map<std::int64_t, RaVaravRealTimeSettlePlayerData::Ptr> rows_{};
};

}  // namespace mj
