#pragma once
// The RPC form of sproto messages. Every message is one packed buffer: the header struct
// (the schema's "package" type, with `type`, the protocol tag, and `session`) directly
// followed by the body struct. A message with a type is a request (or a push when it has no
// session); one without a type is the response to the request sent under its session.
//
// A Host answers for one side of a connection. Its local schema describes the requests the
// peer sends us (pushes, and their responses if we answer); the remote schema, the peer's
// protocols we call. Usually both are the same schema. request() remembers each session until
// its response has been dispatched, so the response is decoded with the right type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::sproto {

struct Message {
  enum class Kind : std::uint8_t { Request, Response, Error };
  Kind kind = Kind::Error;
  std::string name;                     // the protocol's name, when known
  std::optional<std::int64_t> session;  // as sent; for an error, when it could be read
  Value body;                           // the decoded fields (an empty map when none)
  std::string error;                    // for Kind::Error
};

class Host {
 public:
  explicit Host(std::shared_ptr<const Schema> local, std::shared_ptr<const Schema> remote = nullptr,
                std::string packageType = "package", Limits limits = {});

  // False when the local schema lacks the header type (or its integer `type` and `session`);
  // every call then fails with error().
  bool valid() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Replaces a schema (new message schemas were added). Sessions already waiting keep the
  // response type they were sent with.
  void setLocalSchema(std::shared_ptr<const Schema> local);
  void setRemoteSchema(std::shared_ptr<const Schema> remote);

  // Decodes one packed message from the peer. A response consumes its session.
  Message dispatch(std::string_view packed);

  // Packs a request to the peer's protocol `protocol`; appended to `out`. With a session the
  // response is expected and remembered; absent args send the header alone.
  Status request(std::string_view protocol, const Value& args, std::optional<std::int64_t> session, std::string& out);

  // Packs our response to the peer's request `protocol` sent under `session`.
  Status response(std::string_view protocol, std::int64_t session, const Value& result, std::string& out);

  std::size_t waitingSessions() const { return sessions_.size(); }
  // Drops a session whose answer will not be waited for (a timed-out request).
  bool forgetSession(std::int64_t session) { return sessions_.erase(session) > 0; }

 private:
  struct Waiting {
    std::shared_ptr<const Schema> schema;  // keeps the response type alive across setRemoteSchema
    std::string protocol;
    int responseType = -1;
  };

  void checkPackage();
  Status encodeMessage(const Value& header, const Schema* bodySchema, int bodyType, const Value& body,
                       std::string& out);
  Message failure(std::string why, std::optional<std::int64_t> session = std::nullopt, std::string name = {});

  std::shared_ptr<const Schema> local_;
  std::shared_ptr<const Schema> remote_;
  std::string packageName_;
  Limits limits_;
  const Type* package_ = nullptr;
  std::string error_;
  std::unordered_map<std::int64_t, Waiting> sessions_;
  std::string scratch_;  // reused buffer for unpacked and unpacked-to-be bytes
};

}  // namespace mj::sproto
