#pragma once
// A smart dealing engine of its own for one test: a seeded generator, a clock the test moves,
// the statistics events it reported, and the smart engine's switches on.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "platform/value/Value.h"

namespace mj::zn::testing {

// 2023-11-15 06:13:20 in UTC+8.
inline constexpr std::int64_t kStartTime = 1700000000;
inline constexpr std::int64_t kDay = 86400;

class ZnFixture {
 public:
  explicit ZnFixture(std::uint32_t seed = 1, AiModeSwitches modes = {1, 1, 0}) {
    aiModeSwitches() = modes;
    adapter = std::make_shared<zn_adapter>(
        [] { return std::shared_ptr<GameState>(); }, [this] { return now; },
        [this](std::int64_t id, std::string_view text) { stats.emplace_back(id, std::string(text)); });
    engine = std::make_unique<ZnEngine>(adapter, seed);
  }
  ~ZnFixture() {
    aiModeSwitches() = AiModeSwitches{};
    setZnDebugForTests(true);
  }
  ZnFixture(const ZnFixture&) = delete;
  ZnFixture& operator=(const ZnFixture&) = delete;

  Value& userData() { return adapter->getUserdata(); }
  void setModule(std::string_view file, Value rows) {
    engine->config().setModule(kConfigFolderA, file, std::move(rows));
  }

  std::int64_t now = kStartTime;
  std::vector<std::pair<std::int64_t, std::string>> stats;
  std::shared_ptr<zn_adapter> adapter;
  std::unique_ptr<ZnEngine> engine;
};

inline Value parse(std::string_view json) { return Value::parseJson(json).value_or(Value()); }

inline Value intList(std::initializer_list<int> ids) {
  Value v = Value::list();
  for (int id : ids) v.push(id);
  return v;
}

}  // namespace mj::zn::testing
