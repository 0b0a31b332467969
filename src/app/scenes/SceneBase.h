#pragma once
// SceneBase: every screen of the app is a scene with exactly one child, its controller, which
// builds everything the screen shows. The scene itself does the same few things on every
// screen: it checks for a change of day when it is made, plays its background music when it
// enters, relays the platform-account authorization results, reports how long it was on screen,
// and offers its controller's loading and toast layers as shortcuts.
//
// Made by SceneBase::create<S>(name, params): the constructor, then build() (day check, music,
// controller, root-layer hook, node events). A scene class picks its controller in
// makeController and its music in its constructor or build.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/ControllerBase.h"
#include "app/utils/MsgBus.h"
#include "engine/nodes/Scene.h"
#include "platform/value/Value.h"

namespace mj {

struct LoadingOptions;

// "back_music/hall." and "back_music/paiju." followed by the sound suffix.
std::string hallMusic();
std::string tableMusic();

class SceneBase : public eng::Scene, public MsgListener {
 public:
  template <class S>
  static std::shared_ptr<S> create(std::string name, const Value& params = Value()) {
    auto scene = std::make_shared<S>(std::move(name));
    scene->build(params);
    return scene;
  }

  explicit SceneBase(std::string name);
  ~SceneBase() override;
  const char* getDescription() const override { return "SceneBase"; }
  // The scene's class name ("StoreScene"), its label in the duration statistic.
  const std::string& getSceneName() const { return name_; }

  // The construction steps: day check, hall music, controller, root-layer hook, node events.
  void build(const Value& params);
  virtual void initController(const Value& params);
  virtual void initRootLayer(const Value&) {}

  const std::shared_ptr<ControllerBase>& getController() const { return controller_; }
  SceneBase& setController(std::shared_ptr<ControllerBase> controller);
  const std::string& getMusicName() const { return musicName_; }
  SceneBase& setMusicName(std::string music);
  std::int64_t getEnterTime() const { return enterTime_; }

  // Shortcuts to the controller's loading and toast layers.
  void showLoading(const LoadingOptions& options);
  void hideLoading();
  void addToast(const std::string& text, double seconds = 1.0);

  // Reports the duration statistic with "<scene>;<seconds>".
  virtual void stSceneDuration(std::int64_t seconds);

  // The authorization results (posted by the authorization manager).
  virtual void handleAuthorizeFinished(const Value& msg);
  virtual void handleAuthorizeSwitchAccountFinished(const Value& msg);
  virtual void handleAuthorizeExit(const Value& msg);

  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

 protected:
  // The screen's controller, built with the scene's parameters; the base controller by default.
  virtual std::shared_ptr<ControllerBase> makeController(const Value& params);

 private:
  void authorizeResult(const Value& msg);

  std::string name_;
  std::shared_ptr<ControllerBase> controller_;
  std::string musicName_;
  std::int64_t enterTime_ = 0;
};

// The three table scenes' base: table music and a table controller.
class GameSceneBase : public SceneBase {
 public:
  explicit GameSceneBase(std::string name);
  const char* getDescription() const override { return "GameSceneBase"; }
};

// The home scene reports, under "HomeScene", the seconds since a home scene was last made (one
// moment for the class, overwritten by every construction) and forgets the moment.
class HomeScene : public SceneBase {
 public:
  explicit HomeScene(std::string name);
  const char* getDescription() const override { return "HomeScene"; }
  void stSceneDuration(std::int64_t seconds) override;
  static std::optional<std::int64_t>& constructedAt();

 protected:
  std::shared_ptr<ControllerBase> makeController(const Value& params) override;
};

// Makes the scenes of the catalogue by name through the scene registry: ActivityDetailsScene,
// AuthorizeScene, BagScene, ChooseMjModeScene, GameOnlineScene, GameSingleScene,
// GameTutorialScene, HomeScene, LoginScene, MiniGameScene, RoomScene, SearchScene, StoreScene,
// TestScene. Safe to call more than once.
void registerAppScenes();

}  // namespace mj
