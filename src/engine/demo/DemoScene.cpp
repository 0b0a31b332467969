/*
 * Builds a fixed mahjong table that exercises sprites, labels, drawing, actions and input.
 * createDemoScene loads the atlas, then adds the pieces from the background up, with makeTile
 * composing each tile from atlas frames and addTouchLift making the hand's tiles respond to touch.
 * Positions are literal scene coordinates, mostly laid out around x = 569, while the title follows
 * the window size. The finished scene is returned to the caller, which has to run it.
 */
#include "engine/demo/DemoScene.h"

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace eng {
namespace {

constexpr const char* kAtlas = "texture/majiang.plist";
constexpr const char* kFont = "fonts/font_use.ttf";

std::string frameName(const char* pattern, int a, int b) {
  char buf[64];
  // snprintf cuts a name at 63 characters, so a longer pattern needs a larger buffer. Background 1
  // gives "majiang_bg_01_0.png".
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

// A tile: background picture with its face centred on it, lifted when touched.
std::shared_ptr<Node> makeTile(int background, int faceSet, int tileId, Vec2 faceOffset = {}) {
  auto tile = Sprite::create("#" + frameName("majiang_bg_%02d_%d.png", background, 0));
  // Face set 0 means a tile showing its back: no child is added, so callers must not expect one.
  if (faceSet > 0) {
    auto face = Sprite::create("#" + frameName("majiang_%d_%02d.png", faceSet, tileId));
    const Size s = tile->getContentSize();
    face->setPosition(s.width / 2 + faceOffset.x, s.height / 2 + faceOffset.y);
    tile->addChild(face, 1);
  }
  return tile;
}

void addTouchLift(const std::shared_ptr<Node>& tile) {
  auto listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The callbacks hold the tile weakly, so the listener does not keep it alive; both check that it
  // still exists.
  std::weak_ptr<Node> weak = tile;
  listener->onTouchBegan = [weak](const Touch& t) {
    auto node = weak.lock();
    if (!node) return false;
    const Size s = node->getContentSize();
    // The touch is brought into the tile's own space, so the test is against a plain rectangle
    // from the origin, wherever the tile stands.
    return Rect{0, 0, s.width, s.height}.containsPoint(node->convertToNodeSpace(t.getLocation()));
  };
  listener->onTouchEnded = [weak](const Touch&) {
    auto node = weak.lock();
    if (!node) return;
    // A lift still under way is stopped first, or two moves would pull the tile to different
    // heights.
    node->stopAllActions();
    const float base = 70.0f;
    // The base must match the height createDemoScene gives the hand. A tile at 70 is not above 71,
    // so it rises to 95; one at 95 goes back to 70. A tile touched midway, say at 80, goes down.
    const float target = node->getPositionY() > base + 1.0f ? base : base + 25.0f;
    node->runAction(EaseSineOut::create(MoveTo::create(0.08, {node->getPositionX(), target})));
  };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, *tile);
}

}  // namespace

std::shared_ptr<Scene> createDemoScene() {
  Director& director = Director::instance();
  // Loaded before any tile is made, since the "#" names refer to frames of this atlas.
  director.spriteFrameCache().addSpriteFramesWithFile(kAtlas);
  auto scene = Scene::create();
  const Size win = director.getWinSize();

  scene->addChild(LayerColor::create({22, 92, 62, 255}), -10);

  auto panel = DrawNode::create();
  // A rectangle with its corners cut by 20, spanning x from 280 to 858 and so centred on 569.
  panel->drawPolygon({{300, 250}, {838, 250}, {858, 270}, {858, 470}, {838, 490}, {300, 490}, {280, 470}, {280, 270}},
                     {0.0f, 0.0f, 0.0f, 0.25f}, 3.0f, {0.95f, 0.85f, 0.45f, 1.0f});
  panel->drawDot({569, 270}, 6.0f, {0.95f, 0.85f, 0.45f, 1.0f});
  scene->addChild(panel, -5);

  auto title = Label::createWithTTF("麻将引擎演示", kFont, 40);
  title->setTextColor({255, 236, 160, 255});
  title->enableOutline({60, 30, 0, 255}, 2);
  title->setPosition(win.width / 2, win.height - 40);
  scene->addChild(title, 5);

  auto note = Label::createWithTTF("节点、图集、文字、动作与触摸：点击下方的牌可以抬起。按 Esc 退出。", kFont, 20,
                                   {460, 0}, TextHAlignment::Center);
  note->setTextColor({240, 240, 240, 255});
  note->enableShadow({0, 0, 0, 160}, {1, -1});
  note->setPosition(569, 440);
  scene->addChild(note, 5);

  // The player's hand: fourteen standing tiles of mixed suits.
  const int hand[14] = {1, 2, 3, 14, 15, 16, 23, 23, 28, 29, 32, 33, 34, 35};
  for (int i = 0; i < 14; ++i) {
    auto tile = makeTile(1, 1, hand[i], {0, -6});
    // Tiles stand 78 apart, and the last gets 14 more to set it off from the hand: tile 12 is at
    // 988, tile 13 at 1080.
    tile->setPosition(52.0f + static_cast<float>(i) * 78.0f + (i == 13 ? 14.0f : 0.0f), 70.0f);
    scene->addChild(tile, 10);
    addTouchLift(tile);
  }

  // The top seat's backs and a discard row of seven columns.
  for (int i = 0; i < 13; ++i) {
    auto back = makeTile(8, 0, 0);
    back->setScale(0.5f);
    // Thirteen backs 40 apart run from 329 to 809, centred on 569.
    back->setPosition(329.0f + static_cast<float>(i) * 40.0f, 530.0f);
    scene->addChild(back, 1);
  }
  const int columnBackground[7] = {7, 6, 5, 4, 5, 6, 7};
  const int columnFace[7] = {2, 2, 1, 1, 1, 3, 3};
  for (int i = 0; i < 7; ++i) {
    auto tile = makeTile(columnBackground[i], columnFace[i], 19 + i, {0, 8});
    auto* bg = static_cast<Sprite*>(tile.get());
    // The backgrounds read the same from both ends, so the columns right of the middle one mirror
    // those on the left.
    bg->setFlippedX(i >= 4);
    // The face is the tile's only child here, as every column has a face set above 0. Scaling the
    // child leaves the background at full size.
    if (columnFace[i] == 1) tile->getChildren().front()->setScale(0.65f, 0.45f);
    tile->setPosition(401.0f + static_cast<float>(i) * 56.0f, 340.0f);
    scene->addChild(tile, 3);
  }

  // Left and right seats: lying tiles seen from the side.
  for (int i = 0; i < 6; ++i) {
    auto left = makeTile(10, 6, 28 + i, {-3, 5});
    left->setPosition(90.0f, 220.0f + static_cast<float>(i) * 46.0f);
    scene->addChild(left, 2);
    // The right seat mirrors the left about x = 569, with the face offset's x sign reversed to
    // match the flipped background.
    auto right = makeTile(10, 7, 35 + i, {3, 5});
    static_cast<Sprite*>(right.get())->setFlippedX(true);
    right->setPosition(1048.0f, 220.0f + static_cast<float>(i) * 46.0f);
    scene->addChild(right, 2);
  }

  // A tile that turns and pulses, and a mark that fades in and out.
  auto spinner = makeTile(2, 1, 32, {0, 8});
  spinner->setPosition(569.0f, 180.0f);
  spinner->setScale(0.8f);
  spinner->runAction(
      RepeatForever::create(Sequence::create({RotateBy::create(1.0, 15.0f), RotateBy::create(1.0, -15.0f),
                                              ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 0.8f)})));
  scene->addChild(spinner, 4);
  auto hu = Sprite::create("#majiang_icon_hu.png");
  hu->setPosition(640.0f, 210.0f);
  hu->runAction(RepeatForever::create(Sequence::create({FadeOut::create(0.8), FadeIn::create(0.8)})));
  scene->addChild(hu, 6);

  auto quit = EventListenerKeyboard::create();
  quit->onKeyReleased = [](const KeyEvent& key) {
    if (key.code == KeyCode::Back) Director::instance().end();
  };
  // Tied to the scene node, as each tile's listener is tied to its tile.
  director.eventDispatcher().addEventListenerWithSceneGraphPriority(quit, *scene);
  return scene;
}

}  // namespace eng
