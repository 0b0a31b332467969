#pragma once
// GameControllerBase: the controller of the three table scenes (online, offline, tutorial),
// never of a scene by itself. It stands between the bus and the table's root layer: every seat
// push and seat answer the table model and the game managers post is turned into one call on
// the root layer (GameRootLayerBase). It also decides what leaving a table means, shows the
// restore loading while a weak-network game is caught up, keeps the player's gold situation in
// view during a hand, holds back reward dialogs while a hand runs, and installs the table chat.
//
// A hand is in play when a seat record exists and its status is lack-choosing or playing; the
// table is idle when there is none or it is in its initial state. The player still takes part
// when getIsPlayingWithUid(own uid).
//
// Leaving (backOnClicked: the back key, the more-menu's exit): online while logged out, without
// a seat record, or once the player no longer takes part, the table is left at once; otherwise
// the confirmation kSingleForceExit (offline), kSurpassForceExit (inside a robot-challenge room)
// or kForceExit asks first. exitScene empties the scene history, puts a player who still takes
// part into trustee play (without the deal animation on a return), starts the computer players
// and goes to the offline hall list or the home scene; the game manager's didExitScene decides
// about the hand when the exit transition starts (unless the player moves to another table).
//
// Bus subscriptions live from the end of the enter transition to the start of the exit
// transition; the 0.01 s last-action step and the 3 s chat lock are actions on the controller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/game/GameManagerBase.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/ui/GameUiReports.h"

namespace mj {

class GameRootLayerBase;
class RZSwitchButton;

class GameControllerBase : public ControllerBase,
                           public TableExit,
                           public ReliefStartGame,
                           public ChatAlertLayerSendChatData,
                           public HandleSettingLayerRecommendDiscardChange,
                           public BagEquipNodeDidClickedCell,
                           public EquipPickerDidClickedCell {
 public:
  static constexpr double kLastActionDelay = 0.01;
  static constexpr double kChatLockSeconds = 3.0;
  static constexpr const char* kRestoreLoadingText = "正在回到牌局...";
  // Shown at home when the connection dropped during a hand and the server no longer had it.
  static constexpr const char* kHandLostText = "网络中断，本局牌局已结束";
  static constexpr const char* kReliefFailedToast = "领取救济失败";

  explicit GameControllerBase(Value params);
  const char* getDescription() const override { return "GameControllerBase"; }
  std::string getClassName() const override { return "GameControllerBase"; }
  bool isTable() const { return isTable_; }

  // ---- the mode's game manager and its reads
  virtual GameManagerBase& getGameManager() const = 0;
  std::shared_ptr<SeatData> getSeatData() const { return getGameManager().getSeatData(); }
  std::shared_ptr<GameRoomData> getGameRoomData() const { return getGameManager().getGameRoomData(); }
  std::optional<int> getModeType() const { return getGameManager().getModeType(); }
  bool getIsSingle() const { return getGameManager().getIsSingle(); }
  std::int64_t getSelfUid() const { return getGameManager().getSelfUid(); }
  std::int64_t getSelfGold() const { return getGameManager().getSelfGold(); }
  std::shared_ptr<const RoomData> getRoomData() const { return getGameManager().getRoomData(); }
  std::optional<std::int64_t> getGameType() const { return getGameManager().getGameType(); }
  std::optional<std::int64_t> getPlayerCount() const { return getGameManager().getPlayerCount(); }
  // The table root layer, when the scene root layer is one.
  std::shared_ptr<GameRootLayerBase> getRootLayer() const;
  // A hand is in play; the player still takes part in it.
  bool isHandInPlay() const;
  bool isSelfTakingPart() const;
  bool getDisableChat() const { return disableChat_; }

  // ---- components and hooks
  void initComponent(const Value& params) override;
  // The equipment dialog's panel and picker, answered by the controller's components.
  void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) override;
  void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) override;
  void initSceneRootLayer(const RootLayerParams&) override {}
  void initEventListener() override;
  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // Whether the network error dialogs show at this table (online only).
  virtual bool showsNetworkErrors() const { return true; }

  // ---- operations
  void backOnClicked() override;
  void exitScene() override;
  void requestForceLeave();
  void reloadData();
  void checkLevelUp();
  void reliefStartGame() override;
  void handleSettingLayerRecommendDiscardChange(RZSwitchButton& button) override;
  void didCancelPay(const Value& goods, bool atTable = false) override;
  virtual void checkGoldEnough() {}
  void chatAlertLayerSendChatData(ChatAlertLayer& dialog, const ChatData& chat) override;

  // ---- the seat events
  void handleOnHost(const Value& msg);
  void handleOnNoHost(const Value& msg);
  void handleOnReady(const Value& msg);
  virtual void handleOnStart(const Value& msg);
  void handleOnLastAction(const Value& msg);
  void handleOnChat(const Value& msg);
  void handleRobotChat(const Value& msg);
  void handleLeave(const Value& msg);
  void handleOnLeave(const Value& msg);
  void handleForceLeave(const Value& msg);
  void handleOnForceLeave(const Value& msg);
  void handleOnRestore(const Value& msg);
  void handleAction(const Value& msg);
  void handleOnChangeTable(const Value& msg);
  virtual void handleSeatError(const Value& msg);
  void handleSeatEnd(const Value& msg);
  void handlePauseTableSeat(const Value& msg);
  void handleOnUserGold(const Value& msg);
  void handleRealTimeSettle(const Value& msg);
  void handleConfirmLose(const Value& msg);
  void handleOnLack(const Value& msg);
  void handleOnChangeChargeStatus(const Value& msg);
  void handleZhuoJi(const Value& msg);
  void handleInstallEquip(const Value& msg);
  void handleUninstallEquip(const Value& msg);
  void handleResponseRelief(const Value& msg);
  void handleCurRoomConfigChange(const Value& msg);

  // ---- base handlers replaced at a table
  void handleOnAchievementAtTable(const Value& msg);
  void handleOnTitleAtTable(const Value& msg);
  void handleLevelUpAtTable(const Value& msg);
  void handleOnUserItemsAtTable(const Value& msg);
  virtual void handleDidUpdateOrderResultAtTable(const Value& msg);

 protected:
  // Builds the mode's root layer with the scene's arguments and the game manager and makes it
  // the scene root layer.
  void installRootLayer(const RootLayerParams& params, std::shared_ptr<GameRootLayerBase> root);
  GameRootLayerParams rootParams(const RootLayerParams& params) const;
  // True when a hand is in play (the handler stops); the common part of didCancelPay.
  bool cancelPayAtTable(const Value& goods, bool atTable);
  bool isTableIdle() const;

 private:
  // The socket dropped at this online table since it was entered (and whether a hand was in
  // play then): a restore that brings no table back means the server lost it.
  void noteConnectionLost();
  bool connectionLost_ = false;
  bool handInPlayWhenLost_ = false;
  bool isTable_ = true;
  bool disableChat_ = false;
};

}  // namespace mj
