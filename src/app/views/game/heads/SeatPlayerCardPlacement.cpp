/*
 * Chooses the card's anchor and position separately for each axis, from the free space on both
 * sides of the head.
 */
#include "app/views/game/heads/SeatPlayerCardPlacement.h"

#include <algorithm>

namespace mj {

PlayerCardPlace placePlayerCard(const eng::Rect& head, eng::Size card, eng::Size screen) {
  constexpr float kTopKeepFree = 44.0f;
  PlayerCardPlace place;
  const float left = head.origin.x;
  const float right = screen.width - (head.origin.x + head.size.width);
  if (right < left) {
    place.anchor.x = 1.0f;
    // The anchor is the card's right edge here, so at least one card width must lie left of it:
    // head at x 300, card 400 wide, edge at 400.
    place.position.x = std::max(card.width, head.origin.x);
  } else {
    place.anchor.x = 0.0f;
    place.position.x = std::min(screen.width - card.width, head.origin.x + head.size.width);
  }
  const float below = head.origin.y;
  const float above = screen.height - (head.origin.y + head.size.height);
  if (below < above) {
    place.anchor.y = 0.0f;
    place.position.y = std::min(screen.height - card.height - kTopKeepFree, head.origin.y);
  } else {
    place.anchor.y = 1.0f;
    place.position.y = std::max(card.height, head.origin.y + head.size.height);
  }
  return place;
}

}  // namespace mj
