#pragma once
// The smart-play half of the engine as the facade sees it: the decision and draw of a robot or
// of a player under trusteeship, the void suit, and the purchase protection of a table. Every
// engine installs its manager_zn (zn/manager_zn.h) as this; ZnEngine::setSmartPlay replaces it
// (a test's fixed answers), and with none installed the facade answers nothing.

#include <optional>

#include "app/mahjong-zn/zn/base/ZnOperate.h"
#include "platform/value/Value.h"

namespace mj {
class SeatData;
class SeatPlayerCardsData;
}  // namespace mj

namespace mj::zn {

class ZnSmartPlay {
 public:
  virtual ~ZnSmartPlay() = default;
  // The player's operation when the engine acts for him now, a draw of the engine's tile when he
  // only has to draw; nothing otherwise.
  virtual std::optional<ZnOperate> getOperateEx(SeatData& seat, SeatPlayerCardsData& player) = 0;
  // The decision alone, without the need-to-act test and the draw fallback.
  virtual std::optional<ZnOperate> getOperate(SeatData& seat, SeatPlayerCardsData& player) = 0;
  // The tile the player draws.
  virtual std::optional<int> getDrawCard(SeatData& seat, SeatPlayerCardsData& player) = 0;
  // The void suit, 1-3.
  virtual std::optional<int> getLackCardType(SeatData& seat, SeatPlayerCardsData& player) = 0;
  // After a purchase at the table: every player's decision objects are dropped and his
  // `znParams` rewritten by chargeProtectZnParams.
  virtual void chargeProtect(SeatData& seat) = 0;
};

// The purchase protection of one player's `znParams`, in place: a robot plays at level 4 and
// draws useless or harmful tiles (weights 0, 0, 50, 50, 0); a human keeps his level and draws
// well (30, 50, 20, 0, 0); both rows, before and after ting.
void chargeProtectZnParams(Value& znParams, bool robot);

}  // namespace mj::zn
