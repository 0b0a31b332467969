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
// Its local half serves the tables the device runs (single-player, tutorial, weak-network): the
// seat table of a new hand and its deal, the robots' timing and out-of-gold answers, the
// recommended discard, and the questions of the computer players and dealing engines, which
// answer through the seams of SeatServices.
//
// It is the base of the variant table classes: what a variant changes goes through the virtual
// hooks (seats and tiles, scoring, record classes, the dealer, the step function, flow and
// settlement, void suit and give-up, in-hand payments); the base answers are the GuoBiao
// four-player rules. Tables of a game type are made by the class registered for it
// (getSeatDataClassForGameType).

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
#include "app/configs/fromExcel/RobotTables.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/SeatWinContext.h"
#include "engine/base/InlineCallback.h"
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

// The room being joined with the players to seat (each player's table form, in seat order, with
// its `isRobot` flag), as the game managers hand it to the creation of a local hand.
struct SeatGameRoomData {
  excel::RoomRow room{};
  std::vector<Value> players{};
  // The same players as records, one per table and in the same order, when the room made them
  // from these very tables for this hand (the tables then differ from the records only in the
  // gold and robot flag the start copies into them): a hand started at once takes them as its
  // players instead of making each player again from its table. Empty otherwise.
  std::vector<std::shared_ptr<SeatPlayerData>> records{};
};

// A robot's answer when it runs out of gold: the gold it goes on with (0 or less: it gives up)
// and how long it waits before answering.
struct SeatRobotConfirmLose {
  std::int64_t gold = 0;
  double delay = 0;
  std::int64_t type = 0;  // the row's kind: 0 give up, 1 relief, 2 recharge
};

// How long a robot waits before its moves, in seconds.
struct SeatRobotOperateTime {
  double drawTime = 0;      // a draw of a player without a real choice
  double autoTime = 0;      // any other move of such a player
  double quickPopTime = 0;  // discarding a void-suit tile or a lone tile
  double otherTime = 0;     // anything else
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

// How a step goes on once its action has become the table's last (SeatData::acceptActionStep).
enum class SeatAcceptOutcome {
  kEnded,       // the action ended the hand: the step is done
  kReevaluate,  // every player recomputes his options, one per tick
  kHeld,        // the same, each player held while somebody decides to recharge or give up
};

class SeatData : public std::enable_shared_from_this<SeatData> {
 public:
  using Ptr = std::shared_ptr<SeatData>;
  // The end of a stepped action, told whether it was applied: one is made for every action of a
  // hand, so it is held in place (a weak handle, a number and the action fit).
  using Completion = eng::InlineCallback<void(bool applied)>;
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
  // The same from a table given up by its maker: the players' engine parameters, the bulk of a
  // dealt table, are taken from it instead of copied.
  bool construct(Value&& seatTable);
  // The same, seating `players` (one per entry of the table's `players`, in its order, each the
  // record that entry makes) instead of making them from the entries again; with another count
  // the entries are read as above.
  bool construct(Value&& seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players);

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
  const std::vector<std::shared_ptr<SeatRealTimeSettle>>& getRealTimeSettleDataArr() const {
    return realTimeSettleArr_;
  }
  void setRealTimeSettleDataArr(std::vector<std::shared_ptr<SeatRealTimeSettle>> v) {
    realTimeSettleArr_ = std::move(v);
  }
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
  // Gold may fall below 0 at settlement only while the automatic-play debug switch is on.
  bool getEnableSettleNegative() const;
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
  // The same player's cards, for a caller that only reads or changes them during its call: no
  // share of the ownership is taken (the table looks players up several times an action).
  SeatPlayerCardsData* findPlayerCardsWithUid(std::int64_t uid) const;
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
  // Every id's count at once (as getRemainCountWithCardId gives each; 0 for an id the game lacks).
  const TileCounts& getRemainCounts();
  int getRemainShowCountWithCardId(std::int64_t uid, int id);
  // A wall tile: the wanted id when the wall holds it, else a random one; none for an empty wall.
  std::optional<int> getOneRemainCardId(std::optional<int> wantedId);
  // Takes one tile of the id out of the wall; false when the wall has none.
  bool removeRemainCard(int id);
  // The random source of the wall picks; seeded with the game id at construction (a table never
  // constructed draws from the generator's default seed).
  excel::Random& random() {
    if (!random_) random_.emplace();
    return *random_;
  }
  void setRandomSeed(std::uint32_t seed) { random_.emplace(seed); }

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

  // ---- local tables: creation and the deal (class-level: they run on an empty table) --------
  // The seat table of a new single-player hand, dealt. The room is taken by value: a caller that
  // gives it up hands its players' tables on to the seat table without a copy.
  virtual Value createSingleGame(std::int64_t uid, SeatGameRoomData room);
  // The seat table of a new tutorial hand with the tutorial's fixed hands; the banker is the
  // first player.
  virtual Value createTutorialGame(std::int64_t uid, const SeatGameRoomData& room);
  // The players' list of a seat table: the room's players' tables as they are.
  static Value createPlayersWithGameRoomData(std::vector<Value> players);
  // Hook: the state a new local hand starts in (the void-suit variants start in kSeatLack).
  virtual int getStartStatus() const { return kSeatPlaying; }
  virtual Value createPlayerCardsWithPlayers(const Value& players) const;
  // Deals into the seat table: the engine's deal when one is bound, else the table's own
  // dealer (a random banker; a prepared hand for the seat the deal plan names).
  virtual void initAi(Value& seatTable);
  void dealWithDealer(Value& seatTable, excel::Random& rng);
  // The dealer of this table (by its game type).
  std::unique_ptr<DealCardManager> getDealCardManager() const;
  // Hook: the dealer of a game type (the variants give their own).
  virtual std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int> gameType) const {
    return newDealCardManagerForGameType(gameType);
  }
  // Renews the prepared player's held-back winning tiles from what the wall still holds.
  void initDrawWinCards();

  // ---- local tables: robots and the engines --------------------------------------------------
  // At a single-player table that is not a tutorial: stores every player's beans and streaks.
  virtual void savePlayer();
  // Moves a random wall tile to the player's discards; false with an empty wall.
  bool drawAndDiscardOneCardForWeakGame(std::int64_t uid);
  // The void suit the computer picks for a robot, a hosted user or under automatic play; none
  // for a user who chooses himself or has chosen.
  std::optional<int> getAiLackWithUid(std::int64_t uid);
  virtual SeatActionData::Ptr getAiActionWithUid(std::int64_t uid);
  std::optional<Value> getAiParamsDataWithUid(std::int64_t uid);
  bool getAiIsRobotMustGiveup(std::int64_t uid);
  // The recommended discard of the user, worked out once per action number.
  std::optional<CardData> getTipPopActionWithUid(std::int64_t uid);
  SeatRobotConfirmLose getAiRobotConfirmLoseGold(std::int64_t uid);
  SeatRobotOperateTime getAiRobotOperateTime();
  struct WeightedConfirmLoseRow {
    excel::ConfirmLoseRow row{};
    std::int64_t weight = 0;
  };
  // The out-of-gold rows weighted for the table's room level (built once per table).
  const std::vector<WeightedConfirmLoseRow>& getRobotConfirmLoseConfig();
  const std::vector<WeightedConfirmLoseRow>& getRobotConfirmLoseSingleConfig();
  // The robot timing row of the table's game type (kept once per table).
  const std::optional<excel::OperateTimeRow>& getRobotOperateTimeConfig();
  const std::optional<excel::OperateTimeRow>& getRobotOperateTimeSingleConfig();
  // The robots' memory, shared by every table while the same players play on together.
  static int getRobotReliefTime(std::int64_t uid);
  static void robotDidRelief(std::int64_t uid);
  static bool getRobotIsDidCharge(std::int64_t uid);
  static void robotDidCharge(std::int64_t uid);
  static void resetRobotMemory();
  // Forgets the robots' memory when the set of players differs from the last table's.
  virtual void checkIsAllSamePlayer();
  int getRobotPlayerCount() const;
  SeatPlayerCardsData::QingyiseMark ai_isDoQingyise(const SeatPlayerCardsData::Ptr& player);
  bool ai_isDoQiduizi(const SeatPlayerCardsData::Ptr& player);
  bool ai_isDoPengpenghu(const SeatPlayerCardsData::Ptr& player);
  // Tile id -> copies held back from the asker's draws for another robot's prepared hand.
  virtual SeatPlayerCardsData::DrawCountMap ai_disabelDrawCardCountMap(const SeatPlayerCardsData::Ptr& asker);
  // The tiles the user wins on, for another asker.
  virtual std::vector<int> ai_beChowWinCardIdList(const SeatPlayerCardsData::Ptr& asker);
  // After a purchase: the robots lose their prepared hands.
  void ai_chargeProtect();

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
  bool immediateActionData(SeatActionData::Ptr action);
  // The step function of one action: tick 1 applies it to every player, tick 2 accepts it
  // (acceptActionStep, the variants' hook), then one player recomputes his options per tick,
  // and the last tick ends a hand whose wall ran out.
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
  // The hand's settle lines, made (and reported to the statistics) on first use; empty while the
  // hand has no settlement. A reference: the end of a hand only needs it made.
  const std::optional<SeatSettleSummary>& getSettleSummary();
  // The weak-network settle request's table, written from the settle lines on first use.
  const std::optional<Value>& getWeakSettle();
  void addBeClearUid(std::optional<std::int64_t> uid);
  bool getIsNeedShowSettleLayer() const { return isNeedShowSettleLayer_; }
  void setIsNeedShowSettleLayer(bool v) { isNeedShowSettleLayer_ = v; }
  const SeatOnlineSettleData::Ptr& getWaitingOnlineSettle() const { return onlineSettle_; }

  // Hooks of the void suit, give-up and in-hand payments (the RaVarav family).
  virtual std::optional<bool> lack(std::int64_t uid, int suit) {
    (void)uid, (void)suit;
    return std::nullopt;
  }
  virtual bool getIsAllLack() const { return true; }
  virtual std::optional<bool> confirmLose(std::int64_t uid, bool lose, std::optional<std::int64_t> gold);
  virtual bool getIsAllConfirmLose() const { return true; }
  virtual UidList getWinNextUids(const SeatActionData& action) const {
    (void)action;
    return {};
  }
  virtual bool checkRealTimeSettle(const Value& payment) const {
    (void)payment;
    return false;
  }
  virtual void addRealTimeSettle(const Value& payment);
  virtual void addWeakGameRealTimeSettle(const Value& payment);
  virtual void didAddRealTimeSettle();
  virtual std::int64_t getRealTimeSettleTotalWithUid(std::int64_t uid) const {
    (void)uid;
    return 0;
  }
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
  // Hook: the settle lines of the ended hand, nothing while it has no settlement; the base gives
  // each player's line of the local settlement.
  virtual std::optional<SeatSettleSummary> makeSettleSummary();
  // A debug build's forced gold change of the own player (a setting), put into a settlement.
  void applyDebugDeltaGold(SeatLocalSettleData& settle);

  // The accept phase of a step: makes the applied action the table's last and does what the
  // variant does with it then. `immediate` while immediateActionData applies it at once, not
  // stepped. The base settles a win at once.
  virtual SeatAcceptOutcome acceptActionStep(const SeatActionData::Ptr& action, bool immediate);

  // The stepped application's parts, shared with the variants' accept phases.
  bool applyToPlayers(const SeatActionData& action);
  void acceptAppliedAction(const SeatActionData::Ptr& action);
  void swapDrawnTile(SeatActionData& action);
  // The applied record may be the settled claim itself, still held as the choice of the players
  // who made it until the application clears their choices: before the table changes it, each
  // of them is given a copy of his own, so a choice stays what its player sent.
  void keepClaimsApart(const SeatActionData& action);
  void ensureWall();
  void clearBuilt();

 private:
  friend class SeatTableActionStep;
  // The engine parameters of one entry of `playerCards`, taken out of a given-up table.
  struct TakenEngineParams {
    Value aiParams{};
    Value znParams{};
  };
  // Each entry's parameters, moved out (their keys left without a value, which reads as
  // absent); a value of another kind stays for the reader to refuse.
  static std::vector<TakenEngineParams> takeEngineParams(Value& seatTable);
  // Every construction: `taken` (one per entry of `playerCards`) goes to the players' tiles as
  // soon as they are built, before anything reads them; `players`, when given and as many as the
  // table's entries, are seated instead of entries read.
  bool constructFrom(const Value& seatTable, std::vector<TakenEngineParams>* taken,
                     std::vector<std::shared_ptr<SeatPlayerData>>* players = nullptr);
  std::optional<int> gameTypeForDealer() const;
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

  std::vector<std::shared_ptr<SeatPlayerData>> players_{};
  std::vector<SeatPlayerCardsData::Ptr> playerCards_{};
  SeatActionData::Ptr lastAction_{};
  SeatActionData::Ptr exLastAction_{};
  std::vector<std::shared_ptr<SeatRealTimeSettle>> realTimeSettleArr_{};
  std::optional<SeatTaskData> task_{};
  std::optional<excel::RoomRow> roomData_{};

  std::optional<std::vector<int>> wall_{};
  TileCounts wallCounts_{};
  // Seeded when first needed: seeding fills the whole state, and the empty tables the class-level
  // operations run on (and every table before its construction) would seed it for nothing.
  std::optional<excel::Random> random_{};

  // Set while immediateActionData runs its step: the steps made then are told so.
  bool immediate_ = false;
  eng::Scheduler* stepScheduler_ = nullptr;
  eng::TimerId stepTimer_ = eng::kInvalidTimer;
  std::unique_ptr<SeatActionStep> step_{};
  Completion completion_{};

  SeatLocalSettleData::Ptr localSettle_{};
  SeatOnlineSettleData::Ptr onlineSettle_{};
  // Caches of the local half.
  std::optional<std::vector<WeightedConfirmLoseRow>> confirmLoseRows_{};
  std::optional<std::vector<WeightedConfirmLoseRow>> confirmLoseSingleRows_{};
  std::optional<std::optional<excel::OperateTimeRow>> operateTimeRow_{};
  std::optional<std::optional<excel::OperateTimeRow>> operateTimeSingleRow_{};
  // The player whose engine move is being built (getAiActionWithUid).
  std::optional<std::int64_t> aiAskingUid_{};
  std::optional<std::int64_t> tipNumber_{};
  std::optional<CardData> tipCard_{};
  std::optional<SeatSettleSummary> settleSummary_{};
  std::optional<Value> weakSettle_{};
  bool isNeedShowSettleLayer_ = false;
};

// A table of the game type's class (see registerSeatDataClass) built from a seat table; another
// game type gets the base table.
SeatData::Ptr createSeatDataForGameType(int gameType, const Value& seatTable);

// A table class: empty tables of the class, on which the class-level operations run (creating
// a new local hand, the deal), and tables of the class built from seat tables.
class SeatDataClass {
 public:
  using Blank = std::function<SeatData::Ptr()>;
  SeatDataClass(int gameType, Blank blank) : gameType_(gameType), blank_(std::move(blank)) {}
  int getGameType() const { return gameType_; }
  SeatData::Ptr blank() const;
  // A table of the class from a seat table; nothing when the table does not validate.
  SeatData::Ptr create(const Value& seatTable) const;
  // The same from a table its maker gives up (see SeatData::construct).
  SeatData::Ptr create(Value&& seatTable) const;
  // The same, seating the players' records made from its entries (see SeatData::construct).
  SeatData::Ptr create(Value&& seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players) const;

 private:
  int gameType_ = 0;
  Blank blank_;
};
// Variants register the empty table of their class per game type.
void registerSeatDataClass(int gameType, SeatDataClass::Blank blank);
// The class of a game type 1-6: the registered one, else the base table; nothing for another
// game type.
std::optional<SeatDataClass> getSeatDataClassForGameType(int gameType);

}  // namespace mj
