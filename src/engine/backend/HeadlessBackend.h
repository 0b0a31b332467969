#pragma once
// The headless backend: no window. Time advances only by `advance(dt)`, touches and keys are
// injected by the caller (delivered at once, in design points), audio calls are recorded, and
// a frame is drawn on request into a surface by SDL's software renderer (the same drawing code
// as the window) and can be read back or written to a PNG.

#include <SDL.h>

#include <string>

#include "engine/audio/RecordingAudio.h"
#include "engine/backend/Backend.h"
#include "engine/events/Events.h"

namespace eng {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Size frameSize);
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // Makes the frame surface and its software renderer; false when SDL refuses.
  bool init();

  const char* name() const override { return "headless"; }
  SDL_Renderer* sdlRenderer() const override { return renderer_; }
  Size frameSize() const override { return frameSize_; }
  void pollInput(Director&) override {}
  void present() override {}
  bool drawsEveryFrame() const override { return drawEveryFrame_; }
  AudioEngine& audio() override { return audio_; }

  // --- the manual clock
  // Runs one frame of `dt` seconds.
  void advance(double dt);
  // Runs `frames` frames of `dt` seconds each.
  void advanceFrames(int frames, double dt = 1.0 / 60.0);
  double now() const;

  // --- input in design points
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  // Began and ended at one place.
  void tap(Vec2 location);
  void keyPressed(KeyCode code, char32_t character = 0);
  void keyReleased(KeyCode code, char32_t character = 0);
  // Pressed and released.
  void pressKey(KeyCode code, char32_t character = 0);
  // Typed text (UTF-8) for the edit box that has the keyboard; false when none takes it.
  bool typeText(const std::string& utf8);

  // --- frames
  // Whether every frame is drawn (off by default: tests check the node tree, not pixels).
  void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Draws the running scene into the frame surface now.
  void renderFrame();
  // Draws a frame and writes it as a PNG; false when it cannot be written.
  bool saveScreenshot(const std::string& path);
  // A pixel of the last frame drawn (pixel coordinates, origin top left).
  Color4B readPixel(int x, int y) const;
  // A pixel at a design point of the last frame drawn.
  Color4B readDesignPixel(Vec2 designPoint) const;
  SDL_Surface* frameSurface() const override { return surface_; }

  // --- audio
  RecordingAudio& recordingAudio() { return audio_; }

 private:
  Size frameSize_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  RecordingAudio audio_;
  bool drawEveryFrame_ = false;
};

}  // namespace eng
