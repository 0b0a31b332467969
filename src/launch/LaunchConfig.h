#pragma once
// The launch stage's boot configuration: design size, its own debug switch, the shipped
// resource version, the hot-update folders and the manifest's name, the key material of its own
// store, the waits of the launch screens and the endpoints of the version, parameter, resource
// and log services. The names of a download folder's records and the limits on what the
// resource server may send belong to the verified downloads' format (app/utils/RegengFiles.h).
//
// The cipher key and secret of the launcher's store are build settings (-DMJ_LAUNCH_XXTEA_KEY,
// -DMJ_LAUNCH_SECRET_KEY), kept apart from the app's store material so that neither stage can
// read the other's files by mistake.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/configs/BuildConfig.h"

namespace mj {

// The launcher honours its debug keys only while this is set (never in a release build).
inline constexpr bool kIsDebug = !kIsRelease;

// The resource version the app ships with; an installed hot update must be newer.
#ifdef MJ_SHIPPED_RES_VERSION
inline constexpr std::int64_t kShippedResVersion = MJ_SHIPPED_RES_VERSION;
#else
inline constexpr std::int64_t kShippedResVersion = 1;
#endif

#ifdef MJ_LAUNCH_XXTEA_KEY
inline constexpr std::string_view kLaunchXXTEAKey = MJ_LAUNCH_XXTEA_KEY;
#else
inline constexpr std::string_view kLaunchXXTEAKey = "mjLaunch#3pV7cQ1z";
#endif
#ifdef MJ_LAUNCH_SECRET_KEY
inline constexpr std::string_view kLaunchSecretKey = MJ_LAUNCH_SECRET_KEY;
#else
inline constexpr std::string_view kLaunchSecretKey = "9d41b7e2c08a4f35b6e1d2c3a4f50718";
#endif

// Files of the writable folder.
inline constexpr std::string_view kLaunchUserDefaultFileName = "launchdefault.data";
// The installed hot update, put in front of the search paths.
inline constexpr std::string_view kRegengFolderName = "regeng/";
// Where an update is downloaded; it becomes the installed folder only once complete.
inline constexpr std::string_view kRegengDownloadFolderName = "regeng_download/";
// What an installed folder is renamed to while a newer one takes its place.
inline constexpr std::string_view kRegengOldFolderName = "regeng_old/";
// The manifest on the resource server: one zlib stream of the JSON file list.
inline constexpr std::string_view kRegengManifestName = "flist.zip";

// Waits of the launch stage, in seconds of the frame clock.
struct LaunchTimings {
  double logoDuration = 1.0;       // the logo stays at least this long
  double versionWait = 3.0;        // the transition screen waits this long for the version answer
  double failedUpdatePause = 1.5;  // a failed hot update shows its text this long, then the app starts
  // Real-time limits of the launcher's requests, in milliseconds.
  long versionRequestMs = 5000;
  long paramRequestMs = 5000;
  long manifestRequestMs = 10000;
  long fileRequestMs = 60000;
  long statisticsRequestMs = 10000;
};
LaunchTimings& launchTimings();

// The launcher's endpoints. LaunchLogHttpIp, LaunchLogHttpPort and LaunchParamHttpUrl are
// replaced at launcher start by the launcher store's saved values (the debug server switch
// writes them).
struct LaunchEndpoints {
  std::string LaunchVersionHttpUrl;  // host[:port] of the version service
  std::string LaunchResHttpUrl;      // host[:port] of the resource server
  std::string LaunchParamHttpUrl;    // host:port of the online-parameter service
  std::string LaunchLogHttpIp;       // the log server
  int LaunchLogHttpPort = kBuildLogHttpPort;
};
LaunchEndpoints makeLaunchEndpoints(const DeploymentSettings& deployment);
LaunchEndpoints& launchEndpoints();

// "http://%s/version_update?platform=%s&channel=%d&appVer=%s"; texts are percent-encoded.
std::string versionServiceUrl(std::string_view host, std::string_view platform, std::int64_t channel,
                              std::string_view appVersion);
// "http://%s/client_parameter?type=%s&time=%d".
std::string launchParamServiceUrl(std::string_view host, std::string_view platformType, std::int64_t time);
// The folder of one resource version on the resource server, ending in "/":
// "http://<host>/regeng/<app version>/<resource version>/".
std::string regengBaseUrl(std::string_view host, std::string_view appVersion, std::int64_t resVersion);

}  // namespace mj
