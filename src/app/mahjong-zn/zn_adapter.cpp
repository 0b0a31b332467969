#include "app/mahjong-zn/zn_adapter.h"

#include <cstdio>

#include "app/mahjong-zn/ZnRoot.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj::zn {
namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// One entry's value: tables one level deeper, operation statuses (bit sets) in hexadecimal.
void dumpInto(const Value& v, int depth, std::string& out);

void valueInto(std::string_view key, const Value& v, int depth, std::string& out) {
  if (v.isMap() || v.isList()) {
    dumpInto(v, depth + 1, out);
  } else if (v.isString()) {
    out += quoted(v.str());
  } else if (key == "status" && v.isNumber()) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%llX", static_cast<unsigned long long>(v.asInt()));
    out += hex;
  } else {
    out += v.toString();
  }
}

// A table at `depth` (1 for the outermost): "{", one line per entry "[key] = value,", "}". Values
// are trees, so no table can be met twice on the way down.
void dumpInto(const Value& v, int depth, std::string& out) {
  const std::string indent(static_cast<std::size_t>(depth), '\t');
  const std::string closing(static_cast<std::size_t>(depth - 1), '\t');
  out += "{\n";
  if (v.isMap()) {
    for (const auto& [key, item] : v.entries()) {
      out += indent + "[" + quoted(key) + "] = ";
      valueInto(key, item, depth, out);
      out += ",\n";
    }
  } else {
    std::size_t position = 0;
    for (const auto& item : v.items()) {
      out += indent + "[" + std::to_string(++position) + "] = ";
      valueInto({}, item, depth, out);
      out += ",\n";
    }
  }
  out += closing + "}";
}

}  // namespace

zn_adapter::zn_adapter()
    : zn_adapter([] { return createUserDataState(store::kCadenceFileName); }, [] { return RZTime::GetCurrentTime(); }) {
}

zn_adapter::zn_adapter(StateFactory stateFactory, Clock clock, StatSink statSink)
    : stateFactory_(std::move(stateFactory)), clock_(std::move(clock)) {
  if (statSink) statSink_ = std::move(statSink);
}

void zn_adapter::open() {
  data_ = std::make_shared<Value>(Value::map());
  state_ = stateFactory_ ? stateFactory_() : nullptr;
  if (!state_) return;
  std::optional<Value> loaded = state_->load();
  if (loaded && loaded->isMap()) {
    *data_ = std::move(*loaded);
    return;
  }
  // Unreadable data starts afresh; a damaged file stays beside it for a later look.
  if (state_->keepDamagedFileAside()) print_zn("zn_adapter: the cadence file was damaged and is kept aside");
}

Value& zn_adapter::getUserdata(const Value&) {
  if (!data_) open();
  return *data_;
}

void zn_adapter::setUserdata(const Value& data, const Value&) {
  Value& live = getUserdata();
  // The pending save holds the live map, so new data goes into it rather than beside it.
  if (&data != &live) {
    Value next = data.isMap() ? data : Value::map();  // copied first: `data` may lie inside the live map
    live = std::move(next);
  }
  if (state_) state_->delaySave(data_, kSaveDelay);
}

std::int64_t zn_adapter::getCurrentTime() const { return clock_ ? clock_() : 0; }

void zn_adapter::stEvent(std::int64_t eventId, std::string_view text) const {
  print_zn("zn st_event %d %s", eventId, text);
  statSink_(eventId, text);
}

std::string zn_adapter::dumpText(const Value& value) {
  if (!value.isMap() && !value.isList()) return value.isString() ? value.str() : value.toString();
  std::string out;
  dumpInto(value, 1, out);
  return out;
}

}  // namespace mj::zn
