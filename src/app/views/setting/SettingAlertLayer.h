#pragma once
// The settings dialog of the lobby (dialog id kSettingAlertLayer 1035), opened by the profile
// bar's settings button: a column of tabs on the left (SettingTabMenuNode of SettingTabCell, the
// setting manager's tab list) and one panel on the right: system settings (tab 1, SettingLayer),
// common questions (3, ProblemsLayer) and about (4, AboutLayer); any other tab id, the rules tab 2
// included, has no panel. It opens on the tab last chosen in any settings dialog of the run (1 at
// first) unless {markTabId} names one, and closes by its close button, the back key or a touch
// outside its frame; when it leaves it reports how long it was open ("设置").

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/setting/SettingTabData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/setting/SettingPanels.h"

namespace mj {

class SettingTabMenuNode;

class SettingTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{248, 96};
  static std::shared_ptr<SettingTabCell> create(eng::Size size = kSize);
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "SettingTabCell"; }
  // The record's name, or "" without one.
  void resetData(std::shared_ptr<const SettingTabData> tab);
  const std::shared_ptr<const SettingTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<const SettingTabData> data) { data_ = std::move(data); }

 private:
  std::shared_ptr<const SettingTabData> data_;
};

class SettingTabMenuDidSelectedTab {
 public:
  virtual ~SettingTabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabData* tab) = 0;
};

struct SettingTabMenuParams {
  eng::Size size{192, 515};
  std::int64_t tabId = 1;
};

class SettingTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static std::shared_ptr<SettingTabMenuNode> create(SettingTabMenuParams params) {
    return makeView<SettingTabMenuNode>(params);
  }
  explicit SettingTabMenuNode(SettingTabMenuParams params) : params_(params), selectedTabId_(params.tabId) {}
  const char* getDescription() const override { return "SettingTabMenuNode"; }
  void init() override;

  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(SettingTabCell& cell);

  const std::vector<std::shared_ptr<SettingTabData>>& getDataSource() const { return tabs_; }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  const std::shared_ptr<SettingTabCell>& getSelectedTabCell() const { return selectedCell_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return grid_; }

 private:
  SettingTabMenuParams params_;
  std::int64_t selectedTabId_ = 1;
  std::vector<std::shared_ptr<SettingTabData>> tabs_;
  std::shared_ptr<SettingTabCell> selectedCell_;
  std::shared_ptr<GridViewLayer> grid_;
};

class SettingAlertLayer : public AlertLayerBase,
                          public SettingTabMenuDidSelectedTab,
                          public FrameNodeDidClickedClose,
                          public AboutLayerReports {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr eng::Size kMenuSize{252, 464};
  static constexpr const char* kSheet = "texture/setting.plist";
  static constexpr const char* kTitle = "#setting_title.png";
  static constexpr const char* kStatName = "设置";

  static std::shared_ptr<SettingAlertLayer> create(const Value& params) { return makeView<SettingAlertLayer>(params); }
  explicit SettingAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SettingAlertLayer"; }
  void init() override;

  // The tab chosen last in any settings dialog of the run.
  static std::int64_t& markTabId();

  void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabData* tab) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onAboutCheckUpdateClicked(RZButton& sender) override;
  void onAboutServiceProtocolClicked(RZButton& sender) override;
  void showView(std::int64_t tabId);
  void reloadView();

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  // Also remembers the tab for the next dialog of the run.
  void setSelectedTabId(std::int64_t id);
  const std::shared_ptr<SettingTabMenuNode>& getTabMenuNode() const { return menu_; }
  void setTabMenuNode(std::shared_ptr<SettingTabMenuNode> menu) { menu_ = std::move(menu); }
  const std::shared_ptr<SettingPanel>& getShownPanel() const { return shown_; }
  const std::shared_ptr<SettingLayer>& getSettingLayer() const { return settings_; }
  const std::shared_ptr<ProblemsLayer>& getProblemsLayer() const { return problems_; }
  const std::shared_ptr<AboutLayer>& getAboutLayer() const { return about_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }

  void onExit() override;

 private:
  std::shared_ptr<SettingPanel> panelOf(std::int64_t tabId) const;

  Value params_;
  std::int64_t selectedTabId_ = 1;
  bool reported_ = false;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<SettingTabMenuNode> menu_;
  std::shared_ptr<SettingPanel> shown_;
  std::shared_ptr<SettingLayer> settings_;
  std::shared_ptr<ProblemsLayer> problems_;
  std::shared_ptr<AboutLayer> about_;
};

}  // namespace mj
