#include "app/views/test/TestEnterNode.h"

#include <cmath>

#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/test/TestConfig.h"
#include "app/views/test/TestHomeLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

constexpr eng::Color4B kGround{215, 215, 215, 255};
constexpr eng::Color3B kLabelColour{60, 60, 60};

// Pushes the panel on the current controller's alert stack and shows it; false when there is no
// stack or it refused the push (it refuses every push while a web view shows).
bool pushPanel(const std::shared_ptr<AlertLayerBase>& panel) {
  auto controller = ControllerBase::current();
  if (!panel || !controller || !controller->getAlertRootLayer()) return false;
  bool overPanel = false;
  for (const auto& child : controller->getAlertRootLayer()->getChildren()) {
    overPanel = overPanel || (child->isVisible() && dynamic_cast<const TestLayerBase*>(child.get()));
  }
  controller->getAlertRootLayer()->pushAlertLayer(panel);
  if (!panel->getParent()) return false;
  if (auto test = std::dynamic_pointer_cast<TestLayerBase>(panel); test && overPanel) test->coverPanelBelow();
  panel->show(false);
  return true;
}

}  // namespace

void TestMenuLayer::init() {
  setContentSize(screenSize());
  block_ = eng::Node::create();
  block_->setName("testEnterButton");
  block_->setContentSize(kButtonSize);
  block_->setCascadeOpacityEnabled(true);
  block_->setPosition(startOrigin());
  ground_ = eng::LayerColor::create(kGround, kButtonSize.width, kButtonSize.height);
  block_->addChild(ground_, 0);
  label_ = newLabel(kTitle, 34.0f, kLabelColour);
  label_->setName("testEnterLabel");
  label_->setPosition(kButtonSize.width / 2.0f, kButtonSize.height / 2.0f);
  block_->addChild(label_, 1);
  addChild(block_, 1);

  std::weak_ptr<TestMenuLayer> weak = weakSelfAs<TestMenuLayer>();
  addNodeEventListener(
      *block_, NODE_TOUCH_EVENT,
      [weak](const NodeTouchEvent& event) {
        auto self = weak.lock();
        if (!self) return false;
        const eng::Vec2 point{event.x, event.y};
        if (event.name == "began") return self->touchBegan(point);
        if (event.name == "moved") self->touchMoved(point);
        if (event.name == "ended") self->touchEnded(point);
        return true;
      },
      // A touch that begins on the button is the button's alone: a tap on it must not also
      // press the control it lies over. Touches elsewhere are not claimed and pass on.
      true);
}

eng::Vec2 TestMenuLayer::startOrigin() {
  // The top centre holds the lobby's currency counters and the table's far wall. At the left
  // edge just above the own hand's row the block lies between the lobby's activity button and
  // its bottom bar, and at the table below the left wall and beside the own head.
  return {0.0f, kStartBottom};
}

std::shared_ptr<eng::Label> TestMenuLayer::newLabel(const std::string& text, float fontSize, eng::Color3B colour) {
  auto label = eng::Label::createWithSystemFont(text, "Arial", fontSize, {}, eng::TextHAlignment::Center,
                                                eng::TextVAlignment::Center);
  label->setTextColor({colour.r, colour.g, colour.b, 255});
  label->setAnchorPoint({0.5f, 0.5f});
  return label;
}

bool TestMenuLayer::blockContains(eng::Vec2 point) const {
  const eng::Vec2 local = block_->convertToNodeSpace(point);
  return local.x >= 0 && local.y >= 0 && local.x <= kButtonSize.width && local.y <= kButtonSize.height;
}

bool TestMenuLayer::touchBegan(eng::Vec2 point) {
  dragging_ = false;
  if (!blockContains(point)) {
    block_->setOpacity(kDimmedOpacity);
    return false;
  }
  block_->setOpacity(255);
  last_ = point;
  return true;
}

void TestMenuLayer::touchMoved(eng::Vec2 point) {
  if (!dragging_) {
    const eng::Vec2 centre = block_->convertToWorldSpace({kButtonSize.width / 2.0f, kButtonSize.height / 2.0f});
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    dragging_ = std::sqrt(dx * dx + dy * dy) > kDragDistance;
  }
  if (!dragging_) return;
  const eng::Vec2 at = block_->getPosition();
  block_->setPosition(at.x + point.x - last_.x, at.y + point.y - last_.y);
  last_ = point;
}

void TestMenuLayer::touchEnded(eng::Vec2 point) {
  const bool open = !dragging_ && blockContains(point);
  dragging_ = false;
  last_ = {};
  if (open) showTestMenu();
}

void TestMenuLayer::showTestMenu() { openRootMenu(); }

void TestMenuLayer::openRootMenu() {
  auto menu = TestHomeLayer::create(Value::map({{"params", testConfig()}}));
  menu->setCallBack(&TestMenuLayer::homeDidSelected);
  pushPanel(menu);
}

void TestMenuLayer::homeDidSelected(TestLayerBase&, const Value& row) {
  if (row["sceneName"].isString()) {
    sceneServices().enterScene(row["sceneName"].str(), Value(), false);
    return;
  }
  if (!row["viewName"].isString()) return;
  auto panel = createTestPanel(row);
  if (!pushPanel(panel)) return;
  if (auto test = std::dynamic_pointer_cast<TestLayerBase>(panel)) test->setCallBack(&TestMenuLayer::homeDidSelected);
}

}  // namespace mj
