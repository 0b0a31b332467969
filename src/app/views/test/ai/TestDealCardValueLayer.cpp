/*
 * Builds the rows of a key editor in which each row ties one settings key to a title, an empty or
 * false default, an input kind and sometimes a picker list. The static list builders supply the
 * pickers, two of them by creating a game type's dealer and asking it for its models or its key,
 * and initConfigKeys puts everything together in display order. Reading and writing a row goes
 * straight to the inherited getValue and setValue, so no value is cached here.
 */
#include "app/views/test/ai/TestDealCardValueLayer.h"

#include <memory>

#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

using Kind = TestKeyKind;

Value row(std::string_view key, std::string_view title, Value def, Kind kind, Value picker = Value::absent(),
          int column = 0) {
  Value r = TestGameStateLayerBase::configRow(key, title, std::move(def), kind);
  // A row without a picker list, or with column 0, leaves these fields out altogether instead of
  // storing an empty value.
  if (picker.isList()) r.set("pickerDataSource", std::move(picker));
  if (column > 0) r.set("pickerColumn", column);
  return r;
}

Value choice(Value id, std::string_view name) { return Value::map({{"id", std::move(id)}, {"name", name}}); }

Value noDebug() { return choice(Value(""), TestDealCardValueLayer::kNoDebug); }

// The key under which a game type's dealer reads its fixed model.
std::string modelKey(int gameType) {
  // The key comes from the dealer itself, so the row edits the same key the dealer names; a dealer
  // that names none yields an empty key.
  auto dealer = newDealCardManagerForGameType(gameType);
  return dealer->getDebugModelSettingKey().value_or(std::string());
}

}  // namespace

Value TestDealCardValueLayer::seatPositions() {
  return Value::list({noDebug(), choice(1, "自己"), choice(2, "下家"), choice(3, "对家"), choice(4, "上家")});
}

Value TestDealCardValueLayer::robotDealTypes() {
  // Ids 11 to 13 are the robot deal ids that TestDealRandomLayer weighs and counts; the user's are
  // 21 to 23.
  return Value::list({noDebug(), choice(11, "机器人A1"), choice(12, "机器人A2"), choice(13, "机器人A3")});
}

Value TestDealCardValueLayer::userDealTypes() {
  return Value::list({noDebug(), choice(21, "用户A1"), choice(22, "用户A2"), choice(23, "用户A3")});
}

Value TestDealCardValueLayer::dealModels(int gameType) {
  Value rows = Value::list({noDebug()});
  auto dealer = newDealCardManagerForGameType(gameType);
  for (const DealCardModelData& model : dealer->getAllModel()) {
    // A model without a name is listed by its id, so it can still be picked.
    rows.push(choice(Value(model.getId()), model.getName().value_or(std::to_string(model.getId()))));
  }
  return rows;
}

Value TestDealCardValueLayer::tiles() {
  Value rows = Value::list();
  for (int id = 1; id <= 34; ++id) {
    // An id for which no card can be created is skipped, so the list may hold fewer than 34 tiles.
    if (auto card = CardData::create(id)) rows.push(choice(id, card->getName()));
  }
  rows.push(noDebug());
  return rows;
}

Value TestDealCardValueLayer::initConfigKeys() {
  const Value seats = seatPositions();
  const Value tileRows = tiles();
  Value rows = Value::list({
      row(kAkTestK, "固定K系数（空表示不调试）", "", Kind::kNumber),
      row(kDebugBankerIndex, "固定庄家的序号", "", Kind::kNumber, seats),
      row(kAkDebugRobotDealId, "发牌-机器人发牌类型", "", Kind::kNumber, robotDealTypes()),
      row(kAkDebugPlayerDealId, "发牌-用户发牌类型", "", Kind::kNumber, userDealTypes()),
      row(modelKey(1), "发牌-固定发牌模型id（二人麻将）", "", Kind::kNumber, dealModels(1)),
      row(modelKey(2), "发牌-固定发牌模型id（大众麻将）", "", Kind::kNumber, dealModels(2)),
      row(modelKey(3), "发牌-固定发牌模型id（四川麻将）", "", Kind::kNumber, dealModels(3)),
      row(modelKey(5), "发牌-固定发牌模型id（贵阳捉鸡）", "", Kind::kNumber, dealModels(5)),
      row(kAkTestDealCardCount, "发牌-控制发牌数量", "", Kind::kNumber),
      row(kAkTestDealCardDrawPro, "发牌-发牌机器人摸牌概率", "", Kind::kNumber),
      row(kAkTestDealCardDrawwinPro, "发牌-发牌机器人自摸概率", "", Kind::kNumber),
      row("debugDealCardsOpen", "发牌列表-是否开启", "false", Kind::kBool),
  });
  const char* seatNames[] = {"自己", "下家", "对家", "上家"};
  // The index goes into the key and picks the name: i = 1 gives "debugDealCards1", titled "下家".
  // The banker picker counts from 1, so there the same seat has id 2.
  for (int i = 0; i < 4; ++i)
    rows.push(row("debugDealCards" + std::to_string(i), std::string("发牌列表-") + seatNames[i] + "（用空格隔开）", "",
                  Kind::kText));
  for (int i = 0; i < 4; ++i)
    rows.push(
        row("debugDrawCard" + std::to_string(i), std::string("摸牌-") + seatNames[i], "", Kind::kNumber, tileRows, 9));
  for (int i = 0; i < 4; ++i)
    rows.push(row("debugDiscardCard" + std::to_string(i), std::string("出牌-") + seatNames[i], "", Kind::kNumber,
                  tileRows, 9));
  rows.push(row("debugDiscardDraw", "出摸-是否固定打出刚摸的牌", "false", Kind::kBool));
  rows.push(row("debugZhuoJiCard", "固定翻鸡", "", Kind::kNumber, tileRows, 9));
  rows.push(row("debugFlowOpen", "强制流局-是否开启", "false", Kind::kBool));
  return rows;
}

Value TestDealCardValueLayer::getConfigValue(const std::string& key, const Value& def) { return getValue(key, def); }

void TestDealCardValueLayer::setConfigValue(const std::string& key, const Value& value) { setValue(key, value); }

}  // namespace mj
