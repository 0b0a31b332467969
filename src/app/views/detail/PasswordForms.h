#pragma once
// The two password forms of the profile (no alert id; pushed on the stack without the opening
// animation, the controller as their target; no close button, no back key, no outside touch).
//
// OriginalPasswordLayer "设置密码": the first password of an account that still has the password
// the server gave it, typed twice. ChangePasswordLayer "修改密码": the old password and the new
// one twice. Inputs are masked, at most 16 characters, each with a red tip under it.
//
// The password rule: 6 to 16 characters (counted as characters, a Chinese one is one), each a
// letter, a digit or the underscore. "确  定" writes every problem under its input ("密码不一致!"
// under both the new password and its confirmation when they differ) and empties the tips it
// checked 5 seconds later; a valid press locks the inputs and tells the target
// (confirmOriginalPasswordClicked / changePasswordConfirmClicked). "取  消" locks the inputs and
// tells the target. A target without the operation leaves the form to hide itself. The answer is
// shown by the profile dialog; a failed one leaves the form open with its inputs locked.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class RZButton;

// The rows, tips and buttons both forms share.
class PasswordFormBase : public AlertLayerBase {
 public:
  static constexpr double kTipSeconds = 5.0;
  static constexpr const char* kMismatch = "密码不一致!";
  static constexpr const char* kIllegal = "密码存在非法字符！(它只由字母、数字和下划线组成)";
  static constexpr const char* kEmptyConfirmation = "确认密码不能为空!";

  // The tip for a new password ("" when it passes): `empty` and `tooShort` name the field.
  static std::string newPasswordProblem(const std::string& password, const char* empty, const char* tooShort);

  void blockLayerDidClicked(BlockLayer&) override {}
  const std::vector<std::shared_ptr<eng::EditBox>>& getInputs() const { return inputs_; }
  const std::vector<std::shared_ptr<eng::Label>>& getTips() const { return tips_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }

 protected:
  struct Row {
    const char* label;
    const char* placeholder;
  };
  void initLayout(const char* title, const std::vector<Row>& rows);
  void setInputsEnabled(bool enabled);
  // Empties every tip kTipSeconds from now.
  void scheduleTipsEmptied();
  virtual void confirmClicked(RZButton& button) = 0;
  virtual void cancelClicked(RZButton& button) = 0;

  std::vector<std::shared_ptr<eng::EditBox>> inputs_;
  std::vector<std::shared_ptr<eng::Label>> tips_;
  std::shared_ptr<RZButton> cancel_;
  std::shared_ptr<RZButton> confirm_;
};

class OriginalPasswordLayer : public PasswordFormBase {
 public:
  static constexpr const char* kEmpty = "密码不能为空!";
  static constexpr const char* kTooShort = "密码长度不正确!（6-16）";

  static std::shared_ptr<OriginalPasswordLayer> create() { return makeView<OriginalPasswordLayer>(); }
  const char* getDescription() const override { return "OriginalPasswordLayer"; }
  void init() override;
  void confirmOriginalPasswordClicked(RZButton& button) { confirmClicked(button); }
  void cancelOriginalPasswordClicked(RZButton& button) { cancelClicked(button); }

 protected:
  void confirmClicked(RZButton& button) override;
  void cancelClicked(RZButton& button) override;
};

class ChangePasswordLayer : public PasswordFormBase {
 public:
  static constexpr const char* kEmptyOld = "原密码不能为空!";
  static constexpr const char* kEmpty = "新密码不能为空!";
  static constexpr const char* kTooShort = "新密码长度不正确!（6-16）";

  static std::shared_ptr<ChangePasswordLayer> create() { return makeView<ChangePasswordLayer>(); }
  const char* getDescription() const override { return "ChangePasswordLayer"; }
  void init() override;
  void confirmChangePasswordClicked(RZButton& button) { confirmClicked(button); }
  void cancelChangePasswordClicked(RZButton& button) { cancelClicked(button); }

 protected:
  void confirmClicked(RZButton& button) override;
  void cancelClicked(RZButton& button) override;
};

}  // namespace mj
