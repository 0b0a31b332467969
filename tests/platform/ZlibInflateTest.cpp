/*
 * Packs texts with zlibDeflate and checks what zlibInflate makes of them, whole, cut short,
 * damaged or larger than allowed. The result is all or nothing: on success `data` is complete and
 * `error` empty, while a failure leaves `data` empty and explains itself in `error`.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/zlib/ZlibInflate.h"

namespace mj {
namespace {

// About 33 KB of repetitive JSON, which packs well. The closing {} takes up the comma after the
// last entry.
std::string manifestText() {
  std::string text = "{\"version\":12,\"files\":[";
  for (int i = 0; i < 400; ++i)
    text += "{\"name\":\"res/ui/panel" + std::to_string(i) +
            ".png\",\"md5\":\"0123456789abcdef0123456789abcdef\",\"size\":" + std::to_string(1000 + i) + "},";
  text += "{}]}";
  return text;
}

TEST(ZlibInflate, InflatesEachFormat) {
  const std::string plain = manifestText();
  // Detect is paired with zlib and gzip, which both start with a recognisable header. Raw deflate
  // has none, so its reader names the format.
  const struct {
    ZlibFormat written;
    ZlibFormat read;
  } cases[] = {{ZlibFormat::Zlib, ZlibFormat::Zlib},
               {ZlibFormat::Gzip, ZlibFormat::Gzip},
               {ZlibFormat::Zlib, ZlibFormat::Detect},
               {ZlibFormat::Gzip, ZlibFormat::Detect},
               {ZlibFormat::RawDeflate, ZlibFormat::RawDeflate}};
  for (const auto& c : cases) {
    const std::string packed = zlibDeflate(plain, c.written);
    ASSERT_FALSE(packed.empty());
    ASSERT_LT(packed.size(), plain.size() / 4);
    const InflateResult r = zlibInflate(packed, kDefaultInflateLimit, c.read);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.data, plain);
    EXPECT_TRUE(r.error.empty());
  }
}

TEST(ZlibInflate, EmptyAndIncompressibleStreams) {
  const InflateResult empty = zlibInflate(zlibDeflate(""));
  ASSERT_TRUE(empty.ok) << empty.error;
  EXPECT_TRUE(empty.data.empty());

  // A fixed seed gives the same bytes in each run. Random bytes do not shrink, so the packed form
  // is no smaller than the input.
  std::mt19937 rng(3);
  std::string noise(100000, '\0');
  for (auto& c : noise) c = static_cast<char>(rng());
  const InflateResult r = zlibInflate(zlibDeflate(noise));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.data, noise);
}

TEST(ZlibInflate, EveryTruncationIsAnError) {
  const std::string packed = zlibDeflate(manifestText());
  // Starts with no input at all and ends one byte short, where the content is complete and only
  // the check value is cut. Even then no data may come out.
  for (std::size_t n = 0; n < packed.size(); ++n) {
    const InflateResult r = zlibInflate(std::string_view(packed).substr(0, n));
    EXPECT_FALSE(r.ok) << n;
    EXPECT_TRUE(r.data.empty()) << n;
    EXPECT_FALSE(r.error.empty()) << n;
  }
}

TEST(ZlibInflate, CorruptionAndTrailingBytesAreErrors) {
  const std::string plain = manifestText();
  std::string packed = zlibDeflate(plain);
  const struct {
    const char* what;
    std::string bytes;
    // Read as one number, the two zlib header bytes must be a multiple of 31. 0x789d is 30877, one
    // more than 31 * 996, so the header is refused. Flipping the last bit of the final byte leaves
    // the content intact, and the fault shows only at the end. The gzip row fails because the
    // default reader expects zlib.
    const char* expected;
  } cases[] = {
      {"not a stream", "this is not compressed", "corrupt stream"},
      {"bad header check", std::string("\x78\x9d", 2) + packed.substr(2), "corrupt stream"},
      {"flipped check value", packed.substr(0, packed.size() - 1) + static_cast<char>(packed.back() ^ 1),
       "corrupt stream"},
      {"trailing garbage", packed + "xyz", "3 bytes after the end of the stream"},
      {"gzip read as zlib", zlibDeflate(plain, ZlibFormat::Gzip), "corrupt stream"},
  };
  for (const auto& c : cases) {
    const InflateResult r = zlibInflate(c.bytes);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_TRUE(r.data.empty()) << c.what;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(ZlibInflate, OutputIsBoundedExactly) {
  const std::string plain(100000, 'z');  // a tiny stream that expands a lot
  const std::string packed = zlibDeflate(plain);
  ASSERT_LT(packed.size(), 1000u);

  const InflateResult atLimit = zlibInflate(packed, plain.size());
  ASSERT_TRUE(atLimit.ok) << atLimit.error;
  EXPECT_EQ(atLimit.data.size(), plain.size());

  // One byte less than needed is refused without a partial result, and the message names the
  // limit, 99999.
  const InflateResult over = zlibInflate(packed, plain.size() - 1);
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(over.data.empty());
  EXPECT_NE(over.error.find("larger than 99999 bytes"), std::string::npos) << over.error;

  // A limit of 0 means no output at all, not unlimited output, so only the empty text fits it.
  EXPECT_FALSE(zlibInflate(packed, 0).ok);
  EXPECT_TRUE(zlibInflate(zlibDeflate(""), 0).ok);
}

}  // namespace
}  // namespace mj
