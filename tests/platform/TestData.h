#pragma once
// Test fixtures that live beside the test sources (tests/platform/data), found by the absolute
// folder the build gives (a compiler cache may rewrite __FILE__ to a relative path, which would
// tie the answer to the working directory).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mj::testdata {

inline std::filesystem::path dataDir() { return std::filesystem::path(MJ_TEST_DATA_DIR); }

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace mj::testdata
