// The table's hint bubble folded by its close button: the small cream bubble that is left says
// "提示" in a dark colour, readable on its light picture (checked by pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::PngImage;

TEST(HintFoldDrive, TheFoldedBubbleWritesItsWordDarkOnItsLightPicture) {
  DriverSession client({"--skip-launch", "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("GameToastNode", 90)) << client.stderrText();
  ASSERT_TRUE(client.wait(1.0));  // the bubble opens
  auto close = client.findByName("closeBtn");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  ASSERT_TRUE(client.untilName("tipNode", 5));
  ASSERT_TRUE(client.wait(0.5));
  const auto tree = client.tree();
  const auto tip = tree.byName("tipNode");
  ASSERT_TRUE(tip);
  std::optional<testing::DriveNode> word;
  for (const auto& n : tree.subtree(tip->id)) {
    if (n.text == "提示") word = n;
  }
  ASSERT_TRUE(word) << "the folded bubble's word";
  ASSERT_TRUE(client.screenshot(client.folder() / "folded.png"));
  auto image = PngImage::load(client.folder() / "folded.png");
  ASSERT_TRUE(image);
  // The bubble's light picture beside the word, and the word's darkest pixel.
  const SDL_Color fill = image->at(tip->x + 10, tip->centreY());
  EXPECT_GT(fill.r + fill.g + fill.b, 600) << "the folded bubble is the light picture";
  int darkest = 255 * 3;
  for (float x = word->x; x < word->x + word->width; x += 1)
    for (float y = word->y; y < word->y + word->height; y += 1) {
      const SDL_Color c = image->at(x, y);
      darkest = std::min(darkest, c.r + c.g + c.b);
    }
  EXPECT_LT(darkest, 300) << "\"提示\" is written dark on the light bubble";
}

}  // namespace
}  // namespace mj
