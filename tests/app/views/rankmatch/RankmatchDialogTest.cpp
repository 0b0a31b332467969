// The ranked-match dialog and its page: the tabs and pages from the manager's data, the round
// choice and the two bottom bars, the round menu's looks, sign-up and its refusals, the rank
// table's rows, footers and paging, the countdown to a round's start, the rules dialog (by itself
// once, its tabs and prize list) and closing.

#include <gtest/gtest.h>

#include "RankmatchTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/room/RoomManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/rankmatch/RankmatchAlertLayer.h"
#include "app/views/rankmatch/RankmatchRuleAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/TableView.h"

namespace mj::dialogtest {
namespace {

// Opens the ranked-match dialog on a probe screen and plays the server by hand. loadEvent supplies
// the models and rounds, usually before the dialog opens, and the requests the dialog sends wait
// in pending() until answer() or complete() delivers a result. After that a few frames run, and
// the case reads the menus, the page with its bottom bars, and the rank table. The rules dialog is
// tested both as the page opens it and built directly.
class RankmatchDialogTest : public RankmatchTest {
 protected:
  // The case about the automatic rules dialog writes true over this flag before it opens anything.
  void SetUp() override {
    RankmatchTest::SetUp();
    // The rules open by themselves only on a device's first page: not in most cases here.
    setValue(kIsFirstShowRankmatchAlertLayer, Value(false));
  }
  // Opens through the registered id, as the game does, and returns null if another type comes
  // back. It also lets the entrance finish, which is when the first page gets built; a case that
  // needs the state before that calls showRegisteredDialog itself.
  std::shared_ptr<RankmatchAlertLayer> open(ControllerBase& c, Value args = Value::map({{"entranceName", "大厅"}})) {
    auto d = std::dynamic_pointer_cast<RankmatchAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kRank, args));
    settleDialogs();
    return d;
  }
  // Finds a tab by the round's id, skipping cells without data, and returns null if there is none.
  // The pointer is borrowed from the menu, so fetch it again after the menu may have reloaded. The
  // total has its own cell outside this list and is reached through getTotalCell().
  static RankmatchRoundCell* roundTab(RankmatchContentNode& page, std::int64_t roundId) {
    for (const auto& cell : page.getRoundMenu()->getCellList()) {
      if (cell->getData() && cell->getData()->id == roundId) return cell.get();
    }
    return nullptr;
  }
};

TEST_F(RankmatchDialogTest, CountdownToARoundsStartShowsTheTwoLargestUnits) {
  struct Case {
    std::int64_t left;
    const char* shown;
  };
  // A zero in the smaller unit is shown by borrowing from the larger one: 2 days and 1800 seconds
  // has 0 hours and reads 1天24时, and 300 seconds reads 4分60秒. One hour borrows twice and becomes
  // 59分60秒. Exactly 60 seconds does not borrow and stays 1分0秒. Whatever lies below the two units
  // is dropped, so 2 days, 1 hour and 30 minutes reads 2天1时.
  const Case cases[] = {
      {2 * 86400 + 3600 + 1800, "2天1时"},
      {2 * 86400 + 1800, "1天24时"},
      {86400 + 300, "24时5分"},
      {3 * 3600 + 10, "2时60分"},
      {3600, "59分60秒"},
      {300, "4分60秒"},
      {60, "1分0秒"},
      {45, "45秒"},
      {0, "0秒"},
  };
  for (const Case& k : cases) {
    // The text comes from a static function, so the table needs no dialog or screen.
    EXPECT_EQ(RankmatchWaitStartNode::countdownText(k.left), std::string("距离活动开始:剩余") + k.shown) << k.left;
  }
}

TEST_F(RankmatchDialogTest, OpensOnTheModelWithARunningRoundWithItsPageBuiltAfterTheEntrance) {
  auto c = enter("ProbeScene");
  ASSERT_NE(c, nullptr);
  // The models have to be loaded first here, because the starting tab is chosen while the dialog
  // is being created.
  loadEvent();
  ASSERT_EQ(gMgr().getRankManager().getRankTabDataArr().size(), 2u);
  // Asked for model 9, which the player is not signed up to: the running round's model wins.
  auto d = std::dynamic_pointer_cast<RankmatchAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kRank, Value::map({{"entrance", "牌桌"}, {"modelId", 9}})));
  ASSERT_NE(d, nullptr);
  // Read before the entrance has settled: the tab is already decided, while the page for it exists
  // only after settleDialogs().
  EXPECT_EQ(d->getDefaultTabId(), 3);
  EXPECT_EQ(d->getEntranceName(), "牌桌");
  settleDialogs();
  ASSERT_NE(d->getContentNode(), nullptr);
  EXPECT_EQ(d->pageCount(), 1u);
  EXPECT_EQ(d->getSelectedTabId(), 3);
  ASSERT_EQ(d->getModelMenu()->getCellList().size(), 2u);
  EXPECT_TRUE(d->getModelMenu()->getCellList()[0]->getSelected());
  EXPECT_TRUE(hasText(d, "血战到底"));
  EXPECT_TRUE(hasText(d, "二人麻将"));

  // Held by reference for the rest of the case, which works because the dialog keeps a page when
  // another tab is shown.
  RankmatchContentNode& page = *d->getContentNode();
  ASSERT_NE(page.getRoundData(), nullptr);
  EXPECT_EQ(page.getRoundData()->id, 71) << "the running round is chosen";
  EXPECT_TRUE(page.getRankSelfNode()->isVisible());
  EXPECT_FALSE(page.getWaitStartNode()->isVisible());
  EXPECT_EQ(page.getDescLabel()->getString(), "打满十局赢话费");
  // Round menu: the total on top, three rounds; the running round reads "比赛进行中".
  EXPECT_TRUE(page.getRoundMenu()->getTotalCell()->isVisible());
  ASSERT_EQ(page.getRoundMenu()->getCellList().size(), 3u);
  RankmatchRoundCell* running = roundTab(page, 71);
  ASSERT_NE(running, nullptr);
  EXPECT_TRUE(running->getSelected());
  // Index 0 is one of three looks a tab has, each with its own title and running label.
  EXPECT_TRUE(running->getRunningLabel(0)->isVisible());
  EXPECT_FALSE(roundTab(page, 72)->getRunningLabel(0)->isVisible());
  RankmatchRoundCell* over = roundTab(page, 70);
  EXPECT_TRUE(over->getStatusSprite()->isVisible()) << "the prize badge of the round that gave a prize";

  // The bands of the round's configuration and its first page are asked for at once.
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_RANK_CONFIG), 1u);
  auto page1 = pending(REQUEST_RANKMATCH_GET_RANK_LIST);
  ASSERT_TRUE(page1);
  EXPECT_EQ(page1->getRequestModel()["roundId"].asInt(0), 71);
  EXPECT_EQ(page1->getRequestModel()["startRank"].asInt(0), 1);
  EXPECT_TRUE(page1->getRequestModel()["getSelf"].truthy()) << "the round has not ended";
  // The list request is left unanswered on purpose, so no places are known yet and the footer is
  // the single row.
  EXPECT_EQ(page.getRankTableView()->numberOfCellsInTableView(), 1u) << "only the loading footer";

  // Opening a second time from another tab of the strip keeps both pages.
  d->getModelMenu()->cellOnClicked(*d->getModelMenu()->getCellList()[1]);
  // A page is built on the first visit to its tab, which takes the count from 1 to 2. Going back
  // leaves it at 2.
  EXPECT_EQ(d->pageCount(), 2u);
  EXPECT_EQ(d->getSelectedTabId(), 9);
  EXPECT_FALSE(page.isVisible());
  EXPECT_TRUE(d->getContentNode()->getWaitStartNode()->isVisible()) << "model 9's round is still to come";
  d->getModelMenu()->cellOnClicked(*d->getModelMenu()->getCellList()[0]);
  EXPECT_EQ(d->pageCount(), 2u);
  // Comparing addresses proves that the first page was hidden and shown again, not built anew with
  // its scroll position and data lost.
  EXPECT_EQ(d->getContentNode().get(), &page);
  EXPECT_TRUE(page.isVisible());
  auto shot = screenshot("rankmatch_dialog");
  ASSERT_TRUE(shot->ok());
}

TEST_F(RankmatchDialogTest, WithoutModelsOnlyTheTitleAndCloseShowUntilTheListArrives) {
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // The dialog must stand without a page while there is no model to show, so code that uses
  // getContentNode() has to expect null in this state.
  EXPECT_EQ(d->getContentNode(), nullptr);
  EXPECT_TRUE(d->getModelMenu()->getCellList().empty());
  ASSERT_NE(d->getCloseButton(), nullptr);
  // This time the list arrives while the dialog is already open, and the dialog must build its
  // tabs and page from that answer.
  loadEvent();
  frames(2);
  ASSERT_NE(d->getContentNode(), nullptr) << "the model list answer builds the first page";
  EXPECT_EQ(d->getModelMenu()->getCellList().size(), 2u);
}

TEST_F(RankmatchDialogTest, EachRoundShowsItsBottomBar) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  RankmatchContentNode& page = *d->getContentNode();
  struct Case {
    std::int64_t round;
    bool wait;    // the waiting-for-start strip instead of the own-rank bar
    bool signup;  // the own-rank bar offers sign-up
    bool award;   // the own-rank bar shows the prize
  };
  // Round 72 is still to come, 70 is over, 71 is running and 700 is the total. The order matters a
  // little: the page opens on 71, so the first click really changes the bar, and the second
  // changes it back.
  const Case cases[] = {
      {72, true, false, false}, {70, false, false, true}, {71, false, true, false}, {700, false, false, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.round);
    auto round = rm().getRoundDataWithRoundId(k.round);
    ASSERT_TRUE(round);
    // The total is not among the menu's listed cells, so roundTab() would return null for 700.
    if (k.round == 700) page.getRoundMenu()->cellOnClicked(*page.getRoundMenu()->getTotalCell());
    else page.getRoundMenu()->cellOnClicked(*roundTab(page, k.round));
    // These are pointers, so equality means that the page shows the manager's own round object and
    // sees later updates to it.
    EXPECT_EQ(page.getRoundData(), round);
    EXPECT_EQ(page.getWaitStartNode()->isVisible(), k.wait);
    EXPECT_EQ(page.getRankSelfNode()->isVisible(), !k.wait);
    if (k.wait) {
      // Round 71 runs: the later round is not the next to start, so only its countdown shows.
      EXPECT_FALSE(page.getWaitStartNode()->getRemainTimeNode()->isVisible());
      EXPECT_TRUE(page.getWaitStartNode()->getNotStartNode()->isVisible());
      // The label is read after two frames so that the countdown has run. 1时46分 covers 6360 to
      // 6419 seconds left, because the seconds are dropped.
      frames(2);
      EXPECT_EQ(page.getWaitStartNode()->getRemainTimeLabel()->getString(), "距离活动开始:剩余1时46分");
    } else {
      EXPECT_EQ(page.getRankSelfNode()->getSignupButton()->isVisible(), k.signup);
      // The player has signed up to nothing here, so there is no round to enter. The sign-up case
      // below sees this button replace the sign-up one.
      EXPECT_FALSE(page.getRankSelfNode()->getEnterButton()->isVisible());
      EXPECT_EQ(page.getRankSelfNode()->getAwardNode()->isVisible(), k.award);
    }
  }
}

TEST_F(RankmatchDialogTest, SignUpGoesToTheServerOrIsRefusedWithItsMessage) {
  struct Case {
    const char* name;
    std::int64_t signedModel;
    std::int64_t signedRound;
    bool guestLimited;
    bool sends;
    const char* toast;    // or nullptr
    std::int64_t dialog;  // an alert opened, or 0
  };
  // With nothing signed up the request goes out. Round 72 of the same model 3 is refused with a
  // toast, and round 90 of model 9 is refused with a dialog instead, so the model decides the kind
  // of refusal.
  const Case cases[] = {
      {"free", 0, 0, false, true, nullptr, 0},
      {"this model", 3, 72, false, false, "已报名", 0},
      {"another model", 9, 90, false, false, nullptr, AlertId::kRankmatchDidSignup},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Requests recorded by an earlier pass would be counted again below, and the manager would
    // still hold that pass's sign-up, so both are emptied before the event is loaded.
    sent_.clear();
    gMgr().clearManager(ManagerPath::kRankmatchManager);
    auto c = enter("ProbeScene");
    loadEvent(k.signedModel, k.signedRound);
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    auto bar = d->getContentNode()->getRankSelfNode();
    // With model 3 already signed up the button may be hidden, which is accepted for that case
    // alone.
    ASSERT_TRUE(bar->getSignupButton()->isVisible() || k.signedModel == 3);
    // Calls the click handler directly instead of tapping, so the refusal is exercised even when
    // the button cannot be seen.
    d->getContentNode()->rankmatchContentNodeClickedSignup();
    frames(2);
    EXPECT_EQ(sentCount(REQUEST_RANKMATCH_SIGN_UP), k.sends ? 1u : 0u);
    if (k.toast) {
      const auto toasts = toastTexts(*c);
      EXPECT_NE(std::find(toasts.begin(), toasts.end(), k.toast), toasts.end());
    }
    if (k.dialog) { EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(k.dialog), nullptr); }
    if (k.sends) {
      // The request must name what the page shows, model 3 and its running round 71, and it is
      // read before the answer completes it.
      const Value asked = pending(REQUEST_RANKMATCH_SIGN_UP)->getRequestModel();
      EXPECT_EQ(asked["modelId"].asInt(0), 3);
      EXPECT_EQ(asked["roundId"].asInt(0), 71);
      answer(REQUEST_RANKMATCH_SIGN_UP, Value::map({{"code", 200}}));
      frames(2);
      // The tab is fetched after the answer because the strip reloads on it. The bar fetched
      // before the answer is the same object and must have changed in place.
      auto tab = d->getModelMenu()->getCellList()[0];
      EXPECT_TRUE(tab->badgeShown()) << "the strip reloads on the sign-up answer";
      EXPECT_EQ(tab->getStatusLabel()->getString(), "比赛进行中");
      EXPECT_TRUE(bar->getEnterButton()->isVisible());
      EXPECT_FALSE(bar->getSignupButton()->isVisible());
    }
    // Takes down the ranked dialog and any refusal alert on top of it, so the next pass starts
    // without them.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(RankmatchDialogTest, TheSignedUpBadgesReadLikeTheStatusLineAndStandClearOfTheTabsWords) {
  auto c = enter("ProbeScene");
  // Signed up to the running round, so the model tab and the round tab both show a badge next to
  // their running text.
  loadEvent(3, 71);
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  frames(2);
  const eng::Size screen = eng::Director::instance().getWinSize();
  const eng::Rect onScreen{0.0f, 0.0f, screen.width, screen.height};
  // Edges lying exactly on the screen's border still count as inside.
  auto inside = [&onScreen](const eng::Rect& r) {
    return r.getMinX() >= onScreen.getMinX() && r.getMaxX() <= onScreen.getMaxX() &&
           r.getMinY() >= onScreen.getMinY() && r.getMaxY() <= onScreen.getMaxY();
  };
  // What the badge says, set in the status line's type: the badge must hold it at that size.
  auto status = d->getModelMenu()->getCellList()[0]->getStatusLabel();
  ASSERT_EQ(status->getString(), "比赛进行中");
  // Measures the words by building a label at the status line's font size. The colour has no
  // influence on the size.
  const eng::Size words = dialogs::label("已报名", status->getFontSize(), {255, 255, 255})->getContentSize();

  auto model = d->getModelMenu()->getCellList()[0];
  ASSERT_TRUE(model->badgeShown());
  // Badge, title and status line are compared as world boxes, since positions local to different
  // parents could not be set against each other or against the screen.
  const eng::Rect badge = worldBox(*model->getBadge());
  EXPECT_GE(badge.size.width, words.width) << "the model tab's badge holds its words at the status line's size";
  EXPECT_GE(badge.size.height, words.height);
  EXPECT_TRUE(inside(badge)) << badge.getMinY() << ".." << badge.getMaxY();
  EXPECT_TRUE(inside(worldBox(*status)));
  EXPECT_FALSE(sharesStrip(badge, worldBox(*status)));
  EXPECT_FALSE(sharesStrip(badge, worldBox(*model->getTitleLabel())));

  // The signed-up round's tab: its badge in the corner, clear of the title and the running line.
  RankmatchRoundCell* round = roundTab(*d->getContentNode(), 71);
  ASSERT_NE(round, nullptr);
  ASSERT_TRUE(round->getStatusSprite()->isVisible());
  const eng::Rect corner = worldBox(*round->getStatusSprite());
  EXPECT_GE(corner.size.width, words.width) << "the round tab's badge holds its words at the status line's size";
  EXPECT_GE(corner.size.height, words.height);
  // The badge must stay clear of the texts of all three looks, whichever of them the tab is
  // showing at the moment.
  for (int look = 0; look < 3; ++look) {
    SCOPED_TRACE(look);
    EXPECT_FALSE(sharesStrip(corner, worldBox(*round->getTitleLabel(look))));
    EXPECT_FALSE(sharesStrip(corner, worldBox(*round->getRunningLabel(look))));
  }
}

TEST_F(RankmatchDialogTest, TheRankTableCountsRowsFootersAndVacantPlaces) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // The bands must be there before the table is filled: they tell how many places have prizes and
  // which prize a vacant place shows.
  answerBands();
  frames(2);
  auto table = d->getContentNode()->getRankTableView();
  struct Case {
    const char* name;
    int records;
    bool hasMore;
    std::size_t rows;
    bool lastIsZero;
    int podiumShown;
  };
  // Rows are the places below the podium plus one footer. With the list at its end, places are
  // filled up to the last prize at 10, so 0 or 2 records both give 10 - 3 + 1 = 8 rows, and 25
  // records give 25 - 3 + 1 = 23. While loading nothing is filled up, so an empty list has just
  // its footer.
  const Case cases[] = {
      {"empty, loading", 0, true, 1, false, 3},
      {"not started, prizes to 10", 0, false, 8, true, 3},
      {"25 records, the end", 25, false, 23, true, 3},
      {"2 records, the end", 2, false, 8, true, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Value rows = rankRows(1, k.records);
    std::vector<std::shared_ptr<RankmatchRankData>> records = RankmatchRankData::createList(rows);
    // The row count depends on all three values, so they are set first and the table is reloaded
    // once afterwards.
    table->setDataSource(records);
    table->setHasMore(k.hasMore);
    table->setRankCount(rm().getRankCountWithConfig(Value("c3")));
    table->reloadListView(false);
    EXPECT_EQ(table->numberOfCellsInTableView(), k.rows);
    // The footer is the last row. At the end of the list it keeps its index but has no height, so
    // it takes up no room.
    EXPECT_EQ(table->cellSizeForTable(k.rows - 1).height == 0.0f, k.lastIsZero);
    int shown = 0;
    for (int p = 1; p <= 3; ++p) shown += table->getTopCell(p)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, k.podiumShown) << "every podium place carries a prize";
    // With fewer than three records the third podium place stays visible, but as a vacant one.
    if (k.records < 3) { EXPECT_EQ(table->getTopCell(3)->getNicknameLabel()->getString(), "虚位以待"); }
  }
  // A vacant row with its prize, and the footer texts.
  table->setDataSource({});
  table->setHasMore(false);
  table->reloadListView(false);
  // Built on its own, outside the table, so that the place, record, band and loading flag can be
  // chosen freely.
  auto cell = RankmatchRankTableCell::create({500, 72});
  RankmatchRankTableCell& vacant = *cell;
  // A null record with a prize band makes a vacant row: the place number and the waiting text
  // instead of a player's name.
  vacant.resetData(5, nullptr, rm().getRankConfigDataWithConfigAndRank(Value("c3"), 5), false);
  EXPECT_FALSE(vacant.isFooter());
  EXPECT_EQ(vacant.getNicknameLabel()->getString(), "虚位以待");
  EXPECT_EQ(vacant.getRankLabel()->getString(), "5");
  // The same cell now turns into the footer, because neither a record nor a prize is left to show
  // for place 12.
  vacant.resetData(12, nullptr, rm().getRankConfigDataWithConfigAndRank(Value("c3"), 12), false);
  EXPECT_TRUE(vacant.isFooter()) << "a band without items carries no prize";
  EXPECT_EQ(vacant.getFooterLabel()->getString(), "主人，已经到底啦~");
  // The loading flag wins over the band: place 5 has a prize, as seen above, but the cell becomes
  // the loading footer.
  vacant.resetData(5, nullptr, rm().getRankConfigDataWithConfigAndRank(Value("c3"), 5), true);
  EXPECT_EQ(vacant.getFooterLabel()->getString(), "正在加载更多排名...");
  auto withCity = RankmatchRankData::createList(rankRows(2, 1));
  // With a record the cell must leave its footer look again. The value 998 belongs to the record,
  // which was made for place 2, and not to the 5 passed as the place.
  vacant.resetData(5, withCity[0], nullptr, false);
  EXPECT_EQ(vacant.getCityLabel()->getString(), "未知") << "an empty city";
  EXPECT_EQ(vacant.getValueLabel()->getString(), "998");
}

TEST_F(RankmatchDialogTest, PagesOfTheRankListFollowTheScrollAndAppendBelow) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  answerBands();
  answer(REQUEST_RANKMATCH_GET_RANK_LIST,
         Value::map({{"code", 200}, {"list", rankRows(1, 10)}, {"hasMore", true}, {"rank", 4}, {"value", 996}}));
  frames(3);
  auto page = d->getContentNode();
  auto table = page->getRankTableView();
  // The ten records are split: places 1 to 3 go to the podium and the other seven to the rows.
  EXPECT_EQ(table->getTopData().size(), 3u);
  EXPECT_EQ(table->getDataSource().size(), 7u);
  EXPECT_EQ(table->getTopCell(1)->getNicknameLabel()->getString(), "玩家1");
  // Seven rows and the loading footer, since the answer said that more will follow.
  EXPECT_EQ(table->numberOfCellsInTableView(), 8u);
  // The row of place 6 is in view: the second page is asked from place 11.
  auto next = pending(REQUEST_RANKMATCH_GET_RANK_LIST);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->getRequestModel()["startRank"].asInt(0), 11);
  // The own rank from the answer: 4th, not signed up (sign-up still offered).
  EXPECT_EQ(page->getRankSelfNode()->getRankLabel()->getString(), "4");
  EXPECT_EQ(page->getRankSelfNode()->getValueLabel()->getString(), "996");
  // Completes the very request that was checked above, and hasMore false ends the paging.
  next->complete(Value::map({{"code", 200}, {"list", rankRows(11, 10)}, {"hasMore", false}}));
  frames(2);
  // The new records are added below the old ones: 7 + 10 = 17, with the podium untouched. The
  // footer row makes it 18.
  EXPECT_EQ(table->getDataSource().size(), 17u);
  EXPECT_EQ(table->numberOfCellsInTableView(), 18u);
  auto shot = screenshot("rankmatch_ranks");
  ASSERT_TRUE(shot->ok());
}

TEST_F(RankmatchDialogTest, TheRulesOpenByThemselvesOnceAndShowTheirTabs) {
  // Undoes the fixture's setting. It has to happen before the dialog opens, since the first page
  // is what triggers the rules.
  setValue(kIsFirstShowRankmatchAlertLayer, Value(true));
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  frames(30);  // 0.3 s
  auto rules = findAll<RankmatchRuleAlertLayer>(c->getAlertRootLayer());
  ASSERT_EQ(rules.size(), 1u);
  // The fallback given here is true, so a false result proves that the flag was really stored and
  // not merely missing.
  EXPECT_FALSE(getValue(kIsFirstShowRankmatchAlertLayer, Value(true)).truthy());
  auto content = rules[0]->getContent();
  EXPECT_EQ(content->getDataSource().size(), 3u);
  EXPECT_EQ(content->getSelectedTabId(), RankmatchRuleContentLayer::kCupTab);
  EXPECT_TRUE(hasText(rules[0], "规  则"));
  // Calls the frame's close callback directly. The frames after it let the rules dialog go away,
  // so that the search below cannot find the old one.
  rules[0]->frameNodeDidClickedClose(*rules[0]);
  frames(30);
  // Another page of this dialog and later dialogs do not open them again.
  d->getModelMenu()->cellOnClicked(*d->getModelMenu()->getCellList()[1]);
  // Longer than the 30 frames the rules needed to appear the first time, so a second opening would
  // have shown up by now.
  frames(40);
  EXPECT_TRUE(findAll<RankmatchRuleAlertLayer>(c->getAlertRootLayer()).empty());
}

TEST_F(RankmatchDialogTest, TheRulesListThePrizesAndLeaveOutTheCupsWhenTheModelSaysSo) {
  auto c = enter("ProbeScene");
  // The last argument leaves the cups out for the model, which is why two tabs remain below and
  // the play tab comes first.
  loadEvent(0, 0, 0);
  // No ranked-match page is open in this case to ask for the bands, so the request is made by
  // hand. Without it answerBands() would have nothing to answer.
  rm().requestGetRankConfig(5, 3, 71, Value("c3"));
  answerBands();
  auto model = rm().getModelDataWithModelId(3);
  // The rules dialog is created from a model and a round alone and does not need the ranked-match
  // dialog beneath it.
  auto rules = RankmatchRuleAlertLayer::create({.model = model, .round = rm().getRoundDataWithRoundId(71)});
  c->getAlertRootLayer()->pushAlertLayer(rules);
  rules->show(false);
  settleDialogs();
  auto content = rules->getContent();
  ASSERT_EQ(content->getDataSource().size(), 2u);
  EXPECT_EQ(content->getSelectedTabId(), RankmatchRuleContentLayer::kPlayTab);
  EXPECT_TRUE(hasText(rules, "每局结束按输赢计奖杯"));
  // The prize tab: three bands with prizes; the one without a name is left out.
  content->cellOnClicked(*content->getTabCells()[1]);
  // The prize page is looked up by its tab id after the tap has selected it, and the cast checks
  // that the right kind of page stands there.
  auto prizes =
      std::dynamic_pointer_cast<RankmatchRuleAwardLayer>(content->getContentById(RankmatchRuleContentLayer::kPrizeTab));
  ASSERT_NE(prizes, nullptr);
  ASSERT_EQ(prizes->getRows().size(), 3u);
  EXPECT_TRUE(prizes->isVisible());
  // A band of one place names just that place, while a wider one gives its first and last: 4 to 10
  // reads 第4-10名.
  EXPECT_EQ(RankmatchRuleAwardLayer::placesText(1, 1), "第1名");
  EXPECT_EQ(RankmatchRuleAwardLayer::placesText(4, 10), "第4-10名");
  frames(2);
  EXPECT_TRUE(hasText(rules, "第4-10名"));
  EXPECT_TRUE(hasText(rules, "5元话费"));
  // Tapping the selected tab again changes nothing.
  content->cellOnClicked(*content->getTabCells()[1]);
  EXPECT_EQ(content->getSelectedTabId(), RankmatchRuleContentLayer::kPrizeTab);
  auto shot = screenshot("rankmatch_rules");
  ASSERT_TRUE(shot->ok());
}

TEST_F(RankmatchDialogTest, TheCupRulesFollowTheRoomConfigAnswer) {
  auto c = enter("ProbeScene");
  loadEvent();
  // There is no round here, so the dialog must also cope with a null one.
  auto rules = RankmatchRuleAlertLayer::create({.model = rm().getModelDataWithModelId(3), .round = nullptr});
  c->getAlertRootLayer()->pushAlertLayer(rules);
  rules->show(false);
  settleDialogs();
  auto cups = std::dynamic_pointer_cast<RankmatchRuleJBLayer>(
      rules->getContent()->getContentById(RankmatchRuleContentLayer::kCupTab));
  ASSERT_NE(cups, nullptr);
  ASSERT_EQ(cups->getRows().size(), 1u) << "hall 203";
  ASSERT_FALSE(cups->getRows()[0].rooms.empty());
  // The rooms are listed before their points are known, so until the answer comes a room's rule is
  // absent or has no point number.
  EXPECT_TRUE(cups->getRows()[0].rooms[0].rule.isAbsent() || !cups->getRows()[0].rooms[0].rule["point"].isNumber());
  // Takes the id of the hall's first room from the manager, so that the answer below belongs to
  // the room being checked.
  const std::int64_t roomId = gMgr().getRoomManager().getRoomListWithHallId(203)[0]->roomId;
  answer(REQUEST_RANKMATCH_GET_ROOMCONFIG,
         Value::map({{"code", 200},
                     {"config", Value::list({Value::map({{"roomId", roomId}, {"point", 3}, {"winPoint", 2}})})}}));
  frames(2);
  // The rows are read anew after the answer, since a reference taken earlier might not survive the
  // update. The 3 and 2 must have reached the room with the matching id.
  EXPECT_EQ(cups->getRows()[0].rooms[0].rule["point"].asInt(0), 3);
  EXPECT_EQ(cups->getRows()[0].rooms[0].rule["winPoint"].asInt(0), 2);
}

TEST_F(RankmatchDialogTest, TheCloseButtonHidesTheDialogAndNeitherBackNorOutsideDo) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // Both other ways out are switched off, which leaves the close button tapped below.
  EXPECT_FALSE(d->getEnableBackKeyToClose());
  EXPECT_FALSE(d->getEnableOutside());
  tapNode(*d->getCloseButton());
  // Hiding takes some frames, and the dialog can be found by its id until it has been removed.
  frames(30);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRank), nullptr);
  EXPECT_EQ(sentCount(REQUEST_RANKMATCH_GET_PROFILE), 1u) << "not at a table: no fresh profile";
}

TEST_F(RankmatchDialogTest, TheFirstOpeningOfADeviceIsTheGuideForm) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto first = open(*c);
  ASSERT_NE(first, nullptr);
  // The guide form does not depend on the rules flag: the fixture has set that one to false, and
  // the first opening is a guide all the same.
  EXPECT_TRUE(first->getIsGuide());
  ASSERT_NE(first->getContentNode()->getRankSelfNode()->getGuideHand(), nullptr);
  EXPECT_TRUE(first->getContentNode()->getRankSelfNode()->getGuideHand()->isVisible())
      << "never signed up: the hand points at sign-up";
  // The first dialog has to be gone before the second opening, so that the checks below concern a
  // new dialog and not the one already shown.
  c->getAlertRootLayer()->popAllAlertLayer(false);
  frames(5);
  auto second = open(*c);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->getIsGuide());
  // Outside the guide form the hand is not created at all, so code that uses it must check for
  // null and not just for visibility.
  EXPECT_EQ(second->getContentNode()->getRankSelfNode()->getGuideHand(), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
