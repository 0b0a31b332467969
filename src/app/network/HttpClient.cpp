/*
 * Encodes a request with sproto, posts it to a signed URL and completes it with the decoded
 * answer. The send methods choose the address and pass through start, which checks it, to post,
 * which encodes and sends; finished then handles the result. An Exchange carries the request and
 * its remaining hosts, so a failed attempt can go back through post to the next host. A false
 * return means nothing was sent and lastRefusal_ holds the reason; after true, the outcome arrives
 * through the request itself.
 */
#include "app/network/HttpClient.h"

#include <utility>

#include "app/configs/SettingKeyConfig.h"
#include "app/network/NetDelay.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpRequest.h"

namespace mj {
namespace {

constexpr int kHttpOk = 200;

// The status is 0 when no HTTP answer came, and then the error's name must lead the text, because
// reachedNoServer recognises it by that prefix.
std::string failureText(const HttpRequest& http) {
  if (http.status() != 0) return "HTTP " + std::to_string(http.status());
  std::string text = httpErrorName(http.error());
  if (!http.errorText().empty()) text += ": " + http.errorText();
  return text;
}

}  // namespace

// Tells from the failure text alone, so a reason such as "HTTP 500" gives false: a server did
// answer.
bool HttpClient::reachedNoServer(const std::string& failReason) {
  for (HttpError error : {HttpError::ConnectFailed, HttpError::HostNotFound}) {
    if (std::string_view(failReason).starts_with(httpErrorName(error))) return true;
  }
  return false;
}

std::shared_ptr<HttpClient> HttpClient::create(std::shared_ptr<MessageSchemas> schemas, HttpService& service,
                                               Hooks hooks, Options options) {
  return std::make_shared<HttpClient>(MadeByCreate{}, std::move(schemas), service, std::move(hooks), options);
}

HttpClient::HttpClient(MadeByCreate, std::shared_ptr<MessageSchemas> schemas, HttpService& service, Hooks hooks,
                       Options options)
    : schemas_(std::move(schemas)), service_(&service), hooks_(std::move(hooks)), options_(options) {
  if (!schemas_) schemas_ = std::make_shared<MessageSchemas>(std::string());
  // Hooks left empty get the app's own functions here, so later code calls these four without
  // checking them.
  if (!hooks_.endpoints) hooks_.endpoints = []() -> ServerEndpoints& { return serverEndpoints(); };
  if (!hooks_.signSalt) hooks_.signSalt = [] { return deploymentSettings().httpSignSalt; };
  if (!hooks_.answerDelay) hooks_.answerDelay = storedNetDelay;
  if (!hooks_.rememberLoginHost) {
    hooks_.rememberLoginHost = [](const std::string& host) { setValue(kLoginHttpIp, Value(host)); };
  }
  schemaVersion_ = schemas_->version();
  host_ = std::make_unique<sproto::Host>(schemas_->schema());
  if (!host_->valid()) print_http("http client: message schemas unusable: %s", host_->error());
}

ServerEndpoints& HttpClient::endpoints() const { return hooks_.endpoints(); }

// Runs before each encoding, so schemas replaced meanwhile take effect with the next request.
void HttpClient::refreshSchema() {
  if (schemas_->version() == schemaVersion_) return;
  schemaVersion_ = schemas_->version();
  host_->setLocalSchema(schemas_->schema());
}

std::string HttpClient::signedUrl(const std::string& host, int port, const std::string& path,
                                  std::string_view body) const {
  // The digest is taken over the body followed by the salt, so `body` must be exactly the bytes
  // that are sent.
  std::string signedBytes(body);
  signedBytes += hooks_.signSalt();
  return messageServerUrl(host, port, path.empty() ? std::string(kMessageHttpPath) : path, md5Hex(signedBytes));
}

// Returns false so that callers can refuse and return in one statement; a null request is
// accepted.
bool HttpClient::refuse(std::string_view reason, const RequestBase* request) {
  lastRefusal_ = std::string(reason);
  print_http("%s (%s)", reason, request ? request->getName() : std::string("no request"));
  return false;
}

bool HttpClient::sendLoginServer(const std::shared_ptr<RequestBase>& request) {
  const ServerEndpoints& e = endpoints();
  // The only sender here that passes several possible hosts and has the one that answered
  // remembered.
  return start(request, loginHostOrder(e, e.LoginHttpIp), e.LoginHttpPort, e.LoginHttpPath, true);
}

bool HttpClient::sendLogServer(const std::shared_ptr<RequestBase>& request) {
  const ServerEndpoints& e = endpoints();
  return start(request, {e.LogHttpIp}, e.LogHttpPort, e.LogHttpPath, false);
}

bool HttpClient::sendUploadServer(const std::shared_ptr<RequestBase>& request) {
  const ServerEndpoints& e = endpoints();
  return start(request, {e.UploadHttpIp}, e.UploadHttpPort, e.UploadHttpPath, false);
}

bool HttpClient::sendGameServer(const std::shared_ptr<RequestBase>& request) {
  const ServerEndpoints& e = endpoints();
  return start(request, {e.GameHttpIp}, e.GameHttpPort, e.GameHttpPath, false);
}

bool HttpClient::send_proto_request(const std::shared_ptr<RequestBase>& request, const std::string& host, int port,
                                    const std::string& path) {
  return start(request, {host}, port, path, false);
}

bool HttpClient::start(const std::shared_ptr<RequestBase>& request, std::vector<std::string> hosts, int port,
                       std::string path, bool rememberHost) {
  lastRefusal_.clear();
  // The address is checked before the request, so with both bad the address error is reported.
  if (hosts.empty() || hosts.front().empty() || port < 1 || port > 65535) return refuse(kAddressError, request.get());
  if (!request || request->getName().empty() || request->getRequestData().isAbsent()) {
    return refuse(kNoData, request.get());
  }
  if (path.empty()) path = std::string(kMessageHttpPath);
  return post(Exchange{request, port, std::move(path), std::move(hosts), rememberHost});
}

bool HttpClient::post(Exchange exchange) {
  RequestBase& request = *exchange.request;
  refreshSchema();
  // Each attempt takes a new number, a retry included, so an answer is matched to the attempt that
  // asked for it.
  const std::int64_t session = ++lastSession_;
  std::string body;
  if (const sproto::Status s = host_->request(request.getName(), request.getRequestData(), session, body); !s) {
    print_http("http client: %s cannot be encoded: %s", request.getName(), s.error);
    return refuse(kNoPackage, &request);
  }
  const std::string& host = exchange.hosts.front();
  auto http = HttpRequest::create(HttpMethod::Post, signedUrl(host, exchange.port, exchange.path, body));
  // For these two messages only the size is logged, not the content.
  if (request.getName() == kUnloggedMessage || request.getName() == kSelfLoggedMessage) {
    print_http("http: %s to %s:%d/%s (%d bytes)", request.getName(), host, exchange.port, exchange.path,
               static_cast<int>(body.size()));
  } else {
    print_http("http: %s to %s:%d/%s", request.getName(), host, exchange.port, exchange.path);
    dump_http(request.getRequestData(), request.getName());
  }
  http->setRequestHeader("Content-Type", "application/octet-stream");
  http->setBody(std::move(body));
  http->setTimeout(options_.timeout);
  http->setResponseType(HttpResponseType::Binary);
  const std::weak_ptr<HttpClient> weak = weak_from_this();
  // The callback holds its own copy of the exchange, which keeps the request alive until the
  // answer comes.
  http->setOnComplete([weak, exchange, session](HttpRequest& finished) {
    if (auto self = weak.lock()) self->finished(exchange, session, finished);
  });
  if (!service_->send(http)) {
    // No answer will come for this session, so the host must not go on waiting for it.
    host_->forgetSession(session);
    return refuse(kAddressError, &request);
  }
  ++inFlight_;
  return true;
}

void HttpClient::finished(Exchange exchange, std::int64_t session, HttpRequest& http) {
  if (inFlight_ > 0) --inFlight_;
  RequestBase& request = *exchange.request;
  const std::string host = exchange.hosts.front();
  // Any status but 200 counts as a failure of this host. With hosts A and B, a 500 from A leads to
  // a post to B; if B fails too, the list is empty and the request ends with B's reason.
  if (http.status() != kHttpOk) {
    host_->forgetSession(session);
    const std::string why = failureText(http);
    print_http("http: %s to %s failed: %s", request.getName(), host, why);
    exchange.hosts.erase(exchange.hosts.begin());
    if (!exchange.hosts.empty()) {
      print_http("http: %s tried again at %s", request.getName(), exchange.hosts.front());
      // The exchange is moved into post, so the request is held separately to be completed if that
      // post is refused. The original caller was already told true and would otherwise hear
      // nothing.
      const std::shared_ptr<RequestBase> keep = exchange.request;
      if (post(std::move(exchange))) return;
      keep->completeWithoutAnswer(why);
      return;
    }
    request.completeWithoutAnswer(why);
    return;
  }
  sproto::Message answer = host_->dispatch(http.responseBytes());
  // The server did answer here, so the request ends with the reason and no other host is tried.
  if (answer.kind != sproto::Message::Kind::Response || answer.session != session) {
    host_->forgetSession(session);
    const std::string why = answer.kind == sproto::Message::Kind::Error ? "undecodable answer: " + answer.error
                                                                        : std::string("answer to another message");
    print_http("http: %s from %s: %s", request.getName(), host, why);
    request.completeWithoutAnswer(why);
    return;
  }
  // Reached only after a matching, decoded answer, so a host that failed is not put first for
  // later logins.
  if (exchange.rememberHost) {
    endpoints().LoginHttpIp = host;
    hooks_.rememberLoginHost(host);
  }
  if (request.getName() != kUnloggedMessage) dump_http(answer.body, request.getName());
  // The scheduled callback owns the body and shares the request, as both must outlast this call.
  if (const double delay = hooks_.answerDelay(); delay > 0.0) {
    // Handled as a slow network would deliver it.
    eng::Director::instance().scheduler().scheduleOnce(
        [request = exchange.request, body = std::move(answer.body)] { request->complete(body); }, delay);
    return;
  }
  request.complete(answer.body);
}

}  // namespace mj
