#include "fakes/LoopbackGame.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <random>
#include <string_view>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/NicknameText.h"
#include "app/network/NetCode.h"
#include "app/utils/StateFileIo.h"
#include "engine/files/FileUtils.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

constexpr int kSeatLack = 1;  // a hand that opens with the choice of the void suit
constexpr int kSeatPlaying = 2;

struct Robot {
  std::string_view nickname;
  std::int64_t sex;
};
constexpr std::array<Robot, 3> kRobots{{{"清风徐来", 0}, {"一筒到底", 1}, {"东风不败", 0}}};
constexpr std::int64_t kRobotGold = 500000;

// The halls of the online rooms and their game types (the last digit of the hall id).
// The icon server's pictures: GET /kolt/res/icon_img/NAME answers the picture drawn for the
// service as res/loopback/icon_img/NAME (the title badges the profile and the title
// celebration download, the titles' and the day tasks' list icons, the shop goods' and the
// one-time gifts' (特惠大礼包) pictures, the ranked-match event's button and title), or an
// item's picture.
constexpr std::string_view kResourcePrefix = "/kolt/res/";
constexpr std::string_view kIconPrefix = "/kolt/res/icon_img/";
constexpr std::string_view kIconFolder = "loopback/icon_img/";
constexpr std::string_view kItemIconPrefix = "icon_item_";
// The client's item picture forms and the drawn picture each is served from.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kItemIconForms{
    {{"big_a_", "b_"}, {"big_b_", "b_"}, {"max_b_", "b_"}, {"small_a_", "small_b_"}}};

std::optional<FakeHttpServer::GetAnswer> iconPicture(std::string_view name) {
  const bool plain = !name.empty() && name.size() < 64 && name.find("..") == std::string_view::npos &&
                     name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") == std::string_view::npos;
  if (!plain) return FakeHttpServer::GetAnswer{404, ""};
  auto bytes = eng::FileUtils::instance().getDataFromFile(std::string(kIconFolder) + std::string(name));
  // Item pictures (icon_item_*) are the ones the client's art draws under the same names, or
  // the drawn picture of that size: the big forms (A, B, the largest) are the big picture, the
  // small form A the small one.
  if ((!bytes || bytes->empty()) && name.rfind(kItemIconPrefix, 0) == 0) {
    bytes = eng::FileUtils::instance().getDataFromFile(std::string(name));
    for (const auto& [form, drawn] : kItemIconForms) {
      if (bytes && !bytes->empty()) break;
      const std::string prefix = std::string(kItemIconPrefix) + std::string(form);
      if (name.rfind(prefix, 0) != 0) continue;
      bytes = eng::FileUtils::instance().getDataFromFile(std::string(kItemIconPrefix) + std::string(drawn) +
                                                         std::string(name.substr(prefix.size())));
    }
  }
  if (!bytes || bytes->empty()) return FakeHttpServer::GetAnswer{404, ""};
  return FakeHttpServer::GetAnswer{200, *bytes};
}

constexpr std::array<std::int64_t, 6> kOnlineHalls{201, 202, 203, 204, 205, 206};

std::string randomText(std::mt19937_64& rng, std::size_t length) {
  static constexpr char kChars[] = "abcdefghijkmnpqrstuvwxyz23456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out.push_back(kChars[pick(rng)]);
  return out;
}

std::mt19937_64& secretSource() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}

bool guoBiaoFamily(std::int64_t hallId) { return hallId % 100 == 1 || hallId % 100 == 2; }

// A room's terms as the shipped room table states them (the client announces the same fee on
// the search screen and at the table): the base is what a point is worth, the fee is what every
// seat pays when a hand starts.
struct RoomTerms {
  std::int64_t base = 1;
  std::int64_t fee = 0;
};

RoomTerms roomTermsOf(std::int64_t hall, std::int64_t room) {
  const Value rooms = excel::tableCopy("RoomClientConfig");
  for (const Value& row : rooms.isList() ? rooms.items() : Value::List{}) {
    if (intOf(row["roomId"]) == room && intOf(row["hallId"]) == hall) {
      return {std::max<std::int64_t>(1, intOf(row["base"])), std::max<std::int64_t>(0, intOf(row["fee"]))};
    }
  }
  return {};
}

// A seat's gold once the fee is paid: never below nothing.
std::int64_t afterFee(std::int64_t gold, std::int64_t fee) { return std::max<std::int64_t>(0, gold - fee); }

}  // namespace

std::map<std::string, std::string> LoopbackGame::defaultOnlineParams() {
  // "0" as a version list: on for every version; "-1": off.
  return {{"tutorialOpen", "0"},   {"minigamesOpen", "0"}, {"payTypeList", "2,4"}, {"payTypeListSupport", "2,4"},
          {"payDefaultType", "2"}, {"activityOpen", "0"},  {"adOpen", "-1"},       {"privacyPolicyOpen", "-1"}};
}

LoopbackGame::LoopbackGame(std::shared_ptr<const sproto::Schema> schema, LoopbackGameOptions options)
    : options_(std::move(options)), http_(schema, options_.httpPort), game_(schema, options_.gamePort) {
  if (options_.useDefaultOnlineParams) {
    for (const auto& [key, value] : defaultOnlineParams()) options_.onlineParams.try_emplace(key, value);
  }
  goods_ = excel::tableCopy("GoodsClientConfig");
  tasks_ = excel::tableCopy("TaskConfig");
  achievements_ = excel::tableCopy("AchievementConfig");
  titles_ = excel::tableCopy("TitleConfig");
  halls_ = excel::tableCopy("HallConfig");
  items_ = excel::tableCopy("ItemConfig");
  if (options_.itemCatalogueUpdate) {
    std::int64_t newest = 0;
    for (const Value& row : items_.items()) newest = std::max(newest, intOf(row["ver"]));
    for (Value& row : items_.mutableItems()) {
      if (intOf(row["id"]) != kUpdatedItemId) continue;
      row.set("detail", std::string(kUpdatedItemDetail));
      row.set("ver", newest + 1);
    }
  }
  vipLevels_ = excel::tableCopy("PlayerVipLevelConfig");
  vipBoxes_ = excel::tableCopy("PlayerVipLevelBoxConfig");
  points_ = Value::list();
  for (const char* name : {"MjPointConfig", "MjSCPointConfig", "MjGYZJPointConfig"}) {
    const Value rows = excel::tableCopy(name);
    for (const Value& row : rows.isList() ? rows.items() : Value::List{}) points_.push(row);
    if (rows.isMap()) {
      for (const auto& [key, row] : rows.entries()) points_.push(row);
    }
  }
  state_.nextUid = options_.firstUid;
  chestDraws_.seed(options_.seed);
  load();
  http_.setConditions(options_.latency, options_.dropRate, options_.seed);
  game_.setConditions(FakeGameServer::Conditions{options_.latency, options_.dropRate, options_.seed});
  serveHttp();
  serveGame();
}

LoopbackGame::~LoopbackGame() {
  // The servers' handlers use the service's members: the servers stop before those go.
  game_.stop();
  http_.stop();
}

std::string LoopbackGame::address() const { return "127.0.0.1:" + std::to_string(http_.port()); }

// ---- state -------------------------------------------------------------------------------------

LoopbackAccount* LoopbackGame::find(std::int64_t uid) {
  auto it = state_.accounts.find(uid);
  return it == state_.accounts.end() ? nullptr : &it->second;
}

const LoopbackAccount* LoopbackGame::find(std::int64_t uid) const {
  auto it = state_.accounts.find(uid);
  return it == state_.accounts.end() ? nullptr : &it->second;
}

void LoopbackGame::load() {
  if (options_.dataFile.empty()) return;
  auto io = StateFileIo::system();
  if (!io->exists(options_.dataFile)) return;
  const auto text = io->readAll(options_.dataFile);
  const auto json = text ? Value::parseJson(*text) : std::nullopt;
  auto loaded = json ? LoopbackState::fromJson(*json) : std::nullopt;
  if (!loaded) {
    // A file this service did not write is left alone; the service starts empty and does not
    // overwrite it.
    dataLoaded_ = false;
    return;
  }
  state_ = std::move(*loaded);
  if (state_.nextUid < options_.firstUid) state_.nextUid = options_.firstUid;
  // Tables the service ran are gone with the process that ran them, unsettled: their fees go
  // back. Weak tables stay, their clients hold them.
  for (auto& [uid, a] : state_.accounts) {
    if (a.table && a.table->serverRun) voidOpenTable(a);
  }
}

void LoopbackGame::save() {
  // Every change is saved: the most gold an account has held follows its gold here.
  for (auto& [uid, a] : state_.accounts) a.maxGold = std::max(a.maxGold, a.gold());
  if (options_.dataFile.empty() || !dataLoaded_) return;
  StateFileIo::system()->replaceAtomically(options_.dataFile, state_.toJson().toJson(true));
}

std::int64_t LoopbackGame::today() const {
  // Days begin at midnight UTC+8, as the client counts them.
  return (static_cast<std::int64_t>(std::time(nullptr)) + 8 * 3600) / 86400;
}

std::string LoopbackGame::newToken(std::int64_t uid) {
  return "loopback-" + std::to_string(uid) + "-" + std::to_string(++state_.tokenSerial) + "-" +
         randomText(secretSource(), 12);
}

LoopbackAccount& LoopbackGame::newAccount(const Value& request) {
  const std::int64_t uid = state_.nextUid++;
  LoopbackAccount& a = state_.accounts[uid];
  a.uid = uid;
  a.udid = request["udid"].asString();
  // A new player is named as his client asks (the device's name until he names himself), unless
  // another account carries that name already: every guest of one machine brings the same
  // device name, and two of them at one table must be told apart. Such a guest, and one whose
  // client asks for no name, is "游客" with the account's number on this service, short enough
  // to show whole where names are cut. What other players would not see is cleaned out first.
  const std::string asked = cleanNickname(request["nickname"].asString());
  const bool taken = std::any_of(state_.accounts.begin(), state_.accounts.end(), [&](const auto& entry) {
    return entry.first != uid && entry.second.nickname == asked;
  });
  a.nickname = asked.empty() || taken ? "游客" + std::to_string(uid - options_.firstUid + 1) : asked;
  a.sex = intOf(request["sex"]);
  a.registerTime = static_cast<std::int64_t>(std::time(nullptr)) - options_.registeredDaysAgo * std::int64_t{86400};
  a.items[kGold] = options_.startGold;
  a.items[kDiamond] = options_.startDiamonds;
  a.vipPoint = options_.startVipPoints;
  a.day = today();
  welcomeMail(a);
  // What a new account has reached already is in its first system information, not announced.
  pushReached(a);
  return a;
}

Value LoopbackGame::loginAnswer(LoopbackAccount& a, int code, const std::string& password,
                                const std::string& keptToken) {
  const std::string token = keptToken.empty() ? newToken(a.uid) : keptToken;
  a.setToken(token);
  lastUid_ = a.uid;
  Value answer = Value::map({{"code", code},
                             {"uid", a.uid},
                             {"token", token},
                             {"ip", "127.0.0.1"},
                             {"port", static_cast<std::int64_t>(game_.port())},
                             {"http", static_cast<std::int64_t>(http_.port())},
                             {"isGuest", a.guest},
                             {"registerTime", a.registerTime}});
  // A guest's password is the service's; a full account's the player already has.
  if (!password.empty()) answer.set("password", password);
  save();
  return answer;
}

Value LoopbackGame::grantLocked(LoopbackAccount& a, const Value& items) {
  Value granted = Value::list();
  Value changes = Value::list();
  const std::int64_t goldBefore = a.gold();
  for (const Value& item : items.items()) {
    const std::int64_t id = intOf(item["id"]);
    const std::int64_t count = intOf(item["count"]);
    if (id <= 0 || count == 0) continue;
    std::int64_t& held = a.items[id];
    held += count;
    granted.push(Value::map({{"id", id}, {"count", count}}));
    changes.push(Value::map({{"id", id}, {"count", held}, {"add", count}}));
  }
  if (!changes.empty()) pushItems(a, changes);
  if (a.gold() != goldBefore) {
    // Gold held is an achievement of its own.
    pushReached(a);
  }
  save();
  return granted;
}

// Every change of an account's gold the service makes by itself (a table fee, a settlement)
// reaches its client the way the client hears of any change of its gold, so the profile and the
// bag (which the mini-game's balance reads) show what the server holds.
void LoopbackGame::setGold(LoopbackAccount& a, std::int64_t gold) {
  const std::int64_t before = a.gold();
  a.items[kGold] = std::max<std::int64_t>(0, gold);
  if (a.gold() == before) return;
  pushItems(a, Value::list({Value::map({{"id", kGold}, {"count", a.gold()}, {"add", a.gold() - before}})}));
}

// The fee leaves the account as the hand starts.
std::int64_t LoopbackGame::chargeFee(LoopbackAccount& a, std::int64_t fee) {
  const std::int64_t before = a.gold();
  setGold(a, afterFee(before, fee));
  return before - a.gold();
}

void LoopbackGame::voidOpenTable(LoopbackAccount& a) {
  if (!a.table) return;
  const std::int64_t fee = a.table->fee;
  a.table.reset();
  if (fee > 0) setGold(a, a.gold() + fee);
  save();
}

void LoopbackGame::pushItems(const LoopbackAccount& a, const Value& changes) {
  game_.pushTo(peerOf(a.uid), "on_user_items", Value::map({{"uid", a.uid}, {"items", changes}}));
}

FakeGameServer::PeerId LoopbackGame::peerOf(std::int64_t uid) const {
  auto it = uidPeers_.find(uid);
  return it == uidPeers_.end() ? 0 : it->second;
}

// ---- public helpers ----------------------------------------------------------------------------

void LoopbackGame::handle(const std::string& name, Handler handler) { respond(name, std::move(handler)); }

Value LoopbackGame::featureState(const std::string& feature) const {
  Lock lock(mutex_);
  return state_.features[feature];
}

void LoopbackGame::keepFeatureState(const std::string& feature, Value state) {
  Lock lock(mutex_);
  state_.features.set(feature, std::move(state));
  save();
}

void LoopbackGame::respond(const std::string& name, Handler handler) {
  game_.respondPeer(name, [this, handler = std::move(handler)](FakeGameServer::PeerId peer, const Value& request) {
    return handler(*this, Call{peer, uidOfPeer(peer), request});
  });
}

Value LoopbackGame::grant(std::int64_t uid, const Value& items) {
  Lock lock(mutex_);
  LoopbackAccount* a = find(uid);
  return a ? grantLocked(*a, items) : Value::list();
}

std::int64_t LoopbackGame::makeAccount(const std::string& nickname, const std::string& password, std::int64_t gold) {
  Lock lock(mutex_);
  LoopbackAccount& a = newAccount(Value::map({{"nickname", nickname}}));
  a.setPassword(password);
  a.guest = false;
  a.passwordChosen = true;
  a.items[kGold] = gold;
  pushReached(a);
  save();
  return a.uid;
}

void LoopbackGame::setTaskProgress(std::int64_t uid, std::int64_t taskId, std::int64_t progress) {
  Lock lock(mutex_);
  if (LoopbackAccount* a = find(uid)) {
    rollDay(*a);
    a->taskProgress[taskId] = progress;
    save();
  }
}

bool LoopbackGame::spend(std::int64_t uid, std::int64_t itemId, std::int64_t count) {
  Lock lock(mutex_);
  LoopbackAccount* a = find(uid);
  if (!a || count < 0 || a->items[itemId] < count) return false;
  a->items[itemId] -= count;
  pushItems(*a, Value::list({Value::map({{"id", itemId}, {"count", a->items[itemId]}, {"add", -count}})}));
  save();
  return true;
}

std::int64_t LoopbackGame::itemCount(std::int64_t uid, std::int64_t itemId) const {
  Lock lock(mutex_);
  const LoopbackAccount* a = find(uid);
  if (!a) return 0;
  auto it = a->items.find(itemId);
  return it == a->items.end() ? 0 : it->second;
}

void LoopbackGame::pushTo(std::int64_t uid, const std::string& name, const Value& body) {
  Lock lock(mutex_);
  game_.pushTo(peerOf(uid), name, body);
}

std::int64_t LoopbackGame::goldOf(std::int64_t uid) const { return itemCount(uid, kGold); }

void LoopbackGame::setStartDelay(std::chrono::milliseconds delay) {
  Lock lock(mutex_);
  options_.startDelay = delay;
}

int LoopbackGame::handsStarted() const {
  Lock lock(mutex_);
  return state_.handsStarted;
}

int LoopbackGame::handsSettled() const {
  Lock lock(mutex_);
  return state_.handsSettled;
}

std::optional<Value> LoopbackGame::lastSettleRowOf(std::int64_t uid) {
  std::optional<Value> own;
  for (const auto& m : game_.received()) {
    if (m.name != "seat_weak_settle") continue;
    for (const Value& row : m.body["settles"].items()) {
      if (row["uid"].asInt() == uid) own = row;
    }
  }
  return own;
}

std::int64_t LoopbackGame::lastUid() const {
  Lock lock(mutex_);
  return lastUid_;
}

std::optional<LoopbackAccount> LoopbackGame::account(std::int64_t uid) const {
  Lock lock(mutex_);
  const LoopbackAccount* a = find(uid);
  return a ? std::optional<LoopbackAccount>(*a) : std::nullopt;
}

std::int64_t LoopbackGame::uidOfPeer(FakeGameServer::PeerId peer) const {
  Lock lock(mutex_);
  auto it = peerUids_.find(peer);
  return it == peerUids_.end() ? 0 : it->second;
}

std::optional<LoopbackTable> LoopbackGame::serverTable(std::int64_t uid) const {
  Lock lock(mutex_);
  auto it = tableOf_.find(uid);
  if (it == tableOf_.end()) return std::nullopt;
  auto t = tables_.find(it->second);
  return t == tables_.end() ? std::nullopt : std::optional<LoopbackTable>(*t->second);
}

// ---- HTTP --------------------------------------------------------------------------------------

void LoopbackGame::serveHttp() {
  serveAccounts();
  http_.setGetResponder(
      [this](const std::string& path,
             const std::multimap<std::string, std::string>& query) -> std::optional<FakeHttpServer::GetAnswer> {
        if (path == "/version_update") return FakeHttpServer::GetAnswer{200, R"({"code":200,"params":{}})"};
        if (path.rfind(kIconPrefix, 0) == 0) return iconPicture(std::string_view(path).substr(kIconPrefix.size()));
        if (path.rfind(kResourcePrefix, 0) == 0) {
          if (auto head = uploadedHead(std::string_view(path).substr(kResourcePrefix.size()))) return head;
        }
        if (path == "/client_parameter") {
          auto time = query.find("time");
          // The parameters never change while the service runs: a client that holds them hears
          // "nothing changed".
          if (time != query.end() && time->second == "1") return FakeHttpServer::GetAnswer{200, R"({"code":201})"};
          return FakeHttpServer::GetAnswer{200, onlineParamsAnswer().toJson()};
        }
        return std::nullopt;
      });
  http_.setRawPostResponder(
      [this](const std::string& path,
             const std::multimap<std::string, std::string>& query) -> std::optional<FakeHttpServer::GetAnswer> {
        if (path == "/user/order") return orderQuery(query);
        return std::nullopt;
      });
}

Value LoopbackGame::onlineParamsAnswer() const {
  Value params = Value::map();
  for (const auto& [key, value] : options_.onlineParams) params.set(key, Value::map({{"0", value}}));
  return Value::map({{"code", kOk}, {"time", 1}, {"params", std::move(params)}});
}

void LoopbackGame::serveAccounts() {
  // A device registers once; registering again gives its guest account back with a new password
  // (the old one may be lost with the device's store). A device whose account became a full
  // account gets a new guest: a full account is entered with its password only.
  http_.respond("usr_register", [this](const Value& request) {
    Lock lock(mutex_);
    const std::string udid = request["udid"].asString();
    for (auto& [uid, a] : state_.accounts) {
      if (!udid.empty() && a.udid == udid && a.guest) {
        const std::string password = randomText(secretSource(), 16);
        a.setPassword(password);
        return loginAnswer(a, NetCode::USR::ALREADY_REGISTER, password);
      }
    }
    LoopbackAccount& a = newAccount(request);
    const std::string password = randomText(secretSource(), 16);
    a.setPassword(password);
    return loginAnswer(a, kOk, password);
  });
  // The account is the uid or a bound phone.
  http_.respond("usr_login", [this](const Value& request) {
    Lock lock(mutex_);
    const std::int64_t id = intOf(request["uid"]);
    LoopbackAccount* a = find(id);
    if (!a) {
      for (auto& [uid, candidate] : state_.accounts) {
        if (!candidate.phone.empty() && candidate.phone == std::to_string(id)) a = &candidate;
      }
    }
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    // A device logs in with the token of its last login, which stays its token; a password
    // (typed by the player, or kept by an older client) gets a new one.
    const std::string token = request["token"].asString();
    if (!token.empty()) {
      if (!a->tokenIs(token)) return Value::map({{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}});
      return loginAnswer(*a, kOk, std::string(), token);
    }
    const std::string password = request["password"].asString();
    if (!a->passwordIs(password)) return Value::map({{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}});
    return loginAnswer(*a, kOk, a->passwordChosen ? std::string() : password);
  });
  // The account moves to the device's new id when it is the device's account under the old one.
  http_.respond("usr_uuid_banding", [this](const Value& request) {
    Lock lock(mutex_);
    LoopbackAccount* a = find(intOf(request["uid"]));
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    if (a->udid != request["oldUdid"].asString()) return Value::map({{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}});
    a->udid = request["udid"].asString();
    std::string password;
    if (a->guest) {
      password = randomText(secretSource(), 16);
      a->setPassword(password);
    }
    return loginAnswer(*a, kOk, password);
  });
}

// ---- the game socket ---------------------------------------------------------------------------

void LoopbackGame::serveGame() {
  game_.onNoticePeer("keepalive", [this](FakeGameServer::PeerId peer, const Value&) {
    game_.pushTo(peer, "heartbeat", Value::map());
  });
  game_.onClosed([this](FakeGameServer::PeerId peer) {
    Lock lock(mutex_);
    auto it = peerUids_.find(peer);
    if (it == peerUids_.end()) return;
    if (auto back = uidPeers_.find(it->second); back != uidPeers_.end() && back->second == peer) uidPeers_.erase(back);
    // A player who leaves before his table is found stops waiting: nobody would play his hand.
    std::erase_if(waiting_, [&](const Waiting& w) { return w.uid == it->second; });
    searches_.erase(it->second);
    peerUids_.erase(it);
  });
  game_.respondToOthers([](const std::string&, const Value&) -> std::optional<Value> {
    return Value::map({{"code", kOk}});
  });
  serveProfile();
  serveAccountAnswers();
  serveTables();
  serveDaily();
  serveActivityTabs();
  serveShop();
  serveSwitchedOffers();
  serveActivities();
  serveRelief();
  serveVip();
}

Value LoopbackGame::userRecord(const LoopbackAccount& a) const {
  return Value::map({{"uid", a.uid},
                     {"nickname", a.nickname},
                     {"icon", a.icon},
                     {"sex", a.sex},
                     {"lv", a.level},
                     {"exp", a.exp},
                     {"maxExp", expOfLevel(a.level)},
                     {"gold", a.gold()},
                     {"maxGold", std::max(a.maxGold, a.gold())},
                     {"win", a.wins},
                     {"lose", a.hands - a.wins},
                     {"wins", a.bestWinStreak},
                     {"curWins", a.winStreak},
                     {"newtitle", a.newtitle},
                     {"vipLevel", vipLevelOf(a.vipPoint)},
                     {"vipPoint", a.vipPoint},
                     {"online", true}});
}

void LoopbackGame::serveProfile() {
  respond("usr_auth_token", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const std::int64_t uid = intOf(call.request["uid"]);
    LoopbackAccount* a = s.find(uid);
    const bool known = a && a->tokenIs(call.request["token"].asString());
    if (!known) return Value::map({{"code", NetCode::USR::TOKEN_ERROR}});
    // A socket that entered as another account before is that account's no more: its pushes
    // must not reach the player now using the socket.
    if (auto before = s.peerUids_.find(call.peer); before != s.peerUids_.end() && before->second != uid) {
      if (auto back = s.uidPeers_.find(before->second); back != s.uidPeers_.end() && back->second == call.peer) {
        s.uidPeers_.erase(back);
      }
    }
    s.peerUids_[call.peer] = uid;
    s.uidPeers_[uid] = call.peer;
    return Value::map({{"code", kOk}});
  });
  respond("user_self_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a || intOf(call.request["uid"]) != call.uid) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    // A weak table the client still holds is the server's as long as it is open here.
    const std::int64_t asked = intOf(call.request["gameId"]);
    std::int64_t gameId = 0;
    std::int64_t roomId = 0;
    if (a->table && !a->table->serverRun && asked > 0 && asked == a->table->gameId && s.options_.restoreWeakTables) {
      gameId = a->table->gameId;
    } else if (a->table && a->table->serverRun && s.tableOf_.count(a->uid)) {
      roomId = a->table->roomId;
    } else if (a->table) {
      // The client names no copy of it (it keeps none, or it counts one left over 90 seconds as
      // gone), or the service gives none back: the table is gone for both, never settled.
      s.voidOpenTable(*a);
    }
    // The profile after that: with the fee of a hand gone unsettled back.
    Value answer = Value::map({{"code", kOk}, {"user", s.userRecord(*a)}, {"gameId", gameId}, {"roomId", roomId}});
    if (!a->phone.empty()) answer.set("bindingPhone", a->phone);
    s.game_.pushTo(call.peer, "on_user_system_info", s.systemInfo(*a));
    return answer;
  });
  respond("user_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(intOf(call.request["uid"]));
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return Value::map({{"code", kOk}, {"user", s.userRecord(*a)}});
  });
  for (const char* name : {"friend_detail_info"}) {
    respond(name, [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
      Lock lock(s.mutex_);
      const LoopbackAccount* a = s.find(intOf(call.request["friendUid"]));
      if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
      return Value::map({{"code", kOk}, {"user", s.userRecord(*a)}});
    });
  }
  respond("backpack_get_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    Value items = Value::list();
    for (const auto& [id, count] : a->items) {
      if (count > 0) items.push(Value::map({{"id", id}, {"count", count}}));
    }
    return Value::map({{"code", kOk}, {"items", std::move(items)}, {"equips", Value::list()}});
  });
  respond("backpack_get_equip_info", [](LoopbackGame&, const Call& call) -> std::optional<Value> {
    return Value::map({{"code", kOk}, {"uid", intOf(call.request["uid"])}, {"equips", Value::list()}});
  });
}

// ---- tables ------------------------------------------------------------------------------------

void LoopbackGame::serveTables() {
  game_.respond("seat_hall_online_number", [](const Value&) -> std::optional<Value> {
    Value halls = Value::list();
    std::int64_t number = 1288;
    for (const std::int64_t hall : kOnlineHalls) {
      halls.push(Value::map({{"hall", hall}, {"number", number}}));
      number = number * 7 / 10 + 31;
    }
    return Value::map({{"code", kOk}, {"halls", std::move(halls)}});
  });
  game_.respond("seat_get_config", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", kOk}, {"rooms", Value::list()}});
  });
  for (const char* name : {"seat_enter_new", "seat_ready_new", "seat_change_new"}) {
    game_.respondPeer(name, [this](FakeGameServer::PeerId peer, const Value& request) { return seat(peer, request); });
  }
  game_.respondPeer("seat_weak_settle",
                    [this](FakeGameServer::PeerId peer, const Value& request) { return weakSettle(peer, request); });
  game_.respond("seat_weak_user_settle", [this](const Value& request) { return userSettle(request); });
  game_.respondPeer("seat_action",
                    [this](FakeGameServer::PeerId peer, const Value& request) { return serverAction(peer, request); });
  for (const auto& [name, push] : std::array<std::pair<const char*, const char*>, 2>{
           {{"seat_host", "on_seat_host"}, {"seat_nohost", "on_seat_nohost"}}}) {
    game_.respondPeer(
        name,
        [this, push = std::string(push)](FakeGameServer::PeerId peer, const Value& request) -> std::optional<Value> {
          Lock lock(mutex_);
          const std::int64_t uid = uidOfPeer(peer);
          auto it = tableOf_.find(uid);
          if (it != tableOf_.end()) {
            if (auto t = tables_.find(it->second); t != tables_.end()) {
              pushToTable(*t->second, push, Value::map({{"uid", intOf(request["uid"])}}));
            }
          }
          return Value::map({{"code", kOk}});
        });
  }
  game_.respondPeer("seat_chat", [this](FakeGameServer::PeerId peer, const Value& request) -> std::optional<Value> {
    Lock lock(mutex_);
    const std::int64_t uid = uidOfPeer(peer);
    auto it = tableOf_.find(uid);
    if (it != tableOf_.end()) {
      if (auto t = tables_.find(it->second); t != tables_.end()) {
        pushToTable(*t->second, "on_seat_chat", Value::map({{"uid", uid}, {"content", request["content"]}}));
      }
    }
    return Value::map({{"code", kOk}});
  });
  game_.respondPeer("seat_restore", [this](FakeGameServer::PeerId peer, const Value&) -> std::optional<Value> {
    Lock lock(mutex_);
    const std::int64_t uid = uidOfPeer(peer);
    auto it = tableOf_.find(uid);
    if (it == tableOf_.end() || !tables_.count(it->second)) return Value::map({{"code", NetCode::SEAT::NOT_ENTER}});
    return Value::map({{"code", kOk}, {"seat", tables_.at(it->second)->table()}});
  });
  for (const char* name : {"seat_leave", "seat_force_leave"}) {
    const bool forced = std::string_view(name) == "seat_force_leave";
    game_.respondPeer(name, [this, forced](FakeGameServer::PeerId peer, const Value&) -> std::optional<Value> {
      Lock lock(mutex_);
      const std::int64_t uid = uidOfPeer(peer);
      // A table still being found is called off: no fee, no start.
      std::erase_if(waiting_, [&](const Waiting& w) { return w.uid == uid; });
      searches_.erase(uid);
      if (LoopbackAccount* a = find(uid); a && a->table && !a->table->serverRun) {
        // The hand has started and its fee is paid: a plain leave does not take it away from
        // the client, which was told of the start before this answer.
        if (!forced) return Value::map({{"code", NetCode::SEAT::LEVAE_FAILURE}});
        a->table.reset();
        save();
      }
      return Value::map({{"code", kOk}});
    });
  }
}

Value LoopbackGame::seatTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId, std::int64_t gameId) const {
  const std::int64_t gameType = hallId % 100;
  const std::int64_t playerCount = gameType == 1 ? 2 : 4;
  const bool opensWithLack = gameType == 3 || gameType == 4 || gameType == 6;
  std::string nickname = "游客" + std::to_string(uid);
  std::int64_t gold = options_.startGold;
  {
    Lock lock(mutex_);
    if (const LoopbackAccount* a = find(uid)) {
      nickname = a->nickname;
      gold = a->gold();
    }
  }
  Value players = Value::list();
  Value cards = Value::list();
  auto seatOne = [&](std::int64_t who, std::string_view name, std::int64_t sex, std::int64_t coins, bool robot) {
    players.push(Value::map({{"uid", who},
                             {"nickname", std::string(name)},
                             {"sex", sex},
                             {"lv", std::int64_t{1}},
                             {"gold", coins},
                             {"isRobot", robot},
                             {"ready", true},
                             {"online", true}}));
    cards.push(Value::map({{"uid", who}, {"host", false}, {"ready", true}, {"ting", false}, {"isRobot", robot}}));
  };
  // The account's gold is what is left after its fee (seat charged it); the computer players
  // pay theirs out of the fixed purse they sit down with.
  const RoomTerms terms = roomTermsOf(hallId, roomId);
  seatOne(uid, nickname, 0, gold, false);
  for (std::int64_t i = 1; i < playerCount; ++i) {
    const Robot& r = kRobots[static_cast<std::size_t>(i - 1)];
    seatOne(kFirstRobotUid + i - 1, r.nickname, r.sex, afterFee(kRobotGold, terms.fee), true);
  }
  return Value::map({{"bid", uid},
                     {"status", opensWithLack ? kSeatLack : kSeatPlaying},
                     {"room", Value::map({{"hall", hallId},
                                          {"room", roomId},
                                          {"base", terms.base},
                                          {"fee", terms.fee},
                                          {"playerCount", playerCount},
                                          {"gameType", gameType}})},
                     {"gameId", gameId},
                     {"players", std::move(players)},
                     {"playerCards", std::move(cards)},
                     {"needDeal", true}});
}

std::optional<Value> LoopbackGame::seat(FakeGameServer::PeerId peer, const Value& request) {
  const std::int64_t uid = intOf(request["uid"]);
  const std::int64_t hall = intOf(request["hall"]);
  const std::int64_t room = intOf(request["room"]);
  Lock lock(mutex_);
  LoopbackAccount* a = find(uid);
  if (!a || uid != uidOfPeer(peer) || hall <= 0 || room <= 0) {
    return Value::map({{"code", NetCode::SEAT::NOT_ENTER}});
  }
  if (options_.humansPerTable > 1 && guoBiaoFamily(hall)) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.uid == uid; });
    waiting_.push_back(Waiting{uid, hall, room});
    std::vector<Waiting> group;
    for (const Waiting& w : waiting_) {
      if (w.roomId == room && w.hallId == hall) group.push_back(w);
    }
    const std::size_t seats = hall % 100 == 1 ? 2 : 4;
    const std::size_t wanted = std::min<std::size_t>(seats, static_cast<std::size_t>(options_.humansPerTable));
    if (group.size() >= wanted) {
      group.resize(wanted);
      std::erase_if(waiting_, [&](const Waiting& w) {
        return std::any_of(group.begin(), group.end(), [&](const Waiting& g) { return g.uid == w.uid; });
      });
      startServerTable(std::move(group));
    }
    return Value::map({{"code", kOk}});
  }
  if (options_.startDelay.count() <= 0) {
    startWeakTable(uid, hall, room);
    return Value::map({{"code", kOk}});
  }
  // The fee is taken when the table is found, not before: a search called off costs nothing.
  const std::int64_t search = ++lastSearch_;
  searches_[uid] = search;
  game_.runAfter(peer, options_.startDelay, [this, uid, hall, room, search] {
    Lock lock(mutex_);
    auto it = searches_.find(uid);
    if (it == searches_.end() || it->second != search) return;
    searches_.erase(it);
    startWeakTable(uid, hall, room);
  });
  return Value::map({{"code", kOk}});
}

void LoopbackGame::startWeakTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId) {
  LoopbackAccount* a = find(uid);
  if (!a) return;
  const std::int64_t gameId = state_.nextGameId++;
  ++state_.handsStarted;
  const std::int64_t fee = chargeFee(*a, roomTermsOf(hallId, roomId).fee);
  a->table = LoopbackOpenTable{gameId, hallId, roomId, false, fee};
  save();
  game_.pushTo(peerOf(uid), "on_seat_start", seatTable(uid, hallId, roomId, gameId));
}

bool LoopbackGame::searching(std::int64_t uid) const {
  Lock lock(mutex_);
  return searches_.count(uid) > 0;
}

std::optional<Value> LoopbackGame::weakSettle(FakeGameServer::PeerId peer, const Value& request) {
  // The server takes the client's figures for its own account (the robots' gold is not kept) and
  // announces the settlement to the table, which then shows the hand's end.
  Value rows = Value::list();
  {
    Lock lock(mutex_);
    const std::int64_t self = uidOfPeer(peer);
    const std::int64_t gameId = intOf(request["gameId"]);
    for (const Value& row : request["settles"].items()) {
      const std::int64_t uid = intOf(row["uid"]);
      LoopbackAccount* a = uid == self ? find(uid) : nullptr;
      Value shown = Value::map({{"uid", uid}, {"gold", intOf(row["gold"])}, {"deltaGold", intOf(row["deltaGold"])}});
      if (a && row["gold"].isNumber()) {
        setGold(*a, row["gold"].asInt());
        const std::int64_t hall = a->table && a->table->gameId == gameId ? a->table->hallId : 0;
        if (a->table && a->table->gameId == gameId) a->table.reset();
        shown.set("items", countHand(*a, hall, intOf(row["winStatus"]) > 0 || intOf(row["deltaGold"]) > 0,
                                     row["points"], false));
      }
      rows.push(std::move(shown));
    }
    ++state_.handsSettled;
    save();
  }
  game_.pushTo(
      peer, "on_seat_settle",
      Value::map({{"gameId", intOf(request["gameId"])}, {"roomId", intOf(request["roomId"])}, {"settles", rows}}));
  return Value::map({{"code", kOk}, {"keepalive", request["keepalive"].truthy()}});
}

std::optional<Value> LoopbackGame::userSettle(const Value& request) {
  Lock lock(mutex_);
  const Value& row = request["settle"];
  if (LoopbackAccount* a = find(intOf(row["uid"])); a && row["gold"].isNumber()) {
    setGold(*a, row["gold"].asInt());
    save();
  }
  return Value::map({{"code", kOk}, {"settle", row}});
}

void LoopbackGame::startServerTable(std::vector<Waiting> group) {
  const std::int64_t hall = group.front().hallId;
  const std::int64_t room = group.front().roomId;
  const std::int64_t gameId = state_.nextGameId++;
  // Every seat pays the room's fee as the hand starts; the table plays with what is left.
  const RoomTerms terms = roomTermsOf(hall, room);
  std::vector<LoopbackTable::Seat> seats;
  std::map<std::int64_t, std::int64_t> fees;
  for (const Waiting& w : group) {
    LoopbackAccount* a = find(w.uid);
    if (a) fees[w.uid] = chargeFee(*a, terms.fee);
    seats.push_back(LoopbackTable::Seat{w.uid, false, a ? a->nickname : std::string(), a ? a->sex : 0,
                                        a ? a->gold() : 0, a ? a->level : 1});
  }
  const std::size_t count = hall % 100 == 1 ? 2 : 4;
  for (std::size_t i = 0; seats.size() < count; ++i) {
    const Robot& r = kRobots[i % kRobots.size()];
    seats.push_back(LoopbackTable::Seat{kFirstRobotUid + static_cast<std::int64_t>(i), true, std::string(r.nickname),
                                        r.sex, afterFee(kRobotGold, terms.fee), 1});
  }
  auto table = std::make_shared<LoopbackTable>(
      gameId, LoopbackTable::Room{hall, room, hall % 100, terms.base, 20, terms.fee}, std::move(seats));
  tables_[gameId] = table;
  for (const Waiting& w : group) {
    tableOf_[w.uid] = gameId;
    if (LoopbackAccount* a = find(w.uid)) a->table = LoopbackOpenTable{gameId, hall, room, true, fees[w.uid]};
    ++state_.handsStarted;
  }
  save();
  for (const Waiting& w : group) {
    game_.pushToAfter(peerOf(w.uid), options_.startDelay, "on_seat_start", table->table());
  }
}

void LoopbackGame::pushToTable(const LoopbackTable& table, const std::string& name, const Value& body) {
  for (std::int64_t uid : table.humans()) game_.pushTo(peerOf(uid), name, body);
}

std::optional<Value> LoopbackGame::serverAction(FakeGameServer::PeerId peer, const Value& request) {
  Lock lock(mutex_);
  const std::int64_t uid = uidOfPeer(peer);
  auto it = tableOf_.find(uid);
  if (it == tableOf_.end() || !tables_.count(it->second)) return Value::map({{"code", NetCode::SEAT::NOT_ENTER}});
  std::shared_ptr<LoopbackTable> table = tables_.at(it->second);
  LoopbackTable::Outcome outcome = table->request(uid, request);
  for (const Value& action : outcome.applied) pushToTable(*table, "on_seat_last_action", action);
  if (outcome.flow) {
    pushToTable(*table, "on_seat_flow", Value::map({{"gameId", table->gameId()}, {"roomId", table->room().roomId}}));
  }
  if (outcome.settle) settleServerTable(*table, *outcome.settle);
  return Value::map({{"code", outcome.code}});
}

void LoopbackGame::settleServerTable(LoopbackTable& table, const Value& settle) {
  const Value& last = table.lastAction();
  const bool selfDrawn = last["action"].asInt() == 12 || last["action"].asInt() == 17;
  // Each player's row carries what the hand gave him (experience); the robots' rows stay bare.
  Value shown = settle;
  Value rows = Value::list();
  for (const Value& row : settle["settles"].items()) {
    LoopbackAccount* a = find(intOf(row["uid"]));
    if (!a) {
      rows.push(row);
      continue;
    }
    setGold(*a, intOf(row["gold"]));
    a->table.reset();
    tableOf_.erase(a->uid);
    Value points = Value::list();
    bool won = intOf(row["deltaGold"]) > 0;
    for (const Value& w : last["huList"].items()) {
      if (intOf(w["uid"]) == a->uid) points = w["points"];
    }
    Value own = row;
    own.set("items", countHand(*a, table.room().hallId, won, points, selfDrawn && won));
    if (const int kongs = table.kongsOf(a->uid); kongs > 0) addTaskProgress(*a, "kongs", table.room().hallId, kongs);
    rows.push(std::move(own));
  }
  shown.set("settles", std::move(rows));
  ++state_.handsSettled;
  save();
  pushToTable(table, "on_seat_settle", shown);
  tables_.erase(table.gameId());
}

}  // namespace mj::fakes
