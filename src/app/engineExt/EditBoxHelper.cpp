/*
 * Swaps a layout text field for an edit box in the same parent. The field's properties are read
 * first, then the field is taken out, and the box is built from the saved values and added at the
 * same depth. Input that fails the type checks gives null before anything is changed.
 */
#include "app/engineExt/EditBoxHelper.h"

#include <cstring>

#include "app/engineExt/DisplayFactories.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"

namespace mj {

std::shared_ptr<eng::EditBox> EditBoxHelper::replaceTextField(const std::shared_ptr<eng::Node>& textField,
                                                              std::optional<int> maxLength,
                                                              const std::shared_ptr<eng::Node>& background) const {
  if (!textField || std::strcmp(textField->getDescription(), "TextField") != 0) return nullptr;
  auto* field = dynamic_cast<eng::TextField*>(textField.get());
  if (!field) return nullptr;

  std::shared_ptr<eng::Node> normal = background;
  // The cast also fails for a null background, so this one check covers a missing and an
  // unsuitable one.
  if (!std::dynamic_pointer_cast<eng::Scale9Sprite>(normal)) {
    normal = newScale9Sprite(kDefaultBackground, std::nullopt, std::nullopt, std::nullopt, eng::Rect{7, 21, 1, 1});
  }

  const eng::Vec2 position = field->getPosition();
  const eng::Vec2 anchor = field->getAnchorPoint();
  const eng::Size size = field->getContentSize();
  const int z = field->getLocalZOrder();
  // Read before removeFromParent, after which the field has no parent to put the box into.
  eng::Node* parent = field->getParent();
  const std::string name = field->getName();
  const std::string placeholder = field->getPlaceHolder();
  const int tag = field->getTag();
  const float fontSize = field->getFontSize();
  const std::string text = field->getString();
  // Kept alive by `textField` while it leaves its parent.
  std::shared_ptr<eng::Node> parentHandle = parent ? parent->shared_from_this() : nullptr;
  field->removeFromParent();

  auto box = eng::EditBox::create(size, normal, eng::Scale9Sprite::create(), eng::Scale9Sprite::create());
  box->setAnchorPoint(anchor);
  box->setPosition(position);
  box->setLocalZOrder(z);
  box->setName(name);
  box->setTag(tag);
  // A field with font size 24 gives typed text of size 20 and a placeholder of size 24.
  box->setFontSize(fontSize - 4.0f);
  box->setFontColor({0, 0, 0, 255});
  box->setText(text);
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFontSize(fontSize);
  if (maxLength) box->setMaxLength(*maxLength);
  // A field without a parent still gets its box, which the caller then has to add somewhere.
  if (parentHandle) parentHandle->addChild(box, z, name);
  return box;
}

}  // namespace mj
