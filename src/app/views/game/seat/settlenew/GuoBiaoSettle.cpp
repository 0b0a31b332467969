/*
 * Builds the settlement views of two tables, ErRen and DaZhong, from one set of classes. The layer
 * hands its kind to the cell group, which hands it on to the card line and the detail node. The
 * kind picks the description names, whether the card shows a multiplied total, and whether the
 * total block has a doubling row. The card line works out its multiplier itself, while the detail
 * shows the totals and factors stored in the row.
 */
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"

#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/views/game/seat/settlenew/SettleDetailParts.h"

namespace mj {

using namespace settle;

namespace {

// Any kind other than kErRen is handled as DaZhong, so a new kind would take the DaZhong names and
// layout.
bool isErRen(GuoBiaoSettleKind kind) { return kind == GuoBiaoSettleKind::kErRen; }

// A count of 3 gives 8. Zero, negative counts and counts of 62 or more give 1, which keeps the
// shift within a signed 64-bit value.
std::int64_t powerOfTwo(int count) { return count > 0 && count < 62 ? (std::int64_t{1} << count) : 1; }

}  // namespace

// ---- the card's line

const char* GuoBiaoSettleCellGameUINode::getDescription() const {
  return isErRen(kind_) ? "ErRenSettleCellGameUINode" : "DaZhongSettleCellGameUINode";
}

void GuoBiaoSettleCellGameUINode::initLayout(const SettleCellGameUIArgs& args) {
  // A row of another type leaves the card as it was, without the best-point display.
  const auto* row = dynamic_cast<const GuoBiaoSeatLocalSettlePlayerData*>(args.data.get());
  if (!row) return;
  std::string text = row->getWinActionName();
  eng::Color3B colour = kPlainLine;
  // Only a winner with a named action gets the highlight and the fans; for others the action name,
  // possibly empty, is shown plain.
  if (row->getWinStatus() == kWinStatus && !text.empty()) {
    colour = kHighlightLine;
    // A missing doubling count or task multiplier counts as 0.
    const std::int64_t multiplier =
        (row->getDoubleCount() ? powerOfTwo(*row->getDoubleCount()) : 1) * row->getTaskTimes().value_or(0);
    const std::int64_t all = row->getAllPoint();
    // With 10 fans, a doubling count of 2 and a task multiplier of 3, the factor is 4 x 3 = 12 and
    // the card reads "共计120番". With no task multiplier the factor is 0, so the card falls back to
    // "合计10番" even when there were doublings.
    if (isErRen(kind_) && multiplier > 1) {
      text += "  共计" + std::to_string(all * multiplier) + "番";
    } else {
      text += "  合计" + std::to_string(all) + "番";
    }
  }
  if (args.winActionText) {
    args.winActionText->setTextColor(eng::Color4B(colour));
    args.winActionText->setString(text);
  }
  showBestPoint(args);
}

// ---- the detail panel

const char* GuoBiaoPlayerSettleDetailNode::getDescription() const {
  return isErRen(kind_) ? "ErRenPlayerSettleDetailNode" : "DaZhongPlayerSettleDetailNode";
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newPointCell(std::optional<int> line, float width,
                                                                       float height) {
  auto cell = eng::Node::create();
  cell->setContentSize({width, height});
  auto bar = rowBar(kRowBar, {244, 30});
  bar->setPosition(width / 2.0f, height / 2.0f);
  cell->addChild(bar, 1);
  const auto& row = getPlayerSettleData();
  // Without a valid line or player data the cell is just an empty bar.
  if (line && row && *line < static_cast<int>(row->getPointDataArr().size())) {
    const PointDataBase& pattern = row->getPointDataArr()[static_cast<std::size_t>(*line)];
    const eng::Color3B colour = getPointLabelColor();
    // Name and fans are anchored to opposite ends, 95 either side of the middle. The bar is 244
    // wide, so each keeps 27 from its edge and grows inwards as the text gets longer.
    cell->addChild(rowLabel(pattern.name, colour, {0.0f, 0.5f}, {width / 2.0f - 95.0f, height / 2.0f}), 2);
    cell->addChild(
        rowLabel(std::to_string(pattern.point) + "番", colour, {1.0f, 0.5f}, {width / 2.0f + 95.0f, height / 2.0f}), 2);
  }
  return cell;
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newSettleTotalNode(const SeatLocalSettlePlayerData* row,
                                                                             eng::Size size) {
  auto block = blockNode(size);
  // A missing row and a row without patterns both show the no-win block.
  if (!row || row->getPointDataArr().empty()) {
    block->addChild(newNoWinDataNode(size), 3);
    return block;
  }
  const std::int64_t all = row->getAllPoint();
  const std::int64_t sum = row->getSumTimes();
  // Equal numbers mean that no factor changed the total, so one centred figure is enough.
  // Otherwise the fans and their factors go on the left and the final product on the right.
  if (all == sum) {
    auto node = newAllPointNode(all);
    node->setPosition(size.width / 2.0f, size.height / 2.0f);
    block->addChild(node, 3);
    return block;
  }
  auto product = newSumTimesNode(sum);
  const float width = product->getContentSize().width;
  // Shrinks the product to at most half the block: in a block 600 wide, a product of 400 is scaled
  // by 0.75 to 300. The width is measured before scaling, and narrower products are not enlarged.
  if (width > size.width / 2.0f) product->setScale(size.width / 2.0f / width);
  anchorAt(*product, {1.0f, 0.5f});
  product->setPosition(size.width - 20.0f, size.height / 2.0f);
  block->addChild(product, 3);
  // The defaults for missing values are the ones that hide a row: a count of 0 drops the doubling
  // row and a multiplier of 1 drops the task row.
  auto heji = newHejiNode({275.0f, size.height}, all, row->getDoubleCount().value_or(0), row->getDoubleTimes(),
                          row->getTaskTimes().value_or(1));
  heji->setAnchorPoint({0.0f, 0.5f});
  heji->setPosition(25.0f, size.height / 2.0f);
  block->addChild(heji, 3);
  return block;
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newNoWinDataNode(eng::Size size) {
  return noWinDataNode(size);
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newAllPointNode(std::int64_t allPoint) {
  return richLabel(imageMarkup("#table_settle_detail_word_hj.png") + std::string(kSpace) +
                   digitsMarkup(std::to_string(allPoint), kYellowDigits, 1.0) + std::string(kSpace) +
                   imageMarkup("#table_settle_detail_word_fan.png"));
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newSumTimesNode(std::int64_t sumTimes) {
  return richLabel(imageMarkup("#table_settle_detail_word_gong.png") + std::string(kSpace) +
                   digitsMarkup(std::to_string(sumTimes), kYellowDigits, 1.0) + std::string(kSpace) +
                   imageMarkup("#table_settle_detail_word_fan.png"));
}

// Stacks up to three rows by share of the height: the fans at 0.73, doublings at 0.43, task
// multiplier at 0.19. The factors are shown as passed in; doubleTimes is not checked against
// doubleCount.
std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newHejiNode(eng::Size size, std::int64_t allPoint,
                                                                      int doubleCount, std::int64_t doubleTimes,
                                                                      std::int64_t taskTimes) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  const float h = size.height;
  auto all = newSmallAllPointNode(allPoint);
  all->setPosition(0.0f, 0.73f * h);
  node->addChild(all, 3);
  // DaZhong players cannot double.
  const bool doublingRow = isErRen(kind_) && doubleCount > 0;
  if (doublingRow) {
    auto count = newDoubleCountNode(doubleCount);
    anchorAt(*count, {0.0f, 0.5f});
    count->setPosition(5.0f, 0.43f * h);
    node->addChild(count, 3);
    auto times = newDoubleTimesNode(doubleTimes);
    anchorAt(*times, {1.0f, 0.5f});
    times->setPosition(270.0f, 0.43f * h);
    node->addChild(times, 3);
  }
  // A multiplier of 1 changes nothing and gets no row. When there is no doubling row the task row
  // moves up from 0.19 to 0.43 of the height, so no gap is left.
  if (taskTimes > 1) {
    const float y = (doublingRow ? 0.19f : 0.43f) * h;
    auto title = newTaskTitleNode();
    title->setScale(0.7f);
    anchorAt(*title, {0.0f, 0.5f});
    title->setPosition(5.0f, y);
    node->addChild(title, 3);
    auto times = newTaskTimesNode(taskTimes);
    anchorAt(*times, {1.0f, 0.5f});
    times->setPosition(270.0f, y);
    node->addChild(times, 3);
  }
  const eng::Rect cap = isErRen(kind_) ? eng::Rect{11, 45, 1, 40} : eng::Rect{11, 50, 1, 40};
  // Added last but drawn beneath the rows, since its order is 1 against their 3. It is fixed at
  // 275 wide around 137.5, matching the width newSettleTotalNode passes; another width would not
  // move or stretch it, nor the right-hand figures at 270.
  node->addChild(newScale9Sprite("#alert_bg_gradual_32.png", 137.5f, h / 2.0f - 25.0f, eng::Size{275, 70}, cap), 1);
  return node;
}

// Parts are placed around the row's own origin at its left middle, and no content size is set. The
// caller therefore positions it directly, without the anchoring used for the other rows.
std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newSmallAllPointNode(std::int64_t allPoint) {
  auto row = eng::Node::create();
  auto word = newSprite("#table_settle_detail_word_hj.png");
  word->setAnchorPoint({0.0f, 0.5f});
  word->setPosition(8.0f, 0.0f);
  row->addChild(word);
  row->addChild(newSprite("#table_settle_detail_word_fan.png", 250.0f, 0.0f));
  auto digits = richLabel(digitsMarkup(std::to_string(allPoint), kYellowDigits, 0.7));
  digits->setPosition(163.0f, 5.0f);
  row->addChild(digits);
  return row;
}

// Shows the number of doublings, for example 3; the factor they lead to is a separate label at the
// right of the same row.
std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newDoubleCountNode(int count) {
  return richLabel(imageMarkup("#table_settle_detail_word_jb.png", 0.7) + std::string(kSpace) +
                   digitsMarkup(std::to_string(count), kYellowDigits, 0.45) + std::string(kSpace) +
                   imageMarkup("#table_settle_detail_word_ci.png", 0.7));
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newDoubleTimesNode(std::int64_t times) {
  return richLabel(imageMarkup("#font_num_yellow_x.png", 0.25) +
                   digitsMarkup(std::to_string(times), kYellowDigits, 0.42));
}

// Returned at full size; newHejiNode scales it to 0.7 to go with the other small words.
std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newTaskTitleNode() {
  return newSprite("#table_settle_detail_word_pjrw.png");
}

std::shared_ptr<eng::Node> GuoBiaoPlayerSettleDetailNode::newTaskTimesNode(std::int64_t times) {
  return richLabel(imageMarkup("#font_num_yellow_x.png", 0.25) +
                   digitsMarkup(std::to_string(times), kYellowDigits, 0.42));
}

// ---- group and screen

const char* GuoBiaoSettleCellGroup::getDescription() const {
  return isErRen(kind_) ? "ErRenSettleCellGroup" : "DaZhongSettleCellGroup";
}

// The kind has to be passed along here and in the two factories below, because each view keeps its
// own copy to choose its name and layout.
std::shared_ptr<SettleCellGameUINode> GuoBiaoSettleCellGroup::newGameUINode(const SettleCellGameUIArgs& args) {
  return makeView<GuoBiaoSettleCellGameUINode>(args, kind_);
}

std::shared_ptr<PlayerSettleDetailNodeBase> GuoBiaoSettleCellGroup::newPlayerSettleDetailNode(
    const PlayerSettleDetailArgs& args) {
  return makeView<GuoBiaoPlayerSettleDetailNode>(args, kind_);
}

const char* GuoBiaoSettleLayer::getDescription() const {
  return isErRen(kind_) ? "ErRenSettleLayer" : "DaZhongSettleLayer";
}

std::shared_ptr<SettleCellGroup> GuoBiaoSettleLayer::newSettleCellGroup(const SettleCellGroupArgs& args) {
  return makeView<GuoBiaoSettleCellGroup>(args, kind_);
}

}  // namespace mj
