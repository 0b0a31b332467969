/*
 * Builds the guide's covers and bubbles and registers a presentation for steps 1, 3, 4, 5 and 6. A
 * presentation measures the requested node in world space, derives a hole from it, creates a cover
 * with that hole and adds the bubble as the cover's child, so both leave the screen together.
 * GuideCoverLayer dims the screen and filters touches; HomeGuideLayer adds arrows and GuideLayer
 * the hand. The bubble's skip link marks the guide finished, has the root layer remove the overlay
 * and runs the callback last.
 */
#include "app/views/guide/GuideOverlays.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/TableWidgets.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr std::uint8_t kCoverAlpha = 178;  // 70 % of 255
constexpr eng::Color4B kArrowWordColour{113, 56, 21, 255};
// How far a glow sweeps at most, and the room it keeps from the word.
constexpr float kGlowTravel = 40.0f;
constexpr float kGlowGap = 2.0f;
constexpr eng::Color4B kGuideLinkColour{38, 83, 33, 255};
// A dark gold that reads on the light bubble.
constexpr eng::Color4B kHomeLinkColour{150, 96, 20, 255};
constexpr const char* kSkipText = "关闭引导";

// Reads the last six characters as hex digits and ignores what stands before them; the result is
// opaque. "#c76102" gives 199, 97, 2. Text that is shorter, or that std::stoul throws on, gives
// the fallback.
eng::Color4B colourOf(const std::string& hex, eng::Color4B fallback) {
  std::string h = hex;
  if (!h.empty() && h.front() == '#') h.erase(0, 1);
  if (h.size() < 6) return fallback;
  try {
    const unsigned long v = std::stoul(h.substr(h.size() - 6), nullptr, 16);
    return {static_cast<std::uint8_t>((v >> 16) & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>(v & 0xFF), 255};
  } catch (...) { return fallback; }
}

// A null result is allowed: the bubbles then use their fallback size and show no title, content or
// skip link.
const excel::GuideStepRow* rowOf(std::int64_t id) { return gMgr().getGuideManager().getConfigGuideStepById(id); }

}  // namespace

// ---- GuideCoverLayer

void GuideCoverLayer::init() {
  LayerBase::init();
  const eng::Size screen = screenSize();
  const eng::Rect hole = getHole();
  auto stencil = eng::DrawNode::create();
  stencil->drawSolidRect({hole.getMinX(), hole.getMinY()}, {hole.getMaxX(), hole.getMaxY()},
                         eng::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
  auto clip = eng::ClippingNode::create(stencil);
  // Inverted, so the dark cover is drawn everywhere except inside the stencil and the hole shows
  // the screen undimmed.
  clip->setInverted(true);
  clip->addChild(eng::LayerColor::create(eng::Color4B{0, 0, 0, kCoverAlpha}, screen.width, screen.height));
  addChild(clip, 0);
  const float m = glowMargin();
  // The frame reaches m past the hole on each side: an 88 x 88 hole with a margin of 10 gets a 108
  // x 108 frame that starts 10 to the left and 10 below. The one-pixel inset at (34, 34) is what
  // stretches, so the border keeps its thickness.
  glow_ = newScale9Sprite(glowPicture(), std::nullopt, std::nullopt,
                          eng::Size{hole.size.width + 2.0f * m, hole.size.height + 2.0f * m}, eng::Rect{34, 34, 1, 1});
  glow_->setAnchorPoint({0.0f, 0.0f});
  glow_->setPosition(hole.getMinX() - m, hole.getMinY() - m);
  addChild(glow_, 1);
  std::weak_ptr<GuideCoverLayer> weak = weakSelfAs<GuideCoverLayer>();
  // True claims the touch and false leaves it to others, so a touch in the hole is let go. block_
  // is tested first and closes the hole as well.
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    if (!self || event.name != "began") return false;
    if (self->block_) return true;
    return !self->holeContains({event.x, event.y});
  });
}

// params_.rect is relative to params_.pos, and the result is in the layer's own space: pos (300,
// 200) with rect {0, 0, 88, 88} gives a hole from (300, 200) to (388, 288). The drawing and the
// touch test both use it, so they cannot drift apart.
eng::Rect GuideCoverLayer::getHole() const {
  return {params_.pos.x + params_.rect.getMinX(), params_.pos.y + params_.rect.getMinY(), params_.rect.size.width,
          params_.rect.size.height};
}

// The point is brought into the layer's space first, because getHole() answers in that space;
// points on the edge count as inside.
bool GuideCoverLayer::holeContains(eng::Vec2 world) const {
  const eng::Vec2 local = convertToNodeSpace(world);
  const eng::Rect hole = getHole();
  return local.x >= hole.getMinX() && local.x <= hole.getMaxX() && local.y >= hole.getMinY() &&
         local.y <= hole.getMaxY();
}

// ---- HomeGuideLayer

void HomeGuideLayer::init() {
  GuideCoverLayer::init();
  addPlist(GuideRootLayer::kGuidePlist);
  // Fewer than two entries give no arrows. homeStep() leaves the map empty for a node that has a
  // size, so that case ends here too.
  if (params_.map.size() < 2) return;
  const std::vector<std::string> words = gMgr().getHallManager().getHallGuideWordArr();
  const eng::Rect hole = getHole();
  for (std::size_t i = 0; i < params_.map.size(); ++i) {
    auto arrow = newSprite("#guide_jt_1.png");
    const eng::Size size = arrow->getContentSize();
    // The arrow's centre stands half its width left of the hole, so its right end meets the hole's
    // edge: with the hole at x 500 and an arrow 160 wide, the centre is at 420.
    arrow->setPosition(hole.getMinX() - size.width / 2.0f, params_.pos.y + 90.0f + params_.offset + params_.map[i]);
    // With fewer words than buttons the remaining arrows get an empty word, instead of a read past
    // the end of the list.
    auto word =
        newRZLable({.text = i < words.size() ? words[i] : std::string(), .size = 27, .color = kArrowWordColour});
    word->setAnchorPoint({0.5f, 0.5f});
    addChild(arrow, 3);
    // The word stands above the glows that sweep along the arrow, so they never hide it.
    word->setName("guideArrowWord");
    // Measured from the arrow's lower-left corner, 40 % across and 52 % up, which relies on the
    // arrow's position being its centre.
    word->setPosition(arrow->getPositionX() - size.width / 2.0f + size.width * 0.4f,
                      arrow->getPositionY() - size.height / 2.0f + size.height * 0.52f);
    addChild(word, 5);
    words_.push_back(word);
    // The glows sweep along the arrow's tip, beside the word: a four-character slogan reaches
    // past where they would start, so they start right of it and travel no further than the
    // arrow's end.
    const float glowHalf = newSprite("#guide_jt_1_glow.png")->getContentSize().width / 2.0f;
    const float wordRight = word->getPositionX() + word->getContentSize().width / 2.0f;
    const float arrowRight = arrow->getPositionX() + size.width / 2.0f;
    const float startX = std::max(arrow->getPositionX() + size.width / 4.0f - 10.0f, wordRight + glowHalf + kGlowGap);
    // With the arrow centred at 420 and 160 wide, the usual start is 420 + 40 - 10 = 450. A word
    // centred at 404 and 108 wide ends at 458, so a glow with half width 15 starts at 458 + 15 + 2
    // = 475 and travels 500 - 15 - 475 = 10. With no room left the travel is 0 and the glow fades
    // on the spot.
    const float travel = std::clamp(arrowRight - glowHalf - startX, 0.0f, kGlowTravel);
    const eng::Vec2 glowAt{startX, arrow->getPositionY()};
    for (int g = 0; g < 2; ++g) {
      auto glow = newSprite("#guide_jt_1_glow.png");
      glow->setName("guideArrowGlow");
      glow->setPosition(glowAt);
      addChild(glow, 4);
      // One round moves and fades for 1.5 s, then jumps back to the start; the zero-length FadeIn
      // makes the glow visible again for the next round.
      auto loop = eng::RepeatForever::create(eng::Sequence::create({
          eng::Spawn::create({eng::MoveBy::create(1.5, {travel, 0.0f}), eng::FadeOut::create(1.5)}),
          eng::Place::create(glowAt),
          eng::FadeIn::create(0.0),
      }));
      if (g == 0) {
        glow->runAction(loop);
      } else {
        // The second glow waits unseen for 0.75 s, half a round, so the two follow each other
        // evenly. It is made opaque again just before its loop starts, or its first sweep would
        // stay invisible.
        glow->setOpacity(0);
        std::weak_ptr<eng::Sprite> weak = glow;
        glow->runAction(eng::Sequence::create({eng::DelayTime::create(0.75), eng::CallFunc::create([weak, loop] {
                                                 if (auto s = weak.lock()) {
                                                   s->setOpacity(255);
                                                   s->runAction(loop);
                                                 }
                                               })}));
      }
    }
    // Kept because homeStep() measures the arrows to put the bubble to the left of them.
    arrows_.push_back(arrow);
  }
}

// ---- GuideLayer

void GuideLayer::init() {
  GuideCoverLayer::init();
  if (params_.handPos) {
    eng::LayoutResult layout = eng::LayoutLoader::load("node_guide_hand");
    if (layout.timeline) eng::playTimeline(layout, true);
    hand_ = layout.root;
    hand_->setPosition(*params_.handPos);
    hand_->setRotation(-20.0f);
    // Depth 10 is above the cover (0) and its glow (1), and below the bubble that itemStep() adds
    // at 20.
    addChild(hand_, 10);
  }
}

// Listens for the close-all message only between the end of the enter transition and the start of
// the exit transition. With notNeedHideSprite set nothing is registered, so the glow and the hand
// stay when the alerts close.
void GuideLayer::onEnterTransitionFinish() {
  GuideCoverLayer::onEnterTransitionFinish();
  if (params_.notNeedHideSprite) return;
  std::weak_ptr<GuideLayer> weak = weakSelfAs<GuideLayer>();
  sceneServices().bus().regMsg(
      *this,
      [weak](const MsgEvent&) {
        auto self = weak.lock();
        if (!self) return;
        // Only the pictures are hidden; the cover and its touch test go on working, so the hole
        // still limits touches.
        if (self->glow_) self->glow_->setVisible(false);
        if (self->hand_) self->hand_->setVisible(false);
      },
      EVENT_UI_CLOSE_ALL_ALERT);
}

// Undoes the registration made when the enter transition ended, so the bus does not keep a
// listener for a layer that is leaving.
void GuideLayer::onExitTransitionStart() {
  sceneServices().bus().unregAllMsg(*this);
  GuideCoverLayer::onExitTransitionStart();
}

// ---- the bubbles

std::shared_ptr<RZButton> GuideBubbleBase::makeSkipLink(eng::Color4B colour, float barWidth, float barIndent) {
  auto label = newRZLable({.text = kSkipText, .size = 24, .color = colour});
  const eng::Size size = label->getContentSize();
  auto holder = eng::Node::create();
  // Wide enough for both the word and its underline: a word 96 wide with a bar of 80 indented by
  // 10 gives max(96, 90) = 96. The 4 extra in height lift the word clear of the bar, which is 2
  // thick.
  holder->setContentSize({std::max(size.width, barWidth + barIndent), size.height + 4.0f});
  label->setAnchorPoint({0.0f, 0.0f});
  label->setPosition(0.0f, 4.0f);
  holder->addChild(label);
  auto bar = eng::LayerColor::create(colour, barWidth, 2.0f);
  bar->setPosition(barIndent, 0.0f);
  holder->addChild(bar);
  auto button = ButtonHelper::createScaleButton(holder, 0.95f, holder->getContentSize());
  // The button ends up as a child of this bubble, so a strong capture in its listener would keep
  // both alive.
  std::weak_ptr<GuideBubbleBase> weak = weakSelfAs<GuideBubbleBase>();
  button->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->skipOnClicked();
  });
  return button;
}

void GuideBubbleBase::skipOnClicked() {
  gRZSTMgr().stLEGuideFinished(Value(-1));
  // Done before the overlay goes and the callback runs, so the callback already finds the guide
  // marked as finished.
  gMgr().getGuideManager().setMainlineGuideFinish();
  // Copied so that the call at the end does not depend on this bubble still existing.
  auto callBack = params_.callBack;
  // Removing the overlay removes this bubble too: nothing of it is used afterwards.
  if (auto root = params_.rootLayer.lock()) root->removeGuideLayer();
  if (callBack) callBack();
}

// Fixes the bubble's size and centred anchor and returns the size. It has to run before the
// children are placed, since their positions are worked out from that size, and the presentations
// rely on the centred anchor to place the bubble.
eng::Size GuideBubbleBase::buildFrame(const excel::GuideStepRow* row, eng::Size fallback) {
  const eng::Size size =
      row ? eng::Size{static_cast<float>(row->frameWidth), static_cast<float>(row->frameHeight)} : fallback;
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  addChild(newScale9Sprite("#alert_bg_gradual_39.png", size.width / 2.0f, size.height / 2.0f, size,
                           eng::Rect{221, 110, 1, 1}),
           0);
  return size;
}

// Adds nothing without a row or with empty content, and content_ then stays as it was. A content
// size of zero or less becomes 48, and a colour that cannot be read becomes #c76102.
void GuideBubbleBase::addContent(const excel::GuideStepRow* row, const excel::GuideFont& font, eng::Vec2 at) {
  if (!row || row->content.empty()) return;
  content_ = newRZLable({.text = row->content,
                         .size = static_cast<float>(font.contentSize > 0 ? font.contentSize : 48),
                         .color = colourOf(font.contentColor, colourOf("#c76102", {199, 97, 2, 255})),
                         .align = eng::TextHAlignment::Center});
  content_->setAnchorPoint({0.5f, 0.5f});
  content_->setPosition(at);
  addChild(content_, 2);
}

void GuideNode::init() {
  GuideBubbleBase::init();
  addPlist("texture/game_tutorial.plist");
  const excel::GuideStepRow* row = rowOf(params_.guideId);
  const excel::GuideFont& font = gMgr().getGuideManager().getGuideFontConfig();
  const eng::Size size = buildFrame(row, {446.0f, 226.0f});
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  auto lady = newSprite("#game_tutorial_lady.png");
  lady->setAnchorPoint({0.0f, 0.0f});
  lady->setPosition(-30.0f, 10.0f);
  addChild(lady, 1);
  const bool hasTitle = row && !row->title.empty();
  if (hasTitle) {
    title_ = newRZLable({.text = row->title,
                         .size = static_cast<float>(font.titleSize > 0 ? font.titleSize : 32),
                         .color = colourOf(font.titleColor, colourOf("#c76102", {199, 97, 2, 255}))});
    title_->setAnchorPoint({0.5f, 1.0f});
    title_->setPosition(centre.x + 80.0f, size.height - 40.0f);
    addChild(title_, 2);
  }
  // Without a title the content moves up 45 into the free space: in a frame 226 high the centre is
  // 113, so the text stands at y 103 with a title and at 148 without.
  addContent(row, font, {centre.x + 60.0f, centre.y - 10.0f + (hasTitle ? 0.0f : 45.0f)});
  if (row && row->isSkip) {
    skip_ = makeSkipLink(kGuideLinkColour, 80.0f, 10.0f);
    const float labelHeight = skip_->getContentSize().height;
    skip_->setAnchorPoint({0.5f, 0.5f});
    // The 52 leads to the link's upper edge, and half its height leads on to its centre. In a
    // frame 226 high, a link 32 high stands at 113 - 52 - 16 = 45 with a title and at 65 without.
    skip_->setPosition(centre.x + 48.0f, centre.y - 52.0f - labelHeight / 2.0f + (hasTitle ? 0.0f : 20.0f));
    addChild(skip_, 999);
    if (row->needCountDown) {
      // The link exists from the start but is hidden; the last countDownStep() shows it. The label
      // stands 20 above the link's centre meanwhile.
      skip_->setVisible(false);
      countDown_ = newRZLable({.text = "5秒", .size = 24, .color = kGuideLinkColour});
      countDown_->setAnchorPoint({0.5f, 0.5f});
      countDown_->setPosition(skip_->getPositionX(), skip_->getPositionY() + 20.0f);
      addChild(countDown_, 999);
      std::weak_ptr<GuideNode> weak = weakSelfAs<GuideNode>();
      // The five rounds of one second must match the value secondsLeft_ starts from: with fewer
      // rounds the count would not reach zero and the link would stay hidden.
      runAction(eng::Repeat::create(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                                             if (auto self = weak.lock()) self->countDownStep();
                                                           })}),
                                    5));
    }
  }
}

// Counts down before it shows the number: starting from 5, the label reads 4, 3, 2, 1 and the
// fifth call removes it and shows the link.
void GuideNode::countDownStep() {
  --secondsLeft_;
  if (!countDown_) return;
  if (secondsLeft_ <= 0) {
    countDown_->removeFromParent();
    // Clearing the pointer makes a further call stop at the null test above.
    countDown_.reset();
    if (skip_) skip_->setVisible(true);
    return;
  }
  countDown_->setString(std::to_string(secondsLeft_) + "秒");
}

void HomeGuideNode::init() {
  GuideBubbleBase::init();
  // Both sheets are loaded before the face and the frame are made, so that their pictures can be
  // found by name.
  addPlist(ChatFaceAnimateNode::kSheet);
  addPlist("texture/game_tutorial.plist");
  const excel::GuideStepRow* row = rowOf(params_.guideId);
  const excel::GuideFont& font = gMgr().getGuideManager().getGuideFontConfig();
  const eng::Size size = buildFrame(row, {398.0f, 198.0f});
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  auto face = ChatFaceAnimateNode::create();
  // Placed by shares of the frame, so the face moves with a row's own size: in the 398 x 198
  // fallback it stands at about (79.6, 108.9).
  face->setPosition(size.width * 0.2f, size.height * 0.55f);
  face->playRepeatForeverAnim("chat_face_01", 1, 2, false);
  addChild(face, 1);
  addContent(row, font, {centre.x + 60.0f, centre.y + 10.0f});
  if (row && row->isSkip) {
    skip_ = makeSkipLink(kHomeLinkColour, 98.0f, 0.0f);
    skip_->setAnchorPoint({0.5f, 0.5f});
    skip_->setPosition(size.width * 0.8f, size.height * 0.2f);
    addChild(skip_, 999);
  }
}

// The click is reported first because the base method can remove this bubble; anything added here
// belongs before that call.
void HomeGuideNode::skipOnClicked() {
  gRZSTMgr().stLEHomeGuideGameBtnClick(Value(kSkipText));
  GuideBubbleBase::skipOnClicked();
}

// ---- the step presentations

namespace {

// The world box of a node.
eng::Rect worldBoxOf(const eng::Node& node) {
  // Converts two opposite corners, which is enough for shifted and scaled nodes; the minimum and
  // the absolute difference keep the size positive when an axis is mirrored.
  const eng::Size size = node.getContentSize();
  const eng::Vec2 a = node.convertToWorldSpace({0, 0});
  const eng::Vec2 b = node.convertToWorldSpace({size.width, size.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Step 1: the quick-start button (a node with a size) or the column of hall buttons.
std::shared_ptr<eng::Node> homeStep(const GuideStepRequest& request) {
  if (!request.node) return nullptr;
  GuideOverlayParams params;
  std::int64_t bubbleRow = 0;
  const eng::Size size = request.node->getContentSize();
  // A node with no width or no height is taken as the column's origin, and the hole then comes
  // from the "map" list instead of the node's box.
  if (size.width > 0.0f && size.height > 0.0f) {
    const eng::Rect box = worldBoxOf(*request.node);
    params.pos = {box.getMinX(), box.getMinY()};
    params.rect = {0.0f, 0.0f, box.size.width, box.size.height};
  } else {
    const Value& map = request.params["map"];
    // A "map" that is not a list counts as empty, so the loop adds nothing.
    for (const Value& y : map.isList() ? map.items() : Value::List{})
      params.map.push_back(static_cast<float>(y.asDouble()));
    const int n = static_cast<int>(params.map.size());
    // The count and the first two entries decide the hole; a missing entry is passed as 0, so a
    // short list is never read past its end.
    const GuideHole hole = hallColumnHole(n, n > 0 ? params.map[0] : 0.0f, n > 1 ? params.map[1] : 0.0f);
    params.offset = hole.offset;
    const eng::Vec2 column = request.node->convertToWorldSpace({0.0f, 0.0f});
    const float centreY = column.y + 45.0f + hole.offset;
    // The hole is centred on the column: with the column at (900, 200), an offset of 10 and a 200
    // x 300 hole, centreY is 255 and the corner is (800, 105).
    params.pos = {column.x - hole.width / 2.0f, centreY - hole.height / 2.0f};
    params.rect = {0.0f, 0.0f, hole.width, hole.height};
    bubbleRow = 1;
  }
  auto overlay = HomeGuideLayer::create(params);
  auto bubble = HomeGuideNode::create({bubbleRow, request.callBack, request.rootLayer});
  // Left of the hole and of the arrows that name its halls, at its height, inside the screen.
  const eng::Rect hole = overlay->getHole();
  float left = hole.getMinX();
  for (const auto& arrow : overlay->getArrows()) left = std::min(left, arrow->getBoundingBox().getMinX());
  const eng::Size b = bubble->getContentSize();
  // The gap is 16 next to an arrow and 40 next to a bare hole. With arrows reaching left to 640
  // and a bubble 398 wide, x is 640 - 199 - 16 = 425; it never falls below 199 + 10 = 209, which
  // keeps the bubble 10 from the left edge.
  const float x = std::max(b.width / 2.0f + 10.0f, left - b.width / 2.0f - (left < hole.getMinX() ? 16.0f : 40.0f));
  // Keeps 70 free below and 90 above: on a screen 640 high, a bubble 198 high has its centre
  // between 169 and 451. The range holds only if the screen is at least the bubble's height plus
  // 160.
  const float y = std::clamp(hole.getMidY(), b.height / 2.0f + 70.0f, screenSize().height - b.height / 2.0f - 90.0f);
  bubble->setPosition(x, y);
  overlay->addChild(bubble, 20);
  return overlay;
}

// Where step 6 puts the container of the equip button: right of the screen's centre.
constexpr float kEquipLayerRight = 400.0f;

// Steps 3 to 6: a hole over or under the element, the small glow and the pointing hand.
std::shared_ptr<eng::Node> itemStep(const GuideStepRequest& request, eng::Size holeSize, bool under, bool keepSprites,
                                    bool withCallBack) {
  if (!request.node) return nullptr;
  const eng::Rect box = worldBoxOf(*request.node);
  GuideOverlayParams params;
  params.growType = 2;
  // Decides whether GuideLayer listens for the close-all message: true leaves the glow and the
  // hand in place when it comes.
  params.notNeedHideSprite = keepSprites;
  const float left = box.getMidX() - holeSize.width / 2.0f;
  // For an element box {600, 300, 120, 40} and a 150 x 58 hole, left is 660 - 75 = 585. Under the
  // element the bottom is 300 - 58 = 242, so the hole's top meets the element's foot; over it, the
  // bottom is 320 - 29 = 291.
  const float bottom = under ? box.getMinY() - holeSize.height : box.getMidY() - holeSize.height / 2.0f;
  params.pos = {left, bottom};
  params.rect = {0.0f, 0.0f, holeSize.width, holeSize.height};
  // The hand points a little right of and below the hole's centre: for a 150 x 58 hole at (585,
  // 242) it stands at (675, 265.2).
  params.handPos = eng::Vec2{left + holeSize.width * 0.6f, bottom + holeSize.height * 0.4f};
  auto overlay = GuideLayer::create(params);
  // Without withCallBack the bubble gets an empty callback, and its skip link then only ends the
  // guide and removes the overlay.
  auto bubble = GuideNode::create({request.id, withCallBack ? request.callBack : nullptr, request.rootLayer});
  const eng::Size screen = screenSize();
  // A fixed share of the screen, not tied to the hole: on 1138 x 640 the bubble's centre is at
  // about (250, 294).
  bubble->setPosition(screen.width * 0.22f, screen.height * 0.46f);
  overlay->addChild(bubble, 20);
  return overlay;
}

}  // namespace

void registerGuidePresentations() {
  registerGuidePresentation(1, homeStep);
  // After the hole's size, the flags say: hole beneath the element, keep glow and hand when the
  // alerts close, pass on the callback. Step 3 alone passes the callback, step 4 alone puts the
  // hole beneath, step 5 alone keeps the pictures and step 6 sets none of them.
  registerGuidePresentation(3, [](const GuideStepRequest& r) { return itemStep(r, {88, 88}, false, false, true); });
  registerGuidePresentation(4, [](const GuideStepRequest& r) { return itemStep(r, {150, 58}, true, false, false); });
  registerGuidePresentation(5, [](const GuideStepRequest& r) { return itemStep(r, {88, 88}, false, true, false); });
  registerGuidePresentation(6, [](const GuideStepRequest& r) {
    // The equip button of a detail standing in the screen's right half: its container moves to
    // a fixed place right of the centre first, so the hole and the bubble cannot cover each other.
    if (r.layer && r.layer->getAnchorPoint().x >= 0.5f)
      r.layer->setPositionX(screenSize().width / 2.0f + kEquipLayerRight);
    // itemStep() reads the node's world box at this moment, so the container must already stand in
    // its final place.
    return itemStep(r, {150, 58}, false, false, false);
  });
}

}  // namespace mj
