// The local half of SeatData: what serves the tables the device runs itself (single-player,
// tutorial and weak-network). The seat table of a new hand and its deal, saving the offline
// balances, the robots' timing and out-of-gold answers with their memory across hands, the
// recommended discard, and the questions through which the computer players and the dealing
// engines read the table.

#include <algorithm>
#include <map>

#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr std::int64_t kMaxDebugGameId = 1000000000;
// A robot that has had this many reliefs gets no more until the memory is cleared.
constexpr int kMaxRobotReliefs = 3;
// Gold granted for a recharge when no goods are found for the room; no bonus is put on top.
constexpr std::int64_t kRechargeWithoutGoods = 10000;
// The two levels bound the weight columns of the confirm-lose tables: level n reads weights[n -
// 1].
constexpr int kLowestRoomLevel = 1;
constexpr int kHighestRoomLevel = 6;

// The robots' memory: it lasts while the same set of players plays on together.
struct RobotMemory {
  std::map<std::int64_t, int> reliefs;
  std::map<std::int64_t, bool> charged;
  // The sorted uids of the players the two maps belong to; checkIsAllSamePlayer clears the maps
  // when the key changes.
  std::string playerKey;
};

// One instance serves every SeatData in the process, which is how the counts outlive a single
// hand's table.
RobotMemory& robotMemory() {
  static RobotMemory memory;
  return memory;
}

// floor(amount * (1 + percent / 100) + 0.5) in whole numbers.
std::int64_t withBonus(std::int64_t amount, std::int64_t percent) {
  // The + 50 rounds to the nearest whole: 150 with 15 percent gives 17250 + 50 = 17300, so 173 for
  // 172.5.
  const std::int64_t scaled = amount * (100 + percent) + 50;
  // Division in C++ cuts toward zero, so a negative value is floored by hand: -1 with 15 percent
  // gives -65, then -(164 / 100) = -1, as floor(-0.65) requires.
  return scaled >= 0 ? scaled / 100 : -((-scaled + 99) / 100);
}

// Both tables are loaded on the first call, whichever is asked for, and kept for the life of the
// process, so the returned reference stays valid.
const excel::RobotConfirmLoseTable& confirmLoseTable(bool single) {
  static const excel::RobotConfirmLoseTable online = excel::RobotConfirmLoseTable::load(false);
  static const excel::RobotConfirmLoseTable offline = excel::RobotConfirmLoseTable::load(true);
  return single ? offline : online;
}

const excel::RobotOperateTimeTable& operateTimeTable(bool single) {
  static const excel::RobotOperateTimeTable online = excel::RobotOperateTimeTable::load(false);
  static const excel::RobotOperateTimeTable offline = excel::RobotOperateTimeTable::load(true);
  return single ? offline : online;
}

// Reads the game type from the table value itself, since a new hand is dealt before its SeatData
// fields need to be filled. Non-integer ids or an unknown room give nullopt, which is passed on to
// newDealCardManager.
std::optional<int> gameTypeOfSeatTable(const Value& seatTable) {
  const Value& room = seatTable["room"];
  if (!room["hall"].isInt() || !room["room"].isInt()) return std::nullopt;
  auto row = seatServices().roomWithHallAndRoom(room["hall"].asInt(), room["room"].asInt());
  if (!row) return std::nullopt;
  return static_cast<int>(row->gameType);
}

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

Value SeatData::createPlayersWithGameRoomData(std::vector<Value> players) { return Value(std::move(players)); }

// Entry i belongs to player i. The dealing code below fills hands by index, so this order decides
// who gets which hand.
Value SeatData::createPlayerCardsWithPlayers(const Value& players) const {
  Value::List cards;
  cards.reserve(players.size());
  for (const Value& p : players.items()) {
    // Each entry is put at the map's end in key order: no search, no copy of a list of entries.
    Value::Map entry;
    entry.emplace_hint(entry.end(), "host", false);
    entry.emplace_hint(entry.end(), "isRobot", p["isRobot"].truthy());
    entry.emplace_hint(entry.end(), "ready", true);
    entry.emplace_hint(entry.end(), "ting", false);
    entry.emplace_hint(entry.end(), "uid", p["uid"]);
    cards.emplace_back(std::move(entry));
  }
  return Value(std::move(cards));
}

// Builds the table of a single-player hand as one value, then has initAi deal into it. The room is
// taken by value so that its player list can be moved out instead of copied.
Value SeatData::createSingleGame(std::int64_t uid, SeatGameRoomData room) {
  std::int64_t gameId = 0;
  if constexpr (kIsRelease) {
    gameId = seatServices().serverTime();
  } else {
    // Outside release builds the id takes a number from the shared random source before the deal
    // does, so removing this draw changes the hands that a given random sequence produces.
    gameId = excel::uniformInt(1, kMaxDebugGameId, seatServices().random());
  }
  Value players = createPlayersWithGameRoomData(std::move(room.players));
  // Has to run before players is moved into the fields below, because it reads every player's uid
  // and isRobot.
  Value playerCards = createPlayerCardsWithPlayers(players);
  // Each entry is put at the map's end in key order: no search, no copy of a list of entries.
  Value::Map roomRef;
  roomRef.emplace_hint(roomRef.end(), "hall", room.room.hallId);
  roomRef.emplace_hint(roomRef.end(), "room", room.room.roomId);
  Value::Map fields;
  fields.emplace_hint(fields.end(), "gameId", gameId);
  fields.emplace_hint(fields.end(), "playerCards", std::move(playerCards));
  fields.emplace_hint(fields.end(), "players", std::move(players));
  fields.emplace_hint(fields.end(), "room", Value(std::move(roomRef)));
  fields.emplace_hint(fields.end(), "status", getStartStatus());
  fields.emplace_hint(fields.end(), "uid", uid);
  Value t(std::move(fields));
  // Comes after the fields are complete: the dealer reads "room" and writes into "playerCards".
  initAi(t);
  // A release build logs nothing; the whole table's text is not made for it either.
  if constexpr (!kIsRelease) print_manager("seatTable %s", t.toJson());
  return t;
}

// Runs the ordinary deal first and then writes the tutorial's hands over it. If there is no
// dealer, or it has no tutorial deal, the ordinary deal stands.
Value SeatData::createTutorialGame(std::int64_t uid, const SeatGameRoomData& room) {
  Value t = Value::map();
  if constexpr (kIsRelease) {
    t.set("gameId", seatServices().serverTime());
  } else {
    t.set("gameId", excel::uniformInt(1, kMaxDebugGameId, seatServices().random()));
  }
  Value players = createPlayersWithGameRoomData(room.players);
  t.set("playerCards", createPlayerCardsWithPlayers(players));
  t.set("players", std::move(players));
  t.set("room", Value::map({{"hall", room.room.hallId}, {"room", room.room.roomId}}));
  t.set("status", getStartStatus());
  t.set("uid", uid);
  initAi(t);
  auto dealer = newDealCardManager(static_cast<int>(room.room.gameType));
  if (dealer) dealer->setHallId(room.room.hallId);
  Value::List& cards = t.slot("playerCards").mutableItems();
  const auto seats =
      dealer ? dealer->newTutorialDealCard(getAllCardId(), static_cast<int>(cards.size()), 1) : std::nullopt;
  // The tutorial deal is used only when it exists and somebody is seated; cards.front() below
  // relies on the second condition.
  if (seats && !cards.empty()) {
    for (std::size_t i = 0; i < cards.size() && i < seats->size(); ++i) {
      const DealSeat& seat = (*seats)[i];
      Value& entry = cards[i];
      entry.set("handList", intListValue(seat.handList));
      // An absent value is erased and not just skipped, since initAi may have left one from the
      // ordinary deal in the same entry; the same goes for the win cards and the draw.
      if (seat.dealCards) entry.set("dealCards", intListValue(*seat.dealCards));
      else entry.erase("dealCards");
      if (seat.dealWinCards) entry.set("dealWinCards", intListValue(*seat.dealWinCards));
      else entry.erase("dealWinCards");
      if (seat.draw) entry.set("draw", *seat.draw);
      else entry.erase("draw");
    }
    // In the tutorial the first seat is the banker, replacing the one that the ordinary deal
    // chose.
    const Value banker = cards.front()["uid"];
    t.set("bid", banker);
    Value start = Value::map({{"number", 1}, {"uid", banker}, {"action", toInt(MjAction::kGameStart)}});
    // The opening action carries the banker's drawn tile, or an empty list if the deal gave him
    // none.
    start.set("cards", cards.front()["draw"].isAbsent() ? Value::list() : Value::list({cards.front()["draw"]}));
    start.set("nextUids", Value::list({banker}));
    t.set("lastAction", std::move(start));
  }
  if constexpr (!kIsRelease) print_manager("seatTable %s", t.toJson());
  return t;
}

// The engine has the first say: if it reports that it set up the table, the dealer is not run,
// otherwise the whole deal is made here.
void SeatData::initAi(Value& seatTable) {
  if (seatServices().engineInitAi(*this, seatTable)) return;
  dealWithDealer(seatTable, seatServices().random());
}

// Writes hands, banker and opening action into the table value. The banker is drawn from rng
// before the hands are, so both depend on the order of these calls.
void SeatData::dealWithDealer(Value& seatTable, excel::Random& rng) {
  Value::List& cards = seatTable.slot("playerCards").mutableItems();
  // Without this return the banker would be drawn from the empty range 1 to 0 and then used as an
  // index.
  if (cards.empty()) {
    print_manager("Warning: SeatData:initAi a seat table without players");
    return;
  }
  const int players = static_cast<int>(cards.size());
  auto dealer = newDealCardManager(gameTypeOfSeatTable(seatTable));
  if (seatTable["room"]["hall"].isInt()) dealer->setHallId(seatTable["room"]["hall"].asInt());
  // The banker's seat counts from 1: banker 3 is cards[2], hence the + 1 and - 1 where it is
  // compared or used as an index below.
  const int banker = static_cast<int>(excel::uniformInt(1, players, rng));
  const auto plan = seatServices().dealPlan(seatTable);
  std::optional<int> preparedSeat;
  std::optional<std::int64_t> dealId;
  std::optional<int> preparedCount;
  std::optional<int> reservedCount;
  // With no plan all four values stay unset, and the dealer is called without a prepared seat.
  if (plan) {
    preparedSeat = plan->seat;
    dealId = plan->dealId;
    preparedCount = plan->preparedCount;
    reservedCount = plan->reservedCount;
  }
  const std::vector<DealSeat> seats =
      dealer->newDealCard(getAllCardId(), players, banker, preparedSeat, preparedCount, reservedCount, dealId, rng);
  std::optional<int> bankerDraw;
  for (std::size_t i = 0; i < cards.size() && i < seats.size(); ++i) {
    const DealSeat& seat = seats[i];
    Value& entry = cards[i];
    std::vector<int> hand = seat.handList;
    // Sorting must come before the draw is picked, because the draw is taken by its position in
    // the sorted hand.
    std::sort(hand.begin(), hand.end());
    entry.set("handList", intListValue(hand));
    // Drops any earlier draw, so that after the loop only the banker's entry can hold one.
    entry.erase("draw");
    // The fourteenth tile counts as the banker's draw. In a sorted hand of 14, hand[13] is the
    // highest id; the tile also stays in handList, so the list still has 14 entries.
    if (static_cast<int>(i) + 1 == banker && hand.size() >= 14) {
      bankerDraw = hand[13];
      entry.set("draw", *bankerDraw);
    }
    if (seat.dealModelId) entry.set("dealModelId", *seat.dealModelId);
    if (seat.dealCards) entry.set("dealCards", intListValue(*seat.dealCards));
    if (seat.dealWinCards) entry.set("dealWinCards", intListValue(*seat.dealWinCards));
  }
  const Value bankerUid = cards[static_cast<std::size_t>(banker - 1)]["uid"];
  seatTable.set("bid", bankerUid);
  // The hand opens as if the banker had just acted: action number 1, his uid, and himself as the
  // next to move.
  Value start = Value::map({{"number", 1}, {"uid", bankerUid}, {"action", toInt(MjAction::kGameStart)}});
  start.set("cards", bankerDraw ? Value::list({*bankerDraw}) : Value::list());
  start.set("nextUids", Value::list({bankerUid}));
  seatTable.set("lastAction", std::move(start));
}

// The room data already attached wins; only without it is the room looked up by hall and room id.
// With neither, or with an unknown room, the type is unset.
std::optional<int> SeatData::gameTypeForDealer() const {
  if (roomData_) return static_cast<int>(roomData_->gameType);
  if (!room_) return std::nullopt;
  auto row = seatServices().roomWithHallAndRoom(room_->hall, room_->room);
  if (!row) return std::nullopt;
  return static_cast<int>(row->gameType);
}

// Makes a new dealer on each call and hands it to the caller. The hall is set only when the room
// is known.
std::unique_ptr<DealCardManager> SeatData::getDealCardManager() const {
  auto dealer = newDealCardManager(gameTypeForDealer());
  if (dealer && room_) dealer->setHallId(room_->hall);
  return dealer;
}

// Plans again for the prepared player from the tiles that are left now, and replaces both his
// prepared hand and his winning tiles. Does nothing when nobody has a prepared hand.
void SeatData::initDrawWinCards() {
  SeatPlayerCardsData::Ptr prepared;
  for (const auto& c : playerCards_) {
    // The loop does not stop at a match, so of several prepared players the last one counts.
    if (c->ai_isDealCardPlayer()) prepared = c;
  }
  if (!prepared) return;
  DealCountMap counts{};
  for (int id : getAllCardId()) {
    // Assigns instead of adding, so an id that getAllCardId lists several times still gets its
    // remaining count once; ids outside the array are skipped.
    if (id >= 1 && id < static_cast<int>(counts.size()))
      counts[static_cast<std::size_t>(id)] = getRemainCountWithCardId(id);
  }
  for (int id : prepared->ai_getNeedNeedBestDrawCardIdList()) {
    auto& n = counts[static_cast<std::size_t>(id)];
    // Tiles the hand still needs are set aside first, so they are not offered as winning tiles as
    // well: with 2 left of a tile and 1 needed, 1 remains to choose from. The count stops at zero.
    if (n > 0) --n;
  }
  excel::Random& rng = seatServices().random();
  // Drawn from 2 to 5, both included, anew on each call.
  const int reserved = static_cast<int>(excel::uniformInt(2, 5, rng));
  auto dealer = getDealCardManager();
  const DealWinCards won =
      dealer->getDealWinCard(counts, prepared->getDealCards().value_or(std::vector<int>{}), reserved, rng);
  prepared->setDealCards(won.dealCards);
  prepared->setDealWinCards(won.dealWinCards);
}

// ---- balances and the weak-network draw ------------------------------------------------------

void SeatData::savePlayer() {
  const excel::RoomRow* room = getRoomData();
  // Balances are stored only for single-player rooms outside the tutorial; without room data
  // nothing is stored either.
  if (!room || !room->isSingle || room->modeType == kGameTutorialMode) return;
  std::vector<RobotBalance> balances;
  balances.reserve(players_.size());
  for (const auto& p : players_) balances.push_back({p->getUid(), p->getGold(), p->getWins(), p->getCurWins()});
  seatServices().storeBalances(balances);
}

// Moves one tile from the wall straight to the player's pond without it passing through his hand.
// Returns false, with the table unchanged, when the uid is not seated or no tile could be had.
bool SeatData::drawAndDiscardOneCardForWeakGame(std::int64_t uid) {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) {
    print_manager("Warning: SeatData:drawAndDiscardOneCardForWeakGame uid %d is not seated", uid);
    return false;
  }
  const auto id = getOneRemainCardId(std::nullopt);
  if (!id) return false;
  // The wall is counted from the players' tiles: it loses the tile before the pond gains it.
  removeRemainCard(*id);
  cards->addOutCard(*CardData::create(*id));
  return true;
}

// ---- the engines' answers ----------------------------------------------------------------------

std::optional<int> SeatData::getAiLackWithUid(std::int64_t uid) {
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) {
    print_manager("Warning: SeatData:getAiLackWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  // A lack of 0 counts as not yet chosen, the same as an unset one; any other value means the
  // choice is made and there is nothing to answer.
  if (cards->getLack().value_or(0) != 0) return std::nullopt;
  // Trusteeship counts only for the device's own player. Another seat is answered for when it is a
  // robot, or for every seat when debugZnAuto is on.
  const bool hostedUser = uid == getSelfUid() && cards->getHost();
  if (seatServices().debugZnAuto() || cards->getRobot() || hostedUser) {
    // If the hand yields no best type, the answer falls back to kWanType, so a seat that reaches
    // this line gets a type in any case.
    return cards->getBestLackCardType(*this).value_or(CardIdConfig::kWanType);
  }
  return std::nullopt;
}

SeatActionData::Ptr SeatData::getAiActionWithUid(std::int64_t uid) {
  // Building the engine's move may ask again for the same player (a pass asks for his next move
  // after it): while a move is being built there is no other one, and asking again would loop.
  if (aiAskingUid_ == uid) return nullptr;
  // The previous uid is kept because questions can nest: if building player 1's move asks for
  // player 2's, the inner call puts 1 back when it returns, and player 1 is still guarded.
  const std::optional<std::int64_t> outer = aiAskingUid_;
  aiAskingUid_ = uid;
  auto action = seatServices().aiActionWithUid(*this, uid);
  aiAskingUid_ = outer;
  return action;
}

std::optional<Value> SeatData::getAiParamsDataWithUid(std::int64_t uid) {
  return seatServices().aiParamsDataWithUid(*this, uid);
}

bool SeatData::getAiIsRobotMustGiveup(std::int64_t uid) { return seatServices().aiIsRobotMustGiveup(*this, uid); }

// Recommends a discard by asking the engine, and remembers the answer under the last action's
// number, so repeated calls for the same table state do not run the engine again.
std::optional<CardData> SeatData::getTipPopActionWithUid(std::int64_t uid) {
  if (status_ == kSeatInit || status_ == kSeatEnd) {
    // Numbering starts again at 1 with a new hand. A tip kept from the old hand could otherwise
    // match the new hand's number, so it is dropped between hands.
    tipNumber_.reset();
    tipCard_.reset();
    return std::nullopt;
  }
  if (!lastAction_) return std::nullopt;
  const std::int64_t number = lastAction_->getNumber();
  // An empty tip is remembered too, so "nothing to recommend" is not worked out again for this
  // number.
  if (tipNumber_ && *tipNumber_ == number) return tipCard_;
  std::optional<CardData> tip;
  auto cards = getPlayerCardsDataWithUid(uid);
  if (!cards) {
    print_manager("Warning: SeatData:getTipPopActionWithUid uid %d is not seated", uid);
  } else if (cards->getEnableControlHandCard() && cards->getEnableDiscard() && cards->getEnableActionArr().empty() &&
             !cards->getIsXiaJiao()) {
    // The engine answers as it would for the player in trusteeship.
    const bool wasHosted = cards->getHost();
    cards->setHost(true);
    auto answer = seatServices().aiActionWithUid(*this, uid);
    cards->setHost(wasHosted);
    // Any answer other than a discard gives no tip.
    if (answer && answer->getAction() == MjAction::kDiscard) tip = answer->getFirstCard();
  }
  tipNumber_ = number;
  tipCard_ = tip;
  return tip;
}

// ---- robots out of gold and their timing -------------------------------------------------------

const std::vector<SeatData::WeightedConfirmLoseRow>& SeatData::getRobotConfirmLoseConfig() {
  // Filled on the first call and then kept for the life of this object, so the room data should be
  // in place before anyone asks; without it, level 1 is used.
  if (!confirmLoseRows_) {
    const excel::RoomRow* room = getRoomData();
    // A room level outside the table's columns counts as its nearest level.
    const int level =
        std::clamp(static_cast<int>(room ? room->roomLevel : kLowestRoomLevel), kLowestRoomLevel, kHighestRoomLevel);
    confirmLoseRows_.emplace();
    for (const auto& row : confirmLoseTable(false).rows()) {
      // Level 3 reads weights[2]; a level of 9 is clamped to 6 and reads weights[5].
      confirmLoseRows_->push_back({row, row.weights[static_cast<std::size_t>(level - 1)]});
    }
  }
  return *confirmLoseRows_;
}

const std::vector<SeatData::WeightedConfirmLoseRow>& SeatData::getRobotConfirmLoseSingleConfig() {
  // Keeps its own rows from the offline table, so the two lists never mix.
  if (!confirmLoseSingleRows_) {
    const excel::RoomRow* room = getRoomData();
    const int level =
        std::clamp(static_cast<int>(room ? room->roomLevel : kLowestRoomLevel), kLowestRoomLevel, kHighestRoomLevel);
    confirmLoseSingleRows_.emplace();
    for (const auto& row : confirmLoseTable(true).rows()) {
      confirmLoseSingleRows_->push_back({row, row.weights[static_cast<std::size_t>(level - 1)]});
    }
  }
  return *confirmLoseSingleRows_;
}

// Decides what a robot does when it runs out of gold: filters the rows by what it may still do,
// draws one by weight, works out the gold and delay, notes it in the robots' memory and reports
// it.
SeatRobotConfirmLose SeatData::getAiRobotConfirmLoseGold(std::int64_t uid) {
  const bool mustGiveUp = getAiIsRobotMustGiveup(uid);
  // Relief takes fewer than 3 earlier reliefs and no earlier recharge. A recharge stays open after
  // previous ones, and a robot that must give up can have neither.
  const bool reliefAllowed = !mustGiveUp && getRobotReliefTime(uid) < kMaxRobotReliefs && !getRobotIsDidCharge(uid);
  const bool rechargeAllowed = !mustGiveUp;
  const bool single = getIsSingle().value_or(false);
  const auto& rows = single ? getRobotConfirmLoseSingleConfig() : getRobotConfirmLoseConfig();
  // Holds pointers into the cached rows, which stay valid because the list is not changed once
  // filled.
  std::vector<const WeightedConfirmLoseRow*> open;
  std::vector<std::int64_t> weights;
  for (const auto& r : rows) {
    if (r.row.type == excel::ConfirmLoseRow::kRelief && !reliefAllowed) continue;
    if (r.row.type == excel::ConfirmLoseRow::kRecharge && !rechargeAllowed) continue;
    open.push_back(&r);
    // Pushed in step with open, so the index drawn from weights finds its row in open.
    weights.push_back(r.weight);
  }
  excel::Random& rng = seatServices().random();
  SeatRobotConfirmLose answer;
  const auto picked = excel::pickWeighted(weights, rng);
  // Reached when no row can be drawn, for example when all were filtered out. The default answer
  // is returned and reported as giving up with 0 gold.
  if (!picked) {
    print_manager("Warning: SeatData:getAiRobotConfirmLoseGold no row for uid %d: it gives up", uid);
    seatServices().reportRobotConfirmLoseGold(*this, uid, excel::ConfirmLoseRow::kGiveUp, 0, mustGiveUp);
    return answer;
  }
  const excel::ConfirmLoseRow& row = open[*picked]->row;
  answer.type = row.type;
  answer.delay = excel::drawDelayBetween(row.timeLow, row.timeHigh, rng);
  auto player = getPlayerDataWithUid(uid);
  // A player who is not found counts as VIP level 0; where a level has no bonus entry, 0 percent
  // is added below.
  const std::int64_t vipLevel = player ? player->getVipLevel() : 0;
  const auto vip = seatServices().vipBonus(vipLevel);
  if (row.type == excel::ConfirmLoseRow::kRelief) {
    // The VIP bonus applies online only: a row of 1000 gold with 20 percent gives 1200 there, but
    // stays 1000 in single-player.
    answer.gold = single ? row.gold : withBonus(row.gold, vip ? vip->reliefGoldPer : 0);
    // Raises the count read above; after the third relief these rows are closed to the robot.
    robotDidRelief(uid);
  } else if (row.type == excel::ConfirmLoseRow::kRecharge) {
    const excel::RoomRow* room = getRoomData();
    const std::int64_t goodsId = seatServices().giveUpRechargeGoodsId(room ? room->roomId : 0);
    const auto goods = goodsId > 0 ? seatServices().goodsGain(goodsId) : std::nullopt;
    // Single-player grants the goods' bean amount as it is; online grants their gold with the VIP
    // shop bonus.
    if (goods) answer.gold = single ? goods->bean : withBonus(goods->gold, vip ? vip->shopGoldAddPer : 0);
    else answer.gold = kRechargeWithoutGoods;
    // From here on reliefAllowed is false for this robot until the memory is cleared.
    robotDidCharge(uid);
  } else {
    answer.gold = 0;
  }
  print_manager("===+=== %s,%s,%s,%s,%s", vipLevel, row.type, row.gold, answer.gold, answer.delay);
  seatServices().reportRobotConfirmLoseGold(*this, uid, row.type, answer.gold, mustGiveUp);
  return answer;
}

const std::optional<excel::OperateTimeRow>& SeatData::getRobotOperateTimeConfig() {
  // The outer optional tells whether the lookup was made, the inner one whether a row was found. A
  // game type without a row is therefore looked up once, not on every call.
  if (!operateTimeRow_) {
    const auto* row = operateTimeTable(false).forGameType(getGameType().value_or(0));
    operateTimeRow_ = row ? std::optional<excel::OperateTimeRow>(*row) : std::nullopt;
  }
  return *operateTimeRow_;
}

const std::optional<excel::OperateTimeRow>& SeatData::getRobotOperateTimeSingleConfig() {
  // The same two-level memory as the online row, filled from the offline table.
  if (!operateTimeSingleRow_) {
    const auto* row = operateTimeTable(true).forGameType(getGameType().value_or(0));
    operateTimeSingleRow_ = row ? std::optional<excel::OperateTimeRow>(*row) : std::nullopt;
  }
  return *operateTimeSingleRow_;
}

// Two times come straight from the row and two are drawn by weight on each call. Without a row the
// struct's default times are returned.
SeatRobotOperateTime SeatData::getAiRobotOperateTime() {
  const bool single = getIsSingle().value_or(false);
  const auto& row = single ? getRobotOperateTimeSingleConfig() : getRobotOperateTimeConfig();
  SeatRobotOperateTime t;
  if (!row) {
    print_manager("Warning: SeatData:getAiRobotOperateTime no timing for this game type");
    return t;
  }
  excel::Random& rng = seatServices().random();
  t.drawTime = row->drawTime;
  t.autoTime = row->autoTime;
  // quickPopTime is drawn before otherTime; swapping them would give other delays for the same
  // random sequence.
  t.quickPopTime = excel::drawDelay(row->quickPopTimeWeight, rng);
  t.otherTime = excel::drawDelay(row->otherTimeWeight, rng);
  return t;
}

// ---- the robots' memory ------------------------------------------------------------------------

int SeatData::getRobotReliefTime(std::int64_t uid) {
  // Uses find and not operator[], so asking about a uid adds no entry to the shared map.
  auto it = robotMemory().reliefs.find(uid);
  return it == robotMemory().reliefs.end() ? 0 : it->second;
}

// operator[] starts a new uid at 0, so the first relief makes it 1.
void SeatData::robotDidRelief(std::int64_t uid) { ++robotMemory().reliefs[uid]; }

bool SeatData::getRobotIsDidCharge(std::int64_t uid) {
  auto it = robotMemory().charged.find(uid);
  return it != robotMemory().charged.end() && it->second;
}

void SeatData::robotDidCharge(std::int64_t uid) { robotMemory().charged[uid] = true; }

// Clears the player key together with both maps, so the next checkIsAllSamePlayer takes the seated
// players as a new group.
void SeatData::resetRobotMemory() { robotMemory() = RobotMemory{}; }

// Keeps the robots' memory while the same players go on together and clears it once the group
// changes, even by one player.
void SeatData::checkIsAllSamePlayer() {
  std::vector<std::int64_t> uids;
  for (const auto& c : playerCards_) uids.push_back(c->getUid());
  // Sorting makes the key independent of seating: 30, 7, 12 and 12, 30, 7 both give "7,12,30".
  std::sort(uids.begin(), uids.end());
  std::string key;
  for (std::int64_t uid : uids) {
    // The comma keeps different groups apart: without it 1, 23 and 12, 3 would both read "123".
    if (!key.empty()) key += ",";
    key += std::to_string(uid);
  }
  RobotMemory& memory = robotMemory();
  if (key == memory.playerKey) return;
  memory.playerKey = key;
  memory.reliefs.clear();
  memory.charged.clear();
}

int SeatData::getRobotPlayerCount() const {
  return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const auto& p) { return p->getRobot(); }));
}

// ---- table questions of the engines ------------------------------------------------------------

SeatPlayerCardsData::QingyiseMark SeatData::ai_isDoQingyise(const SeatPlayerCardsData::Ptr& player) {
  return player ? player->ai_isDoQingyise(*this) : SeatPlayerCardsData::QingyiseMark{};
}

// A null player answers false, here and in ai_isDoPengpenghu.
bool SeatData::ai_isDoQiduizi(const SeatPlayerCardsData::Ptr& player) {
  return player && player->ai_isDoQiduizi(*this);
}

bool SeatData::ai_isDoPengpenghu(const SeatPlayerCardsData::Ptr& player) {
  return player && player->ai_isDoPengpenghu(*this);
}

SeatPlayerCardsData::DrawCountMap SeatData::ai_disabelDrawCardCountMap(const SeatPlayerCardsData::Ptr& asker) {
  SeatPlayerCardsData::Ptr prepared;
  for (const auto& c : playerCards_) {
    if (c->ai_isDealCardPlayer()) {
      prepared = c;
      // The first prepared player is the one that counts, even if others follow.
      break;
    }
  }
  // The asker is compared by pointer. His own prepared hand, and the device user's, are not
  // reported, so both cases give an empty map.
  if (!prepared || prepared == asker || prepared->getUid() == getSelfUid()) return {};
  return prepared->ai_disabelDrawCardCountMap();
}

// Lists the tiles the device's own player can win on, so a robot can weigh its discards. Empty
// when he is the asker, is not seated or is no longer playing.
std::vector<int> SeatData::ai_beChowWinCardIdList(const SeatPlayerCardsData::Ptr& asker) {
  const std::int64_t self = getSelfUid();
  auto user = getPlayerCardsDataWithUid(self);
  if (!user || user == asker || !getIsPlayingWithUid(self)) return {};
  std::vector<int> ids;
  for (const CardData& c : user->getEnableWinCardDataArr()) ids.push_back(c.getId());
  return ids;
}

// Takes the prepared hands away from the robots only. Without deal cards ai_isDealCardPlayer is
// false for them, so initDrawWinCards and ai_disabelDrawCardCountMap pass them over from then on.
void SeatData::ai_chargeProtect() {
  for (const auto& c : playerCards_) {
    if (!c->getRobot()) continue;
    c->setDealCards(std::nullopt);
    c->setDealWinCards(std::nullopt);
  }
  // Set even when no robot is seated or none had a prepared hand.
  isChargeProtect_ = true;
}

}  // namespace mj
