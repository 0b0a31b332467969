#pragma once
// TestGameProtocal: the automatic offline game of debug builds. With the debug setting
// kDebugAutoGame on, initGame turns on the engine's step and automatic switches (the computer then
// plays the player's seat too), remembers the player's beans and listens for the settlement's
// "test_did_show_settle": each settlement puts the beans back to that balance, presses the
// settlement's continue and the table's begin, so hand after hand plays by itself on one balance.
// The offline table's controller attaches it (debug builds only), calls initGame right after and
// exitGame when its exit transition starts.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/utils/MsgBus.h"

namespace mj {

class TestGameProtocal : public ControllerComponent, public MsgListener {
 public:
  std::string_view getName() const override { return "TestGameProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"initGame", "exitGame"}; }

  // Nothing unless kDebugAutoGame is on (and never in a release build).
  void initGame();
  // Drops the settlement registration.
  void exitGame();

  // The balance each settlement returns to, while the automatic game runs.
  std::optional<std::int64_t> rememberedBeans() const { return beans_; }

 private:
  void didShowSettle();

  std::optional<std::int64_t> beans_;
};

}  // namespace mj
