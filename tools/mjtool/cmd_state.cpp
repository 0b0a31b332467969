// mjtool state-read / state-write: read and write the client's signed state files.
//
//   mjtool state-read FILE [--key K] [--secret S] [--plain]
//   mjtool state-write FILE [--key K] [--secret S] [--plain]   (JSON object of the values on stdin)
//
// The build's store cipher key and secret are used unless --key / --secret say otherwise;
// --plain reads and writes a file without sign and digest. A file that does not load gives its
// failure code on standard error and exit status 2, and is left as it was.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "Command.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"

namespace {

struct Options {
  std::string file;
  std::string key = std::string(mj::store::kDataXXTEAKey);
  std::optional<std::string> secret = std::string(mj::store::kDataSecretKey);
};

std::optional<Options> parse(const std::vector<std::string>& args, const char* command) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--key" || a == "--secret") && i + 1 < args.size()) {
      (a == "--key" ? o.key : o.secret.emplace()) = args[++i];
    } else if (a == "--plain") {
      o.secret.reset();
    } else if (!a.starts_with("--") && o.file.empty()) {
      o.file = a;
    } else {
      std::fprintf(stderr, "%s: unexpected argument '%s'\n", command, a.c_str());
      return std::nullopt;
    }
  }
  if (o.file.empty()) {
    std::fprintf(stderr, "usage: mjtool %s FILE [--key K] [--secret S] [--plain]\n", command);
    return std::nullopt;
  }
  return o;
}

const char* meaning(int code) {
  switch (code) {
    case mj::GameState::ERROR_INVALID_FILE_CONTENTS: return "empty, not deciphered or not the expected JSON";
    case mj::GameState::ERROR_HASH_MISS_MATCH: return "no sign or digest mismatch";
    case mj::GameState::ERROR_STATE_FILE_NOT_FOUND: return "no such file";
    case mj::GameState::ERROR_INVALID_DATA: return "signed values are not a table";
    default: return "unknown";
  }
}

int stateRead(const std::vector<std::string>& args) {
  auto o = parse(args, "state-read");
  if (!o) return 1;
  auto state = mj::GameState::create(o->key, o->file, o->secret);
  auto values = state->load();
  if (!values) {
    const int code = state->lastLoadError();
    std::fprintf(stderr, "state-read: %s: errorCode %d (%s)\n", o->file.c_str(), code, meaning(code));
    return 2;
  }
  std::cout << values->toJson() << "\n";
  return 0;
}

int stateWrite(const std::vector<std::string>& args) {
  auto o = parse(args, "state-write");
  if (!o) return 1;
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::string error;
  auto values = mj::Value::parseJson(input, &error);
  if (!values || !values->isMap()) {
    std::fprintf(stderr, "state-write: standard input is not a JSON object%s%s\n", error.empty() ? "" : ": ",
                 error.c_str());
    return 2;
  }
  if (!mj::GameState::create(o->key, o->file, o->secret)->save(*values)) {
    std::fprintf(stderr, "state-write: %s: not written\n", o->file.c_str());
    return 2;
  }
  return 0;
}

const mjtool::Register kRead({"state-read",
                              "FILE [--key K] [--secret S] [--plain]: print a state file's values as JSON", stateRead});
const mjtool::Register kWrite({"state-write", "FILE [--key K] [--secret S] [--plain]: write the JSON object on stdin",
                               stateWrite});

}  // namespace
