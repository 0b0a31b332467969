#pragma once
// The director: runs the frame loop and owns the engine's services. One per process, reached as
// `eng::Director::instance()`.
//
// A frame: input, then timers, then actions, then drawing (the headless backend draws only on
// request). Time comes from the backend: real time in the window, `advance(dt)` headless.
//
// Design resolution 1138 x 640: the frame is scaled to show the full design width, or the full
// design height when its width/height ratio exceeds 1.778125; the other dimension of the design
// space grows to fill the frame, so the visible area always starts at (0, 0).

#include <memory>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"

namespace eng {

class AnimationCache;
class AudioEngine;
class Backend;
class HeadlessBackend;
class Label;
class Renderer;
class Scene;
class SpriteFrameCache;
class TextureCache;

inline constexpr Size kDesignResolution{1138.0f, 640.0f};
// Frames wider than the design resolution's width/height keep the design height.
inline constexpr float kFixedHeightAspect = kDesignResolution.width / kDesignResolution.height;

class Director {
 public:
  static Director& instance();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- start and stop. Starting again first shuts the previous run down.
  HeadlessBackend& startHeadless(Size frameSize = kDesignResolution);
  // Opens a window; false (logged) when no window can be made.
  bool startWindow(const std::string& title, Size windowSize = kDesignResolution);
  // Ends the scenes (exit and cleanup), drops every timer, action, listener and cache, and
  // closes the backend. Safe to call when not started.
  void shutdown();
  bool isStarted() const { return backend_ != nullptr; }
  Backend* backend() const { return backend_.get(); }
  // The headless backend, or nullptr when another backend (or none) runs.
  HeadlessBackend* headless() const;

  // --- services
  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actionManager_; }
  EventDispatcher& eventDispatcher() { return eventDispatcher_; }
  // Only while started.
  Renderer& renderer();
  TextureCache& textureCache();
  SpriteFrameCache& spriteFrameCache();
  AnimationCache& animationCache();
  AudioEngine& audio();

  // --- scenes
  // Starts with `scene` (or replaces the running one without a transition).
  void runWithScene(std::shared_ptr<Scene> scene);
  // Replaces the running scene at the start of the next frame; with `fadeSeconds` above 0 the
  // old scene fades to black and the new one in, half the time each.
  void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds = 0.0);
  Scene* getRunningScene() const { return runningScene_.get(); }
  std::shared_ptr<Scene> runningScene() const { return runningScene_; }
  bool isInTransition() const { return transition_.active || pendingScene_ != nullptr; }

  // --- pause and end. A paused director runs no timers or actions and draws nothing new;
  // input is still delivered.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Asks the main loop to stop after the current frame.
  void end() { endRequested_ = true; }
  // The frame statistics (frames a second, averaged over half a second), drawn in the lower left
  // corner over every scene while on.
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  bool isEndRequested() const { return endRequested_; }

  // --- the app going to the background and back: posts the custom notifications.
  void enterBackground();
  void enterForeground();

  // --- design resolution
  Size getWinSize() const { return winSize_; }
  Size getVisibleSize() const { return winSize_; }
  Vec2 getVisibleOrigin() const { return {0.0f, 0.0f}; }
  // The frame (window or screen) in pixels.
  Size getFrameSize() const { return frameSize_; }
  // Frame pixels per design point.
  float getContentScale() const { return contentScale_; }
  // A frame pixel (origin top left, y down) in design points.
  Vec2 frameToDesign(Vec2 pixel) const;
  // Recomputes the fit for a new frame size (the window was resized).
  void updateFrameSize(Size frameSize);

  // --- frames
  // Runs one frame of `dt` seconds.
  void mainLoop(double dt);
  // Draws the running scene now (and presents it).
  void drawScene();
  // Draws the running scene and writes the frame as a PNG (either backend); false when it
  // cannot be read or written.
  bool saveScreenshot(const std::string& path);
  // The window's loop: runs until end() or the window closes, at most `maxFrames` frames when
  // that is above 0. Returns the number of frames run.
  long runLoop(long maxFrames = 0);
  std::uint64_t getFrameCount() const { return scheduler_.frame(); }
  double getTotalTime() const { return totalTime_; }

 private:
  Director();
  void startServices(std::unique_ptr<Backend> backend);
  void swapToPendingScene();
  void stepTransition(double dt);
  void endScene(const std::shared_ptr<Scene>& scene);
  bool renderScene();
  void drawStats(const AffineTransform& identity);

  struct Transition {
    bool active = false;
    double duration = 0.0;
    double elapsed = 0.0;
    std::shared_ptr<Scene> outgoing;
    bool switched = false;
  };

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<TextureCache> textureCache_;
  std::unique_ptr<SpriteFrameCache> spriteFrameCache_;
  std::unique_ptr<AnimationCache> animationCache_;

  std::shared_ptr<Scene> runningScene_;
  std::shared_ptr<Scene> pendingScene_;
  double pendingFade_ = 0.0;
  Transition transition_;

  Size winSize_ = kDesignResolution;
  float contentScale_ = 1.0f;
  Size frameSize_ = kDesignResolution;
  bool paused_ = false;
  bool displayStats_ = false;
  std::shared_ptr<Label> statsLabel_;
  double statsTime_ = 0.0;
  int statsFrames_ = 0;
  bool endRequested_ = false;
  double totalTime_ = 0.0;
  bool ttfReady_ = false;
};

}  // namespace eng
