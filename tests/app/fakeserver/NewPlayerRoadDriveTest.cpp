// A new player's road through the online features, in the real client (`mahjong --headless
// --drive`) against the loopback game service, where each step used to dead-end or mislead: a
// refused account login on the authorization screen, a failed purchase of free gold, the sign-in
// wheel's count and balance, the guide's room and the mini-game's summary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

// The account-switch form's two inputs (account, then password) emptied, filled and confirmed:
// a second try types over what the first left.
void fillSwitchForm(DriverSession& client, const std::string& account, const std::string& password) {
  ASSERT_TRUE(client.until([&] { return client.findByType("SwitchAccountLayer").has_value(); }, 5)) << texts(client);
  const DriveTree tree = client.tree();
  std::vector<DriveNode> boxes;
  for (const auto& n : tree.subtree(tree.byType("SwitchAccountLayer")->id)) {
    if (n.type == "EditBox") boxes.push_back(n);
  }
  ASSERT_EQ(boxes.size(), 2u) << texts(client);
  const std::string values[] = {account, password};
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(client.tap(boxes[i]));
    for (int k = 0; k < 32; ++k) client.key("backspace");
    if (!values[i].empty()) { ASSERT_TRUE(client.text(values[i])); }
  }
  ASSERT_TRUE(client.tapText("确  定"));
}

// ---- a refused account login on the authorization screen

// The account typed: the other account's number (with a wrong password), a number no account
// has, or what is no account number at all (a name, a number too long for any account).
enum class Typed { KnownNumber, UnknownNumber, Text };

struct RefusedLogin {
  const char* name;
  Typed typed;
  const char* text = "";  // for Typed::Text
};

void PrintTo(const RefusedLogin& c, std::ostream* os) { *os << c.name; }

// A guest's purchase asks to log in; "立即登录" leads to the account login, whose form is opened.
void openTheAccountLoginFromThePurchaseRoad(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_TRUE(client.untilShows("游客账号不能", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("立即登录"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "AuthorizeScene"; }, 5)) << client.scene();
  ASSERT_TRUE(client.until([&] { return client.findByName("accountLogin").has_value(); }, 3)) << texts(client);
  ASSERT_TRUE(client.tapNamed("accountLogin"));
}

class AccountLoginFromThePurchaseRoad : public ::testing::TestWithParam<RefusedLogin> {};

TEST_P(AccountLoginFromThePurchaseRoad, ARefusalIsShownInTheFormAndTheNextTryLogsIn) {
  const RefusedLogin& k = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::int64_t other = service.makeAccount("阿强", "pw_other_1", 345678);

  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);

  ASSERT_NO_FATAL_FAILURE(openTheAccountLoginFromThePurchaseRoad(client));

  const std::string account = k.typed == Typed::KnownNumber     ? std::to_string(other)
                              : k.typed == Typed::UnknownNumber ? std::to_string(other + 777)
                                                                : std::string(k.text);
  ASSERT_NO_FATAL_FAILURE(fillSwitchForm(client, account, "pw_wrong_1"));
  // The refusal is written in the form as everywhere else; the spinner is gone and the form
  // still takes the player's input.
  EXPECT_TRUE(client.untilShows("账号或密码错误", 5)) << texts(client);
  client.wait(1.0);
  EXPECT_FALSE(client.shows("切换账号中")) << texts(client);
  EXPECT_FALSE(client.shows("正在登录")) << texts(client);
  EXPECT_EQ(client.scene(), "AuthorizeScene");
  EXPECT_TRUE(client.findByType("SwitchAccountLayer").has_value());

  // The next try, with the right account and password, logs in and goes home.
  ASSERT_NO_FATAL_FAILURE(fillSwitchForm(client, std::to_string(other), "pw_other_1"));
  ASSERT_TRUE(untilHome(client, 15)) << client.scene() << " " << texts(client);
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, 345678); }, 10)) << texts(client);
  EXPECT_EQ(service.lastUid(), other);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Refusals, AccountLoginFromThePurchaseRoad,
                         ::testing::Values(RefusedLogin{"WrongPassword", Typed::KnownNumber},
                                           RefusedLogin{"UnknownAccount", Typed::UnknownNumber},
                                           RefusedLogin{"NameForAccount", Typed::Text, "aqiang"},
                                           RefusedLogin{"NumberTooLong", Typed::Text, "123456789012345678901234"}),
                         [](const ::testing::TestParamInfo<RefusedLogin>& info) {
                           return std::string(info.param.name);
                         });

// The form's refusals as the player sees them: the red tip under the input is drawn (red
// pixels inside the tip's box on a screenshot), for an empty form, for what is no account number
// and for a number with a wrong password.
struct SeenRefusal {
  const char* name;
  const char* account;  // "" empty; "#" the other account's number
  const char* password;
  const char* tip;
};

void PrintTo(const SeenRefusal& c, std::ostream* os) { *os << c.name; }

class AccountFormRefusalSeen : public ::testing::TestWithParam<SeenRefusal> {};

int redPixels(const testing::PngImage& image, const DriveNode& box) {
  int red = 0;
  for (float y = box.y; y <= box.y + box.height; y += 1.0f) {
    for (float x = box.x; x <= box.x + box.width; x += 1.0f) {
      const SDL_Color c = image.at(x, y);
      if (c.r > 170 && c.g < 100 && c.b < 100) ++red;
    }
  }
  return red;
}

TEST_P(AccountFormRefusalSeen, TheTipIsDrawnUnderTheForm) {
  const SeenRefusal& k = GetParam();
  fakes::LoopbackGame service(testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  const std::int64_t other = service.makeAccount("阿强", "pw_other_1", 345678);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openTheAccountLoginFromThePurchaseRoad(client));

  const std::string account = std::string(k.account) == "#" ? std::to_string(other) : std::string(k.account);
  ASSERT_NO_FATAL_FAILURE(fillSwitchForm(client, account, k.password));
  ASSERT_TRUE(client.untilShows(k.tip, 5)) << texts(client);
  client.wait(1.0);
  const DriveTree tree = client.tree();
  std::optional<DriveNode> tip;
  for (const auto& n : tree.nodes()) {
    if (n.text && *n.text == k.tip) tip = n;
  }
  ASSERT_TRUE(tip) << texts(client);
  ASSERT_GT(tip->width, 20.0f);
  ASSERT_TRUE(client.screenshot(client.folder() / "refusal.png"));
  auto image = testing::PngImage::load(client.folder() / "refusal.png");
  ASSERT_TRUE(image);
  EXPECT_GT(redPixels(*image, *tip), 30) << "no red tip drawn at " << tip->x << "," << tip->y;
  EXPECT_TRUE(client.findByType("SwitchAccountLayer").has_value());
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Refusals, AccountFormRefusalSeen,
                         ::testing::Values(SeenRefusal{"EmptyForm", "", "", "账号不能为空!"},
                                           SeenRefusal{"NameForAccount", "tester1", "pw_wrong_1", "账号或密码错误"},
                                           SeenRefusal{"WrongPassword", "#", "pw_wrong_1", "账号或密码错误"}),
                         [](const ::testing::TestParamInfo<SeenRefusal>& info) {
                           return std::string(info.param.name);
                         });

// ---- a failed purchase of free gold

// A failed purchase of free gold ends on its dialog: "确   定" tries the purchase once more (and a
// second refusal opens the dialog again), the cross closes it; neither sends anything by itself
// later, and the shop goes on working. The ways out: its button (then its cross), or its cross.
struct FailureWayOut {
  const char* name;
  bool button;  // "确   定" first, then the cross
};

void PrintTo(const FailureWayOut& c, std::ostream* os) { *os << c.name; }

class FreeGoldPurchaseFailure : public ::testing::TestWithParam<FailureWayOut> {};

std::size_t purchasesSent(fakes::LoopbackGame& service) { return service.game().count("shopping_buy_goods"); }

// The newest dialog's cross.
bool tapCross(DriverSession& client) {
  const DriveTree tree = client.tree();
  std::optional<DriveNode> cross;
  for (const auto& n : tree.nodes()) {
    if (n.image != "public_alert_btn_close.png") continue;
    for (auto up = std::optional<DriveNode>(n); up; up = tree.byId(up->parent)) {
      if (up->touchable) {
        cross = up;
        break;
      }
    }
  }
  return cross && client.tap(*cross);
}

TEST_P(FreeGoldPurchaseFailure, EndsOnItsDialogWhoseButtonTriesOnceMoreAndWhoseCrossCloses) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  // A service that sells the free gold to nobody.
  service.handle("shopping_buy_goods",
                 [](fakes::LoopbackGame&, const fakes::LoopbackGame::Call&) -> std::optional<Value> {
                   return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
                 });
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("storeOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  ASSERT_TRUE(client.untilShows("免费金币", 5)) << texts(client);
  client.wait(1.5);  // the shelf slides in
  ASSERT_TRUE(client.tapText("免费金币"));
  ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("确认购买"));
  // The purchase fails, on its dialog.
  ASSERT_TRUE(client.untilShows("免费金币购买失败", 5)) << texts(client);
  client.wait(1.0);
  EXPECT_EQ(purchasesSent(service), 1u);

  std::size_t sent = 1;
  if (GetParam().button) {
    ASSERT_TRUE(client.tapText("确   定")) << texts(client);
    ASSERT_TRUE(client.until([&] { return purchasesSent(service) == 2u; }, 5)) << "the button tries once more";
    sent = 2;
    ASSERT_TRUE(client.untilShows("免费金币购买失败", 5)) << texts(client);
    client.wait(1.0);
  }
  ASSERT_TRUE(tapCross(client)) << testing::touchables(client.tree());
  client.wait(3.0);
  EXPECT_FALSE(client.shows("购买失败")) << texts(client);
  EXPECT_EQ(purchasesSent(service), sent) << "nothing sent by itself";
  EXPECT_EQ(client.scene(), "StoreScene");
  // The shop still works: the next tap on the offer asks again.
  ASSERT_TRUE(client.tapText("免费金币"));
  EXPECT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
  EXPECT_EQ(purchasesSent(service), sent);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(WaysOut, FreeGoldPurchaseFailure,
                         ::testing::Values(FailureWayOut{"Confirm", true}, FailureWayOut{"Cross", false}),
                         [](const ::testing::TestParamInfo<FailureWayOut>& info) {
                           return std::string(info.param.name);
                         });

// ---- the sign-in wheel's count and the balance while the pointer turns

// The draw count beside the wheel, written in digit pictures ("#font_num_jb_1.png" for 1).
std::string wheelCount(DriverSession& client) {
  const auto node = client.findByName("signTotalTimes");
  if (!node || !node->text) return "?";
  std::string digits;
  const std::string& text = *node->text;
  const std::string mark = "font_num_jb_";
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    const char c = text[at + mark.size()];
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

TEST(SignWheelDrive, TheCountFollowsTheSpinAndTheBalanceChangesWhenThePrizeIsShown) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startGold = 60000;
  options.wheelSlot = 9;  // 20000 gold
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  const std::int64_t uid = service.lastUid();
  ASSERT_TRUE(client.until([&] { return client.findByName("signZhuan").has_value(); }, 10)) << texts(client);
  client.wait(1.0);
  const std::int64_t before = service.goldOf(uid);
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, before); }, 5)) << texts(client);
  EXPECT_EQ(wheelCount(client), "0");

  ASSERT_TRUE(client.tapNamed("signZhuan"));
  ASSERT_TRUE(client.until([&] { return service.account(uid)->spins == 1; }, 10));
  EXPECT_EQ(service.goldOf(uid), before + 20000) << "the service books the prize with its answer";
  // While the pointer turns the bar keeps the balance of before the spin.
  int looked = 0;
  while (!client.findByType("GainAwardAlertLayer") && looked < 80) {
    EXPECT_TRUE(profileBarShows(client, before)) << "the balance changed before the pointer stopped: " << texts(client);
    ++looked;
    client.wait(0.25);
  }
  EXPECT_GE(looked, 4) << "the pointer stopped at once";
  ASSERT_TRUE(client.findByType("GainAwardAlertLayer")) << texts(client);
  // The prize is shown won: the bar and the count follow.
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, before + 20000); }, 2)) << texts(client);
  EXPECT_EQ(wheelCount(client), "1");
  client.quit();
}

}  // namespace
}  // namespace mj
