// The bag controller's answers to the grid's cells and to the item detail's buttons: each one
// opens the form that follows or sends the bag manager's request, then hides the popup unless
// the player must first do something else (reach the item's level, update the client).

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/bag/BagManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/exchange/ExchangeForms.h"

namespace mj {
namespace {

Value formArgs(const BagItemData& entry) { return Value::map({{"data", entry.totable()}}); }

}  // namespace

std::shared_ptr<AlertLayerBase> BagController::showItemDetail(const BagItemPtr& entry, const eng::Node& anchor) {
  const auto& alerts = getAlertRootLayer();
  if (!entry || !alerts) return nullptr;
  const eng::Size s = anchor.getContentSize();
  const eng::Vec2 corner = anchor.convertToWorldSpace({0.0f, 0.0f});
  auto popup = alerts->showRegisteredDialog(
      AlertId::kItemDetail,
      Value::map({{"data", entry->totable()},
                  {"itemCellRect", Value::list({corner.x, corner.y, s.width * anchor.getScaleX(),
                                                s.height * anchor.getScaleY()})}}));
  if (popup) gMgr().getBagManager().didLookItem(entry->id);
  return popup;
}

void BagController::bagItemListDidClickedCell(BagItemListView&, BagItemCell& cell) {
  showItemDetail(cell.getData(), cell);
}

void BagController::itemDetailDidClicked(ItemDetailLayer& popup, ItemDetailAction action) {
  const BagItemPtr& entry = popup.getData();
  const auto& alerts = getAlertRootLayer();
  if (!entry || !alerts) {
    popup.hide(true);
    return;
  }
  BagManager& bag = gMgr().getBagManager();
  GuestManager& guests = gMgr().getGuestManager();
  auto config = gMgr().getItemManager().getItemConfigDataWithId(entry->id);
  const std::int64_t uid = playerUidNumber();
  const std::int64_t level = config ? config->getLevel() : 0;
  const bool levelReached = level <= gMgr().getUserManager().getNewLevel().value_or(0);
  const auto use = [&](std::int64_t count) {
    if (!levelReached) {
      alerts->showUseItemLevelNotEnough(level);
      return;
    }
    bag.requestUseItem(uid, entry->id, count);
    popup.hide(true);
  };
  switch (action) {
    case ItemDetailAction::kSale:
      alerts->showRegisteredView(config && config->getHasLastDate() ? "bag.SaleTimeItemLayer" : "bag.SaleItemLayer",
                                 formArgs(*entry));
      break;
    case ItemDetailAction::kMerge:
      alerts->showRegisteredView("bag.MergeFragmentLayer", formArgs(*entry));
      break;
    case ItemDetailAction::kUninstall:
      if (popup.getDidInstallPartId()) bag.requestUninstallEquip(uid, *popup.getDidInstallPartId(), entry);
      break;
    case ItemDetailAction::kInstall: {
      const auto part = config ? bag.getEnableInstallPartIdWithType(config->getType()) : std::nullopt;
      if (!bag.isEnableInstall(*entry).now || !part) {
        alerts->showUseItemLevelNotEnough(level);
        return;
      }
      bag.requestInstallEquip(uid, *part, entry);
      break;
    }
    case ItemDetailAction::kUse:
      use(1);
      return;
    case ItemDetailAction::kBatchUse:
      use(entry->count);
      return;
    case ItemDetailAction::kExchangeHuafei:
      if (guests.isLimitRealItemExchange()) {
        alerts->showGuestLoginHint(Value(kLimitRealItemExchange), "兑换<div1 fontcolor=#ff0000>话费</div1>");
      } else {
        alerts->showRegisteredView(ExchangeHuafeiLayer::kViewPath, formArgs(*entry));
      }
      break;
    case ItemDetailAction::kExchangeReal:
      if (guests.isLimitRealItemExchange()) {
        alerts->showGuestLoginHint(Value(kLimitRealItemExchange),
                                   "领取<div1 fontcolor=#ff0000>" + (config ? config->getName() : "") + "</div1>");
      } else {
        alerts->showRegisteredView(ExchangeRealLayer::kViewPath, formArgs(*entry));
      }
      break;
    case ItemDetailAction::kHongBaoKa:
      if (guests.isLimitHongBao()) {
        alerts->showGuestLoginHint(Value(kLimitHongBao), "兑换<div1 fontcolor=#ff0000>红包</div1>");
      } else {
        alerts->showRegisteredView(ExchangeHongBaoKaLayer::kViewPath, formArgs(*entry));
      }
      break;
    case ItemDetailAction::kCoupon:
      if (!bag.getCouponDataWithId(entry->id)) {
        alerts->showCouponVersionError(entry, "需要更新到最新版本");
        return;
      }
      sceneServices().enterScene("StoreScene", Value::map({{"tabId", StoreTabId::kGold}}), false);
      break;
    case ItemDetailAction::kGoRankMatch:
      alerts->showRegisteredDialog(AlertId::kRank, Value::map());
      break;
    case ItemDetailAction::kGoSeat:
      // Entering a table for the card's room levels is not answered yet: the popup only hides.
      break;
  }
  popup.hide(true);
}

}  // namespace mj
