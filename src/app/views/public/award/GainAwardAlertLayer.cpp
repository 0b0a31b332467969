/*
 * Reveals won items in a timed show: a title drops in with sparks and screen shakes, then the
 * items fly from the title to their places. init fixes the layout first: buildBox picks rows and
 * columns and records a slot for each item but makes no item nodes. Steps scheduled on the dialog
 * then add the pictures, and fillBox, half a second in, adds texts and rules and a little later
 * the item cells. A long list goes into a scrolling strip with no flight. Confirm and close both
 * send the close message, then let the target decide or hide the dialog.
 */
#include "app/views/public/award/GainAwardAlertLayer.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/ControllerReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/Effects.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/MsgBus.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kBoxBelowMiddle = 60.0f;
constexpr float kStripWidth = 690.0f;
constexpr float kStripHeight = 320.0f;
constexpr eng::Color3B kYellow{252, 255, 66};
constexpr float kShakeStrength = 45.0f;
constexpr double kShakeTime = 0.05;
constexpr double kReady = 1.0;
constexpr float kLabelWidth = 155.0f;
constexpr eng::Color4B kBackingColour{28, 18, 46, 255};
constexpr std::uint8_t kBackingOpacity = 255;

// Item kinds of the hint.
constexpr std::int64_t kPhoneCard = 73;
constexpr std::int64_t kCoupon = 74;
constexpr std::int64_t kRedPacketCard = 75;
constexpr std::int64_t kRealPrize = 100;

// Depths inside the root, back to front.
constexpr int kFirstSparks = 1;
constexpr int kBoxDepth = 2;
constexpr int kTitleBgDepth = 3;
constexpr int kSecondSparks = 4;
constexpr int kGlowDepth = 5;
constexpr int kTitleDepth = 6;

std::shared_ptr<eng::Sprite> frame(const char* name) { return newSprite(std::string("#") + name); }

// Each step is an action of its own, run side by side with the others, so the times in init count
// from the opening and not from the step before.
eng::ActionPtr at(double seconds, std::function<void()> step) {
  return eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))});
}

}  // namespace

// Missing lists become empty ones, so later code can take sizes and loop without checking.
GainAwardAlertLayer::GainAwardAlertLayer(const Value& params) : data_(params["award"]) {
  items_ = data_["items"].isList() ? data_["items"] : Value::list();
  vipItems_ = data_["vipItems"].isList() ? data_["vipItems"] : Value::list();
}

void GainAwardAlertLayer::init() {
  AlertLayerBase::init();
  if (data_.isAbsent()) return;  // nothing to reveal: the alert stack never passes an empty award
  dialogs::loadSheets();
  addPlist(kSheet);
  setId(AlertId::kGainAward);
  setEnableOutside(false);
  addBlockLayer();
  const eng::Size screen = screenSize();
  // The dimmer at its full colour, twice the screen, so it covers it while the screen shakes.
  if (auto colour = getBlockLayer()->getColorLayer()) {
    colour->setContentSize({screen.width * 2.0f, screen.height * 2.0f});
    colour->setPosition(-screen.width / 2.0f, -screen.height / 2.0f);
    colour->setOpacity(kAlertBgColor4B.a);
  }
  root_ = dialogs::addCentredRoot(*this, screen);
  const float cx = screen.width / 2.0f;
  const float boxMiddle = screen.height / 2.0f - kBoxBelowMiddle;

  // Comes before the title and the button are placed, as both depend on boxHeight_.
  buildBox();
  // On a screen 720 high the box's middle is at 300. A box 160 high gives 300 + 80 + 200 = 580;
  // one 320 high would give 660 and is held at 650, so the title stays on the screen.
  titleLine_ = std::min(boxMiddle + boxHeight_ / 2.0f + 200.0f, screen.height - 70.0f);

  confirmBtn_ =
      dialogs::button(*this, kNewYellowButton, "确  定", std::nullopt, &GainAwardAlertLayer::confirmOnClicked);
  if (confirmBtn_) {
    confirmBtn_->setAnchorPoint({0.5f, 1.0f});
    // The same two boxes put the button's top edge at 300 - 80 - 60 = 160 and, since 300 - 160 -
    // 60 = 80 is too low, at 90.
    confirmBtn_->setPosition(cx, std::max(boxMiddle - boxHeight_ / 2.0f - 60.0f, 90.0f));
    confirmBtn_->setVisible(false);
    root_->addChild(confirmBtn_, kTitleBgDepth);
  }

  // The reveal, on the dialog's own clock; the back key waits for the first second.
  setShowing(true);
  shake({eng::Vec2{-1.6f, 1.0f}, eng::Vec2{1.0f, 1.0f}, eng::Vec2{0.0f, 0.0f}});
  std::weak_ptr<GainAwardAlertLayer> weak = weakSelfAs<GainAwardAlertLayer>();
  // Wraps a step so that it holds the dialog weakly and does nothing once the dialog is gone.
  const auto step = [weak](auto fn) {
    return [weak, fn] {
      if (auto self = weak.lock()) fn(*self);
    };
  };
  const float T = titleLine_;
  runAction(at(0.10, step([cx, T](GainAwardAlertLayer& self) {
                 auto bg = frame("anim_item_gain_bg.png");
                 bg->setPosition(cx, T - 30.0f);
                 bg->setVisible(false);
                 self.root_->addChild(bg, kTitleBgDepth);
                 // Starts hidden, appears after 0.01 s at 2.5 times its size and half transparent,
                 // then shrinks into place. The raw pointer holds because the action runs on that
                 // same node.
                 bg->runAction(eng::Sequence::create(
                     {eng::DelayTime::create(0.01), eng::CallFunc::create([b = bg.get()] {
                        b->setVisible(true);
                        b->setScale(2.5f);
                        b->setOpacity(128);
                      }),
                      eng::Spawn::create({eng::ScaleTo::create(0.04, 1.0f), eng::FadeTo::create(0.04, 255)})}));
               })));
  runAction(at(0.15, step([cx, T](GainAwardAlertLayer& self) {
                 self.sparkPair({cx, T + 50.0f}, kFirstSparks,
                                {eng::Vec2{1.6f, 1.0f}, eng::Vec2{-1.0f, -0.5f}, eng::Vec2{0.0f, 0.0f}});
               })));
  runAction(at(0.32, step([cx, T](GainAwardAlertLayer& self) {
                 auto glow = frame("anim_item_gain_glow.png");
                 glow->setPosition(cx, T);
                 self.root_->addChild(glow, kGlowDepth);
               })));
  runAction(at(0.45, step([cx, T](GainAwardAlertLayer& self) {
                 auto title = frame("anim_item_gain_title.png");
                 title->setPosition(cx, T + 150.0f);
                 title->setScale(2.5f);
                 title->setOpacity(128);
                 self.root_->addChild(title, kTitleDepth);
                 title->runAction(eng::Spawn::create({eng::MoveTo::create(0.1, {cx, T}),
                                                      eng::ScaleTo::create(0.1, 1.0f), eng::FadeTo::create(0.1, 255)}));
               })));
  runAction(at(0.50, step([](GainAwardAlertLayer& self) { self.fillBox(); })));
  runAction(at(
      0.60, step([cx, T](GainAwardAlertLayer& self) {
        self.sparkPair({cx, T}, kSecondSparks, {eng::Vec2{1.0f, -0.5f}, eng::Vec2{-0.5f, 1.0f}, eng::Vec2{0.0f, 0.0f}});
      })));
  // Does not wait for the items: fillBox runs at 0.50, its cells come at 0.75, and the fifth takes
  // off 1.25 s later, at 2.0. The player can confirm while items are still flying.
  runAction(at(kReady, step([](GainAwardAlertLayer& self) {
                 if (self.confirmBtn_) self.confirmBtn_->setVisible(true);
                 self.setShowing(false);
               })));
  uiKit().playEffect(soundPath("get_goods_heavy"));
}

// With both lists empty there is no box: box_ stays null and fillBox returns at once, while the
// title and the button still appear.
void GainAwardAlertLayer::buildBox() {
  const int n = static_cast<int>(items_.size());
  const int v = static_cast<int>(vipItems_.size());
  if (n == 0 && v == 0) return;
  // The column limit is five for a list alone and two for each of two lists side by side. The
  // longer list sets the shape for both, so their rows line up.
  const int most = (n == 0 || v == 0) ? 5 : 2;
  const RowsAndColumns shape = BestRowAndColumn(most, std::max(n, v));
  rows_ = std::min(shape.rows, 2);
  columns_ = shape.columns;
  boxHeight_ = static_cast<float>(rows_) * kRowPitch;
  margin_ = rows_ <= 1 ? 25.0f : 10.0f;
  const eng::Size screen = screenSize();
  box_ = eng::Node::create();
  box_->setPosition(screen.width / 2.0f, screen.height / 2.0f - kBoxBelowMiddle - boxHeight_ / 2.0f);
  root_->addChild(box_, kBoxDepth);

  const float width = kCell * static_cast<float>(columns_) + 35.0f * static_cast<float>(columns_ - 1);
  // The distance from the box's middle to each group's inner edge. Groups 120 wide get 97.5 and
  // span 97.5 to 217.5 on their side; groups 275 wide would get a negative value and are held at
  // 40, spanning 40 to 315.
  const float side = std::max(217.5f - width, 40.0f);
  // The strip path leaves normal_.node null, and fillBox relies on that to tell strip cells from
  // group cells.
  if (n >= kLargeList) {
    makeStrip(items_);
  } else if (n > 0) {
    normal_.columns = columns_;
    normal_.width = width;
    makeGroup(normal_, items_, v == 0 ? -width / 2.0f : -(side + width));
  }
  if (v > 0) {
    vip_.columns = columns_;
    vip_.width = width;
    makeGroup(vip_, vipItems_, n == 0 ? -width / 2.0f : side);
  }
}

// group.columns and group.width must be set before the call. One slot is recorded for each row of
// data in the same order, so cell i belongs to rows[i] when fillBox makes the nodes.
void GainAwardAlertLayer::makeGroup(Group& group, const Value& rows, float left) {
  group.node = eng::Node::create();
  group.node->setContentSize({group.width, boxHeight_});
  group.node->setPosition(left, 0.0f);
  box_->addChild(group.node);
  // The slots; the cells themselves are made when the box is filled.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Filled left to right, then down: counting from 0, with three columns item 4 goes to column 1
    // of row 1.
    const int c = static_cast<int>(i) % group.columns;
    const int r = static_cast<int>(i) / group.columns;
    Cell cell;
    cell.slot = {60.0f + kColumnPitch * static_cast<float>(c), boxHeight_ - 60.0f - kRowPitch * static_cast<float>(r)};
    group.cells.push_back(std::move(cell));
  }
}

// Lays the items in two lines, the upper one taking the odd item: 11 items give 6 above and 5
// below, and item 6, counted from 0, starts the lower line at k = 0.
void GainAwardAlertLayer::makeStrip(const Value& rows) {
  const int n = static_cast<int>(rows.size());
  const int top = (n + 1) / 2;
  strip_ = eng::ScrollView::create({kStripWidth, kStripHeight});
  strip_->setPosition(-kStripWidth / 2.0f, boxHeight_ / 2.0f - kStripHeight / 2.0f);
  strip_->setDirection(eng::ScrollDirection::Horizontal);
  strip_->setBounceable(true);
  strip_->setTouchEnabled(true);
  strip_->setContainerSize({std::max(kStripWidth, static_cast<float>(top) * kColumnPitch), kStripHeight});
  strip_->setContentOffset({0.0f, 0.0f});
  box_->addChild(strip_);
  normal_.columns = top;
  for (int i = 0; i < n; ++i) {
    const bool upper = i < top;
    const int k = upper ? i : i - top;
    Cell cell;
    cell.slot = {65.0f + kColumnPitch * static_cast<float>(k), upper ? 260.0f : 100.0f};
    normal_.cells.push_back(std::move(cell));
  }
}

GainAwardAlertLayer::Cell GainAwardAlertLayer::makeCell(const Value& row, bool) {
  Cell cell;
  cell.node = eng::Node::create();
  cell.node->setContentSize({kCell, kCell});
  cell.node->setAnchorPoint({0.5f, 0.5f});
  // Lets flyOut fade the whole cell, picture and texts, through this one node.
  cell.node->setCascadeOpacityEnabled(true);
  const std::int64_t id = row["id"].asInt();
  cell.item = ItemNode::create(true);
  // A count that is missing or not a number is passed on as no count, which differs from 0.
  cell.item->resetData(
      ItemRecord{id, row["count"].isNumber() ? std::optional<std::int64_t>(row["count"].asInt()) : std::nullopt});
  cell.item->setAnchorPoint({0.5f, 0.5f});
  cell.item->setPosition(kCell / 2.0f, kCell / 2.0f);
  cell.node->addChild(cell.item);
  if (auto name = dialogs::itemName(id)) {
    cell.name = dialogs::label(name->name, 20, {255, 255, 255});
    cell.name->setPosition(kCell / 2.0f, -14.0f);
    dialogs::fitWidth(*cell.name, kLabelWidth);
    cell.node->addChild(cell.name);
  }
  if (row["title"].isString() && !row["title"].str().empty()) {
    cell.title = dialogs::label(row["title"].str(), 20, {255, 255, 255});
    cell.title->setPosition(kCell / 2.0f, kCell - 3.0f);
    dialogs::fitWidth(*cell.title, kLabelWidth);
    cell.node->addChild(cell.title);
  }
  return cell;
}

// Looks at the ordinary items and not the VIP ones, and gives one hint at most. A coupon anywhere
// in the list wins over a prize, and a prize over a phone card, whatever their order; items
// without a config are skipped.
std::string GainAwardAlertLayer::hintText() const {
  bool coupon = false, prize = false, phone = false;
  for (const Value& row : items_.items()) {
    auto config = gMgr().getItemManager().getItemConfigDataWithId(row["id"].asInt());
    if (!config) continue;
    const std::int64_t type = config->getType();
    coupon = coupon || type == kCoupon;
    prize = prize || type == kRedPacketCard || type == kRealPrize;
    phone = phone || type == kPhoneCard;
  }
  if (coupon) return "获得抵用券，购买商品的时候，可以抵扣现金!";
  if (prize) return "奖品已放入背包，请前往【背包】兑换奖品";
  if (phone) return "话费卡已放入背包，请前往【背包】兑换话费";
  return {};
}

void GainAwardAlertLayer::fillBox() {
  if (!box_) return;
  const std::string hint = hintText();
  if (!hint.empty()) {
    hint_ = dialogs::label(hint, 24, kYellow);
    hint_->setAnchorPoint({0.5f, 0.0f});
    hint_->setPosition(0.0f, boxHeight_ + 20.0f);
    box_->addChild(hint_);
  }
  if (vip_.node) {
    vipTitle_ = dialogs::label("贵族奖励", 24, kYellow);
    vipTitle_->setAnchorPoint({0.5f, 0.0f});
    vipTitle_->setPosition(vip_.node->getPositionX() + vip_.width / 2.0f, boxHeight_ + 20.0f);
    box_->addChild(vipTitle_);
  }
  // A dark band of its own between the two rules: the items and their names read on it, not on
  // whatever the dialog below shows through the dimmer.
  {
    // One row has a margin of 25: with a box 160 high the rules lie at 215 and -25, and the band
    // runs from -31 to 221, 6 past each.
    const float top = boxHeight_ + 30.0f + margin_ + 6.0f;
    const float bottom = -margin_ - 6.0f;
    const float width = std::max(frame("anim_item_gain_line_1.png")->getContentSize().width, kStripWidth);
    auto band = eng::LayerColor::create(kBackingColour, width, top - bottom);
    band->setName("awardBacking");
    band->setPosition(-width / 2.0f, bottom);
    band->setOpacity(0);
    band->runAction(eng::FadeTo::create(0.2, kBackingOpacity));
    // The depth of -1 puts the band behind the box's other children, including the groups added
    // earlier.
    box_->addChild(band, -1);
  }
  for (float y : {boxHeight_ + 30.0f + margin_, -margin_}) {
    auto rule = frame("anim_item_gain_line_1.png");
    rule->setPosition(0.0f, y);
    rule->setOpacity(0);
    rule->runAction(eng::FadeTo::create(0.2, 255));
    box_->addChild(rule);
    rules_.push_back(rule);
  }
  // Needs both groups as nodes, so a strip gets no divider.
  if (normal_.node && vip_.node) {
    auto line = newScale9Sprite("#anim_item_gain_line_2.png", 0.0f, boxHeight_ / 2.0f + margin_ / 2.0f,
                                eng::Size{4.0f, boxHeight_}, eng::Rect{2, 0, 1, 185});
    line->setOpacity(0);
    line->runAction(eng::FadeTo::create(0.2, 255));
    box_->addChild(line);
    divider_ = line;
  }
  // The cells come 0.25 s later; the strip's are there at once, without the fly-out.
  std::weak_ptr<GainAwardAlertLayer> weak = weakSelfAs<GainAwardAlertLayer>();
  runAction(at(0.25, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->strip_) {
      for (std::size_t i = 0; i < self->normal_.cells.size(); ++i) {
        Cell& cell = self->normal_.cells[i];
        // Copied field by field because made has no slot of its own; assigning the whole cell
        // would lose the one worked out earlier.
        const Cell made = self->makeCell(self->items_[i], false);
        cell.node = made.node;
        cell.item = made.item;
        cell.name = made.name;
        cell.title = made.title;
        cell.node->setPosition(cell.slot);
        self->strip_->addToContainer(cell.node);
      }
    }
    for (Group* group : {&self->normal_, &self->vip_}) {
      // Skips an empty group and also the strip's cells, which were made above and would otherwise
      // be made twice.
      if (!group->node) continue;
      const Value& rows = group == &self->vip_ ? self->vipItems_ : self->items_;
      for (std::size_t i = 0; i < group->cells.size(); ++i) {
        Cell& cell = group->cells[i];
        const Cell made = self->makeCell(rows[i], false);
        cell.node = made.node;
        cell.item = made.item;
        cell.name = made.name;
        cell.title = made.title;
        self->flyOut(cell, *group, static_cast<int>(i) + 1, group == &self->vip_);
      }
    }
  }));
}

// The title point is in the root's coordinates and the cell lives in the group's, hence the
// conversion through world space. The cell's slot must be set already, as the flight ends there.
void GainAwardAlertLayer::flyOut(Cell& cell, const Group& group, int index, bool vip) {
  // From the title point, hidden and shrunk to nothing, out to its slot.
  const eng::Vec2 title =
      group.node->convertToNodeSpace(root_->convertToWorldSpace({screenSize().width / 2.0f, titleLine_}));
  cell.node->setPosition(title);
  cell.node->setScale(0.0f);
  cell.node->setOpacity(0);
  cell.node->setVisible(false);
  group.node->addChild(cell.node);
  // The index counts from 1: the first cell starts after 0.25 s, the third after 0.75. Both groups
  // use the same delays, so cells with equal index fly together.
  const double start = 0.25 * index;
  eng::Node* node = cell.node.get();
  // The sound is left to the ordinary items, so a pair flying together plays it once.
  cell.node->runAction(eng::Sequence::create(
      {eng::DelayTime::create(start), eng::CallFunc::create([node, vip] {
         node->setVisible(true);
         if (!vip) uiKit().playEffect(soundPath("goods_fly"));
       }),
       eng::Spawn::create({eng::MoveTo::create(0.15, cell.slot), eng::RotateTo::create(0.1, 1080.0f),
                           eng::ScaleTo::create(0.1, 1.0f), eng::FadeTo::create(0.1, 255)})}));
  auto glow = frame("anim_item_gain_glow.png");
  // The floor of 1 keeps a frame without width from causing a division by zero.
  const float frameWidth = std::max(1.0f, glow->getContentSize().width);
  glow->setScale(kCell / frameWidth);
  glow->setPosition(kCell / 2.0f, kCell / 2.0f);
  cell.node->addChild(glow, 10);
  // The flight ends 0.15 s after its start, so the glow stays on the landed item for 0.2 s and
  // then fades in 0.1.
  glow->runAction(eng::Sequence::create({eng::DelayTime::create(start + 0.35), eng::FadeTo::create(0.1, 0)}));
}

void GainAwardAlertLayer::sparkPair(eng::Vec2 point, int depth, std::vector<std::optional<eng::Vec2>> points) {
  // The parameters are built anew for each side because they are moved into create. The shake
  // follows once for the pair.
  for (float dx : {-60.0f, 60.0f}) {
    SparkEffectParams p;
    p.emitMax = 20;
    p.emitRadius = 80;
    p.lifeTime = 0.08;
    p.emitLife = 0.3;
    p.particleSpeed = 1000;
    p.particleOpacityVariance = 1;
    p.spriteFile = "#dialogs_spark.png";
    p.setParticleFunction = [](eng::Sprite& spark) {
      spark.setScaleX(spark.getScaleX() * 0.75f);
      spark.setScaleY(spark.getScaleY() * 1.5f);
    };
    auto sparks = SparkEffect::create(std::move(p));
    sparks->setPosition(point.x + dx, point.y);
    root_->addChild(sparks, depth);
  }
  shake(std::move(points));
}

// With no current controller the shake is left out and the reveal goes on.
void GainAwardAlertLayer::shake(std::vector<std::optional<eng::Vec2>> points) {
  if (auto controller = ControllerBase::current()) {
    ShakeOptions options;
    options.time = kShakeTime;
    options.strength = kShakeStrength;
    options.points = std::move(points);
    controller->shakeAction(options);
  }
}

// The message goes out first, whichever branch follows. A target that implements the interface
// takes over, and hiding the dialog is then left to it.
void GainAwardAlertLayer::confirmOnClicked(RZButton&) {
  sendMsg(kCloseEvent);
  auto target = getTarget();
  if (auto* t = dynamic_cast<GainAwardAlertDidClickedConfirm*>(target.get())) {
    t->gainAwardAlertDidClickedConfirm(*this);
  } else {
    hide(true);
  }
}

// Works as confirmOnClicked does but asks for a different interface, so a target may handle one
// way out and leave the other to the default hide.
void GainAwardAlertLayer::close() {
  sendMsg(kCloseEvent);
  auto target = getTarget();
  if (auto* t = dynamic_cast<GainAwardAlertDidClickedClose*>(target.get())) {
    t->gainAwardAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
