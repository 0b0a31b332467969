/*
 * Builds a list of dialogs that can be opened one after another, each entry joining a label, the
 * registration keys it covers and a callback that opens the dialog on a given AlertRootLayer.
 * Building the list opens nothing; the work is done when a callback runs. Many callbacks first put
 * sample server data into the managers behind gMgr() and then open the dialog over it, so that
 * order matters. What they store there is not taken back afterwards, while the two package
 * switches that are replaced for an opening are restored. The helpers at the top supply the sample
 * players, rooms, goods, orders and awards that the entries share.
 */
#include "app/driver/DialogCatalogue.h"

#include <SDL.h>

#include <filesystem>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/pay/OrderData.h"
#include "app/models/room/RoomData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/vote/VoteViews.h"
#include "app/views/bag/BagViews.h"
#include "app/views/customized/CustomizedSignAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/game/ui/TableUiViews.h"
#include "app/views/login/LoginHelpAlertLayer.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/public/GeneralDialogs.h"
#include "app/views/rankmatch/RankmatchViews.h"
#include "app/views/sign/SignViews.h"
#include "app/views/surpass/SurpassViews.h"
#include "app/views/title/TitleViews.h"
#include "app/views/treasure/TreasureViews.h"
#include "app/views/vip/VipViews.h"
#include "engine/render/RenderTexture.h"

namespace mj {
namespace {

// A picture of 240 x 180 as the camera or the album hands it over.
std::string pictureFile(const std::string& folder) {
  // SDL returns null when it cannot create the surface. The function then gives back an empty
  // path, the same answer as for a failed save, so a caller has one failure value to check.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 240, 180, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  // The picture is split down the middle: x 0 to 119 is filled red and x 120 to 239 green. With
  // two different halves, a mirrored or shifted crop can be told from a correct one by eye.
  SDL_Rect left{0, 0, 120, 180};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  SDL_Rect right{120, 0, 120, 180};
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 40, 160, 60, 255));
  // The file name is fixed, so repeated calls with one folder write to the same path and do not
  // pile up files. The folder itself is not created here.
  const std::string path = (std::filesystem::path(folder) / "walk_picked.png").string();
  // The result is kept in a variable so that the surface is freed whether or not the save worked;
  // returning straight from a failed save would leak it.
  const bool ok = eng::saveImageFile(s, path, eng::ImageFormat::Png);
  SDL_FreeSurface(s);
  return ok ? path : std::string();
}

// One sample player shared by the plain player dialog and the one opened from a seat, so both show
// the same person. A change to a field here shows up in both.
Value playerRecord() {
  return Value::map({{"uid", 2000001},
                     {"nickname", "雀神小王"},
                     {"sex", 1},
                     {"lv", 12},
                     {"gold", 88000},
                     {"city", "贵阳"},
                     {"newtitle", 0}});
}

// One award of 3000 pieces of item 101, wrapped in a map under "items". Some callers pass the
// whole map on, others take only award()["items"] to place the list inside a record of their own,
// so the key must stay.
Value award() { return Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}}); }

// Sample data for the relief dialog. The loop makes five item entries with counts 1000 * i, so i =
// 1 gives 1000 and i = 5 gives 5000. These are the same five amounts, in the same order, as in
// showRelief; change both lists together. One of three awards counts as already taken.
Value reliefData() {
  Value items = Value::list();
  for (int i = 1; i <= 5; ++i) items.push(Value::map({{"id", 101}, {"count", 1000 * i}}));
  return Value::map({{"didAwardTimes", 1},
                     {"maxAwardTimes", 3},
                     {"addGold", 0},
                     {"index", 2},
                     {"showRelief", Value::list({1000, 2000, 3000, 4000, 5000})},
                     {"awardData", Value::map({{"items", items}})}});
}

// The room for the not-enough-gold offer. Just these four fields are set and the rest keep the
// defaults of RoomData, so a dialog that starts to read another field needs it filled in here.
RoomDataPtr onlineRoom() {
  auto r = std::make_shared<RoomData>();
  r->roomId = 10302;
  r->hallId = 103;
  r->modeType = 2;
  r->roomLevel = 2;
  return r;
}

// Looks the goods up in the goods manager at the moment of the call. The callbacks below call it
// when they run and not while the list is built, so the manager has to know the id by the time a
// dialog is opened.
GoodsDataPtr goods(std::int64_t id) { return gMgr().getGoodsManager().getGoodsWithId(id); }

// Builds a sample order and attaches the goods to it, since the order map itself carries no goods
// id. The result is returned by value, so the caller does not depend on the local handle.
OrderData order(std::int64_t goodsId) {
  auto o =
      OrderData::make(Value::map({{"orderId", "ORDER-WALK-1"}, {"status", 1}, {"reason", "商城"}, {"payType", 2}}));
  o->setGoodsData(goods(goodsId));
  return *o;
}

// The two key forms keep numbers and paths apart in one list of strings: idKey(7) gives "id:7",
// and viewKey("bag.SaleItemLayer") gives "view:bag.SaleItemLayer". Code that compares keys has to
// use the same prefixes.
std::string idKey(std::int64_t id) { return "id:" + std::to_string(id); }
std::string viewKey(const std::string& path) { return "view:" + path; }

}  // namespace

// Tells by path alone which views need a state of their own to open. The call rfind(prefix, 0) can
// match at position 0 only, so it is a starts-with test. "game.seat.RealTimeSettleLayer" gives
// false as the one exception under its prefix, and it has an entry in the catalogue; other
// "game.seat." paths give true. "game.rules.RulesAlertLayer" gives false because the prefix
// differs.
bool opensOnlyInItsOwnState(const std::string& viewPath) {
  if (viewPath == "ADAlertLayer") return true;
  return viewPath.rfind("game.seat.", 0) == 0 && viewPath != "game.seat.RealTimeSettleLayer";
}

// Returns the entries by value. Each callback opens one dialog and returns what the AlertRootLayer
// call gave back. The callbacks outlive this function, so they must capture by value: a reference
// to a local helper or to pictureFolder would dangle once the list is returned.
std::vector<DialogVisit> dialogCatalogue(const std::string& pictureFolder) {
  namespace A = AlertId;
  // A package dialog opened by its number over the server's offer of goods 604.
  const auto packageByNumber = [](std::int64_t pid) {
    // The outer call fixes the package number and the inner function does the work later. The
    // package info is stored first, as the dialog gets just the pid as its argument. The end time
    // is one hour after the opening, not after the building of the list, so the offer is still
    // running however late the entry is visited.
    return [pid](AlertRootLayer& s) {
      gMgr().getPackageManager().setPackageInfo(
          pid, Value::map({{"pid", pid}, {"gid", 604}, {"endTimestamp", RZTime::GetCurrentTime() + 3600}}));
      // The dialog number is worked out from the package number: 23 adds 0 and 28 adds 5 to
      // kPackage23AlertLayer. This holds only while the ids for packages 23 to 28 follow one
      // another without a gap, so a package outside that run needs its own callback, as package 18
      // has.
      return s.showRegisteredDialog(AlertId::kPackage23AlertLayer + (pid - 23), Value::map({{"pid", pid}}));
    };
  };
  const auto activityTab = [](std::int64_t tabId) {
    // All tabs live in the one activity dialog and differ in the tabId argument. The entries made
    // with this helper therefore carry no keys; the plain "activity centre" entry already names
    // the number.
    return [tabId](AlertRootLayer& s) { return s.showRegisteredDialog(A::kActivity, Value::map({{"tabId", tabId}})); };
  };
  const auto view = [](const char* path, Value args = Value::map()) {
    // For dialogs that need nothing but a path and arguments. The path is turned into a
    // std::string so the callback owns its text. The arguments are built together with the list,
    // not at the opening, so a time counted from now does not belong in them; entries that need
    // one use a callback of their own.
    return [path = std::string(path), args](AlertRootLayer& s) { return s.showRegisteredView(path, args); };
  };
  // In each entry the label comes first, then the keys, then the callback. Empty braces mean that
  // the entry claims no registered number or path. Two keys stand where the entry covers a number
  // and a view path together, for example the lucky bag, whose callback opens by number.
  return {
      // message dialogs
      {"showExit", {}, [](AlertRootLayer& s) { return s.showExit(); }},
      {"showNetworkError", {}, [](AlertRootLayer& s) { return s.showNetworkError("重新连接超时"); }},
      {"showLoginAgain", {}, [](AlertRootLayer& s) { return s.showLoginAgain(); }},
      {"showSaveInfo", {}, [](AlertRootLayer& s) { return s.showSaveInfo(); }},
      {"showGuestLoginHint", {}, [](AlertRootLayer& s) { return s.showGuestLoginHint(3, "进行充值"); }},
      {"showCallService", {}, [](AlertRootLayer& s) { return s.showCallService(); }},
      {"showSaleSuccessful", {}, [](AlertRootLayer& s) { return s.showSaleSuccessful(7307, 500); }},
      {"showSaleFailed", {}, [](AlertRootLayer& s) { return s.showSaleFailed(7307, 500); }},
      {"showGetPointAlert", {}, [](AlertRootLayer& s) { return s.showGetPointAlert(); }},
      {"showUseItemLevelNotEnough", {}, [](AlertRootLayer& s) { return s.showUseItemLevelNotEnough(12); }},
      {"showHongBaoNotEnough", {}, [](AlertRootLayer& s) { return s.showHongBaoNotEnough(A::kHongBaoNotEnough); }},
      {"showCopyHongBaoCode", {}, [](AlertRootLayer& s) { return s.showCopyHongBaoCode("HB-1234"); }},
      {"showShouQiHongBaoRuleAlert", {}, [](AlertRootLayer& s) { return s.showShouQiHongBaoRuleAlert(); }},
      {"showDisagreePrivacyPolicyAlertLayer", {},
       [](AlertRootLayer& s) { return s.showDisagreePrivacyPolicyAlertLayer(); }},
      {"showQianyiTipUpdateAlert", {}, [](AlertRootLayer& s) { return s.showQianyiTipUpdateAlert("请前往新版本", false); }},
      {"showQianyiGetAwardFailedAlert", {}, [](AlertRootLayer& s) { return s.showQianyiGetAwardFailedAlert(); }},
      // purchase offers and results
      {"showQuickRechargeAlertWithConfigId", {idKey(A::kQuickChargeGold)},
       [](AlertRootLayer& s) { return s.showQuickRechargeAlertWithConfigId(A::kQuickChargeGold, goods(201), "快速购买-加金币"); }},
      {"showGoldNotenough", {idKey(A::kGoldNotEnough)},
       [](AlertRootLayer& s) { return s.showGoldNotenough(onlineRoom(), 12000, nullptr); }},
      {"showDiamondNotenoughAlert", {idKey(A::kDiamondNotEnough)},
       [](AlertRootLayer& s) { return s.showDiamondNotenoughAlert(50); }},
      {"showGoodsBuyAlert", {viewKey(pay::kGoodsBuyAlertView)},
       [](AlertRootLayer& s) { return s.showGoodsBuyAlert(goods(801), "商城"); }},
      {"showBuySuccessfulAlert", {idKey(A::kDiamondBuySuccess)},
       [](AlertRootLayer& s) { return s.showBuySuccessfulAlert(goods(801)); }},
      {"showBuyFailedAlert", {}, [](AlertRootLayer& s) { return s.showBuyFailedAlert(goods(801)); }},
      {"showPayFailedAlert", {idKey(A::kPayFailed)}, [](AlertRootLayer& s) { return s.showPayFailedAlert(order(201)); }},
      {"showPaySuccessAlert", {idKey(A::kPaySuccessAlert)},
       [](AlertRootLayer& s) { return s.showPaySuccessAlert(order(201)); }},
      {"showBrokePackageAlert", {idKey(A::kBrokePackage)},
       [](AlertRootLayer& s) { return s.showBrokePackageAlert(std::nullopt, false); }},
      {"showBeanPackageAlert", {idKey(A::kBeanPackage)}, [](AlertRootLayer& s) { return s.showBeanPackageAlert(); }},
      {"returning-player package", {idKey(A::kPackageReturnAlertLayer)},
       [](AlertRootLayer& s) {
         // The returning-player data has its own setter and does not go through setPackageInfo.
         // The two award entries differ in didAward, 2 for the first and 1 for the second, so the
         // dialog has to deal with both values. The end lies 86400 s, one day, after the opening.
         gMgr().getPackageManager().setHuiGuiInfo(Value::map(
             {{"today", 2},
              {"endTimestamp", RZTime::GetCurrentTime() + 86400},
              {"awardList", Value::list({Value::map({{"id", 1}, {"didAward", 2}, {"items", award()["items"]}}),
                                         Value::map({{"id", 2}, {"didAward", 1}, {"items", award()["items"]}})})},
              {"chargeInfo", Value::list({Value::map({{"gid", 526}, {"didBuy", 0}})})}}));
         return s.showRegisteredDialog(A::kPackageReturnAlertLayer, Value::map({{"pid", 5}}));
       }},
      {"back-to-peak package", {idKey(A::kPackage22AlertLayer)},
       [](AlertRootLayer& s) {
         // Stored under number 22 before the dialog is opened with the same pid; the two must
         // agree. maxGold has seven digits, which gives the dialog a long number to lay out.
         gMgr().getPackageManager().setPackageInfo(
             22, Value::map({{"maxGold", 1234567}, {"endTimestamp", RZTime::GetCurrentTime() + 86400}}));
         return s.showRegisteredDialog(A::kPackage22AlertLayer, Value::map({{"pid", 22}}));
       }},
      {"luck-change package", {idKey(A::kPackage07AlertLayer), viewKey("package.Package07AlertLayer")},
       [](AlertRootLayer& s) {
         // The luck-change package is switched on for this opening only.
         auto& on = packageServices().paramSwitch;
         // The reference is what makes the change reach the shared services; a plain copy would
         // only alter a local variable. The old function is saved so it can be put back below.
         auto before = on;
         on = [](std::string_view key) { return key == kConfigPackage07Open; };
         // The achievement is published while the switch is on and before the dialog opens. Moving
         // it above the replaced switch, or below the restore, would run it under the ordinary
         // setting.
         gMgr().getPackageManager().onPublish07PackageAchieve(Value::map({{"gold", 25000}, {"gid", 528}, {"pid", 7}}));
         auto dialog = s.showRegisteredDialog(A::kPackage07AlertLayer, Value::map({{"pid", 7}}));
         // The dialog is held in a local variable so that the old switch is back before the
         // callback returns. A question the dialog asks of the switch after this point gets the
         // ordinary answer again.
         on = before;
         return dialog;
       }},
      {"super ATM package", {idKey(A::kPackage37AlertLayer), viewKey("package.Package37AlertLayer")},
       [](AlertRootLayer& s) {
         // Two award steps with different goods: 570 from a minGold of 5000 and 571 from 9000.
         // With more than one step the dialog has a choice to make and not just a single row to
         // show.
         gMgr().getPackageManager().setPackageInfo(
             37, Value::map({{"awardList", Value::list({Value::map({{"gid", 570}, {"minGold", 5000}, {"items", award()["items"]}}),
                                                        Value::map({{"gid", 571}, {"minGold", 9000}, {"items", award()["items"]}})})}}));
         return s.showRegisteredDialog(A::kPackage37AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"table props package", {idKey(A::kPackage35AlertLayer), viewKey("package.Package35AlertLayer")},
       [](AlertRootLayer& s) {
         // The table props are on for this opening only.
         auto& open = packageServices().seatPropsOpen;
         auto before = open;
         open = [] { return true; };
         auto dialog = s.showRegisteredDialog(A::kPackage35AlertLayer, Value::map({{"isAuto", false}, {"roomLevel", 3}}));
         open = before;
         return dialog;
       }},
      {"lucky bag", {idKey(A::kPackage29AlertLayer), viewKey("package.Package29AlertLayer")},
       [](AlertRootLayer& s) {
         // The lucky bag, the fortune cat and the lucky shake use records of the same shape. They
         // differ in the pid, which appears both as the number they are stored under and inside
         // the record, so a copied entry needs both changed.
         gMgr().getPackageManager().setPackageInfo(
             29, Value::map({{"pid", 29}, {"gid", 780}, {"level", 1}, {"diamond", 20},
                             {"endTimestamp", RZTime::GetCurrentTime() + 3600}, {"items", award()["items"]}}));
         return s.showRegisteredDialog(A::kPackage29AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"fortune cat", {idKey(A::kPackage30AlertLayer), viewKey("package.Package30AlertLayer")},
       [](AlertRootLayer& s) {
         // Number 30 has to match in three places: the store call, the pid in the record and the
         // dialog id.
         gMgr().getPackageManager().setPackageInfo(
             30, Value::map({{"pid", 30}, {"gid", 780}, {"level", 1}, {"diamond", 20},
                             {"endTimestamp", RZTime::GetCurrentTime() + 3600}, {"items", award()["items"]}}));
         return s.showRegisteredDialog(A::kPackage30AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"lucky shake", {idKey(A::kPackage31AlertLayer), viewKey("package.Package31AlertLayer")},
       [](AlertRootLayer& s) {
         // As above with number 31. The dialog receives isAuto alone, so the offer has to come
         // from the info stored here.
         gMgr().getPackageManager().setPackageInfo(
             31, Value::map({{"pid", 31}, {"gid", 780}, {"level", 1}, {"diamond", 20},
                             {"endTimestamp", RZTime::GetCurrentTime() + 3600}, {"items", award()["items"]}}));
         return s.showRegisteredDialog(A::kPackage31AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"special-offer gold", {idKey(A::kPackage33AlertLayer), viewKey("package.Package33AlertLayer")},
       [](AlertRootLayer& s) {
         // This package is fed through its helper, as the answer to a successful trigger, and not
         // with setPackageInfo. The end time sits in that answer and is again one hour from the
         // opening.
         gMgr().getPackageManager().getPackageHelper(33).triggerSuccessful(
             Value::map({{"pid", 33}, {"price", 6}, {"endTimestamp", RZTime::GetCurrentTime() + 3600}}));
         return s.showRegisteredDialog(A::kPackage33AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"lucky package", {idKey(A::kPackage34AlertLayer), viewKey("package.Package34AlertLayer")},
       [](AlertRootLayer& s) {
         // Ten wheel cells with positions counted from 1, not from 0. drawPosition 3 below refers
         // to this numbering and so means the third cell pushed; it has to stay within 1 to 10.
         // All cells hold the same award, so the position is what tells them apart.
         Value cells = Value::list();
         for (int pos = 1; pos <= 10; ++pos) cells.push(Value::map({{"pos", pos}, {"items", award()["items"]}}));
         gMgr().getPackageManager().setPackageInfo(
             34, Value::map({{"pid", 34}, {"gid", 456}, {"drawTimes", 1}, {"progress", 2}, {"maxProgress", 10},
                             {"drawPosition", 3}, {"isDayEnd", false}, {"roulleteList", cells}}));
         return s.showRegisteredDialog(A::kPackage34AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"avenger package", {idKey(A::kPackage39AlertLayer), viewKey("package.Package39AlertLayer")},
       [](AlertRootLayer& s) {
         // The stored info holds nothing but the isAble flag; the goods id goes to the dialog as
         // an argument. Unlike the neighbouring packages this one is opened with isAuto true.
         gMgr().getPackageManager().setPackageInfo(39, Value::map({{"isAble", 1}}));
         return s.showRegisteredDialog(A::kPackage39AlertLayer, Value::map({{"isAuto", true}, {"gid", 476}}));
       }},
      {"showPackageAlert", {viewKey(pay::kPackageAlertView)},
       [](AlertRootLayer& s) { return s.showPackageAlert(404, {569.0f, 320.0f}); }},
      {"pay type picker", {viewKey(pay::kPayTypePickerView)},
       view(pay::kPayTypePickerView, Value::map({{"goodsId", 201}, {"reason", "商城"}}))},
      {"real-name form", {viewKey(pay::kCertificationView)}, view(pay::kCertificationView)},
      // feature dialogs
      {"showGainAwardAlert", {idKey(A::kGainAward)}, [](AlertRootLayer& s) { return s.showGainAwardAlert(award()); }},
      {"showLevelUp", {idKey(A::kLevelUp)}, [](AlertRootLayer& s) { return s.showLevelUp(3, 4); }},
      {"showNotice", {idKey(A::kNotice)},
     [](AlertRootLayer& s) {
       // The notice the server sent at login.
       gMgr().getNoticeManager().updateNoticeInfo(
           Value::map({{"id", 7},
                       {"content", Value::list({Value::map({{"text", "新版本上线啦"}, {"size", 30}})}).toJson()},
                       {"btnTitle", "知道了"},
                       {"actionInfo", Value::map().toJson()}}));
       // showNotice takes no argument, so the notice has to be in the manager before this call. In
       // that record content and actionInfo are JSON text made with toJson, not nested values, and
       // an action without data is the text of an empty map.
       return s.showNotice();
     }},
      {"relief", {viewKey(kReliefView)},
       view(kReliefView, Value::map({{"info", Value::map({{"id", A::kGoldRelief}, {"title", "救济金"}, {"msg", "祝您好运！"}})},
                                     {"data", reliefData()},
                                     {"isSingle", false}}))},
      {"showNewPlayerGift", {viewKey(kNewPlayerGiftView)}, [](AlertRootLayer& s) { return s.showNewPlayerGift(award()); }},
      {"showItemTimeOver", {viewKey(kItemTimeOverView)},
       [](AlertRootLayer& s) {
         // The expired item is listed with a count of 0, in the same items shape that award()
         // uses.
         return s.showItemTimeOver(Value::map({{"items", Value::list({Value::map({{"id", 7307}, {"count", 0}})})}}));
       }},
      {"showFeedbackAlert", {viewKey(kFeedbackView)}, [](AlertRootLayer& s) { return s.showFeedbackAlert(); }},
      {"showRechargeRankAlertLayer", {viewKey(kRechargeRankView)},
       [](AlertRootLayer& s) { return s.showRechargeRankAlertLayer(Value::map({{"startTime", 1699000000}})); }},
      {"showServiceProtocolAlertLayer", {idKey(A::kServiceProtocol)},
       [](AlertRootLayer& s) { return s.showServiceProtocolAlertLayer(); }},
      {"showPrivacyPolicyAlertLayer", {viewKey(kPrivacyPolicyView)},
       [](AlertRootLayer& s) { return s.showPrivacyPolicyAlertLayer(); }},
      {"showPrivacyPolicyWebDetailsAlertLayer", {viewKey(kPrivacyPolicyWebView)},
       [](AlertRootLayer& s) { return s.showPrivacyPolicyWebDetailsAlertLayer(); }},
      {"showAreaSelectAlertLayer", {viewKey(kAreaSelectView)},
       [](AlertRootLayer& s) { return s.showAreaSelectAlertLayer([](const std::vector<std::string>&) {}); }},
      {"equipment", {idKey(A::kEquipInfo)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kEquipInfo, Value::map()); }},
      {"player information", {viewKey(kPlayerInfoView)}, view(kPlayerInfoView, Value::map({{"record", playerRecord()}}))},
      {"seat player information", {viewKey(kSeatPlayerInfoView)},
       view(kSeatPlayerInfoView,
            Value::map({{"isSingle", false},
                        {"record", playerRecord()},
                        {"headRect", Value::map({{"x", 40}, {"y", 60}, {"width", 100}, {"height", 100}})}}))},
      {"VIP", {idKey(A::kVipAlertLayer)}, [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kVipAlertLayer, Value::map()); }},
      {"VIP level-up", {viewKey(kVipUpLevelEffectView)}, view(kVipUpLevelEffectView, Value::map({{"addlevel", 1}}))},
      {"showTitleCompleteAlert", {idKey(A::kCompleteTitle)},
       [](AlertRootLayer& s) { return s.showTitleCompleteAlert(Value::list({101, 205})); }},
      {"activity centre", {idKey(A::kActivity)}, [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kActivity, Value::map()); }},
      // The centre's other built-in tabs, each opened on its own (a tab the account is not
      // offered falls back to the first one).
      {"activity centre: special offer", {}, activityTab(kSpecialOfferGiftId)},
      {"activity centre: user welfare", {}, activityTab(kUserWelfare)},
      {"activity centre: diamonds to gold", {}, activityTab(kDiamondChange)},
      {"activity centre: exchange code", {}, activityTab(kExchangeCodeId)},
      {"activity centre: questionnaire", {}, activityTab(kQaId)},
      {"golden eggs", {idKey(A::kGoldenEggsAlertLayer)},
       [](AlertRootLayer& s) {
         // A fixed end far in the future, in the year 2096, in place of a time counted from now.
         // The value is above 2147483647, the limit of a signed 32-bit integer, so the LL suffix
         // keeps it 64 bits wide on every platform.
         return s.showRegisteredDialog(A::kGoldenEggsAlertLayer,
                                       Value::map({{"data", Value::map({{"status", 1}, {"endTimestamp", 4000000000LL}})}}));
       }},
      {"red packet reveal", {viewKey("ShouQiHongBaoAnimAlertLayer")},
       view("ShouQiHongBaoAnimAlertLayer", Value::map({{"money", 88}}))},
      {"vote rules", {viewKey("activity.vote.VoteRuleAlertLayer")},
       view("activity.vote.VoteRuleAlertLayer", Value::map({{"data", Value::map({{"ruleMsg", "每天助威"}})}}))},
      {"vote get-points", {viewKey("activity.vote.VoteGetPointAlertLayer")}, view("activity.vote.VoteGetPointAlertLayer")},
      {"vote ranking", {viewKey("activity.vote.VoteRankAlertLayer")},
       view("activity.vote.VoteRankAlertLayer", Value::map({{"voteId", 1}}))},
      {"sign-in wheel", {idKey(A::kShouQiHongBaoAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kShouQiHongBaoAlertLayer, Value::map()); }},
      {"sign-in wheel by path", {viewKey("SignAlertLayer")}, view("SignAlertLayer")},
      {"item card", {viewKey("sign.SignCellInfoLayer")},
       view("sign.SignCellInfoLayer", Value::map({{"data", Value::map({{"id", 101}, {"count", 3000}})}, {"bottomStr", "获奖后请前往“邮件”领奖"}}))},
      {"item detail", {idKey(A::kItemDetail), viewKey("bag.ItemDetailLayer")},
       [](AlertRootLayer& s) {
         // The cell rectangle is passed as a list of four numbers, while the seat player dialog
         // takes its headRect as a map with named fields. The two forms are not interchangeable.
         // No real bag cell is needed for the opening, as the numbers are fixed.
         return s.showRegisteredDialog(A::kItemDetail, Value::map({{"data", Value::map({{"id", 5101}, {"count", 4}})},
                                                                   {"itemCellRect", Value::list({300, 200, 100, 100})}}));
       }},
      {"sale", {viewKey("bag.SaleItemLayer")},
       view("bag.SaleItemLayer", Value::map({{"data", Value::map({{"id", 5001}, {"count", 5}})}}))},
      {"timed sale", {viewKey("bag.SaleTimeItemLayer")},
       view("bag.SaleTimeItemLayer", Value::map({{"data", Value::map({{"id", 3002}, {"count", 7}, {"bid", 2}})}}))},
      {"merge", {viewKey("bag.MergeFragmentLayer")},
       view("bag.MergeFragmentLayer", Value::map({{"data", Value::map({{"id", 5001}, {"count", 45}})}}))},
      {"equipment picker", {idKey(A::kEquipPicker), viewKey("bag.EquipPickerLayer")},
       [](AlertRootLayer& s) {
         // Takes a part number in place of item data, with the same sample rectangle as the item
         // detail.
         return s.showRegisteredDialog(A::kEquipPicker,
                                       Value::map({{"partId", 2}, {"itemCellRect", Value::list({300, 200, 100, 100})}}));
       }},
      {"privilege sign-in", {viewKey("CustomizedSignAlertLayer")}, view("CustomizedSignAlertLayer", Value::map({{"isAuto", false}}))},
      {"privilege rules", {viewKey("CustomizedSignHelpLayer")}, view("CustomizedSignHelpLayer")},
      {"treasure chest", {viewKey("TreasureChestAlertLayer")}, view("TreasureChestAlertLayer")},
      {"surpass invitation", {viewKey("surpass.SurpassInviteAlertLayer")}, view("surpass.SurpassInviteAlertLayer")},
      {"surpass progress", {viewKey("surpass.SurpassInfoAlertLayer")}, view("surpass.SurpassInfoAlertLayer")},
      {"titles", {idKey(A::kTitleAlertLayer)}, [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kTitleAlertLayer, Value::map()); }},
      {"showSettingAlertLayer", {idKey(A::kSettingAlertLayer)}, [](AlertRootLayer& s) { return s.showSettingAlertLayer(); }},
      {"showRulesAlertLayer", {idKey(A::kRulesAlertLayer), viewKey("game.rules.RulesAlertLayer")},
       [](AlertRootLayer& s) { return s.showRulesAlertLayer(Value::map({{"markTabId", 1}, {"hallId", 103}})); }},
      {"showUploadHead", {viewKey(kUploadHeadView)},
       [pictureFolder](AlertRootLayer& s) { return s.showUploadHead(pictureFile(pictureFolder), Value()); }},
      {"table chat", {viewKey(kChatAlertView)}, view(kChatAlertView)},
      {"showTaskAlertLayer", {idKey(A::kTaskAlertLayer)}, [](AlertRootLayer& s) { return s.showTaskAlertLayer(Value::map()); }},
      {"switch account", {idKey(A::kSwitchAccount)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kSwitchAccount, Value::map(), false); }},
      {"profile", {idKey(A::kDetailedInfoAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kDetailedInfoAlertLayer, Value::map()); }},
      {"head picture source", {idKey(A::kCameraChoiceAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kCameraChoiceAlertLayer, Value::map()); }},
      {"bind phone", {idKey(A::kBindPhoneAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kBindPhoneAlertLayer, Value::map()); }},
      {"phone bound", {idKey(A::kBindPhoneSuccessfulAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kBindPhoneSuccessfulAlertLayer, Value::map()); }},
      {"change phone", {idKey(A::kChangePhoneAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kChangePhoneAlertLayer, Value::map()); }},
      {"red-packet card exchange", {viewKey("ExchangeHongBaoKaLayer")},
       view("ExchangeHongBaoKaLayer", Value::map({{"data", Value::map({{"id", 7501}, {"count", 1}, {"bid", 9}})}}))},
      {"phone credit exchange", {viewKey("ExchangeHuafeiLayer")},
       view("ExchangeHuafeiLayer", Value::map({{"data", Value::map({{"id", 7307}, {"count", 1}, {"bid", 8}})}}))},
      {"real goods exchange", {viewKey("ExchangeRealLayer")},
       view("ExchangeRealLayer", Value::map({{"data", Value::map({{"id", 10107}, {"count", 1}, {"bid", 7}})}}))},
      {"mail box", {idKey(A::kMessageAlertLayer)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kMessageAlertLayer, Value::map()); }},
      {"login help", {viewKey(LoginHelpAlertLayer::kViewPath)},
       [](AlertRootLayer& s) { return s.showRegisteredView(LoginHelpAlertLayer::kViewPath, Value::map(), false); }},
      {"table settings", {viewKey(kGameSettingView)}, view(kGameSettingView)},
      {"ranked match", {idKey(A::kRank)},
       [](AlertRootLayer& s) { return s.showRegisteredDialog(A::kRank, Value::map({{"entranceName", "大厅"}})); }},
      {"ranked-match notice", {idKey(A::kRankmatchNoticeAlertLayer)},
       [](AlertRootLayer& s) {
         // The notice gets its match and its round directly in the arguments, so nothing is stored
         // in a manager first. The times are text of the form hh:mm:ss, here a round of 90 minutes
         // from 20:00:00 to 21:30:00. hallIds is a list even for a single hall.
         return s.showRegisteredDialog(
             A::kRankmatchNoticeAlertLayer,
             Value::map({{"signUpFlag", false},
                         {"modelData", Value::map({{"id", 3}, {"title", "血战到底"}, {"hallIds", Value::list({203})}})},
                         {"roundData", Value::map({{"id", 72}, {"startTime", "20:00:00"}, {"endTime", "21:30:00"},
                                                   {"awardName", "10元话费"}})}}));
       }},
      {"real-time settlement", {viewKey("game.seat.RealTimeSettleLayer")},
       view("game.seat.RealTimeSettleLayer", Value::map({{"modeType", 1}}))},
      {"package 23", {idKey(A::kPackage23AlertLayer), viewKey("package.Package23AlertLayer")}, packageByNumber(23)},
      {"package 24", {idKey(A::kPackage24AlertLayer), viewKey("package.Package24AlertLayer")}, packageByNumber(24)},
      {"package 25", {idKey(A::kPackage25AlertLayer), viewKey("package.Package25AlertLayer")}, packageByNumber(25)},
      {"package 26", {idKey(A::kPackage26AlertLayer), viewKey("package.Package26AlertLayer")}, packageByNumber(26)},
      {"package 27", {idKey(A::kPackage27AlertLayer), viewKey("package.Package27AlertLayer")}, packageByNumber(27)},
      {"package 28", {idKey(A::kPackage28AlertLayer), viewKey("package.Package28AlertLayer")}, packageByNumber(28)},
      {"package 18", {idKey(A::kPackage18AlertLayer), viewKey("package.Package18AlertLayer")},
       [](AlertRootLayer& s) {
         // The data goes in the way a server answer does, through getPackageInfoSuccessful. The
         // end is kept under showEndTimestamp, not endTimestamp as in the other packages, and lies
         // 600 s, ten minutes, after the opening.
         gMgr().getPackageManager().getPackageInfoSuccessful(
             18, Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", RZTime::GetCurrentTime() + 600}}));
         return s.showRegisteredDialog(A::kPackage18AlertLayer, Value::map({{"pid", 18}}));
       }},
      {"first-recharge package", {idKey(A::kPackage20AlertLayer), viewKey("package.Package20AlertLayer")},
       [](AlertRootLayer& s) {
         // The offer travels in the arguments under "data", and no package info is stored before
         // the opening.
         return s.showRegisteredDialog(A::kPackage20AlertLayer,
                                       Value::map({{"data", Value::map({{"gid", 418}, {"endDays", 8}, {"cost", 198}})}}));
       }},
      {"lucky pick-one-of-three package", {idKey(A::kPackage38AlertLayer), viewKey("package.Package38AlertLayer")},
       [](AlertRootLayer& s) {
         // Also handed over as a server answer. The record stands at step 1 of 3 and one item is
         // already chosen, at position 1, so the dialog opens partly filled and still open to
         // buying.
         gMgr().getPackageManager().getPackageInfoSuccessful(
             38, Value::map({{"pid", 38}, {"gid", 418}, {"progress", 1}, {"maxProgress", 3}, {"isAbleBuy", true},
                             {"chooseItems", Value::list({Value::map({{"pos", 1}, {"id", 201}, {"count", 10}})})}}));
         return s.showRegisteredDialog(A::kPackage38AlertLayer, Value::map({{"isAuto", false}}));
       }},
      {"package 36", {idKey(A::kPackage36AlertLayer), viewKey("package.Package36AlertLayer")},
       [](AlertRootLayer& s) {
         // Goes through the trigger helper like the special-offer gold, but with a price of 0
         // where that one has 6, which covers the case of an offer without a price.
         gMgr().getPackageManager().getPackageHelper(36).triggerSuccessful(
             Value::map({{"pid", 36}, {"price", 0}, {"endTimestamp", RZTime::GetCurrentTime() + 3600}}));
         return s.showRegisteredDialog(A::kPackage36AlertLayer, Value::map({{"pid", 36}}));
       }},
  };
}

}  // namespace mj
