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
  const auto single = seat->getIsSingle();
  if (single && *single) return false;
  return seat->getStatus() == kSeatPlaying || seat->getStatus() == kSeatLack;
}

void PlayerCardsNodeBase::applyEquipment(const std::vector<std::shared_ptr<ModelBase>>& equip) {
  std::optional<std::int64_t> handId;
  std::vector<std::int64_t> adorns;
  for (const auto& entry : equip) {
    auto item = std::dynamic_pointer_cast<EquipData>(entry);
    if (!item || !item->getItemData()) continue;
    const std::int64_t id = item->getItemData()->id;
    const auto part = item->getPartId();
    if (part == kHandPartId) handId = id;
    else if (part == kJiezhiPartId || part == kWenshenPartId) adorns.push_back(id);
  }
  if (!handNode_) return;
  if (handId) {
    eng::logInfo("PlayerCardsNodeBase: hand skin %lld", static_cast<long long>(*handId));
    handNode_->setHandData(*handId, adorns);
    if (outCardsNode_) outCardsNode_->setHandNodeCardData(*handId, adorns);
  } else {
    handNode_->setHandData(1, adorns);
    if (outCardsNode_) outCardsNode_->setHandNodeCardData(1, {});
  }
}

void PlayerCardsNodeBase::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  if (!data || !equipmentApplies()) return;
  const auto& equip = data->getEquipDataArr();
  std::vector<std::shared_ptr<ModelBase>> list = equip ? *equip : std::vector<std::shared_ptr<ModelBase>>{};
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
  selfInSeat_ = v;
  if (handCardsNode_) handCardsNode_->setSelfInSeat(v);
}

void PlayerCardsNodeBase::setIsPause(bool v) {
  isPause_ = v;
  if (handCardsNode_) handCardsNode_->setIsPause(v);
}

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

}  // namespace mj
