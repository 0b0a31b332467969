/*
 * Joins one seat's hand, discard area, melds and throwing hand into a group, passing calls down to
 * the parts and the hand's reports up to its target. Equipment goes from the seat's data through
 * applyEquipment to the throwing hand and to the hand in the discard area, so both wear the same
 * skin. A throw runs these two hands together, and its end callbacks fill the slot and put the
 * hands back to rest. The throwing_ flag keeps equipment refreshes through updateHandAdorns out
 * while it is set.
 */
#include "app/views/seat/PlayerCardsNodeBase.h"

#include "app/configs/EquipPartIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/views/seat/SeatGroupReports.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/base/Log.h"

namespace mj {

PlayerCardsNodeBase::PlayerCardsNodeBase(int direction) : direction_(direction) {}

bool PlayerCardsNodeBase::equipmentApplies() {
  auto seat = tileViewServices().currentSeat();
  if (!seat) return false;
  // The single flag is optional: only a set and true value rules equipment out, an unset one does
  // not.
  const auto single = seat->getIsSingle();
  if (single && *single) return false;
  return seat->getStatus() == kSeatPlaying || seat->getStatus() == kSeatLack;
}

void PlayerCardsNodeBase::applyEquipment(const std::vector<std::shared_ptr<ModelBase>>& equip) {
  std::optional<std::int64_t> handId;
  std::vector<std::int64_t> adorns;
  for (const auto& entry : equip) {
    auto item = std::dynamic_pointer_cast<EquipData>(entry);
    // Entries that are not EquipData, or have no item data, are skipped.
    if (!item || !item->getItemData()) continue;
    const std::int64_t id = item->getItemData()->id;
    const auto part = item->getPartId();
    // If several entries are hand parts, the last one wins, while ring and tattoo parts
    // (kJiezhiPartId, kWenshenPartId) are all collected.
    if (part == kHandPartId) handId = id;
    else if (part == kJiezhiPartId || part == kWenshenPartId) adorns.push_back(id);
  }
  if (!handNode_) return;
  if (handId) {
    eng::logInfo("PlayerCardsNodeBase: hand skin %lld", static_cast<long long>(*handId));
    handNode_->setHandData(*handId, adorns);
    if (outCardsNode_) outCardsNode_->setHandNodeCardData(*handId, adorns);
  } else {
    // With no hand part in the list, hand id 1 is used.
    handNode_->setHandData(1, adorns);
    if (outCardsNode_) outCardsNode_->setHandNodeCardData(1, {});
  }
}

void PlayerCardsNodeBase::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // Returns before the list is remembered, so a list that arrives while equipment does not apply
  // is still applied by a later call with the same list.
  if (!data || !equipmentApplies()) return;
  const auto& equip = data->getEquipDataArr();
  std::vector<std::shared_ptr<ModelBase>> list = equip ? *equip : std::vector<std::shared_ptr<ModelBase>>{};
  // The comparison is by pointer, not by record content. hasEquip_ lets a first empty list
  // through: it would equal the initially empty equipDataArr_, and the default hand would never be
  // set.
  if (hasEquip_ && list == equipDataArr_) return;
  hasEquip_ = true;
  equipDataArr_ = std::move(list);
  applyEquipment(equipDataArr_);
}

void PlayerCardsNodeBase::showOutFlag(const CardData& tile) {
  if (outCardsNode_) outCardsNode_->showOutFlag(tile);
}

void PlayerCardsNodeBase::hideOutFlag() {
  if (outCardsNode_) outCardsNode_->hideOutFlag();
}

void PlayerCardsNodeBase::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  if (handCardsNode_) handCardsNode_->setCardBackground(skin);
  if (outCardsNode_) outCardsNode_->setCardBackground(skin);
  if (pairListNode_) pairListNode_->setCardBackground(skin);
}

// Forgets the player and empties the tile parts, each of which may be absent.
void PlayerCardsNodeBase::clear() {
  uid_ = 0;
  data_.reset();
  isSelfTinged_ = false;
  isSurrendered_ = false;
  if (handCardsNode_) handCardsNode_->clear();
  if (outCardsNode_) outCardsNode_->clear();
  if (pairListNode_) pairListNode_->clear();
}

void PlayerCardsNodeBase::setHandCardsNormalState() {
  if (handCardsNode_) handCardsNode_->setMask(false);
}

void PlayerCardsNodeBase::setHandCardFallState() {
  if (handCardsNode_) handCardsNode_->setFallState();
}

void PlayerCardsNodeBase::playDealAction(const std::vector<CardData>& tiles, int order) {
  if (handCardsNode_) handCardsNode_->playDealAction(tiles, order);
}

void PlayerCardsNodeBase::setSelfInSeat(bool v) {
  // Kept in the group as well, so the value is stored even when there is no hand node to take it.
  selfInSeat_ = v;
  if (handCardsNode_) handCardsNode_->setSelfInSeat(v);
}

void PlayerCardsNodeBase::setIsPause(bool v) {
  isPause_ = v;
  if (handCardsNode_) handCardsNode_->setIsPause(v);
}

// The report goes up only if the group's target implements the matching interface; otherwise it
// ends here.
void PlayerCardsNodeBase::handCardsNodeDidFinishedDealAction(HandCardsNodeBase&) {
  auto target = getTarget();
  if (auto* report = mj::targetAs<PlayerCardsNodeDidFinishedDealAction>(target)) {
    report->playerCardsNodeDidFinishedDealAction(*this);
  }
}

void PlayerCardsNodeBase::handCardsNodeDidFinishedDrawCardAction(HandCardsNodeBase& hand, CardNode& drawn) {
  auto target = getTarget();
  if (auto* report = mj::targetAs<PlayerCardsNodeDidFinishedDrawCardAction>(target)) {
    report->playerCardsNodeDidFinishedDrawCardAction(*this, hand, drawn);
  }
}

namespace {

// Where a node's lower left corner stands in its parent's space.
eng::Vec2 lowerLeftOf(const eng::Node& node) {
  // The anchor is a fraction of the unscaled size, so the offset is scaled too. At x 100, with
  // anchor 0.5, width 80 and scale 0.5, the left edge is 100 - 20 = 80.
  const auto& size = node.getContentSize();
  const auto& anchor = node.getAnchorPoint();
  return {node.getPositionX() - anchor.x * size.width * node.getScaleX(),
          node.getPositionY() - anchor.y * size.height * node.getScaleY()};
}

}  // namespace

// Applies the equipment of data_ afresh, without resetData's check for an unchanged list. A
// missing list counts as empty and gives the default hand.
void PlayerCardsNodeBase::updateHandAdorns() {
  if (throwing_) return;
  eng::logInfo("****** %s:updateHandAdorns ******", getDescription());
  if (!data_ || !equipmentApplies()) return;
  const auto& equip = data_->getEquipDataArr();
  applyEquipment(equip ? *equip : std::vector<std::shared_ptr<ModelBase>>{});
}

// Needs outCardsNode_ and pairListNode_ to be set. Missing win or meld lists are passed on as
// empty ones, which clears what was shown before.
void PlayerCardsNodeBase::resetDiscardsAndMelds(SeatPlayerCardsData& data) {
  std::vector<CardData> discards;
  for (const auto& out : data.getShowOutDataArr()) {
    // Out records whose card gives no tile are left out.
    if (auto tile = CardData::create(out.getCard())) discards.push_back(*tile);
  }
  const auto& wins = data.getDidWinCardDataArr();
  outCardsNode_->resetData(discards, wins ? *wins : std::vector<CardData>{}, data.getDiscardBreakpoint(),
                           data.getIsBeWin());
  const auto& pairs = data.getPairDataArr();
  pairListNode_->setPairCardDataArr(pairs ? *pairs : std::vector<PairData>{});
}

int PlayerCardsNodeBase::drawHandMode(const OutCardsNodeBase& area) {
  // The coin is flipped only for an area with both hand modes enabled; any other area gets
  // kHandMode1.
  return area.getEnableBothHandMode() ? (tileViewServices().coinFlip() ? kHandMode2 : kHandMode1) : kHandMode1;
}

// Needs handNode_ to be set. `rest` is in the group's space, and both hands return there in
// nextMode, hidden.
void PlayerCardsNodeBase::playThrow(OutCardsNodeBase& area, const std::shared_ptr<CardNode>& slot,
                                    const CardData& thrown, int nextMode, eng::Vec2 rest, std::function<void()> done) {
  // The hand's end point meets the slot's centre; both in the group's space, the carried tile's
  // place in the area's own.
  const eng::Vec2 o = lowerLeftOf(area);
  const float areaScale = area.getScaleX();
  const eng::Vec2 corner = lowerLeftOf(*slot);
  const eng::Vec2 s{o.x + corner.x * areaScale, o.y + corner.y * areaScale};
  const auto& size = slot->getContentSize();
  const eng::Vec2 t{s.x + size.width / 2 * slot->getScaleX(), s.y + size.height / 2 * slot->getScaleY()};
  const eng::Vec2 e = handNode_->getEndPos();
  // Places the hand so that its end point falls on the target. With an area scale of 1, area
  // corner 100, slot corner 40, slot width 60 and slot scale 0.5, t.x is 100 + 40 + 15 = 155; an
  // end point at 200 gives p.x = -45.
  const eng::Vec2 p{t.x - e.x, t.y - e.y};

  // The callback outlives this call, so it holds the group and the slot weakly and checks each
  // before use.
  std::weak_ptr<PlayerCardsNodeBase> weak = weakSelfAs<PlayerCardsNodeBase>();
  std::weak_ptr<CardNode> weakSlot = slot;
  if (auto carried = area.getHandNodeCardAnim()) {
    carried->setWillOutCardNode(*slot, thrown);
    carried->setPosition((p.x - o.x) * areaScale, (p.y - o.y) * areaScale);
    carried->setEndIdxCallBack([weak, weakSlot, thrown, done, nextMode, o, rest, areaScale](HandNodeBase& node) {
      // The carried tile is taken off before the slot shows the same tile.
      node.removeCard();
      auto self = weak.lock();
      auto target = weakSlot.lock();
      if (target) target->setCardData(thrown);
      if (self) {
        if (target) self->thrownTileLanded(target);
        // Cleared before done runs, so that an updateHandAdorns call made from done is not turned
        // away.
        self->throwing_ = false;
      }
      // Runs even when the group or the slot is gone, so the caller always hears that the carried
      // hand has finished.
      if (done) done();
      node.setMode(nextMode);
      node.setPosition((rest.x - o.x) * areaScale, (rest.y - o.y) * areaScale);
      node.setVisible(false);
    });
    carried->playAnim();
  } else {
    // With no carried hand there is no landing to wait for: done runs at once, before handNode_
    // starts to play.
    throwing_ = false;
    if (done) done();
  }
  handNode_->setPosition(p);
  // Captures only values and works on the node it is given, so it does not depend on the group
  // still existing.
  handNode_->setEndIdxCallBack([nextMode, rest](HandNodeBase& node) {
    node.setMode(nextMode);
    node.setPosition(rest);
    node.setVisible(false);
  });
  handNode_->playAnim();
}

}  // namespace mj
