#pragma once
// The message schemas of every request, answer and push: sproto text, parsed once when the
// network clients are made, shared by the socket and HTTP clients.
//
// The shipped schemas are the *.sproto files of res/proto, read in name order and parsed as one
// text, so a file may use the types another one declares. `addProto` adds message texts at run
// time (a feature that brings its own messages) and parses everything again; a text that does
// not parse changes nothing. Each successful parse bumps `version`, which the clients compare
// to pick up the new schema before their next message.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoSchema.h"

namespace mj {

class MessageSchemas {
 public:
  // Parses `text`; when it does not parse, schema() is null and error() says why.
  explicit MessageSchemas(std::string text);

  // The *.sproto files of `folder`, in name order. Missing folder or files: an empty schema
  // text, which has no messages (and no header type, so the clients refuse to send).
  static std::shared_ptr<MessageSchemas> loadFolder(const std::string& folder);
  // res/proto of the running app (the engine's resource folder).
  static std::shared_ptr<MessageSchemas> loadShipped();
  static std::string shippedFolder();

  const std::shared_ptr<const sproto::Schema>& schema() const { return schema_; }
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }
  std::uint64_t version() const { return version_; }
  bool hasMessage(std::string_view name) const;

  // Adds the text of every message (name -> its schema text) that the schema lacks, then parses
  // again. False, with nothing changed, when the new text does not parse.
  bool addProto(const std::map<std::string, std::string>& protos);
  // Adds schema text (types and messages) and parses again; false and nothing changed when the
  // result does not parse.
  bool addProtoText(std::string_view text);

 private:
  bool reparse(std::string text);

  std::string text_;
  std::shared_ptr<const sproto::Schema> schema_;
  std::string error_;
  std::uint64_t version_ = 0;
};

}  // namespace mj
