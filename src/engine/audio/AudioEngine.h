#pragma once
// Music and sound effects. File names go through the search paths; a file that cannot be found
// or played plays nothing and fails nothing (playEffect then answers kInvalidAudio).

#include <string>

namespace eng {

using AudioId = int;
inline constexpr AudioId kInvalidAudio = -1;

class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // Starts `file` as the music, replacing what plays. False when the file is missing.
  virtual bool playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  // Volumes are 0..1 (values outside are clamped).
  virtual void setMusicVolume(float volume) = 0;
  virtual float getMusicVolume() const = 0;

  virtual AudioId playEffect(const std::string& file, bool loop) = 0;
  virtual void stopEffect(AudioId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseEffect(AudioId id) = 0;
  virtual void resumeEffect(AudioId id) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void unloadEffect(const std::string& file) = 0;

  // Music and every effect (background and foreground).
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  virtual void stopAll() = 0;
};

}  // namespace eng
