/*
 * Plays a hand skin's frame tables by moving a hand sprite, adornment sprites and a carried tile
 * under one root node. setHandData picks the skin, loadPlan fetches the plan and caches the steps
 * of both gestures, and updateHand builds the nodes and shows the first step. For a throw, the
 * mode is chosen first, then setWillOutCardNode supplies the tile and playAnim starts the timer
 * that calls step for each frame. The options decide whether a node draws the hand or carries the
 * tile, and the callbacks tell the owner about landing and end.
 */
#include "app/views/seat/HandNodeBase.h"

#include <algorithm>

#include "app/configs/equip/HandTableEditing.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/Director.h"
#include "engine/base/Log.h"

namespace mj {

HandNodeBase::HandNodeBase(int direction, HandNodeOptions options)
    : direction_(direction), options_(std::move(options)) {
  setAnchorPoint({0.5f, 0.5f});
}

// The timer belongs to the global scheduler, not to this node, so it would go on ticking after the
// node is gone.
HandNodeBase::~HandNodeBase() { stopTimer(); }

void HandNodeBase::init() { setHandData(options_.id, options_.adorns); }

// A changed skin id rebuilds everything, changed adornments alone keep the hand sprite, and equal
// values do nothing. A missing id means skin 1. The first call takes the rebuild path because
// loadedId_ is still empty.
void HandNodeBase::setHandData(std::optional<std::int64_t> skinId, const std::vector<std::int64_t>& adorns) {
  auto& services = tileViewServices();
  // The test skin and adornments kept in the profile (debug builds) for trying skins at the table.
  equip::HandSkinRequest worn;
  worn.handId = skinId;
  worn.adornIds = adorns;
  const equip::HandSkinRequest shown = equip::withTestOverrides(
      std::move(worn), [&services](std::string_view key) { return services.getSetting(key, Value()); },
      services.isRelease);
  std::vector<std::int64_t> adornList = shown.adornIds;
  const std::int64_t id = shown.handId.value_or(1);
  if (!loadedId_ || *loadedId_ != id) {
    if (loadedId_) eng::logInfo("HandNodeBase:setHandData self.id_ = %lld", static_cast<long long>(*loadedId_));
    removeHand();
    loadedId_ = id;
    handId_ = id;
    adorns_ = std::move(adornList);
    // Reads handId_ and adorns_, so both are set before it. It also loads the sprite sheets, which
    // updateHand needs for looking up frames by name.
    loadPlan();
    updateHand();
  } else if (adornList != adorns_) {
    setAdorns(adornList);
    updateHand();
  }
}

// Drops the old sprites and reloads the plan but makes no new sprites; the caller follows up with
// updateHand, as setHandData does.
void HandNodeBase::setAdorns(const std::vector<std::int64_t>& adorns) {
  for (auto& sprite : adornSprites_) sprite->removeFromParent();
  adornSprites_.clear();
  adorns_ = adorns;
  loadPlan();
}

void HandNodeBase::loadPlan() {
  equip::HandSkinRequest request;
  request.handId = handId_;
  request.adornIds = adorns_;
  request.direction = direction_;
  request.hideHand = options_.isHideHand;
  request.hideCard = options_.isHideCard;
  plan_ = tileViewServices().handSkinPlan(request);
  for (int g = 0; g < 2; ++g) {
    const auto& gesture = plan_.gestures[static_cast<std::size_t>(g)];
    // Kept for both gestures, so setMode can switch between them without asking for a new plan and
    // step does not build the list on every tick.
    steps_[static_cast<std::size_t>(g)] = gesture.steps();
    if (!options_.isHideHand && gesture.drawsHand) {
      for (const auto& sheet : gesture.sheets) addPlist(sheet);
    }
  }
}

void HandNodeBase::applyFrame(eng::Sprite& sprite, const equip::HandFrame& frame) {
  // If the frame cannot be set, the sprite keeps its earlier picture and placement together.
  if (!sprite.setSpriteFrame(frame.frameName)) return;
  sprite.setPosition(static_cast<float>(frame.posX), static_cast<float>(frame.posY));
  sprite.setScale(static_cast<float>(frame.scale));
  sprite.setRotation(static_cast<float>(frame.rotation));
}

// Can be called repeatedly: nodes are created only where missing. Drawing order under the root is
// tile 1, hand 2, adornments 3, so the hand covers the tile it holds.
void HandNodeBase::updateHand() {
  if (!root_) {
    root_ = eng::Node::create();
    addChild(root_);
  }
  const auto& gesture = current();
  const auto& steps = currentSteps();
  if (gesture.hand) {
    const auto [w, h] = gesture.boxSize();
    setContentSize({static_cast<float>(w), static_cast<float>(h)});
    if (!options_.isHideHand && gesture.drawsHand && !steps.empty()) {
      if (!handSprite_) {
        handSprite_ = eng::Sprite::create();
        root_->addChild(handSprite_, 2);
      }
      if (steps.front().hand) applyFrame(*handSprite_, *steps.front().hand);
      while (adornSprites_.size() < gesture.adorns.size()) {
        auto sprite = eng::Sprite::create();
        root_->addChild(sprite, 3);
        adornSprites_.push_back(std::move(sprite));
      }
      for (std::size_t i = 0; i < adornSprites_.size(); ++i) {
        const bool has = i < gesture.adorns.size() && i < steps.front().adorns.size() && steps.front().adorns[i];
        // Sprites are added but not removed here, so after a change to a gesture with fewer
        // adornments the surplus ones are hidden. With 3 sprites and 2 adornments, the third goes
        // invisible.
        adornSprites_[i]->setVisible(i < gesture.adorns.size());
        if (has) applyFrame(*adornSprites_[i], *steps.front().adorns[i]);
      }
    }
    if (!options_.isHideCard && !container_) {
      container_ = eng::Node::create();
      root_->addChild(container_, 1);
    }
  } else {
    setContentSize({0, 0});
  }
  const auto& size = getContentSize();
  // The root sits in the middle of the box, so frame positions count from the box centre, not from
  // its corner.
  root_->setPosition(size.width / 2, size.height / 2);
}

eng::Vec2 HandNodeBase::getEndPos() const {
  const auto [x, y] = current().endPos();
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Besides dropping the tile, this puts the container back to the first step's pose, so the next
// tile does not start where the last one ended.
void HandNodeBase::removeCard() {
  if (card_) {
    card_->removeFromParent();
    card_.reset();
  }
  const auto& steps = currentSteps();
  if (container_ && !steps.empty() && steps.front().card) {
    const auto& f = *steps.front().card;
    container_->setPosition(static_cast<float>(f.posX), static_cast<float>(f.posY));
    container_->setScale(static_cast<float>(f.scale));
    container_->setRotation(static_cast<float>(f.rotation));
  }
}

// Leaves root_ in place for the next updateHand. With the steps emptied, a playAnim before the
// next load ends at once through the empty case in step.
void HandNodeBase::removeHand() {
  stopTimer();
  if (handSprite_) handSprite_->removeFromParent();
  handSprite_.reset();
  if (card_) card_->removeFromParent();
  card_.reset();
  if (container_) container_->removeFromParent();
  container_.reset();
  for (auto& sprite : adornSprites_) sprite->removeFromParent();
  adornSprites_.clear();
  plan_ = {};
  steps_ = {};
}

// Uses the steps of the current mode, so setMode has to come first. Without a container or a card
// track in that gesture, the old tile is removed and no new one is made.
void HandNodeBase::setWillOutCardNode(const CardNode& slot, const CardData& tile) {
  removeCard();
  const auto& steps = currentSteps();
  if (card_ || !container_ || !current().card || steps.empty() || !steps.front().card) return;
  // Takes over the slot's depth, so the moving tile is drawn in the same order among its siblings
  // as the tile it stands for.
  setLocalZOrder(slot.getLocalZOrder());
  const auto& first = *steps.front().card;
  endScale_ = slot.getScale();
  // Scale and state of the target slot are remembered for the resting steps, so the carried tile
  // finishes looking like the slot's own. A slot state of 0 counts as unset and falls back to the
  // first step's state.
  endState_ = slot.getCardState() ? slot.getCardState() : first.state;
  container_->setPosition(static_cast<float>(first.posX), static_cast<float>(first.posY));
  container_->setScale(static_cast<float>(first.scale));
  container_->setRotation(static_cast<float>(first.rotation));
  card_ = CardNode::create(tile, first.state);
  container_->addChild(card_);
}

void HandNodeBase::playAnim() {
  frame_ = 1;
  setVisible(true);
  if (timer_ != eng::kInvalidTimer) return;  // a throw still playing starts over at its pace
  // Shows the first frame now instead of one frame time later. With 3 steps, step 1 is drawn here
  // and the timer draws 2 and 3, so the end callback comes after two frame times.
  step();
  if (frame_ == 1) return;  // a single frame (or nothing to show) ended at once
  std::weak_ptr<HandNodeBase> weak = weakSelfAs<HandNodeBase>();
  timer_ = eng::Director::instance().scheduler().schedule(
      [weak](float) {
        // The locked pointer keeps the node alive for the whole step, even if a callback drops the
        // owner's last reference.
        if (auto self = weak.lock()) self->step();
      },
      plan_.frameTime);
}

void HandNodeBase::step() {
  const auto& steps = currentSteps();
  const int n = static_cast<int>(steps.size());
  if (n == 0) {
    // Nothing to show: the throw ends at once, so whoever waits for the landing goes on.
    stopTimer();
    frame_ = 1;
    auto done = endCallback_;
    if (done) done(*this);
    return;
  }
  // The mode or the plan may have changed to a shorter list during a throw. With frame_ at 20 and
  // 12 steps, the last step is drawn and the throw then ends.
  const int f = std::min(frame_, n);
  const auto& s = steps[static_cast<std::size_t>(f - 1)];
  // Only a node that hides the hand moves the tile and gives the landing callback and sound, so
  // two nodes playing the same throw do not report it twice.
  if (options_.isHideHand && s.card && container_) {
    if (s.landing) {
      if (fallingCallback_) fallingCallback_(*this);
      tileViewServices().playSound("dapai");
    }
    // A resting step takes scale and state from the slot, but position and rotation still come
    // from the frame table.
    if (s.resting) {
      if (card_) card_->setCardState(endState_);
      container_->setScale(endScale_);
    } else {
      if (card_) card_->setCardState(s.card->state);
      container_->setScale(static_cast<float>(s.card->scale));
    }
    container_->setPosition(static_cast<float>(s.card->posX), static_cast<float>(s.card->posY));
    container_->setRotation(static_cast<float>(s.card->rotation));
  }
  if (!options_.isHideHand && handSprite_ && s.hand) applyFrame(*handSprite_, *s.hand);
  if (!options_.isHideHand) {
    for (std::size_t i = 0; i < adornSprites_.size() && i < s.adorns.size(); ++i) {
      if (s.adorns[i]) applyFrame(*adornSprites_[i], *s.adorns[i]);
    }
  }
  ++frame_;
  if (frame_ > n) {
    // Frame and timer are reset before the callback, so it can call playAnim for a new throw. With
    // the timer still set, playAnim would return early without scheduling anything.
    frame_ = 1;
    stopTimer();
    // Keep the callback alive while it runs: it may set a new one.
    auto done = endCallback_;
    if (done) done(*this);
  }
}

void HandNodeBase::stopTimer() {
  if (timer_ == eng::kInvalidTimer) return;
  // The destructor can get here when the director is not running; the scheduler is then left alone
  // and only the stored id is cleared.
  if (eng::Director::instance().isStarted()) eng::Director::instance().scheduler().unschedule(timer_);
  timer_ = eng::kInvalidTimer;
}

void HandNodeBase::onExitTransitionStart() {
  stopTimer();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
