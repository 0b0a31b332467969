// What the driver reports of the screen: only what is shown, where it is on the screen after
// every transform above it, the text and picture each node draws, and whether a touch would
// reach it.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/uikit/NodeTree.h"
#include "app/uikit/RZButton.h"
#include "engine/EngineFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Each test builds nodes under the engine fixture's scene, asks the drive functions for the tree
// and looks entries up by the name it gave them. Names are the tests' own keys, so a name used
// twice needs a loop over the list instead of entryNamed.
class NodeTreeTest : public engtest::EngineTest {
 protected:
  // The entry of the node with that name, or absent.
  static const Value& entryNamed(const Value& nodes, std::string_view name) {
    // The first match wins. The reference points into nodes, so the list has to outlive whatever
    // the caller keeps of the result; a temporary list will do only within one full expression.
    for (const Value& n : nodes.items())
      if (n["name"].str() == name) return n;
    return Value::absent();
  }
  // Makes a node one that a touch would reach: the listener is tied to the node's place in the
  // scene graph, so what lies above the node can affect it.
  void listen(eng::Node& node) {
    auto l = eng::EventListenerTouchOneByOne::create();
    // Returning true claims the touch. The tests here send none; being registered is what counts.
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
  // The label itself stays visible, so its absence from the list can come only from the hidden
  // parent.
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
  // An id joins the set after its own entry has been checked, so a child listed before its parent
  // fails, and so would a node that names itself as parent.
  for (const Value& n : nodes.items()) {
    if (n.has("parent")) { EXPECT_TRUE(seen.count(n["parent"].asInt())) << n.toJson(); }
    seen.insert(n["id"].asInt());
  }
  // Looking a node up by id obeys the same rule as the listing: under a hidden parent it gives
  // null although the node exists.
  EXPECT_FALSE(drive::findShownNode(scene(), underHidden->getId()));
  EXPECT_EQ(drive::findShownNode(scene(), child->getId()), child.get());
}

// Checks position, scale, anchor and rotation together. The box has its transform split between
// itself and its parent, while the turned node carries its own.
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
  // No picture exists under this name. The sprite must still be listed, with the name that was
  // asked for and a mark that it is missing, so a wrong picture name can be read from the report.
  auto missing = eng::Sprite::create("#no_such_frame.png");
  missing->setName("missing");
  scene().addChild(label);
  scene().addChild(missing);
  const Value nodes = drive::describeVisibleNodes(scene(), {});
  // The run of three spaces inside the text must come back as it is, without being trimmed or
  // folded.
  EXPECT_EQ(entryNamed(nodes, "label")["text"].str(), "开   始");
  EXPECT_EQ(entryNamed(nodes, "label")["type"].str(), "Label");
  EXPECT_FALSE(entryNamed(nodes, "label").has("image"));
  EXPECT_EQ(entryNamed(nodes, "missing")["image"].str(), "#no_such_frame.png");
  EXPECT_TRUE(entryNamed(nodes, "missing")["missing"].asBool());
  EXPECT_TRUE(drive::hasShownNode(scene(), "", "", "开   始"));
  // Type and name have to match on the same node. The scene holds a sprite and a node named label,
  // but no sprite named label.
  EXPECT_FALSE(drive::hasShownNode(scene(), "Sprite", "label", ""));
  EXPECT_TRUE(drive::hasShownNode(scene(), "Sprite", "missing", ""));
}

// A node counts as touchable when it has a listener and nothing above it turns touches off. The
// button adds a case where the node's own enabled state decides.
TEST_F(NodeTreeTest, TouchableOnlyWhereATouchWouldBeHeard) {
  struct Case {
    const char* name;
    bool listener;
    // Set on the holder, not on the node that listens, so the third row differs from the second
    // only in its parent.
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
  // The touchable ids are gathered first and handed to the listing, so the answer is as old as
  // that set.
  const Value nodes = drive::describeVisibleNodes(scene(), drive::touchableNodeIds());
  for (const Case& c : cases) EXPECT_EQ(entryNamed(nodes, c.name)["touchable"].asBool(), c.expected) << c.name;
  EXPECT_FALSE(entryNamed(nodes, "disabledButton")["touchable"].asBool());
  // Enabling needs no further frame to show. The ids are gathered anew, since the earlier set was
  // taken while the button was disabled.
  button->setEnabled(true);
  EXPECT_TRUE(entryNamed(drive::describeVisibleNodes(scene(), drive::touchableNodeIds()), "disabledButton")["touchable"]
                  .asBool());
}

// The tree is written as text straight from the nodes: texts that need escapes, other scripts, bytes
// that are no UTF-8 and fractional positions all come back as a JSON reader takes them.
TEST_F(NodeTreeTest, TheTreesTextReadsBackAsJsonWithEveryTextAndPosition) {
  // Quote, backslash, newline, tab and a control byte each need an escape in JSON. The control
  // byte stands last because a hex escape in C++ swallows any hex digits that follow it.
  const std::string tricky = "say \"开\" back\\slash\nnew line\ttab \x01";
  auto label = eng::Label::createWithTTF(tricky, "fonts/font_use.ttf", 20);
  label->setName("quoted \"name\"");
  label->setPosition(10.125f, 20.5f);
  auto broken = eng::Node::create();
  // The bytes ff and fe cannot occur anywhere in valid UTF-8.
  broken->setName(std::string("bad \xff\xfe bytes"));
  broken->setContentSize({1.5f, 2.25f});
  scene().addChild(label);
  scene().addChild(broken);

  std::string text;
  drive::writeVisibleNodes(scene(), {}, text);
  std::string reason;
  const auto nodes = Value::parseJson(text, &reason);
  // Stops here on unreadable text, since everything below dereferences the parsed list.
  ASSERT_TRUE(nodes && nodes->isList()) << reason << "\n" << text;
  const Value& quoted = entryNamed(*nodes, "quoted \"name\"");
  ASSERT_TRUE(quoted.isMap()) << text;
  EXPECT_EQ(quoted["text"].str(), tricky);
  const eng::Rect r = drive::worldRect(*label);
  // Coordinates are written to hundredths, halves rounded away from zero: 10.125 becomes 1012.5,
  // then 1013, then 10.13. The expected value starts from worldRect, so it does not depend on how
  // wide the font draws the label.
  EXPECT_DOUBLE_EQ(quoted["rect"][0].asDouble(), std::round(r.origin.x * 100.0) / 100.0);
  EXPECT_DOUBLE_EQ(quoted["rect"][1].asDouble(), std::round(r.origin.y * 100.0) / 100.0);
  // Invalid UTF-8 is replaced, never written raw into the answer.
  bool brokenListed = false;
  for (const Value& n : nodes->items()) {
    // Matched by its start because the replaced bytes change the rest of the name. The flag proves
    // that the rectangle check really ran.
    if (n["name"].str().starts_with("bad ")) {
      brokenListed = true;
      EXPECT_EQ(n["rect"], Value::list({0, 0, 1.5, 2.25}));
    }
  }
  EXPECT_TRUE(brokenListed) << text;
}

// A find, an until and the layout's lookups pick nodes by one rule; each criterion is checked
// against a node that meets it and one that meets every other criterion but that one.
TEST_F(NodeTreeTest, AQueryTakesTheNodesThatMeetEveryCriterionGiven) {
  // Both sprites share a name and differ in picture, so a query by name takes two and one by
  // picture takes one.
  auto tile = eng::Sprite::create("#no_such_tile.png");
  tile->setName("tile");
  auto plain = eng::Sprite::create("#other.png");
  plain->setName("tile");
  auto hint = eng::Label::createWithTTF("缺门牌 查花猪", "fonts/font_use.ttf", 20);
  hint->setName("hint");
  // Shares its first word with the visible hint, and alone holds the word "hidden", so a query for
  // that word must come back empty.
  auto hidden = eng::Label::createWithTTF("缺门牌 hidden", "fonts/font_use.ttf", 20);
  hidden->setName("hiddenHint");
  hidden->setVisible(false);
  scene().addChild(tile);
  scene().addChild(plain);
  scene().addChild(hint);
  scene().addChild(hidden);

  using Q = drive::NodeQuery;
  // Builds a query from pairs of member pointer and value. Fields not named keep their defaults,
  // which lets a row state just the criteria it is about.
  auto query = [](std::initializer_list<std::pair<std::string Q::*, const char*>> criteria) {
    Q q;
    for (const auto& [field, value] : criteria) q.*field = value;
    return q;
  };
  struct Case {
    const char* what;
    drive::NodeQuery query;
    std::vector<std::string> names;  // the visible nodes taken, in drawing order
  };
  const Case cases[] = {
      {"name", query({{&Q::name, "tile"}}), {"tile", "tile"}},
      {"type", query({{&Q::type, "Label"}}), {"hint"}},
      {"kind: the class itself", query({{&Q::kind, "Label"}}), {"hint"}},
      {"text, whole", query({{&Q::text, "缺门牌 查花猪"}}), {"hint"}},
      {"text, a part is not the whole", query({{&Q::text, "缺门牌"}}), {}},
      {"holds a part", query({{&Q::holds, "查花猪"}}), {"hint"}},
      {"holds, hidden nodes left out", query({{&Q::holds, "hidden"}}), {}},
      {"image", query({{&Q::image, "#no_such_tile.png"}}), {"tile"}},
      {"image and name", query({{&Q::name, "hint"}, {&Q::image, "#no_such_tile.png"}}), {}},
      {"type and holds", query({{&Q::type, "Sprite"}, {&Q::holds, "缺门牌"}}), {}},
  };
  for (const Case& c : cases) {
    std::string text;
    drive::writeVisibleNodes(scene(), {}, text, c.query);
    const auto nodes = Value::parseJson(text);
    ASSERT_TRUE(nodes) << c.what << ": " << text;
    std::vector<std::string> names;
    for (const Value& n : nodes->items()) names.push_back(n["name"].str());
    EXPECT_EQ(names, c.names) << c.what;
    // The yes-or-no question and the written list get the same query and must agree: a node is
    // reported as shown exactly when the list is not empty.
    EXPECT_EQ(drive::hasShownNode(scene(), c.query), !c.names.empty()) << c.what;
  }
  std::string first;
  // The last argument caps the number of nodes written. Two nodes match here, so the cap is what
  // leaves one.
  drive::writeVisibleNodes(scene(), {}, first, query({{&Q::name, "tile"}}), 1);
  const auto one = Value::parseJson(first);
  ASSERT_TRUE(one && one->size() == 1) << first;
  EXPECT_EQ((*one)[0]["id"].asInt(), static_cast<std::int64_t>(tile->getId())) << "the first in drawing order";
}

// Needs no engine, as isKindOf works on two class names. The last two rows show that sharing an
// ending or a beginning with the kind is not enough: SomeOtherCardNode and CardNodeX are both
// refused.
TEST(NodeKindTest, AVariantsOwnClassIsOfTheKindItExtends) {
  struct Case {
    const char* type;
    const char* kind;
    bool expected;
  };
  const Case cases[] = {
      {"CardNode", "CardNode", true},
      {"GuiYangZhuoJiCardNode", "CardNode", true},
      {"OnlineBottomPlayerCardsNode", "BottomPlayerCardsNode", true},
      {"GuiYangZhuoJiBottomHandCardsNode", "BottomHandCardsNode", true},
      {"SomeOtherCardNode", "CardNode", false},
      {"CardNodeX", "CardNode", false},
  };
  for (const Case& c : cases) EXPECT_EQ(drive::isKindOf(c.type, c.kind), c.expected) << c.type << " / " << c.kind;
}

}  // namespace
}  // namespace mj
