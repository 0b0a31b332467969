// The lucky package: the wheel's way of a spin, the dialog's tree, a draw from play to the flip
// of the prizes, buying a ticket and its answers, the doubled prizes, the day's end and closing.

#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/package/Package34AlertLayer.h"
#include "app/views/public/GeneralDialogs.h"
#include "app/views/public/award/GainAwardAlertLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj::packageviewtest {
namespace {

TEST(LuckyWheelSpin, TheWayEndsOnTheStopCellAfterThreeLapsAndTheDistance) {
  struct Case {
    int start, stop, brake;
    int total;
    double seconds;
  };
  for (const Case& k : {Case{1, 5, 12, 34, 5.302}, Case{3, 3, 8, 30, 4.522}, Case{10, 1, 8, 21, 3.622},
                        Case{10, 1, 16, 21, 4.383}, Case{1, 10, 16, 39, 6.183}}) {
    const LuckyWheelSpin spin{k.start, k.stop, k.brake};
    EXPECT_EQ(spin.total(), k.total) << k.start << "->" << k.stop;
    EXPECT_NEAR(spin.duration(), k.seconds, 0.002) << k.start << "->" << k.stop << " d" << k.brake;
    EXPECT_EQ(LuckyWheelSpin::posAfter(k.start, spin.total()), k.stop);
    // With a cruise the way never goes back; it never passes the total and lands on it at the end.
    double last = 0.0;
    for (double t = 0.0; t < spin.duration() + 0.5; t += 1.0 / 60.0) {
      const double s = spin.distanceAt(t);
      if (spin.cruise() >= 0) { EXPECT_GE(s, last - 1e-9) << "t=" << t; }
      EXPECT_LE(s, k.total);
      last = s;
    }
    EXPECT_EQ(spin.reachedAt(spin.duration()), k.total);
    EXPECT_LT(spin.reachedAt(spin.duration() - 0.05), k.total);
  }
  // Acceleration over the first 8 cells at the top speed of 10 cells a second.
  const LuckyWheelSpin spin{1, 5, 12};
  EXPECT_NEAR(spin.distanceAt(spin.accelTime()), 8.0, 1e-9);
  EXPECT_NEAR(spin.distanceAt(spin.accelTime() + 1.0), 18.0, 1e-9);
  EXPECT_LT((LuckyWheelSpin{10, 1, 15}.cruise()), 0);
}

TEST(LuckyWheelSpin, PositionsRunRoundTheRing) {
  struct Case {
    int pos, steps, after;
  };
  for (const Case& k : {Case{1, 0, 1}, Case{1, 1, 2}, Case{10, 1, 1}, Case{9, 3, 2}, Case{4, 30, 4}, Case{10, 21, 1}}) {
    EXPECT_EQ(LuckyWheelSpin::posAfter(k.pos, k.steps), k.after) << k.pos << "+" << k.steps;
  }
}

// Ten cells in ring order; pos 1 holds 15 000 gold, the others pos x 10 000 (x `factor`).
Value cells(std::int64_t factor = 1) {
  Value list = Value::list();
  for (int pos = 1; pos <= 10; ++pos) {
    const std::int64_t gold = (pos == 1 ? 15000 : pos * 10000) * factor;
    list.push(Value::map({{"pos", pos}, {"items", Value::list({Value::map({{"id", 101}, {"count", gold}})})}}));
  }
  return list;
}

Value wheelInfo(std::int64_t draws, std::int64_t stop, std::int64_t progress = 3, bool dayEnd = false,
                std::int64_t factor = 1) {
  return Value::map({{"pid", 34},
                     {"gid", 456},
                     {"luckyId", 7},
                     {"drawTimes", draws},
                     {"progress", progress},
                     {"maxProgress", 10},
                     {"drawPosition", stop},
                     {"isDayEnd", dayEnd},
                     {"roulleteList", cells(factor)}});
}

class Package34Test : public PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerGeneralDialogs();
    registerPackage34Dialog();
  }
  std::shared_ptr<Package34AlertLayer> open(const Value& info) {
    gMgr().getPackageManager().setPackageInfo(34, info);
    auto d = std::dynamic_pointer_cast<Package34AlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage34AlertLayer, Value::map({{"isAuto", false}})));
    frames(30);
    if (d) d->getWheel()->setBrakeSource([this] { return brake; });
    return d;
  }
  // What the package engine posts with fresh info.
  void postInfo(const Value& info) {
    gMgr().getPackageManager().setPackageInfo(34, info);
    const auto data = gMgr().getPackageManager().getPackageAlertData(34);
    ASSERT_TRUE(data.has_value());
    sendMsg("package34GetInfoSuccessful", Value::map({{"data", data->toValue()}}));
  }
  std::string goldMarkup(const Package34ZhuanPanNode& wheel, int pos) {
    auto cell = wheel.getCell(pos);
    auto label = cell ? std::dynamic_pointer_cast<UiRichLabel>(cell->getChildByName("goldLabel")) : nullptr;
    return label ? label->getString() : std::string("<none>");
  }
  std::size_t awardRequests() const {
    std::size_t n = 0;
    for (const auto& r : server.sent) n += r->getName() == PackageManager::kGetAward ? 1 : 0;
    return n;
  }
  // Frames of the spin until its light stops (at most 8 s).
  void runSpin(const Package34ZhuanPanNode& wheel) {
    ASSERT_TRUE(wheel.getSpin().has_value());
    for (int f = 0; f < 60 * 8 && !wheel.hasSpinStopped(); ++f) frames(1);
    ASSERT_TRUE(wheel.hasSpinStopped());
  }
  int brake = 12;
};

TEST_F(Package34Test, TheDialogDrawsTheFrameAndTheWheel) {
  auto d = open(wheelInfo(0, 5));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage34AlertLayer);
  ASSERT_EQ(d->getGoodsDataArr().size(), 1u);
  EXPECT_EQ(d->getGoodsDataArr()[0]->getId(), 456);
  EXPECT_FALSE(d->getName().empty());
  EXPECT_TRUE(showsText(*d->getFrame(), d->getName()));
  ASSERT_NE(d->getFrame()->getCloseButton(), nullptr);
  const auto& wheel = *d->getWheel();
  for (int pos = 1; pos <= 10; ++pos) {
    auto cell = wheel.getCell(pos);
    ASSERT_NE(cell, nullptr) << pos;
    EXPECT_EQ(cell->getName(), "cell_" + std::to_string(pos));
  }
  // The shipped cell table gives pos 1 its sparkle.
  EXPECT_NE(wheel.getCell(1)->getChildByName("emitterNode"), nullptr);
  EXPECT_EQ(wheel.getCell(2)->getChildByName("emitterNode"), nullptr);
  // 15 000 gold reads 1.5 ten-thousands; 20 000 reads 2.
  EXPECT_NE(goldMarkup(wheel, 1).find("font_num_cqg_1.png' scale=0.5 /><img src='#font_num_cqg_dian.png' scale=0.5 "
                                      "/><img src='#font_num_cqg_5.png"),
            std::string::npos)
      << goldMarkup(wheel, 1);
  EXPECT_NE(goldMarkup(wheel, 2).find("font_num_cqg_2.png' scale=0.5 /><img src='#font_num_cqg_wan.png"),
            std::string::npos);
  EXPECT_EQ(goldMarkup(wheel, 2).find("package_34_word_c2"), std::string::npos);
  EXPECT_TRUE(showsText(*wheel.getTipsHolder(), "3/10"));
  EXPECT_TRUE(showsText(*wheel.getOfferHolder(), "元"));
  EXPECT_TRUE(showsText(*wheel.getOfferHolder(), "金币"));
  EXPECT_EQ(wheel.getCountText(), "X0");
  // No ticket: play waits under its mask, the pay button is offered.
  EXPECT_FALSE(wheel.getPlayButton()->getEnabled());
  EXPECT_TRUE(wheel.isPlayMasked());
  EXPECT_TRUE(wheel.getPayButton()->getEnabled());
  EXPECT_TRUE(wheel.getOfferPanel()->isVisible());
  EXPECT_FALSE(wheel.getDayOverPanel()->isVisible());
  EXPECT_FALSE(wheel.isLampBlinking());
  EXPECT_EQ(placeholdersIn(*d), 0);
}

TEST_F(Package34Test, TheServersFlatCellRecordShowsItsGold) {
  Value info = wheelInfo(0, 5);
  Value flat = Value::list();
  for (int pos = 1; pos <= 10; ++pos)
    flat.push(Value::map({{"pos", pos}, {"id", pos == 3 ? 201 : 101}, {"count", 70000}}));
  info.set("roulleteList", flat);
  auto d = open(info);
  ASSERT_NE(d, nullptr);
  EXPECT_NE(goldMarkup(*d->getWheel(), 2).find("font_num_cqg_7.png"), std::string::npos)
      << goldMarkup(*d->getWheel(), 2);
  // Only gold is shown: a diamond prize reads 0.
  EXPECT_NE(goldMarkup(*d->getWheel(), 3).find("font_num_cqg_0.png"), std::string::npos)
      << goldMarkup(*d->getWheel(), 3);
}

TEST_F(Package34Test, ADrawSpinsToTheServersCellAsksTheAwardAndFlipsThePrizes) {
  auto d = open(wheelInfo(1, 5));
  auto wheel = d->getWheel();
  EXPECT_EQ(wheel->getCountText(), "X1");
  EXPECT_TRUE(wheel->getPlayButton()->getEnabled());
  EXPECT_FALSE(wheel->getPayButton()->getEnabled());
  EXPECT_TRUE(wheel->isShining());
  EXPECT_TRUE(wheel->isLampBlinking());
  // A player's first spin starts at the list's first cell.
  EXPECT_EQ(wheel->getStartCellName(), "cell_1");
  tapNode(*wheel->getPlayButton());
  ASSERT_TRUE(wheel->isRolling());
  EXPECT_FALSE(wheel->getPlayButton()->getEnabled());
  EXPECT_FALSE(wheel->isShining());
  ASSERT_TRUE(wheel->getSpin().has_value());
  EXPECT_EQ(wheel->getSpin()->startPos, 1);
  EXPECT_EQ(wheel->getSpin()->stopPos, 5);
  EXPECT_EQ(wheel->getSpin()->total(), 34);
  // Halfway the light is somewhere on the ring but the draw is not over.
  frames(120);
  EXPECT_TRUE(wheel->getLitPos().has_value());
  EXPECT_EQ(awardRequests(), 0u);
  runSpin(*wheel);
  EXPECT_EQ(wheel->getLitPos(), 5);
  EXPECT_EQ(getValue(Package34ZhuanPanNode::lastCellKey()).asString(), "cell_5");
  // The award is asked one second after the stop, not before.
  frames(40);
  EXPECT_EQ(awardRequests(), 0u);
  EXPECT_FALSE(d->isAwaitingAward());
  frames(25);
  EXPECT_EQ(awardRequests(), 1u);
  EXPECT_TRUE(d->isAwaitingAward());
  EXPECT_TRUE(wheel->isRolling());

  // The fresh info (ticket used, new prizes) only changes the count while the award is on its way.
  postInfo(wheelInfo(0, 2, 4, false, 3));
  EXPECT_EQ(wheel->getCountText(), "X0");
  EXPECT_NE(goldMarkup(*wheel, 2).find("font_num_cqg_2.png"), std::string::npos);
  sendMsg("package34GetAwardSuccessful",
          Value::map({{"data", Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 50000}})})}})}}));
  frames(5);
  EXPECT_FALSE(wheel->isRolling());
  EXPECT_NE(top<GainAwardAlertLayer>(*c), nullptr);
  sendMsg(GainAwardAlertLayer::kCloseEvent, Value());
  EXPECT_FALSE(d->isAwaitingAward());
  // The flip starts a second later and ends in the new info two seconds after that.
  frames(30);
  EXPECT_NE(goldMarkup(*wheel, 2).find("font_num_cqg_2.png"), std::string::npos);
  frames(60 * 4);
  EXPECT_NE(goldMarkup(*wheel, 2).find("font_num_cqg_6.png"), std::string::npos) << goldMarkup(*wheel, 2);
  EXPECT_FALSE(wheel->getPlayButton()->getEnabled());
  EXPECT_TRUE(wheel->getPayButton()->getEnabled());
  // The next spin starts where this one stopped.
  EXPECT_EQ(wheel->getStartCellName(), "cell_5");
  EXPECT_EQ(wheel->getLitPos(), 5);
}

TEST_F(Package34Test, ATouchedCellGivesTheLightBackToTheStartBeforeASpin) {
  setValue(Package34ZhuanPanNode::lastCellKey(), Value("cell_3"));
  auto d = open(wheelInfo(2, 3));
  auto wheel = d->getWheel();
  EXPECT_EQ(wheel->getStartCellName(), "cell_3");
  wheel->onCellTouched(7);
  EXPECT_EQ(wheel->getTouchedPos(), 7);
  EXPECT_EQ(wheel->getLitPos(), 7);
  tapNode(*wheel->getPlayButton());
  EXPECT_FALSE(wheel->getTouchedPos().has_value());
  ASSERT_TRUE(wheel->getSpin().has_value());
  EXPECT_EQ(wheel->getSpin()->startPos, 3);
  // Equal start and stop: exactly three laps. Touches during the spin are ignored.
  EXPECT_EQ(wheel->getSpin()->total(), 30);
  wheel->onCellTouched(8);
  EXPECT_FALSE(wheel->getTouchedPos().has_value());
  runSpin(*wheel);
  EXPECT_EQ(wheel->getLitPos(), 3);
  // A stored name that names no cell starts at the first cell.
  setValue(Package34ZhuanPanNode::lastCellKey(), Value("cell_42"));
  EXPECT_EQ(wheel->getStartCellName(), "cell_1");
}

TEST_F(Package34Test, WithoutACruiseTheLightStillStopsOnTheServersCell) {
  setValue(Package34ZhuanPanNode::lastCellKey(), Value("cell_10"));
  for (int b : {14, 15, 16}) {
    brake = b;
    auto d = open(wheelInfo(1, 1));
    auto wheel = d->getWheel();
    tapNode(*wheel->getPlayButton());
    ASSERT_TRUE(wheel->getSpin().has_value());
    EXPECT_LT(wheel->getSpin()->cruise(), 0) << b;
    // The light moves one cell at a time and never more than the way's cells.
    int moves = 0;
    std::optional<int> lit = wheel->getLitPos();
    for (int f = 0; f < 60 * 6; ++f) {
      frames(1);
      if (wheel->getLitPos() != lit) {
        ASSERT_EQ(wheel->getLitPos(), LuckyWheelSpin::posAfter(*lit, 1)) << b;
        lit = wheel->getLitPos();
        ++moves;
      }
    }
    EXPECT_EQ(moves, 21) << b;
    EXPECT_EQ(wheel->getLitPos(), 1) << b;
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
    setValue(Package34ZhuanPanNode::lastCellKey(), Value("cell_10"));
  }
}

TEST_F(Package34Test, AStopCellOffTheRingStartsNoSpinAndAsksNoAward) {
  auto d = open(wheelInfo(1, 11));
  auto wheel = d->getWheel();
  tapNode(*wheel->getPlayButton());
  EXPECT_FALSE(wheel->isRolling());
  EXPECT_FALSE(wheel->getSpin().has_value());
  EXPECT_TRUE(wheel->getPlayButton()->getEnabled());
  frames(60 * 8);
  EXPECT_EQ(awardRequests(), 0u);
}

TEST_F(Package34Test, BuyingATicketAndTheAnswers) {
  auto d = open(wheelInfo(0, 5));
  auto wheel = d->getWheel();
  auto pay = wheel->getPayButton();
  tapNode(*pay);
  EXPECT_FALSE(pay->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 456);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "幸运大礼包");
  // Other goods given up change nothing; these goods give the button back.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_FALSE(pay->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(456)->toTable()}}));
  EXPECT_TRUE(pay->getEnabled());
  pay->setEnabled(false);
  // A paid order keeps the dialog; a failed one gives the button back.
  sendMsg("package34PayResult",
          Value::map({{"data", Value::map({{"status", OrderStatus::kPaySucceeded}, {"goodsId", 456}})}}));
  frames(30);
  EXPECT_EQ(top<Package34AlertLayer>(*c), d);
  EXPECT_FALSE(pay->getEnabled());
  sendMsg("package34PayResult",
          Value::map({{"data", Value::map({{"status", OrderStatus::kPayFailed}, {"goodsId", 456}})}}));
  EXPECT_TRUE(pay->getEnabled());
  // The ticket arrives with the refreshed info.
  postInfo(wheelInfo(1, 5));
  EXPECT_EQ(wheel->getCountText(), "X1");
  EXPECT_TRUE(wheel->getPlayButton()->getEnabled());
  EXPECT_FALSE(pay->getEnabled());
  // Away from an online table no lucky-package statistics are reported.
  EXPECT_TRUE(stLabels(kLELuckyPackageAlertButtonClicked).empty());
  EXPECT_TRUE(closedEvents().empty());
}

TEST_F(Package34Test, DoubledPrizesAndTheDaysEnd) {
  auto d = open(wheelInfo(1, 5, 10));
  auto wheel = d->getWheel();
  EXPECT_TRUE(wheel->isDoubled());
  EXPECT_TRUE(showsText(*wheel->getTipsHolder(), "本次游戏所有奖励翻倍!"));
  EXPECT_NE(goldMarkup(*wheel, 4).find("package_34_word_c2.png"), std::string::npos);
  auto label = wheel->getCell(4)->getChildByName("goldLabel");
  EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);

  // The day's limit reached while an award is awaited: the wheel resets at once, no flip follows.
  tapNode(*wheel->getPlayButton());
  runSpin(*wheel);
  frames(70);
  ASSERT_TRUE(d->isAwaitingAward());
  postInfo(wheelInfo(1, 5, 10, true, 3));
  EXPECT_FALSE(d->isAwaitingAward());
  EXPECT_FALSE(wheel->getOfferPanel()->isVisible());
  EXPECT_TRUE(wheel->getDayOverPanel()->isVisible());
  sendMsg("package34GetAwardSuccessful", Value::map({{"data", Value::map({{"items", Value::list()}})}}));
  sendMsg(GainAwardAlertLayer::kCloseEvent, Value());
  frames(60 * 4);
  // Tickets left with the day over: play stays open, the cells keep the prizes they had.
  EXPECT_TRUE(wheel->getPlayButton()->getEnabled());
  EXPECT_NE(goldMarkup(*wheel, 2).find("font_num_cqg_2.png"), std::string::npos);
}

TEST_F(Package34Test, AnotherAwardDialogClosingAndEventsWithoutDataChangeNothing) {
  auto d = open(wheelInfo(1, 5));
  auto wheel = d->getWheel();
  sendMsg(GainAwardAlertLayer::kCloseEvent, Value());
  sendMsg("package34GetInfoSuccessful", Value::map({{"data", Value()}}));
  sendMsg("package34GetAwardSuccessful", Value::map({{"data", Value()}}));
  frames(60 * 4);
  EXPECT_EQ(wheel->getCountText(), "X1");
  EXPECT_EQ(top<GainAwardAlertLayer>(*c), nullptr);
  EXPECT_NE(goldMarkup(*wheel, 2).find("font_num_cqg_2.png"), std::string::npos);
}

TEST_F(Package34Test, CloseHidesTheDialogWithoutTheClosedEvent) {
  auto d = open(wheelInfo(0, 5));
  tapNode(*d->getFrame()->getCloseButton());
  frames(30);
  EXPECT_EQ(top<Package34AlertLayer>(*c), nullptr);
  EXPECT_TRUE(closedEvents().empty());
}

}  // namespace
}  // namespace mj::packageviewtest
