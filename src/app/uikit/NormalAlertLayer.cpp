/*
 * Builds a dialog around a message: init makes the message first, derives the dialog's height from
 * it, then adds buttons, frame and a message area that scrolls when the text is too tall. Presses
 * on the buttons, the frame's close button and the area outside end in the three report functions.
 * Those let the alert's target answer, and hide the alert when the target has no matching
 * interface.
 */
#include "app/uikit/NormalAlertLayer.h"

#include <algorithm>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr eng::Color3B kMessageColour{64, 24, 0};
constexpr float kButtonRow = 88.0f;
constexpr float kMargin = 30.0f;
constexpr float kButtonGap = 10.0f;

}  // namespace

AlertData AlertData::fromRow(const Value& row) {
  AlertData data;
  // Assigns only the inherited text part; the remaining fields keep their defaults, and so does
  // the id when the row holds no number for it.
  static_cast<excel::AlertText&>(data) = excel::AlertTable::textOf(row);
  if (row["id"].isNumber()) data.id = row["id"].asInt();
  return data;
}

NormalAlertLayer::NormalAlertLayer(AlertData data) : data_(std::move(data)) {}

void NormalAlertLayer::makeMessage() {
  const std::string& msg = data_.msg;
  // Markup needs the rich label, and without TTF fonts plain text uses it as well.
  const bool rich = msg.find("<div") != std::string::npos || msg.find("<img") != std::string::npos || !useTTF();
  if (rich) {
    RichLabelParams params;
    params.fontSize = 23;
    params.lineSpace = 5;
    params.maxWidth = kMessageWidth;
    params.fontColor = kMessageColour;
    // An alignment other than left or right, an empty one included, is centred; the plain label
    // below follows the same rule.
    params.align = data_.alignment == "左对齐" ? "左对齐" : data_.alignment == "右对齐" ? "右对齐" : "居中";
    auto label = UiRichLabel::create(params);
    label->setString(msg);
    message_ = label;
    return;
  }
  const eng::TextHAlignment align = data_.alignment == "左对齐"   ? eng::TextHAlignment::Left
                                    : data_.alignment == "右对齐" ? eng::TextHAlignment::Right
                                                                  : eng::TextHAlignment::Center;
  auto label = newRZLable({.text = msg,
                           .size = 23,
                           .color = eng::Color4B(kMessageColour),
                           .align = align,
                           .valign = eng::TextVAlignment::Center,
                           .dimensions = {kMessageWidth, 0}});
  label->setLineHeight(28);
  message_ = label;
}

void NormalAlertLayer::init() {
  AlertLayerBase::init();
  setId(data_.id);
  setEnableBackKeyToClose(data_.enableBack);
  setEnableOutside(data_.enableOutside);
  addBlockLayer();
  // The buttons' and the frame's pictures are in the shared public sheet, which not every screen
  // loads itself.
  addPlist("texture/public.plist");

  const float band = data_.title.empty() ? 28.0f : 56.0f;
  // Must precede the layout, because the measured message height decides the dialog's size.
  makeMessage();
  const float messageHeight = message_->getContentSize().height;

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);

  const bool hasLeft = !data_.leftBtnTitle.empty();
  const bool hasRight = !data_.rightBtnTitle.empty();
  // True with exactly one button; neither none nor two counts as single.
  singleButton_ = hasLeft != hasRight;
  const bool hasButtons = hasLeft || hasRight;

  // With a title, a button and a message 100 high this is 56 + 30 + 100 + 98 + 30 = 314, before
  // the limits apply.
  float height = band + kMargin + messageHeight + (hasButtons ? kButtonRow + kButtonGap : 0.0f) + kMargin;
  height = std::clamp(height, kMinHeight, kMaxHeight);
  const eng::Size size{kWidth, height};
  setContentSize(size);
  root->setContentSize(size);

  // The buttons hang below this layer and keep their listeners, so a strong handle in a listener
  // would form a cycle and keep the layer alive.
  std::weak_ptr<NormalAlertLayer> weak = weakSelfAs<NormalAlertLayer>();
  const auto makeButton = [&](std::int64_t type, const std::string& title, float x, bool left) {
    auto button = ButtonHelper::createButtonWithType(type, title);
    // A null button is handed back unplaced, so left_ or right_ can be null although a title was
    // given.
    if (!button) return button;
    button->setAnchorPoint({0.5f, 0.0f});
    button->setPosition(x, kMargin);
    button->setClickedListener([weak, left](RZButton& b) {
      // The locked handle keeps the layer alive through the call, even if the answer closes the
      // alert.
      auto self = weak.lock();
      if (!self) return;
      if (left) {
        self->leftOnClicked(b);
      } else {
        self->rightOnClicked(b);
      }
    });
    root->addChild(button, 10);
    return button;
  };
  const float centre = kWidth / 2.0f;
  // Two buttons stand kButtonOffset to either side of the centre; a lone one stands in the centre.
  if (hasLeft)
    left_ = makeButton(data_.leftBtnType, data_.leftBtnTitle, hasRight ? centre - kButtonOffset : centre, true);
  if (hasRight) {
    right_ = makeButton(data_.rightBtnType, data_.rightBtnTitle, hasLeft ? centre + kButtonOffset : centre, false);
  }

  frame_ = AlertFrameNode::create({.title = data_.title, .close = data_.needCloseBtn, .frameSize = size});
  // The frame reports its close button to its target, so without this line
  // frameNodeDidClickedClose would not be reached.
  frame_->setTarget(selfAs<NormalAlertLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setPosition(0.0f, 0.0f);
  root->addChild(frame_, 0);

  const float areaBottom = hasButtons ? kMargin + kButtonRow + kButtonGap : kMargin;
  // Takes away what the height sum added: 314 - 56 - 158 = 100, just the message's height. Only a
  // clamped height makes the two differ: at the upper limit the area is too short and scrolls, at
  // the lower one the message has room to spare.
  const float areaHeight = height - band - (hasButtons ? kMargin + kButtonRow + kButtonGap + kMargin : 2.0f * kMargin);
  placeMessage(areaBottom, areaHeight);

  show(true);
}

// Needs message_ and the root node, so init calls it after both are set.
void NormalAlertLayer::placeMessage(float areaBottom, float areaHeight) {
  const float messageHeight = message_->getContentSize().height;
  area_ = eng::ScrollView::create({kMessageWidth, areaHeight});
  area_->setPosition(40.0f, areaBottom);
  getRootNode()->addChild(area_, 5);
  if (auto* rich = dynamic_cast<UiRichLabel*>(message_.get())) {
    rich->setAnchorPoint(messageHeight <= areaHeight ? eng::Vec2{0.5f, 0.5f} : eng::Vec2{0.5f, 0.0f});
  } else {
    message_->setAnchorPoint(messageHeight <= areaHeight ? eng::Vec2{0.5f, 0.5f} : eng::Vec2{0.5f, 0.0f});
  }
  if (messageHeight <= areaHeight) {
    // It fits: centred in the area, which neither scrolls nor bounces.
    area_->setContainerSize({kMessageWidth, areaHeight});
    message_->setPosition(kMessageWidth / 2.0f, areaHeight / 2.0f);
    area_->setDirection(eng::ScrollDirection::None);
    area_->setBounceable(false);
  } else {
    // The container is as tall as the message, which stands on its bottom edge. For a message of
    // 500 in an area of 200 the offset becomes 200 - 500 = -300, which lowers the container until
    // its top meets the area's top.
    area_->setContainerSize({kMessageWidth, messageHeight});
    message_->setPosition(kMessageWidth / 2.0f, 0.0f);
    area_->setDirection(eng::ScrollDirection::Vertical);
    area_->setBounceable(true);
    // The start of the message shows first.
    area_->setContentOffset({0.0f, areaHeight - messageHeight});
  }
  area_->addToContainer(message_);
}

void NormalAlertLayer::leftOnClicked(RZButton& button) { reportLeftPress(*this, button); }

void NormalAlertLayer::rightOnClicked(RZButton& button) { reportRightPress(*this, button); }

void NormalAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

// Only reports the wish to close; a target with the close interface decides whether the alert goes
// away.
void NormalAlertLayer::close() { reportClosePress(*this); }

void NormalAlertLayer::blockLayerDidClicked(BlockLayer&) {
  if (getEnableOutside()) close();
}

void reportLeftPress(AlertLayerBase& alert, RZButton& button) {
  // The handle is held through the call: the answer may release the target.
  auto target = alert.getTarget();
  // A target that has this interface takes over entirely, and the alert is not hidden here. No
  // target, or one without the interface, gives a null cast and the alert hides itself.
  if (auto* t = dynamic_cast<AlertDidClickedLeft*>(target.get())) {
    t->alertDidClickedLeft(alert, button);
  } else {
    alert.hide(true);
  }
}

void reportRightPress(AlertLayerBase& alert, RZButton& button) {
  // Held through the call for the same reason as in reportLeftPress.
  auto target = alert.getTarget();
  if (auto* t = dynamic_cast<AlertDidClickedRight*>(target.get())) {
    t->alertDidClickedRight(alert, button);
  } else {
    alert.hide(true);
  }
}

void reportClosePress(AlertLayerBase& alert) {
  auto target = alert.getTarget();
  // Each press has its own interface, so a target may answer the buttons and still leave closing
  // to the default hide.
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) {
    t->alertDidClickedClose(alert);
  } else {
    alert.hide(true);
  }
}

}  // namespace mj
