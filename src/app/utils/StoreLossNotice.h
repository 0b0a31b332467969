#pragma once
// StoreLossNotice: what the player is told of the state files, each once: that data was lost (a
// state file had data that neither the file nor its last good copy could give back, or a file
// of lasting data written on this device is gone with its copy), and that progress cannot be
// saved (a write of the player's data failed: a read-only folder, a full disk). Losses are found
// while the stores open, before any screen exists, and a start-up may pass a screen on at once
// (the login screen without a network): so a notice waits for a screen that has finished its
// entry and is still the one showing at the next check, half a second later, and shows one toast
// there for everything lost until then. A loss found later is told the same way. A failed write
// is told once a run, however many writes fail after it: the player cannot mend it by playing on.
// Two notices due at once are shown one after the other.
//
// Until start-up binds the hooks (the scene framework answers them) nothing is scheduled: the
// notices are only kept.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/DelayScheduler.h"
#include "app/utils/Seam.h"

namespace mj {

class StoreLossNotice {
 public:
  static constexpr std::string_view kText = "部分本地存档已丢失或损坏，无法恢复，已重置为初始状态";
  static constexpr std::string_view kUnsavedText = "存档无法写入，当前进度将无法保存，请检查存储空间";
  static constexpr double kToastSeconds = 3.0;
  static constexpr double kCheckPeriod = 0.5;

  struct Hooks {
    // The screen showing now once its entry has finished; nullptr while there is none.
    Seam<const void*()> shownScreen{"StoreLossNotice::Hooks.shownScreen", SeamOwner::kScenes};
    // A toast on the screen showing now.
    Seam<void(std::string_view text, double seconds)> toast{"StoreLossNotice::Hooks.toast", SeamOwner::kScenes};
  };

  static StoreLossNotice& instance();

  // Binds the hooks (replacing earlier ones) and starts telling what is pending.
  void bind(Hooks hooks);
  // A state file (its path) whose data is gone. Each file counts once per run.
  void noteLoss(std::string_view path);
  // A state file (its path) that could not be written. Told once per run, for every file.
  void noteUnsaved(std::string_view path);
  // The files lost this run, in the order they were noted.
  const std::vector<std::string>& lostFiles() const { return lost_; }
  // The files whose writes failed this run, in the order they first failed.
  const std::vector<std::string>& unsavedFiles() const { return unsaved_; }
  // Notices noted and not yet told.
  bool isPending() const { return !waiting_.empty(); }
  // Forgets every notice and the hooks, and cancels a waiting check.
  void reset();

 private:
  void wait(std::string_view text);
  void scheduleCheck(double delay);
  void check();

  Hooks hooks_;
  std::vector<std::string> lost_;
  std::vector<std::string> unsaved_;
  // The texts still to be told, in order; each at most once in the list.
  std::vector<std::string_view> waiting_;
  DelayScheduler::TaskId checkTask_ = DelayScheduler::kNoTask;
  std::weak_ptr<DelayScheduler> checkScheduler_;
  // The screen the last check saw showing; the toast goes out when the next check sees it again.
  const void* seenScreen_ = nullptr;
};

}  // namespace mj
