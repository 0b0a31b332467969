// libFuzzer target: inflating hostile streams in every format, within a small output bound.
// What inflates must compress and inflate back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/zlib/ZlibInflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj;
  constexpr std::size_t kLimit = 256u * 1024u;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Detect, ZlibFormat::RawDeflate}) {
    const InflateResult r = zlibInflate(bytes, kLimit, format);
    if (!r.ok) {
      if (!r.data.empty() || r.error.empty()) __builtin_trap();
      continue;
    }
    if (r.data.size() > kLimit) __builtin_trap();
    const InflateResult back = zlibInflate(zlibDeflate(r.data), kLimit);
    if (!back.ok || back.data != r.data) __builtin_trap();
  }
  return 0;
}
