// The test side's reading of the client's `tree` and `find` answers: every field of a node, texts
// with escapes, members it does not know passed over, and an answer that is no tree giving no
// nodes; then the tree's lookups by id, up the ancestors and down a subtree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

// Six nodes in drawing order with ids 1, 7, 3, 4, 5, 6, deliberately not ascending, so lookups
// that need sorted ids have to sort them. Node 7's "extra" holds an id and a text that must not
// leak into any node, and node 5's rect mixes null, an exponent, a fraction and an integer.
constexpr std::string_view kAnswer =
    R"({"nodes":[)"
    R"({"id":1,"type":"Scene","name":"GameSingleScene","rect":[0,0,1138,640],"touchable":false},)"
    R"({"id":7,"parent":1,"type":"GuiYangZhuoJiBottomHandCardsNode","name":"","rect":[10.5,-2.25,300,80],)"
    R"("touchable":false,"extra":{"nested":[1,{"id":99}],"text":"not mine"}},)"
    R"({"id":3,"parent":7,"type":"GuiYangZhuoJiCardNode","name":"tile","rect":[12,0,40,60],"touchable":true},)"
    R"({"id":4,"parent":3,"type":"Sprite","name":"face","image":"majiang_1_05.png","missing":true,)"
    R"("rect":[12,0,40,60],"touchable":false},)"
    R"({"id":5,"parent":1,"type":"Label","name":"say \"hi\"","text":"\u7f3a\u95e8 \"q\" \\ \n \ud83d\ude00",)"
    R"("rect":[null,1e2,0.125,3],"touchable":false},)"
    R"({"id":6,"parent":1,"type":"Label","name":"empty","text":"","rect":[0,0,0,0],"touchable":false}]})";

TEST(DriveTreeTest, AnAnswersNodesAreReadWithEveryField) {
  const DriveTree tree(DriveTree::nodesOfAnswer(kAnswer));
  // The object with id 99 inside "extra" would make a seventh node if depth were ignored.
  ASSERT_EQ(tree.nodes().size(), 6u);
  const DriveNode& root = tree.nodes()[0];
  EXPECT_EQ(root.id, 1);
  EXPECT_EQ(root.parent, 0) << "the scene has no parent";
  EXPECT_EQ(root.width, 1138);
  EXPECT_FALSE(root.text);
  EXPECT_FALSE(root.image);

  const DriveNode& hand = tree.nodes()[1];
  EXPECT_EQ(hand.parent, 1);
  // Values such as 10.5, -2.25 and 0.125 are exact in a float, so they can be compared without a
  // tolerance.
  EXPECT_EQ(hand.x, 10.5f);
  EXPECT_EQ(hand.y, -2.25f);
  EXPECT_EQ(hand.name, "");
  EXPECT_FALSE(hand.text) << "a member the reader does not know is passed over, with what is inside it";
  EXPECT_EQ(tree.nodes()[2].id, 3) << "an id inside an unknown member is no node's";
  EXPECT_TRUE(tree.nodes()[2].touchable);

  const DriveNode& face = tree.nodes()[3];
  EXPECT_EQ(face.image, "majiang_1_05.png");
  EXPECT_TRUE(face.missing);

  const DriveNode& label = tree.nodes()[4];
  EXPECT_EQ(label.name, "say \"hi\"");
  // The escaped surrogate pair must come out as one character of four UTF-8 bytes.
  EXPECT_EQ(label.text, "缺门 \"q\" \\ \n \xF0\x9F\x98\x80");
  EXPECT_EQ(label.x, 0.0f) << "a position that is no number reads as 0";
  // 1e2 reaches the reader as a floating-point number, while the 3 in the same rect arrives as an
  // integer; both must land in the rect.
  EXPECT_EQ(label.y, 100.0f);
  EXPECT_EQ(label.width, 0.125f);
  EXPECT_EQ(tree.nodes()[5].text, std::optional<std::string>("")) << "an empty text is still a text";
}

TEST(DriveTreeTest, AnAnswerThatIsNoTreeGivesNoNodes) {
  // Two kinds of answer are mixed here: valid JSON without "nodes", and text that breaks off or
  // turns invalid after a node has been started. The second kind checks that nodes already read
  // are thrown away, even when the whole tree was complete before the stray text.
  const char* answers[] = {
      R"({"error":"find needs a \"type\""})",
      R"({"nodes":[{"id":1,"type":"Scene")",  // cut short
      "",
      "not json",
      R"({"ok":true,"waited":0.5})",
      R"({"nodes":[{"id":1,"type":"Scene"}]} and more)",  // text after the answer
      R"({"nodes":[{"id":1,"name":"\ud800"}]})",          // half a surrogate pair
      "{\"nodes\":[{\"id\":1,\"name\":\"a\nb\"}]}",       // a raw line break in a text
      R"({"nodes":[{"id":1,"rect":[1,2,three,4]}]})",
      R"({"nodes":[{"id":1,"touchable":yes}]})",
  };
  for (const char* answer : answers) EXPECT_TRUE(DriveTree::nodesOfAnswer(answer).empty()) << answer;
}

TEST(DriveTreeTest, LookupsByIdUpAndDownTheTree) {
  const DriveTree tree(DriveTree::nodesOfAnswer(kAnswer));
  ASSERT_TRUE(tree.nodeWithId(4));
  EXPECT_EQ(tree.nodeWithId(4)->name, "face");
  EXPECT_FALSE(tree.nodeWithId(99));
  // 0 stands for "no parent", so it must not find a node.
  EXPECT_FALSE(tree.byId(0));
  const DriveNode& face = tree.nodes()[3];
  // The walk from the face (4) meets its parent 3 first, so the tile is found before the hand (7)
  // further up.
  auto tile = tree.ancestorOfKind(face, "CardNode");
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->id, 3);
  auto hand = tree.ancestorOfKind(face, "BottomHandCardsNode");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->id, 7);
  EXPECT_EQ(tree.ancestorOfType(face, "Scene")->id, 1);
  // Node 4 is the only Sprite, so a match could come only from testing the starting node.
  EXPECT_FALSE(tree.ancestorOfType(face, "Sprite")) << "the node itself is no ancestor";
  EXPECT_FALSE(tree.ancestorOfType(tree.nodes()[0], "Scene"));

  std::vector<std::int64_t> below;
  for (const auto& n : tree.subtree(7)) below.push_back(n.id);
  // The result keeps the drawing order, 7 before 3, rather than the order of the ids. Node 4
  // belongs although its parent is 3, not 7.
  EXPECT_EQ(below, (std::vector<std::int64_t>{7, 3, 4}));
  below.clear();
  for (const auto& n : tree.subtree(1)) below.push_back(n.id);
  EXPECT_EQ(below, (std::vector<std::int64_t>{1, 7, 3, 4, 5, 6}));
  // An id the tree does not hold gives an empty list, not an error.
  EXPECT_TRUE(tree.subtree(42).empty());
}

}  // namespace
}  // namespace mj::testing
