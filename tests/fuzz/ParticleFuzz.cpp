// libFuzzer target: hostile particle files through the property-list reader and the particle
// configuration parser, as ParticleSystem::create reads them. A refusal must say why, and a
// configuration that parses must give a system that accepts it or refuses it cleanly.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto doc = eng::parsePropertyList(text, &why);
  if (!doc) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  why.clear();
  const auto config = eng::parseParticleConfig(*doc, &why);
  if (!config) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  (void)eng::ParticleSystem::createWithConfig(*config);
  return 0;
}
