/*
 * Builds one schema text, whether read from files or added at run time, and hands it whole to
 * reparse, which alone replaces the text, schema and version, and only after a successful parse.
 * Additions are appended to the text held so far, so each one parses everything again.
 */
#include "app/network/MessageSchemas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"

namespace mj {

MessageSchemas::MessageSchemas(std::string text) {
  if (!reparse(std::move(text))) printError("message schemas do not parse: %s", error_);
}

std::shared_ptr<MessageSchemas> MessageSchemas::loadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop just
  // ends.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".sproto") files.push_back(it->path());
  }
  if (files.empty()) printError("no message schemas in %s", folder);
  // Directory order is unspecified, and sorting makes the joined text the same on every run.
  std::sort(files.begin(), files.end());
  std::string text;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
      printError("cannot read message schema %s", file.string());
      continue;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The name goes in as a sproto comment, and the closing newline keeps a file's last line apart
    // from the next header.
    text += "# " + file.filename().string() + "\n" + bytes.str() + "\n";
  }
  return std::make_shared<MessageSchemas>(std::move(text));
}

std::string MessageSchemas::shippedFolder() { return eng::FileUtils::instance().getDefaultResourceRoot() + "proto"; }

std::shared_ptr<MessageSchemas> MessageSchemas::loadShipped() { return loadFolder(shippedFolder()); }

bool MessageSchemas::hasMessage(std::string_view name) const {
  return schema_ && schema_->findProtocol(name) != nullptr;
}

bool MessageSchemas::addProto(const std::map<std::string, std::string>& protos) {
  std::string added;
  for (const auto& [name, text] : protos) {
    if (hasMessage(name)) continue;
    added += "\n" + text + "\n";
  }
  if (added.empty()) return true;
  return addProtoText(added);
}

bool MessageSchemas::addProtoText(std::string_view text) {
  // A failed reparse overwrites error_, so the old value is put back to keep describing the schema
  // in use.
  const std::string previousError = error_;
  if (reparse(text_ + "\n" + std::string(text))) return true;
  print_socket("added message schema refused: %s", error_);
  error_ = previousError;
  return false;
}

bool MessageSchemas::reparse(std::string text) {
  sproto::Schema::ParseResult parsed = sproto::Schema::parse(text);
  if (!parsed.schema) {
    error_ = parsed.error;
    return false;
  }
  text_ = std::move(text);
  schema_ = std::move(parsed.schema);
  error_.clear();
  // The first success gives 1, which differs from a client's initial 0.
  ++version_;
  return true;
}

}  // namespace mj
