// The seat layer's widgets on their own: the action menu's slide and reports, the centre
// panel's countdown, spin and wall count, the meld choice, the ting list, the recommended
// discard, the lack picker, the gang counters, the real-time payment mark and the trustee panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/configs/CardIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/game/SeatRoomChangeAnimateNode.h"
#include "app/views/game/TableViewTestSupport.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/game/seat/SeatCenterNode.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/seat/SeatLack.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/seat/SeatRecommendDiscardNode.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "app/views/seat/CardNode.h"
#include "engine/Director.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

using tableuitest::TableUiTest;

// A target that answers every widget report and records them.
class WidgetTarget : public NodeBase,
                     public ActionMenuNodeDidSelectedAction,
                     public ActionMenuNodeDidShowDone,
                     public CenterNodeDidActionTimeout,
                     public CenterNodeDidFinishedDeal,
                     public HandleDidClickedRecommendDiscard,
                     public HandleDidCloseRecommendDiscard,
                     public LackPickerLayerDidSelected,
                     public HostNodeDidClickedCancel {
 public:
  // Kept as plain ints, so a test can compare the whole list of reports, their order included,
  // with values made by toInt.
  void actionMenuNodeDidSelectedAction(SeatActionMenuNode&, MjAction action) override {
    actions.push_back(toInt(action));
  }
  void actionMenuNodeDidShowDone(SeatActionMenuNode&) override { ++showDone; }
  void centerNodeDidActionTimeout(SeatCenterNode&) override { ++timeouts; }
  void centerNodeDidFinishedDeal(SeatCenterNode&) override { ++dealsFinished; }
  // A report without a tile is recorded as 0, so it still leaves an entry and a test sees that it
  // came.
  void handleDidClickedRecommendDiscard(const std::optional<CardData>& tile) override {
    recommended.push_back(tile ? tile->getId() : 0);
  }
  void handleDidCloseRecommendDiscard(SeatRecommendDiscardNode&) override { ++bubbleCloses; }
  void lackPickerLayerDidSelected(SeatLackPickerLayer&, int lack) override { lacks.push_back(lack); }
  void hostNodeDidClickedCancel(SeatHostNode&) override { ++hostCancels; }

  // The records only grow: a test that runs several cases on the one target clears what it checks
  // between them, or expects running totals.
  std::vector<int> actions;
  int showDone = 0;
  int timeouts = 0;
  int dealsFinished = 0;
  std::vector<int> recommended;
  int bubbleCloses = 0;
  std::vector<int> lacks;
  int hostCancels = 0;
};

using tabletest::missingPictures;

// Gives each test a target on the controller and a device clock that stands still until pass()
// moves it, so countdowns give the same result on each run.
class SeatWidgetsTest : public TableUiTest {
 protected:
  // The base goes first because controller_, used right after it, is the base's. The target joins
  // the controller before a test places its first widget.
  void SetUp() override {
    TableUiTest::SetUp();
    target_ = makeView<WidgetTarget>();
    controller_->addChild(target_);
    // The clock function holds a bare pointer to this fixture, so TearDown has to take it out
    // again before the fixture is destroyed.
    RZTime::setDeviceClock([this] { return now_; });
    // The controller's sheet loading is recorded, not done, here: the sheets the widgets ask for
    // are loaded as the table's root loads them.
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist", "anims/anim_downroom.plist",
                              "anims/anim_word_downroom.plist", "anims/anim_title_big_fire.plist",
                              "anims/anim_word_uproom.plist", "anims/anim_title_glow.plist"}) {
      // A fatal failure in SetUp keeps the test body from running, so a missing sheet is named
      // here once instead of showing up as many missing pictures later.
      ASSERT_TRUE(addPVRSpriteFrames(sheet)) << sheet;
    }
  }
  void TearDown() override {
    // The reverse of SetUp: the clock that points into this fixture goes first, then the target,
    // and the base's controller last.
    RZTime::setDeviceClock(nullptr);
    target_.reset();
    TableUiTest::TearDown();
  }
  // Puts a widget on the controller with the recording target attached and returns it ready for
  // use. The target is set before the widget joins the tree, so a report made while it settles
  // already has a receiver.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> view) {
    view->setTarget(target_);
    controller_->addChild(view);
    settle();
    return view;
  }
  // Seconds of the device clock and of the frames together.
  void pass(double seconds) {
    // The device clock counts whole seconds only. pass(2.5) moves it by 2 and runs 2.5 s of
    // frames; pass(0.5) runs frames and leaves the clock where it was.
    const int whole = static_cast<int>(seconds);
    for (int i = 0; i < whole; ++i) {
      // The clock steps before the frames run, so the frames of that second already read the new
      // time. The other way round, a countdown would lag a second behind the checks.
      now_ += 1;
      wait(1.0);
    }
    if (seconds > whole) wait(seconds - whole);
  }
  std::shared_ptr<WidgetTarget> target_;
  // Tests use this start only relatively, as in now_ - 30, so its exact value does not matter to
  // them.
  std::int64_t now_ = 1800000000;
};

// Follows one row through its whole life: laid out and locked, sliding, standing and live, tapped,
// then faded out and put back at its start.
TEST_F(SeatWidgetsTest, TheActionMenuSlidesInWithItsButtonsLockedUntilItStops) {
  auto menu = place(SeatActionMenuNode::create(std::nullopt));
  EXPECT_EQ(menu->getPosition(), eng::Vec2(1138, 120)) << "its bottom-right corner at the screen edge";
  menu->show({MjAction::kChow, MjAction::kPeng, MjAction::kPass});
  ASSERT_EQ(menu->getButtons().size(), 3u);
  // 10, then 120 further each (140 wide, overlapping by 20); the row is 10 + 3 x 120 + 5 wide.
  EXPECT_EQ(menu->getButtons()[1]->getPositionX() - menu->getButtons()[0]->getPositionX(), 120);
  EXPECT_EQ(menu->getButtons()[0]->getPositionX(), 10);
  EXPECT_EQ(menu->getRootNode()->getContentSize().width, 375);
  EXPECT_TRUE(menu->getIsShowing());
  for (const auto& b : menu->getButtons()) EXPECT_FALSE(b->getEnabled()) << "locked while sliding";
  // 0.1 s is inside the 0.1875 s slide, so the report must not have come yet; the next wait brings
  // the total to 0.22 s, just past its end.
  wait(0.1);
  EXPECT_EQ(target_->showDone, 0);
  wait(0.12);  // 375 x 0.1 / 200 = 0.1875 s
  EXPECT_EQ(target_->showDone, 1);
  // The slide takes in the last button's overhang (20) and a gap of 6: the whole row is on screen.
  EXPECT_NEAR(menu->getRootNode()->getPositionX(), -(375 + 20 + 6), 0.01);
  const auto& last = *menu->getButtons().back();
  // With the numbers above: the row stands at 1138 - 401 = 737, the last button starts 250 into it
  // and is 140 wide, so it ends at 1127, left of the limit of 1132.
  EXPECT_LE(
      menu->getPositionX() + menu->getRootNode()->getPositionX() + last.getPositionX() + last.getContentSize().width,
      1138 - 6);
  for (const auto& b : menu->getButtons()) EXPECT_TRUE(b->getEnabled());
  ASSERT_TRUE(menu->getActionButtonByActionId(MjAction::kPeng));
  // An action that was not offered has no button and the lookup gives null, so callers have to
  // test the result before using it.
  EXPECT_FALSE(menu->getActionButtonByActionId(MjAction::kDouble));

  tap(centreOf(*menu->getActionButtonByActionId(MjAction::kPeng)));
  EXPECT_EQ(target_->actions, std::vector<int>{toInt(MjAction::kPeng)});

  menu->hide();
  EXPECT_FALSE(menu->getIsShowing());
  // Once the fade is over, the row must be back at its origin and fully opaque. A leftover offset
  // or opacity would spoil the next slide, which starts from there.
  wait(0.15);
  EXPECT_EQ(menu->getRootNode()->getPosition(), eng::Vec2(0, 0)) << "back off screen, ready for the next slide";
  EXPECT_EQ(menu->getRootNode()->getOpacity(), 255);
  EXPECT_TRUE(missingPictures(*menu).empty()) << missingPictures(*menu).front();
}

// The seat's refreshes show the row again while the player decides. The same offer leaves the
// row as it is: a standing row stays live (a press made before the refresh is taken at its
// release), a sliding one goes on and unlocks when its own slide ends. Another offer is laid out
// anew and locked for its slide.
TEST_F(SeatWidgetsTest, TheSameOfferShownAgainKeepsTheRowLive) {
  // One row per moment at which the refresh comes. A liveAfterAgain of 0 means the buttons must
  // take taps at once, with no frame run after the second show.
  struct Case {
    const char* what;
    double againAfter;  // seconds after the first show
    std::vector<MjAction> again;
    bool sameButtons;
    double liveAfterAgain;  // seconds after the second show by which the buttons take taps
  };
  const std::vector<MjAction> offer = {MjAction::kPeng, MjAction::kPass};
  // Two buttons: 10 + 2 x 120 + 5 = 255 points, slid in 255 x 0.1 / 200 = 0.1275 s.
  const Case cases[] = {
      {"the same offer on a standing row", 0.3, offer, true, 0.0},
      {"the same offer while the row slides in", 0.05, offer, true, 0.1275 - 0.05 + 0.02},
      {"another offer on a standing row",
       0.3,
       {MjAction::kChow, MjAction::kPeng, MjAction::kPass},
       false,
       0.1875 + 0.02},
  };
  for (const auto& c : cases) {
    target_->actions.clear();
    target_->showDone = 0;
    auto menu = place(SeatActionMenuNode::create(std::nullopt));
    menu->show(offer);
    wait(c.againAfter);
    // A copy taken before the second show. The comparison below is between pointers, so equal
    // lists mean the very same buttons were kept, not new ones that look alike.
    const auto before = menu->getButtons();
    // Whether the first slide is over: true after 0.3 s, false after 0.05 s, as the slide of two
    // buttons takes 0.1275 s. The checks below depend on it.
    const bool standing = before.back()->getEnabled();
    // A finger already on the pass button when the refresh comes.
    const eng::Vec2 finger = centreOf(*menu->getActionButtonByActionId(MjAction::kPass));
    // Pressed here and released only after the second show, so the touch spans the refresh. While
    // the row still slides, its buttons are locked and there is no press to test.
    if (standing) press(finger);
    menu->show(c.again);
    EXPECT_EQ(menu->getButtons() == before, c.sameButtons) << c.what;
    if (c.liveAfterAgain > 0) {
      for (const auto& b : menu->getButtons())
        EXPECT_FALSE(b->getEnabled()) << c.what << ": live before its slide ends";
      // For the sliding row this is 0.1275 - 0.05 + 0.02 = 0.0975 s, the rest of the first slide
      // and a little slack. A slide begun anew would need 0.1275 s and leave the buttons locked,
      // which the next check would catch.
      wait(c.liveAfterAgain);
    }
    for (const auto& b : menu->getButtons()) EXPECT_TRUE(b->getEnabled()) << c.what;
    // The same offer starts no second slide, so there is one report whether the row stood or was
    // still moving. Another offer on a standing row slides again and makes it two.
    EXPECT_EQ(target_->showDone, c.sameButtons ? 1 : (standing ? 2 : 1)) << c.what;
    if (standing) {
      release(finger);
      // With the same offer the pressed button is still there and takes the release. With another
      // offer that button was replaced, so the old press must not count as a choice on the new
      // row.
      const std::vector<int> taken = c.sameButtons ? std::vector<int>{toInt(MjAction::kPass)} : std::vector<int>{};
      EXPECT_EQ(target_->actions, taken) << c.what << ": the press made before the refresh";
    }
    tap(centreOf(*menu->getActionButtonByActionId(MjAction::kPeng)));
    // Fatal, because back() on an empty vector in the next check is undefined behaviour.
    ASSERT_FALSE(target_->actions.empty()) << c.what << ": a tap on the laid-out row";
    EXPECT_EQ(target_->actions.back(), toInt(MjAction::kPeng)) << c.what;
    // The row leaves the controller before the next case places its own, so that two rows never
    // lie over each other and compete for the same tap.
    menu->removeFromParent();
  }
}

// What lies near the row (the hint bubble) is told where the row stands; the row counts as gone
// only once it has faded out, so nothing moves over buttons that are still drawn, and a hide cut
// short by a new show never frees the room of the row that stands again.
TEST_F(SeatWidgetsTest, TheRowIsReportedGoneOnlyOnceItHasFadedOut) {
  struct Case {
    const char* what;
    double showAgainAfter;  // below zero: no second show
    bool goneAtEnd;
  };
  const Case cases[] = {
      {"a plain hide", -1, true},
      {"a hide cut short by a new row", 0.05, false},
  };
  for (const auto& c : cases) {
    auto menu = place(SeatActionMenuNode::create(std::nullopt));
    std::vector<std::optional<eng::Rect>> reports;
    // The listener writes into a vector local to this loop pass, so it is taken off again at the
    // end of the pass, before the vector goes.
    menu->setRowListener([&reports](std::optional<eng::Rect> row) { reports.push_back(row); });
    menu->show({MjAction::kDrawWin, MjAction::kPass});
    // No frame has run since show(), so this one report was made inside the call itself.
    ASSERT_EQ(reports.size(), 1u) << c.what;
    ASSERT_TRUE(reports[0]) << c.what;
    EXPECT_NEAR(reports[0]->size.height, 140, 0.01) << c.what;
    EXPECT_LE(reports[0]->getMaxX(), 1138) << c.what;
    wait(0.3);
    // Reported at once, before the slide: where the buttons come to rest lies inside it.
    for (const auto& b : menu->getButtons()) {
      // Both corners of each button are turned into world points, the space the reported rectangle
      // is in. The 0.01 allows for rounding in floats.
      const eng::Vec2 low = b->convertToWorldSpace({0, 0});
      const eng::Vec2 high = b->convertToWorldSpace({b->getContentSize().width, b->getContentSize().height});
      EXPECT_GE(low.x, reports[0]->getMinX() - 0.01) << c.what;
      EXPECT_LE(high.x, reports[0]->getMaxX() + 0.01) << c.what;
      EXPECT_GE(low.y, reports[0]->getMinY() - 0.01) << c.what;
      EXPECT_LE(high.y, reports[0]->getMaxY() + 0.01) << c.what;
    }
    menu->hide();
    // Well inside the fade: the count must still be 1, as the buttons are still drawn and the room
    // under them is not free yet.
    wait(0.05);
    EXPECT_EQ(reports.size(), 1u) << c.what << ": reported gone while still fading";
    if (c.showAgainAfter >= 0) menu->show({MjAction::kPeng, MjAction::kPass});
    wait(0.3);
    ASSERT_FALSE(reports.empty());
    // After a plain hide the last report is empty. When a new row cut the hide short, the last
    // report must hold a rectangle, even though the time of the old fade has passed by now.
    EXPECT_EQ(!reports.back().has_value(), c.goneAtEnd) << c.what;
    EXPECT_EQ(menu->getRootNode()->isVisible(), !c.goneAtEnd) << c.what;
    menu->setRowListener(nullptr);
    menu->removeFromParent();
  }
}

TEST_F(SeatWidgetsTest, EveryButtonLooksLikeItsAction) {
  auto menu = place(SeatActionMenuNode::create(std::nullopt));
  // The one table gives both the offer and the expected pictures, so a new button needs just one
  // more entry here to be shown and checked.
  const std::pair<MjAction, const char*> looks[] = {
      {MjAction::kTing, "ting"},  {MjAction::kChow, "chi"},      {MjAction::kPeng, "peng"}, {MjAction::kAnGang, "gang"},
      {MjAction::kDrawWin, "hu"}, {MjAction::kDouble, "jiabei"}, {MjAction::kPass, "qi"},
  };
  std::vector<MjAction> all;
  for (const auto& [action, word] : looks) all.push_back(action);
  menu->show(all);
  for (const auto& [action, word] : looks) {
    auto button = menu->getActionButtonByActionId(action);
    ASSERT_TRUE(button) << word;
    auto title = eng::findNodeByName(*button, "actionTitle");
    ASSERT_TRUE(title) << word;
    EXPECT_EQ(tableuitest::frameOf(title), std::string("table_public_action_btn_title_") + word + ".png");
  }
  EXPECT_TRUE(missingPictures(*menu).empty());
}

// Takes a limit of 10 s through its stages in turn: plain digits, red from 5, a sound at 3, 2 and
// 1, one report at 0, and then silence.
TEST_F(SeatWidgetsTest, TheCountdownFollowsTheClockAndReportsTheTimeoutOnce) {
  auto centre = place(SeatCenterNode::create(4, true));
  centre->startTick(10, now_);
  EXPECT_EQ(centre->getShownSecond(), 10);
  sounds_.clear();
  pass(4.0);
  EXPECT_EQ(centre->getShownSecond(), 6);
  // The digits are children of the label and carry the colour. The test for an empty list keeps a
  // label without digits from being indexed out of range, so the check fails instead of crashing.
  EXPECT_EQ(centre->getTickLabel()->getChildren().empty() ? eng::Color3B{}
                                                          : centre->getTickLabel()->getChildren()[0]->getColor(),
            SeatCenterNode::kDigitColour);
  pass(1.0);
  EXPECT_EQ(centre->getShownSecond(), 5);
  EXPECT_EQ(centre->getTickLabel()->getChildren()[0]->getColor(), SeatCenterNode::kWarningColour) << "red at 5";
  // Being red does not bring a sound yet: at 5 the list is still empty, and the three sounds
  // counted below come later.
  EXPECT_TRUE(sounds_.empty());
  pass(5.0);
  EXPECT_EQ(centre->getShownSecond(), 0);
  EXPECT_EQ(target_->timeouts, 1);
  int clocks = 0;
  // Other sounds may be recorded in the same span, so only names with the clock's path are
  // counted, each adding 0 or 1.
  for (const auto& s : sounds_) clocks += s.find("sound/clock") != std::string::npos;
  EXPECT_EQ(clocks, 3) << "at 3, 2 and 1";
  EXPECT_FALSE(centre->isTicking());
  // Three more seconds past the end: the countdown has stopped, so the total must stay at 1.
  pass(3.0);
  EXPECT_EQ(target_->timeouts, 1);

  // Started long after the last action (a restore): 0 in red, no sound, no timeout.
  sounds_.clear();
  // 30 s have gone of a limit of 10, so the turn was already over when the countdown began. The
  // target's total stays at 1 from the first run, yet isTimeout() still says the time is up.
  centre->startTick(10, now_ - 30);
  pass(2.0);
  EXPECT_EQ(centre->getShownSecond(), 0);
  EXPECT_EQ(target_->timeouts, 1);
  EXPECT_TRUE(sounds_.empty());
  EXPECT_TRUE(centre->isTimeout());
}

TEST_F(SeatWidgetsTest, TheBankerSpinLandsOnTheBankerAfterItsLapsAndAsksForTheDeal) {
  const auto r = room(1, 2);
  auto centre = place(SeatCenterNode::create(4, true));
  auto table = seat(r, {1, 2, 3, 4}, kSeatPlaying);
  ASSERT_TRUE(table);
  // This call starts the spin, and the state checked next is there at once, before a frame has
  // run.
  centre->resetSeatData(table, true);
  EXPECT_TRUE(centre->getIsDealing());
  EXPECT_EQ(centre->getShownRemainCount(), -1) << "the wall count hides while spinning";
  // 3 to 5 laps of 4 directions at 12 steps a second land within 2 s, then 0.2 s later.
  wait(2.0);
  // Five laps are 20 steps or 1.67 s at 12 steps a second. Up to three more steps to reach the
  // banker would make 23 steps or 1.92 s, still inside the wait of 2.0 s.
  EXPECT_FALSE(centre->getIsDealing());
  // Covers the 0.2 s between the landing and the report, which is why the spin is already over
  // above while the report is checked only here.
  wait(0.3);
  EXPECT_EQ(target_->dealsFinished, 1);
  const auto banker = table->getBankerDirection();
  // Checked first because the next line reads the optional's value, which has to be there.
  ASSERT_TRUE(banker);
  EXPECT_TRUE(centre->getBankerNode(*banker)->isVisible());
  // The wall counts down the deal: 136 tiles, 53 dealt.
  wait(2.0);
  EXPECT_EQ(centre->getShownRemainCount(), 136 - 53) << "from 132 down to 83";
}

// The melds are handed over as 3, 5, 4, in neither rising nor falling order, so the order found
// afterwards must come from the panel's own sorting.
TEST_F(SeatWidgetsTest, TheMeldChoiceListsTheHighestNextToTheBackAndAnswersThroughCallbacks) {
  auto panel = place(SeatPairGroupNode::create());
  std::vector<int> picked;
  int backs = 0;
  panel->showGroup(
      {*PairData::createChow(3), *PairData::createChow(5), *PairData::createChow(4)},
      [&](const PairData& p) { picked.push_back(p.getCardId()); }, [&] { ++backs; });
  // Two different states: isShown() turns true with the call, while isVisible() waits until the
  // list has been built. Code that needs the choice nodes has to wait for the second.
  EXPECT_TRUE(panel->isShown());
  EXPECT_FALSE(panel->isVisible()) << "built 0.01 s later";
  wait(0.05);
  ASSERT_TRUE(panel->isVisible());
  ASSERT_EQ(panel->getChoiceNodes().size(), 3u);
  EXPECT_EQ(SeatPairGroupNode::pairOf(*panel->getChoiceNodes()[0])->getCardId(), 5)
      << "highest next to the back button";
  EXPECT_GT(panel->getChoiceNodes()[0]->getPositionX(), panel->getChoiceNodes()[1]->getPositionX());
  // Index 0 is the rightmost choice, beside the back button, and each further one stands 240
  // points to its left.
  EXPECT_EQ(panel->getChoiceNodes()[0]->getPositionX() - panel->getChoiceNodes()[1]->getPositionX(), 240);
  auto tiles = eng::findNodeByName(*panel->getChoiceNodes()[2], "pairTiles");
  ASSERT_TRUE(tiles);
  // Index 2 is the lowest meld after sorting, so the tap must report 3, the first one handed in. A
  // panel that reported by the order of the input would give 4.
  tap(centreOf(*tiles));
  EXPECT_EQ(picked, std::vector<int>{3});
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->isVisible());

  // The ting declaration: no melds, only the back button.
  panel->showGroup({}, nullptr, [&] { ++backs; });
  wait(0.05);
  EXPECT_TRUE(panel->getChoiceNodes().empty());
  tap(centreOf(*panel->getBackButton()));
  // Both lists count into the same variable, so a total of 1 also shows that picking a meld above
  // did not run the back callback.
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(missingPictures(*panel).empty());
}

// What floats over the table keeps off the choices by where the panel says its list stands.
TEST_F(SeatWidgetsTest, TheMeldChoiceTellsWhereItsListStandsOnceBuiltAndWhenItGoes) {
  auto panel = place(SeatPairGroupNode::create());
  std::vector<std::optional<eng::Rect>> told;
  // The listener has to be set before showGroup for the first report to reach it. An empty value
  // means that no list stands.
  panel->setListListener([&](std::optional<eng::Rect> list) { told.push_back(list); });
  panel->showGroup(
      {*PairData::createChow(3), *PairData::createChow(5), *PairData::createChow(4)}, [](const PairData&) {}, [] {});
  EXPECT_TRUE(told.empty()) << "nothing stands before the list is built";
  wait(0.05);
  ASSERT_EQ(told.size(), 1u);
  ASSERT_TRUE(told[0]);
  EXPECT_EQ(panel->getListRect(), told[0]);
  // World positions of a node's lower left and upper right corners, to hold against the reported
  // rectangle.
  const auto worldLow = [](const eng::Node& n) { return n.convertToWorldSpace({0, 0}); };
  const auto worldHigh = [](const eng::Node& n) {
    return n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
  };
  // The choices run from right to left, so the last in the list is the leftmost. The list's
  // rectangle reaches from its left edge to the right edge of the back button.
  const auto& leftmost = *panel->getChoiceNodes().back();
  const auto& back = *panel->getBackButton();
  EXPECT_NEAR(told[0]->getMinX(), worldLow(leftmost).x, 0.5f);
  EXPECT_NEAR(told[0]->getMaxX(), worldHigh(back).x, 0.5f);
  // The rectangle has to cover both the choices and the back button, so the lower of the two
  // bottoms counts here, and the higher of the two tops below.
  EXPECT_NEAR(told[0]->getMinY(), std::min(worldLow(leftmost).y, worldLow(back).y), 0.5f);
  EXPECT_NEAR(told[0]->getMaxY(), std::max(worldHigh(leftmost).y, worldHigh(back).y), 0.5f);

  panel->hideGroup();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_FALSE(told[1]);
  EXPECT_FALSE(panel->getListRect());
  panel->hideGroup();
  EXPECT_EQ(told.size(), 2u) << "a hidden panel tells nothing again";

  // The ting declaration's lone back button is the whole list.
  panel->showGroup({}, nullptr, [] {});
  wait(0.05);
  ASSERT_EQ(told.size(), 3u);
  ASSERT_TRUE(told[2]);
  EXPECT_NEAR(told[2]->getMinX(), worldLow(back).x, 0.5f);
  EXPECT_NEAR(told[2]->getMaxX(), worldHigh(back).x, 0.5f);
}

// The waits of a raised tile open above it, not over its top; a tile beside the list or none
// leaves the list at its home.
TEST_F(SeatWidgetsTest, TheTingListStandsAboveTheRaisedTileItIsShownFor) {
  auto list = place(SeatTingGroupNode::create());
  const std::vector<SeatWaitWinData> waits{{5, 8, 2}, {8, 8, 1}};
  list->showGroup(waits, false, true);
  // Read after the first list has been laid out and before any tile is named, so it is the place
  // the list must come back to.
  const eng::Vec2 home = list->getPosition();
  const auto worldBottom = [&] { return list->getFrame()->convertToWorldSpace({0, 0}).y; };
  // The cases place their tiles relative to the list's own corner, so they hold wherever its home
  // is.
  const eng::Vec2 homeLow = list->getFrame()->convertToWorldSpace({0, 0});

  struct Case {
    const char* name;
    eng::Rect tile;  // world space
    bool raises;
  };
  // With a height of 106, a tile from 90 below the list's bottom reaches 16 into it, and one from
  // 120 below ends 14 short of it. The tile beside reaches as high as the first but ends 120 to
  // the left, so only the first raises the list.
  const Case cases[] = {
      {"UnderTheListsBottom", {homeLow.x + 10, homeLow.y - 90, 80, 106}, true},
      {"BesideTheList", {homeLow.x - 200, homeLow.y - 90, 80, 106}, false},
      {"BelowTheList", {homeLow.x + 10, homeLow.y - 120, 80, 106}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tile is named first and the list shown after it; the position is checked only after both
    // calls.
    list->standAbove(c.tile);
    list->showGroup(waits, false, true);
    if (c.raises) {
      // When raised, the list's bottom stands one row gap above the tile's top. Only the height
      // changes, as the check of the column below shows for each case.
      EXPECT_NEAR(worldBottom(), c.tile.getMaxY() + SeatTingGroupNode::kRowGap, 0.5f);
    } else {
      EXPECT_EQ(list->getPosition(), home);
    }
    EXPECT_EQ(list->getPositionX(), home.x) << "the list keeps its column";
  }
  // Without a tile the list goes home at once, with no new showGroup.
  list->standAbove(std::nullopt);
  EXPECT_EQ(list->getPosition(), home);
}

TEST_F(SeatWidgetsTest, TheTingListRowsCountsAndValues) {
  auto list = place(SeatTingGroupNode::create());
  std::vector<SeatWaitWinData> waits;
  // Fourteen different tiles, 1 to 14, one more than a row holds, so that a second row must open.
  // Each has the value 8; the first has 0 copies left, the others 2.
  for (int i = 0; i < 14; ++i) waits.emplace_back(i % 27 + 1, 8, i == 0 ? 0 : 2);
  list->showGroup(waits, true, false);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->getRowCount(), 2) << "13 to a row";
  std::vector<std::string> counts, points;
  std::vector<bool> greyTiles;
  // Reads the labels and tiles back from the item nodes in order, so index 0 in each of these
  // lists belongs to the first wait.
  for (const auto& item : list->getGroupNode()->getChildren()) {
    if (auto c = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*item, "tingCount")))
      counts.push_back(c->getString());
    if (auto p = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*item, "tingPoint")))
      points.push_back(p->getString());
    for (const auto& child : item->getChildren())
      if (auto card = std::dynamic_pointer_cast<CardNode>(child)) greyTiles.push_back(card->isNumGray());
  }
  // Fatal, since the checks that follow index into what the loop collected.
  ASSERT_EQ(counts.size(), 14u);
  EXPECT_EQ(counts[0], "0张");
  EXPECT_EQ(counts[1], "2张");
  EXPECT_EQ(points[0], "8番");
  EXPECT_TRUE(greyTiles[0]) << "all copies seen: the face is greyed";
  EXPECT_FALSE(greyTiles[1]);
  // A second row stands above the first.
  EXPECT_GT(list->getGroupNode()->getChildren()[13]->getPositionY(),
            list->getGroupNode()->getChildren()[0]->getPositionY());

  // Offline, values never show; a touch outside the list hides it and goes on.
  list->showGroup(waits, false, true);
  points.clear();
  for (const auto& item : list->getGroupNode()->getChildren())
    if (eng::findNodeByName(*item, "tingPoint")) points.push_back("x");
  EXPECT_TRUE(points.empty());
  tap({20, 600});
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(missingPictures(*list).empty()) << missingPictures(*list).front();
}

TEST_F(SeatWidgetsTest, TheRecommendedDiscardCarriesItsHintOnceAndReportsItsTaps) {
  // Set by hand, so that the hint does not depend on whether a bubble was shown before this test.
  setValue(kFirstShowRecommendDiscard, true);
  auto bubble = place(SeatRecommendDiscardNode::create());
  EXPECT_FALSE(bubble->isVisible());
  bubble->resetData(CardData::create(12));
  bubble->showNode(false);
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_TRUE(bubble->hasHint()) << "the first bubble ever carries the tapping hand";
  // The default passed here is true, so a false answer can only come from a stored value: showing
  // the bubble wrote the flag, it is not merely absent.
  EXPECT_FALSE(getValue(kFirstShowRecommendDiscard, true).truthy());
  tap(centreOf(*bubble->getBubbleButton()));
  EXPECT_EQ(target_->recommended, std::vector<int>{12});
  tap(centreOf(*bubble->getCloseButton()));
  EXPECT_EQ(target_->bubbleCloses, 1);
  bubble->hideNode(false);
  EXPECT_FALSE(bubble->isVisible()) << "without a start point it vanishes at once";
  bubble->showNode(false);
  // The flag was used up by the first show, so the same bubble comes back without the hand.
  EXPECT_FALSE(bubble->hasHint());

  // With a start point it flies from it and back into it.
  bubble->setStartPos(eng::Vec2{1100, 500});
  // With a start point the hide takes time: the bubble is still visible right after the call and
  // gone only when the flight is over.
  bubble->hideNode(true);
  EXPECT_TRUE(bubble->isVisible());
  wait(0.4);
  EXPECT_FALSE(bubble->isVisible());
  bubble->showNode(true);
  // Read before a frame runs: the flight begins exactly at the start point and ends at the home
  // position, which the start point does not change.
  EXPECT_EQ(bubble->getPosition(), eng::Vec2(1100, 500));
  wait(0.3);
  EXPECT_EQ(bubble->getPosition(), bubble->getHomePos());
  EXPECT_EQ(bubble->getHomePos(), eng::Vec2(394, 108));
  EXPECT_TRUE(missingPictures(*bubble).empty()) << missingPictures(*bubble).front();
}

TEST_F(SeatWidgetsTest, TheLackPickerCountsDownAndPicksTheSuggestionByItself) {
  // Starts the stored count at 0, so that both pickers of the loop still carry the guide hand; the
  // total is checked at the end of the test.
  setValue(kLackGuideHandCount, 0);
  struct Case {
    bool autoPick;
    std::vector<int> expected;
  };
  // The same countdown twice, with the same suggestion: at its end the first picker must answer
  // with the suggested suit, the second must not answer at all.
  for (const Case& c : {Case{true, {CardIdConfig::kSuoType}}, Case{false, {}}}) {
    target_->lacks.clear();
    auto picker = SeatLackPickerLayer::create({CardIdConfig::kSuoType, c.autoPick, false});
    controller_->getAlertRootLayer()->pushAlertLayer(picker);
    picker->setTarget(target_);
    settle();
    EXPECT_EQ(picker->getTimeLabel()->getString(), "10秒");
    // The suggested suit's glow plays its opening frames, then loops over the later ones.
    auto glow = std::dynamic_pointer_cast<eng::Sprite>(picker->getRootNode()->getChildByName("lackGlow"));
    ASSERT_TRUE(glow);
    const auto glowFrame = [&glow] { return glow->getSpriteFrame() ? glow->getSpriteFrame()->getName() : ""; };
    // The two half seconds run frames without moving the device clock, and the label still falls
    // to 9 after them.
    pass(0.5);
    const std::string opening = glowFrame();
    // Comparing the names as text works because the frame numbers are always written with two
    // digits: "02" sorts before "10".
    EXPECT_TRUE(opening >= "table_public_lack_glow_02.png" && opening <= "table_public_lack_glow_10.png") << opening;
    pass(0.5);
    EXPECT_EQ(picker->getTimeLabel()->getString(), "9秒");
    pass(2.0);
    const std::string looping = glowFrame();
    EXPECT_TRUE(looping >= "table_public_lack_glow_11.png" && looping <= "table_public_lack_glow_17.png") << looping;
    // 0.5 + 0.5 + 2 + 7 makes 10 s, so the label is at 0. The pick comes only with the second
    // after that, which is why no answer may be there yet.
    pass(7.0);
    EXPECT_EQ(picker->getTimeLabel()->getString(), "0秒");
    EXPECT_TRUE(target_->lacks.empty());
    pass(1.0);
    EXPECT_EQ(target_->lacks, c.expected) << "auto pick " << c.autoPick;
    // The count stops at 0 and does not run below it, also for the picker that stays open without
    // an answer.
    EXPECT_EQ(picker->getTimeLabel()->getString(), "0秒");
    EXPECT_FALSE(picker->getEnableBackKeyToClose());
    EXPECT_TRUE(picker->hasGuideHand()) << "the first pickers carry the guide hand";
    EXPECT_TRUE(missingPictures(*picker).empty()) << missingPictures(*picker).front();
    picker->removeFromParent();
  }
  // A click answers at once with the suit of the button.
  auto picker = SeatLackPickerLayer::create({CardIdConfig::kWanType, true, true});
  controller_->getAlertRootLayer()->pushAlertLayer(picker);
  picker->setTarget(target_);
  settle();
  target_->lacks.clear();
  // The prompt and the countdown stand on the frame, the frame over the table's centre.
  auto frame = picker->getRootNode()->getChildByName("lackFrame");
  ASSERT_TRUE(frame);
  for (const char* text : {"lackPrompt", "lackTime"}) {
    const eng::Vec2 at = centreOf(*picker->getRootNode()->getChildByName(text));
    const eng::Vec2 c = centreOf(*frame);
    EXPECT_NEAR(at.x, c.x, 1.0f) << text;
    EXPECT_LT(std::abs(at.y - c.y), frame->getContentSize().height / 2) << text;
  }
  // The prompt stands above the middle, clear below the frame's thin top bar (a rule drawn
  // across the frame, which would strike it through); the countdown stands below the prompt.
  auto frameNode = std::dynamic_pointer_cast<AlertFrameNode>(frame);
  ASSERT_TRUE(frameNode);
  ASSERT_TRUE(frameNode->getThinBar());
  const auto& bar = frameNode->getThinBar();
  // Measured from the centre in world points: the bar's lower edge is its centre less half its
  // height, and the prompt's upper edge is found the same way.
  const float barBottom = centreOf(*bar).y - bar->getContentSize().height / 2;
  const auto prompt = picker->getRootNode()->getChildByName("lackPrompt");
  const float promptTop = centreOf(*prompt).y + prompt->getContentSize().height / 2;
  EXPECT_GT(centreOf(*prompt).y, centreOf(*frame).y) << "above the middle";
  EXPECT_LT(promptTop, barBottom) << "below the thin bar";
  // Leaves more than 25 points between the two centres, so the countdown keeps clear of the prompt
  // above it.
  EXPECT_LT(centreOf(*picker->getRootNode()->getChildByName("lackTime")).y + 14, centreOf(*prompt).y - 11);
  tap(centreOf(*picker->getLackButton(CardIdConfig::kTongType)));
  EXPECT_EQ(target_->lacks, std::vector<int>{CardIdConfig::kTongType});
  EXPECT_FALSE(picker->hasGuideHand()) << "never in the tutorial";
  // The two pickers of the loop each added one. The tutorial picker showed no hand and must leave
  // the count alone.
  EXPECT_EQ(getValue(kLackGuideHandCount, 0).asInt(), 2);
}

// The table's design area stands centred on a screen of another shape; the picker, a dialog in
// screen points, stands over the screen's centre with it: its panel 50 points above the centre,
// its buttons in a row under the panel's middle.
TEST_F(SeatWidgetsTest, TheLackPickerStandsOverTheScreensCentreOnWideAndTallScreens) {
  struct Case {
    eng::Size frame;
    const char* name;
  };
  for (const Case& c : {Case{{1138, 640}, "design"}, Case{{1456, 640}, "wide"}, Case{{2400, 1080}, "wider than 2:1"},
                        Case{{1024, 768}, "tall"}}) {
    // Changed before the picker is made, so that it is laid out for the new shape; the visible
    // size is read afterwards for the same reason.
    eng::Director::instance().updateFrameSize(c.frame);
    const eng::Size screen = eng::Director::instance().getVisibleSize();
    auto picker = SeatLackPickerLayer::create({CardIdConfig::kSuoType, false, true});
    controller_->getAlertRootLayer()->pushAlertLayer(picker);
    settle();
    auto frame = picker->getRootNode()->getChildByName("lackFrame");
    ASSERT_TRUE(frame) << c.name;
    const eng::Vec2 panel = centreOf(*frame);
    EXPECT_NEAR(panel.x, screen.width / 2, 1.0f) << c.name;
    EXPECT_NEAR(panel.y, screen.height / 2 + 50, 1.0f) << c.name;
    const eng::Vec2 middle = centreOf(*picker->getLackButton(CardIdConfig::kSuoType));
    EXPECT_NEAR(middle.x, screen.width / 2, 1.0f) << c.name;
    // The middle button's centre lies below the lower edge of the panel, so the row stands under
    // it and not on it.
    EXPECT_LT(middle.y, panel.y - frame->getContentSize().height / 2) << c.name;
    const float left = centreOf(*picker->getLackButton(CardIdConfig::kWanType)).x;
    const float right = centreOf(*picker->getLackButton(CardIdConfig::kTongType)).x;
    // The left and right buttons stand equally far from the middle one, so the row as a whole is
    // centred as well.
    EXPECT_NEAR(middle.x - left, right - middle.x, 1.0f) << c.name;
    picker->removeFromParent();
  }
}

TEST_F(SeatWidgetsTest, GangCountersByKind) {
  struct Case {
    std::vector<PairData> gangs;
    int kinds;
    float height;
  };
  // The first kind takes a height of 30 and each further kind adds 28: 30, 58, 86. Three gangs of
  // the same kind still make a single line.
  const Case cases[] = {
      {{*PairData::createAnGang(1), *PairData::createAnGang(2), *PairData::createAnGang(3)}, 1, 30},
      {{*PairData::createAnGang(1), *PairData::createMingGang(2)}, 2, 58},
      {{*PairData::createAnGang(1), *PairData::createMingGang(2), *PairData::createChowGang(3)}, 3, 86},
  };
  for (const Case& c : cases) {
    auto dou = place(SeatDouNode::create());
    dou->setDou(c.gangs);
    EXPECT_EQ(dou->getShowDouNum(), c.kinds);
    EXPECT_EQ(dou->getContentSize().height, c.height);
    EXPECT_TRUE(missingPictures(*dou).empty());
  }
  auto dou = place(SeatDouNode::create());
  dou->setDou(
      std::vector<PairData>{*PairData::createAnGang(1), *PairData::createAnGang(2), *PairData::createAnGang(3)});
  // The number of gangs is kept apart from the number of kinds: three gangs of one kind count 3
  // here, while only one line is shown.
  EXPECT_EQ(dou->getCounts()[0], 3);
  dou->clear();
  EXPECT_EQ(dou->getShowDouNum(), 0);
  EXPECT_FALSE(dou->isVisible());
}

TEST_F(SeatWidgetsTest, ARealTimePaymentShowsItsSignedAmountOnItsPlate) {
  auto mark = place(SeatRealTimeSettleAnimateNode::create());
  struct Case {
    int status;
    std::optional<std::int64_t> amount;
    const char* text;
    bool win;
  };
  // The sign comes from the status, not from the amount: 0 is "+0" for a win and "-0" for a loss,
  // and 300 lost is handed over without a sign. A missing amount reads as 0.
  const Case cases[] = {{kWinStatus, 0, "+0", true},
                        {kLoseStatus, 0, "-0", false},
                        {kLoseStatus, 300, "-300", false},
                        {kWinStatus, std::nullopt, "+0", true}};
  for (const Case& c : cases) {
    mark->playAnim(c.status, c.amount, nullptr);
    EXPECT_EQ(mark->getAmountText(), c.text);
    EXPECT_EQ(mark->getWinPlate()->isVisible(), c.win);
    EXPECT_EQ(mark->getLosePlate()->isVisible(), !c.win);
    EXPECT_GE(mark->getWinPlate()->getContentSize().width, 226);
  }
  int firstDone = 0, secondDone = 0;
  // The second play starts 0.5 s into the first and takes its place, so only the second callback
  // may run. Code that waits for the first one must not count on being called.
  mark->playAnim(kWinStatus, 5, [&](SeatRealTimeSettleAnimateNode&) { ++firstDone; });
  wait(0.5);
  mark->playAnim(kWinStatus, 6, [&](SeatRealTimeSettleAnimateNode&) { ++secondDone; });
  // Long enough for the second play to finish, and 2.1 s after the first began, so a report still
  // to come from the first would have been seen too.
  wait(1.6);
  EXPECT_EQ(firstDone, 0) << "a replaced play does not report";
  EXPECT_EQ(secondDone, 1);
  EXPECT_FALSE(mark->getPanel()->isVisible());
  EXPECT_TRUE(missingPictures(*mark).empty());
}

TEST_F(SeatWidgetsTest, TheTrusteePanelMovesUpAndAwayAndTakesTheTouchesOnIt) {
  auto panel = place(SeatHostNode::create());
  // The resting place off screen is remembered, so that hiding can be checked against the very
  // same height.
  const float hidden = panel->getPositionY();
  EXPECT_LT(hidden, -100);
  panel->show();
  // A second show on a panel that already stands must change nothing; a move by a fixed step would
  // push it past 0.
  panel->show();
  EXPECT_EQ(panel->getPositionY(), 0);
  tap(centreOf(*panel->getCancelButton()));
  EXPECT_EQ(target_->hostCancels, 1);
  panel->hide();
  EXPECT_EQ(panel->getPositionY(), hidden);
  EXPECT_TRUE(missingPictures(*panel).empty()) << missingPictures(*panel).front();
}

TEST_F(SeatWidgetsTest, RoomChangeAnimationsPlayOnceAndCallBack) {
  // Both factories share one signature, so the same steps run for the way down and the way up.
  for (auto make : {&SeatRoomChangeAnimateNode::createDown, &SeatRoomChangeAnimateNode::createUp}) {
    auto node = make(3);
    ASSERT_TRUE(node) << "the animation sheets ship with the art";
    controller_->addChild(node);
    settle();
    EXPECT_TRUE(missingPictures(*node).empty()) << missingPictures(*node).front();
    int done = 0;
    node->play([&] { ++done; });
    wait(1.0);
    EXPECT_EQ(done, 0);
    // 1.0 + 0.8 = 1.8 s in all, a little more than the play lasts. Besides calling back, the node
    // takes itself off its parent.
    wait(0.8);
    EXPECT_EQ(done, 1) << "about 1.65 s after it began";
    EXPECT_FALSE(node->getParent());
  }
}

TEST_F(SeatWidgetsTest, TheEffectsDrawTheirLayoutsAndRemoveThemselves) {
  // The list keeps its own hold on each effect, so they can still be asked for their parent after
  // they have removed themselves.
  std::vector<std::shared_ptr<LayoutAnimNode>> effects{SeatHuPaiAnim::create(),          SeatFangPaoAnim::create(),
                                                       SeatShangPaiAnim::create(),       SeatMingGangAnim::create(),
                                                       SeatAnGangAnim::create(),         RaVaravGuaFengAnim::create(),
                                                       RaVaravXueZhanDaoDiAnim::create()};
  for (auto& effect : effects) {
    controller_->addChild(effect);
    EXPECT_TRUE(effect->isLoaded()) << effect->getLayoutName();
    EXPECT_GT(effect->getDurationSeconds(), 0.3) << effect->getLayoutName();
    EXPECT_TRUE(missingPictures(*effect).empty()) << effect->getLayoutName();
  }
  // Kept out of the list because the ripple count belongs to this type and is not reached through
  // the common base.
  auto rain = RaVaravXiaYuAnim::create();
  controller_->addChild(rain);
  ASSERT_TRUE(rain->isLoaded());
  wait(1.0);
  // One second at 60 frames gives about 60 ripples; the tolerance of 2 takes in the first and last
  // frames.
  EXPECT_NEAR(rain->getRippleCount(), 60, 2) << "a ripple every frame";
  wait(2.0);
  for (auto& effect : effects) EXPECT_FALSE(effect->getParent()) << effect->getLayoutName();
  EXPECT_FALSE(rain->getParent());
}

TEST_F(SeatWidgetsTest, GuiYangGangChoicesShowWhetherTheGangScores) {
  auto record = std::make_shared<GuiYangZhuoJiSeatPlayerCardsData>();
  // The player let the kongs of 6 and 8 pass earlier: made now they are plain gangs.
  record->addPassGangArr(*PairData::createMingGang(6));
  record->addPassGangArr(*PairData::createAnGang(8));
  struct Case {
    PairData pair;
    const char* flag;
  };
  // Without an earlier pass the flag follows the kind of gang, as for 5, 7 and 9. For 6 and 8,
  // which were passed, both kinds give one and the same flag.
  const Case cases[] = {
      {*PairData::createChowGang(5), "table_public_icon_ji_dou_dian.png"},
      {*PairData::createMingGang(6), "table_public_icon_ji_zheng.png"},
      {*PairData::createMingGang(7), "table_public_icon_ji_dou_zhuan.png"},
      {*PairData::createAnGang(8), "table_public_icon_ji_zheng.png"},
      {*PairData::createAnGang(9), "table_public_icon_ji_dou_men.png"},
  };
  std::vector<PairData> pairs;
  for (const Case& k : cases) {
    // The record puts a "#" before the name and the sprite frame's own name has none, so it is
    // added here and left out in the check on the panel below.
    EXPECT_EQ("#" + std::string(k.flag), record->getGangOptionFlag(k.pair)) << k.pair.getCardId();
    pairs.push_back(k.pair);
  }
  // A pair that is no gang gets an empty flag.
  EXPECT_TRUE(record->getGangOptionFlag(*PairData::createPeng(4)).empty());

  auto panel = place(SeatPairGroupNode::create());
  // The panel keeps the callback, so a weak pointer is captured and the panel does not hold the
  // record alive. The record lives to the end of this test, so lock() finds it each time.
  std::weak_ptr<GuiYangZhuoJiSeatPlayerCardsData> weak = record;
  panel->showGroup(
      pairs, [](const PairData&) {}, [] {},
      [weak](const PairData& p) { return std::string(weak.lock()->getGangOptionFlag(p)); });
  wait(0.05);
  ASSERT_EQ(panel->getChoiceNodes().size(), 5u);
  for (const auto& choice : panel->getChoiceNodes()) {
    // The panel orders its choices by itself, so each is matched to its case by tile id, not by
    // index. This needs the ids in the table to be different.
    const int id = SeatPairGroupNode::pairOf(*choice)->getCardId();
    SCOPED_TRACE(id);
    auto flag = std::dynamic_pointer_cast<eng::Sprite>(eng::findNodeByName(*choice, "pairFlag"));
    ASSERT_NE(flag, nullptr);
    const Case* expected = nullptr;
    for (const Case& k : cases)
      if (k.pair.getCardId() == id) expected = &k;
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(flag->getSpriteFrame(), nullptr);
    EXPECT_EQ(flag->getSpriteFrame()->getName(), expected->flag);
    // At the choice's top right.
    EXPECT_EQ(flag->getAnchorPoint(), (eng::Vec2{1, 1}));
    EXPECT_EQ(flag->getPosition(),
              (eng::Vec2{SeatPairGroupNode::kChoiceSize.width, SeatPairGroupNode::kChoiceSize.height}));
  }
  EXPECT_TRUE(missingPictures(*panel).empty());

  // Melds of other variants carry no flag.
  panel->showGroup(
      {*PairData::createMingGang(7), *PairData::createAnGang(9)}, [](const PairData&) {}, [] {});
  wait(0.05);
  ASSERT_EQ(panel->getChoiceNodes().size(), 2u);
  for (const auto& choice : panel->getChoiceNodes()) EXPECT_EQ(eng::findNodeByName(*choice, "pairFlag"), nullptr);
}

}  // namespace
}  // namespace mj
