// The task dialog against the loopback game server: the rules of a row (state, bar, number, sort
// key), the rows of the day's list in their order, the go and claim buttons (the guest bar
// included), the answers that reload the list and show the award, the scroll position kept by a
// claim, and the picture of the dialog.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/fromExcel/DailyTables.h"
#include "app/models/account/AccountNames.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/task/TaskManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/task/TaskAlertLayer.h"
#include "app/views/task/TaskDialogs.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj::dialogtest::task_alert_layer_test {
namespace {

// These are the request names under which a test sets the loopback server's answer, waits for a
// request and reads or counts what arrived.
constexpr const char* kAwardMessage = "user_get_task_award";
constexpr const char* kInfoMessage = "user_get_task_info";

// Builds one entry of the day's list, in the form both updateTaskInfo and the server's answer
// take. With the default for done, dayTask(1, 3) is a task that has reached its goal of 3 but is
// not yet claimed.
Value dayTask(std::int64_t id, std::int64_t progress, bool done = false) {
  return Value::map({{"id", id}, {"progress", progress}, {"done", done}});
}

// A test usually fills the task manager with dayList, enters a scene, opens the dialog on its
// controller, then reads rows through cellAt and their order through shownIds.
class TaskAlertLayerTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    useRealArt();
    registerTaskDialogs();
  }
  // The guest test swaps in a guest manager with a bar list. Dropping that instance and
  // registering the plain factory again keeps the bar out of the next test, and it comes before
  // the base class tears down.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kGuestManager);
    gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] { return std::make_shared<GuestManager>(); });
    DialogsTest::TearDown();
  }
  // The result is null when the shown layer is not a TaskAlertLayer. It is returned only after
  // settleDialogs has run, so a test that must see the dialog's first state shows it directly
  // instead.
  std::shared_ptr<TaskAlertLayer> open(ControllerBase& c) {
    auto dialog = std::dynamic_pointer_cast<TaskAlertLayer>(c.getAlertRootLayer()->showTaskAlertLayer(Value::map()));
    settleDialogs();
    return dialog;
  }
  // The row on screen, or (below the view) the row the list would build for that index.
  static std::shared_ptr<TaskCell> cellAt(TaskAlertLayer& d, std::size_t i) {
    // A row the table does not hold makes the cast null, and the list is then asked for one. That
    // row is good for reading state, but it is not the one on screen, so taps belong on visible
    // rows.
    auto& table = *d.getListView()->getTableView();
    if (auto shown = std::dynamic_pointer_cast<TaskCell>(table.cellAtIndex(i))) return shown;
    return std::dynamic_pointer_cast<TaskCell>(d.getListView()->tableCellAtIndex(table, i));
  }
  // Gives the ids in data source order, so comparing the whole vector checks the sorting and also
  // that no row is missing or extra.
  static std::vector<std::int64_t> shownIds(TaskAlertLayer& d) {
    std::vector<std::int64_t> ids;
    for (const auto& t : d.getListView()->getDataSource()) ids.push_back(t->getTaskId());
    return ids;
  }
  // The id of the newest open dialog (0 for none).
  static std::int64_t topId(ControllerBase& c) {
    // A dialog without an id also gives 0, so 0 alone does not prove that nothing is open.
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? 0 : alerts.back()->getId().value_or(0);
  }
  // The shipped task table: ids 1 to 12, goals 3, 10, 3, 5, 5, 5, 2, 5, 2, 5, 1, 1; priority = id;
  // 11 and 12 are special and lead to the shop.
  void dayList(const Value& tasks) { gMgr().getTaskManager().updateTaskInfo(tasks); }
};

TEST(TaskRowRules, StateBarAndSortKeyFollowProgressGoalAndDone) {
  struct Case {
    std::int64_t p, m;
    bool done;
    TaskRowState state;
    float fill;
  };
  // The bar is 238 wide and fills by progress over goal: 1 of 2 gives 119. A started task gets at
  // least 42, since 1 of 100 would be only 2.38, while zero progress stays at 0. Progress past the
  // goal, 5 of 3, stops at 238.
  const Case cases[] = {
      {0, 3, false, TaskRowState::InProgress, 0.0f},   {1, 100, false, TaskRowState::InProgress, 42.0f},
      {1, 2, false, TaskRowState::InProgress, 119.0f}, {3, 3, false, TaskRowState::Claimable, 238.0f},
      {5, 3, false, TaskRowState::Claimable, 238.0f},  {3, 3, true, TaskRowState::Claimed, 238.0f},
      {1, 3, true, TaskRowState::InProgress, 79.333f},  // marked done but short: still in progress
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.p) + "/" + std::to_string(k.m) + (k.done ? " done" : ""));
    EXPECT_EQ(taskRowState(k.p, k.m, k.done), k.state);
    EXPECT_NEAR(taskFillWidth(k.p, k.m, 238.0f), k.fill, 0.01f);
  }
  // Keys: state x 10000 - priority x 100 - id.
  const auto row = [](std::int64_t id, std::int64_t priority) {
    // The goal is fixed at 3, so in the keys below the state depends only on the progress and the
    // done flag.
    excel::TaskRow r;
    r.id = id;
    r.priority = priority;
    r.maxProgress = 3;
    return TaskData::fromRow(r);
  };
  const auto task = [](std::int64_t id, std::int64_t progress, bool done) {
    return TaskData::make(dayTask(id, progress, done));
  };
  // The state counts 1 for claimable, 0 for in progress and -1 for claimed, and the highest key
  // comes first. For id 3 with priority 2 that gives 9797, -203 and -10203. On equal priority the
  // smaller id wins.
  EXPECT_EQ(taskSortKey(*task(7, 0, false), *row(7, 1)), -107);
  EXPECT_EQ(taskSortKey(*task(3, 0, false), *row(3, 2)), -203);
  EXPECT_EQ(taskSortKey(*task(3, 3, false), *row(3, 2)), 10000 - 203);
  EXPECT_EQ(taskSortKey(*task(3, 4, true), *row(3, 2)), -10000 - 203);
  // Marked done at 1 of 3, the task keeps the key of one in progress.
  EXPECT_EQ(taskSortKey(*task(3, 1, true), *row(3, 2)), -203);
  EXPECT_EQ(taskModeText(1), "任务模式：单机");
  EXPECT_EQ(taskModeText(2), "任务模式：联机");
  EXPECT_EQ(taskContentText("赢牌3局"), "任务说明：赢牌3局");
}

TEST_F(TaskAlertLayerTest, TheDayListIsShownClaimableFirstThenInProgressThenClaimedWithEachRowsEnd) {
  // 999 has no task row and never reaches the list; 4 is marked done below its goal.
  dayList(Value::list({dayTask(1, 1), dayTask(3, 3, true), dayTask(999, 1), dayTask(2, 12), dayTask(12, 1, true),
                       dayTask(11, 0), dayTask(4, 2, true)}));
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kTaskAlertLayer);
  // With priority equal to id, task 2 (12 of 10) has key 9798, tasks 1, 4 and 11 have -101, -404
  // and -1111, and the claimed tasks 3 and 12 have -10303 and -11212.
  EXPECT_EQ(shownIds(*dialog), (std::vector<std::int64_t>{2, 1, 4, 11, 3, 12}));

  struct Row {
    std::size_t index;
    bool go, claim, claimed, special;
    const char* number;
  };
  // Task 2 stands at 12 of 10, yet its number reads 10/10: the shown progress stops at the goal.
  for (const Row& r : {Row{0, false, true, false, false, "10/10"}, Row{1, true, false, false, false, "1/3"},
                       Row{2, true, false, false, false, "2/5"}, Row{3, true, false, false, true, "0/1"},
                       Row{4, false, false, true, false, "3/3"}}) {
    SCOPED_TRACE("row " + std::to_string(r.index));
    auto cell = cellAt(*dialog, r.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getGoButton()->isVisible(), r.go);
    EXPECT_EQ(cell->getClaimButton()->isVisible(), r.claim);
    EXPECT_EQ(cell->getClaimedMark()->isVisible(), r.claimed);
    EXPECT_EQ(cell->getSpecialMark()->isVisible(), r.special);
    EXPECT_EQ(cell->getNumber()->getLabel()->getString(), r.number);
  }
  auto first = cellAt(*dialog, 0);
  EXPECT_EQ(first->getContentLabel()->getString(), "任务说明：在联机场完成<div fontcolor=#d40000>10</div>局对局");
  EXPECT_EQ(first->getModeLabel()->getString(), "任务模式：联机");
  EXPECT_FLOAT_EQ(first->getBarFill()->getContentSize().width, 238.0f);
  EXPECT_EQ(first->getAwards()->getCells().size(), 2u);  // 3000 gold and 2 diamonds
  // Row 3 is task 11 with no progress; its fill is hidden, not merely narrow.
  EXPECT_FALSE(cellAt(*dialog, 3)->getBarFill()->isVisible());

  // The picture: the frame, the title, the rows' panels and the yellow claim button of row 0.
  auto shot = screenshot("task_dialog");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*dialog->getListView())), 10);
  const eng::Rect claim = worldBox(*first->getClaimButton());
  const eng::Color4B mid = shot->at(claim.getMidX(), claim.getMidY() - 12.0f);
  EXPECT_GT(mid.r, 180) << "the claim button is yellow";
  EXPECT_GT(mid.g, 120);
  EXPECT_LT(mid.b, 120);
}

TEST_F(TaskAlertLayerTest, OpeningAsksForTheDayListAndItsAnswerReloadsTheRows) {
  connectGameServer();
  // The answer has to be in place before the dialog is shown, because showing it sends the
  // request.
  gameServer_->respond(kInfoMessage, [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"tasks", Value::list({dayTask(5, 5), dayTask(6, 1)})}});
  });
  auto c = enter("ProbeScene");
  // Shown without the open helper, so the list can be checked while it is still empty, before any
  // answer has been handled.
  auto dialog = std::dynamic_pointer_cast<TaskAlertLayer>(c->getAlertRootLayer()->showTaskAlertLayer(Value::map()));
  ASSERT_NE(dialog, nullptr);
  // Nothing known yet: an empty frame until the answer.
  EXPECT_TRUE(dialog->getListView()->getDataSource().empty());
  ASSERT_TRUE(received(kInfoMessage));
  EXPECT_EQ(lastReceived(kInfoMessage)["uid"].asInt(), kUidValue);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return dialog->getListView()->getDataSource().size() == 2; }));
  EXPECT_EQ(shownIds(*dialog), (std::vector<std::int64_t>{5, 6}));
  EXPECT_TRUE(cellAt(*dialog, 0)->getClaimButton()->isVisible());
}

TEST_F(TaskAlertLayerTest, ClaimingAsksForTheAwardAndTheAnswerMarksTheRowAndShowsTheAwardOnce) {
  connectGameServer();
  gameServer_->respond(kAwardMessage, [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 1000}})})}});
  });
  // Task 1 is at its goal of 3 and sorts first with key 9899; task 2 is at 1 of 10 with key -202.
  // Once claimed, task 1 drops to -10101 and the two change places.
  dayList(Value::list({dayTask(1, 3), dayTask(2, 1)}));
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  auto cell = cellAt(*dialog, 0);
  ASSERT_EQ(cell->getData()->getTaskId(), 1);
  tapNode(*cell->getClaimButton());
  ASSERT_TRUE(received(kAwardMessage));
  EXPECT_EQ(lastReceived(kAwardMessage)["id"].asInt(), 1);
  EXPECT_EQ(lastReceived(kAwardMessage)["uid"].asInt(), kUidValue);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return topId(*c) == AlertId::kGainAward; }));
  // Claimed now: it moved behind the task in progress and shows the stamp.
  EXPECT_EQ(shownIds(*dialog), (std::vector<std::int64_t>{2, 1}));
  EXPECT_TRUE(cellAt(*dialog, 1)->getClaimedMark()->isVisible());
  // topId sees only the newest dialog, so a second award underneath would go unnoticed without
  // counting through all of them.
  int awards = 0;
  for (const auto& a : c->getAlertRootLayer()->getAlertArr()) awards += a->getId() == AlertId::kGainAward ? 1 : 0;
  EXPECT_EQ(awards, 1);
}

TEST_F(TaskAlertLayerTest, AFailedClaimLeavesTheRowClaimableAndShowsNoAward) {
  dayList(Value::list({dayTask(1, 3)}));
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  // The failed answer is sent as an event straight to its listeners, so this test needs no server.
  sendMsg(TaskManager::kEventResponseTaskAward, Value::map({{"code", 500}}));
  frames(2);
  EXPECT_TRUE(cellAt(*dialog, 0)->getClaimButton()->isVisible());
  EXPECT_NE(topId(*c), AlertId::kGainAward);
}

TEST_F(TaskAlertLayerTest, ABarredGuestIsAskedToLogInAndNothingIsSent) {
  connectGameServer();
  // The current manager is cleared before the new factory is registered, so that the next lookup
  // builds one with the bar list.
  gMgr().clearManager(ManagerPath::kGuestManager);
  gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] {
    return std::make_shared<GuestManager>(
        Value::list({Value::map({{"guestType", 1}, {"limitId", kLimitGetTaskAward}, {"startDay", 1}})}));
  });
  setValue(kIsGuest, true);
  setValue(kAkRegisterTime, RZTime::GetCurrentTime());
  // The task is claimable, so what stops the claim is the guest bar and not the row's state.
  dayList(Value::list({dayTask(1, 3)}));
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  tapNode(*cellAt(*dialog, 0)->getClaimButton());
  frames(5);
  EXPECT_EQ(topId(*c), AlertId::kGuestLoginHint);
  // The server is connected in this test, so a count of zero means the tap sent no award request.
  EXPECT_EQ(gameServer_->count(kAwardMessage), 0u);
}

TEST_F(TaskAlertLayerTest, GoRunsTheRowsActionAndTheDialogStays) {
  // Task 11 leads to the shop's gold tab.
  dayList(Value::list({dayTask(11, 0)}));
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  // Emptied after the dialog is open, so the single request expected below can only come from the
  // tap.
  requests_.clear();
  tapNode(*cellAt(*dialog, 0)->getGoButton());
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "StoreScene");
  EXPECT_EQ(requests_[0].params["tabId"].asInt(), 1);
  EXPECT_EQ(topId(*c), AlertId::kTaskAlertLayer);
}

TEST_F(TaskAlertLayerTest, AClaimInALongListKeepsTheScrollPosition) {
  Value tasks = Value::list();
  // Only task 6 has reached its goal of 5, so it starts as the first row and the other nine follow
  // by id.
  for (int id = 1; id <= 10; ++id) tasks.push(dayTask(id, id == 6 ? 5 : 0));
  dayList(tasks);
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  auto table = dialog->getListView()->getTableView();
  // Adding to y scrolls away from the top, here by 3 times 116, or 348.
  const eng::Vec2 scrolled{0.0f, table->getContentOffset().y + 3 * 116.0f};
  table->setContentOffset(scrolled);
  frames(1);
  Value claimed = Value::list();
  // The same ten tasks with 6 now claimed: its key falls from 9394 to -10606, below the -1010 of
  // task 10, so it moves from first to last while the row count stays the same.
  for (int id = 1; id <= 10; ++id) claimed.push(dayTask(id, id == 6 ? 5 : 0, id == 6));
  dayList(claimed);
  frames(1);
  EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled.y);
  EXPECT_EQ(shownIds(*dialog).back(), 6);
  // Fewer rows: back to the top.
  dayList(Value::list({dayTask(1, 0), dayTask(2, 0)}));
  frames(1);
  EXPECT_EQ(shownIds(*dialog).size(), 2u);
  // At the top the offset equals the view's height minus the container's.
  EXPECT_FLOAT_EQ(table->getContentOffset().y, table->getViewSize().height - table->getContainerSize().height);
}

TEST_F(TaskAlertLayerTest, TheCloseButtonClosesAndTheDurationIsReported) {
  auto c = enter("ProbeScene");
  auto dialog = open(*c);
  tapNode(*dialog->getFrameNode()->getCloseButton());
  frames(30);
  // The test's own pointer keeps the dialog alive after it closes, so a missing parent is what
  // shows that it was removed.
  EXPECT_EQ(dialog->getParent(), nullptr);
  const auto labels = tails(stLabels(kLEAlertDuration));
  ASSERT_FALSE(labels.empty());
  // Searching backwards from position 0 can match only at the start, so this checks the label's
  // prefix. The check for an empty list must come first, as back() on an empty vector is
  // undefined.
  EXPECT_EQ(labels.back().rfind("任务", 0), 0u) << labels.back();
}

}  // namespace
}  // namespace mj::dialogtest::task_alert_layer_test
