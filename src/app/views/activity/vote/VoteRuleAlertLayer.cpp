/*
 * Builds the vote rules dialog from one record, turning its lists into display texts, numbered
 * tables and scrollable pages. The dialog hands its size and the record to the content layer,
 * which passes a fixed page size and the same record on to each page it makes. A page turns the
 * record into sections or one text inside init, and the shared base class lays that out and wraps
 * it in a scroll view. Tab clicks change one selected id, and a single refresh then sets the look
 * of the tabs and the visible page from it.
 */
#include "app/views/activity/vote/VoteRuleAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr eng::Color3B kDarkBrown{96, 52, 18};
constexpr float kRowWidth = 468.0f;
constexpr float kRowHeight = 30.0f;
constexpr const char* kSheet = "texture/vote_rule.plist";

// The separator goes in front of each part but the first, so an empty list gives an empty string
// and one part comes back unchanged.
std::string join(const std::vector<std::string>& parts, const char* with) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? with : "") + parts[i];
  return out;
}

// Both sides must be numbers; if either is missing, the whole fallback is used, never a mix of the
// two.
eng::Size sizeOf(const Value& args, eng::Size fallback) {
  const Value& s = args["size"];
  if (!s["width"].isNumber() || !s["height"].isNumber()) return fallback;
  return {static_cast<float>(s["width"].toNumber().value_or(0)),
          static_cast<float>(s["height"].toNumber().value_or(0))};
}

// Counterpart of sizeOf: the keys written here must stay the ones read there, or the receiver
// silently falls back to its default size.
Value sizeValue(eng::Size size) { return Value::map({{"width", size.width}, {"height", size.height}}); }

}  // namespace

// ---- the texts

namespace voterules {

std::string roomLevelName(std::int64_t level) {
  static const char* const kNames[] = {"初级场", "中级场", "高级场", "精英场", "大师场", "雀神场"};
  // Levels count from 1 and the array from 0, so level 3 reads index 2, "高级场".
  if (level >= 1 && level <= 6) return kNames[level - 1];
  // A level the table has no name for still tells the player which rooms count.
  return "场次" + std::to_string(level);
}

// Type 1 has a fixed text, type 2 is put together from halls and room levels, and any other type
// gives an empty string. With no hallIds and roomLevels [1, 3] the result is "所有玩法-初级场、高级场".
std::string wayOfEarning(const Value& rule) {
  const std::int64_t type = rule["pointType"].asInt(0);
  if (type == 1) return "每日助威";
  if (type != 2) return "";
  std::string halls = "所有玩法";
  // Only a missing or non-list value means every hall. A list that is present but empty replaces
  // the default with an empty text.
  if (rule["hallIds"].isList()) {
    std::vector<std::string> names;
    for (const Value& id : rule["hallIds"].items()) {
      // An id that is not a number or has no hall still adds a name, so the text keeps one entry
      // per listed id.
      const auto hall = id.isNumber() ? gMgr().getHallManager().getHallWithId(id.asInt()) : nullptr;
      names.push_back(hall ? hall->getName() : "未知玩法");
    }
    halls = join(names, "、");
  }
  std::string levels = "所有场次";
  if (rule["roomLevels"].isList()) {
    std::vector<std::string> names;
    for (const Value& level : rule["roomLevels"].items()) names.push_back(roomLevelName(level.asInt(0)));
    levels = join(names, "、");
  }
  return halls + "-" + levels;
}

std::string rankText(const Value& rank) {
  // The empty result doubles as the sign for an unreadable rank; VoteRuleAwardLayer tests for it
  // and shows a blank row.
  if (!rank.isList() || rank.size() != 2 || !rank[0].isNumber() || !rank[1].isNumber()) return "";
  const std::int64_t first = rank[0].asInt();
  const std::int64_t last = rank[1].asInt();
  // Equal ends are tested before the open end. [1, 1] gives "第1名", [4, 10] gives "第4~10名" and [11,
  // -1] gives "第11~ 名".
  if (first == last) return "第" + std::to_string(first) + "名";
  if (last == -1) return "第" + std::to_string(first) + "~ 名";
  return "第" + std::to_string(first) + "~" + std::to_string(last) + "名";
}

std::string awardText(const Value& items) {
  std::vector<std::string> parts;
  if (items.isList()) {
    for (const Value& item : items.items()) {
      const auto config =
          item["id"].isNumber() ? gMgr().getItemManager().getItemConfigDataWithId(item["id"].asInt()) : nullptr;
      // A missing count shows as 0. For an item with an end date the count is a number of days, so
      // 3 becomes "3天".
      const std::string count =
          std::to_string(item["count"].asInt(0)) + (config && config->getHasLastDate() ? "天" : "");
      parts.push_back((config ? config->getName() : std::string("未知物品")) + "(" + count + ")");
    }
  }
  return join(parts, "、");
}

}  // namespace voterules

// ---- the pages

VoteRulePage::VoteRulePage(const Value& args) : size_(sizeOf(args, kDefaultSize)), data_(args["data"]) {}

// Content that fits is centred vertically and cannot be dragged; taller content scrolls. On a page
// 340 high the view is 330: a block of 200 sits at y 65, while one of 500 starts at offset 330 -
// 500 = -170.
void VoteRulePage::placeInScroll(std::shared_ptr<eng::Node> content, float width, float height) {
  const eng::Size view{width, size_.height - 10.0f};
  const bool fits = height <= view.height;
  auto container = eng::Node::create();
  // The container is at least as high as the view, so for short content the offset set below works
  // out as 0.
  container->setContentSize({width, std::max(height, view.height)});
  content->setPosition(0.0f, fits ? (view.height - height) / 2.0f : 0.0f);
  container->addChild(content);
  scroll_ = eng::ScrollView::create(view, container);
  scroll_->setDirection(eng::ScrollDirection::Vertical);
  scroll_->setBounceable(!fits);
  scroll_->setTouchEnabled(!fits);
  // Taller content starts at its top.
  scroll_->setContentOffset({0.0f, view.height - container->getContentSize().height});
  scroll_->setPosition((size_.width - width) / 2.0f, 0.0f);
  addChild(scroll_);
}

// Lays the sections out under each other, and also records headings and row texts for the getters.
// A section without rows still shows its title and, if it has one, its header. Call it once per
// page, because the recorded lists are appended to and a new scroll view is added each time.
void VoteRulePage::buildSections(const std::vector<Section>& sections) {
  block_ = eng::Node::create();
  // Built from the top down, then moved up by the block's height.
  float y = 0.0f;
  int number = 0;
  for (const Section& s : sections) {
    // The 50 point gap goes between sections only, so the first title starts at the very top of
    // the block.
    if (number > 0) y -= 50.0f;
    const std::string heading = std::to_string(++number) + "、" + s.title;
    headings_.push_back(heading);
    auto title = dialogs::label(heading, 20, kDarkBrown, eng::TextHAlignment::Left, kBlockWidth);
    title->setAnchorPoint({0.0f, 1.0f});
    title->setPosition(0.0f, y);
    block_->addChild(title);
    y -= title->getContentSize().height + 8.0f;
    std::vector<std::vector<std::string>> rows;
    if (!s.header.empty()) rows.push_back(s.header);
    // Header and data rows share one list, so the header is drawn by the same loop and also
    // appears in getRows().
    rows.insert(rows.end(), s.rows.begin(), s.rows.end());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const bool header = !s.header.empty() && r == 0;
      const float left = (kBlockWidth - kRowWidth) / 2.0f;
      auto row = eng::DrawNode::create();
      row->setContentSize({kRowWidth, kRowHeight});
      // A row is drawn upwards from its origin, so it is placed one row height below the current
      // y. The left edge is (494 - 468) / 2 = 13.
      row->setPosition(left, y - kRowHeight);
      const eng::Color4F border{0.55f, 0.33f, 0.13f, 1.0f};
      if (header) row->drawSolidRect({0, 0}, {kRowWidth, kRowHeight}, {0.96f, 0.84f, 0.62f, 1.0f});
      row->drawRect({0, 0}, {kRowWidth, kRowHeight}, border);
      row->drawLine({s.split, 0}, {s.split, kRowHeight}, border);
      block_->addChild(row);
      const std::vector<std::string>& texts = rows[r];
      rows_.push_back(texts.empty() ? std::vector<std::string>{"", ""} : texts);
      // A row without a pair of texts keeps its border and divider but gets no labels. With the
      // divider at 338 the column centres are 169 and 403, and the texts are fitted to 332 and
      // 124.
      if (texts.size() == 2) {
        const float centres[2] = {s.split / 2.0f, s.split + (kRowWidth - s.split) / 2.0f};
        for (int c = 0; c < 2; ++c) {
          auto text = dialogs::label(texts[c], 20, kDarkBrown);
          text->setAnchorPoint({0.5f, 0.5f});
          text->setPosition(centres[c], kRowHeight / 2.0f);
          dialogs::fitWidth(*text, (c == 0 ? s.split : kRowWidth - s.split) - 6.0f);
          row->addChild(text);
        }
      }
      y -= kRowHeight;
    }
  }
  // y has only gone down from 0, so its negative is the total height. Adding it to each child
  // moves the layout from below the origin to between 0 and height, as the scroll container
  // expects.
  const float height = -y;
  for (const auto& child : block_->getChildren()) child->setPosition(child->getPosition() + eng::Vec2{0.0f, height});
  block_->setContentSize({kBlockWidth, height});
  placeInScroll(block_, kBlockWidth, height);
}

// This page hands its label straight to placeInScroll and builds no sections, so block_ stays null
// and the headings and rows stay empty.
void VoteRuleInfoLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  const std::string rules =
      data_["ruleMsg"].isString() && !data_["ruleMsg"].str().empty() ? data_["ruleMsg"].str() : kNoRules;
  text_ = newRZLable({.text = rules, .size = 20, .color = kDarkBrown, .dimensions = {size_.width - 20.0f, 0.0f}});
  text_->setLineHeight(28.0f);
  text_->setAnchorPoint({0.0f, 0.0f});
  // Measured after the line height is set, because this size decides whether the page scrolls.
  const eng::Size textSize = text_->getContentSize();
  placeInScroll(text_, textSize.width, textSize.height);
}

// Each section depends only on its own list, so the numbering closes up: with vipPointConf alone,
// the bonus table is number 1.
void VoteRulePointLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  std::vector<Section> sections;
  if (data_["pointConf"].isList()) {
    Section s{"积分获取基本规则", {"途径", "积分值"}, {}, 338.0f};
    for (const Value& rule : data_["pointConf"].items()) {
      s.rows.push_back({voterules::wayOfEarning(rule), std::to_string(rule["basePoint"].asInt(0))});
    }
    sections.push_back(std::move(s));
  }
  if (data_["vipPointConf"].isList()) {
    Section s{"贵族等级积分加成表", {"贵族等级", "积分加成"}, {}, 338.0f};
    for (const Value& bonus : data_["vipPointConf"].items()) {
      // The bonus is shown as a percentage as it stands: vipLevel 3 with buffer 15 reads "贵族3" and
      // "15%".
      s.rows.push_back(
          {"贵族" + std::to_string(bonus["vipLevel"].asInt(0)), std::to_string(bonus["buffer"].asInt(0)) + "%"});
    }
    sections.push_back(std::move(s));
  }
  buildSections(sections);
}

void VoteRuleAwardLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  std::vector<Section> sections;
  if (data_["pointAwardItems"].isList()) {
    // The empty header means that no header row is drawn here; the narrower first column, 138,
    // leaves 330 for the award texts.
    Section s{"参与奖", {}, {}, 138.0f};
    for (const Value& award : data_["pointAwardItems"].items()) {
      // Only a real boolean true counts as winning; a missing flag or a number gives the text for
      // not winning.
      const bool winner = award["isWinRank"].isBool() && award["isWinRank"].asBool();
      s.rows.push_back({winner ? "获胜参与奖" : "未获胜参与奖", voterules::awardText(award["items"])});
    }
    sections.push_back(std::move(s));
  }
  if (data_["rankAwardItems"].isList()) {
    Section s{"获胜阵营排名奖", {"名次", "奖励"}, {}, 138.0f};
    for (const Value& award : data_["rankAwardItems"].items()) {
      const std::string rank = voterules::rankText(award["rank"]);
      if (rank.empty()) {
        // An unreadable rank keeps its place as a blank row, and its awards are left out too.
        s.rows.push_back({});
      } else {
        s.rows.push_back({rank, voterules::awardText(award["items"])});
      }
    }
    sections.push_back(std::move(s));
  }
  buildSections(sections);
}

// ---- the tab bar and the pages

const std::vector<VoteRuleContentLayer::Tab>& VoteRuleContentLayer::tabs() {
  static const std::vector<Tab> kTabs = {{1, "玩法说明"}, {2, "积分规则"}, {3, "奖品清单"}};
  return kTabs;
}

VoteRuleContentLayer::VoteRuleContentLayer(const Value& args)
    : size_(sizeOf(args, {VoteRuleAlertLayer::kDefaultSize.width, VoteRuleAlertLayer::kDefaultSize.height - 70.0f})),
      data_(args["data"]) {}

void VoteRuleContentLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  // One row of three tabs, 2 points apart, centred across the bar.
  const float gap = 2.0f;
  // The factors 3 and 2 must match the number of entries in tabs(). At a width of 618 the row is
  // 454 wide, so the tabs start at x 82, 234 and 386.
  const float rowWidth = kTabSize.width * 3.0f + gap * 2.0f;
  float x = (size_.width - rowWidth) / 2.0f;
  // The buttons are children of this layer and own their listeners, so a strong pointer in the
  // listener would keep the layer alive through itself.
  std::weak_ptr<VoteRuleContentLayer> weak = weakSelfAs<VoteRuleContentLayer>();
  for (const Tab& tab : tabs()) {
    auto face = eng::Node::create();
    face->setContentSize(kTabSize);
    auto normal = newSprite("#vote_rule_tab_normal.png", kTabSize.width / 2.0f, kTabSize.height / 2.0f);
    normal->setName("normal");
    auto on = newSprite("#vote_rule_tab_on.png", kTabSize.width / 2.0f, kTabSize.height / 2.0f);
    on->setName("on");
    on->setVisible(false);
    auto title = dialogs::label(tab.title, 24, {255, 255, 255});
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(kTabSize.width / 2.0f, kTabSize.height / 2.0f);
    face->addChild(normal);
    face->addChild(on);
    face->addChild(title, 1);
    auto cell = dialogs::makeScaleButton(face, 1.0f);
    // The tag carries the tab id; cellOnClicked and showView both read it back to match a button
    // with its page.
    cell->setTag(static_cast<int>(tab.id));
    cell->setName("voteRuleTab" + std::to_string(tab.id));
    cell->setAnchorPoint({0.0f, 1.0f});
    cell->setPosition(x, size_.height);
    cell->setClickedListener([weak](RZButton& pressed) {
      if (auto self = weak.lock()) self->cellOnClicked(pressed);
    });
    addChild(cell, 2);
    cells_.push_back(cell);
    x += kTabSize.width + gap;
  }
  // Calls showView directly, since cellOnClicked would return early for the tab that is already
  // selected.
  selected_ = 1;
  showView();
}

void VoteRuleContentLayer::cellOnClicked(RZButton& cell) {
  const std::int64_t id = cell.getTag();
  if (id == selected_) return;
  selected_ = id;
  showView();
}

// An id without a page class returns null and stores nothing, so a new entry in tabs() also needs
// a branch here. pagesMade_ grows only on creation, not when a kept page is returned.
std::shared_ptr<VoteRulePage> VoteRuleContentLayer::getContentById(std::int64_t tabId) {
  if (auto it = pages_.find(tabId); it != pages_.end()) return it->second;
  const Value args = Value::map({{"size", sizeValue(kPageSize)}, {"data", data_}});
  std::shared_ptr<VoteRulePage> page;
  if (tabId == 1) page = VoteRuleInfoLayer::create(args);
  if (tabId == 2) page = VoteRulePointLayer::create(args);
  if (tabId == 3) page = VoteRuleAwardLayer::create(args);
  if (!page) return nullptr;
  ++pagesMade_;
  page->setPosition((size_.width - kPageSize.width) / 2.0f, 10.0f);
  addChild(page, 1);
  pages_[tabId] = page;
  return page;
}

void VoteRuleContentLayer::showView() {
  // Hides all the kept pages first, so that just the selected one is visible afterwards, whichever
  // was shown before.
  for (const auto& [id, page] : pages_) page->setVisible(false);
  for (const auto& cell : cells_) {
    const bool on = cell->getTag() == selected_;
    cell->setSelected(on);
    // The "on" and "normal" images are looked for directly under the button and one level deeper,
    // as they were added to the face node and not to the button itself.
    if (auto face = cell->getChildByName("on")) face->setVisible(on);
    for (const auto& child : cell->getChildren()) {
      if (auto n = child->getChildByName("on")) n->setVisible(on);
      if (auto n = child->getChildByName("normal")) n->setVisible(!on);
    }
  }
  if (auto page = getContentById(selected_)) page->setVisible(true);
}

// ---- the dialog

VoteRuleAlertLayer::VoteRuleAlertLayer(const Value& args) : size_(sizeOf(args, kDefaultSize)), data_(args["data"]) {}

void VoteRuleAlertLayer::init() {
  AlertLayerBase::init();
  // Loads the sheets before the content layer is created, because its init already asks for the
  // tab images by name.
  addPlist(kSheet);
  dialogs::loadSheets();
  auto root = dialogs::openCentred(*this, size_, true, false);
  frame_ = AlertFrameNode::create({.title = "规  则", .close = true, .frameSize = size_});
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setTarget(selfAs<VoteRuleAlertLayer>());
  root->addChild(frame_);
  // The content leaves 70 points free at the top, so the default 618 x 512 gives it 618 x 442. An
  // absent record becomes an empty map: page 1 then shows its fallback text and the other two have
  // no sections.
  content_ = VoteRuleContentLayer::create(Value::map(
      {{"size", sizeValue({size_.width, size_.height - 70.0f})}, {"data", data_.isAbsent() ? Value::map() : data_}}));
  content_->setPosition(0.0f, 0.0f);
  root->addChild(content_, 2);
}

void VoteRuleAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
