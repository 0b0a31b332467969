// The profile dialog in the real client (`mahjong --headless --drive`): the player logs in at a
// loopback login and game server, taps the head of the home screen's profile bar, looks at the
// dialog and taps its buttons; a first password typed into its form reaches the game server
// through the real start-up's wiring and never reaches the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../vip/LoopbackHomeDrive.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchRegengManager.h"
#include "platform/crypto/Md5.h"

namespace mj::testing {
namespace {

// One control of the profile tapped, and what it does.
struct ProfileTap {
  // The button test skips a null field, so a row names just the effects it expects. The struct
  // holds bare pointers, which suits string literals but not temporaries.
  const char* before;  // a control tapped first, or nullptr
  const char* name;    // the control tapped
  const char* opens;   // a view type that appears, or nullptr
  const char* gone;    // a view type that goes, or nullptr
  const char* sent;    // a request the game server receives once, or nullptr
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ProfileTap; without it a failing row prints as raw bytes. The save row prints as "female then
// saveInfo".
void PrintTo(const ProfileTap& k, std::ostream* os) {
  if (k.before) *os << k.before << " then ";
  *os << k.name;
}

// The servers are started anew in SetUp for each test, and each test then launches its own client
// against them and goes through openProfile before touching the dialog.
class ProfileDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    // These values are looked for again on screen and in requests, so changing one means changing
    // the tests: gold is the sign that the home screen is filled, and the nickname is the start of
    // the saved one. A fatal failure inside startServers would return from that function alone,
    // hence the wrapper.
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map({{"uid", kUid},
                                                     {"nickname", "阿信"},
                                                     {"sex", 1},
                                                     {"lv", 8},
                                                     {"exp", 120},
                                                     {"maxExp", 400},
                                                     {"gold", 7300},
                                                     {"maxGold", 99000},
                                                     {"wins", 4},
                                                     {"city", "遵义"},
                                                     {"maxLv", 60}})));
    // Both save requests are answered with code 200, which is what leads to the "设置成功" toast that
    // two tests wait for.
    for (const char* name : {"user_setting_info", "user_setting_password"})
      game_->respond(name, [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
  }
  // Returns void because the ASSERT macros need it. A failed one leaves just this function, so
  // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  static void openProfile(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    // 7300 is the gold served in SetUp: seeing it means the profile has arrived and been drawn,
    // not merely that the scene was entered.
    ASSERT_TRUE(client.until([&] { return client.shows("7300"); }, 10)) << client.stderrText();
    client.wait(3);  // the loading curtain lifts and lets touches through
    auto head = client.findByType("SceneHeadNode");
    ASSERT_TRUE(head) << "no head on the home screen's profile bar";
    ASSERT_TRUE(client.tap(*head));
    ASSERT_TRUE(client.until([&] { return client.findByType("DetailedInfoAlertLayer").has_value(); }, 5))
        << texts(client);
    client.wait(1.0);  // the scale-in
  }
  static bool has(DriverSession& client, const char* type) { return client.findByType(type).has_value(); }
};

TEST_F(ProfileDriveTest, TheHeadOfTheProfileBarOpensTheDialogDrawnWithThePlayersProfile) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  // Some texts are composed from served fields: "8级" from lv 8, "120/400" from exp and maxExp.
  for (const char* text : {"5301", "遵义", "8级", "120/400", "99000", "最高连胜:", "贵族等级:"})
    EXPECT_TRUE(client.shows(text)) << text << ": " << texts(client);
  // One snapshot serves the name checks and gives the coordinates sampled in the screenshot, so
  // the dialog must be at rest by now, as openProfile's last pause provides.
  const auto tree = client.tree();
  for (const char* name : {"changeHead", "changeAccount", "password", "saveInfo", "bindPhone", "certification", "male",
                           "female", "nickname"})
    EXPECT_TRUE(tree.byName(name)) << name;
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");

  auto shot = client.shot("drive_profile.png");
  ASSERT_TRUE(shot);
  // The yellow title picture at the top, the head's frame on the left, the dimmed home around.
  std::optional<DriveNode> title;
  // The loop runs to the end, so if several nodes carry the picture the last one is sampled.
  for (const DriveNode& n : tree.nodes())
    if (n.image && n.image->find("profile_title.png") != std::string::npos) title = n;
  ASSERT_TRUE(title);
  // Averaging a small patch instead of reading one pixel evens out smooth edges and texture. High
  // red and green with low blue is yellow, whatever the exact shade.
  const SDL_Color yellow = shot->mean(title->x + 8, title->centreY() - 4, 10, 8);
  EXPECT_GT(yellow.r, 200);
  EXPECT_GT(yellow.g, 150);
  EXPECT_LT(yellow.b, 120);
  const auto male = tree.byName("male");
  ASSERT_TRUE(male);
  // The chosen (male) box shows ticked: green.
  const SDL_Color tick = shot->mean(male->x + 4, male->y + 4, 6, 6);
  // The channels are 8-bit integers, which a stream would print as characters; the casts print
  // them as numbers.
  EXPECT_GT(tick.g, tick.r + 30) << int(tick.r) << "," << int(tick.g) << "," << int(tick.b);
  const auto female = tree.byName("female");
  // The 12 by 12 patch starts 6 left of and above the centre, so it covers the middle of the box,
  // where a tick would darken it. A sum over 600 out of 765 means an average above 200 per
  // channel.
  const SDL_Color open = shot->mean(female->centreX() - 6, female->centreY() - 6, 12, 12);
  EXPECT_GT(open.r + open.g + open.b, 600) << "the other box stays empty";
  // A sum below 360 is an average under 120 per channel, dark enough to tell the dimmed
  // surroundings from a bright screen.
  const SDL_Color corner = shot->mean(4, 4, 20, 20);
  EXPECT_LT(corner.r + corner.g + corner.b, 360);
  client.quit();
}

// The fixture already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProfileButtonsTest : public ProfileDriveTest, public ::testing::WithParamInterface<ProfileTap> {};

TEST_P(ProfileButtonsTest, TheButtonDoesWhatItSays) {
  const ProfileTap& k = GetParam();
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  // The second control is looked up after this tap and pause, since it may not exist before:
  // "album" is sought once "changeHead" has been tapped.
  if (k.before) {
    auto first = client.findByName(k.before);
    ASSERT_TRUE(first) << k.before;
    ASSERT_TRUE(client.tap(*first));
    client.wait(0.5);
  }
  auto button = client.findByName(k.name);
  ASSERT_TRUE(button) << k.name << ": " << texts(client);
  ASSERT_TRUE(client.tap(*button));
  if (k.opens) {
    EXPECT_TRUE(client.until([&] { return has(client, k.opens); }, 5)) << k.opens;
  }
  if (k.gone) {
    EXPECT_TRUE(client.until([&] { return !has(client, k.gone); }, 5)) << k.gone;
  }
  if (k.sent) {
    // The wait ends when the count is exactly one, so a tap that had already sent two requests
    // would time out and fail.
    EXPECT_TRUE(client.until([&] { return game_->count(k.sent) == 1; }, 5)) << k.sent;
  }
  expectEveryDialogRegistered(client);
  client.quit();
}

// Fields run before, name, opens, gone, sent. The profile is served with the male box ticked, so
// the save row taps "female" first and the form differs from what was served.
INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileButtonsTest,
    ::testing::Values(ProfileTap{nullptr, "changeAccount", "SwitchAccountLayer", nullptr, nullptr},
                      ProfileTap{nullptr, "changeHead", "CameraChoiceAlertLayer", nullptr, nullptr},
                      ProfileTap{"changeHead", "album", "UploadHeadLayer", nullptr, nullptr},
                      ProfileTap{nullptr, "password", "OriginalPasswordLayer", nullptr, nullptr},
                      ProfileTap{nullptr, "bindPhone", "BindPhoneAlertLayer", nullptr, nullptr},
                      ProfileTap{nullptr, "certification", "CertificationAlertLayer", nullptr, nullptr},
                      ProfileTap{"female", "saveInfo", nullptr, nullptr, "user_setting_info"},
                      ProfileTap{nullptr, "profileClose", nullptr, "DetailedInfoAlertLayer", nullptr}),
    [](const ::testing::TestParamInfo<ProfileTap>& info) {
      // Test names must be unique and free of spaces and punctuation, so the two control names are
      // simply joined: "changeHead" and "changeHeadalbum" stay distinct. The std::string wrapper
      // makes the plus a concatenation, not pointer arithmetic.
      std::string name = std::string(info.param.before ? info.param.before : "") + info.param.name;
      return name;
    });

TEST_F(ProfileDriveTest, ATypedNicknameIsSavedAndTheAnswerToasted) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  auto box = client.findByName("nickname");
  ASSERT_TRUE(box);
  ASSERT_TRUE(client.tap(*box));
  // The typed text goes to the box focused by the tap and is added to the served nickname: "阿信"
  // and "王" give the "阿信王" expected below.
  ASSERT_TRUE(client.text("王"));
  client.wait(0.3);
  auto save = client.findByName("saveInfo");
  ASSERT_TRUE(save);
  ASSERT_TRUE(client.tap(*save));
  ASSERT_TRUE(client.until([&] { return game_->count("user_setting_info") == 1; }, 5)) << texts(client);
  Value body;
  for (const auto& r : game_->received())
    if (r.name == "user_setting_info") body = r.body;
  EXPECT_EQ(body["nickname"].asString(), "阿信王");
  EXPECT_TRUE(client.until([&] { return client.shows("设置成功"); }, 5)) << texts(client);
  EXPECT_TRUE(has(client, "DetailedInfoAlertLayer")) << "a save keeps the profile open";
  client.quit();
}

// The banned-word list of an installed resource update replaces the shipped one: the nickname
// that the shipped list lets through (above) is refused, and nothing reaches the server.
TEST_F(ProfileDriveTest, ANicknameBannedByTheResourceUpdatesWordListIsRefused) {
  // The lambda below holds this by reference, so it is declared before the client and outlives it.
  // It runs first there, and the update's files are then added to the same writable folder.
  const DriverSession::Prepare store = loopbackStore();
  DriverSession client({"--skip-launch"}, [&store](const std::filesystem::path& writable) {
    store(writable);
    const std::string name = "res/configs/fromExcel/SensitiveWordConfig.json";
    // The banned word spans the seam between the served "阿信" and the typed "王", so neither part
    // contains it alone; the refusal shows that the whole nickname is checked.
    const std::string words = "\"信王\"";
    const std::filesystem::path folder = writable / "regeng";
    std::filesystem::create_directories((folder / name).parent_path());
    // Binary mode keeps the bytes on disk equal to those hashed and counted for the list entry;
    // the size is in bytes, here 8 for two quotes and two three-byte characters. The temporary
    // stream closes at the end of the statement, so the file is complete before the client starts.
    std::ofstream(folder / name, std::ios::binary) << words;
    // One above the shipped resource version makes this update the newer of the two.
    const RegengInfo info{std::string(kDesktopVersion),
                          kShippedResVersion + 1,
                          {{name, md5Hex(words), static_cast<std::int64_t>(words.size())}}};
    std::ofstream(folder / "RegengInfo.txt", std::ios::binary) << formatRegengInfo(info);
  });
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  auto box = client.findByName("nickname");
  ASSERT_TRUE(box);
  ASSERT_TRUE(client.tap(*box));
  ASSERT_TRUE(client.text("王"));
  client.wait(0.3);
  auto save = client.findByName("saveInfo");
  ASSERT_TRUE(save);
  ASSERT_TRUE(client.tap(*save));
  EXPECT_TRUE(client.until([&] { return client.shows("昵称不符合要求，请重新输入"); }, 5)) << texts(client);
  // A count of zero proves little right after the tap, so a stray request gets time to arrive
  // first.
  client.wait(1.0);
  EXPECT_EQ(game_->count("user_setting_info"), 0u);
  client.quit();
}

TEST_F(ProfileDriveTest, AFirstPasswordReachesTheGameServerAndNeverTheLog) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  auto button = client.findByName("password");
  ASSERT_TRUE(button);
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return has(client, "OriginalPasswordLayer"); }, 5));
  client.wait(0.5);
  // Both boxes get the same password, and each is tapped first to move the typing focus. The
  // unusual string doubles as a marker that the log search at the end can't match by chance.
  for (const char* input : {"passwordInput1", "passwordInput2"}) {
    auto box = client.findByName(input);
    ASSERT_TRUE(box) << input;
    ASSERT_TRUE(client.tap(*box));
    ASSERT_TRUE(client.text("Qz_83tw"));
  }
  auto shot = client.shot("drive_password.png");
  ASSERT_TRUE(shot);
  // The form's light panel over the dimmed profile; the box being typed into keeps its light box.
  const auto first = client.findByName("passwordInput2");
  // The patch lies near the right end of the box, from 30 to 10 short of its edge, away from the
  // start of the typed text.
  const SDL_Color box = shot->mean(first->x + first->width - 30, first->centreY() - 5, 20, 10);
  EXPECT_GT(box.r + box.g + box.b, 650) << int(box.r) << "," << int(box.g) << "," << int(box.b);
  auto confirm = client.findByName("passwordConfirm");
  ASSERT_TRUE(confirm);
  ASSERT_TRUE(client.tap(*confirm));
  ASSERT_TRUE(client.until([&] { return game_->count("user_setting_password") == 1; }, 5));
  Value body;
  for (const auto& r : game_->received())
    if (r.name == "user_setting_password") body = r.body;
  EXPECT_EQ(body["newPassword"].asString(), "Qz_83tw");
  EXPECT_EQ(body["uid"].asInt(), kUid);
  // The answer closes every dialog with "设置成功".
  EXPECT_TRUE(client.until([&] { return client.shows("设置成功"); }, 5)) << texts(client);
  EXPECT_TRUE(client.until([&] { return !has(client, "DetailedInfoAlertLayer"); }, 5));
  EXPECT_FALSE(has(client, "OriginalPasswordLayer"));
  client.quit();
  // Searched after quitting, so that lines written during shutdown are covered too.
  for (const std::string& line : client.log()) EXPECT_EQ(line.find("Qz_83tw"), std::string::npos) << line;
  EXPECT_EQ(client.stderrText().find("Qz_83tw"), std::string::npos);
}

}  // namespace
}  // namespace mj::testing
