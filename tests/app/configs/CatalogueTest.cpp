/*
 * Checks the app's constant catalogues, its server endpoint settings and its ID card region list
 * against fixed expected values. The catalogue tests mostly walk whole lists and compare a list's
 * size with that of a set or map built from it, so a repeated entry shows up as a difference in
 * size. Most of the build configuration tests work on their own endpoints made from
 * testDeployment() and share nothing. The exception is the test that swaps the deployment settings
 * of the whole process, which must put the earlier ones back before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IDCardConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SeatTaskIdConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  // std::toupper is undefined for negative values other than EOF, so a plain char has to pass
  // through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The upper-case form is the map key and the original spelling its value, so two names that differ
// only in case meet on one key and the failure message can show both.
TEST(Catalogues, BusNamesStayDistinctWhenFoldedToOneCase) {
  // Everything that travels on the app's bus under a catalogue name: the shared events, the
  // server pushes (posted under their message names) and the hall-count answer.
  std::map<std::string, std::string_view> seen;
  // ASSERT_FALSE returns from this lambda only, not from the test: an empty name is reported and
  // skipped, and the remaining names are still checked.
  auto add = [&](std::string_view name) {
    ASSERT_FALSE(name.empty());
    // emplace leaves an existing entry as it is, so after a clash the iterator points at the name
    // that was added first.
    auto [it, fresh] = seen.emplace(upper(name), name);
    EXPECT_TRUE(fresh) << "'" << name << "' folds onto '" << it->second << "'";
  };
  for (auto n : kEventConfigNames) add(n);
  for (auto n : kProtoPushNames) add(n);
  add(EVENT_RESPONSE_HALL_ONLINE_NUM);
  // The extra 1 is the hall-count answer. A skipped or clashing name adds no entry, which makes
  // the total fall short.
  EXPECT_EQ(seen.size(), kEventConfigNames.size() + kProtoPushNames.size() + 1);
}

// Two constants carry the same request text for the player detail, so that text is listed twice. A
// use count of 2 anywhere else means that two requests have become indistinguishable by name.
TEST(Catalogues, RequestNamesAreDistinctExceptTheSharedPlayerDetail) {
  std::map<std::string_view, int> uses;
  for (auto n : kProtoRequestNames) ++uses[n];
  for (const auto& [name, count] : uses) {
    if (name == REQUEST_RANKMATCH_GET_PLAYER_DETAIL) {
      EXPECT_EQ(count, 2) << name;
    } else {
      EXPECT_EQ(count, 1) << name;
    }
  }
  EXPECT_EQ(REQUEST_RANKMATCH_GET_PLAYER_DETAIL, REQUEST_RANK_GET_PLAYER_DETAIL);
  for (auto n : kProtoPushNames) EXPECT_EQ(n.substr(0, 3), "on_") << n;
}

// Each row is checked in both directions: the hall id is split into mode and game type, and
// makeHallId must join the two back into the same id. Two halls with the same mode and type could
// therefore not both pass.
TEST(Catalogues, HallIdGivesItsModeAndGameType) {
  struct Case {
    int hall;
    int mode;
    int type;
  };
  const Case cases[] = {
      {k2SingleHall, kGameSingleMode, kGuoBiaoErRenGame},
      {k4SingleHall, kGameSingleMode, kGuoBiaoDaZhongGame},
      {kXueLiuChengHeSingleHall, kGameSingleMode, kRaVaravXueLiuGame},
      {kGuiYangZhuoJiSingleHall, kGameSingleMode, kGuiYangZhuoJiGame},
      {kRaVaravXueZhanSingleHall, kGameSingleMode, kRaVaravXueZhanGame},
      {k2ClassicHall, kGameOnlineMode, kGuoBiaoErRenGame},
      {k4ClassicHall, kGameOnlineMode, kGuoBiaoDaZhongGame},
      {kXueLiuChengHeHall, kGameOnlineMode, kRaVaravXueLiuGame},
      {kFengKuangXueZhanHall, kGameOnlineMode, kRaVaravFengKuangGame},
      {kGuiYangZhuoJiHall, kGameOnlineMode, kGuiYangZhuoJiGame},
      {kRaVaravXueZhanHall, kGameOnlineMode, kRaVaravXueZhanGame},
      {903, kGameTutorialMode, kRaVaravXueLiuGame},
      {904, kGameTutorialMode, kRaVaravFengKuangGame},
      {906, kGameTutorialMode, kRaVaravXueZhanGame},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hallModeType(c.hall), c.mode) << c.hall;
    EXPECT_EQ(hallGameType(c.hall), c.type) << c.hall;
    EXPECT_EQ(makeHallId(c.mode, c.type), c.hall);
  }
  // Zero and negative ids give 0 from these lookups.
  EXPECT_EQ(hallGameType(0), 0);
  EXPECT_EQ(hallModeType(-5), 0);
  for (int hall : kFourPlayerHallList) {
    EXPECT_EQ(hallModeType(hall), kGameOnlineMode) << hall;
    EXPECT_NE(hallGameType(hall), kGuoBiaoErRenGame) << hall;
  }
}

TEST(Catalogues, OnlyListedNavigationActionsAreKnown) {
  const std::set<int> ids(EventActionId::kAllIds.begin(), EventActionId::kAllIds.end());
  EXPECT_EQ(ids.size(), EventActionId::kAllIds.size());
  // The sweep runs past both ends of the small ids, so it catches a listed id that is refused as
  // well as an unlisted one that is accepted.
  for (int id = -1; id <= 40; ++id) EXPECT_EQ(EventActionId::isKnownId(id), ids.count(id) == 1) << id;
  // The sweep takes its expectation from kAllIds and would follow any change to that list. These
  // fixed ids would not: adding 3 or 37 to the list fails here.
  EXPECT_FALSE(EventActionId::isKnownId(3));
  EXPECT_FALSE(EventActionId::isKnownId(37));
  EXPECT_TRUE(EventActionId::isKnownId(EventActionId::kShowMiniGameScene));
}

// Uniqueness is judged on the pair of store and key, so the same text may appear in two different
// stores but not twice in one.
TEST(Catalogues, SettingKeysAreDistinctWithinTheirStores) {
  std::set<std::pair<int, std::string_view>> seen;
  for (const SettingKeyInfo& k : kSettingKeys) {
    ASSERT_FALSE(k.key.empty());
    // A key shared by the main and the launcher store counts in both.
    std::vector<SettingStore> stores{k.store};
    // Splitting the combined store into its two parts makes such a key clash with an equal key
    // listed for Main alone or Launcher alone.
    if (k.store == SettingStore::MainAndLauncher) stores = {SettingStore::Main, SettingStore::Launcher};
    for (SettingStore s : stores) { EXPECT_TRUE(seen.emplace(static_cast<int>(s), k.key).second) << k.key; }
  }
  // Texts fixed by stored files and by the debug store editors.
  EXPECT_EQ(kAiRandomNum, "aiRandomNum");
  EXPECT_EQ(kDidPayRmb, "did_pay_rmb");
  EXPECT_EQ(kAiDelayTime, "AiDelayTime");
  EXPECT_EQ(kTodayDidDoneTaskIdList, "todayDidDoneTaskIdList");
}

// The same short name stands for different numbers in different catalogues: kGold is 101 as an
// item and 1 as a store tab. The qualifier in front of the name decides which number is used.
TEST(Catalogues, ClashingNamesLiveInTheirOwnCatalogues) {
  EXPECT_EQ(ItemId::kGold, 101);
  EXPECT_EQ(StoreTabId::kGold, 1);
  EXPECT_EQ(ItemId::kDiamond, 201);
  EXPECT_EQ(StoreTabId::kDiamond, 2);
  EXPECT_EQ(AlertId::kPayFailed, 30);
  EXPECT_EQ(OrderStatus::kPayFailed, 0);
  EXPECT_EQ(SeatTaskId::kDouble, 6);
}

TEST(Catalogues, AlertIdRangesAndPackageDialogs) {
  EXPECT_TRUE(AlertId::isMessageAlertId(AlertId::kPayAlert));
  EXPECT_FALSE(AlertId::isMessageAlertId(AlertId::kNotice));
  // The numbered package dialogs 23 to 31 are 1040 + the package number.
  const int dialogs[] = {AlertId::kPackage23AlertLayer, AlertId::kPackage24AlertLayer, AlertId::kPackage25AlertLayer,
                         AlertId::kPackage26AlertLayer, AlertId::kPackage27AlertLayer, AlertId::kPackage28AlertLayer,
                         AlertId::kPackage29AlertLayer, AlertId::kPackage30AlertLayer, AlertId::kPackage31AlertLayer};
  // The first entry must be 1040 + 23 = 1063 and the last 1040 + 31 = 1071, so the array above has
  // to stay in package order.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dialogs[i], 1040 + 23 + i);
  const std::set<int> packages(PackageIdConfig::kAllPackageIds.begin(), PackageIdConfig::kAllPackageIds.end());
  EXPECT_EQ(packages.size(), PackageIdConfig::kAllPackageIds.size());
  // 21 and 32 must stay out of the package list.
  EXPECT_EQ(packages.count(21), 0u);
  EXPECT_EQ(packages.count(32), 0u);
}

TEST(Catalogues, OrderStagesAndChargeStates) {
  struct Case {
    int status;
    int stage;
  };
  const Case stages[] = {{OrderStatus::kPayFailed, 1},
                         {OrderStatus::kPaySucceeded, 1},
                         {OrderStatus::kSubmitOrderSucceeded, 2},
                         {OrderStatus::kSubmitOrderFailed, 2},
                         {OrderStatus::kSubmitOrderUnkown, 2},
                         {OrderStatus::kCallPaySucceeded, 3},
                         {OrderStatus::kCallPayFailed, 3},
                         {7, 0},
                         {-1, 0}};
  // Success and failure of one step share a stage. Status 0 is a real status, kPayFailed, and
  // gives stage 1, while a stage of 0 is the answer for a status outside the catalogue, such as 7
  // or -1.
  for (const Case& c : stages) EXPECT_EQ(OrderStatus::stageOf(c.status), c.stage) << c.status;

  EXPECT_FALSE(ChargeStatus::isOutOfPlay(ChargeStatus::kInit));
  EXPECT_FALSE(ChargeStatus::isOutOfPlay(ChargeStatus::kCharge));
  EXPECT_TRUE(ChargeStatus::isOutOfPlay(ChargeStatus::kGiveUp));
  EXPECT_TRUE(ChargeStatus::isOutOfPlay(ChargeStatus::kWinEnd));
}

// ---- build configuration ----

DeploymentSettings testDeployment() {
  // Every host set here is different, so an endpoint built from the wrong field shows up in the
  // comparisons.
  DeploymentSettings d;
  d.loginHostPrimary = "l1.test";
  d.loginHostFallback = "l2.test";
  d.resourceHost = "res.test";
  d.downloadHost = "dl.test";
  d.paramHost = "param.test";
  d.payHost = "pay.test";
  return d;
}

TEST(BuildConfig, EndpointsFollowTheDeployment) {
  const ServerEndpoints e = makeServerEndpoints(testDeployment());
  EXPECT_EQ(e.LoginHttpIp, "l1.test");
  EXPECT_EQ(e.LoginHttpIp2, "l2.test");
  // Ports and paths are not part of testDeployment(); makeServerEndpoints supplies them.
  EXPECT_EQ(e.LoginHttpPort, 8001);
  EXPECT_EQ(e.LoginHttpPath, "pb");
  EXPECT_EQ(e.LogHttpIp, "res.test");
  EXPECT_EQ(e.LogHttpPort, 8003);
  EXPECT_EQ(e.UploadHttpPort, 8003);
  EXPECT_TRUE(e.GameHttpIp.empty());
  EXPECT_EQ(e.IconBaseUrl, "http://dl.test/kolt/res/");
  EXPECT_EQ(e.ParamHttpUrl, "param.test:8080");
  EXPECT_EQ(e.PayBaseUrl, "http://pay.test:8008");
  EXPECT_EQ(paramServiceUrl(e, "1", 0), "http://param.test:8080/client_parameter?type=1&time=0");
  EXPECT_EQ(messageServerUrl(e.LoginHttpIp, e.LoginHttpPort, e.LoginHttpPath, "ab12"),
            "http://l1.test:8001/pb?sign=ab12");
}

// The saved host is tried first and the build's other host second; with nothing saved, the primary
// host leads.
TEST(BuildConfig, LoginHostOrder) {
  const ServerEndpoints e = makeServerEndpoints(testDeployment());
  struct Case {
    const char* saved;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"", {"l1.test", "l2.test"}},
      {"l1.test", {"l1.test", "l2.test"}},
      {"l2.test", {"l2.test", "l1.test"}},
      {"debug.test", {"debug.test"}},  // a host of neither build: used alone, no fallback
  };
  for (const Case& c : cases) EXPECT_EQ(loginHostOrder(e, c.saved), c.order) << c.saved;
}

TEST(BuildConfig, ImageUrlsKeepFullUrls) {
  const ServerEndpoints e = makeServerEndpoints(testDeployment());
  EXPECT_EQ(userHeadImageUrl(e, "head/1.png"), "http://dl.test/kolt/res/head/1.png");
  EXPECT_EQ(userHeadImageUrl(e, "http://cdn.test/a.png"), "http://cdn.test/a.png");
  EXPECT_EQ(userHeadImageUrl(e, "https://cdn.test/a.png"), "https://cdn.test/a.png");
  EXPECT_EQ(iconImageUrl(e, "gold.png"), "http://dl.test/kolt/res/icon_img/gold.png");
  EXPECT_EQ(iconImageUrl(e, "http://cdn.test/i.png"), "http://cdn.test/i.png");
}

TEST(BuildConfig, OrderIdFromTheServerCannotChangeTheQuery) {
  const ServerEndpoints e = makeServerEndpoints(testDeployment());
  EXPECT_EQ(payOrderUrl(e, "20240101-77_a.b~", 42), "http://pay.test:8008/user/order?orderId=20240101-77_a.b~&uid=42");
  // Left as they are, "&" would start a second uid parameter and "#" would cut off the rest of the
  // query. Encoded as %26, %3D and %23, they remain part of the order id.
  EXPECT_EQ(payOrderUrl(e, "1&uid=7#x", 42), "http://pay.test:8008/user/order?orderId=1%26uid%3D7%23x&uid=42");
  // A byte above 0x7F is negative where char is signed, yet must still come out as exactly two hex
  // digits.
  EXPECT_EQ(percentEncode("a b/\xE4"), "a%20b%2F%E4");
}

TEST(BuildConfig, SavedEndpointsOverrideOnlyWithValuesOfTheRightKind) {
  ServerEndpoints e = makeServerEndpoints(testDeployment());
  Value store = Value::map({{std::string(kLoginHttpIp), "saved.test"},
                            {std::string(kLoginHttpPort), 9001},
                            {std::string(kLogHttpIp), 12},           // not a host: ignored
                            {std::string(kLogHttpPort), 70000},      // not a port: ignored
                            {std::string(kUploadHttpPort), "9003"},  // a port written as text
                            {std::string(kPayBaseUrl), "http://pay2.test:8008"}});
  // The endpoints are changed in place and each entry is judged on its own, so the two unusable
  // log values do not stop the others from being applied.
  applySavedEndpoints(e, store);
  EXPECT_EQ(e.LoginHttpIp, "saved.test");
  EXPECT_EQ(e.LoginHttpPort, 9001);
  EXPECT_EQ(e.LogHttpIp, "res.test");
  EXPECT_EQ(e.LogHttpPort, 8003);
  EXPECT_EQ(e.UploadHttpPort, 9003);
  EXPECT_EQ(e.PayBaseUrl, "http://pay2.test:8008");
  EXPECT_EQ(e.UserHeadUrl, "dl.test");  // not saved: the build's value stays

  applySavedEndpoints(e, Value::list({1, 2}));  // not a store: nothing changes
  EXPECT_EQ(e.LoginHttpIp, "saved.test");
}

TEST(BuildConfig, DeploymentSettingsRebuildTheEndpointsOfTheRun) {
  // This is a copy, so it keeps the earlier settings while the process-wide ones are replaced
  // below.
  const DeploymentSettings before = deploymentSettings();
  EXPECT_EQ(before.httpSignSalt.size(), 32u);
  EXPECT_TRUE(std::all_of(before.httpSignSalt.begin(), before.httpSignSalt.end(),
                          [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }));
  setDeploymentSettings(testDeployment());
  // The checks between the two setDeploymentSettings calls are EXPECT, not ASSERT: a failed ASSERT
  // would leave the test early and later tests would run with the test hosts.
  EXPECT_EQ(serverEndpoints().LoginHttpIp, "l1.test");
  // serverEndpoints() gives access to the shared endpoints themselves, so this write is seen by
  // the next call.
  serverEndpoints().GameHttpIp = "game.test";
  EXPECT_EQ(serverEndpoints().GameHttpIp, "game.test");
  setDeploymentSettings(before);
  EXPECT_EQ(serverEndpoints().LoginHttpIp, before.loginHostPrimary);
  // Setting the deployment builds the endpoints anew, which drops the game host written above.
  EXPECT_TRUE(serverEndpoints().GameHttpIp.empty());
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Only the leading six characters select the region, so a full number and a bare six-digit code
// are both accepted. A well-formed code still has to be in the list: 110199 has the prefix of
// Beijing but is refused.
TEST(IDCardConfig, RegionTestOnTheFirstSixDigits) {
  struct Case {
    const char* number;
    bool known;
  };
  const Case cases[] = {
      {"110000199001011234", true},   // a province code
      {"110101199001011234", true},   // a county of Beijing
      {"440305", true},               // exactly six digits
      {"000000199001011234", false},  // no such division
      {"110199199001011234", false},  // inside Beijing, but not a division
      {"11010", false},               // too short
      {"1101x1199001011234", false},  // not digits
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isIdCardRegionCode(c.number), c.known) << c.number;

  const auto codes = IDCardConfig();
  // ASSERT stops the test here if the list is too short, before the indexed reads below.
  ASSERT_GT(codes.size(), 3000u);
  EXPECT_EQ(codes[0], 110000);
  EXPECT_EQ(codes[1], 110100);
  EXPECT_EQ(codes[2], 110101);
  // The predicate matches a pair that is equal or falling, so finding none means that the codes
  // rise strictly and contain no duplicates.
  EXPECT_TRUE(std::adjacent_find(codes.begin(), codes.end(), [](auto a, auto b) { return a >= b; }) == codes.end());
}

}  // namespace
}  // namespace mj
