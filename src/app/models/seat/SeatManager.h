#pragma once
// SeatManager: the table manager, the one door between the table of the current hand and the
// rest of the client (reached as gMgr().getSeatManager()).
//
// - It keeps the numbered actions it receives in a first-in first-out queue and lets the table
//   apply them strictly in number order, one at a time: only the action numbered one above the
//   last applied one is applied; an action that arrives early is dropped (logged), and a server
//   that answers SEAT_NUMBER_ERROR restores the table, which re-bases the number.
// - It turns the intentions of the player, the trustee and the computer players into requests.
//   Online they go to the game server; at the tables the device runs (offline, tutorial and
//   weak-network: isLocalPublish) the table settles the claim at once and the manager posts on
//   the bus the very push the server would have sent ({data = ...}), so both roads end in the
//   same push handler.
// - It takes the server's answers, repairs what an error code calls for (a restore, a refresh of
//   the profile) and reports every answer and change to the views on the bus.
// - It creates tables: from start pushes (choosing the table class by game type, dealing a
//   weak-network table on the device), offline and tutorial hands, and restores, with the
//   catch-up of a restored weak-network table that replays the time the player was away.
//
// Events posted (payloads are table forms; views read the live table through getSeatData):
//   EVENT_PUBLISH_START {data = seat table}, EVENT_PUBLISH_LAST_ACTION {actionData = action},
//   EVENT_PUBLISH_HOST / NOHOST {uid}, EVENT_PUBLISH_LACK {uid, lack},
//   EVENT_PUBLISH_CONFIRM_LOSE {uid, lose}, "onPublishUserGold" {data}, the response events
//   {code, data}, EVENT_SEAT_ERROR {code, data}, EVENT_ON_SURPASS_INVITE / NEWSTART,
//   EVENT_STOP_AICHAT_MODE and EVENT_STOP_GAMEAI (socket lost), "responseEquipInfo".
//
// Everything runs on the frame thread; the stepped application of an action and the catch-up
// timer (0.1 s) run on the table's step scheduler (SeatServices::stepScheduler).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/EventConfig.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/network/RequestBase.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Seam.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class SeatManager;

// What the table manager asks of the subsystems around it: the socket, the catalogue, the game
// managers, the screens, the computer players, statistics and the stores. Installed once by the
// start-up wiring; an empty member keeps its default.
struct SeatManagerServices {
  // Sends a request to the game server; false with the refusal in `refusal`.
  Seam<bool(const std::shared_ptr<RequestBase>& request, std::string& refusal)> sendGameServer{
      "SeatManagerServices.sendGameServer", SeamOwner::kNetwork};
  // The hall catalogue: whether a hall is an offline or tutorial hall (nothing for no hall).
  Seam<std::optional<bool>(std::int64_t hallId)> hallIsSingle{"SeatManagerServices.hallIsSingle",
                                                              SeamOwner::kGameModes};
  // The room catalogue by room id, and the write-back of a room the start push updated.
  Seam<std::optional<excel::RoomRow>(std::int64_t roomId)> roomWithRoomId{"SeatManagerServices.roomWithRoomId",
                                                                          SeamOwner::kGameModes};
  Seam<void(const excel::RoomRow& room)> updateCatalogueRoom{"SeatManagerServices.updateCatalogueRoom",
                                                             SeamOwner::kGameModes};
  // The game managers of the three modes.
  Seam<void(int mode, const SeatData::Ptr& seat)> gameManagerSetSeatData{"SeatManagerServices.gameManagerSetSeatData",
                                                                         SeamOwner::kGameModes};
  // Keeps the running weak-network table (its seat table, or nothing to forget it) for a later
  // restore: by default the `seat` entry of the seat file.
  Seam<void(const std::optional<Value>& seatTable)> saveWeakGame{"SeatManagerServices.saveWeakGame",
                                                                 SeamOwner::kGameModes};
  Seam<void()> saveWillStartGame{"SeatManagerServices.saveWillStartGame", SeamOwner::kGameModes};
  // Told of every action applied to an offline or tutorial table, so that the offline manager
  // knows whether the player is still in the hand (an offline table itself is not kept).
  Seam<void(SeatData& seat)> keepOfflineHand{"SeatManagerServices.keepOfflineHand", SeamOwner::kGameModes};
  Seam<void(int mode)> restoreSeatData{"SeatManagerServices.restoreSeatData", SeamOwner::kGameModes};
  // The player's beans (the offline currency).
  Seam<std::int64_t()> getBean{"SeatManagerServices.getBean", SeamOwner::kGameModes};
  // The player's profile, registration day and the recommended-discard switch.
  Seam<void(std::int64_t uid)> requestUserInfo{"SeatManagerServices.requestUserInfo", SeamOwner::kAccount};
  Seam<std::optional<std::int64_t>()> daysOfRegisterAfter{"SeatManagerServices.daysOfRegisterAfter",
                                                          SeamOwner::kAccount};
  Seam<bool()> recommendDiscardOpen{"SeatManagerServices.recommendDiscardOpen", SeamOwner::kParams};
  // Live operations and commerce told at a start.
  Seam<void(const Value& surpassInfo)> setSurpassGameInfo{"SeatManagerServices.setSurpassGameInfo",
                                                          SeamOwner::kLiveOps};
  Seam<void()> clearSeatPropsInfo{"SeatManagerServices.clearSeatPropsInfo", SeamOwner::kCommerce};
  Seam<void()> resetRefuseAdInTable{"SeatManagerServices.resetRefuseAdInTable", SeamOwner::kLiveOps};
  // The current screen.
  Seam<bool()> isTableScreen{"SeatManagerServices.isTableScreen", SeamOwner::kScenes};
  Seam<void()> enterOnlineTable{"SeatManagerServices.enterOnlineTable", SeamOwner::kScenes};
  Seam<void()> showRestoreLoading{"SeatManagerServices.showRestoreLoading", SeamOwner::kScenes};
  Seam<void()> hideLoading{"SeatManagerServices.hideLoading", SeamOwner::kScenes};
  // The computer players: made at init so their listeners exist before any table; stopped at a
  // restore; the catch-up asks them for the next moves at once.
  Seam<void()> createComputerPlayers{"SeatManagerServices.createComputerPlayers", SeamOwner::kComputerPlayers};
  Seam<void()> stopGameAi{"SeatManagerServices.stopGameAi", SeamOwner::kComputerPlayers};
  Seam<void(SeatManager& manager)> aiImmediateAction{"SeatManagerServices.aiImmediateAction",
                                                     SeamOwner::kComputerPlayers};
  Seam<void(SeatManager& manager)> aiImmediateConfirmLose{"SeatManagerServices.aiImmediateConfirmLose",
                                                          SeamOwner::kComputerPlayers};
  // The dealing engines' notice of a game start; the lines they answer are logged.
  Seam<std::vector<std::string>(std::int64_t gold, const excel::RoomRow& room)> aiWillStartGame{
      "SeatManagerServices.aiWillStartGame", SeamOwner::kSmartEngine};
  // Statistics.
  Seam<void(const SeatData& seat)> reportSeatStart{"SeatManagerServices.reportSeatStart", SeamOwner::kStatistics};
  Seam<void(const std::string& first, const std::string& second)> reportSeatRestore{
      "SeatManagerServices.reportSeatRestore", SeamOwner::kStatistics};
  Seam<void()> reportSeatBeAuto{"SeatManagerServices.reportSeatBeAuto", SeamOwner::kStatistics};
  // The player store.
  Seam<Value(std::string_view key, const Value& def)> storeValue{"SeatManagerServices.storeValue", SeamOwner::kStores};
  Seam<void(std::string_view key, Value value)> setStoreValue{"SeatManagerServices.setStoreValue", SeamOwner::kStores};
};

void setSeatManagerServices(SeatManagerServices services);
void resetSeatManagerServices();
const SeatManagerServices& seatManagerServices();

class SeatManager : public ManagerBase, public std::enable_shared_from_this<SeatManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSeatManager;
  static constexpr double kRestoreTickInterval = 0.1;
  static constexpr double kLackPhaseSeconds = 5.0;

  // What a sending gave: sent or not, and the network client's reason when not.
  struct SendResult {
    bool sent = false;
    std::string message;
  };

  SeatManager() = default;
  ~SeatManager() override;

  // ---- life cycle ------------------------------------------------------------------------------
  void init() override;
  void clear() override;
  void initPublishListener() override;
  // How many table managers have been released (cleared) so far: the registry releases its
  // manager before it makes another, so a handle kept of the registry's manager is still the
  // registry's while this count stands and the manager lives.
  static std::uint64_t releasedCount();

  // ---- state -----------------------------------------------------------------------------------
  // The logged-in player's uid as the player store holds it now (0 when none): it changes with
  // each login, so it is read when needed rather than kept from the manager's creation.
  std::int64_t getUid() const;
  const std::optional<std::int64_t>& getHallId() const { return hallId_; }
  void setHallId(std::optional<std::int64_t> v) { hallId_ = v; }
  const std::optional<excel::RoomRow>& getRoomData() const { return roomData_; }
  // Also follows the room's hall (a room of nothing leaves the hall as it was).
  void setRoomData(std::optional<excel::RoomRow> room);
  const SeatData::Ptr& getSeatData() const { return seatData_; }
  // Makes a table current: a new table drops the queue and stops a catch-up; the room, number
  // and weak flag follow the table, and the mode's game manager is handed it.
  void setSeatData(SeatData::Ptr seat);
  std::int64_t getNumber() const { return number_.value_or(0); }
  void setNumber(std::optional<std::int64_t> v) { number_ = v; }
  const std::deque<SeatActionData::Ptr>& getTmpActionDataArr() const { return queue_; }
  bool getIsActioning() const { return isActioning_; }
  bool getIsWeakGame() const { return isWeakGame_; }
  void setIsWeakGame(bool v) { isWeakGame_ = v; }
  bool getIsDidPlayGame() const { return isDidPlayGame_; }
  bool isSearchFailed() const { return isSearchFailed_; }
  void setSearchFailed(bool v) { isSearchFailed_ = v; }
  double getActionTickTime() const { return actionTickTime_; }
  void setActionTickTime(double v) { actionTickTime_ = v; }
  bool getIsRestoringForWeakGame() const { return isRestoringForWeakGame_; }
  bool getIsRestoring() const { return restoring_; }
  const excel::GiveUpRechargeTable& getGiveUpRechargeConfig();
  std::int64_t getGiveUpRechargeGoodsId(std::int64_t roomId);

  // ---- derived ---------------------------------------------------------------------------------
  // The current hall is an offline or tutorial hall.
  bool getIsSingle() const;
  std::int64_t getSelfUid() const;
  // The device runs the current table itself.
  bool isLocalPublish() const { return getIsSingle() || isWeakGame_; }
  // The mode of the current room's game manager (1, 2 or 9); nothing without a room.
  std::optional<int> getGameManager() const;

  // ---- queue -----------------------------------------------------------------------------------
  void addActionData(SeatActionData::Ptr action);
  void doAction();
  void addImmediateActionData(SeatActionData::Ptr action);
  void doImmediateAction();
  void clearTmpAction();

  // ---- requests --------------------------------------------------------------------------------
  // Nothing when refused (no room, checkActionData refused); false when there is no table or
  // the sending failed; true when sent or settled on the device.
  std::optional<bool> requestAction(SeatActionData::Ptr action, std::optional<std::int64_t> number);
  SendResult requestHost(std::int64_t uid);
  SendResult requestNohost(std::int64_t uid);
  SendResult requestLack(std::int64_t uid, int lack);
  // No uid: the table's self uid.
  SendResult requestConfirmLose(std::optional<std::int64_t> uid, bool lose, std::int64_t gold);
  // Nothing at a table the device runs; true and "正在恢复牌局" while a restore is on its way.
  std::optional<SendResult> requestRestore(std::int64_t uid);
  SendResult requestEquipInfo(std::optional<std::int64_t> uid);
  // Whether the action may be requested now (nothing without a room); fixes its number and,
  // for a draw, its tile.
  std::optional<bool> checkActionData(const SeatActionData::Ptr& action, std::optional<std::int64_t> number);

  // ---- answers ---------------------------------------------------------------------------------
  void responseAction(RequestBase& request, const SeatActionData::Ptr& action);
  void responseHost(RequestBase& request);
  void responseNohost(RequestBase& request);
  void responseLack(RequestBase& request);
  void responseConfirmLose(RequestBase& request);
  void responseRestore(RequestBase& request);
  void responseEquipInfo(RequestBase& request, std::int64_t uid);
  void handleError(int code, const Value& data = Value());

  // ---- pushes ----------------------------------------------------------------------------------
  void onPublishStart(const Value& seatTable);
  // Starts a table the device made (given up by its maker) as its start push would. When the
  // manager's own push object is the one listener of the push, the table is built from the given
  // one, which it takes from, and no push is posted.
  void postLocalStart(Value seatTable);
  // The same with the players' records the table's player entries were made from for this hand
  // (see SeatGameRoomData::records): a table built at once seats them; a posted one carries only
  // the entries.
  void postLocalStart(Value seatTable, std::vector<std::shared_ptr<SeatPlayerData>> players);
  void onPublishLastAction(SeatActionData::Ptr action);
  void onPublishHost(const Value& model);
  void onPublishNohost(const Value& model);
  void onPublishLack(const Value& model);
  void onPublishConfirmLose(const Value& model);
  void onPublishSeatRealTimeSettle(const Value& model);
  void onPublishFlow(const Value& model);
  void onPublishUserGold(const Value& model);

  // ---- table classes, creation and restore ---------------------------------------------------
  std::optional<SeatDataClass> getSeatDataClassWithGameType(int gameType) const;
  std::optional<SeatDataClass> getSeatDataClassWithRoomData(const excel::RoomRow& room) const;
  std::optional<SeatDataClass> getSeatDataClassWithGameRoomData(const SeatGameRoomData& room) const;
  std::optional<SeatDataClass> getSeatDataClassWithRoomId(std::int64_t roomId) const;
  // Every player but one is a server robot (uids 1 to 999999).
  static bool isWeakGameWithSeatTable(const Value& seatTable);
  bool isOnlineGameWithSeatTable(const Value& seatTable) const;
  Value createSingleGame(std::int64_t uid, SeatGameRoomData room);
  Value createTutorialGame(std::int64_t uid, const SeatGameRoomData& room);
  void startRestoreSeatData(SeatData::Ptr seat);
  void stopRestoreSeatData();
  // Settles the action's claim and applies the winner at once (the catch-up's road).
  bool immediateAction(const SeatActionData::Ptr& action, std::optional<std::int64_t> number);
  void restoreSeatData();
  void stAction(const SeatActionData& action) { (void)action; }
  void ai_willStartGameForOnline(const Value& seatTable);
  void ai_willStartGameForSingle(std::int64_t beans, const excel::RoomRow& room);
  void resetDataByStart(const SeatData& seat);

 protected:
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

 private:
  // The end of the application of `action` begun while the table of `generation` was current.
  void didApplyAction(std::uint64_t generation, const SeatActionData::Ptr& action, bool ok);
  void postLocal(std::string_view pushName, Value data);
  // The push of an action the device settled, as the server would have sent it.
  void postLocalAction(SeatActionData::Ptr winner);
  SendResult send(const std::shared_ptr<RequestBase>& request);
  void requestEquipmentOfPlayers(SeatData& seat);
  // The start's steps before its table is built (the online notices, the props reset); the class
  // of the table, or nothing when none can be built.
  std::optional<SeatDataClass> startTableClass(const Value& seatTable);
  // The start's steps once its table is built (nothing when it could not be).
  void startBuiltTable(SeatData::Ptr seat);
  void startCatchUp();
  void catchUpTick();
  void endCatchUp();
  std::weak_ptr<SeatManager> weakSelf();

  std::optional<std::int64_t> hallId_{};
  // The catalogue's last answer to getIsSingle: for which hall, under which installation of the
  // services.
  struct SingleAnswer {
    std::optional<std::int64_t> hallId{};
    std::uint64_t services = ~std::uint64_t{0};
    bool isSingle = false;
  };
  mutable SingleAnswer singleAnswer_{};
  std::optional<excel::RoomRow> roomData_{};
  SeatData::Ptr seatData_{};
  // Counts the tables made current, so the end of an action of a replaced table is ignored.
  std::uint64_t tableGeneration_ = 0;
  std::optional<std::int64_t> number_{};
  std::deque<SeatActionData::Ptr> queue_{};
  bool isActioning_ = false;
  bool isWeakGame_ = false;
  bool isDidPlayGame_ = false;
  bool isSearchFailed_ = false;
  double actionTickTime_ = 0;
  bool isRestoringForWeakGame_ = false;
  bool restoring_ = false;
  std::optional<excel::GiveUpRechargeTable> giveUpRechargeConfig_{};
  // The manager's own push objects of actions and of the start (among publisherArr_).
  std::weak_ptr<MsgListener> actionPush_{};
  std::weak_ptr<MsgListener> startPush_{};
  // Whether the action push object is the one listener of the table's last action, as last found
  // on a bus at one revision of its registrations: every action of an offline hand asks.
  struct LonePushAnswer {
    const MsgBus* bus = nullptr;
    std::uint64_t revision = 0;
    const MsgListener* push = nullptr;
    bool lone = false;
  };
  LonePushAnswer lonePushAnswer_{};
  // The announcement of every applied action, sent through its kept place on the bus.
  MsgBus::Channel appliedActionChannel_{EVENT_PUBLISH_LAST_ACTION};

  // The catch-up of a restored weak-network table.
  eng::Scheduler* restoreScheduler_ = nullptr;
  eng::TimerId restoreTimer_ = eng::kInvalidTimer;
  double restoreRemaining_ = 0;
  bool restoreWasHosted_ = false;
  bool restoreHostedNow_ = false;
};

}  // namespace mj
