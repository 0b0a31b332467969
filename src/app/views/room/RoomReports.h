#pragma once
// The reports of the room list's views (the convention of ViewTarget.h): the hall cards report
// to their strip, the strip to the screen's root layer, and a hall's room sheet to its target,
// the scene's controller (the alert stack makes it the sheet's target when the sheet is pushed).

#include <memory>

#include "app/models/hall/HallData.h"
#include "app/models/room/RoomData.h"

namespace mj {

class RoomHallCell;
class RoomHallMenuNode;

// A hall's room sheet, small or large: the hall it shows.
class RoomSheet {
 public:
  virtual ~RoomSheet() = default;
  virtual std::shared_ptr<const HallData> getData() const = 0;
};

class RoomHallCellOnClicked {
 public:
  virtual ~RoomHallCellOnClicked() = default;
  virtual void roomHallCellOnClicked(RoomHallCell& cell) = 0;
};
class HallMenuDidSelectedHall {
 public:
  virtual ~HallMenuDidSelectedHall() = default;
  virtual void hallMenuDidSelectedHall(RoomHallMenuNode& menu, RoomHallCell& cell) = 0;
};
class RoomPickerDidSelectedRoom {
 public:
  virtual ~RoomPickerDidSelectedRoom() = default;
  virtual void roomPickerDidSelectedRoom(RoomSheet& sheet, const std::shared_ptr<const RoomData>& room) = 0;
};
class RoomPickerDidClickedStart {
 public:
  virtual ~RoomPickerDidClickedStart() = default;
  virtual void roomPickerDidClickedStart(RoomSheet& sheet) = 0;
};
// The sheet's rules button.
class RoomSheetQuestionOnClicked {
 public:
  virtual ~RoomSheetQuestionOnClicked() = default;
  virtual void questionOnClicked(RoomSheet& sheet) = 0;
};

}  // namespace mj
