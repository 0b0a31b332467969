#pragma once
// The smart engine as the benchmarks run it: the smart modes on, no debug logs, a fixed clock
// and no game state behind it.

#include <cstdint>
#include <memory>

#include "app/GameApp.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {

inline std::unique_ptr<ZnEngine> makeBenchEngine() {
  aiModeSwitches() = AiModeSwitches{1, 1, 0};
  setZnDebugForTests(false);
  auto adapter = std::make_shared<zn_adapter>([] { return std::shared_ptr<GameState>(); },
                                              [] { return std::int64_t{1700000000}; });
  return std::make_unique<ZnEngine>(adapter, 1);
}

}  // namespace mj::zn
