/*
 * Three hint panels read one hint table and the stored counters. In the two id panels the id box
 * is the single source of the current hint: the step buttons write a wrapped number into it, and
 * doAction reads it back through currentRow. The condition panel sends that row through the shared
 * condition checker and lists its log, while the hint panel hands the row's text to the toast
 * node. The counter panel has no id box; it turns the store into text lines and builds them anew
 * after a reset.
 */
#include "app/views/test/table/TestGameToastPanels.h"

#include <algorithm>
#include <cmath>

#include "app/configs/SettingKeyConfig.h"
#include "app/models/gameToast/GameToastConditionUtil.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

namespace {

std::string numberText(double x) { return Value(x).toString(); }

}  // namespace

// ---- the id row

double TestGameToastIdLayerBase::cycle(double x, std::size_t n) {
  // Without rows there is nothing to wrap into, and fmod by zero would give NaN, so x comes back
  // unchanged.
  if (n == 0) return x;
  const double count = static_cast<double>(n);
  // fmod keeps the sign of its first operand, hence the correction below. With n = 5, x = 0 gives
  // -1, then 4, then 5; x = 6 gives 0, then 1; x = 2.5 stays 2.5.
  double m = std::fmod(x - 1.0, count);
  if (m < 0) m += count;
  return m + 1.0;
}

float TestGameToastIdLayerBase::rowY() const { return screenSize().height - kTitleBand - 20.0f; }

// Builds the row without calling doAction. The derived init methods do that as their last step,
// once the nodes doAction fills exist.
void TestGameToastIdLayerBase::init() {
  TestLayerBase::init();
  const auto self = selfAs<TestGameToastIdLayerBase>();
  idInput_ = newInput("TOAST ID", kIdBoxWidth, "1");
  idInput_->setName("toastIdInput");
  // The input is anchored at its bottom left corner, so half its height is taken off to centre it
  // on the line the buttons are centred on.
  place(idInput_, 40.0f, rowY() - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f}, 3);
  float x = 40.0f + idInput_->getContentSize().width + 40.0f;
  frontButton_ = place(newButton("上一个", kButtonFontSize), x, rowY(), {0.0f, 0.5f}, 3);
  frontButton_->setName("toastFront");
  onClick(*frontButton_, self, &TestGameToastIdLayerBase::frontOnClicked);
  x += frontButton_->getContentSize().width + 40.0f;
  nextButton_ = place(newButton("下一个", kButtonFontSize), x, rowY(), {0.0f, 0.5f}, 3);
  nextButton_->setName("toastNext");
  onClick(*nextButton_, self, &TestGameToastIdLayerBase::nextOnClicked);
}

// Infinity counts as no number too: fmod would turn it into NaN, which must not reach the integer
// cast in currentRow.
double TestGameToastIdLayerBase::typedId() const {
  const auto n = Value(idInput_ ? idInput_->getText() : std::string()).toNumber();
  return n && std::isfinite(*n) ? *n : 1.0;
}

// The id wraps by the number of rows but is then looked up as an id, so a gap in the ids gives
// nothing. With 10 rows, 11 finds id 1, and 2.5 is turned away before the cast could cut it to 2.
std::optional<excel::HintRow> TestGameToastIdLayerBase::currentRow() const {
  const double id = cycle(typedId(), table_.rows().size());
  if (id != std::floor(id)) return std::nullopt;
  const excel::HintRow* row = table_.find(static_cast<std::int64_t>(id));
  return row ? std::optional<excel::HintRow>(*row) : std::nullopt;
}

// The wrapped number must be in the input before doAction, which takes its id from there. With 10
// rows, a step back from 1 gives 0, and the input shows 10.
void TestGameToastIdLayerBase::step(double delta) {
  const double id = cycle(typedId() + delta, table_.rows().size());
  idInput_->setText(numberText(id));
  doAction();
}

void TestGameToastIdLayerBase::frontOnClicked() { step(-1.0); }
void TestGameToastIdLayerBase::nextOnClicked() { step(1.0); }

// ---- the condition log

void TestGameToastConditionLayer::init() {
  TestGameToastIdLayerBase::init();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestGameToastConditionLayer>();
  checkButton_ = place(newButton("检  查", kButtonFontSize), screen.width - 40.0f, rowY(), {1.0f, 0.5f}, 3);
  checkButton_->setName("toastCheck");
  onClick(*checkButton_, self, &TestGameToastConditionLayer::actionOnClicked);
  const eng::Size area{screen.width, screen.height - kTopBand - kTitleBand};
  auto white = eng::LayerColor::create({255, 255, 255, 255}, area.width, area.height);
  white->setName("toastLogBackdrop");
  white->setPosition(0.0f, 0.0f);
  addChild(white, 1);
  grid_ = GridViewLayer::create();
  grid_->setName("toastLog");
  grid_->setTarget(self);
  grid_->setColumn(1);
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({area.width - 20.0f, kCellHeight});
  grid_->setCellPaddingSize({0.0f, 2.0f});
  grid_->setViewPaddingRect({10.0f, 10.0f, 10.0f, 10.0f});
  grid_->setSize(area);
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 2);
  // Comes last because doAction skips the reload while there is no grid.
  doAction();
}

// When no row matches, the lines stay empty and the grid is reloaded with no cells, so an earlier
// result does not linger.
void TestGameToastConditionLayer::doAction() {
  lines_.clear();
  auto& util = GameToastConditionUtil::shared();
  // The checker is shared, so its log may hold lines of earlier checks; clearing it first leaves
  // those of the two calls below.
  util.clearLog();
  if (const auto row = currentRow()) {
    util.checkConfigForShow(*row, {}, true);
    util.checkConfigForHide(*row, {}, true);
    lines_ = util.getLog();
  }
  if (grid_) {
    grid_->setCellNumber(static_cast<int>(lines_.size()));
    grid_->reloadView();
  }
}

// The grid counts cells from 1, so index 1 shows lines_[0]. An index outside the lines gets a bare
// bar instead of reading past the vector.
std::shared_ptr<eng::Node> TestGameToastConditionLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const eng::Size cell = grid.getCellSize();
  auto bar = eng::LayerColor::create({225, 225, 225, 255}, cell.width, cell.height);
  bar->setName("toastLogLine");
  if (index >= 1 && index <= static_cast<int>(lines_.size())) {
    auto label = newLabel(lines_[static_cast<std::size_t>(index - 1)], 22.0f, kTestBlack);
    label->setDimensions(cell.width - 20.0f, 0.0f);
    label->setPosition(10.0f, cell.height / 2.0f);
    bar->addChild(label, 1);
  }
  return bar;
}

// ---- the hint node

void TestGameToastUILayer::init() {
  TestGameToastIdLayerBase::init();
  const eng::Size screen = screenSize();
  if (auto bg = eng::Sprite::create(kTestTableBackground)) {
    bg->setName("tableBackground");
    bg->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(bg, 0);
  }
  toastNode_ = GameToastNode::create();
  toastNode_->setName("gameToast");
  toastNode_->setPosition(kToastPlace);
  addChild(toastNode_, 2);
  doAction();
}

// With no matching row the node keeps the text it had, unlike the condition panel, which empties
// its list.
void TestGameToastUILayer::doAction() {
  const auto row = currentRow();
  if (!row || !toastNode_) return;
  toastNode_->updateToastLabel(row->content);
  toastNode_->doScaleMaxAmin();
}

// ---- the stored counters

std::vector<std::string> TestGameToastLocalDataLayer::lineTexts() const {
  std::vector<std::string> lines;
  lines.push_back("每日最小化次数:" + getValue(kCountToastMinTimes, Value(0)).toString());
  const Value limits = getValue(kToastIdLimitTimes, Value::map());
  // A stored value that is not a map has no entries to walk, so the shrink count stays the one
  // line.
  if (!limits.isMap()) return lines;
  const auto& rows = table_.rows();
  for (const auto& [key, entry] : limits.entries()) {
    // The hint at the position the id gives; none when the position is outside the rows.
    std::string name = "nil";
    const auto at = Value(key).toNumber();
    // The bounds and whole-number tests come before the cast and the index. Key "3" names rows[2];
    // "0", "2.5" or a word keeps "nil", and the counter is still listed.
    if (at && *at >= 1 && *at <= static_cast<double>(rows.size()) && *at == std::floor(*at)) {
      name = rows[static_cast<std::size_t>(*at) - 1].name;
    }
    lines.push_back("Toast Id:" + key + ", 事件：" + name + ",剩余次数:" + entry["remainTimes"].toString() +
                    "，当前局次数:" + entry["curGameTimes"].toString());
  }
  return lines;
}

void TestGameToastLocalDataLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestGameToastLocalDataLayer>();
  resetButton_ = place(newButton("重置", 60.0f), screen.width - 20.0f, screen.height - kTitleBand, {1.0f, 1.0f}, 3);
  resetButton_->setName("toastReset");
  onClick(*resetButton_, self, &TestGameToastLocalDataLayer::resetOnClicked);
  list_ = eng::ScrollView::create({screen.width, screen.height - 100.0f});
  list_->setName("toastDataList");
  list_->setDirection(eng::ScrollDirection::Vertical);
  list_->setBounceable(true);
  place(list_, 0.0f, 0.0f, {0.0f, 0.0f}, 2);
  // Must follow the creation of list_, which buildLines uses without a null check.
  buildLines();
}

// Also runs after a reset, so it first drops the old labels; otherwise new lines would be drawn
// over them.
void TestGameToastLocalDataLayer::buildLines() {
  if (auto container = list_->getContainer()) container->removeAllChildren();
  const std::vector<std::string> texts = lineTexts();
  const eng::Size view = list_->getViewSize();
  const float content = kLineHeight * static_cast<float>(texts.size());
  // The container is at least as high as the view, so that a few lines start at the top. In a view
  // of 600, 3 lines need 90 and inner stays 600, with the first line centred at 585; 30 lines make
  // inner 900.
  const float inner = std::max(view.height, content);
  list_->setContainerSize({view.width, inner});
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto line = newLabel(texts[i], 20.0f, kTestWhite);
    line->setName("toastDataLine");
    line->setPosition(20.0f, inner - kLineHeight * (static_cast<float>(i) + 0.5f));
    list_->addToContainer(line, 1);
  }
  // Scrolls to the top: 600 - 900 = -300 for the long list, and 0 when everything fits.
  list_->setContentOffset({0.0f, view.height - inner});
}

// The lines are rebuilt after the writes because lineTexts reads the store. The emptied map then
// leaves the shrink count, now 0, as the one line.
void TestGameToastLocalDataLayer::resetOnClicked() {
  gUserDefaultMgr()->setValueForKey(kToastIdLimitTimes, Value::map());
  toast("重置成功");
  setValue(kCountToastMinTimes, Value(0));
  setValue(kToastNeedMin, Value(false));
  buildLines();
}

}  // namespace mj
