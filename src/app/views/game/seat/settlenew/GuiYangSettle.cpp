/*
 * Builds the GuiYang settlement from the scoring lines each player row carries: the win line on
 * the card, the detail list with its total, and the panel with the flipped tile. The layer creates
 * the cell group, which creates the card line and the detail node. The card line sorts the row's
 * scoring lines by point id and writes them back to the row, so code that reads the row afterwards
 * sees that order. The tile panel is built hidden by newGameUI and revealed later by showGameUI.
 */
#include "app/views/game/seat/settlenew/GuiYangSettle.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/seat/settlenew/SettleDetailParts.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"
#include "app/views/seat/CardNode.h"
#include "engine/actions/Actions.h"

namespace mj {

using namespace settle;

namespace {

// One static empty list, so lines() can return a reference that stays valid when there is no
// GuiYang row.
const GuiYangZhuoJiSeatLocalSettlePlayerData::Rows& noLines() {
  static const GuiYangZhuoJiSeatLocalSettlePlayerData::Rows none;
  return none;
}

// These two ranges adjoin and start right after the last winning id, 2012, so an id is a way of
// winning, a chicken or a gang bean, but not two of them. They decide which lines show a count.
bool isChicken(int id) { return id >= 2013 && id <= 2021; }
bool isGangBean(int id) { return id >= 2022 && id <= 2027; }

}  // namespace

// Each highlighted way has one base id and a block of its own: 2002 and 2203 both give "自摸". The
// plain way has only the run 2005 to 2012. Ids between the blocks, such as 2150, give nothing, and
// the caller then goes on to the next line.
std::optional<GuiYangWinWay> guiYangWinWayOf(int id) {
  if (id == 2001 || (id >= 2100 && id <= 2147)) return GuiYangWinWay{"天听", true};
  if (id == 2002 || (id >= 2200 && id <= 2207)) return GuiYangWinWay{"自摸", true};
  if (id == 2003 || (id >= 2300 && id <= 2307)) return GuiYangWinWay{"抢杠胡", true};
  if (id == 2004 || (id >= 2400 && id <= 2407)) return GuiYangWinWay{"热炮", true};
  if (id >= 2005 && id <= 2012) return GuiYangWinWay{"捉炮", false};
  return std::nullopt;
}

// ---- the card's line

void GuiYangZhuoJiSettleCellGameUINode::initLayout(const SettleCellGameUIArgs& args) {
  // A row of another type leaves the card untouched, the best-point display included.
  auto* row = dynamic_cast<GuiYangZhuoJiSeatLocalSettlePlayerData*>(args.data.get());
  if (!row) return;
  std::string text;
  bool highlighted = false;
  if (!row->getShowDataArr().empty()) {
    // Sorts a copy and stores it back in the row. The sort is stable, so lines with equal ids keep
    // their order, and null entries count as id 0 and come first.
    auto lines = row->getShowDataArr();
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
      return (a ? a->getPointData().id : 0) < (b ? b->getPointData().id : 0);
    });
    row->setShowDataArr(lines);
    for (const auto& line : row->getShowDataArr()) {
      // Paid lines are skipped, so a player who paid for another's win is not labelled as having
      // won. The lowest received id that names a way decides: with 2013 and 2002 received, 2002
      // comes first and the text is "自摸".
      if (!line || !line->getStatus()) continue;
      if (auto way = guiYangWinWayOf(line->getPointData().id)) {
        text = way->text;
        highlighted = way->highlighted;
        break;
      }
    }
  }
  // Reached with no received winning line, also when the row has no lines at all. The text stays
  // empty if there is no seat data or the player's cards are not of the GuiYang type.
  if (text.empty()) {
    if (auto seat = settleViewServices().seatData()) {
      auto cards =
          std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(seat->getPlayerCardsDataWithUid(row->getUid()));
      if (cards) text = cards->getIsJiaoZui() ? "叫嘴" : "未叫嘴";
    }
  }
  if (args.winActionText) {
    args.winActionText->setTextColor(eng::Color4B(highlighted ? kHighlightLine : kPlainLine));
    args.winActionText->setString(text);
  }
  showBestPoint(args);
}

// ---- the detail panel

const GuiYangZhuoJiSeatLocalSettlePlayerData::Rows& GuiYangZhuoJiPlayerSettleDetailNode::lines() const {
  const auto* row = dynamic_cast<const GuiYangZhuoJiSeatLocalSettlePlayerData*>(getPlayerSettleData().get());
  return row ? row->getShowDataArr() : noLines();
}

// A single-column grid whose cell count comes from the same lines() that newPointCell indexes. If
// the list changes in length afterwards, the grid needs a new count and a reload.
std::shared_ptr<eng::Node> GuiYangZhuoJiPlayerSettleDetailNode::newPointView(float width, float height) {
  setPointCellSize({width, getCellHeight()});
  auto grid = GridViewLayer::create();
  grid->setSize({width, height});
  grid->setTarget(selfAs<GuiYangZhuoJiPlayerSettleDetailNode>());
  grid->setColumn(1);
  grid->setCellSize({width, getCellHeight()});
  grid->setCellNumber(getPointLineCount());
  grid->setIsFillTopDown(true);
  grid->reloadView();
  return grid;
}

std::shared_ptr<eng::Node> GuiYangZhuoJiPlayerSettleDetailNode::newPointCell(std::optional<int> index, float width,
                                                                             float height) {
  auto cell = eng::Node::create();
  cell->setContentSize({width, height});
  const auto& list = lines();
  // No index, an index past the end or a null entry gives no line; the cell then keeps just its
  // plain bar.
  const GuiYangZhuoJiLocalSettlePlayerShowData* line =
      index && *index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(*index)].get() : nullptr;
  const bool pays = line && !line->getStatus();
  const eng::Color3B colour = pays ? kPaidRowText : getPointLabelColor();
  auto bar = rowBar(pays ? kPaidRowBar : kRowBar, {0.88f * width, 30.0f});
  bar->setPosition(width / 2.0f, height / 2.0f);
  cell->addChild(bar, 1);
  if (!line) return cell;
  const float y = height / 2.0f;
  const int id = line->getPointData().id;
  bar->addChild(rowLabel(line->getPointData().name, colour, {0.0f, 0.5f}, {30.0f, y}), 2);
  // Only ids 2013 to 2027 show a count; for a win or another line the column stays blank.
  if (isChicken(id) || isGangBean(id)) {
    bar->addChild(
        rowLabel(std::to_string(line->getNum()) + (isChicken(id) ? "只" : "个"), colour, {0.0f, 0.5f}, {242.0f, y}), 2);
  }
  // The sign comes from the line's status and not from the number: a paid line of 3 reads "-3番", a
  // received one "+3番".
  bar->addChild(rowLabel(std::string(pays ? "-" : "+") + std::to_string(line->getAllPoint()) + "番", colour,
                         {0.0f, 0.5f}, {344.0f, y}),
                2);
  bar->addChild(rowLabel(line->getFromName(), colour, {0.5f, 0.5f}, {516.0f, y}), 2);
  return cell;
}

std::shared_ptr<eng::Node> GuiYangZhuoJiPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerData* row,
                                                                                   eng::Size size) {
  auto block = blockNode(size);
  // The total comes from the row passed in, while the check for lines looks at this node's own
  // player data. A player whose lines cancel out still has lines, so he gets a total of 0 and not
  // the no-win block.
  if (!row || lines().empty()) {
    block->addChild(newNoWinDataNode(size), 3);
    return block;
  }
  auto node = newAllPointNode(row->getAllPoint());
  node->setPosition(size.width / 2.0f, size.height / 2.0f);
  block->addChild(node, 3);
  return block;
}

std::shared_ptr<eng::Node> GuiYangZhuoJiPlayerSettleDetailNode::newNoWinDataNode(eng::Size size) {
  return noWinDataNode(size);
}

std::shared_ptr<eng::Node> GuiYangZhuoJiPlayerSettleDetailNode::newAllPointNode(std::int64_t netPoints) {
  addPlist(kFontNumYellowSheet);
  // The minus sign stays in the digit text: -12 is drawn as "-12" with the blue pictures, while 0
  // and above use the yellow ones.
  const char* prefix = netPoints < 0 ? kBlueDigits : kYellowDigits;
  return richLabel(imageMarkup("#table_settle_detail_word_hj.png") + std::string(kSpace) +
                   digitsMarkup(std::to_string(netPoints), prefix, 1.0) + std::string(kSpace) +
                   imageMarkup("#table_settle_detail_word_fan.png"));
}

// ---- group and screen

std::shared_ptr<SettleCellGameUINode> GuiYangZhuoJiSettleCellGroup::newGameUINode(const SettleCellGameUIArgs& args) {
  return makeView<GuiYangZhuoJiSettleCellGameUINode>(args);
}

std::shared_ptr<PlayerSettleDetailNodeBase> GuiYangZhuoJiSettleCellGroup::newPlayerSettleDetailNode(
    const PlayerSettleDetailArgs& args) {
  return makeView<GuiYangZhuoJiPlayerSettleDetailNode>(args);
}

std::shared_ptr<SettleCellGroup> GuiYangZhuoJiSettleLayer::newSettleCellGroup(const SettleCellGroupArgs& args) {
  return makeView<GuiYangZhuoJiSettleCellGroup>(args);
}

// Returns null when no tile was flipped. Otherwise it finds the free strip first, then scales the
// picture to it, and sizes the panel last, once the label's width is known.
std::shared_ptr<eng::Node> GuiYangZhuoJiSettleLayer::newGameUI(const SettleLayerArgs& args) {
  const int tile = args.zhuoJiId.value_or(0);
  if (tile <= 0) return nullptr;
  addPlist(CardNode::kSheet);
  const eng::Size screen = screenSize();
  // The panel stands in the strip above the cards, right of the return arrow: along the bottom
  // the own hand, laid open at the end of the hand, reaches from edge to edge and the panel
  // would hide its first tiles; the strip is lower than the tile picture, which is drawn smaller
  // to fit it (the label keeps its size).
  float cardsTop = screen.height / 2.0f + 30.0f;
  // Cards are taken as centred 30 above the middle of the screen, and the tallest group sets the
  // edge. On a screen 720 high, a group 400 high puts it at 360 + 30 + 200 = 590. Only groups that
  // already exist at this point count.
  for (const auto& group : getCellGroups())
    cardsTop = std::max(cardsTop, screen.height / 2.0f + 30.0f + group->getContentSize().height / 2.0f);
  // It starts right of the return arrow and of the table's top-left corner, whose badge (the
  // rank-match badge, a gift package) fills the corner up to the west player's head and shows
  // through the dimmer; it stands above that head's top.
  const eng::Rect westHead = GameManagerPlayerLayer::getHeadNodeRect(kLeftIndex);
  // Takes whichever reaches further right, the left edge of the west head or the right edge of the
  // return button. The button is optional.
  float left = westHead.getMinX();
  if (const auto& back = getReturnBtn())
    left = std::max(left, back->getPositionX() + back->getContentSize().width / 2.0f);
  left += kChickenPanelGap / 2.0f;
  cardsTop = std::max(cardsTop, westHead.getMaxY());
  // Continuing the example, 720 - 590 - 6 leaves a strip of 124. The clamp at 0 keeps the
  // picture's scale from turning negative when the cards or the head reach the top.
  const float stripHeight = std::max(0.0f, screen.height - cardsTop - 2.0f * kChickenPanelInset);

  auto panel = eng::Node::create();
  panel->setName("chickenPanel");
  // Stays hidden until the delayed action of showGameUI turns it on.
  panel->setVisible(false);
  panel->setPosition(left, cardsTop + kChickenPanelInset);
  // The tile picture: glow, tile and face as drawn at full size around (68, 68), whose box runs
  // from (8, -8) to (128, 144); scaled to the strip and moved so that box starts at the origin.
  const float scale = std::min(1.0f, stripHeight / kChickenIconBox.size.height);
  // Maps a point of the full-size drawing into the panel. At scale 0.5 the middle (68, 68) lands
  // at ((68 - 8) x 0.5, (68 + 8) x 0.5) = (30, 38). Sprite scales have to be multiplied by the
  // same factor, or the layers drift apart.
  auto at = [scale](float x, float y) {
    return eng::Vec2{(x - kChickenIconBox.origin.x) * scale, (y - kChickenIconBox.origin.y) * scale};
  };
  const eng::Vec2 middle = at(68.0f, 68.0f);
  auto glow = newSprite("#table_settle_icon_mj_glow.png", middle.x, middle.y);
  glow->setScale(0.8f * scale);
  panel->addChild(glow, 1);
  auto back = newSprite("#table_settle_icon_mj.png", middle.x, middle.y);
  back->setScale(2.3f * scale);
  panel->addChild(back, 2);
  char face[32];
  // Tile numbers are padded to two digits, 5 becoming "05". Even a ten-digit number fits the
  // buffer.
  std::snprintf(face, sizeof face, "#majiang_1_%02d.png", tile);
  const eng::Vec2 facePlace = at(68.0f, 72.0f);
  auto faceSprite = newSprite(face, facePlace.x, facePlace.y);
  faceSprite->setScale(0.65f * scale);
  faceSprite->setName("chicken_face");
  panel->addChild(faceSprite, 3);
  LabelParams p;
  p.text = "翻牌鸡";
  // Small enough for the panel to end before the top player's hand laid open along the top.
  p.size = 26.0f;
  p.color = eng::Color4B{247, 245, 95, 255};
  p.valign = eng::TextVAlignment::Bottom;
  auto label = newRZLable(p);
  label->setName("chickenLabel");
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(kChickenIconBox.size.width * scale + kChickenPanelGap, stripHeight / 2.0f);
  panel->addChild(label, 3);
  // Width runs to the end of the label, so it has to be set after the label has its text and
  // position.
  panel->setContentSize({label->getPositionX() + label->getContentSize().width, stripHeight});
  addChild(panel, 10);
  return panel;
}

void GuiYangZhuoJiSettleLayer::showGameUI() {
  const auto& panel = getGameUINode();
  if (!panel) return;
  // The panel owns the running action, and the action owns this callback. A strong pointer here
  // would make the panel keep itself alive until the action ended.
  std::weak_ptr<eng::Node> weak = panel;
  panel->runAction(eng::Sequence::create({eng::DelayTime::create(kChickenDelay), eng::CallFunc::create([weak] {
                                            if (auto p = weak.lock()) p->setVisible(true);
                                          })}));
}

// Lists the received lines in the order the row holds them, leaving out null and paid ones. A row
// of another type gives an empty list.
Value GuiYangZhuoJiSettleLayer::loggedPatternsOf(const SeatLocalSettlePlayerData& row) const {
  Value patterns = Value::list();
  const auto* guiYang = dynamic_cast<const GuiYangZhuoJiSeatLocalSettlePlayerData*>(&row);
  if (!guiYang) return patterns;
  for (const auto& line : guiYang->getShowDataArr()) {
    if (!line || !line->getStatus()) continue;
    patterns.push(Value::map({{"name", line->getPointData().name}, {"point", line->getAllPoint()}}));
  }
  return patterns;
}

}  // namespace mj
