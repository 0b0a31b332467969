#pragma once
// MiniGamesManager: the bookkeeper of the mini-games. Reached through gMgr().getMiniGamesManager().
//
// It holds the list of mini-games the server offers, the game being played, the star balance,
// the operation records of game 202 (one per shot) and their settlement with the server, the
// totals of the current visit, the state file "minigames.data", the mini-game debug switch, and
// the hooks through which payments and mahjong settlements reach the game-202 rules engine.
// Game 202 (a turret-shooting game) is the only mini-game.
//
// Stars are gold: the balance is the bag's gold plus the net result of the shots the server has
// not booked yet. A shot is paid locally at once (useGameStar / awardGameStar by the play
// layer) and recorded (add202OperateRecord); the records go to the server in one settlement
// message, which answers with the seq of the last record it booked; booked records are dropped.
// A settlement is asked for after every shot that won gold, when the play layer closes and after
// every list answer, and at most one is in flight.
//
// What persists, in "minigames.data" (one table keyed by text):
//   "202_operateRecords"  the unsettled shots of game 202 (this manager)
//   "game202Info"         the rules engine's player record (the engine, via setGame202Info)
//   "202_curPaotLevel"    the chosen cannon level 1 to 4 (the game-202 model)
//   "202_myRecord"        the last 20 catch records (the game-202 model)
//   "gamesVersion"        list of {gameId, version} (saveGameVersion)
// A missing, damaged or empty file starts an empty table (a damaged one kept aside), saved
// 0.1 s later. Every write is saved 0.1 s after it, merged with any other pending write.
//
// Messages (game socket): "minigame_get_gamelist" -> "responseMiniGameList" {code};
// "minigame_game202_settle" -> "responseGame202Settle" {data, code}. Answers are outside input:
// a list that is not well formed is refused whole (nothing changes; the event carries code 0),
// a settlement answer without a whole-number seq books nothing. A successful settlement recomputes
// the balance. One refused for its seq (12003) asks for the list again, which tells the server's
// seq, after a wait that doubles with every such refusal in a row (kWrongSeqRetryDelays); past
// the last wait the client asks no more by itself (the next login's list still comes), so a
// settlement the server never takes costs a handful of requests, not a stream of them. A list
// whose seq the unsettled shots do not follow (the server lost its books, as after a restart
// without them) renumbers them after the server's seq, so the next settlement is one the server
// can book; nothing is renumbered while a settlement is in flight, whose answer tells first.
// Answers to requests sent before clearLocalData belong to the previous account and are ignored.
// Bus events sent: "reloadGameStar" {data = balance} after useGameStar and reloadGameStar.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/minigame/MiniGameRecords.h"
#include "app/models/minigame/MiniGameServices.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "platform/value/Value.h"

namespace mj {

class GameState;
class RequestBase;

class MiniGamesManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kMiniGamesManager;

  static constexpr std::int64_t kGame202Id = 202;
  // The cannon powers of game 202, levels 1 to 4.
  static constexpr std::array<std::int64_t, 4> kGame202Weili = {200, 1000, 5000, 20000};
  static constexpr double kSaveDelay = 0.1;
  // The server's answer to a settlement that does not follow its booked seq.
  static constexpr std::int64_t kCodeWrongSeq = 12003;
  // The waits (seconds) before asking the list again after the first, second, ... settlement in
  // a row refused for its seq; after the last the client waits for the next login's list.
  static constexpr std::array<double, 5> kWrongSeqRetryDelays = {1.0, 2.0, 4.0, 8.0, 16.0};

  // Keys of the state file.
  static constexpr std::string_view kOperateRecords202Key = "202_operateRecords";
  static constexpr std::string_view kOperateRecordsSuffix = "_operateRecords";
  static constexpr std::string_view kGame202InfoKey = "game202Info";
  static constexpr std::string_view kCurPaotLevelKey = "202_curPaotLevel";
  static constexpr std::string_view kMyRecordKey = "202_myRecord";
  static constexpr std::string_view kGamesVersionKey = "gamesVersion";

  // Messages and bus events.
  static constexpr std::string_view kRequestGameList = "minigame_get_gamelist";
  static constexpr std::string_view kRequestGame202Settle = "minigame_game202_settle";
  static constexpr std::string_view kEventResponseMiniGameList = "responseMiniGameList";
  static constexpr std::string_view kEventResponseGame202Settle = "responseGame202Settle";
  static constexpr std::string_view kEventReloadGameStar = "reloadGameStar";

  // The sound folders put in front of the search paths when a game is first selected: the
  // prefix, the game id, then one of the suffixes.
  static constexpr std::string_view kSoundFolderPrefix = "res/audio/minigame_";
  static constexpr std::array<std::string_view, 2> kSoundFolderSuffixes = {"/mp3/", "/ogg/"};

  // One element of the server's game list, shared: the game-202 model raises `settleCount` in
  // the record the manager holds. Fields read: id, seq, settleCount, newPlayerCount, playdesc,
  // and localVersion (set by saveGameVersion).
  using GameRecord = std::shared_ptr<Value>;

  MiniGamesManager();
  explicit MiniGamesManager(MiniGameServices services, MsgBus& bus = appMsgBus());
  ~MiniGamesManager() override;

  void init() override;

  // ---- the game list
  // The switch "minigamesOpen" is on and game 202 is listed.
  bool isOpen() const;
  const std::vector<GameRecord>& getGamesList() const { return gamesList_; }
  // Replaces the list and its index; false, with nothing changed, when `games` is not a list of
  // records with whole-number ids (seq, settleCount and newPlayerCount whole numbers and
  // playdesc a text where present). Absent counts as an empty list.
  bool setGamesList(const Value& games);
  // Nullptr when the server did not list the game.
  GameRecord getGameInfo(std::int64_t gameId) const;
  std::optional<std::int64_t> getCurGameId() const { return curGameId_; }
  // Stores the id; the first selection of a listed game in the run puts its sound folders in
  // front of the search paths; every selection resets the visit totals.
  void setCurGameId(std::int64_t gameId);
  GameRecord getCurGameInfo() const;
  const std::array<std::int64_t, 4>& getGame202Weili() const { return kGame202Weili; }

  // ---- the star balance
  // The balance; 0 until it was first computed (hasGameStar).
  std::int64_t getGameStar() const { return gameStarCount_.value_or(0); }
  bool hasGameStar() const { return gameStarCount_.has_value(); }
  void setGameStar(std::int64_t stars) { gameStarCount_ = stars; }
  // Balance minus amount; broadcasts "reloadGameStar".
  void useGameStar(std::int64_t amount);
  // Balance plus amount; no broadcast.
  void awardGameStar(std::int64_t amount);
  // The bag's gold plus the net of every listed game's stored records, less the shots in flight;
  // broadcasts.
  void reloadGameStar();
  // A shot paid (useGameStar) whose record is not made yet: a recomputed balance leaves its cost
  // out until releaseShot (just before its record is added).
  void holdShot(std::int64_t cost);
  void releaseShot(std::int64_t cost);
  std::int64_t getHeldShots() const { return heldShots_; }
  // The net of the stored, unsettled records of all listed games.
  std::int64_t getUnDealStar() const;

  // ---- the visit totals
  const MiniGameTotals& getTotalData() const { return totalData_; }
  void setTotalData(const MiniGameTotals& totals) { totalData_ = totals; }
  void resetTotalData() { totalData_ = {}; }

  bool getDebugFlag() const { return debugFlag_; }
  void setDebugFlag(bool on) { debugFlag_ = on; }

  // The engine's player record (absent when none was stored).
  Value getGame202Info() const { return getValueForKey(kGame202InfoKey); }
  void setGame202Info(const Value& record) { setValueForKey(kGame202InfoKey, record); }

  // ---- the shots of game 202
  // Records one shot with the next seq and stores the list; adds to the visit totals; a shot
  // that won asks for a settlement.
  void add202OperateRecord(std::int64_t cost, std::int64_t won, std::int64_t awardId, bool struck);
  // Drops the records up to `seq` (booked by the server); numbering goes on after the last
  // remaining record, or after `seq` when none remains.
  void remove202OperateRecord(std::int64_t seq);
  // Renumbers the records seq + 1, seq + 2, ... unless they already are (the server has booked up
  // to `seq` and takes the shots after it); nothing while a settlement is in flight. Whether
  // anything was renumbered.
  bool rebase202OperateRecords(std::int64_t seq);
  // Settlements refused for their seq in a row, and whether the list is to be asked again.
  std::size_t getWrongSeqRefusals() const { return wrongSeqRefusals_; }
  bool isListRetryPending() const { return listRetry_ != kNoRetry; }
  const MiniGameOperateRecords& getOperateRecord202() const { return operateRecord202_; }
  std::int64_t getLastSeq202() const { return lastSeq202_; }
  bool isRequestingGameSettle() const { return requestingGameSettle_; }

  // ---- messages; each returns whether the request was handed to the socket
  bool requestMiniGameList();
  // Nothing while one is in flight or when nothing is recorded.
  bool requestGame202Settle();
  // The exit notice {gameId}; the server has no such message, so it is built and not sent.
  Value requestExitGame(std::int64_t gameId) const;
  void responseMiniGameList(RequestBase& request);
  void responseGame202Settle(RequestBase& request);

  // ---- hooks of payments and mahjong settlements into the rules engine; the trace lines
  // {goodsId, rmb in cents}
  game202::TraceLines cadenceDidCharge(const Value& payment = Value());
  // The settled online table (not used by the rules).
  game202::TraceLines cadenceDidMJSettle(const Value& table = Value());

  // ---- the state file
  // The stored value, else `def`, else the store default of the key (DefaultValueMap).
  Value getValueForKey(std::string_view key, const Value& def = Value()) const;
  Value getValueForKey(std::int64_t key, const Value& def = Value()) const {
    return getValueForKey(std::string_view(std::to_string(key)), def);
  }
  // Stores and saves 0.1 s later, unless a value other than a table equals the stored one; an
  // absent value removes the key.
  void setValueForKey(std::string_view key, Value value);
  void setValueForKey(std::int64_t key, Value value) {
    setValueForKey(std::string_view(std::to_string(key)), std::move(value));
  }
  // Forgets everything of the previous account: the file table, the records, the versions, the
  // numbering and the balance; a settlement in flight is forgotten with them.
  void clearLocalData();
  // Updates or adds the {gameId, version} entry, sets the listed game's localVersion, stores.
  void saveGameVersion(std::int64_t gameId, const Value& version);
  const Value& getGamesVerInfo() const { return gamesVerInfo_; }
  const std::shared_ptr<GameState>& gameState() const { return state_; }

  // ---- the services, with their fallbacks
  const MiniGameServices& services() const { return services_; }
  std::int64_t currentTime() const;
  std::int64_t registerDay() const;
  std::int64_t chargeTimes() const;
  std::int64_t uid() const;
  bool sendGameServer(const std::shared_ptr<RequestBase>& request) const;
  game202::lib_minigame202& cadence() const;

 protected:
  // The login that follows asks for the list by itself: the retry is dropped and the next
  // refusal waits the shortest time again.
  void didDisconnectedSocket() override { connectionLost(); }
  void didDisconnectedHttp() override { connectionLost(); }

 private:
  void initGameState();
  void delaySave();
  // The stored records of `gameId`, read for the balance; invalid ones count as none (logged).
  MiniGameOperateRecords storedRecordsOf(std::int64_t gameId) const;
  void store202Records();
  void connectionLost();
  // After a settlement refused for its seq: the list again after the next wait, if any is left.
  void retryListAfterWrongSeq();
  void cancelListRetry();
  // A request whose answer reaches `handler` while this manager lives and no clearLocalData
  // happened since it was sent.
  std::shared_ptr<RequestBase> makeRequest(std::string_view name, Value data,
                                           void (MiniGamesManager::*handler)(RequestBase&));

  MiniGameServices services_;
  std::shared_ptr<Value> data_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;

  std::vector<GameRecord> gamesList_;
  std::map<std::int64_t, GameRecord> gamesById_;
  std::optional<std::int64_t> curGameId_;
  std::optional<std::int64_t> gameStarCount_;
  MiniGameOperateRecords operateRecord202_;
  std::int64_t lastSeq202_ = 0;
  MiniGameTotals totalData_;
  bool requestingGameSettle_ = false;
  static constexpr std::uint64_t kNoRetry = 0;
  std::size_t wrongSeqRefusals_ = 0;
  std::uint64_t listRetry_ = kNoRetry;
  std::int64_t heldShots_ = 0;
  Value gamesVerInfo_ = Value::list();
  bool debugFlag_ = false;
  std::set<std::int64_t> soundFoldersAdded_;
  // Raised by clearLocalData: answers carry the value they were sent under.
  std::int64_t accountGeneration_ = 0;
  // Cleared when the manager goes, so a late answer finds no manager.
  std::shared_ptr<MiniGamesManager*> self_ = std::make_shared<MiniGamesManager*>(this);
};

}  // namespace mj
