#pragma once
// A driven client that logs in at a loopback login and game server (the player store of its first
// start names them) and waits on the home screen, for the drives of the daily-feature dialogs
// opened from the home screen's bottom menu. The game server's answers are the test's to set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
#include "support/PlayerStoreFile.h"

namespace mj::testing {

// One button of a dialog tapped, and what it does.
struct DialogTap {
  const char* before;  // a button tapped first, or nullptr
  const char* name;    // the button tapped
  const char* shows;   // a text that appears, or nullptr
  const char* gone;    // a text that goes, or nullptr
  const char* sent;    // a request the game server receives once, or nullptr
};

// A failing case names its taps, not a dump of the case's bytes.
inline void PrintTo(const DialogTap& k, std::ostream* os) {
  if (k.before) *os << k.before << " then ";
  *os << k.name;
}

class LoopbackHomeDrive : public ::testing::Test {
 protected:
  static constexpr std::int64_t kUid = 5301;

  // Logs in as `user` (the self-information record).
  void startServers(const Value& user) {
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    login_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    game_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(game_->ok());
    fakes::answerLoginsAs(*login_, kUid, game_->port());
    game_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
    game_->respond("user_self_info", [user](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"user", user}, {"gameId", 0}, {"roomId", 0}});
    });
  }

  // The player store the client reads at its start: the login server on the loopback.
  DriverSession::Prepare loopbackStore() {
    const int loginPort = login_->port();
    return [loginPort](const std::filesystem::path& writable) {
      testing::writePlayerStore(writable, [loginPort] { testing::setLoopbackEndpoints(loginPort); });
    };
  }

  // The same, with the pay server at `payBase` and Alipay as the player's last pay type.
  DriverSession::Prepare payingStore(const std::string& payBase) {
    const int loginPort = login_->port();
    return [loginPort, payBase](const std::filesystem::path& writable) {
      testing::writePlayerStore(writable, [&] {
        testing::setLoopbackEndpoints(loginPort);
        setValue(kPayBaseUrl, payBase);
        setValue(kDefaultPayType, 2);
        setValue("testPay", false);
      });
    };
  }
  // Whether the named button is drawn disabled (not touchable) or gone.
  static bool isDimmed(DriverSession& client, const std::string& name) {
    const auto node = client.findByName(name);
    return !node || !node->touchable;
  }

  // Home, logged in (the profile bar shows `gold`), then the bottom menu's button `name` until
  // `shown` appears.
  static void openFromHome(DriverSession& client, const std::string& gold, const char* name, const std::string& shown) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.until([&] { return client.shows(gold); }, 10)) << client.stderrText();
    client.wait(3);  // the loading curtain lifts and lets touches through
    auto button = client.findByName(name);
    ASSERT_TRUE(button) << "no " << name << " on the home screen";
    ASSERT_TRUE(client.tap(*button));
    ASSERT_TRUE(client.until([&] { return client.shows(shown); }, 5)) << texts(client);
    client.wait(1.0);  // the scale-in and the first answers
  }
  static std::string texts(DriverSession& client) {
    std::string all;
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text && n.text->size() > 1) all += *n.text + " | ";
    }
    return all;
  }
  // Taps the case's buttons on the open dialog and checks what they do.
  void tapAndCheck(DriverSession& client, const DialogTap& k) {
    if (k.before) {
      auto first = client.findByName(k.before);
      ASSERT_TRUE(first) << k.before;
      ASSERT_TRUE(client.tap(*first));
      client.wait(0.5);
    }
    auto button = client.findByName(k.name);
    ASSERT_TRUE(button) << k.name << ": " << texts(client);
    ASSERT_TRUE(client.tap(*button));
    if (k.shows) { EXPECT_TRUE(client.untilShows(k.shows, 5)) << texts(client); }
    if (k.gone) {
      EXPECT_TRUE(client.until([&] { return !client.shows(k.gone); }, 5)) << texts(client);
    }
    if (k.sent) {
      EXPECT_TRUE(client.until([&] { return game_->count(k.sent) == 1; }, 5)) << k.sent;
    }
    expectEveryDialogRegistered(client);
  }
  static void expectEveryDialogRegistered(DriverSession& client) {
    for (const std::string& line : client.log())
      EXPECT_EQ(line.find("no dialog registered"), std::string::npos) << line;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> login_;
  std::unique_ptr<fakes::FakeGameServer> game_;
};

}  // namespace mj::testing
