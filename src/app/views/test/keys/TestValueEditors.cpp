#include "app/views/test/keys/TestValueEditors.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj {

namespace {

using Kind = TestKeyKind;

Value row(std::string_view key, std::string_view title, Value def, Kind kind = Kind::kText) {
  return TestGameStateLayerBase::configRow(key, title, std::move(def), kind);
}

// A text row whose box never shows the stored text.
Value maskedRow(std::string_view key, std::string_view title, Value def) {
  Value r = row(key, title, std::move(def));
  r.set("isPassword", true);
  return r;
}

}  // namespace

// ---- general settings

Value TestNormalValueLayer::initConfigKeys() {
  return Value::list({
      row(kIsShowFPS, "是否显示FPS", false, Kind::kBool),
      row(kAiRandomNum, "AI相关的随机数", "", Kind::kNumber),
      row(kDebugChannelId, "测试渠道号（0表示用打包的渠道）", 0, Kind::kNumber),
      row("homeBtnMaxCount", "大厅玩法显示按钮最大个数", 3, Kind::kNumber),
      row(kDebugLaunchFromCenter, "调试-是否从游戏中心启动", false, Kind::kBool),
      row(kTestShowUid, "是否显示uid", false, Kind::kBool),
      row("testPay", "是否开启测试支付", true, Kind::kBool),
      row("testShowAllGoods", "展示全部商品", false, Kind::kBool),
      row(kTestNetDelay, "网络延迟（秒）", "0", Kind::kNumber),
      row("testDeltaTime", "时间偏移（秒）", "0", Kind::kNumber),
      row(kBgMusicState, "设置 背景音乐开关", "false", Kind::kBool),
      row(kSoundState, "设置 音效开关", "false", Kind::kBool),
      row(kChatState, "设置 牌局聊天开关", "false", Kind::kBool),
      row(kClickDiscard, "设置 单机出牌开关", "false", Kind::kBool),
      row("needHotUpdate", "更新 是否检测到热更新", "false", Kind::kBool),
      row("needUmengUpdate", "更新 是否检测到版本更新", "false", Kind::kBool),
      row(kTutorialIds, "引导 ids", "", Kind::kJson),
      row(kIsGuideFinish, "引导 是否跳过引导", "false", Kind::kBool),
      row(kGuideProgress, "引导 进度", "", Kind::kJson),
      row(kIsDidShowPackageRedPoint, "活动 是否已经显示过礼包红点", "false", Kind::kBool),
      row(kNoticeLastId, "公告 最后显示公告的id", "", Kind::kNumber),
      row(kDidEnterBag, "背包 是否进过背包场景", "false", Kind::kBool),
      row("push24Hour", "Push 24小时后 距离当前时刻的时分秒", "24,0,0"),
      row("pushSecondDay", "Push 第二天21点 距离注册当天0点的时分秒", "45,0,0"),
      row("pushFourthDay", "Push 第四天21点 距离注册当天0点的时分秒", "93,0,0"),
      row("pushEighthDay", "Push 第八天21点 距离注册当天0点的时分秒", "189,0,0"),
      row("kRankmatchAutoShowRuleId", "已自动展示的赢话费活动id", Value(), Kind::kNumber),
      row(kExchangePhone, "兑换话费的电话", ""),
      row(kExchangeRealPhone, "领取奖品的电话", ""),
      row(kExchangeRealName, "领取奖品的姓名", ""),
      row(kExchangeRealAddress, "领取奖品的地址", ""),
  });
}

Value TestNormalValueLayer::getConfigValue(const std::string& key, const Value& def) { return getValue(key, def); }

void TestNormalValueLayer::setConfigValue(const std::string& key, const Value& value) {
  setValue(key, value);
  // The launcher reads its own store before the app's is open: both must name the same channel.
  if (key == kDebugChannelId) gLaunchMgr().getUserDefaultManager().setValueForKey(key, value);
  if (key == kIsShowFPS) eng::Director::instance().setDisplayStats(value.truthy());
}

// ---- account

Value TestUserValueLayer::initConfigKeys() {
  return Value::list({
      row(kUserProperty, "玩家 用户属性信息", "", Kind::kStatic),
      row(kLoginHttpIp, "短连接 ip（切服务器）", ""),
      row(kIp, "长连接 ip", ""),
      row(kPort, "长连接 端口", "", Kind::kNumber),
      maskedRow(kToken, "长连接 连接钥匙", ""),
      row(kIsGuest, "玩家 是否是游客", "", Kind::kBool),
      row(kUuid, "玩家 设备标识", ""),
      row(kUid, "玩家 账号", "", Kind::kNumber),
      maskedRow(kPassword, "玩家 密码", ""),
      row(kNickname, "玩家 昵称", ""),
      row(kSex, "玩家 性别", "", Kind::kNumber),
      row(kTitleId, "玩家 称号id", "", Kind::kNumber),
      row(kTitle, "玩家 称号", ""),
      row(kLv, "玩家 等级", "", Kind::kNumber),
      row(kCity, "玩家 城市", ""),
      row(kIcon, "玩家 头像", ""),
      row(kOriginalPwd, "玩家 是否修改过密码", Value(), Kind::kBool),
      row("firstLaunchTime", "玩家 第一次启动游戏的手机时间", "", Kind::kDate),
  });
}

Value TestUserValueLayer::getConfigValue(const std::string& key, const Value& def) { return getValue(key, def); }

void TestUserValueLayer::setConfigValue(const std::string& key, const Value& value) { setValue(key, value); }

// ---- day store

std::string TestNormalTodayValueLayer::accountKey(std::string_view key) {
  const Value uid = getValue(kUid);
  return std::string(key) + (uid.isAbsent() ? std::string() : uid.toString());
}

Value TestNormalTodayValueLayer::initConfigKeys() {
  return Value::list({
      row(accountKey(kTodayDidDoneTaskIdList), "今天 已完成的任务列表", "", Kind::kJson),
      row(accountKey("todayDidVipGetGiftInfo"), "今天 是否获取vip每日奖励信息", "false", Kind::kBool),
      row(accountKey("todayDidShowNotice"), "今天 是否已显示公告", false, Kind::kBool),
      row(kIsTodayDidShowActivityAlert, "今天 是否已自动显示活动弹框", false, Kind::kBool),
  });
}

Value TestNormalTodayValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return getTodayValue(key, def);
}

void TestNormalTodayValueLayer::setConfigValue(const std::string& key, const Value& value) {
  setTodayValue(key, value);
}

}  // namespace mj
