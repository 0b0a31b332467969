#include "app/utils/bridge/AppMiddleAndroid.h"

#include <cmath>
#include <utility>

#include "app/utils/bridge/BridgeText.h"

namespace mj {

namespace {

std::string_view jniType(HostArgKind kind) {
  switch (kind) {
    case HostArgKind::kBool: return "Z";
    case HostArgKind::kInt: return "I";
    case HostArgKind::kFloat: return "F";
    case HostArgKind::kText: return "Ljava/lang/String;";
  }
  return "V";
}

std::string_view jniType(HostAnswer answer) {
  switch (answer) {
    case HostAnswer::kNone: return "V";
    case HostAnswer::kBool: return "Z";
    case HostAnswer::kInt: return "I";
    case HostAnswer::kFloat: return "F";
    case HostAnswer::kText: return "Ljava/lang/String;";
  }
  return "V";
}

}  // namespace

std::string jniSignature(const HostCall& call) {
  std::string signature = "(";
  for (const HostArg& arg : call.args) signature.append(jniType(arg.kind));
  signature.append(")").append(jniType(call.answer));
  return signature;
}

AppMiddleManager_android::AppMiddleManager_android(AppMiddleServices services, std::shared_ptr<JniStaticCaller> jni)
    : AppMiddleHostBridge(std::move(services)), jni_(std::move(jni)) {}

std::optional<Value> AppMiddleManager_android::invokeHost(const HostCall& call) {
  if (!jni_) return std::nullopt;
  Value::List args;
  args.reserve(call.args.size());
  for (const HostArg& arg : call.args) args.push_back(arg.value);
  return jni_->callStaticMethod(kAndroidBridgeClass, call.method, jniSignature(call), args);
}

std::string AppMiddleManager_android::deviceNameFor(const std::optional<std::string>& answer) const {
  return answer ? *answer : std::string("Android UN");
}

bool AppMiddleManager_android::apk_install(std::string_view url, std::string_view packageName) {
  return askBool("apk_install", {hostText("url", url), hostText("packageName", packageName)}).value_or(false);
}

void AppMiddleManager_android::st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount,
                                      double price) {
  // The analytics SDK of the Android host takes whole numbers only.
  const auto whole = [](double value) { return static_cast<std::int64_t>(std::trunc(value)); };
  callHost("st_pay", {hostInt("cash", whole(cash)), hostInt("itemId", parseWholeNumber(itemId).value_or(0)),
                      hostInt("amount", amount), hostInt("price", whole(price)), hostInt("source", source)});
}

void AppMiddleManager_android::st_onProfileSignIn(std::string_view provider, std::string_view userId) {
  callHost("st_onProfileSignIn", {hostText("provider", provider), hostText("userId", userId)});
}

}  // namespace mj
