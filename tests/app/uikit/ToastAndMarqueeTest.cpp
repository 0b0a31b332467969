/*
 * Checks two kinds of on-screen message on a headless engine: a toast, whose strip is sized from
 * its text, and a marquee box, which pulls lines from a queue and scrolls them through a window.
 * The toast tests measure a fresh toast, then let one fade. The marquee tests share a fixture that
 * owns the queue: a test fills it, calls showMessage and runs frames, and the box's timer takes
 * the lines out. The scrolling expectations are built from the window's width of 853, a line's
 * measured width and the gap of 80.
 */
#include <gtest/gtest.h>

#include <deque>

#include "UiKitTestSupport.h"
#include "app/uikit/MarqueeBox.h"
#include "app/uikit/NodeTree.h"
#include "app/uikit/ToastNode.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

using ToastNodeTest = uitest::UiKitTest;

// The text has margins of 118 on the left and right and 22 above and below, hence 236 and 44: a
// label of 120 by 30 would give a strip of 356 by 74.
TEST_F(ToastNodeTest, AShortMessageSitsInAStrip236WiderAnd44Higher) {
  auto toast = ToastNode::create(std::string("已领取奖励"));
  ASSERT_NE(toast, nullptr);
  const eng::Size text = toast->getLabel()->getContentSize();
  EXPECT_EQ(toast->getContentSize(), (eng::Size{text.width + 236, text.height + 44}));
  EXPECT_EQ(toast->getBackground()->getContentSize(), toast->getContentSize());
  EXPECT_EQ(toast->getBackground()->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_EQ(toast->getLabel()->getPosition(), (eng::Vec2{118, 22}));
  EXPECT_EQ(toast->getLabel()->getAnchorPoint(), (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(toast->getLabel()->getScale(), 1.0f);
  EXPECT_EQ(toast->getLabel()->getFontSize(), 24.0f);
  EXPECT_EQ(toast->getLabel()->getLocalZOrder(), 1);
  EXPECT_EQ(toast->getBackground()->getLocalZOrder(), 0);
  bool logged = false;
  for (const auto& line : log_) logged = logged || line.find("showed toast context：已领取奖励") != std::string::npos;
  EXPECT_TRUE(logged);
}

// A screen that never loaded the kit's sheet (the login screen, where the first scene after the
// login raises its change-of-day toast) still shows the toast's strip, not the placeholder.
TEST_F(ToastNodeTest, TheStripIsDrawnOnAScreenThatHasNotLoadedTheKitsSheet) {
  // SetUp has already loaded this sheet, so it must be dropped here; otherwise the strip would
  // find its picture whether or not the toast loads the sheet itself.
  eng::Director::instance().spriteFrameCache().removeSpriteFramesFromFile("texture/public.plist");
  ASSERT_FALSE(eng::Director::instance().spriteFrameCache().isAtlasLoaded("texture/public.plist"));
  auto toast = ToastNode::create(std::string("跨天了"));
  ASSERT_NE(toast, nullptr);
  ASSERT_NE(toast->getBackground(), nullptr);
  EXPECT_FALSE(drive::nodeImageMissing(*toast->getBackground())) << "the strip's picture is the placeholder";
  EXPECT_EQ(toast->getBackground()->getContentSize(), toast->getContentSize());
}

TEST_F(ToastNodeTest, AMessageWiderThanTheScreenIsScaledToFitExactly) {
  const std::string text(120, 'W');
  auto toast = ToastNode::create(text, {.fontSize = 30});
  const eng::Size label = toast->getLabel()->getContentSize();
  ASSERT_GT(label.width + 236, 1138) << "the case needs a message wider than the screen";
  // Only the text shrinks; the margins keep their size. That leaves 1138 - 236 = 902 points for
  // the label, so one 1804 wide would get scale 0.5, and its height is halved before the 44 is
  // added.
  const float scale = (1138.0f - 236.0f) / label.width;
  EXPECT_FLOAT_EQ(toast->getLabel()->getScale(), scale);
  EXPECT_FLOAT_EQ(toast->getContentSize().width, 1138);
  EXPECT_FLOAT_EQ(toast->getContentSize().height, label.height * scale + 44);
}

TEST_F(ToastNodeTest, NoMessageNoToastAndMovingOutFadesThenCallsBack) {
  EXPECT_EQ(ToastNode::create(std::nullopt), nullptr);
  EXPECT_EQ(errorsMentioning("ToastNode msg is nil"), 1u);

  auto toast = ToastNode::create(std::string("提示"));
  scene().addChild(toast);
  int called = 0;
  // The callback holds references to the locals, so both must live until the fade has ended.
  toast->moveOut([&called, &toast](ToastNode& t) {
    EXPECT_EQ(&t, toast.get());
    ++called;
  });
  // At 60 frames a second the toast is still opaque after 55 frames (about 0.92 s), partly faded
  // after 75 (1.25 s), and gone with its callback run after 85 (about 1.42 s).
  frames(55);
  EXPECT_EQ(toast->getLabel()->getOpacity(), 255);
  frames(20);
  EXPECT_LT(toast->getLabel()->getOpacity(), 255);
  EXPECT_EQ(called, 0);
  frames(10);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(toast->getLabel()->getOpacity(), 0);
  EXPECT_EQ(toast->getBackground()->getOpacity(), 0);
  EXPECT_EQ(toast->getParent(), &scene()) << "the owner removes it";
}

// A queue of lines that counts how often the box asks.
struct QueueSource : MarqueeMessageSource {
  std::size_t getMessageCount() override {
    ++asked;
    return lines.size();
  }
  std::optional<std::string> getMessage() override {
    // front() on an empty deque is undefined, so an empty queue answers nullopt.
    if (lines.empty()) return std::nullopt;
    std::string line = lines.front();
    lines.pop_front();
    return line;
  }
  std::deque<std::string> lines;
  int asked = 0;
};

class MarqueeBoxTest : public uitest::UiKitTest {
 protected:
  std::shared_ptr<MarqueeBox> make() {
    source = std::make_shared<QueueSource>();
    // Speed 1 moves the content one point a frame, which lets the tests use frame counts as
    // distances.
    auto box = MarqueeBox::create({.speed = 1, .size = eng::Size{1138, 30}, .source = source});
    scene().addChild(box);
    return box;
  }
  static std::vector<std::shared_ptr<UiRichLabel>> lines(const MarqueeBox& box) {
    std::vector<std::shared_ptr<UiRichLabel>> out;
    // The cast yields null for a child that is not a rich label, so the result keeps the
    // children's count and order.
    for (const auto& child : box.getContent()->getChildren())
      out.push_back(std::dynamic_pointer_cast<UiRichLabel>(child));
    return out;
  }
  std::shared_ptr<QueueSource> source;
};

TEST_F(MarqueeBoxTest, TheBoxIsLaidOutWithItsWindowAndHiddenBackground) {
  auto box = make();
  EXPECT_FLOAT_EQ(box->getScrollWidth(), 1138 - 285);
  EXPECT_EQ(box->getContentSize(), (eng::Size{1138, 30}));
  EXPECT_FALSE(box->isShowing());
  EXPECT_EQ(box->getBackground()->getOpacity(), 128);
  EXPECT_EQ(box->getBackground()->getCapInsets(), (eng::Rect{179, 1, 500, 1}));
  // The content starts at x 853, the window's right edge, so a line placed at 0 in it begins just
  // out of sight.
  EXPECT_EQ(box->getContent()->getPosition(), (eng::Vec2{1138 - 285, 2}));
  EXPECT_EQ(box->getContent()->getParent()->getPosition(), (eng::Vec2{160, 0}));
}

TEST_F(MarqueeBoxTest, TwoLinesScrollWithExactlyTheGapBetweenThem) {
  auto box = make();
  source->lines = {"<div1>第一条跑马灯消息，欢迎来到游戏大厅</div1>", "<div1>第二条</div1>"};
  // Other timers may already be running, so only the difference counts.
  const std::size_t timers = director().scheduler().timerCount();
  box->showMessage();
  box->showMessage();
  EXPECT_EQ(director().scheduler().timerCount(), timers + 1) << "one timer however often it is shown";
  EXPECT_TRUE(box->isShowing());
  frames(2);
  ASSERT_EQ(lines(*box).size(), 1u);
  EXPECT_TRUE(box->isScrolling());
  const float w1 = lines(*box)[0]->getSize().width;
  EXPECT_FLOAT_EQ(box->getNextPosition(), box->getScrollWidth() - w1);
  EXPECT_FLOAT_EQ(box->getNextOffset(), w1 + 80);
  // The second line comes once the first has moved 80 points into the window (one step per
  // frame, one point per step).
  int steps = 0;
  // The step limit makes a second line that never comes fail the assertion below instead of
  // looping forever.
  while (lines(*box).size() < 2 && steps < 5000) {
    frames(1);
    ++steps;
  }
  ASSERT_EQ(lines(*box).size(), 2u);
  const auto second = lines(*box)[1];
  const float x = box->getContent()->getPositionX();
  EXPECT_LE(x, box->getScrollWidth() - w1 - 80);
  EXPECT_GT(x, box->getScrollWidth() - w1 - 80 - 1.5f);
  EXPECT_FLOAT_EQ(second->getPositionX() - (lines(*box)[0]->getPositionX() + w1), 80);
  // The second line starts at the window's right edge.
  EXPECT_NEAR(x + second->getPositionX(), box->getScrollWidth(), 1.0f);
}

TEST_F(MarqueeBoxTest, WithAnEmptyQueueTheBoxStopsOnceTheLastLineHasLeft) {
  auto box = make();
  source->lines = {"<div1>唯一的一条</div1>"};
  box->showMessage();
  frames(2);
  ASSERT_EQ(lines(*box).size(), 1u);
  const float w = lines(*box)[0]->getSize().width;
  // The line must travel the window's width plus its own plus the gap.
  const int travel = static_cast<int>(box->getScrollWidth() + w + 80);
  frames(travel - 10);
  EXPECT_TRUE(box->isShowing());
  EXPECT_TRUE(box->isTimerRunning());
  frames(20);
  EXPECT_FALSE(box->isShowing());
  EXPECT_FALSE(box->isTimerRunning());
  EXPECT_TRUE(lines(*box).empty());
  EXPECT_FLOAT_EQ(box->getContent()->getPositionX(), box->getScrollWidth());
  const int asked = source->asked;
  frames(30);
  EXPECT_EQ(source->asked, asked) << "a stopped box asks the manager nothing";
}

TEST_F(MarqueeBoxTest, ALineQueuedLongAfterTheLastCameInStartsTheGapBeyondTheWindow) {
  auto box = make();
  source->lines = {"<div1>前一条</div1>"};
  box->showMessage();
  frames(2);
  const float w = lines(*box)[0]->getSize().width;
  // The content now stands near 853 - w - 200. At its usual place, w + 80, a new line would pop up
  // at about 733, inside the window, so it has to start at 853 + 80 = 933 instead.
  frames(static_cast<int>(w) + 200);  // fully in and 200 points further
  source->lines.push_back("<div1>后来的</div1>");
  frames(1);
  ASSERT_EQ(lines(*box).size(), 2u) << "added at once";
  const float windowX = box->getContent()->getPositionX() + lines(*box)[1]->getPositionX();
  EXPECT_NEAR(windowX, box->getScrollWidth() + 80, 1.0f);
}

TEST_F(MarqueeBoxTest, AnEmptyQueueAtTheStartStopsAtOnceAndClearingKeepsTheTimer) {
  auto box = make();
  box->showMessage();
  frames(2);
  EXPECT_FALSE(box->isTimerRunning());
  EXPECT_FALSE(box->isShowing());

  source->lines = {"<div1>a</div1>", "<div1>b</div1>"};
  box->showMessage();
  frames(2);
  // The first line has already left the queue, so clearing drops it for good; the second is still
  // queued and comes in on the next frame at offset 0, because the offset is reset too.
  box->clearShowContent();
  EXPECT_TRUE(lines(*box).empty());
  EXPECT_FALSE(box->isScrolling());
  EXPECT_TRUE(box->isTimerRunning());
  frames(1);
  EXPECT_EQ(lines(*box).size(), 1u) << "the next queued line starts at once";
  EXPECT_FLOAT_EQ(lines(*box)[0]->getPositionX(), 0);

  // Called by hand, without removing the box from the scene, to show that leaving stops the timer
  // and hides the box but does not clear its content.
  box->onExitTransitionStart();
  EXPECT_FALSE(box->isTimerRunning());
  EXPECT_FALSE(box->isShowing());
  EXPECT_EQ(lines(*box).size(), 1u) << "the lines stay until the next reset";
}

}  // namespace
}  // namespace mj
