/*
 * Builds starter tables for an editor and swaps stored test ids into a hand skin request. The two
 * frame-based builders get their frames from restFrames, which names each through frameNameOf, so
 * a pattern that fails there yields no table at all. The test override stands apart from them and
 * reads its ids through storedId. Nothing here keeps state; a refusal is an empty optional, or the
 * request handed back unchanged.
 */
#include "app/configs/equip/HandTableEditing.h"

#include <charconv>
#include <cstdio>

namespace mj::equip {
namespace {

// A stored test value: a whole number above 0, or a text of one (ids start at 1; 0 is none).
std::optional<std::int64_t> storedId(const Value& v) {
  std::optional<std::int64_t> id;
  if (v.isInt()) id = v.asInt();
  if (v.isString()) {
    const std::string& s = v.str();
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The end check refuses text with a tail, such as "12x". from_chars skips no leading blanks,
    // so " 5" fails too, and a number too large for 64 bits sets ec.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) id = n;
  }
  if (id && *id <= 0) return std::nullopt;
  return id;
}

std::optional<std::vector<HandFrame>> restFrames(std::string_view pattern, int first, int last) {
  // Both ends are inclusive, so first == last gives one frame.
  if (first < 0 || last < first) return std::nullopt;
  std::vector<HandFrame> frames;
  for (int i = first; i <= last; ++i) {
    auto name = frameNameOf(pattern, i);
    if (!name) return std::nullopt;
    frames.push_back({std::move(*name), 0, 0, 0, 1});
  }
  return frames;
}

}  // namespace

std::optional<std::string> frameNameOf(std::string_view pattern, int number) {
  // Exactly one conversion, "%d" or "%0Nd" with N of one digit; "%%" stands for itself.
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // A second number has nothing to fill it, so "%d_%d" is refused.
    if (filled) return std::nullopt;
    int width = 0;
    std::size_t j = i + 1;
    // Only '0' followed by 1-9 is a width; "%5d" and "%0d" reach the test below without a 'd' at j
    // and are refused.
    if (j + 1 < pattern.size() && pattern[j] == '0' && pattern[j + 1] >= '1' && pattern[j + 1] <= '9') {
      width = pattern[j + 1] - '0';
      j += 2;
    }
    if (j >= pattern.size() || pattern[j] != 'd') return std::nullopt;
    char buf[32];
    // Width 0 prints the plain number, so one format serves both forms: 7 gives "07" for "%02d"
    // and "7" for "%d". The pattern itself never reaches snprintf as a format. Width is at most 9
    // and an int needs at most 11 characters, so buf is large enough.
    std::snprintf(buf, sizeof buf, "%0*d", width, number);
    out += buf;
    filled = true;
    // j is at the 'd'; the loop's ++i then steps past it.
    i = j;
  }
  if (!filled) return std::nullopt;
  return out;
}

std::optional<HandTable> newHandTable(std::string_view sheet, std::string_view pattern, int first, int last,
                                      double width, double height) {
  auto frames = restFrames(pattern, first, last);
  if (!frames || sheet.empty()) return std::nullopt;
  HandTable t;
  t.plistName = std::string(sheet);
  t.delay = kNewTableDelay;
  t.width = width;
  t.height = height;
  t.frames = std::move(*frames);
  return t;
}

std::optional<AdornTable> newAdornTable(std::string_view sheet, std::string_view pattern, int first, int last) {
  auto frames = restFrames(pattern, first, last);
  if (!frames || sheet.empty()) return std::nullopt;
  AdornTable t;
  t.plistName = std::string(sheet);
  t.frames = std::move(*frames);
  return t;
}

std::optional<CardTable> newCardTable(int frameCount) {
  // Must come before the cast below, which would turn a negative count into a huge size.
  if (frameCount < 1) return std::nullopt;
  CardTable t;
  t.endIdx = 1;
  t.fallingIdx = 1;
  t.frames.assign(static_cast<std::size_t>(frameCount), CardFrame{});
  return t;
}

HandSkinRequest withTestOverrides(HandSkinRequest request, const std::function<Value(std::string_view key)>& stored,
                                  bool isRelease) {
  // An empty std::function throws when called, so it is tested before the first lookup.
  if (isRelease || !stored) return request;
  if (auto id = storedId(stored(kTestSeatHandIdKey))) request.handId = *id;
  const auto ring = storedId(stored(kTestSeatHandJZKey));
  const auto tattoo = storedId(stored(kTestSeatHandWSKey));
  if (ring || tattoo) {
    // Either id alone discards the whole list: with {3, 4} requested and only a ring of 7 stored,
    // the result is {7}.
    request.adornIds.clear();
    if (ring) request.adornIds.push_back(*ring);
    if (tattoo) request.adornIds.push_back(*tattoo);
  }
  return request;
}

}  // namespace mj::equip
