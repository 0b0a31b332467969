// The three in-table menus: the "more" strip (opening, closing, outside touches), the column of
// table buttons (fixed order without gaps, whatever order items come and go in) and the start
// menu's layouts.

#include <gtest/gtest.h>

#include "TableUiTestSupport.h"
#include "app/uikit/Badges.h"
#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::tableuitest {
namespace {

// Records the menus' reports.
class MenuTarget : public ViewTarget,
                   public MoreMenuDidClickedExit,
                   public MoreMenuDidClickedQuestion,
                   public MoreMenuDidClickedHost,
                   public MoreMenuDidClickedSetting,
                   public TableMenuItemButtonOnClicked,
                   public StartMenuNodeDidClickedBegin,
                   public StartMenuNodeDidClickedChange,
                   public StartMenuNodeDidClickedUpRoom {
 public:
  // The strip's four reports go through record, which adds the open state read during the
  // callback, so the log holds entries such as "exit:closed".
  void moreMenuDidClickedExit(GameMoreMenu& m) override { record("exit", m); }
  void moreMenuDidClickedQuestion(GameMoreMenu& m) override { record("question", m); }
  void moreMenuDidClickedHost(GameMoreMenu& m) override { record("host", m); }
  void moreMenuDidClickedSetting(GameMoreMenu& m) override { record("setting", m); }
  void tableMenuItemButtonOnClicked(GameTableMenu&, RZButton& b) override {
    // The callback gets a plain RZButton, so the type is read back from the button itself. That
    // also checks that the menu handed over the right one.
    calls.push_back("item:" + GameTableMenu::btnTypeOf(b));
  }
  void startMenuNodeDidClickedBegin(GameStartMenuNode&) override { calls.push_back("begin"); }
  void startMenuNodeDidClickedChange(GameStartMenuNode&) override { calls.push_back("change"); }
  void startMenuNodeDidClickedUpRoom(GameStartMenuNode&, RZButton& b) override {
    // A button without room data logs "upRoom:0", so a lost room fails the comparison instead of
    // dereferencing null.
    const auto room = GameStartMenuNode::upRoomDataOf(b);
    calls.push_back("upRoom:" + std::to_string(room ? room->roomId : 0));
  }
  // The strip is already closed when a button reports.
  void record(const std::string& what, GameMoreMenu& m) {
    // The state has to be read here, inside the callback. Read after the tap, it would be closed
    // whichever of the two came first, and the order would go unchecked.
    calls.push_back(what + (m.getIsShow() ? ":open" : ":closed"));
  }

  // Entries stay in call order, and tests compare the whole vector, so an extra, missing or
  // swapped report fails as well.
  std::vector<std::string> calls;
};

class TableMenusTest : public TableUiTest {
 protected:
  // Keeps the concrete type of the view, so callers can go on using its own methods. The target is
  // set before the view enters the tree, and settle runs before the view is handed back for
  // tapping.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> view, eng::Vec2 at) {
    view->setPosition(at);
    view->setTarget(target_);
    current_->addChild(view, 10);
    settle();
    return view;
  }
  // Held by the fixture, the target outlives every tap of a test. gtest builds a new fixture for
  // each test, so the log starts empty.
  std::shared_ptr<MenuTarget> target_ = std::make_shared<MenuTarget>();
};

// ---- the "more" strip

TEST_F(TableMenusTest, ThePlusButtonSlidesTheStripInAndTurns) {
  auto menu = place(GameMoreMenu::create(), {1102, 605});
  EXPECT_EQ(frameOf(menu->getJiahaoBtn()->getNormalBackground()), "table_public_menu_more.png");
  const auto& window = menu->getClippingNode();
  EXPECT_EQ(window->getClippingRegion()->size, (eng::Size{375, 65}));
  // Half of the height 65 is 32.5, so the window covers x from -375 to 0 and y from -32.5 to 32.5
  // around the menu's position.
  EXPECT_EQ(window->getPosition(), (eng::Vec2{-375, -32.5f})) << "the window's right-centre is the menu's origin";
  EXPECT_FALSE(menu->getMenuBg()->isVisible());
  // This equals the window's width: the closed panel is parked at the window's right end, and
  // opening moves it from 375 to 32.
  EXPECT_FLOAT_EQ(menu->getMenuBg()->getPositionX(), 375);

  tap(centreOf(*menu->getJiahaoBtn()));
  EXPECT_TRUE(menu->getIsShow());
  EXPECT_TRUE(menu->getMenuBg()->isVisible());
  // The flag and the visibility have already changed with the tap. Position and rotation are
  // animated, so they are compared after a wait that outlasts the animation.
  wait(0.35);
  EXPECT_FLOAT_EQ(menu->getMenuBg()->getPositionX(), 32);
  EXPECT_FLOAT_EQ(menu->getJiahaoBtn()->getRotation(), 180);
  // The four buttons, 75 apart, vertically centred on the panel.
  const float lefts[] = {13, 88, 163, 238};
  // The order must match lefts: index i stands at 13 + 75 * i, so the settings button, i = 3, is
  // at 238.
  const std::shared_ptr<RZButton> buttons[] = {menu->getExitBtn(), menu->getQuestionBtn(), menu->getTuoguanBtn(),
                                               menu->getSettingBtn()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), lefts[i]);
    EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), 34.5f);
  }
  EXPECT_EQ(frameOf(menu->getExitBtn()->getNormalBackground()), "table_public_more_menu_quit.png");
  EXPECT_EQ(frameOf(menu->getTuoguanBtn()->getDisabledBackground()), "table_public_more_menu_host_disable.png");

  // The same button closes the strip. The panel must be gone before any time passes, while the
  // turn back to 0 degrees still needs its animation.
  tap(centreOf(*menu->getJiahaoBtn()));
  EXPECT_FALSE(menu->getIsShow());
  EXPECT_FALSE(menu->getMenuBg()->isVisible()) << "the slide back is never seen";
  wait(0.35);
  EXPECT_FLOAT_EQ(menu->getJiahaoBtn()->getRotation(), 0);
}

// Covers both halves of the rule: four enabled buttons that report after closing, and a disabled
// one that adds nothing to the log.
TEST_F(TableMenusTest, EachStripButtonClosesTheStripBeforeItReports) {
  auto menu = place(GameMoreMenu::create(), {1102, 605});
  for (const auto& button :
       {menu->getExitBtn(), menu->getQuestionBtn(), menu->getTuoguanBtn(), menu->getSettingBtn()}) {
    // Each report leaves the strip closed, so it is opened anew in every round. The wait comes
    // before centreOf, because a centre taken during the slide would be out of date when the tap
    // lands.
    menu->showMenu();
    wait(0.35);
    tap(centreOf(*button));
  }
  EXPECT_EQ(target_->calls,
            (std::vector<std::string>{"exit:closed", "question:closed", "host:closed", "setting:closed"}));
  // The log keeps its four entries from the loop, so a report from the disabled button would raise
  // the count to five.
  menu->enabledTuoguan(false);
  menu->showMenu();
  wait(0.35);
  tap(centreOf(*menu->getTuoguanBtn()));
  EXPECT_EQ(target_->calls.size(), 4u) << "a disabled trustee button does not report";
  EXPECT_TRUE(menu->getTuoguanBtn()->getDisabledBackground()->isVisible());
}

TEST_F(TableMenusTest, ATouchOutsideTheOpenStripClosesItAndGoesOnToTheTable) {
  // Stands in for the table beneath the menu. Its began count tells which touches the menu let
  // through.
  uitest::TouchCatcher table(*current_);
  auto menu = place(GameMoreMenu::create(), {1102, 605});
  menu->showMenu();
  wait(0.35);
  // On the strip's background (between two buttons): claimed, the strip stays open.
  const eng::Vec2 background = menu->getMenuBg()->convertToWorldSpace({85.5f, 5});
  tap(background);
  EXPECT_TRUE(menu->getIsShow());
  EXPECT_EQ(table.began, 0);
  // On the table: the strip closes and the table still gets the touch.
  tap({400, 300});
  EXPECT_FALSE(menu->getIsShow());
  EXPECT_EQ(table.began, 1);
  // Closed, the menu claims nothing.
  tap({400, 300});
  // The count rises from 1 to 2, so this second touch at the same spot reached the table too.
  EXPECT_EQ(table.began, 2);
}

// ---- the column of table buttons

std::vector<std::pair<std::string, float>> column(const GameTableMenu& menu) {
  // Lists the items in the order the menu holds them, not sorted by height, so a comparison checks
  // the stored order and the y positions together.
  std::vector<std::pair<std::string, float>> out;
  for (const auto& item : menu.getItemBtns()) out.emplace_back(item->btnType, item->getPositionY());
  return out;
}

TEST_F(TableMenusTest, ItemsKeepTheirOrderWhateverOrderTheyArriveIn) {
  auto menu = place(GameTableMenu::create(), {1103, 565});
  // The items arrive in the reverse of their column order. This one is alone at first and has to
  // end in the third slot; slot i lies at y = -75 * i, which gives -150.
  menu->addItemButton("kRecommendDiscardBtn", false);
  menu->addItemButton("kBiaoQianBtn");
  menu->addItemButton("kSeatPackageBtn");
  EXPECT_EQ(column(*menu), (std::vector<std::pair<std::string, float>>{
                               {"kSeatPackageBtn", 0}, {"kBiaoQianBtn", -75}, {"kRecommendDiscardBtn", -150}}));
  // A new item slides in from the right.
  const auto& package = menu->getItemByBtnType("kSeatPackageBtn");
  // Only x is animated for a new item: the y values above were right before any time had passed,
  // while x still runs from 100 to 0.
  EXPECT_FLOAT_EQ(package->getPositionX(), 100);
  wait(0.35);
  EXPECT_FLOAT_EQ(package->getPositionX(), 0);
  // With the anchor at the top centre, y is the item's upper edge, so the first item hangs down
  // from the menu's own position.
  EXPECT_EQ(package->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
  // Adding a present type, an unknown type: nothing.
  menu->addItemButton("kBiaoQianBtn");
  menu->addItemButton("kNoSuchBtn");
  EXPECT_EQ(menu->getItemBtns().size(), 3u);
  EXPECT_FALSE(GameTableMenu::getItemButtonInfo("kNoSuchBtn"));
}

// A removed item leaves the menu's list at once but stays in the node tree until its slide ends.
// The test looks at both states, 0.2 s and 0.35 s after the removal.
TEST_F(TableMenusTest, RemovingAnItemClosesTheGapWhenItsSlideEnds) {
  auto menu = place(GameTableMenu::create(), {1103, 565});
  for (const char* type : {"kBiaoQianBtn", "kJieShuanBtn", "kRecommendDiscardBtn"}) menu->addItemButton(type);
  wait(0.35);
  // Taken by value, not by reference as in other tests: this copy keeps the button alive after the
  // menu has dropped it, so its parent can still be examined.
  const auto removed = menu->getItemByBtnType("kJieShuanBtn");
  menu->removeItemButton("kJieShuanBtn");
  EXPECT_FALSE(menu->hasItemButton("kJieShuanBtn"));
  wait(0.2);
  // The third item stays at -150 although the list now has two entries. It moves to -75 when the
  // slide is over.
  EXPECT_FLOAT_EQ(menu->getItemByBtnType("kRecommendDiscardBtn")->getPositionY(), -150) << "stays during the slide";
  EXPECT_EQ(removed->getParent(), menu.get());
  wait(0.15);
  EXPECT_EQ(removed->getParent(), nullptr);
  EXPECT_EQ(column(*menu),
            (std::vector<std::pair<std::string, float>>{{"kBiaoQianBtn", 0}, {"kRecommendDiscardBtn", -75}}));
  // Removing a type that is no longer present changes nothing.
  menu->removeItemButton("kJieShuanBtn");
  EXPECT_EQ(menu->getItemBtns().size(), 2u);
}

TEST_F(TableMenusTest, AnItemAddedWhileAnotherSlidesOutKeepsItsSlot) {
  // A hand that stops being ready swaps the winnable-tiles item for the recommended-discard
  // item in one reload.
  auto menu = place(GameTableMenu::create(), {1103, 565});
  for (const char* type : {"kBiaoQianBtn", "kJieShuanBtn", "kKeHuPaiBtn"}) menu->addItemButton(type);
  wait(0.35);
  // The leaving item held the third slot, -150, and the new one takes that slot while the old one
  // is still sliding. When that slide ends, closing the gap must neither move the new item nor
  // stop it short of x = 0.
  menu->removeItemButton("kKeHuPaiBtn");
  menu->addItemButton("kRecommendDiscardBtn");
  wait(0.4);
  EXPECT_EQ(column(*menu), (std::vector<std::pair<std::string, float>>{
                               {"kBiaoQianBtn", 0}, {"kJieShuanBtn", -75}, {"kRecommendDiscardBtn", -150}}));
  EXPECT_FLOAT_EQ(menu->getItemByBtnType("kRecommendDiscardBtn")->getPositionX(), 0);
}

TEST_F(TableMenusTest, OnlyTheSelectableItemStartsSelectedAndOnlyThePackageHasARedPoint) {
  auto menu = place(GameTableMenu::create(), {1103, 565});
  // Both of the first two items ask to start selected, but the request takes effect on this type
  // alone.
  menu->addItemButton("kRecommendDiscardBtn", true);
  menu->addItemButton("kBiaoQianBtn", true);
  menu->addItemButton("kSeatPackageBtn");
  const auto& recommend = menu->getItemByBtnType("kRecommendDiscardBtn");
  EXPECT_TRUE(recommend->getSelected());
  EXPECT_EQ(frameOf(recommend->getSelectedBackground()), "table_public_menu_tjcp_on.png");
  EXPECT_TRUE(recommend->getSelectedBackground()->isVisible());
  EXPECT_FALSE(menu->getItemByBtnType("kBiaoQianBtn")->getSelected());

  const auto& package = menu->getItemByBtnType("kSeatPackageBtn");
  auto red = package->getNormalBackground()->getChildByName(GameTableMenu::kRedPointName);
  // An assertion that ends the test, since red is dereferenced right after. The cast fails both
  // for a missing child and for a child of another type.
  ASSERT_TRUE(std::dynamic_pointer_cast<RedPointNode>(red));
  EXPECT_EQ(red->getPosition(), (eng::Vec2{46, 64}));
  EXPECT_FALSE(red->isVisible());
  menu->setSeatPackageBtnRedPointVisible(true);
  EXPECT_TRUE(red->isVisible());
  // Other items have no such child at all, not merely a hidden one.
  EXPECT_FALSE(
      menu->getItemByBtnType("kBiaoQianBtn")->getNormalBackground()->getChildByName(GameTableMenu::kRedPointName));
  // Clicks report the item's type; the item does not change its own selected state.
  wait(0.35);
  tap(centreOf(*recommend));
  EXPECT_EQ(target_->calls, std::vector<std::string>{"item:kRecommendDiscardBtn"});
  EXPECT_TRUE(recommend->getSelected());
}

// ---- the start menu

struct LayoutCase {
  const char* what;
  std::function<void(GameStartMenuNode&, const RoomDataPtr&)> apply;
  // Maps button names to x positions. A button left out of the map has to be hidden.
  std::map<std::string, float> shown;
};

// A hidden menu yields an empty map whatever its buttons' own flags say, so an empty result can
// mean a hidden menu or a visible one without visible buttons.
std::map<std::string, float> shownButtons(const GameStartMenuNode& menu) {
  std::map<std::string, float> out;
  if (!menu.isVisible()) return out;
  for (const auto& b : {menu.getBeginBtn(), menu.getChangeBtn(), menu.getChangeBtn2(), menu.getUpRoomBtn()}) {
    if (b->isVisible()) out[b->getName()] = b->getPositionX();
  }
  return out;
}

TEST_F(TableMenusTest, TheStartMenuLayouts) {
  const auto up = std::make_shared<RoomData>(room(1, 2, 10000, 120000, 2));
  // Three buttons stand 195 apart, two stand 150 to either side of the middle, and a single one
  // stands at 0.
  const LayoutCase cases[] = {
      {"all with a room",
       [](auto& m, auto& r) { m.showAllItem(r); },
       {{"upRoomBtn", -195}, {"changeBtn", 0}, {"beginBtn", 195}}},
      {"all", [](auto& m, auto&) { m.showAllItem(); }, {{"changeBtn", -150}, {"beginBtn", 150}}},
      {"start with a room", [](auto& m, auto& r) { m.showOnlyStartItem(r); }, {{"upRoomBtn", -150}, {"beginBtn", 150}}},
      {"start", [](auto& m, auto&) { m.showOnlyStartItem(); }, {{"beginBtn", 0}}},
      {"hidden", [](auto& m, auto&) { m.hideItem(); }, {}},
  };
  auto menu = place(GameStartMenuNode::create(), {569, 145});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the fullest layout, so one that forgets to hide or move a button is
    // caught whatever ran before it.
    menu->showAllItem(up);
    c.apply(*menu, up);
    EXPECT_EQ(shownButtons(*menu), c.shown);
  }
  EXPECT_EQ(menu->getBeginBtn()->getTitleForState(kNormalButtonState), "开   始");
  EXPECT_EQ(menu->getChangeBtn()->getTitleForState(kNormalButtonState), "换   桌");
  EXPECT_EQ(menu->getChangeBtn2()->getTitleForState(kNormalButtonState), "换对手");
  EXPECT_EQ(menu->getUpRoomBtn()->getTitleForState(kNormalButtonState), "升场挑战");
}

TEST_F(TableMenusTest, TheChangeOpponentButtonComesTwoSecondsLaterUnlessAnotherLayoutCame) {
  auto menu = place(GameStartMenuNode::create(), {569, 145});
  menu->showOnlyChangeItem();
  // The menu counts as visible although no button shows yet, so the empty map on the next line
  // comes from the buttons' own flags.
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(shownButtons(*menu).empty());
  wait(2.05);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"changeBtn2", 0}}));
  menu->showOnlyChangeItem();
  // Once the start layout is asked for, changeBtn2 must neither stay nor come back. The 2.1 s
  // outlast its delay.
  menu->showOnlyStartItem();
  wait(2.1);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"beginBtn", 0}}));
}

// Every reload of a hand going on without the player asks for the same layout again: the wait
// runs from the first request, and a shown button stays shown.
TEST_F(TableMenusTest, RepeatedChangeOpponentLayoutsKeepTheFirstWait) {
  auto menu = place(GameStartMenuNode::create(), {569, 145});
  // Requests come at 0, 0.5, 1.0 and 1.5 s, then a fifth at 2.0 s, and the check follows at 2.05
  // s. Had each request restarted the wait, the button would not be due before 4.0 s.
  for (int i = 0; i < 4; ++i) {
    menu->showOnlyChangeItem();
    wait(0.5);
  }
  menu->showOnlyChangeItem();
  wait(0.05);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"changeBtn2", 0}}));
  // Checked without a wait, because a repeated request must not hide the button even for a moment.
  menu->showOnlyChangeItem();
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"changeBtn2", 0}}));
  // Hidden in between, the layout waits its 2 s again.
  menu->hideItem();
  menu->showOnlyChangeItem();
  EXPECT_TRUE(shownButtons(*menu).empty());
  wait(2.05);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"changeBtn2", 0}}));
}

TEST_F(TableMenusTest, EachStartButtonReportsAndTheMoveUpButtonCarriesItsRoom) {
  const auto up = std::make_shared<RoomData>(room(1, 2, 10000, 120000, 2));
  auto menu = place(GameStartMenuNode::create(), {569, 145});
  menu->showAllItem(up);
  tap(centreOf(*menu->getBeginBtn()));
  tap(centreOf(*menu->getChangeBtn()));
  tap(centreOf(*menu->getUpRoomBtn()));
  menu->showOnlyChangeItem();
  wait(2.1);
  tap(centreOf(*menu->getChangeBtn2()));
  // Both change buttons report through the same callback, hence "change" twice. The id 10202 comes
  // from the fixture's room rule: hall 1 * 100 + 2 = 102, then 102 * 100 + level 2.
  EXPECT_EQ(target_->calls, (std::vector<std::string>{"begin", "change", "upRoom:10202", "change"}));
}

TEST_F(TableMenusTest, TheOfflineMenuOffersOnlyTheBeginButton) {
  const auto up = std::make_shared<RoomData>(room(1, 2, 10000, 120000, 2));
  auto menu = place(GameStartMenuNode::create<GameSingleStartMenuNode>(), {569, 145});
  // The ordinary menu answers this call with three buttons. The offline type drops the room and
  // the change button and centres the begin button.
  menu->showAllItem(up);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"beginBtn", 0}}));
  // The start-only layout keeps its move-up offer.
  menu->showOnlyStartItem(up);
  EXPECT_EQ(shownButtons(*menu), (std::map<std::string, float>{{"upRoomBtn", -150}, {"beginBtn", 150}}));
}

}  // namespace
}  // namespace mj::tableuitest
