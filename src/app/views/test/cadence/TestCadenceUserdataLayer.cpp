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

constexpr eng::Color3B kSwitchBlue{0, 90, 255};

}  // namespace

std::string TestCadenceUserdataLayer::shownText(const std::string& valueType, const Value& value) {
  if (value.isAbsent()) return {};
  if (valueType == "date") return value.isNumber() ? utils::timestampToDateString(value, 2).value_or("") : "";
  if (valueType == "table") return value.isMap() || value.isList() ? value.toJson() : "";
  return value.toString();
}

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
  Value& data = e.k().getUserdata();
  e.params().setParams(id, std::move(value), data, Value::map());
  e.k().setUserdata(data);
}

void TestCadenceUserdataLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  for (const auto& [id, row] : engine().params().getZnParamsConfig()) {
    if (row.keyType == zn::ParamKeyType::kLifetime || row.keyType == zn::ParamKeyType::kToday)
      configKeys_.push_back(id);
  }
  const eng::Size screen = screenSize();
  grid_ = GridViewLayer::create();
  grid_->setName("paramGrid");
  grid_->setTarget(selfAs<TestCadenceUserdataLayer>());
  grid_->setColumn(1);
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({screen.width - 40.0f, kRowHeight});
  grid_->setCellPaddingSize({0.0f, 2.0f});
  grid_->setViewPaddingRect({20.0f, 0.0f, 20.0f, 20.0f});
  grid_->setSize({screen.width, screen.height - kTitleBand});
  grid_->setCellNumber(static_cast<int>(configKeys_.size()));
  addChild(grid_, 2);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestCadenceUserdataLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const eng::Size size = grid.getCellSize();
  auto cell = eng::LayerColor::create({150, 150, 150, 255}, size.width, size.height);
  if (index < 1 || static_cast<std::size_t>(index) > configKeys_.size()) return cell;
  const zn::ParamId id = configKeys_[static_cast<std::size_t>(index - 1)];
  const zn::ZnParamRow* row = engine().params().getZnParam(id);
  if (!row) return cell;
  cell->setName("param_" + std::to_string(id));
  const float middle = size.width / 2.0f;
  auto name = eng::Label::createWithSystemFont(row->name, "Arial", 24.0f);
  name->setTextColor({0, 0, 0, 255});
  name->setAnchorPoint({1.0f, 0.5f});
  name->setPosition(middle, size.height / 2.0f);
  cell->addChild(name);

  zn::ZnEngine& e = engine();
  const Value value = e.params().getParams(id, e.k().getUserdata(), Value::map());
  const std::string valueType = row->valueType;
  if (valueType == "bool") {
    auto button = newSwitchButton("否", "是", 28.0f, kSwitchBlue);
    button->setName("paramSwitch");
    button->setSelected(utils::boolWithString(Value(value.toString())));
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(middle + 10.0f, size.height / 2.0f);
    button->setClickedListener([id](RZButton& b) {
      b.setSelected(!b.getSelected());
      store(id, Value(b.getSelected()));
    });
    cell->addChild(button);
    return cell;
  }
  auto frame = eng::LayerColor::create({220, 220, 220, 255}, 408.0f, 52.0f);
  frame->setName("paramFrame");
  frame->setPosition(middle + 6.0f, (size.height - 52.0f) / 2.0f);
  cell->addChild(frame);
  auto box = newEditbox({400.0f, 44.0f});
  if (!box) return cell;
  box->setName("paramEdit");
  box->setFontSize(25.0f);
  box->setInputMode(eng::EditBoxInputMode::EmailAddress);
  box->setText(shownText(valueType, value));
  box->setPosition(middle + 10.0f, size.height / 2.0f);
  box->setEventCallback([id, valueType](eng::EditBoxEvent event, eng::EditBox& edited) {
    if (event == eng::EditBoxEvent::Changed) store(id, convert(valueType, edited.getText()));
  });
  cell->addChild(box);
  return cell;
}

}  // namespace mj
