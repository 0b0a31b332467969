// The reporter's start-up steps.

#include <gtest/gtest.h>

#include "StatisticsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/startup/StartupStepsStatistics.h"
#include "app/utils/DebugTrace.h"

namespace mj {
namespace {

// Puts a reporter built on baseHooks() behind gMgr(), so code that reaches it through gRZSTMgr()
// uses the fixture's fake device answers and recorded sends.
class StStartup : public sttest::StatisticsTest {
 protected:
  void SetUp() override {
    StatisticsTest::SetUp();
    gMgr().clearManager(STManager::kModulePath);
    gMgr().registerManagerFactory(STManager::kModulePath, [this] { return std::make_shared<STManager>(baseHooks()); });
  }
  void TearDown() override {
    // This hook is global and outlives the fixture, so a binding made by a test must not stay for
    // the next one.
    debugTraceServices().reportClientError = nullptr;
    gMgr().clearManager(STManager::kModulePath);
    // The test factory captures this, so the app's own factory takes its place before the fixture
    // is destroyed.
    const GlobalMgr::FactoryEntry app = managerFactoryOfSTManager();
    gMgr().registerManagerFactory(app.path, app.factory);
    StatisticsTest::TearDown();
  }
};

TEST_F(StStartup, TheReporterComesBeforeItsTimerInTheOrder) {
  StartupSequence sequence;
  installStatisticsSteps(sequence);
  EXPECT_EQ(sequence.names(),
            (std::vector<std::string_view>{StartupStep::kStatisticsManager, StartupStep::kStatisticsTimer}));
}

TEST_F(StStartup, TheStepsMakeTheReporterBindClientErrorsAndStartBatching) {
  StartupSequence sequence;
  installStatisticsSteps(sequence);
  sequence.run();
  STManager& st = gRZSTMgr();
  EXPECT_EQ(&st, &gMgr().getSTManager());
  EXPECT_TRUE(st.isBatchMode());

  // Batch mode keeps the record queued, and nothing advances scheduler_ here, so getAllEvent()
  // still holds it.
  debugTrace("boom; at line 3");
  ASSERT_EQ(st.getAllEvent().size(), 1u);
  EXPECT_EQ(st.getAllEvent()[0].id, kLEClientError);
  const std::string& label = st.getAllEvent()[0].label;
  // A semicolon separates label fields, so the one inside the message arrives as an asterisk.
  EXPECT_EQ(label.rfind("1200;UNKNOWN;boom* at line 3", 0), 0u) << label;
  // "1200;UNKNOWN;" fills indexes 0 to 12, so the search starts at the error text.
  EXPECT_EQ(label.find(';', 13), std::string::npos) << label;  // the error text is one field
}

TEST_F(StStartup, TheAiModeDecisionIsReportedWithItsNineFields) {
  AiModeDecision d;
  d.kAiMode2 = 1;
  d.kAiMode3 = 0;
  d.kAiMode4 = 1;
  d.paramAb2 = "AB";
  d.oldAb2 = 0;
  STManager& st = gRZSTMgr();
  // The start-up steps don't run here, so batching is switched on by hand to keep the record
  // queued.
  st.startSendEventScheduler();
  reportAiModeDecision(d);
  ASSERT_EQ(st.getAllEvent().size(), 1u);
  EXPECT_EQ(st.getAllEvent()[0].id, kLEAiMode2);
  // The gold, 1200, comes first and the nine fields follow; one without a value still holds its
  // place as nil.
  EXPECT_EQ(st.getAllEvent()[0].label, "1200;AB;1;0;nil;B;0;nil;A;1");
}

}  // namespace
}  // namespace mj
