#pragma once
// zn_adapter: the engine's storage, clock and statistics, the only way the engine reaches the
// rest of the app.
//
// The cadence data (one map per installation, whatever the user id) lives in the state file
// named by store::kCadenceFileName in the user-data folder, enciphered and signed like every
// store. It is loaded on first use (an empty map when there is no readable file; a damaged file
// is kept aside as "<name>.damaged") and written 0.1 s after the first of any number of save
// requests, with the map's contents at that moment.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/utils/GameState.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj::zn {

class zn_adapter {
 public:
  using StateFactory = std::function<std::shared_ptr<GameState>()>;
  using Clock = std::function<std::int64_t()>;
  // Statistics events until the reporter exists: a hook the app binds to its reporter's addEvent.
  using StatSink = std::function<void(std::int64_t eventId, std::string_view text)>;

  static constexpr double kSaveDelay = 0.1;

  // The cadence file of the user-data folder, the server-synchronised clock, no reporter yet.
  zn_adapter();
  zn_adapter(StateFactory stateFactory, Clock clock, StatSink statSink = {});

  // Drops the cached store and data and opens the store again (a missing or unreadable file
  // gives an empty map).
  void initGameState() { open(); }
  // The current cadence data, the same map object on every call; the uid is not used.
  Value& getUserdata(const Value& uid = Value());
  // `data` becomes the current data (its contents are copied into the live map unless it is the
  // live map itself) and a save is requested.
  void setUserdata(const Value& data, const Value& uid = Value());
  // The application clock's time in whole seconds.
  std::int64_t getCurrentTime() const;
  void stEvent(std::int64_t eventId, std::string_view text) const;
  void setStatSink(StatSink sink) { statSink_ = std::move(sink); }

  // The readable multi-line form of a value used in the engine's log lines: a table is "{", one
  // line per entry (depth tabs, "[key] = value,"; text keys and values quoted, a list's keys its
  // positions from 1, a number under "status" in hexadecimal), and "}" one tab less indented.
  // Other values are written as usual.
  static std::string dumpText(const Value& value);

 private:
  void open();

  StateFactory stateFactory_;
  Clock clock_;
  // The statistics reporter's addEvent, bound by its start-up step.
  Seam<void(std::int64_t eventId, std::string_view text)> statSink_{"zn_adapter.statSink", SeamOwner::kStatistics};
  std::shared_ptr<GameState> state_;
  std::shared_ptr<Value> data_;
};

}  // namespace mj::zn
