// The computer players' step debugger after the real start-up: its factory and the two
// questions the computer players ask of it are bound (the wiring check lists none of them), and
// until its buttons are used they answer as the table plays without it.
#include <algorithm>
#include <string_view>

#include "app/models/seat/SeatData.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/utils/Seam.h"
#include "app/views/game/TableDebugViews.h"
#include "app/views/test/TestZnGameDebugNode.h"
#include "app/wiring/RealClientSupport.h"

namespace mj::wiringtest {
namespace {

class StepDebuggerStartupTest : public RealClientTest {};

TEST_F(StepDebuggerStartupTest, TheRealStartUpBindsTheDebuggersSeams) {
  const std::vector<UnboundSeam> unbound = unboundSeams();
  for (std::string_view seam :
       {"AiServices.debugZnStep", "AiServices.isAiPaused", "TableDebugViews.newZnGameDebugNode"}) {
    SCOPED_TRACE(seam);
    EXPECT_TRUE(std::none_of(unbound.begin(), unbound.end(), [seam](const UnboundSeam& s) { return s.seam == seam; }))
        << "listed by the wiring check";
  }
  EXPECT_TRUE(aiServices().debugZnStep.isBound());
  EXPECT_TRUE(aiServices().isAiPaused.isBound());
  EXPECT_TRUE(tableDebugViews().newZnGameDebugNode.isBound());

  // Nothing pressed yet: no step in progress, no table paused, and a panel made for a table
  // record pauses nothing by being made.
  auto table = std::make_shared<SeatData>();
  EXPECT_FALSE(aiServices().debugZnStep());
  EXPECT_FALSE(aiServices().isAiPaused(*table));
  auto panel = tableDebugViews().newZnGameDebugNode(table);
  ASSERT_TRUE(panel);
  EXPECT_STREQ(panel->getDescription(), "TestZnGameDebugNode");
  EXPECT_FALSE(aiServices().isAiPaused(*table));
  EXPECT_FALSE(aiServices().debugZnStep());
  EXPECT_EQ(aiServices().debugZnStep.unboundCalls() + aiServices().isAiPaused.unboundCalls(), 0u);
}

TEST_F(StepDebuggerStartupTest, ThePauseHoldsTheTableItWasOpenedOnAndGoesWithItsRecord) {
  auto table = std::make_shared<SeatData>();
  auto other = std::make_shared<SeatData>();
  auto panel = std::dynamic_pointer_cast<TestZnGameDebugNode>(tableDebugViews().newZnGameDebugNode(table));
  ASSERT_TRUE(panel);
  panel->pauseOnClicked();
  EXPECT_TRUE(aiServices().isAiPaused(*table));
  EXPECT_FALSE(aiServices().isAiPaused(*other)) << "another hand's record plays";
  panel->resumeOnClicked();
  EXPECT_FALSE(aiServices().isAiPaused(*table));
  // Automatic play lifts a pause too, and steps while it runs; "继续打牌" ends it.
  panel->pauseOnClicked();
  panel->autoOnClicked();
  EXPECT_FALSE(aiServices().isAiPaused(*table));
  EXPECT_TRUE(aiServices().debugZnStep());
  panel->resumeOnClicked();
  EXPECT_FALSE(aiServices().debugZnStep());
  // Closed while paused, the table stays paused; the next hand's record is not.
  panel->pauseOnClicked();
  panel->closeOnClicked();
  EXPECT_TRUE(aiServices().isAiPaused(*table));
  table.reset();
  EXPECT_FALSE(aiServices().isAiPaused(*std::make_shared<SeatData>()));
}

}  // namespace
}  // namespace mj::wiringtest
