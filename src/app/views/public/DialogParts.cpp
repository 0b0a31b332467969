/*
 * Building blocks from which the general dialogs are put together. A dialog gets a centred root,
 * its alert row is read into AlertData with defaults filled in, and addRowButtons turns that data
 * into buttons on the root. The button templates in the header come back here for the bare button
 * and add the weakly held click handler themselves. The item helpers read configuration or loose
 * rows and skip what is missing.
 */
#include "app/views/public/DialogParts.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"

namespace mj::dialogs {

void loadSheets() {
  addPlist(kKitSheet);
  addPlist(kPublicSheet);
}

// The middle of the root sits on the middle of the screen, whatever its size. Adding it as a child
// makes it draw; setRootNode separately tells the dialog which child is its root.
std::shared_ptr<eng::Node> addCentredRoot(AlertLayerBase& dialog, eng::Size size) {
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(size);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  dialog.addChild(root, 1);
  dialog.setRootNode(root);
  return root;
}

std::shared_ptr<eng::Node> openCentred(AlertLayerBase& dialog, eng::Size size, bool backKey, bool outside) {
  dialog.setEnableBackKeyToClose(backKey);
  dialog.setEnableOutside(outside);
  dialog.addBlockLayer();
  // The dialog takes the root's size too, though the root is placed by the screen's size and not
  // by this one.
  dialog.setContentSize(size);
  return addCentredRoot(dialog, size);
}

// Defaults replace fields that are absent or of the wrong type, not empty ones: a title of "" in
// the row is kept. A row that is no map is read as an empty one.
AlertData rowOf(const Value& info, const RowDefaults& defaults) {
  AlertData data = AlertData::fromRow(info.isMap() ? info : Value::map());
  if (!info["title"].isString()) data.title = defaults.title;
  if (!info["msg"].isString()) data.msg = defaults.msg;
  if (!info["alignment"].isString()) data.alignment = defaults.alignment;
  if (!info["alertHeight"].isNumber()) data.alertHeight = defaults.alertHeight;
  return data;
}

std::shared_ptr<eng::Label> label(const std::string& text, float size, eng::Color3B colour, eng::TextHAlignment align,
                                  float wrapWidth) {
  return newRZLable({.text = text,
                     .size = size,
                     .color = eng::Color4B(colour),
                     .align = align,
                     .valign = eng::TextVAlignment::Center,
                     .dimensions = {wrapWidth, 0}});
}

// Can return null, so callers check before using the button, as the header's button template does.
std::shared_ptr<RZButton> makeStyledButton(std::int64_t style, const std::string& title, std::optional<float> width) {
  auto b = ButtonHelper::createButtonWithType(style, title, width);
  if (!b) print_app("no button style " + std::to_string(style) + " for " + title);
  return b;
}

// Lives here so that the scaleButton template can be used without including ButtonHelper in the
// header.
std::shared_ptr<RZButton> makeScaleButton(std::shared_ptr<eng::Node> face, float pressScale) {
  return ButtonHelper::createScaleButton(std::move(face), pressScale);
}

// A button exists only if its title is not empty. In a root 500 wide with an offset of 120 the
// pair stands at 130 and 370, and a lone button at 250.
void addRowButtons(NormalAlertLayer& dialog, eng::Node& root, const AlertData& data, float offset, float bottom) {
  const bool hasLeft = !data.leftBtnTitle.empty();
  const bool hasRight = !data.rightBtnTitle.empty();
  const float centre = root.getContentSize().width / 2.0f;
  // Passes null through for a style without a row, so the dialog's setter receives null too. The
  // other button keeps its side position, since that depends on the titles and not on what was
  // built.
  const auto place = [&](std::shared_ptr<RZButton> b, float x) {
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.0f});
    b->setPosition(x, bottom);
    root.addChild(b, 3);
    return b;
  };
  if (hasLeft) {
    dialog.setLeftButton(
        place(button(dialog, data.leftBtnType, data.leftBtnTitle, std::nullopt, &NormalAlertLayer::leftOnClicked),
              hasRight ? centre - offset : centre));
  }
  if (hasRight) {
    dialog.setRightButton(
        place(button(dialog, data.rightBtnType, data.rightBtnTitle, std::nullopt, &NormalAlertLayer::rightOnClicked),
              hasLeft ? centre + offset : centre));
  }
}

std::optional<ItemName> itemName(std::int64_t itemId) {
  ItemManager& items = gMgr().getItemManager();
  auto config = items.getItemConfigDataWithId(itemId);
  if (!config) return std::nullopt;
  ItemName name{config->getName()};
  // The colour stays white if either the quality row or its font colour is missing; the name is
  // returned regardless.
  if (auto quality = items.getItemQualityDataWithId(config->getQuality())) {
    if (auto colour = quality->getFontColorData()) name.colour = {colour->r, colour->g, colour->b};
  }
  return name;
}

// Keeps the list's order and its duplicates, without adding up equal ids. A row lacking a numeric
// count keeps the record's own default.
std::vector<ItemRecord> itemRecords(const Value& rows) {
  std::vector<ItemRecord> out;
  for (const Value& row : rows.items()) {
    if (!row["id"].isNumber()) continue;
    ItemRecord record{row["id"].asInt()};
    if (row["count"].isNumber()) record.count = row["count"].asInt();
    out.push_back(record);
  }
  return out;
}

// Shrinks only, and in both directions: a node 300 wide fitted to 200 gets scale 2/3, so its
// height drops as well. One that already fits keeps the scale it has.
void fitWidth(eng::Node& node, float width) {
  const float w = node.getContentSize().width;
  if (w > width && w > 0.0f) node.setScale(width / w);
}

}  // namespace mj::dialogs
