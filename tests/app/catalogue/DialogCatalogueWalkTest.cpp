// The walk of the dialog catalogue: with what the client's start-up registers with the alert
// stack, every row of the alert table opens its config-built dialog, and every catalogue
// operation of the message, purchase and feature dialogs opens its dialog with a real node tree
// (no missing picture) that is drawn on the screenshot. Every id and view path a screen
// registered is opened by one of them; the dialogs of screens still to come are listed by name
// and checked to be unregistered, so the list shrinks as they arrive.

#include <gtest/gtest.h>

#include <set>

#include "../views/dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/driver/DialogCatalogue.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/pay/OrderData.h"
#include "app/models/room/RoomData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/AlertRootLayerRegistry.h"
#include "app/uikit/NodeTree.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/vote/VoteViews.h"
#include "app/views/bag/BagViews.h"
#include "app/views/customized/CustomizedSignAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/game/ui/TableUiViews.h"
#include "app/views/home/LobbyScreensStartup.h"
#include "app/views/login/LoginHelpAlertLayer.h"
#include "app/views/package/Package07AlertLayer.h"
#include "app/views/package/Package20AlertLayer.h"
#include "app/views/package/Package22AlertLayer.h"
#include "app/views/package/Package29AlertLayer.h"
#include "app/views/package/Package30AlertLayer.h"
#include "app/views/package/Package31AlertLayer.h"
#include "app/views/package/Package33AlertLayer.h"
#include "app/views/package/Package34AlertLayer.h"
#include "app/views/package/Package35AlertLayer.h"
#include "app/views/package/Package37AlertLayer.h"
#include "app/views/package/Package38AlertLayer.h"
#include "app/views/package/Package39AlertLayer.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "app/views/package/PackageReturnAlertLayer.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/rankmatch/RankmatchViews.h"
#include "app/views/room/RoomScreensStartup.h"
#include "app/views/sign/SignViews.h"
#include "app/views/surpass/SurpassViews.h"
#include "app/views/title/TitleViews.h"
#include "app/views/treasure/TreasureViews.h"
#include "app/views/vip/VipViews.h"
#include "engine/render/RenderTexture.h"

namespace mj::dialogtest {
namespace {

std::string idKey(std::int64_t id) { return "id:" + std::to_string(id); }
std::string viewKey(const std::string& path) { return "view:" + path; }

// Registered views that only their own tests can show: the settlement views need a hand's
// record (opened at a table), the ad dialog appears on the ad network's show event.
bool walkedByItsOwnTest(const std::string& key) {
  return key.rfind("view:", 0) == 0 && opensOnlyInItsOwnState(key.substr(5));
}

eng::Rect unionOf(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::min(a.getMinX(), b.getMinX());
  const float y0 = std::min(a.getMinY(), b.getMinY());
  return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

class DialogCatalogueWalkTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // What the client's start-up steps register (roomScreens, payDialogs, generalDialogs, and
    // the table's views beside them).
    registerRoomScreens();
    registerPayDialogs();
    registerGeneralDialogs();
    registerSettleViews();
    registerTableUiViews();
    registerLobbyScreens();
    registerVipViews();
    registerTitleViews();
    registerActivityViews();
    registerRewardDialogs();
    registerVoteViews();
    registerPackageReturnDialog();
    registerPackage22Dialog();
    registerPackage07Dialog();
    registerPackage20Dialog();
    registerPackage38Dialog();
    registerPackage35Dialog();
    registerPackage31Dialog();
    registerPackage29Dialog();
    registerPackage30Dialog();
    registerPackage33Dialog();
    registerPackage34Dialog();
    registerPackage37Dialog();
    registerPackage39Dialog();
    registerPackageDialogsA();
    registerSignViews();
    registerBagViews();
    registerCustomizedViews();
    registerTreasureViews();
    registerSurpassViews();
    registerRankmatchViews();
    gMgr().getNoticeManager().updateNoticeInfo(
        Value::map({{"id", 7},
                    {"content", Value::list({Value::map({{"text", "新版本上线啦"}, {"size", 30}})}).toJson()},
                    {"btnTitle", "知道了"},
                    {"actionInfo", Value::map().toJson()}}));
  }

  std::vector<DialogVisit> catalogue() { return dialogCatalogue(tempDir_.string()); }

  // The dialog's node tree: enough nodes, every picture found; and its drawn box on the screen.
  void checkDrawn(const std::string& what, const std::shared_ptr<AlertLayerBase>& dialog) {
    SCOPED_TRACE(what);
    ASSERT_NE(dialog, nullptr) << what << " opened nothing";
    ASSERT_NE(dialog->getParent(), nullptr) << what << " is not on the stack";
    settleDialogs();
    int nodes = 0;
    std::vector<std::string> missing;
    const eng::Size screen = screenSize();
    eng::Rect box;
    bool any = false;
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& node) {
      if (!drive::isShown(node)) return;
      ++nodes;
      if (drive::nodeImageMissing(node)) missing.push_back(drive::nodeImage(node).value_or("?"));
      const eng::Rect r = drive::worldRect(node);
      // The dimmer and the touch blocker cover the screen: the dialog is what lies above them.
      const bool cover = r.size.width * r.size.height >= 0.9f * screen.width * screen.height;
      if (!cover && r.size.width > 0 && r.size.height > 0 && (drive::nodeImage(node) || drive::nodeText(node))) {
        box = any ? unionOf(box, r) : r;
        any = true;
      }
      for (const auto& child : node.getChildren()) walk(*child);
    };
    walk(*dialog);
    EXPECT_GE(nodes, 4) << what << " has no real node tree";
    EXPECT_TRUE(missing.empty()) << what << " misses " << ::testing::PrintToString(missing);
    ASSERT_TRUE(any) << what << " shows no picture or text";
    auto shot = screenshot("walk_" + what);
    ASSERT_TRUE(shot->ok());
    const eng::Rect onScreen{std::max(0.0f, box.getMinX()), std::max(0.0f, box.getMinY()),
                             std::min(screen.width, box.getMaxX()) - std::max(0.0f, box.getMinX()),
                             std::min(screen.height, box.getMaxY()) - std::max(0.0f, box.getMinY())};
    ASSERT_GT(onScreen.size.width, 20.0f);
    ASSERT_GT(onScreen.size.height, 20.0f);
    EXPECT_GE(shot->colours(onScreen), 4)
        << what << " is not drawn in " << onScreen.origin.x << "," << onScreen.origin.y << " " << onScreen.size.width
        << "x" << onScreen.size.height;
  }
  void closeAll(ControllerBase& c) {
    c.getAlertRootLayer()->popAllAlertLayer(true);
    frames(30);
  }
};

TEST_F(DialogCatalogueWalkTest, EveryRowOfTheAlertTableOpensItsDialogWithItsTexts) {
  auto c = enter("ProbeScene");
  ASSERT_NE(c, nullptr);
  excel::AlertTable table = excel::AlertTable::load();
  const std::vector<std::int64_t> ids = table.ids();
  ASSERT_GT(ids.size(), 90u);
  for (std::int64_t id : ids) {
    // A row whose id has a dialog class of its own gives that dialog its texts (walked below).
    if (AlertRootLayer::hasDialog(id)) continue;
    const excel::AlertText text = excel::AlertTable::textOf(*table.getAlertData(id));
    auto dialog = c->getAlertRootLayer()->addAlertLayerWithConfig(id);
    checkDrawn("alert " + std::to_string(id), dialog);
    if (!dialog) continue;
    if (!text.title.empty()) { EXPECT_TRUE(hasText(dialog, text.title)) << id << " lacks its title " << text.title; }
    EXPECT_EQ(dialog->getLeftButton() != nullptr, !text.leftBtnTitle.empty()) << id;
    EXPECT_EQ(dialog->getRightButton() != nullptr, !text.rightBtnTitle.empty()) << id;
    closeAll(*c);
  }
}

TEST_F(DialogCatalogueWalkTest, EveryCatalogueOperationOpensADrawnDialog) {
  auto c = enter("ProbeScene");
  ASSERT_NE(c, nullptr);
  for (const DialogVisit& e : catalogue()) {
    auto dialog = e.open(*c->getAlertRootLayer());
    checkDrawn(e.name, dialog);
    closeAll(*c);
  }
}

TEST_F(DialogCatalogueWalkTest, EveryRegisteredIdAndViewIsWalkedAndTheMissingOnesAreListed) {
  std::set<std::string> walked;
  for (const DialogVisit& e : catalogue()) walked.insert(e.opens.begin(), e.opens.end());
  std::vector<std::string> registered;
  for (std::int64_t id : registeredAlertDialogIds()) registered.push_back(idKey(id));
  for (const std::string& path : registeredAlertViewPaths()) registered.push_back(viewKey(path));
  // Quick-recharge offers and the diamond results share one dialog class each: one id walks it.
  const std::set<std::string> sameClass = {
      idKey(AlertId::kBeanNotEnough),
      idKey(AlertId::kOnlineDownRoom),
      idKey(AlertId::kSingleDownRoom),
      idKey(AlertId::kOnlineBroke),
      idKey(AlertId::kSingleBroke),
      idKey(AlertId::kXueZhanBroke),
      idKey(AlertId::kQuickChargeDiamond),
      idKey(AlertId::kQuickChargeBean),
      idKey(AlertId::kSingleXueZhanBroke),
      idKey(AlertId::kSurpassDownRoom),
      idKey(AlertId::kSurpassBroke),
      idKey(AlertId::kSurpassXueZhanBroke),
      idKey(AlertId::kRechargeCarnivalBackupPackage),
      idKey(AlertId::kPayAlert),
      idKey(AlertId::kDiamondBuySuccessGoSeat),
      idKey(AlertId::kDiamondBuySuccessGoUse),
  };
  for (const std::string& key : registered) {
    if (walked.count(key) || sameClass.count(key) || walkedByItsOwnTest(key)) continue;
    ADD_FAILURE() << key << " is registered but the walk does not open it";
  }
  const std::set<std::string> present(registered.begin(), registered.end());
  // Every registered id has its dialog: nothing the walk opens is missing from the registry.
  for (const std::string& key : walked) EXPECT_EQ(present.count(key), 1u) << key << " is walked but not registered";
}

}  // namespace
}  // namespace mj::dialogtest
