/*
 * Builds the feedback dialog and hands what the player does in it to the dialog's target. init
 * assembles the parts and shows them; after that the edit box's Changed event drives textChanged,
 * which keeps the count and atLimit_ in step with the text. Submit, hotline and close each look
 * for their own answer interface on the target and call it instead of hiding, so a target that
 * answers also decides when the dialog goes. onExit sends the time the dialog was open.
 */
#include "app/views/public/notice/FeedbackAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

// With these values the box sits in the middle of the frame: 34 + 550 / 2 = 309, half of 618. A
// new box width needs a new left edge to keep it there.
constexpr float kBoxLeft = 34.0f;
constexpr float kBoxTop = 75.0f;
constexpr eng::Size kBoxSize{550, 168};
constexpr eng::Size kPanelSize{556, 230};
constexpr float kButtonBottom = 40.0f;
constexpr float kButtonOffset = 130.0f;
constexpr float kCountBelowBox = 22.0f;
constexpr float kCountInset = 10.0f;
constexpr eng::Color3B kCountFullColour{200, 30, 20};

}  // namespace

void FeedbackAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, true, false);

  frame_ = AlertFrameNode::create({.title = "联系我们", .close = true, .frameSize = size});
  frame_->setTarget(selfAs<FeedbackAlertLayer>());
  root->addChild(frame_, 0);

  // The box's centre: its left edge 34 in, its top 75 down or under the close button, whichever
  // is lower (the box reaches under the button's corner).
  const float boxTop = std::min(kHeight - kBoxTop, frame_->getBodyTop());
  // With the close button out of the way boxTop is 459 - 75 = 384, which puts the centre at (309,
  // 300).
  const eng::Vec2 centre{kBoxLeft + kBoxSize.width / 2.0f, boxTop - kBoxSize.height / 2.0f};
  // The panel hangs from just above the box, clear of the title band.
  auto panel = newScale9Sprite(kPanel, centre.x, boxTop + 3.0f - kPanelSize.height / 2.0f, kPanelSize);
  root->addChild(panel, 1);
  editBox_ = newEditbox({.size = kBoxSize,
                         .placeHolder = "请输入您的宝贵意见",
                         .placeHolderFontColor = eng::Color4B{0, 0, 0, 230},
                         .placeHolderFontSize = 23,
                         .textColor = eng::Color4B{0x40, 0x18, 0x00, 255},
                         .fontSize = 23,
                         .maxLength = kMaxLength,
                         .inputMode = eng::EditBoxInputMode::Any});
  editBox_->setPosition(centre);
  editBox_->setOpacity(127);
  // The dialog owns the box and the box owns the callback, so a strong pointer captured here would
  // keep the dialog alive for good.
  std::weak_ptr<FeedbackAlertLayer> weak = weakSelfAs<FeedbackAlertLayer>();
  editBox_->setEventCallback([weak](eng::EditBoxEvent event, eng::EditBox&) {
    auto self = weak.lock();
    if (self && event == eng::EditBoxEvent::Changed) self->textChanged();
  });
  root->addChild(editBox_, 2);
  // The count stands under the box's right end, inside the panel.
  count_ = dialogs::label("", 20, dialogs::kTextColour, eng::TextHAlignment::Right);
  count_->setName("feedbackCount");
  count_->setAnchorPoint({1.0f, 0.5f});
  count_->setPosition(kBoxLeft + kBoxSize.width - kCountInset, boxTop - kBoxSize.height - kCountBelowBox);
  root->addChild(count_, 2);
  // Fills in the count before the dialog is first shown. It needs count_, which textChanged uses
  // without a check.
  textChanged();

  send_ = dialogs::button(*this, kNewYellowButton, "提  交", std::nullopt, &FeedbackAlertLayer::sendOnClicked);
  call_ = dialogs::button(*this, kNewGreenButton, "客服热线", std::nullopt, &FeedbackAlertLayer::callServiceOnClicked);
  for (auto [button, x] :
       {std::pair{send_, kWidth / 2.0f + kButtonOffset}, std::pair{call_, kWidth / 2.0f - kButtonOffset}}) {
    if (!button) continue;
    // Anchored at the bottom middle, so kButtonBottom is the height of the button's lower edge
    // whatever its image size.
    button->setAnchorPoint({0.5f, 0.0f});
    button->setPosition(x, kButtonBottom);
    root->addChild(button, 3);
  }
  show(true);
}

std::string FeedbackAlertLayer::tooLongToast() {
  return "反馈内容最多" + std::to_string(kMaxLength) + "个字，超出的部分不会录入";
}

// Runs once from init and then on every Changed event. The length is counted in decoded
// characters, not bytes: a Chinese character takes three bytes in UTF-8 but counts as one of the
// 140.
void FeedbackAlertLayer::textChanged() {
  const std::size_t typed = editBox_ ? eng::decodeUtf8(editBox_->getText()).size() : 0;
  const bool full = typed >= static_cast<std::size_t>(kMaxLength);
  count_->setString(std::to_string(typed) + "/" + std::to_string(kMaxLength));
  count_->setTextColor(eng::Color4B(full ? kCountFullColour : dialogs::kTextColour));
  // The box drops what does not fit without a word: the player hears it once per filling.
  if (full && !atLimit_) {
    auto controller = ControllerBase::current();
    if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(tooLongToast());
  }
  // Remembers the state for the next change: going from 139 to 140 shows the toast, further
  // changes at 140 stay silent, and deleting back to 139 arms it again.
  atLimit_ = full;
}

// Without a current controller or its toast layer the message is dropped silently.
void FeedbackAlertLayer::toast(std::int64_t toastId) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToastByConfigId(toastId);
}

// The checks run in order and each failure returns before the target is asked, so the target gets
// only a non-empty text that passed the word check.
void FeedbackAlertLayer::sendOnClicked(RZButton&) {
  const std::string text = editBox_ ? editBox_->getText() : std::string();
  if (text.empty()) {
    toast(ToastId::kInputFeedback);
    return;
  }
  if (gMgr().getSensitiveWordManager().checkWord(text)) {
    toast(ToastId::kInputFeedbackError);
    return;
  }
  auto target = getTarget();
  // A null target makes the cast yield null as well, so a missing target and one without this
  // interface both end in the plain hide.
  if (auto* t = dynamic_cast<FeedbackAlertDidClickedSend*>(target.get())) {
    t->feedbackAlertDidClickedSend(*this, text);
  } else {
    hide(true);
  }
}

void FeedbackAlertLayer::callServiceOnClicked(RZButton&) {
  auto target = getTarget();
  if (auto* t = dynamic_cast<FeedbackAlertDidClickedCallService*>(target.get())) {
    t->feedbackAlertDidClickedCallService(*this);
  } else {
    hide(true);
  }
}

void FeedbackAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void FeedbackAlertLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<FeedbackAlertDidClickedClose*>(target.get())) {
    t->feedbackAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

// reported_ is never set back, so a dialog that leaves the screen more than once still reports a
// single duration, measured from its creation to the first exit.
void FeedbackAlertLayer::onExit() {
  AlertLayerBase::onExit();
  if (reported_) return;
  reported_ = true;
  gRZSTMgr().stAlertDuration(kDurationName, uiKit().deviceSeconds() - getCreateTime());
}

}  // namespace mj
