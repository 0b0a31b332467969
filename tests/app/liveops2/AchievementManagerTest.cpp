/*
 * Checks AchievementManager on a small table of its own: looking records up, the reward tests, and
 * the three ways progress arrives, which are the login list, the info and claim replies, and
 * server pushes. Each of them writes onto the same records, from which the unread mark is derived,
 * and then tells an event. Tests that talk to the server call connect() first, register an answer,
 * send the request and wait until the event recorder has heard the expected total. The last tests
 * cover the change of account and the links through which titles ask.
 */
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/models/achievement/AchievementManager.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;
using dailytest::kUidOfPlayer;

Value items(std::int64_t id, std::int64_t count) { return Value::list({Value::map({{"id", id}, {"count", count}})}); }

// Kind 1 gets action 26 with a hall id; the other kinds get action 11 with a tab id.
Value row(std::int64_t id, std::int64_t type, std::int64_t maxProgress, Value award = Value()) {
  Value r = Value::map({{"id", id},
                        {"type", type},
                        {"name", "成就" + std::to_string(id)},
                        {"content", "达成" + std::to_string(maxProgress)},
                        {"icon", "icon_cj_" + std::to_string(id) + ".png"},
                        {"maxProgress", maxProgress},
                        {"actionId", type == 1 ? 26 : 11},
                        {"params", type == 1 ? Value::map({{"hallId", 203}}) : Value::map({{"tabId", 1}})}});
  // The key is left out when there is no award, so such a record reports absent items and can
  // never show a reward red point.
  if (!award.isAbsent()) r.set("items", std::move(award));
  return r;
}

// Three kinds in rising id order. Rows 101 and 202 have no award; 101 is used to show that
// reaching a goal alone does not raise the unread mark.
Value achievementRows() {
  return Value::list({row(101, 1, 1), row(102, 1, 5, items(101, 2000)), row(103, 1, 15, items(101, 5000)),
                      row(201, 2, 5, items(201, 10)), row(202, 2, 100), row(301, 3, 1, items(201, 1))});
}

// Has the same shape as toTable(), so it serves both as server input and as the expected data of
// an event.
Value entry(std::int64_t id, std::int64_t progress, bool done) {
  return Value::map({{"id", id}, {"progress", progress}, {"done", done}});
}

std::vector<std::int64_t> idsOf(const AchievementManager::AchievementList& list) {
  std::vector<std::int64_t> ids;
  for (const auto& a : list) ids.push_back(a->getAchievementId());
  return ids;
}

// Makes the manager use the test table and records its four events.
class AchievementManagerTest : public DailyTest {
 protected:
  void SetUp() override {
    DailyTest::SetUp();
    // Registered after the base set-up and before a test first asks for the manager, so that the
    // manager is built from the test rows.
    gMgr().registerManagerFactory(AchievementManager::kModulePath,
                                  [] { return std::make_shared<AchievementManager>(achievementRows()); });
  }
  void TearDown() override {
    DailyTest::TearDown();
    // Puts back the factory without test rows. gMgr() is not owned by this fixture, so a later
    // test could otherwise get a manager built from this table.
    gMgr().registerManagerFactory(AchievementManager::kModulePath,
                                  [] { return std::make_shared<AchievementManager>(); });
  }
  AchievementManager& achievements() { return gMgr().getAchievementManager(); }
  // A member of the fixture, so each test has a new recorder and its counts begin at zero.
  EventRecorder events_{
      AchievementManager::kEventResponseAchievementInfo, AchievementManager::kEventResponseAchievementAward,
      AchievementManager::kEventOnPublishAchievement, AchievementManager::kEventDidUpdateAchievementIsHasUnread};
};

TEST_F(AchievementManagerTest, RecordsComeFromTheTableAndAreFoundByIdAndKind) {
  auto gold = achievements().getAchievementDataWithId(201);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->getType(), 2);
  EXPECT_EQ(gold->getName(), "成就201");
  EXPECT_EQ(gold->getMaxProgress(), 5);
  EXPECT_EQ(gold->getItemDataArr(), items(201, 10));
  EXPECT_EQ(gold->getParamsTable()["tabId"].asInt(), 1);
  EXPECT_EQ(gold->getActionId(), 11);
  EXPECT_TRUE(achievements().getAchievementDataWithId(101)->getItems().isAbsent());
  // A missing id and an unknown id both give an empty pointer, so callers have to test the result.
  EXPECT_FALSE(achievements().getAchievementDataWithId(std::nullopt));
  EXPECT_FALSE(achievements().getAchievementDataWithId(999));
  EXPECT_EQ(idsOf(achievements().getAllAchievementData()), (std::vector<std::int64_t>{101, 102, 103, 201, 202, 301}));

  struct Case {
    std::vector<std::int64_t> types;
    std::vector<std::int64_t> ids;
  };
  // An empty list of kinds selects nothing rather than everything, and an unknown kind is simply
  // skipped over. With several kinds the ids still come out in rising order.
  const Case cases[] = {{{1}, {101, 102, 103}}, {{2, 3}, {201, 202, 301}}, {{}, {}}, {{9}, {}}};
  for (const Case& c : cases) EXPECT_EQ(idsOf(achievements().getAchievementDataArrWithTypeList(c.types)), c.ids);
}

TEST_F(AchievementManagerTest, TheRewardTestsFollowProgressAndClaim) {
  auto a = achievements().getAchievementDataWithId(102);
  struct Case {
    std::int64_t progress;
    bool done;
    bool reward;
    bool redPoint;
  };
  // The goal of 102 is 5. Progress of 4 is not enough, while 5 and anything beyond it, such as 9,
  // is. Claiming leaves isReward() true and only puts the red point out.
  const Case cases[] = {
      {4, false, false, false}, {5, false, true, true}, {9, false, true, true}, {5, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    a->setProgress(c.progress);
    a->setDone(c.done);
    EXPECT_EQ(a->isReward(), c.reward);
    EXPECT_EQ(a->isHasRewardRedPoint(), c.redPoint);
  }
  // Depends on the last case of the loop, which left progress 5 and the claimed mark on the
  // record.
  EXPECT_EQ(a->toTable(), Value::map({{"id", 102}, {"progress", 5}, {"done", true}}));
}

TEST_F(AchievementManagerTest, TheSystemInformationListResetsAppliesAndRecounts) {
  // Called for its effect: it makes sure the manager exists, and the link checked next is expected
  // to be set by then.
  achievements();
  ASSERT_TRUE(accountLinks().updateAchievementInfo);
  // Gives 202 some progress that the list below does not mention, so that the reset can be seen.
  achievements().getAchievementDataWithId(202)->setProgress(50);
  // 101 is reached but has no award, 102 is already claimed, and 777 is not in the table. That
  // leaves 201, with 7 of 5, as the only one to raise the unread mark.
  accountLinks().updateAchievementInfo(
      Value::list({entry(101, 3, false), entry(102, 5, true), entry(201, 7, false), entry(777, 1, false)}));
  EXPECT_EQ(achievements().getAchievementDataWithId(202)->getProgress(), 0);  // reset, then not listed
  EXPECT_EQ(achievements().getAchievementDataWithId(201)->getProgress(), 7);
  EXPECT_TRUE(achievements().getAchievementDataWithId(102)->getDone());
  EXPECT_EQ(achievements().getUnreadNum(), 1);
  EXPECT_TRUE(achievements().getIsHasUnread());
  EXPECT_EQ(events_.count(AchievementManager::kEventDidUpdateAchievementIsHasUnread), 1u);
  const Value event = lastEvent(events_, AchievementManager::kEventResponseAchievementInfo);
  EXPECT_EQ(event["code"].asInt(), 200);
  // The event passes on the list as received, so the unknown 777 is still among its four entries.
  EXPECT_EQ(event["data"].size(), 4u);
  EXPECT_EQ(event["data"][2], entry(201, 7, false));

  // Reached without award (101) or claimed (102) never raises the flag.
  achievements().updateAchievementInfo(Value::list({entry(101, 3, false), entry(102, 5, true)}));
  EXPECT_EQ(achievements().getUnreadNum(), 0);
  EXPECT_FALSE(achievements().getIsHasUnread());
  // A missing list leaves every record reset.
  achievements().updateAchievementInfo(Value());
  EXPECT_FALSE(achievements().getAchievementDataWithId(102)->getDone());

  achievements().updateAchievementInfo(Value::list({entry(201, 7, false)}));
  loggedIn_ = false;
  // The flag also depends on being logged in, while the number underneath is kept at 1.
  EXPECT_FALSE(achievements().getIsHasUnread());
  EXPECT_EQ(achievements().getUnreadNum(), 1);
}

TEST_F(AchievementManagerTest, TheInfoAndClaimAnswersAreWrittenOntoTheRecords) {
  connect();
  // A missing uid or award id is refused with a reason before it comes to a request.
  EXPECT_EQ(achievements().requestAchievementInfo(std::nullopt).reason, kReasonBadArgument);
  EXPECT_EQ(achievements().requestAchievementAward(kUidOfPlayer, std::nullopt).reason, kReasonBadArgument);
  answer("user_get_achievement_info",
         Value::map({{"code", 200}, {"achievements", Value::list({entry(103, 20, false), entry(201, 5, false)})}}));
  ASSERT_TRUE(achievements().requestAchievementInfo(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventResponseAchievementInfo, 1)));
  EXPECT_EQ(requests("user_get_achievement_info").at(0)["uid"].asInt(), kUidOfPlayer);
  // Both 103 (20 of 15) and 201 (5 of 5) are waiting, yet the number is 1. It tells that something
  // waits, not how many.
  EXPECT_EQ(achievements().getUnreadNum(), 1);

  answer("user_get_achievement_award", Value::map({{"code", 200}, {"items", items(201, 10)}}));
  ASSERT_TRUE(achievements().requestAchievementAward(kUidOfPlayer, 103));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventResponseAchievementAward, 1)));
  EXPECT_EQ(requests("user_get_achievement_award").at(0)["id"].asInt(), 103);
  // The claim reply names no achievement, so the record to mark as claimed is found by the id of
  // the request.
  EXPECT_TRUE(achievements().getAchievementDataWithId(103)->getDone());
  EXPECT_EQ(lastEvent(events_, AchievementManager::kEventResponseAchievementAward)["data"]["items"], items(201, 10));
  EXPECT_EQ(achievements().getUnreadNum(), 1);  // 201 still waits

  answer("user_get_achievement_award", Value::map({{"code", 500}}));
  ASSERT_TRUE(achievements().requestAchievementAward(kUidOfPlayer, 201));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventResponseAchievementAward, 2)));
  // A refused claim leaves the record unclaimed. The event is still told, but without data.
  EXPECT_FALSE(achievements().getAchievementDataWithId(201)->getDone());
  EXPECT_TRUE(lastEvent(events_, AchievementManager::kEventResponseAchievementAward)["data"].isAbsent());

  // Success without items still counts as claimed. With 201 settled nothing is left waiting, so
  // the number drops to 0.
  answer("user_get_achievement_award", Value::map({{"code", 200}}));
  ASSERT_TRUE(achievements().requestAchievementAward(kUidOfPlayer, 201));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventResponseAchievementAward, 3)));
  EXPECT_EQ(achievements().getUnreadNum(), 0);

  // A failed info answer changes nothing.
  answer("user_get_achievement_info", Value::map({{"code", 500}}));
  ASSERT_TRUE(achievements().requestAchievementInfo(kUidOfPlayer));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventResponseAchievementInfo, 2)));
  // Progress is stored as the server sent it, here 20 against a goal of 15, and is not cut down to
  // the goal.
  EXPECT_EQ(achievements().getAchievementDataWithId(103)->getProgress(), 20);
}

TEST_F(AchievementManagerTest, PushesFillTheRecordAndListNewAchievementsOnceInIdOrder) {
  connect();
  // The pushes below reach the manager through this listener, so it has to be set up first.
  achievements().initPublishListener();
  // 201 comes first and comes twice. The list must still hold it once, after 102, while each push
  // tells its own event, three in all.
  for (std::int64_t id : {201, 102, 201}) server_->push("on_usr_achievement", Value::map({{"id", id}}));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventOnPublishAchievement, 3)));
  EXPECT_EQ(idsOf(achievements().getNewAchievementList()), (std::vector<std::int64_t>{102, 201}));
  auto gold = achievements().getAchievementDataWithId(201);
  // The push carries only an id. The manager fills in the goal of 5 as the progress and leaves the
  // record unclaimed, which lights the red point.
  EXPECT_EQ(gold->getProgress(), 5);
  EXPECT_FALSE(gold->getDone());
  EXPECT_TRUE(gold->isHasRewardRedPoint());
  EXPECT_TRUE(achievements().getIsHasUnread());
  EXPECT_EQ(lastEvent(events_, AchievementManager::kEventOnPublishAchievement)["data"], entry(201, 5, false));
  // Making the list of all later keeps what the pushes wrote.
  EXPECT_EQ(achievements().getAllAchievementData()[3]->getProgress(), 5);

  // Called once the new achievements have been shown; it empties the list so that they are not
  // shown twice.
  achievements().didShowNewAchievement();
  EXPECT_TRUE(achievements().getNewAchievementList().empty());

  // An unknown id still raises the flag and is passed on without data.
  achievements().updateAchievementInfo(Value::list());
  ASSERT_FALSE(achievements().getIsHasUnread());
  server_->push("on_usr_achievement", Value::map({{"id", 9999}}));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventOnPublishAchievement, 4)));
  EXPECT_TRUE(achievements().getIsHasUnread());
  // Tests that the key itself is missing, not merely that its value is empty.
  EXPECT_FALSE(lastEvent(events_, AchievementManager::kEventOnPublishAchievement).has("data"));
  EXPECT_TRUE(achievements().getNewAchievementList().empty());
}

// Another account logs in: what the previous account reached and was not yet told, its progress
// and its unread mark are not the new account's.
TEST_F(AchievementManagerTest, AnotherAccountStartsWithoutThePreviousAccountsAchievements) {
  connect();
  achievements().initPublishListener();
  for (std::int64_t id : {102, 201}) server_->push("on_usr_achievement", Value::map({{"id", id}}));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventOnPublishAchievement, 2)));
  ASSERT_EQ(idsOf(achievements().getNewAchievementList()), (std::vector<std::int64_t>{102, 201}));
  ASSERT_TRUE(achievements().getIsHasUnread());

  // Clears the list of new achievements, the unread mark and the progress on the records together.
  // If one were left, the next account would see what the previous one had reached.
  achievements().clearLocalData();
  EXPECT_TRUE(achievements().getNewAchievementList().empty());
  EXPECT_FALSE(achievements().getIsHasUnread());
  EXPECT_EQ(achievements().getUnreadNum(), 0);
  for (std::int64_t id : {102, 201}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(achievements().getAchievementDataWithId(id)->getProgress(), 0);
    EXPECT_FALSE(achievements().getAchievementDataWithId(id)->isHasRewardRedPoint());
  }

  // The new account's own pushes are listed as before.
  server_->push("on_usr_achievement", Value::map({{"id", 301}}));
  ASSERT_TRUE(peer_.until(events_.heard(AchievementManager::kEventOnPublishAchievement, 3)));
  EXPECT_EQ(idsOf(achievements().getNewAchievementList()), (std::vector<std::int64_t>{301}));
}

TEST_F(AchievementManagerTest, TheTitlesAskThroughTheAccountLinks) {
  // 102 is reached and unclaimed, 103 reached and claimed. 201 is not listed, so it stays at
  // progress 0.
  achievements().updateAchievementInfo(Value::list({entry(102, 5, false), entry(103, 15, true)}));
  const AccountLinks& links = accountLinks();
  // Checked before the loop, since the links are called there without a further test.
  ASSERT_TRUE(links.achievementExists && links.achievementIsReward && links.achievementHasRewardRedPoint);
  struct Case {
    std::int64_t id;
    bool exists;
    bool reward;
    bool redPoint;
  };
  // 103 shows the difference between the two questions: a claimed achievement still counts as
  // reached but has no red point. The unknown 404 answers false to all three.
  const Case cases[] = {
      {102, true, true, true}, {103, true, true, false}, {201, true, false, false}, {404, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(links.achievementExists(c.id), c.exists);
    EXPECT_EQ(links.achievementIsReward(c.id), c.reward);
    EXPECT_EQ(links.achievementHasRewardRedPoint(c.id), c.redPoint);
  }
}

}  // namespace
}  // namespace mj
