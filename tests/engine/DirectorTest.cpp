/*
 * Checks how the director maps frame sizes to design coordinates, swaps scenes with and without a
 * fade, and shuts down. A replacement is only requested by the call; the frames stepped afterwards
 * carry it out, so the tests look at the state between steps. Throughout, scene() keeps naming the
 * fixture's first scene, even after another one has taken over.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

namespace engtest {
namespace {

using namespace eng;

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, DesignResolutionFitsWidthOrHeightByAspect) {
  struct Case {
    Size frame;
    float scale;
    Size win;
  };
  // One side of 1138 x 640 stays fixed and the other grows. For 1024 x 768 the width stays 1138,
  // the scale is 1024 / 1138 = 0.8998 and the height becomes 768 / 0.8998 = 853.5. For 2340 x 1080
  // the height stays 640, the scale is 1.6875 and the width becomes 1386.67.
  const Case cases[] = {
      {{1138, 640}, 1.0f, {1138, 640}},  // exactly the design ratio: fixed width
      {{2276, 1280}, 2.0f, {1138, 640}},
      {{1024, 768}, 1024.0f / 1138.0f, {1138, 768.0f * 1138.0f / 1024.0f}},  // 4:3 is taller: fixed width
      {{2340, 1080}, 1080.0f / 640.0f, {2340.0f * 640.0f / 1080.0f, 640}},   // wider than 1.778125: fixed height
      {{1139, 640}, 1.0f, {1139, 640}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame.width);
    director().updateFrameSize(c.frame);
    EXPECT_NEAR(director().getContentScale(), c.scale, 1e-5);
    EXPECT_NEAR(director().getWinSize().width, c.win.width, 1e-2);
    EXPECT_NEAR(director().getWinSize().height, c.win.height, 1e-2);
    EXPECT_EQ(director().getVisibleOrigin(), (Vec2{0, 0}));
  }
  director().updateFrameSize({2276, 1280});
  // The scale is 2, so x = 200 / 2 = 100. Frame y runs downwards and design y upwards, so the
  // bottom edge at 1280 becomes 0.
  const Vec2 p = director().frameToDesign({200, 1280});
  EXPECT_EQ(p, (Vec2{100, 0}));
}

TEST_F(DirectorTest, ReplaceWithoutFadeSwapsAtTheEndOfTheNextFrame) {
  auto next = Scene::create();
  std::vector<std::string> events;
  scene().setNodeEventsEnabled(true);
  scene().setNodeEventHandler([&](NodeEvent e) {
    if (e == NodeEvent::Cleanup) events.push_back("old cleanup");
  });
  next->setNodeEventsEnabled(true);
  next->setNodeEventHandler([&](NodeEvent e) {
    if (e == NodeEvent::Enter) events.push_back("new enter");
  });
  director().replaceScene(next);
  EXPECT_EQ(director().getRunningScene(), &scene());
  EXPECT_TRUE(director().isInTransition());
  frames(1);
  EXPECT_EQ(director().getRunningScene(), next.get());
  EXPECT_FALSE(director().isInTransition());
  // The order matters: the old scene is cleaned up before the new one enters.
  EXPECT_EQ(events, (std::vector<std::string>{"old cleanup", "new enter"}));
  EXPECT_FALSE(scene().isRunning());
}

TEST_F(DirectorTest, FadeTransitionKeepsTheOldSceneUntilItsTimeIsUp) {
  auto next = Scene::create();
  int touches = 0;
  auto node = Node::create();
  next->addChild(node);
  auto listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](const Touch&) {
    ++touches;
    return true;
  };
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, *node);

  director().replaceScene(next, 0.5);
  frames(1);
  EXPECT_EQ(director().getRunningScene(), next.get());
  EXPECT_TRUE(next->isRunning());
  EXPECT_TRUE(scene().isRunning()) << "the old scene runs until the fade is over";
  EXPECT_TRUE(director().isInTransition());
  headless().tap({1, 1});
  EXPECT_EQ(touches, 0) << "no touches during a transition";
  // With the frame above this makes 30, and the old scene still runs; the 31st frame ends the
  // fade.
  frames(29);
  EXPECT_TRUE(scene().isRunning());
  frames(1);
  EXPECT_FALSE(scene().isRunning());
  EXPECT_FALSE(director().isInTransition());
  headless().tap({1, 1});
  EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, FadeDrawsBlackAtItsMiddle) {
  auto layerScene = Scene::create();
  director().replaceScene(layerScene, 1.0);
  // The white layer goes into the old scene after the replacement is requested, since that scene
  // is still the one shown. The new scene is empty, so white can only come from the old one.
  scene().addChild(LayerColor::create({255, 255, 255, 255}));
  frames(1);
  headless().renderFrame();
  EXPECT_GT(headless().readPixel(10, 10).r, 200) << "the old white scene at the start";
  frames(29);
  headless().renderFrame();
  EXPECT_LT(headless().readPixel(10, 10).r, 15) << "black halfway";
}

TEST_F(DirectorTest, EndRequestStopsTheLoopAndShutdownEndsTheScene) {
  director().end();
  EXPECT_TRUE(director().isEndRequested());
  auto probe = Node::create();
  scene().addChild(probe);
  bool cleaned = false;
  probe->setNodeEventsEnabled(true);
  // The flag is or-ed so that an event arriving after Cleanup can't reset it.
  probe->setNodeEventHandler([&](NodeEvent e) { cleaned = cleaned || e == NodeEvent::Cleanup; });
  director().shutdown();
  EXPECT_TRUE(cleaned);
  EXPECT_FALSE(director().isStarted());
  EXPECT_EQ(director().getRunningScene(), nullptr);
}

}  // namespace
}  // namespace engtest
