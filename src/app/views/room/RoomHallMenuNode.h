#pragma once
// The strip of hall cards of the room list (RoomHallMenuNode of RoomHallCell).
//
// The strip is a one-row grid of 326 x 458 cards in the order of the hall ids it was given
// (ids the hall manager does not know are skipped), 503.8 points high, its bottom-left corner 40
// points above the menu's origin, built one card a frame:
// - normally 326 x n wide, centred on the screen, without margins or gaps, not scrolling;
// - two halls stand in 436-point slots (a 110-point gap), 872 wide and centred;
// - when the cards are wider than the screen, the strip is as wide as the screen from its left
//   edge, with 30-point margins at both ends, and scrolls sideways.
//
// A card shows the hall's button picture ("#room_single_wf_btn_%d.png") and, for an offline hall,
// its name picture; the whole card is a scale button (1.06) on the central 90 % of its content
// that lets drags through to the strip. A tap removes the guide overlay of the screen and reports
// the card to the menu's target (hallMenuDidSelectedHall).

#include <memory>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/views/room/RoomReports.h"

namespace eng {
class Sprite;
}

namespace mj {

class RZButton;

class RoomHallCell : public TableViewCellBase {
 public:
  static constexpr eng::Size kContentSize{334, 458};
  static constexpr eng::Size kDefaultSize{334, 420};
  static constexpr float kPressScale = 1.06f;

  static std::shared_ptr<RoomHallCell> create(eng::Size size = kDefaultSize) { return makeView<RoomHallCell>(size); }
  explicit RoomHallCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RoomHallCell"; }
  void init() override;

  // No hall: the card stays empty.
  void resetData(const std::shared_ptr<const HallData>& hall);
  void setHallImage(const std::string& frame);
  // Sets the name picture.
  void showSingleMode(const std::string& frame);

  const std::shared_ptr<const HallData>& getData() const { return hall_; }
  void setData(std::shared_ptr<const HallData> hall) { hall_ = std::move(hall); }
  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  void setRootNode(std::shared_ptr<eng::Node> node) { root_ = std::move(node); }
  const std::shared_ptr<RZButton>& getButton() const { return button_; }
  const std::shared_ptr<eng::Sprite>& getHallImage() const { return hallImage_; }
  const std::shared_ptr<eng::Sprite>& getNameImage() const { return nameImage_; }

 private:
  eng::Size size_;
  std::shared_ptr<const HallData> hall_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<eng::Sprite> hallImage_;
  std::shared_ptr<eng::Sprite> nameImage_;
};

class RoomHallMenuNode : public NodeBase, public GridCellAtIndex, public RoomHallCellOnClicked {
 public:
  static constexpr eng::Size kCellSize{326, 458};
  static constexpr float kStripHeight = 503.8f;
  static constexpr float kStripBottom = 40.0f;
  static constexpr float kTwoHallSlot = 436.0f;
  static constexpr float kScrollMargin = 30.0f;

  static std::shared_ptr<RoomHallMenuNode> create(std::vector<std::int64_t> hallIdList) {
    return makeView<RoomHallMenuNode>(std::move(hallIdList));
  }
  explicit RoomHallMenuNode(std::vector<std::int64_t> hallIdList) : hallIds_(std::move(hallIdList)) {}
  const char* getDescription() const override { return "RoomHallMenuNode"; }
  void init() override;

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void roomHallCellOnClicked(RoomHallCell& cell) override;

  const std::vector<std::shared_ptr<const HallData>>& getDataSource() const { return halls_; }
  void setDataSource(std::vector<std::shared_ptr<const HallData>> halls) { halls_ = std::move(halls); }
  const std::shared_ptr<GridViewLayer>& getTableView() const { return grid_; }
  void setTableView(std::shared_ptr<GridViewLayer> grid) { grid_ = std::move(grid); }

 private:
  std::vector<std::int64_t> hallIds_;
  std::vector<std::shared_ptr<const HallData>> halls_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
