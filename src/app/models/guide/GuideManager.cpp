/*
 * Keeps the newcomer guide's progress in the player store and answers lookups from three tables.
 * init must run before the lookups, because they dereference the optionals it fills. Progress is
 * read, changed and written back as a whole map, and saving the last main-line step leads on to
 * the finish flag.
 */
#include "app/models/guide/GuideManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(GuideManager)

void GuideManager::init() {
  ManagerBase::init();
  steps_.emplace(excel::GuideTable::load());
  font_.emplace(excel::GuideFont::load());
  pictures_.emplace(excel::GameTypeGuideTable::load());
}

bool GuideManager::isOpen() const { return gameModeLinks().paramSwitch(kConfigGuideOpen); }

bool GuideManager::isMainlineGuideFinish() const { return getValue(kIsGuideFinish, Value(false)).truthy(); }

Value GuideManager::getGuideProgress() const {
  Value progress = getValue(kGuideProgress);
  // Although const, this writes an empty map to the store when none is there, so callers can set
  // keys at once.
  if (!progress.isMap()) {
    progress = Value::map();
    setValue(kGuideProgress, progress);
  }
  return progress;
}

void GuideManager::setMainlineGuideFinish() {
  Value progress = getGuideProgress();
  if (const auto line = steps_->line(excel::GuideTable::kMainLine)) {
    // The steps of a line are consecutive ids: first 10 and length 3 mark 10, 11 and 12. A step
    // that already has a mark keeps it.
    for (std::int64_t step = line->first; step < line->first + line->length; ++step) {
      const std::string key = std::to_string(step);
      if (!progress.has(key)) progress.set(key, true);
    }
  }
  setValue(kGuideProgress, std::move(progress));
  // The flag is set even when the table has no main line.
  setValue(kIsGuideFinish, Value(true));
}

void GuideManager::saveGuideStepState(std::int64_t guideLine, std::int64_t step, bool done) {
  Value progress = getGuideProgress();
  progress.set(std::to_string(step), done);
  setValue(kGuideProgress, std::move(progress));
  // The progress must be stored before this call, which reads it again from the store and would
  // lose the new mark otherwise.
  if (done && guideLine == excel::GuideTable::kMainLine && getMainlineGuideLastStep() == step) setMainlineGuideFinish();
}

bool GuideManager::isValidCurGuideStep(std::int64_t guideLine, std::optional<std::int64_t> step) const {
  // The test of step comes first, so a missing step is simply invalid.
  return step && steps_->isValidStep(guideLine, *step);
}

std::optional<std::int64_t> GuideManager::getMainlineGuideLastStep() const { return steps_->mainlineLastStep(); }

const excel::GuideStepRow* GuideManager::getConfigGuideStepById(std::int64_t step) const { return steps_->find(step); }

const excel::GameTypeGuide* GuideManager::getGameTypeGuideConfigById(std::int64_t gameType) const {
  return pictures_->find(gameType);
}

}  // namespace mj
