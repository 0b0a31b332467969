// The treasure chest dialog, its tabs and pages and the table's chest button on the scene
// framework with the real sprite sheets, against a loopback game server that holds the boxes:
// the tabs' progress and pictures, switching boxes and pages, the prize list's width, the draw
// page's states, the shuffle, the opening of a card with the swap to the touched place, the last
// prize, the refresh, and the table button's progress, glow, hint, dialog and award.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "app/views/treasure/TreasureBoxPicture.h"
#include "app/views/treasure/TreasureChestAlertLayer.h"
#include "app/views/treasure/TreasureChestNode.h"
#include "app/views/treasure/TreasureViews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj::dialogtest {
namespace {

// A prize slot as the server describes it. `pos` counts from 1 and `status` 1 marks a prize
// already won. The count follows the slot (slot 3 holds 3000), so the three cards can be told
// apart.
Value card(int pos, int status) {
  return Value::map({{"pos", pos}, {"status", status}, {"id", 101}, {"count", 1000 * pos}});
}
// The box's whole prize list, separate from the three cards on the draw page. Counts rise by 100
// from 100, and `n` of 0 gives an empty list.
Value prizes(int n) {
  Value items = Value::list();
  for (int i = 0; i < n; ++i) items.push(Value::map({{"id", 101}, {"count", 100 * (i + 1)}}));
  return items;
}

// Box `level`: progress of target, the cards' states, the whole prize list, refresh used or not.
Value box(int level, int progress, int target, std::vector<int> won = {0, 0, 0}, int prizeCount = 5,
          bool refreshed = false) {
  Value cards = Value::list();
  // The vector counts from 0 and the server's slots from 1, so `won = {1, 0, 1}` leaves only slot
  // 2 to win.
  for (std::size_t i = 0; i < won.size(); ++i) cards.push(card(static_cast<int>(i + 1), won[i]));
  Value b = Value::map({{"level", level},
                        {"name", "宝箱" + std::to_string(level)},
                        {"desc", "初级场"},
                        {"roomLevels", Value::list({level})},
                        {"progress", progress},
                        {"maxProgress", target},
                        {"drawItems", cards},
                        {"items", prizes(prizeCount)}});
  // The presence of `refreshItem` is what says the free refresh is used up. An unused one leaves
  // the key out altogether rather than sending a zero.
  if (refreshed) b.set("refreshItem", Value::map({{"id", 201}, {"count", 5}}));
  return b;
}

// Drives the real manager, dialog and table button from box records a test makes up. `loadBoxes`
// puts the records into the manager through the server and must run before `open`, which shows the
// dialog on a scene. `seconds` then moves the animations on by counted frames instead of real
// time.
class TreasureViewsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The manager is reached through a global registry, so boxes loaded by an earlier test would
    // still be there without this. `TearDown` clears it again, before the base fixture goes down.
    gMgr().clearManager(ManagerPath::kTreasureManager);
    // The sign views are needed too: a touched prize in the list opens a `SignCellInfoLayer`.
    registerSignViews();
    registerTreasureViews();
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kTreasureManager);
    DialogsTest::TearDown();
  }
  TreasureManager& treasure() { return gMgr().getTreasureManager(); }
  // Makes the server answer with `boxes` and waits until the manager has taken them in. The list
  // must contain box 1, because the last wait looks for that record. It may be called again in the
  // same test to change the boxes under a live view. Its assertions only return from this helper,
  // so callers wrap it in `ASSERT_NO_FATAL_FAILURE`.
  void loadBoxes(Value boxes) {
    if (!gameServer_) { ASSERT_NO_FATAL_FAILURE(connectGameServer()); }
    // The handler holds its own copy of the list, since it is called after this function's
    // argument is gone.
    gameServer_->respond("seat_treasure_get_info", [boxes](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"boxList", boxes}});
    });
    // Counting from the requests already made keeps a second load from being satisfied by the
    // first one's request.
    const std::size_t before = gameServer_->count("seat_treasure_get_info");
    ASSERT_TRUE(treasure().requestTreasureInfo());
    ASSERT_TRUE(received("seat_treasure_get_info", before + 1));
    // On a second load box 1 is already a map from the first, so it is the pending flag that holds
    // the wait until the new answer is in.
    ASSERT_TRUE(nettest::pumpUntil(
        headless(), [&] { return treasure().getTreasureInfoById(1).isMap() && !treasure().isInfoPending(); }));
  }
  // Returns null when the registered view is not a `TreasureChestAlertLayer`, so each test checks
  // the result before using it. The dialog is settled on return, and taps and positions can be
  // relied on.
  std::shared_ptr<TreasureChestAlertLayer> open(ControllerBase& c) {
    auto d = std::dynamic_pointer_cast<TreasureChestAlertLayer>(
        c.getAlertRootLayer()->showRegisteredView("TreasureChestAlertLayer", Value::map()));
    settleDialogs();
    return d;
  }
  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
  // product landing just under a whole number does not lose one: 0.45 s is 27 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  // Looked up by box level, not by tab index. A box has no pages until it has been selected, and
  // `at` throws for one that has none yet.
  static const TreasureChestAlertLayer::PagePair& pages(const TreasureChestAlertLayer& d, std::int64_t level) {
    return d.getChestNodes().at(level);
  }
};

// Two things decide a tab's picture, and they are checked apart: selection opens the box, while a
// full progress bar gives it status 1 and the glow. Box 2 is full and box 1 is not, so moving
// between them covers the combinations.
TEST_F(TreasureViewsTest, TabsShowEachBoxsProgressAndTheSelectedOneOpen) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 0, 5), box(2, 5, 5), box(3, 2, 8)})));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  // Outside a table the dialog opens on box 1, its draw page.
  EXPECT_EQ(d->getCurBoxIndex(), 1);
  EXPECT_TRUE(d->getBoxInfos()[0]->isSelected());
  // Only the box on show has its pages built; the other boxes' pages wait for their first
  // selection.
  EXPECT_EQ(d->getChestNodes().size(), 1u);
  struct Case {
    std::size_t tab;
    const char* text;
    float fill;
    int status;
  };
  // The full bar is 144 points wide, so 2/8 gives 144 * 2 / 8 = 36. Only three boxes were loaded:
  // the fourth tab still exists, with empty text, no bar and status 0.
  for (const Case& k :
       {Case{0, "0/5", 0.0f, 0}, Case{1, "5/5", 144.0f, 1}, Case{2, "2/8", 36.0f, 0}, Case{3, "", 0.0f, 0}}) {
    SCOPED_TRACE(k.tab);
    const auto& tab = *d->getBoxInfos()[k.tab];
    EXPECT_EQ(tab.getProgressText()->getString(), k.text);
    // A hidden bar counts as width 0, whatever size its node still has.
    EXPECT_FLOAT_EQ(tab.getProgressFill()->isVisible() ? tab.getProgressFill()->getContentSize().width : 0.0f, k.fill);
    EXPECT_EQ(tab.getStatus(), k.status);
    EXPECT_EQ(tab.getNormalBackground()->getStatus(), k.status);
  }
  const auto& ready = *d->getBoxInfos()[1];
  EXPECT_EQ(ready.getNormalBackground()->getKind(), TreasureBoxPicture::Kind::kClosed);
  EXPECT_TRUE(ready.getNormalBackground()->getBackGlow()->isVisible());
  // The closed box that is ready to draw has its lid tilted by ten degrees.
  EXPECT_FLOAT_EQ(ready.getNormalBackground()->getLid()->getRotation(), -10.0f);
  // Selecting it: the open box with its glow, the tab background, its own pages.
  tapNode(*d->getTabButtons()[1]);
  EXPECT_EQ(d->getCurBoxIndex(), 2);
  EXPECT_TRUE(ready.isSelected());
  EXPECT_FALSE(d->getBoxInfos()[0]->isSelected());
  EXPECT_EQ(ready.getNormalBackground()->getKind(), TreasureBoxPicture::Kind::kOpen);
  EXPECT_TRUE(ready.getNormalBackground()->getBackGlow()->isVisible());
  // Fetched after the tap, because the sparks are looked for on the open picture.
  const auto sparks = ready.getNormalBackground()->getSparks();
  ASSERT_NE(sparks, nullptr);
  EXPECT_TRUE(sparks->isValid()) << "the sparks' picture is drawn by the art";
  EXPECT_TRUE(sparks->isVisible());
  EXPECT_TRUE(sparks->isActive());
  EXPECT_EQ(sparks->getConfig().maxParticles, 60);
  seconds(1.0);
  // The lower bound is half the expected ten, which leaves room for the emitter's start and for
  // sparks that have already died.
  EXPECT_GE(sparks->getParticleCount(), 5u) << "about ten sparks a second rise";
  EXPECT_EQ(ready.getNormalBackground()->getLid(), nullptr) << "the open box has no lid";
  EXPECT_TRUE(ready.getSelectedNode()->isVisible());
  EXPECT_FALSE(pages(*d, 1).node->isVisible());
  EXPECT_TRUE(pages(*d, 2).node->isVisible());
  // Box 1, still filling, is open now too: no glow and no sparks.
  tapNode(*d->getTabButtons()[0]);
  const auto& filling = *d->getBoxInfos()[0];
  ASSERT_EQ(filling.getNormalBackground()->getKind(), TreasureBoxPicture::Kind::kOpen);
  ASSERT_NE(filling.getNormalBackground()->getSparks(), nullptr);
  EXPECT_FALSE(filling.getNormalBackground()->getSparks()->isVisible());
  EXPECT_FALSE(filling.getNormalBackground()->getSparks()->isActive());
  EXPECT_FALSE(filling.getNormalBackground()->getBackGlow()->isVisible());
  tapNode(*d->getTabButtons()[1]);
  // Tabs 2, 1 and 2 were touched, one report each; opening the dialog on box 1 added none.
  EXPECT_EQ(stLabels(kLETreasureAlertTabClicked).size(), 3u);
  // Touching the selected tab again reports again.
  tapNode(*d->getTabButtons()[1]);
  EXPECT_EQ(stLabels(kLETreasureAlertTabClicked).size(), 4u);
}

// The choice between draw page and prize list belongs to the dialog, not to a box. Turned on at
// box 1, it also holds for box 2, whose pages are first built after the toggle.
TEST_F(TreasureViewsTest, TheToggleShowsThePrizeListOfEveryBoxSelected) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 0, 5, {0, 0, 0}, 5), box(2, 1, 5, {0, 0, 0}, 6)})));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  tapNode(*d->getDetailButton());
  EXPECT_EQ(d->getCurDetailStatus(), 1);
  EXPECT_TRUE(pages(*d, 1).detail->isVisible());
  EXPECT_FALSE(pages(*d, 1).draw->isVisible());
  EXPECT_EQ(pages(*d, 1).detail->getNameLabel()->getString(), "宝箱1奖励列表");
  // Five prizes fit in one row; six are wider than the page and scroll.
  EXPECT_FLOAT_EQ(pages(*d, 1).detail->getListView()->getViewSize().width, 5 * 136.0f + 10.0f);
  tapNode(*d->getTabButtons()[1]);
  EXPECT_TRUE(pages(*d, 2).detail->isVisible());
  // Six prizes would need 6 * 136 + 10 = 826 points, more than the 802 of the page less its
  // margins, so the view stops at 762 and the rest is scrolled to. Five need 690 and fit.
  EXPECT_FLOAT_EQ(pages(*d, 2).detail->getListView()->getViewSize().width, 802.0f - 40.0f);
  EXPECT_EQ(pages(*d, 2).detail->getDataSource().size(), 6u);
  tapNode(*d->getDetailButton());
  EXPECT_EQ(d->getCurDetailStatus(), 0);
  EXPECT_TRUE(pages(*d, 2).draw->isVisible());
  EXPECT_EQ(tails(stLabels(kLETreasureAlertBtnClicked)).size(), 2u);
  // A prize of the list opens its card.
  tapNode(*d->getDetailButton());
  auto prize = findAll<RZButton>(pages(*d, 2).detail->getListView());
  ASSERT_FALSE(prize.empty());
  tapNode(*prize.front());
  EXPECT_NE(std::dynamic_pointer_cast<SignCellInfoLayer>(c->getAlertRootLayer()->getAlertArr().back()), nullptr);
}

// Each case loads its own record and enters a fresh scene, so the page is built from that state
// and not updated from the one before. A full box can be drawn from whether or not its refresh is
// used up.
TEST_F(TreasureViewsTest, TheDrawPageShowsTheBoxsState) {
  struct Case {
    Value record;
    bool ready;
    bool refreshEnabled;
    const char* note;
  };
  for (const Case& k :
       {Case{box(1, 2, 5), false, true, "手动刷新不会重置进度"}, Case{box(1, 5, 5), true, true, "手动刷新不会重置进度"},
        Case{box(1, 5, 5, {0, 0, 0}, 5, true), true, false, "今日免费刷新次数为0"}}) {
    SCOPED_TRACE(k.record.toJson());
    ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({k.record})));
    auto c = enter("ProbeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    const auto& draw = *pages(*d, 1).draw;
    EXPECT_EQ(draw.getDrawButton()->isVisible(), k.ready);
    EXPECT_EQ(draw.getDrawLabel()->isVisible(), k.ready);
    EXPECT_EQ(draw.getDescLabel()->isVisible(), !k.ready);
    // Alone, the refresh button stands at 401, the middle of the 802-point page. When the draw
    // button shows, it moves left to 270 to make room.
    EXPECT_FLOAT_EQ(draw.getRefreshButton()->getPositionX(), k.ready ? 401.0f - 131.0f : 401.0f);
    EXPECT_EQ(draw.getRefreshButton()->getEnabled(), k.refreshEnabled);
    EXPECT_EQ(draw.getRefreshNote()->getString(), k.note);
    EXPECT_NE(draw.getDescLabel()->getString().find("在任意玩法【初级场】进行一局游戏即可+1进度"), std::string::npos);
    for (const auto& cardNode : draw.getAwardNodes()) EXPECT_TRUE(cardNode->isFront());
  }
}

// The slot the player touches and the slot the server awards differ here, 1 and 3. The page must
// therefore exchange the two cards so that the prize appears under the player's finger.
TEST_F(TreasureViewsTest, ADrawShufflesAndTheWonCardTurnsWhereThePlayerTouched) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 5, 5)})));
  // The server awards the prize of slot 3.
  gameServer_->respond("seat_treasure_award", [](const Value&) -> std::optional<Value> {
    // Progress falls back to 0 of 5 with the award, which is why the draw button stays hidden at
    // the end although drawing is enabled again.
    return Value::map({{"code", 200},
                       {"drawItems", Value::list({card(1, 0), card(2, 0), card(3, 1)})},
                       {"progress", 0},
                       {"maxProgress", 5},
                       {"items", Value::list({card(3, 1)})}});
  });
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  const auto& draw = *pages(*d, 1).draw;
  // A copy of the list taken before the shuffle. The indices keep naming the same cards while
  // these move about, so `cards[2]` is the slot 3 prize wherever it stands.
  const auto cards = draw.getAwardNodes();
  const float x1 = cards[0]->getPositionX();
  const float x3 = cards[2]->getPositionX();
  tapNode(*draw.getDrawButton());
  EXPECT_FALSE(draw.getDrawButton()->isVisible());
  EXPECT_FALSE(draw.getRefreshButton()->isVisible());
  // The shuffle is sampled twice: at 0.45 s the cards lie together, and by 0.95 s they are back in
  // their places, face down and ready to be touched.
  seconds(0.45);
  // Gathered on the middle card's place.
  EXPECT_NEAR(cards[0]->getPositionX(), cards[1]->getPositionX(), 1.0f);
  EXPECT_NEAR(cards[2]->getPositionX(), cards[1]->getPositionX(), 1.0f);
  seconds(0.5);
  for (const auto& k : cards) {
    EXPECT_FALSE(k->isFront());
    EXPECT_TRUE(k->getClickLabel()->isVisible());
  }
  EXPECT_FLOAT_EQ(cards[0]->getPositionX(), x1);
  // Opening the card of slot 1.
  tapNode(*cards[0]->getBack());
  ASSERT_TRUE(received("seat_treasure_award"));
  // The request carries the touched slot, not the won one, which the client learns only from the
  // answer.
  EXPECT_EQ(lastReceived("seat_treasure_award")["awardIndex"].asInt(), 1);
  EXPECT_EQ(lastReceived("seat_treasure_award")["level"].asInt(), 1);
  // A second touch while the answer is out does nothing.
  EXPECT_FALSE(draw.getDrawEnable());
  // Exact equality works as the condition because the swap puts the card on the recorded position
  // itself. Time is advanced only as far as needed, so the other cards can still be seen face
  // down.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return cards[2]->getPositionX() == x1; }));
  // The won card (slot 3) stands where the player touched, face up; the others follow later.
  EXPECT_FLOAT_EQ(cards[0]->getPositionX(), x3);
  EXPECT_TRUE(cards[2]->isFront());
  EXPECT_FALSE(cards[1]->isFront());
  seconds(1.6);
  EXPECT_TRUE(cards[1]->isFront());
  EXPECT_TRUE(cards[2]->getStamp()->isVisible());
  seconds(1.0);
  EXPECT_TRUE(draw.getDrawEnable());
  EXPECT_FALSE(draw.getDrawButton()->isVisible());
  EXPECT_EQ(gameServer_->count("seat_treasure_award"), 1u);
  // The dialog shows no award itself: that is the table button's.
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
}

// With slots 1 and 3 won there is nothing to choose, so the draw button itself sends slot 2,
// without a shuffle or a touch on a card.
TEST_F(TreasureViewsTest, TheLastPrizeIsAskedForAtOnceAndARefreshIsSentOnce) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 5, 5, {1, 0, 1})})));
  gameServer_->respond("seat_treasure_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 500}});
  });
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  const auto& draw = *pages(*d, 1).draw;
  tapNode(*draw.getDrawButton());
  ASSERT_TRUE(received("seat_treasure_award"));
  EXPECT_EQ(lastReceived("seat_treasure_award")["awardIndex"].asInt(), 2);
  // The cards were never turned over, so a refused award leaves them as they were.
  for (const auto& k : draw.getAwardNodes()) EXPECT_TRUE(k->isFront());
  // A refused award lets the page draw again.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return draw.getDrawEnable(); }));

  // The second half uses the same manager and server with a new record, and a new scene and dialog
  // so that the page starts from 2/5 with its refresh unused.
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 2, 5)})));
  gameServer_->respond("seat_treasure_refresh", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200},
                       {"drawItems", Value::list({card(1, 0), card(2, 0), card(3, 0)})},
                       {"refreshItem", Value::map({{"id", 201}, {"count", 5}})}});
  });
  auto c2 = enter("ProbeScene");
  auto d2 = open(*c2);
  ASSERT_NE(d2, nullptr);
  const auto& page = *pages(*d2, 1).draw;
  tapNode(*page.getRefreshButton());
  ASSERT_TRUE(received("seat_treasure_refresh"));
  EXPECT_EQ(tails(stLabels(kLETreasureAlertBtnClicked)).size(), 1u);
  // The answer's `refreshItem` changes the note and disables the button, so waiting for the note
  // also makes the check below it valid.
  ASSERT_TRUE(
      nettest::pumpUntil(headless(), [&] { return page.getRefreshNote()->getString() == "今日免费刷新次数为0"; }));
  EXPECT_FALSE(page.getRefreshButton()->getEnabled());
}

// The button is followed through one life on the table: filling, full, touched, and after an
// award. It stays the same node throughout, so the changes must reach it from the manager.
TEST_F(TreasureViewsTest, TheTableButtonShowsTheBoxHintsOpensTheDialogAndShowsTheAward) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 3, 5)})));
  auto c = enter("ProbeScene");
  // The table makes its button through the seam the chest screens bind.
  ASSERT_TRUE(static_cast<bool>(onlineTableWidgets().newTreasureChestNode));
  auto node = std::dynamic_pointer_cast<TreasureChestNode>(onlineTableWidgets().newTreasureChestNode(c));
  ASSERT_NE(node, nullptr);
  node->setPosition(900.0f, 500.0f);
  c->addChild(node, 50);
  frames(2);
  EXPECT_EQ(node->getBoxLevel(), 1);
  EXPECT_EQ(node->getProgressText()->getString(), "3/5");
  // The bar is 112 points wide when full, so 3/5 gives 67.2.
  EXPECT_NEAR(node->getProgressFill()->getContentSize().width, 112.0f * 3 / 5, 1e-3);
  EXPECT_EQ(node->getStatus(), 0);
  node->showNoticeInfo();
  EXPECT_TRUE(node->getNoticeNode()->isVisible());
  // The games still missing: 5 - 3 = 2.
  EXPECT_EQ(node->getNoticeLabel()->getString(), "再打2局就可以抽奖\n要加油哦~");
  // The hint goes away by itself; nothing here closes it.
  seconds(5.2);
  EXPECT_FALSE(node->getNoticeNode()->isVisible());
  // A full box glows.
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 5, 5)})));
  // The button was not rebuilt after the new load; it picks up the full box within these frames.
  frames(2);
  EXPECT_EQ(node->getStatus(), 1);
  EXPECT_TRUE(node->getPicture()->getBackGlow()->isVisible());
  // A touch opens the dialog and is reported.
  tapNode(*node->getBoxButton());
  settleDialogs();
  // Checked first because `back()` on an empty list is undefined.
  ASSERT_FALSE(c->getAlertRootLayer()->getAlertArr().empty());
  auto d = std::dynamic_pointer_cast<TreasureChestAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(stLabels(kLETreasureNodeClicked).size(), 1u);
  // A won prize: the award dialog a second later, from the button.
  sendMsg(
      std::string(TreasureManager::kEventResponseGetTreasureAward),
      Value::map({{"code", 200}, {"boxLevel", 1}, {"awardIndex", 0}, {"data", Value::map({{"items", prizes(1)}})}}));
  // The award is looked for on both sides of its one-second delay: absent after 0.5 s, present
  // after 1.2 s.
  seconds(0.5);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
  seconds(0.7);
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
}

// Samples are taken relative to the nodes' own boxes, so they follow the dialog if it moves. Box 1
// is full because its bar must reach the sampled point.
TEST_F(TreasureViewsTest, TheDialogIsDrawnWithItsPictures) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 5, 5), box(2, 1, 5), box(3, 0, 5), box(4, 0, 5)})));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  frames(2);
  auto shot = screenshot("treasure_chest");
  ASSERT_TRUE(shot->ok());
  // The light body of the dialog, the yellow selected tab, the green full bar of box 1.
  const eng::Rect body = worldBox(*d->getRootNode());
  EXPECT_TRUE(near(shot->at(body.getMinX() + 30.0f, body.getMinY() + 120.0f), {0xFC, 0xEB, 0xC7, 255}, 30));
  const eng::Rect tab = worldBox(*d->getTabButtons()[0]);
  EXPECT_TRUE(near(shot->at(tab.getMinX() + 12.0f, tab.getMidY()), {0xFF, 0xD3, 0x6B, 255}, 40));
  const eng::Rect fill = worldBox(*d->getBoxInfos()[0]->getProgressFill());
  const eng::Color4B bar = shot->at(fill.getMinX() + 8.0f, fill.getMidY());
  // Compares channels instead of an exact colour, so shading on the bar does not matter. The casts
  // make the byte channels print as numbers rather than characters.
  EXPECT_GT(bar.g, bar.r + 40) << int(bar.r) << "," << int(bar.g) << "," << int(bar.b);
}

TEST_F(TreasureViewsTest, TheCloseButtonSitsOnTheCornerClearOfEveryTabAndCloses) {
  ASSERT_NO_FATAL_FAILURE(loadBoxes(Value::list({box(1, 5, 5), box(2, 1, 5), box(3, 0, 5), box(4, 4, 5)})));
  auto c = enter("ProbeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  d->boxOnClicked(4);  // the fourth tab lit: its whole box drawn, next to the close button
  frames(2);
  const eng::Rect close = worldBox(*d->getCloseButton());
  const eng::Rect body = worldBox(*d->getRootNode());
  for (std::size_t i = 0; i < d->getTabButtons().size(); ++i)
    EXPECT_FALSE(sharesStrip(close, worldBox(*d->getTabButtons()[i]))) << "tab " << i + 1;
  // On the frame's top right corner, whole on the screen.
  EXPECT_TRUE(close.containsPoint({body.getMaxX(), body.getMaxY() - 14.0f}));
  // At least half of the button lies outside the frame: with a width of 60 and the frame ending at
  // 1000, its left edge may not come before 970.
  EXPECT_GE(close.getMinX(), body.getMaxX() - close.size.width / 2.0f);
  EXPECT_LE(close.getMaxX(), screenSize().width);
  EXPECT_LE(close.getMaxY(), screenSize().height);
  // Its picture shows there, and a tap on its half outside the frame closes the dialog.
  auto shot = screenshot("treasure_chest_close");
  ASSERT_TRUE(shot->ok());
  EXPECT_TRUE(near(shot->at(close.getMaxX() - 12.0f, close.getMidY()), {0xD9, 0x53, 0x4F, 255}, 40));
  // This point is beyond the frame's right edge, so the tap also shows that touches are not
  // limited to the frame's area.
  tap({close.getMaxX() - 12.0f, close.getMidY()});
  frames(30);
  // After half a second the dialog may still be playing its exit or may already have left its
  // parent; both count as closed. The test's own pointer keeps it valid to ask.
  EXPECT_TRUE(d->getHiding() || !d->getParent());
}

}  // namespace
}  // namespace mj::dialogtest
