/*
 * Shows hands, melds and discards from typed or preset tile numbers, without a running game.
 * TestTileText turns text into tile and meld lists and drops what it cannot read; the panels pass
 * those lists to the table's own nodes. The hand panel's init asks the side's subclass for its two
 * nodes, places them in one container, adds the controls and starts the effects after a delay.
 * Control callbacks hold the panel weakly. The discard panels work from preset data instead of
 * text, and the meld chooser reuses the meld parser.
 */
#include "app/views/test/table/TestSeatPreviews.h"

#include <cmath>

#include "app/DisplayTable.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/BottomPairListNode.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/LeftPairListNode.h"
#include "app/views/seat/RightHandCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/RightPairListNode.h"
#include "app/views/seat/TopHandCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"
#include "app/views/seat/TopPairListNode.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

constexpr float kDesignW = static_cast<float>(DESIGN_WIDTH);
constexpr float kDesignH = static_cast<float>(DESIGN_HEIGHT);
constexpr float kInputWidth = 400.0f;
constexpr float kLegendSize = 24.0f;
// Vertical distance between controls; each added control lowers the running y by this much first.
constexpr float kControlGap = 56.0f;
// The largest number a piece may hold and still be taken as a tile number; beyond it no tile
// or meld can mean anything, and the conversion to a whole number must stay defined.
constexpr double kLargestNumber = 1.0e6;

// Gives one piece more than there are separators, so the result is never empty and parts[0] always
// exists: "1,,2" gives three pieces, the middle one empty, and an empty text gives one empty
// piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return parts;
}

// A piece read as a whole number (blanks around it allowed), nothing when it is no number.
std::optional<int> number(std::string_view piece) {
  while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
  // A blank piece counts as missing, so "3, ,5" yields two numbers rather than a zero between
  // them.
  if (piece.empty()) return std::nullopt;
  const auto n = Value(std::string(piece)).toNumber();
  if (!n || !std::isfinite(*n) || std::fabs(*n) > kLargestNumber) return std::nullopt;
  // Fractions are cut toward zero: 5.9 becomes 5 and -0.5 becomes 0.
  return static_cast<int>(std::trunc(*n));
}

// Tiles 1 to 27 are three suits of nine, the layout that the remainder tests in pairs() rely on.
int randomSuitTile(RandomEngine& rng) { return static_cast<int>(excel::uniformInt(1, 27, rng)); }

// Returns null when the picture cannot be made; the panels ignore the result and simply go without
// a background. Layer 0 keeps it behind the tiles and controls, which are added at 1 and above.
std::shared_ptr<eng::Sprite> addTableBackground(eng::Node& panel) {
  auto bg = eng::Sprite::create(kTestTableBackground);
  if (!bg) return nullptr;
  const eng::Size screen = screenSize();
  bg->setName("tableBackground");
  bg->setAnchorPoint({0.5f, 0.5f});
  bg->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  panel.addChild(bg, 0);
  return bg;
}

}  // namespace

// ---- texts

std::vector<CardData> TestTileText::handCards(std::string_view text) {
  std::vector<CardData> tiles;
  for (std::string_view piece : split(text, ',')) {
    const auto id = number(piece);
    // Unreadable, zero and negative pieces are skipped while order and duplicates are kept:
    // "5,x,0,5" asks for tile 5 twice.
    if (!id || *id <= 0) continue;
    if (auto tile = CardData::create(*id)) tiles.push_back(*tile);
  }
  return tiles;
}

// Each entry between semicolons is "code,tile", and further fields are ignored. A rejected entry
// does not stop the ones after it.
std::vector<PairData> TestTileText::pairs(std::string_view text, RandomEngine& rng) {
  std::vector<PairData> melds;
  for (std::string_view entry : split(text, ';')) {
    const auto parts = split(entry, ',');
    const int code = number(parts[0]).value_or(0);
    // A missing or unreadable tile becomes 1, whereas a written 0 asks for a random suit tile
    // further down.
    int tile = parts.size() > 1 ? number(parts[1]).value_or(1) : 1;
    // Checked before the cast, so that only codes from chow to concealed gang become a meld type.
    // An unreadable code arrives here as 0 and takes the same test.
    if (code < toInt(MjPairType::kChow) || code > toInt(MjPairType::kAnGang)) continue;
    if (tile == 0) tile = randomSuitTile(rng);
    const auto type = static_cast<MjPairType>(code);
    if (type == MjPairType::kChow) {
      // Tiles above 27 belong to no suit and cannot form a run, so a random suit tile stands in.
      if (tile > 27) tile = randomSuitTile(rng);
      // The tile is the middle of the run, so the first or last of a suit moves one inward: 10
      // becomes 11 and gives 10, 11, 12, while 27 becomes 26 and gives 25, 26, 27. Random tiles
      // pass through here too, which is why this follows the draws.
      if (tile % 9 == 1) ++tile;
      else if (tile % 9 == 0) --tile;
      const int run[3] = {tile - 1, tile, tile + 1};
      melds.emplace_back(type, run);
    } else {
      const int single[1] = {tile};
      melds.emplace_back(type, single);
    }
  }
  return melds;
}

// ---- hand panels

void TestHandCardsPanel::init() {
  TestLayerBase::init();
  addTableBackground(*this);
  const auto self = selfAs<TestHandCardsPanel>();
  // The panel owns the controls and actions that keep these callbacks. A strong pointer in them
  // would form a cycle and keep the panel alive; a weak one lets a late callback do nothing.
  const std::weak_ptr<TestHandCardsPanel> weak = self;

  // Calls the subclass's factory, which is why this happens in init: from the base constructor a
  // virtual call would not reach the subclass.
  handCardsNode_ = newHandCardsNode();
  container_ = eng::Node::create();
  container_->setName("handContainer");
  // Taking the hand's size makes the side's anchor and scale act on the hand's own box, with the
  // melds moving along in the same container.
  container_->setContentSize(handCardsNode_->getContentSize());
  container_->setAnchorPoint(placement_.anchor);
  container_->setPosition(placement_.position);
  container_->setScale(placement_.scale);
  addChild(container_, 1);
  handCardsNode_->setAnchorPoint({0, 0});
  handCardsNode_->setPosition(0, 0);
  container_->addChild(handCardsNode_, placement_.handZ);
  pairListNode_ = newPairListNode();
  pairListNode_->setAnchorPoint({0, 0});
  pairListNode_->setPosition(0, 0);
  container_->addChild(pairListNode_, placement_.meldZ);

  // These states match the switches below, which are created as on; change both together, or a
  // switch will start out showing the wrong state.
  handCardsNode_->setSelfInSeat(true);
  handCardsNode_->setIsCardShowState(true);
  handCardsNode_->setIsCardStandState(true);
  // Null for the other three sides. They get neither touch nor the touch switch, so their text
  // inputs sit one gap higher.
  auto* own = dynamic_cast<BottomHandCardsNode*>(handCardsNode_.get());
  if (own) own->setEnableTouch(true);

  const eng::Size screen = screenSize();
  const float x = screen.width / 2.0f;
  float y = screen.height - kTitleBand - 10.0f;
  drawButton_ = ButtonHelper::createButtonWithType(kNewOrangeButton, ButtonTitle{"摸牌动画"});
  // Without a button the panel still works, and the controls below keep their places because y is
  // lowered by them and not here.
  if (drawButton_) {
    drawButton_->setName("drawAction");
    place(drawButton_, x, y, {0.5f, 0.5f}, 3);
    drawButton_->setClickedListener([weak](RZButton&) {
      if (auto panel = weak.lock()) panel->handCardsNode_->runDrawAction();
    });
  }
  // The helper captures locals by reference and is used only inside init. The listener it installs
  // outlives init, so that one copies the weak pointer and the action.
  const auto addSwitch = [&](const char* title, const char* name, auto apply) {
    y -= kControlGap;
    auto node = newSwitchButtonEx(title, true);
    node->setName(name);
    // Left anchored but shifted by half its width, so the control is centred on x.
    place(node, x - node->getContentSize().width / 2.0f, y, {0.0f, 0.5f}, 3);
    if (const auto& button = node->getSwitchButton()) {
      button->setChangeValueListener([weak, apply](RZSwitchButton& sw) {
        if (auto panel = weak.lock()) apply(*panel, sw.getOn());
      });
    }
    return node;
  };
  showSwitch_ = addSwitch("是否明着", "showSwitch",
                          [](TestHandCardsPanel& p, bool on) { p.handCardsNode_->setIsCardShowState(on); });
  standSwitch_ = addSwitch("是否立着", "standSwitch",
                           [](TestHandCardsPanel& p, bool on) { p.handCardsNode_->setIsCardStandState(on); });
  if (own) {
    touchSwitch_ = addSwitch("是否可以点击", "touchSwitch", [](TestHandCardsPanel& p, bool on) {
      // Casts again at each change, so no raw pointer from init is kept in the listener.
      if (auto* hand = dynamic_cast<BottomHandCardsNode*>(p.handCardsNode_.get())) hand->setEnableTouch(on);
    });
  }
  const auto addInput = [&](const char* title, const char* name, const char* text, auto apply) {
    y -= kControlGap;
    auto node = newInput(title, kInputWidth, text, [weak, apply](eng::EditBox&, const std::string& typed) {
      if (auto panel = weak.lock()) apply(*panel, typed);
    });
    node->setName(name);
    place(node, x - node->getContentSize().width / 2.0f, y, {0.0f, 0.5f}, 3);
    return node;
  };
  cardsInput_ = addInput("手牌列表（逗号隔开）", "cardsInput", TestTileText::kDefaultHand,
                         [](TestHandCardsPanel& p, const std::string& t) { p.updateCards(t); });
  // Applied directly because the input's callback handles typed text; this brings the node in line
  // with the default shown in the field.
  updateCards(TestTileText::kDefaultHand);
  pairsInput_ = addInput("上牌列表（逗号隔开）", "pairsInput", TestTileText::kDefaultPairs,
                         [](TestHandCardsPanel& p, const std::string& t) { p.updatePairs(t); });
  updatePairs(TestTileText::kDefaultPairs);
  y -= kControlGap;
  auto legend = place(newLabel(TestTileText::kPairLegend, kLegendSize, kTestWhite), x, y, {0.5f, 0.5f}, 3);
  legend->setName("pairLegend");

  // The effects start after the nodes have their default tiles and melds.
  runAction(eng::Sequence::create({
      eng::DelayTime::create(kEffectDelay),
      eng::CallFunc::create([weak] {
        if (auto panel = weak.lock()) panel->showEffects();
      }),
  }));
}

// Text without a usable tile hands the node an empty list.
void TestHandCardsPanel::updateCards(const std::string& text) {
  eng::logInfo("root:updateCards");
  handCardsNode_->setHandCardDataArr(TestTileText::handCards(text));
}

// Melds written with tile 0 are drawn anew each time the text is applied, so the same text can
// show different tiles.
void TestHandCardsPanel::updatePairs(const std::string& text) {
  eng::logInfo("root:updatePairs");
  pairListNode_->setPairCardDataArr(TestTileText::pairs(text, globalRandom()));
}

// Hand and melds receive the same direction, the 0 to 3 that the side's constructor passed.
void TestHandCardsPanel::showEffects() {
  handCardsNode_->handleShowHuPaiAnim(Value::map({{"isRaVaravGame", false}, {"targetDir", direction_}}));
  pairListNode_->handleShowShangPaiAnim(Value::map({{"targetDir", direction_}}));
}

// The placements of the player areas: the own hand in front of its melds here (at the table
// the melds lie in front), the top melds in front of the top hand.
TestBottomHandCardsNode::TestBottomHandCardsNode(Value params)
    : TestHandCardsPanel(std::move(params), 0, {{0.5f, 0.0f}, {kDesignW / 2.0f, 0.0f}, kDesignW / 1136.0f, 2, 1}) {}
std::shared_ptr<HandCardsNodeBase> TestBottomHandCardsNode::newHandCardsNode() { return BottomHandCardsNode::create(); }
std::shared_ptr<PairListNode> TestBottomHandCardsNode::newPairListNode() { return BottomPairListNode::create(); }

// The anchor is the bottom right corner, so the container's right edge stays 50 inside the design
// width whatever the hand's size.
TestRightHandCardsNode::TestRightHandCardsNode(Value params)
    : TestHandCardsPanel(std::move(params), 1, {{1.0f, 0.0f}, {kDesignW - 50.0f, 165.0f}, 1.0f, 1, 2}) {}
std::shared_ptr<HandCardsNodeBase> TestRightHandCardsNode::newHandCardsNode() { return RightHandCardsNode::create(); }
std::shared_ptr<PairListNode> TestRightHandCardsNode::newPairListNode() { return RightPairListNode::create(); }

// Anchored at the top centre, so halving the size leaves the upper edge 10 below the design
// height.
TestTopHandCardsNode::TestTopHandCardsNode(Value params)
    : TestHandCardsPanel(std::move(params), 2, {{0.5f, 1.0f}, {kDesignW / 2.0f, kDesignH - 10.0f}, 0.5f, 1, 2}) {}
std::shared_ptr<HandCardsNodeBase> TestTopHandCardsNode::newHandCardsNode() { return TopHandCardsNode::create(); }
std::shared_ptr<PairListNode> TestTopHandCardsNode::newPairListNode() { return TopPairListNode::create(); }

// Mirrors the right side's position but not its layers: here the hand lies in front of the melds.
TestLeftHandCardsNode::TestLeftHandCardsNode(Value params)
    : TestHandCardsPanel(std::move(params), 3, {{0.0f, 0.0f}, {50.0f, 165.0f}, 1.0f, 2, 1}) {}
std::shared_ptr<HandCardsNodeBase> TestLeftHandCardsNode::newHandCardsNode() { return LeftHandCardsNode::create(); }
std::shared_ptr<PairListNode> TestLeftHandCardsNode::newPairListNode() { return LeftPairListNode::create(); }

// ---- discard panels

TestOutCardsPanel::Data TestOutCardsPanel::sideData() {
  // Parentheses mean count and value: 13 discards of tile 12 and 14 wins of tile 2. Braces would
  // make lists of two numbers.
  return {std::vector<int>(13, 12), std::vector<int>(14, 2), 12};
}

// Has the same lengths as sideData but mixed tiles: 6 + 7 = 13 discards and 7 + 1 + 6 = 14 wins,
// so a change of tile within a list can be seen.
TestOutCardsPanel::Data TestOutCardsPanel::allData() {
  Data d;
  d.discards.assign(6, 18);
  d.discards.insert(d.discards.end(), 7, 12);
  d.wins.assign(7, 27);
  d.wins.push_back(2);
  d.wins.insert(d.wins.end(), 6, 19);
  d.breakpoint = 12;
  return d;
}

void TestOutCardsPanel::init() {
  TestLayerBase::init();
  addTableBackground(*this);
  // The tiles are converted once and every direction shows the same lists; ids that CardData
  // refuses are left out.
  std::vector<CardData> discards;
  for (int id : data_.discards) {
    if (auto tile = CardData::create(id)) discards.push_back(*tile);
  }
  std::vector<CardData> wins;
  for (int id : data_.wins) {
    if (auto tile = CardData::create(id)) wins.push_back(*tile);
  }
  const auto area = eng::Node::create();
  area->setName("outCardsArea");
  addChild(area, 1);
  for (int direction : directions_) {
    std::shared_ptr<OutCardsNodeBase> view;
    switch (direction) {
      case 0: view = BottomOutCardsNode::create(); break;
      case 1: view = RightOutCardsNode::create(); break;
      case 2: view = TopOutCardsNode::create(); break;
      // Any direction other than 0, 1 or 2 gets the left view.
      default: view = LeftOutCardsNode::create(); break;
    }
    view->setName("outCards" + std::to_string(direction));
    area->addChild(view, 1);
    view->resetData(discards, wins, data_.breakpoint, false);
    // Stored before the move below empties the local pointer. After the loop outCardsNode_ holds
    // the view of the last direction, while all_ holds each of them in order.
    all_.push_back(view);
    outCardsNode_ = std::move(view);
  }
}

// ---- the meld chooser

void TestPairGroupNode::init() {
  TestLayerBase::init();
  addTableBackground(*this);
  const eng::Size screen = screenSize();
  pairGroupNode_ = SeatPairGroupNode::create();
  pairGroupNode_->setName("pairGroup");
  // The height is scaled inversely to the design width: 300 at a width of 1136, and 266.25 at
  // 1280.
  pairGroupNode_->setPosition(screen.width / 2.0f + 440.0f, 300.0f * 1136.0f / kDesignW);
  addChild(pairGroupNode_, 2);

  const std::weak_ptr<TestPairGroupNode> weak = selfAs<TestPairGroupNode>();
  const float x = screen.width / 2.0f;
  float y = screen.height - kTitleBand - 40.0f;
  pairsInput_ = newInput("上牌列表（逗号隔开）", kInputWidth, TestTileText::kDefaultPairs,
                         [weak](eng::EditBox&, const std::string& typed) {
                           if (auto panel = weak.lock()) panel->updatePairs(typed);
                         });
  pairsInput_->setName("pairsInput");
  place(pairsInput_, x - pairsInput_->getContentSize().width / 2.0f, y, {0.0f, 0.5f}, 3);
  y -= kControlGap;
  auto legend = place(newLabel(TestTileText::kPairLegend, kLegendSize, kTestWhite), x, y, {0.5f, 0.5f}, 3);
  legend->setName("pairLegend");
  // Needs the chooser node created above, and shows the default melds before anything is typed.
  updatePairs(TestTileText::kDefaultPairs);
}

// Follows the same text rules as the hand panels; if no entry is valid, the chooser receives an
// empty list.
void TestPairGroupNode::updatePairs(const std::string& text) {
  eng::logInfo("root:updatePairs");
  pairGroupNode_->showGroup(TestTileText::pairs(text, globalRandom()), nullptr, nullptr);
}

}  // namespace mj
