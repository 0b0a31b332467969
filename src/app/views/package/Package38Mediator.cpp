/*
 * Lays out a pick-one-of-three purchase panel and drives it. newPackage38Panel() makes the nodes,
 * with empty placeholders where buttons belong; the mediator finds them by name, puts real buttons
 * in their place, registers for messages and fills everything from data_. Buying takes two steps:
 * payOnClicked() sends the chosen slot to the package manager, and the update message that follows
 * makes onUpdateInfo() place the order. The flag buying_ tells that answer from an ordinary data
 * update, and a cancelled or failed payment clears it and gives the pay button back.
 */
#include "app/views/package/Package38Mediator.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/item/ItemManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kSlot{160.0f, 210.0f};
// Centred at y 42 this area spans 2 to 82 in the slot, while the 120 point icon centred at y 146
// spans 86 to 206, so a tap can't hit both.
constexpr eng::Size kChooseTouch{120.0f, 80.0f};
constexpr float kBarWidth = 360.0f;
constexpr float kBarHeight = 22.0f;

std::shared_ptr<eng::Node> named(const std::string& name, eng::Vec2 at) {
  auto node = eng::Node::create();
  node->setName(name);
  node->setPosition(at);
  return node;
}

std::shared_ptr<eng::Label> text(const std::string& name, float size, eng::Color4B colour, eng::Vec2 at,
                                 eng::Vec2 anchor = {0.5f, 0.5f}) {
  auto l = newTTFLabel({.size = size, .color = colour});
  l->setName(name);
  l->setAnchorPoint(anchor);
  l->setPosition(at);
  return l;
}

std::shared_ptr<eng::Sprite> picture(const std::string& name, const std::string& frame, eng::Vec2 at) {
  auto s = newSprite(frame);
  s->setName(name);
  s->setPosition(at);
  return s;
}

// Takes null and nodes that aren't labels and ignores them, so the result of a lookup by name can
// be passed straight in.
void setText(const std::shared_ptr<eng::Node>& node, const std::string& value) {
  if (auto label = std::dynamic_pointer_cast<eng::Label>(node)) label->setString(value);
}

}  // namespace

// The node names are the contract with the mediator, which finds its parts by them; a renamed node
// would be skipped there without an error. The sample positions inside "Node_desc" are replaced
// once the texts and their widths are known.
std::shared_ptr<eng::Node> newPackage38Panel() {
  const float w = kPackage38PanelSize.width;
  const float h = kPackage38PanelSize.height;
  auto panel = eng::Node::create();
  panel->setName("Panel_package_38");
  panel->setContentSize(kPackage38PanelSize);
  panel->setAnchorPoint({0.5f, 0.5f});

  // "仅需 <price> 元即得 <gold>" packed from the gold leftwards.
  auto desc = named("Node_desc", {w / 2.0f + 150.0f, h - 24.0f});
  desc->addChild(text("Text_gold", 24, {255, 215, 64, 255}, {0.0f, 0.0f}, {1.0f, 0.5f}), 1);
  desc->addChild(picture("Sprite_word_2", "#package_38_word_2.png", {0.0f, 0.0f}), 1);
  desc->addChild(text("Text_price", 24, {255, 215, 64, 255}, {0.0f, 0.0f}, {1.0f, 0.5f}), 1);
  desc->addChild(picture("Sprite_word_1", "#package_38_word_1.png", {-300.0f, 0.0f}), 1);
  panel->addChild(desc, 2);

  for (int slot = 1; slot <= 3; ++slot) {
    auto bg = newScale9Sprite("#package_38_slot.png", 0.0f, 0.0f, kSlot);
    bg->setName("Image_item" + std::to_string(slot));
    bg->setAnchorPoint({0.5f, 0.5f});
    // The slots sit 190 points apart around the middle, at -190, 0 and +190; with a width of 160
    // that leaves gaps of 30.
    bg->setPosition(w / 2.0f + static_cast<float>(slot - 2) * 190.0f, h / 2.0f + 35.0f);
    // The icon's button takes the top 120 points and the choose button's touch area the bottom
    // 80, both inside the slot (so the tip under the slots is no part of a button); the count is
    // drawn on the icon's lower edge, inside the icon it counts.
    bg->addChild(named("Button_icon", {kSlot.width / 2.0f, 146.0f}), 1);
    bg->addChild(named("Button_choose", {kSlot.width / 2.0f, 42.0f}), 1);
    bg->addChild(text("Text_count", 22, {255, 255, 255, 255}, {kSlot.width / 2.0f, 101.0f}), 2);
    auto badge = picture("Sprite_double", "#package_38_double.png", {kSlot.width - 26.0f, kSlot.height - 20.0f});
    badge->setVisible(false);
    bg->addChild(badge, 3);
    panel->addChild(bg, 1);
  }

  // The bar, its tip above and the gold under it share the left part of the bottom line.
  const float barX = 40.0f + kBarWidth / 2.0f;
  // This is the second label called "Text_gold"; the other is inside "Node_desc". It must stay a
  // direct child of the panel, because reloadData() tells the two apart by that.
  panel->addChild(text("Text_gold", 24, {255, 240, 200, 255}, {barX, 26.0f}), 2);
  auto tip1 = named("Node_tip1", {barX, 100.0f});
  tip1->addChild(text("Text_tip_before", 20, {255, 255, 255, 255}, {-62.0f, 0.0f}, {1.0f, 0.5f}), 1);
  setText(tip1->getChildByName("Text_tip_before"), "再玩");
  tip1->addChild(text("Text_times", 22, {255, 215, 64, 255}, {-48.0f, 0.0f}), 2);
  tip1->addChild(text("Text_tip_after", 20, {255, 255, 255, 255}, {-34.0f, 0.0f}, {0.0f, 0.5f}), 1);
  setText(tip1->getChildByName("Text_tip_after"), "局，可获得双倍奖励");
  panel->addChild(tip1, 2);
  auto tip2 = named("Node_tip2", {barX, 100.0f});
  tip2->addChild(text("Text_tip", 20, {255, 215, 64, 255}, {0.0f, 0.0f}), 1);
  setText(tip2->getChildByName("Text_tip"), "已可获得双倍奖励");
  tip2->setVisible(false);
  panel->addChild(tip2, 2);

  auto barBg = newScale9Sprite("#package_38_progress_bg.png", 0.0f, 0.0f, eng::Size{kBarWidth, kBarHeight});
  barBg->setName("Image_progress_bg");
  barBg->setAnchorPoint({0.5f, 0.5f});
  barBg->setPosition(barX, 64.0f);
  auto bar = newScale9Sprite("#package_38_progress_bar.png", 0.0f, 0.0f, eng::Size{0.0f, kBarHeight});
  bar->setName("Image_progress_bar");
  // Anchored at its lower left corner, the bar grows to the right when its width changes.
  bar->setAnchorPoint({0.0f, 0.0f});
  barBg->addChild(bar, 1);
  barBg->addChild(text("Text_progress", 18, {255, 255, 255, 255}, {kBarWidth / 2.0f, kBarHeight / 2.0f}), 2);
  panel->addChild(barBg, 2);
  panel->addChild(named("Button_pay", {w - 110.0f, 64.0f}), 3);
  return panel;
}

// Full is tested first, so 0 of 0 counts as full, in line with the doubled reward in reloadData(),
// and the division can't meet a zero. With a full width of 360, 3 of 10 gives 108 before the lower
// limit applies. The limit kMinBar widens a very small share, but no progress at all gives 0.
float Package38Mediator::barWidth(std::int64_t progress, std::int64_t maxProgress, float full) {
  if (progress >= maxProgress) return full;
  if (maxProgress <= 0 || progress <= 0) return 0.0f;
  const float part = full * static_cast<float>(progress) / static_cast<float>(maxProgress);
  return std::max(part, kMinBar);
}

// The order matters: reloadData() fills the buttons that build() creates.
Package38Mediator::Package38Mediator(const std::shared_ptr<eng::Node>& panel, Value data, GoodsDataPtr goods)
    : Mediator(panel), data_(std::move(data)), goods_(std::move(goods)) {
  pid_ = data_["pid"].asInt(kPid);
  name_ = data_["name"].isString() ? data_["name"].asString() : "";
  build();
  listen();
  reloadData();
}

// The message handlers hold a bare this, so they must be gone before the object is. onCleanup()
// removes them as well, for the case that the panel is cleaned up first.
Package38Mediator::~Package38Mediator() { unregAllMsg(*this); }

void Package38Mediator::onCleanup() {
  unregAllMsg(*this);
  Mediator::onCleanup();
}

RZButton* Package38Mediator::getChooseButton(int slot) const {
  return slot >= 1 && slot <= 3 ? choose_[static_cast<std::size_t>(slot - 1)].get() : nullptr;
}

RZButton* Package38Mediator::getIconButton(int slot) const {
  return slot >= 1 && slot <= 3 ? icons_[static_cast<std::size_t>(slot - 1)].get() : nullptr;
}

// Swaps the placeholders for real buttons of the same name and position. A slot with a missing
// node is skipped and its entries stay null, which the getters pass on and later code checks for.
void Package38Mediator::build() {
  std::weak_ptr<Mediator*> alive = lifeline();
  for (int slot = 1; slot <= 3; ++slot) {
    auto holder = findViewByName("Image_item" + std::to_string(slot));
    if (!holder) continue;
    auto iconPlace = eng::findNodeByName(*holder, "Button_icon");
    auto choosePlace = eng::findNodeByName(*holder, "Button_choose");
    if (!iconPlace || !choosePlace) continue;
    auto icon = ButtonHelper::createScaleButton(ItemNode::create(false), 1.05f, eng::Size{120.0f, 120.0f});
    icon->setName("Button_icon");
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(iconPlace->getPosition());
    iconPlace->getParent()->addChild(icon, 1);
    iconPlace->removeFromParent();
    icons_[static_cast<std::size_t>(slot - 1)] = icon;

    // The picked slot's button is the disabled one, drawn as "已选".
    auto face = newSprite("#package_38_choose.png");
    auto picked = newSprite("#package_38_chosen.png");
    auto choose = ButtonHelper::createScaleButtonEx(face, nullptr, picked, 1.05f, kChooseTouch);
    face->setPosition(kChooseTouch.width / 2.0f, kChooseTouch.height / 2.0f);
    picked->setPosition(kChooseTouch.width / 2.0f, kChooseTouch.height / 2.0f);
    choose->setName("Button_choose");
    choose->setTag(slot);
    choose->setAnchorPoint({0.5f, 0.5f});
    choose->setPosition(choosePlace->getPosition());
    // The button belongs to the panel's node tree and may outlive the mediator. The lifeline is
    // therefore tested before this is used.
    choose->setClickedListener([alive, this, slot](RZButton&) {
      if (alive.lock()) this->choose(slot);
    });
    choosePlace->getParent()->addChild(choose, 1);
    choosePlace->removeFromParent();
    choose_[static_cast<std::size_t>(slot - 1)] = choose;
  }
  // Slot 1 starts as the picked one. This has to agree with the initial chosen_, or choose()
  // wouldn't enable this button again when another slot is picked.
  if (choose_[0]) choose_[0]->setEnabled(false);

  if (auto place = findViewByName("Button_pay")) {
    pay_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kBuyTitle));
    pay_->setName("Button_pay");
    pay_->setAnchorPoint({0.5f, 0.5f});
    pay_->setPosition(place->getPosition());
    // Bound without goods: the package is sold without a coupon.
    ButtonHelper::addCouponForA1(*pay_, Value());
    pay_->setClickedListener([alive, this](RZButton& b) {
      if (alive.lock()) payOnClicked(b);
    });
    place->getParent()->addChild(pay_, 3);
    place->removeFromParent();
  }
}

void Package38Mediator::listen() {
  regMsg(
      *this, [this](const MsgEvent& e) { onCancelPay(e.msg); }, "didCancelPay");
  regMsg(
      *this, [this](const MsgEvent& e) { onPayResult(e.msg); }, "package38PayResult");
  regMsg(
      *this, [this](const MsgEvent& e) { onGetInfo(e.msg); }, "package38GetInfoSuccessful");
  regMsg(
      *this, [this](const MsgEvent& e) { onUpdateInfo(e.msg); }, "package38UpdateInfoSuccessful");
}

// Redraws the whole panel from data_ and may run as often as new data comes. The chosen slot isn't
// part of the data and stays as it is.
void Package38Mediator::reloadData() {
  if (!data_.isMap() || !getComponent()) return;
  const std::int64_t gold = data_["gold"].asInt(0);
  const std::string price = package::shortNumber(data_["price"].asDouble(0));
  if (auto desc = findViewByName("Node_desc")) {
    auto goldText = eng::findNodeByName(*desc, "Text_gold");
    auto word = eng::findNodeByName(*desc, "Sprite_word_2");
    auto priceText = eng::findNodeByName(*desc, "Text_price");
    auto lead = eng::findNodeByName(*desc, "Sprite_word_1");
    if (goldText && word && priceText && lead) {
      setText(goldText, std::to_string(gold));
      setText(priceText, price);
      // The texts are set first because their widths decide the positions. With the gold's right
      // edge at 0 and widths of 60 for the gold, 80 for the word, 30 for the price and 100 for the
      // lead, the word is centred at -100, the price ends at -140 and the lead is centred at -220.
      word->setPositionX(goldText->getPositionX() - goldText->getContentSize().width -
                         word->getContentSize().width / 2.0f);
      priceText->setPositionX(word->getPositionX() - word->getContentSize().width / 2.0f);
      lead->setPositionX(priceText->getPositionX() - priceText->getContentSize().width -
                         lead->getContentSize().width / 2.0f);
    }
  }
  if (auto component = getComponent()) {
    // Looks at direct children alone, since a search by name through the whole panel could return
    // the "Text_gold" inside "Node_desc".
    for (const auto& child : component->getChildren()) {
      if (child->getName() == "Text_gold") setText(child, std::to_string(gold) + "金币");
    }
  }

  const std::int64_t progress = data_["progress"].asInt(0);
  const std::int64_t maxProgress = data_["maxProgress"].asInt(0);
  const bool doubled = progress >= maxProgress;
  const Value& items = data_["itemDatas"];
  for (int slot = 1; slot <= 3; ++slot) {
    const Value& item = items[std::to_string(slot)];
    // The items are keyed "1" to "3". The first gap ends the loop, so the slots after it keep what
    // they showed before.
    if (!item.isMap() || !item["id"].isNumber()) break;
    auto holder = findViewByName("Image_item" + std::to_string(slot));
    if (!holder) break;
    const std::int64_t id = item["id"].asInt();
    const std::optional<std::int64_t> count =
        item["count"].isNumber() ? std::optional(item["count"].asInt()) : std::nullopt;
    const ItemRecord record{id, count};
    if (const auto& icon = icons_[static_cast<std::size_t>(slot - 1)]) {
      for (const auto& child : icon->getChildren()) {
        if (auto itemNode = std::dynamic_pointer_cast<ItemNode>(child)) {
          itemNode->resetData(record);
          itemNode->setAnchorPoint({0.5f, 0.5f});
          // This is the centre of the 120 by 120 icon button.
          itemNode->setPosition(60.0f, 60.0f);
        }
      }
      // The listener is set at each reload and holds its own copy of the record, so the tooltip
      // matches the item now shown.
      icon->setClickedListener([record](RZButton& b) { package::showItemTooltip(b, record); });
    }
    const auto config = gMgr().getItemManager().getItemConfigDataWithId(id);
    const bool days = config && config->getHasLastDate();
    // Items that have a last date are counted in days: a count of 7 reads "7天" for them and "7"
    // for others.
    setText(eng::findNodeByName(*holder, "Text_count"), (count ? std::to_string(*count) : "") + (days ? "天" : ""));
    if (auto badge = eng::findNodeByName(*holder, "Sprite_double")) badge->setVisible(doubled);
  }

  auto tip1 = findViewByName("Node_tip1");
  auto tip2 = findViewByName("Node_tip2");
  if (tip1 && tip2) {
    tip1->setVisible(!doubled);
    tip2->setVisible(doubled);
    // Written only while progress is below the maximum, so the number is above zero: 3 of 10
    // leaves 7 rounds.
    if (!doubled) setText(eng::findNodeByName(*tip1, "Text_times"), std::to_string(maxProgress - progress));
  }
  if (auto barBg = findViewByName("Image_progress_bg")) {
    if (auto bar = std::dynamic_pointer_cast<eng::Scale9Sprite>(eng::findNodeByName(*barBg, "Image_progress_bar"))) {
      const eng::Size full = barBg->getContentSize();
      const float width = barWidth(progress, maxProgress, full.width);
      bar->setContentSize({width, full.height});
      bar->setVisible(width > 0.0f);
    }
    setText(eng::findNodeByName(*barBg, "Text_progress"), std::to_string(progress) + "/" + std::to_string(maxProgress));
  }
  if (pay_) {
    const bool able = data_["isAbleBuy"].truthy();
    pay_->setEnabled(able);
    pay_->setTitleForState(std::string(able ? kBuyTitle : kTomorrowTitle));
    // The disabled state has its own title, so it is set too; otherwise the button could show the
    // wrong words when it can't be tapped.
    pay_->setTitleForState(std::string(able ? kBuyTitle : kTomorrowTitle), kDisabledButtonState);
  }
}

// Keeps one choose button disabled, the picked one. An unknown slot or the one already picked
// changes nothing.
void Package38Mediator::choose(int slot) {
  RZButton* picked = getChooseButton(slot);
  if (!picked || slot == chosen_) return;
  if (RZButton* before = getChooseButton(chosen_)) before->setEnabled(true);
  picked->setEnabled(false);
  chosen_ = slot;
}

// No order is placed here. The flag is set before the request goes out, so that onUpdateInfo()
// finds it set when the answer comes. The slot number travels as "level", and the host is told
// last, if it is still alive and implements the interface.
void Package38Mediator::payOnClicked(RZButton& button) {
  buying_ = true;
  button.setEnabled(false);
  gMgr().getPackageManager().requestPackageUpdate(packageServices().uid(),
                                                  Value::map({{"pid", pid_}, {"level", chosen_}}));
  if (auto host = target_.lock()) {
    if (auto* t = dynamic_cast<Package38MediatorOnPayButtonOnClicked*>(host.get()))
      t->package38MediatorOnPayButtonOnClicked(button);
  }
}

// While buying_ is set, the message is taken as the go-ahead for the order and its data isn't
// applied. The flag is cleared at once, so the next update is treated as plain data and can't
// order again. The coupon is read from the pay button at this moment.
void Package38Mediator::onUpdateInfo(const Value& msg) {
  if (buying_) {
    buying_ = false;
    if (!goods_) return;
    const BagItemPtr coupon = pay_ ? couponItemDataOf(*pay_) : nullptr;
    if (auto controller = ControllerBase::current()) controller->buyGoods(goods_, true, name_, coupon);
    return;
  }
  onGetInfo(msg);
}

// Data that is no map is dropped and the panel keeps its last state.
void Package38Mediator::onGetInfo(const Value& msg) {
  if (!msg["data"].isMap()) return;
  data_ = msg["data"];
  reloadData();
}

// Clearing the flag matters as much as enabling the button: an update that comes later then
// refreshes the panel instead of placing an order.
void Package38Mediator::giveButtonBack() {
  buying_ = false;
  if (!pay_) return;
  pay_->setEnabled(true);
  pay_->setTitleForState(std::string(kBuyTitle));
}

// The goods id is compared so that a cancelled order for other goods leaves this button alone.
void Package38Mediator::onCancelPay(const Value& msg) {
  const Value& goods = msg["data"];
  if (goods_ && goods["id"].isNumber() && goods["id"].asInt() == goods_->getId()) giveButtonBack();
}

// Reacts to a failed payment and lets other states pass. The order names its goods by "goodsId",
// whereas the cancel message carries the goods with "id".
void Package38Mediator::onPayResult(const Value& msg) {
  const Value& order = msg["data"];
  if (order["status"].asInt(-1) != OrderStatus::kPayFailed) return;
  if (goods_ && order["goodsId"].isNumber() && order["goodsId"].asInt() == goods_->getId()) giveButtonBack();
}

}  // namespace mj
