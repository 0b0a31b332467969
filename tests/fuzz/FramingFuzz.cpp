// libFuzzer target: a peer's byte stream through the game socket's framing and then, frame by
// frame, through the RPC host with the game's real schemas, as the socket client reads it. The
// stream is cut into reads at the positions the first bytes choose, so frames that straddle
// reads are covered.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/network/Framing.h"
#include "platform/sproto/SprotoHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mj;
  if (size < 2) return 0;
  const std::size_t readSize = 1 + data[0];
  const std::size_t maxBody = data[1] & 1 ? net::kMaxFrameBody : 64;
  const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);

  sproto::Host host(fuzz::shippedSchema(), nullptr, "package");
  std::string buffer;
  std::size_t offered = 0;
  while (offered < stream.size()) {
    const std::size_t n = std::min(readSize, stream.size() - offered);
    buffer.append(stream.substr(offered, n));
    offered += n;
    for (;;) {
      const net::Frame frame = net::nextFrame(buffer, maxBody);
      if (frame.status == net::FrameStatus::NeedMore) break;
      if (frame.status == net::FrameStatus::TooLong) {
        if (frame.announced <= maxBody) __builtin_trap();
        return 0;  // the client drops such a connection
      }
      if (frame.used > buffer.size() || frame.body.size() > maxBody ||
          frame.used != frame.body.size() + net::kFrameHeaderBytes || frame.announced != frame.body.size()) {
        __builtin_trap();
      }
      (void)host.dispatch(frame.body);
      buffer.erase(0, frame.used);
    }
  }

  // A body that frames must come back out of its own frame unchanged.
  const std::string_view body = stream.substr(0, std::min<std::size_t>(stream.size(), 300));
  std::string framed;
  if (!net::appendFrame(body, framed)) __builtin_trap();
  const net::Frame again = net::nextFrame(framed);
  if (again.status != net::FrameStatus::Complete || again.body != body) __builtin_trap();
  return 0;
}
