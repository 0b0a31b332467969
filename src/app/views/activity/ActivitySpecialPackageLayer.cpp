/*
 * Sells one package through up to two buttons. The constructor takes the record from the
 * arguments; init looks up the package and the flash goods by the record's ids, chooses the pay
 * type once and builds the scaled content. The tap handlers then report and pay from those stored
 * members, and order updates switch the buttons on or off. Without a record or a package, init
 * leaves just the background.
 */
#include "app/views/activity/ActivitySpecialPackageLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/PayTypeData.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"

namespace mj {
namespace {

constexpr float kButtonsApart = 230.0f;
constexpr const char* kLoadingImage = "image/icon_default/icon_default_load.png";

}  // namespace

ActivitySpecialPackageLayer::ActivitySpecialPackageLayer(const Value& args)
    : ActivityPackagePanel(activityPanelSize(args, kDefaultSize)) {
  // Without a `data` map the record stays null, so the methods below test it before use.
  if (args["data"].isMap()) record_ = SpecialPackageData::create(args["data"]);
}

ActivitySpecialPackageLayer::PayChoice ActivitySpecialPackageLayer::choosePayType(
    std::optional<std::int64_t> recommended, const std::vector<std::int64_t>& others,
    const std::function<bool(std::int64_t)>& usable) {
  // With 3 recommended the result is {3, false}, and with nothing recommended {none, false}. With
  // 1 recommended, others {5, 7} and just 7 usable, it is {7, true}; if none is usable, {none,
  // true}.
  if (!recommended || *recommended != kSmsPayType) return {recommended, false};
  for (std::int64_t type : others) {
    if (usable(type)) return {type, true};
  }
  return {std::nullopt, true};
}

// Depends on init having made the left button: before that, or when it was left out, the id is -1.
std::int64_t ActivitySpecialPackageLayer::reportedId() const { return left_ && record_ ? record_->getId() : -1; }

void ActivitySpecialPackageLayer::init() {
  addBackground();
  if (!record_) return;
  package_ = gMgr().getPackageManager().getPackageDataWithId(record_->getId());
  flash_ = gMgr().getGoodsManager().getGoodsWithId(record_->getSpecialGoodsId());
  if (!package_) return;

  PayManager& pay = gMgr().getPayManager();
  const PayChoice choice = choosePayType(pay.getGoodsRecommendPayType(*package_), pay.getOtherPayTypeIdList(),
                                         [&pay](std::int64_t type) { return pay.enablePayType(type); });
  payType_ = choice.payType;
  // The full-price button also needs a text. An empty one drops it even when SMS is recommended,
  // which also centres the flash button and turns the reported id into -1.
  const bool fullPrice = choice.fullPrice && !record_->getLeftButton().empty();

  // Laid out for the recharge tab's width, then scaled to this one.
  const eng::Size layout{kLayoutWidth, size_.height * kLayoutWidth / size_.width};
  content_ = eng::Node::create();
  content_->setContentSize(layout);
  // The layout height was divided by this same scale, so the content comes out at the panel's
  // size: 676 x 460 gives a scale of about 0.823 and a layout about 559 high, and 559 x 0.823 is
  // 460 again.
  content_->setScale(size_.width / kLayoutWidth);
  content_->setName("flashSaleContent");
  addChild(content_, 1);
  const float middle = layout.width / 2.0f;

  auto desc = NetImage::create(record_->getDescImageUrl(), kLoadingImage);
  desc->setContentSize({420, 110});
  desc->setAnchorPoint({0.5f, 0.5f});
  desc->setPosition(middle, layout.height - 90.0f);
  desc->setName("flashSaleDesc");
  content_->addChild(desc, 1);
  if (payType_) {
    if (auto type = pay.getPayTypeDataWithId(*payType_)) {
      auto icon = NetImage::create(type->getSmallIconUrl(), kLoadingImage);
      icon->setContentSize({48, 48});
      icon->setAnchorPoint({0.0f, 0.5f});
      // The description is 420 wide around the middle, so it ends at +210 and the icon starts 10
      // further right.
      icon->setPosition(middle + 220.0f, layout.height - 90.0f);
      icon->setName("flashSalePayType");
      content_->addChild(icon, 1);
    }
  }

  cells_ = ActivityPackageLayer::addGiftRow(*content_, package_->getGiftItemDataArr(), middle,
                                            layout.height / 2.0f - 20.0f, true);

  right_ = dialogs::button(*this, kNewYellowButton, record_->getRightButton(), std::nullopt,
                           &ActivitySpecialPackageLayer::rightOnClicked);
  if (fullPrice) {
    left_ = dialogs::button(*this, kNewGreenButton, record_->getLeftButton(), std::nullopt,
                            &ActivitySpecialPackageLayer::leftOnClicked);
  }
  if (left_) {
    left_->setName("flashSaleFull");
    left_->setAnchorPoint({0.5f, 0.0f});
    left_->setPosition(middle - kButtonsApart / 2.0f, 30.0f);
    content_->addChild(left_, 2);
  }
  if (right_) {
    right_->setName("flashSaleBuy");
    right_->setAnchorPoint({0.5f, 0.0f});
    // Reads `left_`, so the left button must be made first. In the 821.5 layout the pair is
    // centred at 295.75 and 525.75, a lone button at 410.75.
    right_->setPosition(left_ ? middle + kButtonsApart / 2.0f : middle, 30.0f);
    content_->addChild(right_, 2);
  }
}

void ActivitySpecialPackageLayer::onEnterTransitionFinish() {
  ActivityPackagePanel::onEnterTransitionFinish();
  regMsg(
      *this,
      [weak = weakSelfAs<ActivitySpecialPackageLayer>()](const MsgEvent&) {
        // The weak pointer keeps the listener from holding the panel alive; an update arriving
        // after its release does nothing.
        if (auto self = weak.lock()) self->resetButton();
      },
      "kDidUpdateOrderResult");
}

void ActivitySpecialPackageLayer::showLayer() {
  if (record_) gRZSTMgr().stLEPackageShowed(Value(reportedId()), Value(record_->getSpecialGoodsId()));
  setVisible(true);
}

void ActivitySpecialPackageLayer::leftOnClicked(RZButton&) {
  if (!record_ || !package_) return;
  gRZSTMgr().stLEPackageMenuClicked(Value(record_->getId()), Value(record_->getSpecialGoodsId()), Value(kFullReason));
  // No pay type is set here, unlike the flash request, which carries the one chosen in init.
  if (auto c = ControllerBase::current())
    c->payGoods(PayRequest{.goods = package_, .isPackage = true, .reason = kFullReason});
}

void ActivitySpecialPackageLayer::rightOnClicked(RZButton&) {
  // Without the flash goods the button is still shown, but a tap ends here, before the report.
  if (!record_ || !flash_) return;
  gRZSTMgr().stLEPackageMenuClicked(Value(reportedId()), Value(record_->getSpecialGoodsId()), Value(kFlashReason));
  if (auto c = ControllerBase::current()) {
    c->payGoods(PayRequest{.goods = flash_, .payType = payType_, .isPackage = true, .reason = kFlashReason});
  }
}

void ActivitySpecialPackageLayer::resetButton() {
  if (!record_) return;
  auto current = gMgr().getPackageManager().getCurrentPackageData();
  // Compares ids, not pointers, so another object for the same package still counts; no current
  // package disables both buttons. init does not call this, so the buttons keep their initial
  // state until the first order update.
  const bool on = current && current->getId() == record_->getId();
  if (left_) left_->setEnabled(on);
  if (right_) right_->setEnabled(on);
}

}  // namespace mj
