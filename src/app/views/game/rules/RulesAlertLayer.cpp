/*
 * Joins a column of variant tabs to the content panel beside it and keeps both on the same
 * variant. A tap goes from the cell to the menu, which moves its highlight and then tells its
 * target; the dialog is that target and hands the variant on to the content panel. Opening takes
 * another path: reloadView sets the highlight through selectTab, which does not call back, and
 * then calls showView itself. Click listeners and delayed callbacks hold weak pointers, so they do
 * nothing once their menu is gone.
 */
#include "app/views/game/rules/RulesAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/rules/RulesContentLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

// ---- the variant tab

std::shared_ptr<RulesTabCell> RulesTabCell::create(eng::Size size) {
  return createTab<RulesTabCell>(columnTabLook(size));
}

void RulesTabCell::resetData(std::shared_ptr<const RuleTabData> tab) {
  data_ = std::move(tab);
  setTitleText(data_ ? data_->getName() : std::string());
}

// ---- the variant column

void RulesTabMenuNode::init() {
  setContentSize(params_.size);
  // The list must be filled before the grid reloads: the cell count is its size, and
  // gridCellAtIndex reads its entries.
  tabs_ = gMgr().getRuleManager().getTabDataArr();
  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<RulesTabMenuNode>());
  grid_->setSize(params_.size);
  setUpTabColumn(*grid_, RulesTabCell::kSize, static_cast<int>(tabs_.size()));
  grid_->setOnceUpdateCellCount(-1);
  addChild(grid_);
  grid_->reloadView();
  // The selected tab is scrolled into view once the column is laid out, and drawn above the
  // others.
  std::weak_ptr<RulesTabMenuNode> weak = weakSelfAs<RulesTabMenuNode>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->scrollSelectedIntoView(true);
        if (self->selectedCell_) self->selectedCell_->setLocalZOrder(100);
      },
      1.0 / 60.0);
}

void RulesTabMenuNode::scrollSelectedIntoView(bool animated) {
  if (!selectedCell_ || !grid_ || !grid_->getScrollView()) return;
  auto& scroll = *grid_->getScrollView();
  // The tab's box in the list's own space (the dialog may still be scaling in), against the
  // list's window.
  const eng::Size size = selectedCell_->getContentSize();
  // The lowest and highest of the four converted corners give the tab's vertical span in the
  // list's space.
  float low = 0.0f, high = 0.0f;
  bool first = true;
  for (float x : {0.0f, size.width}) {
    for (float y : {0.0f, size.height}) {
      const float at = scroll.convertToNodeSpace(selectedCell_->convertToWorldSpace({x, y})).y;
      low = first ? at : std::min(low, at);
      high = first ? at : std::max(high, at);
      first = false;
    }
  }
  const float window = scroll.getViewSize().height;
  eng::Vec2 offset = scroll.getContentOffset();
  // In a window 464 high, a tab spanning 420 to 516 sticks out by 52, so the offset drops by 52;
  // one spanning -30 to 66 raises it by 30. A tab wholly inside leaves the offset untouched.
  if (high > window) offset.y -= high - window;
  else if (low < 0.0f) offset.y += -low;
  else return;
  scroll.setContentOffset(scroll.clampOffset(offset), animated);
}

std::shared_ptr<eng::Node> RulesTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // Grid indices start at 1 and tabs_ at 0, so index 1 shows tabs_[0]; an index outside the list
  // gives no cell.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = RulesTabCell::create();
  cell->resetData(tabs_[static_cast<std::size_t>(index - 1)]);
  std::weak_ptr<RulesTabMenuNode> weak = weakSelfAs<RulesTabMenuNode>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<RulesTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  // The highlight is derived from the selected id, so a cell built anew for that tab comes up
  // selected and replaces the one remembered.
  if (cell->getData()->getTid() == selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  return cell;
}

std::shared_ptr<RulesTabCell> RulesTabMenuNode::cellOfTab(std::int64_t tabId) const {
  for (int i = 1; i <= static_cast<int>(tabs_.size()); ++i) {
    auto cell = std::dynamic_pointer_cast<RulesTabCell>(grid_->getCell(i));
    if (cell && cell->getData() && cell->getData()->getTid() == tabId) return cell;
  }
  return nullptr;
}

void RulesTabMenuNode::selectTab(std::int64_t tabId) {
  selectedTabId_ = tabId;
  auto cell = cellOfTab(tabId);
  // The old cell is cleared only when it differs from the new one. If no cell carries the id,
  // nothing stays highlighted, though selectedTabId_ still takes the new value.
  if (selectedCell_ && selectedCell_ != cell) selectedCell_->showSelected(false);
  if (cell) cell->showSelected(true);
  selectedCell_ = cell;
}

void RulesTabMenuNode::cellOnClicked(RulesTabCell& cell) {
  // A tap on the tab already selected ends here, so the target is not told and the content tab
  // open beside it stays as it is.
  if (!cell.getData() || cell.getData()->getTid() == selectedTabId_) return;
  selectTab(cell.getData()->getTid());
  // A tab picked at the column's edge, partly out of its window, comes wholly into view: on the
  // next frame, once the list has ended the tap's touch (which stops its motion).
  std::weak_ptr<RulesTabMenuNode> weak = weakSelfAs<RulesTabMenuNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->scrollSelectedIntoView(true);
      },
      0.0);
  auto target = getTarget();
  if (auto* t = mj::targetAs<RulesTabMenuDidSelectedTab>(target)) t->tabMenuDidSelectedTab(*this, *cell.getData());
}

// ---- the dialog

std::int64_t& RulesAlertLayer::markTabId() {
  // One value shared by all dialogs of the run; the returned reference lets showView write it and
  // the next init read it.
  static std::int64_t tab = 1;
  return tab;
}

void RulesAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kRulesAlertLayer);
  // A numeric markTabId wins over the remembered tab: with 4 passed and 3 remembered, the dialog
  // opens on 4; with none passed, on 3.
  const std::optional<std::int64_t> mark =
      params_["markTabId"].isNumber() ? std::optional<std::int64_t>(params_["markTabId"].asInt()) : std::nullopt;
  selectedTabId_ = mark.value_or(markTabId());
  subId_ = params_["subId"].isNumber() ? static_cast<int>(params_["subId"].asInt()) : 1;

  auto [root, frame] = openTabbedDialog(*this, selfAs<RulesAlertLayer>(), params_,
                                        {.defaultSize = kDefaultSize, .sheet = kSheet, .title = kTitle});
  frame_ = frame;

  RulesContentParams content;
  content.gameType = selectedTabId_;
  content.subId = subId_;
  content_ = RulesContentLayer::create(content);
  content_->setPosition(262, 10);
  root->addChild(content_, 1);

  RulesTabMenuParams menu;
  menu.size = kMenuSize;
  menu.markTabId = selectedTabId_;
  menu_ = RulesTabMenuNode::create(menu);
  menu_->setTarget(selfAs<RulesAlertLayer>());
  menu_->setPosition(8, 24);
  root->addChild(menu_, 2);

  reloadView();
}

void RulesAlertLayer::tabMenuDidSelectedTab(RulesTabMenuNode&, const RuleTabData& tab) { showView(tab.getTid(), 1); }

void RulesAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void RulesAlertLayer::reloadView() {
  // Ids of zero or below fall back to 1 before the menu and the content are told, so both get the
  // same id.
  if (selectedTabId_ <= 0) selectedTabId_ = 1;
  menu_->selectTab(selectedTabId_);
  showView(selectedTabId_, subId_);
}

void RulesAlertLayer::showView(std::int64_t tabId, int subId) {
  selectedTabId_ = tabId;
  markTabId() = tabId;
  subId_ = subId;
  // updateTab goes first because it loads the variant's tab list; showView then finds the game
  // type already current and looks its page up in that list.
  content_->updateTab(subId, tabId);
  content_->showView(subId, tabId);
}

}  // namespace mj
