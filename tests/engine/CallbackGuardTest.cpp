/*
 * Swaps in an error handler that records each report as "where: what", then throws from a timer, a
 * call action and a touch listener. Each test checks two things: the exception reaches the handler
 * exactly as often as it was thrown, and the work around the throwing callback carries on.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/CallbackGuard.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Node.h"

namespace {

using namespace eng;

class CallbackGuardTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The views are copied into strings, so a report outlives the call that delivered it.
    previous_ = setCallbackErrorHandler([this](std::string_view where, std::string_view what) {
      reports_.push_back(std::string(where) + ": " + std::string(what));
    });
  }
  void TearDown() override {
    // The handler captures this, so the earlier one goes back before the fixture is destroyed.
    setCallbackErrorHandler(std::move(previous_));
    EngineTest::TearDown();
  }
  std::vector<std::string> reports_;
  CallbackErrorHandler previous_;
};

TEST_F(CallbackGuardTest, AThrowingTimerIsReportedAndEveryOtherTimerKeepsRunning) {
  int before = 0, after = 0, throws = 0;
  Scheduler& s = director().scheduler();
  s.schedule([&](float) { ++before; }, 0.0);
  s.schedule(
      [&](float) {
        ++throws;
        throw std::runtime_error("broken view");
      },
      0.0, 2);
  // This timer alone gives 4 runs in 4 frames, so a total of at least 6 needs 2 or more from the
  // timer added inside a frame.
  s.schedule([&](float) { ++after; }, 0.0);
  s.scheduleOnce([&] { s.schedule([&](float) { ++after; }, 0.0); }, 0.0);
  frames(4);
  // The repeat count of 2 is used up by runs that throw as well, so the timer stops after its
  // second report.
  EXPECT_EQ(throws, 2);
  EXPECT_EQ(before, 4);
  // The timer added from inside a frame still joins the loop: the step was not left half-done.
  EXPECT_GE(after, 6);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0], "timer: broken view");
}

TEST_F(CallbackGuardTest, AThrowingCallActionEndsItsSequenceStepAndTheNextActionsRun) {
  auto node = Node::create();
  scene().addChild(node);
  int later = 0;
  node->runAction(Sequence::create(
      {CallFunc::create([] { throw std::logic_error("bad call"); }), CallFunc::create([&] { ++later; })}));
  frames(3);
  EXPECT_EQ(later, 1);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "call action: bad call");
}

TEST_F(CallbackGuardTest, AListenerThatThrowsAtBeganDoesNotClaimTheTouch) {
  auto below = Node::create();
  auto above = Node::create();
  scene().addChild(below, 0);
  scene().addChild(above, 1);
  std::vector<std::string> heard;
  auto belowListener = EventListenerTouchOneByOne::create();
  belowListener->onTouchBegan = [&](const Touch&) {
    heard.push_back("below began");
    return true;
  };
  belowListener->onTouchEnded = [&](const Touch&) { heard.push_back("below ended"); };
  auto aboveListener = EventListenerTouchOneByOne::create();
  aboveListener->onTouchBegan = [](const Touch&) -> bool { throw std::runtime_error("no"); };
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(belowListener, *below);
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(aboveListener, *above);
  headless().tap({3, 3});
  // The throw counts as not claiming, so the touch falls through to the lower node, which claims
  // it and therefore also hears the end.
  EXPECT_EQ(heard, (std::vector<std::string>{"below began", "below ended"}));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], "touch began: no");
}

}  // namespace
