/*
 * Wraps the shared package panel in a modal dialog with a title and a close button. init() builds
 * the panel and hands it to a Package38Mediator, which does the filling, choosing and buying; the
 * dialog stays its target and is told of a tap on the pay button. Taps on pay and close both go
 * through reportPackage38Tap() with the record held in data_.
 */
#include "app/views/package/Package38AlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// Without goods the pay type is sent as an empty Value. Counters missing from the record read as
// 0, which gives the progress "0/0".
void reportPackage38Tap(std::string_view label, const Value& record, const GoodsDataPtr& goods) {
  const pay::PurchaseReport report{"", goods};
  const auto payType = goods ? report.recommendedPayType() : std::nullopt;
  const std::string progress =
      std::to_string(record["progress"].asInt(0)) + "/" + std::to_string(record["maxProgress"].asInt(0));
  gRZSTMgr().stLEPackage38ButtonClicked(Value(std::string(label)), Value(record["isAbleBuy"].truthy()),
                                        payType ? Value(*payType) : Value(), Value(progress));
}

// Missing goods give an empty list, so callers don't receive a list holding a null pointer.
std::vector<GoodsDataPtr> Package38AlertLayer::getGoodsDataArr() const {
  if (!data_.goodsData) return {};
  return {data_.goodsData};
}

void Package38AlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kPackage38AlertLayer);
  package::loadSheets({"texture/package_public.plist", "texture/package_38.plist"});
  auto root = package::addModalRoot(*this, "rootPanel", kSize);
  auto bg = newSprite("#package_38_bg.png");
  bg->setName("bg");
  bg->setPosition(kSize.width / 2.0f, kSize.height / 2.0f);
  root->addChild(bg, 0);
  auto title = newTTFLabel({.text = getName(), .size = 36, .color = eng::Color4B{78, 38, 0, 255}});
  title->setName("Text_title");
  title->setAnchorPoint({0.5f, 0.5f});
  title->setPosition(kSize.width / 2.0f, kSize.height - 32.0f);
  root->addChild(title, 2);

  auto panel = newPackage38Panel();
  panel->setName("FileNode_package_38");
  panel->setPosition(kSize.width / 2.0f, kSize.height / 2.0f - 30.0f);
  root->addChild(panel, 1);
  // The mediator looks up the panel's nodes in its constructor, so the panel must be complete by
  // now. It gets its own copy of the goods pointer and keeps its own data from here on.
  mediator_ = std::make_unique<Package38Mediator>(panel, data_.toValue(), data_.goodsData);
  mediator_->setTarget(selfAs<eng::Node>());

  std::weak_ptr<Package38AlertLayer> weak = weakSelfAs<Package38AlertLayer>();
  close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.05f);
  close_->setName("Button_close");
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setPosition(kSize.width - 30.0f, kSize.height - 30.0f);
  close_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  root->addChild(close_, 5);
}

// Reports the tap and nothing more; the mediator itself sends the request and places the order.
void Package38AlertLayer::package38MediatorOnPayButtonOnClicked(RZButton&) {
  reportPackage38Tap("购买", data_.fields, data_.goodsData);
}

void Package38AlertLayer::closeOnClicked() {
  reportPackage38Tap(package::kCloseLabel, data_.fields, data_.goodsData);
  close();
}

void registerPackage38Dialog() {
  package::registerPackageDialog(Package38Mediator::kPid, AlertId::kPackage38AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Without goods there is nothing to sell, so no dialog is made.
                                   if (!data.goodsData) return nullptr;
                                   return makeView<Package38AlertLayer>(data);
                                 });
}

}  // namespace mj
