#pragma once
// The offline hands the real client plays: `mahjong --headless --autoplay HANDS --seed S` (the
// binary beside the test binary) on a fresh profile in a folder of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace mj::testing {

inline std::vector<std::string> linesOfFile(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The client's standard output only (one line a hand, nothing of the log); nothing when the
// client does not exit with 0.
inline std::optional<std::vector<std::string>> autoplayHandLines(int hands, int seed) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "mj-autoplay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  const fs::path dir = pattern;
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "mahjong";
  const fs::path out = dir / "out.txt";
  const std::string command = "MJ_WRITABLE_PATH='" + (dir / "writable").string() + "' '" + exe.string() +
                              "' --headless --autoplay " + std::to_string(hands) + " --seed " + std::to_string(seed) +
                              " >'" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::optional<std::vector<std::string>> lines;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) lines = linesOfFile(out);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return lines;
}

}  // namespace mj::testing
