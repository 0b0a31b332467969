#pragma once
// The room picker of one online hall on the variant screen (RoomPickerNode), its room cells
// (HomeRoomCell) and the face of its quick-start button (QuickStartNode).
//
// RoomPickerNode: the room list frame ("#alert_bg_room_01.png", 836 x 416, 30-point borders)
// anchored at its left-centre at x = 270 + (screen width - 1138) / 2, y = screen centre - 35, with
// six cell buttons (252 x 178, scale 1.06, always enabled: the gold is checked when a room is
// clicked) filled row by row; along its top edge the hall's logo, name picture, rules button
// ("#btn_help_3.png") and description; the quick-start button (at 0.9) with its top-right corner at
// x = screen width - 60, 15 above the frame's bottom. The first six rooms of the hall fill the
// cells; cells beyond the hall's rooms stay empty and do nothing when clicked.
//
// HomeRoomCell: the level's frame, a badge 42 points below the top (the level badge followed by
// the base score in digit pictures) and the range (a gold icon and the short amounts, "1千-5万",
// "8万以上").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/choosemjmode/ChooseMjModeReports.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

class HomeRoomCell : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{196, 155};
  static constexpr const char* kDefaultRange = "25000-300000金币";

  static std::shared_ptr<HomeRoomCell> create(eng::Size size = kDefaultSize) { return makeView<HomeRoomCell>(size); }
  explicit HomeRoomCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "HomeRoomCell"; }
  void init() override;

  void setCellData(const std::shared_ptr<const RoomData>& room);
  // The short amount: above 9999 in 万, above 999 in 千, else as it is ("1.5千", "30万").
  static std::string tranferValue(std::int64_t amount);
  // The range text after the gold icon: "1千-5万", "8万以上".
  static std::string rangeText(const RoomData& room);
  // Tints the frame by a hue in degrees (0 leaves it untinted).
  void setFrameHue(double hue);

  const std::shared_ptr<const RoomData>& getData() const { return room_; }
  void setData(std::shared_ptr<const RoomData> room) { room_ = std::move(room); }
  const std::shared_ptr<eng::Sprite>& getFrame() const { return frame_; }
  const std::shared_ptr<eng::Node>& getBadge() const { return badge_; }
  const std::shared_ptr<UiRichLabel>& getRangeLabel() const { return range_; }
  const std::shared_ptr<UiRichLabel>& getBaseLabel() const { return base_; }

 private:
  eng::Size size_;
  std::shared_ptr<const RoomData> room_;
  std::shared_ptr<eng::Sprite> frame_;
  std::shared_ptr<eng::Node> badge_;
  std::shared_ptr<eng::Sprite> badgeImage_;
  std::shared_ptr<UiRichLabel> base_;
  std::shared_ptr<UiRichLabel> range_;
};

class QuickStartNode : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{274, 102};
  static constexpr const char* kImage = "#btn_room_ksks.png";
  static constexpr const char* kTitle = "#btn_room_ksks_title.png";
  static std::shared_ptr<QuickStartNode> create(eng::Size size = kDefaultSize) {
    return makeView<QuickStartNode>(size);
  }
  explicit QuickStartNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "QuickStartNode"; }
  void init() override;

 private:
  eng::Size size_;
};

struct RoomPickerParams {
  std::int64_t hallId = 0;
  std::string modeLogo;
  std::string modeFont;
};

class RoomPickerNode : public NodeBase {
 public:
  static constexpr int kCellCount = 6;
  static constexpr eng::Size kFrameSize{836, 416};
  static constexpr eng::Size kCellSize{252, 178};
  static constexpr const char* kFrame = "#alert_bg_room_01.png";
  static constexpr const char* kRulesButton = "#btn_help_3.png";
  static constexpr float kQuickStartScale = 0.9f;
  // The least room between the quick-start button's foot and the screen's bottom edge.
  static constexpr float kQuickStartEdgeGap = 6.0f;

  static std::shared_ptr<RoomPickerNode> create(RoomPickerParams params) {
    return makeView<RoomPickerNode>(std::move(params));
  }
  explicit RoomPickerNode(RoomPickerParams params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RoomPickerNode"; }
  void init() override;

  // Shows another hall in the same picker; empty pictures keep the ones shown.
  void resetData(std::int64_t hallId, const std::string& modeLogo, const std::string& modeFont);
  // Records the hall and fills the cells with its first six rooms.
  void setRoomListData(std::shared_ptr<const HallData> hall, const std::vector<RoomDataPtr>& rooms);
  void createListArea();
  // The top-centre of a cell in the frame: index 0 gives the origin; fewer than one row counts as
  // one.
  static eng::Vec2 getCellPosition(int index, int rows, int columns, eng::Size cellSize, eng::Size gapSize,
                                   float frameHeight);

  const std::shared_ptr<const HallData>& getHallData() const { return hall_; }
  void setHallData(std::shared_ptr<const HallData> hall) { hall_ = std::move(hall); }
  const std::shared_ptr<eng::Sprite>& getModeLogo() const { return logo_; }
  void setModeLogo(std::shared_ptr<eng::Sprite> logo) { logo_ = std::move(logo); }
  const std::shared_ptr<eng::Sprite>& getModeFont() const { return font_; }
  void setModeFont(std::shared_ptr<eng::Sprite> font) { font_ = std::move(font); }
  const std::shared_ptr<RZButton>& getQuickStartBtn() const { return quick_; }
  void setQuickStartBtn(std::shared_ptr<RZButton> button) { quick_ = std::move(button); }
  const std::array<std::shared_ptr<RZButton>, kCellCount>& getCellButtons() const { return cells_; }
  const std::shared_ptr<RZButton>& getRulesButton() const { return rules_; }
  const std::shared_ptr<eng::Label>& getDescriptionLabel() const { return description_; }
  const std::shared_ptr<eng::Scale9Sprite>& getFrame() const { return frame_; }

 private:
  RoomPickerParams params_;
  std::shared_ptr<const HallData> hall_;
  std::shared_ptr<eng::Scale9Sprite> frame_;
  std::array<std::shared_ptr<RZButton>, kCellCount> cells_{};
  std::shared_ptr<eng::Sprite> logo_;
  std::shared_ptr<eng::Sprite> font_;
  std::shared_ptr<RZButton> rules_;
  std::shared_ptr<eng::Label> description_;
  std::shared_ptr<RZButton> quick_;
};

}  // namespace mj
