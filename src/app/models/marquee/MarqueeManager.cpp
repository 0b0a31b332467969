/*
 * Holds marquee lines in three queues and hands them out one at a time through getMessage. Lines
 * come from server answers, from pushes, and from local events whose fields are tested against a
 * template row's conditions and then filled into its text. Queued lines pass through add, which
 * converts them and then sends the set-info event. The two timers depend on the queues: polling
 * stops once a line is waiting and starts again when getMessage finds nothing, while client expiry
 * starts with a client line. Template rows are loaded on first use if initConfig has not run yet.
 */
#include "app/models/marquee/MarqueeManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/NoticeTables.h"
#include "app/configs/fromExcel/TableText.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/utils/Log.h"

namespace mj {

MJ_DEFINE_MANAGER(MarqueeManager)

namespace {

constexpr std::string_view kOwner = "MarqueeManager";
constexpr std::string_view kSetInfoEvent = "onSetMarqueeInfo";
constexpr std::string_view kResponseEvent = "responseMarqueeInfo";
constexpr std::string_view kSysInfoEvent = "kDidGetSysMarqueeInfo";
// A pushed line repeated more often than this is refused: the server never means it, and the
// queue would grow without bound.
constexpr std::int64_t kMaxPushRepeats = 100;

}  // namespace

MarqueeManager::MarqueeManager() = default;
MarqueeManager::~MarqueeManager() = default;

void MarqueeManager::init() {
  ManagerBase::init();
  poll_.start(kPollSeconds, [this] { pollTick(); });
}

// Both timer callbacks hold a bare `this`, so the timers are stopped here before the base class
// clears its own state.
void MarqueeManager::clear() {
  poll_.stop();
  clientExpiry_.stop();
  ManagerBase::clear();
}

void MarqueeManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishMarqueeInfo>([this](PublishBase& push) {
    liveops::logPush(kOwner, "onPublishMarqueeInfo");
    onPublishMarqueeInfo(push.getResponseModel());
  }));
}

// Builds `rows_` and the index from template id to row position. Rows without a numeric id or a
// text format are left out, and the first row of a repeated id wins: ids 1, 1, 2 give positions 0
// for id 1 and 1 for id 2.
void MarqueeManager::initConfig() {
  // The table is read through the shared reader once for its checks; the manager keeps its
  // own copy of the rows with each row's unfilled text in `tplFormat`.
  const excel::MarqueeTable checked(excel::tableCopy(kTableModule));
  // The checked table serves only to log its problems; which rows are kept is decided by the loop
  // below.
  excel::logProblems(checked.problems());
  rows_ = Value::list();
  byId_.clear();
  const Value copy = excel::tableCopy(kTableModule);
  for (const Value& row : copy.items()) {
    if (!row.isMap() || !row["id"].isNumber() || !row["format"].isString()) continue;
    const std::int64_t id = row["id"].asInt();
    if (byId_.contains(id)) continue;
    Value kept = row;
    // getMarqueeRealData overwrites `format` in the stored row, so the unfilled text needs a field
    // of its own.
    kept.set("tplFormat", row["format"]);
    // The size before the push is the position the row is about to take, so this must come before
    // the push.
    byId_[id] = rows_.size();
    rows_.push(std::move(kept));
  }
  // Set even when no row was kept, so ensureConfig does not read an empty table again on every
  // template.
  configLoaded_ = true;
}

void MarqueeManager::ensureConfig() {
  if (!configLoaded_) initConfig();
}

std::vector<std::string> MarqueeManager::convertedTexts(const Value& lines) {
  std::vector<std::string> out;
  if (lines.isString()) {
    out.push_back(excel::MarqueeTable::clientLine(lines.str()));
  } else {
    for (const Value& line : lines.items()) {
      if (line.isString()) out.push_back(excel::MarqueeTable::clientLine(line.str()));
    }
  }
  return out;
}

// Elements that are not texts are skipped in the queue. The event's data differs by input: a
// single text is sent converted, a list is sent as it came in, and anything else leaves the data
// unset, though the event still goes out.
void MarqueeManager::add(std::deque<std::string>& queue, const Value& lines) {
  const std::vector<std::string> texts = convertedTexts(lines);
  for (const std::string& t : texts) queue.push_back(t);
  Value data;
  if (lines.isString()) {
    // convertedTexts gives exactly one line for a text, even an empty one, so front() has an
    // element here.
    data = Value(texts.front());
  } else if (lines.isList()) {
    data = lines;
  }
  // Sent after the queue is filled, so a listener that calls getMessage at once finds the new
  // lines.
  sendMsg(kSetInfoEvent, Value::map({{"data", data}}));
}

void MarqueeManager::addInfo(const Value& lines) { add(server_, lines); }
void MarqueeManager::addSysInfo(const Value& lines) { add(sys_, lines); }

void MarqueeManager::addClientInfo(const Value& lines) {
  add(client_, lines);
  clientExpiry_.start(kClientExpirySeconds, [this] { clientExpiryTick(); });
}

// Removes the line it returns. A server line is reached only when no system or client line waits.
std::optional<std::string> MarqueeManager::getMessage() {
  auto take = [](std::deque<std::string>& q) {
    std::string line = std::move(q.front());
    q.pop_front();
    return line;
  };
  if (!sys_.empty()) return take(sys_);
  if (!client_.empty()) {
    // Taking a client line ends the expiry run, also for client lines still queued; the next
    // addClientInfo starts it again.
    clientExpiry_.stop();
    return take(client_);
  }
  if (!server_.empty()) return take(server_);
  // pollTick may have stopped the poll while lines were waiting, so it has to be started again
  // once the queues run dry.
  poll_.start(kPollSeconds, [this] { pollTick(); });
  return std::nullopt;
}

// Asks the server only when all three queues are empty. Otherwise the poll stops itself, and
// getMessage starts it again later.
void MarqueeManager::pollTick() {
  if (getMessageCount() > 0) {
    poll_.stop();
    return;
  }
  getMarqueeInfo();
}

// Drops the oldest client line, one per tick. After the last line is dropped the timer runs one
// more tick, finds the queue empty and stops.
void MarqueeManager::clientExpiryTick() {
  if (client_.empty()) {
    clientExpiry_.stop();
    return;
  }
  client_.pop_front();
}

RequestResult MarqueeManager::getMarqueeInfo() { return requestMarqueeInfo(liveops::uid()); }

RequestResult MarqueeManager::requestMarqueeInfo(const Value& uid) {
  // Without a player id nothing is sent, and the caller gets a parameter error as the result.
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestMarqueeInfo", REQUEST_MERQUEE_INFO, Value::map({{"uid", uid}}),
                           &MarqueeManager::responseMarqueeInfo);
}

// Listeners get the response event whatever the code was and even when the lines were refused.
// Lines are queued only for an OK answer, and one element that is not a text refuses the whole
// list.
void MarqueeManager::responseMarqueeInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMarqueeInfo");
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& contents = answer["contents"];
    const bool wellFormed =
        contents.isAbsent() || (contents.isList() && std::all_of(contents.items().begin(), contents.items().end(),
                                                                 [](const Value& v) { return v.isString(); }));
    if (!wellFormed) {
      print_manager("MarqueeManager: refused marquee lines that are not a list of texts: %s", contents.toJson());
    } else if (!contents.isAbsent()) {
      addInfo(contents);
    }
  }
  // A payload that is not a map is replaced by an empty one, so listeners can look up fields in
  // `data` either way.
  liveops::broadcastAnswer(kOwner, "responseMarqueeInfo", "跑马灯", kResponseEvent,
                           Value::map({{"data", answer.isMap() ? answer : Value::map()}, {"code", request.getCode()}}));
}

// Sends two events: the set-info event from addInfo, then the response event with an OK code, as
// if a request had been answered. Here `data` is the lines themselves, not an answer map with
// `contents`.
void MarqueeManager::updateMarqueeInfo(const Value& lines) {
  addInfo(lines);
  sendMsg(kResponseEvent, Value::map({{"code", NetCode::OK}, {"data", lines}}));
}

void MarqueeManager::onPublishMarqueeInfo(const Value& list) {
  if (!list.isList() || list.empty()) return;
  // The whole push is checked before anything is queued, so a bad later entry cannot leave earlier
  // ones half applied. A count of 100 passes and 101 refuses the push.
  for (const Value& entry : list.items()) {
    const Value& times = entry["times"];
    if (!entry["content"].isString() || (!times.isAbsent() && !times.isNumber()) ||
        liveops::intOf(times) > kMaxPushRepeats) {
      print_manager("MarqueeManager: refused a system marquee push: %s", list.toJson());
      return;
    }
  }
  for (const Value& entry : list.items()) {
    const std::int64_t n = liveops::intOf(entry["times"]);
    // Repeats of one entry stay together: A three times and B twice gives A A A B B, with a
    // set-info event for each. A count of zero or less queues nothing.
    for (std::int64_t i = 0; i < n; ++i) addSysInfo(entry["content"]);
  }
  liveops::broadcastPush(kOwner, "onPublishMarqueeInfo", "系统跑马灯", kSysInfoEvent, Value::map({{"data", list}}));
}

// Every condition of all three kinds must hold; a row without conditions holds for any fields.
// Range bounds are inclusive: with low 3 and high 5, the values 3 and 5 pass and 6 fails, while
// without a numeric high 6 passes too. A range whose low is not a number never holds.
bool MarqueeManager::conditionsHold(const Value& row, const Value& fields) {
  for (const auto& [field, range] : row["ranges"].entries()) {
    // A boolean is kept from counting as a number, so it fails a range condition.
    const auto v = fields[field].isBool() ? std::nullopt : fields[field].toNumber();
    if (!v) return false;
    // Only the first two numbers of a range count: from the first to the second.
    const Value& low = range[0];
    const Value& high = range[1];
    if (!low.isNumber() || *v < low.asDouble()) return false;
    if (high.isNumber() && *v > high.asDouble()) return false;
  }
  for (const auto& [field, allowed] : row["lists"].entries()) {
    const Value& v = fields[field];
    // The field must match at least one listed value, so an empty list never holds.
    if (std::none_of(allowed.items().begin(), allowed.items().end(),
                     [&](const Value& e) { return excel::looselyEqual(v, e); }))
      return false;
  }
  for (const auto& [field, expected] : row["values"].entries()) {
    if (!excel::looselyEqual(fields[field], expected)) return false;
  }
  return true;
}

std::optional<Value> MarqueeManager::getMarqueeRealData(std::int64_t id, const Value& fields) {
  ensureConfig();
  auto it = byId_.find(id);
  if (it == byId_.end()) {
    print_manager(kNotFound);
    return std::nullopt;
  }
  // A reference into `rows_`, so the filled text is written to the stored row. When the conditions
  // fail, that row stays untouched.
  Value& row = rows_.mutableItems()[it->second];
  if (!conditionsHold(row, fields)) return std::nullopt;
  // Filling starts from `tplFormat`, because `format` may still hold the text of an earlier call
  // with its placeholders already replaced.
  row.set("format", excel::fillPlaceholders(row["tplFormat"].str(), fields));
  return row;
}

// False means the id is unknown or the row's conditions do not hold; nothing is queued then and no
// event is sent.
bool MarqueeManager::queueTemplate(std::int64_t id, const Value& fields) {
  auto row = getMarqueeRealData(id, fields);
  if (!row) return false;
  addClientInfo((*row)["format"]);
  return true;
}

void MarqueeManager::addWinPointTypeInfo(const std::vector<std::string>& names) {
  const std::string nickname = liveOpsServices().nickname();
  for (const std::string& name : names) {
    queueTemplate(kTplWinPointType, Value::map({{"nickname", nickname}, {"pointName", name}}));
  }
}

void MarqueeManager::addWinPointInfo(std::int64_t point) {
  queueTemplate(kTplWinPoint, Value::map({{"nickname", liveOpsServices().nickname()}, {"point", point}}));
}

// `goods` supplies only the item id; name, quality and type come from the item's configuration.
// Fields that the text does not show can still be tested by the row's conditions.
void MarqueeManager::addBuyGoodsItemInfo(const Value& goods) {
  const Value config = liveOpsServices().itemConfig(liveops::intOf(goods["itemId"]));
  queueTemplate(kTplBuyEquip, Value::map({{"nickname", liveOpsServices().nickname()},
                                          {"itemName", config["name"].asString()},
                                          {"quality", liveops::intOf(config["quality"])},
                                          {"itemType", liveops::intOf(config["type"])}}));
}

void MarqueeManager::addMergeItemInfo(const Value& itemConfig) {
  queueTemplate(kTplMergeEquip, Value::map({{"nickname", liveOpsServices().nickname()},
                                            {"itemName", itemConfig["name"].asString()},
                                            {"quality", liveops::intOf(itemConfig["quality"])},
                                            {"itemType", liveops::intOf(itemConfig["type"])}}));
}

void MarqueeManager::addRechargeGoldInfo(const Value& goods) {
  queueTemplate(kTplRechargeGold, Value::map({{"nickname", liveOpsServices().nickname()},
                                              {"goodsName", goods["name"].asString()},
                                              {"rmb", goods["rmb"].isNumber() ? goods["rmb"] : Value(0)},
                                              {"itemId", liveops::intOf(goods["itemId"])}}));
}

void MarqueeManager::addWinGoldInfo(std::string_view hallName, std::int64_t gold) {
  queueTemplate(kTplWinGold,
                Value::map({{"nickname", liveOpsServices().nickname()}, {"hallName", hallName}, {"gold", gold}}));
}

void MarqueeManager::addWinCountInfo(std::string_view hallName, std::int64_t winCount) {
  queueTemplate(
      kTplWinCount,
      Value::map({{"nickname", liveOpsServices().nickname()}, {"hallName", hallName}, {"winCount", winCount}}));
}

void MarqueeManager::addSurpassInfo(std::string_view nickname, std::string_view itemName) {
  queueTemplate(kTplSurpass, Value::map({{"nickname", nickname}, {"itemName", itemName}}));
}

bool MarqueeManager::addChipMergeInfo(const Value& itemConfig) {
  return queueTemplate(kTplChipMerge, Value::map({{"nickname", liveOpsServices().nickname()},
                                                  {"itemName", itemConfig["name"].asString()},
                                                  {"id", liveops::intOf(itemConfig["id"])}}));
}

bool MarqueeManager::addRealItemMergeInfo(const Value& itemConfig) {
  return queueTemplate(kTplRealItemMerge, Value::map({{"nickname", liveOpsServices().nickname()},
                                                      {"itemName", itemConfig["name"].asString()},
                                                      {"itemType", liveops::intOf(itemConfig["type"])}}));
}

// Seats are handled in the order bottom, right, top, left, and empty seats are skipped. A player
// adds at most four client lines: one hand name, the points, the gold and the win count, each
// subject to its own template's conditions.
void MarqueeManager::addMarqueeWithSettleData(const MarqueeSettle& settle) {
  const std::string hall = settle.hallName ? *settle.hallName : std::string(kDefaultHallName);
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    // The direction constants index `players` directly, so they must stay within 0 to 3.
    const auto& player = settle.players[static_cast<std::size_t>(direction)];
    if (!player) continue;
    for (const std::string& name : player->pointNames) {
      if (name.empty()) break;
      // Only the first name that passes the template's conditions is announced: if A is refused
      // and B is queued, C is not tried. addWinPointTypeInfo, by contrast, tries every name.
      if (queueTemplate(kTplWinPointType, Value::map({{"nickname", player->nickname}, {"pointName", name}}))) break;
    }
    queueTemplate(kTplWinPoint, Value::map({{"nickname", player->nickname}, {"point", player->allPoint}}));
    queueTemplate(kTplWinGold,
                  Value::map({{"nickname", player->nickname}, {"hallName", hall}, {"gold", player->deltaGold}}));
    queueTemplate(kTplWinCount,
                  Value::map({{"nickname", player->nickname}, {"hallName", hall}, {"winCount", player->winCardCount}}));
  }
}

}  // namespace mj
