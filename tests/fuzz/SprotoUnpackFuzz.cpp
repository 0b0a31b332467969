// libFuzzer target: the zero-packing step. Unpacking hostile bytes stays in bounds and within
// its size limit; packing any bytes unpacks to the same bytes (padded to whole groups).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoPack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj::sproto;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr std::size_t kLimit = 1u << 20;

  std::string unpacked;
  if (unpack(bytes, unpacked, kLimit).ok()) {
    if (unpacked.size() % 8 != 0 || unpacked.size() > kLimit) __builtin_trap();
    std::string back;
    if (!unpack(pack(unpacked), back, kLimit).ok() || back != unpacked) __builtin_trap();
  } else if (!unpacked.empty()) {
    __builtin_trap();  // a refused unpack leaves nothing behind
  }

  std::string roundTrip;
  if (!unpack(pack(bytes), roundTrip, size + 8).ok()) __builtin_trap();
  if (roundTrip.size() != (size + 7) / 8 * 8 || roundTrip.compare(0, size, bytes) != 0) __builtin_trap();
  if (roundTrip.find_first_not_of('\0', size) != std::string::npos) __builtin_trap();
  return 0;
}
