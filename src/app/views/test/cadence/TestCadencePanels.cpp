/*
 * Lays out the cadence panels' controls and turns what is typed on them into records for the
 * shared engine. Opening a panel places its inputs from left to right, with one wrap to a second
 * row, and then adds the event button. A press reads the inputs afresh, hands the record to the
 * panel's operation and puts the returned lines in the log list. Picking a room or goods row
 * refills the inputs that depend on it, while hall and game type are remembered as members because
 * no input shows them. The rule runner replaces that press with a sequence of its own.
 */
#include "app/views/test/cadence/TestCadencePanels.h"

#include <cmath>

#include "app/GameApp.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/test/cadence/TestCadenceShowLayer.h"
#include "app/views/test/cadence/TestCadenceUserdataLayer.h"

namespace mj {

namespace {

constexpr const char* kRoomTitle = "房间";
// The input titles double as lookup keys: addInput stores an input under its title and inputNumber
// finds it by the same text, so both sides must go through one constant. A title that matches
// nothing reads as the default number, without an error.
constexpr const char* kBaseTitle = "底注";
constexpr const char* kPriceTitle = "价格(分)";
constexpr const char* kGoldTitle = "当前金币";
constexpr const char* kOldGoldTitle = "开局时金币";
constexpr const char* kDeltaTitle = "金币变化";
constexpr const char* kRobotDealTitle = "机器人发牌";
constexpr const char* kUserDealTitle = "玩家发牌";
constexpr const char* kRuleTitle = "节奏ID";
constexpr float kInputGap = 24.0f;

zn::ZnEngine& engine() { return zn::ZnEngine::shared(); }

// Goes through Value for the text, since std::to_string would put 600 into an input as 600.000000.
std::string numberText(double v) {
  const Value n(v);
  return n.toString();
}

}  // namespace

// Only the value 1 of kAiMode2 loads scheme 1; any other value loads scheme 0. A room without a
// name is listed under its id.
Value cadenceRoomRows() {
  const std::int64_t ab = aiModeSwitches().kAiMode2 == 1 ? 1 : 0;
  const excel::RoomCatalogue catalogue = excel::RoomCatalogue::load(ab);
  Value rows = Value::list();
  for (const excel::RoomRow& room : catalogue.all()) {
    rows.push(Value::map({{"id", room.roomId},
                          {"roomId", room.roomId},
                          {"hallId", room.hallId},
                          {"base", room.base},
                          {"name", room.name.empty() ? std::to_string(room.roomId) : room.name},
                          {"wfId", room.gameType}}));
  }
  return rows;
}

// The build kind goes into the load and is tested again on each entry, so goods that soldIn
// refuses get no row even when the catalogue holds them. Goods without a name are listed under
// their id.
Value cadenceGoodsRows() {
  excel::GoodsFilter platformOnly;
  platformOnly.appStoreBuild = gAppMiddleMgr().app_isAppStore();
  const excel::GoodsCatalogue catalogue = excel::GoodsCatalogue::load(platformOnly);
  Value rows = Value::list();
  for (const auto& [id, goods] : catalogue.all()) {
    if (!goods.soldIn(platformOnly.appStoreBuild)) continue;
    rows.push(
        Value::map({{"id", id}, {"name", goods.name.empty() ? std::to_string(id) : goods.name}, {"rmb", goods.rmb}}));
  }
  return rows;
}

// ---- the event panels' frame

void TestCadenceEventLayerBase::init() {
  // The order matters: the base's init comes first, then the layout cursor is set, because
  // buildInputs advances it with each control. buildInputs is virtual, so it has to run from here
  // and not from a constructor, where the derived version would not be reached.
  TestCadenceLogLayerBase::init();
  nextX_ = 260.0f;
  row_ = 0;
  buildInputs();
  addEventButton(eventRowY(), eventTitle(), hasOpeners());
}

// Lies 30 above the log area, which starts kLogTop = 180 below the screen's top.
float TestCadenceEventLayerBase::eventRowY() const { return screenSize().height - 150.0f; }

std::shared_ptr<TestInputNode> TestCadenceEventLayerBase::addInput(const std::string& title, float width,
                                                                   const std::string& text) {
  auto input = newKeptInput(title, width, text);
  const float w = input->getContentSize().width;
  // Wraps only from row 0, so inputs that overflow row 1 run on to the right. On a 1280 wide
  // screen the limit is 1260: an input 180 wide at x 1100 would end at 1280, so it moves to x 20
  // in row 1, 125 below the top.
  if (nextX_ + w > screenSize().width - 20.0f && row_ == 0) {
    row_ = 1;
    nextX_ = 20.0f;
  }
  place(input, nextX_, screenSize().height - 75.0f - 50.0f * static_cast<float>(row_), {0.0f, 0.0f}, 3);
  nextX_ += w + kInputGap;
  return input;
}

// Reads the picker's text and not the picked row, so an id typed by hand counts too. Gives 0
// without a room picker.
double TestCadenceEventLayerBase::roomIdTyped() const { return roomPicker_ ? numberOf(roomPicker_->getText()) : 0; }

// Places the picker in row 0 without the wrap check of addInput, so it belongs before a panel's
// other inputs.
void TestCadenceEventLayerBase::addRoomInputs() {
  const Value rows = cadenceRoomRows();
  // The room the cadence last saw, else the first of the two offline four-player rooms listed.
  zn::manager_k& k = engine().k();
  const Value last = engine().params().getParams(zn::CadenceConfig::K_KEY::lastRoomId, k.getUserdata(), Value::map());
  std::optional<Value> chosen;
  for (const Value& row : rows.items()) {
    // A last room that is no number, or that the running scheme doesn't list, leaves `chosen`
    // empty and leads to the fallback below.
    if (last.isNumber() && row["id"].asInt() == last.asInt()) {
      chosen = row;
      break;
    }
  }
  if (!chosen) {
    for (const Value& row : rows.items()) {
      // Table order decides between the two ids, not the order they are written in here.
      if (row["id"].asInt() == 20301 || row["id"].asInt() == 20311) {
        chosen = row;
        break;
      }
    }
  }
  TestPickerParams params;
  params.title = kRoomTitle;
  params.inputWidth = 100.0f;
  params.defaultText = chosen ? (*chosen)["id"].toString() : "0";
  params.target = selfAs<TestCadenceEventLayerBase>();
  params.dataSource = rows;
  params.column = 6;
  roomPicker_ = TestPickerNode::create(std::move(params));
  roomPicker_->setName("roomPicker");
  place(roomPicker_, nextX_, screenSize().height - 75.0f, {0.0f, 0.0f}, 3);
  nextX_ += roomPicker_->getContentSize().width + kInputGap;
  addInput(kBaseTitle, 100.0f, chosen ? numberText((*chosen)["base"].asDouble(0)) : "0");
  // Hall and game type are taken from the preselected room whatever the roomSets flags say; the
  // flags govern later picks only. Without a chosen room both stay 0, like the texts.
  if (chosen) {
    hallId_ = (*chosen)["hallId"].asInt(0);
    wfId_ = (*chosen)["wfId"].asInt(0);
  }
}

void TestCadenceEventLayerBase::addGoodsInputs() {
  const Value rows = cadenceGoodsRows();
  const bool any = rows.size() > 0;
  const auto& picker = place(newGoodsPicker(rows), nextX_, screenSize().height - 75.0f, {0.0f, 0.0f}, 3);
  nextX_ += picker->getContentSize().width + kInputGap;
  // The price input holds a hundred times the table's rmb: goods of rmb 6 start at 600. The first
  // row is used because the goods picker starts there too; an empty list gives 0.
  addInput(kPriceTitle, 100.0f, any ? numberText(rows[0]["rmb"].asDouble(0) * 100) : "0");
}

// Tells the two pickers apart by address. A pick overwrites what was typed in the dependent input,
// and a picker that is neither of the two changes nothing.
void TestCadenceEventLayerBase::itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) {
  if (&picker == getGoodsPicker().get()) {
    if (auto price = getInput(kPriceTitle)) price->setText(numberText(row["rmb"].asDouble(0) * 100));
    return;
  }
  if (&picker != roomPicker_.get()) return;
  if (auto base = getInput(kBaseTitle)) base->setText(numberText(row["base"].asDouble(0)));
  // An id typed into the room picker brings no row with it here, so the hall stays the one of the
  // last row delivered or preselected.
  if (roomSetsHall_) hallId_ = row["hallId"].asInt(0);
  if (roomSetsWf_) wfId_ = row["wfId"].asInt(0);
}

void TestCadenceEventLayerBase::fire() { showLog(operation(makeRecord())); }

void TestCadenceEventLayerBase::showOnClicked() {
  pushPanel(makeView<TestCadenceShowLayer>(
      Value::map({{"name", TestCadenceShowLayer::kTitle}, {"viewName", TestCadenceShowLayer::kViewName}})));
}

void TestCadenceEventLayerBase::editOnClicked() {
  pushPanel(makeView<TestCadenceUserdataLayer>(
      Value::map({{"name", TestCadenceUserdataLayer::kTitle}, {"viewName", TestCadenceUserdataLayer::kViewName}})));
}

// ---- the six events

zn::ZnLogLines TestCadenceInitLayer::operation(const Value&) { return engine().k().initCadence(); }

// The record's rmb is the price input's number as it stands, so 600 is passed as 600 and not
// divided back to 6.
Value TestCadenceChargeLayer::makeRecord() const {
  return Value::map(
      {{"goodsId", numberOf(getGoodsPicker() ? getGoodsPicker()->getText() : "")}, {"rmb", inputNumber(kPriceTitle)}});
}

zn::ZnLogLines TestCadenceChargeLayer::operation(const Value& record) { return engine().k().didCharge(record); }

void TestCadenceStartGameLayer::buildInputs() {
  // Makes later picks update the hall. The game type flag stays off, as this panel's record has no
  // wfId.
  roomSetsHall_ = true;
  addRoomInputs();
  addInput(kGoldTitle, 120.0f, kDefaultGold);
}

Value TestCadenceStartGameLayer::makeRecord() const {
  return Value::map({{"gold", inputNumber(kGoldTitle)},
                     {"base", inputNumber(kBaseTitle)},
                     {"hallId", getHallId()},
                     {"roomId", roomIdTyped()}});
}

zn::ZnLogLines TestCadenceStartGameLayer::operation(const Value& record) { return engine().k().willStartGame(record); }

void TestCadenceSettleGameLayer::buildInputs() {
  roomSetsHall_ = true;
  roomSetsWf_ = true;
  addRoomInputs();
  addInput(kOldGoldTitle, 120.0f, kDefaultGold);
  addInput(kDeltaTitle, 120.0f, "3000");
  addInput(kRobotDealTitle, 60.0f, "0");
  addInput(kUserDealTitle, 60.0f, "0");
}

Value TestCadenceSettleGameLayer::makeRecord() const {
  const double oldGold = inputNumber(kOldGoldTitle);
  const double deltaGold = inputNumber(kDeltaTitle);
  // The gold after the hand is derived, so the three amounts always agree: 10000 before and a
  // change of 3000 give 13000, a change of -3000 gives 7000.
  return Value::map({{"gold", oldGold + deltaGold},
                     {"oldGold", oldGold},
                     {"deltaGold", deltaGold},
                     {"base", inputNumber(kBaseTitle)},
                     {"hallId", getHallId()},
                     {"roomId", roomIdTyped()},
                     {"wfId", getWfId()},
                     {"isRobotDeal", inputNumber(kRobotDealTitle) == 1},
                     {"isUserDeal", inputNumber(kUserDealTitle) == 1}});
}

zn::ZnLogLines TestCadenceSettleGameLayer::operation(const Value& record) { return engine().k().didSettleGame(record); }

zn::ZnLogLines TestCadenceReliefLayer::operation(const Value&) { return engine().k().didRelief(Value::map()); }

zn::ZnLogLines TestCadenceExitTableLayer::operation(const Value&) { return engine().k().didExitTable(Value::map()); }

// ---- the rule runner

void TestCadenceConfigLayer::buildInputs() {
  addRoomInputs();
  addInput(kGoldTitle, 120.0f, kDefaultGold);
  addInput(kRuleTitle, 100.0f, "1");
}

void TestCadenceConfigLayer::init() {
  // The rules must be loaded before fire() below, which would otherwise report that there are
  // none.
  rules_ = engine().cadence().getZnCadenceConfig();
  TestCadenceEventLayerBase::init();
  const float y = eventRowY();
  const float middle = screenSize().width / 2.0f;
  // The closures hold the panel weakly, so a button can't keep its own panel alive, and a click
  // after the panel is gone does nothing.
  std::weak_ptr<TestCadenceConfigLayer> weak = selfAs<TestCadenceConfigLayer>();
  addButton("上一个", middle - 200.0f, y, [weak] {
    if (auto self = weak.lock()) self->previousOnClicked();
  });
  addButton("下一个", middle + 200.0f, y, [weak] {
    if (auto self = weak.lock()) self->nextOnClicked();
  });
  fire();
}

// Counts from 1 and goes round at both ends. With 5 rules, 6 gives 5 % 5 + 1 = 1. For 0 the
// remainder of -1 is -1 in C++, so 5 is added and the result is 5. A count of 0 returns n as it
// is, which avoids a division by zero.
std::int64_t TestCadenceConfigLayer::wrapRuleId(std::int64_t n, std::int64_t count) {
  if (count <= 0) return n;
  std::int64_t r = (n - 1) % count;
  if (r < 0) r += count;
  return r + 1;
}

Value TestCadenceConfigLayer::makeRecord() const {
  return Value::map({{"gold", inputNumber(kGoldTitle)}, {"base", inputNumber(kBaseTitle)}, {"roomId", roomIdTyped()}});
}

// Bypasses operation(). The list is emptied first, and the engine's log is cleared so that the
// lines shown at the end belong to this run alone.
void TestCadenceConfigLayer::fire() {
  showLog({});
  zn::ZnEngine& e = engine();
  Value& data = e.k().getUserdata();
  e.utils().clearLog();
  if (rules_.empty()) {
    showLog({kNoRules});
    return;
  }
  Value record = makeRecord();
  // A fraction is cut off, so 2.9 runs rule 2. The wrapped number isn't written back: with 5 rules
  // a typed 12 runs rule 2 and still reads 12. Wrapping goes by the rule count but the lookup by
  // id, so a number in range that no rule has as its id ends in the message below.
  const auto n =
      wrapRuleId(static_cast<std::int64_t>(inputNumber(kRuleTitle, 1)), static_cast<std::int64_t>(rules_.size()));
  const zn::CadenceRule* rule = ruleWithId(rules_, n);
  if (!rule) {
    showLog({kNoRuleWithId + std::to_string(n)});
    return;
  }
  // The check comes before the action, so its lines describe the data as it was before the rule
  // changed it.
  e.cadence().checkCondition(*rule, data, record, true);
  e.cadence().doAction(*rule, data, record);
  showLog(*e.utils().getLog());
}

void TestCadenceConfigLayer::step(int delta) {
  const auto count = static_cast<std::int64_t>(rules_.size());
  const auto n = static_cast<std::int64_t>(inputNumber(kRuleTitle, 1));
  // Steps from the typed number and then wraps, which agrees with what fire() ran: with 5 rules a
  // typed 12 ran rule 2, and the next one is 13, wrapped to 3. From 1 the step back gives 0,
  // wrapped to 5.
  const auto wrapped = wrapRuleId(n + delta, count);
  // The input must be rewritten before fire(), which takes the rule number from it.
  if (auto input = getInput(kRuleTitle)) input->setText(std::to_string(wrapped));
  fire();
}

void TestCadenceConfigLayer::previousOnClicked() { step(-1); }

void TestCadenceConfigLayer::nextOnClicked() { step(1); }

}  // namespace mj
