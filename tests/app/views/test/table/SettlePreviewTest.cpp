// The settlement preview against the real settlement screens and result alerts: the made-up
// records of each variant, the buttons that open the screens over them and the panel's answers
// to the screens' buttons, the result alerts hidden when they have played, and the panel's look.

#include <gtest/gtest.h>

#include <set>

#include "../TestPanelsTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/uikit/NetImage.h"
#include "app/views/game/seat/settlenew/GuiYangSettle.h"
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"
#include "app/views/game/seat/settlenew/RaVaravSettle.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"
#include "app/views/test/table/TestNewSettleLayer.h"

namespace mj::debugtest {
namespace {

using Builder = SeatLocalSettleData::Ptr (*)(RandomEngine&);

// Each case is filled positionally in recordCases(), so a field added or moved here has to be
// added or moved in all the initialisers there. The four vectors run parallel to the record's
// rows: index k in tiles, melds, points and deltaGold speaks of row k, with row 0 being the
// player's own.
struct RecordCase {
  const char* name;
  Builder build;
  bool raVarav;
  // Number of hand tiles per row. Its length is also the expected row count, and the test asserts
  // that before it indexes any of the other vectors.
  std::vector<int> tiles;
  std::vector<std::vector<MjPairType>> melds;
  std::vector<std::size_t> points;      // entries per row
  // An empty list switches the gold check off, as for 二人麻将, whose gold is drawn afresh for each
  // build. A non-empty list needs one entry per row.
  std::vector<std::int64_t> deltaGold;  // empty: random
  // One value for the whole record: every row must report it. It is 1 for 贵阳捉鸡 and 0 for the other
  // four.
  int zhuoJi;
};

const std::vector<RecordCase>& recordCases() {
  using P = MjPairType;
  // A function-local static is built at the first call and lives until the program ends, so the
  // returned reference stays valid for callers.
  static const std::vector<RecordCase> cases = {
      {"二人麻将",
       &TestNewSettleLayer::newErRenSettleData,
       false,
       {10, 8},
       {{P::kPeng}, {P::kPeng, P::kChowGang}},
       {0, 3},
       {},
       0},
      {"大众麻将",
       &TestNewSettleLayer::newDaZhongSettleData,
       false,
       {10, 8, 8, 8},
       {{P::kPeng}, {P::kPeng, P::kChowGang}, {P::kPeng, P::kChowGang}, {P::kPeng, P::kChowGang}},
       {0, 3, 3, 3},
       {100000, -100000, -100000, -100000},
       0},
      {"贵阳捉鸡",
       &TestNewSettleLayer::newGuiYangZhuoJiSettleData,
       false,
       {10, 8, 8, 8},
       {{P::kPeng}, {P::kPeng, P::kChowGang}, {P::kPeng, P::kChowGang}, {P::kPeng, P::kChowGang}},
       {0, 0, 0, 0},
       {100000, -100000, -100000, -100000},
       1},
      {"血流成河",
       &TestNewSettleLayer::newXueLiuChengHeSettleData,
       true,
       {13, 13, 14, 13},
       {{}, {}, {}, {}},
       {3, 0, 3, 6},
       {100000, -100000, 100000, -100000},
       0},
      {"疯狂血战",
       &TestNewSettleLayer::newFengKuangXueZhanSettleData,
       true,
       {13, 13, 14, 13},
       {{}, {}, {}, {}},
       {3, 0, 3, 6},
       {100000, -100000, 100000, -100000},
       0},
  };
  return cases;
}

// One engine with a fixed seed runs through all the cases, so the draws of a later variant depend
// on how many numbers the earlier ones took. The expectations therefore hold fixed values only
// where the builder is deterministic, and ranges elsewhere.
TEST(TestNewSettleRecords, EachVariantsRecordHoldsItsRowsWithTheOwnRowFirst) {
  RandomEngine rng(5);
  for (const RecordCase& c : recordCases()) {
    SCOPED_TRACE(c.name);
    const auto record = c.build(rng);
    ASSERT_NE(record, nullptr);
    // The two casts are checked against opposite values, so a record must belong to exactly one of
    // the two families; a plain base record or one of the wrong family fails.
    EXPECT_EQ(dynamic_cast<RaVaravSeatLocalSettleData*>(record.get()) != nullptr, c.raVarav);
    EXPECT_EQ(dynamic_cast<GuoBiaoSeatLocalSettleData*>(record.get()) != nullptr, !c.raVarav);
    EXPECT_FALSE(record->getRoomData());
    const auto& rows = record->getSettlePlayerDataArr();
    // This must stop the test rather than just report, because the loop below uses k to index
    // vectors that are as long as c.tiles.
    ASSERT_EQ(rows.size(), c.tiles.size());
    // The player's own uid carries a random sign that the other rows share. With -1 four rows read
    // -1, -2, -3, -4, and with 1 they read 1, 2, 3, 4; row 0 has the own uid in both cases.
    const std::int64_t sign = record->getSelfUid();
    ASSERT_TRUE(sign == 1 || sign == -1);
    // Compares the pointers, so the own data must be the very object in row 0 and not an equal
    // copy.
    EXPECT_EQ(record->getSelfSettleData(), rows[0]);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE(k);
      const auto& row = *rows[k];
      EXPECT_EQ(row.getUid(), sign * static_cast<std::int64_t>(k + 1));
      if (c.raVarav) {
        EXPECT_NE(dynamic_cast<const RaVaravSeatLocalSettlePlayerData*>(&row), nullptr);
      } else {
        EXPECT_NE(dynamic_cast<const GuoBiaoSeatLocalSettlePlayerData*>(&row), nullptr);
      }
      EXPECT_EQ(row.getNickname(), "名字五个字");
      EXPECT_EQ(row.getFromName().value_or(""), "您");
      // The fallback differs from the expected text on purpose: an absent icon reads as "x" and
      // fails, while an icon that is present but empty passes.
      EXPECT_EQ(row.getIcon().value_or("x"), "");
      ASSERT_EQ(row.getHandCardDataArr().size(), static_cast<std::size_t>(c.tiles[k]));
      for (const auto& tile : row.getHandCardDataArr()) EXPECT_EQ(tile.getId(), 1);
      // The actions are collected in the order of the row, so the comparison with c.melds[k]
      // checks their order as well as their number: kPeng before kChowGang.
      std::vector<MjPairType> melds;
      for (const auto& m : row.getPairDataArr()) {
        melds.push_back(m.getAction());
        EXPECT_EQ(m.getCards().size(), 1u);
        EXPECT_EQ(m.getCards()[0], 1);
      }
      EXPECT_EQ(melds, c.melds[k]);
      EXPECT_EQ(row.getPointDataArr().size(), c.points[k]);
      // The emptiness test comes first because c.deltaGold[k] would read past the end for a case
      // without fixed gold.
      if (!c.deltaGold.empty()) { EXPECT_EQ(row.getDeltaGold(), c.deltaGold[k]); }
      EXPECT_EQ(row.getZhuoJiCardId(), c.zhuoJi);
      // The outcome is random here, so just its range is checked: -1, 0 or 1. How the rows'
      // outcomes relate to each other is left to the test that repeats the builds.
      EXPECT_GE(row.getWinStatus(), -1);
      EXPECT_LE(row.getWinStatus(), 1);
    }
  }
}

// Reads row 1 because the own row of the two-player record has no point entries. Comparing the ids
// as a vector fixes their order too.
TEST(TestNewSettleRecords, TheTwoPlayerFansAreTheNationalFansOneToThreeAndTheRaVaravLinesAreBlank) {
  RandomEngine rng(9);
  const auto erRen = TestNewSettleLayer::newErRenSettleData(rng);
  std::vector<int> ids;
  for (const auto& p : erRen->getSettlePlayerDataArr()[1]->getPointDataArr()) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  for (const auto& p : erRen->getSettlePlayerDataArr()[1]->getPointDataArr()) EXPECT_FALSE(p.name.empty());
  const auto raVarav = TestNewSettleLayer::newXueLiuChengHeSettleData(rng);
  for (const auto& row : raVarav->getSettlePlayerDataArr()) {
    for (const auto& p : row->getPointDataArr()) EXPECT_TRUE(p.name.empty());
  }
}

// A statistical test made repeatable by its seed. The 300 rounds give 600 gold draws and 300
// four-row outcomes, enough to tell drawn values from constant ones. A change in the number or
// order of draws inside a builder shifts all later values, though the thresholds leave wide room
// for that.
TEST(TestNewSettleRecords, EveryBuildDrawsAgainWithinTheRanges) {
  RandomEngine rng(21);
  std::set<std::int64_t> signs;
  std::set<std::vector<int>> daZhongStatuses;
  std::set<std::int64_t> goldSeen;
  for (int i = 0; i < 300; ++i) {
    const auto erRen = TestNewSettleLayer::newErRenSettleData(rng);
    signs.insert(erRen->getSelfUid());
    const auto& rows = erRen->getSettlePlayerDataArr();
    // The sum is 0 for 1 and -1 in either order and for 0 and 0. Two winners would give 2, and a
    // winner beside a tie would give 1.
    EXPECT_EQ(rows[0]->getWinStatus() + rows[1]->getWinStatus(), 0) << "one wins as the other loses, or both tie";
    for (const auto& row : rows) {
      // The fallback 0 lies below 101, so a missing title fails here. The upper bound alone would
      // let it pass, which is why the bounds work as a pair.
      EXPECT_GE(row->getNewtitle().value_or(0), 101);
      EXPECT_LE(row->getNewtitle().value_or(0), 104);
      EXPECT_GE(row->getDeltaGold(), 200);
      EXPECT_LE(row->getDeltaGold(), 1000);
      EXPECT_GE(row->getAddGold(), 20);
      EXPECT_LE(row->getAddGold(), 100);
      EXPECT_GE(row->getDoubleCount().value_or(0), 1);
      EXPECT_LE(row->getDoubleCount().value_or(0), 5);
      // Zero is a valid count here, so the fallback has to be -1 for a missing value to fail.
      EXPECT_GE(row->getTaskTimes().value_or(-1), 0);
      EXPECT_LE(row->getTaskTimes().value_or(-1), 5);
      goldSeen.insert(row->getDeltaGold());
    }
    std::vector<int> statuses;
    const auto daZhong = TestNewSettleLayer::newDaZhongSettleData(rng);
    for (const auto& row : daZhong->getSettlePlayerDataArr()) { statuses.push_back(row->getWinStatus()); }
    daZhongStatuses.insert(statuses);
  }
  // Both signs must have turned up in the 300 builds; a sign stuck at one value would leave a set
  // of one.
  EXPECT_EQ(signs, (std::set<std::int64_t>{-1, 1}));
  EXPECT_GT(goldSeen.size(), 100u);
  // Four equal outcomes could not occur if the rows were balanced against each other as in the
  // two-player record. Seeing one such set shows that the rows are independent.
  EXPECT_TRUE(daZhongStatuses.count({1, 1, 1, 1}) || daZhongStatuses.count({-1, -1, -1, -1}))
      << "the four statuses are drawn one by one";
  // Three outcomes in each of four rows allow at most 81 combinations, so this asks for about half
  // of them to be seen.
  EXPECT_GT(daZhongStatuses.size(), 40u);
}

class SettlePreviewTest : public DebugPanelTest {
 protected:
  // The newest alert is the last in the array. The panel is itself an alert, so once a screen
  // above it has closed this returns the panel again, and the tests use that to see that the
  // screen is gone.
  std::shared_ptr<AlertLayerBase> topAlert() const {
    const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : alerts.back();
  }
};

TEST_F(SettlePreviewTest, EachVariantButtonOpensItsScreenOverANewRecordWithThePanelAsTarget) {
  auto panel = openPanel<TestNewSettleLayer>("结算预览");
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* button;
    // A predicate instead of a type, because some variants share a class and differ just in
    // getKind(), while 贵阳捉鸡 is told by its class alone.
    std::function<bool(const SettleLayer&)> isVariant;
    std::size_t rows;
  };
  const Case cases[] = {
      {"二人麻将",
       [](const SettleLayer& l) {
         auto* g = dynamic_cast<const GuoBiaoSettleLayer*>(&l);
         return g && g->getKind() == GuoBiaoSettleKind::kErRen;
       },
       2},
      {"大众麻将",
       [](const SettleLayer& l) {
         auto* g = dynamic_cast<const GuoBiaoSettleLayer*>(&l);
         return g && g->getKind() == GuoBiaoSettleKind::kDaZhong;
       },
       4},
      {"血流成河",
       [](const SettleLayer& l) {
         auto* r = dynamic_cast<const RaVaravSettleLayer*>(&l);
         return r && r->getKind() == RaVaravSettleKind::kXueLiu;
       },
       4},
      {"疯狂血战",
       [](const SettleLayer& l) {
         auto* r = dynamic_cast<const RaVaravSettleLayer*>(&l);
         return r && r->getKind() == RaVaravSettleKind::kFengKuang;
       },
       4},
      {"贵阳捉鸡", [](const SettleLayer& l) { return dynamic_cast<const GuiYangZhuoJiSettleLayer*>(&l) != nullptr; },
       4},
  };
  // Every round must end with the panel on top again, since the next one looks for its button on
  // the panel and taps it there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(buttonTitled(panel, c.button), nullptr);
    tapNode(*buttonTitled(panel, c.button));
    frames(2);
    auto view = std::dynamic_pointer_cast<SettleLayer>(topAlert());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(c.isVariant(*view));
    EXPECT_EQ(view->getTarget(), panel);
    EXPECT_FALSE(view->getArgs().zhuoJiId) << "no chicken tile flipped";
    ASSERT_NE(view->getSettleData(), nullptr);
    EXPECT_EQ(view->getSettleData()->getSettlePlayerDataArr().size(), c.rows);
    EXPECT_EQ(view->getCellGroups().size(), c.rows);
    const auto first = view->getSettleData();
    // Sharing leaves the screen open; continuing hides it and the panel stays.
    screenProbe().wait(2.5);
    // The handlers are called directly instead of tapping the screen's buttons, so this checks
    // what the panel does with the answer and not where the buttons stand.
    view->shareOnClicked();
    frames(2);
    EXPECT_EQ(topAlert(), view);
    view->continueOnClicked();
    screenProbe().wait(1);
    EXPECT_EQ(topAlert(), panel);
    // A second tap builds a new record.
    ASSERT_NE(buttonTitled(panel, c.button), nullptr);
    tapNode(*buttonTitled(panel, c.button));
    frames(2);
    auto again = std::dynamic_pointer_cast<SettleLayer>(topAlert());
    ASSERT_NE(again, nullptr);
    // The first screen is still held by view, so its address cannot have been reused and different
    // pointers do mean a different screen.
    EXPECT_NE(again, view);
    EXPECT_NE(again->getSettleData(), first);
    again->continueOnClicked();
    screenProbe().wait(1);
    EXPECT_EQ(topAlert(), panel);
  }
}

// The alert closes itself, so the test must catch it shortly after the tap and keep its own
// pointer; that pointer is what allows getIsFinished() to be read once the alert has left the
// screen.
TEST_F(SettlePreviewTest, AResultAnimationIsHiddenByThePanelWhenItHasPlayed) {
  auto panel = openPanel<TestNewSettleLayer>("结算预览");
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* button;
    std::function<bool(const AlertLayerBase&)> isKind;
  };
  const Case cases[] = {
      {"胜利动画", [](const AlertLayerBase& a) { return dynamic_cast<const SeatEndWinAlertLayer*>(&a) != nullptr; }},
      {"失败动画", [](const AlertLayerBase& a) { return dynamic_cast<const SeatEndLoseAlertLayer*>(&a) != nullptr; }},
      {"平局动画", [](const AlertLayerBase& a) { return dynamic_cast<const SeatEndTieAlertLayer*>(&a) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(buttonTitled(panel, c.button), nullptr);
    tapNode(*buttonTitled(panel, c.button));
    frames(1);
    auto alert = std::dynamic_pointer_cast<SeatEndAlertLayerBase>(topAlert());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(c.isKind(*alert));
    EXPECT_EQ(alert->getSelfSettleData(), nullptr) << "no record of its own";
    EXPECT_EQ(alert->getTarget(), panel);
    // Long enough for the animation to end. Both checks after it matter: the first says that it
    // played through, the second that the panel then took it down.
    screenProbe().wait(2.5);
    EXPECT_TRUE(alert->getIsFinished());
    EXPECT_EQ(topAlert(), panel) << "hidden at once when it has played";
  }
}

TEST_F(SettlePreviewTest, ThePanelLaysItsButtonsOnTheTableCloth) {
  auto panel = openPanel<TestNewSettleLayer>("结算预览");
  ASSERT_NE(panel, nullptr);
  frames(2);
  auto shot = screenshot("settle_preview");
  ASSERT_TRUE(shot->ok());
  // A blue that clearly outweighs red and green. For example (20, 60, 100) passes, as 100 > 80,
  // 100 > 85 and 20 < 60, while a grey fails at the first comparison. The sums are computed as
  // int, so they do not wrap at 255.
  const auto cloth = [](eng::Color4B c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.r < 60; };
  // The area measures 100 by 100, so 9000 asks for nine tenths of its 10000 points.
  EXPECT_GT(shot->count({40, 200, 100, 100}, cloth), 9000) << "the default cloth with no cloth installed";
  // The animation row above the centre, the variant buttons below it, in two columns.
  const auto win = buttonTitled(panel, "胜利动画");
  const auto lose = buttonTitled(panel, "失败动画");
  const auto erRen = buttonTitled(panel, "二人麻将");
  const auto daZhong = buttonTitled(panel, "大众麻将");
  const auto guiYang = buttonTitled(panel, "贵阳捉鸡");
  const auto xueLiu = buttonTitled(panel, "血流成河");
  ASSERT_TRUE(win && lose && erRen && daZhong && guiYang && xueLiu);
  const eng::Size screen = screenSize();
  // Y grows upwards, so a greater value is higher on the screen. The order checked from the top is
  // the animation row, the centre, 二人麻将 beside 大众麻将, then 血流成河, then 贵阳捉鸡.
  EXPECT_GT(win->getPositionY(), screen.height / 2);
  EXPECT_LT(erRen->getPositionX(), daZhong->getPositionX());
  EXPECT_FLOAT_EQ(erRen->getPositionY(), daZhong->getPositionY());
  EXPECT_FLOAT_EQ(guiYang->getPositionX(), xueLiu->getPositionX());
  EXPECT_LT(guiYang->getPositionY(), xueLiu->getPositionY());
  EXPECT_LT(xueLiu->getPositionY(), erRen->getPositionY());
  // The yellow and the orange buttons are drawn where they stand.
  const auto yellow = [](eng::Color4B c) { return c.r > 200 && c.g > 160 && c.b < 110; };
  // This overlaps with yellow: (220, 175, 50) counts as both. That is why the orange button is
  // also required to have more orange than yellow points.
  const auto orange = [](eng::Color4B c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90; };
  const eng::Rect w = worldBox(*win);
  const eng::Rect l = worldBox(*lose);
  EXPECT_GT(shot->count(w, yellow), w.size.width * w.size.height / 4);
  EXPECT_GT(shot->count(l, orange), l.size.width * l.size.height / 4);
  EXPECT_LT(shot->count(l, yellow), shot->count(l, orange));

  // The four-player screen over its record: every card has flown home and is drawn there.
  ASSERT_NE(daZhong, nullptr);
  tapNode(*daZhong);
  // The cards move in after the screen opens; measured too early, their boxes could still lie
  // outside the screen and fail the bounds below.
  screenProbe().wait(2.5);
  auto view = std::dynamic_pointer_cast<SettleLayer>(topAlert());
  ASSERT_NE(view, nullptr);
  auto settle = screenshot("settle_dazhong");
  ASSERT_TRUE(settle->ok());
  ASSERT_EQ(view->getCellGroups().size(), 4u);
  for (const auto& cell : view->getCellGroups()) {
    const eng::Rect box = worldBox(*cell);
    // Guards the colour count: an empty or collapsed box would tell nothing about what the card
    // draws.
    ASSERT_GT(box.size.width, 100.0f);
    EXPECT_GE(box.getMinX(), -1.0f) << "home on the screen";
    EXPECT_LE(box.getMaxX(), screen.width + 1.0f);
    // A card that drew just a flat background would have very few distinct colours inside its box.
    EXPECT_GT(settle->colours(box), 8) << "the card's pictures and texts";
  }
}

}  // namespace
}  // namespace mj::debugtest
