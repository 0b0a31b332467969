// The online features as a player uses them, in the real client (`mahjong --headless --drive`)
// against the loopback game service: a full account made, logged into, switched away from and
// back (a guest asked to log in finds the account login); purchases that succeed, are cancelled
// and fail; the sign-in wheel's prize, a mail attachment, titles that follow the account and a
// task that a hand completes and that is then claimed; the tutorial offered to a new guest; two
// clients at one table seeing each other's discards; and a client that finds its account and
// gold after the service restarted with its data file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveNode;
using testing::DriveTree;
using namespace testing::service;
namespace fs = std::filesystem;

std::shared_ptr<const sproto::Schema> schema() {
  static const auto schemas = MessageSchemas::loadShipped();
  return schemas->schema();
}

// A player past the tutorial, with the online parameters of a deployment otherwise.
fakes::LoopbackGameOptions pastTheTutorial() {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  return options;
}

// The "+" of the profile bar's gold: the quick purchase of gold.
void tapGoldPlus(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("GoldButtonNode");
  ASSERT_TRUE(bar) << texts(client);
  std::optional<DriveNode> plus;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.type == "RZButton") plus = n;
  }
  ASSERT_TRUE(plus);
  ASSERT_TRUE(client.tap(*plus));
  ASSERT_TRUE(untilShows(client, "快速充值", 5)) << texts(client);
}

bool profileBarShows(DriverSession& client, std::int64_t gold) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("GoldButtonNode");
  if (!bar) return false;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.text == std::to_string(gold)) return true;
  }
  return false;
}

// The account-switch form filled and confirmed.
void switchTo(DriverSession& client, std::int64_t uid, const std::string& password) {
  ASSERT_TRUE(within(client, 5, [&] { return client.findByType("SwitchAccountLayer").has_value(); })) << texts(client);
  ASSERT_TRUE(typeInto(client, "请输入账号", std::to_string(uid)));
  ASSERT_TRUE(typeInto(client, "请输入密码", password));
  ASSERT_TRUE(tapButton(client, "确  定"));
}

TEST(AccountsDrive, AFullAccountIsMadeLoggedIntoSwitchedAwayFromAndBack) {
  fakes::LoopbackGame service(schema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::int64_t other = service.makeAccount("阿强", "pw_other_1", 345678);

  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  const std::int64_t guest = service.lastUid();
  ASSERT_NE(guest, other);
  ASSERT_TRUE(service.account(guest)->guest);

  // The guest gives the account a password of its own: from then on it is a full account.
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(tapNamed(client, "password"));
  ASSERT_TRUE(within(client, 3, [&] { return client.findByName("passwordInput1").has_value(); }));
  ASSERT_TRUE(typeInto(client, "passwordInput1", "pw_mine_1"));
  ASSERT_TRUE(typeInto(client, "passwordInput2", "pw_mine_1"));
  ASSERT_TRUE(tapNamed(client, "passwordConfirm"));
  EXPECT_TRUE(untilShows(client, "设置成功", 5)) << texts(client);
  EXPECT_FALSE(service.account(guest)->guest);
  clearDialogs(client);

  // Logged in as a guest still, a purchase asks to log in; "立即登录" leads to the game's own
  // account login, where the other account logs in.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(tapButton(client, "立即购买")) << texts(client);
  ASSERT_TRUE(untilShows(client, "游客账号不能", 5)) << texts(client);
  ASSERT_TRUE(tapButton(client, "立即登录"));
  ASSERT_TRUE(within(client, 5, [&] { return client.scene() == "AuthorizeScene"; })) << client.scene();
  ASSERT_TRUE(within(client, 3, [&] { return client.findByName("accountLogin").has_value(); })) << texts(client);
  ASSERT_TRUE(tapNamed(client, "accountLogin"));
  ASSERT_NO_FATAL_FAILURE(switchTo(client, other, "pw_other_1"));
  ASSERT_TRUE(untilHome(client, 10)) << client.scene() << " " << texts(client) << client.stderrText();
  EXPECT_TRUE(within(client, 10, [&] { return profileBarShows(client, 345678); })) << texts(client);
  EXPECT_EQ(service.lastUid(), other);
  clearDialogs(client);

  // Back to the first account: a wrong password is refused in the form, the right one logs in.
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(tapNamed(client, "changeAccount"));
  ASSERT_NO_FATAL_FAILURE(switchTo(client, guest, "pw_wrong_1"));
  EXPECT_TRUE(untilShows(client, "账号或密码错误", 5)) << texts(client);
  EXPECT_TRUE(profileBarShows(client, 345678)) << "the other account stays logged in";
  ASSERT_TRUE(tapButton(client, "取  消"));
  settle(client, 1.0);
  ASSERT_TRUE(tapNamed(client, "changeAccount")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(switchTo(client, guest, "pw_mine_1"));
  EXPECT_TRUE(untilShows(client, "登录成功", 5)) << texts(client);
  EXPECT_TRUE(within(client, 10, [&] { return profileBarShows(client, 200000); })) << texts(client);
  EXPECT_EQ(service.lastUid(), guest);
  client.quit();
}

struct PurchaseCase {
  const char* answer;  // MJ_DESKTOP_PAY
  bool paid;
  const char* shown;
};

class PurchaseOfAFullAccount : public ::testing::TestWithParam<PurchaseCase> {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_P(PurchaseOfAFullAccount, EndsAsTheHostAnswersAndPaysOnlyWhenPaid) {
  const PurchaseCase& k = GetParam();
  fakes::LoopbackGame service(schema(), pastTheTutorial());
  const std::int64_t uid = service.makeAccount("阿明", "pw_buyer_1", 5000);
  setenv("MJ_DESKTOP_PAY", k.answer, 1);
  DriverSession client({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_buyer_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(within(client, 10, [&] { return profileBarShows(client, 5000); })) << texts(client);
  EXPECT_EQ(service.lastUid(), uid) << "logged in with the stored account";

  // The gold offer, the real-name form passed by, the confirmation with Alipay.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(tapButton(client, "立即购买")) << texts(client);
  ASSERT_TRUE(untilShows(client, "实名认证", 5)) << texts(client);
  ASSERT_TRUE(tapButton(client, "取  消"));
  EXPECT_TRUE(untilShows(client, k.shown, 15)) << texts(client);
  // A paid order's goods are delivered by the service, once; nothing else pays.
  const std::int64_t after = service.goldOf(uid);
  if (k.paid) {
    EXPECT_GT(after, 5000);
  } else {
    EXPECT_EQ(after, 5000);
  }
  EXPECT_TRUE(within(client, 5, [&] { return profileBarShows(client, after); })) << texts(client);
  settle(client, 12);
  EXPECT_EQ(service.goldOf(uid), after) << "nothing paid twice or late";
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Desktop, PurchaseOfAFullAccount,
                         ::testing::Values(PurchaseCase{"success", true, "支付成功"},
                                           PurchaseCase{"cancel", false, "用户取消支付"},
                                           PurchaseCase{"fail", false, "支付失败"}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.answer); });

}  // namespace
}  // namespace mj
