/*
 * Runs a timed offer of one goods that counts itself down, sells through the current controller
 * and gives the table its turn back when it ends unbought. init draws the panel, starts the count
 * and shows the dialog; after that a tap, a count step or a pay message moves it on. counter_ is
 * set only while a count runs, and closing_ turns true once, after which late steps and messages
 * return early. Buying pauses the count and a cancelled payment resumes it. closeDialog and
 * handlePaid both end the dialog, but only closeDialog hands the charge status back.
 */
#include "app/views/package/Package39AlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/game/TablePackageReports.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
Package39AlertLayer::Package39AlertLayer(Params params)
    : data_(params.data.isMap() ? std::move(params.data) : Value::map()), goods_(std::move(params.goods)) {
  name_ = pay::textOf(data_, "name", kReason);
}

void Package39AlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  package::loadSheets({"texture/package_public.plist", "texture/package_39.plist"});
  setId(AlertId::kPackage39AlertLayer);
  gMgr().getPackageManager().updatePackageShowData(kPid, true);
  auto root = dialogs::openCentred(*this, kSize, false, false);
  root->setName("panel_root");
  const GoodsDataPtr goods = goods_.empty() ? nullptr : goods_.front();
  // The builder in registerPackage39Dialog already refuses missing goods; this covers a direct
  // create. closeDialog sets closing_ here, so the cancel and pay handlers return early later on.
  if (!goods) {
    // Nothing to offer: the table goes on as after a close.
    closeDialog();
    return;
  }
  root->addChild(newSprite("#package_39_bg.png", kSize.width / 2.0f, kSize.height / 2.0f), 0);
  root->addChild(newSprite("#package_39_title.png", kSize.width / 2.0f, kSize.height - 48.0f), 1);

  closeButton_ = dialogs::scaleButton(*this, newSprite("#btn_close_1.png"), &Package39AlertLayer::closeOnClicked);
  closeButton_->setName("button_close");
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  closeButton_->setPosition(kSize.width - 34.0f, kSize.height - 34.0f);
  root->addChild(closeButton_, 5);

  // The offer sentence, its four parts side by side, centred across the panel.
  const eng::Color3B white{255, 255, 255};
  const eng::Color3B gold{255, 224, 90};
  auto lead = dialogs::label("仅需", 34, white);
  lead->setName("text_jx");
  priceLabel_ = dialogs::label(pay::yuanText(static_cast<double>(pay::priceFen(*goods))) + "元", 40, gold);
  priceLabel_->setName("text_price");
  auto link = dialogs::label("即可获得", 34, white);
  link->setName("text_jkhd");
  goldLabel_ = dialogs::label(std::to_string(package::goldOf(goods->getItems())) + "金币", 40, gold);
  goldLabel_->setName("text_gold");
  const std::shared_ptr<eng::Label> parts[] = {lead, priceLabel_, link, goldLabel_};
  // Parts are placed from their measured total: if they add up to 500 on the 720 wide panel, x
  // starts at (720 - 500) / 2 = 110, and each part begins where the one before it ended.
  float width = 0.0f;
  for (const auto& p : parts) width += p->getContentSize().width;
  float x = (kSize.width - width) / 2.0f;
  for (const auto& p : parts) {
    p->setAnchorPoint({0.0f, 0.5f});
    p->setPosition(x, 250.0f);
    x += p->getContentSize().width;
    root->addChild(p, 2);
  }

  timeLabel_ = dialogs::label(std::to_string(count_), 44, {255, 120, 120});
  timeLabel_->setName("text_time");
  timeLabel_->setPosition(kSize.width / 2.0f, 170.0f);
  root->addChild(timeLabel_, 2);

  auto nodeBuy = eng::Node::create();
  nodeBuy->setName("node_buy");
  nodeBuy->setPosition(kSize.width / 2.0f, 70.0f);
  root->addChild(nodeBuy, 3);
  buyButton_ = dialogs::button(*this, kNewYellowButton, std::string(kBuyTitle), std::nullopt,
                               &Package39AlertLayer::buyOnClicked);
  if (buyButton_) {
    buyButton_->setName("buy");
    buyButton_->setAnchorPoint({0.5f, 0.5f});
    nodeBuy->addChild(buyButton_);
    ButtonHelper::addCouponForA1(*buyButton_, pay::goodsArg(goods));
  }
  // The first step runs inside this call, so the label built with 10 already reads 9 when show is
  // reached; nine more steps bring the count to 0.
  startCount();
  show(true);
}

// counter_ has to be set before the immediate countStep: if that step reaches 0, closeDialog
// clears it and stops the new action. A count paused at 6 resumes at 5; one paused at 1 closes the
// dialog at once.
void Package39AlertLayer::startCount() {
  if (counter_ || closing_) return;
  std::weak_ptr<Package39AlertLayer> weak = weakSelfAs<Package39AlertLayer>();
  counter_ = schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->countStep();
      },
      1.0);
  countStep();
}

// count_ keeps its value for the resume, and counter_ must be cleared because startCount refuses
// to run while it is set.
void Package39AlertLayer::stopCount() {
  if (counter_) stopAction(counter_);
  counter_.reset();
}

void Package39AlertLayer::countStep() {
  if (closing_) return;
  --count_;
  if (count_ <= 0) {
    closeDialog();
    return;
  }
  if (timeLabel_) timeLabel_->setString(std::to_string(count_));
}

// Disabling the button blocks a second order, and stopping the count keeps the dialog from closing
// during the payment; handleDidCancelPay undoes both.
void Package39AlertLayer::buyOnClicked(RZButton& button) {
  const GoodsDataPtr goods = goods_.empty() ? nullptr : goods_.front();
  if (!goods) return;
  const BagItemPtr coupon = couponItemDataOf(button);
  button.setEnabled(false);
  stopCount();
  package::reportButton(name_, kBuyTitle, goods);
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods, true, std::string(kReason), coupon);
}

void Package39AlertLayer::closeOnClicked(RZButton&) {
  package::reportButton(name_, package::kCloseLabel, goods_.empty() ? nullptr : goods_.front());
  closeDialog();
}

// closing_ is set first, so a second call does nothing and the table is told once. stopAllActions
// comes before hide, so it can't cut off an action that hide might start on this node.
void Package39AlertLayer::closeDialog() {
  if (closing_) return;
  closing_ = true;
  counter_.reset();
  // Every timed action of the dialog goes, the opener's deadline with them.
  stopAllActions();
  hide(true);
  handBackChargeStatus();
}

// Static, since the builder in registerPackage39Dialog calls it when there is no dialog. It does
// nothing if the root layer doesn't implement Package39Closing.
void Package39AlertLayer::handBackChargeStatus() {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getSceneRootLayer()) return;
  if (auto* table = dynamic_cast<Package39Closing*>(controller->getSceneRootLayer().get())) table->closePackage39();
}

void Package39AlertLayer::handleDidCancelPay(const Value&) {
  if (closing_) return;
  if (buyButton_) buyButton_->setEnabled(true);
  if (count_ >= 0) startCount();
}

// Setting closing_ also keeps a later closeDialog from handing the charge status back after a paid
// order.
void Package39AlertLayer::handlePaid(const Value&) {
  if (closing_) return;
  closing_ = true;
  counter_.reset();
  stopAllActions();
  hide(true);
}

void Package39AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "didCancelPay", &Package39AlertLayer::handleDidCancelPay);
  dialogs::listen(*this, "package39PayResult", &Package39AlertLayer::handlePaid);
}

void Package39AlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage39Dialog() {
  package::registerPackageDialog(Package39AlertLayer::kPid, AlertId::kPackage39AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Without goods nothing opens, and the table goes on as after a close.
                                   if (data.goodsDataArr.empty() || !data.goodsDataArr.front()) {
                                     Package39AlertLayer::handBackChargeStatus();
                                     return nullptr;
                                   }
                                   return Package39AlertLayer::create({data.fields, data.goodsDataArr});
                                 });
}

}  // namespace mj
