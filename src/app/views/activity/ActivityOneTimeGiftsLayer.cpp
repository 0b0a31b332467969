/*
 * Sells the one-time gifts from a single-row grid. init reads the gift list once; reloadView then
 * has the grid build its cells through gridCellAtIndex, and each cell's resetData asks isBought
 * whether its button may work. A tap goes from the cell's onClickPay to its target, here the
 * panel, whose onCellClickPay reports it and passes gift and coupon to the current controller. The
 * bought state is not stored in the panel: an order result message rebuilds the cells, which ask
 * the pay manager again.
 */
#include "app/views/activity/ActivityOneTimeGiftsLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/pay/PayTypeData.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kNameColour{255, 255, 255};
// The header over the grid: the grid (the cells plus 8 above and below) stands on the bottom.
constexpr float kHeaderBand = 44.0f;
// Not complete markup by itself: it begins inside a div that onceMarkup opens, and its first
// closing tag ends that div.
constexpr const char* kOnceText =
    "由于特惠大礼包优惠力度实在太大，所以每个礼包</div><div fontsize=%d fontcolor=#db390e>只能购买一次</div>";

// The size goes in twice, into the opening tag and over the `%d`, so both halves of the sentence
// are equally large: 17 gives fontsize=17 in both divs. The replace relies on kOnceText holding a
// `%d`.
std::string onceMarkup(int fontSize) {
  std::string text = kOnceText;
  const std::string size = std::to_string(fontSize);
  const auto at = text.find("%d");
  text.replace(at, 2, size);
  return "<div fontsize=" + size + ">" + text;
}

}  // namespace

// ---- a cell

void SpecialOfferGiftCell::init() {
  // Builds the cell without a gift: a placeholder name, the loading icon, no information picture
  // and a disabled button, until resetData fills it.
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  const float middle = size_.width / 2.0f;
  // 4 narrower than the cell on each side, so the plates of neighbouring cells stand 8 apart
  // although the cells themselves touch.
  auto frame = newScale9Sprite("#public_alert_inner_bg.png", middle, size_.height / 2.0f,
                               eng::Size{size_.width - 8.0f, size_.height});
  addChild(frame, 0);
  auto band = newScale9Sprite(kTitleBand, middle, size_.height - 25.0f, eng::Size{size_.width - 16.0f, 40.0f});
  addChild(band, 1);
  name_ = dialogs::label(kNoGiftName, 20, kNameColour);
  name_->setPosition(middle, size_.height - 25.0f);
  name_->setName("specialOfferName");
  addChild(name_, 2);

  // At scale 0.9 the 130 box is 117 high. In a 400 high cell it runs from 236.5 to 353.5, between
  // the information plate's top at 237 and the title band's foot at 355.
  icon_ = NetImage::create("", kLoadingIcon);
  icon_->setContentSize({130, 130});
  icon_->setAnchorPoint({0.5f, 0.5f});
  icon_->setScale(0.9f);
  icon_->setPosition(middle, size_.height - 105.0f);
  icon_->setName("specialOfferIcon");
  addChild(icon_, 1);

  addChild(newScale9Sprite("#public_alert_inner_bg.png", middle, 162.0f, eng::Size{176, 150}), 1);

  buy_ = dialogs::button(*this, kNewYellowButton, "购 买", std::nullopt, &SpecialOfferGiftCell::onClickPay);
  if (buy_) {
    buy_->setScale(0.86f);
    buy_->setAnchorPoint({0.5f, 0.0f});
    buy_->setPosition(middle, 12.0f);
    buy_->setEnabled(false);
    addChild(buy_, 2);
    // There is no gift yet, hence the empty value; resetData hands the gift over through
    // CouponButtonProtocal::find.
    ButtonHelper::addCouponForA1(*buy_, Value());
  }
}

// Can be called again for another gift. A null gift leaves the drawing as it was, but onClickPay
// then does nothing because gift_ is empty.
void SpecialOfferGiftCell::resetData(const std::shared_ptr<PackageData>& gift) {
  gift_ = gift;
  if (!gift_) return;
  if (buy_) {
    buy_->setName("specialOfferBuy_" + std::to_string(gift_->getId()));
    if (ActivitySpecialOfferGiftLayer::isBought(*gift_)) {
      disableBtn();
    } else {
      enableBtn();
    }
    if (auto* coupon = CouponButtonProtocal::find(*buy_)) coupon->updateGoodsDataForCoupon(gift_);
  }
  name_->setString(gift_->getName());
  icon_->setUrl(gift_->getIconUrl());
  // The old picture is taken off first, or a second call would leave two on top of each other.
  if (info_) info_->removeFromParent();
  info_ = newSprite(gift_->getInfoImageUrl(), size_.width / 2.0f, 162.0f);
  info_->setName("specialOfferInfo");
  addChild(info_, 2);
}

// The target has to implement SpecialOfferGiftPay; with any other target, or without a gift, the
// tap is dropped. The coupon is read from the button at the moment of the tap.
void SpecialOfferGiftCell::onClickPay(RZButton& button) {
  auto* target = dynamic_cast<SpecialOfferGiftPay*>(getTarget().get());
  if (!target || !gift_) return;
  target->onCellClickPay(button, gift_, couponItemDataOf(button));
}

void SpecialOfferGiftCell::disableBtn() {
  if (buy_) buy_->setEnabled(false);
}

void SpecialOfferGiftCell::enableBtn() {
  if (buy_) buy_->setEnabled(true);
}

// ---- the panel

bool ActivitySpecialOfferGiftLayer::isBought(const PackageData& gift) {
  // Either condition is enough. The answer is not cached, so a button changes only when resetData
  // runs again.
  PayManager& pay = gMgr().getPayManager();
  return pay.getDidConfirmedOrderByGoodsId(gift.getId()) || pay.getPayCount(gift.getId()) > 0;
}

// With pay-type pictures the text has two lines and the sentence shrinks from 22 to 17. Pictures
// without SMS support still give the single line.
std::string ActivitySpecialOfferGiftLayer::headerMarkup(const std::vector<std::string>& payTypeIcons,
                                                        bool smsSupported) {
  if (payTypeIcons.empty() || !smsSupported) return onceMarkup(22);
  std::string out = "所有特惠大礼包只能通过";
  for (const std::string& icon : payTypeIcons) out += "<img src='" + icon + "' scale=0.78 />";
  return out + "购买\n" + onceMarkup(17);
}

void ActivitySpecialOfferGiftLayer::init() {
  addPlist(kSheet);
  addPlist(kCentreSheet);  // the cells' title bands
  setContentSize(size_);
  const float middle = size_.width / 2.0f;
  const Value rows = gMgr().getActivityManager().getSpecialOfferGiftData();
  for (const Value& row : rows.items()) {
    // Rows that yield no package are left out, so cell numbers follow gifts_ and not the manager's
    // rows.
    if (auto gift = PackageData::create(row)) gifts_.push_back(gift);
  }

  auto bg = newScale9Sprite("#public_alert_inner_bg.png", middle, size_.height / 2.0f, size_);
  addChild(bg, 0);
  // An opaque cream band: the header's brown and its red "只能购买一次" read on it, where the
  // see-through inner plate let the dialog's blue through.
  auto band = newScale9Sprite("#public_alert_bg.png", middle, size_.height - kHeaderBand / 2.0f,
                              eng::Size{size_.width - 8.0f, kHeaderBand - 4.0f});
  band->setName("offerHeaderBand");
  addChild(band, 1);

  PayManager& pay = gMgr().getPayManager();
  std::vector<std::string> icons;
  for (std::int64_t id : pay.getOtherPayTypeIdList()) {
    // An id without pay type data adds no picture. If none is left, headerMarkup falls back to the
    // single line.
    if (auto type = pay.getPayTypeDataWithId(id)) icons.push_back(type->getSmallIcon());
  }
  RichLabelParams p;
  p.fontSize = 20;
  p.fontColor = eng::Color3B{92, 50, 20};
  p.lineSpace = 2;
  p.maxWidth = size_.width - 20.0f;
  p.align = eng::TextHAlignment::Center;
  header_ = UiRichLabel::create(p);
  header_->setString(headerMarkup(icons, pay.getIsSupportSmsPay()));
  header_->setAnchorPoint({0.5f, 0.5f});
  header_->setPosition(middle, size_.height - kHeaderBand / 2.0f);
  header_->setName("offerHeader");
  addChild(header_, 2);

  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<ActivitySpecialOfferGiftLayer>());
  grid_->setSize({size_.width - 25.0f, kCellSize.height + 16.0f});
  // On the default 471 high panel this is 471 - 44 - 416 = 11. Below 460 the difference turns
  // negative, and the max keeps the grid's foot at 0.
  grid_->setPosition(12.5f, std::max(0.0f, size_.height - kHeaderBand - (kCellSize.height + 16.0f)));
  grid_->setRow(1);
  grid_->setCellSize(kCellSize);
  grid_->setCellPaddingSize({0, 0});
  // The 8 above and below make up the 16 added to the cell height in setSize.
  grid_->setViewPaddingRect({10, 8, 10, 8});
  grid_->setIsFillLeftRight(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(true);
  grid_->setName("specialOfferGrid");
  addChild(grid_, 2);
  // Last, since building the cells needs the target, the cell size and the gift list set above.
  reloadView();
}

void ActivitySpecialOfferGiftLayer::reloadView() {
  if (!grid_) return;
  grid_->setCellNumber(static_cast<int>(gifts_.size()));
  grid_->reloadView(std::nullopt, false);
}

// The grid counts from 1 and gifts_ from 0, so index 1 shows gifts_[0]; an index outside the list
// gives no cell. The size is passed on because a cell made without one would be 202 wide instead
// of 228.
std::shared_ptr<eng::Node> ActivitySpecialOfferGiftLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(gifts_.size())) return nullptr;
  auto cell = SpecialOfferGiftCell::create(activityPanelArgs(kCellSize, Value()));
  cell->setTarget(selfAs<ActivitySpecialOfferGiftLayer>());
  cell->resetData(gifts_[static_cast<std::size_t>(index - 1)]);
  return cell;
}

// Gifts for which the grid returns no cell are skipped, so the result can be shorter than gifts_
// and a position in it need not match the gift's.
std::vector<std::shared_ptr<SpecialOfferGiftCell>> ActivitySpecialOfferGiftLayer::getCells() const {
  std::vector<std::shared_ptr<SpecialOfferGiftCell>> out;
  if (!grid_) return out;
  for (int i = 1; i <= static_cast<int>(gifts_.size()); ++i) {
    if (auto cell = std::dynamic_pointer_cast<SpecialOfferGiftCell>(grid_->getCell(i))) out.push_back(cell);
  }
  return out;
}

void ActivitySpecialOfferGiftLayer::onCellClickPay(RZButton&, const std::shared_ptr<PackageData>& gift,
                                                   const BagItemPtr& coupon) {
  if (!gift) return;
  // Reported before the controller is looked up, so the tap counts even when there is none to buy
  // through.
  gRZSTMgr().stLESpecialOfferGiftClicked(Value(gift->getId()));
  if (auto c = ControllerBase::current()) c->buyGoods(gift, true, kReason, coupon);
}

void ActivitySpecialOfferGiftLayer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The message's content is not read: whichever order it concerns, all cells are rebuilt. The
  // weak pointer keeps the registration from holding the panel alive, and onExitTransitionStart
  // removes it.
  regMsg(
      *this,
      [weak = weakSelfAs<ActivitySpecialOfferGiftLayer>()](const MsgEvent&) {
        if (auto self = weak.lock()) self->reloadView();
      },
      "kDidUpdateOrderResult");
}

void ActivitySpecialOfferGiftLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
