/*
 * Feeds three debug panels with their rows and carries each edit between a panel and the stores. A
 * panel first hands out its rows as a Value list of key, title, default and kind, and then answers
 * reads and writes one key at a time. Two panels pass straight through to getValue() and
 * setValue(), one of them also pushing two keys on to running parts of the program. The
 * online-parameter panel keeps its overrides together in one table under kDebugOlineParamConfig,
 * apart from the on/off flag, so an edit there reads, changes and writes back the whole table.
 */
#include "app/views/test/drive/TestStoreKeyLayers.h"

#include <set>
#include <string_view>

#include "app/configs/SettingKeyConfig.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj {

namespace {

using Kind = TestKeyKind;

Value row(std::string_view key, std::string_view title, Value def, Kind kind) {
  return TestGameStateLayerBase::configRow(key, title, std::move(def), kind);
}

// The first thirteen rows of the online-parameter editor, with their titles.
struct OnlineRow {
  std::string_view key;
  std::string_view title;
  Kind kind;
};
constexpr OnlineRow kNamedOnlineRows[] = {
    {"activityDHZXId", "活动-兑换中心文案的id", Kind::kNumber},
    {"activityOpen", "活动-是否开启", Kind::kBool},
    {"activityOpenDHZX", "活动-是否开启《兑换中心》", Kind::kBool},
    {"activityOpenTHDLB", "活动-是否开启《特惠大礼包》", Kind::kBool},
    {"activityOpenWJDC", "活动-是否开启《问卷调查》", Kind::kBool},
    {"activityOpenXSDLB", "活动-是否开启《新手大礼包》", Kind::kBool},
    {"activityPopupMode", "活动-弹出模式\n1:每次启动弹出，2:每天登录弹出，其它不弹出", Kind::kNumber},
    {"adOpen", "广告-是否开启", Kind::kBool},
    {"aiMode1", "AI-模式1的方案选择", Kind::kText},
    {"aiMode2IsNeedAb", "AI-模式2是否开启AB测试", Kind::kBool},
    {"aiMode2IsUseA", "AI-模式2是否使用A方案（不开启AB测试时）", Kind::kBool},
    {"aiMode3IsNeedAb", "AI-模式3是否开启AB测试", Kind::kBool},
    {"aiMode3IsUseA", "AI-模式3是否使用A方案（不开启AB测试时）", Kind::kBool},
};

// The feature area a parameter's title starts with, from its key.
std::string areaOf(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kAreas[] = {
      {"activity", "活动"},    {"ad", "广告"},       {"awardAd", "广告"},   {"ai", "AI"},
      {"auth", "授权"},        {"bag", "背包"},      {"bind", "绑定"},      {"certification", "实名"},
      {"change", "账号"},      {"game", "牌局"},     {"golden", "活动"},    {"goods", "商品"},
      {"guide", "引导"},       {"home", "大厅"},     {"localPush", "推送"}, {"marquee", "跑马灯"},
      {"miniGames", "小游戏"}, {"package", "礼包"},  {"pay", "支付"},       {"share", "分享"},
      {"single", "单机"},      {"tutorial", "教程"}, {"vip", "VIP"},
  };
  // The longest matching prefix wins, so the order of kAreas does not matter even if one prefix
  // comes to start with another. Matching is case sensitive and ignores word ends: "payMode" gives
  // 支付, and a key that fits no prefix keeps 其他.
  std::string_view best;
  std::string_view area = "其他";
  for (const auto& [prefix, name] : kAreas) {
    // substr() clips at the end of a short key, so a key shorter than the prefix just fails the
    // comparison.
    if (key.substr(0, prefix.size()) == prefix && prefix.size() > best.size()) {
      best = prefix;
      area = name;
    }
  }
  return std::string(area);
}

}  // namespace

// ---- common debug keys

Value TestCommonUserDefaultLayer::initConfigKeys() {
  return Value::list({
      row(kDebugChannelId, "测试渠道号（0表示用打包的渠道）", 0, Kind::kNumber),
      row(kIsShowFPS, "是否显示FPS", false, Kind::kBool),
      row(kTestShowUid, "是否显示uid", false, Kind::kBool),
      row("testPay", "是否开启测试支付", true, Kind::kBool),
      row("testShowAllGoods", "是否商城展示全部商品", false, Kind::kBool),
      row(kMingGard, "是否开启明牌", "false", Kind::kBool),
      row(kDebugDeltaGold, "立即结算的金币变化（空表示不调试）", "", Kind::kNumber),
  });
}

Value TestCommonUserDefaultLayer::getConfigValue(const std::string& key, const Value& def) {
  return getValue(key, def);
}

void TestCommonUserDefaultLayer::setConfigValue(const std::string& key, const Value& value) {
  setValue(key, value);
  // Both follow-ups run after the settings store has been written and add to that write; they do
  // not replace it.
  if (key == kDebugChannelId) gLaunchMgr().getUserDefaultManager().setValueForKey(key, value);
  if (key == kIsShowFPS) eng::Director::instance().setDisplayStats(value.truthy());
}

// ---- online-parameter overrides

void TestOnlineParamsLayer::init() {
  TestGameStateLayerBase::init();
  // The vertical middle of the title band, half a band below the top edge of the screen.
  const float y = screenSize().height - kTitleBand / 2.0f;
  place(newLabel("是否开启调试", 28.0f, kTestWhite), 260.0f, y);
  switch_ = newSwitchButton("关闭", "开启", 32.0f);
  switch_->setName("overrideSwitch");
  // A flag that was never stored counts as off.
  switch_->setSelected(getValue(kDebugOlineParamOpen, false).truthy());
  place(switch_, 440.0f, y);
  onClick(*switch_, selfAs<TestOnlineParamsLayer>(), &TestOnlineParamsLayer::switchOnClicked);
  print_ = newButton("打印在线参数", 32.0f);
  print_->setName("printParams");
  place(print_, 600.0f, y);
  onClick(*print_, selfAs<TestOnlineParamsLayer>(), &TestOnlineParamsLayer::printOnClicked);
}

Value TestOnlineParamsLayer::initConfigKeys() {
  Value rows = Value::list();
  // Holds the keys the first loop has placed, so the second loop adds only the remaining catalogue
  // keys and no named key gets two rows. The views point at string literals and stay valid.
  std::set<std::string_view> named;
  for (const OnlineRow& r : kNamedOnlineRows) {
    rows.push(row(r.key, r.title, ConfigDefaultValueMap()[r.key], r.kind));
    named.insert(r.key);
  }
  for (const OnlineParamKey& p : kOnlineParamKeys) {
    if (named.count(p.key)) continue;
    const Value& def = ConfigDefaultValueMap()[p.key];
    // The kind follows the default value: a bool default gives an on/off row, and everything else,
    // numbers included, is edited as text. A key "payMode" with a text default gets the title
    // "支付-payMode".
    rows.push(row(p.key, areaOf(p.key) + "-" + std::string(p.key), def, def.isBool() ? Kind::kBool : Kind::kText));
  }
  return rows;
}

Value TestOnlineParamsLayer::getConfigValue(const std::string& key, const Value& def) {
  // The store hands out a copy of the table: the override is read while the copy lives.
  const Value overrides = getValue(kDebugOlineParamConfig);
  const Value& stored = overrides[key];
  // Only an absent override falls back to def; a stored false or empty text still counts as an
  // override.
  return stored.isAbsent() ? def : stored;
}

void TestOnlineParamsLayer::setConfigValue(const std::string& key, const Value& value) {
  Value table = getValue(kDebugOlineParamConfig);
  // With no table stored yet, or something else under the key, the edit starts from an empty map.
  if (!table.isMap()) table = Value::map();
  if (table[key] == value) return;
  // An absent value removes the override, so getConfigValue() answers with the default again.
  if (value.isAbsent()) {
    table.erase(key);
  } else {
    table.set(key, value);
  }
  setValue(kDebugOlineParamConfig, std::move(table));
}

void TestOnlineParamsLayer::switchOnClicked() {
  // The handler flips the button itself and stores the result, which keeps the button and the flag
  // that init() reads in step.
  switch_->setSelected(!switch_->getSelected());
  setValue(kDebugOlineParamOpen, switch_->getSelected());
}

std::string TestOnlineParamsLayer::liveValuesText() const {
  std::string text;
  OnlineParamManager& params = gParamsManager();
  for (const Value& r : getConfigKeys().items()) {
    const std::string key = r["key"].str();
    // Bool rows are asked through their own getter; the answer is wrapped in a Value so that both
    // kinds print through toString().
    const Value live =
        r["isBool"].truthy() ? Value(params.getBoolValueWithVersionCode(key)) : params.getNormalValue(key);
    // The line break goes before every line but the first, so the text has none at its end.
    if (!text.empty()) text += "\n";
    text += key + "=" + live.toString();
  }
  return text;
}

void TestOnlineParamsLayer::printOnClicked() {
  // The flag has to be cleared before liveValuesText() asks the manager, so that the answers are
  // taken with overrides off. The override table stays stored and can be switched on again.
  switch_->setSelected(false);
  setValue(kDebugOlineParamOpen, false);
  AlertData data;
  data.title = "获取在线参数";
  data.msg = liveValuesText();
  data.alignment = "左对齐";
  data.needCloseBtn = true;
  dialog_ = NormalAlertLayer::create(std::move(data));
  dialog_->setTarget(selfAs<TestOnlineParamsLayer>());
  addChild(dialog_, 100);
}

// ---- simulated authorization

Value TestAuthorizeDataValueLayer::initConfigKeys() {
  // The defaults are empty Values rather than false or 0, so the rows do not present a setting
  // nobody has made.
  return Value::list({
      row(kDebugAuthOpen, "是否开启授权调试", Value(), Kind::kBool),
      row(kDebugAuthTypeList, "授权列表（逗号隔开）", Value(), Kind::kText),
      row(kDebugAuthInitTime, "授权初始化时间", Value(), Kind::kNumber),
      row(kDebugAuthInitSuccess, "授权初始化是否成功", Value(), Kind::kBool),
      row(kDebugAuthLoginTime, "授权登录时间", Value(), Kind::kNumber),
      row(kDebugAuthLoginSuccess, "授权登录是否成功", Value(), Kind::kBool),
  });
}

Value TestAuthorizeDataValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return getValue(key, def);
}

void TestAuthorizeDataValueLayer::setConfigValue(const std::string& key, const Value& value) { setValue(key, value); }

}  // namespace mj
