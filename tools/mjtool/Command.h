#pragma once
// mjtool gathers its subcommands from the files of this folder: each file registers its
// commands with a static MjtoolCommand object, so adding a command touches no shared file.

#include <string>
#include <vector>

namespace mjtool {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
  const char* name = "";
  const char* usage = "";
  CommandFn run = nullptr;
};

std::vector<Command>& commands();

struct Register {
  explicit Register(Command c) { commands().push_back(c); }
};

}  // namespace mjtool
