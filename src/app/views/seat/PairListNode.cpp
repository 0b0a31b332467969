/*
 * Builds four meld views for one seat, fills them from a meld list and plays an effect on the meld
 * that was just made. The slot entries are sized and placed first, and the layout step turns each
 * into a view through the factory. From then on the views stay, and new data only refills or
 * empties them. The effect is started by a bus message, which is heard only between the end of the
 * enter transition and the start of the exit transition.
 */
#include "app/views/seat/PairListNode.h"

#include "app/views/game/seat/SeatAnimations.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mj {

PairListNode::PairListNode(int direction, PairNodeFactory pairNodeClass)
    : direction_(direction), pairNodeClass_(std::move(pairNodeClass)) {
  // Tests the member, because the parameter has already been moved from at this point.
  if (!pairNodeClass_) {
    eng::logInfo("pairNodeClass nil");
    pairNodeClass_ = [] { return makeView<PairNode>(0, 19, 18); };
  }
}

void PairListNode::init() {
  // The entries must exist before the hooks below write into them, and initLayout reads them, so
  // it runs last.
  infoList_.assign(kSlotCount, CardSlotInfo{});
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
  initLayout();
}

void PairListNode::initLayout() {
  pairNodeArr_.clear();
  for (const auto& slot : infoList_) {
    auto pair = pairNodeClass_();
    pair->setAnchorPoint({slot.anchorX, slot.anchorY});
    pair->setPosition(slot.x, slot.y);
    pair->setScale(slot.scale);
    addChild(pair, slot.zorder);
    pairNodeArr_.push_back(std::move(pair));
  }
}

void PairListNode::setPairCardDataArr(const std::vector<PairData>& pairs) {
  // Goes over the slots, not the melds: with two melds, slots 0 and 1 are filled and 2 and 3
  // emptied. Melds past the fourth are ignored.
  for (std::size_t i = 0; i < pairNodeArr_.size(); ++i) {
    pairNodeArr_[i]->setPairData(i < pairs.size() ? std::optional<PairData>(pairs[i]) : std::nullopt);
  }
}

void PairListNode::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  // A null skin is passed on as it is; each PairNode then looks up the current one itself.
  for (auto& pair : pairNodeArr_) pair->setCardBackground(skin);
}

std::shared_ptr<eng::Node> PairListNode::newShangPaiAnim() {
  auto effect = SeatShangPaiAnim::create();
  effect->setName("SeatShangPaiAnim");
  return effect;
}

void PairListNode::handleShowShangPaiAnim(const Value& msg) {
  // A message for another direction, or with no numeric targetDir, is dropped.
  if (!msg["targetDir"].isNumber() || msg["targetDir"].asInt() != direction_) return;
  const int card = static_cast<int>(msg["card"].asInt(0));
  std::weak_ptr<PairListNode> weak = weakSelfAs<PairListNode>();
  runAction(eng::Sequence::create({
      eng::DelayTime::create(0.3),
      eng::CallFunc::create([weak, card] {
        // The list may be gone when the delay ends, so the action holds only a weak reference. The
        // meld is looked up now, not when the message came, so melds set during the 0.3 seconds
        // count.
        auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<PairNode> chosen;
        for (const auto& pair : self->pairNodeArr_) {
          if (!pair->getPairData()) continue;
          // Set before the test, so the last filled slot is the fallback. With melds starting on
          // 5, 12 and 21, card 12 stops at the second, while card 30 matches none and leaves the
          // third.
          chosen = pair;
          const auto cards = pair->getPairData()->getCards();
          if (!cards.empty() && cards[0] == card) break;
        }
        if (!chosen) return;
        const float scale = chosen->getCardNodeArr().empty() ? 1.0f : chosen->getCardNodeArr()[0]->getScale();
        auto effect = self->newShangPaiAnim();
        effect->setRotation(self->animRotation_);
        effect->setScale(scale);
        const auto& size = chosen->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        // The tiles have z-orders from 1 up by default, so -100 draws the effect behind them.
        chosen->addChild(effect, -100);
      }),
  }));
}

void PairListNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(
      *this, [this](const MsgEvent& e) { handleShowShangPaiAnim(e.msg); }, "show_shangpai_anim");
}

void PairListNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
