#pragma once
// The game socket's framing: each message is a two-byte big-endian length followed by that many
// bytes of one packed sproto message. Shared by the socket client, the test peers and tools.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mj::net {

// The longest body a two-byte length can announce.
inline constexpr std::size_t kMaxFrameBody = 0xFFFF;
inline constexpr std::size_t kFrameHeaderBytes = 2;

// Appends the frame of `body` to `out`; false (and `out` untouched) when the body is longer
// than a frame can hold.
bool appendFrame(std::string_view body, std::string& out);

enum class FrameStatus : std::uint8_t {
  Complete,  // `body` holds one whole frame's message
  NeedMore,  // the buffer ends inside a frame (or its length)
  TooLong    // the announced length exceeds the limit
};

struct Frame {
  FrameStatus status = FrameStatus::NeedMore;
  std::string_view body;      // Complete: the message bytes (a view into the buffer)
  std::size_t used = 0;       // Complete: bytes of the buffer the frame took
  std::size_t announced = 0;  // the length the frame header gave (when it was there)
};

// The first frame at the front of `buffer`, with bodies above `maxBody` refused.
Frame nextFrame(std::string_view buffer, std::size_t maxBody = kMaxFrameBody);

}  // namespace mj::net
