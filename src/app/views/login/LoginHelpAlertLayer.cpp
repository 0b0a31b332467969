/*
 * Builds the login help dialog: a menu of questions on the left, the chosen answer on the right,
 * both fed from the same records. A tap on a cell goes to the menu, which moves the selection and
 * tells the dialog as its target; the dialog then has the panel show the answer for that id.
 * Answers are JSON lists that the panel turns into nodes, one item per frame, and keeps for later
 * visits. The service button takes the same way up and ends at the dialog's own target.
 */
#include "app/views/login/LoginHelpAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr eng::Color4B kCellTitle{89, 40, 0, 255};
constexpr eng::Color4B kAnswerColour{64, 24, 0, 255};
constexpr float kMenuWidth = 340.0f;
constexpr float kMenuHeight = 454.0f;
constexpr float kDialogWidth = 958.0f;
constexpr float kDialogHeight = 564.0f;

// A colour text whose last six hex digits count, with or without "#"; the default otherwise.
eng::Color4B answerColour(const Value& v) {
  if (!v.isString()) return kAnswerColour;
  std::string h = v.str();
  if (!h.empty() && h.front() == '#') h.erase(0, 1);
  if (h.size() < 6) return kAnswerColour;
  // Cutting to the last six digits drops a leading alpha part: "#80FF8000" becomes FF8000, that is
  // 255, 128, 0, and the result is opaque whatever the dropped digits said.
  h = h.substr(h.size() - 6);
  // With six checked hex digits std::stoul can neither throw nor overflow.
  if (!std::all_of(h.begin(), h.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) return kAnswerColour;
  const unsigned long rgb = std::stoul(h, nullptr, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
          static_cast<std::uint8_t>(rgb & 0xFF), 255};
}

// One item of an answer, or nothing when the item is of no known kind.
std::shared_ptr<eng::Node> answerItem(const Value& item, float width) {
  if (!item.isMap()) return nullptr;
  // The keys are tried in the order text, image, space, and the first that fits decides: an item
  // with both a text and an image becomes a label only.
  if (item["text"].isString()) {
    const std::string align = item["align"].isString() ? item["align"].str() : std::string();
    // The data names the alignment in Chinese: 居中 is centred, 右对齐 is right-aligned, and anything
    // else falls back to left.
    const eng::TextHAlignment h = align == "居中"     ? eng::TextHAlignment::Center
                                  : align == "右对齐" ? eng::TextHAlignment::Right
                                                      : eng::TextHAlignment::Left;
    auto label = newRZLable({.text = item["text"].str(),
                             .size = item["size"].isNumber() ? static_cast<float>(item["size"].asDouble()) : 24.0f,
                             .color = answerColour(item["color"]),
                             .align = h,
                             .dimensions = {width, 0.0f}});
    return label;
  }
  if (item["image"].isString()) {
    auto sprite = newSprite(item["image"].str());
    // Both measures are needed; with only one of them given the picture keeps its own size.
    if (item["width"].isNumber() && item["height"].isNumber())
      sprite->setContentSize(
          {static_cast<float>(item["width"].asDouble()), static_cast<float>(item["height"].asDouble())});
    return sprite;
  }
  if (item["space"].isNumber()) {
    // An empty node whose height is the gap, so that stackItems() can treat it like any other
    // item.
    auto gap = eng::Node::create();
    gap->setContentSize({width, static_cast<float>(item["space"].asDouble())});
    return gap;
  }
  return nullptr;
}

// Stacks the container's items from the top, in order, each centred across the width; a short
// answer starts at the top of the view.
void stackItems(eng::ScrollView& view, const std::vector<std::shared_ptr<eng::Node>>& items) {
  const eng::Size window = view.getContentSize();
  float total = 0.0f;
  for (const auto& item : items) total += item->getContentSize().height * item->getScaleY();
  // Never lower than the window, so that short answers hang from the top. In a window 400 high,
  // items of 100 and 150 give inner = 400 and tops at 400 and 300.
  const float inner = std::max(total, window.height);
  view.setContainerSize({window.width, inner});
  float top = inner;
  for (const auto& item : items) {
    const float h = item->getContentSize().height * item->getScaleY();
    item->setAnchorPoint({0.5f, 1.0f});
    item->setPosition(window.width / 2.0f, top);
    top -= h;
  }
  // Shows the top end of the container: 900 of content in a window of 400 gives an offset of -500.
  // Each call therefore also scrolls the view back to the top.
  view.setContentOffset({0.0f, window.height - inner});
}

}  // namespace

// ---- LoginHelpTabCell

void LoginHelpTabCell::build() {
  const eng::Size size{kWidth, kHeight};
  // The normal face is 20 narrower than the other two, so the chosen tab stands out from the
  // column.
  auto normal = newScale9Sprite("#btn_tab_2_normal.png", std::nullopt, std::nullopt, eng::Size{kWidth - 20.0f, kHeight},
                                eng::Rect{124, 53, 1, 1});
  auto on = newScale9Sprite("#btn_tab_2_on.png", std::nullopt, std::nullopt, size, eng::Rect{124, 53, 1, 1});
  // A second sprite of the same picture, because a node can hang under only one parent.
  auto selected = newScale9Sprite("#btn_tab_2_on.png", std::nullopt, std::nullopt, size, eng::Rect{124, 53, 1, 1});
  setupWithNodes(size, normal, on, nullptr, selected, nullptr);
  title_ = newRZLable({.text = "", .size = 22, .color = kCellTitle});
  title_->setAnchorPoint({0.0f, 0.5f});
  title_->setPosition(20.0f, kHeight / 2.0f);
  addChild(title_, 5);
}

void LoginHelpTabCell::resetData(const LoginHelpData& data) {
  // The full record is kept because the menu reads the id back from the cell, both when it builds
  // the cell and when the cell is tapped.
  data_ = data;
  title_->setString(getNicknameLabelString(325, data.question, 25));
}

// ---- LoginHelpTabMenuNode

void LoginHelpTabMenuNode::init() {
  NodeBase::init();
  setContentSize(size_);
  // Touches just outside the menu never reach the dimmer.
  auto catcher = eng::Node::create();
  // For a menu 340 wide this is 420 wide and reaches from x = -83 to 337, so the extra area lies
  // on the left side. It sits at order -1, below the menu's own parts.
  catcher->setContentSize({size_.width + 80.0f, size_.height});
  catcher->setPosition(-83.0f, 0.0f);
  addChild(catcher, -1);
  setBlock(*catcher, true);
  auto colour = eng::LayerColor::create({199, 152, 74, 255}, size_.width - 8.0f, size_.height - 8.0f);
  colour->setPosition(4.0f, 4.0f);
  addChild(colour, 0);
  auto frame = newScale9Sprite("#alert_bg_block_11.png", size_.width / 2.0f, size_.height / 2.0f, size_,
                               eng::Rect{22, 22, 1, 1});
  addChild(frame, 1);
  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<LoginHelpTabMenuNode>());
  // Leaves room for the bar below, which is 62 high; reloadListView() subtracts the same 66 from
  // the grid's height, so both numbers must change together.
  grid_->setPosition(0.0f, 66.0f);
  addChild(grid_, 2);
  auto bar = newScale9Sprite("#alert_bg_block_04.png", size_.width / 2.0f, 31.0f, eng::Size{340.0f, 62.0f},
                             eng::Rect{12, 12, 1, 1});
  bar->setOpacity(153);
  addChild(bar, 3);
  kefu_ = ButtonHelper::createScaleButton(newSprite("#public_topbar_kefu.png"), 1.06f);
  kefu_->setAnchorPoint({0.5f, 0.5f});
  kefu_->setPosition(size_.width / 2.0f, 26.0f);
  std::weak_ptr<LoginHelpTabMenuNode> weak = weakSelfAs<LoginHelpTabMenuNode>();
  kefu_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->kefuOnClicked(b);
  });
  addChild(kefu_, 4);
}

void LoginHelpTabMenuNode::reloadListView() {
  // The grid exists only after init().
  if (!grid_) return;
  grid_->setSize({size_.width, size_.height - 66.0f});
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(data_.size()));
  // A slot as high as its cell: shorter slots would let each cell's lower strip lie over the
  // next cell and take its taps.
  grid_->setCellSize({LoginHelpTabCell::kWidth, LoginHelpTabCell::kHeight});
  grid_->setCellPaddingSize({0.0f, 5.0f});
  grid_->setViewPaddingRect({0.0f, 10.0f, 0.0f, 10.0f});
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  // Comes last, so that the cells are laid out with the settings made above.
  grid_->reloadView();
}

std::shared_ptr<eng::Node> LoginHelpTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts its cells from 1, the data from 0; an index outside the list yields no cell.
  if (index < 1 || index > static_cast<int>(data_.size())) return nullptr;
  auto cell = LoginHelpTabCell::create();
  cell->resetData(data_[static_cast<std::size_t>(index - 1)]);
  std::weak_ptr<LoginHelpTabMenuNode> weak = weakSelfAs<LoginHelpTabMenuNode>();
  cell->setClickedListener([weak](RZButton& b) {
    auto self = weak.lock();
    // The cell is taken from the listener's argument and not captured, since a cell holding a
    // strong pointer to itself through its own listener would not be freed.
    if (auto* c = dynamic_cast<LoginHelpTabCell*>(&b); self && c) self->cellOnClicked(*c);
  });
  if (cell->getData().id == selectedId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(1);
    // Every reload creates new cells, so the remembered cell has to be replaced too; otherwise the
    // next tap would clear the selection on an old one.
    selectedCell_ = cell;
    grid_->setDefaultScrollIndex(index);
  } else {
    cell->setLocalZOrder(0);
  }
  return cell;
}

void LoginHelpTabMenuNode::cellOnClicked(LoginHelpTabCell& cell) {
  const std::int64_t id = cell.getData().id;
  // A tap on the open tab changes nothing and is not reported, so the target hears only of real
  // changes.
  if (id == selectedId_) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  // The menu's own state is complete before the target is called, so a target that asks the menu
  // back already finds the new selection.
  selectedCell_ = std::static_pointer_cast<LoginHelpTabCell>(cell.shared_from_this());
  selectedId_ = id;
  auto target = getTarget();
  if (auto* t = mj::targetAs<LoginHelpTabMenuDidSelectedTab>(target)) t->tabMenuDidSelectedTab(*this, cell.getData());
}

void LoginHelpTabMenuNode::kefuOnClicked(RZButton& button) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<LoginHelpDidClickedCallService>(target))
    t->feedbackAlertDidClickedCallService(*this, button);
}

// ---- LoginHelpPanel

void LoginHelpPanel::init() {
  NodeBase::init();
  setContentSize({kWidth, kHeight});
  addChild(newScale9Sprite("#alert_bg_gradual_12.png", kWidth / 2.0f, kHeight / 2.0f, eng::Size{kWidth, kHeight}), 0);
  // Opens the first answer at once, so the records must be in the panel before init() runs. The
  // dialog selects tab 1 in the menu to match.
  updateView(1);
}

std::shared_ptr<eng::ScrollView> LoginHelpPanel::getView(std::int64_t tabId) const {
  auto it = views_.find(tabId);
  // Null means that this tab has not been opened yet.
  return it == views_.end() ? nullptr : it->second;
}

void LoginHelpPanel::updateView(std::int64_t tabId) {
  // The first call finds shown_ empty and passes; later calls for the tab already shown do
  // nothing.
  if (shown_ && *shown_ == tabId) return;
  if (shown_) {
    if (auto old = getView(*shown_)) {
      old->setVisible(false);
      // Earlier answers stay as children at the same place, so the old one must give up touches as
      // well as visibility, or it could take the drags meant for the new one.
      old->setTouchEnabled(false);
      old->setLocalZOrder(0);
    }
  }
  auto view = getView(tabId);
  if (view) {
    view->setVisible(true);
    view->setTouchEnabled(true);
    view->setLocalZOrder(5);
  } else {
    const std::size_t at = static_cast<std::size_t>(tabId - 1);
    // Ids serve as positions counted from 1: id 3 reads data_[2], so the records must be in id
    // order without gaps. For id 0 the subtraction wraps to a huge number, but the test for tabId
    // >= 1 comes first. An id out of range gets an empty view.
    view = newViewNode(tabId >= 1 && at < data_.size() ? data_[at].answer : std::string());
    view->setPosition(20.0f, 10.0f);
    addChild(view, 5);
    // Kept by id, so a second visit shows the finished view again without parsing or building it
    // anew.
    views_[tabId] = view;
  }
  shown_ = tabId;
}

std::shared_ptr<eng::ScrollView> LoginHelpPanel::newViewNode(const std::string& answerText) {
  const eng::Size size{kWidth - 40.0f, kHeight - 20.0f};
  auto view = eng::ScrollView::create(size);
  view->setDirection(eng::ScrollDirection::Vertical);
  view->setBounceable(true);
  const std::optional<Value> answer = Value::parseJson(answerText);
  if (!answer || !answer->isList()) return view;  // not an array: an empty answer
  // One item per frame, from the next frame on; all are stacked again after each.
  auto items = std::make_shared<std::vector<std::shared_ptr<eng::Node>>>();
  auto next = std::make_shared<std::size_t>(0);
  // A copy, because `answer` is gone by the time the later frames read the list.
  const Value::List list = answer->items();
  std::weak_ptr<eng::ScrollView> weak = view;
  auto step = std::make_shared<std::function<void()>>();
  *step = [weak, items, next, list, size, stepRef = std::weak_ptr<std::function<void()>>(step)] {
    auto v = weak.lock();
    // Ends the chain when the view is gone or the list is used up, which covers an empty list too.
    if (!v || *next >= list.size()) return;
    if (auto item = answerItem(list[*next], size.width)) {
      v->addToContainer(item);
      items->push_back(item);
      stackItems(*v, *items);
    }
    // Moves on even when the item gave no node, so an unknown kind costs one frame and leaves no
    // gap.
    ++*next;
    if (*next < list.size()) {
      // The pending action keeps the step alive until it runs.
      if (auto again = stepRef.lock())
        performWithDelay(
            *v, [again] { (*again)(); }, 0.0);
    }
  };
  // The step keeps itself alive through the view's pending action.
  view->runAction(eng::Sequence::create({eng::DelayTime::create(0.0), eng::CallFunc::create([step] { (*step)(); })}));
  return view;
}

// ---- LoginHelpAlertLayer

void LoginHelpAlertLayer::init() {
  AlertLayerBase::init();
  addPlist("texture/home.plist");
  addBlockLayer();
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize({kDialogWidth, kDialogHeight});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  // Touches on the dialog's own area stop at the root and do not count as touches outside it.
  setBlock(*root, true);
  addChild(root, 1);
  setRootNode(root);
  frame_ = AlertFrameNode::create(
      {.title = "帮助", .close = true, .showCloseNode = true, .frameSize = {kDialogWidth, kDialogHeight}});
  frame_->setTarget(selfAs<LoginHelpAlertLayer>());
  // The frame covers the root node from its bottom-left corner.
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setPosition(0.0f, 0.0f);
  root->addChild(frame_, 0);
  const std::vector<LoginHelpData>& records = gMgr().getLoginHelpManager().getLoginHelpDict();
  panel_ = LoginHelpPanel::create(records);
  // Clear of the title bar, and the answer's top (10 under the panel's) under the close button.
  panel_->setPosition(kDialogWidth - LoginHelpPanel::kWidth - 24.0f,
                      std::min(26.0f, frame_->getBodyTop() - LoginHelpPanel::kHeight + 10.0f));
  root->addChild(panel_, 1);
  menu_ = LoginHelpTabMenuNode::create({kMenuWidth, kMenuHeight});
  menu_->setTarget(selfAs<LoginHelpAlertLayer>());
  menu_->setPosition(24.0f, 36.0f);
  // The selected id and the records must be set before reloadListView(), since the cells read both
  // while they are built.
  menu_->setSelectedTabId(1);
  menu_->setDataSource(records);
  root->addChild(menu_, 2);
  menu_->reloadListView();
  show(true);
}

void LoginHelpAlertLayer::tabMenuDidSelectedTab(LoginHelpTabMenuNode&, const LoginHelpData& data) {
  panel_->updateView(data.id);
}

void LoginHelpAlertLayer::feedbackAlertDidClickedCallService(NodeBase&, RZButton&) {
  // A target that handles the service call decides what happens next, and the dialog does not
  // close itself; without such a target the tap just closes it.
  auto target = getTarget();
  if (auto* t = mj::targetAs<FeedbackAlertDidClickedCallService>(target)) {
    t->feedbackAlertDidClickedCallService(*this);
  } else {
    hide(true);
  }
}

void LoginHelpAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(true); }

}  // namespace mj
