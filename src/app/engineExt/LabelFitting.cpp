/*
 * Cuts a text to a width by estimating how many characters fit, then measuring that cut and at
 * most one neighbouring cut. Results are cached, because each measurement with the default measure
 * builds a label. Both the measure and the cache are shared by all callers, so replacing the
 * measure affects every later fitting.
 */
#include "app/engineExt/LabelFitting.h"

#include <cmath>
#include <map>
#include <vector>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"

namespace mj {
namespace {

// kNicknameSizeMap: "<maxWidth>_<size>" to text to fitted text.
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& nicknameCache() {
  static std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> cache;
  return cache;
}

TextWidthMeasure& widthMeasure() {
  static TextWidthMeasure measure;
  return measure;
}

// An empty measure selects the label-based one, so setting an empty function restores the default.
float measure(std::string_view text, float size) {
  const TextWidthMeasure& m = widthMeasure();
  return m ? m(text, size) : getNicknameWidth(text, size);
}

std::string firstChars(const std::vector<std::string>& chars, long long count, bool withEllipsis) {
  std::string out;
  for (long long i = 0; i < count && i < static_cast<long long>(chars.size()); ++i) {
    out += chars[static_cast<std::size_t>(i)];
  }
  if (withEllipsis) out += "...";
  return out;
}

// Assumes characters of equal width for the first guess, then corrects by one. For maxWidth 100,
// ten characters of 20 each and an ellipsis of 15: the width is 200, so n = 5; that cut measures
// 115, so four characters are tried, which measure 95 and are returned.
std::string fit(int maxWidth, std::string_view text, int size, bool withEllipsis) {
  const float width = measure(text, static_cast<float>(size));
  if (width <= static_cast<float>(maxWidth)) return std::string(text);
  const std::vector<std::string> chars = workListWithString(text);
  const auto total = static_cast<long long>(chars.size());
  const auto n = static_cast<long long>(std::floor(maxWidth / width * static_cast<float>(total)));
  std::string a = firstChars(chars, n, withEllipsis);
  const float widthA = measure(a, static_cast<float>(size));
  if (widthA == static_cast<float>(maxWidth)) return a;
  const bool narrower = widthA < static_cast<float>(maxWidth);
  // One more character would make the whole text, which is already known to be too wide.
  if (narrower && n + 1 == total) return a;
  std::string b = firstChars(chars, narrower ? n + 1 : std::max(n - 1, 0LL), withEllipsis);
  return measure(b, static_cast<float>(size)) <= static_cast<float>(maxWidth) ? b : a;
}

}  // namespace

float getNicknameWidth(std::string_view text, float size) {
  LabelParams params;
  params.text = std::string(text);
  params.size = size;
  const auto label = newRZLable(params);
  return label ? label->getContentSize().width : 0.0f;
}

std::string getNicknameLabelString(int maxWidth, std::string_view text, int size, bool withEllipsis) {
  auto& byText = nicknameCache()[std::to_string(maxWidth) + "_" + std::to_string(size)];
  if (const auto it = byText.find(text); it != byText.end()) return it->second;
  std::string fitted = fit(maxWidth, text, size, withEllipsis);
  byText.emplace(std::string(text), fitted);
  return fitted;
}

void setNicknameWidthMeasure(TextWidthMeasure m) {
  widthMeasure() = std::move(m);
  // Cached cuts were made with the previous measure and may not fit under the new one.
  clearNicknameCache();
}

void clearNicknameCache() { nicknameCache().clear(); }

std::string getNicknameLabelStringWithin(int maxWidth, std::string_view text, int size) {
  std::string fitted = getNicknameLabelString(maxWidth, text, size);
  // Asks for ever smaller widths but compares each result with the original maxWidth, stopping at
  // the first that fits and at width 1 at the latest. Each width tried gets its own cache entry.
  for (int width = maxWidth - 1; width > 0 && measure(fitted, static_cast<float>(size)) > static_cast<float>(maxWidth);
       --width) {
    fitted = getNicknameLabelString(width, text, size);
  }
  return fitted;
}

}  // namespace mj
