#pragma once
// The audio engine of the window backend, over SDL_mixer (opened when the engine starts, see
// MixerLibrary.h). Without the library or an audio device it stays silent and every call does
// nothing.

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerLibrary.h"

namespace eng {

class MixerAudio : public AudioEngine {
 public:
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

  const MixerLibrary* mix_ = nullptr;  // set while the library is there
  bool open_ = false;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::map<std::string, Mix_Chunk*> chunks_;
  // Which effect each channel was last given (channels are reused).
  std::vector<AudioId> channelOwner_;
  AudioId nextId_ = 1;
};

}  // namespace eng
