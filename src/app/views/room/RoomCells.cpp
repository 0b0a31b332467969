/*
 * Turns room data and head counts into text or picture markup and builds the small nodes that show
 * them. Each room cell's init() makes its own frame and hands it with a Look to the shared
 * build(), which has to run before resetData() because it creates the labels written there. The
 * online count and the offline mark each wrap one rich label and copy its size once the string is
 * set.
 */
#include "app/views/room/RoomCells.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

RoomCellTexts roomCellTexts(const RoomData& room) {
  const std::string unit = room.isSingle ? "金豆" : "金币";
  RoomCellTexts texts;
  texts.name = room.name;
  texts.base = "底分" + std::to_string(room.base) + unit;
  // Only a negative max means no upper bound; a max of 0 still prints as a range, such as "0-0金币".
  if (room.max < 0) {
    texts.range = std::to_string(room.min) + unit + "以上";
  } else {
    texts.range = std::to_string(room.min) + "-" + std::to_string(room.max) + unit;
  }
  return texts;
}

// ---- the cells

void RoomCellBase::build(const Look& look, std::shared_ptr<eng::Node> frame) {
  setContentSize(look.size);
  setAnchorPoint({0.5f, 0.5f});
  if (frame) {
    frame->setPosition(look.size.width / 2, look.size.height / 2);
    addChild(frame);
  }
  // Places a centred label at a share of the cell's height. In a 165-high cell the three labels
  // sit at 115.5, 66 and 29.7.
  auto label = [&](float size, float heightShare) {
    LabelParams p;
    p.size = size;
    p.color = eng::Color4B{255, 255, 255, 255};
    p.align = eng::TextHAlignment::Center;
    auto l = newRZLable(p);
    l->setAnchorPoint({0.5f, 0.5f});
    l->setPosition(look.size.width / 2, look.size.height * heightShare);
    addChild(l, 1);
    return l;
  };
  // Name above, then the base score, then the range, spread over the frame's height.
  name_ = label(look.nameSize, 0.70f);
  base_ = label(look.textSize, 0.40f);
  range_ = label(look.textSize, 0.18f);
}

void RoomCellBase::resetData(const std::shared_ptr<const RoomData>& room) {
  if (!room) return;
  // Kept so that getData() returns the room whose texts are on show.
  room_ = room;
  const RoomCellTexts texts = roomCellTexts(*room);
  name_->setString(texts.name);
  base_->setString(texts.base);
  range_->setString(texts.range);
}

void RoomSmallCell::init() {
  auto frame = newScale9Sprite(kFrame, std::nullopt, std::nullopt, size_);
  build({size_, 36.0f, 21.0f}, frame);
}

void RoomBigCell::init() {
  auto frame = newScale9Sprite(kFrame, std::nullopt, std::nullopt, size_, eng::Rect{100, 100, 1, 1});
  build({size_, 38.0f, 24.0f}, frame);
}

// ---- the online count and the offline mark

std::string HallOnlineNumNode::markupOf(std::int64_t count) {
  std::string markup = "<img src='#room_num_zai.png'/><img src='#room_num_xian.png'/><img src='#room_num_maohao.png'/>";
  // Zero is an ordinary count and goes through formatNumberStr; only negative values give the
  // dashes.
  if (count < 0) {
    markup += "<div fontcolor=#ABB3C2> - - </div>";
  } else {
    markup += formatNumberStr(std::to_string(count), "#font_num_room_");
  }
  markup += "<img src='#room_num_ren.png'/>";
  return markup;
}

void HallOnlineNumNode::init() {
  addPlist(kSheet);
  RichLabelParams p;
  p.charSpace = 1.0f;
  p.align = RichAlign(eng::TextHAlignment::Center);
  // No string is set here, so the node shows no count until reloadData() is called.
  label_ = UiRichLabel::create(p);
  label_->setAnchorPoint(0.5f, 0.5f);
  addChild(label_);
}

void HallOnlineNumNode::reloadData(const Value& data) {
  label_->setString(markupOf(data["num"].asInt(0)));
  // Measured after the string is set, since the width changes with the number of digits.
  setContentSize(label_->getSize());
}

void HallSingleModeNode::init() {
  RichLabelParams p;
  p.charSpace = 1.0f;
  p.align = RichAlign(eng::TextHAlignment::Center);
  label_ = UiRichLabel::create(p);
  label_->setAnchorPoint(0.5f, 0.5f);
  label_->setString(kMarkup);
  addChild(label_);
  // The markup is constant, so string and size are set once and need no reload method.
  setContentSize(label_->getSize());
}

}  // namespace mj
