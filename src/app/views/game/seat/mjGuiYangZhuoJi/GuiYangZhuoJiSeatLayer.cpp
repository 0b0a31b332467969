/*
 * Sequences the close of a hand and supplies the table's own player, tile and settlement views.
 * handleZhuoJi raises showingZhuoJi_ and pushes the reveal, which later calls back
 * zhuoJiAnimateDidFinished. That callback and handleSeatEnd both lead into showSeatEnd, which lays
 * the hands down and goes on to showSeatEndAnimate; the flag holds handleSeatEnd back while a
 * reveal is up. The chicken tile is read from the seat data each time it is needed, for the end
 * marks and for the settlement arguments, so no copy is kept here.
 */
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatGroups.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"
#include "app/views/seat/PlayerCardsNodeBase.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

int chickenTileOf(const SeatData::Ptr& seat) {
  // A null seat or one of another table's type both end as a null pointer from dynamic_cast, so
  // callers need no check of their own. The result is then 0, which guiYangChickenStatus takes as
  // no chicken tile.
  auto* table = dynamic_cast<GuiYangZhuoJiSeatData*>(seat.get());
  return table ? table->getZhuoJiCardId() : 0;
}

}  // namespace

std::optional<int> GuiYangZhuoJiSeatLayer::getGameType() const { return kGuiYangZhuoJiGame; }

std::shared_ptr<SeatManagerPlayerLayer> GuiYangZhuoJiSeatLayer::newManagerPlayerLayer(
    const SeatManagerPlayerLayerParams& params) {
  return makeView<GYZJSeatManagerPlayerLayer>(params);
}

std::shared_ptr<PlayerCardsNodeBase> GuiYangZhuoJiSeatLayer::newPlayerCardsNode(int direction) {
  return newGuiYangZhuoJiPlayerCardsNode(direction);
}

std::shared_ptr<AlertLayerBase> GuiYangZhuoJiSeatLayer::newSettleLayer(const Value& params) {
  // Anything but a map is replaced by an empty one, so that there is a map to write the key into.
  // The key is set last and overrides a zhuoJiId the caller passed.
  Value args = params.isMap() ? params : Value::map();
  args.set("zhuoJiId", chickenTileOf(getSeatData()));
  return showVariantSettleLayer(*this, args);
}

// ---- the catch-chicken reveal

void GuiYangZhuoJiSeatLayer::handleZhuoJi(const Value& params) {
  print_app(std::string(kZhuoJiLogPrefix) + params.toJson());
  // Raised before the rest so that a handleSeatEnd from here on leaves the display to the reveal.
  // The early return below has to lower it again, or a later handleSeatEnd would stop short of
  // showSeatEnd.
  showingZhuoJi_ = true;
  stopActionTick();
  resetRecommendDiscard(nullptr);
  auto alerts = seatLayerAlertStack(*this);
  if (!alerts) {
    print_app("GuiYangZhuoJiSeatLayer:handleZhuoJi without an alert stack");
    showingZhuoJi_ = false;
    return;
  }
  // Has to come before the push, or it would take the reveal down with the other dialogs.
  alerts->popAllAlertLayer(false, false);
  std::map<int, int> counts;
  for (const auto& [key, count] : params["zhuoJiArr"].entries()) {
    // The directions arrive as map keys and are parsed as numbers: "1" with 2 becomes counts[1] =
    // 2. A key that does not parse is skipped instead of being booked under direction 0.
    if (auto direction = Value(key).toNumber()) counts[static_cast<int>(*direction)] = count.asInt32();
  }
  auto reveal = makeView<ZhuoJiAlertLayer>(params["zhuoJiCard"].asInt32(), std::move(counts));
  alerts->pushAlertLayer(reveal);
  // Pushing makes the controller the target: the seat layer takes it back afterwards.
  reveal->setTarget(selfAs<GuiYangZhuoJiSeatLayer>());
}

void GuiYangZhuoJiSeatLayer::zhuoJiAnimateDidFinished(ZhuoJiAlertLayer& reveal) {
  reveal.hide(false);
  // Supplies the part that handleSeatEnd left out during the reveal. The flag drops only
  // afterwards, so a handleSeatEnd reached from within this call does not start the end a second
  // time.
  showSeatEnd();
  showingZhuoJi_ = false;
}

// ---- the end of the hand

void GuiYangZhuoJiSeatLayer::handleSeatEnd() {
  hideHostNode();
  hideGroupNode();
  hideActionMenu();
  resetRecommendDiscard(nullptr);
  stopActionTick();
  // Checked after the panels are hidden and the countdown stopped, since those steps do not depend
  // on seat data.
  if (!getSeatData()) {
    print_app("GuiYangZhuoJiSeatLayer:handleSeatEnd without seat data");
    return;
  }
  if (!showingZhuoJi_) showSeatEnd();
}

void GuiYangZhuoJiSeatLayer::showSeatEnd() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) {
    print_app("GuiYangZhuoJiSeatLayer:showSeatEnd without seat data");
    return;
  }
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards) continue;
    if (auto view = getPlayerCardsNode(cards->getDirection())) view->setHandCardFallState();
  }
  showSeatEndAnimate();
}

// The chicken tile belongs to the table and is read once; the two flags differ by player. Entries
// that are not GuiYang card data, and seats without a view, are passed over.
void GuiYangZhuoJiSeatLayer::setEndCardStatus(const SeatData::Ptr& seat) {
  if (!seat) return;
  const int chicken = chickenTileOf(seat);
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    auto* player = dynamic_cast<GuiYangZhuoJiSeatPlayerCardsData*>(cards.get());
    if (!player) continue;
    auto view = getPlayerCardsNode(player->getDirection());
    if (!view) continue;
    setGuiYangEndCardStatus(*view, player->getIsJiaoZui(), player->getIsCalculateJi(), chicken);
  }
}

void GuiYangZhuoJiSeatLayer::showSeatEndAnimate() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) {
    print_app("GuiYangZhuoJiSeatLayer:showSeatEndAnimate without seat data");
    return;
  }
  setEndCardStatus(seat);
  // Without local settle data the hand counts as a tie and the alert gets an empty map.
  int winStatus = kTieStatus;
  Value params = Value::map();
  if (auto settle = seat->getLocalSettleData()) {
    winStatus = settle->getWinStatusWithDirection(kBottomIndex);
    if (auto row = settle->getSettlePlayerDataWithDirection(kBottomIndex)) params.set("selfSettleData", row->toTable());
  }
  if (auto alerts = seatLayerAlertStack(*this)) alerts->popAllAlertLayer(false, false);
  auto alert = newSettleEndAlertLayer(winStatus, params);
  if (!alert) {
    print_app("GuiYangZhuoJiSeatLayer: no end alert for status %d", winStatus);
    // With no alert to play, the settlement is opened at once.
    showSeatSettle();
    return;
  }
  alert->setTarget(selfAs<GuiYangZhuoJiSeatLayer>());
  // The action is run by the alert itself, so a strong pointer captured in it would let the alert
  // keep itself alive. If the alert is gone when the delay ends, the callback does nothing.
  std::weak_ptr<AlertLayerBase> weakAlert = alert;
  std::weak_ptr<SeatManagerPlayerLayer> weakPlayers = getManagerPlayerLayer();
  alert->runAction(eng::Sequence::create(
      {eng::DelayTime::create(kEndAlertDelay), eng::CallFunc::create([weakAlert, weakPlayers] {
         auto a = weakAlert.lock();
         if (!a) return;
         auto players = weakPlayers.lock();
         // Read only once the first delay is over, and never below 0.2 s. A settle delay of 0
         // starts the alert after 0.8 + 0.2 = 1 s, one of 1.5 after 2.3 s.
         const double d = std::max(0.2, players ? players->getSettleDelayTime() : 0.0);
         a->runAction(eng::Sequence::create({eng::DelayTime::create(d), eng::CallFunc::create([weakAlert] {
                                               if (auto* end =
                                                       dynamic_cast<SeatEndAlertLayerBase*>(weakAlert.lock().get())) {
                                                 end->play();
                                               }
                                             })}));
       })}));
}

}  // namespace mj
