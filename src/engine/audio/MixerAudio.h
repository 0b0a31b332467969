#pragma once
// The audio engine of the window backend, over SDL_mixer (opened when the engine starts, see
// MixerLibrary.h). Without the library or an audio device it stays silent and every call does
// nothing.
//
// The mix keeps headroom: the music plays at kMusicLevel and the effects at kEffectsLevel of the
// volumes asked for (every sound file peaks near full scale, and the music sits under the table's
// clicks and voices), and the effect channels are summed with the music through MixBus's limiter
// instead of SDL_mixer's saturating sum, so no sample of the output clips.

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixBus.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

class MixerAudio : public AudioEngine {
 public:
  static constexpr int kChannels = 32;
  static constexpr float kMusicLevel = 0.5f;
  static constexpr float kEffectsLevel = 0.7f;

  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool isAvailable() const { return open_; }

  bool playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  float getMusicVolume() const override { return musicVolume_; }

  AudioId playEffect(const std::string& file, bool loop) override;
  void stopEffect(AudioId id) override;
  void stopAllEffects() override;
  void pauseEffect(AudioId id) override;
  void resumeEffect(AudioId id) override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void preloadEffect(const std::string& file) override;
  void unloadEffect(const std::string& file) override;

  void pauseAll() override;
  void resumeAll() override;
  void stopAll() override;

 private:
  Mix_Chunk* chunk(const std::string& file);
  // The channel still playing effect `id`, or -1.
  int channelOf(AudioId id) const;
  // SDL_mixer's volume of an effect channel for the effects volume asked for.
  int effectChannelVolume() const;
  // The audio thread's hooks: an effect channel's samples go to the bus (and leave silence for
  // SDL_mixer to add), and the bus joins the music in the output.
  static void channelToBus(int channel, void* stream, int length, void* self);
  static void busToOutput(void* self, Uint8* stream, int length);

  const MixerLibrary* mix_ = nullptr;  // set while the library is there
  bool open_ = false;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::map<std::string, Mix_Chunk*> chunks_;
  // Which effect each channel was last given (channels are reused).
  std::vector<AudioId> channelOwner_;
  AudioId nextId_ = 1;
  // The sum of the effects, while the device takes signed 16-bit samples (else SDL_mixer sums).
  std::unique_ptr<MixBus> bus_;
  // Each effect channel's volume, read by the audio thread's hook.
  std::array<std::atomic<int>, kChannels> channelVolume_{};
};

}  // namespace eng
