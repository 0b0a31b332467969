#pragma once
// The controller components that answer the home screen's account and mail dialogs (the
// authorization screen installs the feedback one too). Each exports its operations onto its
// controller, which forwards the dialogs' reports to it (LobbyDialogReports.h).
//
//   FeedbackAlertProtocal       send the feedback ("msg_submit_feedback" to the login server; the
//                               thanks only once the server has taken it), the customer-service
//                               dialog, close
//   ChangePasswordAlertProtocal the change-password and set-password forms
//   LoginAlertProtocal          the account-switch form
//   MessageAlertProtocal        the mail box: delete one (after a confirmation that carries the
//                               message), delete all (after a confirmation), take an attachment
//
// Failures leave the dialog open so nothing typed is lost: feedback without a reachable network,
// that the HTTP client refused or that no server answered shows a toast; password changes and account switches report
// their results in the dialogs that wait for them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "platform/value/Value.h"

namespace mj {

// What the components ask of the account, network and mail side.
struct LobbyDialogServices {
  // Hands the feedback's fields to the login server (msg_submit_feedback); false when refused.
  // When it was taken, `done` is called later with whether the server answered.
  std::function<bool(const Value& fields, std::function<void(bool answered)> done)> sendFeedback;
  // The device's fields of the feedback message: device, sysVer, channel, apn, operator, version.
  std::function<Value()> deviceFields;
  std::function<std::optional<std::int64_t>()> uid;
  // The credential the account manager keeps for the account (its login token): the old
  // credential of a first password, whose account has no password the player knows.
  std::function<std::string()> accountPassword;
  std::function<void(std::int64_t uid, const std::string& newPassword, const std::string& oldPassword)> setPassword;
  std::function<bool(std::string_view account, const std::string& password)> switchAccount;
  std::function<void(std::int64_t uid, const Value& messageId)> requestMessageAward;
};
LobbyDialogServices& lobbyDialogServices();
void setLobbyDialogServices(LobbyDialogServices services);

class FeedbackAlertProtocal : public ControllerComponent,
                              public FeedbackAlertDidClickedSend,
                              public FeedbackAlertDidClickedCallService,
                              public FeedbackAlertDidClickedClose {
 public:
  static constexpr std::string_view kSendFailedToast = "反馈失败，稍后再试";
  std::string_view getName() const override { return "FeedbackAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"feedbackAlertDidClickedSend", "feedbackAlertDidClickedCallService", "feedbackAlertDidClickedClose"};
  }
  void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) override;
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) override;
  void feedbackAlertDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }
  // The message's fields in their order.
  static Value feedbackFields(const std::string& text);

 private:
  // A feedback is on its way: further taps on submit wait for its outcome.
  bool sending_ = false;
};

class ChangePasswordAlertProtocal : public ControllerComponent,
                                    public ChangePasswordCancelClicked,
                                    public ChangePasswordConfirmClicked,
                                    public CancelOriginalPasswordClicked,
                                    public ConfirmOriginalPasswordClicked {
 public:
  std::string_view getName() const override { return "ChangePasswordAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"changePasswordCancelClicked", "changePasswordConfirmClicked", "cancelOriginalPasswordClicked",
            "confirmOriginalPasswordClicked"};
  }
  void changePasswordCancelClicked(AlertLayerBase& form) override { form.hide(true); }
  // The typed old password; the form stays open for the answer.
  void changePasswordConfirmClicked(AlertLayerBase& form, const std::string& oldPassword,
                                    const std::string& newPassword) override;
  void cancelOriginalPasswordClicked(AlertLayerBase& form) override { form.hide(true); }
  // The account's current password as the old one.
  void confirmOriginalPasswordClicked(AlertLayerBase& form, const std::string& newPassword) override;
};

class LoginAlertProtocal : public ControllerComponent,
                           public SwitchAccountConfirmClicked,
                           public SwitchAccountCancelClicked {
 public:
  std::string_view getName() const override { return "LoginAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"switchAccountConfirmClicked", "switchAccountCancelClicked"};
  }
  // Logs in with that account (no registration), with the account-switch overlay; the form
  // stays open for the outcome.
  void switchAccountConfirmClicked(AlertLayerBase& form, const std::string& account,
                                   const std::string& password) override;
  void switchAccountCancelClicked(AlertLayerBase& form) override { form.hide(true); }
};

class MessageAlertProtocal : public ControllerComponent,
                             public MessageAlertDidClickedDeleteAll,
                             public MessageAlertDidClickedDelete,
                             public MessageAlertDidClickedAward,
                             public MessageAlertDidClickedClose {
 public:
  std::string_view getName() const override { return "MessageAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"messageAlertDidClickedDeleteAll", "messageAlertDidClickedDelete", "messageAlertDidClickedAward",
            "messageAlertDidClickedClose"};
  }
  void messageAlertDidClickedDeleteAll(AlertLayerBase& box) override;
  void messageAlertDidClickedDelete(AlertLayerBase& box, const Value& message) override;
  void messageAlertDidClickedAward(AlertLayerBase& box, const Value& message) override;
  void messageAlertDidClickedClose(AlertLayerBase& box) override { box.hide(true); }
};

}  // namespace mj
