#pragma once
// Where a test writes the screenshots it reads back: the folder MJ_SCREENSHOT_DIR names, when set,
// to look at after the run; else the case's own temporary folder (a ScopedTempFolder, the engine
// fixtures' writable folder), removed with the case, so a run leaves nothing behind.
//
//   const auto path = screenshotFolder(tempDir_) / "package_22.png";

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace mj::testing {

// The folder, made when missing.
inline std::filesystem::path screenshotFolder(const std::filesystem::path& caseFolder) {
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : caseFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace mj::testing
