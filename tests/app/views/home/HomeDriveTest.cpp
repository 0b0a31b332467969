// The road from start-up to the home screen, through the real client with no server (the
// embedded endpoints do not answer): the login screen, the failed login, the home screen with its
// toast, its picture, every frame it asks for drawn, and what each of its buttons does when a
// person taps it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HomeDriveSupport.h"

namespace mj::hometest {
namespace {

// A client on its home screen, reached from start-up with no server.
class HomeDrive : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(untilHomeReady(client_)); }
  // Taps the exit button and waits for the exit dialog's button `answer`.
  std::optional<DriveNode> openExitDialog(const char* answer) {
    auto quit = byImage(client_.tree(), "public_topbar_quit.png");
    if (!quit || !client_.tap(*quit) || !client_.untilText(answer, 2)) return std::nullopt;
    return client_.findByText(answer);
  }
  DriverSession client_{{"--skip-launch"}};
};

TEST(HomeRoadDrive, StartUpWithoutAServerGoesFromTheLoginScreenToTheHomeScreenWithTheOfflineToast) {
  // A server that does not answer keeps the login screen up until the test lets the login fail.
  testing::SilentServer server;
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.running());
  EXPECT_EQ(client.scene(), "LoginScene");
  ASSERT_TRUE(client.wait(3.0));
  ASSERT_TRUE(client.screenshot(client.folder() / "login.png"));
  auto login = PngImage::load(client.folder() / "login.png");
  ASSERT_TRUE(login);
  EXPECT_TRUE(near(login->at(569, 430), 0xC8, 0x34, 0x2B)) << "the logo " << describe(login->at(569, 430));
  EXPECT_TRUE(near(login->at(300, 80), 0xF3, 0xB9, 0x3A)) << "the bar, past 40 % " << describe(login->at(300, 80));
  EXPECT_TRUE(near(login->at(860, 80), 0x3A, 0x24, 0x14)) << "not yet filled " << describe(login->at(860, 80));
  EXPECT_TRUE(near(login->at(100, 500), 0x2B, 0x5E, 0x45)) << "the background " << describe(login->at(100, 500));

  // The login fails (at the latest at the screen's own 15 s) and the home scene shows the
  // offline toast: its dark box over the screen, three seconds long, then gone.
  server.release();
  ASSERT_TRUE(client.untilScene("HomeScene", 13.5)) << client.stderrText();
  ASSERT_TRUE(client.untilText(kOfflineToast, 1.0));
  ASSERT_TRUE(client.wait(1.0));
  ASSERT_TRUE(client.screenshot(client.folder() / "toast.png"));
  auto withToast = PngImage::load(client.folder() / "toast.png");
  ASSERT_TRUE(withToast);
  // Inside the box, left of its text.
  const SDL_Color toast = withToast->at(290, 356);
  EXPECT_LT(toast.r + toast.g + toast.b, 120) << "the toast's dark box " << describe(toast);
  ASSERT_TRUE(client.wait(2.5));
  EXPECT_FALSE(client.findByText(kOfflineToast));

  // The home screen itself once a late login has settled.
  ASSERT_TRUE(settleLateLogin(client));
  ASSERT_TRUE(client.screenshot(client.folder() / "home.png"));
  auto home = PngImage::load(client.folder() / "home.png");
  ASSERT_TRUE(home);
  EXPECT_TRUE(near(home->at(1080, 470), 0xC9, 0x30, 0x2C)) << "the first hall " << describe(home->at(1080, 470));
  EXPECT_TRUE(near(home->at(1080, 365), 0x2C, 0x7F, 0xB8)) << "the second hall " << describe(home->at(1080, 365));
  EXPECT_TRUE(near(home->at(1080, 265), 0xF0, 0xAD, 0x4E)) << "the third hall " << describe(home->at(1080, 265));
  EXPECT_TRUE(near(home->at(100, 300), 0x2E, 0x6B, 0x8F)) << "the background " << describe(home->at(100, 300));
  EXPECT_TRUE(near(home->at(5, 30), 0x3E, 0x27, 0x23)) << "the bottom bar " << describe(home->at(5, 30));
}

TEST_F(HomeDrive, EveryFrameTheHomeScreenAsksForIsDrawn) {
  const DriveTree tree = client_.tree();
  std::vector<std::string> missing;
  for (const DriveNode& n : tree.nodes())
    if (n.missing) missing.push_back(n.type + " " + n.image.value_or("?"));
  EXPECT_TRUE(missing.empty()) << missing.front();
  // The pieces a person sees.
  for (const char* name :
       {"hall_203", "hall_206", "hall_202", "quickStart", "moreModes", "kActivityButton", "storeOnClicked",
        "vipOnClicked", "newsOnClicked", "titleOnClicked", "taskOnClicked", "bagOnClicked"}) {
    EXPECT_TRUE(tree.byName(name)) << name;
  }
  EXPECT_TRUE(byImage(tree, "public_topbar_djc.png")) << "the offline entry";
  EXPECT_TRUE(tree.byText("（血流成河）")) << "the quick start names its hall";
}

// What each button of the home screen does for a player who is not logged in.
TEST(HomeButtonsDrive, EachButtonDoesWhatItShould) {
  struct Case {
    const char* what;
    bool byImage;
    std::function<bool(DriverSession&)> expect;
    const char* expectation;
  };
  const auto scene = [](const char* name) { return [name](DriverSession& c) { return c.untilScene(name, 3); }; };
  const auto type = [](const char* name) { return [name](DriverSession& c) { return c.untilType(name, 2); }; };
  // Online features need the connection: the reconnect policy's dialog answers instead.
  const auto networkError = [](DriverSession& c) { return c.untilText("网络异常", 2); };
  const std::vector<Case> cases = {
      {"public_topbar_djc.png", true, scene("RoomScene"), "the offline entry opens the offline halls"},
      {"moreModes", false, scene("ChooseMjModeScene"), "more modes opens the variant picker"},
      {"hall_203", false, networkError, "a hall needs the connection"},
      {"quickStart", false, networkError, "the quick start needs the connection"},
      {"storeOnClicked", false, networkError, "the store needs the connection"},
      {"vipOnClicked", false, networkError, "VIP needs the connection"},
      {"newsOnClicked", false, networkError, "mail needs the connection"},
      {"titleOnClicked", false, networkError, "titles need the connection"},
      {"taskOnClicked", false, networkError, "tasks need the connection"},
      {"bagOnClicked", false, networkError, "the bag needs the connection"},
      {"kActivityButton", false, networkError, "activities need the connection"},
      {"public_topbar_setting.png", true, type("SettingAlertLayer"), "the settings dialog"},
      {"public_topbar_kefu.png", true, type("FeedbackAlertLayer"), "the feedback dialog"},
      {"public_topbar_quit.png", true,
       [](DriverSession& c) { return c.untilType("NormalAlertLayer", 2) && c.untilText("退出游戏", 1); },
       "the exit button offers the exit dialog"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DriverSession client({"--skip-launch"});
    ASSERT_TRUE(untilHomeReady(client));
    const DriveTree tree = client.tree();
    const std::optional<DriveNode> node = k.byImage ? byImage(tree, k.what) : tree.byName(k.what);
    ASSERT_TRUE(node) << "no " << k.what;
    ASSERT_TRUE(client.tap(*node));
    if (!k.expect(client)) {
      std::string all;
      for (const std::string& line : client.log()) all += line + "\n";
      std::string types;
      const DriveTree after = client.tree();
      for (const DriveNode& n : after.nodes())
        if (n.type.find("Layer") != std::string::npos) types += n.type + " ";
      ADD_FAILURE() << k.expectation << "\nlayers: " << types << "\nlog:\n"
                    << all.substr(all.size() > 4000 ? all.size() - 4000 : 0);
    }
  }
}

// Feedback typed on the home screen with no server to take it: submit must not thank the player
// for a message nobody got; the failure shows and the dialog keeps the text for a later try.
TEST(HomeFeedbackDrive, FeedbackWithNoServerSaysItFailedAndKeepsTheText) {
  testing::SilentServer server;
  server.release();  // nothing listens: every post is refused
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(untilHomeReady(client));
  auto kefu = byImage(client.tree(), "public_topbar_kefu.png");
  ASSERT_TRUE(kefu);
  ASSERT_TRUE(client.tap(*kefu));
  ASSERT_TRUE(client.untilType("FeedbackAlertLayer", 2));
  ASSERT_TRUE(client.wait(0.5));
  std::optional<DriveNode> box;
  const DriveTree dialog = client.tree();
  for (const DriveNode& n : dialog.nodes())
    if (DriveTree::isKind(n.type, "EditBox")) box = n;
  ASSERT_TRUE(box) << "the text box";
  ASSERT_TRUE(client.tap(*box));
  ASSERT_TRUE(client.text("打不开商城"));
  ASSERT_TRUE(client.wait(0.3));
  auto send = client.findByText("提  交");
  ASSERT_TRUE(send);
  ASSERT_TRUE(client.tap(*send));
  bool failed = false;
  for (int i = 0; i < 100 && !failed; ++i) {
    if (client.findByText("反馈成功，感谢您的宝贵意见")) {
      ADD_FAILURE() << "thanked for a feedback nobody got";
      break;
    }
    failed = static_cast<bool>(client.findByText("反馈失败，稍后再试"));
    if (!failed) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_TRUE(client.wait(0.05));
    }
  }
  EXPECT_TRUE(failed) << "the failure toast";
  EXPECT_TRUE(client.findByType("FeedbackAlertLayer")) << "the dialog stays";
  EXPECT_TRUE(client.findByText("打不开商城")) << "with the text";
}

// The exit dialog: leaving ends the client by itself; trying one's luck plays the hall of the
// last online game, which needs the connection here.
TEST_F(HomeDrive, TheExitDialogsLeaveButtonEndsTheClient) {
  auto leave = openExitDialog("狠心离开");
  ASSERT_TRUE(leave);
  ASSERT_TRUE(client_.tap(*leave));
  EXPECT_FALSE(client_.wait(1.0)) << "the client still answers";
  EXPECT_FALSE(client_.running());
}

TEST_F(HomeDrive, TheExitDialogsTryYourLuckButtonPlaysAQuickStart) {
  auto luck = openExitDialog("试试手气");
  ASSERT_TRUE(luck);
  ASSERT_TRUE(client_.tap(*luck));
  // The connection check comes first and fails: the network error, over the exit dialog.
  EXPECT_TRUE(client_.untilText("网络异常", 2)) << "the quick start asks for the connection";
  EXPECT_EQ(client_.scene(), "HomeScene");
}

// The back key offers the exit dialog (the controllers ignore it for one to two seconds after a
// screen opens, counted in whole seconds of the real clock, which a drive passes quickly: hence
// the pause).
TEST_F(HomeDrive, TheBackKeyOffersTheExitDialog) {
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_TRUE(client_.key("back"));
  EXPECT_TRUE(client_.untilText("退出游戏", 2)) << "the exit dialog";
  EXPECT_TRUE(client_.findByText("狠心离开"));
}

TEST_F(HomeDrive, TheNetworkErrorDialogsOfflineButtonLeadsToTheOfflineHalls) {
  auto hall = client_.findByName("hall_206");
  ASSERT_TRUE(hall);
  ASSERT_TRUE(client_.tap(*hall));
  ASSERT_TRUE(client_.untilText("挑战单机", 2));
  auto offline = client_.findByText("挑战单机");
  ASSERT_TRUE(offline);
  ASSERT_TRUE(client_.tap(*offline));
  EXPECT_TRUE(client_.untilScene("RoomScene", 3));
}

}  // namespace
}  // namespace mj::hometest
