#pragma once
// GameRootLayerBase: the scene root layer of every table scene. The game controller creates it,
// makes itself its controller and target, and passes every table event to it. It owns the three
// layers of the table: the background (GameBackgroundLayer, depth 0), the seat layer (one class
// per game type, depth 1, made by the first reload) and the in-table UI layer (depth 3, from the
// newUiLayer factory); the seat and UI layers hang their own sub-layers straight on the root at
// the depths of GameUiZorderConfig.h. Above them: the border images (400), the room-change
// animations (999) and the online banner (1000).
//
// It keeps no table state of its own: every read goes to the running mode's game manager. It
// coalesces the flood of table events into reloads: reloadData runs at most once per 1/60 s
// (a reload with the need-deal flag, or without seat data, runs at once), drops reloads while
// the deal animation runs (at most 10 s) and from the end of a hand until the settlement closes
// (at most 10 s). Every call it routes to the seat or UI layer is skipped when that layer does
// not exist.
//
// The flow after a hand (stay, change room, relief and recharge offers) and the charge-status
// flow of the RaVarav variants are told in GameRootLayerOffers.cpp; the three offer hooks are
// empty here and filled by the online and offline roots.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/game/GameManagerBase.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/views/game/TablePackageReports.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/game/ui/GameUiReports.h"
#include "app/views/game/ui/GameUiRoot.h"

namespace mj {

class GameBackgroundLayer;
class GameSeatLayerBase;
class GameUiLayerBase;
struct GameUiLayerParams;
class RZSwitchButton;

struct GameRootLayerParams {
  RootLayerParams root{};
  GameManagerBase* gameManager = nullptr;  // the running mode's manager (lives for the run)
  bool autoStart = false;
};

class GameRootLayerBase : public SceneRootLayer,
                          public GameUiRoot,
                          public SeatLayerDidFinishedDealAction,
                          public SeatLayerDidSelectedDiscard,
                          public SeatLayerDidShowedSettle,
                          public HandleDidCloseRecommendDiscard,
                          public HeadNodeDidClicked,
                          public MoreMenuDidClickedExit,
                          public MoreMenuDidClickedQuestion,
                          public MoreMenuDidClickedHost,
                          public MoreMenuDidClickedSetting,
                          public BiaoqingOnClicked,
                          public JiesuanOnClicked,
                          public RecommendDiscardOnClicked,
                          public ReliefClosing,
                          public RoomMoving,
                          public UpRoomOffer,
                          public TableGameReset,
                          public Package39Closing {
 public:
  // The debug build's hold area at the table's centre that opens the step debugger: a
  // developer's control, no part of the table a player sees.
  static constexpr const char* kStepDebuggerButtonName = "debugZnButton";
  static constexpr double kClaimWaitStep = 0.1;
  static constexpr double kReloadInterval = 1.0 / 60.0;
  static constexpr double kLockSeconds = 10.0;
  static constexpr double kResetGameDelay = 0.5;
  static constexpr int kBackgroundDepth = 0;
  static constexpr int kSeatLayerDepth = 1;
  static constexpr int kUiLayerDepth = 3;
  static constexpr const char* kBorderImage = "image/scene_bg/scene_bg_bx.jpg";
  static constexpr const char* kRecommendOnToast = "推荐出牌功能已开启";
  static constexpr const char* kRecommendOffToast = "推荐出牌功能已关闭，点击右侧按钮可重新打开";
  static constexpr const char* kNoPlayerToast = "无法获取玩家信息";
  static constexpr const char* kNoSettleToast = "牌局还未开始，暂无结算";
  static constexpr const char* kHostOnlyPlayingToast = "只能在打牌中使用托管";

  static std::shared_ptr<GameRootLayerBase> create(GameRootLayerParams params) {
    return makeView<GameRootLayerBase>(std::move(params));
  }
  explicit GameRootLayerBase(GameRootLayerParams params);
  const char* getDescription() const override { return "GameRootLayerBase"; }
  void init() override;

  // ---- pass-through reads (the game manager)
  GameManagerBase* getGameManager() const { return gameManager_; }
  bool getAutoStart() const { return autoStart_; }
  // What the UI layer is made with (the newUiLayer factories): this root, its game manager and
  // whether the table starts by itself.
  GameUiLayerParams uiLayerParams();
  void setGameManager(GameManagerBase* manager) { gameManager_ = manager; }
  std::shared_ptr<SeatData> getSeatData() const;
  std::shared_ptr<GameRoomData> getGameRoomData() const;
  std::optional<int> getModeType() const;
  bool getIsSingle() const;
  std::int64_t getSelfUid() const;
  std::int64_t getSelfGold() const;
  std::shared_ptr<const RoomData> getRoomData() const;
  std::optional<int> getGameType() const;
  std::optional<int> getPlayerCount() const;
  std::optional<std::int64_t> getShowUid() const;
  bool getIsPause() const;

  const std::shared_ptr<GameSeatLayerBase>& getSeatLayer() const { return seatLayer_; }
  void setSeatLayer(std::shared_ptr<GameSeatLayerBase> layer) { seatLayer_ = std::move(layer); }
  const std::shared_ptr<GameUiLayerBase>& getUiLayer() const { return uiLayer_; }
  void setUiLayer(std::shared_ptr<GameUiLayerBase> layer) { uiLayer_ = std::move(layer); }
  std::shared_ptr<GameBackgroundLayer> getGameBackgroundLayer() const;
  bool getIsDealing() const { return isDealing_; }
  bool getIsSettling() const { return isSettling_; }
  bool getIsDelayReload() const { return isDelayReload_; }
  bool getIsExited() const { return isExited_; }
  bool getChargeingShowRelief() const { return chargeingShowRelief_; }
  bool getIsShowedUpRoomHintAlert() const { return isShowedUpRoomHintAlert_; }
  void setIsShowedUpRoomHintAlert(bool on) { isShowedUpRoomHintAlert_ = on; }

  // ---- factories (replaced by subclasses)
  virtual std::shared_ptr<GameBackgroundLayer> newBackgroundLayer();
  virtual std::shared_ptr<GameSeatLayerBase> newSeatLayer(std::optional<int> gameType);
  virtual std::shared_ptr<GameUiLayerBase> newUiLayer();
  virtual std::shared_ptr<AlertLayerBase> newPlayerInfoAlertLayer(const Value& params);
  virtual std::shared_ptr<AlertLayerBase> newSettingLayer();
  virtual std::string getSettleCellName() const { return "SettleCell"; }

  // ---- entry points of the game controller
  void reloadData();
  void immediateReloadData(bool needDeal) override;
  void reloadRoomData();
  void reloadProfile() override;
  void reloadEquip();
  virtual void reloadSeatProps();
  void updateActionMenu();
  void handleOnHost(std::int64_t uid);
  void handleOnNoHost(std::int64_t uid);
  void handleOnReady(std::int64_t uid);
  void handleOnLastAction();
  void handleOnFlow() {}
  void showChatWithData(std::int64_t uid, const Value& chatData);
  void handleOnLeave(std::int64_t) {}
  void handleSeatEnd();
  void handleRealTimeSettle(const Value& data);
  virtual void handleConfirmLose(std::int64_t uid, bool lose);
  void handleOnLack(std::int64_t uid, int lack);
  void handleOnChangeChargeStatus();
  void checkChargeStatus();
  void handleZhuoJi(const Value& data);
  virtual void pauseTableSeat() {}
  void handleSettingLayerRecommendDiscardChange(RZSwitchButton& button);

  // ---- reports of the seat layer
  void seatLayerDidFinishedDealAction(GameSeatLayerBase& seatLayer) override;
  void seatLayerDidSelectedDiscard(GameSeatLayerBase& seatLayer) override;
  void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer, bool autoStart) override;
  void handleDidCloseRecommendDiscard(SeatRecommendDiscardNode& bubble) override;

  // ---- reports of the UI layer
  void headNodeDidClicked(GameHeadNode& head) override;
  void moreMenuDidClickedExit(GameMoreMenu& menu) override;
  void moreMenuDidClickedQuestion(GameMoreMenu& menu) override;
  void moreMenuDidClickedHost(GameMoreMenu& menu) override;
  void moreMenuDidClickedSetting(GameMoreMenu& menu) override;
  void biaoqingOnClicked(GameUiLayerBase& layer) override;
  void jiesuanOnClicked(GameUiLayerBase& layer) override;
  void recommendDiscardOnClicked(GameTableMenu& menu, RZButton& button) override;

  // ---- what the UI layer asks of the root (GameUiRoot)
  bool showForceUpRoom(const std::shared_ptr<const RoomData>& room) override;
  bool showDownRoomCharge(const std::shared_ptr<const RoomData>& room) override;
  bool showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) override;
  void downRoom(const std::shared_ptr<const RoomData>& room) override;
  void upRoom(const std::shared_ptr<const RoomData>& room, bool autoBegin) override;
  // The move-up dialogs' answers (the alert routing).
  void upRoom(const RoomDataPtr& room, bool autoBegin) override {
    upRoom(std::shared_ptr<const RoomData>(room), autoBegin);
  }
  void setFeeLabelVisible(bool visible) override;
  void showTingGroup(const std::vector<SeatWaitWinData>& waits, bool showPoints, bool toggle, bool hideMark) override;

  // ---- the flow after a hand and the charge status (GameRootLayerOffers.cpp)
  void resetGame(bool startAfter = false) override;
  void dealwithBroke(const std::shared_ptr<const RoomData>& room, const std::shared_ptr<const RoomData>& lowest);
  // The offer hooks: nothing here (false).
  virtual bool showRelief(double delay = 0.0);
  // One of these dialogs is on the alert stack. The table is reset more than once between hands
  // (the settlement's buttons, a closed offer): an offer already on the screen is the one the
  // player answers, not one more over it.
  bool anyAlertOpen(std::initializer_list<std::int64_t> ids);
  void closePackage39() override;
  void closeRelief() override;
  void closeAd();
  // The up room of the game manager stays on offer; the start menu shows it.
  void keepUpRoomOffer(const RoomDataPtr& up) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The own seat is offered actions it must answer before its countdown runs out (the claim
  // row is up, or the table offers claims the row is about to show).
  bool ownClaimPending() const;

 protected:
  // The guide hand rules: after a numbered action (show or hide), or after the deal and a lack
  // choice (show only).
  void applyDraftDiscardGuide(bool mayHide);
  bool draftGuideConditions() const;
  bool ownFreeToDiscard() const;
  // Steps 2 to 4 and 7 to 9 of the charge-status flow.
  void offerChargeRescue(bool withPackage);
  void offerSurrender();
  // The online table's package 39 during a charge status; false here.
  virtual bool offerPackage39(const std::shared_ptr<SeatData>& seat);
  // The give-up offer of the seat's room (a quick recharge that gives up by itself after 18 s,
  // AlertRootLayer::showSurrenderAlert) and the quick recharge of the shortfall to the seat room's
  // minimum (showGoldNotenough).
  void showSurrenderAlert();
  void showGoldShortfall();
  void startUiBegin();
  // A dialog the table opens by itself during a hand (relief, surrender, the broke advertisement)
  // never covers a claim the own seat is answering on the clock, and never opens under the
  // hand's result and settlement, which would stand over it while its own countdown answers for
  // the player: `open` runs at once, or as soon as the own seat has no claim left to answer
  // (checked every kClaimWaitStep seconds). Offers still held when the settlement closes are
  // dropped: the hand they were for is over, and the flow between hands decides afresh.
  void openWhenPlayerCanAnswer(std::function<void()> open);
  // The first steps of every flow between hands: the settling lock released, the finished hand
  // dropped, and 0.5 s later the seat and UI layers cleared and reloaded.
  void clearFinishedHand();
  // The surrender dialog's id: the offline one at offline tables, else the challenge's variant
  // while a robot challenge is on.
  std::int64_t surrenderAlertId() const;
  // The own seat is in the hand and out of gold (or beans): it must recharge or give up.
  bool ownInChargeStatus() const;

 private:
  void buildBorders();
  void buildDebugButton();
  void scheduleLock(const std::shared_ptr<eng::Node>& node, bool GameRootLayerBase::*lock);
  void playRoomChange(std::shared_ptr<class SeatRoomChangeAnimateNode> node, bool beginAfter);

  GameManagerBase* gameManager_ = nullptr;
  bool autoStart_ = false;
  std::shared_ptr<GameSeatLayerBase> seatLayer_;
  // The game type the seat layer was made for.
  std::optional<int> seatLayerGameType_;
  std::shared_ptr<GameUiLayerBase> uiLayer_;
  bool isExited_ = false;
  bool isDealing_ = false;
  bool isSettling_ = false;
  bool isDelayReload_ = false;
  std::shared_ptr<eng::Node> dealingTimerNode_;
  std::shared_ptr<eng::Node> settlingTimerNode_;
  std::shared_ptr<eng::Node> reloadTimerNode_;
  // Carries the wait of the dialogs held back by a pending claim, in the order they came.
  std::shared_ptr<eng::Node> claimWaitNode_;
  std::vector<std::function<void()>> heldDialogs_;
  bool chargeingShowRelief_ = false;
  bool handEndShowing_ = false;  // from the hand's end (its result) until its settlement closes
  bool isShowedUpRoomHintAlert_ = false;
};

// The table root layer of a view path ("game.tutorial.GameTutorialRootLayer"), registered by the
// screens that have their own (the tutorial); nothing when none is registered.
using TableRootFactory = std::function<std::shared_ptr<GameRootLayerBase>(GameRootLayerParams params)>;
void registerTableRootLayer(std::string path, TableRootFactory factory);
std::shared_ptr<GameRootLayerBase> createRegisteredTableRootLayer(const std::string& path, GameRootLayerParams params);

}  // namespace mj
