#pragma once
// What the vote match's view tests share: the scene framework with real sheets (DialogsTest), the
// vote views and the item tip registered, a clock the test moves, and a match record of three
// camps with rank awards, point bands and point rules.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/vote/VoteViews.h"
#include "app/views/sign/SignViews.h"

namespace mj::dialogtest {

class VoteMatchTest : public DialogsTest {
 protected:
  static constexpr std::int64_t kStart = 1'800'000'000;
  static constexpr std::int64_t kEnd = kStart + 3 * 86400;
  static constexpr std::int64_t kShowEnd = kEnd + 86400;

  void SetUp() override {
    DialogsTest::SetUp();
    RZTime::resetForTests();
    RZTime::setDeviceClock([this] { return now_; });
    registerRewardDialogs();
    registerSignViews();
    registerVoteViews();
  }
  void TearDown() override {
    DialogsTest::TearDown();
    RZTime::setDeviceClock(nullptr);
    RZTime::resetForTests();
  }

  static ActivityManager& activities() { return gMgr().getActivityManager(); }
  static Value item(std::int64_t id, std::int64_t count) { return Value::map({{"id", id}, {"count", count}}); }
  static Value camp(std::int64_t id, const char* name) {
    return Value::map({{"itemId", id}, {"name", name}, {"voteTips", std::string("支持") + name}});
  }
  // A match of `camps` camps (ids 1..n, listed in reverse so the manager's sorting shows).
  static Value record(int camps = 3) {
    static const char* const kNames[] = {"饺子", "汤圆", "年糕", "春卷", "粽子"};
    Value items = Value::list();
    for (int i = camps; i >= 1; --i) items.push(camp(i, kNames[i - 1]));
    return Value::map(
        {{"dataActivty",
          Value::map({{"startTimestamp", kStart}, {"endTimestamp", kEnd}, {"showEndTimestamp", kShowEnd}})},
         {"voteItems", items},
         {"rankAwardItems",
          Value::list(
              {Value::map({{"rank", Value::list({1, 1})}, {"items", Value::list({item(3001, 7), item(101, 9000)})}}),
               Value::map({{"rank", Value::list({2, 3})}, {"items", Value::list({item(101, 5000)})}})})},
         {"pointAwardItems", Value::list({Value::map({{"isWinRank", false},
                                                      {"pointRange", Value::list({100, -1})},
                                                      {"items", Value::list({item(101, 300)})}}),
                                          Value::map({{"isWinRank", true},
                                                      {"pointRange", Value::list({50, -1})},
                                                      {"items", Value::list({item(101, 800)})}})})},
         {"pointConf", Value::list({Value::map({{"pointType", 2}, {"basePoint", 3}}),
                                    Value::map({{"pointType", 1}, {"basePoint", 10}}),
                                    Value::map({{"pointType", 2}, {"basePoint", 1}})})}});
  }
  // The player's own entry.
  static Value own(std::int64_t campId, std::int64_t point, std::int64_t rank, Value pointList = Value::list()) {
    return Value::map({{"voteId", campId}, {"point", point}, {"rank", rank}, {"pointList", pointList}});
  }
  // A rank info with the camps' rows {id, rank, point} and the own entry.
  static Value rankInfo(std::vector<std::array<std::int64_t, 3>> rows, Value self) {
    Value list = Value::list();
    for (const auto& r : rows)
      list.push(Value::map({{"id", r[0]}, {"rank", r[1]}, {"point", r[2]}, {"isWin", r[1] == 1}}));
    return Value::map({{"itemRanks", list}, {"playerRank", self}});
  }
  static void store(const Value& match, const Value& ranks = Value()) {
    activities().setVoteActInfoData(match);
    if (!ranks.isAbsent()) activities().setVoteRankInfoData(ranks);
  }

  // The loopback game server, answering keepalives as a live one does (the tests pass minutes).
  // The answer holds the server itself, not the fixture's handle to it: the handle is emptied
  // before the server stops, while its thread may still be answering a last keepalive.
  void connectLiveServer() {
    connectGameServer();
    if (!gameServer_) return;
    fakes::FakeGameServer* server = gameServer_.get();
    server->onNotice("keepalive", [server](const Value&) { server->push("heartbeat", Value::map()); });
  }
  // Moves the clock and the frames on by `seconds`, in quarter seconds (the longest frame), with a
  // pause at each so that the game socket's keepalive answers arrive in time.
  void pass(double seconds) {
    for (int quarter = 1; quarter <= static_cast<int>(seconds * 4); ++quarter) {
      if (quarter % 4 == 0) ++now_;
      frames(1, 0.25);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::int64_t now_ = kStart + 3600;
};

}  // namespace mj::dialogtest
