// The RaVarav payment playback: a batch turned into steps (the kong and win payments merged per
// player, then transfers, pig checks, wait checks and refunds), whether a batch waits for the
// word animation, and each step's headline word and voice.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSettleSteps.h"

namespace mj {
namespace {

RaVaravRealTimeSettleData::Ptr record(MjAction action, std::vector<RaVaravSettleRow> settles) {
  auto r = std::make_shared<RaVaravRealTimeSettleData>();
  r->setAction(toInt(action));
  r->setSettles(std::move(settles));
  return r;
}

TEST(RaVaravSettleSteps, KongsAndWinsMergePerPlayerAndTheChecksFollowInTheirOrder) {
  const std::vector<RaVaravRealTimeSettleData::Ptr> batch = {
      record(MjAction::kTuiShui, {{-1001, kLoseStatus, -40}, {-1000, kWinStatus, 40}}),
      record(MjAction::kAnGang, {{-1001, kWinStatus, 60}, {-1000, kLoseStatus, -20}, {-1002, kLoseStatus, -40}}),
      record(MjAction::kChaDaJiao, {{-1002, kLoseStatus, -160}, {-1000, kWinStatus, 160}}),
      record(MjAction::kChaHuaZhu, {{-1001, kLoseStatus, -480}, {-1003, kWinStatus, 480}}),
      record(MjAction::kMingGang, {{-1000, kWinStatus, 30}, {-1001, kLoseStatus, -30}}),
      record(MjAction::kDrawWin, {{-1001, kWinStatus, 90}, {-1003, kLoseStatus, -90}}),
      record(MjAction::kHuJiaoZhuanYi, {{-1003, kLoseStatus, -60}, {-1002, kWinStatus, 60}}),
  };
  const auto steps = raVaravSettleSteps(batch);
  ASSERT_EQ(steps.size(), 5u);
  // One step for both kongs and the win: each player's first status and his summed gold.
  EXPECT_EQ(
      steps[0],
      (RaVaravSettleStep{
          toInt(MjAction::kDrawWin),
          {{-1001, kWinStatus, 120}, {-1000, kLoseStatus, 10}, {-1002, kLoseStatus, -40}, {-1003, kLoseStatus, -90}}}));
  EXPECT_EQ(steps[1].action, toInt(MjAction::kHuJiaoZhuanYi));
  EXPECT_EQ(steps[2].action, toInt(MjAction::kChaHuaZhu));
  EXPECT_EQ(steps[3].action, toInt(MjAction::kChaDaJiao));
  EXPECT_EQ(steps[4].action, toInt(MjAction::kTuiShui));
  EXPECT_EQ(steps[4].settles, (std::vector<RaVaravSettleRow>{{-1001, kLoseStatus, -40}, {-1000, kWinStatus, 40}}));
  // Checks alone: no merged step.
  const auto checks = raVaravSettleSteps({batch[2], batch[3]});
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[0].action, toInt(MjAction::kChaHuaZhu)) << "the pig check before the wait check";
  EXPECT_TRUE(raVaravSettleSteps({}).empty());
}

TEST(RaVaravSettleSteps, OnlyKongsAndWinsWaitForTheirWordAndOnlyChecksHaveHeadlines) {
  EXPECT_TRUE(raVaravBatchHasWinOrGang({record(MjAction::kChowGang, {})}));
  EXPECT_TRUE(raVaravBatchHasWinOrGang({record(MjAction::kTuiShui, {}), record(MjAction::kChowWin, {})}));
  EXPECT_FALSE(raVaravBatchHasWinOrGang({record(MjAction::kChaHuaZhu, {}), record(MjAction::kHuJiaoZhuanYi, {})}));
  EXPECT_FALSE(raVaravBatchHasWinOrGang({}));
  struct Case {
    MjAction action;
    const char* word;
    const char* voice;
  } cases[] = {{MjAction::kChaHuaZhu, "table_public_settle_word_chz.png", "pig2"},
               {MjAction::kChaDaJiao, "table_public_settle_word_cdj.png", "dajiao2"},
               {MjAction::kTuiShui, "table_public_settle_word_ts.png", ""},
               {MjAction::kHuJiaoZhuanYi, "", ""},
               {MjAction::kAnGang, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(raVaravSettleWord(toInt(c.action)), c.word);
    EXPECT_EQ(raVaravSettleVoice(toInt(c.action)), c.voice);
  }
}

}  // namespace
}  // namespace mj
