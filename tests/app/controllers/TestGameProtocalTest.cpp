// The automatic game's balance rule: with kDebugAutoGame on, every settlement puts the player's
// beans back to the balance the table began with; with the setting off, or after exitGame, a
// settlement changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/protocals/TestGameProtocal.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/models/account/AccountLinks.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/views/game/seat/settlenew/SettleLayer.h"

namespace mj {
namespace {

class TestGameProtocalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = std::make_shared<UserDefaultManager>();
    store->init();
    auto today = std::make_shared<TodayManager>();
    today->init();
    bindStores(store, today);
    AccountLinks links;
    // Both links work on beans_ and ignore the account id, so the effect of a settlement on the
    // balance can be read straight from the field.
    links.robotBean = [this](std::int64_t) { return std::optional<std::int64_t>(beans_); };
    links.setRobotBean = [this](std::int64_t, std::int64_t bean) { beans_ = bean; };
    setAccountLinks(std::move(links));
  }
  void TearDown() override {
    // The links capture this and must not outlive the fixture. The two zn flags are switched off
    // as well, because they are kept outside the fixture and would carry over into later tests.
    resetAccountLinks();
    zn::setDebugZnAuto(false);
    zn::setDebugZnStep(false);
  }

  testing::StoreEnvironment env_;
  std::int64_t beans_ = 5000;
};

TEST_F(TestGameProtocalTest, EverySettlementPutsTheBeansBackWhileTheAutomaticGameRuns) {
  if (kIsRelease) GTEST_SKIP() << "the automatic game is a debug build's";
  // Stored before initGame, which switches on both zn flags and remembers the current 5000 beans.
  setValue(kDebugAutoGame, true);
  TestGameProtocal game;
  game.initGame();
  EXPECT_TRUE(zn::DEBUG_ZN_AUTO());
  EXPECT_TRUE(zn::DEBUG_ZN_STEP());
  ASSERT_EQ(game.rememberedBeans(), 5000);
  struct Case {
    std::int64_t afterHand;
  };
  // A gain, a loss and an empty balance: 12000, 800 and 0 all return to 5000. The remembered
  // balance also has to survive several settlements and is not used up by the first.
  for (const Case c : {Case{12000}, Case{800}, Case{0}}) {
    beans_ = c.afterHand;
    sendMsg(kTestDidShowSettle, Value::map({{"layer", "SettleLayer"}}));
    EXPECT_EQ(beans_, 5000) << "after a hand that left " << c.afterHand;
  }
  game.exitGame();
  // Different from the remembered 5000, so a settlement that was still being handled after
  // exitGame would be noticed.
  beans_ = 700;
  sendMsg(kTestDidShowSettle, Value::map({{"layer", "SettleLayer"}}));
  EXPECT_EQ(beans_, 700) << "after exitGame a settlement changes nothing";
}

TEST_F(TestGameProtocalTest, WithoutTheSettingNothingIsTurnedOnOrChanged) {
  TestGameProtocal game;
  game.initGame();
  // Nothing was remembered, so the settlement below has no balance to put back and the 100 beans
  // stay.
  EXPECT_FALSE(game.rememberedBeans());
  EXPECT_FALSE(zn::DEBUG_ZN_AUTO());
  beans_ = 100;
  sendMsg(kTestDidShowSettle, Value::map({{"layer", "SettleLayer"}}));
  EXPECT_EQ(beans_, 100);
}

}  // namespace
}  // namespace mj
