#pragma once
// GameManager of game 202: the game's model. It holds the prizes the server offers, draws the
// prize of each new target, decides whether a struck prize is caught, records every shot with
// the mini-game manager and the rules engine, and keeps the chosen cannon level and the catch
// record. The play layer makes one instance per play layer and calls `init`; the registry does
// not keep it.
//
// Per shot the play layer calls, in this order: cadenceDidShot (the engine counts the round and
// its rules may set the two drop ratios), then, when the shot struck a prize, isCanCatchAward
// (which reads the ratios just set), then addOperateRecord.
//
// The game record it reads (settleCount, newPlayerCount) is the mini-game manager's own record
// of game 202, asked for afresh each time, so a catch raises the count there and a new list
// answer's record takes over at once.
//
// Messages (game socket): "minigame_game202_get_config" -> "responseAwardList" {code};
// "minigame_game202_drop_config" {uid} -> "responseGame202DropConfig" {code} (nothing in the
// client asks for it; its rule list would replace the engine's). A prize list or rule list that
// is not well formed is refused whole (the event carries code 0). Bus event sent:
// "responseMyRecord" {code = 200, data = the catch records} after every new catch record.
// Persists in "minigames.data": "202_curPaotLevel" and "202_myRecord".

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "platform/value/Value.h"

namespace mj {
class RequestBase;
}  // namespace mj

namespace mj::game202 {

class lib_minigame202;

// One prize of the server's list.
struct Game202Award {
  std::int64_t id = 0;
  std::int64_t awardId = 0;          // the id again
  std::int64_t normalWeight = 0;     // weight in the draw for a player who is not new
  std::int64_t newPlayerWeight = 0;  // weight in the draw for a new player
  std::int64_t normalOdds = 0;       // catch odds in 1/10000, for every player
  std::int64_t rate = 0;             // pay-out as a multiple of the cannon power
  std::string message;               // catch record text, "%s" receiving the gold won
  std::int64_t lianziId = 0;         // look of the prize's frame
};

// The odds of the last hit test before and after the drop ratios, as fractions.
struct DropRatioChange {
  double oldValue = 0;
  double newValue = 0;
};

class GameManager : public ManagerBase {
 public:
  static constexpr std::string_view kRequestAwardList = "minigame_game202_get_config";
  static constexpr std::string_view kRequestDropConfig = "minigame_game202_drop_config";
  static constexpr std::string_view kEventResponseAwardList = "responseAwardList";
  static constexpr std::string_view kEventResponseDropConfig = "responseGame202DropConfig";
  static constexpr std::string_view kEventResponseMyRecord = "responseMyRecord";
  static constexpr std::size_t kMaxMyRecords = 20;
  static constexpr std::int64_t kGoldItemId = 101;
  static constexpr std::int64_t kOddsScale = 10000;
  static constexpr std::int64_t kMinPaotLevel = 1;
  static constexpr std::int64_t kMaxPaotLevel = 4;

  // The registry's mini-game manager; a generator seeded from the device.
  GameManager();
  GameManager(MiniGamesManager& miniGames, std::uint32_t seed);
  ~GameManager() override;

  // Reads the cannon level and the catch records from the mini-game file, starts with no
  // prizes, asks for the prize list and fires the engine's enter event.
  void init() override;

  std::int64_t getCurPaotLevel() const { return curPaotLevel_; }
  // Levels 1 to 4 are stored; any other is refused (false).
  bool setCurPaotLevel(std::int64_t level);
  // The game record's settleCount, 0 when absent.
  std::int64_t getSettleCount() const;
  // The mini-game manager's record of game 202; nullptr while it is not listed.
  MiniGamesManager::GameRecord getGameInfo() const;

  const std::vector<Game202Award>& getAwardList() const { return awardList_; }
  // Indexes the prizes and sums their weights; false, with the list unchanged, when `awards` is
  // not a list of prizes with distinct whole-number ids and non-negative weights and odds.
  // Absent counts as an empty list.
  bool setAwardList(const Value& awards);
  const Game202Award* getAwardInfo(std::int64_t awardId) const;
  std::int64_t getNormalTotalWeight() const { return normalTotalWeight_; }
  std::int64_t getNewPlayerTotalWeight() const { return newPlayerTotalWeight_; }
  // settleCount below newPlayerCount; missing counts read as 0.
  bool isNewPlayer() const;

  // The prize of a new target, 0 for none: r uniform in [0, 1), then awardIdForDraw(r).
  std::int64_t getAwardIdByRandom();
  // Walks the prizes in list order adding weight / sum; the first prize of weight above 0 at
  // which the running share exceeds r (new players by their weights, others by theirs).
  std::int64_t awardIdForDraw(double r) const;
  // The hit test: r uniform in 1..10000, then isCanCatchAwardWithDraw(id, r).
  bool isCanCatchAward(std::int64_t awardId);
  // Caught when r is below normalOdds x rndDropRatio x dropRatio (each ratio 1 when the engine
  // gives none); never for an unknown prize or without the game record.
  bool isCanCatchAwardWithDraw(std::int64_t awardId, std::int64_t r);
  const std::optional<DropRatioChange>& getLstDropRatio() const { return lstDropRatio_; }

  // The engine's shot event with {shotOk, curBase = cost, gold = the star balance}.
  TraceLines cadenceDidShot(bool struck, std::int64_t cost);
  // The engine's settle event with {curBase = cost, deltaGold = net}.
  TraceLines cadenceDidSettle(std::int64_t cost, std::int64_t net);
  // Records a shot with the mini-game manager, feeds the engine its settle (won - cost) and, for
  // a catch (a prize and gold won), raises the record's settleCount and adds a catch record.
  void addOperateRecord(std::int64_t cost, std::int64_t won, std::int64_t awardId, bool struck);
  // Adds {time, info, item {id 101, count}} for a known prize, keeps the 20 latest, stores them
  // and broadcasts "responseMyRecord". An unknown prize adds nothing. The list is oldest first by
  // the time of each catch: the server-synchronised clock can step back between two catches (a
  // settlement's answer sets it), and a catch then takes its place by its time, after the
  // catches of the same second.
  void addCatchRecord(std::int64_t awardId, std::int64_t cost, std::int64_t won);
  const Value& getMyRecord() const { return myRecord_; }
  void setMyRecord(Value records) { myRecord_ = std::move(records); }

  bool requestAwardList();
  bool requestDropConfig();
  void responseAwardList(RequestBase& request);
  void responseDropConfig(RequestBase& request);

  // The prize's message with the gold won in its first "%s" (or "%d"); the text is never used
  // as a format of its own.
  static std::string formatPrizeMessage(std::string_view message, std::int64_t won);
  // The engine's form of a server rule list (conditions [id, min, max], actions [id, op,
  // value]); nothing, with `reason` set, when any rule is malformed.
  static std::optional<Value> rulesFromServer(const Value& thythmList, std::string* reason = nullptr);

 private:
  lib_minigame202& cadence() const { return miniGames_.cadence(); }
  double dropRatio(std::int64_t paramId) const;
  std::shared_ptr<RequestBase> makeRequest(std::string_view name, Value data,
                                           void (GameManager::*handler)(RequestBase&));

  MiniGamesManager& miniGames_;
  Game202Random random_;
  std::int64_t curPaotLevel_ = kMinPaotLevel;
  Value myRecord_ = Value::list();
  std::vector<Game202Award> awardList_;
  std::map<std::int64_t, std::size_t> awardDataDict_;  // prize id -> position in awardList_
  std::int64_t normalTotalWeight_ = 0;
  std::int64_t newPlayerTotalWeight_ = 0;
  std::optional<DropRatioChange> lstDropRatio_;
  std::shared_ptr<GameManager*> self_ = std::make_shared<GameManager*>(this);
};

}  // namespace mj::game202
