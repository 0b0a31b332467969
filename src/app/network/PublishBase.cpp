#include "app/network/PublishBase.h"

#include <utility>

#include "app/utils/Log.h"
#include "engine/Director.h"

namespace mj {

PublishBase::PublishBase(Handler handler, std::string name, MsgBus& bus)
    : name_(std::move(name)), handler_(std::move(handler)), bus_(&bus) {
  bus_->regMsg(
      *this, [this](const MsgEvent& event) { onPush(event); }, name_);
  listening_ = true;
}

PublishBase::~PublishBase() = default;  // MsgListener drops the registration

void PublishBase::clearEventListener() {
  if (!listening_) return;
  listening_ = false;
  bus_->unregMsg(*this, name_);
}

void PublishBase::setHandleDelay(double seconds, eng::Scheduler* scheduler) {
  handleDelay_ = seconds > 0.0 ? seconds : 0.0;
  scheduler_ = scheduler;
}

void PublishBase::onPush(const MsgEvent& event) {
  const Value& data = event.msg["data"];
  if (handleDelay_ <= 0.0) {
    handle(data);
    return;
  }
  const std::weak_ptr<PublishBase> weak = weak_from_this();
  if (weak.expired()) {
    print_socket("push %s: a delayed push object must be shared; handled at once", name_);
    handle(data);
    return;
  }
  eng::Scheduler& scheduler = scheduler_ ? *scheduler_ : eng::Director::instance().scheduler();
  scheduler.scheduleOnce(
      [weak, copy = data] {
        const auto self = weak.lock();
        if (self && self->listening_) self->handle(copy);
      },
      handleDelay_);
}

void PublishBase::handle(const Value& data) {
  // A handler may drop its manager's push objects, this one included.
  const std::shared_ptr<PublishBase> keep = weak_from_this().lock();
  if (keepsLatest_) {
    responseData_ = data;
    dispatch(responseData_);
    return;
  }
  // Read where the sender holds it. A push of the same name handled inside this one's handler
  // has its own, and this one's is seen again once that returns (or throws).
  struct Restore {
    const Value*& slot;
    const Value* outer;
    ~Restore() { slot = outer; }
  } restore{handling_, std::exchange(handling_, &data)};
  dispatch(data);
}

void PublishBase::dispatch(const Value& data) {
  modelIsData_ = false;
  responseData2Model(data);
  ++pushCount_;
  if (handler_) handler_(*this);
}

}  // namespace mj
