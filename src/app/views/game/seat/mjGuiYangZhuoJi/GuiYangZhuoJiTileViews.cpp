/*
 * Chooses and paints the chicken tints, and places the arrow on claimed kongs.
 * guiYangChickenStatus turns a mode, a tile and the chicken tile into a status; setGameCardStatus
 * paints its tint and records it, so that reapplyGameCardStatus can repeat it. The arrow takes its
 * own path: guiYangJianTouDirection finds the direction and setCardJianTouDirection places and
 * turns the sprite, with -1 between them meaning no arrow.
 */
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiTileViews.h"

#include "app/configs/IdConfig.h"
#include "app/configs/MjPairConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/TileViewServices.h"

namespace mj {

int guiYangChickenStatus(int mode, int tileId, int chickenId) {
  using namespace GYZJCardStatus;
  if (mode == 0) return NORMAL;
  // Tested before the general match, so tile 10 with chicken 10 is JINJI and not FANJI, and it is
  // marked even in mode -1. Tile 15 with chicken 15 is FANJI in mode 1 but NORMAL in mode -1.
  if (tileId == kYaoJiCardId) return chickenId == kYaoJiCardId ? JINJI : YAOJI;
  // A player whose hand was not ready shows no copy of the chicken tile.
  if (mode > 0 && chickenId != 0 && tileId == chickenId) return FANJI;
  return NORMAL;
}

eng::Color3B guiYangChickenTint(int status) {
  switch (status) {
    case GYZJCardStatus::YAOJI: return {255, 183, 183};
    case GYZJCardStatus::FANJI: return {146, 235, 238};
    case GYZJCardStatus::JINJI: return {255, 252, 184};
    default: return CardNode::kNormalColor;
  }
}

void GuiYangZhuoJiCardNode::init() {
  CardNode::init();
  addPlist(kMarksSheet);
}

std::shared_ptr<GuiYangZhuoJiCardNode> GuiYangZhuoJiCardNode::create(std::optional<CardData> tile,
                                                                     std::optional<int> state) {
  auto node = makeView<GuiYangZhuoJiCardNode>();
  node->setCardData(tile);
  node->setCardState(state);
  node->setEnableTouch(true);
  node->setAnchorPoint({0.5f, 0.5f});
  return node;
}

void GuiYangZhuoJiCardNode::setCardData(const std::optional<CardData>& tile) {
  // The pointer is cleared as well as the sprite detached, because setCardJianTouDirection makes
  // no new arrow while one is held.
  if (!tile && jianTou_) {
    jianTou_->removeFromParent();
    jianTou_.reset();
  }
  CardNode::setCardData(tile);
}

void GuiYangZhuoJiCardNode::setCardJianTouDirection(int direction) {
  // refreshJianTou calls this for every GuiYang tile of a meld each time, so an arrow already held
  // ends the call instead of adding a second sprite.
  if (direction < 0 || jianTou_ || !getRootNode()) return;
  jianTou_ = newSprite(kArrowFrame);
  jianTou_->setAnchorPoint({0.5f, 0.5f});
  const eng::Size s = getContentSize();
  const float w = s.width;
  const float h = s.height;
  switch (getCardState()) {
    case MjConfig::kBottomHandFallShowState: jianTou_->setPosition(w / 2.0f, h / 2.0f + 13.0f); break;
    case MjConfig::kTopHandFallShowState: jianTou_->setPosition(w / 2.0f, h / 2.0f); break;
    case MjConfig::kLeftHandFallShowState: jianTou_->setPosition(w / 2.0f - 4.0f, h / 2.0f + 8.0f); break;
    case MjConfig::kRightHandFallShowState: jianTou_->setPosition(w / 2.0f + 4.0f, h / 2.0f + 8.0f); break;
    default: break;  // not placed: the root node's origin
  }
  switch (direction) {
    case kBottomIndex: jianTou_->setRotation(180.0f); break;
    case kRightIndex: jianTou_->setRotation(90.0f); break;
    case kLeftIndex: jianTou_->setRotation(-90.0f); break;
    default: break;
  }
  getRootNode()->addChild(jianTou_, 3);
}

void GuiYangZhuoJiCardNode::setGameCardStatus(int status) {
  if (!getCardData() || !getCardBg()) return;
  const eng::Color3B tint = guiYangChickenTint(status);
  getCardBg()->setColor(tint);
  if (getCardNum()) getCardNum()->setColor(tint);
  gameCardStatus_ = status;
}

void GuiYangZhuoJiCardNode::reapplyGameCardStatus() {
  if (gameCardStatus_) setGameCardStatus(*gameCardStatus_);
}

int guiYangJianTouDirection(const std::optional<PairData>& pair, int slot) {
  // Slots count from 1, as refreshJianTou passes i + 1: slot 4 is the tile at index 3.
  if (!pair || slot != 4 || pair->getAction() != MjPairType::kChowGang) return -1;
  const auto& current = tileViewServices().currentSeat;
  auto seat = current ? current() : nullptr;
  // A seat that cannot be had, a uid of 0 and a uid without a direction all give -1.
  if (!seat || pair->getFromUid() == 0) return -1;
  return seat->getDirectionWithUid(pair->getFromUid()).value_or(-1);
}

}  // namespace mj
