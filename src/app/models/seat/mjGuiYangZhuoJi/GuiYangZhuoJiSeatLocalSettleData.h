#pragma once
// The settlement of a GuiYang hand: for every player a list of point rows (the win, the
// readiness payments of a drawn game, chickens and beans, each naming who pays whom), his point
// total and, in local games, his gold change capped by the payers' gold. Equal rows are merged
// for the screens; the totals are taken before the merge.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

// One point row: who it belongs to, whom he receives from (status true) or pays (false), the
// point and how many equal rows it stands for.
class GuiYangZhuoJiLocalSettlePlayerShowData {
 public:
  using Ptr = std::shared_ptr<GuiYangZhuoJiLocalSettlePlayerShowData>;
  // Nothing (logged) without a table, uid, counterparts, a point id of the table or room data.
  static Ptr createWithSeatData(SeatData* seat, std::optional<std::int64_t> uid, int pointId,
                                const std::vector<std::int64_t>& fromUids, bool status);

  std::int64_t getUid() const { return uid_; }
  const std::vector<std::int64_t>& getFromUids() const { return fromUids_; }
  const std::string& getFromName() const { return fromName_; }
  int getAction() const { return action_; }
  bool getStatus() const { return status_; }
  std::int64_t getDeltaGold() const { return deltaGold_; }
  void setDeltaGold(std::int64_t v) { deltaGold_ = v; }
  const GuiYangZhuoJiPointDataBase& getPointData() const { return pointData_; }
  int getNum() const { return num_; }
  void setNum(int v) { num_ = v; }
  std::int64_t getAllPoint() const { return allPoint_; }
  void setAllPoint(std::int64_t v) { allPoint_ = v; }

 private:
  std::int64_t uid_ = 0;
  std::vector<std::int64_t> fromUids_{};
  std::string fromName_{};
  int action_ = 0;
  bool status_ = false;
  std::int64_t deltaGold_ = 0;
  GuiYangZhuoJiPointDataBase pointData_{};
  int num_ = 1;
  std::int64_t allPoint_ = 0;
};

class GuiYangZhuoJiSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<GuiYangZhuoJiSeatLocalSettlePlayerData>;
  using Rows = std::vector<GuiYangZhuoJiLocalSettlePlayerShowData::Ptr>;

  // His merged point rows.
  const Rows& getShowDataArr() const { return rows_; }
  void setShowDataArr(Rows v) { rows_ = std::move(v); }
  // Each merged row's id `num` times, negative for a paying row, in row order.
  std::vector<int> getPoints() const override;
  bool createWithTable(const Value&) override { return false; }

 private:
  Rows rows_{};
};

class GuiYangZhuoJiSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using Ptr = std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData>;
  using Rows = GuiYangZhuoJiSeatLocalSettlePlayerData::Rows;

  struct PointMaps {
    std::map<std::int64_t, std::int64_t> totals;
    std::map<std::int64_t, Rows> rows;  // merged
    std::map<std::int64_t, GuiYangZhuoJiPointDataBase> bestWinPoints;
  };

  static Ptr createWithSeatData(SeatData* seat);
  static Ptr createFlowWithSeatData(SeatData* seat);
  // The totals, merged rows and best win points of a win (or of a drawn game without one).
  PointMaps getWinPointMap(SeatData& seat, const SeatActionData* win);
  static std::int64_t enableLoseGold(const SeatData& seat, std::int64_t gold, std::int64_t due);
  void initFromUidArr(const SeatData& seat);
  const std::vector<std::int64_t>& getFromUidArr(std::int64_t uid) const;
  static std::map<std::int64_t, SeatWinData> getWinDataDict(const SeatActionData& win);
  static std::map<std::int64_t, std::int64_t> getFlowWinPointArr(const SeatData& seat);
  static std::vector<std::int64_t> getNoJiaoZuiUidArr(const SeatData& seat);
  // The one id a win is charged by (its pattern and ways of winning combined).
  static int combinedWinPointId(const std::vector<int>& pointIds);

 private:
  static Ptr build(SeatData* seat, const SeatActionData* win);

  std::map<std::int64_t, std::vector<std::int64_t>> fromUidArr_{};
};

}  // namespace mj
