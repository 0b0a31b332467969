// The account as a player makes it and as faults come, in the real client (`mahjong --headless
// --drive`) against the loopback game service: a phone bound in the profile makes a full account
// at once; the password a player chooses is in no store of the device (nor in a store's last
// good copy), and an older version's stored password is used once and removed, while every next
// start logs into the same full account; nicknames lose the characters other players would not
// see, in the form and at the service; lost answers at login are asked again and the home screen
// shows one state of the login.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ServiceClient.h"
#include "ServiceDrive.h"
#include "app/utils/StoreSettings.h"
#include "fakes/LoopbackGame.h"
#include "launch/LaunchConfig.h"
#include "platform/crypto/Xxtea.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
namespace fs = std::filesystem;

// Every file the client left in its writable folder that holds `secret`: in its bytes as they
// are, or once deciphered with either of the build's store keys (what `mjtool state-read`
// does with the key every copy of the game carries).
std::vector<std::string> filesHolding(const fs::path& folder, const std::string& secret) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool holds = bytes.find(secret) != std::string::npos;
    for (std::string_view key : {store::kDataXXTEAKey, kLaunchXXTEAKey}) {
      const auto plain = xxteaDecrypt(bytes, key);
      if (plain && plain->find(secret) != std::string::npos) holds = true;
    }
    if (holds) found.push_back(entry.path().filename().string());
  }
  return found;
}

bool hasFile(const fs::path& folder, const std::string& name) { return fs::exists(folder / name); }

// ---- a bound phone

TEST(PhoneBindingDrive, ABoundPhoneMakesTheGuestAFullAccountAtOnce) {
  OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(client.until([&] { return guestMarkShows(client); }, 5)) << "a new device logs in as a guest";

  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("bindPhone")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("BindPhoneAlertLayer").has_value(); }, 3)) << texts(client);
  client.wait(0.5);
  ASSERT_TRUE(typeInto(client, "输入11位手机号", "13800138000"));
  ASSERT_TRUE(client.tapNamed("getCode"));
  ASSERT_TRUE(typeInto(client, "输入6位验证码", std::string(fakes::LoopbackGame::kSmsCode)));
  ASSERT_TRUE(client.tapNamed("bindSubmit"));
  ASSERT_TRUE(client.untilShows("绑定成功", 5)) << texts(client);
  ASSERT_FALSE(service.account(uid)->guest);
  clearDialogs(client);

  // Before any new login: no guest mark on the bar, and the shop sells.
  EXPECT_FALSE(guestMarkShows(client)) << "a bound phone makes a full account";
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  EXPECT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
  EXPECT_FALSE(client.shows("游客账号不能"));
  client.quit();
}

// ---- the password kept by no store

TEST(PasswordStoreDrive, TheChosenPasswordIsInNoStoreAndEveryNextStartLogsIntoTheFullAccount) {
  const std::string password = "pw_Kept_Nowhere_7";
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  // One device for every start (the debug build's test device id stands for it: each later
  // session runs in a copy of the folder, at another path).
  std::vector<std::unique_ptr<DriverSession>> starts;
  starts.push_back(std::make_unique<DriverSession>(argsFor(service), [](const fs::path& writable) {
    testing::writePlayerStore(writable, [] { setValue(kTestUuid, "one-device"); });
  }));
  DriverSession& client = *starts.back();
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(setPasswordFromTheProfile(client, password));
  ASSERT_FALSE(service.account(uid)->guest);
  ASSERT_EQ(client.quit(), 0);
  EXPECT_TRUE(hasFile(client.writableFolder(), "userdefault.data") &&
              hasFile(client.writableFolder(), "userdefault.data.bak"));
  EXPECT_EQ(filesHolding(client.writableFolder(), password), std::vector<std::string>{});

  // Twice more on the device, through the whole start (the launch stage, with its own store
  // and the account's copy in it): each logs into the same full account with what the device
  // kept, and the password never went out again.
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    starts.push_back(std::make_unique<DriverSession>(std::vector<std::string>{"--server", service.address()},
                                                     starts.back()->writableFolder()));
    DriverSession& again = *starts.back();
    ASSERT_NO_FATAL_FAILURE(atHome(again));
    EXPECT_EQ(service.lastUid(), uid);
    EXPECT_TRUE(again.until([&] { return profileBarShows(again, service.goldOf(uid)); }, 10)) << texts(again);
    EXPECT_FALSE(guestMarkShows(again));
    ASSERT_EQ(again.quit(), 0);
    const fs::path folder = again.writableFolder();
    EXPECT_TRUE(hasFile(folder, "launchdefault.data") && hasFile(folder, "launchdefault.data.bak"));
    EXPECT_EQ(filesHolding(folder, password), std::vector<std::string>{});
  }
  std::size_t registrations = 0;
  std::size_t logins = 0;
  for (const auto& seen : service.http().seen()) {
    registrations += seen.name == "usr_register";
    if (seen.name != "usr_login") continue;
    ++logins;
    EXPECT_EQ(seen.fields["password"].asString(), "") << "the password went out once, to set it";
    EXPECT_NE(seen.fields["token"].asString(), "");
  }
  EXPECT_EQ(registrations, 1u) << "the first start's guest only: the full account logged in after";
  EXPECT_EQ(logins, 2u);
}

TEST(PasswordStoreDrive, AnOlderVersionsStoredPasswordLogsInOnceAndIsThenRemoved) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::string password = "pw_Older_Store_3";
  const std::int64_t uid = service.makeAccount("阿旧", password, 123456);
  // The device's store as an older version wrote it: the password itself beside the account,
  // found there by the same search that finds it nowhere afterwards.
  const auto older = deviceOf(uid, password);
  DriverSession client(argsFor(service), [&](const fs::path& writable) {
    older(writable);
    EXPECT_FALSE(filesHolding(writable, password).empty());
  });
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  EXPECT_EQ(service.lastUid(), uid);
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, 123456); }, 10)) << texts(client);
  ASSERT_EQ(client.quit(), 0);
  const fs::path folder = client.writableFolder();
  EXPECT_EQ(filesHolding(folder, password), std::vector<std::string>{});

  DriverSession again(argsFor(service), folder);
  ASSERT_NO_FATAL_FAILURE(atHome(again));
  EXPECT_EQ(service.lastUid(), uid);
  EXPECT_TRUE(again.until([&] { return profileBarShows(again, 123456); }, 10)) << texts(again);
  again.quit();
  // One login with the password, the next one with the token it brought.
  std::vector<bool> byPassword;
  for (const auto& seen : service.http().seen()) {
    EXPECT_NE(seen.name, "usr_register");
    if (seen.name == "usr_login") byPassword.push_back(!seen.fields["password"].asString().empty());
  }
  EXPECT_EQ(byPassword, (std::vector<bool>{true, false}));
}

// ---- nicknames

struct NicknameCase {
  const char* name;
  std::string typed;  // appended to nothing: the box is emptied first
  std::string kept;   // what the service holds afterwards; empty: refused in the form
};

void PrintTo(const NicknameCase& c, std::ostream* os) { *os << c.name; }

class NicknameFormDrive : public ::testing::TestWithParam<NicknameCase> {};

TEST_P(NicknameFormDrive, TheFormSendsTheNameWithoutHiddenCharacters) {
  const NicknameCase& c = GetParam();
  OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const std::string before = service.nicknameOf(uid);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  const auto box = client.findByName("nickname");
  ASSERT_TRUE(box) << texts(client);
  ASSERT_TRUE(client.tap(*box));
  for (std::size_t i = 0; i < 40; ++i) client.key("backspace");
  ASSERT_TRUE(client.text(c.typed));
  client.wait(0.3);
  ASSERT_TRUE(client.tapNamed("saveInfo"));
  if (c.kept.empty()) {
    EXPECT_TRUE(client.untilShows("昵称不能为空", 3)) << texts(client);
    client.wait(1.0);
    EXPECT_EQ(service.game().count("user_setting_info"), 0u);
    EXPECT_EQ(service.nicknameOf(uid), before);
  } else {
    ASSERT_TRUE(client.until([&] { return service.nicknameOf(uid) == c.kept; }, 5))
        << service.nicknameOf(uid) << " | " << texts(client);
    Value sent;
    for (const auto& r : service.game().received())
      if (r.name == "user_setting_info") sent = r.body;
    EXPECT_EQ(sent["nickname"].asString(), c.kept) << "cleaned before it is sent";
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Names, NicknameFormDrive,
                         ::testing::Values(NicknameCase{"RightToLeftOverride", "阿\u202E强gnp.exe", "阿强gnp.exe"},
                                           NicknameCase{"BidiIsolates", "\u2066阿\u2069强\u202C", "阿强"},
                                           NicknameCase{"ZeroWidthCharacters", "阿\u200B强\u200D\uFEFF", "阿强"},
                                           NicknameCase{"DeleteAndControls", "阿\x7F强\x1B[0m", "阿强[0m"},
                                           NicknameCase{"OnlyHiddenCharacters", "\u200B\u202E\x7F", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NicknameServiceTest, TheServiceStripsWhatAnotherClientSends) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::int64_t uid = service.makeAccount("阿原", "pw_raw_name_1", 1000);
  fakes::testing::ServiceClient raw(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
  const Value login = raw.post("usr_login", Value::map({{"uid", uid}, {"password", "pw_raw_name_1"}}));
  ASSERT_EQ(login["code"].asInt(), 200);
  ASSERT_EQ(raw.enter(login)["code"].asInt(), 200);
  const struct {
    std::string sent;
    std::string kept;
  } cases[] = {{"阿\u202E新", "阿新"}, {"\u200B\u200C\u2060", "阿新"}, {"新\x7F名\r\n", "新名"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    const Value answer = raw.call("user_setting_info", Value::map({{"uid", uid}, {"nickname", c.sent}}));
    EXPECT_EQ(answer["code"].asInt(), 200);
    EXPECT_EQ(service.nicknameOf(uid), c.kept);
  }
}

// ---- lost answers at login

// The seed under which both servers lose the first answer they send and deliver the next few:
// each server's generator draws once for every answer or push, from that seed.
std::uint64_t seedLosingOnlyTheFirst(double rate) {
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    std::mt19937_64 draws(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    bool fits = chance(draws) < rate;
    for (int i = 0; i < 8 && fits; ++i) fits = chance(draws) >= rate;
    if (fits) return seed;
  }
  return 0;
}

TEST(LoginDropDrive, LostFirstAnswersAreAskedAgainAndHomeShowsOneStateOfTheLogin) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.dropRate = 0.3;
  options.seed = seedLosingOnlyTheFirst(options.dropRate);
  ASSERT_NE(options.seed, 0u);
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  DriverSession client(argsFor(service));
  // Never "logging in" and "not logged in" at once, on the way home or after.
  bool both = false;
  const auto bothShown = [&] {
    both = both || (client.shows("正在登录") && client.shows("当前未登录账号"));
    return both;
  };
  ASSERT_TRUE(client.until([&] { return bothShown() || client.scene() == "HomeScene"; }, 40, 0.25))
      << client.stderrText();
  EXPECT_FALSE(both) << texts(client);
  // The registration's lost answer was asked again, and the account logged in.
  EXPECT_TRUE(client.until([&] { return bothShown() || profileBarShows(client, options.startGold); }, 20))
      << texts(client);
  EXPECT_FALSE(both) << texts(client);
  EXPECT_FALSE(client.shows("当前未登录账号"));
  // Both servers lost an answer on the way: the first login-server exchange and the first
  // answer on the game socket (the entry's), each sent again.
  EXPECT_GE(service.http().droppedAnswers(), 1);
  EXPECT_GE(service.game().dropped(), 1);
  EXPECT_GE(service.game().count("usr_auth_token"), 2u);
  EXPECT_GE(service.game().count("user_self_info"), 1u);
  client.quit();
}

}  // namespace
}  // namespace mj
