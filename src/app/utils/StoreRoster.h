#pragma once
// StoreRoster: the state files of lasting player data (store::StoreKind::kLastingPlayerData:
// the player store, the offline beans, the mini-game's books) that have been written on this
// device. A first run finds none of them, and so does a run after such a file was lost with its
// last good copy, or after a whole store went: the roster tells the two apart. It is kept with
// the account, in the player store and, as the account's second copy, in the launcher's store
// (storekey::kStoreRoster, storekey::kLuanchStoreRoster), so the loss of either store leaves it.
//
// At start-up, once the stores opened, `open` merges the two copies: a file the roster names
// that is gone with its copy (or has a directory in its place) is a loss the player is told of
// (StoreLossNotice), and it leaves the roster until it is written again. Every successful save
// of such a file notes it (GameState); once open, a file new to the roster goes to both copies
// at once. Before `open`, nothing is written anywhere.

#include <string>
#include <string_view>
#include <vector>

namespace mj {

class StoreRoster {
 public:
  static StoreRoster& instance();

  // After the player store opened and the account's copies were reconciled: merges the copies,
  // tells the losses and writes what changed to both copies.
  void open();
  // A state file (its path or name) that was just written.
  void noteWritten(std::string_view path);
  // The file names on the roster.
  const std::vector<std::string>& files() const { return files_; }
  bool isOpen() const { return open_; }
  // Forgets the roster and closes it (tests).
  void reset();

 private:
  // Writes the roster to both copies.
  void keep() const;

  std::vector<std::string> files_;
  bool open_ = false;
};

}  // namespace mj
