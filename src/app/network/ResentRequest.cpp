#include "app/network/ResentRequest.h"

#include "app/utils/Log.h"

namespace mj {

std::shared_ptr<ResentRequest> ResentRequest::start(eng::Scheduler& scheduler, Plan plan, Make make, Send send,
                                                    Answered answered, GaveUp gaveUp, Final final) {
  auto resent = std::make_shared<ResentRequest>(MadeByStart{}, scheduler, plan, std::move(make), std::move(send),
                                                std::move(answered), std::move(gaveUp), std::move(final));
  if (!resent->sendNext()) return nullptr;
  return resent;
}

ResentRequest::ResentRequest(MadeByStart, eng::Scheduler& scheduler, Plan plan, Make make, Send send, Answered answered,
                             GaveUp gaveUp, Final final)
    : scheduler_(&scheduler),
      plan_(plan),
      make_(std::move(make)),
      send_(std::move(send)),
      answered_(std::move(answered)),
      gaveUp_(std::move(gaveUp)),
      final_(std::move(final)),
      wait_(plan.firstWait) {}

void ResentRequest::cancel() { finish(); }

void ResentRequest::finish() {
  running_ = false;
  if (timer_ != eng::kInvalidTimer) scheduler_->unschedule(timer_);
  timer_ = eng::kInvalidTimer;
}

bool ResentRequest::sendNext() {
  const int send = ++sendCount_;
  auto request = make_([weak = weak_from_this(), send](RequestBase& done) {
    if (auto self = weak.lock()) self->completed(send, done);
  });
  if (!request || !send_(request)) {
    running_ = false;
    return false;
  }
  if (send > 1) print_http("%s sent again (%d of %d)", request->getName(), send, plan_.sends);
  if (plan_.answerWait) waitThen(wait_, send, false);
  return true;
}

void ResentRequest::completed(int send, RequestBase& request) {
  if (!running_) return;
  if (!request.getFailReason().empty() && !(final_ && final_(request))) {
    // The exchange failed fast (no HTTP answer): the next send waits, so a service that is
    // briefly away is not asked many times a second.
    if (send == sendCount_) waitThen(wait_, send, true);
    return;
  }
  // The first answer of any send is the answer; what the others bring later is dropped.
  finish();
  if (answered_) answered_(request);
}

void ResentRequest::lost(int send) {
  if (!running_ || send != sendCount_) return;
  if (sendCount_ >= plan_.sends) {
    finish();
    if (gaveUp_) gaveUp_();
    return;
  }
  wait_ *= 2.0;
  if (!sendNext()) {
    finish();
    if (gaveUp_) gaveUp_();
  }
}

void ResentRequest::waitThen(double seconds, int send, bool failedFast) {
  if (timer_ != eng::kInvalidTimer) scheduler_->unschedule(timer_);
  // A failed exchange with sends left waits before the next; without sends left it ends now.
  if (failedFast && sendCount_ >= plan_.sends) {
    timer_ = eng::kInvalidTimer;
    lost(send);
    return;
  }
  timer_ = scheduler_->scheduleOnce(
      [weak = weak_from_this(), send] {
        auto self = weak.lock();
        if (!self) return;
        self->timer_ = eng::kInvalidTimer;
        self->lost(send);
      },
      seconds);
}

}  // namespace mj
