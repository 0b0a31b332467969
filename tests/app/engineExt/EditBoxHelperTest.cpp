/*
 * Replaces text fields by edit boxes through the helper and checks that the box takes over the
 * field's place in the tree as well as its look and content. The field is read first and then
 * leaves its parent, whose child the box becomes under the same name, tag and z-order. Input that
 * cannot be converted gives null and leaves the tree as it was.
 */
#include <gtest/gtest.h>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/EditBoxHelper.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"

namespace mj {
namespace {

class EditBoxHelperTest : public engtest::EngineTest {
 protected:
  // The anchor, position and tag differ from a node's defaults, so a property the helper forgets
  // to copy shows up as a failed comparison.
  std::shared_ptr<eng::TextField> field() {
    auto f = eng::TextField::create("输入昵称", "fonts/font_use.ttf", 24);
    f->setContentSize({300, 44});
    f->setAnchorPoint({0.25f, 0.75f});
    f->setPosition(120, 80);
    f->setName("TextField_name");
    f->setTag(77);
    f->setString("旧名字");
    return f;
  }
};

TEST_F(EditBoxHelperTest, ALayoutTextFieldBecomesAnEditBoxInItsPlace) {
  auto parent = eng::Node::create();
  scene().addChild(parent);
  auto f = field();
  parent->addChild(f, 5, "TextField_name");

  auto box = EditBoxHelper().replaceTextField(f, 8);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(f->getParent(), nullptr) << "the field leaves its parent";
  EXPECT_EQ(box->getParent(), parent.get());
  // The name now leads to the box, so code that looks the field up by name gets the replacement
  // and has to treat it as an edit box.
  EXPECT_EQ(parent->getChildByName("TextField_name"), box);
  EXPECT_EQ(box->getLocalZOrder(), 5);
  EXPECT_EQ(box->getTag(), 77);
  EXPECT_EQ(box->getPosition(), (eng::Vec2{120, 80}));
  EXPECT_EQ(box->getAnchorPoint(), (eng::Vec2{0.25f, 0.75f}));
  EXPECT_EQ(box->getContentSize(), (eng::Size{300, 44}));
  EXPECT_EQ(box->getText(), "旧名字");
  EXPECT_EQ(box->getPlaceHolder(), "输入昵称");
  // Only the entered text shrinks, 24 - 4 = 20; the placeholder keeps the field's full 24.
  EXPECT_EQ(box->getFontSize(), 20.0f) << "4 points smaller than the field";
  EXPECT_EQ(box->getPlaceholderFontSize(), 24.0f);
  EXPECT_EQ(box->getMaxLength(), 8);
  // The default background is the input frame with its stretch insets.
  bool hasInputFrame = false;
  // The background is a child of the box without a name to look for, so it is recognised by its
  // type and its insets.
  for (const auto& child : box->getChildren()) {
    if (auto s9 = std::dynamic_pointer_cast<eng::Scale9Sprite>(child)) {
      if (s9->getCapInsets() == eng::Rect{7, 21, 1, 1}) hasInputFrame = true;
    }
  }
  EXPECT_TRUE(hasInputFrame);
}

TEST_F(EditBoxHelperTest, AGivenNineSliceBackgroundIsUsedAndAFieldWithoutParentIsReturnedAlone) {
  auto background = newScale9Sprite("", std::nullopt, std::nullopt, std::nullopt, eng::Rect{3, 3, 3, 3});
  // Without a parent there is nothing to attach the box to, so the returned pointer is the
  // caller's only hold on it.
  auto box = EditBoxHelper().replaceTextField(field(), std::nullopt, background);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getParent(), nullptr);
  EXPECT_EQ(box->getMaxLength(), 0) << "no maximum given";
  bool usesGiven = false;
  // Compares pointers, so an equal copy of the background would not pass.
  for (const auto& child : box->getChildren()) usesGiven = usesGiven || child == background;
  EXPECT_TRUE(usesGiven);
}

TEST_F(EditBoxHelperTest, AnythingButATextFieldIsLeftInPlace) {
  auto parent = eng::Node::create();
  auto sprite = newSprite();
  parent->addChild(sprite);
  // The type is checked before anything is changed: a sprite gives null and keeps its parent, and
  // a null node is accepted and gives null too.
  EXPECT_EQ(EditBoxHelper().replaceTextField(sprite, 4), nullptr);
  EXPECT_EQ(sprite->getParent(), parent.get());
  EXPECT_EQ(EditBoxHelper().replaceTextField(nullptr), nullptr);
}

}  // namespace
}  // namespace mj
