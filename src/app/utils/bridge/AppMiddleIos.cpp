#include "app/utils/bridge/AppMiddleIos.h"

#include <utility>

namespace mj {

AppMiddleManager_ios::AppMiddleManager_ios(AppMiddleServices services, std::shared_ptr<ObjcClassCaller> objc)
    : AppMiddleHostBridge(std::move(services)), objc_(std::move(objc)) {}

std::optional<Value> AppMiddleManager_ios::invokeHost(const HostCall& call) {
  if (!objc_) return std::nullopt;
  Value args = Value::map();
  for (const HostArg& arg : call.args) args.set(arg.name, arg.value);
  return objc_->callStaticMethod(kIosBridgeClass, call.method, args);
}

std::string AppMiddleManager_ios::deviceNameFor(const std::optional<std::string>& answer) const {
  if (!answer) return "iPhone UN";
  return answer->empty() ? std::string("iPhone") : *answer;
}

bool AppMiddleManager_ios::app_isAppStore() {
  if (!isAppStore_) isAppStore_ = askBool("app_isAppStore").value_or(false);
  return *isAppStore_;
}

void AppMiddleManager_ios::st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount,
                                  double price) {
  callHost("st_pay", {hostFloat("cash", cash), hostInt("source", source), hostText("itemId", itemId),
                      hostInt("amount", amount), hostFloat("price", price)});
}

}  // namespace mj
