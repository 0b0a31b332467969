/*
 * Turns the last action of a table into one settlement row per seated player, or builds rows from
 * the server's records. For a win, points are first moved between winners and payers, then at
 * locally settled tables turned into gold, and finally written into rows in the table's direction
 * order. A hand without a win takes the shorter createFlowWithSeatData path, where nobody gains or
 * loses. Both paths start their rows from the same base and read double counts and task times
 * once, so the rows show the multipliers that the points were computed with.
 */
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/SettleShare.h"
#include "app/models/seat/mjGuoBiao/SettleMath.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

bool isSelfDrawnWin(int code) { return code == toInt(MjAction::kDrawWin) || code == toInt(MjAction::kGangDrawWin); }

// A change of exactly zero counts as a tie, even for a player who won the hand.
int winStatusOf(std::int64_t delta) { return delta > 0 ? kWinStatus : (delta < 0 ? kLoseStatus : kTieStatus); }

std::int64_t lookup(const std::map<std::int64_t, std::int64_t>& m, std::int64_t uid, std::int64_t fallback) {
  auto it = m.find(uid);
  return it == m.end() ? fallback : it->second;
}

// The fields every row of this family fills the same way, win or drawn game.
GuoBiaoSeatLocalSettlePlayerData::Ptr baseRow(const SeatPlayerData& player, const SeatPlayerCardsData& cards,
                                              const std::map<std::int64_t, int>& doubles,
                                              const std::map<std::int64_t, std::int64_t>& taskTimes) {
  auto row = std::make_shared<GuoBiaoSeatLocalSettlePlayerData>();
  const std::int64_t uid = player.getUid();
  row->setUid(uid);
  row->setNickname(player.getNickname());
  row->setIcon(player.getIcon());
  row->setSex(static_cast<int>(player.getSex()));
  row->setNewtitle(player.getNewtitle());
  row->setAddGold(0);
  row->setDeltaExp(0);
  row->setAddExp(0);
  row->setHandCardDataArr(cards.getUIHandCardDataArr());
  row->setPairDataArr(cards.getPairDataArr().value_or(std::vector<PairData>{}));
  auto d = doubles.find(uid);
  row->setDoubleCount(d == doubles.end() ? 0 : d->second);
  // The task value is a factor, so a player without an entry gets 1, whereas a missing double
  // count is 0 because it is an exponent.
  row->setTaskTimes(lookup(taskTimes, uid, 1));
  row->setFromName(cards.getFromName());
  row->setDirection(cards.getDirection());
  row->setLevel(player.getLevel());
  row->setMaxLevel(ownMaxLevelOr60());
  return row;
}

}  // namespace

// ---- rows ------------------------------------------------------------------------------------

std::vector<int> GuoBiaoSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> out;
  for (const PointDataBase& p : getPointDataArr()) out.push_back(p.id);
  return out;
}

// Everything that can be refused is read before the first setter runs, so a record that returns
// false leaves the row unchanged.
bool GuoBiaoSeatLocalSettlePlayerData::createWithTable(const Value& table) {
  const Value& player = table["player"];
  const Value& info = table["settleInfo"];
  if (!player.isMap() || !info.isMap()) return false;
  SeatTableReader r(info, "GuoBiaoSeatLocalSettlePlayerData settleInfo");
  const std::int64_t delta = r.integer("deltaGold", 0);
  const std::int64_t gold = r.integer("gold", 0);
  const std::int64_t equipGold = r.integer("equipAddGold", 0);
  const std::int64_t equipExp = r.integer("equipAddExp", 0);
  const std::int64_t vipGold = r.integer("vipAddGold", 0);
  const std::int64_t vipExp = r.integer("vipAddExp", 0);
  const auto hand = r.tileList("handList", false);
  const auto points = r.integerList("points");
  const auto didWin = r.tileList("didWinCards", false);
  const std::int64_t allPoint = r.integer("allPoint", 0);
  const std::int64_t currentWins = r.integer("currentWins", 0);
  std::vector<PairData> pairs;
  for (const Value& entry : info["pairList"].items()) {
    auto pair = PairData::fromTable(entry);
    if (!pair) {
      r.refuse("pairList", "holds an entry that is not a meld");
      // One bad meld is enough to stop reading the list; the refusal is picked up by the ok() test
      // below.
      break;
    }
    pairs.push_back(*pair);
  }
  SeatTableReader pr(player, "GuoBiaoSeatLocalSettlePlayerData player");
  const std::int64_t sex = pr.integer("sex", 0);
  const auto newtitle = pr.optInteger("newtitle");
  if (!r.ok() || !pr.ok()) return false;

  if (auto uid = wholeNumber(table["uid"])) setUid(*uid);
  setNickname(player["nickname"].isString() ? std::optional<std::string>(player["nickname"].str()) : std::nullopt);
  setIcon(player["icon"].isString() ? std::optional<std::string>(player["icon"].str()) : std::nullopt);
  setSex(static_cast<int>(sex));
  setNewtitle(newtitle);
  setFromName(player["fromName"].isString() ? std::optional<std::string>(player["fromName"].str()) : std::nullopt);
  setDeltaGold(delta);
  setWinStatus(winStatusOf(delta));
  // Equipment and VIP bonuses are shown as one sum and stay apart from the gold won or lost in the
  // hand.
  setAddGold(equipGold + vipGold);
  setDeltaExp(0);
  setAddExp(equipExp + vipExp);
  // Uses the gold figure from the record, not the change: a balance of 0 or less marks the player
  // as cleaned out.
  setBeClear(gold <= 0);
  setPairDataArr(std::move(pairs));
  std::vector<CardData> winTiles;
  for (int id : didWin.value_or(std::vector<int>{})) winTiles.push_back(*CardData::create(id));
  std::vector<int> handIds = hand.value_or(std::vector<int>{});
  // Sorting comes before the winning tile is added, so that tile stays last in the hand. Hand {9,
  // 2, 5} with winning tile 3 becomes 2, 5, 9, 3; with several winning tiles the last one is
  // appended.
  std::sort(handIds.begin(), handIds.end());
  std::vector<CardData> handTiles;
  for (int id : handIds) handTiles.push_back(*CardData::create(id));
  if (!winTiles.empty()) handTiles.push_back(winTiles.back());
  setHandCardDataArr(std::move(handTiles));
  setWinCardDataArr(std::move(winTiles));
  std::vector<PointDataBase> fans;
  for (std::int64_t id : points.value_or(std::vector<std::int64_t>{})) {
    // Ids for which no fan can be created are left out, so the row may hold fewer fans than the
    // record lists.
    if (auto fan = GuoBiaoPointDataBase::create(static_cast<int>(id))) fans.push_back(*fan);
  }
  setPointDataArr(std::move(fans));
  setAllPoint(allPoint);
  setCurrentWins(currentWins);
  if (info["winActionName"].isString()) setWinActionName(info["winActionName"].str());
  return true;
}

// ---- maps ------------------------------------------------------------------------------------

std::int64_t GuoBiaoSeatLocalSettleData::enableLoseGold(const SeatData& seat, std::int64_t gold, std::int64_t loss) {
  return cappedPayment(seat.getEnableSettleNegative(), gold, loss);
}

// Keyed by uid, so the result does not depend on seat order.
std::map<std::int64_t, int> GuoBiaoSeatLocalSettleData::getDoubleCountMap(const SeatData& seat) {
  std::map<std::int64_t, int> out;
  for (const auto& c : seat.getPlayerCardsDataArr()) out[c->getUid()] = c->getDouble();
  return out;
}

namespace {

// A player's double count as the factor his win is multiplied by.
std::int64_t doubleTimes(int count) { return std::int64_t{1} << std::clamp(count, 0, 62); }

}  // namespace

// The exponent is clamped to 0..62, which keeps the shift inside a signed 64-bit value. Count 0
// gives 1, count 3 gives 8 and a negative count gives 1.
std::map<std::int64_t, std::int64_t> GuoBiaoSeatLocalSettleData::getDoubleTimesMap(const SeatData& seat) {
  std::map<std::int64_t, std::int64_t> out;
  for (const auto& [uid, n] : getDoubleCountMap(seat)) out[uid] = doubleTimes(n);
  return out;
}

std::map<std::int64_t, bool> GuoBiaoSeatLocalSettleData::getTaskDoneMap(const SeatData& seat) {
  std::map<std::int64_t, bool> out;
  for (const auto& c : seat.getPlayerCardsDataArr()) out[c->getUid()] = c->getDoneTask();
  return out;
}

std::map<std::int64_t, std::int64_t> GuoBiaoSeatLocalSettleData::getTaskTimesMap(const SeatData& seat) {
  std::map<std::int64_t, std::int64_t> out;
  const auto& task = seat.getTaskData();
  // The floor of 1 keeps a task with a zero or negative multiplier from wiping out or reversing a
  // win.
  const std::int64_t times = task ? std::max<std::int64_t>(task->getDouble(), 1) : 1;
  for (const auto& [uid, done] : getTaskDoneMap(seat)) out[uid] = task && done ? times : 1;
  return out;
}

std::map<std::int64_t, SeatWinData> GuoBiaoSeatLocalSettleData::getWinDataDict(const SeatActionData& win) {
  std::map<std::int64_t, SeatWinData> out;
  // If a uid occurs twice, the later record replaces the earlier one.
  for (const SeatWinData& w : win.getWinDataArr()) out[w.getUid()] = w;
  return out;
}

GuoBiaoSeatLocalSettleData::WinPoints GuoBiaoSeatLocalSettleData::getWinPointMapAndWinActionName(
    const SeatData& seat, const SeatActionData& win) {
  return getWinPointMapAndWinActionName(seat, win, getDoubleCountMap(seat), getTaskTimesMap(seat));
}

GuoBiaoSeatLocalSettleData::WinPoints GuoBiaoSeatLocalSettleData::getWinPointMapAndWinActionName(
    const SeatData& seat, const SeatActionData& win, const std::map<std::int64_t, int>& doubleCounts,
    const std::map<std::int64_t, std::int64_t>& taskTimes) {
  WinPoints out;
  // Every player is entered with 0 first, because the self-drawn branch finds its payers by
  // walking this map.
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    out.points[c->getUid()] = 0;
    out.parts[c->getUid()] = "";
  }
  for (const SeatWinData& w : win.getWinDataArr()) {
    const std::int64_t winner = w.getUid();
    auto counted = doubleCounts.find(winner);
    // A winner without a double count is paid the plain amount.
    const std::int64_t times = counted == doubleCounts.end() ? 1 : doubleTimes(counted->second);
    // A fan total of 10 with one double and a task multiplier of 3 is worth 10 x 2 x 3 = 60
    // points.
    const std::int64_t amount = w.getAllPoint() * times * lookup(taskTimes, winner, 1);
    const auto& fans = w.getGuoBiaoPointDataArr();
    if (const PointDataBase* head = bestShow(std::span<const PointDataBase>(fans))) out.headlines[winner] = *head;
    // The winner's own action code goes first; 0 means it has none, and the code of the whole
    // action is used.
    const int code = w.getAction() != 0 ? w.getAction() : win.getActionCode();
    // try_emplace adds a winner who is not among the seated players but keeps totals that earlier
    // winners in this loop have already changed.
    out.points.try_emplace(winner, 0);
    out.parts.try_emplace(winner, "");
    if (isSelfDrawnWin(code)) {
      // Each other player pays the full amount, not a share of it: with four players and an amount
      // of 24, three lose 24 each and the winner gains 72. The points still sum to zero.
      for (auto& [uid, points] : out.points) {
        if (uid == winner) continue;
        points -= amount;
        out.points[winner] += amount;
        out.parts[uid] = "被自摸";
      }
      out.parts[winner] = "自摸";
    } else if (w.getFromUid() != 0 && w.getFromUid() != winner) {
      // Totals add up over the winners, so a player whose discard gives two wins of 10 and 20 ends
      // at -30. If the source uid is 0 or the winner himself, no points move and the labels stay
      // empty.
      out.points[w.getFromUid()] -= amount;
      out.points[winner] += amount;
      out.parts[w.getFromUid()] = "点炮";
      out.parts[winner] = "捉炮胡";
    }
  }
  return out;
}

SeatLocalSettlePlayerData::Ptr GuoBiaoSeatLocalSettleData::getWinSettleData() const {
  // The uids were collected in direction order, so with several winners the first one seated is
  // returned. A drawn game has no winners and gives null.
  for (std::int64_t uid : winnerUids_) {
    if (auto row = getSettlePlayerDataWithUid(uid)) return row;
  }
  return nullptr;
}

// ---- the settlement --------------------------------------------------------------------------

GuoBiaoSeatLocalSettleData::Ptr GuoBiaoSeatLocalSettleData::createWithSeatData(SeatData* seat) {
  if (!seat) {
    print_manager("Warning: GuoBiaoSeatLocalSettleData:createWithSeatData seatData == nil");
    return nullptr;
  }
  const auto& last = seat->getLastActionData();
  // A table with no last action at all is settled as a drawn game too.
  if (!last || !last->isWinAction()) return createFlowWithSeatData(seat);
  const excel::RoomRow* room = seat->getRoomData();
  // The tile is needed to complete the winners' hands and the room for its base, so both are
  // checked before any row is built.
  if (!last->getFirstCard() || !room) {
    print_manager("Warning: GuoBiaoSeatLocalSettleData:createWithSeatData no win tile or no room");
    return nullptr;
  }
  const std::int64_t base = room->base;
  const auto doubles = getDoubleCountMap(*seat);
  const auto taskTimes = getTaskTimesMap(*seat);
  const WinPoints wins = getWinPointMapAndWinActionName(*seat, *last, doubles, taskTimes);
  // Each winner's record as the action holds it (the last one of a uid, as in getWinDataDict),
  // read in place: a copy of each would copy its pattern records too.
  std::map<std::int64_t, const SeatWinData*> winData;
  // These pointers refer to the action's own array, which must stay unchanged until the rows are
  // finished.
  for (const SeatWinData& w : last->getWinDataArr()) winData[w.getUid()] = &w;

  std::map<std::int64_t, std::int64_t> deltas;
  std::map<std::int64_t, bool> cleared;
  // At other tables the deltas stay empty, so every row below gets a gold change of 0 and the tie
  // status, while fans, totals and labels are still filled in.
  if (seat->getIsLocalSettle()) {
    std::int64_t paidGold = 0;
    std::vector<std::int64_t> payers;
    std::map<std::int64_t, std::int64_t> won;
    for (const auto& [uid, points] : wins.points) {
      if (points > 0) won[uid] = points;
      if (points >= 0) continue;
      auto player = seat->getPlayerDataWithUid(uid);
      // A payer without player data is skipped, so his loss does not enter the sum shared among
      // the winners.
      if (!player) continue;
      std::int64_t loss = -points * base;
      // Compared with the full loss, so it has to come before the next line overwrites it. At -24
      // points and base 100 the loss is 2400; a player with 1500 gold is marked cleared, and a
      // capped payment takes 1500.
      if (player->getGold() < loss) cleared[uid] = true;
      loss = enableLoseGold(*seat, player->getGold(), loss);
      deltas[uid] = -loss;
      paidGold += loss;
      payers.push_back(uid);
    }
    // Winners share the gold actually collected, not their points times the base, so a capped
    // loser lowers their gain. This needs the finished sum and therefore follows the loop. A uid
    // has one sign of points, so no payer's entry is overwritten.
    for (const auto& [uid, share] : shareOutFromPayer(*seat, payers, paidGold, won)) deltas[uid] = share;
  }

  const PointDataBase* tableBest = nullptr;
  for (const auto& [uid, head] : wins.headlines) {
    // On equal points the first headline stays, which does no harm because the rows compare by
    // point value and not by this pointer.
    if (!tableBest || head.point > tableBest->point) tableBest = &head;
  }

  auto settle = std::make_shared<GuoBiaoSeatLocalSettleData>();
  std::vector<SeatLocalSettlePlayerData::Ptr> rows;
  for (int direction : seat->getDirectionList()) {
    auto player = seat->getPlayerDataWithDirection(direction);
    auto cards = seat->getPlayerCardsDataWithDirection(direction);
    if (!player || !cards) {
      print_manager("Warning: GuoBiaoSeatLocalSettleData:createWithSeatData no player at direction %d", direction);
      // An incomplete seat is dropped with a warning and the remaining players are still settled.
      continue;
    }
    const std::int64_t uid = player->getUid();
    auto row = baseRow(*player, *cards, doubles, taskTimes);
    const std::int64_t delta = lookup(deltas, uid, 0);
    row->setDeltaGold(delta);
    row->setWinStatus(winStatusOf(delta));
    row->setBeClear(cleared.count(uid) > 0);
    auto won = winData.find(uid);
    // This hand is added to the winner's stored streak; for everyone else the streak shown is 0.
    row->setCurrentWins(won != winData.end() ? player->getCurWins() + 1 : 0);
    if (won != winData.end()) {
      row->setPointDataArr(won->second->getGuoBiaoPointDataArr());
      row->setAllPoint(won->second->getAllPoint());
      auto hand = row->getHandCardDataArr();
      // A size of 3n+1 shows that the winning tile is not in the hand yet: 13 becomes 14, or 4
      // becomes 5 beside melds. A hand that already has 14 tiles (14 % 3 = 2) is left alone, so
      // the tile is not added twice.
      if (hand.size() % 3 == 1) {
        hand.push_back(*last->getFirstCard());
        row->setHandCardDataArr(std::move(hand));
      }
      settle->winnerUids_.push_back(uid);
    } else {
      row->setAllPoint(0);
    }
    auto part = wins.parts.find(uid);
    row->setWinActionName(part == wins.parts.end() ? "" : part->second);
    auto head = wins.headlines.find(uid);
    // Every winner whose headline ties for the top gets his name set, so more than one row can
    // carry it.
    if (tableBest && head != wins.headlines.end() && head->second.point == tableBest->point) {
      row->setBestPointNameInTable(head->second.name);
    }
    rows.push_back(std::move(row));
  }
  settle->setSelfUid(seat->getSelfUid());
  settle->setRoomData(*room);
  settle->setSettlePlayerDataArr(std::move(rows));
  return settle;
}

// Also the fallback of createWithSeatData, which passes its table on unchanged. Multipliers are
// still shown in the rows although no points are exchanged.
GuoBiaoSeatLocalSettleData::Ptr GuoBiaoSeatLocalSettleData::createFlowWithSeatData(SeatData* seat) {
  if (!seat) {
    print_manager("Warning: GuoBiaoSeatLocalSettleData:createFlowWithSeatData seatData == nil");
    return nullptr;
  }
  const auto doubles = getDoubleCountMap(*seat);
  const auto taskTimes = getTaskTimesMap(*seat);
  std::vector<SeatLocalSettlePlayerData::Ptr> rows;
  for (int direction : seat->getDirectionList()) {
    auto player = seat->getPlayerDataWithDirection(direction);
    auto cards = seat->getPlayerCardsDataWithDirection(direction);
    if (!player || !cards) continue;
    auto row = baseRow(*player, *cards, doubles, taskTimes);
    row->setWinStatus(kTieStatus);
    row->setDeltaGold(0);
    row->setBeClear(false);
    row->setCurrentWins(0);
    row->setAllPoint(0);
    rows.push_back(std::move(row));
  }
  auto settle = std::make_shared<GuoBiaoSeatLocalSettleData>();
  settle->setSelfUid(seat->getSelfUid());
  // Unlike a win, a drawn game needs no base, so a missing room does not stop the settlement.
  if (const excel::RoomRow* room = seat->getRoomData()) settle->setRoomData(*room);
  settle->setSettlePlayerDataArr(std::move(rows));
  return settle;
}

}  // namespace mj
