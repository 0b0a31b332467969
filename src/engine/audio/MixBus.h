#pragma once
// The sum of the window's audio (MixerAudio), kept under full scale. SDL_mixer adds each channel
// into the output with saturation, so a click or a voice landing on the music clipped the sum.
// The effect channels are summed here instead, in 32 bits, and added to the music once per output
// buffer through a limiter: its gain drops at once to what keeps the frame under the ceiling and
// climbs back to 1 over about a fifth of a second, so no sample ever reaches full scale.
//
// MixerAudio calls add() from each effect channel's hook (the channel's samples before its volume,
// its stretches of one output buffer in order) and finish() from the post-mix hook with the
// output buffer, which then holds the music alone. Both run on the audio thread, which alone
// touches the bus. Samples are signed 16-bit, interleaved by `channels`.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class MixBus {
 public:
  // The limiter's ceiling, as a fraction of full scale.
  static constexpr float kCeiling = 0.9f;
  static constexpr double kReleaseSeconds = 0.2;
  static constexpr int kMaxVolume = 128;  // SDL_mixer's full volume

  MixBus(int sampleRate, int channels);

  // Adds `count` samples of effect channel `channel` at `volume` (0..kMaxVolume) to the bus, after
  // what that channel gave for the current output buffer.
  void add(int channel, const std::int16_t* samples, std::size_t count, int volume);
  // Adds the bus to the `count` samples of `out` through the limiter and empties the bus for the
  // next buffer.
  void finish(std::int16_t* out, std::size_t count);

  // The limiter's gain after the last finish (1 while the sum stays under the ceiling).
  float gain() const { return gain_; }

 private:
  int channels_ = 2;
  float release_ = 0.0f;  // the share of the way back to 1 the gain climbs each frame
  float gain_ = 1.0f;
  std::vector<std::int32_t> sum_;
  std::vector<std::size_t> cursor_;  // per effect channel: samples given for the current buffer
};

}  // namespace eng
