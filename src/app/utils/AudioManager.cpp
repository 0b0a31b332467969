#include "app/utils/AudioManager.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

eng::AudioEngine* directorAudio() {
  eng::Director& director = eng::Director::instance();
  return director.isStarted() ? &director.audio() : nullptr;
}

}  // namespace

AudioManager::AudioManager()
    : AudioManager(
          directorAudio, [] { return getValue(kBgMusicState).truthy(); },
          [] { return getValue(kSoundState).truthy(); }) {}

AudioManager::AudioManager(EngineSource engine, Switch musicOn, Switch effectsOn)
    : engine_(std::move(engine)), musicOn_(std::move(musicOn)), effectsOn_(std::move(effectsOn)) {}

bool AudioManager::fileExists(std::string_view path) {
  return !path.empty() && !eng::FileUtils::instance().fullPathForFilename(std::string(path)).empty();
}

bool AudioManager::isCurrentTrack(std::optional<std::string_view> name) const {
  return !name || (musicName_ && *name == *musicName_);
}

void AudioManager::playBackgroundMusic(std::optional<std::string_view> name) {
  eng::AudioEngine* audio = engine_ ? engine_() : nullptr;
  if (name && !name->empty()) {
    if (musicOn_ && musicOn_()) {
      if (isPlayMusic_ && musicName_ && *musicName_ == *name) {
        if (audio) audio->resumeMusic();
      } else {
        if (musicName_ && !musicName_->empty()) stopBackgroundMusic(*musicName_);
        isPlayMusic_ = true;
        if (audio && fileExists(*name)) audio->playMusic(std::string(*name), true);
      }
    } else {
      isPlayMusic_ = false;
    }
    musicName_ = std::string(*name);
    return;
  }
  stopBackgroundMusic(musicName_ ? std::optional<std::string_view>(*musicName_) : std::nullopt);
  isPlayMusic_ = false;
  musicName_ = name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
}

void AudioManager::stopBackgroundMusic(std::optional<std::string_view> name) {
  if (!isCurrentTrack(name)) return;
  if (eng::AudioEngine* audio = engine_ ? engine_() : nullptr) audio->stopMusic();
  isPlayMusic_ = false;
}

void AudioManager::pauseBackgroundMusic(std::optional<std::string_view> name) {
  if (!isCurrentTrack(name)) return;
  if (eng::AudioEngine* audio = engine_ ? engine_() : nullptr) audio->pauseMusic();
}

void AudioManager::resumeBackgroundMusic() {
  if (!musicName_ || musicName_->empty() || !musicOn_ || !musicOn_()) return;
  eng::AudioEngine* audio = engine_ ? engine_() : nullptr;
  if (!audio) return;
  if (isPlayMusic_) {
    audio->resumeMusic();
  } else if (fileExists(*musicName_)) {
    // Started from the beginning but not marked: the next switch-on starts it afresh again.
    audio->playMusic(*musicName_, true);
  }
}

void AudioManager::preloadEffect(std::string_view path) {
  eng::AudioEngine* audio = engine_ ? engine_() : nullptr;
  if (audio && fileExists(path)) audio->preloadEffect(std::string(path));
}

AudioManager::EffectHandle AudioManager::playEffect(std::string_view path, bool loop) {
  if (!effectsOn_ || !effectsOn_()) return std::nullopt;
  eng::AudioEngine* audio = engine_ ? engine_() : nullptr;
  if (!audio || !fileExists(path)) return std::nullopt;
  const eng::AudioId id = audio->playEffect(std::string(path), loop);
  return id == eng::kInvalidAudio ? std::nullopt : EffectHandle(id);
}

void AudioManager::stopEffect(EffectHandle handle) {
  if (!handle) {
    printError("AudioManager:stopEffect() - invalid handle");
    return;
  }
  if (eng::AudioEngine* audio = engine_ ? engine_() : nullptr) audio->stopEffect(*handle);
}

void AudioManager::stopAllEffect() {
  if (eng::AudioEngine* audio = engine_ ? engine_() : nullptr) audio->stopAllEffects();
}

void AudioManager::unloadEffect(std::string_view path) {
  if (eng::AudioEngine* audio = engine_ ? engine_() : nullptr) audio->unloadEffect(std::string(path));
}

AudioManager::EffectHandle AudioManager::playSpeechEffect(std::string_view path) {
  eng::AudioEngine* audio = engine_ ? engine_() : nullptr;
  if (!audio || !fileExists(path)) return std::nullopt;
  audio->setEffectsVolume(1.0f);
  const eng::AudioId id = audio->playEffect(std::string(path), false);
  return id == eng::kInvalidAudio ? std::nullopt : EffectHandle(id);
}

AudioManager& gAudioMgr() {
  static AudioManager manager;
  return manager;
}

}  // namespace mj
