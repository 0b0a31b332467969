// One visit of the bag screen through the bag controller: entering asks again for a coupon
// package whose time has run out, every way out of the screen ends the visit, and the trophy
// card's "前往使用" runs the ranked-match event action.

#include <gtest/gtest.h>

#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/controllers/SceneControllers.h"
#include "app/models/bag/BagManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/views/bag/BagRootLayer.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/ItemDetailLayer.h"
#include "app/views/rankmatch/RankmatchViews.h"
#include "engine/widgets/TableView.h"

namespace mj::purchasetest {
namespace {

class BagVisitTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerBagViews();
  }
  void TearDown() override {
    // The real ranked-match dialog again, in place of a test's recorder.
    registerRankmatchViews();
    PurchaseTest::TearDown();
  }
  BagManager& bag() { return gMgr().getBagManager(); }
  std::shared_ptr<BagRootLayer> open() {
    controller = enter("BagScene");
    if (!controller) return nullptr;
    frames(10);
    return std::dynamic_pointer_cast<BagRootLayer>(controller->getSceneRootLayer());
  }
  // The coupon package as the server tells it, ending `secondsLeft` from now.
  void knowCoupon(std::int64_t secondsLeft) {
    ASSERT_TRUE(bag().requestQueryCoupon());
    ASSERT_TRUE(
        server.answer("backpack_query_coupon", Value::map({{"code", 200},
                                                           {"id", 5},
                                                           {"couponTime", RZTime::GetCurrentTime() + secondsLeft},
                                                           {"showWayTypes", Value::list({1})}})));
  }
  std::shared_ptr<ControllerBase> controller;
  std::vector<Value> opened;
};

TEST_F(BagVisitTest, EnteringTheBagAsksAgainForACouponPackageWhoseTimeIsOver) {
  struct Case {
    const char* what;
    std::optional<std::int64_t> secondsLeft;  // none: no package known
    std::size_t queries;
  };
  const Case cases[] = {{"no package known", std::nullopt, 0}, {"still running", 600, 0}, {"over", -5, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    gMgr().clearManager(ManagerPath::kBagManager);
    if (k.secondsLeft) { ASSERT_NO_FATAL_FAILURE(knowCoupon(*k.secondsLeft)); }
    const std::size_t before = server.count("backpack_query_coupon");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(server.count("backpack_query_coupon") - before, k.queries);
    EXPECT_TRUE(bag().getVisit().open);
  }
}

TEST_F(BagVisitTest, EveryWayOutOfTheBagEndsTheVisit) {
  enum class Way { kBack, kShopButton, kElsewhere };
  const std::pair<Way, const char*> ways[] = {{Way::kBack, "the back button"},
                                              {Way::kShopButton, "the shop button"},
                                              {Way::kElsewhere, "a scene entered from elsewhere"}};
  for (const auto& [way, what] : ways) {
    SCOPED_TRACE(what);
    enter("HomeScene");
    auto root = open();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(bag().getVisit().open);
    requests_.clear();
    // Leaves the bag; the scene the way asks for is then entered, as the director would.
    switch (way) {
      case Way::kBack: controller->backOnClicked(); break;
      case Way::kShopButton: tapNode(*root->getStoreButton()); break;
      case Way::kElsewhere: requests_.push_back({"HomeScene", Value(), true}); break;
    }
    frames(2);
    ASSERT_FALSE(requests_.empty()) << "the way asks for another scene";
    enter(requests_.back().name, requests_.back().params);
    frames(2);
    EXPECT_FALSE(bag().getVisit().open);
  }
}

TEST_F(BagVisitTest, TheTrophyCardsGoToUseRunsTheRankedMatchAction) {
  AlertRootLayer::registerDialog(AlertId::kRank, [this](const Value& args) {
    opened.push_back(args);
    return makeView<scenetest::ProbeDialog>(AlertId::kRank);
  });
  SceneServices s = sceneServices();
  bool offered = true;
  s.showsHomeRankmatchButton = [&offered] { return offered; };
  s.rankmatchModelId = [] { return Value(3); };
  setSceneServices(s);

  loadBag(Value::list({bagRow(20201, 2)}));
  auto root = open();
  ASSERT_NE(root, nullptr);
  auto* answers = dynamic_cast<ItemDetailDidClicked*>(controller.get());
  ASSERT_NE(answers, nullptr) << "the bag controller answers the item detail";
  auto popup = makeView<ItemDetailLayer>(Value::map({{"data", Value::map({{"id", 20201}, {"count", 2}})}}));
  answers->itemDetailDidClicked(*popup, ItemDetailAction::kGoRankMatch);
  frames(2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["entrance"], Value("大厅"));
  EXPECT_EQ(opened[0]["tabId"], Value(3));
  // Without the home screen's ranked-match entry the action opens nothing.
  offered = false;
  answers->itemDetailDidClicked(*popup, ItemDetailAction::kGoRankMatch);
  frames(2);
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace mj::purchasetest
