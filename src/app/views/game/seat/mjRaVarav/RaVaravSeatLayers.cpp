/*
 * Turns seat resets and payment messages into calls on the lack picker and the overlay. Payments
 * pass through batch_: handleRealTimeSettle fills it and starts one timer, afterBatchWait drops,
 * delays or releases it, and handOverBatch empties it into the overlay. The picker keeps no state
 * here and is decided afresh from the seat data on a reset. The three table classes at the end
 * supply the game type and the overlay class.
 */
#include "app/views/game/seat/mjRaVarav/RaVaravSeatLayers.h"

#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSettleSteps.h"
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"
#include "engine/actions/Actions.h"

namespace mj {

// ---- the lack picker

void RaVaravSeatLayerBase::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  GameSeatLayerBase::resetSeatData(seat, isDeal);
  if (!seat) {
    hideLackingLayer();
    return;
  }
  if (isDeal) return;
  auto own = ownCards(seat);
  if (!getIsPause() && seat->getStatus() == kSeatLack && own) {
    // An unset lack counts as 0, so a missing choice and a value of 0 or below both open the
    // picker, while a suit of 1 or more closes it.
    if (own->getLack().value_or(0) <= 0) {
      SeatLackPickerParams params;
      params.bestLack = own->getBestLackCardType(*seat);
      showLackingLayer(params);
    } else {
      hideLackingLayer();
    }
    return;
  }
  hideLackingLayer();
}

void RaVaravSeatLayerBase::handleOnLack(std::int64_t, int) {
  auto seat = getSeatData();
  // The arguments are ignored: whoever chose, countdown and hint are refreshed only if the seat
  // already has the playing status, so a choice that leaves others still choosing changes nothing
  // here.
  if (!seat || seat->getStatus() != kSeatPlaying) return;
  resetActionTick(seat, seat->getLastActionData());
  resetRecommendDiscard(seat);
}

std::shared_ptr<AlertLayerBase> RaVaravSeatLayerBase::newSettleLayer(const Value& params) {
  return showVariantSettleLayer(*this, params);
}

std::shared_ptr<RaVaravSeatManagerPlayerLayer> RaVaravSeatLayerBase::getRaVaravManagerLayer() const {
  return std::dynamic_pointer_cast<RaVaravSeatManagerPlayerLayer>(getManagerPlayerLayer());
}

// ---- the real-time payments

bool RaVaravSeatLayerBase::hasWinOrGang(const std::vector<RaVaravRealTimeSettleData::Ptr>& records) {
  return raVaravBatchHasWinOrGang(records);
}

void RaVaravSeatLayerBase::handleRealTimeSettle(const Value& record) {
  auto payment = RaVaravRealTimeSettleData::create(record);
  if (!payment) return;
  print_app(std::string(kRealTimeSettleLogPrefix) + payment->toTable().toJson());
  batch_.push_back(std::move(payment));
  // Only the record that brings the size to 1 starts a timer; later ones ride along until the
  // handover. With a win at 0 s and more records at 0.05 s and 0.6 s, all three go out together at
  // about 1.1 s.
  if (batch_.size() != 1) return;
  std::weak_ptr<RaVaravSeatLayerBase> weak = weakSelfAs<RaVaravSeatLayerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kBatchSeconds), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->afterBatchWait();
                                   })}));
}

void RaVaravSeatLayerBase::afterBatchWait() {
  // The batch must be emptied even when there is no overlay to show it: with a leftover record the
  // size would not be 1 again, and no later payment would start a timer.
  if (!getRaVaravManagerLayer()) {
    batch_.clear();
    return;
  }
  if (!hasWinOrGang(batch_)) {
    handOverBatch();
    return;
  }
  std::weak_ptr<RaVaravSeatLayerBase> weak = weakSelfAs<RaVaravSeatLayerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kWordSeconds), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->handOverBatch();
                                   })}));
}

void RaVaravSeatLayerBase::handOverBatch() {
  std::vector<RaVaravRealTimeSettleData::Ptr> taken;
  // Swapping first leaves batch_ empty before the overlay runs, so the next record starts a batch
  // of its own.
  taken.swap(batch_);
  if (auto overlay = getRaVaravManagerLayer()) overlay->showRealTimeSettleArr(taken);
}

// ---- the three tables

std::optional<int> XueLiuChengHeSeatLayer::getGameType() const { return kRaVaravXueLiuGame; }
std::shared_ptr<SeatManagerPlayerLayer> XueLiuChengHeSeatLayer::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return makeView<XLCHSeatManagerPlayerLayer>(params);
}

std::optional<int> FengKuangXueZhanSeatLayer::getGameType() const { return kRaVaravFengKuangGame; }
std::shared_ptr<SeatManagerPlayerLayer> FengKuangXueZhanSeatLayer::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return makeView<FKXZSeatManagerPlayerLayer>(params);
}

std::optional<int> XueZhanDaoDiSeatLayer::getGameType() const { return kRaVaravXueZhanGame; }
std::shared_ptr<SeatManagerPlayerLayer> XueZhanDaoDiSeatLayer::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return makeView<XZDDSeatManagerPlayerLayer>(params);
}

void XueZhanDaoDiSeatLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  RaVaravSeatLayerBase::resetSeatData(seat, isDeal);
  // Resets outside the deal leave the fire alone, since the hand it belongs to may still be
  // running.
  if (!seat || !isDeal) return;
  // A new hand starts without the fire, even when the last hand's end was missed.
  if (auto overlay = std::dynamic_pointer_cast<XZDDSeatManagerPlayerLayer>(getManagerPlayerLayer()))
    overlay->hideHeadFileEffect();
}

void XueZhanDaoDiSeatLayer::handleSeatEnd() {
  GameSeatLayerBase::handleSeatEnd();
  if (auto overlay = std::dynamic_pointer_cast<XZDDSeatManagerPlayerLayer>(getManagerPlayerLayer()))
    overlay->hideHeadFileEffect();
}

}  // namespace mj
