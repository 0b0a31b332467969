#pragma once
// The reports of the variant and room picker's views to their target, the scene's controller
// (the convention of ViewTarget.h). The views only report: the controller decides what a click
// does. Each carries the hall (or the cell button whose face holds the room) as it stands at
// click time.

#include <cstdint>
#include <memory>

#include "app/models/hall/HallData.h"

namespace mj {

class MjModeListNode;
class RoomPickerNode;
class RZButton;

class GameHallDidClickedCell {
 public:
  virtual ~GameHallDidClickedCell() = default;
  virtual void gameHallDidClickedCell(MjModeListNode& list, const std::shared_ptr<const HallData>& hall) = 0;
};
// A room cell of the picker; the room is the data of the button's face (HomeRoomCell).
class HomeRoomMenuDidClickedCell {
 public:
  virtual ~HomeRoomMenuDidClickedCell() = default;
  virtual void homeRoomMenuDidClickedCell(RoomPickerNode& picker, const std::shared_ptr<const HallData>& hall,
                                          RZButton& cellButton) = 0;
};
class QuickStartDidClicked {
 public:
  virtual ~QuickStartDidClicked() = default;
  virtual void quickStartDidClicked(const std::shared_ptr<const HallData>& hall, RZButton& button) = 0;
};
// The picker's rules button.
class RoomPickerQuestionOnClicked {
 public:
  virtual ~RoomPickerQuestionOnClicked() = default;
  virtual void questionOnClicked(std::int64_t gameRuleTabId, std::int64_t hallId, RZButton& button) = 0;
};

}  // namespace mj
