/*
 * Hosts the package-38 panel as an activity tab. The constructor keeps the record and looks up its
 * goods, init builds the frame and connects panel and mediator, and pay taps come back through the
 * callback to be reported with both. The registration function supplies the factory that makes the
 * tab.
 */
#include "app/views/activity/package38/ActivityPackage38Layer.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/views/package/Package38AlertLayer.h"
#include "app/views/package/PackageDialogSteps.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

ActivityPackage38Layer::ActivityPackage38Layer(const Value& args)
    : data_(args["data"].isMap() ? args["data"] : Value()) {
  // A goods id that is not a number leaves goods_ empty.
  const Value& goods = data_["goodsData"];
  if (goods["id"].isNumber()) goods_ = gMgr().getGoodsManager().getGoodsWithId(goods["id"].asInt());
}

void ActivityPackage38Layer::init() {
  package::loadSheets({"texture/package_public.plist", "texture/package_38.plist"});
  const eng::Size size{kCentre.x * 2.0f, kCentre.y * 2.0f};
  setContentSize(size);
  auto frame = newScale9Sprite("#package_38_tab_bg.png", kCentre.x, kCentre.y, eng::Size{660.0f, 440.0f});
  frame->setName("tabFrame");
  addChild(frame, 0);
  // Without a record, init ends here, so getMediator() returns null.
  if (!data_.isMap()) return;
  auto panel = newPackage38Panel();
  panel->setPosition(kCentre);
  addChild(panel, 1);
  mediator_ = std::make_unique<Package38Mediator>(panel, data_, goods_);
  // The tab passes itself as target to receive the pay callback.
  mediator_->setTarget(selfAs<eng::Node>());
}

void ActivityPackage38Layer::package38MediatorOnPayButtonOnClicked(RZButton&) { stButtonClicked("购买"); }

void ActivityPackage38Layer::stButtonClicked(std::string_view label) const { reportPackage38Tap(label, data_, goods_); }

void registerActivityPackage38Panel() {
  registerActivityPanel(ActivityPackage38Layer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityPackage38Layer::create(args);
  });
}

}  // namespace mj
