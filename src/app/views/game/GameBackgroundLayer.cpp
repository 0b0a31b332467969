/*
 * Draws what lies under the game: the desk picture, the room's name and stake, and the fee label
 * at the lower right. Room data arrives through resetRoomData, while the desk comes from the bag
 * manager and is looked up again on each refresh that gets past the unchanged-room test. The last
 * room and desk are remembered so that unchanged ones cost nothing. The labels are created in
 * init, which must run before any reset.
 */
#include "app/views/game/GameBackgroundLayer.h"

#include <cstdio>

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/BagManager.h"
#include "app/models/bag/EquipRecords.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/TableWidgets.h"
#include "app/views/game/TableScreen.h"
#include "engine/nodes/Label.h"

namespace mj {

void GameBackgroundLayer::init() {
  LayerBase::init();
  setName("GameBackgroundLayer");
  deskImage_ = NetImage::create("", kDefaultDesk);
  deskImage_->setName("deskImage");
  deskImage_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  addChild(deskImage_, 0);
  // The room's name and stake are printed faintly into the cloth, yet light enough to be read
  // on the dark green of the desk.
  nameLabel_ = newRZLable({.text = "", .size = 36.0f, .color = eng::Color4B{255, 255, 255, 255}});
  nameLabel_->setName("roomName");
  nameLabel_->setAnchorPoint({0.5f, 0.5f});
  nameLabel_->setOpacity(kPrintOpacity);
  // Both lines stand between the centre panel and the start buttons (145 points above the
  // table's bottom, 88 high), clear of either.
  nameLabel_->setPosition(static_cast<float>(displayTable.cx), 262);
  addChild(nameLabel_, 1);
  baseLabel_ = newRZLable({.text = "", .size = 24.0f, .color = eng::Color4B{255, 255, 255, 255}});
  baseLabel_->setName("roomBase");
  baseLabel_->setAnchorPoint({0.5f, 0.5f});
  baseLabel_->setOpacity(kPrintOpacity);
  baseLabel_->setPosition(static_cast<float>(displayTable.cx), 222);
  addChild(baseLabel_, 1);
  feeLabel_ = FeeLabelNode::create();
  feeLabel_->setName("feeLabel");
  feeLabel_->setAnchorPoint({0, 0});
  addChild(feeLabel_, 2);
  placeFeeLabel();
}

// The label is anchored at its left corner, so its place depends on its width and has to be
// recomputed after each text change. With the right edge at 1280, a width of 100 and no side
// margin, it starts at 1168 and ends 12 short of the edge.
void GameBackgroundLayer::placeFeeLabel() {
  feeLabel_->setPosition(
      static_cast<float>(displayTable.right) - feeLabel_->getContentSize().width - 12 + tableSideMargin(), 0);
}

void GameBackgroundLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool force) {
  if (!room || !room->getRoomData()) return;
  resetRoomData(room->getRoomData(), force);
}

void GameBackgroundLayer::resetRoomData(const std::shared_ptr<const RoomData>& room, bool force) {
  // Rooms are compared by pointer, so one changed in place is redrawn only with force. A null room
  // passes this test: the labels keep their texts and only the desk is refreshed.
  if (room && room == roomData_ && !force) return;
  roomData_ = room;
  if (room) {
    feeLabel_->setFeeInfo(static_cast<int>(room->modeType), room->fee);
    placeFeeLabel();
    nameLabel_->setString(room->hallName + "(" + room->name + ")");
    baseLabel_->setString("底注 " + std::to_string(room->base) + " " + std::string(roomCurrencyName(*room)));
  }
  resetDeskImage();
}

void GameBackgroundLayer::resetDeskImage() {
  auto desk = gMgr().getBagManager().getCurrentDeskData();
  // The flag tells "nothing shown yet" from "shown without a desk": on the first call both
  // pointers may be null, and comparing them alone would skip setUrl.
  if (deskShown_ && desk == currentDeskData_) return;
  deskShown_ = true;
  currentDeskData_ = desk;
  deskImage_->setUrl(desk ? desk->getBigImageUrl() : std::string());
}

void GameBackgroundLayer::setFeeLabelVisible(bool visible) {
  if (feeLabel_->isVisible() != visible) feeLabel_->setVisible(visible);
}

}  // namespace mj
