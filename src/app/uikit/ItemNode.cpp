/*
 * Shows items as icons with an optional frame and count, and rows or columns of rewards built from
 * such icons. A record goes into resetData; showRecord looks up its id in the shared
 * ItemConfigSource, chooses the placeholder and picture address, and returns the config, from
 * which the caller takes the frame colour and the flags for the count text. The lists share
 * AwardListBase, which makes and fills a cell per record and leaves the positions to layoutCells.
 * init must run before resetData, since it creates the nodes that resetData writes to.
 */
#include "app/uikit/ItemNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/configs/fromExcel/ItemTables.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/item/ItemData.h"
#include "app/uikit/NetImage.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

constexpr std::int64_t kHongBaoType = 4;
constexpr std::int64_t kCouponType = 74;

// The shipped item and quality tables, with icon addresses by the icon servers' name patterns.
class ShippedItemConfigs : public ItemConfigSource {
 public:
  std::optional<ItemIconConfig> itemIconConfig(std::int64_t id) override {
    // Both tables load on the first lookup and are then kept for the rest of the run, shared by
    // all instances.
    static const excel::ItemCatalogue items = excel::ItemCatalogue::load();
    static const excel::QualityTable qualities = excel::QualityTable::load();
    const excel::ItemRow* row = items.getItemConfigDataWithId(id);
    if (!row) return std::nullopt;
    // Stays empty when the quality row or its colour is missing; ItemNode then hides the frame.
    std::optional<eng::Color3B> quality;
    if (const excel::QualityRow* q = qualities.getItemQualityDataWithId(row->qa)) {
      if (auto rgb = q->frameColor()) quality = eng::Color3B{rgb->r, rgb->g, rgb->b};
    }
    return itemIconConfigOf(id, row->type, row->hasLastDate, quality);
  }
};

// Returned by reference so that setItemConfigSource can replace the pointer. itemConfigSource
// fills an empty slot, so setting null brings back the shipped tables at the next use.
std::shared_ptr<ItemConfigSource>& sourceSlot() {
  static std::shared_ptr<ItemConfigSource> source;
  return source;
}

// The shortest decimal form of a number of fen in yuan ("1.5", "1000").
std::string decimal(double value) {
  char buffer[64];
  // Fifteen significant digits hide the binary rounding: 29 fen print as 0.29, not
  // 0.28999999999999998. The g format also drops trailing zeros and a bare decimal point.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// 万 and 亿 above 9,999,999 ("1000万", "1234万+", "1亿", "2亿+"); a red packet's yuan may
// have a fraction, which counts as more.
std::string largeCount(double count) {
  const double w = std::floor(count / 10000.0);
  // 99,999,999 gives w 9999 and "9999万+"; 100,000,000 gives w 10000 and goes on to the 亿 form. The
  // plus marks a remainder that was cut off.
  if (w <= 9999.0) return std::to_string(static_cast<std::int64_t>(w)) + (w * 10000.0 == count ? "万" : "万+");
  const double y = std::floor(count / 100000000.0);
  return std::to_string(static_cast<std::int64_t>(y)) + (y * 100000000.0 == count ? "亿" : "亿+");
}

}  // namespace

void setItemConfigSource(std::shared_ptr<ItemConfigSource> source) { sourceSlot() = std::move(source); }

ItemIconConfig itemIconConfigOf(std::int64_t id, std::int64_t type, bool hasLastDate,
                                std::optional<eng::Color3B> qualityColor) {
  ItemIconConfig c;
  const std::string n = std::to_string(id);
  c.iconUrl = NetImageUrl("icon_item_b_" + n + ".png");
  c.middleIconUrl = NetImageUrl("icon_item_middle_b_" + n + ".png");
  c.smallIconUrl = NetImageUrl("icon_item_small_b_" + n + ".png");
  c.signIconUrl = NetImageUrl("icon_item_sign_b_" + n + ".png");
  c.qualityColor = qualityColor;
  c.hasLastDate = hasLastDate;
  c.isHongBao = type == kHongBaoType;
  c.isCoupon = type == kCouponType;
  c.localIcon = itemKindIcon(type);
  return c;
}

ItemConfigSource& itemConfigSource() {
  if (!sourceSlot()) sourceSlot() = std::make_shared<ShippedItemConfigs>();
  return *sourceSlot();
}

std::string itemCountText(std::optional<std::int64_t> count, bool isDay, bool isHongBao, bool isCoupon) {
  // Tested first, so a coupon never shows a number whatever the other flags say; a missing count
  // is treated as 0 and reads as expired.
  if (isCoupon) return count.value_or(0) == 0 ? "过期" : "";
  const std::int64_t c = count.value_or(0);
  std::string text;
  if (isHongBao) {
    // The count is in fen and the limit applies to the yuan: 1,500,000,000 fen are 15,000,000
    // yuan, shown as "1500万元".
    const double yuan = static_cast<double>(c) / 100.0;
    text = yuan > 9999999.0 ? largeCount(yuan) : decimal(yuan);
  } else {
    text = c > 9999999 ? largeCount(static_cast<double>(c)) : std::to_string(c);
  }
  // Returns before the yuan sign is added, so an item with both flags reads as days. Zero,
  // negative and missing counts all read as expired.
  if (isDay) return c > 0 ? text + "天" : "过期";
  if (isHongBao) text += "元";
  return text;
}

std::string signItemCountText(std::optional<std::int64_t> count, bool isDay, bool isCoupon) {
  if (isCoupon) return "";
  const std::int64_t c = count.value_or(0);
  // Unlike itemCountText, a count below 1 gives an empty text here, with no word for expired.
  if (c < 1) return "";
  std::string text = c > 9999999 ? largeCount(static_cast<double>(c)) : std::to_string(c);
  if (isDay) text += "天";
  return text;
}

eng::Color3B itemCountColor(std::optional<std::int64_t> count, bool isDay) {
  // Goes with the expired text of a day-limited item; an expired coupon stays white unless it is
  // day-limited too.
  if (isDay && count.value_or(0) <= 0) return {255, 0, 0};
  return {255, 255, 255};
}

// ---- icons

ItemIconBase& ItemIconBase::setDefaultImage(const std::string& spriteName) {
  placeholder_ = spriteName;
  // While a record is shown, the placeholder chosen for it stays; the new name waits in
  // placeholder_ until showRecord next falls back to it.
  if (icon_ && !data_) icon_->setDefaultSpriteName(spriteName);
  return *this;
}

void ItemIconBase::buildIcon(eng::Size size, IconKind kind, std::optional<float> clipInset, float cornerCut,
                             const std::string& placeholder) {
  kind_ = kind;
  placeholder_ = placeholder;
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  icon_ = NetImage::create("", placeholder);
  icon_->setContentSize(size);
  icon_->setPosition(size.width / 2.0f, size.height / 2.0f);
  if (!clipInset) {
    addChild(icon_, 0);
    return;
  }
  // The picture is clipped to a rectangle `inset` smaller on each side with its corners cut.
  const float inset = *clipInset;
  const float c = cornerCut;
  // At size 120 with inset 2 and cut 10 the polygon spans 2 to 118 on both axes, each corner cut
  // by 10. The clip node has the full size and sits at the origin, so the icon's centred position
  // holds inside it as well.
  auto clip = eng::ClippingNode::createWithPolygon(eng::cutCornerRectPolygon(
      {inset, inset, size.width - 2 * inset, size.height - 2 * inset}, {c, c, c, c, c, c, c, c}));
  clip->setContentSize(size);
  clip->addChild(icon_);
  addChild(clip, 0);
}

std::optional<ItemIconConfig> ItemIconBase::showRecord(const std::optional<ItemRecord>& record,
                                                       std::optional<std::string> url) {
  data_ = record;
  if (!record) {
    icon_->setDefaultSpriteName(placeholder_);
    // Without the empty address the previous record's picture address would stay set.
    icon_->setUrl("");
    return std::nullopt;
  }
  const std::optional<ItemIconConfig> config = itemConfigSource().itemIconConfig(record->id);
  icon_->setDefaultSpriteName(config && !config->localIcon.empty() ? config->localIcon : placeholder_);
  // A given address wins even for an id the source does not know. Without one, an unknown id
  // clears the address and leaves the placeholder.
  if (url) {
    icon_->setUrl(*url);
  } else if (!config) {
    icon_->setUrl("");
  } else {
    switch (kind_) {
      case IconKind::Large: icon_->setUrl(config->iconUrl); break;
      case IconKind::Middle: icon_->setUrl(config->middleIconUrl); break;
      case IconKind::Small: icon_->setUrl(config->smallIconUrl); break;
      case IconKind::Sign: icon_->setUrl(config->signIconUrl); break;
    }
  }
  return config;
}

void ItemNode::init() {
  buildIcon({120, 120}, IconKind::Large, 2.0f, 10.0f);
  frame_ = newScale9Sprite(kFrame, 60.0f, 60.0f, eng::Size{120, 120});
  frame_->setScale(1.01f);
  frame_->setVisible(false);
  addChild(frame_, 1);
  // count_ stays null when no count is needed, which is why resetData checks it before touching
  // the text.
  if (needCount_) {
    count_ = newRZLable({.text = "", .size = 26, .color = eng::Color4B{255, 255, 255, 255}});
    count_->enableOutline({40, 20, 0, 255}, 2);
    // The bottom right corner is the fixed point, so longer counts grow to the left inside the
    // icon.
    count_->setAnchorPoint({1.0f, 0.0f});
    count_->setPosition(114.0f, 4.0f);
    count_->setVisible(false);
    addChild(count_, 2);
  }
}

void ItemNode::resetData(const std::optional<ItemRecord>& record) {
  const std::optional<ItemIconConfig> config = showRecord(record);
  frame_->setVisible(config && config->qualityColor);
  if (config && config->qualityColor) frame_->setColor(*config->qualityColor);
  if (!count_) return;
  if (!record) {
    count_->setVisible(false);
    return;
  }
  // An unknown id has no config, so the count is passed on with all three flags false.
  const bool isDay = config && config->hasLastDate;
  count_->setString(getCountStr(record->count, isDay, config && config->isHongBao, config && config->isCoupon));
  count_->setTextColor(eng::Color4B(getCountColor(record->count, isDay)));
  count_->setVisible(true);
}

void ItemMiddleNode::init() { buildIcon({30, 30}, IconKind::Middle, std::nullopt, 0.0f, kLoading); }

void ItemSmallNode::init() { buildIcon({30, 30}, IconKind::Small, 1.0f, 1.0f); }

void SignItemNode::init() {
  buildIcon({120, 120}, IconKind::Sign, std::nullopt, 0.0f);
  if (needCount_) {
    count_ = eng::BitmapLabel::create("", kFont);
    count_->setScale(1.5f);
    count_->setAnchorPoint({0.5f, 0.0f});
    count_->setPosition(60.0f, 0.0f);
    count_->setVisible(false);
    addChild(count_, 2);
  }
}

void SignItemNode::resetData(const std::optional<ItemRecord>& record, std::optional<std::string> iconUrl) {
  const std::optional<ItemIconConfig> config = showRecord(record, std::move(iconUrl));
  if (!count_) return;
  if (!record) {
    count_->setVisible(false);
    return;
  }
  const bool isDay = config && config->hasLastDate;
  count_->setString(getCountStr(record->count, isDay, config && config->isCoupon));
  count_->setColor(itemCountColor(record->count, isDay));
  // Hidden until the first record with a count.
  if (record->count) count_->setVisible(true);
}

// ---- reward cells

void AwardInfoItemCellBase::init() {
  icon_ = ItemMiddleNode::create();
  icon_->setPosition(15.0f, 15.0f);
  addChild(icon_);
  label_ = newRZLable({.text = "", .size = fontSize_, .color = eng::Color4B(countColor_)});
  label_->setAnchorPoint({0.0f, 0.5f});
  label_->setPosition(labelLeft_, 15.0f);
  addChild(label_);
  setContentSize({startWidth_, 30.0f});
}

void AwardInfoItemCellBase::resetData(const std::optional<ItemRecord>& record) {
  icon_->resetData(record);
  // The bare number, with none of the units or short forms of itemCountText; a missing record or
  // count shows 0.
  label_->setString(std::to_string(record ? record->count.value_or(0) : 0));
  // The width follows the text, so a cell must be filled before layoutCells adds up the widths, as
  // reloadListView does.
  setContentSize({labelLeft_ + label_->getContentSize().width + tail_, 30.0f});
}

// ---- lists

void AwardListBase::init() {
  root_ = eng::Node::create();
  addChild(root_);
}

void AwardListBase::resetDataArr(std::vector<ItemRecord> records, std::optional<eng::Color3B> countColor) {
  records_ = std::move(records);
  // The colour is set anew on each call: leaving it out goes back to white and does not keep the
  // last one.
  colour_ = countColor.value_or(eng::Color3B{255, 255, 255});
  reloadListView();
}

void AwardListBase::reloadListView() {
  root_->removeAllChildren();
  std::vector<std::shared_ptr<AwardInfoItemCellBase>> cells;
  for (const ItemRecord& record : records_) {
    auto cell = makeCell(colour_);
    cell->resetData(record);
    root_->addChild(cell);
    cells.push_back(std::move(cell));
  }
  layoutCells(cells);
}

std::vector<std::shared_ptr<AwardInfoItemCellBase>> AwardListBase::getCells() const {
  std::vector<std::shared_ptr<AwardInfoItemCellBase>> out;
  for (const auto& child : root_->getChildren()) {
    if (auto cell = std::dynamic_pointer_cast<AwardInfoItemCellBase>(child)) out.push_back(cell);
  }
  return out;
}

std::shared_ptr<AwardInfoItemCellBase> AwardInfoNode::makeCell(eng::Color3B colour) const {
  return AwardInfoItemCell::create(colour);
}

void AwardInfoNode::layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) {
  float x = 0.0f;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->setAnchorPoint({0.0f, 0.5f});
    cells[i]->setPosition(x, 0.0f);
    // Cells 60 and 70 wide stand at 0 and 61 and give a total of 131; no gap follows the last one.
    x += cells[i]->getContentSize().width + (i + 1 < cells.size() ? 1.0f : 0.0f);
  }
  // With height 0 and cells anchored at mid-height, the row is centred on the node's own y. An
  // empty list gets width 0.
  setContentSize({x, 0.0f});
}

std::shared_ptr<AwardInfoItemCellBase> AwardInfoMiddleNode::makeCell(eng::Color3B colour) const {
  return AwardInfoItemMiddleCell::create(colour);
}

void AwardInfoMiddleNode::layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) {
  float x = 0.0f;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->setAnchorPoint({0.0f, 0.5f});
    cells[i]->setPosition(x, 0.0f);
    const float w = cells[i]->getContentSize().width;
    // Every cell but the last takes at least 94 points: widths 60, 100 and 70 stand at 0, 94 and
    // 194, for a total of 264. The last keeps its own width, so no blank space trails the row.
    x += i + 1 < cells.size() ? std::max(94.0f, w) : w;
  }
  setContentSize({x, 0.0f});
}

void NewAwardInfoNode::init() {
  AwardListBase::init();
  setContentSize({112, 98});
  auto background = newScale9Sprite(kBackground, 0.0f, 0.0f, eng::Size{112, 98}, eng::Rect{12, 12, 1, 1});
  background->setAnchorPoint({0.0f, 0.0f});
  // Added to the node and not to root_, so reloadListView does not remove it; z-order -1 keeps it
  // behind the cells.
  addChild(background, -1);
}

std::shared_ptr<AwardInfoItemCellBase> NewAwardInfoNode::makeCell(eng::Color3B colour) const {
  return AwardInfoItemCell::create(colour);
}

void NewAwardInfoNode::layoutCells(const std::vector<std::shared_ptr<AwardInfoItemCellBase>>& cells) {
  // front() below needs at least one cell; the background stays at its fixed size.
  if (cells.empty()) return;
  constexpr float kGap = 5.0f;
  constexpr float kMiddle = 49.0f;
  const auto n = static_cast<float>(cells.size());
  const float h = cells.front()->getContentSize().height;
  // Cells 30 high step by 35: one cell has its top at 49 + 17.5 = 66.5, two have theirs at 49 + 35
  // + 2.5 = 86.5 and at 51.5. The start uses the first cell's height for all, while the loop steps
  // by the height of the cell just placed.
  float top = kMiddle + (n / 2.0f) * (h + kGap) + (cells.size() % 2 == 0 ? 2.5f : 0.0f);
  for (const auto& cell : cells) {
    cell->setAnchorPoint({0.0f, 1.0f});
    cell->setPosition(3.0f, top);
    top -= kGap + cell->getContentSize().height;
  }
}

}  // namespace mj
