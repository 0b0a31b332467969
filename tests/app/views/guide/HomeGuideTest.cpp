// The home screen's new-player guide against the real guide root: on a fresh start (guide on,
// main line not finished) step 1 shows over the hall column with its bubble and an arrow per
// hall; a touch outside the hole is taken; a tap on a hall button through the hole finishes the
// guide and starts that hall; the link "关闭引导" ends the guide for good.
#include <gtest/gtest.h>

#include "../home/HomeTestSupport.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "app/views/guide/HomeGuideLayer.h"
#include "app/uikit/RZButton.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "support/DriverSession.h"

namespace mj::hometest {
namespace {

class HomeGuideTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    registerHomeGuidePresentations();
    guideOpen_ = true;
    mainlineFinished_ = false;
    mainLineFinished_ = false;
    homeHalls_ = {203, 206, 202};
    onlineHalls_ = {203, 206, 202};
  }
  void TearDown() override {
    clearGuidePresentations();
    HomeTest::TearDown();
  }
  std::shared_ptr<HomeGuideLayer> guideOf(const std::shared_ptr<HomeController>& c) {
    return std::dynamic_pointer_cast<HomeGuideLayer>(c->getGuideRootLayer()->getGuideLayer());
  }
  static eng::Vec2 centre(const eng::Node& n) {
    const eng::Size s = n.getContentSize();
    return n.convertToWorldSpace({s.width / 2.0f, s.height / 2.0f});
  }
  static std::string contentOf(const HomeGuideLayer& layer) {
    for (const auto& child : layer.getChildren()) {
      if (child->getName() != "HomeGuideNode") continue;
      if (auto label = std::dynamic_pointer_cast<eng::Label>(child->getChildByName("homeGuideContent"))) return label->getString();
    }
    return {};
  }
};

TEST_F(HomeGuideTest, StepOneShowsOverTheHallColumnOnAFreshStartAndATapOnAHallFinishesIt) {
  auto c = enterHome();
  ASSERT_NE(c, nullptr);
  settleHome();
  auto guide = guideOf(c);
  ASSERT_NE(guide, nullptr) << "the guide shows its first step";
  EXPECT_EQ(c->getGuideRootLayer()->getExecuteingGuideId(), 1);
  EXPECT_EQ(contentOf(*guide), "选择一个您喜欢的\n玩法开始牌局吧！");
  EXPECT_EQ(guide->getArrowCount(), 3);
  // Three halls at 150, 50 and -50: 354 wide, (150 - 50 - 90) x 2 + 270 + 12 high.
  EXPECT_FLOAT_EQ(guide->getHole().size.width, 354.0f);
  EXPECT_FLOAT_EQ(guide->getHole().size.height, 302.0f);

  auto menu = menuOf(*c);
  ASSERT_NE(menu, nullptr);
  const auto& halls = menu->getHallButtons();
  ASSERT_EQ(halls.size(), 3u);
  for (const auto& hall : halls) {
    const eng::Vec2 p = centre(*hall);
    EXPECT_TRUE(guide->getHole().containsPoint(guide->convertToNodeSpace(p))) << "every hall button is in the hole";
  }
  // The screen is darkened but for the hole: a hall button inside is brighter than the
  // same-coloured backdrop far outside it.
  const auto shot = std::filesystem::temp_directory_path() / ("mj-home-guide-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(eng::Director::instance().saveScreenshot(shot.string()));
  auto image = testing::PngImage::load(shot);
  ASSERT_TRUE(image);
  const eng::Vec2 inside = centre(*halls[1]);
  const SDL_Color lit = image->mean(inside.x - 40, inside.y - 40, 80, 80);
  const SDL_Color dark = image->mean(100, 200, 80, 80);
  EXPECT_GT(lit.r + lit.g + lit.b, 2 * (dark.r + dark.g + dark.b)) << "the cover darkens all but the hole";
  EXPECT_LT(dark.r + dark.g + dark.b, 200) << "70 % black over the backdrop";
  if (!::testing::Test::HasFailure()) std::filesystem::remove(shot);

  EXPECT_TRUE(guide->onTouchBegan({60.0f, 60.0f})) << "a touch outside the hole is taken";
  EXPECT_TRUE(guideHallClicks_.empty());

  headless().tap(centre(*halls[1]));
  frames(2);
  ASSERT_EQ(guideHallClicks_.size(), 1u) << "the hall chosen through the hole is reported";
  EXPECT_TRUE(mainlineFinished_) << "the main-line guide is finished";
  EXPECT_TRUE(guide->getIsBlock()) << "the overlay takes every further touch";
}

TEST_F(HomeGuideTest, TheLinkEndsTheGuideForGoodAndRemovesTheOverlay) {
  auto c = enterHome();
  ASSERT_NE(c, nullptr);
  settleHome();
  auto guide = guideOf(c);
  ASSERT_NE(guide, nullptr);
  std::shared_ptr<RZButton> link;
  for (const auto& child : guide->getChildren()) {
    if (auto bubble = std::dynamic_pointer_cast<HomeGuideNode>(child)) link = bubble->getSkipNode();
  }
  ASSERT_NE(link, nullptr) << "the row has the skip link";
  headless().tap(centre(*link));
  frames(2);
  EXPECT_TRUE(mainlineFinished_);
  EXPECT_EQ(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  ASSERT_FALSE(guideFinishes_.empty());
  EXPECT_EQ(guideFinishes_.back().substr(0, 3), "-1:");
}

TEST_F(HomeGuideTest, AFinishedGuideDoesNotShow) {
  mainlineFinished_ = true;
  mainLineFinished_ = true;
  auto c = enterHome();
  ASSERT_NE(c, nullptr);
  settleHome();
  EXPECT_EQ(guideOf(c), nullptr);
}

}  // namespace
}  // namespace mj::hometest
