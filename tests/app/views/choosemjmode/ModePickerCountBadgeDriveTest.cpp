// The variant picker opened from the home screen's "more" button of a logged-in client: each
// hall's online count stands on a dark plate that grows leftwards with the count, and keeps clear
// of the hall's name, which the hall's picture draws in white letters. The service answers counts
// of three and four digits.

#include <gtest/gtest.h>

#include <string>

#include "app/network/MessageSchemas.h"
#include "app/road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj::mode_picker_badge_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

bool isLetterWhite(SDL_Color c) { return c.r > 235 && c.g > 235 && c.b > 235; }

TEST(ModePickerCountBadgeDrive, TheCountPlateKeepsClearOfTheHallsName) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  options.onlineParams["guideOpen"] = "-1";
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  auto more = client.findByName("moreModes");
  ASSERT_TRUE(more);
  ASSERT_TRUE(client.tap(*more));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  // The counts come from the service's answer to the picker's own request.
  client.wait(1.5);
  const DriveTree tree = client.tree();
  ASSERT_TRUE(client.screenshot(client.folder() / "picker.png"));
  auto image = PngImage::load(client.folder() / "picker.png");
  ASSERT_TRUE(image);
  const auto faces = tree.allOfType("HomeMjHallNode");
  ASSERT_EQ(faces.size(), 6u);
  int fourDigits = 0;
  for (const DriveNode& face : faces) {
    std::optional<DriveNode> plate;
    std::string count;
    for (const DriveNode& n : tree.subtree(face.id)) {
      if (n.image && *n.image == "alert_bg_block_30.png") plate = n;
      if (n.text && n.type == "Label") count = *n.text;
    }
    ASSERT_TRUE(plate) << face.describe();
    fourDigits += count.size() >= 4 ? 1 : 0;
    // The name's right edge: the last column left of the plate, at the plate's height, that
    // holds a stroke of white letters (a few white points; the hall's sparkles are single dots).
    float nameRight = -1;
    for (float x = face.x + 40; x < plate->x; x += 1) {
      int white = 0;
      for (float y = plate->y + 2; y < plate->y + plate->height - 2; y += 1)
        white += isLetterWhite(image->at(x, y)) ? 1 : 0;
      if (white >= 4) nameRight = x;
    }
    ASSERT_GT(nameRight, face.x + 40) << "the name's letters beside the plate of " << face.describe();
    // The letters' dark outline reaches a few points beyond their white: a plate nearer than 12
    // points to the white touches the outline.
    EXPECT_GE(plate->x - nameRight, 12) << "count " << count << ": the name ends at " << nameRight << ", the plate "
                                        << plate->describe();
  }
  EXPECT_GE(fourDigits, 1) << "a count of four digits, the widest plate";
  client.quit();
}

}  // namespace
}  // namespace mj::mode_picker_badge_test
