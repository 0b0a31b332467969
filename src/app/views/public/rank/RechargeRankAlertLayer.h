#pragma once
// RechargeRankAlertLayer and RechargeRankTableCell: the daily recharge ranking of the money-pool
// activity. Players ranked by what they recharged on one day, each with their share of the pool
// and the gold it gives, and the player's own line at the bottom. One tab for today's board
// (board 0) and, from the activity's second day on, one for yesterday's (board 1). Rows come from
// the game server in pages of ten ranks, asked for as the player scrolls; all rank data lives in
// the activity manager, which the dialog reads when its reply event comes.
//
// Parameters {startTime}: the activity's start (seconds; now when missing). Frame 822 x 600,
// "充值排行榜", a close button; the tabs read their dates ("%m月%d日"); a panel 780 x 452 with the
// headings "排名", "玩家信息", "充值金额", "比例(可得金币)", the list 740 x 300 and the own line.
//
// The list: the loaded rows, and when the board is complete (no more on the server) placeholder
// rows "虚位以待" up to the rank count (100 unless the server says), then a tip cell: "正在加载更多
// 排名..." while loading, "主人，已经到底啦~" under the last row when complete. Building the
// sixth-from-last loaded row while more are on the server asks for the next page; a reply for a
// later page keeps the rows in view where they are. A board has at most one page request out at a
// time (every answer is appended, so a repeated one would list its ranks twice). The own-rank push refreshes only the
// own line of today's board. Only the close button closes it (the target's alertDidClickedClose, else an animated
// hide); leaving the screen forgets how far each board was asked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/TableWidgets.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
class TableView;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

// The 86 x 86 head of the rank lines (the ranked-match screens' head, not tappable, with a VIP
// badge).
class RankHeadNode : public HeadButtonNode {
 public:
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "RankHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {86, 86}; }
  // A level above 0 shows the badge with the level; else it is hidden.
  void setVipInfo(std::int64_t level);
  const std::shared_ptr<eng::Node>& getVipBadge() const { return vip_; }

 private:
  std::shared_ptr<eng::Node> vip_;
  std::shared_ptr<UiRichLabel> vipLevel_;
};

// The parts shown on one line: a list row or the own line.
struct RechargeRankLine {
  std::shared_ptr<eng::Node> root;
  std::shared_ptr<UiRichLabel> rank;
  std::shared_ptr<RankHeadNode> head;
  std::shared_ptr<eng::Label> nickname;
  std::shared_ptr<eng::Sprite> sex;
  std::shared_ptr<eng::Label> level;
  std::shared_ptr<eng::Label> city;
  std::shared_ptr<eng::Label> value;
  std::shared_ptr<eng::Label> ratio;
  // The nickname followed 16 later by the sex badge.
  void setNickname(const std::string& text);
  static RechargeRankLine make(eng::Size size);
};

class RechargeRankTableCell : public TableViewCellBase {
 public:
  static std::shared_ptr<RechargeRankTableCell> create(const Value& params) {
    auto cell = std::make_shared<RechargeRankTableCell>(params);
    cell->init();
    return cell;
  }
  explicit RechargeRankTableCell(const Value& params);
  const char* getDescription() const override { return "RechargeRankTableCell"; }
  void init() override;

  // One row: the rank, the server's row (absent: a placeholder or the tip), whether more rows
  // are on the server and whether the rank lies past the board's count.
  void resetData(std::int64_t rank, const Value& data, bool hasMore, bool pastCount);

  // 0: "未上榜"; 1 to 3: the medal picture; any other rank its number.
  static std::string getRankString(std::int64_t rank, double scale);

  const RechargeRankLine& getLine() const { return line_; }
  const std::shared_ptr<eng::Label>& getTipsLabel() const { return tips_; }
  const Value& getData() const { return data_; }

 private:
  eng::Size size_;
  RechargeRankLine line_;
  std::shared_ptr<eng::Label> tips_;
  Value data_;
};

class RechargeRankAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose, public MsgListener {
 public:
  static constexpr float kWidth = 822.0f;
  static constexpr float kHeight = 600.0f;
  static constexpr eng::Size kRowSize{740, 88};
  static constexpr std::int64_t kDefaultRankCount = 100;

  static std::shared_ptr<RechargeRankAlertLayer> create(const Value& params) {
    return makeView<RechargeRankAlertLayer>(params);
  }
  explicit RechargeRankAlertLayer(const Value& params);
  const char* getDescription() const override { return "RechargeRankAlertLayer"; }
  void init() override;

  void resetData(bool keepOffset, bool ownOnly = false);
  void reloadTableView(bool keepOffset);
  std::size_t numberOfCellsInTableView(eng::TableView& table);
  eng::Size cellSizeForTable(eng::TableView& table, std::size_t index);
  std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index);

  void todayOnClicked(RZButton& button);
  void yesterdayOnClicked(RZButton& button);
  void handleMoneyPoolRank(const Value& msg);
  void handleMyMoneyPoolRankUpdate(const Value& msg);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;

  // The short amount text: 亿 from 100000000, 万 from 10000, with one decimal unless whole.
  static std::string stringWithNumer(const Value& amount);
  // "%s%%(%s)": the share in per cent (ratio in tenths of a percent) and the gold.
  static std::string ratioText(const Value& ratio, const Value& gold);
  static std::shared_ptr<RZButton> newTitleButton(const std::string& title);

  const Value& getDataSource() const { return dataSource_; }
  void setDataSource(Value rows) { dataSource_ = std::move(rows); }
  bool getHasMore() const { return hasMore_.value_or(false); }
  void setHasMore(std::optional<bool> flag) { hasMore_ = flag; }
  std::int64_t getRankCount() const { return rankCount_; }
  void setRankCount(std::int64_t count) { rankCount_ = count; }
  int getTabId() const { return tabId_; }
  bool getIsFirstDay() const { return firstDay_; }
  const std::shared_ptr<RZButton>& getTodayTab() const { return todayTab_; }
  const std::shared_ptr<RZButton>& getYesterdayTab() const { return yesterdayTab_; }
  const std::shared_ptr<eng::TableView>& getTableView() const { return table_; }
  const RechargeRankLine& getOwnLine() const { return own_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void selectTab(int tab);
  void switchTab(int tab);
  void requestPage();
  void ownLine(const Value& own);

  std::int64_t rankCount_ = kDefaultRankCount;
  Value dataSource_;
  std::optional<bool> hasMore_;
  int tabId_ = 0;
  bool firstDay_ = false;
  std::string todayText_;
  std::string yesterdayText_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<RZButton> todayTab_;
  std::shared_ptr<RZButton> yesterdayTab_;
  std::shared_ptr<eng::TableView> table_;
  RechargeRankLine own_;
  // A page request of each board not answered yet.
  bool pending_[2] = {false, false};
  bool reloading_ = false;
};

}  // namespace mj
