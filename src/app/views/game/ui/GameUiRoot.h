#pragma once
// What the in-table user interface asks of the table root layer that hosts it. The root layer
// implements this interface; the UI layer finds it on the root layer node it was given and
// asks it only while the root is alive (every question has a "nothing happened" answer when the
// root is gone or does not implement it, so a UI layer can be tested on a bare node).

#include <memory>
#include <vector>

#include "app/models/room/RoomData.h"

namespace mj {

class SeatWaitWinData;

class GameUiRoot {
 public:
  virtual ~GameUiRoot() = default;

  // The forced move up for a balance above the room's maximum; true when the dialog opened.
  virtual bool showForceUpRoom(const std::shared_ptr<const RoomData>& room) = 0;
  // The recharge offered instead of moving down; true when a dialog opened.
  virtual bool showDownRoomCharge(const std::shared_ptr<const RoomData>& room) = 0;
  // The recharge offered to a player short of the hall's lowest room `lowest`, which has no
  // cheaper room to move down to; true when a dialog opened.
  virtual bool showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) = 0;
  // Moves the player down to `room` (with its animation) and begins there.
  virtual void downRoom(const std::shared_ptr<const RoomData>& room) = 0;
  // Moves the player up to `room`; `autoBegin` hides the start menu and begins after the move.
  virtual void upRoom(const std::shared_ptr<const RoomData>& room, bool autoBegin) = 0;
  // The whole table reloads at once (seat and UI layers).
  virtual void immediateReloadData(bool needDeal) = 0;
  // The background's table-fee label.
  virtual void setFeeLabelVisible(bool visible) = 0;
  // The seat layer's waiting-tiles panel (showTingGroup of the seat layer): `showPoints` adds
  // each tile's points, `toggle` hides a shown panel instead, `hideMark` hides its mark image.
  virtual void showTingGroup(const std::vector<SeatWaitWinData>& waits, bool showPoints, bool toggle,
                             bool hideMark) = 0;
};

}  // namespace mj
