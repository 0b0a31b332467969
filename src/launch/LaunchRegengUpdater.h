#pragma once
// LaunchRegengUpdater: downloads one resource version from the resource server into the
// download folder and completes it.
//
// The manifest "flist.zip" (one zlib stream, inflated with a size bound) is the JSON list
// {"appVersion", "resVersion", "files": [{"name", "md5", "size"}]}. It is outside input: a name
// that is not a plain relative path inside the folder, a digest that is not 32 hexadecimal
// digits, a size out of bounds, a duplicate, an app or resource version other than the one
// asked for, or a stream that does not inflate fails the update before any file is fetched.
//
// Each file is taken from the download folder when a verified copy is there already (a resumed
// download), else from the installed folder when its copy matches, else from the server. A file
// is accepted only when its size and MD5 digest match the manifest; it is written under a
// temporary name and renamed. Once every file is there, stray files are removed and
// RegengInfo.txt is written last; only then does the download count as complete
// (LaunchRegengManager installs it). A failure leaves the installed folder as it was; verified
// files stay in the download folder for the next attempt.
//
// Debug failure points (only with the launcher's kIsDebug): the update fails when, after a file
// arrived, the count of files still to load equals failIndex1 or failIndex2; with
// minDownloadDuration above 0 it waits that many seconds before each next file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/DelayScheduler.h"
#include "app/utils/RegengFiles.h"
#include "launch/LaunchRegengManager.h"
#include "platform/value/Value.h"

namespace mj {

class HttpRequest;
class HttpService;

struct RegengUpdateTarget {
  std::string baseUrl;     // ends in "/": the manifest and the files are found below it
  std::string appVersion;  // the running app's version
  std::int64_t resVersion = 0;
};
struct RegengDebugOptions {
  bool enabled = false;
  std::int64_t failIndex1 = -1;
  std::int64_t failIndex2 = -1;
  double minDownloadDuration = 0.0;
};
struct RegengProgress {
  std::size_t filesDone = 0;
  std::size_t filesTotal = 0;
  std::int64_t bytesDone = 0;
  std::int64_t bytesTotal = 0;
};

class LaunchRegengUpdater : public std::enable_shared_from_this<LaunchRegengUpdater> {
  struct MadeByCreate {};

 public:
  enum class State { kIdle, kManifest, kFiles, kDone, kFailed };
  using Target = RegengUpdateTarget;
  using DebugOptions = RegengDebugOptions;
  using Progress = RegengProgress;
  using FinishedHandler = std::function<void(bool ok, const std::string& reason)>;
  using ProgressHandler = std::function<void(const Progress& progress)>;

  // `regeng` and `service` must outlive the updater; `scheduler` serves the debug waits (none:
  // no wait).
  static std::shared_ptr<LaunchRegengUpdater> create(LaunchRegengManager& regeng, HttpService& service, Target target,
                                                     DebugOptions debug = {},
                                                     std::shared_ptr<DelayScheduler> scheduler = nullptr);
  LaunchRegengUpdater(MadeByCreate, LaunchRegengManager& regeng, HttpService& service, Target target,
                      DebugOptions debug, std::shared_ptr<DelayScheduler> scheduler);
  ~LaunchRegengUpdater();
  LaunchRegengUpdater(const LaunchRegengUpdater&) = delete;
  LaunchRegengUpdater& operator=(const LaunchRegengUpdater&) = delete;

  // Starts with the manifest; a second call does nothing.
  void start();
  // Once the app stage has started the download goes on "in the background": nothing changes
  // for the download itself, but the completed update is installed at the next start.
  void setBackground(bool background) { background_ = background; }
  bool isBackground() const { return background_; }

  State state() const { return state_; }
  bool isRunning() const { return state_ == State::kManifest || state_ == State::kFiles; }
  const Progress& progress() const { return progress_; }
  const std::string& failReason() const { return failReason_; }
  const Target& target() const { return target_; }

  void setOnProgress(ProgressHandler handler) { onProgress_ = std::move(handler); }
  void setOnFinished(FinishedHandler handler) { onFinished_ = std::move(handler); }

 private:
  void onManifest(HttpRequest& done);
  bool prepareDownloadFolder();
  void advance();
  bool takeLocalCopy(const RegengFileEntry& entry);
  void requestFile(const RegengFileEntry& entry);
  void onFile(HttpRequest& done);
  bool store(const RegengFileEntry& entry, std::string_view bytes);
  bool arrived(const RegengFileEntry& entry);
  void complete();
  void fail(std::string reason);
  void post(std::string_view name, const Value& data) const;

  LaunchRegengManager* regeng_ = nullptr;
  HttpService* service_ = nullptr;
  Target target_;
  DebugOptions debug_;
  std::shared_ptr<DelayScheduler> scheduler_;
  DelayScheduler::TaskId waitTask_ = DelayScheduler::kNoTask;

  State state_ = State::kIdle;
  RegengManifest manifest_;
  std::size_t index_ = 0;
  bool waitBeforeNext_ = false;
  bool background_ = false;
  Progress progress_;
  std::string failReason_;
  std::shared_ptr<HttpRequest> request_;
  ProgressHandler onProgress_;
  FinishedHandler onFinished_;
};

}  // namespace mj
