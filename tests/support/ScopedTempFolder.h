#pragma once
// A folder of a test's own below the system's temporary folder, made empty when the holder is made
// and removed with everything in it when the holder goes.
//
//   ScopedTempFolder dir("mj-engine", caseTag());  // /tmp/mj-engine-<pid>-<suite>-<case>
//
// The name is one folder: a '/' of a parameterised case's name ("Cases/SocketTest.Run/0")
// becomes '_', so no parent folder is left behind when the case's own folder is removed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace mj::testing {

// "<suite>-<case>" of the running test (with its '/' kept; the folder replaces them), or "none"
// outside a test.
inline std::string caseTag() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "-" + info->name() : std::string("none");
}

class ScopedTempFolder {
 public:
  // temp/<prefix>-<pid>-<tag>; the tag's '/' become '_'.
  ScopedTempFolder(std::string_view prefix, std::string tag) {
    for (char& c : tag) {
      if (c == '/') c = '_';
    }
    path_ =
        std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + tag);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
  }
  ~ScopedTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScopedTempFolder(const ScopedTempFolder&) = delete;
  ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // With a trailing "/".
  std::string folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

}  // namespace mj::testing
