#pragma once
// MjModeListNode: the list of online halls on the variant screen, one button per shown online
// hall (the hall manager's order), two to a row: the left column anchored at its left-centre at
// x = 345 + (screen width - 1138) / 2, the right 392 points further, the first row at the screen
// centre + 150 and each further row 150 lower. Each button is a scale button (1.06) over the hall's
// face with the hall's online count as the hall manager holds it when the list is built; a click
// reports gameHallDidClickedCell(list, hall) to the target.

#include <memory>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/choosemjmode/ChooseMjModeReports.h"

namespace mj {

class RZButton;

class MjModeListNode : public NodeBase {
 public:
  static constexpr eng::Size kButtonSize{376, 112};
  static constexpr float kColumnStep = 392.0f;
  static constexpr float kRowStep = 150.0f;

  static std::shared_ptr<MjModeListNode> create() { return makeView<MjModeListNode>(); }
  const char* getDescription() const override { return "MjModeListNode"; }
  void init() override;

  // The left-centre of button i (from 1) on a screen of that size.
  static eng::Vec2 buttonPosition(int i, eng::Size screen);

  const std::vector<std::shared_ptr<const HallData>>& getHalls() const { return halls_; }
  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }

 private:
  std::vector<std::shared_ptr<const HallData>> halls_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
};

}  // namespace mj
