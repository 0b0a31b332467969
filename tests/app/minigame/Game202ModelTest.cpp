// The game-202 model: the prize list, the draw of a target's prize, the hit test with the drop
// ratios of the rules engine, the shot records and the catch record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/minigame/MiniGameTestSupport.h"
#include "app/models/minigame/game202/GameManager.h"
#include "app/models/minigame/game202/util202_cadence.h"

namespace mj::game202 {
namespace {

using minigametest::EventRecorder;
using minigametest::kStartTime;
using minigametest::MiniGameFixture;
using minigametest::parse;

// The six prizes of the shipped prize table, in the server's form.
Value sixPrizes() {
  // Both weight columns add up to 1000 (150+150+250+200+150+100 and 100+100+100+100+0+600), so a
  // weight reads as thousandths of the draws. The tests below build their sums and draw limits on
  // these numbers; the odds are out of 10000.
  return parse(R"([
      {"id": 1, "normalWeight": 150, "newPlayerWeight": 100, "normalOdds": 5000, "rate": 2, "lianziId": 1,
       "message": "恭喜您打落了2倍金币，获得%s金币奖励。"},
      {"id": 2, "normalWeight": 150, "newPlayerWeight": 100, "normalOdds": 3333, "rate": 3, "lianziId": 1,
       "message": "恭喜您打落了3倍金币，获得%s金币奖励，再接再厉。"},
      {"id": 3, "normalWeight": 250, "newPlayerWeight": 100, "normalOdds": 2000, "rate": 5, "lianziId": 2, "message": "5倍%s"},
      {"id": 4, "normalWeight": 200, "newPlayerWeight": 100, "normalOdds": 1000, "rate": 10, "lianziId": 2, "message": "10倍%s"},
      {"id": 5, "normalWeight": 150, "newPlayerWeight": 0, "normalOdds": 666, "rate": 15, "lianziId": 3, "message": "15倍%s"},
      {"id": 6, "normalWeight": 100, "newPlayerWeight": 600, "normalOdds": 500, "rate": 20, "lianziId": 3, "message": "20倍%s"}])");
}

// A fixture with game 202 listed, a model made and initialised, and its prize list answered.
struct ModelFixture {
  // The game list is answered before the model is made, and init then sends the prize request that
  // is answered here.
  explicit ModelFixture(Value game = MiniGameFixture::game202(0), Value prizes = sixPrizes()) {
    f.answerList(game);
    model = std::make_shared<GameManager>(*f.manager, 5);
    model->init();
    auto asked = f.sentNamed(GameManager::kRequestAwardList);
    // An absent prize list leaves the request pending, for the tests that complete it themselves
    // with a failure or after the model is gone.
    if (!asked.empty() && !prizes.isAbsent()) asked.back()->complete(Value::map({{"code", 200}, {"awards", prizes}}));
  }
  // Declared before the model, which is built on *f.manager: members are destroyed in reverse
  // order, so the fixture lets go of the model while the manager still exists.
  MiniGameFixture f;
  std::shared_ptr<GameManager> model;
};

TEST(Game202Model, InitAsksForThePrizesEntersTheEngineAndReadsTheFile) {
  MiniGameFixture f;
  f.answerList(MiniGameFixture::game202(0));
  // The level and the records have to be stored before init, which is where the model reads them.
  f.manager->setValueForKey(MiniGamesManager::kCurPaotLevelKey, 3);
  f.manager->setValueForKey(MiniGamesManager::kMyRecordKey,
                            parse(R"([{"time": 5, "info": "x", "item": {"id": 101, "count": 400}}])"));
  // Counts other than 0, so that the zeros expected of the engine after init are not merely those
  // of an empty record.
  f.manager->setGame202Info(Value::map({{"curRoundShotTimes", 7}, {"lstBase", 1000}}));
  GameManager model(*f.manager, 1);
  model.init();
  EXPECT_EQ(f.sentNamed(GameManager::kRequestAwardList).size(), 1u);
  EXPECT_EQ(f.sentNamed(GameManager::kRequestAwardList)[0]->getRequestModel(), Value::map());
  EXPECT_EQ(f.param(201), Value(0)) << "the enter event starts a new round";
  EXPECT_EQ(f.param(102), Value(0));
  EXPECT_EQ(model.getCurPaotLevel(), 3);
  EXPECT_EQ(model.getMyRecord().size(), 1u);
  // The prize request has been sent but not answered, so the list is still empty and a draw gives
  // 0, the id that stands for no prize.
  EXPECT_TRUE(model.getAwardList().empty());
  EXPECT_EQ(model.getAwardIdByRandom(), 0) << "no target before the prize list";
}

TEST(Game202Model, StoredLevelsAndRecordsThatAreWrongStartFromTheDefaults) {
  struct Case {
    Value level;
    Value records;
  };
  // Levels run from 1 to 4: 9 and 0 lie outside, and "2" is refused for being a string although
  // its number would fit. The records are an entry without info and item, a map in place of a
  // list, and a bare number.
  const Case cases[] = {
      {9, parse(R"([{"time": 5}])")},
      {"2", parse(R"({"time": 5})")},
      {0, Value(7)},
  };
  for (const auto& c : cases) {
    MiniGameFixture f;
    f.manager->setValueForKey(MiniGamesManager::kCurPaotLevelKey, c.level);
    f.manager->setValueForKey(MiniGamesManager::kMyRecordKey, c.records);
    GameManager model(*f.manager, 1);
    model.init();
    EXPECT_EQ(model.getCurPaotLevel(), 1) << c.level.toString();
    EXPECT_EQ(model.getMyRecord(), Value::list()) << c.records.toJson();
  }
}

TEST(Game202Model, ThePrizeListIsIndexedAndItsWeightsSummed) {
  ModelFixture m;
  ASSERT_EQ(m.model->getAwardList().size(), 6u);
  EXPECT_EQ(m.model->getNormalTotalWeight(), 1000);
  EXPECT_EQ(m.model->getNewPlayerTotalWeight(), 1000);
  const Game202Award* fourth = m.model->getAwardInfo(4);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->awardId, 4);
  EXPECT_EQ(fourth->rate, 10);
  EXPECT_EQ(fourth->normalOdds, 1000);
  EXPECT_EQ(fourth->lianziId, 2);
  // An id that is not in the list gives null, so a caller has to check before reading the prize.
  EXPECT_EQ(m.model->getAwardInfo(7), nullptr);

  // An entry with only an id and odds is accepted and replaces all six prizes. With every weight 0
  // there is nothing to share out, and the draw falls back to 0.
  EXPECT_TRUE(m.model->setAwardList(parse(R"([{"id": 9, "normalOdds": 100}])")));
  EXPECT_EQ(m.model->getNormalTotalWeight(), 0) << "missing weights read as 0";
  EXPECT_EQ(m.model->getAwardIdByRandom(), 0);
}

TEST(Game202Model, APrizeListThatIsNotWellFormedLeavesTheListAsItWas) {
  // In order: a map instead of a list, no id, an id that is a string, a negative weight, odds as a
  // string, the same id twice, and a message that is not a string. One bad entry refuses the whole
  // list.
  const char* lists[] = {
      R"({"id": 1})",
      R"([{"normalWeight": 10}])",
      R"([{"id": "1"}])",
      R"([{"id": 1, "normalWeight": -5}])",
      R"([{"id": 1, "normalOdds": "5000"}])",
      R"([{"id": 1}, {"id": 1}])",
      R"([{"id": 1, "message": 5}])",
  };
  for (const char* text : lists) {
    ModelFixture m;
    EventRecorder events(m.f.bus, {GameManager::kEventResponseAwardList});
    // The fixture's own request was answered with the good list, so this second one must try to
    // replace it; back() below picks the newer request. The recorder was made after the first
    // answer and sees the second alone.
    m.model->requestAwardList();
    m.f.sentNamed(GameManager::kRequestAwardList)
        .back()
        ->complete(Value::map({{"code", 200}, {"awards", parse(text)}}));
    EXPECT_EQ(m.model->getAwardList().size(), 6u) << text;
    EXPECT_EQ(m.model->getNormalTotalWeight(), 1000) << text;
    ASSERT_EQ(events.events.size(), 1u);
    // The server answered 200, but listeners are told 0, so a list that was refused is not taken
    // for a new one.
    EXPECT_EQ(events.events[0].msg["code"], Value(0)) << text;
  }
  // Here the first request is still open, so the failure reaches a model that has no prizes yet.
  // The server's own code is passed on, unlike the 0 for a malformed list.
  ModelFixture failed(MiniGameFixture::game202(0), Value());
  EventRecorder events(failed.f.bus, {GameManager::kEventResponseAwardList});
  failed.f.sentNamed(GameManager::kRequestAwardList).back()->complete(Value::map({{"code", 12001}}));
  EXPECT_TRUE(failed.model->getAwardList().empty());
  EXPECT_EQ(events.events.at(0).msg["code"], Value(12001));
}

TEST(Game202Model, EachPrizeIsDrawnForItsShareOfTheWeights) {
  // Ten catches against a new-player count of 5, so the normal weights apply.
  ModelFixture m(MiniGameFixture::game202(0, 10, 5));
  ASSERT_FALSE(m.model->isNewPlayer());
  struct Case {
    double r;
    std::int64_t prize;
  };
  // The running sums of the normal weights are 150, 300, 550, 750, 900 and 1000. A draw belongs to
  // the first prize whose sum lies above r x 1000: 0.1499 gives 149.9 and prize 1, while 0.15
  // gives 150 and already prize 2.
  const Case cases[] = {{0.0, 1},  {0.1499, 1}, {0.15, 2},   {0.2999, 2}, {0.30, 3},  {0.5499, 3},
                        {0.55, 4}, {0.75, 5},   {0.8999, 5}, {0.90, 6},   {0.9999, 6}};
  for (const auto& c : cases) EXPECT_EQ(m.model->awardIdForDraw(c.r), c.prize) << c.r;
}

TEST(Game202Model, NewPlayersDrawByTheirOwnWeightsAndAZeroWeightIsNeverDrawn) {
  // Four catches against a count of 5. The running sums are then 100, 200, 300, 400, 400 and 1000:
  // a draw of 0.4 lands on 400, where prize 5 has no width, and goes to prize 6.
  ModelFixture m(MiniGameFixture::game202(0, 4, 5));
  ASSERT_TRUE(m.model->isNewPlayer());
  struct Case {
    double r;
    std::int64_t prize;
  };
  // New-player weights 100, 100, 100, 100, 0, 600.
  const Case cases[] = {{0.0, 1}, {0.1, 2}, {0.3999, 4}, {0.4, 6}, {0.9999, 6}};
  for (const auto& c : cases) EXPECT_EQ(m.model->awardIdForDraw(c.r), c.prize) << c.r;
  for (int i = 0; i < 2000; ++i) EXPECT_NE(m.model->getAwardIdByRandom(), 5);
}

TEST(Game202Model, APlayerIsNewWhileCatchesAreBelowTheNewPlayerCount) {
  struct Case {
    Value game;
    bool isNew;
  };
  // A missing count reads as 0: without settleCount the test is 0 < 3 and the player is new,
  // without newPlayerCount it is 3 < 0 and the player is not. With no record of game 202 at all
  // the player is not new either.
  const Case cases[] = {
      {MiniGameFixture::game202(0, 4, 5), true},
      {MiniGameFixture::game202(0, 5, 5), false},
      {MiniGameFixture::game202(0, 6, 5), false},
      {parse(R"([{"id": 202, "newPlayerCount": 3}])"), true},
      {parse(R"([{"id": 202, "settleCount": 3}])"), false},
      {parse(R"([{"id": 305}])"), false},
  };
  for (const auto& c : cases) {
    ModelFixture m(c.game);
    EXPECT_EQ(m.model->isNewPlayer(), c.isNew) << c.game.toJson();
  }
}

TEST(Game202Model, AStrikeCatchesWhenTheDrawIsBelowTheOddsTimesTheRatios) {
  struct Case {
    Value record;  // the engine's stored ratios
    std::int64_t prize;
    std::int64_t r;
    bool caught;
    double newValue;
  };
  // The limit is the odds times both ratios, and a missing ratio counts as 1. Prize 1 without
  // ratios has the limit 5000, so 4999 catches and 5000 does not. With 1.3 and 3 it is 19500,
  // beyond any draw up to 10000; prize 4 at 0.8 has 1000 x 0.8 = 800.
  const Case cases[] = {
      {Value::map(), 1, 4999, true, 0.5},
      {Value::map(), 1, 5000, false, 0.5},
      {Value::map(), 1, 1, true, 0.5},
      {parse(R"({"rndDropRatio": 1.3, "dropRatio": 3})"), 1, 10000, true, 1.95},
      {parse(R"({"rndDropRatio": 0.8, "dropRatio": 1})"), 4, 799, true, 0.08},
      {parse(R"({"rndDropRatio": 0.8, "dropRatio": 1})"), 4, 800, false, 0.08},
  };
  for (const auto& c : cases) {
    ModelFixture m;
    m.f.manager->setGame202Info(c.record);
    EXPECT_EQ(m.model->isCanCatchAwardWithDraw(c.prize, c.r), c.caught) << c.record.toJson() << " r " << c.r;
    ASSERT_TRUE(m.model->getLstDropRatio());
    // oldValue is the prize's plain chance and newValue the chance with the ratios, 0.1 and 0.08
    // for prize 4 at 0.8. newValue is not capped at 1: prize 1 reaches 1.95.
    EXPECT_DOUBLE_EQ(m.model->getLstDropRatio()->oldValue, m.model->getAwardInfo(c.prize)->normalOdds / 10000.0);
    EXPECT_NEAR(m.model->getLstDropRatio()->newValue, c.newValue, 1e-9);
  }
}

TEST(Game202Model, UnknownPrizesAndAMissingGameRecordAreNeverCaught) {
  ModelFixture m;
  EXPECT_FALSE(m.model->isCanCatchAwardWithDraw(7, 1));
  // An unknown prize is turned away before any ratio is noted, so the last drop ratio stays empty.
  EXPECT_FALSE(m.model->getLstDropRatio());
  // The new list has no game 202 while the model keeps its six prizes, so the refusal below comes
  // from the missing record; a draw of 1 catches prize 1 otherwise.
  m.f.answerList(parse(R"([{"id": 305}])"));
  EXPECT_FALSE(m.model->isCanCatchAwardWithDraw(1, 1));
  int caught = 0;
  for (int i = 0; i < 200; ++i) caught += m.model->isCanCatchAward(1) ? 1 : 0;
  EXPECT_EQ(caught, 0);
}

TEST(Game202Model, HitTestsCatchAboutAsOftenAsTheOddsSay) {
  ModelFixture m;
  int caught = 0;
  for (int i = 0; i < 10000; ++i) caught += m.model->isCanCatchAward(2) ? 1 : 0;
  // Prize 2 has odds of 3333 in 10000. Over 10000 tries the spread of the share is about 0.005, so
  // 0.02 leaves room for some four deviations.
  EXPECT_NEAR(caught / 10000.0, 0.3333, 0.02);
}

TEST(Game202Model, AStrikeThatMissesIsRecordedAndCostsTheEngineItsPower) {
  ModelFixture m;
  EventRecorder events(m.f.bus, {GameManager::kEventResponseMyRecord});
  // The arguments are the gold paid, the gold won, the prize and whether the bullet struck one.
  // This shot struck prize 3 but won nothing.
  m.model->addOperateRecord(1000, 0, 3, true);
  const auto& records = m.f.manager->getOperateRecord202();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].awardId, 3);
  EXPECT_EQ(records[0].getStar, 0);
  EXPECT_EQ(records[0].base, 1000);
  // The engine is given won minus paid: 0 - 1000 here, and 400 - 200 = 200 in the catch test
  // below.
  EXPECT_EQ(m.f.param(501), Value(-1000));
  EXPECT_EQ(m.f.param(505), Value(-1));
  // A strike raises the hit count but not the catch count, which decides whether the player is
  // still new.
  EXPECT_EQ(m.model->getSettleCount(), 0);
  EXPECT_TRUE(m.model->getMyRecord().empty());
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(m.f.manager->getTotalData().hitCount, 1);
}

TEST(Game202Model, ACatchRaisesTheSharedCountAndAddsACatchRecord) {
  // One catch short of the new-player count, so a single catch takes the player from 4 to 5 and
  // out of the new-player weights.
  ModelFixture m(MiniGameFixture::game202(0, 4, 5));
  EventRecorder events(m.f.bus, {GameManager::kEventResponseMyRecord});
  // The clock is moved so that the record's time has to be that of the catch, not that of the
  // start.
  m.f.now = kStartTime + 30;
  m.model->addOperateRecord(200, 400, 1, true);
  EXPECT_EQ(m.model->getSettleCount(), 5);
  EXPECT_EQ((*m.f.manager->getGameInfo(202))["settleCount"], Value(5)) << "the manager's own record";
  EXPECT_FALSE(m.model->isNewPlayer());
  EXPECT_EQ(m.f.param(501), Value(200));
  const Value expected = parse(R"([{"time": 1700000030, "info": "恭喜您打落了2倍金币，获得400金币奖励。",
                                    "item": {"id": 101, "count": 400}}])");
  EXPECT_EQ(m.model->getMyRecord(), expected);
  EXPECT_EQ(m.f.manager->getValueForKey(MiniGamesManager::kMyRecordKey), expected);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].msg, Value::map({{"code", 200}, {"data", expected}}));
  EXPECT_EQ(m.f.sentNamed(MiniGamesManager::kRequestGame202Settle).size(), 1u) << "a win asks for a settlement";
}

TEST(Game202Model, TheCatchRecordKeepsTheLatestTwenty) {
  ModelFixture m;
  // Each catch has its own count, 1001 to 1021, so the counts left show which one was dropped. It
  // is the oldest, 1001, and index 0 then holds 1002.
  for (int i = 1; i <= 21; ++i) {
    m.f.now = kStartTime + i;
    m.model->addCatchRecord(3, 200, 1000 + i);
  }
  const Value& records = m.model->getMyRecord();
  ASSERT_EQ(records.size(), 20u);
  EXPECT_EQ(records[0]["item"]["count"], Value(1002));
  EXPECT_EQ(records[19]["item"]["count"], Value(1021));
  EXPECT_EQ(records[19]["info"], Value("5倍1021"));
  // With no such prize there is no message to fill; the call must also not push out the oldest
  // record of the full list.
  m.model->addCatchRecord(42, 200, 5);
  EXPECT_EQ(m.model->getMyRecord().size(), 20u) << "an unknown prize adds nothing";
  EXPECT_EQ(m.model->getMyRecord()[19]["item"]["count"], Value(1021));
}

TEST(Game202Model, PrizeMessagesAreFilledWithoutBeingUsedAsFormats) {
  struct Case {
    const char* message;
    const char* filled;
  };
  // Only the first %s or %d takes the number. %% becomes a single %, and a second %s, %n, %x or a
  // lone % stays as plain text.
  const Case cases[] = {
      {"获得%s金币", "获得400金币"},    {"%s and %s", "400 and %s"},          {"%d gold", "400 gold"},
      {"100%% %n%x%s", "100% %n%x400"}, {"no placeholder", "no placeholder"}, {"trailing %", "trailing %"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameManager::formatPrizeMessage(c.message, 400), c.filled) << c.message;
}

TEST(Game202Model, TheCannonLevelIsKeptInTheFile) {
  ModelFixture m;
  EXPECT_TRUE(m.model->setCurPaotLevel(4));
  EXPECT_EQ(m.f.manager->getValueForKey(MiniGamesManager::kCurPaotLevelKey), Value(4));
  // Levels beyond 1 to 4 are refused with false and the level in use stays 4.
  EXPECT_FALSE(m.model->setCurPaotLevel(5));
  EXPECT_FALSE(m.model->setCurPaotLevel(0));
  EXPECT_EQ(m.model->getCurPaotLevel(), 4);
  // A second model on the same manager finds the level through the stored value, since the two
  // share nothing else.
  GameManager next(*m.f.manager, 2);
  next.init();
  EXPECT_EQ(next.getCurPaotLevel(), 4);
}

TEST(Game202Model, TheShotOrderLetsTheHitTestReadTheRatiosTheRulesJustSet) {
  ModelFixture m;
  m.f.registerDay = 3;
  m.f.manager->setGame202Info(parse(R"({"roundTimes": 9, "rndDropRatio": 1, "dropRatio": 1})"));
  m.f.engine->lib().cadenceDidEnter();
  m.f.bagGold = 1000;
  // The balance follows the bag's gold only once it is reloaded, and the rules read the balance at
  // the shot.
  m.f.manager->reloadGameStar();
  m.model->cadenceDidShot(true, 200);  // rules 1, 3 and 8: dropRatio 3
  ASSERT_EQ(m.f.param(902), Value(3));
  // The random ratio changes from draw to draw, so the limit is worked out from the value the
  // engine holds. At 1.2 it would be about 3600: 3599 catches and 3601 does not. Staying one step
  // away on both sides keeps the cast's truncation from mattering.
  const double rnd = m.f.param(901).asDouble();
  // Prize 4 has odds 1000: with the ratios the chance is 1000 x rnd x 3.
  const auto boundary = static_cast<std::int64_t>(1000 * rnd * 3);
  EXPECT_TRUE(m.model->isCanCatchAwardWithDraw(4, boundary - 1));
  EXPECT_FALSE(m.model->isCanCatchAwardWithDraw(4, boundary + 1));
  EXPECT_NEAR(m.model->getLstDropRatio()->newValue, 0.3 * rnd, 1e-9);
}

TEST(Game202Model, TheShotEventCarriesTheStarBalance) {
  ModelFixture m;
  m.f.bagGold = 4000;
  m.f.manager->reloadGameStar();
  // Rule 14 holds only for a balance of 1 to 5000000 gold, in the first lifetime round.
  m.f.registerDay = 20;
  // The shot returns the engine's trace, one line for each step; the search needs the whole line
  // to match, its spaces and the balance of 4000 included.
  const TraceLines lines = m.model->cadenceDidShot(true, 200);
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "    503    【当前持有金币量】：4000 是否包含在 [1, 5000000] => true"),
      lines.end());
  EXPECT_EQ(m.f.param(901), Value(1.5)) << "rule 14 always draws 1.5";
}

TEST(Game202Model, AServerDropRuleListReplacesTheEnginesRules) {
  ModelFixture m;
  EventRecorder events(m.f.bus, {GameManager::kEventResponseDropConfig});
  ASSERT_TRUE(m.model->requestDropConfig());
  auto asked = m.f.sentNamed(GameManager::kRequestDropConfig);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->getRequestModel(), parse(R"({"uid": 1000001})"));
  // Action values arrive as strings, and the weight table is JSON inside such a string. Its one
  // entry makes the draw sure to be 0.5. A max of -1 does not close the range, as the rule still
  // applies to the shot below.
  asked[0]->complete(parse(R"({"code": 200, "thythmList": [
      {"id": 7, "eventId": 2, "seq": 1,
       "conditionList": [{"id": 201, "min": 1}, {"id": 504, "min": 1, "max": -1}],
       "actionList": [{"id": 902, "action": "=", "value": "4"},
                      {"id": 901, "action": "weightNum", "value": "{\"0.5\": 100}"}]}]})"));
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].msg["code"], Value(200));
  // The list replaces the rules and is not added to them: one rule is left of the 21 the engine
  // starts with.
  ASSERT_EQ(m.f.engine->cadence().getCadenceConfig().rules().size(), 1u);
  m.f.bagGold = 1000;
  m.f.manager->reloadGameStar();
  m.model->cadenceDidShot(true, 200);
  EXPECT_EQ(m.f.param(902), Value(4));
  EXPECT_EQ(m.f.param(901), Value(0.5));
}

TEST(Game202Model, ADropRuleListThatIsNotWellFormedIsRefused) {
  // In order: a map instead of a list, no list, a rule without seq, a condition without id, an
  // action without value, a value that is broken JSON, and a failure code with an otherwise valid
  // empty list.
  const char* answers[] = {
      R"({"code": 200, "thythmList": {"id": 7}})",
      R"({"code": 200})",
      R"({"code": 200, "thythmList": [{"id": 7, "eventId": 2}]})",
      R"({"code": 200, "thythmList": [{"id": 7, "eventId": 2, "seq": 1, "conditionList": [{"min": 1}]}]})",
      R"({"code": 200, "thythmList": [{"id": 7, "eventId": 2, "seq": 1, "actionList": [{"id": 902, "action": "="}]}]})",
      R"({"code": 200, "thythmList": [{"id": 7, "eventId": 2, "seq": 1,
                                       "actionList": [{"id": 902, "action": "=", "value": "{oops"}]}]})",
      R"({"code": 12001, "thythmList": []})",
  };
  for (const char* text : answers) {
    ModelFixture m;
    EventRecorder events(m.f.bus, {GameManager::kEventResponseDropConfig});
    m.model->requestDropConfig();
    const Value answer = parse(text);
    m.f.sentNamed(GameManager::kRequestDropConfig).back()->complete(answer);
    // All 21 starting rules are still there, so nothing of a refused list has been applied.
    EXPECT_EQ(m.f.engine->cadence().getCadenceConfig().rules().size(), 21u) << text;
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_NE(events.events[0].msg["code"], Value(200)) << text;
  }
}

TEST(Game202Model, AnAnswerAfterTheModelIsGoneIsIgnored) {
  ModelFixture m(MiniGameFixture::game202(0), Value());
  // The request is held here so that it can still be completed once the model is gone.
  auto asked = m.f.sentNamed(GameManager::kRequestAwardList).back();
  EventRecorder events(m.f.bus, {GameManager::kEventResponseAwardList});
  // The model must go before the answer comes: the completion then finds no model to update, and
  // no event may be sent for it.
  m.model.reset();
  asked->complete(Value::map({{"code", 200}, {"awards", sixPrizes()}}));
  EXPECT_TRUE(events.events.empty());
}

}  // namespace
}  // namespace mj::game202
