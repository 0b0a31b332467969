/*
 * Shows a list of keyed parameters as a one-column grid, each line pairing a caption with an
 * editor chosen from the flags of its row. Rows are fetched once during init; the grid then asks
 * for its cells, and each cell reads its current value through getConfigValue() and formats it for
 * display. Edits travel the other way: a switch, edit box or picker hands its input to a typed
 * setter, which converts it and ends in setConfigValue(). In this class those two hooks neither
 * read nor keep anything, so the storage has to come from a derived panel.
 */
#include "app/views/test/TestGameStateLayerBase.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Utils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

// A missing key counts as unset, so rows need to carry only the flags that apply to them.
bool flag(const Value& row, const char* key) { return row[key].truthy() && !row[key].isAbsent(); }

constexpr std::int64_t kDetailsButtonStyle = 30;

}  // namespace

// Builds a row in the form the rest of the class reads. A text row gets no flag at all, which
// makes it fall through to the plain text branch of storeText(); an absent default is left out
// instead of being stored.
Value TestGameStateLayerBase::configRow(std::string_view key, std::string_view title, Value defaultValue,
                                        TestKeyKind kind) {
  Value row = Value::map({{"key", key}, {"title", title}});
  if (!defaultValue.isAbsent()) row.set("defaultValue", std::move(defaultValue));
  switch (kind) {
    case TestKeyKind::kBool: row.set("isBool", true); break;
    case TestKeyKind::kNumber: row.set("isNumber", true); break;
    case TestKeyKind::kDate: row.set("isDate", true); break;
    case TestKeyKind::kJson: row.set("isJson", true); break;
    case TestKeyKind::kStatic: row.set("isStatic", true); break;
    case TestKeyKind::kText: break;
  }
  return row;
}

void TestGameStateLayerBase::init() {
  TestLayerBase::init();
  const Value rows = initConfigKeys();
  // Anything but a list becomes an empty one, so initLayout() can take its size and shows a grid
  // without lines. The rows must be in place before the layout, which reads their count.
  configKeys_ = rows.isList() ? rows : Value::list();
  initLayout();
}

Value TestGameStateLayerBase::getConfigValue(const std::string&, const Value&) { return Value(); }

void TestGameStateLayerBase::setConfigValue(const std::string&, const Value&) {}

void TestGameStateLayerBase::setConfigBoolValue(const std::string& key, const Value& value) {
  setConfigValue(key, Value(value.truthy()));
}

void TestGameStateLayerBase::setConfigNumberValue(const std::string& key, const std::string& text) {
  // The text "12" stores the number 12; text that is no number stores an empty Value rather than
  // 0.
  const auto number = Value(text).toNumber();
  setConfigValue(key, number ? Value(*number) : Value());
}

void TestGameStateLayerBase::setConfigDateValue(const std::string& key, const std::string& text) {
  const std::size_t n = text.size();
  // These are the lengths of YYYY-MM-DD and of that form with hour, minute and second appended,
  // three characters each. Only the length is tested here; any other length, as while a date is
  // still being typed, stores 0.
  const bool dateLength = n == 10 || n == 13 || n == 16 || n == 19;
  setConfigValue(key, Value(dateLength ? utils::dateStringToTimestamp(Value(text)) : std::int64_t{0}));
}

void TestGameStateLayerBase::setConfigJsonValue(const std::string& key, const std::string& text) {
  auto decoded = Value::parseJson(text);
  // Text that does not parse and bare scalars such as 5 both store an empty map, so the setter
  // hands on a map or a list in every case.
  const bool table = decoded && (decoded->isMap() || decoded->isList());
  setConfigValue(key, table ? *decoded : Value::map());
}

// Entry point for edit boxes. The first flag set wins, in the order number, date, JSON. Switches
// do not pass through here: they call setConfigBoolValue() directly.
void TestGameStateLayerBase::storeText(const Value& row, const std::string& text) {
  const std::string key = row["key"].toString();
  if (flag(row, "isNumber")) {
    setConfigNumberValue(key, text);
  } else if (flag(row, "isDate")) {
    setConfigDateValue(key, text);
  } else if (flag(row, "isJson")) {
    setConfigJsonValue(key, text);
  } else {
    setConfigValue(key, Value(text));
  }
}

// The counterpart of storeText(): timestamps become date text and tables become JSON text. A value
// of the wrong type for its flag shows as empty text, while an absent value skips both
// conversions.
std::string TestGameStateLayerBase::displayText(const Value& row, const Value& value) {
  Value shown = value;
  if (flag(row, "isDate") && !value.isAbsent()) {
    const auto number = value.toNumber();
    shown = number ? Value(utils::timestampToDateString(Value(*number), 2).value_or("")) : Value("");
  } else if (flag(row, "isJson") && !value.isAbsent()) {
    shown = value.isMap() || value.isList() ? Value(value.toJson()) : Value("");
  }
  return shown.toString();
}

void TestGameStateLayerBase::initLayout() {
  const eng::Size screen = screenSize();
  addSecondBackdrop();
  grid_ = GridViewLayer::create();
  grid_->setName("testKeyGrid");
  grid_->setTarget(selfAs<TestGameStateLayerBase>());
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(configKeys_.size()));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  // The 40 taken off the width equals the left and right view padding of 20 each, so a 1280 wide
  // screen gets lines of 1240.
  grid_->setCellSize({screen.width - 40.0f, kLineHeight});
  grid_->setCellPaddingSize({0.0f, kLineGap});
  grid_->setViewPaddingRect({20.0f, 0.0f, 20.0f, 20.0f});
  // Anchored at the bottom, the grid leaves a strip one line high free at the top of the screen.
  grid_->setSize({screen.width, screen.height - kLineHeight});
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestGameStateLayerBase::gridCellAtIndex(GridViewLayer&, int index) {
  // Grid indices start at 1 and list positions at 0: cell 1 shows configKeys_[0].
  const Value row = configKeys_[index - 1];
  const std::string key = row["key"].toString();
  const Value value = getConfigValue(key, row["defaultValue"]);
  const std::string text = displayText(row, value);
  const eng::Size screen = screenSize();
  const eng::Size size{screen.width - 40.0f, kLineHeight};
  // Captions end 10 left of this middle line and the editors start to the right of it, which keeps
  // both columns aligned across lines.
  const float middle = size.width / 2.0f;

  auto line = eng::Node::create();
  line->setName("key_" + key);
  line->setContentSize(size);
  line->addChild(eng::LayerColor::create({160, 160, 160, 255}, size.width, size.height), 0);
  auto caption = newLabel(row["title"].toString(), 24.0f, kTestBlack);
  caption->setAnchorPoint({1.0f, 0.5f});
  caption->setPosition(middle - 10.0f, size.height / 2.0f);
  line->addChild(caption, 1);

  // The callbacks below hold the panel weakly: they do not keep it alive, and they leave it alone
  // once it is gone.
  std::weak_ptr<TestGameStateLayerBase> weak = weakSelfAs<TestGameStateLayerBase>();
  // The order of these branches is a priority: switch, details button, picker, edit box, plain
  // label. A row with both isBool and a picker source therefore gets the switch.
  if (flag(row, "isBool")) {
    auto button = newSwitchButton("否", "是", 28.0f, {0, 0, 255});
    button->setName("keySwitch");
    button->setSelected(utils::boolWithString(Value(text)));
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(middle + 10.0f, size.height / 2.0f);
    button->setClickedListener([weak, key](RZButton& b) {
      b.setSelected(!b.getSelected());
      if (auto self = weak.lock()) self->setConfigBoolValue(key, Value(b.getSelected()));
    });
    line->addChild(button, 2);
  } else if (flag(row, "isStatic")) {
    auto button = ButtonHelper::createButtonWithType(kDetailsButtonStyle, ButtonTitle("详情"));
    if (button) {
      button->setName("keyDetails");
      button->setAnchorPoint({0.0f, 0.5f});
      button->setPosition(middle + 40.0f, size.height / 2.0f);
      const std::string title = row["title"].toString();
      // Title and text are captured when the cell is built, so the dialog shows the value as of
      // that moment.
      button->setClickedListener([weak, title, text](RZButton&) {
        auto self = weak.lock();
        if (!self) return;
        AlertData data;
        data.title = title;
        data.msg = text;
        data.alignment = "左对齐";
        data.needCloseBtn = true;
        auto dialog = NormalAlertLayer::create(std::move(data));
        dialog->setTarget(self);
        self->addChild(dialog, 100);
      });
      line->addChild(button, 2);
    }
  } else if (row["pickerDataSource"].isList() && !row["pickerDataSource"].empty()) {
    TestPickerParams params;
    params.title = "";
    params.inputWidth = 70.0f;
    params.defaultText = text;
    params.target = weak;
    params.dataSource = row["pickerDataSource"];
    // A row without a numeric pickerColumn gets 4 columns; a fraction is cut, so 2.5 gives 2.
    params.column = row["pickerColumn"].toNumber() ? static_cast<int>(*row["pickerColumn"].toNumber()) : 4;
    auto picker = TestPickerNode::create(std::move(params));
    picker->setName("keyPicker");
    // itemPickerDidChangeValue() finds the key and flags through this row; without it a selection
    // would be ignored.
    picker->setConfigData(row);
    picker->setPosition(middle, (size.height - picker->getContentSize().height) / 2.0f);
    // A row that does not mention isEditable can be edited; only an explicit false value leads to
    // the read-only label below.
    line->addChild(picker, 2);
  } else if (!row.has("isEditable") || row["isEditable"].truthy()) {
    auto frame = eng::LayerColor::create({225, 225, 225, 255}, kEditWidth + 4.0f, kEditHeight + 4.0f);
    frame->setPosition(middle + 8.0f, (size.height - kEditHeight - 4.0f) / 2.0f);
    line->addChild(frame, 1);
    auto box = newEditbox({kEditWidth, kEditHeight});
    if (box) {
      box->setName("keyEdit");
      box->setFontSize(25.0f);
      box->setInputMode(eng::EditBoxInputMode::EmailAddress);
      if (flag(row, "isPassword")) box->setInputFlag(eng::EditBoxInputFlag::Password);
      box->setText(text);
      box->setPosition(middle + 10.0f, size.height / 2.0f);
      box->setEventCallback([weak, row](eng::EditBoxEvent event, eng::EditBox& edit) {
        // Storing happens on each change of the text, not when editing ends, so the setters also
        // receive half-typed input.
        if (event != eng::EditBoxEvent::Changed) return;
        if (auto self = weak.lock()) self->storeText(row, edit.getText());
      });
      line->addChild(box, 2);
    }
  } else {
    auto label = newLabel(text, 24.0f, {255, 255, 0});
    label->setName("keyValue");
    label->setPosition(middle + 10.0f, size.height / 2.0f);
    line->addChild(label, 2);
  }
  return line;
}

// Same flag order as storeText(), but applied to the id of the chosen item. An unflagged row
// stores the id as it is, keeping its type, whereas an edit box would store text.
void TestGameStateLayerBase::itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) {
  const Value& config = picker.getConfigData();
  if (!config.isMap()) return;
  const Value& id = TestPickerNode::getDataId(row);
  const std::string key = config["key"].toString();
  if (flag(config, "isNumber")) {
    // An absent id is passed on as empty text, so the number setter decides what is stored.
    setConfigNumberValue(key, id.isAbsent() ? std::string() : id.toString());
  } else if (flag(config, "isDate")) {
    setConfigDateValue(key, id.toString());
  } else if (flag(config, "isJson")) {
    setConfigJsonValue(key, id.toString());
  } else {
    setConfigValue(key, id);
  }
}

}  // namespace mj
