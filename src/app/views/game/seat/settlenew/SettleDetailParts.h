#pragma once
// Small pieces the variants' settlement details share: the line colours, the word images and
// digit markup of the total blocks, the no-win image, the bars of the scoring rows and their
// labels, the scroll bar of a detail list, and the best-pattern panel of a card.

#include <memory>
#include <string>
#include <string_view>

#include "app/uikit/UiRichLabel.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::settle {

// A card's line: a highlighted result, or any other.
inline constexpr eng::Color3B kHighlightLine{254, 247, 63};
inline constexpr eng::Color3B kPlainLine{173, 212, 230};
// The rows of a detail list: received, and paid by the player.
inline constexpr eng::Color3B kRowText{64, 37, 19};
inline constexpr eng::Color3B kPaidRowText{54, 68, 74};
inline constexpr const char* kRowBar = "#alert_bg_gradual_21.png";
inline constexpr const char* kPaidRowBar = "#alert_bg_gradual_22.png";
inline constexpr const char* kNoWinImage = "#table_settle_detail_word_bjmhp.png";

// "<div> </div>".
inline constexpr std::string_view kSpace = "<div> </div>";
// "<img src='<frame>' />", with a scale when given.
std::string imageMarkup(std::string_view frame, double scale = 0.0);
// The digits of the number in the digit set, loading its sheet first.
std::string digitsMarkup(std::string_view text, std::string_view prefix, double scale);

// Sets the anchor of a node that may be a rich label (which lays itself out again).
void anchorAt(eng::Node& node, eng::Vec2 anchor);
// A rich label of the markup, anchored at its centre.
std::shared_ptr<UiRichLabel> richLabel(const std::string& markup);
// A label of size `size` in `colour`, anchored at `anchor`, at `pos`.
std::shared_ptr<eng::Label> rowLabel(const std::string& text, eng::Color3B colour, eng::Vec2 anchor, eng::Vec2 pos,
                                     float size = 20.0f);
// The bar of a detail row: the nine-slice picture of `size`, cut at (25, 0, 1, 34).
std::shared_ptr<eng::Scale9Sprite> rowBar(const char* frame, eng::Size size);
// The no-win image of a total block of `size`, centred, depth 3.
std::shared_ptr<eng::Node> noWinDataNode(eng::Size size);
// The node of a total block: `size`, anchored at its centre.
std::shared_ptr<eng::Node> blockNode(eng::Size size);

// The look of a detail list's scroll bar (the kit's ScrollBar): a detail list is only a few rows
// high, so rows it cannot show would pass unseen without a mark. A thin dark track as high as the
// list's window with a darker thumb.
inline constexpr float kScrollBarWidth = 8.0f;
inline constexpr float kScrollThumbMinHeight = 16.0f;
inline constexpr eng::Color4B kScrollTrack{64, 37, 19, 90};
inline constexpr eng::Color4B kScrollThumb{64, 37, 19, 210};
inline constexpr const char* kScrollBarName = "detailScrollBar";
inline constexpr const char* kScrollThumbName = "detailScrollThumb";

}  // namespace mj::settle
