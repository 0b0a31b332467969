// The VIP dialog in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server as a level-3 noble with 400 points and a claimable level-3
// package, taps VIP on the home screen's bottom menu, looks at the dialog and taps its buttons.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;

constexpr std::int64_t kUid = 5301;

Value items() {
  return Value::list({Value::map({{"id", 101}, {"count", 30000}}), Value::map({{"id", 201}, {"count", 50}})});
}

class VipDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    login_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    game_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(game_->ok());
    const Value answer = Value::map({{"code", 200},
                                     {"uid", kUid},
                                     {"password", "pw-5301"},
                                     {"token", "tok-5301"},
                                     {"ip", "127.0.0.1"},
                                     {"port", static_cast<std::int64_t>(game_->port())},
                                     {"http", static_cast<std::int64_t>(login_->port())},
                                     {"registerTime", 1700000000 - 86400 * 3},
                                     {"isGuest", false}});
    for (const char* name : {"usr_register", "usr_login", "usr_login_udid"}) {
      login_->respond(name, [answer](const Value&) { return answer; });
    }
    game_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
    game_->respond("user_self_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"user", Value::map({{"uid", kUid}, {"nickname", "阿贵"}, {"lv", 5}, {"gold", 5000},
                                              {"vipLevel", 3}, {"vipPoint", 400}})},
                         {"gameId", 0},
                         {"roomId", 0}});
    });
    game_->respond("user_vip_level_package_get_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"packages", Value::list({Value::map({{"level", 3}, {"status", 1}, {"items", items()}}),
                                                   Value::map({{"level", 4}, {"status", 0}, {"items", items()}})})}});
    });
    game_->respond("user_vip_level_package_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"items", items()}});
    });
  }

  // The player store the client reads at its start: the login server on the loopback.
  DriverSession::Prepare loopbackStore() {
    const int loginPort = login_->port();
    return [loginPort](const std::filesystem::path& writable) {
      auto scheduler = std::make_shared<testing::ManualScheduler>();
      setUserDataSavePath(writable.string() + "/");
      setDelayScheduler(scheduler);
      auto store = std::make_shared<UserDefaultManager>();
      store->init();
      auto today = std::make_shared<TodayManager>();
      today->init();
      bindStores(store, today);
      setValue(kLoginHttpIp, "127.0.0.1");
      setValue(kLoginHttpPort, loginPort);
      setValue(kLogHttpIp, "127.0.0.1");
      setValue(kLogHttpPort, loginPort);
      setValue(kUploadHttpIp, "127.0.0.1");
      setValue(kUploadHttpPort, loginPort);
      setValue(kParamHttpUrl, "127.0.0.1:" + std::to_string(loginPort));
      setValue(kUserHeadUrl, "127.0.0.1:" + std::to_string(loginPort));
      scheduler->advance(5.0);
      bindStores(nullptr, nullptr);
      setDelayScheduler(nullptr);
      setUserDataSavePath("");
    };
  }

  // Home, logged in; the VIP button of the bottom menu; the dialog with the player's level.
  static void openVip(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(within(client, 10, [&] { return shows(client, "5000"); })) << client.stderrText();
    client.wait(3);  // the loading curtain lifts and lets touches through
    auto vip = client.findByName("vipOnClicked");
    ASSERT_TRUE(vip) << "no VIP button on the home screen";
    ASSERT_TRUE(client.tap(*vip));
    ASSERT_TRUE(within(client, 5, [&] { return shows(client, "当前等级：贵族3"); })) << texts(client);
    client.wait(1.0);  // the scale-in, the page turn and the package list's answer
  }
  template <class Done>
  static bool within(DriverSession& client, double seconds, Done done) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      client.wait(0.25);
    }
    return done();
  }
  static bool shows(DriverSession& client, const std::string& text) {
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text && n.text->find(text) != std::string::npos) return true;
    }
    return false;
  }
  static std::string texts(DriverSession& client) {
    std::string all;
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text && n.text->size() > 1) all += *n.text + " | ";
    }
    return all;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> login_;
  std::unique_ptr<fakes::FakeGameServer> game_;
};

TEST_F(VipDriveTest, TheHomeVipButtonOpensTheDialogDrawnWithThePlayersLevel) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  EXPECT_TRUE(shows(client, "400/1000")) << texts(client);
  EXPECT_TRUE(shows(client, "贵族3福利一览")) << texts(client);
  EXPECT_TRUE(shows(client, "600")) << texts(client);
  const auto tree = client.tree();
  const auto claim = tree.byName("rewardBtn");
  ASSERT_TRUE(claim) << "the level-3 package is claimable";
  EXPECT_EQ(tree.allNamed("packageItem").size(), 2u);
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  const auto shotPath = client.folder() / "vip.png";
  ASSERT_TRUE(client.screenshot(shotPath));
  if (const char* keep = std::getenv("MJ_SCREENSHOT_DIR"); keep && *keep) {
    std::filesystem::copy_file(shotPath, std::filesystem::path(keep) / "drive_vip.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  auto shot = testing::PngImage::load(shotPath);
  ASSERT_TRUE(shot);
  // The points bar: green fill at its left end, the dark track at its right end.
  const auto bar = tree.byType("GoalProgressBar");
  ASSERT_TRUE(bar);
  const SDL_Color fill = shot->mean(bar->x + 10, bar->y + 6, 20, 8);
  EXPECT_GT(fill.g, fill.r + 40) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  const SDL_Color track = shot->mean(bar->x + bar->width - 30, bar->y + 6, 20, 8);
  EXPECT_LT(track.r + track.g + track.b, 300);
  // The pages' light panel in the middle of the screen, above the dimmed home screen.
  const SDL_Color middle = shot->mean(569 - 40, 320 - 10, 80, 20);
  EXPECT_GT(middle.r + middle.g + middle.b, 600);
  const SDL_Color corner = shot->mean(10, 300, 20, 40);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

struct VipTap {
  const char* name;    // the button tapped
  const char* shows;   // a text that appears, or nullptr
  const char* gone;    // a text that goes, or nullptr
  const char* sent;    // a request the game server receives, or nullptr
};

class VipButtonsTest : public VipDriveTest, public ::testing::WithParamInterface<VipTap> {};

TEST_P(VipButtonsTest, TheButtonDoesWhatItSays) {
  const VipTap& k = GetParam();
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openVip(client));
  auto button = client.findByName(k.name);
  ASSERT_TRUE(button) << k.name;
  ASSERT_TRUE(client.tap(*button));
  if (k.shows) {
    EXPECT_TRUE(within(client, 5, [&] { return shows(client, k.shows); })) << texts(client);
  }
  if (k.gone) {
    EXPECT_TRUE(within(client, 5, [&] { return !shows(client, k.gone); })) << texts(client);
  }
  if (k.sent) {
    EXPECT_TRUE(within(client, 5, [&] { return game_->count(k.sent) == 1; })) << k.sent;
  }
  for (const std::string& line : client.log()) EXPECT_EQ(line.find("no dialog registered"), std::string::npos) << line;
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Vip, VipButtonsTest,
    ::testing::Values(
        // the get-points alert opens above the dialog
        VipTap{"getPoints", "贵族积分", nullptr, nullptr},
        // the next level's page: its title at once
        VipTap{"nextPage", "贵族4福利一览", "贵族3福利一览", nullptr},
        // the back arrow to level 2
        VipTap{"previousPage", "贵族2福利一览", "贵族3福利一览", nullptr},
        // the claim: sent once, the award shown by the controller
        VipTap{"rewardBtn", nullptr, nullptr, "user_vip_level_package_award"},
        // the close button
        VipTap{"vipClose", nullptr, "当前等级：贵族3", nullptr}),
    [](const ::testing::TestParamInfo<VipTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
