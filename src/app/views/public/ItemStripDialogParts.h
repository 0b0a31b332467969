#pragma once
// What the row dialogs that lay out a message over a strip of items share (the expiry notice,
// the new player's gift): the framed opening on the alert row's data, and the scrolling strip
// the item cells stand in, its cells centred as a group when they fit and starting at its left
// edge when they do not.

#include <cstddef>
#include <memory>

#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/ViewTarget.h"
#include "engine/nodes/Node.h"

namespace eng {
class ScrollView;
}  // namespace eng

namespace mj::dialogs {

struct FramedRow {
  std::shared_ptr<eng::Node> root{};
  float height = 0.0f;
};
// After AlertLayerBase::init: the sheets, the row's id, the centred modal root `width` wide and
// as high as the row says (`defaultHeight` when it gives none), closed as the row allows, and the
// standard frame with the row's title and close button, its presses going to `frameTarget`.
FramedRow openFramedRow(NormalAlertLayer& dialog, const std::shared_ptr<ViewTarget>& frameTarget, float width,
                        float defaultHeight);

// The row's buttons as the row asks for them, placed as the standard dialog's: 30 above the
// dialog's foot, NormalAlertLayer::kButtonOffset either side of its middle (a lone one in the
// middle).
void addStripDialogButtons(NormalAlertLayer& dialog, eng::Node& root);

// How the strip moves: it scrolls always and bounces when its cells are wider than it, or it
// stands still while they fit and scrolls without bouncing when they do not.
enum class StripMotion { kScrollsAlways, kStillWhenFits };

struct ItemStrip {
  std::shared_ptr<eng::ScrollView> view{};
  float firstLeft = 0.0f;
  float cellWidth = 0.0f;
  // The middle of cell `index` (from 0) across the strip's container.
  float centreOf(std::size_t index) const;
};
// The strip of `size` for `cells` cells `cellWidth` wide, added to the dialog's `root` (centred
// across it, `bottom` above its foot) above what the dialog has drawn there.
ItemStrip addItemStrip(eng::Node& root, eng::Size size, float bottom, float cellWidth, std::size_t cells,
                       StripMotion motion);

}  // namespace mj::dialogs
