#pragma once
// GameBackgroundLayer: the lowest layer of every table scene. It shows the table cloth (a
// network image whose default is the built-in cloth, shown whenever no cloth is installed or
// one is still downloading), prints the hall and room name ("%s(%s)", size 36) and the stake
// line ("底注 %s %s", size 24) faintly on the cloth (black at opacity 51), and carries the
// table-fee label in the bottom right corner of the screen, 12 points from its right edge.
//
// resetRoomData redraws the texts only for another room (or when forced: a room configuration
// change), and then the cloth; resetDeskImage follows the installed desk item.

#include <cstdint>
#include <memory>

#include "app/models/game/GameRoomData.h"
#include "app/models/room/RoomData.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
}

namespace mj {

class DeskData;
class FeeLabelNode;
class NetImage;

class GameBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kDefaultDesk = "image/scene_bg/table_bg_default.jpg";
  // How strongly the room's name and stake show through onto the desk (0..255).
  static constexpr std::uint8_t kPrintOpacity = 170;
  static std::shared_ptr<GameBackgroundLayer> create() { return makeView<GameBackgroundLayer>(); }
  const char* getDescription() const override { return "GameBackgroundLayer"; }
  void init() override;

  void resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool force);
  void resetRoomData(const std::shared_ptr<const RoomData>& room, bool force);
  void resetDeskImage();
  void setFeeLabelVisible(bool visible);

  const std::shared_ptr<NetImage>& getDeskImage() const { return deskImage_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return nameLabel_; }
  const std::shared_ptr<eng::Label>& getBaseLabel() const { return baseLabel_; }
  const std::shared_ptr<FeeLabelNode>& getFeeLabel() const { return feeLabel_; }
  const std::shared_ptr<const RoomData>& getShownRoom() const { return roomData_; }

 private:
  void placeFeeLabel();

  std::shared_ptr<NetImage> deskImage_;
  std::shared_ptr<eng::Label> nameLabel_;
  std::shared_ptr<eng::Label> baseLabel_;
  std::shared_ptr<FeeLabelNode> feeLabel_;
  std::shared_ptr<const RoomData> roomData_;
  std::shared_ptr<DeskData> currentDeskData_;
  bool deskShown_ = false;
};

}  // namespace mj
