#pragma once
// The player's account on this device lives in two stores: the player store (uid, login token
// and device id, what a login sends) and, as a second copy, the launcher's own store
// (kLuanchUid, kLuanchToken, kLuanchUuid). Each store keeps its last good copy beside it, so
// the account survives the loss of any one file; and should a store be lost with its copy, the
// other still holds the account: at start-up a store that lacks it takes it from the other, and
// every change of the account in the player store goes to the launcher's too.
//
// No password is kept: the credential is the token the login server issued. Stores of older
// versions may still hold a password (kPassword, kLuanchPassword); it travels with the account
// until the next login has used it once, and then goes from both stores.
//
// Both stores are enciphered and signed; the credential is registered with the log scrubber
// wherever it is read.

#include <cstdint>
#include <string>
#include <string_view>

namespace mj::accountcopy {

struct Account {
  std::int64_t uid = 0;
  std::string token;
  std::string uuid;
  // An older version's stored password, until a login replaced it by a token.
  std::string legacyPassword;
  bool operator==(const Account&) const = default;
  // Something to log in with.
  bool hasCredential() const { return !token.empty() || !legacyPassword.empty(); }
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
