#pragma once
// SwitchAccountLayer (alert id kSwitchAccount): the "切换账号" form that logs in with another
// account by its id and password. Rows "账号" (numbers) and "密码" (masked, at most 16), each with a
// red tip under it; "取  消" and "确  定" under them. No close button, no back key, no outside
// touch: only its buttons close it.
//
// "确  定" writes "账号不能为空!" / "密码不能为空!" under an empty input (every press empties both
// tips again 5 seconds later); with both filled the inputs lock and the target is told
// switchAccountConfirmClicked (the home controller logs in and shows its loading layer). A failed
// login comes back as loginFail (any code): the inputs open again and the account's tip says
// "账号或密码错误". "取  消" locks the inputs and tells the target. A target without the operation
// leaves the form to hide itself, and nothing is sent.

#include <memory>
#include <string>

#include "app/controllers/ControllerReports.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class RZButton;

class SwitchAccountLayer : public AlertLayerBase, public LoginFailReceiver {
 public:
  static constexpr eng::Size kSize{560, 380};
  static constexpr double kTipSeconds = 5.0;
  static constexpr const char* kEmptyAccount = "账号不能为空!";
  static constexpr const char* kEmptyPassword = "密码不能为空!";
  static constexpr const char* kLoginFailed = "账号或密码错误";

  static std::shared_ptr<SwitchAccountLayer> create() { return makeView<SwitchAccountLayer>(); }
  const char* getDescription() const override { return "SwitchAccountLayer"; }
  void init() override;

  void confirmSwitchAccountClicked(RZButton& button);
  void cancelSwitchAccountClicked(RZButton& button);
  void loginFail(const Value& code) override;
  // Only the buttons close the form.
  void blockLayerDidClicked(BlockLayer&) override {}

  const std::shared_ptr<eng::EditBox>& getAccountInput() const { return accountInput_; }
  const std::shared_ptr<eng::EditBox>& getPasswordInput() const { return passwordInput_; }
  const std::shared_ptr<eng::Label>& getAccountTips() const { return accountTips_; }
  const std::shared_ptr<eng::Label>& getPasswordTips() const { return passwordTips_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }

 private:
  void setInputsEnabled(bool enabled);

  std::shared_ptr<eng::EditBox> accountInput_;
  std::shared_ptr<eng::EditBox> passwordInput_;
  std::shared_ptr<eng::Label> accountTips_;
  std::shared_ptr<eng::Label> passwordTips_;
  std::shared_ptr<RZButton> cancel_;
  std::shared_ptr<RZButton> confirm_;
};

void registerSwitchAccountForm();

}  // namespace mj
