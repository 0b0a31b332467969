/*
 * Turns an alert record, goods and a reason into the common parts of a purchase dialog and passes
 * its presses to the report helpers. The build steps depend on order: makeRoot has to come before
 * the frame, the buttons and the strip, because they attach to its node. The press handlers are
 * virtual, so a derived dialog can add its own work around the report.
 */
#include "app/views/pay/common/PurchaseAlertLayer.h"

#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"

namespace mj {

AlertData PurchaseAlertLayer::alertDataOf(const Value& alertInfo) {
  // Anything but a map is replaced by an empty one, so the dialog is built from the record's
  // defaults.
  return AlertData::fromRow(alertInfo.isMap() ? alertInfo : Value::map());
}

PurchaseAlertLayer::PurchaseAlertLayer(AlertData info, GoodsDataPtr goods, std::string reason)
    : info_(std::move(info)), goods_(std::move(goods)), reason_(std::move(reason)) {}

void PurchaseAlertLayer::applyDialogSettings(bool enableBack, bool enableOutside) {
  setId(info_.id);
  setEnableBackKeyToClose(enableBack);
  setEnableOutside(enableOutside);
  addBlockLayer();
}

eng::Node& PurchaseAlertLayer::makeRoot(eng::Size size) {
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(size);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);
  return *root;
}

void PurchaseAlertLayer::makeFrame(bool withClose) {
  frame_ = AlertFrameNode::create({.title = info_.title, .close = withClose, .frameSize = root().getContentSize()});
  frame_->setTarget(selfAs<PurchaseAlertLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  root().addChild(frame_, 0);
}

std::shared_ptr<RZButton> PurchaseAlertLayer::makeButton(std::int64_t style, const std::string& title, eng::Vec2 at,
                                                         bool left) {
  auto button = ButtonHelper::createButtonWithType(style, title);
  // Callers have to allow for null before they move or rename the button.
  if (!button) return nullptr;
  button->setAnchorPoint({0.5f, 0.0f});
  button->setPosition(at);
  std::weak_ptr<PurchaseAlertLayer> weak = weakSelfAs<PurchaseAlertLayer>();
  button->setClickedListener([weak, left](RZButton& b) {
    auto self = weak.lock();
    if (!self) return;
    if (left) {
      self->leftOnClicked(b);
    } else {
      self->rightOnClicked(b);
    }
  });
  root().addChild(button, 10);
  return button;
}

void PurchaseAlertLayer::makeItemStrip(float widthLimit, eng::Vec2 bottomCentre, pay::StripBadges badges) {
  // The badges, items_ and goods_ have to be set before reloadView, since the grid gets its cells
  // from gridCellAtIndex, which reads all three.
  badges_ = badges;
  strip_ = pay::newItemStrip(static_cast<int>(items_.size()), widthLimit);
  strip_->setTarget(selfAs<PurchaseAlertLayer>());
  strip_->setAnchorPoint({0.5f, 0.0f});
  strip_->setPosition(bottomCentre);
  root().addChild(strip_, 5);
  strip_->reloadView();
}

std::shared_ptr<eng::Node> PurchaseAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts from 1, so index 1 is items_[0]. An index out of range or missing goods gives
  // an empty node, not null.
  if (index < 1 || index > static_cast<int>(items_.size()) || !goods_) return eng::Node::create();
  return pay::newStripCell(items_[static_cast<std::size_t>(index - 1)], *goods_, badges_);
}

void PurchaseAlertLayer::leftOnClicked(RZButton& button) { reportLeftPress(*this, button); }

void PurchaseAlertLayer::rightOnClicked(RZButton& button) { reportRightPress(*this, button); }

void PurchaseAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void PurchaseAlertLayer::close() { reportClosePress(*this); }

void PurchaseAlertLayer::blockLayerDidClicked(BlockLayer&) {
  // A tap while the dialog is already hiding is ignored, so it does not report a second close.
  if (getEnableOutside() && !getHiding()) close();
}

}  // namespace mj
