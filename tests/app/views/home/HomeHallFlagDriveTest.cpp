// The "常玩" flag of the hall the player entered most, through the real client: the flag and the
// hall's player count share the right end of the hall's face, and the count must stay readable
// beside the flag, offline (the count 0) and logged in (the service's counts, three digits).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "HomeDriveSupport.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/PlayerStoreFile.h"
#include "support/ScreenshotFolder.h"

namespace mj::hometest {
namespace {

constexpr std::int64_t kMostEnteredHall = 202;  // 大众麻将, the third face

// A player who has entered the hall six times, the fewest that earn the flag.
DriverSession::Prepare enteredSixTimes(std::int64_t hall) {
  return [hall](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [hall] {
      setValue(kHallEnterInfoDict, Value::map({{std::to_string(hall), Value::map({{"hallId", hall}, {"count", 6}})}}));
    });
  };
}

struct HallFace {
  std::optional<DriveNode> face;
  std::optional<DriveNode> flag;
  std::optional<DriveNode> count;
  std::optional<DriveNode> icon;
  std::optional<DriveNode> plate;
};

HallFace faceOf(const DriveTree& tree, std::int64_t hall) {
  HallFace found;
  const auto button = tree.byName("hall_" + std::to_string(hall));
  if (!button) return found;
  for (const DriveNode& n : tree.subtree(button->id)) {
    if (n.type == "HomeMjHallNode") found.face = n;
    if (n.image == "btn_online_wf_icon_zcw.png") found.flag = n;
    if (n.image == "btn_online_wf_icon_renshu.png") found.icon = n;
    if (n.image == "alert_bg_block_30.png") found.plate = n;
    if (n.type == "Label" && n.text && !n.text->empty()) found.count = n;
  }
  return found;
}

bool digitsOnly(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The flag's fill (#FF5722) or its edge (#993414), and the count's white, as drawn.
bool isFlag(SDL_Color c) { return near(c, 0xFF, 0x57, 0x22, 40) || near(c, 0x99, 0x34, 0x14, 30); }
bool isCountWhite(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

struct FlagCase {
  const char* name;
  bool loggedIn;
};

void PrintTo(const FlagCase& k, std::ostream* os) { *os << k.name; }

class HallFlagDrive : public ::testing::TestWithParam<FlagCase> {};

TEST_P(HallFlagDrive, TheMostPlayedFlagLeavesTheHallsPlayerCountReadable) {
  const FlagCase& k = GetParam();
  std::unique_ptr<fakes::LoopbackGame> server;
  std::vector<std::string> args{"--skip-launch"};
  if (k.loggedIn) {
    auto schemas = MessageSchemas::loadShipped();
    ASSERT_TRUE(schemas->schema()) << schemas->error();
    fakes::LoopbackGameOptions options;
    options.onlineParams["guideOpen"] = "-1";
    options.onlineParams["tutorialOpen"] = "-1";
    server = std::make_unique<fakes::LoopbackGame>(schemas->schema(), options);
    ASSERT_TRUE(server->ok());
    args.insert(args.end(), {"--server", server->address()});
  }
  DriverSession client(args, enteredSixTimes(kMostEnteredHall));
  if (k.loggedIn) {
    ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
    testing::clearHomeDialogs(client);
    // The counts come from the service after the login.
    ASSERT_TRUE(client.until(
        [&] {
          const auto c = faceOf(client.tree(), kMostEnteredHall).count;
          return c && c->text != "0";
        },
        10))
        << "no player count from the service";
  } else {
    ASSERT_TRUE(untilHomeReady(client));
  }
  const DriveTree tree = client.tree();
  const HallFace hall = faceOf(tree, kMostEnteredHall);
  ASSERT_TRUE(hall.face && hall.flag && hall.count && hall.icon && hall.plate) << "the hall's face is incomplete";
  ASSERT_TRUE(digitsOnly(*hall.count->text)) << hall.count->describe();
  if (!k.loggedIn) { EXPECT_EQ(*hall.count->text, "0"); }

  // The flag keeps its place at the face's right end, above the middle.
  const DriveNode& face = *hall.face;
  EXPECT_NEAR(hall.flag->centreX(), face.x + face.width - 50.0f, 1.0f) << hall.flag->describe();
  EXPECT_NEAR(hall.flag->centreY(), face.centreY() + 13.0f, 1.0f) << hall.flag->describe();
  // The count and its people icon stand clear of it, on their plate, inside the face.
  EXPECT_FALSE(hall.count->sharesAreaWith(*hall.flag)) << hall.count->describe() << " under " << hall.flag->describe();
  EXPECT_FALSE(hall.icon->sharesAreaWith(*hall.flag)) << hall.icon->describe() << " under " << hall.flag->describe();
  EXPECT_GE(hall.count->y, hall.plate->y) << hall.count->describe() << " off " << hall.plate->describe();
  EXPECT_LE(hall.count->y + hall.count->height, hall.plate->y + hall.plate->height) << hall.count->describe();
  EXPECT_GE(hall.plate->y, face.y) << hall.plate->describe() << " below " << face.describe();

  // As drawn: the digits' white shows in the count's box, and none of the flag's fill does.
  const auto path = testing::screenshotFolder(client.folder()) / (std::string("hall_flag_") + k.name + ".png");
  ASSERT_TRUE(client.screenshot(path));
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot);
  int white = 0, flag = 0;
  for (float x = hall.count->x; x < hall.count->x + hall.count->width; x += 1.0f) {
    for (float y = hall.count->y; y < hall.count->y + hall.count->height; y += 1.0f) {
      const SDL_Color c = shot->at(x, y);
      white += isCountWhite(c) ? 1 : 0;
      flag += isFlag(c) ? 1 : 0;
    }
  }
  EXPECT_GT(white, 10) << "the count's digits are not drawn";
  EXPECT_EQ(flag, 0) << "the flag is drawn over the count " << hall.count->describe();
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Starts, HallFlagDrive,
                         ::testing::Values(FlagCase{"Offline", false}, FlagCase{"LoggedIn", true}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::hometest
