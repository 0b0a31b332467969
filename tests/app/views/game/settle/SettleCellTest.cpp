// The settlement cards and what hangs off them: the seat relation and the result artwork of a
// row, the avatar's nickname bar, the online and offline gold counts with their digits, the
// cleared flag, the online experience, bonus and props strip with its buff gold, and the
// layout of the detail panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"
#include "app/views/game/seat/settlenew/ModeSettleCells.h"
#include "app/views/game/seat/settlenew/SettleCellGroup.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using settletest::frameOf;

// Builds settlement cards from rows and reads back the text, frames, positions and pixels their
// nodes end up with. The usual path is to set up a hand in seat_, change its rows, build the view
// with card(), start the count with playGoldAnim() and run the headless clock until the values
// settle. Row changes must come before card(), because the flag, the badge and the experience
// labels are already decided when the card is built. The nickname bar and the detail panel are
// created directly, without a card around them.
class SettleCellTest : public settletest::SettleViewFixture {
 protected:
  // The name picks the class that newSettleCellView makes, and Cell is the class the test expects.
  // On a mismatch the cast gives null: the check fails, nothing joins the scene and null is
  // returned. The index counts from 1, and 1 is the player's own card.
  template <class Cell = SettleCell>
  std::shared_ptr<Cell> card(const SeatLocalSettlePlayerData::Ptr& row, int index, const std::string& name) {
    auto cell = std::dynamic_pointer_cast<Cell>(newSettleCellView(name, row, index));
    EXPECT_TRUE(cell) << name;
    if (cell) scene().addChild(cell, 10);
    frames(1);
    return cell;
  }
  // The online rows of daZhongSelfDrawn with the server's figures.
  std::vector<SeatLocalSettlePlayerData::Ptr> onlineRows(const std::string& settles) {
    // seat_ has to hold the online hand first, since the server's figures are merged into it. In
    // the rows returned, uid 1000001 is at position 0, the loser, and 1000002 at position 1, the
    // winner.
    seat_ = daZhongSelfDrawn(kGameOnlineMode);
    return withServerFigures(*seat_, settles)->getSettlePlayerDataArr();
  }
};

TEST_F(SettleCellTest, ACardNamesTheSeatAndShowsTheResultOfItsRow) {
  seat_ = daZhongSelfDrawn();
  auto rows = seat_->getLocalSettleData()->getSettlePlayerDataArr();
  ASSERT_EQ(rows.size(), 4u);
  rows[3]->setWinStatus(7);  // neither a win nor a loss: the draw's artwork
  struct Expect {
    const char* relation;
    eng::Color3B colour;
    const char* word;
    const char* bg;
  } expected[] = {
      {"本家", {0xFF, 0xE4, 0x00}, "table_settle_cell_status_lose_word.png", "table_settle_cell_status_lose_bg.png"},
      {"下家", {0xdf, 0xdf, 0xdf}, "table_settle_cell_status_win_word.png", "table_settle_cell_status_win_bg.png"},
      {"对家", {0xdf, 0xdf, 0xdf}, "table_settle_cell_status_lose_word.png", "table_settle_cell_status_lose_bg.png"},
      {"上家", {0xdf, 0xdf, 0xdf}, "table_settle_cell_status_tie_word.png", "table_settle_cell_status_tie_bg.png"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Rows count from 0 and cards from 1, so row 0 becomes card 1, the player's own, with the
    // yellow relation text and the pulsing frame.
    auto cell = card(rows[i], static_cast<int>(i) + 1, kSettleCellView);
    ASSERT_TRUE(cell->getSettleCellPanel());
    EXPECT_EQ(cell->getContentSize(), cell->getSettleCellPanel()->getContentSize());
    EXPECT_EQ(cell->getDirectionText()->getString(), expected[i].relation);
    // The label's colour carries an alpha channel and the expected one does not, so red, green and
    // blue are compared one by one.
    const eng::Color4B c = cell->getDirectionText()->getTextColor();
    EXPECT_TRUE(c.r == expected[i].colour.r && c.g == expected[i].colour.g && c.b == expected[i].colour.b);
    EXPECT_EQ(frameOf(cell->getSettleResultIcon().get()), expected[i].word);
    EXPECT_EQ(frameOf(cell->getSettleResultBg().get()), expected[i].bg);
    // Only the player's own card, the first, pulses its frame.
    EXPECT_EQ(cell->getHighlightFrame() != nullptr, i == 0);
    // The name is optional: a row with a player gives "p" and the uid, while no value would mean
    // no name and a hidden bar.
    EXPECT_EQ(cell->getHeadNode()->getNickName(), std::optional<std::string>("p" + std::to_string(rows[i]->getUid())));
    EXPECT_FALSE(cell->getAddDetialBtn()->isVisible());
    EXPECT_TRUE(cell->getGameTypePanel());
  }
}

TEST_F(SettleCellTest, TheNicknameBarHidesWithoutANameAndCutsANameTooWideForItAtItsEnd) {
  auto head = HeadButtonNode::create<SettleCellHeadNode>();
  scene().addChild(head);
  EXPECT_FALSE(head->getNickBar()->isVisible());
  // Setting a name is what brings the bar up; clearing it with nullopt at the end has to hide it
  // again, even after a long name was shown.
  head->setNickName("张三");
  EXPECT_TRUE(head->getNickBar()->isVisible());
  EXPECT_EQ(head->getNickLabel()->getString(), "张三");
  EXPECT_FLOAT_EQ(head->getNickLabel()->getPositionX(), 67.0f) << "a short name stands centred";
  head->setNickName("一个非常非常长的昵称不会停下");
  const std::string shown = head->getNickLabel()->getString();
  // Finding the text at position 0 is a starts-with test: the first four characters must survive
  // the cut.
  EXPECT_EQ(shown.rfind("一个非常", 0), 0u) << shown;
  // Guards the next line: with fewer than three bytes, size() - 3 would wrap round and substr
  // would throw. Counting bytes is right here although the name is UTF-8, because the three dots
  // are one byte each.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
  // The width is measured with the dots included, so the cut has to leave room for them.
  EXPECT_LE(head->getNickLabel()->getContentSize().width, SettleCellHeadNode::kStillWidth) << shown;
  EXPECT_FLOAT_EQ(head->getNickLabel()->getPositionX(), 67.0f);
  // Long enough for a scrolling label to have moved away from the centre.
  screenProbe().wait(1.5);
  EXPECT_FLOAT_EQ(head->getNickLabel()->getPositionX(), 67.0f) << "the cut name stands still";
  head->setNickName(std::nullopt);
  EXPECT_FALSE(head->getNickBar()->isVisible());
}

TEST_F(SettleCellTest, GoldCountsEndAtTheChangeInTheDigitsOfItsSign) {
  struct Case {
    std::int64_t delta;
    // The digit font follows the sign of the change: blue below zero, yellow above it, and yellow
    // for zero too.
    const char* digits;
  } cases[] = {{0, kYellowDigits}, {-300, kBlueDigits}, {7200, kYellowDigits}, {-1234567, kBlueDigits}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    auto row = std::make_shared<SeatLocalSettlePlayerData>();
    row->setUid(-1001);
    row->setDeltaGold(c.delta);
    // Keeps the status in step with the sign, so the row is one a real hand could give: -300 is a
    // loss, 7200 a win and 0 a draw.
    row->setWinStatus(c.delta > 0 ? kWinStatus : c.delta < 0 ? kLoseStatus : kTieStatus);
    auto cell = card<SingleSettleCell>(row, 2, kSingleSettleCellView);
    // The amount stays empty until playGoldAnim() starts the count.
    EXPECT_EQ(cell->getDeltaGoldLabel()->getString(), "");
    cell->playGoldAnim();
    // Two frames, enough for the first step of the count but far from its end. Zero has nothing to
    // count and is already finished here.
    screenProbe().wait(1.0 / 30.0);
    const std::string first = cell->getDeltaGoldLabel()->getString();
    if (c.delta == 0) {
      // Zero ends at the first step, with a plus sign in yellow.
      EXPECT_EQ(first,
                "<img src='icon_item_middle_b_901.png' scale='0.92'/>" + settleWithNumer(0, kYellowDigits, true, 1.0));
      EXPECT_FALSE(cell->getIsCounting());
    } else {
      EXPECT_TRUE(cell->getIsCounting());
      // The value shown halfway is not fixed, so only its digit font is checked: a loss counts in
      // blue from its first step.
      EXPECT_NE(first.find(c.digits), std::string::npos);
    }
    // Brings the total to about 0.83 s, past the half second the count takes. The label must then
    // hold the exact change, with no rounding left from the steps.
    screenProbe().wait(0.8);
    EXPECT_FALSE(cell->getIsCounting());
    EXPECT_EQ(cell->getDeltaGoldLabel()->getString(),
              "<img src='icon_item_middle_b_901.png' scale='0.92'/>" + settleWithNumer(c.delta, c.digits, true, 1.0));
    cell->removeFromParent();
  }
}

TEST_F(SettleCellTest, TheCardIsFoundByItsPathOrByItsClassName) {
  seat_ = daZhongSelfDrawn();
  auto row = seat_->getLocalSettleData()->getSettlePlayerDataArr()[0];
  // A name has to match a known path or class name as a whole. "leSettleCell" is merely the tail
  // of SingleSettleCell and "game.other.SingleSettleCell.x" just contains it, so both fall back to
  // the plain SettleCell instead of giving null.
  struct Case {
    std::string name;
    std::string made;
  } cases[] = {{kSingleSettleCellView, "SingleSettleCell"},
               {"SingleSettleCell", "SingleSettleCell"},
               {kOnlineSettleCellView, "OnlineSettleCell"},
               {"OnlineSettleCell", "OnlineSettleCell"},
               {"SettleCell", "SettleCell"},
               {"leSettleCell", "SettleCell"},
               {"game.other.SingleSettleCell.x", "SettleCell"}};
  for (const Case& c : cases) {
    auto cell = newSettleCellView(c.name, row, 1);
    ASSERT_TRUE(cell) << c.name;
    EXPECT_STREQ(cell->getDescription(), c.made.c_str()) << c.name;
  }
}

TEST_F(SettleCellTest, OfflineCardsFlagEveryClearedPlayerAndShowNoOnlineLines) {
  seat_ = daZhongSelfDrawn();
  auto rows = seat_->getLocalSettleData()->getSettlePlayerDataArr();
  // Set before the card is built: the flag's images exist from the start, at opacity 0, and
  // playGoldAnim() brings them in.
  rows[0]->setBeClear(true);
  auto cleared = card<SingleSettleCell>(rows[0], 1, kSingleSettleCellView);
  ASSERT_TRUE(cleared->getClearFlagImg() && cleared->getClearFlagBgImg());
  EXPECT_EQ(frameOf(cleared->getClearFlagImg().get()), "table_settle_cell_poc.png");
  EXPECT_EQ(cleared->getClearFlagImg()->getOpacity(), 0);
  // Taken before the animation, since the landing point is checked as a distance from where the
  // flag starts.
  const eng::Vec2 before = cleared->getClearFlagImg()->getPosition();
  cleared->playGoldAnim();
  screenProbe().wait(1.0);
  // It lands 140 left and 22 lower, fully shown.
  EXPECT_EQ(cleared->getClearFlagImg()->getOpacity(), 255);
  EXPECT_FLOAT_EQ(cleared->getClearFlagImg()->getPositionX(), before.x - 140.0f);
  EXPECT_FLOAT_EQ(cleared->getClearFlagImg()->getPositionY(), before.y - 22.0f);
  EXPECT_EQ(cleared->getGoldFontName(), "jind");
  auto other = card<SingleSettleCell>(rows[1], 2, kSingleSettleCellView);
  EXPECT_FALSE(other->getClearFlagImg());
  // The panel that holds the bonus and experience lines on an online card exists offline too, but
  // carries no text.
  EXPECT_TRUE(settletest::labelTexts(*other->getOtherAddPanel()).empty());
}

TEST_F(SettleCellTest, OnlineCardsShowBonusAndExperienceOrTheMaximumLevel) {
  // The loser also gets a bonus, 50, so the missing label on his card further down comes from the
  // loss and not from an empty figure.
  auto rows = onlineRows(R"([{"uid":1000001,"gold":2600,"deltaGold":-2400,"equipAddGold":50},)"
                         R"({"uid":1000002,"gold":12200,"deltaGold":7200,"equipAddGold":300}])");
  rows[1]->setDeltaExp(25);
  rows[1]->setAddExp(5);
  // Level 3 of 48 is below the top, so the experience line is shown in place of the badge.
  rows[1]->setLevel(3);
  rows[1]->setMaxLevel(48);
  auto winner = card<OnlineSettleCell>(rows[1], 2, kOnlineSettleCellView);
  ASSERT_TRUE(winner->getAddGoldLabel());
  EXPECT_EQ(winner->getAddGoldLabel()->getString(), "金币加成+300");
  EXPECT_TRUE(winner->getAddDetialBtn()->isVisible());
  ASSERT_TRUE(winner->getDeltaExpLabel() && winner->getAddExpLabel());
  EXPECT_EQ(winner->getDeltaExpLabel()->getString(), "<img src='icon_item_small_b_1001.png' scale='0.75'/>+25");
  EXPECT_EQ(winner->getAddExpLabel()->getString(), "装备加成+5");
  // Side by side: the experience at the left edge, the bonus at 126.
  EXPECT_FLOAT_EQ(winner->getDeltaExpLabel()->getPositionX(), 18.0f);
  EXPECT_FLOAT_EQ(winner->getAddExpLabel()->getPositionX(), 126.0f);
  EXPECT_FALSE(winner->getFullLevelBadge());
  EXPECT_EQ(winner->getGoldIconName(), "icon_item_middle_b_101.png");

  // A loser's bonus is not shown; a player at the maximum level shows the badge instead.
  rows[0]->setLevel(48);
  rows[0]->setMaxLevel(48);
  // The same test from the other side: at 48 of 48 the badge takes the place of the experience
  // line, and the 50 gold bonus stays hidden together with its detail button.
  auto loser = card<OnlineSettleCell>(rows[0], 1, kOnlineSettleCellView);
  EXPECT_FALSE(loser->getAddGoldLabel());
  EXPECT_FALSE(loser->getAddDetialBtn()->isVisible());
  EXPECT_TRUE(loser->getFullLevelBadge());
  EXPECT_FALSE(loser->getDeltaExpLabel());
}

TEST_F(SettleCellTest, TheTopLevelBadgeShowsOnlyAtTheTopOfTheClimb) {
  struct Case {
    std::int64_t level;
    std::int64_t maxLevel;
    bool badge;
  } cases[] = {{1, 1, false}, {1, 0, false}, {3, 48, false}, {47, 48, false}, {48, 48, true}, {60, 48, true}};
  // Reaching the maximum is not enough: 1 of 1 and 1 of 0 give no badge although the level is not
  // below the maximum. 60 of 48 does give one, so a level past the top counts as the top.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.maxLevel));
    auto rows =
        onlineRows(R"([{"uid":1000001,"gold":2600,"deltaGold":-2400},{"uid":1000002,"gold":12200,"deltaGold":7200}])");
    rows[1]->setDeltaExp(25);
    rows[1]->setLevel(c.level);
    rows[1]->setMaxLevel(c.maxLevel);
    auto cell = card<OnlineSettleCell>(rows[1], 1, kOnlineSettleCellView);
    EXPECT_EQ(static_cast<bool>(cell->getFullLevelBadge()), c.badge);
    // Badge and experience line exclude each other, so exactly one of them exists in each case.
    EXPECT_EQ(static_cast<bool>(cell->getDeltaExpLabel()), !c.badge) << "the experience gained shows below the top";
    cell->removeFromParent();
  }
}

// A cleared player at the maximum level shows both marks on the card, and each reads whole:
// the cleared flag, once landed, lies clear of the top-level badge.
TEST_F(SettleCellTest, TheClearedFlagAndTheTopLevelBadgeDoNotOverlap) {
  // Converts two opposite corners to world space, so nodes with different parents and scales can
  // be compared. The box is right for nodes that are not rotated.
  const auto worldBox = [](const eng::Node& n) {
    const eng::Vec2 low = n.convertToWorldSpace({0, 0});
    const eng::Vec2 high = n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  };
  // Area common to two boxes. Spans 0 to 10 and 6 to 20 share 10 - 6 = 4; boxes that are apart
  // give a negative span. Both spans must be positive before multiplying, or two negative ones
  // would look like an overlap.
  const auto shared = [](const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0 && h > 0 ? w * h : 0.0f;
  };
  // The same row is laid out as the player's own card and as another player's, since the index
  // alone decides which kind it is.
  for (int index : {1, 2}) {
    SCOPED_TRACE("card " + std::to_string(index));
    auto rows =
        onlineRows(R"([{"uid":1000001,"gold":0,"deltaGold":-2400},{"uid":1000002,"gold":12200,"deltaGold":7200}])");
    rows[0]->setBeClear(true);
    rows[0]->setLevel(48);
    rows[0]->setMaxLevel(48);
    auto cell = card<OnlineSettleCell>(rows[0], index, kOnlineSettleCellView);
    ASSERT_TRUE(cell->getClearFlagImg() && cell->getClearFlagBgImg());
    ASSERT_TRUE(cell->getFullLevelBadge());
    cell->playGoldAnim();
    screenProbe().wait(1.0);
    EXPECT_EQ(cell->getClearFlagImg()->getOpacity(), 255);
    // World position of the middle of the gold amount, read after the count has ended so that the
    // label has its final size.
    const eng::Vec2 amount =
        cell->getDeltaGoldLabel()->convertToWorldSpace({cell->getDeltaGoldLabel()->getContentSize().width / 2.0f,
                                                        cell->getDeltaGoldLabel()->getContentSize().height / 2.0f});
    // Draws the landed state first; the pixels read below come from this frame.
    headless().renderFrame();
    EXPECT_TRUE(headless().saveScreenshot(
        (testing::screenshotFolder(tempDir_) / ("mj-settle-flag-" + std::to_string(index) + ".png")).string()));
    {
      // On the screen the badge's upper band looks like its lower band: nothing lies over it.
      const auto& badge = *cell->getFullLevelBadge();
      // The two points mirror each other about the badge's origin, 50 to the left and 12 up or
      // down. A flag hanging too low would cover the upper point first, and the colours would then
      // differ by more than the 12 allowed.
      const auto upper = headless().readDesignPixel(badge.convertToWorldSpace({-50.0f, 12.0f}));
      const auto lower = headless().readDesignPixel(badge.convertToWorldSpace({-50.0f, -12.0f}));
      EXPECT_TRUE(settletest::near(upper, lower.r, lower.g, lower.b, 12))
          << int(upper.r) << "," << int(upper.g) << "," << int(upper.b) << " above, " << int(lower.r) << ","
          << int(lower.g) << "," << int(lower.b) << " below";
      // And the flag shows its red face whole, down to its lower edge.
      const auto& img = *cell->getClearFlagImg();
      // The middle of the flag and a point close to its lower left corner, the side nearest the
      // badge, where a covered flag would show it first.
      for (const eng::Vec2 at :
           {eng::Vec2{img.getContentSize().width / 2, img.getContentSize().height / 2}, eng::Vec2{12.0f, 6.0f}}) {
        const auto face = headless().readDesignPixel(img.convertToWorldSpace(at));
        EXPECT_TRUE(settletest::near(face, 229, 57, 53, 24))
            << at.x << "," << at.y << ": " << int(face.r) << "," << int(face.g) << "," << int(face.b);
      }
    }
    // The badge's visible parts are its children, so its top edge is the highest one among them.
    float badgeTop = 0;
    for (const auto& badge : cell->getFullLevelBadge()->getChildren())
      badgeTop = std::max(badgeTop, worldBox(*badge).getMaxY());
    // Just above the badge: the flag stays by the result it marks.
    EXPECT_LE(worldBox(*cell->getClearFlagBgImg()).getMinY(), badgeTop + ModeSettleCell::kClearFlagGap + 1.0f);
    // Both flag images must end below the middle of the amount, or the digits could not be read.
    for (const auto& flag : {cell->getClearFlagBgImg(), cell->getClearFlagImg()})
      EXPECT_LT(worldBox(*flag).getMaxY(), amount.y) << frameOf(flag.get()) << " reaches the middle of the gold amount";
    for (const auto& flag : {cell->getClearFlagBgImg(), cell->getClearFlagImg()}) {
      for (const auto& badge : cell->getFullLevelBadge()->getChildren()) {
        const eng::Rect a = worldBox(*flag);
        const eng::Rect b = worldBox(*badge);
        // Comparing with exactly zero is sound, because shared() returns a literal 0 whenever the
        // boxes do not overlap.
        EXPECT_EQ(shared(a, b), 0.0f) << frameOf(flag.get()) << " at " << a.getMinX() << "," << a.getMinY() << " "
                                      << a.size.width << "x" << a.size.height << " over " << frameOf(badge.get())
                                      << " at " << b.getMinX() << "," << b.getMinY() << " " << b.size.width << "x"
                                      << b.size.height;
      }
    }
    cell->removeFromParent();
  }
}

// A cleared player below the top level: the flag lands clear of the experience line (and of
// its equipment bonus beside it) and still below the gold amount it marks.
TEST_F(SettleCellTest, TheClearedFlagAndTheExperienceLineDoNotOverlap) {
  const auto worldBox = [](const eng::Node& n) {
    const eng::Vec2 low = n.convertToWorldSpace({0, 0});
    const eng::Vec2 high = n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  };
  // Both card places, each without and with an equipment bonus. A bonus of 5 adds a second label
  // beside the experience, which the flag must clear as well.
  struct Case {
    int index;
    std::int64_t equipExp;
  } cases[] = {{1, 0}, {2, 0}, {1, 5}, {2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("card " + std::to_string(c.index) + ", bonus " + std::to_string(c.equipExp));
    auto rows =
        onlineRows(R"([{"uid":1000001,"gold":0,"deltaGold":-2400},{"uid":1000002,"gold":12200,"deltaGold":7200}])");
    rows[0]->setBeClear(true);
    rows[0]->setLevel(3);
    rows[0]->setMaxLevel(48);
    rows[0]->setDeltaExp(10);
    rows[0]->setAddExp(c.equipExp);
    auto cell = card<OnlineSettleCell>(rows[0], c.index, kOnlineSettleCellView);
    ASSERT_TRUE(cell->getClearFlagImg() && cell->getClearFlagBgImg());
    ASSERT_TRUE(cell->getDeltaExpLabel());
    // A bonus of 0 creates no label at all, so the list of lines below holds one entry or two.
    EXPECT_EQ(static_cast<bool>(cell->getAddExpLabel()), c.equipExp > 0);
    cell->playGoldAnim();
    screenProbe().wait(1.0);
    // Stops here unless the flag is fully shown; boxes measured during its flight would say
    // nothing about where it lands.
    ASSERT_EQ(cell->getClearFlagImg()->getOpacity(), 255);
    const eng::Vec2 amount =
        cell->getDeltaGoldLabel()->convertToWorldSpace({cell->getDeltaGoldLabel()->getContentSize().width / 2.0f,
                                                        cell->getDeltaGoldLabel()->getContentSize().height / 2.0f});
    std::vector<std::shared_ptr<eng::Node>> lines{cell->getDeltaExpLabel()};
    if (cell->getAddExpLabel()) lines.push_back(cell->getAddExpLabel());
    for (const auto& flag : {cell->getClearFlagBgImg(), cell->getClearFlagImg()}) {
      const eng::Rect a = worldBox(*flag);
      EXPECT_LT(a.getMaxY(), amount.y) << frameOf(flag.get()) << " reaches the middle of the gold amount";
      for (const auto& line : lines) {
        const eng::Rect b = worldBox(*line);
        // A label without height could not overlap anything, and the checks after it would pass
        // without proving anything.
        ASSERT_GT(b.size.height, 0.0f);
        EXPECT_FALSE(a.intersectsRect(b)) << frameOf(flag.get()) << " at " << a.getMinX() << "," << a.getMinY() << " "
                                          << a.size.width << "x" << a.size.height << " over the line at " << b.getMinX()
                                          << "," << b.getMinY() << " " << b.size.width << "x" << b.size.height;
        // Stricter than not touching: the flag's lower edge must be at or above the line's upper
        // edge, so standing beside the line is not accepted.
        EXPECT_GE(a.getMinY(), b.getMaxY()) << "the flag lands above the line";
      }
    }
    cell->removeFromParent();
  }
}

TEST_F(SettleCellTest, TheOnlinePropsStripShowsTheBuffsAndCountsTheirGoldOnTop) {
  struct Case {
    const char* what;
    const char* settle;
    // The amount after the buff gold is added. The shield returns 2400 on a loss of 2400, so the
    // card ends at 0 but keeps the blue digits of a loss; the shield with status 0 adds nothing
    // and the card ends at -2400.
    std::string finalDigits;
    bool clearedFlag;
    bool shieldLine;
    std::optional<std::string> doubleMark;
    bool greyIcon;
  } cases[] = {
      {"the shield gave back the whole loss of a cleared player",
       R"([{"uid":1000001,"gold":0,"deltaGold":-2400,"buffList":[{"id":103,"status":1,"addItems":[{"id":101,"count":2400}]}]}])",
       settleWithNumer(0, kBlueDigits, true, 1.0, true), false, true, std::nullopt, false},
      {"a shield that did not take effect leaves the cleared flag and adds nothing",
       R"([{"uid":1000001,"gold":0,"deltaGold":-2400,"buffList":[{"id":103,"status":0}]}])",
       settleWithNumer(-2400, kBlueDigits, true, 1.0), true, false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rows = onlineRows(c.settle);
    auto cell = card<OnlineSettleCell>(rows[0], 1, kOnlineSettleCellView);
    ASSERT_TRUE(cell->getPropsStatusNode());
    // Checked before the animation: a shield that took effect keeps the flag from being created,
    // rather than hiding it later.
    EXPECT_EQ(cell->getClearFlagImg() != nullptr, c.clearedFlag);
    cell->playGoldAnim();
    // Covers both counts in turn: the card's own half second, the pause of half a second, and then
    // the strip adding its gold.
    screenProbe().wait(3.0);
    const auto& strip = cell->getPropsStatusNode();
    EXPECT_EQ(strip->getShieldLabel() != nullptr, c.shieldLine);
    if (c.shieldLine) { EXPECT_EQ(strip->getShieldLabel()->getString(), "免输卡生效不损失金币"); }
    EXPECT_FALSE(strip->getIsCounting());
    EXPECT_EQ(cell->getDeltaGoldLabel()->getString(),
              "<img src='icon_item_middle_b_101.png' scale='0.92'/>" + c.finalDigits);
    auto icon = std::dynamic_pointer_cast<eng::Sprite>(cell->getPropsStatusPanel()->getChildByName("sprite_status_01"));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(frameOf(icon.get()), "table_settle_buff_icon_103.png");
    // The icon is shown in both cases; grey is what tells a buff that had no effect from one that
    // worked.
    EXPECT_EQ(isGray(*icon), c.greyIcon);
    cell->removeFromParent();
  }

  // The double-gold mark: floor((value + 100) / 100), shown while the buff gold counts and
  // removed half a second after.
  for (auto [value, times] : {std::pair{100, 2}, std::pair{50, 1}}) {
    // Value 100 gives floor(200 / 100) = 2 and value 50 gives floor(150 / 100) = 1. Both cases
    // carry 7200 in addItems and both end at 7200 + 7200 = 14400, so the total comes from addItems
    // and the value decides just the number on the mark.
    auto rows =
        onlineRows(R"([{"uid":1000002,"gold":12200,"deltaGold":7200,"buffList":[{"id":102,"status":1,"value":)" +
                   std::to_string(value) + R"(,"addItems":[{"id":101,"count":7200}]}]}])");
    auto cell = card<OnlineSettleCell>(rows[1], 2, kOnlineSettleCellView);
    cell->playGoldAnim();
    screenProbe().wait(1.2);  // the count (0.5 s), then the strip 0.5 s later
    const auto& mark = cell->getPropsStatusNode()->getDoubleGoldLabel();
    ASSERT_TRUE(mark) << value;
    EXPECT_EQ(mark->getString(),
              "<img src='#font_num_green_x.png' />" + formatNumberStr(std::to_string(times), kGreenDigits, 1.0));
    // Having a parent is how the test tells that the mark is on the card; the same label is asked
    // again after the count and must have none.
    EXPECT_TRUE(mark->getParent());
    screenProbe().wait(2.0);
    EXPECT_EQ(cell->getDeltaGoldLabel()->getString(), "<img src='icon_item_middle_b_101.png' scale='0.92'/>" +
                                                          settleWithNumer(14400, kYellowDigits, true, 1.0));
    EXPECT_FALSE(mark->getParent()) << "removed after the count";
    cell->removeFromParent();
  }
}

TEST_F(SettleCellTest, TheDetailPanelPlacesTheHandByItsLinesAndFillsTheGrid) {
  seat_ = daZhongSelfDrawn();
  auto rows = seat_->getLocalSettleData()->getSettlePlayerDataArr();
  // Builds a new panel from the row as it stands at the time of the call, so the row's patterns
  // must be set beforehand. The wait gives the panel time to lay itself out and fill its grid.
  auto detail = [&](const SeatLocalSettlePlayerData::Ptr& row) {
    PlayerSettleDetailArgs args;
    args.playerSettleData = row;
    args.isDontNeedShowAmin = true;
    auto node = makeView<GuoBiaoPlayerSettleDetailNode>(args, GuoBiaoSettleKind::kDaZhong);
    scene().addChild(node);
    screenProbe().wait(0.3);
    return node;
  };
  // The winner: lines, 14 tiles, the hand high up and not shifted.
  auto winner = detail(rows[1]);
  // The tile count decides the sideways shift: 14 tiles stay at 375, while the loser's 13 move 30
  // to the right. Checking it first keeps the positions below meaningful.
  ASSERT_EQ(rows[1]->getHandCardDataArr().size(), 14u);
  EXPECT_EQ(winner->getCardListNode()->getPosition(), (eng::Vec2{375.0f, 410.0f - 94.0f}));
  EXPECT_FLOAT_EQ(winner->getCardListNode()->getScale(), 0.6f);
  auto grid = std::dynamic_pointer_cast<GridViewLayer>(winner->getPointView());
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->getContentSize(), (eng::Size{690.0f, 34.0f * 3.8f}));
  EXPECT_EQ(grid->getPosition(), (eng::Vec2{375.0f, 172.0f}));
  // The grid has at least eight cells: one pattern gives 8, five give 8 and nine give 9, with no
  // rounding up to a full row.
  EXPECT_EQ(grid->getCellNumber(), 8) << "one pattern in two columns still fills four rows";
  // A loser: no lines, 13 tiles: lower, 30 points to the right, no grid, the total still there.
  auto loser = detail(rows[0]);
  ASSERT_EQ(rows[0]->getHandCardDataArr().size(), 13u);
  // Works out as (405, 250), against (375, 316) for the winner, whose hand leaves room for the
  // pattern lines beneath it.
  EXPECT_EQ(loser->getCardListNode()->getPosition(), (eng::Vec2{375.0f + 30.0f, 205.0f + 45.0f}));
  EXPECT_FALSE(loser->getPointView());
  EXPECT_TRUE(loser->getTotalNode());

  // Five patterns fill eight cells, nine fill nine.
  for (auto [count, cells] : {std::pair{5, 8}, std::pair{9, 9}}) {
    // Repeats the winner's one pattern as often as needed, since the number of patterns is what
    // matters here and not their content.
    std::vector<PointDataBase> patterns(static_cast<std::size_t>(count), rows[1]->getPointDataArr().front());
    rows[1]->setPointDataArr(patterns);
    auto node = detail(rows[1]);
    auto g = std::dynamic_pointer_cast<GridViewLayer>(node->getPointView());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getCellNumber(), cells) << count;
    screenProbe().wait(0.3);
    // Cells count from 1, so this asks for the last one and makes sure the grid is filled to its
    // end before single cells are read.
    ASSERT_TRUE(g->getCell(cells));
    EXPECT_EQ(settletest::labelTexts(*g->getCell(1)).size(), 2u) << "a pattern cell: its name and fans";
    // Nine patterns leave no spare cell, and cell 10 would not exist. With five, cell 5 still has
    // its two labels and cell 6 is the first empty one.
    if (cells > count) {
      EXPECT_TRUE(settletest::labelTexts(*g->getCell(count + 1)).empty()) << "the cells past the last pattern are bars";
      EXPECT_EQ(settletest::labelTexts(*g->getCell(count)).size(), 2u);
    }
  }
}

}  // namespace
}  // namespace mj
