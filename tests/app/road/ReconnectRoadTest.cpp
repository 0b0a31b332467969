// The game service goes away during an online hand and comes back: the real client, driven as a
// player drives it, shows the network-error dialog, and its "重新连接" logs in again. A service
// that kept its data gives the hand back at the table; one that lost it (a restart without its
// data file) no longer knows the token, the account or the hand, and the player is taken home and
// told the hand is over. The network-error dialog of the variant picker is the home screen's,
// with its way to offline play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

namespace fs = std::filesystem;
using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;

fakes::LoopbackGameOptions serviceOptions(const std::string& dataFile, int httpPort, std::uint16_t gamePort) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  options.dataFile = dataFile;
  options.httpPort = httpPort;
  options.gamePort = gamePort;
  return options;
}

bool reconnectShowsText(DriverSession& client, const std::string& text) {
  const DriveTree tree = client.tree();
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find(text) != std::string::npos) return true;
  }
  return false;
}

// The button titled `title`, the newest on screen first.
std::optional<testing::DriveNode> button(const DriveTree& tree, const std::string& title) {
  for (auto it = tree.nodes().rbegin(); it != tree.nodes().rend(); ++it) {
    if (it->text != title) continue;
    for (auto up = std::optional<testing::DriveNode>(*it); up; up = tree.byId(up->parent)) {
      if (up->touchable) return up;
    }
  }
  return std::nullopt;
}

struct RestartCase {
  const char* name;
  bool keepsData;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class ReconnectRoadTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(ReconnectRoadTest, TheRetryAfterTheServiceCameBackLogsInAgainAndSettlesTheTable) {
  const RestartCase& c = GetParam();
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  const fs::path data =
      fs::temp_directory_path() / ("reconnect-" + std::to_string(::getpid()) + "-" + c.name + ".json");
  fs::remove(data);
  const std::string dataFile = c.keepsData ? data.string() : std::string();

  auto server = std::make_unique<fakes::LoopbackGame>(schemas->schema(), serviceOptions(dataFile, 0, 0));
  ASSERT_TRUE(server->ok());
  const int httpPort = server->httpPort();
  const std::uint16_t gamePort = server->gamePort();
  const std::int64_t firstTokens = 1;

  DriverSession client({"--skip-launch", "--server", server->address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 15))
      << touchables(client.tree());
  EXPECT_EQ(server->game().count("usr_auth_token"), static_cast<std::size_t>(firstTokens));
  client.wait(2.0);

  // The service goes away: the client's own attempts fail and the dialog asks the player.
  server.reset();
  ASSERT_TRUE(client.until([&] { return button(client.tree(), "重新连接").has_value(); }, 40))
      << touchables(client.tree());
  EXPECT_EQ(client.scene(), "GameOnlineScene");

  // It comes back on the same ports; the player retries.
  server = std::make_unique<fakes::LoopbackGame>(schemas->schema(), serviceOptions(dataFile, httpPort, gamePort));
  ASSERT_TRUE(server->ok());
  auto retry = button(client.tree(), "重新连接");
  ASSERT_TRUE(retry);
  ASSERT_TRUE(client.tap(*retry));
  // Logged in again on the socket of the new service.
  ASSERT_TRUE(client.until([&] { return server->game().count("user_self_info") > 0; }, 20)) << client.stderrText();
  if (c.keepsData) {
    // The hand is given back at the table, without any dialog in the way.
    client.wait(3.0);
    EXPECT_EQ(client.scene(), "GameOnlineScene");
    EXPECT_TRUE(client.findByType("BottomPlayerCardsNode")) << touchables(client.tree());
    EXPECT_FALSE(button(client.tree(), "重新连接")) << touchables(client.tree());
  } else {
    // The stored token was refused and a fresh login made; the hand is gone: home, with the word.
    EXPECT_GE(server->game().count("usr_auth_token"), 1u);
    ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 10)) << touchables(client.tree());
    EXPECT_TRUE(client.until([&] { return reconnectShowsText(client, "网络中断，本局牌局已结束"); }, 3))
        << touchables(client.tree());
    EXPECT_FALSE(button(client.tree(), "重新连接")) << touchables(client.tree());
  }
  fs::remove(data);
}

INSTANTIATE_TEST_SUITE_P(Restarts, ReconnectRoadTest,
                         ::testing::Values(RestartCase{"WithItsData", true}, RestartCase{"WithoutItsData", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReconnectPickerTest, TheVariantPickersNetworkErrorIsTheHomeDialogWithOfflinePlay) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  auto server = std::make_unique<fakes::LoopbackGame>(schemas->schema(), serviceOptions("", 0, 0));
  ASSERT_TRUE(server->ok());
  DriverSession client({"--skip-launch", "--server", server->address()});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return testing::byDriverName(client.tree(), "hall_203").has_value(); }, 10));
  client.tap(*testing::byDriverName(client.tree(), "hall_203"));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5));
  client.wait(1.5);  // the picker has come in and listens
  server.reset();
  ASSERT_TRUE(client.until([&] { return button(client.tree(), "重新连接").has_value(); }, 40))
      << touchables(client.tree());
  const DriveTree tree = client.tree();
  // The dialog is drawn whole: every picture of it is in the art.
  const auto dialog = tree.byType("NormalAlertLayer");
  ASSERT_TRUE(dialog) << touchables(tree);
  for (const auto& n : tree.subtree(dialog->id)) {
    auto parent = tree.byId(n.parent);
    EXPECT_FALSE(n.missing) << "a missing picture: " << n.type << " " << n.image.value_or("") << " in "
                            << (parent ? parent->type + " " + parent->name : std::string());
  }
  auto offline = button(tree, "挑战单机");
  ASSERT_TRUE(offline) << touchables(tree);
  ASSERT_TRUE(client.tap(*offline));
  EXPECT_TRUE(client.until([&] { return client.scene() == "RoomScene"; }, 5)) << touchables(client.tree());
}

// Screens off the road to a table: a dropped socket there is taken up again by the client itself,
// with nothing for the player to close.
struct ScreenCase {
  const char* button;
  const char* scene;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.scene << " by " << c.button; }

class ReconnectScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ReconnectScreenTest, ADroppedSocketReconnectsByItselfWithoutADialog) {
  const ScreenCase& c = GetParam();
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  auto server = std::make_unique<fakes::LoopbackGame>(schemas->schema(), serviceOptions("", 0, 0));
  ASSERT_TRUE(server->ok());
  DriverSession client({"--skip-launch", "--server", server->address()});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return server->game().count("usr_auth_token") == 1; }, 10));
  std::optional<testing::DriveNode> open;
  ASSERT_TRUE(client.until([&] { return (open = client.findByName(c.button)).has_value(); }, 10))
      << touchables(client.tree());
  ASSERT_TRUE(client.tap(*open));
  ASSERT_TRUE(client.untilScene(c.scene, 5)) << touchables(client.tree());
  client.wait(1.0);

  server->game().closeClient();
  ASSERT_TRUE(client.until([&] { return server->game().count("usr_auth_token") == 2; }, 10)) << client.stderrText();
  client.wait(2.0);
  EXPECT_EQ(client.scene(), c.scene);
  EXPECT_FALSE(button(client.tree(), "重新连接")) << touchables(client.tree());
  EXPECT_FALSE(reconnectShowsText(client, "网络异常")) << touchables(client.tree());
}

INSTANTIATE_TEST_SUITE_P(Screens, ReconnectScreenTest,
                         ::testing::Values(ScreenCase{"storeOnClicked", "StoreScene"},
                                           ScreenCase{"bagOnClicked", "BagScene"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace mj
