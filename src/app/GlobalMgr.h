#pragma once
// The manager registry: the one way to reach a feature manager. Each manager is created on its
// first request, started with `init` once, and kept until `clearManager` releases it (nothing
// releases managers during a normal run).
//
// Three ways in:
//   gMgr().getSeatManager()          the getter of a manager listed in ManagerList.h
//   gMgr().get<SeatManager>()        any manager class with a kModulePath
//   gMgr().getManager("app/models/seat/SeatManager")   by module path, for code that has a path
//
// A reference returned by a getter stays valid until that manager is cleared; callers ask the
// registry again instead of keeping it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/ManagerPaths.h"
#include "app/RegisteredManager.h"

namespace mj {

#define MJ_MANAGER(Class) class Class;
#include "app/ManagerList.h"
#undef MJ_MANAGER

class GlobalMgr {
 public:
  using Factory = std::function<std::shared_ptr<RegisteredManager>()>;
  struct FactoryEntry {
    std::string_view path;
    Factory factory;
  };

  // Knows every manager of ManagerList.h.
  GlobalMgr();
  GlobalMgr(const GlobalMgr&) = delete;
  GlobalMgr& operator=(const GlobalMgr&) = delete;
  ~GlobalMgr();

  // Makes `path` creatable by `factory`, replacing an earlier factory of the path. A manager
  // already created for the path stays until it is cleared.
  void registerManagerFactory(std::string_view path, Factory factory);
  bool hasFactory(std::string_view path) const;

  // The manager of `path`, created and started on the first request. Null (and logged) when no
  // factory knows the path. A manager whose `init` asks for itself is a programming error:
  // std::logic_error, and nothing is kept.
  std::shared_ptr<RegisteredManager> getManager(std::string_view path);
  // Releases the manager of `path` (its `clear`, then it is forgotten): the next request builds a
  // fresh one. Nothing when none exists; never creates one.
  void clearManager(std::string_view path);
  bool hasManager(std::string_view path) const;

  // The manager of class T (which names its path as T::kModulePath), created on first request;
  // a class that is not default-constructible needs a registered factory.
  template <class T>
  T& get();

  // Changes whenever any registry keeps or releases a manager, or goes away: a manager found
  // under an unchanged stamp is still the one kept.
  static std::uint64_t keptStamp();

  // Creates the managers that receive pushes, in their fixed order, and has each register its
  // push listeners. Paths whose manager is not part of the build yet are skipped.
  void initPublishListener();
  void clearPublishListener();

  // The getters of ManagerList.h: getSeatManager() and so on.
#define MJ_MANAGER(Class) Class& get##Class();
#include "app/ManagerList.h"
#undef MJ_MANAGER

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::shared_ptr<RegisteredManager>, std::less<>> managers_;
  // Paths whose `init` is running, to refuse a manager that asks for itself while starting.
  std::set<std::string, std::less<>> creating_;
};

// The registry of the app, created on first use and kept for the run.
GlobalMgr& gMgr();

template <class T>
T& GlobalMgr::get() {
  static_assert(std::is_base_of_v<RegisteredManager, T>, "a manager derives from RegisteredManager");
  // The typed getters are asked many times a hand: the class's manager is remembered for the
  // registry and stamp it was found under, which skips the lookups and the class check.
  struct Remembered {
    const GlobalMgr* registry = nullptr;
    std::uint64_t stamp = 0;
    T* manager = nullptr;
  };
  thread_local Remembered remembered;
  const std::uint64_t stamp = keptStamp();
  if (remembered.registry == this && remembered.stamp == stamp) return *remembered.manager;
  constexpr std::string_view path = T::kModulePath;
  if constexpr (std::is_default_constructible_v<T>) {
    if (!hasManager(path) && !hasFactory(path)) {
      registerManagerFactory(path, [] { return std::make_shared<T>(); });
    }
  }
  auto manager = getManager(path);
  if (!manager) throw std::logic_error("no manager can be made for " + std::string(path));
  auto* typed = dynamic_cast<T*>(manager.get());
  if (!typed) throw std::logic_error("manager at " + std::string(path) + " is not of the requested class");
  // Read again: making the manager kept it, which moved the stamp on.
  remembered = Remembered{this, keptStamp(), typed};
  return *typed;
}

// Declarations of the factories of ManagerList.h (defined by MJ_DEFINE_MANAGER).
#define MJ_MANAGER(Class) GlobalMgr::FactoryEntry managerFactoryOf##Class();
#include "app/ManagerList.h"
#undef MJ_MANAGER

}  // namespace mj

// In the manager's .cpp file, inside namespace mj: defines its registry getter and factory.
#define MJ_DEFINE_MANAGER(Class)                                           \
  GlobalMgr::FactoryEntry managerFactoryOf##Class() {                      \
    return {Class::kModulePath, [] { return std::make_shared<Class>(); }}; \
  }                                                                        \
  Class& GlobalMgr::get##Class() { return get<Class>(); }
