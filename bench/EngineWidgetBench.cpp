// Engine widget costs: scrolling a 1,000-row table view, stepping a full particle system, and
// headless frames of stencil clips and nine-slices.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/TableView.h"

namespace {

// Starts the shared director headless, loads the picture sheets and makes a new scene the running
// one. Each benchmark that calls this shuts the director down at its end, so the next one starts
// afresh.
std::shared_ptr<eng::Scene> startScene() {
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  director.spriteFrameCache().addSpriteFramesWithFile("texture/widgets_demo.plist");
  director.spriteFrameCache().addSpriteFramesWithFile("texture/majiang.plist");
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  return scene;
}

// One scroll step of 7 points through a table of 1,000 rows of 40 (cells taken back and
// reused as rows leave and enter the window).
void BM_EngineWidgetTableScroll(benchmark::State& state) {
  auto scene = startScene();
  eng::TableViewDataSource source;
  source.numberOfCells = [](eng::TableView&) { return std::size_t{1000}; };
  source.cellSizeForIndex = [](eng::TableView&, std::size_t) { return eng::Size{300, 40}; };
  // A new cell is made only when the table has no used one to give back. The row index is ignored
  // and cells stay empty, so the cost of filling a row is not in the figure.
  source.cellAtIndex = [](eng::TableView& t, std::size_t) {
    auto cell = t.dequeueCell();
    return cell ? cell : eng::TableViewCell::create();
  };
  auto table = eng::TableView::create(source, {300, 400});
  scene->addChild(table);
  const float top = table->getContentOffset().y;
  float y = top;
  {
    // The inner block ends the report right after the loop; otherwise allocations made during
    // shutdown would be counted too.
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      y += 7.0f;
      // Going back to the starting offset lets the loop run for any number of iterations. Rows are
      // 40 high, so a step of 7 crosses a row edge about every sixth time, and the steps between
      // only move the content.
      if (y > 0.0f) y = top;
      table->setContentOffset({0, y});
    }
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_EngineWidgetTableScroll);

// One 1/60 s step of a system holding 2,000 living particles.
void BM_EngineWidgetParticleStep(benchmark::State& state) {
  auto scene = startScene();
  eng::ParticleConfig c;
  c.maxParticles = 2000;
  c.life = 1000.0f;
  // No steady emission: the burst below supplies the particles, so the loop measures moving them,
  // not making them. A life of 1000 s spans 60,000 steps of 1/60 s.
  c.emissionRate = 0.0f;
  c.speed = 30.0f;
  c.angleVar = 180.0f;
  c.gravity = {0, -10};
  auto system = eng::ParticleSystem::createWithConfig(c);
  scene->addChild(system);
  system->burst(2000);
  system->stopSystem();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) system->update(1.0f / 60.0f);
  }
  // Read after the loop, so it shows how many particles were still alive when timing ended.
  state.counters["particles"] = static_cast<double>(system->getParticleCount());
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_EngineWidgetParticleStep)->Unit(benchmark::kMicrosecond);

// A full headless frame with four alpha-stencil clips of 200 x 200 over a tile background.
void BM_EngineWidgetStencilFrame(benchmark::State& state) {
  auto scene = startScene();
  scene->addChild(eng::LayerColor::create({20, 90, 60, 255}), -1);
  for (int i = 0; i < 4; ++i) {
    auto mask = eng::Sprite::create("#widget_mask_round.png");
    // Assumes a mask picture 120 wide, which this scales to 200; a mask of another size needs
    // another divisor.
    mask->setScale(200.0f / 120.0f);
    auto clip = eng::ClippingNode::create(mask);
    clip->setAlphaThreshold(0.1f);
    // Clips stand at x 150, 410, 670 and 930: 260 apart for masks 200 wide, so they do not
    // overlap.
    clip->setPosition(150.0f + static_cast<float>(i) * 260.0f, 320.0f);
    for (int t = 0; t < 9; ++t) {
      auto tile = eng::Sprite::create("#majiang_1_05.png");
      // A 3 x 3 grid around the clip's own origin: t = 5 gives column 1, row 0, so (70, 0). The
      // outer centres lie near the mask's edge, 100 from its middle, which gives the stencil
      // something to cut.
      tile->setPosition(static_cast<float>(t % 3 - 1) * 70.0f, static_cast<float>(t / 3 - 1) * 90.0f);
      clip->addChild(tile);
    }
    scene->addChild(clip);
  }
  eng::HeadlessBackend& headless = *eng::Director::instance().headless();
  // One frame is drawn before timing, so work done only on the first frame stays out of the time
  // and the allocation count.
  headless.renderFrame();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.renderFrame();
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_EngineWidgetStencilFrame)->Unit(benchmark::kMillisecond);

// A full headless frame of 200 stretched nine-slice panels.
void BM_EngineWidgetNineSliceFrame(benchmark::State& state) {
  auto scene = startScene();
  for (int i = 0; i < 200; ++i) {
    auto panel = eng::Scale9Sprite::create("#widget_panel.png", {24, 30, 48, 40});
    // Five widths (80 to 200) and three heights (60 to 100) give 15 sizes: panel 7 is 140 x 80.
    panel->setPreferredSize({80.0f + static_cast<float>(i % 5) * 30.0f, 60.0f + static_cast<float>(i % 3) * 20.0f});
    // 1060 is 20 x 53, so x repeats every 20 panels while y moves on: panel 0 is at (40, 30),
    // panel 20 at (40, 190). No two of the 200 share a place.
    panel->setPosition(static_cast<float>(40 + (i * 53) % 1060), static_cast<float>(30 + (i * 37) % 580));
    scene->addChild(panel);
  }
  eng::HeadlessBackend& headless = *eng::Director::instance().headless();
  headless.renderFrame();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.renderFrame();
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_EngineWidgetNineSliceFrame)->Unit(benchmark::kMillisecond);

}  // namespace
