/*
 * Checks the three queues of marquee lines (system, client and server), what may enter them and in
 * which order getMessage() hands them out. getMessage() also steers two timers: giving out a
 * client line stops the one that ages client lines, and finding nothing starts the one that polls
 * the server. Time moves only when a test advances the scheduler, so the 60 and 180 second periods
 * can be checked to the second. Lines enter through direct calls, a server push or an answered
 * request.
 */
#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/marquee/MarqueeManager.h"

namespace mj::liveopstest {
namespace {

class MarqueeTest : public LiveOpsTest {
 protected:
  MarqueeManager& marquee() { return gMgr().getMarqueeManager(); }
  // Takes lines until getMessage() gives none. That last empty call has the side effect of
  // starting the poll timer.
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    while (auto line = marquee().getMessage()) out.push_back(*line);
    return out;
  }
};

TEST_F(MarqueeTest, SystemLinesComeFirstThenClientLinesThenServerLines) {
  // The listener must be in place before the push further down, or the pushed lines would have no
  // receiver.
  marquee().initPublishListener();
  EventRecorder events{"kDidGetSysMarqueeInfo", "onSetMarqueeInfo"};
  // Lines are added in the reverse of the order they should come out, so the result can only come
  // from the rank of the queues and not from the time of arrival.
  marquee().addInfo(Value("服务器<div>一</div>"));
  marquee().addClientInfo(Value::list({"客户端"}));
  push(std::string(ON_SYS_MARQUEE_INFO),
       Value::map({{"infos", Value::list({Value::map({{"content", "系统"}, {"times", 3}}),
                                          Value::map({{"content", "无次数"}})})}}));
  ASSERT_TRUE(peer_.until([&] { return events.count("kDidGetSysMarqueeInfo") == 1; }));
  // Three repeats of the system line, one client line and one server line. The pushed entry
  // without "times" adds nothing.
  EXPECT_EQ(marquee().getMessageCount(), 5u);
  const std::vector<std::string> expected{"系统", "系统", "系统", "客户端", "服务器<div1>一</div1>"};
  EXPECT_EQ(drain(), expected);
  // The first event belongs to addInfo() and carries the text already rewritten to div1, not the
  // text that was passed in.
  EXPECT_EQ(events.events[0].msg["data"], Value("服务器<div1>一</div1>"));
}

// Pairs of cases sit on both sides of each limit: 88 to 1200 fan are announced with both ends
// included, and phone cards 10117 and 10118 are announced but 10119 is not. The two purchases cost
// the same, so the item and not the price makes the difference.
TEST_F(MarqueeTest, TemplatesQueueALineOnlyWhenTheirConditionsHold) {
  struct Case {
    const char* name;
    std::function<bool(MarqueeManager&)> add;
    const char* expected;  // nullptr: nothing queued
  };
  const Case cases[] = {
      {"87 fan",
       [](MarqueeManager& m) {
         // This call has no answer of its own, so the lambda returns true to pass the check on
         // queuedAnswer below. The merge templates return their real answer instead.
         m.addWinPointInfo(87);
         return true;
       },
       nullptr},
      {"88 fan",
       [](MarqueeManager& m) {
         m.addWinPointInfo(88);
         return true;
       },
       "恭喜玩家<div1 fontColor=00FF00>雀友</div1>,一举拿下<div1 fontColor=FF7F00>88番</div1>！简直就是赌神转世啊！"},
      {"1200 fan",
       [](MarqueeManager& m) {
         m.addWinPointInfo(1200);
         return true;
       },
       "1200番"},
      {"1201 fan",
       [](MarqueeManager& m) {
         m.addWinPointInfo(1201);
         return true;
       },
       nullptr},
      {"30 yuan of diamonds",
       [](MarqueeManager& m) {
         m.addRechargeGoldInfo(Value::map({{"name", "钻石"}, {"rmb", 30}, {"itemId", 201}}));
         return true;
       },
       nullptr},
      {"30 yuan of gold",
       [](MarqueeManager& m) {
         m.addRechargeGoldInfo(Value::map({{"name", "30万金币"}, {"rmb", 30}, {"itemId", 101}}));
         return true;
       },
       "玩家<div1 fontColor=00FF00>雀友</div1>在商城购买了<div1 fontColor=FF0000>30万金币</div1>！"},
      {"phone card 10117",
       [](MarqueeManager& m) {
         return m.addChipMergeInfo(Value::map({{"id", 10117}, {"name", "10元话费"}}));
       },
       "10元话费"},
      {"phone card 10118",
       [](MarqueeManager& m) {
         return m.addChipMergeInfo(Value::map({{"id", 10118}, {"name", "20元话费"}}));
       },
       "20元话费"},
      {"phone card 10119",
       [](MarqueeManager& m) {
         return m.addChipMergeInfo(Value::map({{"id", 10119}, {"name", "50元话费"}}));
       },
       nullptr},
      {"real goods",
       [](MarqueeManager& m) {
         return m.addRealItemMergeInfo(Value::map({{"type", 100}, {"name", "耳机"}}));
       },
       "耳机"},
      {"not real goods",
       [](MarqueeManager& m) {
         return m.addRealItemMergeInfo(Value::map({{"type", 30}, {"name", "戒指"}}));
       },
       nullptr},
      {"challenge winner",
       [](MarqueeManager& m) {
         m.addSurpassInfo("张三", "手机");
         return true;
       },
       "恭喜玩家<div1 fontColor=00FF00>张三</div1>在超越赢大奖活动中成功赢得<div1 "
       "fontColor=FF7F00>手机</div1>，雀神之名当之无愧"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager for each case, since a line left by an earlier one would break the check for
    // exactly one line.
    clearManagers();
    const bool queuedAnswer = c.add(marquee());
    const auto& queue = marquee().getClientContentArr();
    if (!c.expected) {
      EXPECT_TRUE(queue.empty());
      continue;
    }
    EXPECT_TRUE(queuedAnswer);
    ASSERT_EQ(queue.size(), 1u);
    // Looks for a part of the line, because some cases give just the piece that matters, such as
    // "1200番".
    EXPECT_NE(queue.front().find(c.expected), std::string::npos) << queue.front();
    EXPECT_EQ(queue.front().find("<div "), std::string::npos) << "every div becomes div1";
  }
  // A template number that does not exist gives no text.
  EXPECT_FALSE(marquee().getMarqueeRealData(99, Value::map()));
}

// Each tick removes the oldest line. Three lines are gone after 180 seconds, yet the timer still
// runs; it is the fourth tick, which finds the queue empty, that stops it.
TEST_F(MarqueeTest, ClientLinesAgeOutOneAMinuteAndTheExpiryTimerStopsOnItsOwn) {
  marquee().addClientInfo(Value::list({"a", "b", "c"}));
  EXPECT_TRUE(marquee().isClientExpiryRunning());
  stores_.scheduler->advance(60);
  EXPECT_EQ(marquee().getClientContentArr().size(), 2u);
  EXPECT_EQ(marquee().getClientContentArr().front(), "b");
  stores_.scheduler->advance(120);
  EXPECT_TRUE(marquee().getClientContentArr().empty());
  EXPECT_TRUE(marquee().isClientExpiryRunning());
  stores_.scheduler->advance(60);
  EXPECT_FALSE(marquee().isClientExpiryRunning());

  // Handing out a client line stops the timer; only the next addition starts it again.
  marquee().addClientInfo(Value("d"));
  marquee().addClientInfo(Value("e"));
  EXPECT_EQ(marquee().getMessage(), std::optional<std::string>("d"));
  EXPECT_FALSE(marquee().isClientExpiryRunning());
  // Ten periods pass and "e" is still there, which shows that the stopped timer removes nothing
  // more.
  stores_.scheduler->advance(600);
  EXPECT_EQ(marquee().getClientContentArr().size(), 1u);
}

TEST_F(MarqueeTest, EmptyQueuesPollTheServerEvery180Seconds) {
  answer(std::string(REQUEST_MERQUEE_INFO),
         Value::map({{"code", 200}, {"contents", Value::list({"新<div>行</div>"})}}));
  EventRecorder events{"responseMarqueeInfo"};
  // The poll runs from the start, without a call to getMessage() first.
  EXPECT_TRUE(marquee().isPollRunning());
  stores_.scheduler->advance(179);
  // Gives a request sent too early the chance to reach the server; without these frames the count
  // of 0 would prove little.
  frames(2);
  EXPECT_EQ(server_->count(std::string(REQUEST_MERQUEE_INFO)), 0u);
  stores_.scheduler->advance(1);
  ASSERT_TRUE(exchanged(std::string(REQUEST_MERQUEE_INFO)));
  // The exchange being done does not mean the answer has been handled, so the test also waits for
  // the event.
  ASSERT_TRUE(peer_.until([&] { return events.count("responseMarqueeInfo") == 1; }));
  EXPECT_EQ(lastRequest(std::string(REQUEST_MERQUEE_INFO))["uid"].asInt(), kPlayerUid);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 200);
  // A line waits: the next tick stops the poll instead of asking.
  stores_.scheduler->advance(180);
  frames(2);
  EXPECT_FALSE(marquee().isPollRunning());
  EXPECT_EQ(server_->count(std::string(REQUEST_MERQUEE_INFO)), 1u);
  EXPECT_EQ(marquee().getMessage(), std::optional<std::string>("新<div1>行</div1>"));
  // The first read took the last line. This one finds the queues empty, and that is what sets the
  // poll running again.
  EXPECT_FALSE(marquee().getMessage());
  EXPECT_TRUE(marquee().isPollRunning());
}

TEST_F(MarqueeTest, FailedOrMalformedAnswersAddNothingAndNoUidSendsNothing) {
  EventRecorder events{"responseMarqueeInfo"};
  // The answer carries a line along with code 500, to show that the code decides: the event
  // reports the failure and the line is not queued.
  answer(std::string(REQUEST_MERQUEE_INFO), Value::map({{"code", 500}, {"contents", Value::list({"x"})}}));
  ASSERT_TRUE(marquee().requestMarqueeInfo(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_MERQUEE_INFO)));
  ASSERT_TRUE(peer_.until([&] { return events.count("responseMarqueeInfo") == 1; }));
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 500);
  EXPECT_EQ(marquee().getMessageCount(), 0u);

  const RequestResult refused = marquee().requestMarqueeInfo(Value());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason, "参数错误");

  // A pushed line repeated without bound is refused whole.
  marquee().onPublishMarqueeInfo(Value::list(
      {Value::map({{"content", "a"}, {"times", 1}}), Value::map({{"content", "b"}, {"times", 1000000000}})}));
  // The first entry, with a single repeat, would be fine alone but is not queued either.
  EXPECT_TRUE(marquee().getSysContentArr().empty());
}

// The player at index 0 reaches each kind of announcement and gets four lines: one for a named
// hand, one for 88 fan, one for the gold won and one for six wins. The one at index 3 has 10 fan,
// a loss and a single win, so no line is about him.
TEST_F(MarqueeTest, ASettledTableAnnouncesEachPlayersFeats) {
  MarqueeSettle settle;
  MarqueeSettlePlayer bottom;
  bottom.nickname = "甲";
  bottom.pointNames = {"碰碰和", "大四喜", "大三元"};
  bottom.allPoint = 88;
  bottom.deltaGold = 1000000;
  bottom.winCardCount = 6;
  settle.players[0] = bottom;
  MarqueeSettlePlayer left;
  left.nickname = "乙";
  left.pointNames = {"", "大三元"};  // the walk stops at the empty name
  left.allPoint = 10;
  left.deltaGold = -500;
  left.winCardCount = 1;
  settle.players[3] = left;
  marquee().addMarqueeWithSettleData(settle);
  const auto& lines = marquee().getClientContentArr();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("大四喜"), std::string::npos);
  EXPECT_NE(lines[1].find("88番"), std::string::npos);
  EXPECT_NE(lines[2].find("在联机场模式中赢得了"), std::string::npos);
  EXPECT_NE(lines[2].find("1000000金币"), std::string::npos);
  EXPECT_NE(lines[3].find("6次"), std::string::npos);
  for (const auto& line : lines) EXPECT_NE(line.find("甲"), std::string::npos);
}

}  // namespace
}  // namespace mj::liveopstest
