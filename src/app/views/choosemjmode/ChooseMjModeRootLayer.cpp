/*
 * Draws the drifting clouds and runs the main layer, which shows either the list of halls or the
 * rooms of one hall. init parses the scene arguments, stacks the fixed parts and ends by showing
 * one of the two views; each gets the scene's controller as its target. The entry room waits in
 * enterRoomData_ until onEnterTransitionFinish hands it to checkEnterRoom, after which the banner
 * is tried. For the clouds, updateCloudAction plans a distance every step and drift spends it
 * frame by frame.
 */
#include "app/views/choosemjmode/ChooseMjModeRootLayer.h"

#include <random>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/room/RoomEntry.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/uikit/UiKit.h"
#include "app/views/advertisement/ADViews.h"
#include "app/views/choosemjmode/MjModeListNode.h"
#include "app/views/choosemjmode/RoomPickerNode.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- the clouds

void ChooseMjModeBackgroundLayer::init() {
  LayerBase::init();
  const eng::Size screen = screenSize();
  addChild(newSprite(image_, screen.width / 2, screen.height / 2), -1);
  float x = -200.0f;
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    auto cloud = newSprite("#anim_cloud_0" + std::to_string(i + 1) + ".png");
    cloud->setAnchorPoint({0.0f, 1.0f});
    if (i > 0) {
      const float overlap = i == 1 ? 150.0f : 20.0f;
      // Each cloud starts where the one before it ends, less an overlap that hides the seam. If
      // the first is 600 wide, the second starts at -200 + 600 - 150 = 250; the later ones overlap
      // by 20.
      x = recorded_[i - 1].x + clouds_[i - 1]->getContentSize().width - overlap;
    }
    cloud->setPosition(x, screen.height);
    recorded_[i] = {x, screen.height};
    addChild(cloud, static_cast<int>(i));
    clouds_[i] = cloud;
  }
  // The callbacks hold a weak pointer, so scheduling them does not keep the layer alive.
  std::weak_ptr<ChooseMjModeBackgroundLayer> weak = weakSelfAs<ChooseMjModeBackgroundLayer>();
  // Plans the first drift at once instead of waiting for the timer. All four clouds must exist by
  // now, since a wrap moves the sprite without a null check.
  updateCloudAction();
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->updateCloudAction();
      },
      kStepSeconds);
  scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) self->drift(dt);
  });
}

void ChooseMjModeBackgroundLayer::updateCloudAction() {
  const eng::Size screen = screenSize();
  std::uniform_int_distribution<int> distance(30, 50);
  std::uniform_int_distribution<int> lift(0, 27);
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    const float d = static_cast<float>(distance(uiKit().random()));
    // Replaces whatever was left of the previous drift, so distances do not pile up.
    drifts_[i] = {-d, kStepSeconds};
    // recorded_ runs ahead of the sprite: it is moved by the whole step at once, while the sprite
    // gets there over the next two seconds. The first cloud, recorded at -490 and given 40, comes
    // to -530, which is past its limit of -516, so it wraps.
    recorded_[i].x -= d;
    if (recorded_[i].x <= kLimits[i]) {
      recorded_[i] = {screen.width, screen.height + static_cast<float>(lift(uiKit().random()))};
      clouds_[i]->setPosition(recorded_[i]);
    }
  }
}

// The drift of a step moves a cloud by what is left of it, so a cloud put back at the right edge
// drifts on from there.
void ChooseMjModeBackgroundLayer::drift(float dt) {
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    Drift& d = drifts_[i];
    if (d.left <= 0.0) continue;
    // Taking the frame's share of the time left keeps the speed even: 40 points over 2 s with
    // frames of 0.5 s move 10 points each time. The cap at 1 keeps a long frame from overshooting.
    const double share = std::min(1.0, static_cast<double>(dt) / d.left);
    const float step = d.remaining * static_cast<float>(share);
    clouds_[i]->setPositionX(clouds_[i]->getPositionX() + step);
    d.remaining -= step;
    d.left -= dt;
  }
}

// ---- the main layer

ChooseMjModeRootLayer::ChooseMjModeRootLayer(const RootLayerParams& params)
    : SceneRootLayer(params), args_(params.args) {}

std::pair<std::string, std::string> ChooseMjModeRootLayer::getModeStyle(std::int64_t gameType) {
  const std::string n = std::to_string(gameType);
  // Game type 3 gives the icon and name pictures ending in 3.
  return {"#room_online_wf_icon_" + n + ".png", "#room_online_wf_name_" + n + ".png"};
}

void ChooseMjModeRootLayer::init() {
  SceneRootLayer::init();
  isRoomPick_ = args_["isRoomPick"].asBool();
  const std::int64_t hall = args_["hallId"].asInt(0);
  hallId_ = hall == 0 ? kDefaultHallId : hall;
  enterRoomData_ = roomFromArgument(args_["enterRoomData"]);
  // Loaded before the background is created, because its clouds are taken from these sheets by
  // frame name.
  addPlist("texture/room_online.plist");
  addPlist("texture/btn_online_wf.plist");
  addPlist("anims/anim_cloud.plist");

  const eng::Size screen = screenSize();
  auto background = ChooseMjModeBackgroundLayer::create(
      args_["bgImage"].isString() ? args_["bgImage"].str() : std::string(ChooseMjModeBackgroundLayer::kDefaultImage));
  setBackgroundLayer(background);
  // The draw order is background -1, list or picker 1, menu 2, profile bar 3 and marquee 5, so the
  // back button stays above the views.
  addChild(background, -1);

  SceneMenuParams menu;
  menu.isNotBackBg = true;
  auto menuNode = SceneMenuNode::create(menu);
  menuNode->setTarget(getController());
  setMenuNode(menuNode);
  addChild(menuNode, 2);

  ProfileParams profile;
  profile.hideHeadNode = true;
  // The bar spans the whole screen: the diamond counter keeps off the screen's right edge.
  profile.rightGap = 12.0f;
  addProfileBar(profile, 0.0f, 3);

  const float cy = screen.height / 2;
  // Centres the marquee in the space between the views and the top bar. On a screen 640 high this
  // is 520 + 52 / 2 = 546.
  addMarqueeBox(0.0f, cy + 200 + (screen.height - 48 - cy - 220) / 2, 5);

  if (isRoomPick_) {
    // A hall without a record still opens the picker, with game type 0 for its pictures.
    auto record = gMgr().getHallManager().getHallWithId(hallId_);
    showRoomByMjMode(hallId_, record ? record->getGameType() : 0);
  } else {
    showMjModeListView();
  }
}

void ChooseMjModeRootLayer::showMjModeListView() {
  if (!list_) {
    list_ = MjModeListNode::create();
    list_->setTarget(getController());
    addChild(list_, 1);
  }
  list_->setVisible(true);
}

void ChooseMjModeRootLayer::hideMjModeListView() {
  if (list_) list_->setVisible(false);
}

void ChooseMjModeRootLayer::showRoomByMjMode(std::int64_t hallId, std::int64_t gameType) {
  const auto [logo, font] = getModeStyle(gameType);
  // The first call builds the picker from its arguments; later calls refill the same node, so its
  // target need not be set again.
  if (!picker_) {
    picker_ = RoomPickerNode::create({hallId, logo, font});
    picker_->setTarget(getController());
    addChild(picker_, 1);
  } else {
    updateRoomByMjMode(hallId, logo, font);
  }
  isRoomPick_ = true;
}

void ChooseMjModeRootLayer::updateRoomByMjMode(std::int64_t hallId, const std::string& modeLogo,
                                               const std::string& modeFont) {
  if (picker_) picker_->resetData(hallId, modeLogo, modeFont);
}

void ChooseMjModeRootLayer::hideRoomByMjMode() {
  // The picker is only hidden, so the next showing reuses it.
  if (picker_) picker_->setVisible(false);
  isRoomPick_ = false;
}

void ChooseMjModeRootLayer::checkEnterRoom() {
  // Taken out of the member before anything else, so a second call finds no room and makes no
  // second attempt.
  RoomDataPtr room = std::move(enterRoomData_);
  enterRoomData_.reset();
  if (!room) return;
  const std::int64_t gold = gMgr().getUserManager().getGold().value_or(0);
  // The entry call gets its own copy, and the original stays here for the offers below. A missing
  // status counts as 0, which brings up no offer.
  const auto status = gMgr().getGameOnlineManager().enterRoomWithData(cloneRoom(*room), true).value_or(0);
  auto alerts = getAlertRootLayer();
  if (status == -1) {
    // Passes the shortfall: a room minimum of 5000 with 3200 gold asks for 1800.
    showShortOfMoneyOffer(alerts.get(), room, room->min - gold, nullptr);
  } else if (status == 1) {
    showUpRoomOffer(alerts.get(), *room, gold);
  }
}

void ChooseMjModeRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  // Runs before the banner's conditions, whose early returns would otherwise skip it.
  checkEnterRoom();
  // The banner at the bottom of the screen, above everything, where the ad rules allow it.
  if (!gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kAdPosition)) return;
  auto controller = getController();
  if (!controller) return;
  // Half of the 540 wide panel lies on each side of the centre. The ad call takes this corner in
  // world coordinates, while the panel is placed in the layer's own.
  const eng::Vec2 corner{screenSize().width / 2 - 270, 0};
  const auto shown =
      controller->showAdvertisement(kAdPosition, false, adPanelInfo(convertToWorldSpace(corner), {540, 90}));
  if (!shown.panel) return;
  shown.panel->setAnchorPoint({0.0f, 0.0f});
  shown.panel->setPosition(corner);
  addChild(shown.panel, 1000);
}

void ChooseMjModeRootLayer::onExitTransitionStart() {
  // Clears the banner's position as the exit transition starts, matching the showing after the
  // entry transition.
  gMgr().getAdvertisementManager().clearAd(kAdPosition);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
