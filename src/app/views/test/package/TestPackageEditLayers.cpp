/*
 * Supplies the key editors with their rows and converts each stored value to the text of its row
 * and back. The editors of the debug maps go through the testpackage helpers: a write takes the
 * whole map, changes one key, stores the map and then has the conditions helper lay the overrides
 * again. The editors of today's flags and of the player's values bypass that path and read and
 * write single keys in their managers.
 */
#include "app/views/test/package/TestPackageEditLayers.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "app/views/package/Package34ZhuanPanNode.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace testpackage {

Value storedMap(std::string_view store) {
  // Nothing stored, or a value of another type, reads as an empty map, so callers can look up and
  // set keys without a check of their own.
  Value map = getValue(store);
  return map.isMap() ? map : Value::map();
}

Value valueInMap(std::string_view store, const std::string& key, const Value& def) {
  // The test is on the key's presence, not on its value, so a stored 0 or false comes back as it
  // is.
  const Value map = storedMap(store);
  return map.has(key) ? map[key] : def;
}

void storeInMap(std::string_view store, const std::string& key, const Value& value) {
  Value map = storedMap(store);
  if (value.isAbsent()) map.erase(key);
  else map.set(key, value);
  // The store is written before the reapply, since the overrides are laid from the stored maps;
  // the other way round this edit would not show until a later reapply.
  setValue(store, std::move(map));
  packageConditionHelper().reapplyDebugOverrides();
}

// Any text gives at least one part: "" yields one empty part and "1,,3" yields "1", "", "3". The
// day statement editor reads parts[0] unchecked because of this.
std::vector<std::string> splitParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return parts;
}

Value numberPart(const std::vector<std::string>& parts, std::size_t index) {
  // Short input is filled up with zeros: for "4,5" index 2 lies past the end and gives 0, the same
  // as a part that is no number.
  if (index >= parts.size()) return Value(0);
  const auto number = Value(parts[index]).toNumber();
  return number ? Value(*number) : Value(0);
}

}  // namespace testpackage

namespace {

// A stored entry as a number's text, "0" when it is none.
std::string numberText(const Value& v) {
  const auto number = v.toNumber();
  return number ? Value(*number).toString() : std::string("0");
}

// The example note in the band beside the title.
void addNote(TestLayerBase& panel, const char* text) {
  const eng::Size screen = screenSize();
  auto note = TestLayerBase::newLabel(text, 18.0f, kTestWhite);
  note->setName("editNote");
  note->setAnchorPoint({0.0f, 0.5f});
  note->setPosition(300.0f, screen.height - TestLayerBase::kTitleBand / 2.0f);
  panel.addChild(note, 5);
}

}  // namespace

// ---- day statements

void TestPackageEditAnyoneActiveLayer::init() {
  TestGameStateLayerBase::init();
  addNote(*this, kNote);
}

Value TestPackageEditAnyoneActiveLayer::initConfigKeys() {
  Value rows = Value::list();
  for (int n = 0; n < 30; ++n) {
    char title[32];
    if (n == 0) std::snprintf(title, sizeof title, "今天");
    else std::snprintf(title, sizeof title, "前%d个活跃天", n);
    // The number counts back over active days, not calendar days, and as text it is also the key
    // in the stored map.
    rows.push(configRow(std::to_string(n), title, Value("")));
  }
  return rows;
}

Value TestPackageEditAnyoneActiveLayer::getConfigValue(const std::string& key, const Value&) {
  const Value list = testpackage::storedMap(kStore)[key];
  // An entry is shown only with the full five values the setter writes; for a missing or
  // differently sized one the row stays blank.
  if (!list.isList() || list.size() != 5) return Value("");
  const auto date = list[0].toNumber();
  std::string text = dateString(date ? static_cast<std::int64_t>(*date) : 0);
  for (std::size_t i = 1; i < 5; ++i) text += "," + numberText(list[i]);
  return Value(text);
}

void TestPackageEditAnyoneActiveLayer::setConfigValue(const std::string& key, const Value& value) {
  const std::vector<std::string> parts = testpackage::splitParts(value.toString());
  // Five entries are stored whatever was typed: "2018-08-01 10:00,1,2" becomes the date's
  // timestamp, 1, 2, 0, 0, and parts past the fifth are dropped. getConfigValue relies on that
  // length.
  Value list = Value::list({Value(utils::dateStringToTimestamp(Value(parts[0])))});
  for (std::size_t i = 1; i < 5; ++i) list.push(testpackage::numberPart(parts, i));
  testpackage::storeInMap(kStore, key, list);
}

// ---- package counts

void TestPackageEditAnyoneParamsLayer::init() {
  TestGameStateLayerBase::init();
  addNote(*this, kNote);
}

Value TestPackageEditAnyoneParamsLayer::initConfigKeys() {
  Value rows = Value::list();
  for (const excel::TriggerPackageRow& row : gMgr().getPackageManager().getTriggerPackageConfig().rows()) {
    char title[160];
    // The title shows the id with at least two digits, 7 as 07, while the key below is the plain
    // "7". A title too long for the buffer is cut off by snprintf.
    std::snprintf(title, sizeof title, "礼包（%02lld）%s", static_cast<long long>(row.id), row.title.c_str());
    rows.push(configRow(std::to_string(row.id), title, Value("")));
  }
  return rows;
}

Value TestPackageEditAnyoneParamsLayer::getConfigValue(const std::string& key, const Value&) {
  const Value list = testpackage::storedMap(kStore)[key];
  std::string text;
  // Unlike a day statement, a missing or short list is padded and not left blank: a stored [1, 2]
  // reads "1,2,0,0,0,0".
  for (std::size_t i = 0; i < 6; ++i) {
    if (i > 0) text += ",";
    text += list.isList() && i < list.size() ? numberText(list[i]) : std::string("0");
  }
  return Value(text);
}

void TestPackageEditAnyoneParamsLayer::setConfigValue(const std::string& key, const Value& value) {
  const std::vector<std::string> parts = testpackage::splitParts(value.toString());
  Value list = Value::list();
  // The order is that of the note: bought, refused, triggered, each today and then in total. A
  // part left empty keeps its place, so "1,,3" stores 1, 0, 3, 0, 0, 0.
  for (std::size_t i = 0; i < 6; ++i) list.push(testpackage::numberPart(parts, i));
  testpackage::storeInMap(kStore, key, list);
}

// ---- local parameters

void TestPackageEditLocalParamsLayer::init() {
  TestGameStateLayerBase::init();
  const eng::Size screen = screenSize();
  auto note = newLabel(kEmptyNote, 26.0f, kTestWhite);
  note->setName("editNote");
  note->setAnchorPoint({0.5f, 0.5f});
  note->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(note, 5);
}

Value TestPackageEditLocalParamsLayer::getConfigValue(const std::string& key, const Value& def) {
  return testpackage::valueInMap(kStore, key, def);
}

void TestPackageEditLocalParamsLayer::setConfigValue(const std::string& key, const Value& value) {
  testpackage::storeInMap(kStore, key, value);
}

// ---- the conditions record's test values

Value TestPackageEditServerParamsLayer::initConfigKeys() {
  // The fields of the package conditions record, in the order the server lists them.
  static constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"totalPay", "总付费金额"},
      {"countPayTimes", "付费次数"},
      {"minPay", "最小付费金额"},
      {"maxPay", "最大付费金额"},
      {"dateLastPay", "最后一次付费时间戳"},
      {"activiteDays", "连续活跃天数"},
      {"dateLastLogout", "上次退出登录时间戳"},
      {"dateFirstPay", "首次充值时间"},
      {"lastPay", "最后一次付费金额"},
      {"countPayDays", "总付费天数"},
      {"activeDayArr", "最近活跃标志(最近32天)"},
      {"payDayArr", "最近付费标志(最近32天)"},
  };
  Value rows = Value::list();
  // Dates and day masks are edited as bare numbers here, a timestamp or the mask's integer value;
  // TestPackageShowParamsLayer reads the same twelve keys and formats them as dates and bits.
  for (const auto& [key, title] : kFields) rows.push(configRow(key, title, Value(0), TestKeyKind::kNumber));
  return rows;
}

Value TestPackageEditServerParamsLayer::getConfigValue(const std::string& key, const Value& def) {
  return testpackage::valueInMap(kStore, key, def);
}

void TestPackageEditServerParamsLayer::setConfigValue(const std::string& key, const Value& value) {
  // An absent value takes the key out of the map, while a typed 0 is stored and remains an
  // override of 0.
  testpackage::storeInMap(kStore, key, value);
}

// ---- today's payment flags

Value TestPackageTodayValueLayer::initConfigKeys() {
  return Value::list({
      configRow(kTodayDidPay, "今天 是否支付过", Value("false"), TestKeyKind::kBool),
      configRow(kIsTodayDidShowSeatRecharge, "今天 是否展示过牌局充值", Value("false"), TestKeyKind::kBool),
  });
}

Value TestPackageTodayValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gTodayMgr()->getValueForKey(key, def);
}

void TestPackageTodayValueLayer::setConfigValue(const std::string& key, const Value& value) {
  // The flags are not part of the debug maps, so no reapply follows the write.
  gTodayMgr()->setValueForKey(key, value);
}

// ---- the player's payment and package values

Value TestPackageValueLayer::payTypeChoices() {
  // The leading row's id 0 matches the "0" the default pay type falls back to, so an unset type
  // has a row to stand for it.
  Value rows = Value::list({Value::map({{"id", 0}, {"name", "无"}})});
  // The table's own names: the online parameters' name for the channel's pay type is the pay
  // dialog's, not the store's.
  const excel::PayTypeTable table = excel::PayTypeTable::load({});
  for (const auto& [id, row] : table.all()) rows.push(Value::map({{"id", id}, {"name", row.name}}));
  return rows;
}

Value TestPackageValueLayer::initConfigKeys() {
  Value payType = configRow(kDefaultPayType, "支付 默认支付方式", Value("0"), TestKeyKind::kNumber);
  payType.set("pickerDataSource", payTypeChoices());
  return Value::list({
      configRow(kDidPayRmb, "支付 是否支付成功过", Value("false"), TestKeyKind::kBool),
      std::move(payType),
      configRow(kSmsPayErrorScore, "支付 短信不推荐支付积分", Value("0"), TestKeyKind::kNumber),
      configRow(kShowNormalBrokeChargeTimes, "破产充值 出现的次数", Value("0"), TestKeyKind::kNumber),
      configRow(kRefusedBrokePackageTimes, "破产礼包 拒绝的次数", Value("0"), TestKeyKind::kNumber),
      // The player's own key, as the wheel keeps it for whoever is logged in now.
      configRow(Package34ZhuanPanNode::lastCellKey(), "幸运礼包 最后停留的格子名称", Value("")),
  });
}

Value TestPackageValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gUserDefaultMgr()->getValueForKey(key, def);
}

void TestPackageValueLayer::setConfigValue(const std::string& key, const Value& value) {
  // The key is used as it is, with no debug map in between: an edit replaces the value itself
  // instead of laying an override on top.
  gUserDefaultMgr()->setValueForKey(key, value);
}

}  // namespace mj
