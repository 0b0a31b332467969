/*
 * Lays out an offer panel of fixed size: cost, price and gold on the left, the remaining gifts in
 * a grid on the right. init splits the goods' gifts into one gold amount and the others, shows the
 * gold through goldMarkup and hands the rest to resetItemView, which starts its grid at the corner
 * given by itemAreaStart. A tap on the buy button disables it and starts the purchase, and the
 * cancel message subscribed to on entering enables it again. Without goods, init stops after the
 * background.
 */
#include "app/views/activity/ActivityPackage20Layer.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/goods/GoodsManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kItemAreaSize{270, 200};
constexpr float kColumnGap = 18.0f;
constexpr float kRowGap = 8.0f;

}  // namespace

ActivityPackage20Layer::ActivityPackage20Layer(const Value& args) : ActivityPackagePanel(kSize) { readRecord(args); }

std::string ActivityPackage20Layer::goldMarkup(std::int64_t gold) {
  return "<div fontsize=32>" + std::to_string(gold) + "</div><div fontsize=32 fontcolor=#fffc00>金币</div>";
}

// With the area height of 200 used here, one item starts at (94, 164), three at (0, 164) and four
// or more at (0, 200), so that further rows have the full height. Zero also lands in the default,
// but resetItemView returns before asking.
eng::Vec2 ActivityPackage20Layer::itemAreaStart(std::size_t count, float areaHeight) {
  switch (count) {
    case 1: return {94.0f, areaHeight - 36.0f};
    case 2: return {49.0f, areaHeight - 36.0f};
    case 3: return {0.0f, areaHeight - 36.0f};
    default: return {0.0f, areaHeight};
  }
}

void ActivityPackage20Layer::init() {
  if (!beginRecordLayout({kSheet, kDigitSheet})) return;
  const float middle = size_.width / 2.0f;
  const float top = size_.height;

  // Two framed backgrounds: the offer on the left, the items on the right.
  const eng::Size half{size_.width / 2.0f - 30.0f, size_.height - 130.0f};
  // For a panel of 705 x 465 each frame is 322.5 x 335. The centres lie half a frame plus 10 from
  // the middle, which leaves a gap of 20 between the frames.
  for (float x : {middle - half.width / 2.0f - 10.0f, middle + half.width / 2.0f + 10.0f}) {
    auto frame = newScale9Sprite("#public_alert_inner_bg.png", x, top - 20.0f - half.height / 2.0f, half);
    addChild(frame, 1);
  }
  // This is the centre of the left frame, not its edge, which is why the labels below are anchored
  // at their middle.
  const float left = middle - half.width / 2.0f - 10.0f;

  RichLabelParams digits;
  digits.fontSize = 24;
  auto cost = UiRichLabel::create(digits);
  cost->setString("原价" + formatNumberStr(std::to_string(liveops::intOf(record_["cost"])), kDigitPrefix, 0.58));
  cost->setAnchorPoint({0.5f, 0.5f});
  cost->setPosition(left, top - 70.0f);
  cost->setName("package20Cost");
  addChild(cost, 2);
  auto price = UiRichLabel::create(digits);
  price->setString(formatNumberStr(package::shortNumber(goods_->getRmb()), kDigitPrefix, 1.0) + "元");
  price->setAnchorPoint({0.5f, 0.5f});
  price->setPosition(left, top - 140.0f);
  price->setName("package20Price");
  addChild(price, 2);

  std::vector<ItemRecord> others;
  std::optional<std::int64_t> gold;
  for (const ItemDataPtr& item : goods_->getGiftItemDataArr()) {
    // Just the first gold entry becomes the headline amount; a second one with the same id falls
    // through and is shown as an ordinary item.
    if (item->getId() == kGoldItem && !gold) {
      gold = item->getCount();
      continue;
    }
    others.push_back(ItemRecord{item->getId(), item->getCount()});
  }

  // The backing and the label are made even without gold and merely hidden below, so their getters
  // return nodes after a complete layout.
  goldBacking_ = newSprite(kGoldBacking, left, top - 230.0f);
  goldBacking_->setName("package20GoldBacking");
  addChild(goldBacking_, 2);
  RichLabelParams goldParams;
  goldParams.fontSize = 32;
  goldParams.maxWidth = 206;
  goldParams.align = eng::TextHAlignment::Center;
  gold_ = UiRichLabel::create(goldParams);
  gold_->setAnchorPoint({0.5f, 0.5f});
  gold_->setPosition(left, top - 230.0f);
  gold_->setName("package20Gold");
  addChild(gold_, 3);
  if (gold) {
    gold_->setString(goldMarkup(*gold));
  } else {
    gold_->setVisible(false);
    goldBacking_->setVisible(false);
  }

  itemArea_ = eng::Node::create();
  itemArea_->setContentSize(kItemAreaSize);
  // Anchored at the top centre, so the area hangs down from 50 below the panel's top.
  itemArea_->setAnchorPoint({0.5f, 1.0f});
  itemArea_->setPosition(middle + half.width / 2.0f + 10.0f, top - 50.0f);
  itemArea_->setName("package20Items");
  addChild(itemArea_, 2);
  // Must follow the creation of itemArea_, because resetItemView places nothing while the area is
  // null.
  resetItemView(others);

  if (makeBuyButton(*this, kBuyTitle, goods_->toTable(), &ActivityPackage20Layer::confirmOnClicked)) {
    buy_->setAnchorPoint({0.5f, 0.0f});
    buy_->setPosition(middle, 25.0f);
    addChild(buy_, 3);
  }
}

// Replaces the whole grid and can be called again. The old buttons leave their parent first, since
// clearing the vector alone would keep them on screen. An empty list just clears the area.
void ActivityPackage20Layer::resetItemView(const std::vector<ItemRecord>& items) {
  for (const auto& button : items_) button->removeFromParent();
  items_.clear();
  if (!itemArea_ || items.empty()) return;
  const eng::Vec2 start = itemAreaStart(items.size(), kItemAreaSize.height);
  float width = 0.0f;
  for (std::size_t k = 0; k < items.size(); ++k) {
    auto button = giftButton(items[k], kItemScale);
    const eng::Size s = button->getContentSize();
    // The scaled width of the first button sets the pitch in both directions, so the grid expects
    // square buttons of equal size.
    if (k == 0) width = s.width * kItemScale;
    const float row = static_cast<float>(k / 3);
    const float column = static_cast<float>(k % 3);
    // Item index 4 gets row 1 and column 1: one width plus 18 to the right of the start and one
    // width plus 8 below it.
    const eng::Vec2 corner{start.x + column * (width + kColumnGap), start.y - row * (width + kRowGap)};
    // giftButton anchors its button at the centre and scales the node, so half of the scaled size
    // is added to get from the corner to the centre.
    button->setPosition(corner.x + s.width * kItemScale / 2.0f, corner.y - s.height * kItemScale / 2.0f);
    itemArea_->addChild(button, 1);
    items_.push_back(button);
  }
}

void ActivityPackage20Layer::onEnterTransitionFinish() {
  ActivityPackagePanel::onEnterTransitionFinish();
  if (goods_) listenCancelPay(goods_->getId());
}

void ActivityPackage20Layer::confirmOnClicked(RZButton& button) {
  if (!goods_) return;
  // Disabled before the purchase starts, and enabled again by the cancel message for these goods.
  button.setEnabled(false);
  package::reportButton(kReason, kBuyTitle, goods_);
  buyWithCoupon(goods_, kReason, button);
}

}  // namespace mj
