// fenzutable: writes the split table's tables, as MjFenZu's own builder makes them from the
// content rule's text, as the source of the constant data the program carries
// (MjFenZu::shared()). The build runs it once, so no start of the program pays for the table.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app/models/seat/mahjongLogic/MjFenZu.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fenzutable OUTPUT.cpp\n");
    return 2;
  }
  const mj::MjFenZu table = mj::MjFenZu::fromConfigText(mj::MjFenZu::generateConfigText());
  if (table.lineCount() == 0) {
    std::fprintf(stderr, "fenzutable: the builder made no lines\n");
    return 1;
  }
  // Written beside the output and moved over it, so that a build stopped halfway never leaves
  // a cut-off source that looks up to date.
  const std::filesystem::path out = argv[1];
  std::filesystem::path partial = out;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << table.tablesSource();
    file.close();
    if (!file) {
      std::fprintf(stderr, "fenzutable: cannot write %s\n", partial.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::fprintf(stderr, "fenzutable: cannot move %s to %s: %s\n", partial.c_str(), out.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
