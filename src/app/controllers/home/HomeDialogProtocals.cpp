/*
 * Binds the feedback, password, account-switch and mail dialogs to the account, network and
 * message managers. Each dialog handler reaches the outside through one shared set of function
 * slots, which starts with working defaults and can be replaced as a whole. Handlers fetch the
 * slots at the time of a tap, so a replacement counts from the next tap on. Sending feedback is
 * the one operation here that waits for an answer itself, guarded by a flag that blocks a second
 * send until the first one ends. The other handlers start a request or open a confirmation and
 * return.
 */
#include "app/controllers/home/HomeDialogProtocals.h"

#include <memory>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/login/LoginManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/network/Network.h"
#include "app/network/RequestBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/SeamFill.h"
#include "app/utils/StoredUid.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {
namespace {

LobbyDialogServices defaultLobbyDialogServices() {
  LobbyDialogServices s;
  s.sendFeedback = [](const Value& fields, std::function<void(bool answered)> done) {
    // Any answer means the server has the text; a transport failure completes without one.
    auto request = std::make_shared<RequestBase>(
        fields,
        [done](RequestBase& r) {
          if (done) done(r.getFailReason().empty());
        },
        std::string(HttpClient::kSelfLoggedMessage));
    // The HTTP client leaves this message's data to us: the player's words go in quoted, so a
    // line break typed into them stays inside this one line of the log.
    print_http("feedback of %s (version %q): %q", fields["uid"], fields["version"].asString(),
               fields["content"].asString());
    return gHttpClient().sendLoginServer(request);
  };
  // Runs on every feedback, so values that change while the game runs, such as the network type,
  // are read fresh each time.
  s.deviceFields = [] {
    AppMiddleMgr& device = gAppMiddleMgr();
    return Value::map({{"device", device.device_getDeviceName()},
                       {"sysVer", device.device_getDeviceInfo()},
                       {"channel", device.device_getChannelId()},
                       {"apn", device.device_getApnType()},
                       {"operator", device.device_getOperator()},
                       {"version", device.getVersion()}});
  };
  s.uid = storedUid;
  s.accountPassword = [] { return getValue(kToken, "").asString(); };
  s.setPassword = [](std::int64_t uid, const std::string& newPassword, const std::string& oldPassword) {
    gMgr().getUserManager().requestSetPassword(uid, newPassword, oldPassword);
  };
  s.switchAccount = [](std::string_view account, const std::string& password) {
    return gMgr().getLoginManager().switchAccount(account, password);
  };
  s.requestMessageAward = [](std::int64_t uid, const Value& id) {
    gMgr().getMessageManager().requestMessageAward(Value(uid), id);
  };
  return s;
}

// The function-local static is built on first use, so the order in which source files initialise
// their globals does not matter. The object stays at one address for the whole run.
LobbyDialogServices& storage() {
  static LobbyDialogServices services = defaultLobbyDialogServices();
  return services;
}

}  // namespace

LobbyDialogServices& lobbyDialogServices() { return storage(); }

// Slots the caller left empty are filled from newly built defaults, not from the set in use.
// Passing an empty struct therefore undoes every earlier replacement. The assignment happens in
// place, so references handed out by lobbyDialogServices() stay valid and see the new functions.
void setLobbyDialogServices(LobbyDialogServices given) {
  LobbyDialogServices d = defaultLobbyDialogServices();
  fillUnbound(given.sendFeedback, d.sendFeedback);
  fillUnbound(given.deviceFields, d.deviceFields);
  fillUnbound(given.uid, d.uid);
  fillUnbound(given.accountPassword, d.accountPassword);
  fillUnbound(given.setPassword, d.setPassword);
  fillUnbound(given.switchAccount, d.switchAccount);
  fillUnbound(given.requestMessageAward, d.requestMessageAward);
  storage() = std::move(given);
}

// ---- feedback

Value FeedbackAlertProtocal::feedbackFields(const std::string& text) {
  // The device is asked once and its answer reused, so the six device fields of one message
  // describe the same moment. Without a stored uid the message still goes out, with uid 0.
  const LobbyDialogServices& s = lobbyDialogServices();
  const Value device = s.deviceFields();
  const auto uid = s.uid();
  return Value::map({{"uid", uid ? Value(*uid) : Value(0)},
                     {"content", text},
                     {"device", device["device"]},
                     {"sysVer", device["sysVer"]},
                     {"channel", device["channel"]},
                     {"apn", device["apn"]},
                     {"operator", device["operator"]},
                     {"version", device["version"]}});
}

// Each exit that sends nothing must leave sending_ false, or later taps on submit would be
// ignored.
void FeedbackAlertProtocal::feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) {
  if (sending_) return;
  auto controller = getTarget();
  auto toasts = controller ? controller->getToastRootLayer() : nullptr;
  if (sceneServices().networkStatus() == 0) {
    if (toasts) toasts->addToastByConfigId(ToastId::kNetwordNotAvailable);
    return;
  }
  // The thanks waits for the server: a post that no server took must not read as sent.
  const std::weak_ptr<eng::Node> weakDialog = dialog.shared_from_this();
  // The answer can arrive after the player has left the scene or closed the dialog. Weak pointers
  // keep the pending request from holding either alive, and each is checked again when the answer
  // comes.
  const std::weak_ptr<ControllerBase> weakController = controller;
  auto outcome = [weakDialog, weakController](bool answered) {
    auto c = weakController.lock();
    // The component is looked up again through the controller, because a captured this could
    // dangle by now. The flag is cleared before the result is looked at, so a failed send can be
    // tried again from the same dialog.
    auto self = c ? c->getComponent<FeedbackAlertProtocal>() : nullptr;
    if (!self) return;
    self->sending_ = false;
    auto toastLayer = c->getToastRootLayer();
    if (!answered) {
      if (toastLayer) toastLayer->addToast(std::string(kSendFailedToast));
      return;
    }
    if (toastLayer) toastLayer->addToastByConfigId(ToastId::kFeedbackSuccess);
    // On failure the return above skips this, which keeps the typed text on screen for another
    // try.
    if (auto d = std::dynamic_pointer_cast<AlertLayerBase>(weakDialog.lock())) d->hide(true);
  };
  // Set before the call, not after it: if the outcome ran inside sendFeedback, a later assignment
  // would overwrite its reset and block submit for good. A refused send brings no outcome, so the
  // branch below clears the flag and shows the toast itself.
  sending_ = true;
  if (!lobbyDialogServices().sendFeedback(feedbackFields(text), outcome)) {
    sending_ = false;
    if (toasts) toasts->addToast(std::string(kSendFailedToast));
  }
}

// The feedback dialog closes even when there is no alert layer to show the customer-service dialog
// on.
void FeedbackAlertProtocal::feedbackAlertDidClickedCallService(AlertLayerBase& dialog) {
  if (auto controller = getTarget(); controller && controller->getAlertRootLayer())
    controller->getAlertRootLayer()->showCallService();
  dialog.hide(true);
}

// ---- passwords

void ChangePasswordAlertProtocal::changePasswordConfirmClicked(AlertLayerBase&, const std::string& oldPassword,
                                                               const std::string& newPassword) {
  const LobbyDialogServices& s = lobbyDialogServices();
  // The service takes the new password before the old one, the reverse of this handler's
  // parameters. Both are strings, so swapping them would still compile. Without a stored uid
  // nothing is sent.
  if (auto uid = s.uid()) s.setPassword(*uid, newPassword, oldPassword);
}

void ChangePasswordAlertProtocal::confirmOriginalPasswordClicked(AlertLayerBase&, const std::string& newPassword) {
  const LobbyDialogServices& s = lobbyDialogServices();
  // This form has no field for an old password, so the stored login token is passed in its place.
  if (auto uid = s.uid()) s.setPassword(*uid, newPassword, s.accountPassword());
}

// ---- account switch

void LoginAlertProtocal::switchAccountConfirmClicked(AlertLayerBase& form, const std::string& account,
                                                     const std::string& password) {
  if (!lobbyDialogServices().switchAccount(account, password)) {
    // Nothing was sent (what was typed is no account number, or the login could not go out):
    // no answer will come to end a wait, so the form shows the refusal at once and stays open.
    if (auto* receiver = dynamic_cast<LoginFailReceiver*>(&form))
      receiver->loginFail(Value(NetCode::USR::USER_NOT_EXIST));
    return;
  }
  // Reached only once the login request has gone out, so the overlay never covers a form that was
  // refused.
  if (auto controller = getTarget(); controller && controller->getLoadingRootLayer())
    controller->getLoadingRootLayer()->showSwitchAccount();
}

// ---- mail

void MessageAlertProtocal::messageAlertDidClickedDelete(AlertLayerBase&, const Value& message) {
  if (!message.isMap()) return;
  auto controller = getTarget();
  if (!controller || !controller->getAlertRootLayer()) return;
  auto dialog = controller->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kDeleteMessage);
  if (!dialog) return;
  dialog->setId(AlertId::kDeleteMessage);
  // The raw message stays in the dialog's extras, while the context set below gets a MessageData
  // built from it.
  alertExtras(*dialog).set("messageData", message);
  // The confirmation's right button deletes the mail the routing finds in the dialog's context.
  alertContext(*dialog).messageData = MessageData::create(message);
}

// Deletes nothing itself: it only opens the confirmation, and the id tells which dialog that is.
void MessageAlertProtocal::messageAlertDidClickedDeleteAll(AlertLayerBase&) {
  auto controller = getTarget();
  if (!controller || !controller->getAlertRootLayer()) return;
  if (auto dialog = controller->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kDeleteAllMessage))
    dialog->setId(AlertId::kDeleteAllMessage);
}

void MessageAlertProtocal::messageAlertDidClickedAward(AlertLayerBase&, const Value& message) {
  if (!message.isMap()) return;
  const LobbyDialogServices& s = lobbyDialogServices();
  // The id is handed on as the Value found in the message, without conversion to a number.
  if (auto uid = s.uid()) s.requestMessageAward(*uid, message["id"]);
}

}  // namespace mj
