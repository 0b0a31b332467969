/*
 * Builds the overlay in init() from one config row and, when there is a guide node, realigns it
 * from a per-frame callback. followGuideNode() measures that node and moves the stencil, the two
 * marker nodes and the hand's home together; onTouchBegan() tests the same hole_, so the marked
 * and the touchable place agree. Rectangles are kept in the overlay's own space, so world points
 * are converted before they are compared. Callbacks hold the layer weakly and lock it before use.
 */
#include "app/views/guide/GameTutorialGuideLayer.h"

#include <algorithm>

#include "app/DisplayTable.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/seat/CardNode.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Events.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kDarkBrown{94, 52, 24};
constexpr int kGlowDepth = 3;
constexpr int kTipDepth = 5;
constexpr int kRippleDepth = 9;
constexpr int kHandDepth = 10;

// All or nothing: a value that is no list, has another length or holds a non-number gives nullopt,
// so callers never see a half-filled array. With N = 2, {120, 80} gives both numbers and {120}
// gives nothing.
template <std::size_t N>
std::optional<std::array<double, N>> numbersOf(const Value& v) {
  if (!v.isList() || v.size() != N) return std::nullopt;
  std::array<double, N> out{};
  std::size_t i = 0;
  for (const Value& item : v.items()) {
    if (!item.isNumber()) return std::nullopt;
    out[i++] = item.asDouble();
  }
  return out;
}

}  // namespace

excel::TutorialGuideRow tutorialGuideRowOf(const Value& config) {
  excel::TutorialGuideRow row;
  row.id = config["id"].asInt();
  row.tip = config["tip"].asString();
  // The geometry fields stay optional so that init() can tell a missing one from zeros: without
  // handOffset there is no hand at all, while {0, 0} aims it at the node's corner.
  row.tipPos = numbersOf<2>(config["tipPos"]);
  row.tipFlippedX = config["tipFlippedX"].truthy();
  row.toast = config["toast"].asString();
  row.stencilRect = numbersOf<4>(config["stencilRect"]);
  row.handOffset = numbersOf<2>(config["handOffset"]);
  row.frameFile = config["frameFile"].asString();
  row.framePos = numbersOf<2>(config["framePos"]);
  row.alertMsg = config["alertMsg"].asString();
  row.btnTitle = config["btnTitle"].asString();
  row.btnType = config["btnType"].asInt();
  return row;
}

// Only the "config" entry of params is read; a null guideNode is what selects block mode in
// init().
std::shared_ptr<eng::Node> newGameTutorialGuideLayer(const Value& params, const std::shared_ptr<eng::Node>& guideNode,
                                                     const std::function<void()>& btnCallback) {
  GameTutorialGuideParams p;
  p.guideNode = guideNode;
  p.btnCallback = btnCallback;
  p.config = tutorialGuideRowOf(params["config"]);
  return GameTutorialGuideLayer::create(std::move(p));
}

// On a 1280 x 720 screen the shift is (1280 - 1138) / 2 = 71 across and (720 - 640) / 2 = 40 up,
// so design point (100, 50) lands at (171, 90).
eng::Vec2 GameTutorialGuideLayer::designToScreen(double x, double y) {
  const eng::Size screen = screenSize();
  return {static_cast<float>(x + (screen.width - DESIGN_WIDTH) / 2.0),
          static_cast<float>(y + (screen.height - DESIGN_HEIGHT) / 2.0)};
}

void GameTutorialGuideLayer::init() {
  LayerBase::init();
  setName(kViewName);
  setContentSize(screenSize());
  // Loaded before the overlay creates its sprites, so that frames of this sheet can be found by
  // name.
  addPlist(kPlist);
  const excel::TutorialGuideRow& row = params_.config;

  if (params_.guideNode) {
    if (row.stencilRect) holeRect_ = *row.stencilRect;
    // The hole is cut into a fully transparent cover: the table is not darkened, the clipping
    // only marks where touches go through.
    stencil_ = newColorLayer(eng::Color4B{0, 0, 0, 255});
    auto clipping = eng::ClippingNode::create(stencil_);
    // Inverted clipping keeps the cover outside the stencil; the touch decision itself is made
    // from hole_ in onTouchBegan().
    clipping->setInverted(true);
    clipping->setName("guideHole");
    auto cover = newColorLayer(eng::Color4B{0, 0, 0, 0});
    cover->setContentSize(getContentSize());
    clipping->addChild(cover);
    addChild(clipping, 0);
    // An empty node over the hole names the touchable place (the driver and tests find it).
    holeMark_ = eng::Node::create();
    holeMark_->setName(kHoleName);
    addChild(holeMark_, 1);
    // And one over the guided node itself.
    targetMark_ = eng::Node::create();
    targetMark_->setName(kTargetName);
    addChild(targetMark_, 1);
    if (row.handOffset) {
      hand_ = newHandNode();
      addChild(hand_, kHandDepth);
    }
    // Runs after the hand exists, because handHome_ is worked out only when hand_ is set; the hand
    // is then put there before its loop starts.
    followGuideNode();
    if (hand_) {
      hand_->setPosition(handHome_);
      playHandAnim();
    }
    // The guided element may still be moving in (a dialog scaling up, a menu sliding in): the
    // hole and the hand's home follow it every frame.
    std::weak_ptr<GameTutorialGuideLayer> weak = weakSelfAs<GameTutorialGuideLayer>();
    // The captured reference is weak because a strong one could keep the layer alive through its
    // own schedule.
    schedule(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->followGuideNode();
        },
        0.0);
  } else {
    // hole_ stays empty here, so touches are refused even if setIsBlock(false) is called later.
    isBlock_ = true;
  }

  if (!row.tip.empty()) {
    tip_ = newTipPanel(row.tip, row.tipFlippedX);
    const eng::Vec2 at = row.tipPos ? designToScreen((*row.tipPos)[0], (*row.tipPos)[1]) : eng::Vec2{};
    // The bubble stays whole on the screen however long its text is.
    const eng::Size bubble = tip_->getContentSize();
    const eng::Size screen = getContentSize();
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires; a bubble wider than the screen gets x = 0. On a screen 1138 wide, a 400 wide
    // bubble asked for at 900 is put at 738.
    tip_->setPosition(std::clamp(at.x, 0.0f, std::max(0.0f, screen.width - bubble.width)),
                      std::clamp(at.y, 0.0f, std::max(0.0f, screen.height - bubble.height)));
    addChild(tip_, kTipDepth);
  }

  if (!row.frameFile.empty()) {
    glow_ = newSprite(row.frameFile);
    glow_->setName("guideGlow");
    // followGlowTargets() places the glow by its lower-left corner and scales it from there, so
    // the anchor must stay at that corner.
    glow_->setAnchorPoint({0.0f, 0.0f});
    const eng::Vec2 at = row.framePos ? designToScreen((*row.framePos)[0], (*row.framePos)[1]) : eng::Vec2{};
    glow_->setPosition(at);
    // Kept so that popupOutCardGrow() can set an absolute height: a second call still leaves the
    // glow 25 up, not 50.
    glowFirstY_ = at.y;
    addChild(glow_, kGlowDepth);
  }

  if (!row.alertMsg.empty()) {
    alert_ = newAlert(row.alertMsg, row.btnTitle, row.btnType);
    alert_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(alert_, kTipDepth);
  }

  listener_ = eng::EventListenerTouchOneByOne::create();
  // With swallowing on, a touch for which onTouchBegan() returns true ends here; false lets it
  // travel on to what lies below.
  listener_->setSwallowTouches(true);
  std::weak_ptr<GameTutorialGuideLayer> weak = weakSelfAs<GameTutorialGuideLayer>();
  listener_->onTouchBegan = [weak](const eng::Touch& touch) {
    auto self = weak.lock();
    return self && self->onTouchBegan(touch.getLocation());
  };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, *this);
}

// Two opposite corners are enough for shifted, scaled or mirrored nodes, whose sides stay parallel
// to the axes; the minimum and the absolute difference keep the size positive under a negative
// scale. A 100 x 40 node at (10, 20) with scale 0.5 gives {10, 20, 50, 20}.
eng::Rect GameTutorialGuideLayer::rectInOverlay(const eng::Node& node) const {
  const eng::Size size = node.getContentSize();
  const eng::Vec2 a = convertToNodeSpace(node.convertToWorldSpace({0.0f, 0.0f}));
  const eng::Vec2 b = convertToNodeSpace(node.convertToWorldSpace({size.width, size.height}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

eng::Rect GameTutorialGuideLayer::drawnRectInOverlay(const eng::Node& node) const {
  // A tile is drawn by its root node, which rises out of the tile's own box when the player
  // raises it; the raised tile is what he sees and touches.
  if (const auto* tile = dynamic_cast<const CardNode*>(&node); tile && tile->getRootNode()) {
    return rectInOverlay(*tile->getRootNode());
  }
  return rectInOverlay(node);
}

// The glow is handled first because its tiles can move while the guide node rests, and the early
// returns below would skip it. The guide node is then measured twice: its own box gives the corner
// for the row's offsets, its drawn face gives the hole.
void GameTutorialGuideLayer::followGuideNode() {
  followGlowTargets();
  if (!params_.guideNode) return;
  const eng::Rect box = rectInOverlay(*params_.guideNode);
  const eng::Rect node = drawnRectInOverlay(*params_.guideNode);
  // Nothing has moved since the last frame, so the work is skipped. The first call always gets
  // past this, as hole_ is still empty. The box corner is compared too, since a tile's box and its
  // drawn face can move separately.
  if (hole_ && target_ && *target_ == node && anchor_ == box.origin) return;
  target_ = node;
  // The guide node's bottom-left corner, in this overlay's space: the row's offsets were
  // measured from the node's own place, raised or not.
  anchor_ = box.origin;
  eng::Rect hole = node;
  if (params_.config.stencilRect) {
    // A union can only widen the hole, and negative sizes count as zero. A node {100, 50, 80, 120}
    // with stencilRect {-10, -5, 100, 60} is joined with {90, 45, 100, 60} and gives {90, 45, 100,
    // 125}.
    hole = hole.unionWithRect(
        {anchor_.x + static_cast<float>(holeRect_[0]), anchor_.y + static_cast<float>(holeRect_[1]),
         std::max(0.0f, static_cast<float>(holeRect_[2])), std::max(0.0f, static_cast<float>(holeRect_[3]))});
  }
  hole_ = hole;
  stencil_->setContentSize(hole_->size);
  stencil_->setPosition(hole_->origin);
  holeMark_->setContentSize(hole_->size);
  holeMark_->setPosition(hole_->origin);
  targetMark_->setContentSize(node.size);
  targetMark_->setPosition(node.origin);
  const auto& offset = params_.config.handOffset;
  if (!hand_ || !offset) return;
  // Must be read before handHome_ changes. Only a hand resting at its old home is moved along; one
  // returning from a touch is left to its running action.
  const bool atHome = hand_->getPosition() == handHome_;
  // The hand points at the guided node itself: an offset that would leave it, measured for
  // another layout of the table, is drawn back to the node's edge.
  handHome_ = {std::clamp(anchor_.x + static_cast<float>((*offset)[0]), node.getMinX(), node.getMaxX()),
               std::clamp(anchor_.y + static_cast<float>((*offset)[1]), node.getMinY(), node.getMaxY())};
  // With the corner at x 100 and a node 80 wide, an offset of 120 asks for 220 and the home is
  // drawn back to 180.
  if (atHome) hand_->setPosition(handHome_);
}

// Places the glow at once. Without a guide node no per-frame callback is scheduled, so this call
// is then what puts the glow over its tiles.
void GameTutorialGuideLayer::setGlowTargets(std::vector<std::weak_ptr<eng::Node>> targets) {
  glowTargets_ = std::move(targets);
  followGlowTargets();
}

// Targets are held weakly and those that are gone are passed over; when none is left, the glow
// stays where it last stood.
void GameTutorialGuideLayer::followGlowTargets() {
  if (!glow_ || glowTargets_.empty()) return;
  std::optional<eng::Rect> all;
  for (const auto& weak : glowTargets_) {
    auto node = weak.lock();
    if (!node) continue;
    const eng::Rect r = rectInOverlay(*node);
    all = all ? all->unionWithRect(r) : r;
  }
  if (!all) return;
  // This is the picture's unscaled size, so setting the scale again on each frame does not
  // compound it.
  const eng::Size frame = glow_->getContentSize();
  // A picture without width or height would make the divisions below divide by zero.
  if (frame.width <= 0.0f || frame.height <= 0.0f) return;
  // The glow frame is stretched to just surround the tiles.
  glow_->setScaleX((all->size.width + 2.0f * kGlowMargin) / frame.width);
  // The margin counts on both sides: tiles spanning 112 in height and a picture 60 high give (112
  // + 8) / 60 = 2.
  glow_->setScaleY((all->size.height + 2.0f * kGlowMargin) / frame.height);
  glow_->setPosition(all->origin.x - kGlowMargin, all->origin.y - kGlowMargin);
}

bool GameTutorialGuideLayer::onTouchBegan(eng::Vec2 worldPoint) {
  // A layer that isRealVisible() reports as hidden must not swallow touches, so it leaves before
  // any ripple is made.
  if (!isRealVisible(*this)) return false;
  const eng::Vec2 p = convertToNodeSpace(worldPoint);
  auto ripple = newWaterLines();
  ripple->setPosition(p);
  addChild(ripple, kRippleDepth);
  if (hand_) {
    // Cancels a return that is still under way; otherwise quick taps would leave two moves pulling
    // at the hand.
    hand_->stopAllActions();
    hand_->setPosition(p);
    // The action belongs to the hand, which this layer owns, so a strong capture would close a
    // cycle while it runs.
    std::weak_ptr<GameTutorialGuideLayer> weak = weakSelfAs<GameTutorialGuideLayer>();
    hand_->runAction(
        eng::Sequence::create({eng::MoveTo::create(kHandReturnSeconds, handHome_), eng::CallFunc::create([weak] {
                                 if (auto self = weak.lock()) self->playHandAnim();
                               })}));
  }
  // isBlock_ wins over the hole, so setIsBlock(true) closes it without losing its rectangle.
  // Testing hole_ before reading it covers the overlay without a guide node.
  if (!isBlock_ && hole_ && hole_->containsPoint(p)) return false;
  showToast();
  return true;
}

// Does nothing when the row has no toast, no controller is current or it has no toast layer; the
// touch is refused all the same, as onTouchBegan() does not depend on the outcome.
void GameTutorialGuideLayer::showToast() {
  if (params_.config.toast.empty()) return;
  auto controller = ControllerBase::current();
  if (!controller || !controller->getToastRootLayer()) return;
  controller->getToastRootLayer()->addToast(params_.config.toast);
}

void GameTutorialGuideLayer::popupOutCardGrow() {
  // A glow over named tiles rises with them by itself.
  if (!glow_ || !glowFirstY_ || !glowTargets_.empty()) return;
  glow_->setPositionY(*glowFirstY_ + kGlowLift);
}

std::shared_ptr<eng::Node> GameTutorialGuideLayer::newHandNode() {
  // A holder, so the hand's looping timeline can be started afresh when it comes home.
  auto holder = eng::Node::create();
  holder->setName("guideHand");
  return holder;
}

// Drops the old layout and loads a new one, so the loop begins afresh and copies do not pile up in
// the holder.
void GameTutorialGuideLayer::playHandAnim() {
  if (!hand_) return;
  hand_->removeAllChildren();
  auto layout = eng::LayoutLoader::load(kHandLayout);
  hand_->addChild(layout.root);
  if (layout.timeline) eng::playTimeline(layout, true);
}

// Plays the timeline once and removes the node after 5/6 s, about 0.83 s, so repeated taps do not
// gather ripples. The delay hangs on the ripple itself, hence the weak reference to it.
std::shared_ptr<eng::Node> GameTutorialGuideLayer::newWaterLines() {
  auto layout = eng::LayoutLoader::load(kRippleLayout);
  auto root = layout.root;
  root->setName("guideRipple");
  if (layout.timeline) eng::playTimeline(layout, false);
  std::weak_ptr<eng::Node> weak = root;
  performWithDelay(
      *root,
      [weak] {
        if (auto node = weak.lock()) node->removeFromParent();
      },
      kRippleSeconds);
  return root;
}

void GameTutorialGuideLayer::keepTipClearOf(const eng::Rect& keep) {
  if (!tip_) return;
  constexpr float kGap = 4.0f;
  const eng::Size bubble = tip_->getContentSize();
  const eng::Vec2 at = tip_->getPosition();
  const eng::Rect now{at.x, at.y, bubble.width, bubble.height};
  if (!now.intersectsRect(keep)) return;
  const float above = keep.getMaxY() + kGap;
  const float below = keep.getMinY() - kGap - bubble.height;
  // On a screen 640 high, with a bubble 130 high and keep from y 300 to 420, the bubble goes to
  // 424 and ends at 554. If keep reaches 520, 524 + 130 = 654 is too high, so it goes below, to
  // 300 - 4 - 130 = 166. The bottom edge is the lowest it can go.
  const float y = above + bubble.height <= getContentSize().height ? above : std::max(0.0f, below);
  tip_->setPosition(at.x, y);
}

std::shared_ptr<eng::Node> GameTutorialGuideLayer::newTipPanel(const std::string& text, bool flipped) {
  RichLabelParams p;
  p.fontSize = 28.0f;
  p.lineSpace = 5.0f;
  p.fontColor = kDarkBrown;
  p.align = RichAlign("居中");
  auto label = UiRichLabel::create(p);
  label->setString(text);
  // Read only after setString(), because the whole panel is sized from the laid-out text.
  const eng::Size textSize = label->getSize();
  const float width = textSize.width + 100.0f;
  // The height stays at 130 until the text itself is taller than that: a 300 x 60 text gives a 400
  // x 130 panel, and a text 140 high gives a panel 220 high.
  const float height = textSize.height > 130.0f ? textSize.height + 80.0f : 130.0f;
  auto panel = eng::Node::create();
  panel->setName("guideTip");
  panel->setContentSize({width, height});
  // The last rectangle is the part that stretches, a single pixel at (76, 65), so the picture's
  // borders keep their size.
  auto bg =
      newScale9Sprite(kTipBackground, width / 2.0f, height / 2.0f, eng::Size{width, height}, eng::Rect{76, 65, 1, 1});
  // Only the background is mirrored; flipping the panel would mirror the text with it.
  bg->setFlippedX(flipped);
  panel->addChild(bg, 0);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(width / 2.0f, height / 2.0f);
  panel->addChild(label, 1);
  return panel;
}

// Laid out from the foot upwards: the button fixes buttonTop, the text fixes the band above it,
// and only then is the box's height known. The background is therefore made last and goes beneath
// the rest by its depth 0.
std::shared_ptr<eng::Node> GameTutorialGuideLayer::newAlert(const std::string& msg, const std::string& btnTitle,
                                                            std::int64_t btnType) {
  auto box = eng::Node::create();
  box->setName("guideAlert");
  box->setAnchorPoint({0.5f, 0.5f});
  auto lady = newSprite(kLady);
  lady->setAnchorPoint({0.0f, 0.0f});
  lady->setPosition(0.0f, 0.0f);
  box->addChild(lady, 1);
  const float textLeft = lady->getContentSize().width + 10.0f;
  RichLabelParams p;
  p.fontSize = 24.0f;
  p.lineSpace = 5.0f;
  p.fontColor = kDarkBrown;
  p.align = RichAlign("左对齐");
  // Leaves 20 free at the right edge: with a lady 150 wide, textLeft is 160 and a line may be 546
  // - 160 - 20 = 366 wide.
  p.maxWidth = kBoxWidth - textLeft - 20.0f;
  auto label = UiRichLabel::create(p);
  label->setString(msg);
  box->addChild(label, 1);
  float buttonTop = 0.0f;
  // An empty title or a type of zero or less gives a box without a button; alertButton_ stays null
  // and buttonTop stays 0.
  if (!btnTitle.empty() && btnType > 0) {
    alertButton_ = ButtonHelper::createButtonWithType(btnType, btnTitle);
    if (alertButton_) {
      alertButton_->setName("guideAlertButton");
      alertButton_->setAnchorPoint({0.5f, 0.0f});
      // Centred in the space right of the lady: with textLeft 160 the button stands at 160 + 386 /
      // 2 = 353.
      alertButton_->setPosition(textLeft + (kBoxWidth - textLeft) / 2.0f, kAlertButtonBottom);
      buttonTop = kAlertButtonBottom + alertButton_->getContentSize().height;
      std::weak_ptr<GameTutorialGuideLayer> weak = weakSelfAs<GameTutorialGuideLayer>();
      alertButton_->setClickedListener([weak](RZButton&) {
        auto self = weak.lock();
        // self stays locked during the call, so the callback may remove the overlay without
        // destroying it under its own feet.
        if (self && self->params_.btnCallback) self->params_.btnCallback();
      });
      box->addChild(alertButton_, 2);
    }
  }
  // The message stands in the band between the button (or the box's foot) and the box's top,
  // a margin clear of both; a message too tall for the usual box makes the box taller rather
  // than run into the frame or the button.
  const float textHeight = label->getSize().height;
  // A button 60 high gives buttonTop 85 and a usual band of 240 - 85 - 28 = 127. A text 100 high
  // keeps the box at 240; one 200 high widens the band to 200 and makes the box 85 + 200 + 28 =
  // 313 high.
  const float band = std::max(kBoxHeight - buttonTop - 2.0f * kAlertTextMargin, textHeight);
  const float boxHeight = buttonTop + band + 2.0f * kAlertTextMargin;
  box->setContentSize({kBoxWidth, boxHeight});
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(textLeft, buttonTop + kAlertTextMargin + band / 2.0f);
  auto bg = newScale9Sprite(kBoxBackground, kBoxWidth / 2.0f, boxHeight / 2.0f, eng::Size{kBoxWidth, boxHeight},
                            eng::Rect{221, 110, 1, 1});
  box->addChild(bg, 0);
  return box;
}

}  // namespace mj
