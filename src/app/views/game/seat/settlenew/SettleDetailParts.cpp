/*
 * Builds the markup strings, labels and sized nodes from which the settlement details are put
 * together. The markup functions return plain text that richLabel turns into a node, and the other
 * builders return nodes without a parent, which the caller must add.
 */
#include "app/views/game/seat/settlenew/SettleDetailParts.h"

#include <algorithm>
#include <cstdio>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/settlenew/SettleCell.h"

namespace mj::settle {

std::string imageMarkup(std::string_view frame, double scale) {
  std::string out = "<img src='" + std::string(frame) + "'";
  // A scale of zero or less leaves the attribute out. %g drops trailing zeros, so 0.80 gives "
  // scale=0.8" and 1.0 gives " scale=1".
  if (scale > 0.0) {
    char text[32];
    std::snprintf(text, sizeof text, " scale=%g", scale);
    out += text;
  }
  return out + " />";
}

std::string digitsMarkup(std::string_view text, std::string_view prefix, double scale) {
  // The prefix is compared by its text, and one that is neither blue nor green loads the yellow
  // sheet.
  addPlist(prefix == kBlueDigits    ? kFontNumBlueSheet
           : prefix == kGreenDigits ? kFontNumGreenSheet
                                    : kFontNumYellowSheet);
  return formatNumberStr(text, prefix, scale);
}

void anchorAt(eng::Node& node, eng::Vec2 anchor) {
  // The cast makes the call go through UiRichLabel's own setter.
  if (auto* rich = dynamic_cast<UiRichLabel*>(&node)) {
    rich->setAnchorPoint(anchor);
  } else {
    node.setAnchorPoint(anchor);
  }
}

std::shared_ptr<UiRichLabel> richLabel(const std::string& markup) {
  auto label = UiRichLabel::create();
  label->setString(markup);
  label->setAnchorPoint({0.5f, 0.5f});
  return label;
}

std::shared_ptr<eng::Label> rowLabel(const std::string& text, eng::Color3B colour, eng::Vec2 anchor, eng::Vec2 pos,
                                     float size) {
  LabelParams p;
  p.text = text;
  p.size = size;
  p.color = eng::Color4B(colour);
  auto label = newRZLable(p);
  label->setAnchorPoint(anchor);
  label->setPosition(pos);
  return label;
}

std::shared_ptr<eng::Scale9Sprite> rowBar(const char* frame, eng::Size size) {
  // Only the one-point column at x = 25 stretches in width, so the bar's ends keep their shape
  // however long the row is.
  auto bar = newScale9Sprite(frame, std::nullopt, std::nullopt, size, eng::Rect{25, 0, 1, 34});
  bar->setAnchorPoint({0.5f, 0.5f});
  return bar;
}

std::shared_ptr<eng::Node> noWinDataNode(eng::Size size) {
  // The position is in the parent's coordinates, so the image is centred only in a block of this
  // same size: 300 x 100 puts it at (150, 50).
  auto sprite = newSprite(kNoWinImage, size.width / 2.0f, size.height / 2.0f);
  return sprite;
}

std::shared_ptr<eng::Node> blockNode(eng::Size size) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  node->setAnchorPoint({0.5f, 0.5f});
  return node;
}

}  // namespace mj::settle
