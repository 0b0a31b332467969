// The table's animation and widget previews against the game's own views: the chicken catch
// plays the table's layout once per opening and lays each seat's chicken tiles where the table's
// reveal lays them, with the face frames of the tile drawn; the ranked-match case is built once
// and the real badge shows its rank view; the fan examples walk the GuoBiao fan table with a
// cursor that outlives the panel.

#include <gtest/gtest.h>

#include <map>

#include "../TestPanelsTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/utils/RZTime.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/table/TestTableAnimPreviews.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj::debugtest::table_anim_previews_test {
namespace {

using TableAnimPreviewsTest = DebugPanelTest;

// Looks at direct children and keeps their order. The seat test depends on that order to match
// tiles, glows and seats by index; use eng::findNodeByName for a node held deeper down.
std::vector<std::shared_ptr<eng::Node>> childrenNamed(const eng::Node& parent, const std::string& name) {
  std::vector<std::shared_ptr<eng::Node>> out;
  for (const auto& child : parent.getChildren())
    if (child->getName() == name) out.push_back(child);
  return out;
}

// Three kinds of answer: the frame's name for a normal sprite, "missing:" and the wanted name for
// a placeholder, and an empty string for a node that is no sprite or has no frame. A missing
// picture therefore fails a comparison with its name visible in the message.
std::string frameOf(const eng::Node& node) {
  const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
  if (!sprite || sprite->isPlaceholder()) return sprite ? "missing:" + sprite->getMissingName() : std::string();
  return sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string();
}

// ---- the chicken catch

TEST_F(TableAnimPreviewsTest, PlayingHidesTheButtonShowsTheTablesAnimationAndLaysTheTilesTwoAndAHalfSecondsLater) {
  auto panel = openFromMenu<TestGYZJAnimsLayer>("捉鸡动画");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTitle(), "捉鸡动画");
  ASSERT_NE(panel->getPlayButton(), nullptr);
  EXPECT_TRUE(hasText(panel->getPlayButton(), "播放动画"));
  const eng::Rect box = worldBox(*panel->getPlayButton());
  EXPECT_NEAR(box.getMidX(), screenSize().width / 2, 1);
  // The button's centre lies 150 points below the centre of the screen.
  EXPECT_NEAR(box.getMidY(), screenSize().height / 2 - 150, 1);
  EXPECT_EQ(panel->getAnimNode(), nullptr);

  ASSERT_NE(panel->getPlayButton(), nullptr);
  tapNode(*panel->getPlayButton());
  // No frame has run since the tap, so the handler itself must hide the button and create the
  // animation, not a later update.
  EXPECT_FALSE(panel->getPlayButton()->isVisible());
  ASSERT_NE(panel->getAnimNode(), nullptr);
  EXPECT_EQ(panel->getAnimNode()->getParent(), panel.get());
  // The holder comes from the animation's layout and is found by its name there; renaming it in
  // the layout breaks the place where the flipped tile is hung.
  auto holder = eng::findNodeByName(*panel->getAnimNode(), "Sprite_2");
  ASSERT_NE(holder, nullptr);
  auto face = eng::findNodeByName(*holder, "flipped_face");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(frameOf(*face), "majiang_2_25.png");
  EXPECT_FLOAT_EQ(face->getScale(), 1.2f);
  EXPECT_NEAR(face->getPositionX(), holder->getContentSize().width / 2, 0.01);
  // The two waits bracket the delay of 2.5 s: nothing yet at about 2.3 s, the tiles there at about
  // 2.7 s. Lengthening either wait can move a check to the wrong side.
  screenProbe().wait(2.3);
  EXPECT_EQ(panel->getTilesNode(), nullptr) << "not yet";
  screenProbe().wait(0.4);
  ASSERT_NE(panel->getTilesNode(), nullptr);
  const int t = panel->getShownTile();
  EXPECT_GE(t, 1);
  EXPECT_LE(t, 27);
  EXPECT_EQ(childrenNamed(*panel->getTilesNode(), "chicken_tile").size(), 10u);
  // A second tap does nothing more (the button is hidden and the animation stays the one).
  const auto anim = panel->getAnimNode();
  // The hidden button is bypassed by calling the handler directly, so this shows that the handler
  // itself refuses a second play and does not rely on the button being out of reach.
  panel->playOnClicked();
  EXPECT_EQ(panel->getAnimNode(), anim);

  // Reopened: another play.
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  // Lets the closing finish before the menu is used again. The reopened panel starts with a
  // visible button and no animation, so one play is the limit per opening and not for the run.
  frames(10);
  auto again = openFromMenu<TestGYZJAnimsLayer>("捉鸡动画");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->getPlayButton()->isVisible());
  EXPECT_EQ(again->getAnimNode(), nullptr);
}

TEST_F(TableAnimPreviewsTest, EachSeatsChickenTilesStandWhereTheTablesRevealPutsThemWithTheTilesFaces) {
  auto panel = openFromMenu<TestGYZJAnimsLayer>("捉鸡动画");
  ASSERT_NE(panel, nullptr);
  const eng::Size s = screenSize();
  struct Seat {
    int direction;
    int count;
    // Place of the seat's first tile; tile k stands at first + k * step. The right seat's third
    // tile, k = 2, is 16 points to the right of its first one and 88 below it.
    eng::Vec2 first;
    eng::Vec2 step;
    // Used as the format of snprintf, so each entry must hold exactly one integer placeholder.
    // With t = 9 "majiang_5_%02d.png" becomes "majiang_5_09.png".
    const char* face;  // the face frame with the tile as two digits
    const char* glow;
    // The two flips are separate: the right seat mirrors the face and not the glow, the left seat
    // the glow and not the face, and the others neither.
    bool glowFlipped;
    bool faceFlipped;
  };
  // The order must be the one in which the panel adds its tiles, as the check walks them with one
  // running index: right takes 0 to 3, left 4, bottom 5 and 6, top 7 to 9.
  const Seat seats[] = {
      {kRightIndex,
       4,
       {s.width - 264, s.height / 2 + 90},
       {8, -44},
       "majiang_5_%02d.png",
       "anim_ji_zhuoji_card_glow_2.png",
       false,
       true},
      {kLeftIndex,
       1,
       {264, s.height / 2 + 30},
       {-8, -44},
       "majiang_4_%02d.png",
       "anim_ji_zhuoji_card_glow_2.png",
       true,
       false},
      {kBottomIndex, 2, {535, 92}, {62, 0}, "majiang_1_%02d.png", "anim_ji_zhuoji_card_glow_1.png", false, false},
      {kTopIndex,
       3,
       {504, s.height - 78},
       {62, 0},
       "majiang_1_%02d.png",
       "anim_ji_zhuoji_card_glow_1.png",
       false,
       false},
  };
  // Both ends of the range 1 to 27 that a play may draw, and two values between them; 1 and 9 also
  // need the leading zero in the frame name.
  for (int t : {1, 9, 19, 27}) {
    SCOPED_TRACE(t);
    // Lays the tiles directly, without the animation and its delay, and with a chosen tile instead
    // of a random one.
    panel->showMj(t);
    frames(1);
    ASSERT_NE(panel->getTilesNode(), nullptr);
    const auto tiles = childrenNamed(*panel->getTilesNode(), "chicken_tile");
    const auto glows = childrenNamed(*panel->getTilesNode(), "chicken_glow");
    // The same panel is used for all four values, so leftovers from the previous call would give
    // 20 here.
    ASSERT_EQ(tiles.size(), 10u) << "one row replaces the last";
    ASSERT_EQ(glows.size(), 10u);
    std::size_t at = 0;
    for (const Seat& seat : seats) {
      SCOPED_TRACE(seat.direction);
      char face[32];
      std::snprintf(face, sizeof face, seat.face, t);
      // The index at is advanced together with k but not reset between seats, which carries it
      // through all ten tiles.
      for (int k = 0; k < seat.count; ++k, ++at) {
        const auto& tile = tiles[at];
        EXPECT_NEAR(tile->getPositionX(), seat.first.x + k * seat.step.x, 0.01);
        EXPECT_NEAR(tile->getPositionY(), seat.first.y + k * seat.step.y, 0.01);
        EXPECT_EQ(glows[at]->getPosition(), tile->getPosition()) << "the glow under its tile";
        // Equal positions make the two overlap, so the drawing order decides: the lower z keeps
        // the glow from covering its tile.
        EXPECT_LT(glows[at]->getLocalZOrder(), tile->getLocalZOrder());
        EXPECT_EQ(frameOf(*glows[at]), seat.glow);
        EXPECT_EQ(static_cast<eng::Sprite&>(*glows[at]).isFlippedX(), seat.glowFlipped);
        EXPECT_EQ(tile->getContentSize(), glows[at]->getContentSize());
        auto shownFace = eng::findNodeByName(*tile, "chicken_face");
        ASSERT_NE(shownFace, nullptr);
        EXPECT_EQ(frameOf(*shownFace), face);
        EXPECT_EQ(static_cast<eng::Sprite&>(*shownFace).isFlippedX(), seat.faceFlipped);
      }
    }
  }
  // t = 9 is written with two digits, the frame exists in the tile sheet and is drawn.
  panel->showMj(9);
  frames(2);
  auto shot = screenshot("chicken_tiles");
  ASSERT_TRUE(shot->ok());
  const auto tiles = childrenNamed(*panel->getTilesNode(), "chicken_tile");
  for (const auto& tile : tiles) {
    const eng::Rect b = worldBox(*tile);
    // A frame name alone does not show that anything was drawn, so at least a fifth of each tile's
    // box must have the light colour of a face.
    EXPECT_GT(shot->count(b, [](eng::Color4B p) { return p.r > 200 && p.g > 200 && p.b > 170; }),
              static_cast<int>(b.size.width * b.size.height * 0.2))
        << "the tile's light face";
  }
}

// ---- the ranked-match badge

TEST_F(TableAnimPreviewsTest, TheRankedMatchCaseIsBuiltOnceAndTheRealBadgeShowsTheChampionView) {
  const std::int64_t before = RZTime::GetCurrentTime();
  const auto& cases = TestGameRankmatchInfoLayer::cases();
  ASSERT_EQ(cases.size(), 1u);
  const auto& c = cases.front();
  EXPECT_EQ(c.name, "报名当前玩法，已开始，冠军");
  EXPECT_EQ(c.data.matchName.value_or(""), "赢话费");
  EXPECT_EQ(c.data.rank, 1);
  EXPECT_EQ(c.data.value, 200);
  EXPECT_EQ(c.data.previousRank, 1);
  EXPECT_EQ(c.data.previousValue, 200);
  EXPECT_EQ(c.data.valueFormat.value_or(""), "胜%s局");
  ASSERT_EQ(c.data.signupHallIds.size(), 1u);
  EXPECT_EQ(c.data.signupHallIds[0].asInt(0), 10);
  // Both timestamps are optional and are dereferenced right below, so a missing one has to stop
  // the test.
  ASSERT_TRUE(c.data.startTimestamp && c.data.endTimestamp);
  EXPECT_EQ(*c.data.endTimestamp - *c.data.startTimestamp, 110);
  EXPECT_LE(*c.data.startTimestamp, before - 10) << "built at the first use";
  EXPECT_TRUE(c.data.topAwardUrl.empty());
  EXPECT_FALSE(c.data.tableBehindTop.has_value());

  // Later times do not move it; the badge still shows the rank view after the end has passed.
  const std::int64_t start = *c.data.startTimestamp;
  // The clock is set 500 s past the start, which is 390 s past the end, as the case lasts 110 s. A
  // case rebuilt at each use would now carry a later start, and the comparison after it would
  // fail.
  RZTime::setDeviceClock([start] { return start + 500; });
  // The clock is global to the process. A destructor restores it even when an ASSERT leaves the
  // test early, so that later tests do not run with the shifted time.
  struct RestoreClock {
    ~RestoreClock() { RZTime::setDeviceClock(nullptr); }
  } restore;
  EXPECT_EQ(*TestGameRankmatchInfoLayer::cases().front().data.startTimestamp, start);
  auto panel = openFromMenu<TestGameRankmatchInfoLayer>("排位赛信息");
  ASSERT_NE(panel, nullptr);
  frames(5);
  auto grid = panel->getGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getColumn(), 1);
  EXPECT_EQ(grid->getCellSize(), (eng::Size{screenSize().width, 78.0f}));
  EXPECT_EQ(grid->getViewSize(), (eng::Size{screenSize().width, screenSize().height - TestLayerBase::kTitleBand}));
  // Cells are counted from 1, so this is the cell of the single case.
  auto cell = grid->getCell(1);
  ASSERT_NE(cell, nullptr);
  auto badge = named<GameRankmatchInfoNode>(cell, "rankmatchBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->getHallId().value_or(0), 10);
  // By the clock the match is over, yet the rank view is still expected: the preview shows its
  // case whatever the time.
  EXPECT_EQ(badge->getView(), GameRankmatchInfoNode::View::Rank);
  EXPECT_EQ(worldBox(*badge).getMinX(), 0.0f);
  // The lower edge of the first cell, since y grows upwards: the title band and one cell of 78 are
  // taken off the screen's height. The caption's centre is then half a cell, 39, above it.
  const float cellBottom = screenSize().height - TestLayerBase::kTitleBand - 78.0f;
  EXPECT_NEAR(worldBox(*badge).getMinY(), cellBottom, 0.5) << "the first cell, under the title line";
  auto caption = named<eng::Label>(cell, "rankmatchCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), c.name);
  EXPECT_NEAR(worldBox(*caption).getMinX(), 170.0f, 0.5);
  EXPECT_NEAR(worldBox(*caption).getMidY(), cellBottom + 39.0f, 0.5);
}

// ---- the fan examples

TEST_F(TableAnimPreviewsTest, TheFanCursorWalksTheFanTableAcrossOpeningsAndWrapsAfterTheLast) {
  const auto& rows = MjPointConfig::rows();
  ASSERT_GE(rows.size(), 3u);
  // The cursor is static and keeps its value from one panel to the next, also across tests in this
  // process. Without setting it the first tap would show whichever fan comes next.
  TestPointHelperLayer::setCursorForTests(0);
  auto panel = openFromMenu<TestPointHelperLayer>("番型动画");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getShowButton(), nullptr);
  EXPECT_TRUE(hasText(panel->getShowButton(), "点击查看例子"));
  const eng::Rect button = worldBox(*panel->getShowButton());
  EXPECT_NEAR(button.getMidX(), screenSize().width / 2 - 100, 1);
  EXPECT_NEAR(button.getMidY(), screenSize().height / 2 + 120, 1);
  EXPECT_EQ(panel->getCaptionLabel(), nullptr) << "nothing before the first tap";

  struct Step {
    const char* what;
    // Zero or more overwrites the cursor. The value n stands for a table walked to its end, so the
    // next tap must start over with row 1.
    int cursorBefore;  // set before the tap; -1 keeps the running cursor
    bool reopen;
    int row;  // the row shown (from 1)
  };
  const int n = static_cast<int>(rows.size());
  // The steps build on one another through the running cursor: 0 becomes 1, 2, and 3 after the
  // reopening, and then n is set and becomes 1. Reordering them changes the rows to expect.
  const std::vector<Step> steps = {
      {"the first tap shows the first fan", -1, false, 1},
      {"the next tap the second", -1, false, 2},
      {"after a reopening the third", -1, true, 3},
      {"after the last fan the first again", n, false, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.reopen) {
      ASSERT_NE(panel->getCloseButton(), nullptr);
      tapNode(*panel->getCloseButton());
      frames(10);
      // The old pointer must be replaced, because the steps that follow tap the button of the
      // panel now open.
      panel = openFromMenu<TestPointHelperLayer>("番型动画");
      ASSERT_NE(panel, nullptr);
    }
    if (step.cursorBefore >= 0) TestPointHelperLayer::setCursorForTests(step.cursorBefore);
    ASSERT_NE(panel->getShowButton(), nullptr);
    tapNode(*panel->getShowButton());
    // After a tap the cursor equals the number of the row shown, counted from 1; the row itself is
    // thus at index cursor - 1.
    EXPECT_EQ(TestPointHelperLayer::getCursor(), step.row);
    const MjPointConfigRow& row = rows[static_cast<std::size_t>(step.row - 1)];
    ASSERT_NE(panel->getCaptionLabel(), nullptr);
    EXPECT_EQ(panel->getCaptionLabel()->getString(), "胡\n" + row.name);
    EXPECT_EQ(panel->getDescriptionLabel()->getString(), row.help);
    std::vector<int> shown;
    // Nodes that carry no card data are passed over, so the list holds the ids of real tiles in
    // the order of the hand.
    for (const auto& node : panel->getHandView()->getCardNodes())
      if (node->getCardData()) shown.push_back(node->getCardData()->getId());
    // A fan without an example must show an empty hand, which also proves that the tiles of the
    // fan shown before it were removed.
    EXPECT_EQ(shown, row.hasDemo ? row.demo.hand : std::vector<int>{});
    EXPECT_EQ(panel->getHandView()->getPairNodes().size(), row.hasDemo ? row.demo.pair.size() : 0u);
  }
}

TEST_F(TableAnimPreviewsTest, ARowWithoutHelpOrExampleShowsNoTextAndNoTilesInTheSameBubble) {
  auto panel = openFromMenu<TestPointHelperLayer>("番型动画");
  ASSERT_NE(panel, nullptr);
  // Filled by hand instead of from the fan table, so the sizes and counts below do not depend on
  // the table's contents. It also gives the next call something to clear: two tiles, one set and a
  // help text.
  panel->showHuCardCondition("胡\n一", {*CardData::create(1), *CardData::create(2)},
                             {PairData(MjPairType::kPeng, std::vector<int>{5, 5, 5})}, "帮助");
  const auto bubble = panel->getBubble();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getContentSize(), (eng::Size{640.0f, 118.0f}));
  const eng::Rect b = worldBox(*bubble);
  EXPECT_NEAR(b.getMinX(), 250.0f, 0.5);
  EXPECT_NEAR(b.getMidY(), screenSize().height / 2 - 100, 0.5);
  // The hand is shrunk to 610 / 1138, about 0.536 of its size, which keeps it narrower than the
  // bubble's 640 if it is 1138 wide unscaled.
  EXPECT_NEAR(panel->getHandView()->getScale(), 610.0f / 1138.0f, 1e-5);
  EXPECT_EQ(panel->getHandView()->getCardNodes().size(), 2u);
  EXPECT_EQ(panel->getHandView()->getPairNodes().size(), 1u);
  EXPECT_EQ(panel->getCaptionLabel()->getTextColor(), (eng::Color4B{90, 220, 213, 255}));
  const auto caption = panel->getCaptionLabel();

  // Empty input has to clear what the first call left. The bubble and the labels are reused, so a
  // call that skipped empty lists or texts would leave the old ones standing.
  panel->showHuCardCondition("胡\n二", {}, {}, "");
  EXPECT_EQ(panel->getBubble(), bubble) << "made once";
  EXPECT_EQ(panel->getCaptionLabel(), caption);
  EXPECT_EQ(caption->getString(), "胡\n二");
  EXPECT_EQ(panel->getDescriptionLabel()->getString(), "");
  EXPECT_TRUE(panel->getHandView()->getCardNodes().empty());
  EXPECT_TRUE(panel->getHandView()->getPairNodes().empty());

  // A fan row of the table without an example, if there is one, gives no tiles.
  const auto& rows = MjPointConfig::rows();
  // If all fans have an example the loop ends without a check, and the test still passes.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].hasDemo) continue;
    TestPointHelperLayer::setCursorForTests(static_cast<int>(i));
    ASSERT_NE(panel->getShowButton(), nullptr);
    tapNode(*panel->getShowButton());
    // The cursor i shows rows[i] and moves on by one: a fan at index 4 leaves the cursor at 5. For
    // the last row that gives the table's size, the value from which the next tap wraps.
    EXPECT_EQ(TestPointHelperLayer::getCursor(), static_cast<int>(i + 1));
    EXPECT_TRUE(panel->getHandView()->getCardNodes().empty());
    break;
  }
}

}  // namespace
}  // namespace mj::debugtest::table_anim_previews_test
