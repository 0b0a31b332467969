#pragma once
// Screenshots of the package dialogs, kept under MJ_SCREENSHOT_DIR when set.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../dialogs/DialogsTestSupport.h"
#include "engine/backend/HeadlessBackend.h"

namespace mj::packageviewtest {

using dialogtest::Screenshot;
using dialogtest::worldBox;

inline std::unique_ptr<Screenshot> packageShot(eng::HeadlessBackend& headless, const std::string& name) {
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const std::filesystem::path folder =
      keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path() / "mj_package_shots";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  if (!headless.saveScreenshot(path)) return std::make_unique<Screenshot>(nullptr);
  return std::make_unique<Screenshot>(eng::loadImageSurface(path));
}

inline bool yellowish(eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }

}  // namespace mj::packageviewtest
