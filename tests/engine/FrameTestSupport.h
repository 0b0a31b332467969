#pragma once
// What the frame tests draw with: the design-size frame and sprites placed by their corner.

#include <memory>
#include <utility>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"

namespace engtest {

// The frame the tests draw, at the client's design size.
inline constexpr int kWidth = 1138, kHeight = 640;

// A sprite of `texture` with its bottom-left corner at (x, y).
inline std::shared_ptr<eng::Sprite> placed(std::shared_ptr<eng::Texture> texture, float x, float y) {
  auto sprite = eng::Sprite::createWithTexture(std::move(texture));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(x, y);
  return sprite;
}

}  // namespace engtest
