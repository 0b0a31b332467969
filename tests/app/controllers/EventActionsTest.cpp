// The numbered navigation actions every controller performs.

#include <gtest/gtest.h>

#include "../scenes/SceneTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/protocals/ActionProtocal.h"

namespace mj::scenetest {
namespace {

// An activity centre that records the tab it is switched to.
class ActivityCentre : public ProbeDialog, public ActivityTabReceiver {
 public:
  // Built with the id kActivity, under which the open centre is looked up later.
  ActivityCentre() : ProbeDialog(AlertId::kActivity) {}
  void setSelectedTabId(const Value& tab) override { tabs.push_back(tab.asInt()); }
  void reloadView() override { ++reloads; }
  std::vector<std::int64_t> tabs;
  int reloads = 0;
};

TEST_F(SceneTest, SceneActionsEnterTheirScenesWithTheirParameters) {
  auto c = enter("HomeScene");
  c->doEventAction(11, Value::map({{"tabId", 3}}));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "StoreScene");
  EXPECT_EQ(requests_[0].params["tabId"].asInt(), 3);
  // A parameter the caller left out arrives as absent and is not replaced by a zero or an empty
  // text.
  EXPECT_TRUE(requests_[0].params["subTabId"].isAbsent());
  // Some actions add a parameter of their own to those passed in: 26 sets isRoomPick beside hall
  // 22, and 6 below sets isSingle for hall 11.
  c->doEventAction(26, Value::map({{"hallId", 22}}));
  EXPECT_EQ(requests_.back().name, "ChooseMjModeScene");
  EXPECT_TRUE(requests_.back().params["isRoomPick"].asBool());
  EXPECT_EQ(requests_.back().params["hallId"].asInt(), 22);
  c->doEventAction(6, Value::map({{"hallId", 11}}));
  EXPECT_EQ(requests_.back().name, "RoomScene");
  EXPECT_TRUE(requests_.back().params["isSingle"].asBool());
  c->doEventAction(1);
  EXPECT_EQ(requests_.back().name, "HomeScene");
  c->doEventAction(10);
  EXPECT_EQ(requests_.back().name, "BagScene");
}

TEST_F(SceneTest, AnUnknownHallOrActionDoesNothingButSayIt) {
  auto c = enter("HomeScene");
  // The unknown hall is refused with a toast, and no scene is requested.
  c->doEventAction(2, Value::map({{"hallId", 99999}}));
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"不能进入未知大厅"});
  c->doEventAction(99);
  c->doEventAction(Value());
  c->doEventAction(17);
  c->doEventAction(34);  // the home screen shows no ranked-match button
  // One check covers all five calls above, among them the absent id, since not one of them may
  // request a scene.
  EXPECT_TRUE(requests_.empty());
  EXPECT_EQ(c->getAlertCount(), 0u);
}

TEST_F(SceneTest, AnOpenActivityCentreSwitchesTabInsteadOfOpeningAgain) {
  int opened = 0;
  AlertRootLayer::registerDialog(AlertId::kActivity, [&opened](const Value&) {
    ++opened;
    return std::static_pointer_cast<AlertLayerBase>(makeView<ActivityCentre>());
  });
  auto c = enter("HomeScene");
  c->doEventAction(33, Value::map({{"tabId", 5}}));
  EXPECT_EQ(opened, 1);
  auto centre =
      std::dynamic_pointer_cast<ActivityCentre>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kActivity));
  ASSERT_NE(centre, nullptr);
  c->doEventAction(33, Value::map({{"tabId", 7}}));
  EXPECT_EQ(opened, 1);
  // Only 7 is listed: the tab 5 of the first action did not pass through setSelectedTabId. The
  // second action found the centre open, so it switched the tab and reloaded once instead of
  // opening another.
  EXPECT_EQ(centre->tabs, std::vector<std::int64_t>{7});
  EXPECT_EQ(centre->reloads, 1);
  // The factory refers to the local counter, so it may not stay registered after the test.
  AlertRootLayer::registerDialog(AlertId::kActivity, nullptr);
}

TEST_F(SceneTest, KnownActionIds) {
  auto c = enter("StoreScene");
  EXPECT_TRUE(c->isExistActionById(36));
  EXPECT_FALSE(c->isExistActionById(3));
  // An id has to be the number itself: the text 36 is not converted, and 36.5 below is not cut
  // down to 36.
  EXPECT_FALSE(c->isExistActionById(Value("36")));
  EXPECT_FALSE(c->isExistActionById(36.5));
}

}  // namespace
}  // namespace mj::scenetest
