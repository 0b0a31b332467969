/*
 * Keeps start-up work sorted by its rank, the index of its name in kStartupOrder, so that run() is
 * a plain walk through steps_. AppStartup fills the sequence with its own steps on construction,
 * and other subsystems add theirs before run().
 */
#include "app/StartupOrder.h"

#include <algorithm>
#include <stdexcept>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/BottonConfig.h"
#include "app/network/Network.h"
#include "app/utils/MsgBus.h"

namespace mj {

void StartupSequence::install(std::string_view name, std::function<void()> run) {
  const auto place = std::find(kStartupOrder.begin(), kStartupOrder.end(), name);
  if (place == kStartupOrder.end()) throw std::invalid_argument("unknown start-up step " + std::string(name));
  if (has(name)) throw std::invalid_argument("start-up step installed twice: " + std::string(name));
  const auto rank = static_cast<std::size_t>(place - kStartupOrder.begin());
  // Inserting before the first higher rank keeps the list sorted: logging (rank 13) added to ranks
  // 6, 9, 14 and 19 lands between 9 and 14.
  const auto at = std::find_if(steps_.begin(), steps_.end(), [rank](const Step& s) { return s.rank > rank; });
  // Stores the view from the constant table, not the caller's name, whose text may be gone by the
  // time the step runs.
  steps_.insert(at, Step{rank, *place, std::move(run)});
}

void StartupSequence::append(std::string_view name, std::function<void()> run) {
  if (!has(name)) throw std::invalid_argument("start-up step not installed: " + std::string(name));
  const auto place = std::find(kStartupOrder.begin(), kStartupOrder.end(), name);
  const auto rank = static_cast<std::size_t>(place - kStartupOrder.begin());
  // Passing over equal ranks puts the new work behind what the step already holds.
  const auto at = std::find_if(steps_.begin(), steps_.end(), [rank](const Step& s) { return s.rank > rank; });
  steps_.insert(at, Step{rank, *place, std::move(run)});
}

bool StartupSequence::has(std::string_view name) const {
  return std::any_of(steps_.begin(), steps_.end(), [name](const Step& s) { return s.name == name; });
}

std::vector<std::string_view> StartupSequence::names() const {
  std::vector<std::string_view> out;
  out.reserve(steps_.size());
  for (const Step& s : steps_) {
    if (out.empty() || out.back() != s.name) out.push_back(s.name);  // appended work is the same step
  }
  return out;
}

void StartupSequence::run() {
  if (ran_) return;
  // Set before the loop, so a step that throws ends the start-up for good, and a nested call
  // returns at once. Steps must not install or append here, since an insertion may move the
  // elements being walked.
  ran_ = true;
  for (const Step& s : steps_) {
    if (s.run) s.run();
  }
}

AppStartup::AppStartup(const GameAppHooks& hooks) : hooks_(std::make_unique<GameAppHooks>(hooks)) {
  sequence_.install(StartupStep::kManagerRegistry, [] { gMgr(); });
  // The catalogues are compiled in; the button style table is the one that is data.
  sequence_.install(StartupStep::kCatalogues, [] { BottonConfig(); });
  sequence_.install(StartupStep::kEventBus, [] { appMsgBus(); });
  sequence_.install(StartupStep::kNetworkClient, [] { network::init(); });
  sequence_.install(StartupStep::kPublishListeners, [] { gMgr().initPublishListener(); });
  // The hooks move into the application object: no second, stale copy stays behind.
  sequence_.install(StartupStep::kCreateApp, [this] {
    app_ = std::make_unique<GameApp>(std::move(*hooks_));
    // From here on appHooks() would dereference null, so hooks have to be bound before this step.
    hooks_.reset();
  });
  sequence_.install(StartupStep::kRunApp, [this] { app_->run(); });
}

// Defined here because the header only forward-declares GameApp and GameAppHooks, and unique_ptr
// needs the complete types to delete them.
AppStartup::~AppStartup() = default;

}  // namespace mj
