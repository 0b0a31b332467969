/*
 * Adds three marks per seat to the base player layer and plays this variant's words and centre
 * animations. Seat resets bring the marks in line with the table, while showAction sends wins,
 * kongs, pungs and ready calls to their own methods and leaves the rest to the base. Centre
 * animations share a busy flag and a single waiting slot, which lets a failure notice follow the
 * animation before it. A kong's dou runs in a chain: centre layout, flight to the seat, then the
 * refresh of that seat's counter. Timed steps hold the layer weakly, so they do nothing once it is
 * gone.
 */
#include "app/views/game/seat/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"

#include "app/DisplayTable.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The edges and the middle of a 1138 by 640 area. The position tables below are written as
// distances from these, so R - 202 is 936 and T - 112 is 528.
constexpr float L = 0, B = 0;
constexpr float R = 1138, T = 640;
constexpr float CX = 569, CY = 320;

// Looks up without inserting, so an unknown direction yields null and the map stays as it was.
template <class Map>
auto partOf(const Map& map, int direction) -> typename Map::mapped_type {
  auto it = map.find(direction);
  return it == map.end() ? nullptr : it->second;
}

// Gives null for absent cards and for cards of another variant, so callers need one test for both.
// The pointer owns nothing: the seat has to go on holding the cards while it is used.
GuiYangZhuoJiSeatPlayerCardsData* guiYangCards(const SeatPlayerCardsData::Ptr& cards) {
  return dynamic_cast<GuiYangZhuoJiSeatPlayerCardsData*>(cards.get());
}

// A missing seat, missing cards or a player who has not discarded yet all read as kNormal, so
// callers can compare the status without testing for those cases.
int lastDiscardStatus(const SeatData::Ptr& seat, std::int64_t uid) {
  auto cards = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  if (!cards) return MjDiscardStatus::kNormal;
  auto last = cards->getLastOutCardData();
  return last ? last->getStatus() : MjDiscardStatus::kNormal;
}

// Turns "#a.png" into "a.png" and leaves a name without the mark, or an empty one, unchanged.
// newSprite is given the form with the mark, setSpriteFrame the form without it.
std::string frameName(const std::string& frame) { return !frame.empty() && frame[0] == '#' ? frame.substr(1) : frame; }

}  // namespace

// ---- places

SeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNodeCenter(int direction) {
  // Right and left mirror each other: 936 and 202 both lie 367 from the middle at 569. The default
  // branch serves the remaining direction, at the bottom of the table.
  switch (direction) {
    case kRightIndex: return {{R - 202, B + 376}, 1.0f};
    case kTopIndex: return {{CX, T - 112}, 1.0f};
    case kLeftIndex: return {{L + 202, B + 376}, 1.0f};
    default: return {{CX, B + 242}, 1.0f};
  }
}

GYZJSeatManagerPlayerLayer::AnchoredPlace GYZJSeatManagerPlayerLayer::getCFJFlagNodeCenter(int direction) {
  // The anchor names the corner that stands on the point: the lower right one for the right and
  // top seats, the lower left one for the others, so the mark extends towards the middle of the
  // table.
  switch (direction) {
    case kRightIndex: return {{{R - 208, B + 206}, 1.0f}, {1, 0}};
    case kTopIndex: return {{{R - 336, T - 122}, 1.0f}, {1, 0}};
    case kLeftIndex: return {{{L + 292, T - 132}, 1.0f}, {0, 0}};
    default: return {{{L + 282, B + 155}, 1.0f}, {0, 0}};
  }
}

GYZJSeatManagerPlayerLayer::AnchoredPlace GYZJSeatManagerPlayerLayer::getDouNodeCenter(int direction) {
  // The anchors are all upper corners, so the column's top stays put and it grows downwards as
  // kinds are added. The bottom seat's column is full size, the other three are at 0.85.
  switch (direction) {
    case kRightIndex: return {{{R - 114, B + 265}, 0.85f}, {1, 1}};
    case kTopIndex: return {{{R - 242, T - 64}, 0.85f}, {1, 1}};
    case kLeftIndex: return {{{L + 170, T - 74}, 0.85f}, {0, 1}};
    default: return {{{L + 143, B + 223}, 1.0f}, {0, 1}};
  }
}

GYZJSeatManagerPlayerLayer::Flight GYZJSeatManagerPlayerLayer::getDouNodePosMap(int direction) {
  // Three points for the curve flown in showDouFlyAnim, in the order Flight declares them. The
  // first lies close to the seat's counter: (978, 230) on the right, where getDouNodeCenter gives
  // (1024, 265). Moving a counter therefore means changing both tables.
  switch (direction) {
    case kRightIndex: return {{R - 160, B + 230}, {CX + 300, CY + 5}, {CX + 330, CY - 80}};
    case kTopIndex: return {{R - 310, T - 90}, {CX + 96, CY + 127}, {CX + 252, CY + 193}};
    case kLeftIndex: return {{L + 230, T - 110}, {CX - 100, CY + 138}, {CX - 226, CY + 173}};
    default: return {{L + 230, B + 180}, {CX - 264, CY + 5}, {CX - 327, CY - 55}};
  }
}

// ---- layout

void GYZJSeatManagerPlayerLayer::init() {
  SeatManagerPlayerLayer::init();
  addPlist(kTablePublicPlist);
  addPlist(kDouSheet);
  // The node that playCenterLayout adds its animations to, so they are placed relative to the
  // table's centre.
  centerNode_ = eng::Node::create();
  centerNode_->setName("centerAnimNode");
  centerNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  getRootNode()->addChild(centerNode_, 1);
  auto container = [this](const char* name) {
    auto node = eng::Node::create();
    node->setName(name);
    addChild(node, 1);
    return node;
  };
  auto ready = container("jiaoPaiFlagNodes");
  auto chicken = container("cfjFlagNodes");
  auto dou = container("douNodes");
  // Each direction gets one node of each kind, made once and reused for every hand; the refreshes
  // below only change what the nodes show.
  for (int direction : getDirectionList()) {
    auto flag = SeatJiaoPaiFlagNode::create();
    const Place at = getJiaoPaiFlagNodeCenter(direction);
    flag->setPosition(at.point);
    ready->addChild(flag, 4);
    readyFlags_[direction] = flag;

    auto cfj = SeatCFJFlagNode::create();
    const AnchoredPlace cfjAt = getCFJFlagNodeCenter(direction);
    cfj->setAnchorPoint(cfjAt.anchor);
    cfj->setPosition(cfjAt.place.point);
    // Stays hidden until resetCFJFlagNode meets a seat in play or at its end.
    cfj->setVisible(false);
    chicken->addChild(cfj, 4);
    cfjFlags_[direction] = cfj;

    auto counter = SeatDouNode::create();
    const AnchoredPlace douAt = getDouNodeCenter(direction);
    counter->setAnchorPoint(douAt.anchor);
    counter->setPosition(douAt.place.point);
    counter->setScale(douAt.place.scale);
    dou->addChild(counter, 4);
    douNodes_[direction] = counter;
  }
}

std::shared_ptr<SeatJiaoPaiFlagNode> GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNode(int d) const {
  return partOf(readyFlags_, d);
}
std::shared_ptr<SeatCFJFlagNode> GYZJSeatManagerPlayerLayer::getCFJFlagNode(int d) const {
  return partOf(cfjFlags_, d);
}
std::shared_ptr<SeatDouNode> GYZJSeatManagerPlayerLayer::getDouNode(int d) const { return partOf(douNodes_, d); }

// ---- refreshes

void GYZJSeatManagerPlayerLayer::setIsDealing(bool dealing) {
  // Read before the base call, which stores the new value; afterwards the start of a deal could
  // not be told from a repeated call with true.
  const bool starts = dealing && !getIsDealing();
  SeatManagerPlayerLayer::setIsDealing(dealing);
  if (!starts) return;
  hideJiaoPaiFlagNode();
  hideCFJFlagNode();
  hideDouNode();
}

void GYZJSeatManagerPlayerLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  // A reset that arrives during the deal is dropped whole, the base's part included, and is not
  // kept for later. This keeps the marks cleared by setIsDealing from coming back while tiles are
  // still being dealt.
  if (getIsDealing()) return;
  SeatManagerPlayerLayer::resetSeatData(seat, isDeal);
  resetJiaoPaiFlagNode(seat);
  resetCFJFlagNode(seat);
  resetDouNode(seat);
}

void GYZJSeatManagerPlayerLayer::resetJiaoPaiFlagNode(const SeatData::Ptr& seat) {
  // False for a missing seat too, so the loop below clears each flag without touching the seat.
  const bool ended = seat && seat->getStatus() == kSeatEnd;
  for (auto& [direction, flag] : readyFlags_) {
    auto* cards = ended ? guiYangCards(seat->getPlayerCardsDataWithDirection(direction)) : nullptr;
    if (cards) {
      flag->setJiaoZuiFlat(cards->getIsJiaoZui(), cards->getIsWin());
    } else {
      // Outside the end of a hand, or without this variant's cards, the word is taken away, which
      // leaves room for the next verdict.
      flag->clear();
    }
  }
}

void GYZJSeatManagerPlayerLayer::hideJiaoPaiFlagNode() {
  for (auto& [d, flag] : readyFlags_) flag->clear();
}

void GYZJSeatManagerPlayerLayer::resetCFJFlagNode(const SeatData::Ptr& seat) {
  if (!seat || (seat->getStatus() != kSeatPlaying && seat->getStatus() != kSeatEnd)) {
    hideCFJFlagNode();
    return;
  }
  for (auto& [direction, flag] : cfjFlags_) {
    auto* cards = guiYangCards(seat->getPlayerCardsDataWithDirection(direction));
    // A seat without cards keeps the mark it has.
    if (!cards) continue;
    // Acts only on a change. Resets come repeatedly during a hand, and calling showFlag on each
    // would start its one-shot animation again.
    if (cards->getIsHasCFJ() && !flag->getIsShowCFJ()) {
      flag->showFlag();
    } else if (flag->getIsShowCFJ() && !cards->getIsHasCFJ()) {
      flag->hideFlag();
    }
    flag->setVisible(true);
  }
}

void GYZJSeatManagerPlayerLayer::hideCFJFlagNode() {
  for (auto& [d, flag] : cfjFlags_) flag->clear();
}

void GYZJSeatManagerPlayerLayer::resetDouNode(const SeatData::Ptr& seat) {
  if (!seat) {
    hideDouNode();
    return;
  }
  if (seat->getStatus() != kSeatPlaying && seat->getStatus() != kSeatEnd) {
    for (auto& [d, counter] : douNodes_) counter->hideNode();
    return;
  }
  // Brings the counters in line with the gangs the seat now holds. A player without gangs has the
  // counter cleared, but only if it was showing some.
  for (auto& [direction, counter] : douNodes_) {
    auto* cards = guiYangCards(seat->getPlayerCardsDataWithDirection(direction));
    if (!cards) continue;
    if (!cards->getGangPairArr().empty()) {
      counter->setDou(cards->getGangPairArr());
      counter->setVisible(true);
    } else if (counter->getShowDouNum() > 0) {
      counter->clear();
    }
  }
}

void GYZJSeatManagerPlayerLayer::hideDouNode() {
  for (auto& [d, counter] : douNodes_) counter->clear();
}

// Refreshes one seat's counter at the end of a dou flight, or at once for a kong without one. With
// no gangs it leaves the counter alone; clearing is left to resetDouNode.
void GYZJSeatManagerPlayerLayer::resetDou(const SeatData::Ptr& seat, int direction) {
  auto* cards = seat ? guiYangCards(seat->getPlayerCardsDataWithDirection(direction)) : nullptr;
  auto counter = getDouNode(direction);
  if (!cards || !counter || cards->getGangPairArr().empty()) return;
  counter->setDou(cards->getGangPairArr());
  counter->setVisible(true);
}

// ---- actions

void GYZJSeatManagerPlayerLayer::showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  // The methods below use the action without testing it, so a missing seat or action goes to the
  // base here.
  if (!seat || !action) {
    SeatManagerPlayerLayer::showAction(seat, action);
    return;
  }
  switch (action->getAction()) {
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kQiangGangWin:
    case MjAction::kDiscardGangWin:
    case MjAction::kGangDrawWin:
    case MjAction::kWin: showWinAction(seat, action); break;
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang: showKongAction(seat, action); break;
    case MjAction::kPeng: showPengAction(seat, action); break;
    case MjAction::kTing: showTingAction(seat, action); break;
    default: SeatManagerPlayerLayer::showAction(seat, action); break;
  }
}

void GYZJSeatManagerPlayerLayer::showWinAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  const std::int64_t discarder = action->getFromUid();
  // One action can carry several winners, for instance two players winning on the same discard.
  // Each entry has its own action code, which is the one that counts here, while the discarder is
  // common to all of them.
  for (const SeatWinData& win : action->getWinDataArr()) {
    const std::int64_t winner = win.getUid();
    switch (static_cast<MjAction>(win.getAction())) {
      case MjAction::kDiscardGangWin:
        // The discarder's word follows only when the winner's word could be played. The seat
        // animation goes to the winner in the RaVarav games and to the discarder otherwise.
        if (playWord(winner, "node_table_repao_fonts")) playWord(discarder, "node_table_dianrepao_fonts");
        postSeatAnim(isRaVaravGame() ? "show_hupai_anim" : "show_fangpao_anim",
                     directionOf(isRaVaravGame() ? winner : discarder));
        break;
      case MjAction::kQiangGangWin:
        playWord(winner, "node_table_qianggh_fonts");
        postSeatAnim("show_hupai_anim", directionOf(winner));
        break;
      case MjAction::kChowWin:
        playWord(winner, "node_table_hu_fonts");
        postSeatAnim("show_fangpao_anim", directionOf(discarder));
        playWord(discarder, "node_table_dianpao_fonts");
        break;
      case MjAction::kDrawWin:
        playWord(winner, "node_table_zimo_fonts");
        postSeatAnim("show_hupai_anim", directionOf(winner));
        break;
      default: playWord(winner, "node_table_zimo_fonts"); break;
    }
  }
  (void)seat;
}

void GYZJSeatManagerPlayerLayer::showKongAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  const std::int64_t actor = action->getUid();
  const int direction = directionOf(actor);
  const int tile = action->getFirstCardId();
  const MjAction code = action->getAction();
  if (code == MjAction::kAnGang) {
    playWord(actor, tile == kChickenTile ? "node_table_chongfengji_fonts" : "node_table_angang_fonts");
  } else {
    playWord(actor, "node_table_gang_fonts");
  }
  // Only an added kong passes its tile along with the event; the other two kinds send none.
  postSeatAnim("show_shangpai_anim", direction, code == MjAction::kMingGang ? std::optional<int>(tile) : std::nullopt);
  if (code == MjAction::kChowGang) {
    // A claimed kong of kChickenTile plays no dou. The discarder's failure is checked instead and
    // the counter is brought up to date at once, since no flight will do it later.
    if (tile == kChickenTile) {
      checkCFJFail(seat, action->getFromUid());
      resetDou(seat, direction);
      return;
    }
    showDouAnim(seat, kDouDian, direction);
    return;
  }
  // A kong of a tile the own player once let pass as a kong brings no dou.
  auto* own = guiYangCards(seat->getPlayerCardsDataWithUid(seat->getSelfUid()));
  // The return skips the animation and, with it, the counter refresh at the end of the flight, so
  // the counter then waits for the next seat reset.
  if (own && own->isExistInPassGangArr(tile)) return;
  showDouAnim(seat, code == MjAction::kMingGang ? kDouZhuan : kDouMen, direction);
}

void GYZJSeatManagerPlayerLayer::showPengAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  // Names the base's version outright. A plain showAction call would dispatch kPeng back to this
  // method and never end.
  SeatManagerPlayerLayer::showAction(seat, action);
  if (action->getFirstCardId() == kChickenTile) checkCFJFail(seat, action->getFromUid());
}

void GYZJSeatManagerPlayerLayer::showTingAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  const std::int64_t actor = action->getUid();
  // The flag is hidden while the word plays and comes back through playTingFlagNodeAnimate once it
  // ends. The animating flag must be set before playWordThen, which may run the callback at once.
  if (auto flag = getTingFlagNode(directionOf(actor))) flag->setVisible(false);
  setIsTingAnimating(true);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  playWordThen(actor, "node_table_tianting_fonts", [weak, actor] {
    auto self = weak.lock();
    if (!self) return;
    self->setIsTingAnimating(false);
    self->playTingFlagNodeAnimate(actor);
  });
  // The ready call can come with a discard that has the special status, so its centre animation
  // starts here, alongside the word.
  if (lastDiscardStatus(seat, actor) >= MjDiscardStatus::kChongFengJi) showCFJAnim(seat, actor);
}

void GYZJSeatManagerPlayerLayer::showDiscardAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  const std::int64_t actor = action->getUid();
  // The status is tested first, so a discard starts at most one centre animation; the plain
  // kChickenTile one is used only when the status is lower.
  if (lastDiscardStatus(seat, actor) >= MjDiscardStatus::kChongFengJi) {
    playWord(actor, "node_table_chongfengji_fonts");
    showCFJAnim(seat, actor);
  } else if (action->getFirstCardId() == kChickenTile) {
    showYaoJiAnim(seat, actor);
  }
}

void GYZJSeatManagerPlayerLayer::checkCFJFail(const SeatData::Ptr& seat, std::int64_t discarder) {
  // Nothing failed unless the discarder's latest tile carried the status, so a pung or kong of an
  // ordinary chicken tile ends here.
  if (lastDiscardStatus(seat, discarder) < MjDiscardStatus::kChongFengJi) return;
  if (getIsCenterAnimPlay()) {
    // The function is stored in the layer itself, so a strong pointer in it would make the layer
    // keep itself alive.
    std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
    setNextAnim(
        [weak](const SeatData::Ptr& s, std::int64_t uid) {
          if (auto self = weak.lock()) self->showCFJFailAnim(s, uid);
        },
        seat, discarder);
    return;
  }
  showCFJFailAnim(seat, discarder);
}

// ---- centre animations

void GYZJSeatManagerPlayerLayer::after(double seconds, std::function<void()> done) {
  // On the layer, which outlives the animations it waits for.
  runAction(eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(done))}));
}

// Starts a layout under centerNode_ and returns it at once, so that the caller can still alter its
// parts. The callback runs after the layout's own duration; an empty one sets no timer.
std::shared_ptr<eng::Node> GYZJSeatManagerPlayerLayer::playCenterLayout(const std::string& layout,
                                                                        std::function<void()> done) {
  auto anim = makeView<LayoutAnimNode>(layout);
  centerNode_->addChild(anim, 10);
  if (done) after(anim->getDurationSeconds(), std::move(done));
  return anim;
}

void GYZJSeatManagerPlayerLayer::playWordThen(std::int64_t uid, const std::string& layout, std::function<void()> done) {
  auto word = std::dynamic_pointer_cast<LayoutAnimNode>(playWord(uid, layout));
  // Without a word to wait for, the callback runs before this method returns. State that the
  // callback resets must therefore be set before the call, or it would stay set for good.
  if (!word) {
    done();
    return;
  }
  after(word->getDurationSeconds(), std::move(done));
}

void GYZJSeatManagerPlayerLayer::showCFJAnim(const SeatData::Ptr&, std::int64_t) {
  setIsCenterAnimPlay(true);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  playCenterLayout(kCFJLayout, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The flag is cleared before the waiting animation starts, because showCFJFailAnim sets it
    // again. In the other order the failure notice would run with the layer marked as idle.
    self->setIsCenterAnimPlay(false);
    self->showNextAnim();
  });
}

void GYZJSeatManagerPlayerLayer::showYaoJiAnim(const SeatData::Ptr&, std::int64_t) {
  setIsCenterAnimPlay(true);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  playCenterLayout(kYaoJiLayout, [weak] {
    if (auto self = weak.lock()) self->setIsCenterAnimPlay(false);
  });
}

void GYZJSeatManagerPlayerLayer::showCFJFailAnim(const SeatData::Ptr&, std::int64_t uid) {
  setIsCenterAnimPlay(true);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  auto finished = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->setIsCenterAnimPlay(false);
    // Empties the slot, so that a later showNextAnim does not play the same failure again, and
    // lets go of the seat it held.
    self->setNextAnim(nullptr, nullptr, 0);
  };
  playWordThen(uid, kCFJFailLayout, finished);
}

void GYZJSeatManagerPlayerLayer::showDouAnim(const SeatData::Ptr& seat, const std::string& frame, int direction) {
  setIsCenterAnimPlay(true);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  // The seat is captured by value, so it stays alive through the centre layout and the flight that
  // follows.
  auto anim = playCenterLayout(kMenDouLayout, [weak, seat, frame, direction] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the flight, which means that the flying icon does not count as a centre
    // animation and does not hold others back.
    self->setIsCenterAnimPlay(false);
    self->showDouFlyAnim(seat, frame, direction);
  });
  if (auto* layout = dynamic_cast<LayoutAnimNode*>(anim.get())) {
    // One layout serves all three kinds of dou: the picture inside it is swapped right after it is
    // made. If the layout has no such sprite, it plays with its own picture.
    if (auto dou = eng::findNodeByName<eng::Sprite>(*layout->getLayoutRoot(), "douSP"))
      dou->setSpriteFrame(frameName(frame));
  }
}

void GYZJSeatManagerPlayerLayer::showDouFlyAnim(const SeatData::Ptr& seat, const std::string& frame, int direction) {
  // The icon starts at (569, 420), 100 above the centre, and stays hidden until the sequence's
  // first step shows it.
  auto sprite = newSprite(frame, CX, CY + 100);
  sprite->setName("douFly");
  sprite->setVisible(false);
  addChild(sprite, 2);
  const Flight flight = getDouNodePosMap(direction);
  std::weak_ptr<GYZJSeatManagerPlayerLayer> weak = weakSelfAs<GYZJSeatManagerPlayerLayer>();
  // The sprite owns the running sequence and the sequence owns the callback, so a strong pointer
  // to the sprite would form a ring.
  std::weak_ptr<eng::Sprite> weakSprite = sprite;
  // The two parts run together and the longer one sets the time: the icon reaches its target after
  // 0.2 s and goes on scaling until 0.5 s. Only then does the counter change, so the new number
  // appears where the icon has landed. RemoveSelf comes last, when nothing needs the sprite any
  // more.
  sprite->runAction(eng::Sequence::create(
      {eng::Show::create(),
       eng::Spawn::create(
           {eng::ScaleTo::create(0.5, kDouIconScale),
            eng::BezierTo::create(0.2, eng::BezierConfig{flight.control1, flight.control2, flight.target})}),
       eng::CallFunc::create([weak, weakSprite, seat, direction] {
         if (auto s = weakSprite.lock()) s->setVisible(false);
         if (auto self = weak.lock()) self->resetDou(seat, direction);
       }),
       eng::RemoveSelf::create(true)}));
}

// There is one slot and no queue: a second call replaces whatever was waiting.
void GYZJSeatManagerPlayerLayer::setNextAnim(NextAnim anim, const SeatData::Ptr& seat, std::int64_t uid) {
  nextAnim_ = std::move(anim);
  nextSeat_ = seat;
  nextUid_ = uid;
}

void GYZJSeatManagerPlayerLayer::showNextAnim() {
  if (!nextAnim_) return;
  // Runs a copy, because the function may empty the slot before it returns: when no word can be
  // played, showCFJFailAnim finishes at once and calls setNextAnim. Run from the member, the
  // function would be destroyed in the middle of its own call.
  NextAnim run = nextAnim_;
  run(nextSeat_, nextUid_);
}

}  // namespace mj
