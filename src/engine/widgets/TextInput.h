#pragma once
// TextInput: where typed text goes. One edit box at a time has the keyboard focus; the window
// backend hands it the text of the platform's text-input events, and a headless run injects
// text (HeadlessBackend::typeText) the same way. The desktop's text input is switched on while
// a box has the focus.

#include <memory>
#include <string>

namespace eng {

class EditBox;

class TextInput {
 public:
  static TextInput& instance();

  void setFocus(const std::shared_ptr<EditBox>& box);
  // Drops the focus when `box` has it.
  void releaseFocus(const EditBox* box);
  std::shared_ptr<EditBox> focused() const { return focus_.lock(); }

  // Typed text (UTF-8) for the focused box; false when no box takes it.
  bool insertText(const std::string& utf8);
  bool deleteBackward();
  // The return key.
  bool submit();

 private:
  TextInput() = default;
  std::weak_ptr<EditBox> focus_;
};

}  // namespace eng
