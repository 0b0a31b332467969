// The bag controller's answers to the grid's cells and to the item detail's buttons: each one
// opens the form that follows or sends the bag manager's request, then hides the popup unless
// the player must first do something else (reach the item's level, update the client). Also the
// forms' reports, handed to the controller's components, and the server's answers to them.

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/bag/BagManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/views/exchange/ExchangeForms.h"

namespace mj {
namespace {

Value formArgs(const BagItemData& entry) { return Value::map({{"data", entry.totable()}}); }

bool succeeded(const Value& msg) { return msg["code"].isNumber() && msg["code"].asInt() == NetCode::OK; }
// Guards fields of server answers: a missing or non-numeric one becomes `otherwise` instead of
// being converted.
std::int64_t intOf(const Value& v, std::int64_t otherwise = 0) { return v.isNumber() ? v.asInt() : otherwise; }

// What a failure dialog says when the answer carries no message.
constexpr const char* kNoAnswerMessage = "网络异常，请稍后重试";

}  // namespace

// Opens the detail dialog beside the cell that was clicked. Returns null when there is no entry or
// no alert layer, and whatever the alert layer gave back otherwise, so callers must expect null.
std::shared_ptr<AlertLayerBase> BagController::showItemDetail(const BagItemPtr& entry, const eng::Node& anchor) {
  const auto& alerts = getAlertRootLayer();
  if (!entry || !alerts) return nullptr;
  const eng::Size s = anchor.getContentSize();
  // The node's own origin in world space is the corner of the rectangle. The content size is
  // unscaled, so it is multiplied by the node's own scale below: a cell 100 wide at scale 0.8 is
  // passed as 80.
  const eng::Vec2 corner = anchor.convertToWorldSpace({0.0f, 0.0f});
  auto popup = alerts->showRegisteredDialog(
      AlertId::kItemDetail, Value::map({{"data", entry->totable()},
                                        {"itemCellRect", Value::list({corner.x, corner.y, s.width * anchor.getScaleX(),
                                                                      s.height * anchor.getScaleY()})}}));
  // The item counts as looked at only once its dialog has really opened.
  if (popup) gMgr().getBagManager().didLookItem(entry->id);
  return popup;
}

void BagController::bagItemListDidClickedCell(BagItemListView&, BagItemCell& cell) {
  showItemDetail(cell.getData(), cell);
}

// The way a case ends decides what happens to the popup: `break` reaches the common hide at the
// bottom, while `return` skips it, either because the popup must stay open or because `use` has
// dealt with it. A new case has to choose between the two.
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
  // An item without a config has level 0, and a player whose level is unknown also counts as 0. An
  // item of level 5 is then refused, while one of level 0 passes.
  const bool levelReached = level <= gMgr().getUserManager().getNewLevel().value_or(0);
  // Shared by the single and the batch use. A refusal leaves the popup open under the level hint;
  // otherwise the request is sent and the popup hidden here, which is why both cases return
  // straight afterwards.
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
      // Items with an expiry date get their own sale form; an item without a config falls back to
      // the ordinary one.
      alerts->showRegisteredView(config && config->getHasLastDate() ? "bag.SaleTimeItemLayer" : "bag.SaleItemLayer",
                                 formArgs(*entry));
      break;
    case ItemDetailAction::kMerge: alerts->showRegisteredView("bag.MergeFragmentLayer", formArgs(*entry)); break;
    case ItemDetailAction::kUninstall:
      // The popup holds a part id only when it has one to report; without it no request is sent
      // and the popup just closes.
      if (popup.getDidInstallPartId()) bag.requestUninstallEquip(uid, *popup.getDidInstallPartId(), entry);
      break;
    case ItemDetailAction::kInstall: {
      // The part is looked up by the item's type, so an item without a config has none. Both
      // conditions below must hold before the request, because `part` is dereferenced there.
      const auto part = config ? bag.getEnableInstallPartIdWithType(config->getType()) : std::nullopt;
      if (!bag.isEnableInstall(*entry).now || !part) {
        alerts->showUseItemLevelNotEnough(level);
        return;
      }
      bag.requestInstallEquip(uid, *part, entry);
      break;
    }
    case ItemDetailAction::kUse: use(1); return;
    // Sends the entry's whole count in one request, under the same level check as a single use.
    case ItemDetailAction::kBatchUse: use(entry->count); return;
    case ItemDetailAction::kExchangeHuafei:
      // A guest under the exchange limit gets the login hint instead of the form. The popup closes
      // in both cases, as it does for the two exchanges below.
      if (guests.isLimitRealItemExchange()) {
        alerts->showGuestLoginHint(Value(kLimitRealItemExchange), "兑换<div1 fontcolor=#ff0000>话费</div1>");
      } else {
        alerts->showRegisteredView(ExchangeHuafeiLayer::kViewPath, formArgs(*entry));
      }
      break;
    case ItemDetailAction::kExchangeReal:
      if (guests.isLimitRealItemExchange()) {
        // The config may be absent, in which case the hint is shown with an empty item name.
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
      // A coupon this client has no data for cannot be spent here, so the update notice appears
      // and the popup stays open rather than leading to the store.
      if (!bag.getCouponDataWithId(entry->id)) {
        alerts->showCouponVersionError(entry, "需要更新到最新版本");
        return;
      }
      sceneServices().enterScene("StoreScene", Value::map({{"tabId", StoreTabId::kGold}}), false);
      break;
    case ItemDetailAction::kGoRankMatch:
      // The event action opens the ranked-match dialog on the signed-up model's tab, from the
      // bag's entrance, and only while the home screen offers ranked matches.
      doEventAction(Value(EventActionId::kShowMatchrankAlertLayer));
      break;
    case ItemDetailAction::kGoSeat:
      // A table prop is used at the table: the quick-start hall's room of the levels it names.
      if (const auto* props = gMgr().getSeatPropsManager().getSeatPropsConfigWithItemId(entry->id)) {
        quickEnterOnlineRoomByLevels(props->roomLevels);
      }
      break;
  }
  popup.hide(true);
}

// The work belongs to whichever component exports this method. When none does, the form is hidden
// here so that the button still has an effect; the other form reports below follow the same
// pattern.
void BagController::mergeFragmentLayerDidClickedMerge(MergeFragmentLayer& popup) {
  if (auto* c = exported<MergeFragmentLayerDidClickedMerge>("mergeFragmentLayerDidClickedMerge")) {
    c->mergeFragmentLayerDidClickedMerge(popup);
  } else {
    popup.hide(false);
  }
}
void BagController::mergeFragmentLayerDidClickedBatchHe(MergeFragmentLayer& popup) {
  if (auto* c = exported<MergeFragmentLayerDidClickedBatchHe>("mergeFragmentLayerDidClickedBatchHe")) {
    c->mergeFragmentLayerDidClickedBatchHe(popup);
  } else {
    popup.hide(false);
  }
}
void BagController::mergeFragmentLayerDidClickedClose(MergeFragmentLayer& popup) {
  if (auto* c = exported<MergeFragmentLayerDidClickedClose>("mergeFragmentLayerDidClickedClose")) {
    c->mergeFragmentLayerDidClickedClose(popup);
  } else {
    popup.hide(false);
  }
}
void BagController::exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) {
  if (auto* c = exported<ExchangeHuafeiLayerClickedConfirm>("exchangeHuafeiLayerClickedConfirm")) {
    c->exchangeHuafeiLayerClickedConfirm(form, phone);
  } else {
    form.hide(true);
  }
}
// The delivery details are passed on exactly as the form reports them; nothing is checked at this
// level.
void BagController::exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone,
                                                    const std::string& name, const std::string& area,
                                                    const std::string& address) {
  if (auto* c = exported<ExchangeRealLayerClickedConfirm>("exchangeRealLayerClickedConfirm")) {
    c->exchangeRealLayerClickedConfirm(form, phone, name, area, address);
  } else {
    form.hide(true);
  }
}
void BagController::exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form, const std::string& phone,
                                                         const std::string& name) {
  if (auto* c = exported<ExchangeHongBaoKaLayerClickedConfirm>("exchangeHongBaoKaLayerClickedConfirm")) {
    c->exchangeHongBaoKaLayerClickedConfirm(form, phone, name);
  } else {
    form.hide(true);
  }
}

// The bag is redrawn first, whether or not the merge succeeded. The award dialog and the marquee
// follow only for a success that names a positive item id.
void BagController::handleMergeFragment(const Value& msg) {
  reloadBag(msg);
  const std::int64_t made = intOf(msg["mergeId"]);
  if (!succeeded(msg) || made <= 0) return;
  // An answer without a numeric count is shown with the manager's default merge count.
  const std::int64_t count = intOf(msg["mergeCount"], BagManager::kDefaultMergeCount);
  if (const auto& alerts = getAlertRootLayer()) {
    alerts->showGainAwardAlert(Value::map({{"items", Value::list({Value::map({{"id", made}, {"count", count}})})}}));
  }
  // The marquee text needs the item's name, quality and type, so an item without a config is
  // awarded without an announcement.
  if (auto config = gMgr().getItemManager().getItemConfigDataWithId(made)) {
    const Value item = Value::map(
        {{"id", made}, {"name", config->getName()}, {"quality", config->getQuality()}, {"type", config->getType()}});
    MarqueeManager& marquee = gMgr().getMarqueeManager();
    // The order matters: each call runs only when the one before it returned false, so one merge
    // is not announced in several ways, and the general announcement is the last resort.
    if (!marquee.addRealItemMergeInfo(item) && !marquee.addChipMergeInfo(item)) marquee.addMergeItemInfo(item);
  }
}

void BagController::handleSaleItem(const Value& msg) {
  reloadBag(msg);
  // This answer carries a unit price, so the gold shown is a product: price 200 and count 3 give
  // 600. If either field is missing the result is 0.
  showSaleAnswer(msg, intOf(msg["price"]) * intOf(msg["count"]));
}

void BagController::handleSaleTimeItem(const Value& msg) {
  reloadBag(msg);
  // The answer for dated items already holds the sum, so nothing is multiplied here.
  showSaleAnswer(msg, intOf(msg["total"]));
}

// Shared end of both sale answers. Success and failure dialogs receive the same item id and gold,
// but the coin sound belongs to success only.
void BagController::showSaleAnswer(const Value& msg, std::int64_t gold) {
  const auto& alerts = getAlertRootLayer();
  if (!alerts) return;
  const std::int64_t id = intOf(msg["itemId"]);
  if (succeeded(msg)) {
    gAudioMgr().playEffect(soundPath("get_gold"));
    alerts->showSaleSuccessful(id, gold);
  } else {
    alerts->showSaleFailed(id, gold);
  }
}

void BagController::handleUseItem(const Value& msg) {
  reloadBag(msg);
  // A failed use only redraws the bag; no dialog or sound follows.
  if (!succeeded(msg)) return;
  gAudioMgr().playEffect(soundPath("use_case"));
  if (const auto& alerts = getAlertRootLayer()) alerts->showGainAwardAlert(msg["data"]);
}

void BagController::handleExchangeHuafei(const Value& msg) { showExchangeAnswer(msg, false); }
void BagController::handleExchangeReal(const Value& msg) { showExchangeAnswer(msg, true); }

// Shared end of both exchange answers, with `real` choosing between the goods and the phone-credit
// dialogs. The bag is redrawn before the early return, so it is refreshed even when no dialog can
// be shown.
void BagController::showExchangeAnswer(const Value& msg, bool real) {
  reloadBag(msg);
  const auto& alerts = getAlertRootLayer();
  // The entry is built from the answer itself, not looked up in the bag, which has just been
  // reloaded and may no longer hold the item.
  const BagItemPtr entry = BagItemData::create(msg["data"]);
  if (!alerts || !entry) return;
  if (succeeded(msg)) {
    real ? alerts->showExchangeRealSuccessful(entry) : alerts->showExchangeHuafeiSuccessful(entry);
    return;
  }
  // Only a non-empty string is accepted as the server's reason. A missing, empty or differently
  // typed message falls back to the general network text, so the dialog is not left blank.
  const std::string error = msg["errorMsg"].isString() ? msg["errorMsg"].asString() : std::string();
  const std::string shown = error.empty() ? kNoAnswerMessage : error;
  real ? alerts->showExchangeRealFailed(entry, shown) : alerts->showExchangeHuafeiFailed(entry, shown);
}

}  // namespace mj
