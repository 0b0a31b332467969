#include "app/utils/MsgBus.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace mj {
namespace {

char foldUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Changes whenever any bus adds or drops a name's slot, or goes away.
std::atomic<std::uint64_t> gSlotsChanged{1};
void slotsChanged() { gSlotsChanged.fetch_add(1, std::memory_order_relaxed); }

// Revisions are numbered across every bus, so a bus made where another was never shows a
// revision the other had.
std::atomic<std::uint64_t> gRevisions{0};
std::uint64_t nextRevision() { return gRevisions.fetch_add(1, std::memory_order_relaxed) + 1; }

// The slot of a name, remembered by the address of the name's text: senders pass their event's
// constant name, so the same few addresses come back many times an action, and the folded
// walk of the names is made once. A name nobody listens to is remembered as such too: a table
// played with nobody showing it asks after its screen's events several times a hand. A
// remembered answer is used only while no bus has added or dropped a slot since, and only when
// the asked text is the remembered one itself (same letters, same case: the slot's key, or the
// kept copy of a name that had none), so a reused buffer can never mislead it.
template <class Slots>
auto findSlot(Slots& slots, std::string_view name) {
  using Found = decltype(slots.find(name));
  struct Remembered {
    const Slots* slots = nullptr;
    std::uint64_t stamp = 0;
    const char* text = nullptr;
    Found found{};
    std::string missed{};  // the asked text, when no slot had it
  };
  thread_local std::array<Remembered, 32> remembered{};
  const std::uint64_t stamp = gSlotsChanged.load(std::memory_order_relaxed);
  Remembered& r = remembered[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % remembered.size()];
  if (r.slots == &slots && r.stamp == stamp && r.text == name.data()) {
    const bool same = r.found == slots.end() ? r.missed == name : std::string_view(r.found->first) == name;
    if (same) return r.found;
  }
  Found found = slots.find(name);
  r.slots = &slots;
  r.stamp = stamp;
  r.text = name.data();
  r.found = found;
  if (found == slots.end()) r.missed.assign(name);
  return found;
}

}  // namespace

// ---- MsgListener ----------------------------------------------------------------------------

MsgListener::~MsgListener() {
  // Take the entries first: removing registrations must not walk a vector being changed.
  std::vector<Entry> entries = std::move(msgEvent_);
  msgEvent_.clear();
  for (const Entry& e : entries) e.bus->removeRegistration(e.name, e.handle);
}

std::string MsgListener::listenerName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::size_t MsgListener::msgRegistrationCount(const MsgBus* bus) const {
  if (!bus) return msgEvent_.size();
  return static_cast<std::size_t>(
      std::count_if(msgEvent_.begin(), msgEvent_.end(), [bus](const Entry& e) { return e.bus == bus; }));
}

bool MsgListener::holdsMsg(const MsgBus& bus, std::string_view name) const {
  return std::any_of(msgEvent_.begin(), msgEvent_.end(),
                     [&](const Entry& e) { return e.bus == &bus && e.name == name; });
}

// ---- MsgBus ---------------------------------------------------------------------------------

bool MsgBus::FoldedLess::operator()(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  // Event names share long beginnings written alike ("onPublish...", "on_seat_..."): eight
  // letters that are the same bytes fold the same, so they are passed over without folding.
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t wa = 0;
    std::uint64_t wb = 0;
    std::memcpy(&wa, a.data() + i, 8);
    std::memcpy(&wb, b.data() + i, 8);
    if (wa != wb) break;
  }
  for (; i < n; ++i) {
    const char ca = foldUpper(a[i]);
    const char cb = foldUpper(b[i]);
    if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
  }
  return a.size() < b.size();
}

MsgBus::~MsgBus() {
  slotsChanged();
  // Listeners that outlive the bus must not reach back into it when they go away.
  for (auto& [name, slot] : slots_) {
    for (Registration& r : slot.regs) {
      if (!r.listener) continue;
      auto& entries = r.listener->msgEvent_;
      std::erase_if(entries, [this](const MsgListener::Entry& e) { return e.bus == this; });
    }
  }
}

void MsgBus::regMsg(MsgListener& listener, MsgHandler handler, std::string_view name) {
  if (!handler) {
    throw std::invalid_argument("注册事件未实现 targetName " + listener.listenerName() + ", msgName " +
                                std::string(name) + " ");
  }
  auto& entries = listener.msgEvent_;
  auto entry = std::find_if(entries.begin(), entries.end(),
                            [&](const MsgListener::Entry& e) { return e.bus == this && e.name == name; });
  if (entry != entries.end()) { removeRegistration(entry->name, entry->handle); }

  auto slot = findSlot(slots_, name);
  if (slot == slots_.end()) {
    slot = slots_.emplace(std::string(name), Slot{}).first;
    slotsChanged();
  }
  const MsgHandle handle = nextHandle_++;
  revision_ = nextRevision();
  slot->second.regs.push_back(Registration{handle, &listener, std::make_shared<const MsgHandler>(std::move(handler))});

  if (entry != entries.end()) {
    entry->handle = handle;
  } else {
    entries.push_back(MsgListener::Entry{this, std::string(name), handle});
  }
}

void MsgBus::unregMsg(MsgListener& listener, std::string_view name) {
  auto& entries = listener.msgEvent_;
  auto entry = std::find_if(entries.begin(), entries.end(),
                            [&](const MsgListener::Entry& e) { return e.bus == this && e.name == name; });
  if (entry == entries.end()) return;
  const MsgListener::Entry removed = std::move(*entry);
  entries.erase(entry);
  removeRegistration(removed.name, removed.handle);
}

void MsgBus::unregAllMsg(MsgListener& listener) {
  auto& entries = listener.msgEvent_;
  std::vector<MsgListener::Entry> mine;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->bus == this) {
      mine.push_back(std::move(*it));
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& e : mine) removeRegistration(e.name, e.handle);
}

void MsgBus::removeRegistration(std::string_view name, MsgHandle handle) {
  auto slot = findSlot(slots_, name);
  if (slot == slots_.end()) return;
  auto& regs = slot->second.regs;
  auto reg = std::find_if(regs.begin(), regs.end(), [handle](const Registration& r) { return r.handle == handle; });
  if (reg == regs.end()) return;
  revision_ = nextRevision();
  if (dispatchDepth_ > 0) {
    // A dispatch may be walking this vector: leave the place, drop the handler. The dispatch
    // that is running it holds its own reference.
    reg->handler.reset();
    reg->listener = nullptr;
    slot->second.hasRemoved = true;
    needsCompaction_ = true;
    return;
  }
  regs.erase(reg);
  if (regs.empty()) {
    slots_.erase(slot);
    slotsChanged();
  }
}

void MsgBus::compact() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& slot = it->second;
    if (slot.hasRemoved) {
      std::erase_if(slot.regs, [](const Registration& r) { return !r.handler; });
      slot.hasRemoved = false;
    }
    if (slot.regs.empty()) {
      it = slots_.erase(it);
      slotsChanged();
    } else {
      ++it;
    }
  }
  needsCompaction_ = false;
}

void MsgBus::sendMsg(std::string_view name, const Value& data) {
  auto found = findSlot(slots_, name);
  if (found == slots_.end()) return;
  dispatch(found->second, name, data);
}

void MsgBus::sendMsg(Channel& channel, const Value& data) {
  // Map nodes never move, and a place is dropped only with the stamp moving on: a place kept
  // under the current stamp is the one a search would find.
  const std::uint64_t stamp = gSlotsChanged.load(std::memory_order_relaxed);
  if (channel.bus_ != this || channel.stamp_ != stamp) {
    auto found = slots_.find(channel.name_);
    channel.bus_ = this;
    channel.stamp_ = stamp;
    channel.slot_ = found == slots_.end() ? nullptr : &found->second;
  }
  if (channel.slot_) dispatch(*channel.slot_, channel.name_, data);
}

void MsgBus::dispatch(Slot& slot, std::string_view name, const Value& data) {
  // Map nodes never move and no slot is erased while a dispatch runs, so the slot stays valid;
  // its vector may grow (registrations added by handlers), so entries are re-read by index.
  const MsgEvent event{name, data};

  struct DepthGuard {
    MsgBus& bus;
    explicit DepthGuard(MsgBus& b) : bus(b) { ++bus.dispatchDepth_; }
    ~DepthGuard() {
      if (--bus.dispatchDepth_ == 0 && bus.needsCompaction_) bus.compact();
    }
  } guard(*this);

  const std::size_t count = slot.regs.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<const MsgHandler> handler = slot.regs[i].handler;
    if (handler) (*handler)(event);
  }
}

std::size_t MsgBus::registrationCount(std::string_view name) const {
  auto found = findSlot(slots_, name);
  if (found == slots_.end()) return 0;
  const Slot& slot = found->second;
  // Only a removal during a dispatch leaves a registration without its handler, and it marks
  // the slot: an unmarked slot holds live registrations only. The table asks this for every
  // action it applies.
  if (!slot.hasRemoved) return slot.regs.size();
  return static_cast<std::size_t>(
      std::count_if(slot.regs.begin(), slot.regs.end(), [](const Registration& r) { return r.handler != nullptr; }));
}

// ---- the app's bus --------------------------------------------------------------------------

MsgBus& appMsgBus() {
  static MsgBus bus;
  return bus;
}

void sendMsg(std::string_view name, const Value& data) { appMsgBus().sendMsg(name, data); }
void regMsg(MsgListener& listener, MsgHandler handler, std::string_view name) {
  appMsgBus().regMsg(listener, std::move(handler), name);
}
void unregMsg(MsgListener& listener, std::string_view name) { appMsgBus().unregMsg(listener, name); }
void unregAllMsg(MsgListener& listener) { appMsgBus().unregAllMsg(listener); }

}  // namespace mj
