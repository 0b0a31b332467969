/*
 * Builds a message dialog with a strip of items sorted by their configuration. The constructor
 * completes the alert row with defaults and keeps the item list; init() then opens the frame,
 * places message and buttons, and has buildStrip() fill the strip before the dialog is shown. With
 * an empty list the strip stays null and there are no cells, but the rest of the dialog still
 * appears.
 */
#include "app/views/public/equip/ItemTimeOverAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/models/item/ItemManager.h"
#include "app/views/public/DialogParts.h"
#include "app/views/public/ItemStripDialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kMessageTop = 85.0f;
constexpr float kStripBottom = 125.0f;
constexpr float kNameAboveBottom = 13.0f;
constexpr float kNameWidth = 165.0f;
// Puts the item's centre at 180 / 2 + 12 = 102 in its cell, while the name starts at 13.
constexpr float kItemLift = 12.0f;

dialogs::RowDefaults expiryDefaults() {
  dialogs::RowDefaults d;
  d.title = "温馨提示";
  d.msg = "报告主人，以下装备剩余的天数不多了。";
  d.alertHeight = static_cast<std::int64_t>(ItemTimeOverAlertLayer::kDefaultHeight);
  return d;
}

// The configuration's `seq` of an item; items without a configuration row come last.
double seqOf(std::int64_t itemId) {
  auto config = gMgr().getItemManager().getItemConfigDataWithId(itemId);
  // One shared low value keeps the sort's comparison consistent: two items without a row count as
  // equal.
  if (!config) return -1e18;
  return config->getSeq().asDouble();
}

}  // namespace

// The base class receives the completed row, so init() can read the message from getData() without
// checking for absent fields.
ItemTimeOverAlertLayer::ItemTimeOverAlertLayer(const Value& params)
    : NormalAlertLayer(dialogs::rowOf(params["info"], expiryDefaults())), items_(params["data"]["items"]) {}

void ItemTimeOverAlertLayer::init() {
  AlertLayerBase::init();  // a layout of its own instead of the standard dialog's
  const auto [root, height] = dialogs::openFramedRow(*this, selfAs<ItemTimeOverAlertLayer>(), kWidth, kDefaultHeight);
  const AlertData& data = getData();

  message_ = dialogs::label(data.msg, 23);
  message_->setAnchorPoint({0.5f, 1.0f});
  // Measured from the actual height: at 420 the text's top lies at 420 - 85 = 335. The anchor at
  // the top edge lets taller text grow downwards.
  message_->setPosition(kWidth / 2.0f, height - kMessageTop);
  root->addChild(message_, 2);

  dialogs::addStripDialogButtons(*this, *root);
  buildStrip();
  show(true);
}

void ItemTimeOverAlertLayer::buildStrip() {
  std::vector<ItemRecord> records = dialogs::itemRecords(items_);
  if (records.empty()) return;
  // Descending and stable: seq values 3, 9, none, 9 become 9, 9, 3, none, and the two nines keep
  // the order in which they came.
  std::stable_sort(records.begin(), records.end(),
                   [](const ItemRecord& a, const ItemRecord& b) { return seqOf(a.id) > seqOf(b.id); });
  const dialogs::ItemStrip strip =
      dialogs::addItemStrip(*getRootNode(), {kStripWidth, kStripHeight}, kStripBottom, kCellWidth, records.size(),
                            dialogs::StripMotion::kScrollsAlways);
  strip_ = strip.view;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ItemRecord& record = records[i];
    Cell cell;
    cell.node = eng::Node::create();
    cell.node->setContentSize({kCellWidth, kStripHeight});
    cell.node->setAnchorPoint({0.5f, 0.5f});
    // The index counts in sorted order, so cells_ and the strip's positions both follow the sorted
    // records.
    cell.node->setPosition(strip.centreOf(i), kStripHeight / 2.0f);
    cell.item = ItemNode::create(true);
    cell.item->resetData(record);
    cell.item->setAnchorPoint({0.5f, 0.5f});
    // A little above the middle, so that the name below it stays clear of its frame.
    cell.item->setPosition(kCellWidth / 2.0f, kStripHeight / 2.0f + kItemLift);
    cell.node->addChild(cell.item);
    if (auto name = dialogs::itemName(record.id)) {
      cell.name = dialogs::label(name->name, 20, name->colour);
      cell.name->setAnchorPoint({0.5f, 0.0f});
      cell.name->setPosition(kCellWidth / 2.0f, kNameAboveBottom);
      dialogs::fitWidth(*cell.name, kNameWidth);
      cell.node->addChild(cell.name);
    }
    strip_->addToContainer(cell.node);
    // The move comes last because it empties `cell`, whose node and item are still needed above.
    cells_.push_back(std::move(cell));
  }
}

}  // namespace mj
