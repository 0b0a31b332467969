// suittable: writes the suit table's entries, as SuitShapes' own builder works them out, as the
// source of the constant data the program carries (SuitShapes::kCarried). The build runs it
// once, so no start of the program pays for the table.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/models/seat/mahjongLogic/SuitShapes.h"

namespace {

std::string sourceOf(const std::vector<mj::SuitShape>& entries) {
  std::string text =
      "// Written by the build (tools/suittable) from SuitShapes::build(); not to be edited.\n"
      "#include \"app/models/seat/mahjongLogic/SuitShapes.h\"\n\n"
      "namespace mj {\n\n"
      "const SuitShapes::Entries SuitShapes::kCarried = {{\n";
  text.reserve(text.size() + entries.size() * 9 + 64);
  char entry[16];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::snprintf(entry, sizeof entry, "{0x%x},", static_cast<unsigned>(entries[i].bits));
    text += entry;
    if (i % 16 == 15) text += '\n';
  }
  text += "\n}};\n\n}  // namespace mj\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: suittable OUTPUT.cpp\n");
    return 2;
  }
  const std::vector<mj::SuitShape> entries = mj::SuitShapes::build();
  if (entries.size() != mj::SuitShapes::kEntryCount) {
    std::fprintf(stderr, "suittable: %zu entries built, %zu expected\n", entries.size(), mj::SuitShapes::kEntryCount);
    return 1;
  }
  // Written beside the output and moved over it, so that a build stopped halfway never leaves
  // a cut-off source that looks up to date.
  const std::filesystem::path out = argv[1];
  std::filesystem::path partial = out;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << sourceOf(entries);
    file.close();
    if (!file) {
      std::fprintf(stderr, "suittable: cannot write %s\n", partial.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::fprintf(stderr, "suittable: cannot move %s to %s: %s\n", partial.c_str(), out.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
