/*
 * Runs the player's profile dialog: it builds the head node and the information panel, takes their
 * reports and those of the forms opened from them, and turns these into requests or further
 * dialogs. Requests go to the UserManager and nothing waits for them; the answers come back as bus
 * messages to the handle methods, which show toasts, reload the nodes or close dialogs. These
 * handlers use the nodes without a null check, so init has to build both before
 * onEnterTransitionFinish starts to listen.
 */
#include "app/views/detail/DetailedInfoAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/detail/PasswordForms.h"
#include "app/views/detail/ProfileToast.h"
#include "app/views/pay/certification/CertificationAlertLayer.h"
#include "app/views/public/DialogParts.h"

namespace mj {
namespace {

// Takes the size only when both numbers are there; {width = 900} alone gives the whole fallback,
// not a mix of the two.
eng::Size sizeOf(const Value& params, eng::Size fallback) {
  const Value& s = params["size"];
  if (!s.isMap() || !s["width"].isNumber() || !s["height"].isNumber()) return fallback;
  return {static_cast<float>(s["width"].asDouble()), static_cast<float>(s["height"].asDouble())};
}

// The device picks pictures itself only on phones and tablets.
bool devicePicksPictures() {
  const std::string platform = deviceTargetPlatform();
  return platform == "android" || platform == "ios" || platform == "iphone" || platform == "ipad";
}

}  // namespace

void DetailedInfoAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kDetailedInfoAlertLayer);
  // The sheets come first because the nodes built below name their pictures by sheet entry, such
  // as "#profile_title.png".
  addPlist(kDigitSheet);
  addPlist(kSheet);
  addPlist(kBadgeSheet);
  dialogs::loadSheets();
  const eng::Size size = sizeOf(params_, kDefaultSize);
  auto root = dialogs::openCentred(*this, size, true, true);

  SubAlertFrameParams frame;
  frame.size = size;
  frame.titleUrl = "#profile_title.png";
  frame_ = SubAlertFrameNode::create(frame);
  frame_->setTarget(selfAs<DetailedInfoAlertLayer>());
  root->addChild(frame_, 0);
  if (frame_->getCloseButton()) frame_->getCloseButton()->setName("profileClose");

  const auto self = selfAs<DetailedInfoAlertLayer>();
  headNode_ = DetailedInfoHeadNode::create();
  headNode_->setTarget(self);
  headNode_->setPosition(200.0f, size.height / 2.0f - 25.0f);
  root->addChild(headNode_, 1);

  infoNode_ = DetailedInfoNode::create();
  infoNode_->setTarget(self);
  // The x is worked back from the panel's width, which leaves a margin of 30 at the dialog's right
  // edge whatever size was given.
  infoNode_->setPosition(size.width - DetailedInfoNode::kSize.width - 30.0f, 30.0f);
  root->addChild(infoNode_, 1);
}

void DetailedInfoAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, kEventResponseSetUserInfo, &DetailedInfoAlertLayer::handleSetUserInfo);
  dialogs::listen(*this, kEventResponseSetPassword, &DetailedInfoAlertLayer::handleSetPassword);
  dialogs::listen(*this, kEventDidResponseLogin, &DetailedInfoAlertLayer::handleLogin);
  dialogs::listen(*this, EVENT_ON_USER_ICON_CHANGE, &DetailedInfoAlertLayer::handleIconChange);
  dialogs::listen(*this, kEventResponseSubmitSmsVerificationCode, &DetailedInfoAlertLayer::handleSubmitSms);
}

void DetailedInfoAlertLayer::onExitTransitionStart() {
  // Drops every registration of this listener in one call, so a message added to
  // onEnterTransitionFinish needs no line of its own here.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void DetailedInfoAlertLayer::onExit() {
  // The flag keeps the report to one per dialog, even if onExit runs again. The value is the time
  // since creation: created at second 100 and left at 130, it reports 30.
  if (!reported_) {
    reported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

// Asks the target when it is a controller, otherwise the current controller. With neither, the
// player counts as not logged in, so the guarded actions are refused.
bool DetailedInfoAlertLayer::isLogin() const {
  auto controller = std::dynamic_pointer_cast<ControllerBase>(getTarget());
  if (!controller) controller = ControllerBase::current();
  return controller && controller->getIsLogin();
}

void DetailedInfoAlertLayer::toast(const std::string& text) { profile::toast(text); }

std::int64_t DetailedInfoAlertLayer::uid() const { return getValue(kUid).asInt(0); }

// Returns null when there is no controller, no alert root or no form for the id. The target is set
// here because the form's reports must reach this dialog, which sends the account requests.
std::shared_ptr<AlertLayerBase> DetailedInfoAlertLayer::openForm(std::int64_t id) {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return nullptr;
  auto form = controller->getAlertRootLayer()->showRegisteredDialog(id, Value::map());
  if (form) form->setTarget(selfAs<DetailedInfoAlertLayer>());
  return form;
}

// The panel goes first: with a sex edit pending, its reload empties the icon address in the user
// record, and the head node then reads that record.
void DetailedInfoAlertLayer::reloadView() {
  infoNode_->reloadData();
  headNode_->reloadData();
}

void DetailedInfoAlertLayer::close() {
  if (!isLogin() || !infoNode_->isChangedInfo()) {
    hide(true);
    return;
  }
  // Without an alert root the question cannot be asked, so the dialog closes and the edits are
  // dropped. Otherwise it stays open until the save alert reports left or right.
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) {
    hide(true);
    return;
  }
  if (auto alert = controller->getAlertRootLayer()->showSaveInfo()) alert->setTarget(selfAs<DetailedInfoAlertLayer>());
}

void DetailedInfoAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void DetailedInfoAlertLayer::alertDidClickedLeft(AlertLayerBase& alert, RZButton&) {
  alert.hide(false);
  hide(false);
}

void DetailedInfoAlertLayer::alertDidClickedRight(AlertLayerBase& alert, RZButton&) {
  const auto info = infoNode_->getChangedInfo();
  // A refused nickname gives no info, and its toast is already shown. Passing the empty result on
  // would make setUserInfo validate the panel again and show the toast twice. The alert closes
  // either way; the profile stays open with the edits.
  if (info) setUserInfo(info);
  alert.hide(false);
}

// Given info is used as it is; without any, the panel's validated edits are taken. Nothing is sent
// when there are no edits, when the validation refuses them or when the value is not a map.
void DetailedInfoAlertLayer::setUserInfo(const std::optional<Value>& given) {
  std::optional<Value> info = given;
  if (!info && infoNode_->isChangedInfo()) info = infoNode_->getChangedInfo();
  if (!info || !info->isMap()) return;
  const Value& nickname = (*info)["nickname"];
  // The width is checked here too, since a caller may pass a map that never went through the
  // panel. Six Chinese characters make 12 and pass, seven make 14 and are refused. A map without a
  // nickname, such as a change of sex alone, skips the check.
  if (nickname.isString() && getNicknameCharCount(nickname.asString(), DetailedInfoNode::kNicknameWidth).width >
                                 DetailedInfoNode::kNicknameWidth) {
    profile::toastById(ToastId::kNicknameTooLong);
    return;
  }
  gMgr().getUserManager().requestSetUserInfo(uid(), *info);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeSaveInfoClicked(RZButton&, const Value& info) {
  if (!isLogin()) {
    toast(kNoLoginSave);
    return;
  }
  setUserInfo(info);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeChangePasswordClicked(RZButton&) {
  if (!isLogin()) {
    toast(kNoLoginPassword);
    return;
  }
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return;
  // The form's target stays the controller, which sends the request.
  std::shared_ptr<AlertLayerBase> form;
  // The panel picks its button's title by the same stored flag, so "修改密码" leads to the change form
  // and "设置密码" to the first-password form. A missing flag counts as false.
  if (getValue(kOriginalPwd, false).asBool()) {
    form = ChangePasswordLayer::create();
  } else {
    form = OriginalPasswordLayer::create();
  }
  controller->getAlertRootLayer()->pushAlertLayer(form);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeChangeAccountClicked(RZButton&) {
  if (!gMgr().getAuthorizeManager().showLogin()) {
    if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer())
      controller->getAlertRootLayer()->showRegisteredDialog(AlertId::kSwitchAccount, Value::map(), false);
    return;
  }
  // The stored authorize type is cleared before the scene change, so AuthorizeScene does not start
  // with the previous one.
  setValue(kAuthorizeType, Value());
  sceneServices().enterScene("AuthorizeScene", Value::map({{"mode", 0}}), true);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeBindPhoneClicked(RZButton&) { openForm(AlertId::kBindPhoneAlertLayer); }

void DetailedInfoAlertLayer::onDetailedInfoNodeChangePhoneClicked(RZButton&) {
  openForm(AlertId::kChangePhoneAlertLayer);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeCertificationClicked(RZButton&) {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return;
  auto form = CertificationAlertLayer::create();
  controller->getAlertRootLayer()->pushAlertLayer(form);
  // The target is set before show, so whatever the form reports once it is visible reaches this
  // dialog.
  form->setTarget(selfAs<DetailedInfoAlertLayer>());
  form->show(true);
}

void DetailedInfoAlertLayer::onCertificationAlertLayerSaveClicked(AlertLayerBase&) {
  // Switches the panel to the certified mark on the form's report; the stored status is not read
  // again here.
  infoNode_->resetCertificationStatus(true);
}

void DetailedInfoAlertLayer::onDetailedInfoHeadNodeChangeHeadClicked(RZButton&) {
  if (!isLogin()) {
    toast(kNoLoginHead);
    return;
  }
  openForm(AlertId::kCameraChoiceAlertLayer);
}

void DetailedInfoAlertLayer::cameraChoiceAlertLayerOnClicked(RZButton& button) {
  // The login is checked again because it may have ended while the picture dialog was open.
  if (!isLogin()) {
    toast(kNoLoginHead);
    return;
  }
  if (devicePicksPictures()) {
    // The button's tag is the source: 1 for the album, 2 for the camera.
    gAppMiddleMgr().device_camera(button.getTag());
    return;
  }
  // The desktop build has no album or camera: the upload screen opens on its own picture.
  if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer())
    controller->getAlertRootLayer()->showUploadHead("", Value());
}

void DetailedInfoAlertLayer::bindPhoneAlertOnGetVerificationCodeClicked(const std::string& phone) {
  gMgr().getUserManager().requestGetSmsVerificationCode(uid(), phone, kSmsCodeTypeBindPhone);
}

void DetailedInfoAlertLayer::bindPhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) {
  gMgr().getUserManager().requestSubmitSmsVerificationCode(uid(), phone, code, kSmsCodeTypeBindPhone);
}

void DetailedInfoAlertLayer::changePhoneAlertOnGetVerificationCodeClicked(const std::string& phone, int step) {
  // A change of phone has two steps, and the type of code must match between request and
  // submission. Step 1 asks for a verify code, which changePhoneAlertOnNextSetpClicked submits;
  // step 2 asks for a bind code, which changePhoneAlertOnSubmitClicked submits just as a first
  // binding does.
  gMgr().getUserManager().requestGetSmsVerificationCode(uid(), phone,
                                                        step == 2 ? kSmsCodeTypeBindPhone : kSmsCodeTypeVerifyPhone);
}

void DetailedInfoAlertLayer::changePhoneAlertOnNextSetpClicked(const std::string& phone, const std::string& code) {
  gMgr().getUserManager().requestSubmitSmsVerificationCode(uid(), phone, code, kSmsCodeTypeVerifyPhone);
}

void DetailedInfoAlertLayer::changePhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) {
  gMgr().getUserManager().requestSubmitSmsVerificationCode(uid(), phone, code, kSmsCodeTypeBindPhone);
}

// ---- answers

void DetailedInfoAlertLayer::handleSetUserInfo(const Value& msg) {
  if (msg["code"].asInt() != NetCode::OK) {
    toast(kSetFailed);
    return;
  }
  toast(kSetOk);
  // The reload clears the panel's edit flags, so the save button goes grey and closing no longer
  // asks. It must run before the head's reload for the reason given at reloadView.
  infoNode_->reloadData();
  headNode_->reloadData();
  if (auto controller = ControllerBase::current()) controller->reloadProfile();
}

void DetailedInfoAlertLayer::handleSetPassword(const Value& msg) {
  const std::int64_t code = msg["code"].asInt();
  if (code == NetCode::OK) {
    toast(kSetOk);
    if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer())
      controller->getAlertRootLayer()->popAllAlertLayer();
  } else {
    // On failure the open dialogs stay, so the player can correct the entry and try again.
    toast(code == NetCode::USR::LOGIN_PASSWORD_ERROR ? kOldPasswordWrong : kSetFailed);
  }
}

void DetailedInfoAlertLayer::handleLogin(const Value& msg) {
  if (msg["code"].asInt() == NetCode::OK) {
    toast(kLoginOk);
    if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer())
      controller->getAlertRootLayer()->popAllAlertLayer();
  } else {
    toast(kLoginFailed);
  }
}

void DetailedInfoAlertLayer::handleIconChange(const Value&) {
  // Only the head is reloaded: the panel's reload would put the stored nickname back over one that
  // is being typed.
  headNode_->reloadData();
  if (auto controller = ControllerBase::current()) controller->reloadProfile();
}

void DetailedInfoAlertLayer::handleSubmitSms(const Value& msg) {
  if (msg["code"].asInt() != NetCode::OK) return;
  // The answer to the verify step of a phone change ends here, since the shown number changes only
  // with a binding.
  if (msg["data"]["smsCode"].asInt() != kSmsCodeTypeBindPhone) return;
  infoNode_->reloadData();
}

}  // namespace mj
