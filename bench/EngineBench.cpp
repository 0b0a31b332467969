// Engine frame costs: drawing a busy table headless, and ticking many timers and actions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

// One frame of 500 tile sprites and 100 Chinese labels drawn by the software renderer. The
// argument is the percentage of sprites turned by a small angle (as discards are): turned
// pictures take the triangle path, which SDL's software renderer draws far more slowly than
// the copies of upright ones.
void BM_EngineFrame500Sprites100Labels(benchmark::State& state) {
  const int turnedPercent = static_cast<int>(state.range(0));
  eng::Director& director = eng::Director::instance();
  eng::HeadlessBackend& headless = director.startHeadless();
  director.spriteFrameCache().addSpriteFramesWithFile("texture/majiang.plist");
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  for (int i = 0; i < 500; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "#majiang_1_%02d.png", i % 42 + 1);
    auto tile = eng::Sprite::create(i % 3 == 0 ? "#majiang_bg_02_0.png" : name);
    tile->setPosition(static_cast<float>(20 + (i * 37) % 1100), static_cast<float>(20 + (i * 53) % 600));
    if (i % 100 < turnedPercent) tile->setRotation(static_cast<float>(i % 5) - 2.0f);
    scene->addChild(tile, i % 5);
  }
  for (int i = 0; i < 100; ++i) {
    auto label = eng::Label::createWithTTF("玩家" + std::to_string(i) + " 得分 12345", "fonts/font_use.ttf", 20);
    label->setPosition(static_cast<float>(60 + (i * 71) % 1000), static_cast<float>(30 + (i * 29) % 580));
    scene->addChild(label, 6);
  }
  headless.renderFrame();  // label pictures are made on the first frame
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.renderFrame();
  }
  state.counters["triangles"] = static_cast<double>(director.renderer().stats().triangles);
  state.counters["drawCalls"] = static_cast<double>(director.renderer().stats().drawCalls);
  director.shutdown();
}
BENCHMARK(BM_EngineFrame500Sprites100Labels)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// One frame's timer step with 10,000 global timers of mixed intervals.
void BM_EngineTick10000Timers(benchmark::State& state) {
  eng::Scheduler scheduler;
  int calls = 0;
  for (int i = 0; i < 10000; ++i) {
    scheduler.schedule([&calls](float) { ++calls; }, (i % 4) * 0.05);
  }
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      scheduler.beginFrame();
      scheduler.update(1.0 / 60.0);
    }
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EngineTick10000Timers)->Unit(benchmark::kMicrosecond);

// The same with every timer owned by a running node (the owner is checked each frame).
void BM_EngineTick10000NodeTimers(benchmark::State& state) {
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  int calls = 0;
  for (int i = 0; i < 10000; ++i) {
    auto node = eng::Node::create();
    scene->addChild(node);
    node->scheduleTimer([&calls](float) { ++calls; }, (i % 4) * 0.05);
  }
  eng::Scheduler& scheduler = director.scheduler();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      scheduler.beginFrame();
      scheduler.update(1.0 / 60.0);
    }
  }
  benchmark::DoNotOptimize(calls);
  director.shutdown();
}
BENCHMARK(BM_EngineTick10000NodeTimers)->Unit(benchmark::kMicrosecond);

// One frame's action step with 1,000 nodes each moving forever.
void BM_EngineStep1000Actions(benchmark::State& state) {
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  for (int i = 0; i < 1000; ++i) {
    auto node = eng::Node::create();
    scene->addChild(node);
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::MoveBy::create(0.5, {10, 0}), eng::MoveBy::create(0.5, {-10, 0})})));
  }
  eng::ActionManager& actions = director.actionManager();
  std::uint64_t frame = director.scheduler().frame();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) actions.update(1.0 / 60.0, ++frame);
  }
  director.shutdown();
}
BENCHMARK(BM_EngineStep1000Actions)->Unit(benchmark::kMicrosecond);

}  // namespace
