/*
 * Drives the user manager from outside and checks the profile, the stored settings and the events
 * that result. Input arrives as the answer to a request, as a push over the socket, or as a
 * message posted directly with sendMsg. The first two finish later, so a test connects first and
 * then waits until the count of the expected event rises; after sendMsg the results are checked at
 * once. Calls into the rest of the app are observed through AccountLinks, whose callbacks write
 * into locals of the test. One event recorder is shared by the whole fixture, so its counts add up
 * during a test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AccountTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/network/NetCode.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using accounttest::AccountTest;
using nettest::EventRecorder;

// The uid that counts as the own player in these tests. SetUp stores it under kUid, and records or
// settings under another uid, such as 99 or 6002 below, have to stay apart from it.
constexpr std::int64_t kOwnUid = 5001;

class UserManagerTest : public AccountTest {
 protected:
  // The uid is stored before the push objects are registered, so every push or answer in a test
  // can already be matched with the own player.
  void SetUp() override {
    AccountTest::SetUp();
    setValue(kUid, kOwnUid);
    // Start-up registers the push objects of the publishing managers; here the test does.
    gMgr().getUserManager().initPublishListener();
  }

  UserManager& user() { return gMgr().getUserManager(); }

  // Connects the socket client to the fake game server (no login needed for these requests).
  void connect() {
    // The callback writes to this local by reference, which is why the wait for it happens inside
    // this function. A failed ASSERT in a helper leaves only the helper; the calling test runs on.
    bool connected = false;
    ASSERT_TRUE(
        socket_->connect("127.0.0.1", gameServer_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    // Waits for both ends: the client's callback and the server's own count of connections. A push
    // sent while the server does not yet know the connection would have nobody to go to. The count
    // must be exactly 1, so a test connects once.
    ASSERT_TRUE(peer_.until([&] { return connected && gameServer_->connections() == 1; }));
  }

  // The own profile from a self-information answer.
  void loadProfile(Value user, Value extra = Value::map()) {
    // The responder is called after this statement has finished, so it holds copies of both
    // values. The fields of extra lie beside "user" at the top of the answer, not inside it; code
    // and user are set last and win over entries of the same name in extra.
    gameServer_->respond("user_self_info", [user, extra](const Value&) -> std::optional<Value> {
      Value answer = extra;
      answer.set("code", 200);
      answer.set("user", user);
      return answer;
    });
    // Counting before the request and waiting for one more lets a test load several profiles in a
    // row without clearing the recorder.
    const std::size_t before = events_.count(kEventDidResponseSelfInfo);
    ASSERT_TRUE(user_ref().requestSelfInfo());
    ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseSelfInfo) == before + 1; }));
  }
  UserManager& user_ref() { return gMgr().getUserManager(); }

  // Sends a push from the game server and waits until its event was posted.
  void push(const std::string& name, const Value& body, std::string_view event) {
    // The wait ends on the event and not on the sending, so the manager has dealt with the push
    // when this returns. The event has to be one of those that events_ is built with.
    const std::size_t before = events_.count(event);
    gameServer_->push(name, body);
    ASSERT_TRUE(peer_.until([&] { return events_.count(event) == before + 1; }));
  }

  // Constructed with the fixture, and so before SetUp runs. A test that waits for a further event
  // has to add its name here or use a recorder of its own.
  EventRecorder events_{kEventDidResponseSelfInfo, kEventDidResponseUserInfo, kEventResponseSetUserInfo,
                        kEventResponseSetPassword, kEventResponseUploadImage, kEventResponseSubmitSmsVerificationCode,
                        kEventUserGoldChange,      EVENT_DID_LEVEL_UP,        EVENT_ON_USER_ICON_CHANGE,
                        EVENT_ON_USER_INFO,        EVENT_ON_USER_SYSTEM_INFO, EVENT_RESPONSE_RESTORE};

  // Searches from the newest event backwards and gives null when there is none, so tests check the
  // count before they dereference the result. The pointer leads into the recorder's list: use it
  // before more events are recorded or the list is cleared.
  const EventRecorder::Event* last(std::string_view name) const {
    for (auto it = events_.events.rbegin(); it != events_.events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
};

// Without a profile the getters differ in how they say so: the profile, the gold and the new level
// are empty, while maximum gold and VIP level are plain zeros. Callers can tell "not known yet"
// from "none" only with the first group.
TEST_F(UserManagerTest, NoProfileBeforeTheFirstAnswerThenTheAnswerBecomesIt) {
  EXPECT_FALSE(user().getUserData());
  EXPECT_FALSE(user().getGold());
  EXPECT_EQ(user().getMaxGold(), 0);
  EXPECT_EQ(user().getUserVipLevel(), 0);
  EXPECT_FALSE(user().getNewLevel());
  connect();
  loadProfile(
      Value::map({{"uid", kOwnUid},
                  {"nickname", "阿明"},
                  {"lv", 4},
                  {"gold", 1200},
                  {"maxGold", 9000},
                  {"vipLevel", 3},
                  {"vipPoint", 450}}),
      Value::map({{"bindingPhone", "13812345678"}, {"reviewIcon", "head/review.png"}, {"registerVersion", "2.1.0"}}));
  auto data = user().getUserData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->getUid(), kOwnUid);
  EXPECT_EQ(data->getNickname(), "阿明");
  EXPECT_EQ(user().getGold(), 1200);
  EXPECT_EQ(user().getMaxGold(), 9000);
  EXPECT_EQ(user().getUserVipLevel(), 3);
  EXPECT_EQ(user().getNewLevel(), 4);
  // The first profile sets both the old and the new level, here to 4, so that logging in does not
  // look like a rise from nothing to level 4.
  EXPECT_EQ(user().getOldLevel(), 4);
  EXPECT_EQ(user().getBindingPhoneNumber(), "13812345678");
  // The answer holds a path relative to the head pictures, and the getter puts the resource
  // address in front of it.
  EXPECT_EQ(user().getReviewIconUrl(), "http://head.test/kolt/res/head/review.png");
  EXPECT_EQ(user().getRegisterVersion(), "2.1.0");
  // The VIP state arrived with the profile.
  EXPECT_EQ(gMgr().getVipManager().getCurrentVipLevel(), 3);
  EXPECT_EQ(last(kEventDidResponseSelfInfo)->msg["code"].asInt(), 200);
  // The request named the player and the A/B switch of the dealing engine.
  const auto seen = gameServer_->received();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].body["uid"].asInt(), kOwnUid);
  EXPECT_FALSE(seen[0].body["roomAb"].isAbsent());
}

// Three outcomes hang on two numbers of the answer. A gameId other than 0 restores the seats from
// the device. With gameId 0 the weak-network game is saved as none, and then roomId decides: 31
// asks the server to restore room 31, while 0 clears the seats and posts the restore event.
TEST_F(UserManagerTest, TheSelfInformationAnswerDecidesHowAnUnfinishedGameIsRestored) {
  struct Calls {
    int restoreSeat = 0;
    int saveNone = 0;
    std::int64_t serverRestoreRoom = 0;
    int initSeat = 0;
  };
  Calls calls;
  AccountLinks links;
  // This and the next link are read while the request is built: their numbers turn up as gameId
  // and minGold in its body, checked at the end.
  links.weakGameId = [] { return std::int64_t{77}; };
  links.minGold = [] { return std::int64_t{300}; };
  links.restoreSeatData = [&calls] { ++calls.restoreSeat; };
  links.saveWeakGameNone = [&calls] { ++calls.saveNone; };
  links.requestServerRestore = [&calls](std::int64_t room) { calls.serverRestoreRoom = room; };
  links.initSeatDataAndClearPlayer = [&calls] { ++calls.initSeat; };
  setAccountLinks(std::move(links));
  connect();

  struct Case {
    const char* name;
    std::int64_t gameId;
    std::int64_t roomId;
    int restoreSeat, saveNone;
    std::int64_t serverRoom;
    int initSeat;
    std::size_t restoreEvents;
  };
  const Case cases[] = {
      {"a weak-network game the server holds", 12, 0, 1, 0, 0, 0, 0},
      {"a room to restore from the server", 0, 31, 0, 1, 31, 0, 0},
      {"nothing to restore", 0, 0, 0, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset in place, because the links hold a reference to this object. The events are cleared as
    // well, so each row counts its restore events from zero.
    calls = {};
    events_.events.clear();
    loadProfile(Value::map({{"uid", kOwnUid}}), Value::map({{"gameId", c.gameId}, {"roomId", c.roomId}}));
    EXPECT_EQ(calls.restoreSeat, c.restoreSeat);
    EXPECT_EQ(calls.saveNone, c.saveNone);
    EXPECT_EQ(calls.serverRestoreRoom, c.serverRoom);
    EXPECT_EQ(calls.initSeat, c.initSeat);
    EXPECT_EQ(events_.count(EVENT_RESPONSE_RESTORE), c.restoreEvents);
  }
  // The weak-network game and minimum gold of the online game went with the request.
  const auto seen = gameServer_->received();
  EXPECT_EQ(seen.back().body["gameId"].asInt(), 77);
  EXPECT_EQ(seen.back().body["minGold"].asInt(), 300);
}

// The comparison runs against the old level, not against the previous profile. The first profile
// makes it 5, so the push with 7 posts one event from 5 to 7. didShowLevelUp moves the old level
// up to 7, and the next push with 7 is then no rise.
TEST_F(UserManagerTest, AProfileWithAHigherLevelPostsTheLevelUpOnce) {
  connect();
  loadProfile(Value::map({{"uid", kOwnUid}, {"lv", 5}}));
  EXPECT_EQ(events_.count(EVENT_DID_LEVEL_UP), 0u);
  push("on_user_info", Value::map({{"user", Value::map({{"uid", kOwnUid}, {"lv", 7}})}, {"groupId", 4}}),
       EVENT_ON_USER_INFO);
  ASSERT_EQ(events_.count(EVENT_DID_LEVEL_UP), 1u);
  EXPECT_EQ(last(EVENT_DID_LEVEL_UP)->msg["oldLevel"].asInt(), 5);
  EXPECT_EQ(last(EVENT_DID_LEVEL_UP)->msg["newLevel"].asInt(), 7);
  EXPECT_EQ(user().getUserData()->getLevel(), 7);
  // The group number stands beside the user record in the push, so it is taken over separately
  // from the profile.
  EXPECT_EQ(user().getUserGroupId().asInt(), 4);
  // Until the rise is shown, every profile still compares with the old level.
  user().didShowLevelUp();
  EXPECT_EQ(user().getOldLevel(), 7);
  push("on_user_info", Value::map({{"user", Value::map({{"uid", kOwnUid}, {"lv", 7}})}}), EVENT_ON_USER_INFO);
  EXPECT_EQ(events_.count(EVENT_DID_LEVEL_UP), 1u);
  // Another player's record never becomes the profile.
  push("on_user_info", Value::map({{"user", Value::map({{"uid", 99}, {"lv", 30}})}}), EVENT_ON_USER_INFO);
  // The push helper has waited for the event, so a stranger's record is still announced to
  // listeners; it just leaves the own profile at level 7 instead of 30.
  EXPECT_EQ(user().getUserData()->getUid(), kOwnUid);
  EXPECT_EQ(user().getUserData()->getLevel(), 7);
}

// The body of this push is flat, with uid and icon at the top and no user record around them. The
// profile keeps the relative path and builds the full address on reading, and the event passes the
// body on under "data".
TEST_F(UserManagerTest, TheHeadChangePushStoresTheIconAndTheReviewPicture) {
  connect();
  loadProfile(Value::map({{"uid", kOwnUid}, {"icon", "head/a.png"}}));
  push("on_user_icon_change", Value::map({{"uid", kOwnUid}, {"icon", "head/b.png"}, {"reviewIcon", "head/c.png"}}),
       EVENT_ON_USER_ICON_CHANGE);
  EXPECT_EQ(user().getUserData()->getIcon(), "head/b.png");
  EXPECT_EQ(user().getUserData()->getIconUrl(), "http://head.test/kolt/res/head/b.png");
  EXPECT_EQ(user().getReviewIconUrl(), "http://head.test/kolt/res/head/c.png");
  EXPECT_EQ(last(EVENT_ON_USER_ICON_CHANGE)->msg["data"]["icon"].str(), "head/b.png");
  // A push without a picture under review clears it.
  push("on_user_icon_change", Value::map({{"uid", kOwnUid}, {"icon", "head/b.png"}}), EVENT_ON_USER_ICON_CHANGE);
  // The icon itself is unchanged in that push, so only the absent reviewIcon field can have
  // emptied this.
  EXPECT_FALSE(user().getReviewIconUrl());
}

TEST_F(UserManagerTest, ProfileSettingsApplyOnlyWhenTheServerAccepts) {
  connect();
  loadProfile(Value::map({{"uid", kOwnUid}, {"nickname", "旧名"}, {"sex", 0}}));
  int code = 200;
  // The code is captured by reference, so changing the local switches the server from accepting to
  // refusing without a new responder.
  gameServer_->respond("user_setting_info", [&code](const Value&) -> std::optional<Value> {
    return Value::map({{"code", code}});
  });
  ASSERT_TRUE(user().requestSetUserInfo(kOwnUid, Value::map({{"nickname", "新名"}, {"newtitle", 3}})));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSetUserInfo) == 1; }));
  // The answer consists of a code alone, so the new values must come from the request, which the
  // manager has to remember until the answer arrives. The title is also written to the store under
  // kTitleId.
  EXPECT_EQ(user().getUserData()->getNickname(), "新名");
  EXPECT_EQ(user().getUserData()->getNewtitle(), 3);
  EXPECT_EQ(getValue(kTitleId).asInt(), 3);
  EXPECT_EQ(last(kEventResponseSetUserInfo)->msg["data"]["nickname"].str(), "新名");
  EXPECT_EQ(gameServer_->received().back().body["uid"].asInt(), kOwnUid);

  code = 500;
  // A refusal still posts the event, with its code, so a waiting screen gets its reply; sex keeps
  // the 0 of the loaded profile.
  ASSERT_TRUE(user().requestSetUserInfo(kOwnUid, Value::map({{"sex", 1}})));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSetUserInfo) == 2; }));
  EXPECT_EQ(user().getUserData()->getSex(), 0);
  EXPECT_EQ(last(kEventResponseSetUserInfo)->msg["code"].asInt(), 500);
}

// A password set goes to the server and nowhere else: the device keeps logging in with its
// token, the account counts as a full account from the answer on, and an older version's stored
// password goes from the store with it.
TEST_F(UserManagerTest, ANewPasswordIsKeptByNoStoreAndMakesAFullAccountOnSuccessOnly) {
  connect();
  setValue(kPassword, "older-version-pw");
  setValue(kToken, "tok-kept");
  setValue(kIsGuest, true);
  // The refusal comes first, while the store still holds the values set above, so it can be shown
  // that the failed attempt touches neither the old password nor the guest flag.
  int code = NetCode::USR::LOGIN_PASSWORD_ERROR;
  gameServer_->respond("user_setting_password", [&code](const Value&) -> std::optional<Value> {
    return Value::map({{"code", code}});
  });
  ASSERT_TRUE(user().requestSetPassword(kOwnUid, "brand-new", "wrong-old"));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSetPassword) == 1; }));
  EXPECT_EQ(getValue(kPassword).str(), "older-version-pw") << "a refusal changes nothing";
  EXPECT_TRUE(getValue(kIsGuest).asBool());
  EXPECT_EQ(last(kEventResponseSetPassword)->msg["code"].asInt(), NetCode::USR::LOGIN_PASSWORD_ERROR);

  code = 200;
  // An account that logs in by token passes the token in place of the old password; it goes out
  // unchanged in the oldPassword field.
  ASSERT_TRUE(user().requestSetPassword(kOwnUid, "brand-new", "tok-kept"));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSetPassword) == 2; }));
  EXPECT_EQ(getValue(kPassword).asString(), "");
  EXPECT_EQ(getValue(kToken).str(), "tok-kept");
  EXPECT_TRUE(getValue(kOriginalPwd).asBool());
  // The true is the fallback for a missing value, so the flag has to be stored as false; merely
  // removing it would fail here.
  EXPECT_FALSE(getValue(kIsGuest).asBool(true));
  // Searching the whole store as text also catches a copy under a key that nobody thought of.
  EXPECT_EQ(RZData()->toJson().find("brand-new"), std::string::npos) << "in no value of the player store";
  const auto sent = gameServer_->received().back().body;
  EXPECT_EQ(sent["oldPassword"].str(), "tok-kept");
  EXPECT_EQ(sent["newPassword"].str(), "brand-new");
  // The event carries no password.
  EXPECT_EQ(last(kEventResponseSetPassword)->msg.toJson().find("brand-new"), std::string::npos);
}

// The stored gold and the gold shown are two numbers: getGold adds the unsettled amount on each
// call. With 1000 stored and -300 unsettled it gives 700, and after setGold(2000) it gives 1700.
// The maximum follows the stored gold upwards, from 1500 to 2000, and stays there when the gold
// falls to 100.
TEST_F(UserManagerTest, GoldIncludesTheUnsettledGoldAndAChangePostsOnce) {
  std::int64_t unsettled = 0;
  std::vector<std::int64_t> toOnlineGame;
  AccountLinks links;
  links.unsettledGold = [&unsettled] { return unsettled; };
  links.updateProfileGold = [&toOnlineGame](std::int64_t g) { toOnlineGame.push_back(g); };
  setAccountLinks(std::move(links));
  connect();
  loadProfile(Value::map({{"uid", kOwnUid}, {"gold", 1000}, {"maxGold", 1500}}));
  unsettled = -300;
  EXPECT_EQ(user().getGold(), 700);
  user().setGold(2000);
  EXPECT_EQ(user().getMaxGold(), 2000);
  EXPECT_EQ(user().getGold(), 1700);
  user().setGold(2000);
  EXPECT_EQ(events_.count(kEventUserGoldChange), 1u);
  // The second setGold(2000) posts no event, since nothing changed, but the online game is told
  // both times.
  EXPECT_EQ(toOnlineGame, (std::vector<std::int64_t>{2000, 2000}));
  user().setGold(100);
  EXPECT_EQ(user().getMaxGold(), 2000);
  EXPECT_EQ(events_.count(kEventUserGoldChange), 2u);
}

// Balances are read and written through the links, so no connection is needed. The rows run in
// order on the same map, and later ones build on earlier ones: 500 + 250 = 750, then 750 - 5 = 745
// in the last row. 40 - 100 stops at 0. A missing or zero delta must not write at all, which the
// write count shows.
TEST_F(UserManagerTest, BeansAreAddedToTheOfflineBalanceNeverBelowZero) {
  std::map<std::int64_t, std::int64_t> beans = {{UserData::kSelfRobotId, 500}, {-1003, 40}};
  int writes = 0;
  AccountLinks links;
  links.robotBean = [&beans](std::int64_t uid) -> std::optional<std::int64_t> {
    auto it = beans.find(uid);
    if (it == beans.end()) return std::nullopt;
    return it->second;
  };
  links.setRobotBean = [&beans, &writes](std::int64_t uid, std::int64_t bean) {
    beans[uid] = bean;
    ++writes;
  };
  setAccountLinks(std::move(links));
  struct Case {
    std::optional<std::int64_t> delta;
    std::int64_t uid;
    std::int64_t after;
    int writes;
  };
  const Case cases[] = {
      {250, UserData::kSelfRobotId, 750, 1},
      {std::nullopt, UserData::kSelfRobotId, 750, 0},
      {0, -1003, 40, 0},
      {-100, -1003, 0, 1},
      {-5, UserData::kSelfRobotId, 745, 1},
  };
  for (const Case& c : cases) {
    writes = 0;
    user().addBean(c.delta, c.uid);
    EXPECT_EQ(user().getBean(c.uid), c.after);
    EXPECT_EQ(writes, c.writes);
  }
}

// Each link adds a word to one list, so a single comparison checks which parts of the push were
// handed on, in what order, and that nothing else was called. The push carries no achievements or
// marquee, so those two words must not appear.
TEST_F(UserManagerTest, TheSystemInformationPushIsHandedOnInOrder) {
  std::vector<std::string> calls;
  Value relief;
  AccountLinks links;
  // The device's room catalogue version. The first push names 4, which is newer, and the catalogue
  // is requested; the second names 3 and is not.
  links.roomConfigVer = [] { return std::int64_t{3}; };
  links.requestRoomConfig = [&calls] { calls.push_back("room"); };
  links.setLoopPackageGradeWay = [&calls](const Value& v) { calls.push_back("grade:" + v.toString()); };
  links.updateAchievementInfo = [&calls](const Value&) { calls.push_back("achievements"); };
  links.updateTaskInfo = [&calls](const Value&) { calls.push_back("tasks"); };
  links.updateReliefInfo = [&calls, &relief](const Value& v) {
    relief = v;
    calls.push_back("relief");
  };
  links.updateMarqueeInfo = [&calls](const Value&) { calls.push_back("marquee"); };
  links.requestAdvertisementGetInfo = [&calls] { calls.push_back("ad"); };
  links.didGetNotice = [] { return false; };
  links.updateNoticeInfo = [&calls](const Value&) { calls.push_back("notice"); };
  links.setDidGetNotice = [&calls](bool) { calls.push_back("noNotice"); };
  links.requestActivityList = [&calls](std::int64_t uid) { calls.push_back("activities:" + std::to_string(uid)); };
  links.updateHongBao = [&calls](const Value&, bool open) {
    calls.push_back(std::string("hongbao:") + (open ? "on" : "off"));
  };
  links.updateSign02022 = [&calls](bool open, bool) { calls.push_back(std::string("sign:") + (open ? "on" : "off")); };
  links.updateMessageNumInfo = [&calls](const Value& v) { calls.push_back("messages:" + v["sysNum"].toString()); };
  links.updateLocalPush = [&calls] { calls.push_back("push"); };
  setAccountLinks(std::move(links));
  EventRecorder order{EVENT_ON_USER_SYSTEM_INFO};

  // The push reaches the manager through its push object, as the socket client posts it.
  sendMsg("on_user_system_info", Value::map({{"data", Value::map({{"maxRoomVersion", 4},
                                                                  {"groupId", 9},
                                                                  {"loopPackageGrade", 2},
                                                                  {"tasks", Value::list()},
                                                                  {"showRelief", true},
                                                                  {"goldPerRelief", 3000},
                                                                  {"notice", Value::map()},
                                                                  {"redEnable", true},
                                                                  {"sign02022Code", 200},
                                                                  {"sysMessageNum", 2}})}}));
  // The uid in the activities entry is the stored one, because the push names none. Relief is
  // handed on in a map with new keys: showRelief becomes show and goldPerRelief becomes goldPer.
  const std::vector<std::string> expected = {"room",   "grade:2",         "tasks",      "relief",  "ad",
                                             "notice", "activities:5001", "hongbao:on", "sign:on", "messages:2",
                                             "push"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(relief["show"].asBool());
  EXPECT_EQ(relief["goldPer"].asInt(), 3000);
  EXPECT_EQ(user().getUserGroupId().asInt(), 9);
  EXPECT_EQ(order.count(EVENT_ON_USER_SYSTEM_INFO), 1u);

  // A push without group or notice clears the group and marks the notice as fetched; an old
  // room catalogue version asks for nothing.
  calls.clear();
  // A field that is missing from a push counts as switched off, so the "hongbao" link is called
  // with false instead of being left out.
  sendMsg("on_user_system_info", Value::map({{"data", Value::map({{"maxRoomVersion", 3}})}}));
  EXPECT_TRUE(user().getUserGroupId().isAbsent());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "noNotice"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "room"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "hongbao:off"), 1);
}

// The server's commerce switches of the same push. A push without the coupon flag leaves coupons
// unset (the online parameter decides); only a true flag asks for the coupon package; newer item
// rows are asked for only when the push names a newer version than the item file's (24 here).
TEST_F(UserManagerTest, TheSystemInformationPushSetsTheCommerceSwitches) {
  struct Seen {
    std::optional<bool> props, freePackage;
    // Two layers, because two things can be missing: the outer one is empty when the link was not
    // called, the inner one when it was called without a decision. A push that names no coupon
    // flag must give the second.
    std::optional<std::optional<bool>> coupons;
    int couponQueries = 0;
    std::vector<std::int64_t> itemRequests;
  } seen;
  AccountLinks links;
  links.setSeatPropsOpen = [&seen](bool open) { seen.props = open; };
  links.setCouponEnabled = [&seen](std::optional<bool> enabled) { seen.coupons = enabled; };
  links.requestQueryCoupon = [&seen] { ++seen.couponQueries; };
  links.setFreePackageOpen = [&seen](bool open) { seen.freePackage = open; };
  links.itemConfigVer = [] { return std::int64_t{24}; };
  links.requestItemConfig = [&seen](std::int64_t uid) { seen.itemRequests.push_back(uid); };
  setAccountLinks(std::move(links));
  struct Case {
    const char* name;
    Value push;
    bool props;
    std::optional<bool> coupons;
    int couponQueries;
    bool freePackage;
    bool itemRows;
  };
  const Case cases[] = {
      {"all on, a newer item version",
       Value::map({{"isOpenGameProp", true},
                   {"couponEnabled", true},
                   {"isShoppingFreePackage", true},
                   {"maxItemVersion", 25}}),
       true, true, 1, true, true},
      {"all off, the same item version",
       Value::map({{"isOpenGameProp", false},
                   {"couponEnabled", false},
                   {"isShoppingFreePackage", false},
                   {"maxItemVersion", 24}}),
       false, false, 0, false, false},
      {"none named", Value::map(), false, std::nullopt, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = Seen{};
    sendMsg("on_user_system_info", Value::map({{"data", c.push}}));
    // An empty optional does not equal false, so this also demands that the link was called, even
    // for a push that does not name the switch.
    EXPECT_EQ(seen.props, c.props);
    ASSERT_TRUE(seen.coupons.has_value());
    EXPECT_EQ(*seen.coupons, c.coupons);
    EXPECT_EQ(seen.couponQueries, c.couponQueries);
    EXPECT_EQ(seen.freePackage, c.freePackage);
    EXPECT_EQ(seen.itemRequests, c.itemRows ? std::vector<std::int64_t>{kOwnUid} : std::vector<std::int64_t>{});
  }
}

// The mask keeps the first three and the last three digits and puts five asterisks between them,
// so it is as long as the number's 11 digits. The other rows each break one condition: ten digits,
// a first digit other than 1, a letter at the end, nothing at all. The number is bound as sent in
// each case; only the mask is withheld.
TEST_F(UserManagerTest, TheBoundPhoneIsMaskedOnlyWhenItIsAMobileNumber) {
  connect();
  struct Case {
    const char* phone;
    std::optional<std::string> mask;
  };
  const Case cases[] = {{"13812345678", "138*****678"},
                        {"1381234567", std::nullopt},
                        {"23812345678", std::nullopt},
                        {"1381234567a", std::nullopt},
                        {"", std::nullopt}};
  gameServer_->respond("user_sms_submit_verification_code", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  // Running total of answers, because the recorder is not cleared between the rows.
  std::size_t answers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    ASSERT_TRUE(user().requestSubmitSmsVerificationCode(kOwnUid, c.phone, "1234", kSmsCodeTypeBindPhone));
    ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSubmitSmsVerificationCode) == answers + 1; }));
    ++answers;
    EXPECT_EQ(user().getBindingPhoneNumber(), c.phone);
    EXPECT_EQ(user().getPhoneNumberMask(), c.mask);
  }
  // A verification of the bound phone (type 2) does not rebind it.
  ASSERT_TRUE(user().requestSubmitSmsVerificationCode(kOwnUid, "13900000000", "1", kSmsCodeTypeVerifyPhone));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSubmitSmsVerificationCode) == answers + 1; }));
  // Still the binding left by the last row of the table, although the server accepted the code for
  // the other number.
  EXPECT_EQ(user().getBindingPhoneNumber(), "");
  EXPECT_EQ(last(kEventResponseSubmitSmsVerificationCode)->msg["data"]["verifyCode"].str(), "1");
}

// The record is looked up by the uid in the store: changing kUid to another player makes the same
// device uncertified again. An empty number records nothing, and of a real one only the fact is
// kept, not the digits.
TEST_F(UserManagerTest, CertificationIsRecordedPerUidWithoutTheNumber) {
  EXPECT_FALSE(user().getIsCertification());
  user().certificationBindUid("");
  EXPECT_FALSE(user().getIsCertification());
  user().certificationBindUid("110101199003077777");
  EXPECT_TRUE(user().getIsCertification());
  EXPECT_EQ(getValue(kCertificationArr).toJson().find("110101199003077777"), std::string::npos);
  setValue(kUid, 6002);
  EXPECT_FALSE(user().getIsCertification());
}

TEST_F(UserManagerTest, AHeadPictureIsUploadedWholeAndBecomesTheLocalHead) {
  // An empty path is turned down with a reason, and a file that does not exist is not sent either.
  // Both are decided on the device, before the login server is contacted.
  EXPECT_EQ(user().requestUploadImage(kOwnUid, "", "").reason, UserManager::kUploadArgumentError);
  EXPECT_FALSE(user().requestUploadImage(kOwnUid, env_->dir.file("missing.jpg"), "").sent);
  EXPECT_EQ(loginServer_->hits(), 0u);

  const std::string big = env_->dir.file("big.jpg");
  const std::string small = env_->dir.file("small.jpg");
  // The explicit length of 8 keeps the zero byte and the four letters after it; built from the
  // literal alone, the string would end after "BIG". A picture is binary, so the upload must not
  // stop at such a byte.
  testing::writeFile(big, std::string("BIG\0DATA", 8));
  testing::writeFile(small, "SMALL");
  connect();
  // After the upload the manager asks for the player's record over the socket, which is why this
  // test connects although the picture itself goes to the login server. Echoing the uid makes the
  // answer count as the own one.
  gameServer_->respond("user_info", [](const Value& req) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"user", Value::map({{"uid", req["uid"]}, {"icon", "head/new.png"}})}});
  });
  ASSERT_TRUE(user().requestUploadImage(kOwnUid, big, small).sent);
  // Two answers from two servers are awaited here, since the profile request only follows the
  // upload.
  ASSERT_TRUE(peer_.until(
      [&] { return events_.count(kEventResponseUploadImage) == 1 && events_.count(kEventDidResponseUserInfo) == 1; }));
  const auto posts = loginServer_->seen();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "resource_upload_review_image");
  EXPECT_EQ(posts[0].fields["big"].str(), std::string("BIG\0DATA", 8));
  EXPECT_EQ(posts[0].fields["small"].str(), "SMALL");
  EXPECT_EQ(last(kEventResponseUploadImage)->msg["code"].asInt(), 200);
  EXPECT_EQ(UserData::getLocalIconPath(), big);
  EXPECT_TRUE(last(kEventDidResponseUserInfo)->msg["isSelfInfo"].asBool());
  // No self-information was loaded in this test, so the user_info answer for the own uid is enough
  // to create the profile.
  ASSERT_TRUE(user().getUserData());
  EXPECT_EQ(user().getUserData()->getIcon(), "head/new.png");
}

}  // namespace
}  // namespace mj
