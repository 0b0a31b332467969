#include "app/FeatureLinks.h"

#include <optional>
#include <string>

#include "app/GlobalMgr.h"
#include "app/StartupStepsAccount.h"
#include "app/StartupStepsCommerce.h"
#include "app/StartupStepsGameModes.h"
#include "app/StartupStepsLiveOps.h"
#include "app/StartupStepsMiniGame.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/bag/BagManager.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/login/LoginManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/pay/PayManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/user/UserManager.h"

namespace mj {
namespace {

// The room of the online table the player sits at; nothing elsewhere.
std::optional<CommerceRoom> onlineRoom() {
  auto room = gMgr().getGameOnlineManager().getRoomData();
  if (!room) return std::nullopt;
  return CommerceRoom{room->roomId, room->roomLevel};
}

void linkCommerce() {
  CommerceServices& c = commerceServices();
  c.isLogin = [] { return gMgr().getLoginManager().getIsLogin(); };
  c.daysOfRegisterAfter = [] { return gMgr().getLoginManager().getDaysOfRegisterAfter(); };
  c.vipLevel = [] {
    auto user = gMgr().getUserManager().getUserData();
    return user ? user->getVipLevel() : std::int64_t{0};
  };
  c.newLevel = [] { return gMgr().getUserManager().getNewLevel(); };
  c.setGold = [](std::int64_t gold) { gMgr().getUserManager().setGold(gold); };
  c.setDiamond = [](std::int64_t diamond) { gMgr().getUserManager().setDiamond(diamond); };
  c.addBean = [](std::int64_t delta) { gMgr().getUserManager().addBean(delta); };
  c.requestUserInfo = [](std::int64_t uid) { gMgr().getUserManager().requestUserInfo(uid); };
  c.currentRoom = onlineRoom;
}

void linkDaily() {
  DailyLinks d = dailyLinks();
  d.isLogin = [] { return gMgr().getLoginManager().getIsLogin(); };
  d.hasGameRoom = [] { return gMgr().getGameOnlineManager().getGameRoomData() != nullptr; };
  d.onlineRoom = []() -> std::optional<OnlineRoomRef> {
    auto room = gMgr().getGameOnlineManager().getRoomData();
    if (!room) return std::nullopt;
    return OnlineRoomRef{room->hallId, room->roomId, room->roomLevel};
  };
  d.selfGold = [] { return gMgr().getGameOnlineManager().getSelfGold(); };
  d.roomLevelForGold = [](std::int64_t hallId, std::int64_t gold) -> std::optional<std::int64_t> {
    auto room = gMgr().getRoomManager().getRoomWithHallIdAndGold(hallId, gold);
    if (!room) return std::nullopt;
    return room->roomLevel;
  };
  d.addSurpassMarquee = [](const std::string& winner, const std::string& prize) {
    gMgr().getMarqueeManager().addSurpassInfo(winner, prize);
  };
  setDailyLinks(std::move(d));
}

void linkLiveOps() {
  LiveOpsServices& l = liveOpsServices();
  l.isLogin = [] { return gMgr().getLoginManager().getIsLogin(); };
  l.daysOfRegisterAfter = [] { return gMgr().getLoginManager().getDaysOfRegisterAfter(); };
  l.gold = [] {
    auto gold = gMgr().getUserManager().getGold();
    return gold ? Value(*gold) : Value();
  };
  l.diamond = [] {
    auto diamond = gMgr().getUserManager().getDiamond();
    return diamond ? Value(*diamond) : Value();
  };
  l.addBean = [](std::int64_t delta, std::int64_t uid) { gMgr().getUserManager().addBean(delta, uid); };
  l.payCount = [](std::int64_t goodsId) { return gMgr().getPayManager().getPayCount(goodsId); };
  l.itemCount = [](std::int64_t itemId) { return gMgr().getBagManager().getItemCount(itemId); };
}

void linkPackages() {
  PackageServices& p = packageServices();
  p.checkNetRelief = [] { return gMgr().getReliefManager().checkNetRelief(); };
  p.requestReliefInfo = [](std::int64_t uid) { gMgr().getReliefManager().requestReliefInfo(Value(uid)); };
  p.onlineRoom = onlineRoom;
  AccountLinks a = accountLinks();
  a.setLoopPackageGradeWay = [](const Value& way) { gMgr().getPackageManager().setLoopPackageGradeWay(way); };
  setAccountLinks(std::move(a));
}

}  // namespace

void installFeatureStartupSteps(StartupSequence& sequence) {
  installAccountStartupStep(sequence);
  installCommerceStartupStep(sequence);
  installLiveOpsStartupStep(sequence);
  installMiniGameStartupStep(sequence);
  installGameModesStartupStep(sequence);
}

void installFeatureLinks() {
  linkCommerce();
  linkDaily();
  linkLiveOps();
  linkPackages();
}

}  // namespace mj
