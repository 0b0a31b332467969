/*
 * Keeps the star balance and the unsettled shots of game 202, and settles those shots with the
 * server. Shots are appended to operateRecord202_ and mirrored at once into data_, the table
 * behind the state file. A settlement sends the whole list, and its answer drops the booked front
 * of it and recomputes the balance. A refusal over numbering leads to a delayed list request,
 * whose answer trims, renumbers and settles again. init() has to run first, because it loads the
 * table and records that the other steps work on. Late answers and timers reach the manager only
 * through self_ and accountGeneration_.
 */
#include "app/models/minigame/MiniGamesManager.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/network/NetCode.h"
#include "app/network/Network.h"
#include "app/network/RequestBase.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "engine/files/FileUtils.h"

namespace mj {

MJ_DEFINE_MANAGER(MiniGamesManager)

namespace {

bool isTable(const Value& v) { return v.isMap() || v.isList(); }

// For 202 this gives "202_operateRecords", the same text as kOperateRecords202Key, so
// getUnDealStar reads exactly what store202Records wrote. The two have to stay equal.
std::string operateRecordsKey(std::int64_t gameId) {
  return std::to_string(gameId) + std::string(MiniGamesManager::kOperateRecordsSuffix);
}

}  // namespace

MiniGameServices MiniGameServices::appServices() {
  // bagGold, registerDay and chargeTimes are left empty here, so a manager built from this alone
  // uses 0 for all three.
  MiniGameServices s;
  s.miniGamesOpen = [] { return gParamsManager().getBoolValueWithVersionCode(kConfigMiniGamesOpen); };
  s.sendGameServer = [](const std::shared_ptr<RequestBase>& request) {
    return gSocketClient().sendGameServer(request);
  };
  s.addSearchPathFront = [](const std::string& folder) { eng::FileUtils::instance().addSearchPath(folder, true); };
  s.currentTime = [] { return RZTime::GetCurrentTime(); };
  s.openState = [] { return createUserDataState(store::kMiniGamesFileName); };
  s.cadence = []() -> game202::lib_minigame202& { return game202::Game202Engine::shared().lib(); };
  s.uid = [] {
    const Value& uid = getValue(kUid);
    return uid.isNumber() ? uid.asInt() : std::int64_t{0};
  };
  return s;
}

MiniGameServices& miniGameServicesInForce() {
  // Built on the first call and handed out by mutable reference, so start-up steps can bind
  // further members. The manager's constructor takes the struct by value: what it starts with is
  // what is bound at the moment it is constructed.
  static MiniGameServices services = MiniGameServices::appServices();
  return services;
}

MiniGamesManager::MiniGamesManager() : MiniGamesManager(miniGameServicesInForce()) {}

MiniGamesManager::MiniGamesManager(MiniGameServices services, MsgBus& bus)
    : ManagerBase(bus), services_(std::move(services)) {}

// Emptying the shared cell first makes every request or timer closure that still holds it find a
// null manager and return. The members are still alive at this point, so the pending retry can be
// cancelled through listRetry_.
MiniGamesManager::~MiniGamesManager() {
  *self_ = nullptr;
  cancelListRetry();
}

// ---- services --------------------------------------------------------------------------------

std::int64_t MiniGamesManager::currentTime() const {
  return services_.currentTime ? services_.currentTime() : RZTime::GetCurrentTime();
}

std::int64_t MiniGamesManager::registerDay() const { return services_.registerDay ? services_.registerDay() : 0; }

std::int64_t MiniGamesManager::chargeTimes() const { return services_.chargeTimes ? services_.chargeTimes() : 0; }

std::int64_t MiniGamesManager::uid() const {
  if (services_.uid) return services_.uid();
  const Value& uid = getValue(kUid);
  return uid.isNumber() ? uid.asInt() : 0;
}

bool MiniGamesManager::sendGameServer(const std::shared_ptr<RequestBase>& request) const {
  if (!services_.sendGameServer) {
    print_manager("MiniGamesManager: no game socket bound; %s not sent", request ? request->getName() : std::string());
    return false;
  }
  return services_.sendGameServer(request);
}

game202::lib_minigame202& MiniGamesManager::cadence() const {
  return services_.cadence ? services_.cadence() : game202::Game202Engine::shared().lib();
}

// ---- start and the state file -----------------------------------------------------------------

void MiniGamesManager::init() {
  ManagerBase::init();
  // Has to come before the reads below, which take the records and versions out of the table it
  // fills.
  initGameState();
  std::string reason;
  if (auto records = parseOperateRecords((*data_)[kOperateRecords202Key], &reason)) {
    operateRecord202_ = std::move(*records);
  } else {
    // Only the list in memory is emptied. The refused value stays in the table until the next
    // store202Records overwrites it, and storedRecordsOf counts it as nothing meanwhile.
    printError("MiniGamesManager: stored records of game 202 refused (%s); starting with none", reason);
    operateRecord202_.clear();
  }
  const Value& versions = (*data_)[kGamesVersionKey];
  gamesVerInfo_ = versions.isList() ? versions : Value::list();
  // Numbering restarts at 0 even when records were loaded. The next accepted list that names game
  // 202 corrects it through remove202OperateRecord, to the last remaining record's seq or to the
  // server's.
  lastSeq202_ = 0;
}

// Without a state object the manager still works, but in memory only, since delaySave then does
// nothing. The table is assigned through the pointer and data_ itself is never replaced, because a
// pending save shares it.
void MiniGamesManager::initGameState() {
  state_ = services_.openState ? services_.openState() : createUserDataState(store::kMiniGamesFileName);
  std::optional<Value> loaded = state_ ? state_->load() : std::nullopt;
  if (!loaded || !loaded->isMap() || loaded->empty()) {
    if (state_) state_->keepDamagedFileAside();
    *data_ = Value::map();
    delaySave();
    return;
  }
  *data_ = std::move(*loaded);
}

void MiniGamesManager::delaySave() {
  if (state_) state_->delaySave(data_, kSaveDelay);
}

Value MiniGamesManager::getValueForKey(std::string_view key, const Value& def) const {
  const Value& stored = (*data_)[key];
  if (!stored.isAbsent()) return stored;
  // A caller's default wins over DefaultValueMap. storedRecordsOf passes an empty list, so a game
  // without stored records never reaches the store defaults.
  if (!def.isAbsent()) return def;
  return DefaultValueMap()[key];
}

void MiniGamesManager::setValueForKey(std::string_view key, Value value) {
  Value& data = *data_;
  if (!isTable(value) && data[key] == value) return;
  if (value.isAbsent()) {
    data.erase(key);
  } else {
    data.set(key, std::move(value));
  }
  delaySave();
}

void MiniGamesManager::clearLocalData() {
  // In place: a pending save holds this very table.
  *data_ = Value::map();
  delaySave();
  operateRecord202_.clear();
  gamesVerInfo_ = Value::list();
  lastSeq202_ = 0;
  gameStarCount_.reset();
  // The answer to a settlement still under way will be dropped for its old generation and so can't
  // clear this flag itself. Left set, it would block the new account's settlements.
  requestingGameSettle_ = false;
  heldShots_ = 0;
  cancelListRetry();
  wrongSeqRefusals_ = 0;
  ++accountGeneration_;
}

void MiniGamesManager::saveGameVersion(std::int64_t gameId, const Value& version) {
  bool found = false;
  for (Value& entry : gamesVerInfo_.mutableItems()) {
    // init checks only that the stored value is a list, not its entries, so one without a
    // whole-number gameId is passed over here. The search stops at the first match.
    if (entry["gameId"].isInt() && entry["gameId"].asInt() == gameId) {
      entry.set("version", version);
      found = true;
      break;
    }
  }
  if (!found) gamesVerInfo_.push(Value::map({{"gameId", gameId}, {"version", version}}));
  if (GameRecord game = getGameInfo(gameId)) game->set("localVersion", version);
  setValueForKey(kGamesVersionKey, gamesVerInfo_);
}

// ---- the game list ----------------------------------------------------------------------------

bool MiniGamesManager::isOpen() const {
  const bool switchOn = services_.miniGamesOpen ? services_.miniGamesOpen() : true;
  // False until a list naming game 202 has been accepted, whatever the switch says.
  return switchOn && getGameInfo(kGame202Id) != nullptr;
}

bool MiniGamesManager::setGamesList(const Value& games) {
  excel::Problems problems;
  if (!games.isAbsent() && !games.isList()) problems.push_back("the game list is not a list");
  // The new list and index are built aside and moved in only when no entry raised a problem. One
  // bad entry, or an id listed twice, therefore leaves the previous list in force.
  std::vector<GameRecord> list;
  std::map<std::int64_t, GameRecord> byId;
  std::size_t n = 0;
  for (const Value& game : games.items()) {
    excel::RowReader r("game list entry " + std::to_string(++n), game, problems);
    const std::int64_t id = r.integer("id");
    r.integerOr("seq", 0);
    r.integerOr("settleCount", 0);
    r.integerOr("newPlayerCount", 0);
    r.textOr("playdesc", "");
    if (!r.ok()) continue;
    if (byId.contains(id)) {
      r.problem("game " + std::to_string(id) + " is listed twice");
      continue;
    }
    // One copy is shared by the list and the index, so a change made through getGameInfo also
    // shows in getGamesList.
    auto record = std::make_shared<Value>(game);
    list.push_back(record);
    byId.emplace(id, std::move(record));
  }
  if (!problems.empty()) {
    printError("MiniGamesManager: game list refused: %s", problems.front());
    return false;
  }
  gamesList_ = std::move(list);
  gamesById_ = std::move(byId);
  return true;
}

MiniGamesManager::GameRecord MiniGamesManager::getGameInfo(std::int64_t gameId) const {
  auto it = gamesById_.find(gameId);
  return it == gamesById_.end() ? nullptr : it->second;
}

void MiniGamesManager::setCurGameId(std::int64_t gameId) {
  curGameId_ = gameId;
  // The order of the tests matters: an id that is not listed yet is not marked as added, so its
  // folders still go in when it is selected after being listed. For 202 the "/ogg/" folder is put
  // in front first and "/mp3/" second, which leaves "/mp3/" foremost.
  if (getGameInfo(gameId) && soundFoldersAdded_.insert(gameId).second && services_.addSearchPathFront) {
    // Added last to first, so they end up in front in the order of kSoundFolderSuffixes.
    for (auto it = kSoundFolderSuffixes.rbegin(); it != kSoundFolderSuffixes.rend(); ++it) {
      services_.addSearchPathFront(std::string(kSoundFolderPrefix) + std::to_string(gameId) + std::string(*it));
    }
  }
  resetTotalData();
}

MiniGamesManager::GameRecord MiniGamesManager::getCurGameInfo() const {
  return curGameId_ ? getGameInfo(*curGameId_) : nullptr;
}

// ---- the star balance -------------------------------------------------------------------------

void MiniGamesManager::useGameStar(std::int64_t amount) {
  gameStarCount_ = getGameStar() - amount;
  bus().sendMsg(kEventReloadGameStar, Value::map({{"data", *gameStarCount_}}));
}

void MiniGamesManager::awardGameStar(std::int64_t amount) { gameStarCount_ = getGameStar() + amount; }

MiniGameOperateRecords MiniGamesManager::storedRecordsOf(std::int64_t gameId) const {
  std::string reason;
  // Reads the stored table, not operateRecord202_. Any change to the records must therefore pass
  // through store202Records before the balance is recomputed, as adding, removing and renumbering
  // do.
  auto records = parseOperateRecords(getValueForKey(operateRecordsKey(gameId), Value::list()), &reason);
  if (!records) {
    printError("MiniGamesManager: stored records of game %d not counted (%s)", gameId, reason);
    return {};
  }
  return std::move(*records);
}

std::int64_t MiniGamesManager::getUnDealStar() const {
  std::int64_t net = 0;
  // Goes by the listed games, so before the first accepted list the sum is 0 even if shots are
  // stored.
  for (const auto& [id, game] : gamesById_) net += netOfRecords(storedRecordsOf(id));
  return net;
}

void MiniGamesManager::reloadGameStar() {
  // With 10000 gold in the bag, a net of -800 from unsettled records and a held shot of 200, the
  // balance becomes 9000.
  const std::int64_t gold = services_.bagGold ? services_.bagGold() : 0;
  // A shot in flight is paid already but not yet recorded.
  gameStarCount_ = gold + getUnDealStar() - heldShots_;
  bus().sendMsg(kEventReloadGameStar, Value::map({{"data", *gameStarCount_}}));
}

// ---- the shots of game 202 --------------------------------------------------------------------

void MiniGamesManager::store202Records() {
  setValueForKey(kOperateRecords202Key, operateRecordsToValue(operateRecord202_));
}

void MiniGamesManager::holdShot(std::int64_t cost) { heldShots_ += std::max<std::int64_t>(cost, 0); }

void MiniGamesManager::releaseShot(std::int64_t cost) {
  // Never falls below 0. If clearLocalData has zeroed the held amount, a late release of 200
  // leaves 0; a result of -200 would add 200 stars to the next recomputed balance.
  heldShots_ = std::max<std::int64_t>(heldShots_ - std::max<std::int64_t>(cost, 0), 0);
}

void MiniGamesManager::add202OperateRecord(std::int64_t cost, std::int64_t won, std::int64_t awardId, bool struck) {
  ++lastSeq202_;
  // The field order is seq, award, cost, won, time, which differs from the parameter order. All
  // are whole numbers, so a swap would compile unnoticed.
  operateRecord202_.push_back({lastSeq202_, awardId, cost, won, currentTime()});
  store202Records();
  totalData_.useStar += cost;
  totalData_.shotCount += 1;
  if (won > 0) {
    totalData_.getStar += won;
    // A losing shot is only stored and travels with a later settlement. If shot 8 loses and shot 9
    // wins, one message carries both and names seq 9.
    requestGame202Settle();
  }
  if (struck) totalData_.hitCount += 1;
}

void MiniGamesManager::remove202OperateRecord(std::int64_t seq) {
  // Counts the leading records up to seq and stops at the first higher one, so it relies on
  // ascending order. With 5, 6, 7, 8 and seq 6, the first two go and numbering continues from 8.
  // With seq 10 all go and the next shot is 11.
  std::size_t booked = 0;
  while (booked < operateRecord202_.size() && operateRecord202_[booked].seq <= seq) ++booked;
  if (booked > 0) {
    operateRecord202_.erase(operateRecord202_.begin(), operateRecord202_.begin() + static_cast<std::ptrdiff_t>(booked));
    store202Records();
  }
  lastSeq202_ = operateRecord202_.empty() ? seq : operateRecord202_.back().seq;
}

bool MiniGamesManager::rebase202OperateRecords(std::int64_t seq) {
  // The answer to a settlement in flight names a seq in the old numbering. Renumbering now would
  // make remove202OperateRecord compare it with new numbers and drop shots the server never
  // booked.
  if (requestingGameSettle_ || operateRecord202_.empty()) return false;
  bool follows = true;
  for (std::size_t i = 0; i < operateRecord202_.size(); ++i) {
    // With seq 40 and records 41, 42, 43 nothing changes. With seq 0 the same records become 1, 2,
    // 3 and the next shot gets 4.
    follows = follows && operateRecord202_[i].seq == seq + 1 + static_cast<std::int64_t>(i);
  }
  if (follows) return false;
  print_manager("MiniGamesManager: the server has booked up to %d; %d unsettled shots (%d to %d) renumbered after it",
                seq, operateRecord202_.size(), operateRecord202_.front().seq, operateRecord202_.back().seq);
  std::int64_t next = seq;
  for (MiniGameOperateRecord& record : operateRecord202_) record.seq = ++next;
  lastSeq202_ = next;
  store202Records();
  return true;
}

// ---- messages ---------------------------------------------------------------------------------

std::shared_ptr<RequestBase> MiniGamesManager::makeRequest(std::string_view name, Value data,
                                                           void (MiniGamesManager::*handler)(RequestBase&)) {
  // The closure holds the shared cell instead of a bare this, so it stays valid after the manager
  // is gone. The generation is fixed when the request is made and compared when the answer
  // arrives.
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [alive = self_, handler, generation = accountGeneration_](RequestBase& done) {
        MiniGamesManager* self = *alive;
        if (!self) return;
        if (generation != self->accountGeneration_) {
          print_manager("MiniGamesManager: answer to %s of a previous account ignored", done.getName());
          return;
        }
        (self->*handler)(done);
      },
      std::string(name));
  return request;
}

bool MiniGamesManager::requestMiniGameList() {
  return sendGameServer(makeRequest(kRequestGameList, Value::map(), &MiniGamesManager::responseMiniGameList));
}

void MiniGamesManager::responseMiniGameList(RequestBase& request) {
  int code = request.getCode();
  if (code == NetCode::OK) {
    if (!setGamesList(request.getResponseModel()["games"])) {
      code = NetCode::NO_ANSWER;
    } else {
      reloadGameStar();
      if (GameRecord game = getGameInfo(kGame202Id)) {
        const std::int64_t booked = (*game)["seq"].asInt(0);
        // Booked records have to go before renumbering, or they would get fresh numbers and be
        // sent as new shots. With 6 booked and records 5, 6, 9, the first two are dropped, 9
        // becomes 7, and the settlement names seq 7.
        remove202OperateRecord(booked);
        rebase202OperateRecords(booked);
        requestGame202Settle();
      }
    }
  }
  bus().sendMsg(kEventResponseMiniGameList, Value::map({{"code", code}}));
}

bool MiniGamesManager::requestGame202Settle() {
  if (requestingGameSettle_ || operateRecord202_.empty()) return false;
  namespace K = game202::GAME202_KeyCode;
  game202::lib_minigame202& engine = cadence();
  Value info = Value::map({{"date", currentTime()},
                           {"roundTimes", engine.getParamData(K::K_KEY::roundTimes)},
                           {"dayRoundTimes", engine.getParamData(K::K_TODAY_KEY::roundTimes)}});
  // The records stay in operateRecord202_ until the answer names them as booked. Shots added
  // meanwhile get higher numbers and so survive that removal.
  Value data = Value::map({{"settles", buildSettleEntries(operateRecord202_, kGame202Weili)},
                           {"seq", operateRecord202_.back().seq},
                           {"minigame202Info", std::move(info)}});
  // Set before sending, so that an answer handled within the send call can clear it. Set
  // afterwards, it would stay on and block all further settlements.
  requestingGameSettle_ = true;
  const bool sent =
      sendGameServer(makeRequest(kRequestGame202Settle, std::move(data), &MiniGamesManager::responseGame202Settle));
  if (!sent) requestingGameSettle_ = false;
  return sent;
}

void MiniGamesManager::responseGame202Settle(RequestBase& request) {
  // Cleared before anything else, since a listener of the event below may ask for the next
  // settlement.
  requestingGameSettle_ = false;
  const Value& answer = request.getResponseModel();
  // Any other answer, even a different error, ends the run of seq refusals, so the next one waits
  // the shortest time again.
  if (request.getCode() != kCodeWrongSeq) {
    wrongSeqRefusals_ = 0;
    cancelListRetry();
  }
  if (request.getCode() == NetCode::OK) {
    const Value& seq = answer["seq"];
    if (seq.isInt()) {
      remove202OperateRecord(seq.asInt());
      // The booked shots now count in the bag's gold (whenever its push comes): the balance is
      // recomputed so that they are counted once, however the two answers are ordered.
      reloadGameStar();
    } else {
      printError("MiniGamesManager: settlement answer without a whole-number seq; nothing booked");
    }
  }
  bus().sendMsg(kEventResponseGame202Settle, Value::map({{"data", answer}, {"code", request.getCode()}}));
  // The server books from another seq than ours: its list tells which, and the rest follows.
  if (request.getCode() == kCodeWrongSeq) retryListAfterWrongSeq();
}

void MiniGamesManager::retryListAfterWrongSeq() {
  // Refusals one to five take the waits 1, 2, 4, 8 and 16. The sixth finds the counter at 5, logs
  // once and raises it to 6, so later ones return silently.
  if (wrongSeqRefusals_ >= kWrongSeqRetryDelays.size()) {
    if (wrongSeqRefusals_++ == kWrongSeqRetryDelays.size()) {
      printError("MiniGamesManager: %d settlements in a row refused for their seq; the shots wait for the next login",
                 kWrongSeqRetryDelays.size() + 1);
    }
    return;
  }
  const double delay = kWrongSeqRetryDelays[wrongSeqRefusals_++];
  // Drops a retry that is still waiting, which keeps at most one list request scheduled.
  cancelListRetry();
  const auto scheduler = delayScheduler();
  if (!scheduler) {
    print_manager("MiniGamesManager: no scheduler bound; the list is not asked again");
    return;
  }
  listRetry_ = scheduler->scheduleOnce(delay, [alive = self_, generation = accountGeneration_] {
    MiniGamesManager* self = *alive;
    if (!self || generation != self->accountGeneration_) return;
    // The task has fired, so its id is forgotten before the request; otherwise isListRetryPending
    // would stay true and a later cancel would use a spent id.
    self->listRetry_ = kNoRetry;
    self->requestMiniGameList();
  });
}

void MiniGamesManager::cancelListRetry() {
  // The header defines its own zero for "no retry". This check ties it to the scheduler's value,
  // so a real task id can't be mistaken for none.
  static_assert(kNoRetry == DelayScheduler::kNoTask);
  if (listRetry_ == kNoRetry) return;
  if (const auto scheduler = delayScheduler()) scheduler->cancel(listRetry_);
  listRetry_ = kNoRetry;
}

void MiniGamesManager::connectionLost() {
  // The answer may never come after a lost connection, and the flag would then hold back every
  // later settlement. The records are kept and go out after the next list answer.
  requestingGameSettle_ = false;
  cancelListRetry();
  wrongSeqRefusals_ = 0;
}

Value MiniGamesManager::requestExitGame(std::int64_t gameId) const { return Value::map({{"gameId", gameId}}); }

// ---- rules engine hooks -----------------------------------------------------------------------

game202::TraceLines MiniGamesManager::cadenceDidCharge(const Value& payment) {
  // The payment is passed on unchanged and the engine's lines are returned as they are. This
  // method itself touches neither the star balance nor the shot records.
  return cadence().cadenceDidCharge(payment);
}

game202::TraceLines MiniGamesManager::cadenceDidMJSettle(const Value& table) {
  return cadence().cadenceDidMjSettle(table);
}

}  // namespace mj
