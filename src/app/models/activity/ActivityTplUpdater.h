#pragma once
// ActivityTplUpdater: the manifest-driven downloader of one activity template.
//
// It is made with the template's local manifest (shipped with the app, found through the file
// search paths: JSON {"packageUrl": "http://.../activity_tpl_7/"}, or a path "/activity_tpl_7/"
// on the deployment's download host) and the template's folder in the writable area. On update()
// it fetches the remote manifest "flist.zip" below packageUrl and its signature "flist.sig"
// (ActivityTplSigning.h), and refuses both unless the signature holds under the client's public
// key: nothing of an unsigned, wrongly signed or altered manifest is read, fetched or kept. The
// manifest is the bounded zlib manifest of the resource hot update ({"appVersion": the
// template's name, "resVersion": its version, "files": [{name, md5, size}]}, read by
// parseRegengManifest). A file is accepted only when its size and MD5 digest match the signed
// manifest; it is written under a temporary name and renamed. The folder's record
// (RegengInfo.txt, the manifest's names and digests) is removed before the first file and
// written last, after the signed manifest and its signature, so a folder counts as an installed
// template only after an update in which every file matched; installedVersion checks the kept
// signature again.
//
// Reports go to one listener, on the frame thread, each with its event code (the outcome code of
// the statistics): progress of the manifest and of the files, no local manifest, manifest
// download failed, manifest parse failed, an error while updating one file, already up to date,
// update finished.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/RegengFiles.h"

namespace mj {

class HttpRequest;
class HttpService;

class ActivityTplUpdater : public std::enable_shared_from_this<ActivityTplUpdater> {
  struct MadeByCreate {};

 public:
  enum EventCode : int {
    kErrorNoLocalManifest = 0,
    kUpdateProgression = 1,
    kErrorDownloadManifest = 2,
    kErrorParseManifest = 3,
    kAlreadyUpToDate = 4,
    kUpdateFinished = 5,
    kErrorUpdating = 6,
    // The manifest has no signature, or one that does not hold under the client's key.
    kErrorVerifyManifest = 7,
  };
  enum class Stage { kManifest, kFiles };
  struct Event {
    EventCode code = kUpdateProgression;
    Stage stage = Stage::kFiles;  // of a progress report
    int percent = 0;
    std::string assetId;  // the file of an updating error
    std::string message;
  };
  using Listener = std::function<void(const Event& event)>;

  // `folder` ends in "/"; `templateName` is what the remote manifest's appVersion must say.
  static std::shared_ptr<ActivityTplUpdater> create(std::string localManifestPath, std::string folder,
                                                    std::string templateName, HttpService& service);
  ActivityTplUpdater(MadeByCreate, std::string localManifestPath, std::string folder, std::string templateName,
                     HttpService& service);
  ~ActivityTplUpdater();
  ActivityTplUpdater(const ActivityTplUpdater&) = delete;
  ActivityTplUpdater& operator=(const ActivityTplUpdater&) = delete;

  // Whether the local manifest was found and names a usable package address.
  bool isLocalManifestLoaded() const { return !packageUrl_.empty(); }
  void setListener(Listener listener) { listener_ = std::move(listener); }
  bool hasListener() const { return static_cast<bool>(listener_); }
  // Starts; a second call while running does nothing.
  void update();
  bool isRunning() const { return running_; }
  const std::string& packageUrl() const { return packageUrl_; }

  // The installed version of the template in `folder`: the record's version when the record
  // names `templateName` and every listed file is there with its size and digest; none
  // otherwise.
  static std::optional<std::int64_t> installedVersion(const std::string& folder, std::string_view templateName);

 private:
  void onManifest(HttpRequest& done);
  void onSignature(HttpRequest& done);
  void useManifest();
  bool get(const std::string& url, std::chrono::milliseconds timeout,
           void (ActivityTplUpdater::*handler)(HttpRequest&));
  void nextFile();
  void onFile(HttpRequest& done);
  void finishSuccess(EventCode code);
  void finishFailure(EventCode code, std::string assetId, std::string message);
  void report(const Event& event);

  std::string localManifestPath_;
  std::string folder_;
  std::string templateName_;
  HttpService* service_ = nullptr;
  std::string packageUrl_;
  std::string manifestBytes_;
  std::string signature_;
  RegengManifest manifest_;
  std::size_t index_ = 0;
  bool running_ = false;
  std::shared_ptr<HttpRequest> request_;
  Listener listener_;
};

}  // namespace mj
