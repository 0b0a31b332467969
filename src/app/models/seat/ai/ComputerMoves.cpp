#include "app/models/seat/ai/ComputerMoves.h"

#include "app/configs/ChargeStatusConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlainPlayer.h"
#include "app/models/seat/SeatServices.h"

namespace mj {
namespace {

bool hasClaimOrDeclaration(const SeatPlayerCardsData& p) {
  return p.getEnableChow() || p.getEnablePeng() || p.getEnableGang() || p.getEnableTing() || p.getEnableDouble() ||
         p.getEnableWin();
}

}  // namespace

bool hasMoveOpen(const SeatPlayerCardsData& p) {
  return p.getEnableDraw() || p.getEnableGangDraw() || p.getEnableDiscard() || hasClaimOrDeclaration(p);
}

namespace {

// Whether the device takes the player's step, or that it takes it only while the step debugger
// drives the table: the debugger's switch is a question to another subsystem, asked only when the
// answer turns on it (the own player's choices outside trusteeship).
enum class StepRuling { kNo, kYes, kWhileDebugging };

StepRuling computerStepRuling(SeatData& seat, const SeatPlayerCardsData& player) {
  if (player.getChargeStatus() != ChargeStatus::kInit) return StepRuling::kNo;
  // The rules below only refuse a player or end in this same test: a player with nothing open is
  // refused before the table is searched for the device that drives its robots.
  if (!hasMoveOpen(player)) return StepRuling::kNo;
  const std::int64_t self = seat.getSelfUid();
  if (player.getUid() == self) {
    // A hand with a void suit that can only win is played for him.
    if (player.getLack().value_or(0) > 0 && !player.getEnableControlHandCard() && player.getEnableWin() &&
        !player.getEnableGang()) {
      return StepRuling::kYes;
    }
    if (!player.getHost()) {
      const bool onlyFollows = player.getEnableDraw() || player.getEnableGangDraw() || player.getNeedAutoDiscard();
      if (hasClaimOrDeclaration(player) || !onlyFollows) return StepRuling::kWhileDebugging;
    }
  } else if (!player.getRobot()) {
    return StepRuling::kNo;
  } else if (seat.getHelpRobotUid() != self) {
    // Another device drives this table's robots.
    return StepRuling::kNo;
  }
  return StepRuling::kYes;
}

}  // namespace

bool isComputerStep(SeatData& seat, const SeatPlayerCardsData& player, bool debugStep) {
  const StepRuling ruling = computerStepRuling(seat, player);
  return ruling == StepRuling::kYes || (ruling == StepRuling::kWhileDebugging && debugStep);
}

SeatActionData::Ptr plainComputerMove(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) return nullptr;
  const StepRuling ruling = computerStepRuling(seat, *player);
  if (ruling == StepRuling::kNo || (ruling == StepRuling::kWhileDebugging && !seatServices().debugZnStep())) {
    return nullptr;
  }
  return SeatPlainPlayer::nextAction(seat, uid);
}

}  // namespace mj
