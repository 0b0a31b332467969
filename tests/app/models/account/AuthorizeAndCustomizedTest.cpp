#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/network/NetCode.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using accounttest::AccountTest;
using nettest::EventRecorder;

class AuthorizeManagerTest : public AccountTest {
 protected:
  std::shared_ptr<AuthorizeManager> make(AuthorizeManager::Platform platform = {}) {
    auto manager = std::make_shared<AuthorizeManager>(std::move(platform));
    manager->init();
    return manager;
  }
  EventRecorder events_{kEventAuthFinished, kEventAuthSwitchAccountFinished, kEventAuthExit};
};

TEST_F(AuthorizeManagerTest, PlatformAnswersBecomeTheAuthorizationEvents) {
  auto auth = make();
  struct Case {
    const char* text;
    bool accepted;
    std::string_view event;
    std::int64_t code;
    const char* msg;
    std::int64_t type;
  };
  const Case cases[] = {
      {"app.authorizeFinished|200|登录成功|3", true, kEventAuthFinished, 200, "登录成功", 3},
      {"app.authorizeSwitchAccountFinished|201|取消|2", true, kEventAuthSwitchAccountFinished, 201, "取消", 2},
      {"app.authorizeExit|500|退出", true, kEventAuthExit, 500, "退出", 0},
      {"app.authorizeFinished|abc|x|3", false, {}, 0, "", 0},
      {"app.authorizeFinished|200|x|3|extra", false, {}, 0, "", 0},
      {"app.authorizeFinished|200", false, {}, 0, "", 0},
      {"ad.loaded|200|x|3", false, {}, 0, "", 0},
      {"app.authorizeFinished|200|x|3a", false, {}, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    events_.events.clear();
    EXPECT_EQ(auth->onPlatformCallback(c.text), c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(events_.events.empty());
      continue;
    }
    ASSERT_EQ(events_.events.size(), 1u);
    EXPECT_EQ(events_.events[0].name, c.event);
    EXPECT_EQ(events_.events[0].msg["code"].asInt(), c.code);
    EXPECT_EQ(events_.events[0].msg["msg"].str(), c.msg);
    EXPECT_EQ(events_.events[0].msg["authorizeType"].asInt(), c.type);
  }
  // The successful login stored its type and that an authorization once succeeded.
  EXPECT_EQ(getValue(kAuthorizeType).asInt(), 3);
  EXPECT_TRUE(getValue(kAuthorizeDidSuccess).asBool());
}

TEST_F(AuthorizeManagerTest, TheTypeListDecidesWhetherAPlatformLoginIsNeeded) {
  std::vector<int> offered = {0};
  AuthorizeManager::Platform platform;
  platform.typeList = [&offered] { return offered; };
  auto auth = make(platform);
  EXPECT_FALSE(auth->getNeedAuthorize());
  // Guest entry not offered: the guest type leaves the list.
  EXPECT_TRUE(auth->getAuthorizeTypeList().empty());
  offered = {0, 4};
  EXPECT_TRUE(auth->getNeedAuthorize());
  switches_[std::string(kConfigAuthorizeYoukeOpen)] = true;
  EXPECT_EQ(auth->getAuthorizeTypeList(), (std::vector<int>{0, 4}));
  EXPECT_EQ(auth->getNoYoukeAuthorizeTypeList(), (std::vector<int>{4}));

  // The last success counts while the platform still offers it.
  auth->setLastSuccessType(4);
  EXPECT_EQ(auth->getLastSuccessType(), 4);
  offered = {0, 5};
  EXPECT_EQ(auth->getLastSuccessType(), DefaultValueMap()[kAuthorizeType].isNumber()
                                            ? std::optional<std::int64_t>(DefaultValueMap()[kAuthorizeType].asInt())
                                            : std::nullopt);
}

TEST_F(AuthorizeManagerTest, OfflineHomeEntryNeedsGuestLoginAndAGuestOrAnEarlierSuccess) {
  auto auth = make();
  struct Case {
    bool youkeOpen;
    bool guestLimitedFromLogin;
    bool succeededBefore;
    bool showOpen;
    bool enterHome;
  };
  const Case cases[] = {{false, false, true, false, false},
                        {true, false, false, true, true},
                        {true, true, false, false, false},
                        {true, true, true, false, true}};
  gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] {
    return std::make_shared<GuestManager>(
        Value::list({Value::map({{"guestType", 1}, {"limitId", 1}, {"startDay", 1}})}));
  });
  for (const Case& c : cases) {
    switches_[std::string(kConfigAuthorizeYoukeOpen)] = c.youkeOpen;
    setValue(kIsGuest, c.guestLimitedFromLogin);
    setValue(kAkRegisterTime, accounttest::kNow);
    setValue(kAuthorizeDidSuccess, c.succeededBefore);
    EXPECT_EQ(auth->getYoukeShowOpen(), c.showOpen);
    EXPECT_EQ(auth->getEnableEnterHomeWhatNotReachable(), c.enterHome);
  }
  gMgr().clearManager(ManagerPath::kGuestManager);
  gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] { return std::make_shared<GuestManager>(); });
}

TEST_F(AuthorizeManagerTest, DebugBuildsSimulateThePlatformFromTheStore) {
  setValue(kDebugAuthOpen, true);
  setValue(kDebugAuthTypeList, "2,0,x,7");
  setValue(kDebugAuthLoginTime, 2.0);
  setValue(kDebugAuthLoginSuccess, true);
  auto auth = make();
  EXPECT_EQ(auth->getNoYoukeAuthorizeTypeList(), (std::vector<int>{2, 7}));
  EXPECT_TRUE(auth->getNeedAuthorize());
  EXPECT_FALSE(auth->getLoginSuccess());
  auth->authorizeLoginWithType(7);
  EXPECT_TRUE(auth->getWaitLogin());
  nettest::advanceSeconds(headless(), 1.9);
  EXPECT_TRUE(events_.events.empty());
  nettest::advanceSeconds(headless(), 0.2);
  ASSERT_EQ(events_.count(kEventAuthFinished), 1u);
  EXPECT_EQ(events_.events[0].msg["code"].asInt(), 200);
  EXPECT_EQ(events_.events[0].msg["msg"].str(), "登录成功");
  EXPECT_EQ(events_.events[0].msg["authorizeType"].asInt(), 7);
  EXPECT_FALSE(auth->getWaitLogin());
  EXPECT_TRUE(auth->getLoginSuccess());

  setValue(kDebugAuthLoginSuccess, false);
  auth->authorizeLoginWithType(2);
  nettest::advanceSeconds(headless(), 2.1);
  ASSERT_EQ(events_.count(kEventAuthFinished), 2u);
  EXPECT_EQ(events_.events[1].msg["code"].asInt(), 500);
  EXPECT_EQ(events_.events[1].msg["msg"].str(), "登录失败");

  // A failed set-up reports itself once its time ran out.
  setValue(kDebugAuthInitTime, 1.0);
  setValue(kDebugAuthInitSuccess, false);
  auto failing = make();
  nettest::advanceSeconds(headless(), 1.1);
  ASSERT_EQ(events_.count(kEventAuthFinished), 3u);
  EXPECT_EQ(events_.events[2].msg["msg"].str(), "初始化失败");

  // A release build never reads the debug switches.
  AccountLinks links;
  links.releaseBuild = true;
  setAccountLinks(std::move(links));
  EXPECT_FALSE(make()->getNeedAuthorize());
}

class CustomizedManagerTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    AccountLinks links;
    links.stEvent = [this](int id, const std::string& label) { stats_.emplace_back(id, label); };
    links.showToast = [this](std::string_view text, double seconds) {
      toast_ = std::string(text);
      toastSeconds_ = seconds;
    };
    links.openUrl = [this](const std::string& url) { opened_ = url; };
    setAccountLinks(std::move(links));
    setValue(kUid, 5001);
  }
  void connect() {
    bool connected = false;
    ASSERT_TRUE(
        socket_->connect("127.0.0.1", gameServer_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected; }));
  }
  static Value signConfig() {
    return Value::map({{"infoProtoName", "activity_tcp_oppo_sign_info"},
                       {"awardProtoName", "activity_tcp_oppo_get_sign_award"},
                       {"resVer", "1.0"},
                       {"colorStr", "#054400"}});
  }
  std::shared_ptr<CustomizedManager> make() {
    auto manager = std::make_shared<CustomizedManager>(signConfig());
    manager->init();
    return manager;
  }
  void loadQianyi(CustomizedManager& m, bool match, bool didAward, std::int64_t channel, const char* package = "") {
    gameServer_->respond("oppo_qianyi_get_info", [=](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200},
                         {"match", match},
                         {"didAward", didAward},
                         {"isForce", true},
                         {"award", Value::map({{"qianyiUrl", "http://new.invalid/app"},
                                               {"qianyiPackage", package},
                                               {"qianyiChannel", channel},
                                               {"qianyiName", "新麻将"}})}});
    });
    const std::size_t before = events_.count(kEventResponseQianyiInfo);
    ASSERT_TRUE(m.requestQianyiInfo(5001));
    ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseQianyiInfo) == before + 1; }));
  }
  std::vector<std::pair<int, std::string>> stats_;
  std::string toast_;
  double toastSeconds_ = 0;
  std::string opened_;
  EventRecorder events_{kEventResponseQianyiInfo, kEventResponseQianyiGetAward, kEventResponseCustomizedSignInfo,
                        kEventResponseCustomizedSignAward};
};

TEST_F(CustomizedManagerTest, TheMigrationNoticeDependsOnChannelAndAward) {
  connect();
  switches_[std::string(kConfigQianyiOpen)] = true;
  struct Case {
    const char* name;
    bool match;
    bool didAward;
    std::int64_t newChannel;
    std::optional<int> kind;
  };
  const Case cases[] = {
      {"on the new channel, not taken", true, false, 999, 3},
      {"on the new channel, taken", true, true, 999, std::nullopt},
      {"elsewhere, not taken", true, false, 12, 1},
      {"elsewhere, taken", true, true, 12, 2},
      {"no match", false, false, 12, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = make();
    loadQianyi(*m, c.match, c.didAward, c.newChannel);
    EXPECT_EQ(m->getNeedShowAlert(), c.kind);
  }
  auto m = make();
  loadQianyi(*m, true, false, 12);
  switches_[std::string(kConfigQianyiOpen)] = false;
  EXPECT_FALSE(m->getNeedShowAlert());
}

TEST_F(CustomizedManagerTest, TheMigrationFileBelongsToOneAccount) {
  connect();
  {
    auto m = make();
    loadQianyi(*m, true, false, 12);
    EXPECT_TRUE(m->getQianyiIsForce());
    gameServer_->respond("oppo_qianyi_get_award", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", NetCode::USR::HAS_GET_OPPO_MOVE_AWARD}});
    });
    ASSERT_TRUE(m->requestQianyiGetAward(5001));
    EXPECT_TRUE(m->getIsRequestingQianyiAward());
    ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseQianyiGetAward) == 1; }));
    EXPECT_FALSE(m->getIsRequestingQianyiAward());
    EXPECT_TRUE(m->getDidGetQianyi());
  }
  // The same account on the next run knows the award was taken.
  {
    auto m = make();
    EXPECT_TRUE(m->getDidGetQianyi());
    EXPECT_EQ(m->getQianyiFile()["info"]["award"]["qianyiName"].str(), "新麻将");
  }
  // Another account's file is emptied at start.
  setValue(kUid, 6006);
  auto m = make();
  EXPECT_FALSE(m->getDidGetQianyi());
  EXPECT_TRUE(m->getQianyiFile().empty());
  auto again = make();
  EXPECT_TRUE(again->getQianyiFile().empty());
}

TEST_F(CustomizedManagerTest, TheDownloadPageOpensUnlessTheNewAppIsTakenAlready) {
  connect();
  auto m = make();
  loadQianyi(*m, true, false, 12);
  m->gotoDownloadPage();
  EXPECT_EQ(opened_, "http://new.invalid/app");
  EXPECT_TRUE(toast_.empty());
  loadQianyi(*m, true, true, 12);
  opened_.clear();
  m->gotoDownloadPage();
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(toast_, "该版本已暂停使用，请点击新麻将进行游戏");
  EXPECT_EQ(toastSeconds_, 10.0);

  m->stQianyiTipUpdateAlertClicked("更新");
  m->stQianyiForceUpdateAlertClicked("下载");
  m->stQianyiTipUpdateAlertShow(false);
  EXPECT_EQ(stats_, (std::vector<std::pair<int, std::string>>{{326, "更新;true"}, {328, "下载"}, {325, "false"}}));
}

TEST_F(CustomizedManagerTest, TheGameCentreSignInAskedOnceAndTakenOnce) {
  connect();
  auto m = make();
  EXPECT_EQ(m->getConfig()["color"], Value::map({{"r", 5}, {"g", 68}, {"b", 0}}));
  std::string resVer = "1.0";
  gameServer_->respond("activity_tcp_oppo_sign_info", [&resVer](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200},
                       {"enableAward", true},
                       {"resVer", resVer},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 2000}})})}});
  });
  gameServer_->respond("activity_tcp_oppo_get_sign_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", CustomizedManager::kSignAwardAlreadyCode}});
  });
  ASSERT_TRUE(m->requestCustomizedSignInfo(5001));
  EXPECT_FALSE(m->requestCustomizedSignInfo(5001));  // one in flight
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseCustomizedSignInfo) == 1; }));
  EXPECT_FALSE(m->requestCustomizedSignInfo(5001));  // data exists
  ASSERT_TRUE(m->getCustomizedSignData());
  EXPECT_TRUE(m->getCustomizedSignData()->getEnableAward());
  EXPECT_EQ(m->getCustomizedSignData()->getItemDataArr()[0]["count"].asInt(), 2000);
  EXPECT_EQ(gameServer_->received().front().body["resVer"].str(), "1.0");
  EXPECT_FALSE(m->checkUpdate());

  ASSERT_TRUE(m->requestCustomizedSignAward(5001));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseCustomizedSignAward) == 1; }));
  EXPECT_FALSE(m->getCustomizedSignData()->getEnableAward());
  EXPECT_EQ(stats_.back(), std::make_pair(162, std::string("6001")));

  // Sign data of another resource version starts the channel resource update.
  auto outdated = make();
  resVer = "1.1";
  ASSERT_TRUE(outdated->requestCustomizedSignInfo(5001));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseCustomizedSignInfo) == 2; }));
  std::function<void()> finish;
  outdated->setResourceUpdater([&finish](std::function<void()> done) { finish = std::move(done); });
  EventRecorder updated{kEventDidUpdateCustomizedResource};
  EXPECT_TRUE(outdated->checkUpdate());
  ASSERT_TRUE(finish);
  EXPECT_EQ(updated.count(kEventDidUpdateCustomizedResource), 0u);
  finish();
  EXPECT_EQ(updated.count(kEventDidUpdateCustomizedResource), 1u);
}

}  // namespace
}  // namespace mj
