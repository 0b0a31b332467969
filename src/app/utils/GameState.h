#pragma once
// GameState: one local state file, a key-value table kept between runs.
//
// File format, byte for byte: the XXTEA encipherment (store cipher key) of the signed text
//   <sign prefix, default "rz_sign"> {"h":"<md5 hex>","s":"<JSON text of the values>"}
// where h is the MD5 of the content of "s" (after JSON decoding of the outer object) followed by
// the store secret. Without a secret (plain mode) the file is the encipherment of the JSON text
// of the values alone.
//
// Beyond the plain format, a state file here never loses good data: a save goes through a
// temporary file renamed over the old one; values that cannot be written faithfully (nesting
// deeper than a load accepts, numbers that are not finite) are refused and the old file stays;
// a damaged file can be kept aside ("<name>.damaged") before the owner writes its defaults.
//
// Every successful save also writes the same bytes to the last good copy beside the file
// ("<name>.bak", written after the file, so it is never newer than the file). A load that finds
// the file missing or damaged reads that copy instead: when it is good, the damaged file is kept
// aside, the copy's bytes become the file again and its values are what the load gives. When
// neither is good while something was there, the loss is noted (StoreLossNotice) so the player
// can be told; only a first run (neither file there) is no loss.
//
// A directory standing in the file's place (or its copy's) is moved aside ("<name>.aside") and
// the file written there. A write that still fails (a read-only folder, a full disk) is noted
// (StoreLossNotice) so the player learns that progress is not being saved. Neither notice is
// given for a catalogue or cache (StoreKind::kCache), whose loss takes nothing the
// player has. Each successful save of lasting player data is noted in the store roster
// (StoreRoster), so that a later run tells the loss of that file from a first run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/DelayScheduler.h"
#include "app/utils/StateFileIo.h"
#include "app/utils/StoreKind.h"
#include "platform/value/Value.h"

namespace mj {

class GameState : public std::enable_shared_from_this<GameState> {
 public:
  static constexpr int ERROR_INVALID_FILE_CONTENTS = -1;
  static constexpr int ERROR_HASH_MISS_MATCH = -2;
  static constexpr int ERROR_STATE_FILE_NOT_FOUND = -3;
  // Not an error the listener sees: the file is signed correctly but its values are not a
  // table, so nothing is loaded (lastLoadError only).
  static constexpr int ERROR_INVALID_DATA = -4;

  // The record the event listener receives; fields present as the event has them.
  struct Event {
    std::string_view name = {};                     // "new", "load" or "save"
    std::optional<std::string_view> filename = {};  // "new", and "load" with an error
    std::optional<std::string_view> values = {};    // "load": the raw file, "save": the text to write
    std::optional<bool> encode = {};                // whether a secret is set
    std::optional<int> errorCode = {};              // "load" that failed
  };
  // On "load" the listener returns the text to decode, on "save" the bytes to store.
  using EventListener = std::function<std::optional<std::string>(const Event&)>;

  // A state file with a listener of the caller's own. An empty listener or file name gives an
  // object that keeps nothing and can neither load nor save.
  static std::shared_ptr<GameState> make(EventListener listener, std::string dataFilename,
                                         std::optional<std::string> secretKey, std::string encodeSign = "rz_sign");
  // The state file every store uses: the listener enciphers with `cipherKey` on save and
  // deciphers on load, and prints "errorCode<code>" for a failed load.
  static std::shared_ptr<GameState> create(std::string_view cipherKey, std::string path,
                                           std::optional<std::string> secret, std::string encodeSign = "rz_sign");

  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  ~GameState();

  // The stored values (a map), or nothing when the file and its last good copy are both missing
  // or damaged. Writes only to put a good copy back in place of a missing or damaged file.
  std::optional<Value> load();
  // Writes the values at once, then the last good copy; false when the file was not written
  // (the old file and its copy are then intact). A copy that cannot be written leaves the older
  // copy, and the save still counts: the file itself holds the values.
  bool save(const Value& values);
  // Saves `values` as they stand `delay` seconds from now, unless a delayed save is pending
  // already: that one carries every change made before it fires.
  void delaySave(std::shared_ptr<const Value> values, double delay);
  // Writes a pending delayed save now (and cancels its timer); false when none was pending.
  bool savePendingNow();
  // Writes every state file's pending save now: the run is ending, and a save still waiting for
  // its delay would otherwise be lost with the last change it carries.
  static void saveAllPending();
  const std::string& getGameStatePath() const { return dataFilename__; }

  bool isValid() const { return valid_; }
  // What the file keeps, by its name: what the player is told when it is lost or unwritable.
  StoreKind kind() const { return kind_; }
  bool hasPendingSave() const { return pending_; }
  // 0 after a successful load (or before any), else the code of the last failed load: that of
  // the file itself, when its last good copy could not stand in for it either.
  int lastLoadError() const { return lastLoadError_; }
  // Whether the last load took its values from the last good copy.
  bool restoredFromBackup() const { return restoredFromBackup_; }
  // "<path>.bak": the bytes of the last successful save.
  std::string backupPath() const;
  // After a load that found the file damaged, renames it to "<path>.damaged" (replacing an
  // older one); true when it did.
  bool keepDamagedFileAside();
  // Where the bytes go (tests and the fuzz target serve them from memory).
  void setFileIo(std::shared_ptr<StateFileIo> io) { io_ = std::move(io); }

 private:
  struct PassKey {};

 public:
  GameState(PassKey, EventListener listener, std::string dataFilename, std::optional<std::string> secretKey,
            std::string encodeSign);

 private:
  struct Decoded {
    std::optional<Value> values;
    int errorCode = 0;
  };
  // One file read and decoded: its raw bytes (when it could be read) and the outcome.
  struct Read {
    std::optional<std::string> raw;
    Decoded decoded;
  };

  bool isEncodedContents__(std::string_view text) const;
  std::optional<std::string> encode__(const Value& values) const;
  Decoded decode__(std::string_view text) const;
  std::optional<std::string> notify(const Event& event) const;
  // Reads and decodes the file at `path`; the listener hears of every failure, of a missing
  // file only when `reportMissing`.
  Read readAndDecode(const std::string& path, bool reportMissing);
  std::optional<Value> restoreFromBackup(int fileError);
  // Replaces the file at `path` with `bytes`, first moving aside a directory that stands there.
  bool writeFile(const std::string& path, std::string_view bytes);

  EventListener eventListener__;
  std::string dataFilename__;
  std::optional<std::string> secretKey__;
  std::string encodeSign__ = "rz_sign";
  StoreKind kind_ = StoreKind::kPlayerData;
  DelayScheduler::TaskId delayHandle_ = DelayScheduler::kNoTask;
  std::weak_ptr<DelayScheduler> delayScheduler_;
  std::shared_ptr<const Value> pendingValues_;
  bool pending_ = false;
  bool valid_ = false;
  int lastLoadError_ = 0;
  bool restoredFromBackup_ = false;
  std::shared_ptr<StateFileIo> io_ = StateFileIo::system();
};

}  // namespace mj
