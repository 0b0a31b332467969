// The smart engine's entry for the table: the move of a player (a declined claim and the draw
// are one move), the objects kept beside the players' records, charge protect after a purchase,
// the params object and the engine's text form of tables.
#include <gtest/gtest.h>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

class ZnEntryTest : public ZnTableTest {
 protected:
  // The user discarded a 5; robot 1 (next) could chow it but the chow would leave his 5 alone.
  std::shared_ptr<SeatData> declinedChow(const std::string& r1Params = params(3)) {
    return table(2,
                 {{kUser, 0, hand({28, 29, 30, 31, 32, 33, 34, 28, 29, 30, 31, 32, 33}) + "," + params(4)},
                  {kR1, 0, hand({5, 6, 7, 11, 13, 21, 23, 1, 9, 19, 27, 2, 9}) + "," + r1Params},
                  {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 34}) + "," + params(2)},
                  {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 31, 32, 33, 34}) + "," + params(1)}},
                 discardAction(kUser, 5, {kR1}));
  }
};

TEST_F(ZnEntryTest, ADeclinedClaimAndTheDrawAreOneMove) {
  auto seat = declinedChow();
  auto& r1 = player(*seat, kR1);
  const auto decision = lib_zn::znGetOperate(*seat, r1);
  ASSERT_TRUE(decision);
  EXPECT_EQ(decision->status, OS::PASS);
  const auto move = lib_zn::znGetOperateEx(*seat, r1);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->status, OS::DRAW);
  EXPECT_EQ(move->uid, Value(kR1));
  EXPECT_GT(seat->getRemainCountWithCardId(move->card), 0) << "an engine-chosen wall tile";
  // The engine has nothing to do for a robot that may not act now.
  EXPECT_FALSE(lib_zn::znGetOperateEx(*seat, player(*seat, kR2)));
  // Nor for the user, who decides his own claims.
  EXPECT_FALSE(lib_zn::znGetOperateEx(*seat, player(*seat, kUser)));
  // Nor for a robot whose answer is pending: no second answer, not even a draw.
  r1.setTmpChangeActionData(SeatActionData::create(parse(R"({"uid": -1001, "action": 15})")));
  EXPECT_FALSE(lib_zn::znGetOperateEx(*seat, r1));
}

TEST_F(ZnEntryTest, ThePlayersObjectsLiveWithTheirRecords) {
  auto seat = declinedChow();
  auto first = util_zn_game::getZnData(engine(), *seat, player(*seat, kR1));
  EXPECT_EQ(util_zn_game::getZnData(engine(), *seat, player(*seat, kR1)), first) << "kept for the hand";
  EXPECT_EQ(first->getName(), "较好");
  EXPECT_EQ(util_zn_player::getZnParamsData(engine(), *seat, player(*seat, kR1)), first->getData());
  util_zn_game::clearZnData(engine(), *seat, player(*seat, kR1));
  auto second = util_zn_game::getZnData(engine(), *seat, player(*seat, kR1));
  EXPECT_NE(second, first) << "rebuilt after clearing";
  // Another hand's records get objects of their own.
  auto next = declinedChow(params(4));
  EXPECT_EQ(util_zn_game::getZnData(engine(), *next, player(*next, kR1))->getName(), "普通");
  // A record the table does not hold gets an object that is not kept.
  auto stray = SeatPlayerCardsData::create(parse(R"({"uid": -1005, "znParams": {"level": 2}})"));
  auto a = util_zn_game::getZnData(engine(), *seat, *stray);
  ASSERT_TRUE(a);
  EXPECT_NE(util_zn_game::getZnData(engine(), *seat, *stray), a);
}

TEST_F(ZnEntryTest, AHandAfterADroppedOneGetsObjectsOfItsOwn) {
  // Each table is dropped before the next is made, so the new records may stand where the old
  // ones stood: the objects kept for the old must not answer for the new.
  for (int level : {3, 4, 3, 4}) {
    auto seat = declinedChow(params(level));
    EXPECT_EQ(util_zn_game::getZnData(engine(), *seat, player(*seat, kR1))->getName(), level == 3 ? "较好" : "普通");
    EXPECT_EQ(util_zn_player::getZnParamsData(engine(), *seat, player(*seat, kR1))->getLevel(), level);
  }
}

TEST_F(ZnEntryTest, ChargeProtectTiltsTheRestOfTheHand) {
  auto seat = declinedChow();
  // The dealt robot (level 1) plays its prepared hand until the purchase.
  EXPECT_EQ(util_zn_game::getZnData(engine(), *seat, player(*seat, kR3))->getName(), "发牌");
  lib_zn::znChargeProtect(*seat);
  const Value& robot = player(*seat, kR3).getZnParams();
  EXPECT_EQ(robot["level"], Value(4));
  const Value& user = player(*seat, kUser).getZnParams();
  EXPECT_EQ(user["level"], Value(4));
  struct Row {
    std::int64_t uid;
    std::array<int, 5> weights;
  };
  for (const Row& r : {Row{kR1, {0, 0, 50, 50, 0}}, Row{kR3, {0, 0, 50, 50, 0}}, Row{kUser, {30, 50, 20, 0, 0}}}) {
    for (const char* key : {"normalKPlayer", "tingKPlayer"}) {
      const data_k_player row = data_k_player::fromTable(player(*seat, r.uid).getZnParams()[key]);
      EXPECT_EQ(
          (std::array<std::int64_t, 5>{row.getBestDrawWeight(), row.getGoodDrawWeight(), row.getNormalDrawWeight(),
                                       row.getBadDrawWeight(), row.getRandomDrawWeight()}),
          (std::array<std::int64_t, 5>{r.weights[0], r.weights[1], r.weights[2], r.weights[3], r.weights[4]}))
          << r.uid << " " << key;
    }
  }
  // The next decision rebuilds the objects from the rewritten params.
  auto rebuilt = util_zn_game::getZnData(engine(), *seat, player(*seat, kR3));
  EXPECT_EQ(rebuilt->getName(), "普通");
  EXPECT_EQ(rebuilt->getKPlayer(player(*seat, kR3))->getBadDrawWeight(), 50);
}

TEST_F(ZnEntryTest, ChargeProtectWithoutPlayersChangesNothing) {
  auto empty = SeatData::create(parse(R"({"bid": 0, "status": 0})"));
  ASSERT_TRUE(empty);
  lib_zn::znChargeProtect(*empty);
  EXPECT_TRUE(empty->getPlayerCardsDataArr().empty());
  // A player without params is left alone.
  auto seat = table(2, {{kUser, 0, hand({1, 2, 3})}, {kR1, 0, hand({4, 5, 6})}}, "");
  lib_zn::znChargeProtect(*seat);
  EXPECT_TRUE(player(*seat, kUser).getZnParams().isAbsent());
}

TEST_F(ZnEntryTest, TheFacadeAnswersDrawsAndVoidSuits) {
  auto seat = declinedChow();
  const auto tile = lib_zn::znGetDrawCard(*seat, player(*seat, kR1));
  ASSERT_TRUE(tile);
  EXPECT_GT(seat->getRemainCountWithCardId(*tile), 0);
  const auto lack = lib_zn::znGetLackCardType(*seat, player(*seat, kR1));
  ASSERT_TRUE(lack);
  EXPECT_GE(*lack, 1);
  EXPECT_LE(*lack, 3);
  // Without smart play installed the facade answers nothing.
  engine().setSmartPlay(nullptr);
  EXPECT_FALSE(lib_zn::znGetOperateEx(*seat, player(*seat, kR1)));
  EXPECT_FALSE(lib_zn::znGetDrawCard(*seat, player(*seat, kR1)));
}

TEST_F(ZnEntryTest, TheDrawLevelToastNamesTheSeat) {
  std::vector<std::string> shown;
  engine().zn().setToastSink([&](const std::string& text, double seconds) {
    shown.push_back(text);
    EXPECT_EQ(seconds, 5.0);
  });
  auto seat = declinedChow();
  zn(*seat, kR1)->getZnDrawCard(*seat, player(*seat, kR1));
  EXPECT_TRUE(shown.empty()) << "off unless the debug setting is on";
  engine().zn().setShowDrawLevelToastOverride(true);
  zn(*seat, kR1)->getZnDrawCard(*seat, player(*seat, kR1));
  if (kIsRelease) {
    EXPECT_TRUE(shown.empty());
  } else {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "下家 较好机器人 【随机】摸牌===>");
  }
  EXPECT_EQ(data_zn::toastText(0, "发牌", "【听后】【自摸】"), "↓↓↓↓本家 发牌机器人 【听后】【自摸】↓↓↓↓");
  EXPECT_EQ(data_zn::toastText(2, "普通", "x"), "↑↑↑↑对家 普通机器人 x↑↑↑↑");
  EXPECT_EQ(data_zn::toastText(3, "普通", "x"), "<===上家 普通机器人 x");
  EXPECT_EQ(data_zn::toastText(7, "普通", "x"), "");
}

TEST(ZnParamsRecord, TheFourteenFieldsRoundTrip) {
  const Value raw = parse(R"({"k": 3, "level": 1, "dealId": 12, "dealControlType": 1, "dealCount": 9,
    "robotDealWinCount": 2, "zhuojiPro": 40, "isZhuoji": true, "robotDrawPro": 70, "robotDrawWinPro": 30,
    "isRobotMustGiveup": false, "isControlWin": true, "normalKPlayer": {"k": 3, "bestDrawWeight": 5},
    "tingKPlayer": {"k": 3, "badDrawWeight": 6}})");
  const data_zn_params p(raw);
  EXPECT_EQ(p.totable(), raw);
  EXPECT_EQ(p.getTingKPlayerData()->getBadDrawWeight(), 6);
  Value noTing = raw;
  noTing.erase("tingKPlayer");
  EXPECT_EQ(data_zn_params(noTing).getTingKPlayerData(), nullptr);
  EXPECT_NE(data_zn_params(noTing).getNormalKPlayerData(), nullptr);
  // Setters change the object, not the raw map it came from.
  data_zn_params changed(raw);
  changed.setLevel(4);
  changed.setRobotDrawPro(Value());
  changed.setIsControlWin(false);
  EXPECT_EQ(changed.getLevel(), 4);
  EXPECT_EQ(changed.getRobotDrawPro(), 0);
  EXPECT_FALSE(changed.totable().has("robotDrawPro"));
  EXPECT_FALSE(changed.getIsControlWin());
  EXPECT_EQ(raw["level"], Value(1));
  EXPECT_EQ(data_zn_params(raw).totable(), raw);
}

// The rows are kept typed only: their map form, the typed row and what a setter gives must agree.
TEST(ZnParamsRecord, TheRowsAreOneRecordInTwoForms) {
  const Value normal = parse(R"({"k": 2, "goodDrawWeight": 7, "evSectionList": [{"max": 9, "min": 1}]})");
  data_zn_params p(Value::map({{"level", 2}, {"normalKPlayer", normal}, {"tingKPlayer", 5}}));
  EXPECT_EQ(p.getNormalKPlayer(), normal);
  ASSERT_NE(p.getNormalKPlayerData(), nullptr);
  EXPECT_EQ(p.getNormalKPlayerData()->getGoodDrawWeight(), 7);
  // A row that is not a map is kept as given and makes no typed row.
  EXPECT_EQ(p.getTingKPlayer(), Value(5));
  EXPECT_EQ(p.getTingKPlayerData(), nullptr);

  p.setTingKPlayer(parse(R"({"badDrawWeight": 3})"));
  ASSERT_NE(p.getTingKPlayerData(), nullptr);
  EXPECT_EQ(p.getTingKPlayerData()->getBadDrawWeight(), 3);
  EXPECT_EQ(p.totable()["tingKPlayer"], parse(R"({"badDrawWeight": 3})"));
  p.setNormalKPlayer(Value("none"));
  EXPECT_EQ(p.getNormalKPlayerData(), nullptr);
  EXPECT_EQ(p.totable()["normalKPlayer"], Value("none"));
  p.setNormalKPlayer(Value());
  EXPECT_FALSE(p.totable().has("normalKPlayer"));

  // A typed row set directly is what the map form then says.
  data_k_player row;
  row.setK(4);
  p.setNormalKPlayerData(row);
  EXPECT_EQ(p.totable()["normalKPlayer"], row.totable());
  EXPECT_EQ(p.totable()["level"], Value(2));
}

TEST(ZnParamsRecord, LevelAndControlWinFollowTheirSetters) {
  // The two are read on every draw, so they are kept typed beside the map: both must say what
  // the map says after every change.
  data_zn_params p(parse(R"({"level": 2, "isControlWin": true})"));
  EXPECT_EQ(p.getLevel(), 2);
  EXPECT_TRUE(p.getIsControlWin());
  struct Case {
    Value level;
    std::optional<std::int64_t> read;
  };
  const Case cases[] = {
      {Value(4), 4}, {Value(), std::nullopt}, {Value("3"), std::nullopt}, {Value(1.0), 1}, {Value(true), std::nullopt}};
  for (const Case& c : cases) {
    p.setLevel(c.level);
    EXPECT_EQ(p.getLevel(), c.read) << zn_adapter::dumpText(c.level);
    EXPECT_EQ(p.totable().has("level"), !c.level.isAbsent());
  }
  p.setIsControlWin(false);
  EXPECT_FALSE(p.getIsControlWin());
  EXPECT_EQ(p.totable()["isControlWin"], Value(false));
  EXPECT_EQ(data_zn_params(parse(R"({"level": "2", "isControlWin": 1})")).getLevel(), std::nullopt);
  EXPECT_EQ(data_zn_params(parse(R"({"isControlWin": 1})")).getIsControlWin(), Value(1).truthy());
  EXPECT_FALSE(data_zn_params(Value()).getIsControlWin());
  EXPECT_EQ(data_zn_params(Value()).getLevel(), std::nullopt);
}

TEST(ZnTextForm, TablesAreWrittenOneEntryALine) {
  EXPECT_EQ(zn_adapter::dumpText(parse(R"({"status": 6})")), "{\n\t[\"status\"] = 0x6,\n}");
  EXPECT_EQ(zn_adapter::dumpText(parse(R"({"a": {"b": "say \"hi\""}, "c": [1, 2.5]})")),
            "{\n\t[\"a\"] = {\n\t\t[\"b\"] = \"say \\\"hi\\\"\",\n\t},\n\t[\"c\"] = {\n\t\t[1] = 1,\n\t\t[2] = "
            "2.5,\n\t},\n}");
  EXPECT_EQ(zn_adapter::dumpText(parse(R"({"status": 4096, "card": 4096})")),
            "{\n\t[\"card\"] = 4096,\n\t[\"status\"] = 0x1000,\n}");
  EXPECT_EQ(zn_adapter::dumpText(Value(7)), "7");
  EXPECT_EQ(zn_adapter::dumpText(Value("text")), "text");
}

}  // namespace
}  // namespace mj::zn
