#pragma once
// The HTTP engine the frame loop drives: a libcurl multi handle that holds the requests in
// flight. poll() never blocks; it moves every transfer along and calls the completions of the
// requests that finished, on the calling thread, from inside the call. Name lookups run in
// libcurl's own resolver threads, so an unknown host does not stall a frame.
//
// The frame loop polls HttpService::shared() once a frame. Tests and tools may make their own
// services. Destroying a service cancels what it still holds without calling completions.

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/http/HttpRequest.h"

namespace mj {

class HttpService {
 public:
  HttpService();
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // The instance polled by the frame loop.
  static HttpService& shared();

  // Starts the request. False, leaving the request untouched, when it was sent before or has
  // no URL. Anything else that goes wrong, even libcurl refusing the transfer, finishes the
  // request with an error and calls its completion from a later poll(), so callers have one
  // road for failures.
  bool send(const std::shared_ptr<HttpRequest>& request);

  // Moves transfers along; returns how many requests finished (and were completed) in it.
  std::size_t poll();

  // Waits up to `limit` for socket activity of the transfers, then polls. Only for tools and
  // tests that have no frame loop; the frame loop calls poll().
  std::size_t waitAndPoll(std::chrono::milliseconds limit);

  // Waits up to `limit` of real time until every transfer that no earlier settle waited for has
  // finished, and keeps what finished for the next poll(), which completes it. A transfer still
  // running when the time is up is not waited for again. Called between the frames of a
  // simulated clock, it makes an answer that comes at once (a refused connection, a server on
  // this machine) complete in the same frame in every run, whatever the machine's load. The
  // number of transfers that finished.
  std::size_t settle(std::chrono::milliseconds limit);

  // Requests in flight, or finished and waiting for their completion in the next poll().
  std::size_t pending() const;

 private:
  std::shared_ptr<HttpServiceCore> core_;
};

}  // namespace mj
