/*
 * Drives touches, timers, node events and drawing through a headless engine, and compares what
 * callbacks recorded or what pixels show. The fixture tests put nodes into the scene, then send
 * touches or advance frames of 1/60 s, so delays are checked by counting frames. Touch tests share
 * probe(), whose nodes all cover the same square at their parent's origin; z order, claiming and
 * swallowing then decide who hears a touch. The tests outside the fixture need no frames and check
 * list insertion, file reading, the device digest and node attachments directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/UpdateAgentFix.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Node.h"

namespace mj {
namespace {

using engtest::kFrame;

class UpdateAgentFixTest : public engtest::EngineTest {
 protected:
  // A node of 100 x 100 at `origin` whose touch registration records what it hears as
  // "<name> x,y prev x,y" and answers `claim` to "began".
  struct Probe {
    std::shared_ptr<eng::Node> node;
    std::vector<std::string> heard;
    bool claim = true;
  };

  // An empty swallow is passed on as it is, so the default of the registration itself is what gets
  // tested. The caller must keep the returned probe for as long as its node can be touched.
  std::shared_ptr<Probe> probe(eng::Node& parent, int z, std::optional<bool> swallow = std::nullopt,
                               bool claim = true) {
    auto p = std::make_shared<Probe>();
    p->node = eng::Node::create();
    p->node->setContentSize({100, 100});
    p->claim = claim;
    parent.addChild(p->node, z);
    // The callback holds a plain pointer because the probe owns the node: a shared one would close
    // a ring from probe to node to callback and back, and none of them would be freed.
    Probe* raw = p.get();
    addNodeEventListener(
        *p->node, NODE_TOUCH_EVENT,
        [raw](const NodeTouchEvent& e) {
          // The casts cut off fractions, so the tests use whole coordinates.
          raw->heard.push_back(e.name + " " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + " prev " +
                               std::to_string(int(e.prevX)) + "," + std::to_string(int(e.prevY)));
          return raw->claim;
        },
        swallow);
    return p;
  }
};

TEST_F(UpdateAgentFixTest, TouchRecordsCarryThePreviousLocationOfTheRegistration) {
  auto p = probe(scene(), 0);
  headless().touchBegan({10, 20});
  headless().touchMoved({15, 28});
  headless().touchMoved({40, 30});
  headless().touchEnded({41, 31});
  // The previous location is the one this registration heard last: the second move to 40,30
  // carries 15,28, and "began", having none before it, carries its own.
  EXPECT_EQ(p->heard, (std::vector<std::string>{"began 10,20 prev 10,20", "moved 15,28 prev 10,20",
                                                "moved 40,30 prev 15,28", "ended 41,31 prev 40,30"}));
  // The next touch starts from its own location again.
  headless().tap({70, 80});
  // A tap is "began" and "ended" at one place, so the previous location is 70,80 and not the 41,31
  // where the first touch ended.
  EXPECT_EQ(p->heard.back(), "ended 70,80 prev 70,80");
}

TEST_F(UpdateAgentFixTest, AnUnclaimedBeganHearsNeitherMovedNorEnded) {
  auto p = probe(scene(), 0, std::nullopt, /*claim=*/false);
  headless().touchBegan({10, 10});
  headless().touchMoved({20, 20});
  headless().touchEnded({30, 30});
  // Answering false to "began" drops the registration from the rest of that touch, so one record
  // is all there is.
  EXPECT_EQ(p->heard, (std::vector<std::string>{"began 10,10 prev 10,10"}));
}

TEST_F(UpdateAgentFixTest, ACancelledTouchArrivesAsEndedWithTheLastLocation) {
  auto p = probe(scene(), 0);
  headless().touchBegan({10, 10});
  headless().touchMoved({30, 40});
  headless().touchCancelled();
  // Began, moved and ended: the cancel adds exactly one record and has no name of its own. It
  // brings no new place, so both locations are the last move's.
  ASSERT_EQ(p->heard.size(), 3u);
  EXPECT_EQ(p->heard.back(), "ended 30,40 prev 30,40");
}

TEST_F(UpdateAgentFixTest, SwallowIsTheDefaultAndCanBeSwitchedOff) {
  struct Case {
    std::optional<bool> swallow;
    bool belowHears;
  };
  // The top probe claims the touch in all three cases, so swallow alone decides whether the lower
  // one hears it. No value must act like true.
  for (const Case& c : {Case{std::nullopt, false}, Case{true, false}, Case{false, true}}) {
    auto below = probe(scene(), 0);
    auto top = probe(scene(), 1, c.swallow);
    headless().tap({5, 5});
    EXPECT_EQ(top->heard.size(), 2u);
    EXPECT_EQ(!below->heard.empty(), c.belowHears) << "swallow " << (c.swallow ? int(*c.swallow) : -1);
    // Both nodes leave the scene before their probes die at the end of the round; otherwise the
    // next tap would reach callbacks whose probe is gone.
    below->node->removeFromParent();
    top->node->removeFromParent();
  }
}

TEST_F(UpdateAgentFixTest, TheNodeDrawnOnTopIsAskedFirst) {
  auto low = probe(scene(), 0);
  auto high = probe(scene(), 5);
  auto child = probe(*low->node, 0);  // drawn above its parent, below the later sibling
  headless().tap({1, 1});
  // The sibling with z 5 claims and swallows the tap, so neither the lower node nor its child is
  // asked.
  EXPECT_FALSE(high->heard.empty());
  EXPECT_TRUE(child->heard.empty());
  EXPECT_TRUE(low->heard.empty());
  high->node->removeFromParent();
  // With the sibling gone the child is on top, and it swallows the tap before its parent can hear
  // it.
  headless().tap({1, 1});
  EXPECT_FALSE(child->heard.empty());
  EXPECT_TRUE(low->heard.empty());
}

TEST_F(UpdateAgentFixTest, SetTouchEnabledNeverSwitchesARegistrationOff) {
  auto p = probe(scene(), 0);
  // Both calls hand back the node so that they can be chained. The false values change nothing:
  // the tap still gives "began" and "ended".
  EXPECT_EQ(&setTouchSwallowEnabled(setTouchEnabled(*p->node, false), false), p->node.get());
  headless().tap({5, 5});
  EXPECT_EQ(p->heard.size(), 2u);
}

TEST_F(UpdateAgentFixTest, DisabledSubtreeDoesNotClaimAndTheTouchReachesTheNodesBelow) {
  auto below = probe(scene(), 0);
  auto panel = probe(scene(), 1);
  auto button = probe(*panel->node, 1);
  // This flags the panel and its descendants, so neither claims and the tap falls through to the
  // node below.
  setChildrenDisableTouch(*panel->node, true);
  EXPECT_TRUE(isDisableTouch(*panel->node));
  EXPECT_TRUE(isDisableTouch(*button->node));
  headless().tap({5, 5});
  EXPECT_TRUE(panel->heard.empty());
  EXPECT_TRUE(button->heard.empty());
  EXPECT_EQ(below->heard.size(), 2u);

  // The usual dialog pattern: everything off, then the dialog's own subtree on again.
  setChildrenDisableTouch(scene(), true);
  setChildrenDisableTouch(*panel->node, false);
  EXPECT_FALSE(isDisableTouch(*button->node));
  EXPECT_TRUE(isDisableTouch(*below->node));
  headless().tap({5, 5});
  EXPECT_EQ(button->heard.size(), 2u);
  // These are still the two records of the first tap: the lower node is now disabled itself, and
  // the button takes the touch.
  EXPECT_EQ(below->heard.size(), 2u) << "the claimed touch was swallowed";
}

TEST_F(UpdateAgentFixTest, OnlyTheRegisteringNodesOwnFlagCounts) {
  auto parent = probe(scene(), 0);
  auto child = probe(*parent->node, 0);
  // Ancestors are not consulted, so switching off a whole subtree needs setChildrenDisableTouch(),
  // which flags the nodes one by one.
  parent->node->setTouchDisabled(true);  // the flag of the parent alone
  headless().tap({5, 5});
  EXPECT_EQ(child->heard.size(), 2u);
  EXPECT_TRUE(parent->heard.empty());
}

TEST_F(UpdateAgentFixTest, UnhandledTypesRegisterNothingAndNeverCall) {
  auto node = eng::Node::create();
  node->setContentSize({100, 100});
  scene().addChild(node);
  int calls = 0;
  // 42 and -1 stand for numbers that are no event type at all; they must be ignored just like the
  // named ones.
  for (int type : {NODE_EVENT, MENU_ITEM_CLICKED_EVENT, ACCELERATE_EVENT, KEYPAD_EVENT, 42, -1}) {
    addNodeEventListener(*node, type, [&calls](const NodeTouchEvent&) { return ++calls > 0; });
  }
  EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  headless().tap({5, 5});
  frames(5);
  EXPECT_EQ(calls, 0);
}

TEST_F(UpdateAgentFixTest, EnterFrameCallsEveryFrameUntilTheActionsStop) {
  auto node = eng::Node::create();
  scene().addChild(node);
  int calls = 0;
  addNodeEventListener(*node, NODE_ENTER_FRAME_EVENT, [&calls](const NodeTouchEvent&) {
    ++calls;
    return true;
  });
  frames(1);  // the action starts receiving time with this frame
  // Counting starts after the first frame, so the check does not depend on whether that frame
  // already called.
  const int afterStart = calls;
  frames(10);
  EXPECT_EQ(calls - afterStart, 10);
  // The frame callback runs as an action of the node, so stopping the node's actions ends it too.
  node->stopAllActions();
  frames(5);
  EXPECT_EQ(calls - afterStart, 10);
}

TEST_F(UpdateAgentFixTest, ScheduleFirstCallsOneIntervalAfterTheStartThenRepeats) {
  auto node = eng::Node::create();
  scene().addChild(node);
  int calls = 0;
  const auto action = schedule(
      *node, [&calls] { ++calls; }, 1.0);
  ASSERT_NE(action, nullptr);
  frames(1);  // started during no frame: time runs from here
  frames(50);
  // 51 frames are 0.85 s, still short of the one-second interval.
  EXPECT_EQ(calls, 0) << "not at once";
  frames(10);  // 61 frames = 1.0166 s
  EXPECT_EQ(calls, 1);
  frames(60);
  EXPECT_EQ(calls, 2);
  // It pauses with the node and ends when its actions stop.
  node->pauseSchedulerAndActions();
  // Two seconds pass here, enough for two more calls if the pause did not hold.
  frames(120);
  EXPECT_EQ(calls, 2);
  node->resumeSchedulerAndActions();
  // The node is resumed before the action is stopped, so the silence that follows comes from the
  // stop and not from the pause.
  node->stopAction(action);
  frames(120);
  EXPECT_EQ(calls, 2);
}

TEST_F(UpdateAgentFixTest, PerformWithDelayCallsOnceAfterTheDelay) {
  auto node = eng::Node::create();
  scene().addChild(node);
  int calls = 0;
  performWithDelay(
      *node, [&calls] { ++calls; }, 0.5);
  // 29 frames are about 0.483 s, just under the delay; the thirtieth completes it.
  frames(29);
  EXPECT_EQ(calls, 0);
  frames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(calls, 1);
  // Two seconds are four times the delay, so a repeating timer would show.
  frames(120);
  EXPECT_EQ(calls, 1);
}

TEST_F(UpdateAgentFixTest, PerformWithDelayOnANodeRemovedOrStoppedNeverCalls) {
  enum class Ending { RemovedWithCleanup, ParentRemoved, Destroyed, ActionsStopped };
  for (Ending ending : {Ending::RemovedWithCleanup, Ending::ParentRemoved, Ending::Destroyed, Ending::ActionsStopped}) {
    auto parent = eng::Node::create();
    auto node = eng::Node::create();
    parent->addChild(node);
    scene().addChild(parent);
    int calls = 0;
    performWithDelay(
        *node, [&calls] { ++calls; }, 0.2);
    // Three frames are 0.05 s: the action is under way, but its 0.2 s are not up when the ending
    // strikes.
    frames(3);
    switch (ending) {
      case Ending::RemovedWithCleanup: node->removeFromParent(); break;
      case Ending::ParentRemoved: parent->removeFromParent(); break;
      case Ending::Destroyed:
        // Removing without cleanup leaves the actions in place, so here it is the node's
        // destruction that must end the call.
        node->removeFromParent(false);
        node.reset();
        break;
      case Ending::ActionsStopped: node->stopAllActions(); break;
    }
    frames(60);
    EXPECT_EQ(calls, 0) << static_cast<int>(ending);
    // Only RemovedWithCleanup passes: Destroyed left a null pointer, and after ActionsStopped the
    // node still has its parent. That parent is still in the scene, so the node runs again once
    // added.
    if (node && !node->getParent() && ending != Ending::ParentRemoved) {
      // Put back after a cleanup, it still never calls: the action is gone.
      parent->addChild(node);
      frames(60);
      EXPECT_EQ(calls, 0) << static_cast<int>(ending);
    }
    scene().removeAllChildren();
  }
}

TEST_F(UpdateAgentFixTest, NodeEventsReachTheHandlerOnlyWhenEnabled) {
  std::vector<eng::NodeEvent> events;
  auto node = eng::Node::create();
  node->setNodeEventHandler([&events](eng::NodeEvent e) { events.push_back(e); });
  scene().addChild(node);
  // Adding and removing with a handler set but not enabled reports nothing. No cleanup is asked
  // for, as the node is used again.
  node->removeFromParent(false);
  EXPECT_TRUE(events.empty());
  setNodeEventEnabled(*node, true);
  scene().addChild(node);
  node->removeFromParent();
  // Leaving mirrors entering, and Cleanup comes last, because this removal, unlike the one above,
  // cleans up.
  EXPECT_EQ(events, (std::vector<eng::NodeEvent>{eng::NodeEvent::Enter, eng::NodeEvent::EnterTransitionFinish,
                                                 eng::NodeEvent::ExitTransitionStart, eng::NodeEvent::Exit,
                                                 eng::NodeEvent::Cleanup}));
  events.clear();
  setNodeEventEnabled(*node, false);
  scene().addChild(node);
  EXPECT_TRUE(events.empty());
}

TEST_F(UpdateAgentFixTest, DrawPolygonWithoutStyleIsOpaqueWhiteWithoutBorder) {
  auto background = eng::DrawNode::create();
  // The background is added first and so lies under both shapes. Its blue of 0.5 is read back as
  // 128.
  background->drawSolidRect({0, 0}, {1138, 640}, {0.0f, 0.0f, 0.5f, 1.0f});
  scene().addChild(background);
  auto node = eng::DrawNode::create();
  EXPECT_EQ(&drawPolygon(*node, {{100, 100}, {300, 100}, {300, 300}, {100, 300}}), node.get());
  auto bordered = eng::DrawNode::create();
  drawPolygon(*bordered, {{400, 100}, {600, 100}, {600, 300}, {400, 300}},
              DrawStyle{{0.0f, 1.0f, 0.0f, 1.0f}, 8.0f, {1.0f, 0.0f, 0.0f, 1.0f}});
  drawDot(*bordered, {800, 200}, 30, {1.0f, 1.0f, 0.0f, 1.0f});
  scene().addChild(node);
  scene().addChild(bordered);
  headless().renderFrame();
  const auto at = [this](float x, float y) { return headless().readDesignPixel({x, y}); };
  EXPECT_EQ(at(200, 200), (eng::Color4B{255, 255, 255, 255}));
  // One unit inside the left edge at 100; a border like the red one tested at 401 would show here.
  EXPECT_EQ(at(101, 200), (eng::Color4B{255, 255, 255, 255})) << "no border at the edge";
  EXPECT_EQ(at(500, 200), (eng::Color4B{0, 255, 0, 255}));
  EXPECT_EQ(at(401, 200), (eng::Color4B{255, 0, 0, 255})) << "the border on the edge";
  EXPECT_EQ(at(800, 200), (eng::Color4B{255, 255, 0, 255}));
  // x 700 lies between the bordered square, which ends at 600, and the dot, which starts at 770,
  // so the background must show.
  EXPECT_EQ(at(700, 200), (eng::Color4B{0, 0, 128, 255}));
}

TEST(UpdateAgentFixShims, InserttoAppendsOrOverwritesFromAPosition) {
  struct Case {
    const char* name;
    Value destination;
    Value source;
    std::optional<std::int64_t> begin;
    Value expected;
  };
  // Positions count from 1: from 2, the list 1, 2, 3 becomes 1, 8, 9, and from 3 it grows to 1, 2,
  // 8, 9. Zero, negative numbers and positions beyond the end append.
  const Case cases[] = {
      {"append", Value::list({1, 2}), Value::list({3, 4}), std::nullopt, Value::list({1, 2, 3, 4})},
      {"empty source", Value::list({1, 2}), Value::list(), std::nullopt, Value::list({1, 2})},
      {"missing source", Value::list({1, 2}), Value(), std::nullopt, Value::list({1, 2})},
      {"into nothing", Value(), Value::list({"a"}), std::nullopt, Value::list({"a"})},
      {"overwrite from 2", Value::list({1, 2, 3}), Value::list({8, 9}), 2, Value::list({1, 8, 9})},
      {"overwrite past the end", Value::list({1, 2, 3}), Value::list({8, 9}), 3, Value::list({1, 2, 8, 9})},
      {"begin 0 appends", Value::list({1}), Value::list({2}), 0, Value::list({1, 2})},
      {"negative appends", Value::list({1}), Value::list({2}), -4, Value::list({1, 2})},
      {"beyond the end appends", Value::list({1}), Value::list({2}), 9, Value::list({1, 2})},
      {"not a list is left alone", Value("text"), Value::list({2}), std::nullopt, Value("text")},
  };
  for (const Case& c : cases) {
    // insertto() changes its destination in place, so each case works on a copy.
    Value dest = c.destination;
    insertto(dest, c.source, c.begin);
    EXPECT_EQ(dest, c.expected) << c.name << ": " << dest.toJson();
  }
  Value self = Value::list({1, 2});
  // Source and destination are one object here; only the two original elements may be appended,
  // not those added on the way.
  insertto(self, self);
  EXPECT_EQ(self, Value::list({1, 2, 1, 2}));

  std::vector<int> v{1, 2, 3};
  // Three values from position 2 replace the 2 and the 3 and lengthen the vector by one.
  insertto(v, std::vector<int>{7, 8, 9}, 2);
  EXPECT_EQ(v, (std::vector<int>{1, 7, 8, 9}));
  insertto(v, std::vector<int>{5});
  EXPECT_EQ(v, (std::vector<int>{1, 7, 8, 9, 5}));
}

TEST(UpdateAgentFixShims, ReadfileGivesTheWholeFileOrNothing) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("mj-readfile-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "data.bin").string();
  // The length is given because a plain C string would end at the zero byte, after 5 of the 13
  // bytes.
  const std::string bytes("line\n\0binary\xff", 13);
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the read.
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(readfile(path), bytes);
  std::ofstream((dir / "empty").string(), std::ios::binary).close();
  // An empty file gives an empty string, which callers can tell from the nullopt of a missing one.
  EXPECT_EQ(readfile((dir / "empty").string()), std::string());
  EXPECT_EQ(readfile((dir / "missing").string()), std::nullopt);
  std::filesystem::remove_all(dir);
}

TEST(UpdateAgentFixShims, OpenUdidIsAStableDigest) {
  resetOpenUDID();
  const std::string first = getOpenUDID();
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The reset between the two calls makes the equality hold across a reset, not just for calls in
  // a row.
  resetOpenUDID();
  EXPECT_EQ(getOpenUDID(), first) << "the same on the same device";
}

// The attachments that these layers keep on nodes live and die with their node.
TEST(NodeAttachments, OneObjectPerTypeThatDiesWithTheNode) {
  struct Counter {
    int value = 0;
  };
  struct Witness {
    std::shared_ptr<int> alive = std::make_shared<int>(1);
  };
  // A weak pointer watches the attached object without keeping it alive.
  std::weak_ptr<int> witness;
  {
    auto node = eng::Node::create();
    // Finding never creates: it gives null until attachment() has made the object.
    EXPECT_EQ(node->findAttachment<Counter>(), nullptr);
    node->attachment<Counter>().value = 5;
    EXPECT_EQ(node->attachment<Counter>().value, 5) << "the same object again";
    EXPECT_EQ(node->findAttachment<Witness>(), nullptr) << "types do not share a slot";
    witness = node->attachment<Witness>().alive;
    EXPECT_FALSE(witness.expired());
    auto other = eng::Node::create();
    EXPECT_EQ(other->findAttachment<Counter>(), nullptr);
  }
  // The node died at the end of the block and took its Witness along, the sole owner of the
  // watched value.
  EXPECT_TRUE(witness.expired());
}

}  // namespace
}  // namespace mj
