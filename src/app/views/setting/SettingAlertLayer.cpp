/*
 * Runs the settings dialog: a column of tabs on the left and one of three panels beside it. A
 * click goes to SettingTabMenuNode, which moves the highlight and reports the tab to its target,
 * the dialog; showView then swaps the panels. The first display takes the same showView path
 * through reloadView. The chosen tab id is also kept in a static shared by all dialogs, so the
 * next one opens on the tab last shown unless its parameters name another.
 */
#include "app/views/setting/SettingAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/setting/SettingManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"

namespace mj {

// ---- the tab

std::shared_ptr<SettingTabCell> SettingTabCell::create(eng::Size size) {
  return createTab<SettingTabCell>(columnTabLook(size));
}

// A null record clears both the stored data and the title.
void SettingTabCell::resetData(std::shared_ptr<const SettingTabData> tab) {
  data_ = std::move(tab);
  setTitleText(data_ ? data_->getName() : std::string());
}

// ---- the tab column

void SettingTabMenuNode::init() {
  setContentSize(params_.size);
  for (const auto& tab : gMgr().getSettingManager().getTabDataArr()) tabs_.push_back(tab);
  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<SettingTabMenuNode>());
  grid_->setSize(params_.size);
  addChild(grid_);
  reloadListView();
}

void SettingTabMenuNode::reloadListView() {
  if (tabs_.empty()) return;
  setUpTabColumn(*grid_, SettingTabCell::kSize, static_cast<int>(tabs_.size()));
  grid_->reloadView();
}

std::shared_ptr<eng::Node> SettingTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1 and tabs_ from 0; an index outside the list gets no cell.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = SettingTabCell::create();
  cell->resetData(tabs_[static_cast<std::size_t>(index - 1)]);
  // A weak reference keeps the cell's listener from prolonging the life of the column that shows
  // it.
  std::weak_ptr<SettingTabMenuNode> weak = weakSelfAs<SettingTabMenuNode>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<SettingTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  // The cells come one a frame: the one of the tab selected at that moment starts selected.
  if (cell->getData()->getTId() == selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  return cell;
}

void SettingTabMenuNode::cellOnClicked(SettingTabCell& cell) {
  // A cell without a record counts as id 0.
  const std::int64_t id = cell.getData() ? cell.getData()->getTId() : 0;
  if (id == selectedTabId_) return;
  // No cell is highlighted yet if the selected tab's cell has not been created, hence the check.
  if (selectedCell_) selectedCell_->showSelected(false);
  cell.showSelected(true);
  selectedCell_ = std::static_pointer_cast<SettingTabCell>(cell.shared_from_this());
  selectedTabId_ = id;
  // The report comes after the column's own state is updated, so a target that reads the column
  // back sees the new tab. A target that does not implement the report is skipped.
  auto target = getTarget();
  if (auto* t = mj::targetAs<SettingTabMenuDidSelectedTab>(target))
    t->tabMenuDidSelectedTab(*this, cell.getData().get());
}

// ---- the dialog

std::int64_t& SettingAlertLayer::markTabId() {
  // Handing out a reference lets setSelectedTabId write through it; the value outlives each dialog
  // and starts at the settings tab.
  static std::int64_t tab = kSetting;
  return tab;
}

void SettingAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kSettingAlertLayer);
  // A numeric "markTabId" parameter wins over the remembered tab; any other value there is
  // ignored.
  const std::int64_t start = params_["markTabId"].isNumber() ? params_["markTabId"].asInt() : markTabId();

  // The settings dialog stands 10 points lower than the rules viewer.
  auto [root, frame] =
      openTabbedDialog(*this, selfAs<SettingAlertLayer>(), params_,
                       {.defaultSize = kDefaultSize, .sheet = kSheet, .title = kTitle, .lowered = 10.0f});
  frame_ = frame;

  // The three panels stand right of the tab column, made once and kept until the dialog closes.
  const eng::Vec2 panelAt{262, 12};
  settings_ = SettingLayer::create();
  problems_ = ProblemsLayer::create();
  about_ = AboutLayer::create();
  // The dialog is the about panel's target because it holds the handlers for that panel's update
  // and protocol buttons.
  about_->setTarget(selfAs<SettingAlertLayer>());
  for (const std::shared_ptr<SettingPanel>& panel :
       {std::static_pointer_cast<SettingPanel>(settings_), std::static_pointer_cast<SettingPanel>(problems_),
        std::static_pointer_cast<SettingPanel>(about_)}) {
    panel->setPosition(panelAt);
    root->addChild(panel, 1);
  }

  SettingTabMenuParams menu;
  menu.size = kMenuSize;
  menu.tabId = start;
  menu_ = SettingTabMenuNode::create(menu);
  menu_->setTarget(selfAs<SettingAlertLayer>());
  menu_->setPosition(8, 24);
  root->addChild(menu_, 2);

  // reloadView uses both the column and the panels, so it has to run after all of them exist.
  selectedTabId_ = start;
  reloadView();
}

// Updates the dialog's own id and the remembered one together, so the two agree after each switch.
void SettingAlertLayer::setSelectedTabId(std::int64_t id) {
  selectedTabId_ = id;
  markTabId() = id;
}

std::shared_ptr<SettingPanel> SettingAlertLayer::panelOf(std::int64_t tabId) const {
  if (tabId == kSetting) return settings_;
  if (tabId == kProblems) return problems_;
  if (tabId == kAbout) return about_;
  return nullptr;
}

void SettingAlertLayer::reloadView() {
  // Zero and negative ids fall back to the settings tab.
  const std::int64_t tab = selectedTabId_ > 0 ? selectedTabId_ : kSetting;
  menu_->setSelectedTabId(tab);
  showView(tab);
}

void SettingAlertLayer::showView(std::int64_t tabId) {
  auto panel = panelOf(tabId);
  // The comparison is by panel, not by id. An id without a panel gives null: with a panel on show,
  // that panel is hidden and the id is still stored; with none on show, both sides are null and
  // the call ends here.
  if (panel == shown_) return;
  if (shown_) shown_->hidePanel();
  if (panel) panel->showPanel();
  shown_ = panel;
  setSelectedTabId(tabId);
}

void SettingAlertLayer::tabMenuDidSelectedTab(SettingTabMenuNode&, const SettingTabData* tab) {
  // A cell without a record reports null, and the current panel then stays.
  if (!tab) return;
  showView(tab->getTId());
}

void SettingAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void SettingAlertLayer::onAboutCheckUpdateClicked(RZButton&) { sceneServices().checkUpdate(false); }

void SettingAlertLayer::onAboutServiceProtocolClicked(RZButton&) {
  // Without a current controller or its alert layer the click has no effect.
  if (auto controller = ControllerBase::current()) {
    if (auto alerts = controller->getAlertRootLayer()) alerts->showServiceProtocolAlertLayer();
  }
}

void SettingAlertLayer::onExit() {
  // The flag limits the report to the first exit, even if the node leaves the scene more than
  // once. The duration is the device clock now less the creation time: created at 100 and left at
  // 112.5 reports 12.5 seconds.
  if (!reported_) {
    reported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

}  // namespace mj
