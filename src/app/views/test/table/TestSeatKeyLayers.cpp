/*
 * Describes editable stored keys as rows of key, title, default text and kind, and passes each
 * read and write straight to a store manager. The hand and table panels use the user-default
 * manager, the last panel the today manager. The table panel joins fixed rows with two counter
 * tables, and builds the online keys from the uid found at that moment. Some rows carry a picker
 * list made of id and name pairs.
 */
#include "app/views/test/table/TestSeatKeyLayers.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/configs/equip/HandTableEditing.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/models/st/STManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

using Kind = TestKeyKind;

// A picker is attached only when it is a list, so leaving the argument out gives a row without the
// "pickerDataSource" key.
Value row(std::string_view key, std::string_view title, Value def, Kind kind, Value picker = Value::absent()) {
  Value r = TestGameStateLayerBase::configRow(key, title, std::move(def), kind);
  if (picker.isList()) r.set("pickerDataSource", std::move(picker));
  return r;
}

Value choice(Value id, std::string_view name) { return Value::map({{"id", std::move(id)}, {"name", name}}); }

// Accepts any table whose rows have an id and a name. The first entry has an empty id, equal to
// the default of both fan rows, so an untouched row corresponds to "no debug".
template <class Rows>
Value fanChoices(const Rows& rows) {
  Value list = Value::list({choice(Value(""), TestSeatDataValueLayer::kNoDebug)});
  for (const auto& fan : rows) list.push(choice(Value(fan.id), fan.name));
  return list;
}

// The streak and room counters of local hands, and the stems of the online ones (which end in
// the player's uid). The streaks are the statistics' own keys, which every settled hand updates.
struct Counter {
  // For a local counter this is the whole key, for an online one only the stem. It is a view, so
  // it must point at text that lives as long as the tables.
  std::string_view key;
  const char* title;
};
constexpr Counter kLocalCounters[] = {
    {"s_uproom_cr", "单机 上次升场开始算 在当前房间 累计局数"},
    {"s_downroom_cr", "单机 上次降场开始算 在当前房间 累计局数"},
    {"s_downroom", "单机 上次降场开始算 累计局数"},
    {"s_broke_cr", "单机 上次破产开始算 在当前房间 累计局数"},
    {"s_broke", "单机 上次破场开始算 累计局数"},
    {StStoreKey::kSingleWins, "单机 当前连赢局数"},
    {StStoreKey::kSingleLoses, "单机 当前连输局数"},
};
constexpr Counter kOnlineCounters[] = {
    {"uproom_cr", "联机 上次升场开始算 在当前房间 累计局数"},
    {"downroom_cr", "联机 上次降场开始算 在当前房间 累计局数"},
    {"downroom", "联机 上次降场开始算 累计局数"},
    {"broke_cr", "联机 上次破产开始算 在当前房间 累计局数"},
    {"broke", "联机 上次破场开始算 累计局数"},
    {StStoreKey::kWins, "联机 当前连赢局数"},
    {StStoreKey::kLoses, "联机 当前连输局数"},
};

// The player's uid as its text; "0" when none is stored.
std::string uidText() {
  // The store may be null, and the uid may be held as a number or as text. The fallback "0" still
  // gives well-formed keys, such as "broke0".
  const auto& data = RZData();
  const Value uid = data ? (*data)[kUid] : Value::absent();
  if (uid.isNumber()) return std::to_string(uid.asInt());
  if (uid.isString() && !uid.str().empty()) return uid.str();
  return "0";
}

}  // namespace

// ---- the test hand

Value TestHandAdornsLayer::initConfigKeys() {
  return Value::list({
      row(equip::kTestSeatHandIdKey, "测试手ID", "", Kind::kNumber),
      row(equip::kTestSeatHandJZKey, "测试戒指", "", Kind::kNumber),
      row(equip::kTestSeatHandWSKey, "测试纹身", "", Kind::kNumber),
  });
}

Value TestHandAdornsLayer::getConfigValue(const std::string& key, const Value& def) {
  return gUserDefaultMgr()->getValueForKey(key, def);
}

void TestHandAdornsLayer::setConfigValue(const std::string& key, const Value& value) {
  gUserDefaultMgr()->setValueForKey(key, value);
}

// ---- the table's switches and counters

Value TestSeatDataValueLayer::bankerChoices() {
  // Ids count from 1 at the own seat, while the preview panels number their directions from 0.
  return Value::list(
      {choice(Value(""), kNoDebug), choice(1, "自己"), choice(2, "下家"), choice(3, "对家"), choice(4, "上家")});
}

Value TestSeatDataValueLayer::guoBiaoFanChoices() { return fanChoices(MjPointConfig::rows()); }

Value TestSeatDataValueLayer::raVaravFanChoices() { return fanChoices(MjSCPointConfig::rows()); }

// Unlike the other pickers this one has no "no debug" entry. Naming the table keeps it alive
// during the loop; a temporary could be gone while its rows are still being walked.
Value TestSeatDataValueLayer::hallChoices() {
  Value list = Value::list();
  const excel::HallTable halls = excel::HallTable::load();
  for (const auto& hall : halls.rows()) list.push(choice(Value(hall.id), hall.name));
  return list;
}

Value TestSeatDataValueLayer::initConfigKeys() {
  Value rows = Value::list({
      row(kDebugBankerIndex, "固定庄家的序号（自己是1，逆时针增加）", "", Kind::kNumber, bankerChoices()),
      row(kTestGuoBiaoWinPoint, "国标麻将胡牌番型", "", Kind::kNumber, guoBiaoFanChoices()),
      row(kTestRaVaravWinPoint, "四川麻将胡牌番型", "", Kind::kNumber, raVaravFanChoices()),
      row(kMingGard, "是否开启明牌", "false", Kind::kBool),
      row(kDebugAutoGame, "是否自动开局", "", Kind::kBool),
      row(kDebugAutoZnLevel, "托管AI等级（2~4）", "4", Kind::kNumber),
      row(kAiDelayTime, "Ai延迟时间", "", Kind::kNumber),
      row(kShowDrawLevelToast, "是否显示AI动作的Toast", "false", Kind::kBool),
      row(kLateHallId, "最后进入的大厅id", "0", Kind::kNumber, hallChoices()),
      row(kHallEnterInfoDict, "各个大厅进入的次数", "", Kind::kJson),
  });
  for (const Counter& c : kLocalCounters) rows.push(row(c.key, c.title, "0", Kind::kNumber));
  // Read once, so that all online keys of one list belong to the same player. With uid 1024 the
  // stem "broke" becomes "broke1024".
  const std::string uid = uidText();
  for (const Counter& c : kOnlineCounters) rows.push(row(std::string(c.key) + uid, c.title, "0", Kind::kNumber));
  return rows;
}

Value TestSeatDataValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gUserDefaultMgr()->getValueForKey(key, def);
}

void TestSeatDataValueLayer::setConfigValue(const std::string& key, const Value& value) {
  gUserDefaultMgr()->setValueForKey(key, value);
}

// ---- the today store

void TestSeatTodayValueLayer::init() {
  // The base sets up the panel first; the note is then centred over it.
  TestGameStateLayerBase::init();
  const eng::Size screen = screenSize();
  auto note =
      place(newLabel(kEmptyText, 26.0f, kTestWhite), screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f}, 3);
  note->setName("emptyNote");
}

// Goes to the today manager, unlike the same override in the two panels above, so a value written
// there is not found here.
Value TestSeatTodayValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gTodayMgr()->getValueForKey(key, def);
}

void TestSeatTodayValueLayer::setConfigValue(const std::string& key, const Value& value) {
  gTodayMgr()->setValueForKey(key, value);
}

}  // namespace mj
