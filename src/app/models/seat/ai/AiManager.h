#pragma once
// AiManager: the driver that makes the computer act at the table for every player whose step
// this device takes: the robots of offline and weak-network tables, the robots of a server table
// on the device that drives them, and the device's own player under trusteeship or when his step
// needs no choice (a draw, a forced discard).
//
// It decides nothing itself. After every table event it waits 0.01 s, then runs a decision
// cycle: one player per 0.05 s step is asked for his move (SeatData::getAiActionWithUid, which
// the installed engine answers), and each move is sent through the table manager as the
// player's request, numbered with the table's next action number, after a human-looking delay
// from the robot timing tables less the time the decision took. It also answers the void-suit
// choice and running out of gold for robots and the hosted user, puts the user into trusteeship
// when his turn runs out at an online table, and catches a restored weak-network table up at
// once (the table manager's catch-up calls immediateAction / immediateConfirmLose).
//
// Everything waits on timers of AiServices::scheduler whose callbacks hold the driver weakly;
// a move, void suit or answer computed for a table that is no longer the current one is
// dropped when its timer fires. Stopping cancels every timer of the driver, the players'
// pending answers included. Reached as AiManager::getInstance() (the registry's instance).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ManagerBase.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/ai/AiServices.h"

namespace mj {

class SeatManager;
class SeatPlayerCardsData;

class AiManager : public ManagerBase, public std::enable_shared_from_this<AiManager> {
 public:
  static constexpr std::string_view kModulePath = "app/models/seat/ai/AiManager";
  static constexpr double kDelayedDecision = 0.01;
  static constexpr double kDecisionStep = 0.05;
  static constexpr double kTickOverExtra = 2.0;
  static constexpr double kTickTimeWithoutTable = 10.0;
  static constexpr double kRestartDelay = 1.0;
  static constexpr double kHostedGiveUpDelay = 2.0;

  // Pending answers per uid: the timer that will send them. A table seats at most four, and
  // moves are set and dropped several times an action, so a short list is searched instead of
  // a tree node being made and freed for each.
  class PendingMap {
   public:
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::size_t count(std::int64_t uid) const { return find(uid) == entries_.end() ? 0 : 1; }
    // The uid's timer, a new unset one when it has none.
    AiTimer& operator[](std::int64_t uid);
    // Forgets the uid's timer without cancelling it (a timer forgets itself as it fires).
    void erase(std::int64_t uid);
    void cancelAll();

   private:
    using Entries = std::vector<std::pair<std::int64_t, AiTimer>>;
    Entries::const_iterator find(std::int64_t uid) const {
      return std::find_if(entries_.begin(), entries_.end(), [uid](const auto& e) { return e.first == uid; });
    }
    Entries entries_{};
  };

  // The kinds of operate time a move waits.
  enum class DelayKind { kDraw, kAuto, kQuickPop, kOther };

  AiManager() = default;
  ~AiManager() override;

  // The process's driver (created and started by the registry on first use).
  static AiManager& getInstance();

  void init() override;
  // Stops the driver and drops its bus registrations.
  void clear() override;

  // ---- switching -------------------------------------------------------------------------------
  void startGameAi(const Value& data = Value());
  void stopGameAi(const Value& data = Value());
  bool getEnableGameAi() const { return enableGameAi_; }
  // Whether the driver may act now: never at an online table while logged out.
  bool isEnableAction();

  // ---- reactions -------------------------------------------------------------------------------
  // Re-arms the tick-over timer and the delayed decision (only while enabled).
  void didAction(const Value& data = Value());
  void delayAction();
  void lack();
  void confirmLose();
  void didHost(const Value& data = Value());
  void didNohost(const Value& data = Value());
  void didConfirmLose(const Value& data = Value());
  void didTickOver(const Value& data = Value());

  // ---- the catch-up of a restored table (at once, no delays) ---------------------------------
  // Offers every player's move to the manager's immediate road until one is applied; whether one was.
  bool immediateAction();
  bool immediateAction(SeatManager& manager);
  void immediateConfirmLose();
  void immediateConfirmLose(SeatManager& manager);
  void immediateLack();

  // ---- rules -----------------------------------------------------------------------------------
  // A discard a person makes without thinking: a void-suit tile, or a lone tile with no
  // neighbour of its suit within two ranks (a lone honour always).
  static bool isQuickPop(const SeatPlayerCardsData& player, const SeatActionData& decision);
  static std::string_view delayKindName(DelayKind kind);

  // ---- state -----------------------------------------------------------------------------------
  const PendingMap& getWillLackMap() const { return willLackMap_; }
  const PendingMap& getWillConfirmLoseMap() const { return willConfirmLoseMap_; }
  const PendingMap& getWillActionMap() const { return willActionMap_; }
  eng::TimerId getTimeHandle() const { return timeHandle_.id(); }
  bool isDeciding() const { return stepper_.active(); }
  bool hasDelayedDecision() const { return delayedDecision_.active(); }
  bool hasPendingRestart() const { return restart_.active(); }

  // The bus handlers.
  void handleRestore(const MsgEvent& e);
  void handleHost(const MsgEvent& e);
  void handleNohost(const MsgEvent& e);
  void handleReady(const MsgEvent& e);
  void handleLastAction(const MsgEvent& e);
  void handleLack(const MsgEvent& e);
  void handleConfirmLose(const MsgEvent& e);
  void handleStartGameAI(const MsgEvent& e);
  void handleStopGameAI(const MsgEvent& e);
  void handleDidTickOver(const MsgEvent& e);

 private:
  // One decision cycle: the moves found so far and where the next step goes on.
  struct DecisionCycle {
    std::weak_ptr<SeatData> seat{};
    bool begun = false;
    std::int64_t number = 1;
    SeatRobotOperateTime times{};
    double startedAt = 0;
    std::size_t nextPlayer = 0;
    std::vector<std::pair<std::int64_t, SeatActionData::Ptr>> decisions{};
  };

  // The body of the stepped decision cycle (`action`); false when the cycle is over.
  bool action();
  void stepCycle();
  void endCycle();
  void finishCycle(SeatData& seat);
  void cancelPendingActions();
  std::shared_ptr<SeatManager> seatManager() const;
  // isEnableAction for the table manager the caller has already looked up (one lookup a step).
  bool isEnableActionWith(const SeatManager* manager) const;
  SeatData::Ptr currentSeat() const;
  std::weak_ptr<AiManager> weakSelf() { return weak_from_this(); }
  // The stored debug delay while the step debugger drives the table.
  std::optional<double> debugDelay() const;
  void sendAction(std::int64_t uid, const std::weak_ptr<SeatData>& seat, const SeatActionData::Ptr& decision,
                  std::int64_t number);

  bool enableGameAi_ = false;
  PendingMap willLackMap_{};
  PendingMap willConfirmLoseMap_{};
  PendingMap willActionMap_{};
  AiTimer timeHandle_{};
  AiTimer stepper_{};
  AiTimer delayedDecision_{};
  AiTimer restart_{};
  std::optional<DecisionCycle> cycle_{};
  // The decision list of the last cycle, emptied, kept for its room: a cycle runs for every
  // applied action.
  std::vector<std::pair<std::int64_t, SeatActionData::Ptr>> spareDecisions_{};
};

// Whether anything on `bus` reads the record of an applied action (EVENT_PUBLISH_LAST_ACTION's
// actionData). The driver hears every applied action but reads nothing of it, so with the
// latest started driver as the only listener (computer play without a table view) the table
// manager sends the event without building the record.
bool appliedActionHasReaders(MsgBus& bus);

}  // namespace mj
