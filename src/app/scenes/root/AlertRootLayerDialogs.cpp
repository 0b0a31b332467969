// The show operations of the alert stack for the exit dialog, the bag's sale and exchange
// notices and the general dialogs (relief, new-player gift, notice, feedback, expiry, recharge
// rank, privacy and terms, area picker). The message dialogs are rows of the alert table; the
// others are views that register themselves by id or by class name (registerDialog,
// registerView), so an operation here only gathers their data.

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/notice/NoticeData.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/relief/ReliefData.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/models/task/TaskManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {
namespace {

// The goods of the exit gift.
constexpr std::int64_t kExitGiftGoodsId = 302;
// The ad position of the exit dialog.
constexpr std::int64_t kExitAdPosition = 15;
constexpr const char* kGoldSmallIcon = "icon_item_small_b_101.png";

// The pattern must take a string first and a 64-bit number second, in that order, because the
// arguments are passed on through varargs with no check against a pattern handed in as a pointer.
// The cast to long long makes the number fit %lld where int64_t is a plain long. Results longer
// than 255 bytes are cut at the end, which could drop a closing tag, so keep patterns and icon
// names short.
std::string format(const char* pattern, const std::string& text, std::int64_t number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), static_cast<long long>(number));
  return buffer;
}

// The relief record as the relief dialog reads it.
Value reliefTable(const ReliefData& relief) {
  // Both relief operations pass this table as "data", so the bean and the gold dialog read the
  // same keys; renaming one here affects both.
  return Value::map({{"didAwardTimes", relief.getDidAwardTimes()},
                     {"maxAwardTimes", relief.getMaxAwardTimes()},
                     {"addGold", relief.getAddGold()},
                     {"index", relief.getIndex()},
                     {"showRelief", relief.getShowRelief()},
                     {"awardData", relief.getAwardData()}});
}

// The row of `id` as a table the dialogs read (fields filled), or nothing.
Value alertRow(std::int64_t id) {
  // The row comes back as a pointer to const, so the id has to be written into a copy. Without a
  // row the result is an empty Value rather than a map. The callers put it under "info" without a
  // test, so their views are still asked for and have to cope with it.
  const Value* row = sceneServices().alertData(id, Value());
  if (!row) return Value();
  Value copy = *row;
  copy.set("id", id);
  return copy;
}

}  // namespace

// ---- the exit dialog

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExit() {
  // Leaving here skips the statistics and the advertisement below as well, so nothing of this
  // dialog runs beside the platform's own.
  if (gMgr().getAuthorizeManager().showExit()) return nullptr;
  TaskManager& tasks = gMgr().getTaskManager();
  std::int64_t id = AlertId::kExit5;
  // The first matching case wins, so the order is the priority. Someone who has not played yet
  // gets kExit1 even with unread tasks. Someone who has played, has no unread and no undone task
  // and has not paid today gets kExit4; the same player after paying today falls through to
  // kExit5.
  if (!gMgr().getSeatManager().getIsDidPlayGame()) {
    id = AlertId::kExit1;
  } else if (tasks.getIsHasUnread()) {
    id = AlertId::kExit2;
  } else if (tasks.hasUndoneTask()) {
    id = AlertId::kExit3;
  } else if (!gMgr().getPayManager().getTodayDidPay()) {
    id = AlertId::kExit4;
  }
  // Only kExit4 fills this map; for the other ids it stays empty and the row's message is used
  // without values from here.
  Value fields = Value::map();
  std::shared_ptr<GoodsData> goods;
  if (id == AlertId::kExit4) {
    // The goods can be absent from the catalogue. The pointer then stays null, which also switches
    // off the coupon and the context below, and fixed texts stand in for the three placeholders.
    goods = gMgr().getGoodsManager().getGoodsWithId(kExitGiftGoodsId);
    if (goods) {
      fields = Value::map({{"price", goods->getRichPriceString()},
                           {"goodsName", goods->getName()},
                           {"giftDesc", goods->getGiftDesc()}});
      // The recommendation is optional; without one the statistic gets an empty Value for the pay
      // type.
      const auto recommended = gMgr().getPayManager().getGoodsRecommendPayType(*goods);
      const Value payType = recommended ? Value(*recommended) : Value();
      gRZSTMgr().stLEPayAlertShowed("退出礼包", goods->getId(), payType, Value(),
                                    gMgr().getGoodsManager().isHaveFirstGift(*goods));
    } else {
      fields = Value::map({{"price", "小钱"}, {"goodsName", "礼包"}, {"giftDesc", "赠品"}});
    }
  }
  auto alert = addAlertLayerWithConfig(id, fields);
  // The goods are set only in the kExit4 case, so this test also keeps the other exit dialogs out.
  // The goods go into the dialog's context so that its answer can reach them after this call has
  // returned.
  if (alert && goods) {
    if (const auto& buy = alert->getRightButton()) ButtonHelper::addCouponForA1(*buy, goods->toTable());
    alertContext(*alert).goodsData = goods;
  }
  // The advertisement does not depend on which exit row was chosen, nor on whether a dialog was
  // built. The controller is held weakly and may be gone, hence the second test.
  if (gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kExitAdPosition)) {
    if (auto controller = getController()) controller->showAdvertisement(kExitAdPosition);
  }
  return alert;
}

// ---- sales and exchanges

std::optional<std::string> AlertRootLayer::itemNameText(std::int64_t itemId) {
  // Three outcomes: no item configuration gives nullopt, which callers treat as "show no dialog";
  // a missing quality or one without a font colour gives the bare name; otherwise the name is
  // wrapped. The colour is stored without its hash sign, since the tag adds it: colour ff0000 and
  // name Tea give <div fontcolor=#ff0000>Tea</div>.
  ItemManager& items = gMgr().getItemManager();
  auto config = items.getItemConfigDataWithId(itemId);
  if (!config) return std::nullopt;
  const std::string name = config->getName();
  auto quality = items.getItemQualityDataWithId(config->getQuality());
  if (quality && !quality->getFontColor().empty())
    return "<div fontcolor=#" + quality->getFontColor() + ">" + name + "</div>";
  return name;
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showSaleSuccessful(std::int64_t itemId, std::int64_t gold) {
  auto name = itemNameText(itemId);
  if (!name) return nullptr;
  // The total is rich text for the row's placeholder. For 500 gold it reads: a space, the icon at
  // half scale, a space, then 500 in colour 401800.
  const std::string total =
      format(" <img src='%s' scale=0.5 /> <div fontcolor=#401800>%lld</div>", kGoldSmallIcon, gold);
  return addAlertLayerWithConfig(AlertId::kSaleSuccessful, Value::map({{"itemName", *name}, {"total", total}}));
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showSaleFailed(std::int64_t itemId, std::int64_t gold) {
  auto name = itemNameText(itemId);
  if (!name) return nullptr;
  // Unlike the success notice, the icon stands at full scale, no spaces surround it and the amount
  // uses colour faee60.
  const std::string total = format("<img src='%s' scale=1 /><div fontcolor=#faee60>%lld</div>", kGoldSmallIcon, gold);
  return addAlertLayerWithConfig(AlertId::kSaleFailed, Value::map({{"itemName", *name}, {"total", total}}));
}

namespace {

// The notice `id` about a bag item: its name first, then `fields`; the item kept when `keep`.
std::shared_ptr<NormalAlertLayer> itemNotice(AlertRootLayer& stack, std::int64_t id, const BagItemPtr& item,
                                             Value fields, bool keep) {
  // Nothing is pushed for a null item or for one without configuration, so the exchange operations
  // below need no checks of their own and can return null.
  if (!item) return nullptr;
  auto name = AlertRootLayer::itemNameText(item->getId());
  if (!name) return nullptr;
  // The map is taken by value so that the name can be added here. It is set last and therefore
  // replaces an "itemName" a caller might have passed.
  fields.set("itemName", *name);
  auto alert = stack.addAlertLayerWithConfig(id, fields);
  // The context is filled after the push, so code that runs during the push, such as a listener of
  // "didPushAlert", does not find the item there yet.
  if (alert && keep) alertContext(*alert).item = item;
  return alert;
}

}  // namespace

// A success notice passes false: it keeps no item on the dialog, because its answer has nothing
// left to do with it.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeHuafeiSuccessful(const BagItemPtr& item) {
  return itemNotice(*this, AlertId::kExchangeHuafeiSuccessful, item, Value::map(), false);
}
// The failure keeps the item, so the answer can refer to the same bag entry without looking it up
// again.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeHuafeiFailed(const BagItemPtr& item,
                                                                           const std::string& errorMsg) {
  return itemNotice(*this, AlertId::kExchangeHuafeiFailed, item, Value::map({{"errorMsg", errorMsg}}), true);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeRealConfirm(const BagItemPtr& item,
                                                                          const std::string& phone,
                                                                          const std::string& name,
                                                                          const std::string& area,
                                                                          const std::string& address) {
  // The keys must match the #key# placeholders of the alert row. The delivery details serve only
  // as message text here; the item alone is kept in the context.
  return itemNotice(*this, AlertId::kExchangeRealConfirm, item,
                    Value::map({{"phone", phone}, {"name", name}, {"area", area}, {"address", address}}), true);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeHongBaoKaConfirm(const BagItemPtr& item,
                                                                               const std::string& phone,
                                                                               const std::string& name) {
  return itemNotice(*this, AlertId::kExchangeHongBaoKaConfirm, item, Value::map({{"phone", phone}, {"name", name}}),
                    true);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeRealSuccessful(const BagItemPtr& item) {
  return itemNotice(*this, AlertId::kExchangeRealSuccessful, item, Value::map(), false);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showExchangeRealFailed(const BagItemPtr& item,
                                                                         const std::string& errorMsg) {
  return itemNotice(*this, AlertId::kExchangeRealFailed, item, Value::map({{"errorMsg", errorMsg}}), true);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showCouponVersionError(const BagItemPtr& item,
                                                                         const std::string& errorMsg) {
  return itemNotice(*this, AlertId::kCouponVersionError, item, Value::map({{"errorMsg", errorMsg}}), true);
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showRankmatchChangeSignup(const Value& rankmatchId,
                                                                            const Value& modelId, const Value& roundId,
                                                                            const Value& signedUpModelId) {
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  // An id that is not a number, an unknown model and a model without a title all give an empty
  // text, so the dialog still opens with a gap in its message.
  const auto title = [&rankmatch](const Value& id) {
    auto model = id.isNumber() ? rankmatch.getModelDataWithModelId(id.asInt()) : nullptr;
    return model && model->title ? *model->title : std::string();
  };
  auto alert =
      addAlertLayerWithConfig(AlertId::kRankmatchDidSignup,
                              Value::map({{"didSignupTitle", title(signedUpModelId)}, {"title", title(modelId)}}));
  if (alert) {
    // The three ids are those of the match to switch to, stored exactly as received; the match
    // already signed up for contributes its title only.
    Value& extras = alertExtras(*alert);
    extras.set("rankmatchId_", rankmatchId);
    extras.set("modelId_", modelId);
    extras.set("roundId_", roundId);
  }
  return alert;
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showCopyHongBaoCode(const std::string& code) {
  // Copying comes first, and a failure only adds the toast. Both the controller and its toast
  // layer may be missing, in which case the failure passes without a message.
  if (!gAppMiddleMgr().device_copyString(code)) {
    if (auto controller = getController(); controller && controller->getToastRootLayer())
      controller->getToastRootLayer()->addToast("复制红包码失败");
  }
  const Value company = sceneServices().gameParam("companyName");
  return addAlertLayerWithConfig(AlertId::kCopyHongBaoCode,
                                 Value::map({{"hongbaoCode", code}, {"companyName", company.asString()}}));
}

// ---- the general dialogs

std::shared_ptr<AlertLayerBase> AlertRootLayer::showNotice() {
  // The notice is turned into plain table entries here, so the view needs no access to the
  // manager. The final false means the dialog is pushed but not shown by this call.
  const auto& notice = gMgr().getNoticeManager().getNoticeData();
  if (!notice) return nullptr;
  return showRegisteredDialog(AlertId::kNotice,
                              Value::map({{"content", notice->getContentTable()},
                                          {"btnTitle", notice->getBtnTitle()},
                                          {"actionInfo", notice->getActionInfoTable()}}),
                              false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showFeedbackAlert() {
  // The dialog runs its animated show itself when it is built.
  return showRegisteredView(kFeedbackView, Value::map(), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showSingleRelief() {
  // The record is checked before the view is asked for, so reliefTable can take a reference
  // without a null test.
  auto relief = gMgr().getReliefManager().getSingleReliefData();
  if (!relief) return nullptr;
  return showRegisteredView(
      kReliefView,
      Value::map({{"isSingle", true}, {"info", alertRow(AlertId::kBeanRelief)}, {"data", reliefTable(*relief)}}),
      false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showNetRelief(bool needShowStartAlert) {
  auto relief = gMgr().getReliefManager().getNetReliefData();
  if (!relief) return nullptr;
  // The same view as the offline relief, told apart by isSingle and fed from the gold row. Only
  // this variant carries needShowStartAlert.
  return showRegisteredView(kReliefView,
                            Value::map({{"isSingle", false},
                                        {"info", alertRow(AlertId::kGoldRelief)},
                                        {"data", reliefTable(*relief)},
                                        {"needShowStartAlert", needShowStartAlert}}),
                            false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showNewPlayerGift(const Value& award) {
  return showRegisteredView(kNewPlayerGiftView,
                            Value::map({{"info", alertRow(AlertId::kNewPlayerGift)}, {"data", award}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showSingleNewPlayerGift(const Value& award) {
  Value info = alertRow(AlertId::kSingleNewPlayerGift);
  // The height is added only when the row exists, since an absent row is an empty Value and not a
  // map. It changes this copy, so the online gift built from its own row keeps its height.
  if (info.isMap()) info.set("alertHeight", 458);
  auto alert = showRegisteredView(kNewPlayerGiftView, Value::map({{"info", info}, {"data", award}}), false);
  // The award travels twice: as "data" for building the view and as an extra that can be read from
  // the dialog later.
  if (alert) alertExtras(*alert).set("awardData", award);
  return alert;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showItemTimeOver(const Value& items) {
  return showRegisteredView(kItemTimeOverView,
                            Value::map({{"info", alertRow(AlertId::kItemTimeOver)}, {"data", items}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showRechargeRankAlertLayer(const Value& params) {
  // Scaled in, but it takes touches at once.
  auto alert = showRegisteredView(kRechargeRankView, params, false);
  // A refused push still returns the dialog, so a non-null pointer does not prove that it is in
  // the stack. The list is asked first, because showing a dialog that was never added would run
  // its opening outside the screen.
  if (alert && holds(alert.get())) alert->show(false);
  return alert;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showServiceProtocolAlertLayer() {
  // Here true lets the shared operation show the dialog as well, unlike most of the general
  // dialogs above, which pass false.
  return showRegisteredDialog(AlertId::kServiceProtocol, Value::map(), true);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showPrivacyPolicyAlertLayer() {
  return showRegisteredView(kPrivacyPolicyView, Value::map(), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showPrivacyPolicyWebDetailsAlertLayer() {
  return showRegisteredView(kPrivacyPolicyWebView, Value::map(), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showAreaSelectAlertLayer(AreaCallback callback) {
  auto alert = showRegisteredView(kAreaSelectView, Value::map(), false);
  // The cast of a null pointer gives null, so this one test covers both a view that is not
  // registered and one that does not take an area callback. In either case the callback is dropped
  // and never called.
  if (auto* holder = dynamic_cast<AreaCallbackHolder*>(alert.get())) holder->setCallback(std::move(callback));
  return alert;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showTaskAlertLayer(const Value& params) {
  return showRegisteredDialog(AlertId::kTaskAlertLayer, params, true);
}

}  // namespace mj
