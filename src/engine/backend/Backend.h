#pragma once
// What the director needs of a platform: a renderer, frame size, input and audio.

#include <string>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class AudioEngine;
class Director;

class Backend {
 public:
  virtual ~Backend() = default;

  virtual const char* name() const = 0;
  virtual SDL_Renderer* sdlRenderer() const = 0;
  // The frame's pixels when the renderer draws into a surface of the backend's own, else null.
  virtual SDL_Surface* frameSurface() const { return nullptr; }
  // The frame's size in pixels.
  virtual Size frameSize() const = 0;
  // Delivers pending input to the director's dispatcher (called at the start of every frame).
  virtual void pollInput(Director& director) = 0;
  // Shows the frame just drawn.
  virtual void present() = 0;
  // Whether the director draws every frame (the headless backend draws on request).
  virtual bool drawsEveryFrame() const = 0;
  virtual AudioEngine& audio() = 0;
};

}  // namespace eng
