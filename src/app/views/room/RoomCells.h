#pragma once
// The small views of the room list: the room cells of the two room sheets (RoomSmallCell,
// RoomBigCell: the room's name, its base score and its range, in beans offline and gold online),
// the online count of a hall drawn in pictures (HallOnlineNumNode, 在线：N人) and the offline mark
// (HallSingleModeNode, 单机模式).

#include <memory>
#include <string>

#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
}

namespace mj {

class UiRichLabel;

// The three texts of a room cell.
struct RoomCellTexts {
  std::string name;   // "初级场"
  std::string base;   // "底分100金豆"
  std::string range;  // "1000-50000金豆", or "80000金豆以上" without an upper bound
};
RoomCellTexts roomCellTexts(const RoomData& room);

// A room cell: a frame with the three texts top to bottom. `resetData` without a room changes
// nothing.
class RoomCellBase : public NodeBase {
 public:
  const std::shared_ptr<const RoomData>& getData() const { return room_; }
  void setData(std::shared_ptr<const RoomData> room) { room_ = std::move(room); }
  void resetData(const std::shared_ptr<const RoomData>& room);
  const std::shared_ptr<eng::Label>& getNameLabel() const { return name_; }
  const std::shared_ptr<eng::Label>& getBaseLabel() const { return base_; }
  const std::shared_ptr<eng::Label>& getRangeLabel() const { return range_; }

 protected:
  struct Look {
    eng::Size size;
    float nameSize = 36.0f;
    float textSize = 21.0f;
  };
  // Builds the frame and the labels (the frame by the subclass).
  void build(const Look& look, std::shared_ptr<eng::Node> frame);

 private:
  std::shared_ptr<const RoomData> room_;
  std::shared_ptr<eng::Label> name_;
  std::shared_ptr<eng::Label> base_;
  std::shared_ptr<eng::Label> range_;
};

// 296 x 130 unless given another size, on "#room_single_level_btn.png"; texts 36, 21, 21.
class RoomSmallCell : public RoomCellBase {
 public:
  static constexpr const char* kFrame = "#room_single_level_btn.png";
  static std::shared_ptr<RoomSmallCell> create(eng::Size size = {296, 130}) { return makeView<RoomSmallCell>(size); }
  explicit RoomSmallCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RoomSmallCell"; }
  void init() override;

 private:
  eng::Size size_;
};

// 334 x 165 unless given another size, on the nine-slice "#choice_frame_bg.png" (stretching the
// 1-by-1 region at 100, 100); texts 38, 24, 24.
class RoomBigCell : public RoomCellBase {
 public:
  static constexpr const char* kFrame = "#choice_frame_bg.png";
  static std::shared_ptr<RoomBigCell> create(eng::Size size = {334, 165}) { return makeView<RoomBigCell>(size); }
  explicit RoomBigCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RoomBigCell"; }
  void init() override;

 private:
  eng::Size size_;
};

// 在线：N人 in pictures; a negative count reads 在线： - - 人. Loads "texture/font_num_room.plist".
class HallOnlineNumNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "texture/font_num_room.plist";
  static std::shared_ptr<HallOnlineNumNode> create() { return makeView<HallOnlineNumNode>(); }
  const char* getDescription() const override { return "HallOnlineNumNode"; }
  void init() override;
  // {num = count}.
  void reloadData(const Value& data);
  // The markup of a count.
  static std::string markupOf(std::int64_t count);
  const std::shared_ptr<UiRichLabel>& getOnlineNumLabel() const { return label_; }
  void setOnlineNumLabel(std::shared_ptr<UiRichLabel> label) { label_ = std::move(label); }

 private:
  std::shared_ptr<UiRichLabel> label_;
};

// 单机模式 in pictures.
class HallSingleModeNode : public NodeBase {
 public:
  static constexpr const char* kMarkup =
      "<img src='#room_num_dan.png'/><img src='#room_num_ji.png'/><img src='#room_num_mo.png'/>"
      "<img src='#room_num_shi.png'/>";
  static std::shared_ptr<HallSingleModeNode> create() { return makeView<HallSingleModeNode>(); }
  const char* getDescription() const override { return "HallSingleModeNode"; }
  void init() override;
  const std::shared_ptr<UiRichLabel>& getLabel() const { return label_; }

 private:
  std::shared_ptr<UiRichLabel> label_;
};

}  // namespace mj
