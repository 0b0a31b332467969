#pragma once
// Frame animations (a list of sprite frames shown one after the other) and the named cache
// they are kept in.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SpriteFrame;

class Animation {
 public:
  static std::shared_ptr<Animation> create(std::vector<std::shared_ptr<SpriteFrame>> frames, double delayPerFrame,
                                           unsigned loops = 1);

  const std::vector<std::shared_ptr<SpriteFrame>>& getFrames() const { return frames_; }
  double getDelayPerUnit() const { return delay_; }
  unsigned getLoops() const { return loops_; }
  double getDuration() const { return delay_ * static_cast<double>(frames_.size()) * loops_; }
  // Whether the sprite gets its frame from before the animation back when it ends.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }

 private:
  std::vector<std::shared_ptr<SpriteFrame>> frames_;
  double delay_ = 0.1;
  unsigned loops_ = 1;
  bool restore_ = false;
};

class AnimationCache {
 public:
  void addAnimation(std::shared_ptr<Animation> animation, const std::string& name);
  std::shared_ptr<Animation> getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAll() { animations_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<Animation>, std::less<>> animations_;
};

}  // namespace eng
