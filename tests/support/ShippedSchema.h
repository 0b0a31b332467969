#pragma once
// The message schema the client ships, read once for every test that talks to a loopback service.

#include <memory>

#include "app/network/MessageSchemas.h"

namespace mj::testing {

inline std::shared_ptr<const sproto::Schema> shippedSchema() {
  static const auto schemas = MessageSchemas::loadShipped();
  return schemas->schema();
}

}  // namespace mj::testing
