/*
 * Feeds the key editor with its rows and backs them with the today manager. initConfigKeys pairs a
 * store key with a title, a default and a kind; getConfigValue and setConfigValue then pass such a
 * key straight to gTodayMgr(), so no copy of a value is kept in this class.
 */
#include "app/views/test/ai/TestAiTodayValueLayer.h"

#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"

namespace mj {

Value TestAiTodayValueLayer::initConfigKeys() {
  using Kind = TestKeyKind;
  const AiKConfig& config = AiKParamsManager::getInstance().config();
  const auto row = [](std::string_view key, std::string_view title, Value def, Kind kind) {
    return configRow(key, title, std::move(def), kind);
  };
  // The K bounds default to the engine's configured kMinK and kMaxK, so they follow that config;
  // the other defaults are text, "0" or "false", even on number and bool rows.
  return Value::list({
      row(kAkTodayMinKline, "今天k的最小值", Value(config.kMinK), Kind::kNumber),
      row(kAkTodayMaxKline, "今天k的最大值", Value(config.kMaxK), Kind::kNumber),
      row(kAkTodayDidInitAi, "今天是否已经初始化了AI参数", "false", Kind::kBool),
      row(kAkTodayMaxN, "今天受保护局数上限nmax", "0", Kind::kNumber),
      row(kAkTodayGameCount, "今天玩的游戏局数", "0", Kind::kNumber),
      row(kAkTodayWinGold, "今天的金币变化（出清空机器人后会清零）", "0", Kind::kNumber),
      row(kAkTodayWinPoint, "今天的倍数变化（出清空机器人后会清零）", "0", Kind::kNumber),
      row(kAkTodayWins, "今天连赢局数", "0", Kind::kNumber),
      row(kAkTodayRealWinGold, "今天不清零的金币变化", "0", Kind::kNumber),
      row(kAkTodayRealWins, "今天不清零的当前连赢局数", "0", Kind::kNumber),
      row(kAkTodayRealLoses, "今天不清零的当前连败局数", "0", Kind::kNumber),
      row(kAkTodayRealChargeRmb, "今天累计充值金额", "0", Kind::kNumber),
      row(kAkTodayRealChargeTimes, "今天累计充值次数", "0", Kind::kNumber),
  });
}

Value TestAiTodayValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gTodayMgr()->getValueForKey(key, def);
}

void TestAiTodayValueLayer::setConfigValue(const std::string& key, const Value& value) {
  gTodayMgr()->setValueForKey(key, value);
}

}  // namespace mj
