/*
 * Runs a shooting game in which prizes ride from left to right past two fixed crosshairs. A shot
 * is paid for in shootOnClicked, flies as a pooled sprite and is judged in bulletLanded, where
 * dealWithShot decides on a catch and the model records the result. updateAwardPosition moves and
 * refills the row every frame. The stake curBase_ follows the cannon level and sets the shot's
 * price and the prize titles, while inFlightCost_ sums the bullets still flying so that leaving
 * can release them.
 */
#include "app/views/minigame/minigame_202/GameLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/MiniGameCommon.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/minigame/game202/GAME202_KeyCode.h"
#include "app/models/minigame/game202/lib_minigame202.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/minigame/minigame_202/CatchedAlertLayer.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj::game202 {
namespace {

namespace Key = GAME202_KeyCode;

// The game's sounds, with the platform's suffix.
std::string fireSound() { return soundPath("minigame202_fire"); }
std::string bombSound() { return soundPath("minigame202_bomb"); }
std::string prizeSound() { return soundPath("minigame202_prize"); }
std::string shellSound() { return soundPath("minigame202_shell"); }
std::string coinSound() { return soundPath("use_case"); }
constexpr const char* kBackground = "image/minigame_202/minigame202_bg.jpg";
constexpr const char* kGoldIcon = "icon_item_small_b_101.png";
constexpr int kFrontDepth = 10;
// How far below the crosshair's centre the outcome words ("击落!", "未命中") stand.
constexpr float kOutcomeDrop = 160.0f;
constexpr eng::Vec2 kShotNoticeAt{145.0f, 110.0f};

std::string frame(const std::string& name) { return "#" + name; }

// The rate is padded to three digits: 5 gives "#minigame202_rate_005.png".
std::string rateImage(std::int64_t rate) {
  char name[48];
  std::snprintf(name, sizeof name, "minigame202_rate_%03lld.png", static_cast<long long>(rate));
  return frame(name);
}

// The name is built from kind, stage and part: kind 1, stage 3, part 2 gives
// "#minigame202_x_1_3_2.png".
std::string lossImage(std::int64_t lianzi, std::int64_t stage, int part) {
  return frame("minigame202_x_" + std::to_string(lianzi) + "_" + std::to_string(stage) + "_" + std::to_string(part) +
               ".png");
}

std::shared_ptr<eng::Label> text(const std::string& value, float size, eng::Color3B colour = {255, 255, 255}) {
  auto label = newRZLable({.text = value, .size = size, .color = colour, .align = eng::TextHAlignment::Center});
  label->setAnchorPoint({0.5f, 0.5f});
  return label;
}

// Built hidden and fully transparent; flash sets both opacity and visibility when the mark is
// needed.
std::shared_ptr<eng::Sprite> mark(const char* name, const char* nodeName) {
  auto sprite = newSprite(frame(name));
  sprite->setName(nodeName);
  sprite->setOpacity(0);
  sprite->setVisible(false);
  return sprite;
}

// Shows a mark at full opacity and fades it out over `seconds`; a faded mark is hidden, so that
// what the tree lists is what the screen shows.
void flash(eng::Node& mark, double seconds) {
  // A fade still running from the last shot would go on dimming the mark, and its Hide would cut
  // the new flash short.
  mark.stopAllActions();
  mark.setOpacity(255);
  mark.setVisible(true);
  mark.runAction(eng::Sequence::create({eng::FadeTo::create(seconds, 0), eng::Hide::create()}));
}

// The fifteen engine parameters of the debug panel, as value and name.
struct TestRow {
  std::int64_t id;
  const char* name;
};
// The order matters: createTestLayer makes one label for each row and refreshTestLayer fills them
// by the same index. The id is what getParamData is asked for.
constexpr TestRow kTestRows[] = {
    {101, "【注册天数】"},
    {102, "【上次底分】"},
    {201, "【当前局第几枪】"},
    {301, "【终生第几局】"},
    {302, "【终生当前底分第几局】"},
    {303, "【当天第几局】"},
    {304, "【充值后第几局】"},
    {401, "【终身充值次数】"},
    {501, "【当天输赢金币】(充值清零)"},
    {505, "【当天输赢金币倍数】(充值清零)"},
    {502, "【当前底分输赢的倍数】"},
    {503, "【当前持有金币量】"},
    {504, "【当前持有金币倍数】"},
    {901, "【随机掉落系数】"},
    {902, "【掉落系数】"},
};

// Seeded once on first use and used only to scatter the coins of the win animation; it has no part
// in deciding a catch.
std::mt19937& coinRandom() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

}  // namespace

// ---- a prize

std::shared_ptr<AwardNode> AwardNode::create(const Game202Award& award, std::int64_t power) {
  auto node = std::make_shared<AwardNode>(award.id, award.rate, award.lianziId);
  node->init();
  // The title is the gold a catch pays, so rate 5 at power 200 shows 1000. It must follow init,
  // which creates the title label.
  node->setTitle(award.rate * power);
  return node;
}

void AwardNode::init() {
  MiniGameNodeBase::init();
  setName("award_" + std::to_string(awardId_));
  setContentSize(kSize);
  // With the anchor in the middle, the node's x is the card's centre, the point that
  // getShootPercent measures from.
  setAnchorPoint({0.5f, 0.5f});
  const float cx = kSize.width / 2.0f;
  const float cy = kSize.height / 2.0f;
  box_ = newSprite(frame("minigame202_box.png"), cx, cy);
  box_->setName("box");
  addChild(box_, 0);
  picture_ = newSprite(rateImage(rate_), cx, cy);
  picture_->setName("picture");
  addChild(picture_, 1);
  // Both damage pictures start without an image; setLossInfo at the end of init gives them stage
  // 1.
  loss1_ = newSprite(SpriteSource(), cx, cy);
  loss1_->setName("loss1");
  addChild(loss1_, 2);
  loss2_ = newSprite(SpriteSource(), cx, cy);
  loss2_->setName("loss2");
  addChild(loss2_, 3);
  nameBg_ = newSprite(frame("minigame202_namebg.png"), cx, -14.0f);
  nameBg_->setName("nameBg");
  addChild(nameBg_, 4);
  auto icon = newSprite(kGoldIcon, 22.0f, 18.0f);
  icon->setScale(0.6f);
  nameBg_->addChild(icon);
  title_ = text("", 22);
  title_->setName("txtTitle");
  title_->setPosition(80.0f, 18.0f);
  title_->enableOutline(eng::Color4B{60, 30, 0, 255}, 2);
  nameBg_->addChild(title_);
  // Just above the card: riding along the row it passes under the top bar's "记录" and rules
  // buttons, and must stay clear of them.
  notice_ = newSprite(frame("minigame202_notice.png"), cx, kSize.height + 24.0f);
  notice_->setName("notice");
  notice_->setVisible(false);
  addChild(notice_, 5);
  setLossInfo(1);
}

// Shows the damage at a stage kept within 1 to 6, so 9 is shown as 6. The damage has two pictures
// laid over each other; a caller that passes false for withSecond gets only the first, as the
// falling copy does.
void AwardNode::setLossInfo(std::int64_t stage, bool withSecond) {
  lossLevel_ = std::clamp<std::int64_t>(stage, 1, 6);
  showSpriteSource(*loss1_, lossImage(lianziId_, lossLevel_, 1));
  if (withSecond) {
    showSpriteSource(*loss2_, lossImage(lianziId_, lossLevel_, 2));
    loss2_->setVisible(true);
  } else {
    loss2_->setVisible(false);
  }
}

void AwardNode::setTitle(std::int64_t value) { title_->setString(stringWithNumer(value)); }
std::string AwardNode::getTitleText() const { return title_->getString(); }
void AwardNode::showNotice(bool on) { notice_->setVisible(on); }
bool AwardNode::isNoticeShown() const { return notice_->isVisible(); }

void AwardNode::removeBox() {
  // The reset makes a second call do nothing.
  if (box_) box_->removeFromParent();
  box_.reset();
}

// Hides what has dropped but leaves the damage pictures. The node itself stays in the row and
// rides on to the right edge, so the spacing of the prizes behind it is not disturbed.
void AwardNode::showFallen() {
  picture_->setVisible(false);
  nameBg_->setVisible(false);
  notice_->setVisible(false);
}

// ---- the layer

void GameLayer::init() {
  // The sheets come first because the base's init builds the screen out of their frames.
  addPlist(kAtlas);
  addPlist(kAwardDigitsAtlas);
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // Has to be read before the base's init: initLayout calls setPaotaiInfo, which takes the stake
  // from this table.
  paotaiWeili_ = games.getGame202Weili();
  // Each guide is on until its key has been stored as false, so a player with nothing stored sees
  // all three.
  needAwardGuide_ = getValue(kAwardGuideKey, true).truthy();
  needShotGuide_ = getValue(kShotGuideKey, true).truthy();
  needJiaGuide_ = getValue(kJiaGuideKey, true).truthy();
  for (const std::string& sound : {fireSound(), bombSound(), prizeSound(), shellSound()}) {
    MiniGameCommon::audioPreloadEffect(sound);
  }
  // The base makes the model (which asks for the prizes) and then builds the screen.
  MiniGameLayerBase::init();
  // Scheduled last because the update works on panel_, which exists only once the base's init has
  // run. The weak pointer keeps the schedule from holding the layer alive.
  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  scheduleUpdate([weak](double dt) {
    if (auto self = weak.lock()) self->updateAwardPosition(dt);
  });
}

std::shared_ptr<MiniGameButton> GameLayer::addButton(const char* face, const char* name, eng::Vec2 at,
                                                     std::function<void()> onEnded) {
  auto button = MiniGameButton::create(newSprite(frame(face)), name);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(at);
  button->setButtonEvent({.touchEnded = [onEnded = std::move(onEnded)](RZButton&) { onEnded(); }});
  panel_->addChild(button, kFrontDepth);
  return button;
}

// Builds everything on a panel of the design width, centred on the screen, so x positions are
// panel coordinates. A screen 200 points wider than the design moves the panel right by 100, and
// the screen's left edge is then at x -100 in the panel.
void GameLayer::initLayout() {
  const eng::Size screen = getContentSize();
  panel_ = eng::Node::create();
  panel_->setName("gamePanel");
  panel_->setContentSize({kDesignWidth, screen.height});
  panel_->setPosition((screen.width - kDesignWidth) / 2.0f, 0.0f);
  addChild(panel_);
  auto background = newSprite(kBackground, kDesignWidth / 2.0f, screen.height / 2.0f);
  background->setName("bg");
  panel_->addChild(background, -10);
  if (auto stars = eng::ParticleSystem::create("particle/particle_xingxing.plist")) {
    stars->setPosition(kDesignWidth / 2.0f, screen.height / 2.0f);
    panel_->addChild(stars, -9);
  }

  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  // Wraps a member function for a button; a click that comes after the layer is gone does nothing.
  auto call = [weak](void (GameLayer::*op)()) {
    return [weak, op] {
      if (auto self = weak.lock()) ((*self).*op)();
    };
  };
  const float top = screen.height - 46.0f;
  addButton("minigame202_btn_return.png", "btnReturn", {60.0f, top}, call(&GameLayer::returnOnClicked));
  goldButton_ = addButton("minigame202_gold_bg.png", "btnGold", {250.0f, top}, call(&GameLayer::goldDidClickedAdd));
  starLabel_ = text("0", 28, {255, 236, 140});
  starLabel_->setName("txtGameStar");
  starLabel_->setPosition(130.0f, 28.0f);
  goldButton_->addChild(starLabel_, 5);
  addButton("minigame202_btn_wanfa.png", "btnWanfa", {kDesignWidth - 60.0f, top}, call(&GameLayer::wanfaOnClicked));
  recordButton_ = addButton("minigame202_btn_record.png", "btnRecord", {kDesignWidth - 170.0f, top},
                            call(&GameLayer::catchRecordOnClicked));
  auto point = minigame::newRedPoint();
  point->setPosition(86.0f, 72.0f);
  recordButton_->addChild(point, 5);
  addButton("minigame202_btn_minus.png", "btnMinus", {kDesignWidth / 2.0f - 97.0f, 50.0f}, [weak] {
    if (auto self = weak.lock()) self->changePaotaiOnClicked(-1);
  });
  addButton("minigame202_btn_plus.png", "btnPlus", {kDesignWidth / 2.0f + 97.0f, 50.0f}, [weak] {
    if (auto self = weak.lock()) self->changePaotaiOnClicked(1);
  });
  auto costBg = newSprite(frame("minigame202_cost_bg.png"), kDesignWidth / 2.0f, 50.0f);
  panel_->addChild(costBg, kFrontDepth);
  costLabel_ = text("", 28, {255, 255, 255});
  costLabel_->setName("txtCost");
  costLabel_->setPosition(60.0f, 28.0f);
  costBg->addChild(costLabel_);

  // The array counts from 0, but node names and the cannon argument of the shooting methods count
  // from 1.
  for (int i = 0; i < 2; ++i) {
    Cannon& c = cannons_[static_cast<std::size_t>(i)];
    const float x = kCrosshairX[static_cast<std::size_t>(i)];
    c.root = eng::Node::create();
    c.root->setName("paotai" + std::to_string(i + 1));
    c.root->setPosition(x, 0.0f);
    panel_->addChild(c.root, kFrontDepth - 1);
    c.barrel = newSprite(SpriteSource(), 0.0f, 95.0f);
    c.barrel->setAnchorPoint({0.5f, 0.0f});
    c.barrel->setName("ptBarrel");
    c.root->addChild(c.barrel, 0);
    c.body = newSprite(SpriteSource(), 0.0f, 60.0f);
    c.body->setName("ptBody");
    c.root->addChild(c.body, 1);
    auto shoot =
        MiniGameButton::create(newSprite(frame("minigame202_btn_shoot.png")), "btnShoot" + std::to_string(i + 1));
    shoot->setAnchorPoint({0.5f, 0.5f});
    shoot->setPosition(0.0f, 110.0f);
    // Fires on touch down, unlike the other buttons, which act when the touch ends.
    shoot->setButtonEvent({.touchBegan =
                               [weak, i](RZButton&) {
                                 if (auto self = weak.lock()) self->shootOnClicked(i + 1);
                               }},
                          0.0f, true);
    c.root->addChild(shoot, 2);

    // The crosshair hangs on the panel rather than on the cannon, at the row's height and the
    // cannon's x. The marks added to it use its own coordinates.
    c.crosshair = newSprite(frame("minigame202_crosshair.png"), x, kRowY);
    c.crosshair->setName("crosshair" + std::to_string(i + 1));
    panel_->addChild(c.crosshair, 5);
    const eng::Vec2 mid{45.0f, 45.0f};
    c.hole = mark("minigame202_hole.png", "hole");
    c.blast = mark("minigame202_blast.png", "blast");
    c.good = mark("minigame202_good.png", "good");
    c.miss = mark("minigame202_miss.png", "miss");
    for (const auto& m : {c.hole, c.blast}) {
      m->setPosition(mid);
      c.crosshair->addChild(m);
    }
    // The words of a shot's outcome stand below the row, between it and the cannons: above the
    // crosshair they would share their place with the tag of a coming prize.
    c.good->setPosition(mid.x, mid.y - kOutcomeDrop);
    c.miss->setPosition(mid.x, mid.y - kOutcomeDrop);
    c.crosshair->addChild(c.good, 2);
    c.crosshair->addChild(c.miss, 2);
    c.blast->setVisible(false);
    c.text = text("", 24);
    c.text->setName("text");
    c.text->setPosition(mid.x, -20.0f);
    c.crosshair->addChild(c.text, 3);
  }
  // Beside cannon 1, on the ground left of it, clear of the row and of the shots' outcome words.
  shotNotice_ = newSprite(frame("minigame202_shot_notice.png"), kShotNoticeAt.x, kShotNoticeAt.y);
  shotNotice_->setName("shotNotice");
  shotNotice_->setVisible(false);
  panel_->addChild(shotNotice_, kFrontDepth + 1);
  plusNotice_ = newSprite(frame("minigame202_plus_notice.png"), kDesignWidth / 2.0f + 120.0f, 130.0f);
  plusNotice_->setName("plusNotice");
  plusNotice_->setVisible(false);
  panel_->addChild(plusNotice_, kFrontDepth + 1);
  awardLabel_ = UiRichLabel::create({.fontSize = 30.0f});
  awardLabel_->setName("awardLabel");
  awardLabel_->setAnchorPoint({0.5f, 0.5f});
  awardLabel_->setVisible(false);
  panel_->addChild(awardLabel_, kFrontDepth + 2);

  auto model = getGameManager();
  // The level comes from the model, or is 1 without one. setPaotaiInfo turns it into curBase_,
  // which has to be set before the first prize is made, because the prize's title is computed from
  // it.
  paotaiLevel_ = model ? model->getCurPaotLevel() : 1;
  setPaotaiInfo();
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // The balance is worked out only if the manager has none yet; otherwise the one it already holds
  // is shown.
  if (!games.hasGameStar()) games.reloadGameStar();
  setGameStart(games.getGameStar());
  updateRecordInfo();
  createTestLayer();
}

void GameLayer::onEnterTransitionFinish() {
  MiniGameLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, MiniGamesManager::kEventReloadGameStar, &GameLayer::reloadGameStar);
  // No shot has been made on this screen yet, so the panel is asked for its values at power 0.
  refreshTestLayer(0);
}

void GameLayer::onExitTransitionStart() {
  unregMsg(*this, MiniGamesManager::kEventReloadGameStar);
  MiniGameLayerBase::onExitTransitionStart();
  stopAllActions();
  // Bullets stopped in flight are never recorded: their cost comes back with the next balance.
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // One call covers every bullet that has not landed: two shots of 200 release 400. Setting the
  // sum to 0 afterwards keeps a second exit from releasing them again.
  games.releaseShot(inFlightCost_);
  inFlightCost_ = 0;
  games.requestGame202Settle();
}

void GameLayer::play(const std::string& sound) const { MiniGameCommon::audioPlayEffect(sound); }

void GameLayer::setGameStart(std::int64_t stars) { starLabel_->setString(stringWithNumer(stars)); }

void GameLayer::reloadGameStar(const Value&) { setGameStart(gMgr().getMiniGamesManager().getGameStar()); }

// Levels 1 to 4 select entries 0 to 3 of the stake table. A new curBase_ applies to later shots
// only, since a bullet carries the power it was fired with.
void GameLayer::setPaotaiInfo() {
  const std::size_t index = static_cast<std::size_t>(std::clamp<std::int64_t>(paotaiLevel_, 1, 4) - 1);
  curBase_ = paotaiWeili_[index];
  const std::string level = std::to_string(paotaiLevel_);
  for (Cannon& c : cannons_) {
    showSpriteSource(*c.body, frame("minigame202_pt_" + level + "_1.png"));
    showSpriteSource(*c.barrel, frame("minigame202_pt_" + level + "_2.png"));
  }
  costLabel_->setString(std::to_string(curBase_));
}

void GameLayer::updateRecordInfo() {
  if (!recordButton_) return;
  minigame::setRedPointInfo(*recordButton_, unreadRecord_ > 0, "", unreadRecord_);
}

// Clears and stores the flag first, so the hint appears once and not again in a later session. The
// callers test needJiaGuide_ before calling.
void GameLayer::showJiaGuide() {
  needJiaGuide_ = false;
  setValue(kJiaGuideKey, false);
  plusNotice_->stopAllActions();
  plusNotice_->setVisible(true);
  plusNotice_->runAction(eng::Sequence::create({eng::DelayTime::create(5.0), eng::Hide::create()}));
}

// Gives the screen's left edge in panel coordinates: 0 when the screen has the design width, -100
// when it is 200 points wider.
float GameLayer::spawnLine() const { return (kDesignWidth - getContentSize().width) / 2.0f; }

// Falls evenly from 1 at the prize's centre to 0 at kStrikeDistance; a quarter of that distance
// gives 0.75.
float GameLayer::getShootPercent(const AwardNode& award, float x) {
  const float distance = std::fabs(award.getPositionX() - x);
  return distance < kStrikeDistance ? 1.0f - distance / kStrikeDistance : 0.0f;
}

// Returns the first prize in row order that lies within reach of x. Caught prizes still ride
// along, so they are skipped and a bullet passes through their empty frames.
std::shared_ptr<AwardNode> GameLayer::struckAt(float x) const {
  for (const auto& award : awardNodeArr_) {
    if (!award->getCatched() && getShootPercent(*award, x) > 0.0f) return award;
  }
  return nullptr;
}

std::size_t GameLayer::bulletPoolSize(std::int64_t level) const {
  if (level < 1 || level > 4) return 0;
  return bulletPool_[static_cast<std::size_t>(level - 1)].size();
}

// Moves the row by the time passed, drops a prize that has left on the right, and adds a new one
// on the left when there is room. The smallest x found in the first loop tells where the next
// prize belongs.
void GameLayer::updateAwardPosition(double dt) {
  const float width = getContentSize().width;
  const float spawn = spawnLine();
  std::shared_ptr<AwardNode> gone;
  float smallest = width;
  for (const auto& award : awardNodeArr_) {
    award->setPositionX(award->getPositionX() + kSpeed * static_cast<float>(dt));
    // Only remembered here, because erasing inside the loop would invalidate its iterator. If
    // several were past the line, the others would go in later frames.
    if (award->getPositionX() > width + kSpacing) gone = award;
    smallest = std::min(smallest, award->getPositionX());
  }
  for (const auto& award : awardNodeArr_) {
    // Only the marked prize carries the guide notice. Past the right side it loses the mark, and
    // the next prize made can take it while the guide is still needed.
    if (!award->isFirstNode()) continue;
    const float x = award->getPositionX();
    if (needAwardGuide_ && x > spawn && !award->getCatched()) award->showNotice(true);
    // The shooting hint comes up once the marked prize is less than one spacing short of the first
    // crosshair.
    if (needShotGuide_ && x > kCrosshairX[0] - kSpacing && !shotNotice_->isVisible()) shotNotice_->setVisible(true);
    if (x > width) {
      award->setFirstNode(false);
      award->showNotice(false);
    }
  }
  if (gone) {
    awardNodeArr_.erase(std::find(awardNodeArr_.begin(), awardNodeArr_.end(), gone));
    gone->removeFromParent();
  }
  // Chosen so that subtracting kSpacing below puts the first prize's centre half a card width left
  // of the screen's edge, just out of sight.
  if (awardNodeArr_.empty()) smallest = spawn + kSpacing - kAwardWidth / 2.0f;
  auto model = getGameManager();
  // A new prize is due when the leftmost centre has reached the screen's left edge. Without a
  // model or its prize list the row stays as it is, and the test is repeated every frame.
  if (smallest >= spawn && model && !model->getAwardList().empty()) {
    if (auto award = createAwardNode(model->getAwardIdByRandom())) {
      // Measured from the neighbour and not from the edge, so gaps stay equal however far a frame
      // moved the row: a neighbour 3 points past the edge puts the new prize 3 points further
      // right.
      award->setPosition(smallest - kSpacing, kRowY);
      award->setLossInfo(1);
      const bool marked =
          std::any_of(awardNodeArr_.begin(), awardNodeArr_.end(), [](const auto& a) { return a->isFirstNode(); });
      // At most one prize in the row is marked.
      if (needAwardGuide_ && !marked) award->setFirstNode(true);
      panel_->addChild(award, 0);
      awardNodeArr_.push_back(award);
    }
  }
}

std::shared_ptr<AwardNode> GameLayer::createAwardNode(std::int64_t awardId) {
  auto model = getGameManager();
  const Game202Award* award = model ? model->getAwardInfo(awardId) : nullptr;
  // An id the model does not know adds nothing; updateAwardPosition draws again in the next frame.
  if (!award) return nullptr;
  return AwardNode::create(*award, curBase_);
}

void GameLayer::shootOnClicked(int cannon) {
  if (!playing() || cannon < 1 || cannon > 2) return;
  Cannon& c = cannons_[static_cast<std::size_t>(cannon - 1)];
  if (c.busy) return;
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // Fixed for this shot. Price, hold, record and win all use this value, even if the player
  // changes the level while the bullet is flying.
  const std::int64_t power = curBase_;
  // A balance equal to the stake is enough: 200 stars pay for a shot of 200 and leave 0.
  if (games.getGameStar() - power < 0) {
    if (auto alerts = ControllerBase::current() ? ControllerBase::current()->getAlertRootLayer() : nullptr) {
      if (!alerts->getAlertLayerWithId(AlertId::kMiniGameGoldNotEnough))
        alerts->addAlertLayerWithConfig(AlertId::kMiniGameGoldNotEnough);
    }
    play(shellSound());
    return;
  }
  // The cost leaves the balance at once and is noted as held, here and in the manager. The same
  // amount must be released exactly once, by bulletLanded or by onExitTransitionStart.
  games.useGameStar(power);
  games.holdShot(power);
  inFlightCost_ += power;
  play(fireSound());
  createBullet(cannon, power);
  // Blocks this cannon alone for kShotInterval; the other one can still fire.
  c.busy = true;
  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  scheduleTimerOnce(
      [weak, cannon] {
        if (auto self = weak.lock()) self->cannons_[static_cast<std::size_t>(cannon - 1)].busy = false;
      },
      kShotInterval);
  c.barrel->stopAllActions();
  // Stopping a recoil halfway leaves the barrel up to 16 points low, so it is put back before the
  // next one starts.
  c.barrel->setPosition(0.0f, 95.0f);
  c.barrel->runAction(
      eng::Sequence::create({eng::MoveBy::create(0.04, {0.0f, -16.0f}), eng::MoveBy::create(0.04, {0.0f, 16.0f})}));
  // A first shot hides the hint if updateAwardPosition has already shown it. A first shot fired
  // before that shows the hint, and the next shot hides it.
  if (needShotGuide_ && !shotNotice_->isVisible()) {
    shotNotice_->setVisible(true);
  } else if (shotNotice_->isVisible()) {
    shotNotice_->setVisible(false);
  }
  // Stored at the first shot, which also stops updateAwardPosition from bringing the hint back.
  if (needShotGuide_) {
    needShotGuide_ = false;
    setValue(kShotGuideKey, false);
  }
}

// Takes a hidden bullet from the level's pool or adds a new one when all are in flight. Visibility
// is the only sign that a bullet is in use, so it must be shown when fired and hidden when it
// lands.
std::shared_ptr<eng::Sprite> GameLayer::getButllet(std::int64_t level) {
  auto& pool = bulletPool_[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 1, 4) - 1)];
  for (const auto& bullet : pool) {
    if (!bullet->isVisible()) return bullet;
  }
  auto bullet = newSprite(frame("minigame202_ptzd" + std::to_string(level) + ".png"));
  // The anchor is at the top centre, so the bullet's position is that of its tip, and the tip is
  // what arrives at the row.
  bullet->setAnchorPoint({0.5f, 1.0f});
  bullet->setName("bullet");
  bullet->setVisible(false);
  panel_->addChild(bullet, 4);
  pool.push_back(bullet);
  return bullet;
}

void GameLayer::createBullet(int cannon, std::int64_t power) {
  Cannon& c = cannons_[static_cast<std::size_t>(cannon - 1)];
  c.text->setString("");
  auto bullet = getButllet(paotaiLevel_);
  const float x = kCrosshairX[static_cast<std::size_t>(cannon - 1)];
  bullet->setPosition(x, kBulletStartY);
  bullet->setVisible(true);
  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  // The sprite runs the action that holds this callback, so a strong pointer to the sprite would
  // be a cycle.
  std::weak_ptr<eng::Sprite> weakBullet = bullet;
  bullet->runAction(eng::Sequence::create({eng::MoveTo::create(kBulletTime, {x, kRowY}), eng::CallFunc::create([=] {
                                             auto self = weak.lock();
                                             auto b = weakBullet.lock();
                                             if (self && b) self->bulletLanded(cannon, power, b);
                                           })}));
}

// Settles a shot in a fixed order: find the prize, release the hold, tell the model about the
// shot, decide on a catch, pay the win, write the record. The prize is looked up at landing and
// not at firing, so the player has to aim ahead of the moving row.
void GameLayer::bulletLanded(int cannon, std::int64_t power, const std::shared_ptr<eng::Sprite>& bullet) {
  Cannon& c = cannons_[static_cast<std::size_t>(cannon - 1)];
  const float x = kCrosshairX[static_cast<std::size_t>(cannon - 1)];
  auto struck = struckAt(x);
  // Hiding the bullet returns it to the pool for getButllet.
  bullet->setVisible(false);
  if (!struck) {
    flash(*c.hole, 0.2);
    flash(*c.miss, 0.5);
  }
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  games.releaseShot(power);
  inFlightCost_ -= power;
  auto model = getGameManager();
  if (!model) return;
  // Comes before dealWithShot, so the model already knows of this shot when it is asked whether
  // the prize can be caught.
  model->cadenceDidShot(struck != nullptr, power);
  refreshTestLayer(power);
  std::int64_t won = 0;
  // There are three outcomes. A catch at rate 5 and power 200 wins 1000; a hit without a catch
  // wins 0 but is recorded with the prize's id; a miss is recorded with id 0 and 0 won.
  if (struck && dealWithShot(struck, cannon)) {
    won = power * struck->getRate();
    // Credited before the animation, whose coins count up to the balance that already includes the
    // win.
    games.awardGameStar(won);
    showAwardAnims(cannon, struck->getRate(), won);
  }
  model->addOperateRecord(power, won, struck ? struck->getAwardId() : 0, struck != nullptr);
  refreshTestLayer(power);
  // The prize notice goes on until the model no longer counts the player as new, and is then
  // switched off for later sessions too.
  if (needAwardGuide_ && !model->isNewPlayer()) {
    needAwardGuide_ = false;
    setValue(kAwardGuideKey, false);
  }
}

// Shows the hit, then asks the model whether the prize is caught, and returns that answer. Without
// a catch the prize keeps its damage and can be struck again.
bool GameLayer::dealWithShot(const std::shared_ptr<AwardNode>& award, int cannon) {
  Cannon& c = cannons_[static_cast<std::size_t>(cannon - 1)];
  play(bombSound());
  // Each hit adds one stage of damage. Hits alone can reach stage 6, so the stage does not prove a
  // catch; getCatched does.
  if (award->getLossLevel() < 6) award->setLossInfo(award->getLossLevel() + 1);
  if (c.sparks) c.sparks->removeFromParent();
  c.sparks = eng::ParticleSystem::create(award->getLianziId() == 1 ? "particle/particle_buliaohuohua.plist"
                                                                   : "particle/particle_jinshuhuohua.plist");
  if (c.sparks) {
    c.sparks->setAutoRemoveOnFinish(true);
    c.sparks->setPosition(c.hole->getPosition());
    c.crosshair->addChild(c.sparks, 1);
  }
  // Restarts the explosion from its first state, as an earlier one may have left it larger, faded
  // or hidden.
  c.blast->stopAllActions();
  c.blast->setScale(0.5f);
  c.blast->setOpacity(255);
  c.blast->setVisible(true);
  c.blast->runAction(
      eng::Sequence::create({eng::ScaleTo::create(0.1, 0.7f), eng::FadeTo::create(0.2, 0), eng::Hide::create()}));
  // The shake uses relative moves that add up to zero, because updateAwardPosition keeps shifting
  // the prize meanwhile; an absolute move would pull it out of its place in the row.
  award->runAction(eng::Spawn::create(
      {eng::Sequence::create({eng::MoveBy::create(0.03, {3.0f, 0.0f}), eng::MoveBy::create(0.03, {-3.0f, 0.0f})}),
       eng::Sequence::create({eng::MoveBy::create(0.03, {0.0f, 5.0f}), eng::MoveBy::create(0.03, {0.0f, -5.0f})})}));
  auto model = getGameManager();
  // Everything below is for a catch only. Without a model nothing can be caught.
  if (!model || !model->isCanCatchAward(award->getAwardId())) return false;

  if (needJiaGuide_) showJiaGuide();
  flash(*c.good, 0.5);
  award->setLossInfo(6);
  // From here on struckAt passes over the prize and changePaotaiOnClicked leaves its title alone.
  award->setCatched(true);
  award->removeBox();
  // The prize falls from its frame: a copy of it drops away behind the row.
  if (const Game202Award* info = model->getAwardInfo(award->getAwardId())) {
    auto copy = AwardNode::create(*info, curBase_);
    copy->setName("fallingAward");
    copy->setLossInfo(6, false);
    copy->removeBox();
    copy->setPosition(award->getPosition());
    // Depth -1 lies between the row at 0 and the stars at -9.
    panel_->addChild(copy, -1);
    copy->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.6, {award->getPositionX() + 100.0f, 150.0f}), eng::RemoveSelf::create()}));
  }
  award->showFallen();
  // Counted now, but the badge changes only when the flying picture reaches the record button. If
  // the records are opened in between, the count is 0 again by then.
  unreadRecord_ = std::min(unreadRecord_ + 1, kMaxUnread);
  const eng::Vec2 button = recordButton_->getPosition();
  auto flying = newSprite(rateImage(award->getRate()), button.x - 100.0f, button.y);
  flying->setScale(0.3f);
  flying->setName("flyingRate");
  panel_->addChild(flying, kFrontDepth + 3);
  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  // The picture grows from 0.3 to 0.78 on its way, updates the badge after 0.6 seconds, shrinks
  // back in 0.4 and removes itself.
  flying->runAction(eng::Sequence::create(
      {eng::Spawn::create(
           {eng::MoveTo::create(0.6, {button.x, button.y + 40.0f}), eng::ScaleTo::create(0.6, 0.3f * 2.6f)}),
       eng::CallFunc::create([weak] {
         if (auto self = weak.lock()) self->updateRecordInfo();
       }),
       eng::Spawn::create({eng::MoveTo::create(0.4, {button.x, button.y + 20.0f}), eng::ScaleTo::create(0.4, 0.3f)}),
       eng::RemoveSelf::create()}));
  play(prizeSound());
  return true;
}

// Display only: the win is already in the balance when this runs. The amount pops up under the
// gold button while coins fly there from the crosshair.
void GameLayer::showAwardAnims(int cannon, std::int64_t rate, std::int64_t won) {
  const eng::Vec2 source{kCrosshairX[static_cast<std::size_t>(cannon - 1)], 360.0f};
  const eng::Vec2 target = goldButton_->getPosition();
  // A second win may come while the label still shows the first; its old Hide would otherwise end
  // the new display early.
  awardLabel_->stopAllActions();
  if (auto* rich = dynamic_cast<UiRichLabel*>(awardLabel_.get())) {
    rich->setString(formatNumberStr("+" + std::to_string(won), kAwardDigits));
  }
  awardLabel_->setPosition(target.x, target.y - 50.0f);
  awardLabel_->setScale(0.4f);
  awardLabel_->setOpacity(0);
  awardLabel_->setVisible(true);
  awardLabel_->runAction(
      eng::Sequence::create({eng::Spawn::create({eng::ScaleTo::create(0.2, 0.8f), eng::FadeTo::create(0.3, 255)}),
                             eng::DelayTime::create(0.6), eng::Hide::create()}));
  if (coinBurst_) coinBurst_->removeFromParent();
  coinBurst_ = eng::ParticleSystem::create("particle/particle_baojinbi.plist");
  if (coinBurst_) {
    // Rate 5 emits 500 particles a second; from rate 10 on it stays at 1000.
    coinBurst_->setEmissionRate(static_cast<float>(std::min<std::int64_t>(100 * rate, 1000)));
    coinBurst_->setAutoRemoveOnFinish(true);
    coinBurst_->setPosition(source);
    panel_->addChild(coinBurst_, kFrontDepth + 1);
  }
  // Three coins for each point of the rate, at most 20: rate 5 sends 15, rate 7 is cut from 21 to
  // 20.
  const std::int64_t n = std::min<std::int64_t>(3 * rate, 20);
  std::uniform_int_distribution<int> offset(-25, 24);
  std::weak_ptr<GameLayer> weak = weakSelfAs<GameLayer>();
  for (std::int64_t i = 1; i <= n; ++i) {
    auto coin = newSprite(kGoldIcon);
    coin->setName("coin");
    const eng::Size size = coin->getContentSize();
    // Scales the coin to 30 points wide, so an image of 60 gets 0.5. An image without a width
    // keeps scale 1 and avoids a division by zero.
    const float full = size.width > 0 ? 30.0f / size.width : 1.0f;
    coin->setPosition(source.x + static_cast<float>(offset(coinRandom())),
                      source.y + static_cast<float>(offset(coinRandom())));
    coin->setScale(0.1f);
    coin->setOpacity(0);
    panel_->addChild(coin, kFrontDepth + 2);
    coin->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.03 * static_cast<double>(i)),
                               eng::Spawn::create({eng::ScaleTo::create(0.2, full), eng::FadeTo::create(0.2, 255),
                                                   eng::MoveBy::create(0.2, {0.0f, 2.0f})}),
                               eng::DelayTime::create(0.2), eng::MoveTo::create(0.3, {target.x - 10.0f, target.y}),
                               eng::CallFunc::create([weak, i, n, won] {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 const std::int64_t balance = gMgr().getMiniGamesManager().getGameStar();
                                 // Each arrival adds an equal whole share to the balance before
                                 // the win. With a balance of 5000, a win of 1000 and 15 coins the
                                 // share is 66: coin 1 shows 4066, coin 14 shows 4924, and the
                                 // last shows the full 5000, which makes up for the rounding.
                                 self->setGameStart(i == n ? balance : balance - won + won / n * i);
                               }),
                               eng::RemoveSelf::create()}));
  }
  play(coinSound());
}

// Moves the level by one within 1 to 4 and brings cost, model and titles into line with it. At
// either end the level does not change and the method stops early.
void GameLayer::changePaotaiOnClicked(int step) {
  if (!playing()) return;
  const std::int64_t before = paotaiLevel_;
  if (step > 0) {
    paotaiLevel_ = std::min<std::int64_t>(paotaiLevel_ + 1, 4);
    // Comes before the test for a change, so pressing plus uses up the hint even at level 4.
    if (needJiaGuide_) showJiaGuide();
  } else {
    paotaiLevel_ = std::max<std::int64_t>(paotaiLevel_ - 1, 1);
  }
  if (paotaiLevel_ == before) return;
  setPaotaiInfo();
  if (auto model = getGameManager()) model->setCurPaotLevel(paotaiLevel_);
  // Prizes already riding get the new value: rate 5 goes from 1000 to 2500 when the stake rises
  // from 200 to 500. Caught ones have their title hidden and are skipped.
  for (const auto& award : awardNodeArr_) {
    if (!award->getCatched()) award->setTitle(award->getRate() * curBase_);
  }
  gRZSTMgr().stLEMiniGameSceneClick(Value(step > 0 ? "加底分" : "减底分"), Value(curBase_));
}

void GameLayer::catchRecordOnClicked() {
  if (!playing()) return;
  auto controller = ControllerBase::current();
  const auto& alerts = controller ? controller->getAlertRootLayer() : nullptr;
  auto model = getGameManager();
  if (alerts) {
    // The dialog starts with the records as they are now, or with an empty list without a model;
    // later catches reach it by message.
    const Value records = model ? model->getMyRecord() : Value::list();
    alerts->pushAlertLayer(CatchedAlertLayer::create(Value::map({{"record", records}})));
  }
  // Opening the list counts as reading it, so the badge is cleared.
  unreadRecord_ = 0;
  updateRecordInfo();
  gRZSTMgr().stLEMiniGameSceneClick(Value("击落记录"), Value(curBase_));
}

void GameLayer::wanfaOnClicked() {
  if (!playing()) return;
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer()) {
    AlertData data;
    data.title = kRulesTitle;
    const auto& info = getGameInfo();
    // The rules text comes from the game's own info; without one the dialog opens with an empty
    // text.
    data.msg = info ? (*info)["playdesc"].asString() : std::string();
    data.alignment = "左对齐";
    data.needCloseBtn = true;
    data.enableBack = true;
    data.enableOutside = true;
    controller->getAlertRootLayer()->addAlertLayer(std::move(data));
  }
  gRZSTMgr().stLEMiniGameSceneClick(Value("规则"), Value(curBase_));
}

void GameLayer::goldDidClickedAdd() {
  if (!playing()) return;
  if (auto* h = host()) h->goldOnClicked();
  gRZSTMgr().stLEMiniGameSceneClick(Value("加金币"), Value(curBase_));
}

// Does not test playing() as the other buttons do, so the click reaches the host at any status.
void GameLayer::returnOnClicked() {
  if (auto* h = host()) h->returnOnClicked();
}

// Returns true when a dialog with the session's totals has taken over the leaving, and false when
// the caller should go on and leave by itself.
bool GameLayer::onExitGameConform() {
  const MiniGameTotals& totals = gMgr().getMiniGamesManager().getTotalData();
  const std::int64_t shots = totals.shotCount;
  // Without a shot there is nothing to sum up. Returning here also keeps the hit rate below from
  // dividing by zero.
  if (shots <= 0) {
    gRZSTMgr().stLEMiniGameSceneClick(Value("退出"), Value(curBase_), Value(std::int64_t{0}));
    return false;
  }
  // Three hits in eight shots give 37.5, printed with one decimal.
  const double hitRate = 100.0 * static_cast<double>(totals.hitCount) / static_cast<double>(shots);
  char message[256];
  std::snprintf(message, sizeof message, "您本次在zozo中的结算信息如下：\n命中率:%.01f%%\n击落金币:%lld", hitRate,
                static_cast<long long>(totals.getStar));
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.01f%%", hitRate);
  auto controller = ControllerBase::current();
  const auto& alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return false;
  // A repeated request while the dialog is open counts as handled and does not add a second one.
  if (alerts->getAlertLayerWithId(AlertId::kMiniGameExitConform)) return true;
  AlertData data;
  data.id = AlertId::kMiniGameExitConform;
  data.title = kExitTitle;
  data.msg = message;
  data.alignment = "居中";
  data.leftBtnTitle = "下次再玩";
  data.leftBtnType = 1;
  data.rightBtnTitle = "再玩一会";
  data.rightBtnType = 3;
  data.needCloseBtn = false;
  // The back key works on this dialog, but a tap beside it does not, and it has no close button.
  data.enableBack = true;
  data.enableOutside = false;
  auto dialog = alerts->addAlertLayer(std::move(data));
  if (dialog) {
    // The stake and the printed hit rate, such as "37.5%", travel with the dialog for use after
    // this method has returned.
    Value& extras = alertExtras(*dialog);
    extras.set("curBase", curBase_);
    extras.set("hitRate", std::string(rate));
  }
  return true;
}

// Builds the debug panel: the labels of kTestRows from the top down, 20 points apart, and one more
// at the end for the drop ratio. It is built in every case and shown only with the debug flag.
void GameLayer::createTestLayer() {
  testLayer_ = eng::Node::create();
  testLayer_->setName("testLayer");
  testLayer_->setPosition(10.0f, getContentSize().height - 110.0f);
  testLayer_->setVisible(false);
  addChild(testLayer_, kFrontDepth + 5);
  float y = 0.0f;
  for (const TestRow& row : kTestRows) {
    auto label = newRZLable({.text = std::string(row.name), .size = 16.0f, .color = eng::Color3B{255, 255, 160}});
    label->setPosition(0.0f, y);
    testLayer_->addChild(label);
    testLabels_.push_back(label);
    y -= 20.0f;
  }
  auto last = newRZLable({.text = "", .size = 16.0f, .color = eng::Color3B{255, 200, 120}});
  last->setPosition(0.0f, y);
  testLayer_->addChild(last);
  // Has to stay the last entry, as refreshTestLayer reaches it through back().
  testLabels_.push_back(last);
  testLayer_->setVisible(gMgr().getMiniGamesManager().getDebugFlag());
}

// Fills the labels for a shot of the given power. bulletLanded calls it twice, after the model has
// been told of the shot and again after the record, so the panel ends with the values that include
// the win.
void GameLayer::refreshTestLayer(std::int64_t power) {
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  // The flag is read on every call, so switching it on during play brings up the panel at the next
  // landing.
  if (!testLayer_ || !games.getDebugFlag()) return;
  testLayer_->setVisible(true);
  const Value event = Value::map({{"curBase", power}, {"gold", games.getGameStar()}});
  std::size_t i = 0;
  for (const TestRow& row : kTestRows) {
    const Value value = games.cadence().getParamData(row.id, event, power);
    testLabels_[i++]->setString(value.toString() + " " + row.name);
  }
  auto model = getGameManager();
  const auto& last = model ? model->getLstDropRatio() : std::nullopt;
  char line[96];
  // Until a drop ratio exists, both numbers print as 0.000.
  std::snprintf(line, sizeof line, "%.03f 【上枪掉率】(原%.03f)", last ? last->newValue : 0.0,
                last ? last->oldValue : 0.0);
  testLabels_.back()->setString(line);
}

}  // namespace mj::game202
