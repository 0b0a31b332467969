/*
 * Fills the scenes' service table with functions that ask the login, user and authorize managers,
 * so the scenes need not know those classes. The work is appended to the accessors step. The
 * functions fetch their manager at each call, so binding them touches no manager.
 */
#include "app/StartupStepsAccount.h"

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"

namespace mj {
namespace {

// The bar's record of the player's own profile; nothing before the profile arrives.
std::optional<ProfileRecord> profileOfUser() {
  // The null test covers calls made before the profile exists; the caller gets nullopt rather than
  // a half-filled record.
  auto user = gMgr().getUserManager().getUserData();
  if (!user) return std::nullopt;
  ProfileRecord record;
  record.iconUrl = user->getIconUrl();
  // Any value other than kMale selects the female head image.
  record.defaultIconImage = user->getSex() == UserData::kMale ? kDefaultHeadMale : kDefaultHeadFemale;
  record.nickname = user->getNickname();
  record.level = user->getLevel();
  record.isFullLevel = user->isFullLevel();
  record.vipLevel = user->getVipLevel();
  record.vipIcon = user->getVipIcon();
  // An empty colour is not copied, so the record keeps its default for that field.
  if (!user->getVipNicknameColor().empty()) record.vipNicknameColor = user->getVipNicknameColor();
  return record;
}

void bindSceneServices() {
  SceneServices& s = sceneServices();
  s.playerProfile = profileOfUser;
  s.isLogin = [] { return gMgr().getLoginManager().getIsLogin(); };
  s.isLogining = [] { return gMgr().getLoginManager().getIsLogining(); };
  s.loginAgain = [](bool force) { return gMgr().getLoginManager().loginAgain(force); };
  s.autoLoginAgain = [] {
    const LoginManager::AutoLoginAnswer answer = gMgr().getLoginManager().autoLoginAgain();
    return SceneServices::AutoLogin{answer.started, answer.reason};
  };
  s.initReconnect = [] { gMgr().getLoginManager().initReconnect(); };
  s.closeConnect = [] { gMgr().getLoginManager().closeConnect(); };
  s.setMaxReconnectCount = [](int n) { gMgr().getLoginManager().setMaxReconnectCount(n); };
  s.getMaxReconnectCount = [] { return gMgr().getLoginManager().getMaxReconnectCount(); };
  s.getReconnectCount = [] { return gMgr().getLoginManager().getReconnectCount(); };
  s.platformLoginGateClosed = [] {
    AuthorizeManager& auth = gMgr().getAuthorizeManager();
    // The gate is closed only when all three conditions hold: with authorization needed, no
    // successful login and getYoukeShowOpen() false this gives true, and changing any one of them
    // gives false.
    return auth.getNeedAuthorize() && !auth.getLoginSuccess() && !auth.getYoukeShowOpen();
  };
  s.oldLevel = [] { return gMgr().getUserManager().getOldLevel(); };
  s.newLevel = [] { return gMgr().getUserManager().getNewLevel(); };
  s.didShowLevelUp = [] { gMgr().getUserManager().didShowLevelUp(); };
}

}  // namespace

void bindAccountSeams() { bindSceneServices(); }

void installAccountStartupStep(StartupSequence& sequence) {
  // append() throws unless the accessors step is installed, so installCoreServiceSteps has to come
  // first; its player record services are then set before this work runs.
  sequence.append(StartupStep::kAccessors, bindAccountSeams);
}

}  // namespace mj
