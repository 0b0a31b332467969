#pragma once
// TestDealCardValueLayer: the key editor of the overrides that steer a locally dealt game (debug
// builds only): a fixed K, a fixed banker, forced prepared-deal types and deal models, the size
// and draw chances of a prepared hand, fixed starting hands, fixed draws and discards per seat,
// a fixed flipped tile in GuiYang ZhuoJi and a switch that lets nobody win. It writes keys of
// the settings store only; the table model, the variant dealers and both dealing engines read
// them when the next local hand is dealt and played.
//
// Seats are counted two ways: the banker row and the hand lists by position in the table's
// player list (the user first; the banker from 1, the lists from 0), the draw and discard rows
// by direction from the user (0 bottom, 1 right, 2 top, 3 left).

#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class TestDealCardValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.ai.TestDealCardValueLayer";
  static constexpr const char* kNoDebug = "不调试";

  explicit TestDealCardValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestDealCardValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;

  // The picker lists ("不调试" has the empty id, which removes the key).
  static Value seatPositions();
  static Value robotDealTypes();
  static Value userDealTypes();
  // "不调试", then every deal model of the game type's dealer (1 two-player, 2 four-player
  // GuoBiao, 3 RaVarav, 5 GuiYang ZhuoJi) with its id and name.
  static Value dealModels(int gameType);
  // The tiles 1 to 34 by name, "不调试" last.
  static Value tiles();
};

}  // namespace mj
