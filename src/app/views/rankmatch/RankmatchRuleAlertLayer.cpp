/*
 * Shows a dialog with a row of tabs over rule pages, filled from the match model, the round and
 * the managers. RankmatchRuleAlertLayer opens the frame and puts one RankmatchRuleContentLayer in
 * it; a tap on a tab goes through cellOnClicked and showView to getContentById, which makes a page
 * or takes it from pages_. The two table pages share addRuleTable: their reloadView fills rows_
 * and reloads the table, which reads the rows back through getRows and tableCellAtIndex. The cup
 * page also listens for a message, because its room values can arrive after it is drawn.
 */
#include "app/views/rankmatch/RankmatchRuleAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/room/RoomManager.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x5a, 0x2a, 0x0a};
constexpr eng::Color4B kLine{0xb0, 0x80, 0x50, 255};
constexpr eng::Color4B kPale{0xf6, 0xe6, 0xc8, 255};
constexpr eng::Color4B kHeader{0xe0, 0xb8, 0x80, 255};
constexpr eng::Size kPageSize{534, 340};
constexpr float kHeaderHeight = 38.0f;

std::shared_ptr<eng::Node> line(float x, float y, float w, float h) {
  auto l = eng::LayerColor::create(kLine, w, h);
  l->setPosition(x, y);
  return l;
}

// A header bar of equal columns with separating lines.
std::shared_ptr<eng::Node> headerBar(float width, const std::vector<const char*>& titles) {
  auto bar = eng::LayerColor::create(kHeader, width, kHeaderHeight);
  // Four titles over a width of 534 give columns of 133.5: the second title is centred at 200.25
  // and its separator stands at 133.5.
  const float column = width / static_cast<float>(titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    auto t = dialogs::label(titles[i], 20, kBrown);
    t->setPosition(column * (static_cast<float>(i) + 0.5f), kHeaderHeight / 2.0f);
    bar->addChild(t, 1);
    if (i > 0) bar->addChild(line(column * static_cast<float>(i), 0.0f, 1.0f, kHeaderHeight), 1);
  }
  return bar;
}

std::string number(const Value& rule, const char* key) {
  const Value& v = rule[key];
  // Anything but a number gives an empty text, so the place stays blank instead of showing 0.
  return v.isNumber() ? std::to_string(v.asInt()) : std::string();
}

class RuleTableCell : public TableViewCellBase {
 public:
  const char* getDescription() const override { return "RuleTableCell"; }
};

// A page of the rules: the header bar across its top and below it the table of its rows (302
// high at most), asked of the page while it lives.
template <class Page>
std::shared_ptr<eng::TableView> addRuleTable(Page& page, eng::Size size, float rowHeight,
                                             const std::vector<const char*>& headings) {
  auto header = headerBar(size.width, headings);
  header->setPosition(0.0f, size.height - kHeaderHeight);
  page.addChild(header, 1);
  // The page owns the table and the table keeps these callbacks, so they hold the page weakly to
  // avoid a cycle. shared_from_this needs a page already owned by a shared pointer, so this can
  // run from init but not from a constructor.
  std::weak_ptr<Page> weak = std::static_pointer_cast<Page>(page.shared_from_this());
  TableViewParams list;
  // A page 340 high leaves 302 under the header of 38, exactly the cap; a taller page gets no
  // taller table.
  list.viewSize = {size.width, std::min(302.0f, size.height - kHeaderHeight)};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->getRows().size() : 0;
  };
  list.cellSize = eng::Size{size.width, rowHeight};
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(t, i) : nullptr;
  };
  auto table = newTableView(list);
  page.addChild(table, 1);
  return table;
}

// Reloads the rows, keeping the scroll offset when the content height is unchanged and not zero.
void reloadKeepingOffset(eng::TableView& table) {
  // Both are read before reloadData, which may change them. With two rows of 178 before and after,
  // 356 equals 356 and the scroll place is kept; a third row changes the height, and the offset
  // stays as the reload left it.
  const float oldHeight = table.getContainerSize().height;
  const eng::Vec2 offset = table.getContentOffset();
  table.reloadData();
  if (oldHeight > 0.0f && oldHeight == table.getContainerSize().height) table.setContentOffset(offset);
}

}  // namespace

// ---- the tab

std::shared_ptr<RankRuleContentTabCell> RankRuleContentTabCell::create(eng::Size size) {
  addPlist("texture/setting.plist");
  TabCellLook look;
  look.size = size;
  look.normalImage = "#btn_tab_3_normal.png";
  look.selectedImage = "#btn_tab_3_on.png";
  look.normalImageSize = eng::Size{size.width, 48.0f};
  look.fontSize = 24.0f;
  look.normalColour = {0xff, 0xf0, 0xd0};
  look.selectedColour = {0x5a, 0x2a, 0x0a};
  return TabCellButton::createTab<RankRuleContentTabCell>(look);
}

void RankRuleContentTabCell::resetData(const std::optional<RankmatchRuleTab>& entry) {
  entry_ = entry;
  setTitleText(entry ? entry->name : std::string());
}

// ---- the cup rules

void RankmatchRuleJBLayer::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.0f});
  // The table must exist before reloadView, which uses table_ without a null test.
  table_ = addRuleTable(*this, size_, kRowHeight, {"玩法", "房间", "打牌奖杯", "胜局加奖杯"});
  reloadView();
}

void RankmatchRuleJBLayer::onEnter() {
  NodeBase::onEnter();
  // From its addition to the dialog on, also while another tab is shown.
  if (!listening_) {
    // The flag stops a second onEnter from registering the handler twice; onExitTransitionStart
    // clears it, so a page that enters again listens again.
    listening_ = true;
    dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG, &RankmatchRuleJBLayer::handleGetRoomConfig);
  }
}

void RankmatchRuleJBLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  listening_ = false;
  NodeBase::onExitTransitionStart();
}

void RankmatchRuleJBLayer::handleGetRoomConfig(const Value&) { reloadView(); }

void RankmatchRuleJBLayer::reloadView() {
  // The rows are built from nothing each time, so a repeated answer adds no duplicates. Without a
  // model the table is empty; ids that are not numbers, unknown halls and halls without rooms give
  // no row.
  rows_.clear();
  if (model_) {
    RankmatchManager& rankmatch = gMgr().getRankmatchManager();
    for (const Value& id : model_->hallIds.items()) {
      if (!id.isNumber()) continue;
      const auto hall = gMgr().getHallManager().getHallWithId(id.asInt());
      const auto rooms = gMgr().getRoomManager().getRoomListWithHallId(id.asInt());
      if (!hall || rooms.empty()) continue;
      RankmatchCupHallRow row;
      row.hallName = hall->getName();
      for (const auto& room : rooms) {
        if (room) row.rooms.push_back({room->name, rankmatch.getRoomConfigByRoomId(room->roomId)});
      }
      rows_.push_back(std::move(row));
    }
  }
  reloadKeepingOffset(*table_);
}

std::shared_ptr<eng::TableViewCell> RankmatchRuleJBLayer::tableCellAtIndex(eng::TableView&, std::size_t index) {
  // Rows are few (one per hall): each is drawn anew.
  auto cell = std::make_shared<RuleTableCell>();
  cell->setContentSize({size_.width, kRowHeight});
  if (index >= rows_.size()) return cell;
  const RankmatchCupHallRow& row = rows_[index];
  const float quarter = size_.width / 4.0f;
  cell->addChild(eng::LayerColor::create(kPale, quarter, kRowHeight), 0);
  // A width of 34 holds one Chinese character of size 30, so the name wraps into a vertical
  // column.
  auto name = dialogs::label(row.hallName, 30, kBrown, eng::TextHAlignment::Center, 34.0f);
  name->enableOutline({255, 255, 255, 255}, 1);
  name->setPosition(quarter / 2.0f, kRowHeight / 2.0f);
  cell->addChild(name, 1);
  // Six lines share the 178, about 29.7 each: the first is centred near 163 and the last near 15.
  // A hall with fewer rooms leaves blank lines, and rooms after the sixth are not drawn.
  const float lineHeight = kRowHeight / static_cast<float>(kRoomLines);
  for (int k = 0; k < kRoomLines; ++k) {
    const float y = kRowHeight - lineHeight * (static_cast<float>(k) + 0.5f);
    if (static_cast<std::size_t>(k) < row.rooms.size()) {
      const RankmatchCupRoomLine& room = row.rooms[static_cast<std::size_t>(k)];
      const std::string texts[3] = {room.name, number(room.rule, "point"), number(room.rule, "winPoint")};
      for (int c = 0; c < 3; ++c) {
        auto t = dialogs::label(texts[c], 18, kBrown);
        // The 1.5 skips the hall's column: texts[0] lands in the middle of the second quarter, at
        // 200.25 for a width of 534.
        t->setPosition(quarter * (static_cast<float>(c) + 1.5f), y);
        cell->addChild(t, 1);
      }
    }
    if (k > 0) cell->addChild(line(quarter, kRowHeight - lineHeight * static_cast<float>(k), quarter * 3.0f, 1.0f), 1);
  }
  for (int c = 1; c < 4; ++c) cell->addChild(line(quarter * static_cast<float>(c), 0.0f, 1.0f, kRowHeight), 1);
  cell->addChild(line(0.0f, 0.0f, size_.width, 3.0f), 2);
  return cell;
}

// ---- the prize list

std::string RankmatchRuleAwardLayer::placesText(std::int64_t min, std::int64_t max) {
  if (min == max) return "第" + std::to_string(min) + "名";
  return "第" + std::to_string(min) + "-" + std::to_string(max) + "名";
}

void RankmatchRuleAwardLayer::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.0f});
  table_ = addRuleTable(*this, size_, kRowHeight, {"名次", "奖品"});
  reloadView();
}

void RankmatchRuleAwardLayer::reloadView() {
  rows_.clear();
  if (round_) {
    const auto bands = gMgr().getRankmatchManager().getRankConfigDataArrWithConfig(round_->config);
    for (const auto& band : bands.value_or(std::vector<std::shared_ptr<RankmatchRankConfigData>>{})) {
      // Null bands and bands without a prize name are dropped here, which lets tableCellAtIndex
      // use a row without testing it for null.
      if (band && band->awardName && !band->awardName->empty()) rows_.push_back(band);
    }
  }
  reloadKeepingOffset(*table_);
}

std::shared_ptr<eng::TableViewCell> RankmatchRuleAwardLayer::tableCellAtIndex(eng::TableView&, std::size_t index) {
  auto cell = std::make_shared<RuleTableCell>();
  cell->setContentSize({size_.width, kRowHeight});
  if (index >= rows_.size()) return cell;
  const auto& band = rows_[index];
  const float half = size_.width / 2.0f;
  auto places = dialogs::label(placesText(band->min, band->max), 18, kBrown);
  places->setPosition(half / 2.0f, kRowHeight / 2.0f);
  cell->addChild(places, 1);
  auto prize = dialogs::label(band->awardName.value_or(""), 18, kBrown);
  prize->setPosition(half * 1.5f, kRowHeight / 2.0f);
  cell->addChild(prize, 1);
  cell->addChild(line(0.0f, 0.0f, size_.width, 1.0f), 1);
  cell->addChild(line(half, 0.0f, 1.0f, kRowHeight), 1);
  return cell;
}

// ---- the content

void RankmatchRuleContentLayer::init() {
  const eng::Size size = params_.size;
  setContentSize(size);
  tabs_ = {{"玩法说明", kPlayTab}, {"奖杯规则", kCupTab}, {"奖品清单", kPrizeTab}};
  selectedTabId_ = kCupTab;
  if (params_.model && params_.model->showRule == 0) {
    // The cup tab is erased by position, so it must stay second in the list above. Without a model
    // all three tabs remain.
    tabs_.erase(tabs_.begin() + 1);
    selectedTabId_ = kPlayTab;
  }
  // One row of 150 x 70 tabs, 2 apart, centred in a strip 80 narrower than the content.
  const float strip = size.width - 80.0f;
  // Each tab takes 152, its width and gap. In a content 618 wide the strip is 538: three tabs
  // leave a padding of 41 and centres at 157, 309 and 461; two leave 117 and centres at 233 and
  // 385.
  const float padding = (strip - static_cast<float>(tabs_.size()) * 152.0f) / 2.0f;
  std::weak_ptr<RankmatchRuleContentLayer> weak = weakSelfAs<RankmatchRuleContentLayer>();
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    auto cell = RankRuleContentTabCell::create({150, 70});
    cell->resetData(tabs_[i]);
    cell->setIndex(tabs_[i].id);
    cell->setName("rankmatchRuleTab" + std::to_string(tabs_[i].id));
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(40.0f + padding + 152.0f * static_cast<float>(i) + 76.0f, size.height - 35.0f);
    cell->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankRuleContentTabCell&>(b));
    });
    const bool selected = tabs_[i].id == selectedTabId_;
    cell->setSelected(selected);
    if (selected) selectedCell_ = cell;
    // The selected tab stands above its neighbours, and the tabs above the pages, which are added
    // at 1.
    addChild(cell, selected ? 3 : 2);
    cells_.push_back(cell);
  }
  showView(selectedTabId_);
}

std::shared_ptr<eng::Node> RankmatchRuleContentLayer::makePlayRules() {
  const eng::Size size = params_.size;
  // Without a model the fallback text is shown; a model without a rule text gives an empty page.
  const std::string text = params_.model ? params_.model->rule.value_or("") : kNoRule;
  auto label = dialogs::label(text, 20, kBrown, eng::TextHAlignment::Left, 494.0f);
  label->setLineHeight(28.0f);
  label->setName("rankmatchRuleText");
  const eng::Size viewSize{494, 306};
  // Measured after setLineHeight, since the line height changes the height of the text.
  const float textHeight = label->getContentSize().height;
  auto container = eng::Node::create();
  const float height = std::max(viewSize.height, textHeight);
  container->setContentSize({viewSize.width, height});
  label->setAnchorPoint({0.0f, 0.5f});
  // A text 100 high is centred at 153 in a container of 306; one 500 high fills its container,
  // centred at 250.
  label->setPosition(0.0f, textHeight <= viewSize.height ? height / 2.0f : height - textHeight / 2.0f);
  container->addChild(label);
  auto scroll = eng::ScrollView::create(viewSize, container);
  scroll->setDirection(eng::ScrollDirection::Vertical);
  scroll->setBounceable(textHeight > viewSize.height);
  // A container 500 high starts at -194, which brings its top edge to the top of the view so that
  // reading begins at the first line; a short text gets 0.
  scroll->setContentOffset({0.0f, viewSize.height - height});
  scroll->setPosition((size.width - viewSize.width) / 2.0f, 48.0f);
  return scroll;
}

std::shared_ptr<eng::Node> RankmatchRuleContentLayer::getContentById(int tabId) {
  // A page is made once per id and stays a child, so its scroll place survives a change of tab. An
  // unknown id returns null and leaves nothing in pages_.
  auto found = pages_.find(tabId);
  if (found != pages_.end()) return found->second;
  std::shared_ptr<eng::Node> page;
  const eng::Size size = params_.size;
  if (tabId == kPlayTab) {
    page = makePlayRules();
  } else if (tabId == kCupTab) {
    page = RankmatchRuleJBLayer::create(kPageSize, params_.model);
    page->setPosition(size.width / 2.0f, 38.0f);
  } else if (tabId == kPrizeTab) {
    page = RankmatchRuleAwardLayer::create(kPageSize, params_.round);
    page->setPosition(size.width / 2.0f, 38.0f);
  } else {
    return nullptr;
  }
  addChild(page, 1);
  pages_[tabId] = page;
  return page;
}

void RankmatchRuleContentLayer::showView(int tabId) {
  // The page is fetched before the loop, so a new one is already in pages_ and is hidden with the
  // rest before being shown. An unknown id leaves all pages hidden.
  auto page = getContentById(tabId);
  for (const auto& [id, p] : pages_) p->setVisible(false);
  if (page) page->setVisible(true);
}

void RankmatchRuleContentLayer::cellOnClicked(RankRuleContentTabCell& tab) {
  if (!tab.getData()) return;
  const int id = tab.getData()->id;
  if (id == selectedTabId_) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(2);
  }
  for (const auto& c : cells_) {
    if (c.get() == &tab) selectedCell_ = c;
  }
  tab.setSelected(true);
  tab.setLocalZOrder(3);
  selectedTabId_ = id;
  showView(id);
}

// ---- the dialog

void RankmatchRuleAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  const eng::Size size = params_.size;
  auto root = dialogs::openCentred(*this, size, true, false);
  auto frame = AlertFrameNode::create({.title = kTitle, .close = true, .frameSize = size});
  // The frame reports its close button to this layer through the target, which ends in
  // frameNodeDidClickedClose.
  frame->setTarget(selfAs<RankmatchRuleAlertLayer>());
  if (frame->getCloseButton()) frame->getCloseButton()->setName("rankmatchRulesClose");
  root->addChild(frame, 0);
  // The content is 70 lower than the dialog, 442 of the default 512, which leaves the top strip to
  // the frame's title.
  content_ = RankmatchRuleContentLayer::create(
      {.size = {size.width, size.height - 70.0f}, .model = params_.model, .round = params_.round});
  root->addChild(content_, 1);
}

void RankmatchRuleAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(true); }

}  // namespace mj
