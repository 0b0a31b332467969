/*
 * Plays one music track and up to kChannels effects through the library's function table. The
 * constructor decides once whether audio is open, and later calls either test that flag or find
 * empty tables and return. Effects are cached by file name, placed on a free channel and known
 * outside by an id that is matched to its channel on each use. On the audio thread, one hook moves
 * each channel's samples to the bus and another merges the bus into the finished output; channel
 * volumes are atomics because both threads use them.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudio::MixerAudio() {
  mix_ = MixerLibrary::get();
  if (!mix_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("no audio: %s", SDL_GetError());
    return;
  }
  mix_->Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    logWarning("no audio device: %s", SDL_GetError());
    // Undone here because the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  mix_->AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, kInvalidAudio);
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The hooks read the raw bytes as 16-bit samples, so any other format leaves bus_ null and
  // playEffect then registers no hook.
  if (mix_->QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels > 0) {
    // Must exist before the hook is set, as busToOutput uses bus_ unchecked and may run at once.
    bus_ = std::make_unique<MixBus>(rate, channels);
    mix_->SetPostMix(&MixerAudio::busToOutput, this);
  } else {
    logWarning("audio: the device takes no signed 16-bit samples; effects are summed without a limiter");
  }
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Unhooked first, since the hook reaches into this object; playback then stops before the music
  // and chunks it reads are freed.
  mix_->SetPostMix(nullptr, nullptr);
  mix_->HaltChannel(-1);
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  for (auto& [file, c] : chunks_) mix_->FreeChunk(c);
  mix_->CloseAudio();
  mix_->Quit();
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
  // The 1 hands the source over to SDL_mixer to close. Loading comes before the old music is
  // halted, so a failed load leaves that playing.
  Mix_Music* next = source ? mix_->LoadMUS_RW(source, 1) : nullptr;
  if (!next) {
    logErrorOnce("audio:" + file, "music cannot be played: " + file);
    return false;
  }
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  music_ = next;
  mix_->VolumeMusic(toMixVolume(musicVolume_ * kMusicLevel));
  // Here 1 means play once; PlayChannel counts extra repeats, so its single play is 0.
  return mix_->PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudio::stopMusic() {
  if (open_) mix_->HaltMusic();
}

void MixerAudio::pauseMusic() {
  if (open_) mix_->PauseMusic();
}

void MixerAudio::resumeMusic() {
  if (open_) mix_->ResumeMusic();
}

// Paused music still counts as playing for SDL_mixer, hence the second test.
bool MixerAudio::isMusicPlaying() const { return open_ && mix_->PlayingMusic() && !mix_->PausedMusic(); }

void MixerAudio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) mix_->VolumeMusic(toMixVolume(musicVolume_ * kMusicLevel));
}

// Gives the cached chunk or loads it. Failures are not cached, so a later call tries again.
// Callers must have checked open_, because mix_ is used unchecked.
Mix_Chunk* MixerAudio::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  if (full.empty()) {
    logErrorOnce("audio:" + file, "effect not found: " + file);
    return nullptr;
  }
  Mix_Chunk* c = mix_->LoadWAV(full.c_str());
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
  // The first free channel, given its hook to the bus before it plays: a channel's hooks go when
  // its sound ends or is stopped.
  int channel = 0;
  while (channel < kChannels && mix_->Playing(channel)) ++channel;
  // With every channel busy the new effect is dropped; no running sound is cut off for it.
  if (channel == kChannels) return kInvalidAudio;
  const int volume = effectChannelVolume();
  mix_->Volume(channel, volume);
  // Stored before the sound starts, so the hook never mixes it at the channel's previous volume.
  channelVolume_[static_cast<std::size_t>(channel)].store(volume, std::memory_order_relaxed);
  if (bus_) {
    // A leftover hook would run as well and advance the channel's bus cursor twice for each
    // stretch.
    mix_->UnregisterAllEffects(channel);
    mix_->RegisterEffect(channel, &MixerAudio::channelToBus, nullptr, this);
  }
  if (mix_->PlayChannel(channel, c, loop ? -1 : 0) != channel) return kInvalidAudio;
  const AudioId id = nextId_++;
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  return id;
}

// Owners are not cleared when a sound ends, so the channel must also be playing; once it is
// reused, the old id matches nothing. Without audio the table is empty and mix_ is never touched,
// which lets callers skip the open_ test.
int MixerAudio::channelOf(AudioId id) const {
  if (id == kInvalidAudio) return -1;
  for (std::size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    if (channelOwner_[ch] == id) return mix_->Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
  }
  return -1;
}

void MixerAudio::stopEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) mix_->HaltChannel(ch);
}

void MixerAudio::stopAllEffects() {
  if (open_) mix_->HaltChannel(-1);
}

void MixerAudio::pauseEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) mix_->Pause(ch);
}

void MixerAudio::resumeEffect(AudioId id) {
  if (const int ch = channelOf(id); ch >= 0) mix_->Resume(ch);
}

// At full effects volume this is 0.7 * 128 = 89.6, rounded to 90.
int MixerAudio::effectChannelVolume() const { return toMixVolume(effectsVolume_ * kEffectsLevel); }

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!open_) return;
  const int v = effectChannelVolume();
  mix_->Volume(-1, v);
  // The bus scales the samples itself, so sounds already running change only through these values.
  for (auto& channel : channelVolume_) channel.store(v, std::memory_order_relaxed);
}

void MixerAudio::channelToBus(int channel, void* stream, int length, void* self) {
  auto* audio = static_cast<MixerAudio*>(self);
  if (channel < 0 || channel >= kChannels || length <= 0) return;
  const int volume = audio->channelVolume_[static_cast<std::size_t>(channel)].load(std::memory_order_relaxed);
  // Length is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
  audio->bus_->add(channel, static_cast<const std::int16_t*>(stream),
                   static_cast<std::size_t>(length) / sizeof(std::int16_t), volume);
  // Otherwise SDL_mixer would add the effect a second time, past the limiter.
  std::memset(stream, 0, static_cast<std::size_t>(length));  // signed samples: 0 is silence
}

void MixerAudio::busToOutput(void* self, Uint8* stream, int length) {
  if (length <= 0) return;
  static_cast<MixerAudio*>(self)->bus_->finish(reinterpret_cast<std::int16_t*>(stream),
                                               static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void MixerAudio::preloadEffect(const std::string& file) {
  if (open_) chunk(file);
}

void MixerAudio::unloadEffect(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) return;
  // A chunk must not be freed while a channel plays it.
  for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
    // Paused channels count as playing too, so they are halted as well.
    if (mix_->Playing(ch) && mix_->GetChunk(ch) == it->second) mix_->HaltChannel(ch);
  }
  mix_->FreeChunk(it->second);
  chunks_.erase(it);
}

void MixerAudio::pauseAll() {
  if (!open_) return;
  mix_->PauseMusic();
  mix_->Pause(-1);
}

void MixerAudio::resumeAll() {
  if (!open_) return;
  mix_->ResumeMusic();
  mix_->Resume(-1);
}

void MixerAudio::stopAll() {
  if (!open_) return;
  mix_->HaltMusic();
  mix_->HaltChannel(-1);
}

}  // namespace eng
