#include "app/views/seat/OutCardsNodeBase.h"

#include <algorithm>
#include <functional>

#include "app/uikit/UiKit.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/seat/HandNodeBase.h"
#include "engine/actions/Actions.h"

namespace mj {

OutCardsNodeBase::OutCardsNodeBase(int direction) : direction_(direction) {}

void OutCardsNodeBase::init() {
  initConfig();
  initLayout();
  getHandNodeCardAnim();
}

void OutCardsNodeBase::initConfig() {
  infoList_.assign(static_cast<std::size_t>(slotCount()), OutSlotInfo{});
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

namespace {

// The arrow bobs this far either way of its rest (12 points from end to end).
constexpr float kOutFlagBob = 6.0f;
// Less than this much of a point shared is two boxes touching.
constexpr float kOutFlagTouch = 0.5f;

eng::Rect unite(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::min(a.getMinX(), b.getMinX());
  const float y0 = std::min(a.getMinY(), b.getMinY());
  const float x1 = std::max(a.getMaxX(), b.getMaxX());
  const float y1 = std::max(a.getMaxY(), b.getMaxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

float sharedArea(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > kOutFlagTouch && h > kOutFlagTouch ? w * h : 0.0f;
}

// The box `node` draws in, in the area's space (its own box when it has a size).
std::optional<eng::Rect> boxIn(const eng::Node& area, const eng::Node& node) {
  const eng::Size own = node.getContentSize();
  if (own.width <= 0 || own.height <= 0) return std::nullopt;
  std::optional<eng::Rect> box;
  for (float x : {0.0f, own.width}) {
    for (float y : {0.0f, own.height}) {
      const eng::Vec2 p = area.convertToNodeSpace(node.convertToWorldSpace({x, y}));
      const eng::Rect corner{p.x, p.y, 0.0f, 0.0f};
      box = box ? unite(*box, corner) : corner;
    }
  }
  return box;
}

}  // namespace

void OutCardsNodeBase::showOutFlag(const CardData& tile) {
  const auto& last = lastOutCardNode_;
  if (!last || !last->getCardData() || last->getCardData()->getId() != tile.getId()) {
    hideOutFlag();
    return;
  }
  // The newest tile as drawn: its block and every shown picture on it (a face picture may reach
  // a little beyond the block, as the GuiYang ones do).
  std::optional<eng::Rect> drawnBox = boxIn(*this, *last);
  std::function<void(const eng::Node&)> drawn = [&](const eng::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (!child->isVisible()) continue;
      if (auto box = boxIn(*this, *child)) drawnBox = drawnBox ? unite(*drawnBox, *box) : *box;
      drawn(*child);
    }
  };
  drawn(*last);
  const eng::Rect tileBox = drawnBox.value_or(eng::Rect{last->getPosition(), {}});
  // The faces the arrow keeps clear of: every tile face on the table, in this area (the newest
  // tile's own included), in the seat's hand and melds beside it and in the other seats' areas
  // next to it; not a tile a throw carries.
  std::vector<eng::Rect> faces;
  std::function<void(const eng::Node&)> collect = [&](const eng::Node& node) {
    if (!node.isVisible() || dynamic_cast<const HandNodeBase*>(&node)) return;
    if (const auto* card = dynamic_cast<const CardNode*>(&node)) {
      const auto& face = card->getCardNum();
      if (card->getCardData() && face && face->isVisible()) {
        if (auto box = boxIn(*this, *face)) faces.push_back(*box);
      }
    }
    for (const auto& child : node.getChildren()) collect(*child);
  };
  const eng::Node* table = this;
  while (table->getParent()) table = table->getParent();
  collect(*table);
  const std::optional<eng::Rect> newestFace =
      last->getCardNum() && last->getCardNum()->isVisible() ? boxIn(*this, *last->getCardNum()) : std::nullopt;
  eng::Sprite& arrow = outFlagArrow();
  const float w = arrow.getContentSize().width;
  const float h = arrow.getContentSize().height;
  const float reach = h + 2.0f * kOutFlagBob;  // from the tile's edge to the arrow's far end
  // Above or below, it points at the tile's middle; beside it, at the height of its face (the
  // upper part of a lying tile, whose lower part is its side or lies under the nearer row). Where
  // a neighbour's face is in the way it may slide along the tile's edge, as far as the tile
  // reaches.
  const eng::Rect aimed = newestFace.value_or(tileBox);
  struct Place {
    OutFlagSide side = OutFlagSide::kAbove;
    eng::Vec2 holder;
    float rotation = 0.0f;  // the arrow is drawn pointing down
    eng::Rect box;          // everything the arrow covers over its bob
  };
  const auto placeAt = [&](OutFlagSide side, float slide) -> Place {
    const float cx = tileBox.getMidX() + slide;
    const float cy = aimed.getMidY() + slide;
    switch (side) {
      case OutFlagSide::kAbove:
        return {side, {cx, tileBox.getMaxY() + kOutFlagBob}, 0.0f, {cx - w / 2, tileBox.getMaxY(), w, reach}};
      case OutFlagSide::kBelow:
        return {side, {cx, tileBox.getMinY() - kOutFlagBob}, 180.0f, {cx - w / 2, tileBox.getMinY() - reach, w, reach}};
      case OutFlagSide::kRight:
        return {side, {tileBox.getMaxX() + kOutFlagBob, cy}, 90.0f, {tileBox.getMaxX(), cy - w / 2, reach, w}};
      case OutFlagSide::kLeft:
        return {side, {tileBox.getMinX() - kOutFlagBob, cy}, -90.0f, {tileBox.getMinX() - reach, cy - w / 2, reach, w}};
    }
    return {};
  };
  const auto covers = [&](const Place& place) {
    float covered = 0.0f;
    for (const auto& face : faces) covered += sharedArea(place.box, face);
    return covered;
  };
  // The first place clear of every face, the sides in this order and each first at its middle;
  // with none clear, the one that covers the least.
  std::optional<Place> chosen;
  float least = 0.0f;
  for (OutFlagSide side : {OutFlagSide::kAbove, OutFlagSide::kBelow, OutFlagSide::kRight, OutFlagSide::kLeft}) {
    const bool upright = side == OutFlagSide::kAbove || side == OutFlagSide::kBelow;
    const float room = std::max(0.0f, ((upright ? tileBox.size.width : aimed.size.height) - w) / 2.0f);
    for (float step = 0.0f; step <= room && !(chosen && least == 0.0f); step += 2.0f) {
      for (float slide : {-step, step}) {
        const Place place = placeAt(side, slide);
        const float covered = covers(place);
        if (!chosen || covered < least) {
          chosen = place;
          least = covered;
        }
        if (covered == 0.0f || step == 0.0f) break;
      }
    }
    if (least == 0.0f) break;
  }
  outFlagSide_ = chosen->side;
  outFalgNode_->setPosition(chosen->holder);
  outFalgNode_->setRotation(chosen->rotation);
  outFalgNode_->setVisible(true);
}

eng::Sprite& OutCardsNodeBase::outFlagArrow() {
  if (auto* arrow = dynamic_cast<eng::Sprite*>(outFalgNode_->getChildByTag(1).get())) return *arrow;
  addPlist(kArrowSheet);
  auto arrow = eng::Sprite::createWithSpriteFrameName(kArrowFrame);
  // Its tip at the holder, bobbing toward the tile and away from it.
  arrow->setAnchorPoint({0.5f, 0.0f});
  arrow->setPosition(0, kOutFlagBob);
  outFalgNode_->addChild(arrow, 1, 1);
  arrow->runAction(eng::RepeatForever::create(eng::Sequence::create({
      eng::MoveTo::create(0.3, {0, kOutFlagBob}),
      eng::MoveTo::create(0.3, {0, -kOutFlagBob}),
  })));
  return *arrow;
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
  regMsg(
      *this, [this](const MsgEvent& e) { handleShowFangPaoAnim(e.msg); }, "show_fangpao_anim");
  regMsg(
      *this, [this](const MsgEvent& e) { handleShowHuPaiAnim(e.msg); }, "show_hupai_anim");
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
