#pragma once
// What the computer players (the robot and trustee driver AiManager and the robot chat
// AiChatManager) ask of the subsystems around them: the timer they wait on, the generator of
// their delays and choices, the table manager, the login state, the offline bean store, the
// error report, the processor clock that measures how long a decision took, the debug delay and
// the screen's toast. Each is one function with a default that reaches the running app; tests
// install their own (a manual scheduler, a seeded generator, their own table manager) and put
// the defaults back with resetAiServices.
//
// Also here: AiTimer, a timer handle that remembers the scheduler it was set on, so cancelling
// always reaches the right one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/configs/fromExcel/RobotTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/utils/Seam.h"
#include "engine/base/Scheduler.h"

namespace mj {

class SeatData;
class SeatManager;

struct AiServices {
  // The timer of the waits (by default the table's step timer, the engine's scheduler).
  Seam<eng::Scheduler&()> scheduler{"AiServices.scheduler", SeamOwner::kTable};
  // The generator of delays and chat choices (by default the table's, so one seed fixes a hand).
  Seam<excel::Random&()> random{"AiServices.random", SeamOwner::kTable};
  // The table manager whose table the computer plays (the registry's by default).
  Seam<std::shared_ptr<SeatManager>()> seatManager{"AiServices.seatManager", SeamOwner::kTable};
  // The user is logged in to the game server.
  Seam<bool()> isLogin{"AiServices.isLogin", SeamOwner::kAccount};
  // Adds `amount` to the stored offline gold of the player `uid`.
  Seam<void(std::int64_t amount, std::int64_t uid)> addBean{"AiServices.addBean", SeamOwner::kAccount};
  // A failure of the computer's own work: posted as "on.debug" and reported as a client error
  // (by default through the app's error handler).
  Seam<void(const std::string& text)> reportFailure{"AiServices.reportFailure", SeamOwner::kCore};
  // The process's processor time in seconds (only differences are read).
  Seam<double()> processorSeconds{"AiServices.processorSeconds", SeamOwner::kClock};
  // The step debugger is driving the table: bound by the debug panels of debug builds; never
  // where they are not built.
  Seam<bool()> debugZnStep{"AiServices.debugZnStep", SeamOwner::kViews, SeamDefault<bool()>([] { return false; })};
  // The stored debug delay (kAiDelayTime) when it holds a number.
  Seam<std::optional<double>()> debugDelayTime{"AiServices.debugDelayTime", SeamOwner::kStores};
  // The running screen's toast.
  Seam<void(std::string_view text, double seconds)> showToast{"AiServices.showToast", SeamOwner::kScenes};
  // The step debugger's pause mark of a table (its `disableAi`): while it is set, every start
  // of the driver stops it instead. Bound by the step debugger of debug builds; no table is
  // paused where it is not built.
  Seam<bool(const SeatData& seat)> isAiPaused{
      "AiServices.isAiPaused", SeamOwner::kViews,
      SeamDefault<bool(const SeatData&)>([](const SeatData&) { return false; })};
  // The robot chat situations, phrases and faces.
  Seam<const excel::ChatTables&()> chatTables{"AiServices.chatTables", SeamOwner::kTables};
};

// Installs the services; members left empty keep their defaults.
void setAiServices(AiServices services);
void resetAiServices();
const AiServices& aiServices();

// One timer on the computer players' scheduler. Not copyable; moving hands the timer over.
// Going away does not cancel it (the scheduler may already be gone at the end of the process):
// every callback holds its owner weakly and does nothing once the owner has gone.
class AiTimer {
 public:
  AiTimer() = default;
  ~AiTimer() = default;
  AiTimer(const AiTimer&) = delete;
  AiTimer& operator=(const AiTimer&) = delete;
  AiTimer(AiTimer&& other) noexcept;
  AiTimer& operator=(AiTimer&& other) noexcept;

  // Replaces any timer this handle holds by a call `delay` seconds from now (0: next frame). An
  // empty function sets no timer.
  template <class Call>
  void once(double delay, Call call) {
    // The call goes into the scheduler's own callback at once: wrapped in a std::function
    // first, it would take a second allocation for every wait.
    if (isEmpty(call)) {
      cancel();
      return;
    }
    set(delay, 1, eng::Scheduler::Callback([call = std::move(call)](float) { call(); }));
  }
  // Replaces any timer this handle holds by a call every `interval` seconds, the first one
  // `interval` seconds from now. An empty function sets no timer.
  template <class Call>
  void every(double interval, Call call) {
    if (isEmpty(call)) {
      cancel();
      return;
    }
    set(interval, eng::kRepeatForever, eng::Scheduler::Callback([call = std::move(call)](float) { call(); }));
  }
  void cancel();
  // The timer is set and has not fired for the last time.
  bool active() const;
  eng::TimerId id() const { return id_; }

 private:
  template <class Call>
  static bool isEmpty(const Call& call) {
    if constexpr (std::is_pointer_v<Call> || std::is_same_v<Call, std::function<void()>>) {
      return !call;
    } else {
      return false;  // a lambda is never empty
    }
  }
  void set(double interval, std::uint32_t times, eng::Scheduler::Callback&& call);

  eng::Scheduler* scheduler_ = nullptr;
  eng::TimerId id_ = eng::kInvalidTimer;
};

}  // namespace mj
