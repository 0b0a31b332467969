// The in-game hint toasts: a table event shows the hint the manager accepts, the hint ends at
// its maximum show time or, after its hide event, once its minimum show time has passed; the
// player can shrink it to the "提示" bubble and open it again without moving its end.

#include <gtest/gtest.h>

#include "TableUiTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/gameToast/GameToastManager.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::tableuitest {
namespace {

class HintToastTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    // The server clock follows the frames, whole seconds since the test began.
    const double began = headless().now();
    RZTime::setDeviceClock(
        [this, began] { return start_ + static_cast<std::int64_t>(headless().now() - began + 1e-6); });
    // Hint 1 shows on a tap (event 5) and may end on a long selection (event 4); hint 2 shows
    // when the ting choice opens (event 2) and is more urgent.
    gMgr().getGameToastManager().setToastTable(excel::GameToastTable(json(R"([
      {"id":1,"content":"先打<div fontcolor=#ff0000>缺门</div>的牌","seq":5,"showEventId":5,"showConditionList":[],
       "hideEventId":4,"hideConditionList":[],"showTime":[3,6],"eachGameLimit":9,"newUserTimes":9,"returnUserTimes":1},
      {"id":2,"content":"暗杠立即收钱","seq":1,"showEventId":2,"showConditionList":[],
       "hideEventId":0,"hideConditionList":[],"showTime":[1,2],"eachGameLimit":9,"newUserTimes":9,"returnUserTimes":1}
    ])")));
    const auto r = catalogueRoom(20302);
    manager_.mode = kGameOnlineMode;
    manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying));
    node_ = GameToastEventNode::create(&manager_);
    current_->addChild(node_, 10);
    settle();
  }
  void TearDown() override {
    node_.reset();
    TableUiTest::TearDown();
  }

  GameToastNode& toast() { return *node_->getGameToastNode(); }
  bool showing() { return node_->getChildByTag(GameToastEventNode::kToastNodeTag) && toast().isVisible(); }
  std::optional<std::int64_t> shownId() {
    return toast().getToastConfig() ? std::optional(toast().getToastConfig()->id) : std::nullopt;
  }

  FakeGameManager manager_;
  std::shared_ptr<GameToastEventNode> node_;
  std::int64_t start_ = 1700000000;
};

TEST_F(HintToastTest, AHintWithoutAHideEventEndsAtItsMaximumShowTime) {
  sendMsg(EVENT_SEAT_CLICK_CARD);
  ASSERT_TRUE(showing());
  EXPECT_EQ(shownId(), 1);
  // The open bubble ends left of the left seat's discards (and so of the own discards and the
  // centre panel), above the own discards' rows.
  EXPECT_FLOAT_EQ(toast().getPositionX() + toast().getMaxSize().width, 344.0f);
  EXPECT_GE(toast().getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(toast().getPositionY(), 240.0f);
  EXPECT_EQ(toast().getToastLabel()->getString(), "先打<div fontcolor=#ff0000>缺门</div>的牌");
  wait(5.9);
  EXPECT_TRUE(showing());
  wait(0.2);
  EXPECT_FALSE(showing());
  EXPECT_FALSE(gMgr().getGameToastManager().getCurToastConfig()) << "the manager was told it ended";
  EXPECT_EQ(toast().getContentSize(), GameToastNode::kMinSize);
}

TEST_F(HintToastTest, AHideEventLeavesTheHintItsMinimumShowTime) {
  struct Case {
    double hideAfter;
    double endsAfterHide;
  };
  // Shown for 1 s: the whole minimum of 3 s counted again from the hide; shown for 4 s: at once.
  for (const Case c : {Case{1.0, 3.0}, Case{4.0, 0.0}}) {
    SCOPED_TRACE(c.hideAfter);
    sendMsg(EVENT_SEAT_CLICK_CARD);
    ASSERT_TRUE(showing());
    wait(c.hideAfter);
    sendMsg(EVENT_SEAT_SELECT_CARD_LONG_TIME);
    if (c.endsAfterHide > 0) {
      wait(c.endsAfterHide - 0.1);
      EXPECT_TRUE(showing());
    }
    wait(0.1);
    EXPECT_FALSE(showing());
  }
}

TEST_F(HintToastTest, AHideForAnotherHintChangesNothing) {
  sendMsg(EVENT_SEAT_CLICK_CARD);
  excel::HintRow other;
  other.id = 2;
  other.minShowTime = 0;
  toast().updateHideEvent(other);
  wait(1.0);
  EXPECT_TRUE(showing());
}

TEST_F(HintToastTest, AMoreUrgentHintReplacesTheShownOneAndRestartsTheClock) {
  sendMsg(EVENT_SEAT_CLICK_CARD);
  wait(1.0);
  sendMsg(EVENT_SEAT_ENTER_TING);
  EXPECT_EQ(shownId(), 2);
  EXPECT_EQ(toast().getToastLabel()->getString(), "暗杠立即收钱");
  wait(1.9);
  EXPECT_TRUE(showing());
  wait(0.2);
  EXPECT_FALSE(showing());
}

TEST_F(HintToastTest, NoHintStartsWhileThePlayerIsInTrustee) {
  manager_.setSeatData(seat(catalogueRoom(20302), {kOwnUid, 2, 3, 4}, kSeatPlaying, {"\"host\":true"}));
  sendMsg(EVENT_SEAT_CLICK_CARD);
  EXPECT_FALSE(showing());
  manager_.setSeatData(nullptr);
  sendMsg(EVENT_SEAT_CLICK_CARD);
  EXPECT_FALSE(showing());
}

TEST_F(HintToastTest, TheCloseButtonShrinksToTheBubbleAndTheBubbleOpensItAgain) {
  sendMsg(EVENT_SEAT_CLICK_CARD);
  wait(0.05);
  EXPECT_FALSE(toast().getCloseBtn()->isVisible()) << "still expanding";
  wait(0.1);
  const eng::Size max = toast().getMaxSize();
  EXPECT_FLOAT_EQ(max.height, 130);
  EXPECT_FLOAT_EQ(max.width, toast().getToastLabel()->getSize().width + 40 + GameToastNode::kCloseRoom);
  EXPECT_EQ(toast().getToastPanel()->getContentSize(), max);
  EXPECT_EQ(toast().getContentSize(), max);
  ASSERT_TRUE(toast().getCloseBtn()->isVisible());
  // The text keeps 20 points from the bubble's left edge and ends before the close button.
  const auto& label = *toast().getToastLabel();
  const float textLeft = label.getPositionX() - label.getSize().width / 2;
  const float textRight = label.getPositionX() + label.getSize().width / 2;
  EXPECT_NEAR(textLeft, 20, 0.5);
  EXPECT_LE(textRight, toast().getCloseBtn()->getBoundingBox().getMinX());
  EXPECT_FALSE(toast().getTipNode()->isVisible());

  tap(centreOf(*toast().getCloseBtn()));
  EXPECT_EQ(getValue(kToastNeedMin).truthy(), true);
  wait(0.15);
  EXPECT_TRUE(toast().getTipNode()->isVisible());
  EXPECT_FALSE(toast().getToastPanel()->isVisible());
  EXPECT_EQ(toast().getContentSize(), GameToastNode::kMinSize);
  EXPECT_EQ(getValue(kCountToastMinTimes).asInt(), 1);

  tap(centreOf(*toast().getTipNode()));
  EXPECT_FALSE(getValue(kToastNeedMin).truthy());
  wait(0.15);
  EXPECT_TRUE(toast().getCloseBtn()->isVisible());
  EXPECT_TRUE(toast().getCloseBtn()->getEnabled());
  // Shrinking and opening never moved the end: 6 s after the hint appeared.
  wait(5.5);
  EXPECT_TRUE(showing());
  wait(0.3);
  EXPECT_FALSE(showing());
}

TEST_F(HintToastTest, AHintStartsMinimisedWhenThePlayerKeepsMinimisingThem) {
  setValue(kCountToastMinTimes, Value(3));
  setValue(kToastNeedMin, Value(true));
  sendMsg(EVENT_SEAT_CLICK_CARD);
  ASSERT_TRUE(showing());
  wait(0.2);
  EXPECT_TRUE(toast().getTipNode()->isVisible());
  EXPECT_FALSE(toast().getCloseBtn()->isVisible());
  EXPECT_FALSE(toast().getToastPanel()->isVisible());
}

TEST_F(HintToastTest, TheLackAndDealEventsCountOnlyAtAPlayingTable) {
  gMgr().getGameToastManager().setToastTable(excel::GameToastTable(json(R"([
    {"id":1,"content":"x","seq":1,"showEventId":1,"showConditionList":[],"hideEventId":0,"hideConditionList":[],
     "showTime":[1,2],"eachGameLimit":9,"newUserTimes":9,"returnUserTimes":1}])")));
  gMgr().getGameToastManager().setGameId(99);  // the list is built again for the table's game
  manager_.setSeatData(seat(catalogueRoom(20302), {kOwnUid, 2, 3, 4}, kSeatLack));
  sendMsg(EVENT_PUBLISH_LACK);
  sendMsg(EVENT_SEAT_DEAL_FINISHED);
  EXPECT_FALSE(showing());
  manager_.setSeatData(seat(catalogueRoom(20302), {kOwnUid, 2, 3, 4}, kSeatPlaying));
  sendMsg(EVENT_SEAT_DEAL_FINISHED);
  EXPECT_EQ(shownId(), 1);
}

}  // namespace
}  // namespace mj::tableuitest
