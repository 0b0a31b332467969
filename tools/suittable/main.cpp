// suittable: writes the suit table's entries, as SuitShapes' own builder works them out, as the
// source of the constant data the program carries (SuitShapes::kCarried). The build runs it
// once, so no start of the program pays for the table.

#include <cstdio>
#include <string>
#include <vector>

#include "app/models/seat/mahjongLogic/SuitShapes.h"
#include "tablegen/WriteGeneratedSource.h"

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
  return mj::tablegen::writeGeneratedSource("suittable", argv[1], sourceOf(entries));
}
