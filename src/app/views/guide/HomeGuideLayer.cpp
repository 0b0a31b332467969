/*
 * Builds the overlay for guide step 1 and answers its touches. The registered call-back turns a
 * request into hole geometry, creates the cover layer, then places the bubble beside the hole that
 * the layer has worked out. The hole arrives in world coordinates and is kept in the layer's own
 * space, where drawing, touch tests and bubble placement all use it. Touches go through one
 * swallowing listener: claiming a touch stops it, refusing it lets it travel on to what lies
 * below. Following the bubble's link reports the guide finished, removes the overlay through the
 * guide root if that still exists, and then runs the requester's call-back.
 */
#include "app/views/guide/HomeGuideLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "app/views/home/HomeServices.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Events.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kLinkColour{38, 83, 33};
constexpr eng::Color4B kWordColour{113, 56, 21, 255};

// Takes exactly "#" plus six characters and otherwise returns the fallback. The casts keep the low
// byte of each shift: "#C76102" gives 0xC7, 0x61 and 0x02, so {199, 97, 2} with alpha 255.
eng::Color4B colourOf(const std::string& text, eng::Color4B fallback) {
  if (text.size() != 7 || text[0] != '#') return fallback;
  try {
    const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
  } catch (...) {
    // std::stoul throws when the text does not start with a number, so a bad table entry costs
    // only its colour.
    return fallback;
  }
}

}  // namespace

// Children are stacked by z-order: cover 0, glow and hole marker 1, arrows 2, their shines 3. The
// bubble is added later at 10, above them all.
void HomeGuideLayer::init() {
  LayerBase::init();
  setName("HomeGuideLayer");
  setContentSize(screenSize());
  addPlist(kGuidePlist);
  const eng::Vec2 origin = convertToNodeSpace(params_.pos);
  hole_ = eng::Rect{origin.x, origin.y, params_.rect.width, params_.rect.height};

  auto stencil = newColorLayer(eng::Color4B{0, 0, 0, 255});
  stencil->setContentSize(hole_.size);
  stencil->setPosition(hole_.origin);
  auto clipping = eng::ClippingNode::create(stencil);
  // Inverted clipping draws the cover everywhere except over the stencil, which leaves the hole
  // clear.
  clipping->setInverted(true);
  clipping->setName("homeGuideCover");
  auto cover = newColorLayer(eng::Color4B{0, 0, 0, kCoverAlpha});
  cover->setContentSize(getContentSize());
  clipping->addChild(cover);
  addChild(clipping, 0);

  // The frame reaches 16 beyond the hole on each side: a 200 by 100 hole at (300, 200) gets a 232
  // by 132 frame at (284, 184).
  auto glow = newScale9Sprite(kGlow, std::nullopt, std::nullopt, eng::Size{hole_.size.width + 32, hole_.size.height + 32},
                              eng::Rect{34, 34, 1, 1});
  glow->setName("homeGuideGlow");
  glow->setAnchorPoint({0.0f, 0.0f});
  glow->setPosition(hole_.origin.x - 16, hole_.origin.y - 16);
  addChild(glow, 1);

  // An empty node over the hole names the touchable place (drives and tests find it).
  auto mark = eng::Node::create();
  mark->setName(GameTutorialGuideLayer::kHoleName);
  mark->setContentSize(hole_.size);
  mark->setPosition(hole_.origin);
  addChild(mark, 1);

  // A single hall needs no pointing out, so arrows start at two entries.
  if (params_.map.size() > 1) {
    for (std::size_t i = 0; i < params_.map.size(); ++i) {
      auto arrow = newSprite(kArrow);
      const float w = arrow->getContentSize().width;
      const float y = origin.y + 90.0f + params_.offset + params_.map[i];
      arrow->setName("homeGuideArrow");
      arrow->setPosition(hole_.origin.x - w / 2.0f, y);
      // The word list may be shorter than the map; the remaining arrows then stay blank.
      if (i < params_.words.size()) {
        LabelParams p;
        p.text = params_.words[i];
        p.size = 27.0f;
        p.color = kWordColour;
        auto word = newRZLable(p);
        word->setAnchorPoint({0.5f, 0.5f});
        word->setPosition(w * 0.4f, arrow->getContentSize().height * 0.52f);
        arrow->addChild(word);
      }
      addChild(arrow, 2);
      ++arrows_;
      // Two shines per arrow run the same 1.5-second slide and fade, half a cycle apart, so one is
      // partway through when the other restarts.
      for (int k = 0; k < 2; ++k) {
        const eng::Vec2 start{hole_.origin.x - w / 2.0f + w / 4.0f - 10.0f, y};
        auto shine = newSprite(kArrowGlow, start.x, start.y);
        shine->setOpacity(k == 0 ? 255 : 0);
        addChild(shine, 3);
        std::weak_ptr<eng::Sprite> weak = shine;
        // Holds the sprite weakly, because the sprite owns the repeating action and a strong
        // capture would keep both alive forever.
        auto cycle = [weak, start] {
          auto s = weak.lock();
          if (!s) return;
          s->setPosition(start);
          s->setOpacity(255);
          s->runAction(eng::RepeatForever::create(eng::Sequence::create(
              {eng::Spawn::create({eng::MoveBy::create(1.5, {40.0f, 0.0f}), eng::FadeTo::create(1.5, 0)}),
               eng::CallFunc::create([weak, start] {
                 if (auto me = weak.lock()) {
                   me->setPosition(start);
                   me->setOpacity(255);
                 }
               })})));
        };
        if (k == 0) {
          cycle();
        } else {
          // This shine stays at opacity 0 until its turn; 0.75 is half of the 1.5-second cycle and
          // must change along with it.
          performWithDelay(*shine, cycle, 0.75);
        }
      }
    }
  }

  listener_ = eng::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The layer owns the listener, so the listener may only refer back weakly.
  std::weak_ptr<HomeGuideLayer> weak = weakSelfAs<HomeGuideLayer>();
  listener_->onTouchBegan = [weak](const eng::Touch& touch) {
    auto self = weak.lock();
    return self && self->onTouchBegan(touch.getLocation());
  };
  eng::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, *this);
}

bool HomeGuideLayer::onTouchBegan(eng::Vec2 worldPoint) {
  // Visibility is tested before the block flag, so a hidden overlay takes no touches even while
  // blocked.
  if (!isRealVisible(*this)) return false;
  if (isBlock_) return true;
  const eng::Vec2 p = convertToNodeSpace(worldPoint);
  const bool inside = p.x >= hole_.origin.x && p.x <= hole_.origin.x + hole_.size.width && p.y >= hole_.origin.y &&
                      p.y <= hole_.origin.y + hole_.size.height;
  return !inside;
}

// Without a table row the bubble still shows a 398 by 198 frame and the lady, but no text and no
// link, and getSkipNode() returns null.
void HomeGuideNode::init() {
  NodeBase::init();
  setName("HomeGuideNode");
  addPlist(GameTutorialGuideLayer::kPlist);
  GuideManager& guides = gMgr().getGuideManager();
  const excel::GuideStepRow* row = guides.getConfigGuideStepById(guideId_);
  const excel::GuideFont& font = guides.getGuideFontConfig();
  const float w = row ? static_cast<float>(row->frameWidth) : 398.0f;
  const float h = row ? static_cast<float>(row->frameHeight) : 198.0f;
  setContentSize({w, h});
  // Drawn around the node's origin.
  auto frame = newScale9Sprite(GameTutorialGuideLayer::kBoxBackground, 0.0f, 0.0f, eng::Size{w, h}, eng::Rect{221, 110, 1, 1});
  frame->setName("homeGuideFrame");
  addChild(frame, 0);
  auto lady = newSprite(GameTutorialGuideLayer::kLady);
  lady->setAnchorPoint({0.0f, 0.0f});
  lady->setPosition(-w / 2.0f - 30.0f, -h / 2.0f + 10.0f);
  addChild(lady, 1);
  if (!row) return;
  const bool titled = !row->title.empty();
  if (titled) {
    LabelParams p;
    p.text = row->title;
    p.size = static_cast<float>(font.titleSize);
    p.color = colourOf(font.titleColor, {199, 97, 2, 255});
    auto title = newRZLable(p);
    title->setAnchorPoint({0.5f, 1.0f});
    title->setPosition(80.0f, h / 2.0f - 40.0f);
    addChild(title, 2);
  }
  if (!row->content.empty()) {
    LabelParams p;
    p.text = row->content;
    p.size = static_cast<float>(font.contentSize);
    p.color = colourOf(font.contentColor, {199, 97, 2, 255});
    p.align = eng::TextHAlignment::Center;
    auto content = newRZLable(p);
    content->setName("homeGuideContent");
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition(60.0f, titled ? -10.0f : 35.0f);
    addChild(content, 2);
  }
  if (row->isSkip) {
    LabelParams p;
    p.text = kSkipText;
    p.size = 24.0f;
    p.color = eng::Color4B{kLinkColour.r, kLinkColour.g, kLinkColour.b, 255};
    auto label = newRZLable(p);
    // Label and underline share one parent so that the button scales them together; the bar does
    // not count towards the button's size.
    auto face = eng::Node::create();
    const eng::Size ls = label->getContentSize();
    face->setContentSize(ls);
    label->setAnchorPoint({0.0f, 0.0f});
    face->addChild(label);
    auto bar = newColorLayer(eng::Color4B{kLinkColour.r, kLinkColour.g, kLinkColour.b, 255});
    bar->setContentSize({80.0f, 2.0f});
    bar->setPosition(10.0f, -2.0f);
    face->addChild(bar);
    skip_ = ButtonHelper::createScaleButton(face, 0.95f);
    skip_->setName("homeGuideSkip");
    skip_->setAnchorPoint({0.5f, 0.5f});
    // The link's top edge stays at -52, or -32 without a title, whatever the text height: a
    // 24-high label is centred at -64 or -44.
    skip_->setPosition(48.0f, -(52.0f + ls.height / 2.0f) + (titled ? 0.0f : 20.0f));
    std::weak_ptr<HomeGuideNode> weak = weakSelfAs<HomeGuideNode>();
    skip_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->skip();
    });
    addChild(skip_, 999);
    // The link appears only after kCountDownSeconds; the delay runs on the bubble and holds the
    // button weakly.
    if (row->needCountDown) {
      skip_->setVisible(false);
      std::weak_ptr<RZButton> weakSkip = skip_;
      performWithDelay(
          *this,
          [weakSkip] {
            if (auto s = weakSkip.lock()) s->setVisible(true);
          },
          kCountDownSeconds);
    }
  }
}

void HomeGuideNode::skip() {
  HomeServices& s = homeServices();
  if (s.guideFinished) s.guideFinished(Value(-1), Value());
  if (s.setMainlineGuideFinish) s.setMainlineGuideFinish();
  // Copied first, since removing the overlay can release this bubble together with callBack_. Only
  // locals are used after the removal.
  auto callBack = callBack_;
  if (auto root = root_.lock()) root->removeGuideLayer();
  if (callBack) callBack();
}

void registerHomeGuidePresentations() {
  registerGuidePresentation(1, [](const GuideStepRequest& request) -> std::shared_ptr<eng::Node> {
    if (!request.node) return nullptr;
    HomeGuideParams params;
    std::int64_t row = 1;
    const eng::Size size = request.node->getContentSize();
    // A node with a real size is itself the target; a sizeless one only marks the centre of the
    // hall column.
    if (size.width > 0 && size.height > 0) {
      // The one-hall layout: the quick-start button itself.
      row = 0;
      params.pos = request.node->convertToWorldSpace({0.0f, 0.0f});
      params.rect = size;
    } else {
      for (const Value& y : request.params["map"].items()) params.map.push_back(static_cast<float>(y.asDouble()));
      // Without button heights there is no column to frame, so no overlay is made.
      if (params.map.empty()) return nullptr;
      const int n = static_cast<int>(params.map.size());
      const GuideHole hole = hallColumnHole(n, params.map[0], n > 1 ? params.map[1] : 0.0f);
      params.offset = hole.offset;
      params.rect = {hole.width, hole.height};
      const eng::Vec2 centre = request.node->convertToWorldSpace({0.0f, 0.0f});
      // With the centre at (900, 300), a 300 by 400 hole and offset 0, the corner is (750, 145).
      params.pos = {centre.x - hole.width / 2.0f, centre.y + 45.0f + hole.offset - hole.height / 2.0f};
      params.words = gMgr().getHallManager().getHallGuideWordArr();
    }
    auto layer = HomeGuideLayer::create(params);
    auto bubble = HomeGuideNode::create(row, request.rootLayer, request.callBack);
    const eng::Rect hole = layer->getHole();
    const eng::Size b = bubble->getContentSize();
    // The bubble is drawn around its origin, hence the half widths. It keeps 60 clear of the hole
    // but never starts less than 40 from the layer's left edge: at width 398, a hole at x 700 puts
    // it at 441, one at x 400 at 239.
    bubble->setPosition(std::max(b.width / 2.0f + 40.0f, hole.origin.x - b.width / 2.0f - 60.0f),
                        hole.origin.y + hole.size.height / 2.0f);
    layer->addChild(bubble, 10);
    return layer;
  });
}

}  // namespace mj
