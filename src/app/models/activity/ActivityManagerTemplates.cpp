// Downloaded activity templates: after each activity list the templates that are missing,
// outdated or failed are queued and downloaded one at a time, each file checked against its
// manifest digest; a template is used only once its update ended with every file matching.

#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/models/activity/ActivityManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/RegengFiles.h"
#include "engine/files/FileUtils.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpService.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

// Runs template updates as a chain: templateStep decides and queues, loopUpdateActivityTpls starts
// one task through updateActivityTpl, and onTplEvent turns the updater's events into one of two
// endings. Both endings go through releaseAssetsManager, which starts the next task, so the queue
// moves on only when an attempt ends. versionCache_ remembers the version found for each template,
// absence included, so code that changes a template folder must also erase its entry. Reading goes
// the other way: readActivityTplFile picks the downloaded or the shipped copy by comparing
// versions.
constexpr std::string_view kFinishedEvent = "onActivityUpdateFinished";
constexpr std::string_view kFailedEvent = "ActivityTplUpdateFialed";
constexpr std::string_view kNamePrefix = "activity_tpl_";

// Only names the manager makes itself ("activity_tpl_" and digits) reach the file system.
std::optional<std::int64_t> tplIdOfName(std::string_view name) {
  // At most 18 digits are accepted. The largest id is then 999999999999999999, which fits an
  // int64, so the multiplication below cannot overflow. A bare prefix without digits is refused
  // too.
  if (!name.starts_with(kNamePrefix) || name.size() == kNamePrefix.size() || name.size() > kNamePrefix.size() + 18) {
    return std::nullopt;
  }
  std::int64_t id = 0;
  for (char c : name.substr(kNamePrefix.size())) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // For "activity_tpl_42" the id goes 0, 4, 42.
    id = id * 10 + (c - '0');
  }
  return id;
}

Value optionalValue(const std::optional<std::int64_t>& v) { return v ? Value(*v) : Value(); }

// {tplId, aid, ver, oldVer}, oldVer left out when there was no installed version.
Value taskFields(std::int64_t tplId, std::int64_t aid, std::int64_t ver, const std::optional<std::int64_t>& oldVer) {
  Value fields = Value::map({{"tplId", tplId}, {"aid", aid}, {"ver", ver}});
  if (oldVer) fields.set("oldVer", *oldVer);
  return fields;
}

}  // namespace

std::string ActivityManager::templateName(std::int64_t tplId) {
  return std::string(kNamePrefix) + std::to_string(tplId);
}

std::string ActivityManager::templateFolder(std::int64_t tplId) {
  std::string root = eng::FileUtils::instance().getWritablePath();
  // Callers append relative names directly, so exactly one slash must separate the root from the
  // template name and the result must end in one.
  if (!root.empty() && root.back() != '/') root.push_back('/');
  return root + templateName(tplId) + "/";
}

std::string ActivityManager::localManifestPath(std::int64_t tplId) {
  return "manifest/activity_tpl/" + templateName(tplId) + ".manifest";
}

std::string ActivityManager::shippedTemplateFolder(std::int64_t tplId) {
  // The app package's own folder, never a search path: a resource update cannot stand in for a
  // shipped template, which is used without a signature.
  std::string root = eng::FileUtils::instance().getDefaultResourceRoot();
  if (!root.empty() && root.back() != '/') root.push_back('/');
  return root + "activity_tpl/" + templateName(tplId) + "/";
}

// A missing file, text that is not JSON and a version that is not an integer all give the same
// answer: there is no shipped copy.
std::optional<std::int64_t> ActivityManager::shippedTemplateVersion(std::int64_t tplId) {
  const auto text = regeng::readWholeFile(fs::path(shippedTemplateFolder(tplId)) / "config/VersionConfig.json");
  if (!text) return std::nullopt;
  const auto v = Value::parseJson(*text);
  if (!v || !(*v)["version"].isInt()) return std::nullopt;
  return (*v)["version"].asInt();
}

std::optional<std::int64_t> ActivityManager::getActivityTplVer(std::string_view name) {
  const auto tplId = tplIdOfName(name);
  if (!tplId) return std::nullopt;
  // The cached entry may itself be an empty optional, meaning that no version was found earlier.
  // It is returned as it is, without looking at the disk again.
  if (auto it = versionCache_.find(name); it != versionCache_.end()) return it->second;
  auto version = ActivityTplUpdater::installedVersion(templateFolder(*tplId), name);
  // A shipped template counts unless a newer one was downloaded.
  if (const auto shipped = shippedTemplateVersion(*tplId); shipped && (!version || *version < *shipped))
    version = shipped;
  versionCache_[std::string(name)] = version;
  return version;
}

std::optional<std::int64_t> ActivityManager::getUpdateingActivityTplById(std::int64_t tplId) const {
  return downloading_.contains(tplId) ? std::optional<std::int64_t>(tplId) : std::nullopt;
}

std::optional<std::int64_t> ActivityManager::getUpdateFialedTplId(std::int64_t tplId) const {
  return failed_.contains(tplId) ? std::optional<std::int64_t>(tplId) : std::nullopt;
}

std::shared_ptr<ActivityTplUpdater> ActivityManager::templateUpdater(std::int64_t tplId) const {
  auto it = updaters_.find(tplId);
  return it == updaters_.end() ? nullptr : it->second;
}

void ActivityManager::templateStep(const ActivityData& activity) {
  const std::int64_t tplId = activity.getTplId();
  // An activity without a template has nothing to download.
  if (tplId <= 0) return;
  const std::string name = templateName(tplId);
  // Read before the folder is removed below, because this number travels with the task as oldVer
  // and could not be found afterwards.
  const auto installed = getActivityTplVer(name);
  // A failed template is needed even when a shipped copy already has a sufficient version, so each
  // new activity list gives it another attempt.
  const bool needed = !installed || *installed < activity.getTplVer() || failed_.contains(tplId);
  // Two activities may share a template. The second finds the id in downloading_ and leaves, which
  // keeps the folder of a waiting or running download from being wiped.
  if (!needed || downloading_.contains(tplId)) return;
  const std::string folder = templateFolder(tplId);
  regeng::removeFolder(folder);
  // The cached number described the folder just removed. Until the download ends, a fresh lookup
  // can still find the shipped copy.
  versionCache_.erase(name);
  std::error_code ec;
  fs::create_directories(folder, ec);
  addUpdateingActivityTplId(tplId);
  queue_.push_back({tplId, activity.getId(), activity.getTplVer(), installed});
}

void ActivityManager::loopUpdateActivityTpls() {
  if (queue_.empty()) return;
  // Copied, not referenced: pop_front destroys the queue's element before its fields are used.
  const TplTask task = queue_.front();
  queue_.pop_front();
  updateActivityTpl(task.tplId, task.aid, task.ver, task.oldVer);
}

void ActivityManager::updateActivityTpl(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                                        std::optional<std::int64_t> oldVer) {
  if (auto running = templateUpdater(tplId)) {
    // A running update for the same template is left alone and this call has no effect.
    // resetUpdateActivityTpl avoids this by dropping the updater first.
    if (running->isRunning()) return;
    // What is left of a failed attempt is dropped; the download starts anew.
    running->setListener(nullptr);
    updaters_.erase(tplId);
  }
  HttpService& service = http_ ? *http_ : HttpService::shared();
  auto updater =
      ActivityTplUpdater::create(localManifestPath(tplId), templateFolder(tplId), templateName(tplId), service);
  // Stored before the manifest test, so that the failure path finds the updater by its id, and so
  // that the object stays alive while it downloads.
  updaters_[tplId] = updater;
  if (!updater->isLocalManifestLoaded()) {
    // This failure is reported within the call itself. It also starts the next queued task, so
    // several tasks without a local manifest end one inside the other.
    activityTplUpdateFialed(tplId, aid, ver, oldVer, templateFolder(tplId), ActivityTplUpdater::kErrorNoLocalManifest);
    return;
  }
  const TplTask task{tplId, aid, ver, oldVer};
  // The updater can outlive the manager. The listener therefore holds only a weak handle and does
  // nothing once self_ is gone.
  std::weak_ptr<ActivityManager*> weak = self_;
  updater->setListener([weak, tplId, task](const ActivityTplUpdater::Event& event) {
    if (auto alive = weak.lock()) (*alive)->onTplEvent(tplId, task, event);
  });
  updater->update();
}

// Progress is only logged, and the other listed codes end the attempt. The failure cases fall
// through on purpose: codes with more detail enter higher up, log it and then share the one call
// that records the failure.
void ActivityManager::onTplEvent(std::int64_t tplId, const TplTask& task, const ActivityTplUpdater::Event& event) {
  switch (event.code) {
    case ActivityTplUpdater::kUpdateProgression:
      if (event.stage == ActivityTplUpdater::Stage::kManifest) {
        print_manager("Manifest file: %d%%", event.percent);
      } else {
        print_manager("%d%%", event.percent);
      }
      return;
    case ActivityTplUpdater::kAlreadyUpToDate:
    case ActivityTplUpdater::kUpdateFinished:
      // The task's fields are passed by value. Clearing the listener on the way may destroy the
      // closure that owns the task, so it must not be read after this call.
      activityTplUpdateFinished(tplId, task.aid, task.ver, task.oldVer, event.code);
      return;
    case ActivityTplUpdater::kErrorUpdating:
      print_manager("activity template %d: %s %s", tplId, event.assetId, event.message);
      [[fallthrough]];
    case ActivityTplUpdater::kErrorVerifyManifest:
      print_manager("activity template %d: %s", tplId, event.message);
      [[fallthrough]];
    case ActivityTplUpdater::kErrorNoLocalManifest:
    case ActivityTplUpdater::kErrorDownloadManifest:
    case ActivityTplUpdater::kErrorParseManifest:
      activityTplUpdateFialed(tplId, task.aid, task.ver, task.oldVer, templateFolder(tplId), event.code);
      return;
  }
}

void ActivityManager::releaseAssetsManager(std::int64_t tplId, bool release) {
  // The local shared pointer keeps the updater alive through the erase, which matters because this
  // usually runs inside one of its own events.
  if (auto updater = templateUpdater(tplId)) {
    updater->setListener(nullptr);
    if (release) updaters_.erase(tplId);
  }
  // Runs even when no updater was found, so that the queue cannot stall. A next task that fails at
  // once sends its failure message from in here, before the caller has sent its own.
  loopUpdateActivityTpls();
}

void ActivityManager::activityTplUpdateFinished(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                                                std::optional<std::int64_t> oldVer, int code) {
  releaseAssetsManager(tplId, true);
  removeUpdateingActivityTplId(tplId);
  removeUpdateFialedTplId(tplId);
  // The next read of the version sees the new files.
  versionCache_.erase(templateName(tplId));
  // Only a real download is counted in the statistics. A template found already up to date still
  // sends the finished event.
  if (code == ActivityTplUpdater::kUpdateFinished) {
    gRZSTMgr().stLEActivityUpdateSucc(tplId, aid, ver, optionalValue(oldVer), code);
  }
  print_manager("活动模板 %d 更新成功", tplId);
  sendMsg(kFinishedEvent, taskFields(tplId, aid, ver, oldVer));
}

void ActivityManager::activityTplUpdateFialed(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                                              std::optional<std::int64_t> oldVer, const std::string& folder, int code) {
  // The updater stays in updaters_ without a listener; the next updateActivityTpl for this id
  // discards it.
  releaseAssetsManager(tplId, false);
  removeUpdateingActivityTplId(tplId);
  addUpdateFialedTplId(tplId);
  // No partial download remains, so version lookups fall back to the shipped copy or to none.
  regeng::removeFolder(folder);
  versionCache_.erase(templateName(tplId));
  gRZSTMgr().stLEActivityUpdateFail(tplId, aid, ver, optionalValue(oldVer), code);
  print_manager("活动模板 %d 更新失败", tplId);
  // The fields sit under "data" here, while the finished event carries them at the top level.
  // Listeners must read the two differently.
  sendMsg(kFailedEvent, Value::map({{"data", taskFields(tplId, aid, ver, oldVer)}}));
}

// Starts at once, without going through the queue, and drops even an updater that is still
// running.
void ActivityManager::resetUpdateActivityTpl(std::int64_t tplId, std::int64_t aid, std::int64_t ver,
                                             std::optional<std::int64_t> oldVer) {
  if (auto updater = templateUpdater(tplId)) {
    updater->setListener(nullptr);
    updaters_.erase(tplId);
  }
  removeUpdateFialedTplId(tplId);
  updateActivityTpl(tplId, aid, ver, oldVer);
}

std::optional<std::string> ActivityManager::readActivityTplFile(std::int64_t tplId, std::string_view relativeName) {
  if (!isSafeRegengName(relativeName)) return std::nullopt;
  const std::string name = templateName(tplId);
  const auto version = getActivityTplVer(name);
  if (!version) return std::nullopt;
  // Read from the folder, not from the cache, since the cached number does not say which copy it
  // came from. With 2 downloaded and 3 shipped, version is 3 and the shipped file is read.
  const auto downloaded = ActivityTplUpdater::installedVersion(templateFolder(tplId), name);
  if (!downloaded || *downloaded < *version) {
    // The shipped template is the one in use.
    return regeng::readWholeFile(fs::path(shippedTemplateFolder(tplId)) / std::string(relativeName));
  }
  const std::string folder = templateFolder(tplId);
  const auto record = regeng::readRecord(folder);
  // The record must carry this template's own name, so a record belonging to another template is
  // not accepted.
  if (!record || record->appVersion != name) return std::nullopt;
  for (const RegengFileEntry& f : record->files) {
    if (f.name != relativeName) continue;
    std::optional<std::string> data = regeng::readWholeFile(fs::path(folder) / f.name);
    if (!data) return std::nullopt;
    // Checked again on every read: a file changed since the update is never handed out.
    if (static_cast<std::int64_t>(data->size()) != f.size || md5Hex(*data) != f.md5) {
      print_manager("activity template %d: %s no longer matches its digest", tplId, f.name);
      versionCache_.erase(name);
      return std::nullopt;
    }
    return data;
  }
  // A file that the record does not list is not returned, even if it lies in the folder.
  return std::nullopt;
}

}  // namespace mj
