#include "app/views/seat/OutCardsNodeBase.h"

#include <algorithm>
#include <functional>

#include "app/views/game/seat/SeatAnimations.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"

namespace mj {

OutCardsNodeBase::OutCardsNodeBase(int direction) : direction_(direction) {}

void OutCardsNodeBase::init() {
  initConfig();
  initLayout();
  getHandNodeCardAnim();
}

void OutCardsNodeBase::initConfig() {
  infoList_.assign(28, OutSlotInfo{});
  initState();
  initPosInfo();
}

std::shared_ptr<CardNode> OutCardsNodeBase::newCardNode() { return CardNode::create(); }

void OutCardsNodeBase::initLayout() {
  cardNodeArr_.clear();
  cardNodeArr_.reserve(infoList_.size());
  for (const auto& slot : infoList_) {
    auto node = newCardNode();
    node->setCardState(slot.state);
    node->setAnchorPoint({0.5f, 0.0f});
    node->setPosition(slot.x, slot.y);
    node->setScale(slot.scale);
    addChild(node, slot.zorder, slot.tag);
    cardNodeArr_.push_back(std::move(node));
  }
  outFalgNode_ = eng::Node::create();
  outFalgNode_->setVisible(false);
  addChild(outFalgNode_, 100);
  order_.reserve(infoList_.size());
}

void OutCardsNodeBase::assignAlongOrder(const std::vector<int>& order, int discards, int wins) {
  const int n = static_cast<int>(order.size());
  for (int i = 1; i <= n; ++i) {
    auto& slot = infoList_[static_cast<std::size_t>(order[static_cast<std::size_t>(i - 1)])];
    slot.outIndex = 0;
    slot.winIndex = 0;
    if (i <= discards) slot.outIndex = i;
    else if (i >= n - wins + 1) slot.winIndex = n - i + 1;
  }
}

std::vector<OutSlotInfo>& OutCardsNodeBase::getResetInfoList(int discards, int wins, std::optional<int>) {
  order_.clear();
  for (std::size_t i = 0; i < infoList_.size(); ++i) order_.push_back(static_cast<int>(i));
  assignAlongOrder(order_, discards, wins);
  return infoList_;
}

void OutCardsNodeBase::resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                                 std::optional<int> breakpoint, bool lastDiscardWasWon) {
  const int d = static_cast<int>(discards.size());
  const int w = static_cast<int>(wins.size());
  const auto& slots = getResetInfoList(d, w, breakpoint);
  std::shared_ptr<CardNode> next, lastOut, lastWin;
  for (std::size_t i = 0; i < slots.size() && i < cardNodeArr_.size(); ++i) {
    const auto& slot = slots[i];
    auto& node = cardNodeArr_[i];
    if (slot.outIndex > 0 && slot.outIndex <= d) {
      node->setCardData(discards[static_cast<std::size_t>(slot.outIndex - 1)]);
      node->setShowHuMark(lastDiscardWasWon && slot.outIndex == d);
      lastOut = node;
    } else if (slot.winIndex > 0 && slot.winIndex <= w) {
      node->setCardData(wins[static_cast<std::size_t>(slot.winIndex - 1)]);
      node->setShowHuMark(true);
      if (slot.winIndex == w) lastWin = node;
    } else {
      node->setCardData(std::nullopt);
      node->setShowHuMark(false);
    }
    if (!next && !node->getCardData()) next = node;
  }
  nextOutCardNode_ = std::move(next);
  lastOutCardNode_ = std::move(lastOut);
  lastWinCardNode_ = std::move(lastWin);
  enableBothHandMode_ = true;
}

void OutCardsNodeBase::showOutFlag(const CardData& tile) {
  const auto& last = lastOutCardNode_;
  if (!last || !last->getCardData() || last->getCardData()->getId() != tile.getId()) {
    hideOutFlag();
    return;
  }
  const auto& size = last->getContentSize();
  const auto& anchor = last->getAnchorPoint();
  const float sx = last->getScaleX(), sy = last->getScaleY();
  const eng::Vec2 pos = last->getPosition();
  const float left = pos.x - anchor.x * size.width * sx;
  const float bottom = pos.y - anchor.y * size.height * sy;
  if (outFlagOnTile_) {
    outFalgNode_->setPosition(left + size.width * sx / 2, bottom + size.height * sy * 0.7f + 6);
    showOutFlagArrow();
    return;
  }
  // The arrow stands on the tile's top edge: at the low end of its bob it touches the tile, so it
  // points at the discard without hiding any of its face. The face picture may reach a little
  // above the tile's block, so the highest drawn part of the tile counts as its top.
  float top = bottom + size.height * sy;
  std::function<void(const eng::Node&)> highest = [&](const eng::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (!child->isVisible()) continue;
      const eng::Size own = child->getContentSize();
      if (own.width > 0 && own.height > 0) {
        for (float x : {0.0f, own.width}) {
          for (float y : {0.0f, own.height}) top = std::max(top, convertToNodeSpace(child->convertToWorldSpace({x, y})).y);
        }
      }
      highest(*child);
    }
  };
  highest(*last);
  outFalgNode_->setPosition(left + size.width * sx / 2, top + 6);
  showOutFlagArrow();
}

void OutCardsNodeBase::showOutFlagArrow() {
  if (!outFalgNode_->getChildByTag(1)) {
    addPlist(kArrowSheet);
    auto arrow = eng::Sprite::createWithSpriteFrameName(kArrowFrame);
    arrow->setAnchorPoint({0.5f, 0.0f});
    arrow->setPosition(0, 6);
    outFalgNode_->addChild(arrow, 1, 1);
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(0.3, {0, 6}),
        eng::MoveTo::create(0.3, {0, -6}),
    })));
  }
  outFalgNode_->setVisible(true);
}

void OutCardsNodeBase::hideOutFlag() {
  if (outFalgNode_) outFalgNode_->setVisible(false);
}

void OutCardsNodeBase::clear() {
  hideOutFlag();
  resetData({}, {}, std::nullopt, false);
}

void OutCardsNodeBase::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  cardBackgroundData_ = skin;
  for (auto& node : cardNodeArr_) node->setCardBgData(skin);
}

std::shared_ptr<eng::Node> OutCardsNodeBase::newFangPaoAnim() {
  auto effect = SeatFangPaoAnim::create();
  effect->setName("SeatFangPaoAnim");
  return effect;
}

std::shared_ptr<eng::Node> OutCardsNodeBase::newHuPaiAnim() {
  auto effect = SeatHuPaiAnim::create();
  effect->setName("SeatHuPaiAnim");
  return effect;
}

void OutCardsNodeBase::handleShowFangPaoAnim(const Value& msg) {
  if (!msg["targetDir"].isNumber() || msg["targetDir"].asInt() != direction_) return;
  if (!lastOutCardNode_ || !lastOutCardNode_->getCardData()) return;
  auto effect = newFangPaoAnim();
  const auto& size = lastOutCardNode_->getContentSize();
  effect->setPosition(size.width / 2, size.height / 2 + 20);
  lastOutCardNode_->addChild(effect, 100);
}

void OutCardsNodeBase::handleShowHuPaiAnim(const Value& msg) {
  if (!(msg["isRaVaravGame"].isBool() && msg["isRaVaravGame"].asBool())) return;
  if (!msg["targetDir"].isNumber() || msg["targetDir"].asInt() != direction_) return;
  std::weak_ptr<OutCardsNodeBase> weak = weakSelfAs<OutCardsNodeBase>();
  runAction(eng::Sequence::create({
      eng::DelayTime::create(0.3),
      eng::CallFunc::create([weak] {
        auto self = weak.lock();
        if (!self || !self->lastWinCardNode_ || !self->lastWinCardNode_->getCardData()) return;
        auto effect = self->newHuPaiAnim();
        const auto& size = self->lastWinCardNode_->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        self->lastWinCardNode_->addChild(effect, 100);
      }),
  }));
}

void OutCardsNodeBase::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(*this, [this](const MsgEvent& e) { handleShowFangPaoAnim(e.msg); }, "show_fangpao_anim");
  regMsg(*this, [this](const MsgEvent& e) { handleShowHuPaiAnim(e.msg); }, "show_hupai_anim");
}

void OutCardsNodeBase::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj

#include "app/views/seat/HandNodeBase.h"

namespace mj {

void OutCardsNodeBase::setHandNodeCardData(std::int64_t handId, const std::vector<std::int64_t>& adorns) {
  if (auto node = getHandNodeCardAnim()) node->setHandData(handId, adorns);
}

}  // namespace mj
