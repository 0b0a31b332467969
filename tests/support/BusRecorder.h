#pragma once
// Records the events of some names posted on the app's bus, in the order they came.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace mj::testing {

class BusRecorder : public MsgListener {
 public:
  struct Event {
    std::string name;
    Value msg;
  };
  explicit BusRecorder(std::initializer_list<std::string_view> names) {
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
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
  }
  // The newest event's message of that name, absent when none came.
  const Value& lastOf(std::string_view name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name == name) return it->msg;
    }
    return Value::absent();
  }
  // Every message of that name, oldest first.
  std::vector<Value> of(std::string_view name) const {
    std::vector<Value> out;
    for (const Event& e : events) {
      if (e.name == name) out.push_back(e.msg);
    }
    return out;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }
  std::vector<Event> events;
};

}  // namespace mj::testing
