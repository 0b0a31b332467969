#pragma once
// AiKParamsManager: the older computer-player engine's keeper of the user's difficulty K and
// of the factors that move it, the pacing rules that move them on the app's events, and the
// per-hand parameters every local hand takes from them.
//
// A low K favours the user (his rows weigh good tiles, the robots' rows bad ones), a high K
// the robots. Everything the manager knows of the user lives in the player store (settings
// keys, AiKKeys.h) and the day store (valid for the UTC+8 day); in memory it keeps only the
// current hall and its table caches, the best-robot flag, the last per-hand parameters and the
// A/B group of the run.
//
// Reached as AiKParamsManager::getInstance() (or gMgr().getAiKParamsManager()); its first
// creation in a run runs the daily init. It listens to no bus event: the app's hooks call the
// entry points (initGame on a change of day, didLogin, didCharge, willStartGame, didSettle,
// didExitGame), whichever engine plays the tables.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/seat/ai/AiKConfig.h"
#include "app/models/seat/ai/AiParamsData.h"
#include "app/models/seat/ai/HallAiData.h"
#include "app/models/seat/ai/KParamsData.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

// What the manager asks of other subsystems. Every hook may be left empty; the comment says what
// an empty hook gives.
struct AiKServices {
  // The online parameter "aiMode1" as text (empty: its built-in default "1").
  Seam<std::string()> aiMode1{"AiKServices.aiMode1", SeamOwner::kParams};
  // The statistics event of the A/B choice: the parameter's value and the group (empty: none).
  Seam<void(std::string_view value, int group)> reportAiMode1{"AiKServices.reportAiMode1", SeamOwner::kStatistics};
  // The game type 1-6 of a hall (empty: the hall table, then the hall id's last digit).
  Seam<std::optional<std::int64_t>(std::int64_t hallId)> hallGameType{"AiKServices.hallGameType",
                                                                      SeamOwner::kGameModes};
  // The smart engine's per-player parameters of one hand: for the players {uid, robot} in
  // table order, the game type and the debug overrides, a list of one map per player (empty:
  // none, logged, and every player gets an empty parameter map).
  Seam<Value(const Value& players, std::int64_t gameType, const Value& debug)> smartHandParams{
      "AiKServices.smartHandParams", SeamOwner::kSmartEngine};
  // Where the engine's log lines go (empty: the AI log family).
  Seam<void(std::string_view line)> log{"AiKServices.log", SeamOwner::kCore};
  // The seed of the generator of the pacing draws (empty: the system's entropy).
  Seam<std::uint64_t()> seed{"AiKServices.seed", SeamOwner::kCore};
  // Debug settings (testK, forced deal ids, forced draw chances) count only when false.
  bool releaseBuild = kIsRelease;
};

// The room facts the pacing rules read of a room record (the table model fills it from its
// RoomData): a room base of 0 or less is not a valid room.
struct AiKRoom {
  std::int64_t roomId = 0;
  std::int64_t hallId = 0;
  std::int64_t gameType = 0;
  double base = 0;  // gold per point
  double min = 0;   // gold needed to stay
  double max = 0;   // 0: no upper bound

  // From a room record's table form (roomId, hallId, gameType, base, min, max).
  static AiKRoom fromValue(const Value& room);
};

// The result of the per-hand draw from a user row.
struct RandomAiParams {
  std::vector<int> aiLevelList;  // the user (0) first, then each robot seat
  std::int64_t robotDealId = 0;
  std::int64_t robotDealCount = 0;
  double robotDrawPro = 0;
  double robotDrawWinPro = 0;
  std::int64_t playerDealId = 0;
  std::int64_t playerDealCount = 0;
};

// The per-hand parameters of every player of one local hand. Absent fields are left out of the
// map form (newAiParamsEx sets the deal fields only for a dealt player).
struct HandAiParams {
  std::optional<double> k;          // the K as read, not made whole (newAiParams only)
  std::vector<Value> aiParamsList;  // one `aiParams` map per player, in table order
  std::optional<std::int64_t> robotDealId;
  std::optional<std::int64_t> robotDealCount;
  std::optional<std::int64_t> robotDealWinCount;
  std::optional<double> robotDrawPro;
  std::optional<double> robotDrawWinPro;
  std::optional<std::int64_t> playerDealId;
  std::optional<std::int64_t> playerDealCount;

  // {k, aiParamsList, robotDealId, ...} as the debug panels and the seat table keep it.
  Value toValue() const;
  // The records the table model builds from aiParamsList, one per player.
  std::vector<std::optional<AiParamsData>> aiParamsData() const;
};

class AiKParamsManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = "app/models/seat/ai/AiKParamsManager";
  static constexpr std::int64_t kTodayMaxN = 16;  // hands of a day protected after a move up

  // The shipped configuration and the services installed for the run.
  AiKParamsManager();
  AiKParamsManager(AiKConfig config, AiKServices services);

  // The registry's manager, created on first use; the first creation in a run also runs the
  // daily init once.
  static AiKParamsManager& getInstance();
  // The services every manager made afterwards starts with (start-up installs them before the
  // first table).
  static void installServices(AiKServices services);
  // Those services themselves, for the start-up steps that bind one member each.
  static AiKServices& appServices();
  // Forgets that the daily init ran in this run (tests only).
  static void resetForTests();

  // Runs the daily init on the first creation of a run; registers no bus listener.
  void init() override;
  void clear() override {}

  const AiKConfig& config() const { return config_; }
  void resetConfig(AiKConfig config) { config_ = std::move(config); }
  void setServices(AiKServices services) { services_ = std::move(services); }
  // The generator of the pacing draws (tests seed it).
  AiRandom& random() { return rng_; }

  // ---- stores --------------------------------------------------------------------------
  // The settings value, or `def` when absent or false.
  Value getRZDataValue(std::string_view key, const Value& def = Value()) const;
  // The settings value read as a number, else `def`.
  double getRZDataNumberValue(std::string_view key, double def) const;
  std::optional<double> getRZDataNumber(std::string_view key) const;
  // Writes the value (absent removes the key) and asks for a save, unless it is unchanged.
  void saveRZData(std::string_view key, Value value);
  Value getTodayValue(std::string_view key, const Value& def = Value()) const;
  double getToayNumberValue(std::string_view key, double def) const;
  void setTodayValueForKey(std::string_view key, Value value);

  // ---- K and its band ------------------------------------------------------------------
  // The stored K (else defaultK; a numeric "testK" in debug builds), held within today's band.
  double getK() const;
  // The stored "ak_skline" held within today's band; nothing when none is stored.
  std::optional<double> getSK() const;
  // Stores K as given, unbounded.
  void setK(double k);
  void setSK(std::optional<double> k);
  double getTodayMinK() const;
  double getTodayMaxK() const;
  void setTodayMinK(std::optional<double> k);
  void setTodayMaxK(std::optional<double> k);
  std::int64_t getTodayMaxN() const { return kTodayMaxN; }

  // Bounded steps: K by a step held within [minDeltaK, maxDeltaK] from the banded K (nothing
  // for 0); the factors by their step held within [low, high] (defaults: their bounds); qk by a
  // step held within [qkMin, qkMax], the result held there too.
  void updateKWithDelta(std::optional<double> step);
  void updateWinZWithDelta(double step, std::optional<double> low = std::nullopt,
                           std::optional<double> high = std::nullopt);
  void updateLoseYWithDelta(double step, std::optional<double> low = std::nullopt,
                            std::optional<double> high = std::nullopt);
  void updateAdjustXWithDelta(double step, std::optional<double> low = std::nullopt,
                              std::optional<double> high = std::nullopt);
  void updateAdjustX2WithDelta(double step, std::optional<double> low = std::nullopt,
                               std::optional<double> high = std::nullopt);
  void updateQkWithDelta(std::optional<double> step);

  // ---- factors and counters ------------------------------------------------------------
  double getQk() const;
  void setQk(double qk);
  double getWinZ() const;
  void setWinZ(double z);
  double getLoseY() const;
  void setLoseY(double y);
  double getAdjustX() const;
  void setAdjustX(double x);
  double getAdjustX2() const;
  void setAdjustX2(double x2);
  std::int64_t getNoChargeDay() const;
  void setNoChargeDay(std::int64_t days);
  std::int64_t getGameCount() const;
  void addGameCount();

  std::optional<std::int64_t> getRegisterTime() const;
  void setRegisterTime(std::int64_t time);
  std::optional<std::int64_t> getLastLoginTime() const;
  void setLastLoginTime(std::int64_t time);
  std::optional<std::int64_t> getFirstChargeTime() const;
  void setFirstChargeTime(std::int64_t time);
  std::optional<std::int64_t> getLastChargeTime() const;
  void setLastChargeTime(std::int64_t time);
  std::optional<std::int64_t> getLastGameTime() const;
  void setLastGameTime(std::int64_t time);
  std::int64_t getLastRoomId() const;
  void setLastRoomId(std::optional<std::int64_t> roomId);
  std::int64_t getLastGameType() const;
  void setLastGameType(std::optional<std::int64_t> gameType);
  bool getDidUpRoom() const;
  void setDidUpRoom(bool up);
  std::int64_t getDidUpRoomGameCount() const;
  void setDidUpRoomGameCount(std::int64_t count);

  // Weight maps: absent when not stored or not parseable; storing nothing removes the key.
  std::optional<DealIdWeights> getPlayerDealIdWeight() const;
  void setPlayerDealIdWeight(const std::optional<DealIdWeights>& weights);
  std::optional<DealIdWeights> getRobotDealIdWeight() const;
  void setRobotDealIdWeight(const std::optional<DealIdWeights>& weights);
  // The stored qk weights, else qkDealIdWeight.
  DealIdWeights getQkDealIdWeight() const;
  void setQkDealIdWeight(const std::optional<DealIdWeights>& weights);

  bool getTodayDidInitAi() const;
  std::int64_t getTodayGameCount() const;
  // Returns the new count.
  std::int64_t addTodayGameCount();
  double getTodayWinGold() const;
  void setTodayWinGold(double gold);
  double getTodayWinPoint() const;
  void setTodayWinPoint(double point);
  std::int64_t getTodayWins() const;
  // A run of won hands: one more after a win, back to 0 otherwise. Returns the new run.
  std::int64_t updateTodayWins(bool won);
  double getTodayRealWinGold() const;
  std::int64_t getTodayRealWins() const;
  std::int64_t getTodayRealLoses() const;
  double getTodayRealChargeRmb() const;
  std::int64_t getTodayRealChargeTimes() const;

  // ---- hall factors --------------------------------------------------------------------
  // The hall's stored factors (also under an earlier hall numbering), else the defaults of
  // hallMap, else nothing.
  std::optional<HallFactors> getHallConfig(std::int64_t hallId) const;
  void setHallConfig(std::int64_t hallId, const HallFactors& factors);
  // Adds increments per hall, each factor held within its bounds in hallMap.
  void updateHallMapWithDelta(const std::map<std::int64_t, HallFactors>& increments);

  // ---- user facts ----------------------------------------------------------------------
  // 1 on the day of registration (and when none is stored), counting UTC+8 days.
  std::int64_t getRegisterDay() const;
  bool isDidCharge() const;
  bool isDidTodayCharge() const;
  // The A/B group 1 or 2, chosen on first use and kept by this manager.
  int getAB();

  // ---- hall tables ---------------------------------------------------------------------
  std::optional<std::int64_t> getHallId() const { return hallId_; }
  // A different hall drops the hall caches and takes the hall's table names.
  void setHallId(std::int64_t hallId);
  void initAllConfig();
  const std::map<std::int64_t, HallAiData>& getHallAiDict();
  const HallAiData* getHallAiDataWithHallId(std::int64_t hallId);
  // Running sums of the hall's tile-level weights (levels 1-4), built once per hall.
  const std::vector<std::int64_t>& getCardLevelWeightList(bool afterTing = false);
  std::int64_t getCardLevelWeightWithLevel(int level, bool afterTing = false);
  // The sum at level 4, or 1 when that is 0 or less.
  std::int64_t getCardLevelWeightSum(bool afterTing = false);
  // The slice of an evaluated tile list (best first) for tile level 1-4 by the hall's weights;
  // a list of at most one entry comes back whole, and every level gives at least one entry.
  std::span<const int> getCardListWithLevel(std::span<const int> list, int level, bool afterTing = false);
  std::optional<excel::AiRoomCoefficients> getRoomConfigWithRoomId(std::int64_t roomId);

  // ---- flags ---------------------------------------------------------------------------
  bool getHasBestRobot() const { return hasBestRobot_; }
  void setHasBestRobot(bool has) { hasBestRobot_ = has; }
  const Value& getLastAiParams() const { return lastAiParams_; }
  void setLastAiParams(Value params) { lastAiParams_ = std::move(params); }

  // ---- pacing rules --------------------------------------------------------------------
  void initGame();
  void updateRobotDealIdWeight();
  void didLogin();
  // `rmb`: the price in yuan, nothing when unknown. The goods id is not consulted.
  void didCharge(std::int64_t goodsId, std::optional<double> rmb);
  void updateKWithCharge();
  void willStartGame(double gold, const std::optional<AiKRoom>& room);
  void didSettle(int winStatus, double oldGold, double deltaGold, const std::optional<AiKRoom>& room);
  void updateK(int winStatus, double oldGold, double deltaGold, std::optional<double> base, std::int64_t hallId);
  void didBroken();
  void didDownRoom();
  void didUpRoom();
  void didExitGame();

  // ---- per-hand parameters -------------------------------------------------------------
  HandAiParams newAiParams(std::int64_t gameId, std::int64_t hallId, int playerCount);
  // `players`: the table's players in order, each {uid, robot}; `debug`: the adapter's debug
  // overrides, passed on unchanged.
  HandAiParams newAiParamsEx(std::int64_t gameId, std::int64_t hallId, int playerCount, const Value& players,
                             const Value& debug);
  // The reshaping of newAiParamsEx: the smart engine's per-player maps (one per player, in
  // table order) into per-hand parameters; sets the best-robot flag and the last parameters.
  HandAiParams newAiParamsFromZnParams(const Value& players, const Value& znParamsList);
  RandomAiParams getRandomAiParams(const PlayerKParamsData& userRow, int playerCount, std::int64_t seed);
  std::int64_t getRandomControlDealId();
  std::int64_t getRandomControlDealId(AiRandom& rng);

  const std::map<std::int64_t, PlayerKParamsData>& getPlayerKParamsDict(bool afterTing = false);
  const std::map<std::int64_t, KParamsData>& getRobotKParamsDict(bool afterTing = false);
  PlayerKParamsData getPlayerKParamsWithK(std::int64_t k, bool afterTing = false);
  KParamsData getRobotKParamsWithK(std::int64_t k, bool afterTing = false);
  static PlayerKParamsData getNormalPlayerKParams() { return PlayerKParamsData::neutral(); }
  static KParamsData getNormalRobotKParams() { return neutralRobotKParams(); }

  const SpecialPointTable& getQysDict();
  const SpecialPointTable& getQdzDict();
  const SpecialPointTable& getPphDict();
  // A threshold for the wall count in the hall's kind; nothing when the table has no row.
  std::optional<double> getQysCount(std::int64_t wallCount, std::int64_t hallId, bool honour);
  std::optional<double> getQdzCount(std::int64_t wallCount, std::int64_t hallId);
  std::optional<double> getPphCount(std::int64_t wallCount, std::int64_t hallId);

 private:
  void log(std::string_view line) const;
  bool debugAllowed() const { return !services_.releaseBuild; }
  // The player store's value as getValue reads it, in place (absent before the store is bound).
  const Value& storedRZData(std::string_view key) const;
  std::optional<DealIdWeights> readWeights(std::string_view key) const;
  void writeWeights(std::string_view key, const std::optional<DealIdWeights>& weights);
  std::optional<std::int64_t> readTime(std::string_view key) const;
  double bandedK(double k) const;
  void stepFactor(std::string_view key, double current, double step, double low, double high);
  std::optional<std::int64_t> gameTypeOfHall(std::int64_t hallId);
  const excel::AiRoomTable& roomTable();
  void kAtMost(double& runningK, double cap);
  // The day's sums the robots' prepared-hand weights follow, as the day store holds them.
  struct DaySums {
    double winGold = 0;
    double winPoint = 0;
    std::int64_t wins = 0;
  };
  // updateRobotDealIdWeight on sums a settle has just written, without reading them back.
  void updateRobotDealIdWeight(const DaySums& day);

  AiKConfig config_;
  AiKServices services_;
  AiRandom rng_;

  std::optional<std::int64_t> hallId_;
  bool hasBestRobot_ = false;
  Value lastAiParams_;
  std::optional<int> group_;

  std::optional<std::map<std::int64_t, HallAiData>> hallAiDict_;
  std::optional<HallAiData> hallNames_;  // the names in force
  // The hall caches, dropped on a change of hall.
  std::optional<std::vector<std::int64_t>> cardLevelSums_;
  std::optional<std::vector<std::int64_t>> cardLevelTingSums_;
  std::optional<std::map<std::int64_t, PlayerKParamsData>> playerK_;
  std::optional<std::map<std::int64_t, PlayerKParamsData>> playerKTing_;
  std::optional<std::map<std::int64_t, KParamsData>> robotK_;
  std::optional<std::map<std::int64_t, KParamsData>> robotKTing_;
  std::optional<excel::AiRoomTable> rooms_;
  // The last room asked for and its row: a hand asks at its start and again at its settle.
  std::optional<std::pair<std::int64_t, std::optional<excel::AiRoomCoefficients>>> lastRoom_;
  std::optional<excel::HallTable> halls_;
  std::optional<SpecialPointTable> qys_;
  std::optional<SpecialPointTable> qdz_;
  std::optional<SpecialPointTable> pph_;
};

}  // namespace mj
