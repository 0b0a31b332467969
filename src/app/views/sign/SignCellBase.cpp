/*
 * Draws one sign-in day as a stack of layers: backdrop, clipped glow and sparks, reward buttons,
 * name, badge, veil and stamp. init builds the fixed layers and resetData sets them from the day's
 * data and its signed, expired and today flags, making glow and sparks only when first needed.
 * showSignAnimate plays the change to signed on a cell already filled, then restores the backdrop
 * name that resetData stored and removes the day's effects. Presses on a reward go through its
 * item node to the listener.
 */
#include "app/views/sign/SignCellBase.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {
namespace {

constexpr float kItemRise = 20.0f;      // the rewards stand above the centre line
constexpr float kNameBottom = 28.0f;    // the name's centre above the bottom
constexpr float kSignHeight = 0.46f;    // the stamp's centre, of the height
constexpr float kVeilShorter = 12.0f;   // the veil leaves the bottom strip uncovered
constexpr float kEmitterBelow = 68.0f;  // the sparks rise from below the rewards
constexpr float kGlowTurn = -20.0f;     // degrees a second
constexpr std::uint8_t kGlowOpacity = 204;
constexpr float kStampStart = 5.0f;

// An item without a numeric id gives no record, which empties the slot. A missing count alone
// still gives a record, with ItemRecord's own default count.
std::optional<ItemRecord> recordOf(const Value& item) {
  if (!item["id"].isNumber()) return std::nullopt;
  ItemRecord record;
  record.id = item["id"].asInt();
  if (item["count"].isNumber()) record.count = item["count"].asInt();
  return record;
}

// Searches depth first, so callers need not know how deep the button helper nests the holder
// around the item. Returns null when there is none.
SignItemNode* itemNodeIn(const eng::Node& node) {
  for (const auto& child : node.getChildren()) {
    if (auto* item = dynamic_cast<SignItemNode*>(child.get())) return item;
    if (auto* deeper = itemNodeIn(*child)) return deeper;
  }
  return nullptr;
}

}  // namespace

void SignCellBase::init() {
  NodeBase::init();
  addPlist(kSheet);
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});

  rootNode_ = eng::Node::create();
  rootNode_->setContentSize(size_);
  addChild(rootNode_);

  bgNode_ = newScale9Sprite(kDefaultBg, size_.width / 2.0f, size_.height / 2.0f, size_, kBgInsets);
  rootNode_->addChild(bgNode_, 0);

  // The clip area is one unit smaller on each side than the cell, which keeps the turning glow and
  // the sparks off the outermost edge.
  clippingNode_ = eng::ClippingRectangleNode::create(eng::Rect{1.0f, 1.0f, size_.width - 2.0f, size_.height - 2.0f});
  clippingNode_->setContentSize(size_);
  rootNode_->addChild(clippingNode_, 1);

  // For other counts no buttons are made. itemNodeArr_ then stays empty, and the reward and glow
  // loops in resetData do nothing.
  if (itemCount_ == 1 || itemCount_ == 2) {
    const auto count = static_cast<std::size_t>(itemCount_);
    for (std::size_t i = 0; i < count; ++i) {
      auto button = newItemButton();
      button->setPosition(itemCentre(i, count));
      button->setName("signCellItem" + std::to_string(i + 1));
      rootNode_->addChild(button, 2);
      itemNodeArr_.push_back(button);
    }
  }

  nameLabel_ = dialogs::label("", kNameFontSize, eng::Color3B{255, 255, 255});
  nameLabel_->setAnchorPoint({0.5f, 0.5f});
  nameLabel_->setPosition(size_.width / 2.0f, kNameBottom);
  rootNode_->addChild(nameLabel_, 3);

  vipNode_ = newSprite(kVipBadge);
  vipNode_->setAnchorPoint({0.0f, 1.0f});
  vipNode_->setPosition(0.0f, size_.height);
  vipNode_->setVisible(false);
  rootNode_->addChild(vipNode_, 4);

  // Raising the centre by half of what the height loses keeps the top edge in place. For a height
  // of 180 the veil is 168 tall, centred at 96, and covers 12 to 180.
  signMark_ = newScale9Sprite(kVeil, size_.width / 2.0f, (size_.height + kVeilShorter) / 2.0f,
                              eng::Size{size_.width, size_.height - kVeilShorter});
  signMark_->setVisible(false);
  rootNode_->addChild(signMark_, 5);

  signNode_ = newSprite(kSignedStamp, size_.width / 2.0f, size_.height * kSignHeight);
  signNode_->setVisible(false);
  rootNode_->addChild(signNode_, 6);
}

// Two rewards stand at one third and two thirds of the width, for example at 50 and 100 in a cell
// 150 wide. Other counts get the middle.
eng::Vec2 SignCellBase::itemCentre(std::size_t index, std::size_t count) const {
  const float y = size_.height / 2.0f + kItemRise;
  if (count == 2) return {size_.width * static_cast<float>(index + 1) / 3.0f, y};
  return {size_.width / 2.0f, y};
}

std::shared_ptr<RZButton> SignCellBase::newItemButton() {
  auto holder = eng::Node::create();
  holder->setContentSize({kItemButtonSide, kItemButtonSide});
  auto item = SignItemNode::create(true);
  item->setAnchorPoint({0.5f, 0.5f});
  item->setScale(kItemScale);
  item->setPosition(kItemButtonSide / 2.0f, kItemButtonSide / 2.0f);
  holder->addChild(item);
  auto button = ButtonHelper::createScaleButton(holder, 1.03f);
  button->setAnchorPoint({0.5f, 0.5f});
  // Both captures are weak because the cell owns the button, the button holds the item, and the
  // listener lives in the button. Strong captures would close that loop.
  std::weak_ptr<SignCellBase> weak = weakSelfAs<SignCellBase>();
  std::weak_ptr<SignItemNode> weakItem = item;
  button->setClickedListener([weak, weakItem](RZButton&) {
    auto self = weak.lock();
    auto node = weakItem.lock();
    if (self && node) self->itemOnClicked(*node);
  });
  return button;
}

// Gives nothing both for a button without an item node and for a node that was reset without a
// record.
std::optional<ItemRecord> SignCellBase::itemOf(const RZButton& button) {
  const SignItemNode* node = itemNodeIn(button);
  return node ? node->getData() : std::nullopt;
}

void SignCellBase::itemOnClicked(SignItemNode& itemNode) {
  // The record is a copy, so the listener may refill this cell while still reading it. A press on
  // an empty slot stops at the next line.
  const auto record = itemNode.getData();
  if (!listener_ || !record) return;
  listener_(*this, *record);
}

// The size is set again after the picture changes, so the backdrop fills the cell whatever size
// the new picture has.
void SignCellBase::showBackdrop(const std::string& name) {
  showSpriteSource(*bgNode_, name, kBgInsets);
  bgNode_->setContentSize(size_);
}

void SignCellBase::resetData(const HongBaoData& data, bool isSigned, bool isExpired, bool isToday) {
  data_ = data;
  // The day's ordinary backdrop is remembered even while today's is shown, because showSignAnimate
  // returns to it once the stamp has landed.
  bgName_ = data.getBgName().value_or(kDefaultBg);
  showBackdrop(isToday && !isSigned ? std::string(kTodayBg) : bgName_);

  vipNode_->setVisible(data.getIsVipDouble());
  vipNode_->setColor(isSigned ? kSignedGrey : eng::Color3B{255, 255, 255});
  const bool stamped = isSigned || isExpired;
  // Signed wins when both flags are set. An unstamped day leaves the old stamp picture in place,
  // since the node is hidden anyway.
  if (stamped) showSpriteSource(*signNode_, isSigned ? kSignedStamp : kExpiredStamp);
  signNode_->setVisible(stamped);
  // showSignAnimate changes scale and opacity, so a refill sets both back to their resting values.
  signNode_->setScale(1.0f);
  signNode_->setOpacity(255);
  signMark_->setVisible(stamped);
  signMark_->setOpacity(255);

  const Value items = data.getItemDataArr();
  // The number of buttons is fixed by init, not by the data. With two buttons and one item the
  // second node is reset to empty, and surplus items are ignored.
  for (std::size_t i = 0; i < itemNodeArr_.size(); ++i) {
    SignItemNode* node = itemNodeIn(*itemNodeArr_[i]);
    if (node) node->resetData(i < items.size() ? recordOf(items[i]) : std::nullopt);
  }

  // The full font size must return before the text is measured, otherwise fitName would judge a
  // new name by the size an earlier long one was shrunk to.
  nameLabel_->setFontSize(kNameFontSize);
  nameLabel_->setString(data.getName());
  fitName();

  // Glows are made once, one behind each reward, and later refills only switch their visibility.
  // They depend on isToday alone, while the sparks also need the day to be unsigned.
  if (isToday && growNode_.empty()) {
    for (const auto& button : itemNodeArr_) {
      auto glow = createGrowSprite();
      glow->setPosition(button->getPosition());
      clippingNode_->addChild(glow, 0);
      growNode_.push_back(glow);
    }
  }
  for (const auto& glow : growNode_) glow->setVisible(isToday);

  const bool sparks = isToday && !isSigned;
  if (sparks && !emitterNode_) {
    emitterNode_ = createEmitter();
    emitterNode_->setPosition(size_.width / 2.0f, size_.height / 2.0f - kEmitterBelow);
    clippingNode_->addChild(emitterNode_, 1);
  }
  if (emitterNode_) emitterNode_->setVisible(sparks);
}

// The size falls in proportion to the overrun: a name twice as wide as kNameMaxWidth gets half of
// kNameFitSize. Names within the limit keep kNameFontSize.
void SignCellBase::fitName() {
  const float width = nameLabel_->getContentSize().width;
  if (width > kNameMaxWidth) nameLabel_->setFontSize(kNameFitSize * kNameMaxWidth / width);
}

std::shared_ptr<eng::Sprite> SignCellBase::createGrowSprite() {
  auto glow = newSprite(kGlow);
  glow->setOpacity(kGlowOpacity);
  // At 20 degrees a second a full turn takes 18 seconds.
  glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, kGlowTurn)));
  return glow;
}

std::shared_ptr<eng::ParticleSystem> SignCellBase::createEmitter() {
  eng::ParticleConfig c;
  c.maxParticles = 50;
  c.duration = -1.0f;
  c.gravity = {0.0f, 0.0f};
  c.angle = 90.0f;
  c.angleVar = 10.0f;
  c.speed = 50.0f;
  c.speedVar = 40.0f;
  // The emitter sits at the middle of the width, so a spread of half the width to either side
  // covers the whole cell.
  c.positionVar = {size_.width / 2.0f, 0.0f};
  c.life = 2.0f;
  c.lifeVar = 1.0f;
  c.startColor = {1.0f, 1.0f, 0.0f, 1.0f};
  c.endColor = {1.0f, 1.0f, 0.0f, 1.0f};
  c.startSize = 20.0f;
  c.startSizeVar = 5.0f;
  c.endSize = 20.0f;
  c.endSizeVar = 5.0f;
  c.emissionRate = 10.0f;
  c.additive = true;
  c.texture = kParticle;
  return eng::ParticleSystem::createWithConfig(c);
}

// Clearing the list and the pointer matters as much as detaching the nodes: resetData takes an
// empty list or null emitter as the sign to build new ones.
void SignCellBase::removeGlowAndSparks() {
  for (const auto& glow : growNode_) glow->removeFromParent();
  growNode_.clear();
  if (emitterNode_) emitterNode_->removeFromParent();
  emitterNode_.reset();
}

// Needs an earlier resetData, which supplies bgName_ and decides whether the badge is visible.
// Veil, badge tint and stamp all run for kStampSeconds and so finish together.
void SignCellBase::showSignAnimate() {
  signMark_->setOpacity(0);
  signMark_->setVisible(true);
  signMark_->runAction(eng::FadeTo::create(kStampSeconds, kVeilOpacity));
  if (vipNode_->isVisible()) vipNode_->runAction(eng::TintTo::create(kStampSeconds, kSignedGrey));

  showSpriteSource(*signNode_, kSignedStamp);
  signNode_->stopAllActions();
  signNode_->setScale(kStampStart);
  // The stamp is made transparent before it is shown, so it does not flash up at five times its
  // size before the fade begins.
  signNode_->setOpacity(0);
  signNode_->setVisible(true);
  std::weak_ptr<SignCellBase> weak = weakSelfAs<SignCellBase>();
  // The callback follows the scaling in the sequence, so today's backdrop, glow and sparks remain
  // until the stamp has shrunk to normal size. The fade runs beside that sequence. The weak
  // pointer lets the cell go away while the action is still pending.
  signNode_->runAction(eng::Spawn::create(
      {eng::Sequence::create({eng::ScaleTo::create(kStampSeconds, 1.0f), eng::CallFunc::create([weak] {
                                if (auto self = weak.lock()) {
                                  self->showBackdrop(self->bgName_);
                                  self->removeGlowAndSparks();
                                }
                              })}),
       eng::FadeTo::create(kStampSeconds, 255)}));

  gAudioMgr().playEffect(std::string(kSignSound) + "." + uiKit().audioFileSuffix);
}

}  // namespace mj
