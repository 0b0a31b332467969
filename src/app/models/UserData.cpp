/*
 * Answers questions about one player by combining the record's own values with the process-wide
 * `Services`. The schema ties property names to members, `adjustProperties` patches a property
 * map, and `deriveMembers` works out what depends on several members or on a service. The getters
 * then choose between platform account, stored value and fallback, and some keep their result in
 * the record. Services come from a single static object that `setServices` overwrites, so records
 * that already exist use the new services on their next call.
 */
#include "app/models/UserData.h"

#include <filesystem>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/TopLevel.h"

namespace mj {
namespace {

// Title names from the title table while no title manager is wired in: "未装备" for an id
// the table lacks, nothing while the table is not there.
std::optional<std::string> titleNameFromTable(std::int64_t titleId) {
  const Value& rows = excel::table("TitleConfig");
  // A table that isn't a list gives no answer at all, which callers can tell apart from the "未装备"
  // given for an unknown id.
  if (!rows.isList()) return std::nullopt;
  for (const auto& row : rows.items()) {
    // The first match wins. A row whose id matches but whose name is not text is passed over, so
    // the search can still end at "未装备".
    if (row["id"].isInt() && row["id"].asInt() == titleId && row["name"].isString()) return row["name"].str();
  }
  return std::string("未装备");
}

// Binds just the two services that can be answered locally: title names and the file check. The
// rest keep the state `Seam` gives them.
UserData::Services defaultServices() {
  UserData::Services s;
  s.titleNameById = titleNameFromTable;
  s.fileExists = [](const std::string& path) {
    // With an error code the check does not throw on a file system error: a missing or unreadable
    // path simply counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  };
  return s;
}

UserData::Services& installedServices() {
  static UserData::Services s = defaultServices();
  return s;
}

// The installed answer of the highest VIP level: fixed for an app version, so asked once per
// installed service rather than for every record a table builds.
std::optional<std::int64_t>& installedMaxVipLevel() {
  static std::optional<std::int64_t> level;
  return level;
}

// Moves `given` in only when it is bound, so an empty member can't wipe out a default.
template <class Fn>
void keepOrReplace(Fn& installed, Fn given) {
  if (given) installed = std::move(given);
}

bool endsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: with a text shorter than the suffix the unsigned subtraction
  // would wrap and `substr` would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void UserData::setServices(Services given) {
  // Starts from fresh defaults, not from the services in force, so a second call drops whatever
  // the first one installed and the second left empty. A new member of `Services` needs its own
  // line below, or it is never installed.
  Services s = defaultServices();
  keepOrReplace(s.loggedInUid, std::move(given.loggedInUid));
  keepOrReplace(s.platformNickname, std::move(given.platformNickname));
  keepOrReplace(s.platformHeadUrl, std::move(given.platformHeadUrl));
  keepOrReplace(s.headImageHost, std::move(given.headImageHost));
  keepOrReplace(s.vipLookByLevel, std::move(given.vipLookByLevel));
  keepOrReplace(s.maxVipLevel, std::move(given.maxVipLevel));
  keepOrReplace(s.titleNameById, std::move(given.titleNameById));
  keepOrReplace(s.changeHeadOpen, std::move(given.changeHeadOpen));
  keepOrReplace(s.storedLocalIconPath, std::move(given.storedLocalIconPath));
  keepOrReplace(s.storeLocalIconPath, std::move(given.storeLocalIconPath));
  keepOrReplace(s.fileExists, std::move(given.fileExists));
  keepOrReplace(s.makeEquipRecord, std::move(given.makeEquipRecord));
  installedServices() = std::move(s);
  // The remembered highest level came from the previous service, so it is forgotten and the new
  // one is asked on the next `getVipLevel`.
  installedMaxVipLevel().reset();
}

const UserData::Services& UserData::services() { return installedServices(); }

const Schema& UserData::schema() {
  // Built once, on first use, on top of the base schema. The last argument is the default: levels
  // start at 1 and `status` at -1, the other numbers at 0.
  static const Schema s = Schema(ModelBase::schema())
                              .number("uid", &UserData::uid_, 0)
                              .text("icon", &UserData::icon_)
                              .text("nickname", &UserData::nickname_)
                              .number("sex", &UserData::sex_, 0)
                              .number("title", &UserData::title_, 0)
                              .number("lv", &UserData::lv_, 1)
                              .number("exp", &UserData::exp_, 0)
                              .number("maxExp", &UserData::maxExp_, 0)
                              .number("win", &UserData::win_, 0)
                              .number("lose", &UserData::lose_, 0)
                              .number("tie", &UserData::tie_, 0)
                              .number("gold", &UserData::gold_, 0)
                              .text("city", &UserData::city_)
                              .number("wins", &UserData::wins_, 0)
                              .number("gameId", &UserData::gameId_, 0)
                              .number("roomId", &UserData::roomId_, 0)
                              .number("curWins", &UserData::curWins_, 0)
                              .number("straight", &UserData::straight_, 0)
                              .number("vipLevel", &UserData::vipLevel_, 0)
                              .number("vipPoint", &UserData::vipPoint_, 0)
                              .text("vipIcon", &UserData::vipIcon_)
                              .text("vipNicknameColor", &UserData::vipNicknameColor_)
                              .number("newtitle", &UserData::newtitle_, 0)
                              .table("hallGameInfo", &UserData::hallGameInfo_)
                              .number("maxLv", &UserData::maxLv_, 1)
                              .boolean("online", &UserData::online_, false)
                              .number("status", &UserData::status_, -1)
                              .table("equips", &UserData::equips_)
                              .number("intimacy", &UserData::intimacy_, 0)
                              .number("logout_time", &UserData::logout_time_, 0)
                              .number("maxGold", &UserData::maxGold_, 0);
  return s;
}

bool UserData::adjustsProperties(const Value& properties) const {
  // Older servers send the winning streak only as `straight`. (A subclass that adjusts other
  // maps as well says so in its own override.)
  return properties["curWins"].isAbsent() && !properties["straight"].isAbsent();
}

void UserData::adjustProperties(Value& properties) {
  // Repeats the check, so calling this on a map that needs no change leaves it alone.
  if (adjustsProperties(properties)) properties.set("curWins", properties["straight"]);
}

void UserData::deriveMembers() {
  // A `maxExp` of -1 is replaced by the current experience: exp 500 with maxExp -1 becomes 500 of
  // 500.
  if (maxExp_.isNumber() && maxExp_.asDouble() == -1) maxExp_ = exp_;  // a full bar
  // Checking the service first means an unbound one isn't called for every entry.
  if (equips_.isList() && !equips_.empty() && services().makeEquipRecord) {
    for (const auto& entry : equips_.items()) {
      // Entries for which the service returns null are left out, so the records can be fewer than
      // `equips` and their positions need not match.
      if (auto record = services().makeEquipRecord(entry)) equipDataArr_.push_back(std::move(record));
    }
  }
  // Asks with the capped level, and this call also writes the cap into the record. When the level
  // has no look, the icon and colour the record already had stay.
  if (auto look = services().vipLookByLevel(getVipLevel())) {
    vipIcon_ = look->icon;
    vipNicknameColor_ = look->nicknameColor;
  }
}

bool UserData::isOwnRecord() const {
  const std::int64_t uid = getUid();
  if (uid == kSelfRobotId) return true;
  const std::int64_t loggedIn = services().loggedInUid();
  // 0 means nobody is logged in, so a record with the default uid 0 is not taken for the player's
  // own.
  return loggedIn != 0 && uid == loggedIn;
}

std::string UserData::getNickname() const {
  if (isOwnRecord()) {
    // An empty answer is remembered too, so an account without a nickname is asked once per record
    // and the stored nickname is used from then on.
    if (!channelNickname_) channelNickname_ = services().platformNickname();
    if (!channelNickname_->empty()) return *channelNickname_;
  }
  return nickname_.str();
}

const std::string& UserData::getArea() {
  // Writes the placeholder into the member because the function returns a reference, which must
  // point at text that outlives the call.
  if (city_.str().empty()) city_ = "未知";
  return city_.str();
}

std::int64_t UserData::getVipLevel() {
  std::optional<std::int64_t>& known = installedMaxVipLevel();
  // An unbound service is asked every time, so each such call is still reported.
  if (!known && services().maxVipLevel) known = services().maxVipLevel();
  const std::int64_t highest = known ? *known : services().maxVipLevel();
  // With a highest level of 10, a stored 12 becomes 10 for good, while a stored 7 stays. This
  // write is why the getter is not const.
  if (vipLevel_.asInt() > highest) vipLevel_ = highest;
  return vipLevel_.asInt();
}

// Serves both picture sizes; `cache` is the caller's own slot. For the own record a platform
// picture comes before the slot, so an address set with `setIconUrl` shows only when the platform
// has none.
std::string UserData::headUrl(std::optional<std::string>& cache) const {
  if (isOwnRecord()) {
    if (!channelHeadUrl_) channelHeadUrl_ = services().platformHeadUrl();
    if (!channelHeadUrl_->empty()) return *channelHeadUrl_;
  }
  if (!cache) cache = headPictureUrl(getIcon());
  return *cache;
}

std::string UserData::headPictureUrl(std::string_view icon) {
  if (icon.empty() || icon.starts_with("http")) return std::string(icon);
  return "http://" + services().headImageHost() + "/kolt/res/" + std::string(icon);
}

std::string UserData::getIconUrl() const { return headUrl(iconUrl_); }
std::string UserData::getSmallIconUrl() const { return headUrl(smallIconUrl_); }

std::string UserData::getDefaultIconImage() const {
  return getSex() == kMale ? "image/icon_default/icon_default_head_1.jpg"
                           : "image/icon_default/icon_default_head_0.jpg";
}

std::string UserData::getProfileSceneDefaultIconImage() const {
  if (isOwnRecord()) {
    std::string url = getIconUrl();
    if (!url.empty()) {
      // With the switch on, only the uploaded file counts: if it is gone, the result is the
      // default image, not `url`. With the switch off, `url` is returned.
      std::string picture = services().changeHeadOpen() ? getLocalIconPath().value_or(std::string()) : url;
      if (!picture.empty()) return picture;
    }
  }
  return getDefaultIconImage();
}

std::optional<std::string> UserData::getTitleName() const { return services().titleNameById(getNewtitle()); }

bool UserData::isFullLevel() const { return isAtTopLevel(getLevel(), getMaxLevel()); }

std::string UserData::getSexFlag() const {
  return getSex() == kMale ? "public_icon_sex_1.png" : "public_icon_sex_0.png";
}

bool UserData::iconIsImage() const {
  const std::string& icon = getIcon();
  // More than four characters are required, so a bare ".jpg" is refused. Only these two spellings
  // match; "a.Jpg" and "a.png" do not.
  return icon.size() > 4 && (endsWith(icon, ".jpg") || endsWith(icon, ".JPG"));
}

std::optional<std::string> UserData::getLocalIconPath() {
  std::string path = services().storedLocalIconPath(services().loggedInUid());
  // The stored path can outlive its file, hence the check on each call.
  if (path.empty() || !services().fileExists(path)) return std::nullopt;
  return path;
}

void UserData::setLocalIconPath(const std::string& path) {
  services().storeLocalIconPath(services().loggedInUid(), path);
}

Value UserData::toTable() const {
  // In key order: each goes in at the map's end (the seat asks for every player's table at
  // each start).
  return getProperties({"city", "curWins", "exp", "gold", "icon", "lose", "lv", "newtitle", "nickname", "sex", "tie",
                        "title", "uid", "vipLevel", "vipNicknameColor", "vipPoint", "win", "wins"});
}

}  // namespace mj
