/*
 * Checks the tables that drive the tutorials and the beginner's guide: the dealt tiles, the
 * scripted moves, the overlays, the guide steps and the rule pictures. A game type from 1 to 6
 * picks the module names, and a script or overlay table is loaded by that game type. One script is
 * written out step by step, because stepping from one automatic move to the next depends on the
 * exact order and flags of the rows.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/configs/fromExcel/TutorialTables.h"

namespace mj::excel {
namespace {

TEST(TutorialSeatTable, DealAndBalances) {
  const auto seats = TutorialSeatTable::load();
  ASSERT_TRUE(seats.problems().empty());
  ASSERT_EQ(seats.rows().size(), 3u);
  const std::array<std::int64_t, 4> usual = {5000, 6400, 4000, 4000};
  EXPECT_EQ(seats.find(903)->playerGolds, usual);
  EXPECT_EQ(seats.find(906)->playerGolds, usual);
  // Hall 904 differs only in the second balance, 8000 in place of 6400.
  EXPECT_EQ(seats.find(904)->playerGolds, (std::array<std::int64_t, 4>{5000, 8000, 4000, 4000}));
  EXPECT_EQ(seats.find(203), nullptr);
  for (const auto& row : seats.rows()) {
    // The bottom seat has 14 tiles, the other three 13 each. Vectors compare in order, and the
    // right and left hands are not ascending, so the table's own order has to survive loading.
    EXPECT_EQ(row.bottomCards, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 9, 12, 14, 16, 17, 18, 27})) << row.hallId;
    EXPECT_EQ(row.rightCards, (std::vector<int>{2, 3, 19, 20, 21, 22, 24, 27, 11, 12, 12, 13, 13})) << row.hallId;
    EXPECT_EQ(row.topCards, (std::vector<int>{8, 9, 11, 11, 12, 13, 15, 19, 20, 21, 23, 23, 24})) << row.hallId;
    EXPECT_EQ(row.leftCards, (std::vector<int>{20, 20, 21, 25, 26, 5, 7, 7, 8, 9, 10, 15, 18})) << row.hallId;
  }
}

TEST(TutorialTables, ModulesByGameType) {
  const std::tuple<std::int64_t, const char*, const char*> cases[] = {
      {1, "GBERTutorialActionConfig", "GBERTutorialGuideConfig"},
      {2, "GBDZTutorialActionConfig", "GBDZTutorialGuideConfig"},
      {3, "XLCHTutorialActionConfig", "XLCHTutorialGuideConfig"},
      {4, "FKXZTutorialActionConfig", "FKXZTutorialGuideConfig"},
      {5, "GYZJTutorialActionConfig", "GYZJTutorialGuideConfig"},
      {6, "XZDDTutorialActionConfig", "XZDDTutorialGuideConfig"},
      {0, "", ""},
      {7, "", ""}};
  for (const auto& [gameType, actions, guides] : cases) {
    EXPECT_EQ(tutorialActionModule(gameType), actions) << gameType;
    EXPECT_EQ(tutorialGuideModule(gameType), guides) << gameType;
  }
  // Type 0 has no module name, and loading it gives an empty script.
  EXPECT_TRUE(TutorialActionScript::load(0).rows().empty());
}

TEST(TutorialActionScript, TheFengKuangXueZhanScript) {
  const auto script = TutorialActionScript::load(4);
  ASSERT_TRUE(script.problems().empty());
  constexpr std::int64_t P = -1000, R = -1006, T = -1012, L = -1018;
  // uid, action, tile, automatic
  const std::tuple<std::int64_t, std::int64_t, std::int64_t, bool> steps[] = {
      {P, 10, 1, false},  {P, 3, 9, true},   {P, 4, 27, false}, {R, 2, 3, true},    {R, 4, 2, true},
      {P, 8, 2, false},   {P, 3, 27, true},  {P, 4, 27, false}, {R, 2, 4, true},    {R, 4, 13, true},
      {P, 11, 13, false}, {R, 2, 19, true},  {R, 4, 13, true},  {P, 11, 13, false}, {R, 2, 19, true},
      {R, 4, 3, true},    {T, 2, 6, true},   {T, 4, 6, true},   {L, 2, 10, true},   {L, 4, 10, true},
      {P, 2, 15, true},   {P, 4, 12, false}, {R, 2, 5, true},   {R, 4, 4, true},    {T, 2, 26, true},
      {T, 4, 8, true},    {L, 2, 23, true},  {L, 4, 10, true},  {P, 2, 16, true},   {P, 12, 16, false}};
  // The loop reads rows() by the index of steps, so a shorter script has to stop the test here.
  ASSERT_EQ(script.rows().size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& row = script.rows()[i];
    // Index i stands for step i + 1, as steps count from 1.
    EXPECT_EQ(std::make_tuple(row.uid, row.actionId, row.cardId, row.autoPlay), steps[i]) << "step " << i + 1;
  }
}

TEST(TutorialActionScript, SteppingSkipsThePlayersOwnMoves) {
  const auto script = TutorialActionScript::load(4);
  struct Case {
    std::int64_t last;
    std::int64_t next;  // 0: nothing left
  };
  // After step 2 comes 4, because step 3 waits for the player; after 29 only the player's step 30
  // is left, so nothing follows. The automatic flag decides, not the uid: step 2 belongs to the
  // same uid as step 1 and is still played.
  const Case cases[] = {{0, 2},   {2, 4},   {5, 7},   {10, 12}, {11, 12}, {13, 15},
                        {20, 21}, {21, 23}, {28, 29}, {29, 0},  {30, 0}};
  for (const auto& c : cases) {
    // A null row maps to 0, which is free to mean the end because step ids start at 1.
    const auto* row = script.nextAutoAction(c.last);
    EXPECT_EQ(row ? row->id : 0, c.next) << "after step " << c.last;
  }
}

TEST(TutorialActionScript, AuthoredScriptsEndWithThePlayer) {
  // XueLiuChengHe: the hand is fixed after a win, so the drawn 15 goes out at once.
  const auto xlch = TutorialActionScript::load(3);
  ASSERT_EQ(xlch.rows().size(), 30u);
  // Index 21 is step 22. In the script for type 4 that step is left to the player with tile 12;
  // here it runs by itself.
  EXPECT_TRUE(xlch.rows()[21].autoPlay);
  EXPECT_EQ(xlch.rows()[21].cardId, 15);
  EXPECT_EQ(xlch.rows().back().actionId, 12);
  // XueZhanDaoDi: the player's first win ends the player's hand.
  const auto xzdd = TutorialActionScript::load(6);
  ASSERT_EQ(xzdd.rows().size(), 11u);
  EXPECT_EQ(xzdd.rows().back().actionId, 11);
  // Step 11 is the last and belongs to the player, so after step 10 no automatic move remains.
  EXPECT_EQ(xzdd.nextAutoAction(10), nullptr);
  // For these types the load yields no steps, although they have module names.
  for (std::int64_t gameType : {1, 2, 5}) EXPECT_TRUE(TutorialActionScript::load(gameType).rows().empty()) << gameType;
}

TEST(TutorialGuideTable, OverlaysOfTheFengKuangXueZhanTutorial) {
  const auto guides = TutorialGuideTable::load(4);
  ASSERT_TRUE(guides.problems().empty());
  ASSERT_EQ(guides.rows().size(), 10u);
  // Entry i belongs to overlay i + 1, and an empty text means no frame.
  const char* glow[] = {"",
                        "#game_tutorial_glow_4card.png",
                        "#game_tutorial_glow_1card.png",
                        "#game_tutorial_glow_3card.png",
                        "#game_tutorial_glow_1card.png",
                        "",
                        "",
                        "",
                        "#game_tutorial_glow_1card.png",
                        ""};
  for (std::size_t i = 0; i < 10; ++i) {
    const TutorialGuideRow* row = guides.find(static_cast<std::int64_t>(i) + 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->frameFile, glow[i]) << row->id;
    // A position without a frame, or a frame without a position, fails: the two come together or
    // not at all.
    EXPECT_EQ(row->framePos.has_value(), !row->frameFile.empty()) << row->id;
  }
  const TutorialGuideRow* box = guides.find(7);
  EXPECT_EQ(box->btnTitle, "我知道了");
  EXPECT_EQ(box->btnType, 3);
  EXPECT_FALSE(box->alertMsg.empty());
  EXPECT_FALSE(box->handOffset.has_value());
  for (std::int64_t toastOnly : {6, 8, 10}) {
    EXPECT_TRUE(guides.find(toastOnly)->tip.empty()) << toastOnly;
    EXPECT_FALSE(guides.find(toastOnly)->toast.empty()) << toastOnly;
  }
  EXPECT_TRUE(guides.find(3)->tipFlippedX);
  EXPECT_EQ(guides.find(11), nullptr);
}

TEST(GuideTable, LinesAndValidSteps) {
  const auto guide = GuideTable::load();
  ASSERT_TRUE(guide.problems().empty());
  EXPECT_EQ(guide.mainlineLastStep(), 1);
  struct Case {
    std::int64_t line, step;
    bool valid;
  };
  // Steps 2 to 6 never run: 2 is not valid on the main line, and nothing starts line 2.
  const Case cases[] = {{1, 1, true}, {1, 2, false}, {3, 0, true},  {3, 1, false},
                        {2, 3, true}, {2, 6, true},  {2, 7, false}, {4, 1, false}};
  for (const auto& c : cases) EXPECT_EQ(guide.isValidStep(c.line, c.step), c.valid) << c.line << "/" << c.step;
  // First step 3 with length 4 covers 3 to 6, which is why 6 is valid above and 7 is not.
  EXPECT_EQ(guide.line(2)->first, 3);
  EXPECT_EQ(guide.line(2)->length, 4);
  EXPECT_EQ(guide.find(0)->content, "点击快速开始可立即\n进入游戏");
  EXPECT_EQ(guide.find(3)->content, " 发现一个等级礼包\n 点击打开吧");
  EXPECT_EQ(guide.find(4)->frameWidth, 446);
  EXPECT_TRUE(guide.find(5)->needCountDown);
  EXPECT_FALSE(guide.find(1)->needCountDown);
  EXPECT_TRUE(guide.find(0)->isExcuteAllToDone);
  EXPECT_EQ(guide.find(2), nullptr);
}

TEST(GuideFont, RowOrBuiltInStyle) {
  const GuideFont shipped = GuideFont::load();
  EXPECT_EQ(std::tie(shipped.titleColor, shipped.titleSize, shipped.contentColor, shipped.contentSize),
            std::make_tuple(std::string("#c76102"), std::int64_t{32}, std::string("#713815"), std::int64_t{24}));
  Problems problems;
  // An empty table is no problem: the built-in style steps in, with the title's colour for the
  // content and size 48 where the shipped row has 24.
  const GuideFont none = GuideFont::from(Value::list(), problems);
  EXPECT_EQ(std::tie(none.titleColor, none.titleSize, none.contentColor, none.contentSize),
            std::make_tuple(std::string("#c76102"), std::int64_t{32}, std::string("#c76102"), std::int64_t{48}));
  EXPECT_TRUE(problems.empty());
}

TEST(GameTypeGuideTable, SpecialRulesPictures) {
  const auto guides = GameTypeGuideTable::load();
  ASSERT_TRUE(guides.problems().empty());
  const std::string dir = "image/game_tutorial_image/game_tutorial_image_";
  struct Case {
    std::int64_t gameType;
    std::vector<std::string> pictures;
  };
  // Types 3, 4 and 6 share pictures 05 and 06 and differ in the third.
  const Case cases[] = {
      {3, {dir + "05.jpg", dir + "06.jpg", dir + "07.jpg"}},
      {4, {dir + "05.jpg", dir + "06.jpg", dir + "08.jpg"}},
      {5, {dir + "01.jpg", dir + "02.jpg", dir + "03.jpg", dir + "04.jpg"}},
      {6, {dir + "05.jpg", dir + "06.jpg", dir + "09.jpg"}},
  };
  for (const auto& c : cases) {
    ASSERT_NE(guides.find(c.gameType), nullptr) << c.gameType;
    EXPECT_EQ(guides.find(c.gameType)->picturePaths(), c.pictures) << c.gameType;
    EXPECT_EQ(guides.find(c.gameType)->modeArr, (std::vector<std::int64_t>{1, 2}));
  }
  // The GuoBiao variants have no special-rules tab.
  EXPECT_EQ(guides.find(1), nullptr);
  EXPECT_EQ(guides.find(2), nullptr);
  // Both rows are refused, with two problems between them: the first sits under key "03" while its
  // id is 3, and the second has a %s before the number's place.
  const GameTypeGuideTable odd(
      *Value::parseJson(R"({"03": {"id": 3, "msg": "a%02d"}, "4": {"id": 4, "msg": "%s%02d"}})"));
  EXPECT_EQ(odd.entries().size(), 0u);
  EXPECT_EQ(odd.problems().size(), 2u);
}

}  // namespace
}  // namespace mj::excel
