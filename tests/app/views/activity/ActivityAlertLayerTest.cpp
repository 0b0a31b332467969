// The activity centre on the scene framework with the real sprite sheets: the tab column from the
// activity manager (empty offline), the choice of the first tab, panels made once per tab through
// the panel registry and hidden and shown on tab changes, the red points a first and a later
// showing clear, the template host's failure panel and its reload button, the answers on the bus
// (counts, award failures) and closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../dialogs/DialogsTestSupport.h"
#include "SignedTemplateSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/activity/ActivityDetailsController.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityDetailsRootLayer.h"
#include "app/views/activity/ActivityExchangeCodeLayer.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivityPicActionLayer.h"
#include "app/views/activity/ActivityTemplateHost.h"
#include "app/views/activity/ActivityTemplates.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/hongbao/HongBaoWithdrawal.h"
#include "app/views/activity/hongbao/ShouQiHongBaoPanel.h"
#include "engine/nodes/Label.h"
#include "fakes/FakeHttpServer.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchRegengManager.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpService.h"

namespace mj::dialogtest {
namespace {

// pictures() names a tab after the last digit of its id, so these two become 图1 and 图2.
constexpr std::int64_t kPictureA = 1900001;
constexpr std::int64_t kPictureB = 1900002;
constexpr std::int64_t kServerActivity = 501;

// A panel that records what the centre calls on it.
class ProbePanel : public NodeBase,
                   public ActivityPanelVisibility,
                   public ActivityPanelSetData,
                   public ActivityPanelSetCount {
 public:
  // The arguments are kept whole, so a test can read the size and the record that the centre
  // handed to the panel.
  explicit ProbePanel(const Value& args) : args_(args) {}
  void init() override {
    setContentSize(activityPanelSize(args_, {0, 0}));
    ++made;
  }
  // The counter records the call and setVisible its effect, so a test can tell a hide that was
  // asked for from a panel that merely is not visible. showLayer works the same way.
  void hideLayer() override {
    ++hides;
    setVisible(false);
  }
  void showLayer() override {
    ++shows;
    setVisible(true);
  }
  // A null record is stored as id 0, the same as before a first call.
  void setData(const std::shared_ptr<ActivityData>& record) override { lastId = record ? record->getId() : 0; }
  void setActivityCount(std::int64_t count) override { lastCount = count; }

  Value args_;
  // Shared by all probes, so it counts how many panels were built and not what one of them did. It
  // outlives a test, which is why SetUp sets it back to 0.
  static inline int made = 0;
  int hides = 0;
  int shows = 0;
  std::int64_t lastId = 0;
  // Starts at -1 so that a delivered count of 0 differs from no call at all.
  std::int64_t lastCount = -1;
};

class ActivityAlertLayerTest : public DialogsTest {
 protected:
  // The base fixture is set up first. The real panels are registered before a test body runs, so a
  // test that wants a probe registers it afterwards and replaces the real one.
  void SetUp() override {
    DialogsTest::SetUp();
    registerActivityViews();
    ProbePanel::made = 0;
    trust_.emplace();
  }
  void TearDown() override {
    // The real panels again, for the tests that follow in this process.
    registerActivityViews();
    // Taken down in the reverse order of SetUp: the test publisher goes before the base fixture
    // does.
    trust_.reset();
    DialogsTest::TearDown();
  }
  // Held in an optional so that SetUp and TearDown decide its lifetime, not the fixture's
  // constructor and destructor. Tests that install or serve signed templates need it in place.
  std::optional<testing::TrustTestPublisher> trust_;
  // Gives the manager one picture activity for each id, with seq counting up from 1, so the tabs
  // appear in the order of the ids. Call it before opening the centre. The records have no jump
  // action and set isClose, which the test of the buttons relies on.
  static void pictures(std::initializer_list<std::int64_t> ids) {
    Value list = Value::list();
    std::int64_t seq = 1;
    for (std::int64_t id : ids) {
      list.push(Value::map({{"tabId", id},
                            {"tabName", "图" + std::to_string(id % 10)},
                            {"seq", seq++},
                            {"banner", ""},
                            {"leftButton", "规则"},
                            {"rightButton", "前往"},
                            {"ruleTitle", "规则标题"},
                            {"ruleMsg", "规则内容"},
                            {"isClose", true}}));
    }
    gMgr().getActivityManager().setPicActionsInfo(list);
  }
  // The server's activity list, answered by the loopback game server.
  void serverList(const Value& rows) {
    // The connection and the prepared answer must both be there before the request goes out. A
    // failed ASSERT in this helper ends the helper and not the calling test.
    connectGameServer();
    // The rows are captured by value because the handler stays with the server and may be called
    // after this function has returned.
    gameServer_->respond(std::string(REQUEST_ACTIVITY_LIST), [rows](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activitys", rows}});
    });
    ASSERT_TRUE(gMgr().getActivityManager().requestActivityList(Value(kUidValue)));
    // The answer comes over a real loopback connection, so the loop pumps until the manager holds
    // its list. After that a test can open the centre and find the server's tabs.
    ASSERT_TRUE(
        nettest::pumpUntil(headless(), [] { return gMgr().getActivityManager().getActivityListData().has_value(); }));
  }
  // Goes through the alert layer's registry as the app would, then lets the opening settle. The
  // result is null if the dialog was not made or has another type, so callers check it before use.
  std::shared_ptr<ActivityAlertLayer> open(ControllerBase& c, Value args = Value::map()) {
    auto d = std::dynamic_pointer_cast<ActivityAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, args));
    settleDialogs();
    return d;
  }
  // The ids come in the order of the menu's data source, so a test can check the order of the tabs
  // as well as their presence.
  static std::vector<std::int64_t> tabIds(const ActivityAlertLayer& d) {
    std::vector<std::int64_t> ids;
    for (const auto& r : d.getTabMenuNode()->getDataSource()) ids.push_back(r->getId());
    return ids;
  }
  void pick(const ActivityAlertLayer& d, std::int64_t id) {
    // A tab that is not in the column ends the helper with a failure that names the id; the
    // reference below needs a cell.
    auto cell = d.getTabMenuNode()->cellOf(id);
    ASSERT_NE(cell, nullptr) << id;
    // Calls the menu's click handler directly, so the cell's place on the screen plays no part.
    d.getTabMenuNode()->cellOnClicked(*cell);
    frames(2);
  }
  static bool redPointShown(const ActivityAlertLayer& d, std::int64_t id) {
    // A tab without a cell reads as having no red point.
    auto cell = d.getTabMenuNode()->cellOf(id);
    return cell && cell->getRedPoint()->isVisible();
  }
};

TEST_F(ActivityAlertLayerTest, AnEmptyListGivesAnEmptyColumnWithoutError) {
  // The menu is built with no data source, so each call here meets an id without a cell:
  // selecting, reloading, hiding a red point and updating its number must all accept that.
  auto menu = ActivityTabMenuNode::create(ActivityTabMenuNode::kCentreSize);
  menu->setSelectedTabId(kPictureA);
  menu->reloadListView();
  EXPECT_TRUE(menu->getCellList().empty());
  EXPECT_EQ(menu->getSelectedTabCell(), nullptr);
  menu->hideRedPoint(kPictureA);
  menu->updateRedPointNum(ActivityData::create(Value::map({{"id", kPictureA}})));
  EXPECT_EQ(menu->getContentSize().width, 248);
  // Without an argument the menu has a size of its own, with a height of 515.
  EXPECT_EQ(ActivityTabMenuNode::create()->getContentSize().height, 515);
}

TEST_F(ActivityAlertLayerTest, TheBackKeyLeavesTheCentreOpenAndTheCloseButtonClosesIt) {
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // Showing nothing changes nothing.
  const auto before = d->getCurrentContentLayer();
  d->showActivityContentLayer(nullptr);
  // A null layer must leave the current one in place instead of clearing it.
  EXPECT_EQ(d->getCurrentContentLayer(), before);
  pressBack();
  // The frames give a close the time to finish, so finding the dialog still open afterwards means
  // that the key did not start one.
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), d);
  ASSERT_NE(d->getFrame()->getCloseButton(), nullptr);
  tapNode(*d->getFrame()->getCloseButton());
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
}

TEST_F(ActivityAlertLayerTest, TheOpeningTabIsTheOneAskedForWhenOfferedElseTheFirst) {
  pictures({kPictureA, kPictureB});
  auto c = enter("HomeScene");
  struct Case {
    Value tabId;
    std::int64_t selected;
  };
  // No id and an id that is not offered (777) both fall back to the first tab. An id given as
  // text, "1900002", must select the same tab as the number.
  for (const Case& k : {Case{Value(), kPictureA}, Case{Value(kPictureB), kPictureB}, Case{Value(777), kPictureA},
                        Case{Value(std::to_string(kPictureB)), kPictureB}}) {
    SCOPED_TRACE(k.tabId.toString());
    Value args = Value::map();
    // For the absent case the key is left out altogether, as it is for a caller that names no tab.
    if (!k.tabId.isAbsent()) args.set("tabId", k.tabId);
    auto d = open(*c, args);
    ASSERT_NE(d, nullptr);
    const auto ids = tabIds(*d);
    // At least two, because the manager may offer other tabs as well; the pictures must come
    // first.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], kPictureA);
    EXPECT_EQ(ids[1], kPictureB);
    EXPECT_EQ(d->getSelectedTabId(), k.selected);
    ASSERT_NE(d->getTabMenuNode()->getSelectedTabCell(), nullptr);
    // The menu keeps its own selection beside the dialog's, so the id, the cell and the cell's
    // selected state are checked separately.
    EXPECT_EQ(d->getTabMenuNode()->getSelectedTabCell()->getData()->getId(), k.selected);
    EXPECT_TRUE(d->getTabMenuNode()->getSelectedTabCell()->getSelected());
    auto panel = std::dynamic_pointer_cast<ActivityPicActionLayer>(d->getCurrentContentLayer());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getData()["tabId"].asInt(), k.selected);
    EXPECT_EQ(panel->getContentSize().width, ActivityAlertLayer::kContentSize.width);
    // The dialog is closed before the next case, so that each one tests a fresh opening and not a
    // centre that is already on a tab.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(ActivityAlertLayerTest, PanelsAreMadeOnceAndHiddenAndShownOnTabChanges) {
  // Registered before the centre opens, because the first panel is made during the opening. Both
  // picture tabs use this class name, so both get a probe.
  registerActivityPanel(ActivityPicActionLayer::kClassName,
                        [](const Value& args) -> std::shared_ptr<NodeBase> { return makeView<ProbePanel>(args); });
  pictures({kPictureA, kPictureB});
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto first = std::dynamic_pointer_cast<ProbePanel>(d->getCurrentContentLayer());
  ASSERT_NE(first, nullptr);
  // 690 by 460 is the content area that the centre passes to its panels under "size"; the
  // activity's record comes beside it under "data".
  EXPECT_EQ(first->args_["size"]["width"].asInt(), 690);
  EXPECT_EQ(first->args_["size"]["height"].asInt(), 460);
  EXPECT_EQ(first->args_["data"]["tabId"].asInt(), kPictureA);
  // The panel's target is the dialog, so the panel can call back into the centre that shows it.
  EXPECT_EQ(first->getTarget(), d);
  pick(*d, kPictureB);
  auto second = std::dynamic_pointer_cast<ProbePanel>(d->getCurrentContentLayer());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Leaving a tab hides its panel once and keeps it. The pointer stays valid for the return below.
  EXPECT_EQ(first->hides, 1);
  EXPECT_FALSE(first->isVisible());
  pick(*d, kPictureA);
  EXPECT_EQ(d->getCurrentContentLayer(), first);
  // The first showing was the opening and the second is the return to the tab. The made count of 2
  // shows that the return took the kept panel.
  EXPECT_EQ(first->shows, 2);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(second->hides, 1);
  EXPECT_EQ(ProbePanel::made, 2);
  // Picking the selected tab again changes nothing.
  pick(*d, kPictureA);
  // A pick of the current tab must not hide and show its panel again, so the count stays at 2.
  EXPECT_EQ(first->shows, 2);
  // A changed count reaches the cached panel of its activity and the tab's number.
  auto record = gMgr().getActivityManager().getActivityDataWithId(kPictureB);
  ASSERT_NE(record, nullptr);
  // The manager's record is changed first and the message is built from it. The message then
  // carries the new count, and the red point drawn from it shows 4.
  record->setCount(4);
  record->setRedPoint(true, 4);
  sendMsg("kDidOnBuyActivityCount", Value::map({{"data", record->toEventTable()}}));
  // Tab B is not the current one at this point, so this also shows that a hidden panel gets the
  // update.
  EXPECT_EQ(second->lastId, kPictureB);
  EXPECT_EQ(second->lastCount, 4);
  EXPECT_TRUE(redPointShown(*d, kPictureB));
  EXPECT_EQ(d->getTabMenuNode()->cellOf(kPictureB)->getRedPoint()->getLabel()->getString(), "4");
}

TEST_F(ActivityAlertLayerTest, AFirstShowingClearsTheRedPointLaterAndAnotherShowingAtOnce) {
  pictures({kPictureA, kPictureB});
  auto c = enter("HomeScene");
  // Opening on the second tab leaves the first one unseen, so one test covers a point that goes
  // after opening and one that goes after a pick.
  auto d = open(*c, Value::map({{"tabId", kPictureB}}));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(redPointShown(*d, kPictureA));
  // The opening tab's red point goes 0.3 seconds after its first showing.
  frames(30);
  EXPECT_FALSE(redPointShown(*d, kPictureB));
  pick(*d, kPictureA);
  // pick() runs two frames, and the point must still be there: a first showing clears it after a
  // delay. The 25 frames that follow run past that delay.
  EXPECT_TRUE(redPointShown(*d, kPictureA));
  frames(25);
  EXPECT_FALSE(redPointShown(*d, kPictureA));
  EXPECT_TRUE(gMgr().getActivityManager().isActivityViewed(kPictureA));
  // Shown again after a reload (the manager sees it viewed, so the mark stays off).
  d->setSelectedTabId(Value(kPictureB));
  // The reload builds the column again from the manager's data. The selection set just before must
  // survive it, and the point of a viewed tab must not come back.
  d->reloadView();
  EXPECT_EQ(d->getSelectedTabId(), kPictureB);
  EXPECT_FALSE(redPointShown(*d, kPictureB));
}

TEST_F(ActivityAlertLayerTest, AClassNobodyRegisteredMakesAnEmptyPanelOfTheGivenSize) {
  // A class name without a registered maker is no error: the caller gets a real node, so the
  // centre has something to show and to measure.
  auto panel = createActivityPanel("ActivityNoSuchLayer", activityPanelArgs({690, 460}, Value()));
  auto empty = std::dynamic_pointer_cast<ActivityEmptyPanel>(panel);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getClassName(), "ActivityNoSuchLayer");
  EXPECT_EQ(empty->getContentSize().width, 690);
  EXPECT_TRUE(empty->getChildren().empty());
  // Making the empty panel does not register the name, so a real panel can still be registered for
  // it later.
  EXPECT_FALSE(hasActivityPanel("ActivityNoSuchLayer"));
  EXPECT_TRUE(hasActivityPanel(ActivityPicActionLayer::kClassName));
}

TEST_F(ActivityAlertLayerTest, AServerActivityWithoutAnInstalledTemplateShowsTheFailurePanelAndReloadTriesAgain) {
  pictures({kPictureA});
  // No template is installed under id 0, so the page cannot be opened. With seq 40 the activity
  // sorts behind the picture, whose seq is 1.
  serverList(Value::list({Value::map({{"id", kServerActivity}, {"name", "服务器活动"}, {"tplId", 0}, {"seq", 40}})}));
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", kServerActivity}}));
  ASSERT_NE(d, nullptr);
  const auto ids = tabIds(*d);
  EXPECT_NE(std::find(ids.begin(), ids.end(), kServerActivity), ids.end());
  auto host = d->getSpecialActivityRootLayer();
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->isVisible());
  EXPECT_TRUE(host->isShowedFialLayer());
  EXPECT_EQ(host->getFailure()["aid"].asInt(), kServerActivity);
  EXPECT_TRUE(hasText(host, SpecialActivityRootLayer::kFailText));
  // A failure is not kept among the tab's content layers. Kept there, it would be taken for the
  // finished page and the next try would not happen.
  EXPECT_FALSE(d->getTabContentLayerDict().contains(kServerActivity));
  // The activity counts as viewed even though its page failed to open.
  EXPECT_TRUE(gMgr().getActivityManager().isViewedActivityTpl(kServerActivity));
  auto reload = std::dynamic_pointer_cast<RZButton>(host->getFailLayer()->getChildByName("activityTplReload"));
  ASSERT_NE(reload, nullptr);
  // Two presses show that a failed retry leaves the failure panel up and its button working for
  // another try.
  for (int press = 0; press < 2; ++press) {
    tapNode(*reload);
    EXPECT_TRUE(host->isShowedFialLayer());
    EXPECT_FALSE(d->getTabContentLayerDict().contains(kServerActivity));
  }
  // Another tab hides the host; a failure reported for another tab changes nothing.
  pick(*d, kPictureA);
  EXPECT_FALSE(host->isVisible());
  d->activityUpdateFailed(Value::map({{"tplId", 9}, {"aid", kServerActivity}}));
  // The report names the server's activity while the picture tab is selected, so it must not bring
  // the template host back in front of the picture.
  EXPECT_FALSE(host->isVisible());
  EXPECT_NE(std::dynamic_pointer_cast<ActivityPicActionLayer>(d->getCurrentContentLayer()), nullptr);
}

// An installed template package: its page module and the record of its files' digests.
void installTemplate(std::int64_t tplId, const std::string& page) {
  // Installs the page together with a signed record of its digest. A page without a matching
  // record would not be opened.
  testing::installSignedTemplate(tplId, {{"src/ActivityTemplateLayer.json", page}});
}

// The text of a page's label: an older page's title (0), text (1) and count line (2).
std::string labelText(const ActivityTemplatePage& page, std::size_t index) {
  // An index past the end gives a text that no test expects, so a label that was not made fails
  // the comparison instead of reading outside the vector.
  return index < page.getLabels().size() ? page.getLabels()[index]->getString() : std::string("<no label>");
}

TEST_F(ActivityAlertLayerTest, AnInstalledTemplateShowsItsPageOncePerActivityAndFollowsTheCount) {
  // Installed before the list arrives. The list asks for version 1 of template 7, which is then
  // already there, so nothing is marked as being updated.
  installTemplate(7, R"({"title":"周末狂欢","text":"每局都有奖","countText":"剩余次数：{count}"})");
  pictures({kPictureA});
  serverList(
      Value::list({Value::map({{"id", 601}, {"name", "甲"}, {"tplId", 7}, {"tplVer", 1}, {"count", 2}, {"seq", 40}}),
                   Value::map({{"id", 602}, {"name", "乙"}, {"tplId", 7}, {"tplVer", 1}, {"seq", 41}})}));
  EXPECT_FALSE(gMgr().getActivityManager().getUpdateingActivityTplById(7).has_value());
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 601}}));
  ASSERT_NE(d, nullptr);
  auto host = d->getSpecialActivityRootLayer();
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->isShowedFialLayer());
  auto page = std::dynamic_pointer_cast<ActivityTemplatePage>(d->getCurrentContentLayer());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(labelText(*page, 0), "周末狂欢");
  // {count} in the page's text is replaced by the activity's own count, here 2.
  EXPECT_EQ(labelText(*page, 2), "剩余次数：2");
  EXPECT_EQ(page->getDir(), "activity_tpl_7");
  // The page is tagged with the activity's id and not the template's, since two activities may
  // share one template.
  EXPECT_EQ(page->getTag(), 601);
  EXPECT_EQ(page->getParent(), host->getClippingNode().get());
  EXPECT_EQ(page->getTarget(), d);
  // Another tab hides the host; coming back shows the same page at once.
  pick(*d, kPictureA);
  EXPECT_FALSE(host->isVisible());
  pick(*d, 601);
  EXPECT_TRUE(host->isVisible());
  // The same object must come back. A page built anew would lose what the player had done on it.
  EXPECT_EQ(d->getCurrentContentLayer(), page);
  EXPECT_TRUE(page->isVisible());
  // The second activity of the same template gets a page of its own.
  pick(*d, 602);
  auto second = std::dynamic_pointer_cast<ActivityTemplatePage>(d->getCurrentContentLayer());
  ASSERT_NE(second, nullptr);
  // Pages are kept per activity: 601 and 602 both use template 7 but must not share a page, or one
  // would show the other's count.
  EXPECT_NE(second, page);
  EXPECT_FALSE(page->isVisible());
  // A used-up count reaches the cached page.
  auto record = gMgr().getActivityManager().getActivityDataWithId(601);
  ASSERT_NE(record, nullptr);
  // The count drops from 2 to 1 while the page of 602 is showing, so the message has to reach a
  // page that is hidden.
  record->setCount(1);
  sendMsg("kDidOnDeductActivityCount", Value::map({{"data", record->toEventTable()}}));
  EXPECT_EQ(labelText(*page, 2), "剩余次数：1");
}

// A template published on a loopback resource server with a signed manifest: the activity list
// queues it, the client downloads and verifies it, and the centre draws its page with the two
// controls, which do what they name.
TEST_F(ActivityAlertLayerTest, ASignedTemplateFromTheResourceServerDrawsItsControlsAndTheyWork) {
  namespace fs = std::filesystem;
  // This server plays the download host. It is separate from the game server, which answers the
  // activity list.
  fakes::FakeHttpServer resources(gSocketClient().schemas()->schema());
  const fs::path shipped = tempDir_ / "shipped";
  fs::create_directories(shipped / "manifest/activity_tpl");
  std::ofstream(shipped / "manifest/activity_tpl/activity_tpl_12.manifest")
      << Value::map({{"packageUrl", resources.url("/file/tpl12/")}}).toJson();
  // The folder with the local manifest is added to the search paths, so the client finds the
  // address of the loopback server for template 12. The end of the test resets the paths.
  eng::FileUtils::instance().addSearchPath(shipped.string() + "/", true);
  // The last two nodes are not acceptable: a frame name that climbs out of its folder and a node
  // of type script. The page must still open with its two labels and both buttons.
  const std::string page = R"json({"nodes": [
      {"type": "image", "frame": "#public_alert_inner_bg.png", "x": 338, "y": 230, "width": 676, "height": 460},
      {"type": "label", "text": "{name}", "x": 338, "y": 410, "fontSize": 30},
      {"type": "label", "text": "剩余次数：{count}", "x": 338, "y": 60, "color": "#c03010"},
      {"type": "button", "action": "play", "title": "抽  奖", "x": 220, "y": 200, "needCount": true},
      {"type": "button", "action": "claim", "title": "领  取", "x": 456, "y": 200, "needCount": true,
       "items": [{"id": 101, "count": 500}]},
      {"type": "image", "frame": "../../secret.png"},
      {"type": "script", "code": "os.exit()"}]})json";
  const testing::TemplateFiles files{{"src/ActivityTemplateLayer.json", page}};
  // The manifest is made from the same page text that is served below, so the digest of the
  // download matches. A change to one without the other makes the install fail.
  const std::string manifest = testing::templateManifest(12, 1, files);
  resources.setFile("tpl12/src/ActivityTemplateLayer.json", page);
  resources.setFile("tpl12/flist.zip", manifest);
  // The signature covers exactly the bytes served as the manifest. All three files must be in
  // place before the list arrives, because the list starts the download.
  resources.setFile("tpl12/flist.sig", testing::signedByTestPublisher(manifest));

  serverList(Value::list({Value::map({{"id", 612},
                                      {"name", "周末转盘"},
                                      {"tplId", 12},
                                      {"tplVer", 1},
                                      {"count", 2},
                                      {"seq", 40},
                                      {"isNeedRedPoint", true}})}));
  ActivityManager& a = gMgr().getActivityManager();
  // Two connections are in play: pumpUntil drives the game server's side and the HTTP service is
  // polled inside the condition. Without that poll the download would not move on.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] {
    HttpService::shared().waitAndPoll(std::chrono::milliseconds(2));
    return !a.getUpdateingActivityTplById(12).has_value();
  }));
  // The wait ends when the template is no longer marked as updating. The installed version is what
  // shows that the update succeeded.
  ASSERT_EQ(a.getActivityTplVer("activity_tpl_12"), std::optional<std::int64_t>(1))
      << "installed from the signed manifest";

  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 612}}));
  ASSERT_NE(d, nullptr);
  auto shown = std::dynamic_pointer_cast<ActivityTemplatePage>(d->getCurrentContentLayer());
  ASSERT_NE(shown, nullptr);
  // Two labels for two label nodes: the nodes that are not acceptable added none.
  ASSERT_EQ(shown->getLabels().size(), 2u);
  EXPECT_EQ(labelText(*shown, 0), "周末转盘");
  EXPECT_EQ(labelText(*shown, 1), "剩余次数：2");
  auto play = shown->getButton(ActivityTemplatePage::kPlayAction);
  auto claim = shown->getButton(ActivityTemplatePage::kClaimAction);
  ASSERT_TRUE(play && claim);
  EXPECT_TRUE(play->getEnabled());
  frames(30);
  auto shot = screenshot("activity_template_controls");
  ASSERT_TRUE(shot->ok());
  // More than two colours in the button's box means that something was drawn there besides a plain
  // background.
  EXPECT_GT(shot->colours(worldBox(*play)), 2) << "the play button is drawn";

  // 抽奖 spends a play: the count line follows.
  tapNode(*play);
  // The manager's record drops from 2 to 1, and the label is checked as well, because the two are
  // updated separately.
  EXPECT_EQ(a.getActivityDataWithId(612)->getCount(), 1);
  EXPECT_EQ(labelText(*shown, 1), "剩余次数：1");
  // 领取 asks for the award with the page's items; the answer's award is shown and its play spent.
  tapNode(*claim);
  ASSERT_TRUE(received(std::string(REQUEST_GET_ACTIVITY_AWARD)));
  const Value asked = lastReceived(std::string(REQUEST_GET_ACTIVITY_AWARD));
  EXPECT_EQ(asked["aid"].asInt(), 612);
  EXPECT_EQ(asked["uid"].asInt(), kUidValue);
  // The items come from the page's claim node, so the request has to repeat its id 101 and count
  // 500.
  EXPECT_EQ(asked["items"], Value::list({Value::map({{"id", 101}, {"count", 500}})}));
  // Out of plays, both controls that need one are disabled and a tap does nothing.
  a.getActivityDataWithId(612)->setCount(0);
  // Setting the record's count sends no message here, so the page is told directly.
  shown->setActivityCount(0);
  EXPECT_FALSE(play->getEnabled());
  EXPECT_FALSE(claim->getEnabled());
  tapNode(*claim);
  frames(5);
  // The one request is from the first tap. The tap on the disabled button must not have added
  // another.
  EXPECT_EQ(gameServer_->count(std::string(REQUEST_GET_ACTIVITY_AWARD)), 1u);
  // The file service is shared by the whole process, so the search path added above must not stay
  // for later tests.
  eng::FileUtils::instance().resetSearchPaths();
}

// The template the app ships (activity_tpl_1) draws at once, with its controls, and nothing is
// downloaded for it; its local manifest names the deployment's download host for a newer one.
TEST_F(ActivityAlertLayerTest, TheShippedTemplateDrawsWithoutADownload) {
  // Nothing is installed by the test here: template 1 comes with the app, and the list asks for
  // the version that is already present.
  serverList(Value::list({Value::map({{"id", 611},
                                      {"name", "每日转盘"},
                                      {"detail", "每天转一转，金币拿不停"},
                                      {"tplId", 1},
                                      {"tplVer", 1},
                                      {"count", 3},
                                      {"seq", 40}})}));
  ActivityManager& a = gMgr().getActivityManager();
  EXPECT_FALSE(a.getUpdateingActivityTplById(1));
  // The absence of a download is checked from several sides: no update is marked, the queue is
  // empty, the version is known, and the template's folder holds no downloaded manifest.
  EXPECT_TRUE(a.templateQueue().empty());
  EXPECT_EQ(a.getActivityTplVer("activity_tpl_1"), std::optional<std::int64_t>(1));
  EXPECT_FALSE(std::filesystem::exists(ActivityManager::templateFolder(1) + "flist.zip")) << "nothing downloaded";
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 611}}));
  ASSERT_NE(d, nullptr);
  auto page = std::dynamic_pointer_cast<ActivityTemplatePage>(d->getCurrentContentLayer());
  ASSERT_NE(page, nullptr);
  std::vector<std::string> texts;
  for (const auto& l : page->getLabels()) texts.push_back(l->getString());
  // This page has four labels, one of them empty, so its count line has index 3 and not 2 as on
  // the older pages.
  EXPECT_EQ(texts, (std::vector<std::string>{"每日转盘", "", "每天转一转，金币拿不停", "剩余次数：3"}));
  auto play = page->getButton(ActivityTemplatePage::kPlayAction);
  auto claim = page->getButton(ActivityTemplatePage::kClaimAction);
  ASSERT_TRUE(play && claim);
  tapNode(*play);
  // One play is spent, from 3 to 2, before the claim is sent.
  EXPECT_EQ(labelText(*page, 3), "剩余次数：2");
  tapNode(*claim);
  ASSERT_TRUE(received(std::string(REQUEST_GET_ACTIVITY_AWARD)));
  EXPECT_EQ(lastReceived(std::string(REQUEST_GET_ACTIVITY_AWARD))["aid"].asInt(), 611);
  frames(30);
  auto shot = screenshot("activity_template_shipped");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*claim)), 2);
  // The shipped local manifest: a path on the download host.
  auto updater = ActivityTplUpdater::create(ActivityManager::localManifestPath(1), ActivityManager::templateFolder(1),
                                            ActivityManager::templateName(1), HttpService::shared());
  // The updater is made directly from the shipped manifest and is not started; just the address it
  // has read is compared.
  EXPECT_EQ(updater->packageUrl(), "http://download.mahjong.invalid/activity_tpl/activity_tpl_1/");
}

TEST_F(ActivityAlertLayerTest, ATemplateFileChangedSinceItsInstallIsNeverOpened) {
  installTemplate(8, R"({"title":"原样"})");
  // The replacement is valid JSON, so a parser would accept it. What has to refuse it is the
  // comparison with the digest recorded at the install.
  std::ofstream(std::filesystem::path(ActivityManager::templateFolder(8)) / "src/ActivityTemplateLayer.json",
                std::ios::binary | std::ios::trunc)
      << R"({"title":"被改过"})";
  EXPECT_FALSE(openActivityTemplateModule(8, kActivityTemplateModule).has_value());
  // Module names that would leave the package are refused before any file is read.
  for (const char* bad : {"src..ActivityTemplateLayer", ".src", "src/../x", "src.Layer;rm", ""}) {
    // The refused names hold an empty part between dots, a leading dot, a slash, a semicolon, or
    // nothing at all.
    EXPECT_FALSE(activityTemplateModuleFile(bad).has_value()) << bad;
  }
  // Dots become folder separators and .json is added, which is why a name with an empty part or a
  // slash has no valid file.
  EXPECT_EQ(activityTemplateModuleFile("src.ActivityIntroductionLayer"), "src/ActivityIntroductionLayer.json");
}

TEST_F(ActivityAlertLayerTest, TheDetailsSceneShowsTheTemplateAndFollowsTheActivitysAnswers) {
  installTemplate(7, R"({"title":"周末狂欢","countText":"剩余次数：{count}"})");
  serverList(
      Value::list({Value::map({{"id", 601}, {"name", "甲"}, {"tplId", 7}, {"tplVer", 1}, {"count", 2}, {"seq", 40}})}));
  auto record = gMgr().getActivityManager().getActivityDataWithId(601);
  ASSERT_NE(record, nullptr);
  // The scene gets the record as a plain table, in the form that the bus messages use, and finds
  // the activity from it.
  auto c = enter<ActivityDetailsController>("ActivityDetailsScene", Value::map({{"data", record->toEventTable()}}));
  ASSERT_NE(c, nullptr);
  frames(5);
  auto root = c->getDetailsRootLayer();
  ASSERT_NE(root, nullptr);
  auto page = std::dynamic_pointer_cast<ActivityTemplatePage>(root->getDetailsLayer());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getContentSize().width, ActivityDetailsRootLayer::kViewSize.width);
  EXPECT_EQ(labelText(*page, 2), "剩余次数：2");
  // The page's target is the controller here, while in the centre it is the dialog. The same page
  // works in both places.
  EXPECT_EQ(page->getTarget(), c);
  // The template is already installed, so the scene has nothing to wait for and shows no loading
  // state.
  EXPECT_FALSE(root->getDidShowLoading());
  frames(30);
  auto shot = screenshot("activity_details");
  ASSERT_TRUE(shot->ok());
  // The page's panel in the middle of the screen, the title picture's red above the frame.
  EXPECT_GT(shot->colours(worldBox(*page)), 3);
  EXPECT_TRUE(near(shot->at(569 - 100, 290 + 310 - 4), eng::Color4B{0xC0, 0x39, 0x2B, 255}, 40));
  // Another template's download is ignored; a bought count reloads the view.
  root->showInfo(9);
  // The report is about template 9 and the page belongs to 7, so the very same page must still be
  // there.
  EXPECT_EQ(root->getDetailsLayer(), page);
  // The record is changed before the message goes out, because the message is built from it. Both
  // the label and the scene's own data must then show 5.
  record->setCount(5);
  sendMsg("kDidOnBuyActivityCount", Value::map({{"data", record->toEventTable()}}));
  EXPECT_EQ(labelText(*page, 2), "剩余次数：5");
  EXPECT_EQ(root->getData()->getCount(), 5);
  // A failed claim: the toast for 3 seconds.
  sendMsg("responseGetActivityAward", Value::map({{"code", 500}}));
  // The toast text is the constant of the centre, so the scene and the centre report a failed
  // claim in the same words.
  const auto toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityAlertLayer::kAwardFailedToast), toasts.end());
  // The menu shows only the back button.
  auto menu = std::dynamic_pointer_cast<SceneMenuNode>(root->getMenuNode());
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->getReturnBtn(), nullptr);
  // Either form is accepted: a menu without a top bar, or one whose top bar is hidden.
  EXPECT_TRUE(menu->getTopBar() == nullptr || !menu->getTopBar()->isVisible());
}

// The page shows every award won, its own activity's and another's; only its own reloads it.
TEST_F(ActivityAlertLayerTest, TheDetailsPageShowsAnAwardOfAnotherActivityWithoutReloading) {
  installTemplate(7, R"({"title":"周末狂欢","countText":"剩余次数：{count}"})");
  serverList(
      Value::list({Value::map({{"id", 601}, {"name", "甲"}, {"tplId", 7}, {"tplVer", 1}, {"count", 2}, {"seq", 40}}),
                   Value::map({{"id", 602}, {"name", "乙"}, {"tplId", 7}, {"tplVer", 1}, {"count", 4}, {"seq", 41}})}));
  auto record = gMgr().getActivityManager().getActivityDataWithId(601);
  ASSERT_NE(record, nullptr);
  auto c = enter<ActivityDetailsController>("ActivityDetailsScene", Value::map({{"data", record->toEventTable()}}));
  ASSERT_NE(c, nullptr);
  frames(5);
  auto page = std::dynamic_pointer_cast<ActivityTemplatePage>(c->getDetailsRootLayer()->getDetailsLayer());
  ASSERT_NE(page, nullptr);
  const Value gold = Value::list({Value::map({{"id", 101}, {"count", 500}})});
  struct Case {
    std::int64_t aid;
    std::int64_t countAfter;  // the manager's count of the page's activity when the answer comes
    std::string label;
  };
  // The order of the cases matters. The manager's count is already 1 when the award of 602 comes,
  // so a label still at 2 proves that no reload took place. With 601 first the label would be 1
  // already and the other case would show nothing.
  const Case cases[] = {{602, 1, "剩余次数：2"}, {601, 1, "剩余次数：1"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.aid);
    record->setCount(k.countAfter);
    // The award is stored with the manager before the answer is sent. Showing it must also take it
    // out of the store, which is checked below for the same id.
    gMgr().getActivityManager().setNeedShowAwardAlertActicity(k.aid, Value::map({{"aid", k.aid}, {"items", gold}}));
    sendMsg("responseGetActivityAward",
            Value::map({{"code", 200}, {"data", Value::map({{"aid", k.aid}, {"items", gold}})}}));
    frames(2);
    auto alerts = c->getAlertRootLayer();
    ASSERT_TRUE(alerts->getAlertLayerWithId(AlertId::kGainAward)) << "the award dialog";
    EXPECT_TRUE(gMgr().getActivityManager().getNeedShowAwardAlertActicity(k.aid).isAbsent());
    EXPECT_EQ(labelText(*page, 2), k.label);
    // The dialog is removed so that the next case cannot find the old one and pass by mistake.
    alerts->removeAlertLayerWithId(AlertId::kGainAward);
    frames(2);
  }
}

TEST_F(ActivityAlertLayerTest, TheDetailsSceneShowsANamedPanelAndNeverATemplate) {
  // The data names a panel class and has no activity id. The panel then goes straight into the
  // scene's content, and both the template layer and the activity record stay null.
  auto c = enter<ActivityDetailsController>(
      "ActivityDetailsScene",
      Value::map({{"data", Value::map({{"contextFileName", ActivityExchangeCodeLayer::kClassName}})}}));
  ASSERT_NE(c, nullptr);
  frames(5);
  auto root = c->getDetailsRootLayer();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getDetailsLayer(), nullptr);
  EXPECT_EQ(root->getData(), nullptr);
  // Exactly one child, so no failure or loading node was added beside the panel.
  ASSERT_EQ(root->getContent()->getChildren().size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<ActivityExchangeCodeLayer>(root->getContent()->getChildren().front()), nullptr);
  // Without data the scene stays empty.
  auto empty = enter<ActivityDetailsController>("ActivityDetailsScene", Value::map());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getDetailsRootLayer()->getContent(), nullptr);
}

TEST_F(ActivityAlertLayerTest, AKeptAwardShowsOnceOnOpeningItsTabOrWithTheNextSuccessfulAnswer) {
  pictures({kPictureA, kPictureB});
  const Value award =
      Value::map({{"aid", kPictureA}, {"items", Value::list({Value::map({{"id", 101}, {"count", 300}})})}});
  ActivityManager& a = gMgr().getActivityManager();
  // Stored before the centre opens, so the opening on the other tab has an award that it could
  // show and must not.
  a.setNeedShowAwardAlertActicity(kPictureA, award);
  auto c = enter("HomeScene");
  // Opened on another tab: the award stays kept.
  auto d = open(*c, Value::map({{"tabId", kPictureB}}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
  EXPECT_FALSE(a.getNeedShowAwardAlertActicity(kPictureA).isAbsent());
  // The successful answer for its activity shows it and forgets it; a second one shows nothing.
  sendMsg("responseGetActivityAward", Value::map({{"code", 200}, {"data", award}}));
  settleDialogs();
  auto shown = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward);
  ASSERT_NE(shown, nullptr);
  // The store is emptied when the dialog is shown. This is what makes the same answer below show
  // nothing: the dialog depends on the stored award and not just on the message.
  EXPECT_TRUE(a.getNeedShowAwardAlertActicity(kPictureA).isAbsent());
  shown->hide(false);
  frames(5);
  sendMsg("responseGetActivityAward", Value::map({{"code", 200}, {"data", award}}));
  settleDialogs();
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
  // The centre is closed too, so that the next opening is a real entry on the first tab.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(10);
  // Opened on its tab, the centre shows it on entry.
  a.setNeedShowAwardAlertActicity(kPictureA, award);
  open(*c, Value::map({{"tabId", kPictureA}}));
  // No message is sent this time; opening the tab whose award is stored is enough.
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
  EXPECT_TRUE(a.getNeedShowAwardAlertActicity(kPictureA).isAbsent());
}

TEST_F(ActivityAlertLayerTest, AnActivityListAnswerReloadsOnlyWhenItNamesAnActivityWithoutATab) {
  pictures({kPictureA, kPictureB});
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  struct Case {
    std::vector<std::int64_t> ids;
    bool reloads;
  };
  // A known id and an empty list must leave the column alone. In the last row 1900002 has a tab
  // but 4242 has none, and one such id is enough to reload.
  for (const Case& k : {Case{{kPictureA}, false}, Case{{}, false}, Case{{kPictureB, 4242}, true}}) {
    SCOPED_TRACE(k.ids.size());
    // A reload makes new cells, so the first cell shows whether one happened. Holding the pointer
    // keeps the old cell alive, so a new cell cannot get the same address and look unchanged.
    const auto before = d->getTabMenuNode()->getCellList().front();
    Value list = Value::list();
    for (std::int64_t id : k.ids) list.push(Value::map({{"id", id}}));
    sendMsg("responseActivityList", Value::map({{"code", 200}, {"data", list}}));
    EXPECT_EQ(d->getTabMenuNode()->getCellList().front() != before, k.reloads);
  }
}

TEST_F(ActivityAlertLayerTest, AFailedAwardAnswerShowsTheToastAndASuccessfulCommentClaimClosesTheCentre) {
  pictures({kPictureA});
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // The answer names the activity that is showing, and the failure code alone must bring up the
  // toast.
  sendMsg("responseGetActivityAward", Value::map({{"code", 500}, {"data", Value::map({{"aid", kPictureA}})}}));
  frames(1);
  const auto toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityAlertLayer::kAwardFailedToast), toasts.end());
  sendMsg("responseGetCommentAward", Value::map({{"code", 500}}));
  frames(20);
  // A failed comment claim leaves the centre open, and the 20 frames would have been enough for a
  // close to show. The same message with code 200 then closes it.
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), d);
  sendMsg("responseGetCommentAward", Value::map({{"code", 200}}));
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
}

TEST_F(ActivityAlertLayerTest, ThePictureButtonsOpenTheRulesAndJumpAndClose) {
  pictures({kPictureA});
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto panel = std::dynamic_pointer_cast<ActivityPicActionLayer>(d->getCurrentContentLayer());
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getLeftButton(), nullptr);
  ASSERT_NE(panel->getRightButton(), nullptr);
  // The two buttons are told apart by their place as well as by their names.
  EXPECT_LT(centreOf(*panel->getLeftButton()).x, centreOf(*panel->getRightButton()).x);
  // The rules are tried first because the right button closes the centre and would end the test's
  // use of the panel.
  tapNode(*panel->getLeftButton());
  settleDialogs();
  auto rules = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPicActionRule);
  ASSERT_NE(rules, nullptr);
  auto row = std::dynamic_pointer_cast<NormalAlertLayer>(rules);
  ASSERT_NE(row, nullptr);
  // Title and text come from ruleTitle and ruleMsg of the picture's record, as pictures() fills
  // them in.
  EXPECT_EQ(row->getData().title, "规则标题");
  EXPECT_EQ(row->getData().msg, "规则内容");
  // The rules dialog is hidden first, so that the next tap is meant for the centre below it.
  rules->hide(false);
  frames(5);
  // No jump action in the record: the right button only closes (isClose).
  tapNode(*panel->getRightButton());
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity), nullptr);
}

TEST_F(ActivityAlertLayerTest, ARecordWithoutButtonTitlesShowsTheBannerAlone) {
  // The record holds just a tab id, so neither button is made, while the banner still is.
  auto panel = ActivityPicActionLayer::create(activityPanelArgs({690, 460}, Value::map({{"tabId", kPictureA}})));
  EXPECT_EQ(panel->getLeftButton(), nullptr);
  EXPECT_EQ(panel->getRightButton(), nullptr);
  ASSERT_NE(panel->getBanner(), nullptr);
  // The banner is 24 narrower than the panel: 690 - 24 = 666.
  EXPECT_EQ(panel->getBanner()->getContentSize().width, 690 - 24);
  auto lone = ActivityPicActionLayer::create(activityPanelArgs({690, 460}, Value::map({{"rightButton", "前往"}})));
  ASSERT_NE(lone->getRightButton(), nullptr);
  // A single button sits in the middle of the panel, at 690 / 2 = 345, and not at the place it has
  // beside a left button.
  EXPECT_FLOAT_EQ(lone->getRightButton()->getPositionX(), 345.0f);
  EXPECT_EQ(ActivityPicActionLayer::create()->getContentSize().width, ActivityPicActionLayer::kDefaultSize.width);
}

TEST_F(ActivityAlertLayerTest, TheCentreDrawsItsTitleTabsAndPanel) {
  pictures({kPictureA, kPictureB});
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // The frames let the opening finish, since the colours are read from fixed points of the drawn
  // screen.
  frames(40);
  auto shot = screenshot("activity_centre");
  ASSERT_TRUE(shot->ok());
  // The selected tab's yellow face and an unselected tab's beige one.
  const eng::Rect selected = worldBox(*d->getTabMenuNode()->cellOf(kPictureA));
  // The centre opened on the first tab, so this second one is unselected and has not been shown;
  // its face and its red point differ from those of the first.
  const eng::Rect other = worldBox(*d->getTabMenuNode()->cellOf(kPictureB));
  EXPECT_TRUE(
      near(shot->at(selected.getMaxX() - 30, selected.getMidY() - 20), eng::Color4B{0xF6, 0xD7, 0x7A, 255}, 30));
  EXPECT_TRUE(near(shot->at(other.getMaxX() - 30, other.getMidY() - 20), eng::Color4B{0xD6, 0xC3, 0xA0, 255}, 30));
  // The tab icon of the picture activities and the red point of the tab not yet shown.
  EXPECT_FALSE(near(shot->at(other.getMinX() + 50, other.getMidY()), eng::Color4B{0xD6, 0xC3, 0xA0, 255}, 30));
  // The title image's red.
  ASSERT_NE(d->getFrame()->getTitleImage(), nullptr);
  // The sample points are worked out from the node's box on the screen, so they move along if the
  // layout does.
  const eng::Rect title = worldBox(*d->getFrame()->getTitleImage());
  EXPECT_TRUE(near(shot->at(title.getMinX() + 12, title.getMidY()), eng::Color4B{0xC0, 0x39, 0x2B, 255}, 40));
  // The panel draws in the content area right of the column.
  const eng::Rect panel = worldBox(*d->getCurrentContentLayer());
  // The panel must start right of the tab column; the 1 allows for edges that touch or are
  // rounded.
  EXPECT_GT(panel.getMinX(), selected.getMaxX() - 1);
  EXPECT_GT(shot->colours(panel), 3);
}

TEST_F(ActivityAlertLayerTest, TheRedPacketTabsAreRealPanelsAndWithdrawMovesToTheWithdrawalTab) {
  // The fixture registers the activity views, and the reward dialogs are added here for the red
  // packet panels.
  registerRewardDialogs();
  constexpr std::int64_t kSevenDays = 1000019, kWithdrawal = 1000017;
  // Both have template id 0, like the server activity that ends in the failure panel, but these
  // ids have panels of their own and must get them.
  serverList(Value::list({Value::map({{"id", kSevenDays}, {"name", "七日红包"}, {"tplId", 0}, {"seq", 40}}),
                          Value::map({{"id", kWithdrawal}, {"name", "红包提现"}, {"tplId", 0}, {"seq", 41}})}));
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", kSevenDays}}));
  ASSERT_NE(d, nullptr);
  auto sevenDays = std::dynamic_pointer_cast<ActivityShouQiHongBaoLayer>(d->getCurrentContentLayer());
  ASSERT_NE(sevenDays, nullptr) << "the seven-day tab shows its own panel, not the empty one";
  // Looks through the captured log for the line about a panel that is not built; finding it would
  // mean that one of the tabs fell back to the empty panel.
  EXPECT_EQ(
      std::count_if(log_.begin(), log_.end(),
                    [](const std::string& l) { return l.find("activity panel not built yet") != std::string::npos; }),
      0);
  // Calls the panel's click handler directly. The panel has to reach the centre and change its
  // tab, so the check looks at the centre's current layer and not at the panel.
  sevenDays->hongBaoInfoNodeTiXianOnClicked();
  frames(2);
  EXPECT_NE(std::dynamic_pointer_cast<ActivityHongBaoTiXianLayer>(d->getCurrentContentLayer()), nullptr)
      << "前往提现 selects the withdrawal tab";
}

}  // namespace
}  // namespace mj::dialogtest
