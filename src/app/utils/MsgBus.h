#pragma once
// The app's synchronous bus of named events.
//
// Managers announce answers and pushes on it, views and controllers listen for what concerns
// their screen. Names compare without regard to ASCII case, so "didSocketClose" and its
// upper-case form name one event. A listener object keeps one handle per name, in the letters
// and case it used, and drops every registration when it is destroyed, so a handler never runs
// for an object that has gone away.
//
// Dispatch is re-entrant: a handler may send, register or remove. A registration removed during
// a dispatch is not called later in that dispatch; one added during a dispatch waits for the next
// send. Sending does not allocate: the event record refers to the caller's name and data.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

class MsgBus;

// What a handler receives: the name as it was sent and the data passed to sendMsg (absent when
// none was passed). Both refer to the sender's objects and are valid during the call only.
struct MsgEvent {
  std::string_view name;
  const Value& msg;
};

using MsgHandler = std::function<void(const MsgEvent&)>;
// Identifies one registration for the life of its bus; never reused.
using MsgHandle = std::uint64_t;

// Base of every object that listens on a bus. Not copyable or movable: handlers usually capture
// the listener itself, so its address must stay the one the bus knows.
class MsgListener {
 public:
  MsgListener() = default;
  MsgListener(const MsgListener&) = delete;
  MsgListener& operator=(const MsgListener&) = delete;
  virtual ~MsgListener();

  // The name shown in registration errors; the dynamic class name unless a class says otherwise.
  virtual std::string listenerName() const;

  // Number of registrations this object holds on `bus` (all buses when null).
  std::size_t msgRegistrationCount(const MsgBus* bus = nullptr) const;
  // Whether this object holds a registration under exactly `name` (same case) on `bus`.
  bool holdsMsg(const MsgBus& bus, std::string_view name) const;

 private:
  friend class MsgBus;
  struct Entry {
    MsgBus* bus = nullptr;
    std::string name;  // as the listener wrote it
    MsgHandle handle = 0;
  };
  // The listener's handles, one per (bus, name as written).
  std::vector<Entry> msgEvent_;
};

class MsgBus {
  struct Slot;

 public:
  MsgBus() = default;
  MsgBus(const MsgBus&) = delete;
  MsgBus& operator=(const MsgBus&) = delete;
  ~MsgBus();

  // Registers `handler` for `name` on behalf of `listener`, replacing the registration the
  // listener already holds under the same name written the same way. An empty handler throws
  // std::invalid_argument and registers nothing.
  void regMsg(MsgListener& listener, MsgHandler handler, std::string_view name);
  // Removes the registration `listener` holds under `name` as written (same case); otherwise nothing.
  void unregMsg(MsgListener& listener, std::string_view name);
  // Removes every registration `listener` holds on this bus.
  void unregAllMsg(MsgListener& listener);
  // Calls every handler registered under `name` (any case) before returning. They run in the
  // order they were registered, which no caller may rely on. An exception thrown
  // by a handler leaves the dispatch, skipping the handlers not yet called, and reaches the caller.
  void sendMsg(std::string_view name, const Value& data = Value::absent());

  // A name one sender posts again and again (the table manager announces every applied action
  // of a hand): it keeps the place the bus found for its name, so a send through it neither
  // searches the names nor compares letters while the bus's names stay as they were. A send
  // through a channel is the send of its name: the same handlers, in the same order, with the
  // channel's name as the event's.
  class Channel {
   public:
    explicit Channel(std::string_view name) : name_(name) {}
    const std::string& name() const { return name_; }

   private:
    friend class MsgBus;
    std::string name_;
    // Where the name was found, on which bus and while which names were kept (the stamp moves
    // whenever any bus adds or drops a name's place, or goes away); no place: nobody listened.
    const MsgBus* bus_ = nullptr;
    std::uint64_t stamp_ = 0;
    Slot* slot_ = nullptr;
  };
  void sendMsg(Channel& channel, const Value& data = Value::absent());

  // Live registrations under `name` (any case).
  std::size_t registrationCount(std::string_view name) const;
  // Changes whenever a registration on this bus is added or removed, so an answer drawn from the
  // registrations (their count, who holds which name) stays good while it stays the same.
  std::uint64_t revision() const { return revision_; }

 private:
  friend class MsgListener;
  struct Registration {
    MsgHandle handle = 0;
    MsgListener* listener = nullptr;
    // Shared so that a dispatch keeps the handler alive while it runs, even when the handler
    // removes its own registration or destroys its listener.
    std::shared_ptr<const MsgHandler> handler;
  };
  struct Slot {
    std::vector<Registration> regs;  // removed entries have no handler until compacted
    bool hasRemoved = false;
  };
  // ASCII case-insensitive ordering, usable with string_view keys without folding a copy.
  struct FoldedLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  void removeRegistration(std::string_view name, MsgHandle handle);
  void dispatch(Slot& slot, std::string_view name, const Value& data);
  void compact();

  std::map<std::string, Slot, FoldedLess> slots_;
  MsgHandle nextHandle_ = 1;
  std::uint64_t revision_ = 0;
  int dispatchDepth_ = 0;
  bool needsCompaction_ = false;
};

// The app's bus, created on first use and kept for the run.
MsgBus& appMsgBus();

// The four operations on the app's bus.
void sendMsg(std::string_view name, const Value& data = Value::absent());
void regMsg(MsgListener& listener, MsgHandler handler, std::string_view name);
void unregMsg(MsgListener& listener, std::string_view name);
void unregAllMsg(MsgListener& listener);

}  // namespace mj
