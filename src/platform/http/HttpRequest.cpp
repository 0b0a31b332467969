/*
 * Holds the state of one HTTP exchange: the settings made before sending, then the answer and its
 * outcome. Sending and cancelling are passed on to the service, and finish() closes the exchange
 * by moving it to kDone. The setters change the request only while it is opened and has no
 * transfer; otherwise they return silently.
 */
#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/http/HttpService.h"
#include "platform/http/HttpTransfer.h"

namespace mj {

const char* httpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "none";
    case HttpError::HttpStatus: return "http-status";
    case HttpError::Timeout: return "timeout";
    case HttpError::ConnectFailed: return "connect-failed";
    case HttpError::HostNotFound: return "host-not-found";
    case HttpError::Cancelled: return "cancelled";
    case HttpError::Network: return "network";
  }
  // Reached only by a value outside the enumerators; with no default case above, compilers can
  // warn when a new enumerator lacks a name.
  return "unknown";
}

std::shared_ptr<HttpRequest> HttpRequest::create(HttpMethod method, std::string url) {
  return std::make_shared<HttpRequest>(MadeByCreate{}, method, std::move(url));
}

HttpRequest::HttpRequest(MadeByCreate, HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}

bool HttpRequest::send() { return send(HttpService::shared()); }

// shared_from_this requires that a shared_ptr already owns the request, which create() provides.
bool HttpRequest::send(HttpService& service) { return service.send(shared_from_this()); }

HttpRequest::~HttpRequest() = default;

void HttpRequest::setRequestHeader(std::string name, std::string value) {
  if (readyState_ != kOpened || transfer_) return;
  // A header added twice keeps its latest value, as the platform object does.
  auto sameName = [&](const Header& h) {
    return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(), [](char a, char b) {
      // The cast matters because tolower is undefined for negative values, which a plain char can
      // hold.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  auto it = std::find_if(requestHeaders_.begin(), requestHeaders_.end(), sameName);
  if (it != requestHeaders_.end()) {
    // Only the value is replaced: "Accept" followed by "accept" keeps the first spelling and its
    // place in the list.
    it->second = std::move(value);
    return;
  }
  requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::setBody(std::string body) {
  if (readyState_ != kOpened || transfer_) return;
  body_ = std::move(body);
}

void HttpRequest::setTimeout(std::chrono::milliseconds timeout) {
  if (readyState_ != kOpened || transfer_) return;
  // A negative timeout is stored as 0.
  timeout_ = timeout < std::chrono::milliseconds(0) ? std::chrono::milliseconds(0) : timeout;
}

void HttpRequest::setResponseType(HttpResponseType type) {
  if (readyState_ != kOpened || transfer_) return;
  responseType_ = type;
}

void HttpRequest::setOnComplete(Completion completion) { onComplete_ = std::move(completion); }

void HttpRequest::abort() {
  if (readyState_ == kDone) return;
  // When the service can no longer be locked, nothing is cancelled and the state stays as it was.
  if (auto core = service_.lock()) core->cancel(*this);
}

// The view points into response_, so it must not be used after the request is gone or its response
// has changed.
std::string_view HttpRequest::responseText() const {
  if (responseType_ == HttpResponseType::Binary) return {};
  return response_;
}

std::string HttpRequest::responseHeader(std::string_view name) const {
  for (const auto& [key, value] : responseHeaders_) {
    // Sizes are compared first because this form of std::equal would otherwise read past a shorter
    // name. The first match wins, and an absent header looks the same as an empty one.
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return value;
  }
  return {};
}

void HttpRequest::finish(int status, HttpError error, std::string errorText) {
  readyState_ = kDone;
  status_ = status;
  error_ = error;
  errorText_ = std::move(errorText);
  // A status such as 404 is still an answer, so its body and headers stay readable.
  if (status == 0) {
    // No answer: nothing partial of one stays behind.
    response_.clear();
    responseHeaders_.clear();
  }
}

}  // namespace mj
