#pragma once
// A mini-game manager and a game-202 rules engine of their own for one test: a temporary
// user-data folder with a manual save scheduler, a clock, bag gold, register day and payment
// count the test sets, a seeded engine generator, a private bus whose events are recorded, and
// a game socket that keeps every request it is handed for the test to answer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/minigame/game202/Game202Engine.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/models/minigame/game202/minigame_adapter.h"
#include "app/network/RequestBase.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UtilsTestSupport.h"
#include "platform/value/Value.h"

namespace mj::minigametest {

// 2023-11-15 06:13:20 in UTC+8.
inline constexpr std::int64_t kStartTime = 1700000000;
inline constexpr std::int64_t kDay = 86400;
// The first second of the day after kStartTime's (UTC+8 midnight).
inline constexpr std::int64_t kNextMidnight = 1700064000;

// Records every event of the names it was asked to watch.
class EventRecorder : public MsgListener {
 public:
  EventRecorder(MsgBus& bus, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      bus.regMsg(
          *this,
          [this](const MsgEvent& e) {
            events.push_back({std::string(e.name), e.msg});
          },
          name);
    }
  }
  struct Event {
    std::string name;
    Value msg;
  };
  std::vector<Event> named(std::string_view name) const {
    std::vector<Event> out;
    for (const auto& e : events) {
      if (e.name == name) out.push_back(e);
    }
    return out;
  }
  std::vector<Event> events;
};

class MiniGameFixture {
 public:
  explicit MiniGameFixture(std::uint32_t seed = 7) : seed_(seed) { start(); }
  MiniGameFixture(const MiniGameFixture&) = delete;
  MiniGameFixture& operator=(const MiniGameFixture&) = delete;

  // A new manager on the same folder, as the next run of the app would make it (the engine is
  // made again as well, with the same seed).
  void restart() {
    engine.reset();
    manager.reset();
    start();
  }

  MiniGameServices services() {
    MiniGameServices s;
    s.bagGold = [this] { return bagGold; };
    s.miniGamesOpen = [this] { return switchOn; };
    s.sendGameServer = [this](const std::shared_ptr<RequestBase>& request) {
      if (!connected) return false;
      sent.push_back(request);
      return true;
    };
    s.addSearchPathFront = [this](const std::string& folder) { frontFolders.push_back(folder); };
    s.currentTime = [this] { return now; };
    s.registerDay = [this] { return registerDay; };
    s.chargeTimes = [this] { return chargeTimes; };
    s.uid = [this] { return uid; };
    s.cadence = [this]() -> game202::lib_minigame202& { return engine->lib(); };
    return s;
  }

  // The requests of `name` handed to the socket, oldest first.
  std::vector<std::shared_ptr<RequestBase>> sentNamed(std::string_view name) const {
    std::vector<std::shared_ptr<RequestBase>> out;
    for (const auto& r : sent) {
      if (r->getName() == name) out.push_back(r);
    }
    return out;
  }

  // Answers the mini-game list with the given games.
  void answerList(const Value& games, int code = 200) {
    const auto asked = sentNamed(MiniGamesManager::kRequestGameList);
    if (asked.empty() || asked.back()->isDone()) manager->requestMiniGameList();
    sentNamed(MiniGamesManager::kRequestGameList).back()->complete(Value::map({{"code", code}, {"games", games}}));
  }
  static Value game202(std::int64_t seq, std::int64_t settleCount = 0, std::int64_t newPlayerCount = 0) {
    return Value::list({Value::map({{"id", 202},
                                    {"seq", seq},
                                    {"settleCount", settleCount},
                                    {"newPlayerCount", newPlayerCount},
                                    {"playdesc", "规则"}})});
  }

  // The player record of the engine as stored.
  Value record() const { return manager->getGame202Info(); }
  Value param(std::int64_t id, std::optional<std::int64_t> power = std::nullopt) {
    return engine->lib().getParamData(id, Value(), power);
  }

  mj::testing::StoreEnvironment env;
  MsgBus bus;
  std::int64_t now = kStartTime;
  std::int64_t bagGold = 0;
  bool switchOn = true;
  bool connected = true;
  std::int64_t registerDay = 0;
  std::int64_t chargeTimes = 0;
  std::int64_t uid = 1000001;
  std::vector<std::shared_ptr<RequestBase>> sent;
  std::vector<std::string> frontFolders;
  std::shared_ptr<MiniGamesManager> manager;
  std::unique_ptr<game202::Game202Engine> engine;

 private:
  void start() {
    manager = std::make_shared<MiniGamesManager>(services(), bus);
    engine = std::make_unique<game202::Game202Engine>(
        std::make_shared<game202::minigame_adapter>([this]() -> MiniGamesManager& { return *manager; }), seed_);
    manager->init();
  }

  std::uint32_t seed_ = 7;
};

inline Value parse(std::string_view json) { return Value::parseJson(json).value_or(Value()); }

}  // namespace mj::minigametest
