// The mini-game's cadence panels against the real game-202 engine and the mini-games' record:
// each event panel fires its event with the typed values and the record changes as the engine
// says, the rule runner wraps its rule number and runs a rule on opening, the viewer shows the
// engine's values, the editor writes what the engine then reads, the debug switch flips the flag.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/minigame_adapter.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/models/minigame/game202/util202_cadence_params.h"
#include "app/utils/RZTime.h"
#include "app/views/test/cadence/TestCadencePanels.h"
#include "app/views/test/minigame/TestMiniGameCadencePanels.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

// Each test gets its own game-202 engine, installed as the shared instance before any panel opens,
// so the panels and the param helper work on the same one. A test opens a panel from the menu or
// through another panel's button, types into its boxes, presses its button, and then reads
// parameters by id or looks into the mini-games record. The shared engine is dropped before the
// base class takes down the rest.
class MiniGameCadencePanelsTest : public DebugPanelTest {
 protected:
  void SetUp() override {
    DebugPanelTest::SetUp();
    game202::Game202Engine::setShared(
        std::make_unique<game202::Game202Engine>(std::make_shared<game202::minigame_adapter>(), 7));
  }
  void TearDown() override {
    game202::Game202Engine::setShared(nullptr);
    DebugPanelTest::TearDown();
  }
  static game202::Game202Engine& engine() { return game202::Game202Engine::shared(); }
  // Asks the engine's manager and not the stored record, so it returns what the engine itself
  // would work with. The two can differ, as the check of the switch in the editor test shows.
  static Value param(std::int64_t id, const Value& data = Value::map(),
                     std::optional<std::int64_t> power = std::nullopt) {
    return engine().manager().getParamData(id, data, power);
  }
  // A failed ASSERT leaves only this helper. The calling test goes on with the failure recorded,
  // so a missing input shows up here first and perhaps again in later checks.
  static void type(const std::shared_ptr<TestInputNode>& input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->getInput(), nullptr);
    retype(*input->getInput(), text);
  }
};

// A menu row is found by its name and the panel must carry that same name as its title. The
// description check turns away the placeholder layer that a row without a built panel would open.
TEST_F(MiniGameCadencePanelsTest, EveryMiniGameMenuRowOpensItsBuiltPanel) {
  for (const std::string name :
       {"进入小游戏", "射击", "射击结算", "充值", "牌局结算", "小游戏节奏规则", "小游戏调试开关"}) {
    auto panel = openFromMenu<TestLayerBase>(name);
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->getTitle(), name);
    EXPECT_STRNE(panel->getDescription(), "TestNotBuiltLayer") << name;
    panel->close();
    // The closed panel gets some frames to go away before the next row is opened from the menu.
    frames(12);
  }
}

// Typed text is followed in two steps: makeRecord shows how the panel reads it, and the parameters
// show what the engine made of the event.
TEST_F(MiniGameCadencePanelsTest, AShotCountsTheRoundsShotsWithTheTypedBaseAndGold) {
  struct Case {
    const char* base;
    const char* gold;
    double curBase;
    double goldRead;
    std::int64_t shotOfRound;
  };
  // Entering the game first puts the shot count of the round at 0, so the first shot below can be
  // expected to count as 1.
  auto enter = openFromMenu<TestCadenceEventEnterLayer>("进入小游戏");
  ASSERT_NE(enter, nullptr);
  ASSERT_NE(enter->getEventButton(), nullptr);
  tapNode(*enter->getEventButton());
  frames(2);
  EXPECT_EQ(param(201).asInt(-1), 0) << "entering starts a round";
  ASSERT_FALSE(enter->getLogLines().empty());
  EXPECT_NE(enter->getLogLines().front(), TestCadenceLogLayerBase::kNoLog) << "the event's own lines";
  enter->close();
  frames(12);

  auto panel = openFromMenu<TestCadenceEventShotLayer>("射击");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(hasText(panel, TestMiniCadenceEventLayerBase::kBaseHint));
  // Only the difference is checked at the end, so it does not matter how many rounds the record
  // already holds.
  const std::int64_t roundsBefore = param(301).asInt(-1);
  // The two shots at base 200 are shots 1 and 2 of one round, and the change to 1000 starts
  // counting at 1 again. Three shots at two bases therefore add two rounds, not three. The gold
  // "x" is no number: it is read as 0 and the shot still counts.
  const Case cases[] = {{"200", "1000", 200, 1000, 1}, {"200", "900", 200, 900, 2}, {"1000", "x", 1000, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + "/" + c.gold);
    type(panel->getInput("当前底分"), c.base);
    type(panel->getInput("当前持有金额"), c.gold);
    const Value record = panel->makeRecord();
    EXPECT_EQ(record["shotOk"], Value(true));
    EXPECT_DOUBLE_EQ(record["curBase"].asDouble(-1), c.curBase);
    EXPECT_DOUBLE_EQ(record["gold"].asDouble(-1), c.goldRead);
    ASSERT_NE(panel->getEventButton(), nullptr);
    tapNode(*panel->getEventButton());
    frames(2);
    EXPECT_EQ(param(201).asInt(-1), c.shotOfRound) << "the shot of the round";
  }
  EXPECT_EQ(param(301).asInt(-1), roundsBefore + 2) << "a change of power begins a new round";
}

// The order of the events carries the test. The settlements and hands first build up values that
// are not zero, 600 in gold and 2 hands, so that the zeros after the purchase prove a reset.
TEST_F(MiniGameCadencePanelsTest, SettlementsChargesAndHandsMoveTheRecordAsTheEngineSays) {
  auto settle = openFromMenu<TestCadenceEventSettleLayer>("射击结算");
  ASSERT_NE(settle, nullptr);
  type(settle->getInput("当前底分"), "200");
  type(settle->getInput("输赢金额"), "1000");
  EXPECT_EQ(settle->makeRecord(), Value::map({{"curBase", 200.0}, {"deltaGold", 1000.0}}));
  ASSERT_NE(settle->getEventButton(), nullptr);
  tapNode(*settle->getEventButton());
  frames(2);
  // Only the amount is typed again; the base stays at 200. The gold of the day becomes 1000 - 400
  // = 600, and the win in multiples of the base 600 / 200 = 3.
  type(settle->getInput("输赢金额"), "-400");
  ASSERT_NE(settle->getEventButton(), nullptr);
  tapNode(*settle->getEventButton());
  frames(2);
  EXPECT_DOUBLE_EQ(param(501).asDouble(), 600) << "today's gold";
  EXPECT_DOUBLE_EQ(param(505).asDouble(), 3) << "today's win in multiples of the base";
  settle->close();
  frames(12);

  auto hand = openFromMenu<TestCadenceEventMJSettleLayer>("牌局结算");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->getEventButton(), nullptr);
  tapNode(*hand->getEventButton());
  ASSERT_NE(hand->getEventButton(), nullptr);
  // No frames run between the two taps, and they must still count as two hands.
  tapNode(*hand->getEventButton());
  frames(2);
  EXPECT_EQ(param(305).asInt(), 2);
  hand->close();
  frames(12);

  auto charge = openFromMenu<TestCadenceEventChargeLayer>("充值");
  ASSERT_NE(charge, nullptr);
  // The expected texts come from the same goods rows that the panel offers, so a change to the
  // goods does not break the test. The price box counts in hundredths of the rmb column: a price
  // of 6 is shown as 600.
  const Value goods = cadenceGoodsRows();
  ASSERT_GT(goods.size(), 0u);
  EXPECT_EQ(charge->getGoodsPicker()->getText(), goods[0]["id"].toString());
  EXPECT_EQ(charge->getInput("价格(分)")->getText(), Value(goods[0]["rmb"].asDouble() * 100).toString());
  ASSERT_NE(charge->getEventButton(), nullptr);
  tapNode(*charge->getEventButton());
  frames(2);
  // The fallback of -1 keeps a parameter without a value from passing as a real 0.
  EXPECT_DOUBLE_EQ(param(501).asDouble(-1), 0) << "a purchase zeroes today's gold";
  EXPECT_EQ(param(305).asInt(-1), 0) << "and the hand count";
  // The record is stored: a fresh engine over the same mini-games record reads it.
  game202::Game202Engine::setShared(
      std::make_unique<game202::Game202Engine>(std::make_shared<game202::minigame_adapter>(), 8));
  EXPECT_DOUBLE_EQ(param(505).asDouble(-1), 0);
  EXPECT_EQ(param(305).asInt(-1), 0);
}

// The rule number wraps at both ends: one below 1 is 21, and one above 21 is 1. 上一个 and 下一个 write
// the wrapped number into the box, while 执行 runs the wrapped rule and leaves the typed text alone.
TEST_F(MiniGameCadencePanelsTest, TheRuleRunnerWrapsItsNumberAndRunsRuleOneOnOpening) {
  auto panel = openFromMenu<minigame::TestCadenceConfigLayer>("小游戏节奏规则");
  ASSERT_NE(panel, nullptr);
  const auto count = panel->getRuleCount();
  // The later checks name rule 21 as the last one, so a different number of rules has to stop the
  // test here, and changing it means changing those texts as well.
  ASSERT_EQ(count, 21u) << "the shipped rules";
  ASSERT_FALSE(panel->getLogLines().empty());
  EXPECT_NE(panel->getLogLines().front().find("检查节奏: 1"), std::string::npos) << panel->getLogLines().front();
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  frames(2);
  EXPECT_EQ(panel->getRuleInput()->getText(), "21");
  EXPECT_NE(panel->getLogLines().front().find("检查节奏: 21"), std::string::npos) << panel->getLogLines().front();
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  frames(2);
  // The box is compared for exactly 1, because the search in the log line below would also match
  // the numbers 10 to 19.
  EXPECT_EQ(panel->getRuleInput()->getText(), "1");
  EXPECT_NE(panel->getLogLines().front().find("检查节奏: 1"), std::string::npos) << "rule 1 again";
  // 0 lies one below the first rule and so wraps to 21, just as 上一个 did from 1.
  type(panel->getRuleInput(), "0");
  ASSERT_NE(buttonTitled(panel, "执行"), nullptr);
  tapNode(*buttonTitled(panel, "执行"));
  frames(2);
  EXPECT_EQ(panel->getRuleInput()->getText(), "0") << "执行 keeps the box";
  EXPECT_NE(panel->getLogLines().front().find("检查节奏: 21"), std::string::npos) << "0 runs the last rule";
  // A rule's conditions are all logged even when one fails, and its actions still apply.
  bool failed = false;
  // At least one condition of the last rule has to fail with the record this test leaves,
  // otherwise there is no "=> false" line to find.
  for (const auto& line : panel->getLogLines()) failed = failed || line.find("=> false") != std::string::npos;
  EXPECT_TRUE(failed);
  EXPECT_NE(panel->getLogLines().back().find("=>"), std::string::npos);
}

// Editor and viewer are both opened from the buttons of the shot panel. What is typed in the
// editor has to come back from the engine, and later from the viewer, which is opened after the
// editor has closed.
TEST_F(MiniGameCadencePanelsTest, TheEditorStoresWhatTheEngineReadsAndTheViewerShowsIt) {
  auto event = openFromMenu<TestCadenceEventShotLayer>("射击");
  ASSERT_NE(event, nullptr);
  // Presses a button of the event panel and returns the last alert of type T, or null if none is
  // there; later matches overwrite earlier ones. The check inside is an EXPECT because a fatal
  // assertion cannot be used in a function that returns a value.
  const auto pushed = [&]<class T>(const char* button) -> std::shared_ptr<T> {
    const auto pressed = buttonTitled(event, button);
    EXPECT_NE(pressed, nullptr) << button;
    if (pressed) tapNode(*pressed);
    frames(2);
    std::shared_ptr<T> found;
    for (const auto& alert : controller_->getAlertRootLayer()->getAlertArr()) {
      if (auto p = std::dynamic_pointer_cast<T>(alert)) found = p;
    }
    return found;
  };
  // T appears only in the lambda's result and cannot be deduced from the arguments, so the call
  // operator has to be named to pass the type.
  auto edit = pushed.operator()<TestCadenceEditLayer>("编辑参数");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getTitle(), "编辑节奏参数");
  // These are the parameters that can be edited, in rising order of id. The viewer further down
  // lists every parameter of the table instead.
  EXPECT_EQ(edit->getConfigKeys(), (std::vector<std::int64_t>{1, 102, 201, 301, 303, 304, 305, 501, 505, 901, 902}));
  // The grid counts its cells from 1 and the list of ids from 0, hence the + 1. Scrolling and two
  // frames come before the lookup so that the row is in view when its box is searched for.
  const auto boxOf = [&](std::int64_t id) -> std::shared_ptr<eng::EditBox> {
    const auto& ids = edit->getConfigKeys();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) {
        edit->getGrid()->scrollToCellWithIndex(static_cast<int>(i) + 1);
        frames(2);
      }
    }
    return named<eng::EditBox>(named(edit->getGrid(), "param_" + std::to_string(id)), "paramEdit");
  };
  const excel::MiniGameParam* drop = engine().params().getGameParam(901);
  ASSERT_NE(drop, nullptr);
  struct Case {
    std::int64_t id;
    const char* text;
    Value expected;
  };
  // Parameter 901 is written twice: 5 goes through the clamp of the parameter's own range, and
  // "abc" then has to replace that value with the default, or with nothing if there is none.
  // Parameters 301 and 501 keep the typed number, and 501 may be negative.
  const Case cases[] = {{901, "5", Value(drop->clamp(5))},
                        {901, "abc", drop->defaultValue.isAbsent() ? Value() : Value(drop->defaultValue)},
                        {301, "12", Value(12)},
                        {501, "-250", Value(-250)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto box = boxOf(c.id);
    ASSERT_NE(box, nullptr);
    retype(*box, c.text);
    EXPECT_EQ(param(c.id).toString(), c.expected.toString());
  }
  auto sw = named<RZButton>(named(edit->getGrid(), "param_1"), "paramSwitch");
  // The cases above have scrolled the grid away. Parameter 1 has the first cell, and its switch is
  // fetched after the grid is back there.
  edit->getGrid()->scrollToCellWithIndex(1);
  frames(2);
  sw = named<RZButton>(named(edit->getGrid(), "param_1"), "paramSwitch");
  ASSERT_NE(sw, nullptr);
  // The state before the tap is read from the button, so the test expects the opposite of whatever
  // the engine had set.
  const bool was = sw->getSelected();
  ASSERT_NE(sw, nullptr);
  tapNode(*sw);
  // The day's initialisation sets the flag again on the engine's next read, so the stored record
  // itself shows what the switch wrote.
  const excel::MiniGameParam* flag = engine().params().getGameParam(1);
  ASSERT_NE(flag, nullptr);
  // The record files a parameter under its text key and not under its id, so the key comes from
  // the parameter's table row.
  EXPECT_EQ(gMgr().getMiniGamesManager().getGame202Info()["today"][flag->key], Value(!was));
  edit->close();
  frames(12);

  auto show = pushed.operator()<minigame::TestCadenceShowLayer>("查看参数");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->getTitle(), "查看节奏参数");
  EXPECT_EQ(show->rowCount(), engine().params().getGameParamsConfig().all().size());
  EXPECT_EQ(show->valueOf(301), "12");
  EXPECT_EQ(show->valueOf(501), "-250");
  // The derived parameters depend on the data and the power passed in. The viewer is expected to
  // ask with base 0, the current star count as gold and power 0, so the same values are given to
  // the engine here.
  const Value data = Value::map({{"curBase", 0}, {"gold", gMgr().getMiniGamesManager().getGameStar()}});
  for (std::int64_t id : {101, 401, 502, 503, 504}) {
    EXPECT_EQ(show->valueOf(id), engine().lib().getParamData(id, data, 0).toString()) << id;
  }
}

// A table with a date and a table parameter (the shipped one has none): the editor shows a
// stored time stamp as its date and a stored table as its JSON, and stores what is typed in that
// form; a table text that does not decode stores the default.
TEST_F(MiniGameCadencePanelsTest, TheEditorShowsAndParsesDateAndTableParameters) {
  // The rows go straight into the loaded table through the reference, and this has to happen
  // before the engine below is made.
  Value& rows = excel::mutableTable("MiniGame202ParamsConfig");
  ASSERT_TRUE(rows.isMap());
  // The keyType decides where a value is kept. This 终生数据 parameter sits at the top level of the
  // record, where the test sets its stamp below, while the 当天数据 parameter after it is kept under
  // "today".
  rows.set("950", Value::map({{"id", 950},
                              {"key", "lastPrizeDate"},
                              {"keyType", "终生数据"},
                              {"valueType", "date"},
                              {"default", 0},
                              {"name", "上次中奖时间"}}));
  rows.set("951", Value::map({{"id", 951},
                              {"key", "prizeWeights"},
                              {"keyType", "当天数据"},
                              {"valueType", "table"},
                              {"default", Value::map({{"1", 10}})},
                              {"name", "奖励权重"}}));
  // An engine made now reads the table with these rows.
  game202::Game202Engine::setShared(
      std::make_unique<game202::Game202Engine>(std::make_shared<game202::minigame_adapter>(), 7));
  // The stamp is put into the record before the editor opens, so the date box has a stored value
  // to show. The table parameter gets none and has to show its default.
  Value record = engine().manager().getUserdata();
  const std::int64_t stamp = RZTime::GetTimestamp(Value("2024-03-05 18:30"));
  record.set("lastPrizeDate", stamp);
  engine().manager().setUserdata(record);
  auto event = openFromMenu<TestCadenceEventShotLayer>("射击");
  ASSERT_NE(event, nullptr);
  ASSERT_NE(buttonTitled(event, "编辑参数"), nullptr);
  tapNode(*buttonTitled(event, "编辑参数"));
  frames(2);
  auto edit = std::dynamic_pointer_cast<TestCadenceEditLayer>(controller_->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(edit, nullptr);
  const auto& ids = edit->getConfigKeys();
  // size() is unsigned, so for a shorter list size() - 2 would wrap round to a huge index.
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[ids.size() - 2], 950);
  EXPECT_EQ(ids.back(), 951);
  // The two added rows are the last ones, and cells count from 1, so the number of ids is the
  // number of the last cell.
  edit->getGrid()->scrollToCellWithIndex(static_cast<int>(ids.size()));
  frames(2);
  auto dateBox = named<eng::EditBox>(named(edit->getGrid(), "param_950"), "paramEdit");
  auto tableBox = named<eng::EditBox>(named(edit->getGrid(), "param_951"), "paramEdit");
  ASSERT_NE(dateBox, nullptr);
  ASSERT_NE(tableBox, nullptr);
  EXPECT_EQ(dateBox->getText(), "2024-03-05 18:30");
  EXPECT_EQ(tableBox->getText(), R"({"1":10})") << "the default table as JSON";

  retype(*dateBox, "2024-04-01 09:15");
  EXPECT_EQ(param(950), Value(RZTime::GetTimestamp(Value("2024-04-01 09:15"))));
  retype(*tableBox, R"({"2":5,"3":1})");
  EXPECT_EQ(param(951), Value::map({{"2", 5}, {"3", 1}}));
  EXPECT_EQ(gMgr().getMiniGamesManager().getGame202Info()["today"]["prizeWeights"], Value::map({{"2", 5}, {"3", 1}}))
      << "stored in the day's part of the mini-games record";
  // The text breaks off after the colon and cannot be decoded. The table stored just before is
  // replaced by the parameter's default, unlike in the settings editor, which stores an empty
  // table in that case.
  retype(*tableBox, R"({"2":)");
  EXPECT_EQ(param(951), Value::map({{"1", 10}})) << "a text that does not decode stores the default";
}

// The flag is switched off on the manager before the panel opens, so both the first caption and
// the result of the first tap are known.
TEST_F(MiniGameCadencePanelsTest, TheDebugSwitchFlipsTheMiniGamesFlag) {
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  games.setDebugFlag(false);
  auto panel = openFromMenu<TestDebugInfoLayer>("小游戏调试开关");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(hasText(panel, "小游戏控制面板"));
  EXPECT_TRUE(hasText(panel->getFlagButton(), "关闭"));
  ASSERT_NE(panel->getFlagButton(), nullptr);
  tapNode(*panel->getFlagButton());
  // No frames run after the tap: the flag and the caption have to change within the tap itself.
  EXPECT_TRUE(games.getDebugFlag());
  EXPECT_TRUE(hasText(panel->getFlagButton(), "开启"));
  ASSERT_NE(panel->getFlagButton(), nullptr);
  tapNode(*panel->getFlagButton());
  EXPECT_FALSE(games.getDebugFlag());
  EXPECT_TRUE(hasText(panel->getFlagButton(), "关闭"));
}

}  // namespace
}  // namespace mj::debugtest
