#pragma once
// One HTTP request, shaped like the platform's request object: made with a method and a URL,
// given headers, a body, a time-out and a response type, handed to an HttpService, and
// finished with a ready state of 4, a status code, the answer's bytes and, when it failed,
// an error and its text. A request that never got an answer (refused connection, time-out,
// unknown host) finishes with status 0.
//
// Everything happens on the frame thread: the service's poll() moves requests along and calls
// each completion from inside that call. A request is sent once; make a new one to retry.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mj {

class HttpService;
struct HttpServiceCore;
struct HttpRequestAccess;

enum class HttpMethod : std::uint8_t { Get, Post };

// Text answers are read with responseText(); binary answers with responseBytes() only, so a
// caller that asked for bytes never treats them as text by mistake.
enum class HttpResponseType : std::uint8_t { Text, Binary };

enum class HttpError : std::uint8_t {
  None,
  HttpStatus,     // an answer came, with a status of 400 or more; its body is kept
  Timeout,        // the time-out ran out before the answer was complete
  ConnectFailed,  // refused or unreachable
  HostNotFound,   // the name lookup failed
  Cancelled,      // abort() or the service went away
  Network         // any other transport failure (reset, malformed answer, TLS)
};

const char* httpErrorName(HttpError error);

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  struct MadeByCreate {};  // keeps construction to create(), which gives shared ownership

 public:
  using Completion = std::function<void(HttpRequest& finished)>;
  using Header = std::pair<std::string, std::string>;

  static constexpr int kUnsent = 0;
  static constexpr int kOpened = 1;
  static constexpr int kHeadersReceived = 2;
  static constexpr int kLoading = 3;
  static constexpr int kDone = 4;

  static std::shared_ptr<HttpRequest> create(HttpMethod method, std::string url);
  HttpRequest(MadeByCreate, HttpMethod method, std::string url);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Setters take effect only before send().
  void setRequestHeader(std::string name, std::string value);
  void setBody(std::string body);
  // The whole request, from sending to the last byte of the answer; zero means no limit.
  void setTimeout(std::chrono::milliseconds timeout);
  void setResponseType(HttpResponseType type);
  void setOnComplete(Completion completion);

  // Hands the request to a service (by default the one the frame loop polls); see
  // HttpService::send.
  bool send();
  bool send(HttpService& service);

  // Stops a request in flight: it finishes at once as Cancelled with status 0 and its
  // completion is not called (the caller asked for the stop). No effect once finished.
  void abort();

  HttpMethod method() const { return method_; }
  const std::string& url() const { return url_; }
  const std::vector<Header>& requestHeaders() const { return requestHeaders_; }
  const std::string& body() const { return body_; }
  std::chrono::milliseconds timeout() const { return timeout_; }
  HttpResponseType responseType() const { return responseType_; }

  int readyState() const { return readyState_; }
  bool isDone() const { return readyState_ == kDone; }
  // The HTTP status of the answer, 0 when none came.
  int status() const { return status_; }
  HttpError error() const { return error_; }
  const std::string& errorText() const { return errorText_; }
  // True for a finished request with a 2xx answer.
  bool succeeded() const { return readyState_ == kDone && status_ >= 200 && status_ < 300; }

  // The answer's bytes, whatever the response type.
  const std::string& responseBytes() const { return response_; }
  // The answer as text for a Text request; empty for a Binary one.
  std::string_view responseText() const;
  // The first answer header of that name (names compare without regard to case), or empty.
  std::string responseHeader(std::string_view name) const;
  const std::vector<Header>& responseHeaders() const { return responseHeaders_; }

 private:
  friend class HttpService;
  friend struct HttpServiceCore;
  friend struct HttpRequestAccess;
  struct Transfer;  // the libcurl handles of a request in flight

  void finish(int status, HttpError error, std::string errorText);

  HttpMethod method_ = HttpMethod::Get;
  std::string url_;
  std::vector<Header> requestHeaders_;
  std::string body_;
  std::chrono::milliseconds timeout_{0};
  HttpResponseType responseType_ = HttpResponseType::Text;
  Completion onComplete_;

  int readyState_ = kOpened;
  int status_ = 0;
  HttpError error_ = HttpError::None;
  std::string errorText_;
  std::string response_;
  std::vector<Header> responseHeaders_;

  std::unique_ptr<Transfer> transfer_;
  std::weak_ptr<HttpServiceCore> service_;
};

}  // namespace mj
