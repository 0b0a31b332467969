#pragma once
// The player's account on this device lives in two stores: the player store (uid, credential
// and device id, what a login sends) and, as a second copy, the launcher's own store
// (kLuanchUid, kLuanchPassword, kLuanchUuid). Each store keeps its last good copy beside it, so
// the account survives the loss of any one file; and should a store be lost with its copy, the
// other still holds the account: at start-up a store that lacks it takes it from the other, and
// every change of the account in the player store goes to the launcher's too.
//
// Both stores are enciphered and signed; the credential is registered with the log scrubber
// wherever it is read.

#include <cstdint>
#include <string>
#include <string_view>

namespace mj::accountcopy {

struct Account {
  std::int64_t uid = 0;
  std::string password;
  std::string uuid;
  bool operator==(const Account&) const = default;
};

// The account as each store holds it (uid 0: none). Without a launch stage, the launcher's is
// empty.
Account inPlayerStore();
Account inLauncherStore();

// After both stores opened: a player store without an account takes the launcher's (when it
// has one with a credential); otherwise the launcher's copy is brought up to the player store's.
// The offline gift's mark held by either store goes to both. True when the player store's
// account was restored.
bool reconcile();
// After the account in the player store changed: the launcher's copy follows.
void keep();

// The offline new player's gift, once taken, stays taken on this device whichever store is
// lost: its mark (this field of kTutorialIds in the player store) has a copy in the launcher's
// store (storekey::kLuanchSingleReward), and `reconcile` gives each store the mark the other
// has. It is the device's, with or without an account.
inline constexpr std::string_view kOfflineGiftMark = "singlereward";
bool offlineGiftTaken();
// The gift was taken: the mark goes to both stores.
void markOfflineGiftTaken();

}  // namespace mj::accountcopy
