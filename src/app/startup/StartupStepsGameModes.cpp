/*
 * Answers questions about the guide, the halls, the online room and ranked matches, and gathers
 * the inputs of the AI mode decision. Rooms leave here as small structs of ids and levels, and an
 * empty optional says there is none. Everything runs in one body at the smart-dealing place: the
 * seams are bound first, then the application hooks, then an interrupted offline hand is charged,
 * and last the ranked-match dialogs are registered.
 */
#include "app/startup/StartupStepsGameModes.h"

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/package/PackageServices.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/rankmatch/RankmatchViews.h"

namespace mj {
namespace {

// Takes an optional run of numbers of whatever length, so points and rectangles share it: 10 and
// 20 become the list [10, 20]. An absent point becomes an empty Value, which a view can tell from
// [0, 0].
Value pointValue(const auto& point) {
  if (!point) return Value();
  Value list = Value::list();
  for (double v : *point) list.push(Value(v));
  return list;
}

// A tutorial overlay's row in the columns of its table, as the overlay views read it.
Value tutorialGuideRecord(const excel::TutorialGuideRow& row) {
  // The overlay views find these fields by name, so a key changed here has to change there as
  // well. The four positions and rectangles may be empty Values.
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
    const excel::TutorialGuideRow* row = gMgr().getGameTutorialManager().getGameTutorialGuideInfoById(id);
    // An unknown id gives a null row and so an empty Value; the scenes never handle the pointer
    // into the table.
    return row ? tutorialGuideRecord(*row) : Value();
  };
  // The halls of the catalogue.
  s.hallExists = [](std::int64_t hallId) { return gMgr().getHallManager().getHallWithId(hallId) != nullptr; };
  // The scenes get the hall ids as a Value list, while the profile services below get the same
  // list in the manager's own type. A change to which halls are listed belongs in the hall
  // manager, so that both follow.
  s.singleHallIds = [] {
    Value ids = Value::list();
    for (std::int64_t id : gMgr().getHallManager().getShowSingleHallIdList()) ids.push(Value(id));
    return ids;
  };
  profileServicesInForce().singleHallIds = [] { return gMgr().getHallManager().getShowSingleHallIdList(); };
  // Ranked matches.
  s.rankmatchRuleText = [] { return gMgr().getRankmatchManager().getRule().value_or(std::string()); };
  s.showsHomeRankmatchButton = [] { return gMgr().getRankManager().isNeedShowHomeRankmatchButton(); };
  s.rankmatchModelId = [] { return Value(gMgr().getRankmatchManager().getProfileData()->modelId); };
}

GameOnlineManager& online() { return gMgr().getGameOnlineManager(); }

// The room of the online table the player sits at; nothing elsewhere.
std::optional<CommerceRoom> onlineRoom() {
  // The commerce and package tables share this function, so both see the same room. The daily
  // links build their own answer because they need the hall id too.
  auto room = online().getRoomData();
  if (!room) return std::nullopt;
  return CommerceRoom{room->roomId, room->roomLevel};
}

// What the other subsystems ask of the online room, the halls and the ranked matches.
void bindRoomQuestions() {
  CommerceServices& c = commerceServices();
  c.currentRoom = onlineRoom;
  c.isRankMatching = [] { return gMgr().getRankmatchManager().isSignUpAndMatching(); };
  packageServices().onlineRoom = onlineRoom;

  DailyLinks d;
  // This asks getGameRoomData, whereas the room answer below asks getRoomData, so one must not be
  // taken for the other.
  d.hasGameRoom = [] { return online().getGameRoomData() != nullptr; };
  d.onlineRoom = []() -> std::optional<OnlineRoomRef> {
    auto room = online().getRoomData();
    if (!room) return std::nullopt;
    return OnlineRoomRef{room->hallId, room->roomId, room->roomLevel};
  };
  d.selfGold = [] { return online().getSelfGold(); };
  d.roomLevelForGold = [](std::int64_t hallId, std::int64_t gold) -> std::optional<std::int64_t> {
    auto room = gMgr().getRoomManager().getRoomWithHallIdAndGold(hallId, gold);
    // When the room manager finds no room in that hall for that gold, the answer is empty and not
    // level 0.
    if (!room) return std::nullopt;
    return room->roomLevel;
  };
  setDailyLinks(std::move(d));

  AccountLinks links;
  links.requestRankmatchInfoConfig = [] { gMgr().getRankmatchManager().requestGetInfoCnofig(); };
  setAccountLinks(std::move(links));

  // The RaVarav tables' lone settlement of a player who is out of the hand ("seat_weak_user_settle").
  VariantServices variants = variantServices();
  // Set on a copy of the table in force, so an own-level answer the account seams have bound there
  // is kept when the copy is put back.
  variants.requestUserSettle = [](const Value& request) { online().requestUserSettle(request); };
  setVariantServices(std::move(variants));

  // Changed in place: the gold, diamond and login hooks of the same object belong to the account
  // seams.
  STManager::Hooks& st = gRZSTMgr().hooks();
  st.rankmatchRoundId = [] { return Value(gMgr().getRankmatchManager().getProfileData()->roundId); };
  st.rankmatchRank = [] { return Value(gMgr().getRankmatchManager().getProfileData()->rank); };
}

// The A/B decision keeps the engines a saved weak-network game was played with.
void bindApplicationHooks(GameAppHooks& hooks) {
  hooks.aiModeInputs = [] {
    AiModeInputs in;
    // Without a saved pair the field stays unset, so the decision can tell no earlier game from
    // one played with a particular pair.
    if (const auto old = online().getOldAb())
      in.oldAb = std::pair<int, int>(static_cast<int>(old->first), static_cast<int>(old->second));
    in.aiMode4IsNeedAb = gParamsManager().getBoolValueWithVersionCode(kConfigAiMode4IsNeedAb);
    in.aiMode4IsUseA = gParamsManager().getBoolValueWithVersionCode(kConfigAiMode4IsUseA);
    const Value stored = getValue(kAiRandomNum);
    // The core hook storeAiRandomNum writes this key. Until a number is stored, the field stays
    // unset and does not read as 0.
    if (stored.isNumber()) in.storedAiRandomNum = stored.asInt();
    return in;
  };
}

}  // namespace

// Binds answers and nothing more: the application hooks, the charge and the dialogs belong to the
// step below, so this can be called without charging the player.
void bindGameModeSeams() {
  bindSceneServices();
  bindRoomQuestions();
}

void installGameModesStartupStep(StartupSequence& sequence, GameAppHooks& appHooks) {
  // Appended to a different place than the account and commerce bodies, which extend the
  // accessors. The seams come first, so whatever the charge asks through them already has its
  // answer. The hooks are held by reference and must outlive the run of the sequence.
  sequence.append(StartupStep::kSmartDealing, [&appHooks] {
    bindGameModeSeams();
    bindApplicationHooks(appHooks);
    // An offline hand the last run left running is charged as leaving it would have been.
    gMgr().getGameSingleManager().chargeInterruptedHand();
    // The ranked-match dialogs beside the manager whose data they show.
    registerRankmatchViews();
  });
}

}  // namespace mj
