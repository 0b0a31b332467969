#pragma once
// manager_k: the keeper of the user's cadence data and of the game types' K tables.
//
// It loads the data through the storage adapter with the daily reset, answers the per-game-type
// table lookups of the rest of the engine (which K, deal and special-point tables a game type
// uses; the K rows themselves), turns what happens to the user (login, purchase, hand start,
// hand settlement, moving up a room, relief, leaving the table) into param updates each followed
// by a cadence event (not the login), and moves K after every settled hand. Its other half fixes
// the per-hand parameters of every seat (initGameZnParams).
//
// Every handler returns the log lines it produced and saves the user data.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/mahjong-zn/cadence/CadenceTypes.h"
#include "app/mahjong-zn/cadence/data_k.h"
#include "app/mahjong-zn/cadence/data_k_player.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

// The numbers of a game type's tables.
struct WfZnRow {
  std::int64_t k = 0;
  std::int64_t deal = 0;
  std::int64_t point = 0;
};

// The last room of a hand started at the table (in memory only).
struct LastRoom {
  std::int64_t hallId = 0;
  std::int64_t roomId = 0;
};

// The working record of one seat while the per-hand parameters are fixed.
struct ZnSeatEntry {
  Value uid;
  bool robot = false;
  std::int64_t k = 0;
  std::int64_t dealId = 0;
  // A human's cadence values.
  Value robotDealIdWeight;
  Value userDealIdWeight;
  Value robotDealCount;
  Value robotDrawPro;
  Value robotDrawWinPro;
  Value robotZhuojiPro;
  Value userDealCount;
  Value userZhuojiPro;
  std::optional<std::int64_t> cadenceRobotDealWinCount;  // drawn from his range
  bool isRobotMustGiveup = false;
  std::int64_t controlDealId = 0;
  const data_k* kData = nullptr;
  std::int64_t kDealId = 0;
  // The dealt seat's deal.
  Value dealCount;
  Value robotDealWinCount;
  Value zhuojiPro;
  Value dealRobotDrawPro;
  Value dealRobotDrawWinPro;
  std::optional<std::int64_t> dealControlType;
};

class manager_k {
 public:
  explicit manager_k(ZnEngine& engine) : engine_(engine) {}

  // -- the user data
  // The adapter's map; on the first load of a UTC+8 day `today` is replaced and the daily init
  // runs (its lines go to the AI log).
  Value& getUserdata(const Value& uid = Value());
  void setUserdata(Value& userData);

  // -- events
  ZnLogLines initCadence();
  ZnLogLines didLogin(const Value& params);
  ZnLogLines didCharge(const Value& params);
  ZnLogLines willStartGame(const Value& params);
  ZnLogLines didSettleGame(const Value& params);
  // The same for a table that has the fields at hand: no record is built to be searched by key.
  ZnLogLines willStartGame(HandStartNotice start);
  ZnLogLines didSettleGame(HandSettleNotice settle);
  // The records of the map forms read into the notices.
  static HandStartNotice startNoticeOf(const Value& params);
  static HandSettleNotice settleNoticeOf(const Value& params);
  ZnLogLines didRelief(const Value& params = Value());
  ZnLogLines didExitTable(const Value& params = Value());
  // Sub-events run inside the handlers; they neither load nor save.
  void didUpRoom(Value& userData, Value& paramMap);
  void didTouchRobotDeal(Value& userData, Value& paramMap);
  void didTouchUserDeal(Value& userData, Value& paramMap);
  // The K step of a settled hand.
  void updateK(Value& userData, Value& paramMap);

  // -- reads of the statistics reporter
  double getK();
  std::int64_t getGameCount();
  std::int64_t getTodayGameCount();

  // -- flags and the last room
  bool getIsDidInitCadence(const Value& userData);
  void setIsDidInitCadence(Value& userData, bool on);
  bool getIsDidUpRoom(const Value& userData);
  void setIsDidUpRoom(Value& userData, bool on);
  bool getIsDidRelief(const Value& userData);
  void setIsDidRelief(Value& userData, bool on);
  bool getIsDidCharge(const Value& userData);
  const std::optional<LastRoom>& getLastRoomTbl() const { return lastRoom_; }
  void setLastRoomTbl(std::optional<LastRoom> room) { lastRoom_ = room; }
  // A last room exists, in the same hall, with a lower room id.
  static bool checkUpRoom(const std::optional<LastRoom>& last, const LastRoom& next);
  static void addActiveDay(Value& userData);
  static void addActiveDayChargeTime(Value& userData);
  static void addActiveDayChargeRmb(Value& userData, double amount);

  // -- tables of the game types
  const std::map<std::int64_t, WfZnRow>& getWfZnConfig();
  const WfZnRow* getWfConfigWithWfId(std::int64_t wfId);
  std::optional<std::int64_t> getKIdWithWfId(std::int64_t wfId);
  std::optional<std::int64_t> getDealIdWithWfId(std::int64_t wfId);
  std::optional<std::int64_t> getPointIdWithWfId(std::int64_t wfId);
  const std::map<std::int64_t, data_k>* getKDataDictWithWfId(std::int64_t wfId);
  const data_k* getKDataWithWfIdAndK(std::int64_t wfId, std::int64_t k);
  const std::map<std::int64_t, data_k_player>* getNormalKUserDataDictWithWfId(std::int64_t wfId);
  const std::map<std::int64_t, data_k_player>* getTingKUserDataDictWithWfId(std::int64_t wfId);
  const std::map<std::int64_t, data_k_player>* getNormalKRobotDataDictWithWfId(std::int64_t wfId);
  const std::map<std::int64_t, data_k_player>* getTingKRobotDataDictWithWfId(std::int64_t wfId);
  const data_k_player* getNormalKUserDataWithWfIdAndK(std::int64_t wfId, std::int64_t k);
  const data_k_player* getTingKUserDataWithWfIdAndK(std::int64_t wfId, std::int64_t k);
  const data_k_player* getNormalKRobotDataWithWfIdAndK(std::int64_t wfId, std::int64_t k);
  const data_k_player* getTingKRobotDataWithWfIdAndK(std::int64_t wfId, std::int64_t k);
  const std::vector<EvSection>* getNormalEvSectionListWithWfId(std::int64_t wfId);
  const std::vector<EvSection>* getTingEvSectionListWithWfId(std::int64_t wfId);
  const std::vector<double>* getNormalCardWeightListWithWfId(std::int64_t wfId);
  const std::vector<double>* getTingCardWeightListWithWfId(std::int64_t wfId);

  // -- per-hand parameters
  // Attaches `znParams` to every seat map {uid, robot} of `players` (in seat order) and records
  // the last params. The debug map (k, dealId, dealCount, robotDealWinCount, zhuojiPro,
  // robotDrawPro, robotDrawWinPro, debugAutoZnLevel) counts only in debug builds.
  void initGameZnParams(Value& players, std::int64_t wfId, const Value& debug = Value());
  // The same for seats given as they are: one params map per seat, in seat order. A table that
  // deals its own hand asks this way and moves each map into its seat, with no seat maps made
  // only to carry uid and robot flag in and the params out.
  struct HandSeat {
    Value uid{};
    bool robot = false;
  };
  std::vector<Value> initGameZnParams(std::span<const HandSeat> seats, std::int64_t wfId, const Value& debug = Value());
  // A human's deal id from his cadence weights: the robot weights first, then the user weights.
  std::int64_t calculateControlDealId(const Value& robotWeights, const Value& userWeights);
  // Decides the hand's deal and updates the entries; the chosen id, or nothing.
  std::optional<std::int64_t> calculateDealId(std::vector<ZnSeatEntry>& entries, std::int64_t wfId, const Value& debug);
  static bool checkIsRobotDealId(std::optional<std::int64_t> id);
  static bool checkIsUserDealId(std::optional<std::int64_t> id);
  // One seat's parameters; a hand whose deal a robot holds marks every seat's as controlled.
  Value randomZnParams(const ZnSeatEntry& entry, std::int64_t wfId, std::int64_t humanLevel, bool robotDealFlag);
  // {wfId, znParamsList, kData}; the table adapters add the dealt seat's model and tiles.
  const Value& getLastZnParams() const { return lastZnParams_; }
  Value& mutableLastZnParams() { return lastZnParams_; }
  void setLastZnParams(Value params) { lastZnParams_ = std::move(params); }

 private:
  struct KTables {
    std::map<std::int64_t, data_k> k;
    std::map<std::int64_t, data_k_player> normalUser;
    std::map<std::int64_t, data_k_player> tingUser;
    std::map<std::int64_t, data_k_player> normalRobot;
    std::map<std::int64_t, data_k_player> tingRobot;
    std::vector<EvSection> normalSections;
    std::vector<EvSection> tingSections;
    std::vector<double> normalCardWeights;
    std::vector<double> tingCardWeights;
  };
  const KTables* tablesFor(std::int64_t wfId);

  // Actions with one log line each: "=" with a value, "+" with a value, "=" without one.
  void set(ParamId id, Value value, Value& userData, Value& paramMap);
  void add(ParamId id, Value value, Value& userData, Value& paramMap);
  void reset(ParamId id, Value& userData, Value& paramMap);
  // A direct write without a log line.
  void store(ParamId id, Value value, Value& userData);
  Value read(ParamId id, const Value& userData, const Value& paramMap = Value());
  void log(std::string_view line);
  ZnLogLines logLines() const;
  std::int64_t now();

  ZnEngine& engine_;
  std::optional<LastRoom> lastRoom_;
  bool wfLoaded_ = false;
  std::map<std::int64_t, WfZnRow> wfRows_;
  // By the game type's K table number; shared with the other engines (ZnConfig::sharedTable).
  std::map<std::int64_t, std::shared_ptr<const KTables>> tables_;
  Value lastZnParams_;
  // The draw rows as seat maps, by their row and the list put in them (sections or weights).
  using AttachedRowKey = std::tuple<const data_k_player*, const std::vector<EvSection>*, const std::vector<double>*>;
  std::map<AttachedRowKey, Value> attachedRows_;
};

}  // namespace mj::zn
