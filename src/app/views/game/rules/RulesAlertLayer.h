#pragma once
// The rules viewer (dialog id kRulesAlertLayer 1050): a column of variant tabs on the left
// (RulesTabMenuNode of RulesTabCell) and the content of the chosen variant on the right
// (RulesContentLayer). Opened with {markTabId = the variant tab, subId = the content tab, hallId}
// by the rules buttons of the room screens and the table's more menu; without markTabId it opens
// on the variant shown last during the run (1 at first). Choosing another variant opens its first
// content tab. It closes by its frame's close button, the back key or a touch outside its frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/gameRules/RuleManager.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/game/rules/TabCellButton.h"

namespace mj {

class RulesContentLayer;
class RulesTabMenuNode;

class RulesTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{248, 96};
  static std::shared_ptr<RulesTabCell> create(eng::Size size = kSize);
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "RulesTabCell"; }
  void resetData(std::shared_ptr<const RuleTabData> tab);
  const std::shared_ptr<const RuleTabData>& getData() const { return data_; }
  void setData(std::shared_ptr<const RuleTabData> data) { data_ = std::move(data); }

 private:
  std::shared_ptr<const RuleTabData> data_;
};

class RulesTabMenuDidSelectedTab {
 public:
  virtual ~RulesTabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(RulesTabMenuNode& menu, const RuleTabData& tab) = 0;
};

struct RulesTabMenuParams {
  eng::Size size{192, 515};
  std::int64_t markTabId = 1;
};

class RulesTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr float kCellHeight = 96.0f;

  static std::shared_ptr<RulesTabMenuNode> create(RulesTabMenuParams params) {
    return makeView<RulesTabMenuNode>(params);
  }
  explicit RulesTabMenuNode(RulesTabMenuParams params) : params_(params), selectedTabId_(params.markTabId) {}
  const char* getDescription() const override { return "RulesTabMenuNode"; }
  void init() override;

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RulesTabCell& cell);
  // Makes the cell of that tab the selected one, without telling the target.
  void selectTab(std::int64_t tabId);

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<RulesTabCell>& getSelectedCell() const { return selectedCell_; }
  const std::vector<std::shared_ptr<RuleTabData>>& getDataSource() const { return tabs_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return grid_; }
  std::shared_ptr<RulesTabCell> cellOfTab(std::int64_t tabId) const;
  // Scrolls the column, by as little as it takes, so the whole selected tab lies in its window.
  void scrollSelectedIntoView(bool animated);

 private:
  RulesTabMenuParams params_;
  std::int64_t selectedTabId_ = 1;
  std::vector<std::shared_ptr<RuleTabData>> tabs_;
  std::shared_ptr<RulesTabCell> selectedCell_;
  std::shared_ptr<GridViewLayer> grid_;
};

class RulesAlertLayer : public AlertLayerBase, public RulesTabMenuDidSelectedTab, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr eng::Size kMenuSize{252, 464};
  static constexpr const char* kSheet = "texture/help.plist";
  static constexpr const char* kTitle = "#help_title.png";

  static std::shared_ptr<RulesAlertLayer> create(const Value& params) { return makeView<RulesAlertLayer>(params); }
  explicit RulesAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "RulesAlertLayer"; }
  void init() override;

  // The variant tab shown last during the run (1 at first).
  static std::int64_t& markTabId();

  void tabMenuDidSelectedTab(RulesTabMenuNode& menu, const RuleTabData& tab) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void reloadView();
  void showView(std::int64_t tabId, int subId);

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  int getSubId() const { return subId_; }
  const std::shared_ptr<RulesTabMenuNode>& getTabMenuNode() const { return menu_; }
  const std::shared_ptr<RulesContentLayer>& getContentLayer() const { return content_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }

 private:
  Value params_;
  std::int64_t selectedTabId_ = 1;
  int subId_ = 1;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<RulesTabMenuNode> menu_;
  std::shared_ptr<RulesContentLayer> content_;
};

}  // namespace mj
