/*
 * Builds a toast in its constructor, message first, because the strip's size follows from the
 * measured and possibly shrunk text. The fade is separate: nothing disappears until moveOut is
 * called, which runs matching actions on message and strip and reports back from the message's
 * side.
 */
#include "app/uikit/ToastNode.h"

#include "app/engineExt/ExtLog.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

std::shared_ptr<ToastNode> ToastNode::create(const std::optional<std::string>& msg, const ToastParams& params) {
  if (!msg) {
    extLogError("ToastNode msg is nil");
    return nullptr;
  }
  return std::make_shared<ToastNode>(*msg, params);
}

ToastNode::ToastNode(const std::string& msg, const ToastParams& p) {
  extLogInfo("showed toast context：" + msg);
  label_ = newRZLable({.text = msg, .font = p.fontName, .size = p.fontSize, .color = eng::Color4B(p.fontColor)});
  label_->setAnchorPoint({0.0f, 0.0f});
  label_->setPosition(kMarginX, kMarginY);
  addChild(label_, 1);

  const eng::Size text = label_->getContentSize();
  const float screenWidth = screenSize().width;
  float width = text.width + 2.0f * kMarginX;
  float scale = 1.0f;
  // On a screen 1136 wide, a text of 1000 would need 1236, so it is scaled by (1136 - 236) / 1000
  // = 0.9. The margins are not scaled. The second condition keeps an empty text from being divided
  // by.
  if (width > screenWidth && text.width > 0.0f) {
    scale = (screenWidth - 2.0f * kMarginX) / text.width;
    label_->setScale(scale);
    width = screenWidth;
  }
  // The text size was measured before scaling, so the scale is applied to the height here.
  const eng::Size size{width, text.height * scale + 2.0f * kMarginY};
  // A toast may come up on a screen that has not loaded the kit's sheet (the login screen, as
  // the first scene after it is built): the toast brings its own strip.
  addPlist(kSheet);
  background_ = newScale9Sprite(kBackground, 0.0f, 0.0f, size);
  background_->setAnchorPoint({0.0f, 0.0f});
  addChild(background_, 0);
  setContentSize(size);
}

void ToastNode::moveOut(std::function<void(ToastNode&)> callback, double delay, double fadeSeconds) {
  // Works only on a toast already held by a shared_ptr, as create returns it.
  std::weak_ptr<eng::Node> weak = weak_from_this();
  label_->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeOut::create(fadeSeconds),
                                           eng::CallFunc::create([weak, callback = std::move(callback)] {
                                             auto self = std::static_pointer_cast<ToastNode>(weak.lock());
                                             if (self && callback) callback(*self);
                                           })}));
  background_->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeOut::create(fadeSeconds)}));
}

}  // namespace mj
