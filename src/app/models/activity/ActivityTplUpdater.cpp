/*
 * Brings one template folder in line with a signed manifest on a server, one HTTP request at a
 * time. update() starts a chain in which each completion handler starts the next step: manifest,
 * signature, check and parse, then the files. index_ marks the file being handled, and nextFile()
 * and onFile() hand over to each other until the list is used up. Unless the updater is dropped
 * first, a started run ends in finishSuccess() or finishFailure(), which clear running_ and report
 * the outcome. installedVersion() works apart from this chain, from the disk alone.
 */
#include "app/models/activity/ActivityTplUpdater.h"

#include <filesystem>
#include <system_error>

#include "app/configs/BuildConfig.h"
#include "app/models/activity/ActivityTplSigning.h"
#include "app/utils/Log.h"
#include "app/utils/RegengFiles.h"
#include "engine/files/FileUtils.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpService.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

constexpr std::chrono::milliseconds kManifestTimeout{15000};
constexpr std::chrono::milliseconds kFileTimeout{30000};

using regeng::matches;
using regeng::readWholeFile;
using regeng::writeReplacing;

// A path on the deployment's download host, as the other downloads of the client are addressed.
std::string onDownloadHost(const std::string& path) {
  const DeploymentSettings& d = deploymentSettings();
  std::string url = "http://" + d.downloadHost;
  if (d.servicePort > 0) url += ":" + std::to_string(d.servicePort);
  return url + path;
}

// The package address of a local manifest; empty when it names none usable.
std::string packageUrlOf(const std::string& localManifestPath) {
  eng::FileUtils& files = eng::FileUtils::instance();
  const auto text = files.getDataFromFile(localManifestPath);
  if (!text) return {};
  const auto v = Value::parseJson(*text);
  if (!v || !v->isMap()) {
    print_manager("activity template manifest %s is not a JSON object", localManifestPath);
    return {};
  }
  std::string url = (*v)["packageUrl"].asString();
  // A path such as /activity_tpl_7/ gets the download host in front. One containing ".." is left
  // as it is, so it fails the http test below and no address comes back.
  if (url.starts_with("/") && url.find("..") == std::string::npos) url = onDownloadHost(url);
  const bool http = url.starts_with("http://") || url.starts_with("https://");
  // The http test comes first, so back() is not called on an empty string. The closing slash is
  // needed because file names are appended directly: /activity_tpl_7/ plus flist.zip.
  if (!http || url.back() != '/') {
    print_manager("activity template manifest %s names no package address", localManifestPath);
    return {};
  }
  return url;
}

}  // namespace

std::shared_ptr<ActivityTplUpdater> ActivityTplUpdater::create(std::string localManifestPath, std::string folder,
                                                               std::string templateName, HttpService& service) {
  // make_shared needs a public constructor, hence the private tag type. Shared ownership is
  // required, since report() calls shared_from_this().
  return std::make_shared<ActivityTplUpdater>(MadeByCreate{}, std::move(localManifestPath), std::move(folder),
                                              std::move(templateName), service);
}

ActivityTplUpdater::ActivityTplUpdater(MadeByCreate, std::string localManifestPath, std::string folder,
                                       std::string templateName, HttpService& service)
    : localManifestPath_(std::move(localManifestPath)),
      folder_(std::move(folder)),
      templateName_(std::move(templateName)),
      service_(&service) {
  // Read once here: a local manifest that turns up later is not noticed by this object.
  packageUrl_ = packageUrlOf(localManifestPath_);
}

ActivityTplUpdater::~ActivityTplUpdater() {
  // By now the weak pointer in the completion has expired, so a late completion reaches no
  // handler.
  if (request_) request_->abort();
}

void ActivityTplUpdater::report(const Event& event) {
  // The listener may drop this updater; keep it alive for the call.
  auto keep = shared_from_this();
  if (listener_) listener_(event);
}

bool ActivityTplUpdater::get(const std::string& url, std::chrono::milliseconds timeout,
                             void (ActivityTplUpdater::*handler)(HttpRequest&)) {
  request_ = HttpRequest::create(HttpMethod::Get, url);
  request_->setResponseType(HttpResponseType::Binary);
  request_->setTimeout(timeout);
  // Held weakly: the updater owns the request and the request its completion, so a strong pointer
  // would form a cycle and keep a dropped updater alive.
  std::weak_ptr<ActivityTplUpdater> self = weak_from_this();
  request_->setOnComplete([self, handler](HttpRequest& done) {
    if (auto alive = self.lock()) ((*alive).*handler)(done);
  });
  return request_->send(*service_);
}

void ActivityTplUpdater::update() {
  if (running_) return;
  if (!isLocalManifestLoaded()) {
    report({kErrorNoLocalManifest, Stage::kManifest, 0, {}, "no local manifest"});
    return;
  }
  running_ = true;
  manifestBytes_.clear();
  signature_.clear();
  if (!get(packageUrl_ + std::string(kTplManifestName), kManifestTimeout, &ActivityTplUpdater::onManifest)) {
    finishFailure(kErrorDownloadManifest, {}, "the manifest request could not be sent");
  }
}

void ActivityTplUpdater::onManifest(HttpRequest& done) {
  request_.reset();
  if (!done.succeeded()) {
    finishFailure(kErrorDownloadManifest, {},
                  "manifest download failed (status " + std::to_string(done.status()) + ")");
    return;
  }
  // Kept exactly as received, since the signature covers these compressed bytes and the same bytes
  // are written to the folder at the end.
  manifestBytes_ = done.responseBytes();
  if (!get(packageUrl_ + std::string(kTplSignatureName), kManifestTimeout, &ActivityTplUpdater::onSignature)) {
    finishFailure(kErrorVerifyManifest, {}, "the signature request could not be sent");
  }
}

void ActivityTplUpdater::onSignature(HttpRequest& done) {
  request_.reset();
  if (!done.succeeded()) {
    finishFailure(kErrorVerifyManifest, {},
                  "the manifest is not signed (status " + std::to_string(done.status()) + ")");
    return;
  }
  signature_ = done.responseBytes();
  // Checked before anything of the manifest is read.
  if (!verifyTemplateManifest(manifestBytes_, signature_)) {
    finishFailure(kErrorVerifyManifest, {}, "the manifest's signature does not hold");
    return;
  }
  report({kUpdateProgression, Stage::kManifest, 100, {}, {}});
  useManifest();
}

void ActivityTplUpdater::useManifest() {
  ManifestParseResult parsed = parseRegengManifest(manifestBytes_);
  if (!parsed.ok) {
    finishFailure(kErrorParseManifest, {}, parsed.error);
    return;
  }
  // One key serves for different templates, so a valid signature alone does not show that the
  // manifest belongs to this template.
  if (parsed.manifest.appVersion != templateName_) {
    finishFailure(kErrorParseManifest, {}, "manifest is for " + parsed.manifest.appVersion);
    return;
  }
  manifest_ = std::move(parsed.manifest);
  const auto installed = installedVersion(folder_, templateName_);
  if (installed && *installed == manifest_.resVersion) {
    // An equal version is not enough: a manifest published again under version 5 with other
    // digests still goes through the update.
    const auto record = regeng::readRecord(folder_);
    if (record && record->files == manifest_.files) {
      finishSuccess(kAlreadyUpToDate);
      return;
    }
  }
  // From here on the folder is no installed template until the record is written again.
  std::error_code ec;
  fs::create_directories(folder_, ec);
  fs::remove(fs::path(folder_) / std::string(kRegengInfoFileName), ec);
  index_ = 0;
  nextFile();
}

void ActivityTplUpdater::nextFile() {
  // Files that already match are skipped without a request or a report, so an update repeated
  // after an interruption fetches only what differs: with 10 files of which 8 match, 2 are
  // requested.
  while (index_ < manifest_.files.size()) {
    const RegengFileEntry& entry = manifest_.files[index_];
    if (!matches(fs::path(folder_) / entry.name, entry)) {
      if (!get(regengFileUrl(packageUrl_, entry.name), kFileTimeout, &ActivityTplUpdater::onFile)) {
        finishFailure(kErrorUpdating, entry.name, "the request could not be sent");
      }
      // If the request is under way, onFile() resumes at this same index_; if it could not be
      // sent, the run has already ended.
      return;
    }
    ++index_;
  }
  // Only this manifest's verified files stay beside the record, with the signed manifest itself.
  regeng::removeStrayFiles(folder_, manifest_.files, {kTplManifestName, kTplSignatureName});
  if (!writeReplacing(fs::path(folder_) / std::string(kTplManifestName), manifestBytes_) ||
      !writeReplacing(fs::path(folder_) / std::string(kTplSignatureName), signature_)) {
    finishFailure(kErrorUpdating, std::string(kTplManifestName), "the signed manifest cannot be kept");
    return;
  }
  // useManifest() removed the old record, so a run that stops before this point leaves
  // installedVersion() without one to go by.
  if (!regeng::writeRecord(folder_, manifest_)) {
    finishFailure(kErrorUpdating, std::string(kRegengInfoFileName), "the record cannot be written");
    return;
  }
  finishSuccess(kUpdateFinished);
}

void ActivityTplUpdater::onFile(HttpRequest& done) {
  request_.reset();
  if (!running_ || index_ >= manifest_.files.size()) return;
  const RegengFileEntry entry = manifest_.files[index_];
  if (!done.succeeded()) {
    finishFailure(kErrorUpdating, entry.name, "download failed (status " + std::to_string(done.status()) + ")");
    return;
  }
  const std::string& bytes = done.responseBytes();
  if (static_cast<std::int64_t>(bytes.size()) != entry.size || md5Hex(bytes) != entry.md5) {
    finishFailure(kErrorUpdating, entry.name, "does not match its manifest digest");
    return;
  }
  if (!writeReplacing(fs::path(folder_) / entry.name, bytes)) {
    finishFailure(kErrorUpdating, entry.name, "cannot be written");
    return;
  }
  ++index_;
  // Whole percent of the list, rounded down, skipped files included: with 4 files, the first 2
  // already matching, the first report after a download is 3 * 100 / 4 = 75.
  report({kUpdateProgression,
          Stage::kFiles,
          static_cast<int>(index_ * 100 / std::max<std::size_t>(manifest_.files.size(), 1)),
          {},
          {}});
  if (running_) nextFile();
}

void ActivityTplUpdater::finishSuccess(EventCode code) {
  // Cleared before the report, so a listener may call update() again from inside its callback.
  running_ = false;
  report({code, Stage::kFiles, 100, {}, {}});
}

void ActivityTplUpdater::finishFailure(EventCode code, std::string assetId, std::string message) {
  // Still set when send() refused in get(); the completion handlers reset request_ before they can
  // fail.
  if (request_) {
    request_->abort();
    request_.reset();
  }
  running_ = false;
  // The stage is kFiles even for manifest and signature errors, so a listener has to tell them
  // apart by the code.
  report({code, Stage::kFiles, 0, std::move(assetId), std::move(message)});
}

std::optional<std::int64_t> ActivityTplUpdater::installedVersion(const std::string& folder,
                                                                 std::string_view templateName) {
  const auto record = regeng::readRecord(folder);
  if (!record || record->appVersion != templateName) return std::nullopt;
  // The record stands only for the signed manifest kept beside it.
  const auto manifest = readWholeFile(fs::path(folder) / std::string(kTplManifestName));
  const auto signature = readWholeFile(fs::path(folder) / std::string(kTplSignatureName));
  if (!manifest || !signature || !verifyTemplateManifest(*manifest, *signature)) return std::nullopt;
  const ManifestParseResult signedManifest = parseRegengManifest(*manifest);
  // The record must agree with the signed manifest: if it said resVersion 6 while the manifest
  // says 5, no version is returned.
  if (!signedManifest.ok || signedManifest.manifest.appVersion != templateName ||
      signedManifest.manifest.resVersion != record->resVersion || signedManifest.manifest.files != record->files) {
    return std::nullopt;
  }
  // One deleted or altered file is enough for the template to count as not installed.
  for (const RegengFileEntry& f : record->files) {
    if (!matches(fs::path(folder) / f.name, f)) return std::nullopt;
  }
  return record->resVersion;
}

}  // namespace mj
