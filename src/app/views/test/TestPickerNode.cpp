/*
 * Keeps an id input, a name label and a chooser button in step with one accepted row. Typed text
 * and chooser picks both end in updateNameWithId, which has resetData look the row up, refresh the
 * label and input and remember the id in lastId_, and then tells the target. setText and init stop
 * at resetData, so they report nothing. A failed lookup leaves the label, the input and lastId_ as
 * they were.
 */
#include "app/views/test/TestPickerNode.h"

#include "app/UpdateAgentFix.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Log.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

const Value& firstOf(const Value& row, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!row[key].isAbsent()) return row[key];
  }
  return Value::absent();
}

}  // namespace

TestPickerNode::TestPickerNode(TestPickerParams params) : params_(std::move(params)) {
  if (!params_.dataSource.isList()) params_.dataSource = Value::list();
}

void TestPickerNode::init() {
  initLayout();
  // Runs after initLayout because a successful lookup writes to label_ and input_. The input
  // already holds the default text, so a default that no row has stays visible with an empty name
  // and no lastId_.
  resetData(params_.defaultText);
}

void TestPickerNode::initLayout() {
  std::weak_ptr<TestPickerNode> weak = weakSelfAs<TestPickerNode>();
  input_ = TestLayerBase::newInput(
      params_.title, params_.inputWidth, params_.defaultText,
      [weak](eng::EditBox&, const std::string& text) {
        if (auto self = weak.lock()) self->handleInputChangeValue(text);
      },
      params_.labelColor, params_.disableInput);
  input_->setName("pickerInput");
  input_->setPosition(0.0f, 0.0f);
  addChild(input_, 1);
  const eng::Size inputSize = input_->getContentSize();

  button_ = TestLayerBase::newButton("选择", 30.0f);
  button_->setName("pickerChoose");
  button_->setAnchorPoint({0.0f, 0.5f});
  button_->setPosition(inputSize.width + 10.0f, inputSize.height / 2.0f);
  button_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->btnOnClicked();
  });
  addChild(button_, 1);

  // The name stands on the input's top edge, clear of the box.
  label_ = TestLayerBase::newLabel("", 20.0f, params_.labelColor);
  label_->setName("pickerName");
  label_->setAnchorPoint({0.5f, 0.0f});
  label_->setPosition(inputSize.width / 2.0f, inputSize.height);
  addChild(label_, 1);
  setContentSize({inputSize.width + 10.0f + 70.0f, inputSize.height + kNameHeight});
}

const Value& TestPickerNode::getDataId(const Value& row) { return firstOf(row, {"id", "id_"}); }

const Value& TestPickerNode::getDataName(const Value& row) {
  return firstOf(row, {"name", "name_", "hallName", "hallName_", "id", "id_"});
}

// Scans from the front, so the first of several rows with the same id text wins. An absent id is
// looked up as the empty text.
std::optional<Value> TestPickerNode::getDataWithId(const Value& id) const {
  const std::string text = id.isAbsent() ? std::string() : id.toString();
  for (const Value& row : params_.dataSource.items()) {
    const Value& rowId = getDataId(row);
    if (!rowId.isAbsent() && rowId.toString() == text) return row;
  }
  return std::nullopt;
}

bool TestPickerNode::resetData(const Value& id) {
  const auto row = getDataWithId(id);
  if (!row) {
    print_app("TestPickerNode: no row has the id " + (id.isAbsent() ? std::string() : id.toString()));
    return false;
  }
  const Value& name = getDataName(*row);
  label_->setString(name.isAbsent() ? std::string(kNoName) : name.toString());
  // Set before the input's text changes: if setText reaches handleInputChangeValue, the text
  // already equals lastId_ and the lookup is not repeated.
  lastId_ = id;
  const std::string text = id.isAbsent() ? std::string() : id.toString();
  if (input_->getText() != text) input_->setText(text);
  return true;
}

void TestPickerNode::updateNameWithId(const Value& id) {
  if (!resetData(id)) return;
  const auto row = getDataWithId(id);
  // An expired target locks to null, and dynamic_cast then yields null, as it does for a target
  // without the interface; either way the report is skipped. The row needs no check, as resetData
  // has just found the same id.
  auto target = params_.target.lock();
  if (auto* owner = dynamic_cast<ItemPickerDidChangeValue*>(target.get())) owner->itemPickerDidChangeValue(*this, *row);
}

std::string TestPickerNode::getText() const { return input_->getText(); }

std::string TestPickerNode::getLabelString() const { return label_->getString(); }

void TestPickerNode::setLabelString(const std::string& text) { label_->setString(text); }

void TestPickerNode::handleInputChangeValue(const std::string& text) {
  // With 12 accepted, typing a 123 that no row has leaves lastId_ at 12, so going back to 12
  // returns here without a second report.
  if (!lastId_.isAbsent() && text == lastId_.toString()) return;
  updateNameWithId(Value(text));
}

void TestPickerNode::btnOnClicked() {
  const auto number = Value(getText()).toNumber();
  Value params = Value::map({{"dataSource", params_.dataSource}});
  // Text that is no number leaves selectedId out, and the chooser then marks no cell and scrolls
  // to none.
  if (number) params.set("selectedId", Value(*number));
  if (params_.column) params.set("column", *params_.column);
  if (params_.height) params.set("height", static_cast<double>(*params_.height));
  auto chooser = TestPickerLayer::create(std::move(params));
  auto targetNode = std::dynamic_pointer_cast<eng::Node>(params_.target.lock());
  // A target that is not a node gives way to the picker's parent; with neither, the chooser is
  // dropped unshown.
  eng::Node* host = targetNode ? targetNode.get() : getParent();
  if (!host) return;
  host->addChild(chooser, kChooserDepth);
  std::weak_ptr<TestPickerNode> weak = weakSelfAs<TestPickerNode>();
  chooser->setCallBack([weak](TestLayerBase& layer, const Value& row) {
    if (auto self = weak.lock()) self->updateNameWithId(TestPickerLayer::getDataId(row));
    std::weak_ptr<eng::Node> chosen = std::static_pointer_cast<eng::Node>(layer.shared_from_this());
    // Removal waits until this callback has returned, so the chooser is not taken down while its
    // own click is still being handled. The weak pointer covers a chooser that goes earlier.
    performWithDelay(
        layer,
        [chosen] {
          if (auto node = chosen.lock()) node->removeFromParent();
        },
        kChooserRemoveDelay);
  });
}

}  // namespace mj
