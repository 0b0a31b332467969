/*
 * Puts a length header before outgoing messages and cuts the first whole message from received
 * bytes, without copying it.
 */
#include "app/network/Framing.h"

namespace mj::net {

bool appendFrame(std::string_view body, std::string& out) {
  if (body.size() > kMaxFrameBody) return false;
  // High byte first: a body of 300 bytes gets 0x01 0x2C.
  out.push_back(static_cast<char>((body.size() >> 8) & 0xFF));
  out.push_back(static_cast<char>(body.size() & 0xFF));
  out.append(body);
  return true;
}

Frame nextFrame(std::string_view buffer, std::size_t maxBody) {
  Frame f;
  if (buffer.size() < kFrameHeaderBytes) return f;
  // Unsigned casts keep bytes from 0x80 up from turning negative.
  f.announced = (static_cast<std::size_t>(static_cast<unsigned char>(buffer[0])) << 8) |
                static_cast<std::size_t>(static_cast<unsigned char>(buffer[1]));
  if (f.announced > maxBody) {
    f.status = FrameStatus::TooLong;
    return f;
  }
  if (buffer.size() - kFrameHeaderBytes < f.announced) return f;
  f.status = FrameStatus::Complete;
  f.body = buffer.substr(kFrameHeaderBytes, f.announced);
  f.used = kFrameHeaderBytes + f.announced;
  return f;
}

}  // namespace mj::net
