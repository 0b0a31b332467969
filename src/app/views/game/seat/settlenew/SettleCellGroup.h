#pragma once
// SettleCellGroup: the unit the settlement screen places and moves for one player: his card
// (by the card view name the table's root layer chose), the variant's content drawn into the
// card's game panel, and his detail panel beside the card, made on the first open and kept.
//
// Creation loads the settlement sheet and the yellow and blue digit sheets. The group is as
// large as its card. A click on the card, or on the close button of the open detail panel,
// reports settleCellOnClicked (group, sender) to the screen; the card's bonus help button
// passes the popup request up (addDetialOnClicked). The detail panel sits with its left-centre
// at (group width + 10, group height / 2 + 12) and takes every touch on it while it is open.
//
// Every variant derives its group and replaces newGameUINode and newPlayerSettleDetailNode.

#include <functional>
#include <memory>
#include <string>

#include "app/models/seat/SeatSettleData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/game/seat/settlenew/SettleCell.h"
#include "app/views/game/seat/settlenew/SettleReports.h"

namespace mj {

inline constexpr const char* kSettleCellView = "game.seat.settlenew.SettleCell";
inline constexpr const char* kOnlineSettleCellView = "game.online.OnlineSettleCell";
inline constexpr const char* kSingleSettleCellView = "game.single.SingleSettleCell";

struct SettleCellGroupArgs {
  SeatLocalSettlePlayerData::Ptr data;
  int index = 1;  // the row's 1-based position in the settlement list
  std::string settleCellName = kSettleCellView;
};

class SettleCellGroup : public NodeBase, public AddDetialOnClicked, public SettleDetailOnClosed {
 public:
  static constexpr eng::Size kDetailSize{750, 410};

  explicit SettleCellGroup(SettleCellGroupArgs args) : args_(std::move(args)) {}
  const char* getDescription() const override { return "SettleCellGroup"; }
  void init() override;

  // ---- hooks
  // The card of a view name (an unknown name gives the plain card, logged).
  virtual std::shared_ptr<SettleCell> newSettleCell(const std::string& name, const SeatLocalSettlePlayerData::Ptr& data,
                                                    int index);
  virtual std::shared_ptr<SettleCellGameUINode> newGameUINode(const SettleCellGameUIArgs& args);
  virtual std::shared_ptr<PlayerSettleDetailNodeBase> newPlayerSettleDetailNode(const PlayerSettleDetailArgs& args);

  void cellOnClicked(eng::Node& sender);
  void playSettleGoldAnim();
  void showDetail(std::function<void()> done = nullptr);
  void hideDetail(std::function<void()> done = nullptr);
  void settleDetailOnClosed(PlayerSettleDetailNodeBase& panel) override;
  void addDetialOnClicked(eng::Node& sender, const AddResourceInfo& info) override;

  const SeatLocalSettlePlayerData::Ptr& getData() const { return args_.data; }
  int getIndex() const { return args_.index; }
  const std::shared_ptr<SettleCell>& getSettleCell() const { return settleCell_; }
  const std::shared_ptr<SettleCellGameUINode>& getGameUINode() const { return gameUINode_; }
  const std::shared_ptr<PlayerSettleDetailNodeBase>& getDetailNode() const { return detailNode_; }

 private:
  SettleCellGroupArgs args_;
  std::shared_ptr<SettleCell> settleCell_;
  std::shared_ptr<SettleCellGameUINode> gameUINode_;
  std::shared_ptr<PlayerSettleDetailNodeBase> detailNode_;
};

// The card view of a name: the plain, online or offline card.
std::shared_ptr<SettleCell> newSettleCellView(const std::string& name, const SeatLocalSettlePlayerData::Ptr& data,
                                              int index);

}  // namespace mj
