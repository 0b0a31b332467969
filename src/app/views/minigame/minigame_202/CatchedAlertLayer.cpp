/*
 * Shows a list of catch records in a framed dialog and refreshes it whenever a new list arrives.
 * Records enter through the create arguments or the record message, and both go through
 * CatchedAlertLayer::reloadData, which hands them to the list view, reloads it and switches the
 * empty note. The table view then pulls its rows through callbacks into the list view, which fills
 * new or reused cells. The message is heard only between the end of the enter transition and the
 * start of the exit transition.
 */
#include "app/views/minigame/minigame_202/CatchedAlertLayer.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/models/minigame/game202/GameManager.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj::game202 {
namespace {
constexpr eng::Color3B kTimeColour{150, 90, 40};
constexpr float kIconScale = 0.7f;
}  // namespace

// ---- a row

std::shared_ptr<CatchedCell> CatchedCell::create(eng::Size size) {
  auto cell = std::make_shared<CatchedCell>(size);
  cell->init();
  return cell;
}

void CatchedCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  auto bg = newScale9Sprite("#minigame202_record_cell.png", size_.width / 2.0f, size_.height / 2.0f,
                            eng::Size{size_.width, size_.height - 6.0f});
  addChild(bg, 0);
  time_ = newRZLable({.text = "", .size = 20.0f, .color = kTimeColour});
  time_->setName("txtTime");
  time_->setAnchorPoint({0.0f, 0.5f});
  time_->setPosition(16.0f, size_.height - 24.0f);
  addChild(time_, 1);
  info_ = newRZLable(
      {.text = "", .size = kInfoSize, .color = dialogs::kTextColour, .dimensions = eng::Size{kInfoWidth, 0.0f}});
  info_->setName("txtInfo");
  info_->setAnchorPoint({0.0f, 0.5f});
  info_->setPosition(time_->getPositionX(), size_.height / 3.0f);
  addChild(info_, 1);
}

void CatchedCell::resetData(const Value& record) {
  time_->setString(RZTime::GetTimeString("%Y-%m-%d %H:%M:%S", record["time"].asInt(0)));
  // The label wraps at kInfoWidth, since its dimensions fix the width and leave the height at 0.
  info_->setString(record["info"].asString() + " ");
  // A reused row shows the icon of its new record only.
  if (item_) item_->removeFromParent();
  item_ = ItemNode::create(true);
  item_->setName("itemIcon");
  item_->setScale(kIconScale);
  const Value& item = record["item"];
  // A record without an item id counts as gold, and one without a count shows 0.
  item_->resetData(ItemRecord{.id = item["id"].asInt(GameManager::kGoldItemId), .count = item["count"].asInt(0)});
  // Its right edge 16 points in from the row's, centred on the row's height, whatever its anchor.
  const eng::Size icon = item_->getContentSize();
  const eng::Vec2 anchor = item_->getAnchorPoint();
  // The anchor terms cancel the icon's own anchor. For a row 570 wide and an icon 100 wide with
  // anchor 0.5, x is 570 - 16 - 35 = 519, and the scaled half width of 35 puts the right edge at
  // 554.
  item_->setPosition(size_.width - 16.0f - icon.width * kIconScale * (1.0f - anchor.x),
                     size_.height / 2.0f + icon.height * kIconScale * (anchor.y - 0.5f));
  addChild(item_, 2);
}

// ---- the list

void CatchedListView::init() {
  NodeBase::init();
  setContentSize(size_);
  // The table is owned by this view and holds these callbacks, so a strong pointer in them would
  // be a cycle that keeps both alive.
  std::weak_ptr<CatchedListView> weak = weakSelfAs<CatchedListView>();
  TableViewParams params;
  params.viewSize = size_;
  params.verticalFillOrder = eng::VerticalFillOrder::TopDown;
  params.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->numberOfCellsInTableView() : 0;
  };
  params.cellSize = eng::Size{size_.width, kRowHeight};
  params.tableCellAtIndex = [weak](eng::TableView& table, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(table, i) : nullptr;
  };
  tableView_ = newTableView(params);
  tableView_->setName("catchedTable");
  addChild(tableView_);
}

std::shared_ptr<CatchedCell> CatchedListView::tableCellAtIndex(eng::TableView& table, std::size_t index) {
  if (index >= dataSource_.size()) return nullptr;
  // A null or foreign cell from the queue leads to a new one; a reused cell still holds its old
  // record until resetData.
  auto cell = std::dynamic_pointer_cast<CatchedCell>(table.dequeueCell());
  if (!cell) cell = CatchedCell::create({size_.width, kRowHeight});
  Value record = dataSource_[index];
  // Row numbers start at 1, so index 0 becomes idx 1.
  record.set("idx", static_cast<std::int64_t>(index) + 1);
  cell->resetData(record);
  return cell;
}

// Compares the container height before and after the reload, as the offset is measured from the
// container's bottom edge. If it grows from 960 to 1056 while the offset is -300, the new offset
// is -396 and the rows being read stay where they were on the screen.
void CatchedListView::reloadListView() {
  const float before = tableView_->getContainerSize().height;
  const float offset = tableView_->getContentOffset().y;
  tableView_->reloadData();
  const float after = tableView_->getContainerSize().height;
  const float view = tableView_->getViewSize().height;
  if (after > before) {
    if (offset < 0.0f) {
      tableView_->setContentOffset({0.0f, offset - (after - before)});
    } else {
      // A reader at the end stays at the end. A list shorter than the view is pushed up to its top
      // edge: 192 points of rows in a view of 408 give 216.
      tableView_->setContentOffset({0.0f, after < view ? view - after : 0.0f});
    }
  } else {
    // Without growth, as when a full list swaps its oldest record for a new one, the offset
    // returns to 0, the end of the list.
    tableView_->setContentOffset({0.0f, 0.0f});
  }
}

// ---- the dialog

void CatchedAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  auto root = dialogs::openCentred(*this, kFrameSize, true, true);
  frame_ = AlertFrameNode::create({.title = kTitle, .close = true, .frameSize = kFrameSize});
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setTarget(selfAs<CatchedAlertLayer>());
  root->addChild(frame_, 0);
  // Taking off the 48 and 134 that kFrameSize adds gives the list its default 570 by 408. At y 60
  // it leaves 74 points above for the title and 60 below for the limit note.
  listView_ = CatchedListView::create({kFrameSize.width - 48.0f, kFrameSize.height - 134.0f});
  listView_->setPosition(24.0f, 60.0f);
  root->addChild(listView_, 1);
  auto limit = dialogs::label(kLimitNote, 20);
  limit->setName("txtLimit");
  limit->setPosition(kFrameSize.width / 2.0f, 34.0f);
  root->addChild(limit, 1);
  emptyNote_ = dialogs::label(kEmptyNote, 26);
  emptyNote_->setName("txtEmpty");
  emptyNote_->setPosition(kFrameSize.width / 2.0f, 60.0f + listView_->getContentSize().height / 2.0f);
  emptyNote_->setVisible(false);
  root->addChild(emptyNote_, 2);
  // Needs both the list view and the empty note, so it comes after they are built and before the
  // dialog is shown.
  reloadData(initial_);
  show(true);
}

void CatchedAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, GameManager::kEventResponseMyRecord, &CatchedAlertLayer::reloadMyRecord);
}

void CatchedAlertLayer::onExitTransitionStart() {
  unregMsg(*this, GameManager::kEventResponseMyRecord);
  AlertLayerBase::onExitTransitionStart();
}

void CatchedAlertLayer::reloadData(const Value& records) {
  // Records that are not a list become an empty list here, which then brings up the empty note.
  listView_->setDataSource(records);
  listView_->reloadListView();
  emptyNote_->setVisible(listView_->getDataSource().size() == 0);
}

void CatchedAlertLayer::reloadMyRecord(const Value& msg) { reloadData(msg["data"]); }

void CatchedAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

// Also answers before init has built the note, with false.
bool CatchedAlertLayer::isEmptyNoteShown() const { return emptyNote_ && emptyNote_->isVisible(); }

}  // namespace mj::game202
