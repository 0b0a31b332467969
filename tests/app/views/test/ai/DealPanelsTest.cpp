// The dealing panels against the real stores and engines: the forced-deal key editor writes the
// keys that the real dealer then follows (a forced hand list deals exactly those tiles, a forced
// model is the one dealt), and the deal-parameter simulator counts what the older engine's
// per-hand step really gives, one trial a frame, replayable from a seed.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/Stores.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/TestPickerNode.h"
#include "app/views/test/ai/TestAiTodayValueLayer.h"
#include "app/views/test/ai/TestDealCardClientLayers.h"
#include "app/views/test/ai/TestDealCardValueLayer.h"
#include "app/views/test/ai/TestDealRandomLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

// Opens each debug panel from the menu by its row title, works its controls as a tester would, and
// compares the outcome with what the stores, dealers and AI engine then give. Edits travel from a
// key's line into a store, and the checks read them back through getValue, an engine getter or a
// fresh deal. The fixture here finds key lines in a panel's grid, and the simulator's fixture
// builds on it and resets the shared engine first. Rows, models and engine state are read live, so
// several steps depend on what an earlier step in the same test stored.
class DealPanelsTest : public DebugPanelTest {
 protected:
  // The line of a key, scrolled into view.
  std::shared_ptr<eng::Node> lineOf(TestGameStateLayerBase& panel, std::string_view key) {
    const Value& rows = panel.getConfigKeys();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      if (rows[i]["key"].str() == key) {
        // Rows count from 0 and grid cells from 1, so the key at rows[0] is cell 1. The scroll and
        // the two frames come before the lookup, because the line is searched by name among the
        // grid's nodes.
        panel.getGrid()->scrollToCellWithIndex(i + 1);
        frames(2);
        return named(panel.getGrid(), "key_" + std::string(key));
      }
    }
    // A key the panel doesn't list gives null, which callers have to assert before they use the
    // line.
    return nullptr;
  }
};

// ---- forced deal keys

TEST_F(DealPanelsTest, TheForcedDealRowsAreTheOverrideKeysInTheirOrderWithTheirPickers) {
  auto panel = openFromMenu<TestDealCardValueLayer>("强制发牌");
  ASSERT_NE(panel, nullptr);
  const Value& rows = panel->getConfigKeys();
  // Asserted rather than expected, because the checks below index fixed positions up to 19 and the
  // key loop runs through all 27.
  ASSERT_EQ(rows.size(), 27u);
  const std::vector<std::string> keys = {"testK",
                                         "debugBankerIndex",
                                         "debugRobotDealId",
                                         "debugPlayerDealId",
                                         "debugErRenDealModelId",
                                         "debugDaZhongDealModelId",
                                         "debugRaVaravDealModelId",
                                         "debugGuiYangZhuoJiDealModelId",
                                         "dealCardCount",
                                         "dealCardDrawPro",
                                         "dealCardDrawwinPro",
                                         "debugDealCardsOpen",
                                         "debugDealCards0",
                                         "debugDealCards1",
                                         "debugDealCards2",
                                         "debugDealCards3",
                                         "debugDrawCard0",
                                         "debugDrawCard1",
                                         "debugDrawCard2",
                                         "debugDrawCard3",
                                         "debugDiscardCard0",
                                         "debugDiscardCard1",
                                         "debugDiscardCard2",
                                         "debugDiscardCard3",
                                         "debugDiscardDraw",
                                         "debugZhuoJiCard",
                                         "debugFlowOpen"};
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(rows[i]["key"].str(), keys[i]) << i;
  // Ties the literal in the list to the constant the code uses, so renaming one without the other
  // fails here.
  EXPECT_EQ(rows[1]["key"].str(), kDebugBankerIndex);
  EXPECT_EQ(rows[0]["title"].str(), "固定K系数（空表示不调试）");
  EXPECT_EQ(rows[12]["title"].str(), "发牌列表-自己（用空格隔开）");
  EXPECT_EQ(rows[19]["title"].str(), "摸牌-上家");

  // The tile picker: 1 to 34 by name in rows of nine, "不调试" last.
  const Value tiles = rows[16]["pickerDataSource"];
  // 34 tiles plus the closing "不调试". Entry n holds tile n + 1, so tile 10, 1索, sits at 9 and tile
  // 34, 白, at 33.
  ASSERT_EQ(tiles.size(), 35u);
  EXPECT_EQ(tiles[0]["name"].str(), "1万");
  EXPECT_EQ(tiles[9]["name"].str(), "1索");
  EXPECT_EQ(tiles[33]["name"].str(), "白");
  EXPECT_EQ(tiles[34]["name"].str(), "不调试");
  EXPECT_EQ(tiles[34]["id"].str(), "");
  EXPECT_EQ(rows[16]["pickerColumn"].asInt(0), 9);
  // Each model picker lists its dealer's models after "不调试".
  const std::pair<int, int> modelRows[] = {{4, 1}, {5, 2}, {6, 3}, {7, 5}};
  // The first number is the row in the panel and the second the game type of its dealer: row 4 is
  // debugErRenDealModelId, paired with game type 1. Inserting a key before row 4 shifts all four
  // pairs.
  for (const auto& [at, gameType] : modelRows) {
    SCOPED_TRACE(gameType);
    const Value models = rows[at]["pickerDataSource"];
    auto dealer = newDealCardManagerForGameType(gameType);
    const auto& all = dealer->getAllModel();
    ASSERT_FALSE(all.empty());
    // The extra entry is "不调试" at the front, so the dealer's model i is found at i + 1 in the
    // picker. The tile picker has it at the end instead.
    ASSERT_EQ(models.size(), all.size() + 1);
    EXPECT_EQ(models[0]["name"].str(), "不调试");
    EXPECT_EQ(models[1]["id"].asInt(0), all.front().getId());
    // The key the row writes must be the one its dealer names as its own setting, or a picked
    // model would be stored where that dealer doesn't look. A dealer that names no key compares as
    // empty and fails.
    EXPECT_EQ(rows[at]["key"].str(), dealer->getDebugModelSettingKey().value_or(""));
  }
}

TEST_F(DealPanelsTest, EachKindOfRowStoresWhatItsControlGivesAndNoDebugRemovesTheKey) {
  auto panel = openFromMenu<TestDealCardValueLayer>("强制发牌");
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* key;
    const char* typed;  // into the edit box or the picker's input
    Value stored;       // absent: the key is removed
  };
  // The cases run in order on one panel and build on each other. "abc" follows 3.5 and "" follows
  // 2, so absence there means a stored value was removed, not that none was ever set. The 13 typed
  // after 99 is the pick that the block after the loop relies on. The hand list is stored as
  // typed, with 99 and x still in it.
  const std::vector<Case> cases = {
      {"testK", "3.5", Value(3.5)},
      {"testK", "abc", Value::absent()},
      {"debugBankerIndex", "2", Value(2)},
      {"debugBankerIndex", "", Value::absent()},
      {"debugRobotDealId", "12", Value(12)},
      // Erasing the box passes the empty id of "不调试", and 99 has no row to pick.
      {"debugRobotDealId", "99", Value::absent()},
      {"debugRobotDealId", "13", Value(13)},
      {"debugPlayerDealId", "21", Value(21)},
      {"dealCardCount", "14", Value(14)},
      {"debugDealCards0", "1 1 1 99 x 2", Value("1 1 1 99 x 2")},
      {"debugDrawCard2", "34", Value(34)},
      {"debugDiscardCard1", "5", Value(5)},
      {"debugZhuoJiCard", "19", Value(19)},
      {"debugZhuoJiCard", "", Value::absent()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " <- " + c.typed);
    auto line = lineOf(*panel, c.key);
    ASSERT_NE(line, nullptr);
    std::shared_ptr<eng::EditBox> box = named<eng::EditBox>(line, "keyEdit");
    // Text rows carry their edit box directly. Picker rows have none of that name, so the typing
    // goes into the picker's own input instead.
    if (!box) {
      auto picker = named<TestPickerNode>(line, "keyPicker");
      ASSERT_NE(picker, nullptr);
      box = picker->getInputNode()->getInput();
    }
    ASSERT_NE(box, nullptr);
    retype(*box, c.typed);
    const Value stored = getValue(c.key);
    if (c.stored.isAbsent()) {
      EXPECT_TRUE(stored.isAbsent()) << stored.toString();
    } else {
      EXPECT_EQ(stored, c.stored);
    }
  }
  // An id no row has, typed on top of a pick, leaves the pick stored.
  {
    auto picker = named<TestPickerNode>(lineOf(*panel, "debugRobotDealId"), "keyPicker");
    ASSERT_NE(picker, nullptr);
    // insertText adds to what the box already holds, while retype erases it first. That is why 99
    // removed the key in the table above, yet this unknown id leaves 13 in place: the empty id is
    // never passed.
    picker->getInputNode()->getInput()->insertText("9");
    EXPECT_EQ(getValue("debugRobotDealId"), Value(13));
  }
  for (const char* key : {"debugDealCardsOpen", "debugDiscardDraw", "debugFlowOpen"}) {
    SCOPED_TRACE(key);
    auto line = lineOf(*panel, key);
    ASSERT_NE(line, nullptr);
    auto button = named<RZButton>(line, "keySwitch");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(hasText(button, "否"));
    ASSERT_NE(button, nullptr);
    // The first tap turns a key that was never set into true, and the second stores false. A
    // switch therefore doesn't remove its key, unlike a picker set back to "不调试".
    tapNode(*button);
    EXPECT_EQ(getValue(key), Value(true));
    ASSERT_NE(button, nullptr);
    tapNode(*button);
    EXPECT_EQ(getValue(key), Value(false));
  }
}

TEST_F(DealPanelsTest, AForcedHandListAndModelAreWhatTheRealDealerDeals) {
  auto panel = openFromMenu<TestDealCardValueLayer>("强制发牌");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(named<RZButton>(lineOf(*panel, "debugDealCardsOpen"), "keySwitch"), nullptr);
  tapNode(*named<RZButton>(lineOf(*panel, "debugDealCardsOpen"), "keySwitch"));
  // Two kinds of list: this one has only four usable tiles, so the dealer must fill up the rest,
  // while the next has 4 + 4 + 4 + 1 = 13 tiles, a whole hand for a seat that isn't the banker.
  retype(*named<eng::EditBox>(lineOf(*panel, "debugDealCards0"), "keyEdit"), "1 1 1 99 x 2");
  retype(*named<eng::EditBox>(lineOf(*panel, "debugDealCards1"), "keyEdit"), "9 9 9 9 8 8 8 8 7 7 7 7 6");
  ASSERT_EQ(getValue("debugDealCardsOpen"), Value(true));

  DaZhongDealCardManager dealer;
  const std::vector<int> ids(GuoBiaoCardIdConfig.begin(), GuoBiaoCardIdConfig.end());
  // Several seeds show that the listed tiles don't depend on the random draw, while the filled-up
  // tiles may differ from one seed to the next.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    excel::Random rng(seed);
    // A prepared hand for seat 3 is asked for, and is not dealt while a list holds tiles.
    const auto seats = dealer.newDealCard(ids, 4, 1, 3, std::nullopt, std::nullopt, 11, rng);
    ASSERT_EQ(seats.size(), 4u);
    const std::vector<int> own = seats[0].handList;
    ASSERT_EQ(own.size(), 14u) << "the banker's fourteen";
    // 99 and x are skipped and the 2 moves up behind the three 1s, so the list gives four tiles at
    // the front and the dealer adds the other ten.
    EXPECT_EQ(std::vector<int>(own.begin(), own.begin() + 4), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(seats[1].handList, (std::vector<int>{9, 9, 9, 9, 8, 8, 8, 8, 7, 7, 7, 7, 6}))
        << "a full list is the whole hand";
    // The call counts seats from 1 and the result from 0, so seats[2] is the seat 3 for which the
    // prepared hand was asked.
    EXPECT_FALSE(seats[2].dealModelId.has_value());
    // The listed tiles left the wall: no fifth copy anywhere.
    std::map<int, int> copies;
    for (const auto& s : seats)
      for (int id : s.handList) ++copies[id];
    for (const auto& [id, n] : copies) EXPECT_LE(n, 4) << id;
    // All four 9s are in the second seat's list, so a total of four also means that no other hand
    // received one.
    EXPECT_EQ(copies[9], 4);
  }

  // A forced model picked by its id is the model the dealer draws, whatever the deal id.
  const auto& models = dealer.getAllModel();
  ASSERT_GE(models.size(), 2u);
  // The second model is taken so that a dealer which simply returned its first model would fail.
  const std::int64_t wanted = models[1].getId();
  auto picker = named<TestPickerNode>(lineOf(*panel, "debugDaZhongDealModelId"), "keyPicker");
  ASSERT_NE(picker, nullptr);
  retype(*picker->getInputNode()->getInput(), std::to_string(wanted));
  EXPECT_EQ(getValue("debugDaZhongDealModelId"), Value(wanted));
  excel::Random rng(7);
  // The ids come from both weight groups, 11 and 12 from the robots' and 21 from the players', and
  // none of them may outweigh the forced model.
  for (std::int64_t dealId : {11, 12, 21}) {
    const DealCardModelData* drawn = dealer.randomDealCardModel(dealId, rng);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->getId(), wanted);
  }
  // "不调试" removes it: the deal id's weights choose again.
  retype(*picker->getInputNode()->getInput(), "");
  EXPECT_TRUE(getValue("debugDaZhongDealModelId").isAbsent());
}

// ---- the engine's today keys

TEST_F(DealPanelsTest, TheTodayKeysAreTheEnginesOwnAndAnEditIsWhatTheEngineReads) {
  auto panel = openFromMenu<TestAiTodayValueLayer>("AI今日键值");
  ASSERT_NE(panel, nullptr);
  const Value& rows = panel->getConfigKeys();
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0]["key"].str(), "ak_todayMinKline");
  EXPECT_EQ(rows[12]["key"].str(), "r_todayChargeTimes");
  AiKParamsManager& engine = AiKParamsManager::getInstance();
  // The row's default is taken from the engine's own configuration, so changing kMinK there has to
  // show in the panel too.
  EXPECT_EQ(rows[0]["defaultValue"].asDouble(), engine.config().kMinK);
  struct Case {
    const char* key;
    const char* typed;
    std::function<double()> read;  // what the engine reads afterwards
    double expected;
  };
  // Each reader asks the engine only after the edit, so a cached old value would fail. The last
  // case matters beyond the loop: it leaves today's maximum K at 4 for the check that follows.
  const std::vector<Case> cases = {
      {"ak_todayGameCount", "7", [&] { return static_cast<double>(engine.getTodayGameCount()); }, 7},
      {"ak_todayWinGold", "-1500", [&] { return engine.getTodayWinGold(); }, -1500},
      {"ak_todayWins", "3", [&] { return static_cast<double>(engine.getTodayWins()); }, 3},
      {"r_todayChargeRmb", "30", [&] { return engine.getTodayRealChargeRmb(); }, 30},
      {"ak_todayMaxKline", "4", [&] { return engine.getTodayMaxK(); }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto box = named<eng::EditBox>(lineOf(*panel, c.key), "keyEdit");
    ASSERT_NE(box, nullptr);
    retype(*box, c.typed);
    EXPECT_EQ(c.read(), c.expected);
  }
  // The K band set here holds the engine's K.
  engine.setK(9);
  // setK(9) is held to the 4 typed as today's maximum, which shows that the edit changes how the
  // engine behaves and not just what its getter returns.
  EXPECT_EQ(engine.getK(), 4);
  auto initSwitch = named<RZButton>(lineOf(*panel, "ak_todayDidInitAi"), "keySwitch");
  ASSERT_NE(initSwitch, nullptr);
  // Read before the tap, because whether the engine has already initialised today isn't fixed by
  // this test. The switch has to show that state and then flip it, whichever it was.
  const bool ran = engine.getTodayDidInitAi();
  EXPECT_TRUE(hasText(initSwitch, ran ? "是" : "否"));
  ASSERT_NE(initSwitch, nullptr);
  tapNode(*initSwitch);
  EXPECT_EQ(engine.getTodayDidInitAi(), !ran);
  // The count was typed as 7 above, yet the settings store holds no number under that key. A check
  // through getValue would therefore miss edits made in this panel.
  EXPECT_FALSE(getValue("ak_todayGameCount").isNumber()) << "the day store, not the settings store";
}

// ---- deal-model browsers

TEST_F(DealPanelsTest, TheModelBrowsersStepThroughTheirDealersModelsAndScoreTheHandShown) {
  struct Case {
    const char* row;
    FanRules rules;
    int gameType;
  };
  const Case cases[] = {{"大众麻将", FanRules::GuoBiao, 2},
                        {"二人麻将", FanRules::GuoBiao, 1},
                        {"血战麻将", FanRules::RaVarav, 3},
                        {"贵阳捉鸡", FanRules::GuiYangZhuoJi, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    auto panel = openFromMenu<TestDealCardClientLayer>(c.row);
    ASSERT_NE(panel, nullptr);
    auto dealer = newDealCardManagerForGameType(c.gameType);
    const auto& models = dealer->getAllModel();
    ASSERT_GE(models.size(), 2u);
    const int n = static_cast<int>(models.size());
    EXPECT_EQ(panel->getModelCount(), n);
    // Browser indexes count from 1: index 1 reads models[0] and its label ends in "_1". A model
    // without a name shows its id in front instead.
    const auto nameOf = [&](int index) {
      const auto& m = models[static_cast<std::size_t>(index - 1)];
      return m.getName().value_or(std::to_string(m.getId())) + "_" + std::to_string(index);
    };
    ASSERT_EQ(panel->getButtons().size(), 4u);
    EXPECT_TRUE(hasText(panel->getButtons()[0], "上一个模型"));
    EXPECT_TRUE(hasText(panel->getButtons()[3], "算番"));
    // The first model at once, dealt by the dealer: real tiles, no more than four of a kind.
    EXPECT_EQ(panel->getLabel()->getString(), nameOf(1));
    ASSERT_FALSE(panel->getShownCards().empty());
    std::map<int, int> copies;
    for (int id : panel->getShownCards()) {
      EXPECT_TRUE(CardData::create(id).has_value()) << id;
      EXPECT_LE(++copies[id], 4) << id;
    }
    // One card node for each tile, so no tile is dropped or drawn twice between the dealt list and
    // the hand on screen.
    EXPECT_EQ(panel->getHandView()->getCardNodes().size(), panel->getShownCards().size());
    frames(20);
    auto shot = screenshot(std::string("model_browser_") + std::to_string(c.gameType));
    ASSERT_TRUE(shot->ok());
    const auto light = [](eng::Color4B p) { return p.r > 200 && p.g > 200 && p.b > 170; };
    const eng::Rect firstTile = worldBox(*panel->getHandView()->getCardNodes().front());
    // Compares by share, not by exact colour: at least about a third of the first tile's box must
    // be light, which leaves room for the symbol and the edges but fails on an empty or dark tile.
    EXPECT_GT(shot->count(firstTile, light), static_cast<int>(firstTile.size.width * firstTile.size.height * 0.3))
        << "the tile's face";
    const auto green = [](eng::Color4B p) { return p.g > 150 && p.r < 150 && p.b < 150; };
    const auto yellow = [](eng::Color4B p) { return p.r > 200 && p.g > 170 && p.b < 100; };
    EXPECT_GT(shot->count(worldBox(*panel->getButtons()[0]), green), 500);
    EXPECT_GT(shot->count(worldBox(*panel->getButtons()[3]), yellow), 500);
    // Back from the first is the last, on from the last the first.
    ASSERT_NE(panel->getButtons()[0], nullptr);
    tapNode(*panel->getButtons()[0]);
    // With n models the taps go from 1 back to n, on to 1 and on to 2, so both ends of the wrap
    // are covered before an ordinary step.
    EXPECT_EQ(panel->getIndex(), n);
    EXPECT_EQ(panel->getLabel()->getString(), nameOf(n));
    ASSERT_NE(panel->getButtons()[1], nullptr);
    tapNode(*panel->getButtons()[1]);
    EXPECT_EQ(panel->getLabel()->getString(), nameOf(1));
    ASSERT_NE(panel->getButtons()[1], nullptr);
    tapNode(*panel->getButtons()[1]);
    EXPECT_EQ(panel->getLabel()->getString(), nameOf(2));
    // Another hand of the same model keeps the label.
    ASSERT_NE(panel->getButtons()[2], nullptr);
    tapNode(*panel->getButtons()[2]);
    EXPECT_EQ(panel->getLabel()->getString(), nameOf(2));
    // The hand shown, scored by its variant's rules.
    const std::vector<int> shown = panel->getShownCards();
    ASSERT_NE(panel->getButtons()[3], nullptr);
    tapNode(*panel->getButtons()[3]);
    settleDialogs();
    auto alert = panel->getResultAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), panel.get());
    EXPECT_EQ(alert->getData().msg, scoreTypedHand(c.rules, {}, shown).text);
    alert->close();
    frames(20);
    EXPECT_EQ(alert->getParent(), nullptr);
    // The next case opens its browser from the menu again, so the alert layers of this one are
    // cleared first.
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

// ---- deal-parameter simulator

class DealRandomTest : public DealPanelsTest {
 protected:
  // The engine is a single shared instance that keeps typed weights, qk and K. Without the reset,
  // one test's inputs would still be in force in the next and its counts would change.
  void SetUp() override {
    DealPanelsTest::SetUp();
    AiKParamsManager::resetForTests();
  }
  std::shared_ptr<TestDealRandomLayer> openSimulator() { return openFromMenu<TestDealRandomLayer>("发牌参数模拟"); }
  void type(TestDealRandomLayer& panel, TestDealRandomLayer::Input input, const std::string& text) {
    retype(*panel.getInput(input)->getInput(), text);
  }
};

TEST_F(DealRandomTest, TheInputsStartAsShippedAndTheResultReadsNoneBeforeTheFirstTrial) {
  auto panel = openSimulator();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kK)->getText(), "0");
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kHallId)->getText(), "101");
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kTimes)->getText(), "100");
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kQk11)->getTitleLabel()->getString(), "QK: 机器A1");
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kPlayer0)->getTitleLabel()->getString(), "节奏: 玩家不发牌");
  EXPECT_EQ(panel->getResultLabel()->getString(), "无结果");
  EXPECT_TRUE(hasText(panel->getStartButton(), "开   始"));
}

TEST_F(DealRandomTest, TrialsRunOneAFrameAndCountWhatTheEngineGaveForTheSameSeeds) {
  auto panel = openSimulator();
  ASSERT_NE(panel, nullptr);
  type(*panel, TestDealRandomLayer::kTimes, "40");
  // Only two robot weights and two player weights are typed. The remaining boxes stay at 0, which
  // the checks at the end confirm, so robots should get only ids 0 and 12, and players only 0 and
  // 22.
  type(*panel, TestDealRandomLayer::kRobot0, "50");
  type(*panel, TestDealRandomLayer::kRobot12, "50");
  type(*panel, TestDealRandomLayer::kPlayer22, "30");
  type(*panel, TestDealRandomLayer::kPlayer0, "70");
  // Set before the start button, because the trials begin drawing their seeds from this generator
  // as soon as the run starts.
  panel->setRandomSeed(42);
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  frames(3);
  const int early = panel->getSimulation().currentTimes;
  EXPECT_GE(early, 1);
  EXPECT_LE(early, 4) << "one trial a frame";
  // rfind from position 0 that returns 0 means "starts with", so whatever follows the progress
  // count isn't compared.
  EXPECT_EQ(panel->getResultLabel()->getString().rfind("正在计算" + std::to_string(early) + "/40", 0), 0u);
  // Waits up to 400 frames for a run that needs about 40 and stops as soon as it ends. The assert
  // after it keeps a half-finished run from being compared.
  screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
  ASSERT_FALSE(panel->isRunning());
  // A copy, because the second run at the end of the test overwrites the panel's counts and is
  // compared with these.
  const auto got = panel->getSimulation();
  EXPECT_EQ(got.currentTimes, 40);
  EXPECT_EQ(panel->getResultLabel()->getString().rfind("完成计算40/40\n", 0), 0u);

  // The same trials by hand: the engine's step with the seeds the panel's generator gives.
  AiKParamsManager& engine = AiKParamsManager::getInstance();
  std::mt19937_64 rng(42);
  const int players = static_cast<int>(gMgr().getRoomManager().getMinRoomWithHallId(101)->playerCount);
  EXPECT_EQ(players, 2);
  TestDealRandomLayer::Counters expected;
  for (int i = 0; i < 40; ++i) {
    // The draw has to mirror the panel's: the same generator type, the same range and one draw a
    // trial. One draw more or less would shift each later seed and break the comparison.
    const auto seed = std::uniform_int_distribution<int>(1, TestDealRandomLayer::kSeedMax)(rng);
    // Calls the same engine the panel used, with the typed weights still stored. The comparison
    // holds only while a given seed yields the same parameters when asked again.
    const HandAiParams p = engine.newAiParams(seed, 101, players);
    // A hand without a deal id is counted under 0, the same bucket as the "no deal" choice.
    ++expected.playerDeal[p.playerDealId.value_or(0)];
    ++expected.robotDeal[p.robotDealId.value_or(0)];
    for (std::size_t s = 0; s < p.aiParamsList.size() && s < 4; ++s)
      ++expected.aiLevel[static_cast<std::size_t>(p.aiParamsList[s]["level"].asInt(0))];
  }
  EXPECT_EQ(got.result.playerDeal, expected.playerDeal);
  EXPECT_EQ(got.result.robotDeal, expected.robotDeal);
  EXPECT_EQ(got.result.aiLevel, expected.aiLevel);
  EXPECT_EQ(got.result.aiLevel[0], 40) << "the user counts once a trial";
  // The hall has two players, so 40 trials give 80 levels. 40 of them are the user's at level 0,
  // and the robot accounts for the other 40.
  EXPECT_EQ(got.result.aiLevel[0] + got.result.aiLevel[1] + got.result.aiLevel[2] + got.result.aiLevel[3] +
                got.result.aiLevel[4],
            80)
      << "a two-player hall counts two levels a trial";
  EXPECT_GT(got.result.robotDeal.at(12), 0);
  // at would throw for an id that isn't there, so this also needs the counters to hold an entry
  // for ids that never came up.
  EXPECT_EQ(got.result.robotDeal.at(11) + got.result.robotDeal.at(13), 0) << "weights 0 never come out";

  // What stays: the typed weights and qk are the engine's stored ones.
  EXPECT_EQ(engine.getRobotDealIdWeight(), (DealIdWeights{{0, 50}, {11, 0}, {12, 50}, {13, 0}}));
  EXPECT_EQ(engine.getPlayerDealIdWeight(), (DealIdWeights{{0, 70}, {21, 0}, {22, 30}, {23, 0}}));
  EXPECT_EQ(engine.getQk(), 0.0);

  // A second run with the same seed replays the same counts.
  panel->setRandomSeed(42);
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
  EXPECT_EQ(panel->getSimulation().result.robotDeal, got.result.robotDeal);
  EXPECT_EQ(panel->getSimulation().result.aiLevel, got.result.aiLevel);
}

TEST_F(DealRandomTest, TheResultLinesFollowTheCasesOfTheInputs) {
  struct Case {
    const char* what;
    std::vector<std::pair<TestDealRandomLayer::Input, const char*>> typed;
    int trials;  // the trials done
    const char* firstLine;
    std::vector<std::string> lines;  // further lines the text holds
  };
  // The first two cases show that a trial is done before the count is compared with its target: a
  // target of 0 still ends at 1/0, and text that isn't a number is read as 0. In the third, each
  // trial has one robot, so 12 trials give 12 deals of A1 and 12 levels of 极好.
  const std::vector<Case> cases = {
      {"no trials still does one", {{TestDealRandomLayer::kTimes, "0"}}, 1, "完成计算1/0", {}},
      {"no number is no trial", {{TestDealRandomLayer::kTimes, "x"}}, 1, "完成计算1/0", {}},
      {"all robot weight on A1",
       {{TestDealRandomLayer::kTimes, "12"}, {TestDealRandomLayer::kRobot11, "100"}},
       12,
       "完成计算12/12",
       {"机器人发牌类型：机器人不发牌=0，机器人A1=12，机器人A2=0，机器人A3=0", "极好=12"}},
      {"qk factors", {{TestDealRandomLayer::kTimes, "1"}, {TestDealRandomLayer::kQk, "2"}}, 1, "完成计算1/1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto panel = openSimulator();
    ASSERT_NE(panel, nullptr);
    for (const auto& [input, text] : c.typed) type(*panel, input, text);
    panel->setRandomSeed(5);
    ASSERT_NE(panel->getStartButton(), nullptr);
    tapNode(*panel->getStartButton());
    screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
    EXPECT_EQ(panel->getSimulation().currentTimes, c.trials);
    const std::string text = panel->getResultLabel()->getString();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Line 11: the engine's qk factors times the typed qk.
    const AiKConfig& config = AiKParamsManager::getInstance().config();
    // Uses the qk the panel ran with, not the typed text, so the same check serves each case. With
    // qk 2 both factors double, and the cast drops any fraction just as the shown text must.
    const double qk = panel->getSimulation().qk;
    EXPECT_NE(text.find("短期不充值=" + std::to_string(static_cast<long long>(config.kAkNoChargeQ * qk)) +
                        "，长期不充值A1=" + std::to_string(static_cast<long long>(config.kAkLongNoChargeQ * qk))),
              std::string::npos)
        << text;
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(DealRandomTest, AFixedKIsClearedWithAToastOnceAndAHallOfZeroBecomesTen) {
  // Stored before the run, so that the start button finds a fixed K to clear. Left in place, it
  // would hold K at one value whatever the simulator's own input says.
  setValue(kAkTestK, Value(7));
  auto panel = openSimulator();
  ASSERT_NE(panel, nullptr);
  type(*panel, TestDealRandomLayer::kTimes, "1");
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
  EXPECT_TRUE(getValue(kAkTestK).isAbsent());
  EXPECT_EQ(toastCount(TestDealRandomLayer::kClearedFixedK), 1);
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
  EXPECT_EQ(toastCount(TestDealRandomLayer::kClearedFixedK), 1) << "nothing left to clear";

  type(*panel, TestDealRandomLayer::kHallId, "0");
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  screenProbe().until([&] { return !panel->isRunning(); }, 400 / 60.0, 1.0 / 60);
  EXPECT_EQ(panel->getInput(TestDealRandomLayer::kHallId)->getText(), "10");
  EXPECT_EQ(panel->getSimulation().hallId, 10);
  // What happens next depends on the room table. Without a room for hall 10 the start is refused,
  // and the count reads 0 although the earlier runs each left it at 1, so a refused start also
  // resets the old result.
  if (!gMgr().getRoomManager().getMinRoomWithHallId(10)) {
    EXPECT_EQ(lastToast(), TestDealRandomLayer::kNoRoom);
    EXPECT_EQ(panel->getSimulation().currentTimes, 0);
    EXPECT_FALSE(panel->isRunning());
  }
}

TEST_F(DealRandomTest, ClosingThePanelStopsItsTrials) {
  auto panel = openSimulator();
  ASSERT_NE(panel, nullptr);
  // At one trial a frame this run can't end by itself within the few frames below, so a count that
  // stands still can only come from closing the panel.
  type(*panel, TestDealRandomLayer::kTimes, "100000");
  ASSERT_NE(panel->getStartButton(), nullptr);
  tapNode(*panel->getStartButton());
  frames(3);
  ASSERT_TRUE(panel->isRunning());
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(5);
  // Read after the close has had five frames to take effect, then compared ten frames later. The
  // shared pointer keeps the panel readable even once it has left the screen.
  const int done = panel->getSimulation().currentTimes;
  frames(10);
  EXPECT_EQ(panel->getSimulation().currentTimes, done);
}

}  // namespace
}  // namespace mj::debugtest
