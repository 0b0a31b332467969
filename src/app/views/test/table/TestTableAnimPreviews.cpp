/*
 * Builds three preview panels that put table views on screen without a game behind them. Each init
 * lays out the fixed part, and a click or a grid callback then fills in the content: a click
 * starts the chicken animation and a delayed call adds its tiles, the grid asks for its
 * ranked-match cells, and a click steps to the next fan example. The prepared cases and the fan
 * cursor live in function statics, so they outlast a panel and are shared by later ones. The nodes
 * belong to the open panel.
 */
#include "app/views/test/table/TestTableAnimPreviews.h"

#include "app/DisplayTable.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

// ---- the chicken catch

const std::vector<TestGYZJAnimsLayer::SeatCount>& TestGYZJAnimsLayer::seatCounts() {
  // The rows ask for 4 + 1 + 2 + 3 = 10 tiles in all.
  static const std::vector<SeatCount> counts = {{kRightIndex, 4}, {kLeftIndex, 1}, {kBottomIndex, 2}, {kTopIndex, 3}};
  return counts;
}

// Both sheets are added here, ahead of the click that creates the face sprite and the tiles.
void TestGYZJAnimsLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  addPlist(ZhuoJiAlertLayer::kGlowSheet);
  addPlist(CardNode::kSheet);
  const eng::Size screen = screenSize();
  play_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle(kPlayTitle));
  if (play_) {
    play_->setName("playAnim");
    place(play_, screen.width / 2.0f, screen.height / 2.0f - 150.0f, {0.5f, 0.5f}, 2);
    onClick(*play_, selfAs<TestGYZJAnimsLayer>(), &TestGYZJAnimsLayer::playOnClicked);
  }
}

void TestGYZJAnimsLayer::playOnClicked() {
  // One play per opening: the button does not come back.
  if (play_) play_->setVisible(false);
  // anim_ is set only after a layout has loaded, so a second call cannot stack another animation,
  // while a call after a failed load tries again.
  if (anim_) return;
  const eng::Size screen = screenSize();
  auto layout = eng::LayoutLoader::load(ZhuoJiAlertLayer::kLayout);
  if (!layout.root) return;
  anim_ = layout.root;
  anim_->setName("chickenAnim");
  anim_->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  if (auto holder = eng::findNodeByName(*anim_, "Sprite_2")) {
    auto face = newSprite(kFlippedFace);
    face->setScale(1.2f);
    // A child's position counts from its parent's lower left corner, so half the holder's size
    // centres the face on it.
    const eng::Size hs = holder->getContentSize();
    face->setPosition(hs.width / 2.0f, hs.height / 2.0f);
    face->setName("flipped_face");
    holder->addChild(face);
  }
  // Depth 10 keeps the animation under the tiles, which showMj adds at 11.
  addChild(anim_, 10);
  if (layout.timeline) eng::playTimeline(layout, false);
  // The delayed call holds the panel weakly: if the panel is gone when the delay ends, nothing is
  // shown and nothing was kept alive for it.
  std::weak_ptr<TestGYZJAnimsLayer> weak = weakSelfAs<TestGYZJAnimsLayer>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->showMj();
      },
      kTilesAfter);
}

void TestGYZJAnimsLayer::showMj() { showMj(static_cast<int>(excel::uniformInt(1, 27, globalRandom()))); }

// Each call drops the previous container with all its tiles and lays new rows into a fresh one, so
// repeated calls replace the tiles instead of piling them up.
void TestGYZJAnimsLayer::showMj(int tile) {
  shown_ = tile;
  if (tiles_) tiles_->removeFromParent();
  tiles_ = eng::Node::create();
  tiles_->setName("chickenTiles");
  addChild(tiles_, 11);
  for (const SeatCount& seat : seatCounts()) {
    const auto row = ZhuoJiAlertLayer::layChickenRow(*tiles_, seat.direction, seat.count, tile);
    // One log line for each entry the row returned, so the log shows how many tiles were really
    // laid.
    for (std::size_t k = 0; k < row.size(); ++k) print_app("##########card =  %d", tile);
  }
}

// ---- the ranked-match badge

const std::vector<TestGameRankmatchInfoLayer::Case>& TestGameRankmatchInfoLayer::cases() {
  // The clock is read once, when the list is first built. The case starts 10 before that moment
  // and ends 100 after it, so a panel opened later in the run still shows the old times.
  static const std::vector<Case> all = [] {
    const std::int64_t now = RZTime::GetCurrentTime();
    Case champion;
    champion.name = "报名当前玩法，已开始，冠军";
    champion.data.matchName = "赢话费";
    champion.data.rank = 1;
    champion.data.value = 200;
    champion.data.previousRank = 1;
    champion.data.previousValue = 200;
    champion.data.valueFormat = "胜%s局";
    // The same hall id goes to the badge in gridCellAtIndex; the two must agree for the case to
    // count as signed up for the current game.
    champion.data.signupHallIds = Value::list({Value(kHallId)});
    champion.data.startTimestamp = now - 10;
    champion.data.endTimestamp = now + 100;
    return std::vector<Case>{champion};
  }();
  return all;
}

// The grid gets its target, cell count and sizes first and is reloaded last, because the reload
// relies on all of them to build the cells through gridCellAtIndex.
void TestGameRankmatchInfoLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  auto background = newSprite(kTestTableBackground, screen.width / 2.0f, screen.height / 2.0f);
  background->setName("rankmatchBackground");
  addChild(background, 1);
  grid_ = GridViewLayer::create();
  grid_->setName("rankmatchGrid");
  grid_->setTarget(selfAs<TestGameRankmatchInfoLayer>());
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(cases().size()));
  grid_->setCellSize({screen.width, kCellHeight});
  grid_->setCellPaddingSize({0.0f, 0.0f});
  grid_->setViewPaddingRect({0.0f, 0.0f, 0.0f, 0.0f});
  grid_->setIsFillTopDown(true);
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  // Below the title line, so the first badge does not lie under the panel's title.
  grid_->setSize({screen.width, screen.height - kTitleBand});
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 2);
  grid_->reloadView();
}

// Indices count from 1: index 1 shows cases()[0]. An index outside the list gives an empty cell of
// the normal size.
std::shared_ptr<eng::Node> TestGameRankmatchInfoLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  auto cell = eng::Node::create();
  cell->setContentSize(grid.getCellSize());
  if (index < 1 || index > static_cast<int>(cases().size())) return cell;
  const Case& c = cases()[static_cast<std::size_t>(index - 1)];
  auto badge = GameRankmatchInfoNode::create();
  badge->setName("rankmatchBadge");
  badge->setAnchorPoint({0.0f, 0.0f});
  badge->setPosition(0.0f, 0.0f);
  badge->setHallId(kHallId);
  badge->resetData(c.data);
  cell->addChild(badge, 1);
  // Held weakly, so the cell alone decides how long a badge lives. Entries of dropped cells stay
  // in the list and expire; lock each one before use.
  badges_.push_back(badge);
  LabelParams params;
  params.text = c.name;
  params.size = 24.0f;
  params.color = eng::Color4B{0, 0, 0, 255};
  auto caption = newRZLable(params);
  caption->setName("rankmatchCaption");
  caption->setAnchorPoint({0.0f, 0.5f});
  // The caption starts 170 from the left edge, beside the badge, at half the cell height: 78 / 2 =
  // 39.
  caption->setPosition(170.0f, grid.getCellSize().height / 2.0f);
  cell->addChild(caption, 2);
  return cell;
}

// ---- the fan examples

namespace {
// Returned by reference, so the click handler and the test setter change the same counter.
int& fanCursor() {
  static int cursor = 0;
  return cursor;
}
}  // namespace

int TestPointHelperLayer::getCursor() { return fanCursor(); }
// Expects 0 or more: showOnClicked adds one and reads row cursor - 1, so 0 makes the next tap show
// the first row.
void TestPointHelperLayer::setCursorForTests(int cursor) { fanCursor() = cursor; }

void TestPointHelperLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  addPlist("texture/table_task.plist");
  const eng::Size screen = screenSize();
  show_ = newButton(kShowTitle, 32.0f);
  show_->setName("showExample");
  place(show_, screen.width / 2.0f - 100.0f, screen.height / 2.0f + 120.0f, {0.5f, 0.5f}, 2);
  onClick(*show_, selfAs<TestPointHelperLayer>(), &TestPointHelperLayer::showOnClicked);
}

void TestPointHelperLayer::showOnClicked() {
  const auto& rows = MjPointConfig::rows();
  // Checked before the cursor moves, so an empty table leaves it unchanged.
  if (rows.empty()) return;
  int& cursor = fanCursor();
  ++cursor;
  // With 3 rows the cursor runs 1, 2, 3, and the next step to 4 is turned back to 1.
  if (cursor > static_cast<int>(rows.size())) cursor = 1;
  const MjPointConfigRow& row = rows[static_cast<std::size_t>(cursor - 1)];
  std::vector<CardData> hand;
  std::vector<PairData> melds;
  // A row without an example still shows its name and help text, with an empty hand and no melds.
  // Hand ids that CardData::create refuses are left out.
  if (row.hasDemo) {
    for (int id : row.demo.hand)
      if (auto card = CardData::create(id)) hand.push_back(*card);
    for (const MjPointDemoMeld& meld : row.demo.pair)
      melds.emplace_back(static_cast<MjPairType>(meld.action), meld.cards);
  }
  showHuCardCondition("胡\n" + row.name, hand, melds, row.help);
}

// The views are created on the first call and reused afterwards; later calls change only the texts
// and the tiles.
void TestPointHelperLayer::showHuCardCondition(const std::string& caption, const std::vector<CardData>& hand,
                                               const std::vector<PairData>& melds, const std::string& description) {
  const eng::Size screen = screenSize();
  if (!caption_) {
    LabelParams params;
    params.size = 24.0f;
    params.color = eng::Color4B{90, 220, 213, 255};
    params.align = eng::TextHAlignment::Center;
    params.valign = eng::TextVAlignment::Top;
    caption_ = newRZLable(params);
    caption_->setName("fanCaption");
    place(caption_, screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f}, 3);
  }
  caption_->setString(caption);
  // The bubble, the help label and the hand view are made together, so a set bubble_ means the
  // other two exist as well.
  if (!bubble_) {
    bubble_ = newScale9Sprite(kBubbleFrame, std::nullopt, std::nullopt, eng::Size{kBubbleWidth, kBubbleHeight});
    bubble_->setName("fanBubble");
    place(bubble_, 250.0f, screen.height / 2.0f - 100.0f, {0.0f, 0.5f}, 3);
    LabelParams params;
    params.size = 18.0f;
    params.align = eng::TextHAlignment::Center;
    description_ = newRZLable(params);
    description_->setName("fanHelp");
    description_->setAnchorPoint({0.5f, 1.0f});
    // The label hangs from its top centre at (320, 110), so a longer help text grows downwards
    // from the bubble's top edge.
    description_->setPosition(kBubbleWidth / 2.0f, kBubbleHeight - 8.0f);
    bubble_->addChild(description_, 1);
    hand_ = makeView<HandAndPairNode>();
    hand_->setName("fanHand");
    // Shrinks a view as wide as the design width to 610. Placed at x 15 it leaves 15 free on the
    // right: 15 + 610 + 15 = 640, the bubble's width.
    hand_->setScale(610.0f / static_cast<float>(DESIGN_WIDTH));
    hand_->setAnchorPoint({0.0f, 0.0f});
    hand_->setPosition(15.0f, 10.0f);
    bubble_->addChild(hand_, 2);
  }
  description_->setString(description);
  hand_->resetData(hand, melds);
}

}  // namespace mj
