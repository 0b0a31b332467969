/*
 * Lets the player walk down an area table three levels deep and reports the names picked. The
 * current level decides which list the grid shows, which choice a tap sets and which name is red.
 * resetGridData switches levels: it copies the level's list to the data source, marks the tab and
 * reloads the grid, whose cells come from gridCellAtIndex. A tap on a cell goes to cellOnClicked,
 * which stores the name, fills the next level's list and moves on; at the third level it reports
 * to the target instead.
 */
#include "app/views/public/area/AreaSelectNode.h"

#include <algorithm>
#include <cstdio>

#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

constexpr eng::Color4B kPanelColour{250, 244, 232, 255};
constexpr eng::Color4B kLineColour{255, 0, 0, 255};
constexpr eng::Color4B kUnderlineColour{64, 24, 0, 90};
constexpr eng::Color3B kChosenColour{255, 0, 0};
constexpr float kTabWidth = 180.0f;
constexpr float kTabHeight = 40.0f;
constexpr float kTabY = 226.0f;
constexpr float kLineY = 203.0f;
constexpr float kLineLength = 160.0f;
constexpr float kTitleY = 282.0f;
constexpr float kNameLeft = 20.0f;
// Counted in bytes, not characters: a Chinese character usually takes three in UTF-8, so eight
// characters (24 bytes) keep the large size and nine (27) go to the small one.
constexpr std::size_t kLongNameBytes = 24;
constexpr const char* kAddressIcon = "<img src=#public_icon_address.png />";
const char* const kTabTitles[3] = {"请选择省", "请选择市", "请选择区/县"};

}  // namespace

// ---- AreaLevelTab

std::shared_ptr<AreaLevelTab> AreaLevelTab::create(const std::string& title, RZButton::Listener onClick) {
  return makeView<AreaLevelTab>(title, std::move(onClick));
}

void AreaLevelTab::init() {
  setContentSize({kTabWidth, kTabHeight});
  setAnchorPoint({0.5f, 0.5f});
  auto face = eng::Node::create();
  face->setContentSize({kTabWidth, kTabHeight});
  // The button's face is an empty node. The title is a child of the tab and not of the button, so
  // the button's scaling does not touch the text.
  button_ = dialogs::makeScaleButton(face, 1.06f);
  button_->setClickedListener(onClick_);
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setPosition(kTabWidth / 2.0f, kTabHeight / 2.0f);
  addChild(button_, 1);
  RichLabelParams params;
  params.fontSize = 28.0f;
  params.fontColor = dialogs::kTextColour;
  label_ = UiRichLabel::create(params);
  label_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setPosition(kTabWidth / 2.0f, kTabHeight / 2.0f);
  addChild(label_, 2);
  setSelected(false);
}

// The colour is part of the markup, so a change of state rebuilds the whole string. label_ must
// exist by then, which is why init calls this last.
void AreaLevelTab::setSelected(bool selected) {
  selected_ = selected;
  label_->setString(std::string(selected ? "<div1 fontcolor=#ff0000>" : "<div1 fontcolor=#401800>") + title_ +
                    "</div1>");
}

// ---- AreaSelectNode

void AreaSelectNode::init() {
  dialogs::loadSheets();
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0.5f, 0.0f});
  addChild(eng::LayerColor::create(kPanelColour, kWidth, kHeight), 0);

  // Cancel: a text button at the top right (pressed scale 1.03, 100 x 40).
  auto face = eng::Node::create();
  face->setContentSize({100.0f, 40.0f});
  auto cancelText = dialogs::label("取 消", 28);
  cancelText->setPosition(50.0f, 20.0f);
  face->addChild(cancelText);
  // The picker holds its buttons, so their listeners hold it weakly; a strong pointer would form a
  // cycle and keep the picker alive.
  std::weak_ptr<AreaSelectNode> weak = weakSelfAs<AreaSelectNode>();
  cancel_ = dialogs::makeScaleButton(face, 1.03f);
  cancel_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->closeOnClicked(b);
  });
  cancel_->setAnchorPoint({0.5f, 0.5f});
  cancel_->setPosition(kWidth - 70.0f, kTitleY);
  addChild(cancel_, 3);

  RichLabelParams titleParams;
  titleParams.fontSize = 28.0f;
  titleParams.fontColor = dialogs::kTextColour;
  title_ = UiRichLabel::create(titleParams);
  title_->setAnchorPoint({0.5f, 0.5f});
  title_->setPosition(kWidth / 2.0f, kTitleY);
  title_->setString(kFirstTitle);
  addChild(title_, 2);

  using Handler = void (AreaSelectNode::*)(RZButton&);
  const Handler handlers[3] = {&AreaSelectNode::firstOnClicked, &AreaSelectNode::secondOnClicked,
                               &AreaSelectNode::thirdOnClicked};
  for (int i = 0; i < 3; ++i) {
    auto tab = AreaLevelTab::create(kTabTitles[i], [weak, handler = handlers[i]](RZButton& b) {
      if (auto self = weak.lock()) ((*self).*handler)(b);
    });
    // The middle tab stands at 1138 / 2 = 569, the others 250 to either side, at 319 and 819.
    tab->setPosition(kWidth / 2.0f + kTabGap * static_cast<float>(i - 1), kTabY);
    addChild(tab, 2);
    tabs_.push_back(tab);
  }
  line_ = eng::LayerColor::create(kLineColour, kLineLength, 3.0f);
  addChild(line_, 2);

  grid_ = GridViewLayer::create();
  grid_->setSize({kWidth, kGridHeight});
  grid_->setColumn(5);
  grid_->setCellSize({kCellWidth, kCellHeight});
  grid_->setCellPaddingSize({2.0f, 2.0f});
  grid_->setViewPaddingRect({2.0f, 2.0f, 2.0f, 2.0f});
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setTarget(selfAs<AreaSelectNode>());
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);

  lists_[0] = entriesOf(areas_);
  // Comes last because it uses the tabs, the line and the grid. level_ is still 0 here, so the
  // check for an unchanged level lets it through.
  resetGridData(1);
}

// Accepts both shapes of the table: a map entry gives its name field, a plain string is the name
// itself, as at the district level. Entries with neither are left out, and a value that is not a
// map gives an empty list.
std::vector<AreaSelectNode::Entry> AreaSelectNode::entriesOf(const Value& map) {
  std::vector<Entry> out;
  if (!map.isMap()) return out;
  for (const auto& [key, entry] : map.entries()) {
    const Value& name = entry.isMap() ? entry["name"] : entry;
    if (name.isString()) out.push_back({key, name.str()});
  }
  return out;
}

const std::vector<AreaSelectNode::Entry>& AreaSelectNode::getLevelList(int level) const {
  static const std::vector<Entry> none;
  if (level < 1 || level > 3) return none;
  return lists_[level - 1];
}

// A level outside 1 to 3 empties the grid and leaves no tab marked.
void AreaSelectNode::resetGridData(int level) {
  if (level == level_) return;
  for (const auto& tab : tabs_) tab->setSelected(false);
  if (level >= 1 && level <= 3) {
    dataSource_ = lists_[level - 1];
    const auto& tab = tabs_[static_cast<std::size_t>(level - 1)];
    // The line is placed by its left end: under the first tab, at 319, it runs from 239 to 399.
    line_->setPosition(tab->getPositionX() - kLineLength / 2.0f, kLineY);
    tab->setSelected(true);
  } else {
    dataSource_.clear();
  }
  // Keys compare as text, not as numbers: "10" comes before "9". The sort works on the copy, so
  // lists_ keeps the order of the table.
  std::stable_sort(dataSource_.begin(), dataSource_.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  // Set before the reload, as gridCellAtIndex reads level_ to find the chosen name.
  level_ = level;
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->reloadView();
}

void AreaSelectNode::firstOnClicked(RZButton&) { resetGridData(1); }

void AreaSelectNode::secondOnClicked(RZButton&) {
  if (province_.empty()) {
    toast("请先选择省");
    return;
  }
  resetGridData(2);
}

void AreaSelectNode::thirdOnClicked(RZButton&) {
  if (province_.empty() && city_.empty()) {
    toast("请先选择省、市");
  } else if (province_.empty()) {
    toast("请先选择省");
  } else if (city_.empty()) {
    toast("请先选择市");
  } else {
    resetGridData(3);
  }
}

// Choices are kept as names, so the way down is by name as well. If two entries of the map share a
// name, the first in its order is taken.
Value AreaSelectNode::getChildDataDict(const Value& map, const std::string& name) {
  if (!map.isMap()) return Value();
  for (const auto& [key, entry] : map.entries()) {
    if (entry.isMap() && entry["name"].isString() && entry["name"].str() == name) return entry["child"];
  }
  return Value();
}

void AreaSelectNode::cellOnClicked(const std::string& name) {
  if (level_ == 1) {
    // Another province makes the old city and district meaningless, so they and their lists are
    // cleared first. The same province tapped again keeps them, and the player returns to the city
    // list with the city still marked.
    if (name != province_) {
      province_ = name;
      city_.clear();
      district_.clear();
      lists_[1].clear();
      lists_[2].clear();
      cityChildren_ = Value();
      provinceChildren_ = getChildDataDict(areas_, name);
      lists_[1] = entriesOf(provinceChildren_);
    }
    updateTitle();
    // Comes after the last use of name, because the reload may drop the cell whose listener owns
    // that string.
    resetGridData(2);
  } else if (level_ == 2) {
    if (name != city_) {
      city_ = name;
      district_.clear();
      lists_[2].clear();
      cityChildren_ = getChildDataDict(provinceChildren_, name);
      lists_[2] = entriesOf(cityChildren_);
    }
    updateTitle();
    resetGridData(3);
  } else if (level_ == 3) {
    district_ = name;
    updateTitle();
    auto target = getTarget();
    if (auto* report = dynamic_cast<AreaChangeCallback*>(target.get())) report->areaChangeCallback(*this, getNames());
  }
}

void AreaSelectNode::updateTitle() {
  title_->setString(std::string(kAddressIcon) + " 所在地区：" + province_ + " " + city_ + " " + district_);
}

void AreaSelectNode::closeOnClicked(RZButton&) {
  auto self = selfAs<AreaSelectNode>();  // the target may remove the picker
  auto target = getTarget();
  if (auto* report = dynamic_cast<AreaSelectClose*>(target.get())) {
    report->closeOnClicked(*this, getNames());
  } else {
    removeFromParent();
  }
}

std::shared_ptr<eng::Node> AreaSelectNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1, the data source from 0: index 1 shows element 0. An index out of
  // range gets an empty node, not a null pointer.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return eng::Node::create();
  const std::string name = dataSource_[static_cast<std::size_t>(index - 1)].name;
  const std::string& chosen = level_ == 1 ? province_ : level_ == 2 ? city_ : district_;
  const eng::Color3B colour = name == chosen ? kChosenColour : dialogs::kTextColour;
  const bool longName = name.size() > kLongNameBytes;
  auto label = longName ? dialogs::label(name, 22, colour, eng::TextHAlignment::Left, kNameWidth)
                        : dialogs::label(name, 28, colour, eng::TextHAlignment::Left);
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(kNameLeft, kCellHeight / 2.0f);
  dialogs::fitWidth(*label, kNameWidth);
  // Measured after fitWidth, which may have scaled the label, so the underline is as long as the
  // text appears.
  const float textWidth = label->getContentSize().width * label->getScaleX();
  auto underline = eng::LayerColor::create(kUnderlineColour, textWidth, 1.0f);
  underline->setPosition(kNameLeft,
                         kCellHeight / 2.0f - label->getContentSize().height * label->getScaleY() / 2.0f - 2.0f);

  auto face = eng::Node::create();
  face->setContentSize({kCellWidth, kCellHeight});
  auto cell = RZButton::createWithNode<GridButtonCell>({kCellWidth, kCellHeight}, face, nullptr, nullptr, nullptr,
                                                       nullptr, false);
  cell->setOnScale(1.01f);
  cell->addChild(label, 3);
  cell->addChild(underline, 3);
  cell->setName(name);
  std::weak_ptr<AreaSelectNode> weak = weakSelfAs<AreaSelectNode>();
  cell->setClickedListener([weak, name](RZButton&) {
    if (auto self = weak.lock()) self->cellOnClicked(name);
  });
  return cell;
}

// Without a current controller or its toast layer the hint is dropped silently.
void AreaSelectNode::toast(const std::string& text) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(text);
}

}  // namespace mj
