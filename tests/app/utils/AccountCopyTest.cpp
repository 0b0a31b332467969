// The account's second copy in the launcher's store: whichever store lacks the account at
// start-up takes it from the other, and a change of the account follows into the launcher's.
// The credential is the login token; an older version's stored password travels with the
// account until a login replaced it, and then goes from both stores.
#include "app/utils/AccountCopy.h"

#include <gtest/gtest.h>

#include <map>

#include "UtilsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "launch/AppToLaunch.h"

namespace mj {
namespace {

using accountcopy::Account;

class AccountCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = std::make_shared<UserDefaultManager>();
    player->init();
    bindStores(player, nullptr);
    LaunchStageHooks hooks;
    hooks.setValueForKey = [this](std::string_view key, const Value& value) { launcher[std::string(key)] = value; };
    hooks.getValueForKey = [this](std::string_view key) {
      auto it = launcher.find(std::string(key));
      return it == launcher.end() ? Value() : it->second;
    };
    bindLaunchStage(std::move(hooks));
  }
  void TearDown() override { bindLaunchStage({}); }
  void inPlayer(const Account& a) {
    setValue(kUid, a.uid);
    setValue(kToken, a.token);
    setValue(kUuid, a.uuid);
    if (!a.legacyPassword.empty()) setValue(kPassword, a.legacyPassword);
  }
  void inLauncher(const Account& a) {
    launcher[std::string(kLuanchUid)] = a.uid;
    launcher[std::string(kLuanchToken)] = a.token;
    launcher[std::string(kLuanchUuid)] = a.uuid;
    if (!a.legacyPassword.empty()) launcher[std::string(kLuanchPassword)] = a.legacyPassword;
  }

  testing::StoreEnvironment env;
  std::shared_ptr<UserDefaultManager> player;
  std::map<std::string, Value> launcher;
};

TEST_F(AccountCopyTest, TheStoreThatLacksTheAccountTakesItFromTheOther) {
  const Account guest{2000001, "tok2000001", "device-1", ""};
  const Account other{2000002, "tok2000002", "device-1", ""};
  // An older version's stores: the password in place of the token.
  const Account older{2000003, "", "device-1", "pw2000003"};
  const Account none{};
  struct Case {
    const char* name;
    std::optional<Account> player;    // nothing: the first-run values
    std::optional<Account> launcher;  // nothing: an empty launcher store
    bool restored;
    Account after;  // in both stores afterwards
  };
  const Case cases[] = {
      {"the player store lost", std::nullopt, guest, true, guest},
      {"the launcher store lost", guest, std::nullopt, false, guest},
      {"both hold it", guest, guest, false, guest},
      {"another account logged in since", other, guest, false, other},
      {"a first run", std::nullopt, std::nullopt, false, none},
      {"an older player store lost", std::nullopt, older, true, older},
      {"an older launcher store", guest, older, false, guest},
      // Without the credential the copy cannot log in: it does not replace a first run's values.
      {"a launcher copy without credential", std::nullopt, Account{2000001, "", "device-1", ""}, false, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->initLocalData();
    launcher.clear();
    if (c.player) inPlayer(*c.player);
    if (c.launcher) inLauncher(*c.launcher);
    EXPECT_EQ(accountcopy::reconcile(), c.restored);
    EXPECT_EQ(accountcopy::inPlayerStore(), c.after);
    if (c.after.uid > 0) {
      EXPECT_EQ(accountcopy::inLauncherStore(), c.after);
    }
  }
}

TEST_F(AccountCopyTest, ANewTokenFollowsIntoTheLauncherStoreAndTheOlderPasswordGoesFromBoth) {
  inPlayer(Account{2000001, "", "device-1", "pw-older"});
  accountcopy::keep();
  EXPECT_EQ(accountcopy::inLauncherStore(), (Account{2000001, "", "device-1", "pw-older"}));
  // The login that used the password stored the token it brought and dropped the password.
  setValue(kToken, "tok-new");
  setValue(kPassword, Value());
  accountcopy::keep();
  EXPECT_EQ(accountcopy::inLauncherStore(), (Account{2000001, "tok-new", "device-1", ""}));
  EXPECT_FALSE(launcher.count(std::string(kLuanchPassword)) && !launcher[std::string(kLuanchPassword)].isAbsent());
  // The player store written to its file and read back by the next run is the same account.
  env.scheduler->advance(1);
  auto next = std::make_shared<UserDefaultManager>();
  next->init();
  bindStores(next, nullptr);
  EXPECT_EQ(accountcopy::inPlayerStore(), (Account{2000001, "tok-new", "device-1", ""}));
}

}  // namespace
}  // namespace mj
