/*
 * Puts up the lucky package as a modal dialog and joins three things: a frame with title and close
 * button, the wheel with its record held in host_, and the message bus. init builds frame and
 * wheel and lets host_ fill the wheel; the bus events are registered when the enter transition
 * ends and dropped when the exit starts. Clicks come back through the target interfaces, where
 * play, pay and close are reported to statistics before anything else is done. The wheel spins and
 * asks for the award by itself; the dialog marks the award as awaited and hands a purchase to
 * host_.
 */
#include "app/views/package/Package34AlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The frame's stretchable centre: a fixed corner area around the point (39.5, 90).
constexpr eng::Rect kFrameInsets{39.5f, 90.0f, 1.0f, 1.0f};
// The wheel sits 29 below the frame's centre.
constexpr float kWheelDrop = 29.0f;

}  // namespace

// ---- the frame

void Package34FrameNode::init() {
  setContentSize(params_.size);
  const eng::Size s = params_.size;
  auto bg = newScale9Sprite("#alert_bg_gradual_13.png", s.width / 2.0f, s.height / 2.0f, s, kFrameInsets);
  bg->setName("bg");
  addChild(bg, 0);
  if (!params_.title.empty()) {
    auto title = dialogs::label(params_.title, 40, {120, 60, 20});
    title->setName("title");
    title->setAnchorPoint({0.5f, 1.0f});
    title->setPosition(s.width / 2.0f, s.height - 15.0f);
    addChild(title, 1);
  }
  if (params_.showClose) {
    close_ = dialogs::makeScaleButton(newSprite("#btn_close_1.png"), 1.06f);
    close_->setName("close");
    // Anchored at its own top right corner, so on a 696 x 544 frame that corner sits at (691, 534)
    // whatever the image's size.
    close_->setAnchorPoint({1.0f, 1.0f});
    close_->setPosition(s.width - 5.0f, s.height - 10.0f);
    std::weak_ptr<Package34FrameNode> weak = selfAs<Package34FrameNode>();
    close_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      // The target is held weakly and looked up at the click: with none set, or the owner gone,
      // the click does nothing.
      if (auto target = self->target_.lock()) target->frameNodeDidClickedClose(*self);
    });
    addChild(close_, 2);
  }
}

// ---- the dialog

std::vector<GoodsDataPtr> Package34AlertLayer::getGoodsDataArr() const {
  // Without goods the list is empty; it does not hold a null pointer.
  return host_.getGoods() ? std::vector<GoodsDataPtr>{host_.getGoods()} : std::vector<GoodsDataPtr>{};
}

namespace {

// The room of the online table the player sits at, when there is one.
Value currentRoomId() {
  // The absent value, not a zero id, marks a player away from a table; both callers test isAbsent
  // before they report.
  if (auto room = gMgr().getGameOnlineManager().getRoomData()) return Value(room->roomId);
  return Value();
}

}  // namespace

void Package34AlertLayer::init() {
  AlertLayerBase::init();
  package::loadSheets({"texture/package_public.plist", "texture/font_num_cqg.plist", Package34ZhuanPanNode::kSheet});
  setId(AlertId::kPackage34AlertLayer);
  const Value& data = host_.getData();
  if (const Value room = currentRoomId(); !room.isAbsent()) {
    const std::int64_t draws = data["drawTimes"].asInt(0);
    // The flag after the room says that no draw is left: drawTimes 0 or missing gives true, 2
    // gives false.
    gRZSTMgr().stLELuckyPackageAlertShow(room, draws <= 0, draws, data["luckyId"]);
  }
  root_ = package::addModalRoot(*this, "panel_root", kSize);
  // The title is read from the record itself because host_.getName() is filled by reload(true),
  // further down.
  frame_ = Package34FrameNode::create({kSize, pay::textOf(data, "name"), true});
  root_->addChild(frame_, 0);
  frame_->setTarget(selfAs<Package34AlertLayer>());
  auto wheel = host_.makeWheel(selfAs<Package34AlertLayer>());
  wheel->setPosition(kSize.width / 2.0f, kSize.height / 2.0f - kWheelDrop);
  root_->addChild(wheel, 1);
  // Has to follow makeWheel: without a wheel, reload stores the record but shows nothing.
  host_.reload(true);
  show(true);
}

void Package34AlertLayer::reportButton(std::string_view label) const {
  const Value room = currentRoomId();
  if (room.isAbsent()) return;
  const Value& data = host_.getData();
  const std::int64_t draws = data["drawTimes"].asInt(0);
  const GoodsDataPtr& goods = host_.getGoods();
  // With no goods, or no recommended way to pay, the report carries an empty value in this place.
  const auto payType = goods ? gMgr().getPayManager().getGoodsRecommendPayType(*goods) : std::nullopt;
  gRZSTMgr().stLELuckyPackageAlertButtonClicked(room, draws <= 0, draws, std::string(label),
                                                payType ? Value(*payType) : Value(), data["luckyId"]);
}

void Package34AlertLayer::onPackage34ZhuanPanPlayClicked(Package34ZhuanPanNode&, RZButton&) {
  reportButton(kPlayLabel);
}

void Package34AlertLayer::onPackage34ZhuanPanPayClicked(Package34ZhuanPanNode&, RZButton&, const BagItemPtr& coupon) {
  reportButton(kBuyLabel);
  host_.buy(coupon);
}

// From here on host_ keeps new prizes off the cells until the award dialog has closed or a record
// says the day is over.
void Package34AlertLayer::onPackage34ZhuanPanGetAwarding(Package34ZhuanPanNode&) { host_.setAwaitingAward(); }

void Package34AlertLayer::frameNodeDidClickedClose(NodeBase&) {
  reportButton(package::kCloseLabel);
  hide(true);
}

void Package34AlertLayer::onPayResult(const Value& msg) {
  const Value& order = msg["data"];
  if (order["status"].asInt(-1) != OrderStatus::kPayFailed) return;
  const GoodsDataPtr& goods = host_.getGoods();
  // The id must be a number before it is compared, so an order without goodsId cannot match
  // through a default value.
  if (goods && getWheel() && order["goodsId"].isNumber() && order["goodsId"].asInt() == goods->getId())
    getWheel()->payFailed();
}

void Package34AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  auto self = selfAs<Package34AlertLayer>();
  // The host is a plain member, not a shared object, so its handlers get a member pointer and
  // reach it through a weak pointer to the dialog.
  host_.listen(listener_, self, &Package34AlertLayer::host_);
  std::weak_ptr<Package34AlertLayer> weak = self;
  regMsg(
      listener_,
      [weak](const MsgEvent& e) {
        if (auto d = weak.lock()) d->onPayResult(e.msg);
      },
      "package34PayResult");
}

void Package34AlertLayer::onExitTransitionStart() {
  // The host's five handlers and the pay result share listener_, so this one call drops them all.
  unregAllMsg(listener_);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage34Dialog() {
  package::registerPackageDialog(Package34AlertLayer::kPid, AlertId::kPackage34AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Fields and goods travel apart; goods found inside the fields
                                   // replace these when the wheel is made.
                                   return Package34AlertLayer::create({data.fields, data.goodsData});
                                 });
}

}  // namespace mj
