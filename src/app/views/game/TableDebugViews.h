#pragma once
// The table's debug views that the debug panels draw: the computer players' step debugger,
// opened by the invisible button at the table's centre, and the per-player AI debugger, opened by
// a tap on the head of a player with tiles at the table, in builds that are not release builds.
// The debug panels bind the factories in their start-up step; a build without them (a release
// build) makes no debug view, and the head opens the player card.

#include <memory>

#include "app/utils/Seam.h"
#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

namespace mj {

class AlertLayerBase;
class SeatData;
class SeatPlayerCardsData;
class SeatPlayerData;

struct TableDebugViews {
  // A new step debugger over the table record of the running hand.
  using Factory = std::shared_ptr<eng::Node>(const std::shared_ptr<SeatData>& table);
  Seam<Factory> newZnGameDebugNode{
      "TableDebugViews.newZnGameDebugNode", SeamOwner::kViews,
      SeamDefault<Factory>([](const std::shared_ptr<SeatData>&) { return std::shared_ptr<eng::Node>(); })};
  // A new player debugger menu of one player (the table record, his tiles, his record and the head's
  // bounds on screen), not yet shown; the caller pushes it on the alert stack. Nothing when the
  // run shows no debug entry: the head then opens the player card.
  using PlayerFactory = std::shared_ptr<AlertLayerBase>(const std::shared_ptr<SeatData>& table,
                                                        const std::shared_ptr<SeatPlayerCardsData>& tiles,
                                                        const std::shared_ptr<SeatPlayerData>& player,
                                                        eng::Rect headRect);
  Seam<PlayerFactory> newZnPlayerDebugLayer{
      "TableDebugViews.newZnPlayerDebugLayer", SeamOwner::kViews,
      SeamDefault<PlayerFactory>([](const std::shared_ptr<SeatData>&, const std::shared_ptr<SeatPlayerCardsData>&,
                                    const std::shared_ptr<SeatPlayerData>&,
                                    eng::Rect) { return std::shared_ptr<AlertLayerBase>(); })};
};

TableDebugViews& tableDebugViews();

}  // namespace mj
