#pragma once
// EditBox: a text input box, single or multi line.
//
// A tap on the enabled box opens it for typing ("began"); every change of the text by typing
// sends "changed"; the return key of a single-line box sends "return" and closes it; closing
// (a tap elsewhere, the back key, closeKeyboard) sends "ended". A multi-line box (input mode
// Any) takes the return key as a line break. Typed text beyond the maximum length (in
// characters, 0: none) is dropped; text set by the program is kept whole.
//
// Text arrives through TextInput: SDL's text input on the desktop, injected text headless. The
// box shows its text (masked by "*" for passwords), or the placeholder in its own font, size
// and colour while the text is empty; a single-line box shows a caret while open and the end
// of a text too long for it.

#include <functional>
#include <memory>
#include <string>

#include "engine/events/Events.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace eng {

class ClippingRectangleNode;
class LayerColor;

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditBoxInputFlag {
  Normal,
  Password,
  Sensitive,
  InitialCapsWord,
  InitialCapsSentence,
  InitialCapsAllCharacters
};
enum class EditBoxReturnType { Default, Done, Send, Search, Go, Next };
enum class EditBoxEvent { Began, Changed, Ended, Return };

// "began", "changed", "ended", "return".
const char* editBoxEventName(EditBoxEvent event);

class EditBox : public Node {
 public:
  using EventCallback = std::function<void(EditBoxEvent, EditBox&)>;

  // A box of `size` over the given backgrounds (any of them may be null: nothing drawn).
  static std::shared_ptr<EditBox> create(Size size, std::shared_ptr<Node> normal = nullptr,
                                         std::shared_ptr<Node> pressed = nullptr,
                                         std::shared_ptr<Node> disabled = nullptr);
  EditBox();
  ~EditBox() override;
  const char* getDescription() const override { return "EditBox"; }

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFontName(const std::string& font);
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setFontColor(Color4B color);
  void setPlaceholderFontName(const std::string& font);
  void setPlaceholderFontSize(float size);
  float getPlaceholderFontSize() const { return placeholderFontSize_; }
  void setPlaceholderFontColor(Color4B color);
  void setMaxLength(int characters) { maxLength_ = characters > 0 ? characters : 0; }
  int getMaxLength() const { return maxLength_; }
  void setInputMode(EditBoxInputMode mode);
  EditBoxInputMode getInputMode() const { return inputMode_; }
  bool isMultiLine() const { return inputMode_ == EditBoxInputMode::Any; }
  void setInputFlag(EditBoxInputFlag flag);
  EditBoxInputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(EditBoxReturnType type) { returnType_ = type; }
  EditBoxReturnType getReturnType() const { return returnType_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }
  void setContentSize(Size size) override;

  // Opens the box for typing (takes the keyboard focus) / closes it.
  void openKeyboard();
  void closeKeyboard();
  bool isEditing() const { return editing_; }

  // What the keyboard does (TextInput calls these for the focused box; tests may call them).
  // Each answers whether the text changed (submit: whether the key was taken).
  bool insertText(const std::string& utf8);
  bool deleteBackward();
  bool submit();

  // The text as shown (masked for passwords; the placeholder while empty).
  std::string getDisplayedText() const;
  const Label* getLabel() const { return label_.get(); }

  void onEnter() override;
  void onExit() override;

 private:
  void send(EditBoxEvent event);
  void refresh();
  void showBackground();

  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  float fontSize_ = kDefaultFontSize;
  Color4B fontColor_{255, 255, 255, 255};
  std::string placeholderFontName_;
  float placeholderFontSize_ = kDefaultFontSize;
  Color4B placeholderColor_{160, 160, 160, 255};
  int maxLength_ = 0;
  EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
  EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
  EditBoxReturnType returnType_ = EditBoxReturnType::Default;
  bool enabled_ = true;
  bool editing_ = false;

  std::shared_ptr<Node> normal_;
  std::shared_ptr<Node> pressed_;
  std::shared_ptr<Node> disabled_;
  std::shared_ptr<ClippingRectangleNode> clip_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<LayerColor> caret_;
  std::shared_ptr<EventListenerTouchOneByOne> touch_;
  std::shared_ptr<EventListenerTouchOneByOne> outside_;
  std::shared_ptr<EventListenerKeyboard> keys_;
  EventCallback onEvent_;
};

}  // namespace eng
