#pragma once
// The settlement of a hand of the national-rules family. A win is worth the winner's fan total
// x 2^(his doubles) x the task multiplier (when he completed the table's task), in points; a
// self-drawn win is paid by every other player, a win on a discard or a robbed kong by the
// player who let it go. At tables the device settles itself the points become gold by the
// room's base, no loser paying more than he has and several winners sharing what was paid in
// proportion to their points; at server-settled tables the rows carry no gold until the
// server's figures arrive.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatSettleData.h"

namespace mj {

class GuoBiaoSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData>;

  const std::string& getWinActionName() const { return winActionName_; }
  void setWinActionName(std::string v) { winActionName_ = std::move(v); }
  // The fan ids of the row, in order.
  std::vector<int> getPoints() const override;
  // A row from the server's settle record {uid, player, settleInfo}; false without either map.
  bool createWithTable(const Value& table) override;

 private:
  std::string winActionName_ = "";
};

class GuoBiaoSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using Ptr = std::shared_ptr<GuoBiaoSeatLocalSettleData>;

  // The settlement of the table's last action (the drawn-game one when it is no win); nothing
  // without a table, for a win without a tile, or without the table's room.
  static Ptr createWithSeatData(SeatData* seat);
  static Ptr createFlowWithSeatData(SeatData* seat);

  static std::int64_t enableLoseGold(const SeatData& seat, std::int64_t gold, std::int64_t loss);
  static std::map<std::int64_t, int> getDoubleCountMap(const SeatData& seat);
  static std::map<std::int64_t, std::int64_t> getDoubleTimesMap(const SeatData& seat);
  static std::map<std::int64_t, bool> getTaskDoneMap(const SeatData& seat);
  static std::map<std::int64_t, std::int64_t> getTaskTimesMap(const SeatData& seat);

  struct WinPoints {
    std::map<std::int64_t, std::int64_t> points;      // won (+) or lost (-)
    std::map<std::int64_t, std::string> parts;        // "自摸", "被自摸", "捉炮胡", "点炮"
    std::map<std::int64_t, PointDataBase> headlines;  // each winner's headline fan
  };
  static WinPoints getWinPointMapAndWinActionName(const SeatData& seat, const SeatActionData& win);
  // The same, from the table's double counts and task times already taken (getDoubleCountMap,
  // getTaskTimesMap): the settlement reads them for its rows too.
  static WinPoints getWinPointMapAndWinActionName(const SeatData& seat, const SeatActionData& win,
                                                  const std::map<std::int64_t, int>& doubleCounts,
                                                  const std::map<std::int64_t, std::int64_t>& taskTimes);
  static std::map<std::int64_t, SeatWinData> getWinDataDict(const SeatActionData& win);

  SeatLocalSettlePlayerData::Ptr getWinSettleData() const override;

 private:
  std::vector<std::int64_t> winnerUids_{};
};

}  // namespace mj
