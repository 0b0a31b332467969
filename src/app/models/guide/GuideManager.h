#pragma once
// GuideManager: the newcomer guide's model (reached as gMgr().getGuideManager()). It holds the
// guide steps grouped into guide lines, decides whether a step may still be shown, keeps the
// player's progress per step and whether the main-line guide is finished, and answers whether
// the guide is switched on ("guideOpen"). It also serves the bubble's text style and the
// per-variant picture pages of the rule book's special-rules tab.
//
// Stored in the player store: kGuideProgress {"<step id>": done} and kIsGuideFinish. The main
// line, once finished, never returns to unfinished.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/TutorialTables.h"
#include "platform/value/Value.h"

namespace mj {

class GuideManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGuideManager;

  GuideManager() = default;

  // Loads the three tables.
  void init() override;

  bool isOpen() const;
  bool isMainlineGuideFinish() const;
  // Marks every step of the main line done (keeping other marks) and the main line finished.
  void setMainlineGuideFinish();
  Value getGuideProgress() const;
  // Saving the main line's last step as done finishes the main line.
  void saveGuideStepState(std::int64_t guideLine, std::int64_t step, bool done);
  bool isValidCurGuideStep(std::int64_t guideLine, std::optional<std::int64_t> step) const;
  std::optional<std::int64_t> getMainlineGuideLastStep() const;
  const excel::GuideStepRow* getConfigGuideStepById(std::int64_t step) const;
  const excel::GuideTable& getGuideConfig() const { return *steps_; }
  const excel::GuideFont& getGuideFontConfig() const { return *font_; }
  const excel::GameTypeGuide* getGameTypeGuideConfigById(std::int64_t gameType) const;

  // A table of steps other than the shipped one (tests, a hot-updated table).
  void setGuideConfig(excel::GuideTable table) { steps_.emplace(std::move(table)); }

 private:
  std::optional<excel::GuideTable> steps_{};
  std::optional<excel::GuideFont> font_{};
  std::optional<excel::GameTypeGuideTable> pictures_{};
};

}  // namespace mj
