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

bool isComputerStep(SeatData& seat, const SeatPlayerCardsData& player, bool debugStep) {
  if (player.getChargeStatus() != ChargeStatus::kInit) return false;
  // The rules below only refuse a player or end in this same test: a player with nothing open is
  // refused before the table is searched for the device that drives its robots.
  // A pass is open only beside a claim or a declaration, so the claims' test covers it.
  const bool anythingOpen = player.getEnableDraw() || player.getEnableGangDraw() || player.getEnableDiscard() ||
                            hasClaimOrDeclaration(player);
  if (!anythingOpen) return false;
  const std::int64_t self = seat.getSelfUid();
  if (player.getUid() == self) {
    // A hand with a void suit that can only win is played for him.
    if (player.getLack().value_or(0) > 0 && !player.getEnableControlHandCard() && player.getEnableWin() &&
        !player.getEnableGang()) {
      return true;
    }
    if (!debugStep && !player.getHost()) {
      const bool onlyFollows = player.getEnableDraw() || player.getEnableGangDraw() || player.getNeedAutoDiscard();
      if (hasClaimOrDeclaration(player) || !onlyFollows) return false;
    }
  } else if (!player.getRobot()) {
    return false;
  } else if (seat.getHelpRobotUid() != self) {
    // Another device drives this table's robots.
    return false;
  }
  return true;
}

SeatActionData::Ptr plainComputerMove(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player || !isComputerStep(seat, *player, seatServices().debugZnStep())) return nullptr;
  return SeatPlainPlayer::nextAction(seat, uid);
}

}  // namespace mj
