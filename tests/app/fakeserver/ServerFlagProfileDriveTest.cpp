// A client started with `--server` on a profile that saved endpoints of its own (the login host
// that answered a run at the deployment, or the debug build's server switch): the named server
// answers the whole run, and the profile keeps what it saved for the runs without the flag.
#include <gtest/gtest.h>

#include <filesystem>

#include "ServiceDrive.h"
#include "app/configs/SettingKeyConfig.h"
#include "fakes/LoopbackGame.h"
#include "support/PlayerStoreFile.h"
#include "support/ShippedSchema.h"

namespace mj::server_flag_profile_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

constexpr const char* kSavedLoginHost = "login1.mahjong.invalid";
constexpr int kSavedLoginPort = 8001;

TEST(ServerFlagProfileDrive, TheNamedServerAnswersAndTheProfileKeepsItsOwnEndpoints) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession client(argsFor(service), [](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [] {
      setValue(kLoginHttpIp, kSavedLoginHost);
      setValue(kLoginHttpPort, kSavedLoginPort);
      setValue(kParamHttpUrl, "param.mahjong.invalid:8080");
    });
  });
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  EXPECT_GT(service.lastUid(), 0) << "the guest did not log in at the named server\n" << client.stderrText();
  EXPECT_EQ(client.stderrText().find(kSavedLoginHost), std::string::npos) << client.stderrText();
  EXPECT_EQ(client.quit(), 0);

  const auto stored = testing::playerStoreIn(client.writableFolder());
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[kLoginHttpIp], Value(kSavedLoginHost));
  EXPECT_EQ((*stored)[kLoginHttpPort], Value(kSavedLoginPort));
  EXPECT_EQ((*stored)[kParamHttpUrl], Value("param.mahjong.invalid:8080"));
}

}  // namespace
}  // namespace mj::server_flag_profile_test
