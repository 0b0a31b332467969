// The relief dialog: the boxes, which award each place shows, the automatic choice, the count
// line, the end buttons during and outside a game, the claim sent to the game server, and the
// answers of its buttons through the controller.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefData.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/relief/ReliefAlertLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

// Five possible gold awards: 1000, 2000, 3000, 4000, 5000.
Value awards() {
  // All five entries share id 101, so only the count tells them apart. Places in the list count
  // from 1 and award n is worth 1000 * n, so a shown 4000 is award 4.
  Value items = Value::list();
  for (int i = 1; i <= 5; ++i) items.push(Value::map({{"id", 101}, {"count", 1000 * i}}));
  return Value::map({{"items", items}});
}

// `index` is the award granted and `show` names the awards for the other two boxes, both counted
// from 1. `taken` is the number already claimed, so the ordinary count line speaks of `taken` + 1.
// An `addGold` of 0 leaves the VIP line out.
Value record(std::int64_t index, Value show, std::int64_t taken = 1, std::int64_t allowed = 3,
             std::int64_t addGold = 0) {
  return Value::map({{"didAwardTimes", taken},
                     {"maxAwardTimes", allowed},
                     {"addGold", addGold},
                     {"index", index},
                     {"showRelief", std::move(show)},
                     {"awardData", awards()}});
}

Value goldInfo() { return Value::map({{"id", AlertId::kGoldRelief}, {"title", "救济金"}, {"msg", "祝您好运！"}}); }

class ReliefAlertLayerTest : public DialogsTest {
 protected:
  // A null result means that the view shown is not a ReliefAlertLayer, or that none was shown.
  std::shared_ptr<ReliefAlertLayer> open(ControllerBase& c, const Value& data, bool single = false,
                                         const Value& info = goldInfo()) {
    auto alert = c.getAlertRootLayer()->showRegisteredView(
        kReliefView, Value::map({{"info", info}, {"data", data}, {"isSingle", single}}), false);
    return std::dynamic_pointer_cast<ReliefAlertLayer>(alert);
  }
  static std::vector<std::int64_t> counts(const ReliefAlertLayer& d) {
    // Counts come in the order of the places, left to right. A place without data or without a
    // count gives -1, so it fails the comparison instead of being read through null.
    std::vector<std::int64_t> out;
    for (const auto& item : d.getShownItems())
      out.push_back(item->getData() ? item->getData()->count.value_or(-1) : -1);
    return out;
  }
};

// The box picked decides only the place. Award 2 lands in the opened box, and awards 4 and 5 fill
// the remaining places in order, so opening box 3 gives 4000, 5000, 2000.
TEST_F(ReliefAlertLayerTest, TheOpenedBoxShowsTheAwardWhateverBoxIsOpened) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, record(2, Value::list({4, 5})));
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->getBoxes().size(), 3u);
  // Three boxes 170 apart around the middle.
  EXPECT_FLOAT_EQ(dialog->getBoxes()[0]->getPositionX(), 309.0f - 170.0f);
  EXPECT_FLOAT_EQ(dialog->getBoxes()[2]->getPositionX(), 309.0f + 170.0f);
  EXPECT_EQ(dialog->getCoutnLabel()->getString().find("今天第2次  （共3次）") != std::string::npos, true);

  dialog->openBox(3);
  EXPECT_TRUE(dialog->getBoxes().empty());
  EXPECT_EQ(counts(*dialog), (std::vector<std::int64_t>{4000, 5000, 2000}));
  EXPECT_EQ(dialog->getOpenedPosition(), 3);
  ASSERT_NE(dialog->getGlow(), nullptr);
  EXPECT_FLOAT_EQ(dialog->getGlow()->getPositionX(), 479.0f);
  EXPECT_FLOAT_EQ(dialog->getShownItems()[0]->getScale(), 0.8667f);
  EXPECT_EQ(dialog->getShownNames()[2]->getString(), "金币");
  EXPECT_FALSE(dialog->getAutoButton()->getEnabled());
  // A second opening is impossible.
  dialog->openBox(1);
  EXPECT_EQ(counts(*dialog), (std::vector<std::int64_t>{4000, 5000, 2000}));
}

// Index 2 opens box 2 with awards 4 and 5 around it: 4000, 2000, 5000. Index 4 has no box of its
// own among three, so box 3 opens and holds award 4 after awards 1 and 2: 1000, 2000, 4000.
TEST_F(ReliefAlertLayerTest, WaitingNineSecondsOpensTheAwardsOwnBoxOrTheThirdForAHighIndex) {
  struct Case {
    std::int64_t index;
    int opened;
    std::vector<std::int64_t> shown;
  };
  for (const Case& k : {Case{2, 2, {4000, 2000, 5000}}, Case{4, 3, {1000, 2000, 4000}}}) {
    SCOPED_TRACE(k.index);
    auto c = enter("HomeScene");
    auto dialog = open(*c, record(k.index, Value::list({k.index == 4 ? 1 : 4, k.index == 4 ? 2 : 5})));
    // At 60 frames a second this is 8 s, still before the automatic choice. The 70 frames below
    // bring the total to about 9.17 s, just past it.
    frames(8 * 60);
    EXPECT_FALSE(dialog->getOpenedPosition());
    frames(70);
    EXPECT_EQ(dialog->getOpenedPosition(), k.opened);
    EXPECT_EQ(counts(*dialog), k.shown);
  }
}

TEST_F(ReliefAlertLayerTest, WithoutTwoOthersTheFirstThreeAwardsShowInOrder) {
  auto c = enter("HomeScene");
  // One other award cannot fill two boxes. The dialog then drops the arrangement, the granted
  // index 5 included, and shows awards 1, 2 and 3.
  auto dialog = open(*c, record(5, Value::list({2})));
  dialog->openBox(1);
  EXPECT_EQ(counts(*dialog), (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(ReliefAlertLayerTest, TheCountLineTakesTheAdReliefCountAndTheUnlimitedCard) {
  auto c = enter("HomeScene");
  // The unlimited-gold card in force: the reliefs taken, then one more after opening.
  gMgr().getPackageManager().setPackageInfo(18, Value::map({{"endTimestamp", server_ + 86400}}));
  // Five taken of three allowed is past the ordinary limit. With the card in force the line gives
  // the number taken itself, 5 and not 5 + 1, and opening a box raises it to 6.
  auto unlimited = open(*c, record(1, Value::list({2, 3}), 5, 3));
  EXPECT_NE(unlimited->getCoutnLabel()->getString().find("无限金币生效中：今日无限次数 （已领5次）"),
            std::string::npos);
  unlimited->openBox(2);
  EXPECT_NE(unlimited->getCoutnLabel()->getString().find("（已领6次）"), std::string::npos);
  // The bean relief never counts as unlimited.
  auto beans = open(*c, record(1, Value::list({2, 3}), 0, 2), true, Value::map({{"id", AlertId::kBeanRelief}}));
  // The card is still set here, so the ordinary wording shows that the bean relief does not look
  // at it: 0 taken makes this the first of 2.
  EXPECT_NE(beans->getCoutnLabel()->getString().find("今天第1次  （共2次）"), std::string::npos);
}

TEST_F(ReliefAlertLayerTest, DuringAGameTheDialogEndsWithConfirmAndLosesItsCloseControl) {
  auto c = enter("GameOnlineScene");
  auto table = std::make_shared<SeatData>();
  table->setStatus(kSeatPlaying);
  // The seat data must be in the manager before the dialog opens, because the choice between a
  // confirm button and a start button is made while it is built.
  gMgr().getGameOnlineManager().setSeatData(table);
  auto dialog = open(*c, record(1, Value::list({2, 3})), false,
                     Value::map({{"id", AlertId::kGoldRelief}, {"needCloseBtn", true}}));
  ASSERT_NE(dialog->getConfirmButton(), nullptr);
  EXPECT_EQ(dialog->getStartButton(), nullptr);
  EXPECT_FALSE(dialog->getConfirmButton()->isVisible());
  ASSERT_NE(dialog->getFrameNode()->getCloseButton(), nullptr);
  dialog->openBox(1);
  EXPECT_TRUE(dialog->getConfirmButton()->isVisible());
  EXPECT_FALSE(dialog->getAutoButton()->isVisible());
  // The row asked for a close control and it was there a moment ago. Opening a box takes it away,
  // and the confirm button takes over.
  EXPECT_EQ(dialog->getFrameNode()->getCloseButton(), nullptr);
  // "确   定" hides the dialog through the controller.
  settleDialogs();
  tapNode(*dialog->getConfirmButton());
  EXPECT_TRUE(dialog->getHiding());
  // Takes the playing table out of the manager again, so that nothing after this line finds a game
  // in progress.
  gMgr().getGameOnlineManager().setSeatData(nullptr);
}

TEST_F(ReliefAlertLayerTest, TheGoldClaimCarriesTheRecordsIndexAndItsAnswerBringsTheStartButton) {
  connectGameServer();
  setValue(kUid, kUidValue);
  // The record as the server sends it: the amounts, the other slots shown, the award's slot.
  auto relief = ReliefData::make(Value::map({{"relief", Value::list({1000, 2000, 3000, 4000, 5000})},
                                             {"show", Value::list({4, 5})},
                                             {"index", 2},
                                             {"didAwardTimes", 1},
                                             {"maxAwardTimes", 3}}));
  // showNetRelief is given no record, so the manager must hold one before that call. The plain
  // amounts under "relief" become the awards that the dialog shows.
  gMgr().getReliefManager().setReliefData(relief);
  auto c = enter("HomeScene");
  auto dialog = std::dynamic_pointer_cast<ReliefAlertLayer>(c->getAlertRootLayer()->showNetRelief(true));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->needShowStartAlert());
  settleDialogs();
  auto closed = screenshot("relief_boxes");
  ASSERT_TRUE(closed->ok());
  // A gift box is drawn in each of the three places.
  for (const auto& box : dialog->getBoxes()) EXPECT_GT(closed->colours(worldBox(*box)), 3);

  dialog->openBox(1);
  EXPECT_EQ(counts(*dialog), (std::vector<std::int64_t>{2000, 4000, 5000}));
  ASSERT_TRUE(received("user_get_relief_award"));
  // The claim names the record's award and not the box: box 1 was opened, yet index 2 is sent.
  EXPECT_EQ(lastReceived("user_get_relief_award")["index"].asInt(), 2);
  EXPECT_FALSE(dialog->getStartButton()->isVisible());
  // The answer (any code) switches to the end buttons.
  sendMsg("responseRelief", Value::map({{"code", 0}, {"data", Value::map({{"totalGold", 2000}})}}));
  EXPECT_TRUE(dialog->getStartButton()->isVisible());
  EXPECT_FALSE(dialog->getAutoButton()->isVisible());
  EXPECT_EQ(dialog->getVideoButton(), nullptr);  // no ads offered

  settleDialogs();
  auto opened = screenshot("relief_opened");
  ASSERT_TRUE(opened->ok());
  // Counts pixels with much red and little blue, the warm colours of the button, so a button that
  // is marked visible but not drawn fails here.
  EXPECT_GT(opened->count(worldBox(*dialog->getStartButton()), [](eng::Color4B p) { return p.r > 200 && p.b < 120; }),
            500);
}

TEST_F(ReliefAlertLayerTest, TheStartButtonAndTheCloseControlAreAnsweredByTheController) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, record(1, Value::list({2, 3})), false,
                     Value::map({{"id", AlertId::kGoldRelief}, {"needCloseBtn", true}}));
  dialog->openBox(1);
  sendMsg("responseRelief", Value::map({{"code", 200}, {"data", Value::map({{"totalGold", 1000}})}}));
  dialog->startOnClicked(*dialog->getStartButton());
  EXPECT_TRUE(dialog->getHiding());

  auto other = open(*c, record(1, Value::list({2, 3})), false,
                    Value::map({{"id", AlertId::kGoldRelief}, {"needCloseBtn", true}, {"enableBack", true}}));
  other->frameNodeDidClickedClose(*other->getFrameNode());
  EXPECT_TRUE(other->getHiding());
}

// The two reliefs wait for different events: the gold relief for responseRelief, the bean relief
// for onSingleBeanRelief, which counts only once a box is open.
TEST_F(ReliefAlertLayerTest, TheBeanReliefShowsItsStartButtonOnceGrantedOutsideAGame) {
  auto c = enter("RoomScene");
  auto dialog = open(*c, record(1, Value::list({2, 3}), 0, 2), true, Value::map({{"id", AlertId::kBeanRelief}}));
  sendMsg("onSingleBeanRelief", Value::map({{"code", 200}}));  // before a box opened: nothing
  EXPECT_FALSE(dialog->getStartButton()->isVisible());
  sendMsg("responseRelief", Value::map({{"code", 200}}));  // the gold relief's answer is not its own
  EXPECT_FALSE(dialog->getStartButton()->isVisible());
  // Opening a box grants the beans on the device, which announces it at once.
  dialog->openBox(2);
  EXPECT_TRUE(dialog->getStartButton()->isVisible());
}

TEST_F(ReliefAlertLayerTest, TheVipLineShowsOnlyAfterABoxOpened) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, record(1, Value::list({2, 3}), 1, 3, 500));
  ASSERT_NE(dialog->getVipLine(), nullptr);
  EXPECT_FALSE(dialog->getVipLine()->isVisible());
  // The text is found although the line is hidden, so hasText says nothing about visibility and
  // isVisible needs its own check.
  EXPECT_TRUE(hasText(dialog->getRootNode(), "贵族额外赠送500金币"));
  dialog->openBox(1);
  EXPECT_TRUE(dialog->getVipLine()->isVisible());
  auto noBonus = open(*c, record(1, Value::list({2, 3})));
  // With an addGold of 0 the line is not built at all, so getVipLine gives null.
  EXPECT_EQ(noBonus->getVipLine(), nullptr);
}

// An empty row still opens the dialog: the id is 0, the title and message take default texts, and
// the close control and the back key stay off.
TEST_F(ReliefAlertLayerTest, MissingRowFieldsTakeTheReliefDefaults) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, record(1, Value::list({2, 3})), false, Value::map());
  EXPECT_EQ(dialog->getId(), 0);
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "领救济啦");
  EXPECT_EQ(dialog->getMessageLabel()->getString(), "天降横财啦，赶快选一个把！");
  EXPECT_FALSE(dialog->getEnableBackKeyToClose());
  EXPECT_EQ(dialog->getFrameNode()->getCloseButton(), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
