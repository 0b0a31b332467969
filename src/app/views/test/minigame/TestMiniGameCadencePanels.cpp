/*
 * Each event panel turns typed inputs into a record, passes it to the shared game202 engine and
 * shows the trace lines that come back. The base layer fixes that path (inputs, then makeRecord,
 * then operation, then the log), and the event panels fill in the steps. The rule runner replaces
 * the whole path and applies one cadence rule chosen by number. It and the parameter editor change
 * the player's record in the same way: fetch it from the manager, alter it, store it back. The
 * viewer only lists parameter values, and a separate panel flips the mini-games' debug flag.
 */
#include "app/views/test/minigame/TestMiniGameCadencePanels.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/models/minigame/game202/manager_202.h"
#include "app/models/minigame/game202/util202_cadence.h"
#include "app/models/minigame/game202/util202_cadence_params.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Utils.h"
#include "app/views/test/cadence/TestCadencePanels.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

game202::Game202Engine& engine() { return game202::Game202Engine::shared(); }

// These titles are also lookup keys: the text given to addInput is what inputNumber and getInput
// are later asked for. Using the same constant in both places keeps an input and its reader
// together.
constexpr const char* kBaseTitle = "当前底分";
constexpr const char* kGoldTitle = "当前持有金额";
constexpr const char* kDeltaTitle = "输赢金额";
constexpr const char* kPriceTitle = "价格(分)";
constexpr const char* kRuleBaseTitle = "底分";
constexpr const char* kRuleGoldTitle = "当前金币";
constexpr const char* kRuleTitle = "节奏ID";

// Picks the parameters the editor lists: those with a lifetime or a today store. Parameters with
// another kind of store get no row there.
bool stored(const excel::MiniGameParam& p) {
  return p.store == excel::MiniGameParam::Store::kLifetime || p.store == excel::MiniGameParam::Store::kToday;
}

}  // namespace

// ---- the event panels' frame

void TestMiniCadenceEventLayerBase::init() {
  TestCadenceLogLayerBase::init();
  // The left edge must be set before buildInputs, because each addInput places its input at nextX_
  // and then moves it on.
  nextX_ = 240.0f;
  buildInputs();
  addEventButton(eventRowY(), eventTitle(), hasOpeners());
}

float TestMiniCadenceEventLayerBase::eventRowY() const { return screenSize().height - 100.0f; }

// Lays the inputs out in one row from left to right. A first input 180 wide starts at 240 and
// leaves nextX_ at 240 + 180 + 30 = 450 for the next one.
std::shared_ptr<TestInputNode> TestMiniCadenceEventLayerBase::addInput(const std::string& title, float width,
                                                                       const std::string& text, bool baseHint) {
  auto input = newKeptInput(title, width, text);
  place(input, nextX_, screenSize().height - 40.0f - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f}, 3);
  if (baseHint) {
    auto hint = newLabel(kBaseHint, 16.0f, kTestWhite);
    hint->setName("baseHint");
    // Anchored at its top centre, so the hint hangs 2 units below the input's lower edge.
    place(hint, nextX_ + input->getContentSize().width / 2.0f,
          screenSize().height - 40.0f - TestInputNode::kHeight / 2.0f - 2.0f, {0.5f, 1.0f}, 3);
  }
  nextX_ += input->getContentSize().width + 30.0f;
  return input;
}

void TestMiniCadenceEventLayerBase::addGoodsInputs() {
  const Value rows = cadenceGoodsRows();
  // Guards rows[0] below: with no goods the price input starts at 0.
  const bool any = rows.size() > 0;
  const auto& picker = place(newGoodsPicker(rows), nextX_,
                             screenSize().height - 40.0f - TestInputNode::kHeight / 2.0f - 10.0f, {0.0f, 0.0f}, 3);
  nextX_ += picker->getContentSize().width + 30.0f;
  // The row's price is multiplied by 100 because the input is in cents: an rmb of 6 is shown as
  // 600.
  addInput(kPriceTitle, 100.0f, any ? Value(rows[0]["rmb"].asDouble(0) * 100).toString() : "0");
}

void TestMiniCadenceEventLayerBase::itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) {
  // Compared by identity, so a change in some other picker leaves the price alone. A price typed
  // by hand stays until the next pick overwrites it.
  if (&picker != getGoodsPicker().get()) return;
  if (auto price = getInput(kPriceTitle)) price->setText(Value(row["rmb"].asDouble(0) * 100).toString());
}

// The record is built anew from the inputs at each press, so edits made since the last press
// count. Operations that need no input ignore it.
void TestMiniCadenceEventLayerBase::fire() { showLog(operation(makeRecord())); }

void TestMiniCadenceEventLayerBase::showOnClicked() {
  pushPanel(makeView<minigame::TestCadenceShowLayer>(Value::map(
      {{"name", minigame::TestCadenceShowLayer::kTitle}, {"viewName", minigame::TestCadenceShowLayer::kViewName}})));
}

void TestMiniCadenceEventLayerBase::editOnClicked() {
  pushPanel(makeView<TestCadenceEditLayer>(
      Value::map({{"name", TestCadenceEditLayer::kTitle}, {"viewName", TestCadenceEditLayer::kViewName}})));
}

// ---- the five events

game202::TraceLines TestCadenceEventEnterLayer::operation(const Value&) { return engine().manager().didEnterGame(); }

void TestCadenceEventShotLayer::buildInputs() {
  addInput(kBaseTitle, 100.0f, "200", true);
  addInput(kGoldTitle, 100.0f, "1000");
}

// shotOk is fixed to true, so this panel reports successful shots only; the base and the gold come
// from the inputs.
Value TestCadenceEventShotLayer::makeRecord() const {
  return Value::map({{"shotOk", true}, {"curBase", inputNumber(kBaseTitle)}, {"gold", inputNumber(kGoldTitle)}});
}

game202::TraceLines TestCadenceEventShotLayer::operation(const Value& record) {
  return engine().manager().didShot(record);
}

void TestCadenceEventSettleLayer::buildInputs() {
  addInput(kBaseTitle, 100.0f, "200", true);
  addInput(kDeltaTitle, 100.0f, "1000");
}

Value TestCadenceEventSettleLayer::makeRecord() const {
  return Value::map({{"curBase", inputNumber(kBaseTitle)}, {"deltaGold", inputNumber(kDeltaTitle)}});
}

game202::TraceLines TestCadenceEventSettleLayer::operation(const Value& record) {
  return engine().manager().didSettle(record);
}

// The goods id is the picker's text read as a number. The picker is tested first because it can be
// null.
Value TestCadenceEventChargeLayer::makeRecord() const {
  return Value::map(
      {{"goodsId", numberOf(getGoodsPicker() ? getGoodsPicker()->getText() : "")}, {"rmb", inputNumber(kPriceTitle)}});
}

// The engine's charge reads neither the goods nor the price.
game202::TraceLines TestCadenceEventChargeLayer::operation(const Value&) { return engine().manager().didCharge(); }

game202::TraceLines TestCadenceEventMJSettleLayer::operation(const Value&) { return engine().manager().didMjSettle(); }

// ---- the debug flag

void TestDebugInfoLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  auto headline = newLabel("小游戏控制面板", 30.0f, kTestWhite);
  headline->setName("debugHeadline");
  place(headline, screen.width / 2.0f, screen.height - 50.0f, {0.5f, 0.5f}, 2);
  auto label = newLabel("zozo节奏控制显示开关", 30.0f, kTestWhite);
  label->setName("debugLabel");
  place(label, screen.width / 2.0f, screen.height - 150.0f, {0.5f, 0.5f}, 2);
  // The caption names the current state, not what a press will do: 开启 means the flag is on now.
  const bool on = gMgr().getMiniGamesManager().getDebugFlag();
  flag_ = newButton(on ? "开启" : "关闭", 30.0f, {255, 255, 0});
  flag_->setName("debugFlagButton");
  place(flag_, screen.width / 2.0f, screen.height - 200.0f, {0.5f, 0.5f}, 2);
  onClick(*flag_, selfAs<TestDebugInfoLayer>(), &TestDebugInfoLayer::flagOnClicked);
}

void TestDebugInfoLayer::flagOnClicked() {
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // Flips the manager's own value, not the caption, so the result is right even if the flag was
  // changed elsewhere while the panel was open.
  const bool on = !games.getDebugFlag();
  games.setDebugFlag(on);
  flag_->setTitleForAllState(on ? "开启" : "关闭");
}

namespace minigame {

// ---- the rule runner

void TestCadenceConfigLayer::buildInputs() {
  addInput(kRuleBaseTitle, 150.0f, "200");
  addInput(kRuleGoldTitle, 150.0f, "10000");
}

std::size_t TestCadenceConfigLayer::getRuleCount() const {
  return engine().cadence().getCadenceConfig().rules().size();
}

void TestCadenceConfigLayer::init() {
  // The base builds the two inputs and the event button first; the rule number and the two step
  // buttons are then added on that button's row.
  TestMiniCadenceEventLayerBase::init();
  const float y = eventRowY();
  const float middle = screenSize().width / 2.0f;
  auto rule = newInput(kRuleTitle, 100.0f, "1");
  rule->setName(std::string("input_") + kRuleTitle);
  place(rule, middle - 520.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f}, 3);
  ruleInput_ = rule;
  // The button handlers hold the layer weakly, so they don't keep it alive, and a click that
  // arrives after it is gone does nothing.
  std::weak_ptr<TestCadenceConfigLayer> weak = selfAs<TestCadenceConfigLayer>();
  addButton("上一个", middle - 200.0f, y, [weak] {
    if (auto self = weak.lock()) self->previousOnClicked();
  });
  addButton("下一个", middle + 200.0f, y, [weak] {
    if (auto self = weak.lock()) self->nextOnClicked();
  });
  // Opening the panel already runs the rule in the input, at first number 1, and so can change the
  // stored record. It comes last so that ruleInput_ is set.
  fire();
}

Value TestCadenceConfigLayer::makeRecord() const {
  return Value::map({{"gold", inputNumber(kRuleGoldTitle)}, {"curBase", inputNumber(kRuleBaseTitle)}});
}

// Runs one rule against the player's record and shows the log of that run. Both early returns
// leave before the record is stored.
void TestCadenceConfigLayer::fire() {
  showLog({});
  game202::Game202Engine& e = engine();
  const auto& rules = e.cadence().getCadenceConfig().rules();
  Value record = e.manager().getUserdata();
  // Cleared before the rule runs, so the log shown at the end doesn't carry lines from earlier
  // operations.
  e.utils().clearLog();
  if (rules.empty()) {
    showLog({kNoRules});
    return;
  }
  const auto typed = ruleInput_ ? numberOf(ruleInput_->getText(), 1) : 1;
  // The ::mj:: prefix is needed: inside this class the bare name means the minigame class itself,
  // not the outer one that owns these helpers.
  const auto n = ::mj::TestCadenceConfigLayer::wrapRuleId(static_cast<std::int64_t>(typed),
                                                          static_cast<std::int64_t>(rules.size()));
  // The number is wrapped by the count of rules but looked up by id, so a table with gaps can
  // miss: with ids 1, 2 and 4 the count is 3, and no rule has id 3.
  const excel::CadenceRule* rule = ::mj::TestCadenceConfigLayer::ruleWithId(rules, n);
  if (!rule) {
    showLog({kNoRuleWithId + std::to_string(n)});
    return;
  }
  const Value data = makeRecord();
  // Nothing from the check is tested here, so the action below runs whether or not the rule's
  // conditions hold.
  e.cadence().checkCondition(*rule, record, data, true);
  e.cadence().doAction(*rule, record, data);
  // The mini-game's record is handed out as a copy, so the change is kept by storing it (the
  // table's cadence keeps a live copy instead and saves with its next event).
  e.manager().setUserdata(record);
  showLog(e.utils().getLog());
}

// Moves the rule number by delta, wraps it and writes it back before firing, because fire reads
// the number from the input. Each step therefore also applies the rule it lands on.
void TestCadenceConfigLayer::step(int delta) {
  const auto count = static_cast<std::int64_t>(getRuleCount());
  const auto n = static_cast<std::int64_t>(ruleInput_ ? numberOf(ruleInput_->getText(), 1) : 1);
  const auto wrapped = ::mj::TestCadenceConfigLayer::wrapRuleId(n + delta, count);
  if (ruleInput_) ruleInput_->setText(std::to_string(wrapped));
  fire();
}

// ---- the viewer

void TestCadenceShowLayer::init() {
  TestLayerBase::init();
  game202::Game202Engine& e = engine();
  // The values are worked out with a base of 0 and the current game star as gold. They are taken
  // once, at opening, and don't follow later changes.
  const Value record = Value::map({{"curBase", 0}, {"gold", gMgr().getMiniGamesManager().getGameStar()}});
  for (const auto& [id, param] : e.params().getGameParamsConfig().all()) {
    values_.emplace_back(id, e.lib().getParamData(id, record, 0).toString());
  }
  // One row more than there are values: with three, the backdrop is four rows high and the labels
  // sit at heights of 3, 2 and 1 rows, top to bottom.
  const float height = kRowHeight * static_cast<float>(values_.size() + 1);
  auto back = eng::LayerColor::create({0, 0, 0, 100}, 300.0f, height);
  back->setName("paramBack");
  back->setPosition(0, 0);
  addChild(back, 1);
  float y = height - kRowHeight;
  for (const auto& [id, value] : values_) {
    const excel::MiniGameParam* param = e.params().getGameParam(id);
    auto v = newLabel(value, 24.0f, kTestWhite);
    v->setName("paramValue_" + std::to_string(id));
    v->setPosition(5.0f, y);
    back->addChild(v);
    auto name = newLabel(param ? param->name : std::to_string(id), 20.0f, kTestWhite);
    name->setPosition(80.0f, y);
    back->addChild(name);
    y -= kRowHeight;
  }
}

// Gives an empty text for an id that isn't in the list.
std::string TestCadenceShowLayer::valueOf(std::int64_t id) const {
  for (const auto& [pid, value] : values_) {
    if (pid == id) return value;
  }
  return {};
}

}  // namespace minigame

// ---- the editor

void TestCadenceEditLayer::store(std::int64_t id, Value value) {
  // The record is changed as a local value, so the edit lasts only because setUserdata stores it
  // at the end.
  game202::Game202Engine& e = engine();
  Value record = e.manager().getUserdata();
  e.params().setParams(id, std::move(value), record, Value::map());
  e.manager().setUserdata(record);
}

// Gives an empty text for an absent value, and for a date or table parameter whose value isn't of
// the matching kind, so the row shows a blank instead of a misleading text.
std::string TestCadenceEditLayer::shownText(excel::MiniGameParam::ValueType type, const Value& value) {
  using Type = excel::MiniGameParam::ValueType;
  if (value.isAbsent()) return {};
  if (type == Type::kDate) return value.isNumber() ? utils::timestampToDateString(value, Value(2)).value_or("") : "";
  if (type == Type::kTable) return value.isMap() || value.isList() ? value.toJson() : "";
  return value.toString();
}

// The way back from shownText. Text that doesn't fit the type becomes an absent value: for a
// number "12" gives 12 and "abc" gives absent, and for a table valid JSON such as 5 is dropped
// too, being neither map nor list.
Value TestCadenceEditLayer::typedValue(excel::MiniGameParam::ValueType type, const std::string& text) {
  using Type = excel::MiniGameParam::ValueType;
  switch (type) {
    case Type::kNumber: {
      const auto n = Value(text).toNumber();
      return n ? Value(*n) : Value();
    }
    case Type::kDate: return Value(utils::dateStringToTimestamp(Value(text)));
    case Type::kTable: {
      auto decoded = Value::parseJson(text);
      return decoded && (decoded->isMap() || decoded->isList()) ? *decoded : Value();
    }
    case Type::kBool: break;
  }
  return Value(text);
}

void TestCadenceEditLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  for (const auto& [id, param] : engine().params().getGameParamsConfig().all()) {
    // The keys must be complete before the grid is made: their count sets its size, and each cell
    // finds its parameter through them.
    if (stored(param)) configKeys_.push_back(id);
  }
  grid_ = addParamGrid(80.0f, static_cast<int>(configKeys_.size()));
}

std::shared_ptr<eng::Node> TestCadenceEditLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const eng::Size size = grid.getCellSize();
  auto cell = eng::LayerColor::create({150, 150, 150, 255}, size.width, size.height);
  // Grid indexes start at 1, so cell 1 shows configKeys_[0]. An index outside the list gets a
  // plain blank cell.
  if (index < 1 || static_cast<std::size_t>(index) > configKeys_.size()) return cell;
  const std::int64_t id = configKeys_[static_cast<std::size_t>(index - 1)];
  game202::Game202Engine& e = engine();
  const excel::MiniGameParam* param = e.params().getGameParam(id);
  if (!param) return cell;
  cell->setName("param_" + std::to_string(id));
  // Read from the record each time a cell is built, so a rebuilt cell shows what was stored last.
  const Value value = e.params().getParams(id, e.manager().getUserdata(), Value::map());
  using Type = excel::MiniGameParam::ValueType;
  const Type type = param->valueType;
  ParamRow shown;
  shown.name = param->name;
  shown.truthValue = type == Type::kBool;
  // Goes through the text form, so a flag held as a bool and one held as text are read by the same
  // rule.
  shown.selected = utils::boolWithString(Value(value.toString()));
  shown.text = shownText(type, value);
  // The handlers capture only the id and the type by value, and store is static, so they depend on
  // neither this cell nor the layer.
  shown.toggled = [id](bool on) { store(id, Value(on)); };
  shown.edited = [id, type](const std::string& text) { store(id, typedValue(type, text)); };
  fillParamRow(*cell, size, shown);
  return cell;
}

}  // namespace mj
