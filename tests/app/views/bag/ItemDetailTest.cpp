// The bag's item detail: its texts and buttons from the item's configuration, the popup opened
// from a grid cell beside it, the buttons' answers by the bag controller, the shared click
// pause, closing by any touch, placement, and the drawn popup.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/ViewTarget.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/bag/BagRootLayer.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TableView.h"

namespace mj::purchasetest {
namespace {

using A = ItemDetailAction;

// Without an `endTime` the entry counts as having no known end, which differs from an end already
// past: the first yields no validity line, the second still yields one.
BagItemData entryOf(std::int64_t id, std::int64_t count, std::optional<std::int64_t> endTime = std::nullopt) {
  BagItemData e;
  e.id = id;
  e.count = count;
  e.endTime = endTime;
  return e;
}

// Each case runs a configuration row, an entry and a context through `itemDetailTexts` without any
// screen. The comparison is exact, markup included, so a change to a colour tag or to the order of
// the info lines fails here.
TEST(ItemDetailTexts, FollowTheEntryAndTheItemsConfiguration) {
  // The current time is handed in through the context, so the remaining-time texts do not depend
  // on when the test runs.
  constexpr std::int64_t now = 1700000000;
  struct Case {
    const char* what;
    Value row;  // absent: no configuration
    BagItemData entry;
    ItemDetailContext context;
    std::string name;
    std::string remainDays;
    std::vector<std::string> info;
    std::string price;
  };
  // The icon markup sits inline in front of the amount, both for a total price and for a unit
  // price.
  const std::string gold = "<img src='icon_item_middle_b_101.png' scale=0.34 />";
  // Shared by the cases that differ only in the end time. With a term set, the validity line takes
  // the place of the count line, and without an end time the info list is empty.
  const Value termed = Value::map({{"id", 8}, {"name", "卡"}, {"hasLastDate", true}, {"termOfValidity", 86400}});
  // An item with a last date but no term counts its pieces as days: 3 pieces at price 20 read as 3
  // days left and sell for 3 * 20 = 60 together. A plain item at price 50 shows the unit price 50
  // whatever its count. Limits are met on equality, so level 10 at level 10 is not marked red
  // while level 8 is. A red packet's count is in fen, so 150 gives 1.5 yuan, and the count line
  // still says 150.
  const Case cases[] = {
      {"unknown item", Value(), entryOf(9, 5), {.now = now}, "", "", {"数量：5个"}, ""},
      {"30 seconds left", termed, entryOf(8, 1, now + 30), {.now = now}, "卡", "", {"剩余有效期: 不足1分钟"}, ""},
      {"already past", termed, entryOf(8, 1, now - 100), {.now = now}, "卡", "", {"剩余有效期: 不足1分钟"}, ""},
      {"two hours left",
       termed,
       entryOf(8, 1, now + 7200),
       {.now = now},
       "卡",
       "",
       {"剩余有效期: " + getRemainTime(now + 7200, now)},
       ""},
      {"a term but no end time", termed, entryOf(8, 1), {.now = now}, "卡", "", {}, ""},
      {"days without a term, for sale",
       Value::map({{"id", 8}, {"name", "贵族"}, {"hasLastDate", true}, {"price", 20}, {"enableSale", true}}),
       entryOf(8, 3),
       {.now = now},
       "贵族",
       "(剩余3天)",
       {},
       "出售价格：" + gold + "60"},
      {"level 10 at level 8",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 10}}),
       entryOf(9, 1),
       {.now = now, .playerLevel = 8},
       "锤",
       "",
       {"使用等级：<div fontColor=ff0303>10级</div>", "数量：1个"},
       ""},
      {"level 10 at level 10",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 10}}),
       entryOf(9, 1),
       {.now = now, .playerLevel = 10},
       "锤",
       "",
       {"使用等级：10级", "数量：1个"},
       ""},
      {"noble limit out of reach, after the level",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 2}, {"vipLimit", 3}}),
       entryOf(9, 1),
       {.now = now, .playerLevel = 5, .vipLevel = 2},
       "锤",
       "",
       {"使用等级：2级", "贵族限制：<div fontcolor=#ff0303>3级</div>", "数量：1个"},
       ""},
      {"noble limit reached",
       Value::map({{"id", 9}, {"name", "锤"}, {"vipLimit", 3}}),
       entryOf(9, 1),
       {.now = now, .vipLevel = 3},
       "锤",
       "",
       {"贵族限制：3级", "数量：1个"},
       ""},
      {"red packet of 150 fen",
       Value::map({{"id", 4}, {"name", "红包"}, {"type", 4}}),
       entryOf(4, 150),
       {.now = now},
       "红包",
       "",
       {"金额: 1.5元", "数量：150个"},
       ""},
      {"plain for sale",
       Value::map({{"id", 7}, {"name", "铜锣"}, {"price", 50}, {"enableSale", true}}),
       entryOf(7, 3),
       {.now = now},
       "铜锣",
       "",
       {"数量：3个"},
       "出售单价：" + gold + "50"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto config = ItemData::create(k.row);
    const ItemDetailTexts t = itemDetailTexts(config.get(), k.entry, k.context);
    EXPECT_EQ(t.name, k.name);
    EXPECT_EQ(t.remainDays, k.remainDays);
    EXPECT_EQ(t.info, k.info);
    EXPECT_EQ(t.price, k.price);
  }
}

// Buttons are compared as an ordered list of action and title, so the order on the popup and the
// double spaces inside the short titles are part of what is checked.
TEST(ItemDetailButtons, FollowTheItemsFlagsKindAndSwitches) {
  struct Case {
    const char* what;
    Value row;
    std::int64_t count;
    ItemDetailContext context;
    std::vector<std::pair<A, std::string>> buttons;
  };
  // The three contexts switch on one more thing at a time: nothing, then the table props, then the
  // ranked-match button as well. Types 200 and 201 need only the props switch, while type 202
  // shows nothing until the rank button is there too.
  const ItemDetailContext none;
  const ItemDetailContext props{.seatPropsOpen = true};
  const ItemDetailContext propsAndRank{.seatPropsOpen = true, .rankMatchButtonShown = true};
  // Sale comes before merge and merge before wear. A worn item offers taking off in place of
  // putting on. Batch use depends on the count as well as on the flag: five pieces give "one" and
  // "all" buttons, while a single piece falls back to the plain use button.
  const Case cases[] = {
      {"no configuration", Value(), 3, none, {}},
      {"sale, merge and wear, in order",
       Value::map({{"id", 1}, {"enableSale", true}, {"enableHe", true}, {"enableEquip", true}}),
       1,
       none,
       {{A::kSale, "出  售"}, {A::kMerge, "合  成"}, {A::kInstall, "装  备"}}},
      {"worn", Value::map({{"id", 1}, {"enableEquip", true}}), 1, {.worn = true}, {{A::kUninstall, "卸  下"}}},
      {"batch use of five",
       Value::map({{"id", 1}, {"enableUse", true}, {"enableBatchUse", true}}),
       5,
       none,
       {{A::kUse, "使用一个"}, {A::kBatchUse, "全部使用"}}},
      {"batch use of one",
       Value::map({{"id", 1}, {"enableUse", true}, {"enableBatchUse", true}}),
       1,
       none,
       {{A::kUse, "使  用"}}},
      {"phone credit", Value::map({{"id", 1}, {"type", 73}}), 1, none, {{A::kExchangeHuafei, "兑  换"}}},
      {"real goods", Value::map({{"id", 1}, {"type", 100}}), 1, none, {{A::kExchangeReal, "领  奖"}}},
      {"coupon", Value::map({{"id", 1}, {"type", 74}}), 1, none, {{A::kCoupon, "使  用"}}},
      {"red-packet card", Value::map({{"id", 1}, {"type", 75}}), 1, none, {{A::kHongBaoKa, "领  奖"}}},
      {"double card, props off", Value::map({{"id", 1}, {"type", 200}}), 1, none, {}},
      {"double card, props on", Value::map({{"id", 1}, {"type", 200}}), 1, props, {{A::kGoSeat, "立即打牌"}}},
      {"no-loss card, props on", Value::map({{"id", 1}, {"type", 201}}), 1, props, {{A::kGoSeat, "立即打牌"}}},
      {"trophy bonus without the rank button", Value::map({{"id", 1}, {"type", 202}}), 1, props, {}},
      {"trophy bonus with it",
       Value::map({{"id", 1}, {"type", 202}}),
       1,
       propsAndRank,
       {{A::kGoRankMatch, "前往使用"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto config = ItemData::create(k.row);
    std::vector<std::pair<A, std::string>> got;
    for (const auto& b : itemDetailButtons(config.get(), entryOf(1, k.count), k.context))
      got.emplace_back(b.action, b.title);
    EXPECT_EQ(got, k.buttons);
  }
}

// Runs the popup inside the real bag scene: `open` fills the bag and enters it, `cell` and
// `cellOf` find what to tap, and `popup` and `press` act on the detail that the tap opened.
class ItemDetailTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerBagViews();
  }
  // The rows are loaded before the scene is entered, so the grid is already filled from them when
  // the ten frames have run.
  std::shared_ptr<BagRootLayer> open(const Value& rows) {
    loadBag(rows);
    controller = enter("BagScene");
    if (!controller) return nullptr;
    frames(10);
    return std::dynamic_pointer_cast<BagRootLayer>(controller->getSceneRootLayer());
  }
  // A missing row gives null, but the column is used unchecked and must stay within the row's four
  // cells. A cell that is returned may still have null data.
  std::shared_ptr<BagItemCell> cell(const BagRootLayer& root, std::size_t row, std::size_t column) {
    auto r = std::dynamic_pointer_cast<BagItemRowCell>(root.getItemListView()->getTableView()->cellAtIndex(row));
    return r ? r->getCellArr()[column] : nullptr;
  }
  // The first row's cell of that item.
  std::shared_ptr<BagItemCell> cellOf(const BagRootLayer& root, std::int64_t id) {
    // Searches the first row only, so the item looked for must be among the first four cells.
    // Finding by id spares the tests from relying on the grid's order.
    for (std::size_t column = 0; column < 4; ++column) {
      auto c = cell(root, 0, column);
      if (c && c->getData() && c->getData()->id == id) return c;
    }
    return nullptr;
  }
  // Looks the popup up afresh on every call, so a null result is how the tests see that it has
  // closed.
  std::shared_ptr<ItemDetailLayer> popup() const { return controller ? top<ItemDetailLayer>(*controller) : nullptr; }
  // A failed assertion in here only returns from this helper. Callers wrap it in
  // ASSERT_NO_FATAL_FAILURE so that the test itself stops as well.
  void press(ItemDetailAction action) {
    auto p = popup();
    ASSERT_NE(p, nullptr);
    auto b = p->getButton(action);
    ASSERT_NE(b, nullptr);
    tapNode(*b);
  }

  std::shared_ptr<ControllerBase> controller;
};

// A target that records the buttons it is told of.
struct RecordingTarget : ViewTarget, ItemDetailDidClicked {
  // Only notes the action and leaves the popup alone, so several clicks in a row can be tried on
  // the same popup.
  void itemDetailDidClicked(ItemDetailLayer&, ItemDetailAction action) override { got.push_back(action); }
  std::vector<ItemDetailAction> got;
};

TEST_F(ItemDetailTest, ACellOpensItsDetailBesideItAndMarksTheItemSeen) {
  auto root = open(Value::list({bagRow(5101, 4)}));
  ASSERT_NE(root, nullptr);
  auto first = cell(*root, 0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getData()->id, 5101);
  tapNode(*first);
  auto p = popup();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getData()->id, 5101);
  EXPECT_EQ(p->getTexts().name, "银戒指碎片");
  EXPECT_TRUE(showsText(*p, "数量：4个"));
  // Opening the detail is what marks the item as looked at; no button has been pressed yet.
  EXPECT_TRUE(gMgr().getBagManager().isDidLookItem(5101));
  ASSERT_EQ(p->getButtons().size(), 2u);
  EXPECT_EQ(p->getButtons()[0].first, A::kSale);
  EXPECT_EQ(p->getButtons()[1].first, A::kMerge);
  // The two buttons stand 90 points either side of the row's middle.
  const auto& row = p->getBottomNode();
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(p->getButtons()[1].second->getPositionX() - p->getButtons()[0].second->getPositionX(), 180.0f);
  // The cell is in the grid's left part: the popup stands right of it, its top at the cell's top.
  const eng::Vec2 cellCorner = first->convertToWorldSpace({0.0f, 0.0f});
  const eng::Rect box = p->getRootNode()->getBoundingBox();
  // The popup's left edge must touch the cell's right edge. The cell may be drawn scaled, so its
  // width is multiplied by its scale before it is added to the corner.
  EXPECT_NEAR(box.getMinX(), cellCorner.x + first->getContentSize().width * first->getScaleX(), 1.0f);
  EXPECT_EQ(placeholdersIn(*p), 0);
}

TEST_F(ItemDetailTest, ClicksWithinASecondOfTheLastAreIgnoredAndTheBagHidesThePopupOnSale) {
  auto root = open(Value::list({bagRow(5101, 4)}));
  ASSERT_NE(root, nullptr);
  tapNode(*cell(*root, 0, 0));
  auto p = popup();
  ASSERT_NE(p, nullptr);
  auto recorder = std::make_shared<RecordingTarget>();
  // Takes the bag controller's place as the receiver of the clicks, so nothing reacts to them and
  // the popup stays open.
  p->setTarget(recorder);
  ASSERT_NE(p->getButton(A::kSale), nullptr);
  tapNode(*p->getButton(A::kSale));
  // A different button, yet still dropped: the pause belongs to the popup as a whole and not to
  // the button that was clicked.
  tapNode(*p->getButton(A::kMerge));
  EXPECT_EQ(recorder->got, (std::vector<A>{A::kSale})) << "one shared pause for all buttons";
  // Must outlast the pause begun by the sale click, otherwise the merge click below would be
  // swallowed too.
  frames(70);
  tapNode(*p->getButton(A::kMerge));
  EXPECT_EQ(recorder->got, (std::vector<A>{A::kSale, A::kMerge}));
  // Two accepted clicks have left the popup open, which shows that hiding is up to the target and
  // not something the layer does by itself.
  EXPECT_FALSE(p->getHiding());

  // The bag controller hides the popup once the sale is handed on.
  p->setTarget(controller);
  // The merge click above began a new pause, so it has to run out again before the sale button
  // answers.
  frames(70);
  tapNode(*p->getButton(A::kSale));
  EXPECT_TRUE(p->getHiding());
}

TEST_F(ItemDetailTest, UsingNeedsTheItemsLevelAndSendsOneOrAll) {
  // The level-10 gift before the profile is known: the level dialog opens, the popup stays and
  // nothing is used. The chest has no level: one piece, then all of them.
  auto root = open(Value::list({bagRow(7102, 1), bagRow(7201, 5)}));
  ASSERT_NE(root, nullptr);
  auto gift = cellOf(*root, 7102);
  auto chest = cellOf(*root, 7201);
  ASSERT_NE(gift, nullptr);
  ASSERT_NE(chest, nullptr);
  tapNode(*gift);
  ASSERT_NO_FATAL_FAILURE(press(A::kUse));
  // The level check comes before the request: with the profile unknown, the press must not reach
  // the server at all.
  EXPECT_EQ(server.last("backpack_use_item"), nullptr);
  const auto& alerts = controller->getAlertRootLayer();
  EXPECT_NE(alerts->getAlertLayerWithId(AlertId::kUseItemLevelNotEnough), nullptr);
  // Found by its id, since the level dialog has been opened on top of it in the meantime.
  auto p = std::dynamic_pointer_cast<ItemDetailLayer>(alerts->getAlertLayerWithId(AlertId::kItemDetail));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->getHiding());

  // Clears the level dialog together with the detail left open under it, so that the chest's cell
  // can be tapped.
  alerts->popAllAlertLayer();
  frames(30);
  tapNode(*chest);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->getButton(A::kUse)->getName(), "itemDetail_use");
  ASSERT_NO_FATAL_FAILURE(press(A::kUse));
  auto sent = server.last("backpack_use_item");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getRequestModel()["id"].asInt(), 7201);
  // The plain use button sends one piece although the entry holds five.
  EXPECT_EQ(sent->getRequestModel()["count"].asInt(), 1);
  frames(20);
  // Unlike the refused gift, a use that was sent closes the popup, so the next tap on the chest
  // opens a new one.
  EXPECT_EQ(popup(), nullptr);

  tapNode(*chest);
  ASSERT_NO_FATAL_FAILURE(press(A::kBatchUse));
  sent = server.last("backpack_use_item");
  ASSERT_NE(sent, nullptr);
  // Batch use sends the entry's whole count. It is still five, because this test never answers the
  // single use sent before.
  EXPECT_EQ(sent->getRequestModel()["count"].asInt(), 5);
}

TEST_F(ItemDetailTest, ATouchOnTheTextsOrOnAnotherCellClosesIt) {
  auto root = open(Value::list({bagRow(5101, 4), bagRow(7201, 2)}));
  ASSERT_NE(root, nullptr);
  // The popup of the second cell stands right of it, so the first cell stays free to touch.
  // (That touch closes the popup; it does not yet open the touched cell's detail too.)
  auto left = cell(*root, 0, 0);
  auto right = cell(*root, 0, 1);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(right->getData(), nullptr);
  tapNode(*right);
  auto p = popup();
  ASSERT_NE(p, nullptr);
  // The texts are an ordinary child of the popup's root, so this touch lands inside the popup and
  // must close it all the same.
  auto info = p->getRootNode()->getChildByName("itemInfo");
  ASSERT_NE(info, nullptr);
  tapNode(*info);
  EXPECT_EQ(popup(), nullptr) << "the texts close the popup";

  tapNode(*right);
  ASSERT_NE(popup(), nullptr);
  tapNode(*left);
  frames(2);
  EXPECT_EQ(popup(), nullptr) << "a touch on another cell closes the popup";

  // A second tap is needed, as the first was spent on closing the other popup. The id is compared
  // with the cell's own data, so the check holds whichever of the two items the grid puts first.
  tapNode(*left);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->getData()->id, left->getData()->id);

  // The frame's close button closes it too.
  auto close = popup()->getFrameNode()->getCloseButton();
  ASSERT_NE(close, nullptr);
  tapNode(*close);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(ItemDetailTest, ThePopupStandsOnTheSideWithMoreRoomAndStaysOnTheScreen) {
  auto root = open(Value::list({bagRow(5101, 4)}));
  ASSERT_NE(root, nullptr);
  // Created directly and never pushed, since only the position worked out from a given cell
  // rectangle matters here.
  auto p = ItemDetailLayer::create(Value::map({{"data", Value::map({{"id", 5101}, {"count", 4}})}}));
  // The expected positions are computed from the popup's real size, so they keep holding when its
  // content makes it taller or shorter.
  const eng::Size s = p->getRootNode()->getContentSize();
  const eng::Size screen{1138.0f, 640.0f};
  struct Case {
    const char* what;
    eng::Rect cell;
    float left, bottom;
  };
  // A cell at x 100 and 100 wide puts the popup at 200, its bottom on the cell's bottom. A cell at
  // 900 puts the popup's right edge at 900 and its top at 400 + 100 = 500. For the cell ending at
  // 620, the bottom is 620 minus the height, but not below 0. In the last case the bottom stays at
  // 10 up to a height of 586; a taller popup is lowered so that 44 points remain free above it.
  const Case cases[] = {
      {"left and low: right of it, growing up", {100, 100, 100, 100}, 200, 100},
      {"right and high: left of it, growing down", {900, 400, 100, 100}, 900 - s.width, 500 - s.height},
      {"high on the left edge: kept on the screen", {10, 560, 60, 60}, 70, std::max(s.height, 620.0f) - s.height},
      {"low, tall popup: kept below the top",
       {100, 10, 100, 100},
       200,
       std::min(screen.height - s.height - 44.0f, 10.0f)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The same popup is placed again for every case, so each call must set the position from the
    // rectangle alone and not from where the popup stood before.
    p->setItemCellRect(k.cell);
    EXPECT_FLOAT_EQ(p->getRootNode()->getPositionX(), k.left);
    EXPECT_FLOAT_EQ(p->getRootNode()->getPositionY(), k.bottom);
  }
}

TEST_F(ItemDetailTest, ThePopupIsDrawnWithItsFrameAndButtons) {
  auto root = open(Value::list({bagRow(5101, 4)}));
  ASSERT_NE(root, nullptr);
  tapNode(*cell(*root, 0, 0));
  auto p = popup();
  ASSERT_NE(p, nullptr);
  // Lets the popup settle on the screen before the frame is saved.
  frames(20);
  const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
  const std::string path = std::string(keep && *keep ? keep : "/tmp") + "/bag_item_detail.png";
  ASSERT_TRUE(headless().saveScreenshot(path));
  SDL_Surface* shot = eng::loadImageSurface(path);
  ASSERT_NE(shot, nullptr);
  SDL_LockSurface(shot);
  // World coordinates count from the bottom while image rows count from the top, so y is flipped:
  // y 0 reads the last row. Points are taken as pixels one to one, and four bytes per pixel in
  // red, green, blue order are assumed. Clamping keeps a point beyond the edge inside the image.
  const auto at = [&](float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, shot->w - 1);
    const int py = std::clamp(shot->h - 1 - static_cast<int>(y), 0, shot->h - 1);
    const auto* q = static_cast<const std::uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
    return eng::Color4B{q[0], q[1], q[2], 255};
  };
  // The frame's light body between the header and the buttons, and the green sale button.
  const eng::Rect box = p->getRootNode()->getBoundingBox();
  // Sampled 20 points in from the left edge at half height.
  const eng::Color4B body = at(box.getMinX() + 20.0f, box.getMidY());
  const auto sale = p->getButton(A::kSale);
  const eng::Size saleSize = sale->getContentSize();
  // The point is 40 left of and 10 below the button's middle, given in the button's own
  // coordinates and then converted, so it follows the button wherever the popup was placed.
  const eng::Vec2 saleAt = sale->convertToWorldSpace({saleSize.width / 2.0f - 40.0f, saleSize.height / 2.0f - 10.0f});
  const eng::Color4B button = at(saleAt.x, saleAt.y);
  // Both colours are copies by now, so the surface can be released before the checks, which then
  // cannot leave it locked or leaked.
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
  if (!(keep && *keep)) std::remove(path.c_str());
  // The sum of three channels reaches at most 765, so above 450 means an average over 150, a light
  // tone without fixing the exact shade. The casts make a failure print numbers, as byte values
  // would be streamed as characters.
  EXPECT_GT(body.r + body.g + body.b, 450) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  // Green has to beat both red and blue, which tells the sale button from the light frame without
  // depending on one exact colour.
  EXPECT_GT(button.g, button.r) << int(button.r) << "," << int(button.g) << "," << int(button.b);
  EXPECT_GT(button.g, button.b) << int(button.r) << "," << int(button.g) << "," << int(button.b);
}

}  // namespace
}  // namespace mj::purchasetest
