/*
 * Resolves names on disk in two ways that stay apart. Reads go through fullPathForFilename, which
 * tries the search folders in order; writes, removals and the directory calls go through
 * resolveWritable, which puts a relative path below the writable folder. Both build a full path by
 * plain concatenation, so stored folders must end in a slash, and withSlash keeps that rule. A
 * failed read gives no value and a failed write gives false.
 */
#include "engine/files/FileUtils.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// An empty folder stays empty, since a slash alone would turn it into the file system root.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string executableFolder() {
  std::error_code ec;
  // The link names the running program, so the result does not depend on the current directory,
  // which is the fallback when the link cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return withSlash(fs::current_path(ec).string());
  return withSlash(exe.parent_path().string());
}

// A variable that is set but empty counts as unset here.
std::string defaultWritablePath() {
  if (const char* forced = std::getenv("MJ_WRITABLE_PATH"); forced && *forced) return withSlash(forced);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSlash(std::string(xdg) + "/mahjong");
  if (const char* home = std::getenv("HOME"); home && *home) {
    return withSlash(std::string(home) + "/.local/share/mahjong");
  }
  return withSlash(fs::temp_directory_path().string() + "/mahjong");
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

FileUtils::FileUtils() : resourceRoot_(executableFolder() + "res/") { resetSearchPaths(); }

void FileUtils::setDefaultResourceRoot(std::string folder) {
  resourceRoot_ = withSlash(std::move(folder));
  // Drops the paths added so far, so the root has to be set before addSearchPath or
  // setSearchPaths.
  resetSearchPaths();
}

void FileUtils::resetSearchPaths() { searchPaths_ = {resourceRoot_}; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const auto& p : paths) addSearchPath(p, false);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  // With the root "/app/res/", "hd" becomes "/app/res/hd/", and an empty path becomes the root
  // itself.
  std::string folder = withSlash(isAbsolutePath(path) ? path : resourceRoot_ + path);
  if (folder.empty()) return;
  // Erased first, so adding a listed folder again moves it instead of listing it twice.
  std::erase(searchPaths_, folder);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), folder);
  } else {
    searchPaths_.push_back(folder);
  }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (isAbsolutePath(name)) return fs::is_regular_file(name, ec) ? name : std::string();
  for (const auto& folder : searchPaths_) {
    std::string candidate = folder + name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(resolveWritable(path), ec);
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
  const std::string full = fullPathForFilename(name);
  if (full.empty()) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  // An empty file sets the fail bit on buf and not on in, so it comes back as an empty string, not
  // as a failed read.
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

std::string FileUtils::resolveWritable(const std::string& path) const {
  return isAbsolutePath(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& path) const {
  const fs::path target = resolveWritable(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  // The temporary file sits in the target's folder, because a rename is atomic only within one
  // file system. The process id keeps two processes from sharing it.
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      logError("cannot write %s", target.c_str());
      return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    // Checked before the rename, so a full disk leaves the old target untouched.
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      logError("cannot write %s", target.c_str());
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    logError("cannot replace %s", target.c_str());
    return false;
  }
  return true;
}

bool FileUtils::appendStringToFile(const std::string& text, const std::string& path) const {
  const fs::path target = resolveWritable(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::ofstream out(target, std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

bool FileUtils::removeFile(const std::string& path) const {
  std::error_code ec;
  // Removing a missing file answers false, while removeDirectory answers true for a missing
  // folder.
  return fs::remove(resolveWritable(path), ec) && !ec;
}

bool FileUtils::createDirectory(const std::string& path) const {
  std::error_code ec;
  const fs::path folder = resolveWritable(path);
  fs::create_directories(folder, ec);
  // Asks for the end state, because create_directories also returns false when the folder already
  // exists.
  return fs::is_directory(folder, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
  std::error_code ec;
  fs::remove_all(resolveWritable(path), ec);
  return !ec;
}

std::string FileUtils::getWritablePath() const {
  // The environment is read once and the result kept; the folder itself is created again on later
  // calls if it has gone.
  if (writablePath_.empty()) writablePath_ = defaultWritablePath();
  std::error_code ec;
  fs::create_directories(writablePath_, ec);
  return writablePath_;
}

void FileUtils::setWritablePath(std::string folder) { writablePath_ = withSlash(std::move(folder)); }

}  // namespace eng
