/*
 * Draws the small marks that stand at a seat: the recharging word with its dots, the conceded
 * word, words that fade in, the charging chicken, the gang counters and the double count. Each
 * node builds its pictures itself and is driven by plain show, hide, set or clear calls. Several
 * keep a record of what they already display, so a repeated call does not restart an animation or
 * add a second picture. Hiding and clearing differ for some: a clear also forgets that record.
 */
#include "app/views/game/seat/SeatStatusFlags.h"

#include <cmath>
#include <string>

#include "app/configs/MjActionConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/game/seat/SeatLack.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- recharging

void SeatChargeStatusNode::init() {
  addPlist(kTablePublicPlist);
  word_ = newSprite("#table_public_status_word_czz.png");
  word_->setName("chargeWord");
  addChild(word_);
  // Half the word's width is its right edge when it is centred on x = 0. A word 80 points wide
  // puts the dots at x = 46, 56 and 66.
  const float right = word_->getContentSize().width / 2;
  for (int k = 0; k < 3; ++k) {
    dots_[k] = newSprite("#table_public_status_word_dian.png", right + 6 + static_cast<float>(k) * 10, -6);
    dots_[k]->setName("chargeDot");
    addChild(dots_[k]);
  }
  word_->setVisible(false);
  stopWaitingDots(dots_);
}

void SeatChargeStatusNode::show() {
  // A second call while shown returns here, so it cannot restart the delay and push the mark's
  // appearance back.
  if (shown_) return;
  shown_ = true;
  word_->setVisible(true);
  runWaitingDots(dots_);
  // The mark waits 2.5 s before it shows, so a charge settled at once never flashes up.
  setVisible(false);
  // Clears a leftover delayed Show before the new one starts, so that only the latest delay can
  // reveal the node.
  stopAllActions();
  runAction(eng::Sequence::create({eng::DelayTime::create(kShowDelay), eng::Show::create()}));
}

void SeatChargeStatusNode::hide() {
  if (!shown_) return;
  shown_ = false;
  // Cancels the pending Show too, so a charge that ends within the delay does not reveal the node
  // later.
  stopAllActions();
  stopWaitingDots(dots_);
  word_->setVisible(false);
}

// ---- conceded

void SeatGiveUpFlagNode::init() {
  addPlist(kTablePublicPlist);
  auto word = newSprite("#table_public_status_word_renshu.png");
  word->setName("giveUpWord");
  addChild(word);
  setVisible(false);
}

// ---- the fading words

void SeatFadingWordNode::showWord(const char* frame) {
  // Callers check hasWord() first: a second call would overwrite word_ while the earlier sprite
  // stayed in the node.
  addPlist(kTablePublicPlist);
  word_ = newSprite(frame);
  word_->setName("flagWord");
  // The word starts fully transparent, because the fade only begins after kWait and the word would
  // otherwise be seen during the wait.
  word_->setOpacity(0);
  addChild(word_);
  // The word stands centred on the seat's point, as the other words placed at those points do.
  setAnchorPoint({0.5f, 0.5f});
  // The node takes the word's size so that its centre anchor falls on the middle of the word.
  setContentSize(word_->getContentSize());
  word_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  word_->runAction(eng::Sequence::create({eng::DelayTime::create(kWait), eng::FadeIn::create(kFade)}));
}

void SeatFadingWordNode::removeWord() {
  // Does nothing when no word stands, so hide may be called at any time.
  if (word_) word_->removeFromParent();
  word_.reset();
}

void SeatWinEndFlagNode::show() {
  // While the word stands, another show keeps it and its fade as they are. After hide the word is
  // gone, so the next show builds it anew and fades it in again.
  if (!hasWord()) showWord("#table_public_status_word_hupai.png");
  setVisible(true);
}

void SeatWinEndFlagNode::hide() {
  removeWord();
  setVisible(false);
}

void SeatJiaoPaiFlagNode::setJiaoZuiFlat(bool isJiaoZui, bool isWin) {
  // The first result stays until the word is removed; later calls with other values change
  // nothing.
  if (hasWord()) return;
  // isWin counts only together with isJiaoZui: (true, true) gives the win word, (true, false) the
  // jiaozui word, and false for the first gives the weijiaozui word whatever isWin is.
  if (isJiaoZui && isWin) {
    showWord("#table_public_status_word_hupai.png");
  } else if (isJiaoZui) {
    showWord("#table_public_word_jiaozui.png");
  } else {
    showWord("#table_public_word_weijiaozui.png");
  }
}

// ---- the charging chicken

void SeatCFJFlagNode::showFlag() {
  // The earlier play is taken off first, so repeated calls leave one chicken on the seat.
  if (animation_) animation_->removeFromParent();
  auto chicken = makeView<LayoutAnimNode>("node_table_chongfengji");
  // The flag stays on the seat after its play: the layout keeps its last frame.
  chicken->stopAllActions();
  addChild(chicken);
  animation_ = chicken;
  if (auto image = chicken->getLayoutRoot()) setContentSize(image->getContentSize());
  // Remembers that the flag was given. hideFlag leaves this set while it removes the picture;
  // clear resets it.
  shownMark_ = true;
}

void SeatCFJFlagNode::hideFlag() {
  if (animation_) animation_->removeFromParent();
  animation_.reset();
}

void SeatCFJFlagNode::clear() {
  shownMark_ = false;
  hideFlag();
  setVisible(false);
}

// ---- the gang counters

float SeatDouNode::columnHeight(int kinds) {
  // Each end keeps 15 points and neighbouring counters stand 28 apart: 30 is 15 + 15, 58 adds one
  // step and 86 adds two. Other counts have no column and give 0.
  switch (kinds) {
    case 1: return 30.0f;
    case 2: return 58.0f;
    case 3: return 86.0f;
    default: return 0.0f;
  }
}

void SeatDouNode::setDou(const std::optional<std::vector<PairData>>& gangs) {
  // No value means nothing to report, so the present column stays.
  if (!gangs) return;
  // The kinds shown never outnumber the gangs they were counted from, so a longer list always
  // passes this test. An empty list stops here and leaves the column untouched.
  if (shownKinds_ >= static_cast<int>(gangs->size())) return;
  if (content_) content_->removeFromParent();
  content_.reset();
  // The whole list is counted afresh, so the old totals must go first or gangs would be added
  // twice.
  for (int& c : counts_) c = 0;
  for (const PairData& pair : *gangs) {
    switch (pair.getAction()) {
      case MjPairType::kAnGang: ++counts_[0]; break;
      case MjPairType::kMingGang: ++counts_[1]; break;
      // Every action other than the two named above falls into the third counter.
      default: ++counts_[2]; break;
    }
  }
  shownKinds_ = 0;
  // Counts kinds, not gangs: two an gangs and one of the third sort give counts 2, 0, 1 and
  // therefore two rows.
  for (int c : counts_) shownKinds_ += c > 0 ? 1 : 0;
  if (shownKinds_ == 0) return;
  addPlist(kTablePublicPlist);
  const float height = columnHeight(shownKinds_);
  content_ = eng::Node::create();
  content_->setName("douColumn");
  // Black at alpha 102 of 255, which is 40 percent opaque.
  auto column = eng::LayerColor::create(eng::Color4B{0, 0, 0, 102}, kWidth, height);
  column->setName("douBackground");
  content_->addChild(column);
  static const char* kIcons[3] = {"#table_public_dou_an.png", "#table_public_dou_ming.png",
                                  "#table_public_dou_chow.png"};
  // One counter in the middle; two 15 points inside the ends; three at top, middle and bottom.
  std::vector<float> ys;
  if (shownKinds_ == 1) ys = {height / 2};
  if (shownKinds_ == 2) ys = {height - 15, 15};
  if (shownKinds_ == 3) ys = {height - 15, height / 2, 15};
  // slot moves on only for kinds that are present, so absent ones leave no gap. With counts 2, 0,
  // 1 the height is 58: the first kind stands at y = 43 and the third at y = 15.
  std::size_t slot = 0;
  for (int kind = 0; kind < 3; ++kind) {
    if (counts_[kind] == 0) continue;
    const float y = ys[slot++];
    auto icon = newSprite(kIcons[kind], kWidth / 2 - 8, y);
    icon->setName("douIcon");
    icon->setScale(0.19f);
    content_->addChild(icon);
    auto count =
        newRZLable({.text = std::to_string(counts_[kind]), .size = 17.0f, .color = eng::Color4B{255, 255, 255, 255}});
    count->setName("douCount");
    count->setAnchorPoint({0.0f, 0.5f});
    // The number starts 2 points right of the icon's edge. The content size ignores scale, so the
    // factor 0.19 is applied again here and must match the icon's scale.
    count->setPosition(kWidth / 2 - 8 + icon->getContentSize().width * 0.19f / 2 + 2, y);
    content_->addChild(count);
  }
  addChild(content_);
  setContentSize({kWidth, height});
}

void SeatDouNode::hideNode() {
  // Takes the column away but keeps the counts and shownKinds_, which setDou compares against.
  if (content_) content_->removeFromParent();
  content_.reset();
}

void SeatDouNode::clear() {
  // Resets the record along with the column, so the next list with at least one gang builds a new
  // column.
  for (int& c : counts_) c = 0;
  shownKinds_ = 0;
  hideNode();
  setVisible(false);
}

// ---- the double count

void SeatDoubleNode::init() {
  addPlist(kTablePublicPlist);
  // setCountTxt names its digit pictures with this font's prefix, so the sheet is loaded before a
  // count can be set.
  addPlist("texture/font_num_table_word.plist");
  label_ = UiRichLabel::create();
  label_->setName("doubleLabel");
  addChild(label_);
}

void SeatDoubleNode::setCountTxt(double count) {
  // Rounds down to a whole number, so 2.9 shows as 2. The integer type also matters for the text:
  // std::to_string on a double would add a decimal point and six digits.
  const auto whole = static_cast<long long>(std::floor(count));
  label_->setString("<img src='#table_public_status_word_jiabei.png' />" +
                    formatNumberStr(std::to_string(whole), "#font_num_table_word_y_") +
                    "<img src='#table_public_status_word_ci.png' />");
}

// The anchor goes to the label inside, which shifts the text about this node's origin; the node's
// own anchor is unchanged.
void SeatDoubleNode::setAnchor(eng::Vec2 anchor) { label_->setAnchorPoint(anchor); }

}  // namespace mj
