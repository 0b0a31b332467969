// A new guest on the home screen of the real client, logged in at a loopback login and game
// server: the profile bar reads the guest's own level (his record names no top level, so he is
// not at it), and the guest mark stands beside the level, not over it.
#include <gtest/gtest.h>

#include <string>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

class GuestLevelDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    // The record a new guest's first login brings: level 1 at the start of its bar.
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid},
                                                     {"nickname", "游客5301"},
                                                     {"lv", 1},
                                                     {"exp", 0},
                                                     {"maxExp", 100},
                                                     {"gold", 3000},
                                                     {"vipLevel", 0}})));
    const Value answer = Value::map({{"code", 200},
                                     {"uid", kUid},
                                     {"password", "pw"},
                                     {"token", "tok"},
                                     {"ip", "127.0.0.1"},
                                     {"port", static_cast<std::int64_t>(game_->port())},
                                     {"http", static_cast<std::int64_t>(login_->port())},
                                     {"registerTime", std::int64_t{1700000000}},
                                     {"isGuest", true}});
    for (const char* name : {"usr_register", "usr_login", "usr_login_udid"})
      login_->respond(name, [answer](const Value&) { return answer; });
  }
};

TEST_F(GuestLevelDriveTest, TheBarReadsTheGuestsLevelWithTheGuestMarkBesideIt) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.shows("3000"); }, 10)) << texts(client);
  client.wait(1.0);
  const DriveTree tree = client.tree();
  const auto level = tree.byText("等级: 1级");
  ASSERT_TRUE(level) << "a new guest is at level 1, not at the top: " << texts(client);
  EXPECT_FALSE(tree.byText("等级: 已满级"));
  const auto mark = tree.byText("游客");
  ASSERT_TRUE(mark) << texts(client);
  EXPECT_GE(mark->x, level->x + level->width) << "the guest mark starts after the level text";
  EXPECT_LE(mark->x, level->x + level->width + 12);
  EXPECT_NEAR(mark->centreY(), level->centreY(), 2);
}

}  // namespace
}  // namespace mj::testing
