/*
 * Builds the result panel once in init and fills it from the challenge record in reloadData. init
 * reads the record for the opponent's head, reloadData for the outcome; the owner calls reloadData
 * after creation, when the labels and anchors exist. A loser is marked at once on an anchor above
 * the head, and the head is greyed later by an action of this node, which leaving the scene stops.
 */
#include "app/views/surpass/SurpassResultNode.h"

#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "app/views/surpass/SurpassParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kHeadY = 140.0f;
// Both are 140 points from the middle of the 460-point panel (230 - 140 = 90, 230 + 140 = 370);
// index 0 is the player, 1 the opponent.
constexpr float kHeadX[2] = {90.0f, 370.0f};

}  // namespace

void SurpassResultNode::init() {
  addPlist(surpass::kSheet);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
  panel_ = newScale9Sprite("#surpass_result_bg.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize);
  addChild(panel_, 0);
  auto title = dialogs::label("超越赢大奖", 26, {255, 236, 150});
  title->enableOutline({120, 40, 0, 255}, 2);
  title->setPosition(kSize.width / 2.0f, kSize.height - 28.0f);
  addChild(title, 1);
  auto versus = dialogs::label("VS", 36, {255, 210, 80});
  versus->enableOutline({120, 40, 0, 255}, 3);
  versus->setPosition(kSize.width / 2.0f, kHeadY);
  addChild(versus, 1);

  const Value& rec = surpass::record();
  for (int who = 0; who < 2; ++who) {
    heads_[who] = surpass::SurpassHeadNode::create(kHeadSide, "surpass_ui_03.png");
    heads_[who]->setAnchorPoint({0.5f, 0.5f});
    heads_[who]->setPosition(kHeadX[who], kHeadY);
    if (who == 0) {
      heads_[who]->setHeadInfo(surpass::ownSex(), surpass::ownIcon());
    } else {
      heads_[who]->setHeadInfo(surpass::field(rec, "robotSex", kMale), surpass::textField(rec, "robotIcon"));
    }
    addChild(heads_[who], 2);
    // A separate node above the head (3 over 2), not a child of it, so greying the head leaves the
    // mark's colours alone.
    anchors_[who] = eng::Node::create();
    anchors_[who]->setPosition(kHeadX[who], kHeadY);
    addChild(anchors_[who], 3);
  }
  mainLabel_ = dialogs::label("", 28, {255, 255, 255});
  mainLabel_->setName("surpassResultMain");
  mainLabel_->enableOutline({80, 30, 0, 255}, 2);
  mainLabel_->setPosition(kSize.width / 2.0f, 62.0f);
  addChild(mainLabel_, 2);
  secondLabel_ = dialogs::label("", 20, {255, 230, 140});
  secondLabel_->setName("surpassResultSecond");
  secondLabel_->setPosition(kSize.width / 2.0f, 28.0f);
  addChild(secondLabel_, 2);

  closeBtn_ = ButtonHelper::createScaleButton(newSprite("#surpass_btn_close.png"));
  closeBtn_->setName("surpassResultClose");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  closeBtn_->setPosition(kSize.width - 10.0f, kSize.height - 10.0f);
  // Weak, because the panel owns the button and the button its listener: a strong pointer would
  // keep the panel alive. The locked pointer holds it while the click removes it.
  closeBtn_->setClickedListener([weak = weakSelfAs<SurpassResultNode>()](RZButton& b) {
    if (auto self = weak.lock()) self->onCloseClicked(b);
  });
  addChild(closeBtn_, 4);
}

void SurpassResultNode::onExitTransitionStart() {
  stopAllActions();
  NodeBase::onExitTransitionStart();
}

void SurpassResultNode::reloadData() {
  // The default -2 matches no case, so a missing flag clears the texts; a default of 0 would
  // announce that both failed.
  switch (surpass::field(surpass::record(), "winFlg", -2)) {
    case 1:
      mainLabel_->setString("恭喜，您获胜了");
      secondLabel_->setString("奖品已发送至您的邮件");
      markLoser(1);
      break;
    case 0:
      mainLabel_->setString("抱歉，你们都失败了");
      secondLabel_->setString("");
      markLoser(0);
      markLoser(1);
      break;
    case -1:
      mainLabel_->setString("遗憾，您失败了");
      secondLabel_->setString("");
      markLoser(0);
      break;
    default:
      mainLabel_->setString("");
      secondLabel_->setString("");
      break;
  }
}

void SurpassResultNode::markLoser(int who) {
  surpass::playDefeatMark(*anchors_[who]);
  std::weak_ptr<surpass::SurpassHeadNode> head = heads_[who];
  // The mark lands after 0.3 s, so it stands on the coloured head for about a second before the
  // grey at 1.33 s.
  runAction(eng::Sequence::create({eng::DelayTime::create(kGreyDelay), eng::CallFunc::create([head] {
                                     if (auto h = head.lock()) setGray(*h, true);
                                   })}));
}

void SurpassResultNode::onCloseClicked(RZButton&) {
  surpass::playClick();
  removeFromParent();
}

}  // namespace mj
