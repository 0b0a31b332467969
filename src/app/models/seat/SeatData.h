#pragma once
// SeatData: one hand at one table: the room, the players and their seats, every player's tiles,
// the wall, the last two applied actions, the in-hand task and payments. It is built from a seat
// table (the server's start push or restore answer, a saved weak-network table, or a local
// creation) and gives the same form back with toTable. A table that does not validate (seats,
// uids, tile ids and counts, actions) is refused whole, with a logged reason.
//
// Its moving half applies one numbered action at a time to every player, stepped on a 0.05 s
// timer (one tick to apply, one per player to recompute options, one to check for a flow),
// settles the competing claims on a discard (competeAction) and ends and settles the hand.
//
// It is the base of the variant table classes: what a variant changes goes through the virtual
// hooks (seats and tiles, scoring, record classes, the step function, flow and settlement, void
// suit and give-up, in-hand payments); the base answers are the GuoBiao four-player rules.
// Tables of a game type are made by the factory registered for it (createSeatDataForGameType).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/SeatWinContext.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class SeatTableReader;

// The `room` entry of a seat table: hall and room ids, and the values that override the room's.
struct SeatRoomRef {
  std::int64_t hall = 0;
  std::int64_t room = 0;
  std::optional<std::int64_t> base{};
  std::optional<std::int64_t> fee{};
  std::optional<std::int64_t> actionTime{};
};

// A scored win as the builders and hints read it.
struct SeatScoredWin {
  PointList points{};
  std::int64_t allPoint = 0;
};

// One stepped application of an action: resumed once per tick until it is done or fails.
class SeatActionStep {
 public:
  enum class Result { kContinue, kDone, kFailed };
  virtual ~SeatActionStep() = default;
  virtual Result resume() = 0;
};

class SeatData : public std::enable_shared_from_this<SeatData> {
 public:
  using Ptr = std::shared_ptr<SeatData>;
  using Completion = std::function<void(bool applied)>;
  using UidList = std::vector<std::int64_t>;
  static constexpr double kStepInterval = 0.05;

  SeatData() = default;
  virtual ~SeatData();
  SeatData(const SeatData&) = delete;
  SeatData& operator=(const SeatData&) = delete;

  // A base table from a seat table; nothing (logged) when the table does not validate.
  static Ptr create(const Value& seatTable);
  // A table of class T (a variant) from a seat table.
  template <class T>
  static std::shared_ptr<T> createAs(const Value& seatTable) {
    auto seat = std::make_shared<T>();
    if (!seat->construct(seatTable)) return nullptr;
    return seat;
  }
  // Validates the seat table and, when it is valid, builds the whole record from it. False
  // (logged) leaves the record empty.
  bool construct(const Value& seatTable);

  // ---- fields ----------------------------------------------------------------------------------
  std::int64_t getBid() const { return bid_; }
  void setBid(std::int64_t v) { bid_ = v; }
  int getStatus() const { return status_; }
  // Also passes the state to every player's tiles.
  void setStatus(int status);
  const std::optional<SeatRoomRef>& getRoom() const { return room_; }
  void setRoom(std::optional<SeatRoomRef> v) { room_ = std::move(v); }
  std::int64_t getGameId() const { return gameId_; }
  void setGameId(std::int64_t v) { gameId_ = v; }
  const std::optional<std::int64_t>& getLastTime() const { return lastTime_; }
  void setLastTime(std::optional<std::int64_t> v) { lastTime_ = v; }
  const std::optional<UidList>& getBeClearUids() const { return beClearUids_; }
  void setBeClearUids(std::optional<UidList> v) { beClearUids_ = std::move(v); }
  bool getNeedDeal() const { return needDeal_; }
  void setNeedDeal(bool v) { needDeal_ = v; }
  const Value& getRealTimeSettles() const { return realTimeSettles_; }
  const std::optional<std::int64_t>& getMinGold() const { return minGold_; }
  void setMinGold(std::optional<std::int64_t> v) { minGold_ = v; }
  bool getIsChargeProtect() const { return isChargeProtect_; }
  void setIsChargeProtect(bool v) { isChargeProtect_ = v; }

  // ---- members ---------------------------------------------------------------------------------
  const std::vector<std::shared_ptr<SeatPlayerData>>& getPlayerDataArr() const { return players_; }
  const std::vector<SeatPlayerCardsData::Ptr>& getPlayerCardsDataArr() const { return playerCards_; }
  const SeatActionData::Ptr& getLastActionData() const { return lastAction_; }
  // Also stamps `lastTime` with the server time.
  void setLastActionData(SeatActionData::Ptr action);
  const SeatActionData::Ptr& getExLastActionData() const { return exLastAction_; }
  void setExLastActionData(SeatActionData::Ptr action) { exLastAction_ = std::move(action); }
  const std::vector<std::shared_ptr<SeatRealTimeSettle>>& getRealTimeSettleDataArr() const { return realTimeSettleArr_; }
  void setRealTimeSettleDataArr(std::vector<std::shared_ptr<SeatRealTimeSettle>> v) { realTimeSettleArr_ = std::move(v); }
  const std::optional<SeatTaskData>& getTaskData() const { return task_; }
  void setTaskData(std::optional<SeatTaskData> v) { task_ = std::move(v); }
  // A copy of the catalogue room with the table's own base, fee and action time; looked up on
  // first use (again on later calls while the catalogue has no such room).
  const excel::RoomRow* getRoomData();
  const excel::RoomRow* getRoomData() const { return roomData_ ? &*roomData_ : nullptr; }
  void setRoomData(std::optional<excel::RoomRow> v) { roomData_ = std::move(v); }

  // ---- table-level answers ---------------------------------------------------------------------
  std::optional<bool> getIsSingle();
  std::optional<int> getGameType();
  std::int64_t getSelfUid();
  bool getIsPlaying() const { return status_ == kSeatPlaying || status_ == kSeatLack; }
  bool getIsWeakGame();
  bool getIsLocalSettle();
  double getTickTime();
  bool getEnableSettleNegative() const { return false; }
  std::optional<std::int64_t> getCurrentActionUid() const;
  std::optional<int> getCurrentActionDirection() const;
  std::optional<int> getBankerDirection() const;
  bool getIsInNextUids(std::int64_t uid) const;
  std::optional<std::int64_t> getEnableDrawUid() const;
  std::optional<std::int64_t> getNeedAutoDiscardUid() const;
  bool isContainActionData(const SeatActionData& action) const;
  std::optional<std::int64_t> getHelpRobotUid();
  static bool isRobotUid(std::int64_t uid) { return isRobotUidRule(uid); }
  int getShowCardCount();

  // ---- by uid, position and direction ----------------------------------------------------------
  std::shared_ptr<SeatPlayerData> getPlayerDataWithUid(std::int64_t uid) const;
  SeatPlayerCardsData::Ptr getPlayerCardsDataWithUid(std::int64_t uid) const;
  std::optional<int> getPositionWithUid(std::int64_t uid) const;
  std::optional<int> getDirectionWithUid(std::int64_t uid) const;
  bool getIsPlayingWithUid(std::int64_t uid) const;
  bool getIsHostWithUid(std::int64_t uid) const;
  bool getIsGiveUpWithUid(std::int64_t uid) const;
  bool getIsWinEndWithUid(std::int64_t uid) const;
  bool getIsReadyWithUid(std::int64_t uid) const;
  bool getIsXiaJiaoWithUid(std::int64_t uid) const;
  bool getTingWithUid(std::int64_t uid) const;
  std::optional<std::vector<MjAction>> getEnableActionArrWithUid(std::int64_t uid) const;
  std::int64_t getGoldWithUid(std::int64_t uid) const;
  std::int64_t getSettleGoldWithUid(std::int64_t uid) const;
  std::int64_t getCurWinsWithUid(std::optional<std::int64_t> uid);
  void updateGold(const Value& change);
  std::string getFromNameWithUid(std::int64_t uid) const;
  std::optional<std::int64_t> getUidWithPosition(int position) const;
  std::shared_ptr<SeatPlayerData> getPlayerDataWithPosition(int position) const;
  SeatPlayerCardsData::Ptr getPlayerCardsDataWithPosition(int position) const;
  std::optional<std::int64_t> getUidWithDirection(int direction) const;
  std::shared_ptr<SeatPlayerData> getPlayerDataWithDirection(int direction) const;
  SeatPlayerCardsData::Ptr getPlayerCardsDataWithDirection(int direction) const;

  // ---- other players ---------------------------------------------------------------------------
  UidList getOtherUids(std::int64_t uid) const;
  UidList getOtherEnableShangUids(std::int64_t fromUid, MjAction lastCode, const std::optional<CardData>& tile,
                                  std::optional<std::int64_t> exceptUid = std::nullopt,
                                  std::optional<MjAction> claim = std::nullopt) const;
  UidList getOtherEnableWinUids(std::int64_t uid, const std::optional<CardData>& tile, MjAction code) const;
  UidList getOtherNotWinAndPlayUids(std::int64_t uid) const;
  std::vector<SeatPlayerCardsData::Ptr> getOtherNotWinAndPlayPlayer(std::int64_t uid) const;
  UidList getOtherPlayUids(std::int64_t uid) const;

  // ---- facts -----------------------------------------------------------------------------------
  bool hasAnyOneShang() const;
  bool isTianTingWithUid(std::int64_t uid) const;
  std::string getFromListName(const std::optional<UidList>& uids) const;

  // ---- the wall --------------------------------------------------------------------------------
  std::vector<CardData> getAllCardData() const;
  std::vector<CardData> getRemainCardDataArr();
  int getRemainCount();
  int getRemainCountWithCardId(int id);
  int getRemainShowCountWithCardId(std::int64_t uid, int id);
  // A wall tile: the wanted id when the wall holds it, else a random one; none for an empty wall.
  std::optional<int> getOneRemainCardId(std::optional<int> wantedId);
  // Takes one tile of the id out of the wall; false when the wall has none.
  bool removeRemainCard(int id);
  // The random source of the wall picks; seeded with the game id at construction.
  std::mt19937& random() { return random_; }
  void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

  // ---- ready-hand help -------------------------------------------------------------------------
  std::optional<std::vector<SeatWaitWinData>> getPlayerCardsWaitWinArrWithUid(std::int64_t uid);
  std::optional<std::map<int, std::vector<SeatWaitWinData>>> getPlayerCardsTingDictWithUid(std::int64_t uid,
                                                                                           bool useWallCount);

  // ---- variant hooks ---------------------------------------------------------------------------
  virtual int getPlayerCount() const { return 4; }
  virtual std::span<const int> getDirectionList() const;
  virtual std::span<const int> getAllCardId() const;
  // The scored win of `uid` on `tile` with `winAction` (fromUid -1 for previews); nothing when
  // the hand does not win. It scores through scoreWin, the hook each rule family replaces with
  // its own scoring frame.
  std::optional<SeatScoredWin> newMjData(std::int64_t uid, std::int64_t fromUid, std::optional<int> tile,
                                         MjAction winAction);
  virtual std::optional<SeatScoredWin> scoreWin(const SeatWinContext& ctx);
  virtual std::shared_ptr<SeatPlayerData> newPlayerData(const Value& entry) const;
  virtual SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const;
  virtual SeatActionData::Ptr newActionData(const Value& entry) const { return SeatActionData::create(entry); }
  virtual SeatLocalSettleData::Ptr newLocalSettleData() const { return SeatLocalSettleData::createWithSeatData(*this); }
  virtual bool getEnableWinMore() const { return false; }
  virtual bool getIsRaVaravGame() const { return false; }
  virtual bool getIsGuiYangZhuoJiGame() const { return false; }
  // What the scoring frames know of a win at this table; `handOverride` replaces the winner's
  // concealed tiles (the ting-dictionary probes).
  SeatWinContext makeWinContext(std::int64_t uid, std::int64_t fromUid, std::optional<int> tile, MjAction winAction,
                                const TileCounts* handOverride = nullptr);

  // Hooks of the computer players and the local tables (the robots' next action, the check of
  // robot-only tables at construction, saving the offline balances).
  virtual SeatActionData::Ptr getAiActionWithUid(std::int64_t uid) { (void)uid; return nullptr; }
  virtual void checkIsAllSamePlayer() {}
  virtual void savePlayer() {}
  // Copies of each tile id the older engine must not hand `player` in a draw: those a robot's
  // prepared hand still waits for (none when that robot is the own player or `player`).
  virtual std::map<int, int> ai_disabelDrawCardCountMap(SeatPlayerCardsData* player);
  // The tiles the own player waits on, when he plays and is not `player`; empty otherwise.
  virtual std::vector<int> ai_beChowWinCardIdList(const SeatPlayerCardsData* player);

  // ---- players' table state --------------------------------------------------------------------
  std::optional<bool> ready(std::int64_t uid);
  std::optional<bool> host(std::int64_t uid);
  std::optional<bool> nohost(std::int64_t uid);
  // Called before a request is resolved or sent; variants check more (the two-player task).
  virtual void willRequestAction(const SeatActionData* action, std::int64_t number);
  void requestActionFailed(const SeatActionData* action);

  // ---- applying actions ------------------------------------------------------------------------
  // Starts the stepped application; false while another action is being stepped. `completion`
  // is called once with true (applied) or false (refused or failed), unless
  // immediateActionData abandons the step first.
  bool action(SeatActionData::Ptr action, Completion completion);
  bool isStepping() const { return stepTimer_ != eng::kInvalidTimer; }
  // Applies the action at once (abandoning a step in progress); whether every player accepted.
  virtual bool immediateActionData(SeatActionData::Ptr action);
  // The step function of one action (variants give their own).
  virtual std::unique_ptr<SeatActionStep> coroutineAction(SeatActionData::Ptr action);
  // The action that wins the claims on the last action, or nothing while undecided.
  SeatActionData::Ptr competeAction(SeatActionData::Ptr claim);

  // ---- end of the hand and settlement ----------------------------------------------------------
  virtual void didFlow() { endSettle(true); }
  bool checkKeepalive();
  virtual void endSettle(std::optional<bool> keepalive);
  virtual void didSettle();
  bool onlineSettle(SeatOnlineSettleData::Ptr settle);
  virtual void guoBiaoSettle();
  SeatLocalSettleData::Ptr getLocalSettleData();
  virtual std::optional<Value> getWeakSettle();
  void addBeClearUid(std::optional<std::int64_t> uid);
  bool getIsNeedShowSettleLayer() const { return isNeedShowSettleLayer_; }
  void setIsNeedShowSettleLayer(bool v) { isNeedShowSettleLayer_ = v; }
  const SeatOnlineSettleData::Ptr& getWaitingOnlineSettle() const { return onlineSettle_; }

  // Hooks of the void suit, give-up and in-hand payments (the RaVarav family).
  virtual std::optional<bool> lack(std::int64_t uid, int suit) { (void)uid, (void)suit; return std::nullopt; }
  virtual bool getIsAllLack() const { return true; }
  virtual std::optional<bool> confirmLose(std::int64_t uid, bool lose, std::optional<std::int64_t> gold);
  virtual bool getIsAllConfirmLose() const { return true; }
  virtual UidList getWinNextUids(const SeatActionData& action) const { (void)action; return {}; }
  virtual bool checkRealTimeSettle(const Value& payment) const { (void)payment; return false; }
  virtual void addRealTimeSettle(const Value& payment);
  virtual void addWeakGameRealTimeSettle(const Value& payment);
  virtual void didAddRealTimeSettle();
  virtual std::int64_t getRealTimeSettleTotalWithUid(std::int64_t uid) const { (void)uid; return 0; }
  virtual std::vector<std::shared_ptr<SeatRealTimeSettle>> getRealTimeSettleListWithUid(std::int64_t uid) const {
    (void)uid;
    return {};
  }

  // ---- forms -----------------------------------------------------------------------------------
  virtual Value toTable();
  std::string tostring() const;

 protected:
  // The steps of construction after the fields (variants add theirs after calling the base).
  virtual void initData();
  void initPosition();
  void initDirection();
  void initPlayerCardsDataLeftUid();
  void initLastActionData();
  // Validates what the fields were read into; false refuses the table.
  virtual bool validate();
  // Reads a variant's own keys of the seat table (after the table model's; a wrong kind refuses
  // the table).
  virtual void readFields(SeatTableReader& r) { (void)r; }

  // The stepped application's parts, shared with the variants' step functions.
  bool applyToPlayers(const SeatActionData& action);
  void acceptAppliedAction(const SeatActionData::Ptr& action);
  void swapDrawnTile(SeatActionData& action);
  void ensureWall();
  void clearBuilt();

 private:
  friend class SeatDefaultActionStep;
  void onStepTick();
  void stopStepping();
  void finishStep(bool applied);

  std::int64_t bid_ = 0;
  int status_ = 0;
  std::optional<SeatRoomRef> room_{};
  std::int64_t gameId_ = 0;
  std::optional<std::int64_t> lastTime_{};
  std::optional<UidList> beClearUids_{};
  bool needDeal_ = false;
  Value realTimeSettles_{};
  std::optional<std::int64_t> minGold_{};
  Value taskTable_{};
  bool isChargeProtect_ = false;
  Value lastActionTable_{};
  Value exLastActionTable_{};

  std::vector<std::shared_ptr<SeatPlayerData>> players_{};
  std::vector<SeatPlayerCardsData::Ptr> playerCards_{};
  SeatActionData::Ptr lastAction_{};
  SeatActionData::Ptr exLastAction_{};
  std::vector<std::shared_ptr<SeatRealTimeSettle>> realTimeSettleArr_{};
  std::optional<SeatTaskData> task_{};
  std::optional<excel::RoomRow> roomData_{};

  std::optional<std::vector<int>> wall_{};
  TileCounts wallCounts_{};
  std::mt19937 random_{};

  eng::Scheduler* stepScheduler_ = nullptr;
  eng::TimerId stepTimer_ = eng::kInvalidTimer;
  std::unique_ptr<SeatActionStep> step_{};
  Completion completion_{};

  SeatLocalSettleData::Ptr localSettle_{};
  SeatOnlineSettleData::Ptr onlineSettle_{};
  std::optional<Value> weakSettle_{};
  bool isNeedShowSettleLayer_ = false;
};

// Tables by game type: the variants register their factory; a game type without one gets the
// base table.
using SeatDataFactory = std::function<SeatData::Ptr(const Value& seatTable)>;
void registerSeatDataFactory(int gameType, SeatDataFactory factory);
SeatData::Ptr createSeatDataForGameType(int gameType, const Value& seatTable);

}  // namespace mj
