// How the debug panels look in the real client (`mahjong --headless --drive --debug-entry`),
// opened as a tester opens them: a panel opened over another one hides it entirely, the K value
// panel's controls stand apart, and the font preview's fields show their whole text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj::debug_panels_look_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

// The newest panel on the screen (the last debug panel in drawing order).
std::optional<DriveNode> topPanel(const DriveTree& tree) {
  std::optional<DriveNode> top;
  for (const auto& n : tree.nodes()) {
    if (n.name == "testBackdrop") top = tree.byId(n.parent);
  }
  return top;
}

// What the panel draws of its own (pictures, colour fields, texts, its cells and buttons), its
// screen-wide backdrops aside.
std::vector<DriveNode> ownNodes(const DriveTree& tree, const DriveNode& panel) {
  std::vector<DriveNode> out;
  for (const auto& n : tree.subtree(panel.id)) {
    const bool drawn = n.type == "Sprite" || n.type == "Scale9Sprite" || n.type == "LayerColor" || n.type == "Label" ||
                       n.type == "RZButton" || n.name == "testMenuCell";
    const bool backdrop = n.width >= 1138 && n.height >= 640;
    if (drawn && !backdrop && n.width > 0 && n.height > 0) out.push_back(n);
  }
  return out;
}

// Opens each submenu or panel from the one before, and checks that where the menu under it had
// its cells and the new one draws nothing, the screen is black: nothing of the menu shows.
struct Path {
  const char* name;
  std::vector<std::string> rows;
};

TEST(DebugPanelsLook, APanelOpenedOverAnotherHidesItEntirely) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const Path paths[] = {
      {"a submenu over the menu", {"AI与发牌 》"}},
      {"a panel over its submenu", {"AI与发牌 》", "K值"}},
      {"a submenu over a submenu", {"AI与发牌 》", "发牌模型 》"}},
  };
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    ASSERT_TRUE(client.tapTextOnceShown("调试", 3));
    client.wait(kTapLands);
    std::vector<DriveNode> below;
    for (const auto& row : path.rows) {
      const DriveTree tree = client.tree();
      const auto panel = topPanel(tree);
      ASSERT_TRUE(panel);
      below = ownNodes(tree, *panel);
      ASSERT_TRUE(client.tapTextOnceShown(row, 3)) << row;
      client.wait(kTapLands);
    }
    client.wait(0.5);
    const DriveTree tree = client.tree();
    const auto panel = topPanel(tree);
    ASSERT_TRUE(panel);
    auto own = ownNodes(tree, *panel);
    // A passing toast is drawn over every panel.
    if (const auto toasts = tree.byType("ToastRootLayer")) {
      for (const auto& n : tree.subtree(toasts->id)) {
        if (n.width < 1138 || n.height < 640) own.push_back(n);
      }
    }
    const auto shot = client.folder() / "panel.png";
    ASSERT_TRUE(client.screenshot(shot));
    auto image = PngImage::load(shot);
    ASSERT_TRUE(image);
    int sampled = 0;
    int showing = 0;
    for (const auto& cell : below) {
      if (cell.name != "testMenuCell" && cell.type != "RZButton") continue;
      for (float x = cell.x + 4; x < cell.x + cell.width - 4; x += 9) {
        for (float y = cell.y + 4; y < cell.y + cell.height - 4; y += 9) {
          DriveNode point;
          point.x = x - 2, point.y = y - 2, point.width = 4, point.height = 4;
          bool covered = false;
          for (const auto& n : own) covered = covered || n.sharesAreaWith(point, 1);
          if (covered) continue;
          ++sampled;
          const SDL_Color c = image->at(x, y);
          if (c.r + c.g + c.b > 24 && ++showing <= 3) {
            ADD_FAILURE() << "at (" << x << ", " << y << ") in " << cell.describe() << ": " << int(c.r) << ","
                          << int(c.g) << "," << int(c.b);
          }
        }
      }
    }
    EXPECT_GT(sampled, 50) << "no place where the menu below could show";
    EXPECT_EQ(showing, 0) << showing << " of " << sampled << " points show the menu below";
    // Back to the home screen: every panel closed.
    for (int i = 0; i < 4 && topPanel(client.tree()); ++i) {
      client.key("back");
      client.wait(0.4);
    }
    ASSERT_FALSE(topPanel(client.tree()));
  }
}

TEST(DebugPanelsLook, TheKValuePanelsControlsAndLegendStandApart) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"AI与发牌", "K值"}));
  const DriveTree tree = client.tree();
  const auto panel = topPanel(tree);
  ASSERT_TRUE(panel);
  std::vector<DriveNode> parts;
  for (const auto& n : tree.subtree(panel->id)) {
    const bool part = n.name == "testClose" || n.name == "aiLegend" || n.name == "hallPicker" || n.name == "kLabel" ||
                      n.name == "minusK" || n.name == "addK" || n.name.rfind("aiKPlayer", 0) == 0 ||
                      n.type == "TestSwitchNode";
    if (part) parts.push_back(n);
  }
  ASSERT_EQ(parts.size(), 13u);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_GE(parts[i].x, 0) << parts[i].describe();
    EXPECT_LE(parts[i].x + parts[i].width, 1138) << parts[i].describe();
    EXPECT_GE(parts[i].y, 0) << parts[i].describe();
    EXPECT_LE(parts[i].y + parts[i].height, 640) << parts[i].describe();
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].sharesAreaWith(parts[j], 1)) << parts[i].describe() << " overlaps " << parts[j].describe();
    }
  }
}

TEST(DebugPanelsLook, TheFontPreviewsFieldsShowTheirWholeText) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"界面预览", "字体样式"}));
  const DriveTree tree = client.tree();
  int fields = 0;
  int colours = 0;
  for (const auto& field : tree.allOfType("EditBox")) {
    for (const auto& text : tree.subtree(field.id)) {
      if (text.type != "Label" || !text.text || text.text->empty()) continue;
      ++fields;
      colours += text.text->front() == '#' ? 1 : 0;
      EXPECT_GE(text.x, field.x) << text.describe() << " is cut at the left of " << field.describe();
      EXPECT_LE(text.x + text.width, field.x + field.width)
          << text.describe() << " is cut at the right of " << field.describe();
    }
  }
  EXPECT_GE(fields, 10);
  // The text and background colours, and the shadow's and the outline's with their alpha.
  EXPECT_GE(colours, 4);
  // Every field and its colour button stand apart.
  std::vector<DriveNode> parts;
  for (const auto& n : tree.nodes()) {
    if (n.type == "TestInputNode" || (n.name.rfind("btn", 0) == 0 && n.name.find("Color") != std::string::npos) ||
        n.name == "Panel_BGColor") {
      parts.push_back(n);
    }
  }
  ASSERT_GE(parts.size(), 12u);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].sharesAreaWith(parts[j], 1)) << parts[i].describe() << " overlaps " << parts[j].describe();
    }
  }
}

}  // namespace
}  // namespace mj::debug_panels_look_test
