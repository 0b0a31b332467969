#pragma once
// TextField: the text input placed in layout files. It shows its text, or its placeholder in
// the placeholder colour while the text is empty, and keeps the font, size and maximum length
// the layout gave it. It takes no typing itself: views turn it into an EditBox at the same
// place (its description "TextField" is how they recognise it).

#include <memory>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace eng {

class TextField : public Node {
 public:
  static std::shared_ptr<TextField> create(const std::string& placeholder, const std::string& fontName, float fontSize);
  TextField();
  const char* getDescription() const override { return "TextField"; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setTextColor(Color4B color);
  void setPlaceHolderColor(Color4B color);
  // 0: no limit.
  void setMaxLength(int length) { maxLength_ = length > 0 ? length : 0; }
  int getMaxLength() const { return maxLength_; }
  void setContentSize(Size size) override;
  // The label that shows the text or placeholder.
  const Label* getLabel() const { return label_.get(); }

 private:
  void refresh();

  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  float fontSize_ = kDefaultFontSize;
  Color4B textColor_{255, 255, 255, 255};
  Color4B placeholderColor_{160, 160, 160, 255};
  int maxLength_ = 0;
  std::shared_ptr<Label> label_;
};

}  // namespace eng
