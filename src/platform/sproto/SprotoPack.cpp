/*
 * Compresses zero bytes out of a buffer group by group, and restores them. Packing keeps at most
 * one raw run open and fills in its count byte when the run closes; unpacking reads one header
 * byte at a time and checks both the remaining input and the size limit before it appends. Both
 * work behind whatever out already holds.
 */
#include "platform/sproto/SprotoPack.h"

#include <cstring>

namespace mj::sproto {
namespace {
constexpr std::size_t kMaxRunGroups = 256;
}

void pack(std::string_view raw, std::string& out) {
  // Rounds up: 10 bytes make 2 groups, and empty input makes none and so adds nothing to out.
  const std::size_t groups = (raw.size() + 7) / 8;
  // Worst case: a mask byte per group plus the bytes, or two header bytes per 256 groups.
  out.reserve(out.size() + groups * 9 + 2);
  // An offset and not a pointer, because appending may move the string's storage.
  std::size_t runHeader = 0;  // where the open raw run's 0xff byte is
  std::size_t runGroups = 0;  // groups in the open run; 0 when none is open
  for (std::size_t g = 0; g < groups; ++g) {
    unsigned char group[8] = {};
    const std::size_t at = g * 8;
    std::memcpy(group, raw.data() + at, raw.size() - at < 8 ? raw.size() - at : 8);
    unsigned mask = 0;
    int nonZero = 0;
    for (int i = 0; i < 8; ++i) {
      if (group[i] != 0) {
        mask |= 1u << i;
        ++nonZero;
      }
    }
    if (runGroups > 0 && nonZero >= 6) {
      // Cheaper to copy a nearly full group into the run than to leave it.
      out.append(reinterpret_cast<const char*>(group), 8);
      // The count byte holds groups minus one, so 256 groups are stored as 255, the most that
      // fits.
      if (++runGroups == kMaxRunGroups) {
        out[runHeader + 1] = static_cast<char>(kMaxRunGroups - 1);
        runGroups = 0;
      }
      continue;
    }
    if (runGroups > 0) {
      out[runHeader + 1] = static_cast<char>(runGroups - 1);
      runGroups = 0;
    }
    // Only a full group can open a run. Its mask would be 0xff, which is why that value is free to
    // serve as the run marker.
    if (nonZero == 8) {
      runHeader = out.size();
      out.push_back(static_cast<char>(0xff));
      // Holds the place of the count until the run is closed.
      out.push_back(0);
      out.append(reinterpret_cast<const char*>(group), 8);
      runGroups = 1;
      continue;
    }
    // Bit i stands for byte i, so 01 00 00 00 00 00 02 00 gets the mask 0x41 and packs to 41 01
    // 02. A group of zeros packs to a single 0 byte.
    out.push_back(static_cast<char>(mask));
    for (int i = 0; i < 8; ++i)
      if (group[i] != 0) out.push_back(static_cast<char>(group[i]));
  }
  if (runGroups > 0) out[runHeader + 1] = static_cast<char>(runGroups - 1);
}

std::string pack(std::string_view raw) {
  std::string out;
  pack(raw, out);
  return out;
}

Status unpack(std::string_view packed, std::string& out, std::size_t maxSize) {
  const std::size_t base = out.size();
  const auto* p = reinterpret_cast<const unsigned char*>(packed.data());
  const std::size_t n = packed.size();
  std::size_t i = 0;
  auto refuse = [&](std::string why) {
    out.resize(base);
    return Status{std::move(why)};
  };
  while (i < n) {
    const unsigned header = p[i++];
    if (header == 0xff) {
      if (i >= n) return refuse("truncated packed run");
      // A count byte of 0 means 8 raw bytes and 255 means 2048.
      const std::size_t bytes = (static_cast<std::size_t>(p[i++]) + 1) * 8;
      if (n - i < bytes) return refuse("truncated packed run");
      // Tested before appending, so a short input can't grow out past the limit; bytes that were
      // there before the call don't count.
      if (out.size() - base + bytes > maxSize)
        return refuse("unpacked message larger than " + std::to_string(maxSize) + " bytes");
      out.append(reinterpret_cast<const char*>(p + i), bytes);
      i += bytes;
      continue;
    }
    if (out.size() - base + 8 > maxSize)
      return refuse("unpacked message larger than " + std::to_string(maxSize) + " bytes");
    // Bytes whose mask bit is clear take no input and keep this zero.
    char group[8] = {};
    for (int b = 0; b < 8; ++b) {
      if (header & (1u << b)) {
        if (i >= n) return refuse("truncated packed group");
        group[b] = static_cast<char>(p[i++]);
      }
    }
    out.append(group, 8);
  }
  return {};
}

}  // namespace mj::sproto
