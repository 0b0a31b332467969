#pragma once
// RoomRootLayer: the main layer of "RoomScene", the lobby of offline play (and, after the
// new-player gift, of the online four-player halls).
//
// Built from the scene arguments {isSingle, hallIdList, hallId} (remembered for the run and
// taken back by an entry with {isPopScene = true}): the background, the scene menu with the
// back button and the title, the strip of hall cards, the profile bar (beans offline, diamonds
// and gold online); 0.2 s later the room sheet of `hallId` opens by itself. A tapped card opens a
// new room sheet of its hall (pushed on the alert stack, which makes the controller its target);
// a hall without rooms gives the toast "暂不支持该玩法". Once the entry transition has finished,
// the offline new-player gift is offered until it is taken (never to a forced-out account).
// Offline, while bean packages are on sale, the bean-package button stands at the top right and
// opens the bean-package dialog, so beans can be bought before sitting down at a table.

#include <memory>
#include <optional>
#include <vector>

#include "app/models/hall/HallData.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/views/pay/package/BeanPackageViews.h"
#include "app/views/room/RoomReports.h"

namespace mj {

class RoomHallMenuNode;
class RoomSmallPickerLayer;

// The scene menu of the room list: a SceneMenuNode of its own name.
class RoomMenuNode : public SceneMenuNode {
 public:
  static std::shared_ptr<RoomMenuNode> create(SceneMenuParams params) {
    return makeView<RoomMenuNode>(std::move(params));
  }
  using SceneMenuNode::SceneMenuNode;
  const char* getDescription() const override { return "RoomMenuNode"; }
};

// The background of the room list: "image/scene_bg/scene_bg_03.jpg" across the screen's width.
class RoomBackgroundLayer : public SceneBackgroundLayer {
 public:
  static std::shared_ptr<RoomBackgroundLayer> create() { return makeView<RoomBackgroundLayer>(kDefaultImage); }
  using SceneBackgroundLayer::SceneBackgroundLayer;
  const char* getDescription() const override { return "RoomBackgroundLayer"; }
};

// What an entry without isPopScene leaves for the entries that come back (the whole run).
struct RoomSceneMemory {
  std::vector<std::int64_t> hallIdList;
  std::optional<std::int64_t> hallId;
  bool isSingle = false;
};

class RoomRootLayer : public SceneRootLayer, public HallMenuDidSelectedHall, public BeanPackageNodeDidClicked {
 public:
  static constexpr const char* kSheet = "texture/room_single.plist";
  static constexpr const char* kTitle = "#room_single_title.png";
  static constexpr const char* kTopBar = "#alert_bg_gradual_36.png";
  static constexpr float kTopBarHeight = 58.0f;
  static constexpr double kSheetDelay = 0.2;
  static constexpr std::string_view kNoRoomsToast = "暂不支持该玩法";
  // The bean-package button's centre, from the top-right corner, and its scale.
  static constexpr float kBeanPackageFromRight = 320.0f;
  static constexpr float kBeanPackageFromTop = 30.0f;
  static constexpr float kBeanPackageScale = 0.8f;

  static std::shared_ptr<RoomRootLayer> create(const RootLayerParams& params) {
    return makeView<RoomRootLayer>(params);
  }
  explicit RoomRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "RoomRootLayer"; }
  void init() override;

  // tmpHallIdList, tmpHallId and tmpIsSingle.
  static RoomSceneMemory& remembered();

  bool getIsSingle() const { return isSingle_; }
  const std::shared_ptr<RoomHallMenuNode>& getHallMenuNode() const { return hallMenu_; }
  void setHallMenuNode(std::shared_ptr<RoomHallMenuNode> menu) { hallMenu_ = std::move(menu); }
  const std::shared_ptr<RoomMenuNode>& getRoomMenuNode() const { return menu_; }
  // Offline with bean packages on sale only; else empty.
  const std::shared_ptr<BeanPackageNode>& getBeanPackageNode() const { return beanPackageNode_; }

  // Nothing without a hall; the toast for a hall without rooms; else a new sheet, pushed.
  std::shared_ptr<RoomSmallPickerLayer> showSmallPickerLayer(const std::shared_ptr<const HallData>& hall);
  void hallMenuDidSelectedHall(RoomHallMenuNode& menu, RoomHallCell& cell) override;
  // Opens the bean-package dialog on the current controller's alert stack.
  void beanPackageNodeDidClicked(BeanPackageNode& node) override;

  void onEnterTransitionFinish() override;

 private:
  void showNewPlayerGift();

  Value args_;
  bool isSingle_ = false;
  std::vector<std::int64_t> hallIds_;
  std::optional<std::int64_t> hallId_;
  std::shared_ptr<RoomHallMenuNode> hallMenu_;
  std::shared_ptr<RoomMenuNode> menu_;
  std::shared_ptr<BeanPackageNode> beanPackageNode_;
};

}  // namespace mj
