/*
 * Builds three kinds of home-screen face from layered sprites and runs their light effects as
 * engine actions. A hall face is laid out once in init, its count is placed again when a number
 * arrives, and its sweep runs one pass at a time: the pass ends in a report to the face's target,
 * which decides what plays next. The quick-start face picks its layout from its frame name and
 * repeats its light by itself. The rank-match button is assembled by build, after construction.
 */
#include "app/views/home/HomeHallButtons.h"

#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/utils/UmengConfig.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {
namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
// Dark enough to read on the gold face of the quick-start button.
constexpr eng::Color4B kTitleBrown{40, 15, 0, 255};
// The right end of the small face's count plate, from the face's right edge.
constexpr float kCountPlateInset = 24.0f;
// The most-played flag's centre, 13 points above the face's middle: its 40-point picture ends
// 7 points below the middle, over the right end of the count plate.
constexpr float kFlagAboveMiddle = 13.0f;
// The small face's count line (24 points high) stands wholly below the flag's lower edge, 2
// points clear, so the flag never sits on the digits; the plate's top may pass under the flag.
constexpr float kCountBelowMiddle = 21.0f;

// A clipping node whose stencil is the picture `stencil`, centred on a face of `size`.
std::shared_ptr<eng::ClippingNode> pictureClip(const std::string& stencil, eng::Size size, float threshold) {
  // The stencil is placed in the face's own points, so the clip must sit at the face's origin to
  // line up with the picture. The caller adds the clip and puts the moving sprite inside it.
  auto mask = newSprite(stencil);
  mask->setPosition(size.width / 2.0f, size.height / 2.0f);
  auto clip = eng::ClippingNode::create(mask);
  clip->setAlphaThreshold(threshold);
  return clip;
}

}  // namespace

// ---- HomeMjHallNode

void HomeMjHallNode::init() {
  NodeBase::init();
  addPlist(kPlist);
  const std::string picture = params_.bigBg ? *params_.bigBg : "#" + params_.info->getOnlineButtonImage();
  background_ = newSprite(picture);
  background_->setAnchorPoint({0.0f, 0.0f});
  background_->setPosition(0.0f, 0.0f);
  // A picture without width falls back to params_.size, 376 by 112 by default, so the positions
  // below still have a face to work from.
  const eng::Size size = background_->getContentSize().width > 0 ? background_->getContentSize() : params_.size;
  setContentSize(size);
  addChild(background_, 0);

  // The hall's particles, clipped to the inner part of the face, above the background.
  auto clip = newClippingRectangleNode(eng::Rect{45.0f, 24.0f, size.width - 90.0f, size.height - 48.0f});
  // The z-orders fix what covers what: picture 0, particles 1, count plate 3, count and icon 4,
  // sweep 5, flag 6 and its star 7.
  addChild(clip, 1);
  if (auto particle = eng::ParticleSystem::create("particle/" + params_.info->getOnlineButtonParticle())) {
    particle->setPosition(size.width / 2.0f, size.height / 2.0f - 50.0f);
    clip->addChild(particle);
  }

  countIcon_ = newSprite(kPeopleIcon);
  addChild(countIcon_, 4);
  if (isBigForm()) {
    countPlate_ = newScale9Sprite(kCountPlate, std::nullopt, std::nullopt, eng::Size{52, 38}, eng::Rect{26, 19, 1, 1});
    countPlate_->setAnchorPoint({1.0f, 0.5f});
    countPlate_->setPosition(size.width - 40.0f, 78.0f);
    addChild(countPlate_, 3);
    countLabel_ = newRZLable({.text = "0", .size = 28, .color = kWhite});
    countLabel_->setAnchorPoint({1.0f, 0.5f});
    addChild(countLabel_, 4);
  } else {
    // The scale counts in the layout too: setOnlinePlayerCount measures the icon by its bounding
    // box, which includes it.
    countIcon_->setScale(0.75f);
    // The white count stands on a dark plate: the halls' faces are light and dark alike. The plate
    // grows leftwards with the count; with its right end 24 points inside the face (the count's 50)
    // a count of up to six digits keeps clear of the hall's name, which the face's picture draws
    // up to a little right of the face's middle.
    countPlate_ = newScale9Sprite(kCountPlate, std::nullopt, std::nullopt, eng::Size{52, 38}, eng::Rect{26, 19, 1, 1});
    countPlate_->setAnchorPoint({1.0f, 0.5f});
    // On a 112-point face the plate's centre is at y = 56 - 21 = 35, so its 38 points reach up to
    // 54 and pass 5 points under the flag, whose lower edge is at 49.
    countPlate_->setPosition(size.width - kCountPlateInset, size.height / 2.0f - kCountBelowMiddle);
    addChild(countPlate_, 3);
    countLabel_ = newRZLable({.text = "0", .size = 20, .color = kWhite});
    countLabel_->setAnchorPoint({1.0f, 0.5f});
    countLabel_->setPosition(size.width - kCountPlateInset - 26.0f, size.height / 2.0f - kCountBelowMiddle);
    addChild(countLabel_, 4);
  }
  countIcon_->setPosition(size.width, 80.0f);
  // Comes last because the call uses the label and the icon without a test. It also applies the
  // switches, so a face may start with its count hidden.
  setOnlinePlayerCount(0);
}

// Lays the row out from right to left: plate end, 26 points of margin, text, icon. Call it again
// after a switch changes, since the class reads the switches nowhere else.
void HomeMjHallNode::setOnlinePlayerCount(std::int64_t count) {
  const SceneServices& s = sceneServices();
  const bool show = !s.onlineSwitch(kConfigShenHeOpen) && s.onlineSwitch(kConfigOnlinePlayerOpen);
  countLabel_->setVisible(show);
  countIcon_->setVisible(show);
  if (countPlate_) countPlate_->setVisible(show);
  // While hidden, the new number is dropped; text and layout keep their earlier state until a call
  // that shows them.
  if (!show) return;
  countLabel_->setString(std::to_string(count));
  const float textWidth = countLabel_->getContentSize().width;
  const float iconWidth = countIcon_->getBoundingBox().size.width;
  // The icon's right edge stands at the text's left edge less half the icon's width plus 10.
  countIcon_->setAnchorPoint({1.0f, 0.5f});
  if (countPlate_) {
    // With a 60-point text and a 30-point icon the plate is 60 + 30 + 52 = 142 wide. If its right
    // end is at 352, the text runs from 266 to 326 and the icon's right edge comes to 266 - 15 +
    // 10 = 261.
    const float plateWidth = textWidth + iconWidth + 26.0f * 2.0f;
    countPlate_->setContentSize({plateWidth, 38.0f});
    const float right = countPlate_->getPositionX();
    countLabel_->setPosition(right - 26.0f, countPlate_->getPositionY());
    countIcon_->setPosition(countLabel_->getPositionX() - textWidth - iconWidth / 2.0f + 10.0f,
                            countPlate_->getPositionY());
  } else {
    countIcon_->setPosition(countLabel_->getPositionX() - textWidth - iconWidth / 2.0f + 10.0f,
                            countLabel_->getPositionY() + 2.0f);
  }
}

// Starts one pass from the beginning, also when one is under way. The clips and sprites are built
// at the first call and reused until stopHotHallAnim drops them, so testing line_ stands for all
// four.
void HomeMjHallNode::playHotHallAnim() {
  const eng::Size size = getContentSize();
  const float w = size.width;
  if (!line_) {
    lineClip_ = pictureClip(kMask, size, 0.5f);
    addChild(lineClip_, 5);
    line_ = newSprite(kGlint);
    lineClip_->addChild(line_);
    const std::string face = params_.bigBg ? *params_.bigBg : "#" + params_.info->getOnlineButtonImage();
    growClip_ = pictureClip(face, size, 0.5f);
    addChild(growClip_, 5);
    grow_ = newSprite(kGlow);
    grow_->setOpacity(220);  // drawn over the face; the engine has no additive blending
    growClip_->addChild(grow_);
  }
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  auto at = [centre](float x, float y) { return eng::Vec2{centre.x + x, centre.y + y}; };
  // A restart must end the old sequences first: two on one sprite would fight over its position,
  // and the old pass would still send its report.
  line_->stopAllActions();
  grow_->stopAllActions();
  line_->setPosition(at(-w / 2.0f + 75.0f, 35.0f));
  grow_->setPosition(at(-w / 2.0f - 200.0f, 0.0f));
  sweeping_ = true;
  // The actions hold a weak reference, as they run on sprites this face owns and a strong one
  // would tie the face's life to its own children.
  std::weak_ptr<HomeMjHallNode> weak = weakSelfAs<HomeMjHallNode>();
  auto star = [weak](double delay) {
    return eng::CallFunc::create([weak, delay] {
      if (auto self = weak.lock()) self->flashStar(delay);
    });
  };
  auto glow = eng::CallFunc::create([weak, at, w] {
    auto self = weak.lock();
    if (!self) return;
    self->grow_->runAction(eng::Sequence::create(
        {eng::MoveTo::create(1.0, at(w, 0.0f)), eng::Place::create(at(-w / 2.0f - 200.0f, 0.0f))}));
  });
  auto report = eng::CallFunc::create([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the report because the target may start this same face again from inside the
    // call, which sets it back to true. The done mark below also goes first, so a target looking
    // for a face that has not played passes over this one.
    self->sweeping_ = false;
    auto target = self->getTarget();
    if (auto* delegate = mj::targetAs<HomeMjHallAnimPlayDone>(target)) {
      self->setIsAnimPlayDone(true);
      delegate->homeMjHallAnimPlayDone(*self);
    }
  });
  // On a 376-point face the glint runs right to 153 points from the centre at y +35, drops to -20,
  // runs back to -153 and leaves upwards, within 0.6 s. The first star call comes at 0.2 s and
  // flashes 0.08 s later; the second comes at 0.6 s and flashes at 1.4 s.
  line_->runAction(eng::Sequence::create({
      eng::MoveTo::create(0.2, at(w / 2.0f - 35.0f, 35.0f)),
      star(0.08),
      eng::MoveTo::create(0.05, at(w / 2.0f - 35.0f, -20.0f)),
      eng::MoveTo::create(0.2, at(-w / 2.0f + 35.0f, -20.0f)),
      eng::MoveTo::create(0.15, at(-w / 2.0f + 35.0f, 200.0f)),
      glow,
      star(0.8),
      eng::DelayTime::create(kSweepPause),
      report,
  }));
}

// Needs both the flag and its star; without them the sweep plays on with no flash. The star
// reaches full opacity before Show, fades during a quarter turn and is hidden again for the next
// call.
void HomeMjHallNode::flashStar(double delay) {
  if (!zcwStar_ || !zcw_) return;
  zcwStar_->stopAllActions();
  zcwStar_->runAction(eng::Sequence::create({
      eng::DelayTime::create(delay),
      eng::FadeIn::create(0.01),
      eng::Show::create(),
      eng::Spawn::create({eng::FadeOut::create(0.3), eng::RotateBy::create(0.3, 90.0f)}),
      eng::Hide::create(),
  }));
}

// Drops the sweep's nodes from the tree and from the members, so the next play builds them anew.
// It takes the flag's star along but leaves the flag, and it sends no report, so a chain of faces
// is not moved on from here.
void HomeMjHallNode::stopHotHallAnim() {
  sweeping_ = false;
  if (lineClip_) lineClip_->removeFromParent();
  if (growClip_) growClip_->removeFromParent();
  lineClip_.reset();
  growClip_.reset();
  line_.reset();
  grow_.reset();
  if (zcwStar_) {
    zcwStar_->removeFromParent();
    zcwStar_.reset();
  }
}

// The two parts are tested apart because stopHotHallAnim removes the star alone; calling this
// again then restores just the star.
void HomeMjHallNode::showZCWFlag() {
  const eng::Size size = getContentSize();
  if (!zcw_) {
    zcw_ = newSprite(kFlag);
    zcw_->setPosition(size.width - 50.0f, size.height / 2.0f + kFlagAboveMiddle);
    addChild(zcw_, 6);
  }
  if (!zcwStar_) {
    zcwStar_ = newSprite(kFlagStar);
    zcwStar_->setPosition(size.width - 58.0f, size.height / 2.0f + 42.0f);
    zcwStar_->setOpacity(0);
    zcwStar_->setVisible(false);
    addChild(zcwStar_, 7);
  }
}

void HomeMjHallNode::hideZCWFlag() {
  if (zcwStar_) {
    zcwStar_->stopAllActions();
    zcwStar_->removeFromParent();
    zcwStar_.reset();
  }
  if (zcw_) {
    zcw_->removeFromParent();
    zcw_.reset();
  }
}

// ---- HomeQuickStartNode

namespace {

// Places are fractions of the face's size: {0.5, 0.68} on a 400 by 100 face is the point (200,
// 68). Without titlePos the look has no place for the hall's name; light tells whether init may
// start the light animation.
struct QuickStartLook {
  const char* caption;
  eng::Vec2 captionPos;
  std::optional<eng::Vec2> titlePos;
  bool light;
};

// A frame name that is neither kFrame3 nor kFrame2 gets the first look. noShowTitle changes the
// look of the third frame alone.
QuickStartLook lookOf(const std::string& frame, bool noShowTitle) {
  if (frame == HomeQuickStartNode::kFrame3) {
    if (noShowTitle) return {"#home_wf_btn_ksks_title_3.png", {0.5f, 0.53f}, std::nullopt, false};
    return {"#home_wf_btn_ksks_title_3.png", {0.5f, 0.6f}, eng::Vec2{0.5f, 0.32f}, true};
  }
  if (frame == HomeQuickStartNode::kFrame2)
    return {"#home_wf_btn_ksks_title_2.png", {0.5f, 0.68f}, eng::Vec2{0.5f, 0.42f}, true};
  return {"#home_wf_btn_ksks_title_1.png", {0.5f, 0.68f}, eng::Vec2{0.5f, 0.42f}, true};
}

}  // namespace

void HomeQuickStartNode::init() {
  NodeBase::init();
  const QuickStartLook look = lookOf(params_.frameName, params_.noShowTitle);
  std::shared_ptr<eng::Node> background;
  if (params_.noShowTitle) {
    background =
        newScale9Sprite(params_.frameName, std::nullopt, std::nullopt, eng::Size{432, 124}, eng::Rect{87, 21, 1, 1});
  } else {
    background = newSprite(params_.frameName);
  }
  background->setAnchorPoint({0.0f, 0.0f});
  background->setPosition(0.0f, 0.0f);
  const eng::Size size = background->getContentSize();
  setContentSize(size);
  addChild(background, 0);
  caption_ = newSprite(look.caption);
  caption_->setPosition(size.width * look.captionPos.x, size.height * look.captionPos.y);
  addChild(caption_, 3);
  // The name comes later, through setHallTitle, so just its place is kept. noShowTitle is tested
  // again because the first two looks give a title place even then.
  if (look.titlePos && !params_.noShowTitle) {
    titlePos_ = {size.width * look.titlePos->x, size.height * look.titlePos->y};
    hasTitlePos_ = true;
  }
  if (params_.isShowLightAnim && look.light) playLightAnim();
}

void HomeQuickStartNode::setHallTitle(const std::string& text) {
  if (params_.noShowTitle) return;
  if (titleLabel_) {
    titleLabel_->setString(text);
    return;
  }
  titleLabel_ = newRZLable({.text = "（" + text + "）", .size = 22, .color = kTitleBrown});
  titleLabel_->setAnchorPoint({0.5f, 0.5f});
  titleLabel_->setPosition(hasTitlePos_ ? titlePos_
                                        : eng::Vec2{getContentSize().width / 2.0f, getContentSize().height * 0.42f});
  // A face that is still fading in keeps its new title at its own opacity.
  titleLabel_->setOpacity(caption_->getOpacity());
  addChild(titleLabel_, 3);
}

// Needs init to have sized the face. lightRunning_ is never cleared in this class, so the endless
// sequences are set up once and later calls return.
void HomeQuickStartNode::playLightAnim() {
  if (lightRunning_) return;
  const eng::Size size = getContentSize();
  const float w = size.width;
  auto lineClip = pictureClip("#home_wf_btn_ksks_mask.png", size, 0.1f);
  // Between the background at 0 and the caption and title at 3, so the light passes behind the
  // lettering.
  addChild(lineClip, 2);
  line_ = newSprite("#public_glow_03.png");
  lineClip->addChild(line_);
  auto growClip = pictureClip(params_.frameName, size, 0.1f);
  addChild(growClip, 2);
  grow_ = newSprite("#home_wf_btn_glow.png");
  grow_->setOpacity(220);
  growClip->addChild(grow_);
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  auto at = [centre](float x, float y) { return eng::Vec2{centre.x + x, centre.y + y}; };
  grow_->setPosition(at(-w / 2.0f - 200.0f, 10.0f));
  std::weak_ptr<eng::Sprite> glow = grow_;
  auto crossGlow = eng::CallFunc::create([glow, at, w] {
    auto g = glow.lock();
    if (!g) return;
    g->setPosition(at(-w / 2.0f - 200.0f, 10.0f));
    g->runAction(eng::Sequence::create(
        {eng::MoveTo::create(1.0, at(w, 0.0f)), eng::Place::create(at(-w / 2.0f - 200.0f, 10.0f))}));
  });
  // Place sends the glint back to its start in each round. It travels for 1.8 s and then rests for
  // 3 s, in which the glow makes its 1 s crossing.
  line_->runAction(eng::RepeatForever::create(eng::Sequence::create({
      eng::Place::create(at(-w / 2.0f + 70.0f, 35.0f)),
      eng::MoveTo::create(0.6, at(w / 2.0f - 35.0f, 35.0f)),
      eng::MoveTo::create(0.15, at(w / 2.0f - 35.0f, -30.0f)),
      eng::MoveTo::create(0.6, at(-w / 2.0f + 35.0f, -30.0f)),
      eng::MoveTo::create(0.45, at(-w / 2.0f + 35.0f, 200.0f)),
      crossGlow,  // the glow crosses during the pause
      eng::DelayTime::create(3.0),
  })));
  lightRunning_ = true;
}

// Makes a new node at each call and adds it to nothing. It is centred in the face's own points, so
// it lines up when added to the face; it swells to 1.03 and back once a second.
std::shared_ptr<eng::Node> HomeQuickStartNode::showGrowAnim() const {
  const eng::Size size = getContentSize();
  auto glow = newScale9Sprite("#btn_glow_02.png", std::nullopt, std::nullopt, size, eng::Rect{26, 26, 1, 1});
  glow->setPosition(size.width / 2.0f, size.height / 2.0f);
  glow->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::ScaleTo::create(0.5, 1.03f), eng::ScaleTo::create(0.5, 1.0f)})));
  return glow;
}

// ---- HomeRankmatchNode

void HomeRankmatchNode::build() {
  // redPoint_ is made here, and showRedPoint and hideRedPoint use it without a test, so create
  // runs this before it hands the button out.
  auto face = eng::Node::create();
  face->setContentSize({kSize, kSize});
  auto plate = newSprite(kPlate);
  plate->setPosition(kSize / 2.0f, kSize / 2.0f);
  face->addChild(plate, 0);
  if (auto particle = eng::ParticleSystem::create(kParticle)) {
    particle->setPosition(kSize / 2.0f, kSize / 2.0f);
    face->addChild(particle, 1);
  }
  auto picture = NetImage::create(url_, kPlaceholder);
  picture->setPosition(kSize / 2.0f, kSize / 2.0f);
  face->addChild(picture, 2);
  setupWithNodes({kSize, kSize}, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  redPoint_ = RedPointNode::create(BadgeAlign::CentreLeft, Value(""));
  redPoint_->setPosition(kBadgePlace);
  addChild(redPoint_, 10);
  redPoint_->show();
  startSparkle();
}

void HomeRankmatchNode::showRedPoint(const std::string& text) {
  redPoint_->setContent(Value(text));
  redPoint_->show();
}

void HomeRankmatchNode::hideRedPoint() { redPoint_->hide(); }

// The glow lights up at p1 and p2 within 1 s, then starts the star, whose run over p3 and p4 takes
// 0.98 s. As the glow's sequence then waits 3 s, one star run is over before the next begins.
void HomeRankmatchNode::startSparkle() {
  const eng::Vec2 p1{32, 51}, p2{55, 26}, p3{48, 80}, p4{60, 62};
  auto glow = newSprite("#public_glow_02.png");
  glow->setPosition(p1);
  glow->setScale(0.01f);
  glow->setOpacity(0);
  addChild(glow, 5);
  auto star = newSprite("#public_star_glow_2.png");
  star->setPosition(p3);
  star->setScale(0.01f);
  star->setOpacity(0);
  addChild(star, 5);
  std::weak_ptr<eng::Sprite> weakStar = star;
  auto starRun = eng::CallFunc::create([weakStar, p3, p4] {
    auto s = weakStar.lock();
    if (!s) return;
    s->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.2, 0.8f), eng::FadeIn::create(0.2)}),
        eng::DelayTime::create(0.1),
        eng::Spawn::create({eng::ScaleTo::create(0.2, 0.01f), eng::FadeOut::create(0.2)}),
        eng::Place::create(p4),
        eng::Spawn::create({eng::ScaleTo::create(0.2, 1.2f), eng::FadeIn::create(0.2)}),
        eng::RotateTo::create(0.08, 720.0f),
        eng::Spawn::create({eng::ScaleTo::create(0.2, 0.01f), eng::FadeOut::create(0.2)}),
        eng::Place::create(p3),
    }));
  });
  glow->runAction(eng::RepeatForever::create(eng::Sequence::create({
      eng::Spawn::create({eng::ScaleTo::create(0.2, 1.5f), eng::FadeIn::create(0.2)}),
      eng::DelayTime::create(0.1),
      eng::Spawn::create({eng::ScaleTo::create(0.2, 0.01f), eng::FadeOut::create(0.2)}),
      eng::Place::create(p2),
      eng::Spawn::create({eng::ScaleTo::create(0.2, 1.0f), eng::FadeIn::create(0.2)}),
      eng::DelayTime::create(0.1),
      eng::Spawn::create({eng::ScaleTo::create(0.2, 0.01f), eng::FadeOut::create(0.2)}),
      eng::Place::create(p1),
      starRun,
      eng::DelayTime::create(3.0),
  })));
}

}  // namespace mj
