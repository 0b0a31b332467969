/*
 * Turns a player's recorded payments and win tiles into the status line, the payment list and the
 * total block of the settlement screen. The kind is handed from the layer to the group and from
 * there to the card line and the detail panel; it picks the description strings and, in the panel,
 * which total block is built. The line count, the list and its cells all read the same payments(),
 * so their indexes agree as long as the row does not change in between. A row of another variant's
 * type fails the cast and shows as having no payments.
 */
#include "app/views/game/seat/settlenew/RaVaravSettle.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/IdConfig.h"
#include "app/configs/MjConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"
#include "app/views/game/seat/settlenew/SettleDetailParts.h"
#include "app/views/seat/CardNode.h"

namespace mj {

using namespace settle;

namespace {

const char* nameOf(RaVaravSettleKind kind, const char* fengKuang, const char* xueLiu, const char* xueZhan) {
  switch (kind) {
    case RaVaravSettleKind::kFengKuang: return fengKuang;
    case RaVaravSettleKind::kXueLiu: return xueLiu;
    case RaVaravSettleKind::kXueZhan: return xueZhan;
  }
  // Reached only by a value outside the three enumerators; it keeps the function from ending
  // without a result.
  return fengKuang;
}

// A function-local static, so payments() can hand out a reference even when there is no row; a
// temporary list would be gone before the caller read it.
const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& noPayments() {
  static const std::vector<RaVaravRealTimeSettlePlayerData::Ptr> none;
  return none;
}

}  // namespace

// ---- the card's line

const char* RaVaravSettleCellGameUINode::getDescription() const {
  return nameOf(kind_, "FengKuangXueZhanSettleCellGameUINode", "XueLiuChenHeSettleCellGameUINode",
                "XueZhanDaoDiSettleCellGameUINode");
}

// A row that is not of the RaVarav type leaves the card's line as it is. The text colour follows
// the win status alone, while the wording comes from the end-of-hand status, so the two can vary
// independently.
void RaVaravSettleCellGameUINode::initLayout(const SettleCellGameUIArgs& args) {
  const auto* row = dynamic_cast<const RaVaravSeatLocalSettlePlayerData*>(args.data.get());
  if (!row) return;
  const eng::Color3B colour = row->getWinStatus() == kWinStatus ? kHighlightLine : kPlainLine;
  if (args.winActionText) {
    args.winActionText->setTextColor(eng::Color4B(colour));
    args.winActionText->setString(row->getSeatEndStatus());
  }
  if (args.winActionText) showBestPoint(args);
}

// ---- the detail panel

const char* RaVaravPlayerSettleDetailNode::getDescription() const {
  return nameOf(kind_, "FengKuangXueZhanPlayerSettleDetailNode", "XueLiuChengHePlayerSettleDetailNode",
                "XueZhanDaoDiPlayerSettleDetailNode");
}

const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& RaVaravPlayerSettleDetailNode::payments() const {
  const auto* row = dynamic_cast<const RaVaravSeatLocalSettlePlayerData*>(getPlayerSettleData().get());
  return row ? row->getRealTimeSettlePlayerDataArr() : noPayments();
}

// Replaces the base grid, which pads with empty bars: here the list holds exactly one cell per
// payment. At the panel's usual size the window is 34 x 3.8 = 129.2 points high, so three rows fit
// whole and a fourth (136 points) already makes the list scroll.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newPointView(float width, float height) {
  const int count = getPointLineCount();
  setPointCellSize({width, getCellHeight()});
  auto grid = GridViewLayer::create();
  grid->setSize({width, height});
  grid->setTarget(selfAs<RaVaravPlayerSettleDetailNode>());
  grid->setColumn(1);
  grid->setCellSize({width, getCellHeight()});
  grid->setCellNumber(count);
  grid->setIsFillTopDown(true);
  grid->setOnceUpdateCellCount(-1);
  // The latest payments in view.
  grid->reloadView(count, false);
  return grid;
}

// The values set first describe an empty row: the plain bar, no name, no multiple and no gold.
// They stay when there is no line, when the line is past the end of the list or when its entry is
// null, so the cell keeps its size in each case.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newPointCell(std::optional<int> line, float width,
                                                                       float height) {
  std::string name;
  std::int64_t multiple = 0;
  // Optional, so that a payment of 0 gold still prints "0" while a row without a payment prints
  // nothing.
  std::optional<std::int64_t> gold;
  std::string from;
  const char* barImage = kRowBar;
  eng::Color3B colour = getPointLabelColor();
  const auto& list = payments();
  if (line && *line < static_cast<int>(list.size()) && list[static_cast<std::size_t>(*line)]) {
    const auto& part = *list[static_cast<std::size_t>(*line)];
    name = part.getPointName();
    multiple = part.getAllPoint();
    gold = part.getDeltaGold();
    from = part.getFromName();
    // The darker bar follows the payment's status, not the sign of its gold.
    if (part.getStatus() == kLoseStatus) {
      barImage = kPaidRowBar;
      colour = kPaidRowText;
    }
  }
  auto cell = eng::Node::create();
  cell->setContentSize({width, height});
  auto bar = rowBar(barImage, {width, 30});
  bar->setPosition(width / 2.0f, height / 2.0f);
  cell->addChild(bar, 1);
  const float y = height / 2.0f;
  cell->addChild(rowLabel(name, colour, {0.0f, 0.5f}, {70.0f, y}), 2);
  if (multiple > 0)
    cell->addChild(rowLabel(std::to_string(multiple) + "倍", colour, {0.5f, 0.5f}, {width / 2.0f, y}), 2);
  if (gold) {
    // to_string already writes the minus, so only gains need a sign added: 500 gives "+500", -500
    // gives "-500" and 0 gives a bare "0".
    const std::string text = *gold > 0 ? "+" + std::to_string(*gold) : std::to_string(*gold);
    // The amount ends at W - 160 and the other side's name starts at W - 130, so 30 points stay
    // free between them however long either text is. In a list 690 wide that is 530 and 560.
    cell->addChild(rowLabel(text, colour, {1.0f, 0.5f}, {width - 160.0f, y}), 2);
  }
  cell->addChild(rowLabel(from, colour, {0.0f, 0.5f}, {width - 130.0f, y}), 2);
  return cell;
}

// The check for win tiles comes before the choice by kind, so a XueZhanDaoDi player without win
// tiles also gets the no-win image and his gold result is not shown here.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerData* row,
                                                                             eng::Size size) {
  auto block = blockNode(size);
  if (!row || row->getWinCardDataArr().empty()) {
    block->addChild(newNoWinDataNode(size), 3);
    return block;
  }
  auto node = kind_ == RaVaravSettleKind::kXueZhan ? newWinGoldNode(size, row->getDeltaGold())
                                                   : newWinCardNode(size, row->getWinCardDataArr());
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(size.width / 2.0f, size.height / 2.0f);
  block->addChild(node, 3);
  return block;
}

std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newNoWinDataNode(eng::Size size) {
  return noWinDataNode(size);
}

// Splits the block into halves, the count centred at a quarter of the width and the tiles at three
// quarters. Each part is shrunk by its own width, so a long tile list does not make the count
// smaller.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newWinCardNode(eng::Size size,
                                                                         const std::vector<CardData>& tiles) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  auto count = newWinCountNode(static_cast<std::int64_t>(tiles.size()));
  const float countWidth = count->getContentSize().width;
  const float countLimit = size.width / 2.0f - 10.0f;
  // Only shrinks, never enlarges. In a block 630 wide the limit is 305, so a count 400 wide is
  // scaled to about 0.76.
  if (countWidth > countLimit) count->setScale(countLimit / countWidth);
  count->setPosition(size.width / 4.0f, size.height / 2.0f);
  node->addChild(count);
  auto list = newWinCardListNode(tiles);
  const float listWidth = list->getContentSize().width;
  float scale = 0.7f;
  // The list is drawn at 0.7 anyway, so a list slightly wider than half the block needs no further
  // shrinking, hence the min. With a half of 315, a list 400 wide stays at 0.7 and one 600 wide
  // drops to 0.525.
  if (listWidth > size.width / 2.0f) scale = std::min(0.7f, size.width / 2.0f / listWidth);
  list->setAnchorPoint({0.5f, 0.5f});
  list->setScale(scale);
  list->setPosition(size.width * 3.0f / 4.0f, size.height / 2.0f);
  node->addChild(list);
  return node;
}

// The caller passes the number of win tiles, so each tile counts as one win.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newWinCountNode(std::int64_t count) {
  return richLabel(imageMarkup("#table_settle_detail_word_ghl.png") + std::string(kSpace) +
                   digitsMarkup(std::to_string(count), kYellowDigits, 0.7) + std::string(kSpace) +
                   imageMarkup("#table_settle_detail_word_ci.png"));
}

// Lays the tiles out from the top left, row by row, and sizes the node to the full grid so the
// caller can scale and centre it by that size.
std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newWinCardListNode(const std::vector<CardData>& tiles) {
  auto node = eng::Node::create();
  const int count = static_cast<int>(tiles.size());
  // Must come before the row arithmetic: with no tiles, columns would be 0 and the division below
  // would fail.
  if (count == 0) return node;
  // Nine to fourteen tiles go seven to a row, so two rows come out more even: 14 gives 7 + 7
  // instead of 8 + 6. Up to eight fit in one row, and from fifteen on a row takes eight, so 20
  // tiles make rows of 8, 8 and 4.
  const int perRow = count >= 9 && count <= 14 ? 7 : 8;
  const int columns = std::min(count, perRow);
  const int rows = (count - 1) / columns + 1;
  float w = 0.0f;
  float h = 0.0f;
  for (int i = 0; i < count; ++i) {
    auto tile = CardNode::create(tiles[static_cast<std::size_t>(i)], MjConfig::kBottomHandStandShowState);
    // Each tile overwrites w and h, and the last one sizes the node, so the layout relies on all
    // tiles having the same size.
    w = tile->getContentSize().width;
    h = tile->getContentSize().height;
    const int column = i % columns + 1;
    const int row = i / columns + 1;
    tile->setAnchorPoint({0.0f, 0.0f});
    // y grows upwards, so the first row gets the highest position: with three rows it sits at 2 x
    // (h + 5) and the last at 0.
    tile->setPosition(static_cast<float>(column - 1) * w, static_cast<float>(rows - row) * (h + 5.0f));
    // Each row lies behind the row above it.
    node->addChild(tile, -row);
  }
  node->setContentSize({static_cast<float>(columns) * w, static_cast<float>(rows) * (h + 5.0f)});
  return node;
}

// A result of exactly 0 takes the winning style. The loss images of the unit carry a "2" at the
// end, so a font name such as "jinb" needs both "..._jinb.png" and "..._jinb2.png" to exist.
WinCountNodeStyle RaVaravPlayerSettleDetailNode::getWinCountNodeStyle(std::int64_t gold) const {
  const std::string& unit = getGoldFontName();
  if (gold >= 0) {
    return {kYellowDigits, "#table_settle_detail_word_gong.png", "#table_settle_detail_word_ying.png",
            "#table_settle_detail_word_" + unit + ".png"};
  }
  return {kBlueDigits, "#table_settle_detail_word_gong2.png", "#table_settle_detail_word_shu.png",
          "#table_settle_detail_word_" + unit + "2.png"};
}

std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newWinGoldNode(eng::Size size, std::int64_t gold) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  auto count = newWinGoldCountNode(gold);
  count->setPosition(size.width / 2.0f, size.height / 2.0f);
  node->addChild(count);
  return node;
}

std::shared_ptr<eng::Node> RaVaravPlayerSettleDetailNode::newWinGoldCountNode(std::int64_t gold) {
  const WinCountNodeStyle style = getWinCountNodeStyle(gold);
  // The sign is dropped because the result word and the digit colour already tell a loss: -1200
  // reads as the losing word followed by 1200 in the blue digits.
  const std::int64_t amount = gold < 0 ? -gold : gold;
  return richLabel(imageMarkup(style.firstImage) + imageMarkup(style.resultImage) + std::string(kSpace) +
                   digitsMarkup(std::to_string(amount), style.digitPrefix, 0.7) + std::string(kSpace) +
                   imageMarkup(style.unitImage));
}

// ---- group and screen

const char* RaVaravSettleCellGroup::getDescription() const {
  return nameOf(kind_, "FengKuangXueZhanSettleCellGroup", "XueLiuChengHeSettleCellGroup",
                "XueZhanDaoDiSettleCellGroup");
}

std::shared_ptr<SettleCellGameUINode> RaVaravSettleCellGroup::newGameUINode(const SettleCellGameUIArgs& args) {
  return makeView<RaVaravSettleCellGameUINode>(args, kind_);
}

std::shared_ptr<PlayerSettleDetailNodeBase> RaVaravSettleCellGroup::newPlayerSettleDetailNode(
    const PlayerSettleDetailArgs& args) {
  return makeView<RaVaravPlayerSettleDetailNode>(args, kind_);
}

const char* RaVaravSettleLayer::getDescription() const {
  return nameOf(kind_, "FengKuangXueZhanSettleLayer", "XueLiuChengHeSettleLayer", "XueZhanDaoDiSettleLayer");
}

// The kind has to be passed on here, as the group builds both the card lines and the detail panels
// from its own copy.
std::shared_ptr<SettleCellGroup> RaVaravSettleLayer::newSettleCellGroup(const SettleCellGroupArgs& args) {
  return makeView<RaVaravSettleCellGroup>(args, kind_);
}

// An id the pattern table does not know is left out, so the list can be shorter than the row's
// points; a row without points gives an empty list.
Value RaVaravSettleLayer::loggedPatternsOf(const SeatLocalSettlePlayerData& row) const {
  Value patterns = Value::list();
  for (int id : row.getPoints()) {
    if (auto pattern = RaVaravPointDataBase::create(id)) {
      patterns.push(Value::map({{"name", pattern->name}, {"point", pattern->point}}));
    }
  }
  return patterns;
}

}  // namespace mj
