/*
 * Draws the lucky wheel and runs a draw on it: a ring of cells around the play button, with an
 * offer or a day-over panel below. resetData is the entry for a record; it builds the ring the
 * first time, refreshes it later and sets the buttons from the ticket count. A click on play goes
 * through startRoll, then spinFrame on each frame, then finishSpin, which asks for the award a
 * second later and tells the target. The owner then brings the new prizes in with playFlipAnim,
 * which ends in resetData. rolling_ spans the draw and blocks touches, a second play and changes
 * to the cells by resetData.
 */
#include "app/views/package/Package34ZhuanPanNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {
namespace {

// Each tag marks one kind of action, so that one can be stopped without ending the others on the
// same node.
constexpr int kGlowTag = 3401;
constexpr int kCellActionTag = 3402;
constexpr int kLampTag = 3403;
constexpr int kShineTag = 3404;
// Orders within the ring: the winning cell is raised above its neighbours while it is enlarged,
// then put back.
constexpr int kCellZ = 1;
constexpr int kRaisedCellZ = 5;
constexpr const char* kPlainCellFace = "#package_34_btn_o.png";

// Slots lie 154 apart across and 95 apart down, so cells of 146 x 88 leave gaps of 8 and 7 and
// their touch areas do not overlap.
constexpr eng::Size kCellTouch{146, 88};
// Sized for the ring's hollow: the side cells' inner edges are at 231 - 73 = 158 either way, 316
// in all, and the rows' at 95 - 44 = 51, which is 102 in height.
constexpr eng::Size kPlaySize{292, 102};
// Slot offsets from the ring's centre: four across the top, one right, four across the bottom
// from right to left, one left: pos 1 to 10 run clockwise.
constexpr eng::Vec2 kSlots[LuckyWheelSpin::kCells] = {{-231, 95}, {-77, 95}, {77, 95},   {231, 95},   {231, 0},
                                                      {231, -95}, {77, -95}, {-77, -95}, {-231, -95}, {-231, 0}};
constexpr float kRingRise = 59.0f;
constexpr float kPlayRise = 58.0f;

constexpr const char* kCqg = "#font_num_cqg_";
constexpr const char* kTicket = "#package_34_icon_.png";
constexpr const char* kPlayFace = "#package_34_btn_y.png";
// The bonus count of 1 is part of this text and is not read from the record.
const char* const kBonusMarkup =
    "<div outline=2,#771605>并额外赠送:<div><img src='#package_34_icon_.png' scale=0.78 /><div fontcolor=#fff000 "
    "fontSize=34 outline=2,#771605>X</div><div fontcolor=#ffff00 fontSize=48 outline=2,#771605>1</div>";

// finishSpin also stores this name as the last cell, so a changed format would make stored names
// match nothing and startPos fall back to the first cell.
std::string cellName(int pos) { return "cell_" + std::to_string(pos); }

// A cell's gold: its prize rows {id, count}; the game server's cell record (PackageWheelCell)
// carries one prize row flat, {pos, id, count}, which counts as the cell's only row.
std::int64_t cellGold(const Value& entry) {
  if (entry["items"].isList()) return package::goldOf(entry["items"]);
  return package::goldOf(Value::list({entry}));
}

std::shared_ptr<UiRichLabel> richLabel(float size) {
  RichLabelParams p;
  p.fontSize = size;
  return UiRichLabel::create(p);
}

std::shared_ptr<eng::ParticleSystem> newSparkle() {
  eng::ParticleConfig c;
  c.texture = "particle/particle_yellow.png";
  c.maxParticles = 100;
  c.duration = -1.0f;
  c.gravity = {0.0f, 0.0f};
  c.angle = 90.0f;
  c.angleVar = 90.0f;
  // With 30 new particles a second living 4 seconds each, about 120 would be alive at once, so the
  // limit of 100 is what bounds them.
  c.speed = 10.0f;
  c.speedVar = 5.0f;
  c.life = 4.0f;
  c.lifeVar = 0.0f;
  c.startColor = {1, 1, 0, 1};
  c.endColor = {1, 1, 0, 1};
  c.startSize = 8.0f;
  c.startSizeVar = 4.0f;
  c.endSize = 8.0f;
  c.endSizeVar = 4.0f;
  c.emissionRate = 30.0f;
  c.additive = true;
  return eng::ParticleSystem::createWithConfig(c);
}

// Stops the fade still running on this sprite first, or the two would pull the opacity in opposite
// directions. Fading in takes 0.05 s and out 0.3 s, so the moving light leaves a short trail.
void fade(eng::Node& glow, bool in) {
  glow.stopActionByTag(kGlowTag);
  auto action = in ? eng::FadeIn::create(0.05) : eng::FadeOut::create(0.3);
  action->setTag(kGlowTag);
  glow.runAction(action);
}

}  // namespace

// ---- the way of a spin

double LuckyWheelSpin::distanceAt(double t) const {
  const double ta = accelTime();
  const double t1 = brakeStart();
  const double td = brakeTime();
  // Checked first, so past the end the result is exactly total(), without rounding, and the
  // braking formula is not used beyond its range.
  if (t >= t1 + td) return total();
  if (t < ta) {
    const double v = kMinSpeed + ((kTopSpeed - kMinSpeed) / ta) * t;
    return (kMinSpeed + v) / 2.0 * t;
  }
  if (t < t1) return kAccelCells + kTopSpeed * (t - ta);
  // With a negative cruise braking begins at the end of the acceleration already partway along.
  const double u = t - t1;
  // At u = 0 this branch yields kAccelCells + cruise(), so a cruise of -2 puts the way 2 cells
  // back from where the acceleration ended.
  const double v = kTopSpeed - ((kTopSpeed - kMinSpeed) / td) * u;
  return std::min<double>(total(), kAccelCells + cruise() + (kTopSpeed + v) / 2.0 * u);
}

int LuckyWheelSpin::reachedAt(double t) const {
  // Counts full cells only: a distance of 3.9 has reached 3.
  return std::clamp(static_cast<int>(std::floor(distanceAt(t))), 0, total());
}

// Positions run from 1 to 10 and wrap: from 9, three steps give (9 + 3 - 1) % 10 + 1 = 2, by way
// of 10 and 1. Adding kCells before the second remainder keeps negative steps in range, so one
// step back from 1 gives 10.
int LuckyWheelSpin::posAfter(int pos, int steps) { return ((pos + steps - 1) % kCells + kCells) % kCells + 1; }

// ---- the node

Package34ZhuanPanNode::Package34ZhuanPanNode(Params params)
    : info_(params.info.isMap() ? std::move(params.info) : Value::map()), goods_(std::move(params.goods)) {
  // The braking length is drawn afresh for each spin, so the light does not slow down at the same
  // distance every time. It is a replaceable function; startRoll clamps whatever it returns.
  brakeSource_ = [] {
    return static_cast<int>(excel::uniformInt(LuckyWheelSpin::kMinBrake, LuckyWheelSpin::kMaxBrake, globalRandom()));
  };
}

std::string Package34ZhuanPanNode::lastCellKey() {
  // The key includes the user id, so accounts on one device keep separate last cells.
  return std::string(kLastLuckyCellName) + getValue(kUid, Value(0)).toString();
}

void Package34ZhuanPanNode::init() {
  package::loadSheets({kSheet});
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  buildView();
  // Must follow buildView, as resetData writes to the count label, the panels and the play button
  // without testing that they exist.
  resetData(info_, goods_);
}

void Package34ZhuanPanNode::buildView() {
  content_ = eng::Node::create();
  content_->setName("content");
  content_->setContentSize(kSize);
  addChild(content_);
  content_->addChild(newSprite("#package_34_bg.jpg", kSize.width / 2.0f, kSize.height / 2.0f), 0);
  ring_ = eng::Node::create();
  // Within content_ the layers are background 0, ring 1, panels 2, play button 3 and lamp 4.
  // Raising a cell changes its order inside the ring only, so it stays below the play button.
  ring_->setName("ring");
  ring_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f + kRingRise);
  content_->addChild(ring_, 1);
  buildPlayButton(*content_);
  lamp_ = newSprite("#package_34_deng_1.png", kSize.width / 2.0f, kSize.height / 2.0f + kRingRise);
  lamp_->setName("lamp");
  content_->addChild(lamp_, 4);
  buildPanels(*content_);
}

void Package34ZhuanPanNode::buildPlayButton(eng::Node& content) {
  auto face = eng::Node::create();
  face->setContentSize(kPlaySize);
  const float cx = kPlaySize.width / 2.0f;
  face->addChild(newSprite(kPlayFace, cx, kPlaySize.height / 2.0f), 0);
  const float top = kPlaySize.height * 0.68f;
  face->addChild(newSprite("#package_34_btn_y_word_xh.png", cx - 80.0f, top), 1);
  auto ticket = newSprite(kTicket, cx - 8.0f, top);
  ticket->setScale(0.6f);
  face->addChild(ticket, 1);
  face->addChild(newSprite("#package_34_btn_y_word_jxyx.png", cx + 70.0f, top), 1);
  const float low = kPlaySize.height * 0.26f;
  auto hold = dialogs::label("持有", 18, {120, 40, 0});
  hold->setPosition(cx - 30.0f, low);
  face->addChild(hold, 1);
  auto smallTicket = newSprite(kTicket, cx, low);
  smallTicket->setScale(0.36f);
  face->addChild(smallTicket, 1);
  count_ = dialogs::label("X0", 22, {120, 40, 0});
  count_->setName("countLabel");
  // Anchored on the left, so a longer count grows to the right and not over the ticket image.
  count_->setAnchorPoint({0.0f, 0.5f});
  count_->setPosition(cx + 14.0f, low);
  face->addChild(count_, 1);

  // The shine: a line and a gleam clipped to the button's shape.
  auto lineClip = eng::ClippingNode::create(newSprite("#package_34_btn_y_mask_1.png", cx, kPlaySize.height / 2.0f));
  // Parts of the mask image with an alpha under one half cut the shine away.
  lineClip->setAlphaThreshold(0.5f);
  shineLine_ = newSprite("#package_34_btn_y_glow_1.png");
  shineLine_->setVisible(false);
  lineClip->addChild(shineLine_);
  face->addChild(lineClip, 2);
  auto gleamClip = eng::ClippingNode::create(newSprite("#package_34_btn_y_mask_2.png", cx, kPlaySize.height / 2.0f));
  gleamClip->setAlphaThreshold(0.5f);
  auto gleam = newSprite("#package_34_btn_y_glow_2.png");
  gleam->setOpacity(220);
  gleam->setBlendMode(eng::BlendMode::Additive);
  gleam->setVisible(false);
  shineGleam_ = gleam;
  gleamClip->addChild(shineGleam_);
  face->addChild(gleamClip, 2);

  // The face once more in black at 76 of 255, about 30 percent, which darkens the button in its
  // exact shape. It lies above text and shine, and its visibility is what isPlayMasked reports.
  auto mask = newSprite(kPlayFace, cx, kPlaySize.height / 2.0f);
  mask->setColor({0, 0, 0});
  mask->setOpacity(76);
  mask->setName("playMask");
  face->addChild(mask, 3);
  playMask_ = mask;

  play_ = ButtonHelper::createScaleButton(face, 1.01f, kPlaySize);
  play_->setName("play");
  play_->setAnchorPoint({0.5f, 0.5f});
  play_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f + kPlayRise);
  std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
  play_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->onPlayClicked(b);
  });
  // Disabled until resetBtnStatus has seen a ticket count above zero.
  play_->setEnabled(false);
  content.addChild(play_, 3);
  stopShine();
}

void Package34ZhuanPanNode::buildPanels(eng::Node& content) {
  // This holder and the offer's stay in place while updateTexts empties and refills them.
  tipsHolder_ = eng::Node::create();
  tipsHolder_->setName("tips");
  tipsHolder_->setPosition(kSize.width / 2.0f, 118.0f);
  content.addChild(tipsHolder_, 2);

  offerPanel_ = eng::Node::create();
  offerPanel_->setName("offerPanel");
  content.addChild(offerPanel_, 2);
  offerHolder_ = eng::Node::create();
  offerHolder_->setName("offer");
  // High enough that the bonus line's tall count below stays clear of it.
  offerHolder_->setPosition(250.0f, 82.0f);
  offerPanel_->addChild(offerHolder_);
  auto bonus = richLabel(28);
  bonus->setName("bonus");
  bonus->setString(kBonusMarkup);
  bonus->setAnchorPoint({0.5f, 0.5f});
  bonus->setPosition(250.0f, 34.0f);
  offerPanel_->addChild(bonus);
  pay_ = dialogs::makeStyledButton(kNewYellowButton, kPayTitle, std::nullopt);
  // The styled button may come back null, so every use of pay_ is guarded.
  if (pay_) {
    pay_->setName("pay");
    pay_->setAnchorPoint({0.5f, 0.5f});
    pay_->setPosition(kSize.width - 150.0f, 56.0f);
    std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
    pay_->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->onPayClicked(b);
    });
    // The badge starts without goods; resetBtnStatus gives them to it once the offer can be
    // bought.
    ButtonHelper::addCouponForA1(*pay_, Value());
    offerPanel_->addChild(pay_);
  }

  // Takes the same strip at the bottom as the offer panel; resetData shows one of the two.
  dayOverPanel_ = eng::Node::create();
  dayOverPanel_->setName("dayOverPanel");
  auto dayOver = dialogs::label(kDayOverText, 28, {255, 240, 0});
  dayOver->enableOutline({119, 22, 5, 255}, 2);
  dayOver->setPosition(kSize.width / 2.0f, 56.0f);
  dayOverPanel_->addChild(dayOver);
  dayOverPanel_->setVisible(false);
  content.addChild(dayOverPanel_, 2);
}

void Package34ZhuanPanNode::buildRing() {
  const Value& list = info_["roulleteList"];
  std::size_t slot = 0;
  // Slots are handed out in list order, while the light moves by pos. It therefore runs clockwise
  // only if the list itself is in rising pos order.
  for (const Value& entry : list.items()) {
    if (slot >= LuckyWheelSpin::kCells) break;
    const int pos = static_cast<int>(entry["pos"].asInt(0));
    // A missing pos reads as 0 and is dropped here, and of two entries with the same pos the first
    // wins. A dropped entry uses up no slot, so the next one moves into its place.
    if (pos < 1 || pos > LuckyWheelSpin::kCells || cells_.count(pos)) {
      print_app("lucky wheel: cell entry without a usable pos skipped");
      continue;
    }
    Cell cell;
    cell.node = eng::Node::create();
    cell.node->setName(cellName(pos));
    cell.node->setContentSize(kCellTouch);
    const eng::Vec2 mid{kCellTouch.width / 2.0f, kCellTouch.height / 2.0f};
    // Made on the plain face at once: an entry without a face of its own keeps it.
    auto bg = newSprite(kPlainCellFace, mid.x, mid.y);
    bg->setName("bg");
    cell.bg = kPlainCellFace;
    cell.node->addChild(bg, 1);
    // The number is the layer inside the cell: grow2 lies behind the face at 1, grow1 above it,
    // and grow3 above the gold text at 2. The names are how glowOf finds the sprites later.
    const std::pair<const char*, int> glows[] = {{"grow1", 2}, {"grow2", 0}, {"grow3", 3}};
    const char* frames[] = {"#package_34_btn_glow_1.png", "#package_34_btn_glow_2.png", "#package_34_btn_glow_3.png"};
    for (std::size_t g = 0; g < 3; ++g) {
      auto glow = newSprite(frames[g], mid.x, mid.y);
      glow->setName(glows[g].first);
      glow->setOpacity(0);
      cell.node->addChild(glow, glows[g].second);
    }
    cell.button = ButtonHelper::createScaleButton(cell.node, 1.01f, kCellTouch, false);
    cell.button->setName("cellButton_" + std::to_string(pos));
    cell.button->setTag(pos);
    cell.button->setAnchorPoint({0.5f, 0.5f});
    cell.button->setPosition(kSlots[slot].x, kSlots[slot].y);
    std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
    cell.button->setClickedListener([weak, pos](RZButton&) {
      if (auto self = weak.lock()) self->onCellTouched(pos);
    });
    ring_->addChild(cell.button, kCellZ);
    // Where the light starts when no stored cell is found.
    if (slot == 0) firstPos_ = pos;
    auto [it, added] = cells_.emplace(pos, std::move(cell));
    // Works on the element in the map, because the local cell has been moved from by now.
    updateCell(it->second, entry);
    ++slot;
  }
}

std::shared_ptr<eng::Node> Package34ZhuanPanNode::getCell(int pos) const {
  auto it = cells_.find(pos);
  return it == cells_.end() ? nullptr : it->second.node;
}

// Null for an unknown pos or child name; callers test the result.
std::shared_ptr<eng::Sprite> Package34ZhuanPanNode::glowOf(int pos, const char* name) const {
  auto cell = getCell(pos);
  return cell ? std::dynamic_pointer_cast<eng::Sprite>(cell->getChildByName(name)) : nullptr;
}

// Brings one cell to a new entry and touches only what differs, so a refresh with equal data does
// not rebuild labels or restart the sparkle. doubled_ has to be set before the call, since it
// decides the gold text.
void Package34ZhuanPanNode::updateCell(Cell& cell, const Value& entry) {
  const std::string bg = entry["bg"].isString() ? entry["bg"].asString() : std::string(kPlainCellFace);
  // An entry that names no face goes back to the plain one.
  if (bg != cell.bg) {
    if (auto face = std::dynamic_pointer_cast<eng::Sprite>(cell.node->getChildByName("bg")))
      showSpriteSource(*face, bg);
    cell.bg = bg;
  }
  const std::int64_t gold = cellGold(entry);
  if (gold != cell.gold || doubled_ != cell.doubled) setGoldText(cell, gold);
  auto emitter = cell.node->getChildByName("emitterNode");
  const bool wants = entry["isNeedParticle"].truthy();
  if (wants && !emitter) {
    // A sparkle that could not be set up is not attached, so the next update tries again.
    if (auto sparkle = newSparkle(); sparkle && sparkle->isValid()) {
      sparkle->setName("emitterNode");
      sparkle->setPosition(kCellTouch.width / 2.0f, kCellTouch.height / 2.0f - 8.0f);
      cell.node->addChild(sparkle, 4);
    }
  } else if (!wants && emitter) {
    emitter->removeFromParent();
  }
}

void Package34ZhuanPanNode::setGoldText(Cell& cell, std::int64_t gold) {
  if (auto old = cell.node->getChildByName("goldLabel")) old->removeFromParent();
  std::string markup =
      digitMarkup(package::tenThousands(static_cast<double>(gold)), kCqg, 0.5) + unitMarkup(kCqg, "wan", 0.5);
  // Doubling is shown by an extra image after the amount; the number itself is not multiplied. The
  // wider line is then centred, while a plain one is aligned right at 73 + 55 = 128.
  if (doubled_) markup += "<img src='#package_34_word_c2.png' scale=1 />";
  auto label = richLabel(20);
  label->setString(markup);
  label->setName("goldLabel");
  const eng::Vec2 mid{kCellTouch.width / 2.0f, kCellTouch.height / 2.0f};
  if (doubled_) {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(mid.x, mid.y - 20.0f);
  } else {
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(mid.x + 55.0f, mid.y - 20.0f);
  }
  cell.node->addChild(label, 2);
  // Remembered so that updateCell can tell whether the text has to be built again.
  cell.gold = gold;
  cell.doubled = doubled_;
}

void Package34ZhuanPanNode::resetData(const Value& info, GoodsDataPtr goods) {
  // init passes info_ itself, which needs no copy.
  if (&info != &info_) info_ = info.isMap() ? info : Value::map();
  if (goods) goods_ = std::move(goods);
  // At 3 of 10 rewards are single, at 10 of 10 doubled. If both fields are missing, 0 >= 0 also
  // counts as doubled.
  doubled_ = info_["progress"].asInt(0) >= info_["maxProgress"].asInt(0);
  // Tests for cells and not for a first call, so a record with an empty list leaves the ring to be
  // built by a later one.
  if (cells_.empty()) {
    buildRing();
  } else if (!rolling_) {
    for (const Value& entry : info_["roulleteList"].items()) {
      auto it = cells_.find(static_cast<int>(entry["pos"].asInt(0)));
      if (it != cells_.end()) updateCell(it->second, entry);
    }
  }
  const bool dayOver = info_["isDayEnd"].truthy();
  offerPanel_->setVisible(!dayOver);
  dayOverPanel_->setVisible(dayOver);
  // May enable the play button in the middle of a draw; onPlayClicked still refuses while rolling_
  // is set.
  setPlayCount(info_["drawTimes"].asInt(0), true);
  updateTexts();
  if (touchedPos_) {
    glowOut(*touchedPos_);
    touchedPos_.reset();
  }
  if (!rolling_ && !cells_.empty()) {
    // After a spin this is the cell the light stopped on, because finishSpin stored it, so the
    // light stays where it is.
    litPos_ = startPos();
    glowIn(*litPos_);
  }
}

void Package34ZhuanPanNode::updateTexts() {
  char buffer[512];
  // The rich labels are made new on each call, so the old ones must go first or the texts would
  // pile up.
  tipsHolder_->removeAllChildren();
  auto tips = richLabel(21);
  const std::int64_t progress = info_["progress"].asInt(0);
  const std::int64_t most = info_["maxProgress"].asInt(0);
  if (progress < most) {
    std::snprintf(buffer, sizeof buffer,
                  "游戏满<div fontcolor=#fff000 >%lld/%lld</div>次后，所有奖励将<div fontcolor=#3fdf18 >翻倍</div>",
                  static_cast<long long>(progress), static_cast<long long>(most));
    tips->setString(buffer);
  } else {
    tips->setString("<div fontcolor=#3fdf18 >本次游戏所有奖励翻倍!</div>");
  }
  tips->setAnchorPoint({0.5f, 0.5f});
  tipsHolder_->addChild(tips);

  offerHolder_->removeAllChildren();
  // Without goods the offer line stays empty.
  if (!goods_) return;
  auto offer = richLabel(28);
  std::snprintf(buffer, sizeof buffer,
                "<div fontcolor=#fff000 outline=2,#771605>%lld元</div><div outline=2,#771605>购买</div><div "
                "fontcolor=#fff000 outline=2,#771605>%lld金币</div>",
                static_cast<long long>(goods_->getRmb()), static_cast<long long>(goods_->getGainGoldCount(false)));
  offer->setString(buffer);
  offer->setAnchorPoint({0.5f, 0.5f});
  offerHolder_->addChild(offer);
}

// With refresh off only the number changes and the buttons keep their state, which the host uses
// while an award is awaited. The count is also written into info_, where startRoll reads it if it
// has to give up.
void Package34ZhuanPanNode::setPlayCount(std::int64_t count, bool refresh) {
  count_->setString("X" + std::to_string(count));
  info_.set("drawTimes", count);
  if (refresh) resetBtnStatus(count);
}

// Play and pay exclude each other: with a ticket in hand the player can draw but not buy, and
// buying opens again at zero.
void Package34ZhuanPanNode::resetBtnStatus(std::int64_t count) {
  if (count > 0) {
    if (pay_) {
      setGray(*pay_, true);
      pay_->setEnabled(false);
      // A greyed pay button offers no coupon; the goods go back to the badge when buying opens.
      if (auto* badge = CouponButtonProtocal::find(*pay_)) badge->updateGoodsDataForCoupon(nullptr);
    }
    playMask_->setVisible(false);
    play_->setEnabled(true);
    startShine();
    if (!rolling_) setLampBlinking(true);
  } else {
    play_->setEnabled(false);
    playMask_->setVisible(true);
    if (pay_) {
      setGray(*pay_, false);
      pay_->setEnabled(true);
      if (auto* badge = CouponButtonProtocal::find(*pay_)) badge->updateGoodsDataForCoupon(goods_);
    }
    stopShine();
    setLampBlinking(false);
  }
}

bool Package34ZhuanPanNode::isPlayMasked() const { return playMask_ && playMask_->isVisible(); }

std::string Package34ZhuanPanNode::getCountText() const { return count_ ? count_->getString() : std::string(); }

// Undoes the greying done by onPayClicked, so the player can try the order again.
void Package34ZhuanPanNode::payFailed() {
  if (!pay_) return;
  setGray(*pay_, false);
  pay_->setEnabled(true);
}

// ---- start cell, glow and touches

int Package34ZhuanPanNode::startPos() const {
  const Value stored = getValue(lastCellKey());
  if (stored.isString()) {
    // The stored name counts only if that cell is in the present ring: "cell_7" starts at 7 if pos
    // 7 exists, otherwise at firstPos_.
    for (const auto& [pos, cell] : cells_) {
      if (cell.node->getName() == stored.asString()) return pos;
    }
  }
  return firstPos_;
}

std::string Package34ZhuanPanNode::getStartCellName() const { return cellName(startPos()); }

void Package34ZhuanPanNode::glowIn(int pos) {
  if (auto glow = glowOf(pos, "grow1")) fade(*glow, true);
}

void Package34ZhuanPanNode::glowOut(int pos) {
  if (auto glow = glowOf(pos, "grow1")) fade(*glow, false);
}

void Package34ZhuanPanNode::onCellTouched(int pos) {
  // A touch only moves the highlight. It is ignored during a draw, where spinFrame owns the light.
  if (rolling_ || !cells_.count(pos)) return;
  // If no cell was touched since the last reset, the lit one is the start cell.
  glowOut(touchedPos_ ? *touchedPos_ : startPos());
  glowIn(pos);
  touchedPos_ = pos;
  litPos_ = pos;
}

// ---- play, spin and the award

void Package34ZhuanPanNode::onPlayClicked(RZButton& button) {
  if (cells_.empty() || rolling_) return;
  // Set before the spin is prepared, so a second click arriving during the draw is turned away
  // above.
  rolling_ = true;
  play_->setEnabled(false);
  playMask_->setVisible(true);
  stopShine();
  const int start = startPos();
  if (touchedPos_ && *touchedPos_ != start) onCellTouched(start);
  touchedPos_.reset();
  // The spin sets out from the start cell, whichever cell was touched before, and startRoll relies
  // on litPos_ holding a value.
  litPos_ = start;
  startRoll();
  if (auto target = target_.lock()) target->onPackage34ZhuanPanPlayClicked(*this, button);
}

void Package34ZhuanPanNode::startRoll() {
  // The result is fixed by the record before the light moves; the spin only travels to it.
  const int stop = static_cast<int>(info_["drawPosition"].asInt(0));
  if (!cells_.count(stop)) {
    // The server named no cell of the ring: the light cannot stop anywhere, so nothing spins
    // and no award is asked for a draw the player never saw.
    printError("lucky wheel: drawPosition names no cell of the ring");
    rolling_ = false;
    // Takes back the disabling and the mask that onPlayClicked has just applied.
    resetBtnStatus(info_["drawTimes"].asInt(0));
    return;
  }
  // The clamp holds for a replaced brakeSource_ too, and an empty one falls back to the shortest
  // braking.
  spin_ = LuckyWheelSpin{*litPos_, stop,
                         std::clamp(brakeSource_ ? brakeSource_() : LuckyWheelSpin::kMinBrake,
                                    LuckyWheelSpin::kMinBrake, LuckyWheelSpin::kMaxBrake)};
  spinTime_ = 0.0;
  litSteps_ = 0;
  spinDone_ = false;
  if (spinNode_) spinNode_->removeFromParent();
  // The frame callback hangs on a node of its own, so removing that node ends the spin without
  // touching the wheel's other actions.
  spinNode_ = eng::Node::create();
  spinNode_->setName("spin");
  addChild(spinNode_);
  std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
  spinNode_->scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) self->spinFrame(dt);
  });
}

void Package34ZhuanPanNode::spinFrame(double dt) {
  // The callback keeps firing for a second after the stop, until the spin node is removed;
  // spinDone_ keeps finishSpin from running again.
  if (!spin_ || spinDone_) return;
  spinTime_ += dt;
  // The light moves at most one cell a frame and never back: where braking begins before the
  // top speed was reached the way dips a little, and a lit cell ahead of the way must wait.
  const int reached = spin_->reachedAt(spinTime_);
  // If a slow frame moves reached from 4 to 7, only the fifth step is lit now and the others
  // follow in the next frames.
  if (reached > litSteps_ && litSteps_ < spin_->total()) {
    const int next = LuckyWheelSpin::posAfter(spin_->startPos, litSteps_ + 1);
    if (litPos_) glowOut(*litPos_);
    glowIn(next);
    litPos_ = next;
    ++litSteps_;
  }
  if (reached < spin_->total()) return;
  // When time is up but the light lags, say at step 28 of 30, it jumps straight to the stop cell,
  // so the spin ends on the drawn prize at any frame rate.
  if (litPos_ != spin_->stopPos) {
    if (litPos_) glowOut(*litPos_);
    litPos_ = spin_->stopPos;
    litSteps_ = spin_->total();
    glowIn(*litPos_);
  }
  finishSpin();
}

void Package34ZhuanPanNode::finishSpin() {
  spinDone_ = true;
  const int stop = spin_->stopPos;
  playSelectCellAction(stop);
  // Stored as soon as the light stops, before the award is requested, so the next start cell does
  // not depend on the reply.
  setValue(lastCellKey(), Value(cellName(stop)));
  std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
  // The cell's burst lasts 0.01 + 0.59 + 0.15 + 0.2 = 0.95 s, so the one second delay lets it
  // finish before the award is requested. rolling_ stays set here, which keeps the wheel locked
  // while the reply is on its way.
  runAction(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     gMgr().getPackageManager().requestPackageGetAward(
                                         getValue(kUid, Value(0)).asInt(0), kPid);
                                     if (auto target = self->target_.lock())
                                       target->onPackage34ZhuanPanGetAwarding(*self);
                                     if (self->spinNode_) {
                                       self->spinNode_->unscheduleAllTimers();
                                       self->spinNode_->removeFromParent();
                                       self->spinNode_.reset();
                                     }
                                   })}));
}

// Celebrates the winning cell: it jumps to 1.1, holds with its glow faded out, lights up again
// after 0.6 s and shrinks back, while two rings spread from it.
void Package34ZhuanPanNode::playSelectCellAction(int pos) {
  auto it = cells_.find(pos);
  if (it == cells_.end()) return;
  auto button = it->second.button;
  auto node = it->second.node;
  button->setLocalZOrder(kRaisedCellZ);
  auto glow = glowOf(pos, "grow1");
  if (glow) fade(*glow, false);
  // Weak pointers, because the action sits on a child of this button and a strong one would make
  // the button keep itself alive while it runs.
  std::weak_ptr<eng::Node> weakButton = button;
  std::weak_ptr<eng::Sprite> weakGlow = glow;
  // Ends a burst still running on this cell, which would otherwise scale it at the same time.
  node->stopActionByTag(kCellActionTag);
  auto burst = eng::Sequence::create(
      {eng::ScaleTo::create(0.01, 1.1f), eng::DelayTime::create(0.59), eng::CallFunc::create([weakGlow] {
         if (auto g = weakGlow.lock()) fade(*g, true);
       }),
       eng::ScaleTo::create(0.15, 1.0f), eng::DelayTime::create(0.2), eng::CallFunc::create([weakButton, weakGlow] {
         // The cell sinks back to its neighbours' layer only now that it has its normal size
         // again.
         if (auto b = weakButton.lock()) b->setLocalZOrder(kCellZ);
         if (auto g = weakGlow.lock()) fade(*g, true);
       })});
  burst->setTag(kCellActionTag);
  node->runAction(burst);
  const std::pair<const char*, float> rings[] = {{"grow2", 1.06f}, {"grow3", 1.24f}};
  for (const auto& [name, scale] : rings) {
    auto ring = glowOf(pos, name);
    if (!ring) continue;
    // The scale the ring returns to once invisible, so the next burst grows from the same size.
    // Each ring takes 0.3 + 0.01 + 0.5 + 0.01 = 0.82 s, within the burst.
    const float back = std::string_view(name) == "grow2" ? 0.98f : 1.0f;
    ring->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.3), eng::FadeIn::create(0.01),
                               eng::Spawn::create({eng::ScaleTo::create(0.5, scale), eng::FadeOut::create(0.5)}),
                               eng::ScaleTo::create(0.01, back)}));
  }
}

void Package34ZhuanPanNode::playFlipAnim(const Value& info, GoodsDataPtr goods) {
  if (cells_.empty()) return;
  const Value next = info.isMap() ? info : Value::map();
  // Set before the flips start, because updateCell reads it while the cells are turning.
  doubled_ = next["progress"].asInt(0) >= next["maxProgress"].asInt(0);
  int k = 0;
  std::weak_ptr<Package34ZhuanPanNode> weak = selfAs<Package34ZhuanPanNode>();
  for (const Value& entry : next["roulleteList"].items()) {
    const int pos = static_cast<int>(entry["pos"].asInt(0));
    auto it = cells_.find(pos);
    if (it == cells_.end()) continue;
    auto button = it->second.button;
    // Each cell narrows to no width, changes its content while it cannot be seen, and widens
    // again, starting 0.1 s after the one before. The tenth (k = 9) ends at 0.9 + 0.3 + 0.1 + 0.3
    // = 1.6 s.
    button->runAction(eng::Sequence::create({eng::DelayTime::create(0.1 * k), eng::ScaleTo::create(0.3, 0.0f, 1.0f),
                                             eng::CallFunc::create([weak, pos, entry] {
                                               auto self = weak.lock();
                                               if (!self) return;
                                               auto c = self->cells_.find(pos);
                                               if (c != self->cells_.end()) self->updateCell(c->second, entry);
                                             }),
                                             eng::DelayTime::create(0.1), eng::ScaleTo::create(0.3, 1.0f, 1.0f)}));
    // Counts flipped cells only, so entries without a cell leave no pause in the wave.
    ++k;
  }
  // At 2.0 s the last of ten flips is over. The cells already show the new entries by then, so
  // resetData mainly sets the ticket count, buttons, texts and start light.
  runAction(eng::Sequence::create({eng::DelayTime::create(2.0), eng::CallFunc::create([weak, next, goods] {
                                     if (auto self = weak.lock()) self->resetData(next, goods);
                                   })}));
}

// ---- pay

void Package34ZhuanPanNode::onPayClicked(RZButton& button) {
  // Greyed before the target hears of it, so a second tap cannot place another order. It stays so
  // until payFailed or resetBtnStatus frees it.
  setGray(button, true);
  button.setEnabled(false);
  const BagItemPtr coupon = couponItemDataOf(button);
  if (auto target = target_.lock()) target->onPackage34ZhuanPanPayClicked(*this, button, coupon);
}

// ---- shine and lamp

void Package34ZhuanPanNode::startShine() {
  // Ends a shine already running and parks both sprites, so a repeated call does not stack a
  // second cycle.
  stopShine();
  shining_ = true;
  const float w = kPlaySize.width;
  const eng::Vec2 o{w / 2.0f, kPlaySize.height / 2.0f + 5.0f};
  auto at = [o](float x, float y) { return eng::Vec2{o.x + x, o.y + y}; };
  shineLine_->setVisible(true);
  shineGleam_->setVisible(true);
  std::weak_ptr<eng::Node> gleam = shineGleam_;
  // The line follows the button's edge in button coordinates: from (70, 91) to (257, 91), down to
  // y 26, back to x 35, then up to y 256, far above the 102 high face and out of the mask. That
  // takes 0.3 + 0.075 + 0.3 + 0.225 = 0.9 s.
  auto cycle = eng::Sequence::create(
      {eng::Place::create(at(-w / 2 + 70, 35)), eng::MoveTo::create(0.3, at(w / 2 - 35, 35)),
       eng::MoveTo::create(0.075, at(w / 2 - 35, -30)), eng::MoveTo::create(0.3, at(-w / 2 + 35, -30)),
       eng::MoveTo::create(0.225, at(-w / 2 + 35, 200)), eng::CallFunc::create([gleam, at, w] {
         auto g = gleam.lock();
         if (!g) return;
         g->stopAllActions();
         g->setPosition(at(-w / 2 - 200, 10));
         // The gleam crosses in 1 s, inside the 3 s pause of the line, so it is parked again
         // before the next 3.9 s cycle begins.
         g->runAction(
             eng::Sequence::create({eng::MoveTo::create(1.0, at(w, 0)), eng::Place::create(at(-w / 2 - 200, 10))}));
       }),
       eng::DelayTime::create(3.0)});
  auto forever = eng::RepeatForever::create(cycle);
  forever->setTag(kShineTag);
  shineLine_->runAction(forever);
}

void Package34ZhuanPanNode::stopShine() {
  shining_ = false;
  const float w = kPlaySize.width;
  const eng::Vec2 o{w / 2.0f, kPlaySize.height / 2.0f + 5.0f};
  for (const auto& sprite : {shineLine_, shineGleam_}) {
    // Either sprite may still be null, so this can be called at any stage of building.
    if (!sprite) continue;
    sprite->stopAllActions();
    sprite->setVisible(false);
  }
  // The same points startShine sets out from: the line at (70, 91), the gleam left of the button
  // at (-200, 66).
  if (shineLine_) shineLine_->setPosition(o.x - w / 2 + 70, o.y + 35);
  if (shineGleam_) shineGleam_->setPosition(o.x - w / 2 - 200, o.y + 10);
}

void Package34ZhuanPanNode::setLampBlinking(bool on) {
  // An unchanged state returns at once, so repeated refreshes do not upset the rhythm of a running
  // blink.
  if (!lamp_ || on == lampBlinking_) return;
  lampBlinking_ = on;
  lamp_->stopActionByTag(kLampTag);
  // Blinking may have been stopped in its hidden half second; without this the lamp could stay
  // dark.
  lamp_->setVisible(true);
  if (!on) return;
  auto blink = eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(0.5), eng::Hide::create(), eng::DelayTime::create(0.5), eng::Show::create()}));
  blink->setTag(kLampTag);
  lamp_->runAction(blink);
}

}  // namespace mj
