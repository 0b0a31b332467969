/*
 * Builds and plays the banner shown when the player changes room. Two constant looks hold
 * everything that differs between moving down and moving up, so make, init and play are shared
 * code. make checks and loads the sprite sheets, init lays out the still picture with the level
 * word hidden, and play adds the effect and runs the timed sequence. The node takes itself off its
 * parent at the end, so it is created for a single playing.
 */
#include "app/views/game/SeatRoomChangeAnimateNode.h"

#include "app/DisplayTable.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace mj {

// The values are positional and must follow the field order of RoomChangeLook. The frames are JPEG
// pictures, which have no transparency, so this look blends additively: black parts add nothing to
// what lies beneath.
const RoomChangeLook& SeatRoomChangeAnimateNode::downLook() {
  static const RoomChangeLook look{"anims/anim_downroom.plist",
                                   "anims/anim_word_downroom.plist",
                                   "anim_word_downroom_%d.png",
                                   "anim_word_downroom_title.png",
                                   "anim_downroom_leidian_%02d.jpg",
                                   true,
                                   180,
                                   "jiangchang"};
  return look;
}

const RoomChangeLook& SeatRoomChangeAnimateNode::upLook() {
  static const RoomChangeLook look{"anims/anim_title_big_fire.plist",
                                   "anims/anim_word_uproom.plist",
                                   "anim_word_uproom_%d.png",
                                   "anim_word_uproom_title.png",
                                   "anim_title_big_fire_%02d.png",
                                   false,
                                   60,
                                   "shengchang2"};
  return look;
}

std::shared_ptr<SeatRoomChangeAnimateNode> SeatRoomChangeAnimateNode::make(const RoomChangeLook& look,
                                                                           std::int64_t level) {
  const SceneServices& s = sceneServices();
  // fullPath gives an empty string for a sheet that is not found. Testing both before loading
  // means no half-equipped node is built.
  if (s.fullPath(look.effectPlist).empty() || s.fullPath(look.wordPlist).empty()) return nullptr;
  addPlist(look.effectPlist);
  addPlist(look.wordPlist);
  // The look is recognised by its address, not its contents. This works because downLook returns a
  // reference to one static object; a copy of it passed here would produce the up node.
  if (&look == &downLook()) return makeView<SeatDownRoomAnimteNode>(look, level);
  return makeView<SeatUpRoomAnimateNode>(look, level);
}

std::shared_ptr<SeatRoomChangeAnimateNode> SeatRoomChangeAnimateNode::createDown(std::int64_t roomLevel) {
  return make(downLook(), roomLevel);
}
std::shared_ptr<SeatRoomChangeAnimateNode> SeatRoomChangeAnimateNode::createUp(std::int64_t roomLevel) {
  return make(upLook(), roomLevel);
}

void SeatRoomChangeAnimateNode::init() {
  LayerBase::init();
  const float cx = static_cast<float>(displayTable.cx);
  const float cy = static_cast<float>(displayTable.cy);
  auto banner = newScale9Sprite("#anim_room_change_banner.png", cx, cy + 50, eng::Size{858, 180});
  banner->setName("roomChangeBanner");
  banner->setOpacity(80);
  addChild(banner, 0);
  auto title = newSprite("#" + look_.titleFrame, cx, cy + 100);
  title->setName("roomChangeTitle");
  addChild(title, 1);
  const std::string word = "#" + formatFramePattern(look_.wordFormat, static_cast<int>(level_));
  word_ = newSprite(word, cx, cy + 10);
  word_->setName("roomChangeLevel");
  // The word starts fully transparent and the copy invisible, so only banner and title are seen
  // until play starts.
  word_->setOpacity(0);
  addChild(word_, 2);
  copy_ = newSprite(word, cx, cy + 10);
  copy_->setName("roomChangeLevelCopy");
  copy_->setVisible(false);
  addChild(copy_, 3);
}

void SeatRoomChangeAnimateNode::play(std::function<void()> done) {
  const float cx = static_cast<float>(displayTable.cx);
  const float cy = static_cast<float>(displayTable.cy);
  std::vector<std::shared_ptr<eng::SpriteFrame>> frames;
  // The effect starts as a still of frame 1, which is also what remains on screen if the animation
  // cannot be built.
  auto effect = newSprite("#" + formatFramePattern(look_.effectPattern, 1), cx, cy + look_.effectRise);
  effect->setName("roomChangeEffect");
  if (look_.additive) effect->setBlendMode(eng::BlendMode::Additive);
  addChild(effect, 4);
  for (int i = 1; i <= 10; ++i) {
    if (auto frame = eng::Director::instance().spriteFrameCache().getSpriteFrameByName(
            formatFramePattern(look_.effectPattern, i)))
      frames.push_back(std::move(frame));
  }
  // The animation runs only with the complete set: 10 frames at 0.1 s last 1 s. With fewer, the
  // still picture stays for the same 1 s, so the overall timing does not change.
  if (frames.size() == 10) {
    effect->runAction(
        eng::Sequence::create({eng::Animate::create(eng::Animation::create(frames, 0.1)), eng::RemoveSelf::create()}));
  } else {
    effect->runAction(eng::Sequence::create({eng::DelayTime::create(1.0), eng::RemoveSelf::create()}));
  }
  uiKit().playEffect(soundPath(look_.sound));
  std::weak_ptr<SeatRoomChangeAnimateNode> weak = weakSelfAs<SeatRoomChangeAnimateNode>();
  // Five steps of 0.03 s and the 1 s hold put the first callback at 1.15 s, after the effect has
  // gone at 1 s. The closing callback follows 0.5 s later, at about 1.65 s. If the node is
  // destroyed earlier, done is not called.
  word_->runAction(eng::Sequence::create(
      {eng::Spawn::create({eng::ScaleTo::create(0.03, 1.5f), eng::FadeIn::create(0.03)}),
       eng::ScaleTo::create(0.03, 1.3f), eng::ScaleTo::create(0.03, 1.0f), eng::ScaleTo::create(0.03, 1.2f),
       eng::ScaleTo::create(0.03, 1.0f), eng::DelayTime::create(1.0), eng::CallFunc::create([weak, done] {
         auto self = weak.lock();
         if (!self) return;
         fadeChildrenToOpacity(*self, 0.4, 0);
         // The 0.5 s wait outlasts the 0.4 s fade. done runs before the removal and may itself
         // release the node, hence the new lock afterwards.
         self->runAction(eng::Sequence::create({eng::DelayTime::create(0.5), eng::CallFunc::create([weak, done] {
                                                  if (done) done();
                                                  if (auto s = weak.lock()) s->removeFromParent();
                                                })}));
       })}));
  copy_->setVisible(true);
  // RemoveSelf takes the copy out of the node although copy_ still holds the sprite.
  copy_->runAction(eng::Sequence::create(
      {eng::Spawn::create({eng::ScaleTo::create(0.1, 2.0f), eng::FadeOut::create(0.1)}), eng::RemoveSelf::create()}));
}

}  // namespace mj
