/*
 * Builds the room list scene and opens the room sheet of a hall. init() takes the hall ids, the
 * chosen hall and the offline flag from the arguments, or, when the scene is popped back to, from
 * a static memory that the last ordinary entry wrote. A tap on a card and the delayed opening at
 * start both lead to showSmallPickerLayer(), which pushes the sheet or shows a toast. Once the
 * enter transition ends, the new-player gift is considered, using the offline flag in that same
 * memory.
 */
#include "app/views/room/RoomRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/NewPlayerSingleConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/hall/HallManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/Stores.h"
#include "app/views/room/RoomHallMenuNode.h"
#include "app/views/room/RoomSmallPickerLayer.h"

namespace mj {
namespace {

std::vector<std::int64_t> idsOf(const Value& list) {
  std::vector<std::int64_t> ids;
  // Anything but a list gives no ids, and entries that are not numbers are dropped: [3, "x", 5]
  // becomes {3, 5}. Order and duplicates are kept.
  if (!list.isList()) return ids;
  for (const Value& v : list.items())
    if (v.isNumber()) ids.push_back(v.asInt());
  return ids;
}

}  // namespace

RoomSceneMemory& RoomRootLayer::remembered() {
  // One object shared by all instances of this layer, so it outlives the scene and can restore a
  // later one.
  static RoomSceneMemory memory;
  return memory;
}

RoomRootLayer::RoomRootLayer(const RootLayerParams& params) : SceneRootLayer(params), args_(params.args) {}

void RoomRootLayer::init() {
  SceneRootLayer::init();
  RoomSceneMemory& memory = remembered();
  // When popping back, the other arguments are ignored and the memory is left as it is. The
  // remembered hall is restored too, so its sheet opens again.
  if (args_["isPopScene"].asBool()) {
    hallIds_ = memory.hallIdList;
    hallId_ = memory.hallId;
    isSingle_ = memory.isSingle;
  } else {
    hallIds_ = idsOf(args_["hallIdList"]);
    // A missing or non-numeric id becomes nullopt rather than a number, which also keeps the
    // automatic sheet from opening.
    hallId_ = args_["hallId"].isNumber() ? std::optional<std::int64_t>(args_["hallId"].asInt()) : std::nullopt;
    isSingle_ = args_["isSingle"].asBool();
    memory = {hallIds_, hallId_, isSingle_};
  }
  addPlist(kSheet);

  auto background = RoomBackgroundLayer::create();
  setBackgroundLayer(background);
  addChild(background, -1);

  SceneMenuParams menu;
  menu.titleUrl = kTitle;
  menu.topBarBg = kTopBar;
  menu.topBarWidth = kTopBarHeight;
  menu_ = RoomMenuNode::create(menu);
  // The menu reports to the controller, while the strip and the bean package node below report to
  // this layer.
  menu_->setTarget(getController());
  setMenuNode(menu_);
  addChild(menu_, 2);

  // Without ids there is no strip and hallMenu_ stays null.
  if (!hallIds_.empty()) {
    hallMenu_ = RoomHallMenuNode::create(hallIds_);
    hallMenu_->setTarget(selfAs<RoomRootLayer>());
    addChild(hallMenu_, 1);
  }

  ProfileParams profile;
  profile.hideHeadNode = true;
  profile.isSingle = isSingle_;
  addProfileBar(profile, 90.0f, 3);

  // Offline play alone is not enough: with no bean package data the node is not created.
  if (isSingle_ && !gMgr().getPackageManager().getBeanPackageDataArr().empty()) {
    const eng::Size screen = screenSize();
    beanPackageNode_ = BeanPackageNode::create();
    beanPackageNode_->setPosition(screen.width - kBeanPackageFromRight, screen.height - kBeanPackageFromTop);
    beanPackageNode_->setScale(kBeanPackageScale);
    beanPackageNode_->setTarget(selfAs<RoomRootLayer>());
    addChild(beanPackageNode_, 3);
    beanPackageNode_->playAnim();
  }

  if (hallId_) {
    const std::int64_t id = *hallId_;
    // The layer may be gone before the delay ends, hence the weak pointer. The hall is looked up
    // by id when the action fires, and an id unknown by then opens nothing.
    std::weak_ptr<RoomRootLayer> weak = weakSelfAs<RoomRootLayer>();
    performWithDelay(
        *this,
        [weak, id] {
          auto self = weak.lock();
          if (!self) return;
          if (auto hall = gMgr().getHallManager().getHallWithId(id)) self->showSmallPickerLayer(hall);
        },
        kSheetDelay);
  }
}

std::shared_ptr<RoomSmallPickerLayer> RoomRootLayer::showSmallPickerLayer(const std::shared_ptr<const HallData>& hall) {
  if (!hall) return nullptr;
  // Checked before the sheet is created, so a hall without rooms gives a toast and a null result.
  if (gMgr().getRoomManager().getRoomListWithHallId(hall->getId()).empty()) {
    if (auto toasts = getToastRootLayer()) toasts->addToast(std::string(kNoRoomsToast));
    return nullptr;
  }
  auto sheet = RoomSmallPickerLayer::create(hall);
  // Set before the push, so the sheet already has its count or offline mark when it reaches the
  // alert stack.
  sheet->reloadOnlineNum(isSingle_);
  // Without an alert layer nothing is pushed, yet the sheet is still returned; a non-null result
  // does not prove that it is on screen.
  if (auto alerts = getAlertRootLayer()) alerts->pushAlertLayer(sheet);
  return sheet;
}

void RoomRootLayer::hallMenuDidSelectedHall(RoomHallMenuNode&, RoomHallCell& cell) {
  const auto& hall = cell.getData();
  if (!hall) return;
  // Runs before the rooms are checked, so a tap that ends in the toast is passed on as well.
  gRZSTMgr().stLERoomHallClicked(Value(hall->getId()));
  showSmallPickerLayer(hall);
}

void RoomRootLayer::beanPackageNodeDidClicked(BeanPackageNode&) {
  auto controller = ControllerBase::current();
  // Both the current controller and its alert layer can be null, and the tap then does nothing.
  if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showBeanPackageAlert();
}

void RoomRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  // Waits for the end of the transition, after the base class has handled it.
  showNewPlayerGift();
}

void RoomRootLayer::showNewPlayerGift() {
  // init() has either written this memory or copied from it, so the flag matches isSingle_ at that
  // point.
  if (!remembered().isSingle) return;
  if (accountcopy::offlineGiftTaken()) return;
  if (getValue(kIsForceOut).truthy()) return;
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  Value items = Value::list();
  // Each configured item becomes an {id, count} map, and the list is passed under "items".
  for (const auto& item : NewPlayerSingleConfig::items)
    items.push(Value::map({{"id", item.id}, {"count", item.count}}));
  alerts->showSingleNewPlayerGift(Value::map({{"items", items}}));
}

}  // namespace mj
