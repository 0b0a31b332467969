/*
 * Checks red points, progress bars, the VIP badge and the title icon by their texts, sizes and
 * fill widths. Progress is read from the width of the fill, which each bar derives from points,
 * maximum and its own width. The VIP bar gets its numbers from a callback that returns a
 * `VipProgressState`, and then moves in timed steps, so its tests advance frames and compare the
 * width after each stretch. When a movement ends, the bar tells its parent node, for which
 * `VipParent` stands in.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

using BadgesTest = uitest::UiKitTest;

TEST_F(BadgesTest, RedPointsShowCountsOrADotAndAreHiddenUntilShown) {
  auto big = RedPointNode::create(BadgeAlign::Centre, Value(120));
  EXPECT_EQ(big->getLabel()->getString(), "99+");
  EXPECT_FALSE(big->isVisible());
  big->show();
  EXPECT_TRUE(big->isVisible());
  EXPECT_TRUE(big->getBackground()->isVisible());
  big->hide();
  EXPECT_FALSE(big->isVisible());

  // The check on the label's width guards the case: the circle is expected for a text this narrow,
  // and a wider font would make the following numbers meaningless.
  auto single = RedPointNode::create(BadgeAlign::Centre, Value(7));
  ASSERT_LT(single->getLabel()->getContentSize().width, 14) << "a digit is narrower than 14 points";
  EXPECT_EQ(single->getContentSize(), (eng::Size{36, 36})) << "a circle";
  EXPECT_EQ(single->getLabel()->getPosition(), (eng::Vec2{18, 18}));

  // Zero is content like any other number. A test for "no content" that also caught 0 would turn
  // this badge into a dot.
  auto zero = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
  ASSERT_NE(zero->getLabel(), nullptr) << "content 0 still has a label";
  EXPECT_EQ(zero->getLabel()->getString(), "0");
  EXPECT_EQ(zero->getAnchorPoint(), (eng::Vec2{0, 0.5f}));

  auto text = RedPointNode::create(BadgeAlign::CentreRight, Value("有奖品"));
  const float l = text->getLabel()->getContentSize().width;
  // From a text width plus 20 of at least 34 the badge is a pill, 22 wider than its text. A text
  // of 60 points gives 82 x 36, with 11 points left on each side.
  ASSERT_GT(l + 20, 34);
  EXPECT_EQ(text->getContentSize(), (eng::Size{l + 22, 36}));
  EXPECT_FLOAT_EQ(text->getContentSize().width - text->getLabel()->getBoundingBox().getMaxX(), 11) << "m + 1";
  text->setContent(Value(99));
  EXPECT_EQ(text->getLabel()->getString(), "99");

  // Created without content the badge is a plain dot, and that choice is final: a later
  // `setContent` does not give it a label.
  auto dot = RedPointNode::create();
  EXPECT_EQ(dot->getLabel(), nullptr);
  EXPECT_EQ(dot->getContentSize(), (eng::Size{36, 36}));
  dot->setContent(Value(5));
  EXPECT_EQ(dot->getLabel(), nullptr) << "a dot ignores content";
}

// The rule is tested apart from any badge. A null label stands for the dot and must be accepted.
TEST_F(BadgesTest, TheBadgeSizeRule) {
  EXPECT_EQ(RedPointNode::getContentBgSizeByLabel(nullptr).background, (eng::Size{36, 36}));
  EXPECT_FLOAT_EQ(RedPointNode::getContentBgSizeByLabel(nullptr).margin, 17);
  auto label = newRZLable({.text = "12345", .size = 22});
  const float l = label->getContentSize().width;
  const auto size = RedPointNode::getContentBgSizeByLabel(label.get());
  // The text's width depends on the font, so the pill's numbers are checked when the text is wide
  // enough for a pill.
  if (l + 20 >= 34) {
    EXPECT_EQ(size.background, (eng::Size{l + 22, 36}));
    EXPECT_FLOAT_EQ(size.margin, 10);
  }
}

TEST_F(BadgesTest, NumberLabelsReadCurrentOverMax) {
  auto number = NumberLabelNode::create();
  EXPECT_EQ(number->getLabel()->getString(), "");
  number->updateProgressLabel(3, 10);
  EXPECT_EQ(number->getLabel()->getString(), "3/10");
}

// The thin bar's fill is 127 x points / maximum + 8, raised to at least 12: 1 of 100 gives 9.27,
// shown as 12, and 50 of 100 gives 71.5. A full bar is thus 127 + 8 = 135, the whole width. Zero
// points or a maximum of 0 hide the fill.
TEST_F(BadgesTest, TheThinBarHasAMinimumFillAndTheThickOneIsCapped) {
  auto thin = ExpProgressNode::create({.showNum = true});
  EXPECT_EQ(thin->getContentSize(), (eng::Size{135, 12}));
  EXPECT_FALSE(thin->getFill()->isVisible()) << "no fill at creation";
  thin->resetExp(1, 100);
  EXPECT_TRUE(thin->getFill()->isVisible());
  EXPECT_FLOAT_EQ(thin->getFill()->getContentSize().width, 12) << "1.27 + 8 raised to the minimum";
  EXPECT_EQ(thin->getNumberLabel()->getLabel()->getString(), "1/100");
  thin->resetExp(50, 100);
  EXPECT_FLOAT_EQ(thin->getFill()->getContentSize().width, 127 * 0.5f + 8);
  thin->resetExp(0, 100);
  EXPECT_FALSE(thin->getFill()->isVisible());
  thin->resetExp(5, 0);
  EXPECT_FALSE(thin->getFill()->isVisible()) << "a maximum of 0 shows no fill";
  EXPECT_EQ(ExpProgressNode::create({})->getNumberLabel(), nullptr);

  auto thick = ExpProgressWithNumNode::create({.size = {200, 30}, .showNum = true});
  EXPECT_FLOAT_EQ(thick->getFill()->getContentSize().width, 200) << "full at creation";
  EXPECT_FLOAT_EQ(thick->getNumberLabel()->getScale(), 0.8f);
  // The fill stops at the bar's width of 200, but the label still shows the real numbers, 150/100.
  // Below the maximum the fill is in proportion: 200 x 30 / 100 = 60.
  thick->resetExp(150, 100);
  EXPECT_FLOAT_EQ(thick->getFill()->getContentSize().width, 200);
  EXPECT_EQ(thick->getNumberLabel()->getLabel()->getString(), "150/100");
  thick->resetExp(30, 100);
  EXPECT_FLOAT_EQ(thick->getFill()->getContentSize().width, 60);
}

// A parent that hears when the VIP bar has finished.
struct VipParent : eng::Node, PlayActionParent {
  void playActionParent() override { ++told; }
  int told = 0;
};

TEST_F(BadgesTest, TheVipBarStartsFromTheOldPointsAndMovesInFloorSteps) {
  VipProgressState state;
  state.hasData = true;
  state.oldPoints = 120;
  state.addedPoints = 150;
  state.oldLevel = 1;
  state.oldMaxPoints = 300;
  state.currentPoints = 270;
  state.currentLevel = 1;
  state.currentMaxPoints = 300;
  auto parent = std::make_shared<VipParent>();
  scene().addChild(parent);
  // The callback captures `state` by reference, so `state` has to live as long as the bar may ask
  // for it. Width and maximum are both 300, which makes one point of progress one point of width.
  auto bar = VipExpProgressNode::create({.width = 300, .payState = 1, .vipState = [&state] { return state; }});
  parent->addChild(bar);
  // Paid: the bar shows the points before the gain, without animation.
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 120);
  EXPECT_EQ(bar->getNumberLabel()->getLabel()->getString(), "120/300");
  EXPECT_EQ(bar->getWordLabel()->getString(), "进度");

  // From 40 % to 90 %: steps of floor(270 / 20) = 13 points every 0.05 s.
  bar->updateProgressEffec(270, 300);
  EXPECT_FLOAT_EQ(bar->getStep(), 13);
  EXPECT_EQ(bar->getNumberLabel()->getLabel()->getString(), "270/300") << "the label changes at once";
  // Three frames are 0.05 s, one step: 120 + 13 = 133, then 146.
  frames(3);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 133);
  frames(3);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 146);
  EXPECT_EQ(parent->told, 0);
  // The remaining 124 points need ten steps, about 30 frames. The last step is shorter, as the bar
  // must stop at exactly 270 and not overshoot.
  frames(60);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 270);
  EXPECT_EQ(parent->told, 1);
  EXPECT_EQ(bar->getLight(), nullptr) << "the light is removed at the end";
  // Further frames after the end must not tell the parent again.
  frames(30);
  EXPECT_EQ(parent->told, 1);
}

TEST_F(BadgesTest, TheVipBarShrinksNeverBelowItsMinimumAndClampsItsPoints) {
  auto bar = VipExpProgressNode::create({.width = 300});
  scene().addChild(bar);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 300) << "full without VIP data";
  // 500 points against a maximum of 300 are cut to 300, in the label too.
  bar->resetExp(500, 2, 300, 0);
  EXPECT_EQ(bar->getNumberLabel()->getLabel()->getString(), "300/300") << "points above the maximum";
  bar->updateProgressEffec(10, 300);  // shrink from 300 to 10, steps of floor(300 / 20) = 15
  EXPECT_FLOAT_EQ(bar->getStep(), 15);
  frames(3);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 285);
  // Seventeen more steps of 15 would bring 285 down to 30, which is under the moving minimum of
  // 35. The width is held at 35 and takes its real value, 10, when the movement ends.
  frames(3 * 17);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 35) << "never below 35 while moving";
  frames(30);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 10);

  // Zero points: nothing moves.
  bar->updateProgressEffec(0, 300);
  frames(30);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 10);
  // The light node was made, but with no movement it stays hidden.
  ASSERT_NE(bar->getLight(), nullptr);
  EXPECT_FALSE(bar->getLight()->isVisible());
}

// Without a paid state the bar already counts the gain: 100 + 50 = 150 points. The maximum is 600,
// the next level's, and not the old 200, so the fill is 300 x 150 / 600 = 75.
TEST_F(BadgesTest, AnUnpaidVipBarIncludesTheGainAndTheNextLevelsMaximum) {
  VipProgressState state;
  state.hasData = true;
  state.oldPoints = 100;
  state.addedPoints = 50;
  state.oldMaxPoints = 200;
  state.nextMaxAfterOldLevel = 600;
  auto bar = VipExpProgressNode::create({.width = 300, .vipState = [&state] { return state; }});
  EXPECT_EQ(bar->getNumberLabel()->getLabel()->getString(), "150/600");
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 75);
}

TEST_F(BadgesTest, AnAnimatedResetFliesAMeteorThenMovesToTheCurrentPoints) {
  VipProgressState state;
  state.hasData = true;
  state.oldPoints = 60;
  state.addedPoints = 90;
  state.oldMaxPoints = 300;
  state.currentPoints = 150;
  state.currentMaxPoints = 300;
  auto bar = VipExpProgressNode::create({.width = 300, .payState = 1, .vipState = [&state] { return state; }});
  scene().addChild(bar);
  // Counted before the reset, so that the meteor shows up as one additional child.
  const std::size_t children = bar->getChildrenCount();
  bar->setGoodsAddExp();
  EXPECT_EQ(bar->getChildrenCount(), children + 1) << "the meteor";
  frames(20);
  // Long enough for the flight and the movement after it. The bar started at 60 and must end at
  // the current points, 150.
  frames(120);
  EXPECT_FLOAT_EQ(bar->getFill()->getContentSize().width, 150);
  EXPECT_EQ(bar->getNumberLabel()->getLabel()->getString(), "150/300");
}

TEST_F(BadgesTest, TheVipBadgeLoadsItsSheetsAndShowsItsLevel) {
  auto icon = VipIconNode::create();
  // Creating the badge loads both sheets; the frames named below, given with a leading "#", are
  // looked up in them.
  EXPECT_TRUE(director().spriteFrameCache().isAtlasLoaded("texture/vip.plist"));
  EXPECT_TRUE(director().spriteFrameCache().isAtlasLoaded("texture/font_num_vip.plist"));
  icon->setLevelIcon("<img src='#font_num_vip_1.png' /><img src='#font_num_vip_2.png' />", "#icon_vip_3.png");
  EXPECT_EQ(icon->getBadge()->getSpriteFrame()->getName(), "icon_vip_3.png");
  EXPECT_EQ(icon->getLevelLabel()->getElementCount(), 2u);
  // Two digits of 22 points, the second moved 5 to the left, make 39.
  EXPECT_FLOAT_EQ(icon->getLevelLabel()->getSize().width, 22 + 22 - 5) << "digits 5 points closer";
}

// The title id becomes part of the picture's address: 101 when none is given, 205 after
// `setTitle`.
TEST_F(BadgesTest, TheTitleIconLoadsItsPictureByTitleId) {
  auto icon = TitleIconNode::create();
  EXPECT_NE(icon->getImage()->getUrl().find("icon_chenhao_101.png"), std::string::npos);
  EXPECT_FLOAT_EQ(icon->getImage()->getScale(), 0.34f);
  EXPECT_EQ(icon->getImage()->getDefaultSpriteName(), "image/icon_default/icon_default_cj.png")
      << "the achievement picture stands in until the icon has come";
  icon->setTitle(205);
  EXPECT_NE(icon->getImage()->getUrl().find("icon_chenhao_205.png"), std::string::npos);
}

}  // namespace
}  // namespace mj
