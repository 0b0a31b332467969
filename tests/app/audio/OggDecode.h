/*
 * Decodes an Ogg Vorbis file into first-channel samples held in memory and measures them.
 * decodeOgg fills a Decoded, whose length and loudness are computed from its samples, and
 * medianPitch estimates pitch from the same data. An open or read error gives nullopt rather than
 * the samples read so far.
 */
#pragma once
// Reads a generated sound file back (libvorbisfile) for the tests that check what it sounds like.

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace mj::audiotest {

struct Decoded {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // the first channel
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
  double rms() const {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
  }
};

inline std::optional<Decoded> decodeOgg(const std::filesystem::path& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  OggVorbis_File vf;
  if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    // A failed open leaves the file with the caller, so ov_clear is not what closes it here.
    std::fclose(f);
    return std::nullopt;
  }
  Decoded d;
  const vorbis_info* info = ov_info(&vf, -1);
  d.rate = static_cast<int>(info->rate);
  d.channels = info->channels;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // A gap in the stream (OV_HOLE) is negative too, so it rejects the whole file.
    if (n < 0) {
      ov_clear(&vf);
      return std::nullopt;
    }
    if (n == 0) break;
    d.samples.insert(d.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&vf);  // closes the file
  return d;
}

// The median pitch of the voiced stretches, by autocorrelation over 40 ms windows (70..500 Hz).
inline double medianPitch(const Decoded& d) {
  const int window = d.rate / 25;
  const int minLag = d.rate / 500, maxLag = d.rate / 70;
  std::vector<double> pitches;
  // The bound keeps at + i + lag inside the samples; at 44100 Hz a clip needs more than 1764 + 630
  // samples, or the result is 0.
  for (std::size_t at = 0; at + static_cast<std::size_t>(window + maxLag) < d.samples.size();
       at += static_cast<std::size_t>(window / 2)) {
    double energy = 0;
    for (int i = 0; i < window; ++i) energy += d.samples[at + i] * d.samples[at + i];
    // Mean square, so the limit is an rms of about 0.055.
    if (energy / window < 0.003) continue;  // silence or a faint consonant
    double best = 0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
      double c = 0;
      for (int i = 0; i < window; ++i) c += d.samples[at + i] * d.samples[at + i + lag];
      if (c > best) {
        best = c;
        bestLag = lag;
      }
    }
    // A lag of 200 samples at 44100 Hz gives 220.5 Hz.
    if (bestLag > 0 && best > 0.3 * energy) pitches.push_back(static_cast<double>(d.rate) / bestLag);
  }
  if (pitches.empty()) return 0.0;
  std::sort(pitches.begin(), pitches.end());
  // With an even count this takes the upper middle value.
  return pitches[pitches.size() / 2];
}

}  // namespace mj::audiotest
