#pragma once
// What the table's package dialogs ask of the screen that opened them, and what the table asks of
// them (the dialogs come with the package screens; the table finds them by dynamic_cast and does
// without when a dialog lacks the operation).
//
// - The package-37 dialog the online table opens after a hand keeps the table's start-after flag
//   and, when it closes, calls its target's resetGame with that flag again.
// - The package-39 dialog of a charge status calls the scene root's closePackage39 when it closes
//   without a purchase.

namespace mj {

// The dialog keeps the start-after flag of the flow that opened it.
class PackageCloseNeedStart {
 public:
  virtual ~PackageCloseNeedStart() = default;
  virtual void setCloseNeedStart(bool startAfter) = 0;
  virtual bool getCloseNeedStart() const = 0;
};

// The table runs its flow after a hand again (the table root layers).
class TableGameReset {
 public:
  virtual ~TableGameReset() = default;
  virtual void resetGame(bool startAfter) = 0;
};

// The table takes the charge status back after the package-39 dialog closed unbought.
class Package39Closing {
 public:
  virtual ~Package39Closing() = default;
  virtual void closePackage39() = 0;
};

}  // namespace mj
