#pragma once
// The window backend: an SDL window with an SDL renderer (hardware when available), mouse as
// the single touch, Escape as the back key, and SDL_mixer audio.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/MixerAudio.h"
#include "engine/backend/Backend.h"

namespace eng {

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool init(const std::string& title, Size windowSize);

  const char* name() const override { return "sdl"; }
  SDL_Renderer* sdlRenderer() const override { return renderer_; }
  Size frameSize() const override;
  void pollInput(Director& director) override;
  void present() override;
  bool drawsEveryFrame() const override { return true; }
  AudioEngine& audio() override { return *audio_; }
  bool hasVsync() const { return vsync_; }

 private:
  Vec2 windowToDesign(Director& director, int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<MixerAudio> audio_;
  bool vsync_ = false;
  bool videoInit_ = false;
  bool mouseDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace eng
