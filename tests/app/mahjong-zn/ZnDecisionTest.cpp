// The decision object: the order in which it asks its handlers, the win on a discard that a
// robot lets pass while the wall is long, the control-win refusal, the discard of a locked hand
// and of the lowest-valued tile, the draw row it reads and the void suit.
#include <gtest/gtest.h>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/mahjong-zn/zn/wf_gb/wf_gb.h"

namespace mj::zn {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

class ZnDecisionTest : public ZnTableTest {
 protected:
  // The user has just discarded a 3; robot 1 (next) waits on 3 and 6 with the params given.
  // `r2Extra` adds to robot 2's entry; the wall is cut to `wall` tiles.
  std::shared_ptr<SeatData> chowWinTable(int wf, int wall, const std::string& r1Params = params(2),
                                         const std::string& r2Extra = "", const std::string& userHand = "") {
    auto seat = table(wf,
                      {{kUser, 0,
                        (userHand.empty() ? hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34}) : userHand) +
                            ",\"outList\":[{\"card\":3}]"},
                       {kR1, 0, hand({4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31}) + "," + r1Params},
                       {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32}) + r2Extra},
                       {kR3, 0, hand({1, 2, 8, 9, 14, 16, 18, 23, 25, 34, 34, 33, 32})}},
                      discardAction(kUser, 3, {kR1}));
    if (seat) trimWall(*seat, wall, {3, 6});
    return seat;
  }
  // Robot 1's answer to the open win: HU, or nothing when he lets it pass.
  std::optional<ZnOperate> winAnswer(SeatData& seat, std::int64_t uid = kR1) {
    auto d = zn(seat, uid);
    auto& p = player(seat, uid);
    d->updateStatus(seat, p);
    ZnOperates ops = util_zn_game::getOperates(seat, p);
    EXPECT_TRUE(ops.record && util_operate::isWin(ops.record->status));
    if (!ops.record) return std::nullopt;
    return d->win(seat, p, *ops.record, d->getData().get());
  }
};

TEST_F(ZnDecisionTest, ARobotLetsADiscardWinPassWhileTheWallIsLong) {
  struct Case {
    const char* what;
    int wf;
    int wall;
    bool takes;
  };
  const Case cases[] = {
      {"DaZhong, 60 in the wall", 2, 60, false}, {"DaZhong, 50 in the wall", 2, 50, true},
      {"GuiYang, 34 in the wall", 5, 34, false}, {"GuiYang, 33 in the wall", 5, 33, true},
      {"XueZhan, 40 in the wall", 6, 40, false}, {"XueZhan, 33 in the wall", 6, 33, true},
      {"ErRen, a long wall", 1, 60, true},       {"FengKuang, a long wall", 4, 60, true},
      {"XueLiu, many live tiles", 3, 60, true},
  };
  for (const Case& c : cases) {
    auto seat = chowWinTable(c.wf, c.wall);
    ASSERT_TRUE(seat) << c.what;
    const auto answer = winAnswer(*seat);
    EXPECT_EQ(answer.has_value(), c.takes) << c.what;
    if (answer) {
      EXPECT_EQ(answer->status, OS::HU) << c.what;
      EXPECT_EQ(answer->card, 3) << c.what;
    }
  }
}

TEST_F(ZnDecisionTest, TheRefusalEndsWhenTheUserIsReadyOrSomebodyWon) {
  // The user waits on 10 and 13 (11, 12 and a pair); robot 1 takes the win then.
  const std::string readyUser = hand({11, 12, 7, 7, 7, 15, 16, 17, 22, 23, 24, 33, 33});
  auto seat = chowWinTable(2, 60, params(2), "", readyUser);
  EXPECT_TRUE(winAnswer(*seat)) << "the user is ready";
  // XueZhan: once anybody has won, robot 1 takes it.
  auto won = chowWinTable(6, 40);
  player(*won, kR2).setDidWinCardDataArr(std::vector<CardData>{*CardData::create(27)});
  EXPECT_TRUE(winAnswer(*won));
  // XueLiu: a first win with at most two live tiles passes while the wall is long ...
  const std::string deadWaits = ",\"outList\":[{\"card\":6},{\"card\":6},{\"card\":6},{\"card\":6},{\"card\":3}]";
  auto xueliu = chowWinTable(3, 40, params(2), deadWaits);
  EXPECT_FALSE(winAnswer(*xueliu));
  // ... but not once he has won before,
  player(*xueliu, kR1).setDidWinCardDataArr(std::vector<CardData>{*CardData::create(6)});
  EXPECT_TRUE(winAnswer(*xueliu));
  // and not when the wall is short.
  EXPECT_TRUE(winAnswer(*chowWinTable(3, 33, params(2), deadWaits)));
}

TEST_F(ZnDecisionTest, TheUserUnderTrusteeshipAlwaysTakesHisWin) {
  // The user waits on 3 and 6 and robot 3 discards the 3, with 60 tiles in the wall.
  auto seat =
      table(2,
            {{kUser, 0, hand({4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31}) + ",\"host\":true," + params(4)},
             {kR1, 0, hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
             {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32})},
             {kR3, 0, hand({1, 2, 8, 9, 14, 16, 18, 23, 25, 34, 34, 33, 32}) + ",\"outList\":[{\"card\":3}]"}},
            discardAction(kR3, 3, {kUser}));
  trimWall(*seat, 60, {3, 6});
  const auto answer = winAnswer(*seat, kUser);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, OS::HU);
}

TEST_F(ZnDecisionTest, ControlWinRefusesDiscardWinsOnly) {
  // Robot 2 still waits for a reserved winning tile of a prepared hand.
  const std::string owed = ",\"dealCards\":[1,2,8],\"dealWinCards\":[3]";
  EXPECT_TRUE(winAnswer(*chowWinTable(2, 40))) << "40 in the wall: taken without control";
  auto seat = chowWinTable(2, 40, R"("znParams":{"level":2,"isControlWin":true})", owed);
  EXPECT_FALSE(winAnswer(*seat));
  // Where players win more than once, the control does not hold discard wins back.
  auto more = table<WinMoreSeatData>(
      3,
      {{kUser, 0, hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
       {kR1, 0,
        hand({4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31}) + R"(,"znParams":{"level":2,"isControlWin":true})"},
       {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32}) + owed},
       {kR3, 0, hand({1, 2, 8, 9, 14, 16, 18, 23, 25, 34, 34, 33, 32})}},
      discardAction(kUser, 3, {kR1}));
  trimWall(*more, 30, {3, 6});
  EXPECT_TRUE(winAnswer(*more));
  // A self-drawn win is taken under control.
  auto self = table(2,
                    {{kUser, 0, hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
                     {kR1, 0,
                      hand({3, 4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31}) +
                          R"(,"draw":3,"znParams":{"level":2,"isControlWin":true})"},
                     {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32}) + owed},
                     {kR3, 0, hand({1, 2, 8, 9, 14, 16, 18, 23, 25, 34, 34, 33, 32})}},
                    drawAction(kR1, 3), kR1);
  const auto drawn = winAnswer(*self);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->status, OS::ZI_MO);
}

// Records the handlers the loop asks; each declines but the discard.
class RecordingZn : public wf_gb<data_zn_good> {
 public:
  using wf_gb<data_zn_good>::wf_gb;
  std::vector<std::string> asked;

#define MJ_RECORD(handler)                                                                                   \
  std::optional<ZnOperate> handler(SeatData&, SeatPlayerCardsData&, ZnOperateRecord&, const data_zn_params*) \
      override {                                                                                             \
    asked.push_back(#handler);                                                                               \
    return std::nullopt;                                                                                     \
  }
  MJ_RECORD(doubleOperate)
  MJ_RECORD(win)
  MJ_RECORD(gang)
  MJ_RECORD(ting)
  MJ_RECORD(peng)
  MJ_RECORD(chi)
  MJ_RECORD(pass)
#undef MJ_RECORD
  std::optional<ZnOperate> popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                   const data_zn_params* data) override {
    asked.push_back("popCard");
    return data_zn::popCard(seat, player, record, data);
  }
};

TEST_F(ZnDecisionTest, TheLoopAsksTheHandlersInItsOrder) {
  // Robot 1 drew his fourth 5 and a ready hand is one discard away: kong, ready and discard.
  auto seat = table(2,
                    {{kUser, 0, hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
                     {kR1, 0, hand({1, 2, 3, 5, 5, 5, 5, 10, 11, 12, 28, 28, 31, 31}) + ",\"draw\":5"},
                     {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 31})},
                     {kR3, 0, hand({1, 2, 8, 9, 14, 16, 18, 23, 25, 34, 34, 33, 19})}},
                    drawAction(kR1, 5, 12), kR1);
  RecordingZn d(engine(), std::make_shared<data_zn_params>(parse(R"({"level": 2})")));
  const auto op = d.getZnOperate(seat.get(), &player(*seat, kR1));
  ASSERT_TRUE(op);
  EXPECT_EQ(d.asked, (std::vector<std::string>{"gang", "ting", "popCard"}));
  EXPECT_EQ(op->status, OS::POP_CARD);
  EXPECT_EQ(op->order, 13);
  EXPECT_EQ(op->uid, Value(kR1));
  // Nothing open, or a claim already pending: no decision and no handler asked.
  d.asked.clear();
  EXPECT_FALSE(d.getZnOperate(seat.get(), &player(*seat, kR2)));
  player(*seat, kR1)
      .setTmpChangeActionData(SeatActionData::create(parse(R"({"uid": -1001, "action": 4, "cards": [31]})")));
  EXPECT_FALSE(d.getZnOperate(seat.get(), &player(*seat, kR1)));
  EXPECT_TRUE(d.asked.empty());
  EXPECT_FALSE(d.getZnOperate(nullptr, &player(*seat, kR1)));
}

TEST_F(ZnDecisionTest, ALockedHandDiscardsItsDrawnTile) {
  auto seat = table(
      2,
      {{kUser, 0, hand({7, 9, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
       {kR1, 0, hand({4, 5, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31, 9}) + ",\"draw\":9,\"ting\":true," + params(2)},
       {kR2, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32})},
       {kR3, 0, hand({1, 2, 8, 14, 16, 18, 23, 25, 34, 34, 33, 32, 3})}},
      drawAction(kR1, 9), kR1);
  for (int i = 0; i < 10; ++i) {
    const auto op = decide(*seat, kR1);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->status, OS::POP_CARD);
    EXPECT_EQ(op->card, 9);
  }
}

TEST_F(ZnDecisionTest, TilesOfTheLowestValueAreDiscardedAlike) {
  // Robot 1 holds two lone terminal tiles of one suit (1 and 9 of characters) and a lone honour,
  // the rest in sets, and no discard leaves him ready: under the bad level 1 and 9 are worth the
  // same and least.
  auto seat =
      table(3,
            {{kUser, 0, hand({7, 8, 13, 15, 17, 22, 24, 26, 29, 30, 32, 33, 34})},
             {kR1, 0, hand({1, 9, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31, 33}) + ",\"draw\":33," + params(4)},
             {kR2, 0, hand({2, 3, 4, 14, 16, 18, 23, 25, 27, 27, 29, 30, 32})},
             {kR3, 0, hand({2, 3, 4, 14, 16, 18, 23, 25, 34, 34, 33, 32, 5})}},
            drawAction(kR1, 33), kR1);
  std::map<int, int> picks;
  for (int i = 0; i < 400; ++i) {
    const auto op = decide(*seat, kR1);
    ASSERT_TRUE(op);
    ++picks[op->card];
  }
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_NEAR(picks[1], 200, 40);
  EXPECT_NEAR(picks[9], 200, 40);
}

TEST_F(ZnDecisionTest, TheDrawRowFollowsTheReadyState) {
  auto seat = chowWinTable(2, 60);
  auto d = util_zn_game::getZnData(engine(), *seat, player(*seat, kR1));
  // Robot 1 is ready: the after-ting row.
  auto ready =
      std::make_shared<data_zn_params>(parse(R"({"level": 2, "normalKPlayer": {"k": 1}, "tingKPlayer": {"k": 2}})"));
  d->setData(ready);
  ASSERT_NE(d->getKPlayer(player(*seat, kR1)), nullptr);
  EXPECT_EQ(d->getKPlayer(player(*seat, kR1))->getK(), 2);
  EXPECT_EQ(d->getKPlayer(player(*seat, kR2))->getK(), 1) << "robot 2 is not ready";
  d->setData(std::make_shared<data_zn_params>(parse(R"({"level": 2, "normalKPlayer": {"k": 1}})")));
  EXPECT_EQ(d->getKPlayer(player(*seat, kR1))->getK(), 1) << "without an after-ting row";
  d->setData(nullptr);
  EXPECT_EQ(d->getKPlayer(player(*seat, kR1)), nullptr);
}

TEST_F(ZnDecisionTest, TheVoidSuitIsTheFewestSuitOfLeastValue) {
  // A value table where pairs count 20 and gaps 8: characters {1, 1, 5, 9} are worth 40, bamboo
  // {10, 12, 14, 16} 32 (four gaps).
  setModule("wf03_card_ev_config", parse(R"({"CHENG_DUI": {"normalSelfEv": 20}, "KAN_ZHANG": {"normalSelfEv": 8},
                                              "OTHER": {"normalSelfEv": -6}, "ZI_MO": {}, "TONG_HUA": {}})"));
  struct Case {
    const char* what;
    std::string cards;
    int lack;
  };
  const Case cases[] = {
      {"two suits of four: the one of least value", hand({1, 1, 5, 9, 10, 12, 14, 16, 19, 20, 21, 22, 23}), 2},
      {"one suit of four", hand({1, 1, 5, 9, 10, 12, 14, 16, 17, 19, 20, 21, 22, 23}), 1},
      {"a robot counts his prepared tiles",
       hand({1, 1, 5, 9, 10, 12, 14, 16, 17, 19, 20, 21, 22}) + ",\"dealCards\":[1,2,3,4,10,19,20,21,22,23,24,25,26]",
       2},
  };
  for (const Case& c : cases) {
    auto seat = table(3,
                      {{kUser, 0, hand({2, 3, 4, 6, 7, 8, 11, 13, 15, 24, 25, 26, 27})},
                       {kR1, 0, c.cards + "," + params(4)},
                       {kR2, 0, hand({2, 3, 4, 6, 7, 8, 11, 13, 15, 24, 25, 26, 27})},
                       {kR3, 0, hand({28, 28, 28, 29, 29, 29, 30, 30, 30, 31, 31, 31, 32})}},
                      discardAction(kUser, 34, {kR1}));
    ASSERT_TRUE(seat) << c.what;
    EXPECT_EQ(zn(*seat, kR1)->getZnLackCardType(*seat, player(*seat, kR1)), c.lack) << c.what;
  }
}

TEST_F(ZnDecisionTest, TheBaseDoublesNeverAndPassesWithAPass) {
  auto seat = chowWinTable(2, 60);
  auto d = zn(*seat, kR1);
  ZnOperateRecord r;
  r.status = OS::DOUBLE | OS::HU;
  EXPECT_FALSE(d->doubleOperate(*seat, player(*seat, kR1), r, nullptr));
  const auto pass = d->pass(*seat, player(*seat, kR1), r, nullptr);
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->status, OS::PASS);
  EXPECT_EQ(pass->card, 0);
}

}  // namespace
}  // namespace mj::zn
