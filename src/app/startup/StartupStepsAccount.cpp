/*
 * Fills the service tables that scenes, commerce, live ops, packages, tables and statistics read
 * with lambdas over the login, user and related managers. Tables handed out by reference are
 * changed in place; those with a setter get a record that is filled here and then put in force.
 * One body in the accessors step binds these seams first and the application object's hooks after
 * them. The lambdas read the managers when called, so an answer follows a login or a change of
 * gold without being bound again.
 */
#include "app/startup/StartupStepsAccount.h"

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/achievement/AchievementManager.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/login/LoginManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/minigame/MiniGameServices.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/push/PushManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

LoginManager& login() { return gMgr().getLoginManager(); }
UserManager& user() { return gMgr().getUserManager(); }

// Keeps an unknown amount apart from a zero one: an empty optional gives an empty Value, while 0
// gives Value(0).
Value optionalValue(const std::optional<std::int64_t>& v) { return v ? Value(*v) : Value(); }

// The bar's record of the player's own profile; nothing before the profile arrives.
std::optional<ProfileRecord> profileOfUser() {
  auto record = user().getUserData();
  if (!record) return std::nullopt;
  ProfileRecord profile;
  profile.iconUrl = record->getIconUrl();
  // Whatever is not kMale falls to the female picture; there is no third default.
  profile.defaultIconImage = record->getSex() == UserData::kMale ? kDefaultHeadMale : kDefaultHeadFemale;
  profile.nickname = record->getNickname();
  profile.level = record->getLevel();
  profile.isFullLevel = record->isFullLevel();
  profile.vipLevel = record->getVipLevel();
  profile.vipIcon = record->getVipIcon();
  // An empty colour is not copied, so the profile's field keeps its own default.
  if (!record->getVipNicknameColor().empty()) profile.vipNicknameColor = record->getVipNicknameColor();
  return profile;
}

// Works on the shared table through a reference and sets the login and level fields alone.
// Commerce sets the sale requests and the game modes set the guide and hall answers in the same
// table, so assigning a whole new SceneServices here would lose theirs.
void bindSceneServices() {
  SceneServices& s = sceneServices();
  s.playerProfile = profileOfUser;
  s.isLogin = [] { return login().getIsLogin(); };
  s.isLogining = [] { return login().getIsLogining(); };
  s.loginAgain = [](bool force) { return login().loginAgain(force); };
  s.autoLoginAgain = [] {
    // Translates the login manager's answer into the scene table's own type, so the scenes get
    // both the started flag and the reason without knowing LoginManager.
    const LoginManager::AutoLoginAnswer answer = login().autoLoginAgain();
    return SceneServices::AutoLogin{answer.started, answer.reason};
  };
  s.initReconnect = [] { login().initReconnect(); };
  s.closeConnect = [] { login().closeConnect(); };
  s.setMaxReconnectCount = [](int n) { login().setMaxReconnectCount(n); };
  s.getMaxReconnectCount = [] { return login().getMaxReconnectCount(); };
  s.getReconnectCount = [] { return login().getReconnectCount(); };
  s.platformLoginGateClosed = [] {
    AuthorizeManager& auth = gMgr().getAuthorizeManager();
    // The gate is closed while three things hold together: authorization is needed, it has not
    // succeeded, and getYoukeShowOpen is false. With true, false, false it is closed; if the last
    // turns true, or authorization succeeds, it opens.
    return auth.getNeedAuthorize() && !auth.getLoginSuccess() && !auth.getYoukeShowOpen();
  };
  s.oldLevel = [] { return user().getOldLevel(); };
  s.newLevel = [] { return user().getNewLevel(); };
  s.didShowLevelUp = [] { user().didShowLevelUp(); };
}

// What the other subsystems ask of the player: the login, the registration day, the profile's
// money and level.
void bindPlayerQuestions() {
  CommerceServices& c = commerceServices();
  c.isLogin = [] { return login().getIsLogin(); };
  c.daysOfRegisterAfter = [] { return login().getDaysOfRegisterAfter(); };
  c.vipLevel = [] { return user().getUserVipLevel(); };
  c.newLevel = [] { return user().getNewLevel(); };
  c.setGold = [](std::int64_t gold) { user().setGold(gold); };
  c.setDiamond = [](std::int64_t diamond) { user().setDiamond(diamond); };
  c.addBean = [](std::int64_t delta) { user().addBean(delta); };
  c.requestUserInfo = [](std::int64_t uid) { user().requestUserInfo(uid); };

  LiveOpsServices& l = liveOpsServices();
  l.isLogin = [] { return login().getIsLogin(); };
  l.registerTime = [] { return login().getRegisterTime(); };
  l.daysOfRegisterAfter = [] { return login().getDaysOfRegisterAfter(); };
  // Before the amount is known the activity centre gets an empty Value, which it can tell from a
  // balance of 0.
  l.gold = [] { return optionalValue(user().getGold()); };
  l.diamond = [] { return optionalValue(user().getDiamond()); };
  // The uid travels with the amount here and in the AI table, while the commerce hook passes the
  // amount alone.
  l.addBean = [](std::int64_t delta, std::int64_t uid) { user().addBean(delta, uid); };

  PackageServices& p = packageServices();
  p.isLogin = [] { return login().getIsLogin(); };
  p.daysOfRegisterAfter = [] { return login().getDaysOfRegisterAfter(); };
  p.registerVersion = [] { return user().getRegisterVersion(); };
  p.gold = [] { return user().getGold(); };
  p.maxGold = [] { return user().getMaxGold(); };
  p.userGroupId = [] { return user().getUserGroupId(); };

  DailyLinks daily;
  daily.isLogin = [] { return login().getIsLogin(); };
  setDailyLinks(std::move(daily));

  // Copies the table in force, changes two fields and puts it back, so answers bound elsewhere
  // survive. Starting from an empty AiServices would hand over a record without them.
  AiServices ai = aiServices();
  ai.isLogin = [] { return login().getIsLogin(); };
  ai.addBean = [](std::int64_t amount, std::int64_t uid) { user().addBean(amount, uid); };
  setAiServices(std::move(ai));

  SeatManagerServices manager = seatManagerServices();
  manager.requestUserInfo = [](std::int64_t uid) { user().requestUserInfo(uid); };
  manager.daysOfRegisterAfter = [] { return std::optional<std::int64_t>(login().getDaysOfRegisterAfter()); };
  setSeatManagerServices(std::move(manager));

  // The VIP bonuses a broke robot's relief and recharge get, by the robot's VIP level.
  SeatServices seat = seatServices();
  seat.vipBonus = [](std::int64_t level) -> std::optional<SeatVipBonus> {
    auto vip = gMgr().getVipManager().getVipDataByLevel(level);
    // A level without a VIP row gives no bonus record at all, which is not the same as a bonus of
    // zero.
    if (!vip) return std::nullopt;
    return SeatVipBonus{vip->getReliefGoldPer(), vip->getShopGoldAddPer()};
  };
  // The commerce seams also copy this table before adding their equipment, buff and goods answers,
  // so the two bindings keep each other's fields whichever runs first.
  setSeatServices(std::move(seat));

  GameModeLinks modes;
  modes.userGold = [] { return user().getGold(); };
  modes.setUserGold = [](std::int64_t gold) { user().setGold(gold); };
  modes.requestUserInfo = [](std::int64_t uid) { user().requestUserInfo(uid); };
  // The record can be null, as the checks elsewhere in this file show, so whoever asks must test
  // it before use.
  modes.userData = [] { return user().getUserData(); };
  setGameModeLinks(std::move(modes));

  miniGameServicesInForce().registerDay = [] { return login().getRegisterDay(); };

  VariantServices variants = variantServices();
  variants.ownMaxLevel = []() -> std::optional<std::int64_t> {
    auto record = user().getUserData();
    // No profile means no level, so the asker gets an empty optional and not a level of 0.
    if (!record) return std::nullopt;
    return record->getMaxLevel();
  };
  setVariantServices(std::move(variants));

  ProfileServices& profile = profileServicesInForce();
  profile.isTeQuanOpen = [] { return gMgr().getCustomizedManager().isTeQuanOpen(); };
  profile.gold = [] { return user().getGold(); };
  profile.diamond = [] { return user().getDiamond(); };
  profile.beans = [] { return user().getBean(); };

  // The manager itself is reached here, while binding, and its hooks are changed in place. The
  // ranked-match hooks of the same object come from the game modes' step.
  STManager::Hooks& st = gRZSTMgr().hooks();
  st.gold = [] {
    // The statistics take -1 for an amount that is not known, where the live-ops table takes an
    // empty Value. A known balance of 0 is still reported as 0.
    const auto gold = user().getGold();
    return gold ? Value(*gold) : Value(-1);
  };
  st.diamond = [] {
    const auto diamond = user().getDiamond();
    return diamond ? Value(*diamond) : Value(-1);
  };
  st.isLogin = [] { return login().getIsLogin(); };
}

// The login road's calls into the other features once the player's own information is in, and
// when another account takes over.
void bindLoginRoad() {
  AccountLinks links;
  // Each manager drops its own local data, two of them through clearOldLocalData. A feature that
  // keeps data belonging to one account needs a call in this list, or the next account would find
  // what the last one left.
  links.clearOtherAccountData = [] {
    GlobalMgr& registry = gMgr();
    registry.getMessageManager().clearOldLocalData();
    registry.getActivityManager().clearOldLocalData();
    registry.getReliefManager().clearLocalData();
    registry.getPushManager().clearLocalData();
    registry.getPackageManager().clearLocalData();
    registry.getSignManager().clearLocalData();
    registry.getMiniGamesManager().clearLocalData();
    registry.getAchievementManager().clearLocalData();
  };
  setAccountLinks(std::move(links));
}

// Bound by the start-up step and not by bindAccountSeams, so calling the seams on their own leaves
// the application object's hooks untouched.
void bindApplicationHooks(GameAppHooks& hooks) {
  hooks.isLogin = [] { return login().getIsLogin(); };
  hooks.hasUserData = [] { return user().getUserData() != nullptr; };
  // The first scene waits for the platform authorization the channel asks for.
  hooks.firstSceneInputs = [] {
    // The inputs are gathered afresh at each call, so an authorization that succeeds or a network
    // that returns between two calls shows in the second one.
    AuthorizeManager& auth = gMgr().getAuthorizeManager();
    FirstSceneInputs in;
    in.needAuthorize = auth.getNeedAuthorize();
    in.authorizeSucceeded = auth.getLoginSuccess();
    // Status 0 alone means unreachable; a status of 1 or 2, for example, counts as reachable.
    in.networkReachable = gNetworkManager().getNetStatus() != 0;
    in.enableEnterHomeWhenNotReachable = auth.getEnableEnterHomeWhatNotReachable();
    in.singleOpen = gParamsManager().getBoolValueWithVersionCode(kConfigSingleOpen);
    in.youkeShowOpen = auth.getYoukeShowOpen();
    return in;
  };
}

}  // namespace

// The three calls write to different tables, so their order among themselves is free.
void bindAccountSeams() {
  bindSceneServices();
  bindPlayerQuestions();
  bindLoginRoad();
}

void installAccountStartupStep(StartupSequence& sequence, GameAppHooks& appHooks) {
  // Appended, because the core services install their own body at this place and both have to run.
  // The lambda holds the hooks by reference, so they must live until the sequence has run it.
  sequence.append(StartupStep::kAccessors, [&appHooks] {
    bindAccountSeams();
    bindApplicationHooks(appHooks);
  });
}

}  // namespace mj
