/*
 * Checks the mini-game facade: statistics and toast calls go through hooks that start unbound,
 * layouts, tables and labels come back as nodes, and extra socket schemas reach the network's
 * registry. The hooks are static and outlive a test, so the fixture clears them after each case.
 * The first test depends on that, because it expects both seams to be unbound when it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/engineExt/MiniGameCommon.h"
#include "app/network/Network.h"
#include "app/utils/Seam.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

class MiniGameCommonTest : public engtest::EngineTest {
 protected:
  // An empty hook unbinds the seam. The first test binds lambdas that hold its local `reported` by
  // reference, so a hook left in place would write to a vector that is gone.
  void TearDown() override {
    MiniGameCommon::setStatisticsHook({});
    MiniGameCommon::setToastHook({});
    EngineTest::TearDown();
  }
};

TEST_F(MiniGameCommonTest, StatisticsAndToastsGoToTheirBoundServicesAndAreDroppedBefore) {
  // Before their subsystems bind them, both calls are dropped and both seams are listed unbound.
  MiniGameCommon::statisticsAddEvent("stMiniGameStart", "1");
  MiniGameCommon::uiCommonAddToast("星星不足");
  auto listed = [](std::string_view name) {
    const auto all = unboundSeams();
    return std::any_of(all.begin(), all.end(), [name](const UnboundSeam& s) { return s.seam == name; });
  };
  EXPECT_TRUE(listed("MiniGameCommon.statisticsAddEvent"));
  EXPECT_TRUE(listed("MiniGameCommon.uiCommonAddToast"));

  std::vector<std::string> reported;
  MiniGameCommon::setStatisticsHook([&reported](std::string_view id, std::string_view label) {
    reported.push_back(std::string(id) + "|" + std::string(label));
  });
  MiniGameCommon::setToastHook(
      [&reported](std::string_view text) { reported.push_back("toast " + std::string(text)); });
  MiniGameCommon::statisticsAddEvent("stMiniGameStart", "1");
  MiniGameCommon::statisticsAddEvent("stMiniGameEnd");
  MiniGameCommon::uiCommonAddToast("星星不足");
  // Three entries, not five: the calls made before binding were dropped, not kept for later. The
  // label left out for stMiniGameEnd arrives as empty text, hence nothing after its bar.
  EXPECT_EQ(reported, (std::vector<std::string>{"stMiniGameStart|1", "stMiniGameEnd|", "toast 星星不足"}));
  EXPECT_FALSE(listed("MiniGameCommon.statisticsAddEvent"));
  EXPECT_FALSE(listed("MiniGameCommon.uiCommonAddToast"));
}

TEST_F(MiniGameCommonTest, LayoutViewsTableViewsAndLabelsComeFromTheSharedFactories) {
  auto view = MiniGameCommon::uiCommonGetLayoutView("widget_demo_panel");
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->getChildrenCount(), 0u);
  auto missing = MiniGameCommon::uiCommonGetLayoutView("no_such_layout");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getChildrenCount(), 0u) << "a layout that cannot be read is an empty node";

  auto table = MiniGameCommon::displayNewTableView(
      {.viewSize = {100, 100},
       .tableCellAtIndex = [](eng::TableView&, std::size_t) { return eng::TableViewCell::create(); },
       .numberOfCells = 4,
       .cellSize = eng::Size{100, 30}});
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getNumberOfCells(), 4u);
  // Empty options give null, unlike the layout call above, which hands back an empty node; a
  // caller has to check this pointer.
  EXPECT_EQ(MiniGameCommon::displayNewTableView({}), nullptr);

  auto label = MiniGameCommon::displayNewRZLable({.text = "得分", .size = 30});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "得分");
  EXPECT_EQ(getUILabelType(*label), kUILabelTypeTTF);
}

TEST_F(MiniGameCommonTest, ExtraSchemasReachTheGameSocket) {
  EXPECT_TRUE(MiniGameCommon::socketAddProto({{"minigame_ping", "minigame_ping 9001 { request { x 0 : integer } }"}}));
  EXPECT_TRUE(network::schemas()->hasMessage("minigame_ping"));
  // The brace is never closed, so the text does not parse. The call reports it by returning false,
  // and the name stays out of the registry.
  EXPECT_FALSE(MiniGameCommon::socketAddProto({{"broken", "broken {"}}));
  EXPECT_FALSE(network::schemas()->hasMessage("broken"));
}

}  // namespace
}  // namespace mj
