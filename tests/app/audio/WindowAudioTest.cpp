// The window build plays through SDL_mixer: with SDL's file-writing audio driver (disk) and its
// headless video driver (dummy), a few seconds at the offline table (the music under the deal's
// clicks) write audio that is not silent and never clips. With MJ_WINDOW_AUDIO_OUT set, the sound is kept in that file
// (signed 16-bit stereo at 44100 Hz: `sox -t raw -r 44100 -e signed -b 16 -c 2 FILE out.wav` makes a WAV of it).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

TEST(WindowAudioTest, AFewSecondsAtTheTableWriteAudibleSound) {
  const fs::path dir = fs::temp_directory_path() / ("mj-window-audio-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "writable");
  testing::writePlayerStore(dir / "writable", [] {
    setValue(kBgMusicState, true);
    setValue(kSoundState, true);
  });
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path raw = dir / "audio.raw";
  const std::string line = "env MJ_WRITABLE_PATH='" + (dir / "writable").string() +
                           "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() + "' '" +
                           (bin / "mahjong").string() + "' --skip-launch --enter-table 102 --frames 240 >'" +
                           (dir / "output.txt").string() + "' 2>&1";
  const int status = std::system(line.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
  ASSERT_TRUE(fs::is_regular_file(raw)) << "the disk driver wrote nothing";

  // The mixer's output: signed 16-bit stereo at 44100 a second.
  std::ifstream in(raw, std::ios::binary);
  std::vector<std::int16_t> samples((fs::file_size(raw)) / 2);
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  EXPECT_GT(samples.size(), 44100u * 2) << "at least a second of sound";
  double sum = 0;
  std::size_t loud = 0;
  std::size_t clipped = 0;
  for (std::int16_t s : samples) {
    sum += static_cast<double>(s) * s;
    loud += std::abs(s) > 1000 ? 1 : 0;
    clipped += (s >= 32767 || s <= -32767) ? 1 : 0;
  }
  const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, samples.size()))) / 32768.0;
  EXPECT_GT(rms, 0.02) << "the table's music and deal are heard";
  EXPECT_GT(loud, samples.size() / 10) << "sound through most of the run, not a single click";
  EXPECT_EQ(clipped, 0u) << "samples at full scale: the clicks summed past it on the music";
  std::error_code ec;
  if (const char* keep = std::getenv("MJ_WINDOW_AUDIO_OUT"))
    fs::copy_file(raw, keep, fs::copy_options::overwrite_existing, ec);
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace mj
