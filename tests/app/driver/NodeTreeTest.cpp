// What the driver reports of the screen: only what is shown, where it is on the screen after
// every transform above it, the text and picture each node draws, and whether a touch would
// reach it.
#include <gtest/gtest.h>

#include <set>

#include "app/driver/NodeTree.h"
#include "app/uikit/RZButton.h"
#include "engine/EngineFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Builds small node trees under the fixture's scene and checks what the driver's functions report
// about them. Each test names its nodes, hangs them in the scene, takes one flat list from
// describeVisibleNodes and picks entries out of it by name. The second argument of that call is
// the set of node ids that count as touchable, so tests about other things pass an empty one. The
// touch test fills it from touchableNodeIds, which must be asked again after a change.
class NodeTreeTest : public engtest::EngineTest {
 protected:
  // The entry of the node with that name, or absent.
  static const Value& entryNamed(const Value& nodes, std::string_view name) {
    // The first match wins, so a test needs names that are unique in its tree. The result refers
    // into the list, which must outlive it.
    for (const Value& n : nodes.items())
      if (n["name"].str() == name) return n;
    return Value::absent();
  }
  // Returning true from the begin callback claims the touch. No touch is sent in these tests: what
  // counts is that a listener is registered for the node.
  void listen(eng::Node& node) {
    auto l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](const eng::Touch&) { return true; };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
  }
};

TEST_F(NodeTreeTest, HiddenSubtreesAreLeftOutAndParentsComeFirst) {
  auto shown = eng::Node::create();
  shown->setName("shown");
  auto hidden = eng::Node::create();
  hidden->setName("hidden");
  hidden->setVisible(false);
  // This label is itself visible and only its parent is hidden, so its absence shows that hiding
  // cuts off the whole subtree.
  auto underHidden = eng::Label::createWithTTF("隐藏", "fonts/font_use.ttf", 20);
  underHidden->setName("underHidden");
  hidden->addChild(underHidden);
  auto child = eng::Node::create();
  child->setName("child");
  shown->addChild(child);
  scene().addChild(shown);
  scene().addChild(hidden);

  const Value nodes = drive::describeVisibleNodes(scene(), {});
  EXPECT_TRUE(entryNamed(nodes, "hidden").isAbsent());
  EXPECT_TRUE(entryNamed(nodes, "underHidden").isAbsent());
  ASSERT_TRUE(entryNamed(nodes, "child").isMap());
  EXPECT_EQ(entryNamed(nodes, "child")["parent"].asInt(), static_cast<std::int64_t>(shown->getId()));
  EXPECT_FALSE(nodes[0].has("parent")) << "the scene is the root";
  EXPECT_EQ(nodes[0]["type"].str(), "Scene");
  // Every parent was listed before its children.
  std::set<std::int64_t> seen;
  // Ids are gathered while walking the list, so a child listed ahead of its parent fails at once.
  for (const Value& n : nodes.items()) {
    if (n.has("parent")) {
      EXPECT_TRUE(seen.count(n["parent"].asInt())) << n.toJson();
    }
    seen.insert(n["id"].asInt());
  }
  // Lookup by id keeps the same rule: the label exists and its id is valid, yet it is not found
  // under a hidden parent.
  EXPECT_FALSE(drive::findShownNode(scene(), underHidden->getId()));
  EXPECT_EQ(drive::findShownNode(scene(), child->getId()), child.get());
}

TEST_F(NodeTreeTest, RectanglesAreOnTheScreenAfterEveryTransformAbove) {
  auto parent = eng::Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2.0f);
  auto box = eng::Node::create();
  box->setName("box");
  box->setContentSize({30, 10});
  box->setAnchorPoint({0.5f, 0.5f});
  box->setPosition(20, 20);
  parent->addChild(box);
  auto turned = eng::Node::create();
  turned->setName("turned");
  turned->setContentSize({40, 10});
  turned->setPosition(500, 300);
  turned->setRotation(90);
  scene().addChild(parent);
  scene().addChild(turned);

  const Value nodes = drive::describeVisibleNodes(scene(), {});
  // Centre (20, 20) in the parent is (140, 90) on the screen; the box is 60 by 20 there.
  EXPECT_EQ(entryNamed(nodes, "box")["rect"], Value::list({110, 80, 60, 20}));
  // A quarter turn clockwise about the bottom-left corner: 10 wide, 40 high, hanging below.
  EXPECT_EQ(entryNamed(nodes, "turned")["rect"], Value::list({500, 260, 10, 40}));
}

TEST_F(NodeTreeTest, TextsAndPicturesAreReported) {
  auto label = eng::Label::createWithTTF("开   始", "fonts/font_use.ttf", 24);
  label->setName("label");
  auto missing = eng::Sprite::create("#no_such_frame.png");
  missing->setName("missing");
  scene().addChild(label);
  scene().addChild(missing);
  const Value nodes = drive::describeVisibleNodes(scene(), {});
  // The run of spaces inside the text must come back unchanged.
  EXPECT_EQ(entryNamed(nodes, "label")["text"].str(), "开   始");
  EXPECT_EQ(entryNamed(nodes, "label")["type"].str(), "Label");
  EXPECT_FALSE(entryNamed(nodes, "label").has("image"));
  EXPECT_EQ(entryNamed(nodes, "missing")["image"].str(), "#no_such_frame.png");
  EXPECT_TRUE(entryNamed(nodes, "missing")["missing"].asBool());
  EXPECT_TRUE(drive::hasShownNode(scene(), "", "", "开   始"));
  // An empty string leaves that criterion open, and those given must hold together: a node named
  // "label" exists, but it is no Sprite.
  EXPECT_FALSE(drive::hasShownNode(scene(), "Sprite", "label", ""));
  EXPECT_TRUE(drive::hasShownNode(scene(), "Sprite", "missing", ""));
}

TEST_F(NodeTreeTest, TouchableOnlyWhereATouchWouldBeHeard) {
  struct Case {
    const char* name;
    bool listener;
    bool disableAbove;
    bool expected;
  };
  const Case cases[] = {
      {"plain", false, false, false},
      {"listening", true, false, true},
      {"listeningUnderDisabled", true, true, false},
  };
  for (const Case& c : cases) {
    auto holder = eng::Node::create();
    // The switch sits on the holder, not on the listening node, so the third case shows that a
    // disabled ancestor silences what lies below it.
    holder->setTouchDisabled(c.disableAbove);
    auto node = eng::Node::create();
    node->setName(c.name);
    node->setContentSize({10, 10});
    holder->addChild(node);
    scene().addChild(holder);
    if (c.listener) listen(*node);
  }
  auto button = RZButton::createWithNode({50, 20}, eng::Node::create());
  button->setName("disabledButton");
  scene().addChild(button);
  button->setEnabled(false);
  frames(1);
  const Value nodes = drive::describeVisibleNodes(scene(), drive::touchableNodeIds());
  for (const Case& c : cases) EXPECT_EQ(entryNamed(nodes, c.name)["touchable"].asBool(), c.expected) << c.name;
  EXPECT_FALSE(entryNamed(nodes, "disabledButton")["touchable"].asBool());
  // The ids are collected anew here, because the earlier set was taken while the button was
  // disabled.
  button->setEnabled(true);
  EXPECT_TRUE(entryNamed(drive::describeVisibleNodes(scene(), drive::touchableNodeIds()), "disabledButton")["touchable"].asBool());
}

}  // namespace
}  // namespace mj
