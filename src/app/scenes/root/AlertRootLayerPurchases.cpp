// The alert stack's catalogue of purchase offers and results: the quick recharge offers, the
// give-up offer, the diamond purchase, the results of purchases and payments, and the broke,
// bean and recharge package offers. Each operation takes its texts from the goods or the order,
// fills its alert row and opens the registered purchase dialog with the tables of
// app/views/pay/PayDialogArgs.h.
#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj {
namespace {

// Package ids stamped with setPackageId on the goods an offer sells: 10 for the broke package
// dialog, 13 for the online give-up offer, which also hands it to requestCommonTrigger.
constexpr std::int64_t kBrokePackageId = 10;
constexpr std::int64_t kBrokeQuickChargePackageId = 13;

// The alert row of `id` with its placeholders filled, as the dialog's alert record.
Value filledRow(std::int64_t id, const Value& fields) {
  // Only strings and numbers become placeholder texts, numbers through toString(); a field of
  // another kind is dropped, so its placeholder gets no text from here.
  Value texts = Value::map();
  for (const auto& [key, value] : fields.entries()) {
    if (value.isString()) {
      texts.set(key, value);
    } else if (value.isNumber()) {
      texts.set(key, value.toString());
    }
  }
  const Value* row = sceneServices().alertData(id, texts);
  // A missing row comes back as a default Value, which is not a map. Callers that must not open a
  // dialog without its texts test isMap() on the result.
  if (!row) return Value();
  Value info = *row;
  info.set("id", id);
  return info;
}

// The end of an offer's message by its layout type and special text.
std::string orderDescOf(const GoodsData& goods) {
  // Type 0 counts as 1. Types 1 and 3 differ from 2 and 4 only when there is no special text: the
  // first pair then adds nothing, the second announces the items that follow. Any type outside 0
  // to 4 gives an empty string.
  const std::int64_t type = goods.getPayAlertType() == 0 ? 1 : goods.getPayAlertType();
  const std::string special = goods.getSpecialDesc();
  if (type == 1 || type == 3) return special.empty() ? std::string() : "，购买成功后" + special;
  if (type == 2 || type == 4)
    return special.empty() ? std::string("，购买成功后获得以下物品") : "，购买成功后" + special;
  return {};
}

std::string otherDescOf(const GoodsData& goods) {
  // Unlike orderDescOf, type 0 is not mapped to 1 here and gives an empty string. Types 1 to 4
  // close the sentence themselves, with a full stop, or with a colon when types 2 and 4 have no
  // special text and lead into the item list.
  const std::int64_t type = goods.getPaySuccessType();
  const std::string special = goods.getSpecialDesc();
  if (type == 1 || type == 3) return special.empty() ? std::string("。") : "，" + special + "。";
  if (type == 2 || type == 4) return special.empty() ? std::string("，获得以下物品：") : "，" + special + "。";
  return {};
}

// What the first-purchase extra of this very order brought: the goods' own wording when it has
// one, else the extra items written out ("25000金币"); empty when the order carried no extra
// (a goods bought before), so the message never promises a gift that was not given.
std::string firstGiftOfOrder(const OrderData& order, const GoodsData& goods) {
  // An order may have no award data; the absent value then fails the isList() test below and the
  // result is empty.
  const AwardDataPtr award = order.getAwardData();
  const Value& first = award ? award->getFirstItems() : Value::absent();
  if (!first.isList() || first.items().empty()) return {};
  if (!goods.getFirstGiftDesc().empty()) return goods.getFirstGiftDesc();
  std::string text;
  for (const Value& row : first.items()) {
    const auto config = gMgr().getItemManager().getItemConfigDataWithId(row["id"].asInt(0));
    // Items without a config are skipped. The separator depends on the text so far and not on the
    // row index, so a skipped first row leaves no leading "、".
    if (!config) continue;
    if (!text.empty()) text += "、";
    text += config->getNameWithCount(row["count"].asDouble());
  }
  return text;
}

// The rooms where a table prop works, named in the purchase message.
std::string propInstructions(std::int64_t itemId) {
  // Two item ids share each text. An id outside these three pairs gives an empty string.
  if (itemId == 20001 || itemId == 20101) return "前往<div fontcolor=#ff0000>【初级场，中级场】</div>打牌可生效";
  if (itemId == 20002 || itemId == 20102) return "前往<div fontcolor=#ff0000>【高级场，精英场】</div>打牌可生效";
  if (itemId == 20003 || itemId == 20103) return "前往<div fontcolor=#ff0000>【大师场，雀神场】</div>打牌可生效";
  return {};
}

// The current table's room id, or 0 away from a table.
std::int64_t currentRoomId() {
  const auto& room = gMgr().getSeatManager().getRoomData();
  return room ? room->roomId : 0;
}

}  // namespace

// The common path of the gold, bean, diamond and give-up offers. They may pass on a goods lookup
// that found nothing: without an alert id, goods or alert row no dialog opens and the result is
// null.
std::shared_ptr<AlertLayerBase> AlertRootLayer::showQuickRechargeAlertWithConfigId(std::optional<std::int64_t> alertId,
                                                                                   const GoodsDataPtr& goods,
                                                                                   const std::string& reason,
                                                                                   const RoomDataPtr& fitRoom) {
  if (!alertId || !goods) return nullptr;
  const Value alertInfo = filledRow(*alertId, Value::map({{"price", goods->getRichPriceString()},
                                                          {"goodsName", goods->getName()},
                                                          {"giftDesc", goods->getGiftDesc()},
                                                          {"firstGiftDesc", goods->getFirstGiftDesc()},
                                                          {"orderDesc", orderDescOf(*goods)}}));
  if (!alertInfo.isMap()) return nullptr;
  Value args = Value::map({{"alertInfo", alertInfo}, {"goodsId", goods->getId()}, {"reason", reason}});
  // The key is left out when there is no room, so the dialog can tell that case from a real room
  // id.
  if (fitRoom) args.set("fitRoomId", fitRoom->roomId);
  return showRegisteredDialog(*alertId, args, false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showGoldNotenough(const RoomDataPtr& room, double shortfall,
                                                                  const RoomDataPtr& fitRoom) {
  if (!room) return nullptr;
  GoodsManager& goods = gMgr().getGoodsManager();
  // A single-player room is played for beans, any other for gold. The shortfall selects the goods
  // to offer, and the currency decides the alert row and the reason together, so the three must
  // change as a set.
  if (room->isSingle)
    return showQuickRechargeAlertWithConfigId(AlertId::kBeanNotEnough, goods.getGoodsWithDeltaBean(shortfall),
                                              "金豆不足", fitRoom);
  return showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough, goods.getGoodsWithDeltaGold(shortfall), "金币不足",
                                            fitRoom);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showDiamondNotenoughAlert(double shortfall, const std::string& reason) {
  // No room is passed, so the dialog's arguments carry no fitRoomId. An empty reason is replaced
  // by the default one.
  return showQuickRechargeAlertWithConfigId(AlertId::kDiamondNotEnough,
                                            gMgr().getGoodsManager().getGoodsWithDeltaDiamond(shortfall),
                                            reason.empty() ? std::string("钻石不足") : reason);
}

// Offers goods to a player who went broke, in three variants: single-player, online, and online
// when the player is about to drop out of the surpass game. The variant picks the alert row, while
// the reason only tells single-player from online. The dialog then runs against a deadline and
// declines itself.
std::shared_ptr<AlertLayerBase> AlertRootLayer::showSurrenderAlert(const RoomDataPtr& room) {
  if (!room) return nullptr;
  const bool online = !room->isSingle;
  std::int64_t id = AlertId::kSingleXueZhanBroke;
  std::string reason = "单机-认输";
  if (online) {
    id = gMgr().getSurpassManager().isWillOutSurpassGame() ? AlertId::kSurpassXueZhanBroke : AlertId::kXueZhanBroke;
    reason = "联机-认输";
  }
  // The seat manager names the goods for this room; an id of 0 or less means there is no offer,
  // and the method ends before any package trigger is requested.
  const std::int64_t gid = gMgr().getSeatManager().getGiveUpRechargeGoodsId(room->roomId);
  GoodsDataPtr goods = gid > 0 ? gMgr().getGoodsManager().getGoodsWithId(gid) : nullptr;
  if (!goods) return nullptr;
  // Only online offers belong to the package. The id is set on the goods and the trigger requested
  // before the dialog opens; a single-player offer does neither.
  if (online) {
    goods->setPackageId(kBrokeQuickChargePackageId);
    gMgr().getPackageManager().requestCommonTrigger(kBrokeQuickChargePackageId, goods->getId());
  }
  auto dialog = showQuickRechargeAlertWithConfigId(id, goods, reason);
  if (!dialog) return nullptr;
  // The offer declines itself at its deadline: every ordinary dialog closes (this one with its
  // close answer), then its left button's answer runs as if the player had declined.
  const std::int64_t end = RZTime::GetCurrentTime() + kSurrenderSeconds;
  // The schedule set on the dialog keeps the closure alive, so the closure holds only weak
  // references; a strong one to the dialog would make it keep itself alive.
  std::weak_ptr<AlertLayerBase> weakDialog = dialog;
  std::weak_ptr<AlertRootLayer> weakStack = weakSelfAs<AlertRootLayer>();
  auto check = std::make_shared<std::function<void()>>();
  *check = [weakDialog, weakStack, end] {
    // The locked pointer must last to the end of the run: popAllAlertLayer closes this dialog too,
    // and decline() is called on it afterwards.
    auto offer = weakDialog.lock();
    auto stack = weakStack.lock();
    if (!offer || !stack || RZTime::GetCurrentTime() < end) return;
    offer->stopAllActions();
    stack->popAllAlertLayer(false, false);
    // A dialog that does not implement DeclinableOffer is only closed.
    if (auto* decline = dynamic_cast<DeclinableOffer*>(offer.get())) decline->decline();
  };
  schedule(
      *dialog, [check] { (*check)(); }, 1.0);
  (*check)();
  // Marked for today only once an online offer has really opened; the early returns above and
  // single-player offers leave the mark alone.
  if (online) packageConditionHelper().setIsTodayDidShowSeatRecharge(true);
  return dialog;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showGoodsBuyAlert(const GoodsDataPtr& goods,
                                                                  const std::string& reason) {
  if (!goods) return nullptr;
  // The report goes out before the view is requested, so it does not depend on a dialog coming
  // back. The view is opened by its path and not by an alert id, so no alert row is filled here.
  pay::PurchaseReport{reason, goods}.showed({});
  return showRegisteredView(pay::kGoodsBuyAlertView, Value::map({{"goodsId", goods->getId()}, {"reason", reason}}),
                            false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showBuySuccessfulAlert(const GoodsDataPtr& goods) {
  if (!goods) return nullptr;
  const auto config = goods->getItemConfig();
  const std::int64_t type = config ? config->getType() : 0;
  std::int64_t id = AlertId::kDiamondBuySuccess;
  std::string instructions;
  // The bought item's type picks the follow-up. Types 200 and 201 lead to a table and name the
  // rooms: item 20001 gets the text for the first two rooms. Type 202 leads to its use only while
  // the home screen shows the rank match button; otherwise, and for goods without an item config,
  // the plain success row stays.
  if (type == 200 || type == 201) {
    id = AlertId::kDiamondBuySuccessGoSeat;
    instructions = propInstructions(goods->getItemId());
  } else if (type == 202 && sceneServices().showsHomeRankmatchButton()) {
    id = AlertId::kDiamondBuySuccessGoUse;
  }
  const std::string gift = goods->getGiftDesc();
  const std::string first = goods->getFirstGiftDesc();
  const Value alertInfo =
      filledRow(id, Value::map({{"id", id},
                                {"goodsName", goods->getName()},
                                {"giftDesc", gift},
                                {"firstGiftDesc", first},
                                {"allGiftDesc", gMgr().getAlertManager().getAllGiftDesc(gift, first)},
                                {"instructions", instructions}}));
  if (!alertInfo.isMap()) return nullptr;
  return showRegisteredDialog(id, Value::map({{"goodsId", goods->getId()}, {"alertInfo", alertInfo}}), false);
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showBuyFailedAlert(const GoodsDataPtr& goods) {
  // Works without goods too: the text then says "商品" and the dialog's context gets no goods.
  auto dialog = addAlertLayerWithConfig(AlertId::kBuyFailed,
                                        Value::map({{"goodsName", goods ? goods->getName() : std::string("商品")}}));
  if (dialog && goods) alertContext(*dialog).goodsData = goods;
  return dialog;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showPayFailedAlert(const OrderData& order) {
  const GoodsDataPtr& goods = order.getGoodsData();
  // An order without goods, or with unnamed goods, still gets its dialog under a general name, and
  // an empty error reads as a network problem.
  const std::string name = goods && !goods->getName().empty() ? goods->getName() : std::string("商品");
  const std::string error = order.getErrorMsg().empty() ? std::string("网络问题") : order.getErrorMsg();
  const Value configInfo = filledRow(AlertId::kPayFailed, Value::map({{"goodsName", name}, {"errorMsg", error}}));
  // This dialog takes its row under the key "configInfo", where the other dialogs here use
  // "alertInfo".
  return showRegisteredDialog(AlertId::kPayFailed,
                              Value::map({{"orderData", pay::orderArg(order)}, {"configInfo", configInfo}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showPaySuccessAlert(const OrderData& order) {
  const GoodsDataPtr& goods = order.getGoodsData();
  if (!goods) return nullptr;
  // Two gift texts with different sources: firstGiftDesc is the goods' own wording, allGiftDesc is
  // built from what this order brought. For goods bought before, the first may still be filled
  // while firstGiftOfOrder adds nothing to the second.
  const Value alertInfo = filledRow(
      AlertId::kPaySuccessAlert,
      Value::map({{"id", AlertId::kPaySuccessAlert},
                  {"price", goods->getRichPriceString()},
                  {"goodsName", goods->getName()},
                  {"giftDesc", goods->getGiftDesc()},
                  {"firstGiftDesc", goods->getFirstGiftDesc()},
                  {"otherDesc", otherDescOf(*goods)},
                  {"allGiftDesc",
                   gMgr().getAlertManager().getAllGiftDesc(goods->getGiftDesc(), firstGiftOfOrder(order, *goods))}}));
  return showRegisteredDialog(AlertId::kPaySuccessAlert,
                              Value::map({{"orderData", pay::orderArg(order)}, {"alertInfo", alertInfo}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showBrokePackageAlert(std::optional<std::int64_t> endTimestamp,
                                                                      bool isAutoShow) {
  addPlist("texture/package_10.plist");
  PackageManager& packages = gMgr().getPackageManager();
  const excel::BrokePackageAlert& config = packages.getBrokePackageAlertConfig();
  GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(config.gid);
  if (!goods) return nullptr;
  goods->setPackageId(kBrokePackageId);
  // The record is the config table itself, not an alert row with placeholders. When the table is
  // no map an empty one takes its place, so the id can still be set.
  Value alertInfo = excel::table(excel::BrokePackageAlert::kModule);
  if (!alertInfo.isMap()) alertInfo = Value::map();
  alertInfo.set("id", AlertId::kBrokePackage);
  Value args = Value::map(
      {{"reason", "联机破产礼包"}, {"goodsId", goods->getId()}, {"alertInfo", alertInfo}, {"isAutoShow", isAutoShow}});
  // Left out when the caller gives no end time, so the dialog sees a missing key and not a zero.
  if (endTimestamp) args.set("endTimestamp", *endTimestamp);
  return showRegisteredDialog(AlertId::kBrokePackage, args, false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showBeanPackageAlert() {
  const auto& list = gMgr().getPackageManager().getBeanPackageDataArr();
  if (list.empty()) return nullptr;
  Value alertInfo = excel::table(excel::BeanPackageTables::kAlertModule);
  if (!alertInfo.isMap()) alertInfo = Value::map();
  alertInfo.set("id", AlertId::kBeanPackage);
  Value gids = Value::list();
  std::string joined;
  // The same ids are collected twice: as a list for the dialog and as text for the statistics, so
  // ids 7 and 8 are reported as "7,8".
  for (const auto& record : list) {
    gids.push(record->getGid());
    if (!joined.empty()) joined += ",";
    joined += std::to_string(record->getGid());
  }
  // Reported before the dialog opens, with room 0 away from a table; an empty package list has
  // returned earlier and reports nothing.
  gRZSTMgr().stLEBeanPackageAlertShow(currentRoomId(), gMgr().getUserManager().getBean(), joined);
  return showRegisteredDialog(AlertId::kBeanPackage, Value::map({{"list", gids}, {"alertInfo", alertInfo}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showPackageAlert(std::optional<std::int64_t> packageGoodsId,
                                                                 eng::Vec2 startPosition) {
  if (!packageGoodsId) return nullptr;
  auto dialog = showRegisteredView(pay::kPackageAlertView, Value::map({{"packageId", *packageGoodsId}}), false);
  // The cast gives null both for a dialog that did not open and for one that cannot grow from a
  // point, so the position is set only where it is understood.
  if (auto* grows = dynamic_cast<GrowsFromPoint*>(dialog.get())) grows->setStartShowPos(startPosition);
  return dialog;
}

}  // namespace mj
