#pragma once
// The variant and room picker ("ChooseMjModeScene"): its main layer (ChooseMjModeRootLayer) and
// its background of drifting clouds (ChooseMjModeBackgroundLayer).
//
// Built from the scene arguments {isRoomPick, hallId, enterRoomData} (hall 0 or missing means
// 203): the background, the scene menu with its back button, the profile bar with diamonds and
// gold, the marquee, and either the room picker of the hall or the list of online halls; each is
// built on its first showing and then kept. Once the entry transition has finished, an entry
// room is checked once against the player's gold (too little: the quick-recharge offer; too much:
// the move-up dialog).
//
// The clouds hang from the top of the screen and drift left by 30 to 50 points every 2 s; one
// that passed its limit comes back at the right edge, up to 27 points above the top.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/models/room/RoomData.h"
#include "app/scenes/root/SceneRootLayer.h"

namespace eng {
class Sprite;
}

namespace mj {

class MjModeListNode;
class RoomPickerNode;

class ChooseMjModeBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kDefaultImage = "image/scene_bg/scene_bg_05.jpg";
  static constexpr double kStepSeconds = 2.0;
  static constexpr std::array<float, 4> kLimits = {-516, -422, -288, -604};

  static std::shared_ptr<ChooseMjModeBackgroundLayer> create(std::string bgImage = kDefaultImage) {
    return makeView<ChooseMjModeBackgroundLayer>(std::move(bgImage));
  }
  explicit ChooseMjModeBackgroundLayer(std::string bgImage) : image_(std::move(bgImage)) {}
  const char* getDescription() const override { return "ChooseMjModeBackgroundLayer"; }
  void init() override;

  // One step: each cloud starts a 2 s drift of 30 to 50 points to the left and wraps past its
  // limit.
  void updateCloudAction();

  const std::shared_ptr<eng::Sprite>& getFirstCloud() const { return clouds_[0]; }
  const std::shared_ptr<eng::Sprite>& getSecondCloud() const { return clouds_[1]; }
  const std::shared_ptr<eng::Sprite>& getThirdCloud() const { return clouds_[2]; }
  const std::shared_ptr<eng::Sprite>& getFourthCloud() const { return clouds_[3]; }
  void setFirstCloud(std::shared_ptr<eng::Sprite> c) { clouds_[0] = std::move(c); }
  void setSecondCloud(std::shared_ptr<eng::Sprite> c) { clouds_[1] = std::move(c); }
  void setThirdCloud(std::shared_ptr<eng::Sprite> c) { clouds_[2] = std::move(c); }
  void setFourthCloud(std::shared_ptr<eng::Sprite> c) { clouds_[3] = std::move(c); }
  // The recorded position of cloud i (0 to 3).
  eng::Vec2 getRecordedPosition(std::size_t i) const { return recorded_[i]; }

 private:
  struct Drift {
    float remaining = 0.0f;  // points still to move (negative: to the left)
    double left = 0.0;       // seconds still to go
  };
  void drift(float dt);

  std::string image_;
  std::array<std::shared_ptr<eng::Sprite>, 4> clouds_{};
  std::array<eng::Vec2, 4> recorded_{};
  std::array<Drift, 4> drifts_{};
};

class ChooseMjModeRootLayer : public SceneRootLayer {
 public:
  static constexpr std::int64_t kDefaultHallId = 203;
  static constexpr int kAdPosition = 14;

  static std::shared_ptr<ChooseMjModeRootLayer> create(const RootLayerParams& params) {
    return makeView<ChooseMjModeRootLayer>(params);
  }
  explicit ChooseMjModeRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "ChooseMjModeRootLayer"; }
  void init() override;

  void showMjModeListView();
  void hideMjModeListView();
  void showRoomByMjMode(std::int64_t hallId, std::int64_t gameType);
  void hideRoomByMjMode();
  void updateRoomByMjMode(std::int64_t hallId, const std::string& modeLogo, const std::string& modeFont);
  // ("#room_online_wf_icon_%d.png", "#room_online_wf_name_%d.png") of the game type.
  static std::pair<std::string, std::string> getModeStyle(std::int64_t gameType);

  bool getIsRoomPick() const { return isRoomPick_; }
  std::int64_t getHallId() const { return hallId_; }
  const RoomDataPtr& getEnterRoomData() const { return enterRoomData_; }
  const std::shared_ptr<MjModeListNode>& getMjModeListView() const { return list_; }
  void setMjModeListView(std::shared_ptr<MjModeListNode> list) { list_ = std::move(list); }
  const std::shared_ptr<RoomPickerNode>& getRoomByMjMode() const { return picker_; }
  void setRoomByMjMode(std::shared_ptr<RoomPickerNode> picker) { picker_ = std::move(picker); }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The check of the entry room against the player's gold (once).
  void checkEnterRoom();

 private:
  Value args_;
  bool isRoomPick_ = false;
  std::int64_t hallId_ = kDefaultHallId;
  RoomDataPtr enterRoomData_;
  std::shared_ptr<MjModeListNode> list_;
  std::shared_ptr<RoomPickerNode> picker_;
};

}  // namespace mj
