// Scene framework costs: a frame of a screen with its full stack of root layers (an open dialog,
// a waiting overlay and toasts in flight), which must allocate nothing per frame, and the
// entry of a screen by name (scene, controller, components and root layers).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/scenes/SceneBase.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

// Services that reach no manager: the benchmark measures the framework alone.
void quietServices() {
  mj::SceneServices s;
  s.serverSeconds = [] { return std::int64_t{1700000000}; };
  s.deviceSeconds = [] { return std::int64_t{1000}; };
  s.enterScene = [](std::string_view, const mj::Value&, bool) { return true; };
  s.checkIsSameDay = [] {};
  s.playBackgroundMusic = [](const std::string&) {};
  s.audioFileSuffix = [] { return std::string("mp3"); };
  s.reportSceneDuration = [](std::string_view, std::int64_t) {};
  s.autoShowUpdateAlert = [] {};
  s.playerProfile = [] { return std::optional<mj::ProfileRecord>(); };
  s.isLogin = [] { return false; };
  s.appVersion = [] { return std::string("2.3.1"); };
  s.onlineSwitch = [](std::string_view) { return false; };
  mj::setSceneServices(std::move(s));
}

eng::HeadlessBackend& start() {
  eng::Director& director = eng::Director::instance();
  eng::HeadlessBackend& headless = director.startHeadless();
  mj::initFontRegistry();
  mj::addPVRSpriteFrames("texture/public.plist");
  quietServices();
  mj::registerAppScenes();
  return headless;
}

// One frame of a store screen with a dialog, a spinning overlay and two toasts on screen.
void BM_SceneFrameWithRootLayers(benchmark::State& state) {
  eng::HeadlessBackend& headless = start();
  mj::MadeScene made = mj::createScene("StoreScene", mj::Value());
  eng::Director::instance().runWithScene(made.scene);
  auto controller = std::dynamic_pointer_cast<mj::ControllerBase>(made.controller);
  mj::AlertData data;
  data.title = "标题";
  data.msg = "内容";
  data.leftBtnTitle = "确定";
  controller->getAlertRootLayer()->addAlertLayer(data);
  mj::LoadingOptions options;
  options.text = "正在连接服务器...";
  controller->getLoadingRootLayer()->showLoading(options);
  controller->getToastRootLayer()->addToast("一", 1e9);
  controller->getToastRootLayer()->addToast("二", 1e9);
  headless.advanceFrames(60, 1.0 / 60.0);  // every show animation and the stack's move are over
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.advance(1.0 / 60.0);
  }
  made = {};
  controller.reset();
  mj::setSceneServices({});
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_SceneFrameWithRootLayers);

// Making a screen by name: the scene, its controller with its components and root layers.
void BM_SceneCreateByName(benchmark::State& state) {
  start();
  for (auto _ : state) {
    mj::MadeScene made = mj::createScene("StoreScene", mj::Value());
    benchmark::DoNotOptimize(made.scene.get());
  }
  mj::setSceneServices({});
  eng::Director::instance().shutdown();
}
BENCHMARK(BM_SceneCreateByName);

}  // namespace
