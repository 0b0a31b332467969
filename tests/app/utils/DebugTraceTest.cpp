/*
 * Checks how debugTrace builds a report from the error text and the open ErrorContext entries and
 * passes it to the bound services, and how guardedCall and guardedTimer turn an exception into
 * such a report and let the caller go on. The services are one shared table, which the fixture
 * fills with lambdas that append to its own vectors. Which of them are bound decides the path: the
 * full set stands for the app stage, the plain and launcher prints alone for the time before it.
 * The last two tests put the guard under the engine's scheduler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/utils/DebugTrace.h"
#include "app/utils/EngineDelayScheduler.h"
#include "engine/base/Scheduler.h"

namespace mj {
namespace {

// Records every service the handler reaches, and restores the unbound handler afterwards.
class DebugTraceTest : public ::testing::Test {
 protected:
  // Holds its own copy of the name, since the service receives a string_view that need not stay
  // valid after the call.
  struct Post {
    std::string name;
    Value data;
  };

  // The table outlives a test and its lambdas capture this, so it is emptied afterwards as well; a
  // leftover entry would point to a destroyed fixture.
  void SetUp() override { debugTraceServices() = {}; }
  void TearDown() override { debugTraceServices() = {}; }

  void bindAppStage() {
    DebugTraceServices& s = debugTraceServices();
    s.appPrint = [this](std::string_view r) { appLines.emplace_back(r); };
    s.reportClientError = [this](std::string_view r) { statistics.emplace_back(r); };
    s.post = [this](std::string_view name, const Value& data) { posts.push_back({std::string(name), data}); };
    bindPlainAndLaunch();
  }
  void bindPlainAndLaunch() {
    DebugTraceServices& s = debugTraceServices();
    s.plainPrint = [this](std::string_view r) { plainLines.emplace_back(r); };
    s.launchPrint = [this](std::string_view r) { launchLines.emplace_back(r); };
  }

  std::vector<std::string> appLines, launchLines, plainLines, statistics;
  std::vector<Post> posts;
};

TEST_F(DebugTraceTest, AReportIsPrintedReportedAndPostedWithItsContexts) {
  bindAppStage();
  std::string returned;
  {
    // Contexts are listed innermost first: "seat action step" is opened last and stands above
    // "frame". The block closes both before the checks.
    ErrorContext outer("frame");
    ErrorContext inner("seat action step");
    returned = debugTrace("table index out of range");
  }
  const std::string expected =
      "APP ERROR: table index out of range\n"
      "stack traceback:\n"
      "\tin seat action step\n"
      "\tin frame";
  EXPECT_EQ(returned, expected);
  EXPECT_EQ(appLines, std::vector<std::string>{expected});
  EXPECT_TRUE(launchLines.empty());  // the app's family is there, so not the launcher's print
  EXPECT_EQ(plainLines, std::vector<std::string>{expected});
  // The statistic carries the error and its traceback without the prefix.
  EXPECT_EQ(statistics, std::vector<std::string>{expected.substr(kDebugTracePrefix.size())});
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "on.debug");
  EXPECT_EQ(posts[0].data, Value::map({{"msg", expected}}));
}

TEST_F(DebugTraceTest, BeforeTheAppStageOnlyTheLaunchersPrintAndThePlainPrintRun) {
  bindPlainAndLaunch();
  const std::string report = debugTrace("early failure");
  // Without an open context the report ends at the traceback heading, with no line break after it.
  EXPECT_EQ(report, "APP ERROR: early failure\nstack traceback:");
  EXPECT_EQ(launchLines, std::vector<std::string>{report});
  EXPECT_EQ(plainLines, std::vector<std::string>{report});
  EXPECT_TRUE(appLines.empty());
  EXPECT_TRUE(statistics.empty());
  EXPECT_TRUE(posts.empty());
}

TEST_F(DebugTraceTest, FailingServicesOnlyLoseTheirOwnStep) {
  bindAppStage();
  // The failing print and the failing post each lose their own effect, while the plain print and
  // the statistic still get one entry each.
  debugTraceServices().appPrint = [](std::string_view) { throw std::runtime_error("log file gone"); };
  debugTraceServices().post = [](std::string_view, const Value&) { throw std::runtime_error("handler failed"); };
  std::string report;
  EXPECT_NO_THROW(report = debugTrace("first"));
  EXPECT_EQ(report.rfind("APP ERROR: first", 0), 0u);
  EXPECT_EQ(plainLines.size(), 1u);
  EXPECT_EQ(statistics.size(), 1u);
}

TEST_F(DebugTraceTest, AGuardedCallReportsTheExceptionWhereItWasThrownAndGoesOn) {
  bindAppStage();
  // The count runs on across tests, so the test compares with the value before instead of a fixed
  // number.
  const std::size_t before = debugTraceCount();
  bool after = false;
  bool ok = true;
  {
    ErrorContext frame("frame");
    ok = guardedCall("timer NetworkManager.tick", [] {
      // Both inner contexts are closed by unwinding before guardedCall can catch the exception,
      // yet the report must name them. The chain is therefore that of the throwing point, with the
      // guard's own name and the still open "frame" after it.
      ErrorContext a("ask the device");
      ErrorContext b("decode the answer");
      throw std::out_of_range("status 7");
    });
    after = true;
  }
  EXPECT_FALSE(ok);
  EXPECT_TRUE(after);
  EXPECT_EQ(debugTraceCount(), before + 1);
  ASSERT_EQ(plainLines.size(), 1u);
  EXPECT_EQ(plainLines[0],
            "APP ERROR: status 7\n"
            "stack traceback:\n"
            "\tthrown as std::out_of_range\n"
            "\tin decode the answer\n"
            "\tin ask the device\n"
            "\tin timer NetworkManager.tick\n"
            "\tin frame");

  // A later report has none of that chain left.
  plainLines.clear();
  EXPECT_TRUE(guardedCall("quiet work", [] {}));
  debugTrace("plain");
  EXPECT_EQ(plainLines, std::vector<std::string>{"APP ERROR: plain\nstack traceback:"});
}

TEST_F(DebugTraceTest, ExceptionsOfAnyKindAreReported) {
  bindAppStage();
  // An int carries no message, so the report says "unknown exception" but still names the thrown
  // type.
  EXPECT_FALSE(guardedCall("step", [] { throw 42; }));
  ASSERT_EQ(plainLines.size(), 1u);
  EXPECT_EQ(plainLines[0], "APP ERROR: unknown exception\nstack traceback:\n\tthrown as int\n\tin step");
}

TEST_F(DebugTraceTest, AFailingTimerIsReportedOnceAndTheFrameLoopGoesOn) {
  bindAppStage();
  eng::Scheduler scheduler;
  int failingCalls = 0;
  int otherCalls = 0;
  int nextFrameCalls = 0;
  scheduler.schedule(guardedTimer("flaky poll",
                                  [&](float) {
                                    // Throws on the second call alone, so five frames give five
                                    // calls and one report.
                                    if (++failingCalls == 2) throw std::runtime_error("poll failed");
                                  }),
                     0.0);
  // Scheduled after the failing timer: its count of 5 shows that the exception does not cut off
  // later timers in the same frame.
  scheduler.schedule([&](float) { ++otherCalls; }, 0.0);
  for (int frame = 0; frame < 5; ++frame) {
    scheduler.beginFrame();
    // One exception in the second frame; the timer step must finish that frame too.
    EXPECT_NO_THROW(scheduler.update(1.0 / 60.0));
    // Requested after the third frame's update, so it runs in a following frame, and once even
    // though two frames remain.
    if (frame == 2) scheduler.performInNextFrame([&] { ++nextFrameCalls; });
  }
  EXPECT_EQ(failingCalls, 5);  // still scheduled after the failure
  EXPECT_EQ(otherCalls, 5);
  EXPECT_EQ(nextFrameCalls, 1);
  EXPECT_EQ(statistics.size(), 1u);
  EXPECT_EQ(posts.size(), 1u);
  ASSERT_EQ(plainLines.size(), 1u);
  EXPECT_NE(plainLines[0].find("poll failed"), std::string::npos);
  EXPECT_NE(plainLines[0].find("\tin flaky poll"), std::string::npos);
}

TEST_F(DebugTraceTest, DelayedSavesRunOnTheEngineSchedulerThroughTheHandler) {
  bindAppStage();
  eng::Scheduler scheduler;
  EngineDelayScheduler delays(scheduler);
  std::vector<std::string> ran;
  // Shares its due time with the next task, which must still run after this one throws.
  delays.scheduleOnce(0.1, [] { throw std::runtime_error("disk full"); });
  delays.scheduleOnce(0.1, [&] { ran.push_back("player store"); });
  const auto cancelled = delays.scheduleOnce(0.1, [&] { ran.push_back("cancelled"); });
  EXPECT_NE(cancelled, DelayScheduler::kNoTask);
  delays.cancel(cancelled);
  // Four steps of 0.05 s make 0.2 s, well past the 0.1 s delay, so a task that was not cancelled
  // has had its turn.
  for (int frame = 0; frame < 4; ++frame) {
    scheduler.beginFrame();
    scheduler.update(0.05);
  }
  EXPECT_EQ(ran, std::vector<std::string>{"player store"});
  EXPECT_EQ(statistics.size(), 1u);
  // The finished, the failed and the cancelled task must all have left the scheduler.
  EXPECT_EQ(scheduler.timerCount(), 0u);
}

}  // namespace
}  // namespace mj
