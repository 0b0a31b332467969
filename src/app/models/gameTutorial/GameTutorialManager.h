#pragma once
// GameTutorialManager: the scripted first game of an online hall (mode type 9, reached as
// gMgr().getGameTutorialManager()). Before the player's first visit to an online hall that has a
// tutorial hall, and while the online parameter "tutorialOpen" allows it, the player is taken to
// a local table of the tutorial hall with fixed hands and fixed balances; the player makes the
// key moves under the guide layer's guidance and every other move comes from the script of the
// game type. No beans are taken and no balance is saved.
//
// Setting "kDidTutorialFinishHallIds": the online halls whose tutorial is done.
// Events: EVENT_STOP_AICHAT_MODE and EVENT_STOP_GAMEAI before a start; "on_seat_start"
// {data = table description}.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/TutorialTables.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/hall/HallData.h"

namespace mj {

class GameTutorialManager : public GameManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGameTutorialManager;
  static constexpr std::string_view kDidTutorialFinishHallIds = "kDidTutorialFinishHallIds";
  static constexpr std::string_view kReasonFirstEntry = "玩家首次进入";
  static constexpr std::string_view kReasonRules = "规则";

  GameTutorialManager() = default;

  std::optional<int> getModeType() const override;
  // No balance is looked at: true with a room.
  EnterResult enterRoomWithData(const RoomDataPtr& room, bool stopOnMismatch) override;
  bool startGame() override;
  void didExitScene(bool keepRoom) override;

  std::optional<std::int64_t> getOriginalHallId() const { return originalHallId_; }
  void setOriginalHallId(std::optional<std::int64_t> hallId) { originalHallId_ = hallId; }
  std::int64_t getCurrentActionId() const { return currentActionId_; }

  // The fixed hands {bottom, right, top, left} of the current room's hall; nothing without a row.
  std::optional<std::vector<std::vector<int>>> getPlayerInitHandCards();
  std::array<std::int64_t, 4> getPlayerGolds(std::int64_t hallId);
  const excel::TutorialSeatRow* getTutorialSeatInfoByHallId(std::int64_t hallId);
  // The script and guide of the current room's game type; nothing without a room.
  const excel::TutorialActionScript* getTutorialActionConfig();
  const excel::TutorialGuideTable* getTutorialGuideConfig();
  const excel::TutorialActionRow* getTutorialAutoActionInfoById(std::int64_t id);
  const excel::TutorialGuideRow* getGameTutorialGuideInfoById(std::int64_t id);
  // Plays the next scripted move; false when there is no table or the script is over.
  bool autoNextActionTutorial();

  void addDidTutorialFinishHall(std::int64_t hallId);
  bool isDidTutorialFinishHall(std::int64_t hallId) const;
  // Whether the online hall needs its tutorial first; when it does, the tutorial room is
  // prepared, the hall becomes the last hall and the hall to return to.
  bool doesNeedGameTutorial(const HallData& hall);
  // The rules screen's direct start of a tutorial hall's game (reason "规则"): prepared as above
  // and started. False when the hall has no tutorial.
  bool startTutorialForHall(const HallData& hall);

 private:
  bool prepareTutorial(const HallData& hall, std::string_view reason);
  void dropScript();

  std::optional<std::int64_t> originalHallId_{};
  std::int64_t currentActionId_ = 0;
  std::optional<excel::TutorialSeatTable> seatTable_{};
  std::optional<std::int64_t> scriptGameType_{};
  std::optional<excel::TutorialActionScript> script_{};
  std::optional<excel::TutorialGuideTable> guide_{};
};

}  // namespace mj
