#pragma once
// TestCardNodeLayer: every display state of a tile view on one screen, grouped by seat
// direction roughly as the tiles sit at the table, so the tile art of each state (back, face,
// offset, scale, rotation, flips), the overlap of the seven discard columns and the ready, win
// and grey marks can be judged without a game. The 40 tiles are fixed by the panel; only their
// faces are drawn at random (1 to 34, no flower) from the app's shared generator at each opening. No controls of its
// own.

#include <memory>
#include <vector>

#include "app/views/test/TestLayerBase.h"

namespace mj {

class CardNode;

class TestCardNodeLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestCardNodeLayer";
  static constexpr int kTileCount = 40;

  // Where one preview tile goes: its state, its centre, its drawing order and its marks.
  struct Slot {
    int state = 0;
    eng::Vec2 centre{};
    int zorder = 0;
    bool gray = false;
    bool ting = false;
    bool hu = false;
  };

  explicit TestCardNodeLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestCardNodeLayer"; }
  void init() override;

  // The 40 places in creation order, for a screen of that size.
  static std::vector<Slot> layout(eng::Size screen);

  const std::vector<std::shared_ptr<CardNode>>& getCardNodes() const { return cards_; }

 private:
  std::vector<std::shared_ptr<CardNode>> cards_;
};

}  // namespace mj
