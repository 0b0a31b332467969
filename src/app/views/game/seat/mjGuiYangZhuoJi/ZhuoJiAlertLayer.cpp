/*
 * Plays the reveal as a chain of delayed steps and builds the nodes it shows. init arms a timer
 * for showZhuoJiAnim, and that timer's callback arms the next one for finish. showZhuoJiAnim
 * starts the animation and builds the tile rows hidden, through newMjNode and layChickenRow, which
 * takes its places from pointMap and its tiles from newMjCardNode. finish reports to the target
 * once, guarded by finished_.
 */
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"

#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/CardNode.h"
#include "engine/layout/Layout.h"

namespace mj {
namespace {

// Puts a tile id into a frame pattern: "#majiang_5_%02d.png" with 7 gives "#majiang_5_07.png". The
// pattern must hold exactly one int conversion, and a name longer than 47 characters is cut to fit
// the buffer.
std::string faceFrame(const char* pattern, int tile) {
  char name[48];
  std::snprintf(name, sizeof name, pattern, tile);
  return name;
}

}  // namespace

// Ids 1 to 9, 10 to 18 and 19 to 27 form three runs whose last tile wraps to the first: 18 gives
// 10, while 12 gives 13. Other ids simply gain one.
int ZhuoJiAlertLayer::chickenOf(int flippedTile) {
  if (flippedTile == 9) return 1;
  if (flippedTile == 18) return 10;
  if (flippedTile == 27) return 19;
  return flippedTile + 1;
}

ZhuoJiAlertLayer::SeatRow ZhuoJiAlertLayer::pointMap(int direction) {
  const eng::Size s = screenSize();
  const float left = 0.0f, bottom = 0.0f, right = s.width, top = s.height;
  const float cx = s.width / 2.0f, cy = s.height / 2.0f;
  SeatRow r;
  switch (direction) {
    case kRightIndex:
      // The more tiles a side row holds, the higher it starts, and each further tile lies 44
      // lower. Three tiles start at y[2] and stand at cy + 70, cy + 26 and cy - 18, each 8 further
      // right.
      r.x = {right - 264, right - 264, right - 264, right - 264};
      r.y = {cy + 30, cy + 50, cy + 70, cy + 90};
      r.disx = 8, r.disy = -44;
      r.mjFrameName = "#majiang_bg_12_0.png", r.ismjBgFlipx = true, r.mjScale = 1.4f;
      r.mjNumFramName = "#majiang_5_%02d.png", r.ismjNumFlipx = true, r.mjNumScale = 1.2f;
      r.mjNumDisx = 2, r.mjNumDisy = 15;
      break;
    case kLeftIndex:
      // Mirrors the right seat's places and steps, with the glow flipped instead of the tile back
      // and face, and with face frames of its own.
      r.x = {left + 264, left + 264, left + 264, left + 264};
      r.y = {cy + 30, cy + 50, cy + 70, cy + 90};
      r.disx = -8, r.disy = -44;
      r.isFlipX = true;
      r.mjFrameName = "#majiang_bg_12_0.png", r.mjScale = 1.4f;
      r.mjNumFramName = "#majiang_4_%02d.png", r.mjNumScale = 1.2f;
      r.mjNumDisx = -2, r.mjNumDisy = 15;
      break;
    default: {  // bottom and top
      // Both seats share these x values and differ only in y. Three tiles stand at 504, 566 and
      // 628 from the left edge. A direction that is none of the four named seats is laid out like
      // the bottom one.
      r.x = {cx, left + 535, left + 504, left + 476};
      const float y = direction == kTopIndex ? top - 78 : bottom + 92;
      r.y = {y, y, y, y};
      r.disx = 62, r.disy = 0;
      r.mjFrameName = "#majiang_bg_02_0.png", r.mjScale = 0.82f;
      r.mjNumFramName = "#majiang_1_%02d.png", r.mjNumScale = 0.7f;
      r.mjNumDisx = 0, r.mjNumDisy = 10;
      break;
    }
  }
  return r;
}

void ZhuoJiAlertLayer::init() {
  AlertLayerBase::init();
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  if (zhuoJiCard_ <= 0) return;
  // The callbacks hold the reveal weakly, so a pending timer does not keep a removed reveal alive
  // and the remaining steps lapse.
  std::weak_ptr<ZhuoJiAlertLayer> weak = weakSelfAs<ZhuoJiAlertLayer>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->showZhuoJiAnim(self->zhuoJiCard_, self->zhuoJiArr_);
        // Armed inside the first callback, so its 4 s count from the start of the animation: 2 + 4
        // = 6 s after init.
        performWithDelay(
            *self,
            [weak] {
              if (auto me = weak.lock()) me->finish();
            },
            kFinishAfter);
      },
      kAnimAt);
}

void ZhuoJiAlertLayer::showZhuoJiAnim(int flippedTile, const std::map<int, int>& counts) {
  addBlockLayer(kAlertBgColor4B);
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  addPlist(CardNode::kSheet);
  addPlist(kGlowSheet);
  const eng::Size s = screenSize();
  auto layout = eng::LayoutLoader::load(kLayout);
  anim_ = layout.root;
  anim_->setPosition(s.width / 2.0f, s.height / 2.0f);
  // The face becomes a child of the layout's node, so it follows that node's movement, and its
  // position is in the node's own coordinates, hence half of its size. A layout without the node
  // shows no face.
  if (auto holder = eng::findNodeByName(*anim_, "Sprite_2")) {
    auto face = newSprite(faceFrame("#majiang_1_%02d.png", flippedTile));
    face->setScale(0.75f);
    const eng::Size hs = holder->getContentSize();
    face->setPosition(hs.width / 2.0f, hs.height / 2.0f);
    face->setName("flipped_face");
    holder->addChild(face);
  }
  addChild(anim_, 1);
  if (layout.timeline) eng::playTimeline(layout, false);

  // All rows hang from one hidden node, so a single setVisible shows every seat's tiles together,
  // 2.5 s after the animation starts.
  tiles_ = eng::Node::create();
  tiles_->setVisible(false);
  addChild(tiles_, 2);
  const int chicken = chickenOf(flippedTile);
  for (const auto& [direction, count] : counts) {
    if (count > 0) newMjNode(direction, count, chicken);
  }
  std::weak_ptr<eng::Node> weakTiles = tiles_;
  performWithDelay(
      *this,
      [weakTiles] {
        if (auto t = weakTiles.lock()) t->setVisible(true);
      },
      kTilesAfter);
}

void ZhuoJiAlertLayer::newMjNode(int direction, int count, int chickenId) {
  // tiles_ exists only once showZhuoJiAnim has made it; a call before that does nothing.
  if (!tiles_ || count <= 0) return;
  layChickenRow(*tiles_, direction, count, chickenId);
}

std::vector<std::shared_ptr<eng::Node>> ZhuoJiAlertLayer::layChickenRow(eng::Node& into, int direction, int count,
                                                                        int chickenId) {
  std::vector<std::shared_ptr<eng::Node>> out;
  if (count <= 0) return out;
  // pointMap has starting places for one to four tiles, so without the cap the index n - 1 would
  // run past its arrays.
  const int n = std::min(count, 4);
  const SeatRow row = pointMap(direction);
  const bool side = direction == kRightIndex || direction == kLeftIndex;
  for (int k = 0; k < n; ++k) {
    const eng::Vec2 at{row.x[static_cast<std::size_t>(n - 1)] + static_cast<float>(k) * row.disx,
                       row.y[static_cast<std::size_t>(n - 1)] + static_cast<float>(k) * row.disy};
    auto glow = newSprite(side ? "#anim_ji_zhuoji_card_glow_2.png" : "#anim_ji_zhuoji_card_glow_1.png", at.x, at.y);
    glow->setFlippedX(row.isFlipX);
    glow->setName("chicken_glow");
    into.addChild(glow, 1);
    // The tile node takes the glow's size and is centred on the same point, which puts the back
    // and the face over the middle of the glow.
    auto tile = newMjCardNode(row, chickenId, glow->getContentSize());
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setPosition(at);
    tile->setName("chicken_tile");
    into.addChild(tile, 2);
    out.push_back(tile);
  }
  return out;
}

std::shared_ptr<eng::Node> ZhuoJiAlertLayer::newMjCardNode(const SeatRow& row, int chickenId, eng::Size size) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  const eng::Vec2 c{size.width / 2.0f, size.height / 2.0f};
  auto back = newSprite(row.mjFrameName, c.x, c.y);
  back->setFlippedX(row.ismjBgFlipx);
  back->setScale(row.mjScale);
  node->addChild(back, 1);
  // The face is shifted from the centre of the back by the row's offsets, for the right seat 2
  // across and 15 up, and its higher order draws it above the back.
  auto face = newSprite(faceFrame(row.mjNumFramName, chickenId), c.x + row.mjNumDisx, c.y + row.mjNumDisy);
  face->setFlippedX(row.ismjNumFlipx);
  face->setScale(row.mjNumScale);
  face->setName("chicken_face");
  node->addChild(face, 2);
  return node;
}

void ZhuoJiAlertLayer::finish() {
  if (finished_) return;
  // Set before the target is called, so that a finish reached from within the callback returns at
  // once.
  finished_ = true;
  auto holder = getTarget();
  if (auto* target = targetAs<ZhuoJiAnimateDidFinished>()) {
    target->zhuoJiAnimateDidFinished(*this);
    return;
  }
  hide(false);
}

}  // namespace mj
