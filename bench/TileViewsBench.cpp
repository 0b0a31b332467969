// Tile view costs: re-laying out the own hand after one discard (14 tiles to 13 and back) and
// re-filling a discard area. The tile views are built once; a relayout only swaps tiles,
// states and marks of the existing nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "app/models/bag/EquipRecords.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrame.h"

namespace {

std::shared_ptr<eng::Scene> startScene() {
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  mj::UiKitServices ui;
  ui.addPlist = [](const std::string& plist) {
    eng::Director::instance().spriteFrameCache().addSpriteFramesWithFile(plist);
  };
  ui.playEffect = [](const std::string&) {};
  mj::setUiKitServices(ui);
  auto skin = mj::CardBackgroundData::create(mj::Value::map({{"id", 0}}));
  mj::TileViewServices services;
  services.currentCardBackground = [skin] { return skin; };
  services.playSound = [](std::string_view) {};
  services.getSetting = [](std::string_view, const mj::Value& def) { return def; };
  services.setSetting = [](std::string_view, const mj::Value&) {};
  services.saveSettingsSoon = [] {};
  services.isOnlineTable = [] { return false; };
  mj::setTileViewServices(services);
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  return scene;
}

void stop() {
  mj::setTileViewServices({});
  mj::setUiKitServices({});
  eng::Director::instance().shutdown();
}

std::vector<mj::CardData> hand(std::initializer_list<int> ids) {
  std::vector<mj::CardData> out;
  for (int id : ids) out.push_back(*mj::CardData::create(id));
  return out;
}

// One discard's relayout of a 14-tile hand: the state after the discard, then the next draw.
void BM_OwnHandRelayoutAfterDiscard(benchmark::State& state) {
  auto scene = startScene();
  {
    auto own = mj::BottomHandCardsNode::create();
    scene->addChild(own);
    own->setSelfInSeat(true);
    mj::HandResetParams before;
    before.handCardDataArr = hand({1, 2, 3, 5, 6, 7, 11, 12, 13, 20, 21, 22, 28, 4});
    before.enableDiscard = true;
    mj::HandResetParams after;
    after.handCardDataArr = hand({1, 2, 3, 4, 5, 6, 7, 11, 13, 20, 21, 22, 28});
    own->resetData(before);
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      own->resetData(after);
      own->resetData(before);
      benchmark::DoNotOptimize(own->getDrawCardNode().get());
    }
  }
  stop();
}
BENCHMARK(BM_OwnHandRelayoutAfterDiscard);

// Re-filling the own discard area with one more discard.
void BM_OwnDiscardAreaReset(benchmark::State& state) {
  auto scene = startScene();
  {
    auto area = mj::BottomOutCardsNode::create();
    scene->addChild(area);
    const auto shorter = hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const auto longer = hand({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    const std::vector<mj::CardData> none;
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      area->resetData(shorter, none, std::nullopt, false);
      area->resetData(longer, none, std::nullopt, false);
      benchmark::DoNotOptimize(area->getNextOutCardNode().get());
    }
  }
  stop();
}
BENCHMARK(BM_OwnDiscardAreaReset);

}  // namespace
