/*
 * Answers the other subsystems' questions about goods, items, payments, the bag and the shop. Most
 * answers forward to a manager; where a manager returns a record, it is turned into a plain Value
 * or a small struct, and a missing record comes out as an empty Value or optional. The seat tables
 * and the player record's services are copied, extended and put back, while the scene, live-ops,
 * package and mini-game tables are changed in place. One accessors body binds all this, then the
 * payment hooks.
 */
#include "app/startup/StartupStepsCommerce.h"

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/ItemIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/bag/BagManager.h"
#include "app/models/bag/EquipRecords.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/minigame/MiniGameServices.h"
#include "app/models/package/PackageServices.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/store/StoreManager.h"
#include "app/startup/ItemIconSource.h"

namespace mj {
namespace {

BagManager& bag() { return gMgr().getBagManager(); }

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // An absent item or price is passed on as absent; nothing is checked or filled in on the way to
  // the bag.
  s.requestSaleItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                         std::optional<std::int64_t> price) { bag().requestSaleItem(uid, item, count, price); };
  s.requestSaleTimeItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                             std::optional<std::int64_t> price, std::optional<std::int64_t> bid) {
    bag().requestSaleTimeItem(uid, item, count, price, bid);
  };
}

// The activity centre's questions of payments, goods, items, the bag and the shop.
void bindLiveOpsServices() {
  LiveOpsServices& l = liveOpsServices();
  l.payTypeIds = [] {
    // With no ids this is an empty list and not an empty Value, so the reader can walk the answer
    // in both cases.
    Value ids = Value::list();
    for (std::int64_t id : gMgr().getPayManager().getOtherPayTypeIdList()) ids.push(Value(id));
    return ids;
  };
  l.didConfirmedOrder = [](std::int64_t goodsId) {
    return gMgr().getPayManager().getDidConfirmedOrderByGoodsId(goodsId);
  };
  l.payCount = [](std::int64_t goodsId) { return gMgr().getPayManager().getPayCount(goodsId); };
  // The goods row of the id, while the goods are sold here.
  l.goodsWithId = [](std::int64_t goodsId) -> Value {
    GoodsManager& goods = gMgr().getGoodsManager();
    // The first lookup decides whether the goods are sold here, the second finds the raw row with
    // its columns. Goods that stand in the configuration but fail the first lookup therefore give
    // nothing.
    if (!goods.getGoodsWithId(goodsId)) return Value();
    for (const Value& row : goods.getGoodsConfig().items()) {
      // The type is tested first, so a row without a numeric id is passed over and never compared.
      // If an id stood in two rows, the first would be taken.
      if (row["id"].isNumber() && row["id"].asInt() == goodsId) return row;
    }
    return Value();
  };
  l.goodsConfig = [] { return gMgr().getGoodsManager().getGoodsConfig(); };
  l.itemConfig = [](std::int64_t itemId) -> Value {
    auto item = gMgr().getItemManager().getItemConfigDataWithId(itemId);
    if (!item) return Value();
    // These keys are what the readers look up by name, so a renamed key is not caught by the
    // compiler.
    return Value::map({{"id", item->getId()},
                       {"name", item->getName()},
                       {"quality", item->getQuality()},
                       {"type", item->getType()},
                       {"enableComposite", item->getEnableComposite()}});
  };
  l.itemCount = [](std::int64_t itemId) { return bag().getItemCount(itemId); };
  l.mergeData = [](std::int64_t fragmentId) -> Value {
    auto merge = bag().getMergeDataWithId(fragmentId);
    if (!merge) return Value();
    return Value::map({{"mergeId", merge->getMergeId()}, {"count", merge->getCount()}});
  };
  // A rebate the activity centre learnt of reaches the shop.
  l.setRebateValue = [](const Value& buffTimes) {
    // A value that cannot be read as a number counts as 0, and the shop is told in that case too.
    gMgr().getStoreManager().setRebateValue(buffTimes.toNumber().value_or(0));
  };
  l.requestShopRebateGetInfo = [](const Value& uid) {
    // A uid that is not a number is sent as no uid, not as player 0.
    gMgr().getStoreManager().requestShopRebateGetInfo(uid.isNumber() ? std::optional<std::int64_t>(uid.asInt())
                                                                     : std::nullopt);
  };
}

// The table model's questions of the bag, the props and the goods.
void bindTableQuestions() {
  SeatServices seat = seatServices();
  seat.installedEquipment = []() -> std::optional<std::vector<std::shared_ptr<ModelBase>>> {
    // Three cases are kept apart: no dictionary gives an empty optional, a dictionary without
    // pieces gives an empty list, and a part with a null piece is skipped. Three parts, one of
    // them null, give two records; the part keys are dropped.
    const auto& equips = bag().getEquipDict();
    if (!equips) return std::nullopt;
    std::vector<std::shared_ptr<ModelBase>> out;
    out.reserve(equips->size());
    for (const auto& [part, equip] : *equips) {
      if (equip) out.push_back(equip);
    }
    return out;
  };
  seat.buffShowPriority = [](std::int64_t buffId) {
    return static_cast<int>(gMgr().getSeatPropsManager().getShowPriorityByBuffId(buffId));
  };
  seat.goodsGain = [](std::int64_t goodsId) -> std::optional<SeatGoodsGain> {
    auto goods = gMgr().getGoodsManager().getGoodsWithId(goodsId);
    // Unknown goods give no gain record, which differs from goods whose gains are 0.
    if (!goods) return std::nullopt;
    return SeatGoodsGain{static_cast<std::int64_t>(goods->getGainBeanCount(false)),
                         static_cast<std::int64_t>(goods->getGainGoldCount(false))};
  };
  setSeatServices(std::move(seat));

  SeatManagerServices manager = seatManagerServices();
  // Clearing goes through the ordinary setter with an empty value.
  manager.clearSeatPropsInfo = [] { gMgr().getSeatPropsManager().setSeatPropsInfo({}); };
  setSeatManagerServices(std::move(manager));
}

void bindOtherQuestions() {
  AccountLinks links;
  links.bagDidReceiveSelfInfo = [] { bag().didReceiveSelfInfo(); };
  // The commerce switches and the item version of the system-information push.
  links.setSeatPropsOpen = [](bool open) { gMgr().getSeatPropsManager().setSeatPropsOpen(open); };
  // An absent switch is passed on as absent, so the bag can tell it from one that is off.
  links.setCouponEnabled = [](std::optional<bool> enabled) { bag().setCouponEnabled(enabled); };
  links.requestQueryCoupon = [] { bag().requestQueryCoupon(); };
  links.setFreePackageOpen = [](bool open) { gMgr().getStoreManager().setFreePackageOpen(open); };
  links.itemConfigVer = [] { return gMgr().getItemManager().getItemConfigVer(); };
  links.requestItemConfig = [](std::int64_t uid) { bag().requestItemConfig(uid); };
  setAccountLinks(std::move(links));

  // The core accessors body has set the uid, head-image and parameter answers on this record.
  // Copying it before adding the equipment factory keeps them.
  UserData::Services user = UserData::services();
  // The player record receives its equipment as ModelBase, so it can hold pieces without knowing
  // EquipData.
  user.makeEquipRecord = [](const Value& entry) -> std::shared_ptr<ModelBase> { return EquipData::create(entry); };
  UserData::setServices(std::move(user));

  PackageServices& p = packageServices();
  p.seatPropsOpen = [] { return gMgr().getSeatPropsManager().getSeatPropsOpen(); };
  p.couponOpen = [] { return bag().isCouponOpen(); };

  // This is the bag's count of the gold item, not the user manager's gold that the account seams
  // hand out.
  miniGameServicesInForce().bagGold = [] { return bag().getItemCount(ItemId::kGold); };
}

// Sets the payment hooks alone. The login and first-scene hooks of the same object come from the
// account step, so it must not be replaced as a whole.
void bindApplicationHooks(GameAppHooks& hooks) {
  hooks.isPay = [] { return gMgr().getPayManager().getIsPay(); };
  hooks.payEnterBackground = [] { gMgr().getPayManager().onEnterBackground(); };
  hooks.payEnterForeground = [] { gMgr().getPayManager().onEnterForeground(); };
}

}  // namespace

void bindCommerceSeams() {
  bindSceneServices();
  bindLiveOpsServices();
  bindTableQuestions();
  bindOtherQuestions();
  bindItemIconSource();
}

void installCommerceStartupStep(StartupSequence& sequence, GameAppHooks& appHooks) {
  // The hooks are captured by reference and written when the step runs, not when it is installed.
  sequence.append(StartupStep::kAccessors, [&appHooks] {
    bindCommerceSeams();
    bindApplicationHooks(appHooks);
  });
}

}  // namespace mj
