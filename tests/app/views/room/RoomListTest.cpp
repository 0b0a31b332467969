// The room list ("RoomScene"): the strip of hall cards and its geometry, the room sheet of a hall
// and its cells, the remembered arguments of a return, the texts of the cells and counts, and what
// the controller does with the sheet's buttons and on entering.

#include <gtest/gtest.h>

#include "RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/room/RoomController.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/uikit/RZButton.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/pay/package/BeanPackageViews.h"
#include "app/views/room/RoomCells.h"
#include "app/views/room/RoomHallMenuNode.h"
#include "app/views/room/RoomRootLayer.h"
#include "app/views/room/RoomSmallPickerLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj::roomtest {
namespace {

// The order matters to the tests below: cards are counted from 1, so cell 1 is hall 103 and cell 2
// is hall 106. Five halls are also enough to make the strip scroll.
const Value kOfflineHalls = Value::list({103, 106, 102, 101, 105});

// The hallId key is left out altogether when no hall is given. Its presence is what makes the room
// list open a sheet by itself, so tests that tap a card themselves must call this without an
// argument.
Value offlineArgs(std::optional<std::int64_t> hallId = std::nullopt) {
  Value args = Value::map({{"isSingle", true}, {"hallIdList", kOfflineHalls}});
  if (hallId) args.set("hallId", *hallId);
  return args;
}

// Drives the real room list through its controller. Tests enter the scene, let frames or time
// pass, then look at the layer, the alert layer, or the scene changes recorded in fades_ and
// requests_.
class RoomListTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    // The remembered arguments are static and outlive a scene, as a return from the table reads
    // them. Without this reset a test could start with the halls of the one before it.
    RoomRootLayer::remembered() = {};
    // The offline gift would cover the screen on every entry; its own test takes it back.
    setValue(kTutorialIds, Value::map({{"singlereward", true}}));
  }
  std::shared_ptr<RoomRootLayer> root(RoomController& c) { return c.getRoomRootLayer(); }
  // Searches the alerts from the newest to the oldest and skips those that are not room sheets, so
  // a dialog lying over a sheet does not hide it. Gives null when no sheet is open.
  std::shared_ptr<RoomSmallPickerLayer> topSheet(RoomController& c) {
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    for (auto it = alerts.rbegin(); it != alerts.rend(); ++it)
      if (auto sheet = std::dynamic_pointer_cast<RoomSmallPickerLayer>(*it)) return sheet;
    return nullptr;
  }
  // Builds every card of the strip (one a frame).
  void buildStrip() { frames(8); }
};

// The single flag picks the currency: 金豆 for offline rooms, 金币 for online ones.
TEST(RoomCellTextsTest, BaseAndRangeReadInTheRoomsCurrency) {
  struct Case {
    bool single;
    std::int64_t base, min, max;
    const char* baseText;
    const char* rangeText;
  };
  // A max of -1 means no upper limit, and the range then reads as the minimum followed by 以上. With
  // {100, 1000, 50000} offline the texts are 底分100金豆 and 1000-50000金豆.
  const Case cases[] = {
      {true, 100, 1000, 50000, "底分100金豆", "1000-50000金豆"},
      {true, 5000, 80000, -1, "底分5000金豆", "80000金豆以上"},
      {false, 300, 5000, 120000, "底分300金币", "5000-120000金币"},
      {false, 15000, 220000, -1, "底分15000金币", "220000金币以上"},
  };
  for (const Case& c : cases) {
    RoomData room;
    room.name = "初级场";
    room.isSingle = c.single;
    room.base = c.base;
    room.min = c.min;
    room.max = c.max;
    const RoomCellTexts texts = roomCellTexts(room);
    EXPECT_EQ(texts.name, "初级场");
    EXPECT_EQ(texts.base, c.baseText);
    EXPECT_EQ(texts.range, c.rangeText);
  }
}

// Markup is compared as text: a fixed head, the count in the middle and a fixed tail. Zero is a
// real count and gets its digit picture; a negative count gets the dashes.
TEST(HallOnlineNumTest, TheCountIsDrawnInDigitPicturesAndANegativeOneAsDashes) {
  const std::string head =
      "<img src='#room_num_zai.png'/><img src='#room_num_xian.png'/><img src='#room_num_maohao.png'/>";
  const std::string tail = "<img src='#room_num_ren.png'/>";
  EXPECT_EQ(HallOnlineNumNode::markupOf(-1), head + "<div fontcolor=#ABB3C2> - - </div>" + tail);
  const std::string zero = HallOnlineNumNode::markupOf(0);
  EXPECT_NE(zero.find("#font_num_room_0.png"), std::string::npos);
  // 305 has three different digits, so a wrong order or a dropped zero would show.
  const std::string many = HallOnlineNumNode::markupOf(305);
  const auto three = many.find("font_num_room_3.png");
  // Each search starts at the previous hit, which proves the order 3, 0, 5. If a digit is missing
  // its position is npos, and the searches that start there fail as well.
  const auto nought = many.find("font_num_room_0.png", three);
  const auto five = many.find("font_num_room_5.png", nought);
  EXPECT_TRUE(three != std::string::npos && nought != std::string::npos && five != std::string::npos) << many;
  // The last occurrence of the tail must begin exactly its own length before the end, so nothing
  // follows it.
  EXPECT_EQ(many.rfind(tail), many.size() - tail.size());
}

TEST_F(RoomListTest, TheStripShowsTheKnownHallsInTheGivenOrder) {
  Value args = offlineArgs();
  args.slot("hallIdList").push(777);  // unknown: no card
  auto c = enter<RoomController>("RoomScene", args);
  ASSERT_NE(c, nullptr);
  // Cards are made one a frame, so getCell has nothing dependable to return until these frames
  // have run. Eight frames cover the five cards.
  buildStrip();
  auto menu = root(*c)->getHallMenuNode();
  ASSERT_NE(menu, nullptr);
  // Six ids went in and five halls come out: 777 is dropped and the others keep their order.
  ASSERT_EQ(menu->getDataSource().size(), 5u);
  std::vector<std::int64_t> ids;
  for (const auto& hall : menu->getDataSource()) ids.push_back(hall->getId());
  EXPECT_EQ(ids, (std::vector<std::int64_t>{103, 106, 102, 101, 105}));
  // Offline cards show the hall's picture and its name picture.
  auto first = std::dynamic_pointer_cast<RoomHallCell>(menu->getTableView()->getCell(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getData()->getId(), 103);
  EXPECT_TRUE(first->getNameImage()->isVisible());
  EXPECT_TRUE(root(*c)->getIsSingle());
}

// A card is 326 points wide. Up to three halls give a centred strip that does not scroll; five are
// wider than the screen, so the strip takes the full width, starts at 0 and scrolls.
TEST_F(RoomListTest, StripGeometryFollowsTheNumberOfHalls) {
  const float width = screenSize().width;
  struct Case {
    Value ids;
    float stripWidth;
    float left;
    bool scrolls;
  };
  // One card: 326 wide, so its left edge is 163 left of the centre. Two cards are spread wider, 2
  // x 436 = 872. Three stand side by side, 3 x 326 = 978, with the left edge 489 from the centre.
  const Case cases[] = {
      {Value::list({103}), 326, width / 2 - 163, false},
      {Value::list({103, 106}), 872, width / 2 - 436, false},
      {Value::list({103, 106, 102}), 978, width / 2 - 489, false},
      {kOfflineHalls, width, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ids.toJson());
    auto c = enter<RoomController>("RoomScene", Value::map({{"isSingle", true}, {"hallIdList", k.ids}}));
    buildStrip();
    auto grid = root(*c)->getHallMenuNode()->getTableView();
    EXPECT_FLOAT_EQ(grid->getContentSize().width, k.stripWidth);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 503.8f);
    EXPECT_FLOAT_EQ(grid->getPositionX(), k.left);
    EXPECT_FLOAT_EQ(grid->getPositionY(), 40.0f);
    EXPECT_EQ(grid->getScrollView()->isTouchEnabled(), k.scrolls);
    if (k.scrolls) {
      // 30-point margins at both ends of the row.
      EXPECT_FLOAT_EQ(grid->getContainerSize().width, 326 * 5 + 60);
      // Cell positions are centres: the 30-point margin plus half a card, 326 / 2 = 163.
      EXPECT_FLOAT_EQ(grid->getCell(1)->getPositionX(), 30 + 163);
    }
    if (k.ids.size() == 2) {
      // With two halls each card is centred in a slot of 436 points: the first at 436 / 2 = 218,
      // the second at 436 + 218 = 654.
      EXPECT_FLOAT_EQ(grid->getCell(1)->getPositionX(), 218);
      EXPECT_FLOAT_EQ(grid->getCell(2)->getPositionX(), 654);
    }
  }
}

// Follows one sheet from the tap that opens it to the tap that closes it, then checks that the
// same card can open another.
TEST_F(RoomListTest, TappingACardOpensTheSheetOfItsHallWithItsRooms) {
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  buildStrip();
  auto card = std::dynamic_pointer_cast<RoomHallCell>(root(*c)->getHallMenuNode()->getTableView()->getCell(2));
  ASSERT_NE(card, nullptr);
  tap(centreOf(*card->getButton()));
  frames(1);
  auto sheet = topSheet(*c);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->getData()->getId(), 106);
  ASSERT_EQ(sheet->getRoomButtons().size(), 6u);
  // The sheet slides up from below and is in place after 0.2 s.
  EXPECT_LT(sheet->getRootNode()->getPositionY(), 0.0f);
  // Waits a little longer than the 0.2 s slide, so that the position is read at rest.
  screenProbe().wait(0.25);
  EXPECT_FLOAT_EQ(sheet->getRootNode()->getPositionY(), 0.0f);
  // The controller is the sheet's target; offline sheets show no online count.
  EXPECT_EQ(sheet->getTarget(), c);
  EXPECT_EQ(sheet->getOnlineNumNode(), nullptr);
  // A tap on the dimmer above the sheet closes it; the next tap on a card opens a new sheet.
  tap({screenSize().width / 2, screenSize().height - 100});
  // The sheet must be gone from the alert list and also detached from its parent; the local
  // pointer still keeps the object alive for the second check.
  screenProbe().wait(0.2);
  EXPECT_EQ(topSheet(*c), nullptr);
  EXPECT_EQ(sheet->getParent(), nullptr);
  tap(centreOf(*card->getButton()));
  frames(1);
  ASSERT_NE(topSheet(*c), nullptr);
  // The closed sheet is still held here, so its address cannot be used again, and a different
  // pointer proves a newly made sheet.
  EXPECT_NE(topSheet(*c), sheet);
}

// Cells are numbered from 1, left to right and then down. The outer columns are 672 points apart
// and each row is 165 below the one before, in coordinates that grow upwards.
TEST_F(RoomListTest, SheetCellsFillThreeColumnsRowByRow) {
  const float width = screenSize().width;
  const float left = width / 2 - 484;
  struct Case {
    int k;
    float x, y;
  };
  // Cell 7 opens the third row: it has the x of cell 1, and y = 408 - 2 x 165 - 65 = 13. Cell 4
  // opens the second row at 408 - 165 - 65 = 178.
  const Case cases[] = {{1, left + 148, 408 - 65},
                        {3, left + 820, 408 - 65},
                        {4, left + 148, 408 - 165 - 65},
                        {7, left + 148, 408 - 330 - 65}};
  for (const Case& k : cases) {
    const eng::Vec2 p = RoomSmallPickerLayer::cellCentre(k.k, width);
    EXPECT_FLOAT_EQ(p.x, k.x) << k.k;
    EXPECT_FLOAT_EQ(p.y, k.y) << k.k;
  }
}

TEST_F(RoomListTest, AGivenHallOpensItsSheetAfterAFifthOfASecondAndAReturnReopensIt) {
  auto c = enter<RoomController>("RoomScene", offlineArgs(105));
  // Entering must not open the sheet at once: it comes after a delay of 0.2 s, which the 0.25 s
  // wait below covers.
  EXPECT_EQ(topSheet(*c), nullptr);
  screenProbe().wait(0.25);
  auto sheet = topSheet(*c);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->getData()->getId(), 105);

  // Coming back from the table takes the remembered arguments.
  auto back = enter<RoomController>("RoomScene", Value::map({{"isPopScene", true}}));
  // The return passes neither isSingle nor a hall list, so the offline mode, the five halls and
  // hall 105 can come from nowhere but the remembered arguments.
  EXPECT_TRUE(root(*back)->getIsSingle());
  buildStrip();
  EXPECT_EQ(root(*back)->getHallMenuNode()->getDataSource().size(), 5u);
  screenProbe().wait(0.25);
  ASSERT_NE(topSheet(*back), nullptr);
  EXPECT_EQ(topSheet(*back)->getData()->getId(), 105);
}

TEST_F(RoomListTest, AHallWithoutRoomsGivesAToastAndNoSheet) {
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  // The hall is built by hand, since the test needs one that has no rooms. The assertion below
  // checks that the room catalogue really has none for id 107.
  excel::HallRow row;
  row.id = 107;
  row.modeType = 1;
  row.gameType = 7;
  row.isSingle = true;
  auto roomless = std::make_shared<HallData>(row);
  ASSERT_TRUE(rooms().getRoomListWithHallId(107).empty());
  EXPECT_EQ(root(*c)->showSmallPickerLayer(roomless), nullptr);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"暂不支持该玩法"});
  // A null hall is refused as well, with a null sheet as the result. The toast is read before this
  // call, so that it belongs to the roomless hall.
  EXPECT_EQ(root(*c)->showSmallPickerLayer(nullptr), nullptr);
}

TEST_F(RoomListTest, ARoomOfTheSheetStartsTheOfflineGameAndGoesToTheTable) {
  gMgr().getUserManager().setBean(20000);
  auto c = enter<RoomController>("RoomScene", offlineArgs(103));
  // The sheet opens after 0.2 s and slides for another 0.2 s. Waiting 0.5 s lets it come to rest,
  // so that centreOf gives the place where the tap will land.
  screenProbe().wait(0.5);
  auto sheet = topSheet(*c);
  ASSERT_NE(sheet, nullptr);
  // getRoomButtons counts from 0, unlike the cells of the strip, so index 1 is the second room.
  // The 20000 beans lie inside its range.
  tap(centreOf(*sheet->getRoomButtons()[1]));  // 10302: 5000 to 120000 beans
  frames(1);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameSingleScene");
  EXPECT_DOUBLE_EQ(fades_[0].fade, 0.1);
  EXPECT_EQ(fades_[0].params["autoStart"], Value(false));
  EXPECT_TRUE(c->getWillEnterTable());
  // The table scene is not given the room in its parameters here; the choice is read back from the
  // offline game manager.
  auto room = gMgr().getGameSingleManager().getRoomData();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->roomId, 10302);
}

// 40000 beans also fit 10302, which runs from 5000 to 120000, yet 10304 is entered: quick start
// goes for a higher fitting room, not the first one that fits.
TEST_F(RoomListTest, QuickStartEntersTheBestRoomOfTheHallForTheBeans) {
  gMgr().getUserManager().setBean(40000);
  auto c = enter<RoomController>("RoomScene", offlineArgs(103));
  screenProbe().wait(0.5);
  auto sheet = topSheet(*c);
  ASSERT_NE(sheet, nullptr);
  tap(centreOf(*sheet->getQuickBtn()));
  frames(1);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameSingleScene");
  EXPECT_EQ(gMgr().getGameSingleManager().getRoomData()->roomId, 10304);
}

// 130000 beans are 10000 above the limit of 10302. The player gets the move-up dialog, and no
// scene change is recorded.
TEST_F(RoomListTest, TooManyBeansForTheRoomAskToMoveUpAndEnterNothing) {
  gMgr().getUserManager().setBean(130000);
  auto c = enter<RoomController>("RoomScene", offlineArgs(103));
  screenProbe().wait(0.5);
  tap(centreOf(*topSheet(*c)->getRoomButtons()[1]));  // 10302 ends at 120000
  frames(1);
  EXPECT_TRUE(fades_.empty());
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kUpRoom), nullptr);
}

TEST_F(RoomListTest, TooFewBeansOfferBeansForTheShortfallUnlessTheRoomIsTheFirstLevel) {
  gMgr().getUserManager().setBean(2000);
  auto c = enter<RoomController>("RoomScene", offlineArgs(103));
  screenProbe().wait(0.5);
  tap(centreOf(*topSheet(*c)->getRoomButtons()[2]));  // 10303 from 15000
  frames(1);
  EXPECT_TRUE(fades_.empty());
  auto offer = openDialog(*c, AlertId::kBeanNotEnough);
  ASSERT_NE(offer, nullptr);
  // The offer is sized by what is missing, not by the room's minimum: 15000 - 2000 = 13000 beans.
  // The expected goods come from the same lookup, so the test does not depend on a fixed goods id.
  const auto goods = gMgr().getGoodsManager().getGoodsWithDeltaBean(13000);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(offer->args["goodsId"], Value(goods->getId()));
  EXPECT_EQ(offer->args["reason"], Value("金豆不足"));

  // The first room of a hall is entered whatever the beans: the table deals with the shortfall.
  gMgr().getUserManager().setBean(10);
  // Goes straight to the controller, as the offer is still open over the sheet. Nothing had been
  // entered before, so the one recorded fade belongs to this call.
  c->enterRoom(rooms().getRoomWithRoomId(10301), false);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameSingleScene");
}

TEST_F(RoomListTest, TheRulesButtonOpensTheRulesOfTheHallsVariant) {
  std::vector<Value> opened;
  AlertRootLayer::registerDialog(AlertId::kRulesAlertLayer, [&opened](const Value& args) {
    opened.push_back(args);
    return makeView<ArgsDialog>(AlertId::kRulesAlertLayer, args);
  });
  auto c = enter<RoomController>("RoomScene", offlineArgs(105));
  screenProbe().wait(0.5);
  tap(centreOf(*topSheet(*c)->getRulesButton()));
  frames(1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["markTabId"], Value(5));
  EXPECT_EQ(opened[0]["subId"], Value(1));
  EXPECT_EQ(opened[0]["hallId"], Value(105));
}

TEST_F(RoomListTest, BackGoesHomeFromOfflineHallsAndBackInTheHistoryFromOnlineOnes) {
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  c->backOnClicked();
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "HomeScene");

  // Builds a known history of home, store and room list, so that the step back from the online
  // halls has to lead to the store and not to the home screen.
  sceneHistory().clear();
  enter("HomeScene");
  enter("StoreScene");
  auto online =
      enter<RoomController>("RoomScene", Value::map({{"isSingle", false}, {"hallIdList", Value::list({203})}}));
  // Drops the requests made so far, so that the count below covers the back button alone.
  requests_.clear();
  online->backOnClicked();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "StoreScene");
  EXPECT_TRUE(requests_[0].params["isPopScene"].asBool());
}

TEST_F(RoomListTest, ABannedAccountSeesTheNetworkErrorOnEntering) {
  // Has to be set before the scene is entered, since the check is made on entering.
  setValue(kIsForceOut, Value(true));
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  EXPECT_TRUE(c->getNeedShowNetworkError());
  bool found = false;
  for (const auto& alert : c->getAlertRootLayer()->getAlertArr()) {
    // Alerts without an error message give an empty result and are passed over. Once found is true
    // it stays true, whatever alerts follow.
    if (auto reason = AlertRootLayer::errorMsgOf(*alert)) found = found || *reason == "被封号用户";
  }
  EXPECT_TRUE(found);
  // A forced-out account is not offered the new-player gift.
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleNewPlayerGift), nullptr);
}

TEST_F(RoomListTest, AFailedSearchIsToldOnceASecondAfterEntering) {
  gMgr().getSeatManager().setSearchFailed(true);
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  EXPECT_FALSE(c->getNeedShowNetworkError());
  // The failure flag is used up by the entry itself, before the toast appears. That is why the
  // second entry below stays silent for its whole 1.5 s.
  EXPECT_FALSE(gMgr().getSeatManager().isSearchFailed());
  // The two waits enclose the one-second delay: no toast at 0.9 s, one toast at 1.1 s.
  screenProbe().wait(0.9);
  EXPECT_TRUE(toastTexts(*c).empty());
  screenProbe().wait(0.2);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"搜索玩家超时，请重试！"});
  auto again = enter<RoomController>("RoomScene", offlineArgs());
  screenProbe().wait(1.5);
  EXPECT_TRUE(toastTexts(*again).empty());
}

// A closed socket, a failed request and a lost network must neither open a dialog nor reach the
// recorded network errors while the halls are offline.
TEST_F(RoomListTest, NetworkFailuresAreIgnoredInTheOfflineLobby) {
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  sendMsg(std::string(EVENT_SOCKET_CLOSE));
  sendMsg(std::string(EVENT_HTTP_REQUEST_FAIL));
  sendMsg(std::string(EVENT_NETWORK_STATUS_CHANGE), Value::map({{"status", 0}}));
  frames(1);
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
  EXPECT_TRUE(netErrors_.empty());
}

TEST_F(RoomListTest, TheOfflineGiftIsOfferedOnEveryOfflineEntryUntilTaken) {
  // Undoes the mark made by SetUp, so that the gift counts as not yet taken.
  setValue(kTutorialIds, Value::map());
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  auto gift = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleNewPlayerGift);
  ASSERT_NE(gift, nullptr);
  const Value& award = alertExtrasOf(*gift)["awardData"];
  EXPECT_EQ(award["items"][0]["id"], Value(901));
  EXPECT_EQ(award["items"][0]["count"], Value(3000));
  // A return from the table counts as an entry too: the gift was shown but not taken, so it is
  // offered again.
  auto again = enter<RoomController>("RoomScene", Value::map({{"isPopScene", true}}));
  EXPECT_NE(again->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleNewPlayerGift), nullptr);
  setValue(kTutorialIds, Value::map({{"singlereward", true}}));
  auto taken = enter<RoomController>("RoomScene", offlineArgs());
  EXPECT_EQ(taken->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleNewPlayerGift), nullptr);
  // The online lobby offers no offline gift.
  setValue(kTutorialIds, Value::map());
  // The gift is again not taken at this point, so its absence comes from the lobby being online.
  auto online =
      enter<RoomController>("RoomScene", Value::map({{"isSingle", false}, {"hallIdList", Value::list({203})}}));
  EXPECT_EQ(online->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSingleNewPlayerGift), nullptr);
}

// The bean-package button of the offline lobby: made only offline and only while bean packages
// are on sale; a tap on it opens the bean-package dialog over the room list.
class RoomBeanPackageTest : public RoomListTest {
 protected:
  // The package manager is cleared so that no package list from an earlier test is used, and the
  // pay dialogs are registered because the tap opens the bean-package dialog by its id.
  void SetUp() override {
    RoomListTest::SetUp();
    gMgr().clearManager(ManagerPath::kPackageManager);
    registerPayDialogs();
  }
  // One test empties the goods in the shared managers. Clearing both here keeps that from reaching
  // later tests.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kPackageManager);
    gMgr().clearManager(ManagerPath::kGoodsManager);
    RoomListTest::TearDown();
  }
};

TEST_F(RoomBeanPackageTest, TheOfflineLobbyOffersTheBeanPackagesAtTheTopRight) {
  ASSERT_FALSE(gMgr().getPackageManager().getBeanPackageDataArr().empty()) << "the shipped bean packages are on sale";
  auto c = enter<RoomController>("RoomScene", offlineArgs());
  const auto& beans = root(*c)->getBeanPackageNode();
  ASSERT_NE(beans, nullptr);
  EXPECT_EQ(beans->getParent(), root(*c).get());
  const eng::Size screen = screenSize();
  EXPECT_EQ(beans->getPosition(), (eng::Vec2{screen.width - 320.0f, screen.height - 30.0f}));
  EXPECT_FLOAT_EQ(beans->getScale(), 0.8f);
  EXPECT_EQ(beans->getTarget(), root(*c));
  // The gift shakes: its rotation changes while the screen runs.
  const float before = beans->getGiftButton()->getRotation();
  screenProbe().wait(0.25);
  EXPECT_NE(beans->getGiftButton()->getRotation(), before);
  // No dialog is open before the tap, so the one found afterwards was opened by it.
  ASSERT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kBeanPackage), nullptr);
  tap(centreOf(*beans->getGiftButton()));
  frames(2);
  auto dialog = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kBeanPackage);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->getDescription(), "BeanPackageAlertLayer");
}

TEST_F(RoomBeanPackageTest, NoButtonForTheOnlineHallsOrWithoutBeanPackagesOnSale) {
  struct Case {
    const char* name;
    bool single;
    bool goodsKnown;
  };
  // Each case breaks one of the two conditions and keeps the other, so either one alone must be
  // enough to leave the button out.
  const Case cases[] = {{"online halls", false, true}, {"offline, no bean goods", true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Both managers are cleared in each round, so the emptied goods of one case cannot affect
    // another. The assertion below confirms that without goods there are no bean packages.
    gMgr().clearManager(ManagerPath::kPackageManager);
    gMgr().clearManager(ManagerPath::kGoodsManager);
    if (!k.goodsKnown) {
      gMgr().getGoodsManager().setGoodsDataDict({});
      ASSERT_TRUE(gMgr().getPackageManager().getBeanPackageDataArr().empty());
    }
    Value args = k.single ? offlineArgs() : Value::map({{"isSingle", false}, {"hallIdList", Value::list({203, 204})}});
    auto c = enter<RoomController>("RoomScene", args);
    EXPECT_EQ(root(*c)->getBeanPackageNode(), nullptr);
    // The getter alone could be null while a node still hangs in the layer, so the children are
    // searched by type as well.
    for (const auto& child : root(*c)->getChildren()) EXPECT_EQ(dynamic_cast<BeanPackageNode*>(child.get()), nullptr);
  }
}

}  // namespace
}  // namespace mj::roomtest
