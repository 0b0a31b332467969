// The tile and seat previews against the real tile, hand, meld, discard and meld-choice views:
// the texts they read, the display states the switches give per direction, where each hand
// stands, the fixed discard data, the chooser fed from text, and the tile sheet by pixels.

#include <gtest/gtest.h>

#include <set>

#include "../TestPanelsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/OutCardsNodeBase.h"
#include "app/views/seat/PairListNode.h"
#include "app/views/test/table/TestCardNodeLayer.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "engine/nodes/Sprite.h"

namespace mj::debugtest::seat_previews_test {
namespace {

using namespace MjConfig;
// Keeps the order of the input, so comparing two results also checks the order of the tiles, not
// just which tiles are there.
std::vector<int> ids(const std::vector<CardData>& tiles) {
  std::vector<int> out;
  for (const auto& t : tiles) out.push_back(t.getId());
  return out;
}
// The same for the tiles a meld holds; a chow gives its three tiles, while the other melds in
// these tests list a single one.
std::vector<int> ids(const PairData& pair) {
  std::vector<int> out;
  for (auto id : pair.getCards()) out.push_back(id);
  return out;
}
// The tile id a view shows, 0 for none.
int shown(const CardNode& node) { return node.getCardData() ? node.getCardData()->getId() : 0; }

// The two helpers use ASSERT, which leaves only the helper when it fails; the calling test goes
// on, so callers still check their own pointers.
class SeatPreviewsTest : public DebugPanelTest {
 protected:
  // Presses the real button of the switch rather than setting a value, so the panel's own handler
  // has to do the work. It asks for no frames itself: the checks that follow directly expect the
  // new state at once.
  void toggle(const std::shared_ptr<TestSwitchNode>& node) {
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getSwitchButton(), nullptr);
    tapNode(*node->getSwitchButton());
  }
  // Replaces the whole text of the field, then runs one frame before the caller looks at the
  // views.
  void typeInto(const std::shared_ptr<TestInputNode>& node, const std::string& text) {
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getInput(), nullptr);
    retype(*node->getInput(), text);
    frames(1);
  }
};

// The accepted ids run from 1 to 42: 42 is kept, while 43, 0 and -4 are dropped. A dropped entry
// leaves no gap, so "5,x,,3" gives 5 and 3 side by side.
TEST(TestTileText, TheHandTextKeepsTheNumbersInTheOrderTypedAndDropsWhatNamesNoTile) {
  struct Case {
    const char* text;
    std::vector<int> tiles;
  };
  const Case cases[] = {
      {"1,2,3,4,5", {1, 2, 3, 4, 5}},
      {"9,1,5", {9, 1, 5}},  // not sorted
      {"5,x,,3", {5, 3}},
      {"0,-4,7", {7}},
      {"43,99,12", {12}},
      {" 2, 42 ", {2, 42}},
      {"", {}},
      {"a,b", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ids(TestTileText::handCards(c.text)), c.tiles);
  }
}

// An entry is "code,tile". For a chow (6) the tile is the middle of the run, moved inward at the
// edge of a suit: 14 gives 13,14,15, but 9 gives 7,8,9 and 19 gives 19,20,21. A missing or
// unreadable tile counts as 1. Entries with codes outside 6 to 10, or with no code, vanish without
// taking a place.
TEST(TestTileText, TheMeldTextBuildsRunsOfOneSuitAndSingleTilesForTheOtherMelds) {
  struct Case {
    const char* text;
    std::vector<std::pair<MjPairType, std::vector<int>>> melds;
  };
  const Case cases[] = {
      {"6,2;7,4;10,5", {{MjPairType::kChow, {1, 2, 3}}, {MjPairType::kPeng, {4}}, {MjPairType::kAnGang, {5}}}},
      {"6,1", {{MjPairType::kChow, {1, 2, 3}}}},
      {"6,9", {{MjPairType::kChow, {7, 8, 9}}}},
      {"6,18", {{MjPairType::kChow, {16, 17, 18}}}},
      {"6,19", {{MjPairType::kChow, {19, 20, 21}}}},
      {"6,14", {{MjPairType::kChow, {13, 14, 15}}}},
      {"7", {{MjPairType::kPeng, {1}}}},
      {"7,x", {{MjPairType::kPeng, {1}}}},
      {"8,31;9,34", {{MjPairType::kChowGang, {31}}, {MjPairType::kMingGang, {34}}}},
      {"5,3;11,3;x,3;;7,6", {{MjPairType::kPeng, {6}}}},
  };
  // No case here asks for a random tile, so the expected melds do not hang on this seed.
  RandomEngine rng(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto melds = TestTileText::pairs(c.text, rng);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(melds.size(), c.melds.size());
    for (std::size_t i = 0; i < melds.size(); ++i) {
      EXPECT_EQ(melds[i].getAction(), c.melds[i].first);
      EXPECT_EQ(ids(melds[i]), c.melds[i].second);
    }
  }
}

// The suit tiles are 1 to 27, nine to a suit. Repeating the draw 200 times gives a run that
// crosses a suit edge many chances to show up.
TEST(TestTileText, ARandomTileIsASuitTileAndARandomChowARunOfOneSuit) {
  RandomEngine rng(11);
  std::set<int> pungTiles;
  for (int i = 0; i < 200; ++i) {
    // A wind cannot be in a run, a 0 asks for a random tile.
    const auto melds = TestTileText::pairs("6,31;7,0;6,0", rng);
    ASSERT_EQ(melds.size(), 3u);
    // Entries 0 and 2 are the chows, one asked for with a wind and one with 0; entry 1 is the
    // pung, checked on its own below.
    for (const PairData* chow : {&melds[0], &melds[2]}) {
      const auto run = ids(*chow);
      ASSERT_EQ(run.size(), 3u);
      EXPECT_GE(run[0], 1);
      EXPECT_LE(run[2], 27);
      EXPECT_EQ(run[1], run[0] + 1);
      EXPECT_EQ(run[2], run[0] + 2);
      // Integer division gives the suit: 7,8,9 yields 0 and 0, while 8,9,10 would yield 0 and 1
      // although its numbers are consecutive.
      EXPECT_EQ((run[0] - 1) / 9, (run[2] - 1) / 9) << "one suit";
    }
    const auto pung = ids(melds[1]);
    ASSERT_EQ(pung.size(), 1u);
    EXPECT_GE(pung[0], 1);
    EXPECT_LE(pung[0], 27);
    pungTiles.insert(pung[0]);
  }
  // 200 draws from 27 tiles should hit far more than 15 different ones; the bound is loose so that
  // an uneven spread does not fail the test.
  EXPECT_GT(pungTiles.size(), 15u) << "the tile is drawn, not fixed";
}

// ---- the tile sheet

TEST_F(SeatPreviewsTest, TheTileSheetShowsEveryStateOnceWithItsMarksAndNewFacesAtEachOpening) {
  // Fixes the random faces for the whole test. It is seeded once only: the second opening goes on
  // with the same sequence and so draws other faces.
  seedGlobalRandom(3);
  auto first = openPanel<TestCardNodeLayer>("牌面");
  ASSERT_NE(first, nullptr);
  const auto& cards = first->getCardNodes();
  ASSERT_EQ(cards.size(), 40u);
  // A multiset keeps repeats, which a set would hide; the counts below depend on that.
  std::multiset<int> states;
  // Filled in sheet order, so the comparisons below fix both which tiles carry a mark and the
  // order in which they stand.
  std::vector<int> tingStates, huStates, grayStates;
  for (const auto& card : cards) {
    states.insert(card->getCardState());
    const int id = shown(*card);
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 34);
    if (card->isShowTingMark()) tingStates.push_back(card->getCardState());
    if (card->isShowHuMark()) huStates.push_back(card->getCardState());
    if (card->isNumGray()) grayStates.push_back(card->getCardState());
  }
  // The expected counts add up to the whole sheet: 10 + 10 + 6 single states and 7 + 7 side
  // discards make 40, which leaves no room for another state.
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(states.count(s), 1u) << s;
  for (int s = 17; s <= 26; ++s) EXPECT_EQ(states.count(s), 1u) << s;
  for (int s : {33, 34, 35, 49, 50, 51}) EXPECT_EQ(states.count(s), 1u) << s;
  EXPECT_EQ(states.count(kLeftOutFallShowState), 7u);
  EXPECT_EQ(states.count(kRightOutFallShowState), 7u);
  EXPECT_EQ(tingStates, std::vector<int>{kBottomHandStandShowState});
  EXPECT_EQ(huStates, (std::vector<int>{kTopOutFallShowC7State, kBottomOutFallShowC7State, kLeftOutFallShowState,
                                        kRightOutFallShowState}));
  EXPECT_EQ(grayStates, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // Places: the top row at depth 520, the columns 50 apart around the centre, the middle one in front.
  const eng::Size screen = screenSize();
  // The y axis runs upward from the bottom edge, so a depth from the top is written as the height
  // minus that depth.
  EXPECT_EQ(cards[0]->getPosition(), (eng::Vec2{100, screen.height - 520}));
  // Tile 3 is the leftmost of seven columns, at -150 from the centre; in steps of 50, tile 6 is in
  // the middle and tile 9 at +150.
  EXPECT_EQ(cards[3]->getPosition(), (eng::Vec2{screen.width / 2 - 150, screen.height - 520}));
  EXPECT_EQ(cards[19]->getPosition(), (eng::Vec2{screen.width / 2 + 150, screen.height - 400}));
  // The middle column has order 4 and the outermost 1, so tiles nearer the centre are drawn over
  // those further out.
  EXPECT_EQ(cards[6]->getLocalZOrder(), 4);
  EXPECT_EQ(cards[9]->getLocalZOrder(), 1);
  EXPECT_EQ(cards[25]->getPosition(), (eng::Vec2{370, screen.height - 175}));
  EXPECT_EQ(cards[39]->getPosition(), (eng::Vec2{screen.width - 350, screen.height - 315}));
  // The highest side discard carries the win mark, turned a quarter.
  EXPECT_TRUE(cards[23]->isShowHuMark());
  EXPECT_FLOAT_EQ(cards[23]->getConfigInfo()->hur, 90.0f);
  EXPECT_FLOAT_EQ(cards[33]->getConfigInfo()->hur, -90.0f);

  // The faces are noted before closing, to be compared with those of the second opening.
  std::vector<int> faces;
  for (const auto& card : cards) faces.push_back(shown(*card));
  // The panel stays held by this test after closing, so its tiles can still be read for the
  // comparison further down.
  first->close();
  frames(10);
  auto second = openPanel<TestCardNodeLayer>("牌面");
  ASSERT_NE(second, nullptr);
  std::vector<int> again;
  for (std::size_t i = 0; i < second->getCardNodes().size(); ++i) {
    const auto& card = second->getCardNodes()[i];
    again.push_back(shown(*card));
    EXPECT_EQ(card->getCardState(), cards[i]->getCardState());
    EXPECT_EQ(card->getPosition(), cards[i]->getPosition());
    EXPECT_EQ(card->isShowHuMark(), cards[i]->isShowHuMark());
  }
  // Compares the two lists as a whole: single tiles may show the same face again, only a full
  // repeat fails.
  EXPECT_NE(again, faces);
}

TEST_F(SeatPreviewsTest, TheTileSheetDrawsTheTilesAtTheirPlacesAndNothingBetweenThem) {
  auto panel = openPanel<TestCardNodeLayer>("牌面");
  ASSERT_NE(panel, nullptr);
  frames(2);
  auto shot = screenshot("card_sheet");
  ASSERT_TRUE(shot->ok());
  // The backdrop alone (black at 200 over the scene) between the groups: dark.
  const eng::Size screen = screenSize();
  const auto dark = [](eng::Color4B c) { return c.r < 70 && c.g < 70 && c.b < 70; };
  // The area is 80 by 40, that is 3200 pixels, so fewer than 200 of them may be anything but dark.
  EXPECT_GT(shot->count({screen.width / 2 - 40, screen.height - 330, 80, 40}, dark), 3000);
  // Every tile is drawn: its centre is not the backdrop and its box holds its art.
  for (const auto& card : panel->getCardNodes()) {
    SCOPED_TRACE(card->getName() + " state " + std::to_string(card->getCardState()));
    const eng::Rect box = worldBox(*card->getCardBg());
    // A tile whose art failed to load would show as a flat area; more than two colours means a
    // picture is there.
    EXPECT_GT(shot->colours(box), 2);
    // Backs are green, faces light: neither is the dark backdrop.
    const auto drawn = [](eng::Color4B c) { return c.r + c.g + c.b > 150; };
    EXPECT_GT(shot->count(box, drawn), box.size.width * box.size.height / 2);
  }
}

// ---- hand panels

struct HandCase {
  const char* name;
  // Takes the base fixture because the class that has the opener is declared only after this
  // struct.
  std::function<std::shared_ptr<TestHandCardsPanel>(SeatPreviewsTest&)> open;
  // 0 is the bottom seat, 1 the right, 2 the top and 3 the left.
  int direction;
  // Where the container that holds both the hand and the melds is anchored and placed.
  eng::Vec2 anchor, position;
  float scale;
  // Whether the hand has a higher drawing order than the melds in the same container.
  bool handInFront;
  // stand, lying with faces, lying face down; the draw slot when it differs
  int stand, fallShow, fallHide, drawFallHide;
};

// The openers cast the fixture they are given down to this class, so the cases may only be run
// from tests of this fixture.
class HandPanels : public SeatPreviewsTest {
 public:
  template <class T>
  std::shared_ptr<TestHandCardsPanel> openHand() {
    return openPanel<T>("手牌");
  }
  // The last four numbers follow the struct: standing, face up, face down, draw slot face down.
  // The ids themselves go standing, face down, face up, which is why the bottom row reads 17, 19,
  // 18. Only the bottom hand differs in the draw slot: its drawn tile keeps the standing state 17
  // while the others lie face down as 18.
  std::vector<HandCase> cases() {
    return {
        {"bottom",
         [](SeatPreviewsTest& t) { return static_cast<HandPanels&>(t).openHand<TestBottomHandCardsNode>(); },
         0,
         {0.5f, 0},
         {569, 0},
         1138.0f / 1136.0f,
         true,
         17,
         19,
         18,
         17},
        {"right",
         [](SeatPreviewsTest& t) { return static_cast<HandPanels&>(t).openHand<TestRightHandCardsNode>(); },
         1,
         {1, 0},
         {1088, 165},
         1,
         false,
         49,
         51,
         50,
         50},
        {"top",
         [](SeatPreviewsTest& t) { return static_cast<HandPanels&>(t).openHand<TestTopHandCardsNode>(); },
         2,
         {0.5f, 1},
         {569, 630},
         0.5f,
         false,
         1,
         3,
         2,
         2},
        {"left",
         [](SeatPreviewsTest& t) { return static_cast<HandPanels&>(t).openHand<TestLeftHandCardsNode>(); },
         3,
         {0, 0},
         {50, 165},
         1,
         true,
         33,
         35,
         34,
         34},
    };
  }
};

TEST_F(HandPanels, EachHandStandsAsInItsPlayerAreaWithTheDefaultHandAndMelds) {
  for (const HandCase& c : cases()) {
    SCOPED_TRACE(c.name);
    auto panel = c.open(*this);
    ASSERT_NE(panel, nullptr);
    const auto& hand = panel->getHandCardsNode();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getDirection(), c.direction);
    EXPECT_EQ(hand->getTarget(), nullptr) << "no seat hears the preview";
    EXPECT_TRUE(hand->getSelfInSeat());
    const auto& box = panel->getContainer();
    EXPECT_EQ(box->getAnchorPoint(), c.anchor);
    EXPECT_EQ(box->getPosition(), c.position);
    EXPECT_FLOAT_EQ(box->getScale(), c.scale);
    // The container is as large as the hand, so its anchor and position place the hand itself and
    // not some larger area.
    EXPECT_EQ(box->getContentSize(), hand->getContentSize());
    EXPECT_EQ(hand->getParent(), box.get());
    EXPECT_EQ(panel->getPairListNode()->getParent(), box.get());
    // Equal orders count as not in front, so a hand expected behind may be level with its melds or
    // below them.
    EXPECT_EQ(hand->getLocalZOrder() > panel->getPairListNode()->getLocalZOrder(), c.handInFront);

    // "1,2,3,4,5": 5 in the draw slot, 1 to 4 in the four slots before it.
    const auto& nodes = hand->getCardNodeArr();
    ASSERT_EQ(nodes.size(), 14u);
    std::vector<int> slots;
    for (const auto& n : nodes) slots.push_back(shown(*n));
    EXPECT_EQ(slots, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));
    // There are four places for melds, while the default text "6,2;7,4;10,5" names three; the last
    // place therefore has no data.
    const auto& melds = panel->getPairListNode()->getPairNodeArr();
    ASSERT_EQ(melds.size(), 4u);
    ASSERT_TRUE(melds[0]->getPairData());
    EXPECT_EQ(ids(*melds[0]->getPairData()), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(melds[2]->getPairData());
    EXPECT_EQ(melds[2]->getPairData()->getAction(), MjPairType::kAnGang);
    EXPECT_FALSE(melds[3]->getPairData());
    for (const auto& n : nodes) EXPECT_EQ(n->getCardState(), c.stand);
    // The controls: the draw button, the switches (touch only for the own hand), two inputs, the legend.
    EXPECT_NE(panel->getDrawButton(), nullptr);
    EXPECT_TRUE(hasText(panel, "摸牌动画"));
    EXPECT_TRUE(hasText(panel, "[6-吃][7-碰][8-吃杠][9-摸杠][10-暗杠]"));
    EXPECT_EQ(panel->getTouchSwitch() != nullptr, c.direction == 0);
    EXPECT_EQ(panel->getCardsInput()->getText(), "1,2,3,4,5");
    EXPECT_EQ(panel->getPairsInput()->getText(), "6,2;7,4;10,5");
    panel->close();
    frames(10);
  }
}

// The switches are pressed in a fixed order, and each step builds on the one before: standing
// without faces, lying face down, lying face up, then standing with faces as at the start.
TEST_F(HandPanels, TheSwitchesGiveTheDirectionsStatesAndAStandingHandHasOneLook) {
  for (const HandCase& c : cases()) {
    SCOPED_TRACE(c.name);
    auto panel = c.open(*this);
    ASSERT_NE(panel, nullptr);
    const auto& hand = panel->getHandCardsNode();
    // Reads the first slot and the draw slot. The first slot has no tile with the default hand,
    // yet it must take the new state as well.
    const auto states = [&] {
      return std::pair{hand->getCardNodeArr()[0]->getCardState(), hand->getDrawCardNode()->getCardState()};
    };
    toggle(panel->getShowSwitch());  // faces off, still standing
    EXPECT_FALSE(hand->isCardShowState());
    EXPECT_EQ(states(), (std::pair{c.stand, c.stand}));
    toggle(panel->getStandSwitch());  // lying face down
    EXPECT_FALSE(hand->isCardStandState());
    EXPECT_EQ(states(), (std::pair{c.fallHide, c.drawFallHide}));
    toggle(panel->getShowSwitch());  // lying face up
    EXPECT_EQ(states(), (std::pair{c.fallShow, c.fallShow}));
    toggle(panel->getStandSwitch());
    EXPECT_EQ(states(), (std::pair{c.stand, c.stand}));
    panel->close();
    frames(10);
  }
}

// The last tile typed goes to the draw slot when the count leaves 2 on division by 3; the others
// end at slot 12. Two tiles "7,3" put 7 in slot 12 and 3 in slot 13; four tiles leave 1, so they
// take slots 9 to 12. Sixteen also leave 1, and only the last thirteen fit. The typed order is
// kept.
TEST_F(HandPanels, TheHandTextFillsTheSlotsFromTheRightAndOnlyAThirdPlusTwoFillsTheDrawSlot) {
  struct Case {
    const char* text;
    std::vector<int> slots;  // the 14 slots
  };
  const Case cases[] = {
      {"1,2,3,4", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0}},
      {"7,3", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 3}},
      {"9,8,7,6,5,4,3,2,1,11,12,13,14,15", {9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 12, 13, 14, 15}},
      // 16 tiles: no draw slot, the earliest three not shown
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
      {"x,0,-2,50", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // One panel serves the whole table, so a case also shows that tiles of the previous one are
  // cleared: the last text must empty slots that were full before.
  auto panel = openHand<TestBottomHandCardsNode>();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    typeInto(panel->getCardsInput(), c.text);
    std::vector<int> slots;
    for (const auto& n : panel->getHandCardsNode()->getCardNodeArr()) slots.push_back(shown(*n));
    EXPECT_EQ(slots, c.slots);
  }
}

TEST_F(HandPanels, TheMeldTextShowsTheFirstFourMeldsAndSkipsUnknownCodes) {
  auto panel = openHand<TestLeftHandCardsNode>();
  ASSERT_NE(panel, nullptr);
  // The unknown code 5 uses up no place, so 3, the run 7,8,9, 28 and 32 fill the four places, and
  // the sixth entry, 34, is left out.
  typeInto(panel->getPairsInput(), "7,3;5,9;6,9;8,28;9,32;10,34");
  // The meld nodes are kept through the later text changes; only their data is replaced, so this
  // one reference serves the whole test.
  const auto& melds = panel->getPairListNode()->getPairNodeArr();
  std::vector<std::vector<int>> shownMelds;
  for (const auto& m : melds) shownMelds.push_back(m->getPairData() ? ids(*m->getPairData()) : std::vector<int>{});
  EXPECT_EQ(shownMelds, (std::vector<std::vector<int>>{{3}, {7, 8, 9}, {28}, {32}}));
  // Nonsense numbers reach the meld views without harm.
  typeInto(panel->getPairsInput(), "7,-5;8,99;6,-3");
  frames(2);
  // A number out of range does not drop the entry: the first meld is still shown. Which tile it
  // shows is left open here.
  EXPECT_TRUE(melds[0]->getPairData());
  typeInto(panel->getPairsInput(), "");
  for (const auto& m : melds) EXPECT_FALSE(m->getPairData());
}

// The effect is due about 1.5 seconds after opening: one second until the event and half a second
// more. The checks at 1.2 and 1.7 seconds lie on either side of that moment.
TEST_F(HandPanels, OneSecondAfterOpeningTheDrawnTileShowsTheWinEffectAndTheDrawButtonDropsItAgain) {
  auto panel = openHand<TestBottomHandCardsNode>();
  ASSERT_NE(panel, nullptr);
  const auto& drawn = panel->getHandCardsNode()->getDrawCardNode();
  screenProbe().wait(1.2);
  EXPECT_EQ(named(drawn, "SeatHuPaiAnim"), nullptr) << "half a second after the event";
  screenProbe().wait(0.5);
  EXPECT_NE(named(drawn, "SeatHuPaiAnim"), nullptr);
  screenProbe().wait(3);
  // The draw animation: the tile in the draw slot drops in again.
  const auto& picture = drawn->getRootNode();
  // The picture has to be at rest first, otherwise a height above 0 after the tap would prove
  // nothing about the button.
  ASSERT_EQ(picture->getPosition(), (eng::Vec2{0, 0}));
  ASSERT_NE(panel->getDrawButton(), nullptr);
  tapNode(*panel->getDrawButton());
  frames(2);
  EXPECT_GT(picture->getPositionY(), 0.0f) << "the tile is on its way";
  screenProbe().wait(1);
  EXPECT_EQ(picture->getPosition(), (eng::Vec2{0, 0}));

  // Without a drawn tile no effect is laid.
  auto left = openHand<TestLeftHandCardsNode>();
  ASSERT_NE(left, nullptr);
  // Three tiles leave no remainder on division by 3, so the draw slot is emptied. This has to
  // happen before the event one second after opening; the wait of 2 seconds then goes past the
  // time of the effect.
  typeInto(left->getCardsInput(), "1,2,3");
  screenProbe().wait(2);
  EXPECT_EQ(named(left->getHandCardsNode()->getDrawCardNode(), "SeatHuPaiAnim"), nullptr);
}

TEST_F(HandPanels, TurningTouchOffLowersTheRaisedTileOfTheOwnHand) {
  auto panel = openHand<TestBottomHandCardsNode>();
  ASSERT_NE(panel, nullptr);
  // The touch setting is read through the bottom hand's own type, hence the cast from the panel's
  // general hand.
  auto* hand = dynamic_cast<BottomHandCardsNode*>(panel->getHandCardsNode().get());
  ASSERT_NE(hand, nullptr);
  screenProbe().wait(1);
  // With the default hand, slot 10 holds tile 2; a slot below 9 would be empty.
  const auto& tile = hand->getCardNodeArr()[10];
  tapNode(*tile);
  screenProbe().wait(0.5);
  ASSERT_TRUE(tile->isBounce()) << "a tap raises the tile";
  // There is no wait before the checks: the tile must count as lowered as soon as the switch is
  // pressed.
  toggle(panel->getTouchSwitch());
  EXPECT_FALSE(hand->getEnableTouch());
  EXPECT_FALSE(tile->isBounce());
  // A second tap on the same tile, with the same wait as the one that raised it, shows that the
  // hand now ignores touch.
  tapNode(*tile);
  screenProbe().wait(0.5);
  EXPECT_FALSE(tile->isBounce()) << "an untouchable hand ignores taps";
  toggle(panel->getTouchSwitch());
  EXPECT_TRUE(hand->getEnableTouch());
}

TEST_F(HandPanels, TheHandLiesOnTheTableClothInFrontOfItsMelds) {
  auto panel = openHand<TestBottomHandCardsNode>();
  ASSERT_NE(panel, nullptr);
  screenProbe().wait(1);
  std::unique_ptr<dialogtest::Screenshot> shot = screenshot("bottom_hand");
  ASSERT_TRUE(shot->ok());
  // The cloth of the previews (a blue table) lies over the panel's backdrop.
  const auto cloth = [](eng::Color4B c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.b < 150 && c.r < 60; };
  // The area is 120 by 60, that is 7200 pixels, of which more than 6000 must have the cloth's
  // colour.
  EXPECT_GT(shot->count({40, 300, 120, 60}, cloth), 6000);
  // The standing tiles are light; the empty slots show the cloth.
  const auto& nodes = panel->getHandCardsNode()->getCardNodeArr();
  const auto light = [](eng::Color4B c) { return c.r + c.g + c.b > 400; };
  // The five default tiles stand in slots 9 to 13, the last being the draw slot.
  for (int i : {9, 10, 11, 12, 13}) {
    const eng::Rect box = worldBox(*nodes[static_cast<std::size_t>(i)]->getCardBg());
    EXPECT_GT(shot->count(box, light), box.size.width * box.size.height / 4) << i;
  }
  // An empty draw slot shows the cloth.
  typeInto(panel->getCardsInput(), "1,2,3,4");
  frames(2);
  shot = screenshot("bottom_hand_4");
  ASSERT_TRUE(shot->ok());
  // Uses the box of the slot itself, since no tile picture is shown there.
  const eng::Rect empty = worldBox(*nodes[13]);
  // Guards the next check: in a box without area, a count of no light pixels would hold whatever
  // was drawn.
  ASSERT_GT(empty.size.width, 20.0f);
  EXPECT_EQ(shot->count(empty, light), 0);
  EXPECT_GT(shot->count(empty, cloth), empty.size.width * empty.size.height / 2);
  // Over three concealed kongs (green backs) the thirteen hand tiles stand in front.
  typeInto(panel->getPairsInput(), "10,5;10,6;10,7");
  typeInto(panel->getCardsInput(), "1,2,3,4,5,6,7,8,9,1,2,3,4");
  frames(2);
  shot = screenshot("bottom_hand_front");
  ASSERT_TRUE(shot->ok());
  for (int i : {0, 1, 4, 5}) {
    const eng::Rect box = worldBox(*nodes[static_cast<std::size_t>(i)]->getCardBg());
    EXPECT_GT(shot->count(box, light), box.size.width * box.size.height / 2) << i;
  }
}

// ---- discard panels

TEST_F(SeatPreviewsTest, TheDiscardPanelsFillTheirViewsWithTheFixedDiscardsAndWonTiles) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<TestOutCardsPanel>()> open;
    std::vector<int> directions;
    int discards12, discards18, wins2, wins27, wins19;
  };
  const Case cases[] = {
      {"bottom", [this] { return openPanel<TestBottomOutCardsNode>(); }, {0}, 13, 0, 14, 0, 0},
      {"left", [this] { return openPanel<TestLeftOutCardsNode>(); }, {3}, 13, 0, 14, 0, 0},
      {"right", [this] { return openPanel<TestRightOutCardsNode>(); }, {1}, 13, 0, 14, 0, 0},
      {"all", [this] { return openPanel<TestTopOutCardsNode>(); }, {2, 1, 3, 0}, 7, 6, 1, 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = c.open();
    ASSERT_NE(panel, nullptr);
    std::vector<int> directions;
    for (const auto& view : panel->getOutCardsNodes()) directions.push_back(view->getDirection());
    EXPECT_EQ(directions, c.directions);
    // The single getter returns the last view; in the panel with four areas that is the bottom
    // one, direction 0.
    EXPECT_EQ(panel->getOutCardsNode(), panel->getOutCardsNodes().back());
    for (const auto& view : panel->getOutCardsNodes()) {
      std::map<int, int> plain, won;
      for (const auto& node : view->getCardNodeArr()) {
        if (!node->getCardData()) {
          // A slot without a tile must not keep a win mark, and it takes no part in the counts.
          EXPECT_FALSE(node->isShowHuMark());
          continue;
        }
        (node->isShowHuMark() ? won : plain)[shown(*node)]++;
      }
      // Looks the id up without adding it, so a missing tile counts as 0 and the maps stay as they
      // were filled.
      const auto count = [](const std::map<int, int>& m, int id) { return m.count(id) ? m.at(id) : 0; };
      // Counts different ids: 12 and 2 for a single area; 12, 18, 2, 27 and 19 for the four
      // together. With the counts below, this rules out a sixth tile.
      EXPECT_EQ(plain.size() + won.size(), c.directions.size() == 1 ? 2u : 5u) << "no other tiles";
      EXPECT_EQ(count(plain, 12), c.discards12);
      EXPECT_EQ(count(plain, 18), c.discards18);
      EXPECT_EQ(count(won, 2), c.wins2);
      EXPECT_EQ(count(won, 27), c.wins27);
      EXPECT_EQ(count(won, 19), c.wins19);
    }
    panel->close();
    frames(10);
  }
}

// Indexes in a slot start at 1, and 0 means none. On the left, slots 0 to 12 hold discards 1 to
// 13, slot 13 holds nothing, and slots 14 to 27 hold the won tiles.
TEST_F(SeatPreviewsTest, TheSideDiscardsLeaveTheFourteenthSlotEmptyAndTheBottomOneFollowsTheBreakpoint) {
  auto left = openPanel<TestLeftOutCardsNode>();
  ASSERT_NE(left, nullptr);
  const auto& leftSlots = left->getOutCardsNode()->getInfoList();
  ASSERT_EQ(leftSlots.size(), 28u);
  for (std::size_t i = 0; i < leftSlots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(leftSlots[i].outIndex, i < 13 ? static_cast<int>(i) + 1 : 0);
    EXPECT_EQ(leftSlots[i].winIndex != 0, i >= 14);
  }
  left->close();
  frames(10);
  auto bottom = openPanel<TestBottomOutCardsNode>();
  ASSERT_NE(bottom, nullptr);
  int discards = 0, wins = 0, empty = 0;
  for (const auto& slot : bottom->getOutCardsNode()->getInfoList()) {
    discards += slot.outIndex ? 1 : 0;
    wins += slot.winIndex ? 1 : 0;
    // Empty means neither a discard nor a won tile; 13 + 14 + 3 makes 30 slots for the bottom
    // area.
    empty += !slot.outIndex && !slot.winIndex ? 1 : 0;
  }
  EXPECT_EQ(discards, 13);
  EXPECT_EQ(wins, 14);
  EXPECT_EQ(empty, 3) << "three extra slots stay empty";
}

TEST_F(SeatPreviewsTest, TheFourDiscardAreasLieOnTheClothWhereTheyStandAtTheTable) {
  auto panel = openPanel<TestTopOutCardsNode>();
  ASSERT_NE(panel, nullptr);
  frames(2);
  auto shot = screenshot("all_discards");
  ASSERT_TRUE(shot->ok());
  const auto light = [](eng::Color4B c) { return c.r + c.g + c.b > 400; };
  for (const auto& view : panel->getOutCardsNodes()) {
    SCOPED_TRACE(view->getDirection());
    int drawn = 0;
    for (const auto& node : view->getCardNodeArr()) {
      if (!node->getCardData()) continue;
      const eng::Rect box = worldBox(*node->getCardBg());
      // A tile counts as drawn when more than a fifth of its box is light, so one partly covered
      // by a neighbour can still pass.
      drawn += shot->count(box, light) > box.size.width * box.size.height / 5 ? 1 : 0;
    }
    // Each area shows 13 + 14 = 27 tiles; asking for 20 leaves room for some that are mostly
    // covered.
    EXPECT_GE(drawn, 20) << "the shown tiles are drawn";
  }
  const auto cloth = [](eng::Color4B c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.b < 150 && c.r < 60; };
  const eng::Size screen = screenSize();
  // The middle of the table must stay free: of 40 by 40, that is 1600 pixels, more than 1200 have
  // to be cloth.
  EXPECT_GT(shot->count({screen.width / 2 - 20, screen.height / 2 - 20, 40, 40}, cloth), 1200);
}

// ---- the meld chooser

TEST_F(SeatPreviewsTest, TheChooserShowsEveryMeldHighestFirstAndHidesOnAChoiceUntilTheTextChanges) {
  auto panel = openPanel<TestPairGroupNode>("吃碰杠选择");
  ASSERT_NE(panel, nullptr);
  const auto& chooser = panel->getPairGroupNode();
  const eng::Size screen = screenSize();
  EXPECT_EQ(chooser->getPosition(), (eng::Vec2{screen.width / 2 + 440, 300.0f * 1136.0f / 1138.0f}));
  frames(3);
  EXPECT_TRUE(chooser->isShown());
  // Gives the tile ids in the order of the choices, with -1 for a choice that carries no meld, so
  // such a choice shows up in the comparison instead of being passed over.
  const auto order = [&] {
    std::vector<int> tiles;
    for (const auto& choice : chooser->getChoiceNodes()) {
      const auto pair = SeatPairGroupNode::pairOf(*choice);
      tiles.push_back(pair ? pair->getCardId() : -1);
    }
    return tiles;
  };
  EXPECT_EQ(order(), (std::vector<int>{5, 4, 2}));
  typeInto(panel->getPairsInput(), "7,3;6,9;8,28;9,32;10,34;7,11");
  frames(3);
  // Six melds are offered, so the limit of four in the hand panels does not apply here. The order
  // goes by tile and not by code: the chow typed as "6,9" becomes 7,8,9, counts by its middle tile
  // 8 and stands before the pung of 3.
  EXPECT_EQ(order(), (std::vector<int>{34, 32, 28, 11, 8, 3}));
  ASSERT_NE(std::dynamic_pointer_cast<RZButton>(chooser->getBackButton()), nullptr);
  // Pressing back counts as a choice too: the chooser hides and stays away until new text is
  // typed.
  tapNode(*std::dynamic_pointer_cast<RZButton>(chooser->getBackButton()));
  frames(2);
  EXPECT_FALSE(chooser->isShown());
  typeInto(panel->getPairsInput(), "7,6;7,-4");
  frames(3);
  EXPECT_TRUE(chooser->isShown());
  // Only the number of choices is checked, since the entry with -4 still gives a meld but its tile
  // is not fixed here.
  EXPECT_EQ(order().size(), 2u);
}

}  // namespace
}  // namespace mj::debugtest::seat_previews_test
