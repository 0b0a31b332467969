/*
 * Runs the screen shown while opponents for an online table are found: it builds the scene with
 * the player's own head, loops a sound and sweeps glows across the title. When seats are known,
 * reloadView fills and queues the heads, and showPlayer flies them in one after another, each
 * flight starting the next. Once the queue is empty, searchOver stops the title animation, plays
 * the versus effect and finally enters the table scene. over_ makes this ending run once. The
 * sound and the sweep timer live outside the node tree, so they are stopped by hand, both at the
 * end of the search and when the scene is left.
 */
#include "app/views/search/SearchRootLayer.h"

#include <cmath>

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/UserData.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/room/RoomData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/Effects.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/views/advertisement/ADViews.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// A larger depth is drawn on top. The glows lie over the title, the heads between the versus glow
// and the versus picture, and of these depths only the banner's is above the touch block.
constexpr int kBlockDepth = 888;
constexpr int kNameDepth = 10;
constexpr int kTitleDepth = 10;
constexpr int kGlowDepth = 20;
constexpr int kHeadDepth = 80;
constexpr int kFeeDepth = 99;
constexpr int kVersusGlowDepth = 60;
constexpr int kVersusDepth = 100;
constexpr int kBannerDepth = 1000;
// The distance between neighbouring glows along the sweep, in the title's own units.
constexpr float kGlowTrail = 35.0f;

// Where the particles of the two shapes spawn: groups of rectangles in the shapes' own pixels,
// picked by weight. The frame spawns along its four sides; the filled map over its whole face, and
// more often in its middle.
EffectRegionTable sideRects() {
  EffectRegionTable t;
  // The weights 30 + 30 + 20 + 20 add up to this count. The bars are 12 thick and end at the edges
  // of a 560 x 300 shape: 288 + 12 = 300 and 548 + 12 = 560.
  t.weightCount = 100;
  t.regions = {{30, {eng::Rect{0, 0, 560, 12}}},
               {30, {eng::Rect{0, 288, 560, 12}}},
               {20, {eng::Rect{0, 0, 12, 300}}},
               {20, {eng::Rect{548, 0, 12, 300}}}};
  return t;
}
EffectRegionTable fillRects() {
  EffectRegionTable t;
  t.weightCount = 100;
  t.regions = {{100, {eng::Rect{40, 30, 480, 240}}}};
  return t;
}
EffectRegionTable fillRects2() {
  EffectRegionTable t;
  t.weightCount = 100;
  // The second rectangle contains the first, so the middle also receives a part of the 40 on top
  // of its own 60.
  t.regions = {{60, {eng::Rect{140, 80, 280, 140}}}, {40, {eng::Rect{40, 30, 480, 240}}}};
  return t;
}

// Completes a sound path with the configured suffix: with the suffix "mp3", "sound/search" becomes
// "sound/search.mp3".
std::string sound(std::string_view name) { return std::string(name) + "." + uiKit().audioFileSuffix; }

}  // namespace

// ---- the head

void SearchHead::init() {
  HeadButtonNode::init();
  const eng::Size size = getSize();
  if (const auto& frame = getFrameNode()) frame->setPosition(size.width / 2 + 2, size.height / 2 - 8);
  auto plate = newScale9Sprite(kNamePlate, std::nullopt, std::nullopt, eng::Size{85, 22});
  plate->setPosition(size.width / 2, 15);
  getContentNode()->addChild(plate, 3);
  LabelParams p;
  p.size = 18;
  p.align = eng::TextHAlignment::Center;
  nickname_ = newRZLable(p);
  nickname_->setAnchorPoint({0.5f, 0.5f});
  nickname_->setPosition(size.width / 2, 15);
  getContentNode()->addChild(nickname_, 4);
  // The same parameters serve both labels, so the area text keeps the size 18 and the centring;
  // only the text is new. The area label sits at y -15, below the head's lower edge, while the
  // nickname lies on its plate.
  p.text = kDefaultArea;
  area_ = newRZLable(p);
  area_->setAnchorPoint({0.5f, 0.5f});
  area_->setPosition(size.width / 2, -15);
  getContentNode()->addChild(area_, 4);
}

std::shared_ptr<eng::Node> SearchHead::getMarkSprite() {
  // The rounded square is centred on the node's origin, reaching 41 to each side.
  return newRoundRectNode(eng::Rect{-41, -41, 82, 82}, 4, DrawStyle{});
}

std::shared_ptr<eng::Node> SearchHead::getFrameSprite() { return newSprite(kFrame); }

void SearchHead::setArea(const std::string& text) { area_->setString(text); }

// The name is fitted to a width of 76, within the 85-wide plate. The last argument must match the
// label's font size of 18 set in init, or the fitting would measure other glyphs than those shown.
void SearchHead::setNickname(const std::string& text) { nickname_->setString(getNicknameLabelString(76, text, 18)); }

void SearchHead::fill(UserData& player) {
  setIconUrl(player.getSmallIconUrl(), player.getDefaultIconImage());
  setArea(player.getArea());
  setNickname(player.getNickname());
}

// ---- the layer

SearchRootLayer::~SearchRootLayer() {
  // The timer's callback holds only a weak pointer, so the layer can be destroyed while the timer
  // is still scheduled. The scheduler is left alone when the director is no longer running.
  if (sweepTimer_ != eng::kInvalidTimer && eng::Director::instance().isStarted())
    eng::Director::instance().scheduler().unschedule(sweepTimer_);
}

void SearchRootLayer::init() {
  SceneRootLayer::init();
  addPlist(kSheet);
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2;
  const float cy = screen.height / 2;

  // Nothing below reacts while the screen is up.
  auto block = eng::Node::create();
  block->setContentSize(screen);
  setBlock(*block, true);
  addChild(block, kBlockDepth);

  // Without room data both values stay 0, so neither the name pictures nor the fee label is
  // created; a room with no fee gets the names only.
  std::int64_t fee = 0;
  int mode = 0;
  if (auto room = gMgr().getGameOnlineManager().getRoomData()) {
    fee = room->fee;
    mode = static_cast<int>(room->modeType);
    hallName_ = newSprite(RoomArt::hallNameImage(*room), cx - 75, cy + 15);
    addChild(hallName_, kNameDepth);
    roomName_ = newSprite(RoomArt::searchNameImage(*room), cx + 75, cy + 15);
    addChild(roomName_, kNameDepth);
  }

  buildParticles();

  title_ = newSprite("#search_title.png", cx, cy + 80);
  addChild(title_, kTitleDepth);
  // The sweep runs between the title's left and right edges: a title 300 wide around cx 640 gives
  // 490 to 790. This must be set before searchBegin, which places the glows at sweepStart_.
  const float titleWidth = title_->getContentSize().width;
  sweepStart_ = {cx - titleWidth / 2, cy + 80};
  sweepEnd_ = {cx + titleWidth / 2, cy + 80};

  buildBackgroundSweep();

  heads_[kBottomIndex] = SearchHead::create();
  heads_[kBottomIndex]->setAnchorPoint({0.5f, 0.5f});
  heads_[kBottomIndex]->setPosition(cx, 115);
  // The player's own head is filled here and is visible from the start, so setHeadNodeInfoWithDir
  // later skips the bottom seat.
  if (auto self = gMgr().getUserManager().getUserData()) heads_[kBottomIndex]->fill(*self);
  addChild(heads_[kBottomIndex], kHeadDepth);
  // These are the places where the heads come to rest, indexed by direction like heads_;
  // showPlayer moves each queued head to its entry.
  targets_[kBottomIndex] = {cx, 115};
  targets_[kRightIndex] = {cx + 380, cy};
  targets_[kTopIndex] = {cx, screen.height - 90};
  targets_[kLeftIndex] = {cx - 380, cy};
  for (int dir : {kRightIndex, kTopIndex, kLeftIndex}) {
    auto head = SearchHead::create();
    head->setAnchorPoint({0.5f, 0.5f});
    // Being invisible also marks a head as not yet shown. The three start tiny at the title's
    // centre, from where they fly to their seats.
    head->setVisible(false);
    head->setScale(0.01f);
    head->setPosition(cx, cy + 80);
    addChild(head, kHeadDepth);
    heads_[static_cast<std::size_t>(dir)] = head;
  }

  searchBegin();

  if (fee > 0) {
    fee_ = FeeLabelNode::create(fee, mode);
    fee_->setAnchorPoint({0.0f, 0.0f});
    // The label is anchored at its bottom left, so its own width is subtracted to leave 12 free at
    // the right edge of the screen.
    fee_->setPosition(screen.width - fee_->getContentSize().width - 12, 0);
    addChild(fee_, kFeeDepth);
  }
}

void SearchRootLayer::buildParticles() {
  const eng::Size screen = screenSize();
  struct Map {
    int depth;
    const char* shape;
    const char* particle;
    float maxSize;
    int perFrame;
    // Each row names the function that builds its regions, so every effect gets a fresh table that
    // can be moved into it.
    EffectRegionTable (*rects)();
  };
  const Map maps[] = {
      {0, "particle/particle_search_china_frame.pxdata", "particle/particle_search_blue.png", 10, 2, sideRects},
      {1, "particle/particle_search_china_frame.pxdata", "particle/particle_search_skeyblue.png", 10, 2, sideRects},
      {2, "particle/particle_search_china_bg1.pxdata", "particle/particle_search_blue.png", 15, 1, fillRects},
      {3, "particle/particle_search_china_bg1.pxdata", "particle/particle_search_skeyblue.png", 20, 2, fillRects2},
  };
  for (const Map& m : maps) {
    ImageEffectParams p;
    p.fileName = m.shape;
    p.rectList = m.rects();
    p.startParticleCount = 100;
    p.updateCount = m.perFrame;
    p.particleFileName = m.particle;
    p.maxSize = m.maxSize;
    auto effect = ImageEffect::create(std::move(p));
    effect->setAnchorPoint({0.5f, 0.5f});
    // The regions are given in the shape's own pixels, so after doubling, 560 x 300 covers 1120 x
    // 600 around the screen's centre.
    effect->setScale(2.0f);
    effect->setPosition(screen.width / 2, screen.height / 2);
    addChild(effect, m.depth);
  }
}

void SearchRootLayer::buildBackgroundSweep() {
  const eng::Size screen = screenSize();
  auto holder = eng::Node::create();
  holder->setPosition(screen.width / 2, screen.height / 2);
  addChild(holder, -1);
  auto picture = newSprite("image/scene_bg/scene_bg_06_1.jpg");
  const eng::Size p = picture->getContentSize();
  // The larger ratio makes the picture cover the screen without distortion, cutting off the
  // excess: 1280 x 720 on a screen of 1560 x 720 gives max(1.22, 1) = 1.22. A picture without a
  // size keeps scale 1, which avoids dividing by zero.
  const float scale = p.width > 0 && p.height > 0 ? std::max(screen.width / p.width, screen.height / p.height) : 1.0f;
  picture->setScale(scale);
  picture->setBlendMode(eng::BlendMode::Additive);
  holder->addChild(picture);

  // Two black bars make the stencil: one sweeps up and down, the other across and back, so two
  // bright bands of the second picture cross the screen.
  auto stencil = eng::Node::create();
  auto horizontal = eng::LayerColor::create(eng::Color4B{0, 0, 0, 255}, screen.width * 2, 160);
  horizontal->setPosition(-screen.width, -screen.height);
  stencil->addChild(horizontal);
  // On a screen 720 high the bar goes from y -720 by 1360 to 640 and back. The second move is the
  // exact opposite of the first, so the endless repetition does not drift.
  const float up = screen.height + screen.height - 80;
  horizontal->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::MoveBy::create(5.0, {0.0f, up}), eng::MoveBy::create(5.0, {0.0f, -up})})));
  auto vertical = eng::LayerColor::create(eng::Color4B{0, 0, 0, 255}, 160, screen.height * 2);
  vertical->setPosition(-screen.width, -screen.height);
  stencil->addChild(vertical);
  // Works like the other bar: on a width of 1280 it travels 2400, from -1280 to 1120, where its
  // 160 end at 1280.
  const float across = screen.width + screen.width - 160;
  vertical->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::MoveBy::create(5.0, {across, 0.0f}), eng::MoveBy::create(5.0, {-across, 0.0f})})));
  // The quarter turn exchanges the two directions, so the bar moved along y travels sideways on
  // the screen. The orbit has no duration and no deltas: it sets a fixed tilt and does not
  // animate.
  stencil->setRotation(90.0f);
  stencil->runAction(eng::OrbitCamera::create(0.0, 1.0f, 0.0f, 25.0f, 0.0f, -10.0f, 0.0f));

  auto clip = eng::ClippingNode::create(stencil);
  auto bright = newSprite("image/scene_bg/scene_bg_06_2.png");
  // The bright picture uses the scale computed for the first one, so that both are enlarged alike.
  bright->setScale(scale);
  bright->setOpacity(130);
  clip->addChild(bright);
  holder->addChild(clip, 1);
}

// ---- the title sweep

float SearchRootLayer::glowOffset(int glow, double elapsed, float width) {
  // One sweep there and back takes a second; glow 1 leads and each further glow lies 35 behind.
  // With width 300 and glow 2, p = 0.25 gives a lead of 150 and an offset of 115; on the way back,
  // p = 0.75 gives 150 + 35 = 185.
  const double p = std::fmod(elapsed, 1.0);
  const bool rightward = p <= 0.5;
  const double lead = rightward ? 2.0 * width * p : 2.0 * width * (1.0 - p);
  const double trail = kGlowTrail * static_cast<double>(glow - 1);
  double offset = rightward ? lead - trail : lead + trail;
  // A trailing glow that has not yet reached the turn is folded back into the range. With width
  // 300 and glow 2, p = 0.55 gives 270 + 35 = 305, which becomes 295; p = 0.05 gives 30 - 35 = -5,
  // which becomes 5.
  if (offset > width) offset = 2.0 * width - offset;
  if (offset < 0) offset = -offset;
  return static_cast<float>(offset);
}

// Each part tests whether it already exists, so a repeated call adds no second sound, glow or
// timer. If the sound could not be played, the handle stays empty and the next call tries again.
void SearchRootLayer::searchBegin() {
  if (!soundHandle_) {
    auto handle = gAudioMgr().playEffect(sound("sound/search"), true);
    if (handle) soundHandle_ = static_cast<int>(*handle);
  }
  for (std::size_t i = 0; i < glows_.size(); ++i) {
    if (!glows_[i]) {
      glows_[i] = newSprite("#search_glow.png", sweepStart_.x, sweepStart_.y);
      glows_[i]->setOpacity(kGlowOpacity[i]);
      addChild(glows_[i], kGlowDepth);
    }
  }
  if (sweepTimer_ != eng::kInvalidTimer) return;
  std::weak_ptr<SearchRootLayer> weak = weakSelfAs<SearchRootLayer>();
  sweepTimer_ = eng::Director::instance().scheduler().schedule(
      [weak](float dt) {
        if (auto self = weak.lock()) self->tickAnim(dt);
      },
      kSweepInterval);
}

void SearchRootLayer::tickAnim(double dt) {
  // Positions are computed from the total time and not from the previous position, so uneven
  // frames cause no drift and the glows keep their spacing.
  elapsed_ += dt;
  const float width = sweepEnd_.x - sweepStart_.x;
  for (std::size_t i = 0; i < glows_.size(); ++i) {
    if (!glows_[i]) continue;
    glows_[i]->setPositionX(sweepStart_.x + glowOffset(static_cast<int>(i) + 1, elapsed_, width));
  }
}

void SearchRootLayer::stopSweepTimer() {
  if (sweepTimer_ == eng::kInvalidTimer) return;
  eng::Director::instance().scheduler().unschedule(sweepTimer_);
  // Clearing the handle makes a second stop harmless and lets searchBegin schedule the timer
  // again.
  sweepTimer_ = eng::kInvalidTimer;
}

void SearchRootLayer::stopSound() {
  if (!soundHandle_) return;
  gAudioMgr().stopEffect(static_cast<eng::AudioId>(*soundHandle_));
  soundHandle_.reset();
}

// The timer is stopped first, so the glows fade where they stand. They and the title stay in the
// tree, only transparent.
void SearchRootLayer::stopTitleAnim() {
  stopSound();
  stopSweepTimer();
  for (auto& glow : glows_)
    if (glow) glow->runAction(eng::FadeOut::create(0.1));
  if (title_) title_->runAction(eng::FadeOut::create(0.1));
}

// ---- the fly-in

void SearchRootLayer::reloadView() {
  const auto& seat = gMgr().getSeatManager().getSeatData();
  // Updates that arrive before there is seat data or after the search has ended are ignored.
  if (!seat || over_) return;
  for (const auto& player : seat->getPlayerDataArr()) {
    if (!player) continue;
    setHeadNodeInfoWithDir(player->getDirection(), *player);
  }
  showPlayer();
}

void SearchRootLayer::setHeadNodeInfoWithDir(int direction, UserData& player) {
  // The direction is used as an index into the four heads, so any other value is dropped here.
  if (direction < 0 || direction > 3) return;
  const auto& head = heads_[static_cast<std::size_t>(direction)];
  // A head that is already visible or still waiting in the queue is skipped, so repeated seat
  // updates do not fly the same player in twice.
  if (!head || head->isVisible()) return;
  if (std::find(queue_.begin(), queue_.end(), direction) != queue_.end()) return;
  head->fill(player);
  queue_.push_back(direction);
}

// Takes one direction from the queue and calls itself again when that flight is over. A head needs
// 0.3 s to fly and 0.1 s of pause, so three heads take about 1.2 s before the empty queue ends the
// search.
void SearchRootLayer::showPlayer() {
  if (queue_.empty()) {
    searchOver();
    return;
  }
  const int direction = queue_.front();
  queue_.pop_front();
  const auto& head = heads_[static_cast<std::size_t>(direction)];
  std::weak_ptr<SearchRootLayer> weak = weakSelfAs<SearchRootLayer>();
  // Growing, turning and moving run side by side in the same 0.3 s. A target of 720 degrees is two
  // full turns, so the head lands upright.
  head->runAction(eng::Sequence::create({
      eng::Show::create(),
      eng::Spawn::create({eng::ScaleTo::create(0.3, 1.0f), eng::RotateTo::create(0.3, 720.0f),
                          eng::MoveTo::create(0.3, targets_[static_cast<std::size_t>(direction)])}),
      eng::CallFunc::create([] { gAudioMgr().playEffect(sound("sound/search_photo")); }),
      eng::DelayTime::create(0.1),
      eng::CallFunc::create([weak] {
        if (auto self = weak.lock()) self->showPlayer();
      }),
  }));
}

// ---- the end of the search

void SearchRootLayer::searchOver() {
  // Must stay the first test: a second run would add another versus picture and enter the table
  // twice.
  if (over_) return;
  over_ = true;
  stopTitleAnim();
  if (hallName_) {
    hallName_->removeFromParent();
    hallName_.reset();
  }
  if (roomName_) {
    roomName_->removeFromParent();
    roomName_.reset();
  }
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2;
  const float cy = screen.height / 2;
  versusGlow_ = newSprite("#search_vs_glow.png", cx, cy + 30);
  // The glow starts practically invisible and waits for startGlow, while the versus picture starts
  // at twenty times its size and slams down.
  versusGlow_->setScale(0.001f);
  versusGlow_->setBlendMode(eng::BlendMode::Additive);
  addChild(versusGlow_, kVersusGlowDepth);
  versus_ = newSprite("#search_vs.png", cx, cy);
  versus_->setScale(20.0f);
  addChild(versus_, kVersusDepth);
  gAudioMgr().playEffect(sound("sound/get_goods_heavy"));

  const float uiScale = static_cast<float>(gUIScale());
  std::weak_ptr<SearchRootLayer> weak = weakSelfAs<SearchRootLayer>();
  std::weak_ptr<eng::Sprite> glow = versusGlow_;
  // Runs on the glow and not on the versus picture, so the shaking goes on beside it. It begins
  // 0.2 s after the versus picture starts, grows for 0.1 s and waits 1 s, so the table is entered
  // after about 1.3 s.
  auto startGlow = eng::CallFunc::create([weak, glow, uiScale] {
    auto g = glow.lock();
    if (!g) return;
    g->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.1, uiScale), eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
           if (auto self = weak.lock()) self->enterTable();
         })}));
  });
  // After the slam the picture shakes towards its four diagonals. Each move of 8 is followed by
  // its opposite, so the picture ends exactly where it began.
  versus_->runAction(eng::Sequence::create({
      eng::ScaleTo::create(0.1, 1.0f),
      eng::DelayTime::create(0.1),
      startGlow,
      eng::MoveBy::create(0.05, {8, 8}),
      eng::MoveBy::create(0.01, {-8, -8}),
      eng::MoveBy::create(0.05, {-8, 8}),
      eng::MoveBy::create(0.01, {8, -8}),
      eng::MoveBy::create(0.05, {-8, -8}),
      eng::MoveBy::create(0.01, {8, 8}),
      eng::MoveBy::create(0.05, {8, -8}),
      eng::MoveBy::create(0.01, {-8, 8}),
  }));
}

void SearchRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  // The banner above the screen's top-left corner, where the ad rules allow it.
  if (!gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kAdPosition)) return;
  auto controller = getController();
  if (!controller) return;
  const eng::Size screen = screenSize();
  // The 86 is the banner's height, the same as in the size passed below, so the panel's
  // bottom-left corner puts its top at the screen's edge.
  const eng::Vec2 corner{0, screen.height - 86};
  // The panel information takes the corner in world coordinates, while the panel itself is placed
  // in the layer's own.
  const auto shown =
      controller->showAdvertisement(kAdPosition, false, adPanelInfo(convertToWorldSpace(corner), {520, 86}));
  if (!shown.panel) return;
  shown.panel->setAnchorPoint({0.0f, 0.0f});
  shown.panel->setPosition(corner);
  addChild(shown.panel, kBannerDepth);
}

void SearchRootLayer::enterTable() { sceneServices().enterScene("GameOnlineScene", Value(), true); }

void SearchRootLayer::onExitTransitionStart() {
  // The scene can be left before the search is over, with the sound and timer still running; after
  // searchOver both calls do nothing.
  stopSound();
  stopSweepTimer();
  // Gives up the banner requested in onEnterTransitionFinish under the same position id.
  gMgr().getAdvertisementManager().clearAd(kAdPosition);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
