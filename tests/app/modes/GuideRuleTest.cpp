// The guide model (steps per line, progress, the main line's finish) and the rule book's tabs.

#include <gtest/gtest.h>

#include "app/models/gameRules/RuleManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/modes/ModesTestSupport.h"
#include "app/utils/UmengConfig.h"

namespace mj::modestest {
namespace {

class GuideRuleTest : public ModesTest {
 protected:
  // Both managers are dropped before the base fixture is torn down, so that progress or a replaced
  // guide table does not reach the next test.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kGuideManager);
    gMgr().clearManager(ManagerPath::kRuleManager);
    ModesTest::TearDown();
  }
  GuideManager& guide() { return gMgr().getGuideManager(); }
  RuleManager& rules() { return gMgr().getRuleManager(); }
};

TEST_F(GuideRuleTest, StepsAreValidUpToTheEndOfTheirLine) {
  struct Case {
    std::int64_t line;
    std::optional<std::int64_t> step;
    bool valid;
  } cases[] = {{1, 1, true},  {1, 2, false},           {2, 6, true}, {2, 7, false}, {3, 0, true},
               {9, 0, false}, {1, std::nullopt, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(guide().isValidCurGuideStep(c.line, c.step), c.valid) << c.line << " " << c.step.value_or(-1);
  }
  EXPECT_EQ(guide().getMainlineGuideLastStep(), 1);
  ASSERT_TRUE(guide().getConfigGuideStepById(3));
  EXPECT_TRUE(guide().getConfigGuideStepById(3)->needCountDown);
  EXPECT_EQ(guide().getGuideFontConfig().contentColor, "#713815");
}

TEST_F(GuideRuleTest, SavingTheMainLinesLastStepFinishesIt) {
  EXPECT_FALSE(guide().isMainlineGuideFinish());
  EXPECT_TRUE(guide().getGuideProgress().isMap());
  guide().saveGuideStepState(2, 6, true);
  EXPECT_FALSE(guide().isMainlineGuideFinish());
  EXPECT_EQ(guide().getGuideProgress()["6"], Value(true));
  guide().saveGuideStepState(1, 1, true);
  EXPECT_TRUE(guide().isMainlineGuideFinish());
  // The saves must be flushed before the manager is cleared; the new manager then has just the
  // stored progress to answer from.
  flushSaves();
  gMgr().clearManager(ManagerPath::kGuideManager);
  EXPECT_TRUE(guide().isMainlineGuideFinish()) << "kept in the player store";
}

TEST_F(GuideRuleTest, FinishingMarksEveryStepOfTheMainLine) {
  guide().setGuideConfig(excel::GuideTable(json(R"([{"id":10,"guideLine":1},{"id":11,"guideLine":1},
      {"id":12,"guideLine":1},{"id":3,"guideLine":2}])")));
  // An explicit false is stored first, to tell a step that already has a mark from one with none.
  guide().saveGuideStepState(1, 11, false);
  guide().setMainlineGuideFinish();
  const Value progress = guide().getGuideProgress();
  EXPECT_EQ(progress["10"], Value(true));
  EXPECT_EQ(progress["11"], Value(false)) << "a mark already there stays";
  EXPECT_EQ(progress["12"], Value(true));
  EXPECT_FALSE(progress.has("3"));
}

TEST_F(GuideRuleTest, TheGuideSwitchFollowsTheParameter) {
  switches_[std::string(kConfigGuideOpen)] = false;
  EXPECT_FALSE(guide().isOpen());
  // No manager is cleared between the two checks, so the switch is read anew on each call.
  switches_[std::string(kConfigGuideOpen)] = true;
  EXPECT_TRUE(guide().isOpen());
}

TEST_F(GuideRuleTest, RuleTabsInDisplayOrderAndSubTabsPerVariant) {
  std::vector<std::string> names;
  for (const auto& tab : rules().getTabDataArr()) names.push_back(tab->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"血战到底", "血流成河", "疯狂血战", "贵阳捉鸡", "二人模式", "大众模式"}));
  EXPECT_EQ(rules().getTabDataArr()[0]->getConfig(), "Xzdz.txt");
  for (std::int64_t gameType : {1, 2, 3, 4, 5, 6, 7}) {
    const auto tabs = rules().getRuleContentTabDataArrById(gameType);
    // Game types 3 to 6 have a fourth tab between the same first and last ones.
    const bool pictures = gameType >= 3 && gameType <= 6;
    ASSERT_EQ(tabs.size(), pictures ? 4u : 3u) << gameType;
    EXPECT_EQ(tabs.front()->getName(), "游戏简介");
    EXPECT_EQ(tabs.back()->getName(), "番型介绍");
  }
}

}  // namespace
}  // namespace mj::modestest
