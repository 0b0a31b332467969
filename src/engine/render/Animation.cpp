/*
 * Builds animations from tidied input and files them by name in shared ownership, so one removed
 * from the cache lives on while somebody still holds it.
 */
#include "engine/render/Animation.h"

#include <algorithm>

namespace eng {

std::shared_ptr<Animation> Animation::create(std::vector<std::shared_ptr<SpriteFrame>> frames, double delayPerFrame,
                                             unsigned loops) {
  auto a = std::make_shared<Animation>();
  // Null frames go first, so getDuration counts real ones: three entries, one null, at delay 0.1
  // and one loop give 0.2.
  std::erase(frames, nullptr);
  a->frames_ = std::move(frames);
  a->delay_ = std::max(0.0, delayPerFrame);
  a->loops_ = std::max(1u, loops);
  return a;
}

void AnimationCache::addAnimation(std::shared_ptr<Animation> animation, const std::string& name) {
  if (animation) animations_[name] = std::move(animation);
}

std::shared_ptr<Animation> AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace eng
