/*
 * Lists the lifetime and daily parameters in a grid and passes each edit on to the shared engine.
 * init collects the ids, gridCellAtIndex builds a row from the engine's current value, and the
 * row's callbacks run through convert and store. The layer holds only ids, no values, so a rebuilt
 * cell shows what the engine has at that moment.
 */
#include "app/views/test/cadence/TestCadenceUserdataLayer.h"

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Utils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

zn::ZnEngine& engine() { return zn::ZnEngine::shared(); }

}  // namespace

std::string TestCadenceUserdataLayer::shownText(const std::string& valueType, const Value& value) {
  if (value.isAbsent()) return {};
  if (valueType == "date") return value.isNumber() ? utils::timestampToDateString(value, 2).value_or("") : "";
  if (valueType == "table") return value.isMap() || value.isList() ? value.toJson() : "";
  return value.toString();
}

// Text that does not parse as a number or as JSON becomes an absent value, the same as clearing
// the box.
Value TestCadenceUserdataLayer::convert(const std::string& valueType, const std::string& text) {
  if (valueType == "bool") return Value(utils::boolWithString(Value(text)));
  if (valueType == "number") {
    const auto n = Value(text).toNumber();
    return n ? Value(*n) : Value();
  }
  if (valueType == "date") return Value(utils::dateStringToTimestamp(Value(text)));
  if (valueType == "table") {
    auto parsed = Value::parseJson(text);
    return parsed ? *parsed : Value();
  }
  return Value(text);
}

void TestCadenceUserdataLayer::store(zn::ParamId id, Value value) {
  zn::ZnEngine& e = engine();
  // This is a reference into the engine's own record, so setParams changes it in place before
  // setUserdata hands it back.
  Value& data = e.k().getUserdata();
  e.params().setParams(id, std::move(value), data, Value::map());
  e.k().setUserdata(data);
}

void TestCadenceUserdataLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  // The ids are gathered before the grid is made, because the grid's row count is their number.
  for (const auto& [id, row] : engine().params().getZnParamsConfig()) {
    if (row.keyType == zn::ParamKeyType::kLifetime || row.keyType == zn::ParamKeyType::kToday)
      configKeys_.push_back(id);
  }
  grid_ = addParamGrid(kRowHeight, static_cast<int>(configKeys_.size()));
}

std::shared_ptr<eng::Node> TestCadenceUserdataLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const eng::Size size = grid.getCellSize();
  auto cell = eng::LayerColor::create({150, 150, 150, 255}, size.width, size.height);
  // Grid indexes start at 1: with three ids, 1 to 3 map to entries 0 to 2, and other indexes give
  // a blank cell.
  if (index < 1 || static_cast<std::size_t>(index) > configKeys_.size()) return cell;
  const zn::ParamId id = configKeys_[static_cast<std::size_t>(index - 1)];
  const zn::ZnParamRow* row = engine().params().getZnParam(id);
  if (!row) return cell;
  cell->setName("param_" + std::to_string(id));
  zn::ZnEngine& e = engine();
  const Value value = e.params().getParams(id, e.k().getUserdata(), Value::map());
  const std::string valueType = row->valueType;
  ParamRow shown;
  shown.name = row->name;
  shown.truthValue = valueType == "bool";
  shown.selected = utils::boolWithString(Value(value.toString()));
  shown.text = shownText(valueType, value);
  shown.inputMode = eng::EditBoxInputMode::EmailAddress;
  // The callbacks copy the id and value type and call static functions, so they depend on neither
  // this layer nor the row pointer.
  shown.toggled = [id](bool on) { store(id, Value(on)); };
  shown.edited = [id, valueType](const std::string& text) { store(id, convert(valueType, text)); };
  fillParamRow(*cell, size, shown);
  return cell;
}

}  // namespace mj
