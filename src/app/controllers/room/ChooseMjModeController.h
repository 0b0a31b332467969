#pragma once
// ChooseMjModeController: the controller of "ChooseMjModeScene", the variant and room picker of
// online play. It builds ChooseMjModeRootLayer and answers its controls: a hall of the list opens
// that hall's room picker (after the connection check), a room cell enters the room, quick start
// enters the hall (finishing the new-player guide's quick-start step when it shows), the rules
// button opens the rules viewer, the profile bar's settings button the settings dialog. Each
// entry first sends a first visit of the hall into its tutorial.
//
// Back: nothing while a guide overlay shows; home from the hall list, or when at most four online
// halls are shown; otherwise from the room picker back to the hall list. Once the scene has
// entered, the halls' player counts are asked for. Automatic reconnect on.

#include "app/controllers/ControllerBase.h"
#include "app/views/choosemjmode/ChooseMjModeReports.h"

namespace mj {

class ChooseMjModeRootLayer;

class ChooseMjModeController : public ControllerBase,
                               public GameHallDidClickedCell,
                               public HomeRoomMenuDidClickedCell,
                               public QuickStartDidClicked,
                               public RoomPickerQuestionOnClicked,
                               public ProfileDidClickedSetting {
 public:
  // The hall list goes home on back when it has at most this many halls.
  static constexpr std::size_t kBackHomeHallCount = 4;

  explicit ChooseMjModeController(Value params);
  const char* getDescription() const override { return "ChooseMjModeController"; }
  std::string getClassName() const override { return "ChooseMjModeController"; }

  void initSceneRootLayer(const RootLayerParams& params) override;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

  void gameHallDidClickedCell(MjModeListNode& list, const std::shared_ptr<const HallData>& hall) override;
  void homeRoomMenuDidClickedCell(RoomPickerNode& picker, const std::shared_ptr<const HallData>& hall,
                                  RZButton& cellButton) override;
  void quickStartDidClicked(const std::shared_ptr<const HallData>& hall, RZButton& button) override;
  void questionOnClicked(std::int64_t gameRuleTabId, std::int64_t hallId, RZButton& button) override;
  void profileDidClickedSetting(ProfileNode& bar) override;

  bool getisRoomPick() const { return isRoomPick_; }
  void setisRoomPick(bool on) { isRoomPick_ = on; }
  std::shared_ptr<ChooseMjModeRootLayer> getChooseRootLayer() const;

 private:
  bool isRoomPick_ = false;
};

}  // namespace mj
