#include "app/network/RequestBase.h"

#include "app/utils/RZTime.h"

namespace mj {

RequestBase::RequestBase(Value requestModel, Callback callback, std::string name)
    : name_(std::move(name)), requestModel_(std::move(requestModel)), callback_(std::move(callback)) {}

void RequestBase::complete(const Value& answer) {
  if (done_) return;
  const Value& code = answer["code"];
  code_ = code.isInt() ? static_cast<int>(code.asInt()) : 0;
  const Value& sysTime = answer["sysTime"];
  if (sysTime.isInt() && sysTime.asInt() > kMinServerTime) RZTime::SynTime(sysTime.asInt());
  responseData2Model(answer);
  finish();
}

void RequestBase::completeWithoutAnswer(std::string reason) {
  if (done_) return;
  code_ = 0;
  failReason_ = std::move(reason);
  responseData2Model(Value::map({{"code", 0}}));
  finish();
}

void RequestBase::finish() {
  done_ = true;
  // The callback may drop the last owner of this object (the client already let go of it);
  // keep it alive until the call returns.
  const std::shared_ptr<RequestBase> keep = weak_from_this().lock();
  Callback callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback(*this);
}

}  // namespace mj
