/*
 * Stands in for the host platform's static methods: a test scripts a reply per method name, and
 * each call is recorded before its reply is looked up. In the other direction it joins fields into
 * one string and passes it to the host callbacks.
 */
#include "fakes/ScriptedHost.h"

#include "app/utils/bridge/HostCallbacks.h"

namespace mj::fakes {

// A second answer for the same method replaces the first, and it stays in force for repeated calls
// until forget().
void ScriptedHost::answer(std::string method, Value reply) { answers_[std::move(method)] = std::move(reply); }

void ScriptedHost::forget(std::string_view method) {
  if (auto it = answers_.find(method); it != answers_.end()) answers_.erase(it);
}

std::size_t ScriptedHost::callCount(std::string_view method) const {
  std::size_t n = 0;
  for (const Call& call : calls_) n += call.method == method ? 1 : 0;
  return n;
}

std::optional<ScriptedHost::Call> ScriptedHost::lastCall(std::string_view method) const {
  // Searches from the newest call backwards, so the first match is the latest one.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->method == method) return *it;
  }
  return std::nullopt;
}

std::optional<Value> ScriptedHost::reply(std::string_view method) {
  const auto it = answers_.find(method);
  if (it == answers_.end()) return std::nullopt;
  return it->second;
}

std::optional<Value> ScriptedHost::callStaticMethod(std::string_view className, std::string_view method,
                                                    std::string_view signature, const Value::List& args) {
  // Recorded even when no reply is scripted, so callCount() also sees unanswered calls.
  calls_.push_back({std::string(className), std::string(method), std::string(signature), Value(args)});
  return reply(method);
}

std::optional<Value> ScriptedHost::callStaticMethod(std::string_view className, std::string_view method,
                                                    const Value& args) {
  // This overload has no signature, so the record holds an empty one.
  calls_.push_back({std::string(className), std::string(method), std::string(), args});
  return reply(method);
}

std::string ScriptedHost::joinFields(std::initializer_list<std::string_view> fields) {
  std::string text;
  // A flag rather than a test for empty text, so that an empty first field keeps its separator: an
  // empty field followed by x gives |x.
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) text.push_back('|');
    text.append(field);
    first = false;
  }
  return text;
}

bool ScriptedHost::sendEvent(std::initializer_list<std::string_view> fields) {
  return Event_callBack(joinFields(fields));
}

bool ScriptedHost::sendPay(std::initializer_list<std::string_view> fields) { return Pay_callBack(joinFields(fields)); }

}  // namespace mj::fakes
