// The facade and the engine's root names: the config folders, the debug switch, forwarding to
// the engine, and the agreement of the shipped tables with what the engine reads from them.
#include <gtest/gtest.h>

#include "ZnTestSupport.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/CadenceConfig.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/deal/data_deal_model.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"

namespace mj::zn {
namespace {

using testing::parse;
using testing::ZnFixture;

// In these rows the folder follows the third switch alone: 1 gives B, while 0 and 2 both give A.
// The set is a separate choice: both rows with a second switch of 0 use the old set, so {0, 0, 1}
// reads folder B but names the old set.
TEST(ZnRoot, ConfigFoldersFollowTheSwitches) {
  struct Case {
    AiModeSwitches modes;
    std::string_view folder, set;
  };
  const Case cases[] = {
      {{1, 1, 0}, kConfigFolderA, kConfigFolderA},   {{1, 1, 1}, kConfigFolderB, kConfigFolderB},
      {{1, 1, 2}, kConfigFolderA, kConfigFolderA},   {{0, 0, 1}, kConfigFolderB, kConfigFolderOld},
      {{1, 0, 0}, kConfigFolderA, kConfigFolderOld},
  };
  for (const auto& c : cases) {
    aiModeSwitches() = c.modes;
    EXPECT_EQ(GetZnConfigPath(), c.folder);
    EXPECT_EQ(currentConfigSet(), c.set);
  }
  // The switches are shared by the whole process, so the defaults go back before another test
  // reads them. The checks above don't abort on failure, so this reset is reached in either case.
  aiModeSwitches() = AiModeSwitches{};
  EXPECT_EQ(ZN_ROOT_PATH, "app.mahjong-zn.");
  EXPECT_EQ(ZnConfig::modulePath(kConfigFolderB, "wf_zn_config"), "app.mahjong-zn.configs.from_excel_b.wf_zn_config");
  EXPECT_EQ(ZnConfig::numberedFile(2, "_deal_config"), "wf02_deal_config");
}

// Both engines get the same module under folder B, with deal 9 for game type 2. With the third
// switch at 1 the engine answers 9; with it at 0 the B module is ignored and the shipped value 2
// stays.
TEST(ZnRoot, TheBSetIsReadWhenItsSwitchIsOn) {
  ZnFixture z(1, AiModeSwitches{1, 1, 1});
  z.engine->config().setModule(kConfigFolderB, "wf_zn_config", parse(R"({"2": {"k": 1, "deal": 9, "point": 9}})"));
  EXPECT_EQ(z.engine->k().getDealIdWithWfId(2), 9);
  // The installed module holds row 2 and nothing else, and no other source fills in for game type
  // 3, so the result is empty.
  EXPECT_FALSE(z.engine->k().getDealIdWithWfId(3));
  ZnFixture a(1, AiModeSwitches{1, 1, 0});
  a.engine->config().setModule(kConfigFolderB, "wf_zn_config", parse(R"({"2": {"k": 1, "deal": 9, "point": 9}})"));
  EXPECT_EQ(a.engine->k().getDealIdWithWfId(2), 2);
}

TEST(ZnRoot, DebugSwitchAndMissingModules) {
  // The build's own default has to be checked first: after a call to setZnDebugForTests the switch
  // reports what was set there.
  EXPECT_EQ(ISDEBUGZN(), !kIsRelease);
  setZnDebugForTests(false);
  EXPECT_FALSE(ISDEBUGZN());
  setZnDebugForTests(true);
  ZnConfig config;
  // An unknown module name and an unknown folder both give an absent value rather than an error,
  // so callers can test for it and carry on.
  EXPECT_TRUE(config.module(kConfigFolderA, "no_such_module").isAbsent());
  EXPECT_TRUE(config.module("configs.elsewhere.", "wf_zn_config").isAbsent());
  EXPECT_TRUE(config.module(kConfigFolderA, "wf01_k_config").isList());
  EXPECT_TRUE(config.module(kConfigFolderOld, "wf01_k_normal_card_config").isList());
  EXPECT_TRUE(config.module(kConfigFolderA, "wf01_k_normal_card_config").isAbsent());  // the older set's only
}

// Gives each test a fresh shared engine, which the static lib_zn calls reach without being handed
// one. The clock and the statistics sink are callbacks into this fixture, so tests control the
// time and see what is reported.
class ZnFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    aiModeSwitches() = {1, 1, 0};
    // The game state callback returns null, so these tests run without a table. The other two
    // capture this, so they must not be called once the fixture is gone.
    adapter = std::make_shared<zn_adapter>(
        [] { return std::shared_ptr<GameState>(); }, [this] { return now; },
        [this](std::int64_t id, std::string_view text) { stats.emplace_back(id, std::string(text)); });
    ZnEngine::setShared(std::make_unique<ZnEngine>(adapter, 9));
  }
  void TearDown() override {
    // Removes the shared engine while the members its callbacks use are still alive, then restores
    // the switches for the tests that follow.
    ZnEngine::setShared(nullptr);
    aiModeSwitches() = AiModeSwitches{};
  }

  // Read by the clock callback at each call, so assigning a new value moves the engine's time.
  std::int64_t now = testing::kStartTime;
  // Holds strings of its own, because the callback receives a view whose text may not outlive the
  // call.
  std::vector<std::pair<std::int64_t, std::string>> stats;
  std::shared_ptr<zn_adapter> adapter;
};

// The argument of getUserdata doesn't select a record: two different keys give the same address.
// The same goes for setUserdata, whose data stored under 7 is read back with no argument at all.
TEST_F(ZnFacadeTest, StorageClockAndStatistics) {
  Value& a = lib_zn::getUserdata(Value(5));
  Value& b = lib_zn::getUserdata(Value("someone else"));
  EXPECT_EQ(&a, &b);
  lib_zn::setUserdata(Value::map({{"k", 2}}), Value(7));
  EXPECT_EQ(lib_zn::getUserdata()["k"], Value(2));
  EXPECT_EQ(lib_zn::getCurrentTime(), now);
  lib_zn::stEvent(358, "1;0$0");
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0], (std::pair<std::int64_t, std::string>{358, "1;0$0"}));
}

TEST_F(ZnFacadeTest, CadenceOperationsReturnTheirLogLines) {
  const auto init = lib_zn::cadenceInit(Value("ignored"));
  EXPECT_EQ(init, (ZnLogLines{"今天已初始化节奏"}));  // the load already ran today's init
  EXPECT_EQ(lib_zn::cadenceDidLogin(Value::map({{"loginTime", now}})).front(), "登录后数据处理");
  EXPECT_EQ(lib_zn::cadenceDidCharge(Value::map({{"rmb", 600}})).front(), "充值后处理数据");
  // The same room description serves the start and the settlement. The settlement adds the gold
  // held before the hand and the change, here a loss of 100 from 5000.
  const Value room = Value::map({{"gold", 5000}, {"base", 100}, {"hallId", 102}, {"roomId", 10201}, {"wfId", 2}});
  EXPECT_FALSE(lib_zn::cadenceWillStartGame(room).empty());
  Value settle = room;
  settle.set("oldGold", 5000);
  settle.set("deltaGold", -100);
  EXPECT_FALSE(lib_zn::cadenceDidSettleGame(settle).empty());
  EXPECT_EQ(lib_zn::cadenceDidRelief().front(), "领救济后处理数据");
  EXPECT_EQ(lib_zn::cadenceDidExitTable().front(), "退出牌桌后处理数据");
  // The one negative settlement above counts as one loss, and the relief and table exit that
  // follow leave the count alone.
  EXPECT_EQ(lib_zn::getUserdata()["loseTimes"], Value(1));
  // Every fired rule was reported.
  EXPECT_FALSE(stats.empty());
  for (const auto& [id, text] : stats) EXPECT_EQ(id, 358);
}

TEST_F(ZnFacadeTest, ALocalHandThroughTheFacade) {
  Value players =
      Value::list({Value::map({{"uid", -1000}, {"robot", false}}), Value::map({{"uid", 11}, {"robot", true}}),
                   Value::map({{"uid", 12}, {"robot", true}}), Value::map({{"uid", 13}, {"robot", true}})});
  // Asks for deal 12, which lies in the robot range 10 to 19, so one of the three robots must come
  // back with a positive dealId. The other seats carry 0.
  lib_zn::initGameZnParams(players, 3, Value::map({{"dealId", 12}}));
  // Seats are numbered from 1 in the deal, while the players list starts at 0. That leaves 0 free
  // to mean that no dealt seat was found.
  int dealtSeat = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(players[i]["znParams"].isMap());
    if (players[i]["znParams"]["dealId"].asInt() > 0) dealtSeat = static_cast<int>(i) + 1;
  }
  ASSERT_NE(dealtSeat, 0);
  const Value& dealt = players[static_cast<std::size_t>(dealtSeat - 1)]["znParams"];
  DealInput in;
  in.wfId = 3;
  // Four copies of tiles 1 to 27 make a wall of 108.
  for (int t = 1; t <= 27; ++t) in.allCard.insert(in.allCard.end(), 4, t);
  in.seatIdList = {1, 2, 3, 4};
  in.bankerSeatId = 1;
  // The parameters are carried over by hand: the deal takes its id, card count and win count from
  // the map that initGameZnParams wrote for the dealt seat, so field names must agree on both
  // sides.
  DealControl control;
  control.seatId = dealtSeat;
  control.dealId = dealt["dealId"].asInt();
  control.dealCardCount = dealt["dealCount"].asInt();
  control.dealWinCardCount = dealt["robotDealWinCount"].asInt();
  // Both callbacks return nothing whatever tiles they get, so the deal has to complete without any
  // help from them.
  control.winFun = [](std::span<const int>) { return std::vector<int>{}; };
  control.tingFun = [](std::span<const int>) { return std::map<int, std::vector<int>>{}; };
  in.controlTbl = control;
  const DealResult result = lib_zn::getDealCard(in);
  ASSERT_EQ(result.size(), 4u);
  const SeatDeal& seat = result.at(dealtSeat);
  // The model id is optional, and the lines below dereference it.
  ASSERT_TRUE(seat.dealModelId);
  const data_deal_model* model = lib_zn::getDealModelDataWithModelId(3, *seat.dealModelId);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->getId(), *seat.dealModelId);
  EXPECT_EQ(lib_zn::getDealModelDataWithModelId(3, -1), nullptr);
  const Value asValue = seat.toValue();
  EXPECT_EQ(asValue["dealModelId"], Value(*seat.dealModelId));
  EXPECT_EQ(asValue["handCardList"].size(), seat.handCardList.size());
}

// For a robot the level goes from 1 to 4 and both draw rows lose their best, good and random
// weights, leaving 50 normal and 50 bad. The row's own K of 3 survives, so the rewrite touches
// weights and not the whole row.
TEST(ZnChargeProtect, RewritesTheDrawRowsOfRobotsAndHumans) {
  Value robot = parse(R"({"level": 1, "normalKPlayer": {"k": 3, "bestDrawWeight": 40, "randomDrawWeight": 60},
                          "tingKPlayer": {"k": 3}})");
  chargeProtectZnParams(robot, true);
  EXPECT_EQ(robot["level"], Value(4));
  for (const char* row : {"normalKPlayer", "tingKPlayer"}) {
    const data_k_player p = data_k_player::fromTable(robot[row]);
    EXPECT_EQ(p.getBestDrawWeight(), 0);
    EXPECT_EQ(p.getGoodDrawWeight(), 0);
    EXPECT_EQ(p.getNormalDrawWeight(), 50);
    EXPECT_EQ(p.getBadDrawWeight(), 50);
    EXPECT_EQ(p.getRandomDrawWeight(), 0);
    EXPECT_EQ(p.getK(), 3);
  }
  // A human keeps the level given. The input has no tingKPlayer, yet the result has one with a
  // best weight of 30, so a missing row is created rather than skipped.
  Value human = parse(R"({"level": 2, "normalKPlayer": {"k": -1}})");
  chargeProtectZnParams(human, false);
  EXPECT_EQ(human["level"], Value(2));
  const data_zn_params p(human);
  ASSERT_NE(p.getTingKPlayerData(), nullptr);
  EXPECT_EQ(p.getTingKPlayerData()->getBestDrawWeight(), 30);
  EXPECT_EQ(p.getNormalKPlayerData()->getGoodDrawWeight(), 50);
  EXPECT_EQ(p.getNormalKPlayerData()->getNormalDrawWeight(), 20);
}

TEST(ZnParamsObject, CopiesTheFieldsAndRebuildsTheRows) {
  const data_zn_params p(parse(R"({"uid": 5, "k": 2, "level": 1, "dealId": 11, "isControlWin": true, "isZhuoji": false,
                                   "robotDrawPro": 30, "normalKPlayer": {"k": 2, "goodDrawWeight": 7}})"));
  EXPECT_EQ(p.getLevel(), 1);
  EXPECT_TRUE(p.getIsControlWin());
  EXPECT_FALSE(p.getIsZhuoji());
  EXPECT_EQ(p.getRobotDrawPro(), 30);
  // A number that isn't given reads as 0, but a draw row that isn't given is a null pointer, so
  // callers must check the row before using it.
  EXPECT_EQ(p.getRobotDrawWinPro(), 0);
  EXPECT_EQ(p.getNormalKPlayerData()->getGoodDrawWeight(), 7);
  EXPECT_EQ(p.getTingKPlayerData(), nullptr);
  // The uid is left out of the copied table even though the input had one, while dealId can still
  // be read by name.
  EXPECT_FALSE(p.totable().has("uid"));
  EXPECT_EQ(p.get("dealId"), Value(11));
  EXPECT_FALSE(data_zn_params(Value()).getLevel());
}

// Runs over the A, B and old sets. A missing row would otherwise show up only when a player
// reached that K in that game type.
TEST(ZnShippedTables, EveryGameTypeHasAKRowForEveryWholeK) {
  for (const AiModeSwitches modes : {AiModeSwitches{1, 1, 0}, AiModeSwitches{1, 1, 1}, AiModeSwitches{1, 0, 0}}) {
    ZnFixture z(1, modes);
    manager_k& k = z.engine->k();
    const ZnParamRow* kRow = z.engine->params().getZnParam(CadenceConfig::K_KEY::k);
    ASSERT_NE(kRow, nullptr);
    // The range comes from the parameter table, not from constants, so widening the K bounds there
    // makes this test demand the new rows. Both ends are included.
    const auto low = kRow->bounds.min.asInt();
    const auto high = kRow->bounds.max.asInt();
    for (std::int64_t wf = 1; wf <= 6; ++wf) {
      for (std::int64_t key = low; key <= high; ++key) {
        SCOPED_TRACE(std::to_string(wf) + " K " + std::to_string(key));
        EXPECT_NE(k.getKDataWithWfIdAndK(wf, key), nullptr);
        EXPECT_NE(k.getNormalKUserDataWithWfIdAndK(wf, key), nullptr);
        EXPECT_NE(k.getTingKUserDataWithWfIdAndK(wf, key), nullptr);
        EXPECT_NE(k.getNormalKRobotDataWithWfIdAndK(wf, key), nullptr);
        EXPECT_NE(k.getTingKRobotDataWithWfIdAndK(wf, key), nullptr);
      }
      EXPECT_EQ(k.getNormalEvSectionListWithWfId(wf)->size(), 4u);
      EXPECT_EQ(k.getTingEvSectionListWithWfId(wf)->size(), 4u);
      EXPECT_EQ(k.getNormalCardWeightListWithWfId(wf)->size(), 4u);
      EXPECT_EQ(k.getTingCardWeightListWithWfId(wf)->size(), 4u);
      // Prepared deals only at low K for the user and at high K for the robots.
      for (const auto& [id, w] : *k.getKDataWithWfIdAndK(wf, low)->getDealIdWeight()) {
        // Id 0 stands for no prepared deal, so it is allowed in the weights at either end of the
        // range.
        EXPECT_TRUE(id == 0 || manager_k::checkIsUserDealId(id)) << id;
      }
      for (const auto& [id, w] : *k.getKDataWithWfIdAndK(wf, high)->getDealIdWeight()) {
        EXPECT_TRUE(id == 0 || manager_k::checkIsRobotDealId(id)) << id;
      }
    }
  }
}

}  // namespace
}  // namespace mj::zn
