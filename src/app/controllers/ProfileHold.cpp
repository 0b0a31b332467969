/*
 * Counts the holds on each controller in one static map and remembers whether a refresh was asked
 * for meanwhile. Constructing a hold adds to the count, deferRefresh marks the entry, and release
 * takes one off; the last release removes the entry and runs the postponed reloadProfile. The map
 * has no lock, so all of this belongs on one thread.
 */
#include "app/controllers/ProfileHold.h"

#include <map>
#include <utility>

#include "app/controllers/ControllerBase.h"

namespace mj {
namespace {

struct Held {
  int holds = 0;
  bool refreshAsked = false;
};

// The held controllers, by their control block (an entry lives only while a hold does).
using HeldMap = std::map<std::weak_ptr<ControllerBase>, Held, std::owner_less<std::weak_ptr<ControllerBase>>>;

HeldMap& held() {
  static HeldMap map;
  return map;
}

}  // namespace

ProfileHold::ProfileHold(const std::shared_ptr<ControllerBase>& controller) : controller_(controller) {
  if (!controller) return;
  ++held()[controller_].holds;
  holding_ = true;
}

// The count is untouched, since the hold only changes owner; clearing other.holding_ keeps its
// destructor from releasing the same hold a second time.
ProfileHold::ProfileHold(ProfileHold&& other) noexcept
    : controller_(std::move(other.controller_)), holding_(std::exchange(other.holding_, false)) {}

ProfileHold& ProfileHold::operator=(ProfileHold&& other) noexcept {
  if (this != &other) {
    release();
    controller_ = std::move(other.controller_);
    holding_ = std::exchange(other.holding_, false);
  }
  return *this;
}

ProfileHold::~ProfileHold() { release(); }

void ProfileHold::release() {
  if (!holding_) return;
  holding_ = false;
  auto it = held().find(controller_);
  std::weak_ptr<ControllerBase> weak = std::move(controller_);
  controller_.reset();
  if (it == held().end() || --it->second.holds > 0) return;
  const bool refresh = it->second.refreshAsked;
  // The entry goes before reloadProfile runs; were it still there, a refresh that asks
  // deferRefresh would be put off again with no hold left to run it.
  held().erase(it);
  if (!refresh) return;
  if (auto controller = weak.lock()) controller->reloadProfile();
}

bool ProfileHold::deferRefresh(const ControllerBase& controller) {
  for (auto& [weak, state] : held()) {
    if (weak.lock().get() != &controller) continue;
    state.refreshAsked = true;
    return true;
  }
  return false;
}

}  // namespace mj
