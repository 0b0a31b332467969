// The two-player task panel: each kind of task drawn, the multiplier, the done marks, the same
// task not drawn again, a pattern task's help tip and its size, and closing the tip by a touch.

#include <gtest/gtest.h>

#include "../settle/SettleTestSupport.h"
#include "app/configs/SeatTaskIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/views/game/seat/mjErRen/ErRenSeatTaskNode.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/seat/CardNode.h"

namespace mj {
namespace {

using settletest::frameOf;
using settletest::labelTexts;

SeatTaskData task(int id, int value, int times) {
  SeatTaskData t;
  t.setId(id);
  t.setValue(value);
  t.setDouble(times);
  return t;
}

class ErRenSeatTaskNodeTest : public settletest::SettleViewFixture {
 protected:
  std::shared_ptr<ErRenSeatTaskNode> panel() {
    auto node = ErRenSeatTaskNode::create();
    node->setPosition(269, 400);
    scene().addChild(node, 10);
    frames(1);
    return node;
  }
};

TEST_F(ErRenSeatTaskNodeTest, EachKindOfTaskShowsItsConditionAndTheMultiplierFromTwoUp) {
  struct Case {
    int id;
    const char* image;
  } claims[] = {{SeatTaskId::kChow, "table_task_action_chi.png"},
                {SeatTaskId::kPeng, "table_task_action_peng.png"},
                {SeatTaskId::kGang, "table_task_action_gang.png"},
                {SeatTaskId::kWinCard, "table_task_action_hu.png"}};
  auto node = panel();
  for (const Case& c : claims) {
    node->resetData(task(c.id, 3, 1));
    EXPECT_TRUE(node->isVisible());
    const auto& parts = node->getConditionNode()->getChildren();
    ASSERT_EQ(parts.size(), 2u) << c.id;
    EXPECT_EQ(frameOf(parts[0].get()), c.image);
    auto tile = std::dynamic_pointer_cast<CardNode>(parts[1]);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->getCardData()->getId(), 3);
    EXPECT_FLOAT_EQ(tile->getScale(), 0.8f);
    EXPECT_FALSE(node->getMultiplier()->isVisible()) << "a multiplier of 1 is not shown";
  }
  node->resetData(task(SeatTaskId::kDouble, 2, 3));
  EXPECT_EQ(labelTexts(*node->getConditionNode()), std::vector<std::string>{"加倍2次"});
  EXPECT_TRUE(node->getMultiplier()->isVisible());
  EXPECT_EQ(node->getMultiplier()->getString(), formatNumberStr("x3", "#font_num_renwu_", 1.0));
  // The same task again is not redrawn; none hides the panel.
  const auto drawn = node->getConditionNode()->getChildren().front();
  node->resetData(task(SeatTaskId::kDouble, 2, 3));
  EXPECT_EQ(node->getConditionNode()->getChildren().front(), drawn);
  node->resetData(std::nullopt);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ErRenSeatTaskNodeTest, DoneMarksShowForEachPlayerAndOnlyClearHidesThem) {
  auto node = panel();
  node->resetData(task(SeatTaskId::kPeng, 5, 2));
  node->showBDoneFlag();
  EXPECT_TRUE(node->getBDoneFlag()->isVisible());
  EXPECT_FALSE(node->getADoneFlag()->isVisible());
  node->showADoneFlag();
  node->resetData(task(SeatTaskId::kChow, 7, 2));
  EXPECT_TRUE(node->getADoneFlag()->isVisible() && node->getBDoneFlag()->isVisible()) << "a new task keeps them";
  node->clear();
  EXPECT_FALSE(node->getADoneFlag()->isVisible());
  EXPECT_FALSE(node->getBDoneFlag()->isVisible());
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ErRenSeatTaskNodeTest, APatternTaskHasAHelpTipThatGrowsForALongTextAndATouchCloses) {
  // 大四喜's help fits a line and it has a sample hand.
  const MjPointConfigRow* shortHelp = MjPointConfig::row(1);
  ASSERT_TRUE(shortHelp && shortHelp->hasDemo);
  auto node = panel();
  node->resetData(task(SeatTaskId::kWinPoint, shortHelp->id, 1));
  EXPECT_TRUE(settletest::labelTexts(*node->getConditionNode()).front() == "胡\n" + shortHelp->name);
  ASSERT_TRUE(node->getTipNode() && node->getHelpButton());
  EXPECT_FALSE(node->getTipNode()->isVisible());
  EXPECT_EQ(node->getTipNode()->getContentSize(), (eng::Size{630, 118}));
  screenProbe().tap(*node->getHelpButton());
  EXPECT_TRUE(node->getTipNode()->isVisible());
  screenProbe().tap(*node->getHelpButton());
  EXPECT_FALSE(node->getTipNode()->isVisible()) << "the button toggles";
  screenProbe().tap(*node->getHelpButton());
  // A touch elsewhere on the panel closes it.
  const eng::Vec2 beside = node->convertToWorldSpace({-90.0f, -20.0f});
  screenProbe().tapAt(beside.x, beside.y);
  EXPECT_FALSE(node->getTipNode()->isVisible());

  // A help of two lines makes the tip taller and moves the text and the sample hand 13 points
  // down (no shipped help is that long, so the text is given here).
  EXPECT_EQ(node->getTipNode()->getContentSize(), (eng::Size{630, 118}));
  node->getConditionNode()->removeAllChildren();
  node->showHuCardCondition("胡\n" + shortHelp->name,
                            shortHelp->help + "，" + shortHelp->help + "，" + shortHelp->help + "，" + shortHelp->help,
                            1);
  EXPECT_EQ(node->getTipNode()->getContentSize(), (eng::Size{630, 136}));
  bool demo = false;
  for (const auto& child : node->getTipNode()->getChildren()) {
    if (auto hand = std::dynamic_pointer_cast<HandAndPairNode>(child)) {
      demo = true;
      EXPECT_NEAR(hand->getScale(), 610.0f / 1138.0f, 1e-5);
      EXPECT_EQ(hand->getPosition(), (eng::Vec2{20.0f, -56.0f}));
    }
  }
  EXPECT_TRUE(demo);
}

}  // namespace
}  // namespace mj
