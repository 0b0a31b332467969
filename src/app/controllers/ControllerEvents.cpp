// The bus events every controller reacts to, and the award chain they start (award dialog, then
// level-up dialog, then new achievements and, half a second later, new titles).

#include <string>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/achievement/AchievementManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/title/TitleManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/views/pay/PayDialogArgs.h"

namespace mj {
namespace {

// Replaces every occurrence of `from` in `text` by `to`.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, because an empty string matches at every position and the
  // loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// With no alert layer nothing can be open, so a null `alerts` answers false and callers need no
// check of their own.
bool isOpen(const std::shared_ptr<AlertRootLayer>& alerts, std::int64_t id) {
  return alerts && alerts->getAlertLayerWithId(id) != nullptr;
}

}  // namespace

// Ties each bus event to its handler. Several events may share one handler, as
// "responseMarqueeInfo" and "onSetMarqueeInfo" do, so a change to a handler has to suit every
// event listed for it here.
void ControllerBase::initEventListener() {
  listen("APP_ENTER_FOREGROUND_EVENT", &ControllerBase::handleEnterForeground);
  listen("didResponseSelfInfo", &ControllerBase::handleDidResponseSelfInfo);
  listen("didResponseUserInfo", &ControllerBase::handleDidResponseUserInfo);
  listen("responseSetPassword", &ControllerBase::handleSetPassword);
  listen("responseSubmitSmsVerificationCode", &ControllerBase::handleSubmitSmsVerificationCode);
  listen("responseBagInfo", &ControllerBase::handleBagInfo);
  listen("onPublishAchievement", &ControllerBase::handleOnAchievement);
  listen("onPublishTask", &ControllerBase::handleOnTask);
  listen("kDidUpdateOrderResult", &ControllerBase::handleDidUpdateOrderResult);
  listen("kOrderResultPending", &ControllerBase::handleOrderResultPending);
  listen("e_middle_image_picker_result", &ControllerBase::handleImagePickerResult);
  listen("kDidAddBean", &ControllerBase::handleDidAddBean);
  // Release builds never subscribe to this event, so the error dialog of handleDebug can only come
  // up in the other builds.
  if (!sceneServices().isRelease()) listen("on.debug", &ControllerBase::handleDebug);
  listen(EVENT_SOCKET_CLOSE, &ControllerBase::handleSocketConnectError);
  listen(EVENT_SOCKET_CONNECT_FAIL, &ControllerBase::handleSocketConnectFail);
  listen(EVENT_HTTP_REQUEST_FAIL, &ControllerBase::handleHttpRequestFail);
  listen(EVENT_RECONNECT_TIMEOUT, &ControllerBase::handleReconnectTimeout);
  listen(EVENT_DID_LEVEL_UP, &ControllerBase::handleLevelUp);
  listen("responseSocketEntry", &ControllerBase::handleLoginSuccess);
  listen(EVENT_NETWORK_STATUS_CHANGE, &ControllerBase::handleNetworkChange);
  listen("didResponseVipAddLevel", &ControllerBase::handDidResponseVipAddLevel);
  listen("onPublishTitle", &ControllerBase::handleOnTitle);
  listen("responseMarqueeInfo", &ControllerBase::handleMarqueeInfo);
  listen("kDidGetSysMarqueeInfo", &ControllerBase::handleSysMarqueeInfo);
  listen("onSetMarqueeInfo", &ControllerBase::handleMarqueeInfo);
  listen("responseBuyGoods", &ControllerBase::handleBuyGoods);
  listen("onPublishUserItems", &ControllerBase::handleOnUserItems);
  listen(EVENT_RESPONSE_RANKMATCH_SIGN_UP, &ControllerBase::handlerRankmatchSignup);
  listen("responseQianyiGetAward", &ControllerBase::handleQianyiGetAward);
  listen("responseRedSignAward", &ControllerBase::handleRedSignAward);
  listen(EVENT_ON_USER_SYSTEM_INFO, &ControllerBase::handleUserSystemInfo);
  listen(EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD, &ControllerBase::handleRechargeCarnivalAward);
  listen(EVENT_ON_USER_ICON_CHANGE, &ControllerBase::handleHeadChange);
  listen("responseGetStarAward", &ControllerBase::handleAwardGameStar);
  listen(EVENT_RESPONSE_DIAMOND_TO_GOLD, &ControllerBase::handleDiamondToGold);
  listen("handle_get_coupon", &ControllerBase::handleGetCoupon);
  listen(EVENT_BAG_NEED_UPDATE_FOR_END_TIME, &ControllerBase::handleBagNeedUpdate);
  listen("handle_get_ad_award", &ControllerBase::handleGetAdAward);
  listen("didResponseGetVipLevelPackage", &ControllerBase::handleDidResponseGetVipLevelPackage);
  listen("responseGetFreePackageAward", &ControllerBase::handleResponseGetFreePackageAward);
  listen("handle_get_pacakge_award", &ControllerBase::handleGetPackageAward);
}

// ---- profile refreshes

void ControllerBase::handleEnterForeground(const Value&) { enterTime_ = sceneServices().serverSeconds(); }
void ControllerBase::handleDidResponseSelfInfo(const Value&) { reloadProfile(); }
void ControllerBase::handleDidResponseUserInfo(const Value& msg) {
  // The event also arrives for other players' data; the profile is reloaded only when the message
  // is flagged as the player's own.
  if (msg["isSelfInfo"].asBool()) reloadProfile();
}
void ControllerBase::handleSetPassword(const Value& msg) {
  if (msg["code"].asInt(-1) == NetCode::OK) reloadProfile();
}
// A bound phone makes the guest a full account, as a password does: the profile bar follows.
void ControllerBase::handleSubmitSmsVerificationCode(const Value& msg) {
  // Success alone is not enough: the code must also have been of the phone-binding type, and other
  // verifications leave the profile as it is.
  if (msg["code"].asInt(-1) == NetCode::OK && msg["data"]["smsCode"].asInt(0) == kSmsCodeTypeBindPhone) reloadProfile();
}
void ControllerBase::handleBagInfo(const Value&) { reloadProfile(); }
void ControllerBase::handleDidAddBean(const Value&) { reloadProfile(); }
void ControllerBase::handleOnUserItems(const Value&) { reloadProfile(); }
void ControllerBase::handleHeadChange(const Value&) { reloadProfile(); }

// ---- achievements, tasks, titles

void ControllerBase::handleOnAchievement(const Value&) {
  // The unread state is refreshed on every achievement event, even when no toast follows, since
  // showNewAchievement skips achievements the title manager does not hold.
  gMgr().getTitleManager().updateIsHasUnread();
  showNewAchievement();
}

// Builds the toast from a fixed opening plus the task's configured content. When the id is not a
// number or has no configuration, the generic word is used and the toast reads "恭喜！达成任务".
void ControllerBase::handleOnTask(const Value& msg) {
  const Value& task = msg["data"];
  if (!task.isMap()) return;
  std::string text = "恭喜！达成";
  std::optional<std::int64_t> id;
  if (task["id"].isNumber()) id = task["id"].asInt();
  auto config = id ? gMgr().getTaskManager().getTaskConfigDataWithId(id) : nullptr;
  text += config ? config->getContent() : std::string("任务");
  showToast(text);
}

// Goes through the same delayed check as the award chain, so a title event that arrives while a
// check is already pending adds no second one.
void ControllerBase::handleOnTitle(const Value&) { showNewTitle(0.5); }

// ---- payments and purchases

void ControllerBase::handleDidUpdateOrderResult(const Value& msg) {
  // Done before the payload is examined, so the loading layer goes away even when the message
  // carries no usable order.
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  const Value& table = msg["data"];
  if (!table.isMap()) return;
  // The pay manager's own record of the order when it has one, else the record the event
  // carries.
  OrderDataPtr order = gMgr().getPayManager().getProperOrderData(table["orderId"].asString());
  // The kSubmitOrderFailed case below reads `order` without a null check, so it relies on this
  // fallback yielding a record.
  if (!order) order = pay::orderFromArgs(table);
  const std::int64_t status = table["status"].asInt(-1);
  switch (status) {
    case OrderStatus::kPaySucceeded:
      // At a table a paid order first closes the open dialogs (the kept top ones stay).
      if (alertRootLayer_ && dynamic_cast<GameControllerBase*>(this)) alertRootLayer_->popAllAlertLayer();
      // Comes after the pop above, which could otherwise close this dialog along with the others.
      showPaySuccessful(order);
      reloadProfile();
      break;
    case OrderStatus::kPayFailed: showPayFailed(order); break;
    case OrderStatus::kSubmitOrderSucceeded: showToast("订单已提交成功，正在处理支付结果！", 1.5); break;
    case OrderStatus::kSubmitOrderFailed: {
      // Works on a record rebuilt from the order's argument form, so the goods data and the
      // default error text are set on `failed` and not on `order`.
      OrderDataPtr failed = pay::orderFromArgs(pay::orderArg(*order));
      if (order->getGoodsData()) failed->setGoodsData(order->getGoodsData());
      // Only an empty message gets the generic network error; a reason already recorded with the
      // order is kept.
      if (failed->getErrorMsg().empty()) failed->setErrorMsg("网络错误");
      showPayFailed(failed);
      break;
    }
    case OrderStatus::kSubmitOrderUnkown: {
      // The pay manager may settle the order within the second; only a still-unknown one warns.
      const Value orderId = table["orderId"];
      // The callback runs a second later, when the controller may be gone. A weak pointer lets it
      // find that out without keeping the controller alive in the meantime.
      std::weak_ptr<ControllerBase> weak = weakSelfAs<ControllerBase>();
      performWithDelay(
          *this,
          [weak, orderId] {
            auto self = weak.lock();
            if (!self) return;
            // Starts as unknown, so an order missing from the pay manager's list still brings up
            // the warning. This variable is the callback's own and hides the outer `status`.
            int status = OrderStatus::kSubmitOrderUnkown;
            for (const auto& known : gMgr().getPayManager().getOrderList()) {
              // The loop does not stop at a match: if the list held the same order id twice, the
              // later entry would decide.
              if (known && known->getOrderId() == orderId.asString()) status = known->getStatus();
            }
            if (status == OrderStatus::kSubmitOrderUnkown)
              self->showToast("支付结果未知！如果已支付，但是道具未到账，请联系客服", 5.0);
          },
          1.0);
      break;
    }
    default: break;
  }
}

// The pay server has not answered about an order yet: the player may well have paid and must
// not read it as failed (and pay again).
void ControllerBase::handleOrderResultPending(const Value&) { showToast("支付结果确认中，请勿重复支付", 3.0); }

void ControllerBase::handleBuyGoods(const Value& msg) {
  if (!alertRootLayer_) return;
  const Value& goodsId = msg["goodsId"];
  // A message without a numeric goods id is dropped silently, whether the purchase succeeded or
  // failed, because both dialogs need the goods to show.
  if (!goodsId.isNumber()) return;
  // Goods the catalogue does not hold show no dialog.
  const GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(goodsId.asInt());
  if (!goods) return;
  if (msg["code"].asInt() == 200) {
    alertRootLayer_->showBuySuccessfulAlert(goods);
  } else {
    alertRootLayer_->showBuyFailedAlert(goods);
  }
}

// ---- the head picture

void ControllerBase::handleImagePickerResult(const Value& msg) {
  const Value& path = msg["filePath"];
  // No usable path means no picture was picked. The picker's own error text is shown if there is
  // one, else the plain "取消选择" (selection cancelled).
  if (!path.isString() || path.str().empty()) {
    const Value& error = msg["errorMsg"];
    showToast(error.isString() && !error.str().empty() ? error.str() : std::string("取消选择"));
    return;
  }
  if (alertRootLayer_) alertRootLayer_->showUploadHead(path.str(), msg["info"]);
}

// ---- debug errors

void ControllerBase::handleDebug(const Value& msg) {
  const Value& error = msg["msg"];
  if (!error.isString() || error.str().empty() || !alertRootLayer_) return;
  std::string text = error.str();
  // Only the error text is converted, since the version line is put in front afterwards. For
  // example "<nil>" becomes "《nil》".
  replaceAll(text, "<", "《");
  replaceAll(text, ">", "》");
  AlertData data;
  data.title = "错误提示";
  // The full version (app and resource) tells which build and which update failed.
  data.msg = "verion:" + sceneServices().appVersion() + "." + sceneServices().resVersion() + "\n" + text;
  data.leftBtnTitle = "确  定";
  data.leftBtnType = 1;
  alertRootLayer_->addAlertLayer(std::move(data));
}

// ---- connection events: handed to the reconnect policy

void ControllerBase::handleSocketConnectError(const Value& msg) {
  // The component is looked up anew for each event, so one attached or removed later is respected.
  // Without it the event is ignored; the four handlers below work the same way.
  if (auto c = getComponent<ConnectProtocal>()) c->socketClosed(msg);
}
void ControllerBase::handleSocketConnectFail(const Value& msg) {
  if (auto c = getComponent<ConnectProtocal>()) c->socketConnectFailed(msg);
}
void ControllerBase::handleHttpRequestFail(const Value& msg) {
  if (auto c = getComponent<ConnectProtocal>()) c->httpRequestFailed(msg);
}
void ControllerBase::handleReconnectTimeout(const Value& msg) {
  if (auto c = getComponent<ConnectProtocal>()) c->reconnectTimeout(msg);
}
void ControllerBase::handleNetworkChange(const Value& msg) {
  if (auto c = getComponent<ConnectProtocal>()) c->networkStatusChanged(msg["status"].asInt32());
}

// Receives failed authorisations as well as successful ones, so the loading layer is hidden before
// the code is looked at.
void ControllerBase::handleLoginSuccess(const Value& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  const std::int64_t code = msg["code"].asInt();
  if (code == 200) {
    // A network error dialog left from the lost connection no longer applies once the socket is
    // authorised, so it is removed by its id before the update check starts.
    if (alertRootLayer_) alertRootLayer_->removeAlertLayerWithId(AlertId::kNetworkError);
    sceneServices().checkUpdate(true);
    return;
  }
  if (alertRootLayer_) alertRootLayer_->showNetworkError("socket授权错误:" + std::to_string(code));
}

// ---- marquee

void ControllerBase::handleMarqueeInfo(const Value&) {
  if (sceneRootlayer_) sceneRootlayer_->scrollShowMarquee();
}
void ControllerBase::handleSysMarqueeInfo(const Value&) {
  if (sceneRootlayer_) sceneRootlayer_->clearShowMarquee();
}

// ---- awards

void ControllerBase::handDidResponseVipAddLevel(const Value& msg) {
  // Held by value because the callback runs after this handler has returned and must not depend on
  // `msg`.
  const Value addLevel = msg["addlevel"];
  std::weak_ptr<ControllerBase> weak = weakSelfAs<ControllerBase>();
  performWithDelay(
      *this,
      [weak, addLevel] {
        auto self = weak.lock();
        if (self && self->alertRootLayer_)
          self->alertRootLayer_->showRegisteredView(kVipUpLevelEffectView, Value::map({{"addlevel", addLevel}}), true,
                                                    1000);
      },
      1.0);
}

void ControllerBase::handlerRankmatchSignup(const Value& msg) {
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
  showToast(msg["code"].asInt() == 200 ? "报名成功！" : "请求“报名”失败，请重试！");
}

void ControllerBase::handleQianyiGetAward(const Value& msg) {
  const std::int64_t code = msg["code"].asInt();
  // Success needs both code 200 and some award data. A 200 with empty data falls through to the
  // failure alert below, unless it is the code excluded there.
  if (code == 200 && msg["data"].truthy()) {
    reloadProfile();
    showAward(msg["data"]);
    return;
  }
  // This one code ends quietly, with neither an award nor a failure alert.
  if (code == NetCode::USR::HAS_GET_OPPO_MOVE_AWARD) return;
  if (alertRootLayer_) alertRootLayer_->showQianyiGetAwardFailedAlert();
}

void ControllerBase::handleRedSignAward(const Value&) {}
void ControllerBase::handleUserSystemInfo(const Value&) {}

void ControllerBase::handleRechargeCarnivalAward(const Value& msg) {
  if (msg["code"].asInt() == 200) {
    reloadProfile();
    // The award sits under "awardData" in this event, not under "data" as in the other award
    // handlers.
    showAward(msg["awardData"]);
  } else {
    showToast("领取礼包失败");
  }
}

void ControllerBase::handleAwardGameStar(const Value& msg) { showAward(msg["data"]); }

void ControllerBase::handleDiamondToGold(const Value& msg) {
  // Any other code is passed over without a toast, unlike the carnival award above, which reports
  // its failure.
  if (msg["code"].asInt() == 200) showAward(msg["data"]);
}

void ControllerBase::handleGetCoupon(const Value& msg) { showAward(msg["data"]); }

void ControllerBase::handleBagNeedUpdate(const Value&) { gMgr().getBagManager().updateBagInfo(); }

void ControllerBase::handleGetAdAward(const Value& msg) {
  if (msg["code"].asInt() != 200) return;
  // Position 4 grants one more sign-in turn, not goods: it shows a toast, spins the wheel if its
  // dialog is open, and returns before showAward.
  if (msg["positionId"].asInt() == 4) {
    showToast("获得一次签到次数");
    if (alertRootLayer_) {
      if (auto wheel = alertRootLayer_->getAlertLayerWithId(AlertId::kShouQiHongBaoAlertLayer)) {
        // The lookup by id gives only a general layer, so the cast checks that it really can spin;
        // otherwise nothing is spun and the toast is all the player sees.
        if (auto* spin = dynamic_cast<SignWheelSpin*>(wheel.get())) spin->zhuanOnClicked();
      }
    }
    return;
  }
  showAward(msg["data"]);
}

void ControllerBase::handleDidResponseGetVipLevelPackage(const Value& msg) { showAward(msg["data"]); }
void ControllerBase::handleResponseGetFreePackageAward(const Value& msg) { showAward(msg["data"]); }
void ControllerBase::handleGetPackageAward(const Value& msg) { showAward(msg["data"]); }

void ControllerBase::handleLevelUp(const Value&) { showLevelUp(); }

// ---- the award chain

void ControllerBase::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  // Hiding comes first because showLevelUp gives up while the award dialog still counts as open.
  // Confirm and close both lead on to the same next step.
  alert.hide(true);
  showLevelUp();
}

void ControllerBase::gainAwardAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showLevelUp();
}

// Resumes the chain where showLevelUp stopped after opening its dialog: achievements at once,
// titles half a second later.
void ControllerBase::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide(true);
  showNewAchievement();
  showNewTitle(0.5);
}

// Returns true only if the level-up dialog was opened. Levels 4 and 5 open it; 5 and 5, or a
// missing level, go straight on to achievements and titles.
bool ControllerBase::showLevelUp() {
  // Leaves before the levels are read or marked as shown, so a level-up that arrives under an open
  // award dialog is picked up when that dialog's buttons call this again.
  if (isOpen(alertRootLayer_, AlertId::kGainAward) || isOpen(alertRootLayer_, AlertId::kLevelUp)) return false;
  const SceneServices& s = sceneServices();
  const auto oldLevel = s.oldLevel();
  const auto newLevel = s.newLevel();
  bool shown = false;
  if (oldLevel && newLevel && *oldLevel < *newLevel && alertRootLayer_)
    shown = alertRootLayer_->showLevelUp(*oldLevel, *newLevel) != nullptr;
  // Reported even when no dialog came up, and only after both levels have been read.
  s.didShowLevelUp();
  if (shown) return true;
  // With no dialog there is no close button to carry the chain on, so the next steps are started
  // here.
  showNewAchievement();
  showNewTitle(0.5);
  return false;
}

void ControllerBase::showNewAchievement() {
  AchievementManager& achievements = gMgr().getAchievementManager();
  TitleManager& titles = gMgr().getTitleManager();
  const auto list = achievements.getNewAchievementList();
  for (const auto& achievement : list) {
    // Achievements unknown to the title manager get no toast, yet they count as shown with the
    // rest of the list below.
    if (!achievement || !titles.isExistAchievementId(achievement->getAchievementId())) continue;
    showToast("恭喜您完成成就：" + achievement->getContent());
  }
  if (!list.empty()) achievements.didShowNewAchievement();
}

void ControllerBase::showNewTitle(double delaySeconds) {
  // The handle doubles as a pending flag: a further call neither adds a check nor restarts the
  // delay. With calls at 0 and 0.3 seconds and a delay of 0.5, one check runs at 0.5.
  if (delayShowNewTitleHandle_) return;
  std::weak_ptr<ControllerBase> weak = weakSelfAs<ControllerBase>();
  delayShowNewTitleHandle_ = performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before any of the early returns below; a handle left set would make every later
        // showNewTitle return at once.
        self->delayShowNewTitleHandle_.reset();
        const auto& alerts = self->alertRootLayer_;
        // Leaves the new titles unmarked while one of these dialogs is open, so a later check can
        // still show them. Closing the award or level-up dialog leads back to showNewTitle.
        if (isOpen(alerts, AlertId::kGainAward) || isOpen(alerts, AlertId::kLevelUp) ||
            isOpen(alerts, AlertId::kCompleteAchieve))
          return;
        TitleManager& titles = gMgr().getTitleManager();
        const auto list = titles.getNewTitleList();
        // The list itself may be absent as well as empty; in both cases there is nothing to show
        // or to mark.
        if (!list || list->empty()) return;
        Value ids = Value::list();
        for (std::int64_t id : *list) ids.push(id);
        if (alerts) alerts->showTitleCompleteAlert(ids);
        titles.didShowNewTitle();
      },
      delaySeconds);
}

}  // namespace mj
