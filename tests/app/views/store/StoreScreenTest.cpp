// The shop on the scene framework with the real sprite sheets: which tab and sub tab an entry
// opens, the menus' clicks and badges, the rows of the goods grid, the cards' texts and marks,
// the road a tapped goods takes, the free-package claim's answers and the VIP band's texts.

#include <gtest/gtest.h>

#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/account/AccountNames.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/Badges.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/pay/buy/GoodsBuyAlertLayer.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"
#include "app/views/store/GoodsListView.h"
#include "app/views/store/StoreRootLayer.h"
#include "app/views/store/StoreTabMenus.h"
#include "app/views/store/StoreVipInfoNode.h"
#include "app/views/vip/VipViews.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"

namespace mj::purchasetest {
namespace {

// Each test opens the shop through open() and then either taps nodes like a player or calls the
// root layer's handlers directly. Expected lists come from the store manager, so they follow the
// shipped goods table. The controller stays in a member because dialogs and toasts are read
// through it.
class StoreScreenTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    useRealArt();
    registerVipViews();
    // The marked tab is static and outlives a scene, so without this reset a tab picked in one
    // test would still be the remembered one in the next.
    StoreRootLayer::markTabId() = StoreTabId::kGold;
  }
  // Enters the scene anew with the given arguments and runs 30 frames before handing out the root
  // layer. The result is null when the scene did not come up, so callers assert on it first. A
  // second call replaces the controller of the first.
  std::shared_ptr<StoreRootLayer> open(const Value& args = Value()) {
    controller = enter<StoreController>("StoreScene", args);
    if (!controller) return nullptr;
    frames(30);
    return controller->getStoreRootLayer();
  }
  // The ids of the goods the grid lists, in order.
  static std::vector<std::int64_t> listed(const StoreRootLayer& root) {
    // Reads the list's data source and not its drawn cells, so rows scrolled out of sight count
    // too. The two offers that are not table goods show up here with their negative ids, -1 for
    // the video and -2 for the free package.
    std::vector<std::int64_t> ids;
    for (const auto& g : root.getListView()->getDataSource()) ids.push_back(g->getId());
    return ids;
  }
  // The manager's own answer for a sub tab, in its order; comparing it with listed() checks both
  // the choice of goods and their order.
  static std::vector<std::int64_t> goodsOfSubTab(std::int64_t subTab) {
    std::vector<std::int64_t> ids;
    for (const auto& g : gMgr().getStoreManager().getGoodsDataArrWithSubTid(subTab)) ids.push_back(g->getId());
    return ids;
  }
  // Gives null for an id the manager does not list, so pass only ids of existing tabs when the
  // result goes straight into a selection call.
  static std::shared_ptr<StoreTabData> tab(std::int64_t id) {
    for (const auto& t : gMgr().getStoreManager().getTabDataArr())
      if (t->getTId() == id) return t;
    return nullptr;
  }
  std::shared_ptr<StoreController> controller;
};

// When the seconds divide evenly by 60, one minute is borrowed and shown as 60 seconds: 2940 is 49
// minutes and reads 48:60, while 61 has a remainder and reads plainly 01:01. An hour therefore
// never needs a third field.
TEST(StoreRules, TheCountdownReadsAWholeMinuteAsSixtySeconds) {
  const std::pair<std::int64_t, const char*> cases[] = {{3600, "59:60"}, {120, "01:60"},  {61, "01:01"}, {60, "00:60"},
                                                        {59, "00:59"},   {2940, "48:60"}, {1, "00:01"}};
  for (const auto& [seconds, shown] : cases) {
    // The text is rich label markup, and the tag with its font size is compared along with the
    // words.
    EXPECT_EQ(goodsRemainTimeText(seconds), std::string("<div1 fontsize=24>") + shown + "后领取</div1>") << seconds;
  }
}

TEST(StoreRules, RowsHoldThreeGoodsAndASpacerRowEndsTheList) {
  // An empty list has no rows at all, not even the spacer. Otherwise the count is the goods
  // divided by three, rounded up, plus one: 7 goods give 3 rows and the spacer, so 4.
  EXPECT_EQ(goodsRowCount(0), 0u);
  EXPECT_EQ(goodsRowCount(1), 2u);
  EXPECT_EQ(goodsRowCount(3), 2u);
  EXPECT_EQ(goodsRowCount(7), 4u);
  GoodsList seven;
  // Ids run from 500 to 506, so row 2 starts at index 6 and holds just 506. Row 3 is the spacer
  // and has to come back empty instead of reading past the end.
  for (int i = 0; i < 7; ++i) seven.push_back(GoodsData::make(Value::map({{"id", 500 + i}})));
  EXPECT_EQ(goodsOfRow(seven, 0).size(), 3u);
  EXPECT_EQ(goodsOfRow(seven, 2).size(), 1u);
  EXPECT_EQ(goodsOfRow(seven, 2)[0]->getId(), 506);
  EXPECT_TRUE(goodsOfRow(seven, 3).empty());
  // A narrow row keeps the 30-point margins; a wide one narrows the slots to a third of a card.
  const auto narrow = goodsCardCentres(760, 231);
  // 760 less two margins of 30 leaves 700, a slot of about 233.3, which still holds a card 231
  // wide; the first centre is half a slot in from the margin.
  EXPECT_FLOAT_EQ(narrow[0], 30 + (700.0f / 3) / 2);
  const auto wide = goodsCardCentres(1400, 231);
  // A third of 1400 less its margins would be about 446.7, so the slot is held at the card plus a
  // third of its width, 231 + 77 = 308. The three slots are then centred, which puts the middle
  // card at 700.
  const float slot = 231 + 77;
  EXPECT_FLOAT_EQ(wide[1] - wide[0], slot);
  EXPECT_FLOAT_EQ(wide[1], 700);
}

TEST(StoreRules, TheYuanStillMissingIsWrittenInItsShortestForm) {
  // Ten points make one yuan, and a decimal is written only when there is one: 30 points read 3,
  // 45 read 4.5.
  EXPECT_EQ(vipYuanText(30), "3");
  EXPECT_EQ(vipYuanText(45), "4.5");
  EXPECT_EQ(vipYuanText(317), "31.7");
  EXPECT_EQ(StoreVipInfoNode::getBonusText(10), "赠送10%");
}

TEST_F(StoreScreenTest, TheEntryChoosesTheTabAndSubTab) {
  struct Case {
    const char* what;
    Value args;
    std::int64_t tab;
    // Empty means that no sub tab is selected at all, as on the gold tab. That differs from the
    // item tab, which has 303 selected although its strip is hidden.
    std::optional<std::int64_t> subTab;
    bool strip;
  };
  // The order of the cases matters. The last one passes tab 2 but expects tab 3, because
  // isPopScene makes the shop ignore the argument and take the marked tab, which the case before
  // it left at 3.
  const Case cases[] = {
      {"no arguments: gold", Value(), StoreTabId::kGold, std::nullopt, false},
      {"the equipment tab and its third sub tab", Value::map({{"tabId", 4}, {"subTabId", 403}}), 4, 403, true},
      {"the equipment tab: its first sub tab", Value::map({{"tabId", 4}}), 4, 401, true},
      {"the item tab keeps one sub tab: no strip", Value::map({{"tabId", 3}, {"subTabId", 303}}), 3, 303, false},
      {"back from a later scene: the tab chosen last", Value::map({{"isPopScene", true}, {"tabId", 2}}), 3, 303, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto root = open(k.args);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getSelectedTabId(), k.tab);
    EXPECT_EQ(root->getSelectedSubTabId(), k.subTab);
    EXPECT_FALSE(root->getActionSubTabId()) << "the request is applied once";
    EXPECT_EQ(root->getSubTabMenuNode()->isVisible(), k.strip);
    // Only a tab with a selected sub tab can be compared this way; the gold tab has no sub tab to
    // ask the manager for.
    if (k.subTab) { EXPECT_EQ(listed(*root), goodsOfSubTab(*k.subTab)); }
    // The grid hangs under the strip when there is one, and stands on the VIP band.
    const float top = k.strip ? StoreRootLayer::kGridTopUnderStrip : StoreRootLayer::kGridTop;
    // Positions count from the bottom of a screen 640 high. The grid starts at the band's height
    // and takes what is left below its top offset, so it neither overlaps the band nor leaves a
    // gap above it.
    EXPECT_FLOAT_EQ(root->getListView()->getContentSize().height, 640 - top - StoreVipInfoNode::kSize.height);
    EXPECT_FLOAT_EQ(root->getListView()->getPositionY(), StoreVipInfoNode::kSize.height);
    auto cell = root->getTabMenuNode()->getSelectedTabCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getData()->getTId(), k.tab);
    EXPECT_TRUE(cell->getSelected());
  }
}

// An unknown id does not fall back to the gold tab: the scene still opens, but with no goods and
// no highlighted cell.
TEST_F(StoreScreenTest, ATabUnknownToTheMenuLeavesTheGridEmpty) {
  auto root = open(Value::map({{"tabId", 99}}));
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(listed(*root).empty());
  EXPECT_EQ(root->getTabMenuNode()->getSelectedTabCell(), nullptr);
}

TEST_F(StoreScreenTest, PickingTabsAndSubTabsListsTheirGoodsAndAReloadKeepsThePlayersSubTab) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  const auto goldGoods = listed(*root);
  ASSERT_FALSE(goldGoods.empty());
  // The selected tab again: nothing changes.
  auto gold = root->getTabMenuNode()->getSelectedTabCell();
  ASSERT_NE(gold, nullptr);
  tapNode(*gold);
  EXPECT_EQ(listed(*root), goldGoods);
  // The equipment tab starts at its first sub tab; a sub tab's goods follow a click on it.
  root->tabMenuDidSelectedTab(*root->getTabMenuNode(), tab(4));
  frames(2);
  EXPECT_EQ(root->getSelectedSubTabId(), 401);
  EXPECT_EQ(listed(*root), goodsOfSubTab(401));
  std::shared_ptr<StoreSubTabCell> third;
  // The cell is looked up by its tab id among the container's children, and the cast skips
  // children of another type, so the test does not depend on the order of the strip.
  for (const auto& child : root->getSubTabMenuNode()->getGridView()->getContainer()->getChildren())
    if (auto c = std::dynamic_pointer_cast<StoreSubTabCell>(child); c && c->getData()->getTId() == 403) third = c;
  ASSERT_NE(third, nullptr);
  third->click(false);
  EXPECT_EQ(root->getSelectedSubTabId(), 403);
  EXPECT_EQ(listed(*root), goodsOfSubTab(403));
  EXPECT_TRUE(third->getSelected());
  // A VIP change reloads the screen: the player's sub tab stays.
  gMgr().getVipManager().updateVipInfo(2, 90);
  root->handleVipChange(Value());
  EXPECT_EQ(root->getSelectedSubTabId(), 403);
  EXPECT_EQ(listed(*root), goodsOfSubTab(403));
  // Another tab clears the sub tab; coming back starts at the first one again.
  root->tabMenuDidSelectedTab(*root->getTabMenuNode(), tab(1));
  root->tabMenuDidSelectedTab(*root->getTabMenuNode(), tab(4));
  EXPECT_EQ(root->getSelectedSubTabId(), 401);
  EXPECT_EQ(StoreRootLayer::markTabId(), 4);
}

TEST_F(StoreScreenTest, TheControllerSwitchesTabsWithTheHighlight) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  // One call has to move three things together: the root's tab, its sub tab and the highlighted
  // cell of the menu.
  controller->changeStoreTab(4, 402);
  EXPECT_EQ(root->getSelectedTabId(), 4);
  EXPECT_EQ(root->getSelectedSubTabId(), 402);
  auto cell = root->getTabMenuNode()->getSelectedTabCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getData()->getTId(), 4);
  // Zero stands for no sub tab, since the gold tab has none; the strip left from tab 4 must
  // disappear.
  controller->changeStoreTab(StoreTabId::kGold, 0);
  EXPECT_EQ(root->getTabMenuNode()->getSelectedTabCell()->getData()->getTId(), StoreTabId::kGold);
  EXPECT_FALSE(root->getSubTabMenuNode()->isVisible());
}

TEST_F(StoreScreenTest, TheDiamondDialogsBuyExperienceSwitchesTheShopToTheExperienceSubTab) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  // The item's level is raised before the dialog is built. The confirm button is then expected to
  // lead to sub tab 303 of the item tab, where experience is sold, instead of buying the goods.
  goods(801)->getItemConfig()->setLevel(50);
  auto dialog = std::dynamic_pointer_cast<GoodsBuyAlertLayer>(
      controller->getAlertRootLayer()->showGoodsBuyAlert(goods(801), "商城"));
  ASSERT_NE(dialog, nullptr);
  // The dialog gets its frames before the tap, because tapNode aims at the button where it stands
  // on the screen.
  frames(30);
  tapNode(*dialog->getConfirmButton());
  EXPECT_EQ(root->getSelectedTabId(), StoreTabId::kItem);
  EXPECT_EQ(root->getSelectedSubTabId(), 303);
  EXPECT_EQ(listed(*root), goodsOfSubTab(303));
  EXPECT_EQ(root->getTabMenuNode()->getSelectedTabCell()->getData()->getTId(), StoreTabId::kItem);
}

TEST_F(StoreScreenTest, ATabCellShowsItsRedPointOrBubble) {
  struct Case {
    bool hasRedPoint;
    std::int64_t number;
    Value bubble;
    std::optional<std::string> point;  // the red point's text when shown
    bool bubbleShown;
  };
  // The flag gates both badges, so with it off neither the number 9 nor the bubble text shows.
  // With it on, a number above zero wins over a bubble and is cut to 99+ beyond two digits; the
  // bubble needs a zero number and a text of its own.
  const Case cases[] = {
      {true, 150, Value("新"), "99+", false},         {true, 7, Value(), "7", false},
      {true, 0, Value("返利"), std::nullopt, true},   {true, 0, Value(), std::nullopt, false},
      {false, 9, Value("返利"), std::nullopt, false},
  };
  auto root = open();
  ASSERT_NE(root, nullptr);
  for (const Case& k : cases) {
    // The record is made up for the cell and never enters the manager, so the shop's real tabs
    // keep their badges. Its empty picture name is there for the icon check at the end.
    auto record = StoreTabData::make(Value::map({{"tid", 9}, {"name", "测试"}, {"image", ""}}));
    record->setHasRedPoint(k.hasRedPoint);
    record->setRedPointNum(k.number);
    record->setRedBubble(k.bubble);
    auto cell = StoreTabCell::create();
    cell->resetData(record);
    SCOPED_TRACE(k.number);
    EXPECT_EQ(cell->getRedPoint()->isVisible(), k.point.has_value());
    if (k.point) { EXPECT_EQ(cell->getRedPoint()->getLabel()->getString(), *k.point); }
    EXPECT_EQ(cell->getBubble()->isVisible(), k.bubbleShown);
    EXPECT_FALSE(cell->getSprite()->isVisible()) << "no picture name, no icon";
  }
}

TEST_F(StoreScreenTest, AStripDrawsItsEndsAndMiddles) {
  auto strip = StoreSubTabMenuNode::create(880);
  strip->reloadListView(gMgr().getStoreManager().getSubTabDataArrByTabId(4));
  const auto& grid = strip->getGridView();
  std::vector<int> types;
  // Grid cells are counted from 1. The first cell draws type 1, the last type 2 and those between
  // type 3, and the view shrinks to its content: 6 cells of 122 take 732 of the 880 offered.
  for (int i = 1; i <= 6; ++i)
    types.push_back(std::dynamic_pointer_cast<StoreSubTabCell>(grid->getCell(i))->getIndexType());
  EXPECT_EQ(types, (std::vector<int>{1, 3, 3, 3, 3, 2}));
  EXPECT_FLOAT_EQ(grid->getViewSize().width, 6 * 122.0f);
  // A lone sub tab is first and last at once, and the last one's drawing wins.
  strip->reloadListView({gMgr().getStoreManager().getSubTabDataArrByTabId(4).front()});
  EXPECT_EQ(std::dynamic_pointer_cast<StoreSubTabCell>(grid->getCell(1))->getIndexType(), StoreSubTabCell::kLast);
  strip->reloadListView({});
  EXPECT_EQ(grid->getCell(1), nullptr);
}

TEST_F(StoreScreenTest, SevenGoodsFillRowsOfThreeThreeAndOneOverTheSpacer) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  GoodsList seven;
  for (const auto& g : gMgr().getStoreManager().getGoodsDataArrWithTid(StoreTabId::kGold))
    if (seven.size() < 7) seven.push_back(g);
  // Guards the row counts below: with fewer than seven gold goods in the table they would fail for
  // the wrong reason.
  ASSERT_EQ(seven.size(), 7u);
  const auto& list = root->getListView();
  list->setDataSource(seven);
  // The window is made taller than the content, three rows of 354 and a spacer of 100 make 1162 of
  // 2000, so that all four rows exist as cells at the same time. The second argument is the
  // spacer's height, checked further down.
  list->resetSize({880, 2000}, 100);
  list->reloadListView(false);
  std::vector<std::shared_ptr<GoodsRowCell>> rows;
  for (std::size_t r = 0; r < 4; ++r) {
    auto row = std::dynamic_pointer_cast<GoodsRowCell>(list->getTableView()->cellAtIndex(r));
    ASSERT_NE(row, nullptr) << r;
    rows.push_back(row);
  }
  // A row keeps its card nodes and hides the unused ones, so visibility is counted and not the
  // number of cards.
  const auto shown = [](const GoodsRowCell& row) {
    int n = 0;
    for (const auto& card : row.getCellArr()) n += card->isVisible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(*rows[0]), 3);
  EXPECT_EQ(shown(*rows[2]), 1);
  EXPECT_TRUE(rows[2]->getShelf()->isVisible());
  EXPECT_EQ(shown(*rows[3]), 0);
  EXPECT_FALSE(rows[3]->getShelf()->isVisible());
  EXPECT_FLOAT_EQ(list->cellSizeForTable(3).height, 100);
  EXPECT_FLOAT_EQ(list->cellSizeForTable(0).height, 354);
  // Without goods the spacer goes as well, in line with the row count of zero for an empty list.
  list->setDataSource({});
  list->reloadListView(false);
  EXPECT_EQ(list->getTableView()->cellAtIndex(0), nullptr);
}

TEST_F(StoreScreenTest, TheRateLineStandsClearAboveThePriceButton) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  // The rate line is hidden while this switch is off, so it must be on before the card is filled.
  params[std::string(kConfigGoodsOtherInfoOpen)] = true;
  addGoods(Value::map({{"id", 9001}, {"name", "测试金币"}, {"rmb", 6}, {"priceRatioDesc", "1元=1000金币"}}));
  auto card = GoodsCell::create();
  card->resetData(goods(9001));
  const auto& rate = card->getPriceDescLabel();
  const auto& button = card->getShowBtn();
  ASSERT_TRUE(rate->isVisible());
  ASSERT_NE(button, nullptr);
  const eng::Rect rateBox = rate->getBoundingBox();
  const eng::Rect buttonBox = button->getBoundingBox();
  // A label with an empty box could pass the position checks without drawing anything, so its
  // height is checked first.
  ASSERT_GT(rateBox.size.height, 0.0f);
  // Both stand in the card's face: the line's lowest point is above the button's top edge.
  EXPECT_GE(rateBox.getMinY(), buttonBox.getMaxY()) << "the rate line is drawn behind the price button";
  EXPECT_LE(rateBox.getMaxY(), card->getContentSize().height);
}

TEST_F(StoreScreenTest, ACardShowsItsMarkAndFirstPurchaseTextOnlyWithTheSwitchOn) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  // Carries a subtitle and a first-purchase bonus together, to show which of the two takes the one
  // description line.
  addGoods(Value::map({{"id", 9001},
                       {"name", "测试金币"},
                       {"rmb", 6},
                       {"storeCellFlagType", 2},
                       {"storeSubTitle", "副标题"},
                       {"priceRatioDesc", "1元=1000金币"},
                       {"firstItems", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}}));
  // It has no price in money or diamonds, which makes it free. Its flag 5 shows no mark on the
  // priced goods 9003, so the mark seen on this one comes from being free.
  addGoods(Value::map({{"id", 9002}, {"name", "白送"}, {"storeCellFlagType", 5}}));
  addGoods(Value::map({{"id", 9003}, {"name", "无标"}, {"rmb", 1}, {"storeCellFlagType", 5}}));
  auto card = GoodsCell::create();
  // The same card is filled twice, first with the switch on, so the second pass also proves that a
  // refill hides what the first one showed. The mark stays visible in both passes; only the two
  // text lines follow the switch.
  for (bool on : {true, false}) {
    params[std::string(kConfigGoodsOtherInfoOpen)] = on;
    SCOPED_TRACE(on);
    card->resetData(goods(9001));
    EXPECT_EQ(card->getTitleLabel()->getString(), "测试金币");
    EXPECT_TRUE(card->getMarkNode()->isVisible());
    EXPECT_EQ(card->getDescLabel()->isVisible(), on);
    EXPECT_EQ(card->getPriceDescLabel()->isVisible(), on);
    if (on) {
      EXPECT_TRUE(showsText(*card->getDescLabel(), "首次购买")) << "never bought: the bonus in place of the subtitle";
      EXPECT_TRUE(showsText(*card->getDescLabel(), "额外赠送3000"));
    }
  }
  params[std::string(kConfigGoodsOtherInfoOpen)] = true;
  // A free goods takes the free mark and the red point; flag 5 shows no mark.
  card->resetData(goods(9002));
  EXPECT_TRUE(card->getMarkNode()->isVisible());
  EXPECT_TRUE(card->getRedPointNode()->isVisible());
  card->resetData(goods(9003));
  EXPECT_FALSE(card->getMarkNode()->isVisible());
  EXPECT_FALSE(card->getRedPointNode()->isVisible());
}

TEST_F(StoreScreenTest, TheVideoOfferCountsDownAnHourAfterItsLastAwardAndRefusesTapsMeanwhile) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  const std::int64_t now = RZTime::GetCurrentTime();
  // The last award lies 600 seconds back, which leaves 3600 - 600 = 3000 seconds. That is exactly
  // 50 minutes and so reads 49:60.
  gMgr().getAdvertisementManager().setAdsInfo(
      Value::map({{"posList", Value::list({Value::map({{"positionId", 17}, {"lastAwardTime", now - 600}})})},
                  {"adInfoList", Value::list()}}));
  auto video = GoodsData::make(Value::map({{"id", -1}, {"name", "免费金币"}}));
  auto card = GoodsCell::create();
  // The card joins the running scene because its countdown moves with the frames; a card outside
  // the scene would keep its first text.
  root->addChild(card, 50);
  card->resetData(video);
  EXPECT_EQ(card->getRemainTime(), 3000);
  EXPECT_TRUE(showsText(*card->getPriceLabel(), "49:60后领取")) << "ten minutes after the award";
  EXPECT_FALSE(card->getRedPointNode()->isVisible());
  card->cellOnClicked(*card->getCardButton());
  frames(2);
  EXPECT_EQ(toastTexts(*controller), std::vector<std::string>{"视频观看倒计时尚未结束"});
  // It ticks on the server clock; at the hour's end the offer reads "免费领取" again.
  env_->deviceNow += 1000;
  frames(70);
  EXPECT_TRUE(showsText(*card->getPriceLabel(), "33:20后领取"));
  // Together with the first 600 and the 1000 before, this makes exactly 3600 seconds, so the offer
  // is already free at the hour itself and not a second later.
  env_->deviceNow += 2000;
  frames(70);
  EXPECT_EQ(card->getRemainTime(), 0);
  EXPECT_TRUE(showsText(*card->getPriceLabel(), "免费领取"));
  EXPECT_TRUE(card->getRedPointNode()->isVisible());
  // Without a record of the position the offer shows no countdown.
  gMgr().getAdvertisementManager().setAdsInfo(Value());
  card->resetData(video);
  EXPECT_EQ(card->getRemainTime(), 0);
  EXPECT_TRUE(showsText(*card->getPriceLabel(), "免费领取"));
}

TEST_F(StoreScreenTest, TheVideoOfferHeadsTheGoldTabAheadOfTheFreePackageAndIsReportedOnce) {
  // Both offers are made possible before the scene opens, so the test shows that the video takes
  // precedence over the free package.
  gMgr().getStoreManager().setFreePackageOpen(true);
  commerceServices().adAllowed = [](std::int64_t position) { return position == StoreManager::kVideoAdPosition; };
  auto root = open();
  ASSERT_NE(root, nullptr);
  auto ids = listed(*root);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), -1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), -2), 0) << "never both offers";
  // The manager's cached list holds no offer.
  for (const auto& g : gMgr().getStoreManager().getGoodsDataArrWithTid(StoreTabId::kGold)) EXPECT_GT(g->getId(), 0);
  // Two reloads build the gold list again with the offer at its head, yet the shown event must
  // stay at one; otherwise each refresh would inflate the statistics.
  root->reloadView();
  root->handleVipChange(Value());
  EXPECT_EQ(stLabels(kLEAdVideoBtnShowed).size(), 1u);
  // Other tabs list their goods unchanged.
  root->tabMenuDidSelectedTab(*root->getTabMenuNode(), tab(StoreTabId::kDiamond));
  ids = listed(*root);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 0);
  // While the award of a watched video is awaited, a tap starts no second video but is reported.
  root->handleAdPlayEnd(Value::map({{"code", 200}, {"positionId", 17}}));
  EXPECT_EQ(root->getVideoAdStatus(), 1);
  auto card = GoodsCell::create();
  card->resetData(gMgr().getStoreManager().getVideoGoodsData());
  root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
  EXPECT_EQ(stLabels(kLEAdVideoBtnClicked).size(), 1u);
  EXPECT_TRUE(controller->getAlertRootLayer()->getAlertArr().empty());
  root->handleAdShowed(Value::map({{"positionId", 17}}));
  EXPECT_EQ(root->getVideoAdStatus(), 1) << "a shown event does not end the wait";
  // Even a failed answer, code 500 here, ends the wait. If only a success did, one refused award
  // would block the offer for as long as the screen is open.
  root->handleGetAdAward(Value::map({{"code", 500}, {"positionId", 17}}));
  EXPECT_EQ(root->getVideoAdStatus(), 0);
}

TEST_F(StoreScreenTest, TheCustomerServiceLineOpensTheContactDialog) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->getContactButton(), nullptr);
  EXPECT_TRUE(showsText(*root->getContactButton(), "客服热线"));
  tapNode(*root->getContactButton());
  frames(2);
  // The newest dialog is at the back of the array, which is why the tests look there for what a
  // tap has just opened.
  const auto& alerts = controller->getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(alerts.empty());
  EXPECT_TRUE(showsText(*alerts.back(), "客服电话")) << "the contact dialog";
}

TEST_F(StoreScreenTest, ATappedGoodsTakesItsRoad) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  addGoods(Value::map({{"id", 9011}, {"name", "钻石货"}, {"diamond", 30}}));
  addGoods(Value::map({{"id", 9012}, {"name", "现金货"}, {"rmb", 6}}));
  struct Case {
    const char* what;
    std::int64_t goods;
    bool storeConfirm;
    bool quickRecharge;  // the quick recharge offer on top afterwards, else the diamond purchase
  };
  // The price decides the road. Diamond goods lead to their purchase dialog whether the
  // confirmation is on or off; the switch matters only for goods sold for money.
  const Case cases[] = {
      {"diamond goods, confirmation on", 9011, true, false},
      {"diamond goods, confirmation off", 9011, false, false},
      {"money goods, confirmation on: the quick recharge offer", 9012, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    params[std::string(kConfigPayIsNeedStoreConfirm)] = k.storeConfirm;
    auto card = GoodsCell::create();
    card->resetData(goods(k.goods));
    root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
    frames(2);
    const auto& alerts = controller->getAlertRootLayer()->getAlertArr();
    ASSERT_FALSE(alerts.empty());
    if (k.quickRecharge) {
      ASSERT_NE(std::dynamic_pointer_cast<QuickRechargeAlertLayer>(alerts.back()), nullptr);
      EXPECT_EQ(alerts.back()->getId(), AlertId::kPayAlert);
      EXPECT_TRUE(showsText(*alerts.back(), "现金货"));
    } else {
      ASSERT_NE(std::dynamic_pointer_cast<GoodsBuyAlertLayer>(alerts.back()), nullptr);
      EXPECT_TRUE(showsText(*alerts.back(), "钻石货"));
    }
    // The loop runs over a copy, since hiding a dialog can take it out of the live array being
    // walked. Clearing them keeps the next case's back() from finding an old dialog.
    for (const auto& a : std::vector(alerts)) a->hide(false);
    frames(2);
  }
  // Money goods without the confirmation go to the purchase flow, which starts with the bridge's
  // pay call or a dialog of the flow, never the shop's quick recharge.
  params[std::string(kConfigPayIsNeedStoreConfirm)] = false;
  auto card = GoodsCell::create();
  card->resetData(goods(9012));
  root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
  frames(2);
  const auto& alerts = controller->getAlertRootLayer()->getAlertArr();
  // Either start of the purchase flow is accepted. What is excluded is the shop's own offer,
  // recognised by its alert id.
  EXPECT_TRUE(!bridge->payCalls.empty() || (!alerts.empty() && alerts.back()->getId() != AlertId::kPayAlert));
  // Three taps from the table and the one after it: each is reported once, whichever road it
  // takes.
  EXPECT_EQ(stLabels(kLEStoreBuyClicked).size(), 4u);
}

TEST_F(StoreScreenTest, TheFreePackageIsClaimedOnceAtATimeAndATakenOneLeavesTheList) {
  gMgr().getStoreManager().setFreePackageOpen(true);
  auto root = open();
  ASSERT_NE(root, nullptr);
  ASSERT_FALSE(listed(*root).empty());
  ASSERT_EQ(listed(*root).front(), -2) << "no video offer: the free package heads the gold tab";
  auto card = GoodsCell::create();
  card->resetData(gMgr().getStoreManager().getFreePackageGoodsData());
  // Offline the claim cannot be sent: the mark is dropped and a later tap tries again.
  server.online = false;
  root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
  EXPECT_FALSE(root->getIsGetFreePackageAwarding());
  server.online = true;
  root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
  EXPECT_TRUE(root->getIsGetFreePackageAwarding());
  // The third tap falls while the claim is awaiting its answer, so it must not send another
  // request. The count of one also shows that the offline attempt did not reach the server.
  root->goodsListCellDidClicked(*root->getListView(), *card, nullptr);
  EXPECT_EQ(server.count("shopping_get_free_package_award"), 1u);
  frames(2);
  EXPECT_EQ(toastTexts(*controller), std::vector<std::string>{"免费礼包领取中"});
  // Taken today already: the toast, the package leaves the gold tab, the claim ends.
  ASSERT_TRUE(server.answer("shopping_get_free_package_award", Value::map({{"code", 2038}})));
  frames(2);
  EXPECT_FALSE(root->getIsGetFreePackageAwarding());
  const auto toasts = toastTexts(*controller);
  // The toast is searched for among all of them, because the earlier one about the running claim
  // may still be on the screen.
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "您今天已经领取过该免费礼包了"), toasts.end());
  ASSERT_FALSE(listed(*root).empty());
  EXPECT_NE(listed(*root).front(), -2);
}

TEST_F(StoreScreenTest, TheVipBandTellsWhereThePlayerStands) {
  struct Case {
    std::int64_t level, points;
    const char* tip;
    const char* figures;
    const char* upper;
    const char* lower;
    bool grey;
    bool fill;
  };
  const std::int64_t top = VipManager::kMaxVipLevel;
  // The top mark is read from the manager, so the expectation follows the level table if its
  // figures change.
  const auto topMark = [] {
    return gMgr().getVipManager().getVipDataByLevel(VipManager::kMaxVipLevel)->getMaxIntegral();
  };
  // The tip turns the missing points into yuan: at level 2 with 83 of 400 points, 317 are missing,
  // which is 31.7 yuan. Points beyond the level's own mark are capped, so 90 at level 1 reads
  // 80/80. The lower row names level 3 for all levels in the table.
  const Case cases[] = {
      {0, 0, "任意消费3元，可免费提升至贵族1", "0/30", "当前非贵族购买金币", "升级到贵族3购买金币", true, false},
      {1, 50, "任意消费3元，可免费提升至贵族2", "50/80", "当前贵族1购买金币", "升级到贵族3购买金币", false, true},
      {2, 83, "任意消费31.7元，可免费提升至贵族3", "83/400", "当前贵族2购买金币", "升级到贵族3购买金币", false, true},
      {1, 90, "您的贵族已达到满级", "80/80", "当前贵族1购买金币", "升级到贵族3购买金币", false, true},
  };
  auto root = open();
  ASSERT_NE(root, nullptr);
  const auto& band = root->getVipInfoNode();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level * 1000 + k.points);
    gMgr().getVipManager().updateVipInfo(k.level, k.points);
    // Changing the manager does not redraw the band by itself; the root has to be told.
    root->updateVipInfo();
    EXPECT_EQ(band->getLevelUpTipLabel()->getString(), k.tip);
    EXPECT_EQ(band->getNumberLabelNode()->getLabel()->getString(), k.figures);
    EXPECT_EQ(band->getCurrentVipLabel()->getString(), k.upper);
    EXPECT_EQ(band->getNextVipLabel()->getString(), k.lower);
    EXPECT_EQ(isGray(*band->getVipIconNode()), k.grey);
    EXPECT_EQ(band->getLevelProgressNode()->getFill()->isVisible(), k.fill);
    EXPECT_TRUE(band->getNextBonusLabel()->isVisible());
  }
  // The top level: full bar capped at its mark, the lower row without a bonus.
  gMgr().getVipManager().updateVipInfo(top, topMark() + 500);
  root->updateVipInfo();
  EXPECT_EQ(band->getLevelUpTipLabel()->getString(), "您的贵族已达到满级");
  EXPECT_EQ(band->getNumberLabelNode()->getLabel()->getString(),
            std::to_string(topMark()) + "/" + std::to_string(topMark()));
  EXPECT_FLOAT_EQ(band->getLevelProgressNode()->getFillWidth(), 300);
  EXPECT_EQ(band->getNextVipLabel()->getString(), "购买金币赠送已到最大比例");
  EXPECT_FALSE(band->getNextBonusLabel()->isVisible());
}

// The own profile answer (the user manager installs its VIP level, then posts the answer with
// isSelfInfo) redraws the band; another player's profile answer leaves it.
TEST_F(StoreScreenTest, TheVipBandFollowsTheOwnProfileAnswerOnly) {
  gMgr().getVipManager().updateVipInfo(1, 30);
  auto root = open();
  ASSERT_NE(root, nullptr);
  const auto& band = root->getVipInfoNode();
  const std::string first = band->getNumberLabelNode()->getLabel()->getString();
  EXPECT_EQ(first, "30/80");
  // The new level is installed before either message is sent. The band still showing 30/80 after
  // the first message therefore proves that the message was ignored, not that there was nothing
  // new to show.
  gMgr().getVipManager().updateVipInfo(2, 90);
  sendMsg(kEventDidResponseUserInfo, Value::map({{"data", Value::map()}, {"code", 200}, {"isSelfInfo", false}}));
  EXPECT_EQ(band->getNumberLabelNode()->getLabel()->getString(), first) << "another player's profile";
  sendMsg(kEventDidResponseUserInfo, Value::map({{"data", Value::map()}, {"code", 200}, {"isSelfInfo", true}}));
  EXPECT_EQ(band->getNumberLabelNode()->getLabel()->getString(), "90/400");
}

TEST_F(StoreScreenTest, TheVipBandKeepsTouchesFromTheGoodsAndItsButtonOpensTheVipDialog) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  const auto& band = root->getVipInfoNode();
  // A goods card lies under the band: a tap on the band starts no purchase.
  const eng::Vec2 onBand = band->convertToWorldSpace({200, 47});
  tap(onBand);
  frames(2);
  EXPECT_TRUE(controller->getAlertRootLayer()->getAlertArr().empty());
  const auto& button = band->getPrivilegeButton();
  ASSERT_NE(button, nullptr);
  // The band stops touches from reaching the goods, but its own button must still receive them.
  tapNode(*button);
  frames(2);
  const auto& alerts = controller->getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back()->getId(), AlertId::kVipAlertLayer);
}

TEST_F(StoreScreenTest, TheScreenIsDrawnFromItsArt) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  // This relies on the real art switched on in SetUp; the check covers the gold tab, the one that
  // open() shows without arguments.
  EXPECT_EQ(placeholdersIn(*root), 0);
}

}  // namespace
}  // namespace mj::purchasetest
