// The day's sign-in wheel of a logged-in player, as it opens on the home screen: every prize's
// name and count stays clear of the centre button (the top prize's name above it, the bottom
// prize's below it); only the button's own words lie on it. After a spin the won prize's name
// reads over its highlight and the celebration's button takes a player's tap where it is drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

fakes::LoopbackGameOptions pastTheTutorial() {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  return options;
}

// A new guest's home screen opens on the day's wheel; its centre button spins it, the pointer
// turns for some seconds, then the prize is shown as gained over the wheel.
void spinTheWheel(DriverSession& client) {
  ASSERT_TRUE(client.until(
      [&] { return client.findByText("钻石").has_value() && client.findByName("signZhuan").has_value(); }, 60))
      << client.stderrText();
  client.wait(1.5);
  ASSERT_TRUE(client.tap(*client.findByName("signZhuan")));
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 40));
}

TEST(SignWheelLabelsDriveTest, NoPrizeWordLiesUnderTheCentreButton) {
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), pastTheTutorial());
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  // The wheel opens by itself once the login is through and the prizes came.
  DriveTree tree;
  std::optional<DriveNode> topName;
  client.until(
      [&] {
        tree = client.tree();
        return tree.byType("SignAlertLayer") && tree.byName("signPrize_9") && tree.byText("钻石");
      },
      60, 0.1);
  ASSERT_TRUE(tree.byType("SignAlertLayer")) << client.stderrText();
  client.wait(1.5);  // the opening animation
  tree = client.tree();
  const auto button = tree.byName("signZhuan");
  ASSERT_TRUE(button);
  const auto dialog = tree.byType("SignAlertLayer");
  ASSERT_TRUE(dialog);
  int prizeWords = 0;
  std::string under;
  for (const DriveNode& n : tree.subtree(dialog->id)) {
    if (!n.text || n.text->empty() || n.type == "UiRichLabel") continue;
    // The hub's own words ("免费" is a picture, "签到" a label) stand on the button.
    if (*n.text == "签到") continue;
    const float dx = n.centreX() - button->centreX();
    const float dy = n.centreY() - 310.0f;
    if (dx * dx + dy * dy > 260.0f * 260.0f) continue;  // the panel right of the wheel
    ++prizeWords;
    if (n.sharesAreaWith(*button)) under += "\"" + *n.text + "\" ";
  }
  EXPECT_GE(prizeWords, 8) << "the prizes' names and counts are on the wheel";
  EXPECT_EQ(under, "") << "under the centre button";
  client.quit();
}

// Once the spin has landed on a big prize its win highlight is lit, and the frame of the
// highlight reaches across the prize's name: the name is drawn over it and still reads (white
// letters on the name's middle row, where the frame's edge runs).
TEST(SignWheelLabelsDriveTest, TheWonPrizesNameReadsOverItsHighlight) {
  // The spin stops on the bottom big prize whatever the day (the service's own draw changes
  // with the account and the day).
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.wheelSlot = 10;
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_NO_FATAL_FAILURE(spinTheWheel(client));
  client.wait(1.0);
  const auto ok = client.findByText("确  定");
  ASSERT_TRUE(ok);
  client.tap(*ok);
  client.wait(1.5);
  const DriveTree tree = client.tree();
  ASSERT_FALSE(tree.byType("GainAwardAlertLayer"));
  const auto lit = tree.byName("signLit_10");
  ASSERT_TRUE(lit) << "the bottom big prize is lit";
  std::optional<DriveNode> name;
  std::size_t nameAt = 0, litAt = 0;
  for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
    const DriveNode& n = tree.nodes()[i];
    if (n.id == lit->id) litAt = i;
    if (n.type == "Label" && n.text == "钻石" && n.sharesAreaWith(*lit) && n.centreY() > lit->centreY()) {
      name = n;
      nameAt = i;
    }
  }
  ASSERT_TRUE(name) << "the prize's name between the prize and the hub";
  EXPECT_GT(nameAt, litAt) << "the name is drawn after the highlight";
  ASSERT_TRUE(client.screenshot(client.folder() / "drawn.png"));
  auto image = testing::PngImage::load(client.folder() / "drawn.png");
  ASSERT_TRUE(image);
  // The highlight's frame (the sprite's own picture, 112 points square on the prize, with its
  // 6-point rim) runs through the name's lower letters: on those rows the letters show.
  const float rimTop = 310.0f - 176.0f + 56.0f;  // the wheel's centre, the big prize's radius, half the frame
  ASSERT_GT(rimTop, name->y);
  ASSERT_LT(rimTop, name->y + name->height);
  int white = 0;
  for (float y = rimTop - 6.0f; y < rimTop; y += 1.0f) {
    for (float x = name->x; x < name->x + name->width; x += 1.0f) {
      const SDL_Color c = image->at(x, y);
      if (c.r > 225 && c.g > 225 && c.b > 225) ++white;
    }
  }
  EXPECT_GE(white, 6) << "the name's letters show where the highlight's rim crosses them";
  client.quit();
}

// The cumulative rows beside the wheel: each prize's count stops before its claim button, and
// the level digit on a row's noble badge stands past the badge's word, inside the badge.
TEST(SignWheelLabelsDriveTest, TheCumulativeRowsKeepTheirCountsAndDigitsClear) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  DriveTree tree;
  client.until(
      [&] {
        tree = client.tree();
        return tree.byType("SignAlertLayer") && tree.byText("累计30次");
      },
      60, 0.1);
  ASSERT_TRUE(tree.byText("累计30次")) << client.stderrText();
  client.wait(1.5);  // the opening animation
  tree = client.tree();
  const auto cells = tree.allOfType("SignAwardCell");
  ASSERT_GE(cells.size(), 4u);
  int counts = 0;
  int digits = 0;
  bool longest = false;
  for (const DriveNode& cell : cells) {
    const auto nodes = tree.subtree(cell.id);
    std::optional<DriveNode> button, count, badge, digit;
    for (const DriveNode& n : nodes) {
      if (n.name == "signAwardGet") button = n;
      if (n.type == "Label" && n.text && !n.text->empty() &&
          n.text->find_first_not_of("0123456789") == std::string::npos)
        count = n;
      if (n.image && n.image->find("sign_icon_gzsb") != std::string::npos) badge = n;
      if (n.image && n.image->find("font_sign_gz_num_") != std::string::npos) digit = n;
    }
    ASSERT_TRUE(button) << cell.describe();
    if (count) {
      ++counts;
      if (count->text->size() >= 5) longest = true;
      EXPECT_LT(count->x + count->width, button->x) << count->describe() << " runs into " << button->describe();
      EXPECT_FALSE(count->sharesAreaWith(*button)) << count->describe();
    }
    if (badge && digit) {
      ++digits;
      // The badge's word is 36 points wide in its middle; the digit keeps to its right.
      EXPECT_GE(digit->x, badge->centreX() + 18) << digit->describe() << " on " << badge->describe();
      EXPECT_LE(digit->x + digit->width, badge->x + badge->width) << digit->describe() << " past " << badge->describe();
      EXPECT_GE(digit->y, badge->y) << digit->describe();
      EXPECT_LE(digit->y + digit->height, badge->y + badge->height) << digit->describe();
    }
  }
  EXPECT_GE(counts, 4);
  EXPECT_TRUE(longest) << "a five-digit count among the rows";
  EXPECT_GE(digits, 1) << "a row with a noble badge";
  client.quit();
}

// After the spin the "恭喜获得" celebration closes by a tap where its "确  定" button is drawn, at
// the button's middle as a player's finger gives it (a point, not a node), as soon as the button
// shows.
TEST(SignWheelLabelsDriveTest, TheCelebrationsConfirmButtonTakesATapAtItsDrawnMiddle) {
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), pastTheTutorial());
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_NO_FATAL_FAILURE(spinTheWheel(client));
  // The button shows once the reveal is over; the first look that has it drawn is the moment.
  std::optional<DriveNode> button;
  for (int step = 0; step < 30 && !button; ++step) {
    const DriveTree tree = client.tree();
    if (const auto label = tree.byText("确  定")) {
      for (auto at = tree.byId(label->parent); at; at = tree.byId(at->parent)) {
        if (at->type == "RZButton") {
          button = at;
          break;
        }
      }
    }
    if (!button) client.wait(0.05);
  }
  ASSERT_TRUE(button) << "the confirm button shows";
  ASSERT_TRUE(client.screenshot(client.folder() / "celebration.png"));
  auto image = testing::PngImage::load(client.folder() / "celebration.png");
  ASSERT_TRUE(image);
  // The button's face is drawn there (the yellow button), not only its words.
  const SDL_Color face = image->at(button->x + 12, button->centreY());
  EXPECT_GT(face.r, 200);
  EXPECT_GT(face.g, 160);
  EXPECT_LT(face.b, 120);
  ASSERT_TRUE(client.tapAt(button->centreX(), button->centreY()));
  client.wait(1.0);
  EXPECT_FALSE(client.findByType("GainAwardAlertLayer")) << "the celebration closed";
  EXPECT_TRUE(client.findByType("SignAlertLayer")) << "back on the wheel";
  client.quit();
}

}  // namespace
}  // namespace mj
