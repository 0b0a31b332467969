// The loopback game service's daily features: tasks, achievements and titles, the sign-in wheel
// and mail, with their content from the shipped tables (TaskConfig, AchievementConfig,
// TitleConfig; the wheel's prizes are the service's own, as the real server's are).
//
// Task progress follows each task's row: the content names what counts ("赢" wins, "自摸"
// self-drawn wins, "杠" kongs, "购买" purchases, "道具" props used, anything else hands played)
// and, when it names a hall's variant ("血流成河对局5局"), only that hall counts. Offline tasks
// (mode 1) never progress here: offline hands never reach the server. Kongs and self-drawn wins
// are known only at the tables the service runs.
#include <algorithm>
#include <ctime>

#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

// The service's answers for a claim that is not ready yet and one already taken.
constexpr int kNotReady = NetCode::MINI_GAME::TASK_UNFINISHED;
constexpr int kAlreadyTaken = NetCode::MINI_GAME::TASK_AWARD_ALREADY;
constexpr std::int64_t kGoldPerProgress = 10000;  // gold achievements count in units of 10000

// This is a plain substring search, so the word may stand anywhere in the text, and an empty word
// is found in every text.
bool has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The shared empty list lets this return a reference even when the table did not load as a list;
// loops over it then run zero times. Otherwise the reference points into the table passed in,
// which must outlive the loop.
const Value::List& rowsOf(const Value& table) {
  static const Value::List none;
  return table.isList() ? table.items() : none;
}

struct WheelSlot {
  std::int64_t item;
  std::int64_t count;
};
// Slots 1 to 8: gold, diamonds, a prop card and hand-skin fragments; 9 and 10: the wheel's two
// big prizes.
constexpr WheelSlot kWheel[] = {{101, 500},  {101, 1000}, {201, 2},  {101, 2000},  {3301, 1},
                                {101, 5000}, {201, 5},    {5001, 2}, {101, 20000}, {201, 50}};
// The day is compared with the account's total number of spins, not with calendar days or days in
// a row, so missed days do not reset the way to a prize.
struct Milestone {
  std::int64_t day;
  std::int64_t item;
  std::int64_t count;
};
constexpr Milestone kMilestones[] = {{3, 101, 3000}, {7, 201, 10}, {15, 101, 20000}, {30, 201, 50}};
constexpr std::int64_t kWheelPeriodDays = 30;

// Wraps one prize in the shape grantLocked reads: a list of maps with id and count.
Value itemList(std::int64_t id, std::int64_t count) {
  return Value::list({Value::map({{"id", id}, {"count", count}})});
}

}  // namespace

// Starts a new day lazily: no timer runs, so code that reads or changes a per-day field has to
// call this first. Lasting totals such as spins, milestonesClaimed and the achievements are left
// as they are.
void LoopbackGame::rollDay(LoopbackAccount& a) {
  const std::int64_t day = today();
  // Days are only compared for equality, so an account that was away for a week is reset once, not
  // once for each day missed.
  if (a.day == day) return;
  a.day = day;
  a.taskProgress.clear();
  a.tasksClaimed.clear();
  a.spunToday = false;
  a.adAwardsToday = 0;
  a.diamondExchangesToday = 0;
  a.reliefsToday = 0;
  a.freeGoodsToday.clear();
  a.freePackageToday = false;
  save();
}

// ---- tasks -------------------------------------------------------------------------------------

namespace {

// What a task row counts, and in which hall (0: any online hall).
struct TaskRule {
  // This must match, letter for letter, the kind callers hand to addTaskProgress; a misspelt kind
  // matches no row and is dropped silently.
  std::string kind;
  std::int64_t hallId = 0;
};

// The first matching word decides, so the order of the tests is part of the rule: a row whose text
// holds both "自摸" and "赢" counts self-drawn wins, not all wins.
TaskRule ruleOf(const Value& row, const Value& halls) {
  TaskRule rule;
  const std::string content = row["content"].asString();
  // The mode is tested before the text, so that an offline row that speaks of wins is not taken
  // for an online win task.
  if (intOf(row["mode"]) == 1) rule.kind = "offline";
  else if (has(content, "购买")) rule.kind = "purchase";
  else if (has(content, "道具")) rule.kind = "prop";
  else if (has(content, "自摸")) rule.kind = "selfDrawn";
  else if (has(content, "杠")) rule.kind = "kongs";
  else if (has(content, "赢")) rule.kind = "wins";
  else rule.kind = "hands";
  // The row's hallId is just a candidate here. It becomes a restriction when the row's text also
  // contains that hall's name; a row that carries a hallId but does not name the hall counts in
  // every online hall.
  const std::int64_t hall = intOf(row["params"]["hallId"]);
  for (const Value& h : rowsOf(halls)) {
    if (intOf(h["id"]) == hall && h["name"].isString() && has(content, h["name"].str().c_str())) rule.hallId = hall;
  }
  return rule;
}

}  // namespace

// Adds the amount to every task row whose rule fits and announces a task on the step that
// completes it. It does not save the progress itself; countHand and settleServerTable rely on the
// save that ends the settlement.
void LoopbackGame::addTaskProgress(LoopbackAccount& a, const std::string& kind, std::int64_t hallId,
                                   std::int64_t amount) {
  // Yesterday's progress has to go before the amount is added, or a hand that ends after midnight
  // would be added to the old day's count and then lost with it.
  rollDay(a);
  for (const Value& row : rowsOf(tasks_)) {
    const TaskRule rule = ruleOf(row, halls_);
    // A caller that does not know the hall passes 0, as weakSettle does for a hand that is not the
    // open table's; such a hand advances just the rows without a hall.
    if (rule.kind != kind || (rule.hallId != 0 && rule.hallId != hallId)) continue;
    const std::int64_t id = intOf(row["id"]);
    const std::int64_t target = intOf(row["maxProgress"]);
    // The reference creates the entry at 0 when the task has not been counted today.
    std::int64_t& progress = a.taskProgress[id];
    const bool wasDone = progress >= target;
    // Progress stops at the target: with a target of 5, 4 held and 3 added give 5. The next hand
    // finds wasDone true, so the completion is not pushed a second time.
    progress = std::min(target, progress + amount);
    if (!wasDone && progress >= target) game_.pushTo(peerOf(a.uid), "on_usr_task", Value::map({{"id", id}}));
  }
}

// Here done means that the reward was claimed, not that the target was reached: a row with full
// progress and done false is one the player can still collect.
Value LoopbackGame::taskRows(LoopbackAccount& a) {
  rollDay(a);
  Value rows = Value::list();
  for (const Value& row : rowsOf(tasks_)) {
    const std::int64_t id = intOf(row["id"]);
    auto it = a.taskProgress.find(id);
    rows.push(Value::map({{"id", id},
                          {"progress", it == a.taskProgress.end() ? 0 : it->second},
                          {"done", a.tasksClaimed.count(id) > 0}}));
  }
  return rows;
}

// Returns the experience added, or 0 for an account already at the top level, which countHand
// takes as nothing to show.
std::int64_t LoopbackGame::grantExperience(LoopbackAccount& a, bool won) {
  const std::int64_t add = won ? kWinExp : kHandExp;
  if (a.level >= kTopLevel) return 0;
  a.exp += add;
  // What exceeds a level's cost carries over, and the loop lets one grant cross several levels. If
  // a level cost 100, 90 held plus 30 added would raise the level by one and leave 20.
  while (a.level < kTopLevel && a.exp >= expOfLevel(a.level)) {
    a.exp -= expOfLevel(a.level);
    ++a.level;
  }
  // At the top level no remainder is kept, so the push below reports a count of 0 along with the
  // amount added.
  if (a.level >= kTopLevel) a.exp = 0;
  // The client asks for its profile again when experience arrives among its items.
  pushItems(a, Value::list({Value::map({{"id", kExp}, {"count", a.exp}, {"add", add}})}));
  return add;
}

// Books one finished hand: counters first, then tasks and experience, and the check for
// achievements last. Returns the items to show in the player's settlement row. The caller holds
// the lock and saves afterwards.
Value LoopbackGame::countHand(LoopbackAccount& a, std::int64_t hallId, bool won, const Value& points, bool selfDrawn) {
  ++a.hands;
  if (won) ++a.wins;
  // A loss or a drawn hand ends the run of wins.
  a.winStreak = won ? a.winStreak + 1 : 0;
  // The best run follows the current one after it was updated: a win at 4 of 4 makes both 5, and a
  // loss then sets the current run to 0 and leaves the best at 5.
  a.bestWinStreak = std::max(a.bestWinStreak, a.winStreak);
  countRankmatchCups(a, hallId, won);
  for (const Value& p : points.items()) {
    // Patterns count for won hands alone, keyed by pattern id; a pattern listed twice in the hand
    // counts twice. progressNow reads these totals for the achievements of type 4.
    if (won && p.isNumber()) ++a.patternWins[p.asInt()];
  }
  // One hand may advance several kinds: a self-drawn win counts as a hand, as a win and as a
  // self-drawn win.
  addTaskProgress(a, "hands", hallId, 1);
  if (won) addTaskProgress(a, "wins", hallId, 1);
  if (selfDrawn) addTaskProgress(a, "selfDrawn", hallId, 1);
  const std::int64_t exp = grantExperience(a, won);
  // This has to follow the counters and the experience, because achievements read the hands, the
  // wins and the level; run earlier, it would announce them one hand late.
  pushReached(a);
  Value items = Value::list();
  if (exp > 0) items.push(Value::map({{"id", kExp}, {"count", exp}}));
  return items;
}

// ---- achievements and titles -------------------------------------------------------------------

std::int64_t LoopbackGame::achievementProgress(const LoopbackAccount& a, const Value& row) const {
  // An achievement once reached stays reached: the gold held may fall again after "第一桶金"
  // was announced, and its row must still read as done and its reward still be claimable.
  const std::int64_t now = progressNow(a, row);
  // For a row that needs 1 unit of gold, an account that reached 10000 and fell to 3000 has a
  // present progress of 0, but reads 1 here because the id is in achievementsReached.
  if (a.achievementsReached.count(intOf(row["id"]))) return std::max(now, intOf(row["maxProgress"]));
  return now;
}

// Computes the progress afresh from the account's counters, with the row's type choosing the
// counter. A type not listed here reads 0.
std::int64_t LoopbackGame::progressNow(const LoopbackAccount& a, const Value& row) const {
  const std::int64_t id = intOf(row["id"]);
  const std::string content = row["content"].asString();
  switch (intOf(row["type"])) {
    case 1: return a.level;
    // Whole units count: 25000 gold gives 2 and 9999 gives 0.
    case 2: return a.gold() / kGoldPerProgress;
    case 3: return a.wins;
    case 4: {
      // "胡牌时打出碰碰胡番型1次": wins with the pattern of that name.
      const auto from = content.find("打出");
      const auto to = content.find("番型");
      // Both markers must be there and in this order; otherwise the length computed below would
      // wrap around, as the positions are unsigned.
      if (from == std::string::npos || to == std::string::npos || to <= from) return 0;
      // The positions are in bytes. In UTF-8 the example has "打出" at 9 and "番型" at 24, so the name
      // starts at 9 + 6 = 15 and is 24 - 9 - 6 = 9 bytes long: "碰碰胡".
      const std::string name =
          content.substr(from + std::string("打出").size(), to - from - std::string("打出").size());
      std::int64_t n = 0;
      for (const Value& p : points_.items()) {
        // points_ joins several pattern tables, so one name may stand under more than one id; the
        // loop goes on after a match and adds the wins of each.
        if (p["name"].asString() != name) continue;
        auto it = a.patternWins.find(intOf(p["id"]));
        if (it != a.patternWins.end()) n += it->second;
      }
      return n;
    }
    case 5: return a.hands;
    case 6:
      // Rows of type 6 are one-time deeds that read 0 or 1. Each id other than these two is
      // answered by whether a phone is bound.
      if (id == 601) return a.changedHead ? 1 : 0;
      if (id == 602) return a.changedNickname ? 1 : 0;
      return a.phone.empty() ? 0 : 1;
    default: return 0;
  }
}

Value LoopbackGame::achievementRows(const LoopbackAccount& a) const {
  Value rows = Value::list();
  for (const Value& row : rowsOf(achievements_)) {
    const std::int64_t id = intOf(row["id"]);
    // A reached achievement without an award has nothing to claim: it counts as claimed.
    const std::int64_t progress = achievementProgress(a, row);
    const bool nothingToClaim =
        (!row["items"].isList() || row["items"].empty()) && progress >= intOf(row["maxProgress"]);
    rows.push(Value::map(
        {{"id", id}, {"progress", progress}, {"done", a.achievementsClaimed.count(id) > 0 || nothingToClaim}}));
  }
  return rows;
}

// A title needs every achievement it lists. An id that is in no achievement row leaves reached
// false and so withholds the title, while an empty list withholds nothing.
bool LoopbackGame::titleGained(const LoopbackAccount& a, const Value& title) const {
  for (const Value& id : title["achievements"].items()) {
    bool reached = false;
    for (const Value& row : rowsOf(achievements_)) {
      if (intOf(row["id"]) == id.asInt()) reached = achievementProgress(a, row) >= intOf(row["maxProgress"]);
    }
    if (!reached) return false;
  }
  return true;
}

// Records and announces what the account has newly reached. The two sets on the account make each
// announcement happen once, so this can be called after any change. It does not save; its callers
// do.
void LoopbackGame::pushReached(LoopbackAccount& a) {
  const FakeGameServer::PeerId peer = peerOf(a.uid);
  for (const Value& row : rowsOf(achievements_)) {
    const std::int64_t id = intOf(row["id"]);
    // The id is looked up before the progress, so what was announced earlier is skipped without
    // being computed again.
    if (a.achievementsReached.count(id) || achievementProgress(a, row) < intOf(row["maxProgress"])) continue;
    a.achievementsReached.insert(id);
    game_.pushTo(peer, "on_usr_achievement", Value::map({{"id", id}}));
  }
  Value gained = Value::list();
  for (const Value& title : rowsOf(titles_)) {
    const std::int64_t id = intOf(title["id"]);
    if (a.titlesGained.count(id) || !titleGained(a, title)) continue;
    a.titlesGained.insert(id);
    gained.push(id);
  }
  // Achievements are pushed one by one, but all titles gained in this call share a single message,
  // and none is sent when there are none.
  if (!gained.empty()) game_.pushTo(peer, "on_title", Value::map({{"uid", a.uid}, {"titles", gained}}));
}

// ---- the sign-in wheel -------------------------------------------------------------------------

Value LoopbackGame::wheelInfo(LoopbackAccount& a) {
  // Without this, the first look at the wheel on a new day would still report yesterday's spin as
  // today's.
  rollDay(a);
  Value slots = Value::list();
  // Positions start at 1 and follow the order of kWheel; the draw answers with the same numbering,
  // its index plus 1.
  std::int64_t pos = 1;
  for (const WheelSlot& s : kWheel) {
    slots.push(Value::map({{"pos", pos++}, {"items", itemList(s.item, s.count)}, {"startTime", std::int64_t{0}}}));
  }
  Value days = Value::list();
  for (const Milestone& m : kMilestones) {
    // 2 is claimed, 1 can be claimed, 0 is not reached. With 7 spins and the prize of day 3 taken,
    // day 3 reads 2, day 7 reads 1 and day 15 reads 0.
    const int status = a.milestonesClaimed.count(m.day) ? 2 : a.spins >= m.day ? 1 : 0;
    days.push(Value::map({{"day", m.day},
                          {"items", itemList(m.item, m.count)},
                          {"status", status},
                          {"vipLevelLimit", Value::map({{"min", std::int64_t{3}}})}}));
  }
  // The prizes change at the end of the period the account's first day opened.
  const std::int64_t periodEnd = ((a.registerTime / 86400) + kWheelPeriodDays) * 86400;
  // The end falls on a day boundary: a registerTime of 1000000 lies in day 11, so the period ends
  // at (11 + 30) * 86400 = 3542400.
  return Value::map({{"code", kOk},
                     {"rouletteList", std::move(slots)},
                     {"dayInfoList", std::move(days)},
                     {"isDrawToday", a.spunToday},
                     {"totalTimes", a.spins},
                     {"endTimestamp", periodEnd}});
}

// ---- mail --------------------------------------------------------------------------------------

void LoopbackGame::welcomeMail(LoopbackAccount& a) {
  LoopbackMail m;
  // One counter numbers the mail of all accounts, here and in sendMail, so no two mails share an
  // id.
  m.id = state_.nextMailId++;
  m.time = static_cast<std::int64_t>(std::time(nullptr));
  m.content = Value::map(
      {{"title", "欢迎加入"},
       {"message", "欢迎来到麻将大厅！新手礼物已放在附件中，领取后即可使用。"},
       {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}}), Value::map({{"id", 201}, {"count", 5}})})}});
  a.mail.push_back(std::move(m));
}

// Takes the lock itself and returns the new mail's id, or 0 when there is no such account.
std::int64_t LoopbackGame::sendMail(std::int64_t uid, const std::string& title, const std::string& message,
                                    const Value& items) {
  Lock lock(mutex_);
  LoopbackAccount* a = find(uid);
  if (!a) return 0;
  LoopbackMail m;
  m.id = state_.nextMailId++;
  m.time = static_cast<std::int64_t>(std::time(nullptr));
  m.content = Value::map({{"title", title}, {"message", message}});
  // The items field is left out when there is nothing to give; message_get_all_award passes over
  // mails without it.
  if (items.isList() && !items.empty()) m.content.set("items", items);
  a->mail.push_back(m);
  save();
  return m.id;
}

Value LoopbackGame::mailRows(const LoopbackAccount& a) const {
  Value rows = Value::list();
  for (const LoopbackMail& m : a.mail) {
    // The content travels as JSON text inside the row, not as a nested map.
    rows.push(Value::map({{"id", m.id}, {"timestamp", m.time}, {"content", m.content.toJson()}, {"get", m.taken}}));
  }
  return rows;
}

// The account is not const because taskRows may start a new day. The list below is evaluated from
// top to bottom, so isDrawToday is read after that reset; keep the tasks above it.
Value LoopbackGame::systemInfo(LoopbackAccount& a) {
  std::int64_t unread = 0;
  // A mail counts as unread until it is taken, whether or not it has an attachment.
  for (const LoopbackMail& m : a.mail) unread += m.taken ? 0 : 1;
  Value info = Value::map({{"maxRoomVersion", std::int64_t{0}},
                           {"achievements", achievementRows(a)},
                           {"tasks", taskRows(a)},
                           {"redEnable", false},
                           {"sign02022Code", kOk},
                           {"isDrawToday", a.spunToday},
                           {"sysMessageNum", unread},
                           {"usrMessageNum", std::int64_t{0}},
                           {"isOpenGameProp", options_.tableProps},
                           {"couponEnabled", options_.coupons},
                           {"isShoppingFreePackage", options_.shopFreePackage},
                           {"maxItemVersion", itemCatalogueVersion()}});
  const Value relief = reliefOfferPushed(a);
  for (const auto& [field, value] : relief.entries()) info.set(field, value);
  return info;
}

// ---- the messages ------------------------------------------------------------------------------

void LoopbackGame::serveDaily() {
  // In all these handlers call.uid is the account the socket authenticated as, not one named in
  // the request, so a client can only see and claim its own. A socket that has not authenticated
  // has uid 0.
  respond("user_get_task_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return Value::map({{"code", kOk}, {"tasks", s.taskRows(*a)}});
  });
  respond("user_get_task_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    // A task finished yesterday but not collected is gone after midnight, so the day turns before
    // the claim is judged.
    s.rollDay(*a);
    const std::int64_t id = intOf(call.request["id"]);
    for (const Value& row : rowsOf(s.tasks_)) {
      if (intOf(row["id"]) != id) continue;
      // The claim is looked up before the progress, so a repeated request hears "already taken".
      // An id found in no row falls through to the "not ready" answer at the end.
      if (a->tasksClaimed.count(id)) return Value::map({{"code", kAlreadyTaken}});
      if (a->taskProgress[id] < intOf(row["maxProgress"])) return Value::map({{"code", kNotReady}});
      // The claim is marked before the grant because grantLocked saves: the reward and its mark
      // then reach the data file together.
      a->tasksClaimed.insert(id);
      return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, row["items"])}});
    }
    return Value::map({{"code", kNotReady}});
  });
  respond("user_get_all_task_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    Value ids = Value::list();
    Value items = Value::list();
    for (const Value& row : rowsOf(s.tasks_)) {
      const std::int64_t id = intOf(row["id"]);
      if (a->tasksClaimed.count(id) || a->taskProgress[id] < intOf(row["maxProgress"])) continue;
      a->tasksClaimed.insert(id);
      ids.push(id);
      // The rewards are gathered into one list and granted at once, which gives a single item push
      // and a single save for all the tasks.
      for (const Value& item : row["items"].items()) items.push(item);
    }
    if (ids.empty()) return Value::map({{"code", kNotReady}});
    return Value::map({{"code", kOk}, {"ids", std::move(ids)}, {"items", s.grantLocked(*a, items)}});
  });
  respond("user_get_achievement_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return Value::map({{"code", kOk}, {"achievements", s.achievementRows(*a)}});
  });
  respond("user_get_achievement_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t id = intOf(call.request["id"]);
    for (const Value& row : rowsOf(s.achievements_)) {
      if (intOf(row["id"]) != id) continue;
      if (a->achievementsClaimed.count(id)) return Value::map({{"code", kAlreadyTaken}});
      // This uses the lasting progress, so a gold reward can be claimed after the gold was spent.
      // A row without an item list has nothing to give and is refused.
      if (s.achievementProgress(*a, row) < intOf(row["maxProgress"]) || !row["items"].isList()) {
        return Value::map({{"code", kNotReady}});
      }
      // Marked before the grant, since a reward of gold makes grantLocked check the achievements
      // again and save.
      a->achievementsClaimed.insert(id);
      return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, row["items"])}});
    }
    return Value::map({{"code", kNotReady}});
  });
  respond("user_sign02022_get_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return s.wheelInfo(*a);
  });
  respond("user_sign02022_draw_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (a->spunToday) return Value::map({{"code", NetCode::SIGN_ROULETTE::DRAW_ALREADY}});
    // The same account on the same day always stops on the same slot.
    const int chosen = s.options_.wheelSlot;
    // An option from 1 to 10 fixes the slot; other values leave it to the formula. Account 100 on
    // day 20000 gives (3100 + 20000) % 10 = 0, which is position 1, and each following day moves
    // one slot on.
    const std::size_t slot = chosen >= 1 && chosen <= static_cast<int>(std::size(kWheel))
                                 ? static_cast<std::size_t>(chosen - 1)
                                 : static_cast<std::size_t>((a->uid * 31 + a->day) % std::size(kWheel));
    // The spin is booked before the prize is granted, so the save inside grantLocked already holds
    // both.
    a->spunToday = true;
    ++a->spins;
    const Value items = s.grantLocked(*a, itemList(kWheel[slot].item, kWheel[slot].count));
    // Every spin counts: the new count is pushed, with the milestone it reached when it reached one.
    Value status = Value::map({{"totalTimes", a->spins}});
    for (const Milestone& m : kMilestones) {
      // Equality announces a milestone on the very spin that reaches it: the third spin sends
      // activeDay 3, the fourth just the new total. Status 1 means claimable, as in wheelInfo.
      if (m.day == a->spins) {
        status.set("activeDay", m.day);
        status.set("status", 1);
      }
    }
    s.game_.pushTo(call.peer, "on_user_sign02022_status", status);
    s.save();
    return Value::map({{"code", kOk}, {"pos", static_cast<std::int64_t>(slot + 1)}, {"items", items}});
  });
  respond("user_sign02022_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t day = intOf(call.request["day"]);
    // No day roll is needed here, as spins and claimed milestones outlive the day. A day that is
    // not in the table, such as 5, ends in the "not ready" answer.
    for (const Milestone& m : kMilestones) {
      if (m.day != day) continue;
      if (a->milestonesClaimed.count(day)) return Value::map({{"code", NetCode::SIGN_ROULETTE::AWARD_ALREADY}});
      if (a->spins < day) return Value::map({{"code", kNotReady}});
      a->milestonesClaimed.insert(day);
      return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, itemList(m.item, m.count))}});
    }
    return Value::map({{"code", kNotReady}});
  });
  respond("message_get_num", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t since = intOf(call.request["sysLastTime"]);
    std::int64_t n = 0;
    // The comparison is strict: a mail stamped in the same second as the client's last time is not
    // counted, nor is one already taken.
    for (const LoopbackMail& m : a->mail) n += m.time > since && !m.taken ? 1 : 0;
    return Value::map({{"code", kOk}, {"sysNum", n}, {"hasHuafei", false}, {"hasReal", false}});
  });
  respond("message_get_sys", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return Value::map({{"code", kOk}, {"msgs", s.mailRows(*a)}});
  });
  respond("message_get_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    for (LoopbackMail& m : a->mail) {
      if (m.id != intOf(call.request["id"])) continue;
      if (m.taken) return Value::map({{"code", kAlreadyTaken}});
      // Taken is set first so that the save in grantLocked stores it with the items.
      m.taken = true;
      return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, m.content["items"])}});
    }
    return Value::map({{"code", kNotReady}});
  });
  respond("message_get_all_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    Value items = Value::list();
    for (LoopbackMail& m : a->mail) {
      // Mails without an item list are skipped and stay untaken, so they go on counting as unread
      // in systemInfo.
      if (m.taken || !m.content["items"].isList()) continue;
      m.taken = true;
      for (const Value& item : m.content["items"].items()) items.push(item);
    }
    if (items.empty()) return Value::map({{"code", kNotReady}});
    return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, items)}});
  });
}

}  // namespace mj::fakes
