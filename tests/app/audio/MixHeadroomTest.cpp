// The window's mix keeps headroom. Every sound file the build makes peaks near full scale, so a
// click or a voice landing on the music summed past it and clipped. Here the loudest effects, the
// loudest voice and the table's music, whose peaks add up to well over full scale, play at once
// (looped, so their peaks meet) through the app's AudioManager on the window's audio engine
// (SDL_mixer, with SDL's file-writing driver): the output holds no clipped sample, and it is still
// loud, the limiter having lowered the peaks and not the whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/audio/OggDecode.h"
#include "app/utils/AudioManager.h"
#include "engine/audio/MixerAudio.h"
#include "support/ScopedTempFolder.h"

namespace mj::mix_headroom_test {
namespace {

namespace fs = std::filesystem;

struct Loud {
  fs::path file;
  float peak = 0;
};

float peakOf(const fs::path& file) {
  const auto decoded = audiotest::decodeOgg(file);
  if (!decoded) return 0;
  float peak = 0;
  for (float s : decoded->samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The files of a folder (and below), loudest first.
std::vector<Loud> loudestIn(const fs::path& folder) {
  std::vector<Loud> all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".mp3")
      all.push_back({entry.path(), peakOf(entry.path())});
  }
  std::sort(all.begin(), all.end(), [](const Loud& a, const Loud& b) { return a.peak > b.peak; });
  return all;
}

struct MixCase {
  const char* name;
  int effects;  // the loudest this many effects, with the loudest voice and the music
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class MixHeadroomTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixHeadroomTest, TheLoudestSoundsAtOnceOverTheMusicNeverClip) {
  const MixCase c = GetParam();
  const fs::path res = fs::read_symlink("/proc/self/exe").parent_path() / "res";
  const std::vector<Loud> effects = loudestIn(res / "sound");
  const std::vector<Loud> voices = loudestIn(res / "voice");
  const fs::path music = res / "back_music" / "paiju.mp3";
  ASSERT_GE(effects.size(), static_cast<std::size_t>(c.effects));
  ASSERT_FALSE(voices.empty());
  float plainSum = voices.front().peak + peakOf(music);
  for (int i = 0; i < c.effects; ++i) plainSum += effects[static_cast<std::size_t>(i)].peak;
  ASSERT_GT(plainSum, 1.5f) << "the files' peaks would pass full scale summed as they are";

  testing::ScopedTempFolder folder("mj-mix-headroom", testing::caseTag());
  const fs::path raw = folder.path() / "mix.raw";
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  std::uintmax_t written = 0;
  {
    eng::MixerAudio mixer;
    ASSERT_TRUE(mixer.isAvailable()) << "SDL_mixer on SDL's disk driver";
    AudioManager sounds([&] { return &mixer; }, [] { return true; }, [] { return true; });
    for (int i = 0; i < c.effects; ++i) sounds.preloadEffect(effects[static_cast<std::size_t>(i)].file.string());
    sounds.preloadEffect(voices.front().file.string());
    sounds.playBackgroundMusic(music.string());
    for (int i = 0; i < c.effects; ++i)
      ASSERT_TRUE(sounds.playEffect(effects[static_cast<std::size_t>(i)].file.string(), true));
    ASSERT_TRUE(sounds.playEffect(voices.front().file.string(), true));
    // The driver writes the device's buffers as a sound card would play them: three seconds of
    // sound take three seconds.
    const std::uintmax_t wanted = 44100u * 2u * 2u * 3u;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ec;
    while ((written = fs::file_size(raw, ec)) < wanted && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GE(written, wanted) << "the disk driver wrote too little";
  }

  std::ifstream in(raw, std::ios::binary);
  std::vector<std::int16_t> samples(fs::file_size(raw) / 2);
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  std::size_t clipped = 0;
  int peak = 0;
  double sum = 0;
  for (std::int16_t s : samples) {
    clipped += (s >= 32767 || s <= -32767) ? 1 : 0;
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
  EXPECT_EQ(clipped, 0u) << "samples at full scale in " << samples.size() << "; the loudest effect "
                         << effects.front().file.filename() << ", voice " << voices.front().file.filename();
  EXPECT_GT(peak, 32767 * 6 / 10) << "the peaks are lowered to the ceiling, not far below it";
  EXPECT_GT(rms, 0.08) << "the mix is as loud as its sounds, not turned down as a whole";
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixHeadroomTest,
                         ::testing::Values(MixCase{"LoudestEffectVoiceAndMusic", 1},
                                           MixCase{"ThreeLoudestEffectsVoiceAndMusic", 3}),
                         [](const ::testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::mix_headroom_test
