#include "app/models/seat/ai/AiServices.h"

#include <ctime>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/login/LoginManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/user/UserManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

// The registry's table manager. The driver asks for it at every step and every event, and the
// registry hands back the same one hand after hand: the one it handed last is kept while no
// table manager has been released since (the registry releases its own before making another).
std::shared_ptr<SeatManager> registrySeatManager() {
  struct Kept {
    std::weak_ptr<SeatManager> manager;
    std::uint64_t released = 0;
  };
  static Kept kept;
  if (kept.released == SeatManager::releasedCount()) {
    if (auto manager = kept.manager.lock()) return manager;
  }
  std::shared_ptr<RegisteredManager> found = gMgr().getManager(SeatManager::kModulePath);
  auto* typed = dynamic_cast<SeatManager*>(found.get());
  if (!typed) return nullptr;
  std::shared_ptr<SeatManager> manager(std::move(found), typed);
  kept = Kept{manager, SeatManager::releasedCount()};
  return manager;
}

AiServices defaultServices() {
  AiServices s;
  s.scheduler = []() -> eng::Scheduler& { return seatServices().stepScheduler(); };
  s.random = []() -> excel::Random& { return seatServices().random(); };
  s.seatManager = [] { return registrySeatManager(); };
  // The app's error handler posts "on.debug" and reports the client error with the traceback.
  s.reportFailure = [](const std::string& text) { debugTrace(text); };
  s.processorSeconds = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
  s.debugDelayTime = []() -> std::optional<double> {
    const Value v = getValue(kAiDelayTime);
    return v.toNumber();
  };
  s.chatTables = []() -> const excel::ChatTables& { return excel::ChatTables::shared(); };
  return s;
}

AiServices& installed() {
  static AiServices s = defaultServices();
  return s;
}

template <class... Members>
void mergeGiven(AiServices& into, AiServices& given, Members... members) {
  // An empty member keeps the default.
  ((given.*members ? void(into.*members = std::move(given.*members)) : void()), ...);
}

}  // namespace

void setAiServices(AiServices given) {
  AiServices s = defaultServices();
  using S = AiServices;
  mergeGiven(s, given, &S::scheduler, &S::random, &S::seatManager, &S::isLogin, &S::addBean, &S::reportFailure,
             &S::processorSeconds, &S::debugZnStep, &S::debugDelayTime, &S::showToast, &S::isAiPaused, &S::chatTables);
  installed() = std::move(s);
}

void resetAiServices() { installed() = defaultServices(); }

const AiServices& aiServices() { return installed(); }

// ---- AiTimer -----------------------------------------------------------------------------------

AiTimer::AiTimer(AiTimer&& other) noexcept
    : scheduler_(std::exchange(other.scheduler_, nullptr)), id_(std::exchange(other.id_, eng::kInvalidTimer)) {}

AiTimer& AiTimer::operator=(AiTimer&& other) noexcept {
  if (this != &other) {
    cancel();
    scheduler_ = std::exchange(other.scheduler_, nullptr);
    id_ = std::exchange(other.id_, eng::kInvalidTimer);
  }
  return *this;
}

void AiTimer::set(double interval, std::uint32_t times, eng::Scheduler::Callback&& call) {
  cancel();
  scheduler_ = &aiServices().scheduler();
  id_ = scheduler_->schedule(std::move(call), interval, times);
}

void AiTimer::cancel() {
  if (scheduler_ && id_ != eng::kInvalidTimer) scheduler_->unschedule(id_);
  id_ = eng::kInvalidTimer;
  scheduler_ = nullptr;
}

bool AiTimer::active() const { return scheduler_ && id_ != eng::kInvalidTimer && scheduler_->isScheduled(id_); }

}  // namespace mj
