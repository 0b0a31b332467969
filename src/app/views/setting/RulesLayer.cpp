/*
 * Shows one rules page at a time under a strip of variant tabs. init settles the selected tab id,
 * shows its page and then builds the strip, whose cells come from gridCellAtIndex. A click moves
 * the highlight and the id in cellOnClicked and goes on to showView, which takes the page from
 * getContentById. Pages are built on first request and kept in contents_, so returning to a tab
 * does not read its file again.
 */
#include "app/views/setting/RulesLayer.h"

#include "app/GlobalMgr.h"
#include "app/views/game/rules/RuleTextView.h"
#include "app/views/game/rules/RulesText.h"

namespace mj {

std::shared_ptr<RuleTabCell> RuleTabCell::create(eng::Size size) {
  TabCellLook look;
  look.size = size;
  look.normalImage = "#btn_tab_3_normal.png";
  look.selectedImage = "#btn_tab_3_on.png";
  look.capInsets = eng::Rect{14, 28, 1, 1};
  look.normalImageSize = eng::Size{150, 48};
  look.normalColour = {0xF8, 0xE4, 0x96};
  look.selectedColour = {0x59, 0x28, 0x00};
  return createTab<RuleTabCell>(look);
}

void RuleTabCell::resetData(std::shared_ptr<const RuleTabData> tab) {
  if (tab) data_ = std::move(tab);
  setTitleText(data_ ? data_->getName() : std::string());
}

void RulesLayer::init() {
  SettingPanel::init();
  const eng::Size size = getPanelSize();
  tabs_ = gMgr().getRuleManager().getTabDataArr();
  root_ = eng::Node::create();
  root_->setContentSize(size);
  addChild(root_);

  // The id must be settled before the strip is built, because gridCellAtIndex compares each tab
  // with it to mark the start cell. With no subId and no tabs it stays 0, which means no
  // selection.
  if (params_.subId) {
    selectedTabId_ = *params_.subId;
  } else if (!tabs_.empty()) {
    selectedTabId_ = tabs_.front()->getTid();
  }
  if (selectedTabId_) showView(selectedTabId_);

  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<RulesLayer>());
  grid_->setSize({size.width - 25, kCellSize.height});
  grid_->setRow(1);
  grid_->setCellSize(kCellSize);
  grid_->setCellPaddingSize({kCellGap, 0});
  grid_->setViewPaddingRect({kStripMargin, 0, kStripMargin, 0});
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellNumber(static_cast<int>(tabs_.size()));
  grid_->setPosition(12, size.height - kCellSize.height);
  addChild(grid_, 1);
  // Grid indices count from 1, so the tab at position 0 gives start index 1. The index stays empty
  // when no tab has the selected id.
  std::optional<int> startIndex;
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i]->getTid() == selectedTabId_) startIndex = static_cast<int>(i) + 1;
  grid_->reloadView(startIndex, false);
  // This has to come after showView, which ends in showPanel; the panel is to leave init hidden.
  setVisible(false);
}

std::shared_ptr<eng::Node> RulesLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = RuleTabCell::create(kCellSize);
  cell->resetData(tabs_[static_cast<std::size_t>(index - 1)]);
  // The listener holds the layer weakly, so a cell does not keep its layer alive and a late click
  // finds nothing to call.
  std::weak_ptr<RulesLayer> weak = weakSelfAs<RulesLayer>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<RuleTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  if (cell->getData()->getTid() == selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  return cell;
}

// A click on the selected tab changes nothing. Otherwise the old cell drops to z order 1 and the
// new one rises to 100, which puts it above its neighbour.
void RulesLayer::cellOnClicked(RuleTabCell& cell) {
  if (!cell.getData() || cell.getData()->getTid() == selectedTabId_) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  selectedCell_ = std::static_pointer_cast<RuleTabCell>(cell.shared_from_this());
  selectedTabId_ = cell.getData()->getTid();
  showView(selectedTabId_);
}

std::shared_ptr<RuleTextView> RulesLayer::getContentById(std::int64_t tabId) {
  if (auto it = contents_.find(tabId); it != contents_.end()) return it->second;
  std::string config;
  for (const auto& tab : tabs_)
    if (tab->getTid() == tabId) config = tab->getConfig();
  // Nothing is cached for an unknown tab or an empty file name, so the next request searches the
  // tabs again.
  if (config.empty()) return nullptr;
  const eng::Size size = getPanelSize();
  RuleTextViewParams p;
  p.viewSize = {size.width - 20, kPageHeight};
  p.wrapWidth = size.width - 40;
  auto view = RuleTextView::create(readRulesFile(config), formats_, p);
  // The y is the strip's own y less the page height: at the default size 418 - 70 = 348, then 348
  // - 380 = -32.
  view->setPosition(10, size.height - kCellSize.height - kPageHeight);
  root_->addChild(view);
  contents_[tabId] = view;
  return view;
}

void RulesLayer::showView(std::int64_t tabId) {
  auto view = getContentById(tabId);
  // Leaving before the loop keeps the previous page visible when the tab has no content of its
  // own.
  if (!view) return;
  for (auto& [id, each] : contents_) each->setVisible(false);
  view->setVisible(true);
  showPanel();
}

std::shared_ptr<RuleTextView> RulesLayer::getShownContent() const {
  for (const auto& [id, view] : contents_)
    if (view->isVisible()) return view;
  return nullptr;
}

}  // namespace mj
