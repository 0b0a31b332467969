/*
 * Offers a recharge goods with a message, an item strip and one of three purchase areas: buttons,
 * a pay type picker or a contact button. init picks the area first, then adds up the heights,
 * sizes the root and places everything from the bottom up with a running y, so the sum and the
 * steps of y must stay in agreement. Taps are reported and then passed to the base class or the
 * target, while messages about ads and paid orders, heard only between entering and leaving the
 * screen, can hide the dialog by themselves.
 */
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

// These two bands are added to the content height; the purchase area starts above the lower one,
// and the upper one stays free above the message.
constexpr float kBottomMargin = 30.0f;
constexpr float kTopBand = 84.0f;

// The count of gold (item 101) the goods' item rows give.
double goldOfItems(const GoodsData& goods) {
  double gold = 0;
  // Goods whose items are no list give 0. Several gold rows add up: counts of 5000 and 1000 under
  // id 101 give 6000, and rows with other ids are skipped.
  if (!goods.getItems().isList()) return gold;
  for (const Value& row : goods.getItems().items()) {
    if (row["id"].asInt() == 101) gold += row["count"].asDouble();
  }
  return gold;
}

}  // namespace

QuickRechargeAlertLayer::Params QuickRechargeAlertLayer::paramsOf(const Value& args) {
  Params params;
  params.alertInfo = args["alertInfo"];
  params.goodsData = pay::goodsFromArgs(args);
  params.reason = pay::textOf(args, "reason", pay::kUnknownReason);
  // A room is looked up only for a numeric id, so a missing field leaves fitRoomData null instead
  // of asking for room 0.
  if (args["fitRoomId"].isNumber())
    params.fitRoomData = gMgr().getRoomManager().getRoomWithRoomId(args["fitRoomId"].asInt());
  return params;
}

// textOf fills in for a missing reason but lets an empty one through, so emptiness is tested again
// here, which also covers params built without paramsOf.
QuickRechargeAlertLayer::QuickRechargeAlertLayer(Params params)
    : PurchaseAlertLayer(alertDataOf(params.alertInfo), std::move(params.goodsData),
                         params.reason.empty() ? std::string(pay::kUnknownReason) : std::move(params.reason)),
      fitRoom_(std::move(params.fitRoomData)) {}

// An absent id equals none of the constants, so a dialog without an id may show ads.
bool QuickRechargeAlertLayer::isNoAdId(std::optional<std::int64_t> id) {
  return id == AlertId::kSingleDownRoom || id == AlertId::kSingleBroke || id == AlertId::kQuickChargeBean;
}

const std::vector<std::int64_t>& QuickRechargeAlertLayer::getShowPayTypeListOfPicker() const {
  // The function returns a reference, so the empty answer needs a vector that outlives the call.
  // It is given until init has made the picker, and for good in the other two areas.
  static const std::vector<std::int64_t> none;
  return picker_ ? picker_->getShowPayTypeList() : none;
}

std::vector<std::int64_t> QuickRechargeAlertLayer::shownPayTypes() const { return getShowPayTypeListOfPicker(); }

void QuickRechargeAlertLayer::init() {
  PurchaseAlertLayer::init();
  addPlist("texture/menu_icon.plist");
  pay::loadPurchaseAtlases();
  applyDialogSettings(info_.enableBack, info_.enableOutside);

  // ---- the purchase area, chosen before the layout
  const pay::PurchaseSettings settings = pay::purchaseSettings();
  // Missing goods count as having no pay types, which leads to the contact area unless the alert
  // info brings button titles.
  const bool hasPayTypes = goods_ && !goods_->getSupportPayTypeList().empty();
  // The first match wins: titles in the alert info beat the purchase settings, button mode beats
  // the picker, and the contact button is the last resort. One title is enough to choose buttons,
  // and the other side then stays empty.
  if (!info_.leftBtnTitle.empty() || !info_.rightBtnTitle.empty()) {
    area_ = Area::Buttons;
    leftTitle_ = info_.leftBtnTitle;
    rightTitle_ = info_.rightBtnTitle;
    leftStyle_ = info_.leftBtnType;
    rightStyle_ = info_.rightBtnType;
    closeButton_ = info_.needCloseBtn;
  } else if (hasPayTypes && settings.buttonMode) {
    area_ = Area::Buttons;
    closeButton_ = true;
    if (!settings.cancelTitle.empty()) {
      leftTitle_ = settings.cancelTitle;
      leftStyle_ = kNewGreenButton;
      // The cancel button already offers a way out, so the close button is dropped; the go-to-room
      // button below does not decline, so there it stays.
      closeButton_ = false;
    } else if (fitRoom_) {
      // The same text is built again below to decide whether fitRoom_ is kept; if the two
      // differed, the room would be dropped although its button is shown.
      leftTitle_ = "去" + fitRoom_->name;
      leftStyle_ = kNewGreenButton;
    }
    rightTitle_ = settings.confirmTitle;
    rightStyle_ = kNewYellowButton;
  } else if (hasPayTypes) {
    area_ = Area::Picker;
    closeButton_ = true;
  } else {
    area_ = Area::Contact;
    closeButton_ = true;
  }
  // The room is kept only for the go-to-room button.
  if (!(area_ == Area::Buttons && fitRoom_ && leftTitle_ == "去" + fitRoom_->name)) fitRoom_.reset();

  // ---- the items of the strip
  if (settings.showIcons && goods_) {
    // The strip shows the goods' own items first, then the first-purchase gifts, then the rebate
    // gift. With icons switched off or no goods, items_ stays empty and the strip takes no room.
    items_ = goods_->getItemDataArr();
    if (gMgr().getGoodsManager().isHaveFirstGift(*goods_)) {
      for (const auto& item : gMgr().getStoreManager().getFirstGiftItemDataArr(*goods_)) items_.push_back(item);
    }
    if (auto rebate = gMgr().getStoreManager().getRebateGiftItemData(goods_)) items_.push_back(rebate);
  }

  // ---- the message, measured first
  auto message = pay::newRichText(info_.msg, 23, kContentWidth, info_.alignment);
  const float messageHeight = std::max(50.0f, message->getContentSize().height);

  AdvertisementManager& ads = gMgr().getAdvertisementManager();
  // Decides both the 108 kept free at the bottom and whether onExit clears the ad panel, so it is
  // settled once and stored.
  adRoom_ = !isNoAdId(getId()) && ads.checkAdAllowShowByPositionId(kAdPanelPosition);
  const float areaHeight = area_ == Area::Buttons ? 88.0f : area_ == Area::Picker ? 114.0f : 55.0f;
  // These amounts must match the steps of y further down: 28, the strip and 24, or a plain 30.
  const float itemsHeight = settings.showIcons && !items_.empty() ? 28.0f + pay::kStripHeight + 24.0f : 30.0f;
  // A contact area without ads or items and with a message of 50 gives 55 + 14 + 30 + 50 = 149,
  // and with both bands a dialog 263 high.
  const float contentHeight = (adRoom_ ? 108.0f : 0.0f) + areaHeight + 14.0f + itemsHeight + messageHeight;
  const eng::Size size{kWidth, contentHeight + kBottomMargin + kTopBand};
  makeRoot(size);
  const float centre = kWidth / 2.0f;

  float y = kBottomMargin + (adRoom_ ? 108.0f : 0.0f);
  // ---- the purchase area
  if (area_ == Area::Buttons) {
    const bool hasLeft = !leftTitle_.empty();
    const bool hasRight = !rightTitle_.empty();
    // A lone button sits in the middle; with a right neighbour it moves left by kButtonOffset.
    if (hasLeft) left_ = makeButton(leftStyle_, leftTitle_, {hasRight ? centre - kButtonOffset : centre, y}, true);
    // The video button takes the left slot, so no ad is looked up when a left button fills it or
    // when the dialog's id excludes ads.
    const Value* ad = isNoAdId(getId()) || hasLeft ? nullptr : ads.getAdInfoByPositionId(kVideoPosition);
    // The ad must be meant for this very goods, and the ads manager is also given the gold these
    // goods contain, so goods without gold rows ask with 0.
    if (ad && goods_ && (*ad)["goodsId"].asInt() == goods_->getId() &&
        ads.checkAdAllowShowByPositionId(kVideoPosition, goldOfItems(*goods_))) {
      // Kept as a member because the click is reported later with the same ad info.
      adInfo_ = *ad;
      video_ = ButtonHelper::createButtonWithType(rightStyle_, kVideoTitle);
      if (video_) {
        video_->setAnchorPoint({0.5f, 0.0f});
        video_->setPosition(hasRight ? centre - kButtonOffset : centre, y);
        std::weak_ptr<QuickRechargeAlertLayer> weak = weakSelfAs<QuickRechargeAlertLayer>();
        video_->setClickedListener([weak](RZButton&) {
          if (auto self = weak.lock()) self->videoOnClicked();
        });
        root().addChild(video_, 10);
        gRZSTMgr().stLEAdVideoBtnShowed(adInfo_);
      }
    }
    if (hasRight) {
      // The video button counts as a left neighbour, so the right button is centred only when
      // neither is there.
      const bool alone = !hasLeft && !video_;
      right_ = makeButton(rightStyle_, rightTitle_, {alone ? centre : centre + kButtonOffset, y}, false);
      if (right_) ButtonHelper::addCouponForA1(*right_, pay::goodsArg(goods_));
    }
  } else if (area_ == Area::Picker) {
    picker_ = PayTypePicker::create({goods_, reason_, kContentWidth});
    // Makes this dialog the receiver of the picker's cell taps, which payTypePickerCellDidClicked
    // hands on to the dialog's own target.
    picker_->setTarget(selfAs<QuickRechargeAlertLayer>());
    // The area keeps a fixed 114, and a picker of another height is centred in it: one 100 high
    // starts 7 above y.
    picker_->setPosition(centre, y + (114.0f - picker_->getHeight()) / 2.0f);
    root().addChild(picker_, 10);
  } else {
    newContactButton();
    contact_->setAnchorPoint({0.5f, 0.0f});
    contact_->setPosition(centre, y - 8.0f);
  }
  y += areaHeight + 14.0f;

  // ---- the divider
  auto divider = newScale9Sprite("#public_line_02.png", centre, y, eng::Size{kContentWidth, 2.0f});
  divider->setName("divider");
  root().addChild(divider, 4);

  // ---- the items and the message
  if (settings.showIcons && !items_.empty()) {
    y += 28.0f;
    pay::StripBadges badges;
    // goods_ can be used without a test because items_ is filled only when there are goods.
    badges.gift = goods_->getPayAlertType() != 4;
    makeItemStrip(kContentWidth, {centre, y}, badges);
    y += pay::kStripHeight + 24.0f;
  } else {
    y += 30.0f;
  }
  message->setAnchorPoint({0.5f, 0.5f});
  message->setPosition(centre, y + messageHeight / 2.0f);
  message->setName("message");
  root().addChild(message, 5);

  makeFrame(closeButton_);
  // Has to follow the layout: shownPayTypes reads the picker, and before that exists the list
  // would be empty.
  pay::PurchaseReport{reason_, goods_}.showed(shownPayTypes());
  show(true);
}

void QuickRechargeAlertLayer::newContactButton() {
  contact_ = pay::newContactButton(kContentWidth);
  // The dialog holds the button, so the listener gets a weak pointer and does nothing once the
  // dialog is gone.
  std::weak_ptr<QuickRechargeAlertLayer> weak = weakSelfAs<QuickRechargeAlertLayer>();
  contact_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    self->stEventButtonClicked(std::nullopt, std::string(pay::kContactLabel));
    if (auto controller = ControllerBase::current()) {
      if (auto alerts = controller->getAlertRootLayer()) alerts->showCallService();
    }
  });
  root().addChild(contact_, 10);
}

void QuickRechargeAlertLayer::stEventButtonClicked(std::optional<std::int64_t> payType, const std::string& title) {
  pay::PurchaseReport{reason_, goods_}.clicked(payType, title, shownPayTypes());
}

void QuickRechargeAlertLayer::leftOnClicked(RZButton& button) {
  // The tap is reported before the base class acts on it; rightOnClicked keeps the same order.
  stEventButtonClicked(std::nullopt, leftTitle_);
  PurchaseAlertLayer::leftOnClicked(button);
}

void QuickRechargeAlertLayer::rightOnClicked(RZButton& button) {
  stEventButtonClicked(std::nullopt, rightTitle_);
  PurchaseAlertLayer::rightOnClicked(button);
}

void QuickRechargeAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // Only a tap on the close button is reported; other callers of close() leave no click behind.
  stEventButtonClicked(std::nullopt, std::string(pay::kCloseLabel));
  close();
}

void QuickRechargeAlertLayer::close() { PurchaseAlertLayer::close(); }

void QuickRechargeAlertLayer::decline() {
  // Answers as the left button would, but through the base class method, so no click is reported.
  // Without a left button nothing happens.
  if (left_) PurchaseAlertLayer::leftOnClicked(*left_);
}

void QuickRechargeAlertLayer::payTypePickerCellDidClicked(PayTypePicker&, const PayTypePtr& payType,
                                                          const BagItemPtr& coupon) {
  auto target = getTarget();
  // The dialog passes itself as the sender and does not hide here; a target without this interface
  // drops the choice.
  if (auto* t = dynamic_cast<PayTypePickerDidSelectedPayType*>(target.get()))
    t->payTypePickerDidSelectedPayType(*this, payType, coupon);
}

void QuickRechargeAlertLayer::videoOnClicked() {
  // Stops a second tap while the ad loads; handleAdShowed enables the button again once the ad is
  // on screen.
  if (video_) video_->setEnabled(false);
  gMgr().getAdvertisementManager().showAdView(kVideoPosition, 0, 0, 0, 0, true);
  gRZSTMgr().stLEAdVideoBtnClicked(adInfo_, std::string(kVideoLabel));
}

void QuickRechargeAlertLayer::onEnterTransitionFinish() {
  PurchaseAlertLayer::onEnterTransitionFinish();
  // The handlers capture a bare this, so they must be gone before the dialog is;
  // onExitTransitionStart removes them all. A handler added here needs no removal of its own.
  regMsg(
      *this, [this](const MsgEvent& e) { handleAdShowed(e.msg); }, "e_middle_ad_showed");
  regMsg(
      *this, [this](const MsgEvent& e) { handleAdClicked(e.msg); }, "e_middle_ad_clicked");
  // A closed ad leaves the offer open: only a click or a finished playback hides it.
  regMsg(
      *this, [](const MsgEvent&) {}, "e_middle_ad_closed");
  regMsg(
      *this, [this](const MsgEvent& e) { handleAdPlayEnd(e.msg); }, "e_middle_ad_play_end");
  regMsg(
      *this, [this](const MsgEvent& e) { handleDidUpdateOrderResult(e.msg); }, "kDidUpdateOrderResult");
}

void QuickRechargeAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  PurchaseAlertLayer::onExitTransitionStart();
}

void QuickRechargeAlertLayer::onExit() {
  // The time on screen is counted in whole seconds of the device clock since the dialog was
  // created.
  const std::int64_t seconds = uiKit().deviceSeconds() - getCreateTime();
  gRZSTMgr().stAlertDuration(std::string(kDurationName), seconds);
  // Cleared only if this dialog reserved the panel, so an ad at that position is left alone
  // otherwise.
  if (adRoom_) gMgr().getAdvertisementManager().clearAd(kAdPanelPosition);
  PurchaseAlertLayer::onExit();
}

void QuickRechargeAlertLayer::handleAdShowed(const Value& msg) {
  // The message arrives for every ad position, so the others are filtered out, and video_ is null
  // when no video button was made.
  if (msg["positionId"].asInt() == kVideoPosition && video_) video_->setEnabled(true);
}

void QuickRechargeAlertLayer::handleAdClicked(const Value& msg) {
  // All three conditions must hold; a click with adType 5 leaves the dialog open.
  if (msg["code"].asInt() == 200 && msg["positionId"].asInt() == kVideoPosition && msg["adType"].asInt() != 5)
    hide(false);
}

void QuickRechargeAlertLayer::handleAdPlayEnd(const Value& msg) {
  // The ads service grants the reward itself; nobody is told the offer went.
  if (msg["code"].asInt() == 200 && msg["positionId"].asInt() == kVideoPosition) hide(false);
}

void QuickRechargeAlertLayer::handleDidUpdateOrderResult(const Value& msg) {
  // At a table the controller, listening since before this dialog opened, has closed its dialogs
  // on the paid order already.
  if (getHiding() || !goods_) return;
  const Value& order = msg["data"];
  // A missing status reads as -1 and not as 0, so it cannot pass for a real status of 0.
  if (order["status"].asInt(-1) != OrderStatus::kPaySucceeded) return;
  // The type is tested first so that a missing id is not compared as a number. A paid order for
  // other goods leaves this offer open.
  if (!order["goodsId"].isNumber() || order["goodsId"].asInt() != goods_->getId()) return;
  hide(true);
}

}  // namespace mj
