#pragma once
// Files: resources found through ordered search paths, and the writable folder of the app's
// state. One per process: `eng::FileUtils::instance()`.
//
// Resources live in res/ next to the executable (found through /proc/self/exe). Search paths
// are tried in order; relative ones are taken below that resource folder; hot-update folders
// are put in front. The writable folder is $MJ_WRITABLE_PATH when set, else
// $XDG_DATA_HOME/mahjong, else ~/.local/share/mahjong; setWritablePath overrides it (tests use a
// temporary folder).

#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
 public:
  static FileUtils& instance();

  // The res/ folder next to the executable, with a trailing slash.
  const std::string& getDefaultResourceRoot() const { return resourceRoot_; }
  void setDefaultResourceRoot(std::string folder);

  // Folders with a trailing slash, in the order they are tried.
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void setSearchPaths(const std::vector<std::string>& paths);
  // Adds a folder at the front (hot-update folders) or at the end.
  void addSearchPath(const std::string& path, bool front = false);
  // Back to the resource folder alone.
  void resetSearchPaths();

  // The first existing file for `name` through the search paths (an absolute name is taken as
  // it is); empty when none exists.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  bool isDirectoryExist(const std::string& path) const;
  bool isAbsolutePath(const std::string& path) const { return !path.empty() && path.front() == '/'; }

  // Whole-file binary read through the search paths; nothing when it cannot be read.
  std::optional<std::string> getDataFromFile(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const { return getDataFromFile(name).value_or(""); }
  // Whole-file binary write to a path (absolute, or relative to the writable folder). The
  // file is written beside its target and renamed over it, so a reader never sees half a file.
  // Missing folders are created.
  bool writeDataToFile(const std::string& data, const std::string& path) const;
  // Appends text to a file (created when missing).
  bool appendStringToFile(const std::string& text, const std::string& path) const;
  bool removeFile(const std::string& path) const;
  // Creates the folder and its missing parents.
  bool createDirectory(const std::string& path) const;
  bool removeDirectory(const std::string& path) const;

  // The writable folder with a trailing slash; created on first use.
  std::string getWritablePath() const;
  void setWritablePath(std::string folder);

 private:
  FileUtils();
  std::string resolveWritable(const std::string& path) const;

  std::string resourceRoot_;
  std::vector<std::string> searchPaths_;
  mutable std::string writablePath_;
};

}  // namespace eng
