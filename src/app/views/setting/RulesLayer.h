#pragma once
// RulesLayer: a panel of the settings family (690 x 418 by default, on "#alert_bg_gradual_02.png")
// with the written rules of the variants: a strip of variant tabs (RuleTabCell, 150 x 70, 9
// points apart) along its top and, below it, the whole rules file of the chosen variant laid out
// line by line over several frames. Built hidden on its start tab (`subId`, else the first
// variant); a tab whose variant names no file shows nothing new. No screen of the app hosts the
// panel: the settings dialog knows the rules tab id but its tab table has no such row.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/fromExcel/RuleViewerTables.h"
#include "app/models/gameRules/RuleManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/setting/SettingPanels.h"

namespace mj {

class RuleTextView;

class RuleTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kDefaultSize{192, 62};
  static std::shared_ptr<RuleTabCell> create(eng::Size size = kDefaultSize);
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "RuleTabCell"; }
  // Keeps the record when one is given; every label shows its name, or "" without one.
  void resetData(std::shared_ptr<const RuleTabData> tab);
  const std::shared_ptr<const RuleTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<const RuleTabData> data) { data_ = std::move(data); }

 private:
  std::shared_ptr<const RuleTabData> data_;
};

struct RulesLayerParams {
  eng::Size size{690, 418};
  std::optional<std::int64_t> subId{};
};

class RulesLayer : public SettingPanel, public GridCellAtIndex {
 public:
  static constexpr eng::Size kCellSize{150, 70};
  static constexpr float kCellGap = 9.0f;
  static constexpr float kStripMargin = 10.0f;
  static constexpr float kPageHeight = 380.0f;

  static std::shared_ptr<RulesLayer> create(RulesLayerParams params = {}) { return makeView<RulesLayer>(params); }
  explicit RulesLayer(RulesLayerParams params) : SettingPanel(params.size), params_(params) {}
  const char* getDescription() const override { return "RulesLayer"; }
  void init() override;

  void showView(std::int64_t tabId);
  // The tab's content view, built once; nothing without a row or a file name.
  std::shared_ptr<RuleTextView> getContentById(std::int64_t tabId);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RuleTabCell& cell);

  const std::vector<std::shared_ptr<RuleTabData>>& getDataSource() const { return tabs_; }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<RuleTabCell>& getSelectedTabCell() const { return selectedCell_; }
  const std::shared_ptr<GridViewLayer>& getGridView() const { return grid_; }
  const std::shared_ptr<eng::Node>& getRootNode() const { return root_; }
  std::shared_ptr<RuleTextView> getShownContent() const;

 private:
  RulesLayerParams params_;
  std::vector<std::shared_ptr<RuleTabData>> tabs_;
  std::int64_t selectedTabId_ = 0;
  std::shared_ptr<RuleTabCell> selectedCell_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<eng::Node> root_;
  std::map<std::int64_t, std::shared_ptr<RuleTextView>> contents_;
  excel::RuleFormatTable formats_ = excel::RuleFormatTable::load();
};

}  // namespace mj
