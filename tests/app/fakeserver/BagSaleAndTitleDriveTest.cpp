// The bag and the titles as a returning player meets them, in the real client (`mahjong
// --headless --drive`) against the loopback game service: a fragment sold from the bag leaves it
// for its gold, and a refused sale is not shown as sold; the shop reached from the bag draws its
// pictures; the title dialog opens with its first requirement whole; a device that logs in to the
// account anew shows the title the account wears and offers to change the password it knows.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ServiceClient.h"
#include "ServiceDrive.h"
#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
using fakes::kGold;

constexpr std::int64_t kDiamondHandFragment = 5005;  // 钻石手碎片, 100 gold a piece
constexpr std::int64_t kBagPlayerGold = 75700;
const std::string kBagPlayerPassword = "pw_mine_1";

struct ReturningBagPlayer {
  fakes::LoopbackGame service{mj::testing::shippedSchema(), pastTheGuides()};
  std::int64_t uid = service.makeAccount("阿明", kBagPlayerPassword, kBagPlayerGold);
};

// From home into the bag, up to the cell of `itemId`.
void openTheBagAtItsCell(DriverSession& client, std::int64_t itemId) {
  ASSERT_TRUE(client.tapNamed("bagOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "BagScene"; }, 5)) << client.scene();
  const std::string cell = "bagItem_" + std::to_string(itemId);
  ASSERT_TRUE(client.until([&] { return client.findByName(cell).has_value(); }, 5)) << texts(client);
  client.wait(1.0);
}

// The cell's item detail, its sale form, `count` pieces chosen and sold.
void sellPiecesFromTheBag(DriverSession& client, std::int64_t itemId, int count) {
  ASSERT_TRUE(client.tapNamed("bagItem_" + std::to_string(itemId)));
  ASSERT_TRUE(client.until([&] { return client.findByName("itemDetail_sale").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapNamed("itemDetail_sale"));
  ASSERT_TRUE(client.until([&] { return client.findByName("saleConfirm").has_value(); }, 5)) << texts(client);
  client.wait(0.5);
  for (int i = 1; i < count; ++i) {
    ASSERT_TRUE(client.tapNamed("salePlus"));
    client.wait(0.25);
  }
  ASSERT_EQ(client.findByName("saleCount")->text, std::to_string(count));
  ASSERT_TRUE(client.tapNamed("saleConfirm"));
}

enum class SaleAnswerOfTheService { TheService, Refused };

struct BagSaleCase {
  const char* name;
  SaleAnswerOfTheService answer;
};

void PrintTo(const BagSaleCase& c, std::ostream* os) { *os << c.name; }

class BagSaleDrive : public ::testing::TestWithParam<BagSaleCase> {};

// A sale the service takes moves the pieces and the gold, both kept; a refused one moves nothing
// and says it failed.
TEST_P(BagSaleDrive, ShowsWhatTheServiceDidWithTheSale) {
  const BagSaleCase& k = GetParam();
  ReturningBagPlayer r;
  auto& service = r.service;
  service.grant(r.uid, Value::list({Value::map({{"id", kDiamondHandFragment}, {"count", 10}})}));
  if (k.answer == SaleAnswerOfTheService::Refused) {
    service.handle("backpack_sale_item",
                   [](fakes::LoopbackGame&, const fakes::LoopbackGame::Call&) -> std::optional<Value> {
                     return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
                   });
  }
  DriverSession client(argsFor(service), deviceOf(r.uid, kBagPlayerPassword));
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_NO_FATAL_FAILURE(openTheBagAtItsCell(client, kDiamondHandFragment));
  ASSERT_NO_FATAL_FAILURE(sellPiecesFromTheBag(client, kDiamondHandFragment, 3));
  ASSERT_TRUE(client.until([&] { return client.shows("成功出售") || client.shows("出售失败"); }, 5)) << texts(client);

  const bool sold = k.answer == SaleAnswerOfTheService::TheService;
  EXPECT_EQ(client.shows("成功出售"), sold) << texts(client);
  EXPECT_EQ(client.shows("出售失败"), !sold) << texts(client);
  EXPECT_EQ(service.itemCount(r.uid, kDiamondHandFragment), sold ? 7 : 10);
  EXPECT_EQ(service.itemCount(r.uid, kGold), sold ? kBagPlayerGold + 300 : kBagPlayerGold);
  // The client shows what the service holds: the bar's gold and the cell's count.
  const std::int64_t gold = sold ? kBagPlayerGold + 300 : kBagPlayerGold;
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, gold); }, 5)) << texts(client);
  const std::string pieces = sold ? "7" : "10";
  const auto cellShows = [&] {
    const DriveTree tree = client.tree();
    const auto cell = tree.byName("bagItem_" + std::to_string(kDiamondHandFragment));
    if (!cell) return false;
    for (const auto& n : tree.subtree(cell->id)) {
      if (n.text == pieces) return true;
    }
    return false;
  };
  clearDialogs(client);
  EXPECT_TRUE(client.until(cellShows, 5)) << texts(client);
  ASSERT_EQ(client.quit(), 0);

  // Kept: the next opening of the game finds the same in the bag.
  DriverSession again(argsFor(service), client.writableFolder());
  ASSERT_NO_FATAL_FAILURE(atHome(again));
  EXPECT_TRUE(again.until([&] { return profileBarShows(again, gold); }, 5)) << texts(again);
  EXPECT_EQ(service.itemCount(r.uid, kDiamondHandFragment), sold ? 7 : 10);
  again.quit();
}

INSTANTIATE_TEST_SUITE_P(Answers, BagSaleDrive,
                         ::testing::Values(BagSaleCase{"Taken", SaleAnswerOfTheService::TheService},
                                           BagSaleCase{"Refused", SaleAnswerOfTheService::Refused}),
                         [](const ::testing::TestParamInfo<BagSaleCase>& info) {
                           return std::string(info.param.name);
                         });

// The service itself refuses what the player does not hold or cannot sell, whatever the client
// asks for; a refusal changes nothing, a sale pays the table's price (not the one asked).
TEST(BagSaleService, SellsWhatIsHeldAtItsOwnPriceAndRefusesTheRest) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  fakes::testing::ServiceClient c(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
  ASSERT_EQ(c.loginAsGuest("sale-device")["code"].asInt(), 200);
  const std::int64_t uid = c.uid();
  service.grant(uid, Value::list({Value::map({{"id", kDiamondHandFragment}, {"count", 2}})}));
  const std::int64_t gold = service.itemCount(uid, kGold);
  struct Ask {
    const char* what;
    Value item;
    bool sold;
  };
  const std::vector<Ask> asks = {
      {"no item id", Value::map({{"price", 100}, {"num", 1}}), false},
      {"more than held", Value::map({{"id", kDiamondHandFragment}, {"price", 100}, {"num", 3}}), false},
      {"no pieces", Value::map({{"id", kDiamondHandFragment}, {"price", 100}, {"num", 0}}), false},
      {"gold is not for sale", Value::map({{"id", kGold}, {"price", 100}, {"num", 1}}), false},
      {"a higher price asked", Value::map({{"id", kDiamondHandFragment}, {"price", 5000}, {"num", 2}}), true},
  };
  for (const Ask& ask : asks) {
    SCOPED_TRACE(ask.what);
    const Value answer = c.call("backpack_sale_item", Value::map({{"uid", uid}, {"item", ask.item}}));
    EXPECT_EQ(answer["code"].asInt(-1) == 200, ask.sold) << answer["code"].asInt(-1);
    EXPECT_EQ(service.itemCount(uid, kDiamondHandFragment), ask.sold ? 0 : 2);
    EXPECT_EQ(service.itemCount(uid, kGold), ask.sold ? gold + 200 : gold);
  }
}

// Every picture of the shop is drawn when the shop is entered from the bag's shop button, a
// screen that loads none of the kit's pictures itself.
TEST(ShopFromTheBag, DrawsEveryPicture) {
  ReturningBagPlayer r;
  DriverSession client(argsFor(r.service), deviceOf(r.uid, kBagPlayerPassword));
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_TRUE(client.tapNamed("bagOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "BagScene"; }, 5)) << client.scene();
  client.wait(2.0);  // the home screen is gone, and with it what it alone used
  ASSERT_TRUE(client.tapText("商店")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(2.0);
  std::vector<std::string> missing;
  const DriveTree tree = client.tree();  // held: the loop reads its nodes
  for (const auto& n : tree.nodes()) {
    if (n.missing) missing.push_back(n.describe());
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_TRUE(client.findByImage("public_topbar_return.png").has_value());
  client.quit();
}

// The account logged in on the service from another device, for changes made there.
struct AccountElsewhere {
  AccountElsewhere(fakes::LoopbackGame& service, std::int64_t uid)
      : client(mj::testing::shippedSchema(), service.httpPort(), service.gamePort()) {
    const Value login = client.post("usr_login", Value::map({{"uid", uid}, {"password", kBagPlayerPassword}}));
    ok = login["code"].asInt() == 200 && client.enter(login)["code"].asInt() == 200;
  }
  fakes::testing::ServiceClient client;
  bool ok = false;
};

// The title dialog opens with its first requirement whole under the heading: no text of the
// requirement list straddles the list's top edge, and the first requirement's lines are there.
// A bound phone gives "安全可靠" (three requirements, more than the list's window holds) its
// phone requirement to claim; its tab is chosen after another's single requirement was shown.
TEST(TitleDialogDrive, OpensWithItsFirstRequirementWhole) {
  ReturningBagPlayer r;
  {
    AccountElsewhere other(r.service, r.uid);
    ASSERT_TRUE(other.ok);
    const Value bound = other.client.call("user_sms_submit_verification_code",
                                          Value::map({{"uid", r.uid},
                                                      {"phone", "13800138000"},
                                                      {"verifyCode", std::string(fakes::LoopbackGame::kSmsCode)},
                                                      {"smsCode", 1}}));
    ASSERT_EQ(bound["code"].asInt(), 200);
  }
  DriverSession client(argsFor(r.service), deviceOf(r.uid, kBagPlayerPassword));
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_TRUE(client.tapNamed("titleOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("achievementList").has_value(); }, 5)) << texts(client);
  client.wait(1.5);
  {
    // Its tab, chosen after the first tab's single requirement was shown.
    const DriveTree tabs = client.tree();
    std::optional<DriveNode> tab;
    for (const auto& n : tabs.nodes()) {
      if (n.text == "安全可靠") tab = tabs.ancestorOfType(n, "TitleTabCell");
      if (tab) break;
    }
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
    client.wait(1.0);
  }
  ASSERT_TRUE(client.shows("绑定手机号码")) << "the three requirements of 安全可靠 are listed: " << texts(client);
  const DriveTree tree = client.tree();
  const auto list = tree.byName("achievementList");
  ASSERT_TRUE(list);
  const float top = list->y + list->height;
  std::optional<DriveNode> highest;
  for (const auto& n : tree.subtree(list->id)) {
    if (!n.text || n.text->empty() || n.type != "Label") continue;
    EXPECT_FALSE(n.y < top - 1.0f && n.y + n.height > top + 1.0f) << "cut by the list's top edge: " << n.describe();
    if (n.y < top && (!highest || n.y > highest->y)) highest = n;
  }
  ASSERT_TRUE(highest) << texts(client);
  // The first row's requirement line stands within its row's height of the top, not the
  // progress line below it.
  EXPECT_NE(highest->text, "进度") << highest->describe();
  EXPECT_GT(highest->y, top - 60.0f) << highest->describe();
  // The layout check sees the same: nothing of the list is cut.
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("achievementList"), std::string::npos) << f.toJson();
  }
  client.quit();
}

// A device that logs in to the account for the first time (another folder, the account switched
// to by its number and password) shows the title the account wears and, the password being the
// player's, offers to change it rather than to set one.
TEST(TitleAfterANewDevice, TheProfileShowsTheWornTitleAndTheKnownPassword) {
  ReturningBagPlayer r;
  auto& service = r.service;
  {
    // The account wears its title on the service (worn from another device).
    AccountElsewhere other(service, r.uid);
    ASSERT_TRUE(other.ok);
    ASSERT_EQ(other.client.call("user_setting_info", Value::map({{"uid", r.uid}, {"newtitle", 101}}))["code"].asInt(),
              200);
    ASSERT_EQ(service.account(r.uid)->newtitle, 101);
  }
  DriverSession client(argsFor(service));  // a fresh folder: the device registers a guest first
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_NE(service.lastUid(), r.uid);
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  ASSERT_TRUE(client.tapNamed("changeAccount")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("SwitchAccountLayer").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(typeInto(client, "请输入账号", std::to_string(r.uid)));
  ASSERT_TRUE(typeInto(client, "请输入密码", kBagPlayerPassword));
  ASSERT_TRUE(client.tapText("确  定"));
  ASSERT_TRUE(client.until([&] { return profileBarShows(client, kBagPlayerGold); }, 15)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  EXPECT_NE(profileValue(client, "称    号:"), std::optional<std::string>("无")) << texts(client);
  EXPECT_TRUE(client.shows("修改密码")) << texts(client);
  EXPECT_FALSE(client.shows("设置密码")) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
