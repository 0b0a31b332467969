// mjtool sproto-encode / sproto-decode: JSON lines to packed hex and back, for checking
// messages by hand against a schema file. One answer line per input line; a bad line answers
// {"error": "..."} and the run goes on.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Command.h"
#include "platform/sproto/SprotoJson.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace {

using namespace mj::sproto;

struct Options {
  std::string schemaPath;
  std::string typeName;
  bool unpacked = false;
};

// The flag may stand anywhere among the arguments. Any other word counts as positional, even one
// starting with dashes, so "S T --unpack" makes three positionals and gets the usage text instead
// of being ignored.
bool readOptions(const std::vector<std::string>& args, const char* command, Options& o) {
  std::vector<std::string> positional;
  for (const std::string& a : args) {
    if (a == "--unpacked") o.unpacked = true;
    else positional.push_back(a);
  }
  if (positional.size() != 2) {
    std::fprintf(stderr, "usage: mjtool %s SCHEMA TYPE [--unpacked]\n", command);
    return false;
  }
  o.schemaPath = positional[0];
  o.typeName = positional[1];
  return true;
}

// Returns null after printing the reason, and both callers then exit with 2 before reading any
// input. The type handed back through the reference is a plain pointer looked up in the schema, so
// a caller keeps the returned shared pointer for as long as it uses the type.
std::shared_ptr<const Schema> loadSchema(const Options& o, const Type*& type) {
  std::ifstream in(o.schemaPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mjtool: cannot read schema %s\n", o.schemaPath.c_str());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Schema::ParseResult parsed = Schema::parse(text.str());
  if (!parsed.schema) {
    std::fprintf(stderr, "mjtool: %s: %s\n", o.schemaPath.c_str(), parsed.error.c_str());
    return nullptr;
  }
  type = parsed.schema->findType(o.typeName);
  if (!type) {
    std::fprintf(stderr, "mjtool: schema has no type '%s'\n", o.typeName.c_str());
    return nullptr;
  }
  return parsed.schema;
}

// Narrows [b, e) from both ends: "  ab\r" ends with b = 2 and e = 4 and gives "ab", so input with
// CRLF line ends works. A blank line gives an empty string. The casts matter because std::isspace
// is undefined for negative char values.
std::string trimmed(const std::string& line) {
  std::size_t b = 0;
  std::size_t e = line.size();
  while (b < e && std::isspace(static_cast<unsigned char>(line[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(line[e - 1]))) --e;
  return line.substr(b, e - b);
}

// Errors go to stdout in place of the answer, which keeps output line n matched to input line n.
void answerError(const std::string& why) { std::cout << mj::Value::map({{"error", why}}).toJson() << "\n"; }

int encodeLines(const std::vector<std::string>& args) {
  Options o;
  if (!readOptions(args, "sproto-encode", o)) return 2;
  const Type* type = nullptr;
  auto schema = loadSchema(o, type);
  if (!schema) return 2;
  // Bad lines only raise this count; the exit status is 1 if there was at least one, while 2 is
  // kept for wrong options or an unusable schema.
  int failures = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string text = trimmed(line);
    std::string parseError;
    std::optional<mj::Value> json = text.empty() ? std::nullopt : mj::Value::parseJson(text, &parseError);
    if (!json) {
      answerError(text.empty() ? "empty line" : "bad JSON: " + parseError);
      ++failures;
      continue;
    }
    mj::Value value;
    std::string bytes;
    // Encoding runs only if the conversion succeeded, so s holds the error of the first step that
    // failed.
    Status s = fromJsonForm(*schema, *type, *json, value);
    if (s) s = schema->encode(*type, value, bytes);
    if (!s) {
      answerError(s.error);
      ++failures;
      continue;
    }
    std::cout << hexEncode(o.unpacked ? bytes : pack(bytes)) << "\n";
  }
  return failures ? 1 : 0;
}

int decodeLines(const std::vector<std::string>& args) {
  Options o;
  if (!readOptions(args, "sproto-decode", o)) return 2;
  const Type* type = nullptr;
  auto schema = loadSchema(o, type);
  if (!schema) return 2;
  int failures = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string text = trimmed(line);
    std::string bytes;
    if (text.empty() || !hexDecode(text, bytes)) {
      answerError(text.empty() ? "empty line" : "bad hex text");
      ++failures;
      continue;
    }
    std::string raw;
    // The flag has to match how the hex was made: with it the bytes are decoded as they are,
    // without it they are unpacked first.
    if (o.unpacked) {
      raw = std::move(bytes);
    } else if (Status s = unpack(bytes, raw); !s) {
      answerError(s.error);
      ++failures;
      continue;
    }
    DecodeResult d = schema->decode(*type, raw);
    if (!d.ok()) {
      answerError(d.error);
      ++failures;
      continue;
    }
    std::cout << toJsonForm(*schema, *type, d.value).toJson() << "\n";
  }
  return failures ? 1 : 0;
}

// Constructed during static initialisation, so both commands are in the list before main runs.
const mjtool::Register kEncode({"sproto-encode", "SCHEMA TYPE [--unpacked]: JSON lines in, packed hex lines out",
                                &encodeLines});
const mjtool::Register kDecode({"sproto-decode", "SCHEMA TYPE [--unpacked]: hex lines in, JSON lines out",
                                &decodeLines});

}  // namespace
