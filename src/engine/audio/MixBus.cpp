/*
 * Gathers effect samples in a 32-bit accumulator and folds them into the 16-bit output through a
 * peak limiter. Each channel writes at its own cursor, so channels overlay one another while the
 * stretches of one channel follow on. Finishing a buffer resets accumulator and cursors, but the
 * gain carries over, so its recovery runs on across buffers.
 */
#include "engine/audio/MixBus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {
constexpr float kFullScale = 32767.0f;
}  // namespace

MixBus::MixBus(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      release_(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate))))) {
  // A few seconds of the largest output buffer, so the audio thread does not allocate as it runs.
  sum_.reserve(static_cast<std::size_t>(8192 * channels_));
}

void MixBus::add(int channel, const std::int16_t* samples, std::size_t count, int volume) {
  if (channel < 0 || !samples) return;
  const auto index = static_cast<std::size_t>(channel);
  if (index >= cursor_.size()) cursor_.resize(index + 1, 0);
  std::size_t& at = cursor_[index];
  if (sum_.size() < at + count) sum_.resize(at + count, 0);
  const std::int32_t v = std::clamp(volume, 0, kMaxVolume);
  // Multiplied before dividing to keep precision; 32767 * 128 fits easily in 32 bits.
  for (std::size_t i = 0; i < count; ++i) sum_[at + i] += static_cast<std::int32_t>(samples[i]) * v / kMaxVolume;
  at += count;
}

void MixBus::finish(std::int16_t* out, std::size_t count) {
  const float limit = kCeiling * kFullScale;
  const auto frame = static_cast<std::size_t>(channels_);
  for (std::size_t start = 0; start + frame <= count; start += frame) {
    std::int32_t peak = 0;
    for (std::size_t c = 0; c < frame; ++c) {
      const std::size_t i = start + c;
      const std::int32_t s = out[i] + (i < sum_.size() ? sum_[i] : 0);
      peak = std::max(peak, std::abs(s));
    }
    // Climbs first and is then cut if need be, so the gain tested is the gain applied. A peak of
    // 60000 against the limit of about 29490 gives about 0.49, shared by the whole frame to keep
    // the stereo balance.
    gain_ += (1.0f - gain_) * release_;
    if (static_cast<float>(peak) * gain_ > limit) gain_ = limit / static_cast<float>(peak);
    for (std::size_t c = 0; c < frame; ++c) {
      const std::size_t i = start + c;
      const float s = static_cast<float>(out[i] + (i < sum_.size() ? sum_[i] : 0)) * gain_;
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -limit, limit)));
    }
  }
  // Zeroes without shrinking, so the next buffer reuses the storage.
  std::fill(sum_.begin(), sum_.end(), 0);
  std::fill(cursor_.begin(), cursor_.end(), 0);
}

}  // namespace eng
