#pragma once
// The headless audio engine: plays nothing and records every call, so tests can read what the
// code asked for. Files are still looked up: a missing file is recorded as missing and gives
// no effect handle, as the real engine does.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace eng {

struct AudioCall {
  std::string op;    // "playMusic", "stopEffect", "setMusicVolume", ...
  std::string file;  // for calls with a file
  AudioId id = kInvalidAudio;
  bool loop = false;
  float value = 0.0f;  // volumes
  bool found = true;   // whether the file was found
  // One line, e.g. "playEffect sound/x.mp3 loop=0 id=1".
  std::string describe() const;
};

class RecordingAudio : public AudioEngine {
 public:
  bool playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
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

  const std::vector<AudioCall>& calls() const { return calls_; }
  std::vector<std::string> describedCalls() const;
  void clearCalls() { calls_.clear(); }
  // Effects started and not stopped, with whether each is paused.
  const std::map<AudioId, bool>& activeEffects() const { return effects_; }
  const std::string& currentMusic() const { return music_; }

 private:
  void record(std::string op, std::string file = {}, AudioId id = kInvalidAudio, bool loop = false, float value = 0.0f,
              bool found = true) {
    AudioCall call;
    call.op = std::move(op);
    call.file = std::move(file);
    call.id = id;
    call.loop = loop;
    call.value = value;
    call.found = found;
    calls_.push_back(std::move(call));
  }

  std::vector<AudioCall> calls_;
  std::map<AudioId, bool> effects_;
  std::string music_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  AudioId nextId_ = 1;
};

}  // namespace eng
