// The login road through the real start-up, only the servers faked: the player's own information
// starts the features' requests, the pushed system information fills the live-operation managers,
// a rebate won in the activity centre reaches the shop, a table's gold error asks for the player's
// information again, and a change of account empties what the previous account left.
#include <algorithm>

#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountNames.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/MarqueeBox.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/Stores.h"
#include "app/wiring/RealClientSupport.h"

namespace mj::wiringtest {
namespace {

// A hall the test without a login expects to exist, set against 104, which must not.
constexpr std::int64_t kOfflineHall = 102;

// The fixture brings up the client and the two fake servers but logs nobody in, so a test can run
// without an account or script further replies before it acts.
class LoginRoadTest : public RealClientTest {
 protected:
  // The base start-up comes first. startServers() then points the login endpoints at the loopback
  // server, so a login has to be requested after this method and not during start-up.
  void SetUp() override {
    RealClientTest::SetUp();
    startServers();
  }

  // Scripts the replies before asking, since the request is answered while the frames run. The
  // wait needs both conditions because the token check and the profile are separate replies: being
  // logged in does not yet mean that the user data has arrived.
  void logIn(std::int64_t uid) {
    serveLogin(uid);
    ASSERT_TRUE(gMgr().getLoginManager().quickLoginRegister());
    ASSERT_TRUE(
        peer_.until([] { return gMgr().getLoginManager().getIsLogin() && gMgr().getUserManager().getUserData(); }));
  }

  // True once the game server has counted at least one request of this name, whenever it came. It
  // cannot show that a request was repeated; for that, compare count() before and after.
  bool sent(std::string_view name) { return gameServer_->count(std::string(name)) > 0; }
};

TEST_F(LoginRoadTest, ThePlayersOwnInformationStartsTheFeaturesRequests) {
  logIn(4242);
  // The gift packages ask 0.1 s after the profile, the others at once.
  ASSERT_TRUE(peer_.until([this] { return sent(REQUEST_GET_PACKAGE_CONDITIONS); }));
  // The order of the names does not matter: a request that arrives while an earlier name is
  // awaited stays counted, so its own wait ends at once.
  for (std::string_view name :
       {REQUEST_RECHARGE_CARNIVAL_INFO, REQUEST_SURPASS_GET_INFO, TreasureManager::kMsgGetInfo}) {
    ASSERT_TRUE(peer_.until([this, name] { return sent(name); })) << name;
  }
  // Statistics now know the player: the gold and the login of every record.
  STManager::Hooks& st = gRZSTMgr().hooks();
  // 5000 is the gold in serveLogin's default user, so the hook has to read the profile that came
  // with this login.
  EXPECT_EQ(st.gold(), Value(5000));
  EXPECT_TRUE(st.isLogin());
  // The register day the older engine reads is the login reply's registration time.
  EXPECT_EQ(getValue(kAkRegisterTime).asInt(), 1700000000);
  // The screens see the player: the profile bar's money and the scene root's profile.
  EXPECT_EQ(defaultProfileServices().gold(), std::optional<std::int64_t>(5000)) << "no more 需登录获取";
  // Stops the test on a missing profile, because the next check dereferences it.
  ASSERT_TRUE(sceneServices().playerProfile());
  EXPECT_EQ(sceneServices().playerProfile()->nickname, "阿明");
  EXPECT_TRUE(sceneServices().isLogin());
}

// Runs without logIn(): the start-up's bindings alone must answer these questions.
TEST_F(LoginRoadTest, TheScreensAskTheHallsTheGuideAndTheMarqueeOfTheirManagers) {
  const SceneServices& s = sceneServices();
  EXPECT_TRUE(s.hallExists(kOfflineHall));
  EXPECT_FALSE(s.hallExists(104)) << "there is no offline hall 104";
  EXPECT_FALSE(s.singleHallIds().empty());
  ASSERT_TRUE(s.marqueeSource());
  // The count is compared with its earlier value, so lines already queued by the start-up do not
  // disturb the check.
  const std::size_t before = s.marqueeSource()->getMessageCount();
  s.addMarqueeInfo("欢迎");
  EXPECT_EQ(s.marqueeSource()->getMessageCount(), before + 1);
  EXPECT_FALSE(s.isGuideMainLineFinished()) << "a new player's guide is still ahead";
  // Shows that a bound function answered both hall questions, so the false for 104 is a real
  // answer and not that of an empty seam.
  EXPECT_EQ(s.hallExists.unboundCalls(), 0u);
}

TEST_F(LoginRoadTest, TheLoginPushFillsTheLiveOperationsManagers) {
  logIn(4242);
  // Registered before the push, or the event could pass unheard.
  HeardOnBus heard({EVENT_ON_USER_SYSTEM_INFO});
  gameServer_->push("on_user_system_info",
                    Value::map({{"contentsMarquee", Value::list({"欢迎来到麻将"})},
                                {"relief", Value::list({1000, 2000})},
                                {"showRelief", Value::list({1, 1})},
                                {"maxReliefAwardTimes", 3},
                                {"didReliefAwardTimes", 1},
                                {"indexRelief", 1},
                                {"notice", Value::map({{"id", 9}, {"model", 1}, {"content", "停服维护"}})},
                                {"redEnable", true},
                                {"sign02022Code", 200},
                                {"isDrawToday", false},
                                {"sysMessageNum", 4},
                                {"usrMessageNum", 2}}));
  // The push travels over the socket and is read as frames run, so the managers are checked after
  // the event has been heard.
  ASSERT_TRUE(peer_.until([&heard] { return heard.count(EVENT_ON_USER_SYSTEM_INFO) > 0; }));

  EXPECT_TRUE(gMgr().getReliefManager().checkNetRelief()) << "the pushed relief offer is in";
  EXPECT_GT(gMgr().getMarqueeManager().getMessageCount(), 0u);
  EXPECT_TRUE(gMgr().getNoticeManager().getDidGetNotice());
  EXPECT_TRUE(gMgr().getHongBaoManager().isOpen());
  EXPECT_TRUE(gMgr().getSignManager().getSign02022Open());
  // The push carries 4 system and 2 user messages; the different numbers would expose a mix-up of
  // the two.
  EXPECT_EQ(gMgr().getMessageManager().getSysNum(), Value(4));
  ASSERT_TRUE(peer_.until([this] { return sent(REQUEST_ACTIVITY_LIST); })) << "the activity list is asked for";
}

TEST_F(LoginRoadTest, AnotherAccountFindsNothingOfThePreviousOne) {
  logIn(4242);
  // The first account leaves a trace in three separate places: a red point, a mini-game value and
  // the sign-in flag. Each has its own check at the end.
  packageStorageHelper().updateStorageRedPointData(true, 20, PackageStorageHelper::Award, true);
  gMgr().getMiniGamesManager().setValueForKey("202_myRecord", Value(77));
  gMgr().getSignManager().setTodayShowed(true);

  // The next login brings another account.
  gMgr().getLoginManager().closeConnect();
  serveLogin(5151);
  // Set after serveLogin(), which scripts usr_login too; this reply also carries the password.
  loginServer_->respond("usr_login", [this](const Value&) {
    return Value::map({{"code", 200},
                       {"uid", 5151},
                       {"password", "pw-5151"},
                       {"token", "tok-5151"},
                       {"ip", "127.0.0.1"},
                       {"port", static_cast<std::int64_t>(gameServer_->port())},
                       {"http", 8080},
                       {"registerTime", 1700000000}});
  });
  ASSERT_TRUE(gMgr().getLoginManager().requestLogin(5151, "pw-5151", false));
  // The login flag does not say whose login it is, so the stored uid must have become 5151 as
  // well.
  ASSERT_TRUE(peer_.until([] { return getValue(kUid).asInt() == 5151 && gMgr().getLoginManager().getIsLogin(); }));

  EXPECT_FALSE(packageStorageHelper().getRedPoint(20, PackageStorageHelper::Award));
  // The value must be gone altogether; a record reset to 0 would fail here.
  EXPECT_TRUE(gMgr().getMiniGamesManager().getValueForKey("202_myRecord").isAbsent());
  EXPECT_FALSE(gMgr().getSignManager().getTodayShowed());
}

TEST_F(LoginRoadTest, ARebateWonInTheActivityCentreReachesTheShop) {
  logIn(4242);
  // This reply holds no rebate figure, so the 3.0 awaited below has to come from the pushed
  // buffTimes of 3.
  gameServer_->respond("shopping_rebate_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  ASSERT_EQ(gMgr().getStoreManager().getRebateValue(), 0.0);
  gameServer_->push("on_activity_rebate_update", Value::map({{"activityInfo", Value::map({{"buffTimes", 3}})}}));
  ASSERT_TRUE(peer_.until([] { return gMgr().getStoreManager().getRebateValue() == 3.0; }))
      << "the shop's prices know the rebate";
  ASSERT_TRUE(peer_.until([this] { return sent("shopping_rebate_get_info"); })) << "the shop asks for its rebate";
  // Kept in one variable so that begin() and end() belong to the same list.
  const auto asked = gameServer_->received();
  const auto it =
      std::find_if(asked.begin(), asked.end(), [](const auto& r) { return r.name == "shopping_rebate_get_info"; });
  ASSERT_NE(it, asked.end());
  EXPECT_EQ(it->body["uid"].asInt(), 4242);
}

TEST_F(LoginRoadTest, ATablesGoldErrorAsksForThePlayersInformationAgain) {
  logIn(4242);
  // Gold of 7000 differs from the 5000 of the login, which lets the last wait tell this answer
  // from the first profile.
  gameServer_->respond(std::string(REQUEST_USER_INFO), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"user", Value::map({{"uid", 4242}, {"gold", 7000}})}});
  });
  namespace seat = NetCode::SEAT;
  for (int code : {seat::LACK_OF_GOLD, seat::TOO_MUCH_GOLD, seat::GOLD_MISMATCHING}) {
    SCOPED_TRACE(code);
    // Taken anew for each code, since the requests add up: if the count stands at 1 before an
    // error, it must reach 2. Testing for equality also makes the wait fail if one error sends two
    // requests together.
    const std::size_t before = gameServer_->count(std::string(REQUEST_USER_INFO));
    gMgr().getSeatManager().handleError(code);
    ASSERT_TRUE(peer_.until([&] { return gameServer_->count(std::string(REQUEST_USER_INFO)) == before + 1; }));
    const auto asked = gameServer_->received();
    // Searches from the newest request backwards; a forward search would find the one left by an
    // earlier code.
    const auto it =
        std::find_if(asked.rbegin(), asked.rend(), [](const auto& r) { return r.name == REQUEST_USER_INFO; });
    ASSERT_NE(it, asked.rend());
    EXPECT_EQ(it->body["uid"].asInt(), 4242) << "the player's own uid, read at the time of the error";
  }
  // The server counts a request before the client has handled the reply, so the new gold needs a
  // wait of its own.
  ASSERT_TRUE(peer_.until([] { return gMgr().getUserManager().getGold() == std::optional<std::int64_t>(7000); }));
}

}  // namespace
}  // namespace mj::wiringtest
