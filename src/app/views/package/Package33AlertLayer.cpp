/*
 * Runs a dialog that sells several discounted gold offers side by side until a deadline. init lays
 * out the fixed art by numbered names, and showOffers fills those places from the server's rows,
 * both at the start and again after a payment. offers_, badges_, prices_, titles_ and buttons_ are
 * parallel: the same index means the same place, while names and the public getters count from 1.
 * deadline_ drives both the countdown and whether a press may buy. A button disabled by a purchase
 * gets its state back through setButtonState.
 */
#include "app/views/package/Package33AlertLayer.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/goods/GoodsManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSheet = "texture/package_33.plist";
// The places' centres as shares of the dialog's width; art, plate and button of one place use the
// same entry.
constexpr float kButtonPlaces[Package33AlertLayer::kOffers] = {0.21f, 0.5f, 0.79f};
constexpr eng::Size kPlate{160, 48};

}  // namespace

// Takes the goods list out of data but leaves its fields untouched, so they can still be read in
// the body.
Package33AlertLayer::Package33AlertLayer(PackageAlertData data)
    : alertInfo_(data.fields["alertInfo"].isMap() ? data.fields["alertInfo"] : Value::map()),
      goodsDataArr_(std::move(data.goodsDataArr)) {
  // The end time inside alertInfo wins over the one beside it; if neither is a number, the offer
  // runs to the next midnight.
  const Value& end = alertInfo_["endTimestamp"].isNumber() ? alertInfo_["endTimestamp"] : data.fields["endTimestamp"];
  deadline_ = end.isNumber() ? end.asInt() : RZTime::getZeroClockTimestamp(1);
  config_ = alertInfo_["config"];
  name_ = pay::textOf(alertInfo_, "name");
}

// Gives the badge's text and its scale. A discount of 5, one character long, gives "5折" at full
// size; 4.5 gives "4.5折", shrunk to 0.9 because it is wider.
std::pair<std::string, float> Package33AlertLayer::discountText(double discount) {
  char buffer[32];
  if (package::shortNumber(discount).size() == 1) {
    std::snprintf(buffer, sizeof buffer, "%d折", static_cast<int>(discount));
    return {buffer, 1.0f};
  }
  std::snprintf(buffer, sizeof buffer, "%0.1f折", discount);
  return {buffer, 0.9f};
}

// Turns the server's rows into offers in their order. A row without a numeric gid or with unknown
// goods is dropped and the next one moves up into its place, so each offer returned has goods.
std::vector<Package33AlertLayer::Offer> Package33AlertLayer::offersOf(const Value& displayArr) {
  std::vector<Offer> out;
  for (const Value& row : displayArr.items()) {
    if (!row["gid"].isNumber()) continue;
    if (auto goods = gMgr().getGoodsManager().getGoodsWithId(row["gid"].asInt()))
      out.push_back({goods, row["isPay"].truthy()});
  }
  return out;
}

void Package33AlertLayer::init() {
  AlertLayerBase::init();
  package::loadSheets({"texture/package_public.plist", kSheet});
  setId(AlertId::kPackage33AlertLayer);
  // The back key hides it (nothing else); a tap outside does not close it.
  auto root = dialogs::openCentred(*this, kSize, true, false);
  panel_ = eng::Node::create();
  panel_->setName("Panel_root");
  panel_->setContentSize(kSize);
  root->addChild(panel_);
  setBlock(*root, true);
  panel_->addChild(newSprite("#package_33_bg.png", kSize.width / 2.0f, kSize.height / 2.0f), 0);

  auto title = dialogs::label(name_, 40, {255, 224, 130});
  title->setName("title");
  title->setPosition(kSize.width / 2.0f, kSize.height - 46.0f);
  panel_->addChild(title, 2);
  countdown_ = dialogs::label("", 26, {255, 240, 200});
  countdown_->setName("Text_countdown");
  countdown_->setPosition(kSize.width / 2.0f, kSize.height - 118.0f);
  panel_->addChild(countdown_, 2);
  close_ = dialogs::scaleButton(*this, newSprite("#btn_close_1.png"), &Package33AlertLayer::closeOnClicked, 1.06f);
  close_->setName("Button_close");
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setPosition(kSize.width - 40.0f, kSize.height - 40.0f);
  panel_->addChild(close_, 3);
  // The art is made for every place, whatever the number of offers. showOffers finds badge and
  // plate by these names, so the names must change in both.
  for (int i = 0; i < kOffers; ++i) {
    const float x = kSize.width * kButtonPlaces[i];
    panel_->addChild(newSprite("#package_33_gold.png", x, 300.0f), 1);
    auto badge = newSprite("#package_33_discount.png", x + 70.0f, 380.0f);
    badge->setName("package_discount" + std::to_string(i + 1));
    panel_->addChild(badge, 2);
    auto plate = newScale9Sprite("#package_33_price_bg.png", x, 170.0f, kPlate);
    plate->setName("Image_priceBg" + std::to_string(i + 1));
    panel_->addChild(plate, 2);
  }
  // Comes before showOffers, which looks at countdownOver_: if the deadline has already passed,
  // the first tick sets the flag and showOffers then starts a new countdown.
  startCountdown();
  Value display = alertInfo_["displayArr"];
  std::vector<Offer> offers = offersOf(display);
  // Without usable rows the goods given at creation are offered, all as not yet bought.
  if (offers.empty()) {
    for (const GoodsDataPtr& goods : goodsDataArr_) offers.push_back({goods, false});
  }
  showOffers(std::move(offers));
  show(true);
}

// May be called again for a new deadline, so the old ticker is stopped first, or two would run.
// The direct tick fills the text without a second's delay and tells whether a ticker is needed at
// all.
void Package33AlertLayer::startCountdown() {
  if (ticker_) getRootNode()->stopAction(ticker_);
  ticker_.reset();
  countdownOver_ = false;
  countdownTick();
  if (countdownOver_) return;
  std::weak_ptr<Package33AlertLayer> weak = selfAs<Package33AlertLayer>();
  ticker_ = schedule(
      *getRootNode(),
      [weak] {
        if (auto self = weak.lock()) self->countdownTick();
      },
      1.0);
}

void Package33AlertLayer::countdownTick() {
  if (countdownOver_) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  // The deadline itself still counts as running: with a deadline of 1000, a time of 1000 shows the
  // remaining time and 1001 the expired text.
  if (now > deadline_) {
    countdown_->setString(std::string(package::kExpiredText));
    countdownOver_ = true;
    if (ticker_) getRootNode()->stopAction(ticker_);
    ticker_.reset();
    return;
  }
  countdown_->setString("抢购倒计时：" + getRemainTime(deadline_, now));
}

std::string Package33AlertLayer::getCountdownText() const { return countdown_ ? countdown_->getString() : ""; }

// Fills the places from the offers and may be called repeatedly: badge labels and buttons are made
// once and updated, while the price text is made anew. Offers beyond kOffers are not drawn, and
// places beyond the offers are not touched.
void Package33AlertLayer::showOffers(std::vector<Offer> offers) {
  for (int i = 0; i < kOffers && i < static_cast<int>(offers.size()); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const GoodsDataPtr& goods = offers[k].goods;
    const float x = kSize.width * kButtonPlaces[i];
    // The discount badge of the offer's row in the table (0 without one).
    double discount = 0.0;
    // The search runs through the whole table, so if a gid appears twice the last row counts.
    for (const Value& row : config_.items()) {
      if (row["gid"].asInt(-1) == goods->getId()) discount = row["discount"].asDouble(0);
    }
    const auto [text, scale] = discountText(discount);
    auto badgeSprite = panel_->getChildByName("package_discount" + std::to_string(i + 1));
    if (!badges_[k]) {
      badges_[k] = dialogs::label("", 36, {255, 255, 255});
      badges_[k]->enableOutline({178, 25, 22, 255}, 3);
      badges_[k]->setRotation(-15.0f);
      const eng::Size s = badgeSprite->getContentSize();
      badges_[k]->setPosition(s.width / 2.0f, s.height / 2.0f);
      badgeSprite->addChild(badges_[k]);
    }
    badges_[k]->setString(text);
    badges_[k]->setScale(scale);
    // The gold plate: the first item's count in ten-thousands.
    const Value& items = goods->getItems();
    // Integer division drops the rest, so 125000 gives 12; goods without items show 0.
    const std::int64_t wan = items.size() > 0 ? items[0]["count"].asInt(0) / 10000 : 0;
    auto plate =
        std::dynamic_pointer_cast<eng::Scale9Sprite>(panel_->getChildByName("Image_priceBg" + std::to_string(i + 1)));
    // The former price is a child of the plate and would show through under the new one.
    if (prices_[k]) prices_[k]->removeFromParent();
    RichLabelParams p;
    p.fontSize = 33;
    auto price = UiRichLabel::create(p);
    price->setString(std::to_string(wan) + "万<div1 fontcolor=#ffea00>金币</div1>");
    price->setAnchorPoint({0.5f, 0.5f});
    prices_[k] = price;
    if (plate) {
      // The plate follows its text with 25 on each side: a text 110 wide gives the usual 160.
      const eng::Size size{price->getContentSize().width + 50.0f, kPlate.height};
      plate->setContentSize(size);
      price->setPosition(size.width / 2.0f, size.height / 2.0f);
      plate->addChild(price, 1);
    }
    if (!buttons_[k]) {
      // Made without a title, since setButtonState writes it below once the offers are stored.
      buttons_[k] = dialogs::button(*this, kA2YellowButton, "", std::nullopt, &Package33AlertLayer::buyOnClicked);
      if (!buttons_[k]) continue;
      buttons_[k]->setName("button" + std::to_string(i + 1));
      buttons_[k]->setAnchorPoint({0.5f, 0.5f});
      buttons_[k]->setPosition(x, kSize.height * 0.1f);
      ButtonHelper::addCouponForA2(*buttons_[k], goods->toTable());
      panel_->addChild(buttons_[k], 3);
    }
    // The coupon was attached for the goods of the button's first showing, so it is pointed at the
    // goods now in this place.
    if (auto* badge = CouponButtonProtocal::find(*buttons_[k])) badge->updateGoodsDataForCoupon(goods);
  }
  // Must come before the loop, because setButtonState reads offers_; goods, a reference into the
  // moved list, is no longer used here.
  offers_ = std::move(offers);
  for (int i = 0; i < kOffers; ++i) setButtonState(i);
  // Offers shown after the deadline: a new countdown towards the next midnight.
  if (countdownOver_) {
    deadline_ = RZTime::getZeroClockTimestamp(1);
    startCountdown();
  }
}

// Restores one button from its offer, bought or for sale. A place without a button or an offer is
// skipped, so callers may loop over all places.
void Package33AlertLayer::setButtonState(int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  if (!buttons_[k] || k >= offers_.size()) return;
  const Offer& offer = offers_[k];
  if (offer.isPay) {
    // titles_ is left alone here, so getOfferButtonTitle still returns the last price title, or an
    // empty one if there was none.
    buttons_[k]->setTitleForState("已购买", kDisabledButtonState);
    buttons_[k]->setEnabled(false);
    return;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "特价%d元", static_cast<int>(offer.goods->getRmb()));
  // Kept apart from the button because buyOnClicked reports the press under this title.
  titles_[k] = buffer;
  buttons_[k]->setTitleForAllState(titles_[k]);
  buttons_[k]->setEnabled(true);
}

std::shared_ptr<RZButton> Package33AlertLayer::getOfferButton(int i) const {
  return i >= 1 && i <= kOffers ? buttons_[static_cast<std::size_t>(i - 1)] : nullptr;
}

std::string Package33AlertLayer::getOfferButtonTitle(int i) const {
  return i >= 1 && i <= kOffers ? titles_[static_cast<std::size_t>(i - 1)] : "";
}

std::string Package33AlertLayer::getBadgeText(int i) const {
  if (i < 1 || i > kOffers) return "";
  const auto& badge = badges_[static_cast<std::size_t>(i - 1)];
  return badge ? badge->getString() : "";
}

void Package33AlertLayer::buyOnClicked(RZButton& button) {
  // A press at the deadline or later does nothing.
  if (RZTime::GetCurrentTime() >= deadline_) return;
  const std::string& name = button.getName();
  // The place is the last character of the button's name, so "button2" gives 2. This holds for
  // single-digit places only. The empty check is needed because back() must not be called on an
  // empty string.
  const int place = name.empty() ? 0 : name.back() - '0';
  if (place < 1 || place > static_cast<int>(offers_.size())) return;
  // Blocks a second purchase while the payment runs; onCancelPay or a new set of offers sets the
  // button again.
  button.setEnabled(false);
  const Offer& offer = offers_[static_cast<std::size_t>(place - 1)];
  if (auto controller = ControllerBase::current())
    controller->buyGoods(offer.goods, true, name_, couponItemDataOf(button));
  package::reportButton(name_, titles_[static_cast<std::size_t>(place - 1)], offer.goods);
}

void Package33AlertLayer::closeOnClicked(RZButton&) {
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, Value::map({{"pid", kPid}, {"endTimestamp", deadline_}}));
  auto target = getTarget();
  // A target that handles the close itself takes over, and the dialog is then not hidden here.
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void Package33AlertLayer::onPayResult(const Value& msg) {
  std::vector<Offer> offers = offersOf(msg["displayArr"]);
  // An answer without usable rows leaves the shown offers as they are.
  if (!offers.empty()) showOffers(std::move(offers));
}

// The message is not used to find the button, so all are set again; bought ones stay disabled.
void Package33AlertLayer::onCancelPay(const Value&) {
  for (int i = 0; i < kOffers; ++i) setButtonState(i);
}

void Package33AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  std::weak_ptr<Package33AlertLayer> weak = selfAs<Package33AlertLayer>();
  // Both registrations share listener_, so leaving the screen drops them in one call, and the weak
  // pointers do not keep the dialog alive.
  regMsg(
      listener_,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->onPayResult(e.msg);
      },
      EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT);
  regMsg(
      listener_,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->onCancelPay(e.msg);
      },
      "didCancelPay");
}

void Package33AlertLayer::onExitTransitionStart() {
  unregAllMsg(listener_);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage33Dialog() {
  package::registerPackageDialog(Package33AlertLayer::kPid, AlertId::kPackage33AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // With no goods there would be nothing to fall back on in init,
                                   // so no dialog is made.
                                   if (data.goodsDataArr.empty()) return nullptr;
                                   return Package33AlertLayer::create(data);
                                 });
}

}  // namespace mj
