/*
 * Checks free functions that work on engine nodes: greying, colour and opacity of a subtree, hit
 * tests, visibility, controller lookup, touch blocking, search by name and Bezier moves. The tests
 * build small node trees, then advance time with frames() and send touches with tap(). The grey
 * flag, the block and the name cache are remembered for a node between calls. Several tests
 * therefore repeat a call, or take a node out of the tree, to see what is kept and what is
 * forgotten.
 */
#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "engine/EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

class NodeExtensionsTest : public engtest::EngineTest {
 protected:
  // Adds a plain node and returns it. The parent holds it as well, so a test may ignore the result
  // and the node stays in the tree. `at` is the node's bottom-left corner in the parent's space,
  // and a higher z puts it in front of its siblings, which matters for touches.
  std::shared_ptr<eng::Node> box(eng::Node& parent, eng::Vec2 at, eng::Size size, const std::string& name = {},
                                 int z = 0) {
    auto n = eng::Node::create();
    n->setPosition(at);
    n->setContentSize(size);
    n->setName(name);
    parent.addChild(n, z);
    return n;
  }
};

// ---- grey

TEST_F(NodeExtensionsTest, GreyGoesToTheLeavesAndNotToTheirParents) {
  auto panel = eng::Node::create();
  auto icon = eng::Sprite::create();
  auto badge = eng::Sprite::create();
  auto framed = eng::Sprite::create();  // a sprite with a child
  auto inner = eng::Sprite::create();
  panel->addChild(icon);
  panel->addChild(framed);
  framed->addChild(inner);
  panel->addChild(badge);
  setGray(*panel, true);
  // isGray reads the stored flag, while isGrey tells how a sprite is drawn. `framed` ends up with
  // the flag set but is drawn as usual, so the two must not be used for one another.
  EXPECT_TRUE(isGray(*panel));
  EXPECT_TRUE(icon->isGrey());
  EXPECT_TRUE(badge->isGrey());
  EXPECT_TRUE(inner->isGrey());
  EXPECT_FALSE(framed->isGrey()) << "a sprite with children greys them, not itself";
  EXPECT_TRUE(isGray(*framed));

  setGray(*panel, false);
  EXPECT_FALSE(isGray(*panel));
  EXPECT_FALSE(icon->isGrey());
  EXPECT_FALSE(badge->isGrey());
  EXPECT_FALSE(inner->isGrey()) << "the default drawing comes back on every leaf";
}

TEST_F(NodeExtensionsTest, GreyTwiceGreysOnce) {
  auto panel = eng::Node::create();
  auto first = eng::Sprite::create();
  panel->addChild(first);
  setGray(*panel, true);
  auto late = eng::Sprite::create();
  // Joins a panel that is already flagged. The second setGray(true) stops at the flag and does not
  // visit the children, so this sprite keeps its colours; switching the panel off and on again
  // would reach it.
  panel->addChild(late);
  setGray(*panel, true);  // the flag already says grey: nothing happens
  EXPECT_FALSE(late->isGrey());
  setGray(*panel, false);
  EXPECT_FALSE(first->isGrey());
  EXPECT_FALSE(isGray(*panel));
}

TEST_F(NodeExtensionsTest, LabelsKeepTheirLookButStoreTheFlag) {
  auto label = newTTFLabel({.text = "按钮", .color = eng::Color3B{200, 10, 10}});
  label->enableOutline({0, 0, 0, 255}, 2);
  setGray(*label, true);
  EXPECT_TRUE(isGray(*label));
  // The text colour and the node's colour are separate values. Greying a label changes neither:
  // the text stays at 200, 10, 10 and the node stays white.
  EXPECT_EQ(label->getTextColor(), (eng::Color4B{200, 10, 10, 255}));
  EXPECT_EQ(label->getColor(), eng::Color3B::white());
}

TEST_F(NodeExtensionsTest, ASpriteDrawsGreyOnScreen) {
  // The sheet has to be loaded first, because the sprite below asks for one of its frames by name.
  ASSERT_TRUE(addPVRSpriteFrames("texture/compat_demo.plist"));
  auto red = newSprite("#compat_demo_red.png", 100, 100);
  scene().addChild(red);
  headless().renderFrame();
  const eng::Color4B before = headless().readDesignPixel({100, 100});
  // Red must lead green by more than 100 at first; otherwise the equal channels checked later
  // could come from a picture that had no colour to lose.
  EXPECT_GT(before.r, before.g + 100);
  setGray(*red, true);
  headless().renderFrame();
  const eng::Color4B after = headless().readDesignPixel({100, 100});
  EXPECT_EQ(after.r, after.g);
  EXPECT_EQ(after.g, after.b);
}

// ---- colour and opacity of a subtree

TEST_F(NodeExtensionsTest, ColourAndOpacityReachTheWholeSubtree) {
  auto root = eng::Node::create();
  auto child = eng::Node::create();
  // Starts with a colour of its own, to show that the subtree calls overwrite a node's existing
  // colour.
  auto grandchild = eng::LayerColor::create({1, 2, 3, 255});
  root->addChild(child);
  child->addChild(grandchild);
  scene().addChild(root);
  setChildrenColor(*root, {10, 20, 30});
  setChildrenOpacity(*root, 0);
  // Asks each node for its own values, so the calls must have set them on all three nodes and not
  // just on the root.
  for (eng::Node* n : {root.get(), child.get(), static_cast<eng::Node*>(grandchild.get())}) {
    EXPECT_EQ(n->getColor(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(n->getOpacity(), 0);
  }
  fadeChildrenToOpacity(*root, 0.3, 255);
  tintChildrenToColor(*root, 0.3, 200, 100, 50);
  // The first frame gets the actions going. Nine more bring the 0.3 second fade to about its
  // middle, and the twelve after that carry it past the end, where the values must be exact.
  frames(1);
  frames(9);
  EXPECT_GT(grandchild->getOpacity(), 0);
  EXPECT_LT(grandchild->getOpacity(), 255) << "halfway through";
  frames(12);
  for (eng::Node* n : {root.get(), child.get(), static_cast<eng::Node*>(grandchild.get())}) {
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), (eng::Color3B{200, 100, 50}));
  }
}

// ---- hit tests and visibility

TEST_F(NodeExtensionsTest, WorldPointTestsFollowScaleRotationAndParents) {
  // The parent has no size, so the hit test has to judge by the node's own 40 by 20 box and take
  // just the transform from the parent.
  auto parent = box(scene(), {100, 100}, {0, 0});
  auto node = box(*parent, {50, 50}, {40, 20});
  struct Case {
    const char* name;
    float scale;
    float rotation;
    eng::Vec2 point;
    bool inside;
  };
  // The node's anchor is its bottom-left corner, which sits at (150, 150) in the scene.
  const Case cases[] = {
      {"inside", 1, 0, {160, 160}, true},
      {"corner counts", 1, 0, {150, 150}, true},
      {"far corner counts", 1, 0, {190, 170}, true},
      {"right of it", 1, 0, {191, 160}, false},
      {"below it", 1, 0, {160, 149}, false},
      {"scaled twice covers more", 2, 0, {220, 180}, true},
      {"scaled half covers less", 0.5f, 0, {180, 160}, false},
      {"turned a quarter clockwise hangs below", 1, 90, {160, 120}, true},
      {"turned, the old place is empty", 1, 90, {180, 160}, false},
  };
  for (const Case& c : cases) {
    // One node serves all cases, so scale and rotation are both set on each pass or the previous
    // case would leak in. At scale 2 the box spans x 150 to 230 and y 150 to 190, which takes in
    // (220, 180). Turned by 90 about its corner it spans x 150 to 170 and y 110 to 150, which
    // takes in (160, 120) and leaves out (180, 160).
    node->setScale(c.scale);
    node->setRotation(c.rotation);
    EXPECT_EQ(containsWorldPoint(*node, c.point), c.inside) << c.name;
  }
  // The node is still turned from the last case, which makes no difference: the point is given in
  // the node's own space, where the box runs from (0, 0) to (40, 20) with its edges included.
  EXPECT_TRUE(containsLocationPoint(*node, {0, 0}));
  EXPECT_TRUE(containsLocationPoint(*node, {40, 20}));
  EXPECT_FALSE(containsLocationPoint(*node, {-0.5f, 3}));
}

TEST_F(NodeExtensionsTest, RealVisibilityLooksAtEveryParent) {
  auto a = box(scene(), {}, {10, 10});
  auto b = box(*a, {}, {10, 10});
  auto c = box(*b, {}, {10, 10});
  EXPECT_TRUE(isRealVisible(*c));
  b->setVisible(false);
  // c's own flag is still true; one hidden node above it is enough. a lies above the hidden node
  // and is not affected.
  EXPECT_FALSE(isRealVisible(*c));
  EXPECT_TRUE(isRealVisible(*a));
  b->setVisible(true);
  c->setVisible(false);
  EXPECT_FALSE(isRealVisible(*c));
  c->setVisible(true);
  // The scene counts as a parent too, so hiding it hides everything beneath it.
  scene().setVisible(false);
  EXPECT_FALSE(isRealVisible(*c));
}

// ---- scene controller

struct TestController : AppController {};

// Is both a scene and a SceneControllerOwner, which is what the lookup searches for on its way up.
// The fixture's own scene gives null.
struct ControllerScene : eng::Scene, SceneControllerOwner {
  std::shared_ptr<AppController> controller = std::make_shared<TestController>();
  std::shared_ptr<AppController> getController() const override { return controller; }
};

TEST_F(NodeExtensionsTest, SceneControllerIsFoundUpTheParents) {
  auto owner = std::make_shared<ControllerScene>();
  auto layer = eng::Node::create();
  auto leaf = eng::Node::create();
  owner->addChild(layer);
  layer->addChild(leaf);
  EXPECT_EQ(getSceneController(*leaf), owner->controller);
  // The search begins with the node itself, so the owner finds its own controller.
  EXPECT_EQ(getSceneController(*owner), owner->controller);
  EXPECT_EQ(getSceneController(scene()), nullptr);
  // Cuts the leaf off from the owner. The lookup follows the parents as they are now, so the
  // earlier answer is not kept.
  layer->removeFromParent();
  EXPECT_EQ(getSceneController(*leaf), nullptr);
}

// ---- block

TEST_F(NodeExtensionsTest, BlockSwallowsTouchesOnTheNodeWhileItIsReallyVisible) {
  auto below = box(scene(), {0, 0}, {400, 400});
  int belowHeard = 0;
  // Counts the "began" event alone, so that one tap adds one however many events it sends.
  addNodeEventListener(*below, NODE_TOUCH_EVENT, [&belowHeard](const NodeTouchEvent& e) {
    if (e.name == "began") ++belowHeard;
    return true;
  });
  auto holder = box(scene(), {0, 0}, {0, 0}, "holder", 1);
  auto dialog = box(*holder, {100, 100}, {100, 100}, "dialog");
  setBlock(*dialog, true);
  // A repeated call must not register another listener: the dispatcher should hold two, the one on
  // `below` and a single one for the block.
  setBlock(*dialog, true);
  EXPECT_TRUE(isBlocking(*dialog));
  EXPECT_EQ(director().eventDispatcher().listenerCount(), 2u) << "one block listener";

  headless().tap({150, 150});
  EXPECT_EQ(belowHeard, 0) << "on the dialog";
  headless().tap({50, 50});
  EXPECT_EQ(belowHeard, 1) << "beside it";
  // Hiding does not take the block off. Visibility is looked at when a touch arrives, so touches
  // pass while the dialog or its holder is hidden and are stopped again once both are shown.
  dialog->setVisible(false);
  headless().tap({150, 150});
  EXPECT_EQ(belowHeard, 2) << "hidden";
  dialog->setVisible(true);
  holder->setVisible(false);
  headless().tap({150, 150});
  EXPECT_EQ(belowHeard, 3) << "parent hidden";
  holder->setVisible(true);
  setChildrenDisableTouch(*dialog, true);
  headless().tap({150, 150});
  EXPECT_EQ(belowHeard, 3) << "the disable-touch flag does not open the block";
  setBlock(*dialog, false);
  EXPECT_FALSE(isBlocking(*dialog));
  headless().tap({150, 150});
  EXPECT_EQ(belowHeard, 4);
  auto plain = box(scene(), {}, {1, 1});
  // Removing a block that was never set is allowed and does nothing.
  setBlock(*plain, false);
  EXPECT_FALSE(isBlocking(*plain));
}

TEST_F(NodeExtensionsTest, BlockComesBackAfterTheNodeWasCleanedUp) {
  auto dialog = box(scene(), {0, 0}, {100, 100});
  setBlock(*dialog, true);
  dialog->removeFromParent();  // cleanup removes its listeners
  // The block must count as gone together with its listener. If it were still reported as set, the
  // next setBlock(true) could take it as done and leave the dialog open to touches.
  EXPECT_FALSE(isBlocking(*dialog));
  scene().addChild(dialog);
  setBlock(*dialog, true);
  EXPECT_TRUE(isBlocking(*dialog));
  // Added after the dialog, yet z -1 places it behind, so the block gets the touch first.
  auto below = box(scene(), {0, 0}, {100, 100}, {}, -1);
  bool heard = false;
  addNodeEventListener(*below, NODE_TOUCH_EVENT, [&heard](const NodeTouchEvent&) { return heard = true; });
  headless().tap({10, 10});
  EXPECT_FALSE(heard);
}

// ---- named nodes

TEST_F(NodeExtensionsTest, ChildInSubNodesSearchesLevelByLevel) {
  // Level 1: a, b. Level 2: a1 (under a), b1 (under b), the deep "target" sits under a1 at
  // level 3 while a shallower "target" sits at level 2 under b.
  auto a = box(scene(), {}, {}, "a");
  auto b = box(scene(), {}, {}, "b");
  auto a1 = box(*a, {}, {}, "a1");
  auto deep = box(*a1, {}, {}, "target");
  auto shallow = box(*b, {}, {}, "target");
  EXPECT_EQ(getChildInSubNodes({a, b}, "target"), shallow) << "the nearer level wins over the order";
  EXPECT_EQ(getChildInSubNodes({a}, "target"), deep);
  EXPECT_EQ(getChildInSubNodes({}, "target"), nullptr);
  EXPECT_EQ(getChildInSubNodes({a, b}, "none"), nullptr);
  // Within one level the list order decides.
  auto bFirst = box(*b, {}, {}, "twin");
  auto aSecond = box(*a, {}, {}, "twin");
  // The list order counts, not the order of creation: bFirst was made first, but with a listed
  // ahead of b the result is aSecond.
  EXPECT_EQ(getChildInSubNodes({b, a}, "twin"), bFirst);
  EXPECT_EQ(getChildInSubNodes({a, b}, "twin"), aSecond);
}

TEST_F(NodeExtensionsTest, FindViewByNameCachesWhatItFinds) {
  auto root = box(scene(), {}, {}, "root");
  auto middle = box(*root, {}, {}, "middle");
  auto button = box(*middle, {}, {}, "btn_ok");
  EXPECT_EQ(findViewByName(*root, "middle"), middle) << "a direct child";
  EXPECT_EQ(findViewByName(*root, "btn_ok"), button) << "two levels down";
  // Moved elsewhere, the cached node is still found from here.
  button->removeFromParent(false);
  scene().addChild(button);
  // The button is no longer under root, so a search of the tree would miss it; the answer comes
  // from the cache filled by the earlier call.
  EXPECT_EQ(findViewByName(*root, "btn_ok"), button);
  EXPECT_TRUE(errors_.empty());

  EXPECT_EQ(findViewByName(*root, "nothing"), nullptr);
  // A miss returns null and also logs one error, so looking for a node that may not exist is not
  // silent.
  EXPECT_EQ(errorsMentioning("can not find : nothing"), 1u);

  // A node the tree let go of is not kept alive by the cache.
  std::weak_ptr<eng::Node> gone = button;
  // Takes away the scene's reference; the reset below drops the test's own. If the cache held a
  // strong one, the weak pointer would not expire.
  button->removeFromParent();
  button.reset();
  EXPECT_TRUE(gone.expired());
  // A cached entry whose node has died is not returned. The tree under root has no such name any
  // more either, so the result is null.
  EXPECT_EQ(findViewByName(*root, "btn_ok"), nullptr);

  // A replacement put in the cache is what the name finds.
  auto replacement = eng::Node::create();
  scene().addChild(replacement);
  // "middle" was cached by an earlier search and the old node is still under root, yet the entry
  // set by hand replaces it and is used before the tree.
  cacheViewByName(*root, "middle", replacement);
  EXPECT_EQ(findViewByName(*root, "middle"), replacement);
}

TEST_F(NodeExtensionsTest, DumpNodeListsTheSubtreeWithDepthDashes) {
  auto root = box(scene(), {}, {}, "root");
  auto sprite = eng::Sprite::create();
  sprite->setName("icon");
  root->addChild(sprite);
  box(*sprite, {}, {}, "mark");
  const std::string dump = dumpNode(*root);
  // One line per node: as many dashes as its depth, then the type, the id and the quoted name. The
  // ids are read from the nodes because they are not fixed numbers.
  const std::string expected = "- Node #" + std::to_string(root->getId()) + " \"root\"\n" + "-- Sprite #" +
                               std::to_string(sprite->getId()) + " \"icon\"\n" + "--- Node #" +
                               std::to_string(sprite->getChildren()[0]->getId()) + " \"mark\"\n";
  EXPECT_EQ(dump, expected);
  // The second argument is the depth given to the starting node, so 3 begins with three dashes.
  EXPECT_EQ(dumpNode(*sprite, 3).substr(0, 4), "--- ");
}

// ---- Bezier move

TEST_F(NodeExtensionsTest, BezierControlPointSitsBesideTheMidpoint) {
  struct Case {
    eng::Vec2 from, to;
    bool otherSide;
    eng::Vec2 control;
  };
  // The point lies 150 from the midpoint, at a right angle to the line. For (0, 0) to (300, 0) the
  // midpoint is (150, 0), which gives (150, -150), or (150, 150) on the other side. The leftward
  // move also bows downwards by default. On the diagonal the 150 splits into 106.066 per axis.
  // With start and end equal there is no direction to turn, and the point goes straight down, from
  // 5 to -145.
  const Case cases[] = {
      {{0, 0}, {300, 0}, false, {150, -150}},   {{0, 0}, {300, 0}, true, {150, 150}},
      {{300, 0}, {0, 0}, false, {150, -150}},   {{0, 0}, {0, 300}, false, {150, 150}},
      {{0, 0}, {0, -300}, false, {-150, -150}}, {{0, 0}, {100, 100}, false, {50 + 106.066f, 50 - 106.066f}},
      {{5, 5}, {5, 5}, false, {5, -145}},
  };
  for (const Case& c : cases) {
    const eng::Vec2 got = bezierControlPoint(c.from, c.to, c.otherSide);
    EXPECT_NEAR(got.x, c.control.x, 1e-2f);
    EXPECT_NEAR(got.y, c.control.y, 1e-2f);
  }
  // The last argument replaces the distance of 150.
  EXPECT_NEAR(bezierControlPoint({0, 0}, {300, 0}, false, 40).y, -40.0f, 1e-3f);
}

TEST_F(NodeExtensionsTest, BezierMoveEndsAtItsTargetInDistanceOver300Seconds) {
  auto node = box(scene(), {0, 0}, {10, 10});
  auto move = getBezierAnimate(node->getPosition(), {300, 0});
  // 300 units at 300 per second make one second.
  EXPECT_DOUBLE_EQ(move->getDuration(), 1.0);
  node->runAction(move);
  frames(1);
  frames(30);
  // The control point is at y -150, but a Bezier curve is merely pulled towards it, so the check
  // asks for a clear dip and not for that depth.
  EXPECT_LT(node->getPositionY(), -50.0f) << "bowed below the line";
  frames(40);
  // The frames run past the one-second duration; the node must stop at the target and not carry on
  // along the curve.
  EXPECT_NEAR(node->getPositionX(), 300.0f, 1e-3f);
  EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3f);
  // A duration that is passed in wins over the distance, which is 5 here and would give a sixtieth
  // of a second.
  EXPECT_DOUBLE_EQ(getBezierAnimate({0, 0}, {3, 4}, 2.5)->getDuration(), 2.5);
}

}  // namespace
}  // namespace mj
