/*
 * Pins down the rules of the node tree: drawing order, lookup, parent links, coordinate
 * conversion, life cycle events, cleanup and cascaded looks. Many tests use nodes that are never
 * put in a scene, since order and transforms work without one. Those about events, actions and
 * timers add a subtree to the running scene first, because entering and stepping depend on it.
 * Parents hold their children by shared pointer, while a child's link back to its parent is a
 * plain pointer that must be cleared when the parent goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace engtest {
namespace {

using eng::Node;
using eng::NodeEvent;
using eng::Vec2;

class NodeTest : public EngineTest {};

// The visit includes the starting node, so the result shows which children draw before their
// parent and which after it.
std::vector<int> tagsInDrawOrder(Node& root) {
  std::vector<int> tags;
  root.visitInDrawOrder([&](Node& n) { tags.push_back(n.getTag()); });
  return tags;
}

TEST_F(NodeTest, ChildrenDrawByZOrderAndEqualZKeepsInsertionOrder) {
  auto root = Node::create();
  // The children use tags from 1 up, so 0 marks the parent in the drawing order.
  root->setTag(0);
  // tag, z
  const int table[][2] = {{1, 0}, {2, -1}, {3, 5}, {4, 0}, {5, -1}, {6, 0}};
  for (const auto& row : table) {
    auto child = Node::create();
    // The table lists the tag first, but addChild takes the z-order first, hence the swapped
    // columns.
    root->addChild(child, row[1], row[0]);
  }
  // Negative z draws behind the parent: 2 and 5 at -1, then the parent, then 1, 4 and 6 at 0 in
  // the order added, then 3 at 5.
  EXPECT_EQ(tagsInDrawOrder(*root), (std::vector<int>{2, 5, 0, 1, 4, 6, 3}));
  std::vector<int> children;
  for (const auto& c : root->getChildren()) children.push_back(c->getTag());
  EXPECT_EQ(children, (std::vector<int>{2, 5, 1, 4, 6, 3}));

  // A new z puts the child after the others of that z.
  root->getChildByTag(1)->setLocalZOrder(0);
  // Child 1 was already at z 0. Setting the same value again still moves it behind 4 and 6, so the
  // call is not skipped when nothing changes.
  EXPECT_EQ(tagsInDrawOrder(*root), (std::vector<int>{2, 5, 0, 4, 6, 1, 3}));
  root->getChildByTag(3)->setLocalZOrder(-2);
  EXPECT_EQ(tagsInDrawOrder(*root), (std::vector<int>{3, 2, 5, 0, 4, 6, 1}));
}

TEST_F(NodeTest, TagAndNameLookupAndRemoval) {
  auto root = Node::create();
  auto a = Node::create();
  auto b = Node::create();
  root->addChild(a, 0, 7);
  // The explicit std::string selects the overload that takes a name.
  root->addChild(b, 0, std::string("banner"));
  EXPECT_EQ(root->getChildByTag(7), a);
  EXPECT_EQ(root->getChildByName("banner"), b);
  EXPECT_EQ(root->getChildByName("missing"), nullptr);
  EXPECT_EQ(root->getChildByTag(8), nullptr);
  EXPECT_EQ(a->getParent(), root.get());
  root->removeChildByTag(7);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(root->getChildrenCount(), 1u);
  // A node with a parent cannot be added twice; a node cannot go below itself.
  auto other = Node::create();
  other->addChild(b);
  EXPECT_EQ(b->getParent(), root.get());
  // Here root already holds b, so accepting this would close a loop in which each owns the other
  // and a walk of the tree would not end.
  b->addChild(root);
  EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(NodeTest, ParentDestroyedFirstLeavesNoDanglingParent) {
  auto child = Node::create();
  {
    auto parent = Node::create();
    parent->addChild(child);
  }
  // The inner block has released the only reference to the parent, while the child lives on
  // through its own.
  EXPECT_EQ(child->getParent(), nullptr);
}

// One row gives a node's placement and a pair of matching points. The nodes have no parent, so
// world space is the space their position is given in.
struct ConversionCase {
  const char* what;
  Vec2 position;
  Vec2 anchor;
  eng::Size size;
  float scaleX, scaleY, rotation;
  Vec2 local;
  Vec2 world;
};

TEST_F(NodeTest, WorldAndNodeConversionUnderRotationAndScale) {
  // The order is: subtract the anchor point, scale, turn, then add the position. In the last row
  // (1, 1) scales to (2, 1), a half turn gives (-2, -1), and adding (10, 0) gives (8, -1). In the
  // row about the anchor, (20, 10) less (10, 10) is (10, 0), which turns to (0, -10) and lands on
  // (50, 40).
  const ConversionCase cases[] = {
      {"translate", {100, 50}, {0, 0}, {10, 10}, 1, 1, 0, {3, 4}, {103, 54}},
      {"anchor centre", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, {10, 5}, {100, 50}},
      {"scale x/y", {0, 0}, {0, 0}, {10, 10}, 2, 3, 0, {1, 1}, {2, 3}},
      // Rotation is clockwise: +x turns to -y.
      {"rotate 90", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
      {"rotate 90 about the anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, {20, 10}, {50, 40}},
      {"scale then rotate", {10, 0}, {0, 0}, {4, 4}, 2, 1, 180, {1, 1}, {8, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    const Vec2 w = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    // Runs the same pair backwards, so the inverse transform is checked against the table and not
    // against the forward result.
    const Vec2 back = node->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-4);
    EXPECT_NEAR(back.y, c.local.y, 1e-4);
  }
}

TEST_F(NodeTest, NestedTransformsAndBoundingBox) {
  auto parent = Node::create();
  parent->setPosition(200, 100);
  parent->setScale(2.0f);
  parent->setRotation(90);
  auto child = Node::create();
  child->setPosition(10, 0);
  child->setContentSize({4, 2});
  parent->addChild(child);
  // child origin (10,0) in parent -> scaled (20,0) -> clockwise 90 -> (0,-20) -> +(200,100)
  const Vec2 w = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(w.x, 200, 1e-4);
  EXPECT_NEAR(w.y, 80, 1e-4);
  // The AR form measures from the anchor point. The child's anchor is at its origin, so its own
  // origin gives 0.
  const Vec2 ar = child->convertToNodeSpaceAR(w);
  EXPECT_NEAR(ar.x, 0, 1e-4);

  auto box = Node::create();
  box->setContentSize({10, 20});
  box->setAnchorPoint({0.5f, 0.5f});
  box->setPosition(100, 100);
  box->setRotation(90);
  // A quarter turn swaps the sides: 10 x 20 becomes 20 x 10 around (100, 100), so x runs from 90
  // to 110 and y from 95 to 105.
  const eng::Rect bb = box->getBoundingBox();
  EXPECT_NEAR(bb.getMinX(), 90, 1e-4);
  EXPECT_NEAR(bb.getMaxX(), 110, 1e-4);
  EXPECT_NEAR(bb.getMinY(), 95, 1e-4);
  EXPECT_NEAR(bb.getMaxY(), 105, 1e-4);
}

TEST_F(NodeTest, LifeCycleEventsReachOnlyNodesThatSwitchThemOn) {
  std::vector<std::string> events;
  // Builds a handler that writes who:event into the shared list. The list is captured by reference
  // and the name by value, because the handler outlives this call.
  auto record = [&](const char* who) {
    return [&events, who](NodeEvent e) {
      // The event's numeric value is the index, so the names must stay in the order of the
      // NodeEvent values.
      static const char* names[] = {"enter", "enterFinish", "exitStart", "exit", "cleanup"};
      events.push_back(std::string(who) + ":" + names[static_cast<int>(e)]);
    };
  };
  auto parent = Node::create();
  auto child = Node::create();
  auto silent = Node::create();
  parent->setNodeEventsEnabled(true);
  parent->setNodeEventHandler(record("parent"));
  child->setNodeEventsEnabled(true);
  child->setNodeEventHandler(record("child"));
  // Has a handler, but its events are not switched on, so its name must not turn up in any of the
  // lists below.
  silent->setNodeEventHandler(record("silent"));
  parent->addChild(child);
  parent->addChild(silent);
  // Joining a parent that is not itself running raises nothing. Events wait until the subtree
  // enters the scene.
  EXPECT_TRUE(events.empty());
  scene().addChild(parent);
  EXPECT_TRUE(parent->isRunning());
  EXPECT_TRUE(silent->isRunning());
  // On entering, the child comes before its parent, and the whole subtree has entered before the
  // first enterFinish.
  EXPECT_EQ(events,
            (std::vector<std::string>{"child:enter", "parent:enter", "child:enterFinish", "parent:enterFinish"}));
  events.clear();
  parent->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  // On leaving, the parent comes first, and each of the three steps goes through the whole subtree
  // before the next begins.
  EXPECT_EQ(events, (std::vector<std::string>{"parent:exitStart", "child:exitStart", "parent:exit", "child:exit",
                                              "parent:cleanup", "child:cleanup"}));
  events.clear();
  // Without cleanup only the exit steps come.
  scene().addChild(parent);
  // Entering again has raised the enter events anew, so they are dropped before the removal is
  // checked.
  events.clear();
  parent->removeFromParent(false);
  EXPECT_EQ(events, (std::vector<std::string>{"parent:exitStart", "child:exitStart", "parent:exit", "child:exit"}));
}

TEST_F(NodeTest, RemovingWithCleanupStopsActionsAndTimersOfTheSubtree) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  scene().addChild(parent);
  int timerCalls = 0;
  // An interval of 0 fires on every frame, so one frame gives one call.
  child->scheduleTimer([&](float) { ++timerCalls; }, 0.0);
  child->runAction(eng::MoveBy::create(1.0, {100, 0}));
  frames(1);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
  // Called without an argument, removal cleans up as well, and this reaches the child although the
  // parent is the node removed.
  parent->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  const Vec2 where = child->getPosition();
  // Putting the subtree back must not revive what cleanup stopped, so the count and the position
  // stay as they were.
  scene().addChild(parent);
  frames(5);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(child->getPosition(), where);
}

TEST_F(NodeTest, ReparentKeepsActionsRunning) {
  auto first = Node::create();
  auto second = Node::create();
  auto mover = Node::create();
  scene().addChild(first);
  scene().addChild(second);
  first->addChild(mover);
  mover->runAction(eng::MoveBy::create(1.0, {60, 0}));
  frames(30);
  // Half of the one-second move is done here. Taking the node out and adding it again with cleanup
  // would end the action and leave it near x = 30.
  mover->reparent(*second, 3);
  EXPECT_EQ(mover->getParent(), second.get());
  EXPECT_EQ(mover->getLocalZOrder(), 3);
  frames(30);
  EXPECT_NEAR(mover->getPositionX(), 60.0f, 1e-3);
}

TEST_F(NodeTest, CascadedOpacityAndColourReachChildrenOnlyWhenOn) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({255, 0, 128});
  child->setOpacity(128);
  // This 128 is the child's own value. The parent's does not reach it while cascading is off.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedColor(), eng::Color3B::white());
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  // Opacities multiply as fractions of 255: 128 x 128 / 255 is about 64.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  // The child is white, so multiplying leaves the parent's colour as it is.
  EXPECT_EQ(child->getDisplayedColor(), (eng::Color3B{255, 0, 128}));
}

}  // namespace
}  // namespace engtest
