// Robot chat at an online table: the chat plans drawn per robot, the counters the table's
// actions move, the eight situations, the tick that posts a phrase or a face for a robot, and
// the start and stop of the chat mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/configs/EventConfig.h"
#include "app/models/seat/ai/ComputerPlayersTestSupport.h"

namespace mj {
namespace {

using test::BusRecorder;
using test::json;

// The fixture marks uids below 1000000 as robots, so 12 and 345 get plans and the two seven-digit
// uids stand for people.
constexpr std::int64_t kSelf = 1000007;
constexpr std::int64_t kRobotA = 12;
constexpr std::int64_t kRobotB = 345;
constexpr std::int64_t kOther = 1000003;

// Gives each test a fresh chat manager on top of the computer-player fixture. Tests reach it in
// two ways: through events, as the table would, or by setting its counters directly to put it at
// an exact bound.
class AiChatManagerTest : public test::ComputerPlayersFixture {
 protected:
  void SetUp() override {
    ComputerPlayersFixture::SetUp();
    chat_ = std::make_shared<AiChatManager>();
    chat_->init();
  }
  // The chat manager is cleared and released before the base fixture is torn down, so it goes
  // while the services and the event bus it works with are still there.
  void TearDown() override {
    chat_->clear();
    chat_.reset();
    ComputerPlayersFixture::TearDown();
  }

  // The user, another person and two robots at a server table (or an offline one).
  SeatData::Ptr table(bool online = true, const std::map<std::int64_t, std::string>& extra = {}) {
    const auto r = test::room(online ? kGameOnlineMode : kGameSingleMode, 2);
    const std::int64_t uids[] = {kSelf, kRobotA, kOther, kRobotB};
    std::vector<test::SeatSpec> seats;
    for (std::int64_t uid : uids) {
      // A JSON fragment without its outer braces; the robot flag and a test's extra members are
      // appended to it after a comma.
      std::string cards = R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])";
      if (uid < 1000000) cards += R"(,"isRobot":true)";
      if (auto it = extra.find(uid); it != extra.end()) cards += "," + it->second;
      seats.push_back({uid, 0, cards});
    }
    auto seat = SeatData::create(test::seatTable(roomJson(r), kSelf, seats, R"({"action":1,"number":1})"));
    EXPECT_TRUE(seat);
    manager_->setRoomData(r);
    manager_->setSeatData(seat);
    return seat;
  }

  // A table action as the last-action event carries it.
  void act(const std::string& actionJson) {
    // Goes over the event bus, so the chat manager reacts only while it is listening, that is,
    // between the start and the stop of the chat mode.
    sendMsg(EVENT_PUBLISH_LAST_ACTION, Value::map({{"actionData", json(actionJson)}}));
  }
  static std::string action(std::int64_t uid, MjAction code, const std::string& extra = "") {
    return "{\"uid\":" + std::to_string(uid) + ",\"action\":" + std::to_string(toInt(code)) + extra + "}";
  }

  // The chat tables of a test: situation 3 (pungs in a row) answers with a face or a phrase.
  static excel::ChatTables oneSituation(const char* entries) {
    // Entries is the JSON list of possible answers. Each names a phrase (typeid 0) or a face
    // (typeid 1) by its id in the two small tables that follow, so typeid 0 with id 2 gives the
    // second phrase.
    return excel::ChatTables(json(std::string(R"([{"id":3,"rand":1,"chatTypeArr":)") + entries + "}]"),
                             json(R"([{"id":1,"msg":"碰碰碰"},{"id":2,"msg":"又碰了"}])"),
                             json(R"([{"id":1},{"id":2},{"id":3}])"));
  }
  void useTables(const excel::ChatTables& tables) {
    tables_ = std::make_shared<excel::ChatTables>(tables);
    // The service returns a reference, so the closure keeps its own share of the tables; the
    // reference then stays valid even if tables_ is pointed at another set.
    setAiServices([this] {
      AiServices a = aiServices();
      a.chatTables = [t = tables_]() -> const excel::ChatTables& { return *t; };
      return a;
    }());
  }

  std::shared_ptr<AiChatManager> chat_;
  std::shared_ptr<excel::ChatTables> tables_;
};

TEST_F(AiChatManagerTest, EachRobotDrawsAPlanOfZeroOrFiveToEightDifferentSituations) {
  table();
  const auto& rows = aiServices().chatTables().situations();
  ASSERT_EQ(rows.size(), 8u);
  std::map<std::size_t, int> sizes;
  const int plans = 2000;
  // Each round draws for two robots, so half as many rounds give the 2000 plans.
  for (int i = 0; i < plans / 2; ++i) {
    chat_->initAiChat();
    std::set<std::int64_t> planned;
    for (const auto& entry : chat_->getRobotChatData()) {
      EXPECT_TRUE(entry.uid == kRobotA || entry.uid == kRobotB) << "people never get a plan";
      EXPECT_TRUE(planned.insert(entry.uid).second);
      std::set<std::int64_t> ids;
      for (const auto& item : entry.chatItemArr) {
        // The set drops repeats, so comparing its size with the plan's length below shows whether
        // a situation was drawn twice.
        ids.insert(item.chatId);
        EXPECT_EQ(item.chatTypeArr.size(), aiServices().chatTables().situation(item.chatId)->chatTypeArr.size());
      }
      EXPECT_EQ(ids.size(), entry.chatItemArr.size()) << "no situation twice";
      ++sizes[entry.chatItemArr.size()];
      if (entry.chatItemArr.size() == 8) {
        for (std::size_t k = 0; k < 8; ++k)
          EXPECT_EQ(entry.chatItemArr[k].chatId, rows[k].id) << "all eight in table order";
      }
    }
    // A robot that drew nothing has no entry, so the missing ones are counted here: one entry in a
    // round means one plan of size 0. The shares would not add up to 1 without this.
    sizes[0] += 2 - static_cast<int>(planned.size());
  }
  // The five sizes are 0, 5, 6, 7 and 8; a plan of 1 to 4 situations would add a sixth key.
  EXPECT_EQ(sizes.size(), 5u);
  // Weights 20, 15, 20, 20, 25 of 100.
  const std::pair<std::size_t, double> expected[] = {{0, 0.20}, {5, 0.15}, {6, 0.20}, {7, 0.20}, {8, 0.25}};
  // With 2000 plans a share of 0.25 has a standard deviation of about 0.01, so a margin of 0.04
  // leaves room for chance but still tells 0.15 from 0.20.
  for (const auto& [size, share] : expected) EXPECT_NEAR(sizes[size] / double(plans), share, 0.04) << size;
}

TEST_F(AiChatManagerTest, NoPlanAtAnOfflineTableOrWithoutATable) {
  table(false);
  // One empty result would prove little: with a 20 % chance of no plan per robot, both come out
  // empty in 4 % of online draws too. Twenty in a row rule that out.
  for (int i = 0; i < 20; ++i) {
    chat_->initAiChat();
    EXPECT_TRUE(chat_->getRobotChatData().empty());
  }
  manager_->setSeatData(nullptr);
  chat_->initAiChat();
  EXPECT_TRUE(chat_->getRobotChatData().empty());
}

// Drives one manager through a whole run, so the steps depend on each other: each block starts
// from the counters the one before it left.
TEST_F(AiChatManagerTest, TheTablesActionsMoveTheCounters) {
  auto seat = table();
  // The start must come before the first action, since actions are followed only while the mode
  // runs.
  sendMsg(EVENT_START_AICHAT_MODE);
  ASSERT_TRUE(chat_->isChatModeRunning());
  EXPECT_EQ(chat_->getRemainCardCount(), seat->getRemainCount()) << "recorded at the start";
  EXPECT_TRUE(chat_->isRemainGtFortyCard(kRobotA));

  // Three pungs, a draw, a discard and a fourth pung: pungs in a row.
  for (int i = 0; i < 3; ++i) act(action(kOther, MjAction::kPeng, ",\"cards\":[5]"));
  act(action(kRobotA, MjAction::kDraw, ",\"cards\":[9]"));
  act(action(kRobotA, MjAction::kDiscard, ",\"cards\":[9]"));
  // The draw and the discard neither break the run nor add to it: it stands at 3 here, one short,
  // and the next pung makes it 4.
  EXPECT_FALSE(chat_->isSeriesPengFCount(kRobotB));
  act(action(kOther, MjAction::kPeng, ",\"cards\":[9]"));
  EXPECT_TRUE(chat_->isSeriesPengFCount(kRobotB));
  EXPECT_EQ(chat_->getActionUid(), kOther);
  // A chow breaks the run.
  act(action(kRobotB, MjAction::kChow, ",\"cards\":[1,2,3]"));
  EXPECT_EQ(chat_->getSeriesPengNum(), 0);

  // A discard with 2 s left on the countdown is slow for everybody but its maker, until the next
  // action.
  manager_->setActionTickTime(2);
  // The countdown is read when the discard arrives, so it has to be set before the action is sent.
  act(action(kOther, MjAction::kDiscard, ",\"cards\":[4]"));
  EXPECT_TRUE(chat_->isPlayerTsDonDiscard(kRobotA));
  EXPECT_FALSE(chat_->isPlayerTsDonDiscard(kOther));
  manager_->setActionTickTime(8);
  act(action(kRobotA, MjAction::kDiscard, ",\"cards\":[4]"));
  EXPECT_FALSE(chat_->isPlayerTsDonDiscard(kRobotB)) << "8 s left is not slow";

  // A kong, for the others.
  act(action(kRobotA, MjAction::kAnGang, ",\"cards\":[7,7,7,7]"));
  // The robot that made the kong is left out, so the same action gives true for B and false for A.
  EXPECT_TRUE(chat_->isPlayerKong(kRobotB));
  EXPECT_FALSE(chat_->isPlayerKong(kRobotA));
  // The replacement draw is the next action and ends the kong situation.
  act(action(kRobotA, MjAction::kGangDraw, ",\"cards\":[8]"));
  EXPECT_FALSE(chat_->isPlayerKong(kRobotB));
  EXPECT_EQ(chat_->getRemainCardCount(), seat->getRemainCount()) << "a draw records the wall";

  // The stop clears the counters (the plan stays) and the actions are no longer followed.
  chat_->setSeriesPengNum(5);
  // The chow had already brought the count to 0, so it was raised to 5 first; otherwise the zero
  // below would not show that the stop clears it.
  sendMsg(EVENT_STOP_AICHAT_MODE);
  EXPECT_FALSE(chat_->isChatModeRunning());
  EXPECT_EQ(chat_->getSeriesPengNum(), 0);
  EXPECT_EQ(chat_->getRemainCardCount(), 0);
  EXPECT_FALSE(chat_->getActionUid());
  // A pung that would have counted as 1 while the mode ran now leaves the count at 0.
  act(action(kOther, MjAction::kPeng, ",\"cards\":[5]"));
  EXPECT_EQ(chat_->getSeriesPengNum(), 0);
}

// Checks each threshold on both sides, always asking on behalf of robot A. The counters are set
// directly, so neither the chat mode nor any table action is involved.
TEST_F(AiChatManagerTest, TheSituationsAtTheirBounds) {
  auto seat = table();
  struct Case {
    const char* name;
    std::function<void()> set;
    std::int64_t chatId;
    bool holds;
  };
  // The deal-in situation can hold in two ways for A: by his own count recorded with true, or by
  // B's recorded with false. In the broken streak A has 2 and 1 around a win of B, which must not
  // be taken as three in a row. Id 9 belongs to no situation and gives false even with nine pungs
  // counted.
  const Case cases[] = {
      {"four pungs", [&] { chat_->setSeriesPengNum(4); }, AiChatManager::kFourPungsInARow, true},
      {"three pungs", [&] { chat_->setSeriesPengNum(3); }, AiChatManager::kFourPungsInARow, false},
      {"40 tiles left", [&] { chat_->setRemainCardCount(40); }, AiChatManager::kFullWall, true},
      {"39 tiles left", [&] { chat_->setRemainCardCount(39); }, AiChatManager::kFullWall, false},
      {"9 tiles left, nothing won", [&] { chat_->setRemainCardCount(9); }, AiChatManager::kNearlyEmptyWallNoWin, true},
      {"10 tiles left", [&] { chat_->setRemainCardCount(10); }, AiChatManager::kNearlyEmptyWallNoWin, false},
      {"dealt in four times", [&] { chat_->setRobotFpOrBwCount(kRobotA, 4, true); }, AiChatManager::kDealtInFour, true},
      {"dealt in three times", [&] { chat_->setRobotFpOrBwCount(kRobotA, 3, true); }, AiChatManager::kDealtInFour,
       false},
      {"the others paid four times", [&] { chat_->setRobotFpOrBwCount(kRobotB, 4, false); },
       AiChatManager::kDealtInFour, true},
      {"three wins in a row", [&] { chat_->setRobotSeriesWinCount(kRobotA, 3); }, AiChatManager::kWonThreeInARow, true},
      {"another robot won in between",
       [&] {
         chat_->setRobotSeriesWinCount(kRobotA, 2);
         chat_->setRobotSeriesWinCount(kRobotB, 1);
         chat_->setRobotSeriesWinCount(kRobotA, 1);
       },
       AiChatManager::kWonThreeInARow, false},
      {"an unknown situation", [&] { chat_->setSeriesPengNum(9); }, 9, false},
  };
  for (const Case& c : cases) {
    // All cases share one manager, so without the reset four pungs from the first case would still
    // be there in the later ones.
    chat_->resetCounters();
    c.set();
    EXPECT_EQ(chat_->isTrigger(c.chatId, kRobotA), c.holds) << c.name;
  }
  // Won tiles of the others: four or more together.
  table(true, {{kOther, R"("didWinCards":[1,2,4])"}});
  // Three won tiles are one short of the bound.
  EXPECT_FALSE(chat_->isOtherPlayerWinFCount(kRobotA));
  // The 2 + 2 tiles of two players reach four for robot A; robot B sees only the other person's
  // two.
  seat = table(true, {{kOther, R"("didWinCards":[1,2])"}, {kRobotB, R"("didWinCards":[3,4])"}});
  EXPECT_TRUE(chat_->isOtherPlayerWinFCount(kRobotA));
  EXPECT_FALSE(chat_->isOtherPlayerWinFCount(kRobotB)) << "his own won tiles do not count";
  // Nearly empty wall but the robot has won: no complaint.
  chat_->setRemainCardCount(5);
  EXPECT_FALSE(chat_->isRobotLtTenCardAndDonWin(kRobotB));
  EXPECT_TRUE(chat_->isRobotLtTenCardAndDonWin(kRobotA));
}

// Covers the choice of speaker, the content of the message and the timer. With one situation and a
// chance of 100 the posts can be counted exactly.
TEST_F(AiChatManagerTest, ATickPostsOnePhraseForEachPlannedRobotWhoseSituationHolds) {
  useTables(oneSituation(R"([{"typeid":0,"id":2,"rand":1}])"));
  table();
  BusRecorder chats({EVENT_ROBOT_CHAT});
  // Until both robots have a plan (a robot draws none one time in five).
  for (int i = 0; i < 50 && chat_->getRobotChatData().size() < 2; ++i) chat_->initAiChat();
  ASSERT_EQ(chat_->getRobotChatData().size(), 2u);
  sendMsg(EVENT_START_AICHAT_MODE);
  // The first number is the seconds between ticks and the second the chance in per cent; 100 takes
  // chance out of whether a robot speaks.
  chat_->changeChatFactor(5, 100);
  EXPECT_TRUE(chats.events.empty()) << "no situation holds yet";
  ASSERT_EQ(toasts_.size(), 1u);
  EXPECT_EQ(toasts_[0], "聊天AI系数修改后为时间：5 概率：100");
  // Four pungs make the situation hold and leave A recorded as the one who acted last, which keeps
  // him silent in the next tick.
  for (int i = 0; i < 4; ++i) act(action(kRobotA, MjAction::kPeng, ",\"cards\":[5]"));
  chat_->tickChat();
  // Robot A made the last pung: only robot B speaks.
  ASSERT_EQ(chats.events.size(), 1u);
  const Value& e = chats.events[0].msg;
  EXPECT_EQ(e["uid"], Value(kRobotB));
  EXPECT_EQ(e["chatData"]["type"], Value(0));
  EXPECT_EQ(e["chatData"]["content"], Value("又碰了"));
  // The tag is the phrase's id, and the content is the text found under that id in the phrase
  // table.
  EXPECT_EQ(e["chatData"]["tagId"], Value(2));
  // The repeating tick posts too, every 5 s, once per robot.
  chat_->setActionUid(kOther);
  // With a person as the last to act, both robots may speak: 1 post so far plus 2 makes 3. The 4.9
  // s after that end at 9.91 s, just before the second tick at 10 s.
  runFor(5.01);
  EXPECT_EQ(chats.events.size(), 3u);
  runFor(4.9);
  EXPECT_EQ(chats.events.size(), 3u);
}

TEST_F(AiChatManagerTest, AFaceGoesOutAsTheUsersOwnFacesDo) {
  useTables(oneSituation(R"([{"typeid":1,"id":3,"rand":1}])"));
  table();
  BusRecorder chats({EVENT_ROBOT_CHAT});
  // One planned robot is enough here, since only the first message is looked at.
  for (int i = 0; i < 50 && chat_->getRobotChatData().empty(); ++i) chat_->initAiChat();
  ASSERT_FALSE(chat_->getRobotChatData().empty());
  chat_->changeChatFactor(5, 100);
  // Sets the count without an action, so no robot is recorded as the one who made the last pung
  // and none is held back for that.
  chat_->setSeriesPengNum(4);
  chat_->tickChat();
  ASSERT_FALSE(chats.events.empty());
  const Value& c = chats.events[0].msg["chatData"];
  EXPECT_EQ(c["type"], Value(1));
  EXPECT_EQ(c["tagId"], Value(3));
  // A face has no text: the content is left out of the message, not sent as an empty string.
  EXPECT_TRUE(c["content"].isAbsent());
}

// Leaves the chat factor untouched, so the chance measured is the one the manager starts with.
TEST_F(AiChatManagerTest, AtFivePerCentARobotSpeaksAboutOnceInTwentyTicks) {
  useTables(oneSituation(R"([{"typeid":0,"id":1,"rand":1}])"));
  table();
  for (int i = 0; i < 50 && chat_->getRobotChatData().size() < 2; ++i) chat_->initAiChat();
  ASSERT_EQ(chat_->getRobotChatData().size(), 2u);
  BusRecorder chats({EVENT_ROBOT_CHAT});
  chat_->setSeriesPengNum(4);
  // 4000 ticks for two robots are 8000 chances at 5 %. The deviation is about 19.5 posts, so the
  // limits of 330 and 470 lie more than three deviations from 400.
  const int ticks = 4000;
  for (int i = 0; i < ticks; ++i) chat_->tickChat();
  // Two robots, 5 % each: 400 expected.
  EXPECT_GT(chats.events.size(), 330u);
  EXPECT_LT(chats.events.size(), 470u);
}

// Follows the start of the game AI to the start of the chat mode, with each condition that holds
// it back tried in turn before the one start that goes through.
TEST_F(AiChatManagerTest, TheDriversStartBeginsChatAtOnlineTablesWithRobotsOnly) {
  BusRecorder events({EVENT_START_AICHAT_MODE});
  table(false);
  manager_->getSeatData();
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(events.events.empty()) << "never offline";
  EXPECT_FALSE(chat_->isChatModeRunning());

  table();
  loggedIn_ = false;
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_TRUE(events.events.empty()) << "not while logged out";

  loggedIn_ = true;
  sendMsg(EVENT_START_GAMEAI);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_TRUE(chat_->isChatModeRunning());
  // Both robots may have drawn nothing, so the plan's size is remembered and compared, not
  // expected to be above zero.
  const auto plan = chat_->getRobotChatData().size();
  // Starting again while it runs changes nothing.
  sendMsg(EVENT_START_GAMEAI);
  EXPECT_EQ(events.events.size(), 1u);
  EXPECT_EQ(chat_->getRobotChatData().size(), plan);

  // Logged out meanwhile: the next tick drops the plan and stops.
  loggedIn_ = false;
  // Logging out sends nothing to the chat manager; the change is noticed when the 5 s tick next
  // runs, hence the wait just past it.
  runFor(5.01);
  EXPECT_FALSE(chat_->isChatModeRunning());
  EXPECT_TRUE(chat_->getRobotChatData().empty());
}

}  // namespace
}  // namespace mj
