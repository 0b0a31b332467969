#pragma once
// Where the player card opened from a head at the table stands (the card's setHeadCellRect):
// beside the clicked head, towards the larger free side in each direction, clamped to the
// screen, with 44 points kept free at the top when it rises from the head's foot. All in screen
// points; `head` is the head's box as drawn (its scale included).

#include "engine/base/Geometry.h"

namespace mj {

struct PlayerCardPlace {
  eng::Vec2 anchor;    // the card's anchor point
  eng::Vec2 position;  // where that anchor stands
};

PlayerCardPlace placePlayerCard(const eng::Rect& head, eng::Size card, eng::Size screen);

}  // namespace mj
