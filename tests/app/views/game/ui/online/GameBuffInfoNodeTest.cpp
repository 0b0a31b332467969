// The buff count: the figure climbs to the count in about half a second, stays 2 s, then the
// node hides; a new list restarts it and none hides it at once.

#include <gtest/gtest.h>

#include "app/uikit/UiRichLabel.h"
#include "app/views/game/online/GameBuffInfoNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"

namespace mj::tableuitest {
namespace {

class GameBuffInfoNodeTest : public TableUiTest {
 protected:
  std::shared_ptr<GameBuffInfoNode> node() {
    auto n = GameBuffInfoNode::create();
    current_->addChild(n, 10);
    settle();
    return n;
  }
};

TEST_F(GameBuffInfoNodeTest, TheFigureClimbsToTheCountThenTheNodeHidesTwoSecondsLater) {
  auto n = node();
  EXPECT_FALSE(n->isVisible());
  n->resetBuffInfo(BuffCountList{{102, 600}, {103, 5}});
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(frameOf(n->getIcon().get()), "table_settle_buff_icon_102.png");
  EXPECT_EQ(n->getShownText(), "+0");
  wait(0.25);
  const std::string halfway = n->getShownText();
  EXPECT_NE(halfway, "+0");
  EXPECT_NE(halfway, "+600");
  wait(0.4);
  EXPECT_EQ(n->getShownText(), "+600") << "the first entry, exactly";
  // The figure is drawn in the yellow table digits.
  EXPECT_EQ(n->getCountLabel()->getString(),
            "<img src='#font_num_table_word_y_jiahao.png' scale=1 /><img src='#font_num_table_word_y_6.png' scale=1 />"
            "<img src='#font_num_table_word_y_0.png' scale=1 /><img src='#font_num_table_word_y_0.png' scale=1 />");
  wait(1.8);
  EXPECT_TRUE(n->isVisible());
  wait(0.3);
  EXPECT_FALSE(n->isVisible());
}

TEST_F(GameBuffInfoNodeTest, ACountOfZeroShowsPlusZeroAtTheFirstTick) {
  auto n = node();
  n->resetBuffInfo(BuffCountList{{104, 0}});
  wait(0.05);
  EXPECT_EQ(n->getShownText(), "+0");
  wait(1.9);
  EXPECT_TRUE(n->isVisible());
  wait(0.2);
  EXPECT_FALSE(n->isVisible());
}

TEST_F(GameBuffInfoNodeTest, ANewListRestartsAndNoneHidesAtOnce) {
  auto n = node();
  n->resetBuffInfo(BuffCountList{{102, 1000}});
  wait(0.3);
  n->resetBuffInfo(BuffCountList{{103, 50}});
  EXPECT_EQ(n->getShownText(), "+0");
  EXPECT_EQ(frameOf(n->getIcon().get()), "table_settle_buff_icon_103.png");
  wait(0.7);
  EXPECT_EQ(n->getShownText(), "+50");
  wait(1.0);
  n->resetBuffInfo(std::nullopt);
  EXPECT_FALSE(n->isVisible());
  // The old 2 s hide no longer fires into a new count.
  n->resetBuffInfo(BuffCountList{{102, 7000}});
  wait(1.2);
  EXPECT_TRUE(n->isVisible());
  n->resetBuffInfo(BuffCountList{});
  EXPECT_FALSE(n->isVisible());
}

}  // namespace
}  // namespace mj::tableuitest
