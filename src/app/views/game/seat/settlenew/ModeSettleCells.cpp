/*
 * Draws the gold line, the cleared flag and the online extras on a settlement card, and runs the
 * two timed counts that animate the gold. newModeUi has to build the label before playGoldAnim can
 * do anything. The count's last tick shows the flag and then calls didFinishGoldCount, through
 * which the online card starts its props strip. The strip writes into the same gold label, so its
 * own count starts after the card's has ended. Scheduled steps hold their node by weak pointer and
 * do nothing once it is gone.
 */
#include "app/views/game/seat/settlenew/ModeSettleCells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "app/UpdateAgentFix.h"
#include "app/configs/BuffIdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// The tag is looked up on the node that runs the step, so the card and the strip can share this
// number without stopping each other's count.
constexpr int kCountTag = 0x434f554e;  // the count's repeating step

// Whole numbers from -100 to 100 over 1000 give -0.1 to 0.1; a draw of 50 gives 0.05 and makes
// that tick's value 5 % larger.
double jitter() {
  std::uniform_int_distribution<int> pick(-100, 100);
  return static_cast<double>(pick(uiKit().random())) / 1000.0;
}

// setString replaces the whole line, so each tick has to put the icon back in front of the digits.
std::string iconMarkup(const std::string& icon) { return "<img src='" + icon + "' scale='0.92'/>"; }

}  // namespace

// ---- both cards

bool ModeSettleCell::getShowsClearFlag() const { return getData() && getData()->getBeClear(); }

// forceMinus gives an amount of 0 the blue digits and the minus sign. The card's own count leaves
// it off, so a change of 0 shows in yellow.
std::string ModeSettleCell::goldMarkup(std::int64_t amount, bool forceMinus) const {
  const char* prefix = amount < 0 || forceMinus ? kBlueDigits : kYellowDigits;
  return iconMarkup(getGoldIconName()) + settleWithNumer(amount, prefix, true, 1.0, forceMinus);
}

// Everything hangs on the result background: without it no label is made, and playGoldAnim then
// returns at once. The label stays without text until the first tick of the count.
void ModeSettleCell::newModeUi() {
  const auto& bg = getSettleResultBg();
  if (!bg) return;
  const eng::Size size = bg->getContentSize();
  RichLabelParams params;
  params.charSpace = -5.0f;
  deltaGoldLabel_ = UiRichLabel::create(params);
  deltaGoldLabel_->setAnchorPoint({0.5f, 0.5f});
  deltaGoldLabel_->setPosition(size.width / 2.0f, size.height / 2.0f + 15.0f);
  deltaGoldLabel_->setScale(0.62f);
  bg->addChild(deltaGoldLabel_, 1);

  // Both flag sprites are built now but stay transparent at their waiting place. They wait with
  // their bottom edge at 2; after the drop of 22 it lies at -20, just under the background's edge,
  // unless keepClearFlagAbove has raised them.
  if (getShowsClearFlag()) {
    clearFlagBgImg_ = newSprite("#table_settle_cell_poc_bg.png");
    const float f = clearFlagBgImg_->getContentSize().height;
    clearFlagBgImg_->setPosition(size.width / 2.0f + kClearFlagDrop.x, f / 2.0f + 2.0f);
    clearFlagBgImg_->setOpacity(0);
    bg->addChild(clearFlagBgImg_, 2);
    clearFlagImg_ = newSprite("#table_settle_cell_poc.png");
    clearFlagImg_->setPosition(size.width / 2.0f + kClearFlagDrop.x, f / 2.0f + 2.0f);
    clearFlagImg_->setOpacity(0);
    bg->addChild(clearFlagImg_, 3);
  }
}

// Counts the label from 0 to the row's change d. With d = 3000 a tick adds 200 before jitter, and
// the jitter lets a gain end between tick 14 and tick 17. The change is read once, so all ticks
// aim at the same number, and a call during a running count is ignored.
void ModeSettleCell::playGoldAnim() {
  if (!deltaGoldLabel_ || !getData() || counting_) return;
  counting_ = true;
  elapsed_ = 0.0;
  const std::int64_t d = getData()->getDeltaGold();
  std::weak_ptr<ModeSettleCell> weak = weakSelfAs<ModeSettleCell>();
  auto step = schedule(
      *this,
      [weak, d] {
        auto self = weak.lock();
        if (!self) return;
        self->elapsed_ += kStep;
        auto v =
            static_cast<std::int64_t>(std::floor(static_cast<double>(d) / 0.5 * self->elapsed_ * (1.0 + jitter())));
        // Comparing sizes serves gains and losses alike. A change of 0 is done on the first tick,
        // and so is -1, because floor takes any small negative value down to -1.
        const bool done = std::llabs(v) >= std::llabs(d);
        if (done) {
          self->stopActionByTag(kCountTag);
          self->counting_ = false;
          self->showClearFlag();
          self->playWinsAnim();
          v = d;
        }
        // A loss counts downwards, so d is its lower bound; for a gain or 0 it is the upper one.
        if (d < 0) {
          v = std::max(v, d);
        } else {
          v = std::min(v, d);
        }
        self->deltaGoldLabel_->setString(self->goldMarkup(v));
        // Comes after the final text is set, because the online card's next step hands this label
        // to the props strip.
        if (done) self->didFinishGoldCount();
      },
      kStep);
  // The step stops itself through this tag; without it the count would go on after reaching d.
  step->setTag(kCountTag);
}

// Does nothing on a card built without the flag. The move is relative, so from (x + 140, y + 22)
// the flag lands at (x, y) and keeps any height that keepClearFlagAbove added.
void ModeSettleCell::showClearFlag() {
  for (const auto& sprite : {clearFlagBgImg_, clearFlagImg_}) {
    if (!sprite) continue;
    sprite->runAction(eng::Spawn::create(
        {eng::FadeTo::create(0.03, 255), eng::MoveBy::create(0.03, {-kClearFlagDrop.x, -kClearFlagDrop.y})}));
  }
}

// Works from the waiting position, so it has to run before showClearFlag moves the sprites. It
// raises and does not lower, so calls for several marks leave the flag above the highest of them.
void ModeSettleCell::keepClearFlagAbove(const eng::Node& below) {
  const auto& bg = getSettleResultBg();
  if (!bg || !clearFlagBgImg_) return;
  // The top of what lies below, in the result background's space.
  float top = -1e9f;
  // A node without a height of its own, such as the full-level badge, is measured by its children
  // alone.
  if (below.getContentSize().height > 0) {
    top = bg->convertToNodeSpace(below.convertToWorldSpace({0.0f, below.getContentSize().height})).y;
  }
  for (const auto& part : below.getChildren()) {
    // The anchor decides how much of the child lies above its position: 40 high with anchor 0.5 at
    // y 0 has its top at 20.
    const float partTop = part->getPositionY() + part->getContentSize().height * (1.0f - part->getAnchorPoint().y);
    top = std::max(top, bg->convertToNodeSpace(below.convertToWorldSpace({0.0f, partTop})).y);
  }
  if (top <= -1e9f) return;
  // Where the flag lands (it drops by kClearFlagDrop as it shows): its bottom a gap above.
  const float landedBottom =
      clearFlagBgImg_->getPositionY() - kClearFlagDrop.y - clearFlagBgImg_->getContentSize().height / 2.0f;
  // With a flag 40 high the waiting centre is 22 and the landed bottom -20. A mark whose top is at
  // 30 then gives a raise of 30 + 4 + 20 = 54, which puts the bottom at 34.
  const float raise = top + kClearFlagGap - landedBottom;
  if (raise <= 0) return;
  // Both pictures get the same raise so that they stay on top of each other.
  for (const auto& sprite : {clearFlagBgImg_, clearFlagImg_}) {
    if (sprite) sprite->setPositionY(sprite->getPositionY() + raise);
  }
}

// ---- the online card

bool OnlineSettleCell::getShowsClearFlag() const {
  // The base newModeUi asks this while building, so a player whose shield took effect gets no flag
  // sprites and the later flag calls find nothing to move.
  const auto& row = getData();
  return row && row->getBeClear() &&
         !SeatPropsManager::isBuffTakeEffect(row->getBuffList(), BuffIdConfig::kGoldLoseShieldBuff);
}

// The base part runs first: keepClearFlagAbove needs the flag sprites it makes, and the props
// strip later needs its gold label.
void OnlineSettleCell::newModeUi() {
  ModeSettleCell::newModeUi();
  const auto& row = getData();
  if (!row) return;
  // The bonus line needs a gain as well as a bonus, so a losing player sees neither the line nor
  // the help button that comes with it.
  if (const auto& bg = getSettleResultBg(); bg && row->getAddGold() > 0 && row->getDeltaGold() > 0) {
    RichLabelParams params;
    params.fontSize = 18.0f;
    params.fontColor = {250, 239, 93};
    addGoldLabel_ = UiRichLabel::create(params);
    addGoldLabel_->setString("金币加成+" + stringWithNumer(row->getAddGold()));
    addGoldLabel_->setAnchorPoint({0.5f, 0.5f});
    addGoldLabel_->setPosition(bg->getContentSize().width / 2.0f, 18.0f);
    bg->addChild(addGoldLabel_, 2);
    if (const auto& help = getAddDetialBtn()) help->setVisible(true);
  }
  if (const auto& panel = getOtherAddPanel()) {
    const eng::Size ps = panel->getContentSize();
    const eng::Color3B expColor{109, 255, 242};
    // Below the full level the card shows the experience gained; at the full level the badge takes
    // its place.
    if (!row->isFullLevel()) {
      RichLabelParams params;
      params.fontSize = 24.0f;
      params.fontColor = expColor;
      deltaExpLabel_ = UiRichLabel::create(params);
      deltaExpLabel_->setString("<img src='icon_item_small_b_1001.png' scale='0.75'/>+" +
                                stringWithNumer(row->getDeltaExp()));
      deltaExpLabel_->setAnchorPoint({0.5f, 0.5f});
      deltaExpLabel_->setPosition(ps.width / 2.0f, ps.height / 2.0f);
      panel->addChild(deltaExpLabel_, 1);
      if (row->getAddExp() > 0) {
        LabelParams p;
        p.text = "装备加成+" + stringWithNumer(row->getAddExp());
        p.size = 16.0f;
        p.color = eng::Color4B(expColor);
        addExpLabel_ = newRZLable(p);
        addExpLabel_->setAnchorPoint({0.0f, 0.5f});
        // Beside the experience line: that line moves to the left edge.
        deltaExpLabel_->setAnchorPoint({0.0f, 0.5f});
        deltaExpLabel_->setPosition(18.0f, ps.height / 2.0f);
        addExpLabel_->setPosition(126.0f, ps.height / 2.0f);
        panel->addChild(addExpLabel_, 2);
        keepClearFlagAbove(*addExpLabel_);
      }
      // Measured after the line has got its final place. With both experience labels present the
      // flag ends up above the higher one.
      keepClearFlagAbove(*deltaExpLabel_);
    } else {
      fullLevelBadge_ = eng::Node::create();
      fullLevelBadge_->setPosition(ps.width / 2.0f, ps.height / 2.0f);
      fullLevelBadge_->addChild(newSprite("#public_icon_level_ymj_bg.png"), 0);
      fullLevelBadge_->addChild(newSprite("#public_icon_level_ymj.png"), 1);
      panel->addChild(fullLevelBadge_, 1);
      keepClearFlagAbove(*fullLevelBadge_);
    }
  }
  // An empty buff list still gets a strip, which showPropsStatus then leaves alone. Without a
  // strip didFinishGoldCount has nothing to start.
  if (const auto& props = getPropsStatusPanel(); props && row->getBuffList().isList()) {
    propsStatusNode_ = newPropsStatusNode();
    propsStatusNode_->setAnchorPoint({0.0f, 0.0f});
    propsStatusNode_->setPosition(0.0f, 0.0f);
    propsStatusNode_->setContentSize(props->getContentSize());
    props->addChild(propsStatusNode_);
  }
}

std::shared_ptr<OnlineSettleCellPropsStatusNode> OnlineSettleCell::newPropsStatusNode() {
  return makeView<OnlineSettleCellPropsStatusNode>();
}

// The strip is checked again when the delay ends, and the row, the nodes and the icon are read at
// that moment, not when the count finished.
void OnlineSettleCell::didFinishGoldCount() {
  if (!propsStatusNode_) return;
  std::weak_ptr<OnlineSettleCell> weak = weakSelfAs<OnlineSettleCell>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self || !self->propsStatusNode_) return;
        self->propsStatusNode_->showPropsStatus(self->getData(), self->getSettleResultBg(), self->getPropsStatusPanel(),
                                                self->getDeltaGoldLabel(), self->getGoldIconName());
      },
      0.5);
}

// ---- the props strip

void OnlineSettleCellPropsStatusNode::initLayout() {
  addPlist(kFontNumGreenSheet);
  addPlist(kTableSettleSheet);
}

// Runs the strip's whole sequence. Icons fade in one after another, the effects of buffs with
// status 1 are added at once, and the gold count waits for the icons: three buffs start theirs at
// 0, 0.5 and 1.0 s, and the count follows at 1.5 s.
void OnlineSettleCellPropsStatusNode::showPropsStatus(const SeatLocalSettlePlayerData::Ptr& row,
                                                      const std::shared_ptr<eng::Sprite>& background,
                                                      const std::shared_ptr<eng::Node>& panel,
                                                      const std::shared_ptr<UiRichLabel>& goldLabel,
                                                      const std::string& icon) {
  if (!row || !background || !panel || !goldLabel || icon.empty()) return;
  const Value& buffs = row->getBuffList();
  if (!buffs.isList() || buffs.empty()) return;
  // Held weakly because the panel owns this strip as its child; a shared pointer would make them
  // keep each other alive.
  panel_ = panel;
  panel->setVisible(true);
  int position = 0;
  for (const Value& buff : buffs.items()) {
    ++position;
    const std::int64_t id = buff["id"].asInt();
    const std::int64_t status = buff["status"].asInt();
    showBuffIcon(id, status, position);
    if (status == 1) showBuffAnimById(id, buff["value"].asDouble(), background);
  }
  std::weak_ptr<OnlineSettleCellPropsStatusNode> weak = weakSelfAs<OnlineSettleCellPropsStatusNode>();
  const auto buffGold = static_cast<std::int64_t>(SeatPropsManager::getBuffsAddNum(buffs, ItemId::kGold));
  const std::int64_t delta = row->getDeltaGold();
  performWithDelay(
      *this,
      [weak, goldLabel, buffGold, delta, icon] {
        if (auto self = weak.lock()) self->settleCellPlayGoldAnimDone(goldLabel, buffGold, delta, icon);
      },
      0.5 * static_cast<double>(position));
}

// The position counts from 1 and picks the slot by name, so 3 means "sprite_status_03", fading in
// after 1.0 s. A buff without a slot shows no icon but still lengthens the wait before the gold
// count.
void OnlineSettleCellPropsStatusNode::showBuffIcon(std::int64_t buffId, std::int64_t status, int position) {
  const auto panel = panel_.lock();
  if (!panel) return;
  char name[32];
  std::snprintf(name, sizeof name, "sprite_status_%02d", position);
  auto sprite = std::dynamic_pointer_cast<eng::Sprite>(findViewByName(*panel, name));
  if (!sprite) return;
  showSpriteSource(*sprite, "#table_settle_buff_icon_" + std::to_string(buffId) + ".png");
  // Opacity goes to 0 before the sprite turns visible, so it can't be seen ahead of its fade.
  sprite->setOpacity(0);
  sprite->setVisible(true);
  if (status == 0) setGray(*sprite, true);
  sprite->runAction(eng::Sequence::create(
      {eng::DelayTime::create(0.5 * static_cast<double>(position - 1)), eng::FadeTo::create(0.1, 255)}));
}

void OnlineSettleCellPropsStatusNode::showBuffAnimById(std::int64_t buffId, double value,
                                                       const std::shared_ptr<eng::Sprite>& background) {
  if (buffId == BuffIdConfig::kDoubleGoldBuff) {
    showBuffDoubleGoldAnim(value, background);
  } else if (buffId == BuffIdConfig::kGoldLoseShieldBuff) {
    showBuffGoldLoseShieldAnim(background);
  } else if (buffId == BuffIdConfig::kCupAddBuff) {
    showBuffCupAddAnim();
  }
}

void OnlineSettleCellPropsStatusNode::showBuffDoubleGoldAnim(double value,
                                                             const std::shared_ptr<eng::Sprite>& background) {
  if (!background || doubleGoldLabel_) return;
  // The value is a percentage on top of the plain gain: 100 gives x2, and 150 gives 2.5, which is
  // cut to x2.
  const auto times = static_cast<std::int64_t>(std::floor((value + 100.0) / 100.0));
  doubleGoldLabel_ = UiRichLabel::create();
  doubleGoldLabel_->setString("<img src='#font_num_green_x.png' />" +
                              formatNumberStr(std::to_string(times), kGreenDigits, 1.0));
  doubleGoldLabel_->setAnchorPoint({0.5f, 0.5f});
  const eng::Size size = background->getContentSize();
  doubleGoldLabel_->setPosition(size.width, size.height);
  background->addChild(doubleGoldLabel_, 3);
}

void OnlineSettleCellPropsStatusNode::showBuffGoldLoseShieldAnim(const std::shared_ptr<eng::Sprite>& background) {
  if (!background || shieldLabel_) return;
  LabelParams p;
  p.text = "免输卡生效不损失金币";
  p.size = 18.0f;
  p.color = eng::Color4B{137, 238, 254, 255};
  shieldLabel_ = newRZLable(p);
  shieldLabel_->setAnchorPoint({0.5f, 0.5f});
  shieldLabel_->setPosition(background->getContentSize().width / 2.0f, 14.0f);
  background->addChild(shieldLabel_, 2);
}

// Goes on from the number the card's count left, so deltaGold is the start and the sum the end:
// 300 with a buff of 300 runs from 300 to 600.
void OnlineSettleCellPropsStatusNode::settleCellPlayGoldAnimDone(const std::shared_ptr<UiRichLabel>& goldLabel,
                                                                 std::int64_t buffGold, std::int64_t deltaGold,
                                                                 const std::string& icon) {
  if (!goldLabel || buffGold == 0 || icon.empty() || counting_) return;
  counting_ = true;
  elapsed_ = 0.0;
  const std::int64_t total = buffGold + deltaGold;
  // The colour follows the final total, not the running value, so it stays the same through the
  // count. A loss of 500 with 500 given back totals 0 and counts as a loss.
  const bool loss = total <= 0;
  std::weak_ptr<OnlineSettleCellPropsStatusNode> weak = weakSelfAs<OnlineSettleCellPropsStatusNode>();
  auto step = schedule(
      *this,
      [weak, goldLabel, buffGold, deltaGold, total, loss, icon] {
        auto self = weak.lock();
        if (!self) return;
        self->elapsed_ += kStep;
        auto v = static_cast<std::int64_t>(
            std::floor(static_cast<double>(buffGold) / 0.5 * self->elapsed_ * (1.0 + jitter())));
        const bool done = v + deltaGold >= total;
        std::string digits;
        if (done) {
          self->stopActionByTag(kCountTag);
          self->counting_ = false;
          // A shield that gave back the whole loss shows zero with the minus sign.
          digits = settleWithNumer(total, loss ? kBlueDigits : kYellowDigits, true, 1.0, loss);
        } else {
          const std::int64_t shown = v == 0 ? deltaGold : v + deltaGold;
          digits = settleWithNumer(shown, loss ? kBlueDigits : kYellowDigits, true, 1.0);
        }
        goldLabel->setString(iconMarkup(icon) + digits);
        // The multiplier mark stays for another half second beside the final number and is then
        // taken off the background.
        if (done && self->doubleGoldLabel_) {
          std::weak_ptr<UiRichLabel> mark = self->doubleGoldLabel_;
          performWithDelay(
              *self,
              [mark] {
                if (auto label = mark.lock()) label->removeFromParent();
              },
              0.5);
        }
      },
      kStep);
  step->setTag(kCountTag);
}

}  // namespace mj
