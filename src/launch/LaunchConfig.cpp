#include "launch/LaunchConfig.h"

namespace mj {

LaunchTimings& launchTimings() {
  static LaunchTimings timings;
  return timings;
}

LaunchEndpoints makeLaunchEndpoints(const DeploymentSettings& deployment) {
  LaunchEndpoints e;
  const int one = deployment.servicePort;
  const int paramPort = one > 0 ? one : kBuildParamHttpPort;
  // The version service answers beside the parameter service.
  e.LaunchVersionHttpUrl = deployment.paramHost + ":" + std::to_string(paramPort);
  e.LaunchResHttpUrl = one > 0 ? deployment.downloadHost + ":" + std::to_string(one) : deployment.downloadHost;
  e.LaunchParamHttpUrl = deployment.paramHost + ":" + std::to_string(paramPort);
  e.LaunchLogHttpIp = deployment.resourceHost;
  e.LaunchLogHttpPort = one > 0 ? one : kBuildLogHttpPort;
  return e;
}

LaunchEndpoints& launchEndpoints() {
  static LaunchEndpoints endpoints = makeLaunchEndpoints(deploymentSettings());
  return endpoints;
}

std::string versionServiceUrl(std::string_view host, std::string_view platform, std::int64_t channel,
                              std::string_view appVersion) {
  return "http://" + std::string(host) + "/version_update?platform=" + percentEncode(platform) +
         "&channel=" + std::to_string(channel) + "&appVer=" + percentEncode(appVersion);
}

std::string launchParamServiceUrl(std::string_view host, std::string_view platformType, std::int64_t time) {
  return "http://" + std::string(host) + "/client_parameter?type=" + percentEncode(platformType) +
         "&time=" + std::to_string(time);
}

std::string regengBaseUrl(std::string_view host, std::string_view appVersion, std::int64_t resVersion) {
  return "http://" + std::string(host) + "/regeng/" + percentEncode(appVersion) + "/" + std::to_string(resVersion) +
         "/";
}

}  // namespace mj
