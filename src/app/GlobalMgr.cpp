#include "app/GlobalMgr.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>

namespace mj {
namespace {

using KeptManagers = std::map<std::string, std::shared_ptr<RegisteredManager>, std::less<>>;

// Lookups of kept managers, remembered by the address of the path's text: the typed getters
// pass their class's constant path, so the same few addresses come back many times a hand. A
// remembered place is used only while no registry has kept or released a manager since, and
// only when its key is the asked text itself, so a reused buffer can never mislead it.
struct RememberedLookup {
  const KeptManagers* kept = nullptr;
  std::uint64_t stamp = 0;
  const char* text = nullptr;
  KeptManagers::const_iterator found;
};
std::atomic<std::uint64_t> gKeptStamp{1};
thread_local std::array<RememberedLookup, 64> tRemembered;

void forgetLookups() { gKeptStamp.fetch_add(1, std::memory_order_relaxed); }

KeptManagers::const_iterator findKept(const KeptManagers& kept, std::string_view path) {
  const auto slot = (reinterpret_cast<std::uintptr_t>(path.data()) >> 3) % tRemembered.size();
  RememberedLookup& r = tRemembered[slot];
  const std::uint64_t stamp = gKeptStamp.load(std::memory_order_relaxed);
  if (r.kept == &kept && r.stamp == stamp && r.text == path.data() && r.found->first == path) return r.found;
  auto it = kept.find(path);
  if (it != kept.end()) r = RememberedLookup{&kept, stamp, path.data(), it};
  return it;
}

}  // namespace

GlobalMgr::GlobalMgr() {
  // Every listed manager, so that creation by path (start-up, debug panels) finds it.
  const FactoryEntry listed[] = {
#define MJ_MANAGER(Class) managerFactoryOf##Class(),
#include "app/ManagerList.h"
#undef MJ_MANAGER
      FactoryEntry{},  // keeps the array non-empty while the list is
  };
  for (const FactoryEntry& entry : listed) {
    if (entry.factory) registerManagerFactory(entry.path, entry.factory);
  }
}

GlobalMgr::~GlobalMgr() {
  // A registry made later at this address must not meet this one's remembered lookups.
  forgetLookups();
}

void GlobalMgr::registerManagerFactory(std::string_view path, Factory factory) {
  auto it = factories_.find(path);
  if (it == factories_.end()) {
    factories_.emplace(std::string(path), std::move(factory));
  } else {
    it->second = std::move(factory);
  }
}

std::uint64_t GlobalMgr::keptStamp() { return gKeptStamp.load(std::memory_order_relaxed); }

bool GlobalMgr::hasFactory(std::string_view path) const { return factories_.find(path) != factories_.end(); }

bool GlobalMgr::hasManager(std::string_view path) const { return findKept(managers_, path) != managers_.end(); }

std::shared_ptr<RegisteredManager> GlobalMgr::getManager(std::string_view path) {
  if (auto it = findKept(managers_, path); it != managers_.end()) return it->second;
  if (creating_.find(path) != creating_.end()) {
    throw std::logic_error("manager " + std::string(path) + " was requested by its own init");
  }
  auto factory = factories_.find(path);
  if (factory == factories_.end() || !factory->second) {
    std::fprintf(stderr, "[manager] no manager for %.*s\n", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  // Copy: the factory map may change while the manager starts (its init may register others).
  const Factory make = factory->second;
  std::shared_ptr<RegisteredManager> manager = make();
  if (!manager) return nullptr;

  const std::string key(path);
  creating_.insert(key);
  try {
    manager->init();
  } catch (...) {
    creating_.erase(key);
    throw;
  }
  creating_.erase(key);
  // Kept only once init has returned, so a manager never sees itself half-started.
  managers_[key] = manager;
  forgetLookups();
  return manager;
}

void GlobalMgr::clearManager(std::string_view path) {
  auto it = managers_.find(path);
  if (it == managers_.end()) return;
  // Held here so the manager outlives its own clear even when the cache lets it go.
  std::shared_ptr<RegisteredManager> manager = it->second;
  manager->clear();
  // Looked up again: clear may have changed the cache.
  if (auto again = managers_.find(path); again != managers_.end() && again->second == manager) {
    managers_.erase(again);
    forgetLookups();
  }
}

void GlobalMgr::initPublishListener() {
  for (std::string_view path : ManagerPath::kPublishManagers) {
    if (!hasManager(path) && !hasFactory(path)) continue;  // not part of this build yet
    if (auto manager = getManager(path)) manager->initPublishListener();
  }
}

void GlobalMgr::clearPublishListener() {
  for (std::string_view path : ManagerPath::kPublishManagers) {
    if (!hasManager(path) && !hasFactory(path)) continue;
    if (auto manager = getManager(path)) manager->clearPublishListener();
  }
}

GlobalMgr& gMgr() {
  static GlobalMgr registry;
  return registry;
}

}  // namespace mj
