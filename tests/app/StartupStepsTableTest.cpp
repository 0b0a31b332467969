// The table's start-up step: installed in its place; after it ran the computer players are tied
// to the table manager and the variant tables are registered.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatData.h"
#include "app/startup/StartupStepsTable.h"

namespace mj {
namespace {

// What the tests bind is shared by the whole process, so TearDown puts back the switches, the
// services and the managers. Without it a later test could pass on bindings left by an earlier
// one.
class StartupStepsTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    aiModeSwitches() = AiModeSwitches{};
    resetVariantServices();
    for (std::string_view path : ManagerPath::kPublishManagers) gMgr().clearManager(path);
    resetSeatManagerServices();
    resetSeatServices();
    resetAiServices();
  }
};

TEST_F(StartupStepsTableTest, TheStepBindsTheComputerPlayersAndTheVariants) {
  StartupSequence sequence;
  // Installing only queues the step; the bindings checked below are made by run().
  installTableStartupSteps(sequence);
  ASSERT_EQ(sequence.names(), std::vector<std::string_view>{StartupStep::kSmartDealing});
  sequence.run();
  // The table manager's seam now makes the registry's driver.
  gMgr().clearManager(AiManager::kModulePath);
  // The old driver was cleared first, so hasManager() can only turn true through this call. An
  // empty callable must not be called, hence the assertion.
  ASSERT_TRUE(seatManagerServices().createComputerPlayers);
  seatManagerServices().createComputerPlayers();
  EXPECT_TRUE(gMgr().hasManager(AiManager::kModulePath));
  gMgr().clearManager(AiManager::kModulePath);
  // Every variant's table class is known by its game type.
  const auto blankOf = [](int gameType) {
    // An unregistered game type gives a null pointer here, so the cast below fails the expectation
    // instead of crashing.
    auto cls = getSeatDataClassForGameType(gameType);
    return cls ? cls->blank() : SeatData::Ptr();
  };
  // The cast also gives null for an object of an unrelated variant class, so a mixed-up number
  // fails too.
  EXPECT_TRUE(std::dynamic_pointer_cast<ErRenSeatData>(blankOf(1)));
  EXPECT_TRUE(std::dynamic_pointer_cast<DaZhongSeatData>(blankOf(2)));
  EXPECT_TRUE(std::dynamic_pointer_cast<XueLiuChengHeSeatData>(blankOf(3)));
  EXPECT_TRUE(std::dynamic_pointer_cast<FengKuangXueZhanSeatData>(blankOf(4)));
  EXPECT_TRUE(std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(blankOf(5)));
  EXPECT_TRUE(std::dynamic_pointer_cast<XueZhanDaoDiSeatData>(blankOf(6)));
}

TEST_F(StartupStepsTableTest, TheApplicationObjectReachesTheDriver) {
  GameAppHooks hooks;
  bindComputerPlayerHooks(hooks);
  ASSERT_TRUE(hooks.startGameAi);
  ASSERT_TRUE(hooks.stopGameAi);
  // The present services are copied and two of them replaced, so the others stay as bound.
  AiServices s = aiServices();
  s.seatManager = [] { return std::shared_ptr<SeatManager>(); };  // no table
  s.isLogin = [] { return true; };
  setAiServices(std::move(s));
  // With no table and a logged-in player, starting and stopping must still flip the driver's
  // switch.
  hooks.startGameAi();
  EXPECT_TRUE(AiManager::getInstance().getEnableGameAi());
  hooks.stopGameAi();
  EXPECT_FALSE(AiManager::getInstance().getEnableGameAi());
  gMgr().clearManager(AiManager::kModulePath);
}

}  // namespace
}  // namespace mj
