#include "app/GlobalMgr.h"

#include <cstdio>

namespace mj {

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

GlobalMgr::~GlobalMgr() = default;

void GlobalMgr::registerManagerFactory(std::string_view path, Factory factory) {
  auto it = factories_.find(path);
  if (it == factories_.end()) {
    factories_.emplace(std::string(path), std::move(factory));
  } else {
    it->second = std::move(factory);
  }
}

bool GlobalMgr::hasFactory(std::string_view path) const { return factories_.find(path) != factories_.end(); }

bool GlobalMgr::hasManager(std::string_view path) const { return managers_.find(path) != managers_.end(); }

std::shared_ptr<RegisteredManager> GlobalMgr::getManager(std::string_view path) {
  if (auto it = managers_.find(path); it != managers_.end()) return it->second;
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
  return manager;
}

void GlobalMgr::clearManager(std::string_view path) {
  auto it = managers_.find(path);
  if (it == managers_.end()) return;
  // Held here so the manager outlives its own clear even when the cache lets it go.
  std::shared_ptr<RegisteredManager> manager = it->second;
  manager->clear();
  // Looked up again: clear may have changed the cache.
  if (auto again = managers_.find(path); again != managers_.end() && again->second == manager) managers_.erase(again);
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
