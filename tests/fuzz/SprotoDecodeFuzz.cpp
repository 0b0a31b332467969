// libFuzzer target: hostile bytes through the sproto decoder and the RPC host. The first byte
// picks the type; the rest is the message. Whatever decodes must encode and decode again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace {

constexpr const char* kSchema = R"(
.package { type 0 : integer  session 1 : integer }
.Tile { id 0 : integer  flag 1 : boolean }
.Person { name 0 : string  age 1 : integer  marital 2 : boolean  children 3 : *Person }
.Data {
  numbers 0 : *integer  bools 1 : *boolean  number 2 : integer  bignumber 3 : integer
  double 4 : double  doubles 5 : *double  fpn 6 : integer(2)  strs 7 : *string  blob 8 : binary
  tiles 9 : *Tile  tilemap 10 : *Tile(id)  nested 12 : Tile  far 40 : integer  names 41 : *Person(name)
}
.Node { value 0 : integer  child 1 : Node  kids 2 : *Node }
login 1 { request { uid 0 : integer  token 1 : string } response { code 0 : integer  msg 1 : string } }
keepalive 2 {}
seat_action 3 { request { seq 0 : integer  action 1 : integer  cards 2 : *integer } response Data }
)";

const mj::sproto::Schema& schema() {
  static const auto parsed = mj::sproto::Schema::parse(kSchema);
  if (!parsed.schema) __builtin_trap();
  return *parsed.schema;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj::sproto;
  if (size == 0) return 0;
  const Schema& s = schema();
  const auto& types = s.types();
  const Type& type = types[data[0] % types.size()];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  Limits limits;
  limits.maxMessageSize = 1u << 20;
  DecodeResult d = s.decode(type, bytes, limits);
  if (d.ok()) {
    if (d.used > bytes.size()) __builtin_trap();
    std::string again;
    if (s.encode(type, d.value, again, limits).ok()) {
      if (!s.decode(type, again, limits).ok()) __builtin_trap();
    }
  }

  // The same bytes as a packed message from a peer, to a host with a request outstanding.
  static const std::shared_ptr<const Schema> shared = Schema::parse(kSchema).schema;
  Host host(shared, nullptr, "package", limits);
  std::string wire;
  host.request("seat_action", mj::Value::map({{"seq", 1}}), 7, wire);
  host.request("login", mj::Value::map({{"uid", 1}}), 0, wire);
  (void)host.dispatch(bytes);
  return 0;
}
