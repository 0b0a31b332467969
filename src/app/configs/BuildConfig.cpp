/*
 * Holds the one set of deployment settings and server endpoints the process uses, and builds
 * request URLs from endpoints. Endpoints are derived from the deployment by makeServerEndpoints,
 * then changed in place by applySavedEndpoints or by callers through the mutable reference from
 * serverEndpoints. Order matters: setDeploymentSettings rebuilds every endpoint, so saved values
 * have to be applied after it. The URL builders take the endpoints as an argument and read no
 * shared state.
 */
#include "app/configs/BuildConfig.h"

#include <cstdio>
#include <memory>

#include "app/configs/SettingKeyConfig.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

// Members are initialised in declaration order, so deployment has to stay above endpoints, whose
// initialiser reads it.
struct BuildState {
  DeploymentSettings deployment;
  ServerEndpoints endpoints = makeServerEndpoints(deployment);
};

BuildState& buildState() {
  static BuildState state;
  return state;
}

// Matches "https" as well, and is case-sensitive; substr clamps to the length, so a text shorter
// than four characters is simply no match.
bool startsWithHttp(std::string_view s) { return s.substr(0, 4) == "http"; }

// An absent value keeps the field silently, while an empty or non-text one keeps it with a
// message. The message names the key only, as hosts are not to be logged.
void takeHost(std::string& field, const Value& saved, std::string_view key) {
  if (saved.isAbsent()) return;
  if (!saved.isString() || saved.str().empty()) {
    std::fprintf(stderr, "[app] ignored saved endpoint %.*s: not a host text\n", static_cast<int>(key.size()),
                 key.data());
    return;
  }
  field = saved.str();
}

void takePort(int& field, const Value& saved, std::string_view key) {
  if (saved.isAbsent()) return;
  const auto n = saved.toNumber();
  // The range test comes before the cast, so a huge number never reaches the conversion to int.
  // The last comparison refuses fractions: 8001.5 casts to 8001, which differs.
  if (!n || *n < 1 || *n > 65535 || *n != static_cast<double>(static_cast<int>(*n))) {
    std::fprintf(stderr, "[app] ignored saved endpoint %.*s: not a port\n", static_cast<int>(key.size()), key.data());
    return;
  }
  field = static_cast<int>(*n);
}

}  // namespace

std::optional<DeploymentSettings> singleServerDeployment(std::string_view address, std::string* error) {
  auto refuse = [error](const char* why) -> std::optional<DeploymentSettings> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Splitting at the last colon leaves any earlier one in the host, where the character check
  // refuses it: "a:b:80" gives host "a:b".
  const std::size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return refuse("the address is not HOST:PORT");
  const std::string_view host = address.substr(0, colon);
  const std::string_view port = address.substr(colon + 1);
  if (host.empty()) return refuse("the address names no host");
  for (const char c : host) {
    const bool fits =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!fits) return refuse("the host holds a character other than letters, digits, '.' and '-'");
  }
  int number = 0;
  // Five digits at most keep the sum below 100000, so it cannot overflow an int; leading zeros
  // pass, "00080" being port 80.
  if (port.empty() || port.size() > 5) return refuse("the port is not a number from 1 to 65535");
  for (const char c : port) {
    if (c < '0' || c > '9') return refuse("the port is not a number from 1 to 65535");
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 65535) return refuse("the port is not a number from 1 to 65535");
  // The web site origin and the signing salt keep their defaults, since an address supplies
  // neither.
  DeploymentSettings d;
  const std::string h(host);
  d.loginHostPrimary = h;
  d.loginHostFallback = h;
  d.resourceHost = h;
  d.downloadHost = h;
  d.paramHost = h;
  d.payHost = h;
  d.servicePort = number;
  return d;
}

ServerEndpoints makeServerEndpoints(const DeploymentSettings& d) {
  ServerEndpoints e;
  const int one = d.servicePort;
  auto portOf = [one](int buildPort) { return one > 0 ? one : buildPort; };
  // Hosts that are used without a port of their own carry the one port.
  const std::string download = one > 0 ? d.downloadHost + ":" + std::to_string(one) : d.downloadHost;
  e.LoginHttpIp = d.loginHostPrimary;
  e.LoginHttpIp1 = d.loginHostPrimary;
  e.LoginHttpIp2 = d.loginHostFallback;
  e.LoginHttpPort = portOf(kBuildLoginHttpPort);
  e.LogHttpIp = d.resourceHost;
  e.LogHttpPort = portOf(kBuildLogHttpPort);
  e.UploadHttpIp = d.resourceHost;
  e.UploadHttpPort = portOf(kBuildUploadHttpPort);
  e.UserHeadUrl = download;
  e.DownloadBaseUrl = download;
  e.IconBaseUrl = "http://" + download + "/kolt/res/";
  // This value carries its port but no scheme, whereas PayBaseUrl below carries both;
  // paramServiceUrl and payOrderUrl rely on that difference.
  e.ParamHttpUrl = d.paramHost + ":" + std::to_string(portOf(kBuildParamHttpPort));
  e.PayBaseUrl = "http://" + d.payHost + ":" + std::to_string(portOf(kBuildPayHttpPort));
  return e;
}

const DeploymentSettings& deploymentSettings() { return buildState().deployment; }

void setDeploymentSettings(DeploymentSettings settings) {
  BuildState& s = buildState();
  s.deployment = std::move(settings);
  // Assigning into the same object keeps references from serverEndpoints() valid, but drops every
  // override made through them.
  s.endpoints = makeServerEndpoints(s.deployment);
}

ServerEndpoints& serverEndpoints() { return buildState().endpoints; }

void applySavedEndpoints(ServerEndpoints& e, const Value& store) {
  if (!store.isMap()) return;
  takeHost(e.LoginHttpIp, store[kLoginHttpIp], kLoginHttpIp);
  takePort(e.LoginHttpPort, store[kLoginHttpPort], kLoginHttpPort);
  takeHost(e.LogHttpIp, store[kLogHttpIp], kLogHttpIp);
  takePort(e.LogHttpPort, store[kLogHttpPort], kLogHttpPort);
  takeHost(e.UploadHttpIp, store[kUploadHttpIp], kUploadHttpIp);
  takePort(e.UploadHttpPort, store[kUploadHttpPort], kUploadHttpPort);
  // The last three are replaced whole, so a saved parameter address needs its own port and a saved
  // payment address its scheme too.
  takeHost(e.ParamHttpUrl, store[kParamHttpUrl], kParamHttpUrl);
  takeHost(e.UserHeadUrl, store[kUserHeadUrl], kUserHeadUrl);
  takeHost(e.PayBaseUrl, store[kPayBaseUrl], kPayBaseUrl);
}

std::vector<std::string> loginHostOrder(const ServerEndpoints& e, std::string_view saved) {
  if (saved.empty()) return {e.LoginHttpIp1, e.LoginHttpIp2};
  if (saved == e.LoginHttpIp1) return {e.LoginHttpIp1, e.LoginHttpIp2};
  if (saved == e.LoginHttpIp2) return {e.LoginHttpIp2, e.LoginHttpIp1};
  // An unknown saved host gets no fallback.
  return {std::string(saved)};
}

std::string userHeadImageUrl(const ServerEndpoints& e, std::string_view path) {
  if (startsWithHttp(path)) return std::string(path);
  return "http://" + e.UserHeadUrl + "/kolt/res/" + std::string(path);
}

std::string iconImageUrl(const ServerEndpoints& e, std::string_view name) {
  if (startsWithHttp(name)) return std::string(name);
  return e.IconBaseUrl + "icon_img/" + std::string(name);
}

std::string payOrderUrl(const ServerEndpoints& e, std::string_view orderId, std::int64_t uid) {
  return e.PayBaseUrl + "/user/order?orderId=" + percentEncode(orderId) + "&uid=" + std::to_string(uid);
}

std::string paramServiceUrl(const ServerEndpoints& e, std::string_view platformType, std::int64_t time) {
  return "http://" + e.ParamHttpUrl + "/client_parameter?type=" + percentEncode(platformType) +
         "&time=" + std::to_string(time);
}

std::string messageServerUrl(std::string_view host, int port, std::string_view path, std::string_view sign) {
  // The slash is added here, so the path is passed without a leading one, as in "pb".
  return "http://" + std::string(host) + ":" + std::to_string(port) + "/" + std::string(path) +
         "?sign=" + percentEncode(sign);
}

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte above 0x7F would be negative and its shift would index outside
    // kHex.
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                            u == '_' || u == '.' || u == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      // High half first: a space, 0x20, becomes "%20", and a multi-byte UTF-8 character gives one
      // such triple per byte.
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0xF]);
    }
  }
  return out;
}

}  // namespace mj
