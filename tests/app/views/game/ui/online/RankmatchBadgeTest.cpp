// The ranked-match badge (its three views, the countdown with its carries, the prize in reach,
// the prize-pool flip) and the rank change tip (its rows and sizes, the spark's flight).

#include <gtest/gtest.h>

#include "app/uikit/NetImage.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::tableuitest {
namespace {

// Builds the ranked-match badge and the rank change tip on the fixture's current_ scene and checks
// their texts, pictures, sizes and animations. Time has two sources here: env_->deviceNow is the
// clock that round starts and countdowns are measured against, while wait() lets animations and
// periodic refreshes run. A test of the countdown therefore moves the clock first and then waits
// for the node to notice. The badge takes new figures through resetData as often as needed,
// whereas a tip gets its figures once, at creation.
TEST(RankmatchRemainTextTest, TheTimeLeftNeverReadsAWholeUnitAsZero) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {90000, "1天1时"}, {172800, "1天24时"}, {86400, "23时60分"}, {3600, "59分60秒"}, {120, "1分60秒"},
      {60, "1分0秒"},    {0, "0秒"},          {-5, "0秒"},         {3661, "1时1分"},   {59, "59秒"},
  };
  // At most two units are shown and smaller ones are dropped, so 3661 reads 1时1分 without its last
  // second. When the second unit would be zero, one of the first is lent to it: 172800 is two days
  // exactly and reads 1天24时, and 120 reads 1分60秒. Exactly 60 is not split up and stays 1分0秒;
  // negative input reads as 0秒.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(rankmatchRemainText(seconds), text) << seconds;
}

class RankmatchBadgeTest : public TableUiTest {
 protected:
  // The default hall 202 is in the signupHallIds of data(), so this badge counts as signed up as
  // soon as a round start is set. The hall has to be known before resetData, which picks the view
  // by it.
  std::shared_ptr<GameRankmatchInfoNode> badge(std::int64_t hall = 202) {
    auto b = GameRankmatchInfoNode::create();
    b->setHallId(hall);
    b->setPosition(20, 520);
    current_->addChild(b, 10);
    settle();
    return b;
  }
  // Leaves startTimestamp and the rank fields at their defaults, which gives the invitation view;
  // each test fills in just what its view needs.
  RankmatchSeatUIData data() {
    RankmatchSeatUIData d;
    d.matchName = "周末大奖赛";
    d.topAwardUrl = "http://img.invalid/top.png";
    d.prepAwardUrl = "http://img.invalid/prep.png";
    d.signupHallIds = Value::list({202, 203});
    return d;
  }
  std::int64_t now() const { return env_->deviceNow; }
};

TEST_F(RankmatchBadgeTest, WithoutARoundHereTheBadgeInvitesToSignUpAndBreathes) {
  auto b = badge();
  auto d = data();
  b->resetData(d);
  EXPECT_EQ(b->getView(), GameRankmatchInfoNode::View::NotSignedUp);
  EXPECT_NE(b->getBottomLine()->getText().find("点击"), std::string::npos);
  EXPECT_NE(b->getBottomLine()->getText().find("报名"), std::string::npos);
  EXPECT_NE(b->getTopLine()->getText().find("周末大奖赛"), std::string::npos);
  EXPECT_EQ(b->getPrizeImage()->getUrl(), "http://img.invalid/top.png");
  EXPECT_TRUE(b->getTopPrizeWord()->isVisible());
  wait(1.3 + 1.0);
  // 77 is about 30 % of the full opacity of 255; the margin of 8 allows for where in the fade the
  // last frame falls.
  EXPECT_NEAR(b->getFrontNode()->getOpacity(), 77, 8) << "the front side breathes";
  // A round, but at a hall the player did not sign up for: still the invitation.
  d.startTimestamp = now() - 10;
  auto other = badge(105);
  // The data still names a started round, but hall 105 is not in signupHallIds, so the start time
  // must not change the view.
  other->resetData(d);
  EXPECT_EQ(other->getView(), GameRankmatchInfoNode::View::NotSignedUp);
}

TEST_F(RankmatchBadgeTest, BeforeTheRoundTheCountdownRunsAndTurnsIntoTheRankView) {
  auto b = badge();
  auto d = data();
  d.startTimestamp = now() + 125;
  b->resetData(d);
  EXPECT_EQ(b->getView(), GameRankmatchInfoNode::View::Waiting);
  EXPECT_NE(b->getBottomLine()->getText().find("等待开始"), std::string::npos);
  EXPECT_FALSE(b->getTopLine()->isVisible());
  ASSERT_TRUE(b->getCountdownLabel()->isVisible());
  EXPECT_NE(b->getCountdownLabel()->getString().find("剩余"), std::string::npos);
  EXPECT_NE(b->getCountdownLabel()->getString().find("2分5秒"), std::string::npos);
  // 125 s less 66 s leaves 59 s, so the minutes vanish from the text. The wait of just over a
  // second gives the badge time for its periodic refresh.
  env_->deviceNow += 66;
  wait(1.05);
  EXPECT_NE(b->getCountdownLabel()->getString().find("59秒"), std::string::npos);
  // The clock is now 126 s on, one second past the start. The badge has to change its view by
  // itself, as no new data is passed in.
  env_->deviceNow += 60;
  wait(1.05);
  EXPECT_EQ(b->getView(), GameRankmatchInfoNode::View::Rank);
  EXPECT_TRUE(b->getTopLine()->isVisible());
  EXPECT_FALSE(b->getCountdownLabel()->isVisible());
}

TEST_F(RankmatchBadgeTest, TheRankViewShowsTheRankAheadAndItsPrize) {
  auto b = badge();
  auto d = data();
  d.startTimestamp = now() - 60;
  d.rank = 5;
  d.value = 120;
  d.previousRank = 4;
  d.previousValue = 150;
  b->resetData(d);
  EXPECT_EQ(b->getView(), GameRankmatchInfoNode::View::Rank);
  // Mode 2 is the line with a separate value label, here holding the 120; the champion, unranked
  // and nobody-ahead lines below use mode 1.
  EXPECT_EQ(b->getBottomLine()->getMode(), 2);
  // The brackets belong to the surrounding markup, so the match needs the whole number: a rank of
  // 15 or 50 would not pass.
  EXPECT_NE(b->getBottomLine()->getText().find(">5<"), std::string::npos);
  EXPECT_EQ(b->getBottomLine()->getValueLabel()->getString(), "120");
  EXPECT_EQ(b->getTopLine()->getMode(), 2);
  EXPECT_EQ(b->getTopLine()->getValueLabel()->getString(), "150");
  EXPECT_EQ(b->getPrizeImage()->getUrl(), "http://img.invalid/prep.png");
  EXPECT_FALSE(b->getTopPrizeWord()->isVisible());
  EXPECT_NE(b->getPrizeLabel()->getString().find(">4<"), std::string::npos);
  // Rank 1: the champion line, and the top prize stays.
  d.rank = 1;
  // previousRank is still 4 here, so the player's own first place must take precedence over the
  // figures of the player ahead.
  b->resetData(d);
  EXPECT_EQ(b->getBottomLine()->getMode(), 1);
  EXPECT_NE(b->getTopLine()->getText().find("冠军"), std::string::npos);
  EXPECT_EQ(b->getPrizeImage()->getUrl(), "http://img.invalid/top.png");
  // Not ranked, nobody ahead.
  d.rank = 0;
  d.previousRank = 0;
  // Zero means no rank in both fields. Both are cleared because previousRank would otherwise still
  // announce somebody in fourth place.
  b->resetData(d);
  EXPECT_NE(b->getBottomLine()->getText().find("未上榜"), std::string::npos);
  EXPECT_NE(b->getTopLine()->getText().find("无人上榜"), std::string::npos);
  EXPECT_EQ(b->getTopLine()->getMode(), 1);
}

TEST_F(RankmatchBadgeTest, ThePrizePoolFlipsEveryThirtySecondsOnlyBeforeSigningUp) {
  auto b = badge();
  auto d = data();
  d.tableBehindTop = "今日奖池";
  d.tableBehindBottom = "10000元";
  b->resetData(d);
  EXPECT_TRUE(b->isFlipping());
  EXPECT_EQ(b->getBackTopLabel()->getString(), "今日奖池");
  // Counted from resetData, the looks fall at 5.45 s (front edge-on), 5.95 s (back fully open),
  // 10.15 s (front again) and 35.45 s, which is 30 s after the first look.
  wait(5.45);
  EXPECT_NEAR(b->getFrontNode()->getScaleX(), 0.0f, 0.05f);
  wait(0.5);
  EXPECT_NEAR(b->getBackNode()->getScaleX(), 1.0f, 0.05f);
  wait(4.2);
  EXPECT_NEAR(b->getFrontNode()->getScaleX(), 1.0f, 0.05f);
  EXPECT_NEAR(b->getBackNode()->getScaleX(), 0.0f, 0.05f);
  wait(25.3);
  EXPECT_LT(b->getFrontNode()->getScaleX(), 0.2f) << "the next flip, 30 s after the first";
  // Signed up: the flip stops (the one under way completes) and the front stops breathing.
  d.startTimestamp = now() - 1;
  b->resetData(d);
  // The reset lands in the middle of a flip, with the front almost edge-on. isFlipping turns false
  // at once, yet the front still needs the following wait to open fully.
  EXPECT_FALSE(b->isFlipping());
  wait(5.0);
  EXPECT_NEAR(b->getFrontNode()->getScaleX(), 1.0f, 0.05f);
  EXPECT_EQ(b->getFrontNode()->getOpacity(), 255);
  wait(30.0);
  EXPECT_NEAR(b->getFrontNode()->getScaleX(), 1.0f, 0.05f);
}

TEST_F(RankmatchBadgeTest, TheGlowPlaysThenCallsBack) {
  auto b = badge();
  // A counter instead of a flag, so that a callback run twice would fail the test too.
  int calls = 0;
  b->playAnim([&calls] { ++calls; });
  wait(0.3);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(b->getGlow()->getOpacity(), 200);
  wait(0.25);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b->getGlow()->getOpacity(), 0);
  b->resetBuffInfo(BuffCountList{{104, 30}});
  EXPECT_TRUE(b->getBuffInfoNode()->isVisible());
  EXPECT_GT(b->getBuffInfoNode()->getPositionX(), GameRankmatchInfoNode::kSize.width);
}

class RankChangeTipTest : public TableUiTest {
 protected:
  std::shared_ptr<RankChangeTipNode> tip(RankChangeTipParams p) {
    auto t = RankChangeTipNode::create(p);
    t->setPosition(569, 432);
    current_->addChild(t, 100);
    settle();
    return t;
  }
};

TEST_F(RankChangeTipTest, TheRowsAndTheSizeFollowTheFigures) {
  struct Case {
    const char* what;
    RankChangeTipParams p;
    eng::Size size;
    bool bonus, trophies, ranks;
  };
  // The five figures feed three parts: the first gives the rank row, the second and third the play
  // and win trophies, the last two the bonus line. One row makes the panel 116 high and two rows
  // 142; the bonus line widens it from 402 to 414.
  const Case cases[] = {
      {"ranks and play trophies", {3, 20, 0, 0, 0}, {402, 142}, false, true, true},
      {"bonus only", {0, 0, 0, 8, 10}, {414, 116}, true, false, false},
      {"ranks only", {2, 0, 0, 0, 0}, {402, 116}, false, false, true},
      {"win trophies only", {0, 0, 15, 0, 0}, {402, 116}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = tip(c.p);
    EXPECT_EQ(t->getContentSize(), c.size);
    EXPECT_EQ(t->getBackground()->getContentSize(), c.size);
    EXPECT_EQ(t->getBonusLine() != nullptr, c.bonus);
    EXPECT_EQ(t->getTrophyRow() != nullptr, c.trophies);
    EXPECT_EQ(t->getRankRow() != nullptr, c.ranks);
    EXPECT_EQ(t->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f})) << "placed by its bottom centre";
  }
  // A single row is centred, 18 lower under the bonus line.
  auto alone = tip({2, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(alone->getRankRow()->getPositionY(), 58);
  auto under = tip({2, 0, 0, 8, 10});
  EXPECT_FLOAT_EQ(under->getRankRow()->getPositionY(), 40);
  // Both kinds of trophies: two items and a wider panel.
  auto both = tip({0, 20, 15, 0, 0});
  EXPECT_EQ(both->getTrophyRow()->getChildrenCount(), 2u);
  EXPECT_GT(both->getContentSize().width, 402 + 40);
}

TEST_F(RankChangeTipTest, TheSparkFliesToTheBadgeThenTheTipRemovesItself) {
  auto t = tip({3, 20, 0, 0, 0});
  int arrived = 0;
  // The target is in world coordinates, while the spark moves inside a tip that itself stands at
  // 569, 432. That is why its position is converted to world space before it is compared.
  t->playAnim(100, 560, [&arrived] { ++arrived; });
  wait(0.12);
  EXPECT_GT(t->getFlash()->getOpacity(), 200);
  wait(0.1);
  EXPECT_FALSE(t->getFlash()->isVisible()) << "the flash hides at 0.18 s";
  wait(0.4);
  EXPECT_EQ(arrived, 1);
  const eng::Vec2 spark = t->getSpark()->convertToWorldSpaceAR({0, 0});
  EXPECT_NEAR(spark.x, 100, 1.0);
  EXPECT_NEAR(spark.y, 560, 1.0);
  // Arrival and removal are separate steps: at about 0.62 s the callback has run and the tip is
  // still attached, and by 1.32 s it has left its parent. The local pointer t keeps the node
  // alive, so its parent can still be read then.
  EXPECT_EQ(t->getParent(), current_.get());
  wait(0.7);
  EXPECT_EQ(t->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::tableuitest
