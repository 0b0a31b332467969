#include <gtest/gtest.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/UserData.h"
#include "support/ParsedJson.h"

namespace mj {
namespace {

using testing::parsedJson;

// The record's services with the VIP manager's highest level of this app version (10).
UserData::Services withVipCap(UserData::Services s = {}) {
  s.maxVipLevel = [] { return std::int64_t{10}; };
  return s;
}

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override { UserData::setServices(withVipCap()); }
  void TearDown() override {
    UserData::setServices({});
    excel::setFileReader(nullptr);
    excel::resetForTests();
  }
};

TEST_F(UserDataTest, ConstructionRules) {
  struct Case {
    const char* json;
    std::int64_t curWins, maxExp;
  };
  const Case cases[] = {
      {R"({"straight": 3})", 3, 0},
      {R"({"curWins": 1, "straight": 3})", 1, 0},
      {R"({"maxExp": -1, "exp": 500})", 0, 500},  // a full bar
      {R"({"maxExp": 800, "exp": 500})", 0, 800},
      {R"({"curWins": "2", "straight": 4})", 0, 0},  // a text is refused, and `curWins` was present
  };
  for (const auto& c : cases) {
    auto u = UserData::make(parsedJson(c.json));
    EXPECT_EQ(u->getCurWins(), c.curWins) << c.json;
    EXPECT_EQ(u->getMaxExp(), c.maxExp) << c.json;
  }
  EXPECT_EQ(UserData::create(Value()), nullptr);
  auto fresh = UserData::make(Value());
  EXPECT_EQ(fresh->getLevel(), 1);
  EXPECT_EQ(fresh->getMaxLevel(), 1);
  EXPECT_EQ(fresh->getStatus(), -1);
  EXPECT_FALSE(fresh->getOnline());
  EXPECT_TRUE(fresh->getProperties({"icon", "nickname", "city", "equips"}).empty());
}

TEST_F(UserDataTest, VipLevelAreaAndLevels) {
  auto u = UserData::make(parsedJson(R"({"vipLevel": 12, "lv": 5, "maxLv": 5})"));
  EXPECT_EQ(u->getVipLevel(), 10);
  EXPECT_EQ(u->getProperties({"vipLevel"}), parsedJson(R"({"vipLevel": 10})"));  // kept at 10
  EXPECT_EQ(u->getArea(), "未知");
  EXPECT_EQ(u->getProperties({"city"}), parsedJson(R"({"city": "未知"})"));
  EXPECT_EQ(UserData::make(parsedJson(R"({"city": "上海"})"))->getArea(), "上海");
  struct LevelCase {
    std::int64_t lv, maxLv;
    bool full;
  };
  for (const auto& c : {LevelCase{5, 5, true}, LevelCase{6, 5, true}, LevelCase{4, 5, false}}) {
    u->setLevel(c.lv);
    u->setMaxLevel(c.maxLv);
    EXPECT_EQ(u->isFullLevel(), c.full) << c.lv << "/" << c.maxLv;
  }
  // A record that leaves the top level out (a new guest's) is not at it, whatever its level.
  struct RecordCase {
    const char* json;
    bool full;
  };
  for (const auto& c : {RecordCase{R"({"lv": 1, "exp": 0, "maxExp": 100})", false}, RecordCase{R"({"lv": 60})", false},
                        RecordCase{R"({"lv": 1, "maxLv": 1})", false}, RecordCase{R"({"lv": 59, "maxLv": 60})", false},
                        RecordCase{R"({"lv": 60, "maxLv": 60})", true}}) {
    EXPECT_EQ(UserData::make(parsedJson(c.json))->isFullLevel(), c.full) << c.json;
  }
}

TEST_F(UserDataTest, TheVipCapIsTheOneOfTheServicesInstalledLast) {
  // The cap is asked once per installed service: a later install must not keep the earlier cap.
  struct Case {
    std::int64_t cap;
    std::int64_t stored;
    std::int64_t held;
  };
  const Case cases[] = {{10, 12, 10}, {5, 12, 5}, {5, 4, 4}, {20, 12, 12}};
  for (const Case& c : cases) {
    UserData::Services s;
    s.maxVipLevel = [cap = c.cap] { return cap; };
    UserData::setServices(std::move(s));
    auto u = UserData::make(Value::map({{"vipLevel", c.stored}}));
    EXPECT_EQ(u->getVipLevel(), c.held) << "cap " << c.cap << " stored " << c.stored;
  }
}

TEST_F(UserDataTest, OwnRecordShowsThePlatformNickname) {
  int asked = 0;
  UserData::Services s;
  s.loggedInUid = [] { return std::int64_t{77}; };
  s.platformNickname = [&asked] {
    ++asked;
    return std::string("平台昵称");
  };
  UserData::setServices(std::move(s));
  struct Case {
    std::int64_t uid;
    const char* shown;
  };
  const Case cases[] = {{77, "平台昵称"}, {-1000, "平台昵称"}, {78, "server"}, {0, "server"}};
  for (const auto& c : cases) {
    auto u = UserData::make(Value::map({{"uid", c.uid}, {"nickname", "server"}}));
    EXPECT_EQ(u->getNickname(), c.shown) << c.uid;
    EXPECT_EQ(u->getNickname(), c.shown) << c.uid;
  }
  EXPECT_EQ(asked, 2);  // once per own record
}

TEST_F(UserDataTest, IconsAndDefaultHeads) {
  struct IconCase {
    const char* icon;  // nullptr: no icon
    bool image;
  };
  const IconCase icons[] = {{"a.jpg", true},  {"dir/b.JPG", true}, {".jpg", false},  {"jpg", false},
                            {"a.png", false}, {"a.jpeg", false},   {"a.Jpg", false}, {nullptr, false}};
  for (const auto& c : icons) {
    auto u = UserData::make(c.icon ? Value::map({{"icon", c.icon}}) : Value::map());
    EXPECT_EQ(u->iconIsImage(), c.image) << (c.icon ? c.icon : "(none)");
  }
  const std::pair<std::int64_t, const char*> heads[] = {{1, "image/icon_default/icon_default_head_1.jpg"},
                                                        {0, "image/icon_default/icon_default_head_0.jpg"},
                                                        {2, "image/icon_default/icon_default_head_0.jpg"}};
  for (const auto& [sex, head] : heads) {
    auto u = UserData::make(Value::map({{"sex", sex}}));
    EXPECT_EQ(u->getDefaultIconImage(), head) << sex;
    EXPECT_EQ(u->getProfileSceneDefaultIconImage(), head) << sex;  // not the own record
    EXPECT_EQ(u->getSexFlag(), sex == 1 ? "public_icon_sex_1.png" : "public_icon_sex_0.png");
  }
}

TEST_F(UserDataTest, HeadPictureUrls) {
  UserData::Services s;
  s.loggedInUid = [] { return std::int64_t{5}; };
  s.headImageHost = [] { return std::string("img.example"); };
  s.platformHeadUrl = [] { return std::string("http://platform/head.png"); };
  UserData::setServices(std::move(s));
  EXPECT_EQ(UserData::make(parsedJson(R"({"uid": 6, "icon": "abc.jpg"})"))->getIconUrl(),
            "http://img.example/kolt/res/abc.jpg");
  EXPECT_EQ(UserData::make(parsedJson(R"({"uid": 6, "icon": "https://cdn/x.jpg"})"))->getSmallIconUrl(),
            "https://cdn/x.jpg");
  EXPECT_EQ(UserData::make(parsedJson(R"({"uid": 5, "icon": "abc.jpg"})"))->getIconUrl(), "http://platform/head.png");
  // No picture named: no address, so the head shows its default picture instead of asking the
  // host for its folder.
  EXPECT_EQ(UserData::make(parsedJson(R"({"uid": 6, "icon": ""})"))->getIconUrl(), "");
  EXPECT_EQ(UserData::make(parsedJson(R"({"uid": 6})"))->getSmallIconUrl(), "");
}

TEST_F(UserDataTest, ProfilePictureOfTheOwnRecord) {
  bool changeHead = true;
  std::string stored = "/data/head_5.jpg";
  std::string written;
  UserData::Services s;
  s.loggedInUid = [] { return std::int64_t{5}; };
  s.changeHeadOpen = [&] { return changeHead; };
  s.storedLocalIconPath = [&](std::int64_t uid) { return uid == 5 ? stored : std::string(); };
  s.storeLocalIconPath = [&](std::int64_t uid, const std::string& path) { written = std::to_string(uid) + ":" + path; };
  s.fileExists = [](const std::string& path) { return path == "/data/head_5.jpg"; };
  UserData::setServices(std::move(s));
  auto own = UserData::make(parsedJson(R"({"uid": 5, "sex": 1, "icon": "http://h/p.jpg"})"));
  EXPECT_EQ(own->getProfileSceneDefaultIconImage(), "/data/head_5.jpg");
  stored = "/data/gone.jpg";  // stored, but the file is not there
  EXPECT_EQ(UserData::getLocalIconPath(), std::nullopt);
  EXPECT_EQ(own->getProfileSceneDefaultIconImage(), "image/icon_default/icon_default_head_1.jpg");
  changeHead = false;
  EXPECT_EQ(own->getProfileSceneDefaultIconImage(), "http://h/p.jpg");
  UserData::setLocalIconPath("/data/new.jpg");
  EXPECT_EQ(written, "5:/data/new.jpg");
}

TEST_F(UserDataTest, TitleNames) {
  auto u = UserData::make(parsedJson(R"({"newtitle": 402})"));
  excel::resetForTests();
  excel::setFileReader([](const std::string&) { return std::optional<std::string>(); });
  EXPECT_EQ(u->getTitleName(), std::nullopt);  // no titles loaded
  excel::resetForTests();
  excel::setFileReader([](const std::string& path) -> std::optional<std::string> {
    if (path == "configs/fromExcel/TitleConfig.json")
      return R"([{"id": 101, "name": "雀坛新丁"}, {"id": 402, "name": "雀圣"}])";
    return std::nullopt;
  });
  EXPECT_EQ(u->getTitleName(), "雀圣");
  u->setNewtitle(999);
  EXPECT_EQ(u->getTitleName(), "未装备");
  UserData::Services s;
  s.titleNameById = [](std::int64_t id) { return std::optional<std::string>("title " + std::to_string(id)); };
  UserData::setServices(std::move(s));
  EXPECT_EQ(u->getTitleName(), "title 999");
}

TEST_F(UserDataTest, VipLookAndEquipmentFromServices) {
  UserData::Services s;
  s.vipLookByLevel = [](std::int64_t level) -> std::optional<UserData::VipLook> {
    if (level == 3) return UserData::VipLook{"vip_3.png", "#ffcc00"};
    return std::nullopt;
  };
  s.makeEquipRecord = [](const Value& entry) -> std::shared_ptr<ModelBase> {
    if (!entry.isMap()) return nullptr;
    return UserData::make(entry);  // any record stands in for an equipment record here
  };
  UserData::setServices(withVipCap(std::move(s)));
  auto u = UserData::make(parsedJson(R"({"vipLevel": 3, "equips": [{"uid": 1}, 7, {"uid": 2}]})"));
  EXPECT_EQ(u->getVipIcon(), "vip_3.png");
  EXPECT_EQ(u->getVipNicknameColor(), "#ffcc00");
  EXPECT_EQ(u->getEquipDataArr().size(), 2u);
  auto plain = UserData::make(parsedJson(R"({"vipLevel": 4, "equips": []})"));
  EXPECT_TRUE(plain->getVipIcon().empty());
  EXPECT_TRUE(plain->getEquipDataArr().empty());
}

TEST_F(UserDataTest, PartialUpdateAndMapForm) {
  auto u =
      UserData::make(parsedJson(R"({"uid": 9, "nickname": "old", "gold": 1200, "lv": 3, "sex": 1, "city": "香港"})"));
  u->setProperties(parsedJson(R"({"nickname": "new"})"));
  EXPECT_EQ(u->getNickname(), "new");
  EXPECT_EQ(u->getGold(), 1200);
  EXPECT_EQ(u->getLevel(), 3);
  const Value t = u->toTable();
  std::vector<std::string> keys;
  for (const auto& [k, v] : t.entries()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"city", "curWins", "exp", "gold", "lose", "lv", "newtitle", "nickname",
                                            "sex", "tie", "title", "uid", "vipLevel", "vipPoint", "win", "wins"}));
  EXPECT_EQ(t["nickname"], Value("new"));
  EXPECT_EQ(u->tostring(), "UserData");
}

}  // namespace
}  // namespace mj
