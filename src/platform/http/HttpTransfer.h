#pragma once
// Internal to the HTTP service: the libcurl state behind requests in flight. Not for callers.

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace mj {

struct HttpRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Not yet waited for by HttpService::settle.
  bool unsettled = true;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

struct HttpServiceCore {
  CURLM* multi = nullptr;
  // Requests whose transfer is in the multi handle.
  std::vector<std::shared_ptr<HttpRequest>> active;
  // Requests that finished outside a transfer (refused at send) and wait for the next poll.
  std::vector<std::shared_ptr<HttpRequest>> finishedEarly;

  ~HttpServiceCore();
  // Takes the request out of the multi handle and frees its transfer; returns the owning
  // pointer (empty when the service did not hold it).
  std::shared_ptr<HttpRequest> detach(HttpRequest& request);
  void cancel(HttpRequest& request);
  // Moves the transfers along and takes the finished ones out of the multi handle into `done`,
  // finished, their completions not yet called.
  void collectFinished(std::vector<std::shared_ptr<HttpRequest>>& done);
  // Whether a transfer in flight was not waited for by a settle yet.
  bool anyUnsettled() const;
  void markSettled();
};

}  // namespace mj
