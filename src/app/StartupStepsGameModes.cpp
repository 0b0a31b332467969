/*
 * Answers the scenes' questions about guide steps, tutorial overlays, halls and ranked matches by
 * filling members of the shared scene services. Installing appends the binding to a start-up step.
 * Once bound, each call goes through gMgr() to the manager that holds the answer, and typed rows
 * or id lists are turned into Value data on the way.
 */
#include "app/StartupStepsGameModes.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"

namespace mj {
namespace {

// An absent point gives an absent Value, not an empty list, so a reader can tell the two apart. A
// present one keeps its order and length: 1.5 and 2 become the list [1.5, 2.0].
Value pointValue(const auto& point) {
  if (!point) return Value();
  Value list = Value::list();
  for (double v : *point) list.push(Value(v));
  return list;
}

// A tutorial overlay's row in the columns of its table, as the overlay views read it.
Value tutorialGuideRecord(const excel::TutorialGuideRow& row) {
  return Value::map({{"id", row.id},
                     {"tip", row.tip},
                     {"tipPos", pointValue(row.tipPos)},
                     {"tipFlippedX", row.tipFlippedX},
                     {"toast", row.toast},
                     {"stencilRect", pointValue(row.stencilRect)},
                     {"handOffset", pointValue(row.handOffset)},
                     {"frameFile", row.frameFile},
                     {"framePos", pointValue(row.framePos)},
                     {"alertMsg", row.alertMsg},
                     {"btnTitle", row.btnTitle},
                     {"btnType", row.btnType}});
}

void bindSceneServices() {
  // Members are assigned in place through the reference, so those that other subsystems bound stay
  // as they are.
  SceneServices& s = sceneServices();
  // The guide model.
  s.isValidCurGuideStep = [](std::int64_t line, std::int64_t id) {
    return gMgr().getGuideManager().isValidCurGuideStep(line, id);
  };
  s.isGuideMainLineFinished = [] { return gMgr().getGuideManager().isMainlineGuideFinish(); };
  s.saveGuideStepState = [](std::int64_t line, std::int64_t id, bool done) {
    gMgr().getGuideManager().saveGuideStepState(line, id, done);
  };
  s.tutorialGuideInfo = [](std::int64_t id) {
    // An unknown id gives a null row, answered with an absent Value. A known row is copied into a
    // new map on each call, so the caller never holds the table's own row.
    const excel::TutorialGuideRow* row = gMgr().getGameTutorialManager().getGameTutorialGuideInfoById(id);
    return row ? tutorialGuideRecord(*row) : Value();
  };
  // The halls of the catalogue.
  s.hallExists = [](std::int64_t hallId) { return gMgr().getHallManager().getHallWithId(hallId) != nullptr; };
  s.singleHallIds = [] {
    Value ids = Value::list();
    for (std::int64_t id : gMgr().getHallManager().getShowSingleHallIdList()) ids.push(Value(id));
    return ids;
  };
  // Ranked matches.
  s.rankmatchRuleText = [] { return gMgr().getRankmatchManager().getRule().value_or(std::string()); };
  s.showsHomeRankmatchButton = [] { return gMgr().getRankManager().isNeedShowHomeRankmatchButton(); };
  s.rankmatchModelId = [] { return Value(gMgr().getRankmatchManager().getProfileData()->modelId); };
}

}  // namespace

void bindGameModeSeams() { bindSceneServices(); }

void installGameModesStartupStep(StartupSequence& sequence) {
  // Goes to kSmartDealing, the step that also sets up the table's engines and game modes, not to
  // kAccessors as the commerce, live-ops and mini-game bindings do.
  sequence.append(StartupStep::kSmartDealing, bindGameModeSeams);
}

}  // namespace mj
