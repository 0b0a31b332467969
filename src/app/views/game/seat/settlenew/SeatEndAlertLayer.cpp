/*
 * Builds three timed animations on one shared base and ends them all through a single exit. A play
 * method loads its sheets, creates its sprites hidden, faint or off their place, then books the
 * later steps with at(), whose delays all count from the play call and so have to agree with the
 * durations of the running actions. A failed load, the closing timer and close() all meet in
 * finish(), whose flag lets just the first one through. newSettleEndAlertLayer picks the class for
 * a result, and its caller still has to call play().
 */
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"

#include <random>

#include "app/UpdateAgentFix.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/Effects.h"
#include "app/uikit/UiKit.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace mj {
namespace {

using eng::CallFunc;
using eng::DelayTime;
using eng::FadeTo;
using eng::MoveTo;
using eng::ScaleTo;
using eng::Sequence;
using eng::Show;
using eng::Spawn;

constexpr std::uint8_t kFull = 255;

// Integer arithmetic that multiplies before it divides, so fractions are cut: 50 gives 127 and 70
// gives 178. The argument has to stay within 0 to 100, as a larger one would wrap in the 8-bit
// result.
std::uint8_t percentOf(int percent) { return static_cast<std::uint8_t>(255 * percent / 100); }

}  // namespace

// ---- base

void SeatEndAlertLayerBase::init() {
  AlertLayerBase::init();
  addBlockLayer(eng::Color4B{0, 0, 0, 0});
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
}

void SeatEndAlertLayerBase::play() { finish(); }

void SeatEndAlertLayerBase::finish() {
  // The flag is set before the target is told, so a target that closes this alert from inside its
  // report comes back here and returns at once instead of being told twice.
  if (finished_) return;
  finished_ = true;
  // Keeps hold of what getTarget returns until the call is over, since the pointer fetched next is
  // a raw one that owns nothing.
  auto holder = getTarget();
  if (auto* target = targetAs<SettleEndAnimateDidFinished>()) {
    // On this path the alert does not hide itself; taking it off the screen is left to the target.
    target->settleEndAnimateDidFinished(*this);
    return;
  }
  // Without an answer the alert leaves the stack and the screen by itself.
  hide(false);
}

void SeatEndAlertLayerBase::close() { finish(); }

// Two passes, so that nothing is loaded unless all sheets exist. If the draw finds its own sheet
// but not the win sheet, neither is loaded.
bool SeatEndAlertLayerBase::loadSheets(std::initializer_list<const char*> sheets) {
  for (const char* sheet : sheets) {
    if (!eng::FileUtils::instance().isFileExist(sheet)) return false;
  }
  for (const char* sheet : sheets) addPlist(sheet);
  return true;
}

void SeatEndAlertLayerBase::postShowing(int winStatus) {
  Value msg = Value::map({{"winStatus", winStatus}});
  if (selfSettleData_) msg.set("selfSettleData", selfSettleData_->toTable());
  sendMsg(kSettleEndAnimShowing, msg);
}

std::shared_ptr<eng::Sprite> SeatEndAlertLayerBase::addSprite(const std::string& frame, eng::Vec2 pos, int z) {
  auto sprite = newSprite(frame, pos.x, pos.y);
  addChild(sprite, z);
  return sprite;
}

void SeatEndAlertLayerBase::rotateForever(eng::Sprite& sprite) {
  // 3600 degrees in 150 s is 24 degrees a second, or one turn in 15 s. Ten whole turns end at the
  // starting angle, so the repeat shows no jump.
  sprite.runAction(eng::RepeatForever::create(eng::RotateBy::create(150.0, 3600.0f)));
}

void SeatEndAlertLayerBase::at(double delay, std::function<void()> call) {
  performWithDelay(*this, std::move(call), delay);
}

// The result is used directly as a child position, which relies on the alert's origin lying in the
// screen's corner.
eng::Vec2 SeatEndAlertLayerBase::center() const {
  const eng::Size s = screenSize();
  return {s.width / 2.0f, s.height / 2.0f};
}

// ---- win

void SeatEndWinAlertLayer::play() {
  if (!loadSheets({kSheet})) {
    finish();
    return;
  }
  // Set only once the sheets are loaded, so an alert that skipped its animation never counts as
  // playing. finish() does not clear it.
  markPlaying();
  uiKit().playEffect(soundPath("p_win"));
  const eng::Vec2 c = center();
  // The timed callbacks are stored in actions on this alert; a shared pointer to it in one of them
  // would form a cycle and keep it alive.
  std::weak_ptr<SeatEndWinAlertLayer> weak = weakSelfAs<SeatEndWinAlertLayer>();

  auto backGlow = addSprite("#anim_settle_win_glow_back.png", c, 1);
  backGlow->setVisible(false);
  backGlow->setOpacity(222);
  rotateForever(*backGlow);

  auto backdrop = addSprite("#anim_settle_win_bg.png", c, 3);
  backdrop->setOpacity(150);
  backdrop->setScale(1.72f);
  backdrop->runAction(Spawn::create({ScaleTo::create(0.05, 1.0f), FadeTo::create(0.05, kFull)}));

  auto tile = addSprite("#anim_settle_win_majiang.png", {c.x, c.y + 80}, 4);
  tile->setVisible(false);
  tile->setOpacity(50);
  tile->setScale(2.5f);
  // The tile appears at 0.05 s, large and faint, waits until 0.10 and lands at 0.12, the moment
  // the sparks start.
  tile->runAction(Sequence::create({DelayTime::create(0.05), Show::create(), DelayTime::create(0.05),
                                    Spawn::create({ScaleTo::create(0.02, 1.0f), FadeTo::create(0.02, kFull)})}));

  auto light = addSprite("image/public/public_glow_101.jpg", c, 5);
  light->setVisible(false);
  // A JPEG has no transparency; with additive blending its black parts add nothing and only the
  // bright ones show.
  light->setBlendMode(eng::BlendMode::Additive);
  rotateForever(*light);

  struct Half {
    const char* frame;
    float startDx;
  };
  // The order matters: even entries are left halves and odd ones right halves, and the landing
  // step tells them apart by index alone. The copies start 180 and 130 points out but land on the
  // same spot.
  const Half halves[4] = {{"#anim_settle_win_word_sheng.png", -180},
                          {"#anim_settle_win_word_li.png", 180},
                          {"#anim_settle_win_word_sheng.png", -130},
                          {"#anim_settle_win_word_li.png", 130}};
  std::shared_ptr<eng::Sprite> words[4];
  for (int i = 0; i < 4; ++i) {
    words[i] = addSprite(halves[i].frame, {c.x + halves[i].startDx, c.y}, 6);
    words[i]->setVisible(false);
    words[i]->setOpacity(50);
    words[i]->setScale(2.5f);
  }

  at(0.12, [weak, c] {
    auto self = weak.lock();
    if (!self) return;
    auto sparks = eng::Node::create();
    sparks->setPosition(c);
    // Depth 2 puts the sparks above the back glow (1) and behind the backdrop (3).
    self->addChild(sparks, 2);
    for (int i = 0; i < 2; ++i) {
      SparkEffectParams params;
      params.setParticleFunction = [](eng::Sprite& particle) {
        std::uniform_real_distribution<float> pick(1.5f, 2.0f);
        // One draw serves both scales, so a particle keeps its 1:2 proportion: 1.6 gives 0.8 by
        // 1.6.
        const float r = pick(uiKit().random());
        particle.setScale(0.5f * r, r);
      };
      sparks->addChild(SparkEffect::create(std::move(params)));
    }
  });

  // The array is captured by copy, so the callback has its own four shared pointers after play()
  // has returned.
  at(0.42, [weak, backGlow, words, c] {
    auto self = weak.lock();
    if (!self) return;
    backGlow->setVisible(true);
    // Posted when the words appear, not when play() starts, so an alert removed before 0.42 s has
    // posted nothing.
    self->postShowing(kWinStatus);
    for (int i = 0; i < 4; ++i) {
      const float half = words[i]->getContentSize().width / 2.0f;
      // Each half is centred half its own width from the middle, so the two meet there: a left
      // half 200 wide lands with its centre at c.x - 100.
      const eng::Vec2 land{i % 2 == 0 ? c.x - half : c.x + half, c.y};
      words[i]->setVisible(true);
      words[i]->runAction(
          Spawn::create({MoveTo::create(0.05, land), ScaleTo::create(0.05, 1.0f), FadeTo::create(0.05, kFull)}));
    }
  });
  // 0.42 plus the 0.05 s flight: the words have just landed. Without a current controller the
  // shake is skipped, but the light still shows.
  at(0.47, [weak, light] {
    auto self = weak.lock();
    if (!self) return;
    // The first word's right half lands: the table shakes; the second copy's: the light shows.
    if (auto controller = ControllerBase::current()) {
      ShakeOptions shake;
      shake.time = 0.05;
      shake.strength = 45.0f;
      shake.points =
          std::vector<std::optional<eng::Vec2>>{eng::Vec2{0.2f, -0.2f}, eng::Vec2{-0.2f, 0.2f}, eng::Vec2{0.0f, 0.0f}};
      controller->shakeAction(shake);
    }
    light->setVisible(true);
  });
  // Leaves 1.20 s to look at the result after the last step at 0.47. The draw (0.28 to 1.48) and
  // the loss (0.40 to 1.60) keep the same pause.
  at(kDuration, [weak] {
    if (auto self = weak.lock()) self->finish();
  });
}

// ---- draw

void SeatEndTieAlertLayer::play() {
  // The tile picture comes from the win sheet.
  if (!loadSheets({kSheet, SeatEndWinAlertLayer::kSheet})) {
    finish();
    return;
  }
  markPlaying();
  uiKit().playEffect(soundPath("p_draw"));
  const eng::Vec2 c = center();
  const float right = screenSize().width;
  std::weak_ptr<SeatEndTieAlertLayer> weak = weakSelfAs<SeatEndTieAlertLayer>();

  auto backGlow = addSprite("#anim_settle_tie_glow_back.png", c, 1);
  backGlow->setVisible(false);
  backGlow->setBlendMode(eng::BlendMode::Additive);
  rotateForever(*backGlow);

  // The halves close in, then bounce 8, 5 and 3 points outwards and settle.
  for (int side : {-1, 1}) {
    auto half = addSprite(side < 0 ? "#anim_settle_tie_bg_left.png" : "#anim_settle_tie_bg_right.png",
                          {side < 0 ? 0.0f : right, c.y}, 2);
    half->setOpacity(50);
    const float w = half->getContentSize().width;
    const float x = c.x + side * w / 2.0f;
    // With w = 400 and c.x = 640 the left half runs from 0 to about 332, then 440, 432, 435, 437
    // and back to 440, in 0.25 s altogether. The sign in side mirrors this for the right half.
    half->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(0.1, {c.x + side * w / 1.3f, c.y}), FadeTo::create(0.1, kFull)}),
         MoveTo::create(0.05, {x, c.y}), MoveTo::create(0.04, {x + side * 8.0f, c.y}),
         MoveTo::create(0.03, {x + side * 5.0f, c.y}), MoveTo::create(0.02, {x + side * 3.0f, c.y}),
         MoveTo::create(0.01, {x, c.y})}));
  }

  auto tile = addSprite("#anim_settle_win_majiang.png", {c.x, c.y + 80}, 3);
  tile->setVisible(false);
  tile->setOpacity(50);
  tile->setScale(2.5f);
  // Shown at 0.10 s and landed at 0.17, just as the words and the back glow appear.
  tile->runAction(Sequence::create({DelayTime::create(0.1), Show::create(), DelayTime::create(0.05),
                                    Spawn::create({ScaleTo::create(0.02, 1.0f), FadeTo::create(0.02, kFull)})}));

  auto topGlow = addSprite("#anim_settle_tie_glow_top.png", c, 4);
  topGlow->setVisible(false);
  topGlow->setBlendMode(eng::BlendMode::Additive);
  rotateForever(*topGlow);

  std::vector<std::shared_ptr<eng::Sprite>> words;
  for (int copy = 0; copy < 2; ++copy) {
    for (int side : {-1, 1}) {
      auto word = addSprite(side < 0 ? "#anim_settle_tie_word_ping.png" : "#anim_settle_tie_word_ju.png",
                            {side < 0 ? 130.0f : right - 130.0f, c.y}, 5);
      word->setVisible(false);
      word->setOpacity(50);
      word->setScale(1.8f, 1.3f);
      // Pushed left, right, left, right; the landing step depends on this alternation.
      words.push_back(word);
    }
  }

  at(0.17, [weak, backGlow, words, c] {
    auto self = weak.lock();
    if (!self) return;
    backGlow->setVisible(true);
    self->postShowing(kTieStatus);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const auto& word = words[i];
      const float half = word->getContentSize().width / 2.0f;
      const eng::Vec2 land{i % 2 == 0 ? c.x - half : c.x + half, c.y};
      word->setVisible(true);
      // The words wait near the screen edges for 0.1 s and then jump in within 0.01 s, landing at
      // 0.28 as the top glow comes on.
      word->runAction(Sequence::create(
          {DelayTime::create(0.1), Spawn::create({MoveTo::create(0.01, land), ScaleTo::create(0.01, 1.0f, 1.0f),
                                                  FadeTo::create(0.01, kFull)})}));
    }
  });
  at(0.28, [topGlow] { topGlow->setVisible(true); });
  at(kDuration, [weak] {
    if (auto self = weak.lock()) self->finish();
  });
}

// ---- loss

void SeatEndLoseAlertLayer::play() {
  if (!loadSheets({kSheet})) {
    finish();
    return;
  }
  markPlaying();
  uiKit().playEffect(soundPath("p_lose"));
  const eng::Vec2 c = center();
  std::weak_ptr<SeatEndLoseAlertLayer> weak = weakSelfAs<SeatEndLoseAlertLayer>();

  auto glow = addSprite("#anim_settle_lose_glow.png", {c.x + 5, c.y + 10}, 1);
  glow->setVisible(false);
  glow->setScale(0.8f);
  glow->setBlendMode(eng::BlendMode::Additive);
  rotateForever(*glow);

  auto backdrop = addSprite("#anim_settle_lose_bg.png", c, 2);
  backdrop->setOpacity(50);
  backdrop->setScale(0.2f);
  // The scale goes 0.2, 0.8, 1.2, holds, then 1.0, while the opacity climbs 50, 127, 178, 255; all
  // done at 0.25 s.
  backdrop->runAction(Sequence::create(
      {Spawn::create({ScaleTo::create(0.05, 0.8f), FadeTo::create(0.05, percentOf(50))}),
       Spawn::create({ScaleTo::create(0.05, 1.2f), FadeTo::create(0.05, percentOf(70))}), DelayTime::create(0.1),
       Spawn::create({ScaleTo::create(0.05, 1.0f), FadeTo::create(0.05, kFull)})}));

  auto word = addSprite("#anim_settle_lose_word_sb.png", c, 3);
  word->setVisible(false);
  word->setOpacity(100);
  word->setScale(1.2f);
  // The same picture one depth above the word: the lower copy stays, this one only bursts
  // outwards.
  auto flash = addSprite("#anim_settle_lose_word_sb.png", c, 4);
  flash->setVisible(false);

  at(0.05, [weak, word] {
    auto self = weak.lock();
    if (!self) return;
    word->setVisible(true);
    self->postShowing(kLoseStatus);
    // Waits until 0.10 s and settles at 0.30, so the flash starts from a word of the same size and
    // place.
    word->runAction(Sequence::create(
        {DelayTime::create(0.05), Spawn::create({ScaleTo::create(0.2, 1.0f), FadeTo::create(0.2, kFull)})}));
  });
  // Touches just the two sprites it holds, so it needs no pointer to the alert. The flash ends
  // fully transparent at 0.40 s.
  at(0.30, [glow, flash] {
    glow->setVisible(true);
    flash->setVisible(true);
    flash->runAction(Spawn::create({ScaleTo::create(0.1, 2.5f), FadeTo::create(0.1, 0)}));
  });
  at(kDuration, [weak] {
    if (auto self = weak.lock()) self->finish();
  });
}

std::shared_ptr<SeatEndAlertLayerBase> newSettleEndAlertLayer(int winStatus,
                                                              SeatLocalSettlePlayerData::Ptr selfSettleData) {
  if (winStatus == kWinStatus) return makeView<SeatEndWinAlertLayer>(std::move(selfSettleData));
  if (winStatus == kLoseStatus) return makeView<SeatEndLoseAlertLayer>(std::move(selfSettleData));
  return makeView<SeatEndTieAlertLayer>(std::move(selfSettleData));
}

}  // namespace mj
