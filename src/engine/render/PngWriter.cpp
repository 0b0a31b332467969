/*
 * Streams RGBA pixels to disk as a PNG. writePng checks the arguments and owns the file;
 * writeImage emits signature, header, compressed rows and end chunk in that order, framing each
 * chunk through writeChunk. Rows are filtered and deflated one by one through a fixed output
 * buffer, so the working memory doesn't grow with the height.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace eng {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kFilterSub = 1;
constexpr int kBytesPerPixel = 4;
constexpr std::size_t kChunkOut = 256 * 1024;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Shifts give the same bytes on any machine: 800 becomes 00 00 03 20.
void putBigEndian(std::uint8_t* at, std::uint32_t v) {
  at[0] = static_cast<std::uint8_t>(v >> 24);
  at[1] = static_cast<std::uint8_t>(v >> 16);
  at[2] = static_cast<std::uint8_t>(v >> 8);
  at[3] = static_cast<std::uint8_t>(v);
}

// One chunk: its length, its type, its data and the check over type and data.
bool writeChunk(std::FILE* out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
  std::uint8_t head[8];
  putBigEndian(head, static_cast<std::uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0L, head + 4, 4);
  // The check runs on from the type into the data. An empty chunk must skip this: given a null
  // buffer, crc32 returns its start value and the type's check would be lost.
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::uint8_t tail[4];
  putBigEndian(tail, static_cast<std::uint32_t>(crc));
  return std::fwrite(head, 1, sizeof head, out) == sizeof head &&
         (size == 0 || std::fwrite(data, 1, size, out) == size) &&
         std::fwrite(tail, 1, sizeof tail, out) == sizeof tail;
}

struct Deflater {
  z_stream stream{};
  // Set once deflateInit has succeeded, so each later return frees the stream and a failed start
  // doesn't.
  bool open = false;
  ~Deflater() {
    if (open) deflateEnd(&stream);
  }
};

bool writeImage(std::FILE* out, const std::uint8_t* rgba, int width, int height, int pitch, std::string& why) {
  std::uint8_t header[13] = {};
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header + 4, static_cast<std::uint32_t>(height));
  header[8] = 8;  // bits a channel
  header[9] = 6;  // colour type: RGBA
  if (std::fwrite(kSignature, 1, sizeof kSignature, out) != sizeof kSignature ||
      !writeChunk(out, "IHDR", header, sizeof header)) {
    why = "cannot write";
    return false;
  }
  Deflater deflater;
  if (deflateInit(&deflater.stream, Z_BEST_SPEED) != Z_OK) {
    why = "deflate would not start";
    return false;
  }
  deflater.open = true;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  std::vector<std::uint8_t> row(rowBytes + 1);
  std::vector<std::uint8_t> packed(kChunkOut);
  z_stream& z = deflater.stream;
  // Deflates what `z` holds; with Z_FINISH until the stream ends. Full output buffers become IDAT chunks.
  const auto pump = [&](int flush) {
    for (;;) {
      z.next_out = packed.data();
      z.avail_out = static_cast<uInt>(packed.size());
      const int result = deflate(&z, flush);
      // Z_BUF_ERROR is let through: if the last pass filled the buffer exactly, this one may have
      // nothing to do, makes no bytes and ends the loop below.
      if (result == Z_STREAM_ERROR) return false;
      const std::size_t made = packed.size() - z.avail_out;
      if (made > 0 && !writeChunk(out, "IDAT", packed.data(), made)) return false;
      // Space left in the output means the input is used up, which must hold before the caller
      // overwrites `row` with the next line.
      if (flush == Z_FINISH ? result == Z_STREAM_END : z.avail_out != 0) return true;
    }
  };
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    row[0] = kFilterSub;
    // The first pixel has no left neighbour and is stored as it is. After it come differences
    // modulo 256: reds 10, 12, 5 are stored as 10, 2, 249.
    std::memcpy(row.data() + 1, src, kBytesPerPixel);
    for (std::size_t i = kBytesPerPixel; i < rowBytes; ++i) {
      row[1 + i] = static_cast<std::uint8_t>(src[i] - src[i - kBytesPerPixel]);
    }
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    if (!pump(Z_NO_FLUSH)) {
      why = "cannot write";
      return false;
    }
  }
  if (!pump(Z_FINISH) || !writeChunk(out, "IEND", nullptr, 0)) {
    why = "cannot write";
    return false;
  }
  return true;
}

}  // namespace

bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int pitch, std::string* error) {
  std::string why;
  bool ok = false;
  if (!rgba || width <= 0 || height <= 0 || pitch < width * kBytesPerPixel) {
    why = "no pixels";
  } else if (File out{std::fopen(path.c_str(), "wb")}; !out) {
    why = "cannot open";
  } else {
    ok = writeImage(out.get(), rgba, width, height, pitch, why);
    // release() hands the file over so that it isn't closed twice. Buffered bytes may first fail
    // to reach the disk here, so a failed close counts as a failed write; an earlier reason is
    // kept.
    if (std::fclose(out.release()) != 0 && ok) {
      ok = false;
      why = "cannot write";
    }
    if (!ok) std::remove(path.c_str());
  }
  if (!ok && error) *error = why;
  return ok;
}

}  // namespace eng
