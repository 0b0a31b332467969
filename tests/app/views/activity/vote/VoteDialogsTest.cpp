// The vote match's get-points and ranking dialogs on the scene framework with real sheets: the
// rows and their buttons by the own entry and the phase, the cheer through the tab, the ranking's
// places, medals, free places and end line, its camp tabs and the own line, and screenshots read
// by pixel.

#include <array>

#include "VoteMatchTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/hall/HallManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/vote/ActivityVoteLayer.h"
#include "app/views/activity/vote/VoteAwardStrip.h"
#include "app/views/activity/vote/VoteGetPointAlertLayer.h"
#include "app/views/activity/vote/VoteRankAlertLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj::dialogtest::vote_dialogs_test {
namespace {

// The request name shared by the fake server's handler, the waits and the counts in the cheer
// test, so they all refer to the same message.
constexpr const char* kVote = "votematch_support_item";

class VoteDialogsTest : public VoteMatchTest {
 protected:
  // Shows the dialog registered under the path and runs thirty frames before returning, so callers
  // read its rows after it has had time to build. The result is null when the view shown isn't a
  // T, which is why callers assert it before use.
  template <class T>
  std::shared_ptr<T> open(ControllerBase& c, const char* path, const Value& args) {
    auto d = std::dynamic_pointer_cast<T>(c.getAlertRootLayer()->showRegisteredView(path, args));
    frames(30);
    return d;
  }
  // Grid cells count from 1, while the button's name carries the point type rather than the index.
  // A missing cell, a missing button and a node of another class all give null; the tests read
  // null as "no button in this row".
  static std::shared_ptr<RZButton> rowButton(GridViewLayer& grid, int index, std::int64_t type) {
    auto cell = grid.getCell(index);
    return cell ? std::dynamic_pointer_cast<RZButton>(cell->getChildByName("votePointButton_" + std::to_string(type)))
                : nullptr;
  }
  static Value points(std::int64_t type, std::int64_t total, std::int64_t day) {
    return Value::map({{"pointType", type}, {"totalPoint", total}, {"dayPoint", day}});
  }
  // The camp argument is a zero-based position in itemRanks, not a camp id, and that row must
  // exist: 0 is the first row passed to rankInfo. The changed rows are set back into the result,
  // so callers must go on with the returned value.
  static Value withPlayers(const Value& ranks, std::size_t camp, const Value& players) {
    Value out = ranks;
    Value rows = ranks["itemRanks"];
    rows.mutableItems()[camp].set("players", players);
    out.set("itemRanks", rows);
    return out;
  }
  // The uid follows from the rank (rank 3 gives 9003), so players are distinct within one camp,
  // but the same rank in two camps shares a uid.
  static Value player(std::int64_t rank, std::int64_t point, const char* name) {
    return Value::map({{"rank", rank},
                       {"point", point},
                       {"uid", 9000 + rank},
                       {"nickname", name},
                       {"sex", 1},
                       {"lv", 7},
                       {"city", "成都"},
                       {"vipLevel", 2}});
  }
};

TEST_F(VoteDialogsTest, GetPointRowsFollowTheRulesAndTheOwnEntry) {
  struct Case {
    const char* name;
    std::int64_t at;
    Value pointList;
    bool cheerButton;  // else the stamp
    // Checked just when the button exists, so the value in the "cheered today" case has no effect.
    bool cheerEnabled;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"no records, voting",
       kStart + 10,
       Value::list(),
       true,
       true,
       {"助威总得分：0（今日助威：0）", "牌局总得分：0（今日得分：0）"}},
      {"cheered today",
       kStart + 10,
       Value::list({points(1, 30, 10), points(2, 44, 4)}),
       false,
       false,
       {"助威总得分：30（今日助威：10）", "牌局总得分：44（今日得分：4）"}},
      {"before the start",
       kStart - 10,
       Value::list({points(2, 5, 0)}),
       true,
       false,
       {"助威总得分：0（今日助威：0）", "牌局总得分：5（今日得分：0）"}},
      {"after the end",
       kEnd + 10,
       Value::list(),
       true,
       false,
       {"助威总得分：0（今日助威：0）", "牌局总得分：0（今日得分：0）"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The fixture's device clock returns now_, so the phase must be set before the dialog is
    // opened and decides what its buttons allow.
    now_ = k.at;
    // No camp rows are stored: the dialog has to take the backed camp, 2, from the own entry
    // alone.
    store(record(), rankInfo({}, own(2, 10, 0, k.pointList)));
    auto c = enter("ProbeScene");
    auto d = open<VoteGetPointAlertLayer>(*c, VoteGetPointAlertLayer::kViewPath, Value::map());
    ASSERT_TRUE(d);
    // Three rules of two types: two rows, rising.
    EXPECT_EQ(d->getPointTypes(), (std::vector<std::int64_t>{1, 2}));
    ASSERT_EQ(d->getRows().size(), 2u);
    EXPECT_EQ(d->getSelfVoteId(), 2);
    // getRows() counts from 0 and the grid's cells from 1, so row 0 here is the cell fetched with
    // index 1 below.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(VoteGetPointAlertLayer::secondLine(d->getRows()[i]), k.lines[i]);
    auto cell = d->getGrid()->getCell(1);
    ASSERT_TRUE(cell);
    auto cheer = rowButton(*d->getGrid(), 1, 1);
    // Button and stamp exclude each other. A case that shows both, or neither, fails one of these
    // two checks.
    EXPECT_EQ(static_cast<bool>(cheer), k.cheerButton);
    EXPECT_EQ(static_cast<bool>(cell->getChildByName("votePointCheered")), !k.cheerButton);
    if (cheer) { EXPECT_EQ(cheer->getEnabled(), k.cheerEnabled); }
    // Going to a game stays enabled in every case, before the start and after the end as well; the
    // phase limits just the cheer.
    auto game = rowButton(*d->getGrid(), 2, 2);
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->getEnabled());
    EXPECT_TRUE(hasText(cell, "助  威") == k.cheerButton);
    // Closes this case's dialog before the next one is opened, and the frames let the removal run.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
  EXPECT_EQ(VoteGetPointAlertLayer::firstLine(1),
            "<div1 fontcolor=#713815>每日助威：</div1><div1 fontcolor=#1f6627>进行一次助威</div1>");
  // The record has no rule of type 7. Such a type yields empty text from both line builders, even
  // when points are given.
  EXPECT_EQ(VoteGetPointAlertLayer::firstLine(7), "");
  EXPECT_EQ(VoteGetPointAlertLayer::secondLine({7, 1, 2}), "");
}

TEST_F(VoteDialogsTest, TheCheerVotesOnceThroughTheTabAndAFailedAnswerFreesIt) {
  // A fatal failure inside a helper returns from that helper only; the wrapper stops the test here
  // as well, before gameServer_ is used.
  ASSERT_NO_FATAL_FAILURE(connectLiveServer());
  // The handler returns no answer, so the vote stays pending and the test itself chooses when it
  // fails.
  gameServer_->respond(kVote, [](const Value&) -> std::optional<Value> { return std::nullopt; });
  now_ = kStart + 10;
  store(record(), rankInfo({}, own(3, 10, 0)));
  auto c = enter("ProbeScene");
  auto tab = ActivityVoteLayer::create(Value::map());
  c->addChild(tab, 20);
  frames(2);
  auto d = open<VoteGetPointAlertLayer>(*c, VoteGetPointAlertLayer::kViewPath, Value::map());
  // The dialog sends its vote through this target, so it has to be set before the first press.
  d->setTarget(tab);
  auto cheer = rowButton(*d->getGrid(), 1, 1);
  ASSERT_TRUE(cheer);
  cheer->getClickedListener()(*cheer, false);
  // A second press while the first vote is pending must not send another request.
  cheer->getClickedListener()(*cheer, false);
  ASSERT_TRUE(received(kVote, 1));
  // These frames give a wrongly sent second request time to arrive; counting at once could pass
  // too early.
  frames(10);
  EXPECT_EQ(gameServer_->count(kVote), 1u);
  // The id sent is the camp from the own entry, 3, not the point type of the pressed row.
  EXPECT_EQ(lastReceived(kVote)["id"].asInt(), 3);
  EXPECT_EQ(d->getSupportStatus(), 1);
  // A failed vote, also one sent from the tab, frees the cheer.
  sendMsg("responseVoteMatchSupportItem", Value::map({{"code", 500}}));
  EXPECT_EQ(d->getSupportStatus(), 0);
  cheer->getClickedListener()(*cheer, false);
  ASSERT_TRUE(received(kVote, 2));
  // Each press reports the camp, the word and the rows' points.
  EXPECT_EQ(stLabels(kLEVoteGetPointAlertButtonClicked).size(), 3u);

  // Without a target that votes the cheer does nothing.
  auto alone = open<VoteGetPointAlertLayer>(*c, VoteGetPointAlertLayer::kViewPath, Value::map());
  alone->setTarget(nullptr);
  auto button = rowButton(*alone->getGrid(), 1, 1);
  ASSERT_TRUE(button);
  button->getClickedListener()(*button, false);
  frames(10);
  EXPECT_EQ(gameServer_->count(kVote), 2u);
  // The status stays 0, so a press that could not vote doesn't leave the dialog waiting for an
  // answer.
  EXPECT_EQ(alone->getSupportStatus(), 0);
}

TEST_F(VoteDialogsTest, GoingToAGameKeepsARunningRobotChallengeInItsHall) {
  struct Case {
    const char* name;
    Value challenge;
    bool challengeHall;
  };
  // The clock stands at its default, kStart + 3600. An end time of kStart + 7200 therefore leaves
  // an hour, while kStart passed an hour ago. The challenge's hall is chosen only when the status
  // is 2 and the end is still ahead.
  const std::vector<Case> cases = {
      {"no challenge", Value(), false},
      {"running", Value::map({{"surpassStatus", 2}, {"hallId", 102}, {"roomLevel", 3}, {"endTime", kStart + 7200}}),
       true},
      {"running but over", Value::map({{"surpassStatus", 2}, {"hallId", 102}, {"roomLevel", 3}, {"endTime", kStart}}),
       false},
      {"not running", Value::map({{"surpassStatus", 3}, {"hallId", 102}, {"roomLevel", 3}, {"endTime", kStart + 7200}}),
       false},
  };
  const std::int64_t quickStart = gMgr().getHallManager().getHomeQuickStartHallId();
  // With equal halls the hallId check below could not tell the two choices apart.
  ASSERT_NE(quickStart, 102) << "the cases need another hall than the challenge's";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gMgr().getSurpassManager().setSurpassGameInfo(k.challenge);
    const auto choice = VoteGetPointAlertLayer::gameChoice();
    EXPECT_EQ(choice.hallId, k.challengeHall ? 102 : quickStart);
    EXPECT_EQ(choice.minRoomLevel, k.challengeHall ? 3 : 0);
  }
  // The cases write to the manager reached through gMgr(), so the challenge is cleared again at
  // the end.
  gMgr().getSurpassManager().setSurpassGameInfo(Value());
}

TEST_F(VoteDialogsTest, TheRankingShowsPlayersFreePlacesAndTheEndLine) {
  // rankInfo marks the row of rank 1 as winning, here camp 1. The own entry backs camp 2 with 120
  // points and rank 0, which the dialog shows as unranked.
  Value ranks = rankInfo({{1, 1, 900}, {2, 2, 500}}, own(2, 120, 0));
  Value players = Value::list({player(1, 300, "甲"), player(2, 200, "乙"), player(3, 100, "丙")});
  ranks = withPlayers(ranks, 0, players);
  Value many = Value::list();
  for (int i = 1; i <= 25; ++i) many.push(player(i, 1000 - i, "多"));
  ranks = withPlayers(ranks, 1, many);
  store(record(), ranks);
  auto c = enter("ProbeScene");
  auto d = open<VoteRankAlertLayer>(*c, VoteRankAlertLayer::kViewPath, Value::map({{"voteId", 1}}));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->getCurVoteId(), 1);
  EXPECT_EQ(d->getRankCount(), 10);
  // Ten rank rows, padded from three players, plus one cell for the end line at index 10.
  EXPECT_EQ(d->getTable()->getNumberOfCells(), 11u);
  EXPECT_FLOAT_EQ(d->getTable()->rectForIndex(10).size.height, 0.0f);
  // Three players, then free places with the awards of their ranks.
  auto table = d->getTable();
  // Scrolls to the first rows: with the origin at the bottom, the top shows at view height minus
  // content height. A view of 400 over content of 1000 would need an offset of -600.
  table->setContentOffset({0.0f, table->getViewSize().height - table->getContainer()->getContentSize().height});
  frames(2);
  // Keyed by index so that the checks don't depend on the order of the visible cells; the cast
  // leaves out cells that aren't rank rows.
  std::map<std::size_t, std::shared_ptr<VoteRankTableCell>> shown;
  for (const auto& cell : table->getVisibleCells()) {
    if (auto row = std::dynamic_pointer_cast<VoteRankTableCell>(cell)) shown[row->getIdx()] = row;
  }
  // Must come first: operator[] on a missing index would insert a null pointer, and the checks
  // below would dereference it.
  ASSERT_TRUE(shown.count(0) && shown.count(2) && shown.count(3));
  EXPECT_EQ(shown[0]->getLine().rank->getString(), RechargeRankTableCell::getRankString(1, 1));
  EXPECT_NE(shown[0]->getLine().rank->getString().find("public_icon_rank_1.png"), std::string::npos);
  EXPECT_EQ(shown[0]->getLine().nickname->getString(), "甲");
  EXPECT_EQ(shown[0]->getLine().value->getString(), "300");
  EXPECT_EQ(shown[0]->getLine().city->getString(), "成都");
  // Rank 1 has its own award range with two items, 3001 and 101. Index 2 below is rank 3, in the
  // range 2 to 3, which gives one.
  EXPECT_EQ(shown[0]->getAwards()->getItems().size(), 2u);
  EXPECT_EQ(shown[3]->getLine().nickname->getString(), "虚位以待");
  EXPECT_EQ(shown[3]->getLine().value->getString(), "--");
  EXPECT_EQ(shown[3]->getRank(), 4);
  EXPECT_FALSE(shown[3]->getLine().sex->isVisible());
  // Rank 4 is outside every award range.
  EXPECT_TRUE(shown[3]->getAwards()->getItems().empty());
  EXPECT_EQ(shown[2]->getAwards()->getItems().size(), 1u);

  // The own line: not backing camp 1.
  auto self = d->getSelfInfo();
  EXPECT_EQ(self->getRankText(), "未投该榜");
  EXPECT_EQ(self->getLine().value->getString(), "120");
  // Camp 2 is winning: from 50 points the winners' band gives its items.
  EXPECT_EQ(self->getAwards()->getItems().size(), 1u);

  // The tab of camp 2: 25 players, the own rank there.
  auto tabs = d->getTabRow()->getTabs();
  // The record lists the camps in reverse, yet the tabs stand in rising order, so tabs[1] is camp
  // 2.
  ASSERT_EQ(tabs.size(), 3u);
  tabs[1]->getClickedListener()(*tabs[1], false);
  EXPECT_EQ(d->getCurVoteId(), 2);
  EXPECT_EQ(d->getRankCount(), 25);
  EXPECT_EQ(d->getTable()->getNumberOfCells(), 26u);
  // Camp 2 is the backed camp, so the text turns from "not backing this one" to "unranked", as the
  // own rank is 0.
  EXPECT_EQ(self->getRankText(), "未上榜");
  EXPECT_TRUE(tabs[1]->getSelected());
  EXPECT_FALSE(tabs[0]->getSelected());
  // Pressing the selected tab again changes nothing.
  d->changeOnClicked(2);
  tabs[1]->getClickedListener()(*tabs[1], false);
  EXPECT_EQ(d->getCurVoteId(), 2);

  // A camp without a rank row: ten free places.
  tabs[2]->getClickedListener()(*tabs[2], false);
  EXPECT_EQ(d->getRankCount(), 10);
  // The free places are counted in getRankCount() but never added to the data source, which stays
  // empty.
  EXPECT_EQ(d->getDataSource().size(), 0u);
}

TEST_F(VoteDialogsTest, TheOwnLineWithoutEntryOrAwards) {
  struct Case {
    const char* name;
    Value self;
    std::string rank;
    std::string value;
    std::string awardLine;
    std::size_t awards;
  };
  // With 40 points the losing band, from 100, gives nothing, but rank 3 falls in the award range 2
  // to 3 and earns one item. Camp 9 isn't in the record, so no band can be found for it.
  const std::vector<Case> cases = {
      {"no own entry", Value(), "--", "--", "", 0},
      // Camp 3 is not winning: the losing band starts at 100 points.
      {"below the band", own(3, 40, 0), "未上榜", "40", "100积分可获得奖励", 0},
      {"ranked third", own(3, 40, 3), RechargeRankTableCell::getRankString(3, 1), "40", "", 1},
      {"a camp without a rank row", own(9, 40, 0), "未投该榜", "40", "数据异常", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    store(record(), rankInfo({{1, 1, 900}, {3, 2, 10}}, k.self));
    auto c = enter("ProbeScene");
    auto d = open<VoteRankAlertLayer>(*c, VoteRankAlertLayer::kViewPath, Value::map({{"voteId", 3}}));
    ASSERT_TRUE(d);
    auto self = d->getSelfInfo();
    EXPECT_EQ(self->getRankText(), k.rank);
    EXPECT_EQ(self->getLine().value->getString(), k.value);
    EXPECT_EQ(self->getAwardLine()->getString(), k.awardLine);
    EXPECT_EQ(self->getAwards()->getItems().size(), k.awards);
    // An empty award strip must be hidden, not merely drawn without items.
    EXPECT_EQ(self->getAwards()->isVisible(), k.awards > 0);
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(VoteDialogsTest, TheRankingClosesOnlyByItsFrameAndIsDrawn) {
  Value ranks = rankInfo({{1, 1, 900}}, own(1, 120, 2));
  ranks = withPlayers(ranks, 0, Value::list({player(1, 300, "甲"), player(2, 120, "我")}));
  store(record(), ranks);
  auto c = enter("ProbeScene");
  auto d = open<VoteRankAlertLayer>(*c, VoteRankAlertLayer::kViewPath, Value::map({{"voteId", 1}}));
  ASSERT_TRUE(d);
  auto shot = screenshot("vote_rank");
  ASSERT_TRUE(shot->ok());
  // The selected camp's tab is drawn in the "on" look, the others in the normal one.
  const auto& tabs = d->getTabRow()->getTabs();
  ASSERT_EQ(tabs.size(), 3u);
  const eng::Rect on = worldBox(*tabs[0]);
  const eng::Rect off = worldBox(*tabs[1]);
  // Both samples lie at the same spot within their tabs, 12 from the left edge at mid height, so a
  // difference beyond the tolerance of 20 comes from the look and not the position.
  EXPECT_FALSE(near(shot->at(on.getMinX() + 12.0f, on.getMidY()), shot->at(off.getMinX() + 12.0f, off.getMidY()), 20));
  // The table draws its rows.
  EXPECT_GT(shot->colours(worldBox(*d->getTable())), 6);
  // The tab row runs under the close button's corner: its top meets the button's lower edge, and
  // the row still sits above the column headings and the table.
  const eng::Rect close = worldBox(*d->getFrame()->getCloseButton());
  const eng::Rect row = worldBox(*d->getTabRow());
  // Boxes that merely touch don't count as sharing a strip, so this holds together with the equal
  // edges checked next.
  EXPECT_FALSE(sharesStrip(row, close));
  EXPECT_FLOAT_EQ(row.getMaxY(), close.getMinY());
  EXPECT_FALSE(sharesStrip(row, worldBox(*d->getTable())));
  for (const auto& tab : tabs) EXPECT_FALSE(sharesStrip(worldBox(*tab), close));

  // Neither the back key nor a tap in the screen's corner may close the ranking; the frames that
  // follow give a wrong close time to show.
  pressBack();
  tap({5.0f, 5.0f});
  frames(20);
  EXPECT_FALSE(d->getHiding());
  d->frameNodeDidClickedClose(*d->getFrame());
  frames(30);
  // After thirty frames the dialog may still be hiding or already be removed, and both count as
  // closed. The test's own pointer keeps it alive for the check.
  EXPECT_TRUE(d->getHiding() || !d->getParent());
}

}  // namespace
}  // namespace mj::dialogtest::vote_dialogs_test
