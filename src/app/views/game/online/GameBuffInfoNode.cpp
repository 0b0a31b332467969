/*
 * Counts a buff figure up beside its icon and hides it after a pause. resetBuffInfo picks the
 * entry, playAnim resets the count and starts the ticker, and tick raises the figure until it
 * reaches the target. The ticker and the delayed hide run on different nodes, so a restart has to
 * stop both.
 */
#include "app/views/game/online/GameBuffInfoNode.h"

#include <cstdlib>
#include <random>
#include <string>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void GameBuffInfoNode::init() {
  // The buff icons are the table settlement's.
  addPlist(kIconPlist);
  setCascadeOpacityEnabled(true);
  icon_ = newSprite();
  icon_->setAnchorPoint({1.0f, 0.5f});
  icon_->setPosition(0, 0);
  addChild(icon_);
  RichLabelParams params;
  params.charSpace = -4.0f;
  label_ = UiRichLabel::create(params);
  label_->setAnchorPoint(0.0f, 0.5f);
  label_->setScale(0.6f);
  label_->setPosition(2, 0);
  addChild(label_);
  // The ticker lives on its own node, so stopping it never touches the delayed hide.
  ticker_ = eng::Node::create();
  addChild(ticker_);
  setVisible(false);
}

void GameBuffInfoNode::resetBuffInfo(const std::optional<BuffCountList>& list) {
  ticker_->stopAllActions();
  // A hide left over from the last count would otherwise blank the new one halfway.
  stopAllActions();
  if (!list || list->empty()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  playAnim(list->front().id, list->front().count);
}

void GameBuffInfoNode::playAnim(std::int64_t id, std::optional<std::int64_t> count) {
  ticker_->stopAllActions();
  stopAllActions();
  // A missing count becomes 0, which the first tick already treats as reached.
  target_ = count.value_or(0);
  elapsed_ = 0.0;
  showSpriteSource(*icon_, "#table_settle_buff_icon_" + std::to_string(id) + ".png");
  showFigure(0);
  std::weak_ptr<GameBuffInfoNode> weak = weakSelfAs<GameBuffInfoNode>();
  schedule(
      *ticker_,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      kTick);
}

void GameBuffInfoNode::tick() {
  elapsed_ += kTick;
  const int r = std::uniform_int_distribution<int>(-100, 100)(uiKit().random());
  // With target 100, elapsed 0.25 and r = 50 this gives 100 / 0.5 x 0.25 x 1.05 = 52.5, cut to 52.
  // The jitter can make a figure smaller than the one before.
  auto figure = static_cast<std::int64_t>(static_cast<double>(target_) / kRiseSeconds * elapsed_ * (1.0 + r / 1000.0));
  // Because of the jitter the end comes between the 14th and the 17th tick for a count other than
  // 0.
  if (std::llabs(figure) >= std::llabs(target_)) {
    ticker_->stopAllActions();
    showFigure(target_);
    std::weak_ptr<GameBuffInfoNode> weak = weakSelfAs<GameBuffInfoNode>();
    performWithDelay(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->setVisible(false);
        },
        kHideAfter);
    return;
  }
  showFigure(figure);
}

void GameBuffInfoNode::showFigure(std::int64_t figure) {
  shown_ = "+" + std::to_string(figure);
  label_->setString(formatNumberStr(shown_, kDigitPrefix));
}

}  // namespace mj
