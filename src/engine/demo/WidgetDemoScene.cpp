/*
 * Builds a scene of eight framed cells, four columns by two rows, that show engine widgets at
 * work. createWidgetDemoScene loads the atlases, lets one builder fill each cell, then adds a Back
 * key listener and a URL opener that only logs. A builder gets its cell from addCell, which has
 * already put it in the scene, and places its nodes in the cell's own coordinates. Nodes live
 * through their parents, so callbacks that write to a label or use a cell later hold weak pointers
 * and do nothing once these are gone. The clipping cell also depends on the event dispatcher
 * asking the topmost node first.
 */
#include "engine/demo/WidgetDemoScene.h"

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/WebView.h"

namespace eng {
namespace {

constexpr const char* kAtlas = "texture/widgets_demo.plist";
constexpr const char* kTiles = "texture/majiang.plist";
constexpr const char* kDigits = "fonts/white_num_s.fnt";
constexpr float kCellWidth = 276.0f;
constexpr float kCellHeight = 300.0f;

// A framed cell of the demo grid with its caption; children go in its own space.
std::shared_ptr<Node> addCell(Scene& scene, int column, int row, const std::string& caption) {
  auto cell = Node::create();
  cell->setContentSize({kCellWidth, kCellHeight});
  // Row 0 is the upper one: y is 12 + 312 = 324 for row 0 and 12 for row 1. The column pitch is
  // 276 + 6 = 282, so column 3 starts at 8 + 846 = 854 and ends at 1130.
  cell->setPosition(8.0f + static_cast<float>(column) * (kCellWidth + 6.0f),
                    12.0f + static_cast<float>(1 - row) * 312.0f);
  auto frame = DrawNode::create();
  frame->drawPolygon(roundedRectPolygon({0, 0, kCellWidth, kCellHeight}, 10.0f), {0.0f, 0.0f, 0.0f, 0.28f}, 2.0f,
                     {0.95f, 0.85f, 0.45f, 0.8f});
  // The frame's depth of -10 and the caption's 10 leave the range between them for a builder's own
  // children, which use depths from 0 to 5.
  cell->addChild(frame, -10);
  auto title = Label::createWithTTF(caption, "fonts/font_use.ttf", 18);
  title->setTextColor({255, 236, 160, 255});
  title->setPosition(kCellWidth / 2, kCellHeight - 16);
  cell->addChild(title, 10);
  scene.addChild(cell);
  return cell;
}

std::shared_ptr<Label> smallLabel(const std::string& text, float size = 15.0f) {
  auto l = Label::createWithTTF(text, "fonts/font_use.ttf", size);
  l->setTextColor({240, 240, 240, 255});
  return l;
}

void buildNineSlices(Scene& scene) {
  auto cell = addCell(scene, 0, 0, "九宫格拉伸");
  const Size sizes[3] = {{96, 50}, {170, 60}, {250, 44}};
  const float ys[3] = {245.0f, 186.0f, 130.0f};
  for (int i = 0; i < 3; ++i) {
    auto panel = Scale9Sprite::create("#widget_panel.png", {24, 30, 48, 40});
    panel->setPreferredSize(sizes[i]);
    panel->setPosition(kCellWidth / 2, ys[i]);
    cell->addChild(panel);
  }
  // The bubble turned a quarter each way, given its size with width and height swapped.
  for (int i = 0; i < 2; ++i) {
    auto bubble = Scale9Sprite::create("#widget_bubble.png", {30, 20, 30, 20});
    // The size is given before the turn: 54 by 110 turned a quarter covers 110 by 54, so the
    // bubbles centred at x 70 and 206 take 15 to 125 and 151 to 261 of the cell's 276 points.
    bubble->setPreferredSize({54, 110});
    bubble->setRotation(i == 0 ? 90.0f : 270.0f);
    bubble->setFlippedX(i == 1);
    bubble->setPosition(70.0f + static_cast<float>(i) * 136.0f, 56.0f);
    cell->addChild(bubble);
    auto text = smallLabel(i == 0 ? "90°" : "270° 翻转");
    text->setTextColor({40, 60, 110, 255});
    text->setPosition(70.0f + static_cast<float>(i) * 136.0f, 56.0f);
    cell->addChild(text, 1);
  }
}

void buildClipping(Scene& scene) {
  auto cell = addCell(scene, 1, 0, "裁剪：图形、多边形、反向");
  // A round alpha stencil over a card with a sweeping glint.
  auto round = ClippingNode::create(Sprite::create("#widget_mask_round.png"));
  round->setAlphaThreshold(0.1f);
  round->setPosition(70, 200);
  auto card = Sprite::create("#widget_card_front.png");
  card->setScale(1.4f);
  round->addChild(card);
  auto glint = Sprite::create("#widget_glint.png");
  glint->setRotation(25.0f);
  glint->setPosition(-80, 0);
  glint->setBlendMode(BlendMode::Additive);
  glint->runAction(RepeatForever::create(
      Sequence::create({MoveTo::create(1.2, {80, 0}), DelayTime::create(0.4), Place::create({-80, 0})})));
  round->addChild(glint, 1);
  cell->addChild(round);
  // A polygon stencil: cut corners over a tile row.
  auto cut =
      ClippingNode::createWithPolygon(cutCornerRectPolygon({-60, -40, 120, 80}, {18, 18, 18, 18, 18, 18, 18, 18}));
  cut->setPosition(205, 200);
  for (int i = 0; i < 3; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "#majiang_1_%02d.png", 19 + i);
    auto tile = Sprite::create(name);
    tile->setPosition(-44.0f + static_cast<float>(i) * 44.0f, 0);
    cut->addChild(tile);
  }
  cell->addChild(cut);
  // A guide overlay: a dark cover with a rounded hole over a button; touches pass the hole.
  auto button = Button::create("#widget_btn_normal.png", "#widget_btn_pressed.png");
  button->setTitleText("被引导的按钮");
  button->setTitleFontSize(18);
  button->setPosition(kCellWidth / 2, 72);
  cell->addChild(button);
  auto clicks = smallLabel("点击洞内的按钮");
  clicks->setPosition(kCellWidth / 2, 22);
  cell->addChild(clicks, 3);
  button->setClickCallback([weak = std::weak_ptr<Label>(clicks), n = 0](Button&) mutable {
    if (auto l = weak.lock()) l->setString("按钮被点击 " + std::to_string(++n) + " 次");
  });
  auto hole = DrawNode::create();
  // The hole spans x 48 to 228 and y 42 to 102, centred on the button at 138, 72. It is placed by
  // its own numbers, so moving the button means moving the hole as well.
  hole->drawPolygon(roundedRectPolygon({kCellWidth / 2 - 90, 42, 180, 60}, 14), {1, 1, 1, 1}, 0, {});
  auto cover = ClippingNode::create(hole);
  cover->setInverted(true);
  auto dark = LayerColor::create({0, 0, 0, 178}, kCellWidth - 8, 110);
  dark->setPosition(4, 40);
  cover->addChild(dark);
  // Depth 2 puts the cover over the button at depth 0. This matters for touches too: the
  // dispatcher asks the node drawn on top first, so the guard is asked before the button.
  cell->addChild(cover, 2);
  auto guard = EventListenerTouchOneByOne::create();
  guard->setSwallowTouches(true);
  // The dispatcher holds the guard and the guard holds its callback; strong pointers here would
  // keep the cover and the layer alive after the scene has let them go.
  std::weak_ptr<Node> weakCover = cover;
  std::weak_ptr<Node> weakDark = dark;
  // Returning true claims the touch, and since the guard swallows, the dispatcher asks nobody
  // below. Returning false passes it on. At cell point 138, 72 the touch falls in the hole and
  // goes on to the button; at 20, 72 it lies on the dark layer, which spans x 4 to 272, and is
  // blocked.
  guard->onTouchBegan = [weakCover, weakDark](const Touch& t) {
    auto c = std::static_pointer_cast<ClippingNode>(weakCover.lock());
    auto d = weakDark.lock();
    if (!c || !d) return false;
    const Vec2 local = d->convertToNodeSpace(t.getLocation());
    // An inverted stencil shows points anywhere outside the hole, so without this bound the guard
    // would also block touches far away from the layer.
    const bool onCover = Rect{0, 0, d->getContentSize().width, d->getContentSize().height}.containsPoint(local);
    // Taken (blocked) on the dark part; let through inside the hole.
    return onCover && c->showsWorldPoint(t.getLocation());
  };
  Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(guard, *cover);
}

void buildLayout(Scene& scene) {
  auto cell = addCell(scene, 2, 0, "布局文件、时间线、位图字");
  LayoutResult layout = LayoutLoader::load("widget_demo_panel");
  layout.root->setPosition(kCellWidth / 2, 160);
  layout.root->setScale(0.88f);
  cell->addChild(layout.root);
  if (layout.timeline) {
    layout.root->runAction(layout.timeline);
    layout.timeline->play("pulse", true);
  }
  if (auto bar = findNodeByName(*layout.root, "bar_loading")) {
    // The timer belongs to the bar itself, so capturing the bar strongly would form a ring that
    // keeps it alive.
    bar->scheduleTimer(
        [weak = std::weak_ptr<Node>(bar)](float) {
          auto b = weak.lock();
          if (!b) return;
          // This cast has no check at run time: the layout has to keep a ProgressBar under the
          // name bar_loading.
          auto& progress = static_cast<ProgressBar&>(*b);
          // The percentage climbs by 5 every 0.1 seconds: 20 ticks take it from 0 to 100, and the
          // next one sets it back to 0.
          progress.setPercent(progress.getPercent() >= 100.0f ? 0.0f : progress.getPercent() + 5.0f);
        },
        0.1);
  }
  auto digits = BitmapLabel::create("x12 3.5%", kDigits);
  digits->setPosition(kCellWidth / 2, 32);
  digits->setColor({255, 210, 90});
  cell->addChild(digits);
  // The guide hand from its own layout, looping.
  LayoutResult hand = LayoutLoader::load("node_guide_hand");
  hand.root->setPosition(236, 116);
  hand.root->setRotation(-20.0f);
  cell->addChild(hand.root, 5);
  playTimeline(hand, true);
}

void buildParticlesAndCapture(Scene& scene) {
  auto cell = addCell(scene, 3, 0, "粒子与离屏绘制");
  auto meteor = ParticleSystem::create("particle/particle_vip_point_meteor.plist");
  meteor->setPosition(30, 230);
  meteor->runAction(
      RepeatForever::create(Sequence::create({MoveBy::create(1.0, {210, -20}), MoveBy::create(0.0, {-210, 20})})));
  cell->addChild(meteor);
  auto rank = ParticleSystem::create("particle/particle_btn_rankmatch.plist");
  rank->setPosition(70, 150);
  cell->addChild(rank);
  auto light = ParticleSystem::create("particle/particle_vip_point_light.plist");
  light->setPosition(70, 200);
  cell->addChild(light);
  // A burst every second; each one removes itself when its sparks are gone.
  cell->scheduleTimer(
      [weak = std::weak_ptr<Node>(cell)](float) {
        auto c = weak.lock();
        if (!c) return;
        auto burst = ParticleSystem::create("particle/particle_demo_burst.plist");
        burst->setPosition(70, 90);
        c->addChild(burst);
      },
      1.0, kRepeatForever, 0.05);
  // A picture drawn off screen from a small tree, shown twice as a sprite.
  auto tree = Node::create();
  auto back = LayerColor::create({40, 80, 150, 255}, 100, 100);
  tree->addChild(back);
  auto tile = Sprite::create("#majiang_1_05.png");
  tile->setPosition(50, 50);
  tree->addChild(tile);
  auto ring = DrawNode::create();
  ring->drawDot({50, 50}, 46, {1.0f, 0.85f, 0.3f, 0.35f});
  tree->addChild(ring);
  auto picture = RenderTexture::create(100, 100);
  if (picture && picture->render(*tree)) {
    auto shown = picture->createSprite();
    shown->setPosition(205, 190);
    cell->addChild(shown);
    auto small = picture->createSprite();
    small->setScale(0.5f);
    small->setRotation(12.0f);
    small->setPosition(205, 95);
    cell->addChild(small);
  }
  auto note = smallLabel("离屏图 100×100");
  note->setPosition(205, 250);
  cell->addChild(note);
}

void buildScrollView(Scene& scene) {
  auto cell = addCell(scene, 0, 1, "滚动视图（回弹）");
  auto view = ScrollView::create({240, 240});
  view->setDirection(ScrollDirection::Vertical);
  view->setPosition(18, 16);
  const int rows = 10;
  // Ten rows at a pitch of 56 make the container 560 high, against a view of 240.
  view->setContainerSize({240, rows * 56.0f});
  auto status = smallLabel("拖动列表，点击按钮");
  status->setPosition(kCellWidth / 2, 262);
  cell->addChild(status, 2);
  for (int i = 0; i < rows; ++i) {
    auto button = Button::create("#widget_btn_normal.png", "#widget_btn_pressed.png", {}, true, {14, 14, 132, 28});
    button->setContentSize({220, 48});
    button->setTitleText("第 " + std::to_string(i + 1) + " 项");
    button->setTitleFontSize(18);
    // The buttons cover 48 of each 56 points, so most drags start on one. Not swallowing lets such
    // a touch also reach listeners beneath the button, which the scrolling needs.
    button->setSwallowTouches(false);
    // With y growing upwards, item 1 is centred at 560 - 28 = 532 and item 10 at 28. The 48 high
    // buttons leave 8 points between neighbours.
    button->setPosition(120, rows * 56.0f - 28.0f - static_cast<float>(i) * 56.0f);
    button->setClickCallback([weak = std::weak_ptr<Label>(status), i](Button&) {
      if (auto l = weak.lock()) l->setString("点击了第 " + std::to_string(i + 1) + " 项");
    });
    view->addToContainer(button);
  }
  // An offset of 240 - 560 = -320 lines the container's top up with the view's top, so the list
  // opens at item 1; an offset of 0 would show the last items.
  view->setContentOffset({0, 240 - rows * 56.0f});
  cell->addChild(view);
}

// A table row that is built once and then shown for many indexes. The factory creates the children
// and show changes only the text, so reusing a row needs no new nodes.
class DemoRow : public TableViewCell {
 public:
  static std::shared_ptr<DemoRow> make() {
    auto row = std::make_shared<DemoRow>();
    row->bg_ = Scale9Sprite::create("#widget_cell.png", {8, 8, 304, 24});
    row->bg_->setPreferredSize({236, 36});
    row->bg_->setAnchorPoint({0, 0});
    row->bg_->setPosition(2, 2);
    row->addChild(row->bg_);
    row->text_ = Label::createWithTTF("", "fonts/font_use.ttf", 16);
    row->text_->setTextColor({70, 45, 15, 255});
    row->text_->setAnchorPoint({0, 0.5f});
    row->text_->setPosition(12, 20);
    row->addChild(row->text_);
    return row;
  }
  void show(std::size_t idx) {
    // The product and remainder come before the addition: index 200 gives 1400 % 900 = 500, so the
    // line shows place 201 and player 1500. Player numbers stay within 1000 to 1899 and repeat
    // after 900 rows.
    text_->setString("第 " + std::to_string(idx + 1) + " 名  玩家" + std::to_string(1000 + idx * 7 % 900));
  }

 private:
  std::shared_ptr<Scale9Sprite> bg_;
  std::shared_ptr<Label> text_;
};

void buildTableView(Scene& scene) {
  auto cell = addCell(scene, 1, 1, "表格视图：1000 行，复用单元");
  auto status = smallLabel("");
  status->setPosition(kCellWidth / 2, 262);
  cell->addChild(status, 2);
  TableViewDataSource source;
  source.numberOfCells = [](TableView&) { return std::size_t{1000}; };
  source.cellSizeForIndex = [](TableView&, std::size_t) { return Size{240, 40}; };
  source.cellAtIndex = [](TableView& table, std::size_t idx) -> std::shared_ptr<TableViewCell> {
    // The pointer is null when no row waits for reuse, and then a new one is made. The unchecked
    // cast holds because this function is the table's only source of cells.
    auto row = std::static_pointer_cast<DemoRow>(table.dequeueCell());
    if (!row) row = DemoRow::make();
    // A reused row still carries the text of its former index, so this runs for old and new rows
    // alike.
    row->show(idx);
    return row;
  };
  auto table = TableView::create(source, {240, 240});
  table->setPosition(18, 16);
  table->setScrollCallback([weak = std::weak_ptr<Label>(status)](ScrollView& v) {
    auto& t = static_cast<TableView&>(v);
    if (auto l = weak.lock()) {
      l->setString("显示 " + std::to_string(t.getVisibleCells().size()) + " 个单元，队列 " +
                   std::to_string(t.getReuseQueueSize()));
    }
  });
  table->setCellTouchedCallback([weak = std::weak_ptr<Label>(status)](TableView&, TableViewCell& c) {
    if (auto l = weak.lock()) l->setString("点了第 " + std::to_string(c.getIdx() + 1) + " 行");
  });
  cell->addChild(table);
  // Start a little way down, animated.
  table->setContentOffset({0, table->getContentOffset().y + 1200}, true);
}

void buildEditBoxes(Scene& scene) {
  auto cell = addCell(scene, 2, 1, "输入框与网页视图");
  auto one = EditBox::create({240, 40}, Scale9Sprite::create("#widget_cell.png", {8, 8, 304, 24}),
                             Scale9Sprite::create("#widget_panel.png", {24, 30, 48, 40}));
  one->setPlaceHolder("请输入昵称（最多 30 字）");
  one->setPlaceholderFontColor({150, 130, 100, 255});
  one->setFontColor({60, 30, 10, 255});
  one->setFontSize(18);
  one->setPlaceholderFontSize(18);
  one->setMaxLength(30);
  one->setPosition(kCellWidth / 2, 236);
  cell->addChild(one);
  auto many = EditBox::create({240, 90}, Scale9Sprite::create("#widget_cell.png", {8, 8, 304, 24}));
  many->setInputMode(EditBoxInputMode::Any);
  many->setMaxLength(140);
  many->setFontColor({64, 24, 0, 255});
  many->setFontSize(17);
  many->setText("多行输入：回车换行，最多 140 个字。");
  many->setPosition(kCellWidth / 2, 160);
  cell->addChild(many);
  auto events = smallLabel("事件：");
  events->setPosition(kCellWidth / 2, 104);
  cell->addChild(events);
  // Both boxes get a copy of this handler, so the label shows the latest event of either one.
  auto report = [weak = std::weak_ptr<Label>(events)](EditBoxEvent e, EditBox& box) {
    if (auto l = weak.lock()) l->setString(std::string("事件：") + editBoxEventName(e) + " " + box.getText());
  };
  one->setEventCallback(report);
  many->setEventCallback(report);
  // The web view hands its address on and reports itself closed.
  auto webState = smallLabel("网页视图未打开");
  webState->setPosition(kCellWidth / 2, 22);
  cell->addChild(webState);
  auto open = Button::create("#widget_btn_normal.png", "#widget_btn_pressed.png", {}, true, {14, 14, 132, 28});
  open->setContentSize({150, 40});
  open->setTitleText("打开网页");
  open->setTitleFontSize(18);
  open->setPosition(kCellWidth / 2, 62);
  std::weak_ptr<Label> weakState = webState;
  std::weak_ptr<Node> weakCell = cell;
  open->setClickCallback([weakState, weakCell](Button&) {
    auto c = weakCell.lock();
    if (!c) return;
    auto web = WebView::create();
    c->addChild(web);
    web->setOnDidFinishLoading([weakState](WebView&, const std::string& url) {
      if (auto l = weakState.lock()) l->setString("已交给浏览器：" + url);
    });
    web->setOnClosed([weakState](WebView& v) {
      if (auto l = weakState.lock()) l->setString(l->getString() + "（已关闭）");
      // This comes last because it may drop the last reference to the view.
      v.removeFromParent();
    });
    // Loading starts after both callbacks are set, so neither report is missed even if it comes
    // during this call.
    web->loadURL("https://www.example.com/");
  });
  cell->addChild(open);
}

void buildFlip(Scene& scene) {
  auto cell = addCell(scene, 3, 1, "三维翻转与倾斜视角");
  // A card that turns over and back: 90 degrees edge-on, swap faces, 90 more.
  auto front = Sprite::create("#widget_card_front.png");
  auto backFace = Sprite::create("#widget_card_back.png");
  auto card = Node::create();
  card->setPosition(80, 170);
  card->addChild(backFace);
  card->addChild(front);
  cell->addChild(card);
  // One face must be hidden at the start: the swap toggles both, so equal states would show both
  // or neither.
  front->setVisible(false);
  // Turned edge-on (90 degrees), the faces swap; the last quarter (270 to 360) brings it back
  // unmirrored.
  auto swap = CallFunc::create([front, backFace] {
    front->setVisible(!front->isVisible());
    backFace->setVisible(!backFace->isVisible());
  });
  // One round lasts 0.4 + 0.4 + 0.8 = 1.6 seconds and swaps the faces once, so the card rests on
  // its front after one round and on its back after the next.
  card->runAction(
      RepeatForever::create(Sequence::create({OrbitCamera::create(0.4, 1, 0, 0, 90, 0, 0), swap,
                                              OrbitCamera::create(0.4, 1, 0, 270, 90, 0, 0), DelayTime::create(0.8)})));
  auto caption = smallLabel("翻牌（绕 y 轴）");
  caption->setPosition(80, 96);
  cell->addChild(caption);
  // A badge that turns 60 degrees, and a fixed tilted view.
  auto badge = Sprite::create("#widget_mask_round.png");
  badge->setColor({240, 200, 80});
  badge->setScale(0.6f);
  badge->setPosition(205, 122);
  // The second turn starts at 60 and goes by -60, ending at 0, where the next round begins;
  // without that match the badge would jump.
  badge->runAction(
      RepeatForever::create(Sequence::create({OrbitCamera::create(0.3, 1, 0, 0, 60, 0, 0), DelayTime::create(0.4),
                                              OrbitCamera::create(0.3, 1, 0, 60, -60, 0, 0), DelayTime::create(0.6)})));
  cell->addChild(badge);
  // A card held at 60 degrees: half its width.
  auto held = Sprite::create("#widget_card_back.png");
  held->setScale(0.8f);
  held->setPosition(205, 218);
  setOrbitView(*held, 1.0f, 60.0f, 0.0f);
  cell->addChild(held);
  auto tilted = Scale9Sprite::create("#widget_panel.png", {24, 30, 48, 40});
  tilted->setPreferredSize({200, 70});
  tilted->setPosition(kCellWidth / 2, 48);
  setOrbitView(*tilted, 1.0f, 25.0f, -10.0f);
  cell->addChild(tilted);
  auto tiltText = smallLabel("固定倾斜 25° / -10°");
  tiltText->setTextColor({90, 50, 10, 255});
  // As a child of the tilted panel the text takes on its tilt; 100, 35 is the centre of the 200 by
  // 70 panel.
  tiltText->setPosition(100, 35);
  tilted->addChild(tiltText);
}

}  // namespace

std::shared_ptr<Scene> createWidgetDemoScene() {
  Director& director = Director::instance();
  // The atlases are loaded before the builders run, as these ask for frames by names with a
  // leading #.
  director.spriteFrameCache().addSpriteFramesWithFile(kAtlas);
  director.spriteFrameCache().addSpriteFramesWithFile(kTiles);
  auto scene = Scene::create();
  scene->addChild(LayerColor::create({22, 92, 62, 255}), -20);
  buildNineSlices(*scene);
  buildClipping(*scene);
  buildLayout(*scene);
  buildParticlesAndCapture(*scene);
  buildScrollView(*scene);
  buildTableView(*scene);
  buildEditBoxes(*scene);
  buildFlip(*scene);

  // The listener follows the scene, so Back ends the director only while this scene is running.
  auto keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [](const KeyEvent& key) {
    if (key.code == KeyCode::Back) Director::instance().end();
  };
  director.eventDispatcher().addEventListenerWithSceneGraphPriority(keys, *scene);
  // The demo shows the hand-off of web views without starting a browser.
  WebView::setUrlOpener([](const std::string& url) {
    logInfo("demo web view: would open %s", url.c_str());
    return true;
  });
  return scene;
}

}  // namespace eng
