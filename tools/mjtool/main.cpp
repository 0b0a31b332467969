// mjtool: developer tool that exposes the client's subsystems on the command line.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Command.h"

namespace mjtool {
std::vector<Command>& commands() {
  static std::vector<Command> all;
  return all;
}
}  // namespace mjtool

namespace {
void usage() {
  std::fprintf(stderr, "usage: mjtool COMMAND [ARGS...]\n\ncommands:\n");
  auto list = mjtool::commands();
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const auto& c : list) std::fprintf(stderr, "  %-16s %s\n", c.name, c.usage);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    usage();
    return argc < 2 ? 1 : 0;
  }
  for (const auto& c : mjtool::commands()) {
    if (std::strcmp(c.name, argv[1]) == 0) return c.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "mjtool: unknown command '%s'\n", argv[1]);
  usage();
  return 1;
}
