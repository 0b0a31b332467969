// The large dialogs' title words stand inside their frame's header band, below its top edge,
// as a player opens them: the settings from the home screen's top bar, the rules from the
// table's more strip. The rows just under the frame's top edge show the frame's rim and band, never the
// title's letters, and the letters stand on a plate, as the other large dialogs' titles do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/views/home/HomeDriveSupport.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

// The title pictures' letters are cream (#FFF3C4).
bool isTitleInk(SDL_Color c) { return c.r > 235 && c.g > 225 && c.b > 170 && c.b < 225; }

struct TitledDialog {
  const char* name;
  const char* table;              // the offline hall whose table it is opened at; null: the home screen
  std::vector<std::string> taps;  // pictures ("#...") or node names ("@...") tapped in turn
  const char* dialog;
  const char* title;
};

void PrintTo(const TitledDialog& d, std::ostream* os) { *os << d.dialog << " (" << d.title << ")"; }

bool tapStep(DriverSession& client, const std::string& step) {
  std::optional<DriveNode> target;
  if (step[0] == '#') {
    target = testing::untilImage(client, step.substr(1), 5);
  } else {
    target = client.untilNamed(step.substr(1), 10);
  }
  if (!target) return false;
  if (!client.tap(*target)) return false;
  return client.wait(1.5);
}

class DialogTitleDrive : public ::testing::TestWithParam<TitledDialog> {};

TEST_P(DialogTitleDrive, TheTitleStaysBelowTheFrameTopEdge) {
  const TitledDialog& c = GetParam();
  DriverSession client(c.table ? std::vector<std::string>{"--skip-launch", "--enter-table", c.table}
                               : std::vector<std::string>{"--skip-launch"});
  if (c.table) {
    ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
    client.wait(1.0);
  } else {
    ASSERT_TRUE(hometest::untilHomeReady(client)) << client.stderrText();
  }
  for (const std::string& step : c.taps) ASSERT_TRUE(tapStep(client, step)) << step << "\n" << client.stderrText();
  ASSERT_TRUE(client.untilType(c.dialog, 5));
  client.wait(1.0);
  const DriveTree tree = client.tree();
  const auto frame = testing::byImage(tree, "alert_bg_gradual_big.png");
  const auto title = testing::byImage(tree, c.title);
  ASSERT_TRUE(frame && title);
  ASSERT_TRUE(client.screenshot(client.folder() / "dialog.png"));
  auto image = PngImage::load(client.folder() / "dialog.png");
  ASSERT_TRUE(image);
  // The title is centred on the frame and in its upper band.
  EXPECT_NEAR(title->centreX(), frame->centreX(), 2.0f);
  const float top = frame->y + frame->height;
  EXPECT_GT(title->centreY(), top - 40.0f);
  // The title's letters do not reach the rim: the first rows under the top edge show none.
  int ink = 0;
  std::string where;
  for (float dy = 1.0f; dy <= 5.0f; dy += 1.0f) {
    for (float x = title->x; x <= title->x + title->width; x += 1.0f) {
      if (isTitleInk(image->at(x, top - dy))) {
        if (ink++ < 3) where += std::to_string(int(x)) + "," + std::to_string(int(top - dy)) + " ";
      }
    }
  }
  EXPECT_EQ(ink, 0) << "title letters on the frame's rim at " << where;
  // ... while the title itself is drawn (its letters are found further down in the band).
  int letters = 0;
  for (float y = top - 8.0f; y >= top - 40.0f; y -= 1.0f) {
    for (float x = title->x; x <= title->x + title->width; x += 2.0f) letters += isTitleInk(image->at(x, y)) ? 1 : 0;
  }
  EXPECT_GT(letters, 40) << "no title letters in the header band";
  // ... on a plate of its own, as the other large dialogs' titles stand: left and right of the
  // letters the title's box shows the plate, not the band around it.
  const float midY = title->centreY();
  for (const float side : {title->x + 8.0f, title->x + title->width - 8.0f}) {
    const SDL_Color plate = image->at(side, midY);
    const SDL_Color band = image->at(side < title->centreX() ? title->x - 8.0f : title->x + title->width + 8.0f, midY);
    const int apart = std::abs(plate.r - band.r) + std::abs(plate.g - band.g) + std::abs(plate.b - band.b);
    EXPECT_GT(apart, 60) << "no plate under the title at x " << side;
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTitleDrive,
    ::testing::Values(
        TitledDialog{"Settings", nullptr, {"#public_topbar_setting.png"}, "SettingAlertLayer", "setting_title.png"},
        // The table's more strip holds the rules button.
        TitledDialog{"Rules", "105", {"@jiahaoBtn", "@questionBtn"}, "RulesAlertLayer", "help_title.png"}),
    [](const ::testing::TestParamInfo<TitledDialog>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
