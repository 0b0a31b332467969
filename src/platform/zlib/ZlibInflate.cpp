/*
 * Runs one compressed stream held in memory through zlib in a loop that feeds input in slices and
 * grows the output buffer, then maps zlib's last return code to data or an error text. Failures
 * leave through one helper that logs the reason and returns a fresh result, so partial output does
 * not reach the caller. Deflating goes the other way in a single call, with a buffer sized
 * beforehand.
 */
#include "platform/zlib/ZlibInflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/log/PlatformLog.h"

namespace mj {
namespace {

// 15 asks for the largest window, 32 KiB. zlib reads the wrapper from the same number: 16 more
// means gzip, 32 more means detect zlib or gzip from the header, and a negative value means no
// wrapper.
int windowBitsFor(ZlibFormat format) {
  switch (format) {
    case ZlibFormat::Zlib: return 15;
    case ZlibFormat::Gzip: return 15 + 16;
    case ZlibFormat::Detect: return 15 + 32;
    case ZlibFormat::RawDeflate: return -15;
  }
  return 15;
}

InflateResult failed(std::string why) {
  platformLog(PlatformLogArea::Zlib, "inflate refused: " + why);
  InflateResult r;
  r.error = std::move(why);
  return r;
}

// zlib counts in uInt; feed very large inputs in slices so nothing is truncated silently.
constexpr std::size_t kSlice = static_cast<std::size_t>(UINT_MAX / 2);

}  // namespace

InflateResult zlibInflate(std::string_view compressed, std::size_t maxOutput, ZlibFormat format) {
  z_stream zs{};
  if (inflateInit2(&zs, windowBitsFor(format)) != Z_OK) return failed("inflate could not start");

  InflateResult result;
  std::string& out = result.data;
  // A first guess at the size; the buffer grows by doubling up to the bound.
  out.resize(std::min<std::size_t>(std::max<std::size_t>(compressed.size() * 4, 256), maxOutput));

  const auto* in = reinterpret_cast<const Bytef*>(compressed.data());
  std::size_t inLeft = compressed.size();
  std::size_t produced = 0;
  int rc = Z_OK;
  bool tooLarge = false;
  unsigned char probe = 0;
  while (true) {
    // A new slice is loaded only once the last one is used up; setting next_in earlier would drop
    // input that inflate has not read yet.
    if (zs.avail_in == 0 && inLeft > 0) {
      const std::size_t take = std::min(inLeft, kSlice);
      zs.next_in = const_cast<Bytef*>(in);
      zs.avail_in = static_cast<uInt>(take);
      in += take;
      inLeft -= take;
    }
    // For 100 compressed bytes and a bound of 1000 the buffer goes 400, 800, 1000.
    if (produced == out.size() && out.size() < maxOutput)
      out.resize(std::min(maxOutput, std::max<std::size_t>(out.size() * 2, 256)));
    // At the bound, inflate into a one-byte scratch: the stream is acceptable only if it ends
    // without producing that byte.
    const bool atBound = produced == out.size();
    const std::size_t room = atBound ? 1 : std::min(out.size() - produced, kSlice);
    zs.next_out = atBound ? &probe : reinterpret_cast<Bytef*>(out.data() + produced);
    zs.avail_out = static_cast<uInt>(room);
    rc = inflate(&zs, Z_NO_FLUSH);
    const std::size_t wrote = room - zs.avail_out;
    if (atBound && wrote > 0) {
      tooLarge = true;
      break;
    }
    produced += wrote;
    if (rc == Z_STREAM_END) break;
    // Z_BUF_ERROR only says that this call made no progress, so the loop goes on with more room or
    // input; other codes end it.
    if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    // All input consumed with room to spare, yet no end: the stream was cut short.
    if (zs.avail_in == 0 && inLeft == 0 && zs.avail_out != 0) {
      rc = Z_BUF_ERROR;
      break;
    }
  }

  // Counts what is left of the current slice plus the slices not yet fed.
  const std::size_t unread = zs.avail_in + inLeft;
  const char* zmsg = zs.msg;
  inflateEnd(&zs);

  // Tested before rc, which may well be Z_OK here and would then be reported as a truncated
  // stream.
  if (tooLarge) return failed("inflated data larger than " + std::to_string(maxOutput) + " bytes");
  if (rc == Z_STREAM_END) {
    if (unread != 0) return failed(std::to_string(unread) + " bytes after the end of the stream");
    out.resize(produced);
    result.ok = true;
    return result;
  }
  if (rc == Z_BUF_ERROR || rc == Z_OK) return failed("truncated stream");
  if (rc == Z_MEM_ERROR) return failed("out of memory");
  if (rc == Z_NEED_DICT) return failed("stream needs a preset dictionary");
  return failed(zmsg ? std::string("corrupt stream: ") + zmsg : std::string("corrupt stream"));
}

std::string zlibDeflate(std::string_view plain, ZlibFormat format) {
  z_stream zs{};
  // Detect has no meaning when writing, so it gives a zlib header.
  const int bits = format == ZlibFormat::Detect ? 15 : windowBitsFor(format);
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound needs the initialised stream, as the wrapper counts towards the size; with that
  // much room one Z_FINISH call can complete.
  std::string out(deflateBound(&zs, static_cast<uLong>(plain.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  zs.avail_in = static_cast<uInt>(plain.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return rc == Z_STREAM_END ? out : std::string();
}

}  // namespace mj
