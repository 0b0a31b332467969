/*
 * Lays out and validates two modal password forms on a common base: one sets a first password, the
 * other replaces an existing one. Each init hands its rows to initLayout, which fills inputs_ and
 * tips_ in parallel; the confirm handlers read them by index, so row order and indices must change
 * together. Passwords are handed on only after the local checks succeed. The outcome goes to the
 * target if it implements the matching interface, otherwise the form just hides.
 */
#include "app/views/detail/PasswordForms.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/RZButton.h"
#include "app/views/detail/FormParts.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr eng::Size kInputSize{320, 50};
constexpr float kWidth = 580.0f;
constexpr float kLabelRight = 175.0f;
constexpr float kInputLeft = 195.0f;
constexpr float kRowHeight = 86.0f;

// Works byte by byte, so any byte of a multi-byte UTF-8 character is refused.
bool legalPasswordCharacters(const std::string& text) {
  for (unsigned char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Returns the first problem found, or an empty string when the password passes. "abc_12" passes,
// while "abc-12" gives kIllegal. The upper length is not tested here; the input box's maxLength of
// 16 limits it.
std::string PasswordFormBase::newPasswordProblem(const std::string& password, const char* empty, const char* tooShort) {
  if (password.empty()) return empty;
  if (getCharCount(password) < 6) return tooShort;
  if (!legalPasswordCharacters(password)) return kIllegal;
  return {};
}

// The height grows by one kRowHeight per row, which leaves the last row at y = 166 above the
// buttons. Two rows give a height of 362 with rows at 252 and 166; three give 448 with rows at
// 338, 252 and 166.
void PasswordFormBase::initLayout(const char* title, const std::vector<Row>& rows) {
  const float height = 190.0f + kRowHeight * static_cast<float>(rows.size());
  const eng::Size size{kWidth, height};
  auto root = forms::openFramed(*this, {.title = title, .size = size}).root;

  float y = height - 110.0f;
  for (const Row& row : rows) {
    auto label = dialogs::label(row.label, 26);
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(kLabelRight, y);
    root->addChild(label, 2);
    auto box = forms::input({.size = kInputSize,
                             .placeholder = row.placeholder,
                             .mode = eng::EditBoxInputMode::EmailAddress,
                             .maxLength = 16,
                             .password = true});
    // Taken before the push_back, so the names count from passwordInput1.
    box->setName("passwordInput" + std::to_string(inputs_.size() + 1));
    box->setPosition(kInputLeft, y);
    root->addChild(box, 2);
    inputs_.push_back(box);
    auto tip = forms::tip();
    // Centres the tip 38 below the row's middle, in the gap before the next box, whose top edge is
    // 61 below.
    tip->setPosition(kInputLeft, y - kInputSize.height / 2.0f - 13.0f);
    root->addChild(tip, 2);
    tips_.push_back(tip);
    y -= kRowHeight;
  }
  const auto place = [&](std::shared_ptr<RZButton> b, float x, const char* name) {
    if (!b) return b;
    b->setName(name);
    b->setAnchorPoint({0.5f, 0.0f});
    b->setPosition(x, 30.0f);
    root->addChild(b, 3);
    return b;
  };
  cancel_ = place(dialogs::button(*this, kNewGreenButton, "取  消", std::nullopt, &PasswordFormBase::cancelClicked),
                  kWidth / 2.0f - 120.0f, "passwordCancel");
  confirm_ = place(dialogs::button(*this, kNewYellowButton, "确  定", std::nullopt, &PasswordFormBase::confirmClicked),
                   kWidth / 2.0f + 120.0f, "passwordConfirm");
}

void PasswordFormBase::setInputsEnabled(bool enabled) {
  for (const auto& input : inputs_) input->setEnabled(enabled);
}

// The delayed call holds only a weak pointer, so a form closed before the time is up is neither
// kept alive nor touched.
void PasswordFormBase::scheduleTipsEmptied() {
  std::weak_ptr<PasswordFormBase> weak = weakSelfAs<PasswordFormBase>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock())
          for (const auto& tip : self->tips_) tip->setString("");
      },
      kTipSeconds);
}

// ---- the first password

void OriginalPasswordLayer::init() {
  AlertLayerBase::init();
  initLayout("设置密码", {{"设置密码", "请输入6-16位的密码"}, {"确认密码", "请输入确认密码"}});
}

void OriginalPasswordLayer::confirmClicked(RZButton&) {
  const std::string password = inputs_[0]->getText();
  const std::string confirmation = inputs_[1]->getText();
  bool valid = true;
  const std::string problem = newPasswordProblem(password, kEmpty, kTooShort);
  if (!problem.empty()) {
    tips_[0]->setString(problem);
    valid = false;
  }
  if (confirmation.empty()) {
    tips_[1]->setString(kEmptyConfirmation);
    valid = false;
  }
  // Runs last and overwrites the earlier tips, so a mismatch hides a "too short" message. Two
  // empty boxes count as equal and keep their own texts.
  if (password != confirmation) {
    tips_[0]->setString(kMismatch);
    tips_[1]->setString(kMismatch);
    valid = false;
  }
  scheduleTipsEmptied();
  if (!valid) return;
  // Locks the boxes before reporting. With a matching target the form stays open here, and closing
  // it is left to that target.
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<ConfirmOriginalPasswordClicked>(target)) {
    t->confirmOriginalPasswordClicked(*this, password);
  } else {
    hide(true);
  }
}

void OriginalPasswordLayer::cancelClicked(RZButton&) {
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<CancelOriginalPasswordClicked>(target)) {
    t->cancelOriginalPasswordClicked(*this);
  } else {
    hide(true);
  }
}

// ---- the change of password

void ChangePasswordLayer::init() {
  AlertLayerBase::init();
  initLayout("修改密码",
             {{"原密码", "请输入原密码"}, {"新密码", "请输入6-16位的新密码"}, {"确认密码", "请输入确认密码"}});
}

// The old password is only checked for being empty; the length and character rules apply to the
// new one alone.
void ChangePasswordLayer::confirmClicked(RZButton&) {
  const std::string oldPassword = inputs_[0]->getText();
  const std::string password = inputs_[1]->getText();
  const std::string confirmation = inputs_[2]->getText();
  bool valid = true;
  if (oldPassword.empty()) {
    tips_[0]->setString(kEmptyOld);
    valid = false;
  }
  const std::string problem = newPasswordProblem(password, kEmpty, kTooShort);
  if (!problem.empty()) {
    tips_[1]->setString(problem);
    valid = false;
  }
  if (confirmation.empty()) {
    tips_[2]->setString(kEmptyConfirmation);
    valid = false;
  }
  // Compares the new password with its confirmation and leaves the old password's tip as it is.
  if (password != confirmation) {
    tips_[1]->setString(kMismatch);
    tips_[2]->setString(kMismatch);
    valid = false;
  }
  scheduleTipsEmptied();
  if (!valid) return;
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<ChangePasswordConfirmClicked>(target)) {
    t->changePasswordConfirmClicked(*this, oldPassword, password);
  } else {
    hide(true);
  }
}

void ChangePasswordLayer::cancelClicked(RZButton&) {
  setInputsEnabled(false);
  auto target = getTarget();
  if (auto* t = mj::targetAs<ChangePasswordCancelClicked>(target)) {
    t->changePasswordCancelClicked(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
