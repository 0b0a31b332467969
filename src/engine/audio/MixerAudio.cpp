#include "engine/audio/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("no audio: %s", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    logWarning("no audio device: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, kInvalidAudio);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::playMusic(const std::string& file, bool loop) {
  if (!open_) return false;
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    logErrorOnce("audio:" + file, "music not found: " + file);
    return false;
  }
  // Read by its content, not its name: the files carry the platform's sound suffix whatever
  // their format (Mix_LoadMUS would trust a ".mp3" name and refuse Ogg Vorbis inside it).
  SDL_RWops* source = SDL_RWFromFile(full.c_str(), "rb");
  Mix_Music* next = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
  if (!next) {
    logErrorOnce("audio:" + file, "music cannot be played: " + file);
    return false;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = next;
  Mix_VolumeMusic(toMixVolume(musicVolume_));
  return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(toMixVolume(musicVolume_));
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    logErrorOnce("audio:" + file, "effect not found: " + file);
    return nullptr;
  }
  Mix_Chunk* c = Mix_LoadWAV(full.c_str());
  if (!c) {
    logErrorOnce("audio:" + file, "effect cannot be played: " + file);
    return nullptr;
  }
  chunks_.emplace(file, c);
  return c;
}

AudioId MixerAudio::playEffect(const std::string& file, bool loop) {
  if (!open_) return kInvalidAudio;
  Mix_Chunk* c = chunk(file);
  if (!c) return kInvalidAudio;
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) return kInvalidAudio;
  Mix_Volume(channel, toMixVolume(effectsVolume_));
  const AudioId id = nextId_++;
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  return id;
}

int MixerAudio::channelOf(AudioId id) const {
  if (id == kInvalidAudio) return -1;
  for (std::size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    if (channelOwner_[ch] == id) return Mix_Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
  }
  return -1;
}

void MixerAudio::stopEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void MixerAudio::pauseEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::resumeEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_Volume(-1, toMixVolume(effectsVolume_));
}

void MixerAudio::preloadEffect(const std::string& file) {
  if (open_) chunk(file);
}

void MixerAudio::unloadEffect(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) return;
  // A chunk must not be freed while a channel plays it.
  for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
  }
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

void MixerAudio::pauseAll() {
  if (!open_) return;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void MixerAudio::resumeAll() {
  if (!open_) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

void MixerAudio::stopAll() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

}  // namespace eng
