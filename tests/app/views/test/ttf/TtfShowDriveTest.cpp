// The font and style preview in the real client (`mahjong --headless --drive`), opened as a
// tester does: the "调试" button, "界面预览" and "字体样式". The preview's background and sample
// text are checked by pixels; a typed colour, the shadow switch, the alignment and the dialog
// act on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj::ttf_show_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::debugdrive;
using testing::PngImage;

// The first node named or typed `what` inside the last node named `within`.
std::optional<DriveNode> inside(const DriveTree& tree, std::string_view within, std::string_view what) {
  const auto outer = newestNamed(tree, within);
  if (!outer) return std::nullopt;
  for (const auto& node : tree.subtree(outer->id)) {
    if (node.id != outer->id && (node.name == what || node.type == what)) return node;
  }
  return std::nullopt;
}
// The text of the input inside the field `field`.
std::string fieldText(const DriveTree& tree, std::string_view field) {
  const auto box = inside(tree, field, "input");
  return box && box->text ? *box->text : std::string("<no field>");
}
int countText(const DriveTree& tree, std::string_view text) {
  int n = 0;
  for (const auto& node : tree.nodes()) n += node.text && *node.text == text ? 1 : 0;
  return n;
}

bool near(SDL_Color c, int r, int g, int b, int tolerance = 14) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(TtfShowDrive, ThePreviewOpensFromTheMenuAndFollowsItsControls) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"界面预览", "字体样式"}));
  DriveTree tree = client.tree();
  const auto output = newestNamed(tree, "Panel_Output");
  ASSERT_TRUE(output) << "the preview panel is open";
  // A point of the preview area off the centred sample text: near its bottom right corner.
  const float groundX = output->x + output->width - 20.0f, groundY = output->y + 10.0f;
  const auto preview = newestNamed(tree, "labPreview");
  ASSERT_TRUE(preview);

  // The sample text in its yellow on the light background. The build ships no font file, so the
  // text is drawn with the system font, which has no outline although the outline is switched
  // on (the outline is the TTF font's).
  ASSERT_TRUE(client.screenshot(client.folder() / "ttf.png"));
  auto shot = PngImage::load(client.folder() / "ttf.png");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(near(shot->at(groundX, groundY), 234, 228, 211)) << "the preview's background";
  int yellow = 0, outline = 0;
  for (float y = preview->y; y < preview->y + preview->height; y += 1.0f) {
    for (float x = preview->x; x < preview->x + preview->width; x += 1.0f) {
      const SDL_Color c = shot->at(x, y);
      yellow += near(c, 253, 238, 135, 30) ? 1 : 0;
      outline += near(c, 83, 19, 17, 30) ? 1 : 0;
    }
  }
  EXPECT_GT(yellow, 80) << "the text's own colour";
  EXPECT_EQ(outline, 0) << "no outline without the TTF font";

  // The underline switch draws a line in the text's yellow across the whole text, under it.
  int left = 1 << 20, right = -1;
  for (float x = preview->x; x < preview->x + preview->width; x += 1.0f) {
    for (float y = preview->y; y < preview->y + preview->height; y += 1.0f) {
      if (near(shot->at(x, y), 253, 238, 135, 30)) {
        left = std::min(left, static_cast<int>(x));
        right = std::max(right, static_cast<int>(x));
        break;
      }
    }
  }
  ASSERT_LT(left, right) << "the text's columns";
  // Rows of the preview where the yellow runs along most of the text.
  auto fullRows = [&](const PngImage& image) {
    std::vector<int> rows;
    for (float y = preview->y; y < preview->y + preview->height; y += 1.0f) {
      int n = 0;
      for (int x = left; x <= right; ++x) n += near(image.at(static_cast<float>(x), y), 253, 238, 135, 30) ? 1 : 0;
      if (n * 10 >= (right - left + 1) * 8) rows.push_back(static_cast<int>(y));
    }
    return rows;
  };
  EXPECT_TRUE(fullRows(*shot).empty()) << "no line before the switch";
  tree = client.tree();
  const auto underline = inside(tree, "boxUnderline", "RZSwitchButton");
  ASSERT_TRUE(underline);
  ASSERT_TRUE(client.tap(*underline));
  client.wait(kTapLands);
  ASSERT_TRUE(client.screenshot(client.folder() / "ttf_underline.png"));
  auto underlined = PngImage::load(client.folder() / "ttf_underline.png");
  ASSERT_TRUE(underlined);
  const std::vector<int> lines = fullRows(*underlined);
  ASSERT_FALSE(lines.empty()) << "the underline is drawn";
  // Design points, y up: under the text is the lower half of the preview.
  EXPECT_LT(lines.back(), preview->y + preview->height / 2) << "under the text";

  // A typed background colour shows at once.
  ASSERT_TRUE(typeInto(client, inside(tree, "txtBGColor", "input"), "#0000FF"));
  ASSERT_TRUE(client.screenshot(client.folder() / "ttf_blue.png"));
  auto blue = PngImage::load(client.folder() / "ttf_blue.png");
  ASSERT_TRUE(blue);
  EXPECT_TRUE(near(blue->at(groundX, groundY), 0, 0, 255)) << "the background follows the typed colour";

  // The shadow switch hides the shadow's options; the alignment steps on.
  tree = client.tree();
  ASSERT_TRUE(newestNamed(tree, "txtSDColor"));
  const auto shadow = inside(tree, "boxShadow", "RZSwitchButton");
  ASSERT_TRUE(shadow);
  ASSERT_TRUE(client.tap(*shadow));
  client.wait(kTapLands);
  EXPECT_FALSE(newestNamed(client.tree(), "txtSDColor")) << "the shadow's options are hidden";
  const auto alignButton = newestNamed(client.tree(), "imgAlign");
  ASSERT_TRUE(alignButton);
  ASSERT_TRUE(client.tap(*alignButton));
  client.wait(kTapLands);
  const auto align = newestNamed(client.tree(), "txtAlign");
  ASSERT_TRUE(align);
  EXPECT_EQ(align->text.value_or(""), "居中");

  // The standard dialog with the sample text.
  const auto alertButton = newestNamed(client.tree(), "btnAlert");
  ASSERT_TRUE(alertButton);
  ASSERT_TRUE(client.tap(*alertButton));
  client.wait(kTapLands);
  EXPECT_TRUE(client.until([&] { return countText(client.tree(), "通用弹窗") >= 2; }, 3))
      << "the dialog's title beside the button's";
  ASSERT_EQ(client.quit(), 0);
}

// A backslash in the sample text breaks the line; a colour typed in small letters is kept in
// capitals and drawn; the sample text starts again at the next opening while the style stays.
TEST(TtfShowDrive, ABackslashBreaksTheLineColoursAreCapitalisedAndTheSampleTextRestarts) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"界面预览", "字体样式"}));
  const auto oneLine = newestNamed(client.tree(), "labPreview");
  ASSERT_TRUE(oneLine);
  ASSERT_TRUE(typeInto(client, inside(client.tree(), "txtInput", "input"), "第一行\\第二行"));
  const auto twoLines = newestNamed(client.tree(), "labPreview");
  ASSERT_TRUE(twoLines);
  EXPECT_GT(twoLines->height, oneLine->height * 1.6f) << "two lines stand one over the other";
  EXPECT_EQ(twoLines->text.value_or("").find('\\'), std::string::npos) << "the backslash is not drawn";

  ASSERT_TRUE(typeInto(client, inside(client.tree(), "txtFTColor", "input"), "#00ff7f"));
  EXPECT_EQ(fieldText(client.tree(), "txtFTColor"), "#00FF7F");
  ASSERT_TRUE(client.screenshot(client.folder() / "ttf_green.png"));
  auto shot = PngImage::load(client.folder() / "ttf_green.png");
  ASSERT_TRUE(shot);
  int green = 0;
  for (float y = twoLines->y; y < twoLines->y + twoLines->height; y += 1.0f) {
    for (float x = twoLines->x; x < twoLines->x + twoLines->width; x += 1.0f)
      green += near(shot->at(x, y), 0, 255, 127, 30) ? 1 : 0;
  }
  EXPECT_GT(green, 80) << "the typed colour draws the text";

  closeAll(client);
  ASSERT_FALSE(newestNamed(client.tree(), "testClose")) << "every panel and menu closed";
  ASSERT_TRUE(openFromMenu(client, {"界面预览", "字体样式"}));
  const DriveTree again = client.tree();
  EXPECT_EQ(fieldText(again, "txtInput"), "胡牌后可继续打牌胡牌，可换张胡牌");
  EXPECT_EQ(fieldText(again, "txtFTColor"), "#00FF7F") << "the style lives for the run";
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj::ttf_show_drive_test
