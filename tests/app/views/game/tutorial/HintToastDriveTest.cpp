// The in-game hint toasts in the running client: at an offline blood-flowing table the hint
// model picks the void-suit hint after the deal and the table shows it at the lower left, its
// bubble and close button drawn from the table UI's sheet (checked by pixels).
#include <gtest/gtest.h>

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
    if (label.text && label.text->find("缺门牌") != std::string::npos && panel->contains(label.centreX(), label.centreY())) {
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
}

}  // namespace
}  // namespace mj
