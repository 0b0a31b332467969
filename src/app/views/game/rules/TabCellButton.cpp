#include "app/views/game/rules/TabCellButton.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

// One look: the picture stretched to its size and the title over it.
std::shared_ptr<eng::Node> face(const TabCellLook& look, const std::string& image, eng::Size imageSize,
                                eng::Color3B colour, std::shared_ptr<eng::Label>& label) {
  auto node = eng::Node::create();
  node->setContentSize(look.size);
  auto picture = newScale9Sprite(image, look.size.width / 2, look.size.height / 2, imageSize, look.capInsets);
  node->addChild(picture);
  LabelParams p;
  p.size = look.fontSize;
  p.color = eng::Color4B{colour.r, colour.g, colour.b, 255};
  label = newRZLable(p);
  if (look.titleX >= 0) {
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(look.titleX, look.size.height / 2);
  } else {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(look.size.width / 2, look.size.height / 2);
  }
  node->addChild(label, 1);
  return node;
}

}  // namespace

void liftCloseButton(SubAlertFrameNode& frame, eng::Node& root, int depth) {
  auto button = frame.getCloseButton();
  if (!button || !button->getParent()) return;
  const eng::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
  button->removeFromParent(false);
  button->setPosition(root.convertToNodeSpace(world));
  root.addChild(button, depth);
}

void TabCellButton::buildLook(const TabCellLook& look) {
  auto normal = face(look, look.normalImage, look.normalImageSize.value_or(look.size), look.normalColour, normalLabel_);
  auto on = face(look, look.selectedImage, look.size, look.selectedColour, onLabel_);
  auto selected = face(look, look.selectedImage, look.size, look.selectedColour, selectedLabel_);
  setupWithNodes(look.size, normal, on, nullptr, selected, nullptr);
}

void TabCellButton::setTitleText(const std::string& text) {
  for (const auto& label : {normalLabel_, onLabel_, selectedLabel_})
    if (label) label->setString(text);
}

void TabCellButton::showSelected(bool selected) {
  setSelected(selected);
  setLocalZOrder(selected ? 100 : 1);
}

TabCellLook columnTabLook(eng::Size size) {
  TabCellLook look;
  look.size = size;
  look.normalImage = "#btn_tab_2_normal.png";
  look.selectedImage = "#btn_tab_2_on.png";
  return look;
}

void setUpTabColumn(GridViewLayer& grid, eng::Size cellSize, int cells) {
  grid.setColumn(1);
  grid.setCellSize(cellSize);
  grid.setCellPaddingSize({0, 0});
  grid.setViewPaddingRect({0, 0, 20, 0});
  grid.setIsFillTopDown(true);
  grid.setAutoEnableScroll(true);
  grid.setCellNumber(cells);
}

TabbedDialog openTabbedDialog(AlertLayerBase& dialog, const std::shared_ptr<ViewTarget>& frameTarget,
                              const Value& params, const TabbedDialogLook& look) {
  addPlist("texture/public.plist");
  addPlist(look.sheet);
  const Value& given = params["size"];
  const eng::Size size = given.isMap() ? eng::Size{static_cast<float>(given["width"].asDouble()),
                                                   static_cast<float>(given["height"].asDouble())}
                                       : look.defaultSize;
  dialog.addBlockLayer();
  dialog.setEnableOutside(true);
  dialog.setEnableBackKeyToClose(true);
  const eng::Size screen = screenSize();
  TabbedDialog opened;
  opened.root = eng::Node::create();
  opened.root->setContentSize(size);
  opened.root->setAnchorPoint({0.5f, 0.5f});
  opened.root->setPosition(screen.width / 2, screen.height / 2 - look.lowered);
  setBlock(*opened.root, true);
  dialog.setRootNode(opened.root);
  dialog.addChild(opened.root, 1);

  SubAlertFrameParams frame;
  frame.size = size;
  frame.titleUrl = look.title;
  frame.showFrameBg = false;
  opened.frame = SubAlertFrameNode::create(frame);
  opened.frame->setTarget(frameTarget);
  opened.root->addChild(opened.frame);
  liftCloseButton(*opened.frame, *opened.root);
  return opened;
}

}  // namespace mj
