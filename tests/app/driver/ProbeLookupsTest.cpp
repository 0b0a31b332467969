// The probe's lookups a test finds its buttons and overlaps with, over a tree of known nodes: the
// button around a text or picture (the newest one drawn), the touchable node of a name, and the
// pairs of two sets that share an area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Probe.h"

namespace mj::probe_lookups_test {
namespace {

using testing::DriveNode;
using testing::DriveTree;

DriveNode node(std::int64_t id, std::int64_t parent, std::string name, bool touchable, float x = 0, float y = 0,
               float w = 10, float h = 10) {
  DriveNode n;
  n.id = id;
  n.parent = parent;
  n.type = "Node";
  n.name = std::move(name);
  n.touchable = touchable;
  n.x = x;
  n.y = y;
  n.width = w;
  n.height = h;
  return n;
}

DriveNode labelled(DriveNode n, std::string text) {
  n.text = std::move(text);
  return n;
}

DriveNode drawing(DriveNode n, std::string image) {
  n.image = std::move(image);
  return n;
}

// A heading "确定" on a frame that takes no touch, then two buttons whose titles say "确定" (the
// second drawn later, on top) and one button drawing a cross.
DriveTree dialog() {
  return DriveTree({
      node(1, 0, "frame", false),
      labelled(node(2, 1, "heading", false), "确定"),
      node(3, 1, "oldButton", true),
      labelled(node(4, 3, "oldTitle", false), "确定"),
      node(5, 1, "newButton", true),
      labelled(node(6, 5, "newTitle", false), "确定"),
      node(7, 1, "closeButton", true),
      drawing(node(8, 7, "cross", false), "close.png"),
      node(9, 1, "shared", false),
      node(10, 1, "shared", true),
  });
}

struct Lookup {
  const char* name = "";
  std::optional<DriveNode> (*find)(const DriveTree&) = nullptr;
  std::optional<std::int64_t> found;  // the id, or nothing
};
void PrintTo(const Lookup& l, std::ostream* os) { *os << l.name; }

class ProbeLookupsTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(ProbeLookupsTest, FindsTheNodeAPlayerMeans) {
  const Lookup l = GetParam();
  const auto found = l.find(dialog());
  ASSERT_EQ(found.has_value(), l.found.has_value()) << (found ? found->describe() : "nothing");
  if (found) { EXPECT_EQ(found->id, *l.found) << found->describe(); }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, ProbeLookupsTest,
    ::testing::Values(
        Lookup{"TextOnTheNewestButton", [](const DriveTree& t) { return testing::touchableWithText(t, "确定"); }, 5},
        Lookup{"TextNowhere", [](const DriveTree& t) { return testing::touchableWithText(t, "取消"); }, std::nullopt},
        Lookup{"PictureOnItsButton", [](const DriveTree& t) { return testing::touchableWithImage(t, "close.png"); }, 7},
        Lookup{"PictureNowhere", [](const DriveTree& t) { return testing::touchableWithImage(t, "open.png"); },
               std::nullopt},
        Lookup{"NameOfTheTouchableOne", [](const DriveTree& t) { return testing::touchableNamed(t, "shared"); }, 10},
        Lookup{"NameThatTakesNoTouch", [](const DriveTree& t) { return testing::touchableNamed(t, "heading"); },
               std::nullopt}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

TEST(ProbeOverlapsTest, NamesEveryOverlappingPairAndNoneThatOnlyTouch) {
  const std::vector<DriveNode> buttons = {node(1, 0, "left", true, 0, 0, 10, 10),
                                          node(2, 0, "right", true, 100, 0, 10, 10)};
  const std::vector<DriveNode> marks = {node(3, 0, "overLeft", false, 5, 5, 10, 10),
                                        node(4, 0, "touchingRight", false, 110, 0, 10, 10),
                                        node(5, 0, "overBoth", false, 8, 2, 100, 4)};
  const std::string found = testing::overlapsBetween(buttons, marks);
  EXPECT_NE(found.find("'left'"), std::string::npos) << found;
  EXPECT_NE(found.find("'overLeft'"), std::string::npos) << found;
  EXPECT_EQ(found.find("'touchingRight'"), std::string::npos) << "edges that touch share no area: " << found;
  EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), 3)
      << "left/overLeft, left/overBoth, right/overBoth: " << found;
  EXPECT_TRUE(testing::overlapsBetween(buttons, {node(6, 0, "apart", false, 50, 50, 5, 5)}).empty());
  // A slack forgives a strip as narrow as it.
  EXPECT_EQ(testing::overlapsBetween({buttons[0]}, {marks[0]}, 5.0f), "") << "a 5-point strip within a slack of 5";
}

}  // namespace
}  // namespace mj::probe_lookups_test
