/*
 * Stands in for the game server in the ranked-match tests: the links installed at set-up catch
 * outgoing requests in one list, and helpers find them there and complete them with made-up
 * replies. Nothing is answered by itself, so a test decides when a reply arrives and can look at a
 * request first. A test normally enters a scene, calls loadEvent() to fill the manager, and then
 * opens the view it is after. Whether a request is still open is read from the request itself, so
 * answered ones stay in the list.
 */
#pragma once
// The ranked-match screens on the scene framework with the real sheets: a ranked-match event
// loaded into the manager through its own requests, answered here. The clock stands at
// 2023-11-15 06:13:20 (UTC+8). Model 3 (hall 203) has round 70 (03:00-04:00, over, the player
// ranked 5th with a prize), round 71 (05:00-07:00, running) and round 72 (08:00-10:00, to come)
// and a total ranking 700; model 9 (hall 201) has round 90 (20:00-21:30, to come).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/UmengConfig.h"
#include "app/views/rankmatch/RankmatchViews.h"
#include "engine/Director.h"

namespace mj::dialogtest {

class RankmatchTest : public DialogsTest {
 protected:
  // The base is set up first, and the links are in place before the rank manager is created, so
  // whatever it sends goes into sent_.
  void SetUp() override {
    DialogsTest::SetUp();
    registerRankmatchViews();
    GameModeLinks l;
    // Reports the request as sent but gives no reply; it stays pending until a test completes it.
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      sent_.push_back(r);
      return RequestSent{true, {}};
    };
    // Only this one switch is on; any other key reads as off.
    l.paramSwitch = [](std::string_view key) { return key == kConfigYhfOpen; };
    l.scheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
    setGameModeLinks(std::move(l));
    gMgr().getRankManager();  // listens for the model list from now on
  }
  // Undoes set-up in reverse: the rank manager goes while the links still exist, then the links,
  // whose send function holds a pointer to this fixture and must not outlive it.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kRankManager);
    resetGameModeLinks();
    DialogsTest::TearDown();
  }
  RankmatchManager& rm() { return gMgr().getRankmatchManager(); }

  // The last request of that name not answered yet.
  std::shared_ptr<RequestBase> pending(std::string_view name) {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)->getName() == name && !(*it)->isDone()) return *it;
    }
    return nullptr;
  }
  // Counts answered requests as well as open ones, so it shows whether something was asked again.
  std::size_t sentCount(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& r : sent_) n += r->getName() == name ? 1 : 0;
    return n;
  }
  // The assertion only leaves this helper: when nothing is pending the test is marked failed, but
  // its caller runs on.
  void answer(std::string_view name, const Value& body) {
    auto r = pending(name);
    ASSERT_TRUE(r) << "nothing asked: " << name;
    r->complete(body);
  }

  // Entries of extra are written last and replace the defaults, as when round 90 swaps config c3
  // for c9. The title number is the last digit of the id plus one, so 70 becomes 第1场 and 72
  // becomes 第3场.
  static Value round(std::int64_t id, const char* start, const char* end, Value extra = Value::map()) {
    Value r = Value::map({{"id", id},
                          {"date", "2023-11-15"},
                          {"startTime", start},
                          {"endTime", end},
                          {"title", "第" + std::to_string(id % 10 + 1) + "场"},
                          {"config", "c3"},
                          {"awardName", "10元话费"}});
    for (const auto& [k, v] : extra.entries()) r.set(k, v);
    return r;
  }
  // The bands cover ranks 1, 2-3, 4-10 and 11-20 without gaps. The last has neither award name nor
  // items, which gives views a band without a prize to draw.
  static Value bands() {
    const Value items = Value::list({Value::map({{"id", 101}, {"count", 1000}})});
    return Value::list({Value::map({{"min", 1}, {"max", 1}, {"awardName", "50元话费"}, {"items", items}}),
                        Value::map({{"min", 2}, {"max", 3}, {"awardName", "20元话费"}, {"items", items}}),
                        Value::map({{"min", 4}, {"max", 10}, {"awardName", "5元话费"}, {"items", items}}),
                        Value::map({{"min", 11}, {"max", 20}})});
  }
  // The event, its two models, their rounds and the player's profile (signed up for `signedRound`
  // of `signedModel`, 0: nothing).
  void loadEvent(std::int64_t signedModel = 0, std::int64_t signedRound = 0, std::int64_t showRule = 1) {
    // This one call sets off all the requests answered below, so each must already be in sent_
    // when its turn comes. Keep the order of the answers.
    rm().requestGetInfoCnofig();
    answer(REQUEST_RANKMATCH_GET_INFO_CONFIG,
           Value::map({{"code", 200},
                       {"data", Value::map({{"id", 5},
                                            {"icon", "http://127.0.0.1:1/yhf_icon.png"},
                                            {"showStartTime", "2023-11-01 00:00:00"},
                                            {"showEndTime", "2023-11-30 00:00:00"}})}}));
    answer(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG,
           Value::map({{"code", 200},
                       {"list", Value::list({Value::map({{"id", 3},
                                                         {"seq", 1},
                                                         {"title", "血战到底"},
                                                         {"subTitle", "每日三场"},
                                                         {"hallIds", Value::list({203})},
                                                         {"config", "c3"},
                                                         {"desc", "打满十局赢话费"},
                                                         {"rule", "每局结束按输赢计奖杯"},
                                                         {"showRule", showRule}}),
                                             Value::map({{"id", 9},
                                                         {"seq", 2},
                                                         {"title", "二人麻将"},
                                                         {"subTitle", "晚场"},
                                                         {"hallIds", Value::list({201})},
                                                         {"config", "c9"}})})}}));
    answer(REQUEST_RANKMATCH_GET_PROFILE,
           Value::map(
               {{"code", 200},
                {"data", Value::map({{"id", 5}, {"modelId", signedModel}, {"roundId", signedRound}, {"rank", 0}})}}));
    // Both models ask for their rounds under the same request name, so these are told apart by
    // model id; pending() would just return the newer one.
    auto r3 = roundListOf(3);
    ASSERT_TRUE(r3);
    r3->complete(Value::map(
        {{"code", 200},
         {"list", Value::list({round(70, "03:00:00", "04:00:00", Value::map({{"rank", 5}, {"hasAward", true}})),
                               round(71, "05:00:00", "07:00:00"), round(72, "08:00:00", "10:00:00")})},
         {"total", Value::map({{"id", 700}, {"title", "总榜"}, {"config", "c3"}})}}));
    auto r9 = roundListOf(9);
    ASSERT_TRUE(r9);
    // Unlike model 3, this reply has no total entry, so the event covers a model with an overall
    // ranking and one without.
    r9->complete(Value::map(
        {{"code", 200}, {"list", Value::list({round(90, "20:00:00", "21:30:00", Value::map({{"config", "c9"}}))})}}));
  }
  std::shared_ptr<RequestBase> roundListOf(std::int64_t model) {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)->getName() == REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG && !(*it)->isDone() &&
          (*it)->getRequestModel()["modelId"].asInt(0) == model)
        return *it;
    }
    return nullptr;
  }
  // Goes on until none is open, including requests sent in response to an earlier answer. It ends
  // because a completed request no longer counts as pending.
  void answerBands() {
    while (auto r = pending(REQUEST_RANKMATCH_GET_RANK_CONFIG))
      r->complete(Value::map({{"code", 200}, {"list", bands()}}));
  }
  // rankRows(1, 3) gives ranks 1, 2 and 3 with values 999, 998 and 997 and uids 3001 to 3003. Rank
  // 2 has an empty city, so any list that includes it covers a player without one.
  static Value rankRows(int from, int count) {
    Value list = Value::list();
    for (int i = 0; i < count; ++i) {
      const int rank = from + i;
      list.push(Value::map({{"rank", rank},
                            {"value", 1000 - rank},
                            {"uid", 3000 + rank},
                            {"nickname", "玩家" + std::to_string(rank)},
                            {"city", rank == 2 ? "" : "贵阳"}}));
    }
    return list;
  }

  // Requests in the order they were sent, answered ones included; the searches run from the back
  // to reach the newest first.
  std::vector<std::shared_ptr<RequestBase>> sent_;
};

}  // namespace mj::dialogtest
