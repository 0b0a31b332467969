#pragma once
// GameTutorialRootLayer ("game.tutorial.GameTutorialRootLayer"): the root layer of the tutorial
// table. It is the shared table root without the marquee, with the tutorial UI layer (heads
// only) and the scripted seat layer of the variant (GameTutorialSeatLayer; the variants without
// a tutorial script get the plain seat layer). It puts the info panel on the guide root (depth
// 999, top-left corner of the design area; the panel reports to the controller) and starts the
// panel's exit-button countdown with the first deal.
//
// The end of the tutorial: when nobody is still asked to confirm a loss, the turn countdown
// stops and the finish alert follows 3 s later; a seat layer may also call
// showTutorialFinishAlert itself. showTutorialFinishAlert reports the finish, records the chosen
// hall as finished at once and pushes the finish alert after the delay (timed on this layer, so
// a table left before never shows it); its "继续游戏" leaves for the online table of the chosen
// hall (without automatic start), or the home screen without one.

#include <memory>
#include <optional>

#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/tutorial/GameTutorialReports.h"

namespace mj {

class GameTutorialInfoPanel;

class GameTutorialRootLayer : public GameRootLayerBase, public GameTutorialFinishAlertDidClickedContinue {
 public:
  static constexpr const char* kViewName = "game.tutorial.GameTutorialRootLayer";
  static constexpr int kInfoPanelDepth = 999;
  static constexpr double kConfirmLoseFinishDelay = 3.0;
  static constexpr const char* kContinueReason = "从继续游戏按钮退出";

  static std::shared_ptr<GameTutorialRootLayer> create(GameRootLayerParams params) {
    return makeView<GameTutorialRootLayer>(std::move(params));
  }
  using GameRootLayerBase::GameRootLayerBase;
  const char* getDescription() const override { return "GameTutorialRootLayer"; }
  void init() override;

  std::shared_ptr<GameSeatLayerBase> newSeatLayer(std::optional<int> gameType) override;
  std::shared_ptr<GameUiLayerBase> newUiLayer() override;
  void immediateReloadData(bool needDeal) override;
  void handleConfirmLose(std::int64_t uid, bool lose) override;

  void showTutorialFinishAlert(double delay);
  void gameTutorialFinishAlertDidClickedContinue(AlertLayerBase& alert) override;

  const std::shared_ptr<GameTutorialInfoPanel>& getInfoPanel() const { return infoPanel_; }
  bool didScheduleFinish() const { return finishScheduled_; }

  void onEnterTransitionFinish() override;

 private:
  std::shared_ptr<GameTutorialInfoPanel> infoPanel_;
  bool finishScheduled_ = false;
};

}  // namespace mj
