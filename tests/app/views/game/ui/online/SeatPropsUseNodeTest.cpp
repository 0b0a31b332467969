// The props panel: the cards the room offers and their buttons, the panel's sizes, its 15-second
// countdown and closing by hand.

#include <gtest/gtest.h>

#include "app/models/item/CommerceServices.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/views/game/online/SeatPropsUseNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::tableuitest {
namespace {

// Opens the props panel in rooms of different levels and checks its cards, countdown and close
// button, then checks a single card on its own. The room comes from the global commerce services
// and the count of closes by hand from the global props manager, so a test sets these up before it
// opens the panel and TearDown resets them. One panel is created on first use and reused within a
// test, which also shows that opening it again replaces what the previous opening left.
class SeatPropsUseNodeTest : public TableUiTest {
 protected:
  void TearDown() override {
    panel_.reset();
    resetCommerceServices();
    gMgr().clearManager(ManagerPath::kSeatPropsManager);
    TableUiTest::TearDown();
  }
  // Both services are replaced by lambdas that capture by value, since they are called long after
  // this function has returned. Level 3, for instance, gives room 20203.
  void atRoom(std::int64_t level, bool rankMatching = false) {
    commerceServices().currentRoom = [level] {
      CommerceRoom room;
      room.roomId = 20200 + level;
      room.roomLevel = level;
      return std::optional<CommerceRoom>(room);
    };
    commerceServices().isRankMatching = [rankMatching] { return rankMatching; };
  }
  SeatPropsUseNode& panel() {
    if (!panel_) {
      panel_ = SeatPropsUseNode::create(&manager_);
      panel_->setPosition(569, 360);
      current_->addChild(panel_, 10);
      settle();
    }
    return *panel_;
  }
  // Hidden cards stay in getCards, so they are skipped here. Offsets are measured from the panel's
  // middle: in a panel 416 wide, a card at x 122 gives 122 - 208 = -86.
  std::vector<float> visibleCardOffsets() {
    std::vector<float> out;
    for (const auto& card : panel().getCards()) {
      if (card->isVisible()) out.push_back(card->getPositionX() - panel().getContentSize().width / 2.0f);
    }
    return out;
  }

  // Declared before panel_, which is created with its address: members are destroyed in reverse
  // order, so the panel's pointer goes first.
  FakeGameManager manager_;
  std::shared_ptr<SeatPropsUseNode> panel_;
};

TEST_F(SeatPropsUseNodeTest, TheCardsFollowTheRoomsProps) {
  struct Case {
    std::int64_t level;
    bool rankMatching;
    float width;
    std::vector<float> offsets;
  };
  // The same panel goes from no card to two and then three. Up to two cards fit the width of 416;
  // the third widens it to 496 and narrows the spacing from 172 to 149.
  const Case cases[] = {{9, false, 416, {}}, {1, false, 416, {-86, 86}}, {3, true, 496, {-149, 0, 149}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    atRoom(c.level, c.rankMatching);
    panel().open(SeatPropsUseNode::kOpenAtStart);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_FLOAT_EQ(panel().getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(panel().getBackground()->getContentSize().height, 268);
    EXPECT_EQ(visibleCardOffsets(), c.offsets);
  }
  // The cards show the props' big icons and names.
  const auto& first = panel().getCards()[0];
  ASSERT_TRUE(first->getRow());
  EXPECT_NE(first->getIcon()->getUrl().find("icon_item_big_b_20002.png"), std::string::npos);
  EXPECT_FALSE(first->getNameLabel()->getString().empty());
}

TEST_F(SeatPropsUseNodeTest, TheCountdownHidesThePanelAfterFifteenSecondsAndOpeningAgainRestartsIt) {
  panel().open(SeatPropsUseNode::kOpenAtStart);
  EXPECT_EQ(panel().getCountdownLabel()->getString(), "15秒后隐藏");
  env_->deviceNow += 5;
  wait(1.05);
  EXPECT_EQ(panel().getCountdownLabel()->getString(), "10秒后隐藏");
  panel().open(SeatPropsUseNode::kOpenAfterPurchase);
  EXPECT_EQ(panel().getCountdownLabel()->getString(), "15秒后隐藏");
  // This is 19 s after the first opening but 14 s after the second, so the panel is still visible
  // only if opening it again restarted the count. One more second makes 15 and hides it.
  env_->deviceNow += 14;
  wait(1.05);
  EXPECT_TRUE(panel().isVisible());
  env_->deviceNow += 1;
  wait(1.05);
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(SeatPropsUseNodeTest, ClosingByHandIsCountedForTheDay) {
  auto& props = gMgr().getSeatPropsManager();
  props.setSeatPropsOpen(true);
  for (int i = 0; i < SeatPropsManager::kMaxCloseByHand; ++i) {
    // Checked before every close, so the panel must still be wanted after four closes; the fifth
    // turns the answer to false.
    ASSERT_TRUE(props.isNeedShowUseNode()) << i;
    panel().open(SeatPropsUseNode::kOpenAtStart);
    tap(centreOf(*panel().getCloseBtn()));
    EXPECT_FALSE(panel().isVisible());
  }
  EXPECT_FALSE(props.isNeedShowUseNode()) << "from 5 closes a day the table no longer opens it";
}

TEST_F(SeatPropsUseNodeTest, EachStatusShowsItsButtonOrItsLabel) {
  auto card = SeatPropsCardNode::create(2);
  current_->addChild(card);
  struct Case {
    int status;
    bool use, buy;
    std::string label;
  };
  const Case cases[] = {
      {1, true, false, ""}, {2, false, true, ""}, {3, false, false, "贵族4可购买"}, {4, false, false, "生效中"}};
  // One card runs through all the cases, so each status must also hide the button or clear the
  // label of the one before. The 4 in the label of status 3 comes from vipLimit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SeatPropRow row;
    row.itemId = 20001;
    row.count = 2;
    row.diamond = 30;
    row.vipLimit = 4;
    row.name = "翻倍卡";
    row.status = c.status;
    card->resetData(row);
    EXPECT_EQ(card->getUseButton()->isVisible(), c.use);
    EXPECT_EQ(card->getBuyButton()->isVisible(), c.buy);
    EXPECT_EQ(card->getStatusLabel()->getString(), c.label);
    EXPECT_EQ(card->getCountLabel()->getString(), "2");
  }
  // The last row had status 4, which hides the buy button, yet its title still carries the row's
  // price of 30.
  EXPECT_EQ(card->getBuyButton()->getTitleForState(kNormalButtonState),
            "<img src='icon_item_middle_b_201.png' scale=0.5 /> 30");
  // A missing row changes nothing.
  card->resetData(std::nullopt);
  EXPECT_EQ(card->getStatusLabel()->getString(), "生效中");
}

}  // namespace
}  // namespace mj::tableuitest
