/*
 * Builds the package 36 dialog from the alert's fields: up to three offer slots and a board that
 * tracks spending towards a free reward. initLayout() turns alertInfo and the goods list into
 * nodes, and the message handlers later change the state and redraw from it. display_ and bought_
 * decide what the slots show, while params_.alertInfo decides what the board shows, so each
 * handler updates these before it rebuilds nodes. Slots are indexed from 0 in the arrays and
 * handlers, but from 1 in node names and tags.
 */
#include "app/views/package/Package36AlertLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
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
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kCqg = "#font_num_cqg_";
// Used to place the children of board_, whose coordinates start at the board's own corner and not
// at the dialog's.
constexpr eng::Size kBoardSize{700.0f, 170.0f};
constexpr const char* kBoughtMark = "#public_icon_status_1_ygm.png";

// The name is more than a label for debugging: fillGiftNode() finds the price and discount texts
// by it. An outline of width 2 is added only when a colour for it is given.
std::shared_ptr<eng::Label> text(const std::string& name, const std::string& value, float size, eng::Color4B colour,
                                 std::optional<eng::Color4B> outline = std::nullopt) {
  LabelParams p;
  p.text = value;
  p.size = size;
  p.color = colour;
  auto label = newTTFLabel(p);
  label->setName(name);
  label->setAnchorPoint({0.5f, 0.5f});
  if (outline) label->enableOutline(*outline, 2);
  return label;
}

// A slot without goods reads "0元", so the price label is never left blank.
std::string priceText(const GoodsDataPtr& goods) {
  return goods ? std::to_string(getIntPart(goods->getRmb())) + "元" : std::string("0元");
}

// Counts just the first item of the goods. Null goods, an empty item list and a null first entry
// all give 0, so the caller can format the result without checks.
double firstItemCount(const GoodsDataPtr& goods) {
  if (!goods || goods->getItemDataArr().empty() || !goods->getItemDataArr().front()) return 0;
  return goods->getItemDataArr().front()->getCount();
}

}  // namespace

// A missing or non-numeric end time is passed on as unset and not as 0, which would be a real
// timestamp. Only the goods list is stored here; name, config and bought ids are read from
// alertInfo in initLayout().
Package36AlertLayer::Package36AlertLayer(const PackageAlertData& data)
    : PackageNormalAlertBase(Params{
          nullptr, data.fields["alertInfo"],
          data.fields["endTimestamp"].isNumber() ? std::optional(data.fields["endTimestamp"].asInt()) : std::nullopt,
          std::nullopt}),
      goodsList_(data.goodsDataArr) {}

void Package36AlertLayer::init() {
  PackageNormalAlertBase::init();
  setId(AlertId::kPackage36AlertLayer);
}

// The length of the short form picks the branch. 2 gives "2", one character, and keeps full size;
// 2.5 gives three characters and 10 gives two, so both are printed with one decimal and shrunk to
// 0.9 to fit the tag.
Package36AlertLayer::DiscountText Package36AlertLayer::discountText(double discount) {
  const std::string shortest = package::shortNumber(discount);
  if (shortest.size() == 1) return {shortest + "折", 1.0f};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0.1f折", discount);
  return {buffer, 0.9f};
}

// The first row with a matching gid wins. A row without a gid reads as -1 and so can't match an
// ordinary id, and a goods with no row gets 0.
double Package36AlertLayer::discountOf(std::int64_t gid) const {
  for (const Value& row : config_.items()) {
    if (row["gid"].asInt(-1) == gid) return row["discount"].asDouble(0);
  }
  return 0;
}

// Digits and the three unit pictures share one prefix and one scale so that they line up as a
// single number. The pictures come from the font_num_cqg sheet, which initLayout() loads before
// any markup is set.
std::string Package36AlertLayer::goldMarkup(double amount, double scale) {
  return digitMarkup(package::tenThousands(amount), kCqg, scale) + unitMarkup(kCqg, "wan", scale) +
         unitMarkup(kCqg, "jin", scale) + unitMarkup(kCqg, "bi", scale);
}

bool Package36AlertLayer::isBought(std::int64_t gid) const {
  return std::find(bought_.begin(), bought_.end(), gid) != bought_.end();
}

// Splits the width into four equal parts and uses the three inner borders: slot 0 at 1/4, slot 1
// at 1/2, slot 2 at 3/4. The 4 is kSlots + 1 and has to change along with kSlots.
eng::Vec2 Package36AlertLayer::slotPlace(int slot, float y) const {
  return {kContentSize.width * static_cast<float>(slot + 1) / 4.0f, y};
}

std::shared_ptr<RZButton> Package36AlertLayer::getSlotButton(int slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  // bottoms_ holds either a buy button or a bought mark, and the cast tells them apart. An undrawn
  // slot holds null and gives null as well.
  return std::dynamic_pointer_cast<RZButton>(bottoms_[static_cast<std::size_t>(slot)]);
}
std::shared_ptr<eng::Node> Package36AlertLayer::getSlotBottom(int slot) const {
  return slot < 0 || slot >= kSlots ? nullptr : bottoms_[static_cast<std::size_t>(slot)];
}
std::shared_ptr<eng::Node> Package36AlertLayer::getSlotGift(int slot) const {
  return slot < 0 || slot >= kSlots ? nullptr : gifts_[static_cast<std::size_t>(slot)];
}

void Package36AlertLayer::initLayout() {
  package::loadSheets({"texture/package_36.plist", PackageNormalFrame::kAtlas, "texture/font_num_cqg.plist"});
  // This and the sheets above have to be loaded first, since the sprites below are created from
  // frame names.
  pay::loadPurchaseAtlases();
  const Value& info = params_.alertInfo;
  // Falls back to an empty list, so discountOf() finds no row and reports 0 when the config is
  // missing.
  config_ = info["config"].isList() ? info["config"] : Value::list();
  name_ = info["name"].isString() ? info["name"].str() : std::string();
  // The two lists part ways later: onPayResult() replaces display_, whereas goodsList_ keeps what
  // the dialog was opened with.
  display_ = goodsList_;
  // Must be read before the slots are built, because newBottomNode() asks isBought() to choose
  // between button and mark.
  for (const Value& gid : info["gids"].items()) {
    if (gid.isNumber()) bought_.push_back(gid.asInt());
  }

  auto root = package::addModalRoot(*this, "content", kContentSize);

  auto bg = newSprite("#package_36_bg.png");
  bg->setName("bg");
  bg->setPosition(kContentSize.width / 2.0f, kContentSize.height / 2.0f);
  root->addChild(bg, 0);
  board_ = newSprite("#package_36_ui_03.png");
  board_->setName("board");
  board_->setPosition(kContentSize.width / 2.0f, 395.0f);
  root->addChild(board_, 1);

  RichLabelParams q;
  q.fontSize = 19;
  q.fontColor = {255, 255, 255};
  quota_ = UiRichLabel::create(q);
  quota_->setName("quota");
  quota_->setAnchorPoint(0.5f, 0.5f);
  quota_->setPosition(150.0f, 120.0f);
  board_->addChild(quota_, 2);
  progress_ = ExpProgressWithNumNode::create({eng::Size{194.0f, 32.0f}, true});
  progress_->setName("progress");
  progress_->setAnchorPoint({0.5f, 0.5f});
  progress_->setPosition(150.0f, 70.0f);
  board_->addChild(progress_, 2);
  // The children's names "icon", "light", "gold" and "labelBg" are the keys refreshFinalGift()
  // uses to update this node.
  finalGift_ = eng::Node::create();
  finalGift_->setName("finalGift");
  finalGift_->setPosition(430.0f, 95.0f);
  auto giftIcon = newSprite("#package_public_icon_gift_5.png");
  giftIcon->setName("icon");
  finalGift_->addChild(giftIcon, 1);
  auto giftLight = newSprite("#package_36_light.png");
  giftLight->setName("light");
  giftLight->setVisible(false);
  // Turns a full circle every 3 seconds without end. It starts while the sprite is hidden, so
  // showing it later needs no further step.
  giftLight->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0, 360.0f)));
  finalGift_->addChild(giftLight, 0);
  // 110 is the smallest width of this plate; refreshFinalGift() stretches it when the gold text
  // needs more room.
  auto labelBg = newScale9Sprite("#package_36_ui_01.png", 0.0f, -52.0f, eng::Size{110.0f, 30.0f});
  labelBg->setName("labelBg");
  finalGift_->addChild(labelBg, 2);
  auto finalGold = UiRichLabel::create(RichLabelParams{.charSpace = -2.0f});
  finalGold->setName("gold");
  finalGold->setAnchorPoint(0.5f, 0.5f);
  finalGold->setPosition(0.0f, -52.0f);
  finalGift_->addChild(finalGold, 3);
  board_->addChild(finalGift_, 2);
  auto tip = text("tip", "仅限购买以下礼包", 16, {255, 255, 255, 255});
  // Anchored at its lower right corner, so the text grows to the left from x = 700 - 12 = 688 and
  // stays on the board.
  tip->setAnchorPoint({1.0f, 0.0f});
  tip->setPosition(kBoardSize.width - 12.0f, 8.0f);
  tip_ = tip;
  board_->addChild(tip_, 2);
  // Shares the board with the quota nodes but is never visible together with them; showBoard()
  // switches between the two.
  over_ = newSprite("#package_36_word_01.png");
  over_->setName("rewardOver");
  over_->setPosition(kBoardSize.width / 2.0f, kBoardSize.height / 2.0f);
  board_->addChild(over_, 2);

  LabelParams p;
  p.size = 18;
  p.color = eng::Color4B{255, 160, 0, 255};
  auto countdown = newTTFLabel(p);
  countdown->setName("countdown");
  countdown->setAnchorPoint({1.0f, 0.5f});
  countdown->setPosition(kContentSize.width - 100.0f, 500.0f);
  root->addChild(countdown, 3);
  // The label is handed to the base before the countdown is started, so the countdown has a label
  // to write to from the outset.
  setCountdownLabel(countdown);
  showStartRemainTime(params_.endTimestamp);

  auto frame = PackageNormalFrame::create({"#package_36_title.png", "", "", "", "", true});
  // Makes this dialog the receiver of the frame's close tap, which arrives in
  // frameNodeDidClickedClose().
  frame->setTarget(selfAs<Package36AlertLayer>());
  frame->setPosition(kContentSize.width / 2.0f, kContentSize.height / 2.0f);
  root->addChild(frame, 4);
  setFrame(frame);

  // Bounded by both the slot count and the list. With two goods, slots 0 and 1 are drawn at 1/4
  // and 1/2 of the width, and the third entries of bottoms_ and gifts_ stay null. The frame at
  // order 4 lies above the gifts at 3 and below the buy buttons at 5.
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(display_.size()); ++slot) {
    const GoodsDataPtr& goods = display_[static_cast<std::size_t>(slot)];
    auto bottom = newBottomNode(slot, goods);
    bottom->setPosition(slotPlace(slot, 62.0f));
    root->addChild(bottom, 5);
    bottoms_[static_cast<std::size_t>(slot)] = bottom;
    auto gift = newGiftNode(goods);
    gift->setPosition(slotPlace(slot, 200.0f));
    root->addChild(gift, 3);
    gifts_[static_cast<std::size_t>(slot)] = gift;
  }
  // Comes after the board's nodes exist, since it changes their visibility and content. A numeric
  // payQuota is the sign that there is a quota to show.
  showBoard(info["payQuota"].isNumber());
}

// Runs at layout and again on each status update, so it has to work both with and without an
// earlier reward button. Without a quota it only switches visibility and leaves the old values in
// the hidden nodes.
void Package36AlertLayer::showBoard(bool withQuota) {
  const Value& info = params_.alertInfo;
  for (const auto& node : {std::static_pointer_cast<eng::Node>(quota_), std::static_pointer_cast<eng::Node>(progress_),
                           finalGift_, tip_}) {
    if (node) node->setVisible(withQuota);
  }
  if (over_) over_->setVisible(!withQuota);
  if (reward_) reward_->setVisible(withQuota);
  if (!withQuota) return;
  const std::int64_t quota = info["payQuota"].asInt(0);
  quota_->setString("累计购买<div fontcolor=#00ff1d>" + std::to_string(quota) + "元</div>免费领取");
  progress_->resetExp(info["totalMoney"].asInt(0), quota);
  // The claim state is fixed when the button is created, so a change of status means a new button
  // and not a new caption. Status 1 means the reward can be claimed.
  auto button = newRewardButton(info["status"].asInt(0) == 1);
  if (reward_) {
    // The place is taken over from the old button before that one is removed; the fixed position
    // below serves the first build only.
    button->setPosition(reward_->getPosition());
    reward_->removeFromParent();
  } else {
    button->setPosition(600.0f, 80.0f);
  }
  reward_ = button;
  board_->addChild(reward_, 3);
  refreshFinalGift();
}

void Package36AlertLayer::refreshFinalGift() {
  const Value& info = params_.alertInfo;
  const bool claimable = info["status"].asInt(0) == 1;
  finalGift_->getChildByName("light")->setVisible(claimable);
  finalGift_->getChildByName("icon")->setVisible(!claimable);
  const Value& awards = info["awardItems"];
  // Only the first award is shown, and an empty list gives 0.
  const double gold = awards.size() > 0 ? awards[0]["count"].asDouble(0) : 0.0;
  auto label = std::dynamic_pointer_cast<UiRichLabel>(finalGift_->getChildByName("gold"));
  label->setString(goldMarkup(gold, 0.5));
  auto plate = std::dynamic_pointer_cast<eng::Scale9Sprite>(finalGift_->getChildByName("labelBg"));
  // Measured after setString(), because the width depends on the new text. A text 120 wide needs
  // 135 and stretches the plate of 110, while one of 90 needs 105 and leaves it alone. The plate
  // never shrinks again.
  const float needed = label->getContentSize().width + 15.0f;
  if (plate && plate->getContentSize().width < needed) plate->setContentSize({needed, plate->getContentSize().height});
}

std::shared_ptr<RZButton> Package36AlertLayer::newRewardButton(bool claimable) {
  auto button = ButtonHelper::createButtonWithType(kA2YellowButton, claimable ? "领取" : "未完成");
  button->setName("rewardButton");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setEnabled(claimable);
  // The dialog owns the button and the button owns this listener, so a strong pointer here would
  // keep both alive for good.
  std::weak_ptr<Package36AlertLayer> weak = weakSelfAs<Package36AlertLayer>();
  button->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->rewardOnClicked();
  });
  return button;
}

// Returns a plain sprite for bought goods and a button otherwise, so callers store it as a node
// and use getSlotButton() when they need the button. The check reads bought_, which must be up to
// date before the call.
std::shared_ptr<eng::Node> Package36AlertLayer::newBottomNode(int slot, const GoodsDataPtr& goods) {
  if (goods && isBought(goods->getId())) {
    auto mark = newSprite(kBoughtMark);
    mark->setName("bought" + std::to_string(slot + 1));
    return mark;
  }
  auto button = ButtonHelper::createButtonWithType(kA2YellowButton, std::string(package::kBuyTitle));
  // Slot 0 becomes "buy1" with tag 1.
  button->setName("buy" + std::to_string(slot + 1));
  button->setTag(slot + 1);
  button->setAnchorPoint({0.5f, 0.5f});
  ButtonHelper::addCouponForA2(*button, goods ? Value(goods->getId()) : Value());
  std::weak_ptr<Package36AlertLayer> weak = weakSelfAs<Package36AlertLayer>();
  // Captures the slot number and not the goods, so buyOnClicked() looks up what display_ holds at
  // the time of the tap.
  button->setClickedListener([weak, slot](RZButton& b) {
    if (auto self = weak.lock()) self->buyOnClicked(b, slot);
  });
  return button;
}

// Lays out the fixed parts with empty texts, then leaves all goods-dependent values to
// fillGiftNode(), which is also what refreshes the node after a payment.
std::shared_ptr<eng::Node> Package36AlertLayer::newGiftNode(const GoodsDataPtr& goods) {
  auto gift = eng::Node::create();
  gift->setName("gift");
  auto base = newSprite("#package_36_ui_02.png");
  base->setName("base");
  base->setPosition(0.0f, -40.0f);
  gift->addChild(base, 0);
  auto icon = newSprite("#package_public_icon_gift_1.png");
  icon->setName("icon");
  icon->setScale(0.7f);
  icon->setPosition(0.0f, 20.0f);
  gift->addChild(icon, 1);
  auto price = text("price", "", 23, {255, 255, 255, 255}, eng::Color4B{60, 20, 0, 255});
  price->setPosition(0.0f, -30.0f);
  gift->addChild(price, 2);
  auto gold = UiRichLabel::create(RichLabelParams{.charSpace = -2.0f});
  gold->setName("gold");
  gold->setAnchorPoint(0.5f, 0.5f);
  gold->setPosition(0.0f, -62.0f);
  gift->addChild(gold, 2);
  auto tag = newSprite("#package_36_ui_ts.png");
  tag->setName("tag");
  tag->setRotation(-20.0f);
  tag->setPosition(-62.0f, 45.0f);
  auto discount = text("discount", "", 17, {255, 255, 255, 255}, eng::Color4B{20, 110, 0, 255});
  discount->setPosition(tag->getContentSize().width / 2.0f, tag->getContentSize().height / 2.0f);
  // As a child of the tag the text tilts with it, and half of the tag's size centres it.
  tag->addChild(discount, 1);
  gift->addChild(tag, 3);
  fillGiftNode(*gift, goods);
  return gift;
}

// Changes texts only and can run repeatedly on the same node. Null goods give "0元", a gold amount
// of 0 and a discount of 0.
void Package36AlertLayer::fillGiftNode(eng::Node& gift, const GoodsDataPtr& goods) {
  if (auto price = std::dynamic_pointer_cast<eng::Label>(gift.getChildByName("price")))
    price->setString(priceText(goods));
  if (auto gold = std::dynamic_pointer_cast<UiRichLabel>(gift.getChildByName("gold"))) {
    gold->setString(goldMarkup(firstItemCount(goods), 0.44));
  }
  // The tag follows the slot's goods.
  if (auto tag = gift.getChildByName("tag")) {
    if (auto discount = std::dynamic_pointer_cast<eng::Label>(tag->getChildByName("discount"))) {
      const DiscountText d = discountText(goods ? discountOf(goods->getId()) : 0.0);
      discount->setString(d.text);
      discount->setScale(d.scale);
    }
  }
}

void Package36AlertLayer::buyOnClicked(RZButton& button, int slot) {
  auto controller = ControllerBase::current();
  // Checked before the button is disabled, so after the period's end it stays enabled and each tap
  // can open the warning again.
  if (isPackageDone()) {
    if (controller && controller->getAlertRootLayer())
      controller->getAlertRootLayer()->addAlertLayerWithConfig(kExpireWarning);
    return;
  }
  button.setEnabled(false);
  // A slot outside the display list yields null goods, which skips both the order and its report.
  const GoodsDataPtr goods =
      slot >= 0 && slot < static_cast<int>(display_.size()) ? display_[static_cast<std::size_t>(slot)] : nullptr;
  auto* badge = CouponButtonProtocal::find(button);
  // The badge has to learn the slot's current goods before its coupon is read below, otherwise the
  // coupon could belong to other goods.
  if (badge) badge->updateGoodsDataForCoupon(goods);
  if (goods) {
    const BagItemPtr coupon = badge ? badge->getCouponItemData() : nullptr;
    if (controller) controller->buyGoods(goods, true, name_, coupon);
    const pay::PurchaseReport report{name_, goods};
    const auto payType = report.recommendedPayType();
    // An unknown pay type is reported as an empty value and not left out, which keeps the later
    // arguments in place.
    gRZSTMgr().stLEPayAlertButtonClicked(name_, goods->getId(), payType ? Value(*payType) : Value(),
                                         package::shortNumber(goods->getRmb()) + "元", Value(), report.hasFirstGift());
  }
  // Remembered so that handleDidCancelPay() can enable it again. The pointer is weak because
  // onPayResult() may replace the button in the meantime.
  sender_ = std::static_pointer_cast<RZButton>(button.shared_from_this());
}

// Only sends the request and leaves the button as it is; the outcome is handled in onClaimAnswer()
// and the board changes through onStatusUpdate().
void Package36AlertLayer::rewardOnClicked() {
  gMgr().getPackageManager().requestPackageGetAward(packageServices().uid(), kPid);
}

void Package36AlertLayer::frameNodeDidClickedClose(NodeBase&) {
  Value closed = Value::map({{"pid", kPid}});
  // The key is set even without an end time, then with an empty value.
  closed.set("endTimestamp", getEndTimestamp() ? Value(*getEndTimestamp()) : Value());
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, closed);
  auto target = getTarget();
  // The target is asked by cast whether it handles the closing itself. If it does, hiding the
  // dialog is left to it.
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

// Messages without a data map are ignored. Slots showing the bought mark have no button and are
// passed over.
void Package36AlertLayer::handleDidCancelPay(const Value& event) {
  if (!event["data"].isMap()) return;
  if (auto sender = sender_.lock()) sender->setEnabled(true);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (auto button = getSlotButton(slot)) button->setEnabled(true);
  }
}

// Works in a fixed order: read the new list, record the paid id, then rebuild, because the rebuild
// depends on both. Ids the goods manager doesn't know are skipped, and if none remain the old list
// stays in use.
void Package36AlertLayer::onPayResult(const Value& event) {
  std::vector<GoodsDataPtr> display;
  for (const Value& row : event["displayArr"].items()) {
    if (auto goods = gMgr().getGoodsManager().getGoodsWithId(row["gid"].asInt(0))) display.push_back(goods);
  }
  // The check keeps an id from being stored twice when a result is repeated or the id already came
  // with alertInfo.
  if (event["gid"].isNumber() && !isBought(event["gid"].asInt())) bought_.push_back(event["gid"].asInt());
  if (!display.empty()) display_ = std::move(display);
  auto root = getRootNode();
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(display_.size()); ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot);
    // The bottom node is replaced because a payment can change its kind. If goods 12 was paid and
    // is still listed, its slot turns from button to mark; if 15 took its place, the slot gets a
    // fresh button.
    auto bottom = newBottomNode(slot, display_[i]);
    bottom->setPosition(slotPlace(slot, 62.0f));
    if (bottoms_[i]) bottoms_[i]->removeFromParent();
    root->addChild(bottom, 5);
    bottoms_[i] = bottom;
    if (gifts_[i]) fillGiftNode(*gifts_[i], display_[i]);
  }
}

void Package36AlertLayer::onStatusUpdate(const Value& event) {
  const Value& data = event["data"];
  // Without a numeric quota the stored alertInfo is left untouched and only the view switches.
  if (!data["payQuota"].isNumber()) {
    showBoard(false);
    return;
  }
  // Edits a copy and stores it with setAlertInfo() before redrawing, since showBoard() and
  // refreshFinalGift() read from params_. The award list is replaced only by another list, so an
  // update without one keeps the known reward.
  Value info = params_.alertInfo;
  info.set("status", data["status"]);
  info.set("payQuota", data["payQuota"]);
  info.set("totalMoney", data["totalMoney"]);
  if (data["awardItems"].isList()) info.set("awardItems", data["awardItems"]);
  setAlertInfo(std::move(info));
  showBoard(true);
}

// Code 200 with a data map shows the reward, and 200 without one ends silently. Code 400 gives the
// network toast, and any other code, including a missing one read as 0, gives the toast that the
// event has ended.
void Package36AlertLayer::onClaimAnswer(const Value& event) {
  auto controller = ControllerBase::current();
  if (!controller) return;
  const std::int64_t code = event["code"].asInt(0);
  if (code == 200 && event["data"].isMap()) {
    if (auto alerts = controller->getAlertRootLayer()) alerts->showGainAwardAlert(event["data"]);
    return;
  }
  if (code == 200) return;
  if (auto toasts = controller->getToastRootLayer())
    toasts->addToast(std::string(code == 400 ? kNetworkToast : kEndedToast));
}

void Package36AlertLayer::onEnterTransitionFinish() {
  PackageNormalAlertBase::onEnterTransitionFinish();
  // The handlers touch the board and slot nodes, so they are registered only after the dialog has
  // entered, when the layout is in place.
  regMsg(
      *this, [this](const MsgEvent& e) { onClaimAnswer(e.msg); }, "event_on_package36_update_Award");
  regMsg(
      *this, [this](const MsgEvent& e) { onStatusUpdate(e.msg); }, "event_on_package_gold_outlet");
  regMsg(
      *this, [this](const MsgEvent& e) { onPayResult(e.msg); }, EVENT_PACKAGE36_PAY_RESULT);
}

void registerPackage36Dialog() {
  package::registerPackageDialog(Package36AlertLayer::kPid, AlertId::kPackage36AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Without goods no dialog is created, so the caller has to
                                   // accept a null result.
                                   if (data.goodsDataArr.empty()) return nullptr;
                                   return makeView<Package36AlertLayer>(data);
                                 });
}

}  // namespace mj
