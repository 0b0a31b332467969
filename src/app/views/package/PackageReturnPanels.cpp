/*
 * Builds the two pages of the returning-player dialog: a row of sign-in days with one claim
 * button, and a single recharge offer with one buy button. Each page picks what it needs from its
 * params in the constructor and creates its nodes in init. A tap that sends a request disables its
 * button first; the outcome arrives later through updateAwardInfo, updateNode or didCancelPay,
 * which adjust the button or the day cell. Item taps travel by target: a day cell reports to the
 * gold page, which passes the tap on, while the recharge page's icons report to that page's target
 * directly.
 */
#include "app/views/package/PackageReturnPanels.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kPublicSheet = "texture/package_public.plist";
constexpr const char* kBorder = "#alert_bg_block_11.png";
constexpr const char* kInner = "#alert_bg_block_12.png";
constexpr eng::Color4B kGoldPageColour{198, 107, 47, 255};
constexpr float kIconSize = 120.0f;

// The page's border over it and, inside it, 6 points smaller and a point above its middle, the
// place of the page's background (returned, added at the bottom).
std::shared_ptr<eng::Node> addPageFrame(eng::Node& page) {
  // For the 660 x 448 page the inner node is 654 x 442 and centred at (330, 225), so it covers x
  // from 3 to 657 and y from 4 to 446. Children of the returned node use its own coordinates, not
  // the page's.
  const eng::Size size = kPackageReturnPageSize;
  auto inside = eng::Node::create();
  inside->setContentSize({size.width - 6.0f, size.height - 6.0f});
  inside->setAnchorPoint({0.5f, 0.5f});
  inside->setPosition(size.width / 2.0f, size.height / 2.0f + 1.0f);
  page.addChild(inside, 0);
  auto border = newScale9Sprite(kBorder, size.width / 2.0f, size.height / 2.0f, size);
  page.addChild(border, 1);
  return inside;
}

std::string numberText(std::int64_t n) { return std::to_string(n); }

// An item icon inside a scale button drawn at `scale`; the touch reports the icon to the page's
// target.
std::shared_ptr<RZButton> itemButton(NodeBase& page, const ItemRecord& record, float scale, bool withCount,
                                     std::shared_ptr<ItemNode>& iconOut) {
  // The record goes into the icon before the button is made around it. The icon is then centred in
  // the 120-point button, and only the button is scaled, so icon and touch area shrink together.
  auto icon = ItemNode::create(withCount);
  icon->resetData(record);
  auto button = ButtonHelper::createScaleButton(icon, ButtonHelper::kScaleButtonPressScale,
                                                eng::Size{kIconSize, kIconSize}, false);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(kIconSize / 2.0f, kIconSize / 2.0f);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setScale(scale);
  // shared_from_this needs a page that a shared_ptr already owns, so this helper may be called
  // from init but not from a page's constructor. The listener keeps weak pointers because the page
  // holds the button; strong ones would form a cycle that keeps the page alive.
  std::weak_ptr<NodeBase> weakPage = std::static_pointer_cast<NodeBase>(page.shared_from_this());
  std::weak_ptr<ItemNode> weakIcon = icon;
  button->setClickedListener([weakPage, weakIcon](RZButton& pressed) {
    auto self = weakPage.lock();
    auto node = weakIcon.lock();
    if (!self || !node) return;
    // The target is looked up at tap time, so it may be set after the button is built. A target
    // that is not a PackageReturnItemTarget makes the tap do nothing.
    if (auto* target = self->targetAs<PackageReturnItemTarget>()) target->onCellClickItem(pressed, *node);
  });
  iconOut = std::move(icon);
  return button;
}

std::string textField(const Value& row, std::string_view key, std::string_view fallback) {
  return pay::textOf(row, key, fallback);
}

}  // namespace

// ---- a day of the sign-in

void PackageReturnDayCell::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const float mid = kSize.width / 2.0f;
  // The face is 220 wide on a 210-wide cell, so it reaches 5 points beyond the cell on both sides.
  addChild(newScale9Sprite(kFace, mid, kSize.height / 2.0f, eng::Size{220.0f, kSize.height}), 0);

  auto titleBand = newScale9Sprite(kTitleBand, mid, kSize.height - 30.0f, eng::Size{200.0f, 44.0f});
  addChild(titleBand, 1);
  char title[32];
  // The buffer holds the longest case: 3 bytes for each of the two characters, up to 20 for a
  // 64-bit number with its sign and 1 for the terminator make 27 of 32.
  std::snprintf(title, sizeof title, "第%lld天", static_cast<long long>(day_["id"].asInt(0)));
  auto titleLabel = dialogs::label(title, 24, {255, 255, 255});
  titleLabel->setPosition(mid, kSize.height - 30.0f);
  titleLabel->setName("dayTitle");
  addChild(titleLabel, 2);

  // Only the first item of the day is shown: its count becomes the gold text and the same item
  // supplies the icon.
  const Value& first = day_["items"][0];
  addChild(newScale9Sprite(kGoldBand, mid, 23.5f, eng::Size{220.0f, 47.0f}), 1);
  auto goldLabel = dialogs::label(numberText(first["count"].asInt(0)) + "金币", 24, {110, 50, 10});
  goldLabel->setPosition(mid, 23.5f);
  goldLabel->setName("dayGold");
  addChild(goldLabel, 2);

  // A count that is not a number stays empty in the record, while the label above reads 0 for it.
  ItemRecord record{first["id"].asInt(0),
                    first["count"].isNumber() ? std::optional(first["count"].asInt()) : std::nullopt};
  itemButton_ = itemButton(*this, record, 0.71f, false, itemNode_);
  itemButton_->setPosition(mid, kSize.height / 2.0f + 4.0f);
  addChild(itemButton_, 3);

  // didAward picks the look: 2 is a claimed day, 1 a day that can be claimed and glows, and
  // another or missing value leaves the cell plain.
  const std::int64_t state = day_["didAward"].asInt(0);
  if (state == 2) {
    markClaimed();
  } else if (state == 1) {
    // The glow is 240 x 258, so it shows 15 points beyond the cell at the sides and 11 above and
    // below. It starts transparent because the loop begins with a fade-in; one full pulse lasts
    // two seconds.
    auto glow = newScale9Sprite(kGlow, mid, kSize.height / 2.0f, eng::Size{kSize.width + 30.0f, kSize.height + 22.0f});
    glow->setOpacity(0);
    glow->runAction(
        eng::RepeatForever::create(eng::Sequence::create({eng::FadeIn::create(1.0), eng::FadeOut::create(1.0)})));
    glow_ = glow;
    addChild(glow_, 10);
  }
}

void PackageReturnDayCell::markClaimed() {
  // The glow goes before the claimed check, and the pointer is cleared with it so that getGlow no
  // longer returns a detached node.
  if (glow_) {
    glow_->removeFromParent();
    glow_.reset();
  }
  // A second call stops here, so a day that init already marked gets no second stamp when
  // updateAwardInfo marks it again.
  if (claimed_) return;
  claimed_ = true;
  // The tint is applied before the stamp is added, so the stamp is not among the children turned
  // grey and keeps its own colours.
  setChildrenColor(*this, kClaimedTint);
  auto stamp = newSprite(kClaimedStamp, kSize.width / 2.0f, kSize.height / 2.0f + 4.0f);
  stamp_ = stamp;
  addChild(stamp_, 5);
}

// ---- the login-gold page

PackageReturnGoldNode::PackageReturnGoldNode(const Value& params) {
  const Value& info = params["huiGuiInfo"];
  signDay_ = info["today"].asInt(0);
  // Anything but a list becomes an empty list, so days_.size() can be used everywhere and the page
  // then has a row without cells.
  days_ = info["awardList"].isList() ? info["awardList"] : Value::list();
}

void PackageReturnGoldNode::init() {
  NodeBase::init();
  addPlist(kPublicSheet);
  setContentSize(kPackageReturnPageSize);
  const eng::Size size = kPackageReturnPageSize;
  // Read before any widget is built, because the banner picture and the button titles below come
  // from this table.
  signConfig_ = gMgr().getPackageManager().getHuiGuiSignConfig();

  auto inside = addPageFrame(*this);
  const eng::Size in = inside->getContentSize();
  inside->addChild(eng::LayerColor::create(kGoldPageColour, in.width, in.height), 0);
  inside->addChild(newScale9Sprite(kInner, in.width / 2.0f, in.height / 2.0f, in), 1);
  auto banner = newSprite(textField(signConfig_, "image", "#package_05_banner.jpg"));
  banner->setAnchorPoint({0.5f, 1.0f});
  banner->setPosition(in.width / 2.0f, in.height);
  banner->setContentSize({size.width - 2.0f, 126.0f});
  banner->setName("banner");
  inside->addChild(banner, 2);

  dayRow_ = GridViewLayer::create();
  dayRow_->setSize({size.width, 300.0f});
  dayRow_->setRow(1);
  dayRow_->setCellNumber(static_cast<int>(days_.size()));
  dayRow_->setCellSize(PackageReturnDayCell::kSize);
  dayRow_->setCellPaddingSize({kCellGap, 0.0f});
  dayRow_->setIsFillLeftRight(true);
  dayRow_->setAutoEnableScroll(true);
  dayRow_->setOnceUpdateCellCount(-1);
  // The grid gets its cells from gridCellAtIndex on this target, so the target and the cell count
  // have to be set before reloadView.
  dayRow_->setTarget(selfAs<PackageReturnGoldNode>());
  dayRow_->setAnchorPoint({0.5f, 0.0f});
  // The row fills from its top, which meets the banner's lower edge; the claim button stands above
  // the row's empty lower part.
  dayRow_->setPosition(size.width / 2.0f, 16.0f);
  addChild(dayRow_, 3);
  dayRow_->reloadView();

  claimButton_ =
      ButtonHelper::createButtonWithType(kNewYellowButton, textField(signConfig_, "buttonTitle1", "马上领取"));
  claimButton_->setAnchorPoint({0.5f, 0.5f});
  claimButton_->setPosition(size.width / 2.0f, 36.0f);
  claimButton_->setName("claim");
  std::weak_ptr<PackageReturnGoldNode> weak = weakSelfAs<PackageReturnGoldNode>();
  claimButton_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->claimOnClicked(b);
  });
  addChild(claimButton_, 4);
  const auto rows = static_cast<std::int64_t>(days_.size());
  // signDay_ counts from 1 and the list from 0, hence the range check before the subtraction. With
  // 7 days and today = 3, days_[2] is examined. A today outside 1 to 7 leaves the button enabled
  // with its first title.
  if (signDay_ >= 1 && signDay_ <= rows && days_[static_cast<std::size_t>(signDay_ - 1)]["didAward"].asInt(0) == 2) {
    // With 7 days, a claimed day 7 shows the "all claimed" title and a claimed day 3 the "come
    // back tomorrow" one.
    const char* key = signDay_ == rows ? "buttonTitle3" : "buttonTitle2";
    claimButton_->setTitleForState(textField(signConfig_, key, signDay_ == rows ? "已领完" : "明日再领"),
                                   kDisabledButtonState);
    claimButton_->setEnabled(false);
  }
}

std::shared_ptr<eng::Node> PackageReturnGoldNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid's index starts at 1. An index outside the list yields an empty node instead of null,
  // so the grid still receives something to place.
  if (index < 1 || index > static_cast<int>(days_.size())) return eng::Node::create();
  auto cell = PackageReturnDayCell::create(days_[static_cast<std::size_t>(index - 1)]);
  cell->setTarget(selfAs<PackageReturnGoldNode>());
  // updateAwardInfo finds today's cell as cells_[signDay_ - 1], so this list matches days_ only
  // while the grid asks for indices 1, 2, 3 and so on in that order, once each.
  cells_.push_back(cell);
  return cell;
}

void PackageReturnGoldNode::onCellClickItem(RZButton& button, ItemNode& itemNode) {
  auto target = getTarget();
  if (auto* t = dynamic_cast<PackageReturnItemTarget*>(target.get())) t->onCellClickItem(button, itemNode);
}

void PackageReturnGoldNode::claimOnClicked(RZButton& button) {
  // The button is disabled before the request goes out, so a second tap cannot send another. The
  // title is the one for an ordinary day; on the last day updateAwardInfo replaces it.
  button.setTitleForState(textField(signConfig_, "buttonTitle2", "明日再领"), kDisabledButtonState);
  button.setEnabled(false);
  // The server decides whether today can be claimed; its answer reaches the dialog.
  gMgr().getPackageManager().requestHuiGuiGetSignAward();
}

void PackageReturnGoldNode::updateAwardInfo(const Value& data) {
  if (data.isAbsent()) return;
  // The bound is the number of cells built, not of days received, because the next line indexes
  // cells_.
  if (signDay_ < 1 || signDay_ > static_cast<std::int64_t>(cells_.size())) return;
  cells_[static_cast<std::size_t>(signDay_ - 1)]->markClaimed();
  // Only the last day needs a new title here. With 7 cells and today = 7 no further day follows,
  // so the "tomorrow" title set by the tap no longer fits.
  if (signDay_ == static_cast<std::int64_t>(cells_.size()) && claimButton_)
    claimButton_->setTitleForState(textField(signConfig_, "buttonTitle3", "已领完"), kDisabledButtonState);
}

// ---- the recharge page

PackageReturnRechargeNode::PackageReturnRechargeNode(const Value& params) {
  const Value& offer = params["chargeInfo"][0];
  // gid_ stays empty when the offer has no numeric id. The rest of the class tests it before
  // looking up goods, ordering or reporting.
  if (offer["gid"].isNumber()) gid_ = offer["gid"].asInt();
  didBuy_ = offer["didBuy"].asInt(0) == 1;
  const Value& rows = params["huiGuiChargeConfig"];
  if (gid_ && rows.isList()) {
    // The first row with the offer's gid wins. Without a match row_ keeps its default value and
    // the texts below come from their fallbacks.
    for (const Value& row : rows.items()) {
      if (row["gid"].isNumber() && row["gid"].asInt() == *gid_) {
        row_ = row;
        break;
      }
    }
  }
}

void PackageReturnRechargeNode::init() {
  NodeBase::init();
  addPlist(kPublicSheet);
  setContentSize(kPackageReturnPageSize);
  const eng::Size size = kPackageReturnPageSize;
  // goods_ can be null, either without a gid or when the table has no such goods. The page is
  // still built then, with the price 0 and no items.
  if (gid_) goods_ = gMgr().getGoodsManager().getGoodsWithId(*gid_);

  auto inside = addPageFrame(*this);
  const eng::Size in = inside->getContentSize();
  auto picture = newSprite(textField(row_, "image", "#package_05_bg.jpg"));
  picture->setAnchorPoint({0.5f, 1.0f});
  picture->setPosition(in.width / 2.0f, in.height);
  picture->setName("background");
  inside->addChild(picture, 0);
  auto band = newScale9Sprite(kInner, in.width / 2.0f, 43.0f, eng::Size{size.width, 86.0f});
  inside->addChild(band, 1);

  // The price, upper left.
  auto priceNode = eng::Node::create();
  auto word = newSprite("#package_public_word_xzzx.png");
  word->setAnchorPoint({0.0f, 0.5f});
  priceNode->addChild(word);
  const std::string price = goods_ ? pay::yuanText(static_cast<double>(pay::priceFen(*goods_))) : std::string("0");
  auto digits = pay::newRichText(
      formatNumberStr(price, "#font_num_xj_", 1.3) + "<img src='#font_num_xj_yuan.png' scale=1.3 />", 20, 0, "左对齐");
  digits->setAnchorPoint({0.0f, 0.5f});
  // The digits start 8 points after the word picture, so the picture has to exist before its width
  // is read.
  digits->setPosition(word->getContentSize().width + 8.0f, 0.0f);
  digits->setName("price");
  priceNode->addChild(digits);
  priceNode->setPosition(40.0f, size.height - 70.0f);
  price_ = priceNode;
  addChild(price_, 3);

  // The old price below it, struck through.
  if (row_["oldPrice"].isNumber()) {
    auto tag = newSprite("#package_public_yj_bg.png");
    tag->setAnchorPoint({0.0f, 0.5f});
    tag->setPosition(40.0f, size.height - 140.0f);
    const std::string old = numberText(row_["oldPrice"].asInt());
    // A three-digit old price is drawn a little smaller to fit its tag: "128" gets 0.9, "30" gets
    // 1. The same factor goes to the leading picture, the digits and the unit, so they stay in
    // proportion.
    const double scale = old.size() == 3 ? 0.9 : 1.0;
    char scaleText[16];
    std::snprintf(scaleText, sizeof scaleText, "%g", scale);
    auto oldDigits = pay::newRichText(std::string("<img src='#font_num_yj_yj.png' scale=") + scaleText + " />" +
                                          formatNumberStr(old, "#font_num_yj_", scale) +
                                          "<img src='#font_num_yj_yuan.png' scale=" + scaleText + " />",
                                      20, 0, "居中");
    const eng::Size t = tag->getContentSize();
    oldDigits->setAnchorPoint({0.5f, 0.5f});
    // Digits and strike are children of the tag and use its coordinates. The strike has the higher
    // order, 2 against 1, so it lies over the digits.
    oldDigits->setPosition(t.width / 2.0f, t.height / 2.0f);
    oldDigits->setName("oldPrice");
    tag->addChild(oldDigits, 1);
    auto line = newSprite("#package_public_line_red.png");
    line->setAnchorPoint({0.0f, 0.5f});
    line->setPosition(8.0f, t.height / 2.0f);
    line->setName("strike");
    tag->addChild(line, 2);
    oldPrice_ = tag;
    addChild(oldPrice_, 3);
  }

  // The goods' items in rows of four on the right.
  if (goods_) {
    const ItemDataList& items = goods_->getItemDataArr();
    // An icon is 120 * 0.6 = 72 wide. The first centre is at 660 - 288 - 30 - 30 + 36 = 348, and
    // the fourth column ends 30 points before the page's right edge.
    const float cell = kIconSize * kItemScale;
    const float left = size.width - 4.0f * cell - 3.0f * 10.0f - 30.0f + cell / 2.0f;
    const float top = size.height - 120.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A null entry is skipped but still uses up its place, so the grid shows a gap and
      // itemButtons_ can be shorter than the item list.
      if (!items[i]) continue;
      std::shared_ptr<ItemNode> icon;
      ItemRecord record{items[i]->getId(), static_cast<std::int64_t>(items[i]->getCount())};
      auto button = itemButton(*this, record, kItemScale, true, icon);
      const auto column = static_cast<float>(i % 4);
      const auto row = static_cast<float>(i / 4);
      // Item index 5 is column 1, row 1: x = 348 + 82 = 430 and y = 328 - 77 = 251.
      button->setPosition(left + column * (cell + 10.0f), top - row * (cell + 5.0f));
      addChild(button, 4);
      itemButtons_.push_back(button);
    }
  }

  buyButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, textField(row_, "buttonTitle1", kDefaultBuyTitle));
  buyButton_->setAnchorPoint({0.5f, 0.5f});
  buyButton_->setPosition(size.width / 2.0f, 44.0f);
  buyButton_->setName("buy");
  std::weak_ptr<PackageReturnRechargeNode> weak = weakSelfAs<PackageReturnRechargeNode>();
  buyButton_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->buyOnClicked(b);
  });
  addChild(buyButton_, 5);
  ButtonHelper::addCouponForA1(*buyButton_, pay::goodsArg(goods_));
  if (didBuy_) {
    buyButton_->setTitleForState(textField(row_, "buttonTitle2", kDefaultBoughtTitle), kDisabledButtonState);
    buyButton_->setEnabled(false);
  }
}

void PackageReturnRechargeNode::buyOnClicked(RZButton& button) {
  // Checked first, so that a tap after the end of the offer shows the toast without disabling the
  // button or placing an order.
  if (end_) {
    package::toast(kEndedToast);
    return;
  }
  // Disabled before ordering, so a double tap cannot place two orders. updateNode gives the button
  // back after a failure and didCancelPay after an abandoned purchase.
  button.setEnabled(false);
  if (!gid_) return;
  const BagItemPtr coupon = couponItemDataOf(button);
  // The goods are looked up again at tap time instead of using the goods_ that init stored.
  GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(*gid_);
  if (!goods) {
    print_app("returning-player offer: goods %lld is not in the goods table", static_cast<long long>(*gid_));
    return;
  }
  // The order's result is routed to the returning-player package by this mark.
  goods->setPackageId(PackageIdConfig::kHuiGui);
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods, true, std::string(kReason), coupon);
  const pay::PurchaseReport report{std::string(kReportReason), goods};
  gRZSTMgr().stLEPayAlertButtonClicked(std::string(kReportReason), goods->getId(),
                                       report.recommendedPayType() ? Value(*report.recommendedPayType()) : Value(),
                                       std::string(kDefaultBuyTitle), Value(), report.hasFirstGift());
}

void PackageReturnRechargeNode::updateNode(const Value& result) {
  // A result can arrive without a button or a numeric status; both are ignored.
  if (!buyButton_ || !result["status"].isNumber()) return;
  switch (result["status"].asInt()) {
    case OrderStatus::kPaySucceeded:
      buyButton_->setTitleForState(textField(row_, "buttonTitle2", kDefaultBoughtTitle), kDisabledButtonState);
      buyButton_->setEnabled(false);
      break;
    // An order whose submission ended in an unknown state is treated like a failure, so the player
    // can try again. Statuses not listed here leave the button as it is.
    case OrderStatus::kPayFailed:
    case OrderStatus::kSubmitOrderFailed:
    case OrderStatus::kSubmitOrderUnkown: buyButton_->setEnabled(true); break;
    default: break;
  }
}

void PackageReturnRechargeNode::didCancelPay(const Value& goods) {
  if (!buyButton_ || !gid_ || !goods["id"].isNumber()) return;
  // A cancelled purchase of other goods must not enable this button, so the ids are compared.
  if (goods["id"].asInt() == *gid_) buyButton_->setEnabled(true);
}

void PackageReturnRechargeNode::didShow() {
  if (!gid_) return;
  const pay::PurchaseReport report{std::string(kReportReason), goods_};
  const auto payType = report.recommendedPayType();
  // When the goods were not found, -1 stands in for their id, and a missing pay type is reported
  // as an empty value.
  gRZSTMgr().stLEPayAlertShowed(std::string(kReportReason), goods_ ? goods_->getId() : -1,
                                payType ? Value(*payType) : Value(), Value(), report.hasFirstGift(), false);
}

}  // namespace mj
