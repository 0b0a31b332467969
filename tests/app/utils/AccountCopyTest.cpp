// The account's second copy in the launcher's store: whichever store lacks the account at
// start-up takes it from the other, and a change of the account follows into the launcher's.
// The credential is the login token; an older version's stored password travels with the
// account until a login replaced it, and then goes from both stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "UtilsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/StoreRoster.h"
#include "app/utils/StoreSettings.h"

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
    if (c.after.uid > 0) { EXPECT_EQ(accountcopy::inLauncherStore(), c.after); }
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

// The offline new player's gift is the device's, account or not: a store that lacks its mark
// takes it from the other at start-up, and taking the gift marks both.
TEST_F(AccountCopyTest, TheOfflineGiftsMarkIsInBothStoresOnceEitherHasIt) {
  const std::string kMark(storekey::kLuanchSingleReward);
  struct Case {
    const char* name;
    bool inPlayer;
    bool inLauncher;
    bool taken;  // in both stores after reconcile
  };
  const Case cases[] = {
      {"the player store lost", false, true, true},
      {"the launcher store lost", true, false, true},
      {"both hold it", true, true, true},
      {"not taken yet", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->initLocalData();
    launcher.clear();
    if (c.inPlayer) setValue(kTutorialIds, Value::map({{std::string(accountcopy::kOfflineGiftMark), true}}));
    if (c.inLauncher) launcher[kMark] = true;
    accountcopy::reconcile();
    EXPECT_EQ(getValue(kTutorialIds)[accountcopy::kOfflineGiftMark].truthy(), c.taken);
    EXPECT_EQ(launcher[kMark].truthy(), c.taken);
    EXPECT_EQ(accountcopy::offlineGiftTaken(), c.taken);
  }
  // Taking it marks both, and keeps the other marks of the table.
  player->initLocalData();
  launcher.clear();
  setValue(kTutorialIds, Value::map({{"guide", 3}}));
  accountcopy::markOfflineGiftTaken();
  EXPECT_EQ(getValue(kTutorialIds), Value::map({{"guide", 3}, {std::string(accountcopy::kOfflineGiftMark), true}}));
  EXPECT_EQ(launcher[kMark], Value(true));
}

// The roster of lasting stores written on this device, kept with the account in both stores: a
// store it names that is gone with its copy is a loss (told once), a first run is none, and a
// roster can name nothing but such stores.
TEST_F(AccountCopyTest, TheStoreRosterTellsALostStoreFromAFirstRun) {
  const std::string userDefault = env.dir.file(std::string(store::kUserDefaultFileName));
  const std::string robot = env.dir.file(std::string(store::kRobotDataFileName));
  const auto names = [](const Value& v) {
    std::vector<std::string> out;
    for (const Value& n : v.items()) out.push_back(n.asString());
    return out;
  };
  const auto bothCopies = [&] {
    const auto inPlayer = names(getValue(storekey::kStoreRoster));
    EXPECT_EQ(inPlayer, names(launcher[std::string(storekey::kLuanchStoreRoster)]));
    return inPlayer;
  };
  // The next run, after `betweenRuns` did to the files what it does.
  const auto restart = [&](const std::function<void()>& betweenRuns) {
    env.scheduler->advance(1);  // the pending saves of the run before
    betweenRuns();
    StoreRoster::instance().reset();
    StoreLossNotice::instance().reset();
    player = std::make_shared<UserDefaultManager>();
    player->init();
    bindStores(player, nullptr);
    StoreRoster::instance().open();
  };

  // A first run: nothing lost; the player store's first save puts it on the roster.
  StoreRoster::instance().open();
  EXPECT_TRUE(StoreLossNotice::instance().lostFiles().empty());
  env.scheduler->advance(1);
  EXPECT_EQ(bothCopies(), std::vector<std::string>{std::string(store::kUserDefaultFileName)});
  // The beans' file is written: on the roster at once. A catalogue never is.
  ASSERT_TRUE(createUserDataState(store::kRobotDataFileName)->save(Value::map({{"gold", 3000}})));
  ASSERT_TRUE(createUserDataState(store::kItemConfigFileName)->save(Value::map()));
  env.scheduler->advance(1);
  EXPECT_EQ(bothCopies(), (std::vector<std::string>{std::string(store::kUserDefaultFileName),
                                                    std::string(store::kRobotDataFileName)}));

  // The beans' file gone with its copy: a loss, which leaves the roster until written again.
  const auto removed = [](const std::string& path) {
    return [path] {
      std::filesystem::remove(path);
      std::filesystem::remove(path + ".bak");
    };
  };
  restart(removed(robot));
  EXPECT_EQ(StoreLossNotice::instance().lostFiles(), std::vector<std::string>{robot});
  EXPECT_EQ(bothCopies(), std::vector<std::string>{std::string(store::kUserDefaultFileName)});
  restart([] {});
  EXPECT_TRUE(StoreLossNotice::instance().lostFiles().empty()) << "told once";

  // The player store gone with its copy: the launcher's roster names it.
  restart(removed(userDefault));
  EXPECT_EQ(StoreLossNotice::instance().lostFiles(), std::vector<std::string>{userDefault});

  // A roster names only lasting stores by their plain names; anything else it holds is passed over.
  restart([&] {
    launcher[std::string(storekey::kLuanchStoreRoster)] =
        Value::list({"../outside.data", std::string(store::kItemConfigFileName), 7, "/tmp/robot.data"});
  });
  EXPECT_TRUE(StoreLossNotice::instance().lostFiles().empty());
  EXPECT_EQ(bothCopies(), std::vector<std::string>{std::string(store::kUserDefaultFileName)});
}

}  // namespace
}  // namespace mj
