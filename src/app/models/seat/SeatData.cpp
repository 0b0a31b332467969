/*
 * Turns a saved or received seat table into the live record of one mahjong hand and answers
 * questions about it. Construction runs in fixed stages: plain fields are read through one
 * SeatTableReader, then players, tiles, actions and task are built, validate checks them against
 * one another, and initData derives positions, directions and neighbours. A failure on the way
 * empties the built records and gives no seat. Later queries look records up by uid, position or
 * direction in two parallel lists, one of players and one of their tiles. The wall is worked out
 * from the held tiles on first use and shared by the draw, count and scoring methods.
 */
#include "app/models/seat/SeatData.h"

#include <algorithm>
#include <utility>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The order matters: initDirection counts along this list from the own seat, so the first entry
// goes to the own player, the second to the next position, and so on round the table.
constexpr std::array<int, 4> kFourDirections = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};

// An empty table has no keys that would tell a list from a map, so an empty map passes as an empty
// list. A map with entries does not.
bool isListLike(const Value& v) { return v.isList() || (v.isMap() && v.empty()); }

// Gives a borrowed pointer, good for as long as the list keeps the record, or null when the uid is
// not found. Entries are dereferenced unchecked, so the lists must hold no null records.
template <class Record>
Record* findByUid(const std::vector<std::shared_ptr<Record>>& list, std::int64_t uid) {
  for (const auto& r : list) {
    if (r->getUid() == uid) return r.get();
  }
  return nullptr;
}

// The same search as findByUid, but the caller gets a share of the record and may keep it after
// the list drops it.
template <class Record>
std::shared_ptr<Record> sharedByUid(const std::vector<std::shared_ptr<Record>>& list, std::int64_t uid) {
  for (const auto& r : list) {
    if (r->getUid() == uid) return r;
  }
  return nullptr;
}

std::map<int, SeatDataClass::Blank>& blanks() {
  // Created on the first call, so a registration that runs during another file's static
  // initialisation still finds the map ready.
  static std::map<int, SeatDataClass::Blank> b;
  return b;
}

constexpr int kFirstGameType = 1;
constexpr int kLastGameType = 6;

// `seat` built from the seat table (read, or taken from when given up); nothing when it refuses.
template <class Table>
SeatData::Ptr builtFrom(SeatData::Ptr seat, Table&& seatTable) {
  // Forwarding keeps the table's value category: a table that was given up reaches the construct
  // overload that moves the engine parameters out, a const one reaches the overload that reads it.
  if (!seat || !seat->construct(std::forward<Table>(seatTable))) return nullptr;
  return seat;
}

}  // namespace

// A game type outside the known range still gives a seat, of the base class. A type inside the
// range without a registered blank ends the same way, through the fallback in
// getSeatDataClassForGameType.
SeatData::Ptr createSeatDataForGameType(int gameType, const Value& seatTable) {
  if (auto cls = getSeatDataClassForGameType(gameType)) return cls->create(seatTable);
  return SeatData::create(seatTable);
}

SeatData::Ptr SeatDataClass::blank() const { return blank_ ? blank_() : std::make_shared<SeatData>(); }

SeatData::Ptr SeatDataClass::create(const Value& seatTable) const { return builtFrom(blank(), seatTable); }

// The caller's table is changed: the engine parameters of its playerCards entries have been moved
// out when this returns, even if the seat is refused.
SeatData::Ptr SeatDataClass::create(Value&& seatTable) const { return builtFrom(blank(), std::move(seatTable)); }

// The given players stand in for those of the table, so they must be the records made from its
// `players` entries, in the same order. constructFrom compares the number of records, not their
// uids.
SeatData::Ptr SeatDataClass::create(Value&& seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players) const {
  SeatData::Ptr seat = blank();
  if (!seat || !seat->construct(std::move(seatTable), std::move(players))) return nullptr;
  return seat;
}

// Registering a type again replaces its earlier blank. A type outside the range is stored here but
// not found by getSeatDataClassForGameType, which checks the range first.
void registerSeatDataClass(int gameType, SeatDataClass::Blank blank) { blanks()[gameType] = std::move(blank); }

std::optional<SeatDataClass> getSeatDataClassForGameType(int gameType) {
  if (gameType < kFirstGameType || gameType > kLastGameType) return std::nullopt;
  auto it = blanks().find(gameType);
  if (it != blanks().end() && it->second) return SeatDataClass(gameType, it->second);
  return SeatDataClass(gameType, [] { return std::make_shared<SeatData>(); });
}

SeatData::~SeatData() {
  // Both parts are needed: a timer id means nothing without the scheduler that issued it.
  // Cancelling here keeps the scheduler from holding a step timer for a seat that is gone.
  if (stepTimer_ != eng::kInvalidTimer && stepScheduler_) stepScheduler_->unschedule(stepTimer_);
}

SeatData::Ptr SeatData::create(const Value& seatTable) { return createAs<SeatData>(seatTable); }

std::span<const int> SeatData::getDirectionList() const { return kFourDirections; }

std::span<const int> SeatData::getAllCardId() const { return GuoBiaoCardIdConfig; }

std::shared_ptr<SeatPlayerData> SeatData::newPlayerData(const Value& entry) const {
  if (!entry.isMap()) return nullptr;
  return SeatPlayerData::make(entry);
}

SeatPlayerCardsData::Ptr SeatData::newPlayerCardsData(const Value& entry) const {
  return SeatPlayerCardsData::create(entry);
}

// ---- construction ----------------------------------------------------------------------------

void SeatData::clearBuilt() {
  // Drops the built records, the room and the wall, but not the plain fields: bid_, status_ and
  // the like keep what was just read. A seat whose construct returned false is therefore not the
  // same as a blank one.
  players_.clear();
  playerCards_.clear();
  lastAction_.reset();
  exLastAction_.reset();
  task_.reset();
  room_.reset();
  wall_.reset();
}

// Moves the two engine parameter tables out of the entries before they are read, so building the
// tile records does not meet them. constructFrom hands them to the finished records afterwards,
// which spares a copy.
std::vector<SeatData::TakenEngineParams> SeatData::takeEngineParams(Value& seatTable) {
  std::vector<TakenEngineParams> taken;
  if (!seatTable.isMap()) return taken;
  Value::Map& fields = seatTable.mutableEntries();
  const auto cards = fields.find("playerCards");
  if (cards == fields.end() || !cards->second.isList()) return taken;
  Value::List& entries = cards->second.mutableItems();
  // One slot per entry, including entries that are not maps, so that slot i still belongs to
  // playerCards entry i when the parameters are handed back.
  taken.resize(entries.size());
  auto take = [](Value::Map& entry, std::string_view key, Value& into) {
    const auto it = entry.find(key);
    // Values of other kinds stay in the entry, where the reader of the tile record meets them as
    // they were sent. A moved table leaves an empty Value under its key.
    if (it != entry.end() && (it->second.isList() || it->second.isMap())) into = std::exchange(it->second, Value());
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].isMap()) continue;
    Value::Map& entry = entries[i].mutableEntries();
    take(entry, "aiParams", taken[i].aiParams);
    take(entry, "znParams", taken[i].znParams);
  }
  return taken;
}

bool SeatData::construct(const Value& seatTable) { return constructFrom(seatTable, nullptr); }

bool SeatData::construct(Value&& seatTable) {
  std::vector<TakenEngineParams> taken = takeEngineParams(seatTable);
  return constructFrom(std::as_const(seatTable), &taken);
}

bool SeatData::construct(Value&& seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players) {
  std::vector<TakenEngineParams> taken = takeEngineParams(seatTable);
  return constructFrom(std::as_const(seatTable), &taken, &players);
}

// `taken` is null when the table may only be read, and `given` is null when no ready players came
// with it. The first half reads fields and collects refusals in one reader, so several bad fields
// can be reported in a single pass. Building starts only once that reader is still ok.
bool SeatData::constructFrom(const Value& t, std::vector<TakenEngineParams>* taken,
                             std::vector<std::shared_ptr<SeatPlayerData>>* given) {
  SeatTableReader r(t, "SeatData");
  bid_ = r.integer("bid", 0);
  status_ = r.integerIn("status", kSeatInit, kSeatInit, kSeatEnd);
  const Value& room = t["room"];
  if (room.isMap()) {
    SeatTableReader rr(room, "SeatData room");
    SeatRoomRef ref;
    ref.hall = rr.integer("hall", 0);
    ref.room = rr.integer("room", 0);
    ref.base = rr.optInteger("base");
    ref.fee = rr.optInteger("fee");
    ref.actionTime = rr.optInteger("actionTime");
    // The nested reader keeps its own result, so its failure has to be passed on by hand. Without
    // this line a malformed room would not stop the seat.
    if (!rr.ok()) r.refuse("room", "is not a room");
    room_ = ref;
  } else if (!room.isAbsent()) {
    r.refuse("room", "is not a table");
  }
  gameId_ = r.integer("gameId", 0);
  const Value& players = t["players"];
  const Value& playerCards = t["playerCards"];
  if (!players.isAbsent() && !isListLike(players)) r.refuse("players", "is not a list");
  if (!playerCards.isAbsent() && !isListLike(playerCards)) r.refuse("playerCards", "is not a list");
  // Read where they lie: the actions are built from them below and nothing keeps their maps.
  const Value& lastActionTable = t["lastAction"];
  const Value& exLastActionTable = t["exLastAction"];
  if (!lastActionTable.isAbsent() && !lastActionTable.isMap()) r.refuse("lastAction", "is not a table");
  if (!exLastActionTable.isAbsent() && !exLastActionTable.isMap()) r.refuse("exLastAction", "is not a table");
  lastTime_ = r.optInteger("lastTime");
  beClearUids_ = r.integerList("beClearUids");
  needDeal_ = r.boolean("needDeal", false);
  realTimeSettles_ = r.table("realTimeSettles");
  minGold_ = r.optInteger("minGold");
  taskTable_ = r.table("task");
  isChargeProtect_ = r.boolean("isChargeProtect", false);
  // Runs before the check below and on the same reader, so a field refused in here stops
  // construction just like one refused above.
  readFields(r);
  if (!r.ok()) {
    clearBuilt();
    return false;
  }
  // The seed comes from the game id alone, so two seats built for the same game make the same
  // random picks as long as they ask for them in the same order. The cast keeps the low 32 bits.
  setRandomSeed(static_cast<std::uint32_t>(gameId_));

  bool built = true;
  // Records made from these entries are seated as they are: making each player again from its
  // entry would give the same record.
  const bool seatGiven = given && !given->empty() && given->size() == players.size() &&
                         std::none_of(given->begin(), given->end(), [](const auto& p) { return !p; });
  // The given players are taken whole or not at all: with a different count or a null among them,
  // the loop below builds the players from the table's entries instead.
  if (seatGiven) players_ = std::move(*given);
  for (const Value& entry : players.items()) {
    if (seatGiven) break;
    auto player = newPlayerData(entry);
    if (!player) {
      r.refuse("players", "holds an entry that is not a player");
      built = false;
      break;
    }
    players_.push_back(std::move(player));
  }
  for (const Value& entry : playerCards.items()) {
    if (!built) break;
    auto cards = newPlayerCardsData(entry);
    if (!cards) {
      r.refuse("playerCards", "holds an entry that is not a player's tiles");
      built = false;
      break;
    }
    playerCards_.push_back(std::move(cards));
  }
  if (built && taken) {
    // Slots and records line up by index, because the loop above added one record per entry and a
    // refused entry would have cleared `built`.
    for (std::size_t i = 0; i < taken->size() && i < playerCards_.size(); ++i) {
      TakenEngineParams& params = (*taken)[i];
      if (!params.aiParams.isAbsent()) playerCards_[i]->setAiParams(std::move(params.aiParams));
      if (!params.znParams.isAbsent()) playerCards_[i]->setZnParams(std::move(params.znParams));
    }
  }
  if (built && lastActionTable.isMap()) {
    lastAction_ = newActionData(lastActionTable);
    if (!lastAction_) {
      r.refuse("lastAction", "is not an action");
      built = false;
    }
  }
  if (built && exLastActionTable.isMap()) {
    exLastAction_ = newActionData(exLastActionTable);
    if (!exLastAction_) {
      r.refuse("exLastAction", "is not an action");
      built = false;
    }
  }
  // A task table without an id is no error: it stays in taskTable_ as read and no task record is
  // made.
  if (built && taskTable_.isMap() && !taskTable_["id"].isAbsent()) {
    task_ = SeatTaskData::create(taskTable_);
    if (!task_) {
      r.refuse("task", "is not a task");
      built = false;
    }
  }
  // validate is skipped after a failed build, as it would be judging half-filled lists. It must
  // run before initData, which relies on unique uids and positions within the seats.
  if (!built || !validate()) {
    print_manager("Warning: SeatData refused the seat table of game %d", gameId_);
    clearBuilt();
    return false;
  }
  initData();
  return true;
}

// Checks the rules that hold between records, which the field readers cannot see. The first broken
// rule is logged and ends the check; nothing is changed here.
bool SeatData::validate() {
  auto refuse = [&](const char* why) {
    print_manager("Warning: SeatData:validate %s", why);
    return false;
  };
  const auto limit = static_cast<std::size_t>(getPlayerCount());
  if (players_.size() > limit || playerCards_.size() > limit) return refuse("more players than seats");
  // initDirection wraps round the direction list, so a list shorter than the seats would put two
  // players on one side. With three directions and four seats, positions 1 and 4 would fall on the
  // same entry.
  if (getDirectionList().size() < limit) return refuse("fewer directions than seats");
  // The lists hold no more than the seats (checked above): a pass over the earlier entries finds
  // a repeat without a set's allocations.
  auto uniqueUids = [](const auto& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (list[j]->getUid() == list[i]->getUid()) return false;
      }
    }
    return true;
  };
  if (!uniqueUids(players_) || !uniqueUids(playerCards_)) return refuse("a uid is seated twice");
  // Tiles are matched with players only when players are listed, so a table that carries tiles
  // alone passes. The reverse is not asked: a seated player may have no tiles.
  if (!players_.empty()) {
    for (const auto& cards : playerCards_) {
      if (!findByUid(players_, cards->getUid())) return refuse("tiles of a player who is not seated");
    }
  }
  for (const auto& p : players_) {
    // Looks at the value as it was given, where 0 stands for a position not set yet. initPosition
    // fills it in later.
    const Value& given = p->property("position");
    if (given.asInt(0) < 0 || given.asInt(0) > getPlayerCount()) return refuse("a player's position outside the seats");
  }
  // Unset positions are counted the way initPosition will fill them, so a clash shows before
  // anything is written. With positions 0 and 1 in the list, the first entry counts as 1, the
  // second is 1 as well, and the table is refused.
  auto positionsFit = [&](const auto& list) {
    // An unset position counts as the entry's place in the list.
    auto positionOf = [&](std::size_t i) {
      const int p = list[i]->getPosition();
      return p <= 0 ? static_cast<int>(i) + 1 : p;
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int p = positionOf(i);
      if (p > getPlayerCount()) return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (positionOf(j) == p) return false;
      }
    }
    return true;
  };
  if (!positionsFit(players_) || !positionsFit(playerCards_)) return refuse("positions outside the seats or shared");
  TileCounts held{};
  for (const auto& cards : playerCards_) cards->addAllCardCounts(held);
  TileMask inPlay;
  for (int id : getAllCardId()) inPlay.set(id);
  // Starts at 1 because id 0 marks a tile this client may not see, and there can be many of those.
  // The limit of four matches the four copies of an id that ensureWall deals from, so the
  // subtraction there starts from consistent counts.
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = held[static_cast<std::size_t>(id)];
    if (n > 4) return refuse("a tile id is held more than four times");
    if (n > 0 && !inPlay.test(id)) return refuse("a tile that this game does not play");
  }
  if (!playerCards_.empty() && !findByUid(playerCards_, bid_)) return refuse("the banker is not seated");
  // A game start is exempt from the check: when it is the last action, initLastActionData gives it
  // the banker's uid anyway. The other codes must name a seated player, or seated winners.
  for (const auto* a : {lastAction_.get(), exLastAction_.get()}) {
    if (a && a->getAction() != MjAction::kGameStart && !playerCards_.empty() && !isContainActionData(*a)) {
      return refuse("an action of a player who is not seated");
    }
  }
  return true;
}

// The order counts. Positions come before directions, which are computed from them, and the last
// action goes to the tile records at the end, when their status, position and left neighbour are
// set.
void SeatData::initData() {
  for (const auto& cards : playerCards_) {
    cards->setSeatStatus(status_);
    if (cards->getDealModelId()) cards->setDealModelData(seatServices().dealModelData(*this, *cards->getDealModelId()));
  }
  checkIsAllSamePlayer();
  // Asked once, after the tile records exist, because the answer may depend on whether the other
  // players are robots.
  const bool local = getIsLocalSettle();
  for (const auto& player : players_) player->setIsLocalSettle(local);
  initPosition();
  initDirection();
  initPlayerCardsDataLeftUid();
  initLastActionData();
}

void SeatData::initPosition() {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    if (players_[i]->getPosition() <= 0) players_[i]->setPosition(static_cast<int>(i) + 1);
  }
  for (std::size_t i = 0; i < playerCards_.size(); ++i) {
    if (playerCards_[i]->getPosition() <= 0) playerCards_[i]->setPosition(static_cast<int>(i) + 1);
  }
}

void SeatData::initDirection() {
  const auto directions = getDirectionList();
  const int n = static_cast<int>(directions.size());
  if (n == 0) return;
  const std::int64_t self = getSelfUid();
  int s = 1;
  // The own position is looked up among the players first and then among the tile records, so a
  // table with tiles alone still turns the right way. If the own uid is in neither, the table is
  // shown from position 1.
  if (auto* p = findByUid(players_, self)) s = p->getPosition();
  else if (auto* c = findByUid(playerCards_, self)) s = c->getPosition();
  else print_manager("SeatData:initDirection the own uid %d is not seated", self);
  auto directionOf = [&](int position) {
    // The remainder of a negative number is negative in C++, hence the second step. Seen from
    // position 3 of four seats, position 4 gives 1, position 1 gives -2 and then 2, and position 2
    // gives -1 and then 3.
    const int k = ((position - s) % n + n) % n;  // 0-based entry of the list
    return directions[static_cast<std::size_t>(k)];
  };
  for (const auto& p : players_) p->setDirection(directionOf(p->getPosition()));
  for (const auto& c : playerCards_) c->setDirection(directionOf(c->getPosition()));
}

void SeatData::initPlayerCardsDataLeftUid() {
  std::vector<SeatPlayerCardsData*> playing;
  for (const auto& c : playerCards_) {
    // Cleared for all records first, so a player who is out of play keeps no neighbour from
    // before. With fewer than two playing, nobody has one.
    c->setLeftUid(std::nullopt);
    if (c->getIsPlaying()) playing.push_back(c.get());
  }
  if (playing.size() < 2) return;
  for (std::size_t i = 0; i < playing.size(); ++i) {
    // The left neighbour is the previous playing entry in list order, and the first one's is the
    // last. Adding the size before subtracting keeps the unsigned index from wrapping at i = 0.
    // For A, B, C the neighbours are C, A, B.
    playing[i]->setLeftUid(playing[(i + playing.size() - 1) % playing.size()]->getUid());
  }
}

void SeatData::initLastActionData() {
  if (lastAction_ && lastAction_->getAction() == MjAction::kGameStart) {
    // The start action belongs to the banker whatever uid it came with. His fourteenth tile, at
    // index 13, becomes the tile of the action; with a shorter or absent hand the action keeps the
    // tiles it has.
    lastAction_->setUid(bid_);
    if (auto* banker = findByUid(playerCards_, bid_)) {
      const auto& hand = banker->getHandCardDataArr();
      if (hand && hand->size() >= 14) lastAction_->setCards(std::vector<int>{(*hand)[13].getId()});
    }
  }
  // Runs for other actions too, and with a null pointer when the table has no last action.
  for (const auto& c : playerCards_) c->didAction(lastAction_.get(), false);
}

void SeatData::setStatus(int status) {
  // The tile records hold a copy of the status, so it has to be changed through this method for
  // the two to agree.
  status_ = status;
  for (const auto& c : playerCards_) c->setSeatStatus(status);
}

void SeatData::setLastActionData(SeatActionData::Ptr action) {
  // The replaced action is dropped, not moved to exLastAction_; a caller who needs it must store
  // it first.
  lastAction_ = std::move(action);
  lastTime_ = seatServices().serverTime();
}

// Finds the configured row once and keeps it, with base, fee and action time replaced by the
// table's own values where it carries them. A failed lookup is not kept, so the next call logs and
// tries again. The pointer leads into this seat and is not to be kept beyond it.
const excel::RoomRow* SeatData::getRoomData() {
  if (roomData_) return &*roomData_;
  if (!room_) {
    print_manager("SeatData:getRoomData the table has no room");
    return nullptr;
  }
  auto row = seatServices().roomWithHallAndRoom(room_->hall, room_->room);
  if (!row) {
    print_manager("SeatData:getRoomData no room %d in hall %d", room_->room, room_->hall);
    return nullptr;
  }
  if (room_->base) row->base = *room_->base;
  if (room_->fee) row->fee = *room_->fee;
  if (room_->actionTime) row->actionTime = *room_->actionTime;
  roomData_ = std::move(row);
  return &*roomData_;
}

// ---- table-level answers ---------------------------------------------------------------------

std::optional<bool> SeatData::getIsSingle() {
  const excel::RoomRow* room = getRoomData();
  if (!room) return std::nullopt;
  return room->isSingle;
}

std::optional<int> SeatData::getGameType() {
  const excel::RoomRow* room = getRoomData();
  if (!room) return std::nullopt;
  return static_cast<int>(room->gameType);
}

// In a single-player game the own seat has the fixed id kSelfRobotId, not the uid of the login.
// When the room is unknown the game counts as not single.
std::int64_t SeatData::getSelfUid() {
  if (getIsSingle().value_or(false)) return kSelfRobotId;
  return UserData::services().loggedInUid();
}

// True for an online game in which the tile holders other than the own player are robots. With no
// tile records the condition holds trivially, so a numbered game without tiles also counts.
bool SeatData::getIsWeakGame() {
  if (getIsSingle().value_or(false)) return false;
  if (gameId_ <= 0) return false;
  const std::int64_t self = getSelfUid();
  return std::all_of(playerCards_.begin(), playerCards_.end(),
                     [&](const auto& c) { return c->getUid() == self || c->getRobot(); });
}

bool SeatData::getIsLocalSettle() { return getIsSingle().value_or(false) || getIsWeakGame(); }

double SeatData::getTickTime() {
  const excel::RoomRow* room = getRoomData();
  return room ? static_cast<double>(room->actionTime) : 10.0;
}

bool SeatData::getEnableSettleNegative() const {
  const auto& automatic = seatServices().debugZnAuto;
  return automatic && automatic();
}

// Names a player only when the last action leaves the turn with the one who made it. A draw by 7
// with no stored list defaults to {7} and gives 7; a discard defaults to an empty list and gives
// nothing.
std::optional<std::int64_t> SeatData::getCurrentActionUid() const {
  if (!lastAction_) return std::nullopt;
  const auto& next = lastAction_->getNextUids();
  if (next.size() == 1 && next.front() == lastAction_->getUid()) return next.front();
  return std::nullopt;
}

std::optional<int> SeatData::getCurrentActionDirection() const {
  auto uid = getCurrentActionUid();
  return uid ? getDirectionWithUid(*uid) : std::nullopt;
}

std::optional<int> SeatData::getBankerDirection() const { return getDirectionWithUid(bid_); }

bool SeatData::getIsInNextUids(std::int64_t uid) const {
  if (!lastAction_) return false;
  const auto& next = lastAction_->getNextUids();
  return std::find(next.begin(), next.end(), uid) != next.end();
}

std::optional<std::int64_t> SeatData::getEnableDrawUid() const {
  if (playerCards_.empty()) print_manager("Warning: SeatData:getEnableDrawUid no player tiles");
  for (const auto& c : playerCards_) {
    if (c->getEnableDraw() || c->getEnableGangDraw()) return c->getUid();
  }
  return std::nullopt;
}

std::optional<std::int64_t> SeatData::getNeedAutoDiscardUid() const {
  if (playerCards_.empty()) print_manager("Warning: SeatData:getNeedAutoDiscardUid no player tiles");
  for (const auto& c : playerCards_) {
    if (c->getNeedAutoDiscard()) return c->getUid();
  }
  return std::nullopt;
}

bool SeatData::isContainActionData(const SeatActionData& action) const {
  auto seated = [&](std::int64_t uid) { return findByUid(players_, uid) || findByUid(playerCards_, uid); };
  // An action without a uid is the merged claim of several winners, so its winners are checked
  // instead. If it has no win records either, it passes.
  if (!action.hasUid() || action.getUid() == 0) {
    const auto& wins = action.getWinDataArr();
    return std::all_of(wins.begin(), wins.end(), [&](const SeatWinData& w) { return seated(w.getUid()); });
  }
  return seated(action.getUid());
}

// Picks the highest uid among tile holders who are neither robots nor known to be offline, so the
// answer does not depend on list order. A holder missing from the player list counts as present.
// If nobody qualifies, the own uid serves, provided it is seated.
std::optional<std::int64_t> SeatData::getHelpRobotUid() {
  std::optional<std::int64_t> best;
  for (const auto& c : playerCards_) {
    if (c->getRobot()) continue;
    const SeatPlayerData* player = findByUid(players_, c->getUid());
    if (player && !player->getOnline()) continue;
    if (!best || c->getUid() > *best) best = c->getUid();
  }
  if (best) return best;
  const std::int64_t self = getSelfUid();
  if (findByUid(players_, self)) return self;
  return std::nullopt;
}

int SeatData::getShowCardCount() {
  TileCounts held{};
  for (const auto& c : playerCards_) c->addAllCardCounts(held);
  int total = 0;
  for (auto n : held) total += n;
  return total + getRemainCount();
}

// ---- by uid, position and direction ----------------------------------------------------------

std::shared_ptr<SeatPlayerData> SeatData::getPlayerDataWithUid(std::int64_t uid) const {
  return sharedByUid(players_, uid);
}

SeatPlayerCardsData::Ptr SeatData::getPlayerCardsDataWithUid(std::int64_t uid) const {
  return sharedByUid(playerCards_, uid);
}

SeatPlayerCardsData* SeatData::findPlayerCardsWithUid(std::int64_t uid) const { return findByUid(playerCards_, uid); }

std::optional<int> SeatData::getPositionWithUid(std::int64_t uid) const {
  // Looks in the player list only, so on a table that carries tiles alone this logs and gives
  // nothing, although the tile records have positions too.
  if (auto* p = findByUid(players_, uid)) return p->getPosition();
  print_manager("SeatData:getPositionWithUid uid %d is not seated", uid);
  return std::nullopt;
}

std::optional<int> SeatData::getDirectionWithUid(std::int64_t uid) const {
  if (auto* p = findByUid(players_, uid)) return p->getDirection();
  print_manager("SeatData:getDirectionWithUid uid %d is not seated", uid);
  return std::nullopt;
}

bool SeatData::getIsPlayingWithUid(std::int64_t uid) const {
  if (!getIsPlaying()) return false;
  auto* c = findByUid(playerCards_, uid);
  return c && c->getIsPlaying();
}

bool SeatData::getIsHostWithUid(std::int64_t uid) const {
  if (!getIsPlayingWithUid(uid)) return false;
  // The lookup cannot give null here, since getIsPlayingWithUid has just found the same record.
  return findByUid(playerCards_, uid)->getHost();
}

bool SeatData::getIsGiveUpWithUid(std::int64_t uid) const {
  auto* c = findByUid(playerCards_, uid);
  return c && c->getChargeStatus() == ChargeStatus::kGiveUp;
}

bool SeatData::getIsWinEndWithUid(std::int64_t uid) const {
  auto* c = findByUid(playerCards_, uid);
  return c && c->getChargeStatus() == ChargeStatus::kWinEnd;
}

bool SeatData::getIsReadyWithUid(std::int64_t uid) const {
  auto* p = findByUid(players_, uid);
  return p && p->getReady();
}

bool SeatData::getIsXiaJiaoWithUid(std::int64_t uid) const {
  auto* c = findByUid(playerCards_, uid);
  return c && c->getIsXiaJiao();
}

bool SeatData::getTingWithUid(std::int64_t uid) const {
  auto* c = findByUid(playerCards_, uid);
  return c && c->getTing();
}

std::optional<std::vector<MjAction>> SeatData::getEnableActionArrWithUid(std::int64_t uid) const {
  if (status_ != kSeatPlaying || !getIsPlayingWithUid(uid)) return std::nullopt;
  return findByUid(playerCards_, uid)->getEnableActionArr();
}

std::int64_t SeatData::getGoldWithUid(std::int64_t uid) const {
  auto* p = findByUid(players_, uid);
  // An unknown uid reads as 0, which a caller cannot tell from a player without gold.
  return p ? p->getGold() : 0;
}

std::int64_t SeatData::getSettleGoldWithUid(std::int64_t uid) const {
  auto* p = findByUid(players_, uid);
  return p ? p->getSettleGold() : 0;
}

std::int64_t SeatData::getCurWinsWithUid(std::optional<std::int64_t> uid) {
  // Without a uid the question is about the own player.
  auto* p = findByUid(players_, uid.value_or(getSelfUid()));
  return p ? p->getCurWins() : 0;
}

// `gold` is the new amount, not a difference. A change whose uid or gold is not a whole number, or
// whose uid is not seated, is ignored without a log line.
void SeatData::updateGold(const Value& change) {
  auto uid = wholeNumber(change["uid"]);
  auto gold = wholeNumber(change["gold"]);
  if (!uid || !gold) return;
  if (auto* p = findByUid(players_, *uid)) p->setGold(*gold);
}

std::string SeatData::getFromNameWithUid(std::int64_t uid) const {
  auto* p = findByUid(players_, uid);
  if (!p) return {};
  return p->getFromName().value_or(std::string());
}

std::optional<std::int64_t> SeatData::getUidWithPosition(int position) const {
  auto p = getPlayerDataWithPosition(position);
  if (p) return p->getUid();
  return std::nullopt;
}

std::shared_ptr<SeatPlayerData> SeatData::getPlayerDataWithPosition(int position) const {
  for (const auto& p : players_) {
    if (p->getPosition() == position) return p;
  }
  return nullptr;
}

SeatPlayerCardsData::Ptr SeatData::getPlayerCardsDataWithPosition(int position) const {
  for (const auto& c : playerCards_) {
    if (c->getPosition() == position) return c;
  }
  return nullptr;
}

std::optional<std::int64_t> SeatData::getUidWithDirection(int direction) const {
  auto p = getPlayerDataWithDirection(direction);
  if (p) return p->getUid();
  return std::nullopt;
}

std::shared_ptr<SeatPlayerData> SeatData::getPlayerDataWithDirection(int direction) const {
  for (const auto& p : players_) {
    if (p->getDirection() == direction) return p;
  }
  return nullptr;
}

SeatPlayerCardsData::Ptr SeatData::getPlayerCardsDataWithDirection(int direction) const {
  for (const auto& c : playerCards_) {
    if (c->getDirection() == direction) return c;
  }
  return nullptr;
}

// ---- other players ---------------------------------------------------------------------------

SeatData::UidList SeatData::getOtherUids(std::int64_t uid) const {
  UidList out;
  for (const auto& c : playerCards_) {
    if (c->getUid() != uid) out.push_back(c->getUid());
  }
  return out;
}

SeatData::UidList SeatData::getOtherEnableShangUids(std::int64_t fromUid, MjAction lastCode,
                                                    const std::optional<CardData>& tile,
                                                    std::optional<std::int64_t> exceptUid,
                                                    std::optional<MjAction> claim) const {
  UidList out;
  for (const auto& c : playerCards_) {
    // The player who made the action cannot claim his own tile, and `exceptUid` can leave out one
    // more. The remaining question is put to the tile records one by one.
    if (c->getUid() == fromUid || (exceptUid && c->getUid() == *exceptUid)) continue;
    if (c->isEnableShang(fromUid, lastCode, tile, claim)) out.push_back(c->getUid());
  }
  return out;
}

SeatData::UidList SeatData::getOtherEnableWinUids(std::int64_t uid, const std::optional<CardData>& tile,
                                                  MjAction code) const {
  UidList out;
  for (const auto& c : playerCards_) {
    if (c->getUid() != uid && c->isEnableWin(uid, tile, code)) out.push_back(c->getUid());
  }
  return out;
}

SeatData::UidList SeatData::getOtherNotWinAndPlayUids(std::int64_t uid) const {
  UidList out;
  for (const auto& c : getOtherNotWinAndPlayPlayer(uid)) out.push_back(c->getUid());
  return out;
}

std::vector<SeatPlayerCardsData::Ptr> SeatData::getOtherNotWinAndPlayPlayer(std::int64_t uid) const {
  std::vector<SeatPlayerCardsData::Ptr> out;
  for (const auto& c : playerCards_) {
    if (c->getUid() != uid && c->getIsPlaying() && !c->isDidWin()) out.push_back(c);
  }
  return out;
}

SeatData::UidList SeatData::getOtherPlayUids(std::int64_t uid) const {
  UidList out;
  for (const auto& c : playerCards_) {
    // Goes by charge status alone. Unlike getOtherNotWinAndPlayPlayer, it does not ask whether the
    // player is still playing or has already won.
    if (c->getUid() != uid && c->getChargeStatus() == ChargeStatus::kInit) out.push_back(c->getUid());
  }
  return out;
}

// ---- facts -----------------------------------------------------------------------------------

bool SeatData::hasAnyOneShang() const {
  return std::any_of(playerCards_.begin(), playerCards_.end(), [](const auto& c) {
    const auto& pairs = c->getPairDataArr();
    return pairs && !pairs->empty();
  });
}

bool SeatData::isTianTingWithUid(std::int64_t uid) const {
  const SeatPlayerCardsData* player = findByUid(playerCards_, uid);
  if (!player || !player->firstOutCardIsTing()) return false;
  // Nobody discards before the banker, so for him an own first discard that left him ready is
  // enough and no walk is needed.
  if (uid == bid_) return true;
  // Walk back through the players who discarded before him in the first round, up to the
  // banker. The walk is bounded by the seats: a player without a left neighbour (or a banker
  // who is not on the walk) ends it, and the hand then does not count as ready from the start.
  std::optional<std::int64_t> current = player->getLeftUid();
  for (std::size_t steps = 0; steps < playerCards_.size(); ++steps) {
    if (!current) return false;
    const SeatPlayerCardsData* walked = findByUid(playerCards_, *current);
    if (!walked) return false;
    // One claimed first discard on the way ends it. With banker A, then B and C, the walk for C
    // looks at B and then at A, and succeeds on reaching A if neither discard was claimed.
    if (walked->firstOutCardIsBeenShang()) return false;
    if (*current == bid_) return true;
    current = walked->getLeftUid();
  }
  return false;
}

std::string SeatData::getFromListName(const std::optional<UidList>& uids) const {
  if (!uids) return {};
  // Three uids give a fixed text without looking up names; lists of other lengths are joined name
  // by name.
  if (uids->size() == 3) return "三家";
  std::string out;
  for (std::int64_t uid : *uids) {
    if (!out.empty()) out += "、";
    out += getFromNameWithUid(uid);
  }
  return out;
}

// ---- the wall --------------------------------------------------------------------------------

std::vector<CardData> SeatData::getAllCardData() const {
  std::vector<CardData> out;
  for (int id : getAllCardId()) {
    for (int i = 0; i < 4; ++i) out.push_back(*CardData::create(id));
  }
  return out;
}

// Works the wall out as four copies of each played id minus those the players' records count: with
// three held, one is left. It is built once and not recomputed when tiles move later, so a tile
// that leaves it must go through removeRemainCard. wall_ is in id list order, unshuffled, since
// the chance lies in the pick, and wallCounts_ must match it.
void SeatData::ensureWall() {
  if (wall_) return;
  TileCounts held{};
  for (const auto& c : playerCards_) c->addAllCardCounts(held);
  wall_.emplace();
  wallCounts_ = {};
  for (int id : getAllCardId()) {
    const int left = std::max(0, 4 - static_cast<int>(held[static_cast<std::size_t>(id)]));
    for (int i = 0; i < left; ++i) wall_->push_back(id);
    wallCounts_[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(left);
  }
}

std::vector<CardData> SeatData::getRemainCardDataArr() {
  ensureWall();
  std::vector<CardData> out;
  out.reserve(wall_->size());
  for (int id : *wall_) out.push_back(*CardData::create(id));
  return out;
}

int SeatData::getRemainCount() {
  ensureWall();
  return static_cast<int>(wall_->size());
}

int SeatData::getRemainCountWithCardId(int id) {
  ensureWall();
  // The check comes before the index, so an id that is no tile gives 0 and does not reach outside
  // the counts.
  return tile::isValid(id) ? wallCounts_[static_cast<std::size_t>(id)] : 0;
}

const TileCounts& SeatData::getRemainCounts() {
  ensureWall();
  return wallCounts_;
}

// Counts the copies the player does not hold himself: one in the wall and two counted by another
// player's record give 3.
int SeatData::getRemainShowCountWithCardId(std::int64_t uid, int id) {
  int n = getRemainCountWithCardId(id);
  for (const auto& c : playerCards_) {
    if (c->getUid() != uid) n += c->getCardCountWithId(id);
  }
  return n;
}

// Only chooses; the tile stays in the wall until removeRemainCard takes it. A wanted id that is
// used up falls through to the random pick. A granted wish does not advance the generator, so it
// shifts which tile later random picks give.
std::optional<int> SeatData::getOneRemainCardId(std::optional<int> wantedId) {
  ensureWall();
  if (wall_->empty()) return std::nullopt;
  if (wantedId && *wantedId > 0) {
    printInfo("要求摸指定牌：cardId=%d", *wantedId);
    if (getRemainCountWithCardId(*wantedId) > 0) return *wantedId;
  }
  // Modulo of the 32-bit generator: the same pick from the same seed on every platform.
  const auto index = static_cast<std::size_t>(random()() % wall_->size());
  return (*wall_)[index];
}

bool SeatData::removeRemainCard(int id) {
  ensureWall();
  auto it = std::find(wall_->begin(), wall_->end(), id);
  if (it == wall_->end()) return false;
  // Takes out one copy and keeps the order of the rest, on which the index of later random picks
  // depends. The count goes down only after a copy was found, so it cannot drop below zero.
  wall_->erase(it);
  --wallCounts_[static_cast<std::size_t>(id)];
  return true;
}

// ---- scoring and ready-hand help -------------------------------------------------------------

SeatWinContext SeatData::makeWinContext(std::int64_t uid, std::int64_t fromUid, std::optional<int> tile,
                                        MjAction winAction, const TileCounts* handOverride) {
  SeatWinContext ctx;
  const SeatPlayerCardsData* winner = findByUid(playerCards_, uid);
  if (winner) {
    // The override replaces the concealed tiles only; melds, draw, discards and the rest still
    // come from the player. The ready-hand help uses it to score a hand the player does not have
    // yet. With an unknown uid these fields keep their defaults.
    ctx.handCards = handOverride ? *handOverride : winner->getCardCountDict();
    ctx.drawCard = winner->getDraw();
    if (const auto& pairs = winner->getPairDataArr()) {
      for (const PairData& p : *pairs) ctx.melds.push(p);
    }
    const auto& outs = winner->getOutDataArr();
    ctx.winnerHasDiscarded = outs && !outs->empty();
    ctx.winnerHasWonBefore = winner->isDidWin();
    ctx.winnerDidTing = winner->getTing();
    ctx.lack = winner->getLack().value_or(0);
  }
  ctx.winCard = tile.value_or(0);
  ctx.winUid = uid;
  ctx.fromUid = fromUid;
  ctx.bankerUid = bid_;
  ctx.winAction = winAction;
  if (lastAction_) {
    ctx.lastAction = lastAction_->getAction();
    ctx.lastActionUid = lastAction_->getUid();
    ctx.lastActionFirstCard = lastAction_->getFirstCardId();
  }
  ctx.anyoneHasMeld = hasAnyOneShang();
  // May build the wall as a side effect, so the players' tile records must be in their proper
  // state when the first context is made.
  ctx.wallEmpty = getRemainCount() == 0;
  ctx.tianTing = isTianTingWithUid(uid);
  return ctx;
}

std::optional<SeatScoredWin> SeatData::newMjData(std::int64_t uid, std::int64_t fromUid, std::optional<int> tile,
                                                 MjAction winAction) {
  return scoreWin(makeWinContext(uid, fromUid, tile, winAction));
}

std::optional<SeatScoredWin> SeatData::scoreWin(const SeatWinContext& ctx) {
  auto frame = GuoBiaoMjData::createWithSeatData(ctx);
  if (!frame) return std::nullopt;
  return SeatScoredWin{frame->getPointDataArr(), frame->getAllPoint()};
}

std::optional<std::vector<SeatWaitWinData>> SeatData::getPlayerCardsWaitWinArrWithUid(std::int64_t uid) {
  auto player = getPlayerCardsDataWithUid(uid);
  if (!player) {
    printInfo("Warning: SeatData:getPlayerCardsWaitWinArrWithUid playerCardsData == nil");
    return std::nullopt;
  }
  // No waits give nothing, while waits that fail to score give a list without them, so a returned
  // list can be empty.
  const TileMask waits = player->getEnableWinMask();
  if (waits.empty()) return std::nullopt;
  std::vector<SeatWaitWinData> out;
  waits.forEach([&](int id) {
    // Scored as a win on another player's discard, with -1 as a giver who matches no seated
    // player, since nobody has let go of the tile yet.
    if (auto frame = newMjData(uid, -1, id, MjAction::kChowWin)) {
      out.emplace_back(id, frame->allPoint, getRemainShowCountWithCardId(uid, id));
    }
  });
  return out;
}

std::optional<std::map<int, std::vector<SeatWaitWinData>>> SeatData::getPlayerCardsTingDictWithUid(std::int64_t uid,
                                                                                                   bool useWallCount) {
  auto player = getPlayerCardsDataWithUid(uid);
  if (!player) return std::nullopt;
  const MjTingDict& dict = player->getTingDict();
  if (dict.empty()) return std::nullopt;
  std::map<int, std::vector<SeatWaitWinData>> out;
  for (const auto& entry : dict.view()) {
    if (entry.waits.empty()) continue;
    // The list is created before the hand is checked, so a discard can appear in the result with
    // no waits in it.
    auto& list = out[entry.discard];
    // The probe scores the hand without the discard; the player's own tiles are not touched.
    TileCounts probe = player->getCardCountDict();
    if (probe[entry.discard] == 0) continue;
    // Follows the zero check, because taking one from an empty count would give a false hand. A
    // hand with two copies of the discard is scored with one.
    --probe[entry.discard];
    entry.waits.forEach([&](int id) {
      if (auto frame = scoreWin(makeWinContext(uid, -1, id, MjAction::kChowWin, &probe))) {
        // The caller chooses between the copies still in the wall and those the player does not
        // hold, which adds the other players' tiles.
        const int count = useWallCount ? getRemainCountWithCardId(id) : getRemainShowCountWithCardId(uid, id);
        list.emplace_back(id, frame->allPoint, count);
      }
    });
  }
  return out;
}

// ---- forms -----------------------------------------------------------------------------------

Value SeatData::toTable() {
  Value t =
      Value::map({{"bid", bid_}, {"status", status_}, {"gameId", gameId_}, {"isChargeProtect", isChargeProtect_}});
  if (minGold_) t.set("minGold", *minGold_);
  // Written from the resolved row, so the table carries the values in force even if it came with
  // the hall and room numbers alone. If the row cannot be found, the room is left out.
  if (const excel::RoomRow* room = getRoomData()) {
    t.set("room", Value::map({{"hall", room->hallId},
                              {"room", room->roomId},
                              {"base", room->base},
                              {"fee", room->fee},
                              {"actionTime", room->actionTime}}));
  }
  Value players = Value::list();
  for (const auto& p : players_) players.push(p->toTable());
  t.set("players", std::move(players));
  Value cards = Value::list();
  for (const auto& c : playerCards_) cards.push(c->toTable());
  t.set("playerCards", std::move(cards));
  if (lastAction_) t.set("lastAction", lastAction_->toTable());
  if (exLastAction_) t.set("exLastAction", exLastAction_->toTable());
  // A table that never had a time is stamped with the server's time at the moment of writing, so
  // two calls can differ here.
  t.set("lastTime", lastTime_ ? *lastTime_ : seatServices().serverTime());
  if (beClearUids_) t.set("beClearUids", intListValue(*beClearUids_));
  // Settlement records take precedence; the table as it was read is passed on only while there are
  // none.
  if (!realTimeSettleArr_.empty()) {
    Value list = Value::list();
    for (const auto& s : realTimeSettleArr_) list.push(s->toTable());
    t.set("realTimeSettles", std::move(list));
  } else if (!realTimeSettles_.isAbsent()) {
    t.set("realTimeSettles", realTimeSettles_);
  }
  if (task_) t.set("task", task_->toTable());
  t.set("aiMode2", aiModeSwitches().kAiMode2);
  t.set("aiMode3", aiModeSwitches().kAiMode3);
  return t;
}

std::string SeatData::tostring() const {
  Value t = Value::map({{"bid", bid_}, {"status", status_}, {"gameId", gameId_}});
  // Uses the hall and room numbers as read, so a log line needs no configuration lookup and the
  // method can stay const.
  if (room_) t.set("room", Value::map({{"hall", room_->hall}, {"room", room_->room}}));
  Value cards = Value::list();
  for (const auto& c : playerCards_) cards.push(c->tostring());
  t.set("playerCards", std::move(cards));
  if (lastAction_) t.set("lastActionStr", lastAction_->tostring());
  if (exLastAction_) t.set("exLastActionStr", exLastAction_->tostring());
  return t.toJson();
}

}  // namespace mj
