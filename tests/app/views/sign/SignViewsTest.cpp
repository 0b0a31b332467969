// The sign-in wheel, its milestone rows and the item card on the scene framework with the real
// sprite sheets: the card's texts, placement and touches; the wheel's refresh from SignManager's
// record (count, period, locks, counts and names, rows), the centre button's refusals and draw
// against a loopback game server, the pointer's turn to the won prize, the draw's failures, the
// prize cards, the claims and closing; the spin's distance curve.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/item/ItemData.h"
#include "app/models/sign/SignManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/sign/SignAlertLayer.h"
#include "app/views/sign/SignAwardCell.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj::dialogtest::sign_views_test {
namespace {

// Seconds in a day. The start and end times below are offsets from RZTime::GetCurrentTime(), so
// they count in seconds too.
constexpr std::int64_t kDay = 86400;

// ---- the card's texts

TEST(ItemCardTexts, FollowTheItemsConfiguration) {
  struct Case {
    const char* what;
    Value row;  // the configuration row (absent: none)
    // The number owned, except for an item with hasLastDate and no termOfValidity, where it is a
    // number of days: 7 then goes into the name as "贵族(7天)", the quantity line is left out, and
    // the price is the total 7 x 20 = 140 instead of the unit price.
    std::int64_t count;
    // Empty when the player's profile has not been loaded. Any use level then counts as not
    // reached, which is why even level 1 comes out in red, while a level equal to the player's own
    // (3 against 3) counts as reached.
    std::optional<std::int64_t> playerLevel;
    std::string name;
    std::vector<std::string> facts;
    std::string price;
    std::string skill;
  };
  const std::string gold = "<img src='icon_item_middle_b_101.png' scale=0.34 />";
  // The three terms pin the rounding, which cuts down to whole units: 90000 s is 1 day and a rest
  // that is dropped, 7200 s is under a day and reads 2 hours, and 1800 s reads 0 hours instead of
  // switching to minutes.
  const Case cases[] = {
      {"unknown item", Value(), 5, 3, "", {"数量：5个"}, "", ""},
      {"plain, not for sale",
       Value::map({{"id", 7}, {"name", "铜锣"}, {"price", 50}}),
       2,
       3,
       "铜锣",
       {"数量：2个"},
       "",
       ""},
      {"plain, for sale",
       Value::map({{"id", 7}, {"name", "铜锣"}, {"price", 50}, {"enableSale", true}}),
       3,
       3,
       "铜锣",
       {"数量：3个"},
       "出售单价：" + gold + "50",
       ""},
      {"days, no term, for sale",
       Value::map({{"id", 8}, {"name", "贵族"}, {"hasLastDate", true}, {"price", 20}, {"enableSale", true}}),
       7,
       3,
       "贵族(7天)",
       {},
       "出售价格：" + gold + "140",
       ""},
      {"term of 90000 s",
       Value::map({{"id", 8}, {"name", "卡"}, {"hasLastDate", true}, {"termOfValidity", 90000}}),
       1,
       3,
       "卡",
       {"有效期: 1天"},
       "",
       ""},
      {"term of 7200 s",
       Value::map({{"id", 8}, {"name", "卡"}, {"hasLastDate", true}, {"termOfValidity", 7200}}),
       1,
       3,
       "卡",
       {"有效期: 2小时"},
       "",
       ""},
      {"term of 1800 s",
       Value::map({{"id", 8}, {"name", "卡"}, {"hasLastDate", true}, {"termOfValidity", 1800}}),
       1,
       3,
       "卡",
       {"有效期: 0小时"},
       "",
       ""},
      {"use level reached",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 3}}),
       1,
       3,
       "锤",
       {"使用等级：3级", "数量：1个"},
       "",
       ""},
      {"use level too high",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 4}}),
       1,
       3,
       "锤",
       {"使用等级：<div fontColor=ff0303>4级</div>", "数量：1个"},
       "",
       ""},
      {"no profile yet",
       Value::map({{"id", 9}, {"name", "锤"}, {"level", 1}}),
       1,
       std::nullopt,
       "锤",
       {"使用等级：<div fontColor=ff0303>1级</div>", "数量：1个"},
       "",
       ""},
  };
  for (const Case& k : cases) {
    // Adds the case's name to any failure inside the loop; without it a failed comparison would
    // not tell which row it came from.
    SCOPED_TRACE(k.what);
    const auto config = ItemData::create(k.row);
    // The card takes a raw pointer, so config has to stay in scope until the texts are made.
    const ItemCardTexts t = itemCardTexts(config.get(), k.count, k.playerLevel);
    EXPECT_EQ(t.name, k.name);
    EXPECT_EQ(t.facts, k.facts);
    EXPECT_EQ(t.price, k.price);
    EXPECT_EQ(t.skill, k.skill);
  }
}

TEST(ItemCardTexts, ShowTheEquipmentAndItsSkill) {
  // Part, charm and skill are set on the object after its creation, as the row passed here has
  // none of them. Part and charm share one fact with a line break inside it; the count stays a
  // fact of its own.
  auto config = ItemData::create(Value::map({{"id", 3001}, {"name", "古铜手"}}));
  config->setPartName("手");
  config->setEvaluation(12);
  config->setBuffInfo(std::string("胡牌加成"));
  const ItemCardTexts t = itemCardTexts(config.get(), 1, 10);
  EXPECT_EQ(t.facts, (std::vector<std::string>{"装备部位：手\n装备魅力：12", "数量：1个"}));
  EXPECT_EQ(t.skill, "装备技能：胡牌加成");
}

// ---- the spin

TEST(SignSpin, ThePointerStopsOnThePrizeAfterTheWholeTurns) {
  const SignSpinSettings s;
  // Every slot is tried with the jitter at both ends and at zero. Slots count from 1, the angle
  // table from 0, hence the slot - 1 below.
  for (int slot = 1; slot <= SignAlertLayer::kSlots; ++slot) {
    for (int jitter : {-10, 0, 10}) {
      // The stop is 450 less the slot's angle plus the jitter. For slot 3 at 165 degrees and a
      // jitter of 10 that is 295; the pointer then points at 90 - 295, which is 155 once brought
      // into the circle, the same as 165 - 10. The bounds below leave room for angles from 15 to
      // 345 with 10 degrees either way.
      const double stop = SignAlertLayer::stopAngleFor(slot, jitter);
      EXPECT_GE(stop, 95.0);
      EXPECT_LE(stop, 445.0);
      // Clockwise from the top: the pointer's direction, anticlockwise from the right, is the
      // slot's angle less the jitter.
      const double pointing = std::fmod(90.0 - stop + 720.0, 360.0);
      // std::fmod keeps the sign of its first argument, so whole turns are added before reducing;
      // a negative remainder would not compare equal to the same direction written as a positive
      // angle.
      const double expected =
          std::fmod(SignAlertLayer::kSlotAngles[static_cast<std::size_t>(slot - 1)] - jitter + 360.0, 360.0);
      EXPECT_NEAR(pointing, expected, 1e-9) << slot << " " << jitter;
    }
  }
  // From 200 to 300 degrees with the default 12 whole turns the pointer travels 300 + 4320 - 200 =
  // 4420 degrees.
  const SignSpinPlan plan(s, 200.0, 300.0);
  EXPECT_DOUBLE_EQ(plan.distance(), 300.0 + 12 * 360.0 - 200.0);
  EXPECT_DOUBLE_EQ(plan.distanceAt(0.0), 0.0);
  // Asking for a time past the end gives the full distance, so a late last frame cannot carry the
  // pointer beyond its prize.
  EXPECT_DOUBLE_EQ(plan.distanceAt(plan.duration() + 1.0), plan.distance());
  // Never backwards, no jumps: at most the top speed in every step.
  double last = 0.0;
  // Steps of one frame at 60 frames a second. At the default top speed of 1440 degrees a second a
  // step may cover at most 24 degrees. The loop runs slightly past the end so that the change to
  // standing still is checked too.
  for (double t = 0.0; t <= plan.duration() + 0.05; t += 1.0 / 60.0) {
    const double d = plan.distanceAt(t);
    EXPECT_GE(d, last - 1e-9) << t;
    EXPECT_LE(d - last, s.maxSpeed / 60.0 + 1e-6) << t;
    last = d;
  }
  // The three constants are the degrees covered while the speed changes: 1440 x 0.6 / 2 = 432 for
  // the start, 1485 for slowing from 1440 to 540, and 540 x 2.5 / 2 = 675 for the final stop. The
  // remaining 4420 - 2592 = 1828 degrees are run at top speed and take about 1.27 s. Changing a
  // default speed or time means working these numbers out again.
  EXPECT_NEAR(plan.duration(), s.t01 + s.t23 + s.t34 + (plan.distance() - 432.0 - 1485.0 - 675.0) / s.maxSpeed, 1e-9);
}

TEST(SignSpin, StoredSettingsFillTheirGapsAndBadOnesAreRefused) {
  // Keys that the table lacks keep their defaults, here midSpeed and t34, while the given ones
  // replace theirs.
  const SignSpinSettings partial = SignSpinSettings::fromTable(Value::map({{"maxSpeed", 720}, {"total", 3}}));
  EXPECT_DOUBLE_EQ(partial.maxSpeed, 720.0);
  EXPECT_DOUBLE_EQ(partial.total, 3.0);
  EXPECT_DOUBLE_EQ(partial.midSpeed, 540.0);
  EXPECT_DOUBLE_EQ(partial.t34, 2.5);
  // With a top speed of 0 the given t01 of 0.1 does not get through either; both read as their
  // defaults.
  const SignSpinSettings bad = SignSpinSettings::fromTable(Value::map({{"maxSpeed", 0}, {"t01", 0.1}}));
  EXPECT_DOUBLE_EQ(bad.maxSpeed, 1440.0);
  EXPECT_DOUBLE_EQ(bad.t01, 0.6);
  // Too short a spin for the braking: whole turns are added and the stop stays the same.
  SignSpinSettings few;
  // With no turns asked for, the way from 0 to 100 is just 100 degrees, far less than the 2592 the
  // speed changes need. Seven added turns are the fewest that suffice (100 + 2520 = 2620), and as
  // they are whole the remainder by 360 is still 100.
  few.total = 0;
  const SignSpinPlan plan(few, 0.0, 100.0);
  EXPECT_GE(plan.distance(), 432.0 + 1485.0 + 675.0);
  EXPECT_NEAR(std::fmod(plan.distance(), 360.0), 100.0, 1e-9);
}

// ---- the views

Value items(std::int64_t id, std::int64_t count) { return Value::list({Value::map({{"id", id}, {"count", count}})}); }

// Fixture for the tests that need a scene. A typical test calls loadWheel first, then enter and
// open, because the dialog takes what it shows from the SignManager's record when it opens.
class SignViewsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The manager is reached through gMgr() and not owned by the fixture, so it is cleared before
    // and after each test; otherwise a record, a last angle or the shown-today mark could reach
    // the next test.
    gMgr().clearManager(ManagerPath::kSignManager);
    // open() shows the wheel by its registered id and depends on this call.
    registerSignViews();
  }
  void TearDown() override {
    // Cleared while the base fixture is still set up, in the reverse order of SetUp.
    gMgr().clearManager(ManagerPath::kSignManager);
    DialogsTest::TearDown();
  }
  // Fetched anew at each call, so no reference is kept across a clearManager.
  SignManager& sign() { return gMgr().getSignManager(); }

  // A wheel record: slot i holds gold 1000 x i, slot 9 a noble card of 3 days, slot 10 one gold
  // coin; slot 3 opens tomorrow; seven milestones with the given states.
  static Value wheel(std::int64_t totalTimes, std::int64_t endTimestamp, bool drawn = false,
                     std::vector<int> statuses = {2, 1, 0, 0, 0, 0, 0}) {
    const std::int64_t now = RZTime::GetCurrentTime();
    Value slots = Value::list();
    for (int pos = 1; pos <= 10; ++pos) {
      Value slot = Value::map({{"pos", pos},
                               {"items", pos == 9    ? items(301, 3)
                                         : pos == 10 ? items(101, 1)
                                                     : items(101, 1000 * pos)}});
      // A start in the future locks the slot; the one for slot 4 lies in the past and must not.
      // The other slots carry no start time and serve as the plain case.
      if (pos == 3) slot.set("startTime", now + kDay);
      if (pos == 4) slot.set("startTime", now - kDay);
      slots.push(slot);
    }
    Value days = Value::list();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      // Days run 5, 10, 15 and so on, and each row's reward is 500 of item 101.
      Value row =
          Value::map({{"day", static_cast<int>(i + 1) * 5}, {"items", items(101, 500)}, {"status", statuses[i]}});
      // The second row alone has a noble limit, so its badge can be told from the rows without
      // one.
      if (i == 1) row.set("vipLevelLimit", Value::map({{"min", 3}}));
      days.push(row);
    }
    Value answer = Value::map({{"code", 200},
                               {"rouletteList", slots},
                               {"dayInfoList", days},
                               {"isDrawToday", drawn},
                               {"endTimestamp", endTimestamp}});
    if (totalTimes >= 0) answer.set("totalTimes", totalTimes);
    return answer;
  }
  // Sends a real request through the loopback server and returns once the manager has its record.
  // The ASSERT macros leave just this function when they fail, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void loadWheel(const Value& answer) {
    // Connects on first use, so a test may load several records over one connection.
    if (!gameServer_) { ASSERT_NO_FATAL_FAILURE(connectGameServer()); }
    // The new handler takes the place of an earlier one for the same request. It holds its own
    // copy of the answer because it runs after this function's argument may be gone.
    gameServer_->respond("user_sign02022_get_info", [answer](const Value&) -> std::optional<Value> { return answer; });
    // Counted before sending, so that on a second load the wait is for this request and is not
    // satisfied by an older one.
    const std::size_t before = gameServer_->count("user_sign02022_get_info");
    ASSERT_TRUE(sign().requestSign02022Info());
    ASSERT_TRUE(received("user_sign02022_get_info", before + 1));
    // The server having received the request does not mean the client has handled the answer, so
    // the frames are pumped until the manager reports the record.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return sign().getIsDidGetSignInfo(); }));
  }
  void answerDraw(Value answer) {
    gameServer_->respond("user_sign02022_draw_award",
                         [answer](const Value&) -> std::optional<Value> { return answer; });
  }
  // Returns null when the dialog shown is not a SignAlertLayer, which the callers check. The
  // dialogs are settled first, so that taps and positions are not taken in the middle of the
  // opening animation.
  std::shared_ptr<SignAlertLayer> open(ControllerBase& c) {
    auto d = std::dynamic_pointer_cast<SignAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kShouQiHongBaoAlertLayer, Value::map()));
    settleDialogs();
    return d;
  }
  // Takes the slot number as the server counts it, from 1. The reference points into the dialog's
  // own list and is good only as long as the dialog lives.
  static const SignAlertLayer::Slot& slot(const SignAlertLayer& d, int n) {
    return d.getAwardInfos()[static_cast<std::size_t>(n - 1)];
  }
  // The cells found in the table's node tree, in tree order. That order need not be the order on
  // screen, so a test that cares about it sorts by position.
  static std::vector<std::shared_ptr<SignAwardCell>> rows(const SignAlertLayer& d) {
    return findAll<SignAwardCell>(d.getTableView());
  }
  template <class T>
  static std::shared_ptr<T> top(ControllerBase& c) {
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : std::dynamic_pointer_cast<T>(alerts.back());
  }
  // Runs the scene for this long at 60 frames a second; the added 0.5 rounds to the nearest frame
  // instead of cutting off.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(SignViewsTest, TheWheelShowsTheRecord) {
  const std::int64_t now = RZTime::GetCurrentTime();
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(150, now + 3 * kDay)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(sign().getTodayShowed());
  // The count at most 99, in digit pictures.
  EXPECT_EQ(d->getTotalTimes()->getString(),
            "<img src='#font_num_jb_9.png' scale=1 /><img src='#font_num_jb_9.png' scale=1 />");
  // The line reads one more than the days to the end: an end 3 days away gives 4, and one 6 days
  // away gives 7 in the test below.
  EXPECT_EQ(d->getRemainTime()->getString(), "4天后更换转盘奖品");
  EXPECT_EQ(d->getClearNotice()->getString(), "");
  EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kReady);
  EXPECT_TRUE(d->getReadyWord()->isVisible());
  EXPECT_FALSE(d->getDrawnWord()->isVisible());
  EXPECT_TRUE(d->getZhuanButton()->getEnabled());
  // Slot 3 opens tomorrow, slot 4 opened yesterday.
  EXPECT_TRUE(slot(*d, 3).imgLock->isVisible());
  EXPECT_TRUE(slot(*d, 3).imgMask->isVisible());
  EXPECT_EQ(slot(*d, 3).labTime->getString(), "1天后开放");
  EXPECT_FALSE(slot(*d, 4).imgLock->isVisible());
  EXPECT_EQ(slot(*d, 4).labTime->getString(), "");
  // Counts: plain above 1, days with "天", a lone coin none. No names for a player past his first week.
  EXPECT_FALSE(d->usesNewPlayerArt());
  EXPECT_EQ(slot(*d, 2).labCount->getString(), "2000");
  EXPECT_EQ(slot(*d, 9).labCount->getString(), "3天");
  EXPECT_EQ(slot(*d, 10).labCount->getString(), "");
  EXPECT_EQ(slot(*d, 9).labItemName->getString(), "");
  EXPECT_EQ(slot(*d, 2).itemData->id, 101);
  EXPECT_EQ(slot(*d, 2).imgItem->getUrl(), ItemData::bare(101, 0)->getSignIconUrl());
  // Five rows of seven show, the list does not scroll.
  EXPECT_EQ(d->getDataSource().size(), 7u);
  EXPECT_EQ(rows(*d).size(), 5u);
  EXPECT_FALSE(d->getTableView()->isTouchEnabled());
  // The list shows its first rows from the top: the claimed one, then the noble one.
  auto shown = rows(*d);
  // World y grows upwards, so the cell with the largest y is the top row and has to sort first.
  std::sort(shown.begin(), shown.end(),
            [](const auto& a, const auto& b) { return worldBox(*a).getMinY() > worldBox(*b).getMinY(); });
  EXPECT_EQ(shown[0]->getData()["day"].asInt(), 5);
  EXPECT_TRUE(shown[0]->getClaimedMark()->isVisible());
  EXPECT_EQ(shown[1]->getData()["day"].asInt(), 10);
  EXPECT_TRUE(shown[1]->getVipBadge()->isVisible());
  EXPECT_TRUE(shown[1]->getAwardButton()->getEnabled());
  const eng::Rect list = worldBox(*d->getTableView());
  EXPECT_NEAR(worldBox(*shown[0]).getMaxY(), list.getMaxY(), 1.0);
}

TEST_F(SignViewsTest, ThePeriodLineAndTheNoticeFollowTheRecord) {
  const std::int64_t now = RZTime::GetCurrentTime();
  struct Case {
    std::int64_t end;
    std::vector<int> statuses;
    std::string period;
    std::string notice;
  };
  // The two lines are independent. The period shows for an end still to come, not for 0 or a time
  // that has passed; the notice shows when every row is claimed, so a single row at 0 or 1 keeps
  // it empty.
  for (const Case& k : {Case{0, {1, 0}, "", ""}, Case{now - kDay, {2, 2}, "", "明日重置累计抽奖奖励"},
                        Case{now + 6 * kDay, {2, 1}, "7天后更换转盘奖品", ""}}) {
    SCOPED_TRACE(k.period + "|" + k.notice);
    // Each round loads its own record and opens a fresh scene and dialog, so nothing shown in the
    // round before can make this one pass.
    ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(3, k.end, false, k.statuses)));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getRemainTime()->getString(), k.period);
    EXPECT_EQ(d->getClearNotice()->getString(), k.notice);
  }
}

TEST_F(SignViewsTest, MilestoneRowsShowTheirState) {
  auto c = enter("ProbeScene");
  struct Case {
    Value row;
    bool button;
    bool enabled;
    bool mark;
    bool badge;
  };
  const Value reward = items(101, 500);
  // The cells are filled directly, without a wheel around them. A row lacking a status behaves
  // like status 0: the button is there but off. Status 2 replaces the button with the claimed
  // mark, and a noble limit adds the badge without disabling the claim.
  for (const Case& k :
       {Case{Value::map({{"day", 5}, {"items", reward}, {"status", 1}}), true, true, false, false},
        Case{Value::map({{"day", 10}, {"items", reward}, {"status", 0}}), true, false, false, false},
        Case{Value::map({{"day", 15}, {"items", reward}}), true, false, false, false},
        Case{Value::map({{"day", 20}, {"items", reward}, {"status", 2}}), false, false, true, false},
        Case{Value::map({{"day", 25}, {"items", reward}, {"status", 1}, {"vipLevelLimit", Value::map({{"min", 3}})}}),
             true, true, false, true}}) {
    SCOPED_TRACE(k.row.toJson());
    auto cell = SignAwardCell::create({440, 65});
    cell->resetData(k.row);
    EXPECT_EQ(cell->getDayLabel()->getString(), "累计" + std::to_string(k.row["day"].asInt()) + "次");
    EXPECT_EQ(cell->getCountLabel()->getString(), "500");
    ASSERT_NE(cell->getAwardButton(), nullptr);
    EXPECT_EQ(cell->getAwardButton()->isVisible(), k.button);
    // A hidden button's enabled state is not compared, so the false given for the claimed row has
    // no effect.
    if (k.button) { EXPECT_EQ(cell->getAwardButton()->getEnabled(), k.enabled); }
    EXPECT_EQ(cell->getClaimedMark()->isVisible(), k.mark);
    EXPECT_EQ(cell->getVipBadge()->isVisible(), k.badge);
  }
  // A reused cell keeps the reward of its last row when the new row has none.
  auto cell = SignAwardCell::create();
  cell->resetData(Value::map({{"day", 5}, {"items", items(201, 8)}, {"status", 0}}));
  // No "items" here: the day label moves on to 6 while the count stays at the 8 of the row before.
  cell->resetData(Value::map({{"day", 6}, {"status", 0}}));
  EXPECT_EQ(cell->getCountLabel()->getString(), "8");
  EXPECT_EQ(cell->getDayLabel()->getString(), "累计6次");
}

TEST_F(SignViewsTest, TheCentreButtonRefusesWhatItMust) {
  const std::int64_t now = RZTime::GetCurrentTime();
  struct Case {
    const char* what;
    Value record;
    const char* toast;
    const char* outcome;
    const char* sent;  // a request the press sends
  };
  // A draw already made today is refused on the spot. A period that ended a minute ago and a
  // record without totalTimes are handled alike: both make the press ask for a new record instead
  // of drawing.
  const Case cases[] = {
      {"drawn today", wheel(4, now + kDay, true), "今天已经签到，请明天再签", "明天再签", nullptr},
      {"period over", wheel(4, now - 60), "奖品信息更换倒计时结束，重新请求签到信息", "奖品更换",
       "user_sign02022_get_info"},
      {"no count", wheel(-1, now + kDay), "奖品信息更换倒计时结束，重新请求签到信息", "奖品更换",
       "user_sign02022_get_info"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(loadWheel(k.record));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    // Both counts are taken after opening, because earlier rounds and loadWheel have already added
    // to them; the checks below look for exactly one more.
    const std::size_t infos = gameServer_->count("user_sign02022_get_info");
    const std::size_t reports = stLabels(kLEDailyDrawLayerClicked).size();
    // The server keeps the new record back for now.
    gameServer_->respond("user_sign02022_get_info", [](const Value&) -> std::optional<Value> { return std::nullopt; });
    tapNode(*d->getZhuanButton());
    const auto toasts = toastTexts(*c);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), k.toast);
    const auto labels = tails(stLabels(kLEDailyDrawLayerClicked));
    ASSERT_EQ(labels.size(), reports + 1);
    EXPECT_EQ(labels.back(), std::string("免费签到;") + k.outcome);
    if (k.sent) {
      // The button stays off until a new record has arrived.
      EXPECT_TRUE(received(k.sent, infos + 1));
      frames(10);
      EXPECT_FALSE(d->getZhuanButton()->getEnabled());
      // This puts a normal answer in place of the silent handler and sends a request of its own;
      // the record it brings is what turns the button back on.
      ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, RZTime::GetCurrentTime() + kDay)));
      EXPECT_TRUE(nettest::pumpUntil(headless(), [&] { return d->getZhuanButton()->getEnabled(); }));
    } else {
      EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kDrawn);
      EXPECT_TRUE(d->getDrawnWord()->isVisible());
    }
    // The count covers the whole test, so it must still be zero after every round: none of the
    // refusals may send a draw.
    EXPECT_EQ(gameServer_->count("user_sign02022_draw_award"), 0u);
  }
}

TEST_F(SignViewsTest, ADrawTurnsThePointerToThePrizeAndShowsTheAward) {
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0)));
  // Slot 3 is locked in this record, yet the pointer goes there: the position comes from the
  // server's answer, not from the slots the dialog shows as open.
  answerDraw(Value::map({{"code", 200}, {"pos", 3}, {"items", items(101, 3000)}}));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  sign().setLastAngle(100.0);
  // Applies the angle just stored, so the turn starts from a known 100 degrees.
  d->reloadView();
  tapNode(*d->getZhuanButton());
  EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kDrawing);
  EXPECT_FALSE(d->getZhuanButton()->getEnabled());
  EXPECT_FALSE(d->getCloseButton()->getEnabled());
  EXPECT_TRUE(d->getLampRing()->isVisible());
  EXPECT_EQ(tails(stLabels(kLEDailyDrawLayerClicked)).back(), "免费签到;正常");
  ASSERT_TRUE(received("user_sign02022_draw_award"));
  // The turn begins when the answer has been handled, which is later than the request reaching the
  // server.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return d->getDrawAnimsIng(); }));
  // The stop angle is kept at once, unreduced, within 10 degrees of slot 3 (165 degrees).
  const double stop = sign().getLastAngle();
  EXPECT_NEAR(stop, 360.0 - 165.0 + 90.0, 10.0);
  // A second press while it turns does nothing.
  tapNode(*d->getZhuanButton());
  EXPECT_EQ(gameServer_->count("user_sign02022_draw_award"), 1u);
  seconds(2.0);
  EXPECT_TRUE(d->getDrawAnimsIng());
  // While turning, the rotation keeps adding up past 360. With the default settings about 2450
  // degrees are behind the pointer after 2 s, so asking for more than one turn leaves a wide
  // margin.
  EXPECT_GT(d->getZhuanButton()->getRotation(), 100.0f + 360.0f);
  // From 100 to about 285 with 12 turns is 4505 degrees, which takes about 5.9 s with the default
  // settings. The 8 s run in total cover that; longer settings would need a longer wait here.
  seconds(6.0);
  EXPECT_FALSE(d->getDrawAnimsIng());
  // At the end the rotation is the stop angle itself, without the 12 turns added, and so it agrees
  // with the angle kept in the manager.
  EXPECT_NEAR(d->getZhuanButton()->getRotation(), stop, 1e-3);
  EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kDrawn);
  EXPECT_TRUE(d->getDrawnWord()->isVisible());
  EXPECT_TRUE(d->getZhuanButton()->getEnabled());
  EXPECT_TRUE(d->getCloseButton()->getEnabled());
  EXPECT_FALSE(d->getLampRing()->isVisible());
  for (int n = 1; n <= SignAlertLayer::kSlots; ++n) EXPECT_EQ(slot(*d, n).imgSelected->isVisible(), n == 3) << n;
  // The award dialog lists the prize.
  settleDialogs();
  const auto award = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward);
  ASSERT_NE(award, nullptr);
  // Pressing again (drawn today): the highlight goes, nothing is sent.
  award->hide(false);
  frames(2);
  tapNode(*d->getZhuanButton());
  EXPECT_FALSE(slot(*d, 3).imgSelected->isVisible());
  EXPECT_EQ(gameServer_->count("user_sign02022_draw_award"), 1u);
}

TEST_F(SignViewsTest, AnAdvertisementsAwardPressesTheOpenWheelsCentreButton) {
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0)));
  answerDraw(Value::map({{"code", 200}, {"pos", 1}, {"items", items(101, 1000)}}));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // Another position's award, or a failed one, leaves the wheel alone.
  sendMsg("handle_get_ad_award", Value::map({{"code", 200}, {"positionId", 5}, {"data", Value::map()}}));
  sendMsg("handle_get_ad_award", Value::map({{"code", 500}, {"positionId", 4}}));
  frames(2);
  EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kReady);
  // A code of 200 and position 4 are both needed, as the two messages above each miss one of them.
  // This one has no "data", and the press still happens, sending the same draw request as a tap
  // would.
  sendMsg("handle_get_ad_award", Value::map({{"code", 200}, {"positionId", 4}}));
  EXPECT_EQ(toastTexts(*c).back(), "获得一次签到次数");
  EXPECT_EQ(d->getDrawStatus(), SignAlertLayer::kDrawing);
  ASSERT_TRUE(received("user_sign02022_draw_award"));
  EXPECT_EQ(tails(stLabels(kLEDailyDrawLayerClicked)).back(), "免费签到;正常");
}

TEST_F(SignViewsTest, AFailedDrawLeavesTheWheelUsable) {
  struct Case {
    int code;
    SignAlertLayer::DrawStatus status;
    const char* toast;
  };
  // The code for a draw already made leaves the wheel as drawn, since another try today would be
  // pointless; any other failure, 500 here, makes it ready so that the player can press again.
  for (const Case& k : {Case{NetCode::SIGN_ROULETTE::DRAW_ALREADY, SignAlertLayer::kDrawn, "您今日已抽奖"},
                        Case{500, SignAlertLayer::kReady, "网络错误"}}) {
    SCOPED_TRACE(k.code);
    ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0)));
    answerDraw(Value::map({{"code", k.code}}));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    // Requests from the round before are still counted, so the wait is for one more than now.
    const std::size_t sent = gameServer_->count("user_sign02022_draw_award");
    tapNode(*d->getZhuanButton());
    ASSERT_TRUE(received("user_sign02022_draw_award", sent + 1));
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return d->getDrawStatus() != SignAlertLayer::kDrawing; }));
    EXPECT_EQ(d->getDrawStatus(), k.status);
    EXPECT_FALSE(d->getDrawAnimsIng());
    EXPECT_TRUE(d->getZhuanButton()->getEnabled());
    // Both buttons are switched off while drawing. The close button must come back after a failure
    // too, because the wheel cannot be closed by a touch outside or the back key.
    EXPECT_TRUE(d->getCloseButton()->getEnabled());
    EXPECT_EQ(toastTexts(*c).back(), k.toast);
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
  }
}

TEST_F(SignViewsTest, APrizeOpensItsCardBesideItAndTheNextTouchClosesIt) {
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // Slot 4 is on the right of the wheel; its card opens on its right.
  tapNode(*slot(*d, 4).btnItem);
  auto card = top<SignCellInfoLayer>(*c);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getItemId(), std::optional<std::int64_t>(101));
  EXPECT_EQ(card->getCount(), 4000);
  EXPECT_EQ(card->getTexts().name, "金币");
  const eng::Rect prize = worldBox(*slot(*d, 4).btnItem);
  const eng::Rect box = worldBox(*card->getFrameNode());
  EXPECT_NEAR(box.getMinX(), prize.getMaxX(), 1.0);
  // A touch on the card keeps it; a touch on another prize closes it and opens that one's card.
  tap(eng::Vec2{box.getMidX(), box.getMidY() - 20.0f});
  frames(2);
  EXPECT_EQ(top<SignCellInfoLayer>(*c), card);
  tapNode(*slot(*d, 9).btnItem);
  frames(2);
  auto next = top<SignCellInfoLayer>(*c);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, card);
  EXPECT_EQ(next->getTexts().name, "贵族(3天)");
  // The wheel and one card: the same touch that opened the second card has removed the first.
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr().size(), 2u);
  // Its close button closes it at once.
  tapNode(*next->getFrameNode()->getCloseButton());
  frames(2);
  EXPECT_EQ(top<SignAlertLayer>(*c), d);
}

TEST_F(SignViewsTest, TheCardStandsOnTheSideWithMoreRoomBelowTheTop) {
  auto c = enter("ProbeScene");
  const eng::Size screen = screenSize();
  auto card = SignCellInfoLayer::create(Value::map({{"data", Value::map({{"id", 101}, {"count", 5}})}}));
  // The width is fixed, but the height depends on the texts, so the expected top limit is worked
  // out from the card's own size.
  const eng::Size size = card->getRootNode()->getContentSize();
  EXPECT_FLOAT_EQ(size.width, 430.0f);
  struct Case {
    eng::Rect rect;
    float x;
    float y;
  };
  const float mid = screen.width / 2.0f;
  // With equal room on both sides the card goes to the right, at the prize's right edge mid + 40.
  // With 120 points left on the right it goes to the left, its 430 points ending at the prize's
  // left edge. Its bottom follows the prize's bottom until the top of the card would come closer
  // than 22 points to the screen's top.
  for (const Case& k :
       {Case{{mid - 40.0f, 100.0f, 80.0f, 80.0f}, mid + 40.0f, 100.0f},
        Case{{screen.width - 200.0f, 50.0f, 80.0f, 80.0f}, screen.width - 200.0f - 430.0f, 50.0f},
        Case{{100.0f, screen.height - 60.0f, 80.0f, 50.0f}, 180.0f, screen.height - size.height - 22.0f}}) {
    card->setItemCellRect(k.rect);
    EXPECT_FLOAT_EQ(card->getRootNode()->getPositionX(), k.x);
    EXPECT_FLOAT_EQ(card->getRootNode()->getPositionY(), k.y);
  }
  // Both rectangle forms the screens pass.
  EXPECT_EQ(SignCellInfoLayer::rectOf(Value::list({1, 2, 3, 4})), (eng::Rect{1, 2, 3, 4}));
  EXPECT_EQ(SignCellInfoLayer::rectOf(Value::map({{"x", 1}, {"y", 2}, {"width", 3}, {"height", 4}})),
            (eng::Rect{1, 2, 3, 4}));
  // A list too short to give all four numbers yields no rectangle.
  EXPECT_FALSE(SignCellInfoLayer::rectOf(Value::list({1, 2})));
  // No note, no bottom panel; a note has one. Without an item nothing is built.
  EXPECT_EQ(card->getBottomNode(), nullptr);
  auto noted = SignCellInfoLayer::create(
      Value::map({{"data", Value::map({{"id", 101}, {"count", 5}})}, {"bottomStr", "获奖后请前往“邮件”领奖"}}));
  EXPECT_NE(noted->getBottomNode(), nullptr);
  EXPECT_GT(noted->getRootNode()->getContentSize().height, size.height);
  // create still returns an object here, so a caller that cannot be sure of the item has to check
  // the root node for null before placing the card.
  auto empty = SignCellInfoLayer::create(Value::map());
  EXPECT_EQ(empty->getRootNode(), nullptr);
  EXPECT_EQ(empty->getFrameNode(), nullptr);
}

TEST_F(SignViewsTest, AClaimAsksForTheRowsAwardAndItsAnswerStampsTheRow) {
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0, false, {2, 1})));
  gameServer_->respond("user_sign02022_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", items(101, 500)}});
  });
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto list = rows(*d);
  ASSERT_EQ(list.size(), 2u);
  std::shared_ptr<SignAwardCell> claimable;
  // Found by its status instead of its place in the list, whose order is not that of the screen.
  for (const auto& cell : list) {
    if (cell->getData()["status"].asInt() == 1) claimable = cell;
  }
  ASSERT_NE(claimable, nullptr);
  tapNode(*claimable->getAwardButton());
  ASSERT_TRUE(received("user_sign02022_award"));
  // The request names the row by its day, 10 for the second row, not by its index.
  EXPECT_EQ(lastReceived("user_sign02022_award")["day"].asInt(), 10);
  // The notice appears once the last open row is claimed. Its wording after a claim says "签到",
  // where the one shown from a loaded record says "抽奖"; the tests compare each text exactly.
  ASSERT_TRUE(
      nettest::pumpUntil(headless(), [&] { return d->getClearNotice()->getString() == "明日重置累计签到奖励"; }));
  // The cells are looked up again, as the refresh after the claim may have put others in their
  // place.
  for (const auto& cell : rows(*d)) {
    EXPECT_TRUE(cell->getClaimedMark()->isVisible());
    EXPECT_FALSE(cell->getAwardButton()->isVisible());
  }
}

TEST_F(SignViewsTest, OnlyTheCloseButtonClosesTheWheel) {
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(4, 0)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->getEnableBackKeyToClose());
  EXPECT_FALSE(d->getEnableOutside());
  // The lower left corner of the screen, outside the dialog's content.
  tap(eng::Vec2{4.0f, 4.0f});
  frames(2);
  EXPECT_EQ(top<SignAlertLayer>(*c), d);
  tapNode(*d->getCloseButton());
  // Leaves time for the closing animation before the dialog is expected to be gone from the list
  // and from its parent.
  frames(20);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kShouQiHongBaoAlertLayer), nullptr);
  EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(SignViewsTest, TheWheelIsDrawnWithItsPictures) {
  const std::int64_t now = RZTime::GetCurrentTime();
  ASSERT_NO_FATAL_FAILURE(loadWheel(wheel(12, now + 3 * kDay)));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  frames(2);
  auto shot = screenshot("sign_wheel");
  ASSERT_TRUE(shot->ok());
  // The sample points are given in the dialog's own coordinates; adding the root's origin turns
  // them into screen points, so they hold wherever the dialog is placed.
  const eng::Vec2 origin = d->getRootNode()->convertToWorldSpace({0.0f, 0.0f});
  const auto at = [&](float x, float y) { return shot->at(origin.x + x, origin.y + y); };
  // The wheel's orange face between the hub and the prizes, the pointer's red body above the
  // hub, the purple side panel, and the yellow tip band.
  const eng::Color4B face = at(SignAlertLayer::kWheelCentre.x - 120.0f, SignAlertLayer::kWheelCentre.y - 60.0f);
  // The tolerance of 40 per channel leaves room for shading and blending in the pictures while
  // still telling the orange, red and purple apart.
  EXPECT_TRUE(near(face, {0xE8, 0x83, 0x3A, 255}, 40)) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  const eng::Color4B pointer = at(SignAlertLayer::kWheelCentre.x, SignAlertLayer::kWheelCentre.y + 60.0f);
  EXPECT_TRUE(near(pointer, {0xC0, 0x39, 0x2B, 255}, 40))
      << int(pointer.r) << "," << int(pointer.g) << "," << int(pointer.b);
  const eng::Color4B panel = at(1000.0f, 540.0f);
  EXPECT_TRUE(near(panel, {0x5B, 0x2C, 0x6F, 255}, 40)) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
  // The milestone rows draw their claim buttons and texts over the panel.
  EXPECT_GT(shot->colours({origin.x + 650.0f, origin.y + 370.0f, 440.0f, 60.0f}), 6);
}

}  // namespace
}  // namespace mj::dialogtest::sign_views_test
