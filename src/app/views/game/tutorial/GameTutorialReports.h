#pragma once
// The reports of the tutorial table's views (see ViewTarget.h): the confirm alert's two buttons
// and the info panel's exit go to the tutorial controller; the finish alert's continue goes to
// the tutorial root layer.

namespace mj {

class AlertLayerBase;

struct GameTutorialConfirmhAlertDidClickedStartTutorail {
  virtual ~GameTutorialConfirmhAlertDidClickedStartTutorail() = default;
  virtual void gameTutorialConfirmhAlertDidClickedStartTutorail(AlertLayerBase& alert) = 0;
};
struct GameTutorialConfirmhAlertDidClickedPlayGame {
  virtual ~GameTutorialConfirmhAlertDidClickedPlayGame() = default;
  virtual void gameTutorialConfirmhAlertDidClickedPlayGame(AlertLayerBase& alert) = 0;
};
struct GameTutorialInfoPanelOnClickedExit {
  virtual ~GameTutorialInfoPanelOnClickedExit() = default;
  virtual void gameTutorialInfoPanelOnClickedExit() = 0;
};
struct GameTutorialFinishAlertDidClickedContinue {
  virtual ~GameTutorialFinishAlertDidClickedContinue() = default;
  virtual void gameTutorialFinishAlertDidClickedContinue(AlertLayerBase& alert) = 0;
};

}  // namespace mj
