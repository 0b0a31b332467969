#pragma once
// The client of the message servers reached over HTTP: the login server, the log (statistics)
// server, the upload server and the game server's HTTP endpoint.
//
// One request object is one POST of one encoded message (the sproto RPC form with the "package"
// header, packed) to "http://<host>:<port>/<path>?sign=<sign>", where the path is "pb" unless
// the endpoint says otherwise and the sign is the MD5 hex digest of the body followed by the
// signing salt (a deployment setting, never logged). The answer is one packed message of the
// same form answering the request's session. An exchange without an HTTP 200 answer, or whose
// answer does not decode, completes the request with code 0 and the model {code = 0}
// (getFailReason says why).
//
// The login server has two build hosts. The request goes to the stored host (`LoginHttpIp`);
// when that is one of the two build hosts and no HTTP 200 answer comes, the same request goes to
// the other one, and the host that answered is remembered (kLoginHttpIp of the player store).
//
// Completions run inside the HTTP service's poll(), once a frame.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/BuildConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/network/RequestBase.h"
#include "platform/http/HttpService.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {

class HttpClient : public std::enable_shared_from_this<HttpClient> {
  struct MadeByCreate {};

 public:
  // What the client reads of the rest of the app; members left empty take the app's own.
  struct Hooks {
    std::function<ServerEndpoints&()> endpoints;                     // serverEndpoints()
    std::function<std::string()> signSalt;                           // the deployment's signing salt
    std::function<void(const std::string& host)> rememberLoginHost;  // setValue(kLoginHttpIp, host)
    // Seconds by which every answer is handled late (debug builds: the stored network delay
    // "testNetDelay"; release builds: none); 0 or less: at once.
    std::function<double()> answerDelay;
  };
  struct Options {
    std::chrono::milliseconds timeout{15000};
  };

  static constexpr std::string_view kAddressError = "IP错误";
  static constexpr std::string_view kNoData = "请求的数据是nil类型";
  static constexpr std::string_view kNoPackage = "package为空";
  // The one message whose data (an image) is never written to the log.
  static constexpr std::string_view kUnloggedMessage = "resource_upload_review_image";
  // A message whose sender writes its data to the log itself (the player's feedback, quoted so
  // that a line break in it cannot pass for a log line of its own): only its name and size here.
  static constexpr std::string_view kSelfLoggedMessage = "msg_submit_feedback";

  static std::shared_ptr<HttpClient> create(std::shared_ptr<MessageSchemas> schemas, HttpService& service, Hooks hooks,
                                            Options options);
  static std::shared_ptr<HttpClient> create(std::shared_ptr<MessageSchemas> schemas, HttpService& service) {
    return create(std::move(schemas), service, Hooks{}, Options{});
  }
  HttpClient(MadeByCreate, std::shared_ptr<MessageSchemas> schemas, HttpService& service, Hooks hooks, Options options);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Each answers true when the request was handed to the HTTP service; false, logged and kept in
  // lastRefusal(), when it cannot be sent (kAddressError, kNoData, kNoPackage). A refused request
  // never completes.
  bool sendLoginServer(const std::shared_ptr<RequestBase>& request);
  bool sendLogServer(const std::shared_ptr<RequestBase>& request);
  bool sendUploadServer(const std::shared_ptr<RequestBase>& request);
  bool sendGameServer(const std::shared_ptr<RequestBase>& request);
  // The request to an explicit endpoint; an empty path is "pb".
  bool send_proto_request(const std::shared_ptr<RequestBase>& request, const std::string& host, int port,
                          const std::string& path = {});

  const std::string& lastRefusal() const { return lastRefusal_; }
  // Whether a request's fail reason (getFailReason) says that no server was reached at all (the
  // connection refused or unreachable, the name unknown), not that an answer was lost on the way.
  static bool reachedNoServer(const std::string& failReason);
  // HTTP exchanges in flight.
  std::size_t inFlight() const { return inFlight_; }

  // The signed URL of a body to an endpoint (what send_proto_request posts to).
  std::string signedUrl(const std::string& host, int port, const std::string& path, std::string_view body) const;

 private:
  // One exchange; `fallbackHosts` are tried in order while no HTTP 200 answer comes.
  struct Exchange {
    std::shared_ptr<RequestBase> request;
    int port = 0;
    std::string path;
    std::vector<std::string> hosts;  // the host of this attempt first
    bool rememberHost = false;
  };

  bool refuse(std::string_view reason, const RequestBase* request);
  bool start(const std::shared_ptr<RequestBase>& request, std::vector<std::string> hosts, int port, std::string path,
             bool rememberHost);
  bool post(Exchange exchange);
  void finished(Exchange exchange, std::int64_t session, HttpRequest& http);
  void refreshSchema();
  ServerEndpoints& endpoints() const;

  std::shared_ptr<MessageSchemas> schemas_;
  std::uint64_t schemaVersion_ = 0;
  std::unique_ptr<sproto::Host> host_;
  HttpService* service_ = nullptr;
  Hooks hooks_;
  Options options_;
  std::int64_t lastSession_ = 0;
  std::size_t inFlight_ = 0;
  std::string lastRefusal_;
};

}  // namespace mj
