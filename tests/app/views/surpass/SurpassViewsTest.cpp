// The robot challenge on the online table with the real sprite sheets: the table node's refresh
// by status, the invite banner's countdown and clicks, the invitation dialog's answers, the
// progress box's counts and notices from the pushes of a loopback game server, the progress
// dialog, the end of the challenge with its result panel, the texts, and the drawn pictures.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/room/RoomManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "app/views/surpass/SurpassAlertLayers.h"
#include "app/views/surpass/SurpassInfoNode.h"
#include "app/views/surpass/SurpassInviteNode.h"
#include "app/views/surpass/SurpassResultNode.h"
#include "app/views/surpass/SurpassUINode.h"
#include "app/views/surpass/SurpassViews.h"
#include "engine/nodes/Label.h"

namespace mj::dialogtest {
namespace {

// A fixed start time makes the countdowns exact: deadlines are written as offsets from it, so a
// test can expect "60" or "2:05" whatever the real date.
constexpr std::int64_t kNow = 1'800'000'000;

// Minutes are not carried into hours, and a time already past reads as zero. 125 seconds are 2 *
// 60 + 5, hence "2:05" with the seconds padded; 4500 are 75 * 60, hence "75:00"; -3 gives "0:00".
TEST(SurpassTexts, TheClockWritesMinutesAndTwoDigitSeconds) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  for (const Case& k : {Case{125, "2:05"}, Case{59, "0:59"}, Case{4500, "75:00"}, Case{0, "0:00"}, Case{-3, "0:00"}}) {
    EXPECT_EQ(surpass::clockText(k.seconds), k.text) << k.seconds;
  }
}

// A Chinese character counts two units and a Latin letter one, and the dots come on top of the
// limit. Five characters make 10 units and stay whole; six make 12, so five are kept and "..."
// follows. In "ab汉字cdefg" the units are 2 + 4 + 5 = 11, so the last letter goes. A limit of 0
// gives an empty string without dots.
TEST(SurpassTexts, NamesAreCutToTenWidthUnits) {
  struct Case {
    std::string name;
    std::size_t limit;
    std::string shown;
  };
  for (const Case& k : {Case{"", 10, ""}, Case{"abc", 0, ""}, Case{"五个汉字啊", 10, "五个汉字啊"},
                        Case{"六个汉字名字", 10, "六个汉字名..."}, Case{"abcdefghijk", 10, "abcdefghij..."},
                        Case{"abcdefghij", 10, "abcdefghij"}, Case{"ab汉字cdefg", 10, "ab汉字cdef..."}}) {
    EXPECT_EQ(surpass::cutName(k.name, k.limit), k.shown) << k.name;
  }
}

// Each test on this fixture puts a record into the manager, then builds the views over it and
// drives them by messages, taps, direct calls or server pushes. Time is the member now_, which
// stands still while plain frames run, so a test has to move it on purpose.
class SurpassViewsTest : public DialogsTest {
 protected:
  // The base fixture comes first, and now_ is set before the clock that reads it is installed.
  // Clearing the manager keeps a record left by an earlier test out of this one. The registration
  // has to come before tableNode(), which builds through the seam and expects it to be bound.
  void SetUp() override {
    DialogsTest::SetUp();
    now_ = kNow;
    RZTime::setDeviceClock([this] { return now_; });
    gMgr().clearManager(ManagerPath::kSurpassManager);
    registerSignViews();
    registerSurpassViews();
  }
  // The clock is released last: its lambda holds `this`, so it must not outlive the fixture, while
  // the base teardown can still read a valid time.
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kSurpassManager);
    // Tables built later in this process have no challenge unless their test binds it.
    onlineTableWidgets().newSurpassNode = nullptr;
    DialogsTest::TearDown();
    RZTime::setDeviceClock(nullptr);
  }
  SurpassManager& manager() { return gMgr().getSurpassManager(); }

  // A hall with a room of level 1 and one of a higher level in the catalogue.
  struct Rooms {
    // These point at the catalogue's own rooms, so writing through them changes what the views
    // read later.
    RoomDataPtr lowest;
    RoomDataPtr higher;
  };
  // Both rooms come from one hall: the search starts afresh in each hall and stops at the first
  // that has both. `higher` is the first room above level 1 in list order, not necessarily the
  // highest. Without such a hall both pointers are null, so a test that reads them asserts them
  // first.
  static Rooms rooms() {
    for (const auto& [hall, list] : gMgr().getRoomManager().getRoomList()) {
      Rooms r;
      for (const auto& room : list) {
        if (room->roomLevel == 1 && !r.lowest) r.lowest = room;
        if (room->roomLevel > 1 && !r.higher) r.higher = room;
      }
      if (r.lowest && r.higher) return r;
    }
    return {};
  }

  // A record at `status` in the higher room of the catalogue's hall.
  Value record(int status) {
    const Rooms r = rooms();
    // The deadlines are relative to now_ at the moment of the call: 60 seconds for the invitation,
    // which the banner shows as "60", and 125 for the challenge, which the box shows as "2:05".
    // The opponent's name is 12 units wide, so that the views have to cut it. Without a suitable
    // hall the ids fall back to 0.
    return Value::map({{"id", 7},
                       {"hallId", r.higher ? r.higher->hallId : 0},
                       {"roomId", r.higher ? r.higher->roomId : 0},
                       {"roomLevel", r.higher ? r.higher->roomLevel : 0},
                       {"surpassCnt", 3},
                       {"surpassStatus", status},
                       {"inviteEndTime", now_ + 60},
                       {"endTime", now_ + 125},
                       {"robotNickname", "六个汉字名字"},
                       {"robotSex", 0},
                       {"item", Value::map({{"id", 101}, {"count", 500}, {"name", "金币"}})},
                       {"myWinCnt", 1},
                       {"robotWinCnt", 2}});
  }
  // Where a test changes the record under a node that already stands, it follows this with an
  // event or with resetData() or reloadData(), which makes the node look at the record again.
  void setRecord(Value rec) { manager().setSurpassGameInfo(std::move(rec)); }

  // The table's challenge node, made through the seam the online table calls, at the table's
  // place under the top-left corner.
  std::shared_ptr<SurpassUINode> tableNode(const std::shared_ptr<ControllerBase>& c) {
    // Going through the seam also tests the registration. A seam that makes some other type of
    // node gives a null result here, which the callers assert against.
    EXPECT_TRUE(static_cast<bool>(onlineTableWidgets().newSurpassNode));
    auto node = std::dynamic_pointer_cast<SurpassUINode>(onlineTableWidgets().newSurpassNode(c));
    if (!node) return node;
    node->setPosition(0.0f, screenSize().height - 141.0f);
    c->addChild(node, 50);
    frames(2);
    return node;
  }
  // Runs s * 60 frames, rounded so that a product such as 0.3 * 60 cannot lose a frame. now_ steps
  // just before every sixtieth frame of the call, and the count starts again with each call:
  // seconds(3.5) is 210 frames and moves the clock by 3, while seconds(0.5) called twice does not
  // move it at all. Animations advance with the frames either way.
  void seconds(double s) {
    const int n = static_cast<int>(s * 60.0 + 0.5);
    for (int i = 0; i < n; ++i) {
      if (i % 60 == 59) ++now_;
      frames(1);
    }
  }
  template <class T>
  std::shared_ptr<T> dialog(ControllerBase& c, std::int64_t id) {
    // Null means either that no dialog has this id or that the one that has it is of another type.
    return std::dynamic_pointer_cast<T>(c.getAlertRootLayer()->getAlertLayerWithId(id));
  }
  void connect() {
    // The server is kept if there is one already. A fatal assertion returns from this helper
    // alone, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    if (!gameServer_) { ASSERT_NO_FATAL_FAILURE(connectGameServer()); }
    // The manager follows the score push as the start-up makes it do.
    manager().initPublishListener();
  }

  // Feeds both the device clock and the deadlines in record(), so the two cannot drift apart. A
  // view may notice a change only at its next tick, so frames have to run after now_ is moved.
  std::int64_t now_ = kNow;
};

// ---- refresh by status

TEST_F(SurpassViewsTest, TheTableShowsTheInvitationTheBoxOrNothingByStatus) {
  struct Case {
    int status;
    bool inviteDialog;
    bool box;
  };
  // Status 1 opens the invitation dialog and status 2 shows the box; 0, -1 and 3 show neither.
  for (const Case& k : {Case{0, false, false}, Case{-1, false, false}, Case{3, false, false}, Case{1, true, false},
                        Case{2, false, true}}) {
    SCOPED_TRACE(k.status);
    setRecord(record(k.status));
    auto c = enter("ProbeScene");
    // Counted before the node is built, because building it is what opens the dialog and records
    // the click label. The difference then belongs to this case and not to the earlier ones.
    const std::size_t before = stLabels(kLESurpassInviteNodeClick).size();
    auto node = tableNode(c);
    ASSERT_NE(node, nullptr);
    settleDialogs();
    EXPECT_EQ(dialog<SurpassInviteAlertLayer>(*c, SurpassUINode::kInviteAlertId) != nullptr, k.inviteDialog);
    EXPECT_EQ(node->isSurpassInviteShowing(), k.inviteDialog);
    // Between hands the banner stays hidden while the dialog asks.
    EXPECT_FALSE(node->getInviteNode()->isVisible());
    EXPECT_EQ(node->getInfoNode()->isVisible(), k.box);
    const auto labels = stLabels(kLESurpassInviteNodeClick);
    EXPECT_EQ(labels.size() - before, k.inviteDialog ? 1u : 0u);
    if (k.inviteDialog) {
      EXPECT_NE(labels.back().find("自动弹窗"), std::string::npos) << labels.back();
      // The label carries the seconds left. They are still the full 60, since settling the dialogs
      // runs without moving now_.
      EXPECT_NE(labels.back().find(";60"), std::string::npos) << labels.back();
    }
    if (k.box) { EXPECT_EQ(node->getInfoNode()->getTimeLabel()->getString(), "2:05"); }
  }
}

// ---- the invitation dialog's answers

TEST_F(SurpassViewsTest, ClosingTheInvitationSendsTheAnswerAndMovesTheBanner) {
  ASSERT_NO_FATAL_FAILURE(connect());
  // The first three tap a button of the dialog, kStack removes it from the alert layer without a
  // tap, and kCloseLapsed taps the close button after the deadline.
  enum class How { kJoin, kRefuse, kClose, kStack, kCloseLapsed };
  struct Case {
    How how;
    const char* sent;  // "true", "false" or nothing
    bool banner;
    const char* text;
  };
  // Closing without an answer sends nothing and leaves the banner, so the player can still sign
  // up. Once the deadline has passed the same close counts as a refusal: "agree" is sent as false
  // and the banner does not come up.
  for (const Case& k : {Case{How::kJoin, "true", true, "免费参加"}, Case{How::kRefuse, "false", false, "拒绝参赛"},
                        Case{How::kClose, nullptr, true, "手动关闭"}, Case{How::kStack, nullptr, true, "自动关闭"},
                        Case{How::kCloseLapsed, "false", false, "手动关闭"}}) {
    SCOPED_TRACE(k.text);
    Value invited = record(1);
    // Two seconds are enough, because the wait of 3.5 seconds below moves the clock by three.
    if (k.how == How::kCloseLapsed) invited.set("inviteEndTime", now_ + 2);
    setRecord(invited);
    auto c = enter("ProbeScene");
    auto node = tableNode(c);
    ASSERT_NE(node, nullptr);
    settleDialogs();
    auto d = dialog<SurpassInviteAlertLayer>(*c, SurpassUINode::kInviteAlertId);
    ASSERT_NE(d, nullptr);
    // The server lives through all the cases and its count keeps growing, so each case compares
    // with the count before its own answer.
    const std::size_t sent = gameServer_->count("surpass_sign_up");
    switch (k.how) {
      case How::kJoin: tapNode(*d->getJoinButton()); break;
      case How::kRefuse: tapNode(*d->getRefuseButton()); break;
      case How::kClose: tapNode(*d->getCloseButton()); break;
      case How::kStack: c->getAlertRootLayer()->removeAlertLayerWithId(SurpassUINode::kInviteAlertId); break;
      case How::kCloseLapsed:
        // The deadline passes while the dialog is open: nothing is sent until it closes.
        seconds(3.5);
        EXPECT_EQ(gameServer_->count("surpass_sign_up"), sent);
        tapNode(*d->getCloseButton());
        break;
    }
    frames(30);
    EXPECT_FALSE(node->isSurpassInviteShowing());
    EXPECT_EQ(dialog<SurpassInviteAlertLayer>(*c, SurpassUINode::kInviteAlertId), nullptr);
    if (k.sent) {
      ASSERT_TRUE(received("surpass_sign_up", sent + 1));
      EXPECT_EQ(lastReceived("surpass_sign_up")["agree"].truthy(), std::string(k.sent) == "true");
    } else {
      // A request that should not come cannot be waited for, so some more frames give a stray one
      // time to arrive before the count is compared.
      frames(10);
      EXPECT_EQ(gameServer_->count("surpass_sign_up"), sent);
    }
    EXPECT_EQ(node->getInviteNode()->isVisible(), k.banner);
    // No answer to the sign-up is sent in this test, so the banner stays at its waiting text.
    if (k.how == How::kJoin) { EXPECT_EQ(node->getInviteNode()->getInfoLabel()->getString(), "报名中…"); }
    if (k.how == How::kClose) { EXPECT_EQ(node->getInviteNode()->getInviteInfoFlg(), 0); }
    const auto labels = stLabels(kLESurpassInviteAlertClick);
    ASSERT_FALSE(labels.empty());
    EXPECT_NE(labels.back().find(k.text), std::string::npos) << labels.back();
  }
}

// ---- the banner during a hand, the sign-up and the expanding box

TEST_F(SurpassViewsTest, TheBannerCountsDownSignsUpAndGivesWayToTheExpandingBox) {
  ASSERT_NO_FATAL_FAILURE(connect());
  // The node has to be built without an invitation. If it found status 1 while being built, it
  // would open the dialog, and the path by the invite event, which shows the banner alone, would
  // not be reached.
  setRecord(record(0));
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  // An invitation that comes with a hand start: only the banner shows.
  setRecord(record(1));
  sendMsg(std::string(EVENT_ON_SURPASS_INVITE), Value::map());
  // The banner gets frames to come in, while the clock stands still and the countdown keeps its
  // full 60.
  frames(40);
  auto& banner = *node->getInviteNode();
  EXPECT_TRUE(banner.isVisible());
  EXPECT_EQ(banner.getInviteInfoFlg(), 0);
  EXPECT_TRUE(banner.getInvitePanel()->isVisible());
  EXPECT_EQ(banner.getTimeLabel()->getString(), "60");
  EXPECT_EQ(dialog<SurpassInviteAlertLayer>(*c, SurpassUINode::kInviteAlertId), nullptr);
  seconds(2.0);
  // now_ has moved by two, but its second step came just before the last frame. The label is not
  // rewritten on every frame, so it still shows the value from a moment when one second had
  // passed.
  EXPECT_EQ(banner.getTimeLabel()->getString(), "59");

  // The sign-up: "报名中…" at once, "报名成功" on the answer, then the box expands.
  const std::size_t before = gameServer_->count("surpass_sign_up");
  tapNode(*banner.getSignUpButton());
  // The flag follows the sign-up: 0 shows the panel with the button, 1 the waiting text, 2 the
  // success text.
  EXPECT_EQ(banner.getInviteInfoFlg(), 1);
  EXPECT_EQ(banner.getInfoLabel()->getString(), "报名中…");
  EXPECT_FALSE(banner.getInvitePanel()->isVisible());
  ASSERT_TRUE(received("surpass_sign_up", before + 1));
  EXPECT_TRUE(lastReceived("surpass_sign_up")["agree"].truthy());
  // Without an answer the banner must stay in the waiting state; the sending alone must not count
  // as success.
  frames(10);
  EXPECT_EQ(banner.getInviteInfoFlg(), 1);
  std::optional<std::int64_t> session;
  // The answer has to go to the session that asked. The loop keeps the last match, which is the
  // newest sign-up.
  for (const auto& r : gameServer_->received()) {
    if (r.name == "surpass_sign_up") session = r.session;
  }
  ASSERT_TRUE(session);
  gameServer_->reply("surpass_sign_up", *session, Value::map({{"code", 200}, {"info", record(2)}}));
  // The answer travels through the loopback connection and arrives after an unknown number of
  // frames, so the wait is for its effect and not for a fixed time.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return banner.getInviteInfoFlg() == 2; }));
  EXPECT_EQ(banner.getInfoLabel()->getString(), "报名成功");
  const auto clicks = stLabels(kLESurpassInviteNodeClick);
  ASSERT_FALSE(clicks.empty());
  EXPECT_NE(clicks.back().find("免费报名"), std::string::npos);
  // The success text has to stay readable for a moment: the banner is still there after 0.5
  // seconds and gone after 1.4, when the box has taken its place.
  seconds(0.5);
  EXPECT_TRUE(banner.isVisible());
  seconds(0.9);
  EXPECT_FALSE(banner.isVisible());
  auto& box = *node->getInfoNode();
  EXPECT_TRUE(box.isVisible());
  EXPECT_TRUE(box.isShowingAnims());
  seconds(1.0);
  // Expanded: the cards are in and the whole 290 x 96 area takes touches.
  EXPECT_EQ(box.getCard(0)->getOpacity(), 255);
  EXPECT_FLOAT_EQ(box.getClickPanel()->getContentSize().width, 290.0f);
  EXPECT_EQ(box.getCardCount(1)->getString(), "2");
  // The box folds up by itself. The touch area has to shrink with it from 290 to 80, or the
  // invisible part would go on taking taps meant for the table.
  seconds(6.0);
  EXPECT_FALSE(box.isShowingAnims());
  EXPECT_EQ(box.getCard(0)->getOpacity(), 0);
  EXPECT_FLOAT_EQ(box.getClickPanel()->getContentSize().width, 80.0f);
  // Not at a counting table: the bubble says so.
  EXPECT_TRUE(box.getBubble()->isVisible());
  EXPECT_EQ(box.getBubbleLabel()->getString(), "非超越赛场次\n不增加胜局数");
}

// Resetting the banner over a lapsed invitation sends a refusal by itself. The server does not
// answer here, so the record stays lapsed and each reset would refuse again; the limit ends that.
// Seven resets therefore send five requests, and the banner stays hidden throughout.
TEST_F(SurpassViewsTest, ALapsedInvitationIsRefusedAtMostFiveTimesInARow) {
  ASSERT_NO_FATAL_FAILURE(connect());
  setRecord(record(0));
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  Value lapsed = record(1);
  lapsed.set("inviteEndTime", now_ - 1);
  setRecord(lapsed);
  const std::size_t before = gameServer_->count("surpass_sign_up");
  for (int i = 0; i < 7; ++i) node->getInviteNode()->resetData();
  EXPECT_EQ(node->getInviteNode()->getAutoRefuseCount(), SurpassInviteNode::kMaxAutoRefuse);
  EXPECT_FALSE(node->getInviteNode()->isVisible());
  ASSERT_TRUE(received("surpass_sign_up", before + 5));
  // Time for a sixth request to arrive, if one had been sent.
  frames(20);
  EXPECT_EQ(gameServer_->count("surpass_sign_up"), before + 5);
  EXPECT_FALSE(lastReceived("surpass_sign_up")["agree"].truthy());
}

// ---- the progress box and the pushes

TEST_F(SurpassViewsTest, ProgressPushesPlayTheCountEffectsAndTheNotices) {
  ASSERT_NO_FATAL_FAILURE(connect());
  setRecord(record(2));
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  auto& box = *node->getInfoNode();
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.getFaceCount(0)->getString(), "1");
  EXPECT_EQ(box.getFaceCount(1)->getString(), "2");
  // Both counts rise: four effects, the labels a moment later, only the player's notice.
  gameServer_->push("on_surpass_info", Value::map({{"myWinCnt", 2}, {"robotWinCnt", 3}}));
  // The count itself changes at once, but the label follows later, with the effect. That is why
  // the label still reads "1" just below and "2" after another 0.3 seconds.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return box.getMyWinCount() == 2; }));
  for (int who = 0; who < 2; ++who) {
    EXPECT_NE(box.getFaceAnchor(who)->getChildByName(surpass::kCountEffectName), nullptr) << who;
    EXPECT_NE(box.getCardAnchor(who)->getChildByName(surpass::kCountEffectName), nullptr) << who;
  }
  EXPECT_EQ(box.getFaceCount(0)->getString(), "1");
  seconds(0.3);
  EXPECT_EQ(box.getFaceCount(0)->getString(), "2");
  EXPECT_EQ(box.getCardCount(1)->getString(), "3");
  // There is one bubble for both sides, and when both counts rise the player's notice takes it.
  EXPECT_EQ(box.getBubbleLabel()->getString(), "您的胜局数增加！");
  EXPECT_TRUE(box.isNoticeShowing());
  seconds(3.2);
  EXPECT_FALSE(box.getBubble()->isVisible());
  EXPECT_FALSE(box.isNoticeShowing());
  // No count changes, the opponent did not win the last hand.
  gameServer_->push("on_surpass_info", Value::map({{"myWinCnt", 2}, {"robotWinCnt", 3}, {"robotStatus", -1}}));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return box.isNoticeShowing(); }));
  EXPECT_EQ(box.getBubbleLabel()->getString(), "对手上一局没赢！");
  EXPECT_EQ(box.getFaceAnchor(0)->getChildByName(surpass::kCountEffectName), nullptr);
  seconds(3.2);
  // The same push while the box expands shows nothing.
  box.showMoreInfoAnims();
  gameServer_->push("on_surpass_info", Value::map({{"myWinCnt", 2}, {"robotWinCnt", 3}, {"robotStatus", -1}}));
  // Nothing is expected to change, so there is no condition to wait for and a fixed second passes
  // instead.
  seconds(1.0);
  EXPECT_FALSE(box.isNoticeShowing());
  // The end time passes: the box hides on the next tick.
  now_ += 200;
  seconds(1.1);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(SurpassViewsTest, TheBoxOpensTheProgressDialogWhichFollowsTheCounts) {
  ASSERT_NO_FATAL_FAILURE(connect());
  // Set before the dialog is built, which shows it as the player's name.
  setValue(kNickname, Value("雀神小王"));
  setRecord(record(2));
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  auto& box = *node->getInfoNode();
  // The box and the dialog show the same counts, so the box steps aside while the dialog is open
  // and returns when it closes.
  tapNode(*box.getClickPanel());
  settleDialogs();
  EXPECT_FALSE(box.isVisible());
  auto d = dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId);
  ASSERT_NE(d, nullptr);
  const Rooms r = rooms();
  ASSERT_TRUE(r.higher);
  char condition[256];
  // The expected text is built from the catalogue's room, so it holds whatever that room is
  // called.
  std::snprintf(condition, sizeof condition, "活动时间内，在不低于%s的房间中，胜局数优先高于对手3局者胜出。",
                r.higher->name.c_str());
  EXPECT_EQ(d->getConditionLabel()->getString(), condition);
  EXPECT_EQ(d->getHallLabel()->getString(), r.higher->hallName);
  EXPECT_EQ(d->getTimeLabel()->getString(), "2:05");
  EXPECT_EQ(d->getNameLabel(0)->getString(), "雀神小王");
  EXPECT_EQ(d->getNameLabel(1)->getString(), "六个汉字名...");
  // Not at a counting table: the way to the challenge's room.
  EXPECT_TRUE(d->getGoButton()->isVisible());
  EXPECT_FALSE(d->getConfirmButton()->isVisible());
  // Only the opponent's count rises.
  gameServer_->push("on_surpass_info", Value::map({{"myWinCnt", 1}, {"robotWinCnt", 5}}));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return d->getHimWinCount() == 5; }));
  EXPECT_NE(d->getCountAnchor(1)->getChildByName(surpass::kCountEffectName), nullptr);
  EXPECT_EQ(d->getCountAnchor(0)->getChildByName(surpass::kCountEffectName), nullptr);
  seconds(0.3);
  EXPECT_EQ(d->getCountLabel(1)->getString(), "5");
  EXPECT_EQ(d->getCountLabel(0)->getString(), "1");
  // The prize opens the item card over the dialog, which stays.
  tapNode(*d->getPrizeButton());
  settleDialogs();
  // The last entry of the alert list is the topmost dialog, here the item card.
  EXPECT_NE(std::dynamic_pointer_cast<SignCellInfoLayer>(c->getAlertRootLayer()->getAlertArr().back()), nullptr);
  EXPECT_NE(dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId), nullptr);
  c->getAlertRootLayer()->getAlertArr().back()->close();
  settleDialogs();
  // The rules open above the dialog, which stays, and are recorded.
  tapNode(*d->getHelpButton());
  settleDialogs();
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kSurpassGameRule), nullptr);
  EXPECT_NE(dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId), nullptr);
  EXPECT_NE(stLabels(kLESurpassInfoAlertClick).back().find("规则"), std::string::npos);
  c->getAlertRootLayer()->removeAlertLayerWithId(AlertId::kSurpassGameRule);
  settleDialogs();
  // The go button between hands enters the online table; the box shows again.
  const std::size_t scenes = requests_.size();
  tapNode(*d->getGoButton());
  frames(20);
  EXPECT_EQ(dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId), nullptr);
  ASSERT_EQ(requests_.size(), scenes + 1);
  EXPECT_EQ(requests_.back().name, "GameOnlineScene");
  EXPECT_TRUE(box.isVisible());
  const auto labels = stLabels(kLESurpassInfoAlertClick);
  ASSERT_FALSE(labels.empty());
  EXPECT_NE(labels.back().find("立即前往"), std::string::npos) << labels.back();
}

// ---- the end

TEST_F(SurpassViewsTest, TheEndPushClosesTheProgressDialogAndRaisesTheResult) {
  ASSERT_NO_FATAL_FAILURE(connect());
  struct Case {
    int winFlg;
    const char* main;
    const char* second;
    bool myGrey;
    bool robotGrey;
  };
  // winFlg 1 is the player's win, -1 the opponent's, and 0 a loss for both. The push carries the
  // counts 4 and 1 in all three cases, so the result shown has to come from winFlg and not from
  // comparing the counts.
  for (const Case& k : {Case{1, "恭喜，您获胜了", "奖品已发送至您的邮件", false, true},
                        Case{0, "抱歉，你们都失败了", "", true, true}, Case{-1, "遗憾，您失败了", "", true, false}}) {
    SCOPED_TRACE(k.winFlg);
    setRecord(record(2));
    auto c = enter("ProbeScene");
    auto node = tableNode(c);
    ASSERT_NE(node, nullptr);
    // The dialog is opened first, so that the end has something to close; the label "自动关闭" then
    // shows that it was not closed by a tap.
    tapNode(*node->getInfoNode()->getClickPanel());
    settleDialogs();
    ASSERT_NE(dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId), nullptr);
    gameServer_->push("on_surpass_info",
                      Value::map({{"myWinCnt", 4}, {"robotWinCnt", 1}, {"winFlg", k.winFlg}, {"endFlg", true}}));
    // endFlg turns the stored record to status 3. The result panel waits a little longer: it is
    // not there after 0.5 seconds and is there after 1.2.
    ASSERT_TRUE(
        nettest::pumpUntil(headless(), [&] { return manager().getSurpassGameInfo()["surpassStatus"].asInt() == 3; }));
    seconds(0.5);
    EXPECT_EQ(node->getResultNode(), nullptr);
    seconds(0.7);
    auto result = node->getResultNode();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId), nullptr);
    EXPECT_NE(stLabels(kLESurpassInfoAlertClick).back().find("自动关闭"), std::string::npos);
    EXPECT_FALSE(node->getInfoNode()->isVisible());
    EXPECT_EQ(result->getMainLabel()->getString(), k.main);
    EXPECT_EQ(result->getSecondLabel()->getString(), k.second);
    EXPECT_EQ(result->getMarkAnchor(0)->getChildByName(surpass::kDefeatMarkName) != nullptr, k.myGrey);
    EXPECT_EQ(result->getMarkAnchor(1)->getChildByName(surpass::kDefeatMarkName) != nullptr, k.robotGrey);
    // The defeat marks' nodes exist as soon as the panel does, but the heads turn grey later in
    // the animation, so the colour is checked before and after it.
    EXPECT_FALSE(isGray(*result->getHead(0)));
    seconds(1.5);
    EXPECT_EQ(isGray(*result->getHead(0)), k.myGrey);
    EXPECT_EQ(isGray(*result->getHead(1)), k.robotGrey);
    // Risen into place.
    EXPECT_NEAR(worldBox(*result).getMidY(), screenSize().height / 2.0f, 1.0f);
    // A hand start without a record removes the panel.
    sendMsg(std::string(EVENT_ON_SURPASS_NEWSTART), Value::map());
    frames(1);
    EXPECT_EQ(node->getResultNode(), nullptr);
  }
}

// ---- answers the table acts on by their code

TEST_F(SurpassViewsTest, FailedAnswersOfferTheInvitationAgainAndOnlyASuccessfulCheckClearsTheResult) {
  struct Case {
    std::string_view event;
    int code;
    bool invitesAgain;
  };
  // The answers are sent as events, so no server is needed. A failed sign-up or refusal leaves the
  // invitation open and offers it again; a successful refusal or a failed check must not.
  for (const Case& k :
       {Case{EVENT_RESPONSE_SURPASS_SIGN_UP, 500, true}, Case{EVENT_RESPONSE_SURPASS_REFUSE, 500, true},
        Case{EVENT_RESPONSE_SURPASS_REFUSE, 200, false}, Case{EVENT_RESPONSE_SURPASS_CHECK, 500, false}}) {
    SCOPED_TRACE(std::string(k.event) + " " + std::to_string(k.code));
    // Building the node at status 0 keeps the dialog closed. The record turns to 1 only
    // afterwards, so a dialog seen later was opened by the answer.
    setRecord(record(0));
    auto c = enter("ProbeScene");
    auto node = tableNode(c);
    ASSERT_NE(node, nullptr);
    setRecord(record(1));
    sendMsg(std::string(k.event), Value::map({{"code", k.code}}));
    settleDialogs();
    EXPECT_EQ(dialog<SurpassInviteAlertLayer>(*c, SurpassUINode::kInviteAlertId) != nullptr, k.invitesAgain);
  }
  // The result panel stays through a failed check and goes with a successful one.
  Value over = record(3);
  over.set("winFlg", -1);
  setRecord(over);
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  // Called directly, which avoids the push and the delay before the panel.
  node->onShowSurpassResultLayer();
  frames(2);
  sendMsg(std::string(EVENT_RESPONSE_SURPASS_CHECK), Value::map({{"code", 500}}));
  frames(1);
  EXPECT_NE(node->getResultNode(), nullptr);
  sendMsg(std::string(EVENT_RESPONSE_SURPASS_CHECK), Value::map({{"code", 200}}));
  frames(1);
  EXPECT_EQ(node->getResultNode(), nullptr);
}

// ---- the invitation's texts

TEST_F(SurpassViewsTest, TheInvitationNamesTheHallAndTheLowestCountingRoom) {
  const Rooms r = rooms();
  ASSERT_TRUE(r.lowest && r.higher);
  struct Case {
    std::int64_t hall;
    std::int64_t level;
    std::string text;
  };
  // Level 1 is the lowest, so every room counts and the text says "任意场次". A higher level names the
  // room it starts from. A hall id that is not found falls back to the default text.
  for (const Case& k : {Case{r.higher->hallId, r.higher->roomLevel,
                             "在" + r.higher->hallName + "(不低于" + r.higher->name + ")与其他玩家竞赛"},
                        Case{r.lowest->hallId, 1, "在" + r.lowest->hallName + "(任意场次)与其他玩家竞赛"},
                        Case{999999, 3, SurpassInviteAlertLayer::kDefaultGameText}}) {
    SCOPED_TRACE(k.text);
    Value rec = record(1);
    rec.set("hallId", k.hall);
    rec.set("roomLevel", k.level);
    setRecord(rec);
    auto d = SurpassInviteAlertLayer::create();
    EXPECT_EQ(d->getGameLabel()->getString(), k.text);
    EXPECT_EQ(d->getInviteLabel()->getString(),
              "你获得了一次免费参与超越赢大奖的机会！\n只要胜局数比对手高3局，即可赢得大奖！");
  }
}

// The room list's names are the server's: a room without a name, or names carrying pattern
// characters, are shown as they are.
TEST_F(SurpassViewsTest, TheInvitationShowsTheServersNamesAsTheyAre) {
  const Rooms r = rooms();
  ASSERT_TRUE(r.higher);
  const std::string hallName = r.higher->hallName;
  const std::string roomName = r.higher->name;
  struct Case {
    std::string hall;
    std::string room;
    std::string text;
  };
  // The last case would change if a name were used as a printf pattern, or if a placeholder were
  // replaced in text that already holds a name: "%s", "%d" and "#hall#" have to come out
  // unaltered.
  const Case cases[] = {
      {"血战场", "", "在血战场(不低于)与其他玩家竞赛"},
      {"", "", "在(不低于)与其他玩家竞赛"},
      {"%s%n场", "#hall#%d", "在%s%n场(不低于#hall#%d)与其他玩家竞赛"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    // This writes into the shared catalogue. record() still finds the same room afterwards,
    // because rooms() chooses by level and not by name.
    r.higher->hallName = k.hall;
    r.higher->name = k.room;
    setRecord(record(1));
    auto d = SurpassInviteAlertLayer::create();
    EXPECT_EQ(d->getGameLabel()->getString(), k.text);
  }
  // Later tests read the same catalogue. The loop uses EXPECT and not ASSERT, so a failed case
  // does not skip this restoring.
  r.higher->hallName = hallName;
  r.higher->name = roomName;
}

// ---- pictures

TEST_F(SurpassViewsTest, TheBannerTheBoxAndTheDialogAreDrawn) {
  setRecord(record(0));
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  setRecord(record(1));
  // The record has changed under a standing node, and the reset makes the banner read it; the
  // frames after it let the banner reach its place before pixels are taken.
  node->getInviteNode()->resetData();
  frames(40);
  {
    auto shot = screenshot("surpass_banner");
    ASSERT_TRUE(shot->ok());
    const eng::Rect banner = worldBox(*node->getInviteNode());
    // The dark red banner right of the prize, the green sign-up button.
    EXPECT_TRUE(near(shot->at(banner.getMinX() + 150.0f, banner.getMinY() + 15.0f), {0x7A, 0x1F, 0x1F, 255}, 40));
    const eng::Rect signUp = worldBox(*node->getInviteNode()->getSignUpButton());
    const eng::Color4B green = shot->at(signUp.getMinX() + 10.0f, signUp.getMidY());
    // Button and box are checked by hue, one channel clearly above another, so shading in the
    // sprites does not matter; the flat areas are compared with a colour and a tolerance.
    EXPECT_GT(green.g, green.r + 40) << int(green.r) << "," << int(green.g) << "," << int(green.b);
  }
  setRecord(record(2));
  // Moves the node from the banner to the box for the new status without an answer from a server.
  node->reloadData();
  frames(40);
  {
    auto shot = screenshot("surpass_box");
    ASSERT_TRUE(shot->ok());
    const eng::Rect box = worldBox(*node->getInfoNode());
    const eng::Color4B purple = shot->at(box.getMinX() + 8.0f, box.getMidY() + 20.0f);
    EXPECT_GT(purple.b, purple.g + 40) << int(purple.r) << "," << int(purple.g) << "," << int(purple.b);
  }
  tapNode(*node->getInfoNode()->getClickPanel());
  settleDialogs();
  auto d = dialog<SurpassInfoAlertLayer>(*c, SurpassUINode::kInfoAlertId);
  ASSERT_NE(d, nullptr);
  frames(2);
  {
    auto shot = screenshot("surpass_progress_dialog");
    ASSERT_TRUE(shot->ok());
    const eng::Rect body = worldBox(*d->getRootNode());
    EXPECT_TRUE(near(shot->at(body.getMinX() + 20.0f, body.getMinY() + 100.0f), {0xFC, 0xEB, 0xC7, 255}, 30));
    // The red title band along the top.
    const eng::Color4B band = shot->at(body.getMidX() - 200.0f, body.getMaxY() - 20.0f);
    EXPECT_GT(band.r, band.b + 60) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  }
}

TEST_F(SurpassViewsTest, TheResultPanelIsDrawn) {
  Value rec = record(3);
  rec.set("winFlg", 1);
  setRecord(rec);
  auto c = enter("ProbeScene");
  auto node = tableNode(c);
  ASSERT_NE(node, nullptr);
  node->onShowSurpassResultLayer();
  // Leaves time for the panel to rise into place, since the sample point is taken from its box
  // after this.
  seconds(2.0);
  auto result = node->getResultNode();
  ASSERT_NE(result, nullptr);
  auto shot = screenshot("surpass_result");
  ASSERT_TRUE(shot->ok());
  const eng::Rect panel = worldBox(*result);
  const eng::Color4B purple = shot->at(panel.getMinX() + 20.0f, panel.getMinY() + 90.0f);
  EXPECT_GT(purple.b, purple.g + 40) << int(purple.r) << "," << int(purple.g) << "," << int(purple.b);
  // Its close button removes it.
  tapNode(*result->getCloseButton());
  EXPECT_EQ(node->getResultNode(), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
