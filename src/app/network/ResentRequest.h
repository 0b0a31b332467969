#pragma once
// ResentRequest: one request that is sent again while its answer is lost, with growing waits.
//
// The login road cannot take one lost answer as the end of a login: a registration whose answer
// was lost on the way (an HTTP exchange that failed) or a socket entry whose answer never came
// would leave the player offline for the whole run. A ResentRequest makes a fresh request object
// for every send (`make`, given the callback to put in it) and hands it to `send`:
// - an answer completes it: `answered` runs once with that request, and any later answer of an
//   earlier send is dropped;
// - an exchange that completed without an answer (getFailReason not empty: the HTTP client's
//   failed exchange) is sent again after the current wait, unless `final` says that failure is
//   the end (a server that is not there at all): then `answered` gets it as the answer;
// - with `answerWait` on, no completion within the current wait sends it again at once (the game
//   socket completes nothing whose answer was lost);
// - each wait is twice the one before, from `firstWait`; after `sends` sends in all, the next
//   loss ends it: `gaveUp` runs once. A send that `send` refuses ends it the same way.
// `cancel` ends it without a call; so does dropping the last handle. Timers run on the scheduler
// given (the engine's frame thread, the client's clock), and hold only weak handles.

#include <functional>
#include <memory>

#include "app/network/RequestBase.h"
#include "engine/base/Scheduler.h"

namespace mj {

class ResentRequest : public std::enable_shared_from_this<ResentRequest> {
  struct MadeByStart {};

 public:
  struct Plan {
    double firstWait = 1.0;   // seconds before the second send; each later wait doubles
    int sends = 4;            // sends in all
    bool answerWait = false;  // a send still unanswered after its wait counts as lost
  };
  using Make = std::function<std::shared_ptr<RequestBase>(RequestBase::Callback done)>;
  using Send = std::function<bool(const std::shared_ptr<RequestBase>&)>;
  using Answered = std::function<void(RequestBase& answer)>;
  using GaveUp = std::function<void()>;
  // Whether a failed completion ends it at once; empty: none does.
  using Final = std::function<bool(const RequestBase& failed)>;

  // Sends the first request; nothing (and no call) when `send` refuses it.
  static std::shared_ptr<ResentRequest> start(eng::Scheduler& scheduler, Plan plan, Make make, Send send,
                                              Answered answered, GaveUp gaveUp, Final final = {});

  ResentRequest(MadeByStart, eng::Scheduler& scheduler, Plan plan, Make make, Send send, Answered answered,
                GaveUp gaveUp, Final final);
  ResentRequest(const ResentRequest&) = delete;
  ResentRequest& operator=(const ResentRequest&) = delete;

  void cancel();
  // Neither answered, given up nor cancelled yet.
  bool isRunning() const { return running_; }
  // Requests sent so far.
  int sendCount() const { return sendCount_; }

 private:
  bool sendNext();
  void completed(int send, RequestBase& request);
  void lost(int send);
  void waitThen(double seconds, int send, bool resendWhenDue);
  void finish();

  eng::Scheduler* scheduler_ = nullptr;
  Plan plan_{};
  Make make_;
  Send send_;
  Answered answered_;
  GaveUp gaveUp_;
  Final final_;
  bool running_ = true;
  int sendCount_ = 0;
  double wait_ = 0.0;
  eng::TimerId timer_ = eng::kInvalidTimer;
};

}  // namespace mj
