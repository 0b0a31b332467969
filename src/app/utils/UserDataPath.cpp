#include "app/utils/UserDataPath.h"

namespace mj {
namespace {

std::string& folder() {
  static std::string path;
  return path;
}

}  // namespace

void setUserDataSavePath(std::string path) { folder() = std::move(path); }

const std::string& userDataSavePath() { return folder(); }

std::string userDataFilePath(std::string_view fileName) {
  const std::string& dir = folder();
  if (dir.empty()) return {};
  std::string path = dir;
  if (path.back() != '/') path += '/';
  path += fileName;
  return path;
}

}  // namespace mj
