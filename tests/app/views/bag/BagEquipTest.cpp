// The bag's equipment panel and picker: what the panel shows of the worn items, the slots' taps
// (the worn item's detail or the picker), the picker's cells and take-off choice, wearing and
// taking off through the bag controller, the panel keeping its touches, the table dialog's
// panel, and the drawn panel and picker.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../pay/PurchaseTestSupport.h"
#include "BagShots.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EquipPartIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/bag/BagRootLayer.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"
#include "app/views/seat/HandNodeBase.h"
#include "engine/nodes/Label.h"
#include "engine/render/Texture.h"

namespace mj::purchasetest {
namespace {

// Checks which cells the picker shows and what taps on the panel and picker lead to. The first
// tests feed hand-made lists straight to equipPickerSlots and sortEquipPickerEntries. The others
// share a fixture that loads the bag and the worn items through the test server, enters BagScene
// and returns the panel; they then tap slots and cells, read the request that was sent, answer it
// and look at the panel again. The loading has to come before the scene, and some frames have to
// run before popups and redrawn slots are read.
BagItemPtr entry(std::int64_t id) {
  auto e = std::make_shared<BagItemData>();
  e->id = id;
  e->count = 1;
  return e;
}

// Turns each slot into a short string, so a whole grid is compared at once: order, padding and
// number of cells. The entry is tested before the take-off flag, so a slot with an entry prints
// its id whatever the flag says.
std::vector<std::string> describe(const std::vector<EquipPickSlot>& slots) {
  std::vector<std::string> out;
  for (const auto& s : slots) out.push_back(s.entry ? std::to_string(s.entry->id) : s.uninstall ? "off" : "-");
  return out;
}

TEST(EquipPickerSlots, TheWornItemIsSkippedAndTheTakeOffChoiceFollowsTheOthers) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> ids;
    // Zero stands for nothing worn, and no list here holds an id 0.
    std::int64_t worn;
    std::vector<std::string> cells;
  };
  // Every expected grid has nine cells. With {9, 1, 2, 3} and 9 worn, the 9 is skipped, 1, 2 and 3
  // take three cells, "off" takes the fourth and five stay empty. With ten entries, the nine left
  // after the skip fill the grid, so the take-off choice has no cell. An id that is worn but not
  // listed gives no take-off choice either.
  const Case cases[] = {
      {"nothing worn: no take-off", {1, 2, 3}, 0, {"1", "2", "3", "-", "-", "-", "-", "-", "-"}},
      {"worn first, three others", {9, 1, 2, 3}, 9, {"1", "2", "3", "off", "-", "-", "-", "-", "-"}},
      {"worn in the middle", {1, 9, 2}, 9, {"1", "2", "off", "-", "-", "-", "-", "-", "-"}},
      {"worn last", {1, 2, 9}, 9, {"1", "2", "off", "-", "-", "-", "-", "-", "-"}},
      {"worn alone", {9}, 9, {"off", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"worn and nine others: all nine, no take-off",
       {9, 1, 2, 3, 4, 5, 6, 7, 8, 10},
       9,
       {"1", "2", "3", "4", "5", "6", "7", "8", "10"}},
      {"worn elsewhere (not in the list): no take-off", {1, 2}, 9, {"1", "2", "-", "-", "-", "-", "-", "-", "-"}},
      {"empty bag", {}, 0, {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    BagItemList list;
    for (auto id : k.ids) list.push_back(entry(id));
    EXPECT_EQ(describe(equipPickerSlots(list, k.worn)), k.cells);
  }
}

TEST(EquipPickerSlots, EntriesGoByQualityThenRisingId) {
  // 3105 (quality 5) before 3104 (4), then 3102 and 3103 (both 3) by id, 3101 (2) last.
  BagItemList list;
  // The order is mixed on purpose: 3103 stands before 3102 though both have quality 3, so a sort
  // by quality alone that kept equal entries in place would fail. The entries carry just an id and
  // a count, so the quality has to be found from the id.
  for (auto id : {3101, 3103, 3104, 3102, 3105}) list.push_back(entry(id));
  sortEquipPickerEntries(list);
  std::vector<std::int64_t> ids;
  for (const auto& e : list) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3105, 3104, 3102, 3103, 3101}));
}

// A test calls open() first, because it sets the controller that picker() and detail() search for
// popups.
class BagEquipTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerBagViews();
  }
  // The request goes out first, so that the server has something to answer. ASSERT_TRUE leaves
  // just this helper when it fails; the calling test goes on.
  void loadEquips(const Value& equips) {
    gMgr().getBagManager().requestEquipInfo(uid);
    ASSERT_TRUE(server.answer("backpack_get_equip_info", Value::map({{"code", 200}, {"equips", equips}})));
  }
  // The worn record has a count of 1 whatever the bag holds, which lets a test tell the two counts
  // apart.
  static Value worn(std::int64_t part, std::int64_t id) {
    return Value::map({{"partId", part}, {"item", Value::map({{"id", id}, {"count", 1}})}});
  }
  // Loads the bag and the worn items before the scene is entered, so the panel is built from both.
  // The result is null when the scene can't be entered or its root is not a BagRootLayer, so tests
  // assert on it before use. Without a second argument nothing is worn.
  std::shared_ptr<BagEquipNode> open(const Value& rows, const Value& equips = Value::list()) {
    loadBag(rows);
    loadEquips(equips);
    controller = enter("BagScene");
    if (!controller) return nullptr;
    frames(10);
    auto root = std::dynamic_pointer_cast<BagRootLayer>(controller->getSceneRootLayer());
    return root ? root->getEquipNode() : nullptr;
  }
  // Both finders give null while there is no controller, so a test can assert on them even after a
  // failed open().
  std::shared_ptr<EquipPickerLayer> picker() const { return controller ? top<EquipPickerLayer>(*controller) : nullptr; }
  std::shared_ptr<ItemDetailLayer> detail() const { return controller ? top<ItemDetailLayer>(*controller) : nullptr; }
  // The names come in cell order and tell the kinds apart: equipPick_ followed by the item's id,
  // by "uninstall" or by "empty".
  static std::vector<std::string> cellNames(const EquipPickerLayer& p) {
    std::vector<std::string> out;
    for (const auto& c : p.getCellArr()) out.push_back(c->getName());
    return out;
  }
  // Keeps the entered scene's controller for the rest of the test; the popups are reached through
  // it.
  std::shared_ptr<ControllerBase> controller;
};

TEST_F(BagEquipTest, WithNothingWornThePanelShowsTheBareHandAndTheSlotsOfTheParts) {
  // The bag holds a ring: only the ring's slot carries the can-equip mark.
  auto panel = open(Value::list({bagRow(3101, 1, 7), bagRow(7201, 2)}));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getEquipCellDict().size(), 7u);
  EXPECT_EQ(panel->getEvaluation(), 0);
  EXPECT_EQ(panel->getEvaluationLabel()->getString(), "装备魅力0");
  // The background is sized from the text, the label's width plus 50, so it has to follow when the
  // charm gets more digits.
  EXPECT_FLOAT_EQ(panel->getEvaluationBg()->getContentSize().width,
                  panel->getEvaluationLabel()->getContentSize().width + 50.0f);
  EXPECT_EQ(panel->getHandNode()->getHandId(), 1);
  EXPECT_TRUE(panel->getHandNode()->getAdornList().empty());
  const std::pair<std::int64_t, const char*> names[] = {
      {kHandPartId, "手型"}, {kJiezhiPartId, "戒指"}, {kWenshenPartId, "纹身"}, {kDeskPartId, "牌桌"},
      {kCardPartId, "牌背"}, {kMiji1PartId, "秘籍"},  {kMiji2PartId, "秘籍"}};
  // The two secret book parts share one caption, so the slots are looked up by part id and not by
  // name.
  for (const auto& [part, name] : names) {
    SCOPED_TRACE(name);
    auto cell = panel->getEquipCell(part);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLabel()->getString(), name);
    // The slot's own entry and the data of its drawn item are checked apart, since an empty slot
    // has to clear both.
    EXPECT_EQ(cell->getData(), nullptr);
    EXPECT_FALSE(cell->getItemNode()->getData().has_value()) << "the part's placeholder";
    ASSERT_NE(cell->getNewMark(), nullptr);
    // Item 7201 is in the bag too, but it puts no mark on any slot.
    EXPECT_EQ(cell->getNewMark()->isVisible(), part == kJiezhiPartId);
  }
  EXPECT_EQ(panel->getWallTiles().size(), 8u);
  EXPECT_EQ(placeholdersIn(*panel), 0);
}

TEST_F(BagEquipTest, WornItemsDressTheHandAndAddTheirCharm) {
  // Skin 3002, ring 3101, tattoo 3201 and table cloth 3401 worn: 960 + 360 + 480 + 480.
  auto panel = open(Value::list({bagRow(3002, 15), bagRow(3101, 1, 7), bagRow(3201, 1, 8), bagRow(3401, 1, 9)}),
                    Value::list({worn(kWenshenPartId, 3201), worn(kJiezhiPartId, 3101), worn(kHandPartId, 3002),
                                 worn(kDeskPartId, 3401)}));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getHandNode()->getHandId(), 3002);
  // The server's answer lists the tattoo before the ring, so this order can't simply be the order
  // of the answer.
  EXPECT_EQ(panel->getHandNode()->getAdornList(), (std::vector<std::int64_t>{3101, 3201})) << "ring first";
  // The table cloth adds its 480 to the charm although it is not among the hand's adornments.
  EXPECT_EQ(panel->getEvaluation(), 960 + 360 + 480 + 480);
  EXPECT_EQ(panel->getEvaluationLabel()->getString(), "装备魅力2280");
  // The skin's slot counts what the bag holds (its days), not the worn record's one.
  auto hand = panel->getEquipCell(kHandPartId);
  ASSERT_TRUE(hand->getItemNode()->getData().has_value());
  EXPECT_EQ(hand->getItemNode()->getData()->id, 3002);
  EXPECT_EQ(hand->getItemNode()->getData()->count, 15);
  EXPECT_FALSE(hand->getNewMark()->isVisible()) << "a worn part has no can-equip mark";
  const auto desk = gMgr().getBagManager().getCurrentDeskData();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->getId(), 3401);
  EXPECT_EQ(panel->getDeskImage()->getUrl(), desk->getSmallImageUrl());
}

TEST_F(BagEquipTest, AnEmptySlotOpensThePickerAndAWornOneItsItemsDetailOncePerPause) {
  auto panel = open(Value::list({bagRow(3101, 1, 7), bagRow(3102, 1, 8), bagRow(3401, 1, 9)}),
                    Value::list({worn(kDeskPartId, 3401)}));
  ASSERT_NE(panel, nullptr);
  auto ring = panel->getEquipCell(kJiezhiPartId);
  tapNode(*ring);
  // The second tap falls into the pause after the first one, so it has to be dropped rather than
  // open another picker.
  tapNode(*ring);
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(controller->getAlertCount(), 1u) << "two taps within 0.3 s open one popup";
  EXPECT_EQ(picker()->getPartId(), kJiezhiPartId);
  // Ring 3102 has quality 3 and ring 3101 quality 2, so 3102 leads although the bag lists it
  // second.
  EXPECT_EQ(cellNames(*picker())[0], "equipPick_3102") << "the better ring first";
  EXPECT_EQ(cellNames(*picker())[1], "equipPick_3101");
  EXPECT_EQ(cellNames(*picker())[2], "equipPick_empty") << "nothing worn: no take-off choice";
  // The picker's own slot covers the touched one: the slot's corner moved 10 points left, at
  // the slot's unscaled size.
  const eng::Vec2 corner = ring->convertToWorldSpace({0.0f, 0.0f});
  const eng::Vec2 slotCentre = picker()->getEquipCell()->getPosition();
  // The added 50 is half the side of a slot 100 points wide, as a position is compared with a
  // corner. For a ring slot with its corner at (200, 300), the picker's slot has its centre at
  // (240, 350).
  EXPECT_FLOAT_EQ(slotCentre.x, corner.x - 10.0f + 50.0f);
  EXPECT_FLOAT_EQ(slotCentre.y, corner.y + 50.0f);
  // The back key closes it.
  picker()->close();
  frames(5);
  EXPECT_EQ(picker(), nullptr);

  // Lets the pause between two slot taps run out, otherwise the next tap could be dropped like the
  // second one above.
  frames(30);
  tapNode(*panel->getEquipCell(kDeskPartId));
  auto d = detail();
  ASSERT_NE(d, nullptr) << "a worn slot opens its item's detail";
  EXPECT_EQ(d->getData()->id, 3401);
  // The detail has to know the part the item is worn on, which sets it apart from a detail opened
  // without one.
  EXPECT_TRUE(d->getDidInstallPartId().has_value());
  EXPECT_EQ(picker(), nullptr);
}

TEST_F(BagEquipTest, PickingWearsTheItemAndTheTakeOffChoiceTakesTheWornOneOff) {
  auto panel = open(Value::list({bagRow(3101, 1, 7), bagRow(3102, 1, 8)}), Value::list({worn(kJiezhiPartId, 3101)}));
  ASSERT_NE(panel, nullptr);
  // A worn part opens the item detail in the bag; the picker is opened for it directly here.
  auto p = std::dynamic_pointer_cast<EquipPickerLayer>(controller->getAlertRootLayer()->showRegisteredDialog(
      AlertId::kEquipPicker, Value::map({{"partId", kJiezhiPartId}})));
  ASSERT_NE(p, nullptr);
  frames(20);
  // The worn 3101 is left out, so the one other ring takes the first cell and the take-off choice
  // the second.
  EXPECT_EQ(cellNames(*p)[0], "equipPick_3102");
  EXPECT_EQ(cellNames(*p)[1], "equipPick_uninstall");
  EXPECT_TRUE(p->getCellArr()[1]->getIsUninstall());
  EXPECT_EQ(p->getEquipCell()->getData()->getItemId(), 3101);

  tapNode(*p->getCellArr()[1]);
  auto off = server.last("backpack_uninstall_equip");
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->getRequestModel()["equip"]["partId"].asInt(), kJiezhiPartId);
  // The take-off cell stands for no item of its own, so the id in the request has to be that of
  // the worn ring.
  EXPECT_EQ(off->getRequestModel()["equip"]["itemId"].asInt(), 3101);
  // The picker begins to close on the tap itself, before the server has answered.
  EXPECT_TRUE(p->getHiding());
  ASSERT_TRUE(server.answer("backpack_uninstall_equip", Value::map({{"code", 200}})));
  frames(5);
  EXPECT_EQ(gMgr().getBagManager().getEquipWithPartId(kJiezhiPartId), nullptr);
  EXPECT_EQ(panel->getEquipCell(kJiezhiPartId)->getData(), nullptr) << "the panel redraws on the answer";

  // The slot is empty now, so the same tap that would have opened the ring's detail opens the
  // picker.
  tapNode(*panel->getEquipCell(kJiezhiPartId));
  p = picker();
  ASSERT_NE(p, nullptr);
  // Nothing is worn any more, so both rings are listed and 3102 comes first by its quality.
  tapNode(*p->getCellArr()[0]);
  auto on = server.last("backpack_install_equip");
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->getRequestModel()["equip"]["partId"].asInt(), kJiezhiPartId);
  EXPECT_EQ(on->getRequestModel()["equip"]["itemId"].asInt(), 3102);
  ASSERT_TRUE(server.answer("backpack_install_equip", Value::map({{"code", 200}})));
  frames(10);
  EXPECT_EQ(picker(), nullptr);
  EXPECT_EQ(panel->getEquipCell(kJiezhiPartId)->getData()->getItemId(), 3102);
  EXPECT_EQ(panel->getHandNode()->getAdornList(), (std::vector<std::int64_t>{3102}));
  // An empty cell does nothing.
  frames(30);
  tapNode(*panel->getEquipCell(kWenshenPartId));
  p = picker();
  ASSERT_NE(p, nullptr);
  // All requests are counted, because a search for the last install request would find the one
  // sent above.
  const std::size_t sent = server.sent.size();
  // The bag holds just rings, so the first cell of the tattoo picker is already an empty one.
  tapNode(*p->getCellArr()[0]);
  EXPECT_EQ(server.sent.size(), sent);
  EXPECT_FALSE(p->getHiding());
}

TEST_F(BagEquipTest, AnItemAboveThePlayersLevelIsRefusedWithAToastAndThePickerStays) {
  // A ring of level 99 in this run's item table.
  auto dict = gMgr().getItemManager().getItemDataDict();
  auto ring = ItemData::make(Value::map({{"id", 3104},
                                         {"type", 31},
                                         {"name", "红宝石戒指"},
                                         {"qa", 4},
                                         {"hasLastDate", true},
                                         {"enableEquip", true},
                                         {"level", 99}}));
  // The row names no part, so it is set by hand; slots and pickers go by part.
  ring->setPartId(kJiezhiPartId);
  dict[3104] = ring;
  gMgr().getItemManager().setItemDataDict(std::move(dict));
  auto panel = open(Value::list({bagRow(3104, 1, 7)}));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->getEquipCell(kJiezhiPartId)->getNewMark()->isVisible()) << "out of reach: no can-equip mark";
  tapNode(*panel->getEquipCell(kJiezhiPartId));
  auto p = picker();
  ASSERT_NE(p, nullptr);
  frames(20);
  // The ring is still offered although its level is out of reach. The refusal comes when it is
  // picked.
  ASSERT_EQ(p->getCellArr()[0]->getName(), "equipPick_3104");
  tapNode(*p->getCellArr()[0]);
  EXPECT_EQ(server.last("backpack_install_equip"), nullptr);
  EXPECT_FALSE(p->getHiding());
  // The whole list is compared, so one tap has to give exactly one toast.
  EXPECT_EQ(toastTexts(*controller), (std::vector<std::string>{"等级不足，可前往商城购买经验"}));
}

TEST_F(BagEquipTest, ASecretBookPickerLeavesOutTheBookWornOnTheOtherPart) {
  auto panel = open(Value::list({bagRow(3301, 1, 1), bagRow(3302, 1, 2), bagRow(3303, 1, 3)}),
                    Value::list({worn(kMiji1PartId, 3302)}));
  ASSERT_NE(panel, nullptr);
  tapNode(*panel->getEquipCell(kMiji2PartId));
  auto p = picker();
  ASSERT_NE(p, nullptr);
  const auto names = cellNames(*p);
  // The search covers all the cells, so the book worn on the first part can't turn up further down
  // either.
  EXPECT_EQ(std::count(names.begin(), names.end(), "equipPick_3302"), 0);
  EXPECT_EQ(names[0], "equipPick_3303");
  EXPECT_EQ(names[1], "equipPick_3301");
  // The part being filled wears nothing. A book worn on the other part must not bring a take-off
  // choice here.
  EXPECT_EQ(names[2], "equipPick_empty");
}

TEST_F(BagEquipTest, ATouchBetweenTheSlotsDoesNotReachWhatLiesBeneath) {
  auto panel = open(Value::list({bagRow(3101, 1, 7)}));
  ASSERT_NE(panel, nullptr);
  // Under the panel, a button that would hear a touch the panel lets through.
  bool pressed = false;
  auto beneath = RZButton::create();
  beneath->setContentSize(panel->getContentSize());
  beneath->setAnchorPoint({0.0f, 0.0f});
  beneath->setPosition(panel->getPosition());
  beneath->setClickedListener([&](RZButton&) { pressed = true; });
  // The button shares the panel's parent, size and position, so a touch at the chosen point lies
  // within both.
  panel->getParent()->addChild(beneath, 0);
  const eng::Vec2 between = panel->convertToWorldSpace({panel->getContentSize().width / 2.0f, 170.0f});
  tap(between);
  frames(1);
  EXPECT_FALSE(pressed);
  EXPECT_EQ(picker(), nullptr);
  // Beyond the panel's edge the same button hears the touch.
  beneath->setContentSize({panel->getContentSize().width + 40.0f, panel->getContentSize().height});
  tap(panel->convertToWorldSpace({panel->getContentSize().width + 20.0f, 170.0f}));
  frames(1);
  EXPECT_TRUE(pressed);
}

TEST_F(BagEquipTest, TheTablesEquipmentDialogShowsTheBagsPanel) {
  // The dialog's panel comes from this static member, so it has to be set before a dialog is
  // created.
  ASSERT_TRUE(EquipInfoAlertLayer::equipPanel);
  auto panel = open(Value::list({bagRow(3101, 1, 7)}));
  ASSERT_NE(panel, nullptr);
  auto dialog = EquipInfoAlertLayer::create();
  // The cast succeeds just for the bag's own panel class, so any other node in its place would
  // give null.
  auto inside = std::dynamic_pointer_cast<BagEquipNode>(dialog->getEquipNode());
  ASSERT_NE(inside, nullptr);
  EXPECT_FLOAT_EQ(inside->getContentSize().width, EquipInfoAlertLayer::kWidth);
  EXPECT_EQ(inside->getEquipCellDict().size(), 7u);
}

TEST_F(BagEquipTest, ThePanelAndThePickerAreDrawn) {
  // Real art is switched on before the scene is built, so the panel is made with it.
  useRealArt();
  auto panel = open(Value::list({bagRow(3101, 1, 7), bagRow(3102, 1, 8)}), Value::list({worn(kJiezhiPartId, 3101)}));
  ASSERT_NE(panel, nullptr);
  // No tattoo is held or worn, so all the picker's cells are empty, among them the one sampled
  // below.
  tapNode(*panel->getEquipCell(kWenshenPartId));
  ASSERT_NE(picker(), nullptr);
  frames(20);
  auto shot = bagshots::savedShot([&](const std::string& path) { return headless().saveScreenshot(path); },
                                  "bag_equip_panel.png");
  ASSERT_TRUE(shot);
  const auto at = [&](eng::Vec2 p) { return shot->at(p.x, p.y); };
  // The green table cloth between the slots, an empty cell's light background in the picker, and
  // the picker's dark frame beside its cells.
  const SDL_Color cloth = at(panel->convertToWorldSpace({130.0f, 380.0f}));
  const auto& cell = picker()->getCellArr()[4];
  const SDL_Color slotBg = at(cell->convertToWorldSpace({50.0f, 50.0f}));
  const auto& grid = picker()->getGridNode();
  const SDL_Color frame = at(grid->convertToWorldSpace({6.0f, grid->getContentSize().height / 2.0f}));
  EXPECT_GT(cloth.g, cloth.r) << int(cloth.r) << "," << int(cloth.g) << "," << int(cloth.b);
  // The three channels add up to 765 at most, so 450 is an average of 150 each. The cell has to be
  // brighter than that and the frame darker, which leaves room for small changes in the art.
  EXPECT_GT(slotBg.r + slotBg.g + slotBg.b, 450) << int(slotBg.r) << "," << int(slotBg.g) << "," << int(slotBg.b);
  EXPECT_LT(frame.r + frame.g + frame.b, 450) << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);
}

}  // namespace
}  // namespace mj::purchasetest
