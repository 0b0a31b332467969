/*
 * Feeds simulated touches, keys and app state changes through the headless backend and checks
 * which listeners the event dispatcher calls, in which order and with which coordinates. Many
 * tests use probes, nodes whose listener writes each callback down as text, so an expectation can
 * compare a whole touch history. The listener of the node drawn last is asked first; claiming the
 * touch earns it the later phases, and a claim with swallowing on keeps the touch from listeners
 * behind it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Node.h"

namespace engtest {
namespace {

using namespace eng;

class TouchTest : public EngineTest {
 protected:
  // Holds the node and listener together with the record they write to. The callbacks keep only a
  // raw pointer to the Probe, so a test must hold on to it while touches can still reach the
  // listener.
  struct Probe {
    std::shared_ptr<Node> node;
    std::shared_ptr<EventListenerTouchOneByOne> listener;
    std::vector<std::string> heard;
    // Read anew at each touch began, so a test may change it between touches.
    bool claim = true;
  };

  // A node with a listener that records what it hears, "<phase> x,y prev x,y".
  std::shared_ptr<Probe> probe(Node& parent, int z, bool swallow, bool claim = true) {
    auto p = std::make_shared<Probe>();
    p->node = Node::create();
    p->claim = claim;
    parent.addChild(p->node, z);
    p->listener = EventListenerTouchOneByOne::create();
    p->listener->setSwallowTouches(swallow);
    // A shared_ptr captured here would form a cycle, Probe to listener to callback to Probe, and
    // none of them would be freed.
    Probe* raw = p.get();
    // Coordinates are cut to whole numbers, so 5.9 would be recorded as 5.
    auto note = [raw](const char* phase, const Touch& t) {
      raw->heard.push_back(std::string(phase) + " " + std::to_string(int(t.getLocation().x)) + "," +
                           std::to_string(int(t.getLocation().y)) + " prev " +
                           std::to_string(int(t.getPreviousLocation().x)) + "," +
                           std::to_string(int(t.getPreviousLocation().y)));
    };
    // The note is made before the answer, so even a refused touch leaves a "began" entry. No
    // cancel handler is set, which the cancel test relies on.
    p->listener->onTouchBegan = [raw, note](const Touch& t) {
      note("began", t);
      return raw->claim;
    };
    p->listener->onTouchMoved = [note](const Touch& t) { note("moved", t); };
    p->listener->onTouchEnded = [note](const Touch& t) { note("ended", t); };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(p->listener, *p->node);
    return p;
  }
};

TEST_F(TouchTest, NodeDrawnOnTopIsAskedFirstAndSwallowStopsTheTouch) {
  // The bottom node is added and registered first, so only the drawing order can explain the top
  // one being asked first.
  auto bottom = probe(scene(), 0, true);
  auto top = probe(scene(), 1, true);
  headless().tap({5, 5});
  EXPECT_EQ(top->heard, (std::vector<std::string>{"began 5,5 prev 5,5", "ended 5,5 prev 5,5"}));
  EXPECT_TRUE(bottom->heard.empty());
}

TEST_F(TouchTest, PriorityFollowsTheWholeDrawingOrder) {
  // Drawing order: behind (z -1 of the scene), a parent, its children by z, a later sibling.
  auto behind = probe(scene(), -1, false);
  // The parent and the sibling share z 0, so the order of adding decides: the sibling is drawn
  // after the parent's whole subtree.
  auto parent = probe(scene(), 0, false);
  // A negative z puts this child before its own parent in the drawing. The full order is behind,
  // childLow, parent, childHigh, sibling, and touches walk it backwards.
  auto childLow = probe(*parent->node, -1, false);
  auto childHigh = probe(*parent->node, 2, false);
  auto sibling = probe(scene(), 0, false);
  std::vector<std::string> order;
  for (auto* p : {behind.get(), parent.get(), childLow.get(), childHigh.get(), sibling.get()}) {
    const std::string name = p == behind.get()      ? "behind"
                             : p == parent.get()    ? "parent"
                             : p == childLow.get()  ? "childLow"
                             : p == childHigh.get() ? "childHigh"
                                                    : "sibling";
    // The probe's handler is copied before it is replaced, so the wrapper can still call it. Each
    // probe claims, but none swallows, so all five are asked.
    auto inner = p->listener->onTouchBegan;
    p->listener->onTouchBegan = [&order, name, inner](const Touch& t) {
      order.push_back(name);
      return inner(t);
    };
  }
  headless().tap({1, 1});
  EXPECT_EQ(order, (std::vector<std::string>{"sibling", "childHigh", "parent", "childLow", "behind"}));
}

TEST_F(TouchTest, UnclaimedTouchGoesOnAndHearsNothingMore) {
  auto bottom = probe(scene(), 0, true);
  // Swallowing is on here, yet it has no effect without a claim.
  auto top = probe(scene(), 1, true, /*claim=*/false);
  headless().touchBegan({10, 20});
  headless().touchMoved({15, 25});
  headless().touchEnded({16, 26});
  EXPECT_EQ(top->heard, (std::vector<std::string>{"began 10,20 prev 10,20"}));
  // The previous location is that of the event just before, so the end at 16,26 reports 15,25; a
  // began event reports its own location.
  EXPECT_EQ(bottom->heard,
            (std::vector<std::string>{"began 10,20 prev 10,20", "moved 15,25 prev 10,20", "ended 16,26 prev 15,25"}));
}

TEST_F(TouchTest, ClaimWithoutSwallowLetsListenersBehindClaimToo) {
  auto bottom = probe(scene(), 0, false);
  auto top = probe(scene(), 1, false);
  headless().touchBegan({1, 1});
  headless().touchMoved({2, 2});
  headless().touchEnded({3, 3});
  EXPECT_EQ(top->heard.size(), 3u);
  EXPECT_EQ(bottom->heard.size(), 3u);
}

TEST_F(TouchTest, CancelArrivesAsEndedWithTheLastLocation) {
  auto p = probe(scene(), 0, true);
  headless().touchBegan({10, 10});
  headless().touchMoved({30, 40});
  // The cancel carries no position. Without a cancel handler it reaches onTouchEnded, with the
  // last point, 30,40, as both the current and the previous location.
  headless().touchCancelled();
  EXPECT_EQ(p->heard.back(), "ended 30,40 prev 30,40");
  // A listener with its own cancel handler hears the cancel there instead.
  int cancels = 0;
  p->listener->onTouchCancelled = [&](const Touch&) { ++cancels; };
  const auto before = p->heard.size();
  headless().touchBegan({1, 1});
  headless().touchCancelled();
  EXPECT_EQ(cancels, 1);
  // Only the new "began" is added; the cancel went to the counter instead of being noted as
  // "ended".
  EXPECT_EQ(p->heard.size(), before + 1);
}

TEST_F(TouchTest, NodesOutsideTheRunningSceneAndRemovedNodesHearNothing) {
  auto detached = Node::create();
  auto listener = EventListenerTouchOneByOne::create();
  int heard = 0;
  listener->onTouchBegan = [&](const Touch&) {
    ++heard;
    return true;
  };
  // Registering on a node outside the scene is accepted; the listener simply stays silent until
  // the node joins it.
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, *detached);
  headless().tap({1, 1});
  EXPECT_EQ(heard, 0);
  scene().addChild(detached);
  headless().tap({1, 1});
  EXPECT_EQ(heard, 1);
  // Called without an argument, the removal also unregisters the node's listeners, so adding the
  // node again below does not revive them.
  detached->removeFromParent();
  EXPECT_FALSE(listener->isRegistered());
  scene().addChild(detached);
  headless().tap({1, 1});
  EXPECT_EQ(heard, 1);
}

TEST_F(TouchTest, ListenerCanConsultTheNodeFlagToLetTouchesThrough) {
  auto bottom = probe(scene(), 0, true);
  auto top = probe(scene(), 1, true);
  // Weak, so that the callback does not keep the node alive.
  std::weak_ptr<Node> weak = top->node;
  auto inner = top->listener->onTouchBegan;
  top->listener->onTouchBegan = [weak, inner](const Touch& t) {
    auto n = weak.lock();
    // The flag is tested before inner runs, so a disabled node records nothing. The false result
    // is no claim, and the touch goes on to the bottom node despite swallowing.
    return n && !n->isTouchDisabled() && inner(t);
  };
  top->node->setTouchDisabled(true);
  headless().tap({1, 1});
  EXPECT_TRUE(top->heard.empty());
  EXPECT_EQ(bottom->heard.size(), 2u);
}

TEST_F(TouchTest, ListenerRemovedDuringATouchHearsNoMore) {
  auto p = probe(scene(), 0, true);
  headless().touchBegan({1, 1});
  // The listener has already claimed this touch, yet removal takes effect before the touch ends.
  director().eventDispatcher().removeEventListener(p->listener);
  headless().touchEnded({2, 2});
  EXPECT_EQ(p->heard.size(), 1u);
}

TEST_F(TouchTest, FixedPrioritiesGoAroundTheSceneGraph) {
  std::vector<std::string> order;
  // These listeners refuse the touch, so none can keep it from the next and the whole order shows.
  auto make = [&](const char* name) {
    auto l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&order, name](const Touch&) {
      order.push_back(name);
      return false;
    };
    return l;
  };
  auto& dispatcher = director().eventDispatcher();
  auto graphNode = Node::create();
  scene().addChild(graphNode);
  auto after = make("after");
  auto before = make("before");
  auto graph = make("graph");
  // Negative priorities come before the scene graph and positive ones after it. The listeners are
  // added in another order than the expected one, and priority 0 is refused.
  dispatcher.addEventListenerWithFixedPriority(after, 5);
  dispatcher.addEventListenerWithFixedPriority(before, -5);
  dispatcher.addEventListenerWithSceneGraphPriority(graph, *graphNode);
  EXPECT_FALSE(dispatcher.addEventListenerWithFixedPriority(make("zero"), 0));
  headless().tap({0, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"before", "graph", "after"}));
}

TEST_F(TouchTest, BackKeyReachesKeyboardListeners) {
  auto node = Node::create();
  scene().addChild(node);
  auto keys = EventListenerKeyboard::create();
  std::vector<KeyCode> released;
  keys->onKeyReleased = [&](const KeyEvent& e) { released.push_back(e.code); };
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(keys, *node);
  headless().pressKey(KeyCode::Back);
  headless().pressKey(KeyCode::Character, U'a');
  EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Character}));
}

TEST_F(TouchTest, BackgroundAndForegroundNotifications) {
  std::vector<std::string> heard;
  auto& dispatcher = director().eventDispatcher();
  auto bg = dispatcher.addCustomEventListener(kAppEnterBackgroundEvent,
                                              [&](const CustomEvent& e) { heard.push_back(e.name); });
  auto fg = dispatcher.addCustomEventListener("APP_ENTER_FOREGROUND_EVENT",
                                              [&](const CustomEvent& e) { heard.push_back(e.name); });
  director().enterBackground();
  director().enterForeground();
  EXPECT_EQ(heard, (std::vector<std::string>{"APP_ENTER_BACKGROUND_EVENT", "APP_ENTER_FOREGROUND_EVENT"}));
  // With this listener gone, the second move to the background adds nothing and the count stays at
  // 2.
  dispatcher.removeEventListener(bg);
  director().enterBackground();
  EXPECT_EQ(heard.size(), 2u);
  // Custom events carry data.
  int got = 0;
  // std::any_cast needs the exact type: the literal 7 is stored as an int, and asking for another
  // type would throw std::bad_any_cast.
  dispatcher.addCustomEventListener("score", [&](const CustomEvent& e) { got = std::any_cast<int>(e.data); });
  dispatcher.dispatchCustomEvent("score", 7);
  EXPECT_EQ(got, 7);
}

}  // namespace
}  // namespace engtest

namespace engtest {
namespace {

class TouchCleanupTest : public EngineTest {};

TEST_F(TouchCleanupTest, ListenersOfANodeDestroyedWithoutCleanupAreDropped) {
  auto& dispatcher = director().eventDispatcher();
  // Compared as a baseline, so listeners registered by the fixture do not matter.
  const std::size_t before = dispatcher.listenerCount();
  auto listener = eng::EventListenerTouchOneByOne::create();
  int heard = 0;
  listener->onTouchBegan = [&](const eng::Touch&) {
    ++heard;
    return true;
  };
  {
    auto node = eng::Node::create();
    scene().addChild(node);
    dispatcher.addEventListenerWithSceneGraphPriority(listener, *node);
    // Passing false leaves the listener registered for now. The node is destroyed when the block
    // ends, and that must be enough to drop it.
    node->removeFromParent(false);
  }
  headless().tap({1, 1});
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(dispatcher.listenerCount(), before);
  EXPECT_FALSE(listener->isRegistered());
}

}  // namespace
}  // namespace engtest
