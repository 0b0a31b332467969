// The end-of-hand result alerts: which alert a win status gives, each animation's sound, the
// moment it announces the result on the bus and the moment it hands over to the seat layer,
// the untouchable table behind it, a missing sprite sheet, closing it early, and an alert
// whose target has no answer.

#include <gtest/gtest.h>

#include <filesystem>

#include "SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

// Runs end-of-hand alerts on a headless screen and checks their two results: the
// kSettleEndAnimShowing event on the bus and the settleEndAnimateDidFinished call on the target.
// The probe target stores the address of each alert that hands over, so a test can count the calls
// and tell which alert made them. push() puts an alert on the scene but leaves it waiting; the
// test then calls play() or close() and moves the screen clock with wait(). The probe lives as
// long as the fixture, so tests that run several alerts clear its list between them.
struct SeatLayerProbe : ViewTarget, SettleEndAnimateDidFinished {
  void settleEndAnimateDidFinished(AlertLayerBase& alert) override { finished.push_back(&alert); }
  std::vector<AlertLayerBase*> finished;
};

class SeatEndAlertLayerTest : public settletest::SettleViewFixture {
 protected:
  // Returns an alert that has entered the scene but has not started. The target is set before
  // addChild, so no frame runs without a receiver for the hand-over.
  std::shared_ptr<SeatEndAlertLayerBase> push(int status, SeatLocalSettlePlayerData::Ptr row) {
    auto alert = newSettleEndAlertLayer(status, std::move(row));
    alert->setTarget(probe_);
    scene().addChild(alert, 100);
    frames(1);
    return alert;
  }
  // Replaces seat_ with a new self-drawn hand, then takes the bottom player's row from that hand's
  // settlement data.
  SeatLocalSettlePlayerData::Ptr bottomRow() {
    seat_ = daZhongSelfDrawn();
    return seat_->getLocalSettleData()->getSettlePlayerDataWithDirection(kBottomIndex);
  }
  std::shared_ptr<SeatLayerProbe> probe_ = std::make_shared<SeatLayerProbe>();
};

TEST_F(SeatEndAlertLayerTest, EachStatusPlaysItsAnimationAnnouncesTheResultAndHandsOverAtItsEnd) {
  struct Case {
    int status;
    const char* alert;
    const char* sound;
    // Seconds from play() to the bus event; endsAt counts from the same moment.
    double announceAt;
    // The status sent in the event, which can differ from the one passed in: 5 is announced as
    // kTieStatus.
    int announced;
    double endsAt;
  } cases[] = {
      {kWinStatus, "SeatEndWinAlertLayer", "sound/p_win.mp3", 0.42, kWinStatus, 1.67},
      {kLoseStatus, "SeatEndLoseAlertLayer", "sound/p_lose.mp3", 0.05, kLoseStatus, 1.60},
      {kTieStatus, "SeatEndTieAlertLayer", "sound/p_draw.mp3", 0.17, kTieStatus, 1.48},
      // Any other status is a draw.
      {5, "SeatEndTieAlertLayer", "sound/p_draw.mp3", 0.17, kTieStatus, 1.48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alert);
    probe_->finished.clear();
    sounds_.clear();
    const auto row = bottomRow();
    // Built anew for each case, so the count of one event below belongs to this alert alone.
    settletest::BusLog bus({kSettleEndAnimShowing});
    auto alert = push(c.status, row);
    EXPECT_STREQ(alert->getDescription(), c.alert);
    EXPECT_STREQ(settleEndAlertPathForStatus(c.status), c.status == kWinStatus    ? SettleViewPath::kWinAlert
                                                        : c.status == kLoseStatus ? SettleViewPath::kLoseAlert
                                                                                  : SettleViewPath::kTieAlert);
    alert->play();
    EXPECT_EQ(sounds_, std::vector<std::string>{c.sound});
    // Looks two frames before the moment and then one frame after it. For the win, 0.42 s, there
    // is no event at about 0.387 s and exactly one at about 0.437 s.
    screenProbe().wait(c.announceAt - 2.0 / 60.0);
    EXPECT_TRUE(bus.of(kSettleEndAnimShowing).empty());
    screenProbe().wait(3.0 / 60.0);
    const auto shown = bus.of(kSettleEndAnimShowing);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["winStatus"].asInt(), c.announced);
    EXPECT_EQ(shown[0]["selfSettleData"]["uid"].asInt(), row->getUid());
    EXPECT_EQ(shown[0]["selfSettleData"]["deltaGold"].asInt(), row->getDeltaGold());
    // Subtracting the three frames already waited brings the clock to two frames before endsAt:
    // 1.637 s for the win. The next wait ends one frame after it.
    screenProbe().wait(c.endsAt - c.announceAt - 3.0 / 60.0);
    EXPECT_TRUE(probe_->finished.empty());
    screenProbe().wait(3.0 / 60.0);
    ASSERT_EQ(probe_->finished.size(), 1u);
    EXPECT_EQ(probe_->finished[0], alert.get());
    // Closed afterwards (the seat layer hides it): no second hand-over.
    alert->close();
    screenProbe().wait(0.5);
    EXPECT_EQ(probe_->finished.size(), 1u);
    alert->removeFromParent();
  }
}

TEST_F(SeatEndAlertLayerTest, TheTableBehindCannotBeTouchedAndBackAndOutsideDoNothing) {
  // The table: a white layer beneath the alert.
  scene().addChild(eng::LayerColor::create({255, 255, 255, 255}, 1138, 640), 10);
  auto alert = push(kWinStatus, bottomRow());
  ASSERT_TRUE(alert->getBlockLayer());
  ASSERT_TRUE(alert->getBlockLayer()->getColorLayer());
  // Fully transparent, so the layer stops touches without dimming the table.
  EXPECT_EQ(alert->getBlockLayer()->getColorLayer()->getOpacity(), 0);
  headless().renderFrame();
  EXPECT_TRUE(settletest::near(headless().readDesignPixel({569, 320}), 255, 255, 255)) << "the table shows through";
  int touched = 0;
  auto below = eng::Node::create();
  below->setContentSize({1138, 640});
  // Counts touches that get through. The node covers the whole screen at order 20, under the alert
  // at 100, so a tap at (300, 300) would reach it if the alert let it pass.
  addNodeEventListener(*below, NODE_TOUCH_EVENT, [&touched](const NodeTouchEvent& e) {
    if (e.name == "began") ++touched;
    return true;
  });
  scene().addChild(below, 20);
  frames(1);
  screenProbe().tapAt(300, 300);
  frames(1);
  EXPECT_EQ(touched, 0);
  EXPECT_FALSE(alert->backKeyOnClicked());
  // Calls the outside-tap handler directly; the five frames after it give an unwanted hand-over
  // time to appear.
  alert->blockLayerDidClicked(*alert->getBlockLayer());
  frames(5);
  EXPECT_TRUE(probe_->finished.empty());
  EXPECT_TRUE(alert->getParent());
}

TEST_F(SeatEndAlertLayerTest, AMissingSheetFinishesAtOnceWithoutSoundOrAnnouncement) {
  // Only the draw's own sheet can be found: the draw also needs the win sheet's tile.
  const auto res = std::filesystem::path(eng::FileUtils::instance().getDefaultResourceRoot());
  const auto only = tempDir_ / "res";
  std::filesystem::create_directories(only / "anims");
  for (const char* f : {"anims/anim_settle_tie.plist", "anims/anim_settle_tie.png"})
    std::filesystem::copy(res / f, only / f);
  // Replaces the whole search list, so the sheets left out of the temporary folder cannot be
  // found.
  eng::FileUtils::instance().setSearchPaths({only.string()});
  settletest::BusLog bus({kSettleEndAnimShowing});
  for (int status : {kTieStatus, kWinStatus, kLoseStatus}) {
    probe_->finished.clear();
    auto alert = push(status, nullptr);
    alert->play();
    // Checked with no wait after play(): the hand-over happens inside that call, so the seat layer
    // is not left waiting for an animation that cannot run.
    EXPECT_EQ(probe_->finished.size(), 1u) << status;
    EXPECT_FALSE(alert->getIsPlaying()) << status;
    alert->removeFromParent();
  }
  EXPECT_TRUE(sounds_.empty());
  EXPECT_TRUE(bus.events.empty());
}

TEST_F(SeatEndAlertLayerTest, ClosingWhileItWaitsOrPlaysHandsOverOnceAndAtOnce) {
  // While it waits for play.
  auto waiting = push(kLoseStatus, bottomRow());
  waiting->close();
  EXPECT_EQ(probe_->finished.size(), 1u);
  // A late play() must not restart a finished alert; two seconds is longer than the longest
  // animation, 1.67 s.
  waiting->play();
  screenProbe().wait(2.0);
  EXPECT_EQ(probe_->finished.size(), 1u) << "a finished alert never hands over again";
  waiting->removeFromParent();
  // While it plays.
  probe_->finished.clear();
  auto playing = push(kWinStatus, bottomRow());
  playing->play();
  // Half a second falls between the win's announcement at 0.42 s and its end at 1.67 s, so close()
  // interrupts a running animation.
  screenProbe().wait(0.5);
  playing->close();
  EXPECT_EQ(probe_->finished.size(), 1u);
  screenProbe().wait(2.0);
  EXPECT_EQ(probe_->finished.size(), 1u);
}

TEST_F(SeatEndAlertLayerTest, WithoutAnAnswerOrARowTheAlertPlaysAndRemovesItself) {
  settletest::BusLog bus({kSettleEndAnimShowing});
  // Made without push(), so no target is set. After the draw's 1.48 s nobody else would take the
  // alert down, and it has to leave the scene itself.
  auto alert = newSettleEndAlertLayer(kTieStatus, nullptr);
  scene().addChild(alert, 100);
  frames(1);
  alert->play();
  screenProbe().wait(1.6);
  ASSERT_EQ(bus.of(kSettleEndAnimShowing).size(), 1u);
  EXPECT_TRUE(bus.of(kSettleEndAnimShowing)[0]["selfSettleData"].isAbsent()) << "a hand without a record has no row";
  EXPECT_EQ(alert->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
