/*
 * Describes one bag entry in a popup and turns its button clicks into actions for the target. init
 * gathers the player's and the managers' state into an ItemDetailContext, and itemDetailTexts and
 * itemDetailButtons derive the wording and the allowed actions from it without asking any manager
 * themselves. init then builds the head and the blocks below it from those results and hands them
 * to the shared item card layout. Clicks go through buttonOnClicked, where one pause flag serves
 * all the buttons, and closing goes through close.
 */
#include "app/views/bag/ItemDetailLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kBottom = 24.0f;  // kept free under the last block

// The format must hold exactly one %lld, matching the long long passed. The result is cut at 199
// bytes, the buffer less its terminating zero.
std::string printed(const char* format, long long value) {
  char text[200];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The name becomes part of the button's node name, such as itemDetail_sale. The empty string is
// reached only by a value outside the enumeration.
const char* actionName(ItemDetailAction action) {
  switch (action) {
    case ItemDetailAction::kSale: return "sale";
    case ItemDetailAction::kMerge: return "merge";
    case ItemDetailAction::kUninstall: return "uninstall";
    case ItemDetailAction::kInstall: return "install";
    case ItemDetailAction::kUse: return "use";
    case ItemDetailAction::kBatchUse: return "batchUse";
    case ItemDetailAction::kExchangeHuafei: return "exchangeHuafei";
    case ItemDetailAction::kExchangeReal: return "exchangeReal";
    case ItemDetailAction::kCoupon: return "coupon";
    case ItemDetailAction::kHongBaoKa: return "hongBaoKa";
    case ItemDetailAction::kGoSeat: return "goSeat";
    case ItemDetailAction::kGoRankMatch: return "goRankMatch";
  }
  return "";
}

}  // namespace

// Starts from the sign-in card's texts and adapts them. Without a configuration only the card's
// own texts are returned and the name stays empty. A timed item goes one of two ways: with no
// positive term its count is printed as the days left after the name, and with a term its end time
// gives a line among the facts.
ItemDetailTexts itemDetailTexts(const ItemData* config, const BagItemData& entry, const ItemDetailContext& context) {
  // The card of the sign-in wheel reads the same configuration; the bag adds what only a bag
  // entry knows (its end time, the red packet's amount) and the noble limit.
  const ItemCardTexts card = itemCardTexts(config, entry.count, context.playerLevel);
  ItemDetailTexts t;
  t.detail = card.detail;
  t.skill = card.skill;
  t.price = card.price;
  if (!config) {
    t.info = card.facts;
    return t;
  }
  t.name = config->getName();
  const bool timed = config->getHasLastDate();
  const Value& termValue = config->getTermOfValidity();
  // A term that is not a number counts as 0, so such a timed item takes the path that reads its
  // count as days.
  const std::int64_t term = termValue.isNumber() ? termValue.asInt() : 0;
  if (timed && term <= 0) t.remainDays = printed("(剩余%lld天)", entry.count);

  // The count holds hundredths of the amount: 250 is shown from 2.5. Dividing by 100.0 instead of
  // 100 keeps the fraction.
  if (config->getType() == kRedPacketType) t.info.push_back("金额: " + numberText(entry.count / 100.0) + "元");
  if (timed && term > 0 && entry.endTime) {
    // The difference can be negative once the end has passed; 45 and -10 both fall under 60 and
    // give the less-than-a-minute text, so getRemainTime is called only with a minute or more
    // left.
    const std::int64_t left = *entry.endTime - context.now;
    t.info.push_back("剩余有效期: " +
                     (left < 60 ? std::string("不足1分钟") : getRemainTime(*entry.endTime, context.now)));
  }
  // The card's own validity line counts the term, not what is left of it: it is replaced above.
  std::vector<std::string> facts = card.facts;
  // Relies on itemCardTexts putting the validity line first. It has to go before the noble limit
  // is inserted, because the position used there counts from the front of the remaining facts.
  if (timed && term > 0 && !facts.empty()) facts.erase(facts.begin());
  const std::int64_t vipLimit = config->getVipLimit();
  if (vipLimit > 0) {
    // Reaching the limit exactly is enough: a limit of 3 is plain for noble level 3 and red for
    // level 2.
    const std::string line = vipLimit <= context.vipLevel
                                 ? printed("贵族限制：%lld级", vipLimit)
                                 : printed("贵族限制：<div fontcolor=#ff0303>%lld级</div>", vipLimit);
    // Goes second when the item has a player level limit, so that this line stays first, and
    // otherwise to the front. The offset of 1 needs the card to have supplied a level line
    // whenever getLevel() is above 0.
    facts.insert(facts.begin() + (config->getLevel() > 0 ? 1 : 0), line);
  }
  // The red packet's amount and the time left are already in the list, so they stand above the
  // card's facts.
  t.info.insert(t.info.end(), facts.begin(), facts.end());
  return t;
}

// The order of the tests is also a priority, since init shows only the first two results. An item
// that can be sold, used and used in bulk, held five times, yields sell, use one and use all, and
// the popup drops the last.
std::vector<ItemDetailButton> itemDetailButtons(const ItemData* config, const BagItemData& entry,
                                                const ItemDetailContext& context) {
  std::vector<ItemDetailButton> out;
  if (!config) return out;
  const std::int64_t type = config->getType();
  // A single item has nothing to batch, so with a count of 1 the plain use title is kept and no
  // use-all button is added.
  const bool batch = config->getEnableBatchUse() && entry.count > 1;
  if (config->getEnableSale()) out.push_back({ItemDetailAction::kSale, "出  售", true});
  if (config->getEnableHe()) out.push_back({ItemDetailAction::kMerge, "合  成"});
  if (config->getEnableEquip()) {
    out.push_back(context.worn ? ItemDetailButton{ItemDetailAction::kUninstall, "卸  下"}
                               : ItemDetailButton{ItemDetailAction::kInstall, "装  备"});
  }
  if (config->getEnableUse()) out.push_back({ItemDetailAction::kUse, batch ? "使用一个" : "使  用"});
  if (batch) out.push_back({ItemDetailAction::kBatchUse, "全部使用"});
  // The buttons from here on depend on the type and not on the enable flags, so they can come on
  // top of the ones above.
  if (type == kHuafeiCardType) out.push_back({ItemDetailAction::kExchangeHuafei, "兑  换"});
  if (type == kRealGoodsType) out.push_back({ItemDetailAction::kExchangeReal, "领  奖"});
  if (type == kCouponType) out.push_back({ItemDetailAction::kCoupon, "使  用"});
  if (type == kHongBaoKaType) out.push_back({ItemDetailAction::kHongBaoKa, "领  奖"});
  // These two shortcuts lead out of the bag and depend on the context too: both need the seat
  // props to be open, and the ranked match one also needs its button to be showing on the home
  // screen.
  if (context.seatPropsOpen && (type == kDoubleCardType || type == kNoLossCardType)) {
    out.push_back({ItemDetailAction::kGoSeat, "立即打牌"});
  }
  if (context.seatPropsOpen && type == kTrophyBonusType && context.rankMatchButtonShown) {
    out.push_back({ItemDetailAction::kGoRankMatch, "前往使用"});
  }
  return out;
}

void ItemDetailLayer::init() {
  AlertLayerBase::init();
  const Value& data = params_["data"];
  // Both early returns come before any node is made, leaving the texts and the button list empty.
  if (!data["id"].isNumber()) return;
  data_ = BagItemData::create(data);
  if (!data_) return;
  addPlist("texture/public.plist");

  BagManager& bag = gMgr().getBagManager();
  UserManager& user = gMgr().getUserManager();
  ItemDetailContext context;
  context.now = RZTime::GetCurrentTime();
  context.playerLevel = user.getNewLevel().value_or(0);
  context.vipLevel = user.getUserVipLevel();
  // The part is remembered only for a worn item. An empty didInstallPartId_ therefore means not
  // worn, and a filled one tells the target which part the item sits on.
  if (auto equip = bag.getEquipWithItemId(data_->id)) {
    context.worn = true;
    didInstallPartId_ = equip->getPartId();
  }
  context.seatPropsOpen = gMgr().getSeatPropsManager().getSeatPropsOpen();
  context.rankMatchButtonShown = gMgr().getRankManager().isNeedShowHomeRankmatchButton();
  // This may be null; both itemDetailTexts and itemDetailButtons accept that, and the popup then
  // has no buttons.
  auto config = gMgr().getItemManager().getItemConfigDataWithId(data_->id);
  texts_ = itemDetailTexts(config.get(), *data_, context);

  // The head: the icon (with the worn badge), the name with its days note, the facts beside the icon.
  eng::Color3B colour = itemcard::kNoQuality;
  // The default colour stays if any link is absent: the configuration, its quality record or that
  // record's font colour.
  if (config) {
    if (auto quality = gMgr().getItemManager().getItemQualityDataWithId(config->getQuality())) {
      if (auto c = quality->getFontColorData()) colour = {c->r, c->g, c->b};
    }
  }
  itemcard::Head head = itemcard::makeHead(
      ItemRecord{data_->id, data_->count}, texts_.name, texts_.info, "itemInfo",
      {.nameSize = 28, .nameColour = colour, .factsRight = itemcard::kInner, .factsLineSpacing = 3.0f});
  if (context.worn) {
    auto badge = newSprite(kWornBadge);
    badge->setName("itemWorn");
    badge->setAnchorPoint({0.0f, 1.0f});
    // The badge hangs by its upper left corner from the icon's upper left corner, whatever the
    // icon's height.
    badge->setPosition(0.0f, head.icon->getContentSize().height);
    head.icon->addChild(badge, 5);
  }
  if (!texts_.remainDays.empty()) {
    auto days = newRZLable({.text = texts_.remainDays, .size = 18, .color = itemcard::kText});
    days->setName("itemRemainDays");
    head.nameNote = days;
  }

  // The blocks under the head, each known in height before the frame is sized.
  const float inner = itemcard::kInnerWidth;
  std::vector<std::shared_ptr<eng::Node>> blocks;
  if (!texts_.detail.empty()) blocks.push_back(itemcard::detailText(texts_.detail, 18));
  if (!texts_.skill.empty()) {
    auto label = newRZLable({.text = texts_.skill,
                             .size = 18,
                             .color = eng::Color4B{140, 80, 30, 255},
                             .align = eng::TextHAlignment::Center,
                             .dimensions = {inner - 20.0f, 0.0f}});
    // A height of 0 in the dimensions lets the text wrap and grow, so the panel can be sized only
    // after the label exists. A label 40 high gives a panel of 56, with 8 free above and below.
    const float h = label->getContentSize().height + 16.0f;
    auto panel = newScale9Sprite(kSkillPanel, std::nullopt, std::nullopt, eng::Size{inner, h});
    panel->setName("itemSkill");
    label->setPosition(inner / 2.0f, h / 2.0f);
    panel->addChild(label, 1);
    blocks.push_back(panel);
  }
  if (!texts_.price.empty()) {
    auto price = itemcard::richText(texts_.price, 23, inner);
    price->setName("itemPrice");
    blocks.push_back(price);
  }
  const auto all = itemDetailButtons(config.get(), *data_, context);
  std::weak_ptr<ItemDetailLayer> weak = weakSelfAs<ItemDetailLayer>();
  // The index counts candidates and not finished buttons, so if one cannot be created the third
  // action does not take its place.
  for (std::size_t i = 0; i < all.size() && i < 2; ++i) {
    const ItemDetailAction action = all[i].action;
    auto button = ButtonHelper::createButtonWithType(all[i].green ? kNewGreenButton : kNewYellowButton,
                                                     ButtonTitle(all[i].title));
    if (!button) continue;
    button->setName(std::string("itemDetail_") + actionName(action));
    button->setScale(kButtonScale);
    button->setAnchorPoint({0.5f, 0.5f});
    // The layer keeps the buttons and each button keeps its listener, so only a weak pointer
    // avoids a cycle. The action is copied because the loop variable is gone by the time of a
    // click.
    button->onButtonClicked([weak, action](RZButton&) {
      if (auto self = weak.lock()) self->buttonOnClicked(action);
    });
    buttons_.emplace_back(action, button);
  }
  if (!buttons_.empty()) {
    float rowHeight = 0.0f;
    // Scaling leaves a node's content size unchanged, so the scale is applied by hand: a button 70
    // high counts as 60.2, and the row becomes 74.2 high.
    for (const auto& [action, button] : buttons_)
      rowHeight = std::max(rowHeight, button->getContentSize().height * kButtonScale);
    rowHeight += 14.0f;
    bottomNode_ = eng::Node::create();
    bottomNode_->setName("itemButtons");
    bottomNode_->setContentSize({inner, rowHeight});
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      // One button stands in the middle, two stand 90 to each side of it.
      const float dx = buttons_.size() == 1 ? 0.0f : (i == 0 ? -kButtonSpread : kButtonSpread);
      buttons_[i].second->setPosition(inner / 2.0f + dx, rowHeight / 2.0f);
      bottomNode_->addChild(buttons_[i].second, 1);
    }
    blocks.push_back(bottomNode_);
  }
  // Touching the texts closes the popup too, so the frame keeps no touch of its own.
  frameNode_ = itemcard::layOut(
      *this, selfAs<ItemDetailLayer>(), head, blocks,
      {.above = itemcard::kTop, .below = kBottom, .closeName = "itemDetailClose", .frameTakesTouches = false});
}

// Null also covers an action the item allows but that was cut off by the limit of two.
std::shared_ptr<RZButton> ItemDetailLayer::getButton(ItemDetailAction action) const {
  for (const auto& [a, button] : buttons_)
    if (a == action) return button;
  return nullptr;
}

void ItemDetailLayer::setItemCellRect(const eng::Rect& rect) {
  const auto& root = getRootNode();
  if (!root) return;
  const eng::Size size = root->getContentSize();
  const eng::Size screen = screenSize();
  // The popup touches the rectangle on the roomier side and is held on the screen by the max or
  // min. With a screen 1280 wide and a popup 400 wide, a rectangle from 900 to 1000 gives 900 -
  // 400 = 500, and one from 100 to 200 gives 200.
  const float left = screen.width - rect.getMaxX() < rect.getMinX()
                         ? std::max(size.width, rect.getMinX()) - size.width
                         : std::min(screen.width - size.width, rect.getMaxX());
  // With more room above, the popup's lower edge lines up with the rectangle's, but is pushed down
  // if the popup would reach into the top 44 units. With more room below, the upper edges line up
  // and the result never falls under 0.
  const float bottom = rect.getMinY() < screen.height - rect.getMaxY()
                           ? std::min(screen.height - size.height - kTopRoom, rect.getMinY())
                           : std::max(size.height, rect.getMaxY()) - size.height;
  root->setPosition(left, bottom);
}

void ItemDetailLayer::buttonOnClicked(ItemDetailAction action) {
  if (clickPaused_ || getHiding()) return;
  // Set before the report, so that a second click, on this or the other button, is already refused
  // while the target is still handling the first.
  clickPaused_ = true;
  std::weak_ptr<ItemDetailLayer> weak = weakSelfAs<ItemDetailLayer>();
  performWithDelay(
      *this,
      [weak] {
        // The popup may be gone when the delay ends, hence the weak pointer.
        if (auto self = weak.lock()) self->clickPaused_ = false;
      },
      kClickPause);
  if (auto* t = targetAs<ItemDetailDidClicked>()) {
    // With a handler present nothing here hides the popup; whether it stays open is the target's
    // decision.
    t->itemDetailDidClicked(*this, action);
    return;
  }
  hide(true);
}

// A target that implements the close report takes over the closing entirely. Its handler must not
// call close() again, as that would lead straight back to the handler without end.
void ItemDetailLayer::close() {
  if (auto* t = targetAs<ItemDetailLayerDidClickedClose>()) {
    t->itemDetailDidClickedClose(*this);
    return;
  }
  hide(false);
}

// The frame's close request takes the same way as any other close, so the target is asked here
// too.
void ItemDetailLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

// Ignores the duration and the delay and sets full size at once, so the popup appears without a
// scaling animation.
void ItemDetailLayer::rootNodeShow(double, double) {
  if (getRootNode()) getRootNode()->setScale(1.0f);
}

}  // namespace mj
