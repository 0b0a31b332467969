#pragma once
// The vote match's ranking "年味大比拼排行榜" (view activity.vote.VoteRankAlertLayer, {voteId = the
// camp shown first}; opened by a camp's "详 情" on the vote tab, the tab its target): a tab per
// camp (VoteRankItemNode), the selected camp's players by rank with the awards of each rank
// (VoteRankTableCell: at least ten places, free ones "虚位以待", then the end line), and the
// player's own line (VoteRankSelfInfoNode: the rank in that camp or "未投该榜", the own points
// and own awards whichever camp is shown).
//
// A snapshot: what the activity manager holds when the dialog opens or a tab is switched; no
// request, no bus event. Only the frame's close button closes it (alertDidClickedClose of the
// target when it has it, else the dialog hides itself). Driver names: voteRankTab_<camp id>.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/TableWidgets.h"
#include "app/views/public/rank/RechargeRankAlertLayer.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class TableView;
}  // namespace eng

namespace mj {

class VoteAwardStrip;

// The choice of a camp in the tab row.
class VoteRankChange {
 public:
  virtual ~VoteRankChange() = default;
  virtual void changeOnClicked(std::int64_t campId) = 0;
};

// One camp's tab: "<name>榜" on "#btn_tab_5_normal.png", pressed and selected "#btn_tab_5_on.png".
class VoteRankItemTabCell : public RZButton {
 public:
  static constexpr eng::Size kSize{180, 66};
  static std::shared_ptr<VoteRankItemTabCell> create(const Value& camp);
  using RZButton::RZButton;
  const char* getDescription() const override { return "VoteRankItemTabCell"; }
  const Value& getData() const { return camp_; }
  std::int64_t getIndex() const { return camp_["itemId"].asInt(0); }

 private:
  Value camp_;
};

class VoteRankItemNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kDefaultSize{762, 66};
  static std::shared_ptr<VoteRankItemNode> create(const Value& args) { return makeView<VoteRankItemNode>(args); }
  explicit VoteRankItemNode(const Value& args);
  const char* getDescription() const override { return "VoteRankItemNode"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(VoteRankItemTabCell& cell);

  std::int64_t getSelectedId() const { return selectedId_; }
  const std::vector<std::shared_ptr<VoteRankItemTabCell>>& getTabs() const { return tabs_; }

 private:
  eng::Size size_;
  Value camps_;
  std::int64_t selectedId_ = 0;
  std::weak_ptr<VoteRankItemTabCell> selected_;
  std::vector<std::shared_ptr<VoteRankItemTabCell>> tabs_;
  std::shared_ptr<GridViewLayer> grid_;
};

// One row of the table: a player (or a free place) with the awards of the row's rank, or the
// end line under the last rank.
class VoteRankTableCell : public TableViewCellBase {
 public:
  static constexpr const char* kEndLine = "主人，已经到底啦~";
  static std::shared_ptr<VoteRankTableCell> create(eng::Size size);
  explicit VoteRankTableCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "VoteRankTableCell"; }
  void init() override;
  void resetData(std::int64_t row, const Value& player, bool pastLastRank);

  std::int64_t getRank() const { return rank_; }
  const RechargeRankLine& getLine() const { return line_; }
  const std::shared_ptr<eng::Label>& getEndLine() const { return end_; }
  const std::shared_ptr<VoteAwardStrip>& getAwards() const { return awards_; }

 private:
  eng::Size size_;
  std::int64_t rank_ = 0;
  RechargeRankLine line_;
  std::shared_ptr<eng::Label> end_;
  std::shared_ptr<VoteAwardStrip> awards_;
};

// The player's own line under the table.
class VoteRankSelfInfoNode : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{762, 84};
  static std::shared_ptr<VoteRankSelfInfoNode> create(eng::Size size) { return makeView<VoteRankSelfInfoNode>(size); }
  explicit VoteRankSelfInfoNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "VoteRankSelfInfoNode"; }
  void init() override;
  void setUserData();
  void resetData(const Value& own, std::int64_t campId);

  const RechargeRankLine& getLine() const { return line_; }
  const std::shared_ptr<eng::Label>& getAwardLine() const { return awardLine_; }
  const std::shared_ptr<VoteAwardStrip>& getAwards() const { return awards_; }
  // The rank as written into the rank column's markup.
  const std::string& getRankText() const { return rankText_; }

 private:
  eng::Size size_;
  std::string rankText_;
  RechargeRankLine line_;
  std::shared_ptr<eng::Label> awardLine_;
  std::shared_ptr<VoteAwardStrip> awards_;
};

class VoteRankAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose, public VoteRankChange {
 public:
  static constexpr const char* kViewPath = "activity.vote.VoteRankAlertLayer";
  static constexpr eng::Size kSize{822, 600};
  static constexpr eng::Size kRowSize{740, 88};
  static constexpr std::int64_t kLeastRanks = 10;

  static std::shared_ptr<VoteRankAlertLayer> create(const Value& args) { return makeView<VoteRankAlertLayer>(args); }
  explicit VoteRankAlertLayer(const Value& args) : curVoteId_(args["voteId"].asInt(0)) {}
  const char* getDescription() const override { return "VoteRankAlertLayer"; }
  void init() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  void changeOnClicked(std::int64_t campId) override;
  void resetData();

  std::int64_t getCurVoteId() const { return curVoteId_; }
  std::int64_t getRankCount() const { return rankCount_; }
  const Value& getDataSource() const { return players_; }
  const std::shared_ptr<eng::TableView>& getTable() const { return table_; }
  const std::shared_ptr<VoteRankItemNode>& getTabRow() const { return tabs_; }
  const std::shared_ptr<VoteRankSelfInfoNode>& getSelfInfo() const { return self_; }
  const std::shared_ptr<AlertFrameNode>& getFrame() const { return frame_; }

 private:
  std::int64_t curVoteId_ = 0;
  std::int64_t rankCount_ = kLeastRanks;
  Value players_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<VoteRankItemNode> tabs_;
  std::shared_ptr<eng::TableView> table_;
  std::shared_ptr<VoteRankSelfInfoNode> self_;
};

}  // namespace mj
