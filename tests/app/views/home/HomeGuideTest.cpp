// The home screen's new-player guide (step 1) as a player meets it, with the real art: the screen
// darkened except for the hole around the hall column, the glow around the hole and the bubble
// with its link; a touch outside the hole does nothing, a hall inside it starts that hall at once
// and ends the guide, and the link "关闭引导" ends the guide for good. Checked by pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../utils/UtilsTestSupport.h"
#include "HomeTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/guide/GuideOverlays.h"
#include "engine/nodes/Label.h"

namespace mj::hometest {
namespace {

class HomeGuideTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    useRealArt();
    registerGuidePresentations();
    // A player store, where the link writes that the main line is finished.
    env_ = std::make_unique<testing::StoreEnvironment>();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
    mainLineFinished_ = false;  // the guide model: step 1 is current
    mainlineFinished_ = false;  // the home screen's view of it
    guideOpen_ = true;          // the guide switch: the start-up chain starts step 1
  }
  void TearDown() override {
    clearGuidePresentations();
    HomeTest::TearDown();
    bindStores(nullptr, nullptr);
    env_.reset();
  }
  std::shared_ptr<HomeGuideLayer> overlay(HomeController& c) {
    return std::dynamic_pointer_cast<HomeGuideLayer>(c.getGuideRootLayer()->getGuideLayer());
  }
  std::shared_ptr<HomeGuideNode> bubble(HomeController& c) {
    std::shared_ptr<HomeGuideNode> found;
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
      for (const auto& child : n.getChildren()) {
        if (auto b = std::dynamic_pointer_cast<HomeGuideNode>(child)) found = b;
        walk(*child);
      }
    };
    walk(*c.getGuideRootLayer());
    return found;
  }
  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;

  static eng::Vec2 centre(const eng::Node& n) {
    return n.convertToWorldSpace({n.getContentSize().width / 2, n.getContentSize().height / 2});
  }
};

TEST_F(HomeGuideTest, TheHallColumnShowsThroughTheDarkenedScreenAndOnlyItTakesTouches) {
  auto c = enterHome();
  settleHome();
  auto cover = overlay(*c);
  ASSERT_NE(cover, nullptr) << "step 1 starts on the home screen of a new player";
  auto menu = menuOf(*c);
  auto first = menu->getFirstMjButton();
  auto quick = menu->getQuickStartButton();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(quick, nullptr);
  const eng::Rect hole = cover->getHole();
  EXPECT_TRUE(cover->holeContains(centre(*first))) << "the hall buttons are in the hole";
  EXPECT_FALSE(cover->holeContains({40.0f, 40.0f})) << "the bottom bar is not";

  // The picture: the hall's red inside the hole, the background darkened outside it.
  headless().renderFrame();
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const auto path = ((keep && *keep) ? std::filesystem::path(keep) : tempDir_) / "home_guide.png";
  ASSERT_TRUE(headless().saveScreenshot(path.string()));
  const eng::Color4B inside = headless().readDesignPixel(centre(*first) + eng::Vec2{-120.0f, 0.0f});
  EXPECT_GT(inside.r, 150) << "the first hall, undimmed";
  const eng::Color4B outside = headless().readDesignPixel({100.0f, 300.0f});
  EXPECT_LT(outside.r + outside.g + outside.b, 130) << "the background under the 70 % black";
  auto tip = bubble(*c);
  ASSERT_NE(tip, nullptr) << "the bubble";
  ASSERT_NE(tip->getSkipNode(), nullptr);
  EXPECT_FALSE(hole.containsPoint(centre(*tip->getSkipNode()))) << "the link lies outside the hole";
  // The arrows name the halls beside the hole; the bubble stands clear of them.
  ASSERT_EQ(cover->getArrows().size(), menu->getShowMjModeTypeArr().size());
  const eng::Vec2 tipRight = tip->convertToWorldSpace({tip->getContentSize().width, 0.0f});
  for (const auto& arrow : cover->getArrows()) {
    EXPECT_LT(arrow->getBoundingBox().getMaxX(), hole.getMinX() + 1.0f);
    EXPECT_LT(tipRight.x, arrow->getBoundingBox().getMinX()) << "the bubble covers an arrow";
  }
  // Each arrow's word lies on its arrow and is drawn above everything the cover sweeps over it
  // (the glows), whenever they pass.
  ASSERT_EQ(cover->getArrowWords().size(), cover->getArrows().size());
  for (std::size_t i = 0; i < cover->getArrows().size(); ++i) {
    const auto& arrow = cover->getArrows()[i];
    const auto& word = cover->getArrowWords()[i];
    ASSERT_EQ(word->getParent(), cover.get());
    EXPECT_TRUE(arrow->getBoundingBox().containsPoint(word->getPosition())) << i;
    for (const auto& other : cover->getChildren()) {
      if (other == word || !other->getBoundingBox().intersectsRect(word->getBoundingBox())) continue;
      EXPECT_LT(other->getLocalZOrder(), word->getLocalZOrder())
          << "word " << i << " is hidden under a child at z " << other->getLocalZOrder();
    }
  }
  // The glows sweep beside the words, never over them (a four-character slogan among them),
  // at every moment of their sweep, and stay on their arrows.
  std::vector<std::shared_ptr<eng::Node>> glows;
  for (const auto& child : cover->getChildren()) {
    if (child->getName() == "guideArrowGlow") glows.push_back(child);
  }
  ASSERT_EQ(glows.size(), 2 * cover->getArrows().size());
  bool longWord = false;
  for (const auto& word : cover->getArrowWords()) {
    if (const auto* label = dynamic_cast<const eng::Label*>(word.get()))
      longWord = longWord || label->getString().size() >= 12;
  }
  EXPECT_TRUE(longWord) << "a slogan of four characters is among the words";
  for (int moment = 0; moment < 20; ++moment) {
    for (const auto& glow : glows) {
      if (glow->getOpacity() == 0) continue;
      const eng::Rect g = glow->getBoundingBox();
      for (std::size_t i = 0; i < cover->getArrowWords().size(); ++i) {
        const eng::Rect w = cover->getArrowWords()[i]->getBoundingBox();
        const float across = std::min(g.getMaxX(), w.getMaxX()) - std::max(g.getMinX(), w.getMinX());
        const float down = std::min(g.getMaxY(), w.getMaxY()) - std::max(g.getMinY(), w.getMinY());
        EXPECT_FALSE(across > 0.5f && down > 0.5f) << "a glow lies over word " << i << " at moment " << moment;
      }
      bool onArrow = false;
      for (const auto& arrow : cover->getArrows())
        onArrow = onArrow || arrow->getBoundingBox().containsPoint({g.getMaxX() - 0.5f, g.getMidY()});
      EXPECT_TRUE(onArrow) << "a glow leaves its arrow at moment " << moment;
    }
    frames(6);
  }
  // Inside the hole the halls keep their own colours (the glow is a frame, not a veil).
  const eng::Color4B red = headless().readDesignPixel(centre(*first) + eng::Vec2{-150.0f, -30.0f});
  EXPECT_TRUE(red.r > 170 && red.g < 90 && red.b < 90)
      << "the first hall's red " << int(red.r) << "," << int(red.g) << "," << int(red.b);

  // Outside the hole a touch reaches nothing: the store stays closed.
  const auto before = menuClicks_.size();
  tap({113.0f, 30.0f});
  frames(5);
  EXPECT_EQ(menuClicks_.size(), before) << "the bottom bar is covered";
  EXPECT_NE(overlay(*c), nullptr);

  // A hall inside the hole starts that hall at once and ends the guide.
  tap(centre(*first));
  frames(5);
  ASSERT_EQ(quickEnters_.size(), 1u) << "the hall is entered at once";
  EXPECT_EQ(quickEnters_[0].first, menu->getShowMjModeTypeArr()[0]) << "the first hall";
  EXPECT_TRUE(mainlineFinished_);
  EXPECT_EQ(guideHallClicks_.size(), 1u);
}

TEST_F(HomeGuideTest, TheLinkEndsTheGuideForGood) {
  auto c = enterHome();
  settleHome();
  ASSERT_NE(overlay(*c), nullptr);
  EXPECT_FALSE(gMgr().getGuideManager().isMainlineGuideFinish());
  auto tip = bubble(*c);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->getSkipNode(), nullptr);
  tap(centre(*tip->getSkipNode()));
  frames(10);
  EXPECT_EQ(overlay(*c), nullptr) << "the overlay is gone";
  EXPECT_TRUE(gMgr().getGuideManager().isMainlineGuideFinish()) << "the main line is marked finished";
  EXPECT_TRUE(quickEnters_.empty()) << "no hall entered";
}

}  // namespace
}  // namespace mj::hometest
