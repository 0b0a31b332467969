/*
 * Drives a dialog through its life (built, shown, hidden, removed) and checks which of the
 * dimmer's touch reports reach it and in which order. `RecordingDialog` writes down each callback,
 * passing clicks and closes on to the base class, while `Stack` counts the close notices that the
 * base sends to its alert target. Time passes through `frames`, at 60 to the second, so a duration
 * is tested by stopping shortly before and shortly after it. Taps go to a point outside the
 * content node, where the dimmer alone can answer them.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/AlertLayerBase.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

// A dialog with a 200 x 100 content node in the middle of the screen that records what its
// dimmer reports.
class RecordingDialog : public AlertLayerBase {
 public:
  // This name is part of the log line that the first test looks for.
  const char* getDescription() const override { return "RecordingDialog"; }
  void init() override {
    AlertLayerBase::init();
    auto root = eng::LayerColor::create({255, 255, 255, 255}, 200, 100);
    // (1138 - 200) / 2 = 469 and (640 - 100) / 2 = 270.
    root->setPosition(469, 270);
    // Order 1 puts the content above the dimmer, which has order 0.
    addChild(root, 1);
    // The root node is the one that the show and hide animations scale, so it has to be set before
    // `show` or `hide`.
    setRootNode(root);
  }
  void blockLayerDidClicked(BlockLayer& layer) override {
    // Recorded before the base is called, because the base may close the dialog from here;
    // "clicked" therefore stands before "close" in the list.
    reports.push_back("clicked");
    AlertLayerBase::blockLayerDidClicked(layer);
  }
  void blockLayerDidLongClicked(BlockLayer&) override { reports.push_back("long"); }
  void blockLayerTouchEnd(BlockLayer&) override { reports.push_back("end"); }
  void close() override {
    reports.push_back("close");
    AlertLayerBase::close();
  }
  std::vector<std::string> reports;
};

// Receives the base class's notice that a dialog is closing. It counts notices and not dialogs, so
// hiding one dialog twice gives 2.
struct Stack : ViewTarget, DidCloseAlertLayer {
  void didCloseAlertLayer(AlertLayerBase&) override { ++closed; }
  int closed = 0;
};

class AlertLayerBaseTest : public uitest::UiKitTest {
 protected:
  // The dialog is returned on the scene but not yet shown, so each test picks its own way of
  // showing it. Without the dimmer, touches outside the content have nothing to stop them.
  std::shared_ptr<RecordingDialog> make(bool withDimmer = true) {
    auto dialog = makeView<RecordingDialog>();
    if (withDimmer) dialog->addBlockLayer();
    dialog->setAlertTarget(stack);
    scene().addChild(dialog);
    return dialog;
  }
  using Texts = std::vector<std::string>;
  std::shared_ptr<Stack> stack = std::make_shared<Stack>();
  // The content covers x from 469 to 669 and y from 270 to 370, so this point misses it.
  const eng::Vec2 outside{100, 100};
};

TEST_F(AlertLayerBaseTest, ADialogIsBuiltWithBackKeyClosingOnAndOutsideClosingOff) {
  // The clock is set before the dialog is built, since the creation time is taken from it.
  clock_ = 1234;
  auto dialog = make();
  EXPECT_TRUE(dialog->getEnableBackKeyToClose());
  EXPECT_FALSE(dialog->getEnableOutside());
  EXPECT_FALSE(dialog->getShowing());
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_EQ(dialog->getCreateTime(), 1234);
  EXPECT_EQ(dialog->getContentSize(), (eng::Size{1138, 640}));
  ASSERT_NE(dialog->getBlockLayer(), nullptr);
  EXPECT_EQ(dialog->getBlockLayer()->getLocalZOrder(), 0);
  EXPECT_EQ(dialog->getBlockLayer()->getTarget().get(), dialog.get());
  bool logged = false;
  for (const auto& line : log_) logged = logged || line == "xxxxxxxxxxxxxxxxxxxx RecordingDialog xxxxxxxxxxxxxxxxxxxx";
  EXPECT_TRUE(logged);
}

// Until `show` runs, the dimmer has the opacity of its own colour, 178, and not the one that a
// finished show leaves.
TEST_F(AlertLayerBaseTest, ANeverShownDialogIsDrawnAtFullSizeWithItsDimmersOwnOpacity) {
  auto dialog = make();
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
  EXPECT_EQ(dialog->getBlockLayer()->getColorLayer()->getOpacity(), 178);
}

TEST_F(AlertLayerBaseTest, AnAnimatedShowScalesInAndRefusesTheBackKeyAndOutsideTapsMeanwhile) {
  auto dialog = make();
  dialog->setEnableOutside(true);
  dialog->show(true);
  EXPECT_TRUE(dialog->getShowing());
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 0.0f);
  EXPECT_FALSE(dialog->backKeyOnClicked());
  tap(outside);
  EXPECT_TRUE(dialog->reports.empty()) << "the dimmer swallows taps during its fade-in";
  // Six frames are 0.1 s, in the middle of the scale-in; after 13 frames in all, about 0.22 s, it
  // must be over.
  frames(6);
  EXPECT_GT(dialog->getRootNode()->getScale(), 0.0f);
  EXPECT_LT(dialog->getRootNode()->getScale(), 1.0f);
  frames(7);
  EXPECT_FALSE(dialog->getShowing());
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
  EXPECT_EQ(dialog->getBlockLayer()->getColorLayer()->getOpacity(), kShownDimmerOpacity);
  tap(outside);
  // The close begins while the tap is still being handled, yet the end of that same tap is still
  // reported.
  EXPECT_EQ(dialog->reports, (Texts{"clicked", "close", "end"}));
  EXPECT_TRUE(dialog->getHiding());
}

// Without animation the dialog counts as open from the start, though its root still grows from 0.
// The back key therefore works at once, and the second press is refused because the first one
// began the hide.
TEST_F(AlertLayerBaseTest, AnUnanimatedShowTakesTheBackKeyAtOnceWhileTheScaleInStillPlays) {
  auto dialog = make();
  dialog->show(false);
  EXPECT_FALSE(dialog->getShowing());
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 0.0f);
  EXPECT_TRUE(dialog->backKeyOnClicked());
  EXPECT_EQ(dialog->reports, Texts{"close"});
  EXPECT_FALSE(dialog->backKeyOnClicked()) << "a hiding dialog refuses the key";
}

TEST_F(AlertLayerBaseTest, ShowingADelayedDialogWaitsAndAHidingOneDoesNothing) {
  auto dialog = make();
  dialog->show(false, 0.5);
  // Twenty frames are 0.33 s, short of the 0.5 s delay; forty are 0.67 s, past it.
  frames(20);
  EXPECT_FALSE(dialog->getRootNode()->isVisible());
  frames(20);
  EXPECT_TRUE(dialog->getRootNode()->isVisible());

  // Hiding cannot be undone: a `show` that comes after it must not set the showing state again.
  dialog->hide(true);
  dialog->show(true);
  EXPECT_FALSE(dialog->getShowing());
}

TEST_F(AlertLayerBaseTest, HidingTellsTheStackFirstAndTwiceHidesOnce) {
  auto dialog = make();
  dialog->hide(true);
  EXPECT_EQ(stack->closed, 1);
  EXPECT_TRUE(dialog->getHiding());
  // The second call tells the stack again, but the dialog is already hiding. Three frames (0.05 s)
  // later it still has its parent, and after eight (0.13 s) it is gone.
  dialog->hide(true);
  EXPECT_EQ(stack->closed, 2);
  frames(3);
  EXPECT_EQ(dialog->getParent(), &scene());
  frames(5);
  EXPECT_EQ(dialog->getParent(), nullptr) << "removed 0.1 s later";

  auto quick = make();
  quick->hide(false);
  // An unanimated hide sets scale and opacity to 0 in the call itself; the removal still waits for
  // the next frame.
  EXPECT_FLOAT_EQ(quick->getRootNode()->getScale(), 0.0f);
  EXPECT_EQ(quick->getBlockLayer()->getColorLayer()->getOpacity(), 0);
  frames(1);
  EXPECT_EQ(quick->getParent(), nullptr) << "0.01 s later";
}

TEST_F(AlertLayerBaseTest, TheBackKeyClosesOnlyAnOpenDialogThatAllowsIt) {
  auto dialog = make();
  dialog->setEnableBackKeyToClose(false);
  EXPECT_FALSE(dialog->backKeyOnClicked());
  dialog->setEnableBackKeyToClose(true);
  EXPECT_TRUE(dialog->backKeyOnClicked());
}

// With long presses off the click is reported when the finger goes down, as there is nothing to
// wait for. Outside closing is off by default, so no "close" follows.
TEST_F(AlertLayerBaseTest, WithLongPressOffATapIsReportedAtItsBeginAndItsEndSeparately) {
  auto dialog = make();
  press(outside);
  EXPECT_EQ(dialog->reports, Texts{"clicked"});
  frames(30);
  release(outside);
  EXPECT_EQ(dialog->reports, (Texts{"clicked", "end"}));
}

TEST_F(AlertLayerBaseTest, LongPressesAreReportedAtSixTenthsOfASecond) {
  struct Case {
    int holdFrames;
    Texts expected;
  };
  // The limit of 0.6 s is 36 frames. A hold of 30 is a click, reported on release and without an
  // "end"; a hold of 42 is a long press, followed by an "end".
  for (const Case& c : {Case{30, {"clicked"}}, Case{42, {"long", "end"}}}) {
    auto dialog = make();
    dialog->setCanBlockLayerLongClick(true);
    press(outside);
    EXPECT_TRUE(dialog->reports.empty());
    frames(c.holdFrames);
    release(outside);
    EXPECT_EQ(dialog->reports, c.expected) << c.holdFrames;
    // The hold counter and the long-press flag must be cleared after either outcome, or the next
    // press would start with old values.
    EXPECT_EQ(dialog->getBlockLayer()->getTickTimes(), 0);
    EXPECT_FALSE(dialog->getBlockLayer()->getIsLongClick());
    // Removed so that the next case's dialog is alone on the scene.
    dialog->removeFromParent();
  }
  // The long press comes while the finger is still down.
  auto dialog = make();
  dialog->setCanBlockLayerLongClick(true);
  press(outside);
  // One frame past the limit of 36, with no release yet.
  frames(37);
  EXPECT_EQ(dialog->reports, Texts{"long"});
  release(outside);
}

TEST_F(AlertLayerBaseTest, WithLetThroughATapReachesWhatIsBelowAndHasNoEnd) {
  uitest::TouchCatcher below(scene());
  auto dialog = makeView<RecordingDialog>();
  // The second argument lets touches through: the dimmer reports the click and the node below
  // still gets the touch.
  dialog->addBlockLayer(kAlertBgColor4B, true);
  scene().addChild(dialog);
  tap(outside);
  EXPECT_EQ(dialog->reports, Texts{"clicked"});
  EXPECT_EQ(below.began, 1);

  // Added last, this dialog lies above the one that lets touches through, so its dimmer is the
  // first to get the tap.
  auto blocking = make();
  below.began = 0;
  tap(outside);
  EXPECT_EQ(below.began, 0) << "an ordinary dimmer keeps touches from what is behind the dialog";
}

// The colour passed here has opacity 0, but the fade-in does not end at the opacity it was given.
TEST_F(AlertLayerBaseTest, ATransparentDimmerStillEndsBlackAt204WhenShown) {
  auto dialog = makeView<RecordingDialog>();
  dialog->addBlockLayer({0, 0, 0, 0});
  scene().addChild(dialog);
  dialog->show(true);
  frames(15);
  EXPECT_EQ(dialog->getBlockLayer()->getColorLayer()->getOpacity(), 204);
  EXPECT_EQ(dialog->getBlockLayer()->getColorLayer()->getColor(), (eng::Color3B{0, 0, 0}));
}

TEST_F(AlertLayerBaseTest, WithoutADimmerOnlyTheRootScalesAndTouchesReachWhatIsBelow) {
  uitest::TouchCatcher below(scene());
  auto dialog = make(false);
  dialog->show(true);
  frames(15);
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
  tap(outside);
  EXPECT_EQ(below.began, 1);
}

}  // namespace
}  // namespace mj
