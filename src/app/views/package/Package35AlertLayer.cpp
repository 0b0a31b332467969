/*
 * Builds the dialog that sells package 35, a single goods with a picture title, a price sentence
 * and up to two item icons. init() first creates empty, named nodes, then fill() looks them up by
 * name and puts the goods' data in, so node names and creation order matter. Purchase state is
 * split: the buy handler starts the order, while steps_ and the pay messages heard between
 * entering and leaving the scene decide when the button comes back or the dialog closes. goods_
 * may be null throughout, and the code then leaves the content empty.
 */
#include "app/views/package/Package35AlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// Anything other than a map is replaced by an empty map, so later key lookups on data_ have a map
// to work on.
Package35AlertLayer::Package35AlertLayer(Params params)
    : data_(params.data.isMap() ? std::move(params.data) : Value::map()), goods_(std::move(params.goods)) {
  // Reads from data_ and not from params.data, which may already have been moved from.
  name_ = pay::textOf(data_, "name");
}

// Gives one entry, or an empty list when there are no goods, so callers never get a null element.
std::vector<GoodsDataPtr> Package35AlertLayer::getGoodsDataArr() const {
  return goods_ ? std::vector<GoodsDataPtr>{goods_} : std::vector<GoodsDataPtr>{};
}

// Both prices go through shortNumber before they replace their placeholders. When replaceStr
// yields no result, the untouched message is returned instead of an empty one.
std::string Package35AlertLayer::description(const std::string& msg, const GoodsData& goods) {
  return replaceStr(msg, Value::map({{"price", package::shortNumber(goods.getRmb())},
                                     {"oldPrice", package::shortNumber(goods.getOldRmb())}}))
      .value_or(msg);
}

void Package35AlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  package::loadSheets({"texture/package_35.plist"});
  setId(AlertId::kPackage35AlertLayer);
  // The binding takes name_ and goods_ as they stand here, so both must be set before init(). The
  // buy button doesn't exist yet and is handed over further down by useBuyButton().
  steps_.bind(selfAs<Package35AlertLayer>(), {kPid, name_, goods_, std::nullopt});
  root_ = dialogs::openCentred(*this, kSize, false, false);
  root_->setName("panel_root");
  root_->addChild(newSprite("#package_35_bg.png", kSize.width / 2.0f, kSize.height / 2.0f), 0);

  // Created without a picture; fill() chooses it from the goods id.
  title_ = newSprite();
  title_->setName("titleSprite");
  title_->setPosition(kSize.width / 2.0f, kSize.height - 60.0f);
  root_->addChild(title_, 1);
  auto descNode = eng::Node::create();
  // fill() finds this node under root_ by this name, so the two strings must change together.
  descNode->setName("descNode");
  descNode->setPosition(kSize.width / 2.0f, 380.0f);
  root_->addChild(descNode, 2);
  auto itemsNode = eng::Node::create();
  itemsNode->setName("itemsNode");
  itemsNode->setPosition(kSize.width / 2.0f, 240.0f);
  root_->addChild(itemsNode, 2);
  for (int i = 1; i <= 2; ++i) {
    auto node = eng::Node::create();
    node->setName("itemNode" + std::to_string(i));
    // Offsets are relative to itemsNode at half the panel width: 348 - 110 = 238 and 348 + 110 =
    // 458 in panel coordinates.
    node->setPosition(i == 1 ? -110.0f : 110.0f, 0.0f);
    auto name = dialogs::label("", 24, {255, 255, 255});
    // The key by which fillItem() and getItemName() find the label. Its text stays empty until an
    // item with a known config is filled in.
    name->setName("nameLab");
    name->setPosition(0.0f, -86.0f);
    node->addChild(name, 1);
    itemsNode->addChild(node);
    itemNodes_.push_back(node);
  }

  auto payNode = eng::Node::create();
  payNode->setName("payNode");
  payNode->setPosition(kSize.width / 2.0f, 70.0f);
  root_->addChild(payNode, 3);
  buyButton_ = dialogs::button(*this, kNewYellowButton, std::string(kBuyTitle), std::nullopt,
                               &Package35AlertLayer::buyOnClicked);
  if (buyButton_) {
    buyButton_->setName("buy");
    buyButton_->setAnchorPoint({0.5f, 0.5f});
    payNode->addChild(buyButton_);
    // No goods id is given to the badge at this point; fill() triggers setCouponGoods() once it
    // knows there are goods.
    ButtonHelper::addCouponForA1(*buyButton_, Value());
    steps_.useBuyButton(buyButton_);
  }
  auto closeNode = eng::Node::create();
  closeNode->setName("closeNode");
  closeNode->setPosition(kSize.width - 36.0f, kSize.height - 36.0f);
  root_->addChild(closeNode, 3);
  closeButton_ =
      dialogs::scaleButton(*this, newSprite("#btn_close_5.png"), &Package35AlertLayer::closeOnClicked, 1.03f);
  closeButton_->setName("close");
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  closeNode->addChild(closeButton_);
  // Must follow the creation of all nodes and of the buy button, because it reaches for them, and
  // comes before show() so the dialog appears already filled.
  fill();
  show(true);
}

void Package35AlertLayer::fill() {
  if (!goods_) return;
  // The text width is the panel less 48, so 696 - 48 = 648.
  auto text = pay::newRichText(description(pay::textOf(data_, "msg"), *goods_), 25, kSize.width - 48.0f, "居中",
                               {255, 255, 255}, 7.0f);
  text->setAnchorPoint({0.5f, 0.5f});
  description_ = text;
  root_->getChildByName("descNode")->addChild(description_);
  // Goods id 12, for example, selects "#package_35_title_12.png", so each goods id sold here needs
  // a picture of its own in the sheet.
  showSpriteSource(*title_, "#package_35_title_" + std::to_string(goods_->getId()) + ".png");
  const Value& items = goods_->getItems();
  // The slots are filled as a pair: with fewer than two items both stay blank, and items after the
  // second are not shown.
  if (items.size() >= 2) {
    fillItem(0, items[0]);
    fillItem(1, items[1]);
  }
  if (buyButton_) {
    buyButton_->setEnabled(true);
    steps_.setCouponGoods();
  }
}

// node counts from 0 here, while getItemName() counts from 1. A row without a numeric id, or with
// an id that has no config, leaves its slot blank and adds no button, so itemButtons_ can be
// shorter than itemNodes_.
void Package35AlertLayer::fillItem(int node, const Value& row) {
  if (!row["id"].isNumber()) return;
  const auto config = gMgr().getItemManager().getItemConfigDataWithId(row["id"].asInt());
  if (!config) return;
  const auto& holder = itemNodes_[static_cast<std::size_t>(node)];
  if (auto name = std::dynamic_pointer_cast<eng::Label>(holder->getChildByName("nameLab")))
    name->setString(config->getName());
  auto icon = ItemNode::create(true);
  // A missing count stays unset instead of turning into 0.
  const ItemRecord record{row["id"].asInt(),
                          row["count"].isNumber() ? std::optional(row["count"].asInt()) : std::nullopt};
  icon->resetData(record);
  auto button = ButtonHelper::createScaleButton(icon, 1.03f, icon->getContentSize());
  icon->setAnchorPoint({0.5f, 0.5f});
  // The button has the icon's size, so half of that size centres the icon inside it.
  icon->setPosition(icon->getContentSize().width / 2.0f, icon->getContentSize().height / 2.0f);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setName("itemButton");
  // The record is captured by value because the local one is gone by the time of a tap.
  button->setClickedListener([record](RZButton& b) { package::showItemTooltip(b, record); });
  holder->addChild(button, 0);
  itemButtons_.push_back(button);
}

// Valid numbers are 1 and 2 once init() has run; 0, 3 or a missing label give an empty string.
std::string Package35AlertLayer::getItemName(int node) const {
  if (node < 1 || node > static_cast<int>(itemNodes_.size())) return "";
  auto name =
      std::dynamic_pointer_cast<eng::Label>(itemNodes_[static_cast<std::size_t>(node - 1)]->getChildByName("nameLab"));
  return name ? name->getString() : "";
}

void Package35AlertLayer::buyOnClicked(RZButton& button) {
  package::reportButton(name_, kBuyLabel, goods_);
  if (goods_) {
    // The coupon is read at the moment of the tap, so the order uses what the badge holds then.
    const BagItemPtr coupon = couponItemDataOf(button);
    if (auto controller = ControllerBase::current()) controller->buyGoods(goods_, true, std::string(kReason), coupon);
  }
  // Keeps a second tap from starting another order while this one is pending.
  button.setEnabled(false);
}

void Package35AlertLayer::closeOnClicked(RZButton&) {
  package::reportButton(name_, package::kCloseLabel, goods_);
  close();
}

void Package35AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Any abandoned purchase gives the button back, whatever its goods.
  regMsg(
      listener_,
      [this](const MsgEvent&) {
        if (buyButton_) buyButton_->setEnabled(true);
      },
      "didCancelPay");
  // Both handlers capture a bare this, which relies on onExitTransitionStart() dropping every
  // registration held under listener_.
  regMsg(
      listener_, [this](const MsgEvent& e) { steps_.onPayResult(e.msg); }, "package35PayResult");
}

void Package35AlertLayer::onExitTransitionStart() {
  unregAllMsg(listener_);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage35Dialog() {
  package::registerPackageDialog(Package35AlertLayer::kPid, AlertId::kPackage35AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Copies the fields and the single goods; goodsDataArr plays no
                                   // part for this package.
                                   return Package35AlertLayer::create({data.fields, data.goodsData});
                                 });
}

}  // namespace mj
