/*
 * Draws a text field as a single child label, which refresh builds anew from the stored fields
 * after every setter here, so the order of the setter calls does not change the result.
 */
#include "engine/widgets/TextField.h"

namespace eng {

std::shared_ptr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName,
                                             float fontSize) {
  auto field = std::make_shared<TextField>();
  field->placeholder_ = placeholder;
  field->fontName_ = fontName;
  field->fontSize_ = fontSize > 0.0f ? fontSize : kDefaultFontSize;
  field->refresh();
  return field;
}

TextField::TextField() { setAnchorPoint({0.5f, 0.5f}); }

void TextField::refresh() {
  const Size box = getContentSize();
  if (label_) removeChild(label_, true);
  const bool empty = text_.empty();
  label_ = Label::createWithTTF(empty ? placeholder_ : text_, fontName_, fontSize_, {box.width, 0.0f});
  label_->setTextColor(empty ? placeholderColor_ : textColor_);
  // Left-middle anchor at half the box height: in a box 40 high the label starts at x 0 and is
  // centred on y 20.
  label_->setAnchorPoint({0.0f, 0.5f});
  label_->setPosition(0.0f, box.height * 0.5f);
  addChild(label_);
}

void TextField::setString(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void TextField::setFontName(const std::string& font) {
  fontName_ = font;
  refresh();
}

// A size of 0 or less is ignored and the previous one stays, whereas create replaces it with the
// default.
void TextField::setFontSize(float size) {
  if (size > 0.0f) fontSize_ = size;
  refresh();
}

void TextField::setTextColor(Color4B color) {
  textColor_ = color;
  refresh();
}

void TextField::setPlaceHolderColor(Color4B color) {
  placeholderColor_ = color;
  refresh();
}

void TextField::setContentSize(Size size) {
  Node::setContentSize(size);
  refresh();
}

}  // namespace eng
