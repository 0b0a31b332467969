#pragma once
// The vote match's "获得积分" (view activity.vote.VoteGetPointAlertLayer, no arguments; opened by
// the vote tab's "获取积分", the tab its target): one row per way of earning points the match
// configures (the distinct point types of its point rules, rising), each with the player's total
// and today's points of that way (zeros when the player has none):
//   1 the daily cheer: "助  威" while the player has not cheered today (enabled only while voting
//     is open when the row is built), else the stamp "cheered today". A cheer is a vote for the
//     backed camp through the target's VoteSupportReceiver; one waits for its answer at a time.
//   2 game points: "前往牌局" enters a room of the home's quick-start hall, or of the robot
//     challenge's hall at its room level while a challenge is being played.
// Rows are rebuilt on every successful rank-info answer; a failed vote frees the cheer again.
// Only the frame's close button closes the dialog. Driver names: votePointRow_<type>.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace mj {

class RZButton;

class VoteGetPointAlertLayer : public AlertLayerBase,
                               public FrameNodeDidClickedClose,
                               public GridCellAtIndex,
                               public MsgListener {
 public:
  static constexpr const char* kViewPath = "activity.vote.VoteGetPointAlertLayer";
  static constexpr eng::Size kSize{710, 534};
  static constexpr eng::Size kRowSize{656, 102};
  static constexpr std::int64_t kCheer = 1;
  static constexpr std::int64_t kGame = 2;
  static constexpr const char* kCheeredStamp = "#public_icon_status_1_yzw.png";

  // One row: the player's points of one way of earning.
  struct Row {
    std::int64_t pointType = 0;
    std::int64_t dayPoint = 0;
    std::int64_t totalPoint = 0;
  };

  static std::shared_ptr<VoteGetPointAlertLayer> create(const Value& args = Value()) {
    return makeView<VoteGetPointAlertLayer>(args);
  }
  explicit VoteGetPointAlertLayer(const Value& args);
  const char* getDescription() const override { return "VoteGetPointAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  void reloadView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void btnOnClicked(RZButton& button);
  void handleVoteMatchGetRankInfo(const Value& msg);
  void handleVoteMatchSupportItem(const Value& msg);

  // The two lines of a row as shown (rich-text markup, then the red line); empty for a type
  // the dialog does not know.
  static std::string firstLine(std::int64_t type);
  static std::string secondLine(const Row& row);
  // Where "前往牌局" goes: the hall and the lowest room level (0 = any).
  struct GameChoice {
    std::int64_t hallId = 0;
    std::int64_t minRoomLevel = 0;
  };
  static GameChoice gameChoice();

  const std::vector<std::int64_t>& getPointTypes() const { return types_; }
  const std::vector<Row>& getRows() const { return rows_; }
  std::int64_t getSelfVoteId() const { return selfVoteId_; }
  int getSupportStatus() const { return surpportStatus_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<AlertFrameNode>& getFrame() const { return frame_; }

 private:
  void enterGame();

  std::vector<std::int64_t> types_;
  std::vector<Row> rows_;
  std::int64_t selfVoteId_ = 0;
  int surpportStatus_ = 0;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
