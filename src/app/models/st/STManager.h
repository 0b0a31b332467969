#pragma once
// STManager: the client's own event log. Every notable action and event becomes one numbered
// record {uid, ver, chn, id, time, label, seq}; the records wait in a queue in memory and go to
// the log server in batches, as the record message "event_client_event_v3" or, when more than
// 100 are waiting, as the count message "event_client_event_count" (counts per uid, version,
// channel and id, without labels).
//
// Reaching it: gRZSTMgr() (the registry's manager, `gMgr().getSTManager()`). Each report is a
// method named after its event (stLEGuideShowed, stLEPayResult, ...; see the sections below);
// a few places call addEvent(id, label) with an id of RZEventKeyConfig.h and a label of their
// own. Every label starts with the player's gold and ";" (StLabel.h says how fields are written).
//
// Sending:
// - Until startSendEventScheduler runs (the end of start-up), each record is sent at once.
// - Then a 5-second timer sends when 15 seconds have passed since the last record message and
//   5 or more records wait, when 30 seconds have passed and any record waits, or when more than
//   10 wait.
// - A batch that does not reach the server (refused by the HTTP client for want of an address,
//   refused for want of a player id, or no answer) goes back to the front of the queue and is
//   sent with the next batch; a batch the server answered, whatever its code, is done. A batch
//   that cannot be encoded is dropped and logged, since sending it again cannot succeed.
// - The queue holds at most kMaxQueuedRecords; beyond that the oldest records are dropped.
//
// What persists: the sequence counter (player store kStnumber) and the win and loss streaks of
// stSeatSettle (player store). The queue itself lives in memory only; records still waiting when
// the process ends are lost.
//
// What it reads of other subsystems comes through Hooks, each with a fallback while unset (the
// gold -1, the scene "UNKNOWN", not logged in, room 0, ...), so reports work before those exist.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/BuildFlags.h"
#include "app/models/st/StInputs.h"
#include "app/models/st/StLabel.h"
#include "app/utils/Seam.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

// One statistics record.
struct StRecord {
  std::int64_t uid = 0;
  std::string ver;
  std::int64_t chn = 0;
  std::int64_t id = 0;
  std::int64_t time = 0;
  std::string label;
  std::int64_t seq = 0;
  // A record whose label is written when it is first read (sent, or handed out by getAllEvent)
  // holds here what appends the fields after the gold; empty once the label is whole.
  std::function<void(std::string& label)> pendingFields;
};

class STManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kSTManager;

  static constexpr double kSendInterval = 5.0;
  // Seconds since the last record message after which 5 records are enough to send.
  static constexpr std::int64_t kBatchAfterSeconds = 15;
  static constexpr std::size_t kBatchMinimum = 5;
  // Seconds since the last record message after which any record is sent.
  static constexpr std::int64_t kAnyAfterSeconds = 30;
  // More records than this are sent at once.
  static constexpr std::size_t kTooManyRecords = 10;
  // More records than this go as one count message.
  static constexpr std::size_t kCountMessageAbove = 100;
  // The most records the queue keeps (failed batches come back into it).
  static constexpr std::size_t kMaxQueuedRecords = 1000;
  static constexpr std::int64_t kSeqModulo = 10000;
  // The player store is saved this long after a record (a pending save is not re-armed).
  static constexpr double kRecordSaveDelay = 1.0;
  static constexpr double kSettleSaveDelay = 0.1;
  static constexpr std::string_view kUnknownVersion = "unkown";
  static constexpr std::string_view kUnknownScene = "UNKNOWN";
  static constexpr std::string_view kParamError = "参数错误";

  // What the reporter reads of the rest of the client. An unset member gives the fallback named.
  struct Hooks {
    // -- device bridge
    Seam<std::string()> version{"STManager::Hooks.version", SeamOwner::kDevice};  // getVersion; "unkown" when empty
    Seam<std::int64_t()> channelId{"STManager::Hooks.channelId", SeamOwner::kDevice};  // device_getChannelId; 0
    Seam<std::string()> udid{"STManager::Hooks.udid", SeamOwner::kDevice};             // device_getUDID; empty text
    // getApnTypeName; absent ("nil")
    Seam<std::string()> apnTypeName{"STManager::Hooks.apnTypeName", SeamOwner::kDevice};
    // -- log server: hands the request to the HTTP client; on refusal sets the reason
    // (HttpClient::lastRefusal). Unset: every send is refused for want of an address.
    Seam<bool(const std::shared_ptr<RequestBase>& request, std::string& refusal)> sendLogServer{
        "STManager::Hooks.sendLogServer", SeamOwner::kNetwork};
    // -- engine: the scheduler of the send timer; unset: the director's.
    Seam<eng::Scheduler&()> scheduler{"STManager::Hooks.scheduler", SeamOwner::kEngine};
    // -- other managers
    Seam<Value()> gold{"STManager::Hooks.gold", SeamOwner::kAccount};        // user manager getGold; -1
    Seam<Value()> diamond{"STManager::Hooks.diamond", SeamOwner::kAccount};  // user manager getDiamond; -1
    // running scene's class name; "UNKNOWN"
    Seam<std::string()> sceneName{"STManager::Hooks.sceneName", SeamOwner::kScenes};
    Seam<bool()> isLogin{"STManager::Hooks.isLogin", SeamOwner::kAccount};       // login manager getIsLogin; false
    Seam<Value()> seatRoomId{"STManager::Hooks.seatRoomId", SeamOwner::kTable};  // seat manager's room id; 0
    Seam<Value()> smartKValue{"STManager::Hooks.smartKValue", SeamOwner::kSmartEngine};  // manager_k get_k; absent
    // AiKParamsManager getK; absent
    Seam<Value()> oldKValue{"STManager::Hooks.oldKValue", SeamOwner::kComputerPlayers};
    // manager_k get_today_game_count; absent
    Seam<Value()> smartTodayGameCount{"STManager::Hooks.smartTodayGameCount", SeamOwner::kSmartEngine};
    // AiKParamsManager getTodayGameCount; absent
    Seam<Value()> oldTodayGameCount{"STManager::Hooks.oldTodayGameCount", SeamOwner::kComputerPlayers};
    // ranked-match profile getRoundId; absent
    Seam<Value()> rankmatchRoundId{"STManager::Hooks.rankmatchRoundId", SeamOwner::kGameModes};
    // ranked-match profile getRank; absent
    Seam<Value()> rankmatchRank{"STManager::Hooks.rankmatchRank", SeamOwner::kGameModes};
    // socket client; absent
    Seam<std::optional<bool>()> netDelayStatus{"STManager::Hooks.netDelayStatus", SeamOwner::kNetwork};
    // treasure manager getCurRoomId; 0
    Seam<Value()> treasureRoomId{"STManager::Hooks.treasureRoomId", SeamOwner::kLiveOps};
    // The treasure record {name, progress, maxProgress} of a box level; absent when none.
    Seam<Value(const Value& boxLevel)> treasureInfo{"STManager::Hooks.treasureInfo", SeamOwner::kLiveOps};
    // mini-game store "202_curPaotLevel"; 1
    Seam<Value()> miniGameCannonLevel{"STManager::Hooks.miniGameCannonLevel", SeamOwner::kMiniGame};
    // list of cannon powers of game 202; absent
    Seam<Value()> miniGameCannonPowers{"STManager::Hooks.miniGameCannonPowers", SeamOwner::kMiniGame};
    // -- the two K engines, told of every finished hand by stSeatSettle
    Seam<void(int winStatus, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room)> oldKDidSettle{
        "STManager::Hooks.oldKDidSettle", SeamOwner::kComputerPlayers};
    // The same for the smart engine, which gives the lines it wants logged.
    Seam<std::vector<std::string>(std::int64_t gold, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room)>
        smartDidSettle{"STManager::Hooks.smartDidSettle", SeamOwner::kSmartEngine};
  };

  // The hooks of the running app: the device bridge, the HTTP client's log server, the
  // director's running scene and the game socket's delay status.
  static Hooks appHooks();

  STManager();
  explicit STManager(Hooks hooks);
  ~STManager() override;

  Hooks& hooks() { return hooks_; }

  void init() override;
  void clear() override;

  // ---- queue and sending
  // Makes one record of `id` (0 when absent) and `label` (empty when absent) and queues it.
  void addEvent(const Value& id = Value(), const Value& label = Value());
  // (Re)starts the repeating send timer; from then on records are sent in batches.
  void startSendEventScheduler();
  bool isBatchMode() const { return sendHandle_ != eng::kInvalidTimer; }
  // Every label whole.
  const std::deque<StRecord>& getAllEvent() const;
  // The table reports' labels are written when their records are read, not when they are made:
  // most records of a long offline run are dropped unread. A debug build writes each at once, as
  // it logs every record when it is made; tests switch the deferral on there.
  void setLabelsWrittenWhenRead(bool deferred) { labelsWhenRead_ = deferred; }
  void clearAllEvent();
  // The queue lives in memory only.
  void saveStData() {}
  static Value changeString(const Value& value);
  // The timer's check.
  void checkAndSendEvent();
  // Sends the queue as one record message when it holds at least `minimum` records (below 1
  // counts as 1), or as one count message when it holds more than 100.
  void sendEvent(int minimum = 1);
  void sendEventCount();
  // Seconds of the last record message handed to the HTTP client; absent before the first.
  std::optional<std::int64_t> getOldSendTime() const { return oldSendTime_; }
  // Requests handed over whose answer has not come.
  std::size_t pendingBatches() const { return inFlight_->count; }

  // ---- context values the reports read
  std::string getSceneName() const;
  bool getDidLogin() const;
  Value getDiamond() const;
  Value getRoomId() const;
  Value getAiKValue() const;
  Value getTodayGameCount() const;
  Value getApnTypeName() const;
  Value getRankmatchSignupRoundId() const;
  Value getRankmatchSelfRank() const;
  Value getIsGoodNet() const;
  Value getStartGameId() const { return startGameId_; }
  void stSetStartGameId(const Value& gameId) { startGameId_ = gameId; }

  // ---- navigation, login and lobby
  void stLEAuthorizeBegan(const Value& what);
  void stLEAuthorizeFinished(const Value& result);
  void stLEGuestLimitAlertButtonClicked(const Value& limitId, const Value& button);
  void stLESceneDuration(const Value& sceneName, const Value& seconds);
  void stAlertDuration(const Value& dialogName, const Value& seconds);
  void stLEHomeMenuClicked(const Value& menu, const Value& redDotShown, const Value& extra = Value());
  void stLEHomeShowHallId(const Value& hallId);
  void stLEHomeGuideGameBtnClick(const Value& what);
  void stLESocialCenterButtonClicked();
  void stLERoomStartClicked(const Value& hallId);
  void stLERoomRoomClicked(const Value& roomId);
  void stLERoomHallClicked(const Value& hallId);
  void stLEGuideShowed(const Value& step);
  void stLEGuideFinished(const Value& step, const Value& target = Value());
  void stLEEnterTutorial(const Value& tutorialHallId, const Value& from);
  void stLEConfirmStartTutorial(const Value& choice, const Value& hallId);
  void stLEExitTutorial(const Value& hallId, const Value& how);
  void stLEFinishTutorial(const Value& hallId);
  void stLEShowNoticeAlert();
  void stLEClickedNoticeButton(const Value& button);
  void stLEExitAlertMenuClicked(const Value& dialog, const Value& button);
  void stLENetworkError(const Value& message);
  void stLEClientError(const Value& text);
  void stLENotificationSent(const Value& title, const Value& content, const Value& date);
  void stLENotificationClicked(const Value& title, const Value& content, const Value& date);
  void stLEAiMode1(const Value& parameter, const Value& scheme);
  void stLEAiMode2(const Value& parameter2, const Value& new2, const Value& old2, const Value& parameter3,
                   const Value& new3, const Value& old3, const Value& parameter4, const Value& new4);

  // ---- table and settlement
  // Once per finished hand, with a line per player: keeps the win and loss streaks and tells
  // both K engines of the own line. No record.
  void stSeatSettle(std::span<const StSettleLine> settles, const std::optional<StSeatTable>& table);
  // The record keeps the table until its label is written: the reporter builds it in its shared
  // place, a table of a few hundred values costing as much to move as to fill.
  void stLESeatStart(std::shared_ptr<const StSeatTable> table);
  void stLESeatLocalSettle(std::shared_ptr<const StSeatTable> table);
  void stLESeatRealSettle(std::shared_ptr<const StSeatTable> table, std::optional<StRealSettlement> settlement);
  void stLESeatEndBestPointShowed(const std::optional<StSeatTable>& table);
  void stLESeatRestore(const Value& gameId, const Value& detail = Value());
  void stLESeatSettleShareClicked(const Value& gameId = Value());
  void stLESeatSettlePlayerClicked(const Value& uid, const Value& deltaGold, const Value& gameId = Value());
  void stLESettleAlertButtonClicked(const Value& button);
  void stLESeatAutoClicked(const Value& roomId = Value());
  void stLESeatBeAuto(const Value& roomId = Value());
  void stLESeatCancelAutoClicked(const Value& roomId = Value());
  void stLESeatForceExitMenuClicked(const Value& button, const Value& roomId = Value(),
                                    const Value& todayCount = Value());
  void stLESeatRestoreMenuClicked(const Value& button, const Value& roomId = Value());
  void stLEDidDraftedCard(const Value& gameId, const Value& roomId, const Value& dragged);
  void stLERobotConfirmLoseGold(const std::optional<StSeatTable>& table, const Value& uid, const Value& type,
                                const Value& gold, const Value& mustGiveUp);
  void stLEGameRuleClicked(const Value& roomId);
  void stLEClickedHintUpRoomBtn(const Value& roomId, const Value& higherRoomId, const Value& button);
  void stLESeatPropsUseNodeShowed(const Value& roomId, const std::vector<StPropOffer>& offer, const Value& moment);
  void stLESeatPropsUseNodeClicked(const Value& roomId, const Value& what, const Value& itemId = Value());
  void stLERecommendDiscardRate(const Value& first, const Value& second, const Value& total, const Value& count1,
                                const Value& count2);
  void stLERecommendDiscardClicked(const Value& wasOn);
  void stLECadenceDoAction(const Value& label);

  // ---- purchase and gift packages
  void stLEStoreBuyClicked(const Value& diamonds, const Value& goodsId, const Value& payType,
                           const Value& hasFirstGift);
  void stLEPayAlertShowed(const Value& reason, const Value& goodsId, const Value& payType, const Value& shownPayTypes,
                          const Value& hasFirstGift, const Value& extra = Value());
  void stLEPayAlertButtonClicked(const Value& reason, const Value& goodsId, const Value& payType, const Value& button,
                                 const Value& shownPayTypes, const Value& hasFirstGift, const Value& extra = Value());
  void stLESecondaryConfirmClosed(const Value& diamonds, const Value& reason, const Value& goodsId, const Value& button,
                                  const Value& payType);
  void stLEEnterPay(const Value& reason, const Value& goodsId, const Value& payType, const Value& orderId,
                    const Value& message = Value());
  // The ten values of an order's state.
  struct OrderReport {
    Value reason;
    Value goodsId;
    Value price;
    Value orderId;
    Value status;
    Value payType;
    Value error;
    Value payName;
    Value errorCode;
    Value hasFirstGift;
  };
  void stLEPayOrderStatus(const OrderReport& order);
  void stLEPayResult(const OrderReport& order);
  void stLEBuyAlertClosed(const Value& reason, const Value& goodsId, const Value& button);
  void stLEBuySuccAlertButtonClicked(const Value& itemId, const Value& button);
  void stLEPackageShowed(const Value& packageId, const Value& goodsId);
  void stLEPackageMenuClicked(const Value& packageId, const Value& goodsId, const Value& button);
  void stLESpecialOfferGiftClicked(const Value& goodsId);
  void stLENewbiePackageGetButtonClicked(const Value& value);
  void stLELuckyPackageAlertShow(const Value& roomId, const Value& noDrawsLeft, const Value& drawTimes,
                                 const Value& luckyId);
  void stLELuckyPackageAlertButtonClicked(const Value& roomId, const Value& noDrawsLeft, const Value& drawTimes,
                                          const Value& button, const Value& payType, const Value& luckyId);
  void stLEActivityLuckyPackageButtonClicked(const Value& noDrawsLeft, const Value& drawTimes, const Value& button,
                                             const Value& payType, const Value& luckyId);
  void stLEBrokePackageAlertButtonClicked(const Value& roomId, const Value& button);
  void stLEBeanPackageAlertShow(const Value& roomId, const Value& beans, const Value& goodsIds);
  void stLEBeanPackageAlertClickBuyButton(const Value& roomId, const Value& beans, const Value& goodsId);
  void stLEHuiGuiPackageTrigger(const Value& awardedToday, const Value& day = Value());
  void stLEBenFenPackageShow(const Value& button, const Value& amount);
  void stLEPackage18AlertBtnClick(const Value& button);
  void stLEPackage38ButtonClicked(const Value& button, const Value& canBuy, const Value& payType,
                                  const Value& progress);
  void stLEPackage37ButtonShowedInTable(const Value& roomId, const Value& state);
  void stLEPackage37ButtonClickedInTable(const Value& roomId, const Value& state, const Value& shortOfGold);
  void stLESeatPackageClicked(const Value& roomId, const Value& packageId);
  void stLETableCouponPackageClicked(const Value& roomId, const Value& couponId);
  void stLEFRCouponPackageClicked(const Value& couponId);
  void stLEStoreFreePackageShowed(const Value& shown);

  // ---- live operations
  void stLEActivityAlertShowed(const Value& entrance, const Value& hasUnread, const Value& tabId);
  void stLEActivityTabClicked(const Value& tabName, const Value& redDot);
  void stLEActivityInfoMenuClicked(const Value& activity, const Value& button);
  void stLEActivityDetailShowed(const Value& activity, const Value& value);
  void stLEActivityInvolved(const Value& activity, const Value& value);
  void stLEActivityTimesLessShowed(const Value& activity);
  void stLEActivityInvolvedResult(const Value& activityId, const Value& resultCode);
  void stLEActivityBuyGoldMenuClicked(const Value& activity, const Value& value);
  void stLEActivityUpdateSucc(const Value& templateId, const Value& activityId, const Value& version,
                              const Value& oldVersion, const Value& eventCode);
  void stLEActivityUpdateFail(const Value& templateId, const Value& activityId, const Value& version,
                              const Value& oldVersion, const Value& eventCode);
  void stLETaskAwardAllClicked(const Value& taskIds);
  void stLENewbieSignShow(const Value& value1, const Value& value2);
  void stLEShowHongBaoAlert(const Value& shown);
  void stLEHongBaoAlertTabClicked(const Value& tab, const Value& value);
  void stLEHongBaoAlertBtnClick(const Value& button, const Value& money);
  void stLEMoneyPoolAlert(const Value& button, const Value& pool);
  void stLEDailyDrawLayerClicked(const Value& button, const Value& outcome);
  void stLEGoldenEggsAlertShowed(const Value& place, const Value& status);
  void stLEGoldenEggsAlertButtonClicked(const Value& button, const Value& status);
  void stLETreasureNodeClicked(const Value& boxLevel);
  void stLETreasureLayerTabClicked(const Value& boxLevel);
  void stLETreasureLayerBtnClicked(const Value& boxLevel, const Value& button);
  void stLEVoteActAlertButtonClicked(const Value& voteId, const Value& button, const Value& points);
  void stLEVoteGetPointAlertButtonClicked(const Value& voteId, const Value& button,
                                          const std::vector<StVotePointRow>& rows);
  void stLEActivityRebateButtonClicked(const Value& button, const Value& drawsLeft);
  void stLECommentGuideLayerClicked(const Value& button);
  // `eventId` is kLESurpassInviteNodeClick, kLESurpassInviteAlertClick or kLESurpassInfoAlertClick;
  // `challenge` the robot challenge's record {hallId, roomId, id, surpassStatus, myWinCnt, robotWinCnt}.
  void stLESurpassGameInfo(const Value& eventId, const Value& challenge, const Value& what,
                           const Value& extra = Value());
  void stLERankmatchAlertOpen(const Value& entrance, const Value& roundTypeId, const Value& canAct);
  void stLERankmatchSignupResult(const Value& roundId, const Value& resultCode);
  void stLERankmatchClickedEnter(const Value& roundId, const Value& enterHallId);
  void stLERankmatchAlertClicked(const Value& what);
  void stLERankmatchNoticeAlertClick(const Value& signedUp, const Value& button, const Value& roundId,
                                     const Value& firstHallId);
  // Phone, name and address are not recorded.
  void stLEExchangeRealResult(const Value& itemId, const Value& phone, const Value& name, const Value& address,
                              const Value& resultCode);
  void stLEMiniGameSceneClick(const Value& action, const Value& base, const Value& hitRate = Value());
  void stLEMiniGameGoldNotEnoughAlertClick(const Value& button);

  // ---- advertising. `ad` is the advertising manager's record of an ad position
  // {id, positionId, adType, adNo, awardGold}; `hostMessage` the ad service's "##"-separated text.
  void stLEAdShow(const Value& ad, const Value& hostMessage);
  void stLEAdClicked(const Value& ad, const Value& hostMessage, const Value& action);
  void stLEAdShowFail(const Value& ad, const Value& reason);
  void stLEAdVidePlayEnd(const Value& ad);
  void stLEAdLoadFail(const Value& adNumber, const Value& reason);
  void stLEHomeMenuAdShowed(const Value& ad);
  void stLEAdVideoBtnShowed(const Value& ad);
  void stLEAdVideoBtnClicked(const Value& ad, const Value& button);

 private:
  // Requests in flight, shared with their completions (which may outlive the manager).
  struct InFlight {
    std::size_t count = 0;
  };
  struct Outgoing;

  // The record of one event: `fields` joined by ";" (StLabel.h) after the gold, written straight
  // into its label.
  template <typename... Fields>
  void addFields(const Value& id, const Fields&... fields) {
    StRecord record = openRecord(id);
    const std::size_t goldEnd = record.label.size() - 1;
    st::appendJoined(record.label, ";", fields...);
    closeRecord(std::move(record), goldEnd);
  }
  // The record of one event whose fields `write` appends after the gold, when the label is
  // first read (or at once, see setLabelsWrittenWhenRead). `write` owns what it reads.
  void addDeferredFields(const Value& id, std::function<void(std::string& label)> write);
  // Completes the labels of the queued records that wait for their fields.
  void writePendingLabels() const;
  // The two halves of queueing a record: the record of `id` with its context and its label's
  // start (the gold and ";"), and the record queued once its label is written (the gold's text
  // ends at `goldEnd`).
  StRecord openRecord(const Value& id);
  // Both take the record by reference: it is moved once, into the queue.
  void closeRecord(StRecord&& record, std::size_t goldEnd);
  void addEventTable(StRecord&& record);
  // Hands a record message to the HTTP client; false with the reason when it was refused.
  bool requestEvent(const Value& uid, const Value& ver, const Value& chn, Value events, const Value& uuid,
                    std::vector<StRecord> batch, std::string* refusal = nullptr);
  bool requestEventCount(const Value& uid, const Value& ver, const Value& chn, Value events,
                         std::vector<StRecord> batch, std::string* refusal = nullptr);
  // Hands `request` over; a batch that did not get out comes back into the queue.
  bool handOver(const std::shared_ptr<RequestBase>& request, const std::shared_ptr<Outgoing>& batch,
                std::string* refusal);
  std::function<void(RequestBase&)> completionOf(std::shared_ptr<Outgoing> batch, bool countMessage);
  void responseEvent(RequestBase& request);
  void responseEventCount(RequestBase& request);
  void requeue(std::vector<StRecord> batch);
  void trimQueue();

  Value currentUid() const;
  std::string currentVersion() const;
  std::int64_t currentChannel() const;
  Value currentGold() const;
  eng::Scheduler& scheduler();

  void recordOrder(int eventId, const OrderReport& order);
  void seatSettleCounters(std::span<const StSettleLine> settles, const StSeatTable& table);

  Hooks hooks_;
  // A deque: once full, every new record drops the oldest, which a vector would pay for by
  // moving every record left. Mutable: reading a label may first complete it.
  mutable std::deque<StRecord> queue_;
  // Records in the queue whose labels wait for their fields.
  mutable std::size_t pendingLabels_ = 0;
  bool labelsWhenRead_ = kIsRelease;
  eng::TimerId sendHandle_ = eng::kInvalidTimer;
  eng::Scheduler* timerScheduler_ = nullptr;
  std::optional<std::int64_t> oldSendTime_;
  Value startGameId_;
  std::shared_ptr<InFlight> inFlight_ = std::make_shared<InFlight>();
  // Completions hold this weakly: an answer arriving after the manager went away is dropped.
  std::shared_ptr<STManager*> self_ = std::make_shared<STManager*>(this);
};

// The statistics reporter of the run (the registry's STManager).
STManager& gRZSTMgr();

// Keys of the win and loss streaks in the player store (the table's debug panel edits the same
// keys). The per-account keys are followed by the player id as text.
namespace StStoreKey {
inline constexpr std::string_view kSingleWins = "s_wins";
inline constexpr std::string_view kSingleLoses = "s_loses";
inline constexpr std::string_view kWins = "wins";
inline constexpr std::string_view kLoses = "loses";
}  // namespace StStoreKey

// Moves the streaks that earlier versions kept under "kSingleWins", "kSingleLoses" and "kWins" /
// "kLoses" followed by a player id to the keys above, so no player's streak is lost; a streak
// already kept under the new key stays. True when the store changed.
bool migrateStoredStreakKeys(Value& store);

}  // namespace mj
