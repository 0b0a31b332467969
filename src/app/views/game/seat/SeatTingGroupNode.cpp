/*
 * Lays out the waiting tiles of a ready hand in a framed grid and picks a place for that grid
 * clear of two possible obstacles. showGroup empties the tile group, lets setGroup size the frame
 * and fill the group, then calls place, in that order because place reads the frame's size. The
 * obstacle rectangles stay in members, so they may arrive before the list is shown and still count
 * when it is. The shown_ flag, set and cleared together with the node's visibility, decides
 * whether a touch is examined at all.
 */
#include "app/views/game/seat/SeatTingGroupNode.h"

#include <algorithm>
#include <cstdio>

#include "app/DisplayTable.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/seat/CardNode.h"
#include "engine/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Events.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

void SeatTingGroupNode::init() {
  addPlist(kTablePublicPlist);
  setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) - 130);
  frame_ = newScale9Sprite("#table_public_ting_bg.png", 0, 0, eng::Size{200, 120});
  frame_->setName("tingFrame");
  addChild(frame_, 0);
  group_ = eng::Node::create();
  group_->setName("tingGroup");
  addChild(group_, 1);
  itemIcon_ = newSprite("#table_public_icon_fanview.png");
  itemIcon_->setName("tingItemIcon");
  addChild(itemIcon_, 2);
  winIcon_ = newSprite("#table_public_icon_hu.png");
  winIcon_->setName("tingWinIcon");
  addChild(winIcon_, 2);
  mark_ = newSprite("#table_public_icon_qsmj.png");
  mark_->setName("tingMark");
  addChild(mark_, 2);

  auto listener = eng::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The listener is handed to the dispatcher, so it holds the list weakly; a strong pointer here
  // could keep the list alive after its parent let it go.
  std::weak_ptr<SeatTingGroupNode> weak = weakSelfAs<SeatTingGroupNode>();
  listener->onTouchBegan = [weak](const eng::Touch& touch) {
    auto self = weak.lock();
    return self && self->onTouchBegan(touch.getLocation());
  };
  // Returning true from onTouchBegan takes the touch away from the nodes below because swallowing
  // is on; returning false lets it pass.
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, *this);
  setVisible(false);
}

bool SeatTingGroupNode::onTouchBegan(eng::Vec2 world) {
  if (!shown_ || !isRealVisible(*this)) return false;
  if (containsWorldPoint(*frame_, world)) return true;
  // Outside the list: the list goes away and the touch goes on to the hand.
  hideGroup();
  return false;
}

void SeatTingGroupNode::keepClearOf(std::optional<eng::Rect> row) {
  keptClearOf_ = row;
  place();
}

// Starts from the home position on each call, so clearing a rectangle brings the list back without
// any stored offset. The claim row is handled first and the raised tile second, and the second
// test uses the position the first one chose.
void SeatTingGroupNode::place() {
  eng::Vec2 home{static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) - 130};
  const eng::Size size = frame_ ? frame_->getContentSize() : eng::Size{};
  // A frame without a size cannot cover anything, so the list simply stays at home.
  if (keptClearOf_ && size.width > 0 && size.height > 0) {
    // Everything in the parent's space, where the list's position lives.
    const auto* parent = getParent();
    auto toLocal = [parent](eng::Vec2 world) { return parent ? parent->convertToNodeSpace(world) : world; };
    const eng::Vec2 low = toLocal(keptClearOf_->origin);
    const eng::Vec2 high = toLocal({keptClearOf_->getMaxX(), keptClearOf_->getMaxY()});
    // The screen corners go through the same conversion as the row, so that the fit tests below
    // compare like with like.
    const eng::Vec2 screenLow = toLocal({0, 0});
    const eng::Size screen = screenSize();
    const eng::Vec2 screenHigh = toLocal({screen.width, screen.height});
    const float halfW = size.width / 2, halfH = size.height / 2;
    const bool covers =
        low.x < home.x + halfW && high.x > home.x - halfW && low.y < home.y + halfH && high.y > home.y - halfH;
    // With home (500, 200), a 200 by 120 frame and a row from (550, 180) to (900, 260), left gives
    // x = 550 - 8 - 100 = 442, a move of 58, and above gives y = 260 + 8 + 60 = 328, a move of
    // 128. Left wins if it fits, and the frame's right edge then stands at 542, 8 short of the
    // row.
    if (covers) {
      // The nearer of: just left of the row, just above it; a place off the screen is no place.
      const float leftX = low.x - kRowGap - halfW;
      const float upY = high.y + kRowGap + halfH;
      const bool leftFits = leftX - halfW >= screenLow.x;
      const bool upFits = upY + halfH <= screenHigh.y;
      const float leftMove = home.x - leftX, upMove = upY - home.y;
      // A tie goes to the left. The place above is taken when left does not fit or is the longer
      // move.
      if (leftFits && (!upFits || leftMove <= upMove)) {
        home.x = leftX;
      } else {
        home.y = upY;
      }
    }
  }
  if (keptAbove_ && size.width > 0 && size.height > 0) {
    const auto* parent = getParent();
    auto toLocal = [parent](eng::Vec2 world) { return parent ? parent->convertToNodeSpace(world) : world; };
    const eng::Vec2 low = toLocal(keptAbove_->origin);
    const eng::Vec2 high = toLocal({keptAbove_->getMaxX(), keptAbove_->getMaxY()});
    const float halfW = size.width / 2, halfH = size.height / 2;
    const bool covers =
        low.x < home.x + halfW && high.x > home.x - halfW && low.y < home.y + halfH && high.y > home.y - halfH;
    // Just the height changes here, so a sideways move made for the claim row is kept. A tile top
    // at 170 and a half height of 60 put the centre at 238 and the lower edge at 178.
    if (covers) home.y = high.y + kRowGap + halfH;
  }
  setPosition(home);
}

void SeatTingGroupNode::standAbove(std::optional<eng::Rect> tile) {
  keptAbove_ = tile;
  place();
}

void SeatTingGroupNode::showGroup(const std::vector<SeatWaitWinData>& entries, bool showPoint, bool isSingle) {
  shown_ = true;
  // setGroup only adds items, so the old ones must go first or two lists would lie on top of each
  // other.
  group_->removeAllChildren();
  setGroup(entries, showPoint, isSingle);
  place();
  setVisible(true);
}

void SeatTingGroupNode::hideGroup() {
  // The items and the frame are left as they are; the next showGroup rebuilds them.
  if (!shown_) return;
  shown_ = false;
  setVisible(false);
}

void SeatTingGroupNode::setMarkVisible(bool visible) {
  // Remembered as well as applied, because setGroup sets the mark's visibility again from this
  // field on each rebuild.
  markVisible_ = visible;
  mark_->setVisible(visible);
}

void SeatTingGroupNode::setGroup(const std::vector<SeatWaitWinData>& entries, bool showPoint, bool isSingle) {
  // One tile fixes the item size.
  auto probe = CardNode::create(CardData::create(1));
  // The probe card is never added to the scene; it is made to read a card's size, which is then
  // scaled like the real items.
  const eng::Size tile{probe->getContentSize().width * kTileScale, probe->getContentSize().height * kTileScale};
  const float itemW = tile.width + 8;
  const float itemH = tile.height + 80;
  const int count = static_cast<int>(entries.size());
  // Rounds up: 13 entries give 25 / 13 = 1 row and 14 give 26 / 13 = 2. An empty list gives 0,
  // which is raised to 1 so the frame keeps a usable height.
  rows_ = std::max(1, (count + kPerRow - 1) / kPerRow);
  const int firstRow = std::min(count, kPerRow);
  const float iconW = itemIcon_->getContentSize().width;
  // The first row is the longest, so it alone sets the width. The extra 50 is 25 on either side,
  // with the icon column inside the left margin.
  const float width = static_cast<float>(firstRow) * itemW + 50 + iconW;
  const float height = static_cast<float>(rows_) * itemH + (showPoint ? 5.0f : -7.0f);
  frame_->setPreferredSize({width, height});
  const float left = -width / 2;
  const float top = height / 2;
  // Icons at the top left; offline the item's icon is hidden and the win icon takes its place.
  itemIcon_->setPosition(left + 12 + iconW / 2, top - 12 - itemIcon_->getContentSize().height / 2);
  itemIcon_->setVisible(!isSingle);
  setGray(*itemIcon_, !showPoint);
  winIcon_->setPosition(
      left + 12 + iconW / 2,
      isSingle ? itemIcon_->getPositionY() : itemIcon_->getPositionY() - itemIcon_->getContentSize().height - 4);
  mark_->setPosition(left + width - 20, top - 14);
  mark_->setVisible(markVisible_);

  const float itemsLeft = left + 25 + iconW;
  for (int i = 0; i < count; ++i) {
    const SeatWaitWinData& entry = entries[static_cast<std::size_t>(i)];
    const int row = i / kPerRow;
    const int column = i % kPerRow;
    auto item = eng::Node::create();
    item->setName("tingItem");
    item->setContentSize({itemW, itemH});
    item->setAnchorPoint({0.5f, 0.5f});
    // Row 0 is the lowest, since y grows upwards from the frame's bottom edge, and the items are
    // centred on their cell. The 6 point lift applies when values are shown above the tiles.
    item->setPosition(itemsLeft + itemW * (static_cast<float>(column) + 0.5f),
                      -height / 2 + itemH * (static_cast<float>(row) + 0.5f) + (showPoint ? 6.0f : 0.0f));
    auto card = CardNode::create(entry.getCardData());
    card->setScale(kTileScale);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(itemW / 2, itemH / 2);
    // The tile's face and both its labels take their grey from this one test, so they always
    // agree.
    const bool none = entry.getCount() == 0;
    card->setNumGray(none);
    item->addChild(card);
    const eng::Color4B colour = none ? eng::Color4B{kGreyColour.r, kGreyColour.g, kGreyColour.b, 255}
                                     : eng::Color4B{kGoldColour.r, kGoldColour.g, kGoldColour.b, 255};
    char text[64];
    if (showPoint) {
      std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(entry.getPoint()), getPointUnit().c_str());
      auto point = newRZLable({.text = text, .size = 18.0f, .color = colour});
      point->setName("tingPoint");
      point->setAnchorPoint({0.5f, 0.5f});
      // Value and count sit 16 points beyond the tile's upper and lower edges, in the 80 points
      // that itemH adds to the tile's height.
      point->setPosition(itemW / 2, itemH / 2 + tile.height / 2 + 16);
      item->addChild(point);
    }
    std::snprintf(text, sizeof text, "%d张", entry.getCount());
    auto left = newRZLable({.text = text, .size = 18.0f, .color = colour});
    left->setName("tingCount");
    left->setAnchorPoint({0.5f, 0.5f});
    left->setPosition(itemW / 2, itemH / 2 - tile.height / 2 - 16);
    item->addChild(left);
    group_->addChild(item);
  }
}

}  // namespace mj
