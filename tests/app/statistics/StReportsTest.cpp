// The reports of every family: each records its event id with its fields in their fixed places.

#include <gtest/gtest.h>

#include <functional>

#include "StatisticsTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"

namespace mj {
namespace {

// Checks the event id and label that the reporting methods produce, mostly as tables of cases. A
// case's callable runs on a new reporter in batch mode whose hooks supply scene, network, room and
// similar context; the one record it leaves is compared with the expected id and label. Further
// tests cover reports that must record nothing, the game id remembered from the last table start,
// labels written late, and the fallbacks when no context hook is bound. Fields are told apart by
// position, so an absent value still takes its place.
struct Case {
  const char* name;
  std::function<void(STManager&)> report;
  int id;
  // A borrowed pointer: text built at run time, such as start4 below, must outlive the call to
  // check().
  const char* label;  // after the gold prefix
};

class StReports : public sttest::StatisticsTest {
 protected:
  // The context a lobby or table screen would give.
  STManager::Hooks contextHooks() {
    // Starts from the base hooks and gives the two engines different values: the old one's K is
    // 0.35 and its game count 9, the smart one's 0.8 and 4. A label therefore shows which engine
    // was read.
    STManager::Hooks h = baseHooks();
    h.sceneName = [] { return std::string("HomeScene"); };
    h.isLogin = [] { return true; };
    h.apnTypeName = [] { return std::string("WiFi"); };
    h.diamond = [] { return Value(88); };
    h.seatRoomId = [] { return Value(3021); };
    h.oldKValue = [] { return Value(0.35); };
    h.smartKValue = [] { return Value(0.8); };
    h.oldTodayGameCount = [] { return Value(9); };
    h.smartTodayGameCount = [] { return Value(4); };
    h.rankmatchRoundId = [] { return Value(7); };
    h.rankmatchRank = [] { return Value(12); };
    h.netDelayStatus = [] { return std::optional<bool>(true); };
    h.treasureRoomId = [] { return Value(3021); };
    // Level 1 alone has a record; another level answers an empty Value, which the case for level 9
    // uses to get nil fields.
    h.treasureInfo = [](const Value& level) {
      return level == Value(1) ? Value::map({{"name", "铜宝箱"}, {"progress", 3}, {"maxProgress", 10}}) : Value();
    };
    h.miniGameCannonLevel = [] { return Value(2); };
    h.miniGameCannonPowers = [] { return Value::list({10, 20, 50}); };
    return h;
  }

  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // A new reporter per case starts with an empty queue and no remembered game id. The order of
      // the cases therefore doesn't matter, and a single record proves that one report made one
      // event.
      STManager& st = makeBatching(contextHooks());
      c.report(st);
      ASSERT_EQ(st.getAllEvent().size(), 1u);
      EXPECT_EQ(lastId(), c.id);
      EXPECT_EQ(lastLabel(), c.label);
    }
  }
};

TEST_F(StReports, NavigationLoginAndLobby) {
  // Context is added by the reporter, not passed in: the home menu is given a name, false and 203
  // and writes the login flag third, as in "快速开始;false;true;203". An omitted optional argument is
  // written as nil. The client error report cleans its text, so "a;b,c$d" becomes "a*b*c*d" and
  // can't be taken for several fields.
  check({
      {"authorize began", [](STManager& s) { s.stLEAuthorizeBegan("点击_客服"); }, 103, "点击_客服"},
      {"authorize finished", [](STManager& s) { s.stLEAuthorizeFinished("成功_2"); }, 104, "成功_2"},
      {"guest limit", [](STManager& s) { s.stLEGuestLimitAlertButtonClicked(1, "关闭"); }, 383, "1;关闭"},
      {"scene duration", [](STManager& s) { s.stLESceneDuration("HomeRoomScene", 12.5); }, 108, "HomeRoomScene;12.5"},
      {"alert duration", [](STManager& s) { s.stAlertDuration("活动", 30); }, 218, "活动;30;HomeScene"},
      {"home menu", [](STManager& s) { s.stLEHomeMenuClicked("快速开始", false, 203); }, 110,
       "快速开始;false;true;203"},
      {"home menu without extra", [](STManager& s) { s.stLEHomeMenuClicked("VIP", true); }, 110, "VIP;true;true;nil"},
      {"home hall id", [](STManager& s) { s.stLEHomeShowHallId(0); }, 346, "0;true"},
      {"home guide", [](STManager& s) { s.stLEHomeGuideGameBtnClick("关闭引导"); }, 366, "关闭引导"},
      {"social centre", [](STManager& s) { s.stLESocialCenterButtonClicked(); }, 410, ""},
      {"room start", [](STManager& s) { s.stLERoomStartClicked(203); }, 111, "203"},
      {"room room", [](STManager& s) { s.stLERoomRoomClicked(2031); }, 112, "2031"},
      {"room hall", [](STManager& s) { s.stLERoomHallClicked(204); }, 113, "204"},
      {"guide showed", [](STManager& s) { s.stLEGuideShowed(3); }, 100, "3"},
      {"guide closed", [](STManager& s) { s.stLEGuideFinished(-1); }, 101, "-1;nil"},
      {"guide step", [](STManager& s) { s.stLEGuideFinished(1, "血流成河"); }, 101, "1;血流成河"},
      {"enter tutorial", [](STManager& s) { s.stLEEnterTutorial(903, "规则"); }, 351, "903;规则"},
      {"confirm tutorial", [](STManager& s) { s.stLEConfirmStartTutorial("开始教学", 203); }, 355, "开始教学;203"},
      {"exit tutorial", [](STManager& s) { s.stLEExitTutorial(903, "主动退出教学"); }, 352, "903;主动退出教学"},
      {"finish tutorial", [](STManager& s) { s.stLEFinishTutorial(903); }, 353, "903"},
      {"notice shown", [](STManager& s) { s.stLEShowNoticeAlert(); }, 343, ""},
      {"notice button", [](STManager& s) { s.stLEClickedNoticeButton("点击前往"); }, 344, "点击前往"},
      {"exit dialog", [](STManager& s) { s.stLEExitAlertMenuClicked("退出1", "前往"); }, 165, "退出1;前往"},
      {"network error", [](STManager& s) { s.stLENetworkError("网络异常"); }, 155, "WiFi;HomeScene;网络异常"},
      {"client error separators", [](STManager& s) { s.stLEClientError("a;b,c$d"); }, 156, "HomeScene;a*b*c*d"},
      {"client error quotes and breaks", [](STManager& s) { s.stLEClientError("x\"y\nz\r\tw"); }, 156,
       "HomeScene;x*y*z**w"},
      {"notification sent", [](STManager& s) { s.stLENotificationSent("t", "c", "2024-01-02"); }, 9, "t;c;2024-01-02"},
      {"notification clicked", [](STManager& s) { s.stLENotificationClicked("t", "c", "d"); }, 8, "t;c;d"},
      {"ai mode 1", [](STManager& s) { s.stLEAiMode1("1", 2); }, 347, "1;2;true"},
      {"ai mode 2", [](STManager& s) { s.stLEAiMode2("AB", 1, 0, "B", 1, Value(), "A", 0); }, 357,
       "AB;1;0;WiFi;B;1;nil;A;0"},
  });
}

// The table of a four-player hand: the player, a robot with no AI parameters, a robot and a
// player whose deal model is unknown.
StSeatTable fourPlayerTable() {
  // The seats carry different gaps: the second and fourth have no AI parameters, the second no
  // sixth value and the fourth no third value. Their places in the label are written as nil.
  StSeatTable t;
  t.gameId = 7001;
  t.selfUid = 11;
  t.room = StRoom{2031, 100, 203, 3, false};
  t.seats[0] = StSeatPlayer{11, false, 5, 5000, 2, true, StAiParams{3, 21, 4, 1, 0.25, false}};
  t.seats[1] = StSeatPlayer{12, true, 6, 3000, 1, Value(), std::nullopt};
  t.seats[2] = StSeatPlayer{13, true, 7, 100, 0, false, StAiParams{1, 2, 0, 0, 0.5, true}};
  t.seats[3] = StSeatPlayer{14, false, Value(), 0, 0, false, std::nullopt};
  // The first two directions have a settlement, and the other two give empty fields, not nil, in
  // the settlement labels.
  StLocalSettle settle;
  settle.byDirection[0] = StSettlePlayer{11, 1, Value(), 24, 2, 1, 2400, false, Value::list({1, 5, 24}), "清一色"};
  settle.byDirection[1] = StSettlePlayer{12, -1, Value(), 0, 0, 0, -2400, true, Value::list(), Value()};
  t.localSettle = settle;
  t.showCardCount = 3;
  t.isChargeProtect = false;
  return t;
}

StSeatTable twoPlayerTable() {
  // Resetting the seats keeps the positions of the others: the label still has four seat fields,
  // with the second and fourth empty.
  StSeatTable t = fourPlayerTable();
  t.seats[1].reset();
  t.seats[3].reset();
  return t;
}

// A table as the reporter takes it for a record that keeps it.
std::shared_ptr<const StSeatTable> shared(StSeatTable t) { return std::make_shared<const StSeatTable>(std::move(t)); }

StRealSettlement gangPayment() {
  StRealSettlement s;
  s.action = 8;
  s.allPoint = 2;
  s.points = Value::list({60});
  // A payment lists the change for a player; the gold that player holds, 5000 and 3000 in the
  // label, comes from the table's seats.
  s.players.push_back(StSettlePlayer{.uid = 11, .status = 1, .deltaGold = 200});
  s.players.push_back(StSettlePlayer{.uid = 12, .status = 2, .deltaGold = -200});
  return s;
}

// A room passed in wins over the context: auto without one writes 3021 from the hook, and with
// 2041 writes that. The recommend rate divides its last two arguments by the third, so 1/3 and 2/3
// print as 0.33 and 0.67, and a divisor of 0 gives 0.00. The recommend switch is given its state
// before the press, so true writes 关闭.
TEST_F(StReports, TableAndSettlement) {
  // A seat field runs uid, human or not, two AI parameters, the seat's third and fourth values,
  // then two more AI parameters. The robot flag is turned round: the first seat passes false and
  // prints true. Without AI parameters the four places hold nil.
  const std::string bottom = "11,true,3,21,5,5000,4,1";
  const std::string right = "12,false,nil,nil,6,3000,nil,nil";
  const std::string top = "13,false,1,2,7,100,0,0";
  const std::string left = "14,true,nil,nil,nil,0,nil,nil";
  // The tail holds the old engine's K, 0.35, and the three mode switches, where A stands for 0 and
  // B for 1.
  const std::string start4 = "7001;2031;" + bottom + ";" + right + ";" + top + ";" + left + ";0.35;nil;A,A,A";
  const std::string start2 = "7001;2031;" + bottom + ";;" + top + ";;0.35;nil;A,A,A";
  // The local settlement label joins sources by player. For uid 11 it writes 11,1,24,2,1 from the
  // settlement, true from the seat, 2400,false,1$5$24 from the settlement again and 3,0.25,false
  // from the AI parameters. Uid 12 has an empty list, which prints as nothing, and no AI
  // parameters, which print as three nils. The closing 3 and false are showCardCount and
  // isChargeProtect. A real settlement without values gives 0 for its two numbers and empty fields
  // for points and players.
  check({
      {"start", [](STManager& s) { s.stLESeatStart(shared(fourPlayerTable())); }, 192, start4.c_str()},
      {"start of two players", [](STManager& s) { s.stLESeatStart(shared(twoPlayerTable())); }, 192, start2.c_str()},
      {"local settle", [](STManager& s) { s.stLESeatLocalSettle(shared(fourPlayerTable())); }, 193,
       "7001;2031;11,1,24,2,1,true,2400,false,1$5$24,3,0.25,false;12,-1,0,0,0,nil,-2400,true,,nil,nil,nil;;;nil;3;"
       "false"},
      {"real settle", [](STManager& s) { s.stLESeatRealSettle(shared(fourPlayerTable()), gangPayment()); }, 194,
       "7001;2031;8;2;60;11,1,200,5000;12,2,-200,3000;;;nil"},
      {"real settle without its values",
       [](STManager& s) { s.stLESeatRealSettle(shared(fourPlayerTable()), StRealSettlement{}); }, 194,
       "7001;2031;0;0;;;;;;nil"},
      {"best point", [](STManager& s) { s.stLESeatEndBestPointShowed(fourPlayerTable()); }, 396,
       "7001;2031;11,清一色;12,;;"},
      {"restore asked", [](STManager& s) { s.stLESeatRestore("真联网", ""); }, 329, "真联网;;true"},
      {"restore before any table", [](STManager& s) { s.stLESeatRestore(Value(), 2031); }, 329, "nil;2031;true"},
      {"share before any table", [](STManager& s) { s.stLESeatSettleShareClicked(); }, 153, "nil"},
      {"player row", [](STManager& s) { s.stLESeatSettlePlayerClicked(12, -2400, 7002); }, 154, "7002;12;-2400"},
      {"settle button", [](STManager& s) { s.stLESettleAlertButtonClicked("继续游戏"); }, 384, "继续游戏"},
      {"auto in the current room", [](STManager& s) { s.stLESeatAutoClicked(); }, 142, "WiFi;3021"},
      {"auto in a given room", [](STManager& s) { s.stLESeatAutoClicked(2041); }, 142, "WiFi;2041"},
      {"be auto", [](STManager& s) { s.stLESeatBeAuto(); }, 143, "WiFi;3021"},
      {"cancel auto", [](STManager& s) { s.stLESeatCancelAutoClicked(); }, 144, "WiFi;3021"},
      {"force exit", [](STManager& s) { s.stLESeatForceExitMenuClicked("确定"); }, 145, "WiFi;3021;确定;9"},
      {"force exit given", [](STManager& s) { s.stLESeatForceExitMenuClicked("取消", 2041, 3); }, 145,
       "WiFi;2041;取消;3"},
      {"restore menu", [](STManager& s) { s.stLESeatRestoreMenuClicked("关闭"); }, 146, "WiFi;3021;关闭"},
      {"drafted card", [](STManager& s) { s.stLEDidDraftedCard(7001, 2031, 1); }, 379, "7001;2031;1"},
      {"robot lose gold", [](STManager& s) { s.stLERobotConfirmLoseGold(fourPlayerTable(), 12, 1, 5000, false); }, 359,
       "7001;2031;12;1;5000;1;false"},
      {"robot not at the table", [](STManager& s) { s.stLERobotConfirmLoseGold(fourPlayerTable(), 99, 0, 0, true); },
       359, "7001;2031;99;0;0;nil;true"},
      {"rules", [](STManager& s) { s.stLEGameRuleClicked(2031); }, 333, "2031"},
      {"move-up hint", [](STManager& s) { s.stLEClickedHintUpRoomBtn(2031, 2032, "立即挑战"); }, 350,
       "2031;2032;立即挑战"},
      {"props offer of two",
       [](STManager& s) {
         // Two offers fill two of the three prop fields and the third stays empty, so the occasion
         // text keeps its place: 1701,1 then 1702,0 then nothing.
         s.stLESeatPropsUseNodeShowed(2031, {{1701, 1}, {1702, 0}}, "开局时");
       },
       388, "2031;1701,1;1702,0;;开局时"},
      {"props used", [](STManager& s) { s.stLESeatPropsUseNodeClicked(2031, "使用", 1701); }, 389, "2031;1701,使用"},
      {"props closed", [](STManager& s) { s.stLESeatPropsUseNodeClicked(2031, "关闭"); }, 389, "2031;关闭"},
      {"recommend rate", [](STManager& s) { s.stLERecommendDiscardRate(3, 4, 3, 1, 2); }, 373, "0.33;0.67;3;4"},
      {"recommend rate of nothing", [](STManager& s) { s.stLERecommendDiscardRate(3, 4, 0, 0, 0); }, 373,
       "0.00;0.00;3;4"},
      {"recommend was on", [](STManager& s) { s.stLERecommendDiscardClicked(true); }, 374, "关闭"},
      {"recommend was off", [](STManager& s) { s.stLERecommendDiscardClicked(false); }, 374, "开启"},
      {"cadence", [](STManager& s) { s.stLECadenceDoAction("r1;a2"); }, 358, "r1;a2"},
  });
}

TEST_F(StReports, TableReportsWithoutTheirInputsRecordNothing) {
  StSeatTable noSettle = fourPlayerTable();
  noSettle.localSettle.reset();
  // Each row leaves out one input its report can't do without, and the report must then make no
  // record instead of one with nil fields. An empty StRealSettlement is not such a case: it still
  // records in the table test above, while std::nullopt doesn't.
  const std::vector<std::pair<const char*, std::function<void(STManager&)>>> cases = {
      {"start without a table", [](STManager& s) { s.stLESeatStart(nullptr); }},
      {"local settle without one", [noSettle](STManager& s) { s.stLESeatLocalSettle(shared(noSettle)); }},
      {"best point without a settlement", [noSettle](STManager& s) { s.stLESeatEndBestPointShowed(noSettle); }},
      {"real settle without a payment",
       [](STManager& s) { s.stLESeatRealSettle(shared(fourPlayerTable()), std::nullopt); }},
      {"drafted card unknown", [](STManager& s) { s.stLEDidDraftedCard(7001, 2031, Value()); }},
      {"recommend rate missing a value", [](STManager& s) { s.stLERecommendDiscardRate(3, Value(), 3, 1, 2); }},
      {"robot without a table", [](STManager& s) { s.stLERobotConfirmLoseGold(std::nullopt, 12, 1, 5, false); }},
  };
  for (const auto& [name, report] : cases) {
    SCOPED_TRACE(name);
    STManager& st = makeBatching(contextHooks());
    report(st);
    EXPECT_TRUE(st.getAllEvent().empty());
  }
}

TEST_F(StReports, ALaterScreenFallsBackOnTheGameIdOfTheTableLastStarted) {
  STManager& st = makeBatching(contextHooks());
  st.stLESeatStart(shared(fourPlayerTable()));
  // The start report stores the game id as a side effect, and reports that are given none read it
  // back. Without a start, the share report writes nil.
  EXPECT_EQ(st.getStartGameId(), Value(7001));
  st.stLESeatSettleShareClicked();
  EXPECT_EQ(lastLabel(), "7001");
  st.stLESeatSettlePlayerClicked(12, -2400);
  EXPECT_EQ(lastLabel(), "7001;12;-2400");
  // An absent id falls back on the remembered one, whereas the room is given as an empty text and
  // stays empty.
  st.stLESeatRestore(Value(), "");
  EXPECT_EQ(lastLabel(), "7001;;true");
}

TEST_F(StReports, ATableReportsLabelWrittenWhenReadIsTheOneWrittenAtOnce) {
  struct Case {
    const char* name;
    std::function<void(STManager&)> report;
  };
  const Case cases[] = {
      {"start", [](STManager& s) { s.stLESeatStart(shared(fourPlayerTable())); }},
      {"start of two players", [](STManager& s) { s.stLESeatStart(shared(twoPlayerTable())); }},
      {"local settle", [](STManager& s) { s.stLESeatLocalSettle(shared(fourPlayerTable())); }},
      {"real settle", [](STManager& s) { s.stLESeatRealSettle(shared(fourPlayerTable()), gangPayment()); }},
      {"real settle without its values",
       [](STManager& s) { s.stLESeatRealSettle(shared(fourPlayerTable()), StRealSettlement{}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switches away from their defaults make the start label depend on them; with the defaults, a
    // late read would give the same text and go unnoticed.
    aiModeSwitches() = AiModeSwitches{1, 0, 1};
    STManager& atOnce = makeBatching(contextHooks());
    c.report(atOnce);
    // Copied out now, because lastLabel() reads the fixture's current reporter and the next
    // makeBatching() replaces it.
    const std::string expected = lastLabel();
    const std::int64_t id = lastId();
    STManager& deferred = makeBatching(contextHooks());
    // From here on a table report's label is built when it is read, so the record has to hold the
    // table and the context values until then.
    deferred.setLabelsWrittenWhenRead(true);
    c.report(deferred);
    // The engine's K and switches are read when the record is made, not when its label is.
    aiModeSwitches() = AiModeSwitches{};
    ASSERT_EQ(deferred.getAllEvent().size(), 1u);
    EXPECT_EQ(lastId(), id);
    EXPECT_EQ(lastLabel(), expected);
  }
}

TEST_F(StReports, AWaitingLabelIsWholeWhenSent) {
  STManager& st = makeBatching(contextHooks());
  st.setLabelsWrittenWhenRead(true);
  st.stLESeatRealSettle(shared(fourPlayerTable()), gangPayment());
  st.stLESeatStart(shared(twoPlayerTable()));
  // Sending has to finish the waiting labels itself, as nothing has read them before this point.
  st.sendEvent();
  ASSERT_EQ(sent_.size(), 1u);
  const Value& events = sent_[0].body["events"];
  ASSERT_EQ(events.size(), 2u);
  // 1200 is the gold, followed by game, room, action 8, allPoint 2 and the points, 60. Two players
  // come next with their change and seat gold, then two empty fields for the seats without a
  // payment.
  EXPECT_EQ(events[0]["label"], Value("1200;7001;2031;8;2;60;11,1,200,5000;12,2,-200,3000;;;nil"));
  const std::string start = events[1]["label"].toString();
  EXPECT_EQ(start.rfind("1200;7001;2031;", 0), 0u) << start;
  EXPECT_TRUE(st.getAllEvent().empty());
}

TEST_F(StReports, TheStartReadsTheKValueAndSwitchesOfTheEngineInForce) {
  aiModeSwitches() = AiModeSwitches{1, 0, 1};
  STManager& st = makeBatching(contextHooks());
  st.stLESeatStart(shared(twoPlayerTable()));
  const std::string label = lastLabel();
  // At a two-player table the last ";;" marks the empty fourth seat, so cutting after it leaves
  // the tail with the engine values. The smart engine's K, 0.8, replaces 0.35, and the switches 1,
  // 0, 1 print as B,A,B.
  EXPECT_EQ(label.substr(label.rfind(";;") + 2), "0.8;nil;B,A,B");
  st.stLESeatForceExitMenuClicked("确定");
  EXPECT_EQ(lastLabel(), "WiFi;3021;确定;4");
}

TEST_F(StReports, PurchaseAndGiftPackages) {
  // Fixes the fields that don't vary, so the cases show how the pay name and error code share one
  // field: code 0 alone gives 0, both give the name, an underscore and the code, and neither gives
  // nil. The error text before it is empty and stays so.
  auto order = [](Value payName, Value errorCode) {
    STManager::OrderReport o;
    o.reason = "商城";
    o.goodsId = 1001;
    o.price = 600;
    o.orderId = "o-1";
    o.status = 4;
    o.payType = 3;
    o.error = "";
    o.payName = std::move(payName);
    o.errorCode = std::move(errorCode);
    o.hasFirstGift = true;
    return o;
  };
  // Argument order and label order differ in places: the pay button is given 3 before its action
  // text but writes the text first, and the purchase success button writes its text before the
  // goods id. The pay dialog and pay button labels open with the hook's 88 diamonds, while the
  // second confirmation opens with the 60 it is given. Missing or empty pay types print as nil,
  // and so does an omitted last argument.
  check({
      {"store buy", [](STManager& s) { s.stLEStoreBuyClicked(60, 1001, 3, true); }, 167, "60;1001;3;true"},
      {"pay dialog",
       [](STManager& s) {
         s.stLEPayAlertShowed("商城", 1001, 3, Value::list({3, 5}), true, "auto");
       },
       138, "88;HomeScene;商城;1001;3;3,5;true;auto"},
      {"pay dialog without pay types",
       [](STManager& s) { s.stLEPayAlertShowed("商城", "1001,1002", 3, Value::list(), false); }, 138,
       "88;HomeScene;商城;1001,1002;3;nil;false;nil"},
      {"pay button of six values",
       [](STManager& s) { s.stLEPayAlertButtonClicked("充值礼包", 1001, 3, "购买钻石", Value::list({3}), false); }, 139,
       "88;HomeScene;充值礼包;1001;购买钻石;3;3;false;nil"},
      {"pay button without pay types",
       [](STManager& s) { s.stLEPayAlertButtonClicked("特惠礼包", 1002, 5, "购买道具", Value(), true, 1); }, 139,
       "88;HomeScene;特惠礼包;1002;购买道具;5;nil;true;1"},
      {"second confirmation", [](STManager& s) { s.stLESecondaryConfirmClosed(60, "商城", 1001, "确定", 3); }, 168,
       "60;HomeScene;商城;1001;确定;3"},
      {"enter pay", [](STManager& s) { s.stLEEnterPay("商城", 1001, 3, "o-1", ""); }, 169,
       "HomeScene;商城;1001;3;o-1;"},
      {"enter pay unknown outcome", [](STManager& s) { s.stLEEnterPay("商城", 1001, 3, "o-1"); }, 169,
       "HomeScene;商城;1001;3;o-1;nil"},
      {"order without pay name", [order](STManager& s) { s.stLEPayOrderStatus(order(Value(), 0)); }, 140,
       "HomeScene;商城;1001;600;o-1;4;3;;0;true"},
      {"order with pay name", [order](STManager& s) { s.stLEPayOrderStatus(order("alipay", 7)); }, 140,
       "HomeScene;商城;1001;600;o-1;4;3;;alipay_7;true"},
      {"result with neither", [order](STManager& s) { s.stLEPayResult(order(Value(), Value())); }, 141,
       "HomeScene;商城;1001;600;o-1;4;3;;nil;true"},
      {"buy dialog closed", [](STManager& s) { s.stLEBuyAlertClosed("商城", 1001, "关闭"); }, 170,
       "HomeScene;商城;1001;关闭"},
      {"buy success button first", [](STManager& s) { s.stLEBuySuccAlertButtonClicked(1701, "前往使用"); }, 390,
       "前往使用;1701"},
      {"package shown", [](STManager& s) { s.stLEPackageShowed(18, -1); }, 117, "18;-1"},
      {"package menu", [](STManager& s) { s.stLEPackageMenuClicked(18, 1001, "确定"); }, 118, "18;1001;确定"},
      {"special offer", [](STManager& s) { s.stLESpecialOfferGiftClicked(1001); }, 119, "1001"},
      {"newbie package", [](STManager& s) { s.stLENewbiePackageGetButtonClicked(1); }, 178, "1"},
      {"lucky shown", [](STManager& s) { s.stLELuckyPackageAlertShow(2031, true, 0, 5); }, 171, "2031;true;0;5"},
      {"lucky button", [](STManager& s) { s.stLELuckyPackageAlertButtonClicked(2031, false, 2, "抽奖", 3, 5); }, 172,
       "2031;false;2;抽奖;3;5"},
      {"activity lucky", [](STManager& s) { s.stLEActivityLuckyPackageButtonClicked(false, 2, "抽奖", 3, 5); }, 385,
       "false;2;抽奖;3;5"},
      {"broke package", [](STManager& s) { s.stLEBrokePackageAlertButtonClicked(2031, "确定放弃"); }, 173,
       "2031;确定放弃"},
      {"bean packages",
       [](STManager& s) {
         s.stLEBeanPackageAlertShow(0, 500, Value::list({2001, 2002}));
       },
       190, "0;500;2001,2002"},
      {"bean buy", [](STManager& s) { s.stLEBeanPackageAlertClickBuyButton(0, 500, 2001); }, 191, "0;500;2001"},
      {"returning not awarded", [](STManager& s) { s.stLEHuiGuiPackageTrigger(false); }, 330, "false;nil"},
      {"returning awarded", [](STManager& s) { s.stLEHuiGuiPackageTrigger(true, 3); }, 330, "true;3"},
      {"benfen", [](STManager& s) { s.stLEBenFenPackageShow("关闭", 10); }, 354, "关闭;10"},
      {"package 18", [](STManager& s) { s.stLEPackage18AlertBtnClick("立即打牌"); }, 370, "立即打牌"},
      {"package 38", [](STManager& s) { s.stLEPackage38ButtonClicked("购买", true, 3, "2/5"); }, 401,
       "购买;true;3;2/5"},
      {"package 37 shown", [](STManager& s) { s.stLEPackage37ButtonShowedInTable(2031, "生效中"); }, 402,
       "2031;生效中"},
      {"package 37 pressed", [](STManager& s) { s.stLEPackage37ButtonClickedInTable(2031, "可购买", "true"); }, 403,
       "2031;可购买;true"},
      {"seat package", [](STManager& s) { s.stLESeatPackageClicked(2031, 37); }, 395, "2031;37"},
      {"table coupon", [](STManager& s) { s.stLETableCouponPackageClicked(2031, 9); }, 375, "2031;9"},
      {"first-recharge coupon", [](STManager& s) { s.stLEFRCouponPackageClicked(9); }, 376, "9"},
      {"free package", [](STManager& s) { s.stLEStoreFreePackageShowed(true); }, 405, "true"},
  });
}

TEST_F(StReports, LiveOperations) {
  // The surpass labels open with hall, room and id. For this record, with surpassStatus 2, the two
  // win counts follow at the end as 3;2; the copies with status 1 and 3 still hold the counts, but
  // their labels don't show them.
  const Value running = Value::map(
      {{"hallId", 203}, {"roomId", 2031}, {"id", 77}, {"surpassStatus", 2}, {"myWinCnt", 3}, {"robotWinCnt", 2}});
  Value invited = running;
  invited.set("surpassStatus", 1);
  Value ended = running;
  ended.set("surpassStatus", 3);
  // The treasure reports write progress and maximum as 3/10, or nil where the hook has no record.
  // An absent red packet flag is written as false, not nil. The real prize report receives three
  // personal details but leaves their fields empty in the label. The ranked notice's flag isn't
  // written; it picks the event id, 367 for true and 364 for false. The mini-game report writes
  // its last number for the quit button and leaves it out for the other one.
  check({
      {"activity centre", [](STManager& s) { s.stLEActivityAlertShowed("大厅", true, 12); }, 115, "大厅;true;12"},
      {"activity tab", [](STManager& s) { s.stLEActivityTabClicked("签到", false); }, 116, "签到;false"},
      {"activity info", [](STManager& s) { s.stLEActivityInfoMenuClicked("a", "b"); }, 121, "a;b"},
      {"activity detail", [](STManager& s) { s.stLEActivityDetailShowed("a", 1); }, 122, "a;1"},
      {"activity involved", [](STManager& s) { s.stLEActivityInvolved("a", 2); }, 123, "a;2"},
      {"activity times", [](STManager& s) { s.stLEActivityTimesLessShowed("a"); }, 124, "a"},
      {"activity result", [](STManager& s) { s.stLEActivityInvolvedResult(31, 200); }, 125, "31;200"},
      {"activity gold", [](STManager& s) { s.stLEActivityBuyGoldMenuClicked("a", 3); }, 126, "a;3"},
      {"template updated", [](STManager& s) { s.stLEActivityUpdateSucc(12, 3, 5, 4, 200); }, 129,
       "update activity_tpl_12 succ;3;5;4;200"},
      {"template not started", [](STManager& s) { s.stLEActivityUpdateFail(12, 3, 5, 4, 0); }, 127,
       "update activity_tpl_12 fail;3;5;4;0"},
      {"award all",
       [](STManager& s) {
         // Joined with commas into one field; an absent list gives an empty field here, not the
         // nil that absent pay types get.
         s.stLETaskAwardAllClicked(Value::list({1, 2, 3}));
       },
       128, "1,2,3"},
      {"award all of nothing", [](STManager& s) { s.stLETaskAwardAllClicked(Value()); }, 128, ""},
      {"newbie sign", [](STManager& s) { s.stLENewbieSignShow(1, 2); }, 332, "1;2"},
      {"red packet shown", [](STManager& s) { s.stLEShowHongBaoAlert(true); }, 345, "true"},
      {"red packet absent flag", [](STManager& s) { s.stLEShowHongBaoAlert(Value()); }, 345, "false"},
      {"red packet tab", [](STManager& s) { s.stLEHongBaoAlertTabClicked("提现", 1); }, 356, "提现;1"},
      {"red packet button", [](STManager& s) { s.stLEHongBaoAlertBtnClick("前往提现", 500); }, 365, "前往提现;500"},
      {"money pool", [](STManager& s) { s.stLEMoneyPoolAlert("充值排行", 88000); }, 363, "充值排行;88000"},
      {"daily draw", [](STManager& s) { s.stLEDailyDrawLayerClicked("免费签到", "正常"); }, 377, "免费签到;正常"},
      {"golden eggs", [](STManager& s) { s.stLEGoldenEggsAlertShowed("牌桌", 2); }, 391, "牌桌;2"},
      {"golden eggs button", [](STManager& s) { s.stLEGoldenEggsAlertButtonClicked("领取金蛋", 2); }, 392,
       "领取金蛋;2"},
      {"treasure node", [](STManager& s) { s.stLETreasureNodeClicked(1); }, 380, "3021;3/10"},
      {"treasure tab", [](STManager& s) { s.stLETreasureLayerTabClicked(1); }, 381, "3021;铜宝箱;3/10"},
      {"treasure button", [](STManager& s) { s.stLETreasureLayerBtnClicked(1, "刷新"); }, 382, "3021;铜宝箱;3/10;刷新"},
      {"treasure without a record", [](STManager& s) { s.stLETreasureLayerBtnClicked(9, "刷新"); }, 382,
       "3021;nil;nil;刷新"},
      {"vote", [](STManager& s) { s.stLEVoteActAlertButtonClicked(2, "投票", 150); }, 406, "2;投票;150"},
      {"vote points of two rows",
       [](STManager& s) {
         // Each pair becomes a field of its own, 30,5 and 12,0, so the number of fields grows with
         // the rows. With no rows the separator after the button text remains.
         s.stLEVoteGetPointAlertButtonClicked(2, "获取积分", {{30, 5}, {12, 0}});
       },
       407, "2;获取积分;30,5;12,0"},
      {"vote points of no rows", [](STManager& s) { s.stLEVoteGetPointAlertButtonClicked(2, "获取积分", {}); }, 407,
       "2;获取积分;"},
      {"rebate", [](STManager& s) { s.stLEActivityRebateButtonClicked("开始抽奖", 3); }, 408, "开始抽奖;3"},
      {"comment guide", [](STManager& s) { s.stLECommentGuideLayerClicked("立即前往"); }, 378, "立即前往"},
      {"surpass running", [running](STManager& s) { s.stLESurpassGameInfo(kLESurpassInfoAlertClick, running, "规则"); },
       362, "203;2031;77;规则;3;2"},
      {"surpass invited",
       [invited](STManager& s) { s.stLESurpassGameInfo(kLESurpassInviteNodeClick, invited, 45, "接受"); }, 360,
       "203;2031;77;45;接受"},
      {"surpass over", [ended](STManager& s) { s.stLESurpassGameInfo(kLESurpassInviteAlertClick, ended, "手动关闭"); },
       361, "203;2031;77;手动关闭"},
      {"surpass without a record",
       [](STManager& s) { s.stLESurpassGameInfo(kLESurpassInviteAlertClick, Value(), "自动关闭"); }, 361,
       "0;0;0;自动关闭"},
      {"rankmatch open", [](STManager& s) { s.stLERankmatchAlertOpen("大厅", 3, true); }, 320, "大厅;3;true"},
      {"rankmatch signup", [](STManager& s) { s.stLERankmatchSignupResult(55, 200); }, 321, "55;200"},
      {"rankmatch enter", [](STManager& s) { s.stLERankmatchClickedEnter(0, 0); }, 322, "0;0"},
      {"rankmatch clicked", [](STManager& s) { s.stLERankmatchAlertClicked("规则"); }, 323, "规则;7;12"},
      {"rankmatch start notice", [](STManager& s) { s.stLERankmatchNoticeAlertClick(true, "进入", 55, 203); }, 367,
       "进入;55;203"},
      {"rankmatch invitation", [](STManager& s) { s.stLERankmatchNoticeAlertClick(false, "关闭", 55, 203); }, 364,
       "关闭;55;203"},
      {"real prize", [](STManager& s) { s.stLEExchangeRealResult(5001, "13800000000", "张三", "北京", 200); }, 324,
       "5001;;;;200"},
      {"mini-game quit", [](STManager& s) { s.stLEMiniGameSceneClick("退出", 100, 0.5); }, 371, "退出;100;0.5"},
      {"mini-game other", [](STManager& s) { s.stLEMiniGameSceneClick("加底分", 100, 0.5); }, 371, "加底分;100"},
      {"mini-game gold", [](STManager& s) { s.stLEMiniGameGoldNotEnoughAlertClick("前往商城"); }, 372, "前往商城;20"},
  });
}

TEST_F(StReports, TheCannonPowerFallsBackToLevelOneAndNilWithoutAList) {
  struct Row {
    const char* name;
    Value level;
    Value powers;
    const char* label;
  };
  // Levels count from 1. A missing level reads as 1 and gives the first power, 10. Level 5 has no
  // entry in a list of two, and a missing list has none at all, so both write nil.
  const Row rows[] = {
      {"no stored level", Value(), Value::list({10, 20}), "下次再说;10"},
      {"level beyond the list", Value(5), Value::list({10, 20}), "下次再说;nil"},
      {"no list", Value(1), Value(), "下次再说;nil"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    STManager::Hooks h = baseHooks();
    h.miniGameCannonLevel = [r] { return r.level; };
    h.miniGameCannonPowers = [r] { return r.powers; };
    STManager& st = makeBatching(h);
    st.stLEMiniGameGoldNotEnoughAlertClick("下次再说");
    EXPECT_EQ(lastLabel(), r.label);
  }
}

TEST_F(StReports, Advertising) {
  // The first field is put together from this record in different mixes: id, position, type and
  // number as 5,1,5,a-9 for shown and clicked, 5,1,5 for a failed show and the home ad, and
  // 5,1,a-9 for the video reports.
  const Value ad = Value::map({{"id", 5}, {"positionId", 1}, {"adType", 5}, {"adNo", "a-9"}, {"awardGold", 300}});
  // The host text is split at "##". The shown report writes parts 1 and 2, then awardGold from the
  // record, then part 6; the clicked report puts the button text and part 3 before them. A part
  // beyond the end is nil, so "f1##f2" ends in 300;nil, whereas an empty part stays empty: "##x"
  // gives an empty field and then x.
  check({
      {"shown", [ad](STManager& s) { s.stLEAdShow(ad, "f1##f2##f3##f4##f5##f6"); }, 386, "5,1,5,a-9;f1;f2;300;f6"},
      {"shown with two host fields", [ad](STManager& s) { s.stLEAdShow(ad, "f1##f2"); }, 386,
       "5,1,5,a-9;f1;f2;300;nil"},
      {"shown with an empty host field", [ad](STManager& s) { s.stLEAdShow(ad, "##x"); }, 386, "5,1,5,a-9;;x;300;nil"},
      {"shown without a record", [](STManager& s) { s.stLEAdShow(Value(), "f1"); }, 386,
       "nil,nil,nil,nil;f1;nil;nil;nil"},
      {"clicked", [ad](STManager& s) { s.stLEAdClicked(ad, "f1##f2##f3##f4##f5##f6", "观看广告"); }, 387,
       "5,1,5,a-9;观看广告;f3;f1;f2;300;f6"},
      {"closed with two host fields", [ad](STManager& s) { s.stLEAdClicked(ad, "f1##f2", "关闭"); }, 387,
       "5,1,5,a-9;关闭;nil;f1;f2;300;nil"},
      {"show failed", [ad](STManager& s) { s.stLEAdShowFail(ad, "timeout"); }, 394, "5,1,5;timeout"},
      {"video played", [ad](STManager& s) { s.stLEAdVidePlayEnd(ad); }, 399, "5,1,a-9"},
      {"load failed", [](STManager& s) { s.stLEAdLoadFail("a-9", ""); }, 400, "a-9;"},
      {"home ad", [ad](STManager& s) { s.stLEHomeMenuAdShowed(ad); }, 393, "5,1,5"},
      {"video button shown", [ad](STManager& s) { s.stLEAdVideoBtnShowed(ad); }, 397, "5,1,a-9"},
      {"video button pressed", [ad](STManager& s) { s.stLEAdVideoBtnClicked(ad, "观看视频"); }, 398,
       "5,1,a-9;观看视频"},
  });
}

TEST_F(StReports, WithNothingBoundTheContextValuesHaveTheirFallbacks) {
  STManager::Hooks h;
  h.scheduler = [this]() -> eng::Scheduler& { return scheduler_; };
  STManager& st = make(h);
  // Starting the timer switches on batch mode, so the records stay in the queue and can be read
  // there. It needs the scheduler, which is why that hook is bound.
  st.startSendEventScheduler();
  struct Row {
    const char* name;
    std::function<void()> report;
    const char* label;
  };
  // The fallbacks aren't uniform: gold and diamonds become -1, the scene UNKNOWN, the login flag
  // false and the room ids 0, while the network name, game count, socket answer, ranked match
  // values and cannon power become nil. The forced exit thus reads nil;0;确定;nil after the gold.
  const Row rows[] = {
      {"logged out", [&] { st.stLEHomeMenuClicked("任务", false, ""); }, "-1;任务;false;false;"},
      {"no scene", [&] { st.stAlertDuration("设置", 4); }, "-1;设置;4;UNKNOWN"},
      {"no network name", [&] { st.stLENetworkError("x"); }, "-1;nil;UNKNOWN;x"},
      {"no diamonds", [&] { st.stLEPayAlertShowed("商城", 1, 2, Value(), false); },
       "-1;-1;UNKNOWN;商城;1;2;nil;false;nil"},
      {"no seat room nor game count", [&] { st.stLESeatForceExitMenuClicked("确定"); }, "-1;nil;0;确定;nil"},
      {"no socket answer yet", [&] { st.stLESeatRestore(1, ""); }, "-1;1;;nil"},
      {"no ranked match profile", [&] { st.stLERankmatchAlertClicked("规则"); }, "-1;规则;nil;nil"},
      {"no treasure manager", [&] { st.stLETreasureNodeClicked(1); }, "-1;0;nil"},
      {"no mini-game", [&] { st.stLEMiniGameGoldNotEnoughAlertClick("关闭"); }, "-1;关闭;nil"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.report();
    ASSERT_FALSE(st.getAllEvent().empty());
    // One reporter serves these rows and its queue grows, so the newest record is the one to
    // compare. The label is read from the record itself and so includes the gold, -1.
    EXPECT_EQ(st.getAllEvent().back().label, r.label);
  }
}

}  // namespace
}  // namespace mj
