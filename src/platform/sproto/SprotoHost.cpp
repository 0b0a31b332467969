/*
 * Frames and unframes RPC messages for one side of a connection, with the two schemas saying which
 * body belongs to which protocol. Outgoing calls go through encodeMessage(), which writes header
 * and body into one scratch buffer and packs it; dispatch() reverses this and tells requests from
 * responses by the header. The link between the two directions is the session table: request()
 * adds an entry once encoding has succeeded, and dispatch() removes it when the response arrives.
 * The scratch buffer is shared by both directions, so each call starts by clearing it.
 */
#include "platform/sproto/SprotoHost.h"

#include <algorithm>

#include "platform/log/PlatformLog.h"
#include "platform/sproto/SprotoPack.h"

namespace mj::sproto {

Host::Host(std::shared_ptr<const Schema> local, std::shared_ptr<const Schema> remote, std::string packageType,
           Limits limits)
    : local_(std::move(local)), remote_(std::move(remote)), packageName_(std::move(packageType)), limits_(limits) {
  if (!remote_) remote_ = local_;
  checkPackage();
}

void Host::setLocalSchema(std::shared_ptr<const Schema> local) {
  // Compared before local_ changes: a remote that was only the local schema must follow the
  // replacement, while a separate one must stay.
  const bool sameRemote = remote_ == local_;
  local_ = std::move(local);
  if (sameRemote || !remote_) remote_ = local_;
  checkPackage();
}

// No checkPackage() here, because the header type is taken from the local schema alone.
void Host::setRemoteSchema(std::shared_ptr<const Schema> remote) { remote_ = remote ? std::move(remote) : local_; }

void Host::checkPackage() {
  error_.clear();
  // package_ points into the schema held by local_, so it must be looked up again whenever local_
  // changes.
  package_ = nullptr;
  if (!local_) {
    error_ = "no schema";
    return;
  }
  const Type* type = local_->findType(packageName_);
  if (!type) {
    error_ = "schema has no header type '" + packageName_ + "'";
    return;
  }
  for (const char* name : {"type", "session"}) {
    const Field* f = type->findField(name);
    // A decimals setting would make the field a scaled number, and an array has no single value;
    // dispatch() needs a plain integer for both.
    if (!f || f->kind != FieldKind::Integer || f->isArray || f->decimals != 0) {
      error_ = "header type '" + packageName_ + "' needs an integer field '" + name + "'";
      return;
    }
  }
  package_ = type;
}

Message Host::failure(std::string why, std::optional<std::int64_t> session, std::string name) {
  platformLog(PlatformLogArea::Sproto, "message refused: " + why);
  Message m;
  m.kind = Message::Kind::Error;
  m.error = std::move(why);
  m.session = session;
  m.name = std::move(name);
  return m;
}

Message Host::dispatch(std::string_view packed) {
  if (!valid()) return failure(error_);
  scratch_.clear();
  if (Status s = unpack(packed, scratch_, limits_.maxMessageSize); !s) return failure(s.error);

  DecodeResult header = local_->decode(*package_, scratch_, limits_);
  if (!header.ok()) return failure("header: " + header.error);
  const Value& typeValue = header.value["type"];
  const Value& sessionValue = header.value["session"];
  std::optional<std::int64_t> session;
  if (sessionValue.isInt()) session = sessionValue.asInt();
  // The body is a view into scratch_, so scratch_ must not be changed until decodeBody() has
  // finished.
  const std::string_view body = std::string_view(scratch_).substr(header.used);

  // An absent body reads as an empty struct: a request sent without fields packs the header only.
  auto decodeBody = [&](const Schema& schema, int bodyType, Message& m) {
    m.body = Value::map();
    // A negative type index means that the protocol declares no body for this direction, and any
    // bytes there are not decoded.
    if (bodyType < 0 || body.empty()) return true;
    DecodeResult r = schema.decode(schema.type(bodyType), body, limits_);
    if (!r.ok()) {
      m.kind = Message::Kind::Error;
      m.error = r.error;
      platformLog(PlatformLogArea::Sproto, "message refused: " + r.error);
      return false;
    }
    m.body = std::move(r.value);
    return true;
  };

  Message m;
  m.session = session;
  // The type field decides first: a message with both type and session is a request, and its
  // session is only handed on for the reply.
  if (typeValue.isInt()) {
    const Protocol* proto = local_->findProtocol(typeValue.asInt());
    if (!proto) return failure("unknown protocol tag " + std::to_string(typeValue.asInt()), session);
    m.kind = Message::Kind::Request;
    m.name = proto->name;
    // The result can be ignored, since a failed decode has already turned m into an Error that
    // keeps its name and session.
    decodeBody(*local_, proto->requestType, m);
    return m;
  }
  if (!session) return failure("message with neither a type nor a session");
  auto it = sessions_.find(*session);
  if (it == sessions_.end()) return failure("response to unknown session " + std::to_string(*session), session);
  // Moved out before the erase destroys the entry; the local copy also keeps the schema alive
  // while the body is decoded.
  const Waiting waiting = std::move(it->second);
  // Erased before decoding, so even a response with a bad body uses up its session, and a second
  // response to it is refused as unknown.
  sessions_.erase(it);
  m.kind = Message::Kind::Response;
  m.name = waiting.protocol;
  decodeBody(*waiting.schema, waiting.responseType, m);
  return m;
}

Status Host::encodeMessage(const Value& header, const Schema* bodySchema, int bodyType, const Value& body,
                           std::string& out) {
  // The size limit applies to the unpacked bytes, and pack() runs last, so a failure at any
  // earlier step leaves out unchanged.
  scratch_.clear();
  if (Status s = local_->encode(*package_, header, scratch_, limits_); !s) return s;
  if (bodySchema && bodyType >= 0 && !body.isAbsent()) {
    if (Status s = bodySchema->encode(bodySchema->type(bodyType), body, scratch_, limits_); !s) return s;
  }
  if (scratch_.size() > limits_.maxMessageSize)
    return {"message larger than " + std::to_string(limits_.maxMessageSize) + " bytes"};
  pack(scratch_, out);
  return {};
}

Status Host::request(std::string_view protocol, const Value& args, std::optional<std::int64_t> session,
                     std::string& out) {
  if (!valid()) return {error_};
  const Protocol* proto = remote_->findProtocol(protocol);
  if (!proto) return {"unknown protocol '" + std::string(protocol) + "'"};
  if (session && sessions_.count(*session)) return {"session " + std::to_string(*session) + " is already waiting"};
  Value header = Value::map({{"type", proto->tag}});
  if (session) header.set("session", *session);
  if (Status s = encodeMessage(header, remote_.get(), proto->requestType, args, out); !s) return s;
  // Recorded only after encoding succeeded; a failed request leaves no session waiting and the
  // number can be used again at once.
  if (session) sessions_[*session] = Waiting{remote_, proto->name, proto->responseType};
  return {};
}

Status Host::response(std::string_view protocol, std::int64_t session, const Value& result, std::string& out) {
  if (!valid()) return {error_};
  const Protocol* proto = local_->findProtocol(protocol);
  if (!proto) return {"unknown protocol '" + std::string(protocol) + "'"};
  // Leaving out the type field is what marks the message as a response for the peer.
  return encodeMessage(Value::map({{"session", session}}), local_.get(), proto->responseType, result, out);
}

}  // namespace mj::sproto
