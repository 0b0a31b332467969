/*
 * Carries out the scene history, the profile bar's buttons, several dialog answers and the
 * reconnect policy. The components declare no data members: the history is one static list and the
 * connection state sits behind sceneServices(), so the instances on different controllers act on
 * the same state. Most answers go to the root layers of getTarget(), and a missing controller or
 * layer drops that part of the answer. Socket and network events run through autoConnectAgain,
 * which retries quietly, shows the connecting indicator or ends in showFailure.
 */
#include "app/controllers/protocals/BaseProtocals.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AchievementCompleteProtocal.h"
#include "app/controllers/protocals/ActionProtocal.h"
#include "app/controllers/protocals/AlertLayerProtocal.h"
#include "app/controllers/protocals/GoodsBuyAlertProtocal.h"
#include "app/controllers/protocals/PayProtocal.h"
#include "app/models/goods/GoodsManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"

namespace mj {

// ---- SceneProtocal

std::vector<std::string>& sceneHistory() {
  // Created on the first call and kept for the rest of the run. Callers get a reference, so their
  // edits change the one shared list.
  static std::vector<std::string> history;
  return history;
}

void SceneProtocal::didShowScene(std::string_view name) {
  auto& history = sceneHistory();
  if (name == "HomeScene") {
    history.assign(1, std::string(name));
    return;
  }
  // Going back to a known scene cuts the list after it: with HomeScene, A, B, showing A leaves
  // HomeScene, A. A new name is appended, so this method never adds a duplicate.
  auto it = std::find(history.begin(), history.end(), name);
  if (it != history.end()) {
    history.erase(it + 1, history.end());
  } else {
    history.emplace_back(name);
  }
}

bool SceneProtocal::isDidShowScene(std::string_view name) const {
  const auto& history = sceneHistory();
  return std::find(history.begin(), history.end(), name) != history.end();
}

void SceneProtocal::popScene() {
  const auto& history = sceneHistory();
  // From HomeScene, A, B this picks A; with fewer than two entries it falls back to HomeScene. The
  // name is copied, so it stays valid if the history is edited while the scene is entered. The
  // list is not shortened here; didShowScene does that once the target is shown.
  const std::string target = history.size() >= 2 ? history[history.size() - 2] : std::string("HomeScene");
  sceneServices().enterScene(target, Value::map({{"isPopScene", true}}), false);
}

void SceneProtocal::clearAllScene() { sceneHistory().clear(); }

// ---- ProfileNodeProtocal

namespace {

// The quick recharge offer of a currency with the goods the catalogue proposes for it.
void showQuickRecharge(ControllerBase& controller, std::int64_t alertId, std::string_view reason) {
  auto alerts = controller.getAlertRootLayer();
  if (!alerts) return;
  GoodsManager& goods = gMgr().getGoodsManager();
  // An id that is neither the diamond nor the bean offer gets the gold goods.
  const GoodsDataPtr offer = alertId == AlertId::kQuickChargeDiamond ? goods.getGoodsWithDeltaDiamond()
                             : alertId == AlertId::kQuickChargeBean  ? goods.getGoodsWithDeltaBean()
                                                                     : goods.getGoodsWithDeltaGold();
  alerts->showQuickRechargeAlertWithConfigId(alertId, offer, std::string(reason));
}

}  // namespace

void ProfileNodeProtocal::profileDidClickedAddGold(ProfileNode&) {
  auto controller = getTarget();
  if (!controller || !controller->checkNetword()) return;
  // A player who never paid is offered the first-recharge package instead, while its quick
  // charge is open.
  if (auto package = sceneServices().quickChargePackage()) {
    if (auto alerts = controller->getAlertRootLayer())
      alerts->showRegisteredDialog(AlertId::kPackage20AlertLayer, Value::map({{"data", std::move(*package)}}));
    // Returns even when there was no alert layer to show the package on, so the gold offer never
    // takes its place.
    return;
  }
  showQuickRecharge(*controller, AlertId::kQuickChargeGold, kAddGoldReason);
}

void ProfileNodeProtocal::profileDidClickedAddDiamond(ProfileNode&) {
  auto controller = getTarget();
  if (!controller || !controller->checkNetword()) return;
  showQuickRecharge(*controller, AlertId::kQuickChargeDiamond, kAddDiamondReason);
}

void ProfileNodeProtocal::profileDidClickedAddBean(ProfileNode&) {
  if (auto controller = getTarget()) showQuickRecharge(*controller, AlertId::kQuickChargeBean, kAddBeanReason);
}

void ProfileNodeProtocal::profileDidClickedHead(ProfileNode&) {
  // Uses the current controller, not this component's target, so the dialog opens on the screen
  // now in front.
  auto controller = ControllerBase::current();
  if (!controller) return;
  if (auto alerts = controller->getAlertRootLayer())
    alerts->showRegisteredDialog(AlertId::kDetailedInfoAlertLayer, Value::map());
}

// ---- TitleCompleteProtocal

void TitleCompleteProtocal::titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) { alert.hide(true); }

void TitleCompleteProtocal::titleCompleteAlertDidClickedShare(AlertLayerBase&) {
  sceneServices().shareScreen(sceneServices().onlineSwitch(kConfigShareIsHasLink));
}

void TitleCompleteProtocal::titleCompleteAlertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }

// ---- RankmatchAlertProtocal

void RankmatchAlertProtocal::rankmatchAlertDidClickedRule(AlertLayerBase&, bool byPlayer) {
  auto controller = getTarget();
  if (!controller) return;
  if (auto alerts = controller->getAlertRootLayer()) {
    // This dialog has no configured entry to draw on, so its title, alignment and ways of closing
    // are all set here.
    AlertData data;
    data.id = 1;
    data.alignment = "左对齐";
    data.enableBack = true;
    data.enableOutside = true;
    data.needCloseBtn = true;
    data.title = std::string(kRuleTitle);
    data.msg = sceneServices().rankmatchRuleText();
    alerts->addAlertLayer(std::move(data));
  }
  // Reported even when no alert layer could show the rules, but not when the controller is gone.
  sceneServices().reportRankmatchAlertClicked(byPlayer ? "规则" : "自动弹规则");
}

void RankmatchAlertProtocal::signupRankmatch(const Value& rankmatchId, const Value& modelId, const Value& roundId) {
  // Converts the three values to integers for the controller's method of the same name; without a
  // target the sign-up is dropped.
  if (auto controller = getTarget()) controller->signupRankmatch(rankmatchId.asInt(), modelId.asInt(), roundId.asInt());
}

// ---- PlayerInfoProtocal, UploadHeadProtocal

void PlayerInfoProtocal::playerInfoAlertLayerClickedClose(AlertLayerBase& alert) { alert.hide(false); }

void UploadHeadProtocal::uploadHeadLayerDidHide(AlertLayerBase&) {
  if (auto controller = ControllerBase::current()) controller->setPosition(0.0f, 0.0f);
}

// ---- SaleItemProtocal

std::int64_t playerUidNumber() {
  const auto uid = sceneServices().playerUid();
  if (!uid) return 0;
  // A uid that does not convert to a number also gives 0, so callers cannot tell it from having no
  // uid.
  const auto number = Value(*uid).toNumber();
  return number ? static_cast<std::int64_t>(*number) : 0;
}

void SaleItemProtocal::saleItemLayerDidClickedSale(AlertLayerBase& dialog) {
  // Only a dialog that implements SaleItemDialog and has an item id leads to a sale; any other is
  // just hidden.
  if (auto* sale = dynamic_cast<SaleItemDialog*>(&dialog); sale && sale->getItemId()) {
    sceneServices().requestSaleItem(playerUidNumber(), sale->getItemId(), sale->getSaleCount(), sale->getPrice());
  }
  dialog.hide(true);
}

void SaleItemProtocal::saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) {
  if (auto* sale = dynamic_cast<SaleItemDialog*>(&dialog); sale && sale->getItemId()) {
    // Sends the dialog's maximum count, not the count chosen in it, and adds the item's bid,
    // through a different request from the single sale.
    sceneServices().requestSaleTimeItem(playerUidNumber(), sale->getItemId(), sale->getMaxCount(), sale->getPrice(),
                                        sale->getItemBid());
  }
  dialog.hide(true);
}

// ---- ConnectProtocal

bool ConnectProtocal::getIsLogin() const { return sceneServices().isLogin(); }

void ConnectProtocal::showConnecting(double seconds) {
  auto controller = getTarget();
  if (!controller || !controller->getLoadingRootLayer()) return;
  // The overlay's callback can outlive the screen. The weak pointer avoids keeping the controller
  // alive through its own loading layer, and the component is looked up again when the callback
  // runs.
  std::weak_ptr<ControllerBase> weak = controller;
  LoadingOptions options;
  options.delayShowTime = 0.0;
  options.needBlock = false;
  options.text = std::string(kConnectingText);
  options.delayTime = seconds;
  options.callBack = [weak](LoadingLayer& overlay) {
    auto owner = weak.lock();
    auto self = owner ? owner->getComponent<ConnectProtocal>() : nullptr;
    if (self) self->showFailure(kTimeoutReason);
    // showFailure already hides the loading layer when it finds a target, so the overlay is hidden
    // here only if it is not on its way out.
    if (!overlay.getHiding()) overlay.hide(false);
  };
  controller->getLoadingRootLayer()->showLoading(options);
}

void ConnectProtocal::showFailure(std::string_view reason) {
  const SceneServices& s = sceneServices();
  // Runs before the target is checked, so the reconnect state is handled even when no screen can
  // show the failure.
  s.initReconnect();
  auto controller = getTarget();
  if (!controller) return;
  if (auto loading = controller->getLoadingRootLayer()) loading->hideLoading();
  auto alerts = controller->getAlertRootLayer();
  if (!alerts) return;
  // Behind a closed gate the login-again dialog replaces the error dialog, and the reason is not
  // shown.
  if (s.platformLoginGateClosed()) {
    alerts->showLoginAgain();
  } else {
    alerts->showNetworkError(reason);
  }
}

void ConnectProtocal::showNoNetworkToast() {
  const SceneServices& s = sceneServices();
  s.initReconnect();
  auto controller = getTarget();
  if (!controller) return;
  if (auto loading = controller->getLoadingRootLayer()) loading->hideLoading();
  if (auto toasts = controller->getToastRootLayer()) {
    toasts->addToast(std::string(s.onlineSwitch(kConfigSingleOpen) ? kNoNetworkSingleToast : kNoNetworkToast));
  }
}

// True only when logged in. On false the caller must drop its action: the player has been given an
// indicator, toast or dialog, and nothing here resumes the action later.
bool ConnectProtocal::checkConnectStatus() {
  const SceneServices& s = sceneServices();
  if (s.isLogin()) return true;
  if (s.isLogining()) {
    showConnecting();
    return false;
  }
  auto current = ControllerBase::current();
  const bool home = current && current->getClassName() == "HomeController";
  // The light toast is kept for the home screen with network status 0; other screens and other
  // statuses get the failure dialog.
  if (home && s.networkStatus() == 0) {
    showNoNetworkToast();
  } else {
    showFailure(kCheckFailReason);
  }
  return false;
}

void ConnectProtocal::connectAgain() {
  const SceneServices& s = sceneServices();
  // The login state is read after loginAgain has run, so the indicator appears only for a login
  // that was accepted and is still in progress.
  if (s.loginAgain(false) && s.isLogining()) showConnecting();
}

// The argument is ignored; it merely labels the call sites. The current controller decides whether
// reconnecting is allowed, while dialogs and the indicator appear on this component's target.
void ConnectProtocal::autoConnectAgain(std::string_view) {
  const SceneServices& s = sceneServices();
  if (s.platformLoginGateClosed()) return;
  auto current = ControllerBase::current();
  if (!current || !current->getEnableAutoLogin()) {
    showFailure(kNoAutoReason);
    return;
  }
  const SceneServices::AutoLogin answer = s.autoLoginAgain();
  if (!answer.started) {
    // An empty reason means the retry did not start and the player is told nothing.
    if (!answer.reason.empty()) showFailure(answer.reason);
    return;
  }
  auto controller = getTarget();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  const bool errorOpen = alerts->getAlertLayerWithId(AlertId::kNetworkError) ||
                         alerts->getAlertLayerWithId(AlertId::kNetworkErrorNoSingle) ||
                         alerts->getAlertLayerWithId(AlertId::kNetworkErrorNoHome);
  // Without a network-error dialog on screen the retry goes on unseen and the player is not
  // interrupted.
  if (!errorOpen) return;
  // Clears the whole alert stack, not just the error dialog, before the indicator takes over.
  alerts->popAllAlertLayer();
  if (s.isLogining()) showConnecting();
}

void ConnectProtocal::socketClosed(const Value& msg) {
  if (auto controller = getTarget()) {
    if (auto loading = controller->getLoadingRootLayer()) loading->hideLoading();
  }
  // Set before the retry below, so that attempt already runs under the limit of 2. A message
  // without a true isLogin leaves the limit as it was.
  if (msg["isLogin"].asBool()) sceneServices().setMaxReconnectCount(kMaxReconnect);
  autoConnectAgain("socketClosed");
}

void ConnectProtocal::socketConnectFailed(const Value&) {
  if (auto controller = getTarget()) {
    if (auto loading = controller->getLoadingRootLayer()) loading->hideLoading();
  }
  const SceneServices& s = sceneServices();
  // With a limit of 2, counts 0 and 1 lead to another attempt, and a count of 2 shows the failure.
  if (s.getMaxReconnectCount() > s.getReconnectCount()) {
    autoConnectAgain("socketConnectFailed");
  } else {
    showFailure(kSocketFailReason);
  }
}

void ConnectProtocal::httpRequestFailed(const Value& msg) {
  auto controller = getTarget();
  if (!controller) return;
  if (auto loading = controller->getLoadingRootLayer()) loading->hideLoading();
  if (auto alerts = controller->getAlertRootLayer()) {
    // An open account-switch dialog that can receive the failure gets the code and shows it in its
    // own way. The early return then skips showFailure, including its initReconnect call.
    if (auto open = alerts->getAlertLayerWithId(AlertId::kSwitchAccount)) {
      if (auto* receiver = dynamic_cast<LoginFailReceiver*>(open.get())) {
        receiver->loginFail(msg["code"]);
        return;
      }
    }
  }
  showFailure(kHttpFailReason);
}

void ConnectProtocal::reconnectTimeout(const Value&) { showFailure(kTimeoutReason); }

// The status itself is ignored: every change sets the limit to 2 again and tries to reconnect,
// whether the network came or went.
void ConnectProtocal::networkStatusChanged(int) {
  sceneServices().setMaxReconnectCount(kMaxReconnect);
  autoConnectAgain("networkStatusChanged");
}

// ---- the base set

std::vector<std::shared_ptr<ControllerComponent>> makeBaseComponents() {
  // Each call builds new instances, so controllers do not share components. Order matters if two
  // export the same name, because a lookup by name answers with the newest; a component a screen
  // adds later takes precedence over these.
  return {
      std::make_shared<ActionProtocal>(),
      std::make_shared<ProfileNodeProtocal>(),
      std::make_shared<GoodsBuyAlertProtocal>(),
      std::make_shared<AlertLayerProtocal>(),
      std::make_shared<SceneProtocal>(),
      std::make_shared<PayProtocal>(),
      std::make_shared<AchievementCompleteProtocal>(),
      std::make_shared<TitleCompleteProtocal>(),
      std::make_shared<ConnectProtocal>(),
      std::make_shared<RankmatchAlertProtocal>(),
      std::make_shared<PlayerInfoProtocal>(),
  };
}

}  // namespace mj
