// The fan calculators: the typed boxes parsed as the panel reads them, every grouping of a hand
// scored by the rule family's own calculator (its best total the one the table's scorer gives the
// same win), the waits of a hand, and the panels opened from their menu rows: the result dialog
// over the panel with the edit boxes hidden, the toasts of a broken entry, and the drawing.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/views/test/ai/TestCalulatePointLayers.h"
#include "app/views/test/ai/TestFanReport.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

// Tallies a hand into an array indexed by tile id. The braces start every count at zero, and the
// order of the hand is lost. The id is used as the index with no range check, so callers must pass
// only ids the array has room for. For {1, 1, 4} slot 1 ends at 2 and slot 4 at 1.
TileCounts countsOf(const std::vector<int>& ids) {
  TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

// What the table's scorer gives the win: false when the tiles do not win.
struct EngineWin {
  // The defaults stand for no win, which is what engineWin returns when no rule family matches.
  bool wins = false;
  std::int64_t total = 0;
};
// Builds the rule family's own hand object and asks it for the points, giving the tests a second
// result to hold against scoreTypedHand. The last id of the hand is taken as the winning tile, so
// the hand must not be empty and its last place matters, while the order of the others does not.
// The melds are passed apart from the counts, which cover the concealed tiles only.
EngineWin engineWin(FanRules rules, const std::vector<PairData>& melds, const std::vector<int>& hand) {
  const TileCounts counts = countsOf(hand);
  const int win = hand.back();
  switch (rules) {
    case FanRules::GuoBiao: {
      GuoBiaoMjData d;
      const bool ok = d.initWithTiles(counts, counts, win, melds, WinFacts{});
      // The points are read only after initWithTiles has accepted the tiles; a refused hand
      // reports 0.
      return {ok, ok ? d.getAllPoint() : 0};
    }
    case FanRules::RaVarav: {
      RaVaravMjData d;
      // This family takes one more argument, the void suit. Dots are passed here, the suit that
      // the family's panel also names as missing.
      const bool ok = d.initWithTiles(counts, counts, win, melds, WinFacts{}, CardIdConfig::kTongType);
      return {ok, ok ? d.getAllPoint() : 0};
    }
    case FanRules::GuiYangZhuoJi: {
      GuiYangZhuoJiMjData d;
      const bool ok = d.initWithTiles(counts, counts, win, melds, WinFacts{});
      return {ok, ok ? d.getAllPoint() : 0};
    }
  }
  // Reached only for a value outside the three cases above; it counts as no win.
  return {};
}

// The numbers after every "总计：" of a report, in order.
std::vector<std::int64_t> totalsIn(const std::string& text) {
  std::vector<std::int64_t> out;
  // The Chinese characters stand outside the brackets on purpose: std::regex works on single
  // chars, so a multi-byte character inside a bracket class would be split into its bytes. Group 1
  // holds the number with its optional minus sign.
  const std::regex re("总计：(-?[0-9]+)番");
  // A default-built sregex_iterator is the end marker. Matches come in text order, which lets
  // callers compare the list with the groupings place by place.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back(std::stoll((*it)[1].str()));
  return out;
}

// Counts matches that do not overlap, since each search resumes after the whole of the last match.
// The part must not be empty: the search would then find the same place again and never end.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// One row of the scoring table, filled by position, so the order of the fields is part of every
// row below. Each meld list holds one id per meld; for a chow it is the middle tile, so 2 means
// 1-2-3万. The hand holds the concealed tiles alone, with the winning tile last.
struct HandCase {
  const char* what;
  FanRules rules;
  std::vector<int> chows, pungs, mingGangs, anGangs, hand;
};

// Turns the id lists into melds in a fixed order: chows, pungs, exposed kongs, concealed kongs.
// Each result is dereferenced without a check, so a row may only use ids that can form the meld. A
// chow by 1 or by 28, for example, cannot be made.
std::vector<PairData> meldsOf(const HandCase& c) {
  std::vector<PairData> melds;
  for (int id : c.chows) melds.push_back(*PairData::createChow(id));
  for (int id : c.pungs) melds.push_back(*PairData::createPeng(id));
  for (int id : c.mingGangs) melds.push_back(*PairData::createMingGang(id));
  for (int id : c.anGangs) melds.push_back(*PairData::createAnGang(id));
  return melds;
}

// Checks one report against the table's scorer and against its own text.
void expectMatchesEngine(FanRules rules, const std::vector<PairData>& melds, const std::vector<int>& hand,
                         bool mustWin) {
  // Both sides get the same melds and hand, and are worked out apart before anything is compared.
  const FanReport report = scoreTypedHand(rules, melds, hand);
  const EngineWin engine = engineWin(rules, melds, hand);
  // A report without groupings is how scoreTypedHand says that the hand does not win.
  EXPECT_EQ(!report.groupings.empty(), engine.wins);
  // Without this check, a case meant to win would still pass if both sides wrongly agreed that it
  // does not.
  if (mustWin) { EXPECT_TRUE(engine.wins) << "the case is meant to win"; }
  // A losing hand has one fixed text and nothing more to compare, so the function stops here.
  if (!engine.wins) {
    EXPECT_EQ(report.text, "没法胡\n\n");
    return;
  }
  // A hand may split in several ways with different totals; only the best one has to equal the
  // scorer's total.
  EXPECT_EQ(report.bestTotal(), engine.total) << report.text;
  EXPECT_GT(report.bestTotal(), 0);
  // Each grouping's total is written under it, and each fan has its line.
  std::vector<std::int64_t> totals;
  std::size_t fans = 0;
  for (const FanGrouping& g : report.groupings) {
    totals.push_back(g.total);
    fans += g.points.size;
    // This shows only that the line occurs somewhere in the report. The count of fan lines after
    // the loop catches one that is missing from a second grouping or written too often.
    for (auto id : g.points.view()) EXPECT_NE(report.text.find(fanLine(rules, id)), std::string::npos);
  }
  // Comparing whole vectors checks the number of totals, their values and their order at once.
  EXPECT_EQ(totalsIn(report.text), totals);
  EXPECT_EQ(occurrences(report.text, "番 | "), fans);
  // A special form has a heading of its own without these words, so numbered headings are counted
  // only for ordinary groupings.
  if (!report.special) { EXPECT_EQ(occurrences(report.text, "种分组===="), report.groupings.size()); }
}

TEST(FanReport, TheTotalsOfTypedHandsOfEveryFamilyAreTheTableScorersTotals) {
  // In these rows ids 1-9 are 万, 10-18 索, 19-27 筒 and 28-34 the honours. A full hand is 14 tiles,
  // and each meld takes three off the concealed part, a kong included. The row with a chow, a pung
  // and a kong therefore lists 14 - 9 = 5 tiles.
  const std::vector<HandCase> cases = {
      {"GuoBiao: four each of 1-3万 and a pair",
       FanRules::GuoBiao,
       {},
       {},
       {},
       {},
       {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}},
      {"GuoBiao: thirteen orphans",
       FanRules::GuoBiao,
       {},
       {},
       {},
       {},
       {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 1}},
      {"GuoBiao: lesser honours and knitted",
       FanRules::GuoBiao,
       {},
       {},
       {},
       {},
       {1, 4, 7, 11, 14, 17, 21, 24, 28, 29, 30, 31, 32, 33}},
      {"GuoBiao: greater honours and knitted",
       FanRules::GuoBiao,
       {},
       {},
       {},
       {},
       {1, 4, 7, 11, 14, 21, 24, 28, 29, 30, 31, 32, 33, 34}},
      {"GuoBiao: a chow, a pung and a concealed kong", FanRules::GuoBiao, {2}, {28}, {}, {34}, {4, 5, 6, 13, 13}},
      {"GuoBiao: an exposed kong and two pungs", FanRules::GuoBiao, {}, {10, 19}, {5}, {}, {22, 23, 24, 30, 30}},
      {"GuoBiao: a plain hand", FanRules::GuoBiao, {}, {}, {}, {}, {2, 3, 4, 11, 12, 13, 21, 22, 23, 6, 7, 8, 9, 9}},
      {"GuoBiao: no win", FanRules::GuoBiao, {}, {}, {}, {}, {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 28, 29}},
      {"RaVarav: the panel's starting hand",
       FanRules::RaVarav,
       {},
       {},
       {},
       {},
       {5, 5, 7, 7, 8, 8, 11, 11, 13, 13, 13, 13, 16, 16}},
      {"RaVarav: all pungs", FanRules::RaVarav, {}, {}, {}, {}, {1, 1, 1, 2, 2, 2, 4, 4, 4, 12, 12, 12, 15, 15}},
      {"RaVarav: a full flush", FanRules::RaVarav, {}, {}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 5, 5}},
      {"RaVarav: a pung and a concealed kong", FanRules::RaVarav, {}, {9}, {}, {18}, {1, 2, 3, 11, 12, 13, 15, 15}},
      {"RaVarav: a four in a plain hand",
       FanRules::RaVarav,
       {},
       {},
       {},
       {},
       {1, 1, 1, 1, 2, 3, 11, 12, 13, 14, 15, 16, 9, 9}},
      {"RaVarav: no win", FanRules::RaVarav, {}, {}, {}, {}, {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 18}},
      {"GuiYang: all pungs", FanRules::GuiYangZhuoJi, {}, {}, {}, {}, {1, 1, 1, 2, 2, 2, 4, 4, 4, 12, 12, 12, 15, 15}},
      {"GuiYang: seven pairs", FanRules::GuiYangZhuoJi, {}, {}, {}, {}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}},
      {"GuiYang: a full flush of dots",
       FanRules::GuiYangZhuoJi,
       {},
       {},
       {},
       {},
       {19, 20, 21, 22, 23, 24, 25, 26, 27, 19, 20, 21, 23, 23}},
      {"GuiYang: a plain hand",
       FanRules::GuiYangZhuoJi,
       {},
       {},
       {},
       {},
       {1, 2, 3, 11, 12, 13, 21, 22, 23, 5, 6, 7, 9, 9}},
      {"GuiYang: a pung meld", FanRules::GuiYangZhuoJi, {}, {1}, {}, {}, {11, 12, 13, 21, 22, 23, 5, 6, 7, 9, 9}},
      {"GuiYang: no win", FanRules::GuiYangZhuoJi, {}, {}, {}, {}, {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 18}},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The expectation is read from the row's label: a losing row must contain the words "no win",
    // and any other row is required to win.
    const bool mustWin = std::string(c.what).find("no win") == std::string::npos;
    expectMatchesEngine(c.rules, meldsOf(c), c.hand, mustWin);
  }
}

TEST(FanReport, EveryDemoHandOfTheNationalPatternTableScoresAsTheTableScorerScoresIt) {
  int demos = 0;
  for (const MjPointConfigRow& row : MjPointConfig::rows()) {
    // The empty-hand test is needed as well as the flag, because engineWin reads the last tile of
    // the hand.
    if (!row.hasDemo || row.demo.hand.empty()) continue;
    SCOPED_TRACE(row.name);
    std::vector<PairData> melds;
    for (const MjPointDemoMeld& m : row.demo.pair) {
      // Guards the reads of the first card below. The assertion leaves the whole test, not just
      // this row.
      ASSERT_FALSE(m.cards.empty());
      // Stays empty when the action is of no listed kind or the create call refuses the tile; the
      // assertion after the switch then stops the test before the dereference.
      std::optional<PairData> meld;
      switch (static_cast<MjPairType>(m.action)) {
        case MjPairType::kChow: meld = PairData::createChow(m.cards[0]); break;
        case MjPairType::kPeng: meld = PairData::createPeng(m.cards[0]); break;
        case MjPairType::kChowGang: meld = PairData::createChowGang(m.cards[0]); break;
        case MjPairType::kMingGang: meld = PairData::createMingGang(m.cards[0]); break;
        case MjPairType::kAnGang: meld = PairData::createAnGang(m.cards[0]); break;
        default: break;
      }
      ASSERT_TRUE(meld) << "meld kind " << m.action;
      melds.push_back(*meld);
    }
    const EngineWin engine = engineWin(FanRules::GuoBiao, melds, row.demo.hand);
    // A demo need not be a complete hand, so a win is not demanded, only that both sides agree.
    // The engine result taken above serves the count of wins.
    expectMatchesEngine(FanRules::GuoBiao, melds, row.demo.hand, false);
    demos += engine.wins ? 1 : 0;
  }
  // Keeps the test from passing on nothing, as it would if every row were skipped or no demo hand
  // won.
  EXPECT_GE(demos, 4) << "the table's complete demo hands win";
}

TEST(FanReport, TheStartingHandIsNoSpecialFormAndItsFirstGroupingIsSevenPairs) {
  // The hand is 1,1,1,1,2,2,2,2,3,3,3,3,4,4, which splits into two pairs each of 1, 2 and 3 and
  // one of 4, seven in all. It also splits into sets and a pair, hence at least two groupings.
  const std::vector<int> hand = numArrWithStr(TestCalulateGuoBiaoPointLayer::kStartingHand);
  const FanReport report = scoreTypedHand(FanRules::GuoBiao, {}, hand);
  EXPECT_FALSE(report.special);
  // Must be an assertion that stops the test, since the next lines index the first grouping.
  ASSERT_GE(report.groupings.size(), 2u);
  ASSERT_EQ(report.groupings[0].melds.size(), 7u);
  for (const PairData& m : report.groupings[0].melds) EXPECT_EQ(m.getAction(), MjPairType::kJiang);
  // Cuts the report before the second heading so that the counts below see the first grouping
  // only. If that heading were missing, find would give npos and the whole text would be kept.
  const std::string first = report.text.substr(0, report.text.find("====第2种分组===="));
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this heading.
  EXPECT_EQ(first.rfind("====第1种分组====", 0), 0u);
  EXPECT_EQ(occurrences(first, "\n[将: "), 7u);
  EXPECT_NE(first.find("\n------------------------------\n"), std::string::npos);

  // A pung of 5 is typed beside a complete 14-tile orphans hand, more tiles than a real hand has.
  // The special form is still recognised from the concealed tiles.
  const FanReport orphans = scoreTypedHand(FanRules::GuoBiao, meldsOf({"", FanRules::GuoBiao, {}, {5}, {}, {}, {}}),
                                           std::vector<int>{1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 34});
  EXPECT_TRUE(orphans.special);
  EXPECT_EQ(orphans.text.rfind("====特殊牌型====\n------------------------------\n", 0), 0u);
  EXPECT_EQ(occurrences(orphans.text, "种分组"), 0u);
  EXPECT_EQ(occurrences(orphans.text, "\n["), 0u) << "typed melds take no part in a special form";
  EXPECT_NE(orphans.text.find("十三幺"), std::string::npos);
}

TEST(FanReport, TheRaVaravTotalIsTwoToThePowerOfThePointsLessOne) {
  const FanReport report =
      scoreTypedHand(FanRules::RaVarav, {}, std::vector<int>{1, 1, 1, 2, 2, 2, 4, 4, 4, 12, 12, 12, 15, 15});
  // Without a grouping the loop would check nothing and the test would pass.
  ASSERT_FALSE(report.groupings.empty());
  for (const FanGrouping& g : report.groupings) {
    int points = 0;
    for (auto id : g.points.view()) points += RaVaravPointDataBase::create(id)->point;
    // One point gives 1, two give 2 and three give 4. The 64-bit one keeps larger powers from
    // overflowing an int, and the points must come to at least 1, because a shift by a negative
    // number is undefined.
    EXPECT_EQ(g.total, std::int64_t{1} << (points - 1));
  }
}

TEST(FanReport, TheBoxesAreParsedAtAsciiCommasKeepingNumbersAboveZero) {
  struct Case {
    const char* text;
    std::vector<int> ids;
  };
  // The parser sets no upper limit, so 99 is kept and left for the scoring to turn down. Spaces
  // around a number are ignored, while a piece such as "3a" is dropped whole and not read as 3.
  // Typed order is kept, as "34,1" shows.
  const std::vector<Case> cases = {
      {"1,1,1,99,x,2", {1, 1, 1, 99, 2}},
      {" 3 , 4,,5,", {3, 4, 5}},
      {"2，3", {}},  // a full-width comma joins two ids into one piece
      {"x,0,-3", {}},
      {"", {}},
      {"7,3a,8", {7, 8}},
      {"34,1", {34, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(numArrWithStr(c.text), c.ids) << c.text;
}

TEST(FanReport, TheWaitsListEachDiscardWithTheTilesThatThenWin) {
  // 西 discarded, 1-8万 + 1索 three times + a pair of 5筒 wait on 3, 6 and 9万.
  const std::string ting =
      tingText(FanRules::GuoBiao, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 23, 23, 30});
  // With 3 added the 万 split as 123 345 678, with 6 as 123 456 678 and with 9 as 123 456 789. The
  // three 1索 and the two 5筒 complete the hand each time. No other discard leaves a waiting hand,
  // so there is a single line.
  EXPECT_EQ(ting, "[西]3万;6万;9万;\n\n");
  struct Case {
    const char* what;
    FanRules rules;
    std::vector<int> hand;
    bool none;
  };
  // Waits are looked for by discarding one tile of 14, so 13 tiles give none. With two dots in a
  // RaVarav hand, discarding either still leaves the other, and no win is possible. With one dot,
  // that dot is the only discard that can lead to a win.
  const std::vector<Case> cases = {
      {"13 tiles", FanRules::GuoBiao, {1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 23, 23}, true},
      {"RaVarav with two dots", FanRules::RaVarav, {1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 19, 20, 13}, true},
      {"RaVarav with one dot", FanRules::RaVarav, {1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 13, 13, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = tingText(c.rules, c.hand);
    if (c.none) {
      EXPECT_EQ(text, "没法胡\n\n");
    } else {
      EXPECT_EQ(text, "[2筒]3万;6万;9万;\n\n") << "only the dot is tried as the discard, and no dot wins";
    }
  }
  // The grouping of the same two-dot RaVarav hand does not look at the void suit.
  const FanReport grouped =
      scoreTypedHand(FanRules::RaVarav, {}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 19, 20, 21});
  // The tiles form 123 456 789万, 123筒 and a pair of 1索, a complete hand if the dots are allowed to
  // count.
  EXPECT_FALSE(grouped.groupings.empty());
}

TEST(FanReport, TheLegendHasALinePerSuitAndOneForTheHonours) {
  const std::string legend = tileLegend(34);
  EXPECT_EQ(legend.rfind("\n1万[01]  | 2万[02]", 0), 0u);
  // Every line of the legend begins with a line break and none follows the last, so the breaks
  // equal the lines: three suits and the honours give 4, and the 18 tiles of two suits give 2.
  EXPECT_EQ(occurrences(legend, "\n"), 4u);
  EXPECT_NE(legend.find("9万[09]\n1索[10]"), std::string::npos);
  EXPECT_NE(legend.find("\n东[28]  | 南[29]"), std::string::npos);
  const std::string end = "中[32]  | 发[33]  | 白[34]";
  // Protects the subtraction below, which is unsigned and would wrap round if the legend were
  // shorter than the expected ending.
  ASSERT_GE(legend.size(), end.size());
  EXPECT_EQ(legend.substr(legend.size() - end.size()), end);
  EXPECT_EQ(occurrences(tileLegend(18), "\n"), 2u);
}

// ---- the panels

class FanCalculatorPanelTest : public DebugPanelTest {
 protected:
  // Gives the text of the open result dialog, or an empty string when there is none. A comparison
  // with a text that is not empty therefore also proves that a dialog is open.
  std::string resultText(TestCalulatePointLayer& panel) {
    auto alert = panel.getResultAlert();
    return alert ? alert->getData().msg : std::string();
  }
};

TEST_F(FanCalculatorPanelTest, TheMenuRowsOpenThePanelsWithTheirStartingHandsAndButtons) {
  auto guoBiao = openFromMenu<TestCalulateGuoBiaoPointLayer>("国标算番");
  ASSERT_NE(guoBiao, nullptr);
  EXPECT_EQ(guoBiao->getTitleLabel()->getString(), "国标算番");
  EXPECT_EQ(guoBiao->getEditBox(TestCalulatePointLayer::kHand)->getText(), "1,1,1,1,2,2,2,2,3,3,3,3,4,4");
  for (auto box : {TestCalulatePointLayer::kChow, TestCalulatePointLayer::kPeng, TestCalulatePointLayer::kMingGang,
                   TestCalulatePointLayer::kAnGang})
    EXPECT_EQ(guoBiao->getEditBox(box)->getText(), "");
  // This panel's caption has a space between the two characters, while the RaVarav panel's has
  // none, so the two literals are not interchangeable.
  EXPECT_TRUE(hasText(guoBiao->getConfirmButton(), "确 定"));
  EXPECT_TRUE(hasText(guoBiao->getTingButton(), "听"));
  EXPECT_TRUE(hasText(guoBiao, TestCalulatePointLayer::kHint));
  EXPECT_TRUE(hasText(guoBiao, TestCalulatePointLayer::kNote));
  EXPECT_TRUE(hasText(guoBiao, tileLegend(34)));
  // Clears the first panel and runs some frames before the second menu row is opened, so that the
  // panels do not stack up.
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(10);

  auto raVarav = openFromMenu<TestCalulateRaVaravPointLayer>("血战算番");
  ASSERT_NE(raVarav, nullptr);
  EXPECT_EQ(raVarav->getEditBox(TestCalulatePointLayer::kHand)->getText(), "5,5,7,7,8,8,11,11,13,13,13,13,16,16");
  EXPECT_TRUE(hasText(raVarav->getConfirmButton(), "确定"));
  // The legend and the void-suit note are one text joined by a line break, so they are matched as
  // one string.
  EXPECT_TRUE(hasText(raVarav, tileLegend(18) + "\n筒子是缺牌"));
}

TEST_F(FanCalculatorPanelTest, ConfirmShowsTheReportOverThePanelAndClosingBringsTheBoxesBack) {
  auto panel = openFromMenu<TestCalulateGuoBiaoPointLayer>("国标算番");
  ASSERT_NE(panel, nullptr);
  auto chow = panel->getEditBox(TestCalulatePointLayer::kChow);
  auto hand = panel->getEditBox(TestCalulatePointLayer::kHand);
  retype(*chow, "2");
  // Eleven concealed tiles, because the chow typed above stands for the other three of 14. The
  // chow box takes the middle tile, so 2 is shown as 1-2-3万 in the report.
  retype(*hand, "4,5,6,13,14,15,21,22,23,30,30");
  ASSERT_NE(panel->getConfirmButton(), nullptr);
  tapNode(*panel->getConfirmButton());
  settleDialogs();
  auto alert = panel->getResultAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getParent(), panel.get()) << "the dialog is the panel's own, not the alert stack's";
  // The panel must still be the top entry of the alert stack while its own dialog is open.
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertArr().back(), panel);
  const std::vector<PairData> melds = {*PairData::createChow(2)};
  const std::vector<int> ids = {4, 5, 6, 13, 14, 15, 21, 22, 23, 30, 30};
  // The expected text is worked out from ids written here by hand, so a fault in reading the boxes
  // would show as a difference.
  EXPECT_EQ(resultText(*panel), scoreTypedHand(FanRules::GuoBiao, melds, ids).text);
  EXPECT_NE(resultText(*panel).find("\n[吃: 1万 | 2万 | 3万]"), std::string::npos) << resultText(*panel);
  EXPECT_EQ(alert->getData().title, "");
  EXPECT_TRUE(alert->getData().needCloseBtn);
  EXPECT_EQ(alert->getLeftButton(), nullptr);
  EXPECT_EQ(alert->getRightButton(), nullptr);
  // Goes through every box by its number, which relies on the Box values running from 0 up to
  // kBoxCount.
  for (int b = 0; b < TestCalulatePointLayer::kBoxCount; ++b) {
    auto box = panel->getEditBox(static_cast<TestCalulatePointLayer::Box>(b));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->isEnabled());
  }
  alert->close();
  // The dialog leaves its parent in the course of these frames, so the checks on its removal come
  // after them.
  frames(20);
  EXPECT_EQ(alert->getParent(), nullptr) << "the dialog is gone";
  // Drops the test's own reference first, so that it cannot be what keeps the closed dialog alive
  // when the panel is asked for it.
  alert.reset();
  EXPECT_EQ(panel->getResultAlert(), nullptr);
  for (int b = 0; b < TestCalulatePointLayer::kBoxCount; ++b) {
    auto box = panel->getEditBox(static_cast<TestCalulatePointLayer::Box>(b));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
  }
  // Hiding and showing the boxes must not lose what was typed.
  EXPECT_EQ(chow->getText(), "2");
  EXPECT_EQ(hand->getText(), "4,5,6,13,14,15,21,22,23,30,30");
}

TEST_F(FanCalculatorPanelTest, BrokenEntriesToastAndOpenNoDialog) {
  struct Case {
    const char* what;
    bool raVarav;
    const char* chow;
    const char* hand;
    bool ting;
    const char* toast;   // empty: a dialog opens
    const char* result;  // the dialog's whole text, when fixed
  };
  // One bad id spoils a whole chow entry: "3,28" is refused for 28 although 3 is valid. A hand box
  // with no usable number gives the toast for both buttons. An id that parses but is no tile, such
  // as 99, is no entry error: the dialog opens and says that the hand does not win.
  const std::vector<Case> cases = {
      {"a chow by 1", false, "1", "1,2,3", false, "ID为1的牌不能创建吃", ""},
      {"a chow by an honour", false, "3,28", "1,2,3", false, "ID为28的牌不能创建吃", ""},
      {"no concealed tile", false, "", "x,0,-3", false, "没有手牌，不能胡牌", ""},
      {"waits of no tile", true, "", "，", true, "没有手牌，不能胡牌", ""},
      {"waits of 13 tiles", false, "", "1,2,3,4,5,6,7,8,10,10,10,23,23", true, "", "没法胡\n\n"},
      {"waits with two void tiles", true, "", "1,2,3,4,5,6,7,8,10,10,10,19,20,13", true, "", "没法胡\n\n"},
      {"a hand that does not win", false, "", "1,2,4,5,7,8,10,11,13,14,16,17,28,29", false, "", "没法胡\n\n"},
      {"an id beyond the tiles", false, "", "1,1,1,2,2,2,3,3,3,4,4,4,5,99", false, "", "没法胡\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held by the shared base type because the rows open either of two panel classes.
    std::shared_ptr<TestCalulatePointLayer> panel;
    if (c.raVarav) panel = openFromMenu<TestCalulateRaVaravPointLayer>("血战算番");
    else panel = openFromMenu<TestCalulateGuoBiaoPointLayer>("国标算番");
    ASSERT_NE(panel, nullptr);
    retype(*panel->getEditBox(TestCalulatePointLayer::kChow), c.chow);
    retype(*panel->getEditBox(TestCalulatePointLayer::kHand), c.hand);
    ASSERT_NE(c.ting ? panel->getTingButton() : panel->getConfirmButton(), nullptr);
    tapNode(*(c.ting ? panel->getTingButton() : panel->getConfirmButton()));
    settleDialogs();
    // Tests the first character, so an empty toast string selects the branch that expects a
    // dialog.
    if (*c.toast) {
      EXPECT_EQ(lastToast(), c.toast);
      EXPECT_EQ(panel->getResultAlert(), nullptr);
      // With no dialog opened, the boxes must stay on view for the entry to be corrected.
      EXPECT_TRUE(panel->getEditBox(TestCalulatePointLayer::kHand)->isVisible());
    } else {
      EXPECT_EQ(resultText(*panel), c.result);
    }
    // A refused entry stays in its box as typed; nothing is cleared or rewritten.
    EXPECT_EQ(panel->getEditBox(TestCalulatePointLayer::kChow)->getText(), c.chow);
    // Each row opens a new panel, so the old one and any dialog on it are cleared away first.
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(FanCalculatorPanelTest, TheRaVaravPanelListsTheWaitsAndScoresItsStartingHand) {
  auto panel = openFromMenu<TestCalulateRaVaravPointLayer>("血战算番");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getConfirmButton(), nullptr);
  tapNode(*panel->getConfirmButton());
  settleDialogs();
  const std::vector<int> start = numArrWithStr(TestCalulateRaVaravPointLayer::kStartingHand);
  // The expected report comes from the same starting-hand constant that fills the box, so changing
  // the hand needs no change here.
  const FanReport expected = scoreTypedHand(FanRules::RaVarav, {}, start);
  EXPECT_EQ(resultText(*panel), expected.text);
  EXPECT_EQ(totalsIn(resultText(*panel)).size(), expected.groupings.size());
  // The boxes are hidden and disabled while a dialog is open, so it is closed and given time to go
  // before the hand is retyped.
  panel->getResultAlert()->close();
  frames(20);
  // The 2筒 is the only dot and so the only discard tried. What remains is 1-8万, three 1索 and a
  // pair of 4索, which again waits on 3, 6 and 9万.
  retype(*panel->getEditBox(TestCalulatePointLayer::kHand), "1,2,3,4,5,6,7,8,10,10,10,13,13,20");
  ASSERT_NE(panel->getTingButton(), nullptr);
  tapNode(*panel->getTingButton());
  settleDialogs();
  EXPECT_EQ(resultText(*panel), "[2筒]3万;6万;9万;\n\n");
}

TEST_F(FanCalculatorPanelTest, ThePanelIsDrawnWithItsGreyBoxesRedHandAndTheDialogOverIt) {
  auto panel = openFromMenu<TestCalulateGuoBiaoPointLayer>("国标算番");
  ASSERT_NE(panel, nullptr);
  frames(20);
  auto shot = screenshot("fan_calculator");
  ASSERT_TRUE(shot->ok());
  // The box colour is matched exactly, while the other three tests take ranges, because the
  // blended edges of drawn text vary in shade.
  const auto grey = [](eng::Color4B c) { return c.r == 200 && c.g == 200 && c.b == 200; };
  const auto red = [](eng::Color4B c) { return c.r > 180 && c.g < 80 && c.b < 80; };
  const auto white = [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const auto blue = [](eng::Color4B c) { return c.b > 150 && c.r < 120; };
  for (int b = 0; b < TestCalulatePointLayer::kBoxCount; ++b) {
    const eng::Rect box = worldBox(*panel->getEditBox(static_cast<TestCalulatePointLayer::Box>(b)));
    SCOPED_TRACE(b);
    // Sixty per cent of the area leaves room for the text and the edges, which are not the plain
    // grey.
    EXPECT_GT(shot->count(box, grey), static_cast<int>(box.size.width * box.size.height * 0.6));
  }
  // Measured before the dialog opens and used again afterwards, so both pictures are compared over
  // the same area.
  const eng::Rect handBox = worldBox(*panel->getEditBox(TestCalulatePointLayer::kHand));
  EXPECT_GT(shot->count(handBox, red), 80) << "the starting hand in red";
  // The chow box starts empty, so any red in it would be text drawn in the wrong place.
  EXPECT_EQ(shot->count(worldBox(*panel->getEditBox(TestCalulatePointLayer::kChow)), red), 0);
  EXPECT_GT(shot->count(worldBox(*panel->getConfirmButton()), blue), 60);
  EXPECT_GT(shot->count(worldBox(*panel->getTingButton()), blue), 30);
  auto legend = named<eng::Label>(panel, "tileLegend");
  ASSERT_NE(legend, nullptr);
  const eng::Rect legendBox = worldBox(*legend);
  EXPECT_GT(legendBox.getMinY(), 0.0f) << "the legend fits on the screen";
  EXPECT_GT(shot->count(legendBox, white), 400);

  ASSERT_NE(panel->getConfirmButton(), nullptr);
  tapNode(*panel->getConfirmButton());
  frames(30);
  auto withDialog = screenshot("fan_calculator_result");
  ASSERT_TRUE(withDialog->ok());
  // The same area held more than 80 red pixels before. The small allowance is for stray reddish
  // pixels of whatever is now drawn there.
  EXPECT_LT(withDialog->count(handBox, red), 10) << "the boxes hide under the dialog";
  auto alert = panel->getResultAlert();
  ASSERT_NE(alert, nullptr);
  const eng::Rect frame = worldBox(*alert->getFrameNode());
  const eng::Color4B middle = withDialog->at(frame.getMidX(), frame.getMidY());
  // The three channels add up to at most 765, so over 300 means an average above 100 each, a loose
  // test that a light frame passes and a dark panel does not.
  EXPECT_GT(middle.r + middle.g + middle.b, 300) << "the dialog's light frame over the dark panel";
}

}  // namespace
}  // namespace mj::debugtest
