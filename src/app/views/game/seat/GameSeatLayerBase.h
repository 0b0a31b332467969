#pragma once
// GameSeatLayerBase: the seat layer of the table screen. It owns the tile views of the four
// seats, the centre panel, the action menu, the meld choice and ting lists, the trustee panel,
// the recommended-discard bubble and the per-seat player layer, and turns the table events the
// root layer passes on into updates of these widgets and the player's choices into requests to
// the table manager (requestAction with the last action's number plus one). Its target is the
// table root layer (SeatLayerReports.h).
//
// The root layer makes one seat layer per game type: each variant's seat layer derives from this
// class and overrides the hooks below (getGameType, the factories, the empty handlers); any other
// game type gets this class itself (registerSeatLayerClass binds a variant's factory).
//
// Its content goes on three plain layers that it adds to the ROOT layer at the seat depths of
// GameUiZorderConfig.h (bottom, middle, top), so seat and user-interface content share one
// stacking order; clearLayer takes them off again. The tile views sit on the bottom layer
// (own 10, right 9, left 8, top 7), each with its animated hand at depth 15 just outside its
// screen edge.
//
// Refreshes: reloadData(isDeal) coalesces to one per 1/30 s (a deal, or no seat data, refreshes
// at once); while a discard's throw animation plays nothing refreshes, and the animation's end
// refreshes once. The deal: the centre panel spins to the banker, then every seat plays its
// deal; the first seat's report starts the lack choice (RaVarav) or play and tells the root.
// The end of a hand lays the hands down, shows the own result alert (through the hook
// newSettleEndAlertLayer), then the settlement screen (newSettleLayer), then hands the table
// back to the root. After the exit transition starts, every refresh and reset is ignored.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatCenterNode.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/seat/SeatLack.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/game/seat/SeatRecommendDiscardNode.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "app/views/seat/SeatGroupReports.h"

namespace mj {

class AlertLayerBase;
class BottomPlayerCardsNode;
class CardBackgroundData;
class GameManagerBase;
class GameRootLayerBase;
class HandNodeBase;
class PlayerCardsNodeBase;
class SeatManagerPlayerLayer;
class SeatPairGroupNode;
class SeatTingGroupNode;

struct GameSeatLayerParams {
  std::weak_ptr<GameRootLayerBase> rootLayer{};
  GameManagerBase* gameManager = nullptr;  // the running mode's manager (lives for the run)
  std::string settleCellName = "SettleCell";
};

class GameSeatLayerBase : public LayerBase,
                          public ActionMenuNodeDidSelectedAction,
                          public CenterNodeDidActionTimeout,
                          public CenterNodeDidFinishedDeal,
                          public HostNodeDidClickedCancel,
                          public HandleDidClickedRecommendDiscard,
                          public HandleDidCloseRecommendDiscard,
                          public LackPickerLayerDidSelected,
                          public PlayerCardsNodeDidFinishedDealAction,
                          public PlayerCardsNodeDidSelectedDiscard,
                          public PlayerCardsNodeDidOutCardAnim,
                          public SeatHandCardsNodeDidSelectedCard,
                          public SeatHandCardsNodeDidClickedTing,
                          public SeatActionMenus,
                          public SettleEndAnimateDidFinished,
                          public SettleLayerDidClickedShare,
                          public SettleLayerDidClickedVideo,
                          public SettleLayerDidClickedContinue,
                          public SettleLayerDidClickedReturn {
 public:
  static constexpr double kReloadInterval = 1.0 / 30.0;
  static constexpr double kDealGuardSeconds = 2.0;
  static constexpr double kEndAlertDelay = 1.8;
  // The fan-view equipment: online, its wearer sees the value of each wait.
  static constexpr std::int64_t kFanViewItemId = 3301;
  // View paths of the end-of-hand views (registered by the settlement views).
  static constexpr const char* kWinAlertView = "game.seat.settlenew.SeatEndWinAlertLayer";
  static constexpr const char* kTieAlertView = "game.seat.settlenew.SeatEndTieAlertLayer";
  static constexpr const char* kLoseAlertView = "game.seat.settlenew.SeatEndLoseAlertLayer";
  static constexpr const char* kSettleView = "game.seat.settlenew.SettleLayer";

  static std::shared_ptr<GameSeatLayerBase> create(GameSeatLayerParams params) {
    return makeView<GameSeatLayerBase>(std::move(params));
  }
  explicit GameSeatLayerBase(GameSeatLayerParams params);
  const char* getDescription() const override { return "GameSeatLayerBase"; }
  void init() override;

  // ---- what the layer reads, all through the game manager
  SeatData::Ptr getSeatData() const;
  std::shared_ptr<GameRoomData> getGameRoomData() const;
  std::optional<int> getModeType() const;
  bool getIsSingle() const;
  std::int64_t getSelfUid() const;
  std::int64_t getSelfGold() const;
  std::shared_ptr<const RoomData> getRoomData() const;
  std::optional<int> getPlayerCount() const;
  std::optional<std::int64_t> getShowUid() const;
  bool getIsPause() const;
  // Nothing here; each variant's seat layer answers its game type.
  virtual std::optional<int> getGameType() const { return std::nullopt; }

  std::shared_ptr<GameRootLayerBase> getRootLayer() const { return rootLayer_.lock(); }
  GameManagerBase* getGameManager() const { return gameManager_; }
  const std::string& getSettleCellName() const { return settleCellName_; }
  void setSettleCellName(std::string name) { settleCellName_ = std::move(name); }
  const std::shared_ptr<eng::Node>& getBottomLayer() const { return bottomLayer_; }
  const std::shared_ptr<eng::Node>& getMiddleLayer() const { return middleLayer_; }
  const std::shared_ptr<eng::Node>& getTopLayer() const { return topLayer_; }
  const std::shared_ptr<SeatCenterNode>& getCenterNode() const { return centerNode_; }
  const std::shared_ptr<SeatActionMenuNode>& getActionMenuNode() const { return actionMenuNode_; }
  const std::shared_ptr<SeatTingGroupNode>& getTingGroupNode() const { return tingGroupNode_; }
  const std::shared_ptr<SeatPairGroupNode>& getPairGroupNode() const { return pairGroupNode_; }
  const std::shared_ptr<SeatHostNode>& getHostNode() const { return hostNode_; }
  const std::shared_ptr<SeatRecommendDiscardNode>& getRecommendDiscardNode() const { return recommendDiscardNode_; }
  void setRecommendDiscardNode(std::shared_ptr<SeatRecommendDiscardNode> node) {
    recommendDiscardNode_ = std::move(node);
  }
  const std::shared_ptr<SeatManagerPlayerLayer>& getManagerPlayerLayer() const { return managerPlayerLayer_; }
  const SeatActionData::Ptr& getLastDiscard() const { return lastDiscard_; }
  bool getIsPlayingDiscardAnim() const { return isPlayingDiscardAnim_; }

  // ---- called by the root layer
  void reloadData(bool isDeal);
  void immediateReloadData(bool isDeal);
  void reloadEquip();
  void updateActionMenu();
  virtual void handleOnLastAction();
  void handleOnHost(std::int64_t uid);
  void handleOnNoHost(std::int64_t uid);
  virtual void handleOnLack(std::int64_t, int) {}
  virtual void handleRealTimeSettle(const Value&) {}
  virtual void handleZhuoJi(const Value&) {}
  virtual void handleSeatEnd();
  void stopActionTick();
  void resetRecommendDiscard(const SeatData::Ptr& seat, bool animated = false);
  // Hides the bubble at once and empties it.
  void dropRecommendDiscard();
  // `ownWaits`: the list is the hand's own winning tiles; while it shows, every table action
  // recounts it (a win, a discard or a meld elsewhere changes how many of each are left unseen).
  void showTingGroup(const std::vector<SeatWaitWinData>& list, bool showPoints, bool toggle, bool isSingle,
                     bool hideMark = false, bool ownWaits = false);
  bool isVisibleTingGroup() const;
  // Takes the three content layers off the root layer (before the root drops this layer).
  void clearLayer();
  // Empties the table: every direction's tile view (made where missing), the action menu, the
  // countdown and both lists.
  void clear();

  // ---- the table's parts
  virtual void resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool isDeal);
  virtual void resetSeatData(const SeatData::Ptr& seat, bool isDeal);
  void updateSeatPlayerCards(const SeatData::Ptr& seat);
  void reloadCardBackground(const std::shared_ptr<CardBackgroundData>& cardBack);
  // The tile view of a direction (0 bottom, 1 right, 2 top, 3 left), made on first use.
  virtual std::shared_ptr<PlayerCardsNodeBase> getPlayerCardsNode(int direction);
  std::shared_ptr<BottomPlayerCardsNode> getOwnCardsNode();
  void initPlayerHandNode(PlayerCardsNodeBase& view, int direction);
  void resetActionTick(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void resetOutFlag(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  void resetGroupNode(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  // A shown list of the own winning tiles takes the table as it now stands; it hides once the
  // hand waits on nothing.
  void refreshOwnWaitsGroup(const SeatData::Ptr& seat);
  void resetRemainCardCount(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  virtual void resetHandOutCardAnimate(const SeatData::Ptr& seat, const SeatActionData::Ptr& action);
  // A discard's throw animation has ended (the table refreshes right after); the scripted
  // tutorial moves on from here.
  virtual void handOutCardAnimateDidFinish(const SeatActionData::Ptr&) {}
  void startActionTick(std::optional<int> direction);
  void showHostNode();
  void hideHostNode();

  // ---- the player's actions and claims
  void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, MjAction action) override;
  void playerCardsNodeDidSelectedDiscard(PlayerCardsNodeBase& view, HandCardsNodeBase& hand, CardNode& tile,
                                         const CardData& data) override;
  void handCardsNodeDidSelectedCard(PlayerCardsNodeBase& view, HandCardsNodeBase& hand, CardNode* tile) override;
  void handCardsNodeDidClickedTing(HandCardsNodeBase& hand) override;
  void handleDidClickedRecommendDiscard(const std::optional<CardData>& tile) override;
  void handleDidCloseRecommendDiscard(SeatRecommendDiscardNode& bubble) override;
  void hostNodeDidClickedCancel(SeatHostNode& panel) override;
  void centerNodeDidActionTimeout(SeatCenterNode& centre) override;
  void seatCancelHost();
  void didSelfActionTimeout();
  void hideActionMenu() override;
  void hideGroupNode() override;
  void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& view, HandCardsNodeBase& hand, CardNode& tile) override;

  // ---- deal, lack and seat end
  void centerNodeDidFinishedDeal(SeatCenterNode& centre) override;
  void dealCardAnim(const SeatData::Ptr& seat);
  void playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& view) override;
  virtual void dealDidFinished();
  virtual void showLackingLayer(const SeatLackPickerParams& params);
  virtual void hideLackingLayer();
  void lackPickerLayerDidSelected(SeatLackPickerLayer& picker, int lack) override;
  virtual void showSeatEndAnimate();
  void settleEndAnimateDidFinished(AlertLayerBase& alert) override;
  void showSeatSettle();
  void settleLayerDidClickedShare(AlertLayerBase& layer) override;
  void settleLayerDidClickedVideo(AlertLayerBase& layer) override;
  void settleLayerDidClickedContinue(AlertLayerBase& layer, bool autoStart) override;
  void settleLayerDidClickedReturn(AlertLayerBase& layer) override;
  void settleClear(bool autoStart);

  // ---- hooks the variants override
  virtual std::shared_ptr<SeatCenterNode> newCenterNode(std::optional<int> playerCount, bool isSingle);
  virtual std::shared_ptr<SeatActionMenuNode> newActionMenuNode(std::optional<int> gameType);
  virtual std::shared_ptr<SeatTingGroupNode> newTingGroupNode();
  virtual std::shared_ptr<SeatPairGroupNode> newPairGroupNode();
  virtual std::shared_ptr<SeatHostNode> newHostNode();
  virtual std::shared_ptr<SeatRecommendDiscardNode> newRecommendDiscardNode();
  virtual std::shared_ptr<SeatManagerPlayerLayer> newManagerPlayerLayer(
      const struct SeatManagerPlayerLayerParams& params);
  // The end alert of the own result (1 win, 0 tie, -1 loss) and the settlement screen, pushed
  // by the caller; nothing when no view is registered under its path.
  virtual std::shared_ptr<AlertLayerBase> newSettleEndAlertLayer(int winStatus, const Value& params);
  virtual std::shared_ptr<AlertLayerBase> newSettleLayer(const Value& params);
  virtual std::shared_ptr<PlayerCardsNodeBase> newPlayerCardsNode(int direction);
  virtual std::shared_ptr<HandNodeBase> newHandNode(int direction);

  void onExitTransitionStart() override;

 protected:
  bool isExited() const { return isExited_; }
  // The own tile data, or nothing.
  SeatPlayerCardsData::Ptr ownCards(const SeatData::Ptr& seat) const;
  // The number every request of this moment carries: the last action's number plus one.
  std::int64_t nextActionNumber(const SeatData::Ptr& seat) const;
  bool showPointsOfWaits() const;
  void sendAction(const SeatActionData::Ptr& action, std::int64_t number);
  void showActionMenuAgain();
  // Shows the claim row; a ranked-match dialog opened from the table's badge closes first, so
  // the row is never under it while the claim's time runs.
  void showActionMenu(const std::vector<MjAction>& actions);

 private:
  std::weak_ptr<GameRootLayerBase> rootLayer_;
  GameManagerBase* gameManager_ = nullptr;
  std::string settleCellName_;
  std::shared_ptr<eng::Node> bottomLayer_;
  std::shared_ptr<eng::Node> middleLayer_;
  std::shared_ptr<eng::Node> topLayer_;
  std::map<int, std::shared_ptr<PlayerCardsNodeBase>> playerCardsNodes_;
  std::shared_ptr<SeatCenterNode> centerNode_;
  std::shared_ptr<SeatActionMenuNode> actionMenuNode_;
  std::shared_ptr<SeatTingGroupNode> tingGroupNode_;
  std::shared_ptr<SeatPairGroupNode> pairGroupNode_;
  std::shared_ptr<SeatHostNode> hostNode_;
  std::shared_ptr<SeatRecommendDiscardNode> recommendDiscardNode_;
  std::shared_ptr<SeatManagerPlayerLayer> managerPlayerLayer_;
  SeatActionData::Ptr lastDiscard_;
  std::optional<std::map<int, std::vector<SeatWaitWinData>>> tingTable_;
  // How the ting list was last shown, when it shows the own winning tiles.
  struct OwnWaitsShown {
    bool showPoints = false;
    bool isSingle = false;
  };
  std::optional<OwnWaitsShown> ownWaitsShown_;
  bool isExited_ = false;
  bool isPlayingDiscardAnim_ = false;
  bool isDelayReload_ = false;
  bool dealFinishedGuard_ = false;
  std::shared_ptr<eng::Node> reloadTimerNode_;
};

// Binds a variant's seat layer to its game type (the variants' start-up step does this).
using SeatLayerFactory = std::function<std::shared_ptr<GameSeatLayerBase>(GameSeatLayerParams params)>;
void registerSeatLayerClass(int gameType, SeatLayerFactory factory);
// The variant's seat layer, or this class itself for a game type without one.
std::shared_ptr<GameSeatLayerBase> createSeatLayer(std::optional<int> gameType, GameSeatLayerParams params);

}  // namespace mj
