/*
 * Scrolls queued text lines through a clipped window by moving one content node to the left.
 * showMessage starts a frame timer, step decides in each frame whether to add a line, move or
 * finish, and addLine places the line and works out when the next one is due. The positions are
 * shared state: nextOffset_ is a place inside the content, nextPosition_ a content x.
 */
#include "app/uikit/MarqueeBox.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/Director.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

MarqueeBox::MarqueeBox(MarqueeParams p)
    : speed_(p.speed), size_(p.size.value_or(eng::Size{screenSize().width, 30.0f})), source_(std::move(p.source)) {
  // The width has to exceed 285 for a window to remain: 960 gives 675.
  scrollWidth_ = size_.width - 285.0f;
  setAnchorPoint({0.0f, 0.0f});
  setContentSize(size_);
  background_ = newScale9Sprite(kBackground, 0.0f, 0.0f, size_, eng::Rect{179, 1, 500, 1});
  background_->setAnchorPoint({0.0f, 0.0f});
  background_->setOpacity(128);
  background_->setVisible(false);
  addChild(background_, 0);
  window_ = newClippingRectangleNode(eng::Rect{0.0f, 0.0f, scrollWidth_, size_.height});
  window_->setPosition(160.0f, 0.0f);
  addChild(window_, 1);
  content_ = eng::Node::create();
  content_->setAnchorPoint({0.0f, 0.0f});
  content_->setPosition(scrollWidth_, size_.height / 2.0f - 13.0f);
  window_->addChild(content_);
}

MarqueeBox::~MarqueeBox() { stopTimer(); }

void MarqueeBox::stopTimer() {
  // The scheduler is touched only while the director runs, as the destructor may come later than
  // that. Clearing the id makes repeated calls harmless.
  if (timer_ != eng::kInvalidTimer && eng::Director::instance().isStarted()) {
    eng::Director::instance().scheduler().unschedule(timer_);
  }
  timer_ = eng::kInvalidTimer;
}

void MarqueeBox::showMessage() {
  if (timer_ != eng::kInvalidTimer) return;
  background_->setVisible(true);
  // The global timer holds the box weakly, so it does not keep it alive.
  std::weak_ptr<MarqueeBox> weak = weakSelfAs<MarqueeBox>();
  timer_ = eng::Director::instance().scheduler().schedule(
      [weak](float) {
        if (auto self = weak.lock()) self->step();
      },
      0.0);
}

void MarqueeBox::stopScroll() {
  stopTimer();
  scrolling_ = false;
  background_->setVisible(false);
}

bool MarqueeBox::isShowing() const { return background_->isVisible(); }

void MarqueeBox::clearShowContent() {
  scrolling_ = false;
  // nextPosition_ may keep its old value, because with scrolling_ false the next addLine sets it
  // without reading it.
  nextOffset_ = 0.0f;
  content_->removeAllChildren();
  content_->setPositionX(scrollWidth_);
}

void MarqueeBox::reset() {
  stopScroll();
  content_->removeAllChildren();
  content_->setPositionX(scrollWidth_);
  nextPosition_ = 0.0f;
  nextOffset_ = 0.0f;
}

void MarqueeBox::addLine() {
  std::optional<std::string> text = source_ ? source_->getMessage() : std::nullopt;
  if (!text) return;
  RichLabelParams params;
  params.fontSize = 20.0f;
  auto line = UiRichLabel::create(params);
  line->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  line->setString(*text);
  line->setAnchorPoint({0.0f, 0.0f});
  line->setPosition(nextOffset_, 0.0f);
  content_->addChild(line);
  const float w = line->getSize().width;
  const float o = nextOffset_;
  // The content x at which this line's right edge meets the window's. With a window of 675 and a
  // first line of 200 it is 475, and the next offset is 280.
  nextPosition_ = scrollWidth_ - w - o;
  nextOffset_ = o + w + kMarqueeGap;
  lastWidth_ = w;
}

void MarqueeBox::step() {
  if (!content_ || content_->getParent() != window_.get()) {
    stopTimer();
    return;
  }
  const float x = content_->getPositionX();
  const std::size_t queued = source_ ? source_->getMessageCount() : 0;
  if (queued > 0) {
    if (!scrolling_) {
      scrolling_ = true;
      // The first line has no predecessor to wait for, so it goes in at once.
      addLine();
    } else if (x <= nextPosition_ - kMarqueeGap) {
      // With the numbers from addLine this is due at x 395, where offset 280 lies at 675, just
      // outside the right edge.
      addLine();
    } else {
      content_->setPositionX(x - speed_);
    }
    return;
  }
  if (!scrolling_) {
    reset();
    return;
  }
  // The last line's right edge is now 80 points beyond the left edge: x -280 in the same example.
  if (x <= nextPosition_ - scrollWidth_ - kMarqueeGap) {
    reset();
    return;
  }
  // The last line is fully in: a line queued later starts at the same place in the window.
  if (x <= nextPosition_) nextOffset_ += speed_;
  // While nextOffset_ grows by the same step, their sum holds: 475 + 280 and 474 + 281 both give
  // 755.
  content_->setPositionX(x - speed_);
}

void MarqueeBox::onExitTransitionStart() {
  // The lines stay, and nothing here restarts the timer on return; that takes a new showMessage.
  stopScroll();
  NodeBase::onExitTransitionStart();
}

void MarqueeBox::onCleanup() { stopTimer(); }

}  // namespace mj
