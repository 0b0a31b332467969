#pragma once
// The frame a bag test draws, saved and read back for its pixels (kept in MJ_SCREENSHOT_DIR when
// that is set, else removed once read).

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "support/DriverSession.h"

namespace mj::bagshots {

inline std::optional<testing::PngImage> savedShot(const std::function<bool(const std::string&)>& save,
                                                  const std::string& name) {
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const bool kept = keep && *keep;
  const std::string path = std::string(kept ? keep : "/tmp") + "/" + name;
  if (!save(path)) return std::nullopt;
  auto image = testing::PngImage::load(path);
  if (!kept) std::remove(path.c_str());
  return image;
}

}  // namespace mj::bagshots
