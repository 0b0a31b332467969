#pragma once
// What losing a state file would cost the player, which decides what the player is told of it
// (StoreLossNotice). The file names of each kind are listed in StoreSettings.h.

#include <cstdint>
#include <string_view>

namespace mj {

enum class StoreKind : std::uint8_t {
  // A catalogue or cache the client fills again from its shipped tables or the servers (the item
  // and room catalogues, the online parameters, the bag's marks of what was looked at, the rule
  // pictures' marks): a loss or a failed write takes nothing the player has, and is not told.
  kCache,
  // What the player has: a loss that no good copy can mend, and a write that fails, are told.
  kPlayerData,
  // What the player has, written from the first run on and never removed by the client (the
  // settings and the account, the offline beans, the mini-game's books): once it was written on
  // this device, finding neither the file nor its copy is a loss too, not a first run.
  kLastingPlayerData,
};
// The kind of the state file named `fileName` (a name in the user-data folder, or a path).
StoreKind storeKindOf(std::string_view fileName);

}  // namespace mj
