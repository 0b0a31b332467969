/*
 * Keeps the stack of open dialogs of a screen and offers the calls that build, show and close
 * them. Dialogs come either from a configuration row, turned into AlertData and a
 * NormalAlertLayer, or from a factory registered under an id or a view path. Both ways lead
 * through pushAlertLayer, which may refuse a dialog, and a closed dialog leaves the list through
 * didCloseAlertLayer. The list is ordered from oldest to newest, and the factory tables are shared
 * by all layers of the app.
 */
#include "app/scenes/root/AlertRootLayer.h"

#include <algorithm>
#include <map>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/bag/BagRecords.h"
#include "app/scenes/root/AlertRootLayerRegistry.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

std::map<std::int64_t, AlertRootLayer::DialogFactory>& dialogFactories() {
  static std::map<std::int64_t, AlertRootLayer::DialogFactory> factories;
  return factories;
}

// Numbers become text; texts stay; anything else is left out.
Value placeholderFields(const Value& fields) {
  Value out = Value::map();
  for (const auto& [key, value] : fields.entries()) {
    if (value.isString()) {
      out.set(key, value);
    } else if (value.isNumber() || value.isBool()) {
      // Booleans are turned into text here as well.
      out.set(key, value.toString());
    }
  }
  return out;
}

std::map<std::string, AlertRootLayer::DialogFactory, std::less<>>& viewFactories() {
  static std::map<std::string, AlertRootLayer::DialogFactory, std::less<>> factories;
  return factories;
}

}  // namespace

Value& alertExtras(AlertLayerBase& alert) { return alert.attachment<AlertExtras>().values; }

// The reading counterpart of alertExtras: an alert without extras gives the absent value and does
// not gain an attachment by being asked.
const Value& alertExtrasOf(const AlertLayerBase& alert) {
  if (const auto* extras = alert.findAttachment<AlertExtras>()) return extras->values;
  return Value::absent();
}

// The ids listed in topIds_ are placed at kTopDepth, and popAllAlertLayer leaves them open unless
// includeTop is set.
AlertRootLayer::AlertRootLayer(const RootLayerParams& params)
    : controller_(params.controller),
      topIds_{AlertId::kQianyiTipUpdate, AlertId::kQianyiForceUpdate, AlertId::kAdAlertLayer,
              AlertId::kSignADDidClosedWarming, AlertId::kADDidClosedWarming} {}

// Compares addresses only, so it also works for an alert that has been closed in the meantime.
// Callers use it to learn whether a push was accepted.
bool AlertRootLayer::holds(const AlertLayerBase* alert) const {
  return std::any_of(alerts_.begin(), alerts_.end(), [alert](const auto& a) { return a.get() == alert; });
}

// Ignores a node that is no alert layer, and refuses any alert while the controller shows a web
// view. Nothing is returned, so a caller that needs to know has to ask holds. The list entry and
// both targets are set before addChild, so they are in place when the alert joins the node tree.
void AlertRootLayer::pushAlertLayer(const std::shared_ptr<eng::Node>& layer, std::optional<int> zOrder) {
  auto alert = std::dynamic_pointer_cast<AlertLayerBase>(layer);
  if (!alert) return;
  auto controller = getController();
  if (controller && controller->getDidShowWebView()) return;
  alerts_.push_back(alert);
  if (controller) alert->setTarget(controller);
  alert->setAlertTarget(selfAs<AlertRootLayer>());
  // A node can have only one parent, so an alert placed elsewhere is detached first.
  if (alert->getParent()) alert->removeFromParent(false);
  // An explicit zOrder wins over the depth chosen by id.
  addChild(alert, zOrder.value_or(isTopId(alert->getId()) ? kTopDepth : kOrdinaryDepth));
  // The message describes the alert by class name and id instead of carrying the alert itself; the
  // id is left out when the alert has none.
  Value info = Value::map({{"className", alert->getDescription()}});
  if (alert->getId()) info.set("id", *alert->getId());
  sceneServices().bus().sendMsg(EVENT_UI_DID_PUSH_ALERT, Value::map({{std::string(kAlertLayerKey), info}}));
}

// Sends the all-closed event only when this very removal empties the list; an alert that is not
// listed changes nothing and sends nothing.
void AlertRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  if (alerts_.empty()) return;
  for (auto it = alerts_.rbegin(); it != alerts_.rend(); ++it) {
    if (it->get() != &alert) continue;
    // Turns the reverse iterator into the forward one for the same element, as erase needs. With
    // three alerts and the newest matched, it.base() is the end and std::next(it).base() points to
    // index 2. Erasing may release the last reference to the alert, so it is not touched
    // afterwards.
    alerts_.erase(std::next(it).base());
    if (alerts_.empty()) sceneServices().bus().sendMsg(EVENT_UI_CLOSE_ALL_ALERT);
    return;
  }
}

// Searches from the newest, so of several alerts with the same id the latest is found. An empty id
// finds nothing, which means that alerts without an id cannot be looked up this way.
std::shared_ptr<AlertLayerBase> AlertRootLayer::getAlertLayerWithId(std::optional<std::int64_t> id) const {
  if (!id) return nullptr;
  for (auto it = alerts_.rbegin(); it != alerts_.rend(); ++it) {
    if ((*it)->getId() == id) return *it;
  }
  return nullptr;
}

void AlertRootLayer::removeAlertLayerWithId(std::optional<std::int64_t> id) {
  if (auto alert = getAlertLayerWithId(id)) alert->close();
}

void AlertRootLayer::popAllAlertLayer(bool includeTop, bool onlyBackClosable) {
  // A snapshot: closing removes entries, and a close answer may close others or push new ones.
  const std::vector<std::shared_ptr<AlertLayerBase>> snapshot = alerts_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const auto& alert = *it;
    // Skips an alert that went away as a result of an earlier close in this loop. Alerts pushed
    // during the loop are not in the snapshot and stay open.
    if (!holds(alert.get())) continue;
    if (!includeTop && isTopId(alert->getId())) continue;
    if (onlyBackClosable && !alert->getEnableBackKeyToClose()) continue;
    alert->close();
  }
}

// Only the newest alert receives the key. True means the key was used up, even if that alert
// chooses not to close; false, with no alert open, leaves the key to the caller.
bool AlertRootLayer::backKeyOnClicked() {
  if (alerts_.empty()) return false;
  auto newest = alerts_.back();  // held: the answer may release it
  newest->backKeyOnClicked();
  return true;
}

// Returns the alert even if pushAlertLayer refused it, so a non-null result does not prove that
// the dialog is on screen.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::addAlertLayer(AlertData data) {
  auto alert = NormalAlertLayer::create(std::move(data));
  pushAlertLayer(alert);
  return alert;
}

// Null when there is no id or no row for it. The fields are reduced to texts before they are
// handed over for the row's placeholders.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::addAlertLayerWithConfig(std::optional<std::int64_t> id,
                                                                          const Value& fields) {
  if (!id) return nullptr;
  const Value* row = sceneServices().alertData(*id, placeholderFields(fields));
  if (!row) return nullptr;
  AlertData data = AlertData::fromRow(*row);
  // An id in the row wins over the requested one. A row without an id takes the requested one, so
  // that getAlertLayerWithId can find the dialog.
  if (!data.id) data.id = *id;
  return addAlertLayer(std::move(data));
}

// ---- network and login failures

std::optional<std::string> AlertRootLayer::errorMsgOf(const AlertLayerBase& alert) {
  // Gives the reason that showNetworkError attached, which is not the message shown to the player.
  // A dialog without a text there gives nothing.
  const Value& text = alertExtrasOf(alert)["errorMsg"];
  if (text.isString()) return text.str();
  return std::nullopt;
}

namespace {
// The left button of the network-error dialog of the screens off the lobby (the home screen's
// dialog without offline play has the same).
constexpr std::string_view kNetworkErrorHomeTitle = "返回大厅";
}  // namespace

// All the checks come before the first change: a screen that wants no network errors, a web view,
// the same dialog already open or a missing row returns null with the screen untouched. Only then
// are the other dialogs and the guide cleared and the new dialog added.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showNetworkError(std::string_view reason) {
  const SceneServices& s = sceneServices();
  auto current = ControllerBase::current();
  if (!current || !current->getNeedShowNetworkError() || current->getDidShowWebView()) return nullptr;
  // The lobby's screens (home and the variant picker) offer the way to offline play and can be
  // left; elsewhere only the dialog's buttons end it.
  const std::string screen = current->getClassName();
  const bool home = screen == "HomeController" || screen == "ChooseMjModeController";
  // On a lobby screen the offline-play switch decides between kNetworkError (on) and
  // kNetworkErrorNoSingle (off). Any other screen gets kNetworkErrorNoHome, whatever the switch
  // says.
  const std::int64_t id =
      home ? (s.onlineSwitch(kConfigSingleOpen) ? AlertId::kNetworkError : AlertId::kNetworkErrorNoSingle)
           : AlertId::kNetworkErrorNoHome;
  // Repeated failures while this dialog is open do not stack a second one and are not reported
  // again.
  if (getAlertLayerWithId(id)) return nullptr;
  // Without its row there is no dialog to show: the screen's dialogs and guide stay as they are.
  const Value* row = s.alertData(id, Value());
  if (!row) return nullptr;
  AlertData data = AlertData::fromRow(*row);
  popAllAlertLayer();
  if (auto guide = current->getGuideRootLayer()) guide->removeGuideLayer();
  data.id = id;
  // The text of the last login error, if there is one, replaces the row's message. The reason
  // passed in goes only into the extras and the report.
  if (auto serverText = s.lastLoginErrorText()) data.msg = *serverText;
  // A retry that keeps failing (the server stays away) must not hold the player on a screen the
  // dialog blocks: the way home stands beside it.
  if (data.leftBtnTitle.empty()) data.leftBtnTitle = std::string(kNetworkErrorHomeTitle);
  data.needCloseBtn = home;
  data.enableBack = home;
  data.enableOutside = home;
  auto alert = addAlertLayer(std::move(data));
  alertExtras(*alert).set("errorMsg", std::string(reason));
  s.reportNetworkError(reason);
  if (auto loading = current->getLoadingRootLayer()) loading->hideLoading();
  // Closed last, when the dialog is already listed, so a further failure with the same id during
  // closing would stop at the id check above.
  s.closeConnect();
  return alert;
}

// Follows the same pattern as showNetworkError, but does not check for a web view itself and takes
// the dialog's text from the row alone. The loading layer is hidden and the connection closed even
// if no dialog could be made.
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showLoginAgain() {
  const SceneServices& s = sceneServices();
  auto current = ControllerBase::current();
  if (!current || !current->getNeedShowNetworkError()) return nullptr;
  const std::int64_t id = s.onlineSwitch(kConfigSingleOpen) ? AlertId::kLoginAgain : AlertId::kLoginAgainNoSingle;
  if (getAlertLayerWithId(id)) return nullptr;
  popAllAlertLayer();
  auto alert = addAlertLayerWithConfig(id);
  if (auto loading = current->getLoadingRootLayer()) loading->hideLoading();
  s.closeConnect();
  return alert;
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showCallService() {
  const SceneServices& s = sceneServices();
  const std::string app = s.appVersion();
  const std::string res = s.resVersion();
  const std::string versionName = "版本号: " + app + "    资源号: " + res;
  // A player without a uid appears as "未登录" (not logged in). The versions are passed both joined
  // in versionName and singly, so the row's text can use either form.
  return addAlertLayerWithConfig(AlertId::kCallService,
                                 Value::map({{"uid", s.playerUid().value_or("未登录")},
                                             {"versionName", versionName},
                                             {"appVersion", app},
                                             {"resVersion", res},
                                             {"serviceCall", s.onlineText(kConfigServiceCall)}}));
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showGuestLoginHint(const Value& limitId,
                                                                     const std::string& todoSomething) {
  auto alert = addAlertLayerWithConfig(AlertId::kGuestLoginHint,
                                       Value::map({{"activityName", sceneServices().onlineText(kConfigAuthorizeName)},
                                                   {"todoSomething", todoSomething}}));
  // Kept as an extra on the alert and not passed as a placeholder, so whoever handles the dialog
  // later can read it through alertExtrasOf. There is no alert to attach it to when the row is
  // missing.
  if (alert) alertExtras(*alert).set("limitId", limitId);
  return alert;
}

// ---- simple notices

std::shared_ptr<NormalAlertLayer> AlertRootLayer::addEditedRow(std::int64_t id,
                                                               const std::function<void(AlertData&)>& edit) {
  // The edit works on AlertData built from the row, not on the row itself. Here the requested id
  // replaces the row's own, unlike in addAlertLayerWithConfig, and an empty edit function is
  // allowed.
  const Value* row = sceneServices().alertData(id, Value());
  if (!row) return nullptr;
  AlertData data = AlertData::fromRow(*row);
  data.id = id;
  if (edit) edit(data);
  return addAlertLayer(std::move(data));
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showSaveInfo() {
  return addAlertLayerWithConfig(AlertId::kSaveProfile);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showGetPointAlert() {
  return addAlertLayerWithConfig(AlertId::kGetVipPoint);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showUseItemLevelNotEnough(std::optional<std::int64_t> level) {
  // The level fills a placeholder of the text, so without one no dialog is made.
  if (!level) return nullptr;
  return addAlertLayerWithConfig(AlertId::kUseItemLevelNotEnough, Value::map({{"level", *level}}));
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showHongBaoNotEnough(std::optional<std::int64_t> alertId) {
  return addAlertLayerWithConfig(alertId);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showShouQiHongBaoRuleAlert() {
  return addAlertLayerWithConfig(AlertId::kShouQiHongBaoRule);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showDisagreePrivacyPolicyAlertLayer() {
  return addAlertLayerWithConfig(AlertId::kDisagreePrivacyPolicy);
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showPicActionLayer(std::optional<std::int64_t> alertId,
                                                                     const std::string& title, const std::string& msg) {
  if (!alertId) return nullptr;
  // Capturing by reference is fine here because addEditedRow runs the edit before it returns and
  // does not keep it.
  return addEditedRow(*alertId, [&](AlertData& data) {
    data.title = title;
    data.msg = msg;
  });
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showMigrationNotice(std::int64_t id, const std::string& msg,
                                                                      bool force) {
  return addEditedRow(id, [&](AlertData& data) {
    data.msg = msg;
    // A forced notice can be ended neither by a close button, nor by the back key, nor by a tap
    // outside. Without force the row's own settings stay in effect.
    if (force) {
      data.needCloseBtn = false;
      data.enableBack = false;
      data.enableOutside = false;
    }
  });
}

std::shared_ptr<NormalAlertLayer> AlertRootLayer::showQianyiTipUpdateAlert(const std::string& msg, bool force) {
  return showMigrationNotice(AlertId::kQianyiTipUpdate, msg, force);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showQianyiForceUpdateAlert(const std::string& msg, bool force) {
  return showMigrationNotice(AlertId::kQianyiForceUpdate, msg, force);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showQianyiGetAwardAlert(const std::string& msg) {
  return showMigrationNotice(AlertId::kQianyiGetAward, msg, false);
}
std::shared_ptr<NormalAlertLayer> AlertRootLayer::showQianyiGetAwardFailedAlert() {
  return addAlertLayerWithConfig(AlertId::kQianyiGetAwardFailed);
}

// ---- registered dialogs

void AlertRootLayer::registerDialog(std::int64_t id, DialogFactory factory) {
  // A second registration under the same id replaces the first.
  dialogFactories()[id] = std::move(factory);
}

// An id registered with an empty factory counts as not registered, the same test that
// showRegisteredDialog makes.
bool AlertRootLayer::hasDialog(std::int64_t id) {
  auto it = dialogFactories().find(id);
  return it != dialogFactories().end() && it->second;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showRegisteredDialog(std::int64_t id, const Value& args, bool show,
                                                                     std::optional<int> zOrder) {
  auto it = dialogFactories().find(id);
  if (it == dialogFactories().end() || !it->second) {
    print_app("no dialog registered under id " + std::to_string(id));
    return nullptr;
  }
  auto alert = it->second(args);
  if (!alert) return nullptr;
  // A dialog that set its own id while being built keeps it; otherwise it takes the id it was
  // registered under, by which it can be found and removed.
  if (!alert->getId()) alert->setId(id);
  return pushBuilt(std::move(alert), show, zOrder);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::pushBuilt(std::shared_ptr<AlertLayerBase> alert, bool show,
                                                          std::optional<int> zOrder) {
  // The push may refuse the alert, and a listener of the push event may already have closed it, so
  // show runs only if the alert is still listed. The alert is returned in either case, and callers
  // that go on to use it can ask holds.
  pushAlertLayer(alert, zOrder);
  if (show && holds(alert.get())) alert->show(true);
  return alert;
}

// The ids come out in ascending order, since the table is a sorted map; entries with an empty
// factory are left out.
std::vector<std::int64_t> registeredAlertDialogIds() {
  std::vector<std::int64_t> ids;
  for (const auto& [id, factory] : dialogFactories()) {
    if (factory) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> registeredAlertViewPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, factory] : viewFactories()) {
    if (factory) paths.push_back(path);
  }
  return paths;
}

void AlertRootLayer::registerView(std::string path, DialogFactory factory) {
  viewFactories()[std::move(path)] = std::move(factory);
}

// Works like showRegisteredDialog but with a path as the key. The alert gets no id here, so
// getAlertLayerWithId finds it only if the factory gave it one.
std::shared_ptr<AlertLayerBase> AlertRootLayer::showRegisteredView(const std::string& path, const Value& args,
                                                                   bool show, std::optional<int> zOrder) {
  auto it = viewFactories().find(path);
  if (it == viewFactories().end() || !it->second) {
    print_app("no view registered under " + path);
    return nullptr;
  }
  auto alert = it->second(args);
  if (!alert) return nullptr;
  return pushBuilt(std::move(alert), show, zOrder);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showUploadHead(const std::string& filePath, const Value& info) {
  auto controller = getController();
  auto alert = showRegisteredView(kUploadHeadView, Value::map({{"filePath", filePath}, {"info", info}}));
  // A refused dialog must not shift the screen, or the player would be left looking at an empty
  // one.
  if (!alert || !holds(alert.get())) return alert;
  const float width = screenSize().width;
  // The two shifts cancel out for the dialog, which sits below the controller in the node tree. At
  // a width of 1280 the controller moves to -1280 and the dialog to 1280 inside it, so the dialog
  // is in view and the rest of the screen lies off to the left.
  alert->setPositionX(width);
  if (controller) controller->setPositionX(-width);
  return alert;
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showGainAwardAlert(const Value& award) {
  // An award of first-purchase items alone still plays the reveal (without a box).
  if (!AwardData::hasRows(award)) return nullptr;
  // The reward dialog runs its own entrance instead of the scale-in.
  return showRegisteredDialog(AlertId::kGainAward, Value::map({{"award", award}}), false);
}

// Passes false so that the dialog is not told to show itself with the usual animation, as with the
// reward dialog above.
std::shared_ptr<AlertLayerBase> AlertRootLayer::showLevelUp(std::int64_t oldLevel, std::int64_t newLevel) {
  return showRegisteredDialog(AlertId::kLevelUp, Value::map({{"oldLevel", oldLevel}, {"newLevel", newLevel}}), false);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showTitleCompleteAlert(const Value& titles) {
  // A dialog of new titles without any title has nothing to show.
  if (!titles.isList() || titles.empty()) {
    print_app("the title dialog is refused: no titles (" + titles.toJson() + ")");
    return nullptr;
  }
  return showRegisteredDialog(AlertId::kCompleteTitle, Value::map({{"titles", titles}}));
}

// ---- the settings dialog and the rules viewer

std::shared_ptr<AlertLayerBase> AlertRootLayer::showSettingAlertLayer(const Value& params) {
  // Parameters that are no map are replaced by an empty one, so the factory can rely on receiving
  // a map.
  return showRegisteredDialog(AlertId::kSettingAlertLayer, params.isMap() ? params : Value::map(), true);
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::showRulesAlertLayer(const Value& params) {
  // The viewer shows itself at full size as it is built.
  return showRegisteredDialog(AlertId::kRulesAlertLayer, params.isMap() ? params : Value::map(), false);
}

}  // namespace mj
