/*
 * Follows the player's own seat group from seat data to the action request sent after a discard.
 * The fixture builds a table, installs services that supply the seat and record requests, and
 * connects the group to a hand node and a counting layer before loading the cards. The tests then
 * start a discard and advance the screen clock, because some effects come at once and others only
 * when the carried tile lands.
 */
#include <gtest/gtest.h>

#include "../../models/seat/table/SeatTableTestSupport.h"
#include "TileViewsTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatServices.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "app/views/seat/SeatGroupReports.h"

namespace mj {
namespace {

// Acts as the group's target and counts its callbacks, so a test can tell hiding the menu from the
// landing of the tile.
struct SeatLayer : ViewTarget, SeatActionMenus, PlayerCardsNodeDidOutCardAnim {
  void hideActionMenu() override { ++menusHidden; }
  void hideGroupNode() override {}
  void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase&, HandCardsNodeBase&, CardNode&) override { ++landed; }
  int menusHidden = 0;
  int landed = 0;
};

// One call of the requestAction service. Only the first card id of the action is kept, which is
// enough for a single discard.
struct Request {
  int code = 0;
  int tile = 0;
  std::int64_t number = 0;
};

// The own seat group on an online table where the player (-1002, the banker) holds 14 tiles.
class OwnSeatGroupTest : public tvtest::TileViewTest {
 protected:
  void SetUp() override {
    TileViewTest::SetUp();
    const excel::RoomRow online = test::room(kGameOnlineMode, 2);
    SeatServices s;
    s.stepScheduler = [this]() -> eng::Scheduler& { return steps_; };
    s.serverTime = [] { return std::int64_t{1700000000}; };
    // Both ids are ignored, so any lookup yields the online room.
    s.roomWithHallAndRoom = [online](std::int64_t, std::int64_t) { return std::optional<excel::RoomRow>(online); };
    setSeatServices(std::move(s));
    const std::string room =
        "{\"hall\":" + std::to_string(online.hallId) + ",\"room\":" + std::to_string(online.roomId) + "}";
    // The other three seats hold 13 tiles. The player's ids end in 28 and 29, which the tests find
    // in slots 13 and 14.
    seat_ = SeatData::create(test::seatTable(room, -1002,
                                             {{-1000, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])"},
                                              {-1001, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,31])"},
                                              {-1002, 0, R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,29])"},
                                              {-1003, 0, R"("handList":[1,2,3,4,6,7,11,12,13,20,21,22,32])"}},
                                             R"({"action":1,"number":1,"cards":[5]})"));
    // A fatal failure here leaves SetUp early and keeps the test body from running with a null
    // seat.
    ASSERT_TRUE(seat_);
    // Starts from the services already in place and replaces just three, so the others keep
    // working.
    auto services = tileViewServices();
    services.currentSeat = [this] { return seat_; };
    services.requestAction = [this](std::shared_ptr<SeatActionData> a, std::int64_t number) {
      requests_.push_back({a->getActionCode(), a->getFirstCardId(), number});
    };
    // A fixed result keeps anything decided by the coin the same on each run.
    services.coinFlip = [] { return true; };
    setTileViewServices(services);

    group_ = BottomPlayerCardsNode::create();
    group_->setTarget(layer_);
    hand_ = makeView<BottomHandNode>();
    scene().addChild(group_, 10);
    scene().addChild(hand_, 15);
    group_->setHandNode(hand_);
    group_->setSelfInSeat(true);
    settle();
    group_->resetData(seat_->getPlayerCardsDataWithUid(-1002));
  }
  void TearDown() override {
    // The scheduler service captures this fixture, so it is dropped before the fixture is
    // destroyed.
    resetSeatServices();
    TileViewTest::TearDown();
  }
  // Takes a slot number starting at 1, so slot(14) is the last tile of the full hand.
  const std::shared_ptr<CardNode>& slot(int n) {
    return group_->getOwnHand()->getCardNodeArr()[static_cast<std::size_t>(n - 1)];
  }

  eng::Scheduler steps_;
  std::shared_ptr<SeatData> seat_;
  std::vector<Request> requests_;
  // Created with the fixture because SetUp hands it to the group as its target.
  std::shared_ptr<SeatLayer> layer_ = std::make_shared<SeatLayer>();
  std::shared_ptr<BottomPlayerCardsNode> group_;
  std::shared_ptr<BottomHandNode> hand_;
};

TEST_F(OwnSeatGroupTest, TheSeatDataReachesHandDiscardsAndMelds) {
  EXPECT_TRUE(group_->isVisible());
  EXPECT_TRUE(group_->getEnableDiscard());
  EXPECT_EQ(group_->getUid(), -1002);
  EXPECT_EQ(slot(14)->getCardData()->getId(), 29);
  EXPECT_EQ(slot(1)->getCardState(), MjConfig::kBottomHandStandShowState);
  EXPECT_TRUE(group_->getOwnHand()->getEnableTouch());
  EXPECT_FLOAT_EQ(group_->getContainer()->getScale(), 1138.0f / 1136.0f);
  // Null seat data is accepted and hides the group.
  group_->resetData(nullptr);
  EXPECT_FALSE(group_->isVisible());
}

TEST_F(OwnSeatGroupTest, AnOwnDiscardIsRequestedOnlyWhenTheCarriedTileHasLanded) {
  // Selecting the tile empties its slot and hides the menu immediately, but the request has to
  // wait for the throw to finish.
  ASSERT_TRUE(group_->getOwnHand()->didSelectedDiscard(slot(13)));  // 28
  EXPECT_FALSE(slot(13)->getCardData());                            // the tile left the hand at once
  EXPECT_EQ(layer_->menusHidden, 1);
  EXPECT_TRUE(requests_.empty());
  EXPECT_TRUE(group_->isThrowing());
  // The two waits bracket the landing: nothing is sent by 0.3 s, and exactly one request exists by
  // 0.5 s.
  screenProbe().wait(0.3);
  EXPECT_TRUE(requests_.empty());
  screenProbe().wait(0.2);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].code, static_cast<int>(MjAction::kDiscard));
  EXPECT_EQ(requests_[0].tile, 28);
  // The table was built with action number 1, and the request carries 2.
  EXPECT_EQ(requests_[0].number, 2);
  EXPECT_EQ(layer_->landed, 1);
  const auto& area = group_->getOutCardsNode();
  EXPECT_EQ(area->getCardNodeArr()[0]->getCardData()->getId(), 28);
  EXPECT_TRUE(area->getOutFlagNode()->isVisible());
  // Both gestures are allowed here: the next throw plays gesture 2.
  EXPECT_EQ(hand_->getMode(), kHandMode2);
}

TEST_F(OwnSeatGroupTest, AReadyHandDiscardMasksTheHandAndAnnouncesTheExit) {
  // The counter must exist before the discard, since the message is expected during that call.
  tvtest::MsgCounter exits(EVENT_SEAT_EXIT_TING);
  // Showing the tips puts the group in the will-ting state, which makes the coming discard go out
  // as kTing instead of kDiscard.
  group_->showTingTips();
  EXPECT_TRUE(group_->getIsWillTing());
  // Hand the tile straight to the flow (the tips may mask it when it leaves no ready hand).
  group_->handCardsNodeDidSelectedDiscard(*group_->getOwnHand(), *slot(14));
  EXPECT_EQ(exits.count, 1);
  EXPECT_TRUE(slot(1)->isVisibleMask());
  // The state is cleared at once, yet the request sent after landing still carries kTing. The
  // action code therefore cannot be worked out from this flag at landing time.
  EXPECT_FALSE(group_->getIsWillTing());
  screenProbe().wait(0.5);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].code, static_cast<int>(MjAction::kTing));
}

}  // namespace
}  // namespace mj
