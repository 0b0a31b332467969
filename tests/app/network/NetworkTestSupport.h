#pragma once
// Shared pieces of the network client tests: the shipped schemas, a bus listener that records
// events, and pumping the engine's frames while real sockets do their part.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/network/MessageSchemas.h"
#include "app/utils/MsgBus.h"
#include "engine/backend/HeadlessBackend.h"
#include "support/PeerWait.h"

namespace mj::nettest {

inline std::shared_ptr<MessageSchemas> shippedSchemas() {
  static const std::shared_ptr<MessageSchemas> schemas = MessageSchemas::loadShipped();
  return std::make_shared<MessageSchemas>(schemas->text());
}

// Records the events of some names posted on the app's bus.
class EventRecorder : public MsgListener {
 public:
  struct Event {
    std::string name;
    Value msg;
  };
  explicit EventRecorder(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      regMsg(
          *this,
          [this](const MsgEvent& e) {
            events.push_back({std::string(e.name), e.msg});
          },
          name);
    }
  }
  std::size_t count(std::string_view name) const {
    std::size_t n = 0;
    for (const Event& e : events) n += e.name == name ? 1 : 0;
    return n;
  }
  // Whether `count` events of `name` were heard, as a wait's condition.
  std::function<bool()> heard(std::string_view name, std::size_t count) const {
    return [this, name = std::string(name), count] { return this->count(name) >= count; };
  }
  std::vector<Event> events;
};

// Runs frames of no time (the socket is polled, no timer advances) until `done` holds; real
// time is bounded so a broken peer fails the test instead of hanging it.
inline bool pumpUntil(eng::HeadlessBackend& engine, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  return testing::untilPeer(
      done, [&] { engine.advance(0.0); }, limit);
}

// Advances the manual clock by `seconds` in frames of 1/60 s.
inline void advanceSeconds(eng::HeadlessBackend& engine, double seconds) {
  engine.advanceFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0 / 60.0);
}

}  // namespace mj::nettest
