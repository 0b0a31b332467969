#pragma once
// What the build's table tools share: writing the source they generate whole or not at all.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace mj::tablegen {

// Writes `text` to `out` beside it first and moves it over, so that a build stopped halfway never
// leaves a cut-off source that looks up to date. The exit status for the tool's main: 0 when
// written, 1 (with the reason on stderr, after `tool`'s name) when not.
inline int writeGeneratedSource(const char* tool, const std::filesystem::path& out, const std::string& text) {
  std::filesystem::path partial = out;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
      std::fprintf(stderr, "%s: cannot write %s\n", tool, partial.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot move %s to %s: %s\n", tool, partial.c_str(), out.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}

}  // namespace mj::tablegen
