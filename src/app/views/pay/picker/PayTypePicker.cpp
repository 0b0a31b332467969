/*
 * Builds the priced pay-type tiles and the two views that offer them, a dialog and an inline row,
 * and passes the chosen pay type on. Both views look up the goods' pay-type ids in the pay
 * manager, wrap each record with newPayTypeButton and keep buttons and ids in matching order. The
 * tile holds base price, discount and coupon deduction separately, and showPrice redraws the text
 * from them after a change. On a tap the view reads the record back from the button, reports the
 * click with the ids shown, then looks for the matching interface on its target by dynamic_cast.
 */
#include "app/views/pay/picker/PayTypePicker.h"

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/pay/PayManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- the tile

void PayTypePickerCell::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  pay::loadPurchaseAtlases();
}

// A tile can be filled again: children and the pointers to them are dropped together, because
// setDiscount creates a ribbon only while ribbon_ is null and would otherwise write to a detached
// one. The coupon deduction also returns to 0, so a coupon has to be reported after this call.
void PayTypePickerCell::resetData(const PayTypePtr& record, bool disableDiscount, std::int64_t basePriceFen) {
  record_ = record;
  basePriceFen_ = basePriceFen;
  couponFen_ = 0;
  removeAllChildren();
  icon_.reset();
  name_.reset();
  price_.reset();
  ribbon_.reset();
  ribbonLabel_.reset();
  if (!record_) return;
  const bool enabled = gMgr().getPayManager().enablePayType(record_->getId());
  icon_ = NetImage::create(record_->getIconUrl(), kDefaultLoadImage);
  icon_->setContentSize(kSize);
  icon_->setAnchorPoint({0.5f, 0.5f});
  icon_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f);
  addChild(icon_, 0);

  LabelParams name;
  name.text = record_->getName();
  name.size = 18;
  name.color = eng::Color4B{kNameColour.r, kNameColour.g, kNameColour.b, 255};
  name_ = newTTFLabel(name);
  addChild(name_, 1);
  LabelParams price = name;
  price.color = eng::Color4B{kPriceColour.r, kPriceColour.g, kPriceColour.b, 255};
  price_ = newTTFLabel(price);
  addChild(price_, 1);

  // Must follow the creation of both labels, since showPrice returns early without them. Goods
  // that disable discounts pass 100, which charges the full base price and draws no ribbon
  // whatever the record says.
  setDiscount(disableDiscount ? 100 : record_->getDiscount());
  showPrice();
  setGray(*this, !enabled);
}

// Computed in double so that fractions of a fen survive until formatting. Base 1000 at discount 90
// with a 100 fen coupon gives 1000 * 90 / 100 - 100 = 800; the coupon comes off after the
// discount.
double PayTypePickerCell::getShownPriceFen() const {
  return static_cast<double>(basePriceFen_) * static_cast<double>(discount_) / 100.0 - static_cast<double>(couponFen_);
}

void PayTypePickerCell::showPrice() {
  if (!name_ || !price_) return;
  price_->setString(pay::yuanText(getShownPriceFen()) + "元");
  // Name and price side by side under the tile, the pair centred on it.
  const float gap = 4.0f;
  const float nameWidth = name_->getContentSize().width;
  const float total = nameWidth + gap + price_->getContentSize().width;
  // A name 40 wide and a price 62 wide make 106, so the pair starts at 2 and the price at 46. A
  // pair wider than the tile gets a negative start and overhangs both sides equally. The negative
  // y puts the row below the tile's own bounds, so the parent has to leave room there.
  const float left = (kSize.width - total) / 2.0f;
  name_->setAnchorPoint({0.0f, 0.5f});
  name_->setPosition(left, -13.0f);
  price_->setAnchorPoint({0.0f, 0.5f});
  price_->setPosition(left + nameWidth + gap, -13.0f);
}

void PayTypePickerCell::updateCouponDeductible(double yuan) {
  // Rounds instead of truncating, because 0.29 * 100 is slightly below 29 in double. The new value
  // replaces the earlier deduction, so reporting 0 restores the discounted price.
  couponFen_ = std::llround(yuan * 100.0);
  showPrice();
}

void PayTypePickerCell::setDiscount(std::int64_t percent) {
  discount_ = percent;
  if (percent >= 100) {
    if (ribbon_) ribbon_->removeFromParent();
    ribbon_.reset();
    ribbonLabel_.reset();
    showPrice();
    return;
  }
  // An existing ribbon is reused: going from 90 to 80 changes only its text. The label is a child
  // of the ribbon and leaves the tile with it.
  if (!ribbon_) {
    auto ribbon = newSprite(kRibbon);
    ribbon->setAnchorPoint({1.0f, 1.0f});
    ribbon->setPosition(kSize.width, kSize.height);
    addChild(ribbon, 2);
    LabelParams text;
    text.size = 17;
    text.color = eng::Color4B{255, 255, 255, 255};
    ribbonLabel_ = newTTFLabel(text);
    ribbonLabel_->setAnchorPoint({0.5f, 0.5f});
    ribbonLabel_->setRotation(45.0f);
    const eng::Size r = ribbon->getContentSize();
    ribbonLabel_->setPosition(r.width * 0.6f, r.height * 0.6f);
    ribbon->addChild(ribbonLabel_, 1);
    ribbon_ = ribbon;
  }
  ribbonLabel_->setString(DicountString(percent));
  showPrice();
}

// ---- the pay-type button

namespace {

// Kept on the button so that click handlers can recover the choice from the button alone. The weak
// pointer does not prolong the tile's life.
struct PayTypeButtonData {
  PayTypePtr record;
  std::weak_ptr<PayTypePickerCell> cell;
};

}  // namespace

std::shared_ptr<RZButton> newPayTypeButton(const PayTypePtr& record, const GoodsDataPtr& goods) {
  auto cell = PayTypePickerCell::create();
  cell->resetData(record, goods && goods->getIsDisableDiscount(), goods ? pay::priceFen(*goods) : 0);
  auto button = ButtonHelper::createScaleButton(cell, ButtonHelper::kScaleButtonPressScale, PayTypePickerCell::kSize);
  cell->setPosition(PayTypePickerCell::kSize.width / 2.0f, PayTypePickerCell::kSize.height / 2.0f);
  auto& data = button->attachment<PayTypeButtonData>();
  data.record = record;
  data.cell = cell;
  // Comes after resetData, which would clear a deduction the badge had already reported to the
  // tile.
  ButtonHelper::addCouponForPayType(*button, pay::goodsArg(goods), cell);
  return button;
}

// Null both for a button that newPayTypeButton did not make and for one made from a null record,
// so callers test the result.
PayTypePtr payTypeOf(const RZButton& button) {
  const auto* data = button.findAttachment<PayTypeButtonData>();
  return data ? data->record : nullptr;
}

std::shared_ptr<PayTypePickerCell> payTypeCellOf(const RZButton& button) {
  const auto* data = button.findAttachment<PayTypeButtonData>();
  return data ? data->cell.lock() : nullptr;
}

// ---- the pay-type dialog

PayTypePickerLayer::PayTypePickerLayer(GoodsDataPtr goods, std::string reason)
    : goods_(std::move(goods)), reason_(std::move(reason)) {}

void PayTypePickerLayer::init() {
  AlertLayerBase::init();
  pay::loadPurchaseAtlases();
  if (!goods_) return;
  const std::vector<std::int64_t>& accepted = goods_->getSupportPayTypeList();
  // Without goods or accepted pay types init returns before show(true), leaving no frame or
  // buttons.
  if (accepted.empty()) return;
  addBlockLayer();

  const int n = static_cast<int>(accepted.size());
  const RowsAndColumns grid = BestRowAndColumn(3, n);
  const float columnGap = grid.columns == 3 ? 25.0f : 90.0f;
  // Each row takes 121, the slot height 101 plus the 20 used in the y formula below, so these
  // numbers must change together. Two rows give 120 + 242 = 362 and a dialog 412 high.
  const float contentHeight = 120.0f + static_cast<float>(grid.rows) * 121.0f;
  const eng::Size size{kWidth, contentHeight + 50.0f};

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(size);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);

  frame_ = AlertFrameNode::create({.close = true, .frameSize = size});
  frame_->setTarget(selfAs<PayTypePickerLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  root->addChild(frame_, 0);

  const std::string title = "购买" + goods_->getName() + "仅需" + goods_->getRichPriceString();
  auto titleLabel = pay::newRichText(title, 23, kWidth - 80.0f);
  titleLabel->setAnchorPoint({0.5f, 0.5f});
  titleLabel->setPosition(kWidth / 2.0f, size.height - 62.0f);
  titleLabel->setName("title");
  root->addChild(titleLabel, 2);
  auto choose = pay::newText(std::string(kChooseText), 23);
  choose->setPosition(kWidth / 2.0f, size.height - 98.0f);
  choose->setName("choose");
  root->addChild(choose, 2);

  const float gridWidth =
      static_cast<float>(grid.columns) * kSlot.width + static_cast<float>(grid.columns - 1) * columnGap;
  // Three columns span 3 * 144 + 2 * 25 = 482, so left is 84 and the button centres fall at 156,
  // 325 and 494.
  const float left = (kWidth - gridWidth) / 2.0f;
  const float top = size.height - 120.0f;
  std::weak_ptr<PayTypePickerLayer> weak = weakSelfAs<PayTypePickerLayer>();
  for (int i = 0; i < n; ++i) {
    const int row = i / grid.columns;
    const int column = i % grid.columns;
    auto record = gMgr().getPayManager().getPayTypeDataWithId(accepted[static_cast<std::size_t>(i)]);
    auto button = newPayTypeButton(record, goods_);
    button->setAnchorPoint({0.5f, 0.5f});
    const float x = left + static_cast<float>(column) * (kSlot.width + columnGap) + kSlot.width / 2.0f;
    const float y = top - static_cast<float>(row) * (kSlot.height + 20.0f) - 40.0f;
    button->setPosition(x, y);
    // The layer owns the button through buttons_ and the button owns this listener, so capturing
    // the layer strongly would form a cycle that keeps both alive.
    button->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->payTypeOnClicked(b);
    });
    root->addChild(button, 3);
    buttons_.push_back(button);
    shown_.push_back(accepted[static_cast<std::size_t>(i)]);
  }

  // Reported after the loop, once shown_ holds the full list.
  pay::PurchaseReport{reason_, goods_}.showed(shown_);
  show(true);
}

void PayTypePickerLayer::payTypeOnClicked(RZButton& button) {
  const auto record = payTypeOf(button);
  pay::PurchaseReport{reason_, goods_}.clicked(record ? std::optional<std::int64_t>(record->getId()) : std::nullopt,
                                               std::string(kClickLabel), shown_);
  auto target = getTarget();
  // The cast also yields null when there is no target, so that case hides the dialog too. When the
  // target does implement the interface, hiding is left to it.
  if (auto* t = dynamic_cast<PayTypePickerDidSelectedPayType*>(target.get())) {
    t->payTypePickerDidSelectedPayType(*this, record, couponItemDataOf(button));
  } else {
    hide(true);
  }
}

void PayTypePickerLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void PayTypePickerLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<PayTypePickerDidClickedClose*>(target.get())) {
    t->payTypePickerDidClickedClose(*this);
  } else {
    hide(true);
  }
}

// ---- the inline picker

void PayTypePicker::init() {
  NodeBase::init();
  pay::loadPurchaseAtlases();
  const float width = params_.width;
  setAnchorPoint({0.5f, 0.0f});
  const auto& goods = params_.goodsData;
  // Missing goods collapse the picker to zero height, with neither buttons nor contact line.
  if (!goods) {
    setContentSize({width, 0.0f});
    return;
  }
  const std::vector<std::int64_t> best = goods->getBestPayTayList();
  std::weak_ptr<PayTypePicker> weak = weakSelfAs<PayTypePicker>();
  if (best.empty()) {
    setContentSize({width, 70.0f});
    contact_ = pay::newContactButton(width);
    contact_->setAnchorPoint({0.5f, 0.5f});
    contact_->setPosition(width / 2.0f, 35.0f);
    contact_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->contactOnClicked();
    });
    addChild(contact_);
    return;
  }
  setContentSize({width, kHeight});
  const float centre = width / 2.0f;
  std::vector<float> xs;
  if (best.size() == 1) xs = {centre};
  if (best.size() == 2) xs = {centre - kCellWidth, centre + kCellWidth};
  // With the default width 555 the centre is 277.5: two tiles stand at 167.5 and 387.5, three at
  // 112.5, 277.5 and 442.5. The loop runs over xs, so ids after the third are neither drawn nor
  // added to shown_.
  if (best.size() >= 3) xs = {centre - kCellWidth - kGap, centre, centre + kCellWidth + kGap};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    auto record = gMgr().getPayManager().getPayTypeDataWithId(best[i]);
    auto button = newPayTypeButton(record, goods);
    button->setAnchorPoint({0.5f, 0.5f});
    // The centre at 100 - 37 = 63 makes the tile fill 26 to 100, which leaves the lower 26 for the
    // name row, centred at 13.
    button->setPosition(xs[i], kHeight - kCellHeight / 2.0f);
    button->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->payTypeOnClicked(b);
    });
    addChild(button);
    buttons_.push_back(button);
    shown_.push_back(best[i]);
  }
}

// Unlike the dialog there is no fallback: if the owner lacks the interface, the tap is only
// reported.
void PayTypePicker::payTypeOnClicked(RZButton& button) {
  const auto record = payTypeOf(button);
  const std::optional<std::int64_t> type = record ? std::optional<std::int64_t>(record->getId()) : std::nullopt;
  pay::PurchaseReport{params_.reason, params_.goodsData}.clicked(type, type ? Value(*type) : Value(), shown_);
  auto target = getTarget();
  if (auto* t = dynamic_cast<PayTypePickerCellDidClicked*>(target.get())) {
    t->payTypePickerCellDidClicked(*this, record, couponItemDataOf(button));
  }
}

void PayTypePicker::contactOnClicked() {
  // shown_ is empty here, because init returns from the contact branch before filling it. The
  // report goes out even when no controller or alert layer is available to open the service
  // dialog.
  pay::PurchaseReport{params_.reason, params_.goodsData}.clicked(std::nullopt, std::string(pay::kContactLabel), shown_,
                                                                 false);
  if (auto controller = ControllerBase::current()) {
    if (auto alerts = controller->getAlertRootLayer()) alerts->showCallService();
  }
}

}  // namespace mj
