/*
 * Draws a player's head at the table: picture, frame, nickname strip, bean or gold strip, VIP
 * badge, buffs, a breathing glow and fire. init builds the fixed parts, mostly hidden, and
 * resetData then feeds a player record through the setters, which show or hide their own part. The
 * setters for nickname, gold and VIP level remember their last value and return early when it is
 * unchanged, so repeated refreshes cost little. clear returns the head to its empty state.
 * GameReadyNode is a separate small node that shows or hides the ready picture.
 */
#include "app/views/game/heads/GameHeadNode.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/engineExt/TextHelpers.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"

namespace mj {

namespace {

constexpr float kCentre = GameHeadNode::kBox / 2.0f;
constexpr eng::Vec2 kFramePicturePlace{47.0f, 37.0f};

// Strips blanks at both ends and keeps those inside. For two spaces, "ab" and one space, first is
// 2 and last is 3, so substr(2, 2) gives "ab". Text of blanks alone gives an empty string, caught
// before last is used in the length.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<eng::Node> GameHeadNode::getMarkSprite() {
  // The rectangle is centred on the node's origin, running from minus half to plus half on both
  // axes.
  const float half = kPicture / 2.0f;
  return newRoundRectNode(eng::Rect{-half, -half, kPicture, kPicture}, 4.0f);
}

std::shared_ptr<eng::Node> GameHeadNode::getClippingDecorateNode() {
  // The strip is kept in a member because init positions it and setNickname fills it. It stays
  // hidden until there is a nickname. The black backing has alpha 204 of 255, which is 80 percent.
  nicknameStrip_ = eng::Node::create();
  nicknameStrip_->setContentSize({kBox, 22});
  nicknameStrip_->setAnchorPoint({0.5f, 0.5f});
  nicknameStrip_->addChild(eng::LayerColor::create({0, 0, 0, 204}, kBox, 22), 0);
  LabelParams params;
  params.size = kNicknameSize;
  nicknameLabel_ = newRZLable(params);
  nicknameStrip_->addChild(nicknameLabel_, 1);
  nicknameStrip_->setVisible(false);
  return nicknameStrip_;
}

std::shared_ptr<eng::Node> GameHeadNode::getFrameSprite() {
  // The picture sits in a box-sized holder, so setHeadFrameOffset can move it without moving the
  // holder that init orders among the layers.
  frameNode_ = eng::Node::create();
  frameNode_->setContentSize({kBox, kBox});
  frameNode_->setAnchorPoint({0.5f, 0.5f});
  framePicture_ = newSprite(kFrameFrame);
  framePicture_->setPosition(kFramePicturePlace);
  frameNode_->addChild(framePicture_);
  return frameNode_;
}

void GameHeadNode::init() {
  // The sheets are loaded before the base init and before any sprite is made here, because frames
  // are looked up by name at creation.
  addPlist("texture/table_public.plist");
  addPlist("texture/font_num_jiesuan_yellow.plist");
  HeadButtonNode::init();
  setAnchorPoint({0.5f, 0.5f});
  const auto& content = getContentNode();
  getHeadImage()->setContentSize({kPicture, kPicture});
  if (const auto& clip = getClipping()) clip->setLocalZOrder(1);
  // The strip and the frame are created in getClippingDecorateNode and getFrameSprite, not here,
  // so both are tested before use.
  if (nicknameStrip_) nicknameStrip_->setPosition(kCentre, kCentre - 30.0f);
  if (frameNode_) frameNode_->setLocalZOrder(5);

  // Within the content node the backing lies at -10, the fire of addFireEffect at -1, the glow at
  // 4, and the gold strip, VIP badge and buffs at 20. A new part needs an order that fits between
  // these.
  backing_ = newSprite(kBackingFrame, kCentre, kCentre);
  content->addChild(backing_, -10);

  glow_ = newSprite(kGlowFrame, 48, 37);
  glow_->setVisible(false);
  content->addChild(glow_, 4);

  goldStrip_ = eng::Node::create();
  goldStrip_->setContentSize({kBox, kGoldStripHeight});
  goldStrip_->setAnchorPoint({0.5f, 0.5f});
  goldStrip_->setPosition(kCentre, kGoldStripY);
  // Lets a colour set on the strip reach its backing and label too.
  goldStrip_->setCascadeColorEnabled(true);
  goldBacking_ = newScale9Sprite(kGoldBgFrame, kCentre, kGoldStripHeight / 2, eng::Size{kBox, kGoldStripHeight});
  goldStrip_->addChild(goldBacking_, 0);
  RichLabelParams goldParams;
  goldParams.fontSize = 18;
  goldParams.fontColor = {251, 242, 0};
  goldLabel_ = UiRichLabel::create(goldParams);
  goldLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  goldLabel_->setAnchorPoint(0.5f, 0.5f);
  goldLabel_->setPosition(kCentre, kGoldStripHeight / 2);
  goldStrip_->addChild(goldLabel_, 1);
  goldStrip_->setVisible(false);
  content->addChild(goldStrip_, 20);

  vipBadge_ = eng::Node::create();
  vipBadge_->setPosition(72, 78);
  auto vipBg = newSprite(kVipBgFrame);
  vipBg->setFlippedX(true);
  vipBg->setScale(0.5f);
  vipBadge_->addChild(vipBg, 0);
  RichLabelParams vipParams;
  vipParams.charSpace = -3;
  vipLabel_ = UiRichLabel::create(vipParams);
  vipLabel_->setAnchorPoint(0.5f, 0.5f);
  vipLabel_->setPosition(0, 4);
  vipBadge_->addChild(vipLabel_, 1);
  vipBadge_->setVisible(false);
  content->addChild(vipBadge_, 20);

  buffNode_ = GameBuffInfoNode::create();
  buffNode_->setPosition(kCentre, 118);
  content->addChild(buffNode_, 20);
}

// Shows a new player, or empties the head when there is no record. The record is kept in data_
// until clear.
void GameHeadNode::resetData(const std::shared_ptr<SeatPlayerData>& data) {
  if (!data) {
    clear();
    return;
  }
  data_ = data;
  getHeadImage()->setVisible(true);
  // A negative uid marks a player of a local table. This must be set before setGold, which picks
  // the bean or gold icon from it through moneyIcon.
  isSingle_ = data->getUid() < 0;
  setSex(static_cast<int>(data->getSex()));
  setIconUrl(data->getSmallIconUrl());
  setNickname(data->getNickname());
  setGold(data->getGold());
  if (isShowVip_) {
    setVipLv(data->getVipLevel());
  } else {
    vipBadge_->setVisible(false);
  }
  // A missing or unreadable colour falls back to white, so the previous player's colour does not
  // stay on the name.
  const auto colour = convertColor(data->getVipNicknameColor());
  setNicknameColor(colour ? eng::Color3B{colour->r, colour->g, colour->b} : eng::Color3B{255, 255, 255});
}

// No value hides the strip, whereas a nickname that is present but blank leaves the strip visible
// with no text. The comparison uses the untrimmed name.
void GameHeadNode::setNickname(const std::optional<std::string>& nickname) {
  if (nickname == nickname_) return;
  nickname_ = nickname;
  if (!nickname) {
    nicknameStrip_->setVisible(false);
    return;
  }
  nicknameStrip_->setVisible(true);
  nicknameLabel_->stopAllActions();
  // A name wider than the strip is cut at its end with "...", so the strip always shows where
  // the name begins and nothing is clipped at either side.
  nicknameLabel_->setString(
      getNicknameLabelStringWithin(static_cast<int>(kNicknameRoom), trimmed(*nickname), kNicknameSize));
  nicknameLabel_->setAnchorPoint({0.5f, 0.0f});
  nicknameLabel_->setPosition(kCentre, 0);
  nicknameLabel_->setHorizontalAlignment(eng::TextHAlignment::Center);
}

void GameHeadNode::setNicknameColor(eng::Color3B color) {
  if (color.r == nicknameColor_.r && color.g == nicknameColor_.g && color.b == nicknameColor_.b) return;
  nicknameColor_ = color;
  nicknameLabel_->setTextColor({color.r, color.g, color.b, 255});
}

// No value hides the strip, while zero is an amount like any other and is shown.
void GameHeadNode::setGold(std::optional<std::int64_t> gold) {
  if (gold == gold_) return;
  gold_ = gold;
  if (!gold) {
    goldStrip_->setVisible(false);
    return;
  }
  goldStrip_->setVisible(true);
  goldLabel_->setString(std::string("<img src='") + moneyIcon() + "' scale=0.5 />" + stringWithNumer(*gold));
  goldLabel_->setAnchorPoint(0.5f, 0.5f);
  // The label can be measured only after its text is set. The backing is at least kBox wide and
  // grows with long amounts: a label 120 wide asks for 125, and the larger of that and kBox is
  // used.
  const eng::Size label = goldLabel_->getSize();
  const eng::Size strip{std::max(kBox, label.width + 5.0f), label.height};
  goldBacking_->setContentSize(strip);
  // Brings the refreshed strip in line with the head's present grey state.
  setGray(*goldStrip_, isGray(*this));
}

const char* GameHeadNode::moneyIcon() const {
  // Local tables are played for beans.
  return isSingle_ ? kBeanIcon : kGoldIcon;
}

// The badge needs a level above zero and isShowVip_; otherwise it is hidden. The level is stored
// in either case.
void GameHeadNode::setVipLv(std::optional<std::int64_t> level) {
  if (level == vipLv_) return;
  vipLv_ = level;
  if (!level || *level <= 0 || !isShowVip_) {
    vipBadge_->setVisible(false);
    return;
  }
  vipBadge_->setVisible(true);
  vipLabel_->setString(std::string("<img src='#public_head_table_vip_title.png' scale=0.28 />") +
                       formatNumberStr(std::to_string(*level), "#font_num_jiesuan_yellow_", 0.28));
  vipLabel_->setAnchorPoint(0.5f, 0.5f);
}

void GameHeadNode::startBreathe() {
  // The flag lets callers repeat the call without restarting the fade in mid-cycle.
  if (breathing_) return;
  breathing_ = true;
  glow_->stopAllActions();
  // An earlier stop may have left the glow half faded, so it starts from full opacity. One cycle
  // takes 1.0 + 0.8 + 0.2 = 2 s.
  glow_->setOpacity(255);
  glow_->setVisible(true);
  glow_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::FadeTo::create(1.0, 0), eng::FadeTo::create(0.8, 255), eng::DelayTime::create(0.2)})));
}

void GameHeadNode::stopBreathe() {
  if (!breathing_) return;
  breathing_ = false;
  glow_->stopAllActions();
  glow_->setVisible(false);
}

// Takes the animation from the cache and loads its sheet only when it is not there. If the sheet
// file does not exist, the head simply stays without fire.
void GameHeadNode::addFireEffect() {
  auto& animations = eng::Director::instance().animationCache();
  auto animation = animations.getAnimation(kFireAnimation);
  if (!animation) {
    if (!eng::FileUtils::instance().isFileExist(kFirePlist)) return;
    addPlist(kFirePlist);
    animation = addAnimationCache(kFireAnimation, "_%02d", 1, 13, 0.08);
  }
  // fire_ also tells that a fire is already burning, so a second call adds no second sprite.
  if (!animation || fire_) return;
  fire_ = newSprite();
  fire_->setScale(1.1f);
  fire_->setPosition(kCentre, 55);
  fire_->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
  getContentNode()->addChild(fire_, -1);
}

void GameHeadNode::removeFireEffect() {
  if (!fire_) return;
  fire_->removeFromParent();
  // Dropping the pointer lets addFireEffect create a new fire later.
  fire_.reset();
}

void GameHeadNode::resetBuffInfo(const std::optional<BuffCountList>& list) { buffNode_->resetBuffInfo(list); }

// Returns true only when the picture really changed. The same name, or one whose frame cannot be
// found, gives false and keeps the current frame. The name is stored only on success, so a name
// that failed is tried again on the next call.
bool GameHeadNode::setHeadFrame(const std::string& name) {
  if (name == frameName_) return false;
  auto sprite = newSprite(name);
  if (sprite->isPlaceholder() || !sprite->getSpriteFrame()) return false;
  framePicture_->setSpriteFrame(sprite->getSpriteFrame());
  frameName_ = name;
  return true;
}

void GameHeadNode::setHeadFrameOffset(float dx, float dy) {
  // The offset is counted from the box centre, not from the present place, so repeated calls do
  // not add up. Offsets of 3 and 5 put the picture at kCentre + 5 and kCentre - 3.
  framePicture_->setPosition(kCentre + dx + 2, kCentre + dy - 8);
}

void GameHeadNode::clear() {
  setNickname(std::nullopt);
  setGold(std::nullopt);
  setVipLv(std::nullopt);
  // setVipLv returns early when no level was stored, so the badge is also hidden directly.
  vipBadge_->setVisible(false);
  // resetData makes the picture visible again for the next player. The head frame and the nickname
  // colour are left as they are.
  getHeadImage()->setVisible(false);
  setGray(*this, false);
  stopBreathe();
  removeFireEffect();
  buffNode_->resetBuffInfo(std::nullopt);
  data_.reset();
}

// ---- GameReadyNode

void GameReadyNode::init() {
  addPlist("texture/table_public.plist");
  sprite_ = newSprite(kReadyFrame);
  sprite_->setAnchorPoint({0.0f, 0.0f});
  sprite_->setPosition(0, 0);
  sprite_->setVisible(false);
  addChild(sprite_);
  // The sprite's corner sits at the node's origin and the node takes its size, so the bounds are
  // right for layout even while the picture is hidden.
  setContentSize(sprite_->getContentSize());
}

// These switch the inner sprite, not the node, so isShowing does not reflect whether the node
// itself or a parent is hidden.
void GameReadyNode::show() { sprite_->setVisible(true); }
void GameReadyNode::hide() { sprite_->setVisible(false); }
bool GameReadyNode::isShowing() const { return sprite_->isVisible(); }

}  // namespace mj
