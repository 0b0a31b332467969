/*
 * Draws the VIP strip of a payment result from a gain text, a points bar and a level badge on its
 * floor sprite. The figures are read from the VIP manager on demand, and awaitingPoints_ decides
 * whether the bar and badge treat today's standing as the one before the purchase. That flag is
 * set once in init and cleared by the points-change message, so the request to play the gain and
 * the arrival of the points may come in either order. The bar's fill leads on to playActionParent,
 * which uses up the manager's level-up flag.
 */
#include "app/views/pay/result/PayVipInfoNode.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/account/AccountNames.h"
#include "app/models/pay/PayManager.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The badge stands clear of the progress bar's word "进度", which ends just left of the bar.
constexpr float kBadgeX = 24.0f;

}  // namespace

// Without current VIP data the result keeps hasData false, and callers test that before using the
// numbers. Each remembered "old" value falls back to one derived from the current standing.
VipProgressState PayVipInfoNode::vipProgressState() {
  VipManager& vip = gMgr().getVipManager();
  VipProgressState s;
  const auto current = vip.getCurrentVipData();
  if (!current) return s;
  s.hasData = true;
  s.currentLevel = vip.getCurrentVipLevel();
  s.currentPoints = current->getIntegral();
  s.currentMaxPoints = current->getMaxIntegral();
  s.oldLevel = vip.getOldLevel().value_or(s.currentLevel);
  s.addedPoints = vip.getVipUpAddIntegral().value_or(0);
  // With 1500 points now, 300 added and no remembered total, the old total is 1200. The floor at 0
  // keeps it from going negative when more was added than is held now, as with 100 held and 300
  // added.
  s.oldPoints = vip.getOldVipInteal().value_or(std::max<std::int64_t>(0, s.currentPoints - s.addedPoints));
  s.oldMaxPoints = vip.getOldVipMaxInteal().value_or(s.currentMaxPoints);
  // Stays empty when no data exists for the following level, so a reader needs a fallback, as
  // didReceivePoints has.
  if (auto next = vip.getVipDataByLevel(s.oldLevel + 1)) s.nextMaxAfterOldLevel = next->getMaxIntegral();
  if (auto next = vip.getVipDataByLevel(s.currentLevel + 1)) s.nextMaxAfterCurrentLevel = next->getMaxIntegral();
  return s;
}

// Keeps the other entries of a map already on the order, while ext data of another type gives way
// to a new map. With no VIP data the order is left as it was, and pointsAtPaymentOf then finds
// only what was there before.
void PayVipInfoNode::markPointsAtPayment(OrderData& order) {
  const auto current = gMgr().getVipManager().getCurrentVipData();
  if (!current) return;
  Value extra = order.getExtData().isMap() ? order.getExtData() : Value::map();
  extra.set(kPointsAtPaymentKey, current->getIntegral());
  order.setExtData(std::move(extra));
}

std::optional<std::int64_t> PayVipInfoNode::pointsAtPaymentOf(const OrderData& order) {
  const Value& points = order.getExtData()[kPointsAtPaymentKey];
  // A noted 0 is a real balance and is returned as such; only a missing or non-numeric entry
  // counts as unknown.
  if (!points.isNumber()) return std::nullopt;
  return points.asInt();
}

// While points are awaited, the old side is overwritten with the current side and the gain is
// zeroed, so the bar has no difference to show even if the manager still remembers an earlier
// rise.
VipProgressState PayVipInfoNode::shownState() const {
  VipProgressState s = vipProgressState();
  if (!awaitingPoints_ || !s.hasData) return s;
  s.oldLevel = s.currentLevel;
  s.oldPoints = s.currentPoints;
  s.oldMaxPoints = s.currentMaxPoints;
  s.addedPoints = 0;
  s.nextMaxAfterOldLevel = s.nextMaxAfterCurrentLevel;
  return s;
}

std::string PayVipInfoNode::pointsText(const GoodsData* goods) {
  const double yuan = goods && goods->getRmb() > 0 ? goods->getRmb() : 1.0;
  // Rounding to hundredths comes before the factor 10, so binary fractions don't leak into the
  // text: 0.29 * 100 falls just short of 29, is rounded to 29 and gives 290. A price of 6 yuan
  // hands 6000 to yuanText.
  return pay::yuanText(std::round(yuan * 100.0) * 10.0);
}

void PayVipInfoNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const std::string points = pointsText(params_.goodsData.get());
  text_ = pay::newRichText("全额购买成功后赠送<div fontColor='cc0e00'>" + points + "</div>贵族积分", 23, kSize.width);
  text_->setAnchorPoint({0.5f, 0.5f});
  text_->setPosition(kSize.width / 2.0f, 80.0f);
  text_->setName("vipText");
  addChild(text_);
  // If 500 was noted and the manager still says 500, the push is outstanding; at 560 it has
  // arrived. Without a noted value, or in another pay state, nothing is awaited and the manager's
  // remembered old values are shown directly.
  if (params_.payState == 1 && params_.pointsAtPayment) {
    const auto current = gMgr().getVipManager().getCurrentVipData();
    awaitingPoints_ = current && current->getIntegral() == *params_.pointsAtPayment;
  }
  VipExpProgressNode::Params bar;
  bar.width = 340.0f;
  bar.payState = params_.payState;
  // The bar is owned by this node and keeps the callback, so a strong capture would form a cycle
  // and neither would be freed.
  std::weak_ptr<PayVipInfoNode> weak = weakSelfAs<PayVipInfoNode>();
  bar.vipState = [weak] {
    auto self = weak.lock();
    return self ? self->shownState() : vipProgressState();
  };
  bar_ = VipExpProgressNode::create(bar);
  bar_->setPosition(105.0f, 12.0f);
  addChild(bar_, 1);
  // Must follow the decision on awaitingPoints_ above, because the badge's level depends on it.
  updateVipIcon(false);
}

// Only builds the badge; the caller adds it and stores it in icon_.
std::shared_ptr<VipIconNode> PayVipInfoNode::newBadge(std::int64_t level, bool grey) {
  auto badge = VipIconNode::create();
  badge->setLevelIcon(formatNumberStr(std::to_string(level), "#font_num_vip_", 1.12), pay::vipBadgeFrame(level));
  badge->setScale(0.7f);
  badge->setPosition(kBadgeX, 30.0f);
  if (grey) setGray(*badge, true);
  return badge;
}

// Unanimated, it replaces badge and floor at once with the standing before the rise, and may be
// repeated. Animated, it turns from whatever icon_ shows to the manager's current level.
void PayVipInfoNode::updateVipIcon(bool animated) {
  VipManager& vip = gMgr().getVipManager();
  const std::int64_t old =
      awaitingPoints_ ? vip.getCurrentVipLevel() : vip.getOldLevel().value_or(vip.getCurrentVipLevel());
  // Level 0 has no badge of its own here: it borrows badge 1, greyed through the second argument
  // of newBadge.
  const std::int64_t shown = old > 0 ? old : 1;
  if (!animated) {
    if (icon_) icon_->removeFromParent();
    if (floor_) floor_->removeFromParent();
    floor_.reset();
    const std::string floor = pay::vipFloorFrame(shown);
    if (!floor.empty()) {
      floor_ = newSprite(floor);
      floor_->setScale(0.7f);
      floor_->setPosition(kBadgeX, 22.0f);
      addChild(floor_, 2);
    }
    icon_ = newBadge(shown, old <= 0);
    addChild(icon_, 3);
    return;
  }
  // The old badge turns away after 1 s and the current level's badge turns in.
  const std::int64_t current = vip.getCurrentVipLevel();
  auto next = newBadge(current > 0 ? current : 1, current <= 0);
  next->setVisible(false);
  addChild(next, 3);
  // icon_ moves to the new badge at once, so getIconNode and the squash in playActionParent don't
  // touch the one turning away, which removes itself at the end of its sequence.
  auto oldBadge = icon_;
  icon_ = next;
  ++flips_;
  if (oldBadge) {
    oldBadge->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0), eng::OrbitCamera::create(0.3, 1, 0, 0, 60, 0, 0), eng::RemoveSelf::create()}));
  }
  // The delay of 1.3 s is the old badge's 1.0 s wait plus its 0.3 s turn, so the two are never
  // visible together.
  next->runAction(eng::Sequence::create(
      {eng::DelayTime::create(1.3), eng::Show::create(), eng::OrbitCamera::create(0.9, 1, 0, 0, 180, 0, 0)}));
  const std::string frame = pay::vipFloorFrame(current > 0 ? current : 1);
  if (floor_ && !frame.empty()) {
    // The floor sprite is kept and only changes its picture, at 1.9 s when its own turn ends.
    auto pedestal = floor_;
    pedestal->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.0), eng::OrbitCamera::create(0.9, 1, 0, 0, 180, 0, 0),
                               eng::CallFunc::create([pedestal, frame] { showSpriteSource(*pedestal, frame); })}));
  }
}

void PayVipInfoNode::playAddExpAnim() {
  // Recorded even when nothing can play yet, so that didReceivePoints knows the gain is due.
  gainAsked_ = true;
  if (awaitingPoints_) return;  // played when the points come
  if (bar_) bar_->setGoodsAddExp();
}

void PayVipInfoNode::didReceivePoints() {
  if (!awaitingPoints_) return;
  // Cleared first because both calls below read it: left set, the badge would jump to the new
  // level and playAddExpAnim would return without playing.
  awaitingPoints_ = false;
  // The standing before the purchase, then the gain when it is due.
  updateVipIcon(false);
  const VipProgressState s = vipProgressState();
  // Puts the bar back to the old standing with no gain, so the fill starts from there. The old
  // maximum stands in when there is no next level.
  if (bar_ && s.hasData) bar_->resetExp(s.oldPoints, s.oldLevel, s.nextMaxAfterOldLevel.value_or(s.oldMaxPoints), 0);
  if (gainAsked_) playAddExpAnim();
}

void PayVipInfoNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  std::weak_ptr<PayVipInfoNode> weak = weakSelfAs<PayVipInfoNode>();
  regMsg(
      *this,
      [weak](const MsgEvent&) {
        if (auto self = weak.lock()) self->didReceivePoints();
      },
      kEventOnPublishVipPointChange);
}

void PayVipInfoNode::onExitTransitionStart() {
  // Pairs with the registration in onEnterTransitionFinish; a node entering again registers anew.
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void PayVipInfoNode::playActionParent() {
  if (eng::FileUtils::instance().fullPathForFilename(kGlowAnimation).empty()) return;
  VipManager& vip = gMgr().getVipManager();
  const bool levelUp = vip.getCanLevelUp();
  if (levelUp) {
    updateVipIcon(true);
    // Using up the flag keeps a second call from turning the badge again. Without the glow file
    // the method has already returned, and the flag stays pending.
    vip.setCanLevelUp(false);
  }
  addPlist(kGlowAnimation);
  auto glow = newSprite("#anim_vipup_glow_01.png");
  glow->setPosition(kBadgeX, 30.0f);
  glow->setVisible(false);
  addChild(glow, 4);
  // A rise cycles frames 1 to 11, a plain gain only 6 to 11. The counter starts at 2 and is raised
  // before use, so calls run from 3 to endTick: 23 calls for a rise, 20 otherwise, 0.1 s apart.
  const int first = levelUp ? 1 : 6;
  const int endTick = levelUp ? 25 : 22;
  auto tick = std::make_shared<int>(2);
  // The call stops its own repeat; it holds its action weakly (a strong hold would keep both alive).
  auto ticker = std::make_shared<std::weak_ptr<eng::Action>>();
  std::weak_ptr<PayVipInfoNode> weak = weakSelfAs<PayVipInfoNode>();
  std::weak_ptr<eng::Sprite> weakGlow = glow;
  *ticker = schedule(
      *this,
      [weak, weakGlow, tick, ticker, first, endTick, levelUp] {
        auto self = weak.lock();
        auto g = weakGlow.lock();
        if (!self || !g) return;
        ++*tick;
        // Odd ticks squash the badge to 0.63 in height and even ones restore 0.7. The plain gain
        // ends on tick 22, so an endTick changed to an odd number would leave the badge squashed.
        if (!levelUp && self->icon_) self->icon_->setScaleY(*tick % 2 == 1 ? 0.9f * 0.7f : 0.7f);
        if (*tick >= 5) {
          // In a rise tick 5 gives frame 1, tick 15 frame 11 and tick 16 frame 1 again; in a plain
          // gain tick 10 gives 11 and tick 11 returns to 6.
          const int frame = first + (*tick - 5) % (11 - first + 1);
          char name[48];
          std::snprintf(name, sizeof name, "#anim_vipup_glow_%02d.png", frame);
          showSpriteSource(*g, std::string(name));
          g->setVisible(true);
        }
        if (*tick >= endTick) {
          g->removeFromParent();
          if (auto action = ticker->lock()) self->stopAction(action);
        }
      },
      0.1);
}

}  // namespace mj
