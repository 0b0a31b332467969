#include "launch/LaunchRegengUpdater.h"

#include <filesystem>
#include <system_error>

#include "app/utils/LaunchMsgBus.h"
#include "app/utils/RegengFiles.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchLog.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

using regeng::matches;
using regeng::readWholeFile;
using regeng::writeReplacing;

std::string targetText(const LaunchRegengUpdater::Target& t) {
  return Value::map({{"appVersion", t.appVersion}, {"resVersion", t.resVersion}}).toJson();
}

}  // namespace

std::shared_ptr<LaunchRegengUpdater> LaunchRegengUpdater::create(LaunchRegengManager& regeng, HttpService& service,
                                                                 Target target, DebugOptions debug,
                                                                 std::shared_ptr<DelayScheduler> scheduler) {
  return std::make_shared<LaunchRegengUpdater>(MadeByCreate{}, regeng, service, std::move(target), debug,
                                               std::move(scheduler));
}

LaunchRegengUpdater::LaunchRegengUpdater(MadeByCreate, LaunchRegengManager& regeng, HttpService& service, Target target,
                                         DebugOptions debug, std::shared_ptr<DelayScheduler> scheduler)
    : regeng_(&regeng),
      service_(&service),
      target_(std::move(target)),
      debug_(debug),
      scheduler_(std::move(scheduler)) {}

LaunchRegengUpdater::~LaunchRegengUpdater() {
  if (request_) request_->abort();
  if (scheduler_ && waitTask_ != DelayScheduler::kNoTask) scheduler_->cancel(waitTask_);
}

void LaunchRegengUpdater::post(std::string_view name, const Value& data) const { sendLaunchMsg(name, data); }

void LaunchRegengUpdater::start() {
  if (state_ != State::kIdle) return;
  state_ = State::kManifest;
  print_launch("hot update %d: fetching the manifest", target_.resVersion);
  request_ = HttpRequest::create(HttpMethod::Get, target_.baseUrl + std::string(kRegengManifestName));
  request_->setResponseType(HttpResponseType::Binary);
  request_->setTimeout(std::chrono::milliseconds(launchTimings().manifestRequestMs));
  std::weak_ptr<LaunchRegengUpdater> self = weak_from_this();
  request_->setOnComplete([self](HttpRequest& done) {
    if (auto alive = self.lock()) alive->onManifest(done);
  });
  if (!request_->send(*service_)) fail("the manifest request could not be sent");
}

void LaunchRegengUpdater::onManifest(HttpRequest& done) {
  request_.reset();
  if (!done.succeeded()) {
    fail("manifest download failed (status " + std::to_string(done.status()) + ")");
    return;
  }
  ManifestParseResult parsed = parseRegengManifest(done.responseBytes());
  if (!parsed.ok) {
    fail(parsed.error);
    return;
  }
  if (parsed.manifest.appVersion != target_.appVersion) {
    fail("manifest is for app version " + parsed.manifest.appVersion);
    return;
  }
  if (parsed.manifest.resVersion != target_.resVersion) {
    fail("manifest is for resource version " + std::to_string(parsed.manifest.resVersion));
    return;
  }
  manifest_ = std::move(parsed.manifest);
  if (!prepareDownloadFolder()) {
    fail("the download folder cannot be prepared");
    return;
  }
  progress_ = Progress{0, manifest_.files.size(), 0, manifest_.totalSize};
  state_ = State::kFiles;
  index_ = 0;
  advance();
}

bool LaunchRegengUpdater::prepareDownloadFolder() {
  const fs::path folder = regeng_->getDownloadDirectory();
  const fs::path targetFile = folder / std::string(kRegengTargetFileName);
  std::error_code ec;
  const std::optional<std::string> previous = readWholeFile(targetFile);
  if (!previous || *previous != targetText(target_)) {
    // What lies there belongs to another version: start afresh.
    regeng::removeFolder(folder);
  }
  // A complete record means complete for this target; it is rewritten at the end anyway.
  fs::remove(folder / std::string(kRegengInfoFileName), ec);
  fs::create_directories(folder, ec);
  if (ec) return false;
  return writeReplacing(targetFile, targetText(target_));
}

void LaunchRegengUpdater::advance() {
  while (state_ == State::kFiles) {
    if (index_ >= manifest_.files.size()) {
      complete();
      return;
    }
    if (waitBeforeNext_) {
      waitBeforeNext_ = false;
      if (scheduler_) {
        std::weak_ptr<LaunchRegengUpdater> self = weak_from_this();
        waitTask_ = scheduler_->scheduleOnce(debug_.minDownloadDuration, [self] {
          if (auto alive = self.lock()) {
            alive->waitTask_ = DelayScheduler::kNoTask;
            alive->advance();
          }
        });
        return;
      }
    }
    const RegengFileEntry& entry = manifest_.files[index_];
    if (!takeLocalCopy(entry)) {
      requestFile(entry);
      return;
    }
    if (!arrived(entry)) return;
  }
}

bool LaunchRegengUpdater::takeLocalCopy(const RegengFileEntry& entry) {
  const fs::path staged = fs::path(regeng_->getDownloadDirectory()) / entry.name;
  if (matches(staged, entry)) return true;
  const fs::path installed = fs::path(regeng_->getRegengDirectory()) / entry.name;
  if (!matches(installed, entry)) return false;
  const std::optional<std::string> bytes = readWholeFile(installed);
  return bytes && writeReplacing(staged, *bytes);
}

void LaunchRegengUpdater::requestFile(const RegengFileEntry& entry) {
  request_ = HttpRequest::create(HttpMethod::Get, regengFileUrl(target_.baseUrl, entry.name));
  request_->setResponseType(HttpResponseType::Binary);
  request_->setTimeout(std::chrono::milliseconds(launchTimings().fileRequestMs));
  std::weak_ptr<LaunchRegengUpdater> self = weak_from_this();
  request_->setOnComplete([self](HttpRequest& done) {
    if (auto alive = self.lock()) alive->onFile(done);
  });
  if (!request_->send(*service_)) fail("the request of " + entry.name + " could not be sent");
}

void LaunchRegengUpdater::onFile(HttpRequest& done) {
  request_.reset();
  if (state_ != State::kFiles || index_ >= manifest_.files.size()) return;
  const RegengFileEntry& entry = manifest_.files[index_];
  if (!done.succeeded()) {
    fail(entry.name + " download failed (status " + std::to_string(done.status()) + ")");
    return;
  }
  const std::string& bytes = done.responseBytes();
  if (static_cast<std::int64_t>(bytes.size()) != entry.size) {
    fail(entry.name + " has " + std::to_string(bytes.size()) + " bytes, the manifest says " +
         std::to_string(entry.size));
    return;
  }
  if (md5Hex(bytes) != entry.md5) {
    fail(entry.name + " does not match its digest");
    return;
  }
  if (!store(entry, bytes)) {
    fail(entry.name + " cannot be written");
    return;
  }
  if (arrived(entry)) advance();
}

bool LaunchRegengUpdater::store(const RegengFileEntry& entry, std::string_view bytes) {
  return writeReplacing(fs::path(regeng_->getDownloadDirectory()) / entry.name, bytes);
}

bool LaunchRegengUpdater::arrived(const RegengFileEntry& entry) {
  ++progress_.filesDone;
  progress_.bytesDone += entry.size;
  ++index_;
  if (onProgress_) onProgress_(progress_);
  post(kLaunchRegengProgressEvent, Value::map({{"filesDone", static_cast<std::int64_t>(progress_.filesDone)},
                                               {"filesTotal", static_cast<std::int64_t>(progress_.filesTotal)},
                                               {"bytesDone", progress_.bytesDone},
                                               {"bytesTotal", progress_.bytesTotal}}));
  if (debug_.enabled) {
    const auto remaining = static_cast<std::int64_t>(progress_.filesTotal - progress_.filesDone);
    if (remaining == debug_.failIndex1 || remaining == debug_.failIndex2) {
      fail("debug failure point with " + std::to_string(remaining) + " files to load");
      return false;
    }
    waitBeforeNext_ = debug_.minDownloadDuration > 0.0;
  }
  return true;
}

void LaunchRegengUpdater::complete() {
  const fs::path folder = regeng_->getDownloadDirectory();
  // Only verified files of this manifest stay: nothing else may reach the search paths.
  regeng::removeStrayFiles(folder, manifest_.files, {kRegengTargetFileName});
  if (!regeng::writeRecord(folder, manifest_)) {
    fail("the record of the update cannot be written");
    return;
  }
  state_ = State::kDone;
  print_launch("hot update %d downloaded (%d files)", manifest_.resVersion,
               static_cast<std::int64_t>(manifest_.files.size()));
  post(kLaunchRegengFinishedEvent, Value::map({{"ok", true}, {"reason", ""}, {"resVersion", manifest_.resVersion}}));
  if (onFinished_) onFinished_(true, {});
}

void LaunchRegengUpdater::fail(std::string reason) {
  if (request_) {
    request_->abort();
    request_.reset();
  }
  state_ = State::kFailed;
  failReason_ = std::move(reason);
  print_launch("hot update %d failed: %s", target_.resVersion, failReason_);
  post(kLaunchRegengFinishedEvent,
       Value::map({{"ok", false}, {"reason", failReason_}, {"resVersion", target_.resVersion}}));
  if (onFinished_) onFinished_(false, failReason_);
}

}  // namespace mj
