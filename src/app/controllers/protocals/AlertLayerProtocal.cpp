/*
 * Answers the close, left and right presses of the game's dialogs according to their dialog id.
 * Each press goes through answer(), which runs a short-lived Route over the target controller and
 * the alert. Route sends the statistics, passes refusals of the offers in kRefusals to refuse(),
 * and the other presses to close(), left() or right(). Its result tells answer() whether the
 * dialog still has to be hidden. Input comes from attachments on the alert or button and from
 * interfaces that the dialog, the controller or its root layer may implement.
 */
#include "app/controllers/protocals/AlertLayerProtocal.h"

#include <string>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

// Gives a reference for writing, as when the broke package hands its goods to its warning. Readers
// use alertContextOf and must check for null.
AlertContext& alertContext(AlertLayerBase& alert) { return alert.attachment<AlertContext>(); }
const AlertContext* alertContextOf(const AlertLayerBase& alert) { return alert.findAttachment<AlertContext>(); }

// Absent when no coupon is attached to the button; buy() passes the value on either way.
Value couponOfButton(const RZButton& button) {
  if (const auto* chosen = button.findAttachment<ButtonCoupon>()) return chosen->coupon;
  return Value();
}

namespace {

// Left and right presses carry their button, a close press carries none.
enum class Press { Close, Left, Right };

// What the row's effect leaves to the last step.
enum class After {
  Hide,  // hidden with the animation
  Stay,  // the effect returns: the dialog stays open, or the effect hid it itself
};

namespace A = AlertId;

// A missing uid, or one that does not convert to a number, becomes 0.
std::int64_t playerUid() {
  const auto uid = sceneServices().playerUid();
  if (!uid) return 0;
  const auto number = Value(*uid).toNumber();
  return number ? static_cast<std::int64_t>(*number) : 0;
}

// The goods a dialog offers or concerns: its own answer, else what its opener attached.
std::shared_ptr<GoodsData> goodsOf(const AlertLayerBase& alert) {
  // A GoodsDialog has the last word: when it answers null, the attached goods are not tried.
  if (const auto* offer = dynamic_cast<const GoodsDialog*>(&alert)) return offer->getGoodsData();
  if (const auto* context = alertContextOf(alert)) return context->goodsData;
  return nullptr;
}

Value fourPlayerHalls() {
  Value halls = Value::list();
  for (int hall : kFourPlayerHallList) halls.push(hall);
  return halls;
}

// Null goods become an absent value, so a cancel without goods still reaches didCancelPay.
Value goodsTable(const std::shared_ptr<GoodsData>& goods) { return goods ? goods->toTable() : Value(); }

const Value& extra(const AlertLayerBase& alert, std::string_view key) { return alertExtrasOf(alert)[key]; }

// The offers the player turns down by their close control or their left button: one row each,
// so both buttons refuse an offer the same way and differ only where the row says so.
enum class Cancel : std::uint8_t {
  kNone,       // nothing is cancelled
  kPay,        // the offered purchase is cancelled
  kSurrender,  // the give-up offer's purchase is cancelled, its countdown stopped first
};
// One row of the table read by refuse(). The two middle flags hold for both buttons, even where
// nothing is cancelled. A listed id does not reach close() or left(), so a case added there for it
// would not run; its right press still goes to right().
struct Refusal {
  std::int64_t id = 0;
  Cancel onClose = Cancel::kNone;
  Cancel onLeft = Cancel::kNone;
  bool marksDownRoom = false;       // the lower-room offer is not made again at this table
  bool refusesBrokeCharge = false;  // the broke recharge counts as refused
  bool leftEntersFitRoom = false;   // the left button then enters the room the player's gold fits
};
// Closing kXueZhanBroke, for example, records the refused recharge but cancels nothing, because
// onClose keeps its default; its left button also stops the countdown and cancels as a surrender.
// Keep each id in one row, as refusalOf returns the first match, and name the fields in the order
// they are declared.
constexpr Refusal kRefusals[] = {
    {.id = A::kGoldNotEnough, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .leftEntersFitRoom = true},
    {.id = A::kBeanNotEnough, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .leftEntersFitRoom = true},
    {.id = A::kDiamondNotEnough, .onClose = Cancel::kPay, .onLeft = Cancel::kPay},
    {.id = A::kRechargeCarnivalBackupPackage, .onLeft = Cancel::kPay},
    {.id = A::kSingleDownRoom, .onClose = Cancel::kPay, .onLeft = Cancel::kPay},
    {.id = A::kSingleBroke, .onClose = Cancel::kPay, .onLeft = Cancel::kPay},
    {.id = A::kOnlineDownRoom, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .marksDownRoom = true},
    {.id = A::kSurpassDownRoom, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .marksDownRoom = true},
    {.id = A::kOnlineBroke, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .refusesBrokeCharge = true},
    {.id = A::kSurpassBroke, .onClose = Cancel::kPay, .onLeft = Cancel::kPay, .refusesBrokeCharge = true},
    {.id = A::kXueZhanBroke, .onLeft = Cancel::kSurrender, .refusesBrokeCharge = true},
    {.id = A::kSurpassXueZhanBroke, .onLeft = Cancel::kSurrender, .refusesBrokeCharge = true},
    {.id = A::kSingleXueZhanBroke, .onLeft = Cancel::kSurrender},
};

// Null means that the id has no row and run() goes on to the switch for the button.
const Refusal* refusalOf(std::int64_t id) {
  for (const Refusal& r : kRefusals) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// The routing of one press on one controller.
class Route {
 public:
  Route(ControllerBase& controller, AlertLayerBase& alert, Press press, RZButton* button)
      : controller_(controller), alert_(alert), press_(press), button_(button) {}

  // The report comes first so that it describes the state at the press: for kExit4 the pay type
  // and the first-gift flag are read before buy() starts the purchase.
  After run() {
    report();
    const std::int64_t id = alert_.getId().value_or(0);
    if (press_ != Press::Right) {
      if (const Refusal* refusal = refusalOf(id)) return refuse(*refusal);
    }
    switch (press_) {
      case Press::Close: return close(id);
      case Press::Left: return left(id);
      case Press::Right: return right(id);
    }
    return After::Hide;
  }

 private:
  // ---- shorthands of the rows

  void cancel(bool surrender = false) { controller_.didCancelPay(goodsTable(goodsOf(alert_)), surrender); }

  void buy(const std::string& reason) { buy(goodsOf(alert_), reason); }
  // Without goods nothing is bought, and the row still decides whether the dialog hides. The
  // purchase entry is looked up on the controller, so a screen that offers none only leaves a log
  // line.
  void buy(const std::shared_ptr<GoodsData>& goods, const std::string& reason) {
    if (!goods) return;
    if (auto* entry = offeredBy<PurchaseEntry>(controller_, "buyGoods")) {
      entry->buyGoods(goods, true, reason, button_ ? couponOfButton(*button_) : Value());
    } else {
      print_app("AlertLayerProtocal: no purchase entry for " + reason);
    }
  }
  // The dialog's own reason wins. The fallback serves alerts that are no OfferDialog or that give
  // no reason.
  std::string offerReason(std::string_view fallback) const {
    if (const auto* offer = dynamic_cast<const OfferDialog*>(&alert_)) {
      if (auto reason = offer->getReason()) return *reason;
    }
    return std::string(fallback);
  }

  static void refuseBrokeRecharge() { gMgr().getPackageManager().didRefusedBrokeRecharge(); }
  // The give-up offer's countdown runs as the dialog's actions. An offer already closing (its
  // deadline closed the dialogs before pressing this button for the player) has no countdown
  // left: its only action is its removal, which must not be stopped, or the offer of an ended
  // hand would stay on the screen, out of the dialog list, under everything opened later.
  void stopSurrenderCountdown() {
    if (!alert_.getHiding()) alert_.stopAllActions();
  }
  static void markDownRoomRefused() { packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(true); }

  // Hides the dialog and continues the home screen's start-up chain when the screen has one.
  After startChain() {
    // Without a chain the dialog is left for answer() to hide. With one it is hidden here, before
    // the chain may open the next dialog, and Stay tells answer() that this is done.
    auto* chain = offeredBy<StartAlertChain>(controller_, "showStartAlert");
    if (!chain) return After::Hide;
    alert_.hide(true);
    chain->showStartAlert();
    return After::Stay;
  }

  // On false the rows return Stay, so the dialog remains and the player can press again.
  bool networkCheck() { return controller_.checkNetword(); }
  // Used like networkCheck(), but it shows its own toast on failure.
  bool profileCheck() {
    if (sceneServices().playerProfile()) return true;
    toast(AlertLayerProtocal::kNoProfileToast);
    return false;
  }

  // The text is dropped when the controller has no toast layer.
  void toast(std::string_view text) {
    if (auto toasts = controller_.getToastRootLayer()) toasts->addToast(std::string(text));
  }
  static void enter(std::string_view scene, const Value& params = Value(), bool instant = false) {
    sceneServices().enterScene(scene, params, instant);
  }
  void action(int id, const Value& params = Value()) { controller_.doEventAction(Value(id), params); }
  void clearAllScene() {
    if (auto* history = offeredBy<ScenePopper>(controller_, "clearAllScene")) history->clearAllScene();
  }
  // The history is cleared before the entry, so the clearing cannot touch the room scene just
  // entered.
  void enterOfflineRooms() {
    clearAllScene();
    enter("RoomScene", Value::map({{"isSingle", true}, {"hallIdList", sceneServices().singleHallIds()}}));
  }
  // Returns Stay without hiding the dialog; the scene change is the whole effect.
  After enterAuthorize() {
    enter("AuthorizeScene", Value::map({{"mode", 0}}), true);
    return After::Stay;
  }
  // The authorize manager is asked first, and true is taken to mean that it handles the exit. Only
  // on false does the application exit by itself.
  After exitApp() {
    alert_.hide(true);
    if (!gMgr().getAuthorizeManager().exit()) {
      if (GameApp* application = app()) application->exit();
    }
    return After::Stay;
  }
  // Gives null when there is no root layer or when it does not implement Op, so callers test the
  // result. The pointer does not own the layer: use it at once and do not keep it.
  template <class Op>
  Op* rootOffers() const {
    return dynamic_cast<Op*>(controller_.getSceneRootLayer().get());
  }
  // A null item still opens the view, with an absent value under "data".
  void showRegisteredView(const char* path, const BagItemPtr& item) {
    if (auto alerts = controller_.getAlertRootLayer())
      alerts->showRegisteredView(path, Value::map({{"data", item ? item->totable() : Value()}}));
  }
  BagItemPtr item() const {
    const auto* context = alertContextOf(alert_);
    return context ? context->item : nullptr;
  }
  // Taking a pointer to the member lets one null check serve the different room fields:
  // contextRoom(&AlertContext::upRoomData) reads upRoomData.
  RoomDataPtr contextRoom(RoomDataPtr AlertContext::*field) const {
    const auto* context = alertContextOf(alert_);
    return context ? context->*field : nullptr;
  }
  // Without goods the id is 0, so the success dialogs can still report their press.
  static std::int64_t soldItemId(const std::shared_ptr<GoodsData>& goods) { return goods ? goods->getItemId() : 0; }

  // ---- step 1: the statistics of a press

  void report() {
    const std::int64_t id = alert_.getId().value_or(0);
    // Picks one of three texts, given in the order close, left, right.
    const auto label = [this](const char* close, const char* left, const char* right) {
      return Value(press_ == Press::Close ? close : press_ == Press::Left ? left : right);
    };
    STManager& st = gRZSTMgr();
    switch (id) {
      case A::kExit1:
      case A::kExit2:
      case A::kExit3:
      case A::kExit4:
        st.stLEExitAlertMenuClicked(Value("退出" + std::to_string(id)), label("关闭", "退出", "前往"));
        // This exit dialog also offers goods and is therefore reported a second time as a pay
        // dialog. Missing goods or a missing pay type are sent as absent values.
        if (id == A::kExit4) {
          const auto goods = goodsOf(alert_);
          const auto recommended = goods ? gMgr().getPayManager().getGoodsRecommendPayType(*goods) : std::nullopt;
          const Value payType = recommended ? Value(*recommended) : Value();
          st.stLEPayAlertButtonClicked("退出礼包", goods ? Value(goods->getId()) : Value(), payType,
                                       label("关闭", "狠心离开", "购买礼包"), Value::list({payType}),
                                       goods ? Value(gMgr().getGoodsManager().isHaveFirstGift(*goods)) : Value());
        }
        break;
      case A::kForceExit:
      case A::kSurpassForceExit:
      case A::kSingleForceExit: st.stLESeatForceExitMenuClicked(label("关闭", "取消", "确定")); break;
      case A::kExistGame: st.stLESeatRestoreMenuClicked(label("关闭", "取消", "确定")); break;
      case A::kBrokePackageCloseWarning:
        // A close press is not reported for this dialog, so the empty first label is never sent.
        // The mini-game dialog below works the same way.
        if (press_ != Press::Close) {
          const auto& room = gMgr().getSeatManager().getRoomData();
          st.stLEBrokePackageAlertButtonClicked(room ? Value(room->roomId) : Value(),
                                                label("", "确定放弃", "抓住机会"));
        }
        break;
      case A::kMiniGameGoldNotEnough:
        if (press_ != Press::Close) st.stLEMiniGameGoldNotEnoughAlertClick(label("", "下次再说", "前往商城"));
        break;
      default: break;
    }
  }

  // ---- the close control

  // ---- an offer turned down by the close control or the left button

  After refuse(const Refusal& refusal) {
    // With kNone only the cancel call is left out; the marks below are still made.
    const Cancel cancelled = press_ == Press::Close ? refusal.onClose : refusal.onLeft;
    // Stopped before the cancel, so that the deadline cannot run out on an offer already being
    // answered.
    if (cancelled == Cancel::kSurrender) stopSurrenderCountdown();
    if (refusal.marksDownRoom) markDownRoomRefused();
    if (refusal.refusesBrokeCharge) refuseBrokeRecharge();
    if (cancelled != Cancel::kNone) cancel(cancelled == Cancel::kSurrender);
    // The fitting room is entered after the purchase has been cancelled. A dialog that is no
    // OfferDialog, or that has no such room, simply closes.
    if (press_ == Press::Left && refusal.leftEntersFitRoom) {
      const auto* offer = dynamic_cast<const OfferDialog*>(&alert_);
      if (auto room = offer ? offer->getFitRoomData() : nullptr) controller_.enterRoom(room, false);
    }
    return After::Hide;
  }

  // ---- the close control

  After close(std::int64_t id) {
    // Ids without a case need nothing but hiding, which the Hide at the end leaves to answer().
    switch (id) {
      case A::kGuestLoginHint: gRZSTMgr().stLEGuestLimitAlertButtonClicked(extra(alert_, "limitId"), "关闭"); break;
      case A::kGoldRelief:
      case A::kBeanRelief: {
        // Both reliefs tell the root layer that they closed, but only the gold relief continues
        // the start-up chain, and only when the dialog asks for it.
        if (auto* root = rootOffers<ReliefClosing>()) root->closeRelief();
        const auto* relief = dynamic_cast<const ReliefDialog*>(&alert_);
        if (id == A::kGoldRelief && relief && relief->needShowStartAlert()) return startChain();
        break;
      }
      case A::kItemTimeOver:
      case A::kNotice: return startChain();
      case A::kAdAlertLayer:
        // Differs from startChain() in hiding without the animation, and in doing so even when the
        // controller has no chain. That is why it returns Stay in both cases.
        alert_.hide(false);
        if (auto* chain = offeredBy<StartAlertChain>(controller_, "showStartAlert")) chain->showStartAlert();
        return After::Stay;
      case A::kQianyiTipUpdate: gMgr().getCustomizedManager().stQianyiTipUpdateAlertClicked("关闭"); break;
      case A::kQianyiForceUpdate: gMgr().getCustomizedManager().stQianyiForceUpdateAlertClicked("关闭"); break;
      case A::kDiamondBuySuccessGoSeat:
      case A::kDiamondBuySuccessGoUse:
        gRZSTMgr().stLEBuySuccAlertButtonClicked(soldItemId(goodsOf(alert_)), "关闭");
        break;
      default: break;
    }
    return After::Hide;
  }

  // ---- the left button

  After left(std::int64_t id) {
    switch (id) {
      case A::kExit1:
      case A::kExit2:
      case A::kExit3:
      case A::kExit4:
      case A::kExit5: return exitApp();
      case A::kBrokePackage: {
        // The warning opens while the package dialog stays in place, so the player can still go
        // back to it. The goods are handed over because the warning's left button cancels them
        // through goodsOf().
        if (auto alerts = controller_.getAlertRootLayer()) {
          if (auto warning = alerts->addAlertLayerWithConfig(A::kBrokePackageCloseWarning))
            alertContext(*warning).goodsData = goodsOf(alert_);
        }
        return After::Stay;
      }
      case A::kBrokePackageCloseWarning:
        // The final refusal is recorded, the package dialog is removed by its id, and cancel()
        // then uses the goods attached when the warning was opened. The warning itself is hidden
        // by answer().
        gMgr().getPackageManager().didRefusedBrokePackage();
        if (auto alerts = controller_.getAlertRootLayer()) alerts->removeAlertLayerWithId(A::kBrokePackage);
        cancel();
        break;
      case A::kTirggerPackageSecondConfirm:
      case A::kSurpassTPSecondConfirm: {
        const auto* context = alertContextOf(alert_);
        // The package dialog is only held weakly here. If it is already gone, nothing is cancelled
        // and this confirmation just closes.
        auto package = context ? context->packageAlert.lock() : nullptr;
        if (!package) break;
        // The goods belong to the package dialog, not to this confirmation. For the same reason
        // didCancelPay is called directly below, as cancel() would look at the confirmation.
        const auto goods = goodsOf(*package);
        if (goods && goods->getPackageId() == PackageIdConfig::kPackage07)
          gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage07, Value());
        package->hide(true);
        controller_.didCancelPay(goodsTable(goods));
        break;
      }
      case A::kNetworkError:
      case A::kLoginAgain: enterOfflineRooms(); break;
      case A::kNetworkErrorNoHome: action(EventActionId::kShowHomeScene); break;
      case A::kForceUpRoom:
        clearAllScene();
        // The table just left decides the destination: a single-player table leads to the single
        // hall, any other to the home scene.
        action(gMgr().getSeatManager().getIsSingle() ? EventActionId::kShowSingleHall : EventActionId::kShowHomeScene);
        break;
      case A::kSeatUpRoomHint:
        if (auto* root = rootOffers<UpRoomOffer>()) root->keepUpRoomOffer(contextRoom(&AlertContext::upRoomData));
        break;
      case A::kExchangeRealConfirm: showRegisteredView("ExchangeRealLayer", item()); break;
      case A::kExchangeHongBaoKaConfirm: showRegisteredView("ExchangeHongBaoKaLayer", item()); break;
      case A::kUseItemLevelNotEnough:
        enter("StoreScene", Value::map({{"tabId", StoreTabId::kItem}, {"subTabId", 303}}));
        break;
      case A::kGetVipPoint:
      case A::kItemTimeOver: enter("BagScene"); break;
      case A::kQianyiGetAwardFailed: return startChain();
      case A::kNewPlayerGift:
        // The profile is asked for only after the network check has passed, so its toast does not
        // appear on a network failure. Either failure keeps the gift dialog open for another
        // press.
        if (!networkCheck() || !profileCheck()) return After::Stay;
        enter("RoomScene", Value::map({{"isSingle", false}, {"hallIdList", fourPlayerHalls()}}));
        break;
      case A::kSingleNewPlayerGift: grantOfflineGift(); break;
      case A::kMiniGameClosed: enter("HomeScene"); break;
      case A::kMiniGameExitConform: {
        // The figures come from the dialog's extras; absent ones are reported as 0.
        const Value& base = extra(alert_, "curBase");
        const Value& hitRate = extra(alert_, "hitRate");
        gRZSTMgr().stLEMiniGameSceneClick("退出", base.isAbsent() ? Value(0) : base,
                                          hitRate.isAbsent() ? Value(0) : hitRate);
        enter("HomeScene");
        break;
      }
      case A::kADDidClosedWarming:
      case A::kSignADDidClosedWarming:
        // The refusal is recorded for the advertisement position in the extras. The dialog is then
        // hidden without animation, hence Stay rather than Hide, which would animate.
        gMgr().getAdvertisementManager().refuseAdvertisement(extra(alert_, "positionId").asInt());
        alert_.hide(false);
        return After::Stay;
      default: break;
    }
    return After::Hide;
  }

  // The offline starter gift: its mark (kept with the account's copies), the beans of the award.
  void grantOfflineGift() {
    // Marked before the beans are added, so a stop in between cannot leave the gift paid but
    // unmarked.
    accountcopy::markOfflineGiftTaken();
    const Value& award = extra(alert_, "awardData");
    // Only bean entries are granted, and several add up: counts of 100 and 50 give 150. Entries
    // with another id are skipped.
    for (const Value& item : award["items"].items()) {
      if (item["id"].asInt() == ItemId::kBean) gMgr().getUserManager().addBean(item["count"].asInt());
    }
    // Called once after the loop, when the whole sum has been added.
    controller_.reloadProfile();
  }

  // ---- the right button

  After right(std::int64_t id) {
    // Most rows break and let answer() hide the dialog. Stay marks the exceptions: a failed check,
    // a dialog that must remain open, or one the row has hidden itself.
    switch (id) {
      case A::kExit1: {
        if (!networkCheck() || !profileCheck()) return After::Stay;
        // Acts as if the player had pressed a hall button on the screen, using the late hall id,
        // or kDefaultExitHall when there is none.
        if (auto* home = offeredBy<HallButtonSimulation>(controller_, "simulationClickRoomHallBtn")) {
          home->simulationClickRoomHallBtn(
              gMgr().getGameOnlineManager().getLateHallId().value_or(AlertLayerProtocal::kDefaultExitHall));
        }
        break;
      }
      case A::kExit2:
      case A::kExit3:
        if (!networkCheck()) return After::Stay;
        if (auto alerts = controller_.getAlertRootLayer()) alerts->showTaskAlertLayer(Value::map());
        break;
      case A::kExit4:
        if (!networkCheck()) return After::Stay;
        buy("退出礼包");
        break;
      // The gold and diamond dialogs may supply their own reason; the bean dialog reports a fixed
      // one.
      case A::kGoldNotEnough: buy(offerReason("金币不足")); break;
      case A::kBeanNotEnough: buy("金豆不足"); break;
      case A::kDiamondNotEnough: buy(offerReason("钻石不足")); break;
      case A::kRechargeCarnivalBackupPackage: buy("购买-补领礼包"); break;
      case A::kOnlineDownRoom:
      case A::kSurpassDownRoom: buy("常规-联机降场快充"); break;
      case A::kSingleDownRoom: buy("常规-单机降场快充"); break;
      case A::kOnlineBroke:
      case A::kSurpassBroke: buy("常规-联机破产快充"); break;
      case A::kSingleBroke: buy("常规-单机破产快充"); break;
      case A::kXueZhanBroke:
      // Unlike the other offers, the give-up offers are not closed by starting the purchase.
      case A::kSurpassXueZhanBroke: buy("联机-认输"); return After::Stay;
      case A::kSingleXueZhanBroke: buy("单机-认输"); return After::Stay;
      case A::kQuickChargeGold: buy("快速购买-加金币"); break;
      case A::kQuickChargeDiamond: buy("快速购买-加钻石"); break;
      case A::kQuickChargeBean: buy("快速购买-加金豆"); break;
      case A::kPayAlert: buy("商城"); break;
      case A::kBuyFailed:
        // Repeats the request straight at the store manager, without the purchase entry and
        // without a coupon.
        if (auto goods = goodsOf(alert_)) gMgr().getStoreManager().requestBuyGoods(playerUid(), goods->getId());
        break;
      case A::kBrokePackage: {
        const auto* package = dynamic_cast<const BrokePackageDialog*>(&alert_);
        // Asked before the goods are touched: a package whose time is up only shows a toast and
        // stays open.
        if (package && package->getPackageTimeUp()) {
          toast(AlertLayerProtocal::kPackageOverToast);
          return After::Stay;
        }
        if (auto goods = goodsOf(alert_)) {
          // Set before buy() so that the purchase carries this package id. The goods object is
          // shared, so other holders see the change as well.
          goods->setPackageId(PackageIdConfig::kPoChan);
          buy(goods, "触发-联机破产礼包");
        }
        break;
      }
      case A::kNetworkError:
      case A::kNetworkErrorNoSingle:
      case A::kNetworkErrorNoHome: controller_.loginAgain(); break;
      case A::kLoginAgain:
      case A::kLoginAgainNoSingle: return enterAuthorize();
      case A::kGuestLoginHint:
        gRZSTMgr().stLEGuestLimitAlertButtonClicked(extra(alert_, "limitId"), "账号登录");
        return enterAuthorize();
      case A::kExistGame:
      case A::kMiniGameReturnToSeat: returnToTable(); break;
      case A::kForceExit:
      case A::kSurpassForceExit:
      case A::kSingleForceExit:
        // A controller that does not offer exitScene only gets its dialog hidden.
        if (auto* table = offeredBy<TableExit>(controller_, "exitScene")) table->exitScene();
        break;
      case A::kForceUpRoom:
        if (auto* root = rootOffers<RoomMoving>()) root->upRoom(contextRoom(&AlertContext::roomData), true);
        break;
      case A::kUpRoom:
        // The dialog closes first: entering the room may open the next dialog on this stack.
        alert_.hide(true);
        // The context can still be read after hide(), because answer() holds the alert until the
        // route has ended.
        if (auto room = contextRoom(&AlertContext::roomData)) controller_.enterRoom(room, false);
        return After::Stay;
      case A::kSeatUpRoomHint: {
        // Both rooms are read for the report, and a missing one is sent as an absent value. The
        // move itself uses only the higher room.
        const auto current = contextRoom(&AlertContext::currRoomData);
        const auto higher = contextRoom(&AlertContext::upRoomData);
        gRZSTMgr().stLEClickedHintUpRoomBtn(current ? Value(current->roomId) : Value(),
                                            higher ? Value(higher->roomId) : Value(), "立即挑战");
        if (auto* root = rootOffers<RoomMoving>()) root->upRoom(higher, true);
        break;
      }
      case A::kGoldRelief:
      case A::kBeanRelief:
        // Hidden before the game starts, so the dialog is already closing if the start opens
        // another one.
        alert_.hide(true);
        if (auto* starter = offeredBy<ReliefStartGame>(controller_, "reliefStartGame")) starter->reliefStartGame();
        return After::Stay;
      case A::kExchangeRealConfirm:
        // The form data comes from stored values, not from the dialog. Area and address are joined
        // by a space: "A" and "B" are sent as "A B". The other exchange below has no address and
        // sends an empty one.
        sendExchange(getValue(kExchangeRealPhone).asString(), getValue(kExchangeRealName).asString(),
                     getValue(kExchangeRealArea).asString() + " " + getValue(kExchangeRealAddress).asString());
        break;
      case A::kExchangeHongBaoKaConfirm:
        sendExchange(getValue(kExchangeHongBaoKaPhone).asString(), getValue(kExchangeHongBaoKaName).asString(), "");
        break;
      case A::kExchangeRealFailed: {
        auto entry = item();
        // The item's configuration decides which form is opened again. Without an item or a
        // configuration the failure dialog only closes.
        auto config = entry ? gMgr().getItemManager().getItemConfigDataWithId(entry->getId()) : nullptr;
        if (config) showRegisteredView(config->isHongBaoKa() ? "ExchangeHongBaoKaLayer" : "ExchangeRealLayer", entry);
        break;
      }
      case A::kExchangeHuafeiFailed: showRegisteredView("ExchangeHuafeiLayer", item()); break;
      case A::kUseItemLevelNotEnough: enter("ChooseMjModeScene"); break;
      case A::kGetVipPoint:
      case A::kMiniGameGoldNotEnough: enter("StoreScene"); break;
      case A::kQianyiTipUpdate:
      case A::kQianyiForceUpdate: {
        CustomizedManager& customized = gMgr().getCustomizedManager();
        if (id == A::kQianyiTipUpdate) {
          customized.stQianyiTipUpdateAlertClicked("前往");
        } else {
          customized.stQianyiForceUpdateAlertClicked("前往");
        }
        // Stay keeps the update dialog on the screen after the download page has been asked for.
        customized.gotoDownloadPage();
        return After::Stay;
      }
      case A::kQianyiGetAward:
      case A::kQianyiGetAwardFailed: gMgr().getCustomizedManager().requestQianyiGetAward(playerUid()); break;
      case A::kCallService:
        // False is taken as a call that could not be started: the player gets a toast and the
        // dialog stays open.
        if (!gAppMiddleMgr().device_callService(playerUid(), sceneServices().onlineText(kConfigServiceCall))) {
          toast(AlertLayerProtocal::kCannotCallToast);
          return After::Stay;
        }
        break;
      case A::kDeleteMessage: {
        const auto* context = alertContextOf(alert_);
        // Without an attached message nothing is deleted and the dialog just closes.
        if (context && context->messageData)
          gMgr().getMessageManager().deleteMessageDataWithId(context->messageData->getId());
        break;
      }
      case A::kDeleteAllMessage: gMgr().getMessageManager().deleteAllMessage(); break;
      case A::kRankmatchDidSignup:
        // These keys end in an underscore and must match the ones under which the opener stored
        // the extras.
        if (auto* signup = offeredBy<RankmatchSignup>(controller_, "signupRankmatch"))
          signup->signupRankmatch(extra(alert_, "rankmatchId_"), extra(alert_, "modelId_"), extra(alert_, "roundId_"));
        break;
      case A::kCopyHongBaoCode:
        // Asked before the link is opened, since the scheme needs the installed app to answer it.
        // Otherwise a toast explains and the dialog stays.
        if (!gAppMiddleMgr().checkInstallWeChat()) {
          toast(AlertLayerProtocal::kNoWeChatToast);
          return After::Stay;
        }
        sceneServices().openUrl(std::string(AlertLayerProtocal::kWeChatScheme));
        break;
      case A::kDiamondBuySuccessGoSeat: {
        const std::int64_t itemId = soldItemId(goodsOf(alert_));
        gRZSTMgr().stLEBuySuccAlertButtonClicked(itemId, "立即打牌");
        // The sold item leads to its seat props row, whose room levels choose the table to enter.
        // An item without a row passes an empty list of levels.
        const auto* props = gMgr().getSeatPropsManager().getSeatPropsConfigWithItemId(itemId);
        controller_.quickEnterOnlineRoomByLevels(props ? props->roomLevels : std::vector<std::int64_t>{});
        break;
      }
      case A::kDiamondBuySuccessGoUse:
        gRZSTMgr().stLEBuySuccAlertButtonClicked(soldItemId(goodsOf(alert_)), "前往使用");
        action(EventActionId::kShowMatchrankAlertLayer);
        break;
      case A::kNewPlayerGift: enter("BagScene"); break;
      default: break;
    }
    return After::Hide;
  }

  // Back to the table of the hand still running: the seat manager's table, handed to the game
  // manager of its mode, then that mode's table scene.
  void returnToTable() {
    SeatManager& seats = gMgr().getSeatManager();
    const auto& table = seats.getSeatData();
    // Without a table nothing is entered, yet the dialog still closes, because the calling row
    // goes on to Hide.
    if (!table) return;
    seats.requestNohost(playerUid());
    const excel::RoomRow* room = table->getRoomData();
    // A table without a room row counts as mode 0. Only kGameOnlineMode has the table handed to
    // its manager, and this happens before enterTable so that the scene finds it there.
    const std::int64_t mode = room ? room->modeType : 0;
    if (mode == kGameOnlineMode) gMgr().getGameOnlineManager().setSeatData(table);
    controller_.enterTable(static_cast<int>(mode));
  }

  // A request that was sent ends here. One that was not is logged with its reason, and the failure
  // dialog is opened with the same item.
  void sendExchange(const std::string& phone, const std::string& name, const std::string& address) {
    auto entry = item();
    const CommerceSend sent = gMgr().getBagManager().requestExchangeReal(playerUid(), entry, phone, name, address);
    if (sent) return;
    print_app("exchange not sent: " + sent.reason);
    if (auto alerts = controller_.getAlertRootLayer()) alerts->showExchangeRealFailed(entry, sent.reason);
  }

  // These references are valid for one press only. Route lives inside answer(), which holds the
  // alert, while the controller is held by the caller's argument; do not store a Route for later.
  ControllerBase& controller_;
  AlertLayerBase& alert_;
  Press press_;
  // Null for a close press, so test it before use.
  RZButton* button_;
};

// Common path of the three handlers: it runs the route, then carries out what the route left to
// do.
void answer(const std::shared_ptr<ControllerBase>& controller, AlertLayerBase& alert, Press press, RZButton* button) {
  // Held: an answer may close the dialog or change the screen.
  auto held = alert.shared_from_this();
  // Without a target controller no row can run, so there are no statistics and no effect, but the
  // dialog can still be dismissed.
  if (!controller) {
    alert.hide(true);
    return;
  }
  switch (Route(*controller, alert, press, button).run()) {
    case After::Hide:
      // The effect may already have started closing this dialog and still return Hide; the check
      // avoids hiding it twice.
      if (!alert.getHiding()) alert.hide(true);
      break;
    case After::Stay: break;
  }
}

}  // namespace

// Passes no button, as the close control has no RZButton to carry a coupon.
void AlertLayerProtocal::alertDidClickedClose(AlertLayerBase& alert) {
  answer(getTarget(), alert, Press::Close, nullptr);
}

void AlertLayerProtocal::alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) {
  answer(getTarget(), alert, Press::Left, &button);
}

// The button goes along because the coupon chosen for a purchase is attached to it and read in
// buy().
void AlertLayerProtocal::alertDidClickedRight(AlertLayerBase& alert, RZButton& button) {
  answer(getTarget(), alert, Press::Right, &button);
}

}  // namespace mj
