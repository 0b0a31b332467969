/*
 * Owns the backend, the renderer and the caches, and drives scenes, time, input and drawing from
 * one frame step. startHeadless or startWindow must succeed in making the services before the
 * accessors that dereference them are used, and shutdown releases them in dependency order. Scene
 * changes requested during a frame are parked in pendingScene_ and carried out near its end, with
 * an optional fade tracked in transition_.
 */
#include "engine/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

namespace eng {
namespace {
// A frame longer than this (a stall, a debugger stop) counts as this long.
constexpr double kMaxFrameTime = 0.25;
// Pacing goal for runLoop when the display does not pace the frames itself.
constexpr double kTargetFrameTime = 1.0 / 60.0;
}  // namespace

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() {
  // The services the director uses while it shuts down are made first, so they are destroyed
  // after it at exit (statics end in the reverse order of their making).
  FileUtils::instance();
  FontLibrary::instance();
  resetLogOnce();
  setLogSink(setLogSink({}));
}

Director::~Director() { shutdown(); }

// Unlike startWindow, a failed init is only logged and the services are still started. The
// returned reference is valid until the next start or shutdown, since backend_ owns the object.
HeadlessBackend& Director::startHeadless(Size frameSize) {
  shutdown();
  auto backend = std::make_unique<HeadlessBackend>(frameSize);
  if (!backend->init()) logError("headless backend could not start; frames will be empty");
  HeadlessBackend& ref = *backend;
  startServices(std::move(backend));
  return ref;
}

bool Director::startWindow(const std::string& title, Size windowSize) {
  // Whatever ran before is ended first, so a false return leaves the director with no backend.
  shutdown();
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->init(title, windowSize)) return false;
  startServices(std::move(backend));
  return true;
}

// The order follows the dependencies: the renderer needs the backend, the texture cache the
// renderer, and the frame cache the texture cache. The frame size comes last because it also sets
// the renderer's viewport.
void Director::startServices(std::unique_ptr<Backend> backend) {
  resetLogOnce();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  ttfReady_ = FontLibrary::instance().start();
  backend_ = std::move(backend);
  renderer_ = std::make_unique<Renderer>(backend_->sdlRenderer());
  renderer_->setFrameSurface(backend_->frameSurface());
  textureCache_ = std::make_unique<TextureCache>(*renderer_);
  // Headless, a picture is decoded when a frame first draws it: most are never drawn.
  textureCache_->setDecodeWhenFirstDrawn(backend_->frameSurface() != nullptr);
  spriteFrameCache_ = std::make_unique<SpriteFrameCache>(*textureCache_);
  animationCache_ = std::make_unique<AnimationCache>();
  paused_ = false;
  endRequested_ = false;
  totalTime_ = 0.0;
  eventDispatcher_.setTouchEnabled(true);
  updateFrameSize(backend_->frameSize());
}

// cleanup runs even for a scene that is not running, while the two exit calls are kept for one
// that was entered.
void Director::endScene(const std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  if (scene->isRunning()) {
    scene->onExitTransitionStart();
    scene->onExit();
  }
  scene->cleanup();
}

// Does nothing without a backend, so repeated calls and the one in the destructor are harmless.
// During a fade both scenes are ended, the outgoing one first.
void Director::shutdown() {
  if (!backend_) return;
  statsLabel_.reset();
  displayStats_ = false;
  eventDispatcher_.cancelActiveTouch();
  if (transition_.active) endScene(transition_.outgoing);
  transition_ = {};
  // Moved to a local first, so runningScene_ is already empty while the scene's exit callbacks
  // run.
  std::shared_ptr<Scene> running = std::move(runningScene_);
  endScene(running);
  running.reset();
  pendingScene_.reset();
  // Callbacks may hold nodes; drop them before the textures and the renderer go.
  actionManager_.removeAll();
  scheduler_.unscheduleAll();
  scheduler_.update(0.0);
  eventDispatcher_.removeAllEventListeners();
  animationCache_.reset();
  spriteFrameCache_.reset();
  textureCache_.reset();
  // The audio engine is reached through the backend, so it is stopped while the backend still
  // exists.
  backend_->audio().stopAll();
  renderer_.reset();
  backend_.reset();
  FontLibrary::instance().stop();
  ttfReady_ = false;
  IMG_Quit();
}

HeadlessBackend* Director::headless() const { return dynamic_cast<HeadlessBackend*>(backend_.get()); }

Renderer& Director::renderer() { return *renderer_; }
TextureCache& Director::textureCache() { return *textureCache_; }
SpriteFrameCache& Director::spriteFrameCache() { return *spriteFrameCache_; }
AnimationCache& Director::animationCache() { return *animationCache_; }
AudioEngine& Director::audio() { return backend_->audio(); }

void Director::updateFrameSize(Size frameSize) {
  if (frameSize.width <= 0.0f || frameSize.height <= 0.0f) return;
  frameSize_ = frameSize;
  // One design side is kept exactly and the other grows or shrinks with the frame. A wide frame
  // twice the design height gets scale 2, the design height, and half its pixel width as the
  // design width.
  if (frameSize.width / frameSize.height > kFixedHeightAspect) {
    contentScale_ = frameSize.height / kDesignResolution.height;
    winSize_ = {frameSize.width / contentScale_, kDesignResolution.height};
  } else {
    contentScale_ = frameSize.width / kDesignResolution.width;
    winSize_ = {kDesignResolution.width, frameSize.height / contentScale_};
  }
  if (renderer_) renderer_->setViewport(contentScale_, frameSize_);
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
  // Pixels count y downwards and the design counts it upwards: the frame's bottom edge gives 0 and
  // its top edge gives the full height of winSize_.
  return {pixel.x / contentScale_, (frameSize_.height - pixel.y) / contentScale_};
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  // With a scene already present the call becomes a replacement without a fade. replaceScene calls
  // back here only when nothing is running, fading or pending, so the two cannot loop.
  if (runningScene_ || transition_.active) {
    replaceScene(std::move(scene), 0.0);
    return;
  }
  runningScene_ = std::move(scene);
  runningScene_->onEnter();
  runningScene_->onEnterTransitionFinish();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds) {
  if (!scene) return;
  if (!runningScene_ && !transition_.active && !pendingScene_) {
    runWithScene(std::move(scene));
    return;
  }
  // Only parked here, so a scene can ask for its own replacement from an update without being
  // ended in the middle of it. Of several requests before the swap, the last one wins.
  pendingScene_ = std::move(scene);
  pendingFade_ = std::max(0.0, fadeSeconds);
}

void Director::swapToPendingScene() {
  if (!pendingScene_) return;
  std::shared_ptr<Scene> incoming = std::move(pendingScene_);
  if (transition_.active) {
    // A new change ends the one in progress at once.
    transition_.elapsed = transition_.duration;
    // With elapsed set to the duration, a step of 0 completes the old fade: its outgoing scene is
    // exited and cleaned up, and the scene shown since then gets its finish call before it becomes
    // the outgoing one.
    stepTransition(0.0);
  }
  eventDispatcher_.cancelActiveTouch();
  std::shared_ptr<Scene> outgoing = runningScene_;
  if (pendingFade_ <= 0.0) {
    runningScene_ = nullptr;
    endScene(outgoing);
    runningScene_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionFinish();
    return;
  }
  // With a fade the old scene is only told that its exit begins. It stays entered, because
  // renderScene draws it for the first half; stepTransition gives it onExit and cleanup.
  if (outgoing) outgoing->onExitTransitionStart();
  runningScene_ = incoming;
  incoming->onEnter();
  transition_ = {true, pendingFade_, 0.0, std::move(outgoing), false};
  // Touches stay off until stepTransition ends the fade and turns them on again.
  eventDispatcher_.setTouchEnabled(false);
}

void Director::stepTransition(double dt) {
  if (!transition_.active) return;
  transition_.elapsed += dt;
  // The epsilon lets a fade end on the intended frame even when the summed steps fall a hair short
  // of the duration.
  if (transition_.elapsed + kTimeEpsilon < transition_.duration) return;
  std::shared_ptr<Scene> outgoing = std::move(transition_.outgoing);
  // Cleared before the callbacks below, so code they run sees no fade in progress.
  transition_ = {};
  if (outgoing) {
    if (outgoing->isRunning()) outgoing->onExit();
    outgoing->cleanup();
  }
  if (runningScene_) runningScene_->onEnterTransitionFinish();
  eventDispatcher_.setTouchEnabled(true);
}

// ---------------------------------------------------------------- frames

void Director::mainLoop(double dt) {
  // A 2 s stall moves the game on by 0.25 s, and a negative step counts as 0.
  dt = std::clamp(dt, 0.0, kMaxFrameTime);
  scheduler_.beginFrame();
  if (backend_) backend_->pollInput(*this);
  if (displayStats_) {
    statsTime_ += dt;
    ++statsFrames_;
  }
  // While paused, time, actions and fades stand still, but input is polled and a pending scene is
  // still swapped in.
  if (!paused_) {
    totalTime_ += dt;
    scheduler_.update(dt);
    actionManager_.update(dt, scheduler_.frame());
    stepTransition(dt);
  }
  // Comes after the updates, so their callbacks have returned before the old scene is ended.
  swapToPendingScene();
  if (backend_ && backend_->drawsEveryFrame() && !paused_) drawScene();
}

void Director::drawScene() {
  if (renderScene()) backend_->present();
}

bool Director::saveScreenshot(const std::string& path) {
  if (!renderScene()) return false;
  const Size frame = backend_->frameSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame.width), static_cast<int>(frame.height),
                                                     32, SDL_PIXELFORMAT_RGBA32);
  // The pixels are read before present(), as SDL does not promise the back buffer's contents after
  // it. A surface that could not be made skips both the read and the write.
  bool ok = shot && SDL_RenderReadPixels(backend_->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) == 0;
  std::string why;
  ok = ok && writePng(path, static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch, &why);
  // An empty reason means the PNG writer reported nothing, so SDL's last error is logged instead.
  if (!ok) logError("screenshot %s not written: %s", path.c_str(), why.empty() ? SDL_GetError() : why.c_str());
  if (shot) SDL_FreeSurface(shot);
  backend_->present();
  return ok;
}

bool Director::renderScene() {
  if (!renderer_ || !backend_ || !backend_->sdlRenderer()) return false;
  renderer_->beginFrame({0, 0, 0, 255});
  const AffineTransform identity;
  // A negative value means no black cover is drawn.
  double fade = -1.0;
  Scene* shown = runningScene_.get();
  if (transition_.active && transition_.duration > 0.0) {
    // In a 1 s fade, 0.25 s gives t = 0.25 and a cover of 0.5 over the old scene; 0.75 s gives the
    // same 0.5 over the new one. At t = 0.5 the cover is fully black, which hides the switch.
    const double t = std::clamp(transition_.elapsed / transition_.duration, 0.0, 1.0);
    // First half: the old scene darkens; second half: the new one brightens.
    if (t < 0.5) {
      shown = transition_.outgoing.get();
      fade = t * 2.0;
    } else {
      fade = (1.0 - t) * 2.0;
    }
  }
  if (shown) shown->visit(*renderer_, identity, 255, Color3B::white());
  if (fade > 0.0) {
    renderer_->fillFrame({0, 0, 0, static_cast<std::uint8_t>(std::lround(std::clamp(fade, 0.0, 1.0) * 255.0))});
  }
  if (displayStats_) drawStats(identity);
  renderer_->endFrame();
  return true;
}

void Director::drawStats(const AffineTransform& identity) {
  if (!statsLabel_) {
    statsLabel_ = Label::createWithSystemFont("", "", 14);
    statsLabel_->setAnchorPoint({0, 0});
    statsLabel_->setPosition(4, 4);
  }
  // The figure is an average over at least half a second, which keeps it readable: 30 frames in
  // 0.5 s show as "60.0 fps". An empty label is filled at once, without waiting.
  if (statsTime_ >= 0.5 || statsLabel_->getString().empty()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f fps", statsTime_ > 0 ? statsFrames_ / statsTime_ : 0.0);
    statsLabel_->setString(text);
    statsTime_ = 0.0;
    statsFrames_ = 0;
  }
  statsLabel_->visit(*renderer_, identity, 255, Color3B::white());
}

// Returns the number of frames run. A maxFrames of 0 or less sets no limit.
long Director::runLoop(long maxFrames) {
  long frames = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto* window = dynamic_cast<SdlBackend*>(backend_.get());
  while (backend_ && !endRequested_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // Measured from one frame's start to the next, so the time slept below is part of the
    // following step.
    const double dt = static_cast<double>(now - last) / frequency;
    last = now;
    mainLoop(dt);
    ++frames;
    if (maxFrames > 0 && frames >= maxFrames) break;
    if (!window || !window->hasVsync()) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      // The cast drops the fraction: after 10 ms of work about 6.67 ms remain and 6 are requested.
      if (spent < kTargetFrameTime) SDL_Delay(static_cast<Uint32>((kTargetFrameTime - spent) * 1000.0));
    }
  }
  return frames;
}

// Only sends the event; pausing or stopping sound is left to its listeners.
void Director::enterBackground() { eventDispatcher_.dispatchCustomEvent(kAppEnterBackgroundEvent); }

void Director::enterForeground() { eventDispatcher_.dispatchCustomEvent(kAppEnterForegroundEvent); }

}  // namespace eng
