/*
 * Turns the payments made during a hand into the rows of its end settlement. One pass over the
 * table's payments groups the display rows by uid and picks one headline pattern for each
 * payment's uid; a second pass over the seats builds a row from the player, his tiles and that
 * collected data. The rows depend on state left by earlier steps: the charge status, the end-check
 * flags and the current gold must be final before createWithSeatData runs.
 */
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"

#include <map>

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"
#include "app/utils/Log.h"

namespace mj {

// Repeats are kept: a pattern that scored in two receiving payments appears twice in the list.
std::vector<int> RaVaravSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> out;
  for (const auto& row : paymentRows_) {
    if (row->getStatus() != kWinStatus) continue;
    for (int id : row->getPointList()) out.push_back(id);
  }
  return out;
}

// The order of the tests is the priority: giving up hides the results of the end checks. A flag
// without a value differs from one that is false: with no flag set the text is empty, while flags
// that are set but not true lead to "叫牌".
std::string RaVaravSeatLocalSettlePlayerData::seatEndStatusOf(RaVaravSeatPlayerCardsData& cards) {
  if (cards.getChargeStatus() == ChargeStatus::kGiveUp) return "认输";
  if (cards.getIsDaJiao().value_or(false)) return "大叫";
  if (cards.getIsHuaZhu().value_or(false)) return "花猪";
  if (!cards.getIsDaJiao() && !cards.getIsHuaZhu() && !cards.getIsXiaJiao()) return "";
  return "叫牌";
}

RaVaravSeatLocalSettleData::Ptr RaVaravSeatLocalSettleData::createWithSeatData(SeatData* seat) {
  if (!seat) {
    print_manager("Warning: RaVaravSeatLocalSettleData:createWithSeatData seatData == nil");
    return nullptr;
  }
  std::map<std::int64_t, std::vector<RaVaravRealTimeSettlePlayerData::Ptr>> rowsByUid;
  // Each winner's headline pattern, read in place in the pattern table: a record made of every
  // pattern of every payment would copy its texts for one flag.
  std::map<std::int64_t, const MjSCPointConfigRow*> bestByWinner;
  for (const auto& s : seat->getRealTimeSettleDataArr()) {
    const auto* payment = dynamic_cast<const RaVaravRealTimeSettleData*>(s.get());
    if (!payment) continue;
    for (const RaVaravSettleRow& settle : payment->getSettles()) {
      if (auto row = payment->getSettlePlayerDataWithUid(settle.uid)) rowsByUid[settle.uid].push_back(row);
    }
    // A payment without points still gave its display rows above; it just cannot supply a
    // headline.
    if (!payment->getPoints()) continue;
    for (int id : *payment->getPoints()) {
      const MjSCPointConfigRow* point = MjSCPointConfig::row(id);
      if (!point || !point->isBestShow) continue;
      // The lowest sortId wins, and on equal sortId the pattern met first stays.
      auto it = bestByWinner.find(payment->getUid());
      if (it == bestByWinner.end()) bestByWinner.emplace(payment->getUid(), point);
      else if (point->sortId < it->second->sortId) it->second = point;
    }
  }
  std::optional<int> tableBest;
  // The headline was chosen by sortId, but the table's best is chosen by point. With headlines
  // worth 4 and 8 only the 8 is named; two players at 8 are both named.
  for (const auto& [uid, best] : bestByWinner) {
    if (!tableBest || best->point > *tableBest) tableBest = best->point;
  }

  std::vector<SeatLocalSettlePlayerData::Ptr> rows;
  for (int direction : seat->getDirectionList()) {
    auto player = seat->getPlayerDataWithDirection(direction);
    auto cards =
        std::dynamic_pointer_cast<RaVaravSeatPlayerCardsData>(seat->getPlayerCardsDataWithDirection(direction));
    if (!player || !cards) continue;
    const std::int64_t uid = player->getUid();
    auto row = std::make_shared<RaVaravSeatLocalSettlePlayerData>();
    row->setUid(uid);
    row->setNickname(player->getNickname());
    row->setIcon(player->getIcon());
    row->setSex(static_cast<int>(player->getSex()));
    row->setNewtitle(player->getNewtitle());
    // A uid without payments gets an empty list here, so his sum is 0 and he ends as a tie.
    const auto& mine = rowsByUid[uid];
    // Rows of +300 and -100 add up to 200, a win; the status follows the sign of the sum, not
    // whether he won on a tile.
    std::int64_t delta = 0;
    for (const auto& r : mine) delta += r->getDeltaGold();
    row->setDeltaGold(delta);
    const int status = delta > 0 ? kWinStatus : (delta < 0 ? kLoseStatus : kTieStatus);
    row->setWinStatus(status);
    row->setCurrentWins(status == kWinStatus ? player->getCurWins() + 1 : 0);
    // Tests the balance as it stands; adding delta would count the payments twice.
    row->setBeClear(player->getGold() <= 0);
    row->setHandCardDataArr(cards->getUIHandCardDataArr());
    row->setPairDataArr(cards->getPairDataArr().value_or(std::vector<PairData>{}));
    row->setRealTimeSettlePlayerDataArr(mine);
    row->setAllPoint(0);
    row->setAddGold(0);
    row->setDeltaExp(0);
    row->setAddExp(0);
    row->setDoubleCount(0);
    row->setTaskTimes(1);
    row->setFromName(cards->getFromName());
    row->setDirection(cards->getDirection());
    row->setLevel(player->getLevel());
    row->setMaxLevel(ownMaxLevelOr60());
    row->setWinCardDataArr(cards->getDidWinCardDataArr().value_or(std::vector<CardData>{}));
    row->setSeatEndStatus(RaVaravSeatLocalSettlePlayerData::seatEndStatusOf(*cards));
    auto best = bestByWinner.find(uid);
    if (best != bestByWinner.end() && tableBest && best->second->point == *tableBest) {
      row->setBestPointNameInTable(best->second->name);
    }
    rows.push_back(std::move(row));
  }
  auto settle = std::make_shared<RaVaravSeatLocalSettleData>();
  settle->setSelfUid(seat->getSelfUid());
  if (const excel::RoomRow* room = seat->getRoomData()) settle->setRoomData(*room);
  settle->setSettlePlayerDataArr(std::move(rows));
  return settle;
}

}  // namespace mj
