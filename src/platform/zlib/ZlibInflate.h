#pragma once
// Inflating a compressed stream held wholly in memory (the hot-update manifest arrives as one
// zlib stream). The output is bounded, so a small hostile input cannot expand without limit;
// a truncated, corrupted or over-long stream gives an error and no output.

#include <cstddef>
#include <string>
#include <string_view>

namespace mj {

enum class ZlibFormat : unsigned char {
  Zlib,       // zlib header and Adler-32 trailer (the manifest's form)
  Gzip,       // gzip header and CRC-32 trailer
  Detect,     // zlib or gzip, told apart by the header
  RawDeflate  // bare deflate blocks, no header, no check value
};

struct InflateResult {
  bool ok = false;
  std::string data;   // the inflated bytes; empty unless ok
  std::string error;  // why it failed; empty when ok
};

inline constexpr std::size_t kDefaultInflateLimit = 64u * 1024u * 1024u;

// Inflates exactly one stream. Bytes after the end of the stream are refused, as they mean the
// download was damaged or is not what it claims to be.
InflateResult zlibInflate(std::string_view compressed, std::size_t maxOutput = kDefaultInflateLimit,
                          ZlibFormat format = ZlibFormat::Zlib);

// The inverse, for tests, tools and fixtures: one stream at the default compression level.
std::string zlibDeflate(std::string_view plain, ZlibFormat format = ZlibFormat::Zlib);

}  // namespace mj
