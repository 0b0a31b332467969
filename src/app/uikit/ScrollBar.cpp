/*
 * Sizes and places a scroll bar's thumb from two lengths, the view's window and its list, both
 * measured once when the bar is made. The factory refuses lists that hardly overflow, then places
 * the thumb and hooks the view's scroll callback, so that later moves run through the same placing
 * step. Thumb length and travel both derive from those stored lengths, which do not change
 * afterwards.
 */
#include "app/uikit/ScrollBar.h"

#include <algorithm>

#include "app/engineExt/DisplayFactories.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

std::shared_ptr<ScrollBar> ScrollBar::create(const std::shared_ptr<eng::ScrollView>& view, Axis axis, const Look& look,
                                             float slack) {
  if (!view) return nullptr;
  const bool across = axis == Axis::Horizontal;
  const eng::Size windowSize = view->getViewSize();
  const eng::Size contentSize = view->getContainerSize();
  const float window = across ? windowSize.width : windowSize.height;
  const float content = across ? contentSize.width : contentSize.height;
  // With a slack of 0 or more, a bar that gets past here has content > window > 0, which the
  // divisions in init and follow rely on.
  if (window <= 0.0f || content - window <= slack) return nullptr;
  auto bar = makeView<ScrollBar>(axis, look, window, content);
  // Placed once by hand, since the callback below reports only later scrolling.
  bar->follow(*view);
  std::weak_ptr<ScrollBar> weak = bar;
  view->setScrollCallback([weak](eng::ScrollView& scrolled) {
    if (auto self = weak.lock()) self->follow(scrolled);
  });
  return bar;
}

ScrollBar::ScrollBar(Axis axis, Look look, float window, float content)
    : axis_(axis), look_(std::move(look)), window_(window), content_(content) {}

void ScrollBar::init() {
  const bool across = axis_ == Axis::Horizontal;
  // A window of 400 on a list of 1000 gives 400 * 400 / 1000 = 160. The inner min keeps the lower
  // bound from exceeding the upper one, which std::clamp requires, when the look's minimum is
  // longer than the window.
  thumbLength_ = std::clamp(window_ * window_ / content_, std::min(look_.minThumbLength, window_), window_);
  float thickness = look_.thickness;
  if (!look_.thumbPicture.empty()) {
    auto picture = newSprite(look_.thumbPicture);
    const eng::Size own = picture->getContentSize();
    thickness = across ? own.height : own.width;
    // Stretched along the axis only: across it the picture keeps its own thickness.
    if (across) {
      picture->setScaleX(thumbLength_ / std::max(1.0f, own.width));
    } else {
      picture->setScaleY(thumbLength_ / std::max(1.0f, own.height));
    }
    thumb_ = picture;
  } else {
    thumb_ = across ? eng::LayerColor::create(look_.thumbColour, thumbLength_, thickness)
                    : eng::LayerColor::create(look_.thumbColour, thickness, thumbLength_);
  }
  thumb_->setAnchorPoint({0.0f, 0.0f});
  setContentSize(across ? eng::Size{window_, thickness} : eng::Size{thickness, window_});
  setAnchorPoint({0.0f, 0.0f});
  if (look_.trackColour) {
    track_ = eng::LayerColor::create(*look_.trackColour, getContentSize().width, getContentSize().height);
    track_->setAnchorPoint({0.0f, 0.0f});
    addChild(track_, 0);
  }
  addChild(thumb_, 1);
}

void ScrollBar::follow(const eng::ScrollView& view) {
  if (!thumb_) return;
  const bool across = axis_ == Axis::Horizontal;
  const eng::Vec2 offset = view.getContentOffset();
  // The offset runs from 0 (the list's bottom-left corner at the window's: its left end or its
  // bottom in view) to window - content (its right end or its top in view).
  const float done = std::clamp((across ? offset.x : offset.y) / (window_ - content_), 0.0f, 1.0f);
  // The thumb travels only the track's free part. With window 400, list 1000 and thumb 160, an
  // offset of -150 gives -150 / -600 = 0.25, so the thumb starts at 0.25 * 240 = 60. The clamp
  // above holds it on the track when the list is pulled past an end.
  const float at = done * (window_ - thumbLength_);
  if (across) {
    thumb_->setPosition(at, 0.0f);
  } else {
    thumb_->setPosition(0.0f, at);
  }
}

}  // namespace mj
