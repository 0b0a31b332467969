#pragma once
// The zero-packing step of the sproto wire format and its inverse.
//
// The input is taken in groups of 8 bytes (the last one padded with zeros). A group becomes a
// mask byte with one bit per non-zero byte, followed by those bytes. Groups that are all
// non-zero start a raw run instead: 0xff, a count byte n, then n+1 groups copied as they are;
// the run takes in following groups with at least 6 non-zero bytes, up to 256 groups.
// Unpacking gives the padded length (a multiple of 8); decoders ignore the trailing zeros.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoSchema.h"

namespace mj::sproto {

// Appends the packed form of `raw` to `out`.
void pack(std::string_view raw, std::string& out);
std::string pack(std::string_view raw);

// Appends the unpacked form of `packed` to `out`. Truncated input, or output beyond
// `maxSize`, is an error and leaves `out` as it was.
Status unpack(std::string_view packed, std::string& out, std::size_t maxSize = Limits{}.maxMessageSize);

}  // namespace mj::sproto
