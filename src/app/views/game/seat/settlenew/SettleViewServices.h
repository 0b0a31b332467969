#pragma once
// What the end-of-hand views use of the rest of the app, in one place: the running table, the
// kind of hall, the account uid, the advertising checks, the online switches, the automatic-play
// debug flag and the statistics of the settlement buttons. Each member has a default that asks
// the real manager; tests replace members and put the defaults back with
// resetSettleViewServices.
//
// The controller's own operations that the screens use (the level-up check and the ad display
// after a hand) are reports the game controller implements (SettleReports.h), asked of the
// running controller when the moment comes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;

struct SettleViewServices {
  // The table being played (the seat manager's), nothing when no table is open.
  Seam<std::shared_ptr<SeatData>()> seatData{"SettleViewServices.seatData", SeamOwner::kTable};
  // Whether the current hall is an offline hall (the seat manager's getIsSingle).
  Seam<bool()> isSingleHall{"SettleViewServices.isSingleHall", SeamOwner::kTable};
  // The logged-in account's uid, nothing before a login.
  Seam<std::optional<std::int64_t>()> accountUid{"SettleViewServices.accountUid", SeamOwner::kAccount};
  // Whether the ad of a position may show now for the value (the ad manager's check; a
  // successful check of the reward positions sets the position's reward to the value).
  Seam<bool(std::int64_t position, const Value& value)> adAllowed{"SettleViewServices.adAllowed", SeamOwner::kLiveOps};
  // The server's ad record of a position, absent when none.
  Seam<Value(std::int64_t position)> adInfo{"SettleViewServices.adInfo", SeamOwner::kLiveOps};
  // An online switch read as a list of version codes (shareOpenWX, shareIsHasLink, ...).
  Seam<bool(std::string_view key)> paramSwitch{"SettleViewServices.paramSwitch", SeamOwner::kParams};
  // The automatic-play debug flag.
  Seam<bool()> autoPlayDebug{"SettleViewServices.autoPlayDebug", SeamOwner::kComputerPlayers};

  // Statistics.
  Seam<void(const Value& ad)> reportVideoButtonShowed{"SettleViewServices.reportVideoButtonShowed",
                                                      SeamOwner::kStatistics};
  Seam<void(const Value& ad, const Value& title)> reportVideoButtonClicked{
      "SettleViewServices.reportVideoButtonClicked", SeamOwner::kStatistics};
  Seam<void()> reportShareClicked{"SettleViewServices.reportShareClicked", SeamOwner::kStatistics};
  Seam<void(const Value& title)> reportButtonClicked{"SettleViewServices.reportButtonClicked", SeamOwner::kStatistics};
  Seam<void(std::int64_t uid, std::int64_t deltaGold)> reportPlayerClicked{"SettleViewServices.reportPlayerClicked",
                                                                           SeamOwner::kStatistics};
};

// The services, with every empty member filled by its default.
const SettleViewServices& settleViewServices();
// Replaces the services; empty members take the defaults.
void setSettleViewServices(SettleViewServices services);
void resetSettleViewServices();

}  // namespace mj
