/*
 * Stands in for a sound device by keeping a call log next to a small model of what would be
 * playing. Each operation appends an AudioCall through record() and updates the music flags or the
 * effect map, which the getters read back. The log holds requests, including those that change
 * nothing, while the model holds their outcome.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>
#include <cstdio>

#include "engine/files/FileUtils.h"

namespace eng {

std::string AudioCall::describe() const {
  std::string line = op;
  if (!file.empty()) line += " " + file;
  // A missing file ends the line early, without loop or id, as in "playEffect a.mp3 missing".
  if (op == "playMusic" || op == "playEffect") {
    if (!found) return line + " missing";
    line += loop ? " loop=1" : " loop=0";
  }
  if (id != kInvalidAudio) line += " id=" + std::to_string(id);
  if (op == "setMusicVolume" || op == "setEffectsVolume") {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.2f", static_cast<double>(value));
    line += buf;
  }
  return line;
}

std::vector<std::string> RecordingAudio::describedCalls() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const auto& c : calls_) out.push_back(c.describe());
  return out;
}

bool RecordingAudio::playMusic(const std::string& file, bool loop) {
  const bool found = FileUtils::instance().isFileExist(file);
  record("playMusic", file, kInvalidAudio, loop, 0.0f, found);
  // A missing file leaves the current music and its paused state as they were.
  if (!found) return false;
  music_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  return true;
}

void RecordingAudio::stopMusic() {
  record("stopMusic");
  music_.clear();
  musicPlaying_ = false;
  musicPaused_ = false;
}

void RecordingAudio::pauseMusic() {
  record("pauseMusic");
  // Pausing with no music must not set the flag; the music flags stay paused only while something
  // plays.
  if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudio::resumeMusic() {
  record("resumeMusic");
  musicPaused_ = false;
}

void RecordingAudio::setMusicVolume(float volume) {
  // Clamped before it is recorded, so a request for 1.5 is logged as "setMusicVolume 1.00".
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record("setMusicVolume", std::string(), kInvalidAudio, false, musicVolume_);
}

AudioId RecordingAudio::playEffect(const std::string& file, bool loop) {
  const bool found = FileUtils::instance().isFileExist(file);
  if (!found) {
    record("playEffect", file, kInvalidAudio, loop, 0.0f, false);
    return kInvalidAudio;
  }
  // Ids count up from 1 and are not reused after a stop; a missing file uses none up.
  const AudioId id = nextId_++;
  // The mapped value is the paused flag, so a new effect starts unpaused.
  effects_[id] = false;
  record("playEffect", file, id, loop, 0.0f, true);
  return id;
}

void RecordingAudio::stopEffect(AudioId id) {
  record("stopEffect", std::string(), id);
  // An unknown or already stopped id erases nothing, but the call is still in the log.
  effects_.erase(id);
}

void RecordingAudio::stopAllEffects() {
  record("stopAllEffects");
  effects_.clear();
}

void RecordingAudio::pauseEffect(AudioId id) {
  record("pauseEffect", std::string(), id);
  if (auto it = effects_.find(id); it != effects_.end()) it->second = true;
}

void RecordingAudio::resumeEffect(AudioId id) {
  record("resumeEffect", std::string(), id);
  if (auto it = effects_.find(id); it != effects_.end()) it->second = false;
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record("setEffectsVolume", std::string(), kInvalidAudio, false, effectsVolume_);
}

void RecordingAudio::preloadEffect(const std::string& file) { record("preloadEffect", file); }

void RecordingAudio::unloadEffect(const std::string& file) { record("unloadEffect", file); }

void RecordingAudio::pauseAll() {
  record("pauseAll");
  if (musicPlaying_) musicPaused_ = true;
  for (auto& [id, paused] : effects_) paused = true;
}

void RecordingAudio::resumeAll() {
  record("resumeAll");
  musicPaused_ = false;
  for (auto& [id, paused] : effects_) paused = false;
}

void RecordingAudio::stopAll() {
  record("stopAll");
  effects_.clear();
  music_.clear();
  musicPlaying_ = false;
  musicPaused_ = false;
}

}  // namespace eng
