// The golden-egg dialog on the scene framework with its real sheet: what each state of the hen
// shows, the share of the wait and the clock, taking the egg (and the expired egg), the hen's joy,
// the close button and the back key, the redraws on the server's answers, and a screenshot read
// by pixel. Requests go to a loopback game server.

#include <gtest/gtest.h>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/eggs/GoldenEggsAlertLayer.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/home/HomeServices.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace mj::dialogtest {
namespace {

// Builds hen records around the settable clock server_, opens the dialog by its registered id,
// acts on it by touch, message or clock, and reads back its getters, the button reports and the
// requests counted by the server. Frames and server time move apart: frames() runs animations and
// ticks, while adding to server_ brings a deadline closer. A deadline therefore takes two steps,
// the clock first and then enough frames for a tick to see it. The second fixture tests the home
// icon, which asks for news through a replaceable callback, so a plain counter takes the server's
// place.
constexpr const char* kInfoMessage = "activity_tcp_golden_egg_get_info";
constexpr const char* kAwardMessage = "activity_tcp_golden_egg_get_award";

// Counts the close calls and ignores which dialog sent them, so one target can serve two dialogs
// in a row and show that the second added nothing.
class CloseTarget : public ViewTarget, public GoldenEggsAlertCloseOnClicked {
 public:
  void goldenEggsAlertCloseOnClicked(AlertLayerBase&) override { ++calls; }
  int calls = 0;
};

class GoldenEggsDialogTest : public DialogsTest {
 protected:
  // open() finds the dialog by its id, so the registration has to be in place before a test body
  // runs.
  void SetUp() override {
    DialogsTest::SetUp();
    registerRewardDialogs();
  }
  // activityHolds() overwrites shared live-ops services. Resetting them here keeps its made-up
  // item answers out of the next test.
  void TearDown() override {
    resetLiveOpsServices();
    DialogsTest::TearDown();
  }

  // A view record as the activity manager makes it: 2 fragments an egg, 3 of 10 held.
  Value record(std::int64_t status, std::int64_t start, std::int64_t end, std::int64_t award) const {
    // Progress is the time since the award, maxProgress the whole wait from the award to the
    // start. Award server_ - 30 and start server_ + 70 give 30 of 100. Nothing is clamped here: a
    // start equal to the award makes the span 0, an award still ahead makes the progress negative,
    // and the dialog receives those raw values.
    return Value::map({{"status", status},
                       {"startTimestamp", start},
                       {"endTimestamp", end},
                       {"awardTimestamp", award},
                       {"progress", server_ - award},
                       {"maxProgress", start - award},
                       {"awardItemData", Value::map({{"id", 7001}, {"name", "宝箱碎片"}})},
                       {"awardFragmenCount", 2},
                       {"bagFragmenCount", 3},
                       {"mergeItemName", "黄金宝箱"},
                       {"mergeItemNeedFragmenCount", 10}});
  }
  // The progress is 3600 on a span of 3540, a raw share above one; the 100% expected for this
  // record shows that the dialog caps it.
  Value ready() const { return record(1, server_ - 60, server_ + 600, server_ - 3600); }
  // With 30 s gone and 70 s left, each second added to server_ is worth one percent.
  Value eating() const { return record(2, server_ + 70, server_ + 900, server_ - 30); }

  // The cast gives null when the layer shown is of another type, which the callers' null checks
  // turn into a clear failure.
  std::shared_ptr<GoldenEggsAlertLayer> open(ControllerBase& c, const Value& data) {
    auto d = std::dynamic_pointer_cast<GoldenEggsAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kGoldenEggsAlertLayer, Value::map({{"data", data}})));
    settleDialogs();
    return d;
  }
  // The manager's record as the server sends it, with the fragment's tables answered here.
  void activityHolds(const Value& info) {
    // This record carries bare item ids and counts, without names or a bag count. The services
    // below supply those: fragment 7001 merges into item 8001 at 10 apiece with 4 held, so the
    // dialog reads 4/10 and 6 still to go.
    gMgr().getActivityManager().setGoldenEggsInfo(info);
    liveOpsServices().itemConfig = [](std::int64_t id) -> Value {
      if (id == 7001) return Value::map({{"id", 7001}, {"name", "宝箱碎片"}});
      if (id == 8001) return Value::map({{"id", 8001}, {"name", "黄金宝箱"}});
      return Value();
    };
    liveOpsServices().mergeData = [](std::int64_t id) -> Value {
      return id == 7001 ? Value::map({{"mergeId", 8001}, {"count", 10}}) : Value();
    };
    liveOpsServices().itemCount = [](std::int64_t) -> std::int64_t { return 4; };
  }
  // A tail is the button's name and the hen's status, as in "领取金蛋;1". Reports of earlier dialogs
  // in the same test stay in the list, so callers compare its size before and after a tap.
  std::vector<std::string> buttonReports() const { return tails(stLabels(kLEGoldenEggsAlertButtonClicked)); }
};

TEST_F(GoldenEggsDialogTest, EachStateOfTheHenShowsItsParts) {
  auto c = enter("ProbeScene");
  // The flags are expected visibilities; egg also stands for its animation and clock for its
  // ticking. The percent is read only with progress set, the award texts only with award set, and
  // an endTime of 0 skips that check.
  struct Case {
    const char* name;
    Value data;
    bool feed, egg, button, progress, clock, award, tip;
    const char* talk;
    std::int64_t percent;
    const char* awardName;
    const char* awardCount;
    const char* henAnim;
    std::int64_t endTime;
  };
  // The end time depends on the state: a ready egg counts to endTimestamp (+600), an eating hen to
  // startTimestamp (+70), when the next egg is due. Status 5 is neither, and hides all the parts
  // flagged here, leaving the hen and her words.
  const Case cases[] = {
      {"ready", ready(), false, true, true, true, false, true, false, GoldenEggsAlertLayer::kReadyTalk, 100, "宝箱碎片",
       "x2", "idle", server_ + 600},
      // 30 of the 100 seconds of the wait are gone.
      {"eating", eating(), true, false, false, true, true, true, true, GoldenEggsAlertLayer::kEatingTalk, 30,
       "黄金宝箱: ", "3/10", "eat", server_ + 70},
      {"away", record(5, server_, server_, server_), false, false, false, false, false, false, false,
       GoldenEggsAlertLayer::kAwayTalk, 0, "", "", "idle", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto d = open(*c, k.data);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getFeed()->isVisible(), k.feed);
    EXPECT_EQ(d->getEgg()->isVisible(), k.egg);
    EXPECT_EQ(d->isEggPlaying(), k.egg);
    EXPECT_EQ(d->getReceiveButton()->isVisible(), k.button);
    EXPECT_EQ(d->getProgressNode()->isVisible(), k.progress);
    EXPECT_EQ(d->getClockNode()->isVisible(), k.clock);
    EXPECT_EQ(d->isClockTicking(), k.clock);
    EXPECT_EQ(d->getAwardLine()->isVisible(), k.award);
    EXPECT_EQ(d->getReceivedTip()->isVisible(), k.tip);
    EXPECT_EQ(d->getTalkLabel()->getString(), k.talk);
    EXPECT_EQ(d->getHenAnim(), k.henAnim);
    if (k.progress) {
      EXPECT_EQ(d->getPercent(), k.percent);
      EXPECT_EQ(d->getPercentLabel()->getString(), std::to_string(k.percent) + "%");
      EXPECT_FLOAT_EQ(d->getProgressBar()->getPercent(), static_cast<float>(k.percent));
    }
    if (k.award) {
      EXPECT_EQ(d->getAwardName()->getString(), k.awardName);
      EXPECT_EQ(d->getAwardCount()->getString(), k.awardCount);
      // Name and count stand side by side, the pair centred under the egg.
      const float left = d->getAwardName()->getPositionX() - d->getAwardName()->getContentSize().width / 2.0f;
      const float right = d->getAwardCount()->getPositionX() + d->getAwardCount()->getContentSize().width / 2.0f;
      EXPECT_NEAR((left + right) / 2.0f, 520.0f, 1.0f);
      // Positions are centres, so half a width leads to each edge: the name's right edge has to
      // meet the count's left edge.
      EXPECT_NEAR(d->getAwardName()->getPositionX() + d->getAwardName()->getContentSize().width / 2.0f,
                  d->getAwardCount()->getPositionX() - d->getAwardCount()->getContentSize().width / 2.0f, 0.5f);
    }
    if (k.tip) {
      // The item needs 10 fragments and 3 are held, which leaves 7.
      EXPECT_EQ(d->getTipCount()->getString(), "7");
      EXPECT_EQ(d->getTipName()->getString(), "黄金宝箱");
    }
    if (k.endTime) { EXPECT_EQ(d->getEndTime(), k.endTime); }
    // Clears the layer so that the dialog of one state is gone before the next case opens its own.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(GoldenEggsDialogTest, AnEatingHenWithoutAnAwardTimeShowsAnEmptyBarAndTheClockMovesTheBar) {
  auto c = enter("ProbeScene");
  // No award time from the server: the manager gives the start time, the span is empty.
  auto d = open(*c, record(2, server_ + 100, server_ + 900, server_ + 100));
  ASSERT_NE(d, nullptr);
  // The span is 0 and the progress -100, so there is no share to divide out; the bar has to read
  // 0.
  EXPECT_EQ(d->getPercent(), 0);
  // The clock does not use the span: the start is 100 s ahead, which is 1 minute 40.
  EXPECT_EQ(d->getClockLabel()->getString(), "1分40秒");
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(10);

  // 30 s gone of 100: each tick redraws the clock and the bar.
  d = open(*c, eating());
  EXPECT_EQ(d->getPercent(), 30);
  // Now 30 + 20 of the 100 seconds are gone and 50 are left, so bar and clock show the same
  // number. The 70 frames are a little over a second, enough for a tick to pick up the new time.
  server_ += 20;
  frames(70);
  EXPECT_EQ(d->getPercent(), 50);
  EXPECT_EQ(d->getClockLabel()->getString(), "50秒");
}

TEST_F(GoldenEggsDialogTest, AtTheEndOfTheWaitTheClockStopsAndAsksOnceForTheNewEgg) {
  connectGameServer();
  auto c = enter("ProbeScene");
  auto d = open(*c, eating());
  ASSERT_TRUE(d->isClockTicking());
  // Puts the clock exactly on the start time, which already counts as the end of the wait.
  server_ += 70;
  frames(70);
  ASSERT_TRUE(received(kInfoMessage));
  EXPECT_EQ(lastReceived(kInfoMessage)["uid"].asInt(), kUidValue);
  EXPECT_FALSE(d->isClockTicking());
  // Five more seconds of frames with the deadline well past: a clock that still ran would send
  // further requests.
  server_ += 10;
  frames(300);
  EXPECT_EQ(gameServer_->count(kInfoMessage), 1u);
}

TEST_F(GoldenEggsDialogTest, TheReceiveButtonAndTheEggTakeTheEggUnlessItsTimeHasPassed) {
  connectGameServer();
  auto c = enter("ProbeScene");
  struct Case {
    const char* name;
    bool expired;
    bool byEgg;
  };
  // Requests add up on the server across the cases, so the expected total is carried along: 1
  // after the button, 2 after the egg, and still 2 through both expired cases.
  std::size_t sent = 0;
  for (const Case& k : {Case{"button", false, false}, Case{"egg", false, true}, Case{"expired button", true, false},
                        Case{"expired egg", true, true}}) {
    SCOPED_TRACE(k.name);
    const std::size_t reports = buttonReports().size();
    // The expired record ends exactly at server_, so reaching the end time is already too late,
    // even though the status still says 1.
    auto d = open(*c, k.expired ? record(1, server_ - 600, server_, server_ - 3600) : ready());
    ASSERT_NE(d, nullptr);
    tapNode(k.byEgg ? *d->getEggArea() : *d->getReceiveButton());
    frames(5);
    if (k.expired) {
      // After five frames the dialog may be on its way out or already detached; either counts as
      // closed.
      EXPECT_TRUE(d->getHiding() || !d->getParent());
      ASSERT_FALSE(toastTexts(*c).empty());
      EXPECT_EQ(toastTexts(*c).back(), GoldenEggsAlertLayer::kExpiredToast);
      EXPECT_EQ(buttonReports().size(), reports);
      // A claim sent by mistake needs time to arrive, so a second of frames passes before the
      // count is compared.
      frames(60);
      EXPECT_EQ(gameServer_->count(kAwardMessage), sent);
    } else {
      ++sent;
      ASSERT_TRUE(received(kAwardMessage, sent));
      EXPECT_EQ(lastReceived(kAwardMessage)["uid"].asInt(), kUidValue);
      ASSERT_EQ(buttonReports().size(), reports + 1);
      EXPECT_EQ(buttonReports().back(), "领取金蛋;1");
      // The dialog stays for the answer.
      EXPECT_FALSE(d->getHiding());
    }
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(GoldenEggsDialogTest, ATouchOnTheEggGrowsTheAwardAndOnlyATouchEndingOnItTakesTheEgg) {
  connectGameServer();
  auto c = enter("ProbeScene");
  auto d = open(*c, ready());
  const eng::Vec2 at = centreOf(*d->getEggArea());
  press(at);
  frames(1);
  EXPECT_FLOAT_EQ(d->getAwardIcon()->getScale(), 1.03f);
  // The finger leaves the egg before it lifts, so the release lands 250 below: the icon shrinks
  // back and no claim goes out.
  drag({at.x, at.y - 250.0f});
  release({at.x, at.y - 250.0f});
  frames(30);
  EXPECT_FLOAT_EQ(d->getAwardIcon()->getScale(), 1.0f);
  EXPECT_EQ(gameServer_->count(kAwardMessage), 0u);

  // While the hen eats there is no button, and the egg area takes nothing.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(10);
  d = open(*c, eating());
  // Calls the handlers directly, past the hit test, so it is the hen's state that holds the claim
  // back and not a touch that missed.
  d->touchEggBegan();
  d->touchEggEnded(true);
  frames(30);
  EXPECT_EQ(gameServer_->count(kAwardMessage), 0u);
}

TEST_F(GoldenEggsDialogTest, TheHensJoyPlaysOnceAndResumesTheLoopOfTheCurrentState) {
  auto c = enter("ProbeScene");
  auto d = open(*c, ready());
  ASSERT_EQ(d->getHenAnim(), "idle");
  tapNode(*d->getHenArea());
  EXPECT_EQ(d->getHenAnim(), "joy");
  const eng::Vec2 home{190.0f, 190.0f};
  // A tenth of a second, early enough to catch the hen in the air.
  frames(6);
  const eng::Vec2 jumping = d->getHen()->getPosition();
  EXPECT_GT(jumping.y, home.y);
  // A second touch during the joy changes nothing; a new state only names the loop to resume.
  tapNode(*d->getHenArea());
  EXPECT_EQ(d->getHenAnim(), "joy");
  // The new state arrives in the middle of the joy. Its loop is stored for later, because starting
  // it now would cut the jump short.
  d->resetData(eating());
  EXPECT_EQ(d->getHenAnim(), "joy");
  EXPECT_EQ(d->getResumeAnim(), "eat");
  // Waits a whole joy and five frames more, although part of it has already run, so the resumed
  // loop is certain to have started.
  frames(static_cast<int>(GoldenEggsAlertLayer::kJoySeconds * 60) + 5);
  EXPECT_EQ(d->getHenAnim(), "eat");
  // The jump has to end at the height it began, or the hen would drift with every touch.
  EXPECT_FLOAT_EQ(d->getHen()->getPositionY(), home.y);
}

TEST_F(GoldenEggsDialogTest, TheCloseButtonReportsAndTellsTheTargetTheBackKeyOnlyCloses) {
  auto c = enter("ProbeScene");
  auto target = std::make_shared<CloseTarget>();
  auto d = open(*c, eating());
  d->setTarget(target);
  tapNode(*d->getCloseButton());
  frames(2);
  EXPECT_TRUE(d->getHiding() || !d->getParent());
  EXPECT_EQ(target->calls, 1);
  ASSERT_FALSE(buttonReports().empty());
  EXPECT_EQ(buttonReports().back(), "关闭;2");
  frames(20);

  const std::size_t reports = buttonReports().size();
  d = open(*c, ready());
  d->setTarget(target);
  // A tap outside the dialog does nothing.
  tap({5.0f, 5.0f});
  frames(10);
  EXPECT_FALSE(d->getHiding());
  pressBack();
  frames(2);
  EXPECT_TRUE(d->getHiding() || !d->getParent());
  EXPECT_EQ(target->calls, 1);
  EXPECT_EQ(buttonReports().size(), reports);
}

TEST_F(GoldenEggsDialogTest, TheDialogRedrawsOnASuccessfulInfoAnswerAndWhenTheRewardDialogCloses) {
  auto c = enter("ProbeScene");
  auto d = open(*c, ready());
  ASSERT_EQ(d->getStatus(), 1);
  // The award answer has put the hen into the eating state.
  activityHolds(Value::map({{"status", 2},
                            {"startTimestamp", server_ + 300},
                            {"endTimestamp", server_ + 900},
                            {"awardTimestamp", server_},
                            {"items", Value::list({Value::map({{"id", 7001}, {"count", 2}})})}}));
  // The manager already holds the eating record, so the failing code is the one thing that keeps
  // the dialog on the old state.
  sendMsg("responseGoldenEggsGetInfo", Value::map({{"code", 500}}));
  EXPECT_EQ(d->getStatus(), 1);
  EXPECT_TRUE(d->getReceiveButton()->isVisible());

  // The message carries no data. The dialog reads the manager's record when it arrives, so the
  // record has to be set first.
  sendMsg("gainAwardAlertDidClose", Value::map());
  EXPECT_EQ(d->getStatus(), 2);
  EXPECT_FALSE(d->getReceiveButton()->isVisible());
  EXPECT_EQ(d->getAwardCount()->getString(), "4/10");
  EXPECT_EQ(d->getTipCount()->getString(), "6");
  EXPECT_EQ(d->getEndTime(), server_ + 300);

  gMgr().getActivityManager().setGoldenEggsInfo(
      Value::map({{"status", 1},
                  {"startTimestamp", server_},
                  {"endTimestamp", server_ + 900},
                  {"awardTimestamp", server_ - 300},
                  {"items", Value::list({Value::map({{"id", 7001}, {"count", 2}})})}}));
  // The same message as the refused one, now with 200. Back in state 1, the end time switches from
  // the start (+300) to the end of the egg (+900).
  sendMsg("responseGoldenEggsGetInfo", Value::map({{"code", 200}}));
  EXPECT_EQ(d->getStatus(), 1);
  EXPECT_FALSE(d->isClockTicking());
  EXPECT_TRUE(d->getReceiveButton()->isVisible());
  EXPECT_EQ(d->getEndTime(), server_ + 900);
}

TEST_F(GoldenEggsDialogTest, TheScreenShowsTheHenTheEggAndTheButton) {
  auto c = enter("ProbeScene");
  auto d = open(*c, ready());
  frames(5);
  auto shot = screenshot("golden_eggs_ready");
  ASSERT_TRUE(shot->ok());
  const auto at = [&](const eng::Node& n) { return centreOf(n); };
  // The egg (gold), the hen (white body, red ring), the receive button (amber) and the frame.
  const eng::Vec2 egg = at(*d->getEgg());
  EXPECT_TRUE(near(shot->at(egg.x - 30.0f, egg.y - 40.0f), {255, 201, 31, 255}, 30)) << "egg";
  const eng::Vec2 hen = at(*d->getHen());
  EXPECT_TRUE(near(shot->at(hen.x - 50.0f, hen.y - 40.0f), {255, 255, 255, 255}, 20)) << "hen";
  const eng::Vec2 button = at(*d->getReceiveButton());
  EXPECT_TRUE(near(shot->at(button.x - 80.0f, button.y), {255, 179, 0, 255}, 30)) << "button";
  // One pixel cannot prove a text, so this asks for more than two colours inside the label's box.
  EXPECT_GT(shot->colours(worldBox(*d->getTalkLabel())), 2) << "the bubble's words";
  // The point is in the content's own coordinates; converting it keeps the sample on the frame
  // wherever the content stands.
  const eng::Vec2 frame = d->getContent()->convertToWorldSpace({30.0f, 30.0f});
  EXPECT_TRUE(near(shot->at(frame.x, frame.y), {255, 241, 201, 255}, 20)) << "frame";
}

// The table's icon: the idle bob, and the asking once its time is up.
class GoldenEggsIconBobTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    HomeServices s;
    // The callback captures this, so TearDown() has to replace the services before the fixture is
    // destroyed, or a stored callback would point at a dead counter.
    s.requestGoldenEggsInfo = [this] { ++asked_; };
    setHomeServices(std::move(s));
  }
  void TearDown() override {
    setHomeServices({});
    DialogsTest::TearDown();
  }
  int asked_ = 0;
};

TEST_F(GoldenEggsIconBobTest, TheIconBobsFiveDownAndBackAndAsksAfterEachBobOnceItsTimeIsUp) {
  auto c = enter("ProbeScene");
  auto icon = GoldenEggsIconNode::create();
  icon->setPosition(300.0f, 200.0f);
  c->addChild(icon, 50);
  icon->setEndTimestamp(server_ + 3);
  icon->startIdle();
  frames(60);  // one second: at the bottom
  EXPECT_NEAR(icon->getPositionY(), 195.0f, 0.2f);
  // That makes 121 frames, just past one bob of 60 down and 60 up.
  frames(61);
  EXPECT_NEAR(icon->getPositionY(), 200.0f, 0.2f);
  EXPECT_EQ(asked_, 0) << "the egg's time is not up";
  // The clock now equals the end time, which counts as up, so the next finished bob asks.
  server_ += 3;
  frames(120);
  EXPECT_EQ(asked_, 1);
  frames(120);
  EXPECT_EQ(asked_, 2) << "asks after every bob until a refresh moves the end time";
  // A refresh in the middle of a bob starts over from where the icon stands at rest.
  frames(30);
  // The icon is below its rest height here. startIdle() has to go back to 200 before it bobs
  // again; taking the current height as its base would sink the icon a little with each refresh.
  icon->setEndTimestamp(server_ + 600);
  icon->startIdle();
  EXPECT_FLOAT_EQ(icon->getPositionY(), 200.0f);
  frames(240);
  EXPECT_EQ(asked_, 2);
  EXPECT_NEAR(icon->getPositionY(), 200.0f, 0.2f);
}

}  // namespace
}  // namespace mj::dialogtest
