#pragma once
// RankmatchRoundMenuNode: the column of tabs on the left of a match page: the larger tab
// "总排行榜" of the model's total ranking on top (hidden without one) and a scrolling list of one
// tab per round (RankmatchRoundCell, 213 x 60). A round tab shows its title in the look of its
// state (to come: white; running: green with the line "比赛进行中"; over: orange on the faded
// picture) and a badge: "已获奖" for a round that gave the player a prize, else "已报名" when the
// player signed up for it. One tab is selected; selecting another tells the target
// (roundMenuDidSelectedTab) with that round or the total.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RankmatchRoundMenuNode;
class RankmatchRoundMenuReports {
 public:
  virtual ~RankmatchRoundMenuReports() = default;
  virtual void roundMenuDidSelectedTab(RankmatchRoundMenuNode& menu,
                                       const std::shared_ptr<RankmatchRoundData>& round) = 0;
};

class RankmatchRoundCell : public GridButtonCell {
 public:
  static constexpr const char* kRunning = "比赛进行中";
  static std::shared_ptr<RankmatchRoundCell> create(eng::Size size, bool isSwallowTouches) {
    auto cell = makeView<RankmatchRoundCell>(RZButtonParams{isSwallowTouches});
    cell->build(size);
    return cell;
  }
  using GridButtonCell::GridButtonCell;
  const char* getDescription() const override { return "RankmatchRoundCell"; }
  virtual void resetData(const std::shared_ptr<RankmatchRoundData>& round, int index, bool isNext);
  const std::shared_ptr<RankmatchRoundData>& getData() const { return round_; }
  const std::shared_ptr<eng::Sprite>& getStatusSprite() const { return status_; }
  // The title labels of the normal, on and selected looks; the running line of each.
  const std::shared_ptr<eng::Label>& getTitleLabel(int look) const { return titles_[look]; }
  const std::shared_ptr<eng::Label>& getRunningLabel(int look) const { return running_[look]; }
  const std::shared_ptr<eng::Sprite>& getNormalImage() const { return normalImage_; }

 protected:
  virtual void build(eng::Size size);
  // The normal, on and selected looks (their backgrounds `images`, the rest added by
  // `decorate`) and the hidden status badge in the top-left corner.
  void buildLooks(eng::Size size, const std::array<const char*, 3>& images, const char* statusFrame,
                  const std::function<void(eng::Node& look, int index)>& decorate);
  void showStatusBadge(const char* frame);

  std::shared_ptr<RankmatchRoundData> round_{};
  std::shared_ptr<eng::Sprite> status_{};
  std::shared_ptr<eng::Sprite> normalImage_{};
  std::shared_ptr<eng::Label> titles_[3]{};
  std::shared_ptr<eng::Label> running_[3]{};
};

class RankmatchRoundTotalCell : public RankmatchRoundCell {
 public:
  static constexpr const char* kTitle = "总排行榜";
  static std::shared_ptr<RankmatchRoundTotalCell> create(eng::Size size, bool isSwallowTouches) {
    auto cell = makeView<RankmatchRoundTotalCell>(RZButtonParams{isSwallowTouches});
    cell->build(size);
    return cell;
  }
  using RankmatchRoundCell::RankmatchRoundCell;
  const char* getDescription() const override { return "RankmatchRoundTotalCell"; }
  void resetData(const std::shared_ptr<RankmatchRoundData>& round, int index, bool isNext) override;

 protected:
  void build(eng::Size size) override;
};

class RankmatchRoundMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kCellSize{213, 60};
  static constexpr eng::Size kTotalSize{212, 92};
  static constexpr float kTotalBand = 108.0f;

  static std::shared_ptr<RankmatchRoundMenuNode> create(eng::Size size) {
    return makeView<RankmatchRoundMenuNode>(size);
  }
  explicit RankmatchRoundMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RankmatchRoundMenuNode"; }
  void init() override;

  void setModelId(std::int64_t v) { modelId_ = v; }
  std::int64_t getModelId() const { return modelId_; }
  void setDataSource(std::vector<std::shared_ptr<RankmatchRoundData>> v) { rounds_ = std::move(v); }
  const std::vector<std::shared_ptr<RankmatchRoundData>>& getDataSource() const { return rounds_; }
  void setTotalData(std::shared_ptr<RankmatchRoundData> v) { total_ = std::move(v); }
  const std::shared_ptr<RankmatchRoundData>& getTotalData() const { return total_; }
  void setSelectedTabId(std::optional<std::int64_t> v) { selectedTabId_ = v; }
  std::optional<std::int64_t> getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<RankmatchRoundCell>& getSelectedTabCell() const { return selectedCell_; }
  const std::shared_ptr<GridViewLayer>& getListView() const { return list_; }
  const std::vector<std::shared_ptr<RankmatchRoundCell>>& getCellList() const { return cells_; }
  const std::shared_ptr<RankmatchRoundTotalCell>& getTotalCell() const { return totalCell_; }

  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RankmatchRoundCell& cell);

 private:
  eng::Size size_;
  std::int64_t modelId_ = 0;
  std::vector<std::shared_ptr<RankmatchRoundData>> rounds_{};
  std::shared_ptr<RankmatchRoundData> total_{};
  std::optional<std::int64_t> selectedTabId_{};
  std::shared_ptr<RankmatchRoundCell> selectedCell_{};
  std::shared_ptr<RankmatchRoundTotalCell> totalCell_{};
  std::shared_ptr<GridViewLayer> list_{};
  std::vector<std::shared_ptr<RankmatchRoundCell>> cells_{};
};

}  // namespace mj
