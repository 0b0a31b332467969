#pragma once
// A headless engine with the tile sheets loaded, the card-back skin fixed, sounds and store
// writes recorded, and helpers to build tiles and look at what the tile views draw.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/bag/EquipRecords.h"
#include "app/uikit/UiKit.h"
#include "app/utils/MsgBus.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/EngineFixture.h"
#include "engine/render/SpriteFrame.h"
#include "support/ScreenProbe.h"

namespace mj::tvtest {

inline CardData tile(int id) { return *CardData::create(id); }

inline std::vector<CardData> tiles(std::initializer_list<int> ids) {
  std::vector<CardData> out;
  for (int id : ids) out.push_back(tile(id));
  return out;
}

// The frame name a sprite shows ("" for none).
inline std::string frameOf(const std::shared_ptr<eng::Sprite>& sprite) {
  if (!sprite) return "";
  if (sprite->isPlaceholder()) return "missing:" + sprite->getMissingName();
  const auto& frame = sprite->getSpriteFrame();
  return frame ? frame->getName() : "";
}

class TileViewTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screenProbe_.emplace(headless(), tempDir_);
    UiKitServices ui;
    ui.addPlist = [this](const std::string& plist) {
      plists_.push_back(plist);
      eng::Director::instance().spriteFrameCache().addSpriteFramesWithFile(plist);
    };
    ui.playEffect = [this](const std::string& path) { sounds_.push_back(path); };
    setUiKitServices(ui);
    skin_ = CardBackgroundData::create(Value::map({{"id", 0}}));
    TileViewServices services;
    services.currentCardBackground = [this] { return skin_; };
    services.playSound = [this](std::string_view name) { sounds_.push_back(std::string(name)); };
    services.getSetting = [this](std::string_view key, const Value& def) {
      auto it = settings_.find(std::string(key));
      return it == settings_.end() ? def : it->second;
    };
    services.setSetting = [this](std::string_view key, const Value& v) { settings_[std::string(key)] = v; };
    services.saveSettingsSoon = [this] { ++saves_; };
    services.isOnlineTable = [this] { return online_; };
    setTileViewServices(services);
  }
  void TearDown() override {
    setTileViewServices({});
    setUiKitServices({});
    EngineTest::TearDown();
  }

  void settle() { frames(1); }
  // The running scene seen, touched and run on as the driver does a client's.
  testing::ScreenProbe& screenProbe() { return *screenProbe_; }

  std::optional<testing::ScreenProbe> screenProbe_;

  std::shared_ptr<CardBackgroundData> skin_;
  std::vector<std::string> plists_;
  std::vector<std::string> sounds_;
  std::map<std::string, Value> settings_;
  int saves_ = 0;
  bool online_ = false;
};

// Counts the bus messages of one name.
class MsgCounter : public MsgListener {
 public:
  explicit MsgCounter(std::string_view name) {
    regMsg(
        *this, [this](const MsgEvent&) { ++count; }, name);
  }
  int count = 0;
};

}  // namespace mj::tvtest
