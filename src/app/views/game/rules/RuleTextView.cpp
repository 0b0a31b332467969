/*
 * Cuts the text into lines, makes a label for each and stacks them in a scroll view. init lays out
 * the first batch and, if text remains, starts a frame timer that repeats doLoadLabels until
 * finish stops it. labels_ and heights_ grow together, and height_ is the sum of heights_.
 */
#include "app/views/game/rules/RuleTextView.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/rules/RulesText.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

void RuleTextView::init() {
  setContentSize(params_.viewSize);
  container_ = eng::Node::create();
  scroll_ = eng::ScrollView::create(params_.viewSize, container_);
  scroll_->setDirection(eng::ScrollDirection::Vertical);
  scroll_->setBounceable(true);
  scroll_->setTouchEnabled(true);
  addChild(scroll_);
  doLoadLabels(kLinesPerStep);
  scroll_->setContentOffset(scroll_->minContainerOffset());
  if (done_) return;
  std::weak_ptr<RuleTextView> weak = weakSelfAs<RuleTextView>();
  timer_ = scheduleUpdate([weak](float) {
    auto self = weak.lock();
    if (self) self->doLoadLabels(kLinesPerStep);
  });
}

// The end shows only when a further line is asked for: a text of exactly five lines still returns
// true here and finishes on the next step. finish comes before relayout, which needs done_ to fill
// the view.
bool RuleTextView::doLoadLabels(int count) {
  for (int i = 0; i < count && !done_; ++i) {
    if (!doLoadLabel()) finish();
  }
  relayout();
  return !done_;
}

bool RuleTextView::doLoadLabel() {
  auto line = takeRuleLine(remaining_);
  if (!line) return false;
  const auto styled = formats_->styleLine(*line);
  LabelParams p;
  p.text = styled.text;
  p.size = styled.style ? static_cast<float>(styled.style->size) : 20.0f;
  const std::string colour = styled.style ? styled.style->color : std::string("713815");
  const auto rgb = UiRichLabel::convertColor(Value(colour)).value_or(eng::Color3B{0x71, 0x38, 0x15});
  p.color = eng::Color4B{rgb.r, rgb.g, rgb.b, 255};
  p.align = eng::TextHAlignment::Left;
  p.valign = eng::TextVAlignment::Top;
  p.dimensions = {params_.wrapWidth, 0};
  auto label = newRZLable(p);
  if (styled.style && styled.style->bold) label->enableBold();
  label->setAnchorPoint({0.0f, 1.0f});
  container_->addChild(label);
  // Measured after the bold style is set, since that can change the size.
  const float h = styled.text.empty() ? kBlankLineHeight : label->getContentSize().height;
  labels_.push_back(label);
  heights_.push_back(h > 0.0f ? h : kBlankLineHeight);
  height_ += heights_.back();
  return true;
}

// Labels stand top-down in text order from the top of the content.
void RuleTextView::relayout() {
  // Read before the container is resized, because the resize moves the limit it is compared with.
  const bool atTop = scroll_->getContentOffset().y <= scroll_->minContainerOffset().y + 0.5f;
  float content = height_ + params_.topInset;
  if (done_ && params_.fillViewHeight) content = std::max(content, params_.viewSize.height);
  scroll_->setContainerSize({params_.viewSize.width, content});
  // With a content of 300 and an inset of 20, the first label's top is at 280; if it is 46 high,
  // the next starts at 234.
  float top = content - params_.topInset;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i]->setPosition(kLeftMargin, top);
    top -= heights_[i];
  }
  // A reader who has not scrolled yet keeps seeing the beginning while the text grows.
  if (atTop) scroll_->setContentOffset(scroll_->minContainerOffset());
}

void RuleTextView::finish() {
  done_ = true;
  // No timer exists yet when the first batch already uses up the text.
  if (timer_ != eng::kInvalidTimer) {
    unscheduleTimer(timer_);
    timer_ = eng::kInvalidTimer;
  }
}

}  // namespace mj
