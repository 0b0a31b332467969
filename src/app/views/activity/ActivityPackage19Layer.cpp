/*
 * Builds a package panel from a record and its goods, then keeps the buy button in step with the
 * day's purchase count. The constructor reads the record, init lays out the parts and finishes
 * with the button, and onEnterTransitionFinish subscribes to the messages that refresh it. A tap
 * goes through confirmOnClicked, which disables the button and starts the purchase; resetInfo
 * later works out its title and state again from the count. The inherited goods_ and buy_ can be
 * null, so the methods that run after init test the one they need first.
 */
#include "app/views/activity/ActivityPackage19Layer.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/goods/GoodsManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kItemScale = 0.65f;
constexpr float kChestScale = 1.4f;

// A missing value, one that is not a string and an empty string all give the fallback.
std::string textOr(const Value& v, const char* fallback) {
  return v.isString() && !v.asString().empty() ? v.asString() : std::string(fallback);
}

}  // namespace

ActivityPackage19Layer::ActivityPackage19Layer(const Value& args)
    : ActivityPackagePanel(activityPanelSize(args, kDefaultSize)) {
  readRecord(args);
}

std::int64_t ActivityPackage19Layer::buyNum() const { return liveops::intOf(record_["buyNum"]); }
std::string ActivityPackage19Layer::buyTitle() const { return textOr(record_["buyButtonStr"], kBuyTitle); }
std::string ActivityPackage19Layer::tomorrowTitle() const { return textOr(record_["disBuyButtonStr"], kTomorrowTitle); }

// Looks the buy record up on each call and caches nothing, so resetInfo compares against what the
// services hold at that moment.
std::int64_t ActivityPackage19Layer::boughtToday() {
  return liveops::intOf(liveOpsServices().packageBuyItem(PackageIdConfig::kPackage19)["dayTimes"]);
}

std::string ActivityPackage19Layer::limitMarkup(std::int64_t buyNum) {
  return "<div fontsize=18>每天限购</div><div fontsize=18 fontcolor=#fffc00>" + std::to_string(buyNum) +
         "</div><div fontsize=18 fontcolor=#fffc00>次</div>";
}

// Without goods this stops after the background: chest_ and buy_ stay null and items_ stays empty.
void ActivityPackage19Layer::init() {
  if (!beginRecordLayout({kSheet, kDigitSheet})) return;
  const float middle = size_.width / 2.0f;
  const float top = size_.height;

  if (record_["bgImg"].isString() && !record_["bgImg"].asString().empty()) {
    auto picture = newSprite(record_["bgImg"].asString(), middle, top - 70.0f);
    picture->setName("package19Picture");
    addChild(picture, 1);
  }

  // The price in digit pictures, the yuan sign standing right after it.
  RichLabelParams digits;
  digits.fontSize = 24;
  auto price = UiRichLabel::create(digits);
  price->setString(formatNumberStr(package::shortNumber(goods_->getRmb()), kDigitPrefix, 0.7));
  // The price is anchored at its right edge and the yuan sign at its left edge, so a longer price
  // grows to the left and the gap of 4 (110 - 106) between them stays.
  price->setAnchorPoint({1.0f, 0.5f});
  price->setPosition(middle - 110.0f, top - 190.0f);
  price->setName("package19Price");
  addChild(price, 2);
  auto yuan = newSprite(kYuan, 0.0f, 0.0f);
  yuan->setAnchorPoint({0.0f, 0.5f});
  yuan->setPosition(middle - 106.0f, top - 190.0f);
  yuan->setName("package19Yuan");
  addChild(yuan, 2);

  auto tip = dialogs::label(record_["gainTipStr"].isString() ? record_["gainTipStr"].asString() : "", 22,
                            eng::Color3B{255, 236, 140});
  tip->setPosition(middle - 140.0f, top - 240.0f);
  tip->setName("package19Tip");
  addChild(tip, 2);

  RichLabelParams limitParams;
  limitParams.fontSize = 18;
  limitParams.lineSpace = 2;
  limitParams.align = eng::TextHAlignment::Center;
  auto limit = UiRichLabel::create(limitParams);
  limit->setString(limitMarkup(buyNum()));
  limit->setAnchorPoint({0.5f, 0.5f});
  limit->setPosition(middle, 132.0f);
  limit->setName("package19Limit");
  addChild(limit, 2);

  // The gift items in their numbered slots; the chest's item stands apart.
  const std::int64_t chestItem = liveops::intOf(record_["baoXiangItemId"]);
  // Matching gifts never take a slot. If several gifts carry the chest's id, the last one is kept
  // for the tooltip.
  std::optional<ItemRecord> chestRecord;
  for (const ItemDataPtr& item : goods_->getGiftItemDataArr()) {
    const ItemRecord record{item->getId(), item->getCount()};
    if (item->getId() == chestItem) {
      chestRecord = record;
      continue;
    }
    // Skips on instead of leaving the loop, because the chest's item may still come after the
    // slots are full.
    if (items_.size() >= kSlotCount) continue;
    auto button = giftButton(record, kItemScale);
    // The slot index is the number of buttons placed so far, so the push_back must come after this
    // line. The three centres lie at middle + 60, + 155 and + 250.
    button->setPosition(middle + 60.0f + 95.0f * static_cast<float>(items_.size()), top - 215.0f);
    addChild(button, 2);
    items_.push_back(button);
  }

  auto chestFace = newSprite(kChest, 0.0f, 0.0f);
  chestFace->setFlippedX(true);
  chest_ = ButtonHelper::createScaleButton(chestFace, kGiftPressScale, chestFace->getContentSize());
  chestFace->setAnchorPoint({0.5f, 0.5f});
  // The button has the size of the face, so half of that size centres the picture in it.
  chestFace->setPosition(chestFace->getContentSize().width / 2.0f, chestFace->getContentSize().height / 2.0f);
  chest_->setAnchorPoint({0.5f, 0.5f});
  chest_->setScale(kChestScale);
  chest_->setName("package19Chest");
  chest_->setPosition(middle + 240.0f, 140.0f);
  // A chest without an item (no gift is the chest's) ignores taps.
  chest_->setClickedListener([chestRecord](RZButton& b) {
    // The record is captured by value, since the local in init is gone by the time of a tap.
    if (chestRecord) package::showItemTooltip(b, *chestRecord);
  });
  addChild(chest_, 2);
  startWobble();

  if (makeBuyButton(*this, buyTitle(), goods_->toTable(), &ActivityPackage19Layer::confirmOnClicked)) {
    buy_->setAnchorPoint({0.5f, 0.0f});
    buy_->setPosition(middle, 30.0f);
    addChild(buy_, 3);
    // Sets the opening state at once, without waiting for the first conditions message.
    resetInfo();
  }
}

// Needs chest_ to exist. RotateTo takes absolute angles, so the last turn to 0 leaves the chest
// upright for the pause. One round lasts 4 seconds: five turns of 0.2 and a rest of 3.
void ActivityPackage19Layer::startWobble() {
  chest_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::RotateTo::create(0.2, 1.0f), eng::RotateTo::create(0.2, -1.0f), eng::RotateTo::create(0.2, 1.0f),
       eng::RotateTo::create(0.2, -1.0f), eng::RotateTo::create(0.2, 0.0f), eng::DelayTime::create(3.0)})));
}

void ActivityPackage19Layer::onEnterTransitionFinish() {
  ActivityPackagePanel::onEnterTransitionFinish();
  // Without goods init built no buy button, so there is nothing for the messages to update.
  if (!goods_) return;
  listenCancelPay(goods_->getId());
  regMsg(
      *this,
      [weak = weakSelfAs<ActivityPackage19Layer>()](const MsgEvent&) {
        // The handler holds a weak pointer, so the subscription does not keep the panel alive and
        // does nothing once it is gone.
        if (auto self = weak.lock()) self->resetInfo();
      },
      EVENT_RESPONSE_GET_PACKAGE_CONDITIONS);
}

void ActivityPackage19Layer::resetInfo() {
  if (!buy_) return;
  // Puts back the title that confirmOnClicked replaced, so a button disabled from here on reads as
  // sold out for the day.
  buy_->setTitleForState(tomorrowTitle(), kDisabledButtonState);
  // With buyNum 3, counts 0 to 2 enable the button and 3 disables it. A buyNum of 0 keeps it
  // disabled even before a purchase.
  buy_->setEnabled(boughtToday() < buyNum());
}

void ActivityPackage19Layer::confirmOnClicked(RZButton& button) {
  if (!goods_) return;
  // While the purchase runs the disabled button still reads the buy title.
  button.setTitleForState(buyTitle(), kDisabledButtonState);
  // Disabled before the purchase starts; the cancel message or a later resetInfo can enable it
  // again.
  button.setEnabled(false);
  package::reportButton(kReason, kBuyTitle, goods_);
  buyWithCoupon(goods_, kReason, button);
}

}  // namespace mj
