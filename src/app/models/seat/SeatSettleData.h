#pragma once
// The result of one hand. SeatOnlineSettleData (with one SeatOnlineSettlePlayerData per player)
// is the server's settlement of an online hand, built from the push "on_seat_settle".
// SeatLocalSettleData (with one SeatLocalSettlePlayerData per seat) is the settlement the table
// screens show: the table builds it through its variant's class at the end of the hand and, in
// an online hand, merges the server's rows into it, whose gold, experience, buffs and bonuses
// replace the local figures. The base classes hold the fields, the lookups and the bonus sums;
// building from a table is the variants' hook.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/HallTables.h"
#include "app/models/TopLevel.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;

// One item of a settlement row (experience 1001, hearts 1301, ...).
struct SeatSettleItem {
  std::int64_t id = 0;
  std::int64_t count = 0;
};

class SeatOnlineSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<SeatOnlineSettlePlayerData>;
  // Nothing (logged) for an entry that is not a settlement row.
  static Ptr create(const Value& entry);

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t v) { uid_ = v; }
  std::int64_t getGold() const { return gold_; }
  void setGold(std::int64_t v) { gold_ = v; }
  std::int64_t getDeltaGold() const { return deltaGold_; }
  void setDeltaGold(std::int64_t v) { deltaGold_ = v; }
  const std::optional<std::vector<SeatSettleItem>>& getItemDataArr() const { return items_; }
  void setItemDataArr(std::optional<std::vector<SeatSettleItem>> v) { items_ = std::move(v); }
  std::int64_t getEquipAddGold() const { return equipAddGold_; }
  void setEquipAddGold(std::int64_t v) { equipAddGold_ = v; }
  std::int64_t getEquipAddExp() const { return equipAddExp_; }
  void setEquipAddExp(std::int64_t v) { equipAddExp_ = v; }
  std::int64_t getVipAddExp() const { return vipAddExp_; }
  void setVipAddExp(std::int64_t v) { vipAddExp_ = v; }
  const Value& getBuffList() const { return buffList_; }
  // Sorts the buffs in effect first, then by showing priority.
  void setBuffList(Value list);
  const Value& getEquipAddGoldList() const { return equipAddGoldList_; }
  void setEquipAddGoldList(Value v) { equipAddGoldList_ = std::move(v); }
  const Value& getEquipAddExpList() const { return equipAddExpList_; }
  void gsetEquipAddExpList(Value v) { equipAddExpList_ = std::move(v); }

  // The experience (1001) and hearts (1301) items of the hand, summed once and kept.
  std::int64_t getAllAddExp() const;
  std::int64_t getAllAddHeart() const;

 private:
  std::int64_t sumOf(std::int64_t itemId) const;

  std::int64_t uid_ = 0;
  std::int64_t gold_ = 0;
  std::int64_t deltaGold_ = 0;
  std::optional<std::vector<SeatSettleItem>> items_{};
  std::int64_t equipAddGold_ = 0;
  std::int64_t equipAddExp_ = 0;
  std::int64_t vipAddExp_ = 0;
  Value buffList_{};
  Value equipAddGoldList_{};
  Value equipAddExpList_{};
  mutable std::optional<std::int64_t> allAddExp_{};
  mutable std::optional<std::int64_t> allAddHeart_{};
};

class SeatOnlineSettleData {
 public:
  using Ptr = std::shared_ptr<SeatOnlineSettleData>;
  // Nothing (logged) when the push's data is not a settlement.
  static Ptr create(const Value& data);

  std::int64_t getGameId() const { return gameId_; }
  void setGameId(std::int64_t v) { gameId_ = v; }
  std::int64_t getRoomId() const { return roomId_; }
  void setRoomId(std::int64_t v) { roomId_ = v; }
  const std::vector<SeatOnlineSettlePlayerData::Ptr>& getSettleDataArr() const { return settleDataArr_; }
  void setSettleDataArr(std::vector<SeatOnlineSettlePlayerData::Ptr> v) { settleDataArr_ = std::move(v); }

  SeatOnlineSettlePlayerData::Ptr getSettleDataWithUid(std::int64_t uid) const;
  std::optional<std::vector<SeatSettleItem>> getItemDataArrWithUid(std::int64_t uid) const;

 private:
  std::int64_t gameId_ = 0;
  std::int64_t roomId_ = 0;
  std::vector<SeatOnlineSettlePlayerData::Ptr> settleDataArr_{};
};

class SeatLocalSettlePlayerData {
 public:
  using Ptr = std::shared_ptr<SeatLocalSettlePlayerData>;
  virtual ~SeatLocalSettlePlayerData() = default;

  // Hook: the variant builds a row from {player, settleInfo}; the base gives nothing.
  virtual bool createWithTable(const Value& table);
  // Hook: the ids of the row's patterns; the base gives an empty list.
  virtual std::vector<int> getPoints() const { return {}; }

  // Merges the server's row: its gold, experience, bonuses and buffs replace the local figures.
  void setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* server);

  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t v) { uid_ = v; }
  int getWinStatus() const { return winStatus_; }
  void setWinStatus(int v) { winStatus_ = v; }
  void setNickname(std::optional<std::string> v) { nickname_ = std::move(v); }
  const std::optional<std::string>& getIcon() const { return icon_; }
  void setIcon(std::optional<std::string> v) { icon_ = std::move(v); }
  int getSex() const { return sex_; }
  void setSex(int v) { sex_ = v; }
  const std::optional<std::int64_t>& getNewtitle() const { return newtitle_; }
  void setNewtitle(std::optional<std::int64_t> v) { newtitle_ = v; }
  std::int64_t getDeltaGold() const { return deltaGold_; }
  void setDeltaGold(std::int64_t v) { deltaGold_ = v; }
  std::int64_t getAddGold() const { return addGold_; }
  void setAddGold(std::int64_t v) { addGold_ = v; }
  std::int64_t getDeltaExp() const { return deltaExp_; }
  void setDeltaExp(std::int64_t v) { deltaExp_ = v; }
  std::int64_t getAddExp() const { return addExp_; }
  void setAddExp(std::int64_t v) { addExp_ = v; }
  const std::optional<std::int64_t>& getDeltaHeart() const { return deltaHeart_; }
  void setDeltaHeart(std::optional<std::int64_t> v) { deltaHeart_ = v; }
  std::int64_t getCurrentWins() const { return currentWins_; }
  void setCurrentWins(std::int64_t v) { currentWins_ = v; }
  bool getBeClear() const { return beClear_; }
  void setBeClear(bool v) { beClear_ = v; }
  const std::vector<CardData>& getHandCardDataArr() const { return handCardDataArr_; }
  void setHandCardDataArr(std::vector<CardData> v) { handCardDataArr_ = std::move(v); }
  const std::vector<PairData>& getPairDataArr() const { return pairDataArr_; }
  void setPairDataArr(std::vector<PairData> v) { pairDataArr_ = std::move(v); }
  const std::vector<PointDataBase>& getPointDataArr() const { return pointDataArr_; }
  void setPointDataArr(std::vector<PointDataBase> v) { pointDataArr_ = std::move(v); }
  std::int64_t getAllPoint() const { return allPoint_.value_or(0); }
  void setAllPoint(std::optional<std::int64_t> v) { allPoint_ = v; }
  std::optional<int> getDoubleCount() const { return doubleCount_; }
  void setDoubleCount(std::optional<int> v) { doubleCount_ = v; }
  std::optional<std::int64_t> getTaskTimes() const { return taskTimes_; }
  void setTaskTimes(std::optional<std::int64_t> v) { taskTimes_ = v; }
  const std::optional<std::string>& getFromName() const { return fromName_; }
  void setFromName(std::optional<std::string> v) { fromName_ = std::move(v); }
  int getDirection() const { return direction_; }
  void setDirection(int v) { direction_ = v; }
  std::int64_t getLevel() const { return lv_; }
  void setLevel(std::int64_t v) { lv_ = v; }
  std::int64_t getMaxLevel() const { return maxLv_; }
  void setMaxLevel(std::int64_t v) { maxLv_ = v; }
  const std::vector<CardData>& getWinCardDataArr() const { return winCardDataArr_; }
  void setWinCardDataArr(std::vector<CardData> v) { winCardDataArr_ = std::move(v); }
  int getZhuoJiCardId() const { return zhuoJiCardId_; }
  void setZhuoJiCardId(int v) { zhuoJiCardId_ = v; }
  const Value& getBuffList() const { return buffList_; }
  // Sorts the buffs like the server row and sums the gold the buffs in effect add.
  void setBuffList(Value list);
  std::int64_t getBuffAddGold() const { return buffAddGold_; }
  void setBuffAddGold(std::int64_t v) { buffAddGold_ = v; }
  const std::optional<std::string>& getBestPointNameInTable() const { return bestPointNameInTable_; }
  void setBestPointNameInTable(std::optional<std::string> v) { bestPointNameInTable_ = std::move(v); }
  const Value& getEquipAddGoldList() const { return equipAddGoldList_; }
  void setEquipAddGoldList(Value v) { equipAddGoldList_ = std::move(v); }
  const Value& getEquipAddExpList() const { return equipAddExpList_; }
  void setEquipAddExpList(Value v) { equipAddExpList_ = std::move(v); }

  bool getIsSingle() const { return uid_ < 0; }
  std::string getNickname() const;
  std::string getIconUrl() const;
  std::string getSmallIconUrl() const { return getIconUrl(); }
  std::string getDefaultIconImage() const;
  std::int64_t getDoubleTimes() const;
  std::int64_t getSumTimes() const;
  bool isFullLevel() const { return isAtTopLevel(lv_, maxLv_); }
  std::int64_t getDeltaGoldWithBuffList() const;
  std::int64_t getEquipAddGold() const;
  std::int64_t getVipAddGold() const;

  Value toTable() const;

 private:
  bool isOwnRow() const;

  std::int64_t uid_ = 0;
  int winStatus_ = 0;
  std::optional<std::string> nickname_{};
  std::optional<std::string> icon_{};
  int sex_ = 0;
  std::optional<std::int64_t> newtitle_{};
  std::int64_t deltaGold_ = 0;
  std::int64_t addGold_ = 0;
  std::int64_t deltaExp_ = 0;
  std::int64_t addExp_ = 0;
  std::optional<std::int64_t> deltaHeart_ = 0;
  std::int64_t currentWins_ = 0;
  bool beClear_ = false;
  std::vector<CardData> handCardDataArr_{};
  std::vector<PairData> pairDataArr_{};
  std::vector<PointDataBase> pointDataArr_{};
  std::optional<std::int64_t> allPoint_ = 0;
  std::optional<int> doubleCount_ = 0;
  std::optional<std::int64_t> taskTimes_ = 1;
  std::optional<std::string> fromName_{};
  int direction_ = 0;
  std::int64_t lv_ = 1;
  std::int64_t maxLv_ = 1;
  std::vector<CardData> winCardDataArr_{};
  int zhuoJiCardId_ = 0;
  Value buffList_{};
  std::int64_t buffAddGold_ = 0;
  std::optional<std::string> bestPointNameInTable_{};
  Value equipAddGoldList_{};
  Value equipAddExpList_{};

  mutable std::optional<std::string> channelNickname_{};
  mutable std::optional<std::string> headUrl_{};
  mutable std::optional<std::string> iconUrl_{};
  mutable std::optional<std::int64_t> doubleTimes_{};
  mutable std::optional<std::int64_t> sumTimes_{};
};

class SeatLocalSettleData {
 public:
  using Ptr = std::shared_ptr<SeatLocalSettleData>;
  virtual ~SeatLocalSettleData() = default;

  // Hook: the variant's settlement of an ended table; the base gives nothing.
  static Ptr createWithSeatData(const SeatData& seat);

  std::int64_t getSelfUid() const { return selfUid_; }
  void setSelfUid(std::int64_t v) { selfUid_ = v; }
  const std::optional<excel::RoomRow>& getRoomData() const { return roomData_; }
  void setRoomData(std::optional<excel::RoomRow> v) { roomData_ = std::move(v); }
  const std::vector<SeatLocalSettlePlayerData::Ptr>& getSettlePlayerDataArr() const { return rows_; }
  void setSettlePlayerDataArr(std::vector<SeatLocalSettlePlayerData::Ptr> v) { rows_ = std::move(v); }

  // Merges every server row whose uid has a local row.
  void setOnlineSettleData(const SeatOnlineSettleData* server);
  SeatLocalSettlePlayerData::Ptr getSettlePlayerDataWithUid(std::int64_t uid) const;
  SeatLocalSettlePlayerData::Ptr getSettlePlayerDataWithDirection(int direction) const;
  std::int64_t getDeltaGoldWithUid(std::int64_t uid) const;
  int getWinStatusWithUid(std::int64_t uid) const;
  int getWinStatusWithDirection(int direction) const;
  SeatLocalSettlePlayerData::Ptr getSelfSettleData() const { return getSettlePlayerDataWithUid(selfUid_); }
  std::int64_t getSelfDeltaGold() const { return getDeltaGoldWithUid(selfUid_); }
  std::vector<int> getPointsWithUid(std::int64_t uid) const;
  // Hook: the winner's row in the variants; the base gives nothing.
  virtual SeatLocalSettlePlayerData::Ptr getWinSettleData() const { return nullptr; }

  Value toTable() const;

 private:
  std::int64_t selfUid_ = 0;
  std::optional<excel::RoomRow> roomData_{};
  std::vector<SeatLocalSettlePlayerData::Ptr> rows_{};
};

// One player's line of a finished hand's settlement: what the weak-network settle request sends
// the server and what the end-of-hand statistics read.
struct SeatSettleLine {
  std::int64_t uid = 0;
  // The player's gold after the hand; none when the table holds no record of the player.
  std::optional<std::int64_t> gold{};
  std::int64_t deltaGold = 0;
  int winStatus = 0;
  std::vector<int> points{};

  // The uid's line of a settlement; `gold` is the player's gold after the hand.
  static SeatSettleLine of(const SeatLocalSettleData& settle, std::int64_t uid, std::optional<std::int64_t> gold);
  // {deltaGold, gold, points, uid, winStatus}
  Value toValue() const;
};

// A finished hand's settlement in that form: one line per player and the players whose gold ran
// out. Made once by the table, typed, since most hands only report it; the request's record is
// written from it only for a hand the server settles.
struct SeatSettleSummary {
  std::int64_t gameId = 0;
  std::int64_t roomId = 0;
  std::vector<SeatSettleLine> lines{};
  std::optional<std::vector<std::int64_t>> clearUids{};

  // {gameId, roomId, settles, clearUids (when any was noted)}
  Value toValue() const;
};

// The buffs sorted in effect first (status 1), then by ascending showing priority.
Value sortedBuffList(Value list);
// The counts of the `addItems` of `itemId` over the entries of `list` that `pick` accepts.
std::int64_t sumAddItems(const Value& list, std::int64_t itemId, bool (*pick)(const Value& entry));

}  // namespace mj
