/*
 * Decides once, in init, which ways out of a failed payment to offer, and draws that decision with
 * layout. Asking for more pay types changes the stored state and runs layout again instead of
 * patching the open dialog. shown_ follows the pay types offered so far and goes into the reports,
 * on showing and on clicks. Pay-type and close clicks go to the dialog's target when it implements
 * the matching interface; otherwise the dialog hides itself.
 */
#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/pay/PayManager.h"
#include "app/models/vip/VipManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/result/PayResultAlertLayers.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kTopBand = 84.0f;
constexpr float kBottomMargin = 30.0f;
constexpr float kRowHeight = 100.0f;  // a tile and its name line
constexpr float kMoreSlot = 40.0f;    // the "更多支付方式" button
constexpr float kVipHeight = 110.0f;  // separator and VIP points

// The configured field, or the pay failed dialog's own default when the row leaves it out.
std::string fieldOr(const Value& info, std::string_view key, std::string_view fallback) {
  // A value of another type also falls back, but an empty string is still a string and is kept.
  return info.isMap() && info[key].isString() ? info[key].str() : std::string(fallback);
}

}  // namespace

PayFailAlertLayer::Params PayFailAlertLayer::paramsOf(const Value& args) {
  return {pay::orderFromArgs(args["orderData"]), args["configInfo"]};
}

// The base is initialised first, so it reads the goods from params.orderData before order_ takes
// that pointer by move. configInfo is not moved from and can still be read in the body.
PayFailAlertLayer::PayFailAlertLayer(Params params)
    : PurchaseAlertLayer(alertDataOf(params.configInfo), params.orderData ? params.orderData->getGoodsData() : nullptr,
                         std::string()),
      order_(std::move(params.orderData)) {
  const Value& info = params.configInfo;
  leftTitle_ = fieldOr(info, "leftBtnTitle", "换种方式");
  rightTitle_ = fieldOr(info, "rightBtnTitle", "重新购买");
  // These overwrite the button types in info_: a missing or non-numeric entry gives 2 on the left
  // and 3 on the right.
  info_.leftBtnType = info.isMap() && info["leftBtnType"].isNumber() ? info["leftBtnType"].asInt() : 2;
  info_.rightBtnType = info.isMap() && info["rightBtnType"].isNumber() ? info["rightBtnType"].asInt() : 3;
  const std::string orderReason = order_ ? order_->getReason() : std::string();
  reason_ = (orderReason.empty() ? std::string(pay::kUnknownReason) : orderReason) + "_失";
}

void PayFailAlertLayer::init() {
  PurchaseAlertLayer::init();
  pay::loadPurchaseAtlases();
  // Only its own buttons close it: neither the back key nor a tap outside does.
  applyDialogSettings(false, false);

  const std::vector<std::int64_t> accepted = goods_ ? goods_->getSupportPayTypeList() : std::vector<std::int64_t>{};
  // A non-empty accepted list implies that goods_ is set, so layout can dereference goods_ in its
  // button branch without another test.
  buttonMode_ = pay::purchaseSettings().buttonMode && !accepted.empty();
  closeButton_ = info_.needCloseBtn;
  if (buttonMode_) {
    if (accepted.size() == 1) closeButton_ = true;  // the only way out besides buying again
  } else if (goods_ && !accepted.empty()) {
    std::vector<std::int64_t> recommended = goods_->getRecommendPayTypeList();
    const std::vector<std::int64_t> notRecommended = goods_->getNotRecommendPayTypeList();
    // Recommended types come first and the order inside each list is kept. With {1, 2} recommended
    // and {3, 4, 5} not, the first row gets 1, 2, 3 and aside_ gets 4, 5.
    std::vector<std::int64_t> all = recommended.empty() ? notRecommended : recommended;
    if (!recommended.empty()) all.insert(all.end(), notRecommended.begin(), notRecommended.end());
    for (std::size_t i = 0; i < all.size(); ++i) (i < 3 ? firstRow_ : aside_).push_back(all[i]);
    // In button mode, and without pay types, this line is not reached and the reports carry the
    // list without any tile types.
    shown_ = firstRow_;
  }
  layout();
  pay::PurchaseReport{reason_, goods_}.showed(shown_);
  show(true);
}

// Used for the first row and for the further grid alike. The listener holds the dialog weakly: the
// dialog keeps its tiles, so a strong pointer in the listener would form a cycle that keeps both
// alive.
std::shared_ptr<RZButton> PayFailAlertLayer::newTile(std::int64_t payType) {
  auto button = newPayTypeButton(gMgr().getPayManager().getPayTypeDataWithId(payType), goods_);
  std::weak_ptr<PayFailAlertLayer> weak = weakSelfAs<PayFailAlertLayer>();
  button->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->payTypeOnClicked(b);
  });
  return button;
}

// Runs from init and again from moreOnClicked, so it first drops the old root and the pointers to
// what stood in it. moreGrid_ is not reset with them, because a non-null value is what tells this
// pass to build the grid.
void PayFailAlertLayer::layout() {
  if (getRootNode()) getRootNode()->removeFromParent();
  tiles_.clear();
  left_.reset();
  right_.reset();
  more_.reset();
  contact_.reset();
  vip_.reset();

  message_ = pay::newRichText(info_.msg, 23, kMessageWidth, info_.alignment);
  const float messageHeight = std::max(40.0f, message_->getContentSize().height);
  const bool withPayTypes = goods_ && !goods_->getSupportPayTypeList().empty();
  float area = 0.0f;
  if (buttonMode_) {
    area = 88.0f;
  } else if (!withPayTypes) {
    area = 70.0f;
  } else {
    area = kRowHeight;
    // With a 40 high message and no VIP part, the dialog is 84 + 40 + 24 + 140 + 30 = 318 high
    // with the button, and 398 once the grid is open.
    if (!aside_.empty()) area += moreGrid_ ? kMoreSlot + kMoreHeight : kMoreSlot;
  }
  // Tested once, so that the height reserved here and the node built at the end agree.
  const bool vip = sceneServices().isLogin() && gMgr().getVipManager().getCurrentVipData();
  const float height = kTopBand + messageHeight + 24.0f + area + (vip ? kVipHeight : 0.0f) + kBottomMargin;
  makeRoot({kWidth, height});
  const float centre = kWidth / 2.0f;

  float top = height - kTopBand;
  message_->setAnchorPoint({0.5f, 0.5f});
  message_->setPosition(centre, top - messageHeight / 2.0f);
  message_->setName("message");
  root().addChild(message_, 5);
  top -= messageHeight + 24.0f;

  if (buttonMode_) {
    // left_ stays null with a single pay type, which is also what leftOpensPayTypePicker reads.
    // The remaining button then moves from 448 to the middle at 318.
    const bool several = goods_->getSupportPayTypeList().size() > 1;
    const float y = top - 88.0f;
    if (several) left_ = makeButton(info_.leftBtnType, leftTitle_, {centre - 130.0f, y}, true);
    right_ = makeButton(info_.rightBtnType, rightTitle_, {several ? centre + 130.0f : centre, y}, false);
    if (right_) ButtonHelper::addCouponForA1(*right_, pay::goodsArg(goods_));
  } else if (!withPayTypes) {
    contact_ = pay::newContactButton(kMessageWidth);
    contact_->setAnchorPoint({0.5f, 1.0f});
    contact_->setPosition(centre, top);
    std::weak_ptr<PayFailAlertLayer> weak = weakSelfAs<PayFailAlertLayer>();
    // The click is reported even when there is no controller or alert layer to show the service
    // dialog. This dialog stays open.
    contact_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      if (auto controller = ControllerBase::current()) {
        if (auto alerts = controller->getAlertRootLayer()) alerts->showCallService();
      }
      self->report(std::nullopt, std::string(pay::kContactLabel));
    });
    root().addChild(contact_, 10);
  } else {
    std::vector<float> xs;
    if (firstRow_.size() == 1) xs = {centre};
    if (firstRow_.size() == 2) xs = {centre - 110.0f, centre + 110.0f};
    if (firstRow_.size() >= 3) xs = {centre - 165.0f, centre, centre + 165.0f};
    // xs has as many entries as firstRow_, which init caps at three, so the index stays in range.
    // An empty first row makes no tiles.
    for (std::size_t i = 0; i < xs.size(); ++i) {
      auto tile = newTile(firstRow_[i]);
      tile->setAnchorPoint({0.5f, 0.5f});
      tile->setPosition(xs[i], top - PayTypePickerCell::kSize.height / 2.0f);
      root().addChild(tile, 10);
      tiles_.push_back(tile);
    }
    float below = top - kRowHeight;
    if (!aside_.empty() && !moreGrid_) {
      more_ = ButtonHelper::createScaleButton(newSprite(kMoreButton));
      more_->setAnchorPoint({0.5f, 1.0f});
      more_->setPosition(centre, below);
      std::weak_ptr<PayFailAlertLayer> weak = weakSelfAs<PayFailAlertLayer>();
      more_->setClickedListener([weak](RZButton&) {
        if (auto self = weak.lock()) self->moreOnClicked();
      });
      root().addChild(more_, 10);
    } else if (moreGrid_) {
      // Few types get a narrower grid with wide gaps, more of them the full dialog width: three
      // types give a width of 600 and a gap of 90, four give 636 and 55.
      const float n = static_cast<float>(aside_.size());
      float gap = 55.0f;
      float width = kWidth;
      if (n * 200.0f < kWidth) {
        gap = 90.0f;
        width = n * 200.0f;
      } else if (n * 165.0f < kWidth) {
        gap = (kWidth - n * 110.0f) / n;
      }
      // Replaces the placeholder, or the grid of an earlier pass, with one that belongs to the new
      // root.
      moreGrid_ = GridViewLayer::create();
      moreGrid_->setSize({width, 99.0f});
      moreGrid_->setCellNumber(static_cast<int>(aside_.size()));
      moreGrid_->setRow(1);
      moreGrid_->setCellSize(PayTypePickerCell::kSize);
      moreGrid_->setCellPaddingSize({gap, 0.0f});
      moreGrid_->setViewPaddingRect({0.0f, 0.0f, 0.0f, 25.0f});
      moreGrid_->setIsFillLeftRight(true);
      moreGrid_->setAutoEnableScroll(true);
      moreGrid_->setOnceUpdateCellCount(-1);
      moreGrid_->setTarget(selfAs<PayFailAlertLayer>());
      moreGrid_->setAnchorPoint({0.5f, 1.0f});
      moreGrid_->setPosition(centre, below - 10.0f);
      moreGrid_->setName("morePayTypes");
      root().addChild(moreGrid_, 10);
      // gridCellAtIndex appends to moreTiles_, so the list is emptied before the grid loads its
      // cells.
      moreTiles_.clear();
      moreGrid_->reloadView();
    }
  }
  // Takes off the height of whichever branch ran, so the VIP part below is placed the same way in
  // every mode.
  top -= area;

  if (vip) {
    line_ = newScale9Sprite("#public_line_02.png", centre, top - 4.0f, eng::Size{kMessageWidth, 2.0f});
    root().addChild(line_, 4);
    vip_ = PayVipInfoNode::create({goods_, 0});
    vip_->setPosition(centre, top - 58.0f);
    root().addChild(vip_, 5);
  }
  makeFrame(closeButton_);
}

// The guard makes a second request a no-op; without it the set-aside types would enter shown_
// twice. shown_ grows before the report, so the report already lists the types being revealed.
void PayFailAlertLayer::moreOnClicked() {
  if (moreGrid_ || aside_.empty()) return;
  shown_.insert(shown_.end(), aside_.begin(), aside_.end());
  report(std::nullopt, std::string(kMoreLabel));
  // A placeholder marks the grid as wanted; layout builds it in the grown dialog.
  moreGrid_ = GridViewLayer::create();
  layout();
}

// Grid indices start at 1, so index 1 maps to aside_[0]. An index out of range gets an empty node
// rather than null.
std::shared_ptr<eng::Node> PayFailAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(aside_.size())) return eng::Node::create();
  auto tile = newTile(aside_[static_cast<std::size_t>(index - 1)]);
  moreTiles_.push_back(tile);
  return tile;
}

void PayFailAlertLayer::report(std::optional<std::int64_t> payType, const Value& label) const {
  pay::PurchaseReport{reason_, goods_}.clicked(payType, label, shown_);
}

// The click is reported before the target is told, even if the button has no pay-type record; type
// and label are then empty. A target that handles the choice also decides when the dialog goes
// away, since hide is called here only without one.
void PayFailAlertLayer::payTypeOnClicked(RZButton& button) {
  const auto record = payTypeOf(button);
  const std::optional<std::int64_t> type = record ? std::optional<std::int64_t>(record->getId()) : std::nullopt;
  report(type, type ? Value(*type) : Value());
  auto target = getTarget();
  if (auto* t = dynamic_cast<PayFailDidSelectedPayType*>(target.get())) {
    t->payFailDidSelectedPayType(*this, record, couponItemDataOf(button));
  } else {
    hide(true);
  }
}

// The picker gets the same goods and the same reason as this dialog, so the two can be matched.
// Without a current controller the dialog just hides.
void PayFailAlertLayer::leftOnClicked(RZButton&) {
  report(std::nullopt, leftTitle_);
  if (auto controller = ControllerBase::current()) controller->showPayTypePicker(goods_, reason_);
  hide(true);
}

// Only adds the report; what the button does is left to the base class.
void PayFailAlertLayer::rightOnClicked(RZButton& button) {
  report(std::nullopt, rightTitle_);
  PurchaseAlertLayer::rightOnClicked(button);
}

// The report is made here because close itself makes none.
void PayFailAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  report(std::nullopt, std::string(pay::kCloseLabel));
  close();
}

// A target that implements PayFailDidClosed receives the dialog still showing and has to hide it.
// Without such a target, or without any, the dialog hides itself.
void PayFailAlertLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<PayFailDidClosed*>(target.get())) {
    t->payFailDidClosed(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
