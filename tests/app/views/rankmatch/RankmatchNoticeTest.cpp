// The ranked-match notice: its two forms (message, main button, day key of the check box),
// "查看详情" opening the ranked-match dialog with the form's entrance, "免费报名" signing up for the
// model's default round, and the back key and outside touches leaving it open.

#include <gtest/gtest.h>

#include "RankmatchTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Stores.h"
#include "app/views/rankmatch/RankmatchAlertLayer.h"
#include "app/views/rankmatch/RankmatchNoticeAlertLayer.h"

namespace mj::dialogtest {
namespace {

// Both forms go through one open() helper, so every test here gets its dialog by the same route:
// the scene's alert root layer with arguments, not a layer built by hand.
class RankmatchNoticeTest : public RankmatchTest {
 protected:
  // Call it after loadEvent(): the arguments carry just the sign-up flag and two ids, while the
  // award and times expected in the message match the rounds loaded there. The model is fixed at
  // 9, so roundId should be one of its rounds, which means 90. The result is null when the shown
  // dialog is not a notice, so callers assert on it first.
  std::shared_ptr<RankmatchNoticeAlertLayer> open(ControllerBase& c, bool signedUp, std::int64_t roundId) {
    const Value args = Value::map({{"signUpFlag", signedUp},
                                   {"modelData", Value::map({{"id", 9}})},
                                   {"roundData", Value::map({{"id", roundId}})}});
    auto d = std::dynamic_pointer_cast<RankmatchNoticeAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kRankmatchNoticeAlertLayer, args));
    settleDialogs();
    return d;
  }
};

TEST_F(RankmatchNoticeTest, EachFormHasItsMessageButtonAndDayKey) {
  struct Case {
    bool signedUp;
    const char* button;
    std::string_view dayKey;
    const char* opening;
    const char* entrance;
  };
  const Case cases[] = {
      {false, "免费报名", RankmatchManager::kDonotNoticeSignUpToday,
       "<div fontcolor=#f80200>20:00~21:30</div><div>的比赛开始了", "报名弹窗"},
      {true, "立即前往", RankmatchManager::kDonotNoticePlayToday, "<div>您报名的比赛已经开始\n比赛时段为</div>",
       "开赛弹窗"},
  };
  // Each case enters a fresh scene and loads the event again. That works because the support class
  // looks for unanswered requests, newest first, and so skips those the previous case completed.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    auto c = enter("ProbeScene");
    loadEvent();
    auto d = open(*c, k.signedUp, 90);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->getEnableBackKeyToClose());
    EXPECT_FALSE(d->getEnableOutside());
    EXPECT_EQ(d->getRoundId(), 90);
    // Round 90 is loaded as 20:00:00 to 21:30:00; the sign-up form shows it as 20:00~21:30,
    // without the seconds.
    EXPECT_NE(d->getMessageText().find(k.opening), std::string::npos) << d->getMessageText();
    EXPECT_NE(d->getMessageText().find("<div fontcolor=#f80200>【10元话费】</div>"), std::string::npos);
    EXPECT_EQ(d->getMainButton()->getTitleForState(kNormalButtonState).value_or(""), k.button);
    // The box: ticked writes true for today, cleared writes false; the notice stays.
    EXPECT_FALSE(d->getCheckBox()->getSelected());
    tapNode(*d->getCheckBox());
    // The second argument is the opposite of the expected result, here and after the second tap,
    // so getting it handed back unchanged fails the check.
    EXPECT_TRUE(getTodayValue(k.dayKey, Value(false)).truthy());
    tapNode(*d->getCheckBox());
    EXPECT_FALSE(getTodayValue(k.dayKey, Value(true)).truthy());
    EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRankmatchNoticeAlertLayer), nullptr);
    // "查看详情": the ranked-match dialog on the notice's model, the notice hides.
    d->onDidClickedInfo(*d->getMainButton());
    frames(30);
    auto rank =
        std::dynamic_pointer_cast<RankmatchAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRank));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getEntranceName(), k.entrance);
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRankmatchNoticeAlertLayer), nullptr);
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(RankmatchNoticeTest, FreeSignUpTakesTheModelsDefaultRoundAndOpensTheDialog) {
  auto c = enter("ProbeScene");
  loadEvent();
  auto d = open(*c, false, 90);
  ASSERT_NE(d, nullptr);
  auto shot = screenshot("rankmatch_notice");
  ASSERT_TRUE(shot->ok());
  tapNode(*d->getMainButton());
  frames(30);
  // The sign-up is left unanswered, so the switch from the notice to the ranked-match dialog
  // checked below happens without waiting for the reply.
  auto asked = pending(REQUEST_RANKMATCH_SIGN_UP);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->getRequestModel()["modelId"].asInt(0), 9);
  EXPECT_EQ(asked->getRequestModel()["roundId"].asInt(0), 90);
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRank), nullptr);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRankmatchNoticeAlertLayer), nullptr);
}

// Five characters turn 20:00:00 into 20:00. Shorter text such as 9:30 comes back whole, and a
// missing time gives an empty string instead of failing.
TEST_F(RankmatchNoticeTest, ShowTimeKeepsTheFirstFiveCharacters) {
  EXPECT_EQ(RankmatchNoticeAlertLayer::getShowTime(std::string("20:00:00")), "20:00");
  EXPECT_EQ(RankmatchNoticeAlertLayer::getShowTime(std::string("9:30")), "9:30");
  EXPECT_EQ(RankmatchNoticeAlertLayer::getShowTime(std::nullopt), "");
}

}  // namespace
}  // namespace mj::dialogtest
