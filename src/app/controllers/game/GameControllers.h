#pragma once
// The controllers of the three table scenes, each naming its mode's game manager and root layer:
//
//   GameOnlineController    GameOnlineScene    GameOnlineManager    GameOnlineRootLayer   gold
//   GameSingleController    GameSingleScene    GameSingleManager    GameSingleRootLayer   beans
//   GameTutorialController  GameTutorialScene  GameTutorialManager  "game.tutorial.GameTutorialRootLayer"
//
// Reconnect and network error dialogs: online on/on, offline off/off, tutorial on/off. The
// online table watches the player's gold, the in-table banner and the server's gold errors; the
// offline table watches the bean balance; the tutorial asks first (needConfirm) whether the
// player wants the tutorial at all and leads on to the online table of its hall when it ends.

#include <memory>
#include <string>

#include "app/controllers/game/GameControllerBase.h"
#include "app/views/game/tutorial/GameTutorialReports.h"

namespace mj {

class TestGameProtocal;

class GameOnlineManager;
class GameSingleManager;
class GameTutorialManager;

class GameOnlineController : public GameControllerBase {
 public:
  explicit GameOnlineController(Value params);
  const char* getDescription() const override { return "GameOnlineController"; }
  std::string getClassName() const override { return "GameOnlineController"; }
  GameManagerBase& getGameManager() const override;
  void initSceneRootLayer(const RootLayerParams& params) override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void checkGoldEnough() override;
  void didCancelPay(const Value& goods, bool atTable = false) override;
  void dealWithAfterCancelPay();
  void handleOnStart(const Value& msg) override;
  void handleSeatError(const Value& msg) override;
  void handleAdGetInfo(const Value& msg);
  void handleAbandonAdChance(const Value& msg);
};

class GameSingleController : public GameControllerBase {
 public:
  bool showsNetworkErrors() const override { return false; }
  explicit GameSingleController(Value params);
  const char* getDescription() const override { return "GameSingleController"; }
  std::string getClassName() const override { return "GameSingleController"; }
  GameManagerBase& getGameManager() const override;
  void initSceneRootLayer(const RootLayerParams& params) override;
  // Debug builds also get the automatic game (TestGameProtocal), started at once.
  void initComponent(const Value& params) override;
  void onExitTransitionStart() override;
  void initEventListener() override;
  void checkGoldEnough() override;
  void didCancelPay(const Value& goods, bool atTable = false) override;
  void dealWithAfterCancelPay();
  void handleResponseBeanRelief(const Value& msg);
  void handleDidUpdateOrderResultAtTable(const Value& msg) override;
  const std::shared_ptr<TestGameProtocal>& getTestGame() const { return testGame_; }

 private:
  std::shared_ptr<TestGameProtocal> testGame_;
};

class GameTutorialController : public GameControllerBase,
                               public GameTutorialConfirmhAlertDidClickedStartTutorail,
                               public GameTutorialConfirmhAlertDidClickedPlayGame,
                               public GameTutorialInfoPanelOnClickedExit {
 public:
  static constexpr const char* kRootLayerPath = "game.tutorial.GameTutorialRootLayer";
  static constexpr const char* kConfirmAlertView = "game.tutorial.GameTutorialConfirmAlertLayer";
  static constexpr double kExitButtonDelay = 5.0;

  explicit GameTutorialController(Value params);
  bool showsNetworkErrors() const override { return false; }
  const char* getDescription() const override { return "GameTutorialController"; }
  std::string getClassName() const override { return "GameTutorialController"; }
  GameManagerBase& getGameManager() const override;
  void initSceneRootLayer(const RootLayerParams& params) override;
  void onEnterTransitionFinish() override;
  void handleOnStart(const Value& msg) override;
  // The back key acts as the exit button once it shows, else does nothing.
  void didClickedBackKey() override;
  bool isExitButtonShown() const { return exitButtonShown_; }

  // The confirmation dialog's buttons and the info panel's exit button.
  void gameTutorialConfirmhAlertDidClickedStartTutorail(AlertLayerBase& alert) override;
  void gameTutorialConfirmhAlertDidClickedPlayGame(AlertLayerBase& alert) override;
  void gameTutorialInfoPanelOnClickedExit() override;
  // Leaves for the online table of the hall the player had chosen (autoStart: the first hand
  // starts at once), else the home scene; also the way on from the finish alert.
  void leaveTutorial(bool autoStart, const char* reason);

 private:
  void startTutorialGame();
  void startShowExitButtonTick();

  bool started_ = false;
  bool exitButtonShown_ = false;
};

}  // namespace mj
