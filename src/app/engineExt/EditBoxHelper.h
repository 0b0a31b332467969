#pragma once
// Turns the text fields of layout files into the engine's edit boxes at the same place, so
// typing goes through the device's own input.

#include <memory>
#include <optional>

namespace eng {
class EditBox;
class Node;
}  // namespace eng

namespace mj {

class EditBoxHelper {
 public:
  // Frame and stretch insets of the background made when none is given.
  static constexpr const char* kDefaultBackground = "#public_input_bg_01.png";

  // Replaces `textField` (a layout text field, description "TextField") by an edit box of its
  // size, anchor, position, depth, name, tag, text and placeholder, with a font 4 points smaller
  // than the field's (placeholder at the field's size) in black. `background` is used when it is
  // a nine-slice sprite, else one of kDefaultBackground is made. The field leaves its parent and
  // the box takes its place there. Nothing for anything but a text field (which stays put).
  std::shared_ptr<eng::EditBox> replaceTextField(const std::shared_ptr<eng::Node>& textField,
                                                 std::optional<int> maxLength = std::nullopt,
                                                 const std::shared_ptr<eng::Node>& background = nullptr) const;
};

}  // namespace mj
