#include "launch/LaunchRegengManager.h"

#include <filesystem>
#include <system_error>

#include "engine/files/FileUtils.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchLog.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

void removeAll(const std::string& folder) {
  if (const std::error_code ec = regeng::removeFolder(folder))
    print_launch("cannot remove %s: %s", folder, ec.message());
}

std::string withoutSlash(const std::string& folder) {
  return (!folder.empty() && folder.back() == '/') ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

void LaunchRegengManager::setWritablePath(std::string writablePath) {
  if (!writablePath.empty() && writablePath.back() != '/') writablePath.push_back('/');
  writablePath_ = std::move(writablePath);
}

std::string LaunchRegengManager::getRegengDirectory() const { return writablePath_ + std::string(kRegengFolderName); }
std::string LaunchRegengManager::getDownloadDirectory() const {
  return writablePath_ + std::string(kRegengDownloadFolderName);
}

std::optional<RegengInfo> LaunchRegengManager::readInfo(const std::string& folder) const {
  return regeng::readRecord(folder);
}

bool LaunchRegengManager::filesPresent(const std::string& folder, const RegengInfo& info) const {
  for (const RegengFileEntry& f : info.files) {
    if (!regeng::hasEntrySize(folder + f.name, f)) return false;
  }
  return true;
}

bool LaunchRegengManager::promoteDownload() {
  if (writablePath_.empty()) return false;
  const std::string download = getDownloadDirectory();
  const std::optional<RegengInfo> staged = readInfo(download);
  if (!staged || !filesPresent(download, *staged)) return false;
  if (staged->appVersion != appVersion_ || staged->resVersion <= shippedResVersion_) {
    // Made for another app, or no newer than what ships: it would only replace a good folder.
    print_launch("downloaded hot update %d discarded: not for this app", staged->resVersion);
    removeAll(download);
    return false;
  }
  const std::string installed = getRegengDirectory();
  const std::string old = writablePath_ + std::string(kRegengOldFolderName);
  removeAll(old);
  std::error_code ec;
  if (fs::exists(withoutSlash(installed), ec)) {
    fs::rename(withoutSlash(installed), withoutSlash(old), ec);
    if (ec) {
      print_launch("cannot move the installed hot update aside: %s", ec.message());
      return false;
    }
  }
  fs::rename(withoutSlash(download), withoutSlash(installed), ec);
  if (ec) {
    print_launch("cannot install the downloaded hot update: %s", ec.message());
    // Put the previous folder back, so the state before the attempt stays.
    std::error_code back;
    fs::rename(withoutSlash(old), withoutSlash(installed), back);
    return false;
  }
  removeAll(old);
  fs::remove(installed + std::string(kRegengTargetFileName), ec);
  print_launch("hot update %d installed", staged->resVersion);
  return true;
}

LaunchRegengManager::BootResult LaunchRegengManager::boot(std::string_view appVersion, std::int64_t shippedResVersion) {
  appVersion_ = std::string(appVersion);
  shippedResVersion_ = shippedResVersion;
  resVersion_ = shippedResVersion;
  installed_ = false;
  info_.reset();
  if (writablePath_.empty()) return {BootOutcome::kNone, resVersion_};

  // A replacement interrupted half-way leaves the old folder behind; it is never used again.
  removeAll(writablePath_ + std::string(kRegengOldFolderName));
  const bool promoted = promoteDownload();

  const std::string folder = getRegengDirectory();
  std::error_code ec;
  if (!fs::exists(withoutSlash(folder), ec)) return {BootOutcome::kNone, resVersion_};

  BootOutcome outcome = promoted ? BootOutcome::kPromoted : BootOutcome::kInstalled;
  const std::optional<RegengInfo> info = readInfo(folder);
  if (!info || !filesPresent(folder, *info)) {
    outcome = BootOutcome::kDamaged;
  } else if (info->appVersion != appVersion) {
    outcome = BootOutcome::kAppVersion;
  } else if (info->resVersion <= shippedResVersion) {
    outcome = BootOutcome::kNotNewer;
  }
  if (outcome != BootOutcome::kInstalled && outcome != BootOutcome::kPromoted) {
    print_launch("hot-update folder discarded (%s)", outcome == BootOutcome::kDamaged      ? "damaged"
                                                     : outcome == BootOutcome::kAppVersion ? "other app version"
                                                                                           : "not newer");
    removeAll(folder);
    return {outcome, resVersion_};
  }
  installed_ = true;
  info_ = info;
  resVersion_ = info->resVersion;
  return {outcome, resVersion_};
}

std::vector<std::string> LaunchRegengManager::regengSearchPaths() const {
  if (!installed_) return {};
  const std::string folder = getRegengDirectory();
  return {folder + "res/", folder};
}

void LaunchRegengManager::applySearchPaths(eng::FileUtils& files) const {
  const std::vector<std::string> paths = regengSearchPaths();
  // Each goes in front of the one before, so the first of the list ends up first.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) files.addSearchPath(*it, true);
}

void LaunchRegengManager::clearRegeng() {
  removeAll(getRegengDirectory());
  removeAll(getDownloadDirectory());
  installed_ = false;
  info_.reset();
  resVersion_ = shippedResVersion_;
}

}  // namespace mj
