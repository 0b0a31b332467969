// The variants' settlement content, checked against what the table model settled: the GuoBiao
// win-action lines, pattern grid and fan totals; the RaVarav status lines, payment lists and
// totals (win tiles, or XueZhanDaoDi's gold result); the GuiYang win lines, scoring lists, net
// fans and the chicken panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/views/game/seat/settlenew/GuiYangSettle.h"
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"
#include "app/views/game/seat/settlenew/RaVaravSettle.h"
#include "app/views/game/seat/settlenew/SettleDetailParts.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/seat/CardNode.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

using settletest::frameOf;
using settletest::labelTexts;
using settletest::richTexts;

// A bare JSON member without braces, in the same shape as the longer per-seat strings of the
// GuiYang cases. A seat that holds just this and does not win reads "叫嘴".
const char* kReady = R"("isJiaoZui":true)";

// Compares red, green and blue and ignores alpha: the label reports a four-channel colour while
// the settle constants have three channels.
bool colourIs(const eng::Label& label, eng::Color3B c) {
  const eng::Color4B t = label.getTextColor();
  return t.r == c.r && t.g == c.g && t.b == c.b;
}

// The frames of the sprites directly below `node` and deeper.
std::vector<std::string> framesBelow(eng::Node& node) {
  std::vector<std::string> frames;
  settletest::forEachNode(node, [&frames](eng::Node& n) {
    const std::string f = frameOf(&n);
    // Nodes without a frame name are dropped. Tests that compare the whole result with a
    // one-element list therefore also prove that no second named sprite stands in that panel.
    if (!f.empty()) frames.push_back(f);
  });
  return frames;
}

// Matches a whole entry, not a part of it. A rich text must equal the expected markup from its
// first image to its last, scales included.
bool has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The tests share one path: a played table gives a settlement record, group() turns one row of it
// into the card group on the scene, and detailOf() opens that group's panel. The texts, frames and
// positions are then read from the live node tree.
class VariantSettleDetailTest : public settletest::SettleViewFixture {
 protected:
  // The group the variant's screen makes for row `index` (1-based) of the record.
  std::shared_ptr<SettleCellGroup> group(const char* screenPath, const SeatLocalSettleData::Ptr& record, int index,
                                         const std::string& cellName = kSingleSettleCellView) {
    // The cell name goes in twice, here for the layer and again in the data of the group, so that
    // both agree on the cell to build.
    SettleLayerArgs args;
    args.seatSettleData = record;
    args.settleCellName = cellName;
    auto layer = newSettleLayerView(screenPath, args);
    EXPECT_TRUE(layer);
    // The row index is 1-based for the group but 0-based in the record's array: index 2 reads
    // element 1. An index of 0 would wrap to a huge subscript, so callers start at 1.
    auto g = layer->newSettleCellGroup(
        {record->getSettlePlayerDataArr()[static_cast<std::size_t>(index - 1)], index, cellName});
    // The group itself goes on the scene, not the layer that made it. One frame then runs before a
    // caller reads the card.
    scene().addChild(g, 10);
    frames(1);
    return g;
  }
  // The group's detail panel, opened and built.
  std::shared_ptr<PlayerSettleDetailNodeBase> detailOf(SettleCellGroup& g) {
    // The order matters: open the panel, let half a second pass, then fetch the node. Callers go
    // on to read its list and total from the returned pointer.
    g.showDetail();
    screenProbe().wait(0.5);
    return g.getDetailNode();
  }
  static std::string line(SettleCellGroup& g) { return g.getSettleCell()->getWinActionText()->getString(); }
  // The reference points into the group's own cell, so the group must outlive its use. Callers
  // hold the group in a variable or use the label within one expression.
  static const eng::Label& lineLabel(SettleCellGroup& g) { return *g.getSettleCell()->getWinActionText(); }
};

// ---- GuoBiao

TEST_F(VariantSettleDetailTest, GuoBiaoLinesNameEachPartAndTheWinnersFanTotal) {
  seat_ = daZhongSelfDrawn();
  auto record = seat_->getLocalSettleData();
  // Indexed by row less one. The second row drew the winning tile itself and is the one line that
  // carries a fan total; the other three are the payers.
  const char* parts[4] = {"被自摸", "自摸  合计24番", "被自摸", "被自摸"};
  for (int i = 1; i <= 4; ++i) {
    auto g = group(SettleViewPath::kDaZhongSettleLayer, record, i);
    EXPECT_EQ(line(*g), parts[i - 1]) << i;
    EXPECT_TRUE(colourIs(lineLabel(*g), i == 2 ? settle::kHighlightLine : settle::kPlainLine)) << i;
  }
  // The winner's best pattern stands in the card's special panel.
  auto winner = group(SettleViewPath::kDaZhongSettleLayer, record, 2);
  // A reference into the record, which stays alive for the whole test. The assertion below must
  // come before the value is dereferenced.
  const auto& best = record->getSettlePlayerDataArr()[1]->getBestPointNameInTable();
  ASSERT_TRUE(best);
  EXPECT_TRUE(winner->getSettleCell()->getSpecialPanel()->isVisible());
  EXPECT_TRUE(has(labelTexts(*winner->getSettleCell()->getSpecialPanel()), *best));

  // ErRen multiplies by doublings and the task: 10 fans x 2^2 x 2.
  seat_ = erRenDoubled();
  auto erRen = seat_->getLocalSettleData();
  EXPECT_EQ(line(*group(SettleViewPath::kErRenSettleLayer, erRen, 1)), "捉炮胡  共计80番");
  // The player who discarded the winning tile gets the plain words, without the 80 fans of the
  // winner's line.
  EXPECT_EQ(line(*group(SettleViewPath::kErRenSettleLayer, erRen, 2)), "点炮");
  // DaZhong always reads the plain total, whatever multiplies it.
  seat_ = daZhongSelfDrawn();
  // A newly played table, because the next line alters the winner's row. The change has to come
  // before group() is called, since the cell takes its text from the row.
  auto tasked = seat_->getLocalSettleData();
  // With a task worth 2 a multiplied total would be 48. The expected line still says 24.
  tasked->getSettlePlayerDataArr()[1]->setTaskTimes(2);
  EXPECT_EQ(line(*group(SettleViewPath::kDaZhongSettleLayer, tasked, 2)), "自摸  合计24番");
}

TEST_F(VariantSettleDetailTest, GuoBiaoDetailsListThePatternsAndShowTheTotalOrTheProduct) {
  using namespace settle;
  seat_ = daZhongSelfDrawn();
  auto record = seat_->getLocalSettleData();
  // The hand's first pattern, element 0, is compared with cell 1 below: grid cells count from 1.
  const auto& pattern = record->getSettlePlayerDataArr()[1]->getPointDataArr().at(0);
  auto winner = detailOf(*group(SettleViewPath::kDaZhongSettleLayer, record, 2));
  // The cast gives null both when there is no list and when the view is of another type, so the
  // assertion below guards the cell reads.
  auto grid = std::dynamic_pointer_cast<GridViewLayer>(winner->getPointView());
  ASSERT_TRUE(grid && grid->getCell(1));
  // The cell must hold exactly two labels in this order, the pattern's name and its points
  // followed by "番". An extra label would fail the comparison.
  EXPECT_EQ(labelTexts(*grid->getCell(1)),
            (std::vector<std::string>{pattern.name, std::to_string(pattern.point) + "番"}));
  EXPECT_TRUE(has(framesBelow(*grid->getCell(2)), "alert_bg_gradual_21.png"));
  // Nothing multiplied the fans: "合计", the total and "番", centred.
  EXPECT_EQ(richTexts(*winner->getTotalNode()),
            std::vector<std::string>{imageMarkup("#table_settle_detail_word_hj.png") + std::string(kSpace) +
                                     formatNumberStr("24", kYellowDigits, 1.0) + std::string(kSpace) +
                                     imageMarkup("#table_settle_detail_word_fan.png")});
  // A payer: the no-win image and no grid.
  auto loser = detailOf(*group(SettleViewPath::kDaZhongSettleLayer, record, 1));
  // A row without a winning hand has no list at all, rather than an empty one.
  EXPECT_FALSE(loser->getPointView());
  EXPECT_EQ(framesBelow(*loser->getTotalNode()), std::vector<std::string>{"table_settle_detail_word_bjmhp.png"});

  // ErRen, two doublings and the task: 80 on the right, the rows on the left.
  seat_ = erRenDoubled();
  auto doubled = detailOf(*group(SettleViewPath::kErRenSettleLayer, seat_->getLocalSettleData(), 1));
  // Collected once and searched several times. The panel holds several rich labels here, so the
  // checks look for single entries and leave their order open.
  const auto texts = richTexts(*doubled->getTotalNode());
  // The product in full: 10 fans of the hand, times 4 for two doublings, times 2 for the task,
  // gives 80.
  EXPECT_TRUE(has(texts, imageMarkup("#table_settle_detail_word_gong.png") + std::string(kSpace) +
                             formatNumberStr("80", kYellowDigits, 1.0) + std::string(kSpace) +
                             imageMarkup("#table_settle_detail_word_fan.png")));
  EXPECT_TRUE(has(texts, formatNumberStr("10", kYellowDigits, 0.7))) << "the fans of the hand";
  // The row's words with the number of doublings, 2, between them. The factor this count stands
  // for, 2 x 2 = 4, is a separate text checked below. The string is kept because it also serves to
  // find the row's node.
  const std::string doubling = imageMarkup("#table_settle_detail_word_jb.png", 0.7) + std::string(kSpace) +
                               formatNumberStr("2", kYellowDigits, 0.45) + std::string(kSpace) +
                               imageMarkup("#table_settle_detail_word_ci.png", 0.7);
  EXPECT_TRUE(has(texts, doubling));
  EXPECT_TRUE(has(texts, imageMarkup("#font_num_yellow_x.png", 0.25) + formatNumberStr("4", kYellowDigits, 0.42)));
  // The task's factor. It looks like the doubling's factor except for the digit, 2 here against 4
  // above.
  EXPECT_TRUE(has(texts, imageMarkup("#font_num_yellow_x.png", 0.25) + formatNumberStr("2", kYellowDigits, 0.42)));
  // The doubling row on 0.43 H, the task row on 0.19 H.
  float doublingY = 0.0f;
  // Both heights start at 0, which differs from either expected height, so a row that is not found
  // fails the checks below.
  float taskY = 0.0f;
  settletest::forEachNode(*doubled->getTotalNode(), [&](eng::Node& n) {
    // The doubling row is found by its complete markup, because it is a rich label; the task row
    // is found by the frame name of its sprite.
    if (auto* rich = dynamic_cast<UiRichLabel*>(&n); rich && rich->getString() == doubling)
      doublingY = n.getPositionY();
    if (frameOf(&n) == "table_settle_detail_word_pjrw.png") taskY = n.getPositionY();
  });
  // The panel is 140 high, so the doubling row belongs at 60.2 and the task row below it at 26.6.
  EXPECT_FLOAT_EQ(doublingY, 0.43f * 140.0f);
  EXPECT_FLOAT_EQ(taskY, 0.19f * 140.0f);

  // DaZhong with a finished task worth 2 and a doubling count it cannot have: 48, the task row
  // on 0.43 H, no doubling row.
  seat_ = daZhongSelfDrawn();
  auto tasked = seat_->getLocalSettleData();
  tasked->getSettlePlayerDataArr()[1]->setTaskTimes(2);
  // Set on the finished record, straight on the winner's row. With this count the product becomes
  // 24 x 2 x 2 = 96, although the panel must not draw a doubling row for it.
  tasked->getSettlePlayerDataArr()[1]->setDoubleCount(1);
  auto task = detailOf(*group(SettleViewPath::kDaZhongSettleLayer, tasked, 2));
  EXPECT_TRUE(
      has(richTexts(*task->getTotalNode()), imageMarkup("#table_settle_detail_word_gong.png") + std::string(kSpace) +
                                                formatNumberStr("96", kYellowDigits, 1.0) + std::string(kSpace) +
                                                imageMarkup("#table_settle_detail_word_fan.png")))
      << "24 x 2 (doubling) x 2 (task): the product still counts what the row says";
  bool doublingRow = false;
  settletest::forEachNode(*task->getTotalNode(), [&](eng::Node& n) {
    // The variable still holds 26.6 from the ErRen panel. If the task row were absent here, that
    // old height would remain and fail against the expected 60.2.
    if (frameOf(&n) == "table_settle_detail_word_pjrw.png") taskY = n.getPositionY();
    // Searches for a part of the markup instead of the whole text, so a doubling row with a
    // different count or scale would be noticed too.
    if (auto* rich = dynamic_cast<UiRichLabel*>(&n); rich && rich->getString().find("word_jb") != std::string::npos)
      doublingRow = true;
  });
  // With no doubling row above it, the task row takes the upper place, 60.2 instead of 26.6.
  EXPECT_FLOAT_EQ(taskY, 0.43f * 140.0f);
  EXPECT_FALSE(doublingRow);
}

// WCAG contrast ratio of two colours (1 to 21).
double contrast(eng::Color4B a, eng::Color3B b) {
  auto lum = [](double r, double g, double b) {
    // Undoes the sRGB curve of one channel, from 0..255 to linear light in 0..1. Dark values take
    // the straight part of the curve and the others the power part.
    auto lin = [](double c) {
      c /= 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white comes out as 1 and black as 0.
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const double x = lum(a.r, a.g, a.b);
  const double y = lum(b.r, b.g, b.b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(VariantSettleDetailTest, TheDoublingRowReadsOnItsBox) {
  using namespace settle;
  seat_ = erRenDoubled();
  auto doubled = detailOf(*group(SettleViewPath::kErRenSettleLayer, seat_->getLocalSettleData(), 1));
  ASSERT_TRUE(doubled);
  // The times of the doubling: the multiplication sign stands as tall as the digit after it.
  const std::string times = imageMarkup("#font_num_yellow_x.png", 0.25) + formatNumberStr("4", kYellowDigits, 0.42);
  // A height of 0 means the part was not found. The assertion on the digit comes first, because a
  // missing digit would let the comparison of the two heights pass with 0 against 0.
  float signHeight = 0.0f;
  float digitHeight = 0.0f;
  eng::Node* box = nullptr;
  settletest::forEachNode(*doubled->getTotalNode(), [&](eng::Node& n) {
    if (frameOf(&n) == "alert_bg_gradual_32.png") box = &n;
    auto* rich = dynamic_cast<UiRichLabel*>(&n);
    // Leaves the lambda for this node and the walk goes on. Nodes that are no rich label, and
    // labels with other text, are skipped here.
    if (!rich || rich->getString() != times) return;
    // Walks just the matching label. The task row draws the same multiplication sign, and a search
    // over the whole total node could pick up that one's height instead.
    settletest::forEachNode(n, [&](eng::Node& part) {
      // The drawn height within the label: the two images differ in scale, 0.25 and 0.42, so their
      // unscaled sizes would say nothing about how they look side by side.
      const float h = part.getContentSize().height * part.getScaleY();
      if (frameOf(&part) == "font_num_yellow_x.png") signHeight = h;
      if (frameOf(&part) == "font_num_yellow_4.png") digitHeight = h;
    });
  });
  ASSERT_GT(digitHeight, 0.0f);
  EXPECT_GE(signHeight, 0.8f * digitHeight) << "the sign of x4 reads beside its digit";
  // The row's yellow words and digits stand on the box: the box between them contrasts with them.
  ASSERT_NE(box, nullptr);
  // The frame must be rendered before the pixel is read, so that the colour under the text is what
  // the panel really draws, blending included.
  headless().renderFrame();
  // A point at 58% of the box's width and half its height, meant to fall in a gap between the
  // words. If the row's layout shifts, a glyph may cover this point and the sample would no longer
  // be the background.
  const eng::Vec2 between =
      box->convertToWorldSpace({box->getContentSize().width * 0.58f, box->getContentSize().height * 0.5f});
  const eng::Color4B under = headless().readDesignPixel(between);
  constexpr eng::Color3B kDigitYellow{0xFF, 0xD5, 0x4F};
  // A ratio of 3 is the WCAG minimum for large text. The sampled colour is printed on failure.
  EXPECT_GE(contrast(under, kDigitYellow), 3.0) << int(under.r) << "," << int(under.g) << "," << int(under.b);
}

// ---- RaVarav

TEST_F(VariantSettleDetailTest, RaVaravStatusLinesAndPaymentListsShowWhatTheHandPaid) {
  using namespace settle;
  auto seat = raVaravEmptyWall(kRaVaravXueLiuGame);
  ASSERT_TRUE(seat);
  auto record = seat->getLocalSettleData();
  // One status per row, in seat order. The hand ends with the wall empty, so the lines tell what
  // the end checks found instead of a way of winning.
  const char* statuses[4] = {"叫牌", "花猪", "大叫", "叫牌"};
  for (int i = 1; i <= 4; ++i) {
    auto g = group(SettleViewPath::kXueLiuChengHeSettleLayer, record, i);
    const auto& row = record->getSettlePlayerDataArr()[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(line(*g), statuses[i - 1]) << i;
    // The colour follows the row's win status and not its words, so two rows that read the same
    // status may differ in colour.
    EXPECT_TRUE(colourIs(lineLabel(*g), row->getWinStatus() == kWinStatus ? kHighlightLine : kPlainLine)) << i;
  }
  // The flower pig's list: his kong, the pig check he paid and the refund of his kong.
  auto pigRow = std::dynamic_pointer_cast<RaVaravSeatLocalSettlePlayerData>(record->getSettlePlayerDataArr()[1]);
  // A reference to the row's own list. It is read up to the point where a longer list is put into
  // the row; after that the test works with its own copy.
  const auto& parts = pigRow->getRealTimeSettlePlayerDataArr();
  ASSERT_EQ(parts.size(), 3u);
  auto pig = detailOf(*group(SettleViewPath::kXueLiuChengHeSettleLayer, record, 2));
  auto list = std::dynamic_pointer_cast<GridViewLayer>(pig->getPointView());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->getCellNumber(), 3) << "one row per payment, no filler";
  for (int i = 1; i <= 3; ++i) {
    const auto& part = *parts[static_cast<std::size_t>(i - 1)];
    std::vector<std::string> expected{part.getPointName()};
    // The multiple is optional: a payment with no positive points has one label fewer, and the
    // amount then follows the name directly.
    if (part.getAllPoint() > 0) expected.push_back(std::to_string(part.getAllPoint()) + "倍");
    // Gains need an explicit plus sign, while losses bring their own minus: 60 reads "+60" and -60
    // reads "-60". Zero would read "0" without a sign.
    expected.push_back(part.getDeltaGold() > 0 ? "+" + std::to_string(part.getDeltaGold())
                                               : std::to_string(part.getDeltaGold()));
    expected.push_back(part.getFromName());
    EXPECT_EQ(labelTexts(*list->getCell(i)), expected) << i;
    // Payments he lost stand on the one bar, the others on the other, so the background tells the
    // direction as well as the sign does.
    const bool paid = part.getStatus() == kLoseStatus;
    EXPECT_TRUE(has(framesBelow(*list->getCell(i)), paid ? "alert_bg_gradual_22.png" : "alert_bg_gradual_21.png")) << i;
  }
  EXPECT_EQ(parts[0]->getPointName(), "下雨");
  EXPECT_EQ(parts[0]->getDeltaGold(), 60);
  EXPECT_EQ(parts[1]->getStatus(), kLoseStatus) << "the pig check he paid";
  // A short list stands at the top; nobody won, so every total is the no-win image.
  EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y,
                  list->getViewSize().height - list->getContainerSize().height);
  EXPECT_EQ(framesBelow(*pig->getTotalNode()), std::vector<std::string>{"table_settle_detail_word_bjmhp.png"});

  // A list longer than its view opens at its end, the latest payments in view, and still holds
  // every payment: a dozen rows, the first at the top, whose amounts add up to what he paid.
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> many;
  // Four copies of the three payments make twelve rows. The sum over them is four times the
  // original, which a dropped or repeated row would normally upset.
  for (int k = 0; k < 4; ++k) many.insert(many.end(), parts.begin(), parts.end());
  pigRow->setRealTimeSettlePlayerDataArr(many);
  auto longList = std::dynamic_pointer_cast<GridViewLayer>(
      detailOf(*group(SettleViewPath::kXueLiuChengHeSettleLayer, record, 2))->getPointView());
  ASSERT_TRUE(longList);
  EXPECT_EQ(longList->getCellNumber(), 12);
  // Offset 0 is the end of the list. The top lies at window height minus content height, a
  // negative number once the content is the taller one.
  EXPECT_FLOAT_EQ(longList->getScrollView()->getContentOffset().y, 0.0f) << "scrolled to the bottom";
  std::int64_t shown = 0;
  std::int64_t paid = 0;
  // Higher than any row can stand, so the first comparison passes. The y axis points up, hence
  // later rows must have smaller values.
  float lastY = 1e9f;
  for (int i = 1; i <= 12; ++i) {
    const auto& part = *many[static_cast<std::size_t>(i - 1)];
    paid += part.getDeltaGold();
    auto cell = longList->getCell(i);
    ASSERT_TRUE(cell) << i;
    const auto texts = labelTexts(*cell);
    ASSERT_FALSE(texts.empty()) << i;
    EXPECT_EQ(texts.front(), part.getPointName()) << i;
    for (const std::string& t : texts) {
      // Picks the amount out of a row's labels: a text with a sign, or one made of digits alone. A
      // multiple such as "3倍" is passed over because it has neither, and "0" would add nothing to
      // the sum.
      if (!t.empty() && (t[0] == '+' || t[0] == '-' || (t != "0" && std::all_of(t.begin(), t.end(), ::isdigit))))
        shown += std::stoll(t);
    }
    EXPECT_LT(cell->getPositionY(), lastY) << "row " << i << " stands below the row before it";
    lastY = cell->getPositionY();
  }
  EXPECT_EQ(shown, paid) << "the rows' amounts add up to the payments";
}

// A list with more rows than its window shows carries a scroll bar whose thumb tells the share
// in view and where the window stands; a list that fits (or whose filler rows only just pass the
// window) has none.
TEST_F(VariantSettleDetailTest, ADetailListWithRowsOutOfViewShowsAScrollBarThatFollowsTheList) {
  using namespace settle;
  auto seat = raVaravEmptyWall(kRaVaravXueLiuGame);
  ASSERT_TRUE(seat);
  auto record = seat->getLocalSettleData();
  auto pigRow = std::dynamic_pointer_cast<RaVaravSeatLocalSettlePlayerData>(record->getSettlePlayerDataArr()[1]);
  ASSERT_TRUE(pigRow);
  // A copy and not a reference, since the loop below replaces the row's list and still builds the
  // next one from these three payments.
  const auto parts = pigRow->getRealTimeSettlePlayerDataArr();
  ASSERT_EQ(parts.size(), 3u);
  struct Case {
    std::size_t rows;
    bool bar;
  };
  // The limit lies between four and five rows. The pairs on both sides of it pin where the bar
  // appears, and twelve rows give a much smaller share in view.
  for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}, Case{12, true}}) {
    std::vector<RaVaravRealTimeSettlePlayerData::Ptr> payments;
    // Cycles through the three payments: five rows are payments 0, 1, 2, 0, 1.
    for (std::size_t k = 0; k < c.rows; ++k) payments.push_back(parts[k % parts.size()]);
    pigRow->setRealTimeSettlePlayerDataArr(payments);
    auto detail = detailOf(*group(SettleViewPath::kXueLiuChengHeSettleLayer, record, 2));
    ASSERT_TRUE(detail) << c.rows;
    auto grid = std::dynamic_pointer_cast<GridViewLayer>(detail->getPointView());
    ASSERT_TRUE(grid) << c.rows;
    EXPECT_EQ(grid->getCellNumber(), static_cast<int>(c.rows));
    auto bar = detail->getScrollBar();
    EXPECT_EQ(bar != nullptr, c.bar) << c.rows << " rows";
    // The cases without a bar end here; the rest of the loop reads the bar and its thumb.
    if (!bar) continue;
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getParent(), grid->getParent()) << "drawn with the list";
    // Beside the list, as high as its window.
    const eng::Rect list = grid->getBoundingBox();
    const eng::Rect box = bar->getBoundingBox();
    // The bar starts at or beyond the list's right edge, so it covers no row, and the next check
    // keeps it inside the panel.
    EXPECT_GE(box.getMinX(), list.getMaxX()) << c.rows;
    EXPECT_LE(box.getMaxX(), detail->getContentSize().width) << c.rows;
    EXPECT_FLOAT_EQ(box.getMinY(), list.getMinY()) << c.rows;
    EXPECT_FLOAT_EQ(box.size.height, list.size.height) << c.rows;
    auto thumb = bar->getChildByName(kScrollThumbName);
    ASSERT_TRUE(thumb) << c.rows;
    const float window = grid->getViewSize().height;
    const float content = grid->getContainerSize().height;
    // Must hold for the formulas below: with the content taller than the window, the thumb is
    // shorter than its track.
    ASSERT_GT(content, window);
    // The thumb takes the share of the list in view: content twice as high as the window gives a
    // thumb half as high as the window. The minimum height takes over when that share gets too
    // small.
    EXPECT_NEAR(thumb->getContentSize().height, std::max(kScrollThumbMinHeight, window * window / content), 0.01f)
        << c.rows;
    // The list opens on its latest rows: the thumb at the bottom; at the top of the list, at the top.
    EXPECT_NEAR(thumb->getPositionY(), 0.0f, 0.01f) << c.rows;
    auto view = grid->getScrollView();
    // The offset of the list's top. The thumb is read right after the call with no frame in
    // between, so it has to follow the scroll view at once.
    view->setContentOffset({0.0f, window - content});
    EXPECT_NEAR(thumb->getPositionY() + thumb->getContentSize().height, window, 0.01f) << c.rows;
    // Halfway between the two ends, where the free track above and below the thumb must be equal.
    view->setContentOffset({0.0f, (window - content) / 2.0f});
    EXPECT_NEAR(thumb->getPositionY(), (window - thumb->getContentSize().height) / 2.0f, 0.01f) << c.rows;
  }
  // The GuoBiao grid fills its window with empty rows, just past its edge: no bar for them.
  seat_ = daZhongSelfDrawn();
  auto winner = detailOf(*group(SettleViewPath::kDaZhongSettleLayer, seat_->getLocalSettleData(), 2));
  ASSERT_TRUE(winner && winner->getPointView());
  auto filled = std::dynamic_pointer_cast<GridViewLayer>(winner->getPointView());
  ASSERT_TRUE(filled);
  // Shows that the next check is not trivial: the content really is higher than the window, so
  // height alone must not bring up a bar.
  EXPECT_GT(filled->getContainerSize().height, filled->getViewSize().height);
  EXPECT_FALSE(winner->getScrollBar());
}

TEST_F(VariantSettleDetailTest, RaVaravFiguresAreTheSumOfThePlayersInHandPayments) {
  // Gold moves while the hand is played (kongs, wins, the end checks, refunds): each card's
  // figure is what the player's payments added up to, not a settlement of the last win.
  struct Case {
    const char* name;
    // A function, so that a table is played when its case is reached, within its own trace. The
    // differing seat types are converted to the common pointer.
    std::function<SeatData::Ptr()> play;
  } cases[] = {
      {"XueLiuChengHe empty wall", [this] { return SeatData::Ptr(raVaravEmptyWall(kRaVaravXueLiuGame)); }},
      {"FengKuangXueZhan empty wall", [this] { return SeatData::Ptr(raVaravEmptyWall(kRaVaravFengKuangGame)); }},
      {"XueZhanDaoDi three winners", [this] { return SeatData::Ptr(xueZhanThreeWinners()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto seat = c.play();
    ASSERT_TRUE(seat);
    // Without payments the sums below would be 0 and could agree with empty figures, so the hand
    // must have recorded some. The flag "moved" asks in the same way for at least one nonzero sum.
    ASSERT_FALSE(seat->getRealTimeSettleDataArr().empty());
    auto record = seat->getLocalSettleData();
    ASSERT_TRUE(record);
    bool moved = false;
    for (const auto& row : record->getSettlePlayerDataArr()) {
      std::int64_t paid = 0;
      // Adds this player's share of every payment of the hand. Gains of 60 and a loss of 100, for
      // example, give -40.
      for (const auto& payment : seat->getRealTimeSettleDataArr()) paid += payment->getDeltaGoldWithUid(row->getUid());
      EXPECT_EQ(row->getDeltaGold(), paid) << row->getUid();
      // The status follows the sign of the sum alone, so a player who won a tile but paid more
      // than he got counts as a loser.
      EXPECT_EQ(row->getWinStatus(), paid > 0 ? kWinStatus : paid < 0 ? kLoseStatus : kTieStatus) << row->getUid();
      moved = moved || paid != 0;
    }
    EXPECT_TRUE(moved);
  }
}

TEST_F(VariantSettleDetailTest, RaVaravTotalsCountTheWinTilesOrInXueZhanDaoDiTheGoldOfTheHand) {
  using namespace settle;
  auto seat = xueZhanThreeWinners();
  ASSERT_TRUE(seat);
  auto record = seat->getLocalSettleData();
  for (int i = 1; i <= 4; ++i) {
    const auto& row = record->getSettlePlayerDataArr()[static_cast<std::size_t>(i - 1)];
    auto total = detailOf(*group(SettleViewPath::kXueZhanDaoDiSettleLayer, record, i))->getTotalNode();
    // What counts is whether the row has win tiles, not its gold. A row without them shows the
    // no-win image even if its gold changed.
    if (row->getWinCardDataArr().empty()) {
      EXPECT_EQ(framesBelow(*total), std::vector<std::string>{"table_settle_detail_word_bjmhp.png"}) << i;
      continue;
    }
    const std::int64_t gold = row->getDeltaGold();
    // A winner may still end below zero. Then the words and digits change to the losing set and
    // the number is shown without its sign: -50 reads as 50 in blue. Zero counts as a gain.
    const bool gain = gold >= 0;
    // Offline cards hand the bean words to the panel.
    const std::string expected =
        imageMarkup(gain ? "#table_settle_detail_word_gong.png" : "#table_settle_detail_word_gong2.png") +
        imageMarkup(gain ? "#table_settle_detail_word_ying.png" : "#table_settle_detail_word_shu.png") +
        std::string(kSpace) +
        formatNumberStr(std::to_string(gain ? gold : -gold), gain ? kYellowDigits : kBlueDigits, 0.7) +
        std::string(kSpace) +
        imageMarkup(gain ? "#table_settle_detail_word_jind.png" : "#table_settle_detail_word_jind2.png");
    EXPECT_EQ(richTexts(*total), std::vector<std::string>{expected}) << i;
  }
  // Makes sure that the branch with the no-win image was really taken in the loop above.
  EXPECT_TRUE(record->getSettlePlayerDataArr()[2]->getWinCardDataArr().empty()) << "the top seat only paid";

  // FengKuangXueZhan: how often and on which tiles, in rows of 8 (7 for 9 to 14 tiles).
  auto wall = raVaravEmptyWall(kRaVaravFengKuangGame);
  auto fk = wall->getLocalSettleData();
  const auto& winnerRow = fk->getSettlePlayerDataArr()[0];
  struct Case {
    int tiles;
    int columns;
    int rows;
  } cases[] = {{1, 1, 1}, {8, 8, 1}, {9, 7, 2}, {14, 7, 2}, {15, 8, 2}, {17, 8, 3}};
  // Worked through: 9 tiles stand as 7 + 2, 15 as 8 + 7 and 17 as 8 + 8 + 1. The counts 8, 9, 14
  // and 15 sit on the two edges of the rule.
  for (const Case& c : cases) {
    std::vector<CardData> tiles;
    // Ranks run from 1 to 9 and start over, so the tenth tile has rank 1 again.
    for (int k = 0; k < c.tiles; ++k) tiles.push_back(test::tile(1 + k % 9));
    // Replaces the tiles of the same row in every pass. The group is made afterwards, so its panel
    // is built from the new list.
    winnerRow->setWinCardDataArr(tiles);
    auto total = detailOf(*group(SettleViewPath::kFengKuangXueZhanSettleLayer, fk, 1))->getTotalNode();
    EXPECT_TRUE(has(richTexts(*total), imageMarkup("#table_settle_detail_word_ghl.png") + std::string(kSpace) +
                                           formatNumberStr(std::to_string(c.tiles), kYellowDigits, 0.7) +
                                           std::string(kSpace) + imageMarkup("#table_settle_detail_word_ci.png")))
        << c.tiles;
    // The tile list: the node holding the tile views.
    eng::Node* tileList = nullptr;
    settletest::forEachNode(*total, [&](eng::Node& n) {
      // The first node visited whose first child is a tile view; once found, it is not replaced by
      // a later one.
      if (!tileList && !n.getChildren().empty() && dynamic_cast<CardNode*>(n.getChildren().front().get()))
        tileList = &n;
    });
    ASSERT_TRUE(tileList) << c.tiles;
    ASSERT_EQ(static_cast<int>(tileList->getChildrenCount()), c.tiles);
    const eng::Size tile = tileList->getChildren().front()->getContentSize();
    // The width follows the columns in use and not a fixed eight: a single tile gives a list one
    // tile wide, nine tiles one of seven.
    EXPECT_FLOAT_EQ(tileList->getContentSize().width, static_cast<float>(c.columns) * tile.width) << c.tiles;
    // Each row is 5 higher than its tile, the last row included.
    EXPECT_FLOAT_EQ(tileList->getContentSize().height, static_cast<float>(c.rows) * (tile.height + 5.0f)) << c.tiles;
  }
}

// ---- GuiYang ZhuoJi

TEST_F(VariantSettleDetailTest, GuiYangWinLinesNameTheWayOfWinningOrTheReadyHand) {
  // One played hand. The cards hold a JSON part for each of the four seats, the win is the closing
  // action, and the lines and highlights are what the four rows must show.
  struct Case {
    const char* what;
    std::vector<std::string> cards;
    std::string win;
    std::vector<std::string> lines;
    // Winning does not by itself highlight a line: the third case expects its winner's "捉炮" in the
    // plain colour, unlike "自摸" and "天听".
    std::vector<bool> highlighted;
  } cases[] = {
      {"self-drawn 平胡 with a 1-bamboo in hand: the chicken sorts first but names no way",
       {R"("isJiaoZui":true,"handList":[10])", kReady, kReady, ""},
       R"({"uid":-1000,"action":12,"cards":[5],"hu":{"uid":-1000,"action":12,"allPoint":3,"points":[2005,2002]}})",
       {"自摸", "叫嘴", "叫嘴", "未叫嘴"},
       {true, false, false, false}},
      {"天听 七对 on a discard",
       {kReady, kReady, kReady, kReady},
       R"({"uid":-1000,"action":11,"cards":[5],"fromUid":-1002,"hu":{"uid":-1000,"fromUid":-1002,"action":11,"allPoint":26,"points":[2001,2009]}})",
       {"天听", "叫嘴", "叫嘴", "叫嘴"},
       {true, false, false, false}},
      {"a plain win on a discard",
       {kReady, R"("isJiaoZui":true,"outList":[{"card":5,"status":32}])", kReady, kReady},
       R"({"uid":-1000,"action":11,"cards":[5],"fromUid":-1001,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})",
       {"捉炮", "叫嘴", "叫嘴", "叫嘴"},
       {false, false, false, false}},
      {"a drawn hand",
       {R"("isJiaoZui":true,"canTingMaxPoint":13)", "", kReady, ""},
       "",
       {"叫嘴", "未叫嘴", "叫嘴", "未叫嘴"},
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto seat = guiYangTable(c.cards, c.win, R"("zhuoJiCardId":5)");
    ASSERT_TRUE(seat);
    auto record = seat->newLocalSettleData();
    ASSERT_TRUE(record);
    for (int i = 1; i <= 4; ++i) {
      auto g = group(SettleViewPath::kGuiYangZhuoJiSettleLayer, record, i);
      EXPECT_EQ(line(*g), c.lines[static_cast<std::size_t>(i - 1)]) << i;
      EXPECT_TRUE(colourIs(
          lineLabel(*g), c.highlighted[static_cast<std::size_t>(i - 1)] ? settle::kHighlightLine : settle::kPlainLine))
          << i;
      // The row's lines are in point-id order from now on.
      auto row = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLocalSettlePlayerData>(g->getData());
      // Compares neighbours from the second entry on, so rows with no line or a single one pass.
      // Equal ids are allowed.
      for (std::size_t k = 1; k < row->getShowDataArr().size(); ++k) {
        EXPECT_LE(row->getShowDataArr()[k - 1]->getPointData().id, row->getShowDataArr()[k]->getPointData().id);
      }
    }
  }
}

TEST_F(VariantSettleDetailTest, GuiYangListsCountChickensAndBeansAndTheTotalIsTheNetFans) {
  using namespace settle;
  // Two 1-bamboos in hand: one merged line from all three; a scoring kong's beans.
  auto seat =
      guiYangTable({R"("isJiaoZui":true,"handList":[10,10],"gangPairArr":[{"action":8,"cards":[7],"fromUid":-1002}])",
                    kReady, kReady, kReady},
                   "");
  auto record = seat->newLocalSettleData();
  auto owner = detailOf(*group(SettleViewPath::kGuiYangZhuoJiSettleLayer, record, 1));
  auto list = std::dynamic_pointer_cast<GridViewLayer>(owner->getPointView());
  ASSERT_TRUE(list);
  // The two tiles in hand and the three players who pay for them make one row, the kong the other.
  // Without the merging there would be more than two.
  ASSERT_EQ(list->getCellNumber(), 2);
  screenProbe().wait(0.2);
  EXPECT_EQ(labelTexts(*list->getCell(1)), (std::vector<std::string>{"幺鸡", "2只", "+6番", "三家"}));
  EXPECT_EQ(labelTexts(*list->getCell(2)), (std::vector<std::string>{"点豆", "1个", "+3番", "对家"}));
  const std::int64_t net = record->getSettlePlayerDataArr()[0]->getAllPoint();
  // The net is the sum of the two rows, 6 for the chickens and 3 for the kong.
  EXPECT_EQ(net, 9);
  EXPECT_EQ(richTexts(*owner->getTotalNode()),
            std::vector<std::string>{imageMarkup("#table_settle_detail_word_hj.png") + std::string(kSpace) +
                                     formatNumberStr("9", kYellowDigits, 1.0) + std::string(kSpace) +
                                     imageMarkup("#table_settle_detail_word_fan.png")});
  // The feeder of the kong pays "被点豆": the darker bar, the minus sign; his net fans in blue.
  auto feeder = detailOf(*group(SettleViewPath::kGuiYangZhuoJiSettleLayer, record, 3));
  auto feederList = std::dynamic_pointer_cast<GridViewLayer>(feeder->getPointView());
  ASSERT_TRUE(feederList);
  screenProbe().wait(0.2);
  std::vector<std::string> paid;
  for (int i = 1; i <= feederList->getCellNumber(); ++i) {
    auto texts = labelTexts(*feederList->getCell(i));
    // Searched by name, so the check does not depend on where the row stands in the list.
    if (!texts.empty() && texts[0] == "被点豆") paid = texts;
    // Cells without labels are left out of the bar check.
    if (!texts.empty()) {
      EXPECT_TRUE(has(framesBelow(*feederList->getCell(i)), "alert_bg_gradual_22.png")) << "he only pays";
    }
  }
  EXPECT_EQ(paid, (std::vector<std::string>{"被点豆", "1个", "-3番", "您"}));
  const std::int64_t feederNet = record->getSettlePlayerDataArr()[2]->getAllPoint();
  // Also needed for the text below: a negative number brings its own minus sign into the expected
  // blue digits.
  ASSERT_LT(feederNet, 0);
  EXPECT_EQ(richTexts(*feeder->getTotalNode()),
            std::vector<std::string>{imageMarkup("#table_settle_detail_word_hj.png") + std::string(kSpace) +
                                     formatNumberStr(std::to_string(feederNet), kBlueDigits, 1.0) +
                                     std::string(kSpace) + imageMarkup("#table_settle_detail_word_fan.png")});
  // A player without lines: the no-win image, no list.
  auto none = guiYangTable({kReady, kReady, kReady, kReady}, "");
  auto quiet = detailOf(*group(SettleViewPath::kGuiYangZhuoJiSettleLayer, none->newLocalSettleData(), 2));
  EXPECT_FALSE(quiet->getPointView());
  EXPECT_EQ(framesBelow(*quiet->getTotalNode()), std::vector<std::string>{"table_settle_detail_word_bjmhp.png"});
}

TEST_F(VariantSettleDetailTest, TheGuiYangScreenShowsTheChickenTileLate) {
  auto seat = guiYangTable({kReady, kReady, kReady, kReady}, "");
  struct Case {
    // Both 0 and an absent value mean that no tile was flipped, and both must leave the screen
    // without a panel.
    std::optional<int> tile;
    // The expected frame, with the tile number padded to two digits: 5 becomes "05". Null marks
    // the cases without a panel.
    const char* face;
  } cases[] = {{21, "majiang_1_21.png"}, {5, "majiang_1_05.png"}, {0, nullptr}, {std::nullopt, nullptr}};
  for (const Case& c : cases) {
    SettleLayerArgs args;
    args.seatSettleData = seat->newLocalSettleData();
    args.zhuoJiId = c.tile;
    auto layer = newSettleLayerView(SettleViewPath::kGuiYangZhuoJiSettleLayer, args);
    scene().addChild(layer, 100);
    frames(1);
    if (!c.face) {
      EXPECT_FALSE(layer->getGameUINode()) << "no tile flipped: no panel";
      // The layer has to go before the next case, or the screens would pile up on the scene.
      layer->removeFromParent();
      continue;
    }
    const auto& panel = layer->getGameUINode();
    ASSERT_TRUE(panel);
    // The panel already exists with its tile and caption, but hidden, so its contents can be
    // checked before it appears.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(frameOf(panel->getChildByName("chicken_face").get()), c.face);
    EXPECT_TRUE(has(labelTexts(*panel), "翻牌鸡"));
    // Brackets the delay: still hidden after 2.1 seconds, visible 0.2 seconds later. A change of
    // the delay has to stay between these two waits or move them.
    screenProbe().wait(2.1);
    EXPECT_FALSE(panel->isVisible());
    screenProbe().wait(0.2);
    EXPECT_TRUE(panel->isVisible());
    layer->removeFromParent();
  }
}

}  // namespace
}  // namespace mj
