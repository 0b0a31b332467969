// The reward reveal: the box geometry per item count, the two groups, the strip of a long list,
// the hint, the timeline (the cells fly out one after another, the button and the back key after
// a second) and the close event.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/award/GainAwardAlertLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

// Every row carries the same id and only the counts differ: rows(3) gives 100, 200 and 300. With n
// of 0 the list is empty rather than null, which the cases without noble items rely on.
Value rows(int n, std::int64_t id = 101) {
  Value list = Value::list();
  for (int i = 0; i < n; ++i) list.push(Value::map({{"id", id}, {"count", 100 * (i + 1)}}));
  return list;
}

// Counts how often the close event is sent. The handler captures this, so the recorder must stay
// where it was built while it is registered; create it before the dialog is closed or the event is
// missed.
struct CloseRecorder : MsgListener {
  CloseRecorder() {
    regMsg(
        *this, [this](const MsgEvent&) { ++heard; }, "gainAwardAlertDidClose");
  }
  int heard = 0;
};

class GainAwardTest : public DialogsTest {
 protected:
  // The result is null both when the controller shows nothing and when it shows another kind of
  // dialog, so check it before use where that is in question.
  std::shared_ptr<GainAwardAlertLayer> open(ControllerBase& c, const Value& award) {
    return std::dynamic_pointer_cast<GainAwardAlertLayer>(c.getAlertRootLayer()->showGainAwardAlert(award));
  }
  std::size_t sounds(const std::string& name) const {
    return static_cast<std::size_t>(std::count(sounds_.begin(), sounds_.end(), "sound/" + name + ".mp3"));
  }
};

TEST_F(GainAwardTest, OneItemMakesOneRowWithItsRulesAndTheTitleAboveTheBox) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, Value::map({{"items", rows(1)}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kGainAward);
  EXPECT_EQ(dialog->getRows(), 1);
  EXPECT_FLOAT_EQ(dialog->getBoxHeight(), 150.0f);
  // The same 25 comes back below as the lower rule's place under the box.
  EXPECT_FLOAT_EQ(dialog->getLineMargin(), 25.0f);
  // The box centred 60 below the middle; the title 200 above its middle plus half its height.
  EXPECT_FLOAT_EQ(dialog->getTitleLine(), 320.0f - 60.0f + 75.0f + 200.0f);
  // With one row this is 320 - 60 - 75 - 60 = 125, so the lower limit of 90 does not come into
  // play; a taller box would push the button down to it.
  EXPECT_FLOAT_EQ(dialog->getConfirmBtn()->getPositionY(), std::max(320.0f - 60.0f - 75.0f - 60.0f, 90.0f));
  // Heard before a single frame has run: the sound belongs to the opening, not to the timeline.
  EXPECT_EQ(sounds("get_goods_heavy"), 1u);
  EXPECT_FALSE(dialog->getConfirmBtn()->isVisible());
  frames(33);  // 0.55 s: the box is filled
  ASSERT_EQ(dialog->getRules().size(), 2u);
  // Heights are in the box's own coordinates, from 0 at its bottom to 150 at its top: the upper
  // rule stands 55 above the top, the lower one 25 below the bottom.
  EXPECT_FLOAT_EQ(dialog->getRules()[0]->getPositionY(), 205.0f);
  EXPECT_FLOAT_EQ(dialog->getRules()[1]->getPositionY(), -25.0f);
  EXPECT_EQ(dialog->getDivider(), nullptr);
  EXPECT_EQ(dialog->getVipTitle(), nullptr);
  EXPECT_EQ(dialog->getHint(), nullptr);
  // The cell is made hidden at 0.75 s and flies out at 1.0 s.
  frames(15);
  // 33 + 15 = 48 frames make 0.8 s, between the cell's creation and its flight, so it must exist
  // and still be hidden.
  ASSERT_EQ(dialog->getNormalGroup().cells.size(), 1u);
  ASSERT_NE(dialog->getNormalGroup().cells[0].node, nullptr);
  EXPECT_FALSE(dialog->getNormalGroup().cells[0].node->isVisible());
  // 68 frames in all, about 1.13 s: past the one-second mark for both the cell and the button.
  frames(20);
  EXPECT_TRUE(dialog->getNormalGroup().cells[0].node->isVisible());
  EXPECT_TRUE(dialog->getConfirmBtn()->isVisible());
  EXPECT_EQ(sounds("goods_fly"), 1u);
  // Half a second more lets the flight end, so position and scale are read at rest. The cell's
  // slot is 60 in from the left and 60 below the top of the 150-high box, hence y 90.
  frames(30);
  const auto& cell = dialog->getNormalGroup().cells[0];
  EXPECT_EQ(cell.node->getPosition(), (eng::Vec2{60.0f, 90.0f}));
  EXPECT_FLOAT_EQ(cell.node->getScale(), 1.0f);
  ASSERT_NE(cell.name, nullptr);
  EXPECT_EQ(cell.name->getString(), "金币");

  auto shot = screenshot("gain_award");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*cell.node)), 3);
  // The title background is drawn red above the box.
  EXPECT_GT(
      shot->count({369, dialog->getTitleLine() - 80, 400, 60}, [](eng::Color4B p) { return p.r > 150 && p.g < 90; }),
      1000);
}

TEST_F(GainAwardTest, RowsAndColumnsFollowTheCountOfItems) {
  struct Case {
    int normal;
    int vip;
    int rows;
    int columns;
  };
  // Normal items alone stay in one row up to five (5 gives 1 x 5), then split into two (6 gives 2
  // x 3, 8 gives 2 x 4). With noble items beside them the normal group has two columns. 5 + 1
  // would need three rows of two, yet the box still counts two.
  for (const Case& k : {Case{6, 0, 2, 3}, Case{8, 0, 2, 4}, Case{5, 0, 1, 5}, Case{3, 2, 2, 2}, Case{5, 1, 2, 2}}) {
    SCOPED_TRACE(std::to_string(k.normal) + "+" + std::to_string(k.vip));
    auto c = enter("HomeScene");
    auto dialog = open(*c, Value::map({{"items", rows(k.normal)}, {"vipItems", rows(k.vip, 201)}}));
    EXPECT_EQ(dialog->getRows(), k.rows);
    EXPECT_EQ(dialog->getNormalGroup().columns, k.columns);
  }
}

TEST_F(GainAwardTest, BothGroupsStandApartWithADividerAndFurtherCellsGoBelowTheBox) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, Value::map({{"items", rows(3)}, {"vipItems", rows(2, 201)}}));
  const auto& normal = dialog->getNormalGroup();
  const auto& vip = dialog->getVipGroup();
  // Each group 275 wide, 40 from the centre line.
  EXPECT_FLOAT_EQ(normal.width, 275.0f);
  // The group's left edge: 40 for the gap and 275 for its width, to the left of the centre line.
  EXPECT_FLOAT_EQ(normal.node->getPositionX(), -315.0f);
  EXPECT_FLOAT_EQ(vip.node->getPositionX(), 40.0f);
  // The third item in two columns opens the second row: x is back at 60 and y is one row of 150
  // lower, which is 90 in the 300-high box.
  EXPECT_EQ(normal.cells[2].slot, (eng::Vec2{60.0f, 300.0f - 60.0f - 150.0f}));
  frames(33);
  ASSERT_NE(dialog->getDivider(), nullptr);
  // Half of the two-row box's 300, plus 5.
  EXPECT_FLOAT_EQ(dialog->getDivider()->getPositionY(), 150.0f + 5.0f);
  ASSERT_NE(dialog->getVipTitle(), nullptr);
  EXPECT_EQ(dialog->getVipTitle()->getString(), "贵族奖励");
  // The title is centred over its group: the left edge at 40 plus half of 275.
  EXPECT_FLOAT_EQ(dialog->getVipTitle()->getPositionX(), 40.0f + 137.5f);
  // 93 frames in all, about 1.55 s, by which time the three normal cells have each played their
  // sound.
  frames(60);
  // Only the normal items play the fly sound.
  EXPECT_EQ(sounds("goods_fly"), 3u);

  auto five = open(*c, Value::map({{"items", rows(5)}, {"vipItems", rows(1, 201)}}));
  EXPECT_EQ(five->getRows(), 2);
  // The fifth item is in the third row, at y -60, under the box's bottom edge at 0. The box does
  // not grow for it.
  EXPECT_EQ(five->getNormalGroup().cells[4].slot, (eng::Vec2{60.0f, 300.0f - 60.0f - 300.0f}));
}

TEST_F(GainAwardTest, NineItemsMakeAScrollingStripWithoutTheFlyOut) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, Value::map({{"items", rows(9)}}));
  ASSERT_NE(dialog->getLargeStrip(), nullptr);
  EXPECT_EQ(dialog->getLargeStrip()->getViewSize(), (eng::Size{690, 320}));
  // Nine items stand in two rows, five in the upper one: 5 x 155 = 775, wider than the 690 in
  // view, so the strip has something to scroll.
  EXPECT_EQ(dialog->getLargeStrip()->getContainerSize().width, 775.0f);
  const auto& cells = dialog->getNormalGroup().cells;
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[4].slot, (eng::Vec2{65.0f + 4 * 155.0f, 260.0f}));
  // The sixth item starts the lower row, 160 under the first.
  EXPECT_EQ(cells[5].slot, (eng::Vec2{65.0f, 100.0f}));
  frames(90);
  EXPECT_TRUE(cells[8].node->isVisible());
  // Index 8 is the fourth cell of the lower row, so its x is 65 + 3 x 155 = 530. It already stands
  // in its slot.
  EXPECT_EQ(cells[8].node->getPosition(), (eng::Vec2{65.0f + 3 * 155.0f, 100.0f}));
  EXPECT_EQ(sounds("goods_fly"), 0u);
}

TEST_F(GainAwardTest, TheHintNamesTheFirstKindThatApplies) {
  struct Case {
    std::vector<std::int64_t> ids;
    const char* hint;
  };
  // 7307 is in the first three cases. Beside 7401 or 10107 the other item's hint wins, and only
  // alone does it bring its own, so the result depends on the kind's rank and not on the list's
  // order.
  for (const Case& k : {Case{{7307, 7401}, "获得抵用券，购买商品的时候，可以抵扣现金!"},
                        Case{{7307, 10107}, "奖品已放入背包，请前往【背包】兑换奖品"},
                        Case{{7307}, "话费卡已放入背包，请前往【背包】兑换话费"}, Case{{101, 999999}, ""}}) {
    SCOPED_TRACE(k.hint);
    auto c = enter("HomeScene");
    Value list = Value::list();
    for (auto id : k.ids) list.push(Value::map({{"id", id}, {"count", 1}}));
    auto dialog = open(*c, Value::map({{"items", list}}));
    frames(33);
    // Where no kind applies, no hint node is made at all, so a caller must check the pointer
    // before reading it.
    if (std::string(k.hint).empty()) {
      EXPECT_EQ(dialog->getHint(), nullptr);
    } else {
      ASSERT_NE(dialog->getHint(), nullptr);
      EXPECT_EQ(dialog->getHint()->getString(), k.hint);
    }
  }
}

TEST_F(GainAwardTest, TheBackKeyWaitsASecondThenSendsTheEventAndAsksTheController) {
  auto c = enter("HomeScene");
  frames(90);  // past the screen's back-key guard
  CloseRecorder recorder;
  auto dialog = open(*c, Value::map({{"items", rows(1)}}));
  // Half a second in, the key must be swallowed: no event and no hiding.
  frames(30);
  pressBack();
  frames(1);
  EXPECT_EQ(recorder.heard, 0);
  EXPECT_FALSE(dialog->getHiding());
  frames(45);  // 1.26 s
  pressBack();
  frames(1);
  EXPECT_EQ(recorder.heard, 1);
  EXPECT_TRUE(dialog->getHiding());

  // Noble items alone are enough for a dialog. The recorder is still listening, so its count goes
  // on from 1 to 2.
  auto second = open(*c, Value::map({{"vipItems", rows(2)}}));
  // About 1.17 s: the confirm button appears only after a second and could not be tapped earlier.
  frames(70);
  tapNode(*second->getConfirmBtn());
  EXPECT_EQ(recorder.heard, 2);
  EXPECT_TRUE(second->getHiding());
}

TEST_F(GainAwardTest, AnAwardWithOnlyFirstPurchaseItemsRevealsNoBox) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, Value::map({{"items", Value::list()}, {"firstItems", rows(1)}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getItemBox(), nullptr);
  // The button keeps its timing even without a box, so the dialog can still be answered.
  frames(70);
  EXPECT_TRUE(dialog->getConfirmBtn()->isVisible());
  // A null award makes no dialog, unlike the award above whose items are merely an empty list.
  EXPECT_EQ(c->getAlertRootLayer()->showGainAwardAlert(Value()), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
