/*
 * Advances a play position in fractional frames and writes the interpolated key values onto the
 * tracks' nodes. The goto methods set a range and show its first frame at once; each step then
 * moves the position, applies the tracks, raises the events it passed and handles the range's end.
 * Callbacks run in the middle of a step and may start another play, so step compares the play
 * state before and after them. The key search and the event order depend on the sorting done at
 * creation.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace eng {
namespace {

// The position is a sum of many small steps, so it can land at 29.9999999 instead of 30.
// Comparisons allow this margin so that such a value counts as the whole frame.
constexpr double kFrameEpsilon = 1e-6;

// Maps linear progress between two keys to eased progress. At t = 0.25, In gives 0.0625, Out
// 0.4375 and InOut 0.125. Step stays at 0, which holds the earlier key's value until the next key
// takes over.
float ease(TimelineEase e, float t) {
  switch (e) {
    case TimelineEase::Linear: return t;
    case TimelineEase::In: return t * t;
    case TimelineEase::Out: return 1.0f - (1.0f - t) * (1.0f - t);
    case TimelineEase::InOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case TimelineEase::Step: return 0.0f;
  }
  return t;
}

bool jumps(TimelineProperty p) { return p == TimelineProperty::Visible || p == TimelineProperty::Frame; }

}  // namespace

std::shared_ptr<Timeline> Timeline::create(int durationFrames, std::vector<TimelineTrack> tracks,
                                           std::vector<TimelineAnimation> animations,
                                           std::vector<TimelineEvent> events) {
  auto t = std::make_shared<Timeline>();
  t->duration_ = std::max(0, durationFrames);
  for (auto& track : tracks) {
    // Keys must be in frame order for the search in apply. The stable sort keeps keys that share a
    // frame in their given order.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
  t->tracks_ = std::move(tracks);
  t->animations_ = std::move(animations);
  t->events_ = std::move(events);
  // With the end at the full duration, resume works even before a first play.
  t->end_ = t->duration_;
  return t;
}

const TimelineAnimation* Timeline::findAnimation(const std::string& name) const {
  for (const auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) { gotoFrameAndPlay(startFrame, duration_, loop); }

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
  // The start is clamped first and the end against it, so a reversed range shrinks to one frame:
  // 50 to 40 in a timeline of 60 becomes 50 to 50.
  start_ = std::clamp(startFrame, 0, duration_);
  end_ = std::clamp(endFrame, start_, duration_);
  loop_ = loop;
  frame_ = start_;
  playing_ = true;
  // The first frame is shown immediately, but its events wait for the next step.
  pendingStartEvents_ = true;
  apply(frame_);
}

bool Timeline::play(const std::string& animationName, bool loop) {
  const TimelineAnimation* a = findAnimation(animationName);
  if (!a) {
    logError("timeline has no animation %s", animationName.c_str());
    return false;
  }
  gotoFrameAndPlay(a->start, a->end, loop);
  return true;
}

void Timeline::gotoFrameAndPause(int frame) {
  frame_ = std::clamp(frame, 0, duration_);
  playing_ = false;
  pendingStartEvents_ = false;
  apply(frame_);
}

// Does nothing when a play that doesn't loop already stands at its end frame.
void Timeline::resume() {
  if (frame_ + kFrameEpsilon < end_ || loop_) playing_ = true;
}

int Timeline::getCurrentFrame() const { return static_cast<int>(std::floor(frame_ + kFrameEpsilon)); }

void Timeline::startWithTarget(Node* target) {
  // The play state set before running stays; the timeline only gains its node.
  Action::startWithTarget(target);
}

// Raises the events between two positions. The lower bound is normally excluded, so an event
// raised at the end of one step isn't raised again by the next; includeFrom is for the frame a
// play or a loop starts on.
void Timeline::fireEvents(double from, double to, bool includeFrom) {
  if (!onEvent_ || events_.empty()) return;
  // Copy what fires first: a callback may start another play.
  std::vector<const TimelineEvent*> due;
  for (const auto& e : events_) {
    const double f = e.frame;
    const bool after = includeFrom ? f + kFrameEpsilon >= from : f > from + kFrameEpsilon;
    if (after && f <= to + kFrameEpsilon) due.push_back(&e);
  }
  for (const TimelineEvent* e : due) onEvent_(*this, e->name, e->frame);
}

void Timeline::step(double dt) {
  if (!playing_) return;
  // Snapshot of the play state. If it differs after a callback, the callback has paused or started
  // another play, and the rest of this step must not overwrite that.
  const auto generation = [this] { return std::make_tuple(start_, end_, loop_, playing_, frame_); };
  if (pendingStartEvents_) {
    pendingStartEvents_ = false;
    const auto before = generation();
    fireEvents(frame_, frame_, true);
    if (generation() != before) return;
  }
  const double previous = frame_;
  frame_ += dt * kTimelineFramesPerSecond * speed_;
  if (frame_ + kFrameEpsilon < end_) {
    apply(frame_);
    fireEvents(previous, frame_, false);
    return;
  }
  // The end of the range is reached.
  const double over = frame_ - end_;
  // Stopping exactly on the end frame applies the final values even when the step overshoots it.
  frame_ = end_;
  apply(frame_);
  auto before = generation();
  fireEvents(previous, frame_, false);
  if (generation() != before) return;
  if (!loop_) {
    // Cleared before the callback, so that a play started from inside it stays running.
    playing_ = false;
    if (onEnd_) onEnd_(*this);
    return;
  }
  if (onEnd_) onEnd_(*this);
  if (generation() != before) return;
  const double length = end_ - start_;
  // Carries the overshoot into the next round. With a looping range of 0 to 30, a step from 29.5
  // to 31.5 shows frame 30, then continues at 1.5 and raises the events from 0 to 1.5. A range of
  // zero length stays on its start, as fmod needs a nonzero divisor.
  frame_ = length > 0.0 ? start_ + std::fmod(std::max(0.0, over), length) : start_;
  apply(frame_);
  fireEvents(start_, frame_, true);
}

void Timeline::apply(double frame) {
  for (TimelineTrack& track : tracks_) {
    // Nodes are held weakly, so a track whose node is gone is skipped.
    std::shared_ptr<Node> node = track.node.lock();
    if (!node || track.keys.empty()) continue;
    const auto& keys = track.keys;
    std::size_t k = 0;
    float t = 0.0f;
    if (frame <= keys.front().frame) {
      k = 0;
    } else if (frame >= keys.back().frame) {
      k = keys.size() - 1;
    } else {
      while (k + 1 < keys.size() && keys[k + 1].frame <= frame) ++k;
      // The position is before the last key here, so a following key exists, and its frame is
      // later than the position.
      const TimelineKey& a = keys[k];
      const TimelineKey& b = keys[k + 1];
      t = static_cast<float>((frame - a.frame) / std::max(1, b.frame - a.frame));
      t = jumps(track.property) ? 0.0f : ease(a.ease, t);
    }
    const TimelineKey& a = keys[k];
    // On the last key both ends are the same key, so mixing returns its value unchanged.
    const TimelineKey& b = k + 1 < keys.size() ? keys[k + 1] : keys[k];
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    switch (track.property) {
      case TimelineProperty::Position: node->setPosition(mix(a.x, b.x), mix(a.y, b.y)); break;
      case TimelineProperty::Scale: node->setScale(mix(a.x, b.x), mix(a.y, b.y)); break;
      case TimelineProperty::Rotation: node->setRotation(mix(a.x, b.x)); break;
      case TimelineProperty::Opacity:
        node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(mix(a.x, b.x), 0.0f, 255.0f))));
        break;
      case TimelineProperty::Color: {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
        node->setColor({byte(mix(a.x, b.x)), byte(mix(a.y, b.y)), byte(mix(a.z, b.z))});
        break;
      }
      case TimelineProperty::Visible: node->setVisible(a.x != 0.0f); break;
      case TimelineProperty::Frame:
        if (auto* sprite = dynamic_cast<Sprite*>(node.get())) {
          const std::string& name = a.frameName;
          // Frame names are compared without the leading '#', so a sprite already showing the
          // frame isn't set again on every step.
          const bool same = sprite->getSpriteFrame() && !name.empty() && name.front() == '#' &&
                            sprite->getSpriteFrame()->getName() == name.substr(1);
          if (!same && !name.empty()) {
            if (name.front() == '#') {
              sprite->setSpriteFrame(name);
            } else {
              sprite->setTexture(name);
            }
          }
        }
        break;
    }
  }
}

}  // namespace eng
