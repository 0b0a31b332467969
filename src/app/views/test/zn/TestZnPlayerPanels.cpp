/*
 * Builds the debug menu that opens at a player's head on the table, and the panels behind it: draw
 * scores, discard scores, the decision log and the hand's parameters. The menu keeps the table,
 * tiles and player it is given; a click makes a new panel, fills it through setData and only then
 * pushes it on the alert stack. The score and log panels ask the engine's decision object for the
 * player, while the parameter panel reads values stored with the tiles. Panels also keep what they
 * show as plain rows, scores or lines beside the nodes.
 */
#include "app/views/test/zn/TestZnPlayerPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/configs/MjConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/data_k_player.h"
#include "app/mahjong-zn/configs/game_status.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/TableDebugViews.h"
#include "app/views/game/heads/SeatPlayerCardPlacement.h"
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"
#include "app/views/seat/CardNode.h"
#include "app/views/test/TestRootLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

// A value as the panels show it: up to 14 significant digits.
std::string shown(double v) {
  // %.14g writes no trailing zeros and hides rounding noise: 3.0 shows as 3, and 0.1 + 0.2 as 0.3.
  // Sign, digits and exponent together stay well below 40 characters.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

std::string shownValue(const Value& v) {
  // The order of the tests matters: absent and bool are settled before toNumber is asked. Strings
  // skip the number format, so a text such as 007 keeps its zeros.
  if (v.isAbsent()) return "nil";
  if (v.isBool()) return v.truthy() ? "true" : "false";
  if (auto n = v.toNumber(); n && !v.isString()) return shown(*n);
  return v.toString();
}

bool pushOnStack(const std::shared_ptr<AlertLayerBase>& layer) {
  auto controller = ControllerBase::current();
  if (!layer || !controller || !controller->getAlertRootLayer()) return false;
  controller->getAlertRootLayer()->pushAlertLayer(layer);
  // Having a parent is the proof that the layer landed on the stack; openPanel shows it only then.
  return layer->getParent() != nullptr;
}

// The engine's decision object of the player, its view of the table refreshed.
std::shared_ptr<zn::data_zn> refreshedZnData(SeatData& table, SeatPlayerCardsData& tiles) {
  // Null when the engine has no decision object for these tiles, which callers must check.
  // Otherwise the status is brought up to date before any score is read.
  auto data = zn::util_zn_game::getZnData(zn::ZnEngine::shared(), table, tiles);
  if (data) data->updateStatus(table, tiles);
  return data;
}

}  // namespace

// ---- the menu

void TestZnPlayerDebugLayer::init() {
  AlertLayerBase::init();
  setContentSize(screenSize());
  // A touch outside the box closes the menu and goes on to what lies below.
  addBlockLayer({255, 255, 255, 0}, true);
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  // Content goes into box_ rather than the layer, so the menu can be moved as one piece by
  // setHeadCellRect.
  box_ = eng::Node::create();
  box_->setName("znPlayerMenu");
  box_->setContentSize({kWidth, kRowHeight * kRows});
  box_->addChild(eng::LayerColor::create({0, 0, 0, 200}, kWidth, kRowHeight * kRows), 0);
  setBlock(*box_, true);
  addChild(box_, 1);
  setRootNode(box_);
  struct Entry {
    const char* title;
    void (TestZnPlayerDebugLayer::*handler)();
  };
  const Entry entries[] = {{"玩家信息", &TestZnPlayerDebugLayer::playerInfoOnClicked},
                           {"摸牌评分", &TestZnPlayerDebugLayer::drawEvOnClicked},
                           {"出牌评分", &TestZnPlayerDebugLayer::popEvOnClicked},
                           {"智能打牌", &TestZnPlayerDebugLayer::operateOnClicked},
                           {"打牌参数", &TestZnPlayerDebugLayer::paramsOnClicked}};
  auto self = selfAs<TestZnPlayerDebugLayer>();
  // The first button is centred one row height below the top, and the fifth lies at kRowHeight *
  // (kRows - 5). Another entry needs a larger kRows to stay inside the box.
  float y = kRowHeight * kRows - kRowHeight;
  for (const Entry& e : entries) {
    auto button = TestLayerBase::newButton(e.title, 32.0f);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(kWidth / 2.0f, y);
    TestLayerBase::onClick(*button, self, e.handler);
    box_->addChild(button, 1);
    buttons_.push_back(button);
    y -= kRowHeight;
  }
  // A middle position to start from; setHeadCellRect replaces it once the head's place is known.
  box_->setPosition((screenSize().width - kWidth) / 2.0f, (screenSize().height - kRowHeight * kRows) / 2.0f);
}

void TestZnPlayerDebugLayer::setData(std::shared_ptr<SeatData> table, std::shared_ptr<SeatPlayerCardsData> tiles,
                                     std::shared_ptr<SeatPlayerData> player) {
  // Mind the names: playerData_ holds the tiles and userData_ the player. The menu shares
  // ownership, so these objects stay alive while it is open. Call this before a click can come, as
  // the handlers read the fields.
  gameData_ = std::move(table);
  playerData_ = std::move(tiles);
  userData_ = std::move(player);
}

void TestZnPlayerDebugLayer::setHeadCellRect(const eng::Rect& rect) {
  // The rectangle is kept because playerInfoOnClicked passes it on to the player card. The lines
  // below need box_, so init must have run.
  rect_ = rect;
  const PlayerCardPlace place = placePlayerCard(rect, box_->getContentSize(), screenSize());
  box_->setAnchorPoint(place.anchor);
  box_->setPosition(place.position);
}

void TestZnPlayerDebugLayer::playerInfoOnClicked() {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  // Without a table the card is opened as not single.
  const bool single = gameData_ && gameData_->getIsSingle();
  auto dialog = alerts->showRegisteredView(
      "SeatPlayerInfoAlertLayer",
      Value::map({{"isNeedCloseBtn", true},
                  {"isNeedEnableBackKeyToClose", false},
                  {"blockColor", Value::map({{"r", 255}, {"g", 255}, {"b", 255}, {"a", 0}})},
                  {"isSingle", single}}),
      false);  // shown at once, as the table opens it: its clear dimmer keeps the table in sight
  // The view is looked up by name, so the type is checked here; a missing dialog or one of another
  // class ends the handler without filling anything.
  auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayerBase>(dialog);
  if (!card) return;
  card->resetData(userData_);
  card->setHeadCellRect(rect_);
}

template <class Panel>
void TestZnPlayerDebugLayer::openPanel(const char* title) {
  // The scores need both table and tiles, so without either one no panel opens at all. The
  // template is defined in this .cpp because its uses, the four handlers below, are here too.
  if (!gameData_ || !playerData_) return;
  auto panel = makeView<Panel>(Value::map({{"name", title}}));
  // Filled before it is pushed, so the panel comes up with its content already built.
  panel->setData(gameData_, playerData_);
  if (pushOnStack(panel)) panel->show(false);
}

void TestZnPlayerDebugLayer::drawEvOnClicked() { openPanel<TestZnPlayerDrawEvLayer>("摸牌评分"); }
void TestZnPlayerDebugLayer::popEvOnClicked() { openPanel<TestZnPlayerPopEvLayer>("出牌评分"); }
void TestZnPlayerDebugLayer::operateOnClicked() { openPanel<TestZnPlayerOperateLayer>("智能打牌"); }
void TestZnPlayerDebugLayer::paramsOnClicked() { openPanel<TestZnPlayerParamsLayer>("打牌参数"); }

// ---- the tile button

std::shared_ptr<RZButton> TestZnPlayerPanelBase::newTileButton(int id, const std::string& score,
                                                               const std::string& detail) {
  auto face = eng::Node::create();
  // The tile is drawn with the look of the standing bottom hand, and its size sets the size of
  // both face and button.
  auto card = CardNode::create(CardData::create(id), MjConfig::kBottomHandStandShowState);
  const eng::Size size = card->getContentSize();
  face->setContentSize(size);
  card->setAnchorPoint({0.5f, 0.5f});
  card->setPosition(size.width / 2.0f, size.height / 2.0f);
  face->addChild(card, 0);
  auto label = eng::Label::createWithSystemFont(score, "Arial", 30.0f, {}, eng::TextHAlignment::Center,
                                                eng::TextVAlignment::Center);
  label->setTextColor({255, 255, 255, 255});
  // Anchored by its top edge at height 0, so the score hangs below the tile and outside the face's
  // content size. Layouts must leave room under the button.
  label->setAnchorPoint({0.5f, 1.0f});
  label->setPosition(size.width / 2.0f, 0.0f);
  label->setName("tileScore");
  face->addChild(label, 1);
  auto button = ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale, size);
  // Built from the tile id alone, so two copies of a tile have buttons of the same name.
  button->setName("tile_" + std::to_string(id));
  // The detail text is captured by value, since the caller's string is gone by the time of a
  // click.
  button->setClickedListener([detail](RZButton&) { TestLayerBase::toast(detail, 5.0); });
  return button;
}

// ---- draw scores

void TestZnPlayerDrawEvLayer::setData(const std::shared_ptr<SeatData>& table,
                                      const std::shared_ptr<SeatPlayerCardsData>& tiles) {
  // Clears the rows but not the nodes, which is enough because openPanel makes a new panel for
  // each opening and calls this once.
  rows_.clear();
  if (!table || !tiles) return;
  auto data = refreshedZnData(*table, *tiles);
  if (!data) return;
  const zn::ZnTileList drawable = data->getEnableDrawCardList(*table, *tiles);
  const zn::ZnEvMap evs = data->getEvaluationTableMapForPoolCard(*table, *tiles);
  std::vector<zn::ZnEvRecord> scored;
  // Only drawable tiles that have a record are scored; an id without one gets no place in the
  // level rows.
  for (int id : drawable.view())
    if (const zn::ZnEvRecord* r = evs.find(id)) scored.push_back(*r);
  // Highest score first. The stable sort keeps tiles of equal score in the order of the drawable
  // list.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.ev > b.ev; });

  // The sections come from the player's settings and may be missing; the list is then empty and
  // the loop below works with default sections.
  const zn::data_k_player* k = data->getKPlayer(*tiles);
  std::vector<zn::EvSection> sections;
  if (k && k->getEvSectionList()) sections = *k->getEvSectionList();
  for (int level = 1; level <= 4; ++level) {
    Row row;
    // Four level rows are always made. A level beyond the list gets a default section for its
    // label, while inLevelSection decides by itself which tiles belong there.
    const zn::EvSection section =
        level <= static_cast<int>(sections.size()) ? sections[static_cast<std::size_t>(level - 1)] : zn::EvSection{};
    // The label shows the bounds without their fractions, 12.7 as 12. Sorting tiles into levels
    // uses the full values, so a score near a bound may seem to be in the wrong row.
    row.label = "[" + std::to_string(static_cast<long long>(section.min)) + "," +
                std::to_string(static_cast<long long>(section.max)) + ")";
    for (const auto& r : scored) {
      if (zn::data_zn::inLevelSection(sections, level, r.ev)) {
        // tiles and evs grow together, so the same position in both belongs to one tile; the
        // layout relies on this.
        row.tiles.push_back(r.id);
        row.evs.push_back(r.ev);
      }
    }
    rows_.push_back(std::move(row));
  }
  // The wall's tiles less one copy for each drawable one.
  Row notDrawable;
  notDrawable.label = "不可摸";
  const zn::ZnTileList poolCards = zn::util_zn_game::getPoolCards(*table);
  std::vector<int> pool(poolCards.begin(), poolCards.end());
  for (int id : drawable.view()) {
    // Takes out one copy only: a pool of 5, 5, 7 with 5 drawable leaves 5, 7. A tile with more
    // copies in the wall can thus stand in a level row and in this one.
    auto it = std::find(pool.begin(), pool.end(), id);
    if (it != pool.end()) pool.erase(it);
  }
  // evs stays empty for this row, and that is how the layout below knows to show a dash and the
  // fixed text.
  notDrawable.tiles = pool;
  rows_.push_back(std::move(notDrawable));

  // Layout: tiles from 150 points, 44 apart, a new line 80 lower at the right edge.
  const eng::Size screen = screenSize();
  float y = screen.height - 66.0f - kTitleBand / 2.0f;
  for (const Row& row : rows_) {
    auto label = place(newLabel(row.label, 28.0f, kTestWhite), 140.0f, y, {1.0f, 0.5f});
    // A wide section still ends at the tiles and stays on the screen.
    if (label->getContentSize().width > 130.0f) label->setScale(130.0f / label->getContentSize().width);
    float x = 150.0f;
    for (std::size_t i = 0; i < row.tiles.size(); ++i) {
      // Checked before placing, so a line break never leaves an empty line at the end of a row. On
      // a screen 1280 wide the limit is 1226: the 25th tile stands at 1206, and the 26th would be
      // at 1250 and wraps.
      if (x > screen.width - 54.0f) {
        x = 150.0f;
        y -= 80.0f;
      }
      std::string score = "-";
      std::string detail = kNotDrawable;
      if (i < row.evs.size()) {
        // The lookup cannot miss, because a row with scores was filled from records found in this
        // same map.
        const zn::ZnEvRecord& r = *evs.find(row.tiles[i]);
        score = shown(r.ev);
        // The first line spells the score out as its own part plus two parts for the other
        // players; the logs of these parts follow. An optional log without a value shows as nil.
        detail = shown(r.ev) + " = " + shown(r.selfEv) + " + " + shown(r.maxOtherDrawEv) + " + " +
                 shown(r.minOtherChowEv) + "\n" + r.selfEvLog + "\n" + r.maxOtherDrawEvLog.value_or("nil") + "\n" +
                 r.minOtherChowEvLog.value_or("nil");
      }
      auto button = newTileButton(row.tiles[i], score, detail);
      button->setScale(kTileScale);
      place(button, x, y, {0.0f, 0.5f}, 2);
      x += 44.0f;
    }
    // A row with tiles needs 80 for the tiles and the scores hanging under them; an empty one has
    // just its label and takes 40.
    y -= row.tiles.empty() ? 40.0f : 80.0f;
  }
}

// ---- discard scores

void TestZnPlayerPopEvLayer::setData(const std::shared_ptr<SeatData>& table,
                                     const std::shared_ptr<SeatPlayerCardsData>& tiles) {
  scores_.clear();
  if (!table || !tiles) return;
  auto data = refreshedZnData(*table, *tiles);
  if (!data) return;
  const zn::ZnHandList hand = zn::util_zn_player::getHandCardList(*tiles);
  const TileCounts& counts = zn::util_zn_player::getHandCardCounts(*tiles);
  const zn::ZnEvMap evs = data->getHandCardEvaluationTableMap(*table, *tiles, counts, counts);
  const eng::Size screen = screenSize();
  // Fifteen steps leave room for 14 tiles with one step free at each side. On a width of 1280 a
  // step is about 85, and the 14th tile is centred near 1195.
  const float step = screen.width / 15.0f;
  float x = step;
  for (int id : hand.view()) {
    const zn::ZnEvRecord* r = evs.find(id);
    // A tile without a record is stored with score 0 but shown as nil, so scores_ alone does not
    // tell a missing record from a real 0.
    const double ev = r ? r->ev : 0.0;
    scores_.emplace_back(id, ev);
    // Here the other players' part is subtracted, unlike in the draw panel, where the parts are
    // added.
    const std::string detail = r ? shown(r->ev) + " = " + shown(r->selfEv) + " - " + shown(r->minOtherChowEv) + "\n" +
                                       r->selfEvLog + "\n" + r->minOtherChowEvLog.value_or("nil")
                                 : std::string("nil");
    auto button = newTileButton(id, r ? shown(ev) : std::string("nil"), detail);
    button->setScale(0.9f);
    place(button, x, screen.height / 2.0f, {0.5f, 0.5f}, 2);
    x += step;
  }
}

// ---- the decision log

void TestZnPlayerOperateLayer::setData(const std::shared_ptr<SeatData>& table,
                                       const std::shared_ptr<SeatPlayerCardsData>& tiles) {
  lines_.clear();
  // Reset along with the lines, so an early return leaves an empty log and no claim that a draw
  // was decided.
  drawRan_ = false;
  if (!table || !tiles) return;
  auto data = zn::util_zn_game::getZnData(zn::ZnEngine::shared(), *table, *tiles);
  if (!data) return;
  const auto operate = data->getZnOperate(table.get(), tiles.get());
  lines_ = data->getOperateLog();
  // No result counts as a pass. The status is a set of bits, so PASS is tested with a mask and may
  // stand beside other options.
  const bool passed = !operate || (operate->status & zn::OPERATE_STATUS::PASS) != 0;
  const int held = static_cast<int>(zn::util_zn_player::getHandCardList(*tiles).size());
  // A hand of 13, 10, 7, 4 or 1 tiles leaves 1 when divided by 3 and is waiting for a draw, so the
  // draw decision is run too. With 14 tiles the remainder is 2: a tile has been taken already and
  // no draw follows.
  if (passed && held % 3 == 1) {
    data->getZnDrawCard(*table, *tiles);
    drawRan_ = true;
    // The draw log goes after the operate log, which keeps the lines in the order the decisions
    // were made.
    lines_.insert(lines_.end(), data->getDrawLog().begin(), data->getDrawLog().end());
  }
  const eng::Size screen = screenSize();
  grid_ = GridViewLayer::create();
  grid_->setName("znLog");
  grid_->setTarget(selfAs<TestZnPlayerOperateLayer>());
  grid_->setColumn(1);
  // The count is taken from lines_ now, so the log must be complete before the grid is built.
  grid_->setCellNumber(static_cast<int>(lines_.size()));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setCellSize({screen.width - 2.0f, 44.0f});
  grid_->setCellPaddingSize({0.0f, 2.0f});
  grid_->setSize({screen.width, screen.height - 80.0f});
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestZnPlayerOperateLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // Same size as the cells set on the grid in setData; change both together.
  const eng::Size size{screenSize().width - 2.0f, 44.0f};
  auto cell = eng::Node::create();
  cell->setContentSize(size);
  cell->addChild(eng::LayerColor::create({155, 155, 155, 200}, size.width, size.height), 0);
  // Grid indices start at 1 and lines_ at 0. An index outside the log gives a bare cell.
  if (index < 1 || index > static_cast<int>(lines_.size())) return cell;
  auto label = newLabel(lines_[static_cast<std::size_t>(index - 1)], 28.0f, kTestBlack);
  label->setName("logLine");
  label->setPosition(10.0f, size.height / 2.0f);
  const float room = size.width - 20.0f;
  // A line that is too long is shrunk to fit between margins of 10 at both sides instead of being
  // cut.
  if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
  cell->addChild(label, 1);
  return cell;
}

// ---- the hand's parameters

void TestZnPlayerParamsLayer::setData(const std::shared_ptr<SeatData>&,
                                      const std::shared_ptr<SeatPlayerCardsData>& tiles) {
  rowTexts_.clear();
  // The table is not used by this panel; only the tiles are needed.
  if (!tiles) return;
  const eng::Size screen = screenSize();
  addChild(eng::LayerColor::create({155, 155, 155, 200}, screen.width, screen.height), 0);
  const Value& p = tiles->getZnParams();
  const auto& model = tiles->getDealModelData();
  // The sign is added to whatever shownValue returns, so an absent value reads nil%.
  const auto percent = [](const Value& v) { return shownValue(v) + "%"; };
  struct Line {
    std::string title;
    std::string value;
  };
  // Titles end at x and values begin there, so both line up on one vertical edge. A line with both
  // texts empty is just a gap: it moves y on but adds nothing to rowTexts_.
  const auto column = [&](float x, const std::vector<Line>& lines) {
    float y = screen.height - 80.0f;
    for (const Line& line : lines) {
      if (!line.title.empty()) place(newLabel(line.title, 18.0f, kTestBlack), x, y, {1.0f, 0.5f}, 2);
      if (!line.value.empty()) place(newLabel(line.value, 18.0f, {0, 0, 255}), x, y, {0.0f, 0.5f}, 2);
      if (!line.title.empty()) rowTexts_.push_back(line.title + line.value);
      y -= 22.0f;
    }
  };
  const float centre = screen.width / 2.0f;
  // Values of the deal model show nil when the tiles have no model; the others come from the
  // parameter table and do not depend on it.
  column(centre - 250.0f, {{"k值：", shownValue(p["k"])},
                           {"智能等级：", shownValue(p["level"])},
                           {"", ""},
                           {"发牌", ""},
                           {"发牌ID：", shownValue(p["dealId"])},
                           {"发牌模型ID：", model ? shown(static_cast<double>(model->getId())) : "nil"},
                           {"发牌模型名称：", model ? model->getName().value_or("nil") : "nil"},
                           {"发牌数量：", shownValue(p["dealCount"])},
                           {"", ""},
                           {"发牌机器人", ""},
                           {"发牌机器人是否上牌：", model ? (model->getEnableShang() ? "true" : "false") : "nil"},
                           {"发牌机器人预留胡牌：", shownValue(p["robotDealWinCount"])},
                           {"发牌机器人摸牌概率：", percent(p["robotDrawPro"])},
                           {"发牌机器人自摸概率：", percent(p["robotDrawWinPro"])}});
  column(centre, {{"四川麻将", ""},
                  {"机器人是否必定认输：", shownValue(p["isRobotMustGiveup"])},
                  {"", ""},
                  {"贵阳捉鸡", ""},
                  {"控制翻鸡概率：", percent(p["zhuojiPro"])},
                  {"是否控制翻鸡：", shownValue(p["isZhuoji"])}});
  // Title and key of each setting. The same key is read from two tables, normalKPlayer for the
  // left column and tingKPlayer for the right one.
  const char* fields[][2] = {{"极好摸牌权重：", "bestDrawWeight"},   {"较好摸牌权重：", "goodDrawWeight"},
                             {"普通摸牌权重：", "normalDrawWeight"}, {"较差摸牌权重：", "badDrawWeight"},
                             {"随机摸牌权重：", "randomDrawWeight"}, {"是否避免点炮：", "notBeChowWin"},
                             {"随机加倍概率：", "doublePro"},        {"最小必胡牌番：", "minPointWin"},
                             {"最大比加倍番：", "maxPointDouble"}};
  const float right = centre + 250.0f;
  float y = screen.height - 80.0f;
  place(newLabel("听牌前", 18.0f, kTestBlack), right, y, {0.0f, 0.5f}, 2);
  place(newLabel("听牌后", 18.0f, kTestBlack), right + 150.0f, y, {0.0f, 0.5f}, 2);
  for (const auto& f : fields) {
    // Moved down before placing, because the two column headings take the first line.
    y -= 22.0f;
    // doublePro is the only one of these shown as a percentage.
    const bool pct = std::string(f[1]) == "doublePro";
    const std::string before = pct ? percent(p["normalKPlayer"][f[1]]) : shownValue(p["normalKPlayer"][f[1]]);
    const std::string after = pct ? percent(p["tingKPlayer"][f[1]]) : shownValue(p["tingKPlayer"][f[1]]);
    place(newLabel(f[0], 18.0f, kTestBlack), right, y, {1.0f, 0.5f}, 2);
    place(newLabel(before, 18.0f, {0, 0, 255}), right, y, {0.0f, 0.5f}, 2);
    place(newLabel(after, 18.0f, {0, 0, 255}), right + 150.0f, y, {0.0f, 0.5f}, 2);
    rowTexts_.push_back(std::string(f[0]) + before + "/" + after);
  }
  // The dealt tiles and the reserved winning tiles, sorted, under the blocks.
  const auto tileRow = [&](const char* title, std::vector<int> ids, float rowY) {
    // The list was passed by value, so sorting does not touch the caller's order.
    std::sort(ids.begin(), ids.end());
    place(newLabel(title, 18.0f, kTestBlack), centre, rowY, {0.5f, 0.5f}, 2);
    auto row = eng::Node::create();
    float x = 0;
    for (int id : ids) {
      auto card = CardNode::create(CardData::create(id), MjConfig::kBottomHandStandShowState);
      card->setAnchorPoint({0.0f, 0.5f});
      card->setPosition(x, 0.0f);
      row->addChild(card);
      // Each tile overlaps the one before by 4 points, and x ends as the width of the whole row.
      x += card->getContentSize().width - 4.0f;
    }
    row->setContentSize({x, 0.0f});
    row->setScale(0.8f);
    // The row is anchored at its left edge, so half of its scaled width is taken off to centre it.
    // With 13 tiles that advance 80 each, x is 1040, the scaled width 832, and the row starts 416
    // left of the centre.
    place(row, centre - x * 0.8f / 2.0f, rowY - 60.0f, {0.0f, 0.5f}, 2);
  };
  std::vector<int> dealt, reserved;
  // Without a deal model both lists stay empty, and only the two titles are drawn.
  if (model) {
    dealt = tiles->getDealCards().value_or(std::vector<int>{});
    reserved = tiles->getDealWinCards().value_or(std::vector<int>{});
  }
  // The longest column above has 14 lines, at steps 0 to 13, so step 15 leaves one line free. The
  // second row lies 130 lower, since tiles are placed 60 below their title.
  tileRow("发牌", dealt, screen.height - 80.0f - 22.0f * 15.0f);
  tileRow("预留可胡牌", reserved, screen.height - 80.0f - 22.0f * 15.0f - 130.0f);
}

void registerZnPlayerDebugViews() {
  // Puts the factory into the hook that the table code calls, so the table needs no knowledge of
  // these classes. The debug entry is tested at each call rather than here, so registering does
  // not depend on it.
  tableDebugViews().newZnPlayerDebugLayer =
      [](const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles,
         const std::shared_ptr<SeatPlayerData>& player, eng::Rect headRect) -> std::shared_ptr<AlertLayerBase> {
    // A run without the debug entry shows the table as a player's build does: the player card.
    if (!debugEntryEnabled()) return nullptr;
    // The data goes in first and the head's rectangle second, both before the menu is returned.
    // Putting it on screen is left to the caller.
    auto menu = TestZnPlayerDebugLayer::create();
    menu->setData(table, tiles, player);
    menu->setHeadCellRect(headRect);
    return menu;
  };
}

}  // namespace mj
