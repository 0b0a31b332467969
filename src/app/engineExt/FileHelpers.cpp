/*
 * Builds paths in the writable folder, writes values to files and compares the values of two
 * tables. A save checks the path first, then turns the value into bytes and hands them to the
 * engine's file utilities, whose result it returns.
 */
#include "app/engineExt/FileHelpers.h"

#include <algorithm>
#include <vector>

#include "app/configs/BuildConfig.h"
#include "app/engineExt/ExtLog.h"
#include "app/engineExt/TextHelpers.h"
#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

// Splits at both kinds of slash and looks for a part that is exactly "..": "a/../b" is refused
// although it ends inside the folder, while "a..b" passes. An empty path is refused too.
bool leavesFolder(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return true;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// The pointers refer into `v`, so they hold only while it lives unchanged.
std::vector<const Value*> valuesOf(const Value& v) {
  std::vector<const Value*> out;
  if (v.isList()) {
    for (const Value& item : v.items()) out.push_back(&item);
  } else if (v.isMap()) {
    for (const auto& [key, item] : v.entries()) out.push_back(&item);
  }
  return out;
}

}  // namespace

std::string getFilePath(std::string_view name) {
  std::string folder = eng::FileUtils::instance().getWritablePath();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "/" + std::string(name);
}

bool saveFile(std::string_view path, const Value& data, bool inWritableFolder) {
  if (inWritableFolder && leavesFolder(path)) {
    extLogError("saveFile - refused path outside the writable folder: " + std::string(path));
    return false;
  }
  const std::string target = inWritableFolder ? getFilePath(path) : std::string(path);
  extLogInfo("saveFile - " + target);
  if (data.isAbsent()) {
    extLogError("saveFile - nothing to write to " + target);
    return false;
  }
  const std::string bytes = data.isList() || data.isMap() ? data.toJson() : valueText(data);
  return eng::FileUtils::instance().writeDataToFile(bytes, target);
}

bool saveConfigFile(std::string_view name, const Value& data) { return saveFile(name, data, true); }

bool equal(const Value& a, const Value& b) {
  const std::vector<const Value*> av = valuesOf(a);
  const std::vector<const Value*> bv = valuesOf(b);
  if (av.size() != bv.size()) return false;
  // Not symmetric when values repeat: with a = [1, 2] and b = [1, 1] the answer is true, but with
  // the two swapped, 2 is not found in [1, 1] and it is false.
  return std::all_of(bv.begin(), bv.end(), [&av](const Value* x) {
    return std::any_of(av.begin(), av.end(), [x](const Value* y) { return *x == *y; });
  });
}

void dump_debug(const Value& value, std::string_view description) {
  if constexpr (!kIsRelease) dump(value, description);
}

}  // namespace mj
