/*
 * Builds the panel and its three cards once, hidden, then refills them from the manager's rows. A
 * click goes from a card's button through the card's target to the panel, which reports it and,
 * for a use or a purchase, asks the manager to act; the answer comes back as a message and
 * reloadView draws the rows again. open sets endTime_, and tick works out the seconds left from
 * it. The countdown and the delayed reopening run on separate nodes, so stopping one leaves the
 * other alone.
 */
#include "app/views/game/online/SeatPropsUseNode.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/item/ItemData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

std::string buyTitle(std::int64_t price) {
  return "<img src='icon_item_middle_b_201.png' scale=0.5 /> " + std::to_string(price);
}

// Item 201 gives "icon_item_big_b_201.png". A 64-bit number takes at most 20 characters, so the
// name needs no more than 41 bytes with its terminator.
std::string bigIconUrl(std::int64_t itemId) {
  char name[64];
  std::snprintf(name, sizeof name, "icon_item_big_b_%lld.png", static_cast<long long>(itemId));
  return NetImageUrl(name);
}

}  // namespace

// ---- SeatPropsCardNode

void SeatPropsCardNode::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  addChild(newScale9Sprite("#table_props_card_bg_" + std::to_string(slot_) + ".png", kSize.width / 2.0f,
                           kSize.height / 2.0f, kSize),
           0);
  icon_ = NetImage::create("", "#table_props_icon_loading.png");
  icon_->setContentSize({94, 94});
  iconButton_ = ButtonHelper::createScaleButton(icon_, 1.03f, eng::Size{94, 94}, false);
  iconButton_->setName("iconButton");
  iconButton_->setAnchorPoint({0.5f, 0.5f});
  iconButton_->setPosition(kSize.width / 2.0f, 142);
  addChild(iconButton_, 1);
  count_ = newRZLable({.text = "", .size = 23, .color = eng::Color4B{255, 255, 255, 255}});
  count_->enableOutline({255, 255, 255, 255}, 1);
  // Anchored by its top right corner, which lands on that of the 94-point icon: 77 + 47 = 124
  // across and 142 + 47 = 189 up.
  count_->setAnchorPoint({1.0f, 1.0f});
  count_->setPosition(kSize.width / 2.0f + 47.0f, 189);
  addChild(count_, 2);
  name_ = newRZLable(
      {.text = "", .size = 20, .color = eng::Color4B{113, 56, 21, 255}, .align = eng::TextHAlignment::Center});
  name_->setAnchorPoint({0.5f, 0.5f});
  name_->setPosition(kSize.width / 2.0f, 80);
  addChild(name_, 1);

  std::weak_ptr<SeatPropsCardNode> weak = weakSelfAs<SeatPropsCardNode>();
  // Turns a handler of the panel into a button listener. The card owns its buttons, so the
  // listener holds the card weakly; a strong reference would form a cycle and keep the card alive.
  // The panel is looked up at click time, and a target that is not a SeatPropsUseNode makes the
  // click do nothing.
  const auto report = [weak](void (SeatPropsUseNode::*handler)(SeatPropsCardNode&)) {
    return [weak, handler](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto holder = self->getTarget();
      if (auto* panel = dynamic_cast<SeatPropsUseNode*>(holder.get())) (panel->*handler)(*self);
    };
  };
  iconButton_->setClickedListener(report(&SeatPropsUseNode::iconOnClicked));
  use_ = ButtonHelper::createButtonWithType(kA3GreenButton, "使用1个");
  // The price is unknown until a row arrives; the 0 stays unseen because the button is hidden
  // until resetData sets the real title.
  buy_ = ButtonHelper::createButtonWithType(kA3YellowButton, buyTitle(0));
  for (const auto& [button, name, handler] : {std::tuple{use_, "useButton", &SeatPropsUseNode::useOnClicked},
                                              std::tuple{buy_, "buyButton", &SeatPropsUseNode::buyOnClicked}}) {
    if (!button) continue;
    button->setName(name);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(kSize.width / 2.0f, 28);
    button->setVisible(false);
    button->setClickedListener(report(handler));
    addChild(button, 1);
  }
  if (buy_) {
    // The pressed look carries the same title, greyed.
    buy_->setTitlePropertiesForState(ButtonTitleProperties{std::nullopt, eng::Color3B{150, 150, 150}}, kOnButtonState);
  }
  status_ = newRZLable({.text = "", .size = 20, .align = eng::TextHAlignment::Center});
  status_->setAnchorPoint({0.5f, 0.5f});
  status_->setPosition(kSize.width / 2.0f, 28);
  addChild(status_, 1);
}

// The row's status picks what stands at the foot of the card: 1 the use button, 2 the buy button
// with its price, 3 the rank needed to buy, 4 the notice that the prop is in effect. Buttons and
// notice share one position, so at most one of them may show. Any other status leaves the foot
// empty.
void SeatPropsCardNode::resetData(const std::optional<SeatPropRow>& row) {
  if (!row) return;
  row_ = row;
  icon_->setUrl(bigIconUrl(row->itemId));
  count_->setString(std::to_string(row->count));
  name_->setString(row->name);
  if (use_) use_->setVisible(row->status == 1);
  if (buy_) {
    buy_->setVisible(row->status == 2);
    if (row->status == 2) buy_->setTitleForAllState(buyTitle(row->diamond));
  }
  switch (row->status) {
    case 4:
      status_->setString("生效中");
      status_->setTextColor({62, 224, 90, 255});
      break;
    case 3: {
      char text[48];
      std::snprintf(text, sizeof text, "贵族%lld可购买", static_cast<long long>(row->vipLimit));
      status_->setString(text);
      status_->setTextColor({230, 40, 40, 255});
      break;
    }
    // Cards are refilled in place, so the notice of an earlier row has to be cleared.
    default: status_->setString(""); break;
  }
}

// ---- SeatPropsUseNode

void SeatPropsUseNode::init() {
  addPlist(kSheet);
  setAnchorPoint({0.5f, 0.5f});
  background_ = newScale9Sprite("#table_props_panel_bg.png");
  background_->setAnchorPoint({0.0f, 0.0f});
  addChild(background_, 0);
  countdown_ = newRZLable({.text = "15秒后隐藏", .size = 17, .color = eng::Color4B{170, 170, 170, 255}});
  countdown_->setAnchorPoint({0.5f, 0.5f});
  addChild(countdown_, 2);
  divider_ = eng::LayerColor::create({255, 255, 255, 90}, 100, 2);
  addChild(divider_, 1);
  closeBtn_ = ButtonHelper::createScaleButton(newSprite("#btn_close_2.png"), 1.06f);
  closeBtn_->setName("closeBtn");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  std::weak_ptr<SeatPropsUseNode> weak = weakSelfAs<SeatPropsUseNode>();
  closeBtn_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  addChild(closeBtn_, 3);
  for (int slot = 1; slot <= 3; ++slot) {
    auto card = SeatPropsCardNode::create(slot);
    // The card finds the panel for its clicks through this target.
    card->setTarget(selfAs<SeatPropsUseNode>());
    card->setVisible(false);
    addChild(card, 2);
    cards_.push_back(card);
  }
  // Kept apart from the countdown label because close() and reloadView() stop every action on that
  // label, which would also cancel a pending reopening.
  reopenTimer_ = eng::Node::create();
  addChild(reopenTimer_);
  // Needs the background, labels, close button and cards made above. It also records a layout for
  // 0 rows, which reloadView compares with.
  layoutFor(0);
  setVisible(false);
}

void SeatPropsUseNode::layoutFor(std::size_t rows) {
  laidOutRows_ = rows;
  const float width = rows == 3 ? 496.0f : 416.0f;
  setContentSize({width, kHeight});
  background_->setContentSize({width, kHeight});
  countdown_->setPosition(width / 2.0f, kHeight - 22.0f);
  divider_->setContentSize({width - 64.0f, 2});
  divider_->setPosition(32, kHeight - 40.0f);
  closeBtn_->setPosition(width - 26.0f, kHeight - 24.0f);
  // Indexed by the number of rows. Three cards on the 496-wide panel have their centres at 99, 248
  // and 397; two on the 416-wide one at 122 and 294.
  static const std::vector<float> kOffsets[] = {{}, {0}, {-86, 86}, {-149, 0, 149}};
  const auto& offsets = kOffsets[std::min<std::size_t>(rows, 3)];
  for (std::size_t i = 0; i < offsets.size(); ++i) cards_[i]->setPosition(width / 2.0f + offsets[i], 118);
}

void SeatPropsUseNode::open(const std::string& reason) {
  auto& props = gMgr().getSeatPropsManager();
  const auto data = props.getCurRoomSeatPropsData();
  roomId_ = data ? data->roomId : 0;
  // Must be set before reloadView, whose first tick closes the panel when the end time has passed.
  endTime_ = RZTime::GetCurrentTime() + kShowSeconds;
  reloadView();
  setVisible(true);
  std::vector<StPropOffer> offers;
  if (data) {
    for (const auto& row : data->rows) {
      StPropOffer offer;
      offer.itemId = row.itemId;
      offer.status = row.status;
      offers.push_back(std::move(offer));
    }
  }
  // Without a list for the room, the report carries room 0 and no offers.
  gRZSTMgr().stLESeatPropsUseNodeShowed(Value(roomId_), offers, Value(reason));
}

// Sends no statistics itself: the callers report whether the time ran out or the player closed the
// panel.
void SeatPropsUseNode::close() {
  countdown_->stopAllActions();
  setVisible(false);
}

void SeatPropsUseNode::reloadView() {
  // Stops the previous one-second repeat, so that reloading an open panel does not leave two of
  // them ticking. The end time stays as it was, so a reload gives the player no extra seconds.
  countdown_->stopAllActions();
  tick();
  std::weak_ptr<SeatPropsUseNode> weak = weakSelfAs<SeatPropsUseNode>();
  schedule(
      *countdown_,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      1.0);
  // The manager's own list: it changes its rows in place when a prop goes into use.
  const auto& data = gMgr().getSeatPropsManager().getLastRoomSeatPropsData();
  // A named const vector lets the choice below bind to a list in place instead of copying the
  // rows.
  const std::vector<SeatPropRow> none;
  const auto& rows = data ? data->rows : none;
  const std::size_t shown = std::min<std::size_t>(rows.size(), 3);
  // Rows beyond the third are not shown. A card without a row is only hidden and keeps its last
  // one.
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    cards_[i]->setVisible(i < shown);
    if (i < shown) cards_[i]->resetData(rows[i]);
  }
  if (laidOutRows_ != shown) layoutFor(shown);
}

void SeatPropsUseNode::tick() {
  // Taken from the clock rather than counted down, so a late tick still shows the right number.
  // Opened at 100, the panel ends at 115: at 108 it shows 7, and at 115 the remainder is 0 and it
  // closes.
  const std::int64_t remaining = endTime_ - RZTime::GetCurrentTime();
  if (remaining <= 0) {
    close();
    gRZSTMgr().stLESeatPropsUseNodeClicked(Value(roomId_), Value("自动关闭"));
    return;
  }
  countdown_->setString(std::to_string(remaining) + "秒后隐藏");
}

void SeatPropsUseNode::iconOnClicked(SeatPropsCardNode& card) {
  const auto& row = card.getRow();
  auto controller = ControllerBase::current();
  if (!row || !controller || !controller->getAlertRootLayer()) return;
  // The button's box is in the card's coordinates. Converting both corners, not just the origin,
  // gives the dialog a width and height that include any scaling of the card or its parents.
  const eng::Rect box = card.getIconButton()->getBoundingBox();
  const eng::Vec2 origin = card.convertToWorldSpace(box.origin);
  const eng::Vec2 corner = card.convertToWorldSpace({box.getMaxX(), box.getMaxY()});
  controller->getAlertRootLayer()->showRegisteredDialog(
      AlertId::kItemDetail,
      Value::map({{"data", Value::map({{"id", row->itemId}, {"count", row->count}})},
                  {"itemCellRect", Value::list({origin.x, origin.y, corner.x - origin.x, corner.y - origin.y})}}));
}

void SeatPropsUseNode::useOnClicked(SeatPropsCardNode& card) {
  const auto& row = card.getRow();
  if (!row) return;
  // Reported before the busy check, so a click made while a request is pending still counts in the
  // statistics.
  gRZSTMgr().stLESeatPropsUseNodeClicked(Value(roomId_), Value("使用"), Value(row->itemId));
  auto& props = gMgr().getSeatPropsManager();
  if (props.isRequesting()) return;
  props.requestUseSeatProps(row->itemId);
}

void SeatPropsUseNode::buyOnClicked(SeatPropsCardNode& card) {
  const auto& row = card.getRow();
  if (!row) return;
  gRZSTMgr().stLESeatPropsUseNodeClicked(Value(roomId_), Value("购买"), Value(row->itemId));
  auto& props = gMgr().getSeatPropsManager();
  if (props.isRequesting()) return;
  const std::int64_t price = row->diamond;
  // An unknown balance counts as 0, so any positive price then leads to the shortage offer.
  const std::int64_t own = gMgr().getUserManager().getDiamond().value_or(0);
  if (own < price) {
    auto controller = ControllerBase::current();
    if (controller && controller->getAlertRootLayer()) {
      // The offer is given the missing amount: with a price of 60 and 45 owned it is 15. The
      // reason passed here is what handleDidUpdateOrderResult later looks for in the order.
      controller->getAlertRootLayer()->showDiamondNotenoughAlert(static_cast<double>(price - own), kDiamondReason);
    }
    return;
  }
  props.requestBuySeatPropsAndUse(row->itemId, row->goodsId);
}

// tick calls close() directly, so a panel that runs out of time is not counted as closed by hand.
void SeatPropsUseNode::closeOnClicked() {
  close();
  gRZSTMgr().stLESeatPropsUseNodeClicked(Value(roomId_), Value("关闭"));
  gMgr().getSeatPropsManager().didUseNodeCloseByHand();
}

// An already used prop redraws the cards just as a success does. Any other code, or a missing one,
// which reads as 0, leaves them as they are.
void SeatPropsUseNode::handleUseAnswer(const Value& msg) {
  const std::int64_t code = msg["code"].asInt(0);
  if (code == 200 || code == NetCode::GAME_PROP::ALREADY_USED) reloadView();
}

// A second call within the second replaces the first: results at 0 s and 0.4 s open the panel
// once, at 1.4 s.
void SeatPropsUseNode::reopenSoon() {
  reopenTimer_->stopAllActions();
  std::weak_ptr<SeatPropsUseNode> weak = weakSelfAs<SeatPropsUseNode>();
  performWithDelay(
      *reopenTimer_,
      [weak] {
        if (auto self = weak.lock()) self->open(kOpenAfterPurchase);
      },
      1.0);
}

// The order must be paid and its reason must contain kDiamondReason; other text around it does no
// harm. Whether the player is still playing is checked when the result arrives, not again after
// the delay.
void SeatPropsUseNode::handleDidUpdateOrderResult(const Value& msg) {
  const Value& order = msg["data"];
  if (!order.isMap() || !gameManager_) return;
  const auto seat = gameManager_->getSeatData();
  if (!seat || !seat->getIsPlayingWithUid(gameManager_->getSelfUid())) return;
  if (order["status"].asInt(-1) != OrderStatus::kPaySucceeded) return;
  if (order["reason"].str().find(kDiamondReason) == std::string::npos) return;
  reopenSoon();
}

// This result is matched by no reason, so the panel must still be visible for it to count.
void SeatPropsUseNode::handlePackage35PayResult(const Value& msg) {
  const Value& order = msg["data"];
  if (!order.isMap() || order["status"].asInt(-1) != OrderStatus::kPaySucceeded || !isVisible()) return;
  reopenSoon();
}

// Pairs with onExitTransitionStart, which drops all these registrations; a later entry registers
// them afresh.
void SeatPropsUseNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  std::weak_ptr<SeatPropsUseNode> weak = weakSelfAs<SeatPropsUseNode>();
  const auto on = [this, weak](std::string_view name, void (SeatPropsUseNode::*handler)(const Value&)) {
    regMsg(
        *this,
        [weak, handler](const MsgEvent& e) {
          if (auto self = weak.lock()) ((*self).*handler)(e.msg);
        },
        name);
  };
  on("responseUseSeatProps", &SeatPropsUseNode::handleUseAnswer);
  on("responseBuySeatPropsAndUse", &SeatPropsUseNode::handleUseAnswer);
  on("kDidUpdateOrderResult", &SeatPropsUseNode::handleDidUpdateOrderResult);
  on("package35PayResult", &SeatPropsUseNode::handlePackage35PayResult);
}

void SeatPropsUseNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
