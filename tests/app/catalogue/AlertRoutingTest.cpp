// The answers of every screen to the three buttons of its dialogs, by dialog id: a table of
// cases on a screen that offers every optional operation (it records what it was asked), and
// the same presses on a screen that offers none, where the dialog is only hidden.

#include <gtest/gtest.h>

#include <map>

#include "../views/dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/SceneRegistry.h"
#include "engine/actions/Actions.h"

namespace mj::dialogtest {
namespace {

using Calls = std::vector<std::string>;

// The scene root of a table: it records the relief closing and the room moves.
class RoutingRoot : public SceneRootLayer, public ReliefClosing, public RoomMoving, public UpRoomOffer {
 public:
  using SceneRootLayer::SceneRootLayer;
  // The root appends to the controller's list, not to one of its own, so a row such as
  // {"closeRelief", "showStartAlert"} also checks the order between the root's operations and the
  // controller's.
  void closeRelief() override { calls->push_back("closeRelief"); }
  void upRoom(const RoomDataPtr& room, bool force) override {
    // A null room is written as id 0 and the force flag only when it is set: room 12 moved by
    // force gives "upRoom:12:force".
    calls->push_back("upRoom:" + std::to_string(room ? room->roomId : 0) + (force ? ":force" : ""));
  }
  void keepUpRoomOffer(const RoomDataPtr& room) override {
    calls->push_back("keepUpRoomOffer:" + std::to_string(room ? room->roomId : 0));
  }
  // Borrowed from the RoutingController that builds this root; the methods above dereference it
  // without a check, so it has to be set before any of them runs.
  Calls* calls = nullptr;
};

// A screen that offers every operation the routing may ask for.
class RoutingController : public ControllerBase,
                          public StartAlertChain,
                          public HallButtonSimulation,
                          public TableExit,
                          public ReliefStartGame,
                          public PurchaseEntry,
                          public RankmatchSignup {
 public:
  using ControllerBase::ControllerBase;
  std::string getClassName() const override { return "HomeController"; }
  void initSceneRootLayer(const RootLayerParams& params) override {
    // The list is wired before the root is handed to the controller, so nothing the base class
    // does with the new root can find the pointer still null.
    auto root = makeView<RoutingRoot>(params);
    root->calls = &calls;
    setSceneRootLayer(root);
  }
  void showStartAlert() override { calls.push_back("showStartAlert"); }
  void simulationClickRoomHallBtn(std::int64_t hall) override { calls.push_back("hall:" + std::to_string(hall)); }
  void exitScene() override { calls.push_back("exitScene"); }
  void reliefStartGame() override { calls.push_back("reliefStartGame"); }
  // Writes the purchase as one string in which the unusual parts show only when present:
  // ":notFromDialog" when the flag is false, ":coupon" and its id when a coupon came along. A row
  // expecting "buy:77:商城:pid0" therefore also proves that the purchase came from a dialog and
  // without a coupon.
  void buyGoods(const std::shared_ptr<const GoodsData>& goods, bool fromDialog, const std::string& reason,
                const Value& coupon) override {
    calls.push_back("buy:" + std::to_string(goods->getId()) + ":" + reason + (fromDialog ? "" : ":notFromDialog") +
                    (coupon.isAbsent() ? "" : ":coupon" + coupon["id"].toString()) + ":pid" +
                    std::to_string(goods->getPackageId()));
  }
  void signupRankmatch(const Value& a, const Value& b, const Value& c) override {
    calls.push_back("signup:" + a.toString() + "," + b.toString() + "," + c.toString());
  }
  // Recorded first and then passed on, so the base class still does its own work on a cancelled
  // purchase, and any operation it asked for in turn would stand after the "cancel" entry. The
  // mark ":surrender" tells giving up a hand from merely turning an offer down.
  void didCancelPay(const Value& goods, bool surrender) override {
    calls.push_back("cancel:" + goods["id"].toString() + (surrender ? ":surrender" : ""));
    ControllerBase::didCancelPay(goods, surrender);
  }
  // Starts empty with each controller and is not cleared by a press: a test that presses several
  // dialogs on one screen compares the whole sequence at its end.
  Calls calls;
};

// The package id starts at 0, so "pid0" in an expected purchase means that the routing left it
// alone, while the "pid10" of the broke package row can only have been set on the way to buyGoods.
std::shared_ptr<GoodsData> goods(std::int64_t id) {
  return GoodsData::make(Value::map({{"id", id}, {"packageId", 0}}));
}
// The single flag moves hall and mode along with it: room(55, true) is an offline room of hall 103
// with mode 1, room(12) one of hall 203 with mode 2. The level is 2 in both.
RoomDataPtr room(std::int64_t id, bool single = false) {
  auto r = std::make_shared<RoomData>();
  r->roomId = id;
  r->hallId = single ? 103 : 203;
  r->isSingle = single;
  r->modeType = single ? 1 : 2;
  r->roomLevel = 2;
  return r;
}

// A purchase offer: its goods, reason and fitting room.
class OfferProbe : public NormalAlertLayer, public OfferDialog, public BrokePackageDialog, public ReliefDialog {
 public:
  // One class serves every dialog id pushed by these tests: the id in the AlertData picks the
  // answer, and the fields below, which are public, let a test change what the offer reports
  // between pushing the dialog and pressing it.
  explicit OfferProbe(AlertData data) : NormalAlertLayer(std::move(data)) {}
  std::shared_ptr<GoodsData> getGoodsData() const override { return goods_; }
  std::optional<std::string> getReason() const override { return reason_; }
  RoomDataPtr getFitRoomData() const override { return fit_; }
  bool getPackageTimeUp() const override { return timeUp_; }
  bool needShowStartAlert() const override { return startChain_; }
  // By default the offer sells goods 77, which is where the 77 in the expected calls comes from.
  std::shared_ptr<GoodsData> goods_ = goods(77);
  // Unset means that the offer names no reason of its own, and the purchase then carries the
  // reason that belongs to the dialog id.
  std::optional<std::string> reason_;
  // Null means that no room fits; turning the offer down then enters no scene.
  RoomDataPtr fit_;
  bool timeUp_ = false;
  bool startChain_ = false;
};

enum class Press { Close, Left, Right };

// One press and what must follow from it. Rows are filled by position, so a row that needs prepare
// has to spell out hidden and scene too, with an empty scene where none is entered.
struct Case {
  int id;
  Press press;
  Calls calls;          // what the screen was asked, in order
  bool hidden = true;   // whether the press hid the dialog
  std::string scene{};  // the scene entered, if any
  // Runs on the dialog once it is pushed and before the press; left empty, the probe keeps its
  // defaults.
  std::function<void(OfferProbe&)> prepare{};
};

class AlertRoutingTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The controller is created from the scene's parameters, then made both a child of the scene
    // and its controller. The tests enter this scene by name and get the RoutingController back
    // typed.
    registerScene("RoutingScene", [](const Value& params) {
      MadeScene made;
      auto scene = std::make_shared<SceneBase>("RoutingScene");
      auto controller = ControllerBase::create<RoutingController>(params);
      made.scene = scene;
      made.controller = controller;
      scene->addChild(controller);
      scene->setController(controller);
      return made;
    });
    // A press that opens the task dialog gets a plain probe under the same id, so these tests do
    // not depend on how the real one is built.
    AlertRootLayer::registerDialog(AlertId::kTaskAlertLayer, [](const Value&) {
      return makeView<scenetest::ProbeDialog>(AlertId::kTaskAlertLayer);
    });
    // Logged in is the normal state here, so that the connection checks before a purchase or an
    // exit answer let the press through; a test of the failing check turns it off itself.
    isLogin_ = true;
    // The helper is shared and outlives the fixture; without the reset, a refusal marked by an
    // earlier test would still be set here.
    packageConditionHelper().reset();
  }
  void TearDown() override {
    // The dialog registry is static, so the probe would otherwise stay registered for the tests
    // that run later in this process.
    AlertRootLayer::registerDialog(AlertId::kTaskAlertLayer, nullptr);
    DialogsTest::TearDown();
  }

  // Builds the dialog itself instead of having the layer make it from its id, so that it is an
  // OfferProbe whatever the id. Both buttons are described because press() dereferences the one it
  // needs.
  std::shared_ptr<OfferProbe> push(ControllerBase& c, int id) {
    AlertData data;
    data.id = id;
    data.leftBtnTitle = "左";
    data.rightBtnTitle = "右";
    data.leftBtnType = 1;
    data.rightBtnType = 3;
    auto dialog = makeView<OfferProbe>(std::move(data));
    c.getAlertRootLayer()->pushAlertLayer(dialog);
    return dialog;
  }
  // Calls the dialog's handlers directly, without a touch on the screen. A dialog that is already
  // hiding can therefore still be pressed, which the deadline test below depends on.
  static void press(OfferProbe& dialog, Press p) {
    switch (p) {
      case Press::Close: dialog.close(); break;
      case Press::Left: dialog.leftOnClicked(*dialog.getLeftButton()); break;
      case Press::Right: dialog.rightOnClicked(*dialog.getRightButton()); break;
    }
  }
};

const char* pressName(Press p) { return p == Press::Close ? "close" : p == Press::Left ? "left" : "right"; }

TEST_F(AlertRoutingTest, EachRowAsksTheScreenForItsEffectAndHidesTheDialogUnlessItStays) {
  namespace A = AlertId;
  // An offline room that the player's beans fit: entering it goes straight to the table.
  const auto withFit = [](OfferProbe& d) { d.fit_ = room(55, true); };
  // The offer's own reason wins for the gold dialog, where "商城-金币" replaces "金币不足", but not for
  // the bean dialog, which buys with "金豆不足" although the same reason is set.
  const auto withReason = [](OfferProbe& d) { d.reason_ = "商城-金币"; };
  // Closing the gold relief then goes on with the start-up chain and asks for showStartAlert as
  // well; the bean relief in the same state asks for closeRelief alone.
  const auto chained = [](OfferProbe& d) { d.startChain_ = true; };
  // With its time up, the broke package no longer sells: the right button asks for nothing and the
  // dialog stays, where the row before it buys with package id 10.
  const auto timeUp = [](OfferProbe& d) { d.timeUp_ = true; };
  // Each row reads: id, button, calls in order, then hidden, scene and preparation where they
  // differ from the defaults. {A::kXueZhanBroke, Press::Right, {"buy:77:联机-认输:pid0"}, false} says
  // that the purchase starts and the offer stays open, while the same dialog's left button
  // surrenders and hides it.
  const std::vector<Case> cases = {
      // purchase offers
      {A::kGoldNotEnough, Press::Close, {"cancel:77"}},
      {A::kGoldNotEnough, Press::Left, {"cancel:77"}},
      {A::kGoldNotEnough, Press::Left, {"cancel:77"}, true, "GameSingleScene", withFit},
      {A::kGoldNotEnough, Press::Right, {"buy:77:金币不足:pid0"}},
      {A::kGoldNotEnough, Press::Right, {"buy:77:商城-金币:pid0"}, true, "", withReason},
      {A::kBeanNotEnough, Press::Right, {"buy:77:金豆不足:pid0"}, true, "", withReason},
      {A::kDiamondNotEnough, Press::Right, {"buy:77:钻石不足:pid0"}},
      {A::kDiamondNotEnough, Press::Left, {"cancel:77"}},
      {A::kRechargeCarnivalBackupPackage, Press::Close, {}},
      {A::kRechargeCarnivalBackupPackage, Press::Right, {"buy:77:购买-补领礼包:pid0"}},
      {A::kOnlineDownRoom, Press::Right, {"buy:77:常规-联机降场快充:pid0"}},
      {A::kSurpassDownRoom, Press::Left, {"cancel:77"}},
      {A::kSingleDownRoom, Press::Right, {"buy:77:常规-单机降场快充:pid0"}},
      {A::kOnlineBroke, Press::Right, {"buy:77:常规-联机破产快充:pid0"}},
      {A::kSurpassBroke, Press::Close, {"cancel:77"}},
      {A::kSingleBroke, Press::Right, {"buy:77:常规-单机破产快充:pid0"}},
      {A::kXueZhanBroke, Press::Close, {}},
      {A::kXueZhanBroke, Press::Left, {"cancel:77:surrender"}},
      {A::kXueZhanBroke, Press::Right, {"buy:77:联机-认输:pid0"}, false},
      {A::kSingleXueZhanBroke, Press::Left, {"cancel:77:surrender"}},
      {A::kSingleXueZhanBroke, Press::Right, {"buy:77:单机-认输:pid0"}, false},
      {A::kQuickChargeGold, Press::Right, {"buy:77:快速购买-加金币:pid0"}},
      {A::kQuickChargeDiamond, Press::Right, {"buy:77:快速购买-加钻石:pid0"}},
      {A::kQuickChargeBean, Press::Right, {"buy:77:快速购买-加金豆:pid0"}},
      {A::kQuickChargeBean, Press::Left, {}},
      {A::kPayAlert, Press::Right, {"buy:77:商城:pid0"}},
      // the broke package
      {A::kBrokePackage, Press::Right, {"buy:77:触发-联机破产礼包:pid10"}},
      {A::kBrokePackage, Press::Right, {}, false, "", timeUp},
      {A::kBrokePackage, Press::Left, {}, false},
      // connection and login
      {A::kNetworkError, Press::Left, {}, true, "RoomScene"},
      {A::kLoginAgain, Press::Left, {}, true, "RoomScene"},
      {A::kNetworkErrorNoHome, Press::Left, {}, true, "HomeScene"},
      {A::kLoginAgain, Press::Right, {}, false, "AuthorizeScene"},
      {A::kLoginAgainNoSingle, Press::Right, {}, false, "AuthorizeScene"},
      {A::kGuestLoginHint, Press::Right, {}, false, "AuthorizeScene"},
      {A::kGuestLoginHint, Press::Close, {}},
      // exit dialogs
      {A::kExit1, Press::Right, {"hall:203"}},
      {A::kExit2, Press::Right, {}},
      {A::kExit4, Press::Right, {"buy:77:退出礼包:pid0"}},
      {A::kExit5, Press::Right, {}},
      {A::kExit3, Press::Left, {}},
      // table flow
      {A::kForceExit, Press::Right, {"exitScene"}},
      {A::kSurpassForceExit, Press::Right, {"exitScene"}},
      {A::kSingleForceExit, Press::Right, {"exitScene"}},
      {A::kForceExit, Press::Left, {}},
      {A::kGoldRelief, Press::Close, {"closeRelief"}},
      {A::kGoldRelief, Press::Close, {"closeRelief", "showStartAlert"}, true, "", chained},
      {A::kBeanRelief, Press::Close, {"closeRelief"}, true, "", chained},
      {A::kGoldRelief, Press::Right, {"reliefStartGame"}},
      {A::kBeanRelief, Press::Left, {}},
      // start-up chain and others
      {A::kNotice, Press::Close, {"showStartAlert"}},
      {A::kItemTimeOver, Press::Close, {"showStartAlert"}},
      {A::kItemTimeOver, Press::Left, {}, true, "BagScene"},
      {A::kItemTimeOver, Press::Right, {}},
      {A::kAdAlertLayer, Press::Close, {"showStartAlert"}},
      {A::kQianyiGetAwardFailed, Press::Left, {"showStartAlert"}},
      {A::kUseItemLevelNotEnough, Press::Left, {}, true, "StoreScene"},
      {A::kUseItemLevelNotEnough, Press::Right, {}, true, "ChooseMjModeScene"},
      {A::kGetVipPoint, Press::Left, {}, true, "BagScene"},
      {A::kGetVipPoint, Press::Right, {}, true, "StoreScene"},
      {A::kMiniGameGoldNotEnough, Press::Right, {}, true, "StoreScene"},
      {A::kMiniGameClosed, Press::Left, {}, true, "HomeScene"},
      {A::kMiniGameExitConform, Press::Left, {}, true, "HomeScene"},
      {A::kCallService, Press::Right, {}, false},      // the desktop cannot call
      {A::kCopyHongBaoCode, Press::Right, {}, false},  // no WeChat on the desktop
      {A::kDiamondBuySuccessGoSeat, Press::Right, {}},
      // no row: only hidden
      {999, Press::Right, {}},
      {A::kSaveProfile, Press::Left, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.id) + " " + pressName(k.press));
    // A fresh screen for each row, so its list holds the calls of this one press and no dialog of
    // an earlier row is left on it.
    auto c = enter<RoutingController>("RoutingScene");
    ASSERT_NE(c, nullptr);
    auto dialog = push(*c, k.id);
    if (k.prepare) k.prepare(*dialog);
    // Counted after the screen was entered and the dialog prepared, so that the difference is the
    // doing of the press alone.
    const std::size_t scenesBefore = requests_.size();
    press(*dialog, k.press);
    // Compared as a whole: an extra call, a missing one or another order fails, and a row with an
    // empty list says that the screen was asked for nothing.
    EXPECT_EQ(c->calls, k.calls);
    // No frame runs between the press and this check, so the dialog has to start hiding within the
    // press itself.
    EXPECT_EQ(dialog->getHiding(), k.hidden);
    if (k.scene.empty()) {
      EXPECT_EQ(requests_.size(), scenesBefore);
    } else {
      // Stops the row here when no scene was requested, since the next line reads the last
      // request.
      ASSERT_EQ(requests_.size(), scenesBefore + 1);
      EXPECT_EQ(requests_.back().name, k.scene);
    }
  }
}

TEST_F(AlertRoutingTest, TheScenesAreEnteredWithTheirParameters) {
  auto c = enter<RoutingController>("RoutingScene");
  // Filled beforehand so that the clearing can be seen; an empty history would pass the check
  // below without it.
  sceneHistory() = {"HomeScene", "RoomScene"};
  press(*push(*c, AlertId::kNetworkError), Press::Left);
  EXPECT_TRUE(sceneHistory().empty());  // the history is cleared first
  EXPECT_EQ(requests_.back().params, Value::map({{"isSingle", true}, {"hallIdList", Value::list({101, 102})}}));
  press(*push(*c, AlertId::kGuestLoginHint), Press::Right);
  EXPECT_EQ(requests_.back().params, Value::map({{"mode", 0}}));
  EXPECT_TRUE(requests_.back().instant);
  press(*push(*c, AlertId::kUseItemLevelNotEnough), Press::Left);
  EXPECT_EQ(requests_.back().params, Value::map({{"tabId", 3}, {"subTabId", 303}}));
}

TEST_F(AlertRoutingTest, AScreenWithoutTheOperationsOnlyHidesTheDialog) {
  namespace A = AlertId;
  // Closing some of these on the full screen does ask for something (kGoldRelief for closeRelief,
  // kNotice for showStartAlert). Here the controller lacks those operations, and the press has to
  // get by without them.
  for (int id : {A::kGoldRelief, A::kNotice, A::kItemTimeOver, A::kForceExit, A::kExit1, A::kSeatUpRoomHint}) {
    SCOPED_TRACE(id);
    auto c = enter("ProbeScene");
    AlertData data;
    data.id = id;
    data.rightBtnTitle = "右";
    data.rightBtnType = 3;
    auto dialog = c->getAlertRootLayer()->addAlertLayer(data);
    const std::size_t before = requests_.size();
    dialog->close();
    EXPECT_TRUE(dialog->getHiding());
    EXPECT_EQ(requests_.size(), before);
  }
}

TEST_F(AlertRoutingTest, TheConnectionAndProfileChecksKeepTheExitDialogOpen) {
  auto c = enter<RoutingController>("RoutingScene");
  // Without a profile the exit answer cannot go on: the player gets a toast, the dialog stays for
  // another try and the hall button is not simulated.
  profile_.reset();
  auto first = push(*c, AlertId::kExit1);
  press(*first, Press::Right);
  EXPECT_FALSE(first->getHiding());
  EXPECT_EQ(toastTexts(*c).back(), "正在获取个人信息...");
  EXPECT_TRUE(c->calls.empty());

  // The profile is put back so that the missing login is the one thing that stops the second
  // press.
  profile_ = ProfileRecord{};
  isLogin_ = false;
  auto fourth = push(*c, AlertId::kExit4);
  press(*fourth, Press::Right);
  EXPECT_TRUE(c->calls.empty());
  // The failed check puts the network failure up in its place.
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
}

TEST_F(AlertRoutingTest, RefusalsAreBookedWithThePackageManager) {
  auto c = enter<RoutingController>("RoutingScene");
  PackageManager& packages = gMgr().getPackageManager();
  // The package manager is shared by the tests, so its counts are compared with their value at the
  // start and not with fixed numbers.
  const std::int64_t before = packages.getDidRefusedBrokeRechargeTimes();
  press(*push(*c, AlertId::kOnlineBroke), Press::Left);
  press(*push(*c, AlertId::kSingleBroke), Press::Left);
  // Two offers were refused but one is counted: the online one adds to the count, the
  // single-player one does not.
  EXPECT_EQ(packages.getDidRefusedBrokeRechargeTimes(), before + 1);
  // The two refusals are booked apart: turning down a broke offer leaves the lower-room mark
  // alone, and the next press, on a lower-room offer, sets it.
  EXPECT_FALSE(packageConditionHelper().getIsDidAtSeatRefusedDownRecharge());
  press(*push(*c, AlertId::kOnlineDownRoom), Press::Close);
  EXPECT_TRUE(packageConditionHelper().getIsDidAtSeatRefusedDownRecharge());
  // The surrender offer's left button also stops its countdown.
  auto surrender = push(*c, AlertId::kXueZhanBroke);
  bool fired = false;
  // Stands for the offer's countdown: an action on the dialog that would set the flag after half a
  // second, unless the press stops the dialog's actions.
  surrender->runAction(
      eng::Sequence::create({eng::DelayTime::create(0.5), eng::CallFunc::create([&] { fired = true; })}));
  press(*surrender, Press::Left);
  frames(60);
  EXPECT_FALSE(fired);
  // The two counted refusals are the online broke offer and this surrender; the lower-room offer
  // closed in between adds nothing here.
  EXPECT_EQ(packages.getDidRefusedBrokeRechargeTimes(), before + 2);
}

// Every offer the close control and the left button turn down, with both buttons: what is
// cancelled, whether the broke recharge counts as refused and whether the lower-room offer is
// marked refused. The two buttons differ only where a row says so.
TEST_F(AlertRoutingTest, TheCloseAndTheLeftButtonRefuseEachOfferByItsRow) {
  namespace A = AlertId;
  struct Refusal {
    int id;
    Press press;
    Calls calls;
    // Both marks default to false, so a row names them only where the refusal is booked; the
    // second can only be given together with the first.
    bool brokeRefused = false;
    bool downRoomRefused = false;
  };
  const Calls pay{"cancel:77"};
  const Calls surrender{"cancel:77:surrender"};
  // Close and left differ in two groups. The backup package is cancelled by its left button and
  // not by close. The three surrender offers surrender on the left button while close cancels
  // nothing, yet for the online and surpass ones even that close counts as a refused broke
  // recharge.
  const std::vector<Refusal> cases = {
      {A::kGoldNotEnough, Press::Close, pay},
      {A::kGoldNotEnough, Press::Left, pay},
      {A::kBeanNotEnough, Press::Close, pay},
      {A::kBeanNotEnough, Press::Left, pay},
      {A::kDiamondNotEnough, Press::Close, pay},
      {A::kDiamondNotEnough, Press::Left, pay},
      {A::kRechargeCarnivalBackupPackage, Press::Close, {}},
      {A::kRechargeCarnivalBackupPackage, Press::Left, pay},
      {A::kSingleDownRoom, Press::Close, pay},
      {A::kSingleDownRoom, Press::Left, pay},
      {A::kSingleBroke, Press::Close, pay},
      {A::kSingleBroke, Press::Left, pay},
      {A::kOnlineDownRoom, Press::Close, pay, false, true},
      {A::kOnlineDownRoom, Press::Left, pay, false, true},
      {A::kSurpassDownRoom, Press::Close, pay, false, true},
      {A::kSurpassDownRoom, Press::Left, pay, false, true},
      {A::kOnlineBroke, Press::Close, pay, true},
      {A::kOnlineBroke, Press::Left, pay, true},
      {A::kSurpassBroke, Press::Close, pay, true},
      {A::kSurpassBroke, Press::Left, pay, true},
      {A::kXueZhanBroke, Press::Close, {}, true},
      {A::kXueZhanBroke, Press::Left, surrender, true},
      {A::kSurpassXueZhanBroke, Press::Close, {}, true},
      {A::kSurpassXueZhanBroke, Press::Left, surrender, true},
      {A::kSingleXueZhanBroke, Press::Close, {}},
      {A::kSingleXueZhanBroke, Press::Left, surrender},
  };
  PackageManager& packages = gMgr().getPackageManager();
  for (const Refusal& k : cases) {
    SCOPED_TRACE(std::to_string(k.id) + " " + pressName(k.press));
    // The mark stays set once a lower-room offer is refused. Without this, the rows after
    // kOnlineDownRoom would read true where they expect false.
    packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(false);
    auto c = enter<RoutingController>("RoutingScene");
    ASSERT_NE(c, nullptr);
    auto dialog = push(*c, k.id);
    const std::int64_t brokeBefore = packages.getDidRefusedBrokeRechargeTimes();
    const std::size_t scenesBefore = requests_.size();
    press(*dialog, k.press);
    EXPECT_EQ(c->calls, k.calls);
    EXPECT_TRUE(dialog->getHiding());
    EXPECT_EQ(requests_.size(), scenesBefore) << "no fitting room, so no scene";
    // Checked as a difference, so the refusals booked by the rows before do not matter: a
    // kOnlineBroke row needs exactly one more, a kSingleBroke row none.
    EXPECT_EQ(packages.getDidRefusedBrokeRechargeTimes(), brokeBefore + (k.brokeRefused ? 1 : 0));
    EXPECT_EQ(packageConditionHelper().getIsDidAtSeatRefusedDownRecharge(), k.downRoomRefused);
  }
}

// At its deadline a give-up offer closes the open dialogs, itself among them, and then presses
// its own left button for the player. The press gives up and must leave the closing offer to go:
// an offer stopped half-closed is out of the dialog list, so the hand's end cannot close it, and
// it stays on the screen under the result, the settlement and the next offer.
TEST_F(AlertRoutingTest, AGiveUpOfferClosedAtItsDeadlineLeavesTheScreen) {
  // Both the online and the single-player offer are tried, as their answers differ in what they
  // book.
  for (const int id : {AlertId::kXueZhanBroke, AlertId::kSingleXueZhanBroke}) {
    SCOPED_TRACE(id);
    auto c = enter<RoutingController>("RoutingScene");
    auto offer = push(*c, id);
    // Starts the closing without running a frame: the offer is hiding but still in the middle of
    // leaving when its button is pressed below.
    c->getAlertRootLayer()->popAllAlertLayer(false, false);
    ASSERT_TRUE(offer->getHiding());
    press(*offer, Press::Left);
    EXPECT_EQ(c->calls, (Calls{"cancel:77:surrender"})) << "the press gave up for the player";
    // Gives the closing time to run to its end. A press that stopped the dialog's actions at this
    // point would leave it attached to its parent.
    frames(30);
    EXPECT_EQ(offer->getParent(), nullptr) << "the closed offer is still on the screen";
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(id), nullptr);
  }
}

TEST_F(AlertRoutingTest, TheBrokePackageAsksBeforeItIsGivenUp) {
  auto c = enter<RoutingController>("RoutingScene");
  // Goods 501 replace the default 77 so that the warning can be seen to carry this package's
  // goods.
  auto package = push(*c, AlertId::kBrokePackage);
  package->goods_ = goods(501);
  press(*package, Press::Left);
  auto warning = std::dynamic_pointer_cast<NormalAlertLayer>(
      c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kBrokePackageCloseWarning));
  ASSERT_NE(warning, nullptr);
  ASSERT_NE(alertContextOf(*warning), nullptr);
  EXPECT_EQ(alertContextOf(*warning)->goodsData->getId(), 501);
  // The left button put the warning up and left the package open under it; nothing is cancelled
  // until the warning is answered.
  EXPECT_FALSE(package->getHiding());
  // The warning's right button goes back to the package.
  warning->rightOnClicked(*warning->getRightButton());
  EXPECT_FALSE(package->getHiding());
  // After the diamonds: no room (not at a table) and the button.
  EXPECT_EQ(tails(stLabels(kLEBrokePackageConfirmCloseAlertButtonClicked), 1),
            (std::vector<std::string>{"nil;抓住机会"}));
  // Giving up closes both and cancels the purchase.
  press(*package, Press::Left);
  // Looked up anew, because the first warning was answered and this press opens another one.
  auto again = std::dynamic_pointer_cast<NormalAlertLayer>(
      c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kBrokePackageCloseWarning));
  const std::int64_t refused = gMgr().getPackageManager().getDidRefusedBrokePackageTimes();
  again->leftOnClicked(*again->getLeftButton());
  EXPECT_TRUE(package->getHiding());
  EXPECT_TRUE(again->getHiding());
  // A single cancellation for the whole test: neither the two left presses on the package nor
  // going back from the first warning added a call.
  EXPECT_EQ(c->calls, (Calls{"cancel:501"}));
  EXPECT_EQ(gMgr().getPackageManager().getDidRefusedBrokePackageTimes(), refused + 1);
}

TEST_F(AlertRoutingTest, GivingUpPackage07ForgetsItsInfoAndClosesItsDialog) {
  auto c = enter<RoutingController>("RoutingScene");
  auto package = push(*c, AlertId::kPackage07AlertLayer);
  package->goods_ = goods(701);
  package->goods_->setPackageId(7);
  // Stored under the same id as the goods' package, 7, so that its disappearance at the end can be
  // put down to the giving up.
  gMgr().getPackageManager().setPackageInfo(7, Value::map({{"pid", 7}}));
  auto confirm = push(*c, AlertId::kTirggerPackageSecondConfirm);
  // The link by which the confirmation reaches the dialog it speaks for. Giving up has to hide
  // both, and the goods to cancel, 701, are those of the linked package.
  alertContext(*confirm).packageAlert = package;
  press(*confirm, Press::Left);
  EXPECT_TRUE(package->getHiding());
  EXPECT_TRUE(confirm->getHiding());
  EXPECT_EQ(c->calls, (Calls{"cancel:701"}));
  EXPECT_TRUE(gMgr().getPackageManager().getPackageInfo(7).isAbsent());
}

TEST_F(AlertRoutingTest, TheUpRoomDialogsMoveWithTheRoomsTheyCarry) {
  auto c = enter<RoutingController>("RoutingScene");
  auto forced = push(*c, AlertId::kForceUpRoom);
  // The room travels in the dialog's context, which is filled after the push and must be there
  // before the press.
  alertContext(*forced).roomData = room(12);
  press(*forced, Press::Right);
  auto hint = push(*c, AlertId::kSeatUpRoomHint);
  // Current and offered room have different ids, 11 and 13, so the expected calls show that it is
  // the offered one that is kept or entered.
  alertContext(*hint).currRoomData = room(11);
  alertContext(*hint).upRoomData = room(13);
  press(*hint, Press::Left);
  auto hint2 = push(*c, AlertId::kSeatUpRoomHint);
  alertContext(*hint2).currRoomData = room(11);
  alertContext(*hint2).upRoomData = room(13);
  press(*hint2, Press::Right);
  // The left button of the hint keeps the offer of room 13 for later, the right one moves there at
  // once, and by force, as the forced dialog does with room 12.
  EXPECT_EQ(c->calls, (Calls{"upRoom:12:force", "keepUpRoomOffer:13", "upRoom:13:force"}));
}

TEST_F(AlertRoutingTest, ExtrasOfTheOpenerReachTheAnswers) {
  auto c = enter<RoutingController>("RoutingScene");
  auto signup = push(*c, AlertId::kRankmatchDidSignup);
  // Three different values, so that arguments passed in the wrong order would show: the expected
  // call is "signup:4,5,6".
  alertExtras(*signup).set("rankmatchId_", 4);
  alertExtras(*signup).set("modelId_", 5);
  alertExtras(*signup).set("roundId_", 6);
  press(*signup, Press::Right);
  EXPECT_EQ(c->calls, (Calls{"signup:4,5,6"}));

  auto guest = push(*c, AlertId::kGuestLoginHint);
  alertExtras(*guest).set("limitId", 3);
  press(*guest, Press::Close);
  EXPECT_EQ(tails(stLabels(kLEGuestLimitAlertButtonClicked), 1), (std::vector<std::string>{"3;关闭"}));
}

TEST_F(AlertRoutingTest, PressesOfTheExitAndTableDialogsAreReported) {
  auto c = enter<RoutingController>("RoutingScene");
  press(*push(*c, AlertId::kExit2), Press::Close);
  press(*push(*c, AlertId::kExit3), Press::Left);
  press(*push(*c, AlertId::kExit5), Press::Left);
  // Three presses, two reports: the left button of kExit5 adds none under this event, and a third
  // label here would fail the comparison.
  EXPECT_EQ(tails(stLabels(kLEExitAlertMenuClicked), 1), (std::vector<std::string>{"退出2;关闭", "退出3;退出"}));
  // The exit dialog with a package reports as a purchase offer, under the pay event and with its
  // goods id, and not with the other exit dialogs.
  press(*push(*c, AlertId::kExit4), Press::Left);
  // The size is asserted first because the next lines read the first label; they look for parts of
  // it, as the label holds further fields that are not compared here.
  ASSERT_EQ(stLabels(kLEPayAlertButtonClicked).size(), 1u);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked)[0].find("退出礼包;77;"), std::string::npos);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked)[0].find("狠心离开"), std::string::npos);
  press(*push(*c, AlertId::kSingleForceExit), Press::Right);
  ASSERT_EQ(stLabels(kLESeatForceExitMenuClicked).size(), 1u);
  EXPECT_NE(stLabels(kLESeatForceExitMenuClicked)[0].find(";确定;"), std::string::npos);
  press(*push(*c, AlertId::kMiniGameGoldNotEnough), Press::Left);
  EXPECT_EQ(tails(stLabels(kLEMiniGameGoldNotEnoughAlertClick), 1), (std::vector<std::string>{"下次再说;nil"}));
}

// What is checked is that the notice outlives its own right button, the first time and again the
// second, so the player cannot get past it by pressing.
TEST_F(AlertRoutingTest, TheMigrationNoticeOpensTheDownloadPageAndStays) {
  auto c = enter<RoutingController>("RoutingScene");
  auto notice = push(*c, AlertId::kQianyiForceUpdate);
  press(*notice, Press::Right);
  EXPECT_FALSE(notice->getHiding());
  press(*notice, Press::Right);  // the same press can be repeated
  EXPECT_FALSE(notice->getHiding());
}

}  // namespace
}  // namespace mj::dialogtest
