#include "app/configs/BuildConfig.h"

#include <cstdio>
#include <memory>

#include "app/configs/SettingKeyConfig.h"

namespace mj {
namespace {

struct BuildState {
  DeploymentSettings deployment;
  ServerEndpoints endpoints = makeServerEndpoints(deployment);
};

BuildState& buildState() {
  static BuildState state;
  return state;
}

bool startsWithHttp(std::string_view s) { return s.substr(0, 4) == "http"; }

void takeHost(std::string& field, const Value& saved, std::string_view key) {
  if (saved.isAbsent()) return;
  if (!saved.isString() || saved.str().empty()) {
    std::fprintf(stderr, "[app] ignored saved endpoint %.*s: not a host text\n", static_cast<int>(key.size()), key.data());
    return;
  }
  field = saved.str();
}

void takePort(int& field, const Value& saved, std::string_view key) {
  if (saved.isAbsent()) return;
  const auto n = saved.toNumber();
  if (!n || *n < 1 || *n > 65535 || *n != static_cast<double>(static_cast<int>(*n))) {
    std::fprintf(stderr, "[app] ignored saved endpoint %.*s: not a port\n", static_cast<int>(key.size()), key.data());
    return;
  }
  field = static_cast<int>(*n);
}

}  // namespace

ServerEndpoints makeServerEndpoints(const DeploymentSettings& d) {
  ServerEndpoints e;
  e.LoginHttpIp = d.loginHostPrimary;
  e.LoginHttpIp1 = d.loginHostPrimary;
  e.LoginHttpIp2 = d.loginHostFallback;
  e.LogHttpIp = d.resourceHost;
  e.UploadHttpIp = d.resourceHost;
  e.UserHeadUrl = d.downloadHost;
  e.DownloadBaseUrl = d.downloadHost;
  e.IconBaseUrl = "http://" + d.downloadHost + "/kolt/res/";
  e.ParamHttpUrl = d.paramHost + ":" + std::to_string(kBuildParamHttpPort);
  e.PayBaseUrl = "http://" + d.payHost + ":" + std::to_string(kBuildPayHttpPort);
  return e;
}

const DeploymentSettings& deploymentSettings() { return buildState().deployment; }

void setDeploymentSettings(DeploymentSettings settings) {
  BuildState& s = buildState();
  s.deployment = std::move(settings);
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
  takeHost(e.ParamHttpUrl, store[kParamHttpUrl], kParamHttpUrl);
  takeHost(e.UserHeadUrl, store[kUserHeadUrl], kUserHeadUrl);
  takeHost(e.PayBaseUrl, store[kPayBaseUrl], kPayBaseUrl);
}

std::vector<std::string> loginHostOrder(const ServerEndpoints& e, std::string_view saved) {
  if (saved.empty()) return {e.LoginHttpIp1, e.LoginHttpIp2};
  if (saved == e.LoginHttpIp1) return {e.LoginHttpIp1, e.LoginHttpIp2};
  if (saved == e.LoginHttpIp2) return {e.LoginHttpIp2, e.LoginHttpIp1};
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
  return "http://" + std::string(host) + ":" + std::to_string(port) + "/" + std::string(path) +
         "?sign=" + percentEncode(sign);
}

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                            u == '-' || u == '_' || u == '.' || u == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0xF]);
    }
  }
  return out;
}

}  // namespace mj
