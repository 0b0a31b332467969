/*
 * Shows a package offer as a modal dialog: the goods' gold and the price on the left, the extra
 * gold on the right, and a buy button below them. The opening data supplies the goods, a map of
 * picture names and switches, and the extra gold amount, and initLayout builds the whole screen
 * from these. A tap on the button or on close goes to the current controller, which carries the
 * action on. Pay results come back as a message and go to steps_, which initLayout must have bound
 * to this dialog first. Registration at the bottom ties the package id to a factory for the
 * dialog.
 */
#include "app/views/package/Package07AlertLayer.h"

#include <string>
#include <utility>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/pay/PayDialogArgs.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kXj = "#font_num_xj_";
constexpr const char* kCqg = "#font_num_cqg_";
constexpr eng::Vec2 kCentre{400.0f, 279.0f};
// The icons stand this far to either side of the centre and kIconDrop below it: x 258 and 542, y
// 227.
constexpr float kIconSide = 142.0f;
constexpr float kIconDrop = 52.0f;
// Shared by both gold amounts and the price; all three are anchored at half height, so their
// middles line up whatever their digit sizes.
constexpr float kAmountY = 150.0f;

// A missing key or a value of another type gives an empty string, so the layout code can pass on
// any field without checking it.
std::string text(const Value& info, const char* key) { return info[key].isString() ? info[key].str() : std::string(); }

}  // namespace

// An alertInfo that isn't a map is replaced by an empty one, so the lookups in initLayout find
// absent keys and take their fallbacks.
Package07AlertLayer::Package07AlertLayer(const PackageAlertData& data)
    : PackageNormalAlertBase(Params{data.goodsData,
                                    data.fields["alertInfo"].isMap() ? data.fields["alertInfo"] : Value::map(),
                                    std::nullopt, std::nullopt}),
      addGold_(data.fields["addGold"].asInt(0)) {}

// Without goods the list is empty rather than holding one null entry.
std::vector<GoodsDataPtr> Package07AlertLayer::getGoodsDataArr() const {
  if (!params_.goodsData) return {};
  return {params_.goodsData};
}

// Builds the digit images for an amount: up to and including 10,000 in full, above that in units
// of ten thousand with at most one decimal, cut and not rounded. 10,000 reads as five digits,
// while 10,001 reads as 1 with the unit. The two gold characters follow in both cases.
std::string Package07AlertLayer::goldMarkup(std::int64_t gold) {
  std::string markup;
  if (gold <= 10000) {
    markup = digitMarkup(std::to_string(gold), kCqg, 0.7);
  } else {
    // Whole thousands only: 12,000 and 12,999 both read 1.2万.
    const std::int64_t thousands = gold / 1000;
    std::string amount = std::to_string(thousands / 10);
    // A zero decimal is left out: 125,000 gives 125 thousands and "12.5", 100,000 gives 100 and
    // just "10".
    if (thousands % 10 != 0) amount += "." + std::to_string(thousands % 10);
    markup = digitMarkup(amount, kCqg, 0.7) + unitMarkup(kCqg, "wan", 0.7);
  }
  return markup + unitMarkup(kCqg, "jin", 0.7) + unitMarkup(kCqg, "bi", 0.7);
}

std::string Package07AlertLayer::priceMarkup(double price) {
  return digitMarkup(price, kXj, 0.6) + unitMarkup(kXj, "yuan", 0.3);
}

void Package07AlertLayer::init() {
  PackageNormalAlertBase::init();
  setId(AlertId::kPackage07AlertLayer);
}

// Makes a gold amount on a plate. The node takes the size of the digits alone and the plate sticks
// out 25 points beyond them left and right, so callers that align to the node's edge align to the
// digits.
std::shared_ptr<eng::Node> Package07AlertLayer::newGoldAmountNode(std::int64_t gold) {
  auto node = eng::Node::create();
  auto label = newAmountLabel(goldMarkup(gold), -2);
  label->setName("digits");
  const eng::Size size = label->getContentSize();
  node->setContentSize(size);
  node->setAnchorPoint({0.5f, 0.5f});
  auto plate = newScale9Sprite(kGoldPlate, 0.0f, 0.0f, eng::Size{size.width + 50.0f, 44.0f});
  plate->setName("plate");
  plate->setAnchorPoint({0.5f, 0.5f});
  plate->setPosition(size.width / 2.0f, size.height / 2.0f);
  node->addChild(plate, 0);
  label->setAnchorPoint(0.5f, 0.5f);
  label->setPosition(size.width / 2.0f, size.height / 2.0f + 1.0f);
  node->addChild(label, 1);
  return node;
}

void Package07AlertLayer::initLayout() {
  package::loadSheets({PackageNormalFrame::kAtlas, kSheet, "texture/font_num_xj.plist", "texture/font_num_cqg.plist"});
  const Value& info = params_.alertInfo;
  auto root = package::addModalRoot(*this, "content", kContentSize);
  setEnableOutside(info["enableOutside"].truthy());
  setEnableBackKeyToClose(info["enableBack"].truthy());

  auto picture = newSprite(text(info, "contentImageName"));
  picture->setName("contentImage");
  picture->setPosition(kCentre.x, kCentre.y + 18.0f);
  root->addChild(picture, 1);

  setFrame(PackageNormalFrame::create({text(info, "titleImageName"), "", text(info, "frameImage"),
                                       text(info, "titleBgImageName"), text(info, "titlePdImageName"),
                                       info["needCloseBtn"].truthy()}));
  getFrame()->setTarget(selfAs<Package07AlertLayer>());
  getFrame()->setPosition(kCentre);
  root->addChild(getFrame(), 2);

  auto left = newSprite(text(info, "leftIcon"));
  left->setName("leftIcon");
  left->setPosition(kCentre.x - kIconSide, kCentre.y - kIconDrop);
  root->addChild(left, 3);
  auto right = newSprite(text(info, "rightIcon"));
  right->setName("rightIcon");
  right->setPosition(kCentre.x + kIconSide, kCentre.y - kIconDrop);
  root->addChild(right, 3);
  auto word = newSprite(text(info, "mffhImageName"));
  word->setName("mffh");
  word->setScale(0.9f);
  const eng::Size rightSize = right->getContentSize();
  // The word picture is a child of the right icon, so this is in the icon's own coordinates and
  // puts it at the icon's middle.
  word->setPosition(rightSize.width / 2.0f, rightSize.height / 2.0f);
  right->addChild(word, 1);

  const GoodsDataPtr& goods = params_.goodsData;
  // With no goods the amount shown is 0.
  goodsGold_ = newGoldAmountNode(goods ? static_cast<std::int64_t>(goods->getGainGoldCount(false)) : 0);
  goodsGold_->setName("goodsGold");
  goodsGold_->setPosition(kCentre.x - kIconSide + 40.0f, kAmountY);
  root->addChild(goodsGold_, 4);
  // The price of the luck-change row, not the goods' own price.
  auto priceLabel = newAmountLabel(priceMarkup(info["price"].asDouble(0)), -3);
  priceLabel->setName("digits");
  price_ = eng::Node::create();
  price_->setName("price");
  price_->setContentSize(priceLabel->getContentSize());
  price_->setAnchorPoint({1.0f, 0.5f});
  priceLabel->setAnchorPoint(0.0f, 0.0f);
  price_->addChild(priceLabel);
  // The price is right-anchored 3 points before the gold digits, so it grows leftwards. The gold
  // is centred at x 298: digits 100 wide start at 248 and the price ends at 245. The gold node
  // must be sized and placed before this.
  const float goldLeft = goodsGold_->getPosition().x - goodsGold_->getContentSize().width / 2.0f;
  price_->setPosition(goldLeft - 3.0f, kAmountY);
  root->addChild(price_, 4);
  addGoldNode_ = newGoldAmountNode(addGold_);
  addGoldNode_->setName("addGold");
  addGoldNode_->setPosition(kCentre.x + kIconSide, kAmountY);
  root->addChild(addGoldNode_, 4);

  // Button style 3 is used when the table gives no number.
  const std::int64_t style = info["buttonId"].isNumber() ? info["buttonId"].asInt() : 3;
  auto buy = ButtonHelper::createButtonWithType(style, text(info, "buttonTitle"));
  if (buy) {
    buy->setName("actionButton");
    buy->setAnchorPoint({0.5f, 0.5f});
    buy->setPosition(kCentre.x, 60.0f);
    // The button belongs to this layer's tree, so a strong pointer in its listener would form a
    // cycle and keep the layer alive.
    std::weak_ptr<Package07AlertLayer> weak = weakSelfAs<Package07AlertLayer>();
    buy->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->onGetPackageClicked(b);
    });
    root->addChild(buy, 5);
    ButtonHelper::addCouponForA1(*buy, pay::goodsArg(goods));
    setActionButton(buy);
  }
  // The order results are read as every package dialog reads them; there is no countdown.
  steps_.bind(selfAs<AlertLayerBase>(), {kPid, std::string(kName), goods, std::nullopt});
  steps_.useBuyButton(buy);
}

void Package07AlertLayer::onGetPackageClicked(RZButton& button) {
  // Disabled before anything else, so a second tap can't start another purchase while the first is
  // under way.
  button.setEnabled(false);
  const BagItemPtr coupon = couponItemDataOf(button);
  // Only the table's package component buys the offer; elsewhere the tap just holds the button.
  auto controller = ControllerBase::current();
  if (controller && controller->exported<Package07OnGetClicked>("package07OnGetClicked"))
    controller->package07OnGetClicked(*this, coupon);
}

void Package07AlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // The component asks the player to confirm dropping the offer; without it the dialog goes.
  if (auto controller = ControllerBase::current()) {
    controller->package07FrameNodeDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void Package07AlertLayer::onPayResult(const Value& event) { steps_.onPayResult(event); }

void Package07AlertLayer::onEnterTransitionFinish() {
  PackageNormalAlertBase::onEnterTransitionFinish();
  regMsg(
      *this, [this](const MsgEvent& e) { onPayResult(e.msg); }, EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT);
}

void registerPackage07Dialog() {
  package::registerPackageDialog(Package07AlertLayer::kPid, AlertId::kPackage07AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // A null dialog is returned when there are no goods, so an
                                   // offer opened through the registry has goods to sell.
                                   if (!data.goodsData) return nullptr;
                                   return makeView<Package07AlertLayer>(data);
                                 });
}

}  // namespace mj
