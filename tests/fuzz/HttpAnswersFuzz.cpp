// libFuzzer target: hostile answers of the servers made into the client's records. The first
// byte chooses the form: an answer's JSON text (the pay and upload services answer in JSON), or
// a packed answer of one of the game's messages (chosen by the second byte) decoded with the
// real schemas. The answer, and every table inside it, is then made into each record the
// answers carry: the player (user info and login), the pay order, the package and the activity.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "FuzzSupport.h"
#include "app/models/UserData.h"
#include "app/models/activity/ActivityData.h"
#include "app/models/package/PackageRecords.h"
#include "app/models/pay/OrderData.h"

namespace {

void makeRecords(const mj::Value& table) {
  (void)mj::UserData::make(table)->toTable();
  (void)mj::OrderData::make(table)->toTable();
  (void)mj::PackageData::make(table)->toTable();
  (void)mj::ActivityData::make(table)->toTable();
  (void)mj::newList<mj::PackageData>(table);
  (void)mj::newList<mj::ActivityData>(table);
}

// The answer and the tables it holds, two levels down.
void walk(const mj::Value& value, int depth) {
  if (!value.isMap() && !value.isList()) return;
  makeRecords(value);
  if (depth == 2) return;
  if (value.isMap()) {
    for (const auto& [key, member] : value.entries()) walk(member, depth + 1);
  } else {
    for (const auto& member : value.items()) walk(member, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj;
  if (size < 2) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  if (data[0] & 1) {
    if (auto json = Value::parseJson(rest)) walk(*json, 0);
    return 0;
  }
  const sproto::Schema& schema = *fuzz::shippedSchema();
  const auto& protocols = schema.protocols();
  if (protocols.empty()) __builtin_trap();
  const sproto::Protocol& protocol = protocols[data[1] % protocols.size()];
  if (protocol.responseType < 0) return 0;
  const sproto::DecodeResult answer = schema.decode(schema.type(protocol.responseType), rest);
  if (answer.ok()) walk(answer.value, 0);
  return 0;
}
