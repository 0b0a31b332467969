// UI kit costs: reading rich-text markup, building and laying out a rich label, laying a
// built label out again at another width, and a full reload of a grid of 60 cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RichTextMarkup.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/nodes/Scene.h"

namespace {

constexpr const char* kMarquee =
    "<div1 fontcolor=#ffd700>恭喜玩家</div1><div1 fontcolor=#7fe0ff>雀神小王</div1><div1>在血战到底中赢得</div1>"
    "<img src='#public_red_point.png' scale=0.5 /><div1 fontcolor=#ff5252 outline=2,#000000>12345678</div1>"
    "<div1>金币！</div1>";

std::shared_ptr<eng::Scene> startScene() {
  eng::Director& director = eng::Director::instance();
  director.startHeadless();
  mj::initFontRegistry();
  mj::addPVRSpriteFrames("texture/public.plist");
  auto scene = eng::Scene::create();
  director.runWithScene(scene);
  return scene;
}

// Reading a marquee line of six runs and a picture (no nodes).
void BM_UiKitMarkupParse(benchmark::State& state) {
  bench::AllocReport<benchmark::State> allocs(state);
  for (auto _ : state) {
    auto parsed = mj::richtext::parse(kMarquee, 2);
    benchmark::DoNotOptimize(parsed.elements.data());
  }
}
BENCHMARK(BM_UiKitMarkupParse);

// Showing a new text in a rich label: parse, one node per run, lay out.
void BM_UiKitRichLabelSetString(benchmark::State& state) {
  auto scene = startScene();
  auto label = mj::UiRichLabel::create();
  label->setDefaultLabelType(mj::UiRichLabel::DEFAULT_TYPE_DIV1);
  scene->addChild(label);
  bool flip = false;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      // Alternate texts, so each iteration builds anew.
      label->setString(flip ? kMarquee : "<div1>x</div1>");
      flip = !flip;
    }
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_UiKitRichLabelSetString);

// Laying a 120-character type-1 text out again at a new width (the nodes stay).
void BM_UiKitRichLabelRelayout(benchmark::State& state) {
  auto scene = startScene();
  mj::RichLabelParams params;
  params.maxWidth = 498;
  auto label = mj::UiRichLabel::create(params);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "麻将牌";
  label->setString(text);
  scene->addChild(label);
  bool wide = false;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      label->setMaxWidth(wide ? 498.0f : 300.0f);
      wide = !wide;
    }
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_UiKitRichLabelRelayout);

struct Cells : mj::ViewTarget, mj::GridCellAtIndex {
  std::shared_ptr<eng::Node> gridCellAtIndex(mj::GridViewLayer&, int) override {
    auto cell = eng::Node::create();
    cell->setContentSize({100, 50});
    return cell;
  }
};

// A reload of 60 cells built at once.
void BM_UiKitGridReload(benchmark::State& state) {
  auto scene = startScene();
  auto cells = std::make_shared<Cells>();
  auto grid = mj::GridViewLayer::create();
  grid->setTarget(cells);
  grid->setSize({400, 300});
  grid->setCellNumber(60);
  grid->setColumn(4);
  grid->setCellSize({100, 50});
  grid->setOnceUpdateCellCount(-1);
  scene->addChild(grid);
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) grid->reloadView();
  }
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_UiKitGridReload);

}  // namespace
