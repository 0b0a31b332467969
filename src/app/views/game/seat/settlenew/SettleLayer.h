#pragma once
// SettleLayer: the settlement screen that closes every hand, pushed by the seat layer right
// after the result animation with the hand's settlement record and the card view name the
// table's root layer chose ("game.online.OnlineSettleCell", "game.single.SingleSettleCell", or
// the plain "game.seat.settlenew.SettleCell"). Each variant's seat layer makes its own subclass
// (VariantSettleLayers.h); the GuiYang ZhuoJi one also gets the chicken tile.
//
// What the player sees, from its creation:
//   0      one card per row of the record, one screen width right of its home; the bar 100
//          points below the screen; flying in
//   0.25 x (i - 1)                      card i flies home in 0.3 s with a sound
//   0.6 + 0.25 (i - 1) + 0.2 (n - i)    card i counts its gold
//   1.8    flying ends; online: the level-up check, then the ad of position 3 (a loss) or 8;
//          the bar rises
//   2.1    bar in place, return arrow shown; 2.15 the hold hint; 2.2 holds work
// Cards stand on the line y = screen centre + 30, their right-centres at x0 + the sum of the
// widths (and gaps) so far: x0 = 26, no gap; two players x0 = 70 and a gap of 150; everything
// moves right by half of what the screen is wider than 1138 points.
//
// The bar: "双倍奖励" (the rewarded video of position 18, when the player's own gold change
// qualifies) or else "炫耀一下" (when sharing is on) in the left slot, "继续游戏" in the right one
// (centred when the left one is empty offline; online it stays right, apart from where the
// trustee panel's "取消托管" stood). A click on a card opens that player's detail (the other
// cards move off screen, the card to the left edge); a second click, or the detail's close
// button, closes it. Holding a finger on the dimmer fades the screen out to show the table and
// releasing brings it back. The buttons report to the target (SettleReports.h); a target
// without the answer makes the screen hide itself (the video click only disables its button).
// `close` (the alert stack's) is the return arrow without statistics.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatSettleData.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/seat/settlenew/SettleCellGroup.h"
#include "app/views/game/seat/settlenew/SettleReports.h"

namespace mj {

inline constexpr const char* kTestDidShowSettle = "test_did_show_settle";
// The log line a settlement screen writes when it opens, followed by the hand's rows as JSON
// {screen, rows: [{uid, direction, winStatus, deltaGold, points, patterns: [{name, point}]}]}.
inline constexpr const char* kSettlementLogPrefix = "settlement shown: ";

// Ad positions of the screen.
namespace SettleAdPosition {
inline constexpr std::int64_t kWinVideo = 18;  // "牌局结算胜局视频激励广告"
inline constexpr std::int64_t kLose = 3;       // "输局结算弹出广告"
inline constexpr std::int64_t kNotLose = 8;    // "牌桌结算弹窗广告"
}  // namespace SettleAdPosition

struct SettleLayerArgs {
  SeatLocalSettleData::Ptr seatSettleData;
  std::string settleCellName = kSettleCellView;
  // The GuiYang ZhuoJi table's chicken tile (0: none flipped).
  std::optional<int> zhuoJiId{};
};

class AddResourceDetailNode;

class SettleLayer : public AlertLayerBase, public SettleCellOnClicked, public AddDetialOnClicked, public MsgListener {
 public:
  static constexpr double kFlyInSeconds = 1.8;
  static constexpr float kDesignWidth = 1138.0f;

  explicit SettleLayer(SettleLayerArgs args) : args_(std::move(args)) {}
  const char* getDescription() const override { return "SettleLayer"; }
  void init() override;

  // ---- hooks of the variant screens
  virtual std::shared_ptr<SettleCellGroup> newSettleCellGroup(const SettleCellGroupArgs& args);
  // An extra view of the screen, or nothing (the base).
  virtual std::shared_ptr<eng::Node> newGameUI(const SettleLayerArgs& args);
  virtual void showGameUI() {}
  virtual std::shared_ptr<AddResourceDetailNode> newAddResourceDetailNode(const AddResourceInfo& info);
  // The scoring patterns of a row as the settlement's log line names them, [{name, point}]: what
  // the row's detail lists by name. The base gives the row's fans (the GuoBiao tables).
  virtual Value loggedPatternsOf(const SeatLocalSettlePlayerData& row) const;

  // ---- what the player does
  void shareOnClicked();
  void videoOnClicked();
  void continueOnClicked();
  void returnOnClicked();
  void close() override;
  void settleCellOnClicked(SettleCellGroup& group, eng::Node& sender) override;
  void addDetialOnClicked(eng::Node& sender, const AddResourceInfo& info) override;
  void blockLayerDidClicked(BlockLayer& layer) override;
  void blockLayerTouchEnd(BlockLayer& layer) override;
  void blockLayerDidLongClicked(BlockLayer&) override {}

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // ---- state
  const SettleLayerArgs& getArgs() const { return args_; }
  const SeatLocalSettleData::Ptr& getSettleData() const { return args_.seatSettleData; }
  const std::vector<std::shared_ptr<SettleCellGroup>>& getCellGroups() const { return groups_; }
  eng::Vec2 getCellHome(std::size_t position) const {
    return position < cellInfo_.size() ? cellInfo_[position] : eng::Vec2{};
  }
  float getSideMargin() const { return sideMargin_; }
  float getCardScale() const { return cardScale_; }
  std::optional<std::int64_t> getSelfDeltaGold() const { return selfDeltaGold_; }
  const std::shared_ptr<eng::Node>& getBottomNode() const { return bottomNode_; }
  const std::shared_ptr<RZButton>& getContinueButton() const { return continueButton_; }
  const std::shared_ptr<RZButton>& getVideoAdBtn() const { return videoAdBtn_; }
  const Value& getVideoAd() const { return videoAd_; }
  const std::shared_ptr<RZButton>& getShareButton() const { return shareButton_; }
  const std::shared_ptr<RZButton>& getReturnBtn() const { return returnBtn_; }
  const std::shared_ptr<eng::Node>& getFingerNode() const { return fingerNode_; }
  const std::shared_ptr<eng::Node>& getGameUINode() const { return gameUINode_; }
  const std::shared_ptr<AddResourceDetailNode>& getAddResourceDetailNode() const { return addResourceDetailNode_; }
  std::shared_ptr<SettleCellGroup> getClickedCell() const { return clickedCell_.lock(); }
  bool getFlyIning() const { return flyIning_; }
  bool getMoveing() const { return moveing_; }
  bool getBottomMoving() const { return bottomMoving_; }
  bool getIsLayerShow() const { return isLayerShow_; }
  bool getVideoAdPlayEnd() const { return videoAdPlayEnd_; }

 protected:
  void showSettleCell();
  void showSettleBtn();

 private:
  void buildCells();
  void buildBottom();
  void placeCells();
  void logSettlement() const;
  void didFinishFlyIn();
  bool canHold() const;
  std::vector<std::shared_ptr<eng::Node>> holdNodes() const;
  void handleAdEvent(std::string_view name, const Value& msg);

  SettleLayerArgs args_;
  std::vector<std::shared_ptr<SettleCellGroup>> groups_;
  std::vector<eng::Vec2> cellInfo_;
  float sideMargin_ = 0.0f;
  float cardScale_ = 1.0f;  // the cards are drawn smaller when they would reach onto the bar
  std::optional<std::int64_t> selfDeltaGold_;
  std::shared_ptr<eng::Node> bottomNode_;
  std::shared_ptr<RZButton> continueButton_;
  std::shared_ptr<RZButton> videoAdBtn_;
  Value videoAd_;
  std::shared_ptr<RZButton> shareButton_;
  std::shared_ptr<RZButton> returnBtn_;
  std::shared_ptr<eng::Node> fingerNode_;
  std::shared_ptr<eng::Node> gameUINode_;
  std::shared_ptr<AddResourceDetailNode> addResourceDetailNode_;
  std::weak_ptr<SettleCellGroup> clickedCell_;
  bool flyIning_ = true;
  bool moveing_ = false;
  bool bottomMoving_ = true;
  bool isLayerShow_ = false;
  bool videoAdPlayEnd_ = false;
};

}  // namespace mj
