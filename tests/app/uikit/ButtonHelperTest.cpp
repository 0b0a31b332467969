/*
 * Checks the factory functions of `ButtonHelper`: buttons built from a style row, automatic, scale
 * and push buttons, the switch, buttons that replace those of a layout, and coupon badges. A style
 * id selects a row with pictures, colours, height and minimum width; an id without a row gives
 * null, which callers have to handle. Tests with touches or a countdown put the button on the
 * scene first, because neither works before that. The coupon badge goes through a callback held by
 * `ButtonHelper` itself, shared by the whole process, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Button.h"

namespace mj {
namespace {

class ButtonHelperTest : public uitest::UiKitTest {
 protected:
  void TearDown() override {
    // The coupon test installs a callback that captures its local variables by reference. Left in
    // place, it would refer to variables that no longer exist when a later test adds a coupon.
    ButtonHelper::setCouponBadgeAttacher({});
    UiKitTest::TearDown();
  }
  // Gives an empty string when the node is null, is not a `Scale9Sprite` or has no frame, so a
  // missing background shows up as a failed comparison instead of a crash.
  static std::string frameOf(const std::shared_ptr<eng::Node>& node) {
    auto picture = std::dynamic_pointer_cast<eng::Scale9Sprite>(node);
    return picture && picture->getSpriteFrame() ? picture->getSpriteFrame()->getName() : "";
  }
  // Measures a title with the same label type and font size as a button's own label, so expected
  // widths hold for whatever font is loaded. The type is set before the string, as in this mode
  // the text is laid out by it.
  static float titleWidth(const std::string& title, float size) {
    auto l = UiRichLabel::create(RichLabelParams{.fontSize = size});
    l->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    l->setString(title);
    return l->getSize().width;
  }
};

TEST_F(ButtonHelperTest, TheWidthIsGivenOrTheTitlePlusPaddingButAtLeastTheMinimum) {
  const std::string longTitle = "这是一个非常长的按钮标题文字";
  // If the font made this title narrow, the minimum of 188 would win and the case would no longer
  // test the padding.
  ASSERT_GT(titleWidth(longTitle, 32), 188 - 40) << "the title must be wider than the minimum for this case";
  struct Case {
    std::int64_t id;
    std::string title;
    std::optional<float> width;
    float expectedWidth;
    float expectedHeight;
  };
  // A given width wins even below the style's minimum: 120 stays 120 where the minimum is 188.
  // Without one, the short titles fall back to the minimum, and the long title gets its own width
  // plus 40. The height comes from the style alone.
  const Case cases[] = {
      {kNewGreenButton, "确定", std::nullopt, 188, 88},
      {kNewGreenButton, longTitle, std::nullopt, titleWidth(longTitle, 32) + 40, 88},
      {kNewGreenButton, "确定", 120.0f, 120, 88},
      {kA4GreenButton, "领取", std::nullopt, 90, 42},
      {kNewSmallYellowButton, "好", std::nullopt, 158, 86},
  };
  for (const Case& c : cases) {
    auto button = ButtonHelper::createButtonWithType(c.id, c.title, c.width);
    ASSERT_NE(button, nullptr) << c.id;
    EXPECT_FLOAT_EQ(button->getContentSize().width, c.expectedWidth) << c.id << " " << c.title;
    EXPECT_FLOAT_EQ(button->getContentSize().height, c.expectedHeight) << c.id;
    // The background has to be stretched to the button's size, or the picture and the touch area
    // would differ.
    EXPECT_EQ(button->getNormalBackground()->getContentSize(), button->getContentSize());
  }
}

TEST_F(ButtonHelperTest, TheLooksOfAStyleRow) {
  auto button = ButtonHelper::createButtonWithType(kNewGreenButton, "确定");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frameOf(button->getNormalBackground()), "btn_label_a1_green.png");
  EXPECT_EQ(frameOf(button->getOnBackground()), "btn_label_a1_green.png");
  // The pressed look uses the same picture with a grey tint. The tint belongs to the node, so a
  // shared node would colour the normal look as well; the two colour checks below confirm that the
  // normal one stays white.
  EXPECT_NE(button->getOnBackground(), button->getNormalBackground()) << "a background of its own, tinted";
  EXPECT_EQ(button->getOnBackground()->getColor(), (eng::Color3B{0xbc, 0xbc, 0xbc}));
  EXPECT_EQ(button->getNormalBackground()->getColor(), (eng::Color3B{255, 255, 255}));
  EXPECT_EQ(frameOf(button->getDisabledBackground()), "btn_label_a1_gray.png");
  EXPECT_EQ(button->getSelectedBackground(), nullptr);
  EXPECT_EQ(button->getOnScale(), std::optional<float>(1.0f));

  auto* label = button->getRichLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getDefaultLabelType(), UiRichLabel::DEFAULT_TYPE_DIV1);
  EXPECT_EQ(label->getString(), "确定");
  EXPECT_EQ(label->getFontSize(), 32.0f);
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{0x0f, 0x33, 0x13}));
  // Disabling changes the label's colour together with the background, and enabling restores both.
  // The row has no selected picture, so a selected button falls back to the normal look.
  button->setEnabled(false);
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{0x2b, 0x2b, 0x2b}));
  EXPECT_TRUE(button->getDisabledBackground()->isVisible());
  button->setEnabled(true);
  button->setSelected(true);
  EXPECT_TRUE(button->getNormalBackground()->isVisible()) << "a selected button looks normal";
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{0x0f, 0x33, 0x13}));

  // The small family's disabled look is its normal picture.
  auto small = ButtonHelper::createButtonWithType(kNewSmallGreenButton, "好");
  EXPECT_EQ(frameOf(small->getDisabledBackground()), "btn_label_d_s_green.png");
}

// States without a title of their own, here pressed and selected, use the normal one.
TEST_F(ButtonHelperTest, TitlesPerStateAndStylesWithoutARow) {
  ButtonTitle title;
  title.normal = "购买";
  title.disabled = "已购买";
  auto button = ButtonHelper::createButtonWithType(kNewOrangeButton, title);
  EXPECT_EQ(*button->getTitleForState(kOnButtonState), "购买");
  EXPECT_EQ(*button->getTitleForState(kDisabledButtonState), "已购买");
  EXPECT_EQ(*button->getTitleForState(kSelectedButtonState), "购买");

  // Neither id has a style row, and the result is null rather than a button with default looks.
  EXPECT_EQ(ButtonHelper::createButtonWithType(22, "红"), nullptr) << "kNewSmallRedButton has no row";
  EXPECT_EQ(ButtonHelper::createButtonWithType(7, "x"), nullptr);

  // A style without images makes a button with the title only.
  excel::Problems problems;
  // The row is built by hand because it has no images. The title is narrow enough for the minimum
  // width of 60 to decide.
  auto bare = excel::ButtonStyleTable::fromRow(Value::map({{"id", 99}, {"height", 40}, {"minWidth", 60}}), problems);
  ASSERT_TRUE(bare.has_value());
  auto titleOnly = ButtonHelper::createButtonWithConfig(*bare, "字");
  EXPECT_EQ(titleOnly->getNormalBackground(), nullptr);
  EXPECT_EQ(titleOnly->getRichLabel()->getString(), "字");
  EXPECT_FLOAT_EQ(titleOnly->getContentSize().width, 60);
}

TEST_F(ButtonHelperTest, TheAutomaticButtonCountsDownFromItsEntryAndClicksItself) {
  auto button = ButtonHelper::createAutoButtonWithType(kNewGreenButton, "自动选择", std::nullopt, 9);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->getChildByName(ButtonHelper::kAutoNodeName), nullptr);
  std::vector<bool> clicks;
  // The second argument tells a click made by the countdown (true) from one made by a finger, so
  // the test can prove who clicked.
  button->setClickedListener([&clicks](RZButton&, bool automatic) { clicks.push_back(automatic); });
  // These frames pass before the button is on the scene and must not use up any of its 9 seconds.
  frames(30);
  EXPECT_EQ(button->getRichLabel()->getString(), "自动选择") << "nothing before the screen shows it";
  scene().addChild(button);
  frames(2);
  EXPECT_EQ(button->getRichLabel()->getString(), "自动选择(9)");
  frames(60);
  EXPECT_EQ(button->getRichLabel()->getString(), "自动选择(8)");
  // Together with the 62 frames before, this makes 482, about 8 seconds: the last second is still
  // running and no click may have come. The next 60 frames pass 9 seconds.
  frames(60 * 7);
  EXPECT_TRUE(clicks.empty());
  frames(60);
  EXPECT_EQ(clicks, std::vector<bool>{true});
  EXPECT_EQ(button->getRichLabel()->getString(), "自动选择(0)");
  EXPECT_TRUE(sounds_.empty()) << "a countdown click plays no sound";
  // At zero the countdown has to stop; otherwise it would click again with each further second.
  frames(120);
  EXPECT_EQ(clicks.size(), 1u) << "it clicks once";
}

TEST_F(ButtonHelperTest, LeavingTheScreenStopsTheCountdownAndWithoutAListenerItStaysAtZero) {
  auto button = ButtonHelper::createAutoButtonWithType(kNewGreenButton, "开始", std::nullopt, 2);
  int clicks = 0;
  button->setClickedListener([&clicks](RZButton&) { ++clicks; });
  scene().addChild(button);
  frames(30);
  // Leaving begins with this call, half a second into a countdown of 2. The 300 frames after it
  // are 5 seconds, more than enough for a countdown that was still running to click.
  scene().onExitTransitionStart();
  frames(300);
  EXPECT_EQ(clicks, 0);

  // No listener is set, so reaching zero must cope with there being nobody to call. The title
  // stays at 0 instead of going below it.
  auto silent = ButtonHelper::createAutoButtonWithType(kNewGreenButton, "等待", std::nullopt, 1);
  scene().addChild(silent);
  frames(120);
  EXPECT_EQ(silent->getRichLabel()->getString(), "等待(0)");
  EXPECT_EQ(ButtonHelper::createAutoButtonWithType(22, "x", std::nullopt, 1), nullptr);
}

TEST_F(ButtonHelperTest, ScaleAndPushButtons) {
  auto node = newSprite("#public_topbar_kefu.png");
  auto scale = ButtonHelper::createScaleButton(node, 1.03f);
  EXPECT_EQ(scale->getContentSize(), (eng::Size{56, 56}));
  // The node passed in becomes the background itself, not a copy, and the button takes its size
  // from it: 56 x 56. In the next case an explicit size replaces that of the picture.
  EXPECT_EQ(scale->getNormalBackground(), node);
  EXPECT_EQ(scale->getOnScale(), std::optional<float>(1.03f));
  auto sized = ButtonHelper::createScaleButton(newSprite("#public_topbar_kefu.png"), 1.06f, eng::Size{100, 88}, false);
  EXPECT_EQ(sized->getContentSize(), (eng::Size{100, 88}));
  EXPECT_FALSE(sized->isSwallowTouches());

  // The pictures are given in the order normal, pressed, disabled. With no pressed picture the
  // normal node serves both states, and the press is shown by scaling it.
  auto push = ButtonHelper::createPushButton({"#public_topbar_quit.png", "", "#public_topbar_setting.png"});
  EXPECT_EQ(push->getOnBackground(), push->getNormalBackground()) << "no pressed picture: the normal one";
  EXPECT_NE(push->getDisabledBackground(), push->getNormalBackground());
  scene().addChild(push);
  push->setPosition(500, 300);
  press({528, 328});
  EXPECT_FLOAT_EQ(push->getNormalBackground()->getScale(), ButtonHelper::kScaleButtonPressScale);
  release({528, 328});
  // The scale must return on release, since the same node is also the normal look.
  EXPECT_FLOAT_EQ(push->getNormalBackground()->getScale(), 1.0f);
}

TEST_F(ButtonHelperTest, TheStandardSwitchSlidesItsDotBetween57And117AndShowsItsStateOnItsTrack) {
  auto s = ButtonHelper::createSwitchButton();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), (eng::Size{174, 64}));
  EXPECT_FLOAT_EQ(s->getThumbNode()->getPositionX(), 57);
  // The dot moves from 57 to 117 in the call itself; no frame has passed before the check.
  s->setOn(true);
  EXPECT_FLOAT_EQ(s->getThumbNode()->getPositionX(), 117);
  EXPECT_EQ(s->getOnThumbNode(), nullptr);
  EXPECT_TRUE(s->getOffThumbNode()->isVisible()) << "the same dot in both states";
  ASSERT_NE(s->getOnFrameNode(), nullptr);
  ASSERT_NE(s->getOffFrameNode(), nullptr);
  // Finds the word inside a track by its node name, and gives null if the name is absent or
  // belongs to another kind of node.
  const auto word = [](const eng::Node& frame) {
    auto label = std::dynamic_pointer_cast<eng::Label>(frame.getChildByName("switchWord"));
    return label ? label : nullptr;
  };
  struct Case {
    bool on;
    const char* shown;
    // On and off each have a track with a word of its own, and the switch shows one and hides the
    // other. The list goes on, off, on, so a track that was hidden once is also shown again.
    float wordX;  // the word stands on the side the dot leaves free
  } cases[] = {{true, "开", 42}, {false, "关", 132}, {true, "开", 42}};
  for (const auto& c : cases) {
    s->setOn(c.on);
    const auto& shownFrame = c.on ? s->getOnFrameNode() : s->getOffFrameNode();
    const auto& hiddenFrame = c.on ? s->getOffFrameNode() : s->getOnFrameNode();
    EXPECT_TRUE(shownFrame->isVisible()) << c.shown;
    EXPECT_FALSE(hiddenFrame->isVisible()) << c.shown;
    auto label = word(*shownFrame);
    ASSERT_NE(label, nullptr) << c.shown;
    EXPECT_EQ(label->getString(), c.shown);
    EXPECT_FLOAT_EQ(label->getPositionX(), c.wordX);
    // The word's box stays clear of the dot's (60 wide, centred on the thumb).
    const float dotX = s->getThumbNode()->getPositionX();
    // With the dot at 117 it covers 87 to 147, so the word around 42 must end by 87. With the dot
    // at 57 it covers 27 to 87, so the word around 132 must not start before 87.
    const auto box = label->getBoundingBox();
    EXPECT_TRUE(box.getMaxX() <= dotX - 30 || box.getMinX() >= dotX + 30) << c.shown;
  }
}

TEST_F(ButtonHelperTest, LayoutButtonsAreReplacedInPlaceAndFoundByName) {
  auto parent = eng::Node::create();
  scene().addChild(parent);
  // Each property gets an unusual value, because a default such as scale 1 or rotation 0 would
  // look right even if the exchange forgot to copy it.
  const auto layoutButton = [&parent](const std::string& name) {
    auto b = eng::Button::create("#public_topbar_quit.png", "#public_topbar_kefu.png", "#public_topbar_setting.png");
    b->setName(name);
    b->setPosition(200, 100);
    b->setScale(1.5f, 0.5f);
    b->setAnchorPoint({0.2f, 0.8f});
    b->setRotation(30);
    b->setOpacity(120);
    b->setVisible(false);
    parent->addChild(b, 7, name);
    // The lookup fills the cache with the old button. The exchange has to replace that entry, or a
    // later search by name would return a button that is no longer in the tree.
    findViewByName(*parent, name);  // a lookup before the exchange is remembered
    return b;
  };
  auto old = layoutButton("Button_buy");
  auto styled = ButtonHelper::exchangeLayoutButton(old, kA2GreenButton, "购买");
  ASSERT_NE(styled, nullptr);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(findViewByName(*parent, "Button_buy"), styled);
  EXPECT_EQ(styled->getLocalZOrder(), 7);
  EXPECT_EQ(styled->getPosition(), (eng::Vec2{200, 100}));
  EXPECT_FLOAT_EQ(styled->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(styled->getScaleY(), 0.5f);
  EXPECT_EQ(styled->getAnchorPoint(), (eng::Vec2{0.2f, 0.8f}));
  EXPECT_FLOAT_EQ(styled->getRotation(), 30);
  EXPECT_FALSE(styled->isVisible());
  EXPECT_EQ(styled->getOpacity(), 255) << "the styled form does not take the opacity";

  auto scaleOld = layoutButton("Button_close");
  // Unlike the styled form, this one reuses the layout button's own pictures and also takes over
  // its opacity, 120.
  auto scaled = ButtonHelper::exchangeLayoutScaleButton(scaleOld, 1.06f, std::nullopt, true, false, true);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(findViewByName(*parent, "Button_close"), scaled);
  EXPECT_EQ(scaled->getOpacity(), 120);
  EXPECT_EQ(dynamic_cast<eng::Sprite&>(*scaled->getNormalBackground()).getSpriteFrame()->getName(),
            "public_topbar_quit.png");
  EXPECT_EQ(dynamic_cast<eng::Sprite&>(*scaled->getOnBackground()).getSpriteFrame()->getName(),
            "public_topbar_kefu.png");
  // With the disabled picture left out, the disabled state falls back to the normal background,
  // the same node.
  EXPECT_EQ(scaled->getDisabledBackground(), scaled->getNormalBackground()) << "the disabled picture was skipped";

  // The style is looked up before anything is removed, so a failed exchange leaves the screen as
  // it was.
  auto kept = layoutButton("Button_other");
  EXPECT_EQ(ButtonHelper::exchangeLayoutButton(kept, 22, "x"), nullptr);
  EXPECT_EQ(kept->getParent(), parent.get()) << "an unknown style leaves the layout button";
  // A button without a parent has no place to put the new one in, and the result is null.
  auto orphan = eng::Button::create("#public_topbar_quit.png");
  EXPECT_EQ(ButtonHelper::exchangeLayoutScaleButton(orphan), nullptr);
}

TEST_F(ButtonHelperTest, AnImageTitleButtonGrowsWhilePressedAndClicksWithTheSound) {
  int clicks = 0;
  auto b = ButtonHelper::createImageTitleButton({"#btn_label_a3_green.png", "", ""}, "#public_topbar_djc.png", 0,
                                                [&clicks](eng::Button&) { ++clicks; });
  b->setPosition(400, 300);
  scene().addChild(b);
  // The background and the title picture are two separate children, and the press scales the
  // button as a whole, so both grow together.
  ASSERT_EQ(b->getChildrenCount(), 2u);
  press({400, 300});
  EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
  release({400, 300});
  EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
  EXPECT_EQ(clicks, 1);
  // The click by finger plays the click sound once, in contrast to the countdown's click, which is
  // silent.
  EXPECT_EQ(sounds_, std::vector<std::string>{uitest::kClick});
}

TEST_F(ButtonHelperTest, CouponBadgesHandTheirLayoutsToTheBadgeComponent) {
  struct Attached {
    CouponBadgeLayout layout;
    Value goods;
  };
  std::vector<Attached> attached;
  // Each added coupon overwrites this, so at the end it holds the callback of the last call,
  // `addCouponForPayType`, the one that was given a cell.
  std::function<void(std::int64_t)> lastChanged;
  // From here on each `addCouponFor...` call ends up in this function, which notes what it was
  // given instead of building a badge.
  ButtonHelper::setCouponBadgeAttacher(
      [&](RZButton&, const Value& goods, const CouponBadgeLayout& layout, std::function<void(std::int64_t)> changed) {
        attached.push_back({layout, goods});
        lastChanged = std::move(changed);
      });
  auto button = ButtonHelper::createButtonWithType(kNewGreenButton, "购买");
  const Value goods = Value::map({{"id", 3001}});
  ButtonHelper::addCouponForA1(*button, goods);
  ButtonHelper::addCouponForA2(*button, goods);
  ButtonHelper::addCouponForP22(*button, goods);
  ButtonHelper::addCouponForCHDF(*button, goods);
  ButtonHelper::addCouponForStore(*button, goods);
  // Stands in for the list cell that shows the deducted amount, and keeps the amounts in the order
  // they arrive.
  struct Cell : UpdateCouponDeductible {
    void updateCouponDeductible(double yuan) override { shown.push_back(yuan); }
    std::vector<double> shown;
  };
  auto cell = std::make_shared<Cell>();
  ButtonHelper::addCouponForPayType(*button, goods, cell);
  // The layouts stand in the order of the calls above, as the loop compares by position. The
  // fifth, for the store, is the one whose last value is false.
  const std::vector<CouponBadgeLayout> expected{{0.84f, 27, 33, 16, true},  {0.68f, 21, 28, 12, true},
                                                {1, 26, 34, 18, true},      {1, 27, 32, 18, true},
                                                {0.84f, 25, 31, 16, false}, {0.84f, 20, 21, 16, true}};
  // A wrong count stops the test here, before the loop can read past the end of `attached`.
  ASSERT_EQ(attached.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(attached[i].layout, expected[i]) << i;
    EXPECT_EQ(attached[i].goods, goods);
  }
  ASSERT_TRUE(lastChanged);
  // The badge reports hundredths of a yuan and the cell is told yuan: 550 becomes 5.5. An amount
  // of 0 is passed on too, so that the cell can take back a deduction it showed before.
  lastChanged(550);
  lastChanged(0);
  EXPECT_EQ(cell->shown, (std::vector<double>{5.5, 0}));
}

}  // namespace
}  // namespace mj
