// The names the loopback service gives new guests, on the wire: the name the client asks for
// (its device's name on a first run), unless another account carries it already, as every guest
// of one machine does with the same device name; then, as for a client that asks for none, a
// short name with the account's number, so that two players at one table are told apart.
#include <gtest/gtest.h>

#include <string>

#include "ServiceClient.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::fakes::guestnames {
namespace {

using fakes::testing::ServiceClient;

std::string registeredName(LoopbackGame& service, const std::string& udid, const Value& nickname) {
  ServiceClient c(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
  Value request = Value::map({{"udid", udid}});
  if (!nickname.isAbsent()) request.set("nickname", nickname);
  const Value answer = c.post("usr_register", request);
  EXPECT_GT(answer["uid"].asInt(), 0) << udid;
  return service.nicknameOf(answer["uid"].asInt());
}

TEST(LoopbackGuestNames, GuestsOfOneMachineAreToldApart) {
  LoopbackGame service(mj::testing::shippedSchema());
  struct Case {
    const char* udid;
    Value nickname;
    const char* named;
  } const cases[] = {
      {"desk-1", Value("Simulator Mac"), "Simulator Mac"},  // the first with the device's name keeps it
      {"desk-2", Value("Simulator Mac"), "游客2"},          // the same device name again: told apart
      {"desk-3", Value("Simulator Mac"), "游客3"},
      {"desk-4", Value("阿明"), "阿明"},  // a name nobody carries is the player's
      {"desk-5", Value(), "游客5"},       // no name asked
      {"desk-6", Value(""), "游客6"},
  };
  for (const Case& c : cases) EXPECT_EQ(registeredName(service, c.udid, c.nickname), c.named) << c.udid;
  // A device that registers again gets its own guest back, under the name it had.
  EXPECT_EQ(registeredName(service, "desk-2", Value("Simulator Mac")), "游客2");
}

}  // namespace
}  // namespace mj::fakes::guestnames
