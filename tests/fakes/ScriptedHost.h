#pragma once
// A native host app for tests: answers the phone bridges' host calls from a script, records
// every call, and drives the callback road (Event_callBack, Pay_callBack) with texts built
// from fields.
//
// A method without a scripted answer fails, as a call into a host that lacks it would.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/bridge/AppMiddleAndroid.h"
#include "app/utils/bridge/AppMiddleIos.h"

namespace mj::fakes {

class ScriptedHost : public JniStaticCaller, public ObjcClassCaller {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::string signature;  // JNI calls only
    Value args;             // a list (JNI) or a map (Objective-C)
  };

  // The host answers `method` with `reply` (absent: the call is made and answers nothing).
  void answer(std::string method, Value reply = Value());
  // The host no longer has `method`.
  void forget(std::string_view method);

  const std::vector<Call>& calls() const { return calls_; }
  std::size_t callCount(std::string_view method) const;
  // The last call of `method`; nothing when it was never called.
  std::optional<Call> lastCall(std::string_view method) const;

  std::optional<Value> callStaticMethod(std::string_view className, std::string_view method, std::string_view signature,
                                        const Value::List& args) override;
  std::optional<Value> callStaticMethod(std::string_view className, std::string_view method,
                                        const Value& args) override;

  // The host's callbacks: the fields joined by "|", handed to the app's entry points.
  static std::string joinFields(std::initializer_list<std::string_view> fields);
  static bool sendEvent(std::initializer_list<std::string_view> fields);
  static bool sendPay(std::initializer_list<std::string_view> fields);

 private:
  std::optional<Value> reply(std::string_view method);

  std::map<std::string, Value, std::less<>> answers_;
  std::vector<Call> calls_;
};

}  // namespace mj::fakes
