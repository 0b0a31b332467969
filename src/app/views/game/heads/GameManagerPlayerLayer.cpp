/*
 * Builds the head, ready mark, chat bubble, chat face and speaker for each direction of the table,
 * then feeds them from room records, table records, chat and bus messages. The getters by
 * direction build a widget on first request and keep it in a map, which init fills.
 * resetGameRoomData lays uid maps over those same widgets, so it has to run before chat or
 * showReady can find a player by uid. resetSeatData works from the direction maps instead and
 * needs no uid binding. The dealing flag gates resetSeatData alone.
 */
#include "app/views/game/heads/GameManagerPlayerLayer.h"

#include <cstdio>

#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/utils/Log.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/ui/ChatCommonNode.h"

namespace mj {

namespace {

// These values are the keys of the widget maps and are compared with the getDirection() of players
// and seat entries and with the directions in the fire message, so all of them must keep the same
// numbering.
constexpr int kBottom = 0;
constexpr int kRight = 1;
constexpr int kTop = 2;
constexpr int kLeft = 3;

// Folds an unknown direction onto the bottom one for placement, so 7 or -1 gets the bottom
// coordinates.
int directionOrBottom(int direction) { return direction >= kBottom && direction <= kLeft ? direction : kBottom; }

}  // namespace

GameManagerPlayerLayer::GameManagerPlayerLayer(GameManagerPlayerLayerParams params) : params_(std::move(params)) {
  // Only a count of exactly 2 gives the two-seat layout; an unset count or any other number gives
  // four directions.
  if (params_.playerCount && *params_.playerCount == 2) {
    directions_ = {kBottom, kTop};
  } else {
    directions_ = {kBottom, kRight, kTop, kLeft};
  }
}

void GameManagerPlayerLayer::init() {
  LayerBase::init();
  rootNode_ = eng::Node::create();
  addChild(rootNode_, 1);
  headsRoot_ = eng::Node::create();
  rootNode_->addChild(headsRoot_, 1);
  readyRoot_ = eng::Node::create();
  rootNode_->addChild(readyRoot_, 1);
  // Bubbles and faces stand above the table menu, on the UI's top layer.
  const auto topLayer = params_.topLayer.lock();
  // If the UI's top layer is unset or already gone, bubbles and faces fall back to this layer's
  // own root, added after the heads' and ready marks' roots.
  eng::Node& top = topLayer ? *topLayer : static_cast<eng::Node&>(*rootNode_);
  chatRoot_ = eng::Node::create();
  top.addChild(chatRoot_, 1);
  faceRoot_ = eng::Node::create();
  top.addChild(faceRoot_, 1);

  // The getters add their widgets to the root nodes, so all the roots must exist by now. They also
  // call the virtual factories, which reach a subclass's override from here but would not from the
  // constructor.
  for (int d : directions_) getHeadNode(d);
  for (int d : directions_) getReadyNode(d);
  for (int d : directions_) getChatCommonNode(d);
  for (int d : directions_) getChatFaceNode(d);
  for (int d : directions_) getSpeaker(d);
}

// ---- placement

GameManagerPlayerLayer::HeadPlace GameManagerPlayerLayer::getHeadNodeCenter(int direction) {
  // Centres are in table points: right is (951, 228), top (823, 540), left (240, 531) and bottom
  // (225, 180). The bottom head alone is drawn at full scale.
  switch (directionOrBottom(direction)) {
    case kRight: return {{1138.0f - 187.0f, 228.0f}, 0.85f};
    case kTop: return {{1138.0f - 315.0f, 640.0f - 100.0f}, 0.85f};
    case kLeft: return {{240.0f, 640.0f - 109.0f}, 0.85f};
    default: return {{225.0f, 180.0f}, 1.0f};
  }
}

// The head's box after scaling, from which the ready mark and bubble positions are derived. Right:
// half is 45 * 0.85 = 38.25, so the origin is (912.75, 189.75) and each side is 76.5. Bottom:
// origin (180, 135), side 90.
eng::Rect GameManagerPlayerLayer::getHeadNodeRect(int direction) {
  const HeadPlace place = getHeadNodeCenter(direction);
  const float half = kHeadBox / 2.0f * place.scale;
  return {place.centre.x - half, place.centre.y - half, kHeadBox * place.scale, kHeadBox * place.scale};
}

// Tests the box's left edge, not its centre. With the present places bottom (180) and left
// (201.75) are on the left side, right (912.75) and top (784.75) are not. Moving a head across the
// centre line also flips the anchors of its ready mark and bubble.
bool GameManagerPlayerLayer::isLeftSide(int direction) { return getHeadNodeRect(direction).origin.x < kTableCentreX; }

// The middle of the head's edge that faces the table's centre: (270, 180) for bottom, (912.75,
// 228) for right.
eng::Vec2 GameManagerPlayerLayer::getReadyNodeCenter(int direction) {
  const eng::Rect r = getHeadNodeRect(direction);
  const float midY = r.origin.y + r.size.height / 2.0f;
  return isLeftSide(direction) ? eng::Vec2{r.origin.x + r.size.width, midY} : eng::Vec2{r.origin.x, midY};
}

// The head's top corner on the side facing the table's centre: (270, 225) for bottom, (912.75,
// 266.25) for right.
eng::Vec2 GameManagerPlayerLayer::getChatCommonNodeCenter(int direction) {
  const eng::Rect r = getHeadNodeRect(direction);
  const float top = r.origin.y + r.size.height;
  return isLeftSide(direction) ? eng::Vec2{r.origin.x + r.size.width, top} : eng::Vec2{r.origin.x, top};
}

GameManagerPlayerLayer::HeadPlace GameManagerPlayerLayer::getChatFaceNodeCenter(int direction) {
  switch (directionOrBottom(direction)) {
    case kRight: return {{1138.0f - 180.0f, 320.0f + 70.0f}, 0.95f};
    case kTop: return {{569.0f, 640.0f - 100.0f}, 0.9f};
    case kLeft: return {{180.0f, 320.0f + 66.0f}, 0.95f};
    default: return {{569.0f, 180.0f}, 1.0f};
  }
}

// ---- widgets

std::shared_ptr<GameHeadNode> GameManagerPlayerLayer::getHeadNode(int direction) {
  if (auto it = heads_.find(direction); it != heads_.end()) return it->second;
  auto head = newHeadNode();
  const HeadPlace place = getHeadNodeCenter(direction);
  head->setAnchorPoint({0.5f, 0.5f});
  head->setScale(place.scale);
  head->setPosition(place.centre);
  head->setIsShowVip(params_.isShowHeadVip);
  // The layer owns the head and the head owns this listener, so a strong capture would form a
  // cycle and neither would be freed.
  std::weak_ptr<GameManagerPlayerLayer> weak = weakSelfAs<GameManagerPlayerLayer>();
  head->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* head = dynamic_cast<GameHeadNode*>(&button); self && head) self->headNodeDidClicked(*head);
  });
  headsRoot_->addChild(head, 1);
  heads_[direction] = head;
  return head;
}

std::shared_ptr<GameReadyNode> GameManagerPlayerLayer::getReadyNode(int direction) {
  if (auto it = readies_.find(direction); it != readies_.end()) return it->second;
  auto ready = newReadyNode();
  ready->setScale(getHeadNodeCenter(direction).scale);
  // Anchored by the edge that touches the head, so the mark extends towards the table's centre
  // whatever its width.
  ready->setAnchorPoint(isLeftSide(direction) ? eng::Vec2{0.0f, 0.5f} : eng::Vec2{1.0f, 0.5f});
  ready->setPosition(getReadyNodeCenter(direction));
  readyRoot_->addChild(ready, 2);
  readies_[direction] = ready;
  return ready;
}

std::shared_ptr<ChatCommonNode> GameManagerPlayerLayer::getChatCommonNode(int direction) {
  if (auto it = chats_.find(direction); it != chats_.end()) return it->second;
  const bool left = isLeftSide(direction);
  auto chat = left ? newChatCommonNode({35, 20, 1, 1}, 90.0f) : newChatCommonNode({5, 20, 1, 1}, 270.0f);
  chat->setScale(getHeadNodeCenter(direction).scale);
  // Pins the bubble's top corner nearest the head to the head's own top corner; the side must
  // agree with getChatCommonNodeCenter.
  chat->setAnchorPoint(left ? eng::Vec2{0.0f, 1.0f} : eng::Vec2{1.0f, 1.0f});
  chat->setPosition(getChatCommonNodeCenter(direction));
  chat->setGiveWayTo(params_.controlsShown);
  chatRoot_->addChild(chat, 4);
  chats_[direction] = chat;
  return chat;
}

std::shared_ptr<ChatFaceAnimateNode> GameManagerPlayerLayer::getChatFaceNode(int direction) {
  if (auto it = faces_.find(direction); it != faces_.end()) return it->second;
  auto face = newChatFaceNode();
  const HeadPlace place = getChatFaceNodeCenter(direction);
  face->setScale(place.scale);
  face->setAnchorPoint({0.5f, 0.5f});
  face->setPosition(place.centre);
  faceRoot_->addChild(face, 4);
  faces_[direction] = face;
  return face;
}

std::shared_ptr<GameSpeaker> GameManagerPlayerLayer::getSpeaker(int direction) {
  if (auto it = speakers_.find(direction); it != speakers_.end()) return it->second;
  auto speaker = newSpeaker();
  // A speaker is given no place and no parent node, so the maps of this layer are what hold it
  // here.
  speakers_[direction] = speaker;
  return speaker;
}

std::shared_ptr<GameHeadNode> GameManagerPlayerLayer::newHeadNode() { return GameHeadNode::create(); }
std::shared_ptr<GameReadyNode> GameManagerPlayerLayer::newReadyNode() { return GameReadyNode::create(); }
std::shared_ptr<ChatCommonNode> GameManagerPlayerLayer::newChatCommonNode(eng::Rect rect, float rotation) {
  return ChatCommonNode::create(rect, rotation);
}
std::shared_ptr<ChatFaceAnimateNode> GameManagerPlayerLayer::newChatFaceNode() { return ChatFaceAnimateNode::create(); }
std::shared_ptr<GameSpeaker> GameManagerPlayerLayer::newSpeaker() { return GameSpeaker::create(); }

namespace {

template <class Map>
typename Map::mapped_type findByUid(const Map& map, std::int64_t uid) {
  auto it = map.find(uid);
  return it == map.end() ? nullptr : it->second;
}

// Builds a fresh uid map whose values are the widgets already in the direction map; nothing is
// created. Null players and players whose direction has no widget are left out. Two players with
// one direction would both be bound to the same widget.
template <class ByUid, class ByDirection>
ByUid bindByUid(const ByDirection& byDirection, const std::vector<GameRoomData::PlayerPtr>& players) {
  ByUid byUid;
  for (const auto& player : players) {
    if (!player) continue;
    if (auto it = byDirection.find(player->getDirection()); it != byDirection.end())
      byUid[player->getUid()] = it->second;
  }
  return byUid;
}

}  // namespace

std::shared_ptr<GameHeadNode> GameManagerPlayerLayer::getHeadNodeWithUid(std::int64_t uid) const {
  return findByUid(headsByUid_, uid);
}
std::shared_ptr<GameReadyNode> GameManagerPlayerLayer::getReadyNodeWithUid(std::int64_t uid) const {
  return findByUid(readiesByUid_, uid);
}
std::shared_ptr<ChatCommonNode> GameManagerPlayerLayer::getChatCommonNodeWithUid(std::int64_t uid) const {
  return findByUid(chatsByUid_, uid);
}
std::shared_ptr<ChatFaceAnimateNode> GameManagerPlayerLayer::getChatFaceNodeWithUid(std::int64_t uid) const {
  return findByUid(facesByUid_, uid);
}
std::shared_ptr<GameSpeaker> GameManagerPlayerLayer::getSpeakerWithUid(std::int64_t uid) const {
  return findByUid(speakersByUid_, uid);
}

// ---- reloads

void GameManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  std::vector<GameRoomData::PlayerPtr> players;
  if (gameRoomData) {
    players = gameRoomData->getPlayerDataArr();
  } else {
    print_app("GameManagerPlayerLayer: no room record; every head is cleared");
  }
  // Each map is replaced whole, so uids of players who left stop resolving. Without a room record
  // the player list is empty and so are all five maps.
  headsByUid_ = bindByUid<ByUid<GameHeadNode>>(heads_, players);
  readiesByUid_ = bindByUid<ByUid<GameReadyNode>>(readies_, players);
  chatsByUid_ = bindByUid<ByUid<ChatCommonNode>>(chats_, players);
  facesByUid_ = bindByUid<ByUid<ChatFaceAnimateNode>>(faces_, players);
  speakersByUid_ = bindByUid<ByUid<GameSpeaker>>(speakers_, players);

  // Returns the first player found in the direction, or null for an empty seat. Null is passed on
  // to resetData, which empties the head, and leaves the speaker's sex unset.
  const auto playerAt = [&players](int direction) -> GameRoomData::PlayerPtr {
    for (const auto& player : players) {
      if (player && player->getDirection() == direction) return player;
    }
    return nullptr;
  };
  for (const auto& [direction, head] : heads_) head->resetData(playerAt(direction));
  for (const auto& [direction, speaker] : speakers_) {
    const auto player = playerAt(direction);
    speaker->setSex(player ? std::optional<std::int64_t>(player->getSex()) : std::nullopt);
  }
}

void GameManagerPlayerLayer::resetSeatData(const SeatData::Ptr& seatData) {
  // Returns before anything is touched, so the turn glow also stays as it was until a reset that
  // comes after dealing ends.
  if (isDealing_) return;
  std::map<int, std::shared_ptr<SeatPlayerCardsData>> entries;
  std::optional<int> status;
  std::optional<std::int64_t> turnUid;
  if (seatData) {
    for (const auto& entry : seatData->getPlayerCardsDataArr()) {
      // If two entries share a direction, the later one wins.
      if (entry) entries[entry->getDirection()] = entry;
    }
    status = seatData->getStatus();
    turnUid = seatData->getCurrentActionUid();
  }
  for (const auto& [direction, ready] : readies_) {
    auto it = entries.find(direction);
    // An unset status equals no value, so a null table record hides every ready mark here and
    // stops every glow below.
    const bool show = status == kSeatInit && it != entries.end() && it->second->getReady();
    if (show) {
      ready->show();
    } else {
      ready->hide();
    }
  }
  for (const auto& [direction, head] : heads_) {
    auto it = entries.find(direction);
    // The glow needs the playing status, a turn uid and an entry in this direction with that uid.
    // At most states between turns one of these fails and the glow stops.
    const bool breathe = status == kSeatPlaying && turnUid && it != entries.end() && it->second->getUid() == *turnUid;
    if (breathe) {
      head->startBreathe();
    } else {
      head->stopBreathe();
    }
  }
}

void GameManagerPlayerLayer::showChatWithData(std::optional<std::int64_t> uid, const std::optional<ChatData>& chat) {
  print_app("GameManagerPlayerLayer showChatWithData uid %s", uid ? std::to_string(*uid) : std::string("none"));
  if (!uid || !chat) return;
  if (chat->type == kChat) {
    if (auto bubble = getChatCommonNodeWithUid(*uid)) {
      // Content that is not a string reaches the bubble as an empty optional. The bubble and the
      // voice are looked up separately, so either can go ahead without the other.
      bubble->playAnim(chat->content.isString() ? std::optional<std::string>(chat->content.str()) : std::nullopt);
    }
    if (auto speaker = getSpeakerWithUid(*uid)) speaker->speakCommon(chat->tagId);
    return;
  }
  if (chat->type == kFace) {
    const auto* row = excel::ChatTables::shared().face(chat->tagId);
    auto face = getChatFaceNodeWithUid(*uid);
    if (!row || !face) return;
    char name[24];
    // The id is padded to two digits: 7 gives "chat_face_07" and 12 gives "chat_face_12". The
    // prefix takes 10 characters, which leaves room for 13 more and the terminator; snprintf cuts
    // anything longer.
    std::snprintf(name, sizeof name, "chat_face_%02lld", static_cast<long long>(row->id));
    face->playAnim(name, static_cast<int>(row->first), static_cast<int>(row->last));
  }
}

void GameManagerPlayerLayer::showReady(std::int64_t uid) {
  if (auto ready = getReadyNodeWithUid(uid)) ready->show();
}

void GameManagerPlayerLayer::hideReadyNode() {
  for (const auto& [direction, ready] : readies_) ready->hide();
}

void GameManagerPlayerLayer::setIsDealing(bool dealing) {
  if (dealing == isDealing_) return;
  isDealing_ = dealing;
  // Marks are hidden as dealing starts. When it ends nothing is shown again here; the next
  // resetSeatData decides.
  if (dealing) hideReadyNode();
}

void GameManagerPlayerLayer::resetHeadBuffInfo(int direction, const std::optional<BuffCountList>& list) {
  // Looks in the map rather than calling getHeadNode, so a direction without a head is ignored
  // instead of having one built.
  if (auto it = heads_.find(direction); it != heads_.end()) it->second->resetBuffInfo(list);
}

void GameManagerPlayerLayer::headNodeDidClicked(GameHeadNode& head) {
  auto holder = getTarget();
  // A click is dropped when the target does not implement HeadNodeDidClicked.
  if (auto* report = targetAs<HeadNodeDidClicked>()) report->headNodeDidClicked(head);
}

// ---- the fire of the last two players

void GameManagerPlayerLayer::handleShowHeadFireEffect(const Value& msg) {
  const Value& directions = msg["directions"];
  if (!directions.isList()) return;
  for (const Value& d : directions.items()) {
    const std::int64_t direction = d.asInt(-1);
    // The range is checked on the 64-bit value, before the narrowing cast. An item that yields no
    // integer becomes -1 and is skipped.
    if (direction >= kBottom && direction <= kLeft) getHeadNode(static_cast<int>(direction))->addFireEffect();
  }
}

void GameManagerPlayerLayer::handleHideHeadFireEffect(const Value&) {
  for (const auto& [direction, head] : heads_) head->removeFireEffect();
}

void GameManagerPlayerLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  std::weak_ptr<GameManagerPlayerLayer> weak = weakSelfAs<GameManagerPlayerLayer>();
  // Both handlers hold the layer weakly, so a message arriving after it is gone does nothing.
  // onExitTransitionStart removes them, which keeps a later entry from registering them twice.
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->handleShowHeadFireEffect(e.msg);
      },
      kShowFireEvent);
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->handleHideHeadFireEffect(e.msg);
      },
      kHideFireEvent);
}

void GameManagerPlayerLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
