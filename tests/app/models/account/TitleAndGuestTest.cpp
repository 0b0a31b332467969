/*
 * Checks titles, guest limits and the login help list, each built from small tables written here
 * in place of the shipped ones. Title tests steer the achievement side through sets that the
 * fixture's links read at each call. Guest tests set the registration time, the guest flag and the
 * guest type in the store and parameters, then ask one manager what is limited on that day. The
 * help test picks a channel before it builds the list.
 */
#include <gtest/gtest.h>

#include <set>

#include "AccountTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/login/LoginHelpManager.h"
#include "app/models/title/TitleManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using accounttest::AccountTest;
using accounttest::kNow;
using nettest::EventRecorder;

// Covers three kinds of title: one whose achievements include the phone achievement 603, one that
// needs none, and one with a single achievement and no icon.
Value titleRows() {
  return Value::list(
      {Value::map({{"id", 1}, {"name", "雀神"}, {"achievements", Value::list({101, 603, 102})}, {"icon", "t1.png"}}),
       Value::map({{"id", 2}, {"name", "新人"}, {"achievements", Value::list()}, {"icon", "t2.png"}}),
       Value::map({{"id", 3}, {"name", "赌圣"}, {"achievements", Value::list({103})}})});
}

// Stands in for the achievement manager. The links look into the three sets below when called, so
// a test can change a set after its title manager is built.
class TitleManagerTest : public AccountTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that the links installed below are the ones in force during
    // the test.
    AccountTest::SetUp();
    AccountLinks links;
    // An achievement exists if it is in any of the three sets. One that is only in known_ exists
    // without being rewarded or claimable.
    links.achievementExists = [this](std::int64_t id) {
      return reached_.count(id) + claimable_.count(id) + known_.count(id) > 0;
    };
    links.achievementIsReward = [this](std::int64_t id) { return reached_.count(id) > 0; };
    links.achievementHasRewardRedPoint = [this](std::int64_t id) { return claimable_.count(id) > 0; };
    setAccountLinks(std::move(links));
  }
  std::set<std::int64_t> reached_;
  std::set<std::int64_t> claimable_;
  std::set<std::int64_t> known_;
};

TEST_F(TitleManagerTest, NamesAreLookedUpByIdWithTheNoTitleText) {
  TitleManager titles(titleRows());
  EXPECT_EQ(titles.getTitleNameById(2), "新人");
  EXPECT_EQ(titles.getTitleNameById(42), "未装备");
  TitleManager none(Value::list());
  // With no rows at all there is no name to give, not even the text for an unknown title.
  EXPECT_FALSE(none.getTitleNameById(1));
  // The player record asks the title manager once the account side is wired.
  gMgr().registerManagerFactory(TitleManager::kModulePath, [] { return std::make_shared<TitleManager>(titleRows()); });
  gMgr().getUserManager();
  auto record = UserData::make(Value::map({{"uid", 3}, {"newtitle", 3}}));
  EXPECT_EQ(record->getTitleName(), "赌圣");
  // Drops the manager built from the test rows, and the next line puts an ordinary factory back,
  // so that a later request does not get these titles.
  gMgr().clearManager(TitleManager::kModulePath);
  gMgr().registerManagerFactory(TitleManager::kModulePath, [] { return std::make_shared<TitleManager>(); });
}

TEST_F(TitleManagerTest, ThePhoneAchievementCountsOnlyWhilePhoneBindingIsOn) {
  {
    TitleManager titles(titleRows());
    EXPECT_EQ(titles.getTitleDataById(1)->getAchievementIds(), (std::vector<std::int64_t>{101, 102}));
    EXPECT_FALSE(titles.isExistAchievementId(603));
  }
  // The second manager is built after the switch is set. The 603 then appears in its place between
  // 101 and 102, so the order of the row is kept.
  switches_[std::string(kConfigBindPhoneOpen)] = true;
  TitleManager titles(titleRows());
  EXPECT_EQ(titles.getTitleDataById(1)->getAchievementIds(), (std::vector<std::int64_t>{101, 603, 102}));
  EXPECT_TRUE(titles.isExistAchievementId(603));
}

TEST_F(TitleManagerTest, CompletionAndRedPointsFollowTheAchievements) {
  TitleManager titles(titleRows());
  titles.init();
  // Title 1 needs 101 and 102. With 102 known but not rewarded it is incomplete; adding it to the
  // rewarded set further down completes it.
  reached_ = {101};
  known_ = {102};
  EXPECT_FALSE(titles.isCompleteTitleById(1));
  EXPECT_TRUE(titles.isCompleteTitleById(2));  // no achievements
  EXPECT_EQ(titles.getTitleAchievementDataList(1), (std::vector<std::int64_t>{101, 102}));
  EXPECT_TRUE(titles.getTitleAchievementDataList(9).empty());
  reached_ = {101, 102};
  EXPECT_TRUE(titles.isCompleteTitleById(1));

  EventRecorder events{kEventDidUpdateTitleIsHasUnread};
  // 102 belongs to title 1 and 103 to title 3, so two titles have something to claim and the
  // unread number becomes 2.
  claimable_ = {102, 103};
  // Sent on the title manager's own bus. The achievement change makes it count its red points
  // again and announce the result once.
  titles.bus().sendMsg(kEventDidUpdateAchievementIsHasUnread);
  EXPECT_EQ(events.count(kEventDidUpdateTitleIsHasUnread), 1u);
  EXPECT_EQ(titles.getUnreadNum(), 2);
  EXPECT_TRUE(titles.getTitleDataById(1)->getIsHasTabRedPoint());
  EXPECT_EQ(titles.getTitleDataById(3)->getRedPointNum(), 1);
  EXPECT_FALSE(titles.getTitleDataById(2)->getIsHasTabRedPoint());
  // No red point while the player is not logged in.
  EXPECT_FALSE(titles.getIsHasUnread());
}

TEST_F(TitleManagerTest, NewTitlesAreKeptAscendingWithoutRepeatsUntilShown) {
  TitleManager titles(titleRows());
  EventRecorder events{kEventOnPublishTitle};
  titles.initPublishListener();
  EXPECT_FALSE(titles.getNewTitleList());
  // Arrives unsorted, and the second message repeats the 3. Merging {3, 1} with {2, 3} has to give
  // {1, 2, 3}.
  sendMsg("on_title", Value::map({{"data", Value::map({{"titles", Value::list({3, 1})}})}}));
  sendMsg("on_title", Value::map({{"data", Value::map({{"titles", Value::list({2, 3})}})}}));
  ASSERT_TRUE(titles.getNewTitleList());
  EXPECT_EQ(*titles.getNewTitleList(), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(events.count(kEventOnPublishTitle), 2u);
  // Listeners get the server's message as it came, with 3 in front; only the kept list is sorted.
  EXPECT_EQ(events.events[0].msg["data"]["titles"][0].asInt(), 3);
  // Showing the titles leaves no list at all, not an empty one, as before the first message.
  titles.didShowNewTitle();
  EXPECT_FALSE(titles.getNewTitleList());
  // Ends the listening while the manager still exists; it is a local object and is gone when the
  // test returns.
  titles.clearPublishListener();
}

// The guest-limit rows of the shipped table's two guest types.
Value guestRows() {
  // Each entry is guest type, limit id and first limited day: {2, 4, 7} limits id 4 for guests of
  // type 2 from day 7 on.
  const int rows[][3] = {{1, 2, 1}, {1, 3, 1}, {1, 6, 2}, {1, 7, 2},  {1, 4, 3}, {2, 2, 1}, {2, 3, 1}, {2, 11, 1},
                         {2, 5, 2}, {2, 6, 2}, {2, 7, 2}, {2, 10, 3}, {2, 8, 4}, {2, 9, 4}, {2, 4, 7}, {2, 1, 8}};
  Value out = Value::list();
  for (const auto& r : rows)
    out.push(Value::map({{"guestType", r[0]}, {"limitId", r[1]}, {"startDay", r[2]}, {"desc", ""}}));
  return out;
}

class GuestManagerTest : public AccountTest {
 protected:
  // A guest registered `day - 1` days before today (day 1: today).
  void guestOnDay(std::int64_t day, const char* type, bool guest = true) {
    setValue(kIsGuest, guest);
    // Day 1 gives the present moment and day 8 a time seven whole days earlier, so the register
    // day comes out as the number passed in.
    setValue(kAkRegisterTime, kNow - (day - 1) * 86400);
    params_[std::string(kConfigAuthorizeYoukeType)] = type;
  }
};

TEST_F(GuestManagerTest, LimitsApplyToGuestsOfTheTypeFromTheirStartDay) {
  GuestManager guests(guestRows());
  struct Case {
    const char* type;
    std::int64_t day;
    bool guest;
    int limitId;
    bool limited;
  };
  // Rows come in pairs around a start day: type 1 may join the rank match on day 2 but not on day
  // 3, and type 2 may log in on day 7 but not on day 8. Type 1 has no row for the login limit, so
  // even day 30 is free.
  const Case cases[] = {
      {"1", 2, true, kLimitPay, true},
      {"1", 2, true, kLimitRealItemExchange, true},
      {"1", 2, true, kLimitGetSeatTreasureAward, true},
      {"1", 2, true, kLimitGetRotarySignAward, true},
      {"1", 2, true, kLimitRankmatchJoin, false},
      {"1", 3, true, kLimitRankmatchJoin, true},
      {"1", 1, true, kLimitGetSeatTreasureAward, false},
      {"1", 30, true, kLimitLogin, false},
      {"2", 8, true, kLimitLogin, true},
      {"2", 7, true, kLimitLogin, false},
      {"2", 1, true, kLimitGetCustomizedSignAward, true},
      {"2", 8, false, kLimitLogin, false},  // not a guest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("type ") + c.type + " day " + std::to_string(c.day) + " limit " +
                 std::to_string(c.limitId));
    // The manager was built once before the loop, so type, day and guest flag have to be read at
    // each question.
    guestOnDay(c.day, c.type, c.guest);
    EXPECT_EQ(guests.isLimit(c.limitId), c.limited);
  }
  // The latest start day of type 2 is 8, so on this day all of its limits apply.
  guestOnDay(8, "2");
  EXPECT_TRUE(guests.isLimitLogin());
  EXPECT_TRUE(guests.isLimitHongBao());
  EXPECT_TRUE(guests.isLimitGetTaskAward());
  EXPECT_TRUE(guests.isLimitGetAchievementAward());
  EXPECT_TRUE(guests.isLimitRankmatchJoin());
}

TEST_F(GuestManagerTest, GuestPayOpensWithItsSwitchAndReliefCountsFollowTheDay) {
  GuestManager guests(guestRows());
  guestOnDay(1, "1");
  EXPECT_TRUE(guests.isLimitPay());
  // The day and the type stay the same; the switch alone lifts the limit on paying.
  switches_[std::string(kConfigAuthorizeYoukeEnablePay)] = true;
  EXPECT_FALSE(guests.isLimitPay());

  EXPECT_FALSE(guests.getReliefLimitCount());
  // The relief limit of type 2 begins on day 4 with a count of 2, falls to 1 on day 6 and to 0 on
  // day 8. A count of 0 is still a limit, unlike the empty value of day 3.
  const std::pair<std::int64_t, std::optional<int>> days[] = {
      {3, std::nullopt}, {4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 0}};
  for (const auto& [day, count] : days) {
    SCOPED_TRACE(day);
    guestOnDay(day, "2");
    EXPECT_EQ(guests.isLimitGetReliefAward(), count.has_value());
    if (count) { EXPECT_EQ(guests.getReliefLimitCount(), count); }
  }
}

TEST_F(GuestManagerTest, LoginHelpKeepsTheEntriesOfTheChannelNumberedInOrder) {
  // A row with a channel list is for those channels only, one with an unchannel list is for all
  // others, and one with neither is for everyone.
  const Value rows = Value::list({
      Value::map({{"id", 1}, {"question", "游戏无法登录"}, {"channel", Value::list({91, 402})}}),
      Value::map({{"id", 2}, {"question", "游戏无法登录"}, {"channel", Value::list({2, 146, 401})}}),
      Value::map({{"id", 3}, {"question", "游戏无法登录"}, {"unchannel", Value::list({91, 402, 2, 146, 401})}}),
      Value::map({{"id", 4}, {"question", "提示账号已过期"}}),
      Value::map({{"id", 5}, {"question", "游戏福利"}, {"unchannel", Value::list({401, 402, 334})}}),
      Value::map({{"id", 6}, {"question", "注册账号"}}),
  });
  struct Case {
    std::int64_t channel;
    std::vector<std::string> questions;
  };
  // Channel 401 keeps rows 2, 4 and 6, because row 5 excludes it. Channel 7 is in no list and so
  // gets row 3 in place of 1 or 2.
  const Case cases[] = {{2, {"游戏无法登录", "提示账号已过期", "游戏福利", "注册账号"}},
                        {401, {"游戏无法登录", "提示账号已过期", "注册账号"}},
                        {7, {"游戏无法登录", "提示账号已过期", "游戏福利", "注册账号"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    channel_ = c.channel;
    LoginHelpManager help(rows);
    const auto& entries = help.getLoginHelpDict();
    ASSERT_EQ(entries.size(), c.questions.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The ids are given anew from 1: for channel 401 the row with id 6 becomes entry 3.
      EXPECT_EQ(entries[i].id, static_cast<std::int64_t>(i + 1));
      EXPECT_EQ(entries[i].question, c.questions[i]);
    }
    // Built once: a later change of channel does not change the list.
    channel_ = 91;
    EXPECT_EQ(help.getLoginHelpDict().size(), c.questions.size());
  }
}

}  // namespace
}  // namespace mj
