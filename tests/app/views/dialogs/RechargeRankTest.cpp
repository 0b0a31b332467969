// The recharge rank dialog against the loopback game server: the first page asked for at
// opening, loading and complete boards, the paging as the player scrolls, the tabs, the own line,
// and the amount and share texts.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/rank/RechargeRankAlertLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj::dialogtest {
namespace {

constexpr const char* kRankMessage = "activity_tcp_get_money_pool_rank";

Value row(std::int64_t rank) {
  return Value::map({{"rank", rank},
                     {"uid", 5000 + rank},
                     {"nickname", "玩家" + std::to_string(rank)},
                     {"sex", rank % 2},
                     {"lv", 10 + rank},
                     {"city", rank == 2 ? "" : "北京"},
                     {"value", 100 * rank},
                     {"ratio", 25},
                     {"gold", 15000},
                     {"vipLevel", rank == 1 ? 3 : 0}});
}

Value page(std::int64_t from, std::int64_t to, bool more, std::int64_t count = 100) {
  Value list = Value::list();
  for (std::int64_t r = from; r <= to; ++r) list.push(row(r));
  return Value::map({{"code", 200},
                     {"list", list},
                     {"myRank", Value::map({{"rank", 2}, {"value", 300}, {"ratio", 30}, {"gold", 200000000}})},
                     {"hasMore", more},
                     {"rankCount", count}});
}

class RechargeRankTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    connectGameServer();
  }
  // The server answers each page request with `answer(startRank)`.
  void serve(std::function<Value(std::int64_t start)> answer) {
    gameServer_->respond(kRankMessage, [answer](const Value& request) -> std::optional<Value> {
      return answer(request["startRank"].asInt());
    });
  }
  std::shared_ptr<RechargeRankAlertLayer> open(ControllerBase& c, std::int64_t startTime) {
    // The home screen's own requests on entry stay unanswered by this server; the board's
    // requests are the ones above them.
    pendingBefore_ = gSocketClient().pendingRequests();
    return std::dynamic_pointer_cast<RechargeRankAlertLayer>(
        c.getAlertRootLayer()->showRechargeRankAlertLayer(Value::map({{"startTime", startTime}})));
  }
  bool answered(std::size_t n) {
    return received(kRankMessage, n) &&
           nettest::pumpUntil(headless(), [this] { return gSocketClient().pendingRequests() <= pendingBefore_; });
  }
  std::size_t pendingBefore_ = 0;
  static std::shared_ptr<RechargeRankTableCell> cellAt(RechargeRankAlertLayer& d, std::size_t i) {
    return std::dynamic_pointer_cast<RechargeRankTableCell>(d.getTableView()->cellAtIndex(i));
  }
};

TEST_F(RechargeRankTest, TheFirstPageOfTodayIsAskedAtOnceAndShownWhenItComes) {
  serve([](std::int64_t start) { return page(start, start + 9, true); });
  auto c = enter("HomeScene");
  auto dialog = open(*c, server_ - 3 * 86400);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(answered(1));
  const Value request = lastReceived(kRankMessage);
  EXPECT_EQ(request["id"].asInt(), 0);
  EXPECT_EQ(request["startRank"].asInt(), 1);
  EXPECT_EQ(request["endRank"].asInt(), 10);
  EXPECT_EQ(request["uid"].asInt(), kUidValue);
  // Ten rows and the loading tip.
  EXPECT_EQ(dialog->getDataSource().size(), 10u);
  EXPECT_TRUE(dialog->getHasMore());
  EXPECT_EQ(dialog->getTableView()->getNumberOfCells(), 11u);
  auto first = cellAt(*dialog, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLine().rank->getString(), "<img src='#public_icon_rank_1.png' scale=1.000000 />");
  EXPECT_EQ(first->getLine().nickname->getString(), "玩家1");
  EXPECT_EQ(first->getLine().level->getString(), "11");
  EXPECT_EQ(first->getLine().ratio->getString(), "2.50%(1.5万)");
  EXPECT_TRUE(first->getLine().head->getVipBadge()->isVisible());
  EXPECT_EQ(cellAt(*dialog, 1)->getLine().city->getString(), "未知");
  // The own line: plain numbers, the share of 30 tenths is 3%.
  EXPECT_EQ(dialog->getOwnLine().rank->getString(), "2");
  EXPECT_EQ(dialog->getOwnLine().ratio->getString(), "3%(2亿)");
  // Two tabs from the second day on: yesterday first, today selected.
  ASSERT_NE(dialog->getYesterdayTab(), nullptr);
  EXPECT_LT(dialog->getYesterdayTab()->getPositionX(), dialog->getTodayTab()->getPositionX());
  EXPECT_FALSE(dialog->getTodayTab()->getEnabled());

  settleDialogs();
  auto shot = screenshot("recharge_rank");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*dialog->getTableView())), 8);
}

TEST_F(RechargeRankTest, BuildingTheSixthRowAsksForTheNextTenAndTheReplyKeepsTheView) {
  serve([](std::int64_t start) { return page(start, start + 9, true); });
  auto c = enter("HomeScene");
  auto dialog = open(*c, server_ - 3 * 86400);
  ASSERT_TRUE(answered(1));
  // Scroll down until the sixth row is built.
  auto table = dialog->getTableView();
  table->setContentOffset({0.0f, table->getContentOffset().y + 3 * 88.0f});
  frames(1);
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(lastReceived(kRankMessage)["startRank"].asInt(), 11);
  EXPECT_EQ(lastReceived(kRankMessage)["endRank"].asInt(), 20);
  EXPECT_EQ(dialog->getDataSource().size(), 20u);
  // The rows in view stayed where they were: row 4 still at the list's top edge.
  const float topOfView = table->convertToWorldSpace({0, 300}).y;
  auto fourth = cellAt(*dialog, 3);
  ASSERT_NE(fourth, nullptr);
  EXPECT_NEAR(fourth->convertToWorldSpace({0, 88}).y, topOfView, 1.0f);
  // One request per page: scrolling back and forth before an answer asks nothing more.
  EXPECT_EQ(gameServer_->count(kRankMessage), 2u);
}

TEST_F(RechargeRankTest, ACompleteBoardFillsPlaceholdersUpToTheCountAndEndsWithTheTip) {
  serve([](std::int64_t) { return page(1, 37, false, 100); });
  auto c = enter("HomeScene");
  auto dialog = open(*c, server_ - 3 * 86400);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(dialog->getTableView()->getNumberOfCells(), 101u);
  auto table = dialog->getTableView();
  EXPECT_EQ(dialog->cellSizeForTable(*table, 100).height, 0.0f);
  EXPECT_EQ(dialog->cellSizeForTable(*table, 99).height, 88.0f);
  // A placeholder past the loaded rows, the end tip at the last place.
  auto placeholder = std::dynamic_pointer_cast<RechargeRankTableCell>(dialog->tableCellAtIndex(*table, 37));
  EXPECT_EQ(placeholder->getLine().nickname->getString(), "虚位以待");
  EXPECT_EQ(placeholder->getLine().rank->getString(), "38");
  EXPECT_EQ(placeholder->getLine().value->getString(), "--");
  EXPECT_FALSE(placeholder->getLine().sex->isVisible());
  auto tip = std::dynamic_pointer_cast<RechargeRankTableCell>(dialog->tableCellAtIndex(*table, 100));
  EXPECT_FALSE(tip->getLine().root->isVisible());
  EXPECT_EQ(tip->getTipsLabel()->getString(), "主人，已经到底啦~");

  // More rows than the count: every row, then the tip.
  serve([](std::int64_t) { return page(1, 120, false, 100); });
  dialog->yesterdayOnClicked(*dialog->getYesterdayTab());
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(lastReceived(kRankMessage)["id"].asInt(), 1);
  EXPECT_EQ(lastReceived(kRankMessage)["startRank"].asInt(), 1);
  EXPECT_EQ(dialog->getTableView()->getNumberOfCells(), 121u);
  EXPECT_FALSE(dialog->getYesterdayTab()->getEnabled());
  EXPECT_TRUE(dialog->getTodayTab()->getEnabled());
}

TEST_F(RechargeRankTest, RepliesAndUpdatesForOtherBoardsChangeNothing) {
  serve([](std::int64_t start) { return page(start, start + 9, true); });
  auto c = enter("HomeScene");
  auto dialog = open(*c, server_);  // the first day: only today's tab
  EXPECT_TRUE(dialog->getIsFirstDay());
  EXPECT_EQ(dialog->getYesterdayTab(), nullptr);
  ASSERT_TRUE(answered(1));
  const std::size_t rows = dialog->getDataSource().size();
  sendMsg(EVENT_RESPONSE_MONEY_POOL_RANK, Value::map({{"id", 1}, {"startRank", 1}, {"code", 200}}));
  EXPECT_EQ(dialog->getDataSource().size(), rows);
  // The own rank push refreshes the own line of today's board.
  gMgr().getActivityManager().setMyMoneyPollRankInfo("0", Value::map({{"rank", 0}, {"value", 5}}));
  sendMsg(EVENT_ON_MONEY_POOL_RANK_UPDATE, Value::map());
  EXPECT_EQ(dialog->getOwnLine().rank->getString(), "未上榜");
  EXPECT_EQ(dialog->getOwnLine().value->getString(), "5");
}

TEST_F(RechargeRankTest, ClosingForgetsThePagesSoTheNextOpeningStartsAtRankOne) {
  serve([](std::int64_t start) { return page(start, start + 9, true); });
  auto c = enter("HomeScene");
  auto dialog = open(*c, server_ - 3 * 86400);
  ASSERT_TRUE(answered(1));
  dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
  EXPECT_TRUE(dialog->getHiding());
  frames(20);
  auto again = open(*c, server_ - 3 * 86400);
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(lastReceived(kRankMessage)["startRank"].asInt(), 1);
}

TEST_F(RechargeRankTest, AmountsAndSharesAreWrittenShort) {
  struct Case {
    Value amount;
    const char* text;
  };
  for (const Case& k : {Case{9999, "9999"}, Case{50000, "5万"}, Case{12345, "1.2万"}, Case{19999, "2.0万"},
                        Case{150000000, "1.5亿"}, Case{200000000, "2亿"}, Case{Value(), ""}}) {
    EXPECT_EQ(RechargeRankAlertLayer::stringWithNumer(k.amount), k.text) << k.amount.toString();
  }
  EXPECT_EQ(RechargeRankAlertLayer::ratioText(25, 15000), "2.50%(1.5万)");
  EXPECT_EQ(RechargeRankAlertLayer::ratioText(30, 200000000), "3%(2亿)");
  EXPECT_EQ(RechargeRankAlertLayer::ratioText(Value(), Value()), "0%(0)");
  EXPECT_EQ(RechargeRankTableCell::getRankString(0, 1), "未上榜");
  EXPECT_EQ(RechargeRankTableCell::getRankString(4, 1), "4");
}

}  // namespace
}  // namespace mj::dialogtest
