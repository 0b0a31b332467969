#pragma once
// AudioManager (gAudioMgr): the one background music track and the sound effects, played
// through the engine's audio engine under the player's two switches in the player store:
// kBgMusicState (music on) and kSoundState (effects on).
//
// The track a scene asks for is remembered whatever the switches say, so switching music on
// later (resumeBackgroundMusic) plays the scene's track. A file that cannot be found through
// the search paths plays nothing and raises nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioEngine.h"

namespace mj {

class AudioManager {
 public:
  using EffectHandle = std::optional<eng::AudioId>;
  // Where the engine's audio is; nullptr while the engine is not running (nothing is played).
  using EngineSource = std::function<eng::AudioEngine*()>;
  // The two switches; by default the player store's.
  using Switch = std::function<bool()>;

  // On the director's audio engine and the player store's switches.
  AudioManager();
  AudioManager(EngineSource engine, Switch musicOn, Switch effectsOn);

  void playBackgroundMusic(std::optional<std::string_view> name);
  // Stops the music when `name` is absent or is the current track; the track stays remembered.
  void stopBackgroundMusic(std::optional<std::string_view> name = std::nullopt);
  // Pauses the music when `name` is absent or is the current track.
  void pauseBackgroundMusic(std::optional<std::string_view> name = std::nullopt);
  // With music on and a track remembered: resumes it when it was started by
  // playBackgroundMusic, else starts it from its beginning (without marking it started).
  void resumeBackgroundMusic();

  void preloadEffect(std::string_view path);
  // The effect's handle, or nothing when effects are off or the file does not exist.
  EffectHandle playEffect(std::string_view path, bool loop = false);
  // Prints an error for an absent handle.
  void stopEffect(EffectHandle handle);
  void stopAllEffect();
  void unloadEffect(std::string_view path);
  // A recorded voice message: full effects volume, played once whatever the effects switch.
  EffectHandle playSpeechEffect(std::string_view path);

  const std::optional<std::string>& getMusicName() const { return musicName_; }
  void setMusicName(std::optional<std::string> name) { musicName_ = std::move(name); }
  bool getIsPlayMusic() const { return isPlayMusic_; }
  void setIsPlayMusic(bool playing) { isPlayMusic_ = playing; }

 private:
  static bool fileExists(std::string_view path);
  bool isCurrentTrack(std::optional<std::string_view> name) const;

  EngineSource engine_;
  Switch musicOn_;
  Switch effectsOn_;
  // musicName_: the current track (may be absent or empty); isPlayMusic_: started by
  // playBackgroundMusic and not stopped since.
  std::optional<std::string> musicName_;
  bool isPlayMusic_ = false;
};

// The audio manager of the run.
AudioManager& gAudioMgr();

}  // namespace mj
