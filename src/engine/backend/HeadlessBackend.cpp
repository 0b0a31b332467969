/*
 * Drives the Director by hand and draws into a memory surface. Clock, input and drawing calls
 * forward to the Director, its event dispatcher or TextInput, so they need the Director to be set
 * up; pixel reads go straight to the surface. init() has to succeed before anything is drawn.
 */
#include "engine/backend/HeadlessBackend.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/widgets/TextInput.h"

namespace eng {

HeadlessBackend::HeadlessBackend(Size frameSize) : frameSize_(frameSize) {}

HeadlessBackend::~HeadlessBackend() {
  // The software renderer draws into surface_, so it goes first. The null checks also cover an
  // init() that stopped half-way.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessBackend::init() {
  // The cast drops fractions, and the minimum of 1 keeps SDL from being asked for an empty
  // surface: 0.5 becomes 0, then 1.
  const int w = std::max(1, static_cast<int>(frameSize_.width));
  const int h = std::max(1, static_cast<int>(frameSize_.height));
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    logError("headless frame: %s", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    logError("headless renderer: %s", SDL_GetError());
    return false;
  }
  return true;
}

void HeadlessBackend::advance(double dt) { Director::instance().mainLoop(dt); }

void HeadlessBackend::advanceFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) advance(dt);
}

double HeadlessBackend::now() const { return Director::instance().getTotalTime(); }

void HeadlessBackend::touchBegan(Vec2 location) { Director::instance().eventDispatcher().touchBegan(location); }
void HeadlessBackend::touchMoved(Vec2 location) { Director::instance().eventDispatcher().touchMoved(location); }
void HeadlessBackend::touchEnded(Vec2 location) { Director::instance().eventDispatcher().touchEnded(location); }
void HeadlessBackend::touchCancelled() { Director::instance().eventDispatcher().touchCancelled(); }

void HeadlessBackend::tap(Vec2 location) {
  touchBegan(location);
  touchEnded(location);
}

void HeadlessBackend::keyPressed(KeyCode code, char32_t character) {
  Director::instance().eventDispatcher().keyPressed({code, character});
}

void HeadlessBackend::keyReleased(KeyCode code, char32_t character) {
  Director::instance().eventDispatcher().keyReleased({code, character});
}

void HeadlessBackend::pressKey(KeyCode code, char32_t character) {
  keyPressed(code, character);
  keyReleased(code, character);
}

bool HeadlessBackend::typeText(const std::string& utf8) { return TextInput::instance().insertText(utf8); }

void HeadlessBackend::renderFrame() { Director::instance().drawScene(); }

bool HeadlessBackend::saveScreenshot(const std::string& path) { return Director::instance().saveScreenshot(path); }

Color4B HeadlessBackend::readPixel(int x, int y) const {
  // Outside the frame, or before init(), the result is transparent black instead of a read past
  // the pixels.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // RGBA32 stores the bytes in the order r, g, b, a on either endianness. Rows are pitch bytes
  // apart, which may exceed w * 4: with pitch 400, pixel (3, 2) starts at byte 812.
  const auto* px = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {px[0], px[1], px[2], px[3]};
}

Color4B HeadlessBackend::readDesignPixel(Vec2 designPoint) const {
  const Director& d = Director::instance();
  const float s = d.getContentScale();
  // Design y points up and surface rows run down, hence the flip. With height 640 and scale 2,
  // point (10, 20) reads pixel (20, 600).
  return readPixel(static_cast<int>(std::floor(designPoint.x * s)),
                   static_cast<int>(std::floor(frameSize_.height - designPoint.y * s)));
}

}  // namespace eng
