#include "app/mahjong-zn/zn/manager_zn.h"

#include <algorithm>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/utils/Stores.h"

namespace mj::zn {

manager_zn::Slot* manager_zn::slotFor(SeatData& seat, SeatPlayerCardsData& player, bool make) {
  // A live record lives at its key, so a slot at the player's address whose record lives is his.
  // Only a slot whose record is gone (a new record may live where it did) needs the dead slots
  // swept: each lookup of a kept player is then one pass over the few slots.
  for (Slot& s : slots_) {
    if (s.key != &player) continue;
    if (!s.record.expired()) return &s;
    break;
  }
  std::erase_if(slots_, [](const Slot& s) { return s.record.expired(); });
  if (!make) return nullptr;
  for (const auto& p : seat.getPlayerCardsDataArr()) {
    if (p.get() == &player) return &slots_.emplace_back(Slot{p.get(), p, nullptr, nullptr});
  }
  return nullptr;
}

std::shared_ptr<const data_zn_params> manager_zn::paramsFor(SeatData& seat, SeatPlayerCardsData& player) {
  Slot* slot = slotFor(seat, player, true);
  if (!slot) return std::make_shared<const data_zn_params>(player.getZnParams());
  if (!slot->params) slot->params = std::make_shared<const data_zn_params>(player.getZnParams());
  return slot->params;
}

void manager_zn::setParamsFor(SeatData& seat, SeatPlayerCardsData& player,
                              std::shared_ptr<const data_zn_params> params) {
  if (Slot* slot = slotFor(seat, player, true)) slot->params = std::move(params);
}

std::shared_ptr<data_zn> manager_zn::dataFor(SeatData& seat, SeatPlayerCardsData& player) {
  Slot* slot = slotFor(seat, player, true);
  if (slot && slot->data) return slot->data;
  auto data = util_zn::newZnData(engine_, util_zn_game::getWfId(seat), paramsFor(seat, player));
  if (slot) slot = slotFor(seat, player, false);  // paramsFor may have grown the list
  if (slot) slot->data = data;
  return data;
}

void manager_zn::clearFor(SeatData& seat, SeatPlayerCardsData& player) {
  if (Slot* slot = slotFor(seat, player, false)) {
    slot->params.reset();
    slot->data.reset();
  }
}

std::optional<ZnOperate> manager_zn::getOperateEx(SeatData& seat, SeatPlayerCardsData& player) {
  if (!util_zn_game::getIsNeedOperate(&seat, player)) return std::nullopt;
  // A player whose claim is pending has answered already: a draw now would be a second answer.
  if (player.getTmpChangeActionData()) return std::nullopt;
  auto data = dataFor(seat, player);
  if (!data) return std::nullopt;
  std::optional<ZnOperate> op = data->getZnOperate(&seat, &player);
  const bool mayDraw = player.getEnableDraw() || player.getEnableGangDraw();
  // Declining the claims on a discard and drawing the next tile are one move.
  if ((!op || op->status == OPERATE_STATUS::PASS) && mayDraw) {
    op = ZnOperate{Value(player.getUid()), data->getZnDrawCard(seat, player), OPERATE_STATUS::DRAW, std::nullopt};
  }
  return op;
}

std::optional<ZnOperate> manager_zn::getOperate(SeatData& seat, SeatPlayerCardsData& player) {
  auto data = dataFor(seat, player);
  if (!data) return std::nullopt;
  return data->getZnOperate(&seat, &player);
}

std::optional<int> manager_zn::getDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  auto data = dataFor(seat, player);
  if (!data) return std::nullopt;
  return data->getZnDrawCard(seat, player);
}

std::optional<int> manager_zn::getLackCardType(SeatData& seat, SeatPlayerCardsData& player) {
  auto data = dataFor(seat, player);
  if (!data) return std::nullopt;
  return data->getZnLackCardType(seat, player);
}

void manager_zn::chargeProtect(SeatData& seat) {
  const auto& players = seat.getPlayerCardsDataArr();
  if (players.empty()) return;
  for (const auto& p : players) {
    if (!p->getZnParams().isMap()) continue;
    clearFor(seat, *p);
    Value params = p->getZnParams();
    chargeProtectZnParams(params, p->getRobot());
    p->setZnParams(std::move(params));
  }
}

bool manager_zn::getShowDrawLevelToast() const {
  if constexpr (kIsRelease) return false;
  if (showToastOverride_) return *showToastOverride_;
  return getValue(kShowDrawLevelToast).truthy();
}

void manager_zn::showToast(const std::string& text, double seconds) const {
  print_zn("toast: %s", text);
  if (toastSink_) toastSink_(text, seconds);
}

}  // namespace mj::zn
