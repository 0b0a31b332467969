/*
 * Shows halls as a row of cards in a grid and passes a tap up through two targets. The strip's
 * init() resolves the ids, sizes the grid and starts it with reloadView(); the grid gets its cards
 * from gridCellAtIndex(). A tapped card reports to the strip, which removes the guide overlay and
 * then hands itself and the card to its own target, where the hall can be read from the card.
 */
#include "app/views/room/RoomHallMenuNode.h"

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- the card

void RoomHallCell::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  root_ = eng::Node::create();
  root_->setContentSize(kContentSize);
  root_->setAnchorPoint({0.5f, 0.5f});
  hallImage_ = newSprite();
  // Anchored at the top edge, so pictures of different heights all hang from the same line.
  hallImage_->setAnchorPoint({0.5f, 1.0f});
  hallImage_->setPosition(kContentSize.width / 2, kContentSize.height);
  root_->addChild(hallImage_);
  nameImage_ = newSprite();
  nameImage_->setAnchorPoint({0.5f, 1.0f});
  // The top of the name picture lies at 458 * 0.215 = 98.47 points above the content's bottom.
  nameImage_->setPosition(kContentSize.width / 2, kContentSize.height * 0.215f);
  nameImage_->setVisible(false);
  root_->addChild(nameImage_, 1);

  // The card's touch area is the central 90 % of its content; drags go on to the strip.
  const eng::Size touch{kContentSize.width * 0.9f, kContentSize.height * 0.9f};
  button_ = ButtonHelper::createScaleButton(root_, kPressScale, touch, false);
  button_->setAnchorPoint({0.5f, 0.5f});
  // Slightly below the middle: in a 458-high cell the centre is at 219.84 instead of 229.
  button_->setPosition(size_.width / 2, size_.height * 0.48f);
  // The card owns the button and the button owns this listener, so a strong pointer here would
  // form a cycle.
  std::weak_ptr<RoomHallCell> weak = std::static_pointer_cast<RoomHallCell>(shared_from_this());
  button_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto target = self->getTarget();
    if (auto* menu = mj::targetAs<RoomHallCellOnClicked>(target)) menu->roomHallCellOnClicked(*self);
  });
  addChild(button_);
}

void RoomHallCell::resetData(const std::shared_ptr<const HallData>& hall) {
  // A null hall is stored too, so whoever receives a tap has to check getData().
  hall_ = hall;
  if (!hall) return;
  // The card's button is known by its hall (as the home screen's hall buttons are).
  button_->setName("hall_" + std::to_string(hall->getId()));
  setHallImage(hall->getSingleButtonImage());
  if (hall->getIsSingle()) {
    showSingleMode("#" + hall->getNameImage());
  } else {
    // Hides a name left from an earlier offline hall when the card is given another one.
    nameImage_->setVisible(false);
  }
}

void RoomHallCell::setHallImage(const std::string& frame) { showSpriteSource(*hallImage_, frame); }

void RoomHallCell::showSingleMode(const std::string& frame) {
  showSpriteSource(*nameImage_, frame);
  nameImage_->setVisible(true);
}

// ---- the strip

void RoomHallMenuNode::init() {
  HallManager& manager = gMgr().getHallManager();
  for (std::int64_t id : hallIds_) {
    if (auto hall = manager.getHallWithId(id)) halls_.push_back(hall);
  }
  // Without a known hall no grid is made, and getTableView() stays null.
  if (halls_.empty()) return;

  const int n = static_cast<int>(halls_.size());
  const eng::Size screen = screenSize();
  const float cardsWidth = kCellSize.width * static_cast<float>(n);
  grid_ = GridViewLayer::create();
  // The cards come through this target, so it is set before reloadView().
  grid_->setTarget(selfAs<RoomHallMenuNode>());
  grid_->setRow(1);
  grid_->setCellNumber(n);
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(1);
  float width = cardsWidth;
  float left = screen.width / 2 - cardsWidth / 2;
  // On a 1280-wide screen four cards need 1304 points, so the strip fills the screen and scrolls;
  // three need 978 and start at 640 - 489 = 151.
  if (cardsWidth > screen.width) {
    width = screen.width;
    left = 0.0f;
    grid_->setCellSize(kCellSize);
    grid_->setViewPaddingRect({kScrollMargin, 0.0f, kScrollMargin, 0.0f});
  } else if (n == 2) {
    // Two cards too wide for the screen have already taken the scrolling branch. On a 1280-wide
    // screen the slots start at 640 - 436 = 204, and the padding is 436 - 326 = 110.
    width = kTwoHallSlot * 2;
    left = screen.width / 2 - kTwoHallSlot;
    grid_->setCellSize(kCellSize);
    grid_->setCellPaddingSize({kTwoHallSlot - kCellSize.width, 0.0f});
  } else {
    grid_->setCellSize(kCellSize);
  }
  grid_->setSize({width, kStripHeight});
  grid_->setPosition(left, kStripBottom);
  addChild(grid_);
  // Comes last, once the cell size, padding, strip size and target are all in place.
  grid_->reloadView();
}

std::shared_ptr<eng::Node> RoomHallMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // Grid indices start at 1, so index 1 is halls_[0]; anything outside 1 to n yields no cell.
  if (index < 1 || index > static_cast<int>(halls_.size())) return nullptr;
  // The card's content is 334 wide in a 326-wide cell, so it reaches 4 points past each side.
  auto cell = RoomHallCell::create(kCellSize);
  cell->setTarget(selfAs<RoomHallMenuNode>());
  cell->resetData(halls_[static_cast<std::size_t>(index - 1)]);
  return cell;
}

void RoomHallMenuNode::roomHallCellOnClicked(RoomHallCell& cell) {
  // The overlay goes before the report, so it is already removed when the target reacts. Either
  // pointer may be null, and the report is still made.
  if (auto controller = ControllerBase::current()) {
    if (auto guide = controller->getGuideRootLayer()) guide->removeGuideLayer();
  }
  auto target = getTarget();
  if (auto* root = mj::targetAs<HallMenuDidSelectedHall>(target)) root->hallMenuDidSelectedHall(*this, cell);
}

}  // namespace mj
