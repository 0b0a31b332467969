/*
 * Provides the base panel that package tabs share and one concrete tab on top of it. The base
 * reads the record and its goods, draws the frame, makes gift buttons, holds the buy button, and
 * deals with starting and cancelling a purchase. The concrete tab works from package_ instead of
 * goods_: init lays out headline, gifts and button, and an order result makes resetButton judge
 * the button again. Message handlers are registered with the panel as owner and dropped together
 * when its exit begins.
 */
#include "app/views/activity/ActivityPackageLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kCellSize{138, 138};
constexpr float kCellScale = 0.9f;

}  // namespace

void ActivityPackagePanel::addBackground() {
  setContentSize(size_);
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(bg, 0);
}

// Without a data map nothing is read. With a map but no numeric gid the record is kept and goods_
// stays unset, which beginRecordLayout then reports as false.
void ActivityPackagePanel::readRecord(const Value& args) {
  if (!args["data"].isMap()) return;
  record_ = args["data"];
  if (record_["gid"].isNumber()) goods_ = gMgr().getGoodsManager().getGoodsWithId(record_["gid"].asInt());
}

// The background comes before the check, so a panel without goods still shows its frame. On false
// the caller must stop its layout. The sheets are loaded before returning true because the caller
// goes on to make sprites from their frames.
bool ActivityPackagePanel::beginRecordLayout(std::initializer_list<const char*> sheets) {
  addBackground();
  if (!goods_) return false;
  for (const char* sheet : sheets) addPlist(sheet);
  return true;
}

std::shared_ptr<RZButton> ActivityPackagePanel::addBuyButton(std::shared_ptr<RZButton> button, const Value& goods) {
  buy_ = std::move(button);
  // A null button is stored and returned as it is, and the coupon step is skipped.
  if (!buy_) return buy_;
  buy_->setName("packageBuy");
  ButtonHelper::addCouponForA1(*buy_, goods);
  return buy_;
}

// Does nothing when there is no current controller. The coupon is read from the button at the time
// of the call, so a choice made after the layout still counts.
void ActivityPackagePanel::buyWithCoupon(const GoodsDataPtr& goods, const std::string& reason, const RZButton& button) {
  if (auto c = ControllerBase::current()) c->buyGoods(goods, true, reason, couponItemDataOf(button));
}

// The id is captured when subscribing, and messages for other goods or without a numeric id are
// ignored. buy_ is tested when the message arrives, since the layout may have made no button.
void ActivityPackagePanel::listenCancelPay(std::int64_t goodsId) {
  regMsg(
      *this,
      [weak = weakSelfAs<ActivityPackagePanel>(), goodsId](const MsgEvent& e) {
        const Value& goods = e.msg["data"];
        auto self = weak.lock();
        if (self && self->buy_ && goods["id"].isNumber() && goods["id"].asInt() == goodsId)
          self->buy_->setEnabled(true);
      },
      "didCancelPay");
}

void ActivityPackagePanel::onExitTransitionStart() {
  // Removes whatever was registered with this panel as owner, including what subclasses added, so
  // they need no cleanup of their own for it.
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

// The scale goes on the button, not the icon, so getContentSize still gives the unscaled size and
// callers doing layout must multiply it by the scale themselves.
std::shared_ptr<RZButton> ActivityPackagePanel::giftButton(const ItemRecord& item, float scale) {
  auto icon = ItemNode::create(true);
  icon->resetData(item);
  const eng::Size s = icon->getContentSize();
  auto button = ButtonHelper::createScaleButton(icon, kGiftPressScale, s);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(s.width / 2.0f, s.height / 2.0f);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setScale(scale);
  button->setName("giftItem_" + std::to_string(item.id));
  // The item is copied into the listener, so the tooltip does not depend on the caller's list
  // staying alive.
  button->setClickedListener([item](RZButton& b) { package::showItemTooltip(b, item); });
  return button;
}

ActivityPackageLayer::ActivityPackageLayer(const Value& args)
    : ActivityPackagePanel(activityPanelSize(args, kDefaultSize)) {
  if (args["data"].isMap()) package_ = PackageData::create(args["data"]);
}

// Gives the offset of the first cell's centre from the middle and the step to the next. Two gifts
// stand at -40 and 90, three at -60, 65 and 190, four at -90, 30, 150 and 270; five or more start
// at -80 and step by 130.
std::pair<float, float> ActivityPackageLayer::giftRow(std::size_t count) {
  switch (count) {
    case 1: return {25.0f, 0.0f};
    case 2: return {-40.0f, 130.0f};
    case 3: return {-60.0f, 125.0f};
    case 4: return {-90.0f, 120.0f};
    default: return {-80.0f, 130.0f};
  }
}

void ActivityPackageLayer::init() {
  addBackground();
  // Without package data just the frame is shown, and the label, cell and button members stay
  // unset.
  if (!package_) return;
  const float middle = size_.width / 2.0f;
  RichLabelParams p;
  p.fontSize = 24;
  p.maxWidth = 255;
  headline_ = UiRichLabel::create(p);
  headline_->setString(package_->getPackageDesc());
  headline_->setAnchorPoint({0.5f, 1.0f});
  headline_->setPosition(middle, size_.height - 30.0f);
  addChild(headline_, 1);

  const ItemDataList gifts = package_->getGiftItemDataArr();
  // The caption and the row go together: with no gifts neither is made, even if the package has a
  // gift text.
  if (!gifts.empty()) {
    const std::string text = package_->getPackageGiftDesc().empty() ? kGiftText : package_->getPackageGiftDesc();
    giftText_ = dialogs::label(text, 22, eng::Color3B{255, 255, 255});
    giftText_->setPosition(middle, size_.height / 2.0f + 60.0f);
    addChild(giftText_, 1);
    cells_ = addGiftRow(*this, gifts, middle, size_.height / 2.0f - 20.0f, false);
  }

  if (makeBuyButton(*this, "购   买", package_->getProperties(), &ActivityPackageLayer::confirmOnClicked)) {
    buy_->setAnchorPoint({0.5f, 0.0f});
    buy_->setPosition(middle, 30.0f);
    addChild(buy_, 2);
  }
}

// The cells are added to the given parent and also returned for later access. An empty gift list
// adds nothing and returns an empty vector.
std::vector<std::shared_ptr<eng::Node>> ActivityPackageLayer::addGiftRow(eng::Node& parent, const ItemDataList& gifts,
                                                                         float middle, float y, bool framedName) {
  std::vector<std::shared_ptr<eng::Node>> cells;
  const auto [first, step] = giftRow(gifts.size());
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    auto cell = makeGiftCell(*gifts[i], framedName);
    cell->setScale(kCellScale);
    cell->setPosition(middle + first + step * static_cast<float>(i), y);
    parent.addChild(cell, 1);
    cells.push_back(cell);
  }
  return cells;
}

std::shared_ptr<eng::Node> ActivityPackageLayer::getGiftCell(const ItemData& item) { return makeGiftCell(item, false); }

std::shared_ptr<eng::Node> ActivityPackageLayer::makeGiftCell(const ItemData& item, bool framedName) {
  auto cell = eng::Node::create();
  cell->setContentSize(kCellSize);
  cell->setAnchorPoint({0.5f, 0.5f});
  auto icon = ItemNode::create(false);
  // The record carries no count because the name label below shows it.
  icon->resetData(ItemRecord{item.getId(), std::nullopt});
  icon->setScale(0.8f);
  icon->setPosition(kCellSize.width / 2.0f, kCellSize.height / 2.0f);
  cell->addChild(icon, 1);
  // An item without a known name gets just the icon and the bubble.
  if (dialogs::itemName(item.getId())) {
    auto name = dialogs::label(item.getNameWithCount(item.getCount()), 15, eng::Color3B{255, 255, 255},
                               eng::TextHAlignment::Center, 90.0f);
    // Two lines at most: a longer name drops to the small size.
    if (name->getContentSize().height > 40.0f) {
      // The first label was not yet added to the cell, so it can simply be replaced. Its node name
      // and position are set afterwards and so apply to whichever label remains.
      name = dialogs::label(item.getNameWithCount(item.getCount()), 11, eng::Color3B{255, 255, 255},
                            eng::TextHAlignment::Center, 90.0f);
    }
    name->setName("giftName");
    name->setPosition(kCellSize.width / 2.0f, 26.0f);
    if (framedName) {
      cell->addChild(newScale9Sprite("#public_alert_inner_bg.png", kCellSize.width / 2.0f, 26.0f, eng::Size{90, 22}),
                     2);
    } else {
      // Measured after the font size is settled, so the bar fits the final label. A width of 60
      // gives a bar from x 39 to 99, and its span from y 16 to 36 is centred on the name at 26.
      const float barWidth = name->getContentSize().width;
      auto bar =
          newRectNode(eng::Rect{kCellSize.width / 2.0f - barWidth / 2.0f, 16.0f, barWidth, 20.0f},
                      RectNodeParams{.style = DrawStyle{.fillColor = eng::Color4F{0.0f, 0.0f, 0.0f, 102.0f / 255.0f}}});
      cell->addChild(bar, 2);
    }
    cell->addChild(name, 3);
  }
  // The highest z-order puts the bubble over the icon at 1, the backing at 2 and the name at 3.
  auto bubble = newSprite(kBubble, kCellSize.width / 2.0f, kCellSize.height / 2.0f);
  cell->addChild(bubble, 4);
  return cell;
}

void ActivityPackageLayer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(
      *this,
      [weak = weakSelfAs<ActivityPackageLayer>()](const MsgEvent&) {
        if (auto self = weak.lock()) self->resetButton();
      },
      "kDidUpdateOrderResult");
}

void ActivityPackageLayer::showLayer() {
  setVisible(true);
  // Reported on each call, whether or not the tab was hidden before.
  if (package_) gRZSTMgr().stLEPackageShowed(Value(package_->getId()), Value(-1));
}

void ActivityPackageLayer::confirmOnClicked(RZButton& button) {
  if (!package_) return;
  gRZSTMgr().stLEPackageMenuClicked(Value(package_->getId()), Value(-1), Value("确定"));
  buyWithCoupon(package_, kReason, button);
}

// The button is enabled while the manager's current package has this tab's id. Having no current
// package, or a different one after an order result, disables it.
void ActivityPackageLayer::resetButton() {
  if (!buy_ || !package_) return;
  auto current = gMgr().getPackageManager().getCurrentPackageData();
  buy_->setEnabled(current && current->getId() == package_->getId());
}

}  // namespace mj
