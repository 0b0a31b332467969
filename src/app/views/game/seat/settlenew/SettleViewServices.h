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
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

class SeatData;

struct SettleViewServices {
  // The table being played (the seat manager's), nothing when no table is open.
  std::function<std::shared_ptr<SeatData>()> seatData;
  // Whether the current hall is an offline hall (the seat manager's getIsSingle).
  std::function<bool()> isSingleHall;
  // The logged-in account's uid, nothing before a login.
  std::function<std::optional<std::int64_t>()> accountUid;
  // Whether the ad of a position may show now for the value (the ad manager's check; a
  // successful check of the reward positions sets the position's reward to the value).
  std::function<bool(std::int64_t position, const Value& value)> adAllowed;
  // The server's ad record of a position, absent when none.
  std::function<Value(std::int64_t position)> adInfo;
  // An online switch read as a list of version codes (shareOpenWX, shareIsHasLink, ...).
  std::function<bool(std::string_view key)> paramSwitch;
  // The automatic-play debug flag.
  std::function<bool()> autoPlayDebug;

  // Statistics.
  std::function<void(const Value& ad)> reportVideoButtonShowed;
  std::function<void(const Value& ad, const Value& title)> reportVideoButtonClicked;
  std::function<void()> reportShareClicked;
  std::function<void(const Value& title)> reportButtonClicked;
  std::function<void(std::int64_t uid, std::int64_t deltaGold)> reportPlayerClicked;
};

// The services, with every empty member filled by its default.
const SettleViewServices& settleViewServices();
// Replaces the services; empty members take the defaults.
void setSettleViewServices(SettleViewServices services);
void resetSettleViewServices();

}  // namespace mj
