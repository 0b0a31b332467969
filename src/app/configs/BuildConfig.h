#pragma once
// The build's configuration: the release switch with the debug switches that follow from it
// (BuildFlags.h, which most code needs alone), and the default endpoints of the servers.
//
// kIsRelease comes from the build (the CMake option MJ_RELEASE). Host names and the shared
// signing salt belong to the deployment: they are settings gathered in DeploymentSettings, in
// this one place, and are never logged. Ports and paths are fixed by the servers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/BuildFlags.h"

namespace mj {

class Value;

// Values a deployment supplies. The defaults name hosts under a reserved top-level domain, so a
// build that was not given real hosts never talks to anybody's server and plays offline.
struct DeploymentSettings {
  std::string loginHostPrimary = "login1.mahjong.invalid";
  std::string loginHostFallback = "login2.mahjong.invalid";
  std::string resourceHost = "res.mahjong.invalid";  // log and upload servers
  std::string downloadHost = "download.mahjong.invalid";
  std::string paramHost = "param.mahjong.invalid";
  std::string payHost = "pay.mahjong.invalid";
  // The maker's web site (scheme and host), where the privacy policy page is.
  std::string webSiteOrigin = "https://www.mahjong.invalid";
  // Appended to a message body before its MD5 digest signs a post to the login, log and upload
  // servers. 32 hex digits shared with the servers.
  std::string httpSignSalt = "5f2b9c1e7a4d4e08b3c6d9a0e1f27c34";
  // 0: each service on its build port. Otherwise every HTTP service (login, log, upload,
  // parameters, version, downloads, payments) answers on this one port of its host: a server
  // run on one machine for trying the client (`mjtool fake-server`).
  int servicePort = 0;
};

// The deployment of a server at "HOST:PORT" that answers every service: all hosts are HOST and
// servicePort is PORT. Nothing for a malformed address (a host of other characters than
// letters, digits, '.' and '-', or a port outside 1..65535); `error` then says why.
std::optional<DeploymentSettings> singleServerDeployment(std::string_view address, std::string* error = nullptr);

inline constexpr std::uint16_t kBuildLoginHttpPort = 8001;
inline constexpr std::uint16_t kBuildLogHttpPort = 8003;
inline constexpr std::uint16_t kBuildUploadHttpPort = 8003;
inline constexpr std::uint16_t kBuildParamHttpPort = 8080;
inline constexpr std::uint16_t kBuildPayHttpPort = 8008;
inline constexpr std::string_view kMessageHttpPath = "pb";

// The endpoints in use. Built from the deployment; afterwards saved settings (when the player
// store loads), the login answer (game server) and the debug server switch overwrite them.
// Field names are the names the rest of the client uses for these endpoints.
struct ServerEndpoints {
  std::string LoginHttpIp;   // the login host in use
  std::string LoginHttpIp1;  // primary login host
  std::string LoginHttpIp2;  // fallback login host
  int LoginHttpPort = kBuildLoginHttpPort;
  std::string LoginHttpPath = std::string(kMessageHttpPath);
  std::string GameHttpIp;  // none until the login answer gives it
  int GameHttpPort = 0;
  std::string GameHttpPath = std::string(kMessageHttpPath);
  std::string LogHttpIp;
  int LogHttpPort = kBuildLogHttpPort;
  std::string LogHttpPath = std::string(kMessageHttpPath);
  std::string UploadHttpIp;
  int UploadHttpPort = kBuildUploadHttpPort;
  std::string UploadHttpPath = std::string(kMessageHttpPath);
  std::string UserHeadUrl;      // host of the head images
  std::string DownloadBaseUrl;  // host of downloadable resources
  std::string IconBaseUrl;      // "http://<DownloadBaseUrl>/kolt/res/"
  std::string ParamHttpUrl;     // host:port of the online-parameter service
  std::string PayBaseUrl;       // "http://<pay host>:8008"
};

ServerEndpoints makeServerEndpoints(const DeploymentSettings& deployment);

// The deployment settings and the endpoints of this run. Both are made from the defaults on first
// use; setDeploymentSettings replaces the deployment and rebuilds the endpoints from it.
const DeploymentSettings& deploymentSettings();
void setDeploymentSettings(DeploymentSettings settings);
ServerEndpoints& serverEndpoints();

// Overrides endpoints with the ones saved in the player's main store (a map of settings). A
// saved value of the wrong kind (a host that is not text, a port outside 1..65535) is ignored
// and the build's value stays.
void applySavedEndpoints(ServerEndpoints& endpoints, const Value& mainStore);

// The login hosts to try, in order: the saved host first and then the other build host; a saved
// host that is neither build host is tried alone; with none saved, primary then fallback.
std::vector<std::string> loginHostOrder(const ServerEndpoints& endpoints, std::string_view savedHost);

// URL of a head image path; a path that already begins with "http" is used as it is.
std::string userHeadImageUrl(const ServerEndpoints& endpoints, std::string_view path);
// URL of an icon name; a name that already begins with "http" is used as it is.
std::string iconImageUrl(const ServerEndpoints& endpoints, std::string_view name);
// URL polling a payment order. The order id comes from the server, so it is percent-encoded:
// it can only ever be the value of orderId.
std::string payOrderUrl(const ServerEndpoints& endpoints, std::string_view orderId, std::int64_t uid);
// URL asking the online-parameter service for parameters newer than `time`.
std::string paramServiceUrl(const ServerEndpoints& endpoints, std::string_view platformType, std::int64_t time);
// URL of one signed post to a message server.
std::string messageServerUrl(std::string_view host, int port, std::string_view path, std::string_view sign);

// Percent-encodes every byte outside the unreserved set of URLs.
std::string percentEncode(std::string_view text);

}  // namespace mj
