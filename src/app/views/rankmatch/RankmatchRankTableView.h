#pragma once
// RankmatchRankTableView: the rank list of one round, the first three places on a podium
// (RankmatchRankTopCell, place 1 in the middle, 2 left, 3 right) above a scrolling table of the
// places from the fourth on (RankmatchRankTableCell, 72 high). The ranking comes from the
// ranked-match manager in pages of ten while the player scrolls; places that nobody holds yet but
// that carry a prize show "虚位以待"; a last row reads "正在加载更多排名..." while more may come,
// else a zero-height footer "主人，已经到底啦~" seen only when the list is dragged past its end.
// Taps on a player or a prize are passed to the target (the match page).
//
// Rows: while hasMore one per record and the loading footer; otherwise max(prized places below the
// podium, records) and the end footer. Filling the row max(0, n - 5) while hasMore asks the
// manager for the next page.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/NodeBase.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

// A row of the table or a place of the podium.
class RankmatchRankPlace {
 public:
  virtual ~RankmatchRankPlace() = default;
  virtual const std::shared_ptr<RankmatchRankData>& getData() const = 0;
  virtual const std::shared_ptr<RankmatchRankConfigData>& getRankConfigData() const = 0;
};

class RankmatchRankPlaceReports {
 public:
  virtual ~RankmatchRankPlaceReports() = default;
  virtual void rankTableCellClickedCell(RankmatchRankPlace& cell, RZButton& sender) = 0;
  virtual void rankTableCellClickedAward(RankmatchRankPlace& cell, RankmatchAwardNode& award) = 0;
};

class RankmatchRankTableView;
class RankmatchRankTableViewReports {
 public:
  virtual ~RankmatchRankTableViewReports() = default;
  virtual void rankTableViewClickedCell(RankmatchRankTableView& view, RankmatchRankPlace& cell) = 0;
  virtual void rankTableViewClickedAward(RankmatchRankTableView& view, RankmatchRankPlace& cell,
                                         RankmatchAwardNode& award) = 0;
};

class RankmatchRankTableCell : public TableViewCellBase, public RankmatchRankPlace {
 public:
  static constexpr const char* kLoadingMore = "正在加载更多排名...";
  static constexpr const char* kAtTheEnd = "主人，已经到底啦~";
  static std::shared_ptr<RankmatchRankTableCell> create(eng::Size size) {
    auto cell = std::make_shared<RankmatchRankTableCell>(size);
    cell->init();
    return cell;
  }
  explicit RankmatchRankTableCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RankmatchRankTableCell"; }
  void init() override;
  void resetData(std::int64_t place, const std::shared_ptr<RankmatchRankData>& record,
                 const std::shared_ptr<RankmatchRankConfigData>& band, bool hasMore);
  const std::shared_ptr<RankmatchRankData>& getData() const override { return record_; }
  const std::shared_ptr<RankmatchRankConfigData>& getRankConfigData() const override { return band_; }
  bool isFooter() const { return footer_; }
  const std::shared_ptr<eng::Label>& getFooterLabel() const { return footerLabel_; }
  const std::shared_ptr<UiRichLabel>& getRankLabel() const { return rank_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nickname_; }
  const std::shared_ptr<eng::Label>& getCityLabel() const { return city_; }
  const std::shared_ptr<eng::Label>& getValueLabel() const { return value_; }
  const std::shared_ptr<RankmatchAwardNode>& getAwardNode() const { return award_; }
  const std::shared_ptr<RankmatchRankHeadNode>& getHead() const { return head_; }
  const std::shared_ptr<RZButton>& getRowButton() const { return button_; }

 private:
  eng::Size size_;
  bool footer_ = false;
  std::shared_ptr<RankmatchRankData> record_{};
  std::shared_ptr<RankmatchRankConfigData> band_{};
  std::shared_ptr<eng::Node> content_{};
  std::shared_ptr<RZButton> button_{};
  std::shared_ptr<UiRichLabel> rank_{};
  std::shared_ptr<RankmatchRankHeadNode> head_{};
  std::shared_ptr<eng::Label> nickname_{};
  std::shared_ptr<eng::Label> city_{};
  std::shared_ptr<eng::Label> value_{};
  std::shared_ptr<RankmatchAwardNode> award_{};
  std::shared_ptr<eng::Label> footerLabel_{};
};

class RankmatchRankTopCell : public NodeBase, public RankmatchRankPlace {
 public:
  static constexpr eng::Size kSize{240, 189};
  static std::shared_ptr<RankmatchRankTopCell> create(int place) { return makeView<RankmatchRankTopCell>(place); }
  explicit RankmatchRankTopCell(int place) : place_(place) {}
  const char* getDescription() const override { return "RankmatchRankTopCell"; }
  void init() override;
  void resetData(int place, const std::shared_ptr<RankmatchRankData>& record,
                 const std::shared_ptr<RankmatchRankConfigData>& band);
  const std::shared_ptr<RankmatchRankData>& getData() const override { return record_; }
  const std::shared_ptr<RankmatchRankConfigData>& getRankConfigData() const override { return band_; }
  int getPlace() const { return place_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nickname_; }
  const std::shared_ptr<eng::Label>& getValueLabel() const { return value_; }
  const std::shared_ptr<RankmatchAwardNode>& getAwardNode() const { return award_; }
  const std::shared_ptr<RankmatchTopHeadNode>& getHead() const { return head_; }
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vip_; }
  const std::shared_ptr<RZButton>& getPlaceButton() const { return button_; }

 private:
  int place_ = 1;
  std::shared_ptr<RankmatchRankData> record_{};
  std::shared_ptr<RankmatchRankConfigData> band_{};
  std::shared_ptr<RZButton> button_{};
  std::shared_ptr<RankmatchTopHeadNode> head_{};
  std::shared_ptr<VipIconNode> vip_{};
  std::shared_ptr<eng::Label> nickname_{};
  std::shared_ptr<eng::Label> value_{};
  std::shared_ptr<RankmatchAwardNode> award_{};
};

class RankmatchRankTableView : public NodeBase, public RankmatchRankPlaceReports {
 public:
  static constexpr float kRowHeight = 72.0f;
  static constexpr float kPodiumHeight = 258.0f;

  static std::shared_ptr<RankmatchRankTableView> create(eng::Size size) {
    return makeView<RankmatchRankTableView>(size);
  }
  explicit RankmatchRankTableView(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "RankmatchRankTableView"; }
  void init() override;

  // The first three records stand on the podium, the rest fill the rows.
  void setDataSource(const std::vector<std::shared_ptr<RankmatchRankData>>& records);
  const std::vector<std::shared_ptr<RankmatchRankData>>& getDataSource() const { return rows_; }
  const std::vector<std::shared_ptr<RankmatchRankData>>& getTopData() const { return top_; }
  void setHasMore(bool v) { hasMore_ = v; }
  bool getHasMore() const { return hasMore_; }
  void setModelId(std::int64_t v) { modelId_ = v; }
  std::int64_t getModelId() const { return modelId_; }
  void setRoundId(std::int64_t v) { roundId_ = v; }
  std::int64_t getRoundId() const { return roundId_; }
  void setRankConfig(Value v) { rankConfig_ = std::move(v); }
  const Value& getRankConfig() const { return rankConfig_; }
  void setRankCount(std::int64_t v) { rankCount_ = v; }
  // The prized places below the podium (zero or less when every prize is on it).
  std::int64_t getRankCount() const { return rankCount_ - 3; }

  // Rebuilds the rows and refills the podium; with keepOffset the rows in view stay put when a
  // page is appended below.
  void reloadListView(bool keepOffset);
  std::size_t numberOfCellsInTableView() const;
  eng::Size cellSizeForTable(std::size_t index) const;
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index);

  void rankTableCellClickedCell(RankmatchRankPlace& cell, RZButton& sender) override;
  void rankTableCellClickedAward(RankmatchRankPlace& cell, RankmatchAwardNode& award) override;

  const std::shared_ptr<eng::TableView>& getTableView() const { return table_; }
  const std::shared_ptr<RankmatchRankTopCell>& getTopCell(int place) const { return podium_[(place - 1) % 3]; }

 private:
  std::shared_ptr<RankmatchRankConfigData> bandOf(std::int64_t place) const;
  void requestNextPage();

  eng::Size size_;
  std::vector<std::shared_ptr<RankmatchRankData>> rows_{};
  std::vector<std::shared_ptr<RankmatchRankData>> top_{};
  bool hasMore_ = false;
  std::int64_t modelId_ = 0;
  std::int64_t roundId_ = 0;
  Value rankConfig_{};
  std::int64_t rankCount_ = 0;
  std::shared_ptr<eng::TableView> table_{};
  std::shared_ptr<RankmatchRankTopCell> podium_[3]{};
};

}  // namespace mj
