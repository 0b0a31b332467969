/*
 * Builds the bubble panel of stored packages and the full-screen layer that holds it, and routes
 * touches between them. The layer's build puts a block layer behind and the panel in front. An
 * icon click goes from the panel straight to the target passed in, while a touch on the block
 * layer comes back to the layer, which reports the closing and hides itself. reloadView feeds a
 * new list through updateUi, the same builder that init uses. hiding_ is set once and not cleared,
 * so a layer that has started to hide is not reused.
 */
#include "app/views/home/HomePackageBoard.h"

#include <algorithm>
#include <cmath>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/views/home/HomeMenuReports.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

// ---- HomePackageBoardNode

void HomePackageBoardNode::init() {
  NodeBase::init();
  addPlist("texture/package_public.plist");
  updateUi(list_);
  // Touches that begin on the panel between icons are taken and do nothing.
  std::weak_ptr<HomePackageBoardNode> weak = weakSelfAs<HomePackageBoardNode>();
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    if (!self || event.name != "began") return false;
    return containsWorldPoint(*self, {event.x, event.y});
  });
}

// Drops the old background and icons and builds new ones, so icons taken from getIcons before the
// call no longer belong to the panel. The rows are copied before list_ is assigned, because init
// passes list_ itself.
void HomePackageBoardNode::updateUi(const Value& list) {
  std::vector<Value> rows;
  if (list.isList())
    for (const Value& row : list.items()) rows.push_back(row);
  list_ = list;
  const int n = static_cast<int>(rows.size());
  // Rounds up to whole rows: 5 packages give (5 + 3) / 4 = 2 rows, so the panel is 12 + 30 + 4 x
  // 102 = 450 wide and 2 x 122 = 244 high.
  const int lines = (n + kColumns - 1) / kColumns;
  const eng::Size size{12.0f + 2.0f * 15.0f + kIconSize * static_cast<float>(std::min(n, kColumns)),
                       (kIconSize + 20.0f) * static_cast<float>(lines)};
  if (bg_) bg_->removeFromParent();
  bg_ = newScale9Sprite("#public_qipao_bg_01.png", std::nullopt, std::nullopt, size, eng::Rect{58, 50, 1, 1});
  bg_->setPosition(size.width / 2.0f, size.height / 2.0f);
  bg_->setScaleY(-1.0f);  // the bubble's tail points up, at the button
  addChild(bg_, 0);
  setContentSize(size);
  for (auto& icon : icons_) icon->removeFromParent();
  icons_.clear();
  std::weak_ptr<HomePackageBoardNode> weak = weakSelfAs<HomePackageBoardNode>();
  for (int i = 0; i < n; ++i) {
    const Value& row = rows[static_cast<std::size_t>(i)];
    auto icon = HomePackageIconNode::create(row, deltaTime_);
    const std::string key = row["pid"].isNumber() ? std::to_string(row["pid"].asInt()) : std::string();
    icon->resetData(Value::map({{"data", row}, {"redPoint", redPointData_[key]}}));
    if (row["pid"].isNumber()) icon->setPackageId(row["pid"].asInt());
    icon->setClickedListener([weak](RZButton& button) {
      auto self = weak.lock();
      if (auto* icon = dynamic_cast<HomePackageIconNode*>(&button); self && icon) self->packageOnClicked(*icon);
    });
    icon->setTag(i);
    const float h = kIconSize + 20.0f;
    icon->setAnchorPoint({0.0f, 0.5f});
    // Row 0 is the top one although y grows upwards. With 5 icons, icon 0 sits at y 122 + 61 + 10
    // = 193, and icon 4 wraps to column 0 at y 0 + 61 + 10 = 71.
    icon->setPosition(12.0f + 15.0f / 2.0f + static_cast<float>(i % kColumns) * kIconSize,
                      h * static_cast<float>(lines - i / kColumns - 1) + h / 2.0f + 10.0f);
    addChild(icon, 1);
    icons_.push_back(icon);
  }
}

void HomePackageBoardNode::packageOnClicked(HomePackageIconNode& icon) {
  icon.updateRedPoint(1, 0);
  // The kept red-point data forgets the goods news too: the click makes the controller refresh
  // the board, and a rebuild from the data given at opening would light the point again.
  if (auto pid = icon.getPackageId()) {
    const std::string key = std::to_string(*pid);
    if (redPointData_.isMap() && redPointData_[key].isMap()) redPointData_.slot(key).set("1", 0);
  }
  auto target = getTarget();
  if (auto* t = mj::targetAs<HomePackageBoardOnClickd>(target)) t->homePackageBoardOnClickd(*this, icon);
}

// ---- HomePackageBoardLayer

void HomePackageBoardLayer::build(std::shared_ptr<ViewTarget> target) {
  block_ = BlockLayer::create();
  block_->color(eng::Color4B{kAlertBgColor4B.r, kAlertBgColor4B.g, kAlertBgColor4B.b, 0});
  // The block layer reports to this layer but the panel reports to the outer target, so icon
  // clicks do not pass through here.
  block_->setTarget(selfAs<HomePackageBoardLayer>());
  addChild(block_, 0);
  std::optional<double> delta;
  if (params_["deltaTime"].isNumber()) delta = params_["deltaTime"].asDouble();
  board_ = HomePackageBoardNode::create(params_["storageList"], delta, params_["redPointData"]);
  board_->setTarget(std::move(target));
  const Value& pos = params_["pos"];
  board_->setAnchorPoint({0.0f, 0.0f});
  if (pos.isMap())
    board_->setPosition(static_cast<float>(pos["x"].asDouble()), static_cast<float>(pos["y"].asDouble()));
  addChild(board_, 1);
}

void HomePackageBoardLayer::blockLayerDidClicked(BlockLayer&) {
  // A second touch during the 0.1 s before the removal must not report the closing again.
  if (hiding_) return;
  auto target = getTarget();
  if (auto* t = mj::targetAs<HomePackageBoardLayerDidClosed>(target)) t->homePackageBoardLayerDidClosed(*this);
  close();
}

void HomePackageBoardLayer::hide(bool animated) {
  if (hiding_) return;
  hiding_ = true;
  block_->hide(animated ? 0.1 : 0.0);
  std::weak_ptr<HomePackageBoardLayer> weak = weakSelfAs<HomePackageBoardLayer>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->removeFromParent();
      },
      animated ? 0.1 : 0.01);
}

// A list that is too short closes the board without the homePackageBoardLayerDidClosed report.
// Otherwise the layer stays invisible for 0.1 s while the rebuilt panel settles in.
void HomePackageBoardLayer::reloadView(const Value& list) {
  setVisible(false);
  if (!list.isList() || list.items().size() < 2) {
    hide(false);
    return;
  }
  board_->updateUi(list);
  std::weak_ptr<HomePackageBoardLayer> weak = weakSelfAs<HomePackageBoardLayer>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->setVisible(true);
      },
      0.1);
}

}  // namespace mj
