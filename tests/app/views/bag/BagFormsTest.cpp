// The bag's item forms on the scene framework: the sale popups' stepper and totals and the sale
// requests, the merge popup's figures and buttons and the merge requests, the exchange forms'
// confirms reaching the bag controller's components, and the server's answers shown.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../pay/PurchaseTestSupport.h"
#include "BagShots.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/controllers/SceneServices.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/MergeFragmentLayer.h"
#include "app/views/bag/SaleItemLayer.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"
#include "app/views/exchange/ExchangeForms.h"
#include "app/views/public/GeneralDialogs.h"
#include "engine/nodes/Label.h"
#include "engine/render/Texture.h"
#include "engine/widgets/EditBox.h"

namespace mj::purchasetest {
namespace {

// Drives the bag's sale, merge and exchange popups from button to request and back. The fixture
// ties the sale and toast services to the bag manager and a local toast row, enters BagScene and
// opens each popup by its view path with an entry made by the test. A tap then goes through the
// popup to the controller, the test reads the request kept by the server, and a prepared answer
// leads to the result alert. The services are shared beyond one test, so they are bound in SetUp
// and cleared in TearDown.
class BagFormsTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerBagViews();
    registerProfileViews();
    registerGeneralDialogs();
    // The sale requests and the toast table, bound as the real start-up binds them.
    sceneServices().requestSaleItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                                         std::optional<std::int64_t> price) {
      gMgr().getBagManager().requestSaleItem(uid, item, count, price);
    };
    sceneServices().requestSaleTimeItem = [](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                                             std::optional<std::int64_t> price, std::optional<std::int64_t> bid) {
      gMgr().getBagManager().requestSaleTimeItem(uid, item, count, price, bid);
    };
    // The service hands out a pointer to a member of this fixture, so it must not be used once the
    // fixture is gone. Any other toast id gives null.
    sceneServices().toastData = [this](std::int64_t id, const Value&) -> const Value* {
      return id == ToastId::kFragmentNotEnough ? &fragmentToast_ : nullptr;
    };
  }
  // The services are cleared before the base class tears down. The toast function holds this
  // fixture's address and would otherwise outlive it.
  void TearDown() override {
    sceneServices().requestSaleItem = nullptr;
    sceneServices().requestSaleTimeItem = nullptr;
    sceneServices().toastData = nullptr;
    PurchaseTest::TearDown();
  }
  // A failed assertion here ends just this helper, and the test itself goes on.
  void open(const Value& rows) {
    loadBag(rows);
    controller = enter("BagScene");
    ASSERT_NE(controller, nullptr);
    frames(10);
  }
  template <class T>
  std::shared_ptr<T> openView(const std::string& path, const Value& data) {
    // The popup reads its entry from under the key "data". That entry comes from the test and not
    // from the loaded bag, so its count may differ from the bag's row. A view of another type
    // gives null, which the tests assert on.
    auto view = std::dynamic_pointer_cast<T>(
        controller->getAlertRootLayer()->showRegisteredView(path, Value::map({{"data", data}})));
    // Gives the popup time to open before its buttons are tapped.
    frames(20);
    return view;
  }
  // Puts `row` in place of its item in this run's table.
  static void replaceItem(const Value& row) {
    // Changes a copy of the table and hands it back whole. The row takes the place of an item with
    // the same id or is added, and it has to be in place before the popup that reads it opens.
    auto dict = gMgr().getItemManager().getItemDataDict();
    dict[row["id"].asInt()] = ItemData::make(row);
    gMgr().getItemManager().setItemDataDict(std::move(dict));
  }
  bool alertOpen(std::int64_t id) const { return controller->getAlertRootLayer()->getAlertLayerWithId(id) != nullptr; }
  std::shared_ptr<ControllerBase> controller;
  // Kept as a member because the toast service returns its address; a local value would be gone by
  // the time it was read.
  Value fragmentToast_ = Value::map({{"content", "碎片不足"}, {"showTime", 1.0}});
};

TEST_F(BagFormsTest, TheSaleStepperKeepsTheCountBetweenOneAndWhatIsHeld) {
  struct Step {
    const char* press;  // "-", "+", "max" or nullptr for the start
    // The count and the three flags are the state after the press, or on opening when there is no
    // press.
    std::int64_t count;
    bool minus, plus, max;
  };
  struct Case {
    const char* what;
    std::int64_t held;
    std::vector<Step> steps;
  };
  // With five held the count starts at 1, "max" makes it 5, a further "+" leaves it at 5, two "-"
  // bring it to 3 and "+" to 4. Minus is enabled above 1, plus and max below the number held. With
  // one held both limits meet, so all three are off.
  const Case cases[] = {
      {"one piece: every step disabled", 1, {{nullptr, 1, false, false, false}, {"+", 1, false, false, false}}},
      {"five pieces",
       5,
       {{nullptr, 1, false, true, true},
        {"max", 5, true, false, false},
        {"+", 5, true, false, false},
        {"-", 4, true, true, true},
        {"-", 3, true, true, true},
        {"+", 4, true, true, true}}},
  };
  open(Value::list({bagRow(5001, 5)}));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The number held is that of the entry passed in, so one loaded bag of five serves the case
    // with a single piece too.
    auto sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 5001}, {"count", k.held}}));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getPrice(), 100);
    EXPECT_TRUE(showsText(*sale, "拥有：" + std::to_string(k.held) + "个"));
    for (const Step& s : k.steps) {
      SCOPED_TRACE(s.press ? s.press : "start");
      if (s.press) {
        const std::string p = s.press;
        // Disabled buttons are tapped as well, and the count then has to stay as it was. Any press
        // other than "-" or "+" means the max button.
        tapNode(p == "-" ? *sale->getMinusButton() : p == "+" ? *sale->getPlusButton() : *sale->getMaxButton());
      }
      EXPECT_EQ(sale->getSaleCount(), s.count);
      EXPECT_EQ(sale->getCountLabel()->getString(), std::to_string(s.count));
      // The total is worked out again after every step from the price of 100 a piece: a count of 4
      // has to show the text for 400.
      EXPECT_EQ(sale->getTotalLabel()->getString(), saleGoldText(100 * s.count));
      EXPECT_EQ(sale->getMinusButton()->getEnabled(), s.minus);
      EXPECT_EQ(sale->getPlusButton()->getEnabled(), s.plus);
      EXPECT_EQ(sale->getMaxButton()->getEnabled(), s.max);
    }
    // The popup has to be gone before the next case, or it would still lie among the alerts when
    // the next one is tapped.
    controller->getAlertRootLayer()->popAllAlertLayer();
    frames(10);
  }
}

TEST_F(BagFormsTest, SellingSendsTheChosenCountAndTheAnswerShowsTheGold) {
  open(Value::list({bagRow(5001, 5)}));
  auto sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 5001}, {"count", 5}}));
  ASSERT_NE(sale, nullptr);
  tapNode(*sale->getMaxButton());
  // Max gives 5 and minus then 4, so the number sent can be neither the starting 1 nor everything
  // held.
  tapNode(*sale->getMinusButton());
  tapNode(*sale->getSaleButton());
  auto sent = server.last("backpack_sale_item");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getRequestModel()["item"]["id"].asInt(), 5001);
  EXPECT_EQ(sent->getRequestModel()["item"]["num"].asInt(), 4);
  // The price sent is that of one piece, 100, and not the total of 400.
  EXPECT_EQ(sent->getRequestModel()["item"]["price"].asInt(), 100);
  // The popup closes on the tap, without waiting for the answer.
  EXPECT_TRUE(sale->getHiding());
  ASSERT_TRUE(server.answer("backpack_sale_item", Value::map({{"code", 200}})));
  frames(5);
  EXPECT_TRUE(alertOpen(AlertId::kSaleSuccessful));

  // A refused sale shows the failure; cancel only closes.
  sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 5001}, {"count", 5}}));
  ASSERT_NE(sale, nullptr);
  tapNode(*sale->getSaleButton());
  // A fresh request was sent by the tap above, and this answer with another code belongs to it.
  ASSERT_TRUE(server.answer("backpack_sale_item", Value::map({{"code", 500}})));
  frames(5);
  EXPECT_TRUE(alertOpen(AlertId::kSaleFailed));
  sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 5001}, {"count", 5}}));
  ASSERT_NE(sale, nullptr);
  // Counting all requests shows that cancel sends nothing at all, whereas the last sale request
  // would still be found from before.
  const std::size_t before = server.sent.size();
  tapNode(*sale->getCancelButton());
  EXPECT_TRUE(sale->getHiding());
  EXPECT_EQ(server.sent.size(), before);
}

TEST_F(BagFormsTest, ATimedItemIsSoldWholeForItsDays) {
  // Gives item 3002 a price of 50 and allows its sale. This is done before the scene opens, so the
  // popup reads the new row.
  replaceItem(Value::map({{"id", 3002},
                          {"type", 30},
                          {"name", "白银手"},
                          {"qa", 3},
                          {"hasLastDate", true},
                          {"enableSale", true},
                          {"price", 50}}));
  open(Value::list({bagRow(3002, 7, 12)}));
  auto sale = openView<SaleTimeItemLayer>(kSaleTimeItemView, Value::map({{"id", 3002}, {"count", 7}, {"bid", 12}}));
  ASSERT_NE(sale, nullptr);
  EXPECT_TRUE(showsText(*sale, "剩余7天"));
  // For a timed item the count is its days, and all of them are sold from the start: 7 days at 50
  // make 350.
  EXPECT_EQ(sale->getSaleCount(), 7);
  EXPECT_EQ(sale->getTotalLabel()->getString(), saleGoldText(350));
  EXPECT_EQ(sale->getMinusButton(), nullptr) << "no stepper";
  tapNode(*sale->getSaleButton());
  auto sent = server.last("backpack_sale_time_item");
  ASSERT_NE(sent, nullptr);
  // Unlike a sale by pieces, the request carries the whole total, together with the bid that came
  // in the popup's entry.
  EXPECT_EQ(sent->getRequestModel()["item"]["total"].asInt(), 350);
  EXPECT_EQ(sent->getRequestModel()["item"]["bid"].asInt(), 12);
  // The timed sale has its own request, and the ordinary one must not go out beside it.
  EXPECT_EQ(server.last("backpack_sale_item"), nullptr);
}

TEST_F(BagFormsTest, AnItemWithoutAPriceSellsForNothing) {
  open(Value::list({bagRow(7201, 3)}));
  auto sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 7201}, {"count", 3}}));
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->getPrice(), 0);
  // Max raises the count to 3, so this shows that the total stays zero when several are chosen and
  // not just at the start.
  tapNode(*sale->getMaxButton());
  EXPECT_EQ(sale->getTotalLabel()->getString(), saleGoldText(0));
}

TEST_F(BagFormsTest, TheMergePopupShowsWhatTheFragmentsMake) {
  // 20 pieces of 古铜手碎片 make 古铜手 for 30 days.
  struct Case {
    const char* what;
    std::int64_t held;
    // True from 20 pieces on, the number one merge needs.
    bool enough;
    const char* maxLine;  // nullptr: none
    bool twoButtons;
  };
  // The whole merges decide the case. 45 pieces hold two lots of 20, so the line says 2 x 30 = 60
  // days and a second button appears. 25 pieces hold one lot, so there is nothing to do in a
  // batch. 10 pieces hold none.
  const Case cases[] = {
      {"45 held", 45, true, "最大合成:60天", true},
      {"25 held: one merge", 25, true, nullptr, false},
      {"10 held: short", 10, false, nullptr, false},
  };
  open(Value::list({bagRow(5001, 45)}));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", k.held}}));
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(showsText(*merge, "合成古铜手"));
    EXPECT_EQ(merge->getHeldLabel()->getString(), std::to_string(k.held));
    EXPECT_EQ(merge->getNeededLabel()->getString(), "/20");
    const eng::Color4B colour = merge->getHeldLabel()->getTextColor();
    // The exact colour is left open: more green than red means enough pieces, anything else means
    // too few.
    EXPECT_EQ(colour.g > colour.r, k.enough) << int(colour.r) << "," << int(colour.g);
    if (k.maxLine) {
      // Checked first because the label is null when fewer than two merges are possible, and the
      // next check reads through it.
      ASSERT_NE(merge->getMaxLabel(), nullptr);
      EXPECT_EQ(merge->getMaxLabel()->getString(), k.maxLine);
    } else {
      EXPECT_EQ(merge->getMaxLabel(), nullptr);
    }
    EXPECT_EQ(merge->getBatchButton() != nullptr, k.twoButtons);
    // The single merge button changes its caption: it says "one" just when the batch button stands
    // beside it.
    EXPECT_TRUE(showsText(*merge, k.twoButtons ? "合成一个" : "合  成"));
    controller->getAlertRootLayer()->popAllAlertLayer();
    frames(10);
  }
}

TEST_F(BagFormsTest, MergingSendsOneOrEveryMergeAndShortFragmentsGiveTheToast) {
  open(Value::list({bagRow(5001, 45)}));
  auto merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", 45}}));
  ASSERT_NE(merge, nullptr);
  tapNode(*merge->getBatchButton());
  auto sent = server.last("backpack_merge_fragment");
  ASSERT_NE(sent, nullptr);
  // Two merges use 40 of the 45 pieces. The 5 left over are too few for a third and are not sent.
  EXPECT_EQ(sent->getRequestModel()["fragment"]["count"].asInt(), 40);
  EXPECT_EQ(sent->getRequestModel()["merge"]["id"].asInt(), 3001);
  // The count of the made item is in days, 2 merges of 30, and not the number of merges.
  EXPECT_EQ(sent->getRequestModel()["merge"]["count"].asInt(), 60);
  EXPECT_TRUE(merge->getHiding());
  ASSERT_TRUE(server.answer("backpack_merge_fragment", Value::map({{"code", 200}})));
  frames(5);
  EXPECT_TRUE(alertOpen(AlertId::kGainAward)) << "the made item is shown";

  // Clears the award alert left by the first merge, so the next popup is the one that gets the
  // taps.
  controller->getAlertRootLayer()->popAllAlertLayer();
  frames(10);
  // The entry says 45 again. The popup goes by that number, so the merge before doesn't matter.
  merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", 45}}));
  ASSERT_NE(merge, nullptr);
  tapNode(*merge->getMergeButton());
  sent = server.last("backpack_merge_fragment");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getRequestModel()["fragment"]["count"].asInt(), 20);
  EXPECT_EQ(sent->getRequestModel()["merge"]["count"].asInt(), 30);

  controller->getAlertRootLayer()->popAllAlertLayer();
  frames(10);
  merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", 10}}));
  ASSERT_NE(merge, nullptr);
  // Two merge requests have been sent by now, so it is their number that has to stay the same; the
  // last one would always be found.
  const std::size_t before = server.count("backpack_merge_fragment");
  tapNode(*merge->getMergeButton());
  EXPECT_EQ(server.count("backpack_merge_fragment"), before);
  EXPECT_FALSE(merge->getHiding()) << "the popup stays";
  // The text comes from the fixture's toast row, so this also shows that the controller asked for
  // the toast by the right id.
  EXPECT_EQ(toastTexts(*controller), (std::vector<std::string>{"碎片不足"}));
}

TEST_F(BagFormsTest, TheMergeAndSalePopupsCloseThroughTheControllerOnAnOutsideTouch) {
  open(Value::list({bagRow(5001, 45)}));
  auto merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", 45}}));
  ASSERT_NE(merge, nullptr);
  // A point close to the screen's corner, outside the popup.
  tap({5.0f, 5.0f});
  frames(2);
  EXPECT_TRUE(merge->getHiding());
  // Lets the closing popup go away before the next one opens.
  frames(20);
  auto sale = openView<SaleItemLayer>(kSaleItemView, Value::map({{"id", 5001}, {"count", 45}}));
  ASSERT_NE(sale, nullptr);
  tap({5.0f, 5.0f});
  frames(2);
  EXPECT_TRUE(sale->getHiding());
  EXPECT_EQ(server.last("backpack_sale_item"), nullptr);
  // Without a fragment rule or an entry nothing is built.
  auto bare = MergeFragmentLayer::create(Value::map({{"data", Value::map({{"id", 7201}, {"count", 1}})}}));
  // These two are created directly, without the scene. A null root node is how a popup tells that
  // it had nothing to show, so callers have to check for it.
  EXPECT_EQ(bare->getRootNode(), nullptr);
  EXPECT_EQ(SaleItemLayer::create(Value::map())->getRootNode(), nullptr);
}

TEST_F(BagFormsTest, ThePhoneCreditConfirmRemembersThePhoneAndSendsTheExchange) {
  open(Value::list({bagRow(7307, 1, 3)}));
  auto form = openView<ExchangeHuafeiLayer>(ExchangeHuafeiLayer::kViewPath,
                                            Value::map({{"id", 7307}, {"count", 1}, {"bid", 3}}));
  ASSERT_NE(form, nullptr);
  form->getInputs()[0]->setText("13800138000");
  // The form asks for the number twice, so both inputs get the same one.
  form->getInputs()[1]->setText("13800138000");
  tapNode(*form->getConfirmButton());
  // The number is stored on the confirm itself. The server has not answered yet, and here it goes
  // on to refuse the exchange.
  EXPECT_EQ(getValue(kExchangePhone).asString(), "13800138000");
  auto sent = server.last("backpack_exchange_huafei");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getRequestModel()["phone"].asString(), "13800138000");
  EXPECT_EQ(sent->getRequestModel()["id"].asInt(), 7307);
  EXPECT_TRUE(form->getHiding());
  // A failure without a message says the network failed.
  ASSERT_TRUE(server.answer("backpack_exchange_huafei", Value::map({{"code", 500}})));
  frames(5);
  auto failed = controller->getAlertRootLayer()->getAlertLayerWithId(AlertId::kExchangeHuafeiFailed);
  ASSERT_NE(failed, nullptr);
}

TEST_F(BagFormsTest, TheRealGoodsAndRedPacketCardConfirmsAskForAConfirmationWithTheRememberedValues) {
  open(Value::list({bagRow(10107, 1, 4), bagRow(7501, 1, 5)}));
  auto real = openView<ExchangeRealLayer>(ExchangeRealLayer::kViewPath, Value::map({{"id", 10107}, {"count", 1}}));
  ASSERT_NE(real, nullptr);
  // The form's confirm reaches the controller through this interface. The test calls it directly,
  // so the four values don't depend on the form's inputs.
  auto* confirm = dynamic_cast<ExchangeRealLayerClickedConfirm*>(controller.get());
  ASSERT_NE(confirm, nullptr);
  confirm->exchangeRealLayerClickedConfirm(*real, "13900139000", "王五", "广东 深圳 南山", "科技路1号");
  EXPECT_EQ(getValue(kExchangeRealPhone).asString(), "13900139000");
  EXPECT_EQ(getValue(kExchangeRealName).asString(), "王五");
  EXPECT_EQ(getValue(kExchangeRealArea).asString(), "广东 深圳 南山");
  EXPECT_EQ(getValue(kExchangeRealAddress).asString(), "科技路1号");
  // The form already closes here, while the exchange still waits for the player's yes in the next
  // alert.
  EXPECT_TRUE(real->getHiding());
  EXPECT_EQ(server.last("backpack_exchange_real"), nullptr) << "nothing is sent before the confirmation";
  frames(5);
  EXPECT_TRUE(alertOpen(AlertId::kExchangeRealConfirm));

  controller->getAlertRootLayer()->popAllAlertLayer();
  frames(10);
  auto card =
      openView<ExchangeHongBaoKaLayer>(ExchangeHongBaoKaLayer::kViewPath, Value::map({{"id", 7501}, {"count", 1}}));
  ASSERT_NE(card, nullptr);
  // This form takes the name first and the phone second, whereas the call above passes the phone
  // first.
  card->getInputs()[0]->setText("赵六");
  card->getInputs()[1]->setText("13700137000");
  tapNode(*card->getConfirmButton());
  EXPECT_EQ(getValue(kExchangeHongBaoKaName).asString(), "赵六");
  EXPECT_EQ(getValue(kExchangeHongBaoKaPhone).asString(), "13700137000");
  frames(5);
  EXPECT_TRUE(alertOpen(AlertId::kExchangeHongBaoKaConfirm));
}

TEST_F(BagFormsTest, TheMergePopupIsDrawn) {
  // Has to come before the scene is opened, so that the popup is built with the real pictures.
  useRealArt();
  open(Value::list({bagRow(5001, 45)}));
  auto merge = openView<MergeFragmentLayer>(kMergeFragmentView, Value::map({{"id", 5001}, {"count", 45}}));
  ASSERT_NE(merge, nullptr);
  // No image may be a placeholder, or the colours sampled below would say nothing about the real
  // art.
  EXPECT_EQ(placeholdersIn(*merge), 0);
  auto shot =
      bagshots::savedShot([&](const std::string& path) { return headless().saveScreenshot(path); }, "bag_merge.png");
  ASSERT_TRUE(shot);
  const auto at = [&](eng::Vec2 p) { return shot->at(p.x, p.y); };
  // The merge picture's orange in the middle of the row, the yellow merge-all button.
  const auto& root = *merge->getRootNode();
  // The point lies 60 points left of the popup's centre and 20 above it, given in the root node's
  // own space and converted, so it follows the popup wherever it is placed.
  const SDL_Color picture = at(root.convertToWorldSpace(
      {MergeFragmentLayer::kSize.width / 2.0f - 60.0f, MergeFragmentLayer::kSize.height / 2.0f + 20.0f}));
  const auto& all = *merge->getBatchButton();
  // Taken 12 points in from the left edge at half height, to stay clear of the caption in the
  // middle.
  const SDL_Color button = at(all.convertToWorldSpace({12.0f, all.getContentSize().height / 2.0f}));
  // Compares channels instead of exact colours: orange has far more red than blue, and yellow is
  // strong in red and green together, here over 350 of 510.
  EXPECT_GT(picture.r, picture.b + 80) << int(picture.r) << "," << int(picture.g) << "," << int(picture.b);
  EXPECT_GT(button.r + button.g, 350) << int(button.r) << "," << int(button.g) << "," << int(button.b);
}

}  // namespace
}  // namespace mj::purchasetest
