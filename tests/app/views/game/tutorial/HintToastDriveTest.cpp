// The in-game hint toasts in the running client: at an offline blood-flowing table the hint
// model picks the void-suit hint after the deal and the table shows it at the lower left, its
// bubble and close button drawn from the table UI's sheet (checked by pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::PngImage;

TEST(HintToastDrive, TheHintModelsVoidSuitHintShowsOnTheTable) {
  DriverSession client({"--skip-launch", "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("GameToastNode", 90)) << client.stderrText();
  ASSERT_TRUE(client.wait(1.0));  // the bubble opens
  auto tree = client.tree();
  auto panel = tree.byName("toastPanel");
  ASSERT_TRUE(panel);
  bool voidSuitHint = false;
  for (const auto& label : tree.allOfType("UiRichLabel")) {
    if (label.text && label.text->find("缺门牌") != std::string::npos &&
        panel->contains(label.centreX(), label.centreY())) {
      voidSuitHint = true;
    }
  }
  EXPECT_TRUE(voidSuitHint) << "the void-suit hint's text in the bubble";
  EXPECT_FALSE(panel->missing) << "the bubble's picture is loaded";
  auto close = tree.byName("closeBtn");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.screenshot(client.folder() / "hint.png"));
  auto image = PngImage::load(client.folder() / "hint.png");
  ASSERT_TRUE(image);
  // The bubble's light fill just inside its left edge, below the text.
  const SDL_Color fill = image->at(panel->x + 10, panel->y + 8);
  EXPECT_GT(fill.r, 220);
  EXPECT_GT(fill.g, 220);
  EXPECT_GT(fill.b, 180);

  // The text reads dark on the light bubble, and the close button lies beside it, not over it.
  std::optional<testing::DriveNode> text;
  for (const auto& label : tree.allOfType("UiRichLabel"))
    if (label.text && label.text->find("缺门牌") != std::string::npos) text = label;
  ASSERT_TRUE(text);
  EXPECT_LE(text->x + text->width, close->x + 1) << "the close button covers the hint's text";
  EXPECT_GE(text->x, panel->x + 10);
  // The first characters of the first line (in the plain colour; the red words come later):
  // their darkest pixel.
  int darkest = 255 * 3;
  const float top = text->y + text->height;
  for (float x = text->x; x < text->x + 120; x += 1)
    for (float y = top - 24; y < top - 2; y += 1) {
      const SDL_Color c = image->at(x, y);
      darkest = std::min(darkest, c.r + c.g + c.b);
    }
  EXPECT_LT(darkest, 300) << "the text is drawn in a dark colour on the light bubble";
}

}  // namespace
}  // namespace mj
