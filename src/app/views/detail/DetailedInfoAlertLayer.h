#pragma once
// DetailedInfoAlertLayer (alert id kDetailedInfoAlertLayer, 958 x 567 unless {size} says
// otherwise): the player's own profile and the hub of every account action. The head stands on
// the left (DetailedInfoHeadNode), the information panel on the right (DetailedInfoNode); the
// dialog is the target of both and of the forms that lead to account requests (picture source,
// bind phone, change phone, real-name form), which it turns into UserManager requests. It keeps
// no edit state of its own: pending edits live in the panel.
//
// Closing (the frame's close button, the back key, a touch outside, the stack's bulk close): a
// player who is not logged in loses pending edits at once; pending edits otherwise bring up the
// save alert (kSaveProfile) with this dialog as its target: "取   消" drops the edits and closes
// both at once, "保   存" sends the validated edits and closes only the alert.
//
// Saving, changing the head and the password forms need a login ("没有登录，不能保存信息",
// "没有登录，不能更改头像", "没有登录，不能设置密码"). A nickname wider than 12 (a Chinese
// character counts 2) is refused with the toast kNicknameTooLong before anything is sent.
//
// Bus answers, heard from the end of the opening until the exit starts:
//   responseSetUserInfo   200: "设置成功", panel, head and the scene's profile bar reloaded;
//                         else "设置失败" (the edits stay)
//   responseSetPassword   200: "设置成功" and every open dialog closed; the wrong old password
//                         "原密码错误"; else "设置失败"
//   didResponseLogin      200: "登录成功" and every open dialog closed; else "登录失败"
//   the head-change push  head and profile bar reloaded
//   responseSubmitSmsVerificationCode  a successful binding (type 1) reloads the panel
// When it leaves the screen it reports how long it was open ("个人信息").

#include <memory>
#include <string>

#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/detail/DetailedInfoViews.h"
#include "app/views/detail/ProfileReports.h"

namespace mj {

class DetailedInfoAlertLayer : public AlertLayerBase,
                               public FrameNodeDidClickedClose,
                               public DialogViewReload,
                               public OnDetailedInfoNodeSaveInfoClicked,
                               public OnDetailedInfoNodeButtonClicked,
                               public OnDetailedInfoHeadNodeChangeHeadClicked,
                               public CameraChoiceAlertLayerOnClicked,
                               public BindPhoneAlertReports,
                               public ChangePhoneAlertReports,
                               public OnCertificationAlertLayerSaveClicked,
                               public OnCertificationAlertLayerCancelClicked,
                               public AlertDidClickedLeft,
                               public AlertDidClickedRight,
                               public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr const char* kSheet = "texture/profile.plist";
  static constexpr const char* kDigitSheet = "texture/font_num_jiesuan_yellow.plist";
  // The full-level badge's pictures.
  static constexpr const char* kBadgeSheet = "texture/table_settle.plist";
  static constexpr const char* kStatName = "个人信息";
  static constexpr const char* kNoLoginSave = "没有登录，不能保存信息";
  static constexpr const char* kNoLoginHead = "没有登录，不能更改头像";
  static constexpr const char* kNoLoginPassword = "没有登录，不能设置密码";
  static constexpr const char* kSetOk = "设置成功";
  static constexpr const char* kSetFailed = "设置失败";
  static constexpr const char* kOldPasswordWrong = "原密码错误";
  static constexpr const char* kLoginOk = "登录成功";
  static constexpr const char* kLoginFailed = "登录失败";

  // {size = {width, height}} or nothing.
  static std::shared_ptr<DetailedInfoAlertLayer> create(const Value& params = Value()) {
    return makeView<DetailedInfoAlertLayer>(params);
  }
  explicit DetailedInfoAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "DetailedInfoAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  void reloadView() override;
  void close() override;
  // Sends the profile edits (the panel's own when `info` is nothing).
  void setUserInfo(const std::optional<Value>& info);

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onDetailedInfoNodeSaveInfoClicked(RZButton& button, const Value& info) override;
  void onDetailedInfoNodeChangePasswordClicked(RZButton& button) override;
  void onDetailedInfoNodeChangeAccountClicked(RZButton& button) override;
  void onDetailedInfoNodeBindPhoneClicked(RZButton& button) override;
  void onDetailedInfoNodeChangePhoneClicked(RZButton& button) override;
  void onDetailedInfoNodeCertificationClicked(RZButton& button) override;
  void onDetailedInfoHeadNodeChangeHeadClicked(RZButton& button) override;
  void cameraChoiceAlertLayerOnClicked(RZButton& button) override;
  void bindPhoneAlertOnGetVerificationCodeClicked(const std::string& phone) override;
  void bindPhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) override;
  void changePhoneAlertOnGetVerificationCodeClicked(const std::string& phone, int step) override;
  void changePhoneAlertOnNextSetpClicked(const std::string& phone, const std::string& code) override;
  void changePhoneAlertOnSubmitClicked(const std::string& phone, const std::string& code) override;
  void onCertificationAlertLayerSaveClicked(AlertLayerBase& form) override;
  void onCertificationAlertLayerCancelClicked(AlertLayerBase&) override {}
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, RZButton& button) override;

  void handleSetUserInfo(const Value& msg);
  void handleSetPassword(const Value& msg);
  void handleLogin(const Value& msg);
  void handleIconChange(const Value& msg);
  void handleSubmitSms(const Value& msg);

  const std::shared_ptr<DetailedInfoHeadNode>& getHeadNode() const { return headNode_; }
  const std::shared_ptr<DetailedInfoNode>& getInfoNode() const { return infoNode_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }

 private:
  bool isLogin() const;
  void toast(const std::string& text);
  // Opens a registered form of `id` and makes this dialog its target.
  std::shared_ptr<AlertLayerBase> openForm(std::int64_t id);
  std::int64_t uid() const;

  Value params_;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<DetailedInfoHeadNode> headNode_;
  std::shared_ptr<DetailedInfoNode> infoNode_;
  bool reported_ = false;
};

// Registers the profile dialog, the forms it opens and the bag's exchange forms with the alert
// stack.
void registerProfileViews();

}  // namespace mj
