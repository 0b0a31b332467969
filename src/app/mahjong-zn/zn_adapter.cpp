#include "app/mahjong-zn/zn_adapter.h"

#include "app/mahjong-zn/ZnRoot.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj::zn {
namespace {

void dumpInto(const Value& v, int depth, std::string& out) {
  const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
  if (v.isMap()) {
    out += "{\n";
    for (const auto& [key, item] : v.entries()) {
      out += indent + "[\"" + key + "\"] = ";
      dumpInto(item, depth + 1, out);
      out += ",\n";
    }
    out += closing + "}";
  } else if (v.isList()) {
    out += "{\n";
    for (const auto& item : v.items()) {
      out += indent;
      dumpInto(item, depth + 1, out);
      out += ",\n";
    }
    out += closing + "}";
  } else if (v.isString()) {
    out += "\"" + v.str() + "\"";
  } else {
    out += v.toString();
  }
}

}  // namespace

zn_adapter::zn_adapter()
    : zn_adapter([] { return createUserDataState(store::kCadenceFileName); }, [] { return RZTime::GetCurrentTime(); }) {}

zn_adapter::zn_adapter(StateFactory stateFactory, Clock clock, StatSink statSink)
    : stateFactory_(std::move(stateFactory)), clock_(std::move(clock)), statSink_(std::move(statSink)) {}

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
  if (statSink_) statSink_(eventId, text);
}

std::string zn_adapter::dumpText(const Value& value) {
  std::string out;
  dumpInto(value, 0, out);
  return out;
}

}  // namespace mj::zn
