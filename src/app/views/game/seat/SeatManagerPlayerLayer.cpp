/*
 * Builds the parts of each seat in use, keeps them in maps keyed by direction, and routes room
 * refreshes, seat refreshes and table actions to them. init must come first, since the maps stay
 * empty until then and every lookup gives null. resetGameRoomData and resetSeatData then bind uids
 * to directions; showAction and speakAction go from uid to direction to part, so an action for a
 * uid not yet bound shows no word and makes no sound. Two flags decide when the ting flags may
 * change: isDealing_ makes seat refreshes do nothing, and tingAnimating_ holds visibility still
 * while a ting word plays.
 */
#include "app/views/game/seat/SeatManagerPlayerLayer.h"

#include <random>

#include "app/DisplayTable.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The places below are offsets from the table's centre or from its right and top edges, so most of
// them move along when displayTable changes.
constexpr float kCx = static_cast<float>(displayTable.cx);
constexpr float kCy = static_cast<float>(displayTable.cy);
constexpr float kRight = static_cast<float>(displayTable.right);
constexpr float kTop = static_cast<float>(displayTable.top);

// The distribution keeps nothing between calls; the state is in uiKit's generator, so each toss
// advances the sequence for whoever else draws from it.
bool coin() { return std::uniform_int_distribution<int>(0, 1)(uiKit().random()) == 1; }

}  // namespace

// Ids run in blocks: 1-9, 10-18, 19-27, then seven single tiles 28-34. Id 14 gives n = 14 - 9 = 5
// and "5tiao"; id 10 gives n = 1, so "1tiao" or, with `second`, "1tiao2"; id 27 gives "9tong". Any
// id outside 1-34 gives an empty name, which speakCard takes as nothing to say.
std::string tileClipName(int id, bool second) {
  if (id >= 1 && id <= 9) return std::to_string(id) + "w";
  if (id >= 10 && id <= 18) {
    const int n = id - 9;
    return std::to_string(n) + "tiao" + (n == 1 && second ? "2" : "");
  }
  if (id >= 19 && id <= 27) return std::to_string(id - 18) + "tong";
  switch (id) {
    case 28: return "east";
    case 29: return "south";
    case 30: return "west";
    case 31: return second ? "north2" : "north";
    case 32: return "red";
    case 33: return second ? "green2" : "green";
    case 34: return "white";
    default: return {};
  }
}

// The parts come from virtual new... hooks, so a derived layer can replace them; this works
// because they are called here and not in the constructor, where a derived override would not be
// reached.
void SeatManagerPlayerLayer::init() {
  addPlist(kTablePublicPlist);
  rootNode_ = eng::Node::create();
  rootNode_->setName("managerRoot");
  addChild(rootNode_);
  actionContainer_ = eng::Node::create();
  actionContainer_->setName("actionAnims");
  rootNode_->addChild(actionContainer_, 9);
  titleContainer_ = eng::Node::create();
  titleContainer_->setName("titleAnims");
  addChild(titleContainer_, 1);
  // The bottom layer is held weakly. When it is gone the flags get no parent here, yet they are
  // still kept in tingFlags_ and found by lookups.
  auto bottom = params_.bottomLayer.lock();
  for (int direction : getDirectionList()) {
    auto flag = newTingFlagNode(direction);
    // The flag waits hidden at its resting place and scale, so a seat refresh has only to switch
    // its visibility.
    const Place rest = getTingFlagNodeCenter(direction, false);
    flag->setPosition(rest.point);
    flag->setScale(rest.scale);
    flag->setVisible(false);
    if (bottom) bottom->addChild(flag, 3);
    tingFlags_[direction] = flag;

    auto action = newActionAnimateNode();
    const Place at = getActionAnimateNodeCenter(direction);
    action->setPosition(at.point);
    action->setScale(at.scale);
    actionContainer_->addChild(action, 3);
    actionAnims_[direction] = action;

    auto title = newTitleAnimateNode();
    const Rect head = getHeadNodeRect(direction);
    // The side already includes the head's scale, so it is halved without scaling again: 76.5 / 2
    // = 38.25 for the right seat, whose title then stands at y = 228 + 38.25 = 266.25.
    const float half = head.side / 2;
    // The anchor is the title's edge that faces the head, so a title of any size grows away from
    // it: upwards at the right seat, to the left at the top, downwards at the left and to the
    // right at the bottom.
    switch (direction) {
      case kRightIndex:
        title->setScale(0.7f);
        title->setAnchorPoint({0.5f, 0.0f});
        title->setPosition(head.centre.x, head.centre.y + half);
        break;
      case kTopIndex:
        title->setScale(0.6f);
        title->setAnchorPoint({1.0f, 0.5f});
        title->setPosition(head.centre.x - half, head.centre.y);
        break;
      case kLeftIndex:
        title->setScale(0.7f);
        title->setAnchorPoint({0.5f, 1.0f});
        // A further 20 x 0.85 = 17 keeps the title clear below the head's edge, which puts it at
        // kTop - 109 - 38.25 - 17 = kTop - 164.25.
        title->setPosition(head.centre.x, head.centre.y - half - 20 * 0.85f);
        break;
      default:
        title->setScale(0.74f);
        title->setAnchorPoint({0.0f, 0.5f});
        title->setPosition(head.centre.x + half, head.centre.y);
        break;
    }
    titleContainer_->addChild(title, 4);
    titleAnims_[direction] = title;
    speakers_[direction] = newSpeaker();
  }
}

// Two players sit opposite each other. Any other count, and a count that is not set, gives all
// four directions. init builds parts for this list alone, so at two players the lookups for right
// and left return null.
std::vector<int> SeatManagerPlayerLayer::getDirectionList() const {
  if (params_.playerCount.value_or(4) == 2) return {kBottomIndex, kTopIndex};
  return {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
}

// `side` is the size on the table with `scale` already applied: 90 x 0.85 = 76.5. Multiplying it
// by `scale` again would shrink the head twice.
SeatManagerPlayerLayer::Rect SeatManagerPlayerLayer::getHeadNodeRect(int direction) {
  switch (direction) {
    case kRightIndex: return {{kRight - 187, 228}, 76.5f, 0.85f};
    case kTopIndex: return {{kRight - 315, kTop - 100}, 76.5f, 0.85f};
    case kLeftIndex: return {{240, kTop - 109}, 76.5f, 0.85f};
    default: return {{225, 180}, 90.0f, 1.0f};
  }
}

// `start` picks where the flight begins, otherwise the resting place nearer the centre. The bottom
// flag, for example, goes from kCy - 135 at scale 1 up to kCy - 22 at scale 0.58. An unknown
// direction counts as bottom, as in the other place tables.
SeatManagerPlayerLayer::Place SeatManagerPlayerLayer::getTingFlagNodeCenter(int direction, bool start) {
  switch (direction) {
    case kRightIndex: return start ? Place{{kCx + 250, kCy + 60}, 0.9f} : Place{{kCx + 85, kCy + 60}, 0.5f};
    case kTopIndex: return start ? Place{{kCx, kCy + 200}, 0.8f} : Place{{kCx, kCy + 125}, 0.48f};
    case kLeftIndex: return start ? Place{{kCx - 250, kCy + 60}, 0.9f} : Place{{kCx - 85, kCy + 60}, 0.5f};
    default: return start ? Place{{kCx, kCy - 135}, 1.0f} : Place{{kCx, kCy - 22}, 0.58f};
  }
}

SeatManagerPlayerLayer::Place SeatManagerPlayerLayer::getActionAnimateNodeCenter(int direction) {
  switch (direction) {
    case kRightIndex: return {{kCx + 300, kCy + 60}, 0.9f};
    case kTopIndex: return {{kCx, kTop - 120}, 0.8f};
    case kLeftIndex: return {{kCx - 300, kCy + 60}, 0.9f};
    default: return {{kCx, 200}, 1.0f};
  }
}

SeatManagerPlayerLayer::Place SeatManagerPlayerLayer::getRealTimeSettleAnimateNodeCenter(int direction) {
  switch (direction) {
    case kRightIndex: return {{kRight - 240, kCy + 50}, 0.9f};
    case kTopIndex: return {{kCx, kTop - 130}, 0.85f};
    case kLeftIndex: return {{240, kCy + 50}, 0.85f};
    default: return {{kCx, 200}, 1.0f};
  }
}

// The side seats share one picture, mirrored for the left one; bottom and top share the other
// picture as it is.
std::shared_ptr<eng::Sprite> SeatManagerPlayerLayer::newTingFlagNode(int direction) {
  const bool vertical = direction == kBottomIndex || direction == kTopIndex;
  auto flag = newSprite(vertical ? "#table_public_center_ting_1.png" : "#table_public_center_ting_2.png");
  flag->setName("tingFlag");
  if (direction == kLeftIndex) flag->setFlippedX(true);
  return flag;
}

std::shared_ptr<SeatActionAnimateNode> SeatManagerPlayerLayer::newActionAnimateNode() {
  return SeatActionAnimateNode::create();
}
std::shared_ptr<SeatTitleAnimateNode> SeatManagerPlayerLayer::newTitleAnimateNode() {
  return SeatTitleAnimateNode::create();
}
std::shared_ptr<GameSpeaker> SeatManagerPlayerLayer::newSpeaker() { return GameSpeaker::create(); }

// Meant for derived layers that supply the factory. Directions that already have a mark are
// skipped, so a second call adds no duplicates. The first null from the factory ends the loop,
// which with this class's own factory means that nothing is made.
void SeatManagerPlayerLayer::initRealTimeSettleAnimateNode() {
  for (int direction : getDirectionList()) {
    if (settleAnims_.count(direction)) continue;
    auto mark = newRealTimeSettleAnimateNode();
    if (!mark) return;
    const Place at = getRealTimeSettleAnimateNodeCenter(direction);
    mark->setPosition(at.point);
    mark->setScale(at.scale);
    rootNode_->addChild(mark, 10);
    settleAnims_[direction] = mark;
  }
}

template <class Map>
static auto partOf(const Map& map, int direction) -> typename Map::mapped_type {
  // find is used instead of operator[], which would insert an empty entry and cannot be called on
  // a const map. A missing direction gives a null pointer, so callers must test the result.
  auto it = map.find(direction);
  return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<eng::Sprite> SeatManagerPlayerLayer::getTingFlagNode(int direction) const {
  return partOf(tingFlags_, direction);
}
std::shared_ptr<SeatActionAnimateNode> SeatManagerPlayerLayer::getActionAnimateNode(int direction) const {
  return partOf(actionAnims_, direction);
}
std::shared_ptr<SeatTitleAnimateNode> SeatManagerPlayerLayer::getTitleAnimateNode(int direction) const {
  return partOf(titleAnims_, direction);
}
std::shared_ptr<GameSpeaker> SeatManagerPlayerLayer::getSpeaker(int direction) const {
  return partOf(speakers_, direction);
}
std::shared_ptr<SeatRealTimeSettleAnimateNode> SeatManagerPlayerLayer::getRealTimeSettleAnimateNode(
    int direction) const {
  return partOf(settleAnims_, direction);
}

// Both a missing uid and an unbound one fall back to bottom. Callers that must tell a stranger
// from the bottom player use boundDirectionOf or look in uidDirection_ themselves, as playWord and
// speak do.
int SeatManagerPlayerLayer::directionOf(std::optional<std::int64_t> uid) const {
  if (!uid) return kBottomIndex;
  auto it = uidDirection_.find(*uid);
  return it == uidDirection_.end() ? kBottomIndex : it->second;
}

std::optional<int> SeatManagerPlayerLayer::boundDirectionOf(std::int64_t uid) const {
  auto it = uidDirection_.find(uid);
  if (it == uidDirection_.end()) return std::nullopt;
  return it->second;
}

// An unset game type equals none of the three, so this is false until setGameType has been given
// one of them.
bool SeatManagerPlayerLayer::isRaVaravGame() const {
  return gameType_ == kRaVaravXueLiuGame || gameType_ == kRaVaravFengKuangGame || gameType_ == kRaVaravXueZhanGame;
}

// Rebuilds the bindings from nothing, so players who left lose theirs. Without a room it logs a
// warning and still clears, leaving no uid bound until the next refresh.
void SeatManagerPlayerLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool isDeal) {
  std::vector<GameRoomData::PlayerPtr> players;
  if (room) {
    players = room->getPlayerDataArr();
  } else {
    print_app("Warning: SeatManagerPlayerLayer:resetGameRoomData without room data");
  }
  uidDirection_.clear();
  // Every voice is reset first; otherwise a seat that is now empty would keep the sex of the
  // player who sat there.
  for (auto& [direction, speaker] : speakers_) speaker->setSex(std::nullopt);
  for (const auto& player : players) {
    if (!player) continue;
    const int direction = player->getDirection();
    uidDirection_[player->getUid()] = direction;
    if (auto speaker = getSpeaker(direction)) speaker->setSex(player->getSex());
  }
  if (isDeal) showPlayerTitleAnimate(players);
}

void SeatManagerPlayerLayer::showPlayerTitleAnimate(const std::vector<GameRoomData::PlayerPtr>& players) {
  for (const auto& player : players) {
    if (!player || player->getNewtitle() <= 0) continue;
    auto title = getTitleAnimateNode(player->getDirection());
    if (!title) {
      print_app("Warning: SeatManagerPlayerLayer: no title part for direction %d", player->getDirection());
      continue;
    }
    title->playAnim(player->getNewtitle());
  }
}

// During the deal nothing is updated, neither bindings nor flags. Otherwise bindings are added or
// overwritten without clearing, so those of the room refresh stay for uids the seat data does not
// mention.
void SeatManagerPlayerLayer::resetSeatData(const SeatData::Ptr& seat, bool) {
  if (isDealing_) return;
  if (seat) {
    for (const auto& cards : seat->getPlayerCardsDataArr()) {
      if (cards) uidDirection_[cards->getUid()] = cards->getDirection();
    }
  }
  refreshTingFlags(seat);
}

void SeatManagerPlayerLayer::refreshTingFlags(const SeatData::Ptr& seat) {
  // showAction has hidden the actor's flag for the ting word; a refresh now would show it at its
  // resting place before it has flown there.
  if (tingAnimating_) return;
  // Without seat data, or in any other status, `ting` stays false for each direction and all flags
  // are hidden.
  const bool playing = seat && seat->getStatus() == kSeatPlaying;
  for (auto& [direction, flag] : tingFlags_) {
    bool ting = false;
    if (playing) {
      if (auto cards = seat->getPlayerCardsDataWithDirection(direction)) ting = cards->getTing();
    }
    flag->setVisible(ting);
  }
}

// Starting a deal hides the flags at once. Ending it does not bring them back; that waits for the
// next resetSeatData.
void SeatManagerPlayerLayer::setIsDealing(bool dealing) {
  if (dealing == isDealing_) return;
  isDealing_ = dealing;
  if (dealing) hideTingFlagNode();
}

void SeatManagerPlayerLayer::hideTingFlagNode() {
  for (auto& [direction, flag] : tingFlags_) flag->setVisible(false);
}

// `done` runs in every case that ends without a word, and then at once, before this returns.
// Callers can rely on it to undo their state, but must set that state before the call.
std::shared_ptr<eng::Node> SeatManagerPlayerLayer::playWord(std::optional<std::int64_t> uid, const std::string& layout,
                                                            std::function<void()> done) {
  auto part = getActionAnimateNode(directionOf(uid));
  // directionOf would turn an unbound uid into bottom and show the word on the wrong seat, so such
  // a uid is refused here. A missing uid is let through and plays at the bottom.
  if (!part || (uid && !uidDirection_.count(*uid))) {
    if (done) done();
    return nullptr;
  }
  return part->playAnimWithLayout(layout, std::move(done));
}

void SeatManagerPlayerLayer::postSeatAnim(std::string_view event, int direction, std::optional<int> card) {
  // "card" is left out of the message altogether when there is none, so a receiver has to test for
  // it.
  Value data = Value::map({{"targetDir", direction}, {"isRaVaravGame", isRaVaravGame()}});
  if (card) data.set("card", *card);
  sendMsg(event, data);
}

void SeatManagerPlayerLayer::showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (!seat || !action) {
    print_app("SeatManagerPlayerLayer:showAction without seat data or action");
    return;
  }
  const std::int64_t actor = action->getUid();
  switch (action->getAction()) {
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kQiangGangWin:
    case MjAction::kDiscardGangWin:
    case MjAction::kGangDrawWin:
    case MjAction::kWin:
      // Each winner is handled by the code of its own win, not by that of the action. Two winners
      // on one discard thus give two words and two "show_fangpao_anim" messages for the same
      // feeding seat. A kGangDrawWin shows its word and posts nothing.
      for (const SeatWinData& win : action->getWinDataArr()) {
        const auto code = static_cast<MjAction>(win.getAction());
        const bool self = code == MjAction::kGangDrawWin || code == MjAction::kDrawWin;
        playWord(win.getUid(), self ? "node_table_zimo_fonts" : "node_table_hu_fonts");
        if (code == MjAction::kDrawWin || code == MjAction::kQiangGangWin) {
          postSeatAnim("show_hupai_anim", directionOf(win.getUid()));
        } else if (code == MjAction::kChowWin || code == MjAction::kDiscardGangWin) {
          postSeatAnim("show_fangpao_anim", directionOf(action->getFromUid()));
        }
      }
      break;
    case MjAction::kChow:
      playWord(actor, "node_table_chi_fonts");
      postSeatAnim("show_shangpai_anim", directionOf(actor));
      break;
    case MjAction::kPeng:
      playWord(actor, "node_table_peng_fonts");
      postSeatAnim("show_shangpai_anim", directionOf(actor));
      break;
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang: {
      const bool concealed = action->getAction() == MjAction::kAnGang;
      // playWord returns null when the actor has no seat part, and then there is no word to hang
      // the effect on. The order -1 draws the effect behind the word.
      if (auto word = playWord(actor, concealed ? "node_table_angang_fonts" : "node_table_gang_fonts")) {
        if (concealed) {
          word->addChild(SeatAnGangAnim::create(), -1);
        } else {
          word->addChild(SeatMingGangAnim::create(), -1);
        }
      }
      // The tile id goes along for kMingGang alone; the other two gangs post without a card.
      std::optional<int> card;
      if (action->getAction() == MjAction::kMingGang) card = action->getFirstCardId();
      postSeatAnim("show_shangpai_anim", directionOf(actor), card);
      break;
    }
    case MjAction::kTing: {
      if (auto flag = getTingFlagNode(directionOf(actor))) flag->setVisible(false);
      // This must be set before playWord, which may call the callback at once. Set afterwards, it
      // would stay true and block the flags' refresh from then on.
      tingAnimating_ = true;
      // The callback holds the layer weakly, so a word still playing does not keep the layer
      // alive, and one that ends after the layer is gone does nothing.
      std::weak_ptr<SeatManagerPlayerLayer> weak = weakSelfAs<SeatManagerPlayerLayer>();
      playWord(actor, "node_table_ting_fonts", [weak, actor] {
        auto self = weak.lock();
        if (!self) return;
        self->tingAnimating_ = false;
        self->playTingFlagNodeAnimate(actor);
      });
      break;
    }
    case MjAction::kDouble: playWord(actor, "node_table_jiabei_fonts"); break;
    case MjAction::kDiscard: showDiscardAction(seat, action); break;
    default: break;
  }
}

void SeatManagerPlayerLayer::playTingFlagNodeAnimate(std::int64_t uid) {
  const int direction = directionOf(uid);
  auto flag = getTingFlagNode(direction);
  if (!flag) return;
  auto bottom = params_.bottomLayer.lock();
  const Place start = getTingFlagNodeCenter(direction, true);
  const Place rest = getTingFlagNodeCenter(direction, false);
  // An earlier flight may still be running. Stopping it can leave the flag half turned and half
  // scaled, so position, scale and rotation are all set anew below.
  flag->stopAllActions();
  // For the flight the flag moves from the bottom layer into this one at order 20, above the
  // containers added here. The same resting point serves under both parents, so the two layers
  // need matching coordinates.
  if (flag->getParent()) flag->reparent(*this, 20);
  flag->setPosition(start.point);
  flag->setScale(start.scale);
  flag->setRotation(0);
  flag->setVisible(true);
  std::weak_ptr<eng::Sprite> weakFlag = flag;
  std::weak_ptr<eng::Node> weakBottom = bottom;
  // Five full turns (1800 / 360) in 0.5 s, a pause of 0.05 s, then move and shrink together in 0.1
  // s: 0.65 s in all. Going back to the bottom layer must come last, or the flag would drop
  // beneath the table's parts in mid-flight.
  flag->runAction(eng::Sequence::create(
      {eng::RotateTo::create(0.5, 1800), eng::DelayTime::create(0.05),
       eng::Spawn::create({eng::MoveTo::create(0.1, rest.point), eng::ScaleTo::create(0.1, rest.scale)}),
       eng::CallFunc::create([weakFlag, weakBottom] {
         auto f = weakFlag.lock();
         auto b = weakBottom.lock();
         // Nothing is moved when the flag or the bottom layer is gone, or when the flag is already
         // there. Order 3 is the one init gave it.
         if (f && b && f->getParent() != b.get()) f->reparent(*b, 3);
       })}));
}

void SeatManagerPlayerLayer::speakAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (!seat || !action) return;
  const std::int64_t actor = action->getUid();
  if (action->isWinAction() || action->getAction() == MjAction::kWin) {
    // Every winner speaks in turn with a clip of its own. "hu" stays the choice when the seat data
    // has no cards for the uid or the cards have no list of won tiles.
    for (const SeatWinData& win : action->getWinDataArr()) {
      std::string clip = "hu";
      if (static_cast<MjAction>(win.getAction()) == MjAction::kGangDrawWin) {
        clip = "flowerkong";
      } else if (auto cards = seat->getPlayerCardsDataWithUid(win.getUid())) {
        if (const auto& won = cards->getDidWinCardDataArr()) {
          // The clip follows the number of won tiles: one gives "hu", two "hu2", three or more
          // "hu3". A kGangDrawWin never gets here and says "flowerkong" whatever the number.
          clip = won->size() == 1 ? "hu" : won->size() == 2 ? "hu2" : "hu3";
        }
      }
      speak(win.getUid(), clip);
    }
    return;
  }
  switch (action->getAction()) {
    case MjAction::kChow: speak(actor, "chow"); break;
    case MjAction::kMingGang:
    // In the RaVarav games the open gangs say "wind2" and the concealed one "rain2"; elsewhere all
    // three share "kong".
    case MjAction::kChowGang: speak(actor, isRaVaravGame() ? "wind2" : "kong"); break;
    case MjAction::kAnGang: speak(actor, isRaVaravGame() ? "rain2" : "kong"); break;
    case MjAction::kPeng: speak(actor, coin() ? "pong2" : "pong"); break;
    case MjAction::kTing: speak(actor, coin() ? "ting2" : "ting"); break;
    case MjAction::kDouble: speak(actor, "double"); break;
    default: break;
  }
}

void SeatManagerPlayerLayer::speakCard(std::optional<std::int64_t> uid, std::optional<int> tileId) {
  // Id 0 counts as no tile, just like a missing id.
  if (!uid || !tileId || *tileId == 0) return;
  // The GuiYang test comes first, so no coin is tossed there and `second` is always true. For
  // tiles with a single clip the toss changes nothing.
  const bool second = gameType_ == kGuiYangZhuoJiGame || coin();
  const std::string clip = tileClipName(*tileId, second);
  if (clip.empty()) return;
  speak(uid, clip);
}

void SeatManagerPlayerLayer::speak(std::optional<std::int64_t> uid, const std::string& clip) {
  if (!uid || clip.empty()) return;
  // The lookup avoids directionOf on purpose: its fallback to bottom would let an unbound uid
  // speak with the bottom player's voice. Such a uid is logged and stays silent.
  auto it = uidDirection_.find(*uid);
  auto speaker = it == uidDirection_.end() ? nullptr : getSpeaker(it->second);
  if (!speaker) {
    print_app("SeatManagerPlayerLayer: no voice for uid %lld", static_cast<long long>(*uid));
    return;
  }
  speaker->speak(clip);
}

// This layer queues no animations of its own, so the end alert has nothing to wait for; a variant
// that does overrides this.
double SeatManagerPlayerLayer::getSettleDelayTime() const { return 0.0; }

void SeatManagerPlayerLayer::showLack(int, int) {}

}  // namespace mj
