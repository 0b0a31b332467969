#pragma once
// Timeline: the animation stored with a layout file, played at 60 frames a second.
//
// A timeline holds tracks (one property of one node of the layout, with key frames), named
// animations (frame ranges) and frame events. It runs as an action on the layout's root
// (root->runAction(timeline)) and does nothing until told to play: gotoFrameAndPlay plays
// from a frame to the end (or to a given frame), play(name) plays a named range; once or
// looping. A play that reaches its end frame stops there (the last frame stays applied) and
// calls the last-frame callback; a looping play calls it and starts over. Frame events are
// raised when the play passes their frame (and for the frame a play starts on).
//
// Between key frames values change linearly, or by the key's ease ("in", "out", "inOut"), or
// jump at the next key ("step"; visibility and pictures always jump). Before the first key a
// track holds its first value; after the last, its last.
//
// The timeline never ends by itself as an action (it keeps its place until the node stops its
// actions); its length in seconds is getDuration() / 60.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class Node;

inline constexpr double kTimelineFramesPerSecond = 60.0;

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };
enum class TimelineEase { Linear, In, Out, InOut, Step };

struct TimelineKey {
  int frame = 0;
  // Position (x, y), Scale (sx, sy), Rotation/Opacity (x), Color (r, g, b in x, y, z 0..255),
  // Visible (x: 0 or 1).
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::string frameName;  // Frame: "#name" or an image file
  TimelineEase ease = TimelineEase::Linear;
};

struct TimelineTrack {
  std::weak_ptr<Node> node;
  TimelineProperty property = TimelineProperty::Position;
  std::vector<TimelineKey> keys;  // sorted by frame
};

struct TimelineAnimation {
  std::string name;
  int start = 0;
  int end = 0;
};

struct TimelineEvent {
  int frame = 0;
  std::string name;
};

class Timeline : public Action {
 public:
  using EventCallback = std::function<void(Timeline&, const std::string& name, int frame)>;
  using EndCallback = std::function<void(Timeline&)>;

  static std::shared_ptr<Timeline> create(int durationFrames, std::vector<TimelineTrack> tracks,
                                          std::vector<TimelineAnimation> animations, std::vector<TimelineEvent> events);

  // Frames in the timeline, and its length in seconds (frames / 60).
  int getDuration() const { return duration_; }
  double getDurationSeconds() const { return duration_ / kTimelineFramesPerSecond; }
  const std::vector<TimelineAnimation>& getAnimations() const { return animations_; }
  const TimelineAnimation* findAnimation(const std::string& name) const;

  void gotoFrameAndPlay(int startFrame, bool loop);
  void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
  // Plays a named range; false (logged) when there is none of that name.
  bool play(const std::string& animationName, bool loop);
  // Shows a frame and stops there.
  void gotoFrameAndPause(int frame);
  void pause() { playing_ = false; }
  void resume();
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }
  // The frame shown now (whole frames).
  int getCurrentFrame() const;
  int getStartFrame() const { return start_; }
  int getEndFrame() const { return end_; }
  void setTimeSpeed(float speed) { speed_ = speed > 0.0f ? speed : 1.0f; }

  void setFrameEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }
  void setLastFrameCallback(EndCallback callback) { onEnd_ = std::move(callback); }

  void startWithTarget(Node* target) override;
  void step(double dt) override;
  bool isDone() const override { return false; }

  // Applies the tracks at a (fractional) frame without changing the play state.
  void apply(double frame);

 private:
  void fireEvents(double from, double to, bool includeFrom);

  int duration_ = 0;
  std::vector<TimelineTrack> tracks_;
  std::vector<TimelineAnimation> animations_;
  std::vector<TimelineEvent> events_;
  bool playing_ = false;
  bool loop_ = false;
  int start_ = 0;
  int end_ = 0;
  double frame_ = 0.0;
  float speed_ = 1.0f;
  bool pendingStartEvents_ = false;
  EventCallback onEvent_;
  EndCallback onEnd_;
};

}  // namespace eng
