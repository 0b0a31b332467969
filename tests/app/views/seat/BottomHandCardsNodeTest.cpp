#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TileViewsTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/MjConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/SeatViewReports.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::tile;
using tvtest::tiles;

struct Seat : ViewTarget,
              HandCardsNodeDidSelectedCard,
              HandCardsNodeDidSelectedDiscard,
              HandCardsNodeDidClickedTing,
              GetEnableDiscard {
  void handCardsNodeDidSelectedCard(HandCardsNodeBase&, CardNode* t) override { selected.push_back(t); }
  void handCardsNodeDidSelectedDiscard(HandCardsNodeBase&, CardNode& t) override {
    discards.push_back(t.getCardData() ? t.getCardData()->getId() : 0);
  }
  void handCardsNodeDidClickedTing(HandCardsNodeBase&) override { ++tingClicks; }
  bool getEnableDiscard() const override { return enable; }
  std::vector<CardNode*> selected;
  std::vector<int> discards;
  int tingClicks = 0;
  bool enable = true;
};

// Suits of the ids: 1-9 characters, 10-18 bamboo, 19-27 dots.
class BottomHandTest : public tvtest::TileViewTest {
 protected:
  void SetUp() override {
    TileViewTest::SetUp();
    hand = BottomHandCardsNode::create();
    hand->setTarget(seat);
    hand->setPosition(30, 0);
    scene().addChild(hand);
    settle();
    hand->setSelfInSeat(true);
    hand->setIsPause(false);
  }
  void play(std::vector<CardData> list, bool enableDiscard = true) {
    HandResetParams p;
    p.handCardDataArr = std::move(list);
    p.enableDiscard = enableDiscard;
    hand->resetData(p);
  }
  const std::shared_ptr<CardNode>& slot(int n) const { return hand->getCardNodeArr()[static_cast<std::size_t>(n - 1)]; }
  // A point on the slot's tile, in screen coordinates (its left part, clear of the overlap).
  eng::Vec2 on(int n) const { return slot(n)->convertToWorldSpace({20, 40}); }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const auto& n : hand->getCardNodeArr()) out.push_back(n->getCardData() ? n->getCardData()->getId() : 0);
    return out;
  }
  std::shared_ptr<Seat> seat = std::make_shared<Seat>();
  std::shared_ptr<BottomHandCardsNode> hand;
};

const std::vector<CardData> kHand14 = tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 4});

TEST_F(BottomHandTest, SlotsStepBy76WithAGapBeforeTheDrawSlot) {
  EXPECT_FLOAT_EQ(hand->getContentSize().width, 1079.2f);
  EXPECT_FLOAT_EQ(hand->getContentSize().height, 106);
  EXPECT_FLOAT_EQ(slot(1)->getPositionX(), 0);
  EXPECT_FLOAT_EQ(slot(13)->getPositionX(), 912);
  EXPECT_FLOAT_EQ(slot(14)->getPositionX(), 1003.2f);
  EXPECT_EQ(slot(14)->getAnchorPoint().x, 0);
  EXPECT_EQ(slot(3)->getLocalZOrder(), 1);
  EXPECT_FALSE(hand->getDraftingCardNode()->isVisible());
  EXPECT_EQ(hand->getDraftingCardNode()->getLocalZOrder(), 100);
}

TEST_F(BottomHandTest, TheOwnHandStandsFaceUpAndLiesWhenNotSeatedOrPaused) {
  play(kHand14);
  EXPECT_EQ(slot(1)->getCardState(), kBottomHandStandShowState);
  EXPECT_EQ(slot(14)->getCardState(), kBottomHandStandShowState);
  hand->setIsPause(true);
  play(kHand14);
  EXPECT_EQ(slot(1)->getCardState(), kBottomHandFallHideState);
  EXPECT_EQ(slot(14)->getCardState(), kBottomHandFallHideState);
  hand->setIsPause(false);
  hand->setSelfInSeat(false);
  HandResetParams shown;
  shown.handCardDataArr = kHand14;
  shown.needShow = true;
  hand->resetData(shown);
  EXPECT_EQ(slot(14)->getCardState(), kBottomHandFallShowState);
  EXPECT_FALSE(hand->getEnableTouch());
}

TEST_F(BottomHandTest, TapRaisesASecondTapDiscardsAndALoneTapSignalsAfterOneSecond) {
  play(kHand14);
  tvtest::MsgCounter clicks(EVENT_SEAT_CLICK_CARD), longs(EVENT_SEAT_SELECT_CARD_LONG_TIME);
  screenProbe().tapAt(on(3).x, on(3).y);
  EXPECT_EQ(hand->getSelectedCardNode(), slot(3));
  EXPECT_TRUE(slot(3)->isBounce());
  EXPECT_EQ(sounds_.back(), "choose");
  ASSERT_EQ(seat->selected.size(), 1u);
  EXPECT_EQ(seat->selected[0], slot(3).get());
  EXPECT_EQ(clicks.count, 1);
  // Another tile takes over the selection and the first-tap role.
  screenProbe().tapAt(on(5).x, on(5).y);
  EXPECT_FALSE(slot(3)->isBounce());
  EXPECT_EQ(hand->getOldClickedCardNode(), slot(5));
  screenProbe().wait(1.05);
  EXPECT_EQ(longs.count, 1);
  screenProbe().wait(1.05);
  EXPECT_EQ(longs.count, 1);
  // The second tap (raised tile, so tap its raised picture) asks for the discard.
  const eng::Vec2 upper = slot(5)->convertToWorldSpace({20, 60});
  screenProbe().tapAt(upper.x, upper.y);
  EXPECT_EQ(seat->discards, std::vector<int>{6});
  EXPECT_FALSE(slot(5)->isBounce());
  EXPECT_TRUE(hand->isDiscardLocked());
  // During the lock no second request goes out.
  EXPECT_FALSE(hand->didSelectedDiscard(slot(5)));
  screenProbe().wait(1.05);
  EXPECT_FALSE(hand->isDiscardLocked());
}

TEST_F(BottomHandTest, SingleClickModeDiscardsOnTheFirstTapOnlyOnThePlayersTurn) {
  settings_[std::string(kClickDiscard)] = Value(true);
  play(tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28}), false);  // 13 tiles: not his turn
  play(tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28}));
  screenProbe().tapAt(on(2).x, on(2).y);
  EXPECT_TRUE(seat->discards.empty());
  EXPECT_TRUE(slot(2)->isBounce());
  play(kHand14);
  screenProbe().tapAt(on(9).x, on(9).y);
  EXPECT_EQ(seat->discards, std::vector<int>{13});
}

TEST_F(BottomHandTest, DraggingATileOutOfTheHandDiscardsItAndMarksTheFirstDrag) {
  online_ = true;
  play(kHand14);
  const eng::Vec2 start = on(4);
  headless().touchBegan(start);
  EXPECT_EQ(hand->getTouchedCardNode(), slot(4));
  EXPECT_EQ(slot(4)->getCardBg()->getColor().g, 183);
  headless().touchMoved({start.x, 300});
  EXPECT_TRUE(hand->isDragging());
  EXPECT_TRUE(hand->getDraftingCardNode()->isVisible());
  EXPECT_EQ(hand->getDraftingCardNode()->getCardData()->getId(), 5);
  headless().touchEnded({start.x, 300});
  EXPECT_EQ(seat->discards, std::vector<int>{5});
  EXPECT_FALSE(hand->getDraftingCardNode()->isVisible());
  EXPECT_EQ(settings_[std::string(kDidDraftedCard)].asInt(), 1);
  EXPECT_FALSE(settings_[std::string(kFirstDraftDiscard)].truthy());
  EXPECT_EQ(saves_, 1);
}

TEST_F(BottomHandTest, ADragOutWhileDiscardIsRefusedDiscardsNothing) {
  play(kHand14);
  seat->enable = false;
  const eng::Vec2 start = on(4);
  headless().touchBegan(start);
  headless().touchMoved({start.x, 300});
  headless().touchEnded({start.x, 300});
  EXPECT_TRUE(seat->discards.empty());
}

// A raised tile stands partly above the hand's strip: its top there takes the second tap as the
// rest of it does, while the same height beside it stays outside the hand.
TEST_F(BottomHandTest, TheTopOfARaisedTileAboveTheHandsStripTakesTheSecondTap) {
  play(kHand14);
  screenProbe().tapAt(on(5).x, on(5).y);
  ASSERT_TRUE(slot(5)->isBounce());
  const float top = slot(5)->getContentSize().height + CardNode::kBounceHeight - 6;
  const eng::Vec2 raisedTop = slot(5)->convertToWorldSpace({20, top});
  ASSERT_GT(raisedTop.y, hand->convertToWorldSpace({0, hand->getContentSize().height}).y)
      << "the point lies inside the strip: the case shows nothing";
  const eng::Vec2 besideIt = slot(7)->convertToWorldSpace({20, top});
  EXPECT_FALSE(hand->onTouchBegan(besideIt)) << "a touch above a tile that stands in the hand was taken";
  screenProbe().tapAt(on(5).x, on(5).y);  // raised again by the tap on its place in the strip
  ASSERT_TRUE(slot(5)->isBounce());
  screenProbe().tapAt(raisedTop.x, raisedTop.y);
  EXPECT_EQ(seat->discards, std::vector<int>{6});
}

// A second tap on the raised tile during which the finger moves a little: it rests below the
// raised picture, where the tile stood (a move there finds no tile at its real height), slips
// off the picture's edge onto the next tile or drags along the hand and back. Let go inside the
// hand on the first-tap tile, it is the second tap all the same. Points are in the raised
// slot's own space (its picture stands 25 up, from 25 to 131; slots step by 76, 80 wide).
struct MovedSecondTap {
  const char* name;
  eng::Vec2 press;
  std::vector<eng::Vec2> moves;  // the finger lifts at the last one
  std::optional<int> discarded;  // the tile id asked for, none when the tap asks for nothing
  int raisedAfter = 0;           // the slot raised after it, 0 for none
};

void PrintTo(const MovedSecondTap& c, std::ostream* os) { *os << c.name; }

class BottomHandMovedSecondTapTest : public BottomHandTest, public ::testing::WithParamInterface<MovedSecondTap> {};

TEST_P(BottomHandMovedSecondTapTest, TheFirstTapTileLetGoInsideTheHandIsDiscarded) {
  const MovedSecondTap& c = GetParam();
  play(kHand14);
  screenProbe().tapAt(on(5).x, on(5).y);  // raises the 6
  ASSERT_TRUE(slot(5)->isBounce());
  ASSERT_EQ(hand->getOldClickedCardNode(), slot(5));
  const auto world = [&](eng::Vec2 p) { return slot(5)->convertToWorldSpace(p); };
  screenProbe().wait(0.3);
  headless().touchBegan(world(c.press));
  for (const auto& p : c.moves) {
    headless().touchMoved(world(p));
    screenProbe().wait(1.0 / 60);
  }
  headless().touchEnded(world(c.moves.back()));
  if (c.discarded) {
    EXPECT_EQ(seat->discards, std::vector<int>{*c.discarded});
  } else {
    EXPECT_TRUE(seat->discards.empty());
  }
  EXPECT_FALSE(hand->getDraftingCardNode()->isVisible()) << "the drag copy is left on the table";
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(slot(n)->isBounce(), n == c.raisedAfter) << "slot " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BottomHandMovedSecondTapTest,
    ::testing::Values(
        MovedSecondTap{"RestingBelowTheRaisedPicture", {20, 10}, {{20, 10}, {20, 10}, {20, 10}}, 6},
        MovedSecondTap{"TwoPointsDownOffItsLowerEdge", {20, 27}, {{20, 26}, {20, 24}, {20, 23}}, 6},
        MovedSecondTap{"TwoPointsSidewaysOntoTheNextTile", {77, 60}, {{79, 60}, {81, 60}, {82, 60}}, 6},
        MovedSecondTap{"AlongTheHandAndBack", {20, 60}, {{100, 60}, {248, 60}, {100, 60}, {20, 60}}, 6},
        // A drag that starts on another tile raises that one and asks for nothing.
        MovedSecondTap{"FromAnotherTileAndBackOntoIt", {248, 40}, {{330, 40}, {400, 40}, {248, 40}}, std::nullopt, 8}),
    [](const ::testing::TestParamInfo<MovedSecondTap>& info) { return std::string(info.param.name); });

TEST_F(BottomHandTest, ATouchOutsideTheHandLowersARaisedTileAndIsNotClaimed) {
  play(kHand14);
  screenProbe().tapAt(on(2).x, on(2).y);
  ASSERT_TRUE(slot(2)->isBounce());
  EXPECT_FALSE(hand->onTouchBegan({500, 400}));
  EXPECT_FALSE(slot(2)->isBounce());
  EXPECT_FALSE(hand->getSelectedCardNode());
}

TEST_F(BottomHandTest, DiscardingRearrangesTheDrawnTileIntoItsSortedPlace) {
  play(kHand14);                       // draw slot holds 4
  hand->discardWithCardNode(slot(8));  // 12 leaves
  EXPECT_FALSE(slot(8)->getCardData());
  EXPECT_EQ(slot(14)->getCardData()->getId(), 4);
  screenProbe().wait(0.25);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28, 0}));
  // Discarding the drawn tile leaves the others in place.
  play(tiles({1, 2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28, 9}));
  hand->discardWithCardNode(slot(14));
  screenProbe().wait(0.25);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28, 0}));
  // A drawn tile equal to one in hand lands left of it; a smallest tile goes to the far left.
  play(tiles({2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28, 28, 1}));
  hand->discardWithCardNode(slot(13));
  screenProbe().wait(0.25);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28, 0}));
}

TEST_F(BottomHandTest, TheVoidSuitStaysRightAndMustBeThrownFirst) {
  const int bamboo = tile(12).getType();
  HandResetParams p;
  p.handCardDataArr = tiles({1, 2, 3, 5, 20, 21, 22, 24, 25, 26, 11, 12, 13, 6});
  p.lack = bamboo;
  p.enableDiscard = true;
  hand->resetData(p);
  EXPECT_TRUE(slot(1)->isVisibleMask());
  EXPECT_FALSE(slot(11)->isVisibleMask());
  EXPECT_EQ(hand->getLastLackCardNode(), slot(13));
  EXPECT_FALSE(hand->onTouchBegan(on(1)));  // masked tiles refuse touch
  EXPECT_TRUE(hand->compareCardData(tile(27), tile(10)));
  EXPECT_FALSE(hand->compareCardData(tile(10), tile(27)));
  // Discarding a bamboo: the drawn 6 sorts among the characters, the bamboos stay right.
  hand->discardWithCardNode(slot(12));
  screenProbe().wait(0.25);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 5, 6, 20, 21, 22, 24, 25, 26, 11, 13, 0}));
}

TEST_F(BottomHandTest, TingTipsBrightenTheReadyDiscardsAndHoldOffResets) {
  HandResetParams p;
  p.handCardDataArr = kHand14;
  p.enableDiscard = true;
  p.tingDict.entries[0].discard = 4;  // an empty wait list
  p.tingDict.entries[1].discard = 28;
  p.tingDict.entries[1].waits.set(4);
  p.tingDict.entries[1].waits.set(7);
  p.tingDict.size = 2;
  hand->resetData(p);
  EXPECT_TRUE(slot(13)->isShowTingMark());
  EXPECT_FALSE(slot(14)->isShowTingMark());  // an empty wait list marks nothing
  hand->showTingTips();
  EXPECT_FALSE(slot(13)->isVisibleMask());
  EXPECT_TRUE(slot(1)->isVisibleMask());
  // A reset during the choice with 3n+2 tiles is skipped.
  p.handCardDataArr = tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 9});
  hand->resetData(p);
  EXPECT_EQ(slot(14)->getCardData()->getId(), 4);
  // With 13 tiles it goes on and removes the tips.
  p.handCardDataArr = tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28});
  hand->resetData(p);
  EXPECT_FALSE(hand->isShowingTingTips());
  EXPECT_FALSE(slot(1)->isVisibleMask());
}

TEST_F(BottomHandTest, ARefusedDiscardWithoutADrawnTileLiftsTheLock) {
  play(kHand14);
  ASSERT_TRUE(hand->didSelectedDiscard(slot(2)));
  EXPECT_TRUE(hand->isDiscardLocked());
  play(tiles({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28}));
  EXPECT_FALSE(hand->didSelectedDiscard(slot(2)));
  EXPECT_FALSE(hand->isDiscardLocked());
}

TEST_F(BottomHandTest, ADealOfALaterSeatPlaysFourDealSoundsLaterAndLocksTouch) {
  play(kHand14);
  hand->playDealAction(kHand14, 1);
  EXPECT_FALSE(hand->getEnableTouch());
  sounds_.clear();
  screenProbe().wait(0.05);
  EXPECT_TRUE(sounds_.empty());
  screenProbe().wait(0.1);
  EXPECT_EQ(sounds_.size(), 1u);
  screenProbe().wait(1.2);
  EXPECT_EQ(sounds_, (std::vector<std::string>{"fapai", "fapai", "fapai", "fapai"}));
}

TEST_F(BottomHandTest, AHandOfOneTileAndTheAutoDiscardSlot) {
  play(tiles({5}));
  EXPECT_EQ(ids()[12], 5);
  EXPECT_FALSE(hand->getAutoDiscardCardNode(tile(5)));  // no drawn tile
  play(tiles({5, 5}));
  EXPECT_EQ(hand->getAutoDiscardCardNode(tile(5)), slot(14));
  play(kHand14);
  EXPECT_EQ(hand->getAutoDiscardCardNode(tile(12)), slot(8));
}

}  // namespace
}  // namespace mj
