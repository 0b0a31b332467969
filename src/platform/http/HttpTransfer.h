#pragma once
// Internal to the HTTP service: the libcurl state behind requests in flight. Not for callers.

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "platform/http/CurlLibrary.h"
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
  // A transfer holds handles only once the library is open: they were made through it.
  ~Transfer() {
    if (!easy && !headers) return;
    const CurlLibrary& curl = *CurlLibrary::get();
    if (easy) curl.easy_cleanup(easy);
    if (headers) curl.slist_free_all(headers);
  }
};

struct HttpServiceCore {
  // Made with the first request: the library is opened then, not when the service is.
  CURLM* multi = nullptr;
  // Requests whose transfer is in the multi handle.
  std::vector<std::shared_ptr<HttpRequest>> active;
  // Requests that finished outside a transfer (refused at send) and wait for the next poll.
  std::vector<std::shared_ptr<HttpRequest>> finishedEarly;

  ~HttpServiceCore();
  // The multi handle, made on first use; null when the library is not there.
  CURLM* ensureMulti();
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
