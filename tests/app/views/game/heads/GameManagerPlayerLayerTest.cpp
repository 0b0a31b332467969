// The heads layer: widgets per seat direction at their fixed places, uid bindings rebuilt from
// each room record, ready marks and the turn glow from the table record, the chat it plays and
// the fire of the last two players.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/ui/ChatCommonNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/nodes/Label.h"

namespace mj::tableuitest {
namespace {

// Builds the heads layer for a given number of seats and drives it the way a table does: a room
// record binds uids to heads, a table record then sets ready marks and the glow, and chat, fire
// messages and taps follow. Seats are addressed by direction, 0 to 3, while chat and showReady
// take a uid, so the room record has to come first for those. With the usual four players, uids
// kOwnUid, 2, 3 and 4 sit at directions 0, 1, 2 and 3. Sounds are not heard but collected in a
// list that grows through a test.
class HeadsLayerTest : public TableUiTest {
 protected:
  // The top layer has to exist before the layer is created, because it is handed over in the
  // parameters and the chat bubbles are placed on it. The target is set before the layer joins the
  // scene.
  std::shared_ptr<GameManagerPlayerLayer> build(std::int64_t playerCount) {
    top_ = eng::Node::create();
    current_->addChild(top_, 20);
    GameManagerPlayerLayerParams p;
    p.playerCount = playerCount;
    p.topLayer = top_;
    layer_ = GameManagerPlayerLayer::create(std::move(p));
    layer_->setTarget(target_);
    current_->addChild(layer_, 10);
    settle();
    return layer_;
  }

  struct Target : ViewTarget, HeadNodeDidClicked {
    void headNodeDidClicked(GameHeadNode& head) override {
      // A head without a record is noted as uid 0, so a click on an empty seat would still show up
      // in the list.
      clicked.push_back(head.getData() ? head.getData()->getUid() : 0);
    }
    std::vector<std::int64_t> clicked;
  };
  std::shared_ptr<Target> target_ = std::make_shared<Target>();
  std::shared_ptr<eng::Node> top_;
  std::shared_ptr<GameManagerPlayerLayer> layer_;
};

TEST_F(HeadsLayerTest, EveryDirectionHasItsPlaces) {
  struct Case {
    int direction;
    eng::Rect head;
    eng::Vec2 ready;
    eng::Vec2 chat;
    eng::Vec2 face;
    float faceScale;
    bool left;
  };
  // The ready and chat points follow from the head's rectangle. They lie on its inner edge, the
  // right one for directions 0 and 3 and the left one for 1 and 2; ready is at half height, chat
  // at the top. For direction 0 that is x = 180 + 90 = 270, with y = 135 + 45 = 180 and 135 + 90 =
  // 225. For direction 1, x stays 912.75, with y = 228 and 266.25. Changing a rectangle means
  // changing these too.
  const Case cases[] = {
      {0, {180, 135, 90, 90}, {270, 180}, {270, 225}, {569, 180}, 1.0f, true},
      {1, {912.75f, 189.75f, 76.5f, 76.5f}, {912.75f, 228}, {912.75f, 266.25f}, {958, 390}, 0.95f, false},
      {2, {784.75f, 501.75f, 76.5f, 76.5f}, {784.75f, 540}, {784.75f, 578.25f}, {569, 540}, 0.9f, false},
      {3, {201.75f, 492.75f, 76.5f, 76.5f}, {278.25f, 531}, {278.25f, 569.25f}, {180, 386}, 0.95f, true},
  };
  build(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const eng::Rect rect = GameManagerPlayerLayer::getHeadNodeRect(c.direction);
    EXPECT_FLOAT_EQ(rect.origin.x, c.head.origin.x);
    EXPECT_FLOAT_EQ(rect.origin.y, c.head.origin.y);
    EXPECT_FLOAT_EQ(rect.size.width, c.head.size.width);
    EXPECT_EQ(GameManagerPlayerLayer::getReadyNodeCenter(c.direction), c.ready);
    EXPECT_EQ(GameManagerPlayerLayer::getChatCommonNodeCenter(c.direction), c.chat);
    // The widgets stand there: the head drawn over its rectangle.
    const auto head = layer_->getHeadNode(c.direction);
    // The bounding box includes the node's scale. A head is 90 points wide by itself, so the 76.5
    // of the three other seats is a scale of 0.85; the small tolerance takes up the float
    // rounding.
    const eng::Rect drawn = head->getBoundingBox();
    EXPECT_NEAR(drawn.origin.x, c.head.origin.x, 0.01);
    EXPECT_NEAR(drawn.size.height, c.head.size.height, 0.01);
    const auto ready = layer_->getReadyNode(c.direction);
    EXPECT_EQ(ready->getPosition(), c.ready);
    // The anchor is on the side of the head, so the mark grows away from it towards the middle of
    // the table, whatever the width of its picture.
    EXPECT_EQ(ready->getAnchorPoint(), (c.left ? eng::Vec2{0, 0.5f} : eng::Vec2{1, 0.5f}));
    const auto chat = layer_->getChatCommonNode(c.direction);
    EXPECT_EQ(chat->getPosition(), c.chat);
    EXPECT_EQ(chat->getAnchorPoint(), (c.left ? eng::Vec2{0, 1} : eng::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(chat->getRotationAngle(), c.left ? 90.0f : 270.0f);
    const auto face = layer_->getChatFaceNode(c.direction);
    EXPECT_EQ(face->getPosition(), c.face);
    EXPECT_FLOAT_EQ(face->getScale(), c.faceScale);
    EXPECT_EQ(chat->getParent()->getParent(), top_.get()) << "bubbles stand on the UI's top layer";
  }
}

TEST_F(HeadsLayerTest, ATwoSeatTableBindsOnlyTheBottomAndTopPlayers) {
  build(2);
  EXPECT_EQ(layer_->getDirectionList(), (std::vector<int>{0, 2}));
  // A room record with a right-hand player (as a stale record might have): he is not bound.
  auto room = gameRoom(this->room(1, 1), {-1000, -1001});
  std::vector<Value> players = room->getPlayers();
  // The player is added to a copy of the list and a new record is made from it, with a direction
  // that a two-seat table does not have.
  players.push_back(json("{\"uid\":-1002,\"nickname\":\"x\",\"direction\":1}"));
  layer_->resetGameRoomData(std::make_shared<GameRoomData>(room->getRoomData(), players));
  EXPECT_TRUE(layer_->getHeadNodeWithUid(-1000));
  EXPECT_TRUE(layer_->getHeadNodeWithUid(-1001));
  EXPECT_EQ(layer_->getHeadNodeWithUid(-1001), layer_->getHeadNode(2));
  EXPECT_FALSE(layer_->getHeadNodeWithUid(-1002));
  // With no head bound to the uid the chat is dropped whole: the voice stays silent too, not just
  // the bubble.
  layer_->showChatWithData(-1002, ChatData{kChat, 3, Value("没梦游吧，都在等你呢！")});
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(layer_->getHeadNode(2)->getNickname(), "p1");
}

TEST_F(HeadsLayerTest, WithoutARoomRecordEveryHeadEmptiesAndNothingIsBound) {
  build(4);
  layer_->resetGameRoomData(gameRoom(room(2, 2), {kOwnUid, 2, 3, 4}));
  // Makes sure the heads were filled, or the emptiness checked below would prove nothing.
  ASSERT_TRUE(layer_->getHeadNode(3)->getData());
  layer_->resetGameRoomData(nullptr);
  for (int d : {0, 1, 2, 3}) {
    EXPECT_FALSE(layer_->getHeadNode(d)->getData());
    EXPECT_FALSE(layer_->getHeadNode(d)->getNicknameStrip()->isVisible());
  }
  EXPECT_FALSE(layer_->getHeadNodeWithUid(kOwnUid));
}

TEST_F(HeadsLayerTest, ReadyMarksShowBetweenHandsForReadyPlayersAndNoHeadBreathes) {
  build(4);
  const auto r = room(2, 2);
  layer_->resetGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
  // The extra fields go by player index, and an empty text adds none: players 0 and 2 are ready,
  // player 1 is not.
  layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatInit, {"\"ready\":true", "", "\"ready\":true"}));
  EXPECT_TRUE(layer_->getReadyNode(0)->isShowing());
  EXPECT_FALSE(layer_->getReadyNode(1)->isShowing());
  EXPECT_TRUE(layer_->getReadyNode(2)->isShowing());
  // The ready flag stays true here and only the table status differs, so the flag alone must not
  // bring up the mark.
  for (int status : {kSeatLack, kSeatEnd}) {
    layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, status, {"\"ready\":true"}));
    EXPECT_FALSE(layer_->getReadyNode(0)->isShowing()) << status;
  }
  // showReady shows the mark whatever the table state.
  layer_->showReady(3);
  EXPECT_TRUE(layer_->getReadyNode(2)->isShowing());
}

TEST_F(HeadsLayerTest, OnlyThePlayerWhoMustDiscardBreathes) {
  build(4);
  const auto r = room(2, 2);
  layer_->resetGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
  // Player 3 drew and must discard.
  layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {},
                             "\"lastAction\":{\"number\":5,\"uid\":3,\"action\":2,\"nextUids\":[3],\"cards\":[7]}"));
  EXPECT_TRUE(layer_->getHeadNode(2)->isBreathing());
  EXPECT_FALSE(layer_->getHeadNode(0)->isBreathing());
  // His discard: the others may claim it, nobody breathes.
  layer_->resetSeatData(
      seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {},
           "\"lastAction\":{\"number\":6,\"uid\":3,\"action\":4,\"nextUids\":[4,1000007],\"cards\":[7]}"));
  // Being named in nextUids is not enough to breathe: two players are named in this record and all
  // four heads must stay still.
  for (int d : {0, 1, 2, 3}) EXPECT_FALSE(layer_->getHeadNode(d)->isBreathing()) << d;
}

TEST_F(HeadsLayerTest, WhileDealingTableResetsChangeNothingAndTheMarksHide) {
  build(4);
  const auto r = room(2, 2);
  layer_->resetGameRoomData(gameRoom(r, {kOwnUid, 2, 3, 4}));
  layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatInit, {"\"ready\":true"}));
  ASSERT_TRUE(layer_->getReadyNode(0)->isShowing());
  layer_->setIsDealing(true);
  // The mark goes at once, with no new table record needed.
  EXPECT_FALSE(layer_->getReadyNode(0)->isShowing());
  layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {},
                             "\"lastAction\":{\"number\":5,\"uid\":3,\"action\":2,\"nextUids\":[3],\"cards\":[7]}"));
  EXPECT_FALSE(layer_->getHeadNode(2)->isBreathing());
  layer_->setIsDealing(false);
  // The same record is given again once dealing is over. The test relies on this second reset and
  // not on the layer remembering the one it ignored.
  layer_->resetSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {},
                             "\"lastAction\":{\"number\":5,\"uid\":3,\"action\":2,\"nextUids\":[3],\"cards\":[7]}"));
  EXPECT_TRUE(layer_->getHeadNode(2)->isBreathing());
}

TEST_F(HeadsLayerTest, APhraseShowsInTheSendersBubbleAndIsSpokenInTheirVoice) {
  build(4);
  layer_->resetGameRoomData(gameRoom(room(2, 2), {kOwnUid, 2, 3, 4}));
  const auto bubble = layer_->getChatCommonNode(1);
  layer_->showChatWithData(2, ChatData{kChat, 2, Value("快点吧，我等到花儿都谢了！")});
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(bubble->getLabel()->getString(), "快点吧，我等到花儿都谢了！");
  // Player 2 sits at index 1, sex 1: the man's voice.
  EXPECT_EQ(sounds_, std::vector<std::string>{"voice/man/m_common2.mp3"});
  // Just past 3 s, by which time the bubble must have hidden itself.
  wait(3.05);
  EXPECT_FALSE(bubble->isVisible());
  layer_->showChatWithData(kOwnUid, ChatData{kChat, 5, Value("x")});
  // The phrase number picks the file and the speaker's sex the folder and prefix, so phrase 5 from
  // this player gives w_common5. The list still holds the first voice, hence back().
  EXPECT_EQ(sounds_.back(), "voice/woman/w_common5.mp3");
  // Nothing without a uid or a record.
  layer_->showChatWithData(std::nullopt, ChatData{kChat, 1, Value("x")});
  layer_->showChatWithData(2, std::nullopt);
  // Two voices for the two valid phrases: the calls without a uid or a record added none.
  EXPECT_EQ(sounds_.size(), 2u);
}

// A phrase record that carries no words (none, an empty or a blank text, or something that is no
// text) has nothing for the bubble to say: the bubble stays hidden instead of standing empty
// beside the head; the phrase's voice is still spoken.
TEST_F(HeadsLayerTest, APhraseWithoutWordsShowsNoBubble) {
  build(4);
  layer_->resetGameRoomData(gameRoom(room(2, 2), {kOwnUid, 2, 3, 4}));
  const auto bubble = layer_->getChatCommonNode(1);
  struct Case {
    const char* what;
    Value content;
  };
  // Blanks include a line break, so checking for an empty text would not be enough. The number 7
  // must not be turned into the words "7".
  const Case cases[] = {
      {"no content", Value()}, {"an empty text", Value("")}, {"blanks", Value("  \n ")}, {"a number", Value(7)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted anew for each case, because the list keeps the voices of the cases before.
    const std::size_t spoken = sounds_.size();
    layer_->showChatWithData(2, ChatData{kChat, 2, c.content});
    settle();
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(sounds_.size(), spoken + 1) << "the voice of phrase 2";
  }
  // The control case: the same bubble and phrase number do show once there are words, so the
  // content was what kept it hidden.
  layer_->showChatWithData(2, ChatData{kChat, 2, Value("快点吧，我等到花儿都谢了！")});
  EXPECT_TRUE(bubble->isVisible()) << "a phrase with words shows";
}

TEST_F(HeadsLayerTest, AFacePlaysItsAnimationForTwoSecondsAndAnUnknownFaceNothing) {
  build(4);
  layer_->resetGameRoomData(gameRoom(room(2, 2), {kOwnUid, 2, 3, 4}));
  const auto face = layer_->getChatFaceNode(2);
  layer_->showChatWithData(3, ChatData{kFace, 4, Value(0)});
  // One frame lets the animation put up its first picture before it is looked at.
  frames(1);
  EXPECT_TRUE(face->isVisible());
  EXPECT_EQ(frameOf(face->getSprite().get()), "chat_face_04_01.png");
  wait(0.25);
  EXPECT_EQ(frameOf(face->getSprite().get()), "chat_face_04_02.png");
  // With the 0.25 s already waited this makes 2.15 s, just past the two seconds a face lasts.
  wait(1.9);
  // Hiding either the sprite or the node round it counts as gone.
  EXPECT_FALSE(face->getSprite()->isVisible() && face->isVisible());
  const auto other = layer_->getChatFaceNode(1);
  layer_->showChatWithData(2, ChatData{kFace, 99, Value(0)});
  // Passes when no sprite was made and also when there is one without a picture; the first half
  // keeps a missing sprite from being asked for its frame.
  EXPECT_FALSE(other->getSprite() && other->getSprite()->getSpriteFrame());
}

TEST_F(HeadsLayerTest, TheFireBurnsBehindTheListedHeadsUntilItIsHiddenFromAll) {
  build(4);
  // Direction 9 has no head. It must be skipped without spoiling the valid 1 and 3 in the same
  // list.
  sendMsg(GameManagerPlayerLayer::kShowFireEvent, Value::map({{"directions", Value::list({1, 3, 9})}}));
  EXPECT_TRUE(layer_->getHeadNode(1)->getFireSprite());
  EXPECT_TRUE(layer_->getHeadNode(3)->getFireSprite());
  EXPECT_FALSE(layer_->getHeadNode(0)->getFireSprite());
  // An empty list means every head here, not none.
  sendMsg(GameManagerPlayerLayer::kHideFireEvent, Value::map({{"directions", Value::list()}}));
  for (int d : {0, 1, 2, 3}) EXPECT_FALSE(layer_->getHeadNode(d)->getFireSprite()) << d;
  // Off screen the layer no longer listens.
  layer_->removeFromParent();
  sendMsg(GameManagerPlayerLayer::kShowFireEvent, Value::map({{"directions", Value::list({1})}}));
  EXPECT_FALSE(layer_->getHeadNode(1)->getFireSprite());
}

TEST_F(HeadsLayerTest, AClickOnAHeadGoesToTheTarget) {
  build(4);
  layer_->resetGameRoomData(gameRoom(room(2, 2), {kOwnUid, 2, 3, 4}));
  // Taps at the head's place on the screen instead of calling the handler, so the touch has to
  // find the right head. The uids must arrive in the order of the taps.
  tap(centreOf(*layer_->getHeadNode(2)));
  tap(centreOf(*layer_->getHeadNode(0)));
  EXPECT_EQ(target_->clicked, (std::vector<std::int64_t>{3, kOwnUid}));
}

}  // namespace
}  // namespace mj::tableuitest
