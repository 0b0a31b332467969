/*
 * Shows the first-recharge offer of package 20 from one offer row and its goods: gold, price,
 * stated value, a grid of the other gifts and a line with a coupon hint or the time left. The
 * registered factory checks row and goods before it creates the dialog, and buildLayout() then
 * creates the lasting nodes and fills them. When the row's time runs out, tick() asks the package
 * manager for the next row and resetData() refills the same nodes, or the dialog hides. Coupon
 * messages lead back to resetTipLabel(), which picks the hint line. data_, goodsData_ and ticker_
 * are the state these steps share.
 */
#include "app/views/package/Package20AlertLayer.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kYellowDigits = "#font_num_yellow_";
constexpr eng::Size kItemsPanel{380.0f, 200.0f};
// Used for the button's scale and for the cell width given to gridCorner(). The two must agree, or
// the gaps between the cells change.
constexpr float kItemScale = 0.65f;
constexpr std::int64_t kCouponShowWay = 1;

std::shared_ptr<eng::Node> named(const std::string& name, eng::Vec2 at) {
  auto node = eng::Node::create();
  node->setName(name);
  node->setPosition(at);
  return node;
}

// Centred on its position, so a text that changes length, such as the time left, stays in the
// middle.
std::shared_ptr<eng::Label> line(const std::string& name, float size, eng::Color4B colour, eng::Vec2 at) {
  auto l = newTTFLabel({.size = size, .color = colour});
  l->setName(name);
  l->setAnchorPoint({0.5f, 0.5f});
  l->setPosition(at);
  return l;
}

std::shared_ptr<UiRichLabel> digitLabel(const std::string& name) {
  RichLabelParams p;
  p.charSpace = 2.0f;
  auto label = UiRichLabel::create(p);
  label->setName(name);
  label->setAnchorPoint(0.5f, 0.5f);
  return label;
}

std::string digits(double number, double scale) {
  return formatNumberStr(package::shortNumber(number), kYellowDigits, scale);
}

// Two pieces of rich text, the number in the given size and the unit fixed at 33. Even the longest
// 64-bit number keeps the whole text under 100 bytes, so the buffer does not cut the closing tag
// off.
std::string goldMarkup(std::int64_t gold, int digitSize) {
  char text[160];
  std::snprintf(text, sizeof text, "<div fontsize=%d>%lld</div><div fontsize=33 fontcolor=#fffc00>金币</div>",
                digitSize, static_cast<long long>(gold));
  return text;
}

// Whole yuan of an amount in fen, the fraction dropped: 550 gives "5".
std::string wholeYuan(std::int64_t fen) { return std::to_string(fen / 100); }

// The price in fen, as the coupon rules are asked with it. Adding 0.5 before the cast rounds to
// the nearest fen: 19.99 * 100 can come out just under 1999 in binary, and a bare cast would give
// 1998. Null goods count as 0.
std::int64_t priceFen(const GoodsDataPtr& goods) {
  return goods ? static_cast<std::int64_t>(goods->getRmb() * 100.0 + 0.5) : 0;
}

}  // namespace

// The end is the registration time plus what getOneDayRemainTime() gives for it, plus endDays - 2
// whole days. With 2 the last term vanishes and the row ends where that remainder ends; 3 ends one
// day later and 1 one day earlier.
std::int64_t Package20AlertLayer::rowEndTime(std::int64_t registerTime, std::int64_t endDays) {
  return registerTime + RZTime::getOneDayRemainTime(registerTime) + (endDays - 2) * RZTime::kSecondsPerDay;
}

// Top left corner of cell k among n, three to a row, with y pointing up from the panel's bottom. w
// is the cell's width as drawn and serves as its height too. One or two cells are moved right
// towards the middle, and a single row is lowered by 36. For n = 5, k = 4, w = 60 and height 200
// the cell is in row 1, column 1: x = 78, y = 200 - 66 = 134. For n = 2, k = 1 it is x = 49 + 78 =
// 127, y = 164.
eng::Vec2 Package20AlertLayer::gridCorner(std::size_t n, std::size_t k, float w, float panelHeight) {
  float x0 = 0.0f;
  float y0 = panelHeight;
  if (n == 1) x0 = 94.0f;
  if (n == 2) x0 = 49.0f;
  if (n >= 1 && n <= 3) y0 = panelHeight - 36.0f;
  // The division has to stay in whole numbers before the cast: k = 4 must give row 1, not 1.33.
  const float row = static_cast<float>(k / 3);
  const float column = static_cast<float>(k % 3);
  return {x0 + column * (w + 18.0f), y0 - row * (w + 6.0f)};
}

std::shared_ptr<eng::Node> Package20AlertLayer::element(std::string_view name) const {
  return panel_ ? eng::findNodeByName(*panel_, name) : nullptr;
}

std::string Package20AlertLayer::getTimeText() const { return timeLine_ ? timeLine_->getString() : ""; }
std::string Package20AlertLayer::getCouponText() const { return couponLine_ ? couponLine_->getString() : ""; }

// The common source for the gold line and the item grid: fillGoods() takes the first gold entry,
// resetItemView() everything that is not gold. Without goods the list is empty, so callers can
// loop without a check.
ItemDataList Package20AlertLayer::giftItems() const {
  return goodsData_ ? goodsData_->getGiftItemDataArr() : ItemDataList{};
}

void Package20AlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kPackage20AlertLayer);
  package::loadSheets({"texture/package_public.plist", "texture/package_20.plist", "texture/font_num_yellow.plist"});
  pay::loadPurchaseAtlases();
  root_ = package::addModalRoot(*this, "rootPanel", kRootSize);
  // Without goods nothing but the empty root exists, and panel_, the lines and the buttons stay
  // null. The text getters, element() and resetTipLabel() check for this.
  if (!goodsData_) return;
  deltaTime_ = 0.0;
  buildLayout();
  PackageManager& packages = gMgr().getPackageManager();
  // Shown once a run for this player: the home chain does not open it again.
  if (!packages.isPackageAlertLayerShowed(kPid)) packages.updatePackageShowData(kPid, true);
}

// Creates the nodes that last as long as the dialog. Later rows go through resetData(), which
// changes the contents but does not build these again, so whatever depends on the row belongs in
// the fill methods called at the end.
void Package20AlertLayer::buildLayout() {
  panel_ = eng::Node::create();
  panel_->setName("panel_root");
  panel_->setContentSize(kRootSize);
  root_->addChild(panel_, 1);
  const float w = kRootSize.width;
  const float h = kRootSize.height;

  auto bg = newSprite("#package_20_bg.png");
  bg->setName("image_bg");
  bg->setPosition(w / 2.0f, h / 2.0f);
  panel_->addChild(bg, 0);
  auto title = newSprite("#package_20_title.png");
  title->setName("image_title");
  title->setPosition(w / 2.0f, h - 40.0f);
  panel_->addChild(title, 2);
  title2_ = newSprite("#package_20_word_xsth.png");
  title2_->setName("image_title_2");
  title2_->setPosition(200.0f, h - 120.0f);
  panel_->addChild(title2_, 2);

  // The listeners are held by buttons inside the dialog's own tree; a strong pointer in them would
  // keep the dialog alive in a cycle.
  std::weak_ptr<Package20AlertLayer> weak = weakSelfAs<Package20AlertLayer>();
  auto closeNode = named("node_close", {w - 34.0f, h - 34.0f});
  panel_->addChild(closeNode, 5);
  close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f);
  close_->setName("closeButton");
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  closeNode->addChild(close_, 1);

  // The stated value ("价值" and the number) and the price under it, on the left.
  auto valueNode = named("node_jz", {200.0f, h - 200.0f});
  panel_->addChild(valueNode, 3);
  auto valueWord = line("text_jz", 26, {255, 240, 200, 255}, {-70.0f, 0.0f});
  valueWord->setString("价值");
  valueNode->addChild(valueWord, 1);
  value_ = digitLabel("label_jz");
  value_->setPosition(10.0f, 0.0f);
  valueNode->addChild(value_, 1);
  auto priceNode = named("node_price", {200.0f, h - 290.0f});
  panel_->addChild(priceNode, 3);
  price_ = digitLabel("label_price");
  priceNode->addChild(price_, 1);

  auto goldBg = newScale9Sprite("#package_20_gold_bg.png", 200.0f, h - 380.0f, eng::Size{240.0f, 56.0f});
  goldBg->setName("image_gold_bg");
  // The gold background is a sibling of node_gold and not its parent, so fillGoods() has to show
  // and hide the two together.
  goldBg_ = goldBg;
  panel_->addChild(goldBg, 2);
  panel_->addChild(named("node_gold", {200.0f, h - 380.0f}), 3);

  items_ = eng::Node::create();
  items_->setName("panel_items");
  items_->setContentSize(kItemsPanel);
  items_->setPosition(390.0f, 150.0f);
  panel_->addChild(items_, 3);

  auto buyNode = named("node_buy", {w / 2.0f, 70.0f});
  panel_->addChild(buyNode, 5);
  buy_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kBuyTitle));
  buy_->setName("buyButton");
  buy_->setAnchorPoint({0.5f, 0.5f});
  // The badge is tied to these goods. It supplies the coupon when buyOnClicked() runs and must be
  // updated when a new row brings other goods.
  ButtonHelper::addCouponForA1(*buy_, Value(goodsData_->getId()));
  buy_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->buyOnClicked(b);
  });
  buyNode->addChild(buy_, 1);

  // The coupon line and the time line stand at the same point, so at most one may be visible.
  // resetTipLabel() has the last word on which.
  couponLine_ = line("text_coupon_tip", 22, {255, 236, 120, 255}, {w / 2.0f, 128.0f});
  couponLine_->setVisible(false);
  panel_->addChild(couponLine_, 4);
  timeLine_ = line("text_tip_time", 22, {255, 255, 255, 255}, {w / 2.0f, 128.0f});
  timeLine_->setVisible(false);
  panel_->addChild(timeLine_, 4);

  // The order matters at the end: countToRowEnd() may start the ticker, and resetTipLabel() then
  // reads ticker_ to decide whether the time line may show.
  fillGoods(true);
  resetItemView();
  countToRowEnd();
  resetTipLabel();
}

// Sets the end of the present row and starts its countdown. A row without a positive endDays, or
// one already over, leaves the ticker as it is, which is stopped in both places this is called
// from.
void Package20AlertLayer::countToRowEnd() {
  // Only a row with an end day counts down, and only while that end lies ahead.
  const std::int64_t endDays = data_["endDays"].asInt(-1);
  if (endDays <= 0) return;
  // An unknown registration time counts as 0, which puts the end far in the past for ordinary
  // values of endDays, so no countdown starts.
  const std::int64_t registered = gMgr().getLoginManager().getRegisterTime().value_or(0);
  showEndTime_ = rowEndTime(registered, endDays);
  if (*showEndTime_ <= RZTime::GetCurrentTime()) return;
  writeTime();
  timeLine_->setVisible(true);
  startCountdown();
}

void Package20AlertLayer::fillGoods(bool firstFill) {
  // -1 stands for "no gold item". A gold item with count 0 is a different case: its line is still
  // shown, with a 0.
  double gold = -1;
  for (const ItemDataPtr& item : giftItems()) {
    if (item && item->getId() == ItemId::kGold) {
      gold = item->getCount();
      break;
    }
  }
  auto goldNode = element("node_gold");
  if (gold >= 0) {
    // Created the first time a row has gold and reused afterwards; a second label would be drawn
    // over the first.
    if (!gold_) {
      RichLabelParams p;
      p.fontSize = 33.0f;
      p.lineSpace = 2.0f;
      p.maxWidth = 206.0f;
      p.align = eng::TextHAlignment::Center;
      gold_ = UiRichLabel::create(p);
      gold_->setName("label_gold");
      gold_->setAnchorPoint(0.5f, 0.5f);
      goldNode->addChild(gold_, 1);
    }
    // The first fill writes the digits a point smaller than the unit, as the layout has it.
    gold_->setString(goldMarkup(static_cast<std::int64_t>(gold), firstFill ? 32 : 33));
    goldNode->setVisible(true);
    goldBg_->setVisible(true);
  } else {
    goldNode->setVisible(false);
    goldBg_->setVisible(false);
  }
  const double rmb = goodsData_->getRmb();
  price_->setString(digits(rmb > 0 ? rmb : 0, 1.0) + unitMarkup(kYellowDigits, "yuan", 1.0));
  // The stated value comes from the offer row, while the price above comes from the goods. A row
  // without a cost shows 0.
  value_->setString(digits(data_["cost"].asDouble(0), 0.58));
  // A row that names no picture leaves the present one: the default from buildLayout() or that of
  // the row before.
  const Value& titleImage = data_["showTipTitleImg"];
  if (titleImage.isString() && !titleImage.asString().empty()) { title2_->setSpriteFrame(titleImage.asString()); }
}

void Package20AlertLayer::resetItemView() {
  // Cells of a former row stay under the new ones; the grid is cleared first so they do not.
  items_->removeAllChildren();
  itemButtons_.clear();
  // The cells are collected first because gridCorner() needs their total number. Leaving out gold
  // and null entries here also keeps gaps out of the grid.
  std::vector<ItemDataPtr> shown;
  for (const ItemDataPtr& item : giftItems()) {
    if (item && item->getId() != ItemId::kGold) shown.push_back(item);
  }
  const float panelHeight = items_->getContentSize().height;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const ItemRecord record{shown[k]->getId(), static_cast<std::int64_t>(shown[k]->getCount())};
    auto icon = ItemNode::create(true);
    icon->resetData(record);
    const eng::Size size = icon->getContentSize();
    // The button has the size of the icon, so the icon is centred in it by half that size. The
    // scale is then put on the button and shrinks both together.
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(size.width / 2.0f, size.height / 2.0f);
    auto button = ButtonHelper::createScaleButton(icon, 1.06f, size, false);
    button->setName("item_" + std::to_string(k));
    button->setScale(kItemScale);
    // gridCorner() returns a top left corner, so the button has to be anchored there for the cells
    // to line up.
    button->setAnchorPoint({0.0f, 1.0f});
    button->setPosition(gridCorner(shown.size(), k, size.width * kItemScale, panelHeight));
    // The record is captured by value, so the tooltip still has its id and count after the dialog
    // has moved on to another row.
    button->setClickedListener([record](RZButton& b) { package::showItemTooltip(b, record); });
    items_->addChild(button, 1);
    itemButtons_.push_back(button);
  }
}

// The text reads as the time left, then "后" and the row's tip. A tip that is not a string is left
// out and the time stands alone.
void Package20AlertLayer::writeTime() {
  const std::string tip = data_["tipStr"].isString() ? data_["tipStr"].asString() : "";
  timeLine_->setString(getRemainTime(showEndTime_.value_or(0)) + "后" + tip);
}

void Package20AlertLayer::startCountdown() {
  // At most one ticker may run: a second would add to deltaTime_ as well and make the seconds pass
  // twice as fast.
  stopCountdown();
  std::weak_ptr<Package20AlertLayer> weak = weakSelfAs<Package20AlertLayer>();
  ticker_ = schedule(
      *timeLine_,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      kTick);
}

// Clearing ticker_ does more than free the action: resetTipLabel() takes a null ticker_ to mean
// that there is no time to show. It may be called when no countdown is running.
void Package20AlertLayer::stopCountdown() {
  deltaTime_ = 0.0;
  if (timeLine_ && ticker_) timeLine_->stopAction(ticker_);
  ticker_.reset();
}

// Each call compares the end with the clock, while the texts are renewed about once a second. When
// the row is over, the countdown is stopped before the next row is loaded, so a next row without
// an end day does not inherit a running ticker. With no next row the dialog hides.
void Package20AlertLayer::tick() {
  if (showEndTime_.value_or(0) < RZTime::GetCurrentTime()) {
    stopCountdown();
    timeLine_->setVisible(false);
    if (auto next = gMgr().getPackageManager().getPackageAlertData(kPid)) {
      resetData(next->fields);
    } else {
      hide(false);
    }
    return;
  }
  deltaTime_ += kTick;
  // One second is forty steps of kTick if that is 0.025; their floating point sum can end slightly
  // below 1.0, and the allowance lets the full second count anyway.
  if (deltaTime_ + 1e-9 >= 1.0) {
    writeTime();
    // A red packet that ran out while the dialog is open gives way within the second.
    if (couponInfo_["couponTime"].isNumber() && couponInfo_["couponTime"].asInt() < RZTime::GetCurrentTime()) {
      resetTipLabel();
    }
    deltaTime_ = 0.0;
  }
}

void Package20AlertLayer::resetData(Value row) {
  data_ = std::move(row);
  const GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(data_["gid"].asInt(0));
  if (!goods) return;
  goodsData_ = goods;
  // The badge still belongs to the former goods. Without this step the buy button would offer, and
  // buyOnClicked() would take, a coupon chosen for another price.
  if (auto* coupon = CouponButtonProtocal::find(*buy_)) coupon->updateGoodsDataForCoupon(goodsData_);
  fillGoods(false);
  // Must come before resetTipLabel(), which checks ticker_ to choose between the time line and
  // nothing.
  countToRowEnd();
  resetItemView();
  resetTipLabel();
}

// Chooses the hint in a fixed order: a red packet that can be claimed now, then a coupon the
// player already holds, then the time left. It can be called at any moment and works everything
// out anew, which is why the coupon messages and the second tick simply call it.
void Package20AlertLayer::resetTipLabel() {
  // The old button goes first in every case. Otherwise each call would add another one, and a
  // button for a packet that has run out would stay.
  removeFlyIn();
  if (!goodsData_ || !panel_) return;
  BagManager& bag = gMgr().getBagManager();
  const std::int64_t price = priceFen(goodsData_);
  std::string text;
  if (data_["isShowCouponPackage"].truthy() && !bag.checkCouponPackageOver()) {
    couponInfo_ = bag.getCouponInfo();
    const Value& items = couponInfo_["items"];
    const bool alive =
        couponInfo_["couponTime"].isNumber() && couponInfo_["couponTime"].asInt() > RZTime::GetCurrentTime();
    // The packet counts only if it holds items, has not run out and the bag has a coupon for this
    // way of showing; if one of these fails, the held coupons are tried below.
    if (items.isList() && !items.empty() && alive && bag.checkCouponExistByShowWay(Value(kCouponShowWay))) {
      for (const Value& item : items.items()) {
        if (!item["id"].isNumber()) continue;
        const std::int64_t id = item["id"].asInt();
        const ItemDataPtr config = gMgr().getItemManager().getItemConfigDataWithId(id);
        const auto rule = bag.getCouponDataWithId(id);
        // Entries that are unknown, are not coupons or do not allow this price are passed over,
        // and the search goes on with the next item.
        if (!config || !config->isCoupon() || !rule || !rule->enableWithPrice(price)) continue;
        const std::int64_t deductible = bag.getCouponDeductible(id);
        if (deductible > 0) {
          // The amount is in fen and shown in whole yuan: 550 reads as 5.
          text = "领取红包，立减" + wholeYuan(deductible) + "元";
          // The id handed over is that of the whole packet, not of the coupon found in it, because
          // the packet is what gets claimed.
          showFlyIn(couponInfo_["id"]);
        }
        // The first coupon that fits the price ends the search, even if it deducts nothing. The
        // text is then still empty and the held coupons get their turn.
        break;
      }
    }
  }
  if (text.empty()) {
    if (const BagItemPtr held = bag.getCouponItemDataWithPrice(price)) {
      const std::int64_t deductible = bag.getCouponDeductible(held->id);
      if (deductible > 0) {
        const std::string yuan = wholeYuan(deductible);
        text = "您有一张" + yuan + "元抵用券，可立减" + yuan + "元";
      }
    }
  }
  couponLine_->setString(text);
  couponLine_->setVisible(!text.empty());
  // The time line stands in the coupon line's place only while it counts down: a row without an
  // end day (or past it) has no time to show, and the former row's text would mislead.
  timeLine_->setVisible(text.empty() && ticker_ != nullptr);
}

// Hangs on the root above the panel, centred on the root's right edge, so half of it stands
// outside. The packet's id is kept beside the button for couponGainOnClicked().
void Package20AlertLayer::showFlyIn(const Value& couponId) {
  auto face = newSprite("#package_20_coupon_fly.png");
  auto button = ButtonHelper::createScaleButton(face, 1.0f, kFlyInSize);
  face->setPosition(kFlyInSize.width / 2.0f, kFlyInSize.height / 2.0f);
  button->setName("couponGainBtn");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(kRootSize.width, kRootSize.height / 2.0f + 80.0f);
  couponGainId_ = couponId;
  std::weak_ptr<Package20AlertLayer> weak = weakSelfAs<Package20AlertLayer>();
  button->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->couponGainOnClicked();
  });
  // The two moves cancel out, 20 up and 20 down, so the button floats in place however long the
  // loop runs.
  button->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::MoveBy::create(1.0, eng::Vec2{0.0f, 20.0f}), eng::MoveBy::create(1.0, eng::Vec2{0.0f, -20.0f})})));
  root_->addChild(button, 10);
  couponGainBtn_ = button;
}

// Button and id are cleared together, so an id never outlives the button it belongs to. With no
// button shown it just clears the id.
void Package20AlertLayer::removeFlyIn() {
  if (couponGainBtn_) couponGainBtn_->removeFromParent();
  couponGainBtn_.reset();
  couponGainId_ = Value();
}

void Package20AlertLayer::couponGainOnClicked() {
  if (!couponGainBtn_) return;
  // A copy is needed: removeFlyIn() resets couponGainId_, and the id is used twice after that.
  const Value couponId = couponGainId_;
  if (!couponId.isNumber() && !couponId.isString()) return;
  // Removed before the request is sent, so the same packet cannot be claimed by a second tap while
  // the answer is on its way.
  removeFlyIn();
  gMgr().getBagManager().requestGetCoupon(couponId);
  gRZSTMgr().stLEFRCouponPackageClicked(couponId);
}

// Buys the goods now shown, which resetData() may have exchanged since the opening.
void Package20AlertLayer::buyOnClicked(RZButton& button) {
  if (!goodsData_) return;
  const BagItemPtr coupon = couponItemDataOf(button);
  // Disabled before the order is placed, so repeated taps do not order twice. "didCancelPay" with
  // the row's goods id enables it again.
  button.setEnabled(false);
  package::reportButton(std::string(kName), kBuyTitle, goodsData_);
  if (auto controller = ControllerBase::current()) controller->buyGoods(goodsData_, true, std::string(kName), coupon);
}

void Package20AlertLayer::closeOnClicked() {
  auto target = getTarget();
  // A target with the close protocol is given the dialog and takes over from here; hide() is
  // called only when there is no such target.
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void Package20AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers hold the bare this pointer, so they depend on onExitTransitionStart() to
  // unregister them before the dialog is destroyed.
  regMsg(
      *this,
      [this](const MsgEvent& e) {
        const Value& goods = e.msg["data"];
        // Other goods can be cancelled while the dialog is open, so the id must match the present
        // row's. Without a number on both sides nothing is enabled.
        if (buy_ && goods["id"].isNumber() && data_["gid"].isNumber() && goods["id"].asInt() == data_["gid"].asInt()) {
          buy_->setEnabled(true);
        }
      },
      "didCancelPay");
  // Here the reset message closes the dialog at once, without loading another row; only tick()
  // moves on to the next offer.
  regMsg(
      *this, [this](const MsgEvent&) { hide(false); }, "reset_first_recharge_info");
  // These three messages can change which coupons there are to claim or to use, so each has the
  // hint line chosen again. Price, gold and grid do not depend on them.
  for (const char* event : {"handle_query_coupon", "handle_get_coupon", "onPublishUserItems"}) {
    regMsg(
        *this, [this](const MsgEvent&) { resetTipLabel(); }, event);
  }
}

void Package20AlertLayer::onExitTransitionStart() {
  // Unregistered when the exit begins, so that no message reaches a dialog in the middle of
  // leaving.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage20Dialog() {
  auto factory = [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    // Openers by id alone (a push, the debug opener) get the package's current offer.
    Value row = args["data"];
    if (row.isAbsent()) {
      if (auto offer = gMgr().getPackageManager().getPackageAlertData(Package20AlertLayer::kPid)) row = offer->fields;
    }
    // The goods are looked up by the row's gid, so a row without a numeric one cannot be shown.
    // This also catches the case where the manager had no offer and the row is still absent.
    if (!row.isMap() || !row["gid"].isNumber()) {
      print_app("first-recharge dialog not opened: no offer row");
      return nullptr;
    }
    GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(row["gid"].asInt());
    if (!goods) {
      print_app("first-recharge dialog not opened: goods %lld is unknown", static_cast<long long>(row["gid"].asInt()));
      return nullptr;
    }
    auto dialog = makeView<Package20AlertLayer>(row, goods);
    const pay::PurchaseReport report{std::string(Package20AlertLayer::kName), goods};
    const auto payType = report.recommendedPayType();
    // Reported by the factory and not by the dialog, so it is sent once per opening; a later row
    // loaded by resetData() is not reported as a new showing. An absent pay type is passed as an
    // empty Value.
    gRZSTMgr().stLEPayAlertShowed(report.reason, std::to_string(goods->getId()), payType ? Value(*payType) : Value(),
                                  Value(), report.hasFirstGift(), true);
    return dialog;
  };
  AlertRootLayer::registerDialog(AlertId::kPackage20AlertLayer, factory);
  // The same factory serves the alert id and the package's view path, so both ways of opening go
  // through the same checks and the same report.
  AlertRootLayer::registerView(package::packageViewPath(Package20AlertLayer::kPid), factory);
}

}  // namespace mj
