/*
 * Answers which wins and ready declarations are open to a player and carries out his moves on top
 * of the base class's tile handling. The moves share state. pass sets isPassHu_, getCanWin obeys
 * it and discardOrTing clears it; passGangArr_ is filled by recordPassedKongs and by pungs in
 * shang, then decides whether a later kong enters gangPairArr_. The claim on the first 1-bamboo
 * needs the table, which is held weakly, so methods lock it and skip that part when it is gone.
 * chaJiaoZui works from the resulting hand and melds.
 */
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"

#include <algorithm>

#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr int kYaoJi = CardIdConfig::SUO_1;

// In a release build this is a compile-time false, so the service is not asked. When it is true,
// isEnableWin and getCanWin both refuse every win.
bool debugFlowOpen() {
  if constexpr (kIsRelease) return false;
  return seatServices().debugFlowOpen();
}

// An absent key gives an empty list, and so does an empty map. Any other non-list is reported
// through refuse.
std::vector<PairData> meldList(SeatTableReader& r, std::string_view key) {
  std::vector<PairData> out;
  const Value& list = r.table()[key];
  if (list.isAbsent()) return out;
  if (!list.isList() && !(list.isMap() && list.empty())) {
    r.refuse(key, "is not a list");
    return out;
  }
  for (const Value& entry : list.items()) {
    auto pair = PairData::fromTable(entry);
    // A chow cannot occur in this variant, so anything but a pung or kong marks bad data. One bad
    // entry discards the entries read before it as well, so a half-read list is never returned.
    if (!pair || (!pair->isGang() && pair->getAction() != MjPairType::kPeng)) {
      r.refuse(key, "holds an entry that is not a pung or kong");
      return {};
    }
    out.push_back(*pair);
  }
  return out;
}

Value meldsValue(const std::vector<PairData>& melds) {
  Value list = Value::list();
  for (const PairData& p : melds) list.push(p.toTable());
  return list;
}

}  // namespace

GuiYangZhuoJiSeatPlayerCardsData::GPtr GuiYangZhuoJiSeatPlayerCardsData::create(const Value& entry) {
  auto record = std::make_shared<GuiYangZhuoJiSeatPlayerCardsData>();
  if (!record->construct(entry)) return nullptr;
  return record;
}

// The defaults describe a hand in progress: no claim, no passed win, and chickens that count until
// chaJiaoZui says otherwise.
void GuiYangZhuoJiSeatPlayerCardsData::readFields(SeatTableReader& r) {
  SeatPlayerCardsData::readFields(r);
  passGangArr_ = meldList(r, "passGangArr");
  passCardArr_ = meldList(r, "passCardArr");
  gangPairArr_ = meldList(r, "gangPairArr");
  isHasCFJ_ = r.boolean("isHasCFJ", false);
  cfjFromUid_ = r.integer("cfjFromUid", 0);
  isJiaoZui_ = r.boolean("isJiaoZui", false);
  isCalculateJi_ = r.boolean("isCalculateJi", true);
  canTingMaxPoint_ = r.integer("canTingMaxPoint", 0);
  isPassHu_ = r.boolean("isPassHu", false);
  isWin_ = r.boolean("isWin", false);
}

Value GuiYangZhuoJiSeatPlayerCardsData::toTable() const {
  Value t = SeatPlayerCardsData::toTable();
  t.set("passGangArr", meldsValue(passGangArr_));
  t.set("passCardArr", meldsValue(passCardArr_));
  t.set("gangPairArr", meldsValue(gangPairArr_));
  t.set("isHasCFJ", isHasCFJ_);
  t.set("cfjFromUid", cfjFromUid_);
  t.set("isJiaoZui", isJiaoZui_);
  t.set("isCalculateJi", isCalculateJi_);
  t.set("canTingMaxPoint", canTingMaxPoint_);
  t.set("isPassHu", isPassHu_);
  t.set("isBeWin", isBeWin_);
  t.set("isWin", isWin_);
  return t;
}

// ---- options ---------------------------------------------------------------------------------

std::optional<SeatPlayerCardsData::PairList> GuiYangZhuoJiSeatPlayerCardsData::getChowArr(
    const std::optional<CardData>&) const {
  return std::nullopt;
}

// Discards and melds that are absent count the same as empty ones.
bool GuiYangZhuoJiSeatPlayerCardsData::getEnableRequestTing() const {
  return (!outs_ || outs_->empty()) && (!pairs_ || pairs_->empty());
}

// A win is open only while the charge status is still kInit. An added kong goes to the robbing
// check, which ignores isPassHu_ and the big-hand rule; every other action goes through getCanWin.
bool GuiYangZhuoJiSeatPlayerCardsData::isEnableWin(std::int64_t, const std::optional<CardData>& tile, MjAction code) {
  if (debugFlowOpen() || chargeStatus_ != ChargeStatus::kInit) return false;
  if (code == MjAction::kMingGang) return getCanQiangGangWin(tile);
  return getCanWin(tile, code);
}

bool GuiYangZhuoJiSeatPlayerCardsData::getCanQiangGangWin(const std::optional<CardData>& tile) {
  const std::optional<CardData>& t = tile ? tile : drawCard_;
  if (!t) {
    printInfo("Warning: GuiYangZhuoJiSeatPlayerCardsData:getCanQiangGangWin cardData == nil");
    return false;
  }
  return getEnableWinMask().test(t->getId());
}

// No tile means the player's own draw, taken from drawCard_. The checks run from the least to the
// most limited case, so their order decides which rule applies.
bool GuiYangZhuoJiSeatPlayerCardsData::getCanWin(const std::optional<CardData>& tile, MjAction code) {
  if (debugFlowOpen()) return false;
  const bool own = !tile;
  const std::optional<CardData>& t = tile ? tile : drawCard_;
  if (!t) {
    printInfo("Warning: GuiYangZhuoJiSeatPlayerCardsData:getCanWin cardData == nil");
    return false;
  }
  bool can = getEnableWinMask().test(t->getId());
  // A win on the player's own draw needs nothing beyond a matching wait, even after he has let a
  // win pass.
  if (!can || own) return can;
  // One kong of any kind, recorded by shang in passCardArr_, lifts the need for a big hand, but a
  // passed win still blocks.
  if (!passCardArr_.empty()) return !isPassHu_;
  if (ting_ || !outs_ || outs_->empty()) return !isPassHu_;
  auto table = seat();
  // The table's view of the tile is preferred; the status carried by the tile itself serves only
  // when the table is gone.
  const int status = table ? table->getDiscardTileStatus(*t) : t->getDiscardStatus();
  if (code == MjAction::kUnkown || (code == MjAction::kDiscard && status != MjDiscardStatus::kGang)) {
    if (isPassHu_) return false;
    std::vector<PairData> melds = pairs_.value_or(PairList{});
    // getIsBigPoint overwrites the melds and groups of the object it runs on, so a throwaway one
    // is used. It adds the tile itself, so counts_ must be passed without it: 13 held tiles become
    // 14 inside.
    GuiYangZhuoJiMjData probe;
    return probe.getIsBigPoint(t->getId(), counts_, melds);
  }
  return true;
}

// ---- changes ---------------------------------------------------------------------------------

void GuiYangZhuoJiSeatPlayerCardsData::recordPassedKongs() {
  for (const PairData& kong : getGangArr(std::nullopt).value_or(PairList{})) {
    if (!isExistInPassGangArr(kong.getCardId())) addPassGangArr(kong);
  }
}

// Shared path of discard and ting. Nothing has changed if the tile cannot be removed. After that
// the order matters: kongs are looked for in the hand without the discarded tile, and the drawn
// tile and ting dictionary are still needed for the new waits before they are cleared.
bool GuiYangZhuoJiSeatPlayerCardsData::discardOrTing(const CardData& tile, bool isTing) {
  if (!removeHandCard(tile)) {
    printInfo(isTing ? "听牌失败" : "出牌失败");
    return false;
  }
  if (isTing) setTing(true);
  // A kong still available after the discard was not declared, so it counts as let pass and its
  // later declaration will not enter gangPairArr_.
  if (getEnableGang()) recordPassedKongs();
  CardData out = tile;
  auto table = seat();
  const int status = tile.getDiscardStatus();
  // The accepted values differ by call: a ready discard must carry kTing, alone or with kGang, and
  // an ordinary one kNormal or kGang. Any other status leaves the claim unopened.
  const bool plainStatus =
      isTing ? (status == MjDiscardStatus::kTing || status == MjDiscardStatus::kGang + MjDiscardStatus::kTing)
             : (status == MjDiscardStatus::kNormal || status == MjDiscardStatus::kGang);
  if (tile.getId() == kYaoJi && plainStatus && table && !table->getIsDiscardCFJ()) {
    // The first 1-bamboo out is the charging chicken, and its discarder holds the claim.
    out.setDiscardStatus(status + MjDiscardStatus::kChongFengJi);
    // The flag belongs to the table, so once it is set no later 1-bamboo from any player can open
    // the claim again.
    table->setIsDiscardCFJ(true);
    isHasCFJ_ = true;
    cfjFromUid_ = 0;
  }
  // Discarding ends the ban that pass put on winning from another player's tile.
  isPassHu_ = false;
  // Throwing the drawn tile back leaves the hand as it was before the draw, so the waits still
  // hold. Throwing another tile changes the hand, and the dictionary, keyed by discarded tile, may
  // already know the new waits.
  if (drawCard_ && drawCard_->getId() != tile.getId()) {
    // Without a known entry the waits are worked out again when next asked.
    const TileMask* entry = tingDict_ ? tingDict_->find(tile.getId()) : nullptr;
    if (entry) waits_ = *entry;
    else waits_.reset();
  }
  addOutCard(out);
  drawCard_.reset();
  tingDict_ = MjTingDict{};
  return true;
}

bool GuiYangZhuoJiSeatPlayerCardsData::discard(const CardData& tile) { return discardOrTing(tile, false); }

bool GuiYangZhuoJiSeatPlayerCardsData::ting(const CardData& tile) { return discardOrTing(tile, true); }

bool GuiYangZhuoJiSeatPlayerCardsData::shang(const std::optional<PairData>& pair) {
  if (!pair) return false;
  // The base call comes first because the pung case below looks at what is left in the hand
  // afterwards.
  const bool removed = SeatPlayerCardsData::shang(pair);
  if (removed) {
    const int id = pair->getCardId();
    switch (pair->getAction()) {
      case MjPairType::kPeng:
        // A pung taken while holding the fourth tile is a kong let pass: its later kong scores no bean.
        if (isHasHandCardWithId(id) && !isExistInPassGangArr(id)) addPassGangArr(*pair);
        break;
      case MjPairType::kMingGang:
      case MjPairType::kAnGang:
        if (!isExistInPassGangArr(id)) addGangPair(*pair);
        addPassCard(*pair);
        break;
      case MjPairType::kChowGang:
        // A kong on another player's discard is not checked against passGangArr_, so it always
        // scores.
        addGangPair(*pair);
        addPassCard(*pair);
        break;
      default: break;
    }
    // The hand has changed, so results worked out from the old tiles must not be used again.
    dropAnalysis();
  }
  if (auto table = seat()) {
    // Four concealed 1-bamboos leave none to be discarded, so the kong itself takes the claim and
    // closes it for the table.
    if (pair->getAction() == MjPairType::kAnGang && pair->getCardId() == kYaoJi) {
      if (!table->getIsDiscardCFJ()) {
        table->setIsDiscardCFJ(true);
        isHasCFJ_ = true;
      }
    } else if (const auto& last = table->getLastActionData();
               last && last->getFirstCard() && table->getIsDiscardCFJ() &&
               (table->getDiscardTileStatus(*last->getFirstCard()) & MjDiscardStatus::kChongFengJi) != 0) {
      isHasCFJ_ = true;
      cfjFromUid_ = pair->getFromUid();
      if (auto from = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(
              table->getPlayerCardsDataWithUid(pair->getFromUid()))) {
        // The previous holder loses the claim as this player gains it. The comparison keeps the
        // player from clearing the claim he has just been given when the meld names himself as its
        // source.
        if (from.get() != this) from->setIsHasCFJ(false);
      }
    }
  }
  return removed;
}

// Both questions are asked before the base pass runs, so they see the offers as they stood. A win
// declined while a draw is open does not set the ban.
bool GuiYangZhuoJiSeatPlayerCardsData::pass() {
  if (!getEnableDraw() && getEnableWin()) isPassHu_ = true;
  if (getEnableGang() && getEnableDiscard()) recordPassedKongs();
  return SeatPlayerCardsData::pass();
}

// Unlike shang, this leaves the other player's record alone: the winner takes the claim here, and
// beWin clears it on the record that lost the tile.
bool GuiYangZhuoJiSeatPlayerCardsData::win(const std::optional<CardData>& tile, MjAction code,
                                           const SeatActionData* previous) {
  SeatPlayerCardsData::win(tile, code, previous);
  auto table = seat();
  if (table && previous && previous->getAction() == MjAction::kDiscard && previous->getFirstCard() &&
      table->getDiscardTileStatus(*previous->getFirstCard()) == MjDiscardStatus::kChongFengJi) {
    isHasCFJ_ = true;
    cfjFromUid_ = previous->getUid();
  }
  isWin_ = true;
  return true;
}

bool GuiYangZhuoJiSeatPlayerCardsData::beWin(const std::optional<CardData>& tile, const SeatActionData* previous) {
  if (!SeatPlayerCardsData::beWin(tile, previous)) return false;
  auto table = seat();
  if (table && previous && previous->getAction() == MjAction::kDiscard && previous->getFirstCard() &&
      table->getDiscardTileStatus(*previous->getFirstCard()) == MjDiscardStatus::kChongFengJi) {
    isHasCFJ_ = false;
    cfjFromUid_ = 0;
  }
  if (previous && previous->getAction() == MjAction::kMingGang && tile) {
    // His added kong was robbed: it stays among the melds but scores no bean.
    std::erase_if(gangPairArr_, [&](const PairData& p) { return p.getCardId() == tile->getId(); });
  }
  isBeWin_ = true;
  return true;
}

// The result is cut down to the base type, which loses nothing, since the derived class adds no
// fields and hands its rules to the base constructor.
MjHandDataEx GuiYangZhuoJiSeatPlayerCardsData::newHandData(const TileCounts& counts) const {
  return GuiYangZhuoJiMjHandData(counts);
}

std::optional<PairData> GuiYangZhuoJiSeatPlayerCardsData::getChowGang(const std::optional<CardData>& tile) const {
  return SeatPlayerCardsData::getChowGang(tile);
}

std::optional<PairData> GuiYangZhuoJiSeatPlayerCardsData::getMingGang(const std::optional<CardData>& tile) const {
  return SeatPlayerCardsData::getMingGang(tile);
}

// The answer must agree with shang: a kong whose id is in passGangArr_ gets kFlagZheng because it
// will not be added to gangPairArr_. A kong on a discard has no such case, and any other action
// gives an empty name.
std::string_view GuiYangZhuoJiSeatPlayerCardsData::getGangOptionFlag(const PairData& option) const {
  switch (option.getAction()) {
    case MjPairType::kChowGang: return kFlagDouDian;
    case MjPairType::kMingGang: return isExistInPassGangArr(option.getCardId()) ? kFlagZheng : kFlagDouZhuan;
    case MjPairType::kAnGang: return isExistInPassGangArr(option.getCardId()) ? kFlagZheng : kFlagDouMen;
    default: return {};
  }
}

bool GuiYangZhuoJiSeatPlayerCardsData::isExistInPassGangArr(int id) const {
  return std::any_of(passGangArr_.begin(), passGangArr_.end(), [&](const PairData& p) { return p.getCardId() == id; });
}

// Ready means at least one winning tile. A player who is not ready also loses his chickens through
// isCalculateJi_. The best points are worked out only when isFlow is set; otherwise
// canTingMaxPoint_ keeps its value.
bool GuiYangZhuoJiSeatPlayerCardsData::chaJiaoZui(bool isFlow) {
  const TileMask waits = getEnableWinMask();
  const bool ready = !waits.empty();
  isJiaoZui_ = ready;
  if (!ready) {
    isCalculateJi_ = false;
    if (isFlow) canTingMaxPoint_ = 0;
    return false;
  }
  if (isFlow) {
    TileCounts hand = counts_;
    int n = getHandCount();
    // getWinPoint adds the winning tile itself, so the hand must be one tile short. With 14 tiles,
    // 14 % 3 is 2 and the drawn tile is taken out, leaving 13; after one pung the same step turns
    // 11 into 10. The removal is made on a copy, so counts_ is untouched.
    if (n % 3 == 2 && drawCard_ && hand[static_cast<std::size_t>(drawCard_->getId())] > 0) {
      --hand[static_cast<std::size_t>(drawCard_->getId())];
    }
    const std::vector<PairData> melds = pairs_.value_or(PairList{});
    std::int64_t best = 0;
    waits.forEach([&](int id) {
      GuiYangZhuoJiMjData probe;
      best = std::max<std::int64_t>(best, probe.getWinPoint(id, hand, melds));
    });
    canTingMaxPoint_ = best;
  }
  return true;
}

}  // namespace mj
