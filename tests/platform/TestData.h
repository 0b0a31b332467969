#pragma once
// Test fixtures that live beside the test sources (tests/platform/data), found from this
// file's own path so the tests read them whatever the working directory.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mj::testdata {

inline std::filesystem::path dataDir() { return std::filesystem::path(__FILE__).parent_path() / "data"; }

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace mj::testdata
