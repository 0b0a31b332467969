/*
 * Runs engine actions on nodes in a test scene, steps the clock by whole frames of 1/60 s and
 * compares positions, visibility, callbacks and end frames with values worked out by hand. Nodes
 * come mostly from runningNode(), because an action advances only while its node is in the running
 * scene. The timing tests let a callback note the current frame number, the others read the node
 * halfway and at the end. Durations are chosen to fall on whole frames, so a change in how time is
 * carried from one action to the next shows up as a call one frame early or late.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engtest {
namespace {

using namespace eng;

class ActionTest : public EngineTest {
 protected:
  // The scene and the caller both hold the node, so a test can still inspect it after it has left
  // the scene.
  std::shared_ptr<Node> runningNode() {
    auto n = Node::create();
    scene().addChild(n);
    return n;
  }
  // The repeating call the views use: forever (wait interval, then call).
  static ActionPtr repeatingCall(std::function<void()> call, double interval) {
    return RepeatForever::create(Sequence::create({DelayTime::create(interval), CallFunc::create(std::move(call))}));
  }
  // The delayed call: wait, then call once.
  static ActionPtr delayedCall(std::function<void()> call, double delay) {
    return Sequence::create({DelayTime::create(delay), CallFunc::create(std::move(call))});
  }
};

TEST_F(ActionTest, RepeatWithIntervalOneFirstFiresAfterOneSecond) {
  auto node = runningNode();
  std::vector<int> firedOnFrame;
  int frame = 0;
  node->runAction(repeatingCall([&] { firedOnFrame.push_back(frame); }, 1.0));
  // The callback captures this same counter by reference, so it records the frame being stepped.
  // Calls at 60, 120 and 180 also show that no time is lost between rounds; one lost frame per
  // round would give 60, 121, 182.
  for (frame = 1; frame <= 180; ++frame) frames(1);
  EXPECT_EQ(firedOnFrame, (std::vector<int>{60, 120, 180}));
}

TEST_F(ActionTest, RepeatWithIntervalZeroCallsEveryFrameUntilStopped) {
  auto node = runningNode();
  int calls = 0;
  // A round without duration must still end the frame's work after one call; otherwise the endless
  // repeat would never return from the first step.
  node->runAction(repeatingCall([&] { ++calls; }, 0.0));
  frames(5);
  EXPECT_EQ(calls, 5);
  node->stopAllActions();
  frames(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, DelayedCallNeverFiresForARemovedNode) {
  auto node = runningNode();
  auto other = runningNode();
  int removedCalls = 0, keptCalls = 0;
  node->runAction(delayedCall([&] { ++removedCalls; }, 0.5));
  other->runAction(delayedCall([&] { ++keptCalls; }, 0.5));
  frames(20);
  // Removal comes after 20 frames, before the call due at frame 30. The other node shows that the
  // same delay does fire when nothing interrupts it.
  node->removeFromParent();
  frames(40);
  EXPECT_EQ(removedCalls, 0);
  EXPECT_EQ(keptCalls, 1);
  // Stopping the actions has the same effect.
  other->runAction(delayedCall([&] { ++keptCalls; }, 0.5));
  // Ten frames are about 0.17 s of the 0.5 s delay, so the stop comes in time and the count stays
  // at the 1 from the first half.
  frames(10);
  other->stopAllActions();
  frames(60);
  EXPECT_EQ(keptCalls, 1);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsNotRunning) {
  auto node = Node::create();
  // The action is accepted before the node has a scene, but its clock stands still. The first 30
  // frames move nothing, and the next 30 cover half of the 60 units.
  node->runAction(MoveBy::create(1.0, {60, 0}));
  frames(30);
  EXPECT_EQ(node->getPositionX(), 0.0f);
  scene().addChild(node);
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionTest, SequencesAndSpawnsEndOnTheRightFrame) {
  struct Case {
    const char* what;
    // Builds the action around the callback it is given, so that the loop below can watch cases of
    // any shape in the same way.
    std::function<FiniteActionPtr(std::function<void()>)> make;
    int callFrame;  // the frame (1/60 s) in which the call comes
    int endFrame;   // the frame in which the whole action ends
  };
  const Case cases[] = {
      {"sequence of halves",
       [](auto done) {
         // Two halves of 0.5 s take 30 frames each, and the instant call belongs to the frame that
         // completes the second half, 60, not to the one after.
         return Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {0, 10}), CallFunc::create(done)});
       },
       60, 60},
      {"spawn lasts as long as the longest",
       [](auto done) {
         // The shorter move ends at frame 15, but the sequence goes on only when the 0.75 s fade
         // is done, at 0.75 * 60 = 45.
         return Sequence::create(
             {Spawn::create({MoveBy::create(0.25, {1, 0}), FadeTo::create(0.75, 0)}), CallFunc::create(done)});
       },
       45, 45},
      {"repeat three times",
       [](auto done) {
         return Sequence::create({Repeat::create(DelayTime::create(0.1), 3), CallFunc::create(done)});
       },
       18, 18},
      {"instant first",
       [](auto done) {
         // The instant uses up no time: the delay starts in the same frame 1 and so still ends on
         // 60, not 61.
         return Sequence::create({CallFunc::create(done), DelayTime::create(1.0)});
       },
       1, 60},
      {"instant at a boundary",
       [](auto done) {
         // The call at 15 must not use up a frame either, or the second delay would end on 31.
         return Sequence::create({DelayTime::create(0.25), CallFunc::create(done), DelayTime::create(0.25)});
       },
       15, 30},
      {"spawn of instants",
       [](auto done) {
         return Spawn::create({CallFunc::create(done), Show::create()});
       },
       1, 1},
      {"nested sequence",
       [](auto done) {
         // The inner sequence counts as one step of 0.1 s, so the call comes after 0.2 s, which is
         // 12 frames.
         return Sequence::create({Sequence::create({DelayTime::create(0.05), DelayTime::create(0.05)}),
                                  DelayTime::create(0.1), CallFunc::create(done)});
       },
       12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = runningNode();
    // The value -1 stands for "did not happen", which no expected frame can equal.
    int frame = 0, calledOn = -1, endedOn = -1, calls = 0;
    auto action = c.make([&] {
      calledOn = frame;
      ++calls;
    });
    node->runAction(action);
    // The limit of 120 frames is twice the longest case, so an action that never ends fails the
    // comparison instead of hanging the test.
    for (frame = 1; frame <= 120 && endedOn < 0; ++frame) {
      frames(1);
      if (!action->isRunning()) endedOn = frame;
    }
    EXPECT_EQ(calledOn, c.callFrame);
    EXPECT_EQ(endedOn, c.endFrame);
    // Checking the count catches an instant that fires again when its sequence finishes, which
    // calledOn alone would miss if both fell in one frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionTest, PropertyActionsReachTheirEndValues) {
  auto node = runningNode();
  node->setPosition(10, 10);
  node->setOpacity(200);
  node->setRotation(350);
  node->runAction(
      Spawn::create({MoveTo::create(0.5, {110, 60}), ScaleTo::create(0.5, 2.0f, 3.0f), RotateTo::create(0.5, 10.0f),
                     FadeOut::create(0.5), TintTo::create(0.5, {255, 0, 0})}));
  // Fifteen of 30 frames is halfway: x is 10 + 100 / 2 = 60, y is 10 + 50 / 2 = 35, and the x
  // scale is 1 + (2 - 1) / 2 = 1.5.
  frames(15);
  EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 35.0f, 1e-3);
  EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4);
  // The short way from 350 to 10 is +20 degrees through 360.
  EXPECT_NEAR(node->getRotation(), 0.0f, 1e-3);
  frames(15);
  EXPECT_EQ(node->getPosition(), (Vec2{110, 60}));
  EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
  EXPECT_NEAR(node->getRotation(), 10.0f, 1e-4);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getColor(), (Color3B{255, 0, 0}));

  // These work from the values just reached: scale 2 and 3 times 0.5 gives 1 and 1.5, and 10 - 30
  // gives -20 degrees. Three steps of 0.1 s take 18 frames.
  node->runAction(Sequence::create({ScaleBy::create(0.1, 0.5f), RotateBy::create(0.1, -30.0f), FadeIn::create(0.1)}));
  frames(18);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
  EXPECT_NEAR(node->getRotation(), -20.0f, 1e-4);
  EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, InstantActionsShowHidePlaceAndRemoveSelf) {
  auto node = runningNode();
  node->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1), Show::create(), Place::create({5, 6}),
                                    DelayTime::create(0.1), RemoveSelf::create()}));
  frames(1);
  EXPECT_FALSE(node->isVisible());
  // The 0.1 s delay is over on frame 6, and this check comes on frame 7, one frame past the
  // boundary. The removal falls on frame 12 and is checked on 13.
  frames(6);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getPosition(), (Vec2{5, 6}));
  EXPECT_EQ(node->getParent(), &scene());
  frames(6);
  // The local pointer keeps the node alive after it removed itself in the middle of its own
  // sequence.
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopOneByHandleAndByTag) {
  auto node = runningNode();
  // runAction hands back the action it was given, and that handle stops this one action while the
  // fade on the same node runs on.
  auto mover = node->runAction(MoveBy::create(1.0, {60, 0}));
  auto fader = FadeOut::create(1.0);
  fader->setTag(42);
  node->runAction(fader);
  frames(30);
  node->stopAction(mover);
  EXPECT_FALSE(mover->isRunning());
  EXPECT_TRUE(fader->isRunning());
  EXPECT_EQ(node->getActionByTag(42), fader.get());
  node->stopActionByTag(42);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  const Vec2 p = node->getPosition();
  frames(30);
  EXPECT_EQ(node->getPosition(), p);
  // A finished action can run again; one still running elsewhere is refused.
  EXPECT_NE(node->runAction(mover), nullptr);
  auto other = runningNode();
  // An action keeps the state of a single target, so the second node gets null and an error is
  // logged, while the first node's run is the one that stands.
  EXPECT_EQ(other->runAction(mover), nullptr);
  EXPECT_EQ(errorsMentioning("already runs"), 1u);
}

TEST_F(ActionTest, EasesBendProgressButKeepTheEnds) {
  struct Case {
    const char* what;
    std::function<IntervalActionPtr(IntervalActionPtr)> wrap;
    // The share of the distance covered at half the time; plain linear motion would give 0.5.
    double atHalf;
  };
  // Worked values for 100 units at half time: rate 3 in gives 0.5^3 = 0.125, so x = 12.5; rate 2
  // out gives 0.5^(1/2), about 70.7; exponential in gives 1/32, so 3.125.
  const Case cases[] = {
      {"sine in", [](auto a) { return EaseSineIn::create(a); }, 1.0 - std::cos(std::numbers::pi / 4)},
      {"sine out", [](auto a) { return EaseSineOut::create(a); }, std::sin(std::numbers::pi / 4)},
      {"sine in-out", [](auto a) { return EaseSineInOut::create(a); }, 0.5},
      {"exponential in", [](auto a) { return EaseExponentialIn::create(a); }, std::pow(2.0, -5.0)},
      {"exponential out", [](auto a) { return EaseExponentialOut::create(a); }, 1.0 - std::pow(2.0, -5.0)},
      {"ease in rate 3", [](auto a) { return EaseIn::create(a, 3.0); }, 0.125},
      {"ease out rate 2", [](auto a) { return EaseOut::create(a, 2.0); }, std::sqrt(0.5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = runningNode();
    node->runAction(c.wrap(MoveBy::create(1.0, {100, 0})));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100.0 * c.atHalf, 1e-3);
    frames(30);
    // The end must be exact for each curve. The plain exponential-out formula 1 - 2^(-10t) gives
    // only about 0.999 at t = 1, which would leave the node near 99.9 and fail this tolerance.
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-4);
  }
}

TEST_F(ActionTest, BezierAndCatmullRomFollowTheirCurves) {
  auto node = runningNode();
  node->setPosition(0, 0);
  // The first two points only pull the curve and the third is its end. With the start at 0,0,
  // halfway gives x = (300 + 100) / 8 = 50 and y = (300 + 300) / 8 = 75.
  node->runAction(BezierTo::create(1.0, {{0, 100}, {100, 100}, {100, 0}}));
  frames(30);
  // Cubic Bezier at t = 0.5: (p0 + 3p1 + 3p2 + p3) / 8.
  EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 75.0f, 1e-3);
  frames(30);
  EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));

  const std::vector<Vec2> points{{0, 0}, {100, 50}, {200, 0}};
  auto spline = runningNode();
  spline->runAction(CatmullRomTo::create(1.0, points));
  frames(30);
  // Evenly timed segments: halfway is the middle control point.
  EXPECT_NEAR(spline->getPositionX(), 100.0f, 1e-3);
  EXPECT_NEAR(spline->getPositionY(), 50.0f, 1e-3);
  frames(30);
  EXPECT_NEAR(spline->getPositionX(), 200.0f, 1e-3);
  // A quarter of the time is the middle of the first of two segments, where the straight line from
  // 0,0 to 100,50 has y = 25. The curve can be asked directly, without a node.
  const Vec2 quarter = CardinalSplineTo::pointAt(points, 0.5f, 0.25);
  EXPECT_GT(quarter.y, 25.0f) << "the curve bulges above the straight line to the control point";

  auto relative = runningNode();
  relative->setPosition(10, 10);
  // The points are offsets from where the node stands, so the end is 10 + 5 = 15 on both axes.
  relative->runAction(CatmullRomBy::create(0.5, {{0, 0}, {5, 5}}));
  frames(30);
  EXPECT_EQ(relative->getPosition(), (Vec2{15, 15}));
}

TEST_F(ActionTest, FrameAnimationShowsEachFrameAndIsCachedByName) {
  // The pixels don't matter here; the surface only has to be wide enough for three frames of 10 x
  // 10 side by side. The texture is built from it before it is freed.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
  auto texture = Texture::fromSurface(director().renderer(), s, "<anim>");
  SDL_FreeSurface(s);
  ASSERT_TRUE(texture);
  std::vector<std::shared_ptr<SpriteFrame>> framesList;
  for (int i = 0; i < 3; ++i)
    framesList.push_back(SpriteFrame::create(texture, {i * 10.0f, 0, 10, 10}, "f" + std::to_string(i)));
  auto animation = Animation::create(framesList, 0.1, 2);
  animation->setRestoreOriginalFrame(true);
  director().animationCache().addAnimation(animation, "blink");
  EXPECT_EQ(director().animationCache().getAnimation("blink"), animation);
  EXPECT_EQ(director().animationCache().getAnimation("none"), nullptr);
  // Three frames of 0.1 s, played twice, give 0.6 s.
  EXPECT_DOUBLE_EQ(animation->getDuration(), 0.6);

  auto sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 30, 10}, "whole"));
  scene().addChild(sprite);
  sprite->runAction(Animate::create(animation));
  std::vector<std::string> shown;
  // Each round steps 6 frames, exactly one picture's 0.1 s, so the sample is taken when the next
  // picture is already up. That is why the list starts with f1 and f0 appears only once, at the
  // start of the second loop.
  for (int i = 0; i < 6; ++i) {
    frames(6);
    shown.push_back(sprite->getSpriteFrame()->getName());
  }
  // The last step ends the action, which restores the original frame.
  EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f0", "f1", "f2", "whole"}));
}

}  // namespace
}  // namespace engtest
