/*
 * Assembles the frame shared by the debug panels and the controls placed on them. init puts the
 * backdrops at negative depths and the title and close button at depth 5, which leaves the depths
 * between for a subclass's content. A chosen row leaves through reportRow, while edits and toggles
 * go straight to the handlers given to the factories. Parameter lists work in two steps:
 * addParamGrid sets up the grid, and fillParamRow fills a cell the panel has made for it.
 */
#include "app/views/test/TestLayerBase.h"

#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/network/Network.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

constexpr const char* kSystemFont = "Arial";
constexpr const char* kEditFont = "Paint Boy";

eng::Color4B opaque(eng::Color3B c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

// ---- TestInputNode

std::string TestInputNode::getText() const { return input_ ? input_->getText() : std::string(); }

// Without an edit box the text is dropped, and getText goes on returning an empty string.
void TestInputNode::setText(const std::string& text) {
  if (input_) input_->setText(text);
}

// ---- TestLayerBase

TestLayerBase::TestLayerBase(Value params) : params_(std::move(params)) {}

void TestLayerBase::init() {
  AlertLayerBase::init();
  const eng::Size screen = screenSize();
  setContentSize(screen);
  backdrop_ = eng::LayerColor::create({0, 0, 0, kBackdropAlpha}, screen.width, screen.height);
  backdrop_->setName("testBackdrop");
  // Depth -10 leaves -9 free for addSecondBackdrop, still behind the content.
  addChild(backdrop_, -10);
  // Nothing below the panel hears a touch that lands on it.
  setBlock(*this, true);

  title_ = newLabel(getTitle(), kTitleSize, kTestWhite);
  title_->setName("testTitle");
  // Half the band down is the title's middle line: y = 600 on a screen 640 high.
  place(title_, 10.0f, screen.height - kTitleBand / 2.0f, {0.0f, 0.5f}, 5);

  closeButton_ = newButton("关闭", kCloseSize);
  closeButton_->setName("testClose");
  place(closeButton_, screen.width - 10.0f, screen.height - 5.0f, {1.0f, 1.0f}, 5);
  onClick(*closeButton_, selfAs<TestLayerBase>(), &TestLayerBase::close);
}

// An absent name gives an empty title; any other value appears in its text form.
std::string TestLayerBase::getTitle() const {
  const Value& name = params_["name"];
  return name.isAbsent() ? std::string() : name.toString();
}

void TestLayerBase::reportRow(const Value& row) {
  if (!callback_) return;
  // The callback may close this panel: it is held for the call.
  auto keep = selfAs<TestLayerBase>();
  // The copy keeps the running function alive if the handler calls setCallBack on this panel,
  // which would otherwise destroy it in the middle of its own call.
  Callback callback = callback_;
  callback(*this, row);
}

void TestLayerBase::close() { hide(true); }

void TestLayerBase::coverPanelBelow() {
  if (backdrop_) backdrop_->setOpacity(255);
}

// The opacity itself is the record, so there is no separate flag to keep in step; before init has
// made the backdrop the answer is false.
bool TestLayerBase::coversPanelBelow() const { return backdrop_ && backdrop_->getOpacity() == 255; }

void TestLayerBase::addSecondBackdrop() {
  const eng::Size screen = screenSize();
  // One layer at alpha 200 lets about 22% of the picture below through, two about 5%. The node is
  // not kept in a field, so each call adds another layer.
  addChild(eng::LayerColor::create({0, 0, 0, kBackdropAlpha}, screen.width, screen.height), -9);
}

std::shared_ptr<eng::EditBox> TestLayerBase::newEditbox(eng::Size size) {
  EditBoxParams p;
  p.size = size;
  p.fontSize = 22.0f;
  p.fontName = kEditFont;
  p.textColor = eng::Color4B{255, 0, 0, 255};
  p.placeHolderFontColor = eng::Color4B{155, 155, 155, 255};
  p.text = std::string();
  // The mj:: prefix reaches the free function; the bare name would find this member instead. The
  // result can be null, so callers check it before use.
  auto box = mj::newEditbox(p);
  if (box) box->setAnchorPoint({0.0f, 0.5f});
  return box;
}

std::shared_ptr<eng::Label> TestLayerBase::newLabel(const std::string& text, float fontSize, eng::Color3B colour) {
  auto label = eng::Label::createWithSystemFont(text, kSystemFont, fontSize, {}, eng::TextHAlignment::Left,
                                                eng::TextVAlignment::Center);
  label->setTextColor(opaque(colour));
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

std::shared_ptr<RZButton> TestLayerBase::newButton(const std::string& title, float fontSize, eng::Color3B colour) {
  auto label = newLabel(title, fontSize, colour);
  auto blank = eng::Node::create();
  // The label is made first because its measured size becomes the button's size. The empty node
  // serves as the background, so nothing but the text is seen.
  auto button = RZButton::createWithNode(label->getContentSize(), blank, nullptr, nullptr, nullptr, label);
  button->setOnScale(ButtonHelper::kScaleButtonPressScale);
  button->setTitleForState(title, kNormalButtonState);
  return button;
}

std::shared_ptr<RZButton> TestLayerBase::newSwitchButton(const std::string& normalTitle,
                                                         const std::string& selectedTitle, float fontSize,
                                                         eng::Color3B colour) {
  // The size is measured from normalTitle; selectedTitle plays no part in it.
  auto button = newButton(normalTitle, fontSize, colour);
  button->setTitleForState(selectedTitle, kSelectedButtonState);
  return button;
}

std::shared_ptr<TestInputNode> TestLayerBase::newInput(const std::string& title, float width, const std::string& text,
                                                       TestInputNode::Changed changed, eng::Color3B labelColour,
                                                       bool disabled) {
  auto node = makeView<TestInputNode>();
  const float h = TestInputNode::kHeight;
  node->title_ = newLabel(title, 26.0f, labelColour);
  node->title_->setPosition(0.0f, h / 2.0f);
  node->addChild(node->title_, 1);
  // With a title 90 wide and `width` 200, the grey box starts at 100, the edit box at 102 with a
  // width of 196, and the whole node is 300 wide.
  const float left = node->title_->getContentSize().width + 10.0f;
  node->box_ = eng::LayerColor::create({200, 200, 200, 255}, width, h);
  node->box_->setPosition(left, 0.0f);
  node->addChild(node->box_, 0);
  node->input_ = newEditbox({width - 4.0f, h});
  // If no edit box could be made, the node still comes back with its title and grey box, and
  // getInput gives null.
  if (node->input_) {
    node->input_->setFontSize(26.0f);
    node->input_->setText(text);
    node->input_->setEnabled(!disabled);
    node->input_->setPosition(left + 2.0f, h / 2.0f);
    node->input_->setName("input");
    if (changed) {
      // Other edit box events are ignored. The box arrives as an argument, so the callback need
      // not capture it and cannot keep it alive.
      node->input_->setEventCallback([changed](eng::EditBoxEvent event, eng::EditBox& box) {
        if (event == eng::EditBoxEvent::Changed) changed(box, box.getText());
      });
    }
    node->addChild(node->input_, 2);
  }
  node->setContentSize({left + width, h});
  return node;
}

std::shared_ptr<TestSwitchNode> TestLayerBase::newSwitchButtonEx(const std::string& title, bool on,
                                                                 eng::Color3B colour) {
  auto node = makeView<TestSwitchNode>();
  LabelParams p;
  p.text = title;
  p.size = 26.0f;
  p.color = opaque(colour);
  auto label = newRZLable(p);
  node->switch_ = ButtonHelper::createSwitchButton();
  // A missing switch counts as size zero, so the node is then as wide as its label and has no
  // height.
  const eng::Size sw = node->switch_ ? node->switch_->getContentSize() : eng::Size{};
  const float labelWidth = label ? label->getContentSize().width : 0.0f;
  if (label) {
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(0.0f, sw.height / 2.0f);
    node->addChild(label, 1);
  }
  if (node->switch_) {
    node->switch_->setOn(on);
    node->switch_->setAnchorPoint({0.0f, 0.0f});
    // No gap is added here, unlike in newInput: the switch begins exactly where the label ends.
    node->switch_->setPosition(labelWidth, 0.0f);
    node->addChild(node->switch_, 1);
  }
  node->setContentSize({labelWidth + sw.width, sw.height});
  return node;
}

void TestLayerBase::toast(const std::string& text, double seconds) {
  auto controller = ControllerBase::current();
  // Without a current controller or a toast layer the text is silently dropped.
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text, seconds);
}

}  // namespace mj

namespace mj {

// The result speaks only of the sending; the answer comes later through `done`. Whatever `done`
// captures must still be valid then, which the overload taking a panel ensures by holding it
// weakly.
bool TestLayerBase::sendGameRequest(std::string name, Value data, std::function<void(RequestBase& answered)> done) {
  auto request = std::make_shared<RequestBase>(std::move(data), std::move(done), std::move(name));
  return gSocketClient().sendGameServer(request);
}

std::shared_ptr<GridViewLayer> TestLayerBase::addParamGrid(float rowHeight, int rows) {
  const eng::Size screen = screenSize();
  auto grid = GridViewLayer::create();
  grid->setName("paramGrid");
  // TestLayerBase has no gridCellAtIndex of its own, so a subclass that calls this has to supply
  // it.
  grid->setTarget(selfAs<TestLayerBase>());
  grid->setColumn(1);
  grid->setIsFillTopDown(true);
  grid->setAutoEnableScroll(true);
  grid->setOnceUpdateCellCount(-1);
  grid->setCellSize({screen.width - 40.0f, rowHeight});
  grid->setCellPaddingSize({0.0f, 2.0f});
  grid->setViewPaddingRect({20.0f, 0.0f, 20.0f, 20.0f});
  // The grid ends below the title band, so scrolled rows do not run under the title: 640 becomes
  // 560.
  grid->setSize({screen.width, screen.height - kTitleBand});
  grid->setCellNumber(rows);
  addChild(grid, 2);
  // Cells may be asked for from here on, before the caller holds the returned grid, so the data
  // they read must be ready before this method is called.
  grid->reloadView();
  return grid;
}

void TestLayerBase::fillParamRow(eng::Node& cell, eng::Size size, const ParamRow& row) {
  // Everything is placed from the middle. In a cell 920 x 66 the name ends at 460, the frame
  // covers 466 to 874 and starts 7 up, and the edit box covers 470 to 870, leaving 4 points of
  // frame on each side.
  const float middle = size.width / 2.0f;
  auto name = eng::Label::createWithSystemFont(row.name, "Arial", 24.0f);
  name->setTextColor({0, 0, 0, 255});
  name->setAnchorPoint({1.0f, 0.5f});
  name->setPosition(middle, size.height / 2.0f);
  cell.addChild(name);
  if (row.truthValue) {
    auto button = newSwitchButton("否", "是", 28.0f, {0, 90, 255});
    button->setName("paramSwitch");
    button->setSelected(row.selected);
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(middle + 10.0f, size.height / 2.0f);
    // The handler is copied, since `row` is a reference that need not outlive this call. The
    // selection flips first, so the handler receives the new state: a first tap on "否" reports
    // true.
    button->setClickedListener([toggled = row.toggled](RZButton& b) {
      b.setSelected(!b.getSelected());
      if (toggled) toggled(b.getSelected());
    });
    cell.addChild(button);
    return;
  }
  auto frame = eng::LayerColor::create({220, 220, 220, 255}, 408.0f, 52.0f);
  frame->setName("paramFrame");
  frame->setPosition(middle + 6.0f, (size.height - 52.0f) / 2.0f);
  cell.addChild(frame);
  auto box = newEditbox({400.0f, 44.0f});
  // Without an edit box the cell keeps its name and an empty frame.
  if (!box) return;
  box->setName("paramEdit");
  box->setFontSize(25.0f);
  if (row.inputMode) box->setInputMode(*row.inputMode);
  box->setText(row.text);
  box->setPosition(middle + 10.0f, size.height / 2.0f);
  box->setEventCallback([edited = row.edited](eng::EditBoxEvent event, eng::EditBox& box) {
    if (event == eng::EditBoxEvent::Changed && edited) edited(box.getText());
  });
  cell.addChild(box);
}

}  // namespace mj
