/*
 * Builds and refills the shop's goods grid. On a reload the table asks the list for row counts,
 * sizes and cells; the list cuts its data source into rows, a row hands one goods to each card,
 * and the card works out its texts, mark and red point from the goods and the managers. Rows are
 * reused, so a refill must set or hide whatever the previous goods left behind. The video
 * countdown is the one thing that runs by itself: it must be stopped when a card is refilled,
 * hidden or taken back, or it would go on writing to the price label.
 */
#include "app/views/store/GoodsListView.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/store/StoreManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr float kSideMargin = 30.0f;
constexpr float kCardPressScale = 1.06f;
constexpr eng::Size kIconBox{198, 126};
// The card's notes (sub-title, rate) are read on its brown body, the price on the green button:
// a pale cream on the brown and the buttons' own dark green on the green.
constexpr eng::Color3B kCardNote{245, 222, 179};
constexpr eng::Color4B kOfferNote{255, 246, 229, 255};
// The note is wider than its text by twice this and taller by once this: 6 spare at the left and
// right, 3 above and below.
constexpr float kOfferNotePadding = 6.0f;
constexpr eng::Color3B kPriceInk{15, 51, 19};
// The rate line stands just above the price button's top edge.
constexpr float kPriceButtonY = 44.0f;
constexpr float kRateGap = 4.0f;

// The heading's #F5DEB3 is kCardNote (245, 222, 179) in hex, so the two colours change together.
// The count and name go into the markup as they are given.
std::string firstPurchaseText(const std::string& count, const std::string& name) {
  return "<div1 fontcolor=#F5DEB3>首次购买</div1><div1>\n</div1><div1 fontcolor=#FFD24A>额外赠送" + count + name +
         "</div1>";
}

// A first-purchase count as the goods table writes it (a whole number without its fraction).
std::string countText(const Value& count) {
  if (count.isString()) return count.asString();
  const double v = count.asDouble();
  // A value that survives the round trip through an integer has no fraction: 5000.0 gives "5000",
  // while 0.5 becomes 0, differs, and is written by %g as "0.5".
  if (v == static_cast<double>(static_cast<std::int64_t>(v))) return std::to_string(static_cast<std::int64_t>(v));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

// Adding kGoodsPerRow - 1 rounds the division up: 7 goods give (7 + 2) / 3 = 3 goods rows, and the
// spacer makes 4.
std::size_t goodsRowCount(std::size_t goodsCount) {
  if (goodsCount == 0) return 0;
  return (goodsCount + kGoodsPerRow - 1) / kGoodsPerRow + 1;
}

GoodsList goodsOfRow(const GoodsList& goods, std::size_t row) {
  GoodsList out;
  // With 7 goods, row 2 starts at index 6 and holds one goods; the spacer, row 3, starts at 9,
  // past the end, so the loop never runs and the list is empty.
  const std::size_t from = row * kGoodsPerRow;
  for (std::size_t i = from; i < goods.size() && i < from + kGoodsPerRow; ++i) out.push_back(goods[i]);
  return out;
}

std::vector<float> goodsCardCentres(float rowWidth, float cardWidth) {
  float slot = (rowWidth - 2.0f * kSideMargin) / static_cast<float>(kGoodsPerRow);
  float left = kSideMargin;
  // With cards 231 wide, a row of 900 has slots of 840 / 3 = 280 and 49 to spare, under the limit
  // of 77, so the centres are 170, 450 and 730. A row of 1000 has slots of 313.3 and 82.3 to
  // spare: the slot becomes 308, the left edge (1000 - 924) / 2 = 38, and the centres 192, 500 and
  // 808.
  if (slot - cardWidth > cardWidth / 3.0f) {
    slot = cardWidth + cardWidth / 3.0f;
    left = (rowWidth - slot * static_cast<float>(kGoodsPerRow)) / 2.0f;
  }
  std::vector<float> centres;
  for (int k = 0; k < kGoodsPerRow; ++k) centres.push_back(left + slot * (static_cast<float>(k) + 0.5f));
  return centres;
}

std::string goodsRemainTimeText(std::int64_t seconds) {
  std::int64_t minutes = seconds / 60;
  std::int64_t rest = seconds % 60;
  // The borrow needs at least one minute: 3600 reads 59:60 and 60 reads 00:60, while 0 stays
  // 00:00. Other values are plain: 125 reads 02:05.
  if (minutes > 0 && rest == 0) {
    minutes -= 1;
    rest = 60;
  }
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "<div1 fontsize=24>%02lld:%02lld后领取</div1>", static_cast<long long>(minutes),
                static_cast<long long>(rest));
  return buffer;
}

// The text colour #0F3313 is kPriceInk (15, 51, 19) in hex, so the offer looks like the other
// prices.
std::string goodsVideoPriceText() {
  return "<img src='#btn_icon_videoad.png' scale=0.9 /><div1 fontcolor=#0F3313 fontsize=24>免费领取</div1>";
}

// ---- GoodsIconNode

void GoodsIconNode::init() {
  NodeBase::init();
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  // Both pictures are built here once, in the same place; resetData later switches which of the
  // two is visible.
  iconImageNode_ = NetImage::create("", kLoading);
  iconImageNode_->setContentSize(size_);
  iconImageNode_->setAnchorPoint({0.5f, 0.5f});
  iconImageNode_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  addChild(iconImageNode_);
  itemNode_ = ItemNode::create();
  // The scale follows the box's height: the card's kIconBox, 126 high, gives 126 / 120 = 1.05.
  itemNode_->setScale(size_.height / 120.0f);
  itemNode_->setAnchorPoint({0.5f, 0.5f});
  itemNode_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  itemNode_->setVisible(false);
  addChild(itemNode_);
}

void GoodsIconNode::resetData(const GoodsDataPtr& goods, bool preferItem) {
  data_ = goods;
  // Null goods is allowed: the item is null too, so the network picture is shown with the loading
  // default and an empty address.
  const auto item = goods ? goods->getItemConfig() : nullptr;
  if (item && (preferItem || goods->getIconUrl().empty())) {
    itemNode_->resetData(ItemRecord{item->getId(), std::nullopt});
    itemNode_->setVisible(true);
    iconImageNode_->setVisible(false);
    const eng::Size s = itemNode_->getContentSize();
    // The node takes the size the item is drawn at, scale included, so a parent that places this
    // node by its anchor stays right.
    setContentSize({s.width * itemNode_->getScale(), s.height * itemNode_->getScale()});
  } else {
    itemNode_->setVisible(false);
    iconImageNode_->setVisible(true);
    // Until the goods' picture arrives (and offline), the picture of the item they deliver.
    iconImageNode_->setDefaultSpriteName(item ? item->getKindIcon() : std::string(kLoading));
    iconImageNode_->setUrl(goods ? goods->getIconUrl() : std::string());
    setContentSize(iconImageNode_->getContentSize());
  }
  // Both branches may have changed the node's size, so the centres set in init no longer hold and
  // the children are centred again.
  itemNode_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
  iconImageNode_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
}

// ---- GoodsCell

void GoodsCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  const float w = size_.width;
  const float h = size_.height;

  // All the card's parts hang on this face, which becomes the content of cardButton_ below; a
  // press therefore scales the whole card.
  auto face = eng::Node::create();
  face->setContentSize(size_);
  face->addChild(newScale9Sprite(kBackground, w / 2.0f, h / 2.0f, size_));

  titleLabel_ = dialogs::label("", 24, eng::Color3B::white());
  titleLabel_->setPosition(w / 2.0f, h - 24.0f);
  face->addChild(titleLabel_, 2);

  markNode_ = newSprite();
  // The top-left anchor pins the mark to the card's corner, whatever the size of the picture that
  // resetData gives it.
  markNode_->setAnchorPoint({0.0f, 1.0f});
  markNode_->setPosition(0.0f, h);
  markNode_->setVisible(false);
  face->addChild(markNode_, 3);

  descLabel_ = UiRichLabel::create(RichLabelParams{
      .fontSize = 18, .fontColor = kCardNote, .maxWidth = w - 5.0f, .align = eng::TextHAlignment::Center});
  descLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  descLabel_->setAnchorPoint({0.5f, 1.0f});
  descLabel_->setPosition(w / 2.0f, h - 60.0f);
  descLabel_->setVisible(false);
  face->addChild(descLabel_, 2);
  // The two offers the shop makes itself (free gold, the free package) write their subtitles in
  // dark ink, which the card's brown would swallow: they stand on a pale note.
  descNote_ = eng::LayerColor::create(kOfferNote, 0.0f, 0.0f);
  descNote_->setVisible(false);
  face->addChild(descNote_, 1);

  iconNode_ = GoodsIconNode::create(kIconBox);
  iconNode_->setPosition(w / 2.0f, h / 2.0f + 6.0f);
  face->addChild(iconNode_, 1);

  showBtn_ = ButtonHelper::createButtonWithType(kNewSmallGreenButton, "", std::nullopt, false);
  if (showBtn_) {
    showBtn_->setAnchorPoint({0.5f, 0.5f});
    showBtn_->setPosition(w / 2.0f, kPriceButtonY);
    // This button is there to be seen and to carry the coupon badge; the tap is taken by
    // cardButton_, which covers the whole card.
    showBtn_->setEnabled(false);
    face->addChild(showBtn_, 2);
  }
  const eng::Size button = showBtn_ ? showBtn_->getContentSize() : eng::Size{160, 60};

  priceDescLabel_ = dialogs::label("", 17, kCardNote);
  priceDescLabel_->setAnchorPoint({0.5f, 0.0f});
  priceDescLabel_->setPosition(w / 2.0f, kPriceButtonY + button.height / 2.0f + kRateGap);
  priceDescLabel_->setVisible(false);
  face->addChild(priceDescLabel_, 2);

  priceLabel_ = UiRichLabel::create(RichLabelParams{.fontSize = 24, .fontColor = kPriceInk});
  priceLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  priceLabel_->setAnchorPoint({0.5f, 0.5f});
  priceLabel_->setPosition(w / 2.0f, kPriceButtonY + 2.0f);
  // The price is a child of the face, not of the button, so it is there even without a button;
  // order 3 draws it over the button at 2.
  face->addChild(priceLabel_, 3);

  redPointNode_ = RedPointNode::create();
  redPointNode_->setPosition(w / 2.0f + button.width / 2.0f - 6.0f, kPriceButtonY + button.height / 2.0f - 6.0f);
  redPointNode_->hide();
  face->addChild(redPointNode_, 4);

  cardButton_ = ButtonHelper::createScaleButton(face, kCardPressScale, size_, false);
  cardButton_->setAnchorPoint({0.5f, 0.5f});
  cardButton_->setPosition(w / 2.0f, h / 2.0f);
  // The cell owns the button and the button owns the listener, so a strong pointer here would be a
  // cycle that keeps the cell alive. shared_from_this also needs an owning shared_ptr, which is
  // why this is done in init and not in the constructor.
  std::weak_ptr<GoodsCell> weak = std::static_pointer_cast<GoodsCell>(shared_from_this());
  cardButton_->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->cellOnClicked(pressed);
  });
  addChild(cardButton_);
}

void GoodsCell::resetData(const GoodsDataPtr& goods) {
  // The stop comes first: a countdown left from the previous goods would overwrite the new price
  // on its next tick and show the red point.
  stopRemainTimer();
  data_ = goods;
  remainTime_ = 0;
  // With null goods the card keeps its old look but holds no data and no countdown; callers that
  // want it gone must hide it, as GoodsRowCell does.
  if (!goods) return;
  cardButton_->setName("goods_" + std::to_string(goods->getId()));
  std::string price = goods->getRichPriceString();
  if (goods->getId() == -1) {
    price = goodsVideoPriceText();
    if (const Value* ad = gMgr().getAdvertisementManager().getAdInfoByPositionId(StoreManager::kVideoAdPosition)) {
      // A record without lastAwardTime counts from 0, so its end lies long past and no countdown
      // starts. With a last award at 10000 and a clock of 11000, the end is 13600, 2600 seconds
      // remain and the price reads 43:20.
      const std::int64_t end = (*ad)["lastAwardTime"].asInt(0) + kVideoCooldown;
      const std::int64_t now = RZTime::GetCurrentTime();
      if (end > now) {
        remainTime_ = end - now;
        price = goodsRemainTimeText(remainTime_);
        startRemainTimer(end);
      }
    }
  } else if (goods->getId() == -2) {
    price = "免费领取";
  }

  std::string desc = goods->getStoreSubTitle();
  const std::string priceDesc = goods->getPriceRatioDesc();
  bool hideDesc = false;
  const Value& firstItems = goods->getFirstItems();
  if (firstItems.isList() && !firstItems.items().empty()) {
    // A recorded purchase hides the description line altogether; the ordinary subtitle does not
    // come back in its place.
    if (gMgr().getPayManager().isGoodsHavetoPayRecord(goods->getId())) {
      hideDesc = true;
    } else {
      // The first gift of the list is the one named. If its item is unknown, desc keeps the goods'
      // own subtitle.
      const Value& first = firstItems.items().front();
      if (auto item = gMgr().getItemManager().getItemConfigDataWithId(first["id"].asInt(0))) {
        desc = firstPurchaseText(countText(first["count"]), item->getName());
      }
    }
  }

  std::int64_t flag = goods->getStoreCellFlagType();
  bool redPoint = false;
  if (goods->getIsFree()) {
    // Being free overrides whatever flag the goods carries.
    flag = 4;
    // A free goods of the table calls until the day's claim; the video goods until its countdown.
    const bool claimedToday = goods->getId() > 0 && gMgr().getStoreManager().isDidReceiveFreeGoods(goods->getId());
    // remainTime_ was settled with the price above, so that part must run first. The free package
    // (id -2) has no countdown and skips the claim check, which is for positive ids.
    redPoint = remainTime_ <= 0 && !claimedToday;
  }
  if (flag >= 1 && flag <= 4) {
    char frame[48];
    std::snprintf(frame, sizeof frame, kMarkPattern, static_cast<long long>(flag));
    // The result of showSpriteSource decides the visibility. This must be settled before the title
    // is laid out, since the title makes room for a visible mark.
    markNode_->setVisible(showSpriteSource(*markNode_, std::string(frame)));
  } else {
    markNode_->setVisible(false);
  }

  const bool extraInfo = gMgr().getStoreManager().goodsOtherInfoOpen();
  if (extraInfo && !hideDesc) {
    // The text is set before its height is read: a text under 30 high hangs 60 below the card's
    // top, a taller one 55, which gains it 5 of room.
    descLabel_->setString(desc);
    descLabel_->setVisible(true);
    const float top = descLabel_->getContentSize().height < 30.0f ? 60.0f : 55.0f;
    descLabel_->setPosition(size_.width / 2.0f, size_.height - top);
  } else {
    descLabel_->setVisible(false);
  }
  descNote_->setVisible(descLabel_->isVisible() && goods->getId() < 0);
  if (descNote_->isVisible()) {
    const eng::Size text = descLabel_->getContentSize();
    // A text of 100 by 22 gets a note of 112 by 28. On a card 231 wide the note is never wider
    // than 223, which leaves 4 at either side.
    const eng::Size note{std::min(text.width + 2 * kOfferNotePadding, size_.width - 8.0f),
                         text.height + kOfferNotePadding};
    descNote_->setContentSize(note);
    // The label hangs from its top edge, so its foot is at y minus the text height; the note
    // begins 3 below that and ends 3 above the label's top.
    descNote_->setPosition(descLabel_->getPositionX() - note.width / 2.0f,
                           descLabel_->getPositionY() - text.height - kOfferNotePadding / 2.0f);
  }
  priceDescLabel_->setString(priceDesc);
  // The price ratio depends on the shop's switch alone; a first purchase already made hides the
  // description but not this line.
  priceDescLabel_->setVisible(extraInfo);

  iconNode_->resetData(goods);
  titleLabel_->setString(goods->getName());
  // The corner mark stands over the title band's left end: with a mark the title is centred in
  // the band's rest, so no digit of the amount hides under it.
  const float markRight = markNode_->isVisible() ? markNode_->getContentSize().width : 0.0f;
  // For example, a mark 60 wide on a card of 231 puts the title's centre at 145.5 and leaves 231 -
  // 60 - 8 = 163 for it. A title 200 wide is scaled to 0.815; a title that fits is set back to 1,
  // which undoes the shrink of an earlier goods.
  titleLabel_->setPositionX((markRight + size_.width) / 2.0f);
  const float room = size_.width - markRight - 8.0f;
  const float width = titleLabel_->getContentSize().width;
  titleLabel_->setScale(width > room && width > 0 ? room / width : 1.0f);
  priceLabel_->setString(price);
  if (showBtn_) {
    // Cards are refilled many times, so the badge is added when the button has none yet; the
    // second look-up then finds the old or the new badge and gives it the current goods.
    if (!CouponButtonProtocal::find(*showBtn_)) ButtonHelper::addCouponForStore(*showBtn_, Value(goods->getId()));
    if (auto* coupon = CouponButtonProtocal::find(*showBtn_)) coupon->updateGoodsDataForCoupon(goods);
  }
  if (redPoint) {
    redPointNode_->show();
  } else {
    redPointNode_->hide();
  }
}

void GoodsCell::cellOnClicked(RZButton&) {
  const BagItemPtr coupon = showBtn_ ? couponItemDataOf(*showBtn_) : nullptr;
  // During the countdown the tap ends here and the target hears nothing. With no current
  // controller the refusal is silent.
  if (remainTime_ > 0) {
    if (auto controller = ControllerBase::current()) {
      if (const auto& toasts = controller->getToastRootLayer()) toasts->addToast(std::string(kCountdownToast));
    }
    return;
  }
  auto* target = targetAs<GoodsCellOnClicked>();
  if (target && cardButton_) target->goodsCellOnClicked(*this, *cardButton_, coupon);
}

void GoodsCell::startRemainTimer(std::int64_t endTime) {
  stopRemainTimer();
  std::weak_ptr<GoodsCell> weak = std::static_pointer_cast<GoodsCell>(shared_from_this());
  // The action runs on the price label, so stopRemainTimer must stop it on that same node. The end
  // time is captured rather than the seconds left, which lets a tick work out the rest from the
  // clock.
  timer_ = schedule(
      *priceLabel_,
      [weak, endTime] {
        if (auto self = weak.lock()) self->tick(endTime);
      },
      1.0);
}

void GoodsCell::stopRemainTimer() {
  if (timer_) priceLabel_->stopAction(timer_);
  // Dropping the handle makes a second stop harmless, and resetData, startRemainTimer and the row
  // can call it without asking whether a countdown runs.
  timer_.reset();
}

void GoodsCell::tick(std::int64_t endTime) {
  // The rest is taken from the clock instead of being counted down by one, so late or skipped
  // ticks do not add up to an error.
  remainTime_ = endTime - RZTime::GetCurrentTime();
  if (remainTime_ > 0) {
    priceLabel_->setString(goodsRemainTimeText(remainTime_));
    return;
  }
  // A late tick can leave a negative rest. Zero is what cellOnClicked needs to let taps through
  // again.
  remainTime_ = 0;
  redPointNode_->show();
  priceLabel_->setString(goodsVideoPriceText());
  // tick runs inside the action that is stopped here, so nothing follows this call.
  stopRemainTimer();
}

// ---- GoodsRowCell

void GoodsRowCell::init() {
  TableViewCellBase::init();
  const float rowHeight =
      cellSize_.height + GoodsListView::kCellHeight - GoodsCell::kSize.height + GoodsListView::kRowGap;
  setContentSize({width_, rowHeight});
  // The shelf's centre is 24 up and it is 48 high, so it stands on the row's floor. The lower
  // bound of 10 keeps its width positive in a very narrow row.
  shelf_ = newScale9Sprite(kShelf, width_ / 2.0f, 24.0f, eng::Size{std::max(width_ - 40.0f, 10.0f), 48.0f});
  shelf_->setVisible(false);
  addChild(shelf_, 0);
  // goodsCardCentres gives kGoodsPerRow positions; the remainder below keeps the index in range
  // should a row be made with more cards than that.
  const auto centres = goodsCardCentres(width_, cellSize_.width);
  for (int k = 0; k < count_; ++k) {
    auto card = GoodsCell::create(cellSize_);
    card->setTarget(std::static_pointer_cast<ViewTarget>(std::static_pointer_cast<GoodsRowCell>(shared_from_this())));
    card->setAnchorPoint({0.0f, 0.0f});
    const float x = centres[static_cast<std::size_t>(k % kGoodsPerRow)];
    // With the list's cards of 324 the row is 324 + 344 - 324 + 10 = 354 high, the same as
    // cellSizeForTable reports, and the cards' feet are at 354 - 324 - 10 = 20, in front of the
    // shelf.
    card->setPosition(x - cellSize_.width / 2.0f, rowHeight - cellSize_.height - GoodsListView::kRowGap);
    card->setVisible(false);
    addChild(card, 1);
    cellArr_.push_back(std::move(card));
  }
}

void GoodsRowCell::reset() {
  for (const auto& card : cellArr_) card->stopRemainTimer();
}

void GoodsRowCell::resetData(const GoodsList& goods) {
  // The shelf is hidden first and shown again by the first goods, so a row reused as the spacer,
  // with an empty list, shows nothing.
  shelf_->setVisible(false);
  for (std::size_t k = 0; k < cellArr_.size(); ++k) {
    const auto& card = cellArr_[k];
    if (k < goods.size()) {
      card->resetData(goods[k]);
      card->setVisible(true);
      shelf_->setVisible(true);
    } else {
      // A hidden card keeps its old goods, so its countdown has to be stopped here; hiding alone
      // does not end it.
      card->stopRemainTimer();
      card->setVisible(false);
    }
  }
}

void GoodsRowCell::goodsCellOnClicked(GoodsCell& cell, RZButton& button, const BagItemPtr& coupon) {
  if (auto* t = targetAs<GoodsCellOnClicked>()) t->goodsCellOnClicked(cell, button, coupon);
}

// ---- GoodsListView

void GoodsListView::init() {
  NodeBase::init();
  // Widths under 696 are raised to that before the table is built, since the table takes its
  // window from size_.
  size_.width = std::max(size_.width, kMinWidth);
  setContentSize(size_);
  buildTable();
}

void GoodsListView::buildTable() {
  // The list owns the table and the table owns these callbacks, so they hold the list weakly to
  // avoid a cycle. Once the list is gone they answer with no rows, an empty size and no cell.
  std::weak_ptr<GoodsListView> weak = weakSelfAs<GoodsListView>();
  TableViewParams list;
  list.viewSize = size_;
  list.verticalFillOrder = eng::VerticalFillOrder::TopDown;
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->numberOfCellsInTableView() : 0;
  };
  list.cellSizeForTable = [weak](eng::TableView&, std::size_t row) -> eng::Size {
    auto self = weak.lock();
    return self ? self->cellSizeForTable(row) : eng::Size{};
  };
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t row) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(t, row) : nullptr;
  };
  tableView_ = newTableView(list);
  addChild(tableView_);
}

// This moves the window but does not rebuild rows: the new spacer height counts once the table
// asks for sizes again, so a reloadListView should follow, as in StoreRootLayer::reloadView.
void GoodsListView::resetSize(eng::Size size, float bottomOffset) {
  size_ = size;
  bottomOffset_ = bottomOffset;
  setContentSize(size_);
  tableView_->setViewSize(size_);
}

eng::Size GoodsListView::cellSizeForTable(std::size_t row) const {
  const std::size_t rows = numberOfCellsInTableView();
  // With 7 goods, rows 0 to 2 are 354 high and row 3, the spacer, takes bottomOffset_. The check
  // on rows covers the empty list.
  if (rows > 0 && row + 1 == rows) return {size_.width, bottomOffset_};
  return {size_.width, kCellHeight + kRowGap};
}

void GoodsListView::reloadListView(bool keepOffset) {
  // Height and offset are read before reloadData, which may change both.
  const float oldHeight = tableView_->getContainerSize().height;
  const eng::Vec2 oldOffset = tableView_->getContentOffset();
  tableView_->reloadData();
  const float height = tableView_->getContainerSize().height;
  // An offset means the same place only while the content height is equal. The first load has no
  // old height and goes to the top.
  if (keepOffset && oldHeight > 0.0f && oldHeight == height) {
    tableView_->setContentOffset(oldOffset);
  } else {
    // Offsets count from the bottom: content of 1062 in a window of 600 needs y = 600 - 1062 =
    // -462.
    tableView_->setContentOffset({0.0f, tableView_->getViewSize().height - height});  // the top row at the top
  }
}

std::shared_ptr<eng::TableViewCell> GoodsListView::tableCellAtIndex(eng::TableView& table, std::size_t row) {
  if (row >= numberOfCellsInTableView()) return nullptr;
  auto cell = std::dynamic_pointer_cast<GoodsRowCell>(table.dequeueCell());
  if (!cell) {
    // A new row is built only when the table has none to give back. The card height passed is 344
    // - 20 = 324.
    cell = GoodsRowCell::create(kGoodsPerRow, {kCellWidth, kCellHeight - 20.0f}, size_.width);
    cell->setTarget(selfAs<GoodsListView>());
  }
  // The spacer is an ordinary row cell too; it receives an empty list here, which hides its cards
  // and shelf.
  cell->resetData(goodsOfRow(dataSource_, row));
  return cell;
}

void GoodsListView::goodsCellOnClicked(GoodsCell& cell, RZButton&, const BagItemPtr& coupon) {
  auto target = getTarget();
  // The report changes type here: the list adds itself and drops the button. A target that does
  // not take GoodsListCellDidClicked hears nothing.
  if (auto* t = mj::targetAs<GoodsListCellDidClicked>(target)) t->goodsListCellDidClicked(*this, cell, coupon);
}

}  // namespace mj
