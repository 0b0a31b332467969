// The platform-authorization screen and its login help dialog, on the headless engine with the
// real art: the row of account buttons, what each button does when tapped (the guest entry goes
// to the login screen, a platform type asks for its authorization behind the waiting overlay,
// customer service opens the feedback form, help opens the help dialog), and the help dialog's
// question list, answers and close button, with a screenshot checked by pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../scenes/SceneTestSupport.h"
#include "../dialogs/DialogsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/authorize/AuthorizeScene.h"
#include "app/views/home/LobbyScreensStartup.h"
#include "app/views/login/LoginHelpAlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::scenetest {
namespace {

class AuthorizeScreenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    useRealArt();
    registerLobbyScreens();
    AlertRootLayer::registerView("FeedbackAlertLayer", [this](const Value&) {
      ++feedbackOpened_;
      return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
    });
    AuthorizeSceneServices s;
    s.typeList = [this] { return types_; };
    s.noGuestTypeList = [this] {
      std::vector<int> out;
      for (int t : types_)
        if (t != 0) out.push_back(t);
      return out;
    };
    s.waitLogin = [this] { return waiting_; };
    s.lastSuccessType = [] { return std::optional<std::int64_t>(); };
    s.setLastSuccessType = [](std::optional<std::int64_t>) {};
    s.authorizeLoginWithType = [this](int type) {
      asked_.push_back(type);
      waiting_ = true;
    };
    s.isAgreePrivacyPolicy = [] { return true; };
    s.reportBegan = [](const std::string&) {};
    s.reportFinished = [](const std::string&) {};
    setAuthorizeSceneServices(std::move(s));
    AuthorizeScene::firstEntry() = false;  // no authorization asked on entry: the taps decide
  }
  void TearDown() override {
    setAuthorizeSceneServices({});
    SceneTest::TearDown();
  }

  std::shared_ptr<AuthorizeScene> enterAuthorize() {
    enter("AuthorizeScene", Value::map({{"mode", 1}}));
    frames(30);
    return std::dynamic_pointer_cast<AuthorizeScene>(current_);
  }
  std::shared_ptr<LoginHelpAlertLayer> helpDialog(AuthorizeScene& scene) {
    for (const auto& a : scene.getController()->getAlertRootLayer()->getAlertArr())
      if (auto help = std::dynamic_pointer_cast<LoginHelpAlertLayer>(a)) return help;
    return nullptr;
  }
  std::string shoot(const std::string& name) {
    headless().renderFrame();
    const std::filesystem::path path = testing::screenshotFolder(tempDir_) / ("mj-" + name + ".png");
    EXPECT_TRUE(headless().saveScreenshot(path.string()));
    return path.string();
  }
  eng::Color4B pixelAt(const eng::Node& node, float x, float y) {
    return headless().readDesignPixel(node.convertToWorldSpace({x, y}));
  }

  // Two platform types besides the guest: no authorization is asked for on entry.
  std::vector<int> types_{0, 1, 2};
  bool waiting_ = false;
  std::vector<int> asked_;
  int feedbackOpened_ = 0;
};

TEST_F(AuthorizeScreenTest, OneButtonPerAccountTypeAndEachDoesWhatItSays) {
  auto scene = enterAuthorize();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getButtons().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(scene->getButtons()[i]->getTag(), i);
  EXPECT_TRUE(asked_.empty());
  // The screenshot: the three buttons side by side, left to right, each its own picture.
  shoot("authorize");
  // Each button's own colour beside its label: guest light green, account blue, WeChat green.
  const eng::Color4B faces[] = {{0x8B, 0xC3, 0x4A, 255}, {0x03, 0xA9, 0xF4, 255}, {0x4C, 0xAF, 0x50, 255}};
  for (int i = 0; i < 3; ++i) {
    const auto& b = scene->getButtons()[i];
    const eng::Color4B c = pixelAt(*b, 16, b->getContentSize().height / 2);
    EXPECT_TRUE(std::abs(c.r - faces[i].r) < 30 && std::abs(c.g - faces[i].g) < 30 && std::abs(c.b - faces[i].b) < 30)
        << "button " << i << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  EXPECT_LT(scene->getButtons()[0]->getPositionX(), scene->getButtons()[1]->getPositionX());
  EXPECT_LT(scene->getButtons()[1]->getPositionX(), scene->getButtons()[2]->getPositionX());

  // A platform type: its authorization is asked for, behind the blocking waiting overlay.
  tapNode(*scene->getButtons()[1]);
  EXPECT_EQ(asked_, std::vector<int>{1});
  frames(20);
  auto loading = scene->getController()->getLoadingRootLayer()->getLoadingLayer();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getString(), "正在登录...");
  EXPECT_TRUE(loading->getNeedBlock());
  // It closes by itself after 3 s.
  frames(200);
  EXPECT_EQ(scene->getController()->getLoadingRootLayer()->getLoadingLayer(), nullptr);

  // The guest entry goes straight to the login screen.
  requests_.clear();
  tapNode(*scene->getButtons()[0]);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "LoginScene");
  EXPECT_EQ(asked_.size(), 1u) << "no authorization for the guest";
}

// A platform without accounts of its own offers the guest entry alone: a guest sent here to log
// in ("立即登录") gets the game's own account login beside it, which opens the account-switch
// form; the login it makes goes home, a refused one leaves the form open for the next try.
TEST_F(AuthorizeScreenTest, WithTheGuestEntryAloneTheGamesOwnAccountLoginOpensTheSwitchForm) {
  types_ = {0};
  auto scene = enterAuthorize();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getButtons().size(), 2u);
  EXPECT_EQ(scene->getButtons()[0]->getTag(), 0);
  const auto& account = scene->getButtons()[1];
  EXPECT_EQ(account->getTag(), AuthorizeScene::kAccountLoginTag);
  EXPECT_EQ(account->getName(), "accountLogin");
  EXPECT_LT(scene->getButtons()[0]->getPositionX(), account->getPositionX());
  shoot("authorize_account");
  const eng::Color4B face = pixelAt(*account, 16, account->getContentSize().height / 2);
  EXPECT_TRUE(std::abs(face.r - 0x03) < 30 && std::abs(face.g - 0xA9) < 30 && std::abs(face.b - 0xF4) < 30)
      << "the account login's blue face: " << int(face.r) << "," << int(face.g) << "," << int(face.b);

  tapNode(*account);
  frames(10);
  auto alerts = scene->getController()->getAlertRootLayer();
  EXPECT_TRUE(alerts->getAlertLayerWithId(AlertId::kSwitchAccount)) << "the account-switch form opens";
  EXPECT_TRUE(requests_.empty()) << "no scene change yet";
  EXPECT_TRUE(asked_.empty()) << "no platform authorization";

  sceneServices().bus().sendMsg("didResponseLogin", Value::map({{"code", 2004}}));
  frames(2);
  EXPECT_TRUE(requests_.empty());
  sceneServices().bus().sendMsg("didResponseLogin",
                                Value::map({{"code", 200}, {"data", Value::map({{"uid", 2000001}})}}));
  frames(2);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "HomeScene");

  // With an account type of the platform, no second account button is added.
  types_ = {0, 1};
  requests_.clear();
  auto again = enterAuthorize();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getButtons().size(), 2u);
  for (const auto& b : again->getButtons()) EXPECT_NE(b->getTag(), AuthorizeScene::kAccountLoginTag);
}

TEST_F(AuthorizeScreenTest, CustomerServiceOpensTheFeedbackFormAndHelpTheHelpDialog) {
  auto scene = enterAuthorize();
  ASSERT_NE(scene->getKefuButton(), nullptr);
  ASSERT_NE(scene->getHelpButton(), nullptr);
  tapNode(*scene->getKefuButton());
  EXPECT_EQ(feedbackOpened_, 1);
  scene->getController()->getAlertRootLayer()->popAllAlertLayer();
  frames(30);

  // The hint bubble shows 3 s after the screen was built; help hides it.
  frames(180);
  ASSERT_NE(scene->getHint(), nullptr);
  EXPECT_TRUE(scene->getHint()->isVisible());
  tapNode(*scene->getHelpButton());
  frames(20);
  EXPECT_FALSE(scene->getHint()->isVisible());
  auto help = helpDialog(*scene);
  ASSERT_NE(help, nullptr) << "the help dialog";
  EXPECT_EQ(help->getFrameNode()->getTitleLabel()->getString(), "帮助");
}

TEST_F(AuthorizeScreenTest, TheHelpDialogListsTheQuestionsAndShowsTheTappedOnesAnswer) {
  const auto& records = gMgr().getLoginHelpManager().getLoginHelpDict();
  ASSERT_GE(records.size(), 2u) << "the shipped help questions";
  auto scene = enterAuthorize();
  tapNode(*scene->getHelpButton());
  frames(30);
  auto help = helpDialog(*scene);
  ASSERT_NE(help, nullptr);
  auto menu = help->getTabMenu();
  EXPECT_EQ(menu->getSelectedTabId(), 1);
  EXPECT_EQ(help->getPanel()->getShownTabId(), std::optional<std::int64_t>(1));
  ASSERT_NE(menu->getSelectedCell(), nullptr);
  EXPECT_EQ(menu->getSelectedCell()->getData().id, 1);

  // The screenshot: the frame, the list on the left (the selected cell's lit tab), the panel.
  {
    const std::string path = shoot("login-help");
    (void)path;
    const eng::Color4B panel = pixelAt(*help->getPanel(), 20, LoginHelpPanel::kHeight / 2);
    const eng::Color4B list = pixelAt(*menu, 8, 8);
    EXPECT_NE(panel.r + panel.g + panel.b, list.r + list.g + list.b) << "the list and the panel are two areas";
    // The frame covers the dialog: its background left of the list and its title bar on top.
    auto root = help->getRootNode();
    ASSERT_NE(root, nullptr);
    const eng::Color4B margin = pixelAt(*root, 10, root->getContentSize().height / 2);
    EXPECT_GT(margin.r + margin.g + margin.b, 400) << "the frame's background beside the list";
    const eng::Vec2 title = help->getFrameNode()->getTitleLabel()->convertToWorldSpace({0, 0});
    EXPECT_GT(title.y, root->convertToWorldSpace({0, 0}).y + root->getContentSize().height - 80) << "the title on top";
    EXPECT_LT(title.y, screenSize().height);
    const eng::Color4B dimmed = headless().readDesignPixel({5, 5});
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 200) << "the dimmer around the dialog";
  }

  // No control lies over another: each question's cell keeps its own strip of the list, and the
  // answer stops under the close button.
  {
    using dialogtest::sharesStrip;
    using dialogtest::worldBox;
    std::vector<eng::Rect> cells;
    for (int i = 1; i <= static_cast<int>(records.size()); ++i)
      if (auto cell = menu->getListView()->getCell(i)) cells.push_back(worldBox(*cell));
    ASSERT_GE(cells.size(), 2u);
    for (std::size_t a = 0; a < cells.size(); ++a) {
      EXPECT_FLOAT_EQ(cells[a].size.height, LoginHelpTabCell::kHeight);
      for (std::size_t b = a + 1; b < cells.size(); ++b) EXPECT_FALSE(sharesStrip(cells[a], cells[b])) << a << " " << b;
    }
    // Top-down, one cell and the 5-point gap apart.
    EXPECT_FLOAT_EQ(cells[0].getMinY() - cells[1].getMaxY(), 5.0f);
    auto answer = help->getPanel()->getView(1);
    ASSERT_NE(answer, nullptr);
    const eng::Rect close = worldBox(*help->getFrameNode()->getCloseButton());
    EXPECT_FALSE(sharesStrip(worldBox(*answer), close));
    EXPECT_FLOAT_EQ(worldBox(*answer).getMaxY(), close.getMinY());
    EXPECT_FALSE(sharesStrip(worldBox(*menu), close));
  }

  // The second question: its cell is selected and the panel shows its answer.
  std::shared_ptr<LoginHelpTabCell> second;
  for (int i = 1; i <= static_cast<int>(records.size()); ++i)
    if (auto cell = std::dynamic_pointer_cast<LoginHelpTabCell>(menu->getListView()->getCell(i));
        cell && cell->getData().id == 2)
      second = cell;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getTitleLabel()->getString().substr(0, 6), records[1].question.substr(0, 6));
  tapNode(*second);
  EXPECT_EQ(menu->getSelectedTabId(), 2);
  EXPECT_EQ(menu->getSelectedCell(), second);
  EXPECT_EQ(help->getPanel()->getShownTabId(), std::optional<std::int64_t>(2));

  // The frame's close button hides the dialog.
  ASSERT_NE(help->getFrameNode()->getCloseButton(), nullptr);
  tapNode(*help->getFrameNode()->getCloseButton());
  frames(30);
  EXPECT_EQ(helpDialog(*scene), nullptr);
}

TEST_F(AuthorizeScreenTest, EachAuthorizationOutcomeToastsKeepsOrForgetsTheTypeAndGoesOnByMode) {
  std::vector<std::optional<std::int64_t>> kept;
  std::vector<std::string> reported;
  AuthorizeSceneServices s = authorizeSceneServices();
  s.setLastSuccessType = [&kept](std::optional<std::int64_t> type) { kept.push_back(type); };
  s.reportFinished = [&reported](const std::string& text) { reported.push_back(text); };
  setAuthorizeSceneServices(s);
  struct Case {
    const char* event;
    int code;
    const char* msg;
    int mode;
    const char* toast;
    bool succeeds;  // the type is kept; else forgotten
    bool toLogin;   // the login scene 0.2 s later
    bool reports;   // the finished statistic with "text_type"
  };
  const Case cases[] = {
      {"e_auth_finished", 200, "", 0, "登录成功", true, true, true},
      {"e_auth_finished", 200, "", 1, "登录成功", true, true, true},
      {"e_auth_finished", 201, "", 0, "取消登录", false, false, true},
      {"e_auth_finished", 201, "用户取消", 1, "取消登录", false, true, true},
      {"e_auth_finished", 500, "网络错误", 0, "网络错误", false, false, true},
      {"e_auth_finished", 500, "", 1, "授权失败", false, true, true},
      {"e_auth_switch_account_finished", 200, "", 0, "登录成功", true, true, false},
      {"e_auth_switch_account_finished", 404, "", 0, "授权失败", false, false, false},
      {"e_auth_exit", 200, "", 0, "授权失败", false, false, false},
      {"e_auth_exit", 0, "", 1, "授权失败", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.event << " " << c.code << " mode " << c.mode);
    enter("AuthorizeScene", Value::map({{"mode", c.mode}}));
    frames(30);
    auto scene = std::dynamic_pointer_cast<AuthorizeScene>(current_);
    ASSERT_NE(scene, nullptr);
    kept.clear();
    reported.clear();
    requests_.clear();
    sendMsg(c.event, Value::map({{"code", c.code}, {"msg", c.msg}, {"authorizeType", 2}}));
    frames(1);
    EXPECT_EQ(toastTexts(*scene->getController()), std::vector<std::string>{c.toast});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], c.succeeds ? std::optional<std::int64_t>(2) : std::nullopt);
    EXPECT_EQ(reported, c.reports ? std::vector<std::string>{std::string(c.msg) + "_2"} : std::vector<std::string>{});
    EXPECT_TRUE(requests_.empty()) << "nothing at once";
    frames(15);
    bool login = false;
    for (const auto& r : requests_) login = login || r.name == "LoginScene";
    EXPECT_EQ(login, c.toLogin);
    if (!c.toLogin) { EXPECT_EQ(current_, scene) << "the screen stays"; }
  }
}

}  // namespace
}  // namespace mj::scenetest
