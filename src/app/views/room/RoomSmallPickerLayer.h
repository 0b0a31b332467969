#pragma once
// RoomSmallPickerLayer: the room sheet of one hall that slides up from the bottom of the room
// list when a hall card is tapped.
//
// A dialog with a dimmer (a tap on it or the back key closes the sheet, not during the 0.2 s
// slide-in) and a content node as wide as the screen and 436 high at the bottom, on the
// nine-slice "#alert_bg_store_01.png". The hall's rooms stand in three columns of 296 x 130 cells
// (40-point column gaps, 35-point row gaps) in a 968-wide block centred horizontally, its top 28
// below the sheet's top; along the bottom: the title picture, the rules button
// ("#btn_help_4.png"), the hall's description and the quick-start button ("#btn_room_ksks.png"
// with its title, at 0.8). Under the title the online count of an online hall.
//
// Reports to its target (the controller, set by the alert stack): a room cell
// roomPickerDidSelectedRoom(sheet, room), quick start roomPickerDidClickedStart(sheet), the
// rules button questionOnClicked(sheet).
//
// Shown by sliding the content up from one screen height below in 0.2 s; hidden by sliding it
// down in 0.1 s (at once without animation) and removed 0.1 s (0.01 s) later.

#include <memory>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/models/room/RoomData.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/room/RoomReports.h"

namespace eng {
class Label;
class Sprite;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class HallOnlineNumNode;
class HallSingleModeNode;
class RZButton;

class RoomSmallPickerLayer : public AlertLayerBase, public RoomSheet {
 public:
  static constexpr float kHeight = 436.0f;
  static constexpr eng::Size kCellSize{296, 130};
  static constexpr float kColumnGap = 40.0f;
  static constexpr float kRowGap = 35.0f;
  static constexpr float kBlockTopGap = 28.0f;
  static constexpr const char* kBackground = "#alert_bg_store_01.png";
  static constexpr const char* kRulesButton = "#btn_help_4.png";
  static constexpr const char* kQuickStart = "#btn_room_ksks.png";
  static constexpr const char* kQuickStartTitle = "#btn_room_ksks_title.png";

  static std::shared_ptr<RoomSmallPickerLayer> create(std::shared_ptr<const HallData> hall) {
    return makeView<RoomSmallPickerLayer>(std::move(hall));
  }
  explicit RoomSmallPickerLayer(std::shared_ptr<const HallData> hall) : hall_(std::move(hall)) {}
  const char* getDescription() const override { return "RoomSmallPickerLayer"; }
  // Builds the sheet when the hall has rooms, then shows itself animated.
  void init() override;

  // Nothing without a hall or in offline play; for an online hall its player count.
  void reloadOnlineNum(bool isSingle);
  void showOnlineNum(std::int64_t count);
  void showSingleMode();
  std::shared_ptr<RZButton> newQuestionMark();

  void rootNodeShow(double duration, double delay = 0.0) override;
  void rootNodeHide(double duration) override;

  std::shared_ptr<const HallData> getData() const override { return hall_; }
  void setData(std::shared_ptr<const HallData> hall) { hall_ = std::move(hall); }
  const std::vector<RoomDataPtr>& getDataSource() const { return rooms_; }
  void setDataSource(std::vector<RoomDataPtr> rooms) { rooms_ = std::move(rooms); }
  const std::shared_ptr<RZButton>& getQuickBtn() const { return quick_; }
  void setQuickBtn(std::shared_ptr<RZButton> button) { quick_ = std::move(button); }
  const std::vector<std::shared_ptr<RZButton>>& getRoomButtons() const { return roomButtons_; }
  const std::shared_ptr<RZButton>& getRulesButton() const { return rules_; }
  const std::shared_ptr<eng::Sprite>& getTitleImage() const { return title_; }
  const std::shared_ptr<eng::Label>& getDescriptionLabel() const { return description_; }
  const std::shared_ptr<HallOnlineNumNode>& getOnlineNumNode() const { return onlineNum_; }
  const std::shared_ptr<HallSingleModeNode>& getSingleModeNode() const { return singleMode_; }

  // The centre of room cell k (from 1) of a block of n rooms, in the sheet's content.
  static eng::Vec2 cellCentre(int k, float screenWidth);

 private:
  void build();
  // The place under the title of the count or the mark.
  eng::Vec2 markPosition() const;

  std::shared_ptr<const HallData> hall_;
  std::vector<RoomDataPtr> rooms_;
  std::shared_ptr<eng::Node> content_;
  std::vector<std::shared_ptr<RZButton>> roomButtons_;
  std::shared_ptr<RZButton> quick_;
  std::shared_ptr<RZButton> rules_;
  std::shared_ptr<eng::Sprite> title_;
  std::shared_ptr<eng::Label> description_;
  std::shared_ptr<HallOnlineNumNode> onlineNum_;
  std::shared_ptr<HallSingleModeNode> singleMode_;
};

}  // namespace mj
