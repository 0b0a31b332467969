/*
 * Fills the callback slots through which the scenes, the login, the shop and the table reach the
 * activity, marquee, red packet, advert, relief and treasure managers. A lambda that needs one of
 * these managers looks it up in the registry when it is called, not when it is bound, so binding
 * asks them for nothing. The statistics manager differs: its hooks are fetched during the binding
 * itself. Some holders are written in place through a reference; others are built or copied
 * locally, filled, and handed back through a setter, without which the new answers would be lost.
 */
#include "app/startup/StartupStepsLiveOps.h"

#include <memory>

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/message/MessageManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/push/PushManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/uikit/MarqueeBox.h"
#include "app/utils/Stores.h"
#include "app/views/activity/ActivityQaLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/vote/VoteViews.h"

namespace mj {
namespace {

ActivityManager& activities() { return gMgr().getActivityManager(); }
MarqueeManager& marquee() { return gMgr().getMarqueeManager(); }
// Reads the store at the moment of the call, so a request made after the stored uid has changed
// carries the new one.
Value storedUid() { return getValue(kUid); }

// The marquee box takes its lines from the marquee manager of the registry.
class MarqueeManagerSource final : public MarqueeMessageSource {
 public:
  // The source keeps no lines of its own: count and text both come from the manager at the time of
  // asking, and an empty optional passes through unchanged.
  std::size_t getMessageCount() override { return marquee().getMessageCount(); }
  std::optional<std::string> getMessage() override { return marquee().getMessage(); }
};

void bindSceneServices() {
  SceneServices& s = sceneServices();
  // The manager's pointer is handed on without a copy. The spelled-out return type keeps it a
  // pointer to const, so callers can read the toast's data through it but not change it.
  s.toastData = [](std::int64_t id, const Value& fields) -> const Value* {
    return gMgr().getToastManager().getToastData(id, fields);
  };
  s.marqueeSource = []() -> std::shared_ptr<MarqueeMessageSource> {
    // Made on the first call and shared by the later ones. The static holds a reference of its
    // own, so the source stays alive when a marquee box drops its share, and one object can serve
    // several boxes because it has no state.
    static const auto source = std::make_shared<MarqueeManagerSource>();
    return source;
  };
  s.addMarqueeInfo = [](const std::string& text) { marquee().addInfo(Value(text)); };
  s.requestMarqueeInfo = [] { marquee().getMarqueeInfo(); };
}

// The login road: what the player's own information and the pushed system information hand on.
void bindLoginRoad() {
  // Starts empty and sets just the answers the live operations have. Slots such as showToast,
  // requestMiniGameList and requestPackagesAfterSelfInfo stay unset in this object; the start-up
  // steps of the scenes, the mini-game and the packages supply those.
  AccountLinks links;
  // In this order: login welfare, recharge carnival, money pool, diamond exchange, picture
  // activities, rate-the-app guide, questionnaire, vote match.
  links.requestSelfInfoActivities = [] {
    ActivityManager& a = activities();
    a.requestUserWelfareInfo();
    a.requestRechargeCarnivalInfo();
    a.requestMoneyPoolInfo();
    a.requestDiamondGoldInfo();
    a.requestPicActionsInfo();
    a.requestCommentGuideInfo();
    a.requestQAInfo();
    a.requestVoteMatchGetInfo();
  };
  // The golden eggs and the relief request take the uid from the store, while the rebate wheel and
  // the activity list use the uid their caller passes in.
  links.requestGoldenEggs = [] { activities().requestGoldenEggsGetInfo(storedUid()); };
  links.requestRebateWheel = [](std::int64_t uid) { activities().requestActivityRebateGetInfo(Value(uid)); };
  links.requestTreasureInfo = [] { gMgr().getTreasureManager().requestTreasureInfo(); };
  links.requestSurpassInfo = [] { gMgr().getSurpassManager().requestSurpassGetInfo(); };
  links.requestReliefInfo = [] { gMgr().getReliefManager().requestReliefInfo(storedUid()); };
  links.updateReliefInfo = [](const Value& relief) { gMgr().getReliefManager().updateReliefInfo(relief); };
  links.updateMarqueeInfo = [](const Value& contents) { marquee().updateMarqueeInfo(contents); };
  links.requestAdvertisementGetInfo = [] { gMgr().getAdvertisementManager().requestAdvertisementGetInfo(); };
  links.didGetNotice = [] { return gMgr().getNoticeManager().getDidGetNotice(); };
  links.updateNoticeInfo = [](const Value& notice) { gMgr().getNoticeManager().updateNoticeInfo(notice); };
  links.setDidGetNotice = [](bool flag) { gMgr().getNoticeManager().setDidGetNotice(flag); };
  links.requestActivityList = [](std::int64_t uid) { activities().requestActivityList(Value(uid)); };
  links.updateHongBao = [](const Value& redInfo, bool open) {
    HongBaoManager& red = gMgr().getHongBaoManager();
    // The end time is cleared before the new information goes in, so one left from an earlier red
    // packet does not linger. Clearing it after updateRedInfo would also wipe an end time set by
    // that call.
    red.setHongBaoEndTime(std::nullopt);
    red.setOpen(open);
    red.updateRedInfo(redInfo);
  };
  links.updateMessageNumInfo = [](const Value& counts) { gMgr().getMessageManager().updateMessageNumInfo(counts); };
  links.updateLocalPush = [] { gMgr().getPushManager().updateLocalPush(); };
  links.isStoreReviewMode = [] { return liveops::isStoreReview(); };
  setAccountLinks(std::move(links));
}

// A purchase's marquee lines, the red packets and the adverts the commerce managers ask for.
void bindCommerceQuestions() {
  // This is a reference, so the slots are set in place and those filled by other steps, such as
  // showToast and miniGameDidCharge, are left alone.
  CommerceServices& c = commerceServices();
  c.marqueeRecharge = [](const GoodsData& goods) {
    marquee().addRechargeGoldInfo(
        Value::map({{"name", goods.getName()}, {"rmb", goods.getRmb()}, {"itemId", goods.getItemId()}}));
  };
  c.marqueeBuyGoods = [](const GoodsData& goods) {
    marquee().addBuyGoodsItemInfo(Value::map({{"name", goods.getName()}, {"itemId", goods.getItemId()}}));
  };
  c.requestHongBaoInfo = [] { gMgr().getHongBaoManager().requestGetHongBaoInfo(); };
  c.adAllowed = [](std::int64_t position) {
    return gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position);
  };
  // The manager answers with a pointer that may be null. The caller gets a copy of the advert's
  // data, or an empty Value when the position has none, and so has no pointer to check.
  c.adInfo = [](std::int64_t position) {
    const Value* info = gMgr().getAdvertisementManager().getAdInfoByPositionId(position);
    return info ? *info : Value();
  };

  PackageServices& p = packageServices();
  p.checkNetRelief = [] { return gMgr().getReliefManager().checkNetRelief(); };
  p.requestReliefInfo = [](std::int64_t uid) { gMgr().getReliefManager().requestReliefInfo(Value(uid)); };
}

// A settled online hand's marquee lines.
MarqueeSettle marqueeSettleOf(const SeatLocalSettleData& settle) {
  // Reduces the settlement to the plain values the marquee needs, so that the marquee manager does
  // not have to read the table's own types. The hall name is filled in only when there is room
  // data with a non-empty name; otherwise it keeps its default.
  MarqueeSettle out;
  if (const auto& room = settle.getRoomData(); room && !room->hallName.empty()) out.hallName = room->hallName;
  for (int d = 0; d < 4; ++d) {
    auto row = settle.getSettlePlayerDataWithDirection(d);
    // A direction without a row is skipped but keeps its place, because the index is the direction
    // and not a running count. With rows for 0, 1 and 3, the third player goes to players[3] and
    // players[2] keeps its default.
    if (!row) continue;
    MarqueeSettlePlayer p;
    p.nickname = row->getNickname();
    for (const PointDataBase& point : row->getPointDataArr()) p.pointNames.push_back(point.name);
    p.allPoint = row->getAllPoint();
    p.deltaGold = row->getDeltaGold();
    p.winCardCount = static_cast<std::int64_t>(row->getWinCardDataArr().size());
    out.players[static_cast<std::size_t>(d)] = std::move(p);
  }
  return out;
}

// The table's notices at the start and end of a hand, and its questions of the treasure box.
void bindTableQuestions() {
  // Works on a copy of what is bound now and hands the whole back, so the reports and other
  // answers already in it are carried along. A fresh SeatServices here would hand them back empty.
  SeatServices seat = seatServices();
  seat.addMarqueeWithSettleData = [](const SeatLocalSettleData& settle) {
    marquee().addMarqueeWithSettleData(marqueeSettleOf(settle));
  };
  setSeatServices(std::move(seat));

  // Copied, extended and handed back for the same reason: the screen and statistics steps fill
  // other slots of this holder.
  SeatManagerServices manager = seatManagerServices();
  manager.setSurpassGameInfo = [](const Value& info) { gMgr().getSurpassManager().setSurpassGameInfo(info); };
  manager.resetRefuseAdInTable = [] { gMgr().getAdvertisementManager().setIsRefuseAdInTable(false); };
  setSeatManagerServices(std::move(manager));

  GameModeLinks modes;
  modes.treasureCheckForChangeDay = [] { gMgr().getTreasureManager().checkForChangeDay(); };
  modes.updateLocalPush = [] { gMgr().getPushManager().updateLocalPush(); };
  setGameModeLinks(std::move(modes));

  DailyLinks daily;
  daily.addSurpassMarquee = [](const std::string& winner, const std::string& prize) {
    marquee().addSurpassInfo(winner, prize);
  };
  setDailyLinks(std::move(daily));

  liveOpsServices().sign02022UnreadNum = [] {
    return static_cast<std::int64_t>(gMgr().getSignManager().getSign02022UnreadNum());
  };

  // A reference to the statistics manager's own hooks, so the assignments take effect at once and
  // no setter follows. The mini-game's step fills other members of the same hooks.
  STManager::Hooks& st = gRZSTMgr().hooks();
  st.treasureRoomId = [] { return Value(gMgr().getTreasureManager().getCurRoomId()); };
  st.treasureInfo = [](const Value& boxLevel) {
    // A level that is not a number gives an empty Value without asking the treasure manager, since
    // asInt needs a number to work on.
    if (!boxLevel.isNumber()) return Value();
    return gMgr().getTreasureManager().getTreasureInfoById(boxLevel.asInt());
  };
}

}  // namespace

// Binds the answers and registers the activity views. The reward dialogs, vote views and
// questionnaire views are not part of it, so a caller that uses this function on its own has to
// register those separately.
void bindLiveOpsSeams() {
  bindSceneServices();
  bindLoginRoad();
  bindCommerceQuestions();
  bindTableQuestions();
  registerActivityViews();
}

// All four entries go to the same step, with the bindings appended ahead of the dialog and view
// registrations.
void installLiveOpsStartupStep(StartupSequence& sequence) {
  sequence.append(StartupStep::kAccessors, bindLiveOpsSeams);
  sequence.append(StartupStep::kAccessors, registerRewardDialogs);
  sequence.append(StartupStep::kAccessors, registerVoteViews);
  sequence.append(StartupStep::kAccessors, registerQuestionnaireViews);
}

}  // namespace mj
