/*
 * Sizes the dialog before building it: the heights of message, item strip and buttons are summed,
 * the root is made to fit, and a running y then places buttons, strip and message from the bottom
 * up. The goods in the arguments supply both the strip's items and the choice of its gift badge.
 */
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/result/PayResultAlertLayers.h"

namespace mj {
namespace {

constexpr float kTopBand = 84.0f;
constexpr float kBottomMargin = 30.0f;

}  // namespace

BuySuccessfulAlertLayer::Params BuySuccessfulAlertLayer::paramsOf(const Value& args) {
  return {pay::goodsFromArgs(args), args["alertInfo"]};
}

BuySuccessfulAlertLayer::BuySuccessfulAlertLayer(Params params)
    : PurchaseAlertLayer(alertDataOf(params.alertInfo), std::move(params.goodsData), std::string()) {}

void BuySuccessfulAlertLayer::init() {
  PurchaseAlertLayer::init();
  pay::loadPurchaseAtlases();
  applyDialogSettings(info_.enableBack, info_.enableOutside);

  // Must run before the heights are summed, because an empty items_ drops the strip and its 24
  // point gap.
  if (goods_) items_ = goods_->getItemDataArr();
  auto message = pay::newRichText(info_.msg, 23, kContentWidth, info_.alignment);
  const float messageHeight = std::max(50.0f, message->getContentSize().height);
  const bool hasLeft = !info_.leftBtnTitle.empty();
  const bool hasRight = !info_.rightBtnTitle.empty();
  const float buttons = hasLeft || hasRight ? 88.0f + 28.0f : 0.0f;
  const float strip = items_.empty() ? 0.0f : pay::kStripHeight + 24.0f;
  // With one button, no items and a message 40 high: 30 + 116 + 0 + 50 + 84 = 280.
  const float total = kBottomMargin + buttons + strip + messageHeight + kTopBand;
  makeRoot({kWidth, total});
  const float centre = kWidth / 2.0f;

  float y = kBottomMargin;
  // A lone button sits in the middle at 296; a pair sits at 172 and 420.
  if (hasLeft)
    left_ = makeButton(info_.leftBtnType, info_.leftBtnTitle, {hasRight ? centre - kButtonOffset : centre, y}, true);
  if (hasRight)
    right_ = makeButton(info_.rightBtnType, info_.rightBtnTitle, {hasLeft ? centre + kButtonOffset : centre, y}, false);
  y += buttons;
  if (!items_.empty()) {
    pay::StripBadges badges;
    badges.gift = goods_->getPaySuccessType() != 4;
    badges.first = false;
    badges.rebate = false;
    makeItemStrip(kContentWidth, {centre, y}, badges);
    y += strip;
  }
  message->setAnchorPoint({0.5f, 0.5f});
  message->setPosition(centre, y + messageHeight / 2.0f);
  message->setName("message");
  root().addChild(message, 5);
  makeFrame(info_.needCloseBtn);
  show(true);
}

}  // namespace mj
