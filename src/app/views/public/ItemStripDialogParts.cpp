/*
 * Builds the common parts of dialogs that show a row of items: openFramedRow makes the root and
 * frame, addItemStrip hangs a scroll view on that root, and addStripDialogButtons adds the
 * buttons. The caller opens the row first, since the other two need a root. It can then place its
 * own cells in the strip at the x that centreOf gives.
 */
#include "app/views/public/ItemStripDialogParts.h"

#include <algorithm>

#include "app/uikit/AlertFrameNode.h"
#include "app/views/public/DialogParts.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogs {

FramedRow openFramedRow(NormalAlertLayer& dialog, const std::shared_ptr<ViewTarget>& frameTarget, float width,
                        float defaultHeight) {
  loadSheets();
  const AlertData& data = dialog.getData();
  dialog.setId(data.id.value_or(0));
  // A height of zero or less in the data counts as none given.
  const float height = data.alertHeight > 0 ? static_cast<float>(data.alertHeight) : defaultHeight;
  const eng::Size size{width, height};
  auto root = openCentred(dialog, size, data.enableBack, data.enableOutside);

  auto frame = AlertFrameNode::create({.title = data.title, .close = data.needCloseBtn, .frameSize = size});
  frame->setTarget(frameTarget);
  root->addChild(frame, 0);
  dialog.setFrameNode(frame);
  return {root, height};
}

void addStripDialogButtons(NormalAlertLayer& dialog, eng::Node& root) {
  constexpr float kBottom = 30.0f;
  addRowButtons(dialog, root, dialog.getData(), NormalAlertLayer::kButtonOffset, kBottom);
}

// With firstLeft 150 and cellWidth 100, cell 0 is centred at 150 + 100 - 50 = 200 and cell 2 at
// 400.
float ItemStrip::centreOf(std::size_t index) const {
  return firstLeft + cellWidth * static_cast<float>(index + 1) - cellWidth / 2.0f;
}

ItemStrip addItemStrip(eng::Node& root, eng::Size size, float bottom, float cellWidth, std::size_t cells,
                       StripMotion motion) {
  const float cellsWidth = cellWidth * static_cast<float>(cells);
  // Three cells of 100 in a strip 600 wide fit: firstLeft is (600 - 300) / 2 = 150. Eight need
  // 800, so the container grows to 800 and firstLeft is 0. Cells exactly as wide as the strip
  // count as fitting.
  const bool wider = cellsWidth > size.width;
  const bool still = !wider && motion == StripMotion::kStillWhenFits;
  ItemStrip strip;
  strip.cellWidth = cellWidth;
  strip.view = eng::ScrollView::create(size);
  strip.view->setPosition((root.getContentSize().width - size.width) / 2.0f, bottom);
  strip.view->setContainerSize({std::max(cellsWidth, size.width), size.height});
  strip.view->setDirection(still ? eng::ScrollDirection::None : eng::ScrollDirection::Horizontal);
  strip.view->setBounceable(wider && motion == StripMotion::kScrollsAlways);
  root.addChild(strip.view, 2);
  strip.firstLeft = wider ? 0.0f : (size.width - cellsWidth) / 2.0f;
  return strip;
}

}  // namespace mj::dialogs
