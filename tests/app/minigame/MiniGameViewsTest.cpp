// The mini-game's own view parts: the red point of a button, the press feedback of its buttons
// and the catch record dialog's rows.
#include <gtest/gtest.h>

#include <set>

#include "../uikit/UiKitTestSupport.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/RZTime.h"
#include "app/views/minigame/MiniGameBase.h"
#include "app/views/minigame/minigame_202/CatchedAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

// The red point, button and dialog tests share the game's sprite sheet, loaded before each test.
class MiniGameViewsTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // sprite frames.
    ASSERT_TRUE(addPVRSpriteFrames("texture/minigame202.plist"));
  }
  // Builds one catch in the form the dialog takes: a time in seconds, a text, and an item whose
  // count the row's icon shows.
  static Value record(std::int64_t time, const std::string& info, std::int64_t count) {
    return Value::map({{"time", time}, {"info", info}, {"item", Value::map({{"id", 101}, {"count", count}})}});
  }
};

// A text wins over a number, as "新" with 5 shows. Without a text, 99 is the last count written
// out, 100 and 150 become "99+", and both 0 and no number leave the title empty.
TEST_F(MiniGameViewsTest, ARedPointShowsItsTextOrItsCountUpTo99Plus) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> number;
    std::string title;
  };
  const Case cases[] = {
      {"", 150, "99+"}, {"", 100, "99+"},       {"", 99, "99"},  {"", 1, "1"},
      {"", 0, ""},      {"", std::nullopt, ""}, {"新", 5, "新"}, {"领奖", std::nullopt, "领奖"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(minigame::redPointTitle(c.text, c.number), c.title) << c.text << " " << c.number.value_or(-1);
    auto button = eng::Node::create();
    auto point = minigame::newRedPoint();
    point->setPosition(80.0f, 60.0f);
    button->addChild(point);
    ASSERT_TRUE(minigame::setRedPointInfo(*button, true, c.text, c.number, 10.0f));
    auto title = std::dynamic_pointer_cast<eng::Label>(point->getChildByName("txtRedTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), c.title);
    EXPECT_TRUE(point->isVisible());
    EXPECT_GE(point->getContentSize().width, 34.0f);
    // The title gets 21 points of room around it, but the point never shrinks below 34: a title 10
    // wide would give 31 and is raised to 34, one 20 wide gives 41.
    EXPECT_FLOAT_EQ(point->getContentSize().width, std::max(title->getContentSize().width + 21.0f, 34.0f));
    // A text keeps the offset; a count or nothing drops it.
    EXPECT_FLOAT_EQ(point->getPositionX(), c.text.empty() ? 80.0f : 70.0f) << c.title;
    // Set again: the point does not walk further.
    minigame::setRedPointInfo(*button, false, c.text, c.number, 10.0f);
    EXPECT_FLOAT_EQ(point->getPositionX(), c.text.empty() ? 80.0f : 70.0f) << c.title;
    EXPECT_FALSE(point->isVisible());
  }
  auto bare = eng::Node::create();
  // A button without a red point child has nothing to set, and the call says so by returning
  // false.
  EXPECT_FALSE(minigame::setRedPointInfo(*bare, true, "", 3));
}

TEST_F(MiniGameViewsTest, AButtonGrowsWhilePressedAndSoundsUnlessSilent) {
  struct Case {
    const char* what;
    float step;
    bool silent;
  };
  const Case cases[] = {
      {"the default step", 0.05f, false}, {"a bigger step", 0.2f, false}, {"a silent button", 0.0f, true}};
  for (const auto& c : cases) {
    // The sounds recorded by the fixture outlast one case, so they are emptied to let each case
    // count its own.
    sounds_.clear();
    int began = 0;
    int ended = 0;
    float scaleWhilePressed = 0.0f;
    auto button = minigame::MiniGameButton::create(newSprite("#minigame202_btn_plus.png"), "b");
    button->setPosition(200.0f, 200.0f);
    button->setScale(1.5f);
    button->setButtonEvent({.touchBegan =
                                [&](RZButton& b) {
                                  ++began;
                                  scaleWhilePressed = b.getScale();
                                },
                            .touchEnded = [&](RZButton&) { ++ended; }},
                           c.step, c.silent);
    scene().addChild(button);
    settle();
    const eng::Vec2 at = centreOf(*button);
    press(at);
    EXPECT_EQ(began, 1) << c.what;
    EXPECT_EQ(ended, 0) << c.what;
    EXPECT_FLOAT_EQ(scaleWhilePressed, 1.5f + c.step) << c.what;
    EXPECT_TRUE(sounds_.empty()) << c.what << ": the sound comes on release";
    release(at);
    EXPECT_EQ(ended, 1) << c.what;
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f) << c.what;
    EXPECT_EQ(sounds_.size(), c.silent ? 0u : 1u) << c.what;
    // The next case puts its button at the same place, so the old one has to leave before another
    // press is sent there. It also must not outlive the locals its handlers refer to.
    button->removeFromParent();
  }
}

// The dialog starts from an empty table, with no record list at all, and is then filled by an
// answer holding a code and the records under data. One record is enough to hide the note.
TEST_F(MiniGameViewsTest, TheRecordDialogShowsTheEmptyNoteUntilTheFirstCatch) {
  auto dialog = game202::CatchedAlertLayer::create(Value::map());
  scene().addChild(dialog);
  settle();
  EXPECT_TRUE(dialog->isEmptyNoteShown());
  EXPECT_EQ(dialog->getListView()->getTableView()->getNumberOfCells(), 0u);
  dialog->reloadMyRecord(Value::map({{"code", 200}, {"data", Value::list({record(1700000000, "一次击落", 400)})}}));
  EXPECT_FALSE(dialog->isEmptyNoteShown());
  EXPECT_EQ(dialog->getListView()->getTableView()->getNumberOfCells(), 1u);
}

// Each record's text and count follow from its number, so a cell that kept an earlier row's
// contents would show: row 7 must read 第7次 and count 700.
TEST_F(MiniGameViewsTest, EveryRowShowsOneIconWithItsOwnCountWhileScrolling) {
  Value records = Value::list();
  for (int i = 1; i <= 20; ++i) records.push(record(1700000000 + i, "第" + std::to_string(i) + "次", 100 * i));
  auto dialog = game202::CatchedAlertLayer::create(Value::map({{"record", records}}));
  scene().addChild(dialog);
  settle();
  auto table = dialog->getListView()->getTableView();
  ASSERT_EQ(table->getNumberOfCells(), 20u);
  std::set<std::int64_t> seen;
  const float step = game202::CatchedListView::kRowHeight * 2.0f;
  // Each pass checks the visible rows and then scrolls by two, so the twelve passes span more than
  // the 20 rows. The set drops rows seen twice, and its size at the end shows that none was
  // missed.
  for (int pass = 0; pass < 12; ++pass) {
    for (const auto& c : table->getVisibleCells()) {
      auto cell = std::dynamic_pointer_cast<game202::CatchedCell>(c);
      ASSERT_TRUE(cell);
      int icons = 0;
      // A cell filled again without removing its former icon would count two here.
      for (const auto& child : cell->getChildren()) icons += std::dynamic_pointer_cast<ItemNode>(child) ? 1 : 0;
      EXPECT_EQ(icons, 1) << "row " << cell->getIdx();
      const std::int64_t row = static_cast<std::int64_t>(cell->getIdx()) + 1;
      ASSERT_TRUE(cell->getItemNode()->getData());
      EXPECT_EQ(cell->getItemNode()->getData()->count, 100 * row);
      EXPECT_EQ(cell->getInfoLabel()->getString(), "第" + std::to_string(row) + "次 ");
      seen.insert(row);
    }
    // Towards the top: the list opens at its end, the latest catches.
    table->setContentOffset({0.0f, table->getContentOffset().y - step});
    frames(1);
  }
  EXPECT_EQ(seen.size(), 20u);
}

// The time 1699977600 is 16:00 on 14 November in UTC, so a row using UTC, or a device zone other
// than UTC+8, would show a different text.
TEST_F(MiniGameViewsTest, ARowShowsTheTimeInUtc8WhateverTheDeviceZone) {
  // 2023-11-15 00:00:00 in UTC+8.
  const std::int64_t midnight = 1699977600;
  auto cell = game202::CatchedCell::create({570, 96});
  cell->resetData(record(midnight, "午夜", 200));
  EXPECT_EQ(cell->getTimeLabel()->getString(), "2023-11-15 00:00:00");
  EXPECT_EQ(cell->getInfoLabel()->getString(), "午夜 ");
  // Filled again for another record, the row holds only the new record's icon.
  cell->resetData(record(midnight + 61, "又一次", 300));
  int icons = 0;
  for (const auto& child : cell->getChildren()) icons += std::dynamic_pointer_cast<ItemNode>(child) ? 1 : 0;
  EXPECT_EQ(icons, 1);
  EXPECT_EQ(cell->getItemNode()->getData()->count, 300);
  EXPECT_EQ(cell->getTimeLabel()->getString(), "2023-11-15 00:01:01");
}

}  // namespace
}  // namespace mj
