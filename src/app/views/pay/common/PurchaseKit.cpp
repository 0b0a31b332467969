/*
 * Supplies the purchase dialogs with their settings, statistics, contact button, item strip and
 * text labels. The functions keep no state of their own: each call asks the managers and services
 * again, so a dialog sees the values of the moment it is built. For a strip, stripLayout works out
 * the spacing, newItemStrip applies it to a grid, and newStripCell later draws each cell when the
 * grid's owner is asked for one. The report methods fill in a recommended pay type where the
 * caller has none to give.
 */
#include "app/views/pay/common/PurchaseKit.h"

#include "app/GlobalMgr.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/item/ItemManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/UmengConfig.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj::pay {

void loadPurchaseAtlases() {
  addPlist(kPublicAtlas);
  addPlist(kPayAtlas);
}

PurchaseSettings purchaseSettings() {
  const CommerceServices& s = commerceServices();
  PurchaseSettings settings;
  settings.buttonMode = s.paramSwitch(kConfigPayIsUseButtonMode);
  settings.showIcons = s.paramSwitch(kConfigPayIsShowIcon);
  settings.cancelTitle = s.paramText(kConfigPayCancelTitle);
  settings.confirmTitle = gMgr().getPayManager().getConfirmTitle();
  // The number the customer-service dialog shows too.
  settings.serviceCall = sceneServices().onlineText(kConfigServiceCall);
  return settings;
}

Value payTypeList(const std::vector<std::int64_t>& types) {
  Value list = Value::list();
  for (std::int64_t t : types) list.push(t);
  return list;
}

std::optional<std::int64_t> PurchaseReport::recommendedPayType() const {
  if (!goods) return std::nullopt;
  return gMgr().getPayManager().getGoodsRecommendPayType(*goods);
}

bool PurchaseReport::hasFirstGift() const { return goods && gMgr().getGoodsManager().isHaveFirstGift(*goods); }

namespace {

// A missing number becomes an empty Value, so the report can tell "none" from 0.
Value optionalNumber(std::optional<std::int64_t> n) { return n ? Value(*n) : Value(); }

}  // namespace

void PurchaseReport::showed(const std::vector<std::int64_t>& shown, const Value& extra) const {
  const auto recommended = recommendedPayType();
  // An empty shown list is reported as the recommended type alone. With nothing shown and type 7
  // recommended the list is {7}; with no recommendation either, it stays empty.
  Value list = shown.empty() ? (recommended ? payTypeList({*recommended}) : Value::list()) : payTypeList(shown);
  gRZSTMgr().stLEPayAlertShowed(reason, goods ? Value(goods->getId()) : Value(), optionalNumber(recommended), list,
                                hasFirstGift(), extra);
}

void PurchaseReport::clicked(std::optional<std::int64_t> payType, const Value& label,
                             const std::vector<std::int64_t>& shown, bool recommendWhenNone) const {
  // This fallback has to run before the list is built, because an empty shown list takes its
  // single entry from payType. With recommendWhenNone false and no type given, both the type and
  // that list are reported empty.
  if (!payType && recommendWhenNone) payType = recommendedPayType();
  Value list = shown.empty() ? (payType ? payTypeList({*payType}) : Value::list()) : payTypeList(shown);
  gRZSTMgr().stLEPayAlertButtonClicked(reason, goods ? Value(goods->getId()) : Value(), optionalNumber(payType), label,
                                       list, hasFirstGift());
}

std::shared_ptr<RZButton> newContactButton(float width, eng::Color3B colour) {
  auto face = eng::Node::create();
  face->setContentSize({width, 70.0f});
  const eng::Color4B ink{colour.r, colour.g, colour.b, 255};
  LabelParams line;
  line.text = std::string(kNoPayTypeText);
  line.size = 18;
  line.color = ink;
  auto text = newTTFLabel(line);
  text->setAnchorPoint({0.5f, 0.5f});
  text->setPosition(width / 2.0f, 48.0f);
  face->addChild(text);
  // Copying the first line's parameters keeps the number in the same size and colour; just the
  // text differs.
  LabelParams phone = line;
  phone.text = purchaseSettings().serviceCall;
  auto number = newTTFLabel(phone);
  number->setAnchorPoint({0.5f, 0.5f});
  number->setPosition(width / 2.0f, 20.0f);
  face->addChild(number);
  // The number is underlined by a one-point line as wide as it.
  const float numberWidth = number->getContentSize().width;
  auto underline = eng::DrawNode::create();
  // The line is centred like the number: for a width of 524 and a number 120 wide it runs from x
  // 202 to 322.
  underline->drawLine({width / 2.0f - numberWidth / 2.0f, 9.0f}, {width / 2.0f + numberWidth / 2.0f, 9.0f},
                      eng::Color4F{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f}, 1.0f);
  face->addChild(underline);
  return ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale, eng::Size{width, 70.0f});
}

StripLayout stripLayout(int count, float widthLimit) {
  StripLayout layout;
  const float n = static_cast<float>(count);
  // Both comparisons are strict, so a strip that would exactly reach the limit takes the next,
  // tighter layout. With a limit of 524, two cells need 416 and keep the gap of 90. Three would
  // need 614, but at a gap of 50 only 494, so they are stretched: (524 - 344) / 3 gives a gap of
  // 60. Four need 652 even at 50 and therefore scroll.
  if (n * (kStripCell + 90.0f) + 20.0f < widthLimit) {
    layout.gap = 90.0f;
    layout.width = n * (kStripCell + 90.0f) + 20.0f;
  } else if (n * (kStripCell + 50.0f) + 20.0f < widthLimit) {
    // The count is not 0 here: an empty strip either passes the first test or fails both, so the
    // division is sound. The result lies above 50, because the condition just passed guarantees
    // it.
    layout.gap = (widthLimit - (kStripCell * n + 20.0f)) / n;
    layout.width = widthLimit;
  } else {
    layout.gap = 50.0f;
    layout.leftPadding = -25.0f;
    layout.width = widthLimit;
    layout.scrolls = true;
  }
  return layout;
}

std::shared_ptr<GridViewLayer> newItemStrip(int count, float widthLimit) {
  const StripLayout layout = stripLayout(count, widthLimit);
  // The grid is returned without a target and without cells. The caller has to set the target
  // before reloadView, or there is nobody to supply them.
  auto grid = GridViewLayer::create();
  grid->setSize({layout.width, kStripHeight});
  grid->setCellNumber(count);
  grid->setRow(1);
  grid->setCellSize({kStripCell, kStripCell});
  grid->setCellPaddingSize({layout.gap, 0.0f});
  grid->setViewPaddingRect({layout.leftPadding, 15.0f, 10.0f, 0.0f});
  grid->setIsFillLeftRight(true);
  grid->setAutoEnableScroll(true);
  grid->setOnceUpdateCellCount(-1);
  return grid;
}

std::int64_t itemTypeOf(std::int64_t itemId) {
  auto config = gMgr().getItemManager().getItemConfigDataWithId(itemId);
  return config ? config->getType() : 0;
}

std::shared_ptr<eng::Node> newCellRedFlag(const std::string& text) {
  LabelParams params;
  params.text = text;
  params.size = 20;
  params.color = eng::Color4B{255, 255, 255, 255};
  auto label = newTTFLabel(params);
  // The tag grows with its text: a label 40 wide gives a tag 66 wide, with the label centred at x
  // 33.
  const float width = label->getContentSize().width + 26.0f;
  auto tag = newScale9Sprite("#public_redpoint_1.png", std::nullopt, std::nullopt, eng::Size{width, 36.0f});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(width / 2.0f, 18.0f);
  tag->addChild(label, 1);
  return tag;
}

std::shared_ptr<eng::Node> newStripCell(const ItemDataPtr& item, const GoodsData& goods, const StripBadges& badges) {
  auto cell = eng::Node::create();
  cell->setContentSize({kStripCell, kStripCell});
  // The sized but empty cell keeps its place in the row, so the cells after it do not shift.
  if (!item) return cell;
  // Buffs return from this branch early and so carry no badge, whatever their gift flags say.
  if (itemTypeOf(item->getId()) == kBuffItemType) {
    const auto* package = packageStorageHelper().getTriggerPackageIdConfig(goods.getPackageId());
    if (!package || package->iconUrl.empty()) return cell;
    auto icon = NetImage::create(NetImageUrl(package->iconUrl), kDefaultLoadImage);
    icon->setContentSize({kStripCell, kStripCell});
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kStripCell / 2.0f, kStripCell / 2.0f);
    cell->addChild(icon);
    return cell;
  }
  auto node = ItemNode::create(true);
  node->resetData(ItemRecord{item->getId(), static_cast<std::int64_t>(item->getCount())});
  // An item node of 120 points comes to 108 at this scale, which is exactly kStripCell.
  node->setScale(0.9f);
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(kStripCell / 2.0f, kStripCell / 2.0f);
  cell->addChild(node, 0);
  std::shared_ptr<eng::Node> badge;
  // The first branch whose switch and item flag are both on wins. An item that is both a gift and
  // a first-purchase gift shows the gift badge, but with badges.gift off it falls through to the
  // first-purchase one.
  if (badges.gift && item->getIsGift()) {
    badge = newSprite("#public_icon_pay_song.png");
    badge->setAnchorPoint({1.0f, 1.0f});
    badge->setPosition(kStripCell, kStripCell);
  } else if (badges.first && item->getIsFirstGift()) {
    badge = newSprite("#public_icon_pay_scs.png");
    badge->setAnchorPoint({0.5f, 1.0f});
    badge->setPosition(kStripCell / 2.0f, kStripCell + 6.0f);
  } else if (badges.rebate && item->getIsRebateGift()) {
    const auto title = gMgr().getStoreManager().getPayRebateRedPointTitle(badges.rebateValue);
    // A missing title and an empty one are treated alike, so the tag is not drawn blank.
    badge = newCellRedFlag(title && !title->empty() ? *title : std::string("返利"));
    badge->setAnchorPoint({1.0f, 1.0f});
    // The tag overhangs the cell's top right corner by 6 points, its own corner standing at 114,
    // 114.
    badge->setPosition(kStripCell + 6.0f, kStripCell + 6.0f);
  }
  if (badge) {
    badge->setName("stripBadge");
    cell->addChild(badge, 1);
  }
  return cell;
}

std::string vipBadgeFrame(std::int64_t level) {
  const auto record = gMgr().getVipManager().getVipDataByLevel(level);
  // The record's name is stored without the leading "#", which is added here as the mark of a
  // sheet frame. A missing record and an empty icon both lead to the name built from the level,
  // such as "#icon_vip_3.png" for level 3.
  if (record && !record->getIcon().empty()) return "#" + record->getIcon();
  return "#icon_vip_" + std::to_string(level) + ".png";
}

std::string vipFloorFrame(std::int64_t level) {
  const auto record = gMgr().getVipManager().getVipDataByLevel(level);
  // Unlike the badge there is no fallback picture, so callers have to test for an empty string
  // before making a sprite.
  return record && !record->getFloor().empty() ? "#" + record->getFloor() : std::string();
}

std::shared_ptr<eng::Node> newRichText(const std::string& markup, float fontSize, float maxWidth,
                                       const std::string& alignment, eng::Color3B colour, float lineSpace) {
  RichLabelParams params;
  params.fontSize = fontSize;
  params.maxWidth = maxWidth;
  params.fontColor = colour;
  params.lineSpace = lineSpace;
  // Only the two exact side alignments pass through; an empty or unknown value from a record
  // becomes centred instead of reaching the label.
  params.align = alignment == "左对齐" ? "左对齐" : alignment == "右对齐" ? "右对齐" : "居中";
  auto label = UiRichLabel::create(params);
  label->setString(markup);
  return label;
}

std::shared_ptr<eng::Node> newText(const std::string& text, float fontSize, eng::Color3B colour) {
  LabelParams params;
  params.text = text;
  params.size = fontSize;
  params.color = eng::Color4B{colour.r, colour.g, colour.b, 255};
  auto label = newTTFLabel(params);
  // Positions given to this label mean its centre. A caller that lines text up by an edge has to
  // change the anchor afterwards, as the certification form does for its captions.
  label->setAnchorPoint({0.5f, 0.5f});
  return label;
}

}  // namespace mj::pay
