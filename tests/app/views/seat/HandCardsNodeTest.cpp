/*
 * Drives the shared hand row through a small concrete subclass and checks which slots hold tiles,
 * which display state they take, and when the draw, deal and win animations report back. The
 * fixture puts the row into a scene with an owner that counts callbacks; the tests then feed it
 * tile lists, flags or messages and let the probe's clock run. The owner's counters are not reset
 * within a test, so later expectations build on the earlier steps.
 */
#include <gtest/gtest.h>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/SeatViewReports.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::tile;
using tvtest::tiles;

// A top-seat hand on a straight line, enough to drive the base.
class LineHand : public HandCardsNodeBase {
 public:
  // The states 1, 2 and 3 passed here are the numbers the display state test expects back. The
  // leading 2 matches the targetDir to which the win effect test sees this row respond.
  LineHand() : HandCardsNodeBase(2, HandStates{1, 1, 3, 2, 1, 1, 3, 2}) {}

 protected:
  void initPosInfo() override {
    for (int i = 0; i < kSlotCount; ++i) {
      // Positions run from right to left: index 0 is at x 1079.2, index 1 at 1003.2, and index 13
      // at 1079.2 - 13 * 76 = 91.2. With anchor 1 the x is that of the tile's right edge.
      infoList_[static_cast<std::size_t>(i)].x = 1079.2f - static_cast<float>(i) * 76;
      infoList_[static_cast<std::size_t>(i)].anchorX = 1;
    }
  }
  void initScaleInfo() override {
    // The deal test reads this 0.5 back as the scale of a tile that has landed, so both must
    // change together.
    for (auto& s : infoList_) s.scale = 0.5f;
  }
  void initZorderInfo() override {
    for (auto& s : infoList_) s.zorder = 1;
  }
};

struct Owner : ViewTarget, HandCardsNodeDidFinishedDealAction, HandCardsNodeDidFinishedDrawCardAction {
  void handCardsNodeDidFinishedDealAction(HandCardsNodeBase&) override { ++deals; }
  void handCardsNodeDidFinishedDrawCardAction(HandCardsNodeBase&, CardNode& drawn) override {
    ++draws;
    // Id 0 stands for a drawn node without card data, so an empty draw slot shows up as a wrong id
    // instead of an access to missing data.
    drawnId = drawn.getCardData() ? drawn.getCardData()->getId() : 0;
  }
  int deals = 0;
  int draws = 0;
  int drawnId = 0;
};

class HandCardsNodeTest : public tvtest::TileViewTest {
 protected:
  void SetUp() override {
    TileViewTest::SetUp();
    hand = makeView<LineHand>();
    hand->setTarget(owner);
    scene().addChild(hand);
    settle();
  }
  // Slot numbers (1-based) that hold a tile.
  std::vector<int> filled() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < hand->getCardNodeArr().size(); ++i) {
      if (hand->getCardNodeArr()[i]->getCardData()) out.push_back(static_cast<int>(i) + 1);
    }
    return out;
  }
  static std::vector<int> range(int a, int b) {
    std::vector<int> out;
    for (int i = a; i <= b; ++i) out.push_back(i);
    return out;
  }
  // Ids count up from 1 and wrap after 27, so in lists of up to 27 tiles the id equals the 1-based
  // place in the list. The tests use this to tell which tile landed where.
  std::vector<CardData> ofCount(int n) const {
    std::vector<CardData> out;
    for (int i = 0; i < n; ++i) out.push_back(tile(i % 27 + 1));
    return out;
  }
  std::shared_ptr<Owner> owner = std::make_shared<Owner>();
  std::shared_ptr<LineHand> hand;
};

TEST_F(HandCardsNodeTest, TilesFillTheSlotsFromTheRight) {
  struct Case {
    int count;
    std::vector<int> slots;
  };
  // Counts that leave 2 when divided by 3 (14, 11, 2) reach slot 14, the draw slot; those that
  // leave 1 (13, 10, 1) end at slot 13. The free slots are at the low end: 10 tiles ending at slot
  // 13 begin at slot 4.
  const Case cases[] = {{13, range(1, 13)}, {14, range(1, 14)}, {10, range(4, 13)},
                        {11, range(4, 14)}, {1, {13}},          {2, {13, 14}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    hand->setHandCardDataArr(ofCount(c.count));
    EXPECT_EQ(filled(), c.slots);
  }
  // The last tile of the list lands in the last used slot.
  hand->setHandCardDataArr(tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30}));
  EXPECT_EQ(hand->getDrawCardNode()->getCardData()->getId(), 30);
  EXPECT_EQ(hand->getCardNodeArr()[0]->getCardData()->getId(), 1);
  // More than 14: only the last ones show.
  hand->setHandCardDataArr(ofCount(17));
  EXPECT_EQ(filled(), range(1, 14));
  // The ids are 1 to 17 here; dropping the first three leaves 4 to 17, so slot 1 shows id 4.
  EXPECT_EQ(hand->getCardNodeArr()[0]->getCardData()->getId(), 4);
}

TEST_F(HandCardsNodeTest, AFilledDrawSlotPlaysTheDropInAndReportsIt) {
  hand->setHandCardDataArr(ofCount(13));
  // The 13 tiles before left the draw slot empty, so this list is what fills it. The tile starts
  // 50 above its place, and the report comes only once the drop has had time to play.
  hand->setHandCardDataArr(ofCount(14));
  EXPECT_FLOAT_EQ(hand->getDrawCardNode()->getRootNode()->getPositionY(), 50);
  screenProbe().wait(0.3);
  EXPECT_EQ(owner->draws, 1);
  EXPECT_EQ(owner->drawnId, 14);
  // 14 -> 13 plays nothing; 13 -> 11 (a pung) fills the draw slot again.
  hand->setHandCardDataArr(ofCount(13));
  screenProbe().wait(0.3);
  EXPECT_EQ(owner->draws, 1);
  // Eleven tiles occupy slots 4 to 14, so the draw slot goes from empty to filled although the
  // hand got smaller. The trigger is the slot being filled, not a growing count.
  hand->setHandCardDataArr(ofCount(11));
  screenProbe().wait(0.3);
  EXPECT_EQ(owner->draws, 2);
}

TEST_F(HandCardsNodeTest, TheSeatFlagsChooseTheDisplayStates) {
  struct Case {
    const char* name;
    bool seated, paused;
    HandResetParams params;
    int normal, draw;
    bool grey;
  };
  // Fourteen tiles fill the draw slot as well, so both the normal and the draw state can be read
  // in each case.
  HandResetParams plain;
  plain.handCardDataArr = ofCount(14);
  // Works on a copy of the plain parameters, so a flag set for one case does not leak into the
  // next.
  auto with = [&](auto set) {
    HandResetParams p = plain;
    set(p);
    return p;
  };
  // The cases fix which flag wins. Pause gives state 2 even for an open or ended hand, the end of
  // the hand opens a surrendered one and takes its grey away, and an open surrendered hand shows
  // state 3 but stays grey.
  const Case cases[] = {
      {"standing backs", true, false, plain, 1, 1, false},
      {"open hand", true, false, with([](auto& p) { p.isMingCard = true; }), 3, 3, false},
      {"surrendered", true, false, with([](auto& p) { p.isSurred = true; }), 2, 2, true},
      {"surrendered open", true, false, with([](auto& p) { p.isSurred = p.isMingCard = true; }), 3, 3, true},
      {"hand over", true, false, with([](auto& p) { p.isSurred = p.isEnd = true; }), 3, 3, false},
      {"not seated, shown", false, false, with([](auto& p) { p.needShow = true; }), 3, 3, false},
      {"not seated", false, false, plain, 2, 2, false},
      {"paused", true, true, with([](auto& p) { p.isMingCard = true; }), 2, 2, false},
      {"paused at the end", true, true, with([](auto& p) { p.isEnd = true; }), 2, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One node serves all the cases, so both flags are set anew each time, and before resetData,
    // after which the states are read.
    hand->setSelfInSeat(c.seated);
    hand->setIsPause(c.paused);
    hand->resetData(c.params);
    EXPECT_EQ(hand->getCardNodeArr()[0]->getCardState(), c.normal);
    EXPECT_EQ(hand->getDrawCardNode()->getCardState(), c.draw);
    EXPECT_EQ(hand->getGray(), c.grey);
  }
}

TEST_F(HandCardsNodeTest, MaskingLeavesTheDrawSlotBright) {
  // With 14 tiles the draw slot is occupied, so its missing mask cannot be put down to an empty
  // slot.
  hand->setHandCardDataArr(ofCount(14));
  hand->setMask(true);
  EXPECT_TRUE(hand->getCardNodeArr()[0]->isVisibleMask());
  EXPECT_FALSE(hand->getDrawCardNode()->isVisibleMask());
  hand->setMask(false);
  EXPECT_FALSE(hand->getCardNodeArr()[5]->isVisibleMask());
}

TEST_F(HandCardsNodeTest, TheDealArrivesInGroupsOfFourAndEndsAfter1Point8Seconds) {
  hand->setSelfInSeat(true);
  const int order = 2;
  hand->playDealAction(ofCount(13), order);
  EXPECT_TRUE(hand->getIsPlayingDeal());
  const auto& nodes = hand->getCardNodeArr();
  EXPECT_FLOAT_EQ(nodes[0]->getScale(), 0);
  EXPECT_EQ(nodes[0]->getCardState(), 1);  // others stand face down during the deal
  EXPECT_FALSE(hand->getDrawCardNode()->getCardData());
  // Slot 1 starts after 0.2 s (order 2) and lands 0.15 s later; slot 5 0.4 s after it.
  screenProbe().wait(0.37);
  EXPECT_FLOAT_EQ(nodes[0]->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 1079.2f);
  EXPECT_FLOAT_EQ(nodes[4]->getScale(), 0);
  // This brings the clock to 0.77 s. Slot 5 started at 0.6 s and landed at 0.75 s, while slot 9
  // starts another 0.4 s later, at 1.0 s, and is still at scale 0.
  screenProbe().wait(0.4);
  EXPECT_FLOAT_EQ(nodes[4]->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(nodes[8]->getScale(), 0);
  screenProbe().wait(0.95);  // 1.72 s
  EXPECT_EQ(owner->deals, 0);
  // The clock goes from 1.72 to 1.87 s, so the two checks enclose the end at 1.8 s. Slot 13,
  // starting at 1.4 s, is down by 1.55 s, so the report comes later than the last landing.
  screenProbe().wait(0.15);
  EXPECT_EQ(owner->deals, 1);
  EXPECT_FALSE(hand->getIsPlayingDeal());
}

TEST_F(HandCardsNodeTest, TheWinEffectGoesOnTheDrawnTileOfItsDirectionOnly) {
  hand->setHandCardDataArr(ofCount(14));
  sendMsg("show_hupai_anim", Value::map({{"targetDir", 1}, {"isRaVaravGame", false}}));
  sendMsg("show_hupai_anim", Value::map({{"targetDir", 2}, {"isRaVaravGame", true}}));
  // Each message above fails one condition: the first has another direction, the second the right
  // direction but the game flag set. The wait is as long as the 0.4 + 0.2 s after which the
  // accepted message shows its effect, so the effect is not merely late.
  screenProbe().wait(0.6);
  EXPECT_FALSE(hand->getDrawCardNode()->getChildByName("SeatHuPaiAnim"));
  sendMsg("show_hupai_anim", Value::map({{"targetDir", 2}, {"isRaVaravGame", false}}));
  screenProbe().wait(0.4);
  EXPECT_FALSE(hand->getDrawCardNode()->getChildByName("SeatHuPaiAnim"));
  screenProbe().wait(0.2);
  auto effect = hand->getDrawCardNode()->getChildByName("SeatHuPaiAnim");
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->getLocalZOrder(), 100);
  EXPECT_FLOAT_EQ(effect->getPositionX(), 40);
}

TEST_F(HandCardsNodeTest, ASkinChangeReachesEveryTile) {
  auto skin = CardBackgroundData::create(Value::map({{"id", 3501}}));
  // No tiles were set in this test, so the skin has to reach empty slots too.
  hand->setCardBackground(skin);
  for (const auto& node : hand->getCardNodeArr()) EXPECT_EQ(node->getCardBgData(), skin);
}

}  // namespace
}  // namespace mj
