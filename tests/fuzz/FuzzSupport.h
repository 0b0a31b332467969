#pragma once
// What the fuzz targets share: the shipped resources' folder and the game's real message schemas.

#include <cstdlib>
#include <memory>
#include <string>

#include "app/network/MessageSchemas.h"
#include "platform/sproto/SprotoSchema.h"

namespace mj::fuzz {

// The source tree's res/ folder (the build says where), or MJ_FUZZ_RES when set.
inline std::string resFolder() {
  if (const char* given = std::getenv("MJ_FUZZ_RES"); given && *given) return given;
  return MJ_FUZZ_RES_DIR;
}

// Every message the client and the servers speak, parsed once from the shipped schemas.
inline const std::shared_ptr<const sproto::Schema>& shippedSchema() {
  static const std::shared_ptr<const sproto::Schema> schema = [] {
    auto schemas = MessageSchemas::loadFolder(resFolder() + "/proto");
    if (!schemas || !schemas->schema()) __builtin_trap();
    return schemas->schema();
  }();
  return schema;
}

}  // namespace mj::fuzz
