#pragma once
// RoomBigPickerLayer: the large form of a hall's room sheet, a component of its own that no
// screen of the app opens (the room list uses the small sheet).
//
// A content node as wide as the screen and 480 high at the bottom-left; the hall's rooms in three
// columns of 334 x 165 cells with 25-point gaps (a 1052-wide block, scaled to (screen width - 70)
// / 1052 on screens narrower than 1122 points) centred horizontally under the content's top; the
// title picture with the offline mark or the online count under it, the description and a yellow
// "快速开始" button. Reports roomPickerDidSelectedRoom and roomPickerDidClickedStart to its target.
//
// The hall catalogue gives halls no title picture of their own, so the title is the variant's
// name picture ("#room_single_wf_name_%d.png"), as on the small sheet.

#include <memory>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/room/RoomReports.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class HallOnlineNumNode;
class HallSingleModeNode;
class RZButton;

class RoomBigPickerLayer : public LayerBase, public RoomSheet {
 public:
  static constexpr float kHeight = 480.0f;
  static constexpr eng::Size kCellSize{334, 165};
  static constexpr float kGap = 25.0f;
  static constexpr float kBlockWidth = 1052.0f;

  static std::shared_ptr<RoomBigPickerLayer> create(std::shared_ptr<const HallData> hall, bool isSingle) {
    return makeView<RoomBigPickerLayer>(std::move(hall), isSingle);
  }
  RoomBigPickerLayer(std::shared_ptr<const HallData> hall, bool isSingle)
      : hall_(std::move(hall)), isSingle_(isSingle) {}
  const char* getDescription() const override { return "RoomBigPickerLayer"; }
  void init() override;

  // The offline mark in offline play, else the online count.
  void reloadOnlineNum(bool isSingle);
  void showOnlineNum(std::int64_t count);
  void showSingleMode();

  std::shared_ptr<const HallData> getData() const override { return hall_; }
  void setData(std::shared_ptr<const HallData> hall) { hall_ = std::move(hall); }
  const std::vector<RoomDataPtr>& getDataSource() const { return rooms_; }
  void setDataSource(std::vector<RoomDataPtr> rooms) { rooms_ = std::move(rooms); }
  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  void setRootNode(std::shared_ptr<eng::Node> node) { root_ = std::move(node); }
  const std::shared_ptr<RZButton>& getQuickBtn() const { return quick_; }
  void setQuickBtn(std::shared_ptr<RZButton> button) { quick_ = std::move(button); }
  const std::vector<std::shared_ptr<RZButton>>& getRoomButtons() const { return roomButtons_; }
  const std::shared_ptr<HallOnlineNumNode>& getOnlineNumNode() const { return onlineNum_; }
  const std::shared_ptr<HallSingleModeNode>& getSingleModeNode() const { return singleMode_; }
  // The block's scale on a screen of that width.
  static float blockScale(float screenWidth);

 private:
  eng::Vec2 markPosition() const;

  std::shared_ptr<const HallData> hall_;
  bool isSingle_ = false;
  std::vector<RoomDataPtr> rooms_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> quick_;
  std::vector<std::shared_ptr<RZButton>> roomButtons_;
  std::shared_ptr<eng::Sprite> title_;
  std::shared_ptr<eng::Label> description_;
  std::shared_ptr<HallOnlineNumNode> onlineNum_;
  std::shared_ptr<HallSingleModeNode> singleMode_;
};

}  // namespace mj
