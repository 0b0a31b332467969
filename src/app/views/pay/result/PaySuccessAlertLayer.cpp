/*
 * Shows what a paid order brought and animates the gains. init stacks message, award layout,
 * divider and VIP points in a content node while adding up their height, and only then sizes the
 * root and hangs the content in it. Each award layout takes the height used so far and returns the
 * new one. In layout 1 the gifts are gathered first and drawn as cells; those marked for animation
 * then fly one after another into the big icon, and the first copy to land starts the count
 * rolling up.
 */
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ItemIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/result/PayResultAlertLayers.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kTopBand = 84.0f;
constexpr float kBottomMargin = 30.0f;
// A deep orange: the gift counts stand on the cream panel.
constexpr eng::Color3B kOrange{200, 90, 0};

ItemDataPtr configOf(std::int64_t itemId) { return gMgr().getItemManager().getItemConfigDataWithId(itemId); }

// An id without a config gives an empty address; the callers pass a default picture along with it.
std::string middleIconUrlOf(std::int64_t itemId) {
  auto config = configOf(itemId);
  return config ? config->getMiddleIconUrl() : std::string();
}

// The rebate rows of an order as items flagged rebate gifts.
ItemDataList rebateItemsOf(const OrderData& order) {
  // Rows that are not maps or lack a numeric id are skipped one by one, so a bad row does not cost
  // the others. Anything but a list gives no items.
  ItemDataList out;
  const Value& rows = order.getRebateItems();
  if (!rows.isList()) return out;
  for (const Value& row : rows.items()) {
    if (!row.isMap() || !row["id"].isNumber()) continue;
    auto item = ItemData::make(row);
    item->setIsRebateGift(true);
    out.push_back(item);
  }
  return out;
}

}  // namespace

PaySuccessAlertLayer::Params PaySuccessAlertLayer::paramsOf(const Value& args) {
  return {pay::orderFromArgs(args["orderData"]), args["alertInfo"]};
}

// The goods are read for the base before order_ takes the order by move; a null order leaves the
// dialog without goods.
PaySuccessAlertLayer::PaySuccessAlertLayer(Params params)
    : PurchaseAlertLayer(alertDataOf(params.alertInfo), params.orderData ? params.orderData->getGoodsData() : nullptr,
                         std::string()),
      order_(std::move(params.orderData)) {}

void PaySuccessAlertLayer::init() {
  PurchaseAlertLayer::init();
  addPlist("texture/menu_icon.plist");
  pay::loadPurchaseAtlases();
  applyDialogSettings(info_.enableBack, info_.enableOutside);

  // The content is built from the top down in a node whose origin is its top-left corner.
  content_ = eng::Node::create();
  // Counts the depth used so far as a positive number, so children are placed at -height. The root
  // cannot be made yet, because its size depends on the parts that follow.
  float height = 0.0f;
  auto message = pay::newRichText(info_.msg, 23, kMessageWidth, info_.alignment);
  message->setAnchorPoint({0.5f, 1.0f});
  message->setPosition(kWidth / 2.0f, -height);
  message->setName("message");
  content_->addChild(message, 5);
  height += message->getContentSize().height + 16.0f;

  // Any other type, including the 0 used without goods, leaves just the message above the divider.
  const std::int64_t type = goods_ ? goods_->getPaySuccessType() : 0;
  if (type == 1) {
    height = newPaySuccessType1(height);
  } else if (type >= 2 && type <= 4) {
    height = newPaySuccessType2(height, static_cast<int>(type));
  }

  auto line = newScale9Sprite("#public_line_02.png", kWidth / 2.0f, -height - 4.0f, eng::Size{563.0f, 2.0f});
  line->setName("divider");
  content_->addChild(line, 4);
  height += 10.0f;

  const bool vip = gMgr().getVipManager().getCurrentVipData() && sceneServices().isLogin();
  if (vip) {
    vip_ = PayVipInfoNode::create({goods_, 1, order_ ? PayVipInfoNode::pointsAtPaymentOf(*order_) : std::nullopt});
    vip_->setPosition(kWidth / 2.0f, -height - PayVipInfoNode::kSize.height / 2.0f);
    content_->addChild(vip_, 5);
    height += PayVipInfoNode::kSize.height + 10.0f;
  }
  // A configured left title is not enough: without the VIP points the left button is dropped and
  // the right one moves to the middle.
  const bool hasLeft = !info_.leftBtnTitle.empty() && vip;
  const bool hasRight = !info_.rightBtnTitle.empty();
  const float buttons = hasLeft || hasRight ? 88.0f + 10.0f : 0.0f;

  // With 300 of content and a button row, the total is 84 + 300 + 98 + 30 = 512. The content's
  // origin then lies at 428 and its lower end at 128, just above the margin and the button row.
  const float total = kTopBand + height + buttons + kBottomMargin;
  makeRoot({kWidth, total});
  content_->setPosition(0.0f, total - kTopBand);
  root().addChild(content_, 5);
  const float centre = kWidth / 2.0f;
  if (hasLeft)
    left_ =
        makeButton(info_.leftBtnType, info_.leftBtnTitle, {hasRight ? centre - 155.0f : centre, kBottomMargin}, true);
  if (hasRight)
    right_ =
        makeButton(info_.rightBtnType, info_.rightBtnTitle, {hasLeft ? centre + 155.0f : centre, kBottomMargin}, false);
  makeFrame(info_.needCloseBtn);

  if (vip_) {
    // The weak pointer turns the delayed call into a no-op if the VIP node has gone by then.
    std::weak_ptr<PayVipInfoNode> weakVip = vip_;
    performWithDelay(
        *this,
        [weakVip] {
          if (auto node = weakVip.lock()) node->playAddExpAnim();
        },
        kVipStartDelay);
  }
  show(true);
}

// Gathers gifts in a fixed order, first-purchase items, rebates, then VIP, which is also their
// order in the column and in the animation. The block takes 150 of height however many gifts there
// are.
float PaySuccessAlertLayer::newPaySuccessType1(float height) {
  const float centre = kWidth / 2.0f;
  const AwardDataPtr award = order_ ? order_->getAwardData() : nullptr;
  const ItemDataList normal = award ? award->getNormalItemDataArr() : ItemDataList{};
  // Only the first normal item gives the big count; without an award it starts at 0. Other normal
  // items appear only if flagged as first gifts.
  const std::int64_t bigCount = normal.empty() ? 0 : static_cast<std::int64_t>(normal.front()->getCount());

  gifts_.clear();
  for (const auto& item : normal) {
    if (item->getIsFirstGift()) gifts_.push_back({"#public_icon_pay_scgm.png", false, false, true, item});
  }
  if (order_) {
    for (const auto& item : rebateItemsOf(*order_)) gifts_.push_back({"", false, true, true, item});
  }
  VipManager& vip = gMgr().getVipManager();
  if (vip.getCurrentVipData()) {
    const auto begin = vip.getAddGoldBeginLevelVipData(0);
    const std::int64_t beginLevel = begin ? begin->getLevel() : 0;
    const std::int64_t percent = begin ? begin->getShopGoldAddPer() : 0;
    // A player at or above the level where the gold bonus begins sees the VIP items of the award.
    // Below it, gold goods show what that level would add: 1000 gold at 10 percent gives 100, with
    // fractions cut off. That row has animate off, so it never flies into the count. Without a
    // level record both numbers are 0 and the first branch applies from level 0 up.
    if (beginLevel <= vip.getCurrentVipLevel()) {
      if (award && award->getVipItemDataArr()) {
        for (const auto& item : *award->getVipItemDataArr()) gifts_.push_back({"", true, false, true, item});
      }
    } else if (percent > 0 && goods_ && goods_->getItemId() == ItemId::kGold) {
      auto gold = gMgr().getItemManager().createItemData(ItemId::kGold, bigCount * percent / 100);
      gifts_.push_back({"#public_icon_pay_cwvip.png", false, false, false, gold});
    }
  }

  const float middle = -height - 75.0f;
  // The icon makes room for the gift column: it moves from 321.5 to 201.5, and the cells stand at
  // 441.5.
  const float bigX = gifts_.empty() ? centre : centre - 120.0f;
  bigIcon_ = NetImage::create(goods_ ? middleIconUrlOf(goods_->getItemId()) : std::string(), kDefaultLoadImage);
  bigIcon_->setContentSize({100.0f, 100.0f});
  bigIcon_->setAnchorPoint({0.5f, 0.5f});
  bigIcon_->setPosition(bigX, middle + 15.0f);
  bigIcon_->setName("bigIcon");
  content_->addChild(bigIcon_, 5);
  LabelParams count;
  count.text = std::to_string(bigCount);
  count.size = 36;
  // A deeper orange than the captions: the count sits on the pale card and must stay readable.
  count.color = eng::Color4B{190, 80, 0, 255};
  bigCount_ = newTTFLabel(count);
  bigCount_->setAnchorPoint({0.5f, 0.5f});
  bigCount_->setPosition(bigX, middle - 52.0f);
  bigCount_->setName("bigCount");
  content_->addChild(bigCount_, 6);

  giftCells_.clear();
  const float columnCentre = middle + 15.0f - 20.0f;
  // Centres the column on columnCentre with steps of 55: three gifts lie at +55, 0 and -55 from
  // it.
  const float first = columnCentre + 55.0f * static_cast<float>(gifts_.size() - 1) / 2.0f;
  int animated = 0;
  for (std::size_t i = 0; i < gifts_.size(); ++i) {
    auto cell = newGiftCell(gifts_[i]);
    cell->setPosition(centre + 120.0f, first - 55.0f * static_cast<float>(i));
    content_->addChild(cell, 5);
    giftCells_.push_back(cell);
    // Only animated gifts raise the number, so their flights start at 1, 2, 3 seconds with no
    // pause for a row that stays still.
    if (gifts_[i].animate) playFlyGoldAction(gifts_[i], cell, ++animated);
  }
  return height + 150.0f;
}

// The parts have fixed places in a 200 by 50 cell, so plus signs, icons and counts line up down
// the column even where a gift has no flag. At most one flag is made; the VIP badge wins over the
// network flag, and that over the picture.
std::shared_ptr<eng::Node> PaySuccessAlertLayer::newGiftCell(const GiftCell& gift) {
  auto cell = eng::Node::create();
  cell->setContentSize({200.0f, 50.0f});
  cell->setAnchorPoint({0.5f, 0.5f});
  std::shared_ptr<eng::Node> flag;
  if (gift.vipBadge) {
    VipManager& vip = gMgr().getVipManager();
    auto badge = VipIconNode::create();
    // The frame is chosen for level 1 at least, while the digits show the current level as it is.
    const std::int64_t level = std::max<std::int64_t>(1, vip.getCurrentVipLevel());
    badge->setLevelIcon(formatNumberStr(std::to_string(vip.getCurrentVipLevel()), "#font_num_vip_", 1.12),
                        pay::vipBadgeFrame(level));
    badge->setScale(0.45f);
    flag = badge;
  } else if (gift.networkFlag) {
    const Value& icon = gMgr().getStoreManager().getPayRebateIcon();
    // Without a configured string the address stays empty and the built-in picture is the one
    // named as the default.
    auto image =
        NetImage::create(icon.isString() ? NetImageUrl(icon.str()) : std::string(), "#public_icon_pay_hdfl.png");
    image->setContentSize({60.0f, 40.0f});
    image->setAnchorPoint({0.5f, 0.5f});
    flag = image;
  } else if (!gift.flag.empty()) {
    flag = newSprite(gift.flag);
  }
  if (flag) {
    flag->setPosition(32.0f, 25.0f);
    cell->addChild(flag, 1);
  }
  LabelParams text;
  text.size = 22;
  text.color = eng::Color4B{kOrange.r, kOrange.g, kOrange.b, 255};
  text.text = std::string(1, '+');
  auto plus = newTTFLabel(text);
  plus->setAnchorPoint({0.5f, 0.5f});
  plus->setPosition(74.0f, 25.0f);
  cell->addChild(plus, 1);
  auto icon = NetImage::create(gift.item ? middleIconUrlOf(gift.item->getId()) : std::string(), kDefaultLoadImage);
  icon->setContentSize({50.0f, 50.0f});
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(108.0f, 25.0f);
  icon->setName("giftIcon");
  cell->addChild(icon, 1);
  // The label settings of the plus sign are reused with only the text changed, so both look alike.
  // A gift without an item shows 0.
  text.text = std::to_string(gift.item ? static_cast<std::int64_t>(gift.item->getCount()) : 0);
  auto count = newTTFLabel(text);
  count->setAnchorPoint({0.0f, 0.5f});
  count->setPosition(138.0f, 25.0f);
  count->setName("giftCount");
  cell->addChild(count, 1);
  return cell;
}

void PaySuccessAlertLayer::playFlyGoldAction(const GiftCell& gift, const std::shared_ptr<eng::Node>& node, int order) {
  if (!gift.item || !bigIcon_) return;
  // Count and address are copied out so the delayed call does not depend on the gift reference,
  // which points into gifts_.
  const std::int64_t count = static_cast<std::int64_t>(gift.item->getCount());
  const std::string url = middleIconUrlOf(gift.item->getId());
  std::weak_ptr<PaySuccessAlertLayer> weak = weakSelfAs<PaySuccessAlertLayer>();
  std::weak_ptr<eng::Node> weakCell = node;
  performWithDelay(
      *this,
      [weak, weakCell, url, count] {
        auto self = weak.lock();
        auto cell = weakCell.lock();
        if (!self || !cell || !self->bigIcon_) return;
        self->playBigGoldIconAction();
        const eng::Vec2 from = cell->getPosition() + eng::Vec2{-8.0f, 0.0f};
        const eng::Vec2 to = self->bigIcon_->getPosition();
        // Shared by the five copies, so the first to land adds the count and the rest only play
        // the sound. With a flag for each copy the gift would be added five times.
        auto rolled = std::make_shared<bool>(false);
        for (int j = 1; j <= 5; ++j) {
          auto copy = NetImage::create(url, kDefaultLoadImage);
          copy->setContentSize({50.0f, 50.0f});
          copy->setAnchorPoint({0.5f, 0.5f});
          copy->setScale(0.9f);
          copy->setPosition(from);
          self->content_->addChild(copy, 8);
          // The copy is a child of the dialog's content, so its action holds the dialog weakly and
          // does nothing once the dialog is gone.
          std::weak_ptr<PaySuccessAlertLayer> again = self;
          copy->runAction(eng::Sequence::create({eng::DelayTime::create(0.1 * j),
                                                 eng::EaseIn::create(eng::MoveTo::create(0.3, to), 0.5f),
                                                 eng::CallFunc::create([again, rolled, count] {
                                                   auto s = again.lock();
                                                   if (!s) return;
                                                   if (uiKit().playEffect) uiKit().playEffect(soundPath("goods_fly"));
                                                   if (!*rolled) {
                                                     *rolled = true;
                                                     s->playBigGoldLabelAction(count);
                                                   }
                                                 }),
                                                 eng::RemoveSelf::create()}));
        }
      },
      static_cast<double>(order));
}

// The 0.4 s wait matches the landing of the first copy. Five pulses of 0.1 s end at 0.9 s, before
// the next gift starts a second later, and each returns to scale 1.0, so the icon finishes at its
// normal size.
void PaySuccessAlertLayer::playBigGoldIconAction() {
  if (!bigIcon_) return;
  std::vector<eng::FiniteActionPtr> pulses{eng::DelayTime::create(0.4)};
  for (int i = 0; i < 5; ++i) {
    pulses.push_back(eng::ScaleTo::create(0.05, 1.1f));
    pulses.push_back(eng::ScaleTo::create(0.05, 1.0f));
  }
  bigIcon_->runAction(eng::Sequence::create(std::move(pulses)));
}

// Adds one gift to the big count by rolling the label upwards. A count of zero or less leaves the
// label as it is.
void PaySuccessAlertLayer::playBigGoldLabelAction(std::int64_t count) {
  if (!bigCount_ || count <= 0) return;
  // The roll starts from what the label shows now and ends exactly on the sum.
  char* end = nullptr;
  const std::string shown = bigCount_->getString();
  const long long parsed = std::strtoll(shown.c_str(), &end, 10);
  // Text that is empty or not a whole number counts as 0.
  const std::int64_t start = end && *end == '\0' && !shown.empty() ? parsed : 0;
  const std::int64_t target = start + count;
  // Units per second, chosen so the roll lasts about 0.3 s. That is over before the next gift
  // lands, which happens a second later, so each roll starts from a finished sum.
  const double rate = static_cast<double>(count) / 0.3;
  // Lives behind a shared pointer because the lambda captures it as const and still has to advance
  // it from tick to tick.
  auto elapsed = std::make_shared<double>(0.0);
  // The call stops its own repeat; it holds its action weakly (a strong hold would keep both alive).
  auto handle = std::make_shared<std::weak_ptr<eng::Action>>();
  std::weak_ptr<eng::Label> weakLabel = bigCount_;
  std::weak_ptr<PaySuccessAlertLayer> weak = weakSelfAs<PaySuccessAlertLayer>();
  *handle = schedule(
      *bigCount_,
      [weakLabel, weak, handle, elapsed, start, target, rate] {
        auto label = weakLabel.lock();
        if (!label) return;
        *elapsed += 0.03;
        // The random part makes the digits flicker. For a count of 300 the rate is about 1000, so
        // the first tick shows roughly 30 to 130 above the start. It is drawn afresh each time, so
        // a tick may show less than the one before.
        std::uniform_int_distribution<std::int64_t> draw(1, std::max<std::int64_t>(1, static_cast<std::int64_t>(rate)));
        const std::int64_t r = draw(uiKit().random());
        std::int64_t value =
            start + static_cast<std::int64_t>(std::floor(rate * *elapsed + static_cast<double>(r) * 0.1));
        // The random part can overshoot, so the value is capped at the target before it is shown,
        // and the repeat ends there. Depending on the draw this happens after roughly 0.2 to 0.3
        // s.
        if (value >= target) {
          value = target;
          if (auto self = handle->lock()) label->stopAction(self);
        }
        label->setString(std::to_string(value));
      },
      0.03);
}

// Types 2 to 4 share this strip and differ in two points: type 3 may drop a buff item, and type 4
// shows no gift badge.
float PaySuccessAlertLayer::newPaySuccessType2(float height, int type) {
  const AwardDataPtr award = order_ ? order_->getAwardData() : nullptr;
  items_ = award ? award->getNormalItemDataArr() : ItemDataList{};
  if (order_) {
    for (const auto& item : rebateItemsOf(*order_)) items_.push_back(item);
  }
  // Removes the first buff item found, but never the sole item, so the strip is not emptied.
  // Rebate items are already in the list and count towards its size.
  if (type == 3 && items_.size() > 1) {
    auto buff = std::find_if(items_.begin(), items_.end(), [](const ItemDataPtr& item) {
      return pay::itemTypeOf(item->getId()) == pay::kBuffItemType;
    });
    if (buff != items_.end()) items_.erase(buff);
  }
  pay::StripBadges badges;
  badges.gift = type != 4;
  // A rebate buff that is not a number leaves the badge value at its default.
  if (order_ && order_->getRebateBuff().isNumber()) badges.rebateValue = order_->getRebateBuff().asDouble();
  // The strip is placed in the root once the root exists; build it in the content now.
  badges_ = badges;
  // The number of cells is fixed here, so items_ has to be complete, with the buff item removed,
  // before this line.
  strip_ = pay::newItemStrip(static_cast<int>(items_.size()), kStripLimit);
  strip_->setTarget(selfAs<PaySuccessAlertLayer>());
  strip_->setAnchorPoint({0.5f, 1.0f});
  strip_->setPosition(kWidth / 2.0f, -height);
  content_->addChild(strip_, 5);
  // Comes last, once items_, badges_ and the target are set, because loading the cells relies on
  // them.
  strip_->reloadView();
  return height + pay::kStripHeight + 20.0f;
}

}  // namespace mj
