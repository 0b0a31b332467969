// The dialog and message previews against the real alert table, area picker, toast layer,
// marquee manager and relief dialog: the browser's wrapping, picking and automatic steps, the
// preview that stays whatever is tapped, the address picker's cancel, the numbered toasts, the
// marquee lines fetched from a loopback game server, the stored debug-toast switch and the
// made-up relief offer.

#include <gtest/gtest.h>

#include "../../../network/NetworkTestSupport.h"
#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/relief/ReliefAlertLayer.h"
#include "app/views/test/ui/TestDialogPreviews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj::debugtest {
namespace {

// Helpers shared by the browser tests. They read the alert table directly, so the order and ids a
// test expects don't come from the panel under test. Positions are counted from zero, while the
// panel's own index counts from one.
class DialogPreviewsTest : public DebugPanelTest {
 protected:
  // The id as text, so that it can be compared directly with the text in the picker.
  static std::string idOf(const Value& row) { return row["id"].toString(); }
  // Ids in table order; an id's place in this list is the position that expectShows takes.
  static std::vector<std::string> tableIds() {
    std::vector<std::string> ids;
    for (const Value& row : excel::table(excel::AlertTable::kModule).items()) ids.push_back(idOf(row));
    return ids;
  }
  // The previewed dialog shows the row at that position of the table.
  void expectShows(const std::shared_ptr<TestAlertLayer>& panel, std::size_t position) {
    const std::vector<std::string> ids = tableIds();
    // Guards the indexing below. An ASSERT in a helper like this ends the helper and not the
    // calling test, which runs on with the failure recorded.
    ASSERT_LT(position, ids.size());
    ASSERT_NE(panel->getPreview(), nullptr);
    EXPECT_EQ(panel->getPicker()->getText(), ids[position]);
    EXPECT_EQ(idOf(panel->shownRow()), ids[position]);
    // The expected title and message come from the same conversion of the raw row, so a preview
    // that filled in a placeholder would differ here.
    const AlertData expected = AlertData::fromRow(panel->getRows()[position]);
    EXPECT_EQ(panel->getPreview()->getData().title, expected.title);
    EXPECT_EQ(panel->getPreview()->getData().msg, expected.msg);
    // Counts the panel's direct children that are dialogs. A step that added the new dialog
    // without taking the old one away would give 2.
    std::size_t previews = 0;
    for (const auto& child : panel->getChildren())
      previews += std::dynamic_pointer_cast<NormalAlertLayer>(child) ? 1 : 0;
    EXPECT_EQ(previews, 1u) << "one previewed dialog at a time";
  }
};

// Walks the positions 0, count - 1, 0, 1, so both ends of the table are crossed by one tap each.
TEST_F(DialogPreviewsTest, TheBrowserStartsAtTheFirstRowAndWrapsBothWays) {
  auto panel = openPanel<TestAlertLayer>();
  ASSERT_NE(panel, nullptr);
  const std::size_t count = tableIds().size();
  // The pick below needs a third row, and with three rows the last position also differs from
  // position 1.
  ASSERT_GE(count, 3u);
  EXPECT_EQ(panel->getRows().size(), count);
  expectShows(panel, 0);
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  expectShows(panel, count - 1);
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  expectShows(panel, 0);
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  expectShows(panel, 1);
  // A pick goes to that row's place in the table.
  const std::string third = tableIds()[2];
  retype(*panel->getPicker()->getInputNode()->getInput(), third);
  // The index counts from one: the row at position 2 has index 3.
  EXPECT_EQ(panel->getIndex(), 3);
  expectShows(panel, 2);
  // Many steps back wrap as often as needed.
  for (std::size_t i = 0; i < 2 * count + 3; ++i) panel->previousOnClicked();
  // The steps started at position 2. With 10 rows that is 23 steps back: 2 - 23 = -21, which wraps
  // to position 9, the last row. A wrap that added the row count just once would still be
  // negative.
  expectShows(panel, count - 1);
}

TEST_F(DialogPreviewsTest, ThePreviewIsShownAtOnceUnfilledAndStaysWhateverIsTapped) {
  auto panel = openPanel<TestAlertLayer>();
  ASSERT_NE(panel, nullptr);
  // A row with a placeholder and two buttons.
  std::optional<std::size_t> found;
  // Searches by the row's shape instead of a fixed id, so the test doesn't depend on where such a
  // dialog stands in the table. The loop ends at the first match.
  for (std::size_t i = 0; i < panel->getRows().size() && !found; ++i) {
    const Value& row = panel->getRows()[i];
    // Both titles must be filled because the test later taps the left and the right button.
    if (row["msg"].toString().find('#') != std::string::npos && !row["leftBtnTitle"].toString().empty() &&
        !row["rightBtnTitle"].toString().empty()) {
      found = i;
    }
  }
  ASSERT_TRUE(found) << "the table has a two-button dialog with a placeholder";
  retype(*panel->getPicker()->getInputNode()->getInput(), idOf(panel->getRows()[*found]));
  frames(1);
  auto preview = panel->getPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(preview->getData().msg.find('#'), std::string::npos) << "no placeholder filled";
  // Checked one frame after the pick, when an opening animation would still be under way.
  EXPECT_FLOAT_EQ(preview->getRootNode()->getScale(), 1.0f) << "no scaling in";
  EXPECT_TRUE(preview->getRootNode()->isVisible());
  // Drawn: the dialog's frame covers the middle of the screen, over the dark panel.
  auto shot = screenshot("alert_preview");
  ASSERT_TRUE(shot->ok());
  const eng::Size screen = screenSize();
  EXPECT_GT(shot->colours({screen.width / 2 - 200, screen.height / 2 - 120, 400, 200}), 8);
  // A pixel counts as bright when its channels add up to more than 300 of 765. The dark panel
  // behind a dimmer stays under that, so the bright area has to come from the dialog itself.
  EXPECT_GT(shot->count({screen.width / 2 - 200, screen.height / 2 - 120, 400, 200},
                        [](eng::Color4B c) { return c.r + c.g + c.b > 300; }),
            20000)
      << "more than the dimmed backdrop shows";
  // The dimmers must already have their final opacity, with no fade in progress.
  for (const auto& dimmer : findAll<BlockLayer>(preview)) {
    ASSERT_NE(dimmer->getColorLayer(), nullptr);
    EXPECT_EQ(dimmer->getColorLayer()->getOpacity(), kShownDimmerOpacity);
  }
  EXPECT_EQ(preview->getTarget(), panel);
  // Below the toolbar.
  EXPECT_LT(preview->getLocalZOrder(), panel->getToolbar()->getLocalZOrder());
  screenProbe().wait(0.3);
  for (const auto& button : {preview->getLeftButton(), preview->getRightButton()}) {
    ASSERT_NE(button, nullptr);
    tapNode(*button);
    screenProbe().wait(0.3);
    // The same object is expected, so a dialog that closed and was replaced by an equal one would
    // fail too. The right button is tapped on the preview that has already taken the left tap.
    EXPECT_EQ(panel->getPreview(), preview);
    EXPECT_NE(preview->getParent(), nullptr) << "the preview stays";
    EXPECT_FALSE(preview->getHiding());
  }
}

// Times from the first tap: index 2 at 0 s, 3 at 0.5 s, then the second tap at 0.9 s gives 4 and
// later steps fall at 1.4, 1.9 and 2.4 s. The checks sit between those moments. The table needs at
// least seven rows, or the index would wrap before reaching 7.
TEST_F(DialogPreviewsTest, AutomaticStepsComeEveryHalfSecondWithOnePendingStepAtMost) {
  auto panel = openPanel<TestAlertLayer>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(buttonTitled(panel, "自动"), nullptr);
  tapNode(*buttonTitled(panel, "自动"));
  EXPECT_TRUE(panel->getAuto());
  EXPECT_EQ(panel->getIndex(), 2) << "a step at once";
  screenProbe().wait(0.3);
  EXPECT_EQ(panel->getIndex(), 2);
  screenProbe().wait(0.3);
  EXPECT_EQ(panel->getIndex(), 3);
  // Tapped again while running: one step at once and the wait starts again.
  screenProbe().wait(0.3);
  ASSERT_NE(buttonTitled(panel, "自动"), nullptr);
  tapNode(*buttonTitled(panel, "自动"));
  EXPECT_EQ(panel->getIndex(), 4);
  screenProbe().wait(0.35);
  // This is about 1.25 s in. The first run's next step was due at 1.0 s and would have made the
  // index 5.
  EXPECT_EQ(panel->getIndex(), 4) << "the earlier wait was cancelled";
  screenProbe().wait(0.25);
  EXPECT_EQ(panel->getIndex(), 5);
  screenProbe().wait(1.0);
  // Two steps fit into this second, taking 5 to 7. A second chain of steps left running would have
  // gone further.
  EXPECT_EQ(panel->getIndex(), 7) << "never two pending steps";
  ASSERT_NE(buttonTitled(panel, "停止"), nullptr);
  tapNode(*buttonTitled(panel, "停止"));
  EXPECT_FALSE(panel->getAuto());
  // Long enough for three more steps, had one still been pending.
  screenProbe().wait(1.5);
  EXPECT_EQ(panel->getIndex(), 7);
  expectShows(panel, 6);
}

TEST_F(DialogPreviewsTest, TheAddressPickerSitsAtTheBottomAndItsCancelClosesThePanel) {
  auto panel = openPanel<TestAddressLayer>();
  ASSERT_NE(panel, nullptr);
  auto picker = panel->getAreaPicker();
  ASSERT_NE(picker, nullptr);
  const eng::Rect box = worldBox(*picker);
  EXPECT_NEAR(box.origin.y, 0.0f, 1.0f);
  EXPECT_NEAR(box.origin.x + box.size.width / 2.0f, screenSize().width / 2.0f, 1.0f);
  EXPECT_EQ(picker->getTarget(), panel);
  ASSERT_NE(buttonTitled(picker, "取 消"), nullptr);
  tapNode(*buttonTitled(picker, "取 消"));
  screenProbe().wait(0.3);
  const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
  // The tap was on the picker, yet the panel has to leave both the alert list and the node tree.
  // The test's own pointer keeps the panel alive for these checks.
  EXPECT_TRUE(std::find(alerts.begin(), alerts.end(), panel) == alerts.end()) << "the panel closed";
  EXPECT_EQ(panel->getParent(), nullptr);
}

// Two openings show that the number belongs to the opened panel: a counter kept between panels
// would start the second round at 3.
TEST_F(DialogPreviewsTest, ToastsAreNumberedFromOneAtEachOpening) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    auto panel = openPanel<TestToastLayer>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(buttonTitled(panel, "显示Toast"), nullptr);
    tapNode(*buttonTitled(panel, "显示Toast"));
    EXPECT_EQ(lastToast(), std::string(TestToastLayer::kToastText) + "1");
    ASSERT_NE(buttonTitled(panel, "显示Toast"), nullptr);
    tapNode(*buttonTitled(panel, "显示Toast"));
    EXPECT_EQ(lastToast(), std::string(TestToastLayer::kToastText) + "2");
    EXPECT_TRUE(toasted(std::string(TestToastLayer::kToastText) + "1")) << "quick toasts stack";
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    // Both rounds look for the same texts, so a toast left from the first could answer for the
    // second. The wait gives them time to go.
    screenProbe().wait(2.5);
  }
}

TEST_F(DialogPreviewsTest, TheDebugToastSwitchIsStoredAndOutlivesThePanel) {
  // Clears the stored switch, so that the start state doesn't depend on what was stored before. An
  // unset switch reads as off.
  setValue(PackageManager::kIsShowDebugToast, Value());
  auto panel = openPanel<TestToastLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getDebugToastLabel()->getString(), "否");
  // An odd number of taps ends on true. Ending on false would look the same as the unset default
  // when the panel is reopened, and would not show that the value was stored.
  const bool states[] = {true, false, true};
  for (const bool on : states) {
    ASSERT_NE(buttonTitled(panel, "显示调试包Toast"), nullptr);
    tapNode(*buttonTitled(panel, "显示调试包Toast"));
    EXPECT_EQ(getValue(PackageManager::kIsShowDebugToast), Value(on));
    EXPECT_EQ(panel->getDebugToastLabel()->getString(), on ? "是" : "否");
  }
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(5);
  auto again = openPanel<TestToastLayer>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getDebugToastLabel()->getString(), "是");
}

TEST_F(DialogPreviewsTest, TheMarqueeRequestFillsTheServerLines) {
  connectGameServer();
  // The answer has to be in place before the tap sends the request.
  gameServer_->respond(std::string(REQUEST_MERQUEE_INFO), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"contents", Value::list({"第一条", "第二条"})}});
  });
  auto panel = openPanel<TestToastLayer>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(buttonTitled(panel, "请求跑马灯"), nullptr);
  tapNode(*buttonTitled(panel, "请求跑马灯"));
  ASSERT_TRUE(received(std::string(REQUEST_MERQUEE_INFO)));
  EXPECT_EQ(lastReceived(std::string(REQUEST_MERQUEE_INFO))["uid"], Value(kUidValue));
  // The server having the request doesn't mean that the client has the answer yet, so the client
  // is pumped until the lines arrive.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [] { return gMgr().getMarqueeManager().getContentArr().size() >= 2; }));
  const auto& lines = gMgr().getMarqueeManager().getContentArr();
  // The manager is global and may hold earlier lines, so the last two are compared and not the
  // whole list.
  EXPECT_EQ(lines[lines.size() - 2], "第一条");
  EXPECT_EQ(lines.back(), "第二条");
}

TEST_F(DialogPreviewsTest, TheReliefPreviewShowsTheMadeUpOfferOnThePanel) {
  // The index is checked as a range, so the offer is made many times; the other fields must come
  // out the same each time.
  for (int i = 0; i < 40; ++i) {
    const Value offer = TestReliefEffectLayer::madeUpOffer();
    EXPECT_EQ(offer["didAwardTimes"], Value(2));
    EXPECT_EQ(offer["maxAwardTimes"], Value(5));
    EXPECT_GE(offer["index"].asInt(), 1);
    EXPECT_LE(offer["index"].asInt(), 4);
    Value amounts = Value::list();
    for (const Value& row : offer["awardData"]["items"].items()) {
      EXPECT_EQ(row["id"], Value(901));
      amounts.push(row["count"]);
    }
    // Comparing the whole list fixes the order and the number of the rewards as well as the
    // amounts. The index range of 1 to 4 matches these four entries.
    EXPECT_EQ(amounts, Value::list({3000, 4000, 2000, 5000}));
  }
  // Taken before opening, since other layers may already be stacked. The relief dialog must be a
  // child of the panel and not a second entry in the stack.
  const std::size_t stacked = controller_->getAlertRootLayer()->getAlertArr().size();
  auto panel = openPanel<TestReliefEffectLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertArr().size(), stacked + 1) << "only the panel is stacked";
  auto dialog = std::dynamic_pointer_cast<ReliefAlertLayer>(panel->getReliefDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParent(), panel.get());
  // Two of five taken: this is the third.
  ASSERT_NE(dialog->getCoutnLabel(), nullptr);
  const std::string count = dialog->getCoutnLabel()->getString();
  EXPECT_NE(count.find("今天第3次"), std::string::npos) << count;
  EXPECT_NE(count.find("共5次"), std::string::npos) << count;
}

}  // namespace
}  // namespace mj::debugtest
