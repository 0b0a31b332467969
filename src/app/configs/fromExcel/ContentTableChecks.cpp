/*
 * Cross-checks the content tables against each other and appends a line of text for each finding
 * to the caller's problem list. The entry point builds one context with the goods, the items and
 * the halls, then passes it through ten topic checks. A topic check typically builds its tables,
 * takes over the problems they found while reading, and then follows the ids in their rows into
 * other tables. A finding does not stop the run, so one pass reports problems from many tables.
 * The goods and items are not changed after the context is built, so the order of the checks
 * decides only the order of the messages.
 */
#include "app/configs/fromExcel/ContentTableChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuffIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/configs/fromExcel/AccountTables.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/configs/fromExcel/ButtonTables.h"
#include "app/configs/fromExcel/DailyTables.h"
#include "app/configs/fromExcel/EquipTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GameToastTables.h"
#include "app/configs/fromExcel/GoodsTables.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/configs/fromExcel/NoticeTables.h"
#include "app/configs/fromExcel/PackageTables.h"
#include "app/configs/fromExcel/PriceLadderTables.h"
#include "app/configs/fromExcel/PropTables.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/RuleViewerTables.h"
#include "app/configs/fromExcel/StoreTables.h"
#include "app/configs/fromExcel/VipTables.h"

namespace mj::excel {
namespace {

std::string str(std::int64_t v) { return std::to_string(v); }

// Copies the problems over in their order. The two lists must be different objects, since
// inserting a vector's own range into itself is not allowed.
void take(Problems& into, const Problems& from) { into.insert(into.end(), from.begin(), from.end()); }

// Every goods row as it ships, whatever build or filter of the run would keep.
struct AllGoods {
  // Reads the goods table without the filter of the catalogue. A row that `readGoodsRow` refuses
  // is left out, so a table that refers to it gets a "not in GoodsClientConfig" message as well.
  AllGoods() {
    Problems ignored;  // the catalogue's own reading reports them
    forEachRow(GoodsCatalogue::kModule, table(GoodsCatalogue::kModule), ignored, [&](RowReader& r, std::size_t) {
      GoodsRow g;
      // `emplace` leaves an existing entry alone, so the first row of a repeated id is the one
      // later checks compare with.
      if (readGoodsRow(r, g)) byId.emplace(g.id, std::move(g));
    });
  }
  const GoodsRow* getGoodsWithId(std::int64_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : &it->second;
  }
  const std::map<std::int64_t, GoodsRow>& all() const { return byId; }
  std::map<std::int64_t, GoodsRow> byId;
};

// The state shared by the topic checks. It holds references to the caller's problem list and hall
// table, so both must outlive it. The goods and items are its own, built once here so that the
// checks need not read them again.
struct Context {
  Context(Problems& problems, const HallTable& hallTable) : p(problems), halls(hallTable) {}
  Problems& p;
  const HallTable& halls;
  AllGoods goods;
  ItemCatalogue items = ItemCatalogue(table(ItemCatalogue::kModule));

  // Reports an unknown goods id and returns nothing, so the caller goes on either way. A caller
  // that needs the row itself must look it up and handle null. The same id named in two places
  // gives two messages, told apart by `where`.
  void needGoods(std::string_view where, std::int64_t gid) {
    if (!goods.getGoodsWithId(gid))
      p.push_back(std::string(where) + ": goods " + str(gid) + " is not in GoodsClientConfig");
  }
  void needItem(std::string_view where, std::int64_t id) {
    if (!items.getItemConfigDataWithId(id))
      p.push_back(std::string(where) + ": item " + str(id) + " is not in ItemConfig");
  }
  // Judges each entry twice, on its id and on its count: an unknown item with count 0 gives two
  // messages. An empty list passes, so a table that must give something has to test for that
  // itself, as the goods check does.
  void needItems(std::string_view where, const std::vector<ItemCount>& list) {
    for (const auto& e : list) {
      needItem(where, e.id);
      if (e.count <= 0) p.push_back(std::string(where) + ": item " + str(e.id) + " counts " + str(e.count));
    }
  }
  // Null for an unknown id; the callers test the pointer before they read a type.
  const ItemRow* item(std::int64_t id) const { return items.getItemConfigDataWithId(id); }
};

// Checks what each goods gives, then the table that maps an item to the goods selling it, and last
// the two payment tables, which are built just to collect their reading problems.
void checkGoodsAndPay(Context& c) {
  // The catalogue is built for its problems alone. The loop below walks the unfiltered rows
  // instead, so goods that a filter would drop are checked too.
  take(c.p, GoodsCatalogue(table(GoodsCatalogue::kModule), GoodsFilter{}).problems());
  for (const auto& [id, g] : c.goods.all()) {
    const std::string where = "GoodsClientConfig goods " + str(id);
    c.needItems(where, g.items);
    c.needItems(where, g.firstItems);
    c.needItems(where, g.vipItems);
    // Asked of the ordinary items only: the first-purchase and VIP lists may be empty.
    if (g.items.empty()) c.p.push_back(where + ": gives nothing");
    // 0 stands for goods not tied to a single item.
    if (g.itemId != 0) c.needItem(where, g.itemId);
    if (g.payAlertType < 1 || g.payAlertType > 4 || g.paySuccessType < 1 || g.paySuccessType > 4) {
      c.p.push_back(where + ": `payAlertType` or `paySuccessType` is not 1 to 4");
    }
  }
  ItemBuyTable props(table(ItemBuyTable::kModule));
  take(c.p, props.problems());
  for (const auto& [item, gid] : props.all()) {
    const std::string where = "ItemBuyConfig item " + str(item);
    c.needGoods(where, gid);
    c.needItem(where, item);
    // The link must hold in both directions: if item 12 maps to goods 40, goods 40 must name item
    // 12. When the goods are missing the test is skipped, as `needGoods` has reported that
    // already.
    if (const GoodsRow* g = c.goods.getGoodsWithId(gid); g && g->itemId != item)
      c.p.push_back(where + ": goods " + str(gid) + " sells another item");
  }
  take(c.p, PayTypeTable(table(PayTypeTable::kModule), {}).problems());
  take(c.p, PayErrorScores(table(PayErrorScores::kModule)).problems());
}

// Follows the type and quality of every item, then the tables built on item types: the bag tabs,
// which list types, and the coupons, which must be items of one type.
void checkItems(Context& c) {
  take(c.p, c.items.problems());
  ItemTypeTable types(table(ItemTypeTable::kModule));
  QualityTable qualities(table(QualityTable::kModule));
  take(c.p, types.problems());
  take(c.p, qualities.problems());
  for (const auto& it : c.items.all()) {
    const std::string where = "ItemConfig item " + str(it.id);
    if (!types.nameOf(it.type)) c.p.push_back(where + ": type " + str(it.type) + " is not in ItemTypeConfig");
    // Quality 0 means the item has none, so it needs no row.
    if (it.qa != 0 && !qualities.getItemQualityDataWithId(it.qa))
      c.p.push_back(where + ": quality " + str(it.qa) + " is not in QaConfig");
  }
  for (const auto& q : qualities.rows()) {
    // Both colours are parsed on demand by the row, and a failed parse shows up as an empty
    // result. One message covers either or both.
    if (!q.frameColor() || !q.textColor())
      c.p.push_back("QaConfig quality " + str(q.id) + ": a colour is not six hex digits");
  }
  BagTabTable tabs(table(BagTabTable::kModule));
  take(c.p, tabs.problems());
  // The bag opens on this tab, so it must exist whatever other tabs the table holds.
  if (!tabs.getTabDataWithId(BagTabTable::kAllTabId)) c.p.push_back("BagTabConfig: no tab 4 to open on");
  for (const auto& t : tabs.getBagTabDataArr()) {
    for (auto type : t.typeList) {
      if (!types.nameOf(type))
        c.p.push_back("BagTabConfig tab " + str(t.tid) + ": type " + str(type) + " is not in ItemTypeConfig");
    }
  }
  CouponTable coupons(table(CouponTable::kModule));
  take(c.p, coupons.problems());
  for (const auto& [id, coupon] : coupons.all()) {
    const ItemRow* it = c.item(id);
    // The null test stands first because the type is read from the same pointer. An id without an
    // item and an item of another type give the same message.
    if (!it || it->type != 74)
      c.p.push_back("CouponSumConfig coupon " + str(id) + ": not a coupon item (type 74) of ItemConfig");
  }
}

// Checks equipment in both directions: every equipment item needs its rows in the side tables, and
// the rows of those tables must lead back to an item of a fitting type. One direction alone would
// miss either an item without its data or a row left behind by a removed item.
void checkEquipment(Context& c) {
  EquipTables equip(table(EquipPartTable::kModule), table(EquipBuffTable::kModule),
                    table(EquipEvaluationTable::kModule), table(DeskTable::kModule),
                    table(CardBackgroundTable::kModule), table(MergeTable::kModule));
  take(c.p, equip.problems());
  for (const auto& it : c.items.all()) {
    // Types 30 to 35 are the equipment; the bounds are both included and are repeated in the
    // reverse checks below, so a new type has to be added in each place.
    if (it.type < 30 || it.type > 35) continue;
    const std::string where = "equipment " + str(it.id);
    if (!equip.parts().partOfType(it.type)) c.p.push_back(where + ": no part takes type " + str(it.type));
    if (!equip.buffs().find(it.id)) c.p.push_back(where + ": no row in EquipBuffConfig");
    if (!equip.evaluations().all().contains(it.id)) c.p.push_back(where + ": no row in EquipEvaluationConfig");
    // Two types need a further row beside the buff and evaluation ones: 34 in the desk table and
    // 35 in the card backs. An item of type 30 passes without either.
    if (it.type == 34 && !equip.desks().find(it.id)) c.p.push_back(where + ": no row in DeskConfig");
    if (it.type == 35 && !equip.backs().find(it.id)) c.p.push_back(where + ": no row in CardBackgroundConfig");
  }
  // Id 0 passes, because the desk and card-back tables use row 0 for "nothing equipped". Any other
  // id must be an item of exactly the given type, so a card back listed among the desks is
  // reported.
  auto needEquipment = [&](std::string_view where, std::int64_t id, std::int64_t type) {
    const ItemRow* it = c.item(id);
    if (id != 0 && (!it || it->type != type))
      c.p.push_back(std::string(where) + ": " + str(id) + " is not an item of type " + str(type));
  };
  // The reverse direction: a buff row is accepted for any of the six equipment types, without
  // asking which one.
  for (const auto& [id, b] : equip.buffs().all()) {
    const ItemRow* it = c.item(id);
    if (!it || it->type < 30 || it->type > 35)
      c.p.push_back("EquipBuffConfig item " + str(id) + ": not an equipment item");
  }
  for (const auto& [id, v] : equip.evaluations().all()) {
    const ItemRow* it = c.item(id);
    if (!it || it->type < 30 || it->type > 35)
      c.p.push_back("EquipEvaluationConfig item " + str(id) + ": not an equipment item");
  }
  for (const auto& d : equip.desks().rows()) needEquipment("DeskConfig", d.id, 34);
  for (const auto& b : equip.backs().rows()) needEquipment("CardBackgroundConfig", b.id, 35);
  // The rows that `needEquipment` lets through are required here. Without them a table with no
  // cloth or tiles with no back would have nothing to be drawn from.
  if (!equip.desks().find(0)) c.p.push_back("DeskConfig: no row 0 for a table without a cloth");
  if (!equip.backs().find(0)) c.p.push_back("CardBackgroundConfig: no row 0 for tiles without a back");
  for (const auto& [fid, m] : equip.merges().all()) {
    const std::string where = "MergeConfig fragment " + str(fid);
    const ItemRow* frag = c.item(fid);
    // Three conditions share one message: the fragment exists, its type is 50 to 57, and its merge
    // flag is set. The order matters, as the later two read the item.
    if (!frag || frag->type < 50 || frag->type > 57 || !frag->enableHe)
      c.p.push_back(where + ": not a mergeable fragment of ItemConfig");
    c.needItem(where, m.mergeId);
  }
  // The other direction of the recipe check. It goes by the flag alone and not by the type, so a
  // flagged item outside 50 to 57 needs a recipe as well.
  for (const auto& it : c.items.all()) {
    if (it.enableHe && !equip.merges().find(it.id))
      c.p.push_back("ItemConfig item " + str(it.id) + ": mergeable without a recipe");
  }
}

// Ties together the props thrown at a table, the goods that sell them and the buffs they cause. A
// prop must be an item of the right type, must be on sale, and may cause only buffs that have a
// row.
void checkProps(Context& c) {
  SeatPropsTable seat(table(SeatPropsTable::kModule));
  BuffTable buffs(table(BuffTable::kModule));
  BuffPropsTable actions(table(BuffPropsTable::kModule));
  // Used for lookups only; its reading problems were taken over by the goods check, and taking
  // them again would list them twice.
  ItemBuyTable buy(table(ItemBuyTable::kModule));
  take(c.p, seat.problems());
  take(c.p, buffs.problems());
  take(c.p, actions.problems());
  for (const auto& row : seat.rows()) {
    const std::string where = "SeatPropsConfig prop " + str(row.itemId);
    const ItemRow* it = c.item(row.itemId);
    if (!it || it->type < 200 || it->type > 202) c.p.push_back(where + ": not a table prop (types 200 to 202)");
    if (!buy.goodsIdForItem(row.itemId)) c.p.push_back(where + ": no goods in ItemBuyConfig");
    // Each level is judged by itself, so a list of 0, 3 and 7 gives two messages, for 0 and for 7.
    // An empty list gives none.
    for (auto level : row.roomLevels) {
      if (level < 1 || level > 6) c.p.push_back(where + ": room level " + str(level) + " is not 1 to 6");
    }
  }
  // These three buffs are named in the code and not found through any table, so a missing row
  // would not come to light by following ids. The lookup of the show priority serves as the test
  // for the row.
  for (auto id : {BuffIdConfig::kDoubleGoldBuff, BuffIdConfig::kGoldLoseShieldBuff, BuffIdConfig::kCupAddBuff}) {
    if (!buffs.getShowPriorityByBuffId(id)) c.p.push_back("BuffConfig: no row for buff " + str(id));
  }
  // A prop that is not a seat prop is reported once, and its buffs are still checked, so both
  // kinds of mistake appear in the same run.
  for (const auto& [item, list] : actions.all()) {
    if (!seat.getSeatPropsConfigWithItemId(item))
      c.p.push_back("BuffPropsConfig prop " + str(item) + ": not in SeatPropsConfig");
    for (const auto& a : list) {
      if (!buffs.getShowPriorityByBuffId(a.buffId))
        c.p.push_back("BuffPropsConfig prop " + str(item) + ": buff " + str(a.buffId) + " is not in BuffConfig");
    }
  }
}

// Checks dialogs and toasts from two sides: the rows in the tables must be well formed, and the
// ids that the code names must have a row. Button styles are read first because the dialog rows
// refer to them.
void checkDialogs(Context& c) {
  ButtonStyleTable buttons(table(ButtonStyleTable::kModule));
  take(c.p, buttons.problems());
  // Works on a copy, since the table adds a template column to its rows and may rewrite their
  // text.
  AlertTable alerts(tableCopy(AlertTable::kModule));
  take(c.p, alerts.problems());
  for (auto id : alerts.ids()) {
    const std::string where = "AlertConfig dialog " + str(id);
    // Rows are for plain message dialogs; an id outside that group is reported here but its
    // buttons are still checked below.
    if (!AlertId::isMessageAlertId(static_cast<int>(id)))
      c.p.push_back(where + ": a dialog with a view of its own has no row here");
    // The dereference relies on `id` coming from `alerts.ids()`, so the lookup finds its row. No
    // values are passed, so the text keeps its placeholders.
    const AlertText t = AlertTable::textOf(*alerts.getAlertData(id));
    // A button without a title is not shown, so its style is not looked at. With a title, the
    // style must exist, or there would be nothing to build the button from.
    if (!t.leftBtnTitle.empty() && !buttons.find(t.leftBtnType))
      c.p.push_back(where + ": left button style " + str(t.leftBtnType) + " is not in ButtonConfig");
    if (!t.rightBtnTitle.empty() && !buttons.find(t.rightBtnType))
      c.p.push_back(where + ": right button style " + str(t.rightBtnType) + " is not in ButtonConfig");
  }
  using namespace AlertId;
  // The dialogs that must have a row. The list is kept by hand: an id added to `AlertId` is not
  // covered until it is named here too, and a row the code does not name is no fault.
  static constexpr int kMessageDialogs[] = {kExit1,
                                            kExit2,
                                            kExit3,
                                            kExit4,
                                            kExit5,
                                            kNetworkError,
                                            kSaveProfile,
                                            kBuySuccessful,
                                            kGoldNotEnough,
                                            kBeanNotEnough,
                                            kOnlineDownRoom,
                                            kSingleDownRoom,
                                            kOnlineBroke,
                                            kSingleBroke,
                                            kXueZhanBroke,
                                            kUpRoom,
                                            kGoldRelief,
                                            kBeanRelief,
                                            kSetTitle,
                                            kForceExit,
                                            kExistGame,
                                            kHasNewVersion,
                                            kSignInfo,
                                            kQuickChargeGold,
                                            kQuickChargeDiamond,
                                            kQuickChargeBean,
                                            kCallService,
                                            kSaleSuccessful,
                                            kSaleFailed,
                                            kPayFailed,
                                            kBuyFailed,
                                            kVipBuySuccessful,
                                            kBuySuccessfulWithGift,
                                            kForceUpRoom,
                                            kUpSingleRoom,
                                            kNewPlayerGift,
                                            kSingleNewPlayerGift,
                                            kSingleForceExit,
                                            kItemTimeOver,
                                            kLoginAgain,
                                            kGetVipPoint,
                                            kSingleXueZhanBroke,
                                            kShopRechargeCurrencyDetail,
                                            kBrokePackageCloseWarning,
                                            kRechargeSecondaryConfirmation,
                                            kDiamondBuySuccess,
                                            kUserLevelDesc,
                                            kDiamondNotEnough,
                                            kRankmatchDidSignup,
                                            kExchangeHuafeiSuccessful,
                                            kExchangeHuafeiFailed,
                                            kExchangeRealSuccessful,
                                            kExchangeRealFailed,
                                            kExchangeRealConfirm,
                                            kQianyiTipUpdate,
                                            kQianyiForceUpdate,
                                            kQianyiGetAward,
                                            kQianyiGetAwardFailed,
                                            kTirggerPackageSecondConfirm,
                                            kUseItemLevelNotEnough,
                                            kSeatUpRoomHint,
                                            kGuestLoginHint,
                                            kHongBaoNotEnough,
                                            kCopyHongBaoCode,
                                            kShouQiHongBaoRule,
                                            kLoginAgainNoSingle,
                                            kNetworkErrorNoSingle,
                                            kNetworkErrorNoHome,
                                            kRechargeCarnivalBackupPackage,
                                            kRechargeCarnivalRule,
                                            kMoneyPooRule,
                                            kSumOfMoneyNotEnough,
                                            kDeleteMessage,
                                            kDeleteAllMessage,
                                            kPackage36GetAwards,
                                            kSurpassDownRoom,
                                            kSurpassBroke,
                                            kSurpassTPSecondConfirm,
                                            kSurpassForceExit,
                                            kSurpassXueZhanBroke,
                                            kSurpassGameRule,
                                            kSpecialGoodsBuySuccess,
                                            kPicActionRule,
                                            kMiniGameGoldNotEnough,
                                            kMiniGameReturnToSeat,
                                            kMiniGameClosed,
                                            kCouponVersionError,
                                            kExchangeHongBaoKaConfirm,
                                            kP36ExpireWarming,
                                            kADDidClosedWarming,
                                            kDiamondBuySuccessGoSeat,
                                            kDiamondBuySuccessGoUse,
                                            kSignADDidClosedWarming,
                                            kDisagreePrivacyPolicy,
                                            kCertificationWarming,
                                            kPaySuccessAlert,
                                            kPayAlert,
                                            kSingleUnfinishedHandCharged};
  // Fetched once for the whole loop, as each call builds a new vector.
  const auto ids = alerts.ids();
  for (int id : kMessageDialogs) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) c.p.push_back("AlertConfig: no row for dialog " + str(id));
  }
  take(c.p, AlertGiftDesc(table(AlertGiftDesc::kModule)).problems());
  ToastTable toasts(tableCopy(ToastTable::kModule));
  take(c.p, toasts.problems());
  const auto toastIds = toasts.ids();
  for (int id : {ToastId::kInputFeedback, ToastId::kInputFeedbackError, ToastId::kFeedbackSuccess,
                 ToastId::kNetwordNotAvailable, ToastId::kFragmentNotEnough, ToastId::kInputNicknameError,
                 ToastId::kNicknameTooLong, ToastId::kChatTooFast, ToastId::kDidCloseChat}) {
    // The ids are searched before the row is fetched because `getToastData` writes an error line
    // for an unknown id. A missing toast thus ends up in the problem list alone and not in the log
    // as well.
    const Value* row =
        std::find(toastIds.begin(), toastIds.end(), id) == toastIds.end() ? nullptr : toasts.getToastData(id);
    // A missing row and a bad row are separate cases, so a toast gives at most one message.
    // `showTime` is tested for being a number before it is compared: a text "2" fails the first
    // test, and 0 or a negative number the second.
    if (!row) c.p.push_back("ToastConfig: no row for toast " + str(id));
    else if (!row->get("content").isString() || !row->get("showTime").isNumber() ||
             row->get("showTime").asDouble() <= 0) {
      c.p.push_back("ToastConfig toast " + str(id) + ": needs a `content` and a `showTime` above 0");
    }
  }
}

// A navigation action of a table row: a known action whose hall or shop tab exists.
void checkAction(Context& c, std::string_view where, std::int64_t actionId, const Value& params,
                 const StoreTables& store) {
  // Action 0 means the row leads nowhere and passes. The hall and tab tests below run even after
  // an unknown action, so one row can give several messages.
  if (actionId != 0 && !EventActionId::isKnownId(actionId))
    c.p.push_back(std::string(where) + ": action " + str(actionId) + " is no EventActionId");
  // A hall is looked up only when the parameter is an integer; a row without one has nothing to
  // check.
  if (params["hallId"].isInt() && !c.halls.find(params["hallId"].asInt())) {
    c.p.push_back(std::string(where) + ": hall " + str(params["hallId"].asInt()) + " is not in HallConfig");
  }
  // `tabId` is read as a shop tab only for the action that opens the shop. For another action the
  // same name is left unjudged, since it need not mean a shop tab there.
  if (params["tabId"].isInt() && actionId == EventActionId::kShowStoreScene) {
    const auto tid = params["tabId"].asInt();
    if (std::none_of(store.tabs().begin(), store.tabs().end(), [&](const StoreTab& t) { return t.tid == tid; })) {
      c.p.push_back(std::string(where) + ": shop tab " + str(tid) + " is not in StoreTabConfig");
    }
  }
}

// Checks the shop first and then the tables of goals, daily offers and notices. The shop has to
// come first because achievements and tasks can lead to one of its tabs, which `checkAction` looks
// up in `store`.
void checkLiveOps(Context& c) {
  StoreTables store(table(StoreTables::kGoodsModule), table(StoreTables::kTabModule),
                    table(StoreTables::kSubTabModule));
  take(c.p, store.problems());
  for (const auto& g : store.goods()) {
    const std::string where = "StoreConfig goods " + str(g.id);
    c.needGoods(where, g.id);
    if (std::none_of(store.tabs().begin(), store.tabs().end(), [&](const StoreTab& t) { return t.tid == g.tid; })) {
      c.p.push_back(where + ": tab " + str(g.tid) + " is not in StoreTabConfig");
    }
    // Sub-tab 0 means the goods sit directly on the tab. Otherwise the sub-tab must exist and
    // belong to the same tab: goods on tab 2 whose sub-tab has parent 3 are reported.
    if (g.subTid != 0) {
      auto sub = std::find_if(store.subTabs().begin(), store.subTabs().end(),
                              [&](const StoreSubTab& s) { return s.tid == g.subTid; });
      if (sub == store.subTabs().end() || sub->parentTab() != g.tid)
        c.p.push_back(where + ": sub-tab " + str(g.subTid) + " is not a sub-tab of tab " + str(g.tid));
    }
  }
  // Tabs 1 to 7 are required by number, even when no goods stand on them.
  for (std::int64_t tid = 1; tid <= 7; ++tid) {
    if (std::none_of(store.tabs().begin(), store.tabs().end(), [&](const StoreTab& t) { return t.tid == tid; }))
      c.p.push_back("StoreTabConfig: no tab " + str(tid));
  }
  for (const auto& s : store.subTabs()) {
    // The parent must exist and also be marked as having sub-tabs. Either failing gives the same
    // message, since the sub-tab could not be reached in both cases.
    if (std::none_of(store.tabs().begin(), store.tabs().end(),
                     [&](const StoreTab& t) { return t.tid == s.parentTab() && t.hasSubTab; })) {
      c.p.push_back("StoreSubTabConfig sub-tab " + str(s.tid) + ": its tab " + str(s.parentTab()) + " has no sub-tabs");
    }
  }

  // Kept for the titles further down, which name achievements by id.
  AchievementTable achievements(table(AchievementTable::kModule));
  take(c.p, achievements.problems());
  for (const auto& a : achievements.rows()) {
    const std::string where = "AchievementConfig achievement " + str(a.id);
    c.needItems(where, a.items);
    checkAction(c, where, a.actionId, a.params, store);
  }
  TaskTable tasks(table(TaskTable::kModule));
  take(c.p, tasks.problems());
  for (const auto& t : tasks.rows()) {
    const std::string where = "TaskConfig task " + str(t.id);
    c.needItems(where, t.items);
    checkAction(c, where, t.actionId, t.params, store);
  }
  // A title must name achievements that exist, or it would depend on something a player cannot
  // complete. The table also serves the robot check that follows.
  TitleTable titles(table(TitleTable::kModule));
  take(c.p, titles.problems());
  for (const auto& t : titles.rows()) {
    for (auto a : t.achievements) {
      if (!achievements.find(a))
        c.p.push_back("TitleConfig title " + str(t.id) + ": achievement " + str(a) + " is not in AchievementConfig");
    }
  }
  // Read here only for the title each robot wears.
  SingleRobotInfoTable robots(table(SingleRobotInfoTable::kModule));
  for (const auto& [uid, robot] : robots.rows()) {
    if (!titles.find(robot.title))
      c.p.push_back("SingleRobotInfoConfig robot " + str(uid) + ": title " + str(robot.title) +
                    " is not in TitleConfig");
  }
  // From here several tables are built as temporaries: their constructors do the checking, and
  // only the problem list is wanted.
  take(c.p, TipTable(table(TipTable::kModule)).problems());
  take(c.p, LocalActivityTable(table(LocalActivityTable::kModule)).problems());
  SignRedTable sign(table(SignRedTable::kModule));
  take(c.p, sign.problems());
  for (std::int64_t d = 1; d <= SignRedTable::kDays; ++d) {
    // The pointer is null for a day without a row, and such a day is passed over here; this loop
    // judges the items alone.
    if (const SignRedDay* day = sign.day(d)) c.needItems("SignRedClientConfig day " + str(d), day->items);
  }
  take(c.p, ReliefSingleTable(table(ReliefSingleTable::kModule)).problems());
  // One record per level is put together from three tables, which is why the problems of all three
  // are collected through this one object.
  VipTable vip(table(VipTable::kLevelModule), table(VipTable::kBoxModule), table(VipTable::kCrownModule));
  take(c.p, vip.problems());
  for (const auto& r : vip.records()) {
    // The icon serves as the sign that the record is complete: an empty one is reported as a
    // missing box row or crown.
    if (r.icon.empty()) c.p.push_back("VIP level " + str(r.level) + ": no box row or no crown");
  }
  // The box rows are read a second time, directly from the table, to reach their item lists.
  // Reading problems met on the way go straight into the shared list.
  forEachRow(VipTable::kBoxModule, table(VipTable::kBoxModule), c.p, [&](RowReader& r, std::size_t) {
    c.needItems("PlayerVipLevelBoxConfig level " + str(r.integer("level")), readItemCounts(r, "items"));
  });
  take(c.p, AdFrameTable(table(AdFrameTable::kModule)).problems());
  // This table also takes a copy of its module and not the shared one.
  take(c.p, MarqueeTable(tableCopy(MarqueeTable::kModule)).problems());
  take(c.p, PushTable(table(PushTable::kModule)).problems());
  take(c.p, ExchangeCodeTable(table(ExchangeCodeTable::kModule)).problems());
  take(c.p, SettingTabTable(table(SettingTabTable::kModule)).problems());
  // Three modules share one row format, so the name is passed along with the rows to tell their
  // messages apart.
  for (std::string_view name :
       {SpecialPointTable::kQysModule, SpecialPointTable::kQdzModule, SpecialPointTable::kPphModule}) {
    take(c.p, SpecialPointTable(table(name), name).problems());
  }
}

// Covers sign-in gifts, guest limits and the question tables. All but the gift are checked within
// themselves only.
void checkAccount(Context& c) {
  Problems found;
  // The record is parsed for the problems it raises; the items are read separately below.
  auto sign = CustomizedSignAward::from(table(CustomizedSignAward::kModule), found);
  take(c.p, found);
  // The module is a single record and not a list of rows. Wrapping it in a list of one entry lets
  // the row walker read it like any other table.
  forEachRow(CustomizedSignAward::kModule, Value::list({table(CustomizedSignAward::kModule)}), c.p,
             [&](RowReader& r, std::size_t) { c.needItems(CustomizedSignAward::kModule, readItemCounts(r, "items")); });
  take(c.p, GuestLimitTable(table(GuestLimitTable::kModule)).problems());
  take(c.p, FaqTable(table(FaqTable::kModule)).problems());
  take(c.p, QaaTable(table(QaaTable::kModule)).problems());
  take(c.p, QaaTable::checkQuestionnaire(table(QaaTable::kQuestionnaireModule)));
}

// Checks the rule pages and the in-game hints. A hint is a small rule of its own, with a moment to
// show, a moment to hide and conditions for both, and each of these is a number that must exist in
// a code table.
void checkRulesAndHints(Context& c) {
  RuleTabTables tabs(table(RuleTabTables::kTabModule), table(RuleTabTables::kContentModule));
  take(c.p, tabs.problems());
  // Each game type from 1 to 6 needs a tab of the same number, whether or not a hall refers to it.
  for (std::int64_t gameType = 1; gameType <= 6; ++gameType) {
    if (!tabs.find(gameType)) c.p.push_back("GameRuleTabConfig: no tab for game type " + str(gameType));
  }
  for (const auto& hall : c.halls.rows()) {
    // 0 means the hall opens no particular tab.
    if (hall.gameRuleTabId != 0 && !tabs.find(hall.gameRuleTabId)) {
      c.p.push_back("HallConfig hall " + str(hall.id) + ": rules tab " + str(hall.gameRuleTabId) +
                    " is not in GameRuleTabConfig");
    }
  }
  RuleFormatTable format(table(RuleFormatTable::kModule));
  take(c.p, format.problems());
  // The plain style is required by name. Other styles are optional as far as this check goes.
  if (std::none_of(format.styles().begin(), format.styles().end(),
                   [](const RuleLineStyle& s) { return s.contents == "text"; })) {
    c.p.push_back("GameRuleFormatConfig: no \"text\" style");
  }

  GameToastTable hints(table(GameToastTable::kModule));
  GameToastConditionTable conditions(table(GameToastConditionTable::kModule));
  take(c.p, hints.problems());
  take(c.p, conditions.problems());
  // The three code tables are reduced to their ids, and problems met on the way go straight into
  // the shared list. The ids stay in use until the end of the function.
  const auto events = codeTableIds("GameToastEventConfig", table("GameToastEventConfig"), c.p);
  const auto operates = codeTableIds("GameToastOperateConfig", table("GameToastOperateConfig"), c.p);
  const auto melds = codeTableIds("GameToastShangConfig", table("GameToastShangConfig"), c.p);
  auto has = [](const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // Condition ids are taken to run from 1 without gaps: a table of three rows is asked for 1, 2
  // and 3. With ids 1, 2 and 4 the loop would ask for 3 and report it.
  for (std::int64_t id = 1; id <= static_cast<std::int64_t>(conditions.size()); ++id) {
    if (!conditions.testOf(id))
      c.p.push_back("GameToastConditionConfig condition " + str(id) + ": names no known test");
  }
  for (const auto& h : hints.rows()) {
    const std::string where = "GameToastConfig hint " + str(h.id);
    // A hint must have a moment to appear, so 0 gets no exemption here.
    if (!has(events, h.showEventId))
      c.p.push_back(where + ": moment " + str(h.showEventId) + " is not in GameToastEventConfig");
    // Hiding is optional: 0 means no moment is set for it.
    if (h.hideEventId != 0 && !has(events, h.hideEventId))
      c.p.push_back(where + ": moment " + str(h.hideEventId) + " is not in GameToastEventConfig");
    // Both lists hold the same kind of entry and follow the same rules, so they go through one
    // loop. The message does not say which of the two it came from.
    for (const auto* list : {&h.showConditionList, &h.hideConditionList}) {
      for (const auto& cond : *list) {
        if (!conditions.testOf(cond.conditionId))
          c.p.push_back(where + ": condition " + str(cond.conditionId) + " names no test");
        // Conditions 2 and 3 take a player's move as their argument. The optional argument is
        // tested for presence before it is read, so a missing one and an unknown one give the same
        // message.
        const bool moves = cond.conditionId == 2 || cond.conditionId == 3;
        if (moves && (!cond.argument || !has(operates, *cond.argument)))
          c.p.push_back(where + ": condition " + str(cond.conditionId) + " needs a move of GameToastOperateConfig");
        // Condition 5 takes a meld kind, which has a code table of its own. A move number would be
        // wrong here even if a move with that number exists. Arguments of other conditions are not
        // judged.
        if (cond.conditionId == 5 && (!cond.argument || !has(melds, *cond.argument)))
          c.p.push_back(where + ": condition 5 needs a meld kind of GameToastShangConfig");
      }
    }
  }
}

// Checks the purchase packages. The first part covers offers made of a single recharge, the second
// those that let the player choose among goods. What they have in common is that each goods id
// must exist in the goods table; the remaining tests belong to one kind of package.
void checkPackages(Context& c) {
  TriggerPackageTable known(table(TriggerPackageTable::kModule));
  take(c.p, known.problems());
  for (const auto& row : known.rows()) {
    const auto& all = PackageIdConfig::kAllPackageIds;
    // Package numbers are fixed in the code, so a row with a number outside that list would belong
    // to no package.
    if (std::find(all.begin(), all.end(), row.id) == all.end())
      c.p.push_back("TriggerPackageClientConfig: package " + str(row.id) + " is no package number");
    if (row.title.empty()) c.p.push_back("TriggerPackageClientConfig package " + str(row.id) + ": no title");
  }
  RechargePackageTable recharge(table(RechargePackageTable::kModule), -1, -1);
  take(c.p, recharge.problems());
  for (const auto& row : recharge.rows()) {
    c.needGoods("PackageConfig", row.goods.id);
    c.needItems("PackageConfig goods " + str(row.goods.id), row.goods.items);
  }
  // Two modules with the same row format. Each row names two things: its own id, which must be a
  // goods of the recharge packages read above, and a special goods id, which must be in the goods
  // table.
  for (std::string_view module : {SpecialPackageTable::kModule, SpecialPackageTable::kTwoModule}) {
    SpecialPackageTable special(table(module), module);
    take(c.p, special.problems());
    for (const auto& row : special.rows()) {
      c.needGoods(module, row.specialGoodsId);
      if (std::none_of(recharge.rows().begin(), recharge.rows().end(),
                       [&](const RechargePackageRow& r) { return r.goods.id == row.id; })) {
        c.p.push_back(std::string(module) + ": goods " + str(row.id) + " is not a recharge package of PackageConfig");
      }
    }
  }
  // Each package number in the range has a ladder module and a condition module, whose names are
  // derived from the number. Both ends of the range are included, so extending it requires the
  // modules of the new number to exist.
  for (std::int64_t n = TemplateLadder::kFirstPackage; n <= TemplateLadder::kLastPackage; ++n) {
    TemplateLadder ladder(table(TemplateLadder::moduleFor(n)), n);
    take(c.p, ladder.problems());
    // A ladder without grades would pass the row loop below unnoticed, so it is reported on its
    // own.
    if (ladder.rows().empty()) c.p.push_back(TemplateLadder::moduleFor(n) + ": no grades");
    for (const auto& row : ladder.rows()) {
      const std::string where = TemplateLadder::moduleFor(n) + " goods " + str(row.gid);
      const GoodsRow* g = c.goods.getGoodsWithId(row.gid);
      // The price stands in two tables, and the two must agree exactly: a ladder price of 12 with
      // goods at 6 is reported. The comparison is reached only when the goods exist.
      if (!g) c.p.push_back(where + ": not in GoodsClientConfig");
      else if (g->rmb != row.currPrice) c.p.push_back(where + ": the goods' price differs from the ladder's");
    }
    // A fresh list for each number, separate from the later one of the same name.
    Problems found;
    // The parsed conditions are dropped; the call is made for the problems it adds to `found`.
    TriggerConditions::from(table(TriggerConditions::moduleFor(n)), TriggerConditions::moduleFor(n), found);
    take(c.p, found);
  }
  // These two have no table class here, so only their outer form is tested: each must be a map.
  for (const auto* module : {"RechargePackageCondition", "PackageStorageGuideConifg"}) {
    if (!table(module).isMap()) c.p.push_back(std::string(module) + ": not a record");
  }
  // The guide text is expected under key 0 and must be a string.
  if (!entry(table("PackageStorageGuideConifg"), 0)["guideText"].isString())
    c.p.push_back("PackageStorageGuideConifg: no guide text under key 0");

  // One recharge at a time.
  HuiGuiTables huiGui(table(HuiGuiTables::kChargeModule), table(HuiGuiTables::kSignModule));
  take(c.p, huiGui.problems());
  take(c.p, HuiGuiTables::checkAwards(table(HuiGuiTables::kAwardModule)));
  // The charge and award modules are walked again row by row to reach the goods ids and item
  // lists, which the joined object and `checkAwards` do not hand out here.
  forEachRow(HuiGuiTables::kChargeModule, table(HuiGuiTables::kChargeModule), c.p,
             [&](RowReader& r, std::size_t) { c.needGoods(HuiGuiTables::kChargeModule, r.integer("gid")); });
  forEachRow(HuiGuiTables::kAwardModule, table(HuiGuiTables::kAwardModule), c.p,
             [&](RowReader& r, std::size_t) { c.needItems(HuiGuiTables::kAwardModule, readItemCounts(r, "items")); });
  ZhuanYunTables zhuanYun(table(ZhuanYunTables::kModule), table(ZhuanYunTables::kSkinModule));
  take(c.p, zhuanYun.problems());
  for (const auto& row : zhuanYun.rows()) c.needGoods(ZhuanYunTables::kModule, row.gid);
  // At least one skin is needed whatever the number of goods rows, so the count is tested apart
  // from them.
  if (zhuanYun.skinCount() == 0) c.p.push_back("PackageZhuanYunAlertConfig: no skin");
  // Collects the reading problems of the two single-record offers below. They are handed over
  // together once both have been read; an early `take` would lose those of the second.
  Problems found;
  // An offer that could not be read gives no value, and its goods check is skipped; the reason is
  // already in `found`.
  if (auto broke = BrokePackageAlert::from(table(BrokePackageAlert::kModule), found))
    c.needGoods(BrokePackageAlert::kModule, broke->gid);
  GiveUpRechargeTable giveUp(table(GiveUpRechargeTable::kModule));
  take(c.p, giveUp.problems());
  // The rooms are split into two sets, and an offer may name a room of either. Building just one
  // catalogue would report the rooms of the other as missing.
  RoomCatalogue set0(table(RoomCatalogue::kModule), 0);
  RoomCatalogue set1(table(RoomCatalogue::kModule), 1);
  for (const auto& row : giveUp.rows()) {
    const std::string where = "GiveUpRechargeConfig room " + str(row.roomId);
    c.needGoods(where, row.gid);
    if (!set0.find(row.roomId) && !set1.find(row.roomId)) c.p.push_back(where + ": not in RoomClientConfig");
  }
  // Both modules map a plan to goods in the same way, so one class reads them under two names.
  for (std::string_view module : {PlanGoodsTable::kUnlimitGoldModule, PlanGoodsTable::kAtmModule}) {
    PlanGoodsTable plans(table(module), module);
    take(c.p, plans.problems());
    for (const auto& [plan, gid] : plans.rows()) c.needGoods(module, gid);
  }
  if (auto daily = DailyFirstRecharge::from(table(DailyFirstRecharge::kModule), found))
    c.needGoods(DailyFirstRecharge::kModule, daily->gid);
  take(c.p, found);
  FirstRechargeTable first(table(FirstRechargeTable::kModule));
  take(c.p, first.problems());
  for (const auto& row : first.rows()) c.needGoods(FirstRechargeTable::kModule, row.gid);
  PeakTables peak(table(PeakTables::kRuleModule), table(PeakTables::kLevelModule));
  take(c.p, peak.problems());
  for (const auto& l : peak.levels()) c.needGoods(PeakTables::kLevelModule, l.gid);
  BeanPackageTables beans(table(BeanPackageTables::kModule), table(BeanPackageTables::kAlertModule));
  take(c.p, beans.problems());
  for (const auto& row : beans.rows()) {
    const GoodsRow* g = c.goods.getGoodsWithId(row.gid);
    // `needGoods` is not used here because existing is not enough: the goods must also be tied to
    // item 901, the beans. Missing goods and goods for another item give the same message.
    if (!g || g->itemId != 901)
      c.p.push_back("BeanPackageConfig goods " + str(row.gid) + ": not a bean goods of GoodsClientConfig");
  }

  // Choices of goods.
  for (std::int64_t n : {33, 36}) {
    DiscountLadderTable ladder(table(DiscountLadderTable::conditionModule(n)),
                               table(DiscountLadderTable::ladderModule(n)), n);
    take(c.p, ladder.problems());
    for (const auto& s : ladder.rows()) c.needGoods(DiscountLadderTable::ladderModule(n), s.gid);
  }
  WheelCellTable wheel(table(WheelCellTable::kModule));
  take(c.p, wheel.problems());
  // Counts the cells of each goods first, so that the loop below knows how many positions to ask
  // for.
  std::map<std::int64_t, int> cellsPerGoods;
  for (const auto& cell : wheel.cells()) ++cellsPerGoods[cell.gid];
  for (const auto& [gid, count] : cellsPerGoods) {
    c.needGoods(WheelCellTable::kModule, gid);
    // The positions must be 1 to the number of cells, with no gap and no repeat. Three cells at 1,
    // 2 and 4 lack 3, and three at 1, 2 and 2 lack it as well, so both mistakes are found by the
    // same question.
    for (std::int64_t pos = 1; pos <= count; ++pos) {
      if (!wheel.cell(gid, pos)) c.p.push_back("Package34CellConfig goods " + str(gid) + ": no cell " + str(pos));
    }
  }
  SeatPropsPackageTable props(table(SeatPropsPackageTable::kModule));
  take(c.p, props.problems());
  for (const auto& row : props.rows()) c.needGoods(SeatPropsPackageTable::kModule, row.id);
  // Room levels run from 1 to 6, as in the seat prop check, and each must find a row here, so that
  // every level has an offer to show.
  for (std::int64_t level = 1; level <= 6; ++level) {
    if (!props.rowForRoomLevel(level))
      c.p.push_back("SeatPropsPackageAlertConfig: no row for room level " + str(level));
  }
  LossPackageTable loss(table(LossPackageTable::kModule));
  take(c.p, loss.problems());
  for (const auto& row : loss.rows()) c.needGoods(LossPackageTable::kModule, row.gid);
  SpecialOfferGiftTable offers(table(SpecialOfferGiftTable::kModule));
  take(c.p, offers.problems());
  for (auto gid : offers.goodsIds()) c.needGoods(SpecialOfferGiftTable::kModule, gid);
  // Two related modules go in together and a list of problems comes back. The goods ids are not
  // part of that call's arguments, so they are followed separately below.
  take(c.p, checkLuckyPackage(table("PackageXingYunConfig"), table("PackageXingYunCellAwardClient")));
  forEachRow("PackageXingYunConfig", table("PackageXingYunConfig"), c.p,
             [&](RowReader& r, std::size_t) { c.needGoods("PackageXingYunConfig", r.integer("gid")); });
}

// Checks the rules that steer the mini game. A rule waits for an event, tests parameters and then
// acts on parameters, and each of these is a number or operator that must be defined in another
// table.
void checkMiniGame(Context& c) {
  MiniGameParamTable params(table(MiniGameParamTable::kModule));
  MiniGameActionTable actions(table(MiniGameActionTable::kModule));
  CadenceRuleTable rules(table(CadenceRuleTable::kModule));
  take(c.p, params.problems());
  take(c.p, actions.problems());
  take(c.p, rules.problems());
  const auto events = miniGameEventIds(table("MiniGame202EventConfig"), c.p);
  for (const auto& rule : rules.rules()) {
    const std::string where = "MiniGame202CadenceConfig rule " + str(rule.id);
    if (std::find(events.begin(), events.end(), rule.eventId) == events.end())
      c.p.push_back(where + ": event " + str(rule.eventId) + " is not in MiniGame202EventConfig");
    // A rule without an action could fire but would change nothing. A rule without conditions is
    // accepted.
    if (rule.actions.empty()) c.p.push_back(where + ": no action");
    // Conditions may read any parameter that has a row, the live ones included.
    for (const auto& cond : rule.conditions) {
      if (!params.find(cond.paramId))
        c.p.push_back(where + ": condition on parameter " + str(cond.paramId) + ", which has no row");
    }
    for (const auto& a : rule.actions) {
      const MiniGameParam* p = params.find(a.paramId);
      // Actions are stricter than conditions: the parameter must exist and must not be a live one.
      // The two messages exclude each other, as the store can be read only from an existing row.
      if (!p) c.p.push_back(where + ": action on parameter " + str(a.paramId) + ", which has no row");
      else if (p->store == MiniGameParam::Store::kLive)
        c.p.push_back(where + ": writes the live parameter " + str(a.paramId));
      // Tested apart from the parameter, so an action with a bad parameter and a bad operator
      // gives two messages.
      if (!actions.knows(a.op)) c.p.push_back(where + ": operator " + a.op + " is not in MiniGame202ActionConfig");
    }
  }
  take(c.p, checkMiniGamePrizes(table("Game202GoodsConfig")));
}

}  // namespace

// Appends to `problems` and keeps what is already in it, so a caller can gather several checks in
// one list. An unchanged list means nothing was found. The context lives for this call only, and
// building it reads the goods and item tables before the first check runs.
void checkContentTables(Problems& problems, const HallTable& halls) {
  Context c(problems, halls);
  checkGoodsAndPay(c);
  checkItems(c);
  checkEquipment(c);
  checkProps(c);
  checkDialogs(c);
  checkLiveOps(c);
  checkAccount(c);
  checkRulesAndHints(c);
  checkPackages(c);
  checkMiniGame(c);
}

// Names the modules as plain text and not through the table classes, so the list does not follow
// when a check starts to use another table: a new name has to be entered here by hand. The result
// is a new vector on each call.
std::vector<std::string> contentModules() {
  std::vector<std::string> names = {"GoodsClientConfig",
                                    "ItemBuyConfig",
                                    "PayTypeConfig",
                                    "PayCodeScoreConfig",
                                    "ItemConfig",
                                    "ItemTypeConfig",
                                    "QaConfig",
                                    "BagTabConfig",
                                    "CouponSumConfig",
                                    "EquipPartConfig",
                                    "EquipBuffConfig",
                                    "EquipEvaluationConfig",
                                    "DeskConfig",
                                    "CardBackgroundConfig",
                                    "MergeConfig",
                                    "SeatPropsConfig",
                                    "BuffConfig",
                                    "BuffPropsConfig",
                                    "ButtonConfig",
                                    "AlertConfig",
                                    "AlertGiftDescConfig",
                                    "ToastConfig",
                                    "StoreConfig",
                                    "StoreTabConfig",
                                    "StoreSubTabConfig",
                                    "AchievementConfig",
                                    "TaskConfig",
                                    "TitleConfig",
                                    "TipConfig",
                                    "LocalActivityConfig",
                                    "SignRedClientConfig",
                                    "ReliefSingleConfig",
                                    "PlayerVipLevelConfig",
                                    "PlayerVipLevelBoxConfig",
                                    "PlayerVipCrownType",
                                    "AdsClientConfig229",
                                    "MarqueeRealConfig",
                                    "PushConfig",
                                    "ExchangeCodeConfig",
                                    "SettingTabConfig",
                                    "SpecialPointQysConfig",
                                    "SpecialPointQdzConfig",
                                    "SpecialPointPphConfig",
                                    "CustomizedSignAwardConfig",
                                    "GuestTypeLimitConfig",
                                    "FAQConfig",
                                    "QaaConfig",
                                    "QuestionsAnswerConfig",
                                    "GameRuleTabConfig",
                                    "GameRuleContentTabConfig",
                                    "GameRuleFormatConfig",
                                    "GameToastConfig",
                                    "GameToastConditionConfig",
                                    "GameToastEventConfig",
                                    "GameToastOperateConfig",
                                    "GameToastShangConfig",
                                    "TriggerPackageClientConfig",
                                    "PackageConfig",
                                    "SpecialPackageConfig",
                                    "SpecialPackageTwoConfig",
                                    "RechargePackageCondition",
                                    "PackageStorageGuideConifg",
                                    "PackageHuiGuiChargeConfig",
                                    "PackageHuiGuiSignConfig",
                                    "PackageHuiGuiSignAward",
                                    "PackageZhuanYunConfig",
                                    "PackageZhuanYunAlertConfig",
                                    "BrokePackageAlertConfig",
                                    "GiveUpRechargeConfig",
                                    "ClientPackageUnlimitGoldConfig",
                                    "PackageAtmConfig",
                                    "DaliyFirstRechargePackageConfig",
                                    "FirstRechargePackageAlertConfig",
                                    "PackagePeaknessConfig",
                                    "PackagePeaknessLevelConfig",
                                    "BeanPackageConfig",
                                    "BeanPackageAlertConfig",
                                    "Package33Condition",
                                    "Package33GoldConifg",
                                    "Package36Condition",
                                    "Package36TagConifg",
                                    "Package34CellConfig",
                                    "SeatPropsPackageAlertConfig",
                                    "Package39AwardConfig",
                                    "SpecialOfferGiftConfig",
                                    "PackageXingYunConfig",
                                    "PackageXingYunCellAwardClient",
                                    "MiniGame202ParamsConfig",
                                    "MiniGame202EventConfig",
                                    "MiniGame202ActionConfig",
                                    "MiniGame202CadenceConfig",
                                    "Game202GoodsConfig"};
  // The ladder and condition modules are named by number, so two names are added for each package
  // in the range. It is the same range as in the package check, and both follow the constants of
  // `TemplateLadder`.
  for (std::int64_t n = TemplateLadder::kFirstPackage; n <= TemplateLadder::kLastPackage; ++n) {
    names.push_back(TemplateLadder::moduleFor(n));
    names.push_back(TriggerConditions::moduleFor(n));
  }
  return names;
}

}  // namespace mj::excel
