/*
 * Runs HTTP requests on a libcurl multi handle. send() sets up an easy handle and puts the request
 * in `active`; libcurl's callbacks then write headers, body and ready state straight into the
 * request, and collectFinished() takes ended transfers out and gives them their result. Requests
 * refused at send, or collected by settle(), wait in `finishedEarly`, so that poll() is the one
 * place that calls completions. The two lists share ownership of the requests, which keeps the raw
 * request pointers handed to libcurl valid.
 */
#include "platform/http/HttpService.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/http/HttpTransfer.h"
#include "platform/log/PlatformLog.h"

namespace mj {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header names and values go on the wire as they are: a line break inside one would let the
// text start a header or a body of its own, so such a header is refused.
bool isSafeHeaderText(std::string_view text) {
  // NUL needs its own search: the literal given to find_first_of ends at its terminator, so that
  // set holds only the two line-break characters.
  return text.find_first_of("\r\n") == std::string_view::npos && text.find('\0') == std::string_view::npos;
}

// Header lines arrive with their line break still on, so the end is trimmed of it too. A blank
// line comes out empty, which onHeader() takes as the end of the headers.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

struct WriteTarget {
  // libcurl calls these from inside curl_multi_perform, i.e. inside poll() on the frame thread.
  static size_t onBody(char* data, size_t size, size_t count, void* user);
  static size_t onHeader(char* data, size_t size, size_t count, void* user);
};

// For transport failures only; collectFinished() sorts out answers with a status of 400 or more
// itself.
HttpError errorFor(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_COULDNT_CONNECT: return HttpError::ConnectFailed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::HostNotFound;
    default: return HttpError::Network;
  }
}

}  // namespace

// Accessors for the callbacks, which are not members of HttpRequest.
struct HttpRequestAccess {
  static std::string& response(HttpRequest& r) { return r.response_; }
  static std::vector<HttpRequest::Header>& headers(HttpRequest& r) { return r.responseHeaders_; }
  static int& readyState(HttpRequest& r) { return r.readyState_; }
};

namespace {

size_t WriteTarget::onBody(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<HttpRequest*>(user);
  const size_t n = size * count;
  HttpRequestAccess::response(request).append(data, n);
  HttpRequestAccess::readyState(request) = HttpRequest::kLoading;
  // libcurl takes any other count as a failure and ends the transfer, which is why onHeader()
  // returns n even for lines it ignores.
  return n;
}

size_t WriteTarget::onHeader(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<HttpRequest*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new status line: an interim (100) or redirect answer's headers are not the final ones.
    HttpRequestAccess::headers(request).clear();
    return n;
  }
  const std::string_view content = trim(line);
  if (content.empty()) {
    HttpRequestAccess::readyState(request) = HttpRequest::kHeadersReceived;
    return n;
  }
  // Only the first colon splits, so a value may hold more of them: "X-Time: 10:30" gives "X-Time"
  // and "10:30".
  const size_t colon = content.find(':');
  if (colon == std::string_view::npos) return n;
  HttpRequestAccess::headers(request).emplace_back(std::string(trim(content.substr(0, colon))),
                                                   std::string(trim(content.substr(colon + 1))));
  return n;
}

}  // namespace

// The order matters to libcurl: each easy handle leaves the multi handle, then its Transfer cleans
// it up, and the multi handle goes last.
HttpServiceCore::~HttpServiceCore() {
  for (auto& request : active) {
    if (request->transfer_ && request->transfer_->easy) curl_multi_remove_handle(multi, request->transfer_->easy);
    request->transfer_.reset();
    request->finish(0, HttpError::Cancelled, "cancelled: the HTTP service was shut down");
    request->onComplete_ = nullptr;
  }
  for (auto& request : finishedEarly) request->onComplete_ = nullptr;
  active.clear();
  finishedEarly.clear();
  if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<HttpRequest> HttpServiceCore::detach(HttpRequest& request) {
  auto it = std::find_if(active.begin(), active.end(), [&](const auto& p) { return p.get() == &request; });
  if (it == active.end()) return nullptr;
  // Moved out before the erase: a request that nobody else holds would otherwise be destroyed
  // there, while the lines below still use it.
  std::shared_ptr<HttpRequest> owned = std::move(*it);
  active.erase(it);
  if (request.transfer_ && request.transfer_->easy) curl_multi_remove_handle(multi, request.transfer_->easy);
  return owned;
}

void HttpServiceCore::cancel(HttpRequest& request) {
  std::shared_ptr<HttpRequest> owned = detach(request);
  if (!owned) {
    // A request waiting in finishedEarly can still be cancelled, which keeps poll() from calling
    // its completion. One in neither list, such as one poll() is completing now, is left as it is.
    auto it =
        std::find_if(finishedEarly.begin(), finishedEarly.end(), [&](const auto& p) { return p.get() == &request; });
    if (it == finishedEarly.end()) return;
    owned = std::move(*it);
    finishedEarly.erase(it);
  }
  request.transfer_.reset();
  request.finish(0, HttpError::Cancelled, "cancelled");
  request.onComplete_ = nullptr;
}

HttpService::HttpService() : core_(std::make_shared<HttpServiceCore>()) {
  initCurlOnce();
  core_->multi = curl_multi_init();
}

HttpService::~HttpService() = default;

HttpService& HttpService::shared() {
  static HttpService instance;
  return instance;
}

bool HttpService::send(const std::shared_ptr<HttpRequest>& request) {
  // service_ is set by the first accepted send and stays valid while that service lives, so a
  // second send returns false even if libcurl refused the first.
  if (!request || request->transfer_ || request->readyState_ != HttpRequest::kOpened || !request->service_.expired())
    return false;
  if (request->url_.empty()) return false;

  HttpRequest& r = *request;
  r.service_ = core_;
  // Queued rather than completed here, so a completion never runs inside the caller's own send().
  // The half-built Transfer still belongs to the local pointer and is freed on return.
  auto refuse = [&](std::string why) {
    platformLog(PlatformLogArea::Http, "request not started: " + why);
    r.transfer_.reset();
    r.finish(0, HttpError::Network, std::move(why));
    core_->finishedEarly.push_back(request);
    return true;
  };
  if (!core_->multi) return refuse("HTTP engine unavailable");

  auto transfer = std::make_unique<HttpRequest::Transfer>();
  transfer->easy = curl_easy_init();
  if (!transfer->easy) return refuse("could not create a transfer");
  CURL* easy = transfer->easy;

  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  // This pointer is how collectFinished() gets from an easy handle back to its request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(&r));
  // The buffer is part of the heap-allocated Transfer, so its address holds when the unique_ptr
  // moves into the request below.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteTarget::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&r));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteTarget::onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, static_cast<void*>(&r));
  // Only web addresses: a URL built from server data must not reach files or other schemes.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect fails the transfer, and errorFor() reports that as Network.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  if (r.timeout_.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout_.count()));

  if (r.method_ == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The body lives in the request, which the service holds until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
    // libcurl keeps this pointer without copying, so body_ must not change during the transfer.
    // The explicit size lets the body contain NUL bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }

  for (const auto& [name, value] : r.requestHeaders_) {
    // A refused header is left out and the request still goes. A colon in the name would shift the
    // split: name "Foo:Bar" with value "x" would be read as header "Foo" with value "Bar: x".
    if (name.empty() || !isSafeHeaderText(name) || !isSafeHeaderText(value) || name.find(':') != std::string::npos) {
      platformLog(PlatformLogArea::Http, "request header refused (line break or bad name): " + name.substr(0, 64));
      continue;
    }
    // libcurl drops "Name:" with nothing after it; "Name;" sends it with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  // Without this libcurl waits for a "100 Continue" before sending larger bodies.
  if (r.method_ == HttpMethod::Post) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  // libcurl does not copy the list either; the Transfer owns it and frees it after the easy
  // handle.
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  if (curl_multi_add_handle(core_->multi, easy) != CURLM_OK) return refuse("the HTTP engine refused the transfer");
  r.transfer_ = std::move(transfer);
  core_->active.push_back(request);
  return true;
}

void HttpServiceCore::collectFinished(std::vector<std::shared_ptr<HttpRequest>>& done) {
  if (!multi || active.empty()) return;
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* user = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
    auto* request = static_cast<HttpRequest*>(user);
    // The message is invalid once its handle is removed, so the code, status and error text are
    // copied out before detach() and the reset.
    const CURLcode code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    std::string curlText = request && request->transfer_ ? request->transfer_->errorBuffer : "";
    if (!request) continue;
    std::shared_ptr<HttpRequest> owned = detach(*request);
    if (!owned) continue;
    request->transfer_.reset();
    if (code == CURLE_OK) {
      const int st = static_cast<int>(status);
      // No error is not yet success: 204 gives None and succeeded(), 304 gives None without
      // succeeded(), and 404 gives HttpStatus.
      if (st >= 400) request->finish(st, HttpError::HttpStatus, "HTTP status " + std::to_string(st));
      else request->finish(st, HttpError::None, {});
    } else {
      std::string text = curlText.empty() ? curl_easy_strerror(code) : curlText;
      platformLog(PlatformLogArea::Http, "request failed: " + text);
      // The status is 0 even if a status line had come: an answer cut off halfway after a 200 does
      // not count as a 200.
      request->finish(0, errorFor(code), std::move(text));
    }
    done.push_back(std::move(owned));
  }
}

bool HttpServiceCore::anyUnsettled() const {
  return std::any_of(active.begin(), active.end(),
                     [](const auto& r) { return r->transfer_ && r->transfer_->unsettled; });
}

void HttpServiceCore::markSettled() {
  for (auto& request : active) {
    if (request->transfer_) request->transfer_->unsettled = false;
  }
}

std::size_t HttpService::poll() {
  HttpServiceCore& core = *core_;
  std::vector<std::shared_ptr<HttpRequest>> done = std::move(core.finishedEarly);
  core.finishedEarly.clear();
  core.collectFinished(done);

  // Completions run after the bookkeeping, so one may send new requests or abort others.
  for (auto& request : done) {
    // Taken out before the call, so it runs at most once even if it polls again.
    HttpRequest::Completion completion = std::move(request->onComplete_);
    request->onComplete_ = nullptr;
    if (completion) completion(*request);
  }
  return done.size();
}

std::size_t HttpService::settle(std::chrono::milliseconds limit) {
  HttpServiceCore& core = *core_;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const std::size_t before = core.finishedEarly.size();
  while (core.anyUnsettled()) {
    core.collectFinished(core.finishedEarly);
    if (!core.anyUnsettled()) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Waits in slices of at most 10 ms, then moves transfers along and checks the deadline again:
    // with 25 ms left it waits up to 10, with 3 left up to 3.
    curl_multi_poll(core.multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(left.count(), 10)), nullptr);
  }
  core.markSettled();
  // Counts only what this call added: with 1 request already waiting and 2 transfers finishing,
  // the list holds 3 and the result is 2.
  return core.finishedEarly.size() - before;
}

std::size_t HttpService::waitAndPoll(std::chrono::milliseconds limit) {
  // A request in finishedEarly can be delivered at once, and with nothing active curl_multi_poll
  // would just sleep out the limit, so both cases go straight to poll().
  if (core_->finishedEarly.empty() && !core_->active.empty() && core_->multi)
    curl_multi_poll(core_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
  return poll();
}

std::size_t HttpService::pending() const { return core_->active.size() + core_->finishedEarly.size(); }

}  // namespace mj
