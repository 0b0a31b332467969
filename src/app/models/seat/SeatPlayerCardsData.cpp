/*
 * Holds one player's tiles at the table and answers what he may do with them. create reads a saved
 * table into the fields and refuses it as a whole when a field is wrong; initData then derives the
 * sorted hand, its counts and the drawn tile. counts_ mirrors hand_, and the meld and win tests
 * read those counts instead of the list. The waits and the discard analysis are worked out on
 * first use and kept until a change of the hand drops them. toTable writes the record back under
 * the same keys.
 */
#include "app/models/seat/SeatPlayerCardsData.h"

#include <algorithm>
#include <limits>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr int kMaxHandTiles = 14;
constexpr int kMaxMelds = 4;
constexpr int kMaxSeats = 4;
constexpr int kMaxDoubles = 1000;

bool newerEngine() { return aiModeSwitches().kAiMode3 == 1; }

bool debugFlowOpen() {
  if constexpr (kIsRelease) return false;
  return seatServices().debugFlowOpen();
}

}  // namespace

SeatPlayerCardsData::Ptr SeatPlayerCardsData::create(const Value& entry) {
  auto record = std::make_shared<SeatPlayerCardsData>();
  if (!record->construct(entry)) return nullptr;
  return record;
}

bool SeatPlayerCardsData::construct(const Value& entry) {
  SeatTableReader r(entry, "SeatPlayerCardsData");
  readFields(r);
  if (!r.ok()) return false;
  // A new record counts as a hand just dealt, so the drawn tile is not set apart on display until
  // didAction says otherwise.
  isStart_ = true;
  initData();
  return true;
}

// A refused field does not end the reading; construct asks ok() once after all of them. An absent
// list and an empty one are kept apart: outs_ and pairs_ are created only when their key is there.
void SeatPlayerCardsData::readFields(SeatTableReader& r) {
  const Value& t = r.table();
  uid_ = r.integer("uid", 0);
  host_ = r.boolean("host", false);
  ready_ = r.boolean("ready", false);
  ting_ = r.boolean("ting", false);
  draw_ = r.integerIn("draw", 0, 0, kMaxTileId);
  handList_ = r.tileList("handList", true);
  if (handList_ && handList_->size() > static_cast<std::size_t>(kMaxHandTiles))
    r.refuse("handList", "holds more than 14 tiles");
  const Value& outList = t["outList"];
  if (!outList.isAbsent()) {
    outs_.emplace();
    for (const Value& entry : outList.items()) {
      auto out = SeatOutData::fromTable(entry);
      if (!out) {
        r.refuse("outList", "holds an entry that is not a discard");
        break;
      }
      outs_->push_back(*out);
    }
    if (!outList.isList() && !(outList.isMap() && outList.empty())) r.refuse("outList", "is not a list");
  }
  const Value& pairList = t["pairList"];
  if (!pairList.isAbsent()) {
    pairs_.emplace();
    for (const Value& entry : pairList.items()) {
      auto pair = PairData::fromTable(entry);
      if (!pair || !(pair->getAction() >= MjPairType::kChow && pair->getAction() <= MjPairType::kAnGang)) {
        r.refuse("pairList", "holds an entry that is not a declared meld");
        break;
      }
      pairs_->push_back(*pair);
    }
    if (!pairList.isList() && !(pairList.isMap() && pairList.empty())) r.refuse("pairList", "is not a list");
    if (pairs_->size() > static_cast<std::size_t>(kMaxMelds)) r.refuse("pairList", "holds more than four melds");
  }
  // An empty map or a list leaves the action unset; a map with content has to be readable as an
  // action.
  const Value& tmp = t["tmpChangeAction"];
  if (tmp.isMap() && !tmp.empty()) {
    tmpChangeAction_ = SeatActionData::create(tmp);
    if (!tmpChangeAction_) r.refuse("tmpChangeAction", "is not an action");
  } else if (!tmp.isAbsent() && !tmp.isMap() && !tmp.isList()) {
    r.refuse("tmpChangeAction", "is not a table");
  }
  isRobot_ = r.boolean("isRobot", false);
  dealModelId_ = r.optInteger("dealModelId");
  dealCards_ = r.tileList("dealCards", true);
  dealWinCards_ = r.tileList("dealWinCards", true);
  drawWinCards_ = r.tileList("drawWinCards", false);
  // The table recomputes the direction from the seats; any whole number is kept until then.
  direction_ = r.integerIn("direction", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  position_ = r.integerIn("position", 0, 0, kMaxSeats);
  if (!t["lack"].isAbsent()) lack_ = r.integerIn("lack", 0, 0, 3);
  didWinCards_ = r.tileList("didWinCards", false);
  chargeStatus_ = r.integerIn("chargeStatus", ChargeStatus::kInit, ChargeStatus::kInit, ChargeStatus::kWinEnd);
  double_ = r.integerIn("double", 0, 0, kMaxDoubles);
  // An unset limit means doubles without limit (as a negative one does).
  if (t["maxDouble"].isAbsent()) maxDouble_.reset();
  else maxDouble_ = r.integerIn("maxDouble", 0, -kMaxDoubles, kMaxDoubles);
  doneTask_ = r.boolean("doneTask", false);
  aiParams_ = r.table("aiParams");
  isBeWin_ = r.boolean("isBeWin", false);
  znParams_ = r.table("znParams");
}

SeatPlayerCardsData::CardList SeatPlayerCardsData::tilesOf(const std::optional<std::vector<int>>& ids) {
  CardList out;
  if (!ids) return out;
  for (int id : *ids) {
    if (auto c = CardData::create(id)) out.push_back(*c);
  }
  return out;
}

// Needs all fields read. The tiles are sorted by id because addHandCard inserts by binary search
// and the last tile is taken as the highest.
void SeatPlayerCardsData::initData() {
  drawCard_ = CardData::create(draw_);
  CardList hand = tilesOf(handList_);
  std::stable_sort(hand.begin(), hand.end(),
                   [](const CardData& a, const CardData& b) { return a.getId() < b.getId(); });
  if (hand.empty()) setHandCardDataArr(std::nullopt);
  else setHandCardDataArr(std::move(hand));
  // A uid below 1000000 marks a robot even when the table does not say so; kSelfRobotId alone is
  // exempt from the rule.
  if (!isRobot_ && uid_ != kSelfRobotId) isRobot_ = uid_ < 1000000;
  // A full hand of 14 owes a discard, so when no drawn tile was saved the last one takes that
  // role. A player bound to his drawn tile is left without one, since the choice would decide
  // which tile he has to play.
  if (getHandCount() == kMaxHandTiles && !drawCard_ && !getOnlyEnableDiscardDrawCard()) drawCard_ = hand_->back();
}

// Rebuilds counts_ from zero together with the hand. hand_ must not be replaced without this, as
// the meld and win tests look at the counts.
void SeatPlayerCardsData::setHandCardDataArr(std::optional<CardList> hand) {
  hand_ = std::move(hand);
  counts_ = {};
  if (hand_) {
    for (const CardData& c : *hand_) ++counts_[static_cast<std::size_t>(c.getId())];
  }
  dropAnalysis();
}

// The shown pond is a filtered copy of outs_, so it is dropped here and rebuilt by the next
// getShowOutDataArr.
void SeatPlayerCardsData::setOutDataArr(std::optional<OutList> outs) {
  outs_ = std::move(outs);
  showOut_.reset();
}

void SeatPlayerCardsData::setPairDataArr(std::optional<PairList> pairs) { pairs_ = std::move(pairs); }

// For the logged-in user the list is brought up to date with the installed equipment on every
// call; for other players equip_ is returned as it stands. A login uid of 0 matches nobody.
const std::optional<std::vector<std::shared_ptr<ModelBase>>>& SeatPlayerCardsData::getEquipDataArr() {
  const std::int64_t own = UserData::services().loggedInUid();
  if (own != 0 && uid_ == own) {
    if (!equip_) equip_.emplace();
    keepSameEquipList(*equip_, seatServices().installedEquipment().value_or(std::vector<std::shared_ptr<ModelBase>>{}));
  }
  return equip_;
}

// ---- options ---------------------------------------------------------------------------------

bool SeatPlayerCardsData::getNeedSendPass() const {
  return !enableDiscard_ && (enableChow_ || enablePeng_ || enableGang_ || enableTing_ || enableDouble_ || enableWin_);
}

bool SeatPlayerCardsData::getOnlyEnableDiscardDrawCard() const {
  return ting_ || (isDidWin() && !getEnableChangeWin());
}

// A false answer also closes the chow, pung and concealed kong queries below, for a hosted player
// under the older engine as well as for a fixed hand.
bool SeatPlayerCardsData::getEnableControlHandCard() const {
  if (host_ && !newerEngine()) return false;
  return !getOnlyEnableDiscardDrawCard();
}

bool SeatPlayerCardsData::getEnableClickDiscard() const {
  return !host_ && enableDiscard_ && getEnableControlHandCard();
}

// The discard happens by itself only when nothing else is open: a fixed hand that draws a winning
// tile or a fourth one waits for the player's choice.
bool SeatPlayerCardsData::getNeedAutoDiscard() const {
  return enableDiscard_ && !getEnableControlHandCard() && !enableChow_ && !enablePeng_ && !enableGang_ &&
         !enableTing_ && !enableDouble_ && !enableWin_;
}

// One code stands for a whole kind: kAnGang for any kong and kDrawWin for any win. kPass comes
// last and only behind a real choice; draws and discards are not listed.
std::vector<MjAction> SeatPlayerCardsData::getEnableActionArr() const {
  std::vector<MjAction> out;
  // willActionNumber_ above zero means a request is waiting for its answer, so nothing new is
  // offered.
  if (chargeStatus_ != ChargeStatus::kInit || host_ || willActionNumber_.value_or(0) > 0 || tmpChangeAction_)
    return out;
  if (enableChow_) out.push_back(MjAction::kChow);
  if (enablePeng_) out.push_back(MjAction::kPeng);
  if (enableGang_) out.push_back(MjAction::kAnGang);
  if (enableTing_) out.push_back(MjAction::kTing);
  if (enableDouble_) out.push_back(MjAction::kDouble);
  if (enableWin_) out.push_back(MjAction::kDrawWin);
  if (!out.empty()) out.push_back(MjAction::kPass);
  return out;
}

// ---- tile lists ------------------------------------------------------------------------------

SeatPlayerCardsData::CardList SeatPlayerCardsData::getUIHandCardDataArr() const {
  CardList out = hand_.value_or(CardList{});
  // The drawn tile goes to the end by rotating one copy there: 1 3 3 7 with 3 drawn is shown as 1
  // 3 7 3. The rest keeps its order.
  if (drawCard_ && !isStart_) {
    auto it = std::find_if(out.begin(), out.end(), [&](const CardData& c) { return c.getId() == drawCard_->getId(); });
    if (it != out.end()) std::rotate(it, it + 1, out.end());
  }
  return out;
}

bool SeatPlayerCardsData::isNeedShowOutData(const SeatOutData& out) const {
  return !out.isHasStatus(MjDiscardStatus::kBeChow) && !out.isHasStatus(MjDiscardStatus::kBePeng) &&
         !out.isHasStatus(MjDiscardStatus::kBeGang);
}

const SeatPlayerCardsData::OutList& SeatPlayerCardsData::getShowOutDataArr() {
  if (!showOut_) {
    showOut_.emplace();
    if (outs_) {
      for (const SeatOutData& out : *outs_) {
        if (isNeedShowOutData(out)) showOut_->push_back(out);
      }
    }
  }
  return *showOut_;
}

// The value is 21 until more than three tiles are won, then 24 less their number: five won give
// 19. Once shown and won tiles together pass 24, or the shown ones pass 21, the value worked out
// by the call before (or by this one, if it is the first) is latched for later calls.
int SeatPlayerCardsData::getDiscardBreakpoint() {
  if (breakpointLatched_) return *breakpointLatched_;
  const int shown = static_cast<int>(getShowOutDataArr().size());
  const int won = didWinCardDataArr_ ? static_cast<int>(didWinCardDataArr_->size()) : 0;
  const int value = std::min(24 - won, 21);
  if (shown + won > 24 || shown > 21) breakpointLatched_ = breakpointPrevious_.value_or(value);
  breakpointPrevious_ = value;
  return value;
}

std::optional<SeatOutData> SeatPlayerCardsData::getLastOutCardData() const {
  if (!outs_ || outs_->empty()) return std::nullopt;
  return outs_->back();
}

// Adds to the caller's counts without clearing them, so several players can be summed into one
// table. A discard claimed by another player is still in outs_ and counts here.
void SeatPlayerCardsData::addAllCardCounts(TileCounts& counts) const {
  for (int id = 1; id <= kMaxTileId; ++id)
    counts[static_cast<std::size_t>(id)] += counts_[static_cast<std::size_t>(id)];
  if (outs_) {
    for (const SeatOutData& out : *outs_) {
      if (tile::isValid(out.getCard())) ++counts[static_cast<std::size_t>(out.getCard())];
    }
  }
  if (pairs_) {
    for (const PairData& pair : *pairs_) {
      const PairTiles self = pair.getAllSelfCardData();
      for (auto id : self.view()) ++counts[id];
    }
  }
  if (drawWinCards_) {
    for (int id : *drawWinCards_) ++counts[static_cast<std::size_t>(id)];
  }
}

SeatPlayerCardsData::CardList SeatPlayerCardsData::getAllShowCardData() const {
  CardList out;
  if (outs_) {
    for (const SeatOutData& o : *outs_) {
      if (auto c = o.getCardData()) out.push_back(*c);
    }
  }
  if (pairs_) {
    for (const PairData& pair : *pairs_) {
      const PairTiles self = pair.getAllSelfCardData();
      for (auto id : self.view()) out.push_back(*CardData::create(id));
    }
  }
  for (const CardData& c : tilesOf(drawWinCards_)) out.push_back(c);
  return out;
}

SeatPlayerCardsData::CardList SeatPlayerCardsData::getAllCardData() const {
  CardList out = hand_.value_or(CardList{});
  for (const CardData& c : getAllShowCardData()) out.push_back(c);
  return out;
}

// The direction counts seats in playing order from the viewer: 0 himself, 1 the next player, 2 the
// one opposite, 3 the previous one. Other values have no name.
std::optional<std::string> SeatPlayerCardsData::getFromName() const {
  switch (direction_) {
    case 0: return "您";
    case 1: return "下家";
    case 2: return "对家";
    case 3: return "上家";
    default: return std::nullopt;
  }
}

// ---- meld options ----------------------------------------------------------------------------

std::optional<SeatPlayerCardsData::PairList> SeatPlayerCardsData::getChowArr(
    const std::optional<CardData>& tile) const {
  if (!getEnableControlHandCard() || !tile) return std::nullopt;
  PairList out;
  const int t = tile->getId();
  if (!tile::isOrdinal(t)) return out;
  // The ordinal test comes first so that an id past the ends, such as t - 2 for t = 1, does not
  // reach counts_.
  auto holds = [&](int id) { return tile::isOrdinal(id) && counts_[static_cast<std::size_t>(id)] > 0; };
  // createChow takes the middle tile and the claimed one. Claiming 5 with 3, 4 and 6 in hand gives
  // 3-4-5 as createChow(4, 5) and 4-5-6 as createChow(5, 5); the third form fails for want of a 7.
  if (holds(t - 2) && holds(t - 1)) {
    if (auto p = PairData::createChow(t - 1, t)) out.push_back(*p);
  }
  if (holds(t - 1) && holds(t + 1)) {
    if (auto p = PairData::createChow(t, t)) out.push_back(*p);
  }
  if (holds(t + 1) && holds(t + 2)) {
    if (auto p = PairData::createChow(t + 1, t)) out.push_back(*p);
  }
  return out;
}

std::optional<PairData> SeatPlayerCardsData::getPeng(const std::optional<CardData>& tile) const {
  if (!getEnableControlHandCard() || !tile) return std::nullopt;
  if (getCardCountWithId(tile->getId()) >= 2) return PairData::createPeng(tile->getId());
  return std::nullopt;
}

std::optional<PairData> SeatPlayerCardsData::getChowGang(const std::optional<CardData>& tile) const {
  if (!getEnableControlHandCard() || !tile) return std::nullopt;
  if (getCardCountWithId(tile->getId()) >= 3) return PairData::createChowGang(tile->getId());
  return std::nullopt;
}

// Looks only for the pung; whether the player holds the fourth tile is not tested here, unlike in
// getMingGangArr.
std::optional<PairData> SeatPlayerCardsData::getMingGang(const std::optional<CardData>& tile) const {
  if (!tile || !pairs_) return std::nullopt;
  for (const PairData& p : *pairs_) {
    if (p.getAction() == MjPairType::kPeng && p.getCardId() == tile->getId())
      return PairData::createMingGang(tile->getId());
  }
  return std::nullopt;
}

std::optional<SeatPlayerCardsData::PairList> SeatPlayerCardsData::getMingGangArr() const {
  if (!drawCard_) return std::nullopt;
  PairList out;
  if (!pairs_) return out;
  const bool control = getEnableControlHandCard();
  for (const PairData& p : *pairs_) {
    if (p.getAction() != MjPairType::kPeng) continue;
    const int id = p.getCardId();
    // A player with a fixed hand may add just the tile he drew: beside a pung of 7 he may add a 7
    // drawn this turn, but not one he held before.
    if (isHasHandCardWithId(id) && (control || id == drawCard_->getId())) out.push_back(*PairData::createMingGang(id));
  }
  return out;
}

std::optional<SeatPlayerCardsData::PairList> SeatPlayerCardsData::getAnGangArr() const {
  if (!getEnableControlHandCard()) return std::nullopt;
  PairList out;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (counts_[static_cast<std::size_t>(id)] == 4) out.push_back(*PairData::createAnGang(id));
  }
  return out;
}

std::optional<SeatPlayerCardsData::PairList> SeatPlayerCardsData::getGangArr(
    const std::optional<CardData>& tile) const {
  // drawCard_ tells the player's own turn from a claim, as playOut unsets it with each discard. On
  // his own turn tile is ignored and concealed and added kongs are listed; otherwise only a kong
  // on the discarded tile is possible.
  if (drawCard_) {
    PairList out = getAnGangArr().value_or(PairList{});
    for (const PairData& p : getMingGangArr().value_or(PairList{})) out.push_back(p);
    return out;
  }
  if (auto gang = getChowGang(tile)) return PairList{*gang};
  return std::nullopt;
}

// ---- ready and win tests ---------------------------------------------------------------------

MjHandDataEx SeatPlayerCardsData::newHandData(const TileCounts& counts) const { return GuoBiaoMjHandData(counts); }

// Maps each discard that leaves the hand ready to the tiles it then waits for. Only hands owing a
// discard (14, 11, 8, 5 or 2 tiles) are analysed. For others the empty result is kept too, so code
// that changes the hand has to unset tingDict_.
const MjTingDict& SeatPlayerCardsData::getTingDict() {
  if (!tingDict_) {
    tingDict_.emplace();
    if (getHandCount() > 0 && getHandCount() % 3 == 2) *tingDict_ = newHandData(counts_).getTingDictEx();
  }
  return *tingDict_;
}

SeatPlayerCardsData::CardList SeatPlayerCardsData::getEnableTingCardDataArr() {
  CardList out;
  for (const auto& entry : getTingDict().view()) out.push_back(*CardData::create(entry.discard));
  return out;
}

// The tiles that complete the hand, judged without the drawn one: 14 tiles are cut to 13, 13 % 3
// is 1, and those are analysed on a copy of the counts. A hand still at 3n + 2 leaves the mask
// empty. Because the drawn tile is left out, the result outlives a draw.
TileMask SeatPlayerCardsData::getEnableWinMask() {
  if (!waits_) {
    waits_.emplace();
    if (getHandCount() > 0) {
      TileCounts c = counts_;
      int n = getHandCount();
      if (n % 3 == 2 && drawCard_ && c[static_cast<std::size_t>(drawCard_->getId())] > 0) {
        --c[static_cast<std::size_t>(drawCard_->getId())];
        --n;
      }
      if (n % 3 == 1) *waits_ = newHandData(c).getEnableWinMask();
    }
  }
  return *waits_;
}

bool SeatPlayerCardsData::getIsWaitWinForDiscard(const std::optional<CardData>& tile) {
  if (!tile) return false;
  const TileMask* waits = getTingDict().find(tile->getId());
  return waits && !waits->empty();
}

// A given tile is tested as it is; without one the drawn tile is used. The unnamed action code has
// no influence on the answer, and an open debug flow turns every win off.
bool SeatPlayerCardsData::getCanWin(const std::optional<CardData>& tile, MjAction) {
  if (debugFlowOpen()) return false;
  const std::optional<CardData>& t = tile ? tile : drawCard_;
  if (!t) {
    printInfo("Warning: SeatPlayerCardsData:getCanWin cardData == nil");
    return false;
  }
  return getEnableWinMask().test(t->getId());
}

// Tells whether this player could still outbid a claim made on a tile. With no claim yet, being
// next in turn, a pung, a kong or a win all count. Against a draw or chow only a pung, kong or win
// does, and against a pung, kong or win only a win.
bool SeatPlayerCardsData::isEnableShang(std::int64_t actorUid, MjAction lastCode, const std::optional<CardData>& tile,
                                        std::optional<MjAction> claim) {
  if (!getIsPlaying()) return false;
  auto winTest = [&] { return getCanWin(tile, claim ? lastCode : MjAction::kDiscard); };
  if (!claim) return isLeftUid(actorUid) || getPeng(tile) || getChowGang(tile) || winTest();
  switch (*claim) {
    case MjAction::kDraw:
    case MjAction::kGangDraw:
    case MjAction::kChow: return getPeng(tile) || getChowGang(tile) || winTest();
    case MjAction::kPeng:
    case MjAction::kChowGang:
    case MjAction::kChowWin:
    case MjAction::kQiangGangWin:
    case MjAction::kDiscardGangWin: return winTest();
    default: return false;
  }
}

// Adds the kInit test that getCanWin does not make, so a player who has given up is not offered a
// win.
bool SeatPlayerCardsData::isEnableWin(std::int64_t, const std::optional<CardData>& tile, MjAction code) {
  if (debugFlowOpen()) return false;
  if (chargeStatus_ != ChargeStatus::kInit) return false;
  return getCanWin(tile, code);
}

// ---- other queries ---------------------------------------------------------------------------

bool SeatPlayerCardsData::isInNextUids(const std::vector<std::int64_t>& uids) const {
  return std::find(uids.begin(), uids.end(), uid_) != uids.end();
}

bool SeatPlayerCardsData::isLeftUid(std::optional<std::int64_t> uid) const {
  return uid && *uid != uid_ && leftUid_ && *leftUid_ == *uid;
}

bool SeatPlayerCardsData::firstOutCardIsTing() const {
  return outs_ && !outs_->empty() && outs_->front().isHasStatus(MjDiscardStatus::kTing);
}

// Asks outs_ and not the shown pond, from which a claimed first discard has already gone.
bool SeatPlayerCardsData::firstOutCardIsBeenShang() const {
  if (!outs_ || outs_->empty()) return false;
  const SeatOutData& first = outs_->front();
  return first.isHasStatus(MjDiscardStatus::kBeChow) || first.isHasStatus(MjDiscardStatus::kBePeng) ||
         first.isHasStatus(MjDiscardStatus::kBeGang);
}

std::optional<int> SeatPlayerCardsData::getBestLackCardType(const SeatData&) const { return std::nullopt; }

// ---- forms -----------------------------------------------------------------------------------

Value SeatPlayerCardsData::toTable() const {
  // Writes keys that readFields reads back. Optional values are left out when unset, so an unset
  // pond and an empty one stay apart; direction and position are not written and come back as 0.
  Value t = Value::map({{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}});
  if (drawCard_) t.set("draw", drawCard_->getId());
  if (hand_) {
    Value list = Value::list();
    for (const CardData& c : *hand_) list.push(c.getId());
    t.set("handList", std::move(list));
  }
  if (outs_) {
    Value list = Value::list();
    for (const SeatOutData& o : *outs_) list.push(o.toTable());
    t.set("outList", std::move(list));
  }
  if (pairs_) {
    Value list = Value::list();
    for (const PairData& p : *pairs_) list.push(p.toTable());
    t.set("pairList", std::move(list));
  }
  if (tmpChangeAction_) t.set("tmpChangeAction", tmpChangeAction_->toTable());
  t.set("isRobot", isRobot_);
  if (dealModelId_) t.set("dealModelId", *dealModelId_);
  if (dealCards_) t.set("dealCards", intListValue(*dealCards_));
  if (dealWinCards_) t.set("dealWinCards", intListValue(*dealWinCards_));
  if (drawWinCards_) t.set("drawWinCards", intListValue(*drawWinCards_));
  if (lack_) t.set("lack", *lack_);
  if (didWinCardDataArr_) {
    Value list = Value::list();
    for (const CardData& c : *didWinCardDataArr_) list.push(c.getId());
    t.set("didWinCards", std::move(list));
  } else if (didWinCards_) {
    t.set("didWinCards", intListValue(*didWinCards_));
  }
  t.set("chargeStatus", chargeStatus_);
  t.set("double", double_);
  t.set("doneTask", doneTask_);
  if (maxDouble_) t.set("maxDouble", *maxDouble_);
  if (!aiParams_.isAbsent()) t.set("aiParams", aiParams_);
  if (!znParams_.isAbsent()) t.set("znParams", znParams_);
  return t;
}

// Same layout as the main fields of toTable, but with tile names for ids and with empty lists in
// place of unset ones.
std::string SeatPlayerCardsData::tostring() const {
  Value t = Value::map({{"uid", uid_}, {"host", host_}, {"ready", ready_}, {"ting", ting_}});
  t.set("draw", drawCard_ ? Value(drawCard_->getName()) : Value(0));
  Value hand = Value::list();
  for (const CardData& c : hand_.value_or(CardList{})) hand.push(c.getName());
  t.set("handList", std::move(hand));
  Value outs = Value::list();
  for (const SeatOutData& o : outs_.value_or(OutList{})) {
    if (auto c = o.getCardData()) outs.push(c->getName());
  }
  t.set("outList", std::move(outs));
  Value pairs = Value::list();
  for (const PairData& p : pairs_.value_or(PairList{})) pairs.push(p.tostring());
  t.set("pairList", std::move(pairs));
  return t.toJson();
}

}  // namespace mj
