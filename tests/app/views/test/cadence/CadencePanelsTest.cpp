// The cadence panels against the real smart engine over the player's cadence file: the event
// panels build their records from what is typed and fire the K manager's operations (their
// changes read back from the cadence data), the rule runner wraps its rule number and applies
// one rule, the data editor writes what the engine then reads (clamped, defaulted), and the
// state view and the per-hand parameter view show the engine's own values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/utils/Stores.h"
#include "app/utils/Utils.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/cadence/TestCadencePanels.h"
#include "app/views/test/cadence/TestCadenceShowLayer.h"
#include "app/views/test/cadence/TestCadenceUserdataLayer.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

namespace KK = zn::CadenceConfig::K_KEY;
namespace KT = zn::CadenceConfig::K_TODAY_KEY;

// Each test installs a new engine as the shared one. The panels and the helpers below both reach
// it through ZnEngine::shared(), so what a panel changes can be read back without going through
// the panel.
class CadencePanelsTest : public DebugPanelTest {
 protected:
  void SetUp() override {
    DebugPanelTest::SetUp();
    zn::ZnEngine::setShared(std::make_unique<zn::ZnEngine>());
  }
  void TearDown() override {
    // The engine is dropped while the base fixture still stands, the reverse of the order in
    // SetUp. After this, engine() must not be used.
    zn::ZnEngine::setShared(nullptr);
    DebugPanelTest::TearDown();
  }
  static zn::ZnEngine& engine() { return zn::ZnEngine::shared(); }
  // Asks the engine again on every call, with its current user data, so a value read after a tap
  // includes what the tap changed. Compare it with a value saved beforehand to see a change.
  static Value param(zn::ParamId id) {
    return engine().params().getParams(id, engine().k().getUserdata(), Value::map());
  }
  // gtest's ASSERT macros need a void function and leave only that function. After a null input
  // the helper stops before the dereference, but the calling test goes on with its next line.
  static void type(const std::shared_ptr<TestInputNode>& input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->getInput(), nullptr);
    retype(*input->getInput(), text);
  }
};

TEST_F(CadencePanelsTest, EveryCadenceMenuRowOpensItsBuiltPanelTitledByTheRow) {
  const std::vector<std::string> rows = {"节奏初始化",   "节奏充值", "节奏开局", "节奏结算",   "节奏救济",
                                         "节奏退出牌桌", "节奏规则", "节奏状态", "单局AI参数", "节奏参数编辑"};
  for (const std::string& name : rows) {
    auto panel = openFromMenu<TestLayerBase>(name);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->getTitle(), name);
    // A row whose panel does not exist yet could still show the right title, so the layer's type
    // is checked too.
    EXPECT_STRNE(panel->getDescription(), "TestNotBuiltLayer") << name;
    panel->close();
    // Gives the closing panel time to leave before the next row is opened from the menu.
    frames(12);
  }
}

// The first four fields are texts as typed, the rest what the record must hold. In each case gold
// is the old gold as read plus the change, for example 10000 - 3000 = 7000.
struct SettleCase {
  const char* oldGold;
  const char* delta;
  const char* robot;
  const char* user;
  double gold;
  double oldGoldRead;
  double deltaRead;
  bool robotDeal;
  bool userDeal;
};

// gtest finds this overload by argument lookup, and PrintToString uses it for the trace, so a
// failure names its case as "abc/500/yes/2" instead of as raw bytes.
void PrintTo(const SettleCase& c, std::ostream* os) {
  *os << c.oldGold << "/" << c.delta << "/" << c.robot << "/" << c.user;
}

// All cases run on one panel and one engine, so totals and streaks carry over from case to case.
// That is why the values before the tap are read again in each round.
TEST_F(CadencePanelsTest, TheSettlementRecordComesFromTheTypedValuesAndTheHandIsCounted) {
  // The last case types bad input: "abc" reads as 0 gold, leaving 500 after the change, and "yes"
  // and "2" both give false, while "1" gives true in the cases above.
  const SettleCase cases[] = {
      {"10000", "3000", "0", "0", 13000, 10000, 3000, false, false},
      {"10000", "-3000", "1", "0", 7000, 10000, -3000, true, false},
      {"10000", "3000", "0", "1", 13000, 10000, 3000, false, true},
      {"10000", "3000", "1", "1", 13000, 10000, 3000, true, true},
      {"abc", "500", "yes", "2", 500, 0, 500, false, false},
  };
  auto panel = openFromMenu<TestCadenceSettleGameLayer>("节奏结算");
  ASSERT_NE(panel, nullptr);
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    type(panel->getInput("开局时金币"), c.oldGold);
    type(panel->getInput("金币变化"), c.delta);
    type(panel->getInput("机器人发牌"), c.robot);
    type(panel->getInput("玩家发牌"), c.user);
    type(panel->getInput("底注"), "100");
    const Value record = panel->makeRecord();
    EXPECT_DOUBLE_EQ(record["gold"].asDouble(-1), c.gold);
    // The fallback of -1 keeps a missing field apart from a real 0, which is what the "abc" case
    // expects here.
    EXPECT_DOUBLE_EQ(record["oldGold"].asDouble(-1), c.oldGoldRead);
    EXPECT_DOUBLE_EQ(record["deltaGold"].asDouble(-1), c.deltaRead);
    // asBool alone might convert a number, so the stored type is checked first: the typed "1" must
    // have become a real bool.
    ASSERT_TRUE(record["isRobotDeal"].isBool());
    EXPECT_EQ(record["isRobotDeal"].asBool(), c.robotDeal);
    EXPECT_EQ(record["isUserDeal"].asBool(), c.userDeal);
    EXPECT_DOUBLE_EQ(record["base"].asDouble(), 100);

    const double before = param(KT::realWinGold).asDouble(-1);
    const std::int64_t wins = param(KK::winTimes).asInt(-1);
    ASSERT_NE(panel->getEventButton(), nullptr);
    tapNode(*panel->getEventButton());
    frames(2);
    EXPECT_DOUBLE_EQ(param(KT::realWinGold).asDouble(-1), before + c.deltaRead) << "today's gold takes the result";
    // A win adds one and a loss sets the streak to 0. Over the five cases it goes from its start
    // value to one more, then 0, 1, 2 and 3.
    EXPECT_EQ(param(KK::winTimes).asInt(-1), c.deltaRead > 0 ? wins + 1 : 0) << "the win streak";
    EXPECT_FALSE(panel->getLogLines().empty());
    // An empty log still holds one line, the kNoLog placeholder, so a list that is not empty
    // proves nothing until its first line is checked.
    EXPECT_NE(panel->getLogLines().front(), TestCadenceLogLayerBase::kNoLog) << "the settlement logs its steps";
  }
}

TEST_F(CadencePanelsTest, TheRoomPickerStartsOnTheCadencesLastRoomElseTheOfflineFourPlayerRoom) {
  {
    auto panel = openFromMenu<TestCadenceStartGameLayer>("节奏开局");
    ASSERT_NE(panel, nullptr);
    const std::string first = panel->getRoomPicker()->getText();
    // Either id is accepted for the room a new cadence falls back to.
    EXPECT_TRUE(first == "20301" || first == "20311") << first;
    // Starting a hand in another room makes it the cadence's last room.
    panel->getRoomPicker()->updateNameWithId(Value(10102));
    // The hall follows from the picked room, 101 for room 10102. The record below must carry both.
    EXPECT_EQ(panel->getHallId(), 101);
    const Value record = panel->makeRecord();
    EXPECT_EQ(record["roomId"].asInt(), 10102);
    EXPECT_EQ(record["hallId"].asInt(), 101);
    EXPECT_DOUBLE_EQ(record["gold"].asDouble(), 10000);
    ASSERT_NE(panel->getEventButton(), nullptr);
    tapNode(*panel->getEventButton());
    frames(2);
    EXPECT_EQ(param(KK::lastRoomId).asInt(), 10102);
    EXPECT_EQ(param(KK::lastHallId).asInt(), 101);
    panel->close();
    frames(12);
  }
  // A different panel class is opened on purpose: it can know room 10102 only from the engine's
  // data, not from anything the start panel kept.
  auto again = openFromMenu<TestCadenceSettleGameLayer>("节奏结算");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getRoomPicker()->getText(), "10102");
  EXPECT_EQ(again->getHallId(), 101);
  EXPECT_EQ(again->getWfId(), 1);
}

TEST_F(CadencePanelsTest, ASecondInitialisationOnTheSameDayLogsOnlyThatItRan) {
  auto panel = openFromMenu<TestCadenceInitLayer>("节奏初始化");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getEventButton(), nullptr);
  tapNode(*panel->getEventButton());
  frames(2);
  EXPECT_TRUE(param(KT::isDidInitCadence).truthy());
  ASSERT_NE(panel->getEventButton(), nullptr);
  tapNode(*panel->getEventButton());
  frames(2);
  // The whole list is compared, so lines left over from the first run would fail it: each firing
  // replaces the log instead of adding to it.
  EXPECT_EQ(panel->getLogLines(), std::vector<std::string>{"今天已初始化节奏"});
  // An empty log shows its one row.
  panel->showLog({});
  EXPECT_EQ(panel->getLogLines(), std::vector<std::string>{TestCadenceLogLayerBase::kNoLog});
  EXPECT_TRUE(hasText(panel, TestCadenceLogLayerBase::kNoLog));
}

TEST_F(CadencePanelsTest, TheChargeRecordCarriesTheGoodsAndThePriceInFenAndCountsThePurchase) {
  auto panel = openFromMenu<TestCadenceChargeLayer>("节奏充值");
  ASSERT_NE(panel, nullptr);
  const Value rows = cadenceGoodsRows();
  // The test switches from the first goods row to the second, so it needs at least two.
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(panel->getGoodsPicker()->getText(), rows[0]["id"].toString());
  // The row's rmb is multiplied by 100 for the box, so a price of 6 is shown as 600. Picking other
  // goods fills the box again.
  EXPECT_EQ(panel->getInput("价格(分)")->getText(), Value(rows[0]["rmb"].asDouble() * 100).toString());
  panel->getGoodsPicker()->updateNameWithId(rows[1]["id"]);
  EXPECT_EQ(panel->getInput("价格(分)")->getText(), Value(rows[1]["rmb"].asDouble() * 100).toString());
  // Typed after the goods are picked, because picking overwrites the box. The record must then
  // take 600 whatever the row's own price is.
  type(panel->getInput("价格(分)"), "600");
  const Value record = panel->makeRecord();
  EXPECT_EQ(record["goodsId"].asInt(), rows[1]["id"].asInt());
  EXPECT_DOUBLE_EQ(record["rmb"].asDouble(), 600);
  const std::int64_t before = param(KK::chargeTimes).asInt(-1);
  ASSERT_NE(panel->getEventButton(), nullptr);
  tapNode(*panel->getEventButton());
  frames(2);
  // The lifetime count is compared with its earlier value, while today's count must be exactly 1,
  // as this is the first purchase the test makes.
  EXPECT_EQ(param(KK::chargeTimes).asInt(-1), before + 1);
  EXPECT_EQ(param(KT::chargeTimes).asInt(-1), 1);
}

TEST_F(CadencePanelsTest, TheOpenersStackTheStateViewAndTheEditorAboveTheEventPanel) {
  auto panel = openFromMenu<TestCadenceReliefLayer>("节奏救济");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getEventButton(), nullptr);
  tapNode(*panel->getEventButton());
  frames(2);
  // Saved before the other panels open, to be compared once both have closed.
  const auto log = panel->getLogLines();
  ASSERT_NE(buttonTitled(panel, "查看参数"), nullptr);
  tapNode(*buttonTitled(panel, "查看参数"));
  frames(2);
  auto alerts = controller_->getAlertRootLayer()->getAlertArr();
  // The newest alert is the last in the array, so this also shows that the state view stands above
  // the event panel.
  auto show = std::dynamic_pointer_cast<TestCadenceShowLayer>(alerts.back());
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->getTitle(), "查看节奏参数");
  EXPECT_EQ(show->valueOf("当天是否已领救济："), "true") << "the relief just fired";
  show->close();
  frames(12);
  ASSERT_NE(buttonTitled(panel, "编辑参数"), nullptr);
  tapNode(*buttonTitled(panel, "编辑参数"));
  frames(2);
  std::shared_ptr<TestCadenceUserdataLayer> edit;
  // Searches by type and keeps the last match, so the editor is found wherever it stands in the
  // array.
  for (const auto& alert : controller_->getAlertRootLayer()->getAlertArr()) {
    if (auto e = std::dynamic_pointer_cast<TestCadenceUserdataLayer>(alert)) edit = e;
  }
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getTitle(), "编辑节奏参数");
  edit->close();
  frames(12);
  EXPECT_EQ(panel->getLogLines(), log) << "the event panel keeps its log";
}

TEST_F(CadencePanelsTest, TheRuleNumberWrapsIntoTheRulesAndOpeningRunsRuleOne) {
  struct Wrap {
    std::int64_t n;
    std::int64_t count;
    std::int64_t expected;
  };
  // Results lie in 1..count, never 0. With 20 rules, 25 wraps to 5 and -1 to 19, while 0 and 40,
  // both multiples of 20, give 20 itself.
  for (const Wrap& w :
       {Wrap{1, 20, 1}, Wrap{0, 20, 20}, Wrap{25, 20, 5}, Wrap{21, 20, 1}, Wrap{-1, 20, 19}, Wrap{40, 20, 20}}) {
    EXPECT_EQ(TestCadenceConfigLayer::wrapRuleId(w.n, w.count), w.expected) << w.n;
  }
  auto panel = openFromMenu<TestCadenceConfigLayer>("节奏规则");
  ASSERT_NE(panel, nullptr);
  const auto count = static_cast<std::int64_t>(panel->getRuleCount());
  // The steps below go from 1 to the last rule, back to 1 and on to 2. With fewer than three
  // rules, 2 and the last rule would be the same.
  ASSERT_GT(count, 2);
  ASSERT_FALSE(panel->getLogLines().empty());
  EXPECT_NE(panel->getLogLines().front(), TestCadenceLogLayerBase::kNoLog) << "rule 1 was checked on opening";
  const auto opened = panel->getLogLines();
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  frames(2);
  EXPECT_EQ(panel->getInput("节奏ID")->getText(), std::to_string(count));
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  frames(2);
  EXPECT_EQ(panel->getInput("节奏ID")->getText(), "1");
  // "x" is read as 1 and the step then adds one, so the box ends on "2".
  type(panel->getInput("节奏ID"), "x");
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  frames(2);
  EXPECT_EQ(panel->getInput("节奏ID")->getText(), "2") << "a text that is no number is rule 1";
  EXPECT_NE(panel->getLogLines(), opened);
}

TEST_F(CadencePanelsTest, TheEditorsChangesAreWhatTheEngineReadsClampedAndDefaulted) {
  auto panel = openFromMenu<TestCadenceUserdataLayer>("节奏参数编辑");
  ASSERT_NE(panel, nullptr);
  const auto& ids = panel->getConfigKeys();
  ASSERT_FALSE(ids.empty());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_TRUE(ids[i] < 200) << "no per-game-type or live parameter: " << ids[i];
    // Strictly rising ids also mean that no parameter is listed twice.
    if (i > 0) { EXPECT_LT(ids[i - 1], ids[i]); }
  }
  EXPECT_EQ(ids.front(), KK::k);
  EXPECT_EQ(ids.back(), KT::afterReliefGameCount);

  // Edits through the boxes as typed: K (number, -11..11, default 0), q (default 100).
  const auto editOf = [&](zn::ParamId id) -> std::shared_ptr<eng::EditBox> {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) {
        // ids counts from 0 and the grid's cells from 1, hence the + 1. The row is scrolled into
        // view, and given two frames, before its box is looked up.
        panel->getGrid()->scrollToCellWithIndex(static_cast<int>(i) + 1);
        frames(2);
        return named<eng::EditBox>(named(panel->getGrid(), "param_" + std::to_string(id)), "paramEdit");
      }
    }
    // An id that the editor does not list gives null, which the caller's ASSERT reports.
    return nullptr;
  };
  struct Edit {
    zn::ParamId id;
    const char* text;
    Value stored;
  };
  // The order matters, since each edit overwrites the one before it on the same parameter and the
  // last stays for the checks after reopening: K ends at -11 because -40 is clamped, the register
  // time ends on the form with an hour, and the weight text is stored as a map, not as a string.
  const Edit edits[] = {
      {KK::k, "3", Value(3)},
      {KK::k, "12", Value(11)},
      {KK::k, "-40", Value(-11)},
      {KK::q, "abc", Value(100)},
      {KK::q, "", Value(100)},
      {KK::q, "250", Value(250)},
      {KK::registerTime, "2024-01-02", Value(utils::dateStringToTimestamp(Value("2024-01-02")))},
      {KK::registerTime, "2024-01-02 13", Value(utils::dateStringToTimestamp(Value("2024-01-02 13")))},
      {KK::robotDealIdWeight, "{\"0\":5,\"11\":7}", Value::map({{"0", 5}, {"11", 7}})},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.text);
    auto box = editOf(e.id);
    ASSERT_NE(box, nullptr);
    retype(*box, e.text);
    // Read straight after typing, with no save step between: the edit itself stores the value.
    EXPECT_EQ(param(e.id), e.stored) << param(e.id).toString();
  }
  EXPECT_EQ(utils::timestampToDateString(param(KK::registerTime)).value_or(""), "2024-01-02 13:00");

  // A switch row stores true or false.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] != KK::isDidUpRoom) continue;
    panel->getGrid()->scrollToCellWithIndex(static_cast<int>(i) + 1);
    frames(2);
  }
  auto sw = named<RZButton>(named(panel->getGrid(), "param_" + std::to_string(KK::isDidUpRoom)), "paramSwitch");
  ASSERT_NE(sw, nullptr);
  // The switch must start off, so that the two taps lead to true and then back to false.
  EXPECT_FALSE(sw->getSelected());
  ASSERT_NE(sw, nullptr);
  tapNode(*sw);
  EXPECT_EQ(param(KK::isDidUpRoom), Value(true));
  ASSERT_NE(sw, nullptr);
  tapNode(*sw);
  EXPECT_EQ(param(KK::isDidUpRoom), Value(false));
  // Closed and opened again so that the boxes are filled from the stored data and not from what
  // was typed into them.
  panel->close();
  frames(12);

  // Reopened, the rows show the stored values; the state view reads the same data.
  auto reopened = openFromMenu<TestCadenceUserdataLayer>("节奏参数编辑");
  ASSERT_NE(reopened, nullptr);
  auto kBox = named<eng::EditBox>(named(reopened->getGrid(), "param_1"), "paramEdit");
  ASSERT_NE(kBox, nullptr);
  EXPECT_EQ(kBox->getText(), "-11");
  reopened->close();
  frames(12);
  auto show = openFromMenu<TestCadenceShowLayer>("节奏状态");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->valueOf("K："), "-11");
  EXPECT_EQ(show->valueOf("注册时间："), "2024-01-02 13:00");
  // Table cells are addressed as "column|row". The typed weights had only the keys 0 and 11, so
  // those two columns show 5 and 7 and a column without a weight shows "-". The user's weights
  // were not edited here and show "0".
  EXPECT_EQ(show->valueOf("不发牌|节奏控制机器人发牌："), "5");
  EXPECT_EQ(show->valueOf("机器1级|节奏控制机器人发牌："), "7");
  EXPECT_EQ(show->valueOf("用户1级|节奏控制机器人发牌："), "-");
  EXPECT_EQ(show->valueOf("用户1级|节奏控制用户发牌："), "0");
}

TEST_F(CadencePanelsTest, WithoutATableOrAHandTheStateViewShowsZerosForTheLiveLines) {
  auto show = openFromMenu<TestCadenceShowLayer>("节奏状态");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->valueOf("**当前持有金币量："), "0");
  EXPECT_EQ(show->valueOf("**当前持有金币倍数："), "0");
  EXPECT_EQ(show->valueOf("**K系数："), "0");
  for (const char* header : {"不发牌", "机器1级", "用户3级"})
    EXPECT_EQ(show->valueOf(std::string(header) + "|**K系数控制发牌："), "0");
  EXPECT_EQ(show->valueOf("节奏AB方案："), "A");
  // The per-game-type coefficients as the engine reads them.
  const char* games[] = {"二人麻将", "大众麻将", "血流成河", "疯狂血战", "贵阳捉鸡", "血战到底"};
  const std::pair<const char*, zn::ParamId> coefficients[] = {{"A：", zn::CadenceConfig::K_WF_KEY::kA},
                                                              {"B：", zn::CadenceConfig::K_WF_KEY::kB},
                                                              {"C：", zn::CadenceConfig::K_WF_KEY::kC}};
  for (std::int64_t wf = 1; wf <= 6; ++wf) {
    for (const auto& [title, id] : coefficients) {
      // Game types count from 1 and the array from 0, so wf 3 takes games[2], "血流成河".
      const std::string shown = show->valueOf(std::string(games[wf - 1]) + "|" + title);
      // Without this, two empty strings would pass the comparison below.
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(shown, engine().params().getParams(id, engine().k().getUserdata(), Value::map(), wf).toString());
    }
  }
}

TEST_F(CadencePanelsTest, RefreshComputesEverySeatsParametersForTheGameTypeAndTheNextOpeningShowsThem) {
  {
    auto panel = openFromMenu<TestZnParamsLayer>("单局AI参数");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getShownRecords().size(), 0u) << "no hand yet";
    // The notice belongs to an opening that finds an earlier hand, so it must not appear on this
    // first one.
    EXPECT_FALSE(toasted(TestZnParamsLayer::kShowingLast));
    struct Case {
      const char* typed;
      std::size_t seats;
    };
    // Types 2 and 5 have four seats and type 1 has two. "zz" gives two as well. Going from four
    // seats to two and back shows that a refresh replaces the earlier records instead of adding to
    // them.
    for (const Case& c : {Case{"1", 2}, Case{"2", 4}, Case{"zz", 2}, Case{"5", 4}}) {
      panel->getPicker()->getInputNode()->setText(c.typed);
      ASSERT_NE(buttonTitled(panel, "刷新"), nullptr);
      tapNode(*buttonTitled(panel, "刷新"));
      frames(2);
      const Value& shown = panel->getShownRecords();
      ASSERT_EQ(shown.size(), c.seats) << c.typed;
      // The seats' uids count down from -1000, one per seat.
      EXPECT_EQ(shown[0]["uid"].asInt(), -1000);
      EXPECT_EQ(shown[1]["uid"].asInt(), -1001);
      EXPECT_TRUE(shown[0]["k"].isNumber()) << shown[0].toJson();
      // One dump node per seat, so the nodes of the previous refresh must be gone from the grid.
      EXPECT_EQ(findAll<TestDumpNode>(panel->getGrid()).size(), c.seats);
    }
    EXPECT_EQ(engine().k().getLastZnParams()["wfId"].asInt(), 5);
    panel->close();
    frames(12);
  }
  // This is a new panel, so its four records and the "5" in its picker can only come from the hand
  // the engine kept, the last one refreshed above.
  auto again = openFromMenu<TestZnParamsLayer>("单局AI参数");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getShownRecords().size(), 4u);
  EXPECT_EQ(again->getPicker()->getText(), "5");
  EXPECT_TRUE(toasted(TestZnParamsLayer::kShowingLast));
  auto show = openFromMenu<TestCadenceShowLayer>("节奏状态");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->valueOf("**K系数："), engine().k().getLastZnParams()["kData"]["k"].toString());
}

}  // namespace
}  // namespace mj::debugtest
