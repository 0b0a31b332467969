// The settings dialog: its tabs and panels and the tab remembered for the run, the switches and
// what each change does, the rows offered, the questions list, the about panel's buttons and
// lines, the closing and the screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../room/RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/game/rules/RuleTextView.h"
#include "app/views/setting/RulesLayer.h"
#include "app/views/setting/SettingAlertLayer.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj::roomtest {
namespace {

// Opens the settings dialog through the alert root layer of a running StoreScene and works it by
// taps, so the tests cover the path from touch to stored value. The stored settings must be in
// place before open(), because the rows and their switches are checked as the dialog built them.
class SettingDialogTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    // Starts from the services the base set up and swaps in only the default atlas loading and
    // path lookup, so the other replacements stay in force. This has to follow the base SetUp and
    // come before enter() builds the scene.
    SceneServices services = sceneServices();
    const SceneServices real = defaultSceneServices();
    services.loadAtlas = real.loadAtlas;
    services.fullPath = real.fullPath;
    setSceneServices(std::move(services));
    registerRoomScreens();
    // The remembered tab is static and outlives a dialog. Without this reset, a test that ended on
    // the questions tab would change where the next one opens.
    SettingAlertLayer::markTabId() = kSetting;
    controller_ = enter("StoreScene");
  }
  void TearDown() override {
    // Released first, so this reference cannot keep the controller alive past the base teardown.
    controller_.reset();
    RoomScreensTest::TearDown();
  }
  // The service agreement is the general dialogs' (a probe here).
  std::vector<int> probedIds() const override { return {9, 10, AlertId::kServiceProtocol}; }
  // Gives null if the layer shown is not a SettingAlertLayer. A markTabId in params picks the
  // start tab; without it the remembered tab is used.
  std::shared_ptr<SettingAlertLayer> open(const Value& params = Value()) {
    auto dialog =
        std::dynamic_pointer_cast<SettingAlertLayer>(controller_->getAlertRootLayer()->showSettingAlertLayer(params));
    frames(20);  // the scale-in and the tab cells, one a frame
    return dialog;
  }
  // Finds the tab by its id, since cells are counted from 1 and carry no fixed link to an id.
  // Cells not yet built are skipped, and if no cell has the id nothing is tapped, so a caller
  // notices only through its own later checks.
  void tapTab(SettingAlertLayer& dialog, std::int64_t tid) {
    for (int i = 1; i <= 3; ++i) {
      auto cell = std::dynamic_pointer_cast<SettingTabCell>(dialog.getTabMenuNode()->getListView()->getCell(i));
      if (cell && cell->getData()->getTId() == tid) tapNode(*cell);
    }
  }
  // A tap on a switch toggles it.
  void toggle(SettingAlertLayer& dialog, std::string_view key) {
    const auto* row = dialog.getSettingLayer()->rowOf(key);
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_NE(row, nullptr) << key;
    tap(centreOf(*row->button));
    frames(1);
  }
  std::shared_ptr<ControllerBase> controller_;
};

TEST_F(SettingDialogTest, ItOpensOnTheSystemSettingsAndRemembersTheLastTabForTheRun) {
  auto dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kSettingAlertLayer);
  std::vector<std::string> names;
  for (const auto& tab : dialog->getTabMenuNode()->getDataSource()) names.push_back(tab->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"系统设置", "常见问题", "关    于"}));
  EXPECT_EQ(dialog->getShownPanel(), dialog->getSettingLayer());
  EXPECT_TRUE(dialog->getSettingLayer()->isVisible());
  EXPECT_FALSE(dialog->getProblemsLayer()->isVisible());

  tapTab(*dialog, kProblems);
  EXPECT_EQ(dialog->getShownPanel(), dialog->getProblemsLayer());
  EXPECT_FALSE(dialog->getSettingLayer()->isVisible());
  EXPECT_EQ(dialog->getSelectedTabId(), kProblems);
  // The selected tab again changes nothing.
  tapTab(*dialog, kProblems);
  EXPECT_EQ(dialog->getShownPanel(), dialog->getProblemsLayer());

  dialog->close();
  frames(20);
  auto again = open();
  // This is a new dialog, so the tab can only come from the remembered id. The panel and the
  // highlighted cell are checked separately because both have to follow it.
  EXPECT_EQ(again->getSelectedTabId(), kProblems);
  EXPECT_EQ(again->getShownPanel(), again->getProblemsLayer());
  ASSERT_NE(again->getTabMenuNode()->getSelectedTabCell(), nullptr);
  EXPECT_EQ(again->getTabMenuNode()->getSelectedTabCell()->getData()->getTId(), kProblems);
}

TEST_F(SettingDialogTest, AStartTabWithoutAPanelShowsNoPanel) {
  // Tab id 2 has no panel, so the dialog opens with none shown. The tap that follows checks that a
  // real tab still works when there is no earlier panel to hide.
  auto dialog = open(Value::map({{"markTabId", 2}}));
  EXPECT_EQ(dialog->getShownPanel(), nullptr);
  EXPECT_FALSE(dialog->getSettingLayer()->isVisible());
  tapTab(*dialog, kAbout);
  EXPECT_EQ(dialog->getShownPanel(), dialog->getAboutLayer());
}

TEST_F(SettingDialogTest, SwitchesOpenAtTheStoredValuesAndEachChangeIsStoredAndSaved) {
  // Stored before opening, with one value off, so that a switch ignoring the store would be
  // caught. The chat switch is not set here and is expected to be on.
  setValue(kClickDiscard, Value(true));
  setValue(kBgMusicState, Value(true));
  setValue(kSoundState, Value(false));
  auto dialog = open();
  const auto& layer = *dialog->getSettingLayer();
  ASSERT_EQ(layer.getRows().size(), 4u) << "no recommended-discard row on the day of registration";
  EXPECT_TRUE(layer.rowOf(kBgMusicState)->button->getOn());
  EXPECT_FALSE(layer.rowOf(kSoundState)->button->getOn());
  EXPECT_TRUE(layer.rowOf(kChatState)->button->getOn());
  EXPECT_TRUE(layer.rowOf(kClickDiscard)->button->getOn());

  toggle(*dialog, kChatState);
  EXPECT_EQ(getValue(kChatState), Value(false));
  // The store has the new value at once, but the file is read only after the scheduler has moved
  // on 0.2 seconds, which gives a delayed save time to run.
  env_->scheduler->advance(0.2);
  // The saved store holds the new value: a fresh read of the file sees it.
  auto reread = std::make_shared<UserDefaultManager>();
  reread->init();
  EXPECT_EQ(reread->getValueForKey(kChatState), Value(false));
  // Switching back checks that a later change is saved too, not just the first one.
  toggle(*dialog, kChatState);
  env_->scheduler->advance(0.2);
  auto third = std::make_shared<UserDefaultManager>();
  third->init();
  EXPECT_EQ(third->getValueForKey(kChatState), Value(true));
}

TEST_F(SettingDialogTest, TheMusicAndEffectSwitchesReachTheAudio) {
  setValue(kBgMusicState, Value(true));
  setValue(kSoundState, Value(true));
  auto dialog = open();
  auto& audio = headless().recordingAudio();
  // Drops the calls recorded while the dialog opened, so a stopAll found below comes from the two
  // toggles.
  audio.clearCalls();
  toggle(*dialog, kBgMusicState);  // off
  EXPECT_EQ(getValue(kBgMusicState), Value(false));
  toggle(*dialog, kSoundState);  // off: every effect stops
  bool stoppedAll = false;
  for (const auto& call : audio.describedCalls()) stoppedAll = stoppedAll || call.find("stopAll") != std::string::npos;
  EXPECT_TRUE(stoppedAll);
  EXPECT_EQ(getValue(kSoundState), Value(false));
}

TEST_F(SettingDialogTest, TheRecommendedDiscardRowIsOfferedFromTheSecondDayAndItsFirstChangeEndsTheAutoSwitch) {
  // The row needs both the online switch and an old enough registration. Here the registration
  // lies 3 * 86400 = 259200 seconds back, which is three days.
  switches_["recommendDiscardOpen"] = true;
  setValue(kAkRegisterTime, Value(RZTime::GetCurrentTime() - 3 * 86400));
  auto dialog = open();
  ASSERT_EQ(dialog->getSettingLayer()->getRows().size(), 5u);
  const auto* row = dialog->getSettingLayer()->rowOf(kRecommendDiscardState);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->label, "推荐出牌");
  EXPECT_TRUE(row->button->getOn()) << "nothing stored: on";
  toggle(*dialog, kRecommendDiscardState);
  EXPECT_EQ(getValue(kRecommendDiscardState), Value(false));
  // One tap writes two keys: the choice itself and the flag that ends the automatic switching.
  EXPECT_EQ(getValue(kFirstSetRecommendDiscardState), Value(false));
  // Without the online switch the row is not offered.
  dialog->close();
  frames(20);
  // The rows are fixed when the dialog is built, so the switch is changed between closing one
  // dialog and opening the next.
  switches_["recommendDiscardOpen"] = false;
  EXPECT_EQ(open()->getSettingLayer()->getRows().size(), 4u);
}

TEST_F(SettingDialogTest, TheQuestionsListIsAsHighAsItsRowsAllow) {
  auto dialog = open(Value::map({{"markTabId", kProblems}}));
  const auto& problems = *dialog->getProblemsLayer();
  const auto pairs = problems.getQuestionLabels().size();
  EXPECT_EQ(pairs, 14u);
  // With 14 questions the container is 90 + 120 * 14 = 1770 points high.
  EXPECT_FLOAT_EQ(problems.getScrollView()->getContainerSize().height, 90.0f + 120.0f * static_cast<float>(pairs));
  EXPECT_EQ(problems.getQuestionLabels()[0]->getString(), "一、如何充值？");
  // Each answer starts 25 points below its question.
  EXPECT_FLOAT_EQ(problems.getAnswerLabels()[0]->getPositionY(), problems.getQuestionLabels()[0]->getPositionY() - 25);
}

TEST_F(SettingDialogTest, TheAboutPanelOffersItsButtonsAndLines) {
  auto dialog = open(Value::map({{"markTabId", kAbout}}));
  const auto& about = *dialog->getAboutLayer();
  ASSERT_NE(about.getCheckUpdateButton(), nullptr) << "not an App Store build";
  ASSERT_NE(about.getServiceButton(), nullptr) << "showkEula is on";
  EXPECT_EQ(about.getVersionLabel()->getString(), "版本号: 2.3.1    资源号: 7");
  EXPECT_EQ(AboutLayer::copyrightMarkup("Copyright © 2016 某某"),
            "<div1>Copyright </div1><img src='#public_icon_banquan.png'/><div1> 2016 某某</div1>");
  EXPECT_EQ(AboutLayer::copyrightMarkup("无版权符号"), "<div1>无版权符号</div1>");
  tap(centreOf(*about.getCheckUpdateButton()));
  frames(1);
  EXPECT_EQ(updateChecks_, 1);
  tap(centreOf(*about.getServiceButton()));
  frames(5);
  EXPECT_NE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kServiceProtocol), nullptr);
}

TEST_F(SettingDialogTest, TheCloseButtonClosesItAndTheScreenshotShowsTabsAndSwitches) {
  auto dialog = open();
  headless().renderFrame();
  // With the variable set, the picture is kept in that folder; otherwise it goes to the temporary
  // folder and is removed below.
  const char* dir = std::getenv("MJ_SCREENSHOT_DIR");
  const auto path = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "mj-settings.png";
  ASSERT_TRUE(headless().saveScreenshot(path.string()));
  auto selected = std::dynamic_pointer_cast<SettingTabCell>(dialog->getTabMenuNode()->getListView()->getCell(1));
  ASSERT_NE(selected, nullptr);
  // The point is given in the cell's own coordinates and converted, so the check follows the cell
  // if the dialog moves.
  const auto face = headless().readDesignPixel(selected->convertToWorldSpace({20, 48}));
  EXPECT_GT(face.r, 0xF0);
  const auto paper = headless().readDesignPixel(dialog->getSettingLayer()->convertToWorldSpace({20, 20}));
  // The tolerance of 12 allows red from 239 up and green from 229 to 253.
  EXPECT_NEAR(paper.r, 0xFB, 12);
  EXPECT_NEAR(paper.g, 0xF1, 12);
  if (!dir) std::filesystem::remove(path);
  tap(centreOf(*dialog->getFrame()->getCloseButton()));
  frames(20);
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSettingAlertLayer), nullptr);
  // The test's own pointer keeps the closed dialog alive, so its missing parent can still be
  // checked.
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(SettingDialogTest, TheRulesPanelShowsTheWholeRulesFileOfTheChosenVariant) {
  auto panel = RulesLayer::create({{690, 418}, 5});
  controller_->getSceneRootLayer()->addChild(panel, 50);
  frames(2);
  EXPECT_FALSE(panel->isVisible()) << "built hidden";
  panel->showPanel();
  ASSERT_NE(panel->getShownContent(), nullptr);
  ASSERT_NE(panel->getSelectedTabCell(), nullptr);
  EXPECT_EQ(panel->getSelectedTabCell()->getData()->getTid(), 5);
  // The page is filled over several frames, so isDone() is asked only after enough of them have
  // run.
  frames(120);
  auto gy = panel->getShownContent();
  ASSERT_TRUE(gy->isDone());
  // The whole file, section markers included: the panel reads no sections.
  EXPECT_EQ(gy->getLabels()[0]->getString(), "<游戏简介>贵阳捉鸡");
  // Another variant: its own page; back again: the kept one.
  auto cells = panel->getGridView();
  std::shared_ptr<RuleTabCell> first;
  for (int i = 1; i <= 6; ++i) {
    auto cell = std::dynamic_pointer_cast<RuleTabCell>(cells->getCell(i));
    if (cell && cell->getData()->getTid() == 6) first = cell;
  }
  ASSERT_NE(first, nullptr);
  // Calls the click handler directly, so the result does not depend on where the cell lies in the
  // grid.
  panel->cellOnClicked(*first);
  EXPECT_NE(panel->getShownContent(), gy);
  EXPECT_EQ(panel->getSelectedTabId(), 6);
  panel->showView(5);
  // The same node must come back, which shows that a page already built is kept and not built
  // again.
  EXPECT_EQ(panel->getShownContent(), gy);
  // A tab without a row leaves the page shown.
  panel->showView(42);
  EXPECT_EQ(panel->getShownContent(), gy);
}

}  // namespace
}  // namespace mj::roomtest
